#pragma once
// The report of a vibration program laid out as pages, from its report
// data file and its report picture: the heading with the program's label,
// the report title and the file-and-date text, the structure picture, one
// table per data section with the widths of the report settings (a section
// known to be empty takes no room), and the comment lines. The response
// program has the sections BASE_DATA, MASS_DATA, MAX_DATA, RES_DATA and
// STRESS_DATA, the mode program BASE_DATA, MASS_DATA and RES_DATA.

#include <optional>
#include <string>
#include <vector>

#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"

namespace vibration::picture {

struct VibReportSection {
  std::string Tag;
  std::vector<double> WidthsMm;  // one per column
  bool Empty = false;            // known to be empty: no room taken
};

struct VibReportKind {
  std::string ProgramLabel;  // "立体振動応答解析", "立体振動モード解析"
  std::vector<VibReportSection> Sections;
};

// The values of the data file read one by one as the report reads them: a
// value is the next comma-separated item, line ends separate too, a quoted
// text is its content. Throws basic::RuntimeError on a file that ends
// inside a record.
struct VibReportData {
  std::string Title, FileDateLine;
  std::vector<std::vector<std::vector<std::string>>> Rows;  // one per section of the report's kind
  std::vector<std::string> Comment;
};
VibReportData ReadVibReportData(const std::vector<std::string>& lines, const VibReportKind& kind);

report::ReportPages LayoutVibReport(const VibReportData& data, const VibReportKind& kind,
                                    const report::PageSettings& settings,
                                    const std::optional<report::ReportPicture>& picture);

}  // namespace vibration::picture
