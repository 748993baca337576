#pragma once
// The last step of an analysis run: turns the engine's raw results of the
// current pattern into what the user is shown. It records which section
// each element had in this pattern, drops the link nodes and elements of
// joints and pin supports from the counts, takes the applied loads off the
// nodal force sums at support and spring nodes (leaving the reactions),
// extrapolates the shears of subdivided members to the segment ends, and
// forms at both ends of every member element the stresses, equivalent
// moments, combined stresses and twelve safety factors.

#include <cstdint>
#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// Safety factor that stands for "no value" (zero stress, element switched off).
inline constexpr double kNoSafety = 999999;

// Safety factors of a short-term pattern are this multiple of the long-term ratio.
inline constexpr double kShortTermFactor = 1.5;

enum class MemberResultsEnd {
  Completed,  // every result of the pattern written; the pattern may be marked solved
  Stopped,    // the user stopped the run at the progress point; counts keep their links
  NotSolved,  // the pattern holds no results of this run: only the counts were lowered
  NotFinite,  // a result is not a finite number: the pattern must not count as solved
};

// Safety factor of a stress checked by its magnitude against one strength.
double SafetyByMagnitude(double strength, double stress, bool shortTerm);

// Safety factor of a normal stress checked against the tension strength when
// the stress has the tensile sign t (-1 or +1), else the compression strength.
double SafetyBySign(double tension, double compression, double stress, int tensileSign, bool shortTerm);

// The sign of a tensile axial stress: -1 when runAxialSign is +1, else +1.
int TensileSign(std::int16_t runAxialSign);

// Runs the result step for in.curPattern after the solve sequence. Reads the
// material table, the pattern's safety class and the length unit from
// `model`, the shear-area option and the equivalent-stress switch from `clc`,
// the divisions from `in`, the joints and pin supports that received links
// from `state`, the sign factor and stop flag from `run`. Calls `progress`
// with 100 once (the step yields there) and returns Stopped when the user
// stopped the run. When the pattern holds no results (the solve did not
// succeed, run.runState is not 0) nothing is computed from older forces:
// the counts are lowered and NotSolved returned.
// Every result of the pattern, the engine's and this step's, is then checked
// to be a finite number: the first that is not ends the step with NotFinite
// and state.error saying where (FirstNonFiniteResult).
// Throws std::out_of_range when an index leaves the analysis arrays and
// std::domain_error when an active element's material has a zero section
// property that a stress divides by.
MemberResultsEnd CalcMemberResults(const ModelTables& model, const ClcSettings& clc, const CalcInputs& in,
                                   CalcRun& state, AnalysisModel& an, const AnalysisRunState& run,
                                   ResultTables& results, const ProgressPoint& progress);

// The first result of `pattern` that is not a finite number (infinite or
// not a number), described for the user: the input node, or the member and
// its material, and what to look at; empty when every result is finite.
// Nodes inside members and link nodes are named by the input node they
// stand for (InputNodeOf).
std::string FirstNonFiniteResult(const ModelTables& model, const CalcInputs& in, const CalcRun& state,
                                 const AnalysisModel& an, int pattern, const ResultTables& results);

// The separate stages, in the order CalcMemberResults runs them.
void RecordElemSections(const AnalysisModel& an, int curPattern, ResultTables& results);
void DropLinkCounts(const CalcRun& state, AnalysisModel& an);
void SubtractAppliedLoads(const AnalysisModel& an, int curPattern, ResultTables& results);
void ExtrapolateSegmentShears(const ModelTables& model, int divisions, const AnalysisModel& an, int curPattern,
                              ResultTables& results);
void CalcElemStresses(const ModelTables& model, const ClcSettings& clc, const AnalysisModel& an, int curPattern,
                      std::int16_t runAxialSign, ResultTables& results);

}  // namespace frame
