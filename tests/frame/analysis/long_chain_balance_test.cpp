// Long chains and branched frames fixed at one end, cut at every division
// the calculation offers: every one is solved and shown, with the
// displacements of its tips and the reactions that virtual work and statics
// give. A cantilever tree is statically determinate: the section forces of
// every member are the loads beyond it, and the tip moves by the integral
// of those forces times the forces of a unit load at the tip over the
// members' flexibilities (Euler-Bernoulli, as the solver; shear left out).
// The moments vary linearly along a member, so Simpson's rule integrates
// their products exactly. A chain with a stub the solve cannot keep apart
// from its neighbours is refused, naming the stub.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "tests/frame/analysis/space_node_fill.h"
#include "tests/frame/analysis/static_run.h"

namespace frame {
namespace chain_sweep {

using Vec3 = std::array<double, 3>;

Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Mul(double c, const Vec3& a) { return {c * a[0], c * a[1], c * a[2]}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(const Vec3& a) { return Mul(1 / Norm(a), a); }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

constexpr double kE = 205000;  // N/mm2
constexpr double kPoisson = 0.3;
constexpr double kPi = 3.14159265358979323846;

// Sections with equal second moments about both axes, so that the bending
// flexibility does not depend on how the section is turned.
struct Section {
  double A, I, J;
};
constexpr std::array<Section, 3> kSections{{{0, 0, 0}, {6000, 2e8, 4e8}, {9000, 5e8, 1e9}}};

// A tree of members from node 1 (fixed) outwards: every node but the first
// hangs on its parent by one member.
struct Tree {
  std::vector<Vec3> at{{}};                // node 1.. (slot 0 unused)
  std::vector<int> parent{0};              // 0 for node 1
  std::vector<int> material{0};            // of the member to the node
  std::vector<Vec3> force{{}}, moment{{}};  // loads at the nodes
  std::vector<int> tips;                   // nodes whose displacements are checked

  int Root(const Vec3& x) {
    at.push_back(x);
    parent.push_back(0);
    material.push_back(0);
    force.push_back({});
    moment.push_back({});
    return 1;
  }
  int Hang(int from, const Vec3& x, int mat) {
    at.push_back(x);
    parent.push_back(from);
    material.push_back(mat);
    force.push_back({});
    moment.push_back({});
    return static_cast<int>(at.size()) - 1;
  }
  int Nodes() const { return static_cast<int>(at.size()) - 1; }
};

// The section force and moment that the loads of the subtree of node c
// (c included) pass through a point: their sum and their moment about the
// node. A node hangs on a parent numbered before it, so the subtrees add up
// from the last node back.
struct Resultant {
  Vec3 F, M;
};
std::vector<Resultant> SubtreeLoads(const Tree& t) {
  std::vector<Resultant> sub(t.at.size());
  for (int n = t.Nodes(); n >= 1; --n) {
    Resultant& r = sub[static_cast<std::size_t>(n)];
    r.F = Add(r.F, t.force[static_cast<std::size_t>(n)]);
    r.M = Add(r.M, t.moment[static_cast<std::size_t>(n)]);
    const int p = t.parent[static_cast<std::size_t>(n)];
    if (p == 0) continue;
    Resultant& up = sub[static_cast<std::size_t>(p)];
    up.F = Add(up.F, r.F);
    up.M = Add(up.M, Add(r.M, Cross(Sub(t.at[static_cast<std::size_t>(n)], t.at[static_cast<std::size_t>(p)]), r.F)));
  }
  return sub;
}
Resultant About(const Resultant& atNode, const Vec3& node, const Vec3& x) {
  return {atNode.F, Add(atNode.M, Cross(Sub(node, x), atNode.F))};
}

// The work density of two section resultants in the member along e.
double Work(const Resultant& a, const Resultant& b, const Vec3& e, const Section& s) {
  const double G = kE / (2 * (1 + kPoisson));
  const double Na = Dot(a.F, e), Nb = Dot(b.F, e);
  const double Ta = Dot(a.M, e), Tb = Dot(b.M, e);
  const Vec3 Ba = Sub(a.M, Mul(Ta, e)), Bb = Sub(b.M, Mul(Tb, e));
  return Na * Nb / (kE * s.A) + Ta * Tb / (G * s.J) + Dot(Ba, Bb) / (kE * s.I);
}

// Translation and rotation of node j: the unit loads at j, one component at
// a time, against the loads, over the members from the root to j.
std::array<double, 6> Displacement(const Tree& t, int j, const std::vector<Resultant>& sub) {
  std::array<double, 6> d{};
  for (int n = j; t.parent[static_cast<std::size_t>(n)] != 0; n = t.parent[static_cast<std::size_t>(n)]) {
    const Vec3 a = t.at[static_cast<std::size_t>(t.parent[static_cast<std::size_t>(n)])];
    const Vec3 b = t.at[static_cast<std::size_t>(n)];
    const double L = Norm(Sub(b, a));
    const Vec3 e = Unit(Sub(b, a));
    const Section& s = kSections[static_cast<std::size_t>(t.material[static_cast<std::size_t>(n)])];
    for (const auto& [x, w] : {std::pair{a, 1.0}, {Mul(0.5, Add(a, b)), 4.0}, {b, 1.0}}) {
      const Resultant real = About(sub[static_cast<std::size_t>(n)], b, x);
      for (std::size_t q = 0; q < 6; ++q) {
        Vec3 unit{};
        unit[q % 3] = 1;
        const Resultant virt = q < 3 ? Resultant{unit, Cross(Sub(t.at[static_cast<std::size_t>(j)], x), unit)}
                                     : Resultant{{}, unit};
        d[q] += L / 6 * w * Work(real, virt, e, s);
      }
    }
  }
  return d;
}

// The reaction of node 1: minus every load, the moments about node 1.
std::array<double, 6> RootReaction(const Tree& t) {
  Vec3 F{}, M{};
  for (int n = 1; n <= t.Nodes(); ++n) {
    F = Add(F, t.force[static_cast<std::size_t>(n)]);
    M = Add(M, Add(t.moment[static_cast<std::size_t>(n)], Cross(Sub(t.at[static_cast<std::size_t>(n)], t.at[1]), t.force[static_cast<std::size_t>(n)])));
  }
  return {-F[0], -F[1], -F[2], -M[0], -M[1], -M[2]};
}

// ---- The shapes --------------------------------------------------------

Vec3 RandomUnit(std::mt19937& rng) {
  std::normal_distribution<double> g;
  return Unit({g(rng), g(rng), g(rng)});
}

// A unit vector at the angle `turn` (radians) from d, in a random direction.
Vec3 Turned(const Vec3& d, double turn, std::mt19937& rng) {
  const Vec3 across = Unit(Cross(d, RandomUnit(rng)));
  return Add(Mul(std::cos(turn), d), Mul(std::sin(turn), across));
}

enum class Shape { Straight, Helix, ZigZag, ShortBesideLong, Walk, Branched };

const char* Name(Shape s) {
  switch (s) {
    case Shape::Straight: return "straight";
    case Shape::Helix: return "helix";
    case Shape::ZigZag: return "zig-zag";
    case Shape::ShortBesideLong: return "short beside long";
    case Shape::Walk: return "walk";
    case Shape::Branched: return "branched";
  }
  return "";
}

Tree Make(Shape shape, int members, std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  Tree t;
  int n = t.Root({0, 0, 0});
  const Vec3 dir = RandomUnit(rng);
  Vec3 x{};
  switch (shape) {
    case Shape::Straight:
      for (int i = 1; i <= members; ++i) n = t.Hang(n, x = Add(x, Mul(800 + 1700 * u(rng), dir)), 1 + i % 2);
      break;
    case Shape::Helix: {
      // Radius 6 m, 375 mm rise a member, 8 to 36 members a turn.
      const double step = 2 * kPi / (8 + std::floor(29 * u(rng)));
      t.at[1] = {6000, 0, 0};
      for (int i = 1; i <= members; ++i)
        n = t.Hang(n, {6000 * std::cos(i * step), 6000 * std::sin(i * step), 375.0 * i}, 1 + i % 2);
      break;
    }
    case Shape::ZigZag: {
      const Vec3 side = Unit(Cross(dir, RandomUnit(rng)));
      const double angle = (30 + 50 * u(rng)) * kPi / 180;
      for (int i = 1; i <= members; ++i) {
        const Vec3 d = Add(Mul(std::cos(angle), dir), Mul((i % 2 ? 1 : -1) * std::sin(angle), side));
        n = t.Hang(n, x = Add(x, Mul(1000 + 1000 * u(rng), d)), 1 + i % 2);
      }
      break;
    }
    case Shape::ShortBesideLong: {
      Vec3 d = dir;
      for (int i = 1; i <= members; ++i) {
        d = Turned(d, 0.3 * u(rng), rng);
        const bool shortOne = i % 2 == 0;
        n = t.Hang(n, x = Add(x, Mul(shortOne ? 400 + 400 * u(rng) : 2000 + 1000 * u(rng), d)), shortOne ? 2 : 1);
      }
      break;
    }
    case Shape::Walk: {
      Vec3 d = dir;
      for (int i = 1; i <= members; ++i) {
        d = Turned(d, kPi / 3 * u(rng), rng);
        n = t.Hang(n, x = Add(x, Mul(500 + 2500 * u(rng), d)), 1 + i % 2);
      }
      break;
    }
    case Shape::Branched: {
      // A spine with a branch of one to three members at every fifth node.
      std::vector<int> spine{n};
      int made = 0;
      while (made < members) {
        n = t.Hang(n, x = Add(x, Mul(1500 + 1000 * u(rng), dir)), 1);
        spine.push_back(n);
        ++made;
        if (spine.size() % 5 == 0) {
          int b = n;
          Vec3 y = x, d = Turned(dir, kPi / 2, rng);
          for (int k = 0; k < 1 + static_cast<int>(3 * u(rng)) && made < members; ++k, ++made) {
            b = t.Hang(b, y = Add(y, Mul(1000 + 1000 * u(rng), d)), 2);
            d = Turned(d, 0.5 * u(rng), rng);
          }
          if (b != n) t.tips.push_back(b);
        }
      }
      n = spine.back();
      break;
    }
  }
  t.tips.push_back(n);
  for (int tip : t.tips) {
    t.force[static_cast<std::size_t>(tip)] = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
    t.moment[static_cast<std::size_t>(tip)] = Mul(1e6 * (0.5 + u(rng)), RandomUnit(rng));
  }
  return t;
}

// Scales the loads so that the largest tip moves 100 mm: far inside the
// displacement limit of the run, whatever the chain.
void ScaleLoads(Tree& t) {
  double largest = 0;
  const std::vector<Resultant> sub = SubtreeLoads(t);
  for (int tip : t.tips) {
    const std::array<double, 6> d = Displacement(t, tip, sub);
    largest = std::max(largest, Norm({d[0], d[1], d[2]}));
  }
  for (int n = 1; n <= t.Nodes(); ++n) {
    t.force[static_cast<std::size_t>(n)] = Mul(100 / largest, t.force[static_cast<std::size_t>(n)]);
    t.moment[static_cast<std::size_t>(n)] = Mul(100 / largest, t.moment[static_cast<std::size_t>(n)]);
  }
}

// ---- The run -------------------------------------------------------------

struct ChainRun : testsupport::FrameStaticRun {
  void Fill(const Tree& t, const Section& stub = {}, int stubNode = 0) {
    ModelTables& m = Model();
    m.Units.Force = 2;  // N
    m.Units.Length = 0;  // mm
    m.Patterns.Current = 1;
    for (int r = 1; r <= 3; ++r) {
      const Section& s = r <= 2 ? kSections[static_cast<std::size_t>(r)] : stub;
      testsupport::PutSteel(m.Materials.Rec[r], kE, kPoisson, s.A, s.I, s.J, {1e6, 1e6, 1e6});
    }
    m.Nodes.Count = static_cast<std::int16_t>(t.Nodes());
    for (int n = 1; n <= t.Nodes(); ++n) {
      const auto k = static_cast<std::size_t>(n);
      testsupport::PutSpaceNode(m, n, t.at[k], n == 1 ? "全固定" : "自由", t.force[k], t.moment[k]);
    }
    m.Elems.Count = static_cast<std::int16_t>(t.Nodes() - 1);
    for (int n = 2; n <= t.Nodes(); ++n) {
      const int material = n == stubNode ? 3 : t.material[static_cast<std::size_t>(n)];
      m.Elems.Rec[n - 1] = {static_cast<std::int16_t>(t.parent[static_cast<std::size_t>(n)]), static_cast<std::int16_t>(n),
                            static_cast<std::int16_t>(material), 0};
    }
  }


  std::string Message() const {
    const auto msg = RunStateMessage(run.runState, state.error, doc.Model.Fault);
    return msg ? msg->text : std::string();
  }

  const NodeResult& Node(int n) const {
    return doc.Model.Results.NodeAt(1, doc.Model.Analysis.anRenumNew.at(static_cast<std::size_t>(n)));
  }
};

void ExpectSix(const std::array<double, 6>& actual, const std::array<double, 6>& expected, double rel,
               const std::string& what) {
  const double translation = Norm({expected[0], expected[1], expected[2]});
  const double rotation = Norm({expected[3], expected[4], expected[5]});
  for (std::size_t q = 0; q < 6; ++q)
    EXPECT_NEAR(actual[q], expected[q], rel * (q < 3 ? translation : rotation)) << what << " component " << q + 1;
}

TEST(LongChainBalance, EveryChainAndBranchedFrameAtEveryDivisionIsShownAsVirtualWorkGivesIt) {
  std::mt19937 rng(20261229);
  for (const Shape shape : {Shape::Straight, Shape::Helix, Shape::ZigZag, Shape::ShortBesideLong, Shape::Walk,
                            Shape::Branched}) {
    // The longest chains only of the shapes that differ most in how far
    // their members move: the test stays within its time.
    const bool longest = shape != Shape::ZigZag && shape != Shape::Walk;
    for (const int members : longest ? std::vector<int>{60, 240, 998} : std::vector<int>{60, 240, 600}) {
      Tree tree = Make(shape, members, rng);
      ScaleLoads(tree);
      const std::array<double, 6> reaction = RootReaction(tree);
      std::vector<std::array<double, 6>> tips;
      const std::vector<Resultant> sub = SubtreeLoads(tree);
      for (int tip : tree.tips) tips.push_back(Displacement(tree, tip, sub));
      for (int divisions = 1; divisions <= 8; ++divisions) {
        SCOPED_TRACE(std::string(Name(shape)) + ", " + std::to_string(members) + " members, divisions " +
                     std::to_string(divisions));
        ChainRun r;
        r.Fill(tree);
        ASSERT_TRUE(r.Calculate(divisions));
        ASSERT_EQ(r.run.runState, RunStateCode::Success) << r.Message();
        ASSERT_EQ(r.Model().Patterns.Rec[1].Solved, 1);
        for (std::size_t k = 0; k < tips.size(); ++k) {
          const NodeResult& d = r.Node(tree.tips[k]);
          ExpectSix({d.Dx, d.Dy, d.Dz, d.Rx, d.Ry, d.Rz}, tips[k], 1e-8, "tip " + std::to_string(tree.tips[k]));
        }
        const auto& R = r.Node(1).Reaction;
        ExpectSix({R[1], R[2], R[3], R[4], R[5], R[6]}, reaction, 1e-8, "reaction");
      }
    }
  }
}

// A stub of 10 mm a hundred million times as stiff as the chain it stands
// in: the solve cannot keep the chain's own stiffness beside it, and the
// run is refused naming the stub, at every division.
TEST(LongChainBalance, AChainWithAStubTheSolveCannotKeepApartIsRefusedNamingIt) {
  std::mt19937 rng(7);
  Tree tree = Make(Shape::Helix, 120, rng);
  // The member to node 61 made a stub of 10 mm along the member before it.
  const Vec3 a = tree.at[60], along = Unit(Sub(tree.at[60], tree.at[59]));
  const Vec3 shift = Sub(Add(a, Mul(10, along)), tree.at[61]);
  for (int n = 61; n <= tree.Nodes(); ++n) tree.at[static_cast<std::size_t>(n)] = Add(tree.at[static_cast<std::size_t>(n)], shift);
  ScaleLoads(tree);
  for (int divisions = 1; divisions <= 8; ++divisions) {
    SCOPED_TRACE("divisions " + std::to_string(divisions));
    ChainRun r;
    r.Fill(tree, {6000, 1e16, 1e16}, 61);
    ASSERT_TRUE(r.Calculate(divisions));
    ASSERT_EQ(r.run.runState, RunStateCode::Unbalanced);
    EXPECT_NE(r.Model().Patterns.Rec[1].Solved, 1);
    EXPECT_FALSE(r.doc.Model.Results.Holds(1));
    const auto msg = RunStateMessage(r.run.runState, r.state.error, r.doc.Model.Fault);
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->text.rfind("計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n構造要素(60)の剛性が他の部材に比べて大きすぎ", 0), 0u)
        << msg->text;
  }
}

}  // namespace chain_sweep
}  // namespace frame
