#pragma once
// The report of a vibration program laid out as pages, from its report
// data file and its report picture, as both programs print it: the heading
// with the program's label, the report title and the file-and-date text,
// the structure picture, then one band per data section, one below the
// other, and the comment. A band shows its section's rows in the columns
// of the report settings (the columns of a 210 mm line scaled to the
// printable width); it is at least as high as the band the report gives
// the section, also when the section has no rows, except for a section
// that the data writer marked empty, which takes no room. Row shading
// starts at the first row that begins with a number above 0, so caption
// and label rows stay white.
//
// The response program has the sections BASE_DATA, MASS_DATA, MAX_DATA,
// RES_DATA and STRESS_DATA, the mode program BASE_DATA, MASS_DATA and
// RES_DATA; which a program has, with their columns, is data
// (VibReportKind) handed to the one layout.

#include <optional>
#include <string>
#include <vector>

#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"

namespace vibration::picture {

struct VibReportSection {
  std::string Tag;
  std::vector<double> WidthsMm;  // one per column
  bool Empty = false;            // marked empty by the data writer: no room taken
};

struct VibReportKind {
  std::string ProgramLabel;  // "立体振動応答解析", "立体振動モード解析"
  std::vector<VibReportSection> Sections;
  double LabelWidthTwips = 1843;  // the heading label's width (1984 for the mode program)
};

// The heights of the report's bands in twips, one under the other in turn
// (the first section's band 283, the second's 284, ...), and the comment's
// offset from the top of its band.
inline constexpr double kVibBandHeights[2] = {283, 284};
inline constexpr double kVibCommentTop = 160;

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

// The page settings of a vibration report: the settings in force with the
// program's heading and the header labels' widths of its report.
report::PageSettings VibPageSettings(const report::PageSettings& settings, const VibReportKind& kind);

report::ReportPages LayoutVibReport(const VibReportData& data, const VibReportKind& kind,
                                    const report::PageSettings& settings,
                                    const std::optional<report::ReportPicture>& picture);

// The position labels of a table's width boxes: 0 for the first column,
// then the running sum of the widths before each, taken to the nearest
// whole number (halves to even) at each step; a box without a number
// counts 0.
std::vector<int> VibColumnPositions(const std::vector<std::string>& widthTexts);

}  // namespace vibration::picture
