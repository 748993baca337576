// The results of the full report: the maximum displacement, the node
// displacements, the reactions of the supported nodes, the joint transfer
// forces, the result maxima and the member forces and stresses, copied as
// the grids and labels show them. With the template large values and maxima
// get a mark cell after the value tested, and rows may be kept only when a
// tested value is large.

#include <array>
#include <vector>

#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_text.h"
#include "frame/tabtext/full_report_sections.h"

namespace frame {
namespace {

using platform::FlexGridModel;
constexpr tables::Format kFormat = tables::Format::TabText;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

// A row of a result table, with a cell after each marked column holding its
// mark when marked is on.
TabCells ResultRow(const FullReportBuild& b, const tables::Table<int>& table, const FlexGridModel& g, int r,
                   ResultKind kind, bool marked) {
  if (!marked) return tables::Texts(table.Cells(r, kFormat));
  const DataFileTemplate& t = b.report.tpl;
  return tables::Texts(tables::MarksInCells(table.MarkedCells(r, kFormat, [&](const tables::Column<int>& c, int row) {
    return MarkCell(ResultMark(b.model, b.session, b.shown.ResultPages, t, kind, g, row, c.Source),
                    LargeOption(t, kind), t.MaxMark);
  })));
}

void MaxDisplacement(FullReportBuild& b) {
  if (b.Omitted(8)) return;
  b.Heading(6);
  b.Line(PairCells(MaxDisplacementLine(b.shown.ResultPages, b.report.units)));
}

void Displacements(FullReportBuild& b) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(7);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement in the unit the cells show.
  const double dmax = ShownMaxDisplacement(b.model, b.session, b.shown.ResultPages);
  const bool marked = b.tpl && dmax > 0 && (t.DispMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.DispFilter.On;
  const tables::Table<int> table = DisplacementTable(g);
  b.Line(tables::Texts(table.Headings(kFormat, marked)));
  for (int r = 1; r < g.Rows(); ++r) {
    if (filter && !AbovePercent(Value(g, r, 1), dmax, t.DispFilter.Percent)) continue;
    b.Line(ResultRow(b, table, g, r, ResultKind::Displacement, marked));
  }
}

void Reactions(FullReportBuild& b) {
  if (b.Omitted(9) || b.Omitted(11)) return;
  b.Heading(8);
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  const bool marked = b.tpl && (t.ReactionMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.ReactionFilter.On;
  const tables::Table<int> table = ReactionTable(g);
  b.Line(tables::Texts(table.Headings(kFormat, marked)));
  for (int r = 1; r < g.Rows(); ++r) {
    // The support kind is that of the node the row shows, which differs
    // from the row number while a display group is on.
    if (FreeNodeRow(b.model, g, r)) continue;
    if (filter && !ReactionLarge(b.shown.ResultPages, g, r, t.ReactionFilter.Percent)) continue;
    b.Line(ResultRow(b, table, g, r, ResultKind::Reaction, marked));
  }
}

void TransferForces(FullReportBuild& b) {
  const int joints = b.model.Model.Joints.Count;
  if (b.Omitted(9) || b.Omitted(41) || (b.tpl && joints < 1)) return;
  b.Heading(41);
  const FlexGridModel& g = b.shown.Grids.GridSetuLoad;
  const tables::Table<int> table = TransferForceTable(g);
  b.Line(tables::Texts(table.Headings(kFormat)));
  for (int j = 1; j <= joints; ++j) b.Line(tables::Texts(table.Cells(j, kFormat)));
}

void MaximaSummary(FullReportBuild& b) {
  if (b.Omitted(12)) return;
  b.Heading(9);
  for (const MaximaLine& line : MemberMaximaLines(b.shown.ResultPages)) b.Line(MaximaCells(line, kFormat));
}

// ---- Member forces and stresses ------------------------------------------------

// A section copied from the member-force grid: the template's flag that
// leaves out its group and its own flag, its heading, the grid columns
// after the member, node and material, and the flag that leaves out the
// safety factors of its group.
struct ForceSection {
  const MemberTable& table;
  int groupOmit, omit, heading;
  int safetyOmit;
  bool equivalent;  // left out while equivalent stresses are not used
};

const std::vector<ForceSection>& ForceSections() {
  const std::vector<MemberTable>& m = kMemberTables;
  static const std::vector<ForceSection> sections{
      {m[0], 13, 15, 10, 14, false},  // bending
      {m[1], 13, 16, 11, 14, false},  // torsion
      {m[2], 13, 17, 12, 14, false},  // shear
      {m[3], 13, 18, 13, 14, false},  // axial force and buckling
      {m[4], 20, 22, 14, 21, true},   // equivalent bending
      {m[5], 20, 23, 15, 21, true},   // equivalent torsion
      {m[6], 20, 24, 16, 21, false},  // combined stresses
  };
  return sections;
}

void ForceTable(FullReportBuild& b, const ForceSection& s) {
  if (b.Omitted(s.groupOmit) || b.Omitted(s.omit) || (s.equivalent && b.NoEquivalentStress())) return;
  b.Heading(s.heading);
  const FlexGridModel& g = b.shown.Grids.GridForce;
  const DataFileTemplate& t = b.report.tpl;
  const bool marked = b.tpl && (t.StressMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.StressFilter.On;
  std::vector<int> cols;
  for (const int c : MemberTableColumns(s.table)) {
    if (IsSafetyColumn(c) && b.Omitted(s.safetyOmit)) continue;
    if (IsBucklingColumn(c) && b.Omitted(19)) continue;
    cols.push_back(c);
  }
  const bool torsion = s.table.row == kTorsionRow;
  const tables::Table<int> table = MemberResultTable(b.model, g, s.table, cols);
  b.Line(tables::Texts(table.Headings(kFormat, marked)));
  for (int r = 1; r < g.Rows(); ++r) {
    if (torsion && !HasTorsion(g, r)) continue;
    if (filter && !TestMemberRow(b.shown.ResultPages, t, g, r, cols).passes) continue;
    b.Line(ResultRow(b, table, g, r, ResultKind::Stress, marked));
  }
}

}  // namespace

void FullReportNodeSections(FullReportBuild& b) {
  MaxDisplacement(b);
  Displacements(b);
  Reactions(b);
  TransferForces(b);
  MaximaSummary(b);
}

void FullReportMemberSections(FullReportBuild& b) {
  for (const ForceSection& s : ForceSections()) ForceTable(b, s);
}

}  // namespace frame
