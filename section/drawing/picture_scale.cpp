/*
 * Turns the shape's fit values, the zoom and the offsets into the edges of the visible window, and
 * changes that view for the zoom and pan commands. FullView, PreviousView and WheelZoom change
 * only the stored zoom and offsets; the window edges and the pick tolerance follow when
 * SetPicScale next runs. FullView saves the view to the history before it resets it, and
 * PreviousView takes it back from there.
 */
#include "section/drawing/picture_scale.h"

#include <algorithm>

#include "common/drawing/view_history.h"

namespace section {

bool SetPicScale(SectionViewState& view, const ShapeExtent& extent, double widthTwips, double heightTwips) {
  const double h = extent.Scale;
  if (h == 0 || widthTwips <= 0 || heightTwips <= 0) return false;
  // The longer side of the picture gets the larger factor, so a millimetre is equally long both
  // ways. With a fit half-size of 100, zoom 1 and a picture twice as wide as high, the window is
  // 400 by 200 mm.
  const double r = widthTwips / heightTwips;
  const double kx = r >= 1 ? r : 1;
  const double ky = r >= 1 ? 1 : 1 / r;
  // The terms in the order the window's edges have always been summed, so
  // that a drawn point lands on the same pixel as before.
  view.WinLeft = view.ViewOffsetX * h + extent.CenX - h * view.ViewZoom * kx;
  view.WinRight = view.ViewOffsetX * h + extent.CenX + h * view.ViewZoom * kx;
  view.WinTop = view.ViewOffsetY * h + extent.CenY + h * view.ViewZoom * ky;
  view.WinBottom = view.ViewOffsetY * h + extent.CenY - h * view.ViewZoom * ky;
  // A fixed distance on the screen, about 73 twips, expressed in mm: a window 200 mm high in a
  // picture 4875 twips high gives 3 mm.
  view.PickTol = (view.WinTop - view.WinBottom) / 100 / heightTwips * 4875 * 1.5;
  return true;
}

bool ApplyPicScale(platform::Canvas& pic, SectionViewState& view, const ShapeExtent& extent) {
  if (!SetPicScale(view, extent, pic.WidthTwips(), pic.HeightTwips())) return false;
  pic.Scale(view.WinLeft, view.WinTop, view.WinRight, view.WinBottom);
  return true;
}

void PushZoomHist(SectionViewState& view) {
  drawing::ViewRirekiEntry e;
  e.PanX = view.ViewOffsetX;
  e.PanY = view.ViewOffsetY;
  e.Zoom = view.ViewZoom;
  drawing::Push_View_Rireki(view.ZoomHistory, e);
}

void FullView(SectionViewState& view) {
  PushZoomHist(view);
  view.ViewZoom = 1;
  view.ViewOffsetX = view.ViewOffsetY = 0;
}

bool PreviousView(SectionViewState& view) {
  const auto e = drawing::PopPreviousView(view.ZoomHistory);
  if (!e) return false;
  view.ViewOffsetX = e->PanX;
  view.ViewOffsetY = e->PanY;
  view.ViewZoom = e->Zoom;
  return true;
}

bool HasPreviousView(const SectionViewState& view) { return drawing::HasPreviousView(view.ZoomHistory); }

bool WheelZoom(SectionViewState& view, const ShapeExtent& extent, bool zoomIn, double mx, double my) {
  const double h = extent.Scale;
  if (h == 0) return false;
  const double cx = (view.WinLeft + view.WinRight) / 2, cy = (view.WinTop + view.WinBottom) / 2;
  if (zoomIn) {
    view.ViewZoom = std::max(view.ViewZoom * 0.9, 0.01);
    // Offsets are kept in units of the fit half-size, because SetPicScale multiplies them by it;
    // hence the division by h.
    view.ViewOffsetX += (mx - cx) / 5 / h;
    view.ViewOffsetY += (my - cy) / 5 / h;
  } else {
    view.ViewZoom *= 1.1;
    view.ViewOffsetX -= (mx - cx) / 5 / h;
    view.ViewOffsetY -= (my - cy) / 5 / h;
  }
  return true;
}

}  // namespace section
