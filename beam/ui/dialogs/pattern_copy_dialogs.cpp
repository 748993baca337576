/*
 * Asks for a range of source patterns, a first destination, a factor and a name suffix, and hands
 * them back as one SerialCopyChoice. The constructor builds the controls from the table, fills the
 * three lists with the same items and ties their changes to ShowEndNo, which recomputes the last
 * destination. BtnOK_Click reads the controls, checks them and stores Answer just before closing.
 * ShowPLoadCopy2 returns that member, so an empty Answer means that nothing was confirmed.
 */
#include "beam/ui/dialogs/pattern_copy_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/basic/number_text.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

constexpr const char* kSerialTitle = "荷重パターンの連続コピー・貼り付け";

// The indexes 0 to 2 of ComboPLoadCopy fix the meaning of the lists for the code below: first
// source, last source, first destination. The factor's text "1" is the starting value, as the
// constructor does not write to that box.
constexpr ControlRow kSerialControls[] = {
    {"", ControlKind::Label, "", {120, 180, 2280, 270}, "コピー元　始め"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "", {2400, 150, 3600, 300}, "", 0, 0},
    {"", ControlKind::Label, "", {120, 600, 2280, 270}, "コピー元　終わり"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "", {2400, 570, 3600, 300}, "", 1, 1},
    {"", ControlKind::Label, "", {120, 1020, 2280, 270}, "貼り付け先　始め"},
    {"ComboPLoadCopy", ControlKind::ComboBox, "", {2400, 990, 3600, 300}, "", 2, 2},
    {"", ControlKind::Label, "", {120, 1440, 2280, 270}, "貼り付け先　終わり"},
    {"PloadEndNo", ControlKind::Label, "", {2400, 1440, 3600, 270}},
    {"", ControlKind::Label, "", {120, 1860, 2280, 270}, "荷重係数"},
    {"TxtLoadKeisuu", ControlKind::TextBox, "", {2400, 1830, 1200, 300}, "1", -1, 3},
    {"ChkAccType", ControlKind::CheckBox, "", {3720, 1830, 2280, 300}, "加速度条件も増減させる", -1, 4},
    {"", ControlKind::Label, "", {120, 2280, 2280, 270}, "名称に追加する文字"},
    {"TxtAddMoji", ControlKind::TextBox, "", {2400, 2250, 3600, 300}, "", -1, 5},
    {"BtnOK", ControlKind::CommandButton, "", {3000, 2760, 1440, 420}, "貼り付け実行", -1, 6},
    {"BtnCancel", ControlKind::CommandButton, "", {4560, 2760, 1440, 420}, "ｷｬﾝｾﾙ", -1, 7},
};

void Warn(const std::string& text, const char* title) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
}

}  // namespace

SerialCopyDialog::SerialCopyDialog(const std::vector<std::string>& items, QWidget* parent)
    : QDialog(parent), kit_(this) {
  setObjectName("PLoadCopy2");
  setWindowTitle(kSerialTitle);
  kit_.Build(kSerialControls);
  ComboPLoadCopy = kit_.Array<QComboBox, 3>("ComboPLoadCopy");
  PloadEndNo = kit_.Get<QLabel>("PloadEndNo");
  TxtLoadKeisuu = kit_.Get<QLineEdit>("TxtLoadKeisuu");
  ChkAccType = kit_.Get<QCheckBox>("ChkAccType");
  TxtAddMoji = kit_.Get<QLineEdit>("TxtAddMoji");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  // All lists offer the same items, so index + 1 is the pattern number in each. An empty QComboBox
  // has index -1 and would give pattern 0, so items must hold at least one entry.
  for (QComboBox* list : ComboPLoadCopy) {
    platform::SetComboItems(list, items);
    list->setCurrentIndex(0);
    platform::OnChoose(this, list, [this] { ShowEndNo(); });
  }
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 6240, 3360);
  // Gives the label its first text, and has to follow the lookups and the filling of the lists.
  // With the first entry chosen in each list it shows 1.
  ShowEndNo();
}

void SerialCopyDialog::ShowEndNo() {
  const int first = ComboPLoadCopy[0]->currentIndex() + 1;
  const int last = ComboPLoadCopy[1]->currentIndex() + 1;
  const int destination = ComboPLoadCopy[2]->currentIndex() + 1;
  // The copy stops at the last pattern; the label says so.
  const int end = destination + (last - first);
  // A reversed source range is tested first and blanks the label, as its end would lie before the
  // destination.
  PloadEndNo->setText(last < first          ? QString()
                      : end > kMaxLoadPatterns ? QString::number(kMaxLoadPatterns) + "（" + QString::number(end) +
                                                     "以降は貼り付けません）"
                                               : QString::number(end));
}

void SerialCopyDialog::BtnOK_Click() {
  SerialCopyChoice choice;
  choice.First = ComboPLoadCopy[0]->currentIndex() + 1;
  choice.Last = ComboPLoadCopy[1]->currentIndex() + 1;
  choice.Destination = ComboPLoadCopy[2]->currentIndex() + 1;
  // Equal numbers pass and copy one pattern. A destination range running past the last pattern is
  // not refused here.
  if (choice.Last < choice.First) {
    Warn("コピー元の終わりの荷重パターン番号が始めより前です．", "コピー条件チェック");
    return;
  }
  // A pasted number no double holds is none: refused as one.
  choice.Factor = basic::ValOrZero(TxtLoadKeisuu->text().toStdString());
  // The negated test also refuses a NaN, which a test for Factor <= 0 would let through.
  if (!(choice.Factor > 0)) {
    Warn("荷重係数は０より大きい数値を入力してください．", "コピー条件チェック");
    return;
  }
  choice.ScaleGV = ChkAccType->isChecked();
  choice.Suffix = TxtAddMoji->text().toStdString();
  // Answer is set only after both checks, so a refused OK followed by Cancel still hands back
  // nothing.
  Answer = std::move(choice);
  accept();
}

std::optional<SerialCopyChoice> ShowPLoadCopy2(const std::vector<std::string>& items, QWidget* parent) {
  SerialCopyDialog dialog(items, parent);
  platform::ExecModal(dialog);
  return dialog.Answer;
}

}  // namespace beam
