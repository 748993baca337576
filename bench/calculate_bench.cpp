// The Calculate command on a regular space frame near the table bound of 999
// members at the standard accuracy (four segments per member): the data
// check, the run inputs and the analysis driver, for one pattern and for all
// 50 patterns one after the other as the continuous calculation runs them.
// Columns and beams on a grid in N and mm, fixed column bases, self weight,
// a uniform load on every beam and a lateral load at the floors that turns
// with the pattern. Peak memory is the process's maximum resident set.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"

namespace {

constexpr int kDivisions = 4;  // "標準"

struct Shape {
  int baysX, baysY, stories;
};

void SetSection(frame::MaterialRecord& m, double a, double iy, double iz, double ix) {
  m.Name = "鋼材";
  m.E = 205000;
  m.Poisson = 0.3;
  m.Density = 7.85;
  m.A = m.Ay = m.Az = a;
  m.IyB = iy;
  m.IzB = iz;
  m.IxB = ix;
  m.ZyB = iy / 200;
  m.ZzB = iz / 200;
  m.ZxB = ix / 200;
  m.Strength = {235, 235, 235, 135, 135};
}

std::unique_ptr<frame::FrameDoc> BuildFrame(const Shape& s) {
  auto doc = std::make_unique<frame::FrameDoc>();
  frame::ModelTables& m = doc->Model;
  const double bay = 6000, story = 3500;
  auto node = [&](int i, int j, int k) { return 1 + i + (s.baysX + 1) * (j + (s.baysY + 1) * k); };
  for (int k = 0; k <= s.stories; ++k)
    for (int j = 0; j <= s.baysY; ++j)
      for (int i = 0; i <= s.baysX; ++i) {
        frame::NodeRecord& n = m.Nodes.Rec[node(i, j, k)];
        n.X = i * bay;
        n.Y = j * bay;
        n.Z = k * story;
        n.SupportKind = k == 0 ? "全固定" : "自由";
        ++m.Nodes.Count;
      }
  auto member = [&](int a, int b, int mat) {
    const int e = ++m.Elems.Count;
    m.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), 0};
    return e;
  };
  SetSection(m.Materials.Rec[1], 1.5e4, 4.0e8, 4.0e8, 6.0e8);  // columns
  SetSection(m.Materials.Rec[2], 8.0e3, 3.0e8, 2.0e7, 5.0e5);  // beams
  std::vector<int> beams;
  for (int k = 1; k <= s.stories; ++k)
    for (int j = 0; j <= s.baysY; ++j)
      for (int i = 0; i <= s.baysX; ++i) {
        member(node(i, j, k - 1), node(i, j, k), 1);
        if (i < s.baysX) beams.push_back(member(node(i, j, k), node(i + 1, j, k), 2));
        if (j < s.baysY) beams.push_back(member(node(i, j, k), node(i, j + 1, k), 2));
      }
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    frame::PatternLoads& loads = m.Patterns.Rec[p].Loads;
    for (int e : beams) loads.DistLoad[e] = {0, 0, -20.0 - p};
    const double angle = 2 * 3.141592653589793 * (p - 1) / frame::kMaxLoadPatterns;
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      if (m.Nodes.Rec[n].Z > 0) loads.PointLoad[n] = {5000 * std::cos(angle), 5000 * std::sin(angle), 0};
    }
  }
  return doc;
}

// One Calculate of the current pattern: what the command does between the
// button and the result grids, without the questions and the windows.
bool Calculate(frame::FrameDoc& doc, frame::AnalysisRunState& run) {
  frame::ModelTables& m = doc.Model;
  const int p = m.Patterns.Current;
  m.PLoadWork.Loads = m.Patterns.Rec[p].Loads;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[p].InclinedBasis;
  const frame::CalcDataCheck check = frame::CheckCalcData(m, doc.Settings.ClcSet);
  if (!check.Passed) return false;
  run.runStopFlag = 0;
  run.runDispLimit = frame::DisplacementLimit(m.Units.Length);
  run.runGZ = -1;
  frame::CalcRun state;
  frame::Calc_Zenk_Model(doc, run, frame::MakeCalcInputs(m, check, kDivisions), state, {});
  return run.runState == frame::kRunSuccess && m.Patterns.Rec[p].Solved == 1;
}

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

Shape ShapeOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
}

// wallMs: wall time of all iterations, measured around the Calculate calls.
void Counters(benchmark::State& state, const frame::FrameDoc& doc, int patterns, double wallMs) {
  state.counters["members"] = doc.Model.Elems.Count;
  state.counters["nodes"] = doc.Model.Nodes.Count;
  state.counters["analysisNodes"] = doc.Analysis.anNodeTotal;
  state.counters["patterns"] = patterns;
  const double runs = static_cast<double>(state.iterations()) * patterns;
  state.counters["perPattern_ms"] = runs > 0 ? wallMs / runs : 0;
  state.counters["peakRSS_MiB"] = PeakRssMiB();
}

void CalculateOnePattern(benchmark::State& state) {
  auto doc = BuildFrame(ShapeOf(state));
  frame::AnalysisRunState run;
  doc->Model.Patterns.Current = 1;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const bool solved = Calculate(*doc, run);
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!solved) {
      state.SkipWithError("the frame did not solve");
      break;
    }
  }
  Counters(state, *doc, 1, wallMs);
}

// The continuous calculation: every pattern made current in turn and
// calculated; the results of all 50 patterns stay in memory.
void CalculateAllPatterns(benchmark::State& state) {
  auto doc = BuildFrame(ShapeOf(state));
  frame::AnalysisRunState run;
  run.batchMode = -1;
  run.batchCount = frame::kMaxLoadPatterns;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
      doc->Model.Patterns.Current = static_cast<std::int16_t>(p);
      run.batchStep = static_cast<std::int16_t>(p);
      if (!Calculate(*doc, run)) {
        state.SkipWithError(("pattern " + std::to_string(p) + " did not solve").c_str());
        return;
      }
    }
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  Counters(state, *doc, frame::kMaxLoadPatterns, wallMs);
}

// 2 x 4 bays, 27 stories: 999 members; 6 x 6 bays, 7 stories: 931 members.
BENCHMARK(CalculateOnePattern)->Args({2, 4, 27})->Args({6, 6, 7})->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateAllPatterns)->Args({2, 4, 27})->Args({6, 6, 7})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
