/*
 * Carries unit codes and calculation settings from the model and session to the dialog's form
 * values and back, then applies what OK chose. ClcSetValues holds both halves, because the units
 * live in the model and the rest in the session. TakeSigDigits must run before ApplyClcSet: the
 * latter stores the digits too, but does not count a change of them as making the results stale.
 */
#include "beam/shell/clc_set_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_undo_files.h"
#include "common/picture_settings/sheet_cell.h"

namespace beam {

namespace {

// Indexed like the first three entries of kAccuracyItems; the fourth, "任意", has no fixed count and
// takes the text of the divisions box.
constexpr std::array<const char*, 3> kDivisionsOfAccuracy{"2", "4", "8"};

template <std::size_t N>
std::vector<std::string> Items(const std::array<std::string_view, N>& items) {
  return {items.begin(), items.end()};
}

// The Pa switch is left out because it changes only how a unit is shown, so no value needs
// converting.
bool UnitsOtherThanPascalDiffer(const BeamUnitCodes& a, const BeamUnitCodes& b) {
  return a.Deflection != b.Deflection || a.Angle != b.Angle || a.Force != b.Force || a.Length != b.Length;
}

}  // namespace

ClcSetValues ClcSetValuesOf(const BeamModel& model, const BeamSession& session) {
  return {model.Units, session.ClcSet};
}

engineering::CalcSettingsValues ClcSetDialogValues(const ClcSetValues& current) {
  engineering::CalcSettingsValues v;
  // ClcSetFromDialog looks the chosen codes up by these names, so a name changed here must change
  // there too.
  v.Units = {{"ComboTanY", Items(kDeflectionUnitItems), current.Units.Deflection},
             {"ComboTanYa", Items(kAngleUnitItems), current.Units.Angle},
             {"ComboTanLoad", Items(kForceUnitItems), current.Units.Force},
             {"ComboTanLen", Items(kLengthUnitItems), current.Units.Length}};
  v.Pascal = current.Units.Pascal == 1;
  v.AccuracyItems = Items(kAccuracyItems);
  v.FixedDivisions = {kDivisionsOfAccuracy.begin(), kDivisionsOfAccuracy.end()};
  v.Accuracy = current.ClcSet.AccuracyLevel;
  v.DivisionsText = std::to_string(current.ClcSet.PrecisionFactor);
  v.MinDivisions = kMinDivisions;
  v.MaxDivisions = kMaxDivisions;
  v.SigDigitsText = std::to_string(current.ClcSet.SigDigits);
  return v;
}

ClcSetValues ClcSetFromDialog(const engineering::CalcSettingsValues& chosen) {
  ClcSetValues v;
  v.Units.Deflection = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanY"));
  v.Units.Angle = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanYa"));
  v.Units.Force = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanLoad"));
  v.Units.Length = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanLen"));
  v.Units.Pascal = chosen.Pascal ? 1 : 0;
  v.ClcSet.AccuracyLevel = static_cast<std::int16_t>(chosen.Accuracy);
  v.ClcSet.AccuracyName = chosen.AccuracyName();
  v.ClcSet.PrecisionFactor = std::max<std::int16_t>(picture_settings::DigitsBoxValue(chosen.DivisionsText), 0);
  // With the bounds at 3 and 15, "1" gives 3 and "20" gives 15.
  v.ClcSet.SigDigits = std::clamp(picture_settings::DigitsBoxValue(chosen.SigDigitsText), engineering::kMinSigDigits, engineering::kMaxSigDigits);
  return v;
}

platform::MsgShown UnitChangeQuestion() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "単位変更",
                           "単位を変更するとUNDO情報がクリアされますがよろしいですか？");
}

bool AsksUnitChangeQuestion(const BeamModel& model, const BeamSession& session, const ClcSetValues& chosen) {
  const bool undoable = session.Undo.UndoPos > 0 || session.Undo.UndoFileCount > 0;
  return undoable && UnitsOtherThanPascalDiffer(model.Units, chosen.Units);
}

bool TakeSigDigits(BeamModel& model, BeamSession& session, std::int16_t digits) {
  if (session.ClcSet.SigDigits == digits) return false;
  session.ClcSet.SigDigits = digits;
  ClearClcFlag(model, 0);
  session.ResultShown = false;
  return true;
}

ClcSetApplied ApplyClcSet(BeamModel& model, BeamSession& session, const ClcSetValues& chosen) {
  ClcSetApplied applied;
  applied.UnitsChanged = UnitsOtherThanPascalDiffer(model.Units, chosen.Units);
  // This is a reference, not a copy, so the comparisons must be finished before session.ClcSet is
  // overwritten below.
  const BeamClcSettings& was = session.ClcSet;
  const bool accuracyChanged = was.AccuracyLevel != chosen.ClcSet.AccuracyLevel ||
                               was.AccuracyName != chosen.ClcSet.AccuracyName ||
                               was.PrecisionFactor != chosen.ClcSet.PrecisionFactor;
  applied.ResultsStale = applied.UnitsChanged || accuracyChanged;
  // Also catches the Pa switch and the digits, though digits already stored by TakeSigDigits
  // compare equal here.
  applied.AnyChange = model.Units != chosen.Units || session.ClcSet != chosen.ClcSet;

  if (applied.UnitsChanged) {
    // Codes outside their lists come only from a data file; the values held
    // in them are taken as they are.
    if (ValidUnitCodes(model.Units)) ConvertUnits(model, model.Units, chosen.Units);
    DeleteCtFiles(session);
    session.DataChanged = true;
  }
  // On its own the Pa switch marks the data changed but leaves values, undo files and calculated
  // flags alone; a change of accuracy alone does not mark the data.
  if (model.Units.Pascal != chosen.Units.Pascal) session.DataChanged = true;
  // The new codes go in only after ConvertUnits, which needs the old ones to convert from.
  model.Units = chosen.Units;
  session.ClcSet = chosen.ClcSet;
  if (applied.ResultsStale) {
    ClearClcFlag(model, 0);
    session.ResultShown = false;
  }
  return applied;
}

}  // namespace beam
