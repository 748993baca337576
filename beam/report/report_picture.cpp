#include "beam/report/report_picture.h"

#include <stdexcept>

#include "common/report/report_picture_canvas.h"
#include "platform/core/twips.h"

namespace beam {

report::ReportPicture BeamReportPicture(const BeamPictureInput& in, int widthPixels, int heightPixels,
                                        const platform::CanvasFont& font) {
  if (widthPixels < 1 || heightPixels < 1) throw std::invalid_argument("the picture has no area");
  report::ReportPictureCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(font);
  const BeamPictureOutcome out = DrawBeamPicture(canvas, in);
  // Without a frame nothing was fitted: a report picture of it would
  // divide by a window of no width.
  if (!out.Frame) throw std::invalid_argument("the beam has no length to draw");
  return canvas.Picture(platform::PixelsToTwips(widthPixels), platform::PixelsToTwips(heightPixels));
}

}  // namespace beam
