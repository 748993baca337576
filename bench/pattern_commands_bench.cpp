// The load-pattern commands over a model at the table bounds: 999 nodes and
// 999 members, every one of the 50 patterns with point loads, moments and
// distributed loads on every node and member and 199 trapezoidal loads.
// Each command includes its undo snapshot (the whole model written to the
// work folder), as the user waits for it.
//   Combine       five patterns summed into the current one (995 trapezoids)
//   SerialCopy    patterns 1..25 copied onto 26..50 with a factor
//   ClearLoads    the point loads of the current pattern cleared
//   MassUnit      the node masses switched between kg and N (no snapshot)
//   Template      a name template parsed and put into the 50 patterns

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/input/pattern_commands.h"
#include "frame/input/pattern_templates.h"

namespace {

using namespace frame;

std::unique_ptr<FrameDoc> FullModel() {
  auto doc = std::make_unique<FrameDoc>();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pattern_commands_bench";
  std::filesystem::create_directories(dir);
  doc->Session.Paths.WorkDir = dir.string();
  doc->Session.Process.TempPrefix = "ZBENCH";
  doc->Session.Process.ProcessPrefix = "ZBENCH1";
  ModelTables& m = doc->Model.Model;
  m.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) {
    m.Nodes.Rec[n].X = 1000.0 * n;
    m.Nodes.Rec[n].Mass = 0.5 * n;
  }
  m.Elems.Count = kMaxElems;
  for (int e = 1; e <= kMaxElems; ++e) {
    m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e % kMaxNodes + 1), 1, 0};
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    PatternLoads& l = m.Patterns.Rec[p].Loads;
    for (int n = 1; n <= kMaxNodes; ++n) {
      l.PointLoad[n] = {1.0 * p, 2, 3};
      l.MomentLoad[n] = {0, 1, 0};
    }
    for (int e = 1; e <= kMaxElems; ++e) l.DistLoad[e] = {0, 0, -1.0 * p};
    l.TrapCount = 199;
    for (int t = 1; t <= 199; ++t) {
      l.TrapNodes[t] = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(t + 1)};
      l.TrapValues[t] = {1, 2, 3, 4, 5, 6};
    }
    m.Patterns.Rec[p].Name = std::to_string(p);
    m.Patterns.Rec[p].Name.insert(0, 1, 'P');
  }
  m.Patterns.Current = 1;
  m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
  return doc;
}

// Every run starts on an empty history, as the log's bound would otherwise
// end a long run.
void FreshHistory(FrameDoc& doc) {
  doc.Session.Undo.UndoPos = 0;
  doc.Session.Undo.RedoPos = 0;
}

void Combine(benchmark::State& state) {
  auto doc = FullModel();
  const std::vector<PatternSource> sources = {{2, 1}, {3, -1}, {4, 1}, {5, 1}, {6, -1}};
  for (auto _ : state) {
    FreshHistory(*doc);
    benchmark::DoNotOptimize(CombinePatterns(doc->Model, doc->Session, sources, "合成"));
  }
}
BENCHMARK(Combine)->Unit(benchmark::kMillisecond);

void SerialCopyRange(benchmark::State& state) {
  auto doc = FullModel();
  SerialCopy copy;
  copy.First = 1;
  copy.Last = 25;
  copy.Destination = 26;
  copy.Factor = 1.5;
  copy.Suffix = "*1.5";
  for (auto _ : state) {
    FreshHistory(*doc);
    benchmark::DoNotOptimize(SerialCopyPatterns(doc->Model, doc->Session, copy));
  }
}
BENCHMARK(SerialCopyRange)->Unit(benchmark::kMillisecond);

void ClearLoads(benchmark::State& state) {
  auto doc = FullModel();
  for (auto _ : state) {
    FreshHistory(*doc);
    ClearLoadTable(doc->Model, doc->Session, LoadTable::PointLoads);
  }
}
BENCHMARK(ClearLoads)->Unit(benchmark::kMillisecond);

void MassUnit(benchmark::State& state) {
  auto doc = FullModel();
  for (auto _ : state) {
    FreshHistory(*doc);
    ToggleMassUnit(doc->Model, doc->Session);
  }
}
BENCHMARK(MassUnit)->Unit(benchmark::kMillisecond);

void Template(benchmark::State& state) {
  auto doc = FullModel();
  std::string text = "テンプレート名称＝,標準\r\ncaptions\r\n";
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    text += std::to_string(p) + ",荷重" + std::to_string(p) + ",a,b,c,0,0,-1,長期,投影\r\n";
  }
  for (auto _ : state) {
    FreshHistory(*doc);
    ApplyPatternTemplate(doc->Model, doc->Session, ParsePatternTemplate(text));
  }
}
BENCHMARK(Template)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
