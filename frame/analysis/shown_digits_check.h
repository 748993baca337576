#pragma once
// Whether every number a solved pattern shows is right to its last shown
// digit. The solve's refinement leaves an estimate of the error still in
// the displacements and a bound on it as a multiple of that estimate
// (wide_refinement.h). Turned into each member end force, reaction, stress
// and safety factor, the bound must stay far below the unit of the value's
// last digit as the result grids write it with the significant digits in
// use; a run where it does not is refused rather than shown with a digit
// that may be wrong.

#include <cstdint>
#include <vector>

#include "frame/analysis/calc_run.h"
#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"

namespace frame {

// The share of a value's last shown unit its error may reach.
inline constexpr double kShownUnitShare = 1e-2;

// The unit of the last digit of v as ResultText writes it with `sigDigits`
// (0: the automatic decimals).
double ShownUnit(double v, int sigDigits);

struct ShownDigitsCheck {
  // The largest error bound found, as a share of its value's shown unit.
  double WorstShare = 0;
  // The element (solver number) of the worst end value; 0 when a node's
  // displacement or reaction was worst.
  std::int32_t WorstElement = 0;
  std::int32_t WorstNode = 0;
  bool Held() const { return WorstShare <= kShownUnitShare; }
};

// Checks the results of `pattern` after the member results step: nodes and
// elements of the members (anNodeCount, anElemCount as that step left them)
// and the link elements above them. `remaining`: the correction the solve
// would still make (equation order, global axes); `errorFactor`: the bound
// on the error as its multiple, 0 for none known.
ShownDigitsCheck CheckShownDigits(const ModelTables& model, const AnalysisModel& an, const SectionRows& rows,
                                  const PatternResults& results, const std::vector<double>& remaining,
                                  double errorFactor, int sigDigits);

// The refusal of such a run: the solve could not find the displacements to
// the digits needed, around the element (or node) where the bound was
// furthest beyond them, with the stiffest member there.
RunFault ShownDigitsFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                          const SectionRows& rows, const ShownDigitsCheck& check);
// The same for a solve whose refinement left an error beyond the digits at
// `element` (solver number): named by the member whose stiffness stands
// out, where one does.
RunFault UnfinishedSolveFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                              const SectionRows& rows, std::int32_t element);

}  // namespace frame
