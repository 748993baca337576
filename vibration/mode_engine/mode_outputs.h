#pragma once
// The mode program's outputs beside its report: the CSV file, the HTML page
// laid out by the user's template and table files, and the tab-separated
// result text of the clipboard and the spreadsheet. All three show the
// conditions, the damping coefficients (the critical ones only after a
// critical calculation), the node masses (not the result text) and the
// mode table with frequencies and periods. Texts are written so that a
// reader gets them back: CSV quotes doubled, HTML cells escaped.

#include <cstdint>
#include <string>
#include <vector>

#include "common/csv/csv_file.h"
#include "common/html/html_page.h"
#include "vibration/mode_engine/mode_result_file.h"

namespace vibration::mode {

struct ModeOutputValues {
  std::string Title, Comment;  // the report's; the comment's lines joined by CR LF
  std::string HeaderText;      // file name and date as the report settings choose
  std::string DataFileName, AccuracyName;
  std::string CalcMethod = kCalcMethodName;
  std::int16_t Divisions = 0;
  double MassCoef = 0, StiffCoef = 0, CrMassCoef = 0, CrStiffCoef = 0;
  std::string CrMassText;      // the critical label; the critical line is written while its value is above 0
  std::vector<double> Masses;  // the added node masses of nodes 1.. (kg); empty: none
  std::vector<double> Freq, Period;  // [1..count]; [0] unused
  std::int16_t SignificantDigits = 4;
};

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
