/*
 * Turns the window's outer size into positions and sizes for its controls, in twips. The size is
 * first raised to the minimum, then the picture is fitted, and the tabs and their grids take what
 * is left below it.
 */
#include "beam/shell/main_layout.h"

#include <algorithm>

namespace beam {

BeamResizeLayout FormResizeLayout(const BeamResizeInput& in) {
  BeamResizeLayout r;
  if (in.Minimised) return r;
  r.LaidOut = true;
  r.WidthCorrected = in.Width < kMinWindowWidth;
  r.HeightCorrected = in.Height < LeastOuterHeight(in);
  const double W = std::max(in.Width, kMinWindowWidth);
  const double H = std::max(in.Height, LeastOuterHeight(in));
  r.Width = W;
  r.Height = H;
  // The extra height of the window frame over the drawn outer height.
  const double frame = in.DesignHeight - kDrawnOuterHeight;

  r.ImgCorner = {W - 315, H - 1000 - frame};

  // The height left to the picture decides unless the width does.
  const double available = H - in.DesignHeight + 3657;
  // At the design height 3657 is available, so the picture is about 15227 wide; 1000 higher at W =
  // 18735, the width limits it to 18375 by about 4413.
  if (W - 360 < available * kPictureRatio) {
    r.PictureWidth = W - 360;
    r.PictureHeight = r.PictureWidth / kPictureRatio;
  } else {
    r.PictureHeight = available;
    r.PictureWidth = r.PictureHeight * kPictureRatio;
  }

  r.TabMainTop = in.PictureTop + r.PictureHeight + 180;
  r.FrmPloadScrollBtnTop = r.TabMainTop - 90;
  // While the height decides the picture, H cancels out and this stays 6328 - PictureTop; once the
  // width decides, further height goes to the tabs.
  r.TabMainHeight = H - frame - r.TabMainTop - 920;

  const double T = r.TabMainHeight;
  r.GridNodeHeight = T - 1680;
  r.GridElemHeight = T - 1170;
  r.GridResHeight = T - 1740;
  r.GridMvNodeHeight = T - 1710;
  r.FrmLoadHeight = r.FrmLoadTDHeight = T - 750;
  r.GridLoadHeight = r.GridLoadTDHeight = r.FrmLoadHeight - 1500;

  if (in.TabMainPage == kResultPage) {
    r.TabMainWidth = W - 390;
    r.GridResWidth = *r.TabMainWidth - 240;
    r.FrmColWidVisible = *r.TabMainWidth >= kColWidFrameWidth;
  }

  r.BtnGenAVI = W < kGenAviWideWidth ? TwipsPlace{W - 2655, 1110} : TwipsPlace{15255, 720};
  return r;
}

}  // namespace beam
