// Long chains and frames whose members differ in stiffness by up to eight
// orders of magnitude, at every division: every displacement, end force
// and stress a run shows is the text the exact result shows, or the run is
// refused. The exact result is a solve of the same model in quadruple
// precision (113-bit mantissa), refined against its own residual, the end
// forces formed from it in the same precision. Its members are straight:
// each is cut into equal segments along the line of its end nodes, and
// every element's axes are square to each other in that precision. Beside
// soft members a stiff one is carried far as a rigid body, and the
// rounding of its axes to doubles (a segment's nodes rounded off the line,
// a section axis not quite square to it) strains it by that rounding times
// its motion: in the seventh digit of its moments.
//
// ZENK_SHOWN_DIGITS_SEEDS=n sweeps n seeds more, of longer chains and
// larger frames, by hand; ZENK_SHOWN_DIGITS_FIRST=k starts them at seed k
// (1 unless given), so that several runs can share a sweep.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/engineering/calc_settings_form.h"
#include "common/engineering/local_axes.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "frame/results/result_text.h"
#include "tests/frame/analysis/space_node_fill.h"
#include "tests/frame/analysis/static_run.h"

namespace frame {
namespace shown_digits {

using Quad = __float128;
using Vec3 = std::array<double, 3>;

constexpr double kE = 205000;  // N/mm2
constexpr double kPoisson = 0.3;
constexpr double kPi = 3.14159265358979323846;

Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Mul(double c, const Vec3& a) { return {c * a[0], c * a[1], c * a[2]}; }
double Norm(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Vec3 Unit(const Vec3& a) { return Mul(1 / Norm(a), a); }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Quad QuadSqrt(Quad s) {
  Quad x = static_cast<Quad>(std::sqrt(static_cast<double>(s)));
  for (int i = 0; i < 3; ++i) x = (x + s / x) / 2;
  return x;
}

// Sections: 1 and 2 ordinary, 3 the contrasting one. Equal second moments
// about both axes; distinct section moduli so that every stress column has
// a ratio of its own.
struct Section {
  double A, I, J, Zx, Zy, Zz;
};

// ---- The structures ------------------------------------------------------

constexpr const char* kFixed = "全固定";
constexpr const char* kPin = "ピン支持";
constexpr const char* kFree = "自由";

struct Structure {
  std::vector<Vec3> at{{}};  // input nodes 1..
  std::vector<std::string> kind{kFree};  // support kind
  struct Member {
    int a, b, mat;
  };
  std::vector<Member> members;  // 0-based, member m + 1
  // Joints: node2 at the place of node1 is tied to it along the three
  // axes by the joint's links, and turns freely: a true hinge.
  struct Hinge {
    int node1, node2;
  };
  std::vector<Hinge> hinges;
  std::vector<Vec3> force{{}}, moment{{}};
  std::array<Section, 4> sections{};

  int Node(const Vec3& x, const char* support = kFree) {
    at.push_back(x);
    kind.push_back(support);
    force.push_back({});
    moment.push_back({});
    return static_cast<int>(at.size()) - 1;
  }
  // A node at the place of `node`, hinged to it.
  int HingedTo(int node) {
    const int n = Node(at[static_cast<std::size_t>(node)]);
    hinges.push_back({node, n});
    return n;
  }
  bool Supported(int n) const { return kind[static_cast<std::size_t>(n)] != kFree; }
  int Nodes() const { return static_cast<int>(at.size()) - 1; }
};

enum class Shape { Straight, ZigZag, Helix, Walk, Frame };

const char* Name(Shape s) {
  switch (s) {
    case Shape::Straight: return "straight";
    case Shape::ZigZag: return "zig-zag";
    case Shape::Helix: return "helix";
    case Shape::Walk: return "walk";
    case Shape::Frame: return "frame";
  }
  return "";
}

Vec3 RandomUnit(std::mt19937& rng) {
  std::normal_distribution<double> g;
  return Unit({g(rng), g(rng), g(rng)});
}

// A chain fixed at node 1, or a frame of bays x storeys fixed at its
// bases; every `every`-th member of material 3, the section of materials 1
// and 2 times `contrast`.
//
// `hinged`: a chain stands on pins at every third point and turns freely
// at every other pin (a joint whose second node starts the next member);
// each piece between two hinges rests on three pins that no line holds.
// A frame's beams are hinged at one end or the other now and then. The
// member that starts at a hinge is of material 3, and every `every`-th is
// no longer: soft members beside the links of the hinges and the pins.
Structure Make(Shape shape, int size, double contrast, int every, std::mt19937& rng, bool hinged = false) {
  std::uniform_real_distribution<double> u(0, 1);
  Structure t;
  t.sections[1] = {6000, 2e8, 4e8, 1.1e6, 1.3e6, 1.7e6};
  t.sections[2] = {9000, 5e8, 1e9, 2.3e6, 2.9e6, 3.1e6};
  t.sections[3] = {6000 * contrast, 2e8 * contrast, 4e8 * contrast, 1.9e6, 2.1e6, 2.7e6};
  auto material = [&](int i) { return !hinged && i % every == 0 ? 3 : 1 + i % 2; };
  if (shape == Shape::Frame) {
    // Bays along X, storeys along Z, one bay deep along Y.
    const int bays = 2 + size % 3, storeys = 2 + size / 3;
    std::vector<int> id;
    auto at = [&](int st, int b, int d) { return id[static_cast<std::size_t>((st * (bays + 1) + b) * 2 + d)]; };
    for (int st = 0; st <= storeys; ++st)
      for (int b = 0; b <= bays; ++b)
        for (int d = 0; d < 2; ++d)
          id.push_back(t.Node({6000.0 * b + 300 * u(rng), 5000.0 * d, 3500.0 * st}, st == 0 ? kFixed : kFree));
    // A beam from a to b, hinged at one of its ends now and then.
    auto beam = [&](int a, int b, int mat) {
      if (hinged && u(rng) < 0.5) {
        int& end = u(rng) < 0.5 ? a : b;
        end = t.HingedTo(end);
        mat = 3;
      }
      t.members.push_back({a, b, mat});
    };
    const int storeysNodes = t.Nodes();
    int i = 0;
    for (int st = 1; st <= storeys; ++st)
      for (int b = 0; b <= bays; ++b)
        for (int d = 0; d < 2; ++d) {
          t.members.push_back({at(st - 1, b, d), at(st, b, d), material(++i)});
          if (b > 0) beam(at(st, b - 1, d), at(st, b, d), material(++i));
          if (d == 1) beam(at(st, b, 0), at(st, b, 1), material(++i));
        }
    for (int n = 1; n <= t.Nodes(); ++n)
      if (!t.Supported(n) && u(rng) < 0.4) {
        t.force[static_cast<std::size_t>(n)] = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
        // A hinge's own node turns with the soft beam alone: no moment there.
        if (n <= storeysNodes) t.moment[static_cast<std::size_t>(n)] = Mul(1e6 * (0.5 + u(rng)), RandomUnit(rng));
      }
    t.force.back() = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
    return t;
  }
  int n = t.Node({0, 0, 0}, kFixed);
  bool afterHinge = false;
  const Vec3 dir = RandomUnit(rng);
  const Vec3 side = Unit(Cross(dir, RandomUnit(rng)));
  const double angle = (30 + 50 * u(rng)) * kPi / 180;
  const double step = 2 * kPi / (8 + std::floor(29 * u(rng)));
  Vec3 x{}, d = dir;
  if (shape == Shape::Helix) t.at[1] = {6000, 0, 0};
  for (int i = 1; i <= size; ++i) {
    Vec3 next{};
    switch (shape) {
      case Shape::Straight: next = Add(x, Mul(800 + 1700 * u(rng), dir)); break;
      case Shape::ZigZag:
        next = Add(x, Mul(1000 + 1000 * u(rng),
                          Add(Mul(std::cos(angle), dir), Mul((i % 2 ? 1 : -1) * std::sin(angle), side))));
        break;
      case Shape::Helix: next = {6000 * std::cos(i * step), 6000 * std::sin(i * step), 375.0 * i}; break;
      case Shape::Walk: {
        const Vec3 across = Unit(Cross(d, RandomUnit(rng)));
        const double turn = kPi / 3 * u(rng);
        d = Add(Mul(std::cos(turn), d), Mul(std::sin(turn), across));
        next = Add(x, Mul(500 + 2500 * u(rng), d));
        break;
      }
      case Shape::Frame: break;
    }
    x = next;
    const bool pinned = hinged && i % 3 == 0;
    const int m = t.Node(x, pinned ? kPin : kFree);
    t.members.push_back({n, m, afterHinge ? 3 : material(i)});
    n = m;
    afterHinge = pinned && i % 6 == 0 && i + 6 <= size;
    if (afterHinge) n = t.HingedTo(m);
    if (hinged && !pinned && u(rng) < 0.3) t.force[static_cast<std::size_t>(m)] = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
  }
  t.force[static_cast<std::size_t>(n)] = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
  t.moment[static_cast<std::size_t>(n)] = Mul(1e6 * (0.5 + u(rng)), RandomUnit(rng));
  const int middle = t.Nodes() / 2 + 1;
  t.force[static_cast<std::size_t>(middle)] = Mul(1000 * (0.5 + u(rng)), RandomUnit(rng));
  return t;
}

// ---- The exact solution ----------------------------------------------------

using Mat12 = std::array<std::array<Quad, 12>, 12>;

// The local stiffness of a space beam, as the textbook gives it.
Mat12 LocalStiffness(const Section& s, Quad L) {
  const Quad E = kE, G = kE / (2 * (1 + Quad(kPoisson)));
  const Quad a = E * Quad(s.A) / L, t = G * Quad(s.J) / L;
  const Quad I = s.I, b12 = 12 * E * I / (L * L * L), b6 = 6 * E * I / (L * L), b4 = 4 * E * I / L, b2 = 2 * E * I / L;
  Mat12 k{};
  auto sym = [&k](int r, int c, Quad v) { k[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = k[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)] = v; };
  sym(1, 1, a), sym(7, 7, a), sym(1, 7, -a);
  sym(4, 4, t), sym(10, 10, t), sym(4, 10, -t);
  // Bending in the local x-y plane (about z) and in the x-z plane (about y).
  sym(2, 2, b12), sym(8, 8, b12), sym(2, 8, -b12), sym(2, 6, b6), sym(2, 12, b6), sym(6, 8, -b6), sym(8, 12, -b6);
  sym(6, 6, b4), sym(12, 12, b4), sym(6, 12, b2);
  sym(3, 3, b12), sym(9, 9, b12), sym(3, 9, -b12), sym(3, 5, -b6), sym(3, 11, -b6), sym(5, 9, b6), sym(9, 11, b6);
  sym(5, 5, b4), sym(11, 11, b4), sym(5, 11, b2);
  return k;
}

struct Element {
  int a = 0, b = 0, mat = 0;
  std::array<Quad, 3> d{};  // from end a to end b
  Quad L = 0;
  std::array<std::array<Quad, 3>, 3> axes{};  // rows: local x, y, z
  Mat12 k{};
};

// The cut model: input nodes, then the inner nodes of each member; the
// elements are the segments in member order, as the program numbers them.
struct CutModel {
  std::vector<Vec3> at;
  std::vector<std::array<bool, 6>> held;  // the degrees of freedom a support holds
  // The nodes the links of a joint tie along each axis, with the stiffness
  // the links have along each.
  std::vector<std::array<int, 2>> links;
  std::vector<std::array<Quad, 3>> linkSprings;
  std::vector<Element> elems;  // 0-based: analysis element e + 1
  std::vector<Quad> load;      // 6 per node, 0-based dof
};

// A joint's links along one global axis: from either node a bar to a link
// node on each side, E.A of each bar `linkEA`, its length that of the link
// node's place, the joint's coordinate plus or less the link offset
// rounded to a double. Two bars in series on each of two sides.
Quad LinkSpring(double at, double offset, double linkEA) {
  const Quad plus = Quad(at + offset) - Quad(at), minus = Quad(at) - Quad(at - offset);
  return Quad(linkEA) / 2 * (1 / plus + 1 / minus);
}

CutModel Cut(const Structure& t, int divisions, double linkOffset = 0, double linkEA = 0) {
  CutModel c;
  c.at.assign(t.at.begin() + 1, t.at.end());
  for (int n = 1; n <= t.Nodes(); ++n) {
    const std::string& kind = t.kind[static_cast<std::size_t>(n)];
    const bool all = kind == kFixed, moves = all || kind == kPin;
    c.held.push_back({moves, moves, moves, all, all, all});
  }
  for (const Structure::Hinge& h : t.hinges) {
    c.links.push_back({h.node1 - 1, h.node2 - 1});
    const Vec3& at = t.at[static_cast<std::size_t>(h.node1)];
    c.linkSprings.push_back({LinkSpring(at[0], linkOffset, linkEA), LinkSpring(at[1], linkOffset, linkEA),
                             LinkSpring(at[2], linkOffset, linkEA)});
  }
  for (const auto& m : t.members) {
    const Vec3 a = t.at[static_cast<std::size_t>(m.a)], b = t.at[static_cast<std::size_t>(m.b)];
    int prev = m.a - 1;
    for (int k = 1; k <= divisions; ++k) {
      int next = m.b - 1;
      if (k < divisions) {
        c.at.push_back(Add(a, Mul(static_cast<double>(k) / divisions, Sub(b, a))));
        c.held.push_back({});
        next = static_cast<int>(c.at.size()) - 1;
      }
      Element e;
      e.a = prev;
      e.b = next;
      e.mat = m.mat;
      for (std::size_t j = 0; j < 3; ++j) e.d[j] = (Quad(b[j]) - Quad(a[j])) / divisions;
      c.elems.push_back(e);
      prev = next;
    }
  }
  for (Element& e : c.elems) {
    const auto [dx, dy, dz] = e.d;
    e.L = QuadSqrt(dx * dx + dy * dy + dz * dz);
    // The section's y axis by the program's convention for code angle 0,
    // made square to the member's axis; z completes them.
    double x0 = static_cast<double>(dx / e.L);
    const double x1 = static_cast<double>(dy / e.L), x2 = static_cast<double>(dz / e.L);
    const geometry::Vec3 y = engineering::CalcLocalAxes(x0, x1, x2, -90);
    const std::array<Quad, 3> x{dx / e.L, dy / e.L, dz / e.L};
    std::array<Quad, 3> yq{y.x, y.y, y.z};
    const Quad along = yq[0] * x[0] + yq[1] * x[1] + yq[2] * x[2];
    for (std::size_t j = 0; j < 3; ++j) yq[j] -= along * x[j];
    const Quad size = QuadSqrt(yq[0] * yq[0] + yq[1] * yq[1] + yq[2] * yq[2]);
    for (Quad& v : yq) v /= size;
    e.axes = {x, yq, {x[1] * yq[2] - x[2] * yq[1], x[2] * yq[0] - x[0] * yq[2], x[0] * yq[1] - x[1] * yq[0]}};
    e.k = LocalStiffness(t.sections[static_cast<std::size_t>(e.mat)], e.L);
  }
  c.load.assign(c.at.size() * 6, 0);
  for (int n = 1; n <= t.Nodes(); ++n)
    for (std::size_t j = 0; j < 3; ++j) {
      c.load[static_cast<std::size_t>(n - 1) * 6 + j] = t.force[static_cast<std::size_t>(n)][j];
      c.load[static_cast<std::size_t>(n - 1) * 6 + 3 + j] = t.moment[static_cast<std::size_t>(n)][j];
    }
  return c;
}

// T.u of an element's ends: its twelve displacements in its own axes.
std::array<Quad, 12> Local(const Element& e, const std::vector<Quad>& u, const std::vector<int>& place) {
  std::array<Quad, 12> l{};
  for (std::size_t end = 0; end < 2; ++end) {
    const std::size_t base = static_cast<std::size_t>(place[static_cast<std::size_t>(end == 0 ? e.a : e.b)]) * 6;
    for (std::size_t h = 0; h < 2; ++h)
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) l[end * 6 + h * 3 + r] += e.axes[r][c] * u[base + h * 3 + c];
  }
  return l;
}

std::array<Quad, 12> EndForces(const Element& e, const std::vector<Quad>& u, const std::vector<int>& place) {
  const std::array<Quad, 12> l = Local(e, u, place);
  std::array<Quad, 12> f{};
  for (std::size_t r = 0; r < 12; ++r)
    for (std::size_t c = 0; c < 12; ++c) f[r] += e.k[r][c] * l[c];
  return f;
}

// The band of the cut model, nodes in breadth-first order from the first
// node so that the band stays narrow; fixed degrees of freedom as rows of
// the identity.
struct QuadBand {
  std::size_t n = 0, width = 0;
  std::vector<Quad> a;  // row i, columns i..i + width
  Quad& At(std::size_t i, std::size_t j) { return a[i * (width + 1) + (j - i)]; }
  Quad Get(std::size_t i, std::size_t j) const { return a[i * (width + 1) + (j - i)]; }
};

struct ExactSolution {
  std::vector<Quad> u;  // 6 per node, in the model's node order
  std::vector<std::array<Quad, 12>> force;
};

ExactSolution Solve(const CutModel& c) {
  const std::size_t nodes = c.at.size();
  std::vector<std::vector<int>> adj(nodes);
  for (const Element& e : c.elems) {
    adj[static_cast<std::size_t>(e.a)].push_back(e.b);
    adj[static_cast<std::size_t>(e.b)].push_back(e.a);
  }
  for (const auto& [a, b] : c.links) {
    adj[static_cast<std::size_t>(a)].push_back(b);
    adj[static_cast<std::size_t>(b)].push_back(a);
  }
  std::vector<int> place(nodes, -1);
  int next = 0;
  for (std::size_t s = 0; s < nodes; ++s) {
    if (place[s] >= 0) continue;
    std::deque<int> q{static_cast<int>(s)};
    place[s] = next++;
    while (!q.empty()) {
      const int v = q.front();
      q.pop_front();
      for (int w : adj[static_cast<std::size_t>(v)])
        if (place[static_cast<std::size_t>(w)] < 0) {
          place[static_cast<std::size_t>(w)] = next++;
          q.push_back(w);
        }
    }
  }
  auto eqOf = [&](int v, std::size_t j) { return static_cast<std::size_t>(place[static_cast<std::size_t>(v)]) * 6 + j; };
  QuadBand K;
  K.n = nodes * 6;
  int span = 0;
  for (const Element& e : c.elems) span = std::max(span, std::abs(place[static_cast<std::size_t>(e.a)] - place[static_cast<std::size_t>(e.b)]));
  for (const auto& [a, b] : c.links) span = std::max(span, std::abs(place[static_cast<std::size_t>(a)] - place[static_cast<std::size_t>(b)]));
  K.width = static_cast<std::size_t>(span + 1) * 6;
  K.a.assign(K.n * (K.width + 1), 0);
  std::vector<bool> isFixed(K.n);
  for (std::size_t v = 0; v < nodes; ++v)
    for (std::size_t j = 0; j < 6; ++j) isFixed[eqOf(static_cast<int>(v), j)] = c.held[v][j];
  for (const Element& e : c.elems) {
    // Tt.k.T into the band; T is four blocks of the element's axes.
    Mat12 kt{}, g{};
    for (std::size_t r = 0; r < 12; ++r)
      for (std::size_t s = 0; s < 12; ++s) {
        const std::size_t blk = s / 3 * 3;
        for (std::size_t q = 0; q < 3; ++q) kt[r][s] += e.k[r][blk + q] * e.axes[q][s % 3];
      }
    for (std::size_t r = 0; r < 12; ++r)
      for (std::size_t s = 0; s < 12; ++s) {
        const std::size_t blk = r / 3 * 3;
        for (std::size_t q = 0; q < 3; ++q) g[r][s] += e.axes[q][r % 3] * kt[blk + q][s];
      }
    std::array<std::size_t, 12> eq{};
    for (std::size_t j = 0; j < 6; ++j) {
      eq[j] = eqOf(e.a, j);
      eq[6 + j] = eqOf(e.b, j);
    }
    for (std::size_t r = 0; r < 12; ++r)
      for (std::size_t s = 0; s < 12; ++s)
        if (eq[r] <= eq[s] && !isFixed[eq[r]] && !isFixed[eq[s]]) K.At(eq[r], eq[s]) += g[r][s];
  }
  // A joint's links: a spring along each axis between its two nodes, and
  // nothing about any axis.
  for (std::size_t l = 0; l < c.links.size(); ++l)
    for (std::size_t j = 0; j < 3; ++j) {
      const auto [a, b] = c.links[l];
      const Quad spring = c.linkSprings[l][j];
      const std::size_t p = std::min(eqOf(a, j), eqOf(b, j)), q = std::max(eqOf(a, j), eqOf(b, j));
      if (!isFixed[p]) K.At(p, p) += spring;
      if (!isFixed[q]) K.At(q, q) += spring;
      if (!isFixed[p] && !isFixed[q]) K.At(p, q) -= spring;
    }
  for (std::size_t i = 0; i < K.n; ++i)
    if (isFixed[i]) K.At(i, i) = 1;
  std::vector<Quad> f(K.n, 0);
  for (std::size_t v = 0; v < nodes; ++v)
    for (std::size_t j = 0; j < 6; ++j)
      if (!isFixed[eqOf(static_cast<int>(v), j)]) f[eqOf(static_cast<int>(v), j)] += c.load[v * 6 + j];
  const QuadBand A = K;
  // Gauss elimination of the band (symmetric, positive definite), its
  // multipliers kept for the solves.
  std::vector<Quad> mult(K.n * (K.width + 1), 0);
  for (std::size_t i = 0; i < K.n; ++i) {
    const std::size_t last = std::min(K.n - 1, i + K.width);
    for (std::size_t j = i + 1; j <= last; ++j) {
      const Quad m = K.Get(i, j) / K.Get(i, i);
      mult[i * (K.width + 1) + (j - i)] = m;
      if (m == 0) continue;
      for (std::size_t k = j; k <= last; ++k) K.At(j, k) -= m * K.Get(i, k);
    }
  }
  auto solve = [&K, &mult](std::vector<Quad> b) {
    for (std::size_t i = 0; i < K.n; ++i) {
      const std::size_t last = std::min(K.n - 1, i + K.width);
      for (std::size_t j = i + 1; j <= last; ++j) b[j] -= mult[i * (K.width + 1) + (j - i)] * b[i];
    }
    for (std::size_t i = K.n; i-- > 0;) {
      const std::size_t last = std::min(K.n - 1, i + K.width);
      Quad s = b[i];
      for (std::size_t j = i + 1; j <= last; ++j) s -= K.Get(i, j) * b[j];
      b[i] = s / K.Get(i, i);
    }
    return b;
  };
  std::vector<Quad> x = solve(f);
  // Refined against the residual of the assembled band, in the same precision.
  for (int step = 0; step < 2; ++step) {
    std::vector<Quad> r = f;
    for (std::size_t i = 0; i < A.n; ++i) {
      const std::size_t last = std::min(A.n - 1, i + A.width);
      for (std::size_t j = i; j <= last; ++j) {
        const Quad v = A.Get(i, j);
        if (v == 0) continue;
        r[i] -= v * x[j];
        if (j != i) r[j] -= v * x[i];
      }
    }
    const std::vector<Quad> d = solve(r);
    for (std::size_t i = 0; i < A.n; ++i) x[i] += d[i];
  }
  ExactSolution s;
  s.u.assign(K.n, 0);
  for (std::size_t v = 0; v < nodes; ++v)
    for (std::size_t j = 0; j < 6; ++j) s.u[v * 6 + j] = x[eqOf(static_cast<int>(v), j)];
  std::vector<int> identity(nodes);
  for (std::size_t v = 0; v < nodes; ++v) identity[v] = static_cast<int>(v);
  for (const Element& e : c.elems) s.force.push_back(EndForces(e, s.u, identity));
  return s;
}

// The end forces of a chain from statics alone: the loads beyond each
// element, about its end, in its axes.
std::vector<std::array<Quad, 12>> ChainStatics(const Structure& t, const CutModel& c) {
  std::vector<std::array<Quad, 12>> out;
  for (const Element& e : c.elems) {
    // Loads on the nodes beyond element e: a chain hangs on node 1, so
    // they are the nodes after it along the chain (input nodes beyond, by
    // number, for a chain; cut nodes lie on the members).
    std::array<Quad, 3> F{}, Ma{}, Mb{};
    const int index = static_cast<int>(&e - c.elems.data());
    const int parts = std::max<int>(1, static_cast<int>(c.elems.size() / t.members.size()));
    const int member = index / parts;
    // The element's ends on its member's line, in quadruple precision.
    const Vec3& start = t.at[static_cast<std::size_t>(t.members[static_cast<std::size_t>(member)].a)];
    std::array<Quad, 3> a{}, b{};
    for (std::size_t j = 0; j < 3; ++j) {
      a[j] = Quad(start[j]) + (index % parts) * e.d[j];
      b[j] = a[j] + e.d[j];
    }
    auto cross = [](const std::array<Quad, 3>& r, const Vec3& f) {
      return std::array<Quad, 3>{r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
    };
    for (int n = t.members[static_cast<std::size_t>(member)].b; n <= t.Nodes(); ++n) {
      const Vec3& f = t.force[static_cast<std::size_t>(n)];
      const Vec3& at = t.at[static_cast<std::size_t>(n)];
      const std::array<Quad, 3> ma = cross({at[0] - a[0], at[1] - a[1], at[2] - a[2]}, f);
      const std::array<Quad, 3> mb = cross({at[0] - b[0], at[1] - b[1], at[2] - b[2]}, f);
      for (std::size_t j = 0; j < 3; ++j) {
        F[j] += f[j];
        Ma[j] += Quad(t.moment[static_cast<std::size_t>(n)][j]) + ma[j];
        Mb[j] += Quad(t.moment[static_cast<std::size_t>(n)][j]) + mb[j];
      }
    }
    // End 2 holds what lies beyond; end 1 the opposite of it about the start.
    std::array<Quad, 12> f{};
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t j = 0; j < 3; ++j) {
        f[6 + r] += e.axes[r][j] * F[j];
        f[9 + r] += e.axes[r][j] * Mb[j];
        f[r] -= e.axes[r][j] * F[j];
        f[3 + r] -= e.axes[r][j] * Ma[j];
      }
    out.push_back(f);
  }
  return out;
}

// A chain is statically determinate: the exact end forces are its statics,
// which the solve must give, and which then stand for its end forces: with
// stiffness contrasts of 1e8 the solve in quadruple precision keeps them to
// some 1e-15 of the largest only.
void TakeStatics(const Structure& t, int divisions, ExactSolution& exact) {
  const std::vector<std::array<Quad, 12>> statics = ChainStatics(t, Cut(t, divisions));
  Quad largest = 0;
  for (const auto& f : statics)
    for (const Quad v : f) largest = std::max(largest, v < 0 ? -v : v);
  for (std::size_t e = 0; e < statics.size(); ++e)
    for (std::size_t c = 0; c < 12; ++c) {
      const Quad d = exact.force[e][c] - statics[e][c];
      ASSERT_LE(static_cast<double>((d < 0 ? -d : d) / largest), 1e-12) << "element " << e + 1 << " force " << c + 1;
    }
  exact.force = statics;
}

// ---- The run -------------------------------------------------------------

struct Run : testsupport::FrameStaticRun {
  void Fill(const Structure& t) {
    ModelTables& m = Model();
    m.Units.Force = 2;   // N
    m.Units.Length = 0;  // mm
    m.Patterns.Current = 1;
    for (int r = 1; r <= 3; ++r) {
      const Section& s = t.sections[static_cast<std::size_t>(r)];
      testsupport::PutSteel(m.Materials.Rec[r], kE, kPoisson, s.A, s.I, s.J, {s.Zx, s.Zy, s.Zz});
    }
    m.Nodes.Count = static_cast<std::int16_t>(t.Nodes());
    for (int n = 1; n <= t.Nodes(); ++n) {
      const auto k = static_cast<std::size_t>(n);
      testsupport::PutSpaceNode(m, n, t.at[k], t.kind[k], t.force[k], t.moment[k]);
    }
    m.Joints.Count = static_cast<std::int16_t>(t.hinges.size());
    for (std::size_t j = 0; j < t.hinges.size(); ++j) {
      JointRecord& r = m.Joints.Rec[static_cast<int>(j) + 1];
      r.Node1 = static_cast<std::int16_t>(t.hinges[j].node1);
      r.Node2 = static_cast<std::int16_t>(t.hinges[j].node2);
      const Vec3& at = t.at[static_cast<std::size_t>(r.Node1)];
      r.X = at[0];
      r.Y = at[1];
      r.Z = at[2];
      r.PositionConstraint = "全拘束";
      r.RotationConstraint = "全回転";
      r.ReferenceFrame = "全体座標";
    }
    m.Elems.Count = static_cast<std::int16_t>(t.members.size());
    for (std::size_t i = 0; i < t.members.size(); ++i) {
      const auto& mem = t.members[i];
      m.Elems.Rec[static_cast<int>(i) + 1] = {static_cast<std::int16_t>(mem.a), static_cast<std::int16_t>(mem.b),
                                              static_cast<std::int16_t>(mem.mat), 0};
    }
  }
};

// Scales the loads so that the structure's largest translation is 50 to
// 100 mm, and the exact solution with them. The factor is a power of two,
// so that the loads the run is given are the scaled ones exactly: a load
// rounded in its sixteenth digit moves a moment that is small beside the
// others in its tenth.
void ScaleLoads(Structure& t, ExactSolution& s) {
  Quad largest = 0;
  for (std::size_t i = 0; i < s.u.size(); ++i)
    if (i % 6 < 3) largest = std::max(largest, s.u[i] < 0 ? -s.u[i] : s.u[i]);
  const double f = std::exp2(std::floor(std::log2(100 / static_cast<double>(largest))));
  for (int n = 1; n <= t.Nodes(); ++n) {
    t.force[static_cast<std::size_t>(n)] = Mul(f, t.force[static_cast<std::size_t>(n)]);
    t.moment[static_cast<std::size_t>(n)] = Mul(f, t.moment[static_cast<std::size_t>(n)]);
  }
  for (Quad& v : s.u) v *= f;
  for (auto& e : s.force)
    for (Quad& v : e) v *= f;
}

// The unit of the last digit of v written with `digits` significant
// digits (three at least) and no finer than `digits` decimals.
double DigitUnit(double v, int digits) {
  const double a = std::fabs(v), decimals = std::pow(10.0, -digits);
  if (!(a > 0)) return decimals;
  return std::max(decimals, std::pow(10.0, std::floor(std::log10(a)) - std::max(digits, 3) + 1));
}

// A shown value is right when its text is the exact value's, or when the
// exact value lies so near a rounding boundary (a hundredth of the last
// digit and less, or two units of a double's last bit: a double a run
// shows is as near as it can be) that both neighbours' texts are its own.
bool SameShown(double shown, double exact, int digits) {
  const std::string a = ResultText(shown, digits), b = ResultText(exact, digits);
  if (a == b) return true;
  const double near =
      std::max(1e-2 * DigitUnit(exact, digits), 2 * std::numeric_limits<double>::epsilon() * std::fabs(exact));
  return ResultText(exact - near, digits) != ResultText(exact + near, digits) &&
         (a == ResultText(exact - near, digits) || a == ResultText(exact + near, digits));
}

struct Tally {
  int runs = 0, refused = 0, wrong = 0;
  std::string first;
};

// Compares every displacement of the input nodes and every end force and
// stress of every segment with the exact ones; a refused run is counted.
// `tokensMayHold`: members so soft beside the links that the links' token
// stiffnesses take a share of the work; the mechanism check may then
// refuse the run too.
void Compare(const Structure& t, const ExactSolution& exact, Run& r, int divisions, int digits, Tally& tally,
             const std::string& what, bool tokensMayHold = false) {
  ++tally.runs;
  if (r.run.runState == RunStateCode::Unbalanced || (tokensMayHold && r.run.runState == RunStateCode::Singular)) {
    ++tally.refused;
    return;
  }
  ASSERT_EQ(r.run.runState, RunStateCode::Success) << what;
  const AnalysisModel& an = r.doc.Model.Analysis;
  const PatternResults& p = r.doc.Model.Results.Of(1);
  auto check = [&](double shown, Quad ex, const std::string& name) {
    if (!SameShown(shown, static_cast<double>(ex), digits)) {
      ++tally.wrong;
      if (tally.first.empty())
        tally.first = what + ": " + name + " shows \"" + ResultText(shown, digits) + "\", exact \"" +
                      ResultText(static_cast<double>(ex), digits) + "\"";
    }
  };
  for (int n = 1; n <= t.Nodes(); ++n) {
    const NodeResult& d = p.Node.at(static_cast<std::size_t>(an.anRenumNew.at(static_cast<std::size_t>(n))));
    const std::array<double, 6> v{d.Dx, d.Dy, d.Dz, d.Rx, d.Ry, d.Rz};
    for (std::size_t j = 0; j < 6; ++j)
      check(v[j], exact.u[static_cast<std::size_t>(n - 1) * 6 + j], "node " + std::to_string(n) + " dof " + std::to_string(j + 1));
  }
  const std::array<double, 7> sign{1, double(r.run.runAxialSign), 1, 1, 1, double(r.run.runMySign), double(r.run.runMzSign)};
  for (std::size_t e = 0; e < exact.force.size(); ++e) {
    const std::size_t mat = static_cast<std::size_t>(t.members[e / static_cast<std::size_t>(divisions)].mat);
    const Section& s = t.sections[mat];
    const std::array<double, 7> ratio{0, 1 / s.A, 1 / s.A, 1 / s.A, 1 / s.Zx, 1 / s.Zy, 1 / s.Zz};
    for (std::size_t end = 1; end <= 2; ++end) {
      const ElemEndResult& res = p.Elem.at(e + 1)[end];
      for (std::size_t c = 1; c <= 6; ++c) {
        const Quad f = exact.force[e][(end - 1) * 6 + c - 1] * Quad(sign[c]);
        const std::string name = "element " + std::to_string(e + 1) + " end " + std::to_string(end) + " force " + std::to_string(c);
        check(res.EndForce[c], f, name);
        check(res.Stress[c], f * Quad(ratio[c]), name + " stress");
      }
    }
  }
}

// The offset of the joints' link nodes: a tenth of the shortest member.
double LinkOffset(const Structure& t) {
  double shortest = std::numeric_limits<double>::infinity();
  for (const auto& m : t.members)
    shortest = std::min(shortest, Norm(Sub(t.at[static_cast<std::size_t>(m.b)], t.at[static_cast<std::size_t>(m.a)])));
  return shortest / 10;
}

// E.A of a link bar: 1e6 kgf/mm2 over 1e6 mm2, in N.
double LinkEA(const Structure& t) {
  Run probe;
  probe.Fill(t);
  return 1e6 * ForceFactor(probe.Model().Units.Force) * 1e6;
}

// The structure of `seed` at the divisions first..last.
void RunCase(Shape shape, int size, double contrast, int digits, std::uint32_t seed, Tally& tally,
             bool hinged = false, int first = 1, int last = 8) {
  std::mt19937 rng(seed);
  const Structure made = Make(shape, size, contrast, 7, rng, hinged);
  const double linkOffset = LinkOffset(made), linkEA = LinkEA(made);
  for (int divisions = first; divisions <= last; ++divisions) {
    Structure t = made;
    ExactSolution exact = Solve(Cut(t, divisions, linkOffset, linkEA));
    ScaleLoads(t, exact);
    if (shape != Shape::Frame && !hinged) TakeStatics(t, divisions, exact);
    std::ostringstream what;
    what << (hinged ? "hinged " : "") << Name(shape) << " " << size << ", contrast " << contrast << ", divisions "
         << divisions << ", digits " << digits << ", seed " << seed;
    Run r;
    r.Fill(t);
    ASSERT_TRUE(r.Calculate(divisions, digits));
    Compare(t, exact, r, divisions, digits, tally, what.str(), hinged && contrast < 1);
    // Members of one stiffness: a refusal blames the digits asked for.
    if (contrast == 1 && r.run.runState == RunStateCode::Unbalanced) {
      const auto message = RunStateMessage(r.run.runState, r.state.error, r.doc.Model.Fault);
      ASSERT_TRUE(message.has_value());
      EXPECT_NE(message->text.find("有効数字" + std::to_string(digits) + "桁"), std::string::npos)
          << what.str() << ": " << message->text;
    }
  }
}

// The hand sweep's seeds: ZENK_SHOWN_DIGITS_FIRST onwards, as many as
// ZENK_SHOWN_DIGITS_SEEDS; none unless that is given.
std::vector<int> HandSeeds() {
  const char* count = std::getenv("ZENK_SHOWN_DIGITS_SEEDS");
  const char* first = std::getenv("ZENK_SHOWN_DIGITS_FIRST");
  std::vector<int> seeds;
  const int from = first != nullptr ? std::max(1, std::atoi(first)) : 1;
  for (int s = from; count != nullptr && s < from + std::atoi(count); ++s) seeds.push_back(s);
  return seeds;
}

// The digits a hand-swept seed shows: the setting's whole range in turn.
int DigitsOfSeed(int s) {
  return engineering::kMinSigDigits + (s - 1) % (engineering::kMaxSigDigits - engineering::kMinSigDigits + 1);
}

// From 13 significant digits on, a value that is a small share of the
// largest of its kind asks for more of the pairs' digits than a refinement
// keeps (it stops at some 1e-30 of the largest displacement): an ordinary
// run may then be refused, never shown wrong.
constexpr int kFinestDigits = 13;

struct CaseRow {
  Shape shape;
  int size;  // members of a chain; bays and storeys of a frame
  double contrast;
  int digits;
};

TEST(ShownDigits, EveryValueOfStiffAndSoftChainsAndFramesIsShownAsTheExactSolutionOrRefused) {
  // Every seventh member 1e2 to 1e8 times stiffer (and softer), at every
  // division, with the digits the program starts with and more.
  const CaseRow rows[] = {
      {Shape::ZigZag, 40, 1, 4},    {Shape::ZigZag, 40, 1e6, 4},  {Shape::ZigZag, 40, 1e-6, 4},
      {Shape::Straight, 40, 1e8, 4}, {Shape::Helix, 40, 1e-8, 4}, {Shape::Walk, 40, 1e4, 7},
      {Shape::Walk, 40, 1e8, 4},     {Shape::Helix, 40, 1e2, 7},  {Shape::Frame, 1, 1e6, 4},
      {Shape::Frame, 0, 1e-6, 7},    {Shape::Frame, 0, 1, 4},
  };
  Tally ordinary, finest, contrasting;
  std::uint32_t seed = 86;
  for (const CaseRow& row : rows) {
    Tally& t = row.contrast == 1 ? ordinary : contrasting;
    RunCase(row.shape, row.size, row.contrast, row.digits, ++seed, t);
    if (HasFatalFailure()) return;
  }
  // By hand: ZENK_SHOWN_DIGITS_SEEDS seeds more of every shape, chains of
  // 300 members (998 for the ordinary zig-zag), contrasts 1 to 1e8 both
  // ways, the digits of the setting's range by seed.
  for (const int s : HandSeeds())
    for (const Shape shape : {Shape::Straight, Shape::ZigZag, Shape::Helix, Shape::Walk, Shape::Frame})
      for (const double contrast : {1.0, 1e2, 1e4, 1e6, 1e8, 1e-2, 1e-4, 1e-6, 1e-8}) {
        const int size = shape == Shape::Frame ? s % 6 : (shape == Shape::ZigZag && contrast == 1 ? 998 : 300);
        const int digits = DigitsOfSeed(s);
        RunCase(shape, size, contrast, digits, static_cast<std::uint32_t>(1000 * s + static_cast<int>(shape)),
                contrast != 1 ? contrasting : digits >= kFinestDigits ? finest : ordinary);
        if (HasFatalFailure()) return;
      }
  std::cout << "ordinary runs " << ordinary.runs << ", refused " << ordinary.refused << "; at 13 digits and more "
            << finest.runs << ", refused " << finest.refused << "; contrasting runs " << contrasting.runs
            << ", refused " << contrasting.refused << "\n";
  EXPECT_EQ(ordinary.wrong, 0) << ordinary.first;
  EXPECT_EQ(finest.wrong, 0) << finest.first;
  EXPECT_EQ(contrasting.wrong, 0) << contrasting.first;
  // Ordinary members are never refused.
  EXPECT_EQ(ordinary.refused, 0);
  RecordProperty("contrast_runs", contrasting.runs);
  RecordProperty("contrast_refused", contrasting.refused);
}

// A chain whose softer members leave the solve's factors too coarse to
// refine its displacements from: the elimination's own are off by four
// orders of magnitude, over the displacement limit, while the structure
// moves less than 100 mm. The run is refused as the solve it is, never as
// a structure that moves too far, nor shown.
TEST(ShownDigits, ASolveThatFindsNoDisplacementsIsRefusedAsSuchNotAsOverTheLimit) {
  Tally tally;
  RunCase(Shape::ZigZag, 300, 1e-6, 14, 402001, tally, false, 4, 4);
  if (HasFatalFailure()) return;
  EXPECT_EQ(tally.refused, 1);
  EXPECT_EQ(tally.wrong, 0) << tally.first;
}

// Chains on pins with hinges and frames with hinged beams, the members
// beside the hinges as stiff as the others or 1e-4 to 1e-8 times softer:
// every value shown is that of true hinges and pins, which pass no moment
// at all (a hinge's two nodes joined along each axis by its links' springs,
// of the lengths its link nodes' places give them), or the run is refused.
// The links of the joints and pins hold
// their turns by a token stiffness; beside members that soft it would take
// a share of their turns that moves the results in the third digit.
TEST(ShownDigits, EveryValueBesideHingesAndPinsIsThatOfTrueHingesOrRefused) {
  const CaseRow rows[] = {
      {Shape::ZigZag, 40, 1, 4},    {Shape::Helix, 40, 1, 7},     {Shape::Walk, 40, 1e-4, 7},
      {Shape::ZigZag, 40, 1e-6, 4}, {Shape::Helix, 40, 1e-8, 4},  {Shape::Walk, 40, 1e-8, 4},
      {Shape::Frame, 0, 1, 7},      {Shape::Frame, 1, 1e-6, 7},   {Shape::Frame, 0, 1e-8, 4},
      // Longer chains, far from the origin: their segments' nodes are
      // rounded off the members' lines.
      {Shape::ZigZag, 60, 1e-7, 7}, {Shape::ZigZag, 100, 1, 7},
  };
  Tally ordinary, finest, soft;
  std::uint32_t seed = 151;
  for (const CaseRow& row : rows) {
    RunCase(row.shape, row.size, row.contrast, row.digits, ++seed, row.contrast == 1 ? ordinary : soft, true);
    if (HasFatalFailure()) return;
  }
  // A long chain far from the origin at 14 digits, uncut: the pieces
  // between some of its hinges carry only what the slip of the joints'
  // links gives them, and show the links' lengths as their nodes' rounded
  // places make them.
  RunCase(Shape::ZigZag, 300, 1, 14, 329001, finest, true, 1, 1);
  if (HasFatalFailure()) return;
  // A helix at 15 digits cut into eight: the moments of such a piece pass
  // through zero beside their largest, and a joint's link springs rounded
  // to doubles moved them by a unit of that largest's last digit.
  RunCase(Shape::Helix, 300, 1, 15, 330002, finest, true, 8, 8);
  if (HasFatalFailure()) return;
  // By hand: ZENK_SHOWN_DIGITS_SEEDS seeds more of every shape but the
  // straight chain (whose pins would hold nothing across it), chains of
  // 300 members, softness 1 to 1e-8, the digits of the setting's range by
  // seed.
  for (const int s : HandSeeds())
    for (const Shape shape : {Shape::ZigZag, Shape::Helix, Shape::Walk, Shape::Frame})
      for (const double contrast : {1.0, 1e-4, 1e-6, 1e-7, 1e-8}) {
        const int size = shape == Shape::Frame ? s % 6 : 300;
        const int digits = DigitsOfSeed(s);
        RunCase(shape, size, contrast, digits, static_cast<std::uint32_t>(5000 + 1000 * s + static_cast<int>(shape)),
                contrast != 1 ? soft : digits >= kFinestDigits ? finest : ordinary, true);
        if (HasFatalFailure()) return;
      }
  std::cout << "ordinary runs " << ordinary.runs << ", refused " << ordinary.refused << "; at 13 digits and more "
            << finest.runs << ", refused " << finest.refused << "; soft runs " << soft.runs << ", refused "
            << soft.refused << "\n";
  EXPECT_EQ(ordinary.wrong, 0) << ordinary.first;
  EXPECT_EQ(finest.wrong, 0) << finest.first;
  EXPECT_EQ(soft.wrong, 0) << soft.first;
  EXPECT_EQ(ordinary.refused, 0);
  // Soft members beside hinges are no fault of the model: most are solved.
  EXPECT_LT(2 * soft.refused, soft.runs);
}

}  // namespace shown_digits
}  // namespace frame
