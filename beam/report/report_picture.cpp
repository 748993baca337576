#include "beam/report/report_picture.h"

#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/report/report_picture_canvas.h"
#include "platform/core/twips.h"

namespace beam {

report::ReportPicture BeamReportPicture(const BeamPictureInput& in, int widthPixels, int heightPixels,
                                        const platform::CanvasFont& font,
                                        const picture_settings::LayerSettings<kBeamLayerItems>& layers) {
  if (widthPixels < 1 || heightPixels < 1) throw std::invalid_argument("the picture has no area");
  report::ReportPictureCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(font);
  BeamPictureInput report = in;
  report.ReportPens.emplace();
  // The layers' rows in the order of the pens.
  for (std::size_t i = 0; i < kReportPens; ++i) {
    // A number beyond the table (or beyond an int) draws black, as the
    // table says of every number it does not hold.
    const double number = basic::ValOrZero(layers.TxtCol[i]);
    (*report.ReportPens)[i] = report::PenColorToRgb(number >= 0 && number <= 255 ? static_cast<int>(number) : 0);
  }
  const BeamPictureOutcome out = DrawBeamPicture(canvas, report);
  // Without a frame nothing was fitted: a report picture of it would
  // divide by a window of no width.
  if (!out.Frame) throw std::invalid_argument("the beam has no length to draw");
  return canvas.Picture(platform::PixelsToTwips(widthPixels), platform::PixelsToTwips(heightPixels));
}

}  // namespace beam
