#pragma once
// The display group dialog (表示グループ設定): a thin form over
// frame/input/display_group.h. It builds the group on 確定(有効）, switches
// it off on 無効, or hands the picking of its two range nodes to the
// picture; ｷｬﾝｾﾙ, Esc and the title-bar box change nothing.

#include <QDialog>
#include <array>

#include "frame/input/display_group.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace frame {

enum class GroupDialogOutcome { Cancelled, Confirmed, SwitchedOff, PickNodes };

class DisplayGroupDialog : public QDialog {  // the design's form DspGroupSet
  Q_OBJECT
 public:
  // The view's group settings preset the dialog; its buttons write them.
  DisplayGroupDialog(ViewState& view, const ModelTables& model, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnNukou_Click();
  void BtnCancel_Click();
  void BtnGetNode_Click();

  // The choices the controls show now.
  DisplayGroupChoices Choices() const;

  GroupDialogOutcome Outcome = GroupDialogOutcome::Cancelled;
  std::array<QCheckBox*, 4> ChkGroup{};
  QComboBox* ComboElemType = nullptr;
  QComboBox* ComboNodeNo1 = nullptr;
  QComboBox* ComboNodeNo2 = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QPushButton* BtnGetNode = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnNukou = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  ViewState& view_;
  const ModelTables& model_;
  platform::FormKit kit_;
};

// Shows the dialog modally (through platform::ExecModal).
GroupDialogOutcome ShowDisplayGroupDialog(ViewState& view, const ModelTables& model, QWidget* parent = nullptr);

}  // namespace frame
