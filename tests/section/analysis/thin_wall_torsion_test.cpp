// Thin walls at every slant to the grid, made by a seeded generator: lone
// plates 0.5 to 20 mm thick and 3 to 1000 times as long, and sections of
// such walls (angles, channels, tees and I sections of plates), each turned
// by 0 to 180 degrees and moved off the origin. Every case is meshed and
// calculated at accuracy 3 and at a finer one with a grid type the seed
// draws, and every output is compared with values worked out here:
//   - A, I and Z with the exact polygon integrals, within the band that
//     grid placement moves the outline's points by (the tolerance along the
//     perimeter);
//   - J of a plate with the series of the rectangle, of a section with the
//     engine on a fine mesh of the section laid out here in its own axes
//     (several elements across every wall, graded towards the corners):
//     within 1 % (plus three times the share the area moved by, the
//     thickness the points moved to the grid take or give), or the result
//     carries the warning that the mesh leaves it unresolved; then the
//     accuracy the warning names is tried, and there J is within 1 % or
//     the warning names a finer one;
//   - the largest stress of a plate with the series, within 1 % (plus
//     twice the area's share); of a section, whose largest stress at a
//     re-entrant corner grows without bound as the mesh is refined, the
//     largest stress of its walls clear of the corners against the fine
//     mesh's at the same place.
// A case may meet the node or element limit instead.
// ZENK_THIN_WALL_SEEDS=a-b sweeps the seeds a..b (twenty cases each).
// ZENK_THIN_WALL_CASE=k runs case k of each seed alone.
// ZENK_THIN_WALL_LOG=1 prints each case's misses and the engine's shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "section/analysis/section_calculation.h"
#include "section/analysis/torsion_engine.h"
#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/rectangle_series.h"

namespace section::thin_wall {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 0.001;  // the default coincident-point tolerance, mm
constexpr double kMoment = 1e6;

using Pt = std::pair<double, double>;
using Polygon = std::vector<Pt>;  // counter-clockwise

using series::RectangleJ;
using series::RectangleTauUnit;

struct Exact {
  double area = 0, cx = 0, cy = 0, ix = 0, iy = 0;
  double zx1 = 0, zx2 = 0, zy1 = 0, zy2 = 0;  // smaller and larger moduli about X and about Y
  double perimeter = 0, reach = 0;
};

// The polygon's integrals, worked out about its first point to keep the
// digits.
Exact ExactOf(const Polygon& p) {
  Exact e;
  const double ox = p[0].first, oy = p[0].second;
  double a2 = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double x0 = p[i].first - ox, y0 = p[i].second - oy;
    const double x1 = p[(i + 1) % p.size()].first - ox, y1 = p[(i + 1) % p.size()].second - oy;
    const double c = x0 * y1 - x1 * y0;
    a2 += c;
    sx += (x0 + x1) * c;
    sy += (y0 + y1) * c;
    ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c;
    iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c;
    e.perimeter += std::hypot(x1 - x0, y1 - y0);
  }
  e.area = a2 / 2;
  const double cx = sx / (3 * a2), cy = sy / (3 * a2);
  e.cx = cx + ox;
  e.cy = cy + oy;
  e.ix = ixx / 12 - e.area * cy * cy;
  e.iy = iyy / 12 - e.area * cx * cx;
  double lo = 0, hi = 0, left = 0, right = 0;
  for (const Pt& q : p) {
    lo = std::max(lo, e.cy - q.second);
    hi = std::max(hi, q.second - e.cy);
    left = std::max(left, e.cx - q.first);
    right = std::max(right, q.first - e.cx);
    e.reach = std::max(e.reach, std::hypot(q.first - e.cx, q.second - e.cy));
  }
  e.zx1 = e.ix / std::max(lo, hi);
  e.zx2 = e.ix / std::min(lo, hi);
  e.zy1 = e.iy / std::max(left, right);
  e.zy2 = e.iy / std::min(left, right);
  return e;
}

// A section of walls in its own axes (every side horizontal or vertical),
// then turned and moved.
struct WallCase {
  std::string name;
  Polygon local;         // counter-clockwise, axis-parallel sides
  double thickest = 0;   // the thickest wall
  double plateLength = 0, plateThickness = 0;  // a lone plate: its sides; else 0
  double angle = 0;      // degrees
  double ox = 0, oy = 0;
};

Polygon Placed(const WallCase& c) {
  const double co = std::cos(c.angle * kPi / 180), si = std::sin(c.angle * kPi / 180);
  Polygon p;
  for (const Pt& q : c.local) p.push_back({c.ox + co * q.first - si * q.second, c.oy + si * q.first + co * q.second});
  return p;
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  WallCase Make(int k) {
    WallCase c;
    const double t = LogUniform(0.5, 20);
    c.thickest = t;
    switch (k % 5) {
      case 0: {
        const double l = std::min(10000.0, t * LogUniform(3, 1000));
        c.name = "plate";
        c.local = {{0, 0}, {l, 0}, {l, t}, {0, t}};
        c.plateLength = l;
        c.plateThickness = t;
        break;
      }
      case 1: {
        // An angle of two legs, the second no thicker than the first.
        const double t2 = t * Uniform(0.5, 1), a = t * LogUniform(4, 150), b = t * LogUniform(4, 150);
        c.name = "angle";
        c.local = {{0, 0}, {a, 0}, {a, t}, {t2, t}, {t2, b}, {0, b}};
        break;
      }
      case 2: {
        const double tw = t * Uniform(0.5, 1), bf = t * LogUniform(4, 60), h = t * LogUniform(6, 150);
        c.name = "channel";
        c.local = {{0, 0}, {bf, 0}, {bf, t}, {tw, t}, {tw, h - t}, {bf, h - t}, {bf, h}, {0, h}};
        break;
      }
      case 3: {
        // A tee of a flange plate and a web plate welded under it.
        const double tw = t * Uniform(0.4, 1), b = t * LogUniform(6, 120), d = t * LogUniform(4, 120);
        c.name = "tee";
        c.local = {{-b / 2, 0}, {b / 2, 0}, {b / 2, t}, {tw / 2, t}, {tw / 2, t + d}, {-tw / 2, t + d}, {-tw / 2, t}, {-b / 2, t}};
        break;
      }
      default: {
        // An I of three plates.
        const double tw = t * Uniform(0.3, 1), b = t * LogUniform(6, 60), h = t * LogUniform(8, 150);
        c.name = "I";
        c.local = {{-b / 2, 0},      {b / 2, 0},      {b / 2, t},       {tw / 2, t},      {tw / 2, h - t},  {b / 2, h - t},
                   {b / 2, h},       {-b / 2, h},     {-b / 2, h - t},  {-tw / 2, h - t}, {-tw / 2, t},     {-b / 2, t}};
        break;
      }
    }
    // Now and then a slant that puts the wall nearly along the grid.
    const int kind = Int(0, 9);
    c.angle = kind == 0 ? Uniform(-1, 1) + 90 * Int(0, 2) : Uniform(0, 180);
    c.ox = Uniform(-300, 300);
    c.oy = Uniform(-300, 300);
    c.name += " t " + std::to_string(t) + " turned " + std::to_string(c.angle);
    return c;
  }

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  double LogUniform(double a, double b) { return std::exp(Uniform(std::log(a), std::log(b))); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

 private:
  std::mt19937 rng_;
};

// The cuts of an interval: at both ends no longer than `fine`, growing by a
// quarter away from them up to `coarse`.
std::vector<double> Graded(double a, double b, double fine, double coarse) {
  std::vector<double> left{a}, right{b};
  double h = fine;
  while (right.back() - left.back() > 2 * h) {
    left.push_back(left.back() + h);
    right.push_back(right.back() - h);
    h = std::min(coarse, h * 1.25);
  }
  const double rest = right.back() - left.back();
  const int n = std::max(1, static_cast<int>(std::ceil(rest / h - 1e-9)));
  const double from = left.back();
  for (int i = 1; i < n; ++i) left.push_back(from + rest * i / n);
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

bool Inside(const Polygon& p, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const double xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// Whether the point lies farther than `clear` from every corner.
bool AwayFromCorners(const Polygon& p, double x, double y, double clear) {
  for (const Pt& q : p)
    if (std::hypot(x - q.first, y - q.second) <= clear) return false;
  return true;
}

// The section in its own axes solved on a fine mesh: J, and the stress per
// unit G x twist anywhere in it, its components bilinear between the nodes
// of the cell.
struct FineField {
  double j = 0;
  std::vector<double> gx, gy;
  std::map<std::pair<int, int>, std::pair<double, double>> tau;  // components at the cells' corners, by grid index
  // The stress at (x, y) of the section's own axes; false outside.
  bool At(double x, double y, double& out) const {
    const auto i = static_cast<int>(std::upper_bound(gx.begin(), gx.end(), x) - gx.begin()) - 1;
    const auto k = static_cast<int>(std::upper_bound(gy.begin(), gy.end(), y) - gy.begin()) - 1;
    const int i0 = std::clamp(i, 0, static_cast<int>(gx.size()) - 2), k0 = std::clamp(k, 0, static_cast<int>(gy.size()) - 2);
    const double u = (x - gx[static_cast<std::size_t>(i0)]) / (gx[static_cast<std::size_t>(i0) + 1] - gx[static_cast<std::size_t>(i0)]);
    const double v = (y - gy[static_cast<std::size_t>(k0)]) / (gy[static_cast<std::size_t>(k0) + 1] - gy[static_cast<std::size_t>(k0)]);
    const int at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const double w[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
    double tx = 0, ty = 0;
    for (int c = 0; c < 4; ++c) {
      const auto it = tau.find({i0 + at[c][0], k0 + at[c][1]});
      if (it == tau.end()) return false;
      tx += w[c] * it->second.first;
      ty += w[c] * it->second.second;
    }
    out = std::hypot(tx, ty);
    return true;
  }
};

// The section in its own axes on a fine mesh laid out here: the lines
// through every corner, each interval graded from an eighth of the
// thinnest wall at its ends, the cells inside kept, the nodes numbered
// breadth first from one end so that the band follows the walls.
FineField FineSolution(const Polygon& p, double thinnest) {
  std::vector<double> xs, ys;
  for (const Pt& q : p) xs.push_back(q.first), ys.push_back(q.second);
  auto lines = [&](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    std::vector<double> out{v[0]};
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
      const std::vector<double> g = Graded(v[i], v[i + 1], thinnest / 8, 3 * thinnest);
      out.insert(out.end(), g.begin() + 1, g.end());
    }
    return out;
  };
  const std::vector<double> gx = lines(xs), gy = lines(ys);
  const auto nx = static_cast<int>(gx.size()), ny = static_cast<int>(gy.size());
  // Nodes on the doubled lattice (mid-side nodes at odd indexes).
  std::vector<std::array<int, 2>> cells;
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = 0; j + 1 < ny; ++j)
      if (Inside(p, (gx[static_cast<std::size_t>(i)] + gx[static_cast<std::size_t>(i) + 1]) / 2,
                 (gy[static_cast<std::size_t>(j)] + gy[static_cast<std::size_t>(j) + 1]) / 2))
        cells.push_back({i, j});
  // Cells breadth first from the first, over shared sides.
  std::map<std::pair<int, int>, std::size_t> cellAt;
  for (std::size_t k = 0; k < cells.size(); ++k) cellAt[{cells[k][0], cells[k][1]}] = k;
  std::vector<char> seen(cells.size(), 0);
  std::vector<std::size_t> order;
  std::deque<std::size_t> queue{0};
  seen[0] = 1;
  while (!queue.empty()) {
    const std::size_t k = queue.front();
    queue.pop_front();
    order.push_back(k);
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : d) {
      const auto it = cellAt.find({cells[k][0] + s[0], cells[k][1] + s[1]});
      if (it != cellAt.end() && !seen[it->second]) {
        seen[it->second] = 1;
        queue.push_back(it->second);
      }
    }
  }
  TorsionMesh mesh;
  std::map<std::pair<int, int>, std::int32_t> id;
  auto node = [&](int i, int j) {
    const auto it = id.find({i, j});
    if (it != id.end()) return it->second;
    const double x = i % 2 == 0 ? gx[static_cast<std::size_t>(i / 2)]
                                : (gx[static_cast<std::size_t>(i / 2)] + gx[static_cast<std::size_t>(i / 2) + 1]) / 2;
    const double y = j % 2 == 0 ? gy[static_cast<std::size_t>(j / 2)]
                                : (gy[static_cast<std::size_t>(j / 2)] + gy[static_cast<std::size_t>(j / 2) + 1]) / 2;
    mesh.nodes.push_back({x, y});
    return id[{i, j}] = static_cast<std::int32_t>(mesh.nodes.size()) - 1;
  };
  for (std::size_t k : order) {
    const int x = 2 * cells[k][0], y = 2 * cells[k][1];
    mesh.elements.push_back({node(x, y), node(x + 1, y), node(x + 2, y), node(x + 2, y + 1), node(x + 2, y + 2),
                             node(x + 1, y + 2), node(x, y + 2), node(x, y + 1)});
  }
  const TorsionResult r = SolveTorsion(mesh, 1, 1);
  EXPECT_EQ(r.status, TorsionStatus::Solved);
  FineField field;
  field.j = r.torsionConstant;
  field.gx = gx;
  field.gy = gy;
  for (const auto& [at, n] : id)
    if (at.first % 2 == 0 && at.second % 2 == 0) field.tau[{at.first / 2, at.second / 2}] = {r.tauUnitX[static_cast<std::size_t>(n)], r.tauUnitY[static_cast<std::size_t>(n)]};
  return field;
}

// Stresses are compared this far from the corners, where the walls'
// faces carry the stress of a long wall.
double ClearOf(const WallCase& c) { return 3 * c.thickest; }

// The section's J and its largest face stress per unit moment (away from
// the ends and corners of its walls), worked out here.
struct Reference {
  double j = 0;
  double faceTau = 0;  // a plate's largest stress under kMoment
  FineField field;     // a section's
};

Reference ReferenceOf(const WallCase& c) {
  Reference ref;
  if (c.plateLength > 0) {
    ref.j = RectangleJ(c.plateLength, c.plateThickness);
    ref.faceTau = kMoment / ref.j * RectangleTauUnit(c.plateLength, c.plateThickness);
    return ref;
  }
  double thinnest = c.thickest;
  for (std::size_t i = 0; i < c.local.size(); ++i) {
    const Pt& a = c.local[i];
    const Pt& b = c.local[(i + 1) % c.local.size()];
    thinnest = std::min(thinnest, std::hypot(b.first - a.first, b.second - a.second));
  }
  ref.field = FineSolution(c.local, thinnest);
  ref.j = ref.field.j;
  return ref;
}

struct Outcome {
  enum class Kind { Calculated, Limit, Refused } kind = Kind::Refused;
  std::string why;
  SectionResult result;
  // The nodes clear of the outline's corners and their stresses.
  struct Stress {
    double x, y, tau;
  };
  std::vector<Stress> clear;
};

Outcome RunCase(const WallCase& c, const Polygon& placed, int accuracy, GridType type) {
  Outcome out;
  ShapeElemTable shape;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Pt& a = placed[i];
    const Pt& b = placed[(i + 1) % placed.size()];
    shape.AddLine(a.first, a.second, b.first, b.second);
  }
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(shape);
  if (!traced) {
    out.why = "refused by the shape check";
    return out;
  }
  auto model = std::make_unique<SectionModel>();
  sweep::PrepareCase(*model, *traced, accuracy, 1);
  const MeshCommandResult mesh = MakeModelMesh(*model, type);
  if (mesh.status == MeshCommandStatus::NodeLimit || mesh.status == MeshCommandStatus::ElementLimit) {
    out.kind = Outcome::Kind::Limit;
    out.why = mesh.message;
    return out;
  }
  if (mesh.status != MeshCommandStatus::Done) {
    out.why = "mesh: " + mesh.message;
    return out;
  }
  const CalcOutcome calc = Calculate(*model, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000000", "1000"));
  if (calc.status == CalcStatus::NodeLimit) {
    out.kind = Outcome::Kind::Limit;
    out.why = calc.message;
    return out;
  }
  if (calc.status != CalcStatus::Done) {
    out.why = "calculation: " + calc.message;
    return out;
  }
  out.kind = Outcome::Kind::Calculated;
  out.result = model->Result;
  const TorsionTables& tt = model->Tors;
  for (std::int32_t n = 1; n <= tt.TorsNodeCnt; ++n)
    if (AwayFromCorners(placed, tt.TorsNodeX[n], tt.TorsNodeY[n], ClearOf(c)))
      out.clear.push_back({tt.TorsNodeX[n], tt.TorsNodeY[n], tt.TorsTau[n]});
  return out;
}

struct Tally {
  int cases = 0, calculated = 0, limits = 0, warned = 0, retried = 0;
  double worstJ = 0, worstTau = 0, worstWallTau = 0;  // the largest relative misses
  std::string worstJCase, worstTauCase, worstWallTauCase;
};

// Every output of one calculated case against the exact values.
void Compare(const WallCase& c, const Exact& e, const Reference& ref, const Outcome& o, Tally& tally,
             const std::string& label) {
  const SectionResult& r = o.result;
  // Points moved onto grid lines move the outline by up to the tolerance:
  // the area by that band along the perimeter, the moments by it at the
  // outline's reach.
  const double dA = 2 * kTol * e.perimeter;
  const double dI = dA * e.reach * e.reach;
  EXPECT_NEAR(r.Area, e.area, dA);
  EXPECT_NEAR(r.IyB, e.ix, dI);
  EXPECT_NEAR(r.IzB, e.iy, dI);
  EXPECT_NEAR(r.ZyB / e.zx1, 1, dI / e.ix + kTol / (e.ix / e.zx2)) << "ZyB";
  EXPECT_NEAR(r.ZyB2 / e.zx2, 1, dI / e.ix + kTol / (e.ix / e.zx2)) << "ZyB'";
  EXPECT_NEAR(r.ZzB / e.zy1, 1, dI / e.iy + kTol / (e.iy / e.zy2)) << "ZzB";
  EXPECT_NEAR(r.ZzB2 / e.zy2, 1, dI / e.iy + kTol / (e.iy / e.zy2)) << "ZzB'";
  // The thickness the points moved to the grid take or give, in J as its
  // cube and in the stress as its square.
  const double moved = std::abs(r.Area / e.area - 1);
  const double jMiss = r.IxB / ref.j - 1;
  // A plate's largest stress is that of the middle of its long sides; a
  // section's at a re-entrant corner grows without bound as the mesh is
  // refined, and its stress field clear of the corners is compared instead:
  // the largest stress of the walls clear of the corners, where the program
  // finds it, against the fine mesh's there. Read three wall thicknesses
  // from a corner, the stress is read within a further per cent.
  double tauBound = 0.01 + 2 * moved + kTol / c.thickest;
  double tauMiss = 0;
  const Outcome::Stress* top = nullptr;
  bool tauCompared = false;
  if (c.plateLength > 0) {
    tauMiss = r.TauMax / ref.faceTau - 1;
    tauCompared = true;
  } else {
    const double co = std::cos(c.angle * kPi / 180), si = std::sin(c.angle * kPi / 180);
    for (const Outcome::Stress& q : o.clear)
      if (top == nullptr || q.tau > top->tau) top = &q;
    double unit = 0;
    if (top != nullptr &&
        ref.field.At(co * (top->x - c.ox) + si * (top->y - c.oy), -si * (top->x - c.ox) + co * (top->y - c.oy), unit)) {
      tauMiss = top->tau / (kMoment / ref.j * unit) - 1;
      tauBound += 0.01;
      tauCompared = true;
    }
  }
  if (std::getenv("ZENK_THIN_WALL_LOG"))
    std::printf("LOG|%s|%d|%.6f|%.6f|%.6f|%s|%.6f|%d|%.6f|%.6f\n", label.c_str(), c.plateLength > 0, jMiss, r.TorsionUnresolved,
                r.TauUnresolved, r.TorsionNote.empty() ? "-" : "W", moved, tauCompared, tauMiss, tauBound);
  // Where the mesh leaves the walls unresolved the values go with the
  // warning, and the accuracy it names is tried by the caller.
  if (!r.TorsionNote.empty()) {
    ++tally.warned;
    return;
  }
  EXPECT_LT(std::abs(jMiss), 0.01 + 3 * moved) << "J " << r.IxB << " against " << ref.j;
  // The torsion constant in its energy form is never below the exact one
  // (but for the points moved).
  EXPECT_GT(jMiss, -3 * moved - 1e-3);
  if (tauCompared) {
    EXPECT_LT(std::abs(tauMiss), tauBound) << (top != nullptr ? "the walls' largest stress clear of the corners" : "tau");
  }
  if (std::abs(jMiss) > tally.worstJ) tally.worstJ = std::abs(jMiss), tally.worstJCase = label;
  double& worst = c.plateLength > 0 ? tally.worstTau : tally.worstWallTau;
  std::string& worstCase = c.plateLength > 0 ? tally.worstTauCase : tally.worstWallTauCase;
  if (tauCompared && std::abs(tauMiss) > worst) worst = std::abs(tauMiss), worstCase = label;
}

// The accuracy a warning names ("精度をN以上"), 0 when it names none.
int NamedAccuracy(const std::string& note) {
  const std::string key = "精度を";
  const std::size_t at = note.find(key);
  if (at == std::string::npos) return 0;
  return std::atoi(note.c_str() + at + key.size());
}

// A warned case at the accuracy its warning names: J and the stresses
// there within the bounds, or the warning again naming a finer accuracy.
void Retry(const WallCase& c, const Polygon& placed, const Exact& e, const Reference& ref, const std::string& note,
           int accuracy, GridType type, Tally& tally, const std::string& label) {
  const int named = NamedAccuracy(note);
  if (accuracy == kMaxGridAccuracy) return;
  EXPECT_GT(named, accuracy) << note;
  if (named <= accuracy) return;
  ++tally.retried;
  const Outcome o = RunCase(c, placed, named, type);
  if (o.kind == Outcome::Kind::Limit) return;
  ASSERT_EQ(o.kind, Outcome::Kind::Calculated) << o.why;
  const std::string again = label + ", tried again at " + std::to_string(named);
  if (!o.result.TorsionNote.empty()) {
    Retry(c, placed, e, ref, o.result.TorsionNote, named, type, tally, again);
    return;
  }
  Compare(c, e, ref, o, tally, again);
}

// The cases of a seed up to `count`; with `only` the one case of that
// number alone (the seed's draws made as for all).
void RunSeed(unsigned seed, int count, Tally& tally, int only = -1) {
  Generator gen(seed);
  constexpr GridType kTypes[] = {GridType::A, GridType::B, GridType::Standard};
  for (int k = 0; k < count; ++k) {
    const WallCase c = gen.Make(k);
    const int accuracies[] = {3, gen.Int(4, 20)};
    const GridType type = kTypes[gen.Int(0, 2)];
    if (only >= 0 && k != only) continue;
    const Polygon placed = Placed(c);
    const Exact e = ExactOf(placed);
    const Reference ref = ReferenceOf(c);
    for (int accuracy : accuracies) {
      const std::string label = "seed " + std::to_string(seed) + " case " + std::to_string(k) + " " + c.name +
                                ", accuracy " + std::to_string(accuracy) + ", type " + sweep::GridTypeName(type);
      SCOPED_TRACE(label);
      ++tally.cases;
      const Outcome o = RunCase(c, placed, accuracy, type);
      switch (o.kind) {
        case Outcome::Kind::Calculated:
          ++tally.calculated;
          Compare(c, e, ref, o, tally, label);
          if (!o.result.TorsionNote.empty()) Retry(c, placed, e, ref, o.result.TorsionNote, accuracy, type, tally, label);
          break;
        case Outcome::Kind::Limit: ++tally.limits; break;
        case Outcome::Kind::Refused: ADD_FAILURE() << o.why; break;
      }
    }
  }
}

TEST(ThinWallTorsion, GeneratedWallsAtEverySlantAgainstExactValues) {
  unsigned first = 1, last = 3;
  int perSeed = 6;
  if (const char* v = std::getenv("ZENK_THIN_WALL_SEEDS")) {
    std::sscanf(v, "%u-%u", &first, &last);
    perSeed = 20;
  }
  Tally tally;
  const char* one = std::getenv("ZENK_THIN_WALL_CASE");
  for (unsigned seed = first; seed <= last; ++seed) RunSeed(seed, perSeed, tally, one ? std::atoi(one) : -1);
  std::printf("thin walls: seeds %u-%u, %d cases: %d calculated (%d with the warning, %d of them tried again at the "
              "accuracy it names), %d at a limit; without the warning: worst J %.4f %% (%s), worst plate stress %.4f %% (%s), worst "
              "wall stress of a section %.4f %% (%s)\n",
              first, last, tally.cases, tally.calculated, tally.warned, tally.retried, tally.limits, 100 * tally.worstJ,
              tally.worstJCase.c_str(), 100 * tally.worstTau, tally.worstTauCase.c_str(), 100 * tally.worstWallTau,
              tally.worstWallTauCase.c_str());
  EXPECT_GT(tally.calculated, tally.cases / 2);
}

// Cases of the sweep whose J or stresses lay more than the bound off
// without the warning: an I section nearly along the grid (type B), an
// angle of walls under a millimetre (standard type), a plate at 110
// degrees (type B), a channel 12 mm thick nearly along the grid (type B),
// whose flange, one element thick, read its wall stress 2.3 % low while
// the largest stress sat at a re-entrant corner, a plate 4.8 mm thick at
// 56 degrees (standard type) whose largest stress at accuracy 19 lay 1.6 %
// high, an angle 7.7 mm thick at 134 degrees (type A) whose wall stress
// at accuracy 7 lay 3.5 % low, and an I section 3.3 mm thick at 85 degrees
// (type B) whose wall stress at accuracy 9 lay 2.1 % off; each at accuracy
// 3 and a finer one.
TEST(ThinWallTorsion, SweepCasesOnceMissedWithoutTheWarning) {
  const std::pair<unsigned, int> kCases[] = {{56, 14}, {66, 11}, {70, 5}, {64, 12}, {57, 0}, {60, 11}, {56, 4}};
  for (const auto& [seed, k] : kCases) {
    Tally tally;
    RunSeed(seed, k + 1, tally, k);
    EXPECT_EQ(tally.cases, 2);
  }
}

// The plate of the report: 1048.03 x 1.6454 mm turned 158 degrees, at
// every accuracy and grid type, with the same plate along the grid.
TEST(ThinWallTorsion, SlantedPlateAtEveryAccuracy) {
  constexpr GridType kTypes[] = {GridType::A, GridType::B, GridType::Standard};
  for (double angle : {158.0, 0.0, 0.5, 90.0, 33.0}) {
    WallCase c;
    c.local = {{0, 0}, {1048.03, 0}, {1048.03, 1.6454}, {0, 1.6454}};
    c.plateLength = 1048.03;
    c.plateThickness = 1.6454;
    c.thickest = 1.6454;
    c.angle = angle;
    c.ox = 20;
    c.oy = -15;
    const Polygon placed = Placed(c);
    const Exact e = ExactOf(placed);
    const Reference ref = ReferenceOf(c);
    Tally tally;
    for (GridType type : kTypes)
      for (int accuracy = 1; accuracy <= 20; accuracy += angle == 158.0 && type == GridType::A ? 1 : 6) {
        const std::string label = "angle " + std::to_string(angle) + ", accuracy " + std::to_string(accuracy) + ", type " +
                                  sweep::GridTypeName(type);
        SCOPED_TRACE(label);
        const Outcome o = RunCase(c, placed, accuracy, type);
        if (o.kind == Outcome::Kind::Limit) continue;
        ASSERT_EQ(o.kind, Outcome::Kind::Calculated) << o.why;
        Compare(c, e, ref, o, tally, label);
      }
  }
}

}  // namespace
}  // namespace section::thin_wall
