#pragma once
// The beam program's calculation-settings and units dialog (ClcSet,
// "計算条件・単位設定") without its window: its lists, the accuracy that
// writes the divisions, what OK hands back, and the settings command's
// rules around it (the unit question, the conversion of the model when the
// units change and what a change leaves stale). The Qt dialog only shows
// these values and passes the user's edits in; Cancel and the close box
// give no values.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "beam/document/beam_doc.h"
#include "common/engineering/accuracy_choice.h"
#include "platform/core/message_box.h"

namespace beam {

inline constexpr std::array<std::string_view, 2> kDeflectionUnitItems{"mm", "cm"};  // ComboTanY
inline constexpr std::array<std::string_view, 2> kAngleUnitItems{"deg", "rad"};     // ComboTanYa
inline constexpr std::array<std::string_view, 4> kForceUnitItems{"kgf", "t", "N", "kN"};  // ComboTanLoad
inline constexpr std::array<std::string_view, 3> kLengthUnitItems{"mm", "cm", "m"};       // ComboTanLen
inline constexpr std::array<std::string_view, 4> kAccuracyItems{"低", "標準", "高", "任意"};  // ComboSeido
inline constexpr char kPascalCaption[] = "N/m2をPa、kN/m2をkPa、N/mm2をMPaで表示";

// The bounds of the significant digits: below 3 the numbers say too
// little, beyond 15 a double has no more digits to show.
inline constexpr std::int16_t kMinSigDigits = 3;
inline constexpr std::int16_t kMaxSigDigits = 15;

// What the dialog shows and OK hands back.
struct ClcSetValues {
  BeamUnitCodes Units;     // DlgIntArgs(1) to (5)
  BeamClcSettings ClcSet;  // DlgIntArgs(6), (7), DlgTextArgs(1); the significant digits directly
  bool operator==(const ClcSetValues&) const = default;
};

ClcSetValues ClcSetValuesOf(const BeamDoc& doc);

class ClcSetForm {
 public:
  // Opens on the values; a code outside its list shows its list's first
  // item, an accuracy level outside the list "標準".
  explicit ClcSetForm(const ClcSetValues& current);

  // The unit lists' indexes, which are the codes.
  int Deflection = 0, Angle = 0, Force = 0, Length = 0;
  bool Pascal = false;
  std::string SigDigitsText;  // TxtFnYuko

  int AccuracyIndex() const { return accuracy_.Level(); }
  const std::string& DivisionsText() const { return accuracy_.DivisionsText(); }  // TxtBunkatu
  bool DivisionsEnabled() const { return accuracy_.DivisionsEnabled(); }

  // Choosing a fixed accuracy writes its divisions, 2, 4 or 8, into the
  // box and disables it; "任意" keeps the box's text and enables it.
  void ChooseAccuracy(int index) { accuracy_.Choose(index); }
  // The user's text of the divisions box (taken only while it is enabled).
  void EditDivisions(std::string text) { accuracy_.Edit(std::move(text)); }

  // OK: the values to apply. The divisions are the box's leading number
  // rounded (0 without one; the calculation raises it to 2); the
  // significant digits likewise, kept within 3 to 15.
  ClcSetValues Ok() const;

 private:
  engineering::AccuracyChoice accuracy_;
};

// The question asked before a change of units takes the undo history.
platform::MsgShown UnitChangeQuestion();

// True when OK is to ask UnitChangeQuestion first: something can be undone
// and a unit other than the Pa display changes.
bool AsksUnitChangeQuestion(const BeamDoc& doc, const ClcSetValues& chosen);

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
ClcSetApplied ApplyClcSet(BeamDoc& doc, const ClcSetValues& chosen);

}  // namespace beam
