#pragma once
// The response program's outputs for other programs beside the CSV file:
// the tab-separated result text of the clipboard and the spreadsheet (TAB
// between cells, CR LF after every row, the last included) and the HTML
// page expanded from the user's page skeleton and table fragments, every
// text of the model escaped so that a title or name cannot become markup.
// Both show what the CSV file shows; the node history and the forces only
// on request (the HTML page asks where its skeleton holds their markers).

#include <functional>
#include <string>
#include <vector>

#include "common/html/html_page.h"
#include "vibration/resp_results/resp_output_tables.h"

namespace vibration {

std::string RespResultText(const RespOutputValues& v);

inline constexpr char kRespHtmlTemplateFile[] = "QXRESP_HTML_SET.TXT";
inline constexpr char kRespHtmlTableFile[] = "QXRESP_HTML_TABLE.TXT";

// The two questions the page asks at their markers: true for the node
// history (false the forces); the answer Yes writes the block.
using RespHtmlAsk = std::function<bool(bool disp)>;

// The page's lines; imageName the bitmap beside the page (name only).
std::vector<std::string> RespHtmlLines(const RespOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName,
                                       const RespHtmlAsk& ask);

}  // namespace vibration
