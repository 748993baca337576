// A full redraw of the response picture at the table bounds at one output
// step: 999 nodes on a grid of columns and beams with every support kind
// of the suite, point, moment, uniform and trapezoidal loads, masses,
// flags and joints; 999 members cut into four segments each, so that the
// displaced shape draws about 4000 elements, coloured by axial force. Every
// display switch on (numbers, member axes, the triad), into 1600 × 1000
// pixels. An animation frame waits for the same drawing, so the aim is
// under 33 ms (30 frames a second).
//
//   build/run/bin/resp_picture_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "bench/bench_application.h"
#include "platform/qt/qimage_canvas.h"
#include "vibration/resp_drawing/resp_picture.h"

namespace {

using namespace vibration;

constexpr const char* kKinds[] = {"全固定", "ピン支持", "柱脚", "Ｚ－固定", "Ｘ＋自由", "Ｙ解除", "Ｚ固定", "バネ支持", "強制変位", "ＸＹ回転"};

VibStructTables BoundsStructure() {
  VibStructTables t;
  t.LengthUnitCode = 2;
  t.MatCount = 200;
  for (int m = 1; m <= 200; ++m) {
    t.Mats[m].IyB = 1e8 + m;
    t.Mats[m].IzB = 5e7;
    t.Mats[m].Color = {static_cast<std::int16_t>(m), 100, 50};
  }
  // 37 × 27 nodes in a vertical X-Z grid, the bottom row supported.
  constexpr int kCols = 37, kRows = 27;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      ++t.NodeCount;
      const int n = t.NodeCount;
      t.Nodes[n] = {c * 6.0, (r % 3) * 4.0, r * 3.5, r == 0 ? kKinds[c % 10] : "自由"};
      t.NodeMass[n] = 1000;
      t.LoadF[n] = {0, 1, 2, -3};
      t.LoadM[n] = {0, 0.5, 0, 1};
      if (n % 50 == 0) t.NodeFlag[n] = "注目";
    }
  }
  for (int r = 0; r < kRows && t.ElemCount < 999; ++r) {
    for (int c = 0; c < kCols && t.ElemCount < 999; ++c) {
      const int n = r * kCols + c + 1;
      if (r + 1 < kRows && t.ElemCount < 999) {
        ++t.ElemCount;
        t.Elems[t.ElemCount] = {static_cast<std::int16_t>(n), static_cast<std::int16_t>(n + kCols),
                                static_cast<std::int16_t>(1 + t.ElemCount % 200), 0};
      }
      if (c + 1 < kCols && t.ElemCount < 999) {
        ++t.ElemCount;
        t.Elems[t.ElemCount] = {static_cast<std::int16_t>(n), static_cast<std::int16_t>(n + 1),
                                static_cast<std::int16_t>(1 + t.ElemCount % 200), 30};
        t.LoadD[t.ElemCount] = {0, 0, 0, -2};
      }
    }
  }
  t.TdCount = 200;
  for (int k = 1; k <= t.TdCount; ++k) t.Td[k] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(k + 1), {0, 1, 0, 2, 0, 0, 3}};
  t.SetugouCount = 100;
  for (int k = 1; k <= t.SetugouCount; ++k) {
    const VibNodeRow& p = t.Nodes[k + 40];
    t.Setugou[k] = {static_cast<std::int16_t>(k + 40), static_cast<std::int16_t>(k + 41), p.X, p.Y, p.Z, "ピン接合"};
  }
  return t;
}

// Every member cut into four segments.
VibAnalysisModel AnalysisModelOf(const VibStructTables& t) {
  VibAnalysisModel m;
  m.LengthToMetre = 1;
  for (int n = 1; n <= t.NodeCount; ++n) m.Nodes.push_back({t.Nodes[n].X, t.Nodes[n].Y, t.Nodes[n].Z});
  for (int e = 1; e <= t.ElemCount; ++e) {
    const VibElemRow& r = t.Elems[e];
    const VibNodeRow &a = t.Nodes[r.Node1], &b = t.Nodes[r.Node2];
    int previous = r.Node1;
    for (int k = 1; k <= 4; ++k) {
      int to = r.Node2;
      if (k < 4) {
        m.Nodes.push_back({a.X + (b.X - a.X) * k / 4, a.Y + (b.Y - a.Y) * k / 4, a.Z + (b.Z - a.Z) * k / 4});
        to = m.NodeCount();
      }
      m.Elems.push_back({previous, to, r.Mat, r.Angle, e});
      previous = to;
    }
  }
  return m;
}

void Redraw(benchmark::State& state, bool everySwitch) {
  const VibStructTables t = BoundsStructure();
  const VibAnalysisModel m = AnalysisModelOf(t);
  RespStepShape shape;
  shape.Model = &m;
  shape.Disp = [](int k) { return std::array<double, 3>{std::sin(k * 0.01), 0.1, std::cos(k * 0.02)}; };
  shape.AxialForce = [](int e) { return std::sin(e * 0.1) * 100; };
  shape.DMax = 1.5;
  shape.NMax = 100;
  shape.NMin = -100;
  shape.MaxElem = 17;
  shape.MaxNode = 12;
  RespPictureInput in;
  in.ResultsPresent = in.ResultTabShown = true;
  in.Shape = &shape;
  in.Step = 250;
  in.Time = 2.5;
  RespPictureOptions o;
  o.AxialColours = o.MaxElemThick = true;
  if (everySwitch) {
    o.ElemNumbers = o.MatNumbers = o.MemberAxes = o.StrongAxisThick = true;
    o.MemberColouring = 2;
  }
  platform::QImageCanvas pic(1600, 1000);
  for (auto _ : state) {
    const RespPictureGeometry g = DrawRespPicture(pic, t, in, o, {});
    benchmark::DoNotOptimize(g.ShapeElems.size());
  }
  state.counters["elements"] = static_cast<double>(m.ElemCount());
}
// The designed switches: node numbers, loads, masses, the shape coloured.
BENCHMARK_CAPTURE(Redraw, designed_switches, false)->Unit(benchmark::kMillisecond);
// Every switch on: element and material numbers and member axes too.
BENCHMARK_CAPTURE(Redraw, every_switch, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
