/*
 * Turns tables of the main window into tab-separated text. TableCopyText maps a copy index to a
 * straight dump of a grid, to a grid's data rows under a fixed heading, or to a helper that mixes
 * grid cells with model values. PopupCopyText takes only the selected rows of a result grid, and
 * PageCopyText passes an empty string to the builder of the page ChooseCopyPage picked. The table
 * and popup copies each fill a local CopyText and empty it with Take at the end, so no state
 * survives a call. Grid row 0 counts as the heading, and data rows and model records start at 1.
 */
#include "frame/input/table_copy.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/document/member_compaction.h"
#include "frame/document/unit_labels.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/table_headings.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr char kLineEnd[] = "\r\n";

// Builds the text line by line.
class CopyText {
 public:
  // Empty cells keep their tabs, so the column positions hold: the cells "1", "", "" give "1", two
  // tabs and the line end.
  void Line(const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) text_ += '\t';
      text_ += cells[c];
    }
    text_ += kLineEnd;
  }
  void Empty() { text_ += kLineEnd; }
  // Rows first..last of grid, columns 0 to cols - 1 (no more than it has).
  void Rows(const FlexGridModel& grid, int first, int last, int cols) {
    // The callers pass fixed counts such as 39, so the width is cut to what the grid has; the row
    // range is cut in the same way, and a range whose end lies before its start writes nothing.
    cols = std::min(cols, grid.Cols());
    last = std::min(last, grid.Rows() - 1);
    for (int r = std::max(first, 0); r <= last; ++r) {
      std::vector<std::string> cells;
      // The count can be -1 here, when the popup copy drops the last column of a grid without
      // columns; cast unguarded, it would ask for a huge reserve.
      cells.reserve(static_cast<std::size_t>(std::max(cols, 0)));
      for (int c = 0; c < cols; ++c) cells.push_back(grid.TextMatrix(r, c));
      Line(cells);
    }
  }
  // The whole grid from its heading row on.
  void Grid(const FlexGridModel& grid, int cols) { Rows(grid, 0, grid.Rows() - 1, cols); }
  // An input grid's data rows under its heading line.
  void Table(const std::vector<std::string>& heading, const FlexGridModel& grid, int cols) {
    // The fixed heading takes the place of the grid's own row 0, which is why the rows start at 1.
    // The heading is not cut to cols, so the two widths have to agree.
    Line(heading);
    Rows(grid, 1, grid.Rows() - 1, cols);
  }
  // Moves the text out, so it is the last call on a CopyText.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The record a row of an input grid shows, read from its key column; 0 when
// the key names no record up to count.
int KeyOf(const FlexGridModel& grid, int row, int keyCol, int count) {
  if (keyCol >= grid.Cols()) return 0;
  const double key = basic::Val(grid.TextMatrix(row, keyCol));
  // The range is tested on the double before the cast, because converting a number that does not
  // fit an int is undefined. With count 5, a key of 3 gives 3, while 2.5, 0 and 6 all give 0.
  if (!std::isfinite(key) || key != std::floor(key) || key < 1 || key > count) return 0;
  return static_cast<int>(key);
}

std::string Whole(int value) { return std::to_string(value); }
std::string General(double value) { return basic::CStr(value); }

// Nodes and supports: the rows up to the centre-of-gravity row, then the
// list of support kinds, each under the support-kind heading.
void CopyNodes(const FrameModel& model, const FrameGrids& grids, const UnitLabels& u, CopyText& out) {
  const FlexGridModel& grid = grids.GridSetten;
  const NodeTable& nodes = model.Model.Nodes;
  out.Line(heading::Nodes(u));
  for (int r = 1; r < grid.Rows(); ++r) {
    // The copy ends here: neither this row nor any row below it is written.
    if (grid.TextMatrix(r, node_col::kLabel) == kCentreOfGravityLabel) break;
    // Without a frame plane the node stays 0 for each row, which sends all of them down the branch
    // that copies the grid's cells as shown.
    const int node = model.FramePlane.empty() ? 0 : KeyOf(grid, r, node_col::kKey, nodes.Count);
    if (node == 0) {
      out.Rows(grid, r, r, node_col::kSupport + 1);
      continue;
    }
    // A plane frame writes the stored coordinates in full, not as the grid
    // rounds them.
    const NodeRecord& n = nodes.Rec[node];
    // Only the label still comes from the grid; the support kind is read from the record along
    // with the coordinates.
    out.Line({grid.TextMatrix(r, node_col::kLabel), basic::PlainNumberText(n.X), basic::PlainNumberText(n.Y),
              basic::PlainNumberText(n.Z), n.SupportKind});
  }
  out.Empty();
  // Four empty cells push each kind into the fifth column.
  for (const char* kind : SupportKinds()) out.Line({"", "", "", "", kind});
}

// Distributed loads: the member a row shows, its two nodes and loads from
// the grid, and its material from the model (column 0 may show either).
void CopyDistLoads(const FrameModel& model, const FrameGrids& grids, const UnitLabels& u, CopyText& out) {
  const FlexGridModel& grid = grids.GridLoadD;
  const ElemTable& elems = model.Model.Elems;
  out.Line(heading::DistLoads(u));
  for (int r = 1; r < grid.Rows(); ++r) {
    const int elem = KeyOf(grid, r, dist_load_col::kKey, elems.Count);
    // A row whose key names no member falls back to its own row number: row 4 with key 7 writes 7,
    // and without a usable key it writes 4 and an empty material.
    std::vector<std::string> cells{Whole(elem > 0 ? elem : r)};
    // Stops before the key column, whose place in the line is taken by the material.
    for (int c = dist_load_col::kStart; c < dist_load_col::kKey; ++c) cells.push_back(grid.TextMatrix(r, c));
    cells.push_back(elem > 0 ? Whole(elems.Rec[elem].Material) : "");
    out.Line(cells);
  }
}

void CopyJoints(const FrameGrids& grids, CopyText& out) {
  out.Table(heading::Joints(), grids.GridSetugou, joint_col::kReference + 1);
  out.Empty();
  // Below the joints come the choices for their last three columns. Entry 0 of both constraint
  // lists shares a line with the global frame, so neither list may be empty.
  out.Line({"", "", PositionConstraints()[0], RotationConstraints()[0], kGlobalFrame});
  for (std::size_t i = 1; i < PositionConstraints().size(); ++i) {
    // Entry i is paired with the member-frame text numbered i. The loop runs by the position list
    // alone, so the rotation list must be at least as long.
    out.Line({"", "", PositionConstraints()[i], RotationConstraints()[i], kMemberFramePrefix + Whole(static_cast<int>(i))});
  }
}

// Reads the model tables only, not the grids. Each pattern slot up to the maximum is written, used
// or not, as five blocks in a fixed order: settings, point loads, distributed loads, moments and
// trapezoids.
void CopyPatterns(const ModelTables& m, const UnitLabels& u, CopyText& out) {
  const auto three = [](const std::array<double, 3>& v) {
    return std::vector<std::string>{General(v[0]), General(v[1]), General(v[2])};
  };
  // Takes its first list by value, so it can append to it and hand it back; this lets the calls
  // nest when a line has more than two parts.
  const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const LoadPatternRecord& pattern = m.Patterns.Rec[p];
    const PatternLoads& loads = pattern.Loads;
    out.Line(heading::Pattern());
    out.Line({basic::Str(static_cast<std::int32_t>(p)), pattern.Name, pattern.Comments[0], pattern.Comments[1],
              pattern.Comments[2], General(pattern.GX), General(pattern.GY), General(pattern.GZ),
              pattern.SafetyClass != 0 ? heading::kShortTerm : heading::kLongTerm,
              pattern.InclinedBasis != 0 ? heading::kTrueLength : heading::kProjectedLength});
    out.Line(heading::PatternPointLoads(u));
    for (int i = 1; i <= m.Nodes.Count; ++i) out.Line(join({Whole(i)}, three(loads.PointLoad[i])));
    out.Line(heading::DistLoads(u));
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const ElemRecord& elem = m.Elems.Rec[e];
      // The cells follow the order of heading::DistLoads: number, two nodes, three loads,
      // material.
      out.Line(join(join({Whole(e), Whole(elem.StartNode), Whole(elem.EndNode)}, three(loads.DistLoad[e])),
                    {Whole(elem.Material)}));
    }
    out.Line(heading::PatternMoments(u));
    for (int i = 1; i <= m.Nodes.Count; ++i) out.Line(join({Whole(i)}, three(loads.MomentLoad[i])));
    out.Line(heading::Trapezoids(u));
    // The count bounds an index into fixed-size tables, so it is forced into range: -1 writes no
    // set, and a count above the maximum writes just the maximum.
    const int sets = std::clamp<int>(loads.TrapCount, 0, kMaxTrapezoids);
    for (int t = 1; t <= sets; ++t) {
      const auto& v = loads.TrapValues[t];
      // A set takes two lines: values 0 to 2 belong to the start node, values 3 to 5 to the end
      // node. The empty first cell of the second line marks it as a continuation of the same set.
      out.Line({Whole(t), heading::kSetStart + Whole(loads.TrapNodes[t][0]), General(v[0]), General(v[1]),
                General(v[2])});
      out.Line({"", heading::kSetEnd + Whole(loads.TrapNodes[t][1]), General(v[3]), General(v[4]), General(v[5])});
    }
  }
}

void CopyMaterialNames(const MatTable& materials, CopyText& out) {
  out.Line(heading::MaterialNames());
  // Writes a line for each material number, also where the name is empty, so the line position
  // always matches the number.
  for (int i = 1; i <= kMaxMaterials; ++i) {
    out.Line({basic::Str(static_cast<std::int32_t>(i)), materials.Rec[i].Name});
  }
}

// Masses and flags: every cell but the node number without blanks around
// it, as the number boxes would read it.
void CopyMassFlags(const FrameGrids& grids, const UnitLabels& u, CopyText& out) {
  const FlexGridModel& grid = grids.GridMassFlag;
  out.Line(heading::MassFlags(u));
  for (int r = 1; r < grid.Rows(); ++r) {
    std::vector<std::string> cells{grid.TextMatrix(r, 0)};
    for (int c = 1; c < grid.Cols(); ++c) cells.push_back(basic::Trim(grid.TextMatrix(r, c)));
    out.Line(cells);
  }
}

// The joint-force block follows the node results while the model has joints.
void CopyNodeResults(const FrameModel& model, const FrameGrids& grids, CopyText& out) {
  // 15 is an upper limit; Rows lowers it when the grid has fewer columns.
  out.Grid(grids.GridNode, 15);
  if (model.Model.Joints.Count < 1) return;
  out.Empty();
  out.Line({"接合節点伝達力"});
  out.Grid(grids.GridSetuLoad, grids.GridSetuLoad.Cols());
}

}  // namespace

std::string TableCopyText(const FrameModel& model, const FrameGrids& grids, int index) {
  // The labels are built only when a case calls units(), so copies that need no unit text, such as
  // the result grids, cannot fail on unit codes that have no caption.
  const FrameGrids& g = grids;
  // Only the unit texts of the loads, springs and lengths are captioned
  // here; the section-property labels are not needed.
  const auto units = [&model] { return MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), {}); };
  CopyText out;
  switch (index) {
    case 0: CopyNodes(model, grids, units(), out); break;
    case 1: out.Table(heading::Elems(), g.GridZenk, elem_col::kAngle + 1); break;
    case 2: out.Table(heading::PointLoads(units()), g.GridLoadF, 4); break;
    case 3: CopyDistLoads(model, grids, units(), out); break;
    case 4: out.Table(heading::Moments(units()), g.GridLoadM, 4); break;
    case 5: CopyNodeResults(model, grids, out); break;
    case 6: out.Grid(g.GridForce, 39); break;
    // Two grids go into one text, each with its own heading row, parted by an empty line.
    case 7:
      out.Grid(g.GridNode2, g.GridNode2.Cols());
      out.Empty();
      out.Grid(g.GridForce2, g.GridForce2.Cols());
      break;
    case 8: out.Grid(g.GridShuukei, 9); break;
    // The key column's index serves as the column count here, so the copy ends just before that
    // column.
    case 10: out.Table(heading::Springs(units()), g.GridSpring, spring_col::kKey); break;
    case 11: out.Table(heading::Kyousei(), g.GridKyousei, kyousei_col::kKey); break;
    case 12: CopyJoints(grids, out); break;
    case 13: CopyPatterns(model.Model, units(), out); break;
    case 14: out.Grid(g.GridForce3, 39); break;
    case 15: CopyMaterialNames(model.Model.Materials, out); break;
    // The hidden key column of the column-base grid is left out.
    case 16: out.Table(heading::RotSprings(units()), g.GridRotSpring, spring_col::kKey); break;
    case 17: out.Table(heading::Trapezoids(units()), g.GridLoadTD, g.GridLoadTD.Cols()); break;
    case 18: CopyMassFlags(grids, units(), out); break;
    default: break;
  }
  return out.Take();
}

// The pointer refers into grids and is valid only as long as that object; an unknown code gives
// null, which callers have to test.
const platform::FlexGridModel* PopupCopyGrid(const FrameGrids& grids, int callerCode) {
  const FrameGrids& g = grids;
  switch (callerCode) {
    case 0: return &g.GridNode;
    case 1: return &g.GridSetuLoad;
    case 2: return &g.GridForce;
    case 3: return &g.GridNode2;
    case 4: return &g.GridForce2;
    case 5: return &g.GridForce3;
    default: return nullptr;
  }
}

std::string PopupCopyText(const FrameGrids& grids, int callerCode, int row, int rowSel) {
  const FlexGridModel* grid = PopupCopyGrid(grids, callerCode);
  if (grid == nullptr) return {};
  // The node results' last column is not part of the copy.
  const int cols = callerCode == 0 ? grid->Cols() - 1 : grid->Cols();
  CopyText out;
  out.Rows(*grid, 0, 0, cols);
  // A selection may run upwards, so the two ends are sorted first. The lower limit of 1 keeps the
  // heading from appearing twice: rows 5 and 3 copy 3 to 5, rows 0 and 2 copy 1 to 2, and 0 and 0
  // copy the heading alone.
  out.Rows(*grid, std::max(std::min(row, rowSel), 1), std::max(row, rowSel), cols);
  return out.Take();
}

// The quantity tab decides by itself. The input and results tabs are treated alike: for both,
// tabPost picks the page, and tabShosai matters only when tabPost is 2.
CopyPage ChooseCopyPage(int tabMain, int tabPost, int tabShosai) {
  if (tabMain == 2) return CopyPage::Quantity;
  if (tabMain != 0 && tabMain != 1) return CopyPage::None;
  switch (tabPost) {
    case 0:
    case 1: return CopyPage::FullReport;
    case 2: return tabShosai == 0 ? CopyPage::MemberDetail : CopyPage::GridLineDetail;
    case 3: return CopyPage::PerMaterial;
    default: return CopyPage::None;
  }
}

std::string PageCopyText(CopyPage page, const PageBuilders& builders, bool withTemplate) {
  const PageBuilder* builder = nullptr;
  switch (page) {
    case CopyPage::FullReport: builder = &builders.FullReport; break;
    case CopyPage::MemberDetail: builder = &builders.MemberDetail; break;
    case CopyPage::GridLineDetail: builder = &builders.GridLineDetail; break;
    case CopyPage::PerMaterial: builder = &builders.PerMaterial; break;
    case CopyPage::Quantity: builder = &builders.Quantity; break;
    case CopyPage::None: break;
  }
  std::string text;
  // Both tests are needed: the pointer is null when no page was chosen, and calling an empty
  // std::function would throw.
  if (builder != nullptr && *builder) (*builder)(text, withTemplate);
  return text;
}

}  // namespace frame
