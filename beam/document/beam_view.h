#pragma once
// The view state of the beam program's window: what follows the window and
// not the model or the program's settings, the marks that guard the
// refreshes while the program itself refills the window, and the view of
// the beam picture with its section figures' reload mark. Logic takes it
// only where it changes what the window shows.

namespace beam {

// Pan offsets and zoom factors of the beam picture; 0, 0, 1, 1 show the
// whole beam.
struct BeamPictureView {
  double PanX = 0, PanY = 0;
  double ZoomX = 1, ZoomY = 1;
  bool operator==(const BeamPictureView&) const = default;
};

struct BeamView {
  // While the program refills the window (start-up, reading, calculating,
  // switching or copying patterns, restoring, closing): list events skip
  // their questions and the picture is not redrawn (UpdateSuppress 1).
  bool BusyMark = false;
  // While the node grid, the picture or the unit captions are rebuilt: a
  // refill or redraw asked for meanwhile does nothing (UpdateSuppress 2).
  bool GridRefreshLock = false;
  // While a command rebuilds the window in several steps: no redraw
  // (UpdateSuppress 3).
  bool DrawingHold = false;
  // The section pictures of the materials are reloaded before the next
  // redraw (SectionFiguresStale).
  bool SectionFiguresStale = false;
  BeamPictureView Picture;
};

}  // namespace beam
