// The input grids of the beam program at the table bounds: 90 nodes and 10
// moving conditions (100 rows, the most a data file holds), 100
// distributed loads in each of the 50 load patterns, 200 materials. A
// refill rewrites every input grid from the model, as a read, a pattern
// switch or a node command ends; a keystroke is one commit of a node's X
// through its row editor (the distributed loads of every pattern that end
// at the node follow it) and the node's row written again.
//
//   build/bench/bin/beam_input_bench

#include <benchmark/benchmark.h>

#include <string>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/input/beam_edits.h"
#include "beam/input/grid_rows.h"
#include "beam/input/input_grids.h"
#include "common/grid_edit/row_editor.h"
#include "platform/core/flex_grid_model.h"

namespace {

using namespace beam;

constexpr int kNodes = 90;
constexpr int kConditions = 10;

void FillBounds(BeamModel& m) {
  m.Units = {0, 0, 2, 0, 0};
  m.Nodes.Count = kNodes;
  for (int n = 1; n <= kNodes; ++n) {
    BeamNode& node = m.Nodes.Rec[n];
    node.X = 1000.0 * (n - 1) + 0.125 * n;
    node.SupportKind = n % 10 == 1 ? kSupportFixed : n % 5 == 0 ? kSupportSpring : kSupportFree;
    node.SpringK = 2000 + 10 * n;
    node.Mass = n % 4 == 0 ? 50.5 : 0;
    node.MaterialNo = static_cast<std::int16_t>(1 + n % 200);
  }
  for (int j = 1; j <= kMaxMaterials; ++j) {
    BeamMaterial& b = m.Materials.Rec[j];
    b.Name = "材料" + std::to_string(j);
    b.SectionName = "H形鋼";
    b.Size = "H-400x200x8x13";
    b.A = 8337 + j;
    b.I = 2.35e8 + j;
    b.Z = 1.17e6 + j;
    b.E = 205000;
  }
  m.MoveNodes.Count = kConditions;
  for (int c = 1; c <= kConditions; ++c) {
    m.MoveNodes.Rec[c] = MoveNode{static_cast<std::int16_t>(1 + c % 10), 500.0 * c, kSupportFree, 0, 10.5 * c, 0, 1};
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadSet& l = m.Patterns.Rec[p].Loads;
    m.Patterns.Rec[p].Name = "パターン" + std::to_string(p);
    for (int n = 1; n <= kNodes; ++n) {
      l.P[n] = n * 0.5 * p;
      l.M[n] = n % 3 == 0 ? 12.25 : 0;
    }
    l.TrapCount = kMaxTrapezoids;
    for (int k = 1; k <= kMaxTrapezoids; ++k) {
      const int from = 1 + (k * 7) % (kNodes - 1);
      const int to = from + 1;
      l.Trap[k] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), 1.5 * k, 2.5 * k,
                   m.Nodes.Rec[from].X, m.Nodes.Rec[to].X};
    }
  }
  m.Patterns.Current = 1;
  LoadLoadWork(m);
}

struct Grids {
  platform::FlexGridModel Node{"GridNode"}, Load{"GridLoad"}, Trap{"GridLoadTD"}, Elem{"GridElem"},
      Move{"GridMvNode"}, Material{"GridZairyo"};
  InputGridModels All() { return {&Node, &Load, &Trap, &Elem, &Move, &Material}; }
};

void FullRefill(benchmark::State& state) {
  BeamDoc doc;
  FillBounds(doc.Model);
  Grids g;
  const RefillSettings s = RefillSettingsOf(doc.Model, doc.Session);
  for (auto _ : state) {
    RefillTexts t = DspGridNode(doc.Model, s, g.All());
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(FullRefill)->Unit(benchmark::kMillisecond);

void KeystrokeCommit(benchmark::State& state) {
  BeamDoc doc;
  FillBounds(doc.Model);
  doc.Session.Undo.UndoSwitches = {false, false};  // the snapshot files are not what is timed
  Grids g;
  DspGridNode(doc.Model, RefillSettingsOf(doc.Model, doc.Session), g.All());
  NodeRows rows(doc.Model, doc.Session, doc.View);
  BeamEditTarget target(doc.Model, doc.Session);
  grid_edit::InCellEditor editor(rows, g.Node, target);
  g.Node.SetRow(44);
  editor.Open({});
  int typed = 0;
  for (auto _ : state) {
    const std::string x = std::to_string(44000 + (++typed % 2) * 0.5);
    editor.Edit(NodeRows::kX, x);
    rows.WriteRow(45, g.Node, 44);
  }
}
BENCHMARK(KeystrokeCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
