#pragma once
// The part of the view that the logic reads: what the pages and the model
// picture show, as the window last filled and drew them. The grids of the
// input and result pages, what the result pages show besides their grids,
// what the last redraw of the picture left behind, the picture's pick
// state (its edit mode decides marks of the picture) and the members the
// result pages have selected (the picture emphasises them).
//
// The drawing, the result pages, the reports and the exports reproduce
// what the window shows, so they read this part (or the one record of it
// they need); the rest of the view is the window's own
// (frame/document/frame_view.h) and none of them sees it.

#include "frame/document/frame_grids.h"
#include "frame/document/pick_state.h"
#include "frame/document/picture_view.h"
#include "frame/document/result_view.h"

namespace frame {

struct ShownView {
  FrameGrids Grids;
  PickState Pick;

  // What the result pages show besides their grids, and their selections.
  ResultView ResultPages;

  // What the last redraw of the model picture left behind for picking,
  // reports, exports and the animation.
  PictureView Picture;

  int ShosaiElemNo = 0;    // member of the member view of the detail page
  int ForceSelElemNo = 0;  // member selected in GridForce
};

}  // namespace frame
