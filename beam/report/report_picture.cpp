#include "beam/report/report_picture.h"

#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/report/report_picture_canvas.h"
#include "platform/core/twips.h"

namespace beam {
namespace {

// The beam's pen and font records straight into the report canvas.
class CanvasPenRecords : public ReportPenRecords {
 public:
  explicit CanvasPenRecords(report::ReportPictureCanvas& canvas) : canvas_(canvas) { canvas_.WriteOwnPens(); }
  void PenColor(double number) override { canvas_.PenColorRecord(number); }
  void RgbColor(double red, double green, double blue) override { canvas_.RgbColorRecord(red, green, blue); }
  void PenWidth(double width) override { canvas_.PenWidthRecord(width); }
  void FontSize(double points) override { canvas_.FontSizeRecord(points); }
  void TextSize(double size) override { canvas_.SetTextHeight(size); }

 private:
  report::ReportPictureCanvas& canvas_;
};

}  // namespace

report::ReportPicture BeamReportPicture(const BeamPictureInput& in, int widthPixels, int heightPixels,
                                        const platform::CanvasFont& font,
                                        const picture_settings::LayerSettings<kBeamLayerItems>& layers,
                                        const report::PageSettings& page) {
  if (widthPixels < 1 || heightPixels < 1) throw std::invalid_argument("the picture has no area");
  report::ReportPictureCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(font);
  canvas.MeasureTextsAsPrinted(report::PictureWidthOnPage(page) / widthPixels);
  CanvasPenRecords records(canvas);
  BeamPictureInput report = in;
  BeamReportPens& pens = report.ReportPens.emplace();
  pens.Records = &records;
  // The layers' rows in the order of the pens, each as the value of its
  // text: the replay draws a number its table does not hold in black.
  for (std::size_t i = 0; i < kReportPens; ++i) pens.Layers[i] = basic::ValOrZero(layers.TxtCol[i]);
  const BeamPictureOutcome out = DrawBeamPicture(canvas, report);
  // Without a frame nothing was fitted: a report picture of it would
  // divide by a window of no width.
  if (!out.Frame) throw std::invalid_argument("the beam has no length to draw");
  return canvas.Picture(platform::PixelsToTwips(widthPixels), platform::PixelsToTwips(heightPixels));
}

}  // namespace beam
