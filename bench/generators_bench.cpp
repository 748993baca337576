// The bulk generators at the table bounds; each must finish under 200 ms.
//   WizardNew      the structure wizard's new creation of a 3 x 3 x 111
//                  grid: 999 nodes and 990 members (Z members and the X
//                  and Y members of 10 levels)
//   WizardAddSame  a 3 x 3 x 55 grid added onto itself (990 nodes and 972
//                  members before the clean-up): every new node merges,
//                  every member is tested against every node for cuts and
//                  every new member drops as a duplicate
//   GridCopy       five copies of a 165-node plane with its 154 members,
//                  point loads of 50 patterns carried: 990 nodes, 924
//                  members
//   DxfImport999   a drawing of 999 LINEs (the lines of a 23 x 23 grid)
//                  parsed and imported: 999 members over 529 nodes, every
//                  end compared with every node before it
// Release build, this machine (recorded when the generators were written):
//   WizardNew 6.7 ms, WizardAddSame 5.5 ms, GridCopy 1.4 ms (load average 17).
//   DxfImport999 8.3 ms (-O2, load average 20).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frame/document/model_tables.h"
#include "frame/generate/dxf_import.h"
#include "frame/generate/grid_plane.h"
#include "frame/generate/structure_wizard.h"

namespace {

constexpr std::array<double, 3> kAcc{0, 0, -1};

frame::WizardParams LargestGrid() {
  frame::WizardParams p;
  p.Step = {"3", "3", "111"};
  p.Pit = {"1000", "1000", "500"};
  p.ElemGen = {0, 0, 1};
  p.LoadSet = 0;
  return p;
}

void WizardNew(benchmark::State& state) {
  const frame::WizardParams p = LargestGrid();
  for (auto _ : state) {
    auto m = std::make_unique<frame::ModelTables>();
    if (frame::BuildWizardStructure(*m, p, frame::WizardMode::Replace, 1, kAcc)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(m->Elems.Count);
  }
}
BENCHMARK(WizardNew)->Unit(benchmark::kMillisecond);

void WizardAddSame(benchmark::State& state) {
  frame::WizardParams p = LargestGrid();
  p.Step = {"3", "3", "55"};  // 495 nodes and 486 members, twice
  auto base = std::make_unique<frame::ModelTables>();
  frame::BuildWizardStructure(*base, p, frame::WizardMode::Replace, 1, kAcc);
  auto m = std::make_unique<frame::ModelTables>();
  for (auto _ : state) {
    state.PauseTiming();
    *m = *base;
    state.ResumeTiming();
    if (frame::BuildWizardStructure(*m, p, frame::WizardMode::Add, 1, kAcc)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(m->Elems.Count);
  }
}
BENCHMARK(WizardAddSame)->Unit(benchmark::kMillisecond);

void GridCopy(benchmark::State& state) {
  auto base = std::make_unique<frame::ModelTables>();
  frame::WizardParams p;
  p.Step = {"11", "1", "15"};
  p.Pit = {"1000", "1000", "1000"};
  p.ElemGen = {0, 0, 1};
  p.LoadSet = 0;
  frame::BuildWizardStructure(*base, p, frame::WizardMode::Replace, 1, kAcc);
  for (int pt = 1; pt <= frame::kMaxLoadPatterns; ++pt) {
    for (int n = 1; n <= base->Nodes.Count; ++n) base->Patterns.Rec[pt].Loads.PointLoad[n] = {1, 2, 3};
  }
  auto m = std::make_unique<frame::ModelTables>();
  for (auto _ : state) {
    state.PauseTiming();
    *m = *base;
    frame::GridCopyParams c;
    c.CountIndex = 4;
    c.Spans = {"1000", "1000", "1000", "1000", "1000", ""};
    state.ResumeTiming();
    if (frame::CopyGridPlane(*m, c)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(m->Nodes.Count);
  }
}
BENCHMARK(GridCopy)->Unit(benchmark::kMillisecond);

}  // namespace


namespace {

// The first 999 lines of a 23 x 23 grid at 1000 mm (1012 lines in all):
// rows of X lines then of Y lines, every end after the first row met
// again.
std::string Grid999() {
  std::string text = "  0\nSECTION\n  2\nENTITIES\n";
  constexpr int kSide = 23;
  int lines = 0;
  const auto line = [&](int x1, int y1, int x2, int y2) {
    if (lines++ >= 999) return;
    text += "  0\nLINE\n  8\nFRAME\n 10\n" + std::to_string(x1 * 1000) + ".0\n 20\n" + std::to_string(y1 * 1000) +
            ".0\n 30\n0.0\n 11\n" + std::to_string(x2 * 1000) + ".0\n 21\n" + std::to_string(y2 * 1000) +
            ".0\n 31\n0.0\n";
  };
  for (int j = 0; j < kSide; ++j) {
    for (int i = 0; i + 1 < kSide; ++i) line(i, j, i + 1, j);
    if (j + 1 < kSide) {
      for (int i = 0; i < kSide; ++i) line(i, j, i, j + 1);
    }
  }
  return text + "  0\nENDSEC\n  0\nEOF\n";
}

void DxfImport999(benchmark::State& state) {
  const std::string text = Grid999();
  frame::DxfImportOptions o;
  o.ElemKind = 1;
  auto m = std::make_unique<frame::ModelTables>();
  for (auto _ : state) {
    state.PauseTiming();
    *m = frame::ModelTables{};
    state.ResumeTiming();
    const frame::DxfParse p = frame::ParseDxf(text);
    if (!p.Drawing) state.SkipWithError("refused");
    frame::ImportDxf(*m, *p.Drawing, o, 1, "");
    if (m->Elems.Count != 999) state.SkipWithError("not 999 members");
  }
}
BENCHMARK(DxfImport999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
