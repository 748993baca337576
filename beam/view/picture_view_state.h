#pragma once
// The view state of the beam picture besides its pan and zoom (which the
// document's view keeps, beam/document/beam_view.h): what the mouse does on
// the picture, the press a drag started from, what is held while the button
// is down, whether the wheel may zoom, the history of views the
// previous-view button walks back through, and the mapping the last redraw
// left, which the mouse, the animation and the film read.

#include <optional>

#include "beam/drawing/picture_frame.h"
#include "common/drawing/view_history.h"

namespace beam {

// The node modes of OptNodeImg: off, move, add, delete.
enum class NodeEditMode { Off = 0, Move = 1, Add = 2, Delete = 3 };
// The view tools of OptImgMode: none, move the view, zoom it.
enum class DragMode { None = 0, Pan = 1, Zoom = 2 };

struct BeamPictureState {
  NodeEditMode NodeEdit = NodeEditMode::Off;
  bool BaseMove = false;  // the base point of a moving condition is dragged (OptMvNodeImg(1))
  DragMode Drag = DragMode::None;
  bool ClickZoom = false;  // "ｸﾘｯｸ": a drag acts when the button is released; else in real time
  double PressX = 0, PressY = 0;
  // While the left button is held: the node dragged (1) in move mode, the
  // moving condition whose base point is dragged in base-point mode; 0 else.
  int PickedItem = 0;
  // The pointer moved over the picture since it last moved over the bare
  // window (or since an animation or film began): the wheel may zoom.
  bool PointerOverPicture = false;
  // The result animation runs (AnimRunFlag); a stop request clears it and
  // the animation ends at its next frame.
  bool AnimRunFlag = false;
  drawing::ViewHistory History{};
  // The mapping of the last redraw; none while no beam is drawn.
  std::optional<PictureFrame> Frame;
};

}  // namespace beam
