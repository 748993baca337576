#pragma once
// Editing on the beam picture with the mouse, without the window: the snap
// of the pointer, which node, span or moving condition a press reaches, the
// nodes added, moved and deleted, the base points dragged, and the view
// dragged or zoomed by a window. Every distance is compared in the model's
// length unit, so the reach of the pointer is the same whatever unit the
// lengths are shown in. The window calls these from its mouse handlers and
// refreshes its grids and the picture after a change.

#include <array>
#include <optional>
#include <string>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_model.h"
#include "beam/drawing/picture_frame.h"
#include "platform/core/color.h"

namespace beam {

// The pointer's X as node and base-point editing take it: to the nearest
// multiple of the snap pitch (in mm, turned into the length unit) while
// snapping is on and the pitch above 0, then within -1 000 000..1 000 000.
double SnapPointerX(double x, const BeamSizeSettings& settings, double lengthFactor);

// The pointer's X as the node page's X box would hold it: three decimals.
double ThreeDecimals(double x);

// A position p is within reach of the pointer x when |p - x| is below the
// frame's pick radius.
bool WithinReach(double p, double x, const PictureFrame& frame);

// The node a press of the move mode takes: one of the inner nodes (the
// first and last never move), within reach and strictly nearer than both
// its neighbours; 0 for none.
int NodeToMove(const BeamNodeTable& nodes, double x, const PictureFrame& frame);
// The node a press of the delete mode takes: the highest within reach that
// is strictly nearer than each neighbour it has; 0 for none.
int NodeToDelete(const BeamNodeTable& nodes, double x, const PictureFrame& frame);
// The node a selecting press takes: the highest within reach; 0 for none.
int NodeToSelect(const BeamNodeTable& nodes, double x, const PictureFrame& frame);
// The span whose inside the pointer lies in (compared in single
// precision); 0 for none.
int SpanAt(const BeamNodeTable& nodes, double x);
// The moving condition a press takes: the first within reach; 0 for none.
int MoveNodeToSelect(const MoveNodeTable& move, double x, const PictureFrame& frame);

// The ten base-point boxes while a base point is dragged: only the box of
// the held condition's base point can be typed into, shown light yellow,
// so that the drag and a box cannot move two base points at once. With no
// condition held (0, or a number outside the table) every box is open and
// white again.
struct BasePointBox {
  bool Enabled = true;
  platform::VbColor Back = platform::RGB(255, 255, 255);
};
std::array<BasePointBox, kBasePoints> BasePointBoxes(const MoveNodeTable& move, int heldCondition);

// What a left click on the picture chooses on the input page shown (page
// 0 nodes, 1 materials, 3 moving conditions): on the node page the node
// within reach (the highest); on the material page that node's element
// (the last node's is the span before it), or else the material of the
// span clicked; on the moving-condition page the first condition within
// reach, nothing while its base points are dragged. Number 0: nothing.
struct PicturePick {
  enum class Kind { Node, Element, Material, MoveNode };
  Kind What = Kind::Node;
  int Number = 0;
  bool operator==(const PicturePick&) const = default;
};
PicturePick PickForPage(const BeamModel& model, int page, bool baseMove, double x, const PictureFrame& frame);

// What an add press does at the pointer: a refusal with its message (title
// "節点追加"), or the node number the new node takes and its X. The node is
// added only inside the beam, at a position no node has yet, while nodes and
// moving conditions number fewer than 99.
struct NodeAddition {
  std::string Refusal;  // empty when the node can be added
  int Index = 0;        // the new node's number
  double X = 0;
  bool Adds() const { return Refusal.empty() && Index > 0; }
};
NodeAddition PlanNodeAddition(const BeamModel& model, double pointerX, const PictureFrame& frame,
                              const BeamSizeSettings& settings, double lengthFactor);
// Adds the planned node: free, without spring, mass, flag or loads, every
// pattern's loads following their nodes.
void AddNode(BeamModel& model, const NodeAddition& addition);

// The X a node dragged to the pointer takes (snapped, three decimals); none
// when that would not lie strictly between its neighbours: the node stays
// where it is, so a drag never reorders the nodes or lays one onto another.
std::optional<double> DraggedNodeX(const BeamNodeTable& nodes, int node, double snappedX);

// The X the base point of a dragged moving condition takes so that the
// condition stands at the pointer.
double DraggedBaseX(const MoveNodeTable& move, int condition, double snappedX);

// The view dragged. In real time: the pan moves with the pointer's distance
// from the press (so the view keeps scrolling while the pointer moves), the
// zoom narrows the view as the pointer goes right, down to 0.01. By click:
// the pan follows the drag when the button is released; a zoom window of
// more than 5 % of the view's width becomes the view: its middle the view's
// middle, its width the view's width (drawn right to left, the view widens
// by as much instead).
double RealTimePan(double panX, double x, double pressX, double picUnit);
double RealTimeZoom(double zoom, double x, double pressX, double picUnit);
double ReleasedPan(double panX, double x, double pressX, double picUnit);
struct ZoomedView {
  double PanX = 0, Zoom = 1;
};
std::optional<ZoomedView> ZoomWindow(double panX, double zoom, double pressX, double x, const PictureFrame& frame);

}  // namespace beam
