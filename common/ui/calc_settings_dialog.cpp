/*
 * Puts the calculation settings on screen and moves them between the controls and form_, which
 * holds the values. The constructor builds the controls from the layout's table, fills them
 * through Form_Load and only then connects the handlers. While the dialog is open, the accuracy
 * choice and the divisions text go to form_ at once; the unit lists, the switches, ChkPascal and
 * the significant digits are read when OK is clicked. ShowCalcSettings runs the dialog modally and
 * gives back what OK took.
 */
#include "common/ui/calc_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace ui {

namespace {

// The digits-only mode of the numeric key filter.
constexpr std::int16_t kDigitsOnly = 0;

void FillList(QComboBox* list, const std::vector<std::string>& items) {
  // An empty combo box selects its first item as it is added; the blocker keeps that from being
  // signalled as a choice.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

}  // namespace

CalcSettingsDialog::CalcSettingsDialog(const CalcSettingsLayout& layout, const engineering::CalcSettingsValues& values,
                                       int fallbackAccuracy, QWidget* parent)
    : QDialog(parent), kit_(this), form_(values, fallbackAccuracy) {
  setObjectName("ClcSet");
  setWindowTitle("計算条件・単位設定");
  kit_.Build(layout.Controls);
  // The layout's table must hold these six names with these types, since the pointers are used
  // without a check.
  ChkPascal = kit_.Get<QCheckBox>("ChkPascal");
  ComboSeido = kit_.Get<QComboBox>("ComboSeido");
  TxtBunkatu = kit_.Get<QLineEdit>("TxtBunkatu");
  TxtFnYuko = kit_.Get<QLineEdit>("TxtFnYuko");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  // The notes are sentences that break where the dialog's width ends.
  for (QLabel* label : findChildren<QLabel*>()) label->setWordWrap(true);
  TxtBunkatu->setAlignment(Qt::AlignRight);
  TxtFnYuko->setAlignment(Qt::AlignRight);
  auto* keys = new NumberBoxKeys(kDigitsOnly, this);
  keys->Watch(TxtBunkatu);
  if (layout.SigDigitsKeysFiltered) keys->Watch(TxtFnYuko);
  HoldToBounds(TxtFnYuko, engineering::kMinSigDigits, engineering::kMaxSigDigits);
  HoldToBounds(TxtBunkatu, values.MinDivisions, values.MaxDivisions);

  Form_Load();
  platform::OnChoose(this, ComboSeido, [this] { ComboSeido_Click(); });
  platform::OnChange(this, TxtBunkatu, [this] { form_.EditDivisions(TxtBunkatu->text().toStdString()); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, layout.Width, layout.Height);
}

// The program's own lists and switches have no member pointers. They are found by the name their
// values carry, so that name must match the one in the layout's table.
QComboBox* CalcSettingsDialog::List(std::string_view name) const { return kit_.Get<QComboBox>(name); }
QCheckBox* CalcSettingsDialog::Switch(std::string_view name) const { return kit_.Get<QCheckBox>(name); }

// The lists filled, each showing its item, the accuracy with its divisions
// (a fixed level shows its own), the boxes and the switches; no handler
// runs yet.
void CalcSettingsDialog::Form_Load() {
  const engineering::CalcSettingsValues& v = form_.Values();
  for (const engineering::CalcSettingsList& unit : v.Units) {
    QComboBox* list = List(unit.Name);
    // The items go in before the index, since an empty combo box has nothing to select.
    FillList(list, unit.Items);
    list->setCurrentIndex(unit.Index);
  }
  FillList(ComboSeido, v.AccuracyItems);
  ComboSeido->setCurrentIndex(form_.AccuracyIndex());
  ChkPascal->setChecked(v.Pascal);
  TxtFnYuko->setText(QString::fromStdString(v.SigDigitsText));
  for (const engineering::CalcSettingsSwitch& s : v.Switches) {
    QCheckBox* box = Switch(s.Name);
    box->setChecked(s.On);
    box->setEnabled(s.Enabled);
  }
  ShowDivisions();
}

void CalcSettingsDialog::ShowDivisions() {
  // The blocker keeps the text written here from returning to EditDivisions as if the user had
  // typed it.
  const QSignalBlocker quiet(TxtBunkatu);
  TxtBunkatu->setText(QString::fromStdString(form_.DivisionsText()));
  TxtBunkatu->setEnabled(form_.DivisionsEnabled());
}

void CalcSettingsDialog::ComboSeido_Click() {
  // The form takes the new level first, because both the divisions text and whether it may be
  // edited are then read back from it.
  form_.ChooseAccuracy(ComboSeido->currentIndex());
  ShowDivisions();
}

void CalcSettingsDialog::BtnOK_Click() {
  // Accuracy and divisions are not collected here: form_ has followed them while the dialog was
  // open.
  for (const engineering::CalcSettingsList& unit : form_.Values().Units) {
    form_.ChooseUnit(unit.Name, List(unit.Name)->currentIndex());
  }
  form_.SetPascal(ChkPascal->isChecked());
  form_.SetSigDigitsText(TxtFnYuko->text().toStdString());
  for (const engineering::CalcSettingsSwitch& s : form_.Values().Switches) {
    form_.SetSwitch(s.Name, Switch(s.Name)->isChecked());
  }
  // Ok() comes after the setters so that it works on the collected values, and Result is filled
  // before accept() closes the dialog.
  Result = form_.Ok();
  accept();
}

// Result stays empty, so edits that already reached form_ are dropped with the dialog.
void CalcSettingsDialog::BtnCancel_Click() { reject(); }

std::optional<engineering::CalcSettingsValues> ShowCalcSettings(const CalcSettingsLayout& layout,
                                                               const engineering::CalcSettingsValues& values,
                                                               int fallbackAccuracy, QWidget* parent) {
  CalcSettingsDialog dialog(layout, values, fallbackAccuracy, parent);
  platform::ExecModal(dialog);
  // The close box rejects the dialog; only OK sets a result.
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace ui
