// One full redraw of the model picture into a 1920 x 1080 picture, as the
// main window runs it on every rotation step and drag: the frame of 999
// members of the calculate benchmark with node and member numbers, supports,
// point and member loads and masses on, first the model alone, then with the
// result overlay of the calculated pattern. RedrawAfterViewStep is a view
// command followed by its redraw, as the wheel, the preset cycling and a
// rotation step run them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bench/bench_frame.h"
#include "bench/bench_picture.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/results/result_grid_fill.h"
#include "frame/view/view_navigation.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using benchpicture::Inputs;
using benchpicture::kHeight;
using benchpicture::kWidth;

std::unique_ptr<frame::FrameDoc> PictureFrame() {
  auto doc = benchframe::BuildFrame({2, 4, 27});
  benchpicture::PreparePicture(*doc);
  return doc;
}

void Redraw(benchmark::State& state, frame::FrameDoc& doc, const frame::DrawInputs& in) {
  platform::QImageCanvas pic(kWidth, kHeight);
  for (auto _ : state) {
    const frame::PassResult r = frame::RunModelViewPass(pic, doc.Model, doc.Session, doc.View, in);
    if (r.Status != frame::PassStatus::Drawn) {
      state.SkipWithError("the picture was not drawn");
      return;
    }
  }
  state.counters["members"] = doc.Model.Model.Elems.Count;
  state.counters["nodes"] = doc.Model.Model.Nodes.Count;
}

void RedrawModel(benchmark::State& state) {
  auto doc = PictureFrame();
  Redraw(state, *doc, Inputs(false));
}

std::unique_ptr<frame::FrameDoc> CalculatedFrame(benchmark::State& state) {
  auto doc = PictureFrame();
  frame::AnalysisRunState run;
  if (!benchframe::Calculate(*doc, run)) {
    state.SkipWithError("the frame did not solve");
    return nullptr;
  }
  frame::FillResultGrids(doc->Model, doc->Session, doc->View);
  frame::ImgSetSettings& img = doc->Session.Settings.ImgSet;
  img.ChkDisp = img.ChkReForce = img.ChkReMoment = 1;
  return doc;
}

// What the picture shows after Calculate: reactions, the deformed shape and
// both moment diagrams.
void RedrawWithResults(benchmark::State& state) {
  auto doc = CalculatedFrame(state);
  if (!doc) return;
  frame::ImgSetSettings& img = doc->Session.Settings.ImgSet;
  img.ChkMoY = img.ChkMoZ = 1;
  Redraw(state, *doc, Inputs(true));
}

// The most the overlay can draw: all four diagrams with the values at every
// segment node of every member.
void RedrawWithEveryResult(benchmark::State& state) {
  auto doc = CalculatedFrame(state);
  if (!doc) return;
  frame::ImgSetSettings& img = doc->Session.Settings.ImgSet;
  img.ChkMoY = img.ChkMoZ = img.ChkSFY = img.ChkSFZ = 1;
  img.ChkMoYValDsp = img.ChkMoZValDsp = 1;
  Redraw(state, *doc, Inputs(true));
}

// One view step, then the full redraw: zoom about a point off the centre,
// turn by the wheel's five degrees, the next preset, and back to the fit.
void RedrawAfterViewStep(benchmark::State& state) {
  auto doc = PictureFrame();
  const frame::DrawInputs in = Inputs(false);
  platform::QImageCanvas pic(kWidth, kHeight);
  frame::ViewState& view = doc->Session.Settings.View;
  if (frame::RunModelViewPass(pic, doc->Model, doc->Session, doc->View, in).Status != frame::PassStatus::Drawn) {
    state.SkipWithError("the picture was not drawn");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    const frame::ViewWindow& w = doc->View.Picture.PictureScale;
    const double x = w.Left + (w.Right - w.Left) * 0.7, y = w.Bottom + (w.Top - w.Bottom) * 0.4;
    switch (step++ % 4) {
      case 0: frame::WheelStep(view, doc->View.Picture, frame::WheelMode::Zoom, false, true, x, y); break;
      case 1: frame::WheelStep(view, doc->View.Picture, frame::WheelMode::Rotate, true, true, x, y); break;
      case 2: frame::ApplyViewPreset(view, frame::NextViewPreset(view, true)); break;
      default: frame::FitAllView(view, "0"); break;
    }
    if (frame::RunModelViewPass(pic, doc->Model, doc->Session, doc->View, in).Status != frame::PassStatus::Drawn) {
      state.SkipWithError("the picture was not drawn");
      return;
    }
  }
  state.counters["members"] = doc->Model.Model.Elems.Count;
}

BENCHMARK(RedrawModel)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawAfterViewStep)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawWithResults)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawWithEveryResult)->Unit(benchmark::kMillisecond);

}  // namespace

// Text needs a GUI application; the picture is an image, so no display.
int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
