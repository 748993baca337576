#include "common/drawing/load_symbols.h"

#include <cmath>

namespace drawing {
namespace {

// Point-load arrow: shaft 9, barbs 4.5 back with a half-width of 1.5; the
// upright one: shaft 6, barbs 3 back with a half-width of 1 (times ru).
constexpr double kShaft = 9, kBarbBack = 4.5, kBarbHalf = 1.5;
constexpr double kUpShaft = 6, kUpBarbBack = 3, kUpBarbHalf = 1;
// Band arrows are two thirds of a point-load arrow: shaft 6u, barbs 3u back
// with a half-width of u. Upright ones are smaller again: shaft 4u, barbs 2u
// back with a half-width of 0.7u.
constexpr double kBandShaft = 6, kBandBarbBack = 3, kBandBarbHalf = 1;
constexpr double kBandUpShaft = 4, kBandUpBarbBack = 2, kBandUpBarbHalf = 0.7;

void Line(platform::Canvas& pic, const PicturePoint& a, const PicturePoint& b) { pic.Line(a.X, a.Y, b.X, b.Y); }

// A model offset of length a along X (axis 0) or Y (axis 1), lifted by z.
PicturePoint Along(const ViewTerms& terms, int axis, double a, double z) {
  return axis == 0 ? Zahyo_To_Pic(terms, a, 0, z) : Zahyo_To_Pic(terms, 0, a, z);
}

// A model offset in load units: (x, y, z) × u.
struct Offset {
  double x, y, z;
};

// The points of a couple in load units, for a = |r| and the signed r.
struct Couple {
  Offset stemFrom, stemTo;
  Offset arm1From, arm1Tip, arm1Barb1, arm1Barb2;
  Offset arm2From, arm2Tip, arm2Barb1, arm2Barb2;
};

Couple CoupleAbout(int axis, double r) {
  const double a = std::fabs(r);
  switch (axis) {
    case 0:  // about X: in the Y-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},      {0, -4 * a, 4 * r},
              {0, -2 * a, 5 * r}, {0, -2 * a, 3 * r}, {0, 0, -4 * r},     {0, 4 * a, -4 * r},
              {0, 2 * a, -3 * r}, {0, 2 * a, -5 * r}};
    case 1:  // about Y: in the X-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},       {4 * a, 0, 4 * r},
              {2 * a, 0, 5 * r},  {2 * a, 0, 3 * r},  {0, 0, -4 * r},      {-4 * a, 0, -4 * r},
              {-2 * a, 0, -3 * r}, {-2 * a, 0, -5 * r}};
    default:  // about Z: in the horizontal plane
      return {{0, 4 * a, 0},      {0, -4 * a, 0},     {0, -4 * r, 0},      {4 * a, -4 * r, 0},
              {2 * a, -5 * r, 0}, {2 * a, -3 * r, 0}, {0, 4 * r, 0},       {-4 * a, 4 * r, 0},
              {-2 * a, 3 * r, 0}, {-2 * a, 5 * r, 0}};
  }
}

// ---- Band arrows --------------------------------------------------------

// The tail offset of the X or Y arrow of ratio r.
PicturePoint Tail(const ViewTerms& terms, int axis, double r, double u) {
  return Along(terms, axis, -kBandShaft * r * u, 0);
}

// An X or Y band arrow with its tip at pk: the two barbs, then the shaft.
void BandArrow(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& pk, int axis, double r, double u) {
  const double ru = r * u;
  Line(pic, pk, pk + Along(terms, axis, -kBandBarbBack * ru, kBandBarbHalf * ru));
  Line(pic, pk, pk + Along(terms, axis, -kBandBarbBack * ru, -kBandBarbHalf * ru));
  Line(pic, pk, pk + Tail(terms, axis, r, u));
}

// The two barbs of an upright band arrow with its tip at pk.
void UpBarbs(platform::Canvas& pic, const PicturePoint& pk, double r, double u) {
  const double ru = r * u;
  Line(pic, pk, {pk.X + kBandUpBarbHalf * ru, pk.Y - kBandUpBarbBack * ru});
  Line(pic, pk, {pk.X - kBandUpBarbHalf * ru, pk.Y - kBandUpBarbBack * ru});
}

PicturePoint UpTail(const PicturePoint& pk, double r, double u) { return {pk.X, pk.Y - kBandUpShaft * r * u}; }

}  // namespace

void TipArrow(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& tip, int axis, double ru) {
  Line(pic, tip, tip + Along(terms, axis, -kBarbBack * ru, kBarbHalf * ru));
  Line(pic, tip, tip + Along(terms, axis, -kBarbBack * ru, -kBarbHalf * ru));
  Line(pic, tip, tip + Along(terms, axis, -kShaft * ru, 0));
}

void UprightTipArrow(platform::Canvas& pic, const PicturePoint& tip, double ru) {
  Line(pic, tip, {tip.X - kUpBarbHalf * ru, tip.Y - kUpBarbBack * ru});
  Line(pic, tip, {tip.X + kUpBarbHalf * ru, tip.Y - kUpBarbBack * ru});
  Line(pic, tip, {tip.X, tip.Y - kUpShaft * ru});
}

PicturePoint LeavingArrow(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& from, int axis,
                          double ru) {
  const PicturePoint tip = from + Along(terms, axis, kShaft * ru, 0);
  Line(pic, tip, from + Along(terms, axis, kBarbBack * ru, kBarbHalf * ru));
  Line(pic, tip, from + Along(terms, axis, kBarbBack * ru, -kBarbHalf * ru));
  Line(pic, from, tip);
  return tip;
}

PicturePoint UprightLeavingArrow(platform::Canvas& pic, const PicturePoint& from, double ru) {
  const PicturePoint tip{from.X, from.Y + kUpShaft * ru};
  Line(pic, tip, {from.X - kUpBarbHalf * ru, from.Y + kUpBarbBack * ru});
  Line(pic, tip, {from.X + kUpBarbHalf * ru, from.Y + kUpBarbBack * ru});
  Line(pic, from, tip);
  return tip;
}

void DrawCouple(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& n, int axis, double r, double u,
                bool labelBeforeSecondBarb, const std::function<void()>& label) {
  const Couple c = CoupleAbout(axis, r);
  const auto at = [&](const Offset& o) { return n + Zahyo_To_Pic(terms, o.x * u, o.y * u, o.z * u); };
  Line(pic, at(c.stemFrom), at(c.stemTo));
  Line(pic, at(c.arm1From), at(c.arm1Tip));
  Line(pic, at(c.arm1Barb1), at(c.arm1Tip));
  if (labelBeforeSecondBarb) label();
  Line(pic, at(c.arm1Barb2), at(c.arm1Tip));
  if (!labelBeforeSecondBarb) label();
  Line(pic, at(c.arm2From), at(c.arm2Tip));
  Line(pic, at(c.arm2Barb1), at(c.arm2Tip));
  Line(pic, at(c.arm2Barb2), at(c.arm2Tip));
}

void PlanViewDot(platform::Canvas& pic, const PicturePoint& p, int dotWidth, int layerWidth) {
  pic.SetDrawWidth(dotWidth);
  pic.PSet(p.X, p.Y);
  pic.SetDrawWidth(layerWidth);
}

PicturePoint BandTail(const ViewTerms& terms, const LoadBand& band, int end) {
  const PicturePoint& p = end == 1 ? band.P1 : band.P2;
  const double r = end == 1 ? band.R1 : band.R2;
  if (band.Axis == 2) return UpTail(p, r, band.Unit);
  return p + Tail(terms, band.Axis, r, band.Unit);
}

void UniformBandArrows(platform::Canvas& pic, const ViewTerms& terms, const LoadBand& b) {
  const double u = b.Unit;
  if (b.Axis < 2) {
    BandArrow(pic, terms, b.P1, b.Axis, b.R1, u);
    BandArrow(pic, terms, b.P2, b.Axis, b.R2, u);
  } else {
    UpBarbs(pic, b.P1, b.R1, u);
    UpBarbs(pic, b.P2, b.R2, u);
    Line(pic, b.P1, UpTail(b.P1, b.R1, u));
    Line(pic, b.P2, UpTail(b.P2, b.R2, u));
  }
  Line(pic, BandTail(terms, b, 1), BandTail(terms, b, 2));
}

void TrapezoidBandArrows(platform::Canvas& pic, const ViewTerms& terms, const LoadBand& b, const BandLabel& label) {
  const double u = b.Unit;
  const auto end = [&](int k, const PicturePoint& p, double r) {
    if (b.Axis < 2) {
      BandArrow(pic, terms, p, b.Axis, r, u);
    } else {
      UpBarbs(pic, p, r, u);
      Line(pic, p, UpTail(p, r, u));
    }
    if (k == 1 && label) label(1, BandTail(terms, b, 1));
  };
  end(1, b.P1, b.R1);
  end(2, b.P2, b.R2);
  Line(pic, BandTail(terms, b, 1), BandTail(terms, b, 2));
  if (label) label(2, BandTail(terms, b, 2));
}

}  // namespace drawing
