#include "frame/report/report_template.h"

#include <cmath>
#include <exception>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/report/layout/report_layout.h"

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

constexpr int kTransferLine = 126;

}  // namespace

DataFileTemplate ReadDataFileTemplate(const OutTemplateRows& rows) {
  DataFileTemplate t;
  for (int g = 1; g <= 28; ++g) {
    const TemplateCellAt at = HeadingTextCell(g);
    t.Headings[static_cast<std::size_t>(g)] = rows.Cell(at.Line, at.Field);
  }
  const TemplateCellAt transfer = HeadingTextCell(41);
  t.Headings[41] = basic::Left(rows.Cell(kTransferLine, 1), 3) == "伝達力" ? rows.Cell(transfer.Line, transfer.Field)
                                                                            : "伝達力データ";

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
