// The order of the analysis nodes that keeps the solver's band narrow: a
// numbering of every node whatever order the nodes come in, and a model
// whose joints link nodes far apart, solved with the band that order gives
// and, for comparison, in the numbering of its build.

#include "frame/analysis/node_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "frame/analysis/analysis_build.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/section_rows.h"
#include "frame/analysis/solve_sequence.h"
#include "frame/analysis/solver_workspace.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

// Elements 1.. joining the pairs given (entry 0 unused).
ElemEnds Ends(const std::vector<std::array<std::int32_t, 2>>& pairs) {
  ElemEnds ends{{0, 0}};
  ends.insert(ends.end(), pairs.begin(), pairs.end());
  return ends;
}

// The chain a - b - c ... in the order given.
std::vector<std::array<std::int32_t, 2>> Chain(const std::vector<std::int32_t>& nodes) {
  std::vector<std::array<std::int32_t, 2>> pairs;
  for (std::size_t k = 1; k < nodes.size(); ++k) pairs.push_back({nodes[k - 1], nodes[k]});
  return pairs;
}

TEST(NodeOrder, ReverseCuthillMcKeeNumbersEveryNodeOnceWithNeighboursClose) {
  struct Case {
    const char* name;
    std::int32_t nodes;
    std::vector<std::array<std::int32_t, 2>> pairs;
    std::int32_t spanBefore;  // of the numbering given
    std::int32_t span;        // the best the graph allows
  };
  // A ladder of two rails of eight nodes, the rails numbered one after the
  // other: every rung reaches eight nodes; rung by rung it reaches two.
  std::vector<std::array<std::int32_t, 2>> ladder = Chain({1, 2, 3, 4, 5, 6, 7, 8});
  for (const auto& p : Chain({9, 10, 11, 12, 13, 14, 15, 16})) ladder.push_back(p);
  for (std::int32_t k = 1; k <= 8; ++k) ladder.push_back({k, k + 8});
  // Two chains numbered from both ends at once, each joined in the middle
  // by a "link" node of its own, and a node that no element reaches.
  std::vector<std::array<std::int32_t, 2>> split = Chain({1, 3, 5, 7, 9, 11, 12, 10, 8, 6, 4, 2});
  split.push_back({1, 13});
  split.push_back({2, 13});
  for (const auto& p : Chain({14, 16, 18, 15, 17})) split.push_back(p);
  const Case cases[] = {
      {"a chain numbered out of order", 12, Chain({7, 2, 11, 4, 9, 1, 12, 5, 3, 10, 6, 8}), 11, 1},
      {"an element from a node to itself joins nothing", 4, {{2, 2}, {1, 3}, {3, 4}, {4, 2}}, 2, 1},
      {"a ladder numbered rail by rail", 16, ladder, 8, 2},
      {"two parts numbered from both ends, and a node alone", 19, split, 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ElemEnds ends = Ends(c.pairs);
    const auto count = static_cast<std::int32_t>(c.pairs.size());
    std::vector<std::int32_t> number(static_cast<std::size_t>(c.nodes) + 1);
    std::iota(number.begin(), number.end(), 0);
    EXPECT_EQ(LargestNodeSpan(ends, count, number), c.spanBefore);

    const std::vector<std::int32_t> order = ReverseCuthillMcKee(c.nodes, ends, count);
    std::vector<std::int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, std::vector<std::int32_t>(number.begin() + 1, number.end())) << "not every node once";
    for (std::int32_t i = 1; i <= c.nodes; ++i) number[static_cast<std::size_t>(order[static_cast<std::size_t>(i - 1)])] = i;
    EXPECT_EQ(LargestNodeSpan(ends, count, number), c.span);
  }
}

TEST(NodeOrder, ElementsOutsideTheNodesAreRefused) {
  EXPECT_THROW(ReverseCuthillMcKee(3, Ends({{1, 4}}), 1), std::out_of_range);
  EXPECT_THROW(ReverseCuthillMcKee(3, Ends({{1, 2}}), 2), std::out_of_range);
}

// A model with joints, built for the solver as a run builds it, and
// solved either with the renumbering or in the numbering of the build.
struct JointModel {
  std::unique_ptr<FrameDoc> doc;
  CalcInputs in;
  CalcRun state;
  AnalysisRunState run;
  AnalysisModel built;  // before renumbering
  SectionRows rows;

  explicit JointModel(std::unique_ptr<FrameDoc> model) : doc(std::move(model)) {
    ModelTables& m = doc->Model.Model;
    m.Patterns.Current = 1;
    m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
    const CalcDataCheck check = CheckCalcData(m, doc->Model.ClcSet);
    EXPECT_TRUE(check.Passed) << check.Refusal.text;
    in = MakeCalcInputs(m, check, 4);
    run.runDispLimit = DisplacementLimit(m.Units.Length);
    run.runGZ = -1;
    EXPECT_TRUE(BuildAnalysisModel(m, in, state, built, run));
    BuildLoadEntries(built);
    rows = BuildSectionRows(m.Materials, LengthFactor(m.Units.Length), ForceFactor(m.Units.Force), state);
    BuildLinkElements(built, m.Joints, state);
  }
  std::int64_t Equations() const { return 6 * std::int64_t{built.anNodeCount}; }

  struct Solved {
    AnalysisModel an;
    ResultTables results;
    std::int64_t halfBand = 0;
    // Results read at the node numbers of the build.
    const NodeResult& Node(int node) const { return results.NodeAt(1, an.anRenumNew.at(static_cast<std::size_t>(node))); }
    const std::array<double, 7>& EndForce(int e, int end) const { return results.ElemAt(1, e, end).EndForce; }
  };

  Solved Solve(bool renumber) {
    Solved s;
    s.an = built;
    AnalysisRunState r = run;
    CalcRun st = state;
    if (renumber) {
      RenumberNodes(s.an, r, {});
    } else {
      std::iota(s.an.anRenumOld.begin(), s.an.anRenumOld.end(), 0);
      s.an.anRenumNew = s.an.anRenumOld;
    }
    Zenk3D_Engine::SolverWorkspace workspace;
    const SolveSequenceOutcome out = SolveWithReSolves(doc->Model.Model, in, st, s.an, rows, r, s.results, {}, workspace);
    EXPECT_TRUE(out.solved) << out.error << " state " << static_cast<int>(r.runState);
    s.halfBand = workspace.factors.halfBand;
    return s;
  }
};

double Largest(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Whether nodes 1..nodes and elements 1..elems (those whose source passes)
// carry the same results in both solves, to `share` of the largest of each
// kind: translations, rotations, end forces, end moments.
void ExpectSameResults(const JointModel::Solved& a, const JointModel::Solved& b, int nodes, bool membersOnly,
                       double share) {
  std::vector<double> translations, rotations, forces, moments;
  for (int n = 1; n <= nodes; ++n) {
    const NodeResult& r = a.Node(n);
    translations.insert(translations.end(), {r.Dx, r.Dy, r.Dz});
    rotations.insert(rotations.end(), {r.Rx, r.Ry, r.Rz});
  }
  auto compared = [&](int e) { return !membersOnly || a.an.anElemSource.at(static_cast<std::size_t>(e)) > 0; };
  for (int e = 1; e <= a.an.anElemCount; ++e)
    for (int end = 1; end <= 2; ++end)
      if (compared(e)) {
        const auto& f = a.EndForce(e, end);
        forces.insert(forces.end(), {f[1], f[2], f[3]});
        moments.insert(moments.end(), {f[4], f[5], f[6]});
      }
  ASSERT_GT(Largest(translations), 0);
  for (int n = 1; n <= nodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const NodeResult& p = a.Node(n);
    const NodeResult& q = b.Node(n);
    for (const auto& [x, y] : {std::pair{p.Dx, q.Dx}, {p.Dy, q.Dy}, {p.Dz, q.Dz}})
      EXPECT_NEAR(y, x, share * Largest(translations));
    for (const auto& [x, y] : {std::pair{p.Rx, q.Rx}, {p.Ry, q.Ry}, {p.Rz, q.Rz}})
      EXPECT_NEAR(y, x, share * Largest(rotations));
  }
  for (int e = 1; e <= a.an.anElemCount; ++e)
    for (int end = 1; end <= 2; ++end) {
      if (!compared(e)) continue;
      SCOPED_TRACE("element " + std::to_string(e) + " end " + std::to_string(end));
      for (std::size_t c = 1; c <= 6; ++c)
        EXPECT_NEAR(b.EndForce(e, end)[c], a.EndForce(e, end)[c], share * Largest(c <= 3 ? forces : moments))
            << "component " << c;
    }
}

// A plane frame of twelve 6 m bays and two 3.5 m stories whose beams are
// pinned to the columns: at every beam end a second node beside the
// column's node takes the beams, joined to it by a joint that holds the
// position and lets the rotations go. The link nodes of each joint sit
// 350 mm off it along X, Y and Z; in the coordinate order those above and
// below a floor form layers of their own, after and before the whole
// floor, so that their links reach across a floor of twelve bays (a
// half-band of 756 equations); numbered from one end of the frame, as
// reverse Cuthill-McKee numbers it, no element reaches beyond a bay or so
// (102).
std::unique_ptr<FrameDoc> PinnedLongFrame() {
  constexpr int kBays = 12, kStories = 2;
  auto doc = std::make_unique<FrameDoc>();
  ModelTables& m = doc->Model.Model;
  benchframe::SetFrameSections(m);  // 1 columns, 2 beams
  auto node = [&m](int i, int k) {
    NodeRecord& n = m.Nodes.Rec[++m.Nodes.Count];
    n.X = 6000.0 * i;
    n.Z = 3500.0 * k;
    n.SupportKind = k == 0 ? "全固定" : "自由";
    return m.Nodes.Count;
  };
  auto member = [&m](int a, int b, int mat) { return benchframe::AddMember(m, a, b, mat); };
  std::vector<int> column(kBays + 1), beamEnd(kBays + 1);
  for (int i = 0; i <= kBays; ++i) column[i] = node(i, 0);
  for (int k = 1; k <= kStories; ++k) {
    for (int i = 0; i <= kBays; ++i) {
      const int top = node(i, k);
      member(column[i], top, 1);
      column[i] = top;
      beamEnd[i] = node(i, k);
      const NodeRecord& at = m.Nodes.Rec[top];
      m.Joints.Rec[++m.Joints.Count] = {static_cast<std::int16_t>(top), static_cast<std::int16_t>(beamEnd[i]), at.X,
                                        at.Y, at.Z, "全拘束", "全回転", "全体座標", 0};
      m.Patterns.Rec[1].Loads.PointLoad[top] = {3000.0 * k, 0, 0};
    }
    for (int i = 0; i < kBays; ++i) m.Patterns.Rec[1].Loads.DistLoad[member(beamEnd[i], beamEnd[i + 1], 2)] = {0, 0, -25};
  }
  return doc;
}

TEST(NodeOrder, PinnedBeamsKeepTheBandNarrowAndTheResults) {
  JointModel m(PinnedLongFrame());
  const JointModel::Solved asBuilt = m.Solve(false);
  const JointModel::Solved renumbered = m.Solve(true);
  EXPECT_LT(renumbered.halfBand, m.Equations() / 10) << "of " << m.Equations() << " equations";
  // Every node and element, link nodes and links too, the same to the
  // rounding of the solution.
  ExpectSameResults(asBuilt, renumbered, m.built.anNodeCount, false, 1e-9);
}

// A tower of one bay by one bay and eight stories (36 nodes, 64 members)
// whose nodes are tied in pairs by joints, joint j between node j and node
// 37 - j: the column bases to the roof, the first floor to the seventh,
// and so on. The link nodes of a joint sit around its first node and the
// links from the second reach them across the tower: in the coordinate
// order a link spans the whole model (a half-band of 2016 equations, all
// of them); numbered pair of floors by pair of floors, as the ties fold the
// tower, 258.
std::unique_ptr<FrameDoc> TiedTower() {
  auto doc = benchframe::BuildFrame({1, 1, 8});
  ModelTables& m = doc->Model.Model;
  const int nodes = m.Nodes.Count;
  for (int j = 1; j <= nodes / 2; ++j) {
    const NodeRecord& at = m.Nodes.Rec[j];
    m.Joints.Rec[++m.Joints.Count] = {static_cast<std::int16_t>(j), static_cast<std::int16_t>(nodes + 1 - j), at.X,
                                      at.Y, at.Z, "全拘束", j % 2 == 0 ? "全回転" : "全拘束", "全体座標", 0};
  }
  return doc;
}

TEST(NodeOrder, JointsBetweenFarNodesKeepTheBandNarrow) {
  JointModel m(TiedTower());
  const JointModel::Solved asBuilt = m.Solve(false);
  const JointModel::Solved renumbered = m.Solve(true);
  EXPECT_GT(asBuilt.halfBand, m.Equations() / 2);
  EXPECT_LT(renumbered.halfBand, m.Equations() / 6) << "of " << m.Equations() << " equations";
  // The long links are stiff along themselves and nearly free across, so
  // the forces of the members carry some 1e-8 of rounding in any order of
  // the equations (numbered backwards, the build's order gives as much);
  // the input nodes and the members are compared to that.
  ExpectSameResults(asBuilt, renumbered, m.doc->Model.Model.Nodes.Count, true, 1e-6);
}

}  // namespace
}  // namespace frame
