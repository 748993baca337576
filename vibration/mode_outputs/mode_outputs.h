#pragma once
// The mode program's outputs beside its report: the CSV file, the HTML page
// laid out by the user's template and table files, and the tab-separated
// result text of the clipboard and the spreadsheet, each rendering the
// tables of mode_tables.h. All three show the conditions, the damping
// coefficients, the node masses (not the result text) and the mode table
// with frequencies and periods. Texts are written so that a reader gets
// them back: CSV quotes doubled, HTML cells escaped.

#include <string>
#include <vector>

#include "common/csv/csv_file.h"
#include "common/html/html_page.h"
#include "vibration/mode_outputs/mode_values.h"

namespace vibration::mode {

csv::CsvFile ModeCsv(const ModeOutputValues& v);

// The page from the template's lines and the table file's parts; imageName
// is the bitmap beside the page.
std::vector<std::string> ModeHtmlLines(const ModeOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName);

// The result text: TAB between the fields, CR LF after each line.
std::string ModeResultText(const ModeOutputValues& v);

inline constexpr char kModeHtmlTemplateFile[] = "QXMODE_HTML_SET.TXT";
inline constexpr char kModeHtmlTableFile[] = "QXMODE_HTML_TABLE.TXT";

}  // namespace vibration::mode
