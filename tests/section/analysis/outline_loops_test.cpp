// Tracing the outline into loops: orientation and nesting, repeated and
// too-short elements left out (unless together they drew more than a
// point), and every malformed outline refused with a
// message that names the place.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "section/analysis/outline_loops.h"

namespace section {
namespace {

void AddRect(OutlineShape& s, double x0, double y0, double x1, double y1, bool clockwise = false) {
  if (!clockwise)
    s.lines.insert(s.lines.end(), {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}});
  else
    s.lines.insert(s.lines.end(), {{x0, y0, x0, y1}, {x0, y1, x1, y1}, {x1, y1, x1, y0}, {x1, y0, x0, y0}});
}

double LoopArea(const Outline& o, const OutlineLoop& l) {
  return TwiceSignedArea(LoopPolyline(o, l, [](double) { return 64; }, [](double) { return 256; })) / 2;
}

TEST(OutlineLoops, OrientsOuterLoopsCounterClockwiseAndHolesClockwise) {
  OutlineShape s;
  AddRect(s, 0, 0, 100, 60, true);   // drawn clockwise
  AddRect(s, 10, 10, 40, 50);        // a hole drawn counter-clockwise
  s.circles.push_back({70, 30, 10});  // a round hole
  // An island inside the first hole: material again.
  AddRect(s, 20, 20, 30, 40, true);
  // Lines of the outer loop given reversed and out of order.
  std::swap(s.lines[0], s.lines[2]);
  std::swap(s.lines[0].x1, s.lines[0].x2);
  std::swap(s.lines[0].y1, s.lines[0].y2);
  const TraceResult r = TraceOutline(s, 0.001);
  ASSERT_EQ(r.check.fault, OutlineFault::None) << r.check.message;
  ASSERT_EQ(r.outline.loops.size(), 4u);
  int holes = 0;
  for (const OutlineLoop& l : r.outline.loops) {
    const double a = LoopArea(r.outline, l);
    EXPECT_EQ(l.hole, a < 0) << a;
    holes += l.hole;
  }
  EXPECT_EQ(holes, 2);
  EXPECT_DOUBLE_EQ(r.outline.xMax, 100);
  EXPECT_DOUBLE_EQ(r.outline.yMin, 0);
}

TEST(OutlineLoops, LeavesOutRepeatsAndElementsShorterThanTheTolerance) {
  OutlineShape s;
  AddRect(s, 0, 0, 10, 10);
  s.lines.push_back({10, 0, 0, 0});          // the bottom again, reversed
  s.lines.push_back({0, 0, 10.0000001, 0});  // within the tolerance
  s.lines.push_back({5, 5, 5.0002, 5});      // shorter than the tolerance
  const TraceResult r = TraceOutline(s, 0.001);
  ASSERT_EQ(r.check.fault, OutlineFault::None) << r.check.message;
  EXPECT_EQ(r.outline.shape.lines.size(), 4u);
  EXPECT_EQ(r.outline.loops.size(), 1u);
}

TEST(OutlineLoops, ArcsJoinLinesAndWidenTheExtent) {
  // A 100 x 40 rectangle with its top-right corner rounded (r = 20), and
  // the arc given with an end angle above 360.
  OutlineShape s;
  s.lines = {{0, 0, 100, 0}, {100, 0, 100, 20}, {80, 40, 0, 40}, {0, 40, 0, 0}};
  s.arcs = {{80, 20, 20, 360, 450}};
  const TraceResult r = TraceOutline(s, 0.001);
  ASSERT_EQ(r.check.fault, OutlineFault::None) << r.check.message;
  EXPECT_NEAR(r.outline.shape.arcs[0].ang1, 0, 1e-12);
  EXPECT_NEAR(r.outline.shape.arcs[0].ang2, 90, 1e-12);
  EXPECT_NEAR(r.outline.xMax, 100, 1e-12);
  EXPECT_NEAR(r.outline.yMax, 40, 1e-12);
}

TEST(OutlineLoops, RefusesMalformedOutlinesNamingThePlace) {
  struct Case {
    const char* name;
    OutlineShape shape;
    OutlineFault fault;
    const char* place;      // in the message
    const char* otherPlace;  // or this one: either end of a gap, either branch point
  };
  OutlineShape open;
  open.lines = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.5}};
  OutlineShape branch;
  AddRect(branch, 0, 0, 10, 10);
  branch.lines.push_back({10, 10, 20, 20});
  branch.lines.push_back({20, 20, 10, 0});
  OutlineShape bowtie;
  bowtie.lines = {{0, 0, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}};
  OutlineShape touching;
  AddRect(touching, 0, 0, 10, 10);
  AddRect(touching, 2, 2, 10, 8);  // a hole whose side lies on the outline
  OutlineShape crossingHole;
  AddRect(crossingHole, 0, 0, 10, 10);
  crossingHole.circles.push_back({10, 5, 2});
  OutlineShape gap;
  gap.lines = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.01}};
  const Case cases[] = {
      {"open end", open, OutlineFault::OpenEnd, "点(0, 0.5)", "点(0, 0)"},
      {"three ends in a point", branch, OutlineFault::Branch, "点(10, 10)", "点(10, 0)"},
      {"self-crossing", bowtie, OutlineFault::Crossing, "点(5, 5)", "点(5, 5)"},
      {"hole on the outline", touching, OutlineFault::HoleTouches, "点(10, ", "点(10, "},
      {"circle across the outline", crossingHole, OutlineFault::HoleTouches, "点(10, ", "点(10, "},
      {"gap wider than the tolerance", gap, OutlineFault::OpenEnd, "点(0, 0.01)", "点(0, 0)"},
      {"nothing", OutlineShape{}, OutlineFault::Empty, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TraceResult r = TraceOutline(c.shape, 0.001);
    EXPECT_EQ(r.check.fault, c.fault) << r.check.message;
    EXPECT_TRUE(r.check.message.find(c.place) != std::string::npos ||
                r.check.message.find(c.otherPlace) != std::string::npos)
        << r.check.message;
    EXPECT_TRUE(r.outline.loops.empty());
  }
  // The same gap within a tolerance of 0.1 closes.
  EXPECT_EQ(TraceOutline(gap, 0.1).check.fault, OutlineFault::None);
}

TEST(OutlineLoops, EachStepTellsARefusedOutlineInItsOwnWords) {
  // The shape check after a change, grid placement and the line integral
  // each say what they found in their own text, the place on the line
  // after it; a shape without elements, or beyond the mesh's range, is told
  // in the words of that fault alone.
  OutlineShape open;
  open.lines = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.5}};
  const OutlineCheck check = TraceOutline(open, 0.001).check;
  ASSERT_EQ(check.fault, OutlineFault::OpenEnd);
  const std::string place = "点(0, 0)で要素の端が他の要素につながっていません。";
  EXPECT_EQ(check.place, place);
  EXPECT_EQ(check.message, "外周形状が閉じていないか不正な島要素が含まれています。\n" + place);
  EXPECT_EQ(OutlineMessage(check, OutlineStep::ShapeCheck), check.message);
  EXPECT_EQ(OutlineMessage(check, OutlineStep::GridPlacement),
            "外周要素の認識に不正がありました．同一点許容値を見直してみてください．\n" + place);
  EXPECT_EQ(OutlineMessage(check, OutlineStep::StripScan),
            "断面形状が閉じていないか不正な島要素が含まれていますので処理を中止します。\n" + place);

  OutlineShape far;
  AddRect(far, 0, 0, 1e6, 10);
  for (const OutlineShape& shape : {far, OutlineShape{}}) {
    const OutlineCheck own = TraceOutline(shape, 0.001).check;
    ASSERT_NE(own.fault, OutlineFault::None);
    for (OutlineStep step : {OutlineStep::ShapeCheck, OutlineStep::GridPlacement, OutlineStep::StripScan})
      EXPECT_EQ(OutlineMessage(own, step), own.place);
  }
  EXPECT_EQ(OutlineMessage(TraceOutline(open, 0.6).check, OutlineStep::GridPlacement), "");
}

// An ellipse of n chords about (cx, cy), drawn clockwise from its right end
// (a hole).
void AddEllipse(OutlineShape& s, double cx, double cy, double a, double b, int n) {
  const double pi = 3.14159265358979323846;
  auto at = [&](int k) { return std::pair{cx + a * std::cos(-2 * pi * k / n), cy + b * std::sin(-2 * pi * k / n)}; };
  for (int k = 0; k < n; ++k) {
    const auto [x1, y1] = at(k);
    const auto [x2, y2] = at((k + 1) % n);
    s.lines.push_back({x1, y1, x2, y2});
  }
}

std::string Place(double x, double y) {
  auto mm = [](double v) {
    std::string t = std::to_string(std::round(v * 1000) / 1000);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
  };
  return "点(" + mm(x) + ", " + mm(y) + ")";
}

TEST(OutlineLoops, AHoleOfLinesAllShorterThanTheToleranceIsRefusedNotLeftOut) {
  // Seeded plates with an elliptic hole of chords all below the tolerance
  // (its longest chord, at the ends of the minor axis, 0.5 to 0.95 of it):
  // the hole would vanish and the plate count whole, so the outline is
  // refused at the hole's first point. The same hole in chords of at least
  // 1.05 times the tolerance is traced as a hole.
  const double tol = 0.001, pi = 3.14159265358979323846;
  std::mt19937 rng(78);
  std::uniform_real_distribution<double> u(0, 1);
  for (int run = 0; run < 40; ++run) {
    const double w = 2 + 20 * u(rng), h = w * (0.3 + 0.7 * u(rng));
    // Holes up to a millimetre across, and every fifth of a few micrometres.
    const double a = run % 5 == 0 ? 0.002 + 0.02 * u(rng) : std::min(0.3 * std::min(w, h), 0.05 + 0.95 * u(rng));
    const double b = a * (0.5 + 0.5 * u(rng));
    const double cx = w / 2 + 0.05 * w * (u(rng) - 0.5), cy = h / 2 + 0.05 * h * (u(rng) - 0.5);
    const double ratio = 0.5 + 0.45 * u(rng);
    const int fine = static_cast<int>(std::ceil(2 * pi * a / (ratio * tol)));
    const int coarse = static_cast<int>(std::floor(2 * pi * b / (1.1 * tol)));
    SCOPED_TRACE("run " + std::to_string(run) + ": a " + std::to_string(a) + ", b " + std::to_string(b) + ", " +
                 std::to_string(fine) + " and " + std::to_string(coarse) + " chords");
    OutlineShape s;
    AddRect(s, 0, 0, w, h);
    AddEllipse(s, cx, cy, a, b, fine);
    const TraceResult r = TraceOutline(s, tol);
    EXPECT_EQ(r.check.fault, OutlineFault::ShortLines) << r.check.message;
    EXPECT_EQ(r.check.place, Place(cx + a, cy) +
                                 "付近の線分がすべて同一点許容値より短いため、外形線を認識できません。"
                                 "同一点許容値を小さくするか、線分を減らして長くしてください。");
    EXPECT_EQ(r.check.message, std::string(kShapeCheckText) + "\n" + r.check.place);
    EXPECT_TRUE(r.outline.loops.empty());
    if (coarse < 8) continue;
    OutlineShape c;
    AddRect(c, 0, 0, w, h);
    AddEllipse(c, cx, cy, a, b, coarse);
    const TraceResult ok = TraceOutline(c, tol);
    ASSERT_EQ(ok.check.fault, OutlineFault::None) << ok.check.message;
    ASSERT_EQ(ok.outline.loops.size(), 2u);
    EXPECT_NE(ok.outline.loops[0].hole, ok.outline.loops[1].hole);
  }
}

TEST(OutlineLoops, SliversAtAPointAreStillLeftOut) {
  // Lines shorter than the tolerance that join points nearer than it: one
  // between two sides, two in a row, one at a corner, one lying alone. Each
  // is left out and the square traces as the four sides. Three in a row
  // that bridge 2.5 times the tolerance drew a piece of the outline and
  // refuse it.
  const double tol = 0.001;
  struct Case {
    const char* name;
    std::vector<OutlineLine> extra;
    std::vector<OutlineLine> sides;
  };
  const std::vector<OutlineLine> square = {{10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
  auto with = [&](std::vector<OutlineLine> bottom) {
    bottom.insert(bottom.end(), square.begin(), square.end());
    return bottom;
  };
  const Case cases[] = {
      {"one between two lines", {{5, 0, 5.0008, 0}}, with({{0, 0, 5, 0}, {5.0008, 0, 10, 0}})},
      {"two in a row", {{5, 0, 5.0004, 0.0001}, {5.0004, 0.0001, 5.0008, 0}}, with({{0, 0, 5, 0}, {5.0008, 0, 10, 0}})},
      {"one at a corner", {{10, 0, 10.0003, 0.0005}}, with({{0, 0, 10, 0}})},
      {"one alone", {{3, 3, 3.0009, 3}}, with({{0, 0, 10, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutlineShape s;
    s.lines = c.sides;
    s.lines.insert(s.lines.end(), c.extra.begin(), c.extra.end());
    const TraceResult r = TraceOutline(s, tol);
    ASSERT_EQ(r.check.fault, OutlineFault::None) << r.check.message;
    ASSERT_EQ(r.outline.loops.size(), 1u);
    EXPECT_EQ(r.outline.shape.lines.size(), c.sides.size());
    EXPECT_NEAR(LoopArea(r.outline, r.outline.loops[0]), 100, 0.01);
  }
  OutlineShape bridge;
  bridge.lines = with({{0, 0, 5, 0}, {5.0025, 0, 10, 0}});
  bridge.lines.insert(bridge.lines.end(), {{5, 0, 5.0009, 0}, {5.0009, 0, 5.0017, 0}, {5.0017, 0, 5.0025, 0}});
  const TraceResult r = TraceOutline(bridge, tol);
  EXPECT_EQ(r.check.fault, OutlineFault::ShortLines) << r.check.message;
  EXPECT_NE(r.check.message.find("点(5, 0)付近の線分"), std::string::npos) << r.check.message;
}

}  // namespace
}  // namespace section
