#pragma once
// Where a run found the structure unsound, in terms of the input model: the
// place of a zero pivot (a mechanism) with its direction, or of results
// that did not balance with the member whose stiffness is to blame. The
// refusal's message names it and the picture marks it.

#include <cstdint>
#include <string>

#include "frame/analysis/calc_run.h"
#include "frame/analysis/equilibrium_check.h"
#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"

namespace frame {

// The input nodes and member ends of the model a run was made for.
RunModelOutline OutlineOf(const ModelTables& m);

// The fault of a zero pivot at degree of freedom dof (1..6) of analysis
// node `node`, numbered before renumbering. A link node of a joint has its
// equations in the axes of its link, which name no global direction.
RunFault SingularFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                       std::int32_t node, int dof);

// The fault of results that did not balance: the node where they were
// furthest off, and the member nearest to it whose stiffness stands out
// against the members it joins (none when no member does).
RunFault UnbalancedFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                         const SectionRows& rows, const EquilibriumCheck& check);

// The place as the user knows it: "節点No2", "構造要素(1)の節点No1から1/4の分割点",
// "接合条件(3)の節点No5のリンク", "節点No4のピン支持のリンク".
std::string FaultPlaceText(const RunFault& fault);

// "Ｘ方向", "Ｙ方向", "Ｚ方向", "Ｘ軸回りの回転", ... for 1..6; empty otherwise.
std::string DirectionText(int dof);

}  // namespace frame
