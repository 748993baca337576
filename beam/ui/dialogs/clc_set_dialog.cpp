/*
 * Shows the suite's calculation-settings dialog with the beam's own control layout. The beam's
 * values are converted to the dialog's form before it opens and back after OK; storing them is
 * left to the caller.
 */
#include "beam/ui/dialogs/clc_set_dialog.h"

#include "common/ui/calc_settings_dialog.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// A control in a frame is placed relative to that frame: ComboSeido at 180 in FrmSeido at 3840
// stands 4020 from the dialog's left edge. The last number runs from 0 to 9 through the controls
// the user operates, so one inserted between them means renumbering those after it.
constexpr ControlRow kClcSetControls[] = {
    {"FrmTani", ControlKind::Frame, "", {120, 120, 3600, 2400}, "単位(&T)"},
    {"", ControlKind::Label, "FrmTani", {180, 345, 1020, 255}, "たわみ"},
    {"ComboTanY", ControlKind::ComboBox, "FrmTani", {1260, 300, 1200, 330}, "", -1, 0},
    {"", ControlKind::Label, "FrmTani", {180, 735, 1020, 255}, "たわみ角"},
    {"ComboTanYa", ControlKind::ComboBox, "FrmTani", {1260, 690, 1200, 330}, "", -1, 1},
    {"", ControlKind::Label, "FrmTani", {180, 1125, 1020, 255}, "荷重"},
    {"ComboTanLoad", ControlKind::ComboBox, "FrmTani", {1260, 1080, 1200, 330}, "", -1, 2},
    {"", ControlKind::Label, "FrmTani", {180, 1515, 1020, 255}, "長さ"},
    {"ComboTanLen", ControlKind::ComboBox, "FrmTani", {1260, 1470, 1200, 330}, "", -1, 3},
    {"ChkPascal", ControlKind::CheckBox, "FrmTani", {180, 1860, 3300, 450}, kPascalCaption, -1, 4},
    {"FrmSeido", ControlKind::Frame, "", {3840, 120, 2640, 1320}, "計算精度(&S)"},
    {"ComboSeido", ControlKind::ComboBox, "FrmSeido", {180, 300, 2280, 330}, "", -1, 5},
    {"", ControlKind::Label, "FrmSeido", {180, 825, 1080, 255}, "精度係数"},
    {"TxtBunkatu", ControlKind::TextBox, "FrmSeido", {1320, 780, 1140, 330}, "", -1, 6},
    {"FrmYuko", ControlKind::Frame, "", {3840, 1560, 2640, 960}, "有効数字(&Y)"},
    {"TxtFnYuko", ControlKind::TextBox, "FrmYuko", {180, 390, 1140, 330}, "", -1, 7},
    {"", ControlKind::Label, "FrmYuko", {1440, 435, 600, 255}, "≧3"},
    {"LblNote", ControlKind::Label, "", {120, 2640, 6360, 720},
     "注）自重条件は荷重パターン条件の重力加速度に統合されました。    "
     "自重を考慮したくない場合は重力加速度を０にしてください。"},
    {"BtnOK", ControlKind::CommandButton, "", {3480, 3480, 1440, 420}, "確定", -1, 8},
    {"BtnCancel", ControlKind::CommandButton, "", {5040, 3480, 1440, 420}, "ｷｬﾝｾﾙ", -1, 9},
};

}  // namespace

std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent) {
  // The size 6600 by 4020 follows from the table: BtnCancel ends at 5040 + 1440 = 6480 and 3480 +
  // 420 = 3900, which leaves a margin of 120 both ways.
  const std::optional<engineering::CalcSettingsValues> chosen =
      ui::ShowCalcSettings({kClcSetControls, 6600, 4020, false}, ClcSetDialogValues(current), kClcSetFallbackAccuracy,
                           parent);
  if (!chosen) return std::nullopt;
  return ClcSetFromDialog(*chosen);
}

}  // namespace beam
