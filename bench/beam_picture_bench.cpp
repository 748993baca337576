// A full redraw of the beam picture at the table bounds (bench/
// beam_bench_model.h: 100 calculation rows, 16 elements a span, every kind
// of support and load, masses, flags) with every display switch on: node
// numbers with their X and units, material numbers, loads with values and
// units, masses as loads with their values, flags, the pattern's name, the
// section figures' place, and after the calculation the deflection, moment
// and shear diagrams with the value of every node, the largest values, the
// reactions coloured and labelled. Into 1920 × 460 pixels, the picture's
// size in a full-screen window. One redraw is what a wheel step, a drag
// step or a display switch waits for; the aim is under 16 ms. The same
// redraw of the shipped sample (RedrawSampleWithResults) beside it.
//
//   build/run/bin/beam_picture_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "beam/document/beam_model_ops.h"
#include "beam/drawing/beam_picture.h"
#include "beam/files/beam_files.h"
#include "bench/beam_bench_model.h"
#include "bench/bench_application.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using namespace beam;

BeamImgSettings EverySwitchOn() {
  BeamImgSettings img;
  for (std::int16_t* s :
       {&img.ChkNodeNo, &img.ChkNodePos, &img.ChkNodePosTanDsp, &img.ChkZaiNo, &img.ChkLoad, &img.ChkLoadScale,
        &img.ChkDistLoad, &img.ChkLoadValDsp, &img.ChkLoadTanDsp, &img.ChkPloadName, &img.ChkReForceCol,
        &img.ChkReForceValDsp, &img.ChkReForceTanDsp, &img.ChkMass, &img.ChkMassLoad, &img.ChkMassValDsp,
        &img.ChkMassTanDsp, &img.ChkFlag, &img.ChkDisp, &img.ChkDispMax, &img.ChkHenniValDsp, &img.ChkHenniTanDsp,
        &img.ChkMoment, &img.ChkMomentMax, &img.ChkMomentValDsp, &img.ChkMomentTanDsp, &img.ChkSForce,
        &img.ChkSForceValDsp, &img.ChkSForceTanDsp, &img.ChkValMarkDsp, &img.ChkDspPloadMax}) {
    *s = 1;
  }
  img.OptVesDsp = 1;
  return img;
}

void Redraw(benchmark::State& state, BeamModel m, bool results) {
  FemModel fem;
  std::size_t cells = 0;
  if (results && !beambench::Calculate(m, fem, cells)) {
    state.SkipWithError("the beam did not pass");
    return;
  }
  const ResultTable table = DspGridRes(m, beambench::TableSettings(m));
  const BeamImgSettings img = EverySwitchOn();
  SectionFigureTable figures;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  in.CurrentTab = 0;
  in.PatternCaption = "  1 固定荷重";
  in.ResultShown = results;
  in.Results = &table;
  in.Figures = &figures;
  platform::QImageCanvas pic(1920, 460);
  pic.SetFont({"ＭＳ Ｐゴシック", 12});
  for (auto _ : state) {
    const BeamPictureOutcome out = DrawBeamPicture(pic, in);
    benchmark::DoNotOptimize(out.Frame);
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
  state.counters["rows"] = m.Results.RowCount;
  state.counters["analysisNodes"] = fem.NodeCount;
}

BeamModel BoundsBeamWithFlags() {
  BeamModel m = beambench::BoundsBeam();
  for (int n = 1; n <= m.Nodes.Count; n += 7) m.Nodes.Rec[n].Flag = "F" + std::to_string(n);
  return m;
}

// The shipped sample in its first pattern.
BeamModel Sample() {
  BeamModel m = ReadBeamFile(std::string(ZENK_BENCH_PROGRAM_DIR) + "/Sample/sample.ZB12", {}).Model;
  LoadLoadWork(m);
  return m;
}

void RedrawModel(benchmark::State& state) { Redraw(state, BoundsBeamWithFlags(), false); }
void RedrawWithResults(benchmark::State& state) { Redraw(state, BoundsBeamWithFlags(), true); }
void RedrawSampleWithResults(benchmark::State& state) { Redraw(state, Sample(), true); }

BENCHMARK(RedrawModel)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawWithResults)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawSampleWithResults)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
