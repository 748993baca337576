/*
 * Splits a load given as size and angle into X, Y and Z components and draws the picture that
 * explains the two inputs. Each setter of the form stores its input and runs Calc, which reads
 * both texts, calls SlantLoadComponents and derives the OK state from the result. The accessors
 * only read what the last Calc left. The picture is independent of the form and needs just the
 * option number.
 */
#include "frame/input/slant_load.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"
#include "platform/core/canvas.h"
#include "platform/core/color.h"

namespace frame {
namespace {

constexpr double kZeroBelow = 1e-8;

// Also turns a negative zero into a plain 0: with p = 0 the term -p * cos K is -0.0.
double Cleaned(double v) { return std::fabs(v) < kZeroBelow ? 0.0 : v; }

}  // namespace

SlantComponents SlantLoadComponents(SlantPlane plane, double p, double kDeg) {
  const double along = p * geometry::SinDeg(kDeg);
  // For p = 10 and K = 30 along is 5 and against about -8.66, so the X-Z plane gives X = 5, Z =
  // -8.66.
  const double against = -p * geometry::CosDeg(kDeg);
  SlantComponents c;
  switch (plane) {
    case SlantPlane::XZ:
      c = {along, 0, against};
      break;
    case SlantPlane::YZ:
      c = {0, along, against};
      break;
    case SlantPlane::XY:
      c = {along, against, 0};
      break;
    case SlantPlane::None:
      break;
  }
  return {Cleaned(c.X), Cleaned(c.Y), Cleaned(c.Z)};
}

SlantLoadForm::SlantLoadForm(const SlantLoadEntry& entry) : p_(entry.P), k_(entry.K) {
  // The range is forced here because SetOption maps a bad option to None, for which Calc does
  // nothing. Both texts are already set when this call computes the first components.
  SetOption(entry.Option >= 0 && entry.Option <= 2 ? entry.Option : 0);
}

void SlantLoadForm::SetOption(int option) {
  plane_ = option >= 0 && option <= 2 ? static_cast<SlantPlane>(option + 1) : SlantPlane::None;
  Calc();
}

void SlantLoadForm::SetP(const std::string& text) {
  p_ = text;
  Calc();
}

void SlantLoadForm::SetK(const std::string& text) {
  k_ = text;
  Calc();
}

void SlantLoadForm::Calc() {
  // Without a plane nothing is computed and OK keeps its state.
  if (plane_ == SlantPlane::None) return;
  components_ = SlantLoadComponents(plane_, basic::ValOrZero(p_), basic::ValOrZero(k_));
  // The exact comparison with 0 works because the components were cleaned first. P = 5, K = 180
  // leaves X at 0 but Z at 5, so OK is enabled; P = 0 disables it.
  okEnabled_ = components_.X != 0 || components_.Y != 0 || components_.Z != 0;
}

std::array<std::string, 3> SlantLoadForm::Captions() const {
  return {format::FormatAutoTrim(components_.X), format::FormatAutoTrim(components_.Y), format::FormatAutoTrim(components_.Z)};
}

void DrawSlantPlanePicture(platform::Canvas& canvas, int option) {
  using platform::RGB;
  struct Axis {
    const char* letter;
    platform::VbColor colour;
  };
  const Axis x{"X", RGB(0, 160, 0)}, y{"Y", RGB(0, 0, 255)}, z{"Z", RGB(255, 0, 0)};
  const Axis planes[3][2] = {{x, z}, {y, z}, {x, y}};
  const Axis* axes = planes[option >= 0 && option <= 2 ? option : 0];

  canvas.SetBackColor(RGB(255, 255, 255));
  canvas.Scale(0, 0, kSlantPictureWidth, kSlantPictureHeight);
  canvas.SetFontSize(7);
  const auto letter = [&canvas](double left, double top, const char* text, platform::VbColor colour) {
    canvas.SetForeColor(colour);
    canvas.SetCurrentX(left);
    canvas.SetCurrentY(top);
    canvas.Print(text);
  };
  constexpr double ox = 36, oy = 37;
  canvas.SetDrawWidth(2);
  canvas.Line(ox, oy, 60, oy, axes[0].colour);
  canvas.Line(ox, oy, ox, 6, axes[1].colour);
  canvas.SetDrawWidth(1);
  letter(54, oy - 12, axes[0].letter, axes[0].colour);
  letter(ox + 3, 1, axes[1].letter, axes[1].colour);

  // The load comes from the upper left into the origin.
  const platform::VbColor magenta = RGB(255, 0, 255);
  constexpr double px = 14, py = 12;
  canvas.Line(px, py, ox, oy, magenta);
  // Direction of travel from tail to tip, about 49 degrees below horizontal on the screen.
  // Subtracting the two barb vectors from the tip puts their ends behind it, 0.45 radians to
  // either side of the shaft.
  const double dir = std::atan2(oy - py, ox - px);
  for (double side : {-0.45, 0.45}) {
    canvas.Line(ox, oy, ox - 7 * std::cos(dir + side), oy - 7 * std::sin(dir + side), magenta);
  }
  letter(5, 3, "P", magenta);

  // The angle K between the upward axis and the load's line. Arc angles run
  // counter-clockwise on the screen from 3 o'clock.
  const platform::VbColor grey = RGB(128, 128, 128);
  // The vertical difference is taken as oy - py because y grows downwards on the canvas. atan2(25,
  // -22) is about 131 degrees, so the arc runs from 90 to 131.
  const double lineAngle = std::atan2(oy - py, px - ox);  // up is positive
  canvas.Circle(ox, oy, 14, grey, geometry::DegToRad(90), lineAngle);
  letter(24, 12, "K", grey);
}

SlantLoadEntry SlantLoadForm::Entry() const {
  // Inverse of SetOption: plane 3 gives option 2. None needs its own case, as it would otherwise
  // give -1.
  return {p_, k_, plane_ == SlantPlane::None ? 0 : static_cast<int>(plane_) - 1};
}

}  // namespace frame
