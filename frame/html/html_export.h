#pragma once
// The HTML export of the page the main window shows: a page template of
// the work folder expanded into a web page of the model and the results of
// the current load pattern, with the picture saved as a bitmap beside it.
// The templates and the table file are read and checked whole before any
// file is written; the page is built in memory and written through a
// temporary file, so a failure leaves no part of a page behind.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/html/html_files.h"
#include "common/html/html_page.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

// The files of the work folder the export reads.
inline constexpr const char* kHtmlOverallTemplate = "ZENK3D_HTML_SET.TXT";         // overall and grid-line pages
inline constexpr const char* kHtmlElementTemplate = "ZENK3D_HTML_SET2.TXT";        // element detail
inline constexpr const char* kHtmlSummaryTemplate = "ZENK3D_HTML_SET3.TXT";        // material summary
inline constexpr const char* kHtmlMaterialWiseTemplate = "ZENK3D_HTML_SET4.TXT";   // per-material detail
inline constexpr const char* kHtmlTableFile = "ZENK3D_HTML_TABLE.TXT";

// The command's title and its failure wording.
inline constexpr const char* kHtmlTitle = "HTML出力";
inline constexpr const char* kHtmlFailure = "HTML出力に失敗しました．";

// Why the export does not run: the warning's title and text.
struct HtmlRefusal {
  std::string Title, Text;
};

// The page writers, by the tabs shown.
enum class HtmlPageKind { None, Overall, ElementDetail, GridLine, MaterialWise, MaterialSummary };
HtmlPageKind ChooseHtmlPage(const ShownPages& pages, bool resultShown);

// Why the page shown cannot be exported: a detail page without its element
// or reference node, a material summary without rows, a per-material page
// without a material, or nothing to write (no results shown).
std::optional<HtmlRefusal> HtmlPageRefusal(const ShownView& shown, const ShownPages& pages, bool resultShown);

// The four page templates and the table parts, as the work folder holds
// them.
struct HtmlTemplates {
  std::vector<std::string> Overall, ElementDetail, Summary, MaterialWise;
  html::HtmlTableParts Parts;
};
// Reads all five files, each from the first of the folders that holds it
// (the work folder, where the user keeps his own, then the program folder,
// which ships a plain set); a missing file or a table file without exactly
// six fragment lines gives its message instead.
std::variant<HtmlTemplates, HtmlRefusal> ReadHtmlTemplates(const std::vector<std::string>& folders);

struct HtmlExportInputs {
  ReportDataInputs Window;  // the pages shown, the accelerations, the caption, the pattern name, the date
  bool ResultShown = false;
  std::string ImageName;    // the bitmap's file name the page refers to
};

// The lines of the page shown, expanded from its template.
std::vector<std::string> BuildHtmlPage(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                       const HtmlTemplates& templates, const HtmlExportInputs& in);

}  // namespace frame
