/*
 * Rewrites the input grids from the model tables, all in one pass or a single grid or row at a
 * time. RefillInputGrids builds one GridFilter and passes it to the Fill functions of the row
 * grids, which give FillRows a test for listing an entry and a writer for its row. FillRows sizes
 * the grid before a writer sets a cell, so the writers rely on their rows being there. The
 * material grid differs: it has one column per material and no filter. Pattern loads come from the
 * working copy in PLoadWork, not from the stored patterns.
 */
#include "frame/input/grid_refill.h"

#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "frame/files/undo_replay.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/table_headings.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Numbers of the grids: formatted from a copy, so a small stored value is
// shown as 0 and stays as it is.
std::string Auto(double value) { return format::FormatAutoTrim(value); }
std::string Int(int value) { return std::to_string(value); }

// The entries 1..count a grid lists, in model order.
template <class Listed>
std::vector<int> ListedEntries(int count, Listed listed) {
  std::vector<int> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    if (listed(i)) entries.push_back(i);
  }
  return entries;
}

// The grid's rows for the listed entries (plus extra rows after them),
// from row 1 on, each entry taking linesPerEntry grid lines.
template <class Listed, class Write>
int FillRows(FlexGridModel& grid, int count, Listed listed, Write write, int linesPerEntry = 1, int extra = 0) {
  // Collected before anything is written, since the row count of the grid depends on how many
  // entries pass the test.
  const std::vector<int> entries = ListedEntries(count, listed);
  // With one fixed row, entries 1, 3 and 4 listed and two lines each, the grid gets 1 + 3 * 2 = 7
  // rows and the entries start at rows 1, 3 and 5.
  grid.SetRows(grid.FixedRows() + static_cast<int>(entries.size()) * linesPerEntry + extra);
  int row = grid.FixedRows();
  for (int e : entries) {
    write(e, row);
    row += linesPerEntry;
  }
  // The first row behind the entries, which is where a caller that asked for extra rows writes
  // them.
  return row;
}

void WriteThree(const std::array<double, 3>& values, FlexGridModel& grid, int row, int firstCol) {
  for (int c = 0; c < 3; ++c) grid.SetTextMatrix(row, firstCol + c, Auto(values[static_cast<std::size_t>(c)]));
}

// The section property texts of one material column, or none when its area
// is 0.
void WriteMaterialColumn(const MaterialRecord& m, int col, const FrameSettings& settings, bool shearAreaShown,
                         FlexGridModel& grid) {
  // Name and size are written before the area test, so a material without an area still shows
  // them.
  grid.SetTextMatrix(mat_row::kSection, col, m.SectionName);
  grid.SetTextMatrix(mat_row::kSize, col, m.Size);
  if (m.A == 0) {
    // Rows 3 to 11 are blanked explicitly, so the figures of a section that has since been removed
    // do not stay in the column.
    for (int r = mat_row::kArea; r <= mat_row::kTruss; ++r) grid.SetTextMatrix(r, col, "");
    return;
  }
  const std::int16_t digits = settings.ZaiSele.MatSigDigits;
  const std::int16_t expForm = settings.ZaiSele.MatExpForm;
  const std::array<double, 4>& factor = settings.SectionUnitScale;
  // Scales a copy of the value to the chosen section unit. The kind is used as an index without a
  // check, so it must be 0 to 3 and never the -1 of a row without a unit.
  auto sig = [&](double value, int kind) {
    return format::FormatSigDigits(value * factor[static_cast<std::size_t>(kind)], digits, expForm);
  };
  std::string area = sig(m.A, 0);
  if (shearAreaShown) {
    // The shear areas share the area's unit, hence kind 0. Trim takes off blanks around the
    // formatted numbers so that the combined cell text has no gaps.
    area += "(Ay=" + basic::Trim(sig(m.Ay, 0)) + ":Az=" + basic::Trim(sig(m.Az, 0)) + ")";
  }
  grid.SetTextMatrix(mat_row::kArea, col, area);
  // Listed in the order of grid rows 4 to 10, since the loop takes values[r - 4]: row 7 (kIe) gets
  // values[3]. A change to the mat_row constants needs the same change here.
  const double values[] = {m.IyB, m.IzB, m.IxB, m.Ie, m.ZyB, m.ZzB, m.ZxB};
  for (int r = mat_row::kIyB; r <= mat_row::kZxB; ++r) {
    grid.SetTextMatrix(r, col, sig(values[r - mat_row::kIyB], MaterialRowUnitKind(r)));
  }
  grid.SetTextMatrix(mat_row::kTruss, col, TrussKindCaption(m.TrussKind));
}

}  // namespace

// Keeps references only, so the view state and the refill view must outlive the filter.
GridFilter::GridFilter(const ViewState& view, const RefillView& refill) : view_(view), refill_(refill) {}

bool GridFilter::NodeInGroup(int node) const {
  // With the display group off, the test ends before GroupNodeIn is read, so its size matters only
  // while a group is shown.
  return view_.GroupDspOn == 0 || view_.GroupNodeIn.at(static_cast<std::size_t>(node)) == 1;
}

bool GridFilter::NodeListed(int node) const {
  if (!NodeInGroup(node)) return false;
  if (!refill_.SelGridFilter) return true;
  const auto i = static_cast<std::size_t>(node);
  // A flag list shorter than the model leaves out the nodes beyond its end instead of being read
  // past it. With the filter on and an empty list, no node is listed.
  return i < refill_.NodeSelFlag.size() && refill_.NodeSelFlag[i] == 1;
}

bool GridFilter::ElemListed(int elem) const {
  const auto i = static_cast<std::size_t>(elem);
  // Members are tested by the group's own member flags, not through their end nodes, so a member
  // can be listed although one of its nodes is not.
  if (view_.GroupDspOn != 0 && view_.GroupElemIn.at(i) != 1) return false;
  if (!refill_.SelGridFilter) return true;
  return i < refill_.ElemSelFlag.size() && refill_.ElemSelFlag[i] == 1;
}

std::string KyouseiCellText(const std::string& stored) {
  // Blank stays blank: no text means nothing is prescribed, while 0 is a displacement held at
  // zero, and the two must look different in the grid.
  if (stored.empty()) return "";
  try {
    return Auto(basic::Val(stored));
  } catch (const basic::RuntimeError&) {
    return stored;  // not a number the grids can show: the text as it is
  }
}

// ---- rows --------------------------------------------------------------------

void WriteNodeRow(const NodeTable& nodes, int node, bool showFlags, FlexGridModel& grid, int row) {
  const NodeRecord& n = nodes.Rec[node];
  // With flags shown, flag "A" on node 12 gives "A12", which no longer reads as a number. The key
  // column therefore repeats the bare 12.
  grid.SetTextMatrix(row, node_col::kLabel, showFlags ? n.Flag + Int(node) : Int(node));
  WriteThree({n.X, n.Y, n.Z}, grid, row, node_col::kX);
  grid.SetTextMatrix(row, node_col::kSupport, n.SupportKind);
  grid.SetTextMatrix(row, node_col::kKey, Int(node));
}

void WriteSpringRow(const SpringTable& springs, int entry, FlexGridModel& grid, int row) {
  // The entry leads to a node, and the constants are stored by node, not by entry. Entry 2 on node
  // 15 shows K[15] and carries 2 in its key column.
  const int node = springs.EntryNode[entry];
  grid.SetTextMatrix(row, spring_col::kNode, Int(node));
  WriteThree(springs.K[node], grid, row, spring_col::kFirstValue);
  grid.SetTextMatrix(row, spring_col::kKey, Int(entry));
}

void WriteKyouseiRow(const KyouseiTable& kyousei, int entry, FlexGridModel& grid, int row) {
  const int node = kyousei.EntryNode[entry];
  grid.SetTextMatrix(row, kyousei_col::kNode, Int(node));
  // Stored by node like the spring constants, but as texts, so each one goes through
  // KyouseiCellText instead of WriteThree.
  const std::array<std::string, 6>& values = kyousei.Values[node];
  for (int j = 0; j < 6; ++j) {
    grid.SetTextMatrix(row, kyousei_col::kFirstValue + j, KyouseiCellText(values[static_cast<std::size_t>(j)]));
  }
  grid.SetTextMatrix(row, kyousei_col::kKey, Int(entry));
}

void WriteJointRow(const SetugouTable& joints, int joint, FlexGridModel& grid, int row) {
  const JointRecord& j = joints.Rec[joint];
  grid.SetTextMatrix(row, joint_col::kNode1, Int(j.Node1));
  grid.SetTextMatrix(row, joint_col::kNode2, Int(j.Node2));
  grid.SetTextMatrix(row, joint_col::kPosition, j.PositionConstraint);
  grid.SetTextMatrix(row, joint_col::kRotation, j.RotationConstraint);
  grid.SetTextMatrix(row, joint_col::kReference, j.ReferenceFrame);
  grid.SetTextMatrix(row, joint_col::kKey, Int(joint));
}

void WriteElemRow(const ElemTable& elems, int elem, FlexGridModel& grid, int row) {
  const ElemRecord& e = elems.Rec[elem];
  grid.SetTextMatrix(row, elem_col::kKey, Int(elem));
  grid.SetTextMatrix(row, elem_col::kStart, Int(e.StartNode));
  grid.SetTextMatrix(row, elem_col::kEnd, Int(e.EndNode));
  grid.SetTextMatrix(row, elem_col::kMaterial, Int(e.Material));
  // The angle goes through CStr and not through Auto, so it is not cut to the number form of the
  // coordinates.
  grid.SetTextMatrix(row, elem_col::kAngle, basic::CStr(e.Angle));
}

void WriteNodeLoadRow(const basic::BoundedTable<std::array<double, 3>, kMaxNodes>& loads, int node, FlexGridModel& grid,
                      int row) {
  grid.SetTextMatrix(row, node_load_col::kKey, Int(node));
  WriteThree(loads[node], grid, row, node_load_col::kFirstValue);
}

void WriteDistLoadRow(const ModelTables& model, int elem, bool byMaterial, FlexGridModel& grid, int row) {
  const ElemRecord& e = model.Elems.Rec[elem];
  // The switch changes only the label. The key column holds the member number either way, because
  // several members can share one material and the label would then not tell them apart.
  grid.SetTextMatrix(row, dist_load_col::kLabel, Int(byMaterial ? e.Material : elem));
  grid.SetTextMatrix(row, dist_load_col::kStart, Int(e.StartNode));
  grid.SetTextMatrix(row, dist_load_col::kEnd, Int(e.EndNode));
  WriteThree(model.PLoadWork.Loads.DistLoad[elem], grid, row, dist_load_col::kFirstValue);
  grid.SetTextMatrix(row, dist_load_col::kKey, Int(elem));
}

void WriteTrapezoidRows(const PatternLoads& loads, int entry, FlexGridModel& grid, int row) {
  const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[entry];
  // Values 0 to 2 belong to the start node and 3 to 5 to the end node; the paste code fills them
  // in the same order.
  const std::array<double, 6>& v = loads.TrapValues[entry];
  grid.SetTextMatrix(row, trap_col::kKey, Int(entry));
  grid.SetTextMatrix(row, trap_col::kNode, heading::kSetStart + Int(nodes[0]));
  WriteThree({v[0], v[1], v[2]}, grid, row, trap_col::kFirstValue);
  // The load number stands on the start line only. The cell is blanked explicitly so that no
  // earlier text is left there to be taken for a key.
  grid.SetTextMatrix(row + 1, trap_col::kKey, "");
  grid.SetTextMatrix(row + 1, trap_col::kNode, heading::kSetEnd + Int(nodes[1]));
  WriteThree({v[3], v[4], v[5]}, grid, row + 1, trap_col::kFirstValue);
}

void WriteMassRow(const NodeTable& nodes, int node, FlexGridModel& grid, int row) {
  const NodeRecord& n = nodes.Rec[node];
  grid.SetTextMatrix(row, mass_col::kKey, Int(node));
  WriteThree({n.X, n.Y, n.Z}, grid, row, mass_col::kX);
  grid.SetTextMatrix(row, mass_col::kMass, Auto(n.Mass));
  // The leading blank is part of the cell text, so code that reads the flag back from this column
  // has to allow for it.
  grid.SetTextMatrix(row, mass_col::kFlag, " " + n.Flag);
}

// ---- grids -------------------------------------------------------------------

// The centre of gravity, when valid and shown, takes a last row.
void FillNodeGrid(const FrameModel& model, const FrameSettings& settings, const GridFilter& filter,
                  FlexGridModel& grid) {
  const NodeTable& nodes = model.Model.Nodes;
  const JuusinResult& cg = model.Juusin;
  // Both conditions also decide the extra row below, so a centre that is valid but hidden leaves
  // no blank line at the end of the grid.
  const bool cgRow = cg.Valid != 0 && cg.Show != 0;
  const bool showFlags = settings.ImgSet.ChkFlag == 1;
  const int row = FillRows(
      grid, nodes.Count, [&](int n) { return filter.NodeListed(n); },
      [&](int n, int r) { WriteNodeRow(nodes, n, showFlags, grid, r); }, 1, cgRow ? 1 : 0);
  if (cgRow) {
    grid.SetTextMatrix(row, node_col::kLabel, kCentreOfGravityLabel);
    WriteThree({cg.X, cg.Y, cg.Z}, grid, row, node_col::kX);
    grid.SetTextMatrix(row, node_col::kSupport, "<重心座標");
    // An empty key shows that the row stands for no node record.
    grid.SetTextMatrix(row, node_col::kKey, "");
  }
}

void FillSpringGrid(const SpringTable& springs, const GridFilter& filter, FlexGridModel& grid) {
  // The test looks up the entry's node, because the group flags are kept by node and an entry
  // number would hit the wrong one.
  FillRows(
      grid, springs.Count, [&](int e) { return filter.NodeInGroup(springs.EntryNode[e]); },
      [&](int e, int row) { WriteSpringRow(springs, e, grid, row); });
}

void FillKyouseiGrid(const KyouseiTable& kyousei, const GridFilter& filter, FlexGridModel& grid) {
  FillRows(
      grid, kyousei.Count, [&](int e) { return filter.NodeInGroup(kyousei.EntryNode[e]); },
      [&](int e, int row) { WriteKyouseiRow(kyousei, e, grid, row); });
}

void FillJointGrid(const SetugouTable& joints, const GridFilter& filter, FlexGridModel& grid) {
  // The first node alone decides: a joint whose second node lies outside the group is still
  // listed, unlike a trapezoidal load, which needs both.
  FillRows(
      grid, joints.Count, [&](int j) { return filter.NodeInGroup(joints.Rec[j].Node1); },
      [&](int j, int row) { WriteJointRow(joints, j, grid, row); });
}

void FillElemGrid(const ElemTable& elems, const GridFilter& filter, FlexGridModel& grid) {
  FillRows(
      grid, elems.Count, [&](int e) { return filter.ElemListed(e); },
      [&](int e, int row) { WriteElemRow(elems, e, grid, row); });
}

void FillNodeLoadGrid(const NodeTable& nodes, const basic::BoundedTable<std::array<double, 3>, kMaxNodes>& loads,
                      const GridFilter& filter, FlexGridModel& grid) {
  // The rows follow the nodes, not the loads, so a listed node without a load gets a row of zeros.
  FillRows(
      grid, nodes.Count, [&](int n) { return filter.NodeListed(n); },
      [&](int n, int row) { WriteNodeLoadRow(loads, n, grid, row); });
}

void FillDistLoadGrid(const ModelTables& model, bool byMaterial, const GridFilter& filter, FlexGridModel& grid) {
  FillRows(
      grid, model.Elems.Count, [&](int e) { return filter.ElemListed(e); },
      [&](int e, int row) { WriteDistLoadRow(model, e, byMaterial, grid, row); });
}

// A load is listed when both of its nodes are.
void FillTrapezoidGrid(const PatternLoads& loads, const GridFilter& filter, FlexGridModel& grid) {
  // The final 2 must agree with the two lines WriteTrapezoidRows writes; with 1, each load would
  // overwrite the end line of the one before.
  FillRows(
      grid, loads.TrapCount,
      [&](int t) { return filter.NodeInGroup(loads.TrapNodes[t][0]) && filter.NodeInGroup(loads.TrapNodes[t][1]); },
      [&](int t, int row) { WriteTrapezoidRows(loads, t, grid, row); }, 2);
}

void FillMassGrid(const NodeTable& nodes, const GridFilter& filter, FlexGridModel& grid) {
  FillRows(
      grid, nodes.Count, [&](int n) { return filter.NodeListed(n); },
      [&](int n, int row) { WriteMassRow(nodes, n, grid, row); });
}

void FillMaterialGrid(const FrameModel& model, const FrameSettings& settings, MatRowCaptionTable& captions,
                      FlexGridModel& grid, bool shearAreaShown) {
  ShowMaterialRowCaptions(captions, settings.SectionUnitLabels, grid);
  // Runs over every material column, used or not, so the grid needs kMaxMaterials + 1 columns and
  // a deleted material is blanked as well.
  for (int c = 1; c <= kMaxMaterials; ++c) {
    WriteMaterialColumn(model.Model.Materials.Rec[c], c, settings, shearAreaShown, grid);
  }
}

RefillTexts RefillInputGrids(const FrameModel& model, const FrameSettings& settings, FrameGrids& grids,
                             MatRowCaptionTable& captions, const RefillView& view) {
  const ModelTables& m = model.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;
  FrameGrids& g = grids;
  // Refers to settings.View and view, which both last for the whole call.
  const GridFilter filter(settings.View, view);

  FillNodeGrid(model, settings, filter, g.GridSetten);
  FillSpringGrid(m.Springs, filter, g.GridSpring);
  FillSpringGrid(m.RotSprings, filter, g.GridRotSpring);
  FillKyouseiGrid(m.Kyousei, filter, g.GridKyousei);
  FillJointGrid(m.Joints, filter, g.GridSetugou);
  FillElemGrid(m.Elems, filter, g.GridZenk);
  FillNodeLoadGrid(m.Nodes, loads.PointLoad, filter, g.GridLoadF);
  FillDistLoadGrid(m, view.DistLoadByMaterial, filter, g.GridLoadD);
  FillNodeLoadGrid(m.Nodes, loads.MomentLoad, filter, g.GridLoadM);
  FillMaterialGrid(model, settings, captions, g.GridZairyo, view.ShearAreaShown);
  FillMassGrid(m.Nodes, filter, g.GridMassFlag);
  FillTrapezoidGrid(loads, filter, g.GridLoadTD);

  RefillTexts texts;
  texts.NodeCount = Int(m.Nodes.Count);
  texts.ElemCount = Int(m.Elems.Count);
  const RyoikiRecord& r = model.Ryoiki;
  for (std::size_t i = 0; i < 3; ++i) {
    texts.RegionBase[i] = basic::CStr(r.Kijun[i]);
    texts.RegionSize[i] = basic::CStr(r.Len[i]);
  }
  texts.SnapPitch = basic::CStr(r.SnapPit);
  const int p = m.Patterns.Current;
  // A current pattern outside 1..kMaxLoadPatterns leaves the name empty instead of reaching
  // outside the table.
  if (p >= 1 && p <= kMaxLoadPatterns) texts.PatternName = m.Patterns.Rec[p].Name;
  return texts;
}

}  // namespace frame
