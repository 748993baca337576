#pragma once
// The editing state of the model picture beyond the option choices kept in
// ShownView::Pick: the dimension mode, what the last pointer move found under
// the pointer, and the base point and working-plane axes of a node being
// added or moved. The click handler acts only on what the hover left here.

#include <cstdint>
#include <string>

#include "frame/document/picture_view.h"
#include "frame/picking/working_plane.h"

namespace frame {

// Dimension modes of the dimension menu.
enum DimModeCode : std::int16_t {
  kDimNone = 0,
  kDimLength = 1,
  kDimParallel2 = 2,
  kDimMoveValue = 3,
  kDimDeleteOne = 4,
};

// Node and element picture modes (ShownView::Pick.NodePickMode, ElemPickMode).
enum NodeModeCode : std::int16_t { kNodeOff = 0, kNodeAdd = 1, kNodeMove = 2 };
enum ElemModeCode : std::int16_t {
  kElemOff = 0,
  kElemInsertMiddle = 1,
  kElemAdd = 2,
  kElemDelete = 3,
  kElemCrossNode = 4,
  kElemGridWallDelete = 5,
  kElemInsertAt = 6,
};

struct PictureModes {
  std::int16_t DimMode = kDimNone;
  std::int16_t LastDimMode = kDimNone;
  // The item under the pointer at the last move: a node, an element, a
  // dimension line, minus a region corner (-1..-8) in node add, 0 for none.
  int PickNo = 0;
  int PickNo2 = 0;  // cross node: the second member under the pointer
  PicturePoint PickPos;   // picture position of the first pick or of a press
  ModelPoint PickBasePt;  // model point of the base of a node add or move
  ModelPoint PickNewPt;   // snapped new point
  WorkingPlaneAxes Axes;         // working-plane axes of the node modes
  int DimNode1 = 0, DimNode2 = 0;  // nodes of the dimension line being entered
  int ElemStartNode = 0;           // start node of a member being added
  std::string Tooltip;
};

}  // namespace frame
