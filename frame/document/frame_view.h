#pragma once
// The view state of the frame program: what the main window shows and how
// the user is working on it. Its ShownView part (frame/document/shown_view.h)
// is what the pages and the picture show, which the logic reads; around it
// the window keeps its own state: the marks that guard the refreshes while
// a file is read, the grids are refilled or start-up runs, the material
// grid's row captions, the multi-selection on the picture, the animation,
// the pointer over the picture, the window's height at start-up and the
// material the material page shows.
//
// The rule: a field belongs here when it follows the window (a page, a
// grid, the picture, a selection, the pointer, or a mark that keeps them
// from refreshing while the window refills them) and is neither stored in a
// data file (the model, frame/document/frame_model.h) nor a setting, path,
// flag of the run or file the program keeps (the working state,
// frame/document/frame_session.h). A field that a drawing, a report or an
// export reads goes into ShownView; a field only the window and its
// commands use stays here, so that a change of it rebuilds neither the
// analysis nor the readers, writers, result pages, reports and exports.

#include <array>
#include <cstdint>

#include "frame/document/frame_grids.h"
#include "frame/document/pick_state.h"
#include "frame/document/shown_view.h"

namespace frame {

struct FrameView : ShownView {
  // The marks that keep the pages and the picture from refreshing while the
  // window itself refills them.
  bool InUpdate = false;  // a page change or a load commits the in-cell editors
  std::array<bool, 3> LoadingFlags{};  // raised while a file is loaded; the second also while the input grids
                                       // are refilled, the third also during start-up

  MatRowCaptionTable MatRowCaptions;
  MultiSelection Select;

  bool AnimRunning = false;  // a running animation ends at its next frame when it finds false
  // The diagram picture the model picture shows (kind + 1), 0 for the model
  // view.
  std::int16_t AniOutKind = 0;
  bool MouseOnPic = false;   // the pointer is over the picture: the mouse wheel acts on it
  // Last pointer position over the picture, in picture units (the wheel
  // zooms about it).
  double PicCursorX = 0, PicCursorY = 0;
  double DesignHeight = 0;  // the window's outer height at start-up, twips: the layout rules start from it

  int CurZaiNo = 0;  // material shown by the material page's boxes
};

}  // namespace frame
