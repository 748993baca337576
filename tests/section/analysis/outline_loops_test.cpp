// Tracing the outline into loops: orientation and nesting, repeated and
// too-short elements left out, and every malformed outline refused with a
// message that names the place.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace section
