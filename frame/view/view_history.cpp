#include "frame/view/view_history.h"

#include <algorithm>

namespace frame {

void Push_View_Rireki(ViewState& view) {
  auto& h = view.ViewRireki;
  std::move_backward(h.begin(), h.end() - 1, h.end());
  h[0] = {view.ViewPanX, view.ViewPanY, view.ViewZoom, view.ViewElevation, view.ViewAzimuth};
}

bool HasPreviousView(const ViewState& view) { return view.ViewRireki[0].Zoom > 0; }

bool PopPreviousView(ViewState& view) {
  auto& h = view.ViewRireki;
  if (!HasPreviousView(view)) return false;
  const ViewRirekiEntry e = h[0];
  view.ViewZoom = e.Zoom;
  view.ViewPanX = e.PanX;
  view.ViewPanY = e.PanY;
  view.ViewElevation = e.Elevation;
  view.ViewAzimuth = e.Azimuth;
  std::move(h.begin() + 1, h.end(), h.begin());
  h.back() = {};
  return true;
}

}  // namespace frame
