#pragma once
// The beam at the program's table bounds that the beam benchmarks share: 90
// nodes and 10 moving conditions between them (100 calculation rows, the
// most a data file holds), every kind of support and load (fixed, pinned,
// spring and free nodes, point loads, moments, 100 trapezoidal loads, node
// and condition masses, self weight and added mass), 50 load patterns, and
// the Calculate command of its current pattern at 16 elements a span.

#include <cstddef>
#include <string>

#include "beam/analysis/calc_run.h"
#include "beam/document/beam_model_ops.h"
#include "beam/results/result_table.h"

namespace beambench {

using namespace beam;

inline constexpr int kNodes = 90;
inline constexpr int kConditions = 10;
inline constexpr int kDivisions = 16;


// A continuous steel beam in N and mm: spans of 1 to 3.5 m, every tenth
// node fixed, every fifth a spring, every other third pinned, the rest
// free; each pattern loads every node, every span and the conditions with
// its own factor.
inline BeamModel BoundsBeam() {
  BeamModel m;
  m.Units = {0, 0, 2, 0, 0};
  m.Nodes.Count = kNodes;
  double x = 0;
  for (int n = 1; n <= kNodes; ++n) {
    BeamNode& node = m.Nodes.Rec[n];
    node.X = x;
    x += 1000 + 250 * (n % 11);
    node.SupportKind = n % 10 == 1 ? kSupportFixed : n % 5 == 0 ? kSupportSpring : n % 3 == 0 ? kSupportPinned : kSupportFree;
    node.SpringK = 2000 + 10 * n;
    node.MaterialNo = static_cast<std::int16_t>(1 + n % 3);
    node.Mass = n % 4 == 0 ? 50 : 0;
  }
  for (int mat = 1; mat <= 3; ++mat) {
    BeamMaterial& b = m.Materials.Rec[mat];
    b.E = 205000;
    b.A = 5000.0 + 1000 * mat;
    b.As = b.A / 2;
    b.I = 1.0e8 * mat;
    b.Z = 1.0e6 * mat;
    b.Density = 7.85;
    b.AddedMass = 10.0 * mat;
    b.BendingStrength = 235;
    b.ShearStrength = 135;
  }
  MoveNodeTable& mv = m.MoveNodes;
  mv.Count = kConditions;
  for (int c = 1; c <= kConditions; ++c) {
    mv.BaseX[static_cast<std::size_t>(c)] = m.Nodes.Rec[8 * c].X;
    mv.StepText[static_cast<std::size_t>(c)] = "100";
    mv.Rec[c] = {static_cast<std::int16_t>(c), 400, c % 2 ? kSupportFree : kSupportSpring, 5000, 3000.0 * c, 1e5,
                 c % 3 == 0 ? 20.0 : 0.0};
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadPattern& pattern = m.Patterns.Rec[p];
    pattern.GV = 1;
    pattern.SafetyClass = static_cast<std::int16_t>(p % 2);
    BeamLoadSet& loads = pattern.Loads;
    const double f = 1 + 0.02 * p;
    for (int n = 1; n <= kNodes; ++n) {
      loads.P[n] = f * (n % 2 ? 5000 : -1000);
      loads.M[n] = n % 7 == 0 ? f * 2e6 : 0;
    }
    loads.TrapCount = kMaxTrapezoids;
    for (int t = 1; t <= kMaxTrapezoids; ++t) {
      // A load on each span, then longer ones over several spans.
      const int from = t < kNodes ? t : 1 + 8 * (t - kNodes);
      const int to = t < kNodes ? t + 1 : from + 5;
      loads.Trap[t] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), f * 2, f * (t % 4),
                       m.Nodes.Rec[from].X, m.Nodes.Rec[to].X};
    }
  }
  m.Patterns.Current = 1;
  LoadLoadWork(m);
  return m;
}

inline CalcSettings Settings(const BeamModel& m) {
  CalcSettings s;
  s.Divisions = kDivisions;
  s.UseShearArea = true;
  s.GV = m.Patterns.Rec[m.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(m.Units);
  return s;
}

inline ResultTableSettings TableSettings(const BeamModel& m) {
  ResultTableSettings t;
  t.Factors = UnitFactorsOf(m.Units);
  t.Captions = UnitCaptionsOf(m.Units);
  t.HighlightMaxima = true;
  return t;
}

// The Calculate command of the current pattern; false when it did not pass.
inline bool Calculate(BeamModel& m, FemModel& fem, std::size_t& cells) {
  CalcSettings s = Settings(m);
  const CalcChecks checks = CheckCalcData(m, s);
  if (checks.Refusal) return false;
  s.Divisions = checks.Divisions;
  if (RunCalculation(m, fem, s).RunState != CalcRunState::Passed) return false;
  cells += DspGridRes(m, TableSettings(m)).Cells.size();
  return true;
}


}  // namespace beambench
