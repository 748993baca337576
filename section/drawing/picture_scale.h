#pragma once
// The view window of the section picture: the part of the section plane
// that the picture shows (its edges in mm, y upwards) from the shape's fit
// values, the zoom and the offsets; the pick tolerance that goes with it;
// and the view commands that move it: full view, previous view, the push
// onto the history that a pan or zoom drag makes first, and the wheel.

#include "platform/core/canvas.h"
#include "section/document/section_view.h"
#include "section/document/shape_tables.h"

namespace section {

// Sets WinLeft..WinBottom and PickTol for a picture of widthTwips x
// heightTwips (its outer size; 15 twips to a pixel). False, and nothing
// changed, while there is no shape (a fit half-size of 0) or the picture has
// no area.
bool SetPicScale(SectionViewState& view, const ShapeExtent& extent, double widthTwips, double heightTwips);

// SetPicScale for the canvas's size, then the canvas's user scale set to the
// window; false (the canvas's scale untouched) when there is nothing to show.
bool ApplyPicScale(platform::Canvas& pic, SectionViewState& view, const ShapeExtent& extent);

// The current view pushed onto the history (the oldest of eleven dropped).
void PushZoomHist(SectionViewState& view);
// The whole shape: the view pushed first, then zoom 1 and no offset.
void FullView(SectionViewState& view);
// Back to the newest view of the history, which then drops it; false (no
// change) while the history is empty.
bool PreviousView(SectionViewState& view);
// The previous-view button is enabled.
bool HasPreviousView(const SectionViewState& view);

// One wheel step with the pointer at (mx, my) mm: in (towards the user's
// screen) by 0.9, not below 0.01, the view moving a fifth of the way
// towards the pointer; out by 1.1 without limit, moving a fifth away. The
// history is left alone. False while there is no shape.
bool WheelZoom(SectionViewState& view, const ShapeExtent& extent, bool zoomIn, double mx, double my);

}  // namespace section
