/*
 * Turns drawing calls in user coordinates into pixel calls on the virtual Device functions. An
 * operation converts and range-checks its coordinates first, then notes a record in user units,
 * draws, and last moves the current position. A coordinate that is refused therefore throws before
 * that step is noted or drawn. The scale fields and the pixel size together define the conversion,
 * so whatever changes either affects every later call but nothing already drawn.
 */
#include "platform/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "platform/core/twips.h"

namespace platform {
namespace {

// Pixel coordinates beyond this are refused: no device draws that far, and
// converting them to integers would overflow.
constexpr double kPixelLimit = 1073741824.0;  // 2^30

constexpr double kTwoPi = 2 * std::numbers::pi;

// Calls each(line) for every line of the text ("\n" or "\r\n" breaks);
// a text without a break is one line. Labels are printed by the thousand,
// so no list of the lines is built.
template <class Each>
void ForEachLine(std::string_view text, const Each& each) {
  // Empty text still yields one empty line, and a trailing break yields a last empty one:
  // "a\r\nb\n" gives "a", "b" and "".
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

void CheckSize(int w, int h) {
  if (w < 0 || h < 0) {
    throw std::invalid_argument("picture size " + std::to_string(w) + " x " + std::to_string(h) + " is negative");
  }
}

void CheckFontSize(double points) {
  // Negating the comparison also catches NaN, for which points > 0 is false.
  if (!(points > 0) || !std::isfinite(points)) {
    throw std::invalid_argument("font size " + std::to_string(points) + " must be above 0");
  }
}

void CheckScale(double width, double height) {
  // Negative extents pass, since they mirror an axis; zero is refused because the conversions
  // divide by these values.
  if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height)) {
    throw std::invalid_argument("picture scale needs a non-zero, finite width and height");
  }
}

// A pixel coordinate that a device can take; user is the coordinate it came
// from, for the message.
double CheckedPixel(double pixel, double user, const char* axis) {
  if (!std::isfinite(pixel) || std::fabs(pixel) > kPixelLimit) {
    throw CanvasOverflow(std::string("picture ") + axis + " coordinate " + std::to_string(user) + " is out of range");
  }
  return pixel;
}

// An arc angle: its size (0..2π) and whether a radius line goes to it.
std::pair<double, bool> ArcAngle(double a, const char* which) {
  // The small tolerance accepts a full turn that rounding has pushed just past 2π; the min below
  // then cuts it back to exactly 2π.
  if (!std::isfinite(a) || a < -kTwoPi - 1e-9 || a > kTwoPi + 1e-9) {
    throw std::invalid_argument(std::string("Circle: ") + which + " angle " + std::to_string(a) +
                                " is outside -2π..2π");
  }
  // signbit also sees the sign of -0.0, so a radius line to angle 0 can be asked for. For example,
  // -π/2 gives {π/2, true}.
  return {std::min(std::fabs(a), kTwoPi), std::signbit(a)};
}

}  // namespace

// Calls no Device function, because virtual calls made here would not reach the subclass; a
// subclass has to set up its own surface for this size.
Canvas::Canvas(int widthPixels, int heightPixels) : width_(widthPixels), height_(heightPixels) {
  CheckSize(widthPixels, heightPixels);
  Scale();
}

double Canvas::WidthTwips() const { return PixelsToTwips(width_); }
double Canvas::HeightTwips() const { return PixelsToTwips(height_); }

void Canvas::Resize(int widthPixels, int heightPixels) {
  // Checked before any member changes, so a refused size leaves the picture as it was.
  CheckSize(widthPixels, heightPixels);
  width_ = widthPixels;
  height_ = heightPixels;
  if (!userScale_) Scale();
  DeviceResize(widthPixels, heightPixels);
}

void Canvas::SetBackColor(VbColor c) {
  state_.backColor = c;
  // The record's own color field stays at its default; the new background travels in the state,
  // which must be set before this.
  Note(MakeRecord(CanvasOp::BackColor));
  DeviceClearAll();
}

void Canvas::SetDrawWidth(int pixels) {
  if (pixels < 1) throw std::invalid_argument("DrawWidth " + std::to_string(pixels) + " is below 1");
  state_.drawWidth = pixels;
}

void Canvas::SetFont(const CanvasFont& font) {
  CheckFontSize(font.size);
  state_.font = font;
}

void Canvas::SetFontSize(double points) {
  CheckFontSize(points);
  state_.font.size = points;
}

// ---- scale ----

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  // Swapped corners are allowed. With Scale(0, 100, 200, 0) the height is -100, so on a picture
  // 200 pixels high y = 25 lands at (25 - 100) * 200 / -100 = pixel 150.
  CheckScale(x2 - x1, y2 - y1);
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void Canvas::Scale() {
  userScale_ = false;
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = WidthTwips();
  scaleHeight_ = HeightTwips();
}

void Canvas::SetScaleLeft(double v) {
  // Setting one value freezes the other three at their current numbers, so the scale stops
  // following Resize until Scale() is called.
  userScale_ = true;
  scaleLeft_ = v;
}

void Canvas::SetScaleTop(double v) {
  userScale_ = true;
  scaleTop_ = v;
}

void Canvas::SetScaleWidth(double v) {
  CheckScale(v, 1);
  userScale_ = true;
  scaleWidth_ = v;
}

void Canvas::SetScaleHeight(double v) {
  CheckScale(1, v);
  userScale_ = true;
  scaleHeight_ = v;
}

// In the twips scale one pixel is 15 units whatever the size (also for a
// picture of no size); a user scale stretches over the picture.
double Canvas::UserToPixelX(double x) const {
  if (!userScale_) return TwipsToPixels(x - scaleLeft_);
  return (x - scaleLeft_) * width_ / scaleWidth_;
}

double Canvas::UserToPixelY(double y) const {
  if (!userScale_) return TwipsToPixels(y - scaleTop_);
  return (y - scaleTop_) * height_ / scaleHeight_;
}

double Canvas::PixelToUserX(double px) const {
  // A picture without width has no pixels to spread the user scale over, so the twips ratio stands
  // in for a division by zero.
  if (!userScale_ || width_ == 0) return scaleLeft_ + PixelsToTwips(px);
  return scaleLeft_ + px * scaleWidth_ / width_;
}

double Canvas::PixelToUserY(double py) const {
  if (!userScale_ || height_ == 0) return scaleTop_ + PixelsToTwips(py);
  return scaleTop_ + py * scaleHeight_ / height_;
}

double Canvas::CheckedPixelX(double x) const { return CheckedPixel(UserToPixelX(x), x, "x"); }
double Canvas::CheckedPixelY(double y) const { return CheckedPixel(UserToPixelY(y), y, "y"); }

// ---- operations ----

CanvasRecord Canvas::MakeRecord(CanvasOp op) const {
  CanvasRecord r;
  r.op = op;
  // The state holds the font name string; copying it only for recording canvases saves that cost
  // on each drawing call.
  if (KeepsRecords()) r.state = state_;
  return r;
}

void Canvas::Cls() {
  Note(MakeRecord(CanvasOp::Cls));
  DeviceCls();
  // This is user coordinate 0, not ScaleLeft/ScaleTop, so under a shifted scale it need not be the
  // top left corner.
  currentX_ = 0;
  currentY_ = 0;
}

void Canvas::Refresh() {
  Note(MakeRecord(CanvasOp::Refresh));
  DeviceRefresh();
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color, LineShape shape) {
  const CanvasOp op = shape == LineShape::Line ? CanvasOp::Line
                      : shape == LineShape::Box ? CanvasOp::Box
                                                : CanvasOp::FilledBox;
  const VbColor used = color.value_or(state_.foreColor);
  // Both ends are converted before the record and the drawing, so an overflow in the second point
  // leaves no half-done line and the current position unmoved.
  const double px1 = CheckedPixelX(x1), py1 = CheckedPixelY(y1);
  const double px2 = CheckedPixelX(x2), py2 = CheckedPixelY(y2);
  if (KeepsRecords()) {
    CanvasRecord r = MakeRecord(op);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = used;
    Note(r);
  }
  if (shape == LineShape::Line) {
    DeviceLine(px1, py1, px2, py2, used);
  } else {
    DeviceBox(px1, py1, px2, py2, used, shape == LineShape::FilledBox);
  }
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::Polygon(const CanvasPoint* corners, int count, VbColor color) {
  if (count < 3) return;
  // Up to eight corners are converted on the stack; only larger polygons pay for a heap
  // allocation.
  CanvasPoint pixels[8];
  std::vector<CanvasPoint> more;
  CanvasPoint* px = pixels;
  if (count > 8) {
    more.resize(static_cast<std::size_t>(count));
    px = more.data();
  }
  for (int i = 0; i < count; ++i) px[i] = {CheckedPixelX(corners[i].x), CheckedPixelY(corners[i].y)};
  if (KeepsRecords()) {
    CanvasRecord r = MakeRecord(CanvasOp::Polygon);
    r.points.assign(corners, corners + count);
    r.x1 = corners[0].x;
    r.y1 = corners[0].y;
    r.color = color;
    Note(r);
  }
  DevicePolygon(px, count, color);
}

void Canvas::Circle(double x, double y, double radius, std::optional<VbColor> color,
                    std::optional<double> startAngle, std::optional<double> endAngle,
                    std::optional<double> aspect) {
  // Built even without record keeping, since the colour chosen here is also the one passed to
  // DeviceArc.
  CanvasRecord r = MakeRecord(CanvasOp::Circle);
  r.x1 = x;
  r.y1 = y;
  r.radius = radius;
  r.startAngle = startAngle;
  r.endAngle = endAngle;
  r.aspect = aspect;
  r.color = color.value_or(state_.foreColor);

  Arc arc;
  arc.cx = CheckedPixelX(x);
  arc.cy = CheckedPixelY(y);
  // Measured as the distance between two converted points, which cancels the scale's origin; fabs
  // covers a mirrored axis. With 100 units across 200 pixels, radius 10 gives 20.
  const double r_px = std::fabs(CheckedPixelX(scaleLeft_ + radius) - CheckedPixelX(scaleLeft_));
  const double a = std::fabs(aspect.value_or(1.0));
  if (!std::isfinite(a)) throw std::invalid_argument("Circle: aspect is not finite");
  // The larger radius keeps the given size. From 20 pixels, aspect 0.5 gives rx 20 and ry 10,
  // while aspect 2 gives rx 10 and ry 20.
  if (a < 1) {
    arc.rx = r_px;
    arc.ry = r_px * a;
  } else {
    arc.ry = r_px;
    arc.rx = r_px / a;
  }
  // One angle is enough to make an arc: a missing start counts as 0 and a missing end as 2π,
  // neither with a radius line.
  if (startAngle || endAngle) {
    arc.full = false;
    std::tie(arc.start, arc.startRadius) = ArcAngle(startAngle.value_or(0.0), "start");
    std::tie(arc.end, arc.endRadius) = ArcAngle(endAngle.value_or(kTwoPi), "end");
  }
  Note(r);
  // A negative radius is still noted and still moves the current position.
  if (radius >= 0) DeviceArc(arc, r.color);
  currentX_ = x;
  currentY_ = y;
}

void Canvas::PSet(double x, double y, std::optional<VbColor> color) {
  const VbColor used = color.value_or(state_.foreColor);
  const double px = CheckedPixelX(x), py = CheckedPixelY(y);
  if (KeepsRecords()) {
    CanvasRecord r = MakeRecord(CanvasOp::PSet);
    r.x1 = x;
    r.y1 = y;
    r.color = used;
    Note(r);
  }
  DevicePoint(px, py, used);
  currentX_ = x;
  currentY_ = y;
}

void Canvas::Print(std::string_view text) {
  // Lines are handled one at a time from the updated position, so an overflow on a later line
  // leaves the earlier ones printed.
  ForEachLine(text, [&](std::string_view line) {
    const double px = CheckedPixelX(currentX_), py = CheckedPixelY(currentY_);
    if (KeepsRecords()) {
      CanvasRecord r = MakeRecord(CanvasOp::Print);
      r.x1 = currentX_;
      r.y1 = currentY_;
      r.color = state_.foreColor;
      r.text = std::string(line);
      Note(r);
    }
    DeviceText(px, py, line);
    currentY_ += PixelToUserY(DeviceTextExtent(line).height) - PixelToUserY(0);
    currentX_ = scaleLeft_;
  });
}

double Canvas::TextWidth(std::string_view text) const {
  double widest = 0;
  // The widest line is picked in pixels, before conversion, because a mirrored scale would turn
  // widths negative and upset the maximum.
  ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, DeviceTextExtent(line).width); });
  return PixelToUserX(widest) - PixelToUserX(0);
}

double Canvas::TextHeight(std::string_view text) const {
  double total = 0;
  ForEachLine(text, [&](std::string_view line) { total += DeviceTextExtent(line).height; });
  return PixelToUserY(total) - PixelToUserY(0);
}

std::optional<VbColor> Canvas::Point(double x, double y) const {
  // floor sends -0.3 to -1, outside the picture, where a plain cast would give pixel 0.
  const double px = std::floor(UserToPixelX(x));
  const double py = std::floor(UserToPixelY(y));
  // Written as a negated range test so that NaN also counts as outside, and done before the casts,
  // which need values that fit an int. The right and bottom edges are exclusive.
  if (!(px >= 0 && px < width_ && py >= 0 && py < height_)) return std::nullopt;
  return DevicePixel(static_cast<int>(px), static_cast<int>(py));
}

}  // namespace platform
