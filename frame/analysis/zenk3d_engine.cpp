#include "frame/analysis/zenk3d_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "common/engineering/local_axes.h"

namespace frame::Zenk3D_Engine {
namespace {

using Index = std::int64_t;

// A run-time error of the solve: ends the run with state 4.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Leaves the run at once with the state already set (1, 2, 3, 6) or after a
// stop request.
struct RunEnded {};

// 12 x 12 member matrices, 1-based like the degrees of freedom they hold:
// ux, uy, uz, rx, ry, rz of the start node, then of the end node.
using Mat12 = std::array<std::array<double, 13>, 13>;
using Vec12 = std::array<double, 13>;

struct MemberWork {
  std::array<Index, 13> memEq{};
  Vec12 memDisp{};
  Vec12 memForce{};
  Mat12 memK{};
  Mat12 memKT{};
  Mat12 memT{};
};

// The band and vectors of one solve. anBand holds rows 0..anEqCount of
// columns 0..anHalfBand, row-major: column k of row i is K(i, i + k - 1),
// k = 1 the diagonal.
struct BandWork {
  Index anEqCount = 0;
  Index anHalfBand = 0;
  std::size_t width = 0;  // anHalfBand + 1
  std::vector<double> anElemLength;
  std::vector<double> anBand;
  std::vector<double> anRhs;
  std::vector<double> anPivotRow;
  std::vector<double> anKd;
  std::vector<double> originalDiag;  // diagonal of each equation before the elimination

  double& Band(Index i, Index k) { return anBand[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(k)]; }
  // Columns in use in row i: the half-band, shortened at the end of the matrix.
  Index RowWidth(Index i) const { return anEqCount < i + anHalfBand - 1 ? anEqCount - i + 1 : anHalfBand; }
};

std::string Text(Index n) { return std::to_string(n); }

Index NodeOfEquation(Index eq) { return (eq - 1) / 6 + 1; }

// Entries needed for items 1..count (slot 0 unused; nothing for no items).
Index Needed(std::int32_t count) { return count > 0 ? Index{count} + 1 : 0; }

void CheckVector(std::size_t size, Index needed, const char* name) {
  if (static_cast<Index>(size) < needed)
    throw EngineError(std::string(name) + " holds " + Text(static_cast<Index>(size)) + " entries, " +
                      Text(needed) + " needed");
}

void CheckNode(std::int32_t node, std::int32_t nodeCount, const std::string& where) {
  if (node < 1 || node > nodeCount)
    throw EngineError(where + " names node " + Text(node) + ", outside 1.." + Text(nodeCount));
}

void CheckFinite(double v, const std::string& where) {
  if (!std::isfinite(v)) throw EngineError(where + " is not a finite number");
}

// Every index the solve will use is checked here, so that nothing is read or
// written outside the tables.
void ValidateInputs(const AnalysisModel& an, const SectionRows& rows, int curPattern) {
  if (curPattern < 1 || curPattern > kMaxLoadPatterns)
    throw EngineError("load pattern " + Text(curPattern) + " outside 1.." + Text(kMaxLoadPatterns));
  const std::int32_t n = an.anNodeCount;
  const std::int32_t e = an.anElemCount;
  if (n < 0 || e < 0) throw EngineError("negative node or element count");
  CheckVector(an.anNodeX.size(), Needed(n), "anNodeX");
  CheckVector(an.anNodeY.size(), Needed(n), "anNodeY");
  CheckVector(an.anNodeZ.size(), Needed(n), "anNodeZ");
  CheckVector(an.anElemNode.size(), Needed(e), "anElemNode");
  CheckVector(an.anElemSection.size(), Needed(e), "anElemSection");
  CheckVector(an.anElemAngle.size(), Needed(e), "anElemAngle");
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    CheckFinite(an.anNodeX[k], "X of node " + Text(i));
    CheckFinite(an.anNodeY[k], "Y of node " + Text(i));
    CheckFinite(an.anNodeZ[k], "Z of node " + Text(i));
  }
  for (std::int32_t i = 1; i <= e; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string where = "element " + Text(i);
    CheckNode(an.anElemNode[k][0], n, where);
    CheckNode(an.anElemNode[k][1], n, where);
    const std::int32_t row = an.anElemSection[k];
    if (row < 0 || row >= kSectionRowCount)
      throw EngineError(where + " uses section row " + Text(row) + ", outside 0.." + Text(kSectionRowCount - 1));
    CheckFinite(an.anElemAngle[k], "code angle of " + where);
    for (int c = 1; c <= 7; ++c)
      CheckFinite(rows.secRow[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)],
                  "value " + Text(c) + " of section row " + Text(row));
  }
  const std::int32_t loads = an.LoadEntryCount();
  CheckVector(an.anLoadEntryValue.size(), Needed(loads), "anLoadEntryValue");
  for (std::int32_t l = 1; l <= loads; ++l) {
    const auto k = static_cast<std::size_t>(l);
    CheckNode(an.anLoadEntryNode[k], n, "load entry " + Text(l));
    for (std::size_t j = 1; j <= 6; ++j) CheckFinite(an.anLoadEntryValue[k][j], "load entry " + Text(l));
  }
  const std::int32_t springs = an.SpringCount();
  CheckVector(an.anSpringK.size(), Needed(springs), "anSpringK");
  CheckVector(an.anSpringRhs.size(), Needed(springs), "anSpringRhs");
  for (std::int32_t s = 1; s <= springs; ++s) {
    const auto k = static_cast<std::size_t>(s);
    CheckNode(an.anSpringNode[k], n, "spring entry " + Text(s));
    for (std::size_t j = 1; j <= 6; ++j) {
      CheckFinite(an.anSpringK[k][j], "spring entry " + Text(s));
      CheckFinite(an.anSpringRhs[k][j], "spring entry " + Text(s));
    }
  }
  const std::int32_t supports = an.SupportCount();
  CheckVector(an.anSupportFlag.size(), Needed(supports), "anSupportFlag");
  CheckVector(an.anSupportValue.size(), Needed(supports), "anSupportValue");
  for (std::int32_t s = 1; s <= supports; ++s) {
    const auto k = static_cast<std::size_t>(s);
    CheckNode(an.anSupportNode[k], n, "support entry " + Text(s));
    for (std::size_t j = 1; j <= 6; ++j)
      if (an.anSupportFlag[k][j] > 0) CheckFinite(an.anSupportValue[k][j], "support entry " + Text(s));
  }
}

class Solver {
 public:
  Solver(AnalysisModel& an, const SectionRows& rows, int curPattern, AnalysisRunState& run,
         ResultTables& results, const ProgressPoint& progress)
      : an_(an), rows_(rows), pattern_(curPattern), run_(run), results_(results), progress_(progress) {}

  void Run();

 private:
  void AllocateBand();
  void CalcMemberGeometry();
  void SetLoadVector();
  void MakeMemberIndex(Index e, int flag);
  void MakeTransMatrix(Index e);
  void MakeMemberStiffness(Index e, int flag);
  void AssembleBand();
  void AssembleElements();
  void ApplySprings();
  void ApplySupports();
  void ApplyPrescribedDof(Index i, double v);
  void BandGaussForward();
  void CheckPivot(Index i, double pivot);
  void LastPivot();
  void BandBackSubstitute();
  void StoreNodeResults();
  void CalcMemberForces();
  void CalcReactions();
  void ProgressPointAt(int value);

  AnalysisModel& an_;
  const SectionRows& rows_;
  const int pattern_;
  AnalysisRunState& run_;
  ResultTables& results_;
  const ProgressPoint& progress_;
  BandWork w_;
  MemberWork m_;
  int bar_ = 0;  // value of the step bar
};

void Solver::ProgressPointAt(int value) {
  bar_ = value;
  if (progress_) progress_(value);
  if (run_.runStopFlag == 1) throw RunEnded{};
}

void Solver::AllocateBand() {
  Index m = 0;
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    const auto& ends = an_.anElemNode[static_cast<std::size_t>(e)];
    m = std::max(m, std::abs(Index{ends[0]} - Index{ends[1]}));
  }
  w_.anHalfBand = (m + 1) * 6;
  w_.width = static_cast<std::size_t>(w_.anHalfBand) + 1;
  const auto rowsNeeded = static_cast<std::size_t>(w_.anEqCount) + 1;
  if (w_.width > std::vector<double>().max_size() / rowsNeeded)
    throw EngineError("the band of " + Text(w_.anEqCount) + " equations and half-bandwidth " +
                      Text(w_.anHalfBand) + " is too large to hold");
  w_.anBand.assign(rowsNeeded * w_.width, 0.0);
  w_.anPivotRow.assign(w_.width, 0.0);
}

void Solver::CalcMemberGeometry() {
  const auto elems = static_cast<std::size_t>(an_.anElemCount) + 1;
  for (auto* axis : {&an_.anAxisX, &an_.anAxisY, &an_.anAxisZ})
    if (axis->size() < elems) axis->resize(elems);
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    const auto k = static_cast<std::size_t>(e);
    const auto a = static_cast<std::size_t>(an_.anElemNode[k][0]);
    const auto b = static_cast<std::size_t>(an_.anElemNode[k][1]);
    const double dx = an_.anNodeX[b] - an_.anNodeX[a];
    const double dy = an_.anNodeY[b] - an_.anNodeY[a];
    const double dz = an_.anNodeZ[b] - an_.anNodeZ[a];
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    w_.anElemLength[k] = length;
    if (length == 0) {
      run_.runState = kRunZeroLength;
      throw RunEnded{};
    }
    CheckFinite(length, "length of element " + Text(e));
    auto& x = an_.anAxisX[k];
    x = {dx / length, dy / length, dz / length};
    // The axis routine cleans the x component of the stored axis in place.
    const geometry::Vec3 z = engineering::CalcLocalAxes(x[0], x[1], x[2], an_.anElemAngle[k]);
    an_.anAxisZ[k] = {z.x, z.y, z.z};
    const geometry::Vec3 y = engineering::CalcLocalAxes(x[0], x[1], x[2], an_.anElemAngle[k] - 90);
    an_.anAxisY[k] = {y.x, y.y, y.z};
  }
}

void Solver::SetLoadVector() {
  for (std::int32_t l = 1; l <= an_.LoadEntryCount(); ++l) {
    const auto k = static_cast<std::size_t>(l);
    const Index base = (Index{an_.anLoadEntryNode[k]} - 1) * 6;
    for (std::size_t j = 1; j <= 6; ++j) w_.anRhs[static_cast<std::size_t>(base) + j] = an_.anLoadEntryValue[k][j];
  }
}

void Solver::MakeTransMatrix(Index e) {
  const auto k = static_cast<std::size_t>(e);
  const std::array<double, 3>* lambda[3] = {&an_.anAxisX[k], &an_.anAxisY[k], &an_.anAxisZ[k]};
  for (std::size_t block = 0; block < 4; ++block)
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t c = 0; c < 3; ++c) m_.memT[block * 3 + r + 1][block * 3 + c + 1] = (*lambda[r])[c];
}

void Solver::MakeMemberStiffness(Index e, int flag) {
  const auto k = static_cast<std::size_t>(e);
  const auto& sec = rows_.secRow[static_cast<std::size_t>(an_.anElemSection[k])];
  const double E = sec[1];
  const double G = E / ((sec[2] + 1) * 2);
  const double A = sec[4], Iz = sec[5], Iy = sec[6], J = sec[7];
  const double L = w_.anElemLength[k];
  const double L2 = L * L;
  const double L3 = L2 * L;
  Mat12& K = m_.memK;
  auto sym = [&K](int a, int b, double v) { K[a][b] = v; K[b][a] = v; };

  const double ea = E * A / L;
  K[1][1] = K[7][7] = ea;
  sym(1, 7, -ea);

  const double z12 = 12 * E * Iz / L3, z6 = 6 * E * Iz / L2, z4 = 4 * E * Iz / L, z2 = 2 * E * Iz / L;
  K[2][2] = K[8][8] = z12;
  sym(2, 8, -z12);
  sym(2, 6, z6);
  sym(2, 12, z6);
  sym(6, 8, -z6);
  sym(8, 12, -z6);
  K[6][6] = K[12][12] = z4;
  sym(6, 12, z2);

  const double y12 = 12 * E * Iy / L3, y6 = 6 * E * Iy / L2, y4 = 4 * E * Iy / L, y2 = 2 * E * Iy / L;
  K[3][3] = K[9][9] = y12;
  sym(3, 9, -y12);
  sym(3, 5, -y6);
  sym(3, 11, -y6);
  sym(5, 9, y6);
  sym(9, 11, y6);
  K[5][5] = K[11][11] = y4;
  sym(5, 11, y2);

  const double gj = G * J / L;
  K[4][4] = K[10][10] = gj;
  sym(4, 10, -gj);

  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b)
      if (!std::isfinite(K[a][b])) throw EngineError("the stiffness of element " + Text(e) + " is not finite");

  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b) {
      double s = 0;
      for (int c = 1; c <= 12; ++c) s = s + K[a][c] * m_.memT[c][b];
      m_.memKT[a][b] = s;
    }
  if (flag > 0) return;
  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b) {
      double s = 0;
      for (int c = 1; c <= 12; ++c) s = s + m_.memT[c][a] * m_.memKT[c][b];
      K[a][b] = s;
    }
}

void Solver::MakeMemberIndex(Index e, int flag) {
  const auto& ends = an_.anElemNode[static_cast<std::size_t>(e)];
  for (int end = 0; end < 2; ++end)
    for (int d = 1; d <= 6; ++d) m_.memEq[static_cast<std::size_t>(end * 6 + d)] = (Index{ends[end]} - 1) * 6 + d;
  if (flag > 0)
    for (std::size_t i = 1; i <= 12; ++i) m_.memDisp[i] = w_.anRhs[static_cast<std::size_t>(m_.memEq[i])];
  m_.memK = Mat12{};
  m_.memT = Mat12{};
  MakeTransMatrix(e);
  MakeMemberStiffness(e, flag);
}

void Solver::AssembleBand() {
  for (std::size_t a = 1; a <= 12; ++a)
    for (std::size_t b = a; b <= 12; ++b) {
      const Index p = m_.memEq[a], q = m_.memEq[b];
      const Index r = std::min(p, q), c = std::max(p, q);
      w_.Band(r, c - r + 1) += m_.memK[a][b];
    }
}

void Solver::AssembleElements() {
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    MakeMemberIndex(e, 0);
    AssembleBand();
  }
}

void Solver::ApplySprings() {
  for (std::int32_t s = 1; s <= an_.SpringCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j) {
      const Index i = (Index{an_.anSpringNode[k]} - 1) * 6 + static_cast<Index>(j);
      w_.Band(i, 1) = w_.Band(i, 1) - an_.anSpringK[k][j];
      double& rhs = w_.anRhs[static_cast<std::size_t>(i)];
      rhs = an_.anSpringRhs[k][j] + rhs;
    }
  }
}

void Solver::ApplyPrescribedDof(Index i, double v) {
  double* rhs = w_.anRhs.data();
  for (Index o = std::max<Index>(1, i - w_.anHalfBand + 1); o <= i - 1; ++o) {
    double& kio = w_.Band(o, i - o + 1);
    if (v != 0) rhs[o] = rhs[o] - kio * v;
    kio = 0;
  }
  const Index t = i + w_.anHalfBand - 1 > w_.anEqCount ? w_.anEqCount - i + 1 : w_.anHalfBand;
  for (Index c = 2; c <= t; ++c) {
    double& kic = w_.Band(i, c);
    if (v != 0) rhs[i + c - 1] = rhs[i + c - 1] - kic * v;
    kic = 0;
  }
  w_.Band(i, 1) = 1;
  rhs[i] = v;
}

void Solver::ApplySupports() {
  for (std::int32_t s = 1; s <= an_.SupportCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j)
      if (an_.anSupportFlag[k][j] > 0)
        ApplyPrescribedDof((Index{an_.anSupportNode[k]} - 1) * 6 + static_cast<Index>(j), an_.anSupportValue[k][j]);
  }
}

// A pivot of exactly zero, an equation without any stiffness of its own, or
// a pivot that the elimination has cancelled down to rounding noise of its
// original diagonal: the structure is a mechanism at this node.
void Solver::CheckPivot(Index i, double pivot) {
  const double original = w_.originalDiag[static_cast<std::size_t>(i)];
  if (pivot == 0 || original == 0 || std::fabs(pivot) <= kMechanismPivotRatio * std::fabs(original)) {
    run_.runState = kRunSingular;
    run_.runBadNode = i >= 1 ? static_cast<std::int32_t>(NodeOfEquation(i)) : 0;
    throw RunEnded{};
  }
}

void Solver::BandGaussForward() {
  const Index neq = w_.anEqCount;
  const Index step = neq / 16;
  Index counter = step;
  double* const band = w_.anBand.data();
  double* const rhs = w_.anRhs.data();
  double* const pivotRow = w_.anPivotRow.data();
  const std::size_t width = w_.width;
  for (Index i = 1; i <= neq - 1; ++i) {
    const Index m = w_.RowWidth(i);
    double* const rowI = band + static_cast<std::size_t>(i) * width;
    const double pivot = rowI[1];
    CheckPivot(i, pivot);
    for (Index t = 2; t <= m; ++t) pivotRow[t] = rowI[t] / pivot;
    rhs[i] = rhs[i] / pivot;
    const double rhsI = rhs[i];
    for (Index v = 2; v <= m; ++v) {
      const double f = rowI[v];
      if (f == 0) continue;
      // Column j of the pivot row meets column j - v + 1 of row k.
      const Index k = i + v - 1;
      double* __restrict rowK = band + (static_cast<std::size_t>(k) * width + 1 - static_cast<std::size_t>(v));
      const double* __restrict piv = pivotRow;
      for (Index j = v; j <= m; ++j) rowK[j] = rowK[j] - f * piv[j];
      rhs[k] = rhs[k] - f * rhsI;
    }
    --counter;
    if (bar_ < 95 && counter == 0) {
      ProgressPointAt(bar_ + 5);
      counter = step;
    }
  }
}

void Solver::LastPivot() {
  const Index neq = w_.anEqCount;
  const double pivot = w_.Band(neq, 1);
  CheckPivot(neq, pivot);
  w_.anRhs[static_cast<std::size_t>(neq)] = w_.anRhs[static_cast<std::size_t>(neq)] / pivot;
}

void Solver::BandBackSubstitute() {
  double* const rhs = w_.anRhs.data();
  for (Index i = w_.anEqCount - 1; i >= 1; --i) {
    const Index m = w_.RowWidth(i);
    const double* rowI = w_.anBand.data() + static_cast<std::size_t>(i) * w_.width;
    double s = 0;
    for (Index j = 2; j <= m; ++j) s = s + rhs[i + j - 1] * rowI[j];
    rhs[i] = rhs[i] - s / rowI[1];
  }
  for (Index i = 1; i <= w_.anEqCount; ++i)
    if (!std::isfinite(rhs[i]))
      throw EngineError("the displacement of node " + Text(NodeOfEquation(i)) + " is not finite");
}

void Solver::StoreNodeResults() {
  PatternResults& p = results_.Writable(pattern_);
  const double limit = run_.runDispLimit;
  for (Index n = 1; n <= an_.anNodeCount; ++n) {
    const double* d = w_.anRhs.data() + (n - 1) * 6;
    NodeResult& r = p.Node.at(static_cast<std::size_t>(n));
    r.Dx = d[1];
    r.Dy = d[2];
    r.Dz = d[3];
    r.Rx = d[4];
    r.Ry = d[5];
    r.Rz = d[6];
    r.Dabs = std::sqrt(r.Dx * r.Dx + r.Dy * r.Dy + r.Dz * r.Dz);

    // The first node over the displacement limit wins over any rotation
    // found at the same or an earlier node; a displacement state is final.
    const std::int32_t before = run_.runState;
    const bool dispOver = r.Dabs > limit;
    if (before == kRunSuccess) {
      if (dispOver) run_.runState = kRunDispOverLimit;
      if (std::fabs(r.Rx) > kRotationLimit || std::fabs(r.Ry) > kRotationLimit || std::fabs(r.Rz) > kRotationLimit) {
        run_.runState = kRunRotationOverLimit;
        if (run_.runBadNode == 0) run_.runBadNode = static_cast<std::int32_t>(n);
      } else if (run_.runState != kRunSuccess && run_.runBadNode == 0) {
        run_.runBadNode = static_cast<std::int32_t>(n);
      }
    }
    if ((run_.runState == kRunRotationOverLimit || before == kRunRotationOverLimit) && dispOver) {
      run_.runState = kRunDispOverLimit;
      run_.runBadNode = static_cast<std::int32_t>(n);
    }
  }
  if (run_.runState != kRunSuccess) throw RunEnded{};
}

void Solver::CalcMemberForces() {
  PatternResults& p = results_.Writable(pattern_);
  const double axialSign = run_.runAxialSign, mySign = run_.runMySign, mzSign = run_.runMzSign;
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    MakeMemberIndex(e, 1);
    for (std::size_t a = 1; a <= 12; ++a) {
      double s = 0;
      for (std::size_t b = 1; b <= 12; ++b) s = s + m_.memKT[a][b] * m_.memDisp[b];
      m_.memForce[a] = s;
    }
    auto& ends = p.Elem.at(static_cast<std::size_t>(e));
    for (std::size_t j = 1; j <= 2; ++j)
      for (std::size_t c = 1; c <= 6; ++c) {
        const double factor = c == 1 ? axialSign : c == 5 ? mySign : c == 6 ? mzSign : 1.0;
        const double v = m_.memForce[(j - 1) * 6 + c] * factor;
        CheckFinite(v, "the end force of element " + Text(e));
        ends[j].EndForce[c] = v;
      }
  }
}

// K.d of the member stiffnesses alone: the springs and prescribed degrees of
// freedom are left out, so that the driver can take the reactions from it.
void Solver::CalcReactions() {
  std::fill(w_.anBand.begin(), w_.anBand.end(), 0.0);
  w_.anKd.assign(static_cast<std::size_t>(w_.anEqCount) + 1, 0.0);
  AssembleElements();
  const double* rhs = w_.anRhs.data();
  for (Index t = 1; t <= w_.anEqCount; ++t) {
    const Index m = w_.RowWidth(t);
    double s = 0;
    for (Index i = 1; i <= m; ++i) s = s + w_.Band(t, i) * rhs[t + i - 1];
    const Index mAbove = std::min(t - 1, w_.anHalfBand - 1);
    for (Index j = 1; j <= mAbove; ++j) s = s + w_.Band(t - j, j + 1) * rhs[t - j];
    w_.anKd[static_cast<std::size_t>(t)] = s;
  }
  w_.anRhs = w_.anKd;
  PatternResults& p = results_.Writable(pattern_);
  for (Index n = 1; n <= an_.anNodeCount; ++n) {
    NodeResult& r = p.Node.at(static_cast<std::size_t>(n));
    for (std::size_t j = 1; j <= 6; ++j) {
      const double v = w_.anRhs[static_cast<std::size_t>((n - 1) * 6) + j];
      CheckFinite(v, "the nodal force of node " + Text(n));
      r.Reaction[j] = v;
    }
  }
}

void Solver::Run() {
  w_.anEqCount = Index{an_.anNodeCount} * 6;
  w_.anElemLength.assign(static_cast<std::size_t>(an_.anElemCount) + 1, 0.0);
  w_.anRhs.assign(static_cast<std::size_t>(w_.anEqCount) + 1, 0.0);
  AllocateBand();
  CalcMemberGeometry();
  SetLoadVector();
  AssembleElements();
  ApplySprings();
  ApplySupports();
  w_.originalDiag.assign(static_cast<std::size_t>(w_.anEqCount) + 1, 0.0);
  for (Index i = 1; i <= w_.anEqCount; ++i) w_.originalDiag[static_cast<std::size_t>(i)] = w_.Band(i, 1);

  ProgressPointAt(10);
  BandGaussForward();
  LastPivot();
  ProgressPointAt(90);
  BandBackSubstitute();
  ProgressPointAt(95);
  StoreNodeResults();
  CalcMemberForces();
  CalcReactions();
  ProgressPointAt(95);
}

// Leaves the pattern without results, so that nothing of an unfinished or
// failed solve, nor of an earlier run, can be read as its results.
void ClearPattern(ResultTables& results, int pattern) {
  if (pattern >= 1 && pattern <= kMaxLoadPatterns) results.Clear(pattern);
}

}  // namespace

SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress) {
  SolveCaseOutcome outcome;
  run.runState = kRunSuccess;
  run.runBadNode = 0;
  try {
    ValidateInputs(an, rows, curPattern);
    if (an.anNodeCount != run.lastSolveNodeCount || an.anElemCount != run.lastSolveElemCount ||
        an.anNodeCount != results.NodeDim() || an.anElemCount != results.ElemDim()) {
      results.Redim(an.anNodeCount, an.anElemCount);
      outcome.allPatternsCleared = true;
    }
    ClearPattern(results, curPattern);
    Solver(an, rows, curPattern, run, results, progress).Run();
    run.lastSolveNodeCount = an.anNodeCount;
    run.lastSolveElemCount = an.anElemCount;
    outcome.solved = true;
    return outcome;
  } catch (const RunEnded&) {
  } catch (const EngineError& e) {
    run.runState = kRunError;
    outcome.error = e.what();
  } catch (const std::bad_alloc&) {
    run.runState = kRunError;
    outcome.error = "not enough memory for the band of the model";
  } catch (const std::exception& e) {
    run.runState = kRunError;
    outcome.error = e.what();
  }
  ClearPattern(results, curPattern);
  return outcome;
}

}  // namespace frame::Zenk3D_Engine
