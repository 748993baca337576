// The plane build solves a frame in its plane: every plane (XY, XZ, YZ),
// every support kind, trusses and rigid frames, against a plane stiffness
// solution worked out here (two translations and a rotation a node for a
// frame, two translations for a truss) in long double. Across the plane
// statics gives nothing, and nothing is shown there: the displacement
// across the plane and the rotations about the axes in it are 0, and so are
// the reactions out of the plane. A structure that is a mechanism in its
// plane is still refused.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "tests/frame/analysis/plane_node_fill.h"
#include "tests/frame/analysis/static_run.h"

namespace frame {
namespace plane_build {

constexpr double kE = 205000;  // N/mm2
constexpr double kArea = 4000, kI = 6e7;

// The plane: its two axes (0 X, 1 Y, 2 Z) and the one across it.
struct Plane {
  const char* name;
  int a, b, across;
};
constexpr std::array<Plane, 3> kPlanes{{{"XY", 0, 1, 2}, {"XZ", 0, 2, 1}, {"YZ", 1, 2, 0}}};

// What each support kind holds, by its name: translations X, Y, Z, then
// rotations about X, Y, Z.
const std::map<std::string, std::array<int, 6>>& Kinds() {
  static const std::map<std::string, std::array<int, 6>> kinds{
      {"全固定", {1, 1, 1, 1, 1, 1}},   {"ピン支持", {1, 1, 1, 0, 0, 0}}, {"Ｘ解除", {0, 1, 1, 0, 0, 0}},
      {"Ｙ解除", {1, 0, 1, 0, 0, 0}},   {"Ｚ解除", {1, 1, 0, 0, 0, 0}},   {"Ｘ固定", {1, 0, 0, 0, 0, 0}},
      {"Ｙ固定", {0, 1, 0, 0, 0, 0}},   {"Ｚ固定", {0, 0, 1, 0, 0, 0}},   {"Ｘ回転", {1, 1, 1, 0, 1, 1}},
      {"Ｙ回転", {1, 1, 1, 1, 0, 1}},   {"Ｚ回転", {1, 1, 1, 1, 1, 0}},   {"ＸＹ回転", {1, 1, 1, 0, 0, 1}},
      {"ＸＺ回転", {1, 1, 1, 0, 1, 0}}, {"ＹＺ回転", {1, 1, 1, 1, 0, 0}}, {"自由", {0, 0, 0, 0, 0, 0}}};
  return kinds;
}

// ---- The plane solution ---------------------------------------------------

struct PlaneNode {
  double s, t;             // along the plane's first and second axis
  std::string kind;
  std::array<double, 3> load{};  // along s, along t, moment about the axis across
};
struct PlaneMember {
  int a, b;
};
struct PlaneModel {
  std::vector<PlaneNode> nodes{{}};  // from 1
  std::vector<PlaneMember> members;
  bool truss = false;
};

// The in-plane degrees of freedom a kind holds at a node of plane p: along
// s, along t, and the rotation about the axis across the plane.
std::array<int, 3> HeldInPlane(const std::string& kind, const Plane& p) {
  const std::array<int, 6>& f = Kinds().at(kind);
  return {f[static_cast<std::size_t>(p.a)], f[static_cast<std::size_t>(p.b)], f[static_cast<std::size_t>(3 + p.across)]};
}

// The rotation about the axis across the plane is the right-handed one
// about +across; a vector (s, t) in the plane turns from s to t about
// a x b, which is +across for XY and YZ and -across for XZ (X x Z = -Y).
double TurnSign(const Plane& p) { return p.across == 1 ? -1 : 1; }

struct PlaneSolution {
  bool solved = false;
  std::vector<std::array<long double, 3>> d;         // s, t, rotation about a x b
  std::vector<std::array<long double, 3>> reaction;  // at held degrees of freedom
};

// Direct stiffness in long double, Gaussian elimination with partial
// pivoting; a pivot below 1e-12 of the largest diagonal is a mechanism.
PlaneSolution Solve(const PlaneModel& m, const Plane& p) {
  const std::size_t n = m.nodes.size() - 1;
  const std::size_t dofs = 3 * n;
  std::vector<std::vector<long double>> K(dofs, std::vector<long double>(dofs, 0));
  for (const PlaneMember& e : m.members) {
    const PlaneNode& A = m.nodes[static_cast<std::size_t>(e.a)];
    const PlaneNode& B = m.nodes[static_cast<std::size_t>(e.b)];
    const long double ds = B.s - A.s, dt = B.t - A.t, L = std::sqrt(ds * ds + dt * dt);
    const long double c = ds / L, s = dt / L;
    const long double ea = kE * kArea / L;
    const long double i12 = m.truss ? 0 : 12 * kE * kI / (L * L * L), i6 = m.truss ? 0 : 6 * kE * kI / (L * L);
    const long double i4 = m.truss ? 0 : 4 * kE * kI / L, i2 = m.truss ? 0 : 2 * kE * kI / L;
    // Local: axial u, transverse v, rotation r at each end.
    const long double k[6][6] = {{ea, 0, 0, -ea, 0, 0},       {0, i12, i6, 0, -i12, i6}, {0, i6, i4, 0, -i6, i2},
                                 {-ea, 0, 0, ea, 0, 0},       {0, -i12, -i6, 0, i12, -i6}, {0, i6, i2, 0, -i6, i4}};
    const long double T[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    long double g[6][6] = {};
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q)
        for (int x = 0; x < 3; ++x)
          for (int y = 0; y < 3; ++y) g[r][q] += T[x][r % 3] * k[(r / 3) * 3 + x][(q / 3) * 3 + y] * T[y][q % 3];
    const std::size_t at[2] = {3 * static_cast<std::size_t>(e.a - 1), 3 * static_cast<std::size_t>(e.b - 1)};
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) K[at[r / 3] + static_cast<std::size_t>(r % 3)][at[q / 3] + static_cast<std::size_t>(q % 3)] += g[r][q];
  }
  std::vector<bool> held(dofs, false);
  std::vector<long double> f(dofs, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    const std::array<int, 3> h = HeldInPlane(m.nodes[i].kind, p);
    for (std::size_t j = 0; j < 3; ++j) {
      // A truss node has no rotation of its own.
      held[3 * (i - 1) + j] = h[j] == 1 || (m.truss && j == 2);
      f[3 * (i - 1) + j] = j == 2 ? TurnSign(p) * m.nodes[i].load[2] : m.nodes[i].load[j];
    }
  }
  std::vector<std::size_t> freeDofs;
  long double largest = 0;
  for (std::size_t i = 0; i < dofs; ++i)
    if (!held[i]) {
      freeDofs.push_back(i);
      largest = std::max(largest, std::fabs(K[i][i]));
    }
  const std::size_t nf = freeDofs.size();
  std::vector<std::vector<long double>> A(nf, std::vector<long double>(nf + 1, 0));
  for (std::size_t r = 0; r < nf; ++r) {
    for (std::size_t q = 0; q < nf; ++q) A[r][q] = K[freeDofs[r]][freeDofs[q]];
    A[r][nf] = f[freeDofs[r]];
  }
  PlaneSolution out;
  for (std::size_t c = 0; c < nf; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < nf; ++r)
      if (std::fabs(A[r][c]) > std::fabs(A[pivot][c])) pivot = r;
    if (!(std::fabs(A[pivot][c]) > 1e-12L * largest)) return out;
    std::swap(A[c], A[pivot]);
    for (std::size_t r = c + 1; r < nf; ++r) {
      const long double x = A[r][c] / A[c][c];
      for (std::size_t q = c; q <= nf; ++q) A[r][q] -= x * A[c][q];
    }
  }
  std::vector<long double> u(dofs, 0);
  for (std::size_t c = nf; c-- > 0;) {
    long double v = A[c][nf];
    for (std::size_t q = c + 1; q < nf; ++q) v -= A[c][q] * u[freeDofs[q]];
    u[freeDofs[c]] = v / A[c][c];
  }
  out.solved = true;
  out.d.assign(n + 1, {});
  out.reaction.assign(n + 1, {});
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      const std::size_t r = 3 * (i - 1) + j;
      out.d[i][j] = u[r];
      if (!held[r] || (m.truss && j == 2)) continue;
      long double ku = 0;
      for (std::size_t q = 0; q < dofs; ++q) ku += K[r][q] * u[q];
      out.reaction[i][j] = ku - f[r];
    }
  return out;
}

// ---- The run of the plane build -----------------------------------------

struct PlaneRun : testsupport::FrameStaticRun {
  void Fill(const PlaneModel& pm, const Plane& p) {
    doc.Model.FramePlane = p.name;
    ModelTables& m = Model();
    m.Units.Force = 2;   // N
    m.Units.Length = 0;  // mm
    m.Patterns.Current = 1;
    MaterialRecord& mat = m.Materials.Rec[1];
    mat.Name = "鋼材";
    mat.E = kE;
    mat.Poisson = 0.3;
    mat.A = mat.Ay = mat.Az = kArea;
    mat.IyB = mat.IzB = kI;
    mat.IxB = 2 * kI;
    mat.ZyB = mat.ZzB = mat.ZxB = 5e5;
    mat.Strength = {235, 235, 235, 135, 135};
    mat.TrussKind = pm.truss ? 1 : 0;
    m.Nodes.Count = static_cast<std::int16_t>(pm.nodes.size() - 1);
    for (std::size_t i = 1; i < pm.nodes.size(); ++i) {
      const auto& n = pm.nodes[i];
      testsupport::PutPlaneNode(m, static_cast<int>(i), p.a, p.b, p.across, n.s, n.t, n.kind, n.load);
    }
    m.Elems.Count = static_cast<std::int16_t>(pm.members.size());
    for (std::size_t e = 0; e < pm.members.size(); ++e)
      m.Elems.Rec[static_cast<int>(e) + 1] = {static_cast<std::int16_t>(pm.members[e].a), static_cast<std::int16_t>(pm.members[e].b), 1, 0};
  }


  const NodeResult& Node(int n) const {
    return doc.Model.Results.NodeAt(1, doc.Model.Analysis.anRenumNew.at(static_cast<std::size_t>(n)));
  }
};

// Every node's displacements and every support's reactions against the
// plane solution; across the plane nothing.
void ExpectPlaneResults(const PlaneRun& r, const PlaneModel& pm, const Plane& p, const PlaneSolution& s) {
  double translation = 0, rotation = 0, force = 0, moment = 0;
  for (std::size_t i = 1; i < pm.nodes.size(); ++i) {
    translation = std::max(translation, static_cast<double>(std::hypot(s.d[i][0], s.d[i][1])));
    rotation = std::max(rotation, static_cast<double>(std::fabs(s.d[i][2])));
    force = std::max(force, std::hypot(pm.nodes[i].load[0], pm.nodes[i].load[1]));
    moment = std::max(moment, std::fabs(pm.nodes[i].load[2]));
  }
  moment = std::max(moment, force * 1000);
  for (std::size_t i = 1; i < pm.nodes.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i));
    const NodeResult& n = r.Node(static_cast<int>(i));
    const std::array<double, 3> t{n.Dx, n.Dy, n.Dz};
    const std::array<double, 3> q{n.Rx, n.Ry, n.Rz};
    EXPECT_NEAR(t[static_cast<std::size_t>(p.a)], static_cast<double>(s.d[i][0]), 1e-9 * translation);
    EXPECT_NEAR(t[static_cast<std::size_t>(p.b)], static_cast<double>(s.d[i][1]), 1e-9 * translation);
    EXPECT_EQ(t[static_cast<std::size_t>(p.across)], 0.0);
    if (!pm.truss) {
      EXPECT_NEAR(q[static_cast<std::size_t>(p.across)], TurnSign(p) * static_cast<double>(s.d[i][2]), 1e-9 * rotation);
    }
    EXPECT_EQ(q[static_cast<std::size_t>(p.a)], 0.0);
    EXPECT_EQ(q[static_cast<std::size_t>(p.b)], 0.0);
    if (pm.nodes[i].kind == "自由") continue;
    const auto& R = n.Reaction;
    EXPECT_NEAR(R[static_cast<std::size_t>(p.a) + 1], static_cast<double>(s.reaction[i][0]), 1e-9 * force);
    EXPECT_NEAR(R[static_cast<std::size_t>(p.b) + 1], static_cast<double>(s.reaction[i][1]), 1e-9 * force);
    EXPECT_NEAR(R[static_cast<std::size_t>(p.across) + 1], 0, 1e-9 * force);
    if (!pm.truss) {
      EXPECT_NEAR(R[static_cast<std::size_t>(p.across) + 4], TurnSign(p) * static_cast<double>(s.reaction[i][2]),
                  1e-9 * moment);
    }
    EXPECT_NEAR(R[static_cast<std::size_t>(p.a) + 4], 0, 1e-9 * moment);
    EXPECT_NEAR(R[static_cast<std::size_t>(p.b) + 4], 0, 1e-9 * moment);
  }
}

// A Pratt truss of six panels: bottom chord nodes 1..7, top chord 8..12,
// verticals, end diagonals and diagonals falling to the middle; node 1 on
// a pin, node 7 on `right`, loads at the bottom chord nodes.
PlaneModel Pratt(std::mt19937& rng, const std::string& right) {
  std::uniform_real_distribution<double> u(0, 1);
  PlaneModel m;
  m.truss = true;
  const double w = 2500 + 1000 * u(rng), h = 2500 + 1000 * u(rng);
  for (int i = 0; i <= 6; ++i) m.nodes.push_back({w * i, 0, i == 0 ? "ピン支持" : i == 6 ? right : "自由"});
  for (int i = 1; i <= 5; ++i) m.nodes.push_back({w * i, h, "自由"});
  for (int i = 1; i <= 6; ++i) m.members.push_back({i, i + 1});
  for (int i = 8; i <= 11; ++i) m.members.push_back({i, i + 1});
  m.members.push_back({1, 8});
  m.members.push_back({12, 7});
  for (int i = 1; i <= 5; ++i) m.members.push_back({i + 1, i + 7});
  for (const auto& [top, bottom] : std::vector<std::pair<int, int>>{{8, 3}, {9, 4}, {11, 4}, {12, 5}}) m.members.push_back({top, bottom});
  for (int i = 2; i <= 6; ++i) m.nodes[static_cast<std::size_t>(i)].load = {0, -(5000 + 10000 * u(rng)), 0};
  m.nodes[10].load = {2000 * (u(rng) - 0.5), 0, 0};
  return m;
}

// A gable frame: feet 1 (on `left`) and 4 (fixed), eaves 2 and 3, ridge 5,
// a tie between the eaves; loads along both axes and moments.
PlaneModel Gable(std::mt19937& rng, const std::string& left) {
  std::uniform_real_distribution<double> u(0, 1);
  PlaneModel m;
  const double w = 5000 + 4000 * u(rng), h = 3000 + 2000 * u(rng), rise = 1000 + 1000 * u(rng);
  m.nodes.push_back({0, 0, left});
  m.nodes.push_back({0, h, "自由"});
  m.nodes.push_back({w, h, "自由"});
  m.nodes.push_back({w, 0, "全固定"});
  m.nodes.push_back({w / 2, h + rise, "自由"});
  m.members = {{1, 2}, {2, 5}, {5, 3}, {3, 4}, {2, 3}};
  for (int i : {2, 3, 5})
    m.nodes[static_cast<std::size_t>(i)].load = {5000 * (u(rng) - 0.5), -10000 * u(rng), 5e6 * (u(rng) - 0.5)};
  return m;
}

TEST(PlaneBuild, EveryPlaneAndSupportKindGivesThePlaneSolutionAndNothingAcrossThePlane) {
  std::mt19937 rng(80);
  for (const Plane& p : kPlanes) {
    for (const auto& [kind, flags] : Kinds()) {
      for (const bool truss : {true, false}) {
        SCOPED_TRACE(std::string(p.name) + (truss ? " truss, node 7 " : " gable, node 1 ") + kind);
        const PlaneModel pm = truss ? Pratt(rng, kind) : Gable(rng, kind);
        const PlaneSolution s = Solve(pm, p);
        for (const int divisions : truss ? std::vector<int>{4} : std::vector<int>{1, 4, 7}) {
          SCOPED_TRACE("divisions " + std::to_string(divisions));
          PlaneRun r;
          r.Fill(pm, p);
          ASSERT_TRUE(r.Calculate(divisions));
          if (!s.solved) {
            // A mechanism in the plane.
            EXPECT_NE(r.run.runState, RunStateCode::Success);
            EXPECT_FALSE(r.doc.Model.Results.Holds(1));
            continue;
          }
          ASSERT_EQ(r.run.runState, RunStateCode::Success) << r.state.error;
          ExpectPlaneResults(r, pm, p, s);
        }
      }
    }
  }
}

}  // namespace plane_build
}  // namespace frame
