#pragma once
// A regular space frame near the table bound of 999 members, in N and mm,
// and one Calculate of its current pattern, for the benchmarks. Columns and
// beams on a grid, fixed column bases, self weight, a uniform load on every
// beam and a lateral load at the floors that turns with the pattern.

#include <cmath>
#include <memory>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"

namespace benchframe {

constexpr int kDivisions = 4;  // "標準"

struct Shape {
  int baysX, baysY, stories;
};

inline void SetSection(frame::MaterialRecord& m, double a, double iy, double iz, double ix) {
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

inline std::unique_ptr<frame::FrameDoc> BuildFrame(const Shape& s) {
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
inline bool Calculate(frame::FrameDoc& doc, frame::AnalysisRunState& run, int divisions = kDivisions) {
  frame::ModelTables& m = doc.Model;
  const int p = m.Patterns.Current;
  m.PLoadWork.Loads = m.Patterns.Rec[p].Loads;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[p].InclinedBasis;
  const frame::CalcDataCheck check = frame::CheckCalcData(m, doc.ClcSet);
  if (!check.Passed) return false;
  run.runStopFlag = 0;
  run.runDispLimit = frame::DisplacementLimit(m.Units.Length);
  run.runGZ = -1;
  frame::CalcRun state;
  const frame::CalcInputs inputs = frame::MakeCalcInputs(m, check, divisions);
  frame::Calc_Zenk_Model(doc, run, inputs, state, {});
  doc.MemberLengths = inputs.memberLengths;  // read by the result tables
  return run.runState == frame::RunStateCode::Success && m.Patterns.Rec[p].Solved == 1;
}

}  // namespace benchframe
