#include "section/buildup/buildup_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "section/buildup/buildup_preview.h"

namespace section {
namespace {

// Where a sample's shape stands: the picture less these margins (pixels),
// which hold the dimension lines and their boxes.
constexpr double kMarginLeft = 150, kMarginRight = 150, kMarginTop = 60, kMarginBottom = 110;
// A dimension line this far from what it stands beside, a second one twice
// as far; the letter this far from its line.
constexpr double kLevel = 28, kInside = 24, kLetterGap = 4;
constexpr double kArrow = 5;  // the arrowheads' length

const platform::VbColor kShapeColor = platform::RGB(0, 0, 255);
const platform::VbColor kBulbColor = platform::RGB(0, 160, 0);
const platform::VbColor kDimColor = platform::RGB(0, 0, 0);

// A corner of a plate (plate 0.., corner 1 lower left, 2 lower right, 3
// upper right, 4 upper left), or of the shape's extent (plate kExtent).
struct Corner {
  int plate = 0;
  int n = 1;
};
constexpr int kExtent = -1;

// Where a dimension's letter and box stand: centred above or below its
// line, left or right of it (at its middle), or above or below it ending at
// its right end or starting at its left end (for a line between two faces
// of the shape, where the room lies on one side).
enum class LabelAt : std::uint8_t { Above, Below, Left, Right, AboveToEnd, BelowToEnd, BelowFromStart };

// A dimension of a template: the two corners it measures, its direction,
// the line's place (through the point at `along` between two corners,
// moved by `offset` pixels, + right or up) and where its letter goes.
struct DimSpec {
  Corner a, b;
  bool horizontal;
  Corner refA, refB;
  double along;
  double offset;
  LabelAt label;
};

constexpr bool H = true, V = false;
constexpr Corner kLeftBottom{kExtent, 1}, kRightBottom{kExtent, 2};

// The dimensions of each template in the order of its boxes.
std::vector<DimSpec> Specs(BuildUpKind kind) {
  const DimSpec flangeWidth{{0, 4}, {0, 3}, H, {0, 4}, {0, 4}, 0, kLevel, LabelAt::Above};
  const DimSpec flangeThickness{{0, 2}, {0, 3}, V, kRightBottom, kRightBottom, 0, kLevel, LabelAt::Right};
  const DimSpec webBelow{{1, 1}, {1, 2}, H, {1, 1}, {1, 1}, 0, -kLevel, LabelAt::Below};
  // The thickness of plate p across its middle height, the letter beside.
  const auto across = [](int p, LabelAt side) { return DimSpec{{p, 1}, {p, 2}, H, {p, 1}, {p, 4}, 0.5, 0, side}; };
  // Plate p's height on the left of the shape, `out` pixels from it.
  const auto heightLeft = [](int p, double out) {
    return DimSpec{{p, 1}, {p, 4}, V, kLeftBottom, kLeftBottom, 0, -out, LabelAt::Left};
  };
  switch (kind) {
    case BuildUpKind::T1:
    case BuildUpKind::T2: {
      std::vector<DimSpec> s{flangeWidth, heightLeft(1, kLevel)};
      if (kind == BuildUpKind::T2) s.push_back({{0, 1}, {1, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd});
      s.push_back(flangeThickness);
      s.push_back(webBelow);
      return s;
    }
    case BuildUpKind::H1:
    case BuildUpKind::H2: {
      std::vector<DimSpec> s{flangeWidth, webBelow, heightLeft(2, kLevel)};
      if (kind == BuildUpKind::H2) {
        s.push_back({{0, 1}, {2, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd});
        s.push_back({{1, 4}, {2, 1}, H, {1, 4}, {1, 4}, 0, kInside, LabelAt::AboveToEnd});
      }
      s.push_back(flangeThickness);
      s.push_back({{1, 2}, {1, 3}, V, kRightBottom, kRightBottom, 0, kLevel, LabelAt::Right});
      s.push_back(across(2, LabelAt::Right));
      return s;
    }
    case BuildUpKind::F1:
    case BuildUpKind::F2: {
      std::vector<DimSpec> s{flangeWidth, heightLeft(1, kLevel),
                             {{2, 1}, {2, 2}, H, {2, 1}, {2, 1}, 0, -kInside, LabelAt::BelowFromStart}};
      if (kind == BuildUpKind::F2) s.push_back({{0, 1}, {1, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd});
      s.push_back({{1, 2}, {2, 1}, V, {2, 2}, {2, 2}, 0, kLevel, LabelAt::Right});
      s.push_back(flangeThickness);
      s.push_back(webBelow);
      s.push_back({{2, 2}, {2, 3}, V, {2, 2}, {2, 2}, 0, kLevel, LabelAt::Right});
      return s;
    }
    case BuildUpKind::P1:
      return {flangeWidth,
              webBelow,
              heightLeft(2, 2.5 * kLevel),
              {{0, 1}, {2, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd},
              {{1, 4}, {2, 1}, H, {1, 4}, {1, 4}, 0, kInside, LabelAt::AboveToEnd},
              {{3, 3}, {0, 2}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowFromStart},
              flangeThickness,
              {{1, 2}, {1, 3}, V, kRightBottom, kRightBottom, 0, kLevel, LabelAt::Right},
              across(2, LabelAt::Left),
              across(3, LabelAt::Right)};
    case BuildUpKind::G1:
      return {flangeWidth,
              heightLeft(1, kLevel),
              {{2, 1}, {2, 4}, V, kRightBottom, kRightBottom, 0, kLevel, LabelAt::Right},
              {{0, 1}, {1, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd},
              {{2, 3}, {0, 2}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowFromStart},
              flangeThickness,
              webBelow,
              {{2, 1}, {2, 2}, H, {2, 1}, {2, 1}, 0, -kLevel, LabelAt::Below}};
    case BuildUpKind::B1:
      return {flangeWidth, flangeThickness};
    case BuildUpKind::B2:
      return {flangeWidth, {{0, 1}, {1, 4}, H, {0, 1}, {0, 1}, 0, -kInside, LabelAt::BelowToEnd}, flangeThickness};
  }
  return {};
}

// The sample in the picture's units: x to the right, y upwards from the
// picture's bottom edge (so that arcs keep their sense); the rectangles it
// gives are turned to the picture's y downwards.
class SampleLayout {
 public:
  explicit SampleLayout(const BuildUpPoints& points) : points_(points) {
    for (const BuildUpPoint& p : points.points) {
      xMin_ = std::min(xMin_, p.x);
      xMax_ = std::max(xMax_, p.x);
      yMin_ = std::min(yMin_, p.y);
      yMax_ = std::max(yMax_, p.y);
    }
    const double w = kSampleWidth - kMarginLeft - kMarginRight, h = kSampleHeight - kMarginTop - kMarginBottom;
    scale_ = std::min(w / (xMax_ - xMin_), h / (yMax_ - yMin_));
    ox_ = kMarginLeft + (w - (xMax_ - xMin_) * scale_) / 2;
    oy_ = kMarginBottom + (h - (yMax_ - yMin_) * scale_) / 2;
  }
  double X(double mm) const { return ox_ + (mm - xMin_) * scale_; }
  double Y(double mm) const { return oy_ + (mm - yMin_) * scale_; }
  BuildUpPoint At(const Corner& c) const {
    if (c.plate == kExtent) {
      return {c.n == 1 || c.n == 4 ? xMin_ : xMax_, c.n <= 2 ? yMin_ : yMax_};
    }
    return points_.points[static_cast<std::size_t>(c.plate * 5 + c.n - 1)];
  }
  // A rectangle of the picture (y downwards) from its left, its bottom and
  // its top in the sample's units.
  static SampleRect Rect(double left, double bottom, double width, double height) {
    return {left, kSampleHeight - bottom - height, width, height};
  }

 private:
  const BuildUpPoints& points_;
  double xMin_ = 1e300, xMax_ = -1e300, yMin_ = 1e300, yMax_ = -1e300;
  double scale_ = 1, ox_ = 0, oy_ = 0;
};

void Arrow(platform::Canvas& c, double x, double y, double dx, double dy) {
  // An arrowhead at (x, y) pointing along (dx, dy).
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  c.Line(x, y, x - kArrow * ux + kArrow / 2.5 * uy, y - kArrow * uy - kArrow / 2.5 * ux, kDimColor);
  c.Line(x, y, x - kArrow * ux - kArrow / 2.5 * uy, y - kArrow * uy + kArrow / 2.5 * ux, kDimColor);
}

// The dimension line from p to q (sample units, along x or y), its
// extension lines from the shape's points fa and fb.
void DimensionLine(platform::Canvas& c, double px, double py, double qx, double qy, double fax, double fay, double fbx,
                   double fby) {
  const auto extension = [&](double fx, double fy, double lx, double ly) {
    const double d = std::hypot(lx - fx, ly - fy);
    if (d < 3) return;
    const double ux = (lx - fx) / d, uy = (ly - fy) / d;
    c.Line(fx + 2 * ux, fy + 2 * uy, lx + 4 * ux, ly + 4 * uy, kDimColor);
  };
  extension(fax, fay, px, py);
  extension(fbx, fby, qx, qy);
  const double len = std::hypot(qx - px, qy - py);
  if (len == 0) return;
  const double ux = (qx - px) / len, uy = (qy - py) / len;
  if (len >= 3 * kArrow) {
    c.Line(px, py, qx, qy, kDimColor);
    Arrow(c, px, py, -ux, -uy);
    Arrow(c, qx, qy, ux, uy);
    return;
  }
  // Too short for the arrows inside: they point in from outside.
  c.Line(px - 3 * kArrow * ux, py - 3 * kArrow * uy, qx + 3 * kArrow * ux, qy + 3 * kArrow * uy, kDimColor);
  Arrow(c, px, py, ux, uy);
  Arrow(c, qx, qy, -ux, -uy);
}

void PrintAt(platform::Canvas& c, double x, double top, const std::string& text, platform::VbColor color) {
  c.SetForeColor(color);
  c.SetCurrentX(x);
  c.SetCurrentY(top);
  c.Print(text);
}

}  // namespace

BuildUpSample DrawBuildUpSample(platform::Canvas& canvas, BuildUpKind kind) {
  BuildUpSample sample;
  const std::vector<double> values = DefaultBuildUpDims().Of(kind);
  const BuildUpPoints points = BuildUpPointsOf(kind, values);
  const SampleLayout at(points);
  canvas.SetBackColor(platform::RGB(255, 255, 255));
  canvas.Cls();
  canvas.Scale(0, kSampleHeight, kSampleWidth, 0);
  canvas.SetDrawWidth(1);

  // The dimensions, each with the room of its letter and box.
  const std::vector<std::string> letters = BuildUpBoxLetters(kind);
  const std::vector<DimSpec> specs = Specs(kind);
  std::vector<double> letterTops;
  for (std::size_t k = 0; k < specs.size() && k < letters.size(); ++k) {
    const DimSpec& s = specs[k];
    const BuildUpPoint a = at.At(s.a), b = at.At(s.b);
    const BuildUpPoint ra = at.At(s.refA), rb = at.At(s.refB);
    SampleDimension d;
    d.letter = letters[k];
    d.from = a;
    d.to = b;
    d.horizontal = s.horizontal;
    double px = 0, py = 0, qx = 0, qy = 0;
    if (s.horizontal) {
      const double y = at.Y(ra.y + s.along * (rb.y - ra.y)) + s.offset;
      px = at.X(a.x), qx = at.X(b.x), py = qy = y;
    } else {
      const double x = at.X(ra.x + s.along * (rb.x - ra.x)) + s.offset;
      py = at.Y(a.y), qy = at.Y(b.y), px = qx = x;
    }
    DimensionLine(canvas, px, py, qx, qy, at.X(a.x), at.Y(a.y), at.X(b.x), at.Y(b.y));
    const double lw = canvas.TextWidth(d.letter), lh = -canvas.TextHeight(d.letter);
    const double width = lw + kLetterGap + kSampleBoxWidth, height = std::max(lh, kSampleBoxHeight);
    const double midX = (px + qx) / 2, midY = (py + qy) / 2;
    const double start = std::min(px, qx), end = std::max(px, qx);
    // A short line across a plate carries its arrows outside it.
    const double outside = s.horizontal && end - start < 3 * kArrow ? 3 * kArrow : 0;
    double left = 0, bottom = 0;
    switch (s.label) {
      case LabelAt::Above: left = midX - width / 2, bottom = midY + kLetterGap; break;
      case LabelAt::Below: left = midX - width / 2, bottom = midY - kLetterGap - height; break;
      case LabelAt::Left: left = start - outside - kLetterGap - width, bottom = midY - height / 2; break;
      case LabelAt::Right: left = end + outside + kLetterGap, bottom = midY - height / 2; break;
      case LabelAt::AboveToEnd: left = end - kLetterGap - width, bottom = midY + kLetterGap; break;
      case LabelAt::BelowToEnd: left = end - kLetterGap - width, bottom = midY - kLetterGap - height; break;
      case LabelAt::BelowFromStart: left = start + kLetterGap, bottom = midY - kLetterGap - height; break;
    }
    letterTops.push_back(bottom + height / 2 + lh / 2);
    d.letterRect = SampleLayout::Rect(left, bottom + height / 2 - lh / 2, lw, lh);
    d.boxRect = SampleLayout::Rect(left + lw + kLetterGap, bottom + height / 2 - kSampleBoxHeight / 2, kSampleBoxWidth,
                                   kSampleBoxHeight);
    sample.dims.push_back(d);
  }

  // The shape over the extension lines: the outline the template makes; a
  // bulb flat, what lies below the flange's underside, in green.
  ShapeElemTable outline;
  GenerateBuildUpOutline(kind, values, outline);
  const bool bulb = IsBulbKind(kind);
  const double underside = points.points[0].y;
  for (int i = 1; i <= outline.LineCount; ++i) {
    const ShapeLine& l = outline.Lines[i];
    const bool green = bulb && (l.y1 + l.y2) / 2 < underside - 1e-9;
    canvas.Line(at.X(l.x1), at.Y(l.y1), at.X(l.x2), at.Y(l.y2), green ? kBulbColor : kShapeColor);
  }
  canvas.SetForeColor(kBulbColor);
  for (int i = 1; i <= outline.ArcCount; ++i) {
    const ShapeArc& a = outline.Arcs[i];
    DrawPreviewArc(canvas, at.X(a.x1), at.Y(a.y1), at.X(a.cx), at.Y(a.cy), at.X(a.x2), at.Y(a.y2));
  }

  // The letters over everything.
  for (std::size_t k = 0; k < sample.dims.size(); ++k)
    PrintAt(canvas, sample.dims[k].letterRect.left, letterTops[k], sample.dims[k].letter, kDimColor);

  if (bulb) {
    // The size label right of the bulb at its mid height, the size list
    // below it.
    const BuildUpPoint foot = points.points[6];  // the bulb's lower right corner
    const double x = at.X(foot.x) + 3 * kLetterGap, y = at.Y(underside / 2);
    const std::string label = "球平形鋼サイズ";
    const double lw = canvas.TextWidth(label), lh = -canvas.TextHeight(label);
    PrintAt(canvas, x, y + lh, label, kBulbColor);
    sample.sizeLabel = SampleLayout::Rect(x, y, lw, lh);
    sample.sizeList = SampleLayout::Rect(x, y - 4 - 22, 150, 22);
  }
  canvas.SetForeColor(platform::RGB(0, 0, 0));
  return sample;
}

}  // namespace section
