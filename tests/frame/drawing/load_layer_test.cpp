// The load scale of a pass, the point-load arrows, the moment couples and
// the value labels they share with the other load layers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::kTol;
using test::PictureFixture;

// Checks the load scale and the arrows, couples and labels drawn with it, by comparing recorded
// canvas calls with geometry worked out in the tests. Loads sets nodes and view values by hand,
// and its Draw computes the scale from the loads in the model, clears the recorder and runs one
// layer. Loads and switches therefore have to be set before Draw. At gives expected picture
// points, which ExpectSpan and ExpectText compare with the records. The last test runs a whole
// pass instead.
constexpr VbColor kForceColor = RGB(10, 20, 255);  // from "10.5", "20", "300"
constexpr VbColor kMomentColor = RGB(0, 160, 0);

struct Pt {
  double x, y;
};

// Loads on nodes placed in the model; the view and the load scale set by
// hand: V = 2 and the designed symbol size, so u = 2; line width factor 2,
// so the arrow pen is 4 pixels wide.
struct Loads : PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  // The default view is oblique, so offsets along X, Y and Z all show in the picture. Tests pass
  // (0, 0) or (0, 90) where one axis is to vanish.
  explicit Loads(double azimuth = 30, double elevation = 20) {
    View(azimuth, elevation);
    doc.View.Picture.Terms = drawing::MakeViewTerms(azimuth, elevation);
    doc.View.Picture.ViewSymbolUnit = 2;
    doc.View.Picture.LineWidthFactor = 2;
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.TxtLoadMax = "5";
    img.ChkLoad = img.ChkLoadM = 1;
    // Two of these texts need converting: kForceColor expects 10 for 10.5, and 300 held to 255.
    img.TxtLoadFDspCol = {"10.5", "20", "300"};
    img.TxtLoadMDspCol = {"0", "160", "0"};
    pic.Scale(-50, 50, 50, -50);
  }
  int LoadedNode(double x, double y, double z) {
    const int n = Node(x, y, z);
    const PicturePoint p = drawing::Zahyo_To_Pic(doc.View.Picture.Terms, x, y, z);
    // No pass fits the view here, so the node's picture position is stored by hand, from the same
    // view terms that At uses.
    doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = p;
    return n;
  }
  // Turns a model offset from node n into a picture point. The projection is linear, so the offset
  // can be projected alone and added to the node; a zero offset gives the node itself.
  Pt At(int n, double x, double y, double z) const {
    const PicturePoint& r = doc.View.Picture.NodePic.at(static_cast<std::size_t>(n));
    const PicturePoint p = drawing::Zahyo_To_Pic(doc.View.Picture.Terms, x, y, z);
    return {r.X + p.X, r.Y + p.Y};
  }
  std::vector<CanvasRecord> Draw(void (*layer)(DrawContext&)) {
    // Tests may change in after ctx was built, so it is assigned again. The scale comes next
    // because the layer depends on the unit and maxima it leaves in the view.
    ctx.In = in;
    ComputeLoadScale(ctx);
    pic.ClearRecords();
    layer(ctx);
    return pic.Records();
  }
};

// A line between two picture points, as the arrows are built.
struct Span {
  Pt from, to;
};

void ExpectSpan(const CanvasRecord& r, const Span& s, VbColor color, int width) {
  EXPECT_EQ(r.op, CanvasOp::Line);
  test::ExpectLine(r, {s.from.x, s.from.y, s.to.x, s.to.y, color, width});
}

void ExpectText(const CanvasRecord& r, const std::string& text, Pt at, VbColor color) {
  EXPECT_EQ(r.op, CanvasOp::Print);
  test::ExpectLabel(r, {at.x, at.y, text, color});
}

// The unit is V × size / 5, so size 3 gives 1.2. Sizes below 1 and unreadable texts count as 1,
// which gives 0.4, and "10mm" is read as 10. The pen factor becomes 2 at size 4.
TEST(LoadScale, SymbolSizeGivesUnitAndPen) {
  struct Row {
    const char* text;
    int penFactor;
    double unit;  // for V = 2
  };
  const Row rows[] = {
      {"5", 2, 2.0},   {"3", 1, 1.2},    {"4", 2, 1.6},  {"3.99", 1, 1.596},
      {"0.5", 1, 0.4}, {"", 1, 0.4},     {"abc", 1, 0.4}, {"10mm", 2, 4.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Loads f;
    f.doc.Session.Settings.ImgSet.TxtLoadMax = r.text;
    ComputeLoadScale(f.ctx);
    EXPECT_EQ(f.Picture().LoadPenFactor, r.penFactor);
    EXPECT_NEAR(f.Picture().LoadUnit, r.unit, kTol);
  }
}

// A maximum is the largest absolute component: 7 comes from -7 and 8 from the -8 in TrapValues.
// Hidden loads count too, so arrow lengths do not change with the group shown. The 99 and the 50
// would appear here if rows past their counts were read.
TEST(LoadScale, MaximaOfEveryLoadShownOrNot) {
  Loads f;
  f.LoadedNode(0, 0, 0);
  f.LoadedNode(1, 0, 0);
  PatternLoads& l = f.doc.Model.Model.PLoadWork.Loads;
  l.PointLoad[1] = {3, -7, 0};
  l.PointLoad[2] = {0, 0, 6.5};
  l.MomentLoad[1] = {0, -4, 2};
  l.MomentLoad[2] = {-9, 0, 0};
  f.doc.Model.Model.Elems.Count = 2;
  l.DistLoad[1] = {1, -2, 0};
  l.DistLoad[2] = {0, 0, 3};
  l.DistLoad[3] = {99, 0, 0};  // beyond the member count
  l.TrapCount = 1;
  l.TrapValues[1] = {0, 0, 1, 0, 0, -8};
  l.TrapValues[2] = {0, 0, 50, 0, 0, 0};  // beyond the set count
  f.doc.Session.Settings.View.GroupDspOn = 1;  // no node or member is in the group
  f.doc.Session.Settings.ImgSet.ChkLoad = 0;
  ComputeLoadScale(f.ctx);
  EXPECT_EQ(f.Picture().MaxPointLoad, 7);
  EXPECT_EQ(f.Picture().MaxMomentLoad, 9);
  EXPECT_EQ(f.Picture().MaxDistLoad, 8);
}

// The largest single axis counts, not the resultant: 10 kg under 0.3, -0.5 and 0.2 gives 5 kgf. A
// weight in N is divided by 9.80665 first, so 2 × 9.80665 under 3 gives 6.
TEST(LoadScale, MassTimesAccelerationCountsAsPointLoad) {
  struct Row {
    const char* what;
    std::int16_t massInNewton, forceCode;
    double mass;
    std::array<std::string, 3> g;
    double expected;
  };
  const Row rows[] = {
      {"kg in N", 0, 2, 2, {"0", "0", "-1"}, 2 * 9.80665},
      {"kg in kgf, largest axis", 0, 0, 10, {"0.3", "-0.5", "0.2"}, 5},
      {"weight in N turned back into kg", 1, 0, 2 * 9.80665, {"0", "0", "3"}, 6},
      {"point load larger", 0, 0, 1, {"0", "0", "1"}, 4},
      {"unreadable accelerations", 0, 2, 100, {"x", "", "-"}, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Loads f;
    const int n = f.LoadedNode(0, 0, 0);
    f.doc.Model.Model.Nodes.Rec[n].Mass = r.mass;
    f.doc.Model.Model.MassInNewton = r.massInNewton;
    f.doc.Model.Model.Units.Force = r.forceCode;
    // This load of 4 is in every row, so a mass force shows in the maximum only when it is larger.
    // Unreadable accelerations count as 0 and leave the 4.
    f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {0, -4, 0};
    f.in.AccelerationTexts = r.g;
    f.ctx.In = f.in;
    ComputeLoadScale(f.ctx);
    EXPECT_NEAR(f.Picture().MaxPointLoad, r.expected, 1e-12);
  }
}

TEST(PointLoads, ArrowsWithTheirTipAtTheNode) {
  Loads f;
  const int n = f.LoadedNode(1, 2, 3);
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {5, -3, 2};
  const auto rec = f.Draw(DrawPointLoads);
  ASSERT_EQ(rec.size(), 9u);
  const Pt N = f.At(n, 0, 0, 0);
  // Each component draws two barbs and then the shaft, every line starting at the node. X and Y
  // shafts run 9u = 18 along their model axis, while the Z arrow is built upright in the picture,
  // 6u = 12 long.
  const double u = 2;
  // Fx > 0: on the -X side pointing +X; Fy < 0: on the +Y side.
  const std::vector<Span> expected = {
      {N, f.At(n, -4.5 * u, 0, 1.5 * u)},  {N, f.At(n, -4.5 * u, 0, -1.5 * u)},  {N, f.At(n, -9 * u, 0, 0)},
      {N, f.At(n, 0, 4.5 * u, -1.5 * u)},  {N, f.At(n, 0, 4.5 * u, 1.5 * u)},   {N, f.At(n, 0, 9 * u, 0)},
      {N, {N.x - u, N.y - 3 * u}},         {N, {N.x + u, N.y - 3 * u}},         {N, {N.x, N.y - 6 * u}},
  };
  for (std::size_t i = 0; i < rec.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ExpectSpan(rec[i], expected[i], kForceColor, 4);
  }
}

// With automatic scaling the largest load has ratio 1, and small ones get 0.8 × share + 0.1, so
// that they do not shrink to nothing: 2.5 of 10 gives 0.3. Without it the ratio is just the sign.
TEST(PointLoads, ArrowLengthFollowsTheRatio) {
  struct Row {
    std::int16_t autoScale;
    double value, ratio;
  };
  // The largest load of the model is 10.
  const Row rows[] = {
      {1, 10, 1}, {1, -5, -0.5}, {1, 2.5, 0.3}, {1, 0.001, 0.10008}, {0, 0.001, 1}, {0, -10, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    Loads f(0, 0);  // picture (x, z)
    f.doc.Session.Settings.ImgSet.ChkLoadScale = r.autoScale;
    const int big = f.LoadedNode(0, 0, 0);
    const int n = f.LoadedNode(20, 0, 0);
    // The largest load sits on a node outside the group, so it sets the scale without adding
    // records.
    f.doc.Model.Model.PLoadWork.Loads.PointLoad[big] = {0, 10, 0};
    f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {r.value, 0, r.value};
    f.doc.Session.Settings.View.GroupDspOn = 1;  // only the second node is shown
    f.doc.Session.Settings.View.GroupNodeIn[n] = 1;
    const auto rec = f.Draw(DrawPointLoads);
    ASSERT_EQ(rec.size(), 6u);
    // Ratio 0.3 gives ru = 0.6, so the X shaft ends at 20 - 5.4 = 14.6 and the Z shaft at -3.6.
    const double ru = r.ratio * 2;
    EXPECT_NEAR(rec[2].x2, 20 - 9 * ru, kTol);  // X shaft
    EXPECT_NEAR(rec[2].y2, 0, kTol);
    EXPECT_NEAR(rec[5].x2, 20, kTol);  // Z shaft, upright
    EXPECT_NEAR(rec[5].y2, -6 * ru, kTol);
  }
}

// Seen from straight above, a vertical arrow would have no length, so a dot is drawn at the node
// instead, followed by its label.
TEST(PointLoads, PlanViewDrawsVerticalLoadsAsDots) {
  Loads f(0, 90);
  const int a = f.LoadedNode(0, 0, 0), b = f.LoadedNode(10, 0, 0);
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[a] = {0, 0, -3};
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[b] = {3, 0, 0};
  f.doc.Session.Settings.ImgSet.ChkLoadValDsp = 1;
  const auto rec = f.Draw(DrawPointLoads);
  ASSERT_EQ(rec.size(), 6u);
  EXPECT_EQ(rec[0].op, CanvasOp::PSet);
  EXPECT_DOUBLE_EQ(rec[0].x1, 0);
  EXPECT_DOUBLE_EQ(rec[0].y1, 0);
  // The dot is 10 wide for an arrow pen of 4 here and for a pen of 3 in the LoadPens test.
  EXPECT_EQ(rec[0].state.drawWidth, 10);
  EXPECT_EQ(rec[0].color, kForceColor);
  ExpectText(rec[1], "-3", {0, 0}, kForceColor);
  // The next arrow has the arrow pen again; its barbs fall onto its shaft.
  for (int i = 2; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rec[static_cast<std::size_t>(i)].state.drawWidth, 4);
    EXPECT_NEAR(rec[static_cast<std::size_t>(i)].y2, 0, kTol);
  }
  EXPECT_NEAR(rec[4].x2, 10 - 18, kTol);
  ExpectText(rec[5], " 3", {-8, 0}, kForceColor);
}

// The unit appears only together with the value, so ChkLoadTanDsp alone prints nothing. A positive
// number has a blank in place of its sign.
TEST(PointLoads, LabelsWithSignAndUnit) {
  struct Row {
    std::int16_t valDsp, tanDsp;
    double value;
    const char* text;  // empty: no label
  };
  const Row rows[] = {
      {1, 1, -12.5, "-12.5(kN)"}, {1, 1, 12.5, " 12.5(kN)"}, {1, 0, 12.5, " 12.5"}, {0, 1, 12.5, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Loads f;
    f.doc.Model.Model.Units.Force = 3;
    f.doc.Session.Settings.ImgSet.ChkLoadValDsp = r.valDsp;
    f.doc.Session.Settings.ImgSet.ChkLoadTanDsp = r.tanDsp;
    const int n = f.LoadedNode(4, 5, 6);
    f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {r.value, 0, r.value};
    const auto rec = f.Draw(DrawPointLoads);
    if (*r.text == 0) {
      EXPECT_EQ(rec.size(), 6u);
      EXPECT_TRUE(f.pic.RecordsOf(CanvasOp::Print).empty());
      continue;
    }
    ASSERT_EQ(rec.size(), 8u);
    // The sign turns both arrows round and the labels go with the shaft ends: the Z label is 12
    // below the node for 12.5 and 12 above it for -12.5.
    const double ru = (r.value > 0 ? 1 : -1) * 2;
    const Pt N = f.At(n, 0, 0, 0);
    ExpectText(rec[3], r.text, f.At(n, -9 * ru, 0, 0), kForceColor);  // at the end of the X shaft
    ExpectText(rec[7], r.text, {N.x, N.y - 6 * ru}, kForceColor);    // at the end of the Z shaft
  }
}

TEST(PointLoads, SwitchedOffOrOutsideTheGroupDrawNothing) {
  Loads f;
  const int n = f.LoadedNode(0, 0, 0);
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {1, 1, 1};
  f.doc.Session.Settings.ImgSet.ChkLoad = 0;
  EXPECT_TRUE(f.Draw(DrawPointLoads).empty());
  f.doc.Session.Settings.ImgSet.ChkLoad = 1;
  f.doc.Session.Settings.View.GroupDspOn = 1;
  EXPECT_TRUE(f.Draw(DrawPointLoads).empty());
  f.doc.Session.Settings.View.GroupNodeIn[n] = 1;
  EXPECT_EQ(f.Draw(DrawPointLoads).size(), 9u);
}

// A couple about an axis: the stem along S through the node, arm 1 at +4r·S
// pointing along D, arm 2 at -4r·S pointing along -D, so that its moment
// 8r·(S × D) turns about the axis by the right-hand rule.
struct CoupleFrame {
  std::array<double, 3> S, D;
  bool stemFromMinus;  // the stem is drawn from -4a·S to +4a·S
};
// Indexed by moment component. For Mx, (0, 0, 1) × (0, -1, 0) = (1, 0, 0).
const std::array<CoupleFrame, 3> kCouples{{
    {{0, 0, 1}, {0, -1, 0}, false},  // Mx
    {{0, 0, 1}, {1, 0, 0}, false},   // My
    {{0, -1, 0}, {1, 0, 0}, true},   // Mz
}};

TEST(MomentLoads, CouplesTurnByTheRightHandRule) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto& [S, D, minus] = kCouples[static_cast<std::size_t>(axis)];
    const std::array<double, 3> cross{S[1] * D[2] - S[2] * D[1], S[2] * D[0] - S[0] * D[2],
                                      S[0] * D[1] - S[1] * D[0]};
    // Checks kCouples itself first, so that a wrong entry is reported here and not as a drawing
    // error.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(cross[static_cast<std::size_t>(c)], c == axis ? 1 : 0) << axis;

    for (const double value : {6.0, -3.0}) {
      SCOPED_TRACE("axis " + std::to_string(axis) + " value " + std::to_string(value));
      Loads f;
      f.doc.Session.Settings.ImgSet.ChkLoadScale = 1;
      f.doc.Session.Settings.ImgSet.ChkLoadValDsp = 1;
      f.doc.Session.Settings.ImgSet.ChkLoadTanDsp = 1;
      const int n = f.LoadedNode(1, -2, 3);
      f.doc.Model.Model.PLoadWork.Loads.MomentLoad[n][static_cast<std::size_t>(axis)] = value;
      const int other = f.LoadedNode(0, 0, 0);  // sets the maximum, hidden
      f.doc.Model.Model.PLoadWork.Loads.MomentLoad[other] = {0, 0, 12};
      f.doc.Session.Settings.View.GroupDspOn = 1;
      f.doc.Session.Settings.View.GroupNodeIn[n] = 1;
      const auto rec = f.Draw(DrawMomentLoads);
      ASSERT_EQ(rec.size(), 8u);  // seven lines and the label

      const double r = value > 0 ? 0.5 : -(0.8 * 0.25 + 0.1);  // 6 and -3 of 12
      // Signed r picks the side on which each arm stands, while a sets the lengths. For -3, arm 1
      // moves to the -S side but still points along D, which reverses the turn.
      const double a = std::fabs(r), u = 2;
      // Here s and d count along S and D in units of u, so at(4 * r, 0) with r = 0.5 lies 4 model
      // units from the node.
      const auto at = [&](double s, double d) {
        return f.At(n, (s * S[0] + d * D[0]) * u, (s * S[1] + d * D[1]) * u, (s * S[2] + d * D[2]) * u);
      };
      const Pt tip1 = at(4 * r, 4 * a), tip2 = at(-4 * r, -4 * a);
      const Span lines[] = {
          minus ? Span{at(-4 * a, 0), at(4 * a, 0)} : Span{at(4 * a, 0), at(-4 * a, 0)},
          {at(4 * r, 0), tip1},
          {at(5 * r, 2 * a), tip1},
          {at(3 * r, 2 * a), tip1},
          {at(-4 * r, 0), tip2},
          {at(-3 * r, -2 * a), tip2},
          {at(-5 * r, -2 * a), tip2},
      };
      for (std::size_t i = 0; i < 4; ++i) ExpectSpan(rec[i], lines[i], kMomentColor, 4);
      // The label is printed as soon as arm 1 is complete and takes record 4, so the lines of arm
      // 2 sit one record later than in the list.
      ExpectText(rec[4], LoadLabelText(value, true, "(N･mm)"), tip1, kMomentColor);
      for (std::size_t i = 4; i < 7; ++i) ExpectSpan(rec[i + 1], lines[i], kMomentColor, 4);
    }
  }
}

// Zero components draw no couple, which leaves seven lines for the Y moment. ChkLoad stays on
// throughout, so it is ChkLoadM that empties the second drawing.
TEST(MomentLoads, OnlyNonzeroComponentsWhenSwitchedOn) {
  Loads f;
  const int n = f.LoadedNode(0, 0, 0);
  f.doc.Model.Model.PLoadWork.Loads.MomentLoad[n] = {0, 5, 0};
  f.doc.Session.Settings.ImgSet.ChkLoadValDsp = 1;
  const auto rec = f.Draw(DrawMomentLoads);
  EXPECT_EQ(f.pic.RecordsOf(CanvasOp::Line).size(), 7u);
  ASSERT_EQ(f.pic.RecordsOf(CanvasOp::Print).size(), 1u);
  EXPECT_EQ(f.pic.RecordsOf(CanvasOp::Print)[0].text, " 5");
  f.doc.Session.Settings.ImgSet.ChkLoadM = 0;
  EXPECT_TRUE(f.Draw(DrawMomentLoads).empty());
}

// A value below 1 is printed without its leading zero, 0.25 as .25. The dot leaves the pen width
// as it was and the current point at its own place, where a label can follow.
TEST(LoadPens, LabelTextAndPlanViewDot) {
  EXPECT_EQ(LoadLabelText(-12.5, true, "(kN)"), "-12.5(kN)");
  EXPECT_EQ(LoadLabelText(12.5, true, "(kN)"), " 12.5(kN)");
  EXPECT_EQ(LoadLabelText(0.25, false, "(kN)"), " .25");

  Loads f;
  SetLoadPen(f.ctx, 3, {"1", "2", "3"});
  PlanViewDot(f.ctx, {4, 5}, 3);
  ASSERT_EQ(f.pic.Records().size(), 1u);
  EXPECT_EQ(f.pic.Records()[0].state.drawWidth, 10);
  EXPECT_EQ(f.pic.Records()[0].color, RGB(1, 2, 3));
  EXPECT_EQ(f.pic.DrawWidth(), 3);
  EXPECT_DOUBLE_EQ(f.pic.CurrentX(), 4);
  EXPECT_DOUBLE_EQ(f.pic.CurrentY(), 5);
}

TEST(LoadScale, PassDrawsPointLoadsAtTheFittedNodes) {
  PictureFixture f;
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.ChkLoad = 1;
  img.TxtLoadMax = "5";
  img.TxtLoadFDspCol = {"10.5", "20", "300"};
  f.Node(0, 0, 0);
  const int n = f.Node(10, 0, 0);
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {0, 0, 1};
  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  const double u = f.Picture().ViewSymbolUnit;
  // With a unit of 0 the arrows would shrink to points and the shaft check below would prove
  // little.
  ASSERT_GT(u, 0);
  EXPECT_DOUBLE_EQ(f.Picture().LoadUnit, u);
  std::vector<CanvasRecord> arrows;
  for (const CanvasRecord& r : f.Lines()) {
    // The pass draws other lines as well, so the arrows are picked out by their colour.
    if (r.color == kForceColor) arrows.push_back(r);
  }
  ASSERT_EQ(arrows.size(), 3u);
  // Record 2 is the shaft, after the two barbs. The pen is 2 wide here, against 4 in Loads, which
  // sets the line width factor to 2.
  ExpectSpan(arrows[2], {{10, 0}, {10, -6 * u}}, kForceColor, 2);
}

}  // namespace
}  // namespace frame
