/*
 * Turns pointer positions into picks, node edits and view changes, as plain functions that keep no
 * state between calls. For an edit the pointer is snapped first and rounded to three decimals
 * second, and the result is then tested against the nodes. Adding takes two steps,
 * PlanNodeAddition to decide and AddNode to change the model; the other functions hand back a
 * number or a position for the caller to store. Node and condition numbers start at 1, which
 * leaves 0 free to mean none.
 */
#include "beam/view/mouse_edit.h"

#include <algorithm>
#include <cmath>

#include "beam/analysis/calc_model_build.h"
#include "beam/document/beam_model_ops.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

constexpr double kPointerLimit = 1000000;

}  // namespace

double SnapPointerX(double x, const BeamSizeSettings& s, double lengthFactor) {
  if (s.SnapPitch > 0 && s.OptSnap == 1 && lengthFactor > 0) {
    const double step = s.SnapPitch * lengthFactor;
    // Adding 0.5 before the floor rounds to the nearest multiple, halves upwards. With a pitch of
    // 50 and a factor of 0.1 the step is 5: 12.4 gives 10, 12.5 gives 15 and -12.5 gives -10.
    x = std::floor(x / step + 0.5) * step;
  }
  return std::clamp(x, -kPointerLimit, kPointerLimit);
}

// Goes through text and back, so 1.23456 becomes the very number that reading "1.235" gives, and
// positions can be compared with ==.
double ThreeDecimals(double x) { return basic::Val(format::FormatFixed(x, 3)); }

bool WithinReach(double p, double x, const PictureFrame& frame) { return std::fabs(p - x) < frame.PickRadius; }

int NodeToMove(const BeamNodeTable& nodes, double x, const PictureFrame& frame) {
  // Leaving out both ends also keeps i - 1 and i + 1 inside the table. A pointer midway between
  // two nodes is strictly nearer to neither, so it takes none.
  for (int i = 2; i < nodes.Count; ++i) {
    const double d = std::fabs(nodes.Rec[i].X - x);
    if (WithinReach(nodes.Rec[i].X, x, frame) && d < std::fabs(nodes.Rec[i - 1].X - x) &&
        d < std::fabs(nodes.Rec[i + 1].X - x)) {
      return i;
    }
  }
  return 0;
}

int NodeToDelete(const BeamNodeTable& nodes, double x, const PictureFrame& frame) {
  for (int i = nodes.Count; i >= 1; --i) {
    const double d = std::fabs(nodes.Rec[i].X - x);
    if (!WithinReach(nodes.Rec[i].X, x, frame)) continue;
    // An end node lacks one neighbour, so each comparison is made only where that neighbour
    // exists.
    if (i > 1 && !(d < std::fabs(nodes.Rec[i - 1].X - x))) continue;
    if (i < nodes.Count && !(d < std::fabs(nodes.Rec[i + 1].X - x))) continue;
    return i;
  }
  return 0;
}

// Nearness does not count here: with nodes at 0 and 10, a radius of 8 and the pointer at 4, node 2
// is taken.
int NodeToSelect(const BeamNodeTable& nodes, double x, const PictureFrame& frame) {
  for (int i = nodes.Count; i >= 1; --i) {
    if (WithinReach(nodes.Rec[i].X, x, frame)) return i;
  }
  return 0;
}

int SpanAt(const BeamNodeTable& nodes, double x) {
  const float p = static_cast<float>(x);
  for (int i = 1; i < nodes.Count; ++i) {
    // Strict on both sides, so a pointer exactly on a node lies in no span.
    if (static_cast<float>(nodes.Rec[i].X) < p && p < static_cast<float>(nodes.Rec[i + 1].X)) return i;
  }
  return 0;
}

int MoveNodeToSelect(const MoveNodeTable& move, double x, const PictureFrame& frame) {
  for (int c = 1; c <= move.Count; ++c) {
    if (WithinReach(MoveNodePosition(move, c), x, frame)) return c;
  }
  return 0;
}

std::array<BasePointBox, kBasePoints> BasePointBoxes(const MoveNodeTable& move, int heldCondition) {
  std::array<BasePointBox, kBasePoints> boxes{};
  if (heldCondition < 1 || heldCondition > move.Count) return boxes;
  const int held = move.Rec[heldCondition].BaseNo;
  for (int b = 1; b <= kBasePoints; ++b) {
    BasePointBox& box = boxes[static_cast<std::size_t>(b - 1)];
    // Boxes count from 0 and base points from 1; the boxes not held are closed but stay white.
    box.Enabled = b == held;
    if (box.Enabled) box.Back = platform::RGB(255, 255, 192);
  }
  return boxes;
}

PicturePick PickForPage(const BeamModel& model, int page, bool baseMove, double x, const PictureFrame& frame) {
  using Kind = PicturePick::Kind;
  const BeamNodeTable& nodes = model.Nodes;
  if (page == 0 || page == 1) {
    if (const int i = NodeToSelect(nodes, x, frame); i > 0) {
      if (page == 0) return {Kind::Node, i};
      // Element i runs from node i to the next, so the last node has none of its own: of 5 nodes,
      // node 5 gives element 4.
      return {Kind::Element, i == nodes.Count ? i - 1 : i};
    }
    if (page == 0) return {};
    const int span = SpanAt(nodes, x);
    if (span == 0) return {};
    return {Kind::Material, nodes.Rec[span].MaterialNo};
  }
  if (page == 3 && !baseMove) return {Kind::MoveNode, MoveNodeToSelect(model.MoveNodes, x, frame)};
  return {};
}

NodeAddition PlanNodeAddition(const BeamModel& model, double pointerX, const PictureFrame& frame,
                              const BeamSizeSettings& settings, double lengthFactor) {
  NodeAddition a;
  const BeamNodeTable& nodes = model.Nodes;
  if (nodes.Count + model.MoveNodes.Count >= kMaxEditedNodes) {
    a.Refusal = "これ以上、節点の追加はできません．";
    return a;
  }
  if (frame.BeamLength == 0) {
    a.Refusal = "先に梁の全長を入力してください．";
    return a;
  }
  const float p = static_cast<float>(pointerX);
  // Single precision lets a pointer that differs from the beam's end by mere rounding pass.
  if (p < static_cast<float>(frame.XMin) || p > static_cast<float>(frame.XMax)) {
    a.Refusal = "はりの範囲をはずれています．";
    return a;
  }
  const double x = ThreeDecimals(SnapPointerX(pointerX, settings, lengthFactor));
  // A snapped position outside the beam, or at its last node, has no place
  // between two nodes.
  if (x < frame.XMin || x >= frame.XMax) {
    a.Refusal = "はりの範囲をはずれています．";
    return a;
  }
  for (int i = 1; i <= nodes.Count; ++i) {
    // A node stands there already: nothing to add.
    if (nodes.Rec[i].X == x) return a;
  }
  for (int i = 1; i <= nodes.Count; ++i) {
    // The new node takes the number of the first node to its right: with nodes at 0, 100 and 200,
    // X 150 gets number 3 and the old node 3 moves up.
    if (nodes.Rec[i].X > x) {
      a.Index = i;
      break;
    }
  }
  a.X = x;
  return a;
}

void AddNode(BeamModel& model, const NodeAddition& addition) {
  if (!addition.Adds()) return;
  BeamNode node;
  node.X = addition.X;
  node.SupportKind = kSupportFree;
  node.SpringK = 0;
  node.Mass = 0;
  node.Flag.clear();
  InsertNode(model, addition.Index, node);
}

std::optional<double> DraggedNodeX(const BeamNodeTable& nodes, int node, double snappedX) {
  if (node <= 1 || node >= nodes.Count) return std::nullopt;
  // Rounded before the comparison: with the next node at 200, a pointer at 199.9996 becomes 200
  // and is refused.
  const double x = ThreeDecimals(snappedX);
  if (!(nodes.Rec[node - 1].X < x && x < nodes.Rec[node + 1].X)) return std::nullopt;
  return x;
}

double DraggedBaseX(const MoveNodeTable& move, int condition, double snappedX) {
  // Condition 120 beyond its base point, pointer at 500: the base point goes to 380. The
  // condition's number must be a valid row.
  return ThreeDecimals(snappedX) - move.Rec[condition].Distance;
}

double RealTimePan(double panX, double x, double pressX, double picUnit) { return panX - (x - pressX) / 80 / picUnit; }

double RealTimeZoom(double zoom, double x, double pressX, double picUnit) {
  // The floor keeps the zoom above 0 however far the pointer goes right.
  return std::max(0.01, zoom - (x - pressX) / 80 / picUnit);
}

double ReleasedPan(double panX, double x, double pressX, double picUnit) { return panX + (pressX - x) / 60 / picUnit; }

std::optional<ZoomedView> ZoomWindow(double panX, double zoom, double pressX, double x, const PictureFrame& frame) {
  const double w = frame.ScaleX2 - frame.ScaleX1;
  // The second test also rules out a window of no width, by which the zoom is divided below.
  if (!(w > 0) || !(std::fabs(pressX - x) / w > 0.05)) return std::nullopt;
  ZoomedView v;
  // The window's middle becomes the view's: the pan counts in half widths
  // of the unzoomed view, 60 PicUnit.
  v.PanX = panX + ((x + pressX) / 2 - (frame.ScaleX1 + frame.ScaleX2) / 2) / 60 / frame.PicUnit;
  if (static_cast<float>(pressX) > static_cast<float>(x)) {
    // In a view 200 wide, a window 50 wide turns zoom 1 into 4 here and into 0.25 in the other
    // branch.
    v.Zoom = zoom * w / (pressX - x);
  } else {
    v.Zoom = zoom * std::fabs(pressX - x) / w;
  }
  return v;
}

}  // namespace beam
