#pragma once
// The calculation of one load pattern as the Calculate command runs it
// (BtnClc_Click), without its window: the checks of the data with the
// message of each fault, the questions before a doubtful or slow run, the
// run itself (model build, solve, the limits of the displacements, the
// shear values at the span ends), and the run state the continuous
// calculation reads. Also the logic of the step command (BtnStepClc_Click),
// of the safety-class check box (ChkPloadSafeRateID_Click) and of the
// material panel's values. The form shows the messages, asks the questions
// and refreshes itself; nothing here shows anything.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "beam/analysis/calc_model_build.h"
#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_model.h"
#include "beam/document/beam_units.h"
#include "platform/core/message_box.h"

namespace beam {

// What the last Calculate left for the continuous calculation.
enum class CalcRunState : std::int16_t {
  Passed = 0,   // the checks passed and the pattern was calculated
  Stopped = 1,  // the stop button of the progress window was pressed
  Failed = 2,   // refused by a check, declined at a question, or the solve failed or was rejected
};

// A message of the command, with the page of TabMain it sends the user to
// (0 nodes, 1 materials, 2 load patterns; -1 none).
struct CalcMessage {
  platform::MsgShown Box;
  int Page = -1;
};

// The settings the checks and the run read.
struct CalcSettings {
  int Divisions = 4;          // the precision factor of the calculation settings
  bool UseShearArea = false;  // "せん断応力算出にせん断有効断面積を使用する"
  bool InvertMoment = false;  // "曲げモーメントの値の反転" of the image settings
  double GV = 1;              // the current pattern's gravity factor (TxtGV)
  std::int16_t SigDigits = 4;  // the significant digits the results are shown with
  // The factors of the model's units, as the window keeps them.
  BeamUnitFactors Factors;
};

// What the checks found, in the order the command meets them.
struct CalcChecks {
  // A fault that ends the command (messages 1 to 8); the run state becomes
  // Failed.
  std::optional<CalcMessage> Refusal;
  // Distributed loads that overlap: the command goes on only on Yes (9).
  std::optional<CalcMessage> OverlapQuestion;
  // Two neighbouring spans whose lengths differ more than 1500 times: a
  // warning, after which the run goes on (10).
  std::optional<CalcMessage> RatioWarning;
  // The divisions the run uses: the setting, raised to 2 when below it (the
  // setting then becomes 2: RaiseSetting).
  int Divisions = 4;
  bool RaiseSetting = false;
  // More than 16 divisions: the command goes on only on Yes (11).
  std::optional<CalcMessage> DivisionsQuestion;
};

// The checks of the data before a run (steps 3 and 7 to 12), on the nodes,
// the materials of their spans and the working loads of the current pattern.
CalcChecks CheckCalcData(const BeamModel& model, const CalcSettings& settings);

// How a run ended.
struct CalcOutcome {
  FemResultState State = FemResultState::Solved;
  CalcRunState RunState = CalcRunState::Passed;
  std::optional<CalcMessage> Failure;  // message 12, 13 or 14, or the one of an imprecise solve
};

// Runs the calculation of the current pattern once the checks have passed
// (steps 17 to 22), with settings.Divisions as the checks gave them. On
// success the pattern holds its results with the shear values refined and
// its calculated flag set. A singular stiffness (also one whose joints the
// band's round-off alone held), an element of zero length, a displacement
// over its limit or a value the solve cannot give to the digits shown
// leaves the pattern without results: its calculated flag is cleared and
// the run state is Failed.
CalcOutcome RunCalculation(BeamModel& model, FemModel& fem, const CalcSettings& settings);

// The limits beyond which a result row's displacement is abnormal.
inline constexpr double kDisplacementLimit = 1000000;
inline constexpr double kRotationLimit = 6.28318530717958;

// The reaction of every calculation row of `pattern` (BeamPatternResults::
// Reaction) from the solve in `fem`, before the shear values are refined:
// the load the build put on the row's analysis node less the shear end
// forces of the elements on either side, so that the reactions of the
// discretised beam balance the loads it carries. Taken from the element
// shears and loads to all their digits where the solve kept them; a
// reaction within the rounding of two shears is 0.
void StoreReactions(const FemModel& fem, BeamResultTables& results, int pattern);

// The shear end forces and shear stresses of `pattern` turned into values
// at the nodes, span by span of the calculation rows: the element values
// averaged at the inner nodes and extrapolated linearly to the span ends.
// With `fem` the solve's element shears to all their digits are refined,
// else the stored ones. A value within three times the rounding of the
// pattern's shears is 0.
void RefineShear(BeamResultTables& results, int pattern, const FemModel* fem = nullptr);

// Whether every number the result table shows of `pattern` (RowCellsOf),
// and the largest deflection, moment and bending stress beside the
// picture, shows the same text with `digits` significant digits for every
// value within what the calculation leaves it uncertain by.
bool PreciseEnough(const BeamModel& model, const FemModel& fem, int pattern, int digits);

// The refusal of a run of the current pattern whose numbers are not
// decided at `digits`: "計算精度の分割数を小さくしてください．" where the same
// pattern with two elements a span gives them, else the most digits this
// beam's results are decided at ("計算設定の有効桁数をN桁以下にしてください．").
CalcMessage PrecisionRefusal(const BeamModel& model, const FemModel& fem, const CalcSettings& settings, int digits);

// The positions of the base points when the result page was entered, to
// which "最初に戻る" returns.
using StepStartPositions = std::array<double, kBasePoints + 1>;
StepStartPositions RecordStepStart(const MoveNodeTable& move);

// Whether the step buttons are enabled: a moving condition hangs on a base
// point whose step amount is not 0.
bool StepButtonsEnabled(const MoveNodeTable& move);

// The base points moved by the step command before it recalculates:
// index 0 "－ｽﾃｯﾌﾟ" back by each base point's step, 1 "＋ｽﾃｯﾌﾟ" forward, 2
// "最初に戻る" to the recorded start. The results of every pattern stand at
// the old positions, so every calculated flag is cleared. Returns the texts
// of the ten base-point boxes (index 1..10).
std::array<std::string, kBasePoints + 1> StepBasePoints(BeamModel& model, int index, const StepStartPositions& start);

// The pattern name as the safety-class check box leaves it: checked, "(短期)"
// appended unless the name contains "短期"; unchecked, a final "(短期)"
// removed.
std::string SafetyClassName(const std::string& name, bool shortTerm);

// The check box of the current pattern (ChkPloadSafeRateID_Click): its name
// and safety class set, and its calculated flag cleared. Returns the undo
// entry the form records (kind 27).
struct SafetyClassUndo {
  int Kind = 27;
  int Pattern = 0;
  std::string OldText, NewText;
};
SafetyClassUndo ApplySafetyClass(BeamModel& model, bool shortTerm);

}  // namespace beam
