// The input data of the model at the head of the main page (summary,
// nodes with their supports, springs, forced displacements and joints,
// members, materials, the current load pattern with its loads) and the
// calculation conditions, units and comment that close it.

#include <array>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/csv/csv_sections.h"
#include "frame/report/material_data_tables.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {


constexpr tables::Format kFormat = tables::Format::Csv;

void BasicData(CsvBuild& b) {
  if (b.Omitted(1)) return;
  b.Heading(1);
  const tables::Table<int> t = SummaryTable(b.model, b.shown.Picture);
  b.Add(t.Headings(kFormat));
  b.Add(t.Cells(0, kFormat));
}

// Nodes calls this twice, so both spring tables follow one rule: without entries the template
// variant drops the table, while the complete variant still writes its headings. Rows are
// addressed by node number, as EntryNodes supplies them.
void SpringTableRecords(CsvBuild& b, bool rotation) {
  const ModelTables& m = b.model.Model;
  const SpringTable& springs = rotation ? m.RotSprings : m.Springs;
  if (springs.Count == 0 && !b.Complete()) return;
  const tables::Table<int> t = SpringDataTable(m, b.report.units, rotation);
  b.Add(t.Headings(kFormat));
  for (const int node : EntryNodes(springs)) b.Add(t.Cells(node, kFormat));
}

void Nodes(CsvBuild& b) {
  if (b.Omitted(2)) return;
  b.Heading(2);
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.report.units;
  const tables::Table<int> nodes = NodeDataTable(b.model, b.session.Settings, u);
  b.Add(nodes.Headings(kFormat));
  for (int n = 1; n <= m.Nodes.Count; ++n) b.Add(nodes.Cells(n, kFormat));
  // Added straight after the last node without headings of its own, so it reads as a further row
  // of the node table and must stay ahead of the springs.
  if (CentreOfGravityShown(b.model)) b.Add(CentreOfGravityRow(b.model.Juusin));

  SpringTableRecords(b, false);
  SpringTableRecords(b, true);

  const KyouseiTable& k = m.Kyousei;
  if (k.Count > 0 || b.Complete()) {
    const tables::Table<int> t = ForcedDisplacementTable(k, u);
    b.Add(t.Headings(kFormat));
    for (const int node : EntryNodes(k)) b.Add(t.Cells(node, kFormat));
  }

  const SetugouTable& j = m.Joints;
  if (j.Count > 0 || b.Complete()) {
    const tables::Table<int> t = JointDataTable(j, u);
    b.Add(t.Headings(kFormat));
    for (int i = 1; i <= j.Count; ++i) b.Add(t.Cells(i, kFormat));
  }
}

void Members(CsvBuild& b) {
  if (b.Omitted(3)) return;
  b.Heading(3);
  const ModelTables& m = b.model.Model;
  const tables::Table<int> t = MemberDataTable(m);
  b.Add(t.Headings(kFormat));
  for (int e = 1; e <= m.Elems.Count; ++e) b.Add(t.Cells(e, kFormat));
}

void Materials(CsvBuild& b) {
  if (b.Omitted(4)) return;
  b.Heading(4);
  const MatTable& mats = b.model.Model.Materials;
  // The OutMat flag counts only in the template variant; the complete one takes the list whatever
  // the flag holds.
  const bool oneLine = !b.Complete() && b.flags.OutMat != 0;
  const tables::Table<int> t = oneLine ? OneLineMaterialTable(mats) : MaterialListTable(b.report, true);
  b.Add(t.Headings(kFormat));
  // Runs over every slot because named materials need not be contiguous: with names in slots 1 and
  // 3, rows 1 and 3 are written and slot 2 is skipped.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    if (!mats.Rec[m].SectionName.empty()) b.Add(t.Cells(m, kFormat));
  }
}

void Loads(CsvBuild& b) {
  // Omit flags and heading numbers are separate series: flag 7 leaves out the section under
  // heading 5.
  if (b.Omitted(7)) return;
  b.Heading(5);
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.report.units;
  const tables::Table<int> pattern = CurrentPatternTable(m, b.in.Window.AccelerationTexts);
  b.Add(pattern.Headings(kFormat));
  b.Add(pattern.Cells(m.Patterns.Current, kFormat));

  const PatternLoads& loads = m.PLoadWork.Loads;
  const tables::Table<int> point = PointLoadTable(loads, u);
  // Unlike the trapezoid table below, the point and distributed load tables keep their headings in
  // both variants even when nothing is loaded.
  b.Add(point.Headings(kFormat));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (HasPointLoad(loads, n)) b.Add(point.Cells(n, kFormat));
  }

  const tables::Table<int> distributed = DistributedLoadTable(m, u);
  b.Add(distributed.Headings(kFormat));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (HasDistributedLoad(loads, e)) b.Add(distributed.Cells(e, kFormat));
  }

  // This leaves the whole function, which works because the trapezoids come last; a table added
  // after them would be skipped too.
  if (loads.TrapCount == 0 && !b.Complete()) return;
  const tables::Table<TrapezoidLine> trapezoids = TrapezoidLoadTable(loads, u);
  b.Add(trapezoids.Headings(kFormat));
  for (int t = 1; t <= loads.TrapCount; ++t) {
    // Each load takes two records, one per end, so 3 loads give 6.
    for (const int end : {0, 1}) b.Add(trapezoids.Cells({t, end}, kFormat));
  }
}

}  // namespace

void CsvInputSections(CsvBuild& b) {
  BasicData(b);
  Nodes(b);
  Members(b);
  Materials(b);
  Loads(b);
}

void CsvClosingSection(CsvBuild& b) {
  const bool conditions = b.Complete() || !b.Omitted(26);
  const bool comment = b.Complete() || !b.Omitted(27);
  // The heading is written only when something follows it. Flag 25 drops the section even if 26
  // and 27 are clear; with 25 clear and 26 alone set, the heading and the comment remain.
  if (!b.Complete() && (b.Omitted(25) || (!conditions && !comment))) return;
  b.Heading(17);
  if (conditions) {
    for (const std::vector<std::string>& line : ConditionLines(b.report)) b.Add(CsvRecord().Texts(line));
  }
  if (comment) b.Add(CsvRecord{"コメント", b.model.Model.Comment});
}

}  // namespace frame
