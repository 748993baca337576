// The input tables in the report data file: the summary, the nodes with
// their supports, springs, forced displacements and joints, the elements,
// the material tables and the current load pattern with its loads, taken
// from the model tables and the working copy of the pattern's loads.

#include <array>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/material_data_tables.h"
#include "frame/report/report_data_sections.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"

namespace frame {

namespace {

constexpr tables::Format kFormat = tables::Format::Report;

// The entries of the spring, forced-displacement and joint tables that the
// display group shows.
struct ShownEntries {
  // Counted by node or joint after the display filter, so they can be smaller than the Count
  // fields of the model tables.
  int springs = 0, rotSprings = 0, kyousei = 0, joints = 0;
};

ShownEntries CountShown(const ReportBuild& b) {
  const ModelTables& m = b.model.Model;
  ShownEntries c;
  for (const int node : EntryNodes(m.Springs)) c.springs += b.NodeShown(node) ? 1 : 0;
  for (const int node : EntryNodes(m.RotSprings)) c.rotSprings += b.NodeShown(node) ? 1 : 0;
  for (const int node : EntryNodes(m.Kyousei)) c.kyousei += b.NodeShown(node) ? 1 : 0;
  for (int j = 1; j <= m.Joints.Count; ++j) {
    const JointRecord& r = m.Joints.Rec[j];
    // A joint counts when both its nodes are shown: one between nodes 3 and 7 is left out as soon
    // as either is hidden. JointSection applies the same test to its rows, so count and rows
    // agree.
    c.joints += b.NodeShown(r.Node1) && b.NodeShown(r.Node2) ? 1 : 0;
  }
  return c;
}

void NodeSection(ReportBuild& b) {
  const ModelTables& m = b.model.Model;
  const UnitLabels& u = b.units;
  ReportDataSection& s = b.Section(2);
  const tables::Table<int> t = NodeDataTable(b.model, b.session.Settings, u);
  AddHeader(s, ReportFields(t.Headings(kFormat)));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (b.NodeShown(n)) AddRow(s, ReportFields(t.Cells(n, kFormat)));
  }
  // The centre of gravity follows the nodes as one more row of the same table and does not depend
  // on the display group.
  if (CentreOfGravityShown(b.model)) AddRow(s, ReportFields(CentreOfGravityRow(b.model.Juusin)));
  // The spacer is meant to close the whole run of node tables, so it is left to a later section
  // when the model has springs, forced displacements or joints. The test looks at the model's own
  // counts, not at the display group.
  if (m.Springs.Count == 0 && m.RotSprings.Count == 0 && m.Kyousei.Count == 0 && m.Joints.Count == 0) b.Spacer(s);
}

// Springs and rotational springs in one table. The header is written also
// when the display group shows no entry, so that the report always finds
// one; with rotational springs alone their caption is the header.
void SpringSection(ReportBuild& b, const ShownEntries& shown) {
  const ModelTables& m = b.model.Model;
  ReportDataSection& s = b.Section(3);
  const tables::Table<int> springs = SpringDataTable(m, b.units, false);
  // With 0 springs and 4 rotational springs shown, no spring heading is written and the header is
  // left for the rotational caption; with 2 and 4, or with none of either, the spring heading is
  // the header.
  if (shown.springs > 0 || shown.rotSprings == 0) AddHeader(s, ReportFields(springs.Headings(kFormat)));
  for (const int node : EntryNodes(m.Springs)) {
    if (b.NodeShown(node)) AddRow(s, ReportFields(springs.Cells(node, kFormat)));
  }
  if (shown.rotSprings > 0) {
    const tables::Table<int> rot = SpringDataTable(m, b.units, true);
    ReportRow caption = ReportFields(rot.Headings(kFormat));
    // Header records stand before all rows, so once the spring heading is in place the second
    // caption has to go in as an ordinary row between the two groups.
    if (s.Headers.empty()) {
      AddHeader(s, std::move(caption));
    } else {
      AddRow(s, std::move(caption));
    }
    for (const int node : EntryNodes(m.RotSprings)) {
      if (b.NodeShown(node)) AddRow(s, ReportFields(rot.Cells(node, kFormat)));
    }
  }
  // Leaves the spacer to the forced displacements or the joints when either has shown entries, so
  // the tables follow each other without a gap.
  if (shown.springs + shown.rotSprings > 0 && shown.kyousei == 0 && shown.joints == 0) b.Spacer(s);
}

void KyouseiSection(ReportBuild& b, const ShownEntries& shown) {
  const KyouseiTable& k = b.model.Model.Kyousei;
  const tables::Table<int> t = ForcedDisplacementTable(k, b.units);
  ReportDataSection& s = b.Section(4);
  AddHeader(s, ReportFields(t.Headings(kFormat)));
  for (const int node : EntryNodes(k)) {
    if (b.NodeShown(node)) AddRow(s, ReportFields(t.Cells(node, kFormat)));
  }
  // The heading is written even for an empty table, but the spacer needs at least one shown entry
  // and no shown joints after it.
  if (shown.kyousei > 0 && shown.joints == 0) b.Spacer(s);
}

void JointSection(ReportBuild& b, const ShownEntries& shown, bool spacerByWholeModel) {
  const SetugouTable& joints = b.model.Model.Joints;
  const tables::Table<int> t = JointDataTable(joints, b.units);
  ReportDataSection& s = b.Section(5);
  AddHeader(s, ReportFields(t.Headings(kFormat)));
  for (int j = 1; j <= joints.Count; ++j) {
    const JointRecord& r = joints.Rec[j];
    if (b.NodeShown(r.Node1) && b.NodeShown(r.Node2)) AddRow(s, ReportFields(t.Cells(j, kFormat)));
  }
  // With spacerByWholeModel, joints hidden by the display group still bring the spacer; otherwise
  // at least one joint must be shown.
  if ((spacerByWholeModel ? joints.Count : shown.joints) > 0) b.Spacer(s);
}

// Materials 1..200 that a shown element uses and that have a section.
std::vector<int> ListedMaterials(const ReportBuild& b) {
  const ModelTables& m = b.model.Model;
  // One element more than the highest material number, so that the array is indexed by the number
  // itself and entry 0 stays unused.
  std::array<bool, kMaxMaterials + 1> used{};
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const int mat = m.Elems.Rec[e].Material;
    // The range test comes before the write, since an element's material number outside 1 to
    // kMaxMaterials would index past the array.
    if (b.ElemShown(e) && mat >= 1 && mat <= kMaxMaterials) used[static_cast<std::size_t>(mat)] = true;
  }
  std::vector<int> listed;
  // Walking the numbers rather than the elements lists each material once and in ascending order:
  // elements using 5, 2 and 5 give 2, 5.
  for (int mat = 1; mat <= kMaxMaterials; ++mat) {
    if (used[static_cast<std::size_t>(mat)] && !m.Materials.Rec[mat].SectionName.empty()) listed.push_back(mat);
  }
  return listed;
}

// The rows of a material table for the materials listed: its heading in
// one or two header records.
void MaterialRecords(ReportDataSection& s, const tables::Table<int>& t, const std::vector<int>& listed, bool twoLines) {
  if (twoLines) {
    for (const tables::Row& h : t.HeadingLines(kFormat)) AddHeader(s, ReportFields(h));
  } else {
    AddHeader(s, ReportFields(t.Headings(kFormat)));
  }
  for (const int m : listed) AddRow(s, ReportFields(t.Cells(m, kFormat)));
}

// The material tables MAT1 to MAT4 for the materials listed.
void FourMaterialTables(ReportBuild& b, const std::vector<int>& listed, bool materialWise) {
  // The materialWise setting reaches the property table alone; the other three are built the same
  // way for both reports. The four tables share the list, so their rows line up material by
  // material, and only the last one carries the spacer.
  MaterialRecords(b.Section(7), MaterialPropertyTable(b, materialWise), listed, false);
  MaterialRecords(b.Section(8), MaterialStrengthTable(b), listed, true);
  MaterialRecords(b.Section(9), MaterialSectionTable(b), listed, false);
  ReportDataSection& mat4 = b.Section(10);
  MaterialRecords(mat4, MaterialMomentTable(b), listed, true);
  b.Spacer(mat4);
}

void OneLineMaterialSection(ReportBuild& b, const std::vector<int>& listed) {
  ReportDataSection& s = b.Section(11);
  MaterialRecords(s, OneLineMaterialTable(b.model.Model.Materials), listed, false);
  b.Spacer(s);
}

}  // namespace

void BaseSection(ReportBuild& b) {
  const FrameModel& model = b.model;
  ReportDataSection& s = b.Section(1);
  // The summary is a single header record of five fields without rows. The node and element counts
  // are those of the whole model, whatever the display group hides.
  AddHeader(s, TextRow({"節点数=" + basic::Str(static_cast<std::int32_t>(model.Model.Nodes.Count)),
                        "要素数=" + basic::Str(static_cast<std::int32_t>(model.Model.Elems.Count)),
                        "総質量(kg)= " + b.shown.Picture.LblJuryo, "材質グループ=" + GradeGroupName(model),
                        "グループコメント=" + GradeGroupComment(model)}));
  b.Spacer(s);
}

void BaseSectionMaterialWise(ReportBuild& b, int material) {
  ReportDataSection& s = b.Section(1);
  // The empty third field keeps the grade group and its comment in the fourth and fifth fields,
  // where BaseSection has them too.
  AddHeader(s, TextRow({"表示材料No", "= " + basic::Str(static_cast<std::int32_t>(material)), "",
                        "材質グループ=" + GradeGroupName(b.model), "グループコメント=" + GradeGroupComment(b.model)}));
  b.Spacer(s);
}

void NodeSections(ReportBuild& b, bool jointSpacerByWholeModel) {
  NodeSection(b);
  // Counted once before the three entry tables, because each needs to know whether a later one has
  // shown entries before it decides on its spacer.
  const ShownEntries shown = CountShown(b);
  SpringSection(b, shown);
  KyouseiSection(b, shown);
  JointSection(b, shown, jointSpacerByWholeModel);
}

void ElemSection(ReportBuild& b) {
  const ModelTables& m = b.model.Model;
  ReportDataSection& s = b.Section(6);
  const tables::Table<int> t = MemberDataTable(m);
  AddHeader(s, ReportFields(t.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (b.ElemShown(e)) AddRow(s, ReportFields(t.Cells(e, kFormat)));
  }
  b.Spacer(s);
}

void MaterialSections(ReportBuild& b, bool withOneLineTable) {
  // Built once for both calls below, so the four tables and the one-line table hold the same
  // materials.
  const std::vector<int> listed = ListedMaterials(b);
  FourMaterialTables(b, listed, false);
  if (withOneLineTable) OneLineMaterialSection(b, listed);
}

// Does not go through ListedMaterials, so the chosen material is written even if no shown element
// uses it or its section name is empty.
void MaterialSectionsMaterialWise(ReportBuild& b, int material) { FourMaterialTables(b, {material}, true); }

void LoadPatternSection(ReportBuild& b, bool materialWise) {
  const ModelTables& m = b.model.Model;
  ReportDataSection& s = b.Section(12);
  const tables::Table<int> t = CurrentPatternTable(m, b.in.AccelerationTexts);
  AddHeader(s, ReportFields(t.Headings(kFormat)));
  AddRow(s, ReportFields(t.Cells(m.Patterns.Current, kFormat)));
  // In the full report LoadSections follows and brings the spacer; the material-wise report has no
  // load tables, so the pattern row closes the group itself.
  if (materialWise) b.Spacer(s);
}

void LoadSections(ReportBuild& b) {
  const ModelTables& m = b.model.Model;
  // Loads come from the working copy of the current pattern.
  const PatternLoads& loads = m.PLoadWork.Loads;
  const UnitLabels& u = b.units;

  ReportDataSection& fm = b.Section(13);
  const tables::Table<int> point = PointLoadTable(loads, u);
  AddHeader(fm, ReportFields(point.Headings(kFormat)));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (b.NodeShown(n) && HasPointLoad(loads, n)) AddRow(fm, ReportFields(point.Cells(n, kFormat)));
  }

  ReportDataSection& d = b.Section(14);
  const tables::Table<int> distributed = DistributedLoadTable(m, u);
  AddHeader(d, ReportFields(distributed.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (b.ElemShown(e) && HasDistributedLoad(loads, e)) AddRow(d, ReportFields(distributed.Cells(e, kFormat)));
  }
  b.Spacer(d);

  auto setShown = [&](int t) {
    // A trapezoidal load is tied to two nodes and is shown only when both are.
    const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[t];
    return b.NodeShown(nodes[0]) && b.NodeShown(nodes[1]);
  };
  bool anyShown = false;
  for (int t = 1; t <= loads.TrapCount; ++t) anyShown = anyShown || setShown(t);
  // Leaving here keeps the caption and a second spacer out of the file when there is no
  // trapezoidal load to list below them.
  if (!anyShown) return;
  const tables::Table<TrapezoidLine> trapezoids = TrapezoidLoadTable(loads, b.units);
  // The trapezoidal loads share section 14 with the distributed loads, whose heading is already
  // its header, so their caption is written as a row.
  AddRow(d, ReportFields(trapezoids.Headings(kFormat)));
  for (int t = 1; t <= loads.TrapCount; ++t) {
    if (!setShown(t)) continue;
    // Each load takes two rows, one per end: with loads 1 and 3 shown, the rows are {1, 0}, {1,
    // 1}, {3, 0} and {3, 1}.
    for (const int end : {0, 1}) AddRow(d, ReportFields(trapezoids.Cells({t, end}, kFormat)));
  }
  b.Spacer(d);
}

}  // namespace frame
