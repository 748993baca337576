#include "frame/report/report_template.h"

#include <cmath>
#include <exception>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace frame {
namespace {

// A value cell: its leading number as a 16-bit integer, halves to even; a
// cell without a number, or with one beyond the 16-bit range, gives 0.
int CellNumber(const OutTemplateRows& rows, int line, int field) {
  try {
    return basic::CInt(basic::Val(rows.Cell(line, field)));
  } catch (const std::exception&) {
    return 0;
  }
}

// The template lines of headings 1 to 28 (field 6; line 122 holds its
// heading in field 4).
constexpr std::array<int, 29> kHeadingLine{0,  2,  5,  14, 17, 30, 37, 41, 49, 54,  61,  64,  67,  70, 76,
                                           79, 82, 85, 90, 93, 96, 99, 102, 105, 108, 111, 114, 117, 122};
constexpr int kTransferLine = 126;

// The template lines of omit flags 1 to 41 (field 2).
constexpr std::array<int, 42> kFlagLine{0,  2,  5,  14, 17, 20, 25, 30, 37, 40,  41,  49,  54,  57,
                                        58, 61, 64, 67, 70, 71, 74, 75, 76, 79,  82,  85,  86,  89,
                                        90, 93, 96, 99, 102, 105, 108, 111, 114, 117, 118, 121, 125, 126};

}  // namespace

int OmitFlagLine(int k) { return k >= 1 && k <= 41 ? kFlagLine[static_cast<std::size_t>(k)] : 0; }

int HeadingLine(int h) {
  if (h == 41) return kTransferLine;
  return h >= 1 && h <= 28 ? kHeadingLine[static_cast<std::size_t>(h)] : 0;
}

DataFileTemplate ReadDataFileTemplate(const OutTemplateRows& rows) {
  DataFileTemplate t;
  for (std::size_t g = 1; g < kHeadingLine.size(); ++g) {
    const int line = kHeadingLine[g];
    t.Headings[g] = rows.Cell(line, line == 122 ? 4 : 6);
  }
  t.Headings[41] = basic::Left(rows.Cell(kTransferLine, 1), 3) == "伝達力" ? rows.Cell(kTransferLine, 6) : "伝達力データ";

  auto option = [&](int line, int percentField, int markField) {
    LargeValueOption o;
    o.On = CellNumber(rows, line, 2) == 1;
    if (percentField > 0) o.Percent = CellNumber(rows, line, percentField);
    if (markField > 0) o.Mark = rows.Cell(line, markField);
    return o;
  };
  t.DispFilter = option(42, 4, 0);
  t.DispMark = option(43, 4, 7);
  t.MaxMark = option(44, 0, 4);
  t.ReactionFilter = option(50, 4, 0);
  t.ReactionMark = option(51, 4, 7);
  t.StressFilter = option(59, 4, 0);
  t.StressMark = option(60, 4, 7);
  t.LargeColour = CellNumber(rows, 45, 2) == 1;
  t.MaxColour = CellNumber(rows, 46, 2) == 1;
  return t;
}

}  // namespace frame
