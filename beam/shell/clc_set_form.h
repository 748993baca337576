#pragma once
// The beam program's calculation-settings and units dialog (ClcSet,
// "計算条件・単位設定") without its window: its lists and accuracies on the
// suite's form (common/engineering/calc_settings_form.h), what OK hands
// back, and the settings command's rules around it (the unit question, the
// conversion of the model when the units change and what a change leaves
// stale).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "common/engineering/calc_settings_form.h"
#include "platform/core/message_box.h"

namespace beam {

inline constexpr std::array<std::string_view, 2> kDeflectionUnitItems{"mm", "cm"};  // ComboTanY
inline constexpr std::array<std::string_view, 2> kAngleUnitItems{"deg", "rad"};     // ComboTanYa
inline constexpr std::array<std::string_view, 4> kForceUnitItems{"kgf", "t", "N", "kN"};  // ComboTanLoad
inline constexpr std::array<std::string_view, 3> kLengthUnitItems{"mm", "cm", "m"};       // ComboTanLen
inline constexpr std::array<std::string_view, 4> kAccuracyItems{"低", "標準", "高", "任意"};  // ComboSeido
// Divisions of a span as the calculation settings take them (the
// calculation raises too few), at most what the setting's Integer holds.
inline constexpr std::int16_t kMinDivisions = 0, kMaxDivisions = 32767;
inline constexpr char kPascalCaption[] = "N/m2をPa、kN/m2をkPa、N/mm2をMPaで表示";

// What the dialog shows and OK hands back.
struct ClcSetValues {
  BeamUnitCodes Units;     // DlgIntArgs(1) to (5)
  BeamClcSettings ClcSet;  // DlgIntArgs(6), (7), DlgTextArgs(1); the significant digits directly
  bool operator==(const ClcSetValues&) const = default;
};

ClcSetValues ClcSetValuesOf(const BeamModel& model, const BeamSession& session);

// The dialog's values of these: the unit lists ComboTanY, ComboTanYa,
// ComboTanLoad and ComboTanLen (the list index is the code), the Pa
// switch, the accuracy (2, 4 or 8 divisions, or "任意" with the stored
// factor) and the significant digits. A level outside the list opens on
// kClcSetFallbackAccuracy ("標準").
inline constexpr int kClcSetFallbackAccuracy = 1;
engineering::CalcSettingsValues ClcSetDialogValues(const ClcSetValues& current);

// OK's values put back together: the divisions are the box's leading
// number rounded (0 without one or below it; the calculation raises it to
// 2); the significant digits likewise, kept within 3 to 15.
ClcSetValues ClcSetFromDialog(const engineering::CalcSettingsValues& chosen);

// The question asked before a change of units takes the undo history.
platform::MsgShown UnitChangeQuestion();

// True when OK is to ask UnitChangeQuestion first: something can be undone
// and a unit other than the Pa display changes.
bool AsksUnitChangeQuestion(const BeamModel& model, const BeamSession& session, const ClcSetValues& chosen);

// The significant digits the dialog chose, taken even when the unit
// question is then declined. The results of every pattern were checked at
// the digits of their run, to which alone they are known: another count
// marks every pattern not calculated and the results not shown. Returns
// whether the count changed.
bool TakeSigDigits(BeamModel& model, BeamSession& session, std::int16_t digits);

struct ClcSetApplied {
  bool UnitsChanged = false;  // the model was converted and the undo history emptied
  bool ResultsStale = false;  // the calculated flags of every pattern were cleared
  bool AnyChange = false;     // anything at all changed: the window shows it again
};

// Applies an OK: the units of the model and the calculation settings become
// the chosen ones. A change of the deflection, angle, force or length unit
// converts the model's values (from the units they are held in, at full
// precision) and empties the undo history, whose snapshots hold the old
// units; any change of units or accuracy marks every pattern not
// calculated and the results not shown. Values left as they were change
// nothing, so that confirming the dialog unchanged neither drifts the
// values nor loses the undo history.
ClcSetApplied ApplyClcSet(BeamModel& model, BeamSession& session, const ClcSetValues& chosen);

}  // namespace beam
