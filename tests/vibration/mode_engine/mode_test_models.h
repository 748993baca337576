#pragma once
// Small structures as the exchange file hands them over, built in the
// tests: newtons and metres unless a test chooses other units; sections in
// mm² and mm⁴, densities in g/cm³, masses in kg.

#include <cmath>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode::test {

struct Section {
  double E = 2.05e11, Nu = 0.3, Density = 7.85;
  double A = 1e4, IyB = 8e7, IzB = 3e7, IxB = 1.1e8;
  int TrussKind = 0;
};

class TablesBuilder {
 public:
  TablesBuilder() {
    t_.ForceUnitCode = 2;
    t_.LengthUnitCode = 2;
  }
  int Node(double x, double y, double z, const std::string& support = "自由", double mass = 0) {
    const int n = ++t_.NodeCount;
    t_.Nodes[n] = {x, y, z, support};
    t_.NodeMass[n] = mass;
    return n;
  }
  int Material(const Section& s) {
    const int r = ++t_.MatCount;
    VibMaterialRow& m = t_.Mats[r];
    m.E = s.E, m.Nu = s.Nu, m.Density = s.Density, m.A = s.A, m.IyB = s.IyB, m.IzB = s.IzB, m.IxB = s.IxB;
    m.TrussKind = static_cast<std::int16_t>(s.TrussKind);
    return r;
  }
  int Member(int a, int b, int mat, double angle = 0) {
    const int e = ++t_.ElemCount;
    t_.Elems[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), angle};
    return e;
  }
  void Joint(int a, int b, const std::string& cond) {
    const int j = ++t_.SetugouCount;
    const VibNodeRow& n = t_.Nodes[a];
    t_.Setugou[j] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), n.X, n.Y, n.Z, cond};
  }
  void Spring(int node, double kx, double ky, double kz) {
    t_.SprNode[++t_.SprCount] = static_cast<std::int16_t>(node);
    t_.SprK[node] = {0, kx, ky, kz};
  }
  VibStructTables& Tables() { return t_; }

 private:
  VibStructTables t_;
};

// The node masses of the tables as the Calculate command hands them over.
inline std::vector<double> NodeMassesOf(const VibStructTables& t) {
  std::vector<double> m(static_cast<std::size_t>(t.NodeCount) + 1, 0.0);
  for (int i = 1; i <= t.NodeCount; ++i) m[static_cast<std::size_t>(i)] = t.NodeMass[i];
  return m;
}

inline EngineRun Solve(const VibStructTables& t, int divisions, int modes) {
  ModeModelSettings settings;
  settings.Divisions = divisions;
  settings.NodeMasses = NodeMassesOf(t);
  const ModelBuild build = BuildModeModel(t, settings);
  EngineInput input;
  input.ModeCount = modes;
  return RunModeEngine(build.Model, input);
}

// Which direction a mode moves in: the translation (1..3 for X, Y, Z) with
// the largest sum of squares over its rows, or for a mode that hardly
// translates at all (a torsion), the rotation (4..6) with the largest.
inline int DominantDirection(const EngineRun& run, std::size_t mode) {
  double sum[7] = {};
  for (std::size_t r = 0; r < run.Rows.size(); ++r) {
    const double v = run.Vectors[mode][r];
    sum[run.Rows[r].Dir] += v * v;
  }
  int best = 1;
  for (int d = 2; d <= 3; ++d) {
    if (sum[d] > sum[best]) best = d;
  }
  if (sum[1] + sum[2] + sum[3] > 1e-6 * (sum[4] + sum[5] + sum[6])) return best;
  best = 4;
  for (int d = 5; d <= 6; ++d) {
    if (sum[d] > sum[best]) best = d;
  }
  return best;
}

// The circular frequencies of the modes whose vector is dominated by one
// direction, ascending.
inline std::vector<double> OmegasAlong(const EngineRun& run, int dir) {
  std::vector<double> w;
  for (std::size_t k = 0; k < run.Lambda.size(); ++k) {
    if (DominantDirection(run, k) == dir) w.push_back(std::sqrt(run.Lambda[k]));
  }
  return w;
}

}  // namespace vibration::mode::test
