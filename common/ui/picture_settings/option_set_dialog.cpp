/*
 * Moves the option values between an OptionSetForm and the controls built from a program's design.
 * The constructor builds the controls, looks them up by name and ends with Form_Load, which fills
 * them from form_; BtnOK_Click reads them back and lets the form judge them. An accepted answer
 * lands in Result and closes the dialog, a refused one leaves it open. ShowOptionSet runs the
 * dialog modally and hands the choice to the caller.
 */
#include "common/ui/picture_settings/option_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "common/picture_settings/sheet_cell.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace picture_settings {

namespace {

// The digits-only and the decimal modes of the numeric key filter.
constexpr std::int16_t kDigitsOnly = 0;
constexpr std::int16_t kDecimal = 2;

}  // namespace

OptionSetDialog::OptionSetDialog(const OptionSetDesign& design, OptionSetForm form, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), kit_(this), checkNames_(design.CheckNames) {
  setObjectName("OptionSet");
  setWindowTitle("オプション設定");
  kit_.Build(design.Controls);
  SSTab1 = kit_.Get<QTabWidget>("SSTab1");
  // The form decides how many factor boxes there are: with three strength texts, TxtTuyosa(0) to
  // TxtTuyosa(2) are looked up, so the design has to name its boxes to match.
  for (std::size_t i = 0; i < form_.StrengthTexts.size(); ++i) {
    TxtTuyosa.push_back(kit_.Get<QLineEdit>("TxtTuyosa(" + std::to_string(i) + ")"));
  }
  ComboResCol = kit_.Get<QComboBox>("ComboResCol");
  TxtResRow = kit_.Get<QLineEdit>("TxtResRow");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  for (QLabel* note : SSTab1->findChildren<QLabel*>()) note->setWordWrap(true);
  // The factors take digits and one point, the row digits only; a box
  // selects its text when it takes the focus.
  auto* factorKeys = new ui::NumberBoxKeys(kDecimal, this);
  for (QLineEdit* box : TxtTuyosa) {
    if (design.NumbersRightAligned) box->setAlignment(Qt::AlignRight);
    factorKeys->Watch(box);
  }
  (new ui::NumberBoxKeys(kDigitsOnly, this))->Watch(TxtResRow);
  // OK refuses a row of 0 (the sheet's rows start at 1): a number pasted
  // below the first row takes the first.
  ui::HoldToBounds(TxtResRow, 1, kMaxSheetRow);
  if (design.NumbersRightAligned) TxtResRow->setAlignment(Qt::AlignRight);

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, design.Width, design.Height);
  Form_Load();
}

void OptionSetDialog::Form_Load() {
  for (std::size_t i = 0; i < TxtTuyosa.size(); ++i) TxtTuyosa[i]->setText(QString::fromStdString(form_.StrengthTexts[i]));
  // Box and value are paired by position, so form_.Checks needs at least as many entries as
  // checkNames_, in the same order.
  for (std::size_t i = 0; i < checkNames_.size(); ++i) kit_.Get<QCheckBox>(checkNames_[i])->setChecked(form_.Checks[i]);
  // The items go in before the index, because a combo box without items cannot take a current
  // index.
  platform::SetComboItems(ComboResCol, OptionSetForm::ColumnItems());
  ComboResCol->setCurrentIndex(form_.ColumnIndex);
  TxtResRow->setText(QString::fromStdString(form_.RowText));
  SSTab1->setCurrentIndex(form_.Page);
}

void OptionSetDialog::BtnOK_Click() {
  // The form takes over the shown state before it judges it, page included, so a refused entry
  // stays in form_ as typed.
  for (std::size_t i = 0; i < TxtTuyosa.size(); ++i) form_.StrengthTexts[i] = TxtTuyosa[i]->text().toStdString();
  for (std::size_t i = 0; i < checkNames_.size(); ++i) form_.Checks[i] = kit_.Get<QCheckBox>(checkNames_[i])->isChecked();
  form_.ColumnIndex = ComboResCol->currentIndex();
  form_.RowText = TxtResRow->text().toStdString();
  form_.Page = SSTab1->currentIndex();
  const OptionSetForm::Answer answer = form_.Ok();
  if (!answer.Values) {
    platform::MsgBox(answer.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, answer.RefusalTitle);
    return;
  }
  Result = answer.Values;
  accept();
}

void OptionSetDialog::BtnCancel_Click() { reject(); }

std::optional<OptionSetChoice> ShowOptionSet(OptionSetDialog& dialog) {
  platform::ExecModal(dialog);
  // The dialog belongs to the caller and may be shown again; testing the exit code keeps the
  // Result of an earlier OK from coming back after a Cancel.
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace picture_settings
