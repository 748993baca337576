/*
 * Lets a solve reuse the band factors of an earlier one when the stiffness behind them is the
 * same. KeyOf copies the geometry, sections, springs and restraints into a key, and SameStiffness
 * compares two keys bit by bit. The workspace stores the key beside its factors: KeepFactors
 * records it, HoldsFactorsOf tests it, and ClearBand or a changed edit count in FollowModel drops
 * it. Load entries are not in the key, so patterns that differ only in loads can share factors.
 */
#include "frame/analysis/solver_workspace.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "common/solver/worker_pool.h"
#include "frame/document/frame_model.h"

namespace frame::Zenk3D_Engine {
namespace {

// Entries 1..count of a vector (all of them when it is shorter).
template <typename T>
std::vector<T> Head(const std::vector<T>& v, std::int32_t count) {
  // Index 0 is copied along with the entries, so a count of 3 takes four elements; a negative
  // count counts as 0.
  const std::size_t n = std::min(v.size(), static_cast<std::size_t>(std::max(count, 0)) + 1);
  return std::vector<T>(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
}

// Comparing bits makes 0.0 and -0.0 differ, which costs at most a needless factoring, while a NaN
// matches its own copy.
template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The rows are compared by their bits; they hold doubles only.
static_assert(sizeof(SectionRow) == 7 * sizeof(double));
static_assert(sizeof(std::array<double, 7>) == 7 * sizeof(double));
static_assert(sizeof(std::array<std::int32_t, 7>) == 7 * sizeof(std::int32_t));

// Beyond eight threads the band comes no faster from memory.
constexpr int kMostThreads = 8;

}  // namespace

int SolverOptions::Threads() const {
  // A positive setting is taken as it stands, even above eight; otherwise 16 hardware threads give
  // 8 and 4 give 4.
  return threads > 0 ? threads : std::min(solver::WorkerPool::HardwareThreads(), kMostThreads);
}

// Releasing a support or switching off a brace between re-solves changes supportFlag or
// elemSection, and with it the key.
StiffnessKey KeyOf(const AnalysisModel& an, const SectionRows& rows) {
  StiffnessKey k;
  k.nodeCount = an.anNodeCount;
  k.elemCount = an.anElemCount;
  k.nodeX = Head(an.anNodeX, an.anNodeCount);
  k.nodeY = Head(an.anNodeY, an.anNodeCount);
  k.nodeZ = Head(an.anNodeZ, an.anNodeCount);
  // A node beyond the frames vector is in the global axes.
  k.nodeFrame.assign(static_cast<std::size_t>(std::max(an.anNodeCount, 0)) + 1, 0);
  for (std::size_t n = 1; n < k.nodeFrame.size() && n < an.anNodeFrame.size(); ++n) k.nodeFrame[n] = an.anNodeFrame[n];
  k.elemNode = Head(an.anElemNode, an.anElemCount);
  k.elemSection = Head(an.anElemSection, an.anElemCount);
  k.elemAngle = Head(an.anElemAngle, an.anElemCount);
  k.rows = rows;
  k.springNode = an.anSpringNode;
  k.springK = Head(an.anSpringK, an.SpringCount());
  k.supportNode = an.anSupportNode;
  k.supportFlag = Head(an.anSupportFlag, an.SupportCount());
  // Five doubles per restraint; a 32-bit node number is exact as a double.
  for (const AnalysisModel::SpinRestraint& r : an.anSpinRestraint)
    k.spinRestraints.insert(k.spinRestraints.end(), {static_cast<double>(r.node), r.axis[0], r.axis[1], r.axis[2], r.k});
  return k;
}

bool SameStiffness(const StiffnessKey& a, const StiffnessKey& b) {
  return a.nodeCount == b.nodeCount && a.elemCount == b.elemCount && SameBits(a.nodeX, b.nodeX) &&
         SameBits(a.nodeY, b.nodeY) && SameBits(a.nodeZ, b.nodeZ) && SameBits(a.nodeFrame, b.nodeFrame) &&
         SameBits(a.elemNode, b.elemNode) && SameBits(a.elemSection, b.elemSection) &&
         SameBits(a.elemAngle, b.elemAngle) &&
         std::memcmp(&a.rows.secRow, &b.rows.secRow, sizeof(a.rows.secRow)) == 0 &&
         SameBits(a.springNode, b.springNode) && SameBits(a.springK, b.springK) &&
         SameBits(a.supportNode, b.supportNode) && SameBits(a.supportFlag, b.supportFlag) &&
         SameBits(a.spinRestraints, b.spinRestraints);
}

void SolverWorkspace::ClearBand(std::int64_t eqCount, std::int64_t halfBand) {
  // The band is cleared in the factors' own storage, so a key left standing would vouch for
  // overwritten numbers.
  ForgetFactors();
  solver::ClearBand(factors, eqCount, halfBand, options.Threads());
}

bool SolverWorkspace::HoldsFactorsOf(const StiffnessKey& key) const {
  return options.keepFactors && factorsOf_ && SameStiffness(*factorsOf_, key);
}

void SolverWorkspace::KeepFactors(StiffnessKey key) {
  if (options.keepFactors) factorsOf_ = std::move(key);
}

void SolverWorkspace::FollowModel(std::uint64_t edits) {
  // Any difference counts, not just a higher number.
  if (edits != modelEdits_) ForgetFactors();
  modelEdits_ = edits;
}

SolverWorkspace& WorkspaceOf(FrameModel& model) {
  if (!model.Solver.workspace) model.Solver.workspace = std::make_shared<SolverWorkspace>();
  SolverWorkspace& ws = *model.Solver.workspace;
  ws.FollowModel(model.Solver.Edits());
  return ws;
}

}  // namespace frame::Zenk3D_Engine
