#include "frame/ui/commands/file_commands.h"

#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/commands/command_ids.h"
#include "common/lock/data_file_messages.h"
#include "common/text/split_fields.h"
#include "common/ui/data_file_dialog.h"
#include "common/ui/history/data_restore_dialog.h"
#include "common/ui/startup/save_question_box.h"
#include "frame/document/frame_doc.h"
#include "frame/document/member_compaction.h"
#include "frame/files/data_file_lists.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_files.h"
#include "frame/shell/command_line.h"
#include "frame/ui/recent_dialog.h"
#include "frame/ui/startup_choosers.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/form_kit.h"

namespace frame {

namespace {

using lock::ReadFailedMessage;
using lock::SaveFailedMessage;
using lock::SaveRefusedMessage;

bool HasExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

// The caption of a model read from or saved to a data file; the document
// keeps the name the caption gives.
std::string CaptionFor(FrameDoc& doc) {
  doc.Session.CaptionFileName = doc.Session.Paths.DataFileName;
  std::string caption = doc.Session.Build.WindowTitle + " - [" + doc.Session.CaptionFileName + "]";
  if (doc.Session.OpenedReadOnly) caption += " (読み取り専用)";
  return caption;
}

}  // namespace

FileCommands::FileCommands(platform::FormKit& kit, FrameDoc& doc, FileCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void FileCommands::BtnNew_Click() {
  const platform::MsgAnswer answer = platform::MsgBox(
      "現設定データを材料データも含めて全て消去してもよろしいですか？\r\n"
      "いいえをクリックすると材料データのみ残せるようになっています。",
      platform::MsgButtons::YesNoCancel, platform::MsgIcon::Warning, "新規（現データの消去）");
  if (answer == platform::MsgAnswer::Cancel) return;
  const bool keepMaterials = answer == platform::MsgAnswer::No;

  // The plane build takes the plane before anything is cleared, so that a
  // chooser closed without a choice leaves the model as it was; choosing to
  // open a file runs the open command, which replaces the model only with a
  // file read whole, and otherwise asks again.
  if (doc_.Session.Build.PlaneBuild) {
    while (true) {
      const PlaneChoice plane = ShowStartUp_2D(doc_.Model.FramePlane, kit_.Form());
      if (!plane.Start) {
        host_.LockWorkingPlane();
        return;
      }
      if (*plane.Start == StartChoice::Open) {
        const std::string before = doc_.Session.Paths.DataFileName;
        doc_.Session.Paths.DataFileName.clear();
        BtnRead_Click();
        if (!doc_.Session.Paths.DataFileName.empty()) {
          InitUndo(doc_.Session);
          return;
        }
        doc_.Session.Paths.DataFileName = before;
        continue;
      }
      doc_.Model.FramePlane = plane.Plane == "XY" || plane.Plane == "YZ" ? plane.Plane : "XZ";
      break;
    }
  }
  host_.EnableResultsPage(false);
  host_.ShowMainPage(0);
  host_.SetKeepMaterialsOnNew(keepMaterials);
  try {
    host_.Init_Input_Ctrl();
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "新規（現データの消去）");
  }
  host_.SetKeepMaterialsOnNew(false);
  if (doc_.Session.Build.PlaneBuild) host_.LockWorkingPlane();
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  InitUndo(doc_.Session);
}


std::optional<RecentChoice> FileCommands::ShowRecentFilesDialog(RecentPurpose purpose) {
  return ShowRecentDialog(doc_, purpose, kit_.Form());
}

void FileCommands::SetCaption(const std::string& caption) {
  kit_.Form()->setWindowTitle(QString::fromStdString(caption));
}

// The steps every successful read shares once the model is in place: the
// material and pattern lists, the current pattern's boxes, the grade lists,
// the input page, result pages without results and the picture, whose
// redraw sets the commands for a model without results.
void FileCommands::ShowReadModel() {
  ModelTables& m = doc_.Model.Model;
  doc_.View.LoadingFlags = {true, true, true};
  doc_.Session.ResultShown = false;
  if (doc_.Session.Build.PlaneBuild) host_.LockWorkingPlane();
  host_.ShowModelLists();
  host_.EnableResultsPage(false);
  host_.ShowMainPage(0);
  host_.ClearResultPages();
  doc_.View.LoadingFlags = {false, false, false};
  m.SectionOutlineRefresh = 1;
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
}

// What a viewer file adds after its model: member lengths, the lists of the
// result pages, the current pattern's results and the result page.
void FileCommands::ShowViewerResults(const std::string& path) {
  const ModelTables& m = doc_.Model.Model;
  doc_.Model.MemberLengths = MemberLengths(m);
  // The lists are filled quietly: their handlers read the result grids,
  // which are filled next.
  std::vector<std::string> materials;
  for (int z : MaterialsInUse(m)) materials.push_back(std::to_string(z));
  host_.ShowResultLists(m.Elems.Count, m.Nodes.Count, materials);
  host_.ShowCurrentPattern();
  // The file's results are shown when it holds those of its current pattern.
  doc_.Session.ResultShown = m.Patterns.Rec[m.Patterns.Current].Solved > 0;
  host_.DspResultGrid();
  host_.ShowFirstDetails();
  host_.Dsp_Grid_All();
  host_.ShowMenuStates();
  platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "ビューワーデータ読込",
                                     path + "の読込が完了しました．"));
  host_.EnableResultsPage(true);
  host_.ShowMainPage(1);
}

// Reads a model file and, only when the whole file was read, puts it in
// place of the current model and takes the file's lock. A failed read
// changes nothing: model, name, changed flag and lock stay as they were.
FileCommands::OpenOutcome FileCommands::OpenModelFile(const std::string& folder, const std::string& name,
                                                      ModelReader reader) {
  const std::string path = env::DataFilePath(folder, name);
  const bool holdsIt = doc_.Session.OpenFileLock.Held() && doc_.Session.OpenFileLock.DataFilePath() == path;
  lock::DataFileLock lock;
  bool readOnly = !holdsIt && doc_.Session.OpenedReadOnly;
  if (!holdsIt) {
    readOnly = false;
    const lock::LockResult taken = lock.Acquire(path);
    // A file that cannot be locked for another reason (it is missing, say)
    // goes on to the read, which says what is wrong with it.
    if (taken == lock::LockResult::LockedByOther || taken == lock::LockResult::ReadOnlyFile) {
      switch (platform::MsgBox(
          lock::OpenUnwritableQuestion(name, taken == lock::LockResult::LockedByOther, lock.HolderText()))) {
        case platform::MsgAnswer::Yes: readOnly = true; break;
        case platform::MsgAnswer::No: return OpenOutcome::Restart;
        default: return OpenOutcome::Cancelled;
      }
    }
  }
  LoadedModel loaded;
  try {
    loaded = ReadModelFile(doc_.Model, reader, folder, name);
  } catch (const std::exception& e) {
    platform::MsgBox(ReadFailedMessage(platform::ErrorText(e)));
    return OpenOutcome::Failed;
  }
  if (!holdsIt) {
    doc_.Session.OpenFileLock = std::move(lock);
    doc_.Session.OpenedReadOnly = readOnly;
  }
  doc_.Session.OpenFilePath = path;
  doc_.Session.Paths.DataDir = folder;
  doc_.Session.Paths.DataFileName = name;
  host_.Init_Input_Ctrl();
  const std::vector<platform::MsgShown> notices = loaded.Notices;
  AdoptRead(doc_.Model, std::move(loaded));
  ShowReadModel();
  if (const int page = InputPageAfterRead(reader); page >= 0) host_.ShowInputPage(page);
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  SetCaption(CaptionFor(doc_));
  doc_.Session.DataBaseName = text::CutExtension(name);
  doc_.Session.DataChanged = false;
  InitUndo(doc_.Session);
  return OpenOutcome::Read;
}

void FileCommands::BtnRead_Click() {
  if (doc_.Session.DataChanged &&
      platform::MsgBox("現データは修正されている可能性があります．既存データを読み込んでもよろしいですか？",
                       platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                       "既存データを開く") != platform::MsgAnswer::Ok) {
    return;
  }
  host_.EndPicking();
  std::string folder = doc_.Session.Paths.DataDir;
  std::string name;
  if (!doc_.Session.Recent.RecentFiles.empty() && !doc_.Session.Recent.RecentPaths.empty() && doc_.Session.Settings.RecentDlgHide == 0 &&
      !doc_.Session.Recent.SkipRecentOnce) {
    const std::optional<RecentChoice> choice = ShowRecentFilesDialog(RecentPurpose::Open);
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    name = choice->File;
  }
  doc_.Session.Recent.SkipRecentOnce = false;
  if (name.empty()) {
    const std::optional<std::string> chosen =
        ui::AskDataFileToOpen(folder, doc_.Session.Paths.DataFileName, OpenFilter(doc_.Session.Build.PlaneBuild));
    if (!chosen) return;
    const env::PathParts parts = env::SplitAtLastSeparator(*chosen);
    folder = parts.Folder;
    name = parts.Name;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const ModelReader reader = ReaderForOpen(name, doc_.Session.Build.PlaneBuild);
  if (reader == ModelReader::None) {
    platform::MsgBox(ReadFailedMessage(env::DataFilePath(folder, name) + ": この形式のファイルは読み込めません"));
    return;
  }
  switch (OpenModelFile(folder, name, reader)) {
    case OpenOutcome::Restart:
      doc_.Session.Recent.SkipRecentOnce = true;
      BtnRead_Click();
      return;
    case OpenOutcome::Read: break;
    default: return;
  }
  const std::string path = env::DataFilePath(folder, name);
  if (reader == ModelReader::Current && IsViewerFileName(name)) {
    ShowViewerResults(path);
  } else {
    platform::MsgBox(OpenDoneMessage(reader, path));
  }
  try {
    AddRecentFile(doc_.Session, folder, name);
  } catch (const std::exception&) {
    // The list is a convenience; the model is read.
  }
}

// Writes the model to a file the user chooses. Current-format files become
// the file the program works on; older formats are exports that leave the
// current name, its lock and the changed flag as they were.
void FileCommands::BtnSave_Click() {
  const bool exitCheck = doc_.Session.SaveDone == -1;
  doc_.Session.SaveDone = 0;
  std::string folder = doc_.Session.Paths.DataDir;
  std::string name = doc_.Session.Paths.DataFileName;
  if (!doc_.Session.Recent.RecentFiles.empty() && !doc_.Session.Recent.RecentPaths.empty() && doc_.Session.Settings.RecentDlgHide == 0) {
    const std::optional<RecentChoice> choice = ShowRecentFilesDialog(RecentPurpose::Save);
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    if (!choice->File.empty()) name = choice->File;
  }
  host_.EndPicking();

  const std::string extension = doc_.Session.Build.PlaneBuild ? "ZP12" : "ZS12";
  const std::optional<std::string> chosen =
      ui::AskDataFileToSave(folder, name, SaveFilter(doc_.Session.Build.PlaneBuild, doc_.Session.ResultShown), extension);
  if (!chosen) return;
  const env::PathParts parts = env::SplitAtLastSeparator(*chosen);
  folder = parts.Folder;
  name = parts.Name;
  if (!HasExtension(name)) name += "." + extension;
  const std::string target = env::DataFilePath(folder, name);

  const SaveTarget kind = SaveTargetFor(name, doc_.Session.Build.PlaneBuild);
  if (kind.Writer == ModelWriter::None) {
    platform::MsgBox(SaveRefusedMessage(name + " は保存できる形式の名前ではありません．拡張子を確かめてください．"));
    return;
  }
  if (target == doc_.Session.OpenFilePath && doc_.Session.OpenedReadOnly) {
    platform::MsgBox(SaveRefusedMessage(lock::SaveRefusalText(target, true)));
    return;
  }
  const bool ours = doc_.Session.OpenFileLock.Held() && doc_.Session.OpenFileLock.DataFilePath() == target;
  if (!ours && std::filesystem::exists(target) &&
      (lock::DataFileLock::IsReadOnlyFile(target) || lock::DataFileLock::InUseByOther(target))) {
    platform::MsgBox(SaveRefusedMessage(lock::SaveRefusalText(target, false)));
    return;
  }
  if (kind.Confirm != SaveConfirm::None &&
      platform::MsgBox(SaveConfirmMessage(kind.Confirm)) != platform::MsgAnswer::Ok) {
    return;
  }
  if (kind.Writer == ModelWriter::V9) {
    const platform::MsgShown warning = PinWarning(doc_.Model.Model, name);
    if (!warning.text.empty() && platform::MsgBox(warning) != platform::MsgAnswer::Ok) return;
  }

  DropDisconnectedMembers();
  std::vector<platform::MsgShown> notices;
  try {
    notices = WriteModelFile(doc_.Model, doc_.Session, kind.Writer, folder, name);
  } catch (const std::exception& e) {
    platform::MsgBox(SaveFailedMessage(platform::ErrorText(e)));
    return;
  }
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  if (kind.Export) {
    platform::MsgBox(SaveDoneMessage(kind.Writer, target));
    return;  // the model itself is still unsaved
  }
  // Another instance that took the file since the check above keeps it:
  // this window then holds the file as read-only, as it would after Open.
  const bool readOnly = lock::HoldSavedFile(doc_.Session.OpenFileLock, target);
  doc_.Session.OpenFilePath = target;
  doc_.Session.OpenedReadOnly = readOnly;
  doc_.Session.Paths.DataDir = folder;
  doc_.Session.Paths.DataFileName = name;
  SetCaption(CaptionFor(doc_));
  platform::MsgBox(SaveDoneMessage(kind.Writer, target));
  doc_.Session.DataBaseName = text::CutExtension(name);
  doc_.Session.DataChanged = false;
  doc_.Session.SaveDone = exitCheck ? -1 : 1;
  try {
    AddRecentFile(doc_.Session, folder, name);
  } catch (const std::exception&) {
    // The list is a convenience; the model is saved.
  }
}

// Members that no longer join two different nodes are not written. Their
// removal renumbers the members, which the undo entries of member rows
// refer to: it is recorded as a snapshot first, and the model counts as
// changed until it is saved.
void FileCommands::DropDisconnectedMembers() {
  bool any = false;
  for (int i = 1; i <= doc_.Model.Model.Elems.Count && !any; ++i) any = !ConnectsTwoNodes(doc_.Model.Model, i);
  if (!any) return;
  try {
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception&) {
    InitUndo(doc_.Session);  // no history that points at the old member numbers
  }
  RemoveDisconnectedMembers(doc_.Model.Model);
  doc_.Session.DataChanged = true;
}

// The history dialog; the copy chosen is read in place of the model, and
// calculated when that button was pressed.
void FileCommands::MnuDataRestore_Click() {
  if (host_.CalculationRunning()) return;
  if (doc_.Session.DataChanged) {
    doc_.View.InUpdate = true;
    host_.CommitEditors();
    doc_.View.InUpdate = false;
    const platform::MsgAnswer a = startup::AskSaveChanges("計算履歴と復元");
    if (a == platform::MsgAnswer::Yes) {
      host_.RunCommand(commands::id::FileSave);
      return;
    }
    if (a != platform::MsgAnswer::No) return;
  }
  // The dialog changes the history options of the settings as it goes.
  ClcSettings& set = doc_.Model.ClcSet;
  history::HistoryOptions options{set.HistAutoSave, set.HistAutoDelete, set.HistKeepDays, set.HistDateStyle};
  const std::optional<history::HistoryChoice> choice =
      history::ShowDataRestore(options, doc_.Session.Paths.WorkDir, doc_.Session.Build.ProgramPrefix, restoredHistoryFile, kit_.Form());
  set.HistAutoSave = options.AutoSave;
  set.HistAutoDelete = options.AutoDelete;
  set.HistKeepDays = options.KeepDays;
  set.HistDateStyle = options.DateStyle;
  if (!choice || choice->Action == history::HistoryAction::OptionsOnly) return;
  const std::string chosen = choice->File;
  const std::string entry = choice->Entry;
  try {
    ReadDataFile(doc_.Model, doc_.Session.Paths.WorkDir, chosen);
  } catch (const std::exception& e) {
    // The reader put nothing in place: the model and its edits stay.
    platform::MsgBox(
        platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "計算履歴と復元",
                          std::string("計算履歴の復元に失敗しました．") + basic::kCrLf + platform::ErrorText(e)));
    return;
  }
  restoredHistoryFile = chosen;
  doc_.Session.DataChanged = false;
  ShowReadModel();
  doc_.Session.CaptionFileName = "復元データ" + entry;
  SetCaption(doc_.Session.Build.WindowTitle + " - [" + doc_.Session.CaptionFileName + "]");
  if (choice->Action == history::HistoryAction::RestoreAndCalculate) host_.RunCommand(commands::id::CalcRun);
}

}  // namespace frame
