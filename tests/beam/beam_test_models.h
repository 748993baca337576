#pragma once
// Small beams for the tests of the calculation and the result table: nodes
// with their supports, one material, loads on the working copy of pattern
// 1, in kgf and mm unless a test says otherwise, and a run of the whole
// calculation as the Calculate command makes it.

#include <initializer_list>
#include <string>
#include <utility>

#include "beam/analysis/calc_run.h"
#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_model.h"
#include "beam/document/beam_model_ops.h"

namespace beam::test {

struct NodeSpec {
  double x;
  const char* support;
  double springK = 0;
};

// A beam of the given nodes on material 1 (E, A, I, Z, As), kgf and mm,
// no loads, pattern 1 current.
inline BeamModel MakeBeam(std::initializer_list<NodeSpec> nodes, double e = 20000, double a = 1000,
                          double i = 1.0e6, double z = 2.0e4, double as = 800) {
  BeamModel m;
  m.Units = {0, 1, 0, 0, 0};  // mm, radian, kgf, mm
  int n = 0;
  for (const NodeSpec& s : nodes) {
    BeamNode& node = m.Nodes.Rec[++n];
    node.X = s.x;
    node.SupportKind = s.support;
    node.SpringK = s.springK;
    node.MaterialNo = 1;
  }
  m.Nodes.Count = static_cast<std::int16_t>(n);
  BeamMaterial& mat = m.Materials.Rec[1];
  mat.E = e;
  mat.A = a;
  mat.I = i;
  mat.Z = z;
  mat.As = as;
  mat.BendingStrength = 16;
  mat.ShearStrength = 9;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].GV = 0;
  m.Patterns.Current = 1;
  return m;
}

// A point load (along +y, the direction of gravity) at a node of the
// working copy and of the current pattern.
inline void PointLoad(BeamModel& m, int node, double p) {
  m.LoadWork.P[node] = p;
  m.Patterns.Rec[m.Patterns.Current].Loads.P[node] = p;
}

inline void UniformLoad(BeamModel& m, int from, int to, double w) {
  const int k = ++m.LoadWork.TrapCount;
  m.LoadWork.Trap[k] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), w, w,
                        m.Nodes.Rec[from].X, m.Nodes.Rec[to].X};
  StoreLoadWork(m);
}

inline CalcSettings Settings(int divisions, double gv = 0) {
  CalcSettings s;
  s.Divisions = divisions;
  s.UseShearArea = true;
  s.GV = gv;
  s.Factors = {1, 1, 1};
  return s;
}

// The checks, then the run, as the command makes them when every question
// is answered Yes.
struct Run {
  BeamModel model;
  FemModel fem;
  CalcChecks checks;
  CalcOutcome outcome;
};

inline Run Calculate(BeamModel model, const CalcSettings& s) {
  Run r{std::move(model), {}, {}, {}};
  r.checks = CheckCalcData(r.model, s);
  if (r.checks.Refusal) {
    r.outcome.RunState = CalcRunState::Failed;
    return r;
  }
  CalcSettings run = s;
  run.Divisions = r.checks.Divisions;
  r.outcome = RunCalculation(r.model, r.fem, run);
  return r;
}

// Results of the current pattern at calculation row r: the analysis node
// and the elements to its left and right.
inline const BeamPatternResults& PatternOf(const BeamModel& m) {
  return m.Results.Patterns.at(static_cast<std::size_t>(m.Patterns.Current));
}
inline int AnalysisNodeOf(const BeamModel& m, int row) { return (row - 1) * m.Results.Divisions + 1; }
inline double Deflection(const BeamModel& m, int row) { return PatternOf(m).Disp.at(AnalysisNodeOf(m, row))[1]; }
inline double Rotation(const BeamModel& m, int row) { return PatternOf(m).Disp.at(AnalysisNodeOf(m, row))[2]; }
// F(e, c) with c = 1..6 of the element right (or left) of row r.
inline double RightForce(const BeamModel& m, int row, int c) {
  return PatternOf(m).EndForce.at(AnalysisNodeOf(m, row))[static_cast<std::size_t>(c) - 1];
}
inline double LeftForce(const BeamModel& m, int row, int c) {
  return PatternOf(m).EndForce.at(AnalysisNodeOf(m, row) - 1)[static_cast<std::size_t>(c) - 1];
}

}  // namespace beam::test
