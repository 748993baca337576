/*
 * Recognises three section kinds by name, computes their properties from typed dimensions, and
 * turns those dimensions into a stored size text and back. BuiltInSectionOf is the way in to the
 * formula helpers, which test nothing themselves although some divide by a dimension.
 * BuiltInSizeText and SplitBuiltInSize share the same two marks, so changing a mark would stop
 * sizes stored earlier from splitting.
 */
#include "common/sections/builtin_shapes.h"

#include <cmath>

namespace sections {

namespace {

constexpr double kPi = 3.14159265358979;

constexpr const char* kDiameterMark = "φ";
constexpr const char* kThicknessMark = "xt";

BuiltInSection Pipe(double d0, double t) {
  const double di = d0 - 2 * t;
  const double fourth = std::pow(d0, 4) - std::pow(di, 4);
  BuiltInSection p;
  p.A = (d0 * d0 - di * di) * kPi / 4;
  p.Ix = p.Iy = fourth * kPi / 64;
  // This is the root of Ix / A with the common factor d0² - di² cancelled. For D 100 and t 5, di
  // is 90 and the result is the root of 18100 / 16, about 33.6.
  p.Ie = std::sqrt((d0 * d0 + di * di) * (1.0 / 16));
  p.Zx = p.Zy = fourth * kPi / 32 / d0;
  p.J = fourth * kPi / 32;
  p.Zt = fourth * kPi / 16 / d0;
  return p;
}

BuiltInSection RoundBar(double d0) {
  BuiltInSection p;
  p.A = d0 * d0 * kPi / 4;
  p.Ix = p.Iy = std::pow(d0, 4) * kPi / 64;
  p.Ie = std::sqrt(d0 * d0 * (1.0 / 16));
  p.Zx = p.Zy = std::pow(d0, 3) * kPi / 32;
  p.J = std::pow(d0, 4) * kPi / 32;
  p.Zt = std::pow(d0, 3) * kPi / 16;
  return p;
}

// Torsion of the rectangle by the usual approximation in its short side a
// and long side b.
BuiltInSection FlatBar(double b0, double t) {
  // Either dimension may be the shorter, so the sides are sorted for Ie, J and Zt; the bending
  // values keep b0 and t as given, because their axes are fixed to them. For 100 by 10, Ix is
  // about 8333 and Iy about 833333.
  const double a = b0 >= t ? t : b0;
  const double b = b0 >= t ? b0 : t;
  BuiltInSection p;
  p.A = t * b0;
  p.Ix = std::pow(t, 3) * (b0 / 12);
  p.Iy = std::pow(b0, 3) * (t / 12);
  p.Ie = std::sqrt(a * a * (1.0 / 12));
  p.Zx = t * t * (b0 / 6);
  p.Zy = b0 * b0 * (t / 6);
  p.J = std::pow(a, 3) * b * (1.0 / 3 - (1 - (std::pow(a, 4) / 12) / std::pow(b, 4)) * (0.21 * a / b));
  p.Zt = a * a * b / (1.8 * a / b + 3);
  return p;
}

}  // namespace

BuiltInShape BuiltInShapeOf(const std::string& kindName) {
  if (kindName == "鋼管") return BuiltInShape::Pipe;
  if (kindName == "丸鋼") return BuiltInShape::RoundBar;
  if (kindName == "平鋼") return BuiltInShape::FlatBar;
  return BuiltInShape::None;
}

std::optional<BuiltInSection> BuiltInSectionOf(BuiltInShape shape, double first, double second) {
  switch (shape) {
    case BuiltInShape::Pipe: {
      const double inner = first - 2 * second;
      if (first > 0 && inner >= 0 && inner != first) return Pipe(first, second);
      break;
    }
    case BuiltInShape::RoundBar:
      if (first > 0) return RoundBar(first);
      break;
    case BuiltInShape::FlatBar:
      if (first > 0 && second > 0) return FlatBar(first, second);
      break;
    case BuiltInShape::None: break;
  }
  return std::nullopt;
}

std::array<std::string, 2> BuiltInDimensionCaptions(BuiltInShape shape) {
  switch (shape) {
    case BuiltInShape::Pipe: return {"外径(mm)", "肉厚(mm)"};
    case BuiltInShape::RoundBar: return {"外径(mm)", ""};
    case BuiltInShape::FlatBar: return {"幅(mm)", "板厚(mm)"};
    case BuiltInShape::None: break;
  }
  // A shape of None still gets captions, not empty texts.
  return {"直径(mm)", "肉厚(mm)"};
}

std::string BuiltInSizeText(BuiltInShape shape, const std::string& first, const std::string& second) {
  switch (shape) {
    case BuiltInShape::Pipe: return kDiameterMark + first + kThicknessMark + second;
    case BuiltInShape::RoundBar: return kDiameterMark + first;
    case BuiltInShape::FlatBar: return first + kThicknessMark + second;
    case BuiltInShape::None: break;
  }
  return {};
}

DimensionTexts SplitBuiltInSize(const std::string& size) {
  std::string rest = size;
  // The mark's length is taken from the string because "φ" can take more than one byte.
  if (rest.starts_with(kDiameterMark)) rest.erase(0, std::string(kDiameterMark).size());
  const std::size_t cut = rest.find(kThicknessMark);
  // A missing "xt" gives no second text, while a size that ends in "xt" gives an empty one.
  if (cut == std::string::npos) return {rest, std::nullopt};
  return {rest.substr(0, cut), rest.substr(cut + std::string(kThicknessMark).size())};
}

}  // namespace sections
