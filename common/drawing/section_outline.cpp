/*
 * Sizes a section's normalised outline from its second moments, then places each segment in a
 * model plane and draws its projection. The sizes are applied in model space, before projecting,
 * so the outline foreshortens with the view.
 */
#include "common/drawing/section_outline.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace drawing {
namespace {

using geometry::Vec3;

// The sizes grow with the 0.4th power of the second moment of area.
constexpr double kSizeExponent = 0.4;

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double s, const Vec3& v) { return {s * v.x, s * v.y, s * v.z}; }

// (i / most)^0.4; a negative ratio has no such power.
double SizeRatio(double i, double most) {
  // A moment 1/32 of the largest gives (1/32)^0.4 = 0.25 of the base size.
  const double r = i / most;
  if (r < 0) throw std::domain_error("negative second moment of area: " + std::to_string(i));
  return std::pow(r, kSizeExponent);
}

}  // namespace

OutlineSize ScaledOutlineSize(int mode, const OutlineSize& base, double ia, double ib, double most) {
  OutlineSize s = base;
  if (mode == kOutlineAutomaticScale) {
    s.A = SizeRatio(ia, most) * base.A;
    s.B = SizeRatio(ib, most) * base.B;
  } else if (mode == kOutlineNoScale && ia > 0 && ib > 0) {
    // With ia = 32 and ib = 1, A keeps its base and B shrinks to a quarter. Equal moments take the
    // else branch with a ratio of 1, which changes nothing.
    if (ia > ib) {
      s.B = SizeRatio(ib, ia) * base.B;
    } else {
      s.A = SizeRatio(ia, ib) * base.A;
    }
  }
  return s;
}

void DrawOutlineInPlane(platform::Canvas& pic, const ViewTerms& terms,
                        const std::vector<sections::OutlineSegment>& segments, const geometry::Vec3& centre,
                        const geometry::Vec3& across, const geometry::Vec3& up, const OutlineSize& size,
                        platform::VbColor color) {
  const auto place = [&](double h, double v) {
    // h is negated, so +1 on the outline's horizontal coordinate lies size.A against the direction
    // of across.
    const Vec3 q = centre + (-h * size.A) * across + (v * size.B) * up;
    return Zahyo_To_Pic(terms, q.x, q.y, q.z);
  };
  for (const sections::OutlineSegment& s : segments) {
    const PicturePoint q1 = place(s.X1, s.Y1);
    const PicturePoint q2 = place(s.X2, s.Y2);
    pic.Line(q1.X, q1.Y, q2.X, q2.Y, color);
  }
}

}  // namespace drawing
