/*
 * Turns the dimensions of ten part templates into plate points, a verdict on those points and a
 * closed outline, and keeps the last inputs in a text file. A template's values are found by
 * position alone, so its table row, the file lines, the points and the checks have to agree on one
 * order. BuildUpPointsOf lays down five points per plate in a fixed plate order, and both
 * CheckBuildUp and GenerateBuildUpOutline pick corners by plate and number. CheckBuildUp must get
 * the points made from the same kind and values, while GenerateBuildUpOutline makes its own.
 */
#include "section/buildup/buildup_templates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace section {
namespace {

// Entry n of letters names entry n of defaults: D of H2 is defaults[3], 150. B1 and B2 carry one
// default more than letters, the list index at the end, so values counts it but letters does not.
struct KindInfo {
  std::string_view tag, caption;
  int values;
  std::vector<std::string> letters;
  std::vector<double> defaults;
};

const std::array<KindInfo, kBuildUpKinds>& Kinds() {
  // The rows stand in the order of BuildUpKind, since Info uses the enumerator's number as the
  // index. A row moved on its own would give one template the letters and values of another.
  static const std::array<KindInfo, kBuildUpKinds> kinds{{
      {"T1", "Ｔ１", 4, {"A", "B", "T1", "T2"}, {500, 600, 50, 60}},
      {"T2", "T2", 5, {"A", "B", "C", "T1", "T2"}, {500, 600, 150, 50, 60}},
      {"H1", "H1", 6, {"A", "B", "C", "T1", "T2", "T3"}, {500, 400, 600, 50, 40, 60}},
      {"H2", "H2", 8, {"A", "B", "C", "D", "E", "T1", "T2", "T3"}, {500, 400, 600, 150, 100, 50, 40, 60}},
      {"F1", "F1", 7, {"A", "B", "C", "D", "T1", "T2", "T3"}, {500, 600, 200, 100, 50, 60, 40}},
      {"F2", "F2", 8, {"A", "B", "C", "D", "E", "T1", "T2", "T3"}, {500, 600, 200, 150, 100, 50, 60, 40}},
      {"P1", "P1", 10, {"A", "B", "C", "D", "E", "F", "T1", "T2", "T3", "T4"},
       {500, 400, 600, 100, 50, 150, 50, 40, 60, 70}},
      {"G1", "G1", 8, {"A", "B", "C", "D", "E", "T1", "T2", "T3"}, {500, 600, 400, 100, 150, 50, 60, 40}},
      {"B1", "B1", 3, {"A", "T1"}, {200, 20, 0}},
      {"B2", "B2", 4, {"A", "B", "T1"}, {200, 70, 20, 0}},
  }};
  return kinds;
}

const KindInfo& Info(BuildUpKind k) { return Kinds()[static_cast<std::size_t>(k)]; }

// The value n (0-based) of a template, 0 when the list is shorter.
double V(const std::vector<double>& v, std::size_t n) { return n < v.size() ? v[n] : 0.0; }

// The list index travels among the dimensions as a double. Infinity and NaN become -1, which
// selects no profile.
int ListIndexOf(double value) {
  if (!std::isfinite(value)) return -1;
  // Clamping comes before rounding so that a huge value cannot overflow the integer. Both limits
  // lie outside 0..3, so 1e12 becomes 9 and still selects no profile.
  return static_cast<int>(std::lround(std::clamp(value, -2.0, 9.0)));
}

// a and b are the left and right x, c and d the lower and upper y. Five points are added whatever
// the values, because corners are later found at plate * 5 + n - 1.
void Plate(BuildUpPoints& p, double a, double b, double c, double d, bool openInside = false) {
  p.points.push_back({a, c});
  p.points.push_back({b, c});
  p.points.push_back({b, d});
  p.points.push_back({a, d});
  // A side plate welded to a web face has no edge of its own there: its
  // closing point repeats the upper left corner, so that the preview leaves
  // the inner edge to the web.
  p.points.push_back(openInside ? BuildUpPoint{a, d} : BuildUpPoint{a, c});
  ++p.plates;
}

// The left edges of the I and box sections: whichever flange reaches
// further left starts at x = 0.
struct FlangeEdges {
  // s is the left edge of the upper flange, w the left face of the (left) web, u the left edge of
  // the lower flange.
  double s = 0, w = 0, u = 0;
};
// d and e are how far the upper and the lower flange stand out to the left of the web. With d =
// 100 and e = 150 the upper flange starts at 50, the web at 150 and the lower flange at 0.
FlangeEdges OffsetFlanges(double d, double e) {
  FlangeEdges f;
  f.s = e > d ? e - d : 0;
  f.w = f.s + d;
  f.u = f.s + d - e;
  return f;
}

// The profile of a bulb flat: web left face xw, profile of list index i.
struct Bulb {
  BulbFlat f;
  double xw = 0, c = 0, yc = 0;
};
Bulb BulbOf(const std::vector<double>& v, BuildUpKind kind) {
  Bulb b;
  const bool b1 = kind == BuildUpKind::B1;
  // The list index is the last value: position 2 for B1, and 3 for B2, which has the extra box B
  // before it.
  b.f = BulbFlatAt(ListIndexOf(V(v, b1 ? 2 : 3)));
  const bool none = b.f.text.empty();
  // With no profile chosen h, t, g and r are zero too, so the corner radius must also vanish; the
  // bulb then collapses to zero size and CheckBuildUp reports Unusable.
  b.c = none ? 0 : kBulbCornerRadius;
  // B1 centres the web under the flange, B2 takes B as its distance from the flange's left edge.
  // For B1 with A = 200 and t = 9.5 the web starts at 100 - 4.75 = 95.25.
  b.xw = b1 ? V(v, 0) / 2 - b.f.t / 2 : V(v, 1);
  const double s3 = std::sqrt(3.0);
  // The height of the fillet centre is solved so that the straight piece from point 17 to 18 is
  // tangent to both arcs and slopes at 30 degrees. For g = 23 and r = 7 it is 7 + 37 / sqrt(3),
  // about 28.36.
  b.yc = b.f.r + (s3 * b.f.g + 2 * s3 * b.f.r) / 3;
  return b;
}

// Appends pieces to the table and remembers whether one was refused, so a caller can write a whole
// outline and ask Ok() once at the end.
class OutlineWriter {
 public:
  explicit OutlineWriter(ShapeElemTable& t) : t_(t) {}
  void Line(double x1, double y1, double x2, double y2) {
    // Flush edges give pieces of no length, for example the first underside piece of G1 when D is
    // 0. Leaving them out does not open the chain, as their ends coincide.
    if (std::hypot(x2 - x1, y2 - y1) < kMinPiece) return;
    // The add stands before && so that it runs even after an earlier refusal; once false, ok_
    // stays false.
    ok_ = t_.AddLine(x1, y1, x2, y2) && ok_;
  }
  void Chain(const std::vector<BuildUpPoint>& pts) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
  }
  void Arc(const BuildUpPoint& s, const BuildUpPoint& c, const BuildUpPoint& e) {
    // An arc with coinciding ends or no radius has no usable centre angle, so it is dropped before
    // CompleteArc sees it.
    if (std::hypot(e.x - s.x, e.y - s.y) < kMinPiece || std::hypot(s.x - c.x, s.y - c.y) < kMinPiece ||
        std::hypot(e.x - c.x, e.y - c.y) < kMinPiece)
      return;
    ok_ = t_.AddArc(CompleteArc(s.x, s.y, c.x, c.y, e.x, e.y)) && ok_;
  }
  bool Ok() const { return ok_; }

 private:
  static constexpr double kMinPiece = 1e-8;
  ShapeElemTable& t_;
  bool ok_ = true;
};

}  // namespace

std::string_view BuildUpTag(BuildUpKind kind) { return Info(kind).tag; }
std::string_view BuildUpCaption(BuildUpKind kind) { return Info(kind).caption; }
int BuildUpValueCount(BuildUpKind kind) { return Info(kind).values; }
int BuildUpBoxCount(BuildUpKind kind) { return static_cast<int>(Info(kind).letters.size()); }
std::vector<std::string> BuildUpBoxLetters(BuildUpKind kind) { return Info(kind).letters; }
bool IsBulbKind(BuildUpKind kind) { return kind == BuildUpKind::B1 || kind == BuildUpKind::B2; }
BuildUpKind BuildUpKindAt(int index) { return static_cast<BuildUpKind>(std::clamp(index, 0, kBuildUpKinds - 1)); }

BulbFlat BulbFlatAt(int index) {
  static constexpr std::array<BulbFlat, kBulbFlatCount> sizes{{
      {"180x9.5x23", 180, 9.5, 23, 7},
      {"200x10x26.5", 200, 10, 26.5, 8},
      {"230x11x30", 230, 11, 30, 9},
      {"250x12x33", 250, 12, 33, 10},
  }};
  if (index < 0 || index >= kBulbFlatCount) return {};
  return sizes[static_cast<std::size_t>(index)];
}

BuildUpDims DefaultBuildUpDims() {
  BuildUpDims d;
  for (int k = 0; k < kBuildUpKinds; ++k) d.values[static_cast<std::size_t>(k)] = Kinds()[static_cast<std::size_t>(k)].defaults;
  return d;
}

std::vector<std::string> BuildUpDefLines(const BuildUpDims& dims) {
  std::vector<std::string> lines;
  lines.push_back(basic::Str(static_cast<std::int32_t>(dims.current)));
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    // V supplies 0 for values missing from a short list, so the number of lines stays the same and
    // later templates keep their places in the file.
    for (int n = 0; n < BuildUpValueCount(kind); ++n) lines.push_back(basic::Str(V(dims.Of(kind), static_cast<std::size_t>(n))));
  }
  return lines;
}

void WriteBuildUpDef(const std::string& path, const BuildUpDims& dims) { textfile::WriteLines(path, BuildUpDefLines(dims)); }

BuildUpDims ReadBuildUpDef(const std::string& path) { return ReadBuildUpDef(path, DefaultBuildUpDims()); }

BuildUpDims ReadBuildUpDef(const std::string& path, BuildUpDims start) {
  std::error_code ec;
  // With the error code given, a path that cannot be examined does not throw but counts as
  // missing.
  if (!std::filesystem::exists(path, ec)) return start;
  textfile::LineSource in = textfile::LineSource::Open(path);
  auto number = [&in]() {
    const textfile::RecordFields r = in.Split(in.Next());
    if (r.Count() != 1) in.Fail("数値が 1 つではありません");
    return in.Num(r, 1);
  };
  auto whole = [&in](double v, int lo, int hi, const std::string& what) {
    // NaN is refused as well, since it differs from its own floor.
    if (v != std::floor(v) || v < lo || v > hi) in.Fail(what + "が " + std::to_string(lo) + "～" + std::to_string(hi) + " の整数ではありません");
    return static_cast<int>(v);
  };
  // A last line without its line end was cut inside: its value may be only
  // the start of the one written (a thickness of 12 cut to 1), so it is
  // left out with the lines after it, which keep their defaults.
  const int usable = in.LineCount() - (in.LastLineEnded() ? 0 : 1);
  // Asked before each number. With 10 lines and the last one unended, usable is 9 and the tenth is
  // not read; with usable at 0 or below, start comes back unchanged.
  auto ended = [&in, usable] { return in.LineNo() >= usable; };
  if (ended()) return start;
  start.current = static_cast<std::int16_t>(whole(number(), 0, kBuildUpKinds - 1, "形状の番号"));
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    std::vector<double>& v = start.Of(kind);
    // The list gets its full length before reading, so the indexing below stays in range even if
    // start came with a shorter one, and a file ending midway leaves zeros in the added places.
    v.resize(static_cast<std::size_t>(BuildUpValueCount(kind)), 0.0);
    for (int n = 0; n < BuildUpValueCount(kind); ++n) {
      if (ended()) return start;
      double x = number();
      // Only the list index must be whole: 9.5 is a good thickness, but 1.5 names no profile. Here
      // -1 is accepted and means that none is chosen.
      if (IsBulbKind(kind) && n == BuildUpValueCount(kind) - 1) x = whole(x, -1, kBulbFlatCount - 1, "球平形鋼サイズの番号");
      v[static_cast<std::size_t>(n)] = x;
    }
  }
  return start;
}

double BuildUpBoxValue(std::string_view text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    // Infinity carries the failure into the points, where CheckBuildUp finds it. Should two
    // infinities be subtracted, the resulting NaN fails the same test.
    return std::numeric_limits<double>::infinity();
  }
}

std::string BuildUpBoxText(double value) { return basic::CStr(value); }

std::string BuildUpSizeName(BuildUpKind kind, const std::vector<std::string>& boxTexts, std::string_view bulbText) {
  std::string name(BuildUpTag(kind));
  name += "_";
  if (IsBulbKind(kind)) {
    name += bulbText;
    // The plus sign is written even when no bulb flat is chosen, giving "B1_+200x20".
    name += "+";
  }
  for (std::size_t i = 0; i < boxTexts.size(); ++i) {
    if (i > 0) name += "x";
    name += boxTexts[i];
  }
  return name;
}

// y runs upwards from the lower end of the section. The order of the Plate calls in each case is
// relied on by Inconsistent and by the outline, so a plate added or moved here needs changes in
// both.
BuildUpPoints BuildUpPointsOf(BuildUpKind kind, const std::vector<double>& v) {
  BuildUpPoints p;
  switch (kind) {
    case BuildUpKind::T1:
    case BuildUpKind::T2: {
      const bool t1 = kind == BuildUpKind::T1;
      const double a = V(v, 0), b = V(v, 1);
      const double ft = V(v, t1 ? 2 : 3), wt = V(v, t1 ? 3 : 4);
      // T1 centres the web, T2 places it at C. The T1 defaults give 250 - 30 = 220, so the web
      // spans x 220..280 and y 0..600 below a flange at y 600..650.
      const double w = t1 ? a / 2 - wt / 2 : V(v, 2);
      Plate(p, 0, a, b, b + ft);
      Plate(p, w, w + wt, 0, b);
      break;
    }
    case BuildUpKind::H1:
    case BuildUpKind::H2: {
      const bool h1 = kind == BuildUpKind::H1;
      const double a = V(v, 0), b = V(v, 1), c = V(v, 2);
      // H2 has D and E between C and the thicknesses, so T1 sits at position 5 instead of 3.
      const std::size_t o = h1 ? 3 : 5;
      const double t1 = V(v, o), t2 = V(v, o + 1), t3 = V(v, o + 2);
      FlangeEdges f;
      if (h1) {
        f.w = a / 2 - t3 / 2;
        // H1 centres everything on the upper flange, which stays at x = 0; a wider lower flange
        // therefore begins at a negative x, as with A = 400 and B = 500, where u is -50.
        f.u = a / 2 - b / 2;
      } else {
        f = OffsetFlanges(V(v, 3), V(v, 4));
      }
      // C is the clear web height between the flanges. The H1 defaults put the lower flange at y
      // 0..40, the web at 40..640 and the upper flange at 640..690.
      Plate(p, f.s, f.s + a, c + t2, c + t2 + t1);
      Plate(p, f.u, f.u + b, 0, t2);
      Plate(p, f.w, f.w + t3, t2, c + t2);
      break;
    }
    case BuildUpKind::F1:
    case BuildUpKind::F2: {
      const bool f1 = kind == BuildUpKind::F1;
      const double a = V(v, 0), b = V(v, 1), c = V(v, 2);
      const std::size_t o = f1 ? 4 : 5;
      const double t1 = V(v, o), t2 = V(v, o + 1), t3 = V(v, o + 2);
      const double w = f1 ? a / 2 - t2 / 2 : V(v, 3);
      const double h = f1 ? V(v, 3) : V(v, 4);
      Plate(p, 0, a, b, b + t1);
      Plate(p, w, w + t2, 0, b);
      // The side plate starts on the web's right face and stands C out from it, with its lower
      // edge at height h. The F1 defaults give x 280..480 and y 100..140.
      Plate(p, w + t2, w + t2 + c, h, h + t3, true);
      break;
    }
    case BuildUpKind::P1: {
      const double a = V(v, 0), b = V(v, 1), c = V(v, 2), f = V(v, 5);
      const double t1 = V(v, 6), t2 = V(v, 7), t3 = V(v, 8), t4 = V(v, 9);
      const FlangeEdges e = OffsetFlanges(V(v, 3), V(v, 4));
      // F runs from the upper flange's right edge back to the right web's outer face. The defaults
      // give 0 + 500 - 150 - 70 = 280, so that web spans x 280..350.
      const double w2 = e.s + a - f - t4;
      Plate(p, e.s, e.s + a, c + t2, c + t2 + t1);
      Plate(p, e.u, e.u + b, 0, t2);
      Plate(p, e.w, e.w + t3, t2, c + t2);
      Plate(p, w2, w2 + t4, t2, c + t2);
      break;
    }
    case BuildUpKind::G1: {
      const double a = V(v, 0), b = V(v, 1), c = V(v, 2), d = V(v, 3), e = V(v, 4);
      const double t1 = V(v, 5), t2 = V(v, 6), t3 = V(v, 7);
      // The longer leg sets the flange's underside, so its foot stands at y = 0 and the shorter
      // one ends above. With B = 600 and C = 400 the left leg spans y 0..600, the right one
      // 200..600.
      const double m = c <= b ? b : c;
      Plate(p, 0, a, m, m + t1);
      Plate(p, d, d + t2, m - b, m);
      Plate(p, a - e - t3, a - e, m - c, m);
      break;
    }
    case BuildUpKind::B1:
    case BuildUpKind::B2: {
      const double a = V(v, 0), t1 = V(v, kind == BuildUpKind::B1 ? 1 : 2);
      const Bulb b = BulbOf(v, kind);
      const double xw = b.xw, h = b.f.h, t = b.f.t, g = b.f.g, r = b.f.r, c = b.c;
      Plate(p, 0, a, h, h + t1);
      // The check quadrilateral of the bulb: its web, its foot and the
      // bulb's width; used for the checks and the preview's extent.
      p.points.insert(p.points.end(), {{xw, 0}, {xw + t + g, 0}, {xw + t, h}, {xw, h}, {xw, 0}});
      ++p.plates;
      const double c60 = geometry::CosDeg(60), s60 = geometry::SinDeg(60);
      // The bulb centre lies r inside the bulb's outer edge and r above the foot, the fillet
      // centre r to the right of the web. For B1 at its defaults they are (120.75, 7) and about
      // (111.75, 28.36).
      const BuildUpPoint p16{xw + t + g - r, r}, p19{xw + t + r, b.yc};
      // The order is fixed: two plates fill points 1..10, so these become 11..21, the numbers that
      // Profile(n) looks up.
      p.points.insert(p.points.end(), {
                                          {xw, h},                                  // 11
                                          {xw, c},                                  // 12
                                          {xw + c, c},                              // 13 corner centre
                                          {xw + c, 0},                              // 14
                                          {xw + t + g - r, 0},                      // 15
                                          p16,                                      // 16 bulb centre
                                          {p16.x + r * c60, p16.y + r * s60},       // 17
                                          {p19.x - r * c60, p19.y - r * s60},       // 18
                                          p19,                                      // 19 fillet centre
                                          {xw + t, b.yc},                           // 20
                                          {xw + t, h},                              // 21
                                      });
      break;
    }
  }
  return p;
}

namespace {

// Tells whether parts overlap or stand out. Plates count from 0 and corners from 1 (lower left,
// then counterclockwise). The comparisons are strict, so parts that end flush are accepted.
bool Inconsistent(BuildUpKind kind, const std::vector<double>& v, const BuildUpPoints& p) {
  auto corner = [&p](int plate, int n) { return p.points[static_cast<std::size_t>(plate * 5 + n - 1)]; };
  switch (kind) {
    case BuildUpKind::T1:
    case BuildUpKind::T2:
      // The flange's right edge left of the web's right face.
      return corner(0, 2).x < corner(1, 2).x;
    case BuildUpKind::H1:
    case BuildUpKind::H2:
      // Both flanges must reach at least to the web's right face.
      return corner(0, 2).x < corner(2, 2).x || corner(1, 2).x < corner(2, 2).x;
    case BuildUpKind::F1:
    case BuildUpKind::F2:
      // Or the side plate reaching into the flange.
      return corner(0, 2).x < corner(1, 2).x || corner(0, 1).y < corner(2, 4).y;
    case BuildUpKind::P1:
      // F not below 0 keeps the right web under the upper flange. The other tests keep the two
      // webs from overlapping and the lower flange reaching under the right web.
      return V(v, 5) < 0 || corner(3, 1).x < corner(2, 2).x || corner(1, 2).x < corner(3, 2).x;
    case BuildUpKind::G1:
      return V(v, 4) < 0 || corner(2, 1).x < corner(1, 2).x;
    case BuildUpKind::B1:
    case BuildUpKind::B2:
      // The web of the bulb flat is the check quadrilateral's upper edge.
      return corner(0, 2).x < corner(1, 3).x;
  }
  return false;
}

}  // namespace

BuildUpCheck CheckBuildUp(BuildUpKind kind, const std::vector<double>& values, const BuildUpPoints& p) {
  BuildUpCheck out;
  for (const BuildUpPoint& q : p.points) {
    // This test has to come first: comparisons with NaN are false, so the later tests would let
    // such a point pass.
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
      out.state = BuildUpState::OutOfRange;
      return out;
    }
  }
  for (int k = 0; k < p.plates; ++k) {
    const BuildUpPoint& c1 = p.points[static_cast<std::size_t>(k * 5)];
    const BuildUpPoint& c2 = p.points[static_cast<std::size_t>(k * 5 + 1)];
    const BuildUpPoint& c4 = p.points[static_cast<std::size_t>(k * 5 + 3)];
    // Catches a plate without width or height. The early return leaves the window at zero, which
    // is harmless because Drawn() is false for this state.
    if (c2.x == c1.x || c4.y == c1.y) {
      out.state = BuildUpState::Unusable;
      return out;
    }
  }
  out.state = Inconsistent(kind, values, p) ? BuildUpState::Inconsistent : BuildUpState::Usable;
  // The extent over every corner of the plates, so that the bulb reaching
  // beyond its web is inside the picture too.
  double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
  // The profile points after the plates are not visited; the check quadrilateral already covers
  // the bulb's full width.
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.plates) * 5; ++i) {
    xmin = std::min(xmin, p.points[i].x);
    xmax = std::max(xmax, p.points[i].x);
    ymin = std::min(ymin, p.points[i].y);
    ymax = std::max(ymax, p.points[i].y);
  }
  const double size = (ymax - ymin) >= (xmax - xmin) ? ymax - ymin : xmax - xmin;
  // The T1 defaults span 500 by 650, so half is 650 / 2 * 1.2 = 390 around the centre (250, 325).
  out.half = size / 2 * 1.2;
  out.cx = (xmax + xmin) / 2;
  out.cy = (ymax + ymin) / 2;
  constexpr double kLimit = 1000000;
  // It is the window with its margin that is limited, not the part itself, and the result replaces
  // a Usable or Inconsistent state set above.
  if (std::abs(out.cx - out.half) > kLimit || std::abs(out.cy + out.half) > kLimit ||
      std::abs(out.cx + out.half) > kLimit || std::abs(out.cy - out.half) > kLimit)
    out.state = BuildUpState::OutOfRange;
  return out;
}

// Does not call CheckBuildUp, so whether the dimensions make a shape is to be settled before. The
// table loses its old contents even when the new outline fails.
bool GenerateBuildUpOutline(BuildUpKind kind, const std::vector<double>& v, ShapeElemTable& table) {
  table.Clear();
  OutlineWriter out(table);
  const BuildUpPoints p = BuildUpPointsOf(kind, v);
  auto corner = [&p](int plate, int n) { return p.points[static_cast<std::size_t>(plate * 5 + n - 1)]; };
  switch (kind) {
    case BuildUpKind::T1:
    case BuildUpKind::T2: {
      // Flange underside from the left, down the web, back up, on to the
      // right, over the top.
      const BuildUpPoint f1 = corner(0, 1), f2 = corner(0, 2), f3 = corner(0, 3), f4 = corner(0, 4);
      const BuildUpPoint w1 = corner(1, 1), w2 = corner(1, 2);
      out.Chain({f1, {w1.x, f1.y}, w1, w2, {w2.x, f1.y}, f2, f3, f4, f1});
      break;
    }
    case BuildUpKind::H1:
    case BuildUpKind::H2:
    case BuildUpKind::P1: {
      const BuildUpPoint t1 = corner(0, 1), t2 = corner(0, 2), t3 = corner(0, 3), t4 = corner(0, 4);
      const BuildUpPoint b1 = corner(1, 1), b2 = corner(1, 2), b3 = corner(1, 3);
      const double wl = corner(2, 1).x;
      // In the box section the outer chain goes round both webs, so its right side is the outer
      // face of the second web.
      const double wr = kind == BuildUpKind::P1 ? corner(3, 2).x : corner(2, 2).x;
      out.Chain({t1, {wl, t1.y}, {wl, b3.y}, {b1.x, b3.y}, b1, b2, b3, {wr, b3.y}, {wr, t1.y}, t2, t3, t4, t1});
      if (kind == BuildUpKind::P1) {
        // The closed cell, clockwise.
        const double il = corner(2, 2).x, ir = corner(3, 1).x;
        // Runs against the counterclockwise outer chain. With the defaults the cell spans x
        // 160..280 and y 40..640.
        out.Chain({{il, b3.y}, {il, t1.y}, {ir, t1.y}, {ir, b3.y}, {il, b3.y}});
      }
      break;
    }
    case BuildUpKind::F1:
    case BuildUpKind::F2: {
      const BuildUpPoint f1 = corner(0, 1), f2 = corner(0, 2), f3 = corner(0, 3), f4 = corner(0, 4);
      const BuildUpPoint w1 = corner(1, 1), w2 = corner(1, 2);
      const BuildUpPoint s1 = corner(2, 1), s2 = corner(2, 2), s3 = corner(2, 3), s4 = corner(2, 4);
      // s1 and s4 lie on the web's right face, so the chain climbs the web, steps out round the
      // side plate and returns to the same face.
      out.Chain({f1, {w1.x, f1.y}, w1, w2, s1, s2, s3, s4, {w2.x, f1.y}, f2, f3, f4, f1});
      break;
    }
    case BuildUpKind::G1: {
      const BuildUpPoint f1 = corner(0, 1), f2 = corner(0, 2), f3 = corner(0, 3), f4 = corner(0, 4);
      const BuildUpPoint l1 = corner(1, 1), l2 = corner(1, 2), r1 = corner(2, 1), r2 = corner(2, 2);
      // Between the legs the chain follows the flange's underside, from the left leg's right face
      // to the right leg's left face.
      out.Chain({f1, {l1.x, f1.y}, l1, l2, {l2.x, f1.y}, {r1.x, f1.y}, r1, r2, {r2.x, f1.y}, f2, f3, f4, f1});
      break;
    }
    case BuildUpKind::B1:
    case BuildUpKind::B2: {
      const BuildUpPoint f1 = corner(0, 1), f2 = corner(0, 2), f3 = corner(0, 3), f4 = corner(0, 4);
      auto P = [&p](int n) { return p.Profile(n); };
      // The straight pieces are written first and the arcs after them, so table order is not the
      // order along the outline. The loop closes through shared end points: 12 to 14, 15 to 17 and
      // 18 to 20 are bridged by arcs.
      out.Line(f1.x, f1.y, P(11).x, P(11).y);
      out.Line(P(11).x, P(11).y, P(12).x, P(12).y);
      out.Line(P(14).x, P(14).y, P(15).x, P(15).y);
      out.Line(P(17).x, P(17).y, P(18).x, P(18).y);
      out.Line(P(20).x, P(20).y, P(21).x, P(21).y);
      out.Line(P(21).x, P(21).y, f2.x, f2.y);
      out.Chain({f2, f3, f4, f1});
      out.Arc(P(12), P(13), P(14));
      out.Arc(P(15), P(16), P(17));
      // Given from 20 to 18, against the run of the outline, so that this arc turns
      // counterclockwise about its centre like the other two.
      out.Arc(P(20), P(19), P(18));
      break;
    }
  }
  // Empties the table after a refusal, so that no partial outline is left behind.
  if (!out.Ok()) table.Clear();
  return out.Ok();
}

}  // namespace section
