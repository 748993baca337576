/*
 * Turns drawing calls into report picture records. Note receives each call, skips shapes too small
 * to show, has SetColor and SetWidth append a pen record when the value differs from the last one
 * written, and then appends the shape through Add. The collected body has no SCALE record; Picture
 * puts that in front of a copy, so asking for the picture leaves the canvas as it was and drawing
 * can go on.
 */
#include "common/report/report_picture_canvas.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/basic/string_functions.h"
#include "common/report/page_composer.h"
#include "platform/core/twips.h"

namespace report {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;

// Shorter lines and smaller circles are not written.
constexpr double kShortest = 0.0001;

}  // namespace

ReportPicture ReportPictureCanvas::Picture(double widthTwips, double heightTwips) const {
  ReportPicture p;
  p.Records.reserve(body_.size() + 2);
  // The window is the scale in force now, while the body holds coordinates as they were drawn, so
  // the scale must still be the one drawn with.
  PictureRecord scale{
      PictureRecordKind::Scale,
      {widthTwips, heightTwips, ScaleLeft(), ScaleTop(), ScaleLeft() + ScaleWidth(), ScaleTop() + ScaleHeight()},
      {}};
  p.Records.push_back(std::move(scale));
  if (!ownPens_) p.Records.push_back({PictureRecordKind::FontSize, {firstFont_.value_or(FontSize())}, {}});
  p.Records.insert(p.Records.end(), body_.begin(), body_.end());
  return p;
}

platform::Canvas::TextExtent ReportPictureCanvas::DeviceTextExtent(std::string_view line) const {
  if (printedTwipsPerPixel_ > 0) {
    // With the twip by which the page's rounding of the positions to whole
    // twips may bring two texts closer.
    const PrintedExtent printed = PrintedTextExtent(line, FontSize());
    // 299 printed twips at 15 twips a pixel give 300 / 15 = 20 pixels.
    return {(printed.Width + 1) / printedTwipsPerPixel_, (printed.Height + 1) / printedTwipsPerPixel_};
  }
  const double height = platform::PointsToPixels(FontSize());
  return {static_cast<double>(basic::Len(line)) * height / 2, height};
}

void ReportPictureCanvas::Add(PictureRecordKind kind, std::initializer_list<double> values, std::string text) {
  PictureRecord r;
  r.Kind = kind;
  std::size_t i = 0;
  // Values has room for six numbers, so no caller may pass more; those not given stay 0.
  for (double v : values) r.Values[i++] = v;
  r.Text = std::move(text);
  body_.push_back(std::move(r));
}

void ReportPictureCanvas::SetColor(platform::VbColor color) {
  // color_ starts empty, so the first shape writes its colour even when it is black.
  if (ownPens_ || color_ == color) return;
  color_ = color;
  if (const int number = PenColorNumber(color); number > 0) {
    Add(PictureRecordKind::PenColor, {static_cast<double>(number)});
  } else {
    Add(PictureRecordKind::RgbColor,
        {static_cast<double>(platform::RedOf(color)), static_cast<double>(platform::GreenOf(color)),
         static_cast<double>(platform::BlueOf(color))});
  }
}

void ReportPictureCanvas::SetWidth(double width) {
  if (ownPens_) return;
  // Replaced before the comparison, so that changes of the pixel width write no records while a
  // record width is set.
  if (recordWidth_) width = *recordWidth_;
  if (width_ == width) return;
  width_ = width;
  Add(PictureRecordKind::PenWidth, {width});
}

void ReportPictureCanvas::Note(const CanvasRecord& r) {
  switch (r.op) {
    case CanvasOp::Line:
      // Tested before the pen is set, so a dropped line leaves no pen records behind.
      if (std::hypot(r.x2 - r.x1, r.y2 - r.y1) < kShortest) return;
      SetColor(r.color);
      SetWidth(r.state.drawWidth);
      Add(PictureRecordKind::Line, {r.x1, r.y1, r.x2, r.y2});
      return;
    case CanvasOp::Circle:
      if (r.startAngle || r.endAngle || (r.aspect && std::fabs(*r.aspect) != 1)) {
        throw std::logic_error("the report picture has no arcs or ellipses");
      }
      // Negated so that a NaN radius is dropped too.
      if (!(r.radius >= kShortest)) return;
      SetColor(r.color);
      SetWidth(r.state.drawWidth);
      Add(PictureRecordKind::Circle, {r.x1, r.y1, r.radius});
      return;
    case CanvasOp::PSet:
      SetColor(r.color);
      SetWidth(r.state.drawWidth);
      Add(PictureRecordKind::Point, {r.x1, r.y1});
      return;
    case CanvasOp::Print: {
      const double size = r.state.font.size;
      if (!ownPens_) {
        if (!font_) {
          // Only remembered, since Picture writes it ahead of the body: texts of 9, 9 and 12
          // points give FONTSIZE 9 in front and one FONTSIZE 12 before the third.
          firstFont_ = size;
        } else if (*font_ != size) {
          Add(PictureRecordKind::FontSize, {size});
        }
      }
      font_ = size;
      SetColor(r.color);
      Add(PictureRecordKind::Text, {r.x1, r.y1, textHeight_ ? *textHeight_ : std::fabs(TextHeight(r.text))}, r.text);
      return;
    }
    case CanvasOp::Box:
    case CanvasOp::FilledBox:
    case CanvasOp::Polygon:
      throw std::logic_error("the report picture has no boxes");
    // A Cls does not empty body_: what was drawn before it stays in the picture.
    case CanvasOp::Cls:
    case CanvasOp::BackColor:
    case CanvasOp::Refresh:
      return;
  }
}

}  // namespace report
