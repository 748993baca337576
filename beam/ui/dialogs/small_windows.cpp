/*
 * Holds two small modal windows: the work settings for grid and snap, and a fixed list of help
 * lines. WorkAssistDialog copies the current settings, shows them in its controls and, on OK,
 * builds a changed copy in Result. ShowSizeSet returns Result, which stays empty unless OK was
 * pressed. ConditionLettersWindow only displays text and hands nothing back.
 */
#include "beam/ui/dialogs/small_windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "beam/shell/option_set_form.h"
#include "common/basic/number_text.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace beam {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The grid and snap buttons sit in separate frames because Qt radio buttons exclude one another
// within the same parent widget; in one parent, choosing a snap button would clear the grid
// choice. The pitches "100" and "50" are placeholders that the constructor overwrites.
constexpr ControlRow kSizeSetControls[] = {
    {"FrmGrid", ControlKind::Frame, "", {120, 120, 3960, 1800}, "グリッド(&G)"},
    {"OptGrid", ControlKind::OptionButton, "FrmGrid", {180, 300, 3000, 300}, "常に非表示", 0, 0},
    {"OptGrid", ControlKind::OptionButton, "FrmGrid", {180, 630, 3000, 300}, "節点・支持条件で表示", 1, 1},
    {"OptGrid", ControlKind::OptionButton, "FrmGrid", {180, 960, 3000, 300}, "常に表示", 2, 2},
    {"", ControlKind::Label, "FrmGrid", {180, 1380, 1200, 255}, "ｸﾞﾘｯﾄﾞﾋﾟｯﾁ"},
    {"TxtGridPitch", ControlKind::TextBox, "FrmGrid", {1440, 1335, 1200, 330}, "100", -1, 3},
    {"FrmSnap", ControlKind::Frame, "", {120, 2040, 3960, 1200}, "ｽﾅｯﾌﾟ(&S)"},
    {"OptSnap", ControlKind::OptionButton, "FrmSnap", {180, 300, 900, 300}, "OFF", 0, 4},
    {"OptSnap", ControlKind::OptionButton, "FrmSnap", {1200, 300, 900, 300}, "ON", 1, 5},
    {"", ControlKind::Label, "FrmSnap", {180, 780, 1200, 255}, "ｽﾅｯﾌﾟﾋﾟｯﾁ"},
    {"TxtSnapPitch", ControlKind::TextBox, "FrmSnap", {1440, 735, 1200, 330}, "50", -1, 6},
    {"BtnOK", ControlKind::CommandButton, "", {1080, 3360, 1440, 420}, "確定", -1, 7},
    {"BtnCancel", ControlKind::CommandButton, "", {2640, 3360, 1440, 420}, "ｷｬﾝｾﾙ", -1, 8},
};


}  // namespace

WorkAssistDialog::WorkAssistDialog(const BeamSizeSettings& current, QWidget* parent)
    : QDialog(parent), values_(current), kit_(this) {
  setObjectName("SizeSet");
  setWindowTitle("作業補助設定");
  kit_.Build(kSizeSetControls);
  OptGrid = kit_.Array<QRadioButton, 3>("OptGrid");
  TxtGridPitch = kit_.Get<QLineEdit>("TxtGridPitch");
  OptSnap = kit_.Array<QRadioButton, 2>("OptSnap");
  TxtSnapPitch = kit_.Get<QLineEdit>("TxtSnapPitch");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  auto* keys = new ui::NumberBoxKeys(2, this);
  keys->Watch(TxtGridPitch);
  keys->Watch(TxtSnapPitch);

  // The stored value is used as an array index, so one outside 0 to 2 falls back to 1: a stored 2
  // checks the third button, while 3 or -1 checks the second.
  OptGrid[static_cast<std::size_t>(values_.OptGrid >= 0 && values_.OptGrid <= 2 ? values_.OptGrid : 1)]->setChecked(true);
  // Any stored value other than 1 counts as OFF, and OK then writes it back as 0.
  OptSnap[values_.OptSnap == 1 ? 1 : 0]->setChecked(true);
  TxtGridPitch->setText(QString::fromStdString(basic::CStr(values_.GridPitch)));
  TxtSnapPitch->setText(QString::fromStdString(basic::CStr(values_.SnapPitch)));

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 4200, 3900);
}

void WorkAssistDialog::BtnOK_Click() {
  // Starting from the settings received keeps any field this dialog does not show. values_ itself
  // stays unchanged.
  BeamSizeSettings chosen = values_;
  for (int i = 0; i < 3; ++i) {
    // The array position is the stored value, so the index order in the table must not change.
    if (OptGrid[static_cast<std::size_t>(i)]->isChecked()) chosen.OptGrid = static_cast<std::int16_t>(i);
  }
  chosen.OptSnap = OptSnap[1]->isChecked() ? 1 : 0;
  chosen.GridPitch = ui::NumberInBox(TxtGridPitch);
  chosen.SnapPitch = ui::NumberInBox(TxtSnapPitch);
  Result = chosen;
  accept();
}

void WorkAssistDialog::BtnCancel_Click() { reject(); }

std::optional<BeamSizeSettings> ShowSizeSet(const BeamSizeSettings& current, QWidget* parent) {
  WorkAssistDialog dialog(current, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

ConditionLettersWindow::ConditionLettersWindow(QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("HelpNodeConfig");
  setWindowTitle(kHelpNodeConfigCaption);
  // One label is made for each help line, 360 apart from 240 down: the third line has its top at
  // 240 + 360 * 2 = 960 and ends at 1260.
  for (int i = 0; i < static_cast<int>(kHelpNodeConfigLines.size()); ++i) {
    const ControlRow row{"Label1", ControlKind::Label, "", {240, 240 + 360.0 * i, 5160, 300},
                         kHelpNodeConfigLines[static_cast<std::size_t>(i)], i};
    kit_.Build(row);
  }
  // The height does not follow the number of lines. A fourth line would end at 240 + 1080 + 300 =
  // 1620 and fit, but a fifth would end at 1980, past 1860.
  platform::SetFixedTwipsSize(this, 5640, 1860);
}

void ShowHelpNodeConfig(QWidget* parent) {
  ConditionLettersWindow window(parent);
  platform::ExecModal(window);
}

}  // namespace beam
