// One frame of the animation in a 1920 x 1080 picture for the frame of 999
// members of the calculate benchmark, as the animation's timer draws it:
// the picture refreshed back to the scene, then the frame drawn over it.
// A frame must cost well under 16 ms so that the animation keeps up with
// the screen. Measured (Release, this machine): see the README.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bench/bench_frame.h"
#include "bench/bench_picture.h"
#include "frame/animation/animation_frames.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/results/result_grid_fill.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using benchpicture::kHeight;
using benchpicture::kWidth;

std::unique_ptr<frame::FrameDoc> AnimatedFrame(benchmark::State& state) {
  auto doc = benchframe::BuildFrame({2, 4, 27});
  benchpicture::PreparePicture(*doc);
  frame::AnalysisRunState run;
  if (!benchframe::Calculate(*doc, run)) {
    state.SkipWithError("the frame did not solve");
    return nullptr;
  }
  frame::FillResultGrids(doc->Model, doc->Session, doc->View);
  doc->Session.Settings.ImgSet.ChkDisp = 1;
  doc->Session.Settings.ImgSet.OptAxisG = 1;
  platform::QImageCanvas pic(kWidth, kHeight);
  if (frame::RunModelViewPass(pic, doc->Model, doc->Session, doc->View, benchpicture::Inputs(true)).Status != frame::PassStatus::Drawn) {
    state.SkipWithError("the picture was not drawn");
    return nullptr;
  }
  return doc;
}

void Frame(benchmark::State& state, frame::AnimationType type) {
  auto doc = AnimatedFrame(state);
  if (!doc) return;
  platform::QImageCanvas pic(kWidth, kHeight);
  const frame::AnimationSetup setup = frame::MakeAnimationSetup(doc->Model, doc->Session.Settings, doc->View);
  frame::DrawAnimationScene(pic, doc->Model, doc->Session, doc->View, setup, setup.Window, true);
  int k = 0;
  for (auto _ : state) {
    pic.Refresh();
    if (!frame::DrawAnimationFrame(pic, doc->Model, doc->Session, setup, type, k, frame::kScreenPassFrames)) {
      state.SkipWithError("the results cannot be read");
      return;
    }
    benchmark::DoNotOptimize(pic.ScreenImage().constBits());
    k = (k + 1) % (frame::kScreenPassFrames + 1);
  }
  state.counters["members"] = doc->Model.Model.Elems.Count;
  state.counters["elements"] = doc->Model.Analysis.anElemCount;
}

void DeformationFrame(benchmark::State& state) { Frame(state, frame::AnimationType::Deformation); }
void MomentDiagramFrame(benchmark::State& state) { Frame(state, frame::AnimationType::MomentY); }

// The scene is drawn once per animation.
void Scene(benchmark::State& state) {
  auto doc = AnimatedFrame(state);
  if (!doc) return;
  platform::QImageCanvas pic(kWidth, kHeight);
  const frame::AnimationSetup setup = frame::MakeAnimationSetup(doc->Model, doc->Session.Settings, doc->View);
  for (auto _ : state) frame::DrawAnimationScene(pic, doc->Model, doc->Session, doc->View, setup, setup.Window, true);
}

BENCHMARK(DeformationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(MomentDiagramFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(Scene)->Unit(benchmark::kMillisecond);

}  // namespace

// Text needs a GUI application; the picture is an image, so no display.
int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
