#include "beam/ui/dialogs/clc_set_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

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

CalcSettingsDialog::CalcSettingsDialog(const ClcSetValues& current, QWidget* parent)
    : QDialog(parent), form_(current), kit_(this) {
  setObjectName("ClcSet");
  setWindowTitle("計算条件・単位設定");
  kit_.Build(kClcSetControls);
  ComboTanY = kit_.Get<QComboBox>("ComboTanY");
  ComboTanYa = kit_.Get<QComboBox>("ComboTanYa");
  ComboTanLoad = kit_.Get<QComboBox>("ComboTanLoad");
  ComboTanLen = kit_.Get<QComboBox>("ComboTanLen");
  ChkPascal = kit_.Get<QCheckBox>("ChkPascal");
  ComboSeido = kit_.Get<QComboBox>("ComboSeido");
  TxtBunkatu = kit_.Get<QLineEdit>("TxtBunkatu");
  TxtFnYuko = kit_.Get<QLineEdit>("TxtFnYuko");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  kit_.Get<QLabel>("LblNote")->setWordWrap(true);
  // The divisions take digits only (CheckNumKey mode 0).
  (new ui::NumberBoxKeys(0, this))->Watch(TxtBunkatu);

  platform::OnChoose(this, ComboSeido, [this] { ComboSeido_Click(); });
  platform::OnChange(this, TxtBunkatu, [this] { form_.EditDivisions(TxtBunkatu->text().toStdString()); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 6600, 4020);
  Form_Load();
}

void CalcSettingsDialog::Form_Load() {
  platform::SetComboItems(ComboTanY, kDeflectionUnitItems);
  platform::SetComboItems(ComboTanYa, kAngleUnitItems);
  platform::SetComboItems(ComboTanLoad, kForceUnitItems);
  platform::SetComboItems(ComboTanLen, kLengthUnitItems);
  platform::SetComboItems(ComboSeido, kAccuracyItems);
  ComboTanY->setCurrentIndex(form_.Deflection);
  ComboTanYa->setCurrentIndex(form_.Angle);
  ComboTanLoad->setCurrentIndex(form_.Force);
  ComboTanLen->setCurrentIndex(form_.Length);
  ChkPascal->setChecked(form_.Pascal);
  {
    const QSignalBlocker block(TxtBunkatu);
    TxtBunkatu->setText(QString::fromStdString(form_.DivisionsText()));
  }
  // Selecting the level writes the divisions of a fixed level.
  ComboSeido->setCurrentIndex(form_.AccuracyIndex());
  ComboSeido_Click();
  TxtFnYuko->setText(QString::fromStdString(form_.SigDigitsText));
}

void CalcSettingsDialog::ComboSeido_Click() {
  form_.ChooseAccuracy(ComboSeido->currentIndex());
  const QSignalBlocker block(TxtBunkatu);
  TxtBunkatu->setText(QString::fromStdString(form_.DivisionsText()));
  TxtBunkatu->setEnabled(form_.DivisionsEnabled());
}

void CalcSettingsDialog::BtnOK_Click() {
  form_.Deflection = ComboTanY->currentIndex();
  form_.Angle = ComboTanYa->currentIndex();
  form_.Force = ComboTanLoad->currentIndex();
  form_.Length = ComboTanLen->currentIndex();
  form_.Pascal = ChkPascal->isChecked();
  form_.SigDigitsText = TxtFnYuko->text().toStdString();
  Result = form_.Ok();
  accept();
}

void CalcSettingsDialog::BtnCancel_Click() { reject(); }

std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent) {
  CalcSettingsDialog dialog(current, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace beam
