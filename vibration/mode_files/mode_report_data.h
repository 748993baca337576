#pragma once
// The mode program's report data file ZN3DVIB1DATA.TMP: the conditions, the
// damping coefficients, the node masses, the natural frequencies and
// periods and the comment cut into printed lines, as the report objects
// read them value by value (every row of a section carries the section's
// number of values: 4 in BASE_DATA, 2 in MASS_DATA, 3 in RES_DATA). Texts
// are quoted with every double quote inside doubled, so that a quote in a
// title cannot end its value.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vibration/mode_outputs/mode_values.h"

namespace vibration::mode {

inline constexpr char kModeReportDataFile[] = "ZN3DVIB1DATA.TMP";

struct ModeReportData {
  bool Written = false;  // false for a structure of fewer than 2 nodes: no file
  std::vector<std::string> Lines;
  bool MassSectionEmpty = false;  // no node masses: the mass section shows nothing
  int CommentLines = 0;
};

// The printed width in millimetres of a text at the report's font size.
using TextWidthMm = std::function<double(std::string_view text)>;

// The comment cut into lines no wider than 297 mm less the two margins; a
// line that does not fit even one character keeps one, and at most 1000
// characters go on a line, so that the cutting always gets on.
std::vector<std::string> CutCommentLines(const std::string& comment, double availableMm, const TextWidthMm& width);

ModeReportData MakeModeReportData(const ModeOutputValues& v, int structureNodes, double leftMarginMm,
                                  double rightMarginMm, const TextWidthMm& width);

}  // namespace vibration::mode
