// The mode program's calculation: the analysis model built from the
// exchanged structure, K and M assembled and the lowest modes solved, as
// Calculate runs them (the report written and read back included).
//
// - ModeTableBounds: a frame of 999 members at the finest division of the
//   accuracy list ("高", 8 segments a member): 6 × 6 columns on 11 levels,
//   the beams of every floor and 39 braces, a lumped mass on every floor
//   node (7 116 analysis nodes, about 41 000 equations); 10 modes, and 20
//   as the omit switch has the engine compute for 10 requested.
// - ModeFrameSample: the frame program's sample, handed over through the
//   exchange file, at the finest division.
// - ModeRing: a ring of 999 nodes and 999 members at the finest division
//   (7 992 analysis nodes; 27 pinned nodes leave 47 871 equations), 10
//   and 20 modes computed (20 as the omit switch has the engine compute for
//   10 requested): a model whose report is large against its solution. The
//   times of the steps are counters (build_s, solve_s, report_s: the report
//   and the matrix file written into a folder as Calculate writes them and
//   the modes read back from the report) beside the whole (calc_s). Where
//   python3 has scipy, the same K and M are written as Matrix Market files
//   and solved by scipy's sparse Lanczos (eigsh, shift-invert about 0) for
//   the same number of modes: lanczos_s the solution alone, with calc_s
//   over it as calc_per_lanczos, and lanczos_read_s with the reading of the
//   two files, with calc_per_lanczos_read.
//
// Peak memory is the process's maximum resident set: run one benchmark per
// process (--benchmark_filter) to read it for that one. The aim for the
// table bounds is under 10 s on one core and under 1 GB.
//
//   build/run/bin/mode_engine_bench --benchmark_filter=ModeTableBounds/10

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_files/run_files.h"
#include "vibration/mode_model/mode_model.h"

namespace {

using namespace vibration;
using namespace vibration::mode;

constexpr int kFinestDivision = 8;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// The 999-member frame in N and mm.
VibStructTables TableBoundsFrame() {
  VibStructTables t;
  t.ForceUnitCode = 2;
  t.LengthUnitCode = 0;
  t.MatCount = 3;
  const auto material = [&t](int r, double a, double iy, double iz, double j, int truss) {
    VibMaterialRow& m = t.Mats[r];
    m.E = 205000, m.Nu = 0.3, m.Density = 7.85, m.A = a, m.IyB = iy, m.IzB = iz, m.IxB = j;
    m.TrussKind = static_cast<std::int16_t>(truss);
  };
  material(1, 2.0e4, 6.0e8, 6.0e8, 9.0e8, 0);  // columns
  material(2, 1.2e4, 8.0e8, 2.0e7, 1.0e6, 0);  // beams
  material(3, 2.5e3, 0, 0, 0, 1);              // braces
  constexpr int nx = 6, ny = 6, levels = 11;
  const auto id = [](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  for (int k = 0; k < levels; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        VibNodeRow& n = t.Nodes[id(i, j, k)];
        n = {i * 6000.0, j * 7000.0, k * 3500.0, k == 0 ? "全固定" : "自由"};
        t.NodeMass[id(i, j, k)] = k == 0 ? 0 : 12000;
      }
    }
  }
  t.NodeCount = nx * ny * levels;
  const auto member = [&t](int a, int b, int mat, double angle) {
    t.Elems[++t.ElemCount] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), angle};
  };
  for (int k = 1; k < levels; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        member(id(i, j, k - 1), id(i, j, k), 1, 0);
        if (i + 1 < nx) member(id(i, j, k), id(i + 1, j, k), 2, 0);
        if (j + 1 < ny) member(id(i, j, k), id(i, j + 1, k), 2, 0);
      }
    }
  }
  // Braces in the outer bays until the member table is full.
  for (int k = 1; t.ElemCount < kMaxVibElems; k = k % (levels - 1) + 1) {
    for (int i = 0; i + 1 < nx && t.ElemCount < kMaxVibElems; i += 2) member(id(i, 0, k - 1), id(i + 1, 0, k), 3, 0);
    for (int j = 0; j + 1 < ny && t.ElemCount < kMaxVibElems; j += 2) member(id(0, j, k - 1), id(0, j + 1, k), 3, 0);
  }
  return t;
}

std::vector<double> MassesOf(const VibStructTables& t) {
  std::vector<double> m(static_cast<std::size_t>(t.NodeCount) + 1, 0.0);
  for (int i = 1; i <= t.NodeCount; ++i) m[static_cast<std::size_t>(i)] = t.NodeMass[i];
  return m;
}

// Calculate: the model, the engine, the report written and read back.
void Calculate(benchmark::State& state, const VibStructTables& t, int modes) {
  ModeModelSettings settings;
  settings.Divisions = kFinestDivision;
  settings.NodeMasses = MassesOf(t);
  int equations = 0;
  double lowest = 0;
  for (auto _ : state) {
    const ModelBuild build = BuildModeModel(t, settings);
    EngineInput input;
    input.ModeCount = modes;
    const EngineRun run = RunModeEngine(build.Model, input);
    if (run.Status != EngineStatus::Solved) {
      state.SkipWithError(EngineMessage(run).c_str());
      return;
    }
    textfile::LineSource in("report", EigenReportLines(run, {}));
    ReadModeOptions options;
    options.NodeCount = build.Model.NodeCount();
    options.OmitSpurious = true;
    const ModeResults results = ReadEigenReport(in, options);
    benchmark::DoNotOptimize(results.Count);
    equations = run.MatrixOrder();
    lowest = results.Count ? results.Freq[1] : 0;
  }
  state.counters["equations"] = equations;
  state.counters["f1_Hz"] = lowest;
  state.counters["peakRSS_MiB"] = PeakRssMiB();
}

void ModeTableBounds(benchmark::State& state) {
  Calculate(state, TableBoundsFrame(), static_cast<int>(state.range(0)));
}
BENCHMARK(ModeTableBounds)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

void ModeFrameSample(benchmark::State& state) {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc.Model, std::string(ZENK_BENCH_PROGRAM_DIR) + "/Sample", "sample.ZS12");
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
  textfile::LineSource in(kVibExchangeFileName, out.Lines());
  VibStructTables t;
  ReadVibTmp(in, t, {3.141592653589793});
  Calculate(state, t, 10);
}
BENCHMARK(ModeFrameSample)->Unit(benchmark::kMillisecond);


// The ring: 999 nodes on a horizontal circle 3 m apart, in N and mm, every
// 37th node pinned; a steel pipe of 400 mm, 12 mm thick; a lumped mass of
// 2 t on every node.
VibStructTables Ring() {
  VibStructTables t;
  t.ForceUnitCode = 2;
  t.LengthUnitCode = 0;
  t.MatCount = 1;
  VibMaterialRow& m = t.Mats[1];
  m.E = 205000, m.Nu = 0.3, m.Density = 7.85, m.A = 14600, m.IyB = 2.75e8, m.IzB = 2.75e8, m.IxB = 5.5e8;
  constexpr int n = kMaxVibNodes;
  const double radius = n * 3000.0 / (2 * std::numbers::pi);
  for (int i = 1; i <= n; ++i) {
    const double a = 2 * std::numbers::pi * (i - 1) / n;
    t.Nodes[i] = {radius * std::cos(a), radius * std::sin(a), 0, (i - 1) % 37 == 0 ? "ピン支持" : "自由"};
    t.NodeMass[i] = 2000;
  }
  t.NodeCount = n;
  for (int i = 1; i <= n; ++i) {
    t.Elems[++t.ElemCount] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(i % n + 1), 1, 0};
  }
  return t;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A symmetric matrix of the upper entries as a Matrix Market file.
void WriteMatrixMarket(const std::filesystem::path& path, int order, const std::vector<SymEntry>& entries) {
  std::ofstream out(path);
  out << "%%MatrixMarket matrix coordinate real symmetric\n" << order << ' ' << order << ' ' << entries.size() << '\n';
  out.precision(17);
  // The file keeps the lower triangle, as the format asks.
  for (const SymEntry& e : entries) out << std::max(e.Row, e.Col) + 1 << ' ' << std::min(e.Row, e.Col) + 1 << ' ' << e.Value << '\n';
}

// scipy's Lanczos times for the lowest `modes` of the pair, in seconds: the
// solution, and the solution with the reading of the matrices; negative
// when python3 with scipy is not there.
struct LanczosTimes {
  double Solve = -1, WithRead = -1;
};
LanczosTimes LanczosSeconds(const GeneralizedProblem& p, int modes) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mode_engine_bench";
  std::filesystem::create_directories(dir);
  WriteMatrixMarket(dir / "K.mtx", p.Order, p.Stiffness);
  WriteMatrixMarket(dir / "M.mtx", p.Order, p.Mass);
  const std::string command = "/usr/bin/python3 " + std::string(ZENK_BENCH_SOURCE_DIR) + "/eigsh_lanczos.py " +
                              (dir / "K.mtx").string() + " " + (dir / "M.mtx").string() + " " + std::to_string(modes) +
                              " 2>/dev/null";
  LanczosTimes seconds;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    if (std::fscanf(pipe, "%lf %lf", &seconds.Solve, &seconds.WithRead) != 2) seconds = {};
    pclose(pipe);
  }
  std::filesystem::remove_all(dir);
  return seconds;
}

// Calculate on the ring step by step, as the window runs it: the model,
// the engine, the report and the matrix file written into the work folder,
// the modes read back from the report.
void ModeRing(benchmark::State& state) {
  const VibStructTables t = Ring();
  ModeModelSettings settings;
  settings.Divisions = kFinestDivision;
  settings.NodeMasses = MassesOf(t);
  const int modes = static_cast<int>(state.range(0));  // computed; half of them requested
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "mode_engine_bench_work";
  std::filesystem::create_directories(work);
  const RunFilePaths files{(work / "SolverRV1V.dat").string(), (work / "SolverRV1V.rep").string()};
  double build = 0, solve = 0, report = 0;
  int equations = 0;
  GeneralizedProblem problem;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const ModelBuild b = BuildModeModel(t, settings);
    build = Since(start);
    start = std::chrono::steady_clock::now();
    EngineInput input;
    input.ModeCount = modes;
    const EngineRun run = RunModeEngine(b.Model, input);
    solve = Since(start);
    if (run.Status != EngineStatus::Solved) {
      state.SkipWithError(EngineMessage(run).c_str());
      return;
    }
    // The report and the matrix file into the work folder and the modes
    // read back, as Calculate has them.
    start = std::chrono::steady_clock::now();
    ReadModeOptions options;
    options.NodeCount = b.Model.NodeCount();
    options.OmitSpurious = true;
    options.Requested = modes / 2;
    const RunReport results = WriteAndReadRunReport(b.Model, run, files, options);
    report = Since(start);
    benchmark::DoNotOptimize(results.Modes.Count);
    equations = run.MatrixOrder();
    if (problem.Order == 0) problem = AssembleModel(b.Model).Problem;
  }
  std::filesystem::remove_all(work);
  const double calc = build + solve + report;
  state.counters["equations"] = equations;
  state.counters["build_s"] = build;
  state.counters["solve_s"] = solve;
  state.counters["report_s"] = report;
  state.counters["calc_s"] = calc;
  const LanczosTimes lanczos = LanczosSeconds(problem, modes);
  if (lanczos.Solve > 0) {
    state.counters["lanczos_s"] = lanczos.Solve;
    state.counters["calc_per_lanczos"] = calc / lanczos.Solve;
    state.counters["lanczos_read_s"] = lanczos.WithRead;
    state.counters["calc_per_lanczos_read"] = calc / lanczos.WithRead;
  }
}
BENCHMARK(ModeRing)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
