#include "frame/analysis/mechanism_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/analysis/section_rows.h"
#include "frame/analysis/zenk3d_engine.h"

namespace frame::Zenk3D_Engine {
namespace mechanism_internal {

using Index = std::int64_t;

std::size_t EqSlot(Index i) { return static_cast<std::size_t>(i); }

// The nodes of the structure: those a member reaches, in global axes. The
// link nodes of joints and pin supports are the solver's own, reached by
// links alone; a link node of a joint has its equations in the axes of its
// link as well.
std::vector<bool> StructureNodes(const AnalysisModel& an) {
  std::vector<bool> in(EqSlot(an.anNodeCount) + 1, false);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    if (EqSlot(e) >= an.anElemSource.size() || an.anElemSource[EqSlot(e)] < 1) continue;
    for (const std::int32_t n : an.anElemNode[EqSlot(e)]) in[EqSlot(n)] = true;
  }
  for (std::size_t n = 1; n < in.size() && n < an.anNodeFrame.size(); ++n)
    if (an.anNodeFrame[n] != 0) in[n] = false;
  return in;
}

bool IsTranslation(Index eq) { return (eq - 1) % 6 < 3; }

// The stiffness of the structure as its elements, springs and supports make
// it, never as the band holds it after elimination, for the energies the
// tests compare: each element's forces formed in its own axes and turned
// back, in extended precision, the springs' terms taken off the diagonal as
// the band's assembly holds them, the rotational restraints' added.
class ElementStiffness {
 public:
  ElementStiffness(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& lengths) : an_(an) {
    members_.resize(EqSlot(an.anElemCount) + 1);
    for (Index e = 1; e <= an.anElemCount; ++e) members_[EqSlot(e)] = MemberMatricesOf(an, rows, e, lengths[EqSlot(e)]);
    prescribed_.assign(EqSlot(EqCount()) + 1, false);
    for (std::int32_t s = 1; s <= an.SupportCount(); ++s)
      for (std::size_t j = 1; j <= 6; ++j)
        if (an.anSupportFlag[EqSlot(s)][j] > 0) prescribed_[EqSlot((Index{an.anSupportNode[EqSlot(s)]} - 1) * 6) + j] = true;
  }

  Index EqCount() const { return Index{an_.anNodeCount} * 6; }
  bool Prescribed(Index i) const { return prescribed_[EqSlot(i)]; }

  std::vector<long double> Product(const std::vector<double>& u) const {
    std::vector<long double> ku(EqSlot(EqCount()) + 1, 0.0L);
    std::array<long double, 13> local{}, force{};
    for (std::size_t e = 1; e < members_.size(); ++e) {
      const MemberMatrices& m = members_[e];
      for (std::size_t a = 1; a <= 12; ++a) {
        long double sum = 0;
        for (std::size_t b = 1; b <= 12; ++b) sum += static_cast<long double>(m.t[a][b]) * u[EqSlot(m.eq[b])];
        local[a] = sum;
      }
      for (std::size_t a = 1; a <= 12; ++a) {
        long double sum = 0;
        for (std::size_t b = 1; b <= 12; ++b) sum += static_cast<long double>(m.k[a][b]) * local[b];
        force[a] = sum;
      }
      for (std::size_t b = 1; b <= 12; ++b) {
        long double sum = 0;
        for (std::size_t a = 1; a <= 12; ++a) sum += static_cast<long double>(m.t[a][b]) * force[a];
        ku[EqSlot(m.eq[b])] += sum;
      }
    }
    for (std::int32_t s = 1; s <= an_.SpringCount(); ++s)
      for (std::size_t j = 1; j <= 6; ++j) {
        const std::size_t i = EqSlot((Index{an_.anSpringNode[EqSlot(s)]} - 1) * 6) + j;
        ku[i] -= static_cast<long double>(an_.anSpringK[EqSlot(s)][j]) * u[i];
      }
    for (const AnalysisModel::SpinRestraint& h : an_.anSpinRestraint) {
      const std::size_t first = EqSlot((Index{h.node} - 1) * 6) + 4;
      long double turn = 0;
      for (std::size_t c = 0; c < 3; ++c) turn += static_cast<long double>(h.axis[c]) * u[first + c];
      for (std::size_t c = 0; c < 3; ++c) ku[first + c] += static_cast<long double>(h.k) * h.axis[c] * turn;
    }
    return ku;
  }

 private:
  const AnalysisModel& an_;
  std::vector<MemberMatrices> members_;
  std::vector<bool> prescribed_;
};


// The equations the tests look at: the free ones of the nodes of the
// structure, translations alone or all six.
std::vector<Index> Equations(const std::vector<bool>& structure, const ElementStiffness& k, bool translationsOnly) {
  std::vector<Index> eqs;
  for (Index eq = 1; eq <= k.EqCount(); ++eq) {
    if (k.Prescribed(eq) || !structure[EqSlot((eq - 1) / 6 + 1)]) continue;
    if (translationsOnly && !IsTranslation(eq)) continue;
    eqs.push_back(eq);
  }
  return eqs;
}

// K.x of the elements of `k`, without its springs and restraints, at the free equations
// (0 at the prescribed ones).
std::vector<double> ElementsTimes(const AnalysisModel& an, const ElementStiffness& k, const std::vector<double>& x) {
  const std::vector<long double> kx = k.Product(x);
  std::vector<double> out(kx.size(), 0.0);
  std::vector<long double> springs(kx.size(), 0.0L);
  for (std::int32_t s = 1; s <= an.SpringCount(); ++s)
    for (std::size_t j = 1; j <= 6; ++j) {
      const std::size_t i = EqSlot((Index{an.anSpringNode[EqSlot(s)]} - 1) * 6) + j;
      springs[i] += static_cast<long double>(an.anSpringK[EqSlot(s)][j]) * x[i];
    }
  for (const AnalysisModel::SpinRestraint& h : an.anSpinRestraint) {
    const std::size_t first = EqSlot((Index{h.node} - 1) * 6) + 4;
    long double turn = 0;
    for (std::size_t c = 0; c < 3; ++c) turn += static_cast<long double>(h.axis[c]) * x[first + c];
    for (std::size_t c = 0; c < 3; ++c) springs[first + c] -= static_cast<long double>(h.k) * h.axis[c] * turn;
  }
  for (std::size_t i = 1; i < kx.size(); ++i)
    if (!k.Prescribed(static_cast<Index>(i))) out[i] = static_cast<double>(kx[i] + springs[i]);
  return out;
}

// x . y over all equations.
long double Dot(const std::vector<double>& x, const std::vector<long double>& y) {
  long double s = 0;
  for (std::size_t i = 1; i < x.size() && i < y.size(); ++i) s += static_cast<long double>(x[i]) * y[i];
  return s;
}

// The same numbers from one run to the next on every machine: a
// multiplicative congruential sequence.
class Sequence {
 public:
  double Next() {
    state_ = state_ * 48271 % 2147483647;
    return static_cast<double>(state_) / 2147483647.0;
  }

 private:
  std::uint64_t state_ = 20261229;
};

// A load of 0.5 to 1 force units, either way, on every equation of `eqs`:
// it does work on every mode that moves a node.
std::vector<double> ProbeLoad(Index eqCount, const std::vector<Index>& eqs) {
  std::vector<double> p(EqSlot(eqCount) + 1, 0.0);
  Sequence random;
  for (const Index eq : eqs) {
    const double size = 0.5 + 0.5 * random.Next();
    p[EqSlot(eq)] = random.Next() < 0.5 ? -size : size;
  }
  return p;
}

struct LargestMove {
  Index eq = 0;
  double size = 0;
};

LargestMove LargestOf(const std::vector<double>& v, const std::vector<Index>& eqs) {
  LargestMove l;
  for (const Index eq : eqs) {
    const double a = std::fabs(v[EqSlot(eq)]);
    if (!(a <= l.size)) l = {eq, a};  // a value that is no number is the largest
  }
  return l;
}

std::vector<double> Solved(const solver::BandFactors& factors, std::vector<double> rhs) {
  solver::SolveWithFactors(factors, rhs);
  return rhs;
}

// Whether the tokens take a share of the work done on `x` beyond what they
// take in a sound structure: the energy of x in the token terms against its
// energy in all terms, both formed element by element. A mode that only
// tokens hold has all its energy in them, however the elimination's
// rounding made its pivot.
bool TokensCarry(const AnalysisModel& an, const ElementStiffness& whole, const ElementStiffness& tokens,
                 const std::vector<double>& x) {
  const std::vector<double> tx = ElementsTimes(an, tokens, x);
  const long double tokenWork = Dot(x, std::vector<long double>(tx.begin(), tx.end()));
  const long double work = Dot(x, whole.Product(x));
  return work > 0 && tokenWork > kTokenWorkShare * work;
}

// ---- Rigid motions of the whole ----------------------------------------

using Vec3 = std::array<double, 3>;

// A rigid motion whose largest movement at the holding degrees of freedom
// is below this share of its movement at the furthest node is free.
constexpr double kRigidTolerance = 1e-9;

// The six rigid motions of the whole structure (translations along X, Y, Z;
// turns about X, Y, Z through the centre of its nodes, scaled by its
// extent so that all six are of one size), at the degrees of freedom that
// hold it: those of the supports and springs of nodes in global axes.
// A motion that none of them resists moves the structure as one body, and
// nothing, not even a token, holds it.
class RigidMotions {
 public:
  explicit RigidMotions(const AnalysisModel& an) : an_(an) {
    const std::int32_t n = an.anNodeCount;
    for (std::int32_t i = 1; i <= n; ++i) {
      centre_[0] += an.anNodeX[EqSlot(i)] / n;
      centre_[1] += an.anNodeY[EqSlot(i)] / n;
      centre_[2] += an.anNodeZ[EqSlot(i)] / n;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      const Vec3 r = Arm(i);
      extent_ = std::max(extent_, std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]));
    }
    if (!(extent_ > 0)) extent_ = 1;
  }

  // Motion k (0..5) at degree of freedom j (0..5) of node i: a unit
  // translation, or a turn that moves the furthest node by a unit, its
  // rotations counted by what they move at that distance.
  double At(std::int32_t i, int j, int k) const {
    if (k < 3) return j == k ? 1.0 : 0.0;
    const int axis = k - 3;
    if (j >= 3) return j - 3 == axis ? 1.0 : 0.0;
    return Cross(axis, Arm(i))[static_cast<std::size_t>(j)] / extent_;
  }

 private:
  Vec3 Arm(std::int32_t i) const {
    return {an_.anNodeX[EqSlot(i)] - centre_[0], an_.anNodeY[EqSlot(i)] - centre_[1], an_.anNodeZ[EqSlot(i)] - centre_[2]};
  }
  static Vec3 Cross(int axis, const Vec3& r) {
    Vec3 e{};
    e[static_cast<std::size_t>(axis)] = 1;
    return {e[1] * r[2] - e[2] * r[1], e[2] * r[0] - e[0] * r[2], e[0] * r[1] - e[1] * r[0]};
  }

  const AnalysisModel& an_;
  Vec3 centre_{};
  double extent_ = 0;
};

// A rigid motion of the whole that no support or spring resists: the
// equation where it moves a node most, or 0.
Index RigidMechanism(const AnalysisModel& an, const ElementStiffness& k, const std::vector<bool>& structure) {
  const RigidMotions motions(an);
  std::vector<bool> holds(EqSlot(k.EqCount()) + 1, false);
  for (Index eq = 1; eq <= k.EqCount(); ++eq) holds[EqSlot(eq)] = k.Prescribed(eq);
  for (std::int32_t s = 1; s <= an.SpringCount(); ++s)
    for (std::size_t j = 1; j <= 6; ++j)
      if (an.anSpringK[EqSlot(s)][j] != 0) holds[EqSlot((Index{an.anSpringNode[EqSlot(s)]} - 1) * 6) + j] = true;
  // The rows of the motions at every holding degree of freedom, reduced
  // to at most six by elimination with full pivoting; what is left without
  // a pivot moves freely.
  std::vector<std::array<double, 6>> rows;
  for (Index eq = 1; eq <= k.EqCount(); ++eq) {
    const Index node = (eq - 1) / 6 + 1;
    if (!holds[EqSlot(eq)] || (EqSlot(node) < an.anNodeFrame.size() && an.anNodeFrame[EqSlot(node)] != 0)) continue;
    std::array<double, 6> r{};
    for (int m = 0; m < 6; ++m) r[EqSlot(m)] = motions.At(static_cast<std::int32_t>(node), static_cast<int>((eq - 1) % 6), m);
    rows.push_back(r);
  }
  std::array<int, 6> col{0, 1, 2, 3, 4, 5};
  std::size_t rank = 0;
  for (; rank < 6; ++rank) {
    std::size_t pr = 0, pc = 0;
    double best = 0;
    for (std::size_t i = rank; i < rows.size(); ++i)
      for (std::size_t c = rank; c < 6; ++c)
        if (std::fabs(rows[i][c]) > best) {
          best = std::fabs(rows[i][c]);
          pr = i;
          pc = c;
        }
    if (!(best > kRigidTolerance)) break;
    std::swap(rows[rank], rows[pr]);
    for (auto& r : rows) std::swap(r[rank], r[pc]);
    std::swap(col[rank], col[pc]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (i == rank) continue;
      const double f = rows[i][rank] / rows[rank][rank];
      if (f != 0)
        for (std::size_t c = rank; c < 6; ++c) rows[i][c] -= f * rows[rank][c];
    }
  }
  if (rank == 6) return 0;
  // One free motion: its free column 1, the pivot columns from it.
  std::array<double, 6> weights{};
  weights[EqSlot(col[rank])] = 1;
  for (std::size_t i = 0; i < rank; ++i) weights[EqSlot(col[i])] = -rows[i][rank] / rows[i][i];
  LargestMove moved;
  for (Index eq = 1; eq <= k.EqCount(); ++eq) {
    const Index node = (eq - 1) / 6 + 1;
    if (k.Prescribed(eq) || !structure[EqSlot(node)] || !IsTranslation(eq)) continue;
    double v = 0;
    for (int m = 0; m < 6; ++m) v += weights[EqSlot(m)] * motions.At(static_cast<std::int32_t>(node), static_cast<int>((eq - 1) % 6), m);
    if (std::fabs(v) > moved.size) moved = {eq, std::fabs(v)};
  }
  if (moved.eq != 0) return moved.eq;
  for (Index eq = 1; eq <= k.EqCount(); ++eq)
    if (!k.Prescribed(eq) && structure[EqSlot((eq - 1) / 6 + 1)]) return eq;
  return 0;
}

// ---- The rank of the stiffness without tokens -----------------------------

// A pivot at most this share of its equation's diagonal is rounding. With
// stiffnesses of one size the pivots of a sound structure keep more than
// 1e-12 of their diagonals (a cantilever cut into 8000 segments); a free
// mode keeps what the element matrices, formed in doubles, leave of their
// rigid motions: some 3e-15.
constexpr long double kRankPivotShare = 1e-13L;

// An element's section with each stiffness it really has made of one size
// over its length: EA/L and 12EI/L^3 are 1, GJ/L is scale^2 (a turn
// counted by what it moves at the distance `scale`); what it has only as a
// token (the torsion link's area among them), or not at all, 0.
SectionRow UnitSection(const SectionRow& s, bool tokenArea, double token, double L, double scale) {
  auto real = [token](double v) { return std::isfinite(v) && v > 0 && v != token; };
  SectionRow u;
  if (!(s.E > 0)) return u;
  u.E = 1;
  u.Poisson = s.Poisson;
  u.A = real(s.A) && !tokenArea ? L : 0;
  u.Iy = real(s.Iy) ? L * L * L / 12 : 0;
  u.Iz = real(s.Iz) ? L * L * L / 12 : 0;
  u.J = real(s.J) ? 2 * (1 + s.Poisson) * L * scale * scale : 0;
  return u;
}

double LengthOf(const AnalysisModel& an, std::int32_t e) {
  const auto [a, b] = an.anElemNode[EqSlot(e)];
  const double dx = an.anNodeX[EqSlot(b)] - an.anNodeX[EqSlot(a)];
  const double dy = an.anNodeY[EqSlot(b)] - an.anNodeY[EqSlot(a)];
  const double dz = an.anNodeZ[EqSlot(b)] - an.anNodeZ[EqSlot(a)];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The upper half of the band of that stiffness in extended precision, the
// prescribed equations left out (a diagonal of 1, no couplings). Turns are
// counted by what they move at the mean length of the elements, so that
// bending and torsion terms are of the size of the others. Springs hold
// their degrees of freedom with a unit stiffness.
class UnitBand {
 public:
  UnitBand(const AnalysisModel& an, const SectionRows& rows) : n_(Index{an.anNodeCount} * 6) {
    Index span = 0;
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
      const auto& ends = an.anElemNode[EqSlot(e)];
      span = std::max(span, static_cast<Index>(std::abs(ends[0] - ends[1])));
    }
    width_ = (span + 1) * 6;
    band_.assign(EqSlot(n_ + 1) * EqSlot(width_), 0.0L);
    prescribed_.assign(EqSlot(n_) + 1, false);
    for (std::int32_t s = 1; s <= an.SupportCount(); ++s)
      for (std::size_t j = 1; j <= 6; ++j)
        if (an.anSupportFlag[EqSlot(s)][j] > 0) prescribed_[EqSlot((Index{an.anSupportNode[EqSlot(s)]} - 1) * 6) + j] = true;
    const double token = rows.secRow[kAxialLinkRow].Iz;
    double total = 0;
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) total += LengthOf(an, e);
    scale_ = an.anElemCount > 0 && total > 0 ? total / an.anElemCount : 1;
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
      const double L = LengthOf(an, e);
      MemberMatrices m = MemberMatricesOf(an, rows, e, L);
      const std::int32_t row = an.anElemSection[EqSlot(e)];
      m.k = LocalMemberStiffness(UnitSection(rows.secRow[EqSlot(row)], row == kTorsionLinkRow, token, L, scale_), L);
      AddElement(m);
    }
    for (std::int32_t s = 1; s <= an.SpringCount(); ++s)
      for (std::size_t j = 1; j <= 6; ++j) {
        const Index i = (Index{an.anSpringNode[EqSlot(s)]} - 1) * 6 + static_cast<Index>(j);
        if (an.anSpringK[EqSlot(s)][j] != 0) Add(i, i, 1);
      }
    for (const AnalysisModel::SpinRestraint& h : an.anSpinRestraint) {
      const Index first = (Index{h.node} - 1) * 6 + 4;
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
          Add(first + static_cast<Index>(r), first + static_cast<Index>(c), static_cast<long double>(h.axis[r]) * h.axis[c]);
    }
    for (Index i = 1; i <= n_; ++i)
      if (prescribed_[EqSlot(i)]) At(i, i) = 1;
  }

  Index Size() const { return n_; }
  Index Width() const { return width_; }
  // Entry (i, j), j from i to i + width - 1.
  long double& At(Index i, Index j) { return band_[EqSlot(i) * EqSlot(width_) + EqSlot(j - i)]; }

 private:
  void Add(Index i, Index j, long double v) {
    if (prescribed_[EqSlot(i)] || prescribed_[EqSlot(j)] || j < i) return;
    At(i, j) += v;
  }

  // T^t k T of the element, into its places.
  void AddElement(const MemberMatrices& m) {
    std::array<std::array<long double, 13>, 13> kt{};
    for (std::size_t a = 1; a <= 12; ++a)
      for (std::size_t b = 1; b <= 12; ++b) {
        long double sum = 0;
        for (std::size_t c = 1; c <= 12; ++c) sum += static_cast<long double>(m.k[a][c]) * m.t[c][b];
        kt[a][b] = sum;
      }
    for (std::size_t a = 1; a <= 12; ++a)
      for (std::size_t b = 1; b <= 12; ++b) {
        long double sum = 0;
        for (std::size_t c = 1; c <= 12; ++c) sum += static_cast<long double>(m.t[c][a]) * kt[c][b];
        if (sum != 0) Add(m.eq[a], m.eq[b], sum * Counted(m.eq[a]) * Counted(m.eq[b]));
      }
  }

  long double Counted(Index eq) const { return IsTranslation(eq) ? 1.0L : 1.0L / scale_; }

  double scale_ = 1;
  Index n_ = 0, width_ = 0;
  std::vector<long double> band_;
  std::vector<bool> prescribed_;
};

// The elimination of the band without pivoting; a pivot that is rounding of
// its diagonal is left out with its row. Returns the equations left out.
std::vector<Index> EliminateLeavingOut(UnitBand& k) {
  const Index n = k.Size(), w = k.Width();
  std::vector<long double> diagonal(EqSlot(n) + 1);
  for (Index i = 1; i <= n; ++i) diagonal[EqSlot(i)] = k.At(i, i);
  std::vector<Index> left;
  for (Index i = 1; i <= n; ++i) {
    const long double p = k.At(i, i);
    const Index last = std::min(n, i + w - 1);
    if (!(p > kRankPivotShare * diagonal[EqSlot(i)])) {
      left.push_back(i);
      for (Index j = i; j <= last; ++j) k.At(i, j) = 0;
      continue;
    }
    for (Index j = i + 1; j <= last; ++j) {
      const long double f = k.At(i, j) / p;
      if (f == 0) continue;
      for (Index c = j; c <= last; ++c) k.At(j, c) -= f * k.At(i, c);
    }
  }
  return left;
}

// The mode of left-out equation `free`: 1 there, 0 at the others left out,
// the rest from the eliminated rows.
std::vector<long double> ModeOf(UnitBand& k, const std::vector<bool>& leftOut, Index free) {
  std::vector<long double> x(EqSlot(k.Size()) + 1, 0.0L);
  x[EqSlot(free)] = 1;
  Index lowest = free;  // the lowest equation the mode moves so far
  for (Index j = free - 1; j >= 1 && lowest - j < k.Width(); --j) {
    if (leftOut[EqSlot(j)]) continue;
    long double sum = 0;
    const Index last = std::min(k.Size(), j + k.Width() - 1);
    for (Index c = j + 1; c <= last; ++c) sum += k.At(j, c) * x[EqSlot(c)];
    x[EqSlot(j)] = -sum / k.At(j, j);
    if (x[EqSlot(j)] != 0) lowest = j;
  }
  return x;
}

// The loads of the model at every equation.
std::vector<long double> LoadsOf(const AnalysisModel& an) {
  std::vector<long double> f(EqSlot(Index{an.anNodeCount} * 6) + 1, 0.0L);
  for (std::int32_t l = 1; l <= an.LoadEntryCount(); ++l)
    for (std::size_t j = 1; j <= 6; ++j)
      f[EqSlot((Index{an.anLoadEntryNode[EqSlot(l)]} - 1) * 6) + j] += an.anLoadEntryValue[EqSlot(l)][j];
  return f;
}

// Where a mode is a mechanism: the largest translation of a node of the
// structure, or, for a mode the loads turn, its largest turn there; 0 when
// it is neither.
Index MechanismOfMode(const std::vector<long double>& x, const std::vector<bool>& structure,
                      const std::vector<long double>& f) {
  long double largest = 0, work = 0, workTerms = 0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    largest = std::max(largest, std::fabs(x[i]));
    work += f[i] * x[i];
    workTerms += std::fabs(f[i] * x[i]);
  }
  const bool driven = workTerms > 0 && std::fabs(work) > 1e-9L * workTerms;
  LargestMove moved, turned;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const auto eq = static_cast<Index>(i);
    const auto a = static_cast<double>(std::fabs(x[i]));
    if (!structure[EqSlot((eq - 1) / 6 + 1)] || !(a > 1e-6 * static_cast<double>(largest))) continue;
    LargestMove& l = IsTranslation(eq) ? moved : turned;
    if (a > l.size) l = {eq, a};
  }
  if (moved.eq != 0) return moved.eq;
  return driven ? turned.eq : 0;
}

}  // namespace mechanism_internal

using namespace mechanism_internal;

std::int64_t FindMechanismByRank(const AnalysisModel& an, const SectionRows& rows) {
  UnitBand k(an, rows);
  const std::vector<Index> left = EliminateLeavingOut(k);
  std::vector<bool> leftOut(EqSlot(k.Size()) + 1, false);
  for (const Index i : left) leftOut[EqSlot(i)] = true;
  const std::vector<bool> structure = StructureNodes(an);
  const std::vector<long double> f = LoadsOf(an);
  for (const Index i : left)
    if (const Index eq = MechanismOfMode(ModeOf(k, leftOut, i), structure, f); eq != 0) return eq;
  return 0;
}

SectionRows TokenRows(const SectionRows& rows) {
  const double soft = rows.secRow[kAxialLinkRow].Iz;  // the second moment that stands for none
  SectionRows token;
  for (int r = 0; r < kSectionRowCount; ++r) {
    const SectionRow& s = rows.secRow[EqSlot(r)];
    SectionRow& t = token.secRow[EqSlot(r)];
    t.E = s.E;
    t.Poisson = s.Poisson;
    t.A = r == kTorsionLinkRow ? s.A : 0;
    t.Iz = s.Iz == soft ? s.Iz : 0;
    t.Iy = s.Iy == soft ? s.Iy : 0;
    t.J = s.J == soft ? s.J : 0;
  }
  return token;
}

std::int64_t FindMechanism(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& elemLengths,
                           const solver::BandFactors& factors, const std::vector<double>& u) {
  const SectionRows tokenRows = TokenRows(rows);
  const ElementStiffness whole(an, rows, elemLengths);
  const ElementStiffness tokens(an, tokenRows, elemLengths);
  const std::vector<bool> structure = StructureNodes(an);
  const std::vector<Index> moving = Equations(structure, whole, true);
  const std::vector<Index> all = Equations(structure, whole, false);

  // The structure as one body.
  if (const Index eq = RigidMechanism(an, whole, structure); eq != 0) return eq;

  // Every mode that moves a node, driven by the probe: where the tokens
  // carry the probe, it moves a mode they alone hold, and that mode moves
  // most where the probe's displacement is largest.
  const std::vector<double> p = ProbeLoad(whole.EqCount(), moving);
  const std::vector<double> v = Solved(factors, p);
  if (TokensCarry(an, whole, tokens, v)) {
    const LargestMove l = LargestOf(v, moving);
    if (l.eq != 0) return l.eq;
  }

  // The loads of the pattern on what only tokens hold: where the tokens make
  // most of the displacement.
  if (TokensCarry(an, whole, tokens, u)) {
    const LargestMove l = LargestOf(Solved(factors, ElementsTimes(an, tokens, u)), all);
    if (l.eq != 0) return l.eq;
  }
  return 0;
}

}  // namespace frame::Zenk3D_Engine
