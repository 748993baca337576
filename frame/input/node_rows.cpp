/*
 * Connects the node table to an editing grid and adds nodes to the model. NodeRows reads and
 * stores single fields of a node, and uses the frame plane to decide which coordinates are shown
 * and which are forced to 0. AppendNode fills the slot after the last node, while InsertNode opens
 * a gap and must move both the data kept per node and every node number held in the tables it
 * handles.
 */
#include "frame/input/node_rows.h"

#include <vector>

#include "common/basic/number_text.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/joint_renumbering.h"
#include "frame/document/node_removal.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds: X, Y, Z of a node, its support kind.

double& Coordinate(NodeRecord& n, int axis) { return axis == 0 ? n.X : axis == 1 ? n.Y : n.Z; }

}  // namespace

// The letters may stand anywhere in the text, in upper case: "XZ" gives true, false, true. A text
// with none of them gives no axes at all rather than three false ones, so that Commit does not
// zero every coordinate.
std::optional<std::array<bool, 3>> PlaneAxes(const std::string& framePlane) {
  const std::array<bool, 3> axes = {framePlane.find('X') != std::string::npos,
                                    framePlane.find('Y') != std::string::npos,
                                    framePlane.find('Z') != std::string::npos};
  if (!axes[0] && !axes[1] && !axes[2]) return std::nullopt;
  return axes;
}

NodeRows::NodeRows(FrameModel& model, const FrameSettings& settings) : model_(model), settings_(settings) {}

int NodeRows::KeyColumn() const { return node_col::kKey; }

const std::vector<EditorField>& NodeRows::Fields() const {
  static const std::vector<EditorField> fields = {
      {node_col::kX, KindNumber(UndoKind::NodeX), 3, "0"},
      {node_col::kY, KindNumber(UndoKind::NodeY), 3, "0"},
      {node_col::kZ, KindNumber(UndoKind::NodeZ), 3, "0"},
      {node_col::kSupport, KindNumber(UndoKind::SupportKind), kNoKeyFilter, nullptr},
  };
  return fields;
}

int NodeRows::RecordCount() const { return model_.Model.Nodes.Count; }

std::string NodeRows::FieldText(int key, int field) const {
  NodeRecord& n = model_.Model.Nodes.Rec[key];
  if (field == kSupportField) return n.SupportKind;
  // For coordinates the field number is also the axis, and anything but 0 or 1 means Z, so the
  // support field has to be handled before this.
  return basic::PlainNumberText(Coordinate(n, field));
}

bool NodeRows::Store(int key, int field, std::string_view text) {
  NodeRecord& n = model_.Model.Nodes.Rec[key];
  if (field == kSupportField) {
    if (n.SupportKind == text) return false;
    n.SupportKind = std::string(text);
    return true;
  }
  return StoreNumber(Coordinate(n, field), text);
}

void NodeRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteNodeRow(model_.Model.Nodes, key, settings_.ImgSet.ChkFlag == 1, grid, row);
}

bool NodeRows::Editable(const platform::FlexGridModel& grid, int row) const {
  // The centre of gravity row is told apart from the node rows by its label alone.
  return grid.TextMatrix(row, node_col::kLabel) != kCentreOfGravityLabel;
}

bool NodeRows::FieldShown(int field) const {
  if (field == kSupportField || model_.FramePlane.empty()) return true;
  const std::optional<std::array<bool, 3>> axes = PlaneAxes(model_.FramePlane);
  // A plane text without axis letters hides all three coordinates; the support column stays.
  return axes && (*axes)[static_cast<std::size_t>(field)];
}

bool NodeRows::Commit(int key) {
  if (model_.FramePlane.empty()) return false;
  const std::optional<std::array<bool, 3>> axes = PlaneAxes(model_.FramePlane);
  if (!axes) return false;
  NodeRecord& n = model_.Model.Nodes.Rec[key];
  bool changed = false;
  for (int axis = 0; axis < 3; ++axis) {
    double& v = Coordinate(n, axis);
    // In plane "XZ" a node at (2, 5, 3) becomes (2, 0, 3). Testing for a nonzero value first makes
    // the result true only when something really changed.
    if (!(*axes)[static_cast<std::size_t>(axis)] && v != 0) {
      v = 0;
      changed = true;
    }
  }
  return changed;
}

std::optional<int> AppendNode(ModelTables& model, const std::array<double, 3>& xyz) {
  NodeTable& nodes = model.Nodes;
  if (nodes.Count >= kMaxNodes) return std::nullopt;
  const int n = nodes.Count + 1;
  // Cleared before the coordinates are written, so nothing left in a slot beyond the old count
  // comes back with the new node.
  ClearNodeSlot(model, n);
  NodeRecord& r = nodes.Rec[n];
  r.X = xyz[0];
  r.Y = xyz[1];
  r.Z = xyz[2];
  nodes.Count = static_cast<std::int16_t>(n);
  return n;
}

bool InsertNode(ModelTables& model, std::array<std::int16_t, kMaxNodes + 1>& groupNodeIn, int k) {
  NodeTable& nodes = model.Nodes;
  const int count = nodes.Count;
  // The shift writes up to slot count + 1, so a full table is refused. Position count + 1 is
  // refused too; adding at the end is AppendNode's work.
  if (count >= kMaxNodes || k < 1 || k > count) return false;
  // Runs downwards so that no slot is overwritten before it is copied: with 5 nodes and k = 3 it
  // moves 5 to 6, 4 to 5, 3 to 4. Upwards, node 3 would fill all the slots above it.
  for (int i = count; i >= k; --i) {
    nodes.Rec[i + 1] = nodes.Rec[i];
    model.Springs.K[i + 1] = model.Springs.K[i];
    model.RotSprings.K[i + 1] = model.RotSprings.K[i];
    model.Kyousei.Values[i + 1] = model.Kyousei.Values[i];
    ForEachPatternLoads(model, [i](PatternLoads& loads) {
      loads.PointLoad[i + 1] = loads.PointLoad[i];
      loads.MomentLoad[i + 1] = loads.MomentLoad[i];
    });
    groupNodeIn.at(static_cast<std::size_t>(i + 1)) = groupNodeIn.at(static_cast<std::size_t>(i));
  }
  // Slot k still holds the old node, now also at k + 1. Only its coordinates are put back after
  // clearing, so the new node starts at the same point as the one it pushed up.
  const NodeRecord at = nodes.Rec[k];
  ClearNodeSlot(model, k);
  nodes.Rec[k].X = at.X;
  nodes.Rec[k].Y = at.Y;
  nodes.Rec[k].Z = at.Z;

  // With k = 3, node 2 stays 2 and node 3 becomes 4. Members and loads thus follow the nodes they
  // had, and none refers to the new node yet.
  const auto moved = [k](std::int16_t n) { return static_cast<std::int16_t>(n >= k ? n + 1 : n); };
  for (int e = 1; e <= model.Elems.Count; ++e) {
    ElemRecord& r = model.Elems.Rec[e];
    r.StartNode = moved(r.StartNode);
    r.EndNode = moved(r.EndNode);
  }
  // Indexed by old number, with entry 0 left at 0: 4 nodes and k = 3 give 0, 1, 2, 4, 5.
  std::vector<int> newNo(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) newNo[static_cast<std::size_t>(n)] = moved(static_cast<std::int16_t>(n));
  RenumberJointNodes(model.Joints, newNo);
  ForEachPatternLoads(model, [&](PatternLoads& loads) {
    for (int t = 1; t <= loads.TrapCount; ++t) {
      for (std::int16_t& end : loads.TrapNodes[t]) end = moved(end);
    }
  });
  // Springs keep node numbers in a list of entries besides the values stored by node. The values
  // were shifted above; here the numbers in the list follow, or the two would disagree.
  for (SpringTable* t : {&model.Springs, &model.RotSprings}) {
    for (int e = 1; e <= t->Count; ++e) t->EntryNode[e] = moved(t->EntryNode[e]);
  }
  for (int e = 1; e <= model.Kyousei.Count; ++e) model.Kyousei.EntryNode[e] = moved(model.Kyousei.EntryNode[e]);
  nodes.Count = static_cast<std::int16_t>(count + 1);
  return true;
}

}  // namespace frame
