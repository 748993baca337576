// The result diagrams of the picture against beams whose answers are known
// in closed form: the ordinates of the deflection curve, the moment and the
// shear diagrams as the engine's results give them (the peak at the right
// place, at its size setting, the jumps under the loads, the shear closed
// at the beam's ends), the maxima of the labels, and the same diagrams
// found in the lines the whole picture draws. Then the reaction colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/drawing/beam_picture.h"
#include "beam/drawing/result_diagrams.h"
#include "beam/results/result_table.h"
#include "platform/core/recording_canvas.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

using test::Calculate;
using test::MakeBeam;
using test::Settings;

constexpr double kEI = 20000 * 1.0e6;

// The line of a diagram that reaches farthest from the axis, and its end
// there.
struct Peak {
  double X = 0, D = 0;
};
Peak PeakOf(const std::vector<DiagramLine>& lines) {
  Peak p;
  for (const DiagramLine& l : lines) {
    if (std::fabs(l.D1) > std::fabs(p.D)) p = {l.X1, l.D1};
    if (std::fabs(l.D2) > std::fabs(p.D)) p = {l.X2, l.D2};
  }
  return p;
}

// A simply supported span L with P at its middle node.
test::Run SimpleSpan(double L, double P, int divisions) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {L / 2, kSupportFree}, {L, kSupportPinned}});
  test::PointLoad(m, 2, P);
  return Calculate(m, Settings(divisions));
}

class DiagramDivisions : public ::testing::TestWithParam<int> {};

TEST_P(DiagramDivisions, SimplySupportedSpanUnderAMidSpanLoad) {
  const double L = 4000, P = 100;
  const test::Run r = SimpleSpan(L, P, GetParam());
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  const AnalysisView a(r.model, 1);
  ASSERT_EQ(a.Divisions(), GetParam());
  ASSERT_EQ(a.Nodes(), 2 * GetParam() + 1);

  // The moment: PL/4 at mid-span, drawn there at its size setting (10),
  // nothing at the supports, no jump (the diagram only kinks).
  const LargestValue m = LargestMoment(a);
  EXPECT_NEAR(m.Value, P * L / 4, 1e-9 * P * L);
  const std::vector<DiagramLine> moment = MomentLines(a, 10 / m.Value);
  const Peak mp = PeakOf(moment);
  EXPECT_NEAR(mp.X, L / 2, 1e-9 * L);
  EXPECT_NEAR(std::fabs(mp.D), 10, 1e-9);
  EXPECT_NEAR(moment.front().D1, 0, 1e-9);
  EXPECT_NEAR(moment[static_cast<std::size_t>(a.Elements()) - 1].D2, 0, 1e-9);
  EXPECT_EQ(moment.size(), static_cast<std::size_t>(a.Elements())) << "no jump in a moment without a couple";
  // The ordinates grow linearly towards the middle: at a quarter span half.
  for (const DiagramLine& l : moment) {
    const double expected = 10 * std::min(l.X1, L - l.X1) / (L / 2);
    EXPECT_NEAR(std::fabs(l.D1), expected, 1e-9) << l.X1;
  }

  // The shear: +-P/2, its largest P/2 at full size, closed to the axis at
  // both ends, one jump of the full size 2 x 10 under the load.
  const LargestValue q = LargestShear(a);
  EXPECT_NEAR(q.Value, P / 2, 1e-9 * P);
  const std::vector<DiagramLine> shear = ShearLines(a, 10 / q.Value);
  for (int e = 1; e <= a.Elements(); ++e) {
    // Element lines first, with the end closures after the first and last.
    const auto it = std::find_if(shear.begin(), shear.end(),
                                 [&](const DiagramLine& l) { return l.X1 == a.XA(e) && l.X2 == a.XA(e + 1); });
    ASSERT_NE(it, shear.end()) << e;
    EXPECT_NEAR(std::fabs(it->D1), 10, 1e-9) << e;
    EXPECT_NEAR(it->D1, it->D2, 1e-9) << "the shear is constant along a span without loads";
  }
  std::vector<DiagramLine> verticals;
  for (const DiagramLine& l : shear) {
    if (l.X1 == l.X2) verticals.push_back(l);
  }
  ASSERT_EQ(verticals.size(), 3u);
  EXPECT_DOUBLE_EQ(verticals[0].X1, 0);
  EXPECT_DOUBLE_EQ(verticals[0].D2, 0);
  EXPECT_DOUBLE_EQ(verticals[1].X1, L);
  EXPECT_DOUBLE_EQ(verticals[1].D2, 0);
  EXPECT_NEAR(verticals[2].X1, L / 2, 1e-9 * L);
  EXPECT_NEAR(std::fabs(verticals[2].D1 - verticals[2].D2), 20, 1e-9);
  // The two sides of the span lie on opposite sides of the axis.
  EXPECT_LT(verticals[2].D1 * verticals[2].D2, 0);

  // The deflection: PL^3/48EI at mid-span, below the axis (a positive
  // displacement is downwards), at its size setting.
  const LargestValue d = LargestDeflection(a);
  EXPECT_NEAR(d.Value, P * L * L * L / (48 * kEI), 1e-9 * P * L * L * L / kEI);
  EXPECT_NEAR(a.XA(d.At), L / 2, 1e-9 * L);
  const Peak dp = PeakOf(DeflectionLines(a, 10 / d.Value));
  EXPECT_NEAR(dp.X, L / 2, 1e-9 * L);
  EXPECT_NEAR(dp.D, -10, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Divisions, DiagramDivisions, ::testing::Values(2, 4, 8, 16),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

TEST(ResultDiagrams, CantileverAndItsFixedEnd) {
  const double L = 3000, P = 50;
  BeamModel m = MakeBeam({{0, kSupportFixed}, {L, kSupportFree}});
  test::PointLoad(m, 2, P);
  const test::Run r = Calculate(m, Settings(4));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  const AnalysisView a(r.model, 1);
  // PL at the fixed end, the first element's first end.
  const LargestValue mm = LargestMoment(a);
  EXPECT_NEAR(mm.Value, P * L, 1e-9 * P * L);
  EXPECT_EQ(mm.At, 1);
  EXPECT_FALSE(mm.SecondEnd);
  const Peak mp = PeakOf(MomentLines(a, 10 / mm.Value));
  EXPECT_DOUBLE_EQ(mp.X, 0);
  EXPECT_NEAR(std::fabs(mp.D), 10, 1e-9);
  // PL^3/3EI at the tip, the last analysis node.
  const LargestValue d = LargestDeflection(a);
  EXPECT_EQ(d.At, a.Nodes());
  EXPECT_NEAR(d.Value, P * L * L * L / (3 * kEI), 1e-9 * P * L * L * L / kEI);
  // The cantilever's deflection curve: v(x) = P x^2 (3L - x) / 6EI.
  const std::vector<DiagramLine> curve = DeflectionLines(a, 1);
  for (const DiagramLine& l : curve) {
    EXPECT_NEAR(-l.D1, P * l.X1 * l.X1 * (3 * L - l.X1) / (6 * kEI), 1e-9 * d.Value) << l.X1;
  }
}

TEST(ResultDiagrams, APatternWithoutResultsHasNoLargestValue) {
  const test::Run r = SimpleSpan(2000, 10, 2);
  const AnalysisView none(r.model, 2);
  EXPECT_EQ(LargestDeflection(none).Value, 0);
  EXPECT_EQ(LargestMoment(none).Value, 0);
}

// The whole picture after the calculation: the deflection in red, the
// moment in magenta and the shear in blue, each reaching its size setting
// at the place of its peak (the picture's heights are the ordinates times
// the zoom above the beam line).
TEST(ResultDiagrams, ThePictureDrawsTheDiagramsAtTheirSizes) {
  const double L = 4000, P = 100;
  const test::Run r = SimpleSpan(L, P, 4);
  BeamImgSettings img;
  img.txtDMax = "8";
  img.TxtMMax = "10";
  img.TxtFMax = "6";
  ResultTableSettings rs;
  rs.Factors = {1, 1, 1};
  const ResultTable table = DspGridRes(r.model, rs);
  BeamPictureInput in;
  in.Model = &r.model;
  in.Img = &img;
  in.Zoom = 0.5;
  in.ResultShown = true;
  in.Results = &table;
  platform::RecordingCanvas pic(1200, 300);
  const BeamPictureOutcome out = DrawBeamPicture(pic, in);
  ASSERT_TRUE(out.Frame);
  ASSERT_TRUE(out.Labels);
  const double beamY = out.Frame->BeamY;
  EXPECT_DOUBLE_EQ(beamY, 1);
  auto farthest = [&](platform::VbColor colour) {
    Peak p;
    for (const platform::CanvasRecord& rec : pic.RecordsOf(platform::CanvasOp::Line)) {
      // The load arrows share the colours; the diagrams' own lines run
      // along the beam.
      if (rec.color != colour || rec.x1 == rec.x2) continue;
      for (const auto& [x, y] : {std::pair{rec.x1, rec.y1}, std::pair{rec.x2, rec.y2}}) {
        if (std::fabs(y - beamY) > std::fabs(p.D)) p = {x, y - beamY};
      }
    }
    return p;
  };
  const Peak red = farthest(platform::RGB(255, 0, 0));
  EXPECT_NEAR(red.X, L / 2, 1e-6);
  EXPECT_NEAR(red.D, -8 * 0.5, 1e-9);
  const Peak magenta = farthest(platform::RGB(255, 0, 255));
  EXPECT_NEAR(magenta.X, L / 2, 1e-6);
  EXPECT_NEAR(std::fabs(magenta.D), 10 * 0.5, 1e-9);
  const Peak blue = farthest(platform::RGB(0, 0, 255));
  EXPECT_NEAR(std::fabs(blue.D), 6 * 0.5, 1e-9);
  // The labels to four significant digits.
  EXPECT_DOUBLE_EQ(std::stod(out.Labels->LblMMaxPos), L / 2);
  EXPECT_DOUBLE_EQ(std::stod(out.Labels->LblMMax), P * L / 4);
  EXPECT_DOUBLE_EQ(std::stod(out.Labels->LblYMax), 6.667);
  EXPECT_NEAR(P * L * L * L / (48 * kEI), 6.667, 1e-3);
  ASSERT_TRUE(out.MaxDisp);
  ASSERT_TRUE(out.DeflScale);
  EXPECT_NEAR(*out.DeflScale * *out.MaxDisp, 8, 1e-9);

  // The moments' image turned over: the magenta peak changes side.
  img.ChkMomentImgFlg = 1;
  platform::RecordingCanvas turned(1200, 300);
  DrawBeamPicture(turned, in);
  Peak t;
  for (const platform::CanvasRecord& rec : turned.RecordsOf(platform::CanvasOp::Line)) {
    if (rec.color == platform::RGB(255, 0, 255) && rec.x1 != rec.x2 && std::fabs(rec.y2 - beamY) > std::fabs(t.D)) t = {rec.x2, rec.y2 - beamY};
  }
  EXPECT_NEAR(t.D, -magenta.D, 1e-9);
}

TEST(ResultDiagrams, ReactionColours) {
  struct Case {
    double r, rmax;
    platform::VbColor colour;
  };
  for (const Case& c : {Case{100, 100, platform::RGB(255, 0, 0)}, Case{50, 100, platform::RGB(210, 180, 0)},
                        Case{-100, 100, platform::RGB(0, 0, 255)}, Case{-50, 100, platform::RGB(0, 180, 210)},
                        Case{0, 100, platform::RGB(0, 255, 0)}, Case{30, 0, platform::RGB(0, 255, 0)},
                        Case{300, 100, platform::RGB(255, 0, 0)}}) {
    EXPECT_EQ(ReactionColor(c.r, c.rmax), c.colour) << c.r << " of " << c.rmax;
  }
}

TEST(ResultDiagrams, ValueLabels) {
  EXPECT_EQ(ResultLabel(1234.5, 3, false, "kN", false, "Mmax="), " 1230");
  EXPECT_EQ(ResultLabel(1234.5, 3, true, "kN", false, "Mmax="), " 1230kN");
  EXPECT_EQ(ResultLabel(1234.5, 3, true, "kN", true, "Mmax="), "Mmax=1230kN");
  EXPECT_EQ(ResultLabel(-0.5, 4, false, "", true, "δ="), "δ=-0.5");
}

}  // namespace
}  // namespace beam
