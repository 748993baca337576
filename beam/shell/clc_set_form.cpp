#include "beam/shell/clc_set_form.h"

#include <algorithm>

#include "beam/document/beam_model_ops.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_undo_files.h"
#include "common/picture_settings/sheet_cell.h"

namespace beam {

namespace {

constexpr std::array<const char*, 3> kDivisionsOfAccuracy{"2", "4", "8"};

// A code as its list's index: one outside the list shows the first item.
template <std::size_t N>
int ListIndex(std::int16_t code, const std::array<std::string_view, N>&) {
  return code >= 0 && code < static_cast<int>(N) ? code : 0;
}

bool UnitsOtherThanPascalDiffer(const BeamUnitCodes& a, const BeamUnitCodes& b) {
  return a.Deflection != b.Deflection || a.Angle != b.Angle || a.Force != b.Force || a.Length != b.Length;
}

}  // namespace

ClcSetValues ClcSetValuesOf(const BeamDoc& doc) { return {doc.Units, doc.ClcSet}; }

ClcSetForm::ClcSetForm(const ClcSetValues& current)
    : Deflection(ListIndex(current.Units.Deflection, kDeflectionUnitItems)),
      Angle(ListIndex(current.Units.Angle, kAngleUnitItems)),
      Force(ListIndex(current.Units.Force, kForceUnitItems)),
      Length(ListIndex(current.Units.Length, kLengthUnitItems)),
      Pascal(current.Units.Pascal == 1),
      SigDigitsText(std::to_string(current.ClcSet.SigDigits)),
      accuracy_({kDivisionsOfAccuracy.begin(), kDivisionsOfAccuracy.end()},
                ListIndex(current.ClcSet.AccuracyLevel, kAccuracyItems) == current.ClcSet.AccuracyLevel
                    ? current.ClcSet.AccuracyLevel
                    : 1,
                std::to_string(current.ClcSet.PrecisionFactor)) {}

ClcSetValues ClcSetForm::Ok() const {
  ClcSetValues v;
  v.Units.Deflection = static_cast<std::int16_t>(Deflection);
  v.Units.Angle = static_cast<std::int16_t>(Angle);
  v.Units.Force = static_cast<std::int16_t>(Force);
  v.Units.Length = static_cast<std::int16_t>(Length);
  v.Units.Pascal = Pascal ? 1 : 0;
  v.ClcSet.AccuracyLevel = static_cast<std::int16_t>(accuracy_.Level());
  v.ClcSet.AccuracyName = std::string(kAccuracyItems[static_cast<std::size_t>(accuracy_.Level())]);
  v.ClcSet.PrecisionFactor = picture_settings::DigitsBoxValue(accuracy_.DivisionsText());
  v.ClcSet.SigDigits = std::clamp(picture_settings::DigitsBoxValue(SigDigitsText), kMinSigDigits, kMaxSigDigits);
  return v;
}

platform::MsgShown UnitChangeQuestion() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "単位変更",
                           "単位を変更するとUNDO情報がクリアされますがよろしいですか？");
}

bool AsksUnitChangeQuestion(const BeamDoc& doc, const ClcSetValues& chosen) {
  const bool undoable = doc.Undo.UndoPos > 0 || doc.Undo.UndoFileCount > 0;
  return undoable && UnitsOtherThanPascalDiffer(doc.Units, chosen.Units);
}

ClcSetApplied ApplyClcSet(BeamDoc& doc, const ClcSetValues& chosen) {
  ClcSetApplied applied;
  applied.UnitsChanged = UnitsOtherThanPascalDiffer(doc.Units, chosen.Units);
  const BeamClcSettings& was = doc.ClcSet;
  const bool accuracyChanged = was.AccuracyLevel != chosen.ClcSet.AccuracyLevel ||
                               was.AccuracyName != chosen.ClcSet.AccuracyName ||
                               was.PrecisionFactor != chosen.ClcSet.PrecisionFactor;
  applied.ResultsStale = applied.UnitsChanged || accuracyChanged;
  applied.AnyChange = doc.Units != chosen.Units || doc.ClcSet != chosen.ClcSet;

  if (applied.UnitsChanged) {
    // Codes outside their lists come only from a data file; the values held
    // in them are taken as they are.
    if (ValidUnitCodes(doc.Units)) ConvertUnits(doc, doc.Units, chosen.Units);
    DeleteCtFiles(doc);
    doc.DataChanged = true;
  }
  if (doc.Units.Pascal != chosen.Units.Pascal) doc.DataChanged = true;
  doc.Units = chosen.Units;
  doc.ClcSet = chosen.ClcSet;
  if (applied.ResultsStale) {
    ClearClcFlag(doc, 0);
    doc.ResultShown = false;
  }
  return applied;
}

}  // namespace beam
