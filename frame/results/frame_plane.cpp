// The frame-plane view of the detail page: the nodes in the plane through a
// reference node parallel to a coordinate plane, the members between them,
// and the rows of the node and member-force grids that show them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/shown_view.h"
#include "frame/results/detail_grids.h"
#include "frame/results/grid_shape.h"
#include "frame/results/result_options.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr const char* kPlaneNames[3] = {"X-Z面", "Y-Z面", "X-Y面"};

// Nodes closer to the plane than this share of the model's extent lie in
// it: coordinates typed or computed as the same level differ in their last
// digits, and a node truly beside the plane is never that close.
constexpr double kPlaneTolerance = 1e-9;

double Coord(const NodeRecord& r, int axis) { return axis == 0 ? r.X : axis == 1 ? r.Y : r.Z; }

// The largest coordinate range of the model's nodes over X, Y and Z, at
// least 1.
double ModelExtent(const NodeTable& nodes) {
  double extent = 1;
  for (int axis = 0; axis < 3; ++axis) {
    double lo = Coord(nodes.Rec[1], axis), hi = lo;
    for (int n = 2; n <= nodes.Count; ++n) {
      lo = std::min(lo, Coord(nodes.Rec[n], axis));
      hi = std::max(hi, Coord(nodes.Rec[n], axis));
    }
    extent = std::max(extent, hi - lo);
  }
  return extent;
}

// The shape, heading row (its height and wrapping too), alignments and
// widths of `from`, with `rows` rows and no other text.
void CopyLayout(const FlexGridModel& from, int rows, FlexGridModel& to) {
  ReshapeGrid(to, rows, from.Cols(), from.FixedRows(), from.FixedCols());
  to.SetWordWrap(from.WordWrap());
  for (int r = 0; r < from.FixedRows() && r < rows && r < from.Rows(); ++r) to.SetRowHeight(r, from.RowHeight(r));
  for (int c = 0; c < from.Cols(); ++c) {
    if (from.Rows() > 0) to.SetTextMatrix(0, c, from.TextMatrix(0, c));
    to.SetColAlignment(c, from.ColAlignment(c));
    to.SetColWidth(c, from.ColWidth(c));
  }
}

void CopyRow(const FlexGridModel& from, int fromRow, FlexGridModel& to, int toRow) {
  for (int c = 0; c < from.Cols(); ++c) to.SetTextMatrix(toRow, c, from.TextMatrix(fromRow, c));
}

// The whole number in column 0 of a data row, 0 when it holds none.
int RowNumber(const FlexGridModel& g, int row) {
  const double v = NumberOfText(g.TextMatrix(row, 0));
  return v >= 1 && v <= 1e6 && v == std::floor(v) ? static_cast<int>(v) : 0;
}

// GridNode2: one row per plane node, copied from the last GridNode row
// that names the node by number or by its flag and number.
void FillPlaneNodes(const FrameModel& model, const ShownView& shown, const std::vector<int>& planeNodes,
                    FlexGridModel& out) {
  const FlexGridModel& in = shown.Grids.GridNode;
  std::map<int, int> lastByNumber;
  std::map<std::string, int> lastByText;
  for (int r = 1; r < in.Rows(); ++r) {
    lastByNumber[RowNumber(in, r)] = r;
    lastByText[in.TextMatrix(r, 0)] = r;
  }
  CopyLayout(in, static_cast<int>(planeNodes.size()) + 1, out);
  for (std::size_t i = 0; i < planeNodes.size(); ++i) {
    const int n = planeNodes[i];
    int row = 0;
    if (const auto it = lastByNumber.find(n); it != lastByNumber.end()) row = it->second;
    if (const auto it = lastByText.find(model.Model.Nodes.Rec[n].Flag + std::to_string(n)); it != lastByText.end()) {
      row = std::max(row, it->second);
    }
    if (row > 0) CopyRow(in, row, out, static_cast<int>(i) + 1);
  }
}

// GridForce2: every GridForce row of the plane members, member by member
// in grid order; no rows at all when none has a row.
void FillPlaneMembers(const ShownView& shown, const std::vector<int>& planeElems, FlexGridModel& out) {
  const FlexGridModel& in = shown.Grids.GridForce;
  std::map<int, std::vector<int>> rowsOf;
  for (int r = 1; r < in.Rows(); ++r) rowsOf[RowNumber(in, r)].push_back(r);
  std::vector<int> rows;
  for (const int e : planeElems) {
    if (const auto it = rowsOf.find(e); it != rowsOf.end())
      rows.insert(rows.end(), it->second.begin(), it->second.end());
  }
  if (rows.empty()) {
    EmptyGrid(out);
    return;
  }
  CopyLayout(in, static_cast<int>(rows.size()) + 1, out);
  for (std::size_t i = 0; i < rows.size(); ++i) CopyRow(in, rows[i], out, static_cast<int>(i) + 1);
}

}  // namespace

namespace {

bool SelectFramePlaneRows(const FrameModel& model, const FrameSettings& settings, ShownView& shown,
                          const std::string& referenceNodeText, int face) {
  const NodeTable& nodes = model.Model.Nodes;
  const ElemTable& elems = model.Model.Elems;
  ResultView& view = shown.ResultPages;
  const int ref = ListNumberOfText(referenceNodeText);
  // The list offers only node numbers; any other number chooses no plane.
  if (ref < 1 || ref > nodes.Count) {
    for (int n = 1; n <= nodes.Count; ++n) view.ToriNodeFlag.at(static_cast<std::size_t>(n)) = 1;
    for (int e = 1; e <= elems.Count; ++e) view.ToriElemFlag.at(static_cast<std::size_t>(e)) = 1;
    EmptyGrid(shown.Grids.GridNode2);
    EmptyGrid(shown.Grids.GridForce2);
    return false;
  }

  const int plane = face == 1 || face == 2 ? face : 0;
  view.ToriPlaneName = kPlaneNames[plane];
  const int axis = plane == 0 ? 1 : plane == 1 ? 0 : 2;  // the coordinate across the plane
  const double level = Coord(nodes.Rec[ref], axis);
  const double tolerance = kPlaneTolerance * ModelExtent(nodes);
  const ResultDisplayOptions opt = DisplayOptionsOf(model, settings);

  std::vector<int> planeNodes;
  std::vector<bool> inPlane(static_cast<std::size_t>(nodes.Count) + 1, false);
  for (int n = 1; n <= nodes.Count; ++n) {
    const bool in = opt.NodeShown(n) && std::abs(Coord(nodes.Rec[n], axis) - level) <= tolerance;
    view.ToriNodeFlag.at(static_cast<std::size_t>(n)) = in ? 1 : 0;
    inPlane[static_cast<std::size_t>(n)] = in;
    if (in) planeNodes.push_back(n);
  }
  auto nodeInPlane = [&](int n) { return n >= 1 && n <= nodes.Count && inPlane[static_cast<std::size_t>(n)]; };

  // Members are not filtered by the display group: both ends decide.
  std::vector<int> planeElems;
  for (int e = 1; e <= elems.Count; ++e) {
    const bool in = nodeInPlane(elems.Rec[e].StartNode) && nodeInPlane(elems.Rec[e].EndNode);
    view.ToriElemFlag.at(static_cast<std::size_t>(e)) = in ? 1 : 0;
    if (in) planeElems.push_back(e);
  }

  FillPlaneNodes(model, shown, planeNodes, shown.Grids.GridNode2);
  FillPlaneMembers(shown, planeElems, shown.Grids.GridForce2);
  return true;
}

}  // namespace

bool SelectFramePlane(const FrameModel& model, const FrameSettings& settings, ShownView& shown,
                      const std::string& referenceNodeText, int face) {
  try {
    shown.ResultPages.DetailNotice.clear();
    return SelectFramePlaneRows(model, settings, shown, referenceNodeText, face);
  } catch (const std::exception& e) {
    ShowDetailFailure(shown, e);
    return false;
  }
}

}  // namespace frame
