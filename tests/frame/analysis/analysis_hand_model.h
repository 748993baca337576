#pragma once
// A small analysis model filled by hand, as the build steps of a run leave
// it before the solve: nodes with their nodal loads, elements, support
// entries, and the model tables the re-solve rules read (support kinds,
// truss kinds). Units: mm and N.

#include <array>
#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/analysis/section_rows.h"
#include "frame/analysis/solve_sequence.h"
#include "frame/document/model_tables.h"
#include "frame/document/unit_factors.h"

namespace frame::test {

constexpr double kSteelE = 205000;  // N/mm2
constexpr double kBeamI = 1e7;      // mm4
constexpr double kNewtonPerKgf = 9.80665;

struct HandModel {
  ModelTables model;
  AnalysisModel an;
  CalcInputs in;
  CalcRun state;
  AnalysisRunState run;
  ResultTables results;
  SectionRows rows;

  HandModel() {
    an.anSupportNode.assign(1, 0);
    an.anSupportFlag.assign(1, {});
    an.anSupportValue.assign(1, {});
    Material(1, 5000, kBeamI, 0);
  }

  void Material(int r, double area, double i, int trussKind) {
    MaterialRecord& m = model.Materials.Rec[r];
    m.E = kSteelE;
    m.Poisson = 0.3;
    m.Density = 7.85;
    m.A = area;
    m.IyB = m.IzB = i;
    m.IxB = 2 * i;
    m.TrussKind = static_cast<std::int16_t>(trussKind);
  }
  // An analysis node; the first model.Nodes.Count of them are input nodes.
  int Node(double x, double y, double z, const std::string& kind = "自由") {
    const int n = ++an.anNodeCount;
    for (auto* c : {&an.anNodeX, &an.anNodeY, &an.anNodeZ}) c->resize(static_cast<std::size_t>(n) + 1);
    an.anNodeLoad.resize(static_cast<std::size_t>(n) + 1);
    an.anNodeX[n] = x;
    an.anNodeY[n] = y;
    an.anNodeZ[n] = z;
    if (kind != "link") {
      model.Nodes.Count = static_cast<std::int16_t>(n);
      NodeRecord& rec = model.Nodes.Rec[n];
      rec.X = x;
      rec.Y = y;
      rec.Z = z;
      rec.SupportKind = kind;
    }
    return n;
  }
  int Elem(int a, int b, int row = 1) {
    const int e = ++an.anElemCount;
    for (auto* v : {&an.anElemSection, &an.anElemSource}) v->resize(static_cast<std::size_t>(e) + 1);
    an.anElemNode.resize(static_cast<std::size_t>(e) + 1);
    an.anElemAngle.resize(static_cast<std::size_t>(e) + 1);
    an.anElemNode[e] = {a, b};
    an.anElemSection[e] = row;
    an.anElemSource[e] = e;
    return e;
  }
  // Adds link elements to be filled by BuildLinkElements.
  void ReserveElems(int count) {
    for (int i = 0; i < count; ++i) Elem(1, 1, 0);
  }
  void Support(int n, std::array<int, 6> flags) {
    an.anSupportNode.push_back(n);
    an.anSupportFlag.push_back({0, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]});
    an.anSupportValue.push_back({});
  }
  void Fix(int n) { Support(n, {1, 1, 1, 1, 1, 1}); }

  // The steps from the loaded-node entries to the end of the solves.
  SolveSequenceOutcome BuildAndSolve() {
    BuildLoadEntries(an);
    rows = BuildSectionRows(model.Materials, 1.0, kNewtonPerKgf, state);
    RenumberNodes(an, run, {});
    return SolveWithReSolves(model, in, state, an, rows, run, results, {});
  }

  // Results read at the node numbers before renumbering.
  const NodeResult& NodeAt(int oldNode) const { return results.NodeAt(in.curPattern, an.anRenumNew.at(oldNode)); }
  const ElemEndResult& End(int e, int end) const { return results.ElemAt(in.curPattern, e, end); }
};

}  // namespace frame::test
