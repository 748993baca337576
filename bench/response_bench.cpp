// The response program's time integration, as the Calculate command runs
// it from the structure tables: the model build, the static pre-solution,
// the assembly and factorisation, the steps and the report.
//
//   Bounds: a ten-storey space frame of 999 members (396 nodes) at the
//   finest division (8 segments a member: 7 389 analysis nodes, 44 334
//   degrees of freedom) for 2 000 steps under a ground acceleration, with
//   Rayleigh damping. Its full report would hold some 39 000 lines a step,
//   about 6 GB for the run, so this one writes an output block every 100th
//   step (the integration's own cost per step) and the next one times the
//   output block alone.
//   ThreeStorey: a one-bay three-storey plane frame (8 nodes, 9 members)
//   for 20 000 steps, the whole report written to a file as the program
//   writes it, every step (about 100 MB); ThreeStoreySpace the same storeys
//   over one bay each way (16 nodes, 24 members, about 270 MB).
//
// Time per step and peak memory (the process's maximum resident set: run
// one benchmark per process, --benchmark_filter, to read it for that one)
// are reported as counters.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "vibration/resp_engine/resp_engine.h"
#include "vibration/resp_model/vib_model_build.h"

namespace {

using namespace vibration;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

class NullSink : public RespReportSink {
 public:
  void Line(std::string_view utf8) override { bytes += utf8.size() + 2; }
  std::size_t bytes = 0;
};

int AddNode(VibStructTables& t, double x, double y, double z, const char* support) {
  ++t.NodeCount;
  t.Nodes[t.NodeCount] = {x, y, z, support};
  t.NodeMass[t.NodeCount] = z > 0 ? 8000 : 0;
  return t.NodeCount;
}

void AddMember(VibStructTables& t, int a, int b, int mat) {
  ++t.ElemCount;
  t.Elems[t.ElemCount] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), 0};
}

// A space frame of nx by ny columns and the given storeys, in mm and N;
// braces in the first storey's bays until the members reach `members`.
VibStructTables Frame(int nx, int ny, int storeys, int members) {
  VibStructTables t;
  t.ForceUnitCode = 2;
  t.LengthUnitCode = 0;
  t.MatCount = 3;
  const double props[4][4] = {{}, {20000, 6e8, 6e8, 1e9}, {9000, 4e8, 3e7, 2e6}, {3000, 1e6, 1e6, 1e6}};
  for (int p = 1; p <= 3; ++p) {
    VibMaterialRow& m = t.Mats[p];
    m.Name = "S";
    m.E = 205000;
    m.Nu = 0.3;
    m.Density = 7.85;
    m.A = props[p][0];
    m.IyB = props[p][1];
    m.IzB = props[p][2];
    m.IxB = props[p][3];
  }
  auto node = [&](int i, int j, int k) { return 1 + k * nx * ny + j * nx + i; };
  for (int k = 0; k <= storeys; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) AddNode(t, 6000.0 * i, 6000.0 * j, 3500.0 * k, k == 0 ? "全固定" : "自由");
    }
  }
  for (int k = 1; k <= storeys; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        AddMember(t, node(i, j, k - 1), node(i, j, k), 1);
        if (i + 1 < nx) AddMember(t, node(i, j, k), node(i + 1, j, k), 2);
        if (j + 1 < ny) AddMember(t, node(i, j, k), node(i, j + 1, k), 2);
      }
    }
  }
  for (int j = 0; j < ny && t.ElemCount < members; ++j) {
    for (int i = 0; i + 1 < nx && t.ElemCount < members; ++i) AddMember(t, node(i, j, 0), node(i + 1, j, 1), 3);
  }
  return t;
}

RespCalcInput GroundMotion(const VibStructTables& t, int divisions, int steps, double dt) {
  VibModelConditions c;
  c.Divisions = divisions;
  c.LoadAct = LoadActMode::Off;
  c.Accel.Static = {0, 0, 0, -1};
  c.Accel.Dynamic = {0, 1, 1, 1};
  const VibModelBuild b = BuildVibModel(t, c);
  RespCalcInput in = MakeRespCalcInput(b.Model);
  in.NodeMass.assign(1, 0);
  for (int i = 1; i <= t.NodeCount; ++i) in.NodeMass.push_back(t.NodeMass[i]);
  in.StepCount = steps;
  in.CalcTime = steps * dt;
  in.WaveKind = kWaveAccelTemplate;
  in.WaveMeshCount = steps;
  in.AccelWave.assign(static_cast<std::size_t>(steps) + 1, {});
  for (int i = 1; i <= steps; ++i) {
    const double x = i * dt;
    in.AccelWave[static_cast<std::size_t>(i)] = {0, 0.3 * std::sin(6.3 * x), 0.2 * std::sin(4.1 * x + 1), 0.1 * std::sin(9 * x)};
  }
  in.DampMass = 0.3;
  in.DampStiff = 0.002;
  return in;
}

void Report(benchmark::State& state, const RespRunResult& r, double seconds, int steps) {
  state.counters["steps"] = steps;
  state.counters["free_dofs"] = r.FreeDofs;
  state.counters["ms_per_step"] = 1000 * seconds / steps;
  state.counters["total_s"] = seconds;
  state.counters["peak_MiB"] = PeakRssMiB();
}

// The run with its report's lines counted, not kept; the report's size in
// MiB.
double RunCounted(benchmark::State& state, const RespCalcInput& in) {
  NullSink sink;
  std::atomic<bool> stop{false};
  const auto start = std::chrono::steady_clock::now();
  const RespRunResult r = RunResponseTo(in, sink, stop);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (r.Status != RespRunStatus::Completed) state.SkipWithError(r.Message.c_str());
  Report(state, r, s, in.StepCount);
  return static_cast<double>(sink.bytes) / 1048576.0;
}

void Bounds(benchmark::State& state) {
  const VibStructTables t = Frame(6, 6, 10, 999);
  RespCalcInput in = GroundMotion(t, 8, 2000, 0.01);
  in.OutputEvery = static_cast<int>(state.range(0));
  for (auto _ : state) state.counters["report_MiB"] = RunCounted(state, in);
}
BENCHMARK(Bounds)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

// One output block of the bounds model: 20 steps written whole.
void BoundsOutputBlock(benchmark::State& state) {
  const VibStructTables t = Frame(6, 6, 10, 999);
  RespCalcInput in = GroundMotion(t, 8, 20, 0.01);
  for (auto _ : state) state.counters["report_MiB_per_step"] = RunCounted(state, in) / 21;
}
BENCHMARK(BoundsOutputBlock)->Unit(benchmark::kSecond)->Iterations(1);

void ThreeStoreyRun(benchmark::State& state, int nx, int ny, int members) {
  const VibStructTables t = Frame(nx, ny, 3, members);
  const RespCalcInput in = GroundMotion(t, 1, 20000, 0.005);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "response_bench";
  std::filesystem::create_directories(dir);
  const RespRunFiles files{(dir / "SolverRV2.dat").string(), (dir / "SolverRV2V.dat").string(),
                           (dir / "SolverRV2V.rep").string()};
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    const RespRunResult r = RunResponse(in, files, stop);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (r.Status != RespRunStatus::Completed) state.SkipWithError(r.Message.c_str());
    Report(state, r, s, in.StepCount);
    state.counters["report_MiB"] = static_cast<double>(std::filesystem::file_size(files.Report)) / 1048576.0;
  }
  std::filesystem::remove_all(dir);
}

void ThreeStorey(benchmark::State& state) { ThreeStoreyRun(state, 2, 1, 9); }
BENCHMARK(ThreeStorey)->Unit(benchmark::kSecond)->Iterations(1);
void ThreeStoreySpace(benchmark::State& state) { ThreeStoreyRun(state, 2, 2, 24); }
BENCHMARK(ThreeStoreySpace)->Unit(benchmark::kSecond)->Iterations(1);

// The same run without a file (the report's text still made, line by
// line), and without any output block but the first and the last: what
// the integration itself costs.
void ThreeStoreyNoFile(benchmark::State& state) {
  const VibStructTables t = Frame(2, 1, 3, 9);
  RespCalcInput in = GroundMotion(t, 1, 20000, 0.005);
  in.OutputEvery = static_cast<int>(state.range(0));
  for (auto _ : state) RunCounted(state, in);
}
BENCHMARK(ThreeStoreyNoFile)->Arg(1)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
