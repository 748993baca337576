/*
 * Asks for one radius and returns it only when it passes the limit given in the RadiusAsk. The
 * same Inclusive flag picks the sign in the caption and the comparison in BtnOK_Click, so what the
 * title promises and what OK accepts must be changed together. AskRadius runs the dialog modally
 * and returns its Result, which is set only by an accepted OK.
 */
#include "section/ui/dialogs/radius_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kArcRInControls[] = {
    {"TxtArcR", ControlKind::TextBox, "", {240, 240, 2400, 330}, "", -1, 0},
    {"LblTanni", ControlKind::Label, "", {2760, 285, 720, 255}, "(mm)"},
    {"BtnOK", ControlKind::CommandButton, "", {480, 780, 1320, 420}, "OK", -1, 1},
    {"BtnCancel", ControlKind::CommandButton, "", {1980, 780, 1320, 420}, "ｷｬﾝｾﾙ", -1, 2},
};

}  // namespace

std::string RadiusDialogCaption(const RadiusAsk& ask) {
  // With Inclusive set and a limit shown as 25 the title reads 変更する半径(≦25)を入力, otherwise ＜ takes
  // the place of ≦.
  return std::string("変更する半径(") + (ask.Inclusive ? "≦" : "＜") + basic::Trim(format::FormatAutoTrim(ask.Limit)) + ")を入力";
}

ArcRadiusDialog::ArcRadiusDialog(const RadiusAsk& ask, QWidget* parent) : QDialog(parent), ask_(ask), kit_(this) {
  setObjectName("FrmArcRIn");
  setWindowTitle(QString::fromStdString(RadiusDialogCaption(ask)));
  kit_.Build(kArcRInControls);
  TxtArcR = kit_.Get<QLineEdit>("TxtArcR");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  auto* keys = new ui::NumberBoxKeys(2, this);
  keys->Watch(TxtArcR);
  TxtArcR->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(ask.Current))));
  // The old radius is selected so that the first key typed replaces it.
  TxtArcR->selectAll();
  TxtArcR->setFocus();
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 3840, 1440);
}

void ArcRadiusDialog::BtnOK_Click() {
  // A pasted radius beyond a double's range is beyond the limit too.
  const double v = format::ValOrLargest(TxtArcR->text().toStdString());
  // With a limit of 25, a typed 25 passes when Inclusive is set and is refused when it is not,
  // while 24.9 passes in both cases.
  const bool tooLarge = ask_.Inclusive ? v > ask_.Limit : v >= ask_.Limit;
  if (tooLarge) {
    platform::MsgBox(kRadiusTooLarge, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "半径値チェック");
    TxtArcR->setFocus();
    // Returning without accept keeps the modal loop running, with Result still empty and the typed
    // text left for correction.
    return;
  }
  Result = v;
  accept();
}

void ArcRadiusDialog::BtnCancel_Click() { reject(); }

std::optional<double> AskRadius(const RadiusAsk& ask, QWidget* parent) {
  ArcRadiusDialog dialog(ask, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
