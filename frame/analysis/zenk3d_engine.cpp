#include "frame/analysis/zenk3d_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/engineering/local_axes.h"
#include "common/solver/run_shortage.h"
#include "frame/analysis/mechanism_check.h"
#include "frame/analysis/wide_refinement.h"
#include "platform/core/message_text.h"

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

using Mat12 = MemberMatrix;
using Vec12 = std::array<double, 13>;

struct MemberWork {
  std::array<Index, 13> memEq{};
  Vec12 memDisp{};
  Vec12 memForce{};
  Mat12 memK{};
  Mat12 memKT{};
  Mat12 memT{};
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
    const SectionRow& sec = rows.secRow[static_cast<std::size_t>(row)];
    for (const auto& [name, v] : {std::pair{"E", sec.E}, {"Poisson ratio", sec.Poisson}, {"density", sec.Density},
                                  {"A", sec.A}, {"Iz", sec.Iz}, {"Iy", sec.Iy}, {"J", sec.J}})
      CheckFinite(v, std::string(name) + " of section row " + Text(row));
  }
  // A node in the axes of an element is an end of it, and carries nothing
  // that is given in global axes: no load, spring or support.
  std::vector<bool> framed(static_cast<std::size_t>(n) + 1, false);
  for (std::int32_t i = 1; i <= n && static_cast<std::size_t>(i) < an.anNodeFrame.size(); ++i) {
    const std::int32_t f = an.anNodeFrame[static_cast<std::size_t>(i)];
    if (f == 0) continue;
    if (f < 1 || f > e) throw EngineError("node " + Text(i) + " takes the axes of element " + Text(f) + ", outside 1.." + Text(e));
    const auto& ends = an.anElemNode[static_cast<std::size_t>(f)];
    if (ends[0] != i && ends[1] != i) throw EngineError("node " + Text(i) + " takes the axes of element " + Text(f) + ", which does not reach it");
    framed[static_cast<std::size_t>(i)] = true;
  }
  auto requireGlobal = [&framed](std::int32_t node, const std::string& what) {
    if (framed[static_cast<std::size_t>(node)]) throw EngineError(what + " is given at node " + Text(node) + ", whose equations are in element axes");
  };
  const std::int32_t loads = an.LoadEntryCount();
  CheckVector(an.anLoadEntryValue.size(), Needed(loads), "anLoadEntryValue");
  for (std::int32_t l = 1; l <= loads; ++l) {
    const auto k = static_cast<std::size_t>(l);
    CheckNode(an.anLoadEntryNode[k], n, "load entry " + Text(l));
    requireGlobal(an.anLoadEntryNode[k], "load entry " + Text(l));
    for (std::size_t j = 1; j <= 6; ++j) CheckFinite(an.anLoadEntryValue[k][j], "load entry " + Text(l));
  }
  const std::int32_t springs = an.SpringCount();
  CheckVector(an.anSpringK.size(), Needed(springs), "anSpringK");
  CheckVector(an.anSpringRhs.size(), Needed(springs), "anSpringRhs");
  for (std::int32_t s = 1; s <= springs; ++s) {
    const auto k = static_cast<std::size_t>(s);
    CheckNode(an.anSpringNode[k], n, "spring entry " + Text(s));
    requireGlobal(an.anSpringNode[k], "spring entry " + Text(s));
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
    requireGlobal(an.anSupportNode[k], "support entry " + Text(s));
    for (std::size_t j = 1; j <= 6; ++j)
      if (an.anSupportFlag[k][j] > 0) CheckFinite(an.anSupportValue[k][j], "support entry " + Text(s));
  }
  for (std::size_t r = 0; r < an.anSpinRestraint.size(); ++r) {
    const AnalysisModel::SpinRestraint& hold = an.anSpinRestraint[r];
    const std::string what = "rotational restraint " + Text(static_cast<std::int64_t>(r) + 1);
    CheckNode(hold.node, n, what);
    requireGlobal(hold.node, what);
    for (const double v : {hold.axis[0], hold.axis[1], hold.axis[2], hold.k}) CheckFinite(v, what);
  }
}

// ---- One element ----------------------------------------------------------

using Mat3 = std::array<std::array<double, 3>, 3>;

// Rows: the local x, y and z axes of element e in global components.
Mat3 AxesOf(const AnalysisModel& an, std::int32_t e) {
  const auto k = static_cast<std::size_t>(e);
  return {an.anAxisX[k], an.anAxisY[k], an.anAxisZ[k]};
}

// The element whose axes node n's equations use; 0 for the global axes.
std::int32_t FrameOf(const AnalysisModel& an, std::int32_t n) {
  const auto k = static_cast<std::size_t>(n);
  return k < an.anNodeFrame.size() ? an.anNodeFrame[k] : 0;
}

// T: per end, the rotation from the axes of that end's node into the local
// axes of element e. A node in the axes of e itself needs none.
void MakeTransMatrix(const AnalysisModel& an, Index e, MemberWork& m) {
  const Mat3 lambda = AxesOf(an, static_cast<std::int32_t>(e));
  for (std::size_t end = 0; end < 2; ++end) {
    const std::int32_t frame = FrameOf(an, an.anElemNode[static_cast<std::size_t>(e)][end]);
    Mat3 block = lambda;
    if (frame == e) {
      block = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    } else if (frame != 0) {
      const Mat3 node = AxesOf(an, frame);  // global = node^t . node axes
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
          block[r][c] = lambda[r][0] * node[c][0] + lambda[r][1] * node[c][1] + lambda[r][2] * node[c][2];
    }
    for (std::size_t half = 0; half < 2; ++half) {
      const std::size_t base = end * 6 + half * 3;
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) m.memT[base + r + 1][base + c + 1] = block[r][c];
    }
  }
}

// Six values of node n (translations, rotations) from the node's axes into
// global axes.
void ToGlobal(const AnalysisModel& an, std::int32_t n, double* six) {
  const std::int32_t frame = FrameOf(an, n);
  if (frame == 0) return;
  const Mat3 axes = AxesOf(an, frame);
  for (std::size_t half = 0; half < 2; ++half) {
    double* v = six + half * 3;
    const std::array<double, 3> local{v[0], v[1], v[2]};
    for (std::size_t c = 0; c < 3; ++c) v[c] = axes[0][c] * local[0] + axes[1][c] * local[1] + axes[2][c] * local[2];
  }
}

}  // namespace

MemberMatrix LocalMemberStiffness(const SectionRow& sec, double L) {
  const double E = sec.E;
  const double G = E / ((sec.Poisson + 1) * 2);
  const double A = sec.A, Iz = sec.Iz, Iy = sec.Iy, J = sec.J;
  const double L2 = L * L;
  const double L3 = L2 * L;
  MemberMatrix K{};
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
  return K;
}

namespace {

// memKT = k.T of element e of length L; with `global`, memK = Tt.k.T, the
// stiffness in global axes (otherwise memK keeps the local k).
void MakeMemberStiffness(const AnalysisModel& an, const SectionRows& rows, Index e, double L, bool global,
                         MemberWork& m) {
  const auto k = static_cast<std::size_t>(e);
  m.memK = LocalMemberStiffness(rows.secRow[static_cast<std::size_t>(an.anElemSection[k])], L);
  Mat12& K = m.memK;
  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b)
      if (!std::isfinite(K[a][b])) throw EngineError("the stiffness of element " + Text(e) + " is not finite");

  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b) {
      double s = 0;
      for (int c = 1; c <= 12; ++c) s = s + K[a][c] * m.memT[c][b];
      m.memKT[a][b] = s;
    }
  if (!global) return;
  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b) {
      double s = 0;
      for (int c = 1; c <= 12; ++c) s = s + m.memT[c][a] * m.memKT[c][b];
      K[a][b] = s;
    }
}

// The equation numbers of element e and, with `global`, its stiffness in
// global axes; otherwise the local stiffness and k.T.
void MakeMember(const AnalysisModel& an, const SectionRows& rows, Index e, double L, bool global, MemberWork& m) {
  const auto& ends = an.anElemNode[static_cast<std::size_t>(e)];
  for (int end = 0; end < 2; ++end)
    for (int d = 1; d <= 6; ++d) m.memEq[static_cast<std::size_t>(end * 6 + d)] = (Index{ends[end]} - 1) * 6 + d;
  m.memK = Mat12{};
  m.memT = Mat12{};
  MakeTransMatrix(an, e, m);
  MakeMemberStiffness(an, rows, e, L, global, m);
}

// ---- The solve ------------------------------------------------------------

// The half-band from which the elimination goes by panels: below it the
// band is eliminated within a few milliseconds row by row. The rows below a
// panel (as many as the half-band) are shared among threads only while each
// thread gets some two hundred of them; with fewer, handing them out costs
// more than it saves.
constexpr Index kPanelHalfBand = 96;
constexpr Index kRowsPerThread = 200;

class Solver {
 public:
  Solver(AnalysisModel& an, const SectionRows& rows, int curPattern, AnalysisRunState& run,
         ResultTables& results, const ProgressPoint& progress, SolverWorkspace& ws)
      : an_(an), rows_(rows), pattern_(curPattern), run_(run), results_(results), progress_(progress), ws_(ws) {}

  // Solves the case. Over a limit (states 3, 6) the node displacements are
  // handed to overLimitNodes before the run ends.
  void Run(std::vector<NodeResult>& overLimitNodes);

 private:
  void AllocateBand();
  void CalcMemberGeometry();
  void SetLoadVector();
  void MakeMemberIndex(Index e, int flag);
  void AssembleElements();
  void ApplySprings();
  void ApplySpringLoads();
  void ApplySupports();
  void ApplyPrescribedDof(Index i, double v);
  void ApplySupportLoads();
  void Eliminate();
  void CheckPivot(Index i, double pivot);
  void LastPivot();
  void SolveDisplacements();
  void Singular(Index eq);
  bool StoreNodeResults();
  void CalcMemberForces();
  void CalcReactions();
  void ProgressPointAt(int value);

  double& Band(Index i, Index k) { return ws_.factors.Row(i)[k]; }
  std::vector<double>& Rhs() { return ws_.rhs; }

  AnalysisModel& an_;
  const SectionRows& rows_;
  const int pattern_;
  AnalysisRunState& run_;
  ResultTables& results_;
  const ProgressPoint& progress_;
  SolverWorkspace& ws_;
  Index anEqCount_ = 0;
  Index anHalfBand_ = 0;
  std::vector<double> anElemLength_;
  MemberWork m_;
  std::optional<WideStiffness> stiffness_;
  WideVector wide_;  // the refined displacements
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
  anHalfBand_ = (m + 1) * 6;
  const auto width = static_cast<std::size_t>(anHalfBand_) + 1;
  const auto rowsNeeded = static_cast<std::size_t>(anEqCount_) + 1;
  if (width > std::vector<double>().max_size() / rowsNeeded)
    throw EngineError("the band of " + Text(anEqCount_) + " equations and half-bandwidth " +
                      Text(anHalfBand_) + " is too large to hold");
  ws_.ClearBand(anEqCount_, anHalfBand_);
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
    anElemLength_[k] = length;
    if (length == 0) {
      run_.runState = RunStateCode::ZeroLength;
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
    for (std::size_t j = 1; j <= 6; ++j) Rhs()[static_cast<std::size_t>(base) + j] = an_.anLoadEntryValue[k][j];
  }
}

void Solver::MakeMemberIndex(Index e, int flag) {
  MakeMember(an_, rows_, e, anElemLength_[static_cast<std::size_t>(e)], flag == 0, m_);
  if (flag > 0)
    for (std::size_t i = 1; i <= 12; ++i) m_.memDisp[i] = Rhs()[static_cast<std::size_t>(m_.memEq[i])];
}

// The element stiffnesses, summed in element order, first into the element
// matrix kept beside the band, then each sum into its place in the band:
// the band holds the same terms as when every element is added into it.
void Solver::AssembleElements() {
  ws_.elements.Shape(an_.anNodeCount, an_.anElemNode, an_.anElemCount);
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    MakeMemberIndex(e, 0);
    ws_.elements.AddElement(m_.memEq, m_.memK);
  }
  ws_.elements.MirrorUpper();
  ws_.elements.ScatterInto(ws_.factors);
}

void Solver::ApplySprings() {
  for (std::int32_t s = 1; s <= an_.SpringCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j) {
      const Index i = (Index{an_.anSpringNode[k]} - 1) * 6 + static_cast<Index>(j);
      Band(i, 1) = Band(i, 1) - an_.anSpringK[k][j];
    }
  }
  // The restraints' terms k a a^t on the turns, upper half.
  for (const AnalysisModel::SpinRestraint& r : an_.anSpinRestraint) {
    const Index first = (Index{r.node} - 1) * 6 + 4;
    for (Index a = 0; a < 3; ++a)
      for (Index b = a; b < 3; ++b)
        Band(first + a, b - a + 1) += r.k * r.axis[static_cast<std::size_t>(a)] * r.axis[static_cast<std::size_t>(b)];
  }
  ApplySpringLoads();
}

// The right-hand-side terms of the springs.
void Solver::ApplySpringLoads() {
  for (std::int32_t s = 1; s <= an_.SpringCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j) {
      double& rhs = Rhs()[static_cast<std::size_t>((Index{an_.anSpringNode[k]} - 1) * 6) + j];
      rhs = an_.anSpringRhs[k][j] + rhs;
    }
  }
}

void Solver::ApplyPrescribedDof(Index i, double v) {
  double* rhs = Rhs().data();
  for (Index o = std::max<Index>(1, i - anHalfBand_ + 1); o <= i - 1; ++o) {
    double& kio = Band(o, i - o + 1);
    if (v != 0) rhs[o] = rhs[o] - kio * v;
    kio = 0;
  }
  const Index t = i + anHalfBand_ - 1 > anEqCount_ ? anEqCount_ - i + 1 : anHalfBand_;
  for (Index c = 2; c <= t; ++c) {
    double& kic = Band(i, c);
    if (v != 0) rhs[i + c - 1] = rhs[i + c - 1] - kic * v;
    kic = 0;
  }
  Band(i, 1) = 1;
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

// What ApplySupports does to the right-hand side, with kept factors in the
// band: each prescribed value moves the couplings of its equation, as the
// band held them at that moment, into the right-hand side. Those are the
// element terms, except that the row and column of every equation
// prescribed before it are zero by then.
void Solver::ApplySupportLoads() {
  double* rhs = Rhs().data();
  std::vector<bool> cleared(static_cast<std::size_t>(anEqCount_) + 1, false);
  auto coupling = [&](Index r, Index c) {
    return cleared[static_cast<std::size_t>(r)] || cleared[static_cast<std::size_t>(c)] ? 0.0 : ws_.elements.Upper(r, c);
  };
  for (std::int32_t s = 1; s <= an_.SupportCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j) {
      if (an_.anSupportFlag[k][j] <= 0) continue;
      const Index i = (Index{an_.anSupportNode[k]} - 1) * 6 + static_cast<Index>(j);
      const double v = an_.anSupportValue[k][j];
      if (v != 0) {
        for (Index o = std::max<Index>(1, i - anHalfBand_ + 1); o <= i - 1; ++o) rhs[o] = rhs[o] - coupling(o, i) * v;
        const Index t = i + anHalfBand_ - 1 > anEqCount_ ? anEqCount_ - i + 1 : anHalfBand_;
        for (Index c = 2; c <= t; ++c) rhs[i + c - 1] = rhs[i + c - 1] - coupling(i, i + c - 1) * v;
      }
      cleared[static_cast<std::size_t>(i)] = true;
      rhs[i] = v;
    }
  }
}

// The structure is singular at the node of equation eq.
void Solver::Singular(Index eq) {
  run_.runState = RunStateCode::Singular;
  run_.runBadNode = eq >= 1 ? static_cast<std::int32_t>(NodeOfEquation(eq)) : 0;
  run_.runBadDof = eq >= 1 ? static_cast<std::int32_t>((eq - 1) % 6 + 1) : 0;
  throw RunEnded{};
}

// Only a pivot of exactly zero, or one that is no number, is singular: the
// stiffnesses of links and truss members differ so much by design that a
// pivot tiny against its diagonal is no sign of a mechanism.
void Solver::CheckPivot(Index i, double pivot) {
  if (pivot == 0 || !std::isfinite(pivot)) Singular(i);
}

// The elimination of the matrix alone; the right-hand side is reduced with
// the factors afterwards (SolveWithFactors), with the same operations in the
// same order as an elimination of both at once. The step bar moves by 5 every
// sixteenth of the rows until it reaches 95.
void Solver::Eliminate() {
  const Index step = anEqCount_ / 16;
  Index counter = step;
  const solver::RowDone rowDone = [this, step, &counter] {
    --counter;
    if (bar_ < 95 && counter == 0) {
      ProgressPointAt(bar_ + 5);
      counter = step;
    }
  };
  using Elimination = SolverOptions::Elimination;
  const SolverOptions& o = ws_.options;
  const bool byPanels = o.elimination == Elimination::ByPanels ||
                        (o.elimination == Elimination::Auto && anHalfBand_ >= kPanelHalfBand);
  int threads = o.Threads();
  if (o.elimination == Elimination::Auto)
    threads = static_cast<int>(std::clamp<Index>(anHalfBand_ / kRowsPerThread, 1, threads));
  ws_.CountElimination();
  const Index failed = byPanels ? solver::EliminateByPanels(ws_.factors, threads, rowDone)
                                : solver::EliminateRowByRow(ws_.factors, ws_.pivotRow, rowDone);
  if (failed != 0) Singular(failed);
}

void Solver::LastPivot() {
  CheckPivot(anEqCount_, Band(anEqCount_, 1));
}

// The displacements from the factors, refined in pairs of doubles against
// the element stiffnesses; the doubles nearest to them are the results. A
// displacement that is no number comes from a pivot so small that the
// structure is singular there.
void Solver::SolveDisplacements() {
  solver::SolveWithFactors(ws_.factors, Rhs());
  stiffness_.emplace(an_, rows_, anElemLength_);
  WideRefinement refined = RefineWide(ws_.factors, *stiffness_, ws_.load, Rhs());
  for (Index i = 1; i <= anEqCount_; ++i) {
    const Wide& v = refined.u[static_cast<std::size_t>(i)];
    if (!std::isfinite(v.hi) || !std::isfinite(v.lo)) Singular(i);
    Rhs()[static_cast<std::size_t>(i)] = v.hi;
  }
  wide_ = std::move(refined.u);
  // What a further correction would still change: the error left in the
  // displacements, in global axes like them.
  ws_.remaining = std::move(refined.remaining);
  ws_.remainingFactor = refined.errorFactor;
  for (Index n = 1; n <= an_.anNodeCount; ++n)
    ToGlobal(an_, static_cast<std::int32_t>(n), ws_.remaining.data() + (n - 1) * 6 + 1);
}

// Stores the displacements of every node and checks the limits. Returns
// false when a node is over a limit (runState 3 or 6).
bool Solver::StoreNodeResults() {
  PatternResults& p = results_.Writable(pattern_);
  const double limit = run_.runDispLimit;
  for (Index n = 1; n <= an_.anNodeCount; ++n) {
    std::array<double, 7> d{};
    std::copy_n(Rhs().data() + (n - 1) * 6 + 1, 6, d.data() + 1);
    ToGlobal(an_, static_cast<std::int32_t>(n), d.data() + 1);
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
    const RunStateCode before = run_.runState;
    const bool dispOver = r.Dabs > limit;
    if (before == RunStateCode::Success) {
      if (dispOver) run_.runState = RunStateCode::DispOverLimit;
      if (std::fabs(r.Rx) > kRotationLimit || std::fabs(r.Ry) > kRotationLimit || std::fabs(r.Rz) > kRotationLimit) {
        run_.runState = RunStateCode::RotationOverLimit;
        if (run_.runBadNode == 0) run_.runBadNode = static_cast<std::int32_t>(n);
      } else if (run_.runState != RunStateCode::Success && run_.runBadNode == 0) {
        run_.runBadNode = static_cast<std::int32_t>(n);
      }
    }
    if ((run_.runState == RunStateCode::RotationOverLimit || before == RunStateCode::RotationOverLimit) && dispOver) {
      run_.runState = RunStateCode::DispOverLimit;
      run_.runBadNode = static_cast<std::int32_t>(n);
    }
  }
  return run_.runState == RunStateCode::Success;
}

// The end forces from the refined displacements: a stiff member's forces
// are its stiffness times a difference of displacements that doubles would
// have rounded away.
void Solver::CalcMemberForces() {
  PatternResults& p = results_.Writable(pattern_);
  const double axialSign = run_.runAxialSign, mySign = run_.runMySign, mzSign = run_.runMzSign;
  for (Index e = 1; e <= an_.anElemCount; ++e) {
    const std::array<Wide, 13> force = stiffness_->EndForces(static_cast<std::int32_t>(e), wide_);
    auto& ends = p.Elem.at(static_cast<std::size_t>(e));
    for (std::size_t j = 1; j <= 2; ++j)
      for (std::size_t c = 1; c <= 6; ++c) {
        const double factor = c == 1 ? axialSign : c == 5 ? mySign : c == 6 ? mzSign : 1.0;
        const double v = force[(j - 1) * 6 + c].hi * factor;
        CheckFinite(v, "the end force of element " + Text(e));
        ends[j].EndForce[c] = v;
      }
  }
}

// K.d of the member stiffnesses alone, from the refined displacements: the
// springs and prescribed degrees of freedom are left out, so that the
// driver can take the reactions from it.
void Solver::CalcReactions() {
  const WideVector kd = stiffness_->ElementProduct(wide_);
  ws_.kd.assign(static_cast<std::size_t>(anEqCount_) + 1, 0.0);
  for (Index i = 1; i <= anEqCount_; ++i) ws_.kd[static_cast<std::size_t>(i)] = kd[static_cast<std::size_t>(i)].hi;
  Rhs() = ws_.kd;
  PatternResults& p = results_.Writable(pattern_);
  for (Index n = 1; n <= an_.anNodeCount; ++n) {
    NodeResult& r = p.Node.at(static_cast<std::size_t>(n));
    std::copy_n(Rhs().data() + (n - 1) * 6 + 1, 6, r.Reaction.data() + 1);
    ToGlobal(an_, static_cast<std::int32_t>(n), r.Reaction.data() + 1);
    for (std::size_t j = 1; j <= 6; ++j) CheckFinite(r.Reaction[j], "the nodal force of node " + Text(n));
  }
}

void Solver::Run(std::vector<NodeResult>& overLimitNodes) {
  anEqCount_ = Index{an_.anNodeCount} * 6;
  anElemLength_.assign(static_cast<std::size_t>(an_.anElemCount) + 1, 0.0);
  Rhs().assign(static_cast<std::size_t>(anEqCount_) + 1, 0.0);
  // The factors of the last elimination serve when the band would be made
  // of the same inputs; otherwise the band is made and eliminated afresh.
  StiffnessKey key = KeyOf(an_, rows_);
  const bool kept = ws_.HoldsFactorsOf(key);
  if (kept) {
    anHalfBand_ = ws_.factors.halfBand;
  } else {
    AllocateBand();
  }
  CalcMemberGeometry();
  SetLoadVector();
  if (kept) {
    ApplySpringLoads();
    ws_.load = Rhs();
    ApplySupportLoads();
  } else {
    AssembleElements();
    ApplySprings();
    ws_.load = Rhs();
    ApplySupports();
  }

  ProgressPointAt(10);
  if (!kept) {
    Eliminate();
    LastPivot();
    ws_.KeepFactors(std::move(key));
  }
  ProgressPointAt(90);
  SolveDisplacements();
  // A mode that only the token stiffnesses hold is no result.
  if (const Index eq = FindMechanism(an_, rows_, anElemLength_, ws_.factors, Rhs()); eq != 0) Singular(eq);
  ProgressPointAt(95);
  if (!StoreNodeResults()) {
    overLimitNodes = results_.Of(pattern_).Node;
    throw RunEnded{};
  }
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

MemberMatrices MemberMatricesOf(const AnalysisModel& an, const SectionRows& rows, std::int64_t e, double L) {
  MemberWork m;
  MakeMember(an, rows, e, L, false, m);
  return {m.memEq, m.memK, m.memT};
}

SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress, SolverWorkspace& workspace) {
  SolveCaseOutcome outcome;
  run.runState = RunStateCode::Success;
  run.runBadNode = 0;
  run.runBadDof = 0;
  try {
    ValidateInputs(an, rows, curPattern);
    if (an.anNodeCount != run.lastSolveNodeCount || an.anElemCount != run.lastSolveElemCount ||
        an.anNodeCount != results.NodeDim() || an.anElemCount != results.ElemDim()) {
      results.Redim(an.anNodeCount, an.anElemCount);
      outcome.allPatternsCleared = true;
    }
    ClearPattern(results, curPattern);
    Solver(an, rows, curPattern, run, results, progress, workspace).Run(outcome.overLimitNodes);
    run.lastSolveNodeCount = an.anNodeCount;
    run.lastSolveElemCount = an.anElemCount;
    outcome.solved = true;
    return outcome;
  } catch (const RunEnded&) {
  } catch (const EngineError& e) {
    run.runState = RunStateCode::Error;
    outcome.error = platform::MessageText(e);
  } catch (const std::bad_alloc&) {
    run.runState = RunStateCode::OutOfMemory;
    outcome.error.clear();
  } catch (const std::exception& e) {
    run.runState = solver::IsShortOfResources(e) ? RunStateCode::OutOfMemory : RunStateCode::Error;
    outcome.error = platform::MessageText(e);
  }
  ClearPattern(results, curPattern);
  return outcome;
}

SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress) {
  SolverWorkspace workspace;
  return SolveCase(an, rows, curPattern, run, results, progress, workspace);
}

}  // namespace frame::Zenk3D_Engine
