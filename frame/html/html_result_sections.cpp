// The loads of the current load pattern and the node results: the largest
// total displacement, the displacements, the reactions and the forces the
// joints transfer, copied as the node and joint grids show them. The
// overall page marks large values and maxima after the value and may keep
// only the rows with a large value; the grid-line page lists the detail
// grid's rows as they are.

#include <array>

#include "common/basic/number_text.h"
#include "frame/html/html_sections.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr tables::Format kFormat = tables::Format::Html;
// Reads the number back from the cell's text, so a filter compares the value at the precision the
// grid shows.
double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

// A row of a result table with each marked cell's mark beside it.
void WriteMarkedRow(HtmlPage& page, const tables::MarkedRow& row) {
  page.OpenRow();
  for (const tables::MarkedCell& c : row) page.Cell(c.Value.Text, c.Mark);
  page.CloseRow();
}

// The returned function keeps references to b and g, so both must outlive it. g must also be the
// grid the table was built on, because the mark is looked up by row r and the column's Source in
// that grid.
tables::Table<int>::MarkOf HtmlMarks(const HtmlBuild& b, const FlexGridModel& g, ResultKind kind) {
  return [&b, &g, kind](const tables::Column<int>& c, int r) {
    const DataFileTemplate& t = b.report.tpl;
    return MarkText(ResultMark(b.model, b.session, b.shown.ResultPages, t, kind, g, r, c.Source), LargeOption(t, kind),
                    t.MaxMark);
  };
}

}  // namespace

// Group 7 governs this table and the point and distributed load tables alike, but only this one
// writes a heading, so it comes first. The one data row is that of the current pattern.
void HtmlLoadPatternTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  b.Heading(page, 5);
  const ModelTables& m = b.model.Model;
  const tables::Table<int> pattern = CurrentPatternTable(m, b.in.Window.AccelerationTexts);
  page.OpenTable();
  page.Row(tables::Texts(pattern.Headings(kFormat)));
  page.Row(tables::Texts(pattern.Cells(m.Patterns.Current, kFormat)));
  page.CloseTable();
}

// Takes the loads from PLoadWork, not from the pattern's record. Nodes without a point load are
// skipped; when no node has one, the table still appears with its headings.
void HtmlPointLoadTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.report.units;
  const PatternLoads& loads = m.PLoadWork.Loads;
  const tables::Table<int> t = PointLoadTable(loads, u);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (HasPointLoad(loads, n)) page.Row(tables::Texts(t.Cells(n, kFormat)));
  }
  page.CloseTable();
}

// Like the point loads, the first table is written even when no member carries a distributed load;
// the trapezoid table after it is not.
void HtmlDistributedLoadTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  const ModelTables& m = b.model.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;
  const tables::Table<int> t = DistributedLoadTable(m, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (HasDistributedLoad(loads, e)) page.Row(tables::Texts(t.Cells(e, kFormat)));
  }
  page.CloseTable();

  if (loads.TrapCount <= 0) return;
  page.OpenTable();
  const tables::Table<TrapezoidLine> trapezoids = TrapezoidLoadTable(loads, b.report.units);
  page.Row(tables::Texts(trapezoids.Headings(kFormat)));
  for (int t = 1; t <= loads.TrapCount; ++t) {
    // Each trapezoidal load takes two rows, one for each end, and the row key is the pair of load
    // and end. Two loads give the keys {1, 0}, {1, 1}, {2, 0} and {2, 1}.
    for (const int end : {0, 1}) page.Row(tables::Texts(trapezoids.Cells({t, end}, kFormat)));
  }
  page.CloseTable();
}

void HtmlMaxDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(8)) return;
  b.Heading(page, 6);
  page.OpenTable();
  page.Row(JoinedCells(MaxDisplacementLine(b.shown.ResultPages, b.report.units)));
  page.CloseTable();
}

// Group 9 leaves out the displacements and reactions together, group 10 the displacements alone.
void HtmlDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(page, 7);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement on the basis the cells show.
  const double dmax = ShownMaxDisplacement(b.model, b.session, b.shown.ResultPages);
  const tables::Table<int> table = DisplacementTable(g);
  const auto marks = HtmlMarks(b, g, ResultKind::Displacement);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  // Starts below the grid's heading row 0, whose place the table's own headings take.
  for (int r = 1; r < g.Rows(); ++r) {
    // The filter weighs column 1 of the row against dmax. The marks do not depend on it: they are
    // worked out only for rows that stay.
    if (t.DispFilter.On && !AbovePercent(Value(g, r, 1), dmax, t.DispFilter.Percent)) continue;
    WriteMarkedRow(page, table.MarkedCells(r, kFormat, marks));
  }
  page.CloseTable();
}

namespace {

// The caller has already tested groups 9 and 11. A row must first be one that ReactionShownRow
// accepts; only then does the size filter, if on, decide.
void ReactionSection(const HtmlBuild& b, HtmlPage& page) {
  b.Heading(page, 8);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  const tables::Table<int> table = ReactionTable(g);
  const auto marks = HtmlMarks(b, g, ResultKind::Reaction);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionShownRow(b.model, g, r)) continue;
    if (t.ReactionFilter.On && !ReactionLarge(b.shown.ResultPages, g, r, t.ReactionFilter.Percent)) continue;
    WriteMarkedRow(page, table.MarkedCells(r, kFormat, marks));
  }
  page.CloseTable();
}

// Here 41 is both the omit group and the heading group. A model without joints gets neither
// heading nor table.
void TransferForceSection(const HtmlBuild& b, HtmlPage& page) {
  const int joints = b.model.Model.Joints.Count;
  if (b.Omitted(41) || joints <= 0) return;
  b.Heading(page, 41);
  const FlexGridModel& g = b.shown.Grids.GridSetuLoad;
  const tables::Table<int> table = TransferForceTable(g);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  // Bounded by the joint count and by the grid: with 5 joints and a grid of 4 rows, only rows 1 to
  // 3 are read.
  for (int r = 1; r <= joints && r < g.Rows(); ++r) page.Row(tables::Texts(table.Cells(r, kFormat)));
  page.CloseTable();
}

}  // namespace

// Group 11 drops only the reactions. The transfer forces follow in any case unless group 9 or 41
// omits them, or there are no joints.
void HtmlReactionTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9)) return;
  if (!b.Omitted(11)) ReactionSection(b, page);
  TransferForceSection(b, page);
}

// Same columns and omit groups as the overall table, but read from GridNode2, with no marks and no
// DispFilter.
void HtmlGridLineDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(page, 7);
  const FlexGridModel& g = b.shown.Grids.GridNode2;
  const tables::Table<int> table = DisplacementTable(g);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  for (int r = 1; r < g.Rows(); ++r) page.Row(tables::Texts(table.Cells(r, kFormat)));
  page.CloseTable();
}

// Leaves out the marks but, unlike the grid-line displacements, still applies the reaction filter
// of the template. The transfer forces are not part of this page's reactions.
void HtmlGridLineReactionTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(11)) return;
  b.Heading(page, 8);
  const FlexGridModel& g = b.shown.Grids.GridNode2;
  const DataFileTemplate& t = b.report.tpl;
  const tables::Table<int> table = ReactionTable(g);
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionShownRow(b.model, g, r)) continue;
    if (t.ReactionFilter.On && !ReactionLarge(b.shown.ResultPages, g, r, t.ReactionFilter.Percent)) continue;
    page.Row(tables::Texts(table.Cells(r, kFormat)));
  }
  page.CloseTable();
}

}  // namespace frame
