// The calculation against an independent one: random beams (spans, the
// four support kinds, springs, point loads, moments, trapezoidal loads
// either way round, node masses, self weight and added mass, moving
// conditions between and on nodes, two unit systems) are written out and
// solved by tests/beam/analysis/beam_oracle.py, which assembles the same
// discretised beam with numpy in its own way (springs on the diagonal,
// distributed loads as exact integrals over the half elements) and solves
// it densely. The displacements of every analysis node must agree (to the
// round-off of the systems, see below), and so must the reactions of the
// result table, which the script takes from its own K d, and so must the
// singular models, which the script finds by the elimination of the full
// matrix with the first usable pivot.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "beam/results/result_table.h"
#include "tests/beam/beam_test_models.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

int SupportCode(const std::string& kind) {
  if (kind == kSupportFixed) return 1;
  if (kind == kSupportPinned) return 2;
  if (kind == kSupportSpring) return 3;
  return 0;
}

struct OracleBeam {
  BeamModel model;
  CalcSettings settings;
  std::string text;  // the beam as the script reads it
};

// Writes the beam the way the script reads it.
std::string Describe(const BeamModel& m, const CalcSettings& s) {
  std::ostringstream out;
  out.precision(17);
  out << "units " << s.Factors.Force << " " << s.Factors.Length << "\n";
  out << "divisions " << s.Divisions << "\n";
  out << "gv " << s.GV << "\n";
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const BeamNode& node = m.Nodes.Rec[n];
    const BeamMaterial& mat = m.Materials.Rec[node.MaterialNo];
    out << "node " << node.X << " " << SupportCode(node.SupportKind) << " " << node.SpringK << " " << node.Mass << " "
        << mat.E << " " << mat.A << " " << mat.I << " " << mat.Density << " " << mat.AddedMass << "\n";
    out << "load " << n << " " << m.LoadWork.P[n] << " " << m.LoadWork.M[n] << "\n";
  }
  for (int t = 1; t <= m.LoadWork.TrapCount; ++t) {
    const BeamTrapLoad& trap = m.LoadWork.Trap[t];
    out << "trap " << trap.StartNode << " " << trap.EndNode << " " << trap.StartValue << " " << trap.EndValue << "\n";
  }
  for (int c = 1; c <= m.MoveNodes.Count; ++c) {
    const MoveNode& mv = m.MoveNodes.Rec[c];
    out << "move " << MoveNodePosition(m.MoveNodes, c) << " " << SupportCode(mv.SupportKind) << " " << mv.SpringK << " "
        << mv.P << " " << mv.M << " " << mv.Mass << "\n";
  }
  return out.str();
}

// A random beam that stands: pinned or fixed at its first node and held
// again further on, every other node of any kind.
OracleBeam RandomBeam(unsigned seed, bool metres) {
  std::mt19937 random(seed);
  const auto uniform = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const double fL = metres ? 0.001 : 1;
  const double fF = metres ? 9.80665 : 1;
  const int nodes = 3 + pick(4);
  const char* kinds[] = {kSupportFree, kSupportFixed, kSupportPinned, kSupportSpring};
  BeamModel m = test::MakeBeam({});
  double x = uniform(-500, 500);
  for (int n = 1; n <= nodes; ++n) {
    BeamNode& node = m.Nodes.Rec[n];
    node.X = std::round(x) * fL;
    x += uniform(600, 4000);
    node.SupportKind = kinds[pick(4)];
    node.SpringK = uniform(10, 5000) * fF / fL;
    node.Mass = pick(2) ? uniform(0, 300) : 0;
    node.MaterialNo = static_cast<std::int16_t>(1 + pick(3));
    m.LoadWork.P[n] = pick(2) ? uniform(-500, 2000) * fF : 0;
    m.LoadWork.M[n] = pick(3) == 0 ? uniform(-1e5, 1e5) * fF * fL : 0;
  }
  m.Nodes.Count = static_cast<std::int16_t>(nodes);
  m.Nodes.Rec[1].SupportKind = pick(2) ? kSupportPinned : kSupportFixed;
  m.Nodes.Rec[2 + pick(nodes - 1)].SupportKind = pick(2) ? kSupportPinned : kSupportSpring;
  for (int mat = 1; mat <= 3; ++mat) {
    BeamMaterial& b = m.Materials.Rec[mat];
    b.E = uniform(7000, 21000) * fF / (fL * fL);
    b.A = uniform(1000, 20000);
    b.As = b.A / 2;
    b.I = uniform(1e6, 3e8);
    b.Z = b.I / 100;
    b.Density = pick(2) ? 7.85 : 2.4;
    b.AddedMass = pick(2) ? uniform(0, 50) : 0;
  }
  for (int t = 0, traps = 1 + pick(2); t < traps; ++t) {
    const int a = 1 + pick(nodes), b = 1 + pick(nodes);
    BeamTrapLoad& row = m.LoadWork.Trap[++m.LoadWork.TrapCount];
    row = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), uniform(-1, 5) * fF / fL,
           uniform(-1, 5) * fF / fL, m.Nodes.Rec[a].X, m.Nodes.Rec[b].X};
  }
  // On base point 1 at 0: one condition inside the first span, one near the
  // end of the last, one on node 2.
  MoveNodeTable& mv = m.MoveNodes;
  mv.Count = 3;
  mv.Rec[1] = {1, m.Nodes.Rec[1].X + (m.Nodes.Rec[2].X - m.Nodes.Rec[1].X) * 0.37, kSupportFree, 0, 800 * fF, 0, 20};
  mv.Rec[2] = {1, m.Nodes.Rec[nodes].X - 100 * fL, kSupportSpring, 300 * fF / fL, 0, 5e4 * fF * fL, 0};
  mv.Rec[3] = {1, m.Nodes.Rec[2].X, kSupportFree, 0, -150 * fF, 0, 3};
  CalcSettings s = test::Settings(2 + pick(7), pick(2) ? 1.0 : 0.3);
  s.Factors = {fF, fL, 1 / fL};
  StoreLoadWork(m);
  return {m, s, Describe(m, s)};
}

struct OracleAnswer {
  int state = -1;
  std::vector<std::array<double, 3>> nodes;
  std::vector<std::pair<double, double>> reactions;  // X of the supported row, its reaction
};

OracleAnswer AskOracle(const std::string& description, const std::string& folder) {
  const std::string path = folder + "/beam.txt";
  std::ofstream(path) << description;
  QProcess python;
  python.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/beam/analysis/beam_oracle.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(python.waitForFinished(60000));
  EXPECT_EQ(python.exitCode(), 0) << "is python3-numpy installed? " << python.readAllStandardError().toStdString();
  OracleAnswer answer;
  std::istringstream out(python.readAllStandardOutput().toStdString());
  std::string word;
  while (out >> word) {
    if (word == "state") {
      out >> answer.state;
    } else if (word == "node") {
      std::array<double, 3> d{};
      out >> d[0] >> d[1] >> d[2];
      answer.nodes.push_back(d);
    } else if (word == "reaction") {
      double x = 0, r = 0;
      out >> x >> r;
      answer.reactions.emplace_back(x, r);
    }
  }
  return answer;
}

TEST(Oracle, RandomBeamsHaveTheDisplacementsOfTheIndependentCalculation) {
  testsupport::TempFolder dir("beam_oracle");
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const bool metres = seed % 3 == 0;
    SCOPED_TRACE("seed " + std::to_string(seed) + (metres ? " in N and m" : " in kgf and mm"));
    OracleBeam b = RandomBeam(seed, metres);
    FemModel fem;
    const CalcOutcome outcome = RunCalculation(b.model, fem, b.settings);
    const OracleAnswer answer = AskOracle(b.text, dir.Path().string());
    ASSERT_EQ(answer.state, 0) << b.text;
    ASSERT_EQ(outcome.State, FemResultState::Solved) << b.text;
    ASSERT_EQ(static_cast<int>(answer.nodes.size()), fem.NodeCount) << b.text;
    double largest[3] = {0, 0, 0};
    for (const auto& d : answer.nodes)
      for (int c = 0; c < 3; ++c) largest[c] = std::max(largest[c], std::fabs(d[c]));
    const BeamPatternResults& r = test::PatternOf(b.model);
    // Axial and bending stiffnesses of short elements side by side give
    // these beams condition numbers up to 1e10: the two solves agree to
    // some 1e-9 of the largest displacement, the round-off of such systems.
    for (int node = 1; node <= fem.NodeCount; ++node)
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(r.Disp[node][c], answer.nodes[node - 1][c], 1e-7 * largest[c] + 1e-300)
            << "node " << node << " component " << c;
    // The reactions of the supported rows, in X order as both list them.
    ResultTableSettings table;
    table.Factors = b.settings.Factors;
    std::vector<std::pair<double, double>> shown;
    double largestReaction = 0;
    for (int row = 1; row <= b.model.Results.RowCount; ++row) {
      const ResultRowValues v = RowValuesOf(b.model, table, row);
      if (!v.HasReaction) continue;
      shown.emplace_back(b.model.Results.Rows[row].X, v.Reaction);
      largestReaction = std::max(largestReaction, std::fabs(v.Reaction));
    }
    ASSERT_EQ(shown.size(), answer.reactions.size()) << b.text;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_NEAR(shown[k].first, answer.reactions[k].first, 1e-9 * std::fabs(shown[k].first) + 1e-9);
      EXPECT_NEAR(shown[k].second, answer.reactions[k].second, 1e-7 * largestReaction) << "row at " << shown[k].first;
    }
  }
}

TEST(Oracle, SingularBeamsAreSingularInBoth) {
  testsupport::TempFolder dir("beam_oracle_singular");
  struct Case {
    const char* name;
    BeamModel model;
  };
  Case cases[] = {
      {"every node free", test::MakeBeam({{0, kSupportFree}, {800, kSupportFree}, {2000, kSupportFree}}, 20500, 5000,
                                         1e7)},
      {"one pin, stiffnesses near 1",
       test::MakeBeam({{0, kSupportFree}, {800, kSupportPinned}, {2000, kSupportFree}}, 1, 1, 1, 1, 1)},
      {"one spring, stiffnesses near 1",
       test::MakeBeam({{0, kSupportFree}, {800, kSupportSpring, 0.5}, {2000, kSupportFree}}, 1, 1, 1, 1, 1)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PointLoad(c.model, 2, 1e-3);
    const CalcSettings s = test::Settings(4);
    const OracleAnswer answer = AskOracle(Describe(c.model, s), dir.Path().string());
    FemModel fem;
    EXPECT_EQ(RunCalculation(c.model, fem, s).State, FemResultState::Singular);
    EXPECT_EQ(answer.state, 1);
  }
}

}  // namespace
}  // namespace beam
