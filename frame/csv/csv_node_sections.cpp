// The node results of the main page: the largest total displacement, the
// node displacements, the reactions of the supported nodes and the forces
// the joints transfer, copied as the node and joint grids show them. The
// template variant marks large values and maxima in a field after the
// value and may keep only the rows with a large value. After them the
// maxima of the member results as the result page's labels show them.

#include <array>
#include <cmath>

#include "frame/csv/csv_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;
constexpr tables::Format kFormat = tables::Format::Csv;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

// A row of a result table, with a cell after each marked column holding its
// mark when marks is on.
tables::Row ResultRow(const CsvBuild& b, const tables::Table<int>& table, const FlexGridModel& g, int r,
                      ResultKind kind, bool marks) {
  if (!marks) return table.Cells(r, kFormat);
  const DataFileTemplate& t = b.report.tpl;
  return tables::MarksInCells(table.MarkedCells(r, kFormat, [&](const tables::Column<int>& c, int row) {
    return MarkCell(ResultMark(b.model, b.session, b.shown.ResultPages, t, kind, g, row, c.Source),
                    LargeOption(t, kind), t.MaxMark);
  }));
}

void MaxDisplacement(CsvBuild& b) {
  if (b.Omitted(8)) return;
  b.Heading(6);
  b.Add(CsvRecord().Texts(PairCells(MaxDisplacementLine(b.shown.ResultPages, b.report.units))));
}

void Displacements(CsvBuild& b) {
  if (b.Omitted(10)) return;
  b.Heading(7);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement on the basis the cells show.
  const double dmax = ShownMaxDisplacement(b.model, b.session, b.shown.ResultPages);
  const bool marks = !b.Complete() && dmax > 0 && (t.MaxMark.On || t.DispMark.On);
  const bool filter = !b.Complete() && t.DispFilter.On;
  const tables::Table<int> table = DisplacementTable(g);
  b.Add(table.Headings(kFormat, marks));
  for (int r = 1; r < g.Rows(); ++r) {
    if (filter && !AbovePercent(Value(g, r, 1), dmax, t.DispFilter.Percent)) continue;
    b.Add(ResultRow(b, table, g, r, ResultKind::Displacement, marks));
  }
}

void Reactions(CsvBuild& b) {
  if (b.Omitted(11)) return;
  b.Heading(8);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  const bool marks = !b.Complete() && (t.ReactionMark.On || t.MaxMark.On);
  const bool filter = !b.Complete() && t.ReactionFilter.On;
  const tables::Table<int> table = ReactionTable(g);
  b.Add(table.Headings(kFormat, marks));
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionShownRow(b.model, g, r)) continue;
    if (filter && !ReactionLarge(b.shown.ResultPages, g, r, t.ReactionFilter.Percent)) continue;
    b.Add(ResultRow(b, table, g, r, ResultKind::Reaction, marks));
  }
}

void TransferForces(CsvBuild& b) {
  if (b.Omitted(41)) return;
  b.Heading(41);
  const int joints = b.model.Model.Joints.Count;
  if (joints == 0 && !b.Complete()) return;
  const FlexGridModel& g = b.shown.Grids.GridSetuLoad;
  const tables::Table<int> table = TransferForceTable(g);
  b.Add(table.Headings(kFormat));
  for (int r = 1; r <= joints && r < g.Rows(); ++r) b.Add(table.Cells(r, kFormat));
}

}  // namespace

void CsvResultMaxima(CsvBuild& b) {
  if (b.Omitted(12)) return;
  b.Heading(9);
  for (const MaximaLine& line : MemberMaximaLines(b.shown.ResultPages))
    b.Add(CsvRecord().Texts(MaximaCells(line, kFormat)));
}

void CsvNodeResultSections(CsvBuild& b) {
  MaxDisplacement(b);
  if (!b.Omitted(9)) {
    Displacements(b);
    Reactions(b);
  }
  TransferForces(b);
}

}  // namespace frame
