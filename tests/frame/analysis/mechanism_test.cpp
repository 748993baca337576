// Mechanisms are refused in both builds, naming a node and a direction that
// nothing holds; sound structures beside them (the same with a restraint
// more) are solved, and equal a stiffness solution worked out here.
//
// A seeded generator makes plane portals (beams; feet on fixed, pin, roller
// or one-way supports; hinges made by joints at beam ends) and plane
// trusses (pin and roller or one-way supports; end posts with a middle node
// that a diagonal may or may not hold; a moment at a truss node), in any of
// the three planes. Each is calculated by the space build and by the plane
// build. The reference is a dense stiffness model in long double with true
// pins: truss members carry axial force only, a hinge shares the
// translations of its two nodes and nothing else (where a structure is
// sound, its displacements are those of the program's joints: short bars
// that join the two nodes' translations by a spring), a support holds what its
// kind names (the plane build also holds everything across the plane), a
// one-way support is let go when it pulls. Its null space, found by
// elimination with full pivoting, tells mechanism from sound structure: a
// mechanism is a mode that moves a node, or one that a load turns (the
// turn of a node that only truss members reach is no mechanism unless a
// moment acts there).
//
// The same generator leans the columns and slopes the beams, with hinges at
// column tops: members pinned or hinged at both ends on slanted axes.
//
// MECHANISM_SEEDS=n sweeps n seeds (default a few for CI), from
// MECHANISM_FIRST_SEED (default 1) on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "tests/frame/analysis/plane_node_fill.h"
#include "tests/frame/analysis/static_run.h"

namespace frame {
namespace mechanism {

using LD = long double;

constexpr double kE = 205000, kPoisson = 0.3;

struct Plane {
  const char* name;
  int a, b, across;
};
constexpr std::array<Plane, 3> kPlanes{{{"XY", 0, 1, 2}, {"XZ", 0, 2, 1}, {"YZ", 1, 2, 0}}};
const char* const kAxisLetter[] = {"Ｘ", "Ｙ", "Ｚ"};

struct GNode {
  double s = 0, t = 0;
  std::string kind = "自由";
  std::array<double, 3> load{};  // along s, along t, moment about the axis across
  std::array<double, 2> twist{};  // moments about the axes s and t
};
struct GMember {
  int a, b, material;  // material 1 beam, 2 truss
};
struct GHinge {
  int node1, node2;  // at the same place; translations shared, turns free
};
struct Generated {
  std::string what;
  double beamScale = 1;  // of the area, second moment and torsion of the beams
  std::vector<GNode> nodes{{}};  // from 1
  std::vector<GMember> members;
  std::vector<GHinge> hinges;
};

// ---- The generator ------------------------------------------------------

class Generator {
 public:
  // `slanted`: portals only, whose columns lean and whose beams slope, with
  // hinges at column tops as well.
  Generator(unsigned seed, const Plane& p, bool slanted = false) : rng_(seed), p_(p), slanted_(slanted) {}

  Generated Next() { return slanted_ ? Portal() : Pick(2) == 0 ? Portal() : Truss(); }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  std::string Letter(int axis) const { return kAxisLetter[axis]; }
  // Supports for a node of the plane: by what they hold in it.
  std::string FootKind() {
    const std::vector<std::string> kinds{"全固定", "ピン支持", Letter(p_.a) + "解除", Letter(p_.b) + "＋固定",
                                         Letter(p_.b) + "－固定", "自由", "全固定", "ピン支持"};
    return kinds[static_cast<std::size_t>(Pick(static_cast<int>(kinds.size())))];
  }

  Generated Portal() {
    Generated g;
    const int bays = 1 + Pick(2);
    const double W = U(4000, 8000), H = U(2500, 4500);
    g.what = std::to_string(bays) + "-bay portal";
    // Leaning columns, a sloping roof. A column leans by a sixth of its
    // height or more: on a roller, one nearly upright holds its foot along
    // the roller by so little that no reference tells it from nothing.
    const double slope = slanted_ && Pick(2) == 0 ? U(-0.25, 0.25) : 0;
    auto lean = [this, H]() { return (Pick(2) == 0 ? 1 : -1) * U(0.17, 0.35) * H; };
    for (int i = 0; i <= bays; ++i) g.nodes.push_back({W * i + (slanted_ ? lean() : 0), 0, FootKind()});
    for (int i = 0; i <= bays; ++i) g.nodes.push_back({W * i, H + slope * W * i, "自由"});
    const int top0 = bays + 2;
    std::vector<bool> columnHinged(g.nodes.size(), false);
    for (int i = 0; i <= bays; ++i) {
      int top = top0 + i;
      // A hinge at the top of a column: the column ends at a node of its
      // own, joined to the top of the frame.
      if (slanted_ && Pick(3) == 0) {
        const GNode& at = g.nodes[static_cast<std::size_t>(top)];
        g.nodes.push_back({at.s, at.t, "自由"});
        top = static_cast<int>(g.nodes.size()) - 1;
        g.hinges.push_back({top0 + i, top});
        columnHinged[static_cast<std::size_t>(top0 + i)] = true;
      }
      g.members.push_back({i + 1, top, 1});
    }
    for (int i = 0; i < bays; ++i) {
      int left = top0 + i, right = top0 + i + 1;
      // A hinge at either end of the beam: the beam ends at a node of its
      // own, joined to the column top.
      // Not both at one top: a node that hinges alone join has a turn
      // that is nobody's.
      for (int* end : {&left, &right}) {
        if (Pick(3) != 0 || columnHinged[static_cast<std::size_t>(*end)]) continue;
        const GNode& at = g.nodes[static_cast<std::size_t>(*end)];
        g.nodes.push_back({at.s, at.t, "自由"});
        const int own = static_cast<int>(g.nodes.size()) - 1;
        g.hinges.push_back({*end, own});
        *end = own;
      }
      g.members.push_back({left, right, 1});
    }
    for (int i = 0; i <= bays; ++i) {
      GNode& top = g.nodes[static_cast<std::size_t>(top0 + i)];
      top.load = {U(-20000, 20000), U(-40000, 0), Pick(2) == 0 ? U(-2e7, 2e7) : 0};
    }
    // Now and then a torsion: about its axis at the top of a column, or
    // about the beam at a beam end beside a hinge. On a member pinned or
    // hinged at both ends it drives the spin that nothing holds.
    if (slanted_) {
      if (Pick(2) == 0) TwistAboutAMember(g);
    } else if (Pick(3) == 0) {
      if (!g.hinges.empty() && Pick(2) == 0) {
        const GHinge& h = g.hinges[static_cast<std::size_t>(Pick(static_cast<int>(g.hinges.size())))];
        g.nodes[static_cast<std::size_t>(h.node2)].twist[0] = U(1e5, 1e6);
      } else {
        g.nodes[static_cast<std::size_t>(top0 + Pick(bays + 1))].twist[1] = U(1e5, 1e6);
      }
    }
    return g;
  }

  // A torsion about the axis of a member at either end (the end's own node
  // beside a hinge, where there is one; a column's foot on its support).
  void TwistAboutAMember(Generated& g) {
    const GMember& m = g.members[static_cast<std::size_t>(Pick(static_cast<int>(g.members.size())))];
    const GNode &a = g.nodes[static_cast<std::size_t>(m.a)], &b = g.nodes[static_cast<std::size_t>(m.b)];
    const double ds = b.s - a.s, dt = b.t - a.t, L = std::hypot(ds, dt), moment = U(1e5, 1e6);
    g.nodes[static_cast<std::size_t>(Pick(2) == 0 ? m.b : m.a)].twist = {moment * ds / L, moment * dt / L};
  }

  Generated Truss() {
    Generated g;
    const int panels = 2 + Pick(3);
    const double w = U(2000, 3500), h = U(2000, 3500);
    g.what = std::to_string(panels) + "-panel truss";
    for (int i = 0; i <= panels; ++i) g.nodes.push_back({w * i, 0, "自由"});
    for (int i = 0; i <= panels; ++i) g.nodes.push_back({w * i, h, "自由"});
    const int bottom = 1, top = panels + 2;
    const std::vector<std::string> left{"ピン支持", "ピン支持", "全固定"};
    const std::vector<std::string> right{Letter(p_.a) + "解除", "ピン支持", Letter(p_.b) + "－固定",
                                         Letter(p_.b) + "＋固定", "自由"};
    g.nodes[bottom].kind = left[static_cast<std::size_t>(Pick(3))];
    g.nodes[static_cast<std::size_t>(bottom + panels)].kind = right[static_cast<std::size_t>(Pick(5))];
    for (int i = 0; i < panels; ++i) {
      g.members.push_back({bottom + i, bottom + i + 1, 2});
      g.members.push_back({top + i, top + i + 1, 2});
    }
    for (int i = 1; i < panels; ++i) g.members.push_back({bottom + i, top + i, 2});
    for (int i = 0; i < panels; ++i)
      g.members.push_back(i < panels / 2 ? GMember{bottom + i, top + i + 1, 2} : GMember{top + i, bottom + i + 1, 2});
    // The end posts, each of two members through a middle node; a
    // diagonal to the middle node holds it, or nothing does.
    for (const int i : {0, panels}) {
      g.nodes.push_back({w * i, h / 2, "自由"});
      const int mid = static_cast<int>(g.nodes.size()) - 1;
      g.members.push_back({bottom + i, mid, 2});
      g.members.push_back({mid, top + i, 2});
      if (Pick(2) == 0) g.members.push_back({mid, i == 0 ? bottom + 1 : bottom + panels - 1, 2});
      g.nodes[static_cast<std::size_t>(mid)].load = {U(-5000, 5000), 0, 0};
    }
    for (int i = 1; i < panels; ++i) g.nodes[static_cast<std::size_t>(bottom + i)].load = {0, U(-30000, -5000), 0};
    g.nodes[static_cast<std::size_t>(top + 1)].load[0] = U(-8000, 8000);
    // Now and then a moment on a node that only truss members reach.
    if (Pick(4) == 0) g.nodes[static_cast<std::size_t>(top)].load[2] = U(1e5, 1e6);
    return g;
  }

  std::mt19937 rng_;
  Plane p_;
  bool slanted_;
};

// ---- The reference -----------------------------------------------------

// What each support kind holds: translations X, Y, Z, rotations about X, Y, Z.
std::array<int, 6> Holds(const std::string& kind) {
  if (kind == "全固定") return {1, 1, 1, 1, 1, 1};
  if (kind == "ピン支持") return {1, 1, 1, 0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    std::array<int, 6> f{};
    if (kind == std::string(kAxisLetter[axis]) + "解除") {
      f = {1, 1, 1, 0, 0, 0};
      f[static_cast<std::size_t>(axis)] = 0;
      return f;
    }
    if (kind == std::string(kAxisLetter[axis]) + "＋固定" || kind == std::string(kAxisLetter[axis]) + "－固定") {
      f[static_cast<std::size_t>(axis)] = 1;
      return f;
    }
  }
  return {};
}

struct Reference {
  bool mechanism = false;
  // Equations (node - 1) x 6 + dof - 1 of the model cut into segments that
  // some mode of the null space moves; for a mechanism by translation, the
  // modes that move a node only.
  std::vector<bool> unheld;
  // Turns of a sound structure that only turn nodes in place, and that no
  // load drives (a member hinged at both ends spinning about its axis):
  // statics leaves them open and gives them 0.
  std::vector<bool> spins;
  std::vector<LD> u;  // displacements of the sound structure, same equations
  std::vector<LD> reaction;  // K.u less the loads: the reactions where something holds
  int nodes = 0;      // input nodes, then the inner nodes of cut beams
  // A solve on the way to this one (before a one-way support let go) came
  // near the program's limits: the program may have stopped there.
  bool nearLimitsBefore = false;
};

enum class Limits { Within, Near, Over };

// Whether the displacements of the reference are beyond the program's
// limits: 100 000 mm of movement, 3.14 rad of turn, by a tenth or more.
Limits OverLimits(const Reference& ref, const Generated& g) {
  LD move = 0, turn = 0;
  for (std::size_t n = 1; n * 6 < ref.u.size(); ++n) {
    const std::size_t e = n * 6;
    move = std::max(move, std::sqrt(ref.u[e] * ref.u[e] + ref.u[e + 1] * ref.u[e + 1] + ref.u[e + 2] * ref.u[e + 2]));
    // The turn of a node that only truss members reach is nobody's.
    if (n < g.nodes.size() && std::none_of(g.members.begin(), g.members.end(), [n](const GMember& m) {
          return m.material == 1 && (m.a == static_cast<int>(n) || m.b == static_cast<int>(n));
        }) && std::none_of(g.hinges.begin(), g.hinges.end(), [n](const GHinge& h) {
          return h.node1 == static_cast<int>(n) || h.node2 == static_cast<int>(n);
        }))
      continue;
    for (std::size_t j = 3; j < 6; ++j) turn = std::max(turn, std::fabs(ref.u[e + j]));
  }
  const LD share = std::max(move / 100000, turn / 3.14L);
  return share > 1.1L ? Limits::Over : share > 0.9L ? Limits::Near : Limits::Within;
}

class ReferenceModel {
 public:
  ReferenceModel(const Generated& g, const Plane& p, bool planeBuild, int divisions)
      : g_(g), p_(p), planeBuild_(planeBuild) {
    Cut(divisions);
  }

  Reference Solve() {
    std::vector<std::array<int, 6>> held(nodeAt_.size());
    for (std::size_t n = 1; n < g_.nodes.size(); ++n) held[n] = Holds(g_.nodes[n].kind);
    bool near = false;
    for (int pass = 0; pass <= 10; ++pass) {
      Reference r = SolveHeld(held);
      r.nearLimitsBefore = near;
      // Beyond the limits the program stops: it lets no one-way support go
      // on the strength of such a solve.
      const Limits limits = r.mechanism ? Limits::Within : OverLimits(r, g_);
      if (r.mechanism || limits == Limits::Over || !ReleaseOneWay(r, held)) return r;
      near = near || limits == Limits::Near;
    }
    Reference r = SolveHeld(held);
    r.nearLimitsBefore = near;
    return r;
  }

  // The reference node of an input node, or of point k of member m.
  int NodeOf(int input) const { return input; }
  int InnerNode(int member, int k) const { return inner_[static_cast<std::size_t>(member)][static_cast<std::size_t>(k)]; }

 private:
  using Vec3 = std::array<LD, 3>;

  Vec3 At(int n) const { return nodeAt_[static_cast<std::size_t>(n)]; }

  void Cut(int divisions) {
    nodeAt_.assign(1, {});
    load_.assign(1, {});
    for (std::size_t n = 1; n < g_.nodes.size(); ++n) {
      const GNode& x = g_.nodes[n];
      Vec3 c{};
      c[static_cast<std::size_t>(p_.a)] = x.s;
      c[static_cast<std::size_t>(p_.b)] = x.t;
      nodeAt_.push_back(c);
      std::array<LD, 6> f{};
      f[static_cast<std::size_t>(p_.a)] = x.load[0];
      f[static_cast<std::size_t>(p_.b)] = x.load[1];
      f[static_cast<std::size_t>(3 + p_.across)] = x.load[2];
      f[static_cast<std::size_t>(3 + p_.a)] = x.twist[0];
      f[static_cast<std::size_t>(3 + p_.b)] = x.twist[1];
      load_.push_back(f);
    }
    inner_.assign(g_.members.size() + 1, {});
    for (std::size_t m = 0; m < g_.members.size(); ++m) {
      const GMember& e = g_.members[m];
      const int d = e.material == 1 ? divisions : 1;
      std::vector<int>& in = inner_[m + 1];
      in.push_back(e.a);
      for (int k = 1; k < d; ++k) {
        Vec3 c{};
        for (std::size_t j = 0; j < 3; ++j) c[j] = At(e.a)[j] + (At(e.b)[j] - At(e.a)[j]) * k / d;
        nodeAt_.push_back(c);
        load_.push_back({});
        in.push_back(static_cast<int>(nodeAt_.size()) - 1);
      }
      in.push_back(e.b);
      for (int k = 0; k < d; ++k) segments_.push_back({in[static_cast<std::size_t>(k)], in[static_cast<std::size_t>(k) + 1], e.material});
    }
  }

  // A node that only truss members reach: its turn is nobody's.
  std::vector<bool> TrussOnly() const {
    std::vector<bool> beam(nodeAt_.size(), false), any(nodeAt_.size(), false);
    for (const GMember& s : segments_)
      for (const int n : {s.a, s.b}) {
        any[static_cast<std::size_t>(n)] = true;
        if (s.material == 1) beam[static_cast<std::size_t>(n)] = true;
      }
    for (const GHinge& h : g_.hinges) beam[static_cast<std::size_t>(h.node1)] = beam[static_cast<std::size_t>(h.node2)] = true;
    std::vector<bool> only(nodeAt_.size(), false);
    for (std::size_t n = 1; n < nodeAt_.size(); ++n) only[n] = !beam[n];
    return only;
  }

  // Degree of freedom of every equation after the hinges: a hinge's second
  // node takes the translations of its first.
  std::vector<int> Dofs() const {
    std::vector<int> dof(nodeAt_.size() * 6);
    for (std::size_t i = 0; i < dof.size(); ++i) dof[i] = static_cast<int>(i);
    for (const GHinge& h : g_.hinges)
      for (int j = 0; j < 3; ++j) dof[static_cast<std::size_t>(h.node2 * 6 + j)] = h.node1 * 6 + j;
    return dof;
  }

  // The equations a displacement e stands in: its dof; where the hinges
  // are `joined`, a hinge's second node's translation is its first node's
  // and the joint's slip, held in the second node's own equation.
  static std::vector<std::size_t> EqsOf(std::size_t e, const std::vector<int>& dof, bool joined) {
    const auto d = static_cast<std::size_t>(dof[e]);
    if (joined && d != e) return {d, e};
    return {d};
  }

  void Assemble(std::vector<std::vector<LD>>& K, const std::vector<int>& dof, bool joined) const {
    for (const GMember& s : segments_) {
      const Vec3 A = At(s.a), B = At(s.b);
      const Vec3 d{B[0] - A[0], B[1] - A[1], B[2] - A[2]};
      const LD L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      const Vec3 x{d[0] / L, d[1] / L, d[2] / L};
      // Any two axes across the member: the sections are round in stiffness.
      Vec3 helper{0, 0, 0};
      helper[std::fabs(x[2]) < 0.9L ? 2 : 0] = 1;
      Vec3 y{helper[1] * x[2] - helper[2] * x[1], helper[2] * x[0] - helper[0] * x[2], helper[0] * x[1] - helper[1] * x[0]};
      const LD ny = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
      for (LD& c : y) c /= ny;
      const Vec3 z{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
      const bool beam = s.material == 1;
      const LD scale = beam ? g_.beamScale : 1;
      const LD Ar = (beam ? 6000 : 2500) * scale, I = beam ? 8e7 * scale : 0, J = beam ? 1.2e8 * scale : 0;
      const LD G = kE / (2 * (1 + kPoisson));
      LD k[12][12] = {};
      auto put = [&k](int r, int c, LD v) { k[r][c] += v; };
      const LD ea = kE * Ar / L, gj = G * J / L;
      const LD b12 = 12 * kE * I / (L * L * L), b6 = 6 * kE * I / (L * L), b4 = 4 * kE * I / L, b2 = 2 * kE * I / L;
      // An axial pair and a torsion pair: k at both ends, -k between them.
      auto pair = [&put](int a, int b, LD v) {
        put(a, a, v);
        put(b, b, v);
        put(a, b, -v);
        put(b, a, -v);
      };
      pair(0, 6, ea);
      pair(3, 9, gj);
      // Bending in x-y (v = 1, 7; turn about z = 5, 11) and in x-z (w = 2, 8; turn about y = 4, 10).
      for (const auto& [v, r, sign] : {std::array<int, 3>{1, 5, 1}, std::array<int, 3>{2, 4, -1}}) {
        const int v1 = v, r1 = r, v2 = v + 6, r2 = r + 6;
        pair(v1, v2, b12);
        for (const int q : {r1, r2}) {
          put(v1, q, sign * b6);
          put(q, v1, sign * b6);
          put(v2, q, -sign * b6);
          put(q, v2, -sign * b6);
        }
        put(r1, r1, b4);
        put(r2, r2, b4);
        put(r1, r2, b2);
        put(r2, r1, b2);
      }
      const std::array<Vec3, 3> axes{x, y, z};
      const int node[2] = {s.a, s.b};
      for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
          if (k[r][c] == 0) continue;
          // global row gr = T^t: component of local axis (r % 3) along global gi.
          for (int gi = 0; gi < 3; ++gi)
            for (int gj2 = 0; gj2 < 3; ++gj2) {
              const LD v = axes[static_cast<std::size_t>(r % 3)][static_cast<std::size_t>(gi)] * k[r][c] *
                           axes[static_cast<std::size_t>(c % 3)][static_cast<std::size_t>(gj2)];
              const auto R = static_cast<std::size_t>(node[r / 6] * 6 + (r % 6) / 3 * 3 + gi);
              const auto C = static_cast<std::size_t>(node[c / 6] * 6 + (c % 6) / 3 * 3 + gj2);
              for (const std::size_t row : EqsOf(R, dof, joined))
                for (const std::size_t column : EqsOf(C, dof, joined)) K[row][column] += v;
            }
        }
    }
  }

  // The equations of one model: stiffness, loads, and which are held.
  struct Equations {
    std::vector<std::vector<LD>> K;
    std::vector<LD> F;
    std::vector<bool> held;
  };

  // The program's joint joins a hinge's two translations by short bars:
  // along each axis of its frame (here the global one) a bar from either
  // node to a link node a tenth of the shortest member off the hinge, on
  // both sides, each of E = 1e6 kgf/mm² and A = 1e6 mm². Two bars in series
  // on each of two sides: a spring of E·A/d along each axis. Their bending
  // and the second node's twist are tokens, left out. The spring holds the
  // slip alone, so that the elimination loses nothing of the members'
  // stiffnesses beside it (added to the translations themselves, a spring
  // 1e13 times a soft frame's sway would leave that sway to rounding).
  void AddJoints(std::vector<std::vector<LD>>& K) const {
    LD shortest = std::numeric_limits<LD>::max();
    for (const GMember& m : g_.members) {
      const Vec3 a = At(m.a), b = At(m.b);
      shortest = std::min(shortest, std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                              (b[2] - a[2]) * (b[2] - a[2])));
    }
    const LD k = 1e6L * 9.80665L * 1e6L / (shortest / 10);
    for (const GHinge& h : g_.hinges)
      for (int j = 0; j < 3; ++j) {
        const auto slip = static_cast<std::size_t>(h.node2 * 6 + j);
        K[slip][slip] += k;
      }
  }

  // With the hinges' second nodes moving with their first (`dof`), or
  // `joined` to them as the program joins them.
  Equations Build(const std::vector<std::array<int, 6>>& heldAt, const std::vector<int>& dof, bool joined) const {
    const std::size_t eqs = nodeAt_.size() * 6;
    Equations q{std::vector<std::vector<LD>>(eqs, std::vector<LD>(eqs, 0)), std::vector<LD>(eqs, 0),
                std::vector<bool>(eqs, true)};  // equations nothing stands in stay held
    Assemble(q.K, dof, joined);
    if (joined) AddJoints(q.K);
    for (std::size_t e = 6; e < eqs; ++e)
      for (const std::size_t i : EqsOf(e, dof, joined)) {
        q.F[i] += load_[e / 6][e % 6];
        q.held[i] = false;
      }
    for (std::size_t n = 1; n < nodeAt_.size(); ++n) {
      std::array<int, 6> h = n < heldAt.size() ? heldAt[n] : std::array<int, 6>{};
      if (planeBuild_) {
        h[static_cast<std::size_t>(p_.across)] = 1;
        h[static_cast<std::size_t>(3 + p_.a)] = h[static_cast<std::size_t>(3 + p_.b)] = 1;
      }
      for (std::size_t j = 0; j < 6; ++j)
        if (h[j] == 1)
          for (const std::size_t i : EqsOf(n * 6 + j, dof, joined)) q.held[i] = true;
    }
    return q;
  }

  // The equations left to solve. The turns of nodes that only trusses reach
  // are set aside: no stiffness reaches them, and only a load there makes
  // them a mechanism (said in `r`).
  std::vector<std::size_t> Active(const Equations& q, Reference& r) const {
    const std::vector<bool> trussOnly = TrussOnly();
    std::vector<std::size_t> active;
    for (std::size_t e = 6; e < q.F.size(); ++e) {
      if (q.held[e]) continue;
      const bool turnOfTruss = e % 6 >= 3 && trussOnly[e / 6];
      if (turnOfTruss) {
        if (q.F[e] != 0) {
          r.mechanism = true;
          r.unheld[e] = true;
        }
        continue;
      }
      active.push_back(e);
    }
    return active;
  }

  // Turns are counted by what they move at the members' mean length, so
  // that the pivots of turns and of translations are of one size: counted
  // in radians, the turns' diagonals (4EI/L) would set the scale of what
  // is rounding, and a sound frame on leaning columns, whose sway pivot
  // is small beside them, would be taken for a mechanism, more so as
  // shorter segments make the turns stiffer.
  std::vector<LD> Units(const std::vector<std::size_t>& active) const {
    const LD turnUnit = 1 / MeanMemberLength();
    std::vector<LD> unit(active.size());
    for (std::size_t i = 0; i < active.size(); ++i) unit[i] = active[i] % 6 < 3 ? 1 : turnUnit;
    return unit;
  }

  // Elimination with full pivoting of the scaled equations: the columns
  // left without a pivot (beyond `rank`) span the null space. A pivot below
  // 1e-11 of `largest` is none; `largest` 0 takes the largest diagonal.
  struct Elimination {
    std::vector<std::vector<LD>> A;  // the loads in the last column
    std::vector<std::size_t> col;    // the active equation of each column
    std::size_t rank = 0;
    LD largest = 0;
  };
  static Elimination Eliminate(const Equations& q, const std::vector<std::size_t>& active,
                               const std::vector<LD>& unit, LD largest) {
    const std::size_t n = active.size();
    Elimination el;
    std::vector<std::vector<LD>>& A = el.A;
    A.assign(n, std::vector<LD>(n + 1));
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) A[i][j] = q.K[active[i]][active[j]] * unit[i] * unit[j];
      A[i][n] = q.F[active[i]] * unit[i];
      if (largest == 0) el.largest = std::max(el.largest, std::fabs(A[i][i]));
    }
    if (largest != 0) el.largest = largest;
    el.col.resize(n);
    for (std::size_t j = 0; j < n; ++j) el.col[j] = j;
    std::size_t& rank = el.rank;
    for (; rank < n; ++rank) {
      std::size_t pr = rank, pc = rank;
      LD best = 0;
      for (std::size_t i = rank; i < n; ++i)
        for (std::size_t j = rank; j < n; ++j)
          if (std::fabs(A[i][j]) > best) {
            best = std::fabs(A[i][j]);
            pr = i;
            pc = j;
          }
      if (!(best > 1e-11L * el.largest)) break;
      std::swap(A[rank], A[pr]);
      for (auto& row : A) std::swap(row[rank], row[pc]);
      std::swap(el.col[rank], el.col[pc]);
      for (std::size_t i = 0; i < n; ++i) {
        if (i == rank || A[i][rank] == 0) continue;
        const LD f = A[i][rank] / A[rank][rank];
        for (std::size_t j = rank; j <= n; ++j) A[i][j] -= f * A[rank][j];
      }
    }
    return el;
  }

  Reference SolveHeld(const std::vector<std::array<int, 6>>& heldAt) const {
    const std::vector<int> dof = Dofs();
    const Equations q = Build(heldAt, dof, false);
    const std::size_t eqs = q.F.size();
    Reference r;
    r.nodes = static_cast<int>(nodeAt_.size()) - 1;
    r.unheld.assign(eqs, false);
    const std::vector<std::size_t> active = Active(q, r);
    const std::vector<LD> unit = Units(active);
    const Elimination el = Eliminate(q, active, unit, 0);
    const std::size_t n = active.size();
    const std::vector<std::vector<LD>>& A = el.A;
    // A mode that moves a node, or that a load turns, is a mechanism; one
    // that only turns nodes in place, and that no load drives (a beam
    // hinged at both ends spinning about its axis), statics sets to 0.
    std::vector<bool> unheld = r.unheld, spins(eqs, false);
    std::vector<std::vector<LD>> spinModes;  // by equation, scaled
    for (std::size_t free = el.rank; free < n; ++free) {
      // Null vector: the free column 1, the pivot columns from it.
      std::vector<LD> v(n, 0);
      v[free] = 1;
      for (std::size_t i = 0; i < el.rank; ++i) v[i] = -A[i][free] / A[i][i];
      // The work of the loads on the mode, against the loads times its
      // largest component: the rounding of the mode's small components
      // at loaded equations does no work.
      LD norm = 0, work = 0, loads = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t c = el.col[i];
        norm = std::max(norm, std::fabs(v[i]));
        work += q.F[active[c]] * unit[c] * v[i];
        loads += std::fabs(q.F[active[c]] * unit[c]);
      }
      const LD workTerms = loads * norm;
      bool moves = std::fabs(work) > 1e-9L * workTerms;
      for (std::size_t i = 0; i < n; ++i) {
        if (!(std::fabs(v[i]) > 1e-6L * norm)) continue;
        unheld[active[el.col[i]]] = true;
        moves = moves || active[el.col[i]] % 6 < 3;
      }
      r.mechanism = r.mechanism || moves;
      if (!moves) {
        std::vector<LD> mode(eqs, 0);
        for (std::size_t i = 0; i < n; ++i) {
          mode[active[el.col[i]]] = v[i];
          if (std::fabs(v[i]) > 1e-6L * norm) spins[active[el.col[i]]] = true;
        }
        spinModes.push_back(mode);
      }
    }
    if (r.mechanism) {
      // A hinge's second node moves with its first.
      for (std::size_t e = 6; e < eqs; ++e) r.unheld[e] = unheld[static_cast<std::size_t>(dof[e])];
      return r;
    }
    r.spins.assign(eqs, false);
    for (std::size_t e = 6; e < eqs; ++e) r.spins[e] = spins[static_cast<std::size_t>(dof[e])];
    if (g_.hinges.empty()) {
      Displace(q, dof, false, active, unit, el, spinModes, r);
      return r;
    }
    // The displacements are those of the program's joints: the same
    // structure solved again with them, its spins the same turns (which
    // slip nothing).
    const Equations joined = Build(heldAt, dof, true);
    Reference scratch = r;
    const std::vector<std::size_t> activeJoined = Active(joined, scratch);
    const std::vector<LD> unitJoined = Units(activeJoined);
    const Elimination elJoined = Eliminate(joined, activeJoined, unitJoined, el.largest);
    EXPECT_EQ(activeJoined.size() - elJoined.rank, n - el.rank) << "the joints change the null space";
    Displace(joined, dof, true, activeJoined, unitJoined, elJoined, spinModes, r);
    return r;
  }

  // The displacements of a sound structure from its elimination, and the
  // reactions. Statics leaves the spins open: of all the solutions, the one
  // that has none of them (about a member's axis, slanted or not, a turn
  // of 0).
  void Displace(const Equations& q, const std::vector<int>& dof, bool joined, const std::vector<std::size_t>& active,
                const std::vector<LD>& unit, const Elimination& el, const std::vector<std::vector<LD>>& spinModes,
                Reference& r) const {
    const std::size_t n = active.size(), eqs = q.F.size();
    std::vector<LD> x(n, 0);
    for (std::size_t i = 0; i < el.rank; ++i) x[i] = el.A[i][n] / el.A[i][i];
    std::vector<std::vector<LD>> modes;
    for (const std::vector<LD>& mode : spinModes) {
      std::vector<LD> m(n);
      for (std::size_t i = 0; i < n; ++i) m[i] = mode[active[el.col[i]]];
      modes.push_back(m);
    }
    OrthogonalToModes(x, modes);
    std::vector<LD> solved(eqs, 0);  // by equation
    for (std::size_t i = 0; i < n; ++i) solved[active[el.col[i]]] = x[i] * unit[el.col[i]];
    r.u.assign(eqs, 0);
    for (std::size_t e = 6; e < eqs; ++e)
      for (const std::size_t i : EqsOf(e, dof, joined)) r.u[e] += solved[i];
    // A support's node is no hinge's second: its reaction is its equation's.
    r.reaction.assign(eqs, 0);
    for (std::size_t e = 6; e < eqs; ++e) {
      const auto row = static_cast<std::size_t>(dof[e]);
      LD ku = 0;
      for (std::size_t c = 0; c < eqs; ++c) ku += q.K[row][c] * solved[c];
      r.reaction[e] = ku - q.F[row];
    }
  }

  LD MeanMemberLength() const {
    LD total = 0;
    for (const GMember& m : g_.members) {
      const Vec3 a = At(m.a), b = At(m.b);
      total += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
    }
    return g_.members.empty() ? 1 : total / static_cast<LD>(g_.members.size());
  }

  // x less its parts along the modes (made orthonormal first).
  static void OrthogonalToModes(std::vector<LD>& x, std::vector<std::vector<LD>> modes) {
    auto dot = [](const std::vector<LD>& a, const std::vector<LD>& b) {
      LD d = 0;
      for (std::size_t i = 0; i < a.size(); ++i) d += a[i] * b[i];
      return d;
    };
    for (std::size_t m = 0; m < modes.size(); ++m) {
      for (std::size_t k = 0; k < m; ++k) {
        const LD c = dot(modes[m], modes[k]);
        for (std::size_t i = 0; i < x.size(); ++i) modes[m][i] -= c * modes[k][i];
      }
      const LD norm = std::sqrt(dot(modes[m], modes[m]));
      for (LD& c : modes[m]) c /= norm;
      const LD c = dot(x, modes[m]);
      for (std::size_t i = 0; i < x.size(); ++i) x[i] -= c * modes[m][i];
    }
  }

  // A one-way support that pulls lets go of its axis; true when one did.
  bool ReleaseOneWay(const Reference& r, std::vector<std::array<int, 6>>& held) const {
    bool released = false;
    for (std::size_t n = 1; n < g_.nodes.size(); ++n) {
      const std::string& kind = g_.nodes[n].kind;
      for (int axis = 0; axis < 3; ++axis) {
        const bool plus = kind == std::string(kAxisLetter[axis]) + "＋固定";
        const bool minus = kind == std::string(kAxisLetter[axis]) + "－固定";
        if (!plus && !minus) continue;
        if (held[n][static_cast<std::size_t>(axis)] == 0) continue;
        const LD reaction = r.reaction[n * 6 + static_cast<std::size_t>(axis)];
        if ((plus && reaction > 0.001L) || (minus && reaction < -0.001L)) {
          held[n][static_cast<std::size_t>(axis)] = 0;
          released = true;
        }
      }
    }
    return released;
  }

  const Generated& g_;
  Plane p_;
  bool planeBuild_;
  std::vector<Vec3> nodeAt_;
  std::vector<std::array<LD, 6>> load_;
  std::vector<std::vector<int>> inner_;
  std::vector<GMember> segments_;
};

// ---- The run of the program -------------------------------------------

struct Run : testsupport::FrameStaticRun {
  void Fill(const Generated& g, const Plane& p, bool planeBuild) {
    doc.Model.FramePlane = planeBuild ? p.name : "";
    ModelTables& m = Model();
    m.Units.Force = 2;   // N
    m.Units.Length = 0;  // mm
    m.Patterns.Current = 1;
    for (const int row : {1, 2}) {
      MaterialRecord& mat = m.Materials.Rec[row];
      mat.Name = row == 1 ? "梁" : "トラス";
      mat.E = kE;
      mat.Poisson = kPoisson;
      const double scale = row == 1 ? g.beamScale : 1;
      mat.A = mat.Ay = mat.Az = (row == 1 ? 6000 : 2500) * scale;
      mat.IyB = mat.IzB = 8e7 * scale;
      mat.IxB = 1.2e8 * scale;
      mat.ZyB = mat.ZzB = mat.ZxB = 5e5;
      mat.Strength = {235, 235, 235, 135, 135};
      mat.TrussKind = row == 1 ? 0 : 1;
    }
    m.Nodes.Count = static_cast<std::int16_t>(g.nodes.size() - 1);
    for (std::size_t i = 1; i < g.nodes.size(); ++i) {
      const auto& n = g.nodes[i];
      testsupport::PutPlaneNode(m, static_cast<int>(i), p.a, p.b, p.across, n.s, n.t, n.kind, n.load);
      std::array<double, 3>& moment = m.Patterns.Rec[1].Loads.MomentLoad[static_cast<int>(i)];
      moment[static_cast<std::size_t>(p.a)] = n.twist[0];
      moment[static_cast<std::size_t>(p.b)] = n.twist[1];
    }
    m.Elems.Count = static_cast<std::int16_t>(g.members.size());
    for (std::size_t e = 0; e < g.members.size(); ++e) {
      const GMember& x = g.members[e];
      m.Elems.Rec[static_cast<int>(e) + 1] = {static_cast<std::int16_t>(x.a), static_cast<std::int16_t>(x.b),
                                              static_cast<std::int16_t>(x.material), 0};
    }
    m.Joints.Count = static_cast<std::int16_t>(g.hinges.size());
    for (std::size_t j = 0; j < g.hinges.size(); ++j) {
      JointRecord& r = m.Joints.Rec[static_cast<int>(j) + 1];
      r.Node1 = static_cast<std::int16_t>(g.hinges[j].node1);
      r.Node2 = static_cast<std::int16_t>(g.hinges[j].node2);
      const NodeRecord& at = m.Nodes.Rec[r.Node1];
      r.X = at.X;
      r.Y = at.Y;
      r.Z = at.Z;
      r.PositionConstraint = "全拘束";
      r.RotationConstraint = "全回転";
      r.ReferenceFrame = "全体座標";
    }
  }

  const NodeResult& Node(int n) const {
    return doc.Model.Results.NodeAt(1, doc.Model.Analysis.anRenumNew.at(static_cast<std::size_t>(n)));
  }
};

int Seeds() {
  const char* s = std::getenv("MECHANISM_SEEDS");
  return s != nullptr ? std::max(1, std::atoi(s)) : 24;
}

int FirstSeed() {
  const char* s = std::getenv("MECHANISM_FIRST_SEED");
  return s != nullptr ? std::max(1, std::atoi(s)) : 1;
}

struct Tally {
  int mechanisms = 0, sound = 0;
  int spins = 0;         // sound runs with a spin in place that no load drives
  int slantedSpins = 0;  // of them, runs with a spin about an axis aslant to the global ones
  int drivenSpins = 0;   // mechanisms that only turn, driven by a load
  int otherwiseRefused = 0;  // mechanisms refused by the balance check or the limits
};

std::string Describe(const Generated& g) {
  std::string d;
  for (std::size_t n = 1; n < g.nodes.size(); ++n)
    d += "node " + std::to_string(n) + " (" + std::to_string(g.nodes[n].s) + ", " + std::to_string(g.nodes[n].t) + ") " +
         g.nodes[n].kind + " load " + std::to_string(g.nodes[n].load[0]) + " " + std::to_string(g.nodes[n].load[1]) + " " +
         std::to_string(g.nodes[n].load[2]) + " twist " + std::to_string(g.nodes[n].twist[0]) + " " +
         std::to_string(g.nodes[n].twist[1]) + "\n";
  for (const GMember& m : g.members) d += "member " + std::to_string(m.a) + "-" + std::to_string(m.b) + " mat " + std::to_string(m.material) + "\n";
  for (const GHinge& h : g.hinges) d += "hinge " + std::to_string(h.node1) + "/" + std::to_string(h.node2) + "\n";
  return d;
}

// With `balanceMayRefuse`, a sound structure whose results do not balance
// (the balance check's refusal, which is not about mechanisms) counts as
// refused; it is never taken for a mechanism. A mechanism is refused as one
// whatever else its results would fail.
void Check(const Generated& g, const Plane& p, bool planeBuild, int divisions, Tally& tally, double rel = 1e-9,
           bool balanceMayRefuse = false) {
  SCOPED_TRACE(Describe(g));
  ReferenceModel model(g, p, planeBuild, divisions);
  const Reference ref = model.Solve();
  Run run;
  run.Fill(g, p, planeBuild);
  ASSERT_TRUE(run.Calculate(divisions));
  if (ref.mechanism) {
    ++tally.mechanisms;
    const bool supported = std::any_of(g.nodes.begin() + 1, g.nodes.end(), [](const GNode& n) { return n.kind != "自由"; });
    if (!supported) {
      // Nothing supports it at all: said so before any solve.
      EXPECT_EQ(run.run.runState, RunStateCode::NoSupports);
      return;
    }
    if (run.run.runState == RunStateCode::Unbalanced || IsOverLimit(run.run.runState)) ++tally.otherwiseRefused;
    if (ref.nearLimitsBefore && IsOverLimit(run.run.runState)) return;
    bool moves = false;
    for (std::size_t e = 6; e < ref.unheld.size(); ++e) moves = moves || (ref.unheld[e] && e % 6 < 3);
    if (!moves) ++tally.drivenSpins;
    ASSERT_EQ(run.run.runState, RunStateCode::Singular) << "a mechanism not refused";
    EXPECT_FALSE(run.doc.Model.Results.Holds(1));
    const RunFault& f = run.doc.Model.Fault;
    ASSERT_GE(f.Direction, 1) << "no direction named";
    int node = 0;
    if (f.Member >= 1) {
      node = model.InnerNode(f.Member, f.Segment);
    } else {
      ASSERT_GE(f.Node, 1) << "no node named";
      ASSERT_EQ(f.Joint, 0) << "a link named";
      node = model.NodeOf(f.Node);
    }
    const std::size_t e = static_cast<std::size_t>(node) * 6 + static_cast<std::size_t>(f.Direction) - 1;
    EXPECT_TRUE(ref.unheld[e]) << "node " << f.Node << " member " << f.Member << " segment " << f.Segment
                               << " direction " << f.Direction << " is held";
    const auto msg = RunStateMessage(run.run.runState, run.state.error, f);
    ASSERT_TRUE(msg.has_value());
    EXPECT_NE(msg->text.find("を拘束するものがありません（不安定な構造です）．"), std::string::npos) << msg->text;
    return;
  }
  if (balanceMayRefuse && run.run.runState == RunStateCode::Unbalanced) return;
  ++tally.sound;
  if (ref.nearLimitsBefore && IsOverLimit(run.run.runState)) return;
  if (std::find(ref.spins.begin(), ref.spins.end(), true) != ref.spins.end()) ++tally.spins;
  for (std::size_t n = 1; n * 6 < ref.spins.size(); ++n)
    if (ref.spins[n * 6 + 3 + static_cast<std::size_t>(p.a)] && ref.spins[n * 6 + 3 + static_cast<std::size_t>(p.b)]) {
      ++tally.slantedSpins;
      break;
    }
  // A sound structure so soft that statics moves it beyond the program's
  // limits (a frame on leaning columns whose lines nearly meet at a point)
  // is refused by them; near a limit either way is right.
  switch (OverLimits(ref, g)) {
    case Limits::Over:
      EXPECT_TRUE(IsOverLimit(run.run.runState)) << "a structure beyond the limits solved";
      return;
    case Limits::Near:
      if (IsOverLimit(run.run.runState)) return;
      break;
    case Limits::Within:
      break;
  }
  ASSERT_EQ(run.run.runState, RunStateCode::Success) << "a sound structure refused: " << run.state.error << " (node " << run.run.runBadNode << ")";
  LD largestMove = 0, largestTurn = 0, largestForce = 0, largestMoment = 0, extent = 0;
  for (std::size_t n = 1; n < g.nodes.size(); ++n) extent = std::max<LD>({extent, std::fabs(g.nodes[n].s), std::fabs(g.nodes[n].t)});
  for (int n = 1; n < static_cast<int>(g.nodes.size()); ++n)
    for (std::size_t j = 0; j < 6; ++j) {
      const LD v = std::fabs(ref.u[static_cast<std::size_t>(n) * 6 + j]);
      (j < 3 ? largestMove : largestTurn) = std::max(j < 3 ? largestMove : largestTurn, v);
      const LD r = std::fabs(ref.reaction[static_cast<std::size_t>(n) * 6 + j]);
      (j < 3 ? largestForce : largestMoment) = std::max(j < 3 ? largestForce : largestMoment, r);
    }
  for (int n = 1; n < static_cast<int>(g.nodes.size()); ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const NodeResult& r = run.Node(n);
    const std::array<double, 6> got{r.Dx, r.Dy, r.Dz, r.Rx, r.Ry, r.Rz};
    const bool trussOnly = std::none_of(g.members.begin(), g.members.end(),
                                        [n](const GMember& m) { return m.material == 1 && (m.a == n || m.b == n); }) &&
                           std::none_of(g.hinges.begin(), g.hinges.end(),
                                        [n](const GHinge& h) { return h.node1 == n || h.node2 == n; });
    for (std::size_t j = 0; j < 6; ++j) {
      if (j >= 3 && trussOnly) continue;  // a truss node's turn is nobody's
      // A spin in place that no load drives: statics gives it no value
      // but 0, as the reference has it.
      const double want = static_cast<double>(ref.u[static_cast<std::size_t>(n) * 6 + j]);
      const double tol = rel * static_cast<double>(j < 3 ? largestMove : largestTurn) + 1e-12;
      EXPECT_NEAR(got[j], want, tol) << "dof " << j + 1;
    }
    // The reactions of the supports are those of the same displacements:
    // what held a spin took no more than a token's share.
    // Moments are judged against those of the forces over the structure's
    // size: a pin's moment is 0, and the tokens leave it some 1e-5 N·mm.
    if (g.nodes[static_cast<std::size_t>(n)].kind == "自由") continue;
    for (std::size_t j = 0; j < 6; ++j) {
      const double want = static_cast<double>(ref.reaction[static_cast<std::size_t>(n) * 6 + j]);
      const LD scale = j < 3 ? largestForce : std::max(largestMoment, largestForce * extent);
      const double tol = rel * static_cast<double>(scale) + 1e-6;
      EXPECT_NEAR(r.Reaction[j + 1], want, tol) << "reaction " << j + 1;
    }
  }
}

// One seed, in each plane, solved by both builds at one and two
// divisions; `mix` makes the generator's seed of each plane.
void SweepSeed(int seed, unsigned mix, bool slanted, Tally& tally) {
  for (const Plane& p : kPlanes) {
    Generator gen(static_cast<unsigned>(seed) * mix + static_cast<unsigned>(p.across), p, slanted);
    const Generated g = gen.Next();
    for (const bool planeBuild : {false, true}) {
      for (const int divisions : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + (slanted ? " slanted " : " ") + g.what + " in " + p.name +
                     (planeBuild ? ", plane build" : ", space build") + ", divisions " + std::to_string(divisions));
        Check(g, p, planeBuild, divisions, tally);
      }
    }
  }
}

// Every seed of the sweep.
void SweepSeeds(unsigned mix, bool slanted, Tally& tally) {
  const char* only = std::getenv("MECHANISM_ONLY");
  for (int seed = FirstSeed(); seed < FirstSeed() + Seeds(); ++seed) {
    if (only != nullptr && std::atoi(only) != seed) continue;
    SweepSeed(seed, mix, slanted, tally);
  }
}

TEST(Mechanism, GeneratedMechanismsAreRefusedNamingWhatNothingHoldsAndSoundOnesSolved) {
  Tally tally;
  SweepSeeds(7, false, tally);
  // Every kind met: mechanisms, sound structures, spins that no load drives
  // and spins that one does.
  EXPECT_GE(tally.mechanisms, 10);
  EXPECT_GE(tally.sound, 10);
  EXPECT_GE(tally.spins, 1);
  EXPECT_GE(tally.drivenSpins, 1);
  std::printf("mechanisms %d (spins a load drives %d), sound %d (with a spin no load drives %d)\n", tally.mechanisms,
              tally.drivenSpins, tally.sound, tally.spins);
}

// Leaning columns and sloping beams, pinned or hinged at both ends, spin
// about their own slanted axes: no support entry names that turn. Where no
// load drives the spin it is 0 and everything else is as statics has it;
// a torsion about the member's axis drives it, and the run is refused as a
// mechanism.
TEST(Mechanism, MembersOnSlantedAxesSpinNotAtAllOrAreRefused) {
  Tally tally;
  SweepSeeds(13, true, tally);
  // A portal whose hinges pass forces large enough that the slip of their
  // links moves its displacements in the sixth digit.
  if (FirstSeed() > 4179 || FirstSeed() + Seeds() <= 4179) SweepSeed(4179, 13, true, tally);
  EXPECT_GE(tally.mechanisms, 1);
  EXPECT_GE(tally.sound, 1);
  EXPECT_GE(tally.slantedSpins, 1);
  EXPECT_GE(tally.drivenSpins, 1);
  std::printf("mechanisms %d (spins a load drives %d), sound %d (with a spin no load drives %d, slanted %d)\n",
              tally.mechanisms, tally.drivenSpins, tally.sound, tally.spins, tally.slantedSpins);
}

// Frames on leaning columns whose lines nearly meet at one point: sound,
// with a sway stiffness far below what their turns would make look small,
// and so soft that statics may move them beyond the program's limits, or
// do so in the solve before a one-way support under them lets go and
// leaves a mechanism. None is refused as a mechanism; each is solved as
// statics has it, or stopped at the limits where statics goes beyond them.
TEST(Mechanism, FramesOnColumnsNearlyMeetingAtAPointAreSolvedOrStopAtTheLimits) {
  Tally tally;
  for (const int seed : {71, 162, 320, 447}) SweepSeed(seed, 13, true, tally);
  EXPECT_GE(tally.sound, 4);
}

// Beams a million times softer than usual beside the links of their hinges
// and the pins, whose stiffnesses stay: no sound portal is taken for a
// mechanism, every mechanism is refused as one, naming what nothing holds,
// even where the solve's rounding holds it as firmly as the beams hold
// anything. Beside links so much stiffer the balance check may refuse a
// sound portal. What is solved equals the reference, whose hinges turn
// freely, to a billionth: the tokens' share of the hinges' turns is taken
// out.
TEST(Mechanism, SoftBeamsBesideTheLinksAreNoMechanism) {
  Tally tally;
  // Beside the first seeds, those whose mechanisms the solve's rounding
  // held as firmly as the soft beams hold anything (a portal with a beam
  // hinged at both ends, in either build).
  std::vector<int> seeds;
  const int last = FirstSeed() + std::max(1, Seeds() / 2) - 1;
  for (int seed = FirstSeed(); seed <= last; ++seed) seeds.push_back(seed);
  // And one whose one-way support pulled in such a solve: no re-solve may
  // let it go on the strength of those results.
  for (const int hard : {79, 116, 142, 5068})
    if (hard < FirstSeed() || hard > last) seeds.push_back(hard);
  for (const int seed : seeds) {
    for (const Plane& p : kPlanes) {
      Generator gen(static_cast<unsigned>(seed * 11 + p.across), p);
      Generated g = gen.Next();
      g.beamScale = 1e-6;
      // Loads 1e-5 times: displacements ten times larger, and reactions
      // still far beyond the tolerance of the one-way supports.
      for (GNode& n : g.nodes) {
        for (double& l : n.load) l *= 1e-5;
        for (double& l : n.twist) l *= 1e-5;
      }
      for (const bool planeBuild : {false, true}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " " + g.what + " in " + p.name +
                     (planeBuild ? ", plane build" : ", space build"));
        Check(g, p, planeBuild, 2, tally, 1e-9, true);
      }
    }
  }
  EXPECT_GE(tally.sound, 1);
  EXPECT_EQ(tally.otherwiseRefused, 0);
  std::printf("solved sound %d, mechanisms %d, of them refused by the balance check or the limits %d\n", tally.sound,
              tally.mechanisms, tally.otherwiseRefused);
}

}  // namespace mechanism
}  // namespace frame
