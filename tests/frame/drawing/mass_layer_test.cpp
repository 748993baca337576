// Mass dots with their labels, and the mass × acceleration arrows that
// leave their node.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"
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
using test::ExpectLines;
using test::kTol;
using test::Seg;

const double kMassCos30 = std::sqrt(3.0) / 2;
constexpr VbColor kMassColor = RGB(0, 128, 255);

// Node 1 at (2, 0, 0) with 100 kg, seen along Y from 30 degrees above.
// Load unit 2, pen factor 2, line width factor 1, forces in N, automatic
// arrow scaling.
struct Masses : test::PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  explicit Masses(double elevation = 30) {
    Node(2, 0, 0);
    doc.Model.Model.Nodes.Rec[1].Mass = 100;
    View(0, elevation);
    PictureView& v = doc.View.Picture;
    v.Terms = drawing::MakeViewTerms(0, elevation);
    const NodeRecord& r = doc.Model.Model.Nodes.Rec[1];
    v.NodePic.at(1) = drawing::Zahyo_To_Pic(v.Terms, r.X, r.Y, r.Z);
    v.LoadUnit = 2;
    v.LoadPenFactor = 2;
    v.LineWidthFactor = 1;
    doc.Model.Model.Units.Force = 2;  // N: 9.80665 per kgf
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.ChkMass = 1;
    img.TxtMassMax = "5";
    img.TxtMassDspCol = {"0", "128", "255"};
    img.ChkLoadScale = 1;
    img.ChkMassValDsp = 1;
    img.ChkMassTanDsp = 1;
    in.AccelerationTexts = {"0", "0", "0"};
  }
  void AsLoads(std::array<std::string, 3> g, double maxPointLoad) {
    doc.Session.Settings.ImgSet.ChkMassLoad = 1;
    in.AccelerationTexts = g;
    ctx.In = in;
    doc.View.Picture.MaxPointLoad = maxPointLoad;
  }
  std::vector<CanvasRecord> Prints() const { return pic.RecordsOf(CanvasOp::Print); }
  std::vector<CanvasRecord> Dots() const { return pic.RecordsOf(CanvasOp::PSet); }
};

TEST(MassLayer, DotWidthFromTheSizeText) {
  struct Case {
    std::int16_t lineWidth;
    const char* size;
    int width;
  };
  // line width × size + 2, halves to the even neighbour.
  const Case cases[] = {{1, "5", 7}, {2, "5", 12}, {1, "abc", 2}, {1, "0.5", 2}, {3, "0.5", 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.size) + " at line width " + std::to_string(k.lineWidth));
    Masses f;
    f.doc.View.Picture.LineWidthFactor = k.lineWidth;
    f.doc.Session.Settings.ImgSet.TxtMassMax = k.size;
    DrawMasses(f.ctx);
    const auto dots = f.Dots();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].state.drawWidth, k.width);
    EXPECT_EQ(dots[0].color, kMassColor);
    EXPECT_EQ(dots[0].x1, 2);
    EXPECT_EQ(dots[0].y1, 0);
  }

  // A size no pen can have ends the pass (the scale message) instead of
  // drawing with a width out of range.
  Masses huge;
  huge.doc.Session.Settings.ImgSet.TxtMassMax = "1e30";
  EXPECT_THROW(DrawMasses(huge.ctx), basic::RuntimeError);
  EXPECT_TRUE(huge.pic.Records().empty());
}

TEST(MassLayer, MassLabelAtTheDot) {
  struct Case {
    std::int16_t inNewton, valDsp, tanDsp;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {0, 1, 1, {" 100(kg)"}}, {1, 1, 1, {" 100(N)"}}, {0, 1, 0, {" 100"}}, {0, 0, 1, {}}};
  for (const Case& k : cases) {
    Masses f;
    f.doc.Model.Model.MassInNewton = k.inNewton;
    f.doc.Session.Settings.ImgSet.ChkMassValDsp = k.valDsp;
    f.doc.Session.Settings.ImgSet.ChkMassTanDsp = k.tanDsp;
    DrawMasses(f.ctx);
    EXPECT_TRUE(f.Lines().empty());
    const auto prints = f.Prints();
    ASSERT_EQ(prints.size(), k.texts.size());
    for (std::size_t i = 0; i < prints.size(); ++i) {
      EXPECT_EQ(prints[i].text, k.texts[i]);
      EXPECT_EQ(prints[i].x1, 2);
      EXPECT_EQ(prints[i].y1, 0);
      EXPECT_EQ(prints[i].color, kMassColor);
    }
  }
}

// 100 kg under GX 0.5 and GZ -1: FX = 490.3325 N (half the largest, ratio
// 0.5, ru = 1) and FZ = -980.665 N (the largest, ratio -1, ru = -2).
TEST(MassLayer, ArrowsLeaveTheNodeAlongTheirForces) {
  Masses f;
  f.AsLoads({"0.5", "", "-1"}, 980.665);
  DrawMasses(f.ctx);
  const double c = kMassCos30;
  // X: tip at node + 9ru along X, barbs from the tip; Z: tip 6ru up the
  // picture (here down), barbs 3ru back and ru wide.
  const std::vector<Seg> expected = {{11, 0, 6.5, 1.5 * c}, {11, 0, 6.5, -1.5 * c}, {2, 0, 11, 0},
                                     {2, -12, 4, -6},       {2, -12, 0, -6},         {2, 0, 2, -12}};
  ExpectLines(f.Lines(), expected, {kMassColor, 2});
  const auto prints = f.Prints();
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_EQ(prints[0].text, " 490(N)");
  EXPECT_NEAR(prints[0].x1, 11, kTol);
  EXPECT_EQ(prints[1].text, "-981(N)");
  EXPECT_NEAR(prints[1].y1, -12, kTol);
  ASSERT_EQ(f.Dots().size(), 1u);
  EXPECT_EQ(f.Dots()[0].state.drawWidth, 7);
}

// Forces in kgf (factor 1): the label is the force made whole, rounding
// halves up; a weight in N is 1/9.80665 of a mass in kg.
TEST(MassLayer, ForceLabelsAreWholeNumbers) {
  struct Case {
    double mass;
    std::int16_t inNewton;
    const char* gx;
    std::string text;
  };
  const Case cases[] = {{12.5, 0, "1", " 13"},   {12.5, 0, "-1", "-12"}, {0.4, 0, "1", " 0"},
                        {19.6133, 1, "1", " 2"}, {98.0665, 1, "-1G", "-10"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Masses f;
    f.doc.Model.Model.Units.Force = 0;
    f.doc.Model.Model.MassInNewton = k.inNewton;
    f.doc.Session.Settings.ImgSet.ChkMassTanDsp = 0;
    f.doc.Model.Model.Nodes.Rec[1].Mass = k.mass;
    f.AsLoads({k.gx, "0", "0"}, 100);
    DrawMasses(f.ctx);
    EXPECT_EQ(f.Lines().size(), 3u);  // drawn even when its label is 0
    const auto prints = f.Prints();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, k.text);
  }
}

TEST(MassLayer, NoAccelerationLabelsZeroAtTheDot) {
  Masses f;
  f.AsLoads({"0", "abc", ""}, 0);
  DrawMasses(f.ctx);
  EXPECT_TRUE(f.Lines().empty());
  ASSERT_EQ(f.Dots().size(), 1u);
  const auto prints = f.Prints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, " 0(N)");
  EXPECT_EQ(prints[0].x1, 2);
  EXPECT_EQ(prints[0].y1, 0);
}

TEST(MassLayer, PlanViewVerticalForceIsAThickDotWithItsLabel) {
  Masses f(90);
  f.AsLoads({"0", "0", "2"}, 1961.33);
  f.doc.View.Picture.LineWidthFactor = 2;
  DrawMasses(f.ctx);
  EXPECT_TRUE(f.Lines().empty());
  const auto dots = f.Dots();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].state.drawWidth, 12);  // the mass dot
  EXPECT_EQ(dots[1].state.drawWidth, 10);  // the vertical force
  EXPECT_NEAR(dots[1].x1, 2, kTol);
  const auto prints = f.Prints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, " 1961(N)");
  EXPECT_NEAR(prints[0].x1, 2, kTol);
}

TEST(MassLayer, NodesThatDrawNothing) {
  struct Case {
    const char* name;
    double mass;
    bool inGroup;
    std::int16_t chkMass;
  };
  const Case cases[] = {
      {"mass 0", 0, true, 1}, {"negative mass", -3, true, 1}, {"outside the group", 100, false, 1},
      {"layer off", 100, true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Masses f;
    f.doc.Model.Model.Nodes.Rec[1].Mass = k.mass;
    f.doc.Session.Settings.ImgSet.ChkMass = k.chkMass;
    f.doc.Session.Settings.View.GroupDspOn = 1;
    f.doc.Session.Settings.View.GroupNodeIn[1] = k.inGroup ? 1 : 0;
    f.AsLoads({"1", "1", "1"}, 1000);
    DrawMasses(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
  }
}

}  // namespace
}  // namespace frame
