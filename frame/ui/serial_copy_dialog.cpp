/*
 * Runs the dialog that copies a range of load patterns to a new place with a factor and a name
 * suffix. The choices live in form_: every handler passes the user's input to it and then shows
 * again what it answers, through ShowLists for the patterns and ShowOptions for the acceleration
 * box and suffix. Signals are blocked while controls are set from form_, which keeps the handlers
 * from calling themselves. OK settles the factor, asks form_ for the result and keeps it in Copy,
 * which ShowSerialCopyDialog returns.
 */
#include "frame/ui/serial_copy_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

#include "common/ui/file_text_boxes.h"
#include "frame/input/operator_entry.h"
#include "frame/input/pattern_fields.h"
#include "frame/ui/operator_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// A frame's row stands before the rows that name it as their container. The names must match those
// the constructor looks up, and the three ComboPLoadCopy rows carry the numbers 0 to 2 on which
// ComboPLoadCopy_Click decides.
constexpr ControlRow kPLoadCopy2Controls[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 6360, 1260}, "コピー元の荷重パターン名称の範囲を選択"},
    {"", ControlKind::Label, "Frame1", {120, 360, 2520, 300}, "コピー開始荷重パターン名称"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "Frame1", {2700, 300, 3480, 330}, "", 0, 0},
    {"", ControlKind::Label, "Frame1", {120, 810, 2520, 300}, "コピー終了荷重パターン名称"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "Frame1", {2700, 750, 3480, 330}, "", 1, 1},
    {"Frame3", ControlKind::Frame, "", {120, 1500, 6360, 2520}, "貼り付け条件を選択"},
    {"", ControlKind::Label, "Frame3", {120, 360, 2520, 300}, "貼り付け開始荷重パターン番号"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "Frame3", {2700, 300, 900, 330}, "", 2, 2},
    {"", ControlKind::Label, "Frame3", {120, 780, 2520, 300}, "貼り付け終了荷重パターン番号"},
    {"PloadEndNo", ControlKind::Label, "Frame3", {2700, 750, 900, 330}},
    {"", ControlKind::Label, "Frame3", {120, 1200, 2520, 300}, "貼り付け時の荷重増減係数"},
    {"TxtLoadKeisuu", ControlKind::TextBox, "Frame3", {2700, 1170, 900, 330}, "1", -1, 3},
    {"Label3", ControlKind::Label, "Frame3", {3720, 1110, 2520, 480}, "注）一つだけ四則演算記号が入力可、Enterで計算実行"},
    {"ChkAccType", ControlKind::CheckBox, "Frame3", {2700, 1590, 3480, 330}, "加速度条件も増減させる", -1, 4},
    {"", ControlKind::Label, "Frame3", {120, 2040, 2520, 300}, "荷重パターン名称末尾付加文字"},
    {"TxtAddMoji", ControlKind::TextBox, "Frame3", {2700, 2010, 3000, 330}, "", -1, 5},
    {"BtnClr", ControlKind::CommandButton, "Frame3", {5760, 2010, 420, 330}, "C"},
    {"Label2", ControlKind::Label, "", {120, 4140, 6360, 300}, "注）貼り付け先の荷重パターンは更新されますので注意してください．"},
    {"BtnOK", ControlKind::CommandButton, "", {2760, 4560, 1800, 420}, "貼り付け実行", -1, 6},
    {"BtnCancel", ControlKind::CommandButton, "", {4680, 4560, 1800, 420}, "ｷｬﾝｾﾙ", -1, 7},
};

constexpr int kEsc = 27;

void Fill(QComboBox* combo, const std::vector<std::string>& items, int chosen) {
  // Clearing and refilling change the current index several times; unblocked, those changes could
  // reach the choice handler, which itself refills the lists.
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  combo->setCurrentIndex(chosen);
}

// Equal text is left alone because setText moves the cursor to the end and drops the selection and
// undo history, which would disturb someone typing. The blocker keeps the correction in
// TxtAddMoji_Change from running that handler again.
void SetTextQuietly(QLineEdit* box, const std::string& text) {
  if (box->text().toStdString() == text) return;
  const QSignalBlocker quiet(box);
  box->setText(QString::fromStdString(text));
}

}  // namespace

SerialCopyDialog::SerialCopyDialog(std::vector<std::string> entries, QWidget* parent)
    : QDialog(parent), form_(std::move(entries)), kit_(this) {
  setObjectName("PLoadCopy2");
  setWindowTitle("荷重パターンの連続コピー・貼り付け");
  // Creates the controls from the table; the lookups by name below depend on it.
  kit_.Build(kPLoadCopy2Controls);
  ComboPLoadCopy = kit_.Array<QComboBox, 3>("ComboPLoadCopy");
  PloadEndNo = kit_.Get<QLabel>("PloadEndNo");
  TxtLoadKeisuu = kit_.Get<QLineEdit>("TxtLoadKeisuu");
  ChkAccType = kit_.Get<QCheckBox>("ChkAccType");
  TxtAddMoji = kit_.Get<QLineEdit>("TxtAddMoji");
  ui::KeepFileText(TxtAddMoji);
  BtnClr = kit_.Get<QPushButton>("BtnClr");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  kit_.Get<QLabel>("Label3")->setWordWrap(true);
  PloadEndNo->setFrameShape(QFrame::Panel);
  PloadEndNo->setFrameShadow(QFrame::Sunken);
  PloadEndNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TxtLoadKeisuu->setAlignment(Qt::AlignRight);
  // The filter sees keys and focus changes before the boxes do, which the change signals alone
  // would not allow.
  TxtLoadKeisuu->installEventFilter(this);
  TxtAddMoji->installEventFilter(this);

  for (int i = 0; i < 3; ++i) {
    platform::OnChoose(this, ComboPLoadCopy[static_cast<std::size_t>(i)], [this, i] { ComboPLoadCopy_Click(i); });
  }
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnClr, [this] { BtnClr_Click(); });
  platform::OnChange(this, TxtLoadKeisuu, [this] { TxtLoadKeisuu_Change(); });
  platform::OnChange(this, TxtAddMoji, [this] { TxtAddMoji_Change(); });
  platform::OnCheck(this, ChkAccType, [this] { ChkAccType_Click(); });

  platform::SetFixedTwipsSize(this, 6600, 5100);
  // The first display comes from form_ as well, so the controls start out in agreement with it.
  ShowLists();
  ShowOptions();
}

// All three lists are refilled after any choice, since the entries and indexes come from form_ and
// one choice may alter what the others offer.
void SerialCopyDialog::ShowLists() {
  Fill(ComboPLoadCopy[0], form_.FirstList(), form_.FirstIndex());
  Fill(ComboPLoadCopy[1], form_.LastList(), form_.LastIndex());
  Fill(ComboPLoadCopy[2], form_.DestinationList(), form_.DestinationIndex());
  PloadEndNo->setText(QString::fromStdString(form_.EndNoText()));
}

void SerialCopyDialog::ShowOptions() {
  {
    // The inner block ends the blocking before the suffix is set. Without it, ticking the box here
    // could run ChkAccType_Click, which calls this method again.
    const QSignalBlocker quiet(ChkAccType);
    ChkAccType->setEnabled(form_.AccelerationsEnabled());
    ChkAccType->setChecked(form_.AccelerationsTicked());
  }
  SetTextQuietly(TxtAddMoji, form_.Suffix());
}

void SerialCopyDialog::ComboPLoadCopy_Click(int Index) {
  // Read before ShowLists clears and refills the combo box.
  const int chosen = ComboPLoadCopy[static_cast<std::size_t>(Index)]->currentIndex();
  switch (Index) {
    case 0: form_.ChooseFirst(chosen); break;
    case 1: form_.ChooseLast(chosen); break;
    default: form_.ChooseDestination(chosen); break;
  }
  // Comes before the focus moves on, so the next control already shows the entries that follow
  // from this choice.
  ShowLists();
  // Each choice leads on to the next control.
  if (Index == 0) ComboPLoadCopy[1]->setFocus();
  if (Index == 1) ComboPLoadCopy[2]->setFocus();
  if (Index == 2) TxtLoadKeisuu->setFocus();
}

void SerialCopyDialog::BtnOK_Click() {
  // A pending expression in the factor box counts as settled.
  TxtLoadKeisuu_LostFocus();
  const SerialCopyForm::Answer answer = form_.Ok();
  // A refusal shows its message and leaves the dialog open with the input intact.
  if (!answer.Copy) {
    platform::MsgBox(answer.Refused.Message, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     answer.Refused.Title);
    return;
  }
  // The one place where Copy is set; Cancel and Esc leave it untouched.
  Copy = answer.Copy;
  accept();
}

void SerialCopyDialog::BtnCancel_Click() { reject(); }

void SerialCopyDialog::BtnClr_Click() { TxtAddMoji->clear(); }

void SerialCopyDialog::TxtLoadKeisuu_Change() {
  // Runs on each edit, so form_ also receives unfinished expressions. The options are shown again
  // because form_ decides whether the acceleration box is enabled and ticked.
  form_.FactorChanged(TxtLoadKeisuu->text().toStdString());
  ShowOptions();
}

void SerialCopyDialog::ChkAccType_Click() {
  // form_ has the last word: the box is set again from its answer and may differ from what was
  // clicked.
  form_.AccelerationsClicked(ChkAccType->isChecked());
  ShowOptions();
}

// True means the key has been dealt with, and eventFilter then keeps it from the box.
bool SerialCopyDialog::TxtLoadKeisuu_KeyPress(int KeyAscii) {
  return OperatorBoxKeys::KeyPress(TxtLoadKeisuu, OperatorBox::NonNegative, KeyAscii);
}

void SerialCopyDialog::TxtLoadKeisuu_LostFocus() {
  const SettledText settled = SettleOperatorText(TxtLoadKeisuu->text().toStdString(), true);
  if (settled.Beep) QApplication::beep();
  // Written only when settling changed something, so an unchanged factor sets off no change
  // handler.
  if (settled.Text != TxtLoadKeisuu->text().toStdString()) TxtLoadKeisuu->setText(QString::fromStdString(settled.Text));
  // Puts the cursor at the end without marking any text.
  TxtLoadKeisuu->end(false);
}

bool SerialCopyDialog::TxtAddMoji_KeyPress(int KeyAscii) {
  // Values of 0 or below carry no character to test and are let through, which also keeps negative
  // numbers out of the cast.
  if (KeyAscii <= 0 || !PatternNameKeyRefused(static_cast<char32_t>(KeyAscii))) return false;
  QApplication::beep();
  return true;
}

// Catches text that passes by the key test, such as a paste. When form_ refuses it, the box goes
// back to the suffix form_ holds.
void SerialCopyDialog::TxtAddMoji_Change() {
  if (form_.SuffixChanged(TxtAddMoji->text().toStdString())) return;
  QApplication::beep();
  SetTextQuietly(TxtAddMoji, form_.Suffix());
}

bool SerialCopyDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtLoadKeisuu) {
    // Delayed until the current event is over, because a mouse click that brings the focus goes on
    // to place the cursor and would undo the selection. The timer is tied to the box and lapses if
    // the box is destroyed.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, TxtLoadKeisuu, &QLineEdit::selectAll);
    // Only settles the text; the event still goes on to the box, which needs it to finish losing
    // the focus.
    if (event->type() == QEvent::FocusOut) TxtLoadKeisuu_LostFocus();
    if (event->type() == QEvent::KeyPress) {
      const int typed = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
      // Esc stays the dialog's Cancel.
      if (typed != 0 && typed != kEsc && TxtLoadKeisuu_KeyPress(typed)) return true;
    }
  } else if (watched == TxtAddMoji && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The clipboard keys are the box's own.
    if (!key->modifiers().testFlag(Qt::ControlModifier) && TxtAddMoji_KeyPress(platform::VbKeyAscii(*key))) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The dialog lives just for this call, and the result is copied out before it is destroyed. Its
// value comes from BtnOK_Click alone, so the caller needs no separate sign of a cancel.
std::optional<SerialCopy> ShowSerialCopyDialog(std::vector<std::string> entries, QWidget* parent) {
  SerialCopyDialog dialog(std::move(entries), parent);
  platform::ExecModal(dialog);
  return dialog.Copy;
}

}  // namespace frame
