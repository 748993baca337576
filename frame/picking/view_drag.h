#pragma once
// Turning, moving and zooming the view by dragging on the picture. In the
// click mode the view changes once, on release, by the whole drag; in the
// real-time mode every pointer move changes it. s is the view symbol unit
// of the last redraw (PictureView::ViewSymbolUnit); positions are picture
// units.

#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"

namespace frame {

// Click mode, applied on release (press at `from`, release at `to`).
void ClickPan(ViewState& view, const PicturePoint& from, const PicturePoint& to, double s);
// The dragged rectangle becomes the window when dragged toward larger X; a
// drag toward smaller X shrinks the view by the same proportion. A drag of
// at most 5 % of the window width changes nothing.
void ZoomWindow(ViewState& view, const PicturePoint& from, const PicturePoint& to, const ViewWindow& w, double s);
// A mostly vertical drag turns the elevation, a mostly horizontal one the
// azimuth, by clickAngle for a drag across the whole window.
void ClickRotate(ViewState& view, const PicturePoint& from, const PicturePoint& to, const ViewWindow& w,
                 double clickAngle);

// Real-time mode, on every move with the button held; `from` is the press
// point, which the zoom and the rotation limits move along.
void RealTimePan(ViewState& view, const PicturePoint& from, const PicturePoint& to, double s);
void RealTimeZoom(ViewState& view, PicturePoint& from, const PicturePoint& to, double s);
void RealTimeRotate(ViewState& view, PicturePoint& from, const PicturePoint& to, double s);

// The direction of a drag folded into 0..90 degrees (0 horizontal).
double FoldedDragAngle(const PicturePoint& from, const PicturePoint& to);

}  // namespace frame
