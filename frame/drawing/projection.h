#pragma once
// The steps of the model view pass that project the model, fit it into a
// square, set the view window of the current pan and zoom, the picture's
// coordinate system and the symbol units derived from the fit, through the
// suite's projection and window. The pass calls them in its order; each
// reads and writes the document's PictureView.

#include "common/drawing/projection.h"
#include "common/drawing/view_window.h"
#include "frame/drawing/draw_context.h"
#include "frame/document/picture_view.h"

namespace frame {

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

// The pan offsets and the zoom of the view, as the suite's window takes them.
drawing::PanZoom PanZoomOf(const ViewState& view);

// The fit record of this pass.
void StoreFitRecord(DrawContext& ctx);

}  // namespace frame
