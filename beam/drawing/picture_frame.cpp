/*
 * Works out the mapping that the drawing code shares and the sizes, colours and grid positions
 * that go with it. FitBeamPicture comes first, since the animation window, the canvas scale and
 * the symbol units all build on its frame or its PicUnit. The functions return plain values; only
 * ApplyScale touches a canvas.
 */
#include "beam/drawing/picture_frame.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace beam {

std::optional<PictureFrame> FitBeamPicture(const BeamNodeTable& nodes, double panX, double zoom, double bottomExtra) {
  if (nodes.Count < 2) return std::nullopt;
  PictureFrame f;
  // Records count from 1, and the nodes need not be sorted by X.
  f.XMin = f.XMax = nodes.Rec[1].X;
  for (int n = 2; n <= nodes.Count; ++n) {
    f.XMin = std::min(f.XMin, nodes.Rec[n].X);
    f.XMax = std::max(f.XMax, nodes.Rec[n].X);
  }
  f.BeamLength = f.XMax - f.XMin;
  if (f.BeamLength == 0) return std::nullopt;
  f.PanX = panX;
  f.Zoom = zoom;
  f.CentreX = (f.XMin + f.XMax) / 2;
  f.HalfWidth = f.BeamLength / 2 * 1.2;
  f.PicUnit = 2 * f.HalfWidth / 100 / 1.2;
  f.BeamY = 2 - 2 * zoom;
  // The pan is not multiplied by the zoom. Nodes from 0 to 10 give a half width of 6: zoom 1
  // without pan shows -1 to 11, zoom 0.5 shows 2 to 8.
  f.ScaleX1 = f.HalfWidth * panX + f.CentreX - f.HalfWidth * zoom;
  f.ScaleX2 = f.HalfWidth * panX + f.CentreX + f.HalfWidth * zoom;
  f.ScaleY1 = 16 * zoom + 2;
  f.ScaleY2 = 2 - (bottomExtra + 18) * zoom;
  f.PickRadius = f.PicUnit * 1.5 * zoom;
  return f;
}

PictureFrame AnimationWindow(const PictureFrame& still) {
  PictureFrame f = still;
  f.ScaleY1 = 2 + 16 * still.Zoom;
  f.ScaleY2 = 2 - 16 * still.Zoom;
  return f;
}

void ApplyScale(platform::Canvas& pic, const PictureFrame& frame) {
  // The top is passed before the bottom and is the larger value, which makes heights grow upwards.
  pic.Scale(frame.ScaleX1, frame.ScaleY1, frame.ScaleX2, frame.ScaleY2);
}

platform::VbColor SettingColor(const ColorTexts& rgb) {
  return platform::RGB(format::WholeValue(rgb[0], 0, 255), format::WholeValue(rgb[1], 0, 255),
                       format::WholeValue(rgb[2], 0, 255));
}

double PictureFontSize(int fontLevel, double current) {
  constexpr double kSizes[] = {24, 22, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6};  // levels -6..5
  if (fontLevel < -6 || fontLevel > 5) return current;
  return kSizes[fontLevel + 6];
}

SymbolUnits SymbolUnitsOf(const BeamImgSettings& img, double picUnit) {
  SymbolUnits u;
  u.SupSize = std::max(1.0, basic::ValOrZero(img.TxtSupMax));
  // A size of 5 makes the width exactly one PicUnit and the height 10 picture units.
  u.SupW = picUnit * u.SupSize / 5;
  u.SupH = 2 * u.SupSize;
  u.SupLineWidth = u.SupSize >= 4 ? 2 : 1;
  u.LoadSize = std::max(1.0, basic::ValOrZero(img.TxtLoadMax));
  u.LoadW = picUnit * u.LoadSize / 5;
  u.LoadH = 2 * u.LoadSize;
  u.LoadLineWidth = u.LoadSize >= 4 ? 2 : 1;
  return u;
}

std::vector<double> GridLineXs(double left, double right, double gridPitch, double lengthFactor) {
  std::vector<double> xs;
  // Written as negated comparisons so that NaN is turned away too.
  if (!(gridPitch > 0) || !(lengthFactor > 0)) return xs;
  // The picture box gives its scale back in single precision.
  const double x1 = static_cast<float>(left);
  const double x2 = static_cast<float>(right);
  const double step = gridPitch * lengthFactor;
  // This bounds the loop below: a step of 0 or a NaN edge also fails the comparison.
  if (!std::isfinite(step) || !((x2 - x1) / step < 100)) return xs;
  // Lines stand on multiples of the step, not on the window's edge: with step 1, a window from
  // -0.5 to 11 starts at -2.
  for (double x = (std::floor(x1 / gridPitch / lengthFactor) - 1) * step; x <= x2; x += step) xs.push_back(x);
  return xs;
}

bool GridShown(const BeamSizeSettings& grid, int currentTab) {
  if (!(grid.GridPitch > 0)) return false;
  return grid.OptGrid == 2 || (grid.OptGrid == 1 && (currentTab == 0 || currentTab == 2));
}

}  // namespace beam
