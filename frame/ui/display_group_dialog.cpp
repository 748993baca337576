/*
 * Presets a modal form from the view's saved display group settings and turns the button pressed
 * into an action on that view. The constructor builds the controls, fills and presets the lists,
 * and only then ties the handlers; Choices reads the controls back when the user confirms. Each
 * button sets Outcome and closes the form, except that a refused confirmation keeps it open.
 * ShowDisplayGroupDialog returns Outcome rather than the dialog result, because accept and reject
 * each stand for two different outcomes.
 */
#include "frame/ui/display_group_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr char kCaption[] = "表示グループ設定";

constexpr ControlRow kDspGroupSetControls[] = {
    {"ChkGroup", ControlKind::CheckBox, "", {240, 180, 4560, 300}, "要素の方向で指定", 0, 0},
    {"ComboElemType", ControlKind::ComboBox, "", {600, 540, 3000, 330}, "", -1, 1},
    {"ChkGroup", ControlKind::CheckBox, "", {240, 1020, 4560, 300}, "２節点で範囲を指定", 1, 2},
    {"", ControlKind::Label, "", {600, 1440, 660, 300}, "節点１"},
    {"ComboNodeNo1", ControlKind::ComboBox, "", {1260, 1380, 1140, 330}, "", -1, 3},
    {"", ControlKind::Label, "", {2640, 1440, 660, 300}, "節点２"},
    {"ComboNodeNo2", ControlKind::ComboBox, "", {3300, 1380, 1140, 330}, "", -1, 4},
    {"BtnGetNode", ControlKind::CommandButton, "", {600, 1860, 3840, 420}, "イメージ上で２節点を指示", -1, 5},
    {"ChkGroup", ControlKind::CheckBox, "", {240, 2460, 4560, 300}, "材料条件・番号で指定", 2, 6},
    {"ComboZaiNo", ControlKind::ComboBox, "", {600, 2820, 3840, 330}, "", -1, 7},
    {"ChkGroup", ControlKind::CheckBox, "", {240, 3360, 4560, 300}, "表示グループ外の要素を薄く表示する", 3, 8},
    {"BtnOK", ControlKind::CommandButton, "", {240, 3900, 1560, 420}, "確定(有効）", -1, 9},
    {"BtnNukou", ControlKind::CommandButton, "", {1920, 3900, 1320, 420}, "無効", -1, 10},
    {"BtnCancel", ControlKind::CommandButton, "", {3360, 3900, 1440, 420}, "キャンセル", -1, 11},
};

// A list position from a choice counted from 1 (0 for none).
void Choose(QComboBox* list, int choice) { list->setCurrentIndex(choice >= 1 && choice <= list->count() ? choice - 1 : -1); }

// The reverse of Choose: Qt gives -1 when nothing is selected, which reads as 0, and the third
// entry, index 2, reads as 3.
int ChoiceOf(const QComboBox* list) { return list->currentIndex() + 1; }

}  // namespace

DisplayGroupDialog::DisplayGroupDialog(ViewState& view, const ModelTables& model, QWidget* parent)
    : QDialog(parent), view_(view), model_(model), kit_(this) {
  setObjectName("DspGroupSet");
  setWindowTitle(kCaption);
  kit_.Build(kDspGroupSetControls);
  ChkGroup = kit_.Array<QCheckBox, 4>("ChkGroup");
  ComboElemType = kit_.Get<QComboBox>("ComboElemType");
  ComboNodeNo1 = kit_.Get<QComboBox>("ComboNodeNo1");
  ComboNodeNo2 = kit_.Get<QComboBox>("ComboNodeNo2");
  ComboZaiNo = kit_.Get<QComboBox>("ComboZaiNo");
  BtnGetNode = kit_.Get<QPushButton>("BtnGetNode");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnNukou = kit_.Get<QPushButton>("BtnNukou");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  // The lists are filled and preset before their handlers are tied, so that
  // only the saved criteria decide the boxes.
  const DisplayGroupChoices c = OpeningGroupChoices(view_);
  platform::SetComboItems(ComboElemType, GroupDirectionItems());
  Choose(ComboElemType, c.Direction);
  const std::vector<std::string> nodes = platform::NumberItems(model_.Nodes.Count);
  for (QComboBox* list : {ComboNodeNo1, ComboNodeNo2}) platform::SetComboItems(list, nodes);
  // A saved node beyond the list leaves it without a selection: with 10 items, choice 12 becomes
  // index -1, and Choices would read it back as 0.
  Choose(ComboNodeNo1, c.Node1);
  Choose(ComboNodeNo2, c.Node2);
  platform::SetComboItems(ComboZaiNo, GroupMaterialItems(model_.Materials));
  Choose(ComboZaiNo, c.ZaiChoice);
  ChkGroup[0]->setChecked(c.ByDirection);
  ChkGroup[1]->setChecked(c.ByNodes);
  ChkGroup[2]->setChecked(c.ByZai);
  ChkGroup[3]->setChecked(c.Fade);

  // Choosing in a list ticks its criterion.
  platform::OnChoose(this, ComboElemType, [this] { ChkGroup[0]->setChecked(true); });
  // Both node lists tick the same box, because the range criterion takes its two ends together.
  platform::OnChoose(this, ComboNodeNo1, [this] { ChkGroup[1]->setChecked(true); });
  platform::OnChoose(this, ComboNodeNo2, [this] { ChkGroup[1]->setChecked(true); });
  platform::OnChoose(this, ComboZaiNo, [this] { ChkGroup[2]->setChecked(true); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnNukou, [this] { BtnNukou_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnGetNode, [this] { BtnGetNode_Click(); });
  platform::SetFixedTwipsSize(this, 5040, 4560);
}

// The lists are read whether or not their box is ticked, so a choice is passed on even while its
// criterion is off.
DisplayGroupChoices DisplayGroupDialog::Choices() const {
  DisplayGroupChoices c;
  c.ByDirection = ChkGroup[0]->isChecked();
  c.ByNodes = ChkGroup[1]->isChecked();
  c.ByZai = ChkGroup[2]->isChecked();
  c.Fade = ChkGroup[3]->isChecked();
  c.Direction = ChoiceOf(ComboElemType);
  c.Node1 = ChoiceOf(ComboNodeNo1);
  c.Node2 = ChoiceOf(ComboNodeNo2);
  c.ZaiChoice = ChoiceOf(ComboZaiNo);
  return c;
}

void DisplayGroupDialog::BtnOK_Click() {
  // On false the form stays open with the choices as they are, so the user can correct them.
  // Outcome is still Cancelled, which is what closing the box afterwards returns.
  if (!ConfirmDisplayGroup(view_, model_, Choices())) {
    platform::MsgBox(kNoGroupNodes, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kCaption);
    return;
  }
  Outcome = GroupDialogOutcome::Confirmed;
  accept();
}

void DisplayGroupDialog::BtnNukou_Click() {
  SwitchOffDisplayGroup(view_);
  Outcome = GroupDialogOutcome::SwitchedOff;
  accept();
}

void DisplayGroupDialog::BtnCancel_Click() {
  Outcome = GroupDialogOutcome::Cancelled;
  reject();
}

// Closes by reject although this is no cancel: only PickNodes tells the caller that picking has
// been started in view_.
void DisplayGroupDialog::BtnGetNode_Click() {
  StartGroupNodePick(view_);
  Outcome = GroupDialogOutcome::PickNodes;
  reject();
}

// The dialog is local, so Outcome is copied out before it is destroyed.
GroupDialogOutcome ShowDisplayGroupDialog(ViewState& view, const ModelTables& model, QWidget* parent) {
  DisplayGroupDialog dialog(view, model, parent);
  platform::ExecModal(dialog);
  return dialog.Outcome;
}

}  // namespace frame
