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

// Appends a member from node a to node b of material mat; its number.
inline int AddMember(frame::ModelTables& m, int a, int b, int mat) {
  const int e = ++m.Elems.Count;
  m.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), 0};
  return e;
}

// Materials 1 (columns) and 2 (beams).
inline void SetFrameSections(frame::ModelTables& m) {
  SetSection(m.Materials.Rec[1], 1.5e4, 4.0e8, 4.0e8, 6.0e8);
  SetSection(m.Materials.Rec[2], 8.0e3, 3.0e8, 2.0e7, 5.0e5);
}

// In every pattern a uniform load on the beams and a lateral load of
// `lateral` N, turning with the pattern, at every nodeStep-th node from
// node 1 above the ground.
inline void AddPatternLoads(frame::ModelTables& m, const std::vector<int>& beams, int nodeStep, double lateral) {
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    frame::PatternLoads& loads = m.Patterns.Rec[p].Loads;
    for (int e : beams) loads.DistLoad[e] = {0, 0, -20.0 - p};
    const double angle = 2 * 3.141592653589793 * (p - 1) / frame::kMaxLoadPatterns;
    for (int n = 1; n <= m.Nodes.Count; n += nodeStep) {
      if (m.Nodes.Rec[n].Z > 0) loads.PointLoad[n] = {lateral * std::cos(angle), lateral * std::sin(angle), 0};
    }
  }
}

inline std::unique_ptr<frame::FrameDoc> BuildFrame(const Shape& s) {
  auto doc = std::make_unique<frame::FrameDoc>();
  frame::ModelTables& m = doc->Model.Model;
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
  auto member = [&m](int a, int b, int mat) { return AddMember(m, a, b, mat); };
  SetFrameSections(m);
  std::vector<int> beams;
  for (int k = 1; k <= s.stories; ++k)
    for (int j = 0; j <= s.baysY; ++j)
      for (int i = 0; i <= s.baysX; ++i) {
        member(node(i, j, k - 1), node(i, j, k), 1);
        if (i < s.baysX) beams.push_back(member(node(i, j, k), node(i + 1, j, k), 2));
        if (j < s.baysY) beams.push_back(member(node(i, j, k), node(i, j + 1, k), 2));
      }
  AddPatternLoads(m, beams, 1, 5000);
  return doc;
}

// Every table at its bound with 999 joints: a tower of 3 x 3 columns on
// 37 levels (6 m bays, 3.5 m stories), three nodes at each column and level,
// one for the column, one for the beams along X and one for those along Y,
// the beams pinned to the column and joined rigidly to each other (999
// nodes, 999 joints), 768 columns and beams and 231 diagonals on the faces
// of the lower stories (999 members), every member cut into four: 59 940
// equations. Column bases fixed, self weight, a uniform load on every beam
// and a lateral load at the column nodes that turns with the pattern.
inline std::unique_ptr<frame::FrameDoc> BuildBoundsWithJoints() {
  constexpr int kSide = 3, kLevels = 37, kDiagonals = 231;
  auto doc = std::make_unique<frame::FrameDoc>();
  frame::ModelTables& m = doc->Model.Model;
  // Node of kind 0 (column), 1 (beams along X) or 2 (beams along Y).
  auto node = [](int i, int j, int k, int kind) { return 1 + kind + 3 * (i + kSide * (j + kSide * k)); };
  for (int k = 0; k < kLevels; ++k)
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i)
        for (int kind = 0; kind < 3; ++kind) {
          frame::NodeRecord& n = m.Nodes.Rec[node(i, j, k, kind)];
          n.X = i * 6000.0;
          n.Y = j * 6000.0;
          n.Z = k * 3500.0;
          n.SupportKind = k == 0 && kind == 0 ? "全固定" : "自由";
          ++m.Nodes.Count;
        }
  auto joint = [&](int a, int b, const char* rotation) {
    const frame::NodeRecord& at = m.Nodes.Rec[a];
    m.Joints.Rec[++m.Joints.Count] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), at.X, at.Y, at.Z,
                                      "全拘束", rotation, "全体座標", 0};
  };
  for (int c = 1; c <= m.Nodes.Count; c += 3) {
    joint(c, c + 1, "全回転");
    joint(c, c + 2, "全回転");
    joint(c + 1, c + 2, "全拘束");
  }
  auto member = [&m](int a, int b, int mat) { return AddMember(m, a, b, mat); };
  SetFrameSections(m);
  SetSection(m.Materials.Rec[3], 4.0e3, 5.0e7, 5.0e7, 8.0e7);  // diagonals
  std::vector<int> beams;
  for (int k = 0; k < kLevels; ++k)
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        if (k > 0) member(node(i, j, k - 1, 0), node(i, j, k, 0), 1);
        if (i + 1 < kSide) beams.push_back(member(node(i, j, k, 1), node(i + 1, j, k, 1), 2));
        if (j + 1 < kSide) beams.push_back(member(node(i, j, k, 2), node(i, j + 1, k, 2), 2));
      }
  for (int k = 1, left = kDiagonals; left > 0; ++k)
    for (int face = 0; face < 4 && left > 0; ++face)
      for (int bay = 0; bay + 1 < kSide && left > 0; ++bay, --left) {
        const int fixed = face % 2 == 0 ? 0 : kSide - 1;  // the face's own line
        if (face < 2) member(node(bay, fixed, k - 1, 0), node(bay + 1, fixed, k, 0), 3);
        else member(node(fixed, bay, k - 1, 0), node(fixed, bay + 1, k, 0), 3);
      }
  AddPatternLoads(m, beams, 3, 2000);
  return doc;
}

// One Calculate of the current pattern: what the command does between the
// button and the result grids, without the questions and the windows.
inline bool Calculate(frame::FrameDoc& doc, frame::AnalysisRunState& run, int divisions = kDivisions) {
  frame::ModelTables& m = doc.Model.Model;
  const int p = m.Patterns.Current;
  m.PLoadWork.Loads = m.Patterns.Rec[p].Loads;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[p].InclinedBasis;
  const frame::CalcDataCheck check = frame::CheckCalcData(m, doc.Model.ClcSet);
  if (!check.Passed) return false;
  run.runStopFlag = 0;
  run.runDispLimit = frame::DisplacementLimit(m.Units.Length);
  run.runGZ = -1;
  frame::CalcRun state;
  const frame::CalcInputs inputs = frame::MakeCalcInputs(m, check, divisions);
  frame::Calc_Zenk_Model(doc.Model, run, inputs, state, {});
  doc.Model.MemberLengths = inputs.memberLengths;  // read by the result tables
  return run.runState == frame::RunStateCode::Success && m.Patterns.Rec[p].Solved == 1;
}

}  // namespace benchframe
