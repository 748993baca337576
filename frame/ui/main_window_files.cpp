// The Open and Save commands, the window steps after a model was read, and
// the start of the vibration programs.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "frame/document/frame_doc.h"
#include "frame/document/member_compaction.h"
#include "frame/files/data_file_lists.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_file_types.h"
#include "frame/files/model_files.h"
#include "frame/shell/command_line.h"
#include "frame/ui/main_window.h"
#include "frame/ui/recent_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::NumberItems;
using platform::SetComboItems;

namespace {

platform::MsgShown ReadFailedMessage(const std::string& detail) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "既存データ読込",
                           "データ読込に失敗しました．\r\n" + detail);
}

platform::MsgShown SaveFailedMessage(const std::string& detail) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "現データ保存",
                           "データ保存に失敗しました．\r\n" + detail);
}

platform::MsgShown SaveRefusedMessage(const std::string& text) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "現データ保存", text);
}

// The Open command's question for a file that another instance holds or
// that is read-only.
platform::MsgShown OpenReadOnlyQuestion(const std::string& fileName) {
  return platform::MakeMsg(
      platform::MsgIcon::Warning, platform::MsgButtons::YesNoCancel,
      "既存データを開く: " + fileName + "の属性チェック",
      "このファイルは読み取り専用属性になっています。上書きは出来ませんが読み込んでもよろしいですか？\r\n\r\n"
      "読み取り専用属性を解除したい場合は自分か他の人が既に開いていないことを確認してから[いいえ］をクリックして   "
      "\r\n\r\nファイル選択ダイアログに戻り、このファイルをマウス右ボタンでクリックしてプロパティを開いて解除してください．");
}

bool HasExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

std::string CaptionFor(const FrameDoc& doc) {
  std::string caption = doc.Build.WindowTitle + " - [" + doc.Paths.DataFileName + "]";
  if (doc.OpenedReadOnly) caption += " (読み取り専用)";
  return caption;
}

}  // namespace

std::optional<RecentChoice> Zenk3D12::ShowRecentFilesDialog(RecentPurpose purpose) {
  return ShowRecentDialog(doc_, purpose, this);
}

// The steps every successful read shares once the model is in place: the
// material and pattern lists, the current pattern's boxes, the grade lists,
// the input page and the picture.
void Zenk3D12::ShowReadModel() {
  ModelTables& m = doc_.Model;
  doc_.LoadingFlags = {true, true, true};
  if (doc_.Build.PlaneBuild) LockWorkingPlane();
  ComboZaiScroll->clear();
  for (const std::string& item : MaterialListTexts(m.Materials)) ComboZaiScroll->addItem(QString::fromStdString(item));
  ComboPLoadScroll->clear();
  for (const std::string& item : PatternListTexts(m.Patterns)) ComboPLoadScroll->addItem(QString::fromStdString(item));
  const int p = m.Patterns.Current;
  if (p >= 1) {
    const LoadPatternRecord& r = m.Patterns.Rec[p];
    doc_.ClcSet.SelfWeightFactors = {basic::PlainNumberText(r.GX), basic::PlainNumberText(r.GY),
                                     basic::PlainNumberText(r.GZ)};
    TxtGX->setText(QString::fromStdString(doc_.ClcSet.SelfWeightFactors[0]));
    TxtGY->setText(QString::fromStdString(doc_.ClcSet.SelfWeightFactors[1]));
    TxtGZ->setText(QString::fromStdString(doc_.ClcSet.SelfWeightFactors[2]));
    OptDistLoadMode[m.PLoadWork.InclinedBasis == 1 ? 1 : 0]->setChecked(true);
    doc_.ClcSet.InclinedLengthOption = m.PLoadWork.InclinedBasis;
  }
  ComboPLoadScroll->setCurrentIndex(p >= 1 ? p - 1 : 0);
  ShowGradeLists();
  ComboZaiScroll->setCurrentIndex(std::max(0, m.Materials.Current - 1));
  TabMain->setTabEnabled(1, false);
  TabMain->setCurrentIndex(0);
  doc_.LoadingFlags = {false, false, false};
  m.SectionOutlineRefresh = 1;
  Dsp_Grid_All();
  Dsp_Pic();
}

// The grade groups and the current group's grades followed by "任意".
void Zenk3D12::ShowGradeLists() {
  ComboMatGroup->clear();
  for (const GradeGroup& g : doc_.Grades.Groups) ComboMatGroup->addItem(QString::fromStdString(g.Name));
  ComboMatGroup->setCurrentIndex(doc_.Grades.Current);
  ComboZai->clear();
  if (doc_.Grades.Current >= 0 && doc_.Grades.Current < static_cast<int>(doc_.Grades.Groups.size())) {
    for (const GradeEntry& e : doc_.Grades.Groups[static_cast<std::size_t>(doc_.Grades.Current)].Grades) {
      ComboZai->addItem(QString::fromStdString(e.Grade));
    }
  }
  ComboZai->addItem("任意");
}

// What a viewer file adds after its model: member lengths, the lists of the
// result pages, the current pattern's results and the result page.
void Zenk3D12::ShowViewerResults(const std::string& path) {
  const ModelTables& m = doc_.Model;
  doc_.MemberLengths = MemberLengths(m);
  // The lists are filled quietly: their handlers read the result grids,
  // which are filled next.
  std::vector<std::string> materials;
  for (int z : MaterialsInUse(m)) materials.push_back(std::to_string(z));
  SetComboItems(ComboShosai, NumberItems(m.Elems.Count));
  SetComboItems(ComboToriNode, NumberItems(m.Nodes.Count));
  SetComboItems(ComboZaiBetu, materials);
  for (QComboBox* list : {ComboShosai, ComboToriNode, ComboZaiBetu}) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
  }
  ComboPLoadScroll->setCurrentIndex(std::max(0, m.Patterns.Current - 1));
  DspResultGrid();
  Dsp_Grid_Shosai();
  ComboZaiBetu_Click();
  Dsp_Grid_All();
  if (doc_.Juusin.Valid == 1) MnuJuusinCmd[1]->setEnabled(true);
  platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "ビューワーデータ読込",
                                     path + "の読込が完了しました．"));
  TabMain->setTabEnabled(1, true);
  TabMain->setCurrentIndex(1);
}

// Reads a model file and, only when the whole file was read, puts it in
// place of the current model and takes the file's lock. A failed read
// changes nothing: model, name, changed flag and lock stay as they were.
Zenk3D12::OpenOutcome Zenk3D12::OpenModelFile(const std::string& folder, const std::string& name,
                                              ModelReader reader) {
  const std::string path = DataFilePath(folder, name);
  const bool holdsIt = doc_.OpenFileLock.Held() && doc_.OpenFileLock.DataFilePath() == path;
  DataFileLock lock;
  bool readOnly = !holdsIt && doc_.OpenedReadOnly;
  if (!holdsIt) {
    readOnly = false;
    const LockResult taken = lock.Acquire(path);
    // A file that cannot be locked for another reason (it is missing, say)
    // goes on to the read, which says what is wrong with it.
    if (taken == LockResult::LockedByOther || taken == LockResult::ReadOnlyFile) {
      switch (platform::MsgBox(OpenReadOnlyQuestion(name))) {
        case platform::MsgAnswer::Yes: readOnly = true; break;
        case platform::MsgAnswer::No: return OpenOutcome::Restart;
        default: return OpenOutcome::Cancelled;
      }
    }
  }
  LoadedModel loaded;
  try {
    loaded = ReadModelFile(doc_, reader, folder, name);
  } catch (const std::exception& e) {
    platform::MsgBox(ReadFailedMessage(platform::ErrorText(e)));
    return OpenOutcome::Failed;
  }
  if (!holdsIt) {
    doc_.OpenFileLock = std::move(lock);
    doc_.OpenedReadOnly = readOnly;
  }
  doc_.OpenFilePath = path;
  doc_.Paths.DataDir = folder;
  doc_.Paths.DataFileName = name;
  Init_Input_Ctrl();
  const std::vector<platform::MsgShown> notices = loaded.Notices;
  AdoptRead(doc_, std::move(loaded));
  ShowReadModel();
  if (const int page = InputPageAfterRead(reader); page >= 0) TabPre->setCurrentIndex(page);
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  setWindowTitle(QString::fromStdString(CaptionFor(doc_)));
  doc_.DataBaseName = text::CutExtension(name);
  doc_.DataChanged = false;
  InitUndo(doc_);
  SetUndoRedoBtn();
  return OpenOutcome::Read;
}

void Zenk3D12::BtnRead_Click() {
  if (doc_.DataChanged &&
      platform::MsgBox("現データは修正されている可能性があります．既存データを読み込んでもよろしいですか？",
                       platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                       "既存データを開く") != platform::MsgAnswer::Ok) {
    return;
  }
  OptElemImg[0]->setChecked(true);
  OptNodeImg[0]->setChecked(true);
  std::string folder = doc_.Paths.DataDir;
  std::string name;
  if (!doc_.Recent.RecentFiles.empty() && !doc_.Recent.RecentPaths.empty() && doc_.Settings.RecentDlgHide == 0 &&
      !doc_.Recent.SkipRecentOnce) {
    const std::optional<RecentChoice> choice = ShowRecentFilesDialog(RecentPurpose::Open);
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    name = choice->File;
  }
  doc_.Recent.SkipRecentOnce = false;
  if (name.empty()) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = "既存データを開く";
    request.initialDir = folder;
    request.fileName = text::CutExtension(doc_.Paths.DataFileName);
    request.filter = OpenFilter(doc_.Build.PlaneBuild);
    request.filterIndex = 1;
    const std::optional<std::string> chosen = platform::ShowFileDialog(request);
    if (!chosen || chosen->empty()) return;
    const PathParts parts = SplitAtLastSeparator(*chosen);
    folder = parts.Folder;
    name = parts.Name;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const ModelReader reader = ReaderForOpen(name, doc_.Build.PlaneBuild);
  if (reader == ModelReader::None) {
    platform::MsgBox(ReadFailedMessage(DataFilePath(folder, name) + ": この形式のファイルは読み込めません"));
    return;
  }
  switch (OpenModelFile(folder, name, reader)) {
    case OpenOutcome::Restart:
      doc_.Recent.SkipRecentOnce = true;
      BtnRead_Click();
      return;
    case OpenOutcome::Read: break;
    default: return;
  }
  const std::string path = DataFilePath(folder, name);
  if (reader == ModelReader::Current && IsViewerFileName(name)) {
    ShowViewerResults(path);
  } else {
    platform::MsgBox(OpenDoneMessage(reader, path));
  }
  try {
    AddRecentFile(doc_, folder, name);
  } catch (const std::exception&) {
    // The list is a convenience; the model is read.
  }
}

// Writes the model to a file the user chooses. Current-format files become
// the file the program works on; older formats are exports that leave the
// current name, its lock and the changed flag as they were.
void Zenk3D12::BtnSave_Click() {
  const bool exitCheck = doc_.SaveDone == -1;
  doc_.SaveDone = 0;
  std::string folder = doc_.Paths.DataDir;
  std::string name = doc_.Paths.DataFileName;
  if (!doc_.Recent.RecentFiles.empty() && !doc_.Recent.RecentPaths.empty() && doc_.Settings.RecentDlgHide == 0) {
    const std::optional<RecentChoice> choice = ShowRecentFilesDialog(RecentPurpose::Save);
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    if (!choice->File.empty()) name = choice->File;
  }
  OptElemImg[0]->setChecked(true);
  OptNodeImg[0]->setChecked(true);

  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "現データを保存する";
  request.filter = SaveFilter(doc_.Build.PlaneBuild, doc_.ResultShown);
  request.filterIndex = 1;
  request.defaultSuffix = doc_.Build.PlaneBuild ? "ZP12" : "ZS12";
  request.initialDir = folder;
  request.fileName = text::CutExtension(name);
  request.overwritePrompt = true;
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return;
  const PathParts parts = SplitAtLastSeparator(*chosen);
  folder = parts.Folder;
  name = parts.Name;
  if (!HasExtension(name)) name += "." + request.defaultSuffix;
  const std::string target = DataFilePath(folder, name);

  const SaveTarget kind = SaveTargetFor(name, doc_.Build.PlaneBuild);
  if (kind.Writer == ModelWriter::None) {
    platform::MsgBox(SaveRefusedMessage(name + " は保存できる形式の名前ではありません．拡張子を確かめてください．"));
    return;
  }
  if (target == doc_.OpenFilePath && doc_.OpenedReadOnly) {
    platform::MsgBox(SaveRefusedMessage("このファイルは読み取り専用属性になっているので同名での保存はできません．"));
    return;
  }
  const bool ours = doc_.OpenFileLock.Held() && doc_.OpenFileLock.DataFilePath() == target;
  if (!ours && std::filesystem::exists(target) &&
      (DataFileLock::IsReadOnlyFile(target) || DataFileLock::InUseByOther(target))) {
    platform::MsgBox(SaveRefusedMessage("このファイルは読み取り専用属性になっているので上書き保存はできません．"));
    return;
  }
  if (kind.Confirm != SaveConfirm::None &&
      platform::MsgBox(SaveConfirmMessage(kind.Confirm)) != platform::MsgAnswer::Ok) {
    return;
  }
  if (kind.Writer == ModelWriter::V9) {
    const platform::MsgShown warning = PinWarning(doc_.Model, name);
    if (!warning.text.empty() && platform::MsgBox(warning) != platform::MsgAnswer::Ok) return;
  }

  DropDisconnectedMembers();
  std::vector<platform::MsgShown> notices;
  try {
    notices = WriteModelFile(doc_, kind.Writer, folder, name);
  } catch (const std::exception& e) {
    platform::MsgBox(SaveFailedMessage(platform::ErrorText(e)));
    return;
  }
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  if (kind.Export) {
    platform::MsgBox(SaveDoneMessage(kind.Writer, target));
    return;  // the model itself is still unsaved
  }
  bool readOnly = false;
  if (!ours) {
    DataFileLock lock;
    // Another instance that took the file since the check above keeps it:
    // this window then holds the file as read-only, as it would after Open.
    if (lock.Acquire(target) != LockResult::Locked) readOnly = true;
    doc_.OpenFileLock = std::move(lock);
  }
  doc_.OpenFilePath = target;
  doc_.OpenedReadOnly = readOnly;
  doc_.Paths.DataDir = folder;
  doc_.Paths.DataFileName = name;
  setWindowTitle(QString::fromStdString(CaptionFor(doc_)));
  platform::MsgBox(SaveDoneMessage(kind.Writer, target));
  doc_.DataBaseName = text::CutExtension(name);
  doc_.DataChanged = false;
  doc_.SaveDone = exitCheck ? -1 : 1;
  try {
    AddRecentFile(doc_, folder, name);
  } catch (const std::exception&) {
    // The list is a convenience; the model is saved.
  }
}

// Members that no longer join two different nodes are not written. Their
// removal renumbers the members, which the undo entries of member rows
// refer to: it is recorded as a snapshot first, and the model counts as
// changed until it is saved.
void Zenk3D12::DropDisconnectedMembers() {
  bool any = false;
  for (int i = 1; i <= doc_.Model.Elems.Count && !any; ++i) any = !ConnectsTwoNodes(doc_.Model, i);
  if (!any) return;
  try {
    AddUndoLog(doc_, 90, 0, "0", "1");
  } catch (const std::exception&) {
    InitUndo(doc_);  // no history that points at the old member numbers
  }
  RemoveDisconnectedMembers(doc_.Model);
  doc_.DataChanged = true;
  SetUndoRedoBtn();
}

// Hands the model (or the request to open a saved result) to a vibration
// program and starts it. Nothing is started when the exchange file could
// not be written.
void Zenk3D12::BtnDynaCmd_Click(int Index) {
  PicDynaBtn->hide();
  if (Index < 0 || Index > 3) return;
  const int mode = (Index == 0 || Index == 2) ? 1 : 0;
  try {
    WriteVibTmpFile(doc_, windowTitle().toStdString(), mode);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "振動解析",
                                       "振動解析用のデータを書き出せませんでした．\r\n" + platform::ErrorText(e)));
    return;
  }
  const std::string program = doc_.Paths.AppDir + "/" + (Index <= 1 ? "QxMode12" : "QxResp12");
  const platform::ProcessStartResult started = platform::StartProcess(program, {});
  if (!started.ok) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "振動解析",
                                       program + "を起動できませんでした．\r\n" + started.error));
  }
}

}  // namespace frame
