/*
 * Copies pan, zoom and angles between the view and the history it carries; popping removes the
 * entry for good.
 */
#include "frame/view/view_history.h"

namespace frame {

void Push_View_Rireki(ViewState& view) {
  // The initialiser is positional, so its order must match the fields of ViewRirekiEntry.
  drawing::Push_View_Rireki(view.ViewRireki,
                            {view.ViewPanX, view.ViewPanY, view.ViewZoom, view.ViewElevation, view.ViewAzimuth});
}

bool HasPreviousView(const ViewState& view) { return drawing::HasPreviousView(view.ViewRireki); }

bool PopPreviousView(ViewState& view) {
  const std::optional<drawing::ViewRirekiEntry> e = drawing::PopPreviousView(view.ViewRireki);
  if (!e) return false;
  view.ViewZoom = e->Zoom;
  view.ViewPanX = e->PanX;
  view.ViewPanY = e->PanY;
  view.ViewElevation = e->Elevation;
  view.ViewAzimuth = e->Azimuth;
  return true;
}

}  // namespace frame
