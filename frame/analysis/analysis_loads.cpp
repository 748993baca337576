/*
 * Gathers gravity, point, distributed and trapezoid loads into six values per analysis node, three
 * forces and three moments, and sums the mass. AddNodeLoads assigns a node's entry while the
 * member and trapezoid loads add to it, so it has to run first. The mass sum changes unit on the
 * way: kilograms for nodes, grams once members are added, kilograms again in SetTotalMass.
 * Distributed and trapezoid loads become forces alone, without end moments.
 */
#include "frame/analysis/analysis_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/geometry/space_geometry.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {



std::array<double, 6>& NodeLoad(AnalysisModel& an, int node) {
  if (node < 1 || static_cast<std::size_t>(node) >= an.anNodeLoad.size()) {
    throw std::out_of_range("analysis node " + std::to_string(node) + " outside the analysis model");
  }
  return an.anNodeLoad[static_cast<std::size_t>(node)];
}

const NodeRecord& InputNode(const ModelTables& m, int node, const std::string& what) {
  if (node < 1 || node > m.Nodes.Count) {
    throw std::out_of_range(what + ": node " + std::to_string(node) + " is not a node of the model");
  }
  return m.Nodes.Rec[node];
}

struct Delta {
  double dx, dy, dz;
};

Delta Between(const NodeRecord& a, const NodeRecord& b) { return {b.X - a.X, b.Y - a.Y, b.Z - a.Z}; }

double Length(const Delta& d) { return std::sqrt(d.dx * d.dx + d.dy * d.dy + d.dz * d.dz); }

}  // namespace

double NodeMassKg(const ModelTables& m, int i) {
  const double stored = InputNode(m, i, "node mass").Mass;
  // A value entered in newtons is a weight and is divided by kGravity; under another label it is
  // taken as kilograms.
  return std::string(MassUnitLabel(m)) == "(N)" ? stored / kGravity : stored;
}

double MemberMassGrams(const ModelTables& m, int e) {
  const ElemRecord& el = m.Elems.Rec[e];
  const int mt = el.Material;
  if (mt == 0) return 0;
  if (mt < 0 || mt > kMaxMaterials) {
    throw std::out_of_range("member " + std::to_string(e) + ": material " + std::to_string(mt) +
                            " outside 1.." + std::to_string(kMaxMaterials));
  }
  const std::string what = "member " + std::to_string(e);
  const double len = Length(Between(InputNode(m, el.StartNode, what), InputNode(m, el.EndNode, what)));
  const double lf = LengthFactor(m.Units.Length);
  const MaterialRecord& mat = m.Materials.Rec[mt];
  // The result is in grams. With len / lf = 300, A = 20, Density = 7850 and AddedMass = 5: 300 *
  // 20 * 7850 / 1000 = 47100, plus 1500 gives 48600.
  double mu = (len / lf) * mat.A * mat.Density / 1000 + (len / lf) * mat.AddedMass;
  // The halving covers the added mass too and goes by the text in the material name.
  if (mat.Name.find("(格子") != std::string::npos) mu = mu / 2;
  return mu;
}

void AddNodeLoads(const ModelTables& m, int i, const AnalysisRunState& run, AnalysisModel& an,
                  double& massSum) {
  const double mass = NodeMassKg(m, i);
  const double ff = ForceFactor(m.Units.Force);
  const std::array<double, 3>& p = m.PLoadWork.Loads.PointLoad[i];
  const std::array<double, 3>& mo = m.PLoadWork.Loads.MomentLoad[i];
  std::array<double, 6>& load = NodeLoad(an, i);
  // Gravity is scaled by ff to the model's force unit; the entered loads are added as they stand.
  load[0] = mass * run.runGX * ff + p[0];
  load[1] = mass * run.runGY * ff + p[1];
  load[2] = mass * run.runGZ * ff + p[2];
  load[3] = mo[0];
  load[4] = mo[1];
  load[5] = mo[2];
  massSum += mass;
}

void LumpMemberLoads(const ModelTables& m, int e, const std::vector<int>& chain,
                     const AnalysisRunState& run, AnalysisModel& an, double& massSum) {
  const ElemRecord& el = m.Elems.Rec[e];
  if (el.Material == 0) return;  // a switched-off member carries nothing
  if (chain.size() < 2) throw std::invalid_argument("member " + std::to_string(e) + ": no segment");

  const std::string what = "member " + std::to_string(e);
  const Delta d = Between(InputNode(m, el.StartNode, what), InputNode(m, el.EndNode, what));
  const double len = Length(d);
  const std::array<double, 3>& w = m.PLoadWork.Loads.DistLoad[e];
  std::array<double, 3> total{};
  // Basis 1 loads the true length. Otherwise a member with dx = 3, dy = 0, dz = 4 carries X over
  // 4, Y over 5 and Z over 3.
  if (m.PLoadWork.InclinedBasis == 1) {
    total = {w[0] * len, w[1] * len, w[2] * len};
  } else {
    // Each component acts on the length projected across its own direction.
    total = {w[0] * std::sqrt(d.dy * d.dy + d.dz * d.dz), w[1] * std::sqrt(d.dx * d.dx + d.dz * d.dz),
             w[2] * std::sqrt(d.dx * d.dx + d.dy * d.dy)};
  }

  const double mu = MemberMassGrams(m, e);
  massSum += mu;
  const double ff = ForceFactor(m.Units.Force);
  total[0] += mu * run.runGX / 1000 * ff;
  total[1] += mu * run.runGY / 1000 * ff;
  total[2] += mu * run.runGZ / 1000 * ff;

  const std::size_t n = chain.size() - 1;
  for (std::size_t k = 0; k <= n; ++k) {
    std::array<double, 6>& load = NodeLoad(an, chain[k]);
    const bool end = k == 0 || k == n;
    // An end node takes half a segment's load, an inner node a whole one: for 4 segments 1/8 at
    // both ends and 1/4 at the three inner nodes, together 1.
    const double share = end ? static_cast<double>(2 * n) : static_cast<double>(n);
    for (std::size_t c = 0; c < 3; ++c) load[c] += total[c] / share;
  }
}

// Expects the sum after BuildMemberSegments has turned it into grams.
void SetTotalMass(double massSumGrams, CalcRun& state) { state.totalMass = massSumGrams / 1000; }

namespace {

struct LinePoint {
  int node;
  double dist;
};

// Nodes among 1..lastNode that lie strictly between a and b within tol of
// the line, ordered by their distance from a (ties in node order).
std::vector<LinePoint> PointsOnLine(const NodeRecord& a, const NodeRecord& b, double tol, int lastNode,
                                    const AnalysisModel& an) {
  std::vector<LinePoint> pts;
  for (int i = 1; i <= lastNode; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (geometry::PointOnLineTest(a.X, a.Y, a.Z, b.X, b.Y, b.Z, an.anNodeX[k], an.anNodeY[k], an.anNodeZ[k],
                                    tol) == 1) {
      pts.push_back({i, geometry::Dist3(a.X, a.Y, a.Z, an.anNodeX[k], an.anNodeY[k], an.anNodeZ[k])});
    }
  }
  // AddTrapezoid takes the differences of neighbouring distances as span lengths, so the points
  // must come in rising order.
  std::stable_sort(pts.begin(), pts.end(), [](const LinePoint& p, const LinePoint& q) { return p.dist < q.dist; });
  return pts;
}

void AddTrapezoid(const ModelTables& m, int t, int lastNode, AnalysisModel& an) {
  const std::array<std::int16_t, 2>& nodes = m.PLoadWork.Loads.TrapNodes[t];
  const std::string what = "trapezoid load " + std::to_string(t);
  const NodeRecord& a = InputNode(m, nodes[0], what);
  const NodeRecord& b = InputNode(m, nodes[1], what);
  const std::array<double, 6>& q = m.PLoadWork.Loads.TrapValues[t];  // start X, Y, Z, end X, Y, Z
  const Delta d = Between(a, b);
  const double len = Length(d);
  // The length is a divisor below, so a load between coinciding nodes is left out.
  if (len <= 0) return;
  if (std::all_of(q.begin(), q.end(), [](double v) { return v == 0; })) return;

  std::array<double, 3> f = {1, 1, 1};
  // The same projection as in LumpMemberLoads, here as a ratio to the length because it multiplies
  // the span lengths.
  if (m.PLoadWork.InclinedBasis != 1) {
    f = {std::sqrt(d.dy * d.dy + d.dz * d.dz) / len, std::sqrt(d.dx * d.dx + d.dz * d.dz) / len,
         std::sqrt(d.dx * d.dx + d.dy * d.dy) / len};
  }
  const double lf = LengthFactor(m.Units.Length);
  const bool axisParallel = (a.X == b.X && a.Y == b.Y) || (a.X == b.X && a.Z == b.Z) || (a.Y == b.Y && a.Z == b.Z);
  const double tol = axisParallel ? 0.001 * lf : 1.0 * lf;

  std::vector<LinePoint> chain;
  // The search returns points strictly between the ends, so both end nodes are put in separately.
  chain.push_back({nodes[0], 0});
  for (const LinePoint& p : PointsOnLine(a, b, tol, lastNode, an)) chain.push_back(p);
  chain.push_back({nodes[1], len});
  const std::size_t last = chain.size() - 1;

  for (std::size_t c = 0; c < 3; ++c) {
    const double qs = q[c], qe = q[c + 3];
    std::vector<double> qAt(chain.size());
    qAt[0] = qs;
    qAt[last] = qe;
    // Straight-line intensity: from 2 to 6 over a length of 4, a node at distance 1 gets 3.
    for (std::size_t j = 1; j < last; ++j) qAt[j] = qs + (qe - qs) / len * chain[j].dist;
    // A node takes the load of the half spans beside it, at the intensity a quarter span away. A
    // span of 4 from 2 to 6 gives 4 / 2 * (2 + 1) = 6 at its start and 4 / 2 * (6 - 1) = 10 at its
    // end, together 16, the area of the trapezoid.
    for (std::size_t j = 0; j <= last; ++j) {
      double sum = 0;
      if (j >= 1) {
        const double s = chain[j].dist - chain[j - 1].dist;
        sum += s / 2 * (qAt[j] - (qAt[j] - qAt[j - 1]) / 4) * f[c];
      }
      if (j < last) {
        const double s = chain[j + 1].dist - chain[j].dist;
        sum += s / 2 * (qAt[j] + (qAt[j + 1] - qAt[j]) / 4) * f[c];
      }
      NodeLoad(an, chain[j].node)[c] += sum;
    }
  }
}

}  // namespace

void AddTrapezoidLoads(const ModelTables& m, const CalcRun& state, AnalysisModel& an) {
  // Only input and segment nodes can carry a trapezoid load, not link nodes.
  const int lastNode = m.Nodes.Count + state.segmentNodeCount;
  // Guards the coordinate reads in PointsOnLine, which index the node arrays up to lastNode.
  if (lastNode > an.anNodeCount) throw std::logic_error("trapezoid loads before the analysis nodes were built");
  for (int t = 1; t <= m.PLoadWork.Loads.TrapCount; ++t) AddTrapezoid(m, t, lastNode, an);
}

}  // namespace frame
