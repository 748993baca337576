// The frames of the result animation and of its film: the list's kinds,
// each frame's ordinates as the share k / K of the full diagram, the
// colours, the film's first settings, and a film frame that draws its
// deflection from its own scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/animation/animation_frames.h"
#include "common/animation/frame_steps.h"
#include "platform/core/recording_canvas.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

TEST(BeamAnimationTiming, TheKindsOfTheList) {
  EXPECT_FALSE(AnimationKindOf(-1));
  EXPECT_FALSE(AnimationKindOf(3));
  EXPECT_EQ(AnimationKindOf(2), AnimationKind::Shear);
  EXPECT_STREQ(NoValueMessage(AnimationKind::Moment), "モーメントがありません.");
}

struct Framed {
  test::Run run;
  PictureFrame window;
};

Framed SimpleSpan() {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {2000, kSupportFree}, {4000, kSupportPinned}});
  test::PointLoad(m, 2, 100);
  Framed f{test::Calculate(m, test::Settings(2)), {}};
  f.window = AnimationWindow(*FitBeamPicture(f.run.model.Nodes, 0, 0.5));
  return f;
}

// The farthest point of the lines of one colour from the beam line.
double Reach(const platform::RecordingCanvas& pic, platform::VbColor colour, double beamY) {
  double best = 0;
  for (const platform::CanvasRecord& r : pic.RecordsOf(platform::CanvasOp::Line)) {
    if (r.color != colour) continue;
    for (double y : {r.y1, r.y2}) {
      if (std::fabs(y - beamY) > std::fabs(best)) best = y - beamY;
    }
  }
  return best;
}

TEST(BeamAnimationFrames, MaximaAtTheBeamsRowsInTheResultsUnits) {
  const Framed f = SimpleSpan();
  const AnimationMaxima m = AnimationMaximaOf(AnalysisView(f.run.model, 1));
  EXPECT_NEAR(m.Moment, 100.0 * 4000 / 4, 1e-6);
  EXPECT_NEAR(m.Shear, 50, 1e-9);
  EXPECT_NEAR(m.Deflection, 100.0 * 4000 * 4000 * 4000 / (48 * 20000 * 1.0e6), 1e-9);
  // No results: nothing to animate.
  const AnimationMaxima none = AnimationMaximaOf(AnalysisView(f.run.model, 2));
  EXPECT_EQ(none.Moment, 0);
  EXPECT_EQ(none.Shear, 0);
  EXPECT_EQ(none.Deflection, 0);
}

TEST(BeamAnimationFrames, EachFrameIsItsShareOfTheFullDiagram) {
  const Framed f = SimpleSpan();
  const AnalysisView a(f.run.model, 1);
  const double mmax = LargestMoment(a).Value;
  struct Case {
    AnimationKind kind;
    double maximum;
    platform::VbColor colour;
  };
  for (const Case& c : {Case{AnimationKind::Deflection, LargestDeflection(a).Value, platform::RGB(255, 0, 0)},
                        Case{AnimationKind::Moment, mmax, platform::RGB(255, 0, 255)},
                        Case{AnimationKind::Shear, LargestShear(a).Value, platform::RGB(0, 200, 200)}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    for (int k : {0, 10, 25, 50}) {
      platform::RecordingCanvas pic(400, 100);
      DrawAnimationFrame(pic, a, c.kind, c.maximum, 10, k, animation::kScreenFrames, f.window, false);
      ASSERT_FALSE(pic.RecordsOf(platform::CanvasOp::Line).empty());
      EXPECT_NEAR(std::fabs(Reach(pic, c.colour, f.window.BeamY)), 10.0 * k / 50 * f.window.Zoom, 1e-9) << k;
    }
  }
  // The last frame of the shear in blue; nothing without a largest value.
  platform::RecordingCanvas last(400, 100);
  DrawAnimationFrame(last, a, AnimationKind::Shear, LargestShear(a).Value, 10, 50, animation::kScreenFrames, f.window, true);
  EXPECT_NE(Reach(last, platform::RGB(0, 0, 255), f.window.BeamY), 0);
  platform::RecordingCanvas none(400, 100);
  DrawAnimationFrame(none, a, AnimationKind::Moment, 0, 10, 50, animation::kScreenFrames, f.window, false);
  EXPECT_TRUE(none.RecordsOf(platform::CanvasOp::Line).empty());
}

TEST(BeamAnimationFilm, FirstSettingsAndFramesOfItsOwnScale) {
  avi::AviSettings s;
  ApplyAviDefaults(s, "/work");
  EXPECT_EQ(s.BmpFolder, "/work/BmpForAvi");
  EXPECT_EQ(s.AviFolder, s.BmpFolder);
  EXPECT_EQ(s.BmpHeader, "BolkAvi");
  EXPECT_EQ(s.AviFileName, "BolkTest1.avi");
  EXPECT_EQ(s.FrameCount, 100);
  EXPECT_EQ(s.PlayTime, 5);
  EXPECT_EQ(s.WidthPx, 400);
  EXPECT_EQ(s.HeightPx, 100);
  EXPECT_DOUBLE_EQ(s.WidthCm, 12);
  EXPECT_DOUBLE_EQ(s.HeightCm, 3);
  // What the user chose stays; a size of 0 takes its default again.
  s.BmpHeader = "Mine";
  s.FrameCount = 20;
  s.WidthPx = 0;
  s.HeightPx = 250;
  ApplyAviDefaults(s, "/elsewhere");
  EXPECT_EQ(s.BmpHeader, "Mine");
  EXPECT_EQ(s.BmpFolder, "/work/BmpForAvi");
  EXPECT_EQ(s.FrameCount, 20);
  EXPECT_EQ(s.WidthPx, 400);
  EXPECT_EQ(s.HeightPx, 250);

  // Frame k of N of the deflection: k / N of txtDMax, whatever the still
  // picture last drew; the beam axis in black at width 2 in every frame.
  const Framed f = SimpleSpan();
  const AnalysisView a(f.run.model, 1);
  BeamImgSettings img;
  img.txtDMax = "12";
  const AnimationMaxima maxima{LargestDeflection(a).Value, 0, 0};
  platform::RecordingCanvas pic(400, 100);
  ApplyScale(pic, f.window);
  DrawAviFrame(pic, f.run.model, img, a, AnimationKind::Deflection, maxima, f.window, 30, 40, "コメント");
  EXPECT_NEAR(Reach(pic, platform::RGB(255, 0, 0), f.window.BeamY), -12.0 * 30 / 40 * f.window.Zoom, 1e-9);
  const auto texts = pic.RecordsOf(platform::CanvasOp::Print);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "コメント");
  bool axis = false;
  for (const platform::CanvasRecord& r : pic.RecordsOf(platform::CanvasOp::Line)) {
    if (r.color == platform::RGB(0, 0, 0) && r.state.drawWidth == 2 && r.y1 == f.window.BeamY && r.y2 == r.y1) {
      axis = true;
    }
  }
  EXPECT_TRUE(axis);
  // A moment film without moments draws the axis and the supports only.
  platform::RecordingCanvas bare(400, 100);
  ApplyScale(bare, f.window);
  DrawAviFrame(bare, f.run.model, img, a, AnimationKind::Moment, maxima, f.window, 5, 10, "");
  EXPECT_EQ(Reach(bare, platform::RGB(255, 0, 255), f.window.BeamY), 0);
  EXPECT_FALSE(bare.RecordsOf(platform::CanvasOp::Line).empty());
}

}  // namespace
}  // namespace beam
