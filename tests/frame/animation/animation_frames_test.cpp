// The animation's frames: the AVI phase and window, the deformed shape and
// diagram frames at a phase, and the scene under them.

#include "frame/animation/animation_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/result_picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::RGB;
using test::ExpectLines;
using test::Seg;

constexpr platform::VbColor kBlack = RGB(0, 0, 0);
constexpr platform::VbColor kGrey = RGB(220, 220, 220);
constexpr platform::VbColor kMagenta = RGB(255, 0, 255);
constexpr platform::VbColor kCyan = RGB(0, 200, 200);

// The deformation factor 4·m / N of each frame.
std::vector<double> SwingFactors(int n) {
  std::vector<double> f;
  for (int k = 0; k < n; ++k) f.push_back(4.0 * AviPhase(AnimationType::Deformation, k, n) / n);
  return f;
}

TEST(AviFramesTest, TheDeformedShapeSwingsThroughOnePeriodAndDiagramsGrow) {
  const std::vector<double> f100 = SwingFactors(100);
  EXPECT_DOUBLE_EQ(f100[0], 0);
  EXPECT_DOUBLE_EQ(f100[24], 0.96);
  EXPECT_DOUBLE_EQ(f100[25], 1.0);
  EXPECT_DOUBLE_EQ(f100[50], 0);
  EXPECT_DOUBLE_EQ(f100[75], -1.0);
  EXPECT_DOUBLE_EQ(f100[99], -0.04);
  const std::vector<double> f10 = SwingFactors(10);
  const std::vector<double> expected10 = {0, 0.4, 0.8, 0.8, 0.4, 0, -0.4, -0.8, -0.8, -0.4};
  for (std::size_t k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(f10[k], expected10[k]) << k;
  // Halves go to the even neighbour.
  EXPECT_EQ(SwingFactors(5), (std::vector<double>{0, 0.8, 0, 0, -0.8}));
  const std::vector<double> f7 = SwingFactors(7);
  const std::vector<double> expected7 = {0, 4.0 / 7, 8.0 / 7, 0, 0, -8.0 / 7, -4.0 / 7};
  for (std::size_t k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(f7[k], expected7[k]) << k;
  EXPECT_EQ(SwingFactors(3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(SwingFactors(1), (std::vector<double>{0}));
  for (int k : {0, 17, 99}) EXPECT_EQ(AviPhase(AnimationType::ShearZ, k, 100), k);
}

TEST(AviFramesTest, AWiderCanvasShowsAWiderWindowAtTheSameHeight) {
  const FitRecord fit{10, 20, 100, 100, 1};
  ViewState view;
  view.ViewZoom = 1;
  const ViewWindow square = CanvasWindow(fit, view, 200, 200);
  EXPECT_EQ(square, (ViewWindow{-90, 120, 110, -80}));
  const ViewWindow wide = CanvasWindow(fit, view, 300, 200);
  EXPECT_DOUBLE_EQ(wide.Right - wide.Left, 1.5 * (square.Right - square.Left));
  EXPECT_DOUBLE_EQ(wide.Top, square.Top);
  EXPECT_DOUBLE_EQ(wide.Bottom, square.Bottom);
  const ViewWindow tall = CanvasWindow(fit, view, 200, 300);
  EXPECT_DOUBLE_EQ(tall.Top - tall.Bottom, 1.5 * (square.Top - square.Bottom));
  EXPECT_DOUBLE_EQ(tall.Left, square.Left);
  view.ViewPanX = 0.5;
  view.ViewZoom = 0.5;
  EXPECT_EQ(CanvasWindow(fit, view, 200, 200), (ViewWindow{10, 70, 110, -30}));
}

// A beam of 1000 along X (member 1) cut into four segments, and a truss
// member from its end up (member 2), seen along Y.
struct AnimationFixture : test::ResultPictureFixture {
  AnimationFixture() {
    Node(0, 0, 0);
    Node(1000, 0, 0);
    Node(1000, 0, 500);
    doc.Model.Model.Materials.Rec[1].TrussKind = 0;
    doc.Model.Model.Materials.Rec[2].TrussKind = 1;
    Member(1, 2, 1);
    Member(2, 3, 2);
    Solve(4);
    Prepare();
  }
  // Analysis elements: 1..4 the beam's segments, 5 the truss.
  AnimationSetup Setup() { return MakeAnimationSetup(doc.Model, doc.Session.Settings, doc.View); }
};

TEST(AviFramesTest, FrameSymbolsTakeThePlainUnitAndFixedPensAndTheSceneItsOwn) {
  AnimationFixture f;
  f.doc.Model.Model.Nodes.Rec[1].SupportKind = "柱脚";
  f.doc.Session.Settings.ImgSet.TxtSupMax = "2";  // the scene's symbols at 2/5 of the unit, thin ground lines
  f.doc.View.Picture.LineWidthFactor = 2;
  f.doc.View.Picture.Fit = {500, 250, 600, 600, 100};
  const AnimationSetup setup = f.Setup();
  const ViewWindow window{-100, 600, 1100, -600};

  DrawAnimationScene(f.pic, f.doc.Model, f.doc.Session, f.doc.View, setup, window, false);
  std::vector<platform::CanvasRecord> lines = f.Lines();
  ASSERT_GE(lines.size(), 4u);
  const double s = 100.0 * 2 / 5;
  // The scene's column base starts with a diagonal, at the line-width setting.
  test::ExpectLine(lines[0], {2 * s, 0, -2 * s, -3.4 * s, std::nullopt, 2});
  test::ExpectLine(lines[3], {-3 * s, -3.4 * s, 3 * s, -3.4 * s, std::nullopt, 2});

  f.pic.ClearRecords();
  ASSERT_TRUE(DrawAviFrame(f.pic, f.doc.Model, f.doc.Session, setup, window, AnimationType::Deformation, 0, 10, "コメント"));
  // A deformation frame starts on a cleared canvas, the comment at the top left.
  EXPECT_FALSE(f.pic.RecordsOf(CanvasOp::BackColor).empty());
  const std::vector<platform::CanvasRecord> prints = f.pic.RecordsOf(CanvasOp::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "コメント");
  EXPECT_DOUBLE_EQ(prints[0].x1, -100);
  EXPECT_DOUBLE_EQ(prints[0].y1, 600);
  lines = f.Lines();
  const double u = 100;
  // The frame's column base has its top edge, thin pens of 1 and a ground
  // line of 3, at the plain drawing unit.
  test::ExpectLine(lines[0], {2 * u, 0, -2 * u, 0, std::nullopt, 1});
  test::ExpectLine(lines[3], {-3 * u, -3.4 * u, 3 * u, -3.4 * u, std::nullopt, 3});

  // No moments at all (a normaliser of 0): the chords lie on the members.
  f.pic.ClearRecords();
  ASSERT_TRUE(DrawAviFrame(f.pic, f.doc.Model, f.doc.Session, setup, window, AnimationType::MomentY, 3, 10, ""));
  for (const platform::CanvasRecord& r : f.Lines()) {
    if (r.color == kMagenta) {
      EXPECT_DOUBLE_EQ(r.y1, 0);
    }
  }
  EXPECT_TRUE(f.pic.RecordsOf(CanvasOp::BackColor).empty()) << "diagram frames pile up";
  EXPECT_TRUE(f.pic.RecordsOf(CanvasOp::Print).empty()) << "no comment, nothing printed";
}

TEST(AnimationFrameTest, TheDeformedShapeMovesByItsShareOfThePass) {
  AnimationFixture f;
  f.doc.View.Picture.DeformationScale = 2;
  f.NodeRes(2).Dz = -10;  // the beam's end
  f.NodeRes(3).Dx = 5;    // the truss's top
  f.doc.Model.Results.Writable(1).ElemSection[5] = 0;  // switched off in the run
  const AnimationSetup setup = f.Setup();
  for (int k : {0, 25, 50, -25}) {
    SCOPED_TRACE(k);
    f.pic.ClearRecords();
    ASSERT_TRUE(DrawAnimationFrame(f.pic, f.doc.Model, f.doc.Session, setup, AnimationType::Deformation, k, 50));
    const double t = k / 50.0;
    ExpectLines(f.Lines(), {{0, 0, 250, 0, kBlack},
                            {250, 0, 500, 0, kBlack},
                            {500, 0, 750, 0, kBlack},
                            {750, 0, 1000, -20 * t, kBlack},
                            {1000, -20 * t, 1000 + 10 * t, 500, kGrey}},
                {.width = 1});
  }
}

TEST(AnimationFrameTest, DiagramChordsAreDashedUntilNineTenthsOfThePassAndTrussesHaveNone) {
  AnimationFixture f;
  f.doc.Session.Settings.ImgSet.txtMMax = "5";
  // The moment about y is drawn along the local z axis; its normaliser is
  // the larger moment maximum at the start, not what the model view left.
  f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 40;
  f.doc.View.ResultPages.Maxima.maxMzB.AbsMax = 80;
  f.doc.View.Picture.DiagramMomentMax = 0;
  f.ElemRes(1, 1).EndForce[5] = 80;
  f.ElemRes(1, 2).EndForce[5] = 40;  // the end value enters turned over
  const AnimationSetup setup = f.Setup();
  const double full = 5 * 100.0;  // magnification × drawing unit for the normaliser

  ASSERT_TRUE(DrawAnimationFrame(f.pic, f.doc.Model, f.doc.Session, setup, AnimationType::MomentY, 46, 50));
  std::vector<platform::CanvasRecord> lines = f.Lines();
  // Four solid chords, the beam's line, no chord for the truss, its line.
  ASSERT_EQ(lines.size(), 6u);
  const double a1 = full * 46 / 50, a2 = -0.5 * full * 46 / 50;
  test::ExpectLine(lines[0], {0, a1, 250, a2, kMagenta});
  for (int i = 1; i < 4; ++i) test::ExpectLine(lines[static_cast<std::size_t>(i)], {250.0 * i, 0, 250.0 * (i + 1), 0, kMagenta});
  test::ExpectLine(lines[4], {1000, 0, 0, 0, kBlack});  // from the end further right
  test::ExpectLine(lines[5], {1000, 0, 1000, 500, kBlack});

  f.pic.ClearRecords();
  ASSERT_TRUE(DrawAnimationFrame(f.pic, f.doc.Model, f.doc.Session, setup, AnimationType::MomentY, 45, 50));
  lines = f.Lines();
  ASSERT_EQ(lines.size(), 4u * 3 + 2);
  const double b1 = full * 45 / 50, b2 = -0.5 * full * 45 / 50;
  const auto at = [&](int j) { return std::pair{250.0 / 10 * j, b1 + (b2 - b1) / 10 * j}; };
  for (int d = 0; d < 3; ++d) {
    const int from[] = {0, 3, 8}, to[] = {2, 7, 10};
    const auto [x1, y1] = at(from[d]);
    const auto [x2, y2] = at(to[d]);
    test::ExpectLine(lines[static_cast<std::size_t>(d)], {x1, y1, x2, y2, kMagenta}, 1e-9);
  }

  // A shear along y is drawn along the local y axis, in its own colour; the
  // view along Y shows it edge on.
  f.pic.ClearRecords();
  f.doc.View.ResultPages.Maxima.maxFyB.AbsMax = 3;
  f.ElemRes(1, 1).EndForce[2] = 3;
  const AnimationSetup shear = f.Setup();
  ASSERT_TRUE(DrawAnimationFrame(f.pic, f.doc.Model, f.doc.Session, shear, AnimationType::ShearY, 50, 50));
  test::ExpectLine(f.Lines()[0], {0, 0, 250, 0, kCyan});
}

TEST(AnimationFrameTest, NoFrameWithoutResults) {
  AnimationFixture f;
  f.doc.Model.Model.Patterns.Rec[1].Solved = 0;
  EXPECT_FALSE(DrawAnimationFrame(f.pic, f.doc.Model, f.doc.Session, f.Setup(), AnimationType::Deformation, 10, 50));
  EXPECT_TRUE(f.Lines().empty());
}

TEST(AnimationSceneTest, TriadOnlyAtTheBottomRightAndLongEvenInANarrowWindow) {
  AnimationFixture f;
  const AnimationSetup setup = f.Setup();
  // A window 3 units wide: the axes are 0.3 long.
  const ViewWindow window{0, 3, 3, 0};
  for (int position = 0; position <= 4; ++position) {
    f.pic.ClearRecords();
    f.doc.Session.Settings.ImgSet.OptAxisG = static_cast<std::int16_t>(position);
    DrawAnimationScene(f.pic, f.doc.Model, f.doc.Session, f.doc.View, setup, window, true);
    std::vector<platform::CanvasRecord> prints = f.pic.RecordsOf(CanvasOp::Print);
    if (position != 1) {
      EXPECT_TRUE(prints.empty()) << position;
      continue;
    }
    const std::vector<platform::CanvasRecord> lines = f.Lines();
    ASSERT_GE(lines.size(), 3u);
    const double x0 = 0.88 * 3, y0 = 0.8 * 0.3;
    test::ExpectLine(lines[0], {x0, y0, x0, y0 + 0.3, RGB(255, 0, 0)});
    test::ExpectLine(lines[1], {x0, y0, x0 + 0.3, y0, RGB(0, 255, 0)});
    test::ExpectLine(lines[2], {x0, y0, x0, y0, RGB(0, 0, 255)});  // Y points away from the viewer
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "Z");
  }
  EXPECT_FALSE(f.pic.AutoRedraw()) << "frames drawn over the scene are transient";
}

TEST(AnimationSceneTest, EveryNodeIsProjectedAndMembersAreGrey) {
  AnimationFixture f;
  f.doc.Model.Model.Nodes.Rec[1].SupportKind = "全固定";
  // A display group hid node 1 at the last redraw, so its stored position is
  // stale; the scene projects it itself.
  f.doc.View.Picture.NodePic[1] = {-5000, -5000};
  f.doc.View.Picture.Fit = {500, 250, 600, 600, 100};
  f.doc.View.Picture.LineWidthFactor = 1;
  const AnimationSetup setup = f.Setup();
  DrawAnimationScene(f.pic, f.doc.Model, f.doc.Session, f.doc.View, setup, {-100, 600, 1100, -600}, false);
  const std::vector<platform::CanvasRecord> lines = f.Lines();
  ASSERT_EQ(lines.size(), 3u + 2);  // the fixed support, two members
  const double s = 100.0 * 5 / 5;
  test::ExpectLine(lines[0], {0, 0, 2 * s, -3.4 * s});
  test::ExpectLine(lines[3], {1000, 0, 0, 0, kGrey});
  test::ExpectLine(lines[4], {1000, 0, 1000, 500, kGrey});
  EXPECT_TRUE(f.pic.AutoRedraw());
}

TEST(AnimationSceneTest, TheFullDiagramPictureHoldsTheTitleAndAllFramesOfAPass) {
  AnimationFixture f;
  f.doc.Session.Settings.ImgSet.TxtSFMax = "5";
  f.doc.View.ResultPages.Maxima.maxFzB.AbsMax = 2;
  f.ElemRes(2, 1).EndForce[3] = 2;
  f.doc.View.Picture.Window = {-100, 600, 1100, -600};
  DrawFullDiagramPicture(f.pic, f.doc.Model, f.doc.Session, f.doc.View, f.Setup(), 3);
  const std::vector<platform::CanvasRecord> prints = f.pic.RecordsOf(CanvasOp::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "部材Ｚ軸せん断力線図");
  EXPECT_NEAR(prints[0].x1, -100 + 0.007 * 1200, 1e-9);
  EXPECT_NEAR(prints[0].y1, 600 - 0.007 * 1200, 1e-9);
  std::size_t chords = 0;
  for (const platform::CanvasRecord& r : f.Lines()) chords += r.color == kCyan ? 1 : 0;
  EXPECT_EQ(chords, 46u * 4 * 3 + 5u * 4);  // 46 dashed frames, 5 solid
}

}  // namespace
}  // namespace frame
