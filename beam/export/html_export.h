#pragma once
// The beam's HTML page: the page template Bolk_HTML_SET.TXT expanded line
// by line, its whole-line markers replaced by the file-name and date line,
// the calculation's title, the picture beside the page and the sections of
// the model and the current pattern's results (the same tables as the CSV
// file, the result table with its marks behind the cells), each table made
// of the six fragments of Bolk_HTML_TABLE.TXT. Every text of the model is
// escaped; the fragments and the template's own lines are written as the
// user keeps them.

#include <string>
#include <variant>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_out_template.h"
#include "beam/export/output_view.h"
#include "common/html/html_page.h"

namespace beam {

inline constexpr char kBeamHtmlTemplate[] = "Bolk_HTML_SET.TXT";
inline constexpr char kBeamHtmlTableFile[] = "Bolk_HTML_TABLE.TXT";

struct BeamHtmlTemplates {
  std::vector<std::string> Page;
  html::HtmlTableParts Parts;
};

// Why the templates cannot be used, as the message says it (title "HTML出力").
struct BeamHtmlRefusal {
  std::string Text;
};

// The two files from the first of the folders that holds each (the work
// folder before the program folder): a missing file or a table file
// without exactly six fragments is refused with its message.
std::variant<BeamHtmlTemplates, BeamHtmlRefusal> ReadBeamHtmlTemplates(const std::vector<std::string>& folders);

// The page's lines for the picture imageName beside it.
std::vector<std::string> BeamHtmlPage(const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl,
                                      const BeamHtmlTemplates& templates, const std::string& imageName);

}  // namespace beam
