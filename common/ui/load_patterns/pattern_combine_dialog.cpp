/*
 * Lets the user pick source patterns with a sign each and edit the name of the destination
 * pattern. A change of a list, a sign or the number box runs SetPLoadName, which copies the
 * controls into choices_ and shows the name built from them; typing in the name box leaves
 * choices_ alone. The execute button reads the controls again and closes the dialog only when
 * choices_ confirms them. Field separators are kept out of the name in two ways: by key as it is
 * typed, and by a check of the whole text after a change.
 */
#include "common/ui/load_patterns/pattern_combine_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/text/field_text.h"
#include "common/ui/file_text_boxes.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"

namespace load_patterns {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// One source row: a list and its pair of signs, each row 390 twips below the one before. Row 4
// starts at 300 + 4 * 390 = 1860 and ends at 2190, inside the 2340 high frame. The index is also
// turned into text, so row 3 puts its buttons in "FrmBtn(3)"; a group of its own keeps the choice
// of sign separate for each row. The argument must therefore be a plain digit.
#define ZENK_SOURCE_ROW(i)                                                                             \
  {"ComboPLoadCopy", ControlKind::ComboBox, "Frame1", {120, 300 + (i) * 390, 4320, 330}, "", i},        \
      {"FrmBtn", ControlKind::OptionGroup, "Frame1", {4560, 285 + (i) * 390, 1560, 360}, "", i},        \
      {"OptP", ControlKind::OptionButton, "FrmBtn(" #i ")", {60, 30, 660, 300}, "＋", i},               \
      {"OptM", ControlKind::OptionButton, "FrmBtn(" #i ")", {780, 30, 660, 300}, "－", i}

// The number of source rows here must agree with kRows, which the constructor uses to fetch the
// lists, groups and signs.
constexpr ControlRow kPLoadCopyControls[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 6360, 2340}, "コピー・合成元の荷重パターン名称を選択"},
    ZENK_SOURCE_ROW(0),
    ZENK_SOURCE_ROW(1),
    ZENK_SOURCE_ROW(2),
    ZENK_SOURCE_ROW(3),
    ZENK_SOURCE_ROW(4),
    {"Frame2", ControlKind::Frame, "", {120, 2580, 6360, 1200}, "コピー先の荷重パターン名称を入力・編集"},
    {"LblPLoadNo", ControlKind::Label, "Frame2", {120, 330, 480, 300}},
    {"TxtPLoadName", ControlKind::TextBox, "Frame2", {600, 300, 5040, 330}},
    {"BtnClr", ControlKind::CommandButton, "Frame2", {5700, 300, 480, 330}, "C"},
    {"ChkPLoadNameAdd", ControlKind::CheckBox, "Frame2", {120, 750, 6060, 300},
     "パターン名称の後にコピー元の番号を付ける(ｺﾋﾟｰ*)"},
    {"Label1", ControlKind::Label, "", {120, 3900, 6360, 300},
     "注）コピー先の荷重パターンは更新されますので注意してください．"},
    {"Label2", ControlKind::Label, "", {120, 4230, 6360, 480},
     "注）加速度条件、分布荷重の傾斜要素対象長さの設定および　　　台形分布荷重は先頭の荷重パターンの設定が使われます．"},
    {"BtnOK", ControlKind::CommandButton, "", {2760, 4860, 1800, 420}, "コピー実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {4680, 4860, 1800, 420}, "ｷｬﾝｾﾙ"},
};

#undef ZENK_SOURCE_ROW

}  // namespace

PatternCombineDialog::PatternCombineDialog(const CombineDialogInputs& inputs, QWidget* parent)
    : QDialog(parent), inputs_(inputs), choices_(inputs.SourceItems), kit_(this) {
  setObjectName("PLoadCopy");
  setWindowTitle("荷重パターンのコピー・合成");
  kit_.Build(kPLoadCopyControls);
  Frame1 = kit_.Get<QGroupBox>("Frame1");
  ComboPLoadCopy = kit_.Array<QComboBox, kRows>("ComboPLoadCopy");
  FrmBtn = kit_.Array<QWidget, kRows>("FrmBtn");
  OptP = kit_.Array<QRadioButton, kRows>("OptP");
  OptM = kit_.Array<QRadioButton, kRows>("OptM");
  Frame2 = kit_.Get<QGroupBox>("Frame2");
  TxtPLoadName = kit_.Get<QLineEdit>("TxtPLoadName");
  ui::KeepFileText(TxtPLoadName);
  ChkPLoadNameAdd = kit_.Get<QCheckBox>("ChkPLoadNameAdd");
  BtnClr = kit_.Get<QPushButton>("BtnClr");
  LblPLoadNo = kit_.Get<QLabel>("LblPLoadNo");
  Label1 = kit_.Get<QLabel>("Label1");
  Label2 = kit_.Get<QLabel>("Label2");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BtnClr->setToolTip("荷重パターン名称をクリアします");
  Label2->setWordWrap(true);
  LblPLoadNo->setText(QString::fromStdString(inputs_.DestinationNumber));

  // Every source list offers an empty entry first and shows it.
  QStringList entries{QString()};
  // The empty entry shifts the items by one: SourceItems[0] stands at list index 1. ReadControls
  // passes the list index on unchanged.
  for (const std::string& item : inputs_.SourceItems) entries << QString::fromStdString(item);
  for (QComboBox* combo : ComboPLoadCopy) {
    const QSignalBlocker quiet(combo);
    combo->addItems(entries);
    combo->setCurrentIndex(0);
  }
  // Set before the handlers are connected, so the default signs do not rebuild the name.
  for (QRadioButton* plus : OptP) plus->setChecked(true);

  for (int i = 0; i < kRows; ++i) platform::OnChoose(this, ComboPLoadCopy[i], [this] { SetPLoadName(); });
  platform::OnSelect(this, OptP, [this](int) { SetPLoadName(); });
  platform::OnSelect(this, OptM, [this](int) { SetPLoadName(); });
  platform::OnCheck(this, ChkPLoadNameAdd, [this] { SetPLoadName(); });
  platform::OnChange(this, TxtPLoadName, [this] { TxtPLoadName_Change(); });
  TxtPLoadName->installEventFilter(this);
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnClr, [this] { BtnClr_Click(); });

  platform::SetFixedTwipsSize(this, 6600, 5400);
  // Runs after the connections because a ticked number box has to reach SetPLoadName.
  Form_Activate();
}

// The name is set before the tick: ticking can replace it with the built name, and in the reverse
// order the destination's name would overwrite that result.
void PatternCombineDialog::Form_Activate() {
  Choice.reset();
  TxtPLoadName->setText(QString::fromStdString(inputs_.DestinationName));
  ChkPLoadNameAdd->setChecked(inputs_.AppendNumbers);
}

// Takes over the state of every row each time, so choices_ is current before a name is built or
// confirmed. OptM is not read: a row whose plus is off counts as minus.
void PatternCombineDialog::ReadControls() {
  for (int i = 0; i < kRows; ++i) {
    choices_.Choose(i, ComboPLoadCopy[i]->currentIndex());
    choices_.SetPlus(i, OptP[i]->isChecked());
  }
  choices_.SetAppendNumbers(ChkPLoadNameAdd->isChecked());
}

void PatternCombineDialog::SetPLoadName() {
  ReadControls();
  TxtPLoadName->setText(QString::fromStdString(choices_.BuiltName()));
}

void PatternCombineDialog::BtnOK_Click() {
  ReadControls();
  // Confirm gets the name as it stands in the box, including what the user typed over the built
  // one. An empty result shows the message and leaves the dialog open for another try.
  Choice = choices_.Confirm(TxtPLoadName->text().toStdString());
  if (!Choice) {
    platform::MsgBox(kCombineNoSourceMessage, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     kCombineNoSourceTitle);
    return;
  }
  accept();
}

// Empties only the text. The sources and signs stay, so the next change to one of them builds a
// name again.
void PatternCombineDialog::BtnClr_Click() { TxtPLoadName->clear(); }

bool PatternCombineDialog::TxtPLoadName_KeyPress(int KeyAscii) {
  // Codes of 0 or less are let through before the cast, which would turn a negative value into a
  // huge character code.
  if (KeyAscii <= 0 || !PatternNameKeyRefused(static_cast<char32_t>(KeyAscii))) return false;
  QApplication::beep();
  return true;
}

void PatternCombineDialog::TxtPLoadName_Change() {
  // clear() changes the text once more; the empty text has no separator, so that second pass ends
  // here. A pasted "A,B" leaves an empty box, not "AB".
  if (!text::HasFieldSeparator(TxtPLoadName->text().toStdString())) return;
  TxtPLoadName->clear();
  QApplication::beep();
}

// Returning true drops the key before the box sees it; everything else takes the normal path of
// the dialog.
bool PatternCombineDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtPLoadName && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The clipboard keys go to the box; a pasted text is checked as a whole.
    if (!key->modifiers().testFlag(Qt::ControlModifier) && TxtPLoadName_KeyPress(platform::VbKeyAscii(*key))) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<CombineChoice> ShowPLoadCopy(const CombineDialogInputs& inputs, QWidget* parent) {
  // The dialog keeps its own copy of inputs, and Choice is read after the modal run while the
  // dialog still exists.
  PatternCombineDialog dialog(inputs, parent);
  platform::ExecModal(dialog);
  return dialog.Choice;
}

}  // namespace load_patterns
