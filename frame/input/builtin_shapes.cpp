#include "frame/input/builtin_shapes.h"

#include <cmath>

namespace frame {

namespace {

// The constant the stored sections of earlier models were computed with;
// the full double value would change their last digits.
constexpr double kPi = 3.14159265358979;

constexpr const char* kDiameterMark = "φ";
constexpr const char* kThicknessMark = "xt";

SectionProps Pipe(double d0, double t) {
  const double di = d0 - 2 * t;
  const double fourth = std::pow(d0, 4) - std::pow(di, 4);
  SectionProps p{};
  p[kPropA] = (d0 * d0 - di * di) * kPi / 4;
  p[kPropIyB] = p[kPropIzB] = fourth * kPi / 64;
  p[kPropIe] = std::sqrt((d0 * d0 + di * di) * (1.0 / 16));
  p[kPropZyB] = p[kPropZzB] = fourth * kPi / 32 / d0;
  p[kPropIxB] = fourth * kPi / 32;
  p[kPropZxB] = fourth * kPi / 16 / d0;
  return p;
}

SectionProps RoundBar(double d0) {
  SectionProps p{};
  p[kPropA] = d0 * d0 * kPi / 4;
  p[kPropIyB] = p[kPropIzB] = std::pow(d0, 4) * kPi / 64;
  p[kPropIe] = std::sqrt(d0 * d0 * (1.0 / 16));
  p[kPropZyB] = p[kPropZzB] = std::pow(d0, 3) * kPi / 32;
  p[kPropIxB] = std::pow(d0, 4) * kPi / 32;
  p[kPropZxB] = std::pow(d0, 3) * kPi / 16;
  return p;
}

// Torsion of the rectangle by the usual approximation in its short side a
// and long side b.
SectionProps FlatBar(double b0, double t) {
  const double a = b0 >= t ? t : b0;
  const double b = b0 >= t ? b0 : t;
  SectionProps p{};
  p[kPropA] = t * b0;
  p[kPropIyB] = std::pow(t, 3) * (b0 / 12);
  p[kPropIzB] = std::pow(b0, 3) * (t / 12);
  p[kPropIe] = std::sqrt(a * a * (1.0 / 12));
  p[kPropZyB] = t * t * (b0 / 6);
  p[kPropZzB] = b0 * b0 * (t / 6);
  p[kPropIxB] = std::pow(a, 3) * b * (1.0 / 3 - (1 - (std::pow(a, 4) / 12) / std::pow(b, 4)) * (0.21 * a / b));
  p[kPropZxB] = a * a * b / (1.8 * a / b + 3);
  return p;
}

}  // namespace

int SectionPropUnitKind(int prop) {
  switch (prop) {
    case kPropA:
    case kPropAy:
    case kPropAz: return 0;
    case kPropIyB:
    case kPropIzB:
    case kPropIxB: return 1;
    case kPropZyB:
    case kPropZzB:
    case kPropZxB: return 2;
    default: return 3;  // ie
  }
}

BuiltInShape BuiltInShapeOf(const std::string& kindName) {
  if (kindName == "鋼管") return BuiltInShape::Pipe;
  if (kindName == "丸鋼") return BuiltInShape::RoundBar;
  if (kindName == "平鋼") return BuiltInShape::FlatBar;
  return BuiltInShape::None;
}

std::optional<SectionProps> BuiltInShapeProps(BuiltInShape shape, double first, double second) {
  std::optional<SectionProps> props;
  switch (shape) {
    case BuiltInShape::Pipe: {
      const double inner = first - 2 * second;
      if (first > 0 && inner >= 0 && inner != first) props = Pipe(first, second);
      break;
    }
    case BuiltInShape::RoundBar:
      if (first > 0) props = RoundBar(first);
      break;
    case BuiltInShape::FlatBar:
      if (first > 0 && second > 0) props = FlatBar(first, second);
      break;
    case BuiltInShape::None: break;
  }
  if (props) (*props)[kPropAy] = (*props)[kPropAz] = (*props)[kPropA];
  return props;
}

std::array<std::string, 2> BuiltInDimensionCaptions(BuiltInShape shape) {
  switch (shape) {
    case BuiltInShape::Pipe: return {"外径(mm)", "肉厚(mm)"};
    case BuiltInShape::RoundBar: return {"外径(mm)", ""};
    case BuiltInShape::FlatBar: return {"幅(mm)", "板厚(mm)"};
    case BuiltInShape::None: break;
  }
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
  if (rest.starts_with(kDiameterMark)) rest.erase(0, std::string(kDiameterMark).size());
  const std::size_t cut = rest.find(kThicknessMark);
  if (cut == std::string::npos) return {rest, std::nullopt};
  return {rest.substr(0, cut), rest.substr(cut + std::string(kThicknessMark).size())};
}

}  // namespace frame
