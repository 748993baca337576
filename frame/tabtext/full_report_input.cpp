// The title line and the input data of the full report: the model
// summary, the nodes with the centre of gravity, springs, rotation springs,
// forced displacements and joints, the elements, the materials and the
// current load pattern with its loads, taken from the model tables and the
// working copy of the pattern's loads.

#include <array>

#include "common/basic/number_text.h"
#include "frame/document/grade_group_names.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"
#include "frame/report/material_data_tables.h"
#include "frame/tabtext/full_report_sections.h"
#include "frame/tabtext/report_header_line.h"

namespace frame {
namespace {

// Tests no omit flag, so the title is written whatever the template leaves out.
void TitleLine(FullReportBuild& b) { b.Line(ExportTitleCells(b.model, b.session, b.in.Window, b.in.Version)); }

constexpr tables::Format kFormat = tables::Format::TabText;

void Summary(FullReportBuild& b) {
  if (b.Omitted(1)) return;
  b.Heading(1);
  const tables::Table<int> t = SummaryTable(b.model, b.shown.Picture);
  b.Line(t.Headings(kFormat));
  b.Line(t.Cells(0, kFormat));
}

// A spring table: written with the template only when it has an entry.
void Springs(FullReportBuild& b, bool rotation) {
  // Serves both spring tables, which share one type; the flag must select the same table here and
  // in SpringDataTable. Without the template an empty table still gives its heading row, with no
  // rows below it.
  const ModelTables& m = b.model.Model;
  const SpringTable& springs = rotation ? m.RotSprings : m.Springs;
  if (springs.Count == 0 && b.tpl) return;
  const tables::Table<int> t = SpringDataTable(m, b.report.units, rotation);
  b.Line(t.Headings(kFormat));
  for (const int node : EntryNodes(springs)) b.Line(t.Cells(node, kFormat));
}

void Nodes(FullReportBuild& b) {
  // Flag 2 covers more than the node list: returning here also drops the springs, rotation
  // springs, forced displacements and joints, which have no omit flag of their own.
  if (b.Omitted(2)) return;
  b.Heading(2);
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.report.units;
  const tables::Table<int> nodes = NodeDataTable(b.model, b.session.Settings, u);
  b.Line(nodes.Headings(kFormat));
  for (int n = 1; n <= m.Nodes.Count; ++n) b.Line(nodes.Cells(n, kFormat));
  if (CentreOfGravityShown(b.model)) b.Line(CentreOfGravityRow(b.model.Juusin));

  Springs(b, false);
  Springs(b, true);

  const KyouseiTable& k = m.Kyousei;
  // Same rule as in Springs, put the other way round: only an empty table under the template
  // writes nothing.
  if (k.Count > 0 || !b.tpl) {
    const tables::Table<int> t = ForcedDisplacementTable(k, u);
    b.Line(t.Headings(kFormat));
    for (const int node : EntryNodes(k)) b.Line(t.Cells(node, kFormat));
  }

  const SetugouTable& j = m.Joints;
  if (j.Count > 0 || !b.tpl) {
    const tables::Table<int> t = JointDataTable(j, u);
    b.Line(t.Headings(kFormat));
    // Joints are listed by their own number, 1 to Count, whereas the springs and forced
    // displacements above go by the node numbers EntryNodes returns.
    for (int i = 1; i <= j.Count; ++i) b.Line(t.Cells(i, kFormat));
  }
}

void Elements(FullReportBuild& b) {
  if (b.Omitted(3)) return;
  b.Heading(3);
  const ModelTables& m = b.model.Model;
  const tables::Table<int> t = MemberDataTable(m);
  b.Line(t.Headings(kFormat));
  for (int e = 1; e <= m.Elems.Count; ++e) b.Line(t.Cells(e, kFormat));
}

void Materials(FullReportBuild& b) {
  if (b.Omitted(4)) return;
  b.Heading(4);
  const MatTable& mats = b.model.Model.Materials;
  // The template may leave out the added mass and the strengths; the plane
  // build always writes them.
  const bool strengths = !b.Omitted(5) || b.session.Build.PlaneBuild;
  // The one-line form needs both the template and a nonzero OutMat, and it takes no account of
  // strengths. Without the template the full list with strengths is used, since Omitted(5) is then
  // false.
  const bool oneLine = b.tpl && b.flags.OutMat != 0;
  const tables::Table<int> t = oneLine ? OneLineMaterialTable(mats) : MaterialListTable(b.report, strengths);
  b.Line(t.Headings(kFormat));
  for (int m = 1; m <= kMaxMaterials; ++m) {
    // A slot with an empty section name is unused and skipped, and the others keep their slot
    // number. With only slots 1 and 3 named, rows 1 and 3 are written.
    if (!mats.Rec[m].SectionName.empty()) b.Line(t.Cells(m, kFormat));
  }
}

void Loads(FullReportBuild& b) {
  if (b.Omitted(7)) return;
  // Omit flags and headings are numbered separately: flag 7 belongs to heading 5 here.
  b.Heading(5);
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.report.units;
  const tables::Table<int> pattern = CurrentPatternTable(m, b.in.Window.AccelerationTexts);
  b.Line(pattern.Headings(kFormat));
  b.Line(pattern.Cells(m.Patterns.Current, kFormat));

  const PatternLoads& loads = m.PLoadWork.Loads;
  const tables::Table<int> point = PointLoadTable(loads, u);
  b.Line(point.Headings(kFormat));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (HasPointLoad(loads, n)) b.Line(point.Cells(n, kFormat));
  }

  const tables::Table<int> distributed = DistributedLoadTable(m, u);
  b.Line(distributed.Headings(kFormat));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (HasDistributedLoad(loads, e)) b.Line(distributed.Cells(e, kFormat));
  }

  // Returning is enough only because the trapezoid table comes last; a table added after it would
  // be lost whenever the count is 0 under the template.
  if (loads.TrapCount == 0 && b.tpl) return;
  const tables::Table<TrapezoidLine> trapezoids = TrapezoidLoadTable(loads, u);
  b.Line(trapezoids.Headings(kFormat));
  for (int t = 1; t <= loads.TrapCount; ++t) {
    // Each load takes two lines, one per end. A TrapCount of 2 gives the keys {1,0}, {1,1}, {2,0}
    // and {2,1}, so four lines.
    for (const int end : {0, 1}) b.Line(trapezoids.Cells({t, end}, kFormat));
  }
}

}  // namespace

// The call order is the order of the sections in the text, and the title must come first.
void FullReportInputSections(FullReportBuild& b) {
  TitleLine(b);
  Summary(b);
  Nodes(b);
  Elements(b);
  Materials(b);
  Loads(b);
}

void FullReportClosingSection(FullReportBuild& b) {
  const bool conditions = !b.Omitted(26);
  const bool comment = !b.Omitted(27);
  // Flag 25 drops the whole section, 26 and 27 one part each. With 25 clear but 26 and 27 both set
  // nothing is written either, so heading 17 never stands without content.
  if (b.Omitted(25) || (!conditions && !comment)) return;
  b.Heading(17);
  if (conditions) {
    for (const std::vector<std::string>& line : ConditionLines(b.report)) b.Line(line);
  }
  if (comment) b.Line({"コメント", b.model.Model.Comment});
}

}  // namespace frame
