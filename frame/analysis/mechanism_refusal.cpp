#include "frame/analysis/mechanism_refusal.h"

#include <cstddef>
#include <cstdint>

#include "frame/analysis/mechanism_check.h"
#include "frame/analysis/run_fault.h"
#include "frame/analysis/section_rows.h"

namespace frame {

bool RefuseAsMechanism(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state) {
  if (run.runState != RunStateCode::Unbalanced && !IsOverLimit(run.runState)) return false;
  // The model as the solve had it: the results step may have taken the
  // link nodes and elements off the counts.
  AnalysisModel an = doc.Analysis;
  an.anNodeCount = an.anNodeTotal;
  an.anElemCount = an.anElemTotal;
  const SectionRows rows = BuildSectionRows(doc.Model);
  const std::int64_t eq = Zenk3D_Engine::FindMechanismByRank(an, rows);
  if (eq == 0) return false;
  const auto solverNode = static_cast<std::size_t>((eq - 1) / 6 + 1);
  const int dof = static_cast<int>((eq - 1) % 6 + 1);
  run.runState = RunStateCode::Singular;
  run.runBadNode = solverNode < an.anRenumOld.size() ? an.anRenumOld[solverNode] : 0;
  run.runBadDof = dof;
  doc.Fault = SingularFault(doc.Model, in, state, an, run.runBadNode, dof);
  doc.OverLimit = OverLimitShape{};
  return true;
}

}  // namespace frame
