// What one pointer move over the model picture costs: the frame of 999
// members of the calculate benchmark drawn once into 1920 x 1080, then the
// hover search and its feedback on the overlay for pointers that miss every
// member (a full scan) and pointers on a member, in the plain member hover
// and in the member insert mode; and one rotation step of a real-time drag
// with its full redraw.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "bench/bench_frame.h"
#include "bench/bench_picture.h"
#include "common/drawing/projection.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/picking/hover.h"
#include "frame/picking/view_drag.h"
#include "platform/core/recording_canvas.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using benchpicture::Inputs;
using benchpicture::kHeight;
using benchpicture::kWidth;

struct DrawnFrame {
  std::unique_ptr<frame::FrameDoc> Doc;
  std::unique_ptr<platform::QImageCanvas> Pic;
};

DrawnFrame Drawn(benchmark::State& state) {
  DrawnFrame f{benchframe::BuildFrame({2, 4, 27}), std::make_unique<platform::QImageCanvas>(kWidth, kHeight)};
  benchpicture::PreparePicture(*f.Doc);
  if (frame::RunModelViewPass(*f.Pic, f.Doc->Model, f.Doc->Session, f.Doc->View, Inputs(false)).Status != frame::PassStatus::Drawn) {
    state.SkipWithError("the picture was not drawn");
  }
  return f;
}

// Pointers across the picture: the middles of some members and points
// beside the frame.
std::vector<frame::PicturePoint> Pointers(const frame::FrameDoc& doc, bool onMembers) {
  std::vector<frame::PicturePoint> out;
  const frame::ViewWindow& w = doc.View.Picture.PictureScale;
  for (int i = 1; i <= 64; ++i) {
    if (onMembers) {
      const int e = 1 + (i * 997) % doc.Model.Model.Elems.Count;
      const frame::ElemRecord& r = doc.Model.Model.Elems.Rec[e];
      out.push_back(drawing::Mid(doc.View.Picture.NodePic[static_cast<std::size_t>(r.StartNode)],
                               doc.View.Picture.NodePic[static_cast<std::size_t>(r.EndNode)]));
    } else {
      out.push_back({w.Left + (w.Right - w.Left) * 0.01 * (i % 4), w.Bottom + (w.Top - w.Bottom) * 0.01 * (i % 7)});
    }
  }
  return out;
}

void Hover(benchmark::State& state, bool onMembers, std::int16_t elemMode) {
  DrawnFrame f = Drawn(state);
  frame::FrameDoc& doc = *f.Doc;
  doc.View.Pick.ElemPickMode = elemMode;
  frame::PictureModes modes;
  platform::RecordingCanvas overlay(kWidth, kHeight);
  const frame::ViewWindow& w = doc.View.Picture.PictureScale;
  overlay.Scale(w.Left, w.Top, w.Right, w.Bottom);
  frame::HoverInput in;
  in.Pages.TabPre = 4;  // the member page: the hover looks for members
  const auto pointers = Pointers(doc, onMembers);
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    overlay.ClearRecords();
    in.Pointer = pointers[i++ % pointers.size()];
    frame::HoverModel(doc, modes, doc.View.Pick, in, overlay);
    hits += modes.PickNo > 0;
    benchmark::DoNotOptimize(overlay.Records().size());
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(std::max<std::size_t>(1, i));
  state.counters["members"] = doc.Model.Model.Elems.Count;
}

void HoverMissEveryMember(benchmark::State& state) { Hover(state, false, 0); }
void HoverOnAMember(benchmark::State& state) { Hover(state, true, 0); }
void InsertModeHoverMiss(benchmark::State& state) { Hover(state, false, 1); }

// One step of a real-time rotation drag: the view turns and the whole
// picture is drawn again.
void RotateDragStep(benchmark::State& state) {
  DrawnFrame f = Drawn(state);
  frame::FrameDoc& doc = *f.Doc;
  const frame::DrawInputs in = Inputs(false);
  const double s = doc.View.Picture.ViewSymbolUnit;
  frame::PicturePoint from{0, 0};
  double dx = 10 * s;
  for (auto _ : state) {
    frame::RealTimeRotate(doc.Session.Settings.View, from, {dx, 0}, s);
    dx = -dx;
    if (frame::RunModelViewPass(*f.Pic, doc.Model, doc.Session, doc.View, in).Status != frame::PassStatus::Drawn) {
      state.SkipWithError("the picture was not drawn");
      return;
    }
  }
}

BENCHMARK(HoverMissEveryMember)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverOnAMember)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsertModeHoverMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(RotateDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
