/*
 * Shows the history copies of one work folder in a modal dialog and turns the pressed button into
 * an optional HistoryChoice. The constructor builds the controls, connects the clicks and then
 * runs Form_Load, which reads the options, scans the folder and fills the list. HistFiles,
 * HistTexts and the entries of ComboRestore share one index, so a list position names its file
 * directly. The options are written back through the caller's reference. Choice stays empty unless
 * BtnOK_Click ran, which is how the caller tells an answer from a plain close.
 */
#include "common/ui/history/data_restore_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace history {

using platform::BoxValue;
using platform::SetComboItems;

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr const char* kDeleteAllTitle = "自動保存ファイル全削除";

// The names and the trailing indexes must match the Get and Array calls in the constructor.
// Positions are in twips as left, top, width, height: Label1 starts at 120 and is 6600 wide, which
// leaves 120 free on the right of the 6840 wide window.
constexpr ControlRow kDataRestoreControls[] = {
    {"Label1", ControlKind::Label, "", {120, 120, 6600, 255}, "復元したい計算履歴を選択"},
    {"ComboRestore", ControlKind::ComboBox, "", {120, 420, 6600, 330}},
    {"BtnOK", ControlKind::CommandButton, "", {120, 900, 1575, 435}, "復元のみ", 0},
    {"BtnOK", ControlKind::CommandButton, "", {1800, 900, 1575, 435}, "復元後計算実行", 1},
    {"BtnOK", ControlKind::CommandButton, "", {3480, 900, 1575, 435}, "設定のみ更新", 2},
    {"BtnCancel", ControlKind::CommandButton, "", {5160, 900, 1560, 435}, "キャンセル"},
    {"Frame1", ControlKind::Frame, "", {120, 1500, 6600, 1740}, "設定"},
    {"ChkAutoSave", ControlKind::CheckBox, "Frame1", {240, 300, 4200, 255}, "計算実行時にデータを自動保存する", 0},
    {"ChkAutoSave", ControlKind::CheckBox, "Frame1", {240, 630, 4200, 255}, "右の日数が経過したら自動削除する", 1},
    {"ComboDay", ControlKind::ComboBox, "Frame1", {4560, 600, 960, 330}},
    {"Label2", ControlKind::Label, "Frame1", {240, 1020, 1200, 255}, "表示モード"},
    {"OptTimeDsp", ControlKind::OptionButton, "Frame1", {1560, 1020, 1680, 255}, "年月日時分秒", 0},
    {"OptTimeDsp", ControlKind::OptionButton, "Frame1", {3360, 1020, 1680, 255}, "/：区切り", 1},
    {"BtnDel", ControlKind::CommandButton, "Frame1", {240, 1320, 3600, 375}, "自動保存ファイルを全て削除する"},
};

}  // namespace

HistoryRestoreDialog::HistoryRestoreDialog(HistoryOptions& options, const std::string& workDir,
                                           const std::string& prefix, const std::string& lastRestored,
                                           std::chrono::sys_days today, QWidget* parent)
    : QDialog(parent),
      options_(options),
      workDir_(workDir),
      prefix_(prefix),
      lastRestored_(lastRestored),
      today_(today),
      kit_(this) {
  setObjectName("DataRestore");
  setWindowTitle("計算履歴と復元");
  // The controls must be built before the lines below can fetch pointers to them.
  kit_.Build(kDataRestoreControls);
  Label1 = kit_.Get<QLabel>("Label1");
  ComboRestore = kit_.Get<QComboBox>("ComboRestore");
  BtnOK = kit_.Array<QPushButton, 3>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  Frame1 = kit_.Get<QGroupBox>("Frame1");
  ChkAutoSave = kit_.Array<QCheckBox, 2>("ChkAutoSave");
  ComboDay = kit_.Get<QComboBox>("ComboDay");
  Label2 = kit_.Get<QLabel>("Label2");
  OptTimeDsp = kit_.Array<QRadioButton, 2>("OptTimeDsp");
  BtnDel = kit_.Get<QPushButton>("BtnDel");
  // The day list has to be filled before Form_Load, which checks KeepDays against its count; with
  // an empty list no stored setting would pass.
  SetComboItems(ComboDay, HistKeepDayTexts());

  // The check boxes and options act on the user's clicks only.
  platform::OnClick(this, BtnOK, [this](int i) { BtnOK_Click(i); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, ChkAutoSave, [this](int i) { ChkAutoSave_Click(i); });
  platform::OnClick(this, OptTimeDsp, [this](int i) { OptTimeDsp_Click(i); });
  platform::OnClick(this, BtnDel, [this] { BtnDel_Click(); });

  platform::SetFixedTwipsSize(this, 6840, 3360);
  Form_Load();
}

// The check boxes and the day list are set first because the scan takes its deletion age from
// them; the date style and the preselection follow because they need the scanned files.
void HistoryRestoreDialog::Form_Load() {
  HistoryOptions& set = options_;
  ChkAutoSave[0]->setChecked(set.AutoSave == 1);
  ChkAutoSave[1]->setChecked(set.AutoDelete == 1);
  // An age outside the list would read as 0 days and delete every copy:
  // such a setting falls back to the default age.
  const int keep = set.KeepDays >= 0 && set.KeepDays < ComboDay->count() ? set.KeepDays : kHistKeepDaysDefault;
  ComboDay->setCurrentIndex(keep);
  ComboDay->setEnabled(ChkAutoSave[1]->isChecked());

  // Without a tick the age stays empty. With one, it is read from the text of the chosen entry,
  // while KeepDays holds only the entry's position in the list.
  std::optional<int> deleteAfterDays;
  if (ChkAutoSave[1]->isChecked()) deleteAfterDays = static_cast<int>(basic::Val(ComboDay->currentText().toStdString()));
  HistFiles = ScanCalcHistory(workDir_, prefix_, deleteAfterDays, today_).HistFiles;
  // OptTimeDsp_Click writes HistTexts by index and never grows it, so it gets the size of
  // HistFiles here.
  HistTexts.assign(HistFiles.size(), std::string());

  // A stored style other than 1 counts as 0, and the call below writes that result back: a stored
  // 5 becomes 0 as soon as the dialog opens.
  const int style = set.DateStyle == 1 ? 1 : 0;
  {
    const QSignalBlocker block(OptTimeDsp[style]);
    OptTimeDsp[style]->setChecked(true);
  }
  OptTimeDsp_Click(style);

  // The copy restored last is looked up by its exact file name; when it is gone, index 0 stays
  // selected.
  if (HistCount() > 0) {
    int selected = 0;
    for (int i = 0; i < HistCount(); ++i) {
      if (HistFiles[i] == lastRestored_) {
        selected = i;
        break;
      }
    }
    ComboRestore->setCurrentIndex(selected);
  } else {
    // With no copies there is nothing to restore or delete, but BtnOK[2] stays usable so that the
    // options can still be changed.
    BtnOK[0]->setEnabled(false);
    BtnOK[1]->setEnabled(false);
    BtnDel->setEnabled(false);
  }
}

// Rebuilds the whole list in the chosen date style and stores that style at once, so Cancel does
// not take it back.
void HistoryRestoreDialog::OptTimeDsp_Click(int Index) {
  // Read before clear(), which resets the current index to -1.
  const int kept = ComboRestore->currentIndex();
  options_.DateStyle = static_cast<std::int16_t>(Index);
  ComboRestore->clear();
  const std::string& prefix = prefix_;
  for (int i = 0; i < HistCount(); ++i) {
    const std::string stem = HistoryCopyStem(HistFiles[i], prefix);
    HistTexts[i] = HistDateText(basic::Left(stem, 12), Index);
    // The number passed for an entry counts down: with three copies, index 0 gets 3 and index 2
    // gets 1.
    ComboRestore->addItem(QString::fromStdString(HistEntryText(HistCount() - i, HistFiles[i], prefix, Index)));
  }
  // Adding to an empty combo box makes its first entry current, so the earlier position is put
  // back explicitly. On the first fill kept is -1, which leaves nothing selected until Form_Load
  // chooses.
  ComboRestore->setCurrentIndex(kept < ComboRestore->count() ? kept : -1);
  ComboRestore->setFocus();
}

void HistoryRestoreDialog::ChkAutoSave_Click(int Index) {
  // Ticking the box deletes nothing by itself: the age was applied by the scan in Form_Load, and
  // the new setting is stored only by BtnOK_Click.
  if (Index == 1) ComboDay->setEnabled(ChkAutoSave[1]->isChecked());
}

void HistoryRestoreDialog::BtnOK_Click(int Index) {
  HistoryChoice choice;
  // Button indexes start at 0 and the actions at 1, so index 2 gives 3, OptionsOnly.
  choice.Action = static_cast<HistoryAction>(Index + 1);
  const int selected = ComboRestore->currentIndex();
  // With no valid selection File and Entry stay empty, and the choice is still handed back.
  if (HistCount() >= 1 && selected >= 0 && selected < HistCount()) {
    choice.File = HistFiles[selected];
    choice.Entry = ComboRestore->currentText().toStdString();
  }
  Choice = choice;
  // All three buttons store the options, whichever action was chosen. KeepDays takes the list
  // position even while the day list is disabled.
  HistoryOptions& set = options_;
  set.AutoSave = BoxValue(ChkAutoSave[0]);
  set.AutoDelete = BoxValue(ChkAutoSave[1]);
  set.KeepDays = static_cast<std::int16_t>(ComboDay->currentIndex());
  accept();
}

void HistoryRestoreDialog::BtnDel_Click() {
  if (platform::MsgBox("自動保存ファイルを全て削除してもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kDeleteAllTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  // Goes through the names found when the dialog opened; a copy written since then is not among
  // them.
  for (const std::string& name : HistFiles) DeleteHistoryCopy(workDir_, prefix_, name);
  platform::MsgBox("自動保存ファイルを全て削除しました．", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                   kDeleteAllTitle);
  // Closes without a Choice, so changes to the check boxes and the day list are not stored.
  reject();
}

void HistoryRestoreDialog::BtnCancel_Click() { reject(); }

std::optional<HistoryChoice> ShowDataRestore(HistoryOptions& options, const std::string& workDir,
                                             const std::string& prefix, const std::string& lastRestored,
                                             QWidget* parent) {
  HistoryRestoreDialog dialog(options, workDir, prefix, lastRestored, LocalToday(), parent);
  // The result of the modal run is not needed, since Choice alone tells whether an OK button was
  // pressed.
  platform::ExecModal(dialog);
  return dialog.Choice;
}

}  // namespace history
