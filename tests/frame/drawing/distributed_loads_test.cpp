// Bands of member loads and trapezoid sets: arrow geometry at both ends,
// back lines, plan-view dots, labels, pens and the filters.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "frame/drawing/layers.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabels;
using test::ExpectLines;
using test::kTol;
using test::Label;
using test::Seg;

const double kCos30 = std::sqrt(3.0) / 2;
constexpr VbColor kDistColor = RGB(10, 20, 30);
constexpr VbColor kTrapColor = RGB(200, 100, 50);

// Member 1 from node 1 (0, 0, 0) to node 2 (10, 0, 0), seen along Y from
// 30 degrees above (a Z offset shows as cos 30°, a Y offset as sin 30°),
// or from straight above. Load unit 2, largest intensity 10, automatic
// arrow scaling, line width factor 2, force in N and length in mm.
struct Bands : test::PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  explicit Bands(double elevation = 30) {
    Node(0, 0, 0);
    Node(10, 0, 0);
    doc.Model.Model.Elems.Count = 1;
    doc.Model.Model.Elems.Rec[1] = {1, 2, 1, 0};
    View(0, elevation);
    PictureView& v = doc.View.Picture;
    v.Terms = drawing::MakeViewTerms(0, elevation);
    for (int n = 1; n <= doc.Model.Model.Nodes.Count; ++n) {
      const NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
      v.NodePic.at(static_cast<std::size_t>(n)) = drawing::Zahyo_To_Pic(v.Terms, r.X, r.Y, r.Z);
    }
    v.LoadUnit = 2;
    v.MaxDistLoad = 10;
    v.LineWidthFactor = 2;
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.ChkDistLoad = 1;
    img.ChkLoadScale = 1;
    img.ChkLoadValDsp = 1;
    img.ChkLoadTanDsp = 1;
    img.TxtLoadDDspCol = {"10", "20", "30"};
    img.TxtLoadTDDspCol = {"200", "100", "50"};
  }
  void Trapezoid(int n1, int n2, std::array<double, 6> values) {
    PatternLoads& l = doc.Model.Model.PLoadWork.Loads;
    const int t = ++l.TrapCount;
    l.TrapNodes[t] = {static_cast<std::int16_t>(n1), static_cast<std::int16_t>(n2)};
    l.TrapValues[t] = values;
  }
  std::vector<CanvasRecord> Prints() const { return pic.RecordsOf(CanvasOp::Print); }
  std::vector<CanvasRecord> Dots() const { return pic.RecordsOf(CanvasOp::PSet); }
};

// Ratio 1 for 10 (ru = 2); -5 is half the largest, ratio -0.5 (ru = -1).
TEST(DistributedLoads, BandOfEachAxisAtBothEnds) {
  const double c = kCos30, s = 0.5;
  struct Case {
    const char* name;
    std::array<double, 3> w;
    std::vector<Seg> lines;
    std::vector<Label> labels;
  };
  const Case cases[] = {
      {"X 10",
       {10, 0, 0},
       {{0, 0, -6, 2 * c}, {0, 0, -6, -2 * c}, {0, 0, -12, 0},
        {10, 0, 4, 2 * c}, {10, 0, 4, -2 * c}, {10, 0, -2, 0}, {-12, 0, -2, 0}},
       {{-7, 0, " 10(N/mm)"}}},
      // Along Y the arrows lie in the view direction: only the Y offsets
      // (times sin 30°) and the Z offsets of the barbs show.
      {"Y -5",
       {0, -5, 0},
       {{0, 0, 0, 3 * s - c}, {0, 0, 0, 3 * s + c}, {0, 0, 0, 6 * s},
        {10, 0, 10, 3 * s - c}, {10, 0, 10, 3 * s + c}, {10, 0, 10, 6 * s}, {0, 6 * s, 10, 6 * s}},
       {{5, 6 * s, "-5(N/mm)"}}},
      // Upright in the picture, 4ru long, barbs 2ru back and 0.7ru wide;
      // the label 5ru below the member's middle.
      {"Z 10",
       {0, 0, 10},
       {{0, 0, 1.4, -4}, {0, 0, -1.4, -4}, {10, 0, 11.4, -4}, {10, 0, 8.6, -4},
        {0, 0, 0, -8}, {10, 0, 10, -8}, {0, -8, 10, -8}},
       {{5, -10, " 10(N/mm)"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Bands f;
    f.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = k.w;
    DrawDistributedLoads(f.ctx);
    ExpectLines(f.Lines(), k.lines);
    ExpectLabels(f.Prints(), k.labels);
    for (const CanvasRecord& r : f.pic.Records()) {
      EXPECT_EQ(r.color, kDistColor);
      EXPECT_EQ(r.state.drawWidth, 2);
    }
  }
}

TEST(DistributedLoads, VerticalLoadInPlanViewIsTwoThickDotsAndALine) {
  Bands f(90);
  f.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = {3, 0, -10};
  DrawDistributedLoads(f.ctx);
  const auto dots = f.Dots();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].x1, 0);
  EXPECT_EQ(dots[1].x1, 10);
  for (const CanvasRecord& d : dots) EXPECT_EQ(d.state.drawWidth, 10);
  // The X band keeps its shaft and its barbs fall onto it (they are offset
  // along Z only); the Z load is the line over the member, in the line pen.
  // 3 is 0.3 of the largest: ratio 0.34.
  const double t = -6 * 0.34 * 2;
  ExpectLines(f.Lines(), {{0, 0, t / 2, 0}, {0, 0, t / 2, 0}, {0, 0, t, 0},
                          {10, 0, 10 + t / 2, 0}, {10, 0, 10 + t / 2, 0}, {10, 0, 10 + t, 0},
                          {t, 0, 10 + t, 0}, {0, 0, 10, 0}});
  EXPECT_EQ(f.Lines().back().state.drawWidth, 2);
  ExpectLabels(f.Prints(), {{5 + t, 0, " 3(N/mm)"}, {5, 10, "-10(N/mm)"}});
}

TEST(DistributedLoads, MembersThatDrawNoBand) {
  struct Case {
    const char* name;
    std::int16_t material, start, end;
    bool outsideGroup;
  };
  const Case cases[] = {
      {"material 0", 0, 1, 2, false},
      {"end node beyond the count", 1, 1, 3, false},
      {"start node 0", 1, 0, 2, false},
      {"outside the display group", 1, 1, 2, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Bands f;
    f.doc.Model.Model.Elems.Rec[1] = {k.start, k.end, k.material, 0};
    f.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = {10, 10, 10};
    if (k.outsideGroup) {
      f.doc.Session.Settings.View.GroupDspOn = 1;
      f.doc.Session.Settings.View.GroupNodeIn[1] = f.doc.Session.Settings.View.GroupNodeIn[2] = 1;
    }
    DrawDistributedLoads(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
  }
}

TEST(DistributedLoads, LabelsFollowTheirSettingsAndFullArrowsWithoutScaling) {
  Bands f;
  f.doc.Session.Settings.ImgSet.ChkLoadTanDsp = 0;
  f.doc.Session.Settings.ImgSet.ChkLoadScale = 0;
  f.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = {0.5, 0, 0};
  DrawDistributedLoads(f.ctx);
  ASSERT_EQ(f.Lines().size(), 7u);
  EXPECT_NEAR(f.Lines()[2].x2, -12, kTol);  // ratio 1 whatever the value
  ExpectLabels(f.Prints(), {{-7, 0, " .5"}});

  Bands off;
  off.doc.Session.Settings.ImgSet.ChkLoadValDsp = 0;
  off.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = {10, 0, 0};
  DrawDistributedLoads(off.ctx);
  EXPECT_EQ(off.Lines().size(), 7u);
  EXPECT_TRUE(off.Prints().empty());

  Bands hidden;
  hidden.doc.Session.Settings.ImgSet.ChkDistLoad = 0;
  hidden.doc.Model.Model.PLoadWork.Loads.DistLoad[1] = {10, 10, 10};
  hidden.Trapezoid(1, 2, {10, 10, 10, 10, 10, 10});
  DrawDistributedLoads(hidden.ctx);
  DrawTrapezoidLoads(hidden.ctx);
  EXPECT_TRUE(hidden.pic.Records().empty());
}

// Start 0, end 10 along X: the start arrow collapses onto node 1 and the
// back line closes a triangle. Start 10, end 5 along Z: ratios 1 and 0.5.
TEST(TrapezoidLoads, BandsWithAnArrowPerEndValue) {
  Bands f;
  f.Trapezoid(1, 2, {0, 0, 10, 10, 0, 5});
  DrawTrapezoidLoads(f.ctx);
  const double c = kCos30;
  ExpectLines(f.Lines(), {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                          {10, 0, 4, 2 * c}, {10, 0, 4, -2 * c}, {10, 0, -2, 0}, {0, 0, -2, 0},
                          {0, 0, 1.4, -4}, {0, 0, -1.4, -4}, {0, 0, 0, -8},
                          {10, 0, 10.7, -2}, {10, 0, 9.3, -2}, {10, 0, 10, -4}, {0, -8, 10, -4}});
  ExpectLabels(f.Prints(),
               {{0, 0, " 0(N/mm)"}, {-2, 0, " 10(N/mm)"}, {0, -8, " 10(N/mm)"}, {10, -4, " 5(N/mm)"}});
  for (const CanvasRecord& r : f.pic.Records()) {
    EXPECT_EQ(r.color, kTrapColor);
    EXPECT_EQ(r.state.drawWidth, 2);
  }
}

// Start and end are never exchanged: a set from node 2 to node 1 has its
// start arrow at node 2.
TEST(TrapezoidLoads, PlanViewAndReversedSet) {
  Bands f(90);
  f.Trapezoid(2, 1, {0, 0, -10, 0, 0, 5});
  DrawTrapezoidLoads(f.ctx);
  const auto dots = f.Dots();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].x1, 10);
  EXPECT_EQ(dots[1].x1, 0);
  for (const CanvasRecord& d : dots) EXPECT_EQ(d.state.drawWidth, 10);
  ExpectLines(f.Lines(), {{10, 0, 0, 0}});
  EXPECT_EQ(f.Lines()[0].state.drawWidth, 2);
  ExpectLabels(f.Prints(), {{10, 0, "-10(N/mm)"}, {0, 0, " 5(N/mm)"}});
}

TEST(TrapezoidLoads, SetsThatDrawNothing) {
  struct Case {
    const char* name;
    int n1, n2;
    std::array<double, 6> values;
    bool node2InGroup;
  };
  const Case cases[] = {
      {"all intensities 0", 1, 2, {0, 0, 0, 0, 0, 0}, true},
      {"node beyond the count", 1, 3, {1, 1, 1, 1, 1, 1}, true},
      {"node 0", 0, 2, {1, 1, 1, 1, 1, 1}, true},
      {"one node outside the group", 1, 2, {1, 1, 1, 1, 1, 1}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Bands f;
    f.doc.Session.Settings.View.GroupDspOn = 1;
    f.doc.Session.Settings.View.GroupNodeIn[1] = 1;
    f.doc.Session.Settings.View.GroupNodeIn[2] = k.node2InGroup ? 1 : 0;
    f.Trapezoid(k.n1, k.n2, k.values);
    DrawTrapezoidLoads(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
  }
  // Both nodes in the group: the set is drawn although its member is not
  // in the group (a set does not look for a member).
  Bands g;
  g.doc.Session.Settings.View.GroupDspOn = 1;
  g.doc.Session.Settings.View.GroupNodeIn[1] = g.doc.Session.Settings.View.GroupNodeIn[2] = 1;
  g.Trapezoid(1, 2, {0, 4, 0, 0, 4, 0});
  DrawTrapezoidLoads(g.ctx);
  EXPECT_EQ(g.Lines().size(), 7u);
}

}  // namespace
}  // namespace frame
