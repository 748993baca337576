/*
 * Lists the saved calculation copies, lets one be chosen for restoring and edits the auto-save
 * settings. Form_Load takes the settings from the document, scans the work folder and fills the
 * list through OptTimeDsp_Click. HistFiles, HistTexts and the items of ComboRestore run in
 * parallel, so a list position is also the index of the file. BtnOK_Click passes the choice back
 * through doc_.Dlg and stores the check boxes and the age, whereas the date style is stored as
 * soon as it is chosen.
 */
#include "frame/ui/data_restore_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>
#include <type_traits>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/document/frame_doc.h"
#include "frame/files/calc_history_list.h"
#include "frame/ui/control_helpers.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

constexpr const char* kDeleteAllTitle = "自動保存ファイル全削除";
constexpr const char* kOkCaptions[] = {"復元のみ", "復元後計算実行", "設定のみ更新"};
constexpr const char* kStyleCaptions[] = {"年月日時分秒", "/：区切り"};
constexpr const char* kAutoCaptions[] = {"計算実行時にデータを自動保存する", "右の日数が経過したら自動削除する"};

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

// The text is set just for buttons and labels; the test must be constexpr because QComboBox and
// QGroupBox have no setText and the template would not compile for them.
template <class W>
W* Make(QWidget* parent, const std::string& name, const char* text = nullptr) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromStdString(name));
  if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>) {
    if (text != nullptr) w->setText(text);
  }
  return w;
}


}  // namespace

DataRestore::DataRestore(FrameDoc& doc, std::chrono::sys_days today, QWidget* parent)
    : QDialog(parent), doc_(doc), today_(today) {
  setObjectName("DataRestore");
  setWindowTitle("計算履歴と復元");

  Label1 = Make<QLabel>(this, "Label1", "復元したい計算履歴を選択");
  SetTwips(Label1, 120, 120, 6600, 255);
  ComboRestore = Make<QComboBox>(this, "ComboRestore");
  SetTwips(ComboRestore, 120, 420, 6600, 330);
  for (int i = 0; i < 3; ++i) {
    BtnOK[i] = Make<QPushButton>(this, IndexedName("BtnOK", i), kOkCaptions[i]);
    BtnOK[i]->setAutoDefault(false);
    SetTwips(BtnOK[i], 120 + i * 1680, 900, 1575, 435);
    connect(BtnOK[i], &QPushButton::clicked, this, [this, i] { BtnOK_Click(i); });
  }
  BtnCancel = Make<QPushButton>(this, "BtnCancel", "キャンセル");
  BtnCancel->setAutoDefault(false);
  SetTwips(BtnCancel, 5160, 900, 1560, 435);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });

  Frame1 = Make<QGroupBox>(this, "Frame1");
  Frame1->setTitle("設定");
  SetTwips(Frame1, 120, 1500, 6600, 1740);
  for (int i = 0; i < 2; ++i) {
    ChkAutoSave[i] = Make<QCheckBox>(Frame1, IndexedName("ChkAutoSave", i), kAutoCaptions[i]);
    SetTwips(ChkAutoSave[i], 240, 300 + i * 330, 4200, 255);
    // clicked is not emitted by setChecked, so Form_Load sets the boxes without running this
    // handler and has to enable or disable ComboDay itself.
    connect(ChkAutoSave[i], &QCheckBox::clicked, this, [this, i] { ChkAutoSave_Click(i); });
  }
  ComboDay = Make<QComboBox>(Frame1, "ComboDay");
  SetTwips(ComboDay, 4560, 600, 960, 330);
  // The ages must be in the list before Form_Load, which checks the stored setting against the
  // item count.
  SetComboItems(ComboDay, HistKeepDayTexts());
  Label2 = Make<QLabel>(Frame1, "Label2", "表示モード");
  SetTwips(Label2, 240, 1020, 1200, 255);
  for (int i = 0; i < 2; ++i) {
    OptTimeDsp[i] = Make<QRadioButton>(Frame1, IndexedName("OptTimeDsp", i), kStyleCaptions[i]);
    SetTwips(OptTimeDsp[i], 1560 + i * 1800, 1020, 1680, 255);
    connect(OptTimeDsp[i], &QRadioButton::clicked, this, [this, i] { OptTimeDsp_Click(i); });
  }
  BtnDel = Make<QPushButton>(Frame1, "BtnDel", "自動保存ファイルを全て削除する");
  BtnDel->setAutoDefault(false);
  SetTwips(BtnDel, 240, 1320, 3600, 375);
  connect(BtnDel, &QPushButton::clicked, this, [this] { BtnDel_Click(); });

  setFixedSize(platform::TwipsToWholePixels(6840), platform::TwipsToWholePixels(3360));
  Form_Load();
}

void DataRestore::Form_Load() {
  ClcSettings& set = doc_.ClcSet;
  ChkAutoSave[0]->setChecked(set.HistAutoSave == 1);
  ChkAutoSave[1]->setChecked(set.HistAutoDelete == 1);
  // An age outside the list would read as 0 days and delete every copy:
  // such a setting falls back to the default age.
  const int keep = set.HistKeepDays >= 0 && set.HistKeepDays < ComboDay->count() ? set.HistKeepDays : kHistKeepDaysDefault;
  // The setting is a list position, while the age passed to the scan is the number in the chosen
  // text.
  ComboDay->setCurrentIndex(keep);
  ComboDay->setEnabled(ChkAutoSave[1]->isChecked());

  std::optional<int> deleteAfterDays;
  if (ChkAutoSave[1]->isChecked()) deleteAfterDays = static_cast<int>(basic::Val(ComboDay->currentText().toStdString()));
  // Deletion by age belongs to this scan, so it happens on opening, and cancelling the dialog does
  // not bring a copy back.
  HistFiles = ScanCalcHistory(doc_.Paths.WorkDir, doc_.Build.ProgramPrefix, deleteAfterDays, today_).HistFiles;
  HistTexts.assign(HistFiles.size(), std::string());

  const int style = set.HistDateStyle == 1 ? 1 : 0;
  {
    // The block keeps the check silent; the list is filled by the explicit call below, which also
    // stores the style again, so a setting other than 1 becomes 0.
    const QSignalBlocker block(OptTimeDsp[style]);
    OptTimeDsp[style]->setChecked(true);
  }
  OptTimeDsp_Click(style);

  if (HistCount() > 0) {
    int selected = 0;
    for (int i = 0; i < HistCount(); ++i) {
      // DlgTextArgs[0] also serves as input: the file named there is preselected if it is still
      // listed, otherwise the first entry.
      if (HistFiles[i] == doc_.Dlg.DlgTextArgs[0]) {
        selected = i;
        break;
      }
    }
    ComboRestore->setCurrentIndex(selected);
  } else {
    BtnOK[0]->setEnabled(false);
    BtnOK[1]->setEnabled(false);
    BtnDel->setEnabled(false);
  }
}

void DataRestore::OptTimeDsp_Click(int Index) {
  const int kept = ComboRestore->currentIndex();
  doc_.ClcSet.HistDateStyle = static_cast<std::int16_t>(Index);
  ComboRestore->clear();
  const std::string& prefix = doc_.Build.ProgramPrefix;
  for (int i = 0; i < HistCount(); ++i) {
    const std::string stem = HistoryCopyStem(HistFiles[i], prefix);
    HistTexts[i] = HistDateText(basic::Left(stem, 12), Index);
    // Entries are numbered downwards: with three files the first gets 3 and the last 1.
    ComboRestore->addItem(QString::fromStdString(HistEntryText(HistCount() - i, HistFiles[i], prefix, Index)));
  }
  // Files keep their positions when the style changes, so the old index finds the same copy. On
  // the first call the list was empty, so kept is -1 and nothing is selected until Form_Load
  // chooses.
  ComboRestore->setCurrentIndex(kept < ComboRestore->count() ? kept : -1);
  ComboRestore->setFocus();
}

void DataRestore::ChkAutoSave_Click(int Index) {
  if (Index == 1) ComboDay->setEnabled(ChkAutoSave[1]->isChecked());
}

void DataRestore::BtnOK_Click(int Index) {
  DialogExchange& dlg = doc_.Dlg;
  // 1 restores, 2 restores and calculates, 3 updates the settings alone, following the order of
  // kOkCaptions.
  dlg.DialogResult = static_cast<std::int16_t>(Index + 1);
  const int selected = ComboRestore->currentIndex();
  // With no copies the settings button is still enabled and leads here; the empty texts then say
  // that no copy was chosen.
  if (HistCount() < 1 || selected < 0 || selected >= HistCount()) {
    dlg.DlgTextArgs[0].clear();
    dlg.DlgTextArgs[1].clear();
  } else {
    dlg.DlgTextArgs[0] = HistFiles[selected];
    dlg.DlgTextArgs[1] = ComboRestore->currentText().toStdString();
  }
  ClcSettings& set = doc_.ClcSet;
  set.HistAutoSave = BoxValue(ChkAutoSave[0]);
  set.HistAutoDelete = BoxValue(ChkAutoSave[1]);
  set.HistKeepDays = static_cast<std::int16_t>(ComboDay->currentIndex());
  accept();
}

void DataRestore::BtnDel_Click() {
  if (platform::MsgBox("自動保存ファイルを全て削除してもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kDeleteAllTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  for (const std::string& name : HistFiles) DeleteHistoryCopy(doc_.Paths.WorkDir, doc_.Build.ProgramPrefix, name);
  platform::MsgBox("自動保存ファイルを全て削除しました．", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                   kDeleteAllTitle);
  // HistFiles and the list are out of date after the deletion, so the dialog closes instead of
  // offering them further.
  reject();
}

void DataRestore::BtnCancel_Click() { reject(); }

int ShowDataRestore(FrameDoc& doc, QWidget* parent) {
  DataRestore dialog(doc, LocalToday(), parent);
  platform::ExecModal(dialog);
  return doc.Dlg.DialogResult;
}

}  // namespace frame
