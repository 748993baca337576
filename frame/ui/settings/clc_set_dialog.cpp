/*
 * Lays out the calculation settings as a constant control table and runs the suite's dialog on it.
 * The current values are converted to the shared dialog's form on the way in, and a confirmed
 * answer is converted back to the frame's own on the way out. Nothing is stored here, so applying
 * the result is left to the caller.
 */
#include "frame/ui/settings/clc_set_dialog.h"

#include "common/ui/calc_settings_dialog.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The equivalent-stress switch is two sentences that the design set on two
// lines with a run of blanks; a check box breaks its caption only at a line
// break.
constexpr const char* kCompStressCaption =
    "相当曲げ応力、相当ねじり応力は使わない。\n相当曲げ関係、相当ねじり関係の出力もしない。";

// A child row names its frame in the third value and gives its position relative to that frame.
// Frames stand 120 apart: Frame9 ends at 120 + 1800 = 1920 and Frame10 starts at 2040. The two
// Label3 rows share a name and differ by the index 0 and 1; rows with -1 have no index.
constexpr ControlRow kClcSetControls[] = {
    {"Frame9", ControlKind::Frame, "", {120, 120, 6600, 1800}, "単位(&T)"},
    {"Label16", ControlKind::Label, "Frame9", {240, 360, 1500, 300}, "変位・変位角"},
    {"ComboTanY", ControlKind::ComboBox, "Frame9", {1800, 300, 1500, 330}, "", -1, 0},
    {"Label12", ControlKind::Label, "Frame9", {240, 780, 1500, 300}, "荷重"},
    {"ComboTanLoad", ControlKind::ComboBox, "Frame9", {1800, 720, 1500, 330}, "", -1, 1},
    {"Label15", ControlKind::Label, "Frame9", {3600, 780, 900, 300}, "長さ"},
    {"ComboTanLen", ControlKind::ComboBox, "Frame9", {4500, 720, 1500, 330}, "", -1, 2},
    {"ChkPascal", ControlKind::CheckBox, "Frame9", {240, 1200, 6200, 330}, "N/m2をPa、kN/m2をkPa、N/mm2をMPaで表示", -1,
     3},
    {"Frame10", ControlKind::Frame, "", {120, 2040, 3960, 900}, "計算精度(&S)"},
    {"ComboSeido", ControlKind::ComboBox, "Frame10", {240, 360, 1500, 330}, "", -1, 4},
    {"", ControlKind::Label, "Frame10", {1860, 420, 1000, 300}, "精度係数"},
    {"TxtBunkatu", ControlKind::TextBox, "Frame10", {2880, 360, 900, 330}, "", -1, 5},
    {"Frame1", ControlKind::Frame, "", {4200, 2040, 2520, 900}, "有効数字(&Y)"},
    {"TxtFnYuko", ControlKind::TextBox, "Frame1", {240, 360, 900, 330}, "", -1, 6},
    {"", ControlKind::Label, "Frame1", {1260, 420, 600, 300}, "≧3"},
    {"Frame2", ControlKind::Frame, "", {120, 3060, 6600, 1020}, "合成応力算出方法(&C)"},
    {"ChkCompStress", ControlKind::CheckBox, "Frame2", {240, 300, 6200, 600}, kCompStressCaption, -1, 7},
    {"Frame3", ControlKind::Frame, "", {120, 4200, 6600, 720}, "総反力算出方法"},
    {"ChkReForceFlg", ControlKind::CheckBox, "Frame3", {240, 300, 6200, 330},
     "総反力にＺを含めない（ＸＹのみ合成した水平反力とする）", -1, 8},
    {"Label3", ControlKind::Label, "", {120, 5040, 6600, 300}, "※自重条件は荷重パターン条件の加速度条件で設定して下さい。", 0},
    {"Label3", ControlKind::Label, "", {120, 5340, 6600, 300}, "　なお“部材の自重を考慮”のチェックは廃止しました。", 1},
    {"BtnOK", ControlKind::CommandButton, "", {3240, 5760, 1620, 420}, "確定", -1, 9},
    {"BtnCancel", ControlKind::CommandButton, "", {5040, 5760, 1620, 420}, "ｷｬﾝｾﾙ", -1, 10},
};

}  // namespace

std::optional<ClcSetValues> ShowClcSetDialog(const ClcSetValues& current, bool planeBuild, QWidget* parent) {
  // 6840 by 6360 leaves a margin of 120 right of the frames (120 + 6600 = 6720) and 180 below the
  // buttons (5760 + 420 = 6180), so a taller table needs a larger height here.
  const std::optional<engineering::CalcSettingsValues> chosen = ui::ShowCalcSettings(
      {kClcSetControls, 6840, 6360, true}, ClcSetDialogValues(current, planeBuild), kClcSetFallbackAccuracy, parent);
  if (!chosen) return std::nullopt;
  return ClcSetFromDialog(*chosen);
}

}  // namespace frame
