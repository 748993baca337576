// The tool menu's sorts and data checks at the table bounds: the frame of
// the calculate benchmark (999 members, 50 load patterns) with nodes added
// up to 999, 999 joints and 999 trapezoid sets in every pattern, the node
// coordinates off by a rounding error here and there. Each command must
// finish well under 100 ms.
//   SortNodes        the node sort, argument the axis priority 0..5
//   SortElems        the member sort
//   DuplicatePairs   the duplicate report's scan, on the frame (argument 0)
//                    and with every member on the same two nodes (argument 1,
//                    498 501 pairs)
//   RemoveDuplicates the duplicate repair on every member on the same nodes
//   TinyMembers      the tiny-member scan
//   RoundedCoords    the rounding report's scan
//   CorrectCoords    the rounding correction

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_frame.h"
#include "frame/document/frame_doc.h"
#include "frame/input/model_checks.h"
#include "frame/input/sorting.h"

namespace {

using frame::kMaxNodes;

std::unique_ptr<frame::FrameDoc> BoundsModel() {
  auto doc = benchframe::BuildFrame({2, 4, 27});  // 420 nodes, 999 members
  frame::ModelTables& m = doc->Model.Model;
  for (int n = m.Nodes.Count + 1; n <= kMaxNodes; ++n) {
    m.Nodes.Rec[n] = {500.0 * (n % 23) + (n % 7 == 0 ? 1e-7 : 0), 300.0 * (n % 13), 200.0 * (n % 5), "自由", 0, ""};
  }
  m.Nodes.Count = kMaxNodes;
  m.Joints.Count = frame::kMaxJoints;
  for (int j = 1; j <= frame::kMaxJoints; ++j) {
    m.Joints.Rec[j].Node1 = static_cast<std::int16_t>(j);
    m.Joints.Rec[j].Node2 = static_cast<std::int16_t>(kMaxNodes + 1 - j);
    m.Joints.Rec[j].ReferenceFrame = "部材座標:" + std::to_string(j);
  }
  frame::ForEachPatternLoads(m, [](frame::PatternLoads& loads) {
    loads.TrapCount = frame::kMaxTrapezoids;
    for (int t = 1; t <= frame::kMaxTrapezoids; ++t) {
      loads.TrapNodes[t] = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(kMaxNodes + 1 - t)};
    }
  });
  return doc;
}

void AllOnTheSameNodes(frame::ModelTables& m) {
  for (int e = 1; e <= m.Elems.Count; ++e) m.Elems.Rec[e] = {1, 2, 1, 0};
}

// Runs a command that changes the model on a fresh copy each time; the
// copying is not timed.
template <class Command>
void OnCopies(benchmark::State& state, const frame::FrameDoc& doc, Command command) {
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<frame::ModelTables>(doc.Model.Model);
    frame::ViewState view = doc.Session.Settings.View;
    state.ResumeTiming();
    command(*model, view);
    benchmark::DoNotOptimize(model->Nodes.Count);
  }
}

void SortNodes(benchmark::State& state) {
  auto doc = BoundsModel();
  const int mode = static_cast<int>(state.range(0));
  OnCopies(state, *doc, [mode](frame::ModelTables& m, frame::ViewState& v) { frame::SortNodes(m, v, mode); });
}
BENCHMARK(SortNodes)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void SortElems(benchmark::State& state) {
  auto doc = BoundsModel();
  OnCopies(state, *doc, [](frame::ModelTables& m, frame::ViewState& v) { frame::SortElems(m, v); });
}
BENCHMARK(SortElems)->Unit(benchmark::kMillisecond);

void DuplicatePairs(benchmark::State& state) {
  auto doc = BoundsModel();
  if (state.range(0) == 1) AllOnTheSameNodes(doc->Model.Model);
  for (auto _ : state) benchmark::DoNotOptimize(frame::DuplicatePairs(doc->Model.Model).size());
}
BENCHMARK(DuplicatePairs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RemoveDuplicates(benchmark::State& state) {
  auto doc = BoundsModel();
  AllOnTheSameNodes(doc->Model.Model);
  OnCopies(state, *doc, [](frame::ModelTables& m, frame::ViewState& v) { frame::RemoveDuplicateMembers(m, v); });
}
BENCHMARK(RemoveDuplicates)->Unit(benchmark::kMillisecond);

void TinyMembers(benchmark::State& state) {
  auto doc = BoundsModel();
  for (auto _ : state) benchmark::DoNotOptimize(frame::TinyMembers(doc->Model.Model).size());
}
BENCHMARK(TinyMembers)->Unit(benchmark::kMillisecond);

void RoundedCoords(benchmark::State& state) {
  auto doc = BoundsModel();
  for (auto _ : state) benchmark::DoNotOptimize(frame::RoundedCoordinates(doc->Model.Model).size());
}
BENCHMARK(RoundedCoords)->Unit(benchmark::kMillisecond);

void CorrectCoords(benchmark::State& state) {
  auto doc = BoundsModel();
  OnCopies(state, *doc, [](frame::ModelTables& m, frame::ViewState&) { frame::CorrectRoundedCoordinates(m); });
}
BENCHMARK(CorrectCoords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
