#pragma once
// The parallel projection of the model onto the picture, the fit of the
// model into a square, the view window of the current pan and zoom, the
// picture's coordinate system and the symbol units derived from the fit.
// The steps are called by the model view pass in its order; each reads and
// writes the document's PictureView.

#include "frame/drawing/draw_context.h"
#include "frame/document/picture_view.h"

namespace frame {

// The four view terms of an azimuth and an elevation in degrees.
ViewTerms MakeViewTerms(double azimuthDeg, double elevationDeg);

// Picture position of the model point (x, y, z), or picture offset of the
// model offset (x, y, z): the projection is linear.
//   X = cos(a)·x − sin(a)·y
//   Y = (sin(a)·x + cos(a)·y)·sin(e) + cos(e)·z
PicturePoint Zahyo_To_Pic(const ViewTerms& terms, double x, double y, double z);

// The eight corners of the drawing region from its base point and sizes,
// into PictureView::RegionCorner(1..8).
void SetRegionCorners(PictureView& view, const RyoikiRecord& region);

// The region box takes part in the fit and is drawn: the node page of the
// data tab is shown and the region display option is on.
bool RegionBoxShown(const DrawContext& ctx);

// View terms, fit and box checks. Projects every node that takes part into
// its picture position (and the region corners while the box is shown),
// fits the square and computes V into ctx.Fit. Returns false when the box
// checks end the pass (nothing to fit); ViewSymbolUnit is stored only when
// it returns true.
bool FitModel(DrawContext& ctx);

// Support symbol unit and its heavy and rail pen factors from TxtSupMax.
void SetSupportSymbolUnit(DrawContext& ctx);

// The view window of the pan offsets and zoom scale, and the picture's
// coordinate system: set from the window unless a node edit mode keeps the
// one set before (WindowFixedFlg).
void SetViewWindow(DrawContext& ctx);

// The window of a picture whose width over height is aspect, around the
// fitted centre (cx, cy) with the half-sizes hx, hy, moved by the view's pan
// offsets (in half-sizes) and scaled by its zoom, widened along the
// picture's longer side.
ViewWindow PannedWindow(double cx, double cy, double hx, double hy, const ViewState& view, double aspect);

// The fit record of this pass.
void StoreFitRecord(DrawContext& ctx);

}  // namespace frame
