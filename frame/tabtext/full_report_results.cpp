// The results of the full report: the maximum displacement, the node
// displacements, the reactions of the supported nodes, the joint transfer
// forces, the result maxima and the member forces and stresses, copied as
// the grids and labels show them. With the template large values and maxima
// get a mark cell after the value tested, and rows may be kept only when a
// tested value is large.

#include <array>
#include <vector>

#include "frame/report/report_member_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_text.h"
#include "frame/tabtext/full_report_sections.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

void MaxDisplacement(FullReportBuild& b) {
  if (b.Omitted(8)) return;
  b.Heading(6);
  b.Line(MaxDisplacementCells(b.report));
}

void Displacements(FullReportBuild& b) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(7);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement in the unit the cells show.
  const double dmax = ShownMaxDisplacement(b.doc);
  const bool marked = b.tpl && dmax > 0 && (t.DispMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.DispFilter.On;
  TabCells caption{"節点No", Cell(g, 0, 1)};
  if (marked) caption.emplace_back();
  for (int c = 2; c <= 7; ++c) caption.push_back(Cell(g, 0, c));
  b.Line(caption);
  for (int r = 1; r < g.Rows(); ++r) {
    const double v = Value(g, r, 1);
    if (filter && !AbovePercent(v, dmax, t.DispFilter.Percent)) continue;
    TabCells row{Cell(g, r, 0), Cell(g, r, 1)};
    if (marked) row.push_back(MarkCell(MarkOf(v, dmax, t.DispMark, t.MaxMark), t.DispMark, t.MaxMark));
    for (int c = 2; c <= 7; ++c) row.push_back(Cell(g, r, c));
    b.Line(row);
  }
}

void Reactions(FullReportBuild& b) {
  if (b.Omitted(9) || b.Omitted(11)) return;
  b.Heading(8);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  const bool marked = b.tpl && (t.ReactionMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.ReactionFilter.On;
  TabCells caption{"節点No"};
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    caption.push_back(Cell(g, 0, c));
    if (marked) caption.emplace_back();
  }
  b.Line(caption);
  for (int r = 1; r < g.Rows(); ++r) {
    // The support kind is that of the node the row shows, which differs
    // from the row number while a display group is on.
    if (FreeNodeRow(b.doc, g, r)) continue;
    const MarkedRow row = ReactionRowCells(b.doc, t, r, marked, filter);
    if (row.passes) b.Line(row.cells);
  }
}

void TransferForces(FullReportBuild& b) {
  const int joints = b.doc.Model.Joints.Count;
  if (b.Omitted(9) || b.Omitted(41) || (b.tpl && joints < 1)) return;
  b.Heading(41);
  const FlexGridModel& g = b.doc.Grids.GridSetuLoad;
  TabCells caption{"節点No1", "節点No2", "接合条件"};
  for (int c = 3; c <= 10; ++c) caption.push_back(Cell(g, 0, c));
  b.Line(caption);
  for (int j = 1; j <= joints; ++j) {
    TabCells row;
    for (int c = 0; c <= 10; ++c) row.push_back(Cell(g, j, c));
    b.Line(row);
  }
}

void MaximaSummary(FullReportBuild& b) {
  if (b.Omitted(12)) return;
  b.Heading(9);
  for (const std::vector<std::string>& line : MemberMaximaLines(b.doc)) b.Line(line);
}

// ---- Member forces and stresses ------------------------------------------------

// A section copied from the member-force grid: the template's flag that
// leaves out its group and its own flag, its heading, the grid columns
// after the member, node and material, and the flag that leaves out the
// safety factors of its group.
struct ForceSection {
  int groupOmit, omit, heading;
  std::vector<int> cols;
  int safetyOmit;
  bool equivalent;  // left out while equivalent stresses are not used
};

const std::vector<ForceSection>& ForceSections() {
  static const std::vector<ForceSection> sections{
      {13, 15, 10, {3, 4, 5, 6, 7, 8}, 14, false},          // bending
      {13, 16, 11, {9, 10, 11}, 14, false},                 // torsion
      {13, 17, 12, {12, 13, 14, 15, 16, 17}, 14, false},    // shear
      {13, 18, 13, {18, 19, 20, 21, 22, 23}, 14, false},    // axial force and buckling
      {20, 22, 14, {24, 25, 26, 27, 28, 29}, 21, true},     // equivalent bending
      {20, 23, 15, {30, 31, 32}, 21, true},                 // equivalent torsion
      {20, 24, 16, {33, 34, 35, 36, 37, 38}, 21, false},    // combined stresses
  };
  return sections;
}

constexpr int kTorsionFirstCol = 9;

bool SafetyColumn(int col) {
  static constexpr std::array<int, 13> kSafety{5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 34, 36, 38};
  for (const int s : kSafety) {
    if (s == col) return true;
  }
  return false;
}

bool BucklingColumn(int col) { return col >= 21 && col <= 23; }

void ForceTable(FullReportBuild& b, const ForceSection& s) {
  if (b.Omitted(s.groupOmit) || b.Omitted(s.omit) || (s.equivalent && b.NoEquivalentStress())) return;
  b.Heading(s.heading);
  const FlexGridModel& g = b.doc.Grids.GridForce;
  const DataFileTemplate& t = b.report.tpl;
  const ResultMaxima& maxima = b.doc.ResultPages.Maxima;
  const bool marked = b.tpl && (t.StressMark.On || t.MaxMark.On);
  const bool filter = b.tpl && t.StressFilter.On;
  std::vector<int> cols;
  for (const int c : s.cols) {
    if (SafetyColumn(c) && b.Omitted(s.safetyOmit)) continue;
    if (BucklingColumn(c) && b.Omitted(19)) continue;
    cols.push_back(c);
  }
  const bool torsion = s.cols.front() == kTorsionFirstCol;

  TabCells caption{"要素No", "節点No", "材料No"};
  for (const int c : cols) {
    caption.push_back(Cell(g, 0, c));
    if (marked && IsStressColumn(c)) caption.emplace_back();
  }
  b.Line(caption);
  for (int r = 1; r < g.Rows(); ++r) {
    if (torsion && !HasTorsion(g, r)) continue;
    const MarkedRow cells = StressRowCells(maxima, t, g, r, cols, marked, filter);
    if (!cells.passes) continue;
    TabCells row{Cell(g, r, 0), torsion ? MemberEndsField(b.doc, g, r) : Cell(g, r, 1), Cell(g, r, 2)};
    row.insert(row.end(), cells.cells.begin(), cells.cells.end());
    b.Line(row);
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
