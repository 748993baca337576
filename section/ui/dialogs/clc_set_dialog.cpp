#include "section/ui/dialogs/clc_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/startup/settings_range.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kClcSetControls[] = {
    {"FrmFem", ControlKind::Frame, "", {120, 120, 3120, 1500}, "FEM解析設定"},
    {"FraTanni", ControlKind::OptionGroup, "FrmFem", {120, 300, 2880, 330}},
    {"OptTanni", ControlKind::OptionButton, "FraTanni", {0, 15, 1380, 300}, "ＳＩ単位", 0, 0},
    {"OptTanni", ControlKind::OptionButton, "FraTanni", {1440, 15, 1380, 300}, "工学単位", 1, 1},
    {"", ControlKind::Label, "FrmFem", {120, 825, 1500, 255}, "同一点許容値"},
    {"ComboKyoyouti", ControlKind::ComboBox, "FrmFem", {1680, 780, 1200, 330}, "", -1, 2},
    {"FrmVes", ControlKind::Frame, "", {3360, 120, 3120, 1500}, "断面性能設定"},
    {"", ControlKind::Label, "FrmVes", {120, 345, 1080, 255}, "有効数字"},
    {"TxtYuko", ControlKind::TextBox, "FrmVes", {1260, 300, 720, 330}, "", -1, 3},
    {"", ControlKind::Label, "FrmVes", {120, 765, 1080, 255}, "単位"},
    {"ComboVesTan", ControlKind::ComboBox, "FrmVes", {1260, 720, 960, 330}, "", -1, 4},
    {"ChkVesExp", ControlKind::CheckBox, "FrmVes", {120, 1110, 2400, 300}, "指数表示", -1, 5},
    {"FrmKaisetu", ControlKind::Frame, "", {120, 1740, 6360, 2400}, "解説"},
    {"LblKaisetu", ControlKind::Label, "FrmKaisetu", {120, 300, 6120, 1140},
     "同一点許容値は、２つの点がどこまで離れていても同じ点とみなすかを決める値です。許容値より小さい図形は無視されます。"
     "DXFの形状は閉じている必要があります。許容値を大きくすると、隙間のある形状でも取込みやメッシュ作成ができる場合があります。",
     0},
    {"LblKaisetu", ControlKind::Label, "FrmKaisetu", {120, 1500, 6120, 780},
     "単位系はＳＩ単位（N）か工学単位（kgf）を選びます。長さの単位は常にmmです。"
     "単位系を変えると、入力済みの弾性係数と荷重を換算し、単位表示を切り替えます。",
     1},
    {"BtnOK", ControlKind::CommandButton, "", {3000, 4320, 1620, 420}, "確定", -1, 6},
    {"BtnCancel", ControlKind::CommandButton, "", {4860, 4320, 1620, 420}, "ｷｬﾝｾﾙ", -1, 7},
};

constexpr const char* kTolerances[] = {"0.001", "0.01", "0.1", "1"};
constexpr const char* kLengthUnits[] = {"mm", "cm", "m"};


// The value of the digits box's text; a pasted figure beyond the doubles
// ("1E+400") is the infinity of its sign, not an error: the box keeps it
// until it is left, where it takes its bound.
double DigitsBoxValue(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    const bool negative = text.find('-') < text.find_first_of("0123456789");
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
}

}  // namespace

ClcSetDialog::ClcSetDialog(const ClcSetValues& current, QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("ClcSet");
  setWindowTitle(kClcSetTitle);
  kit_.Build(kClcSetControls);
  OptTanni = kit_.Array<QRadioButton, 2>("OptTanni");
  ComboKyoyouti = kit_.Get<QComboBox>("ComboKyoyouti");
  TxtYuko = kit_.Get<QLineEdit>("TxtYuko");
  ComboVesTan = kit_.Get<QComboBox>("ComboVesTan");
  ChkVesExp = kit_.Get<QCheckBox>("ChkVesExp");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  for (QLabel* note : kit_.Array<QLabel, 2>("LblKaisetu")) note->setWordWrap(true);

  ComboKyoyouti->setEditable(true);
  for (const char* t : kTolerances) ComboKyoyouti->addItem(t);
  for (const char* u : kLengthUnits) ComboVesTan->addItem(u);
  auto* keys = new ui::NumberBoxKeys(0, this);  // digits and Backspace; the whole text selected on focus
  keys->Watch(TxtYuko);
  // A figure beyond what the settings file keeps (a pasted "1E+400" too)
  // takes its bound when the box is left, as every bounded box of the
  // suite does.
  ui::HoldToBounds(TxtYuko, startup::kSigDigits.Least, startup::kSigDigits.Most);

  OptTanni[current.TanniSys == 1 ? 1 : 0]->setChecked(true);
  ComboKyoyouti->setEditText(QString::fromStdString(current.SameTolText));
  ComboVesTan->setCurrentIndex(std::clamp<int>(current.DanTanni, 0, 2));
  TxtYuko->setText(QString::number(current.YukoKeta));
  ChkVesExp->setChecked(current.ExpDsp);

  platform::OnChange(this, TxtYuko, [this] { TxtYuko_Change(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 6600, 4860);
}

// Fewer than three digits cannot be stored: the box corrects itself while
// typing (an emptied box too).
void ClcSetDialog::TxtYuko_Change() {
  if (DigitsBoxValue(TxtYuko->text().toStdString()) < 3) TxtYuko->setText("3");
}

void ClcSetDialog::BtnOK_Click() {
  const std::string tolerance = ComboKyoyouti->currentText().toStdString();
  // Every coincidence test divides its distances by this value: a text that
  // is no positive number (or one no double holds) is refused and the
  // dialog stays open.
  if (!(basic::ValOrZero(tolerance) > 0)) {
    platform::MsgBox("同一点許容値には０より大きい数値を入力してください．", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "同一点許容値チェック");
    ComboKyoyouti->setFocus();
    return;
  }
  ClcSetValues v;
  v.TanniSys = OptTanni[1]->isChecked() ? 1 : 0;
  v.SameTolText = tolerance;
  v.DanTanni = static_cast<std::int16_t>(std::max(0, ComboVesTan->currentIndex()));
  v.YukoKeta = static_cast<std::int16_t>(
      std::clamp(std::round(basic::ValOrZero(TxtYuko->text().toStdString())), double{startup::kSigDigits.Least},
                 double{startup::kSigDigits.Most}));
  v.ExpDsp = ChkVesExp->isChecked();
  Result = v;
  accept();
}

void ClcSetDialog::BtnCancel_Click() { reject(); }

std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent) {
  ClcSetDialog dialog(current, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
