/*
 * Runs the New, Open and Save commands of the beam window and builds the filter texts for their
 * file dialogs. Open reads a file into a local result and hands it to the document once the read
 * has succeeded; Save writes first and then updates the session's file names. The commands share
 * the session: its folder and file name, the lock on the data file, the read-only mark and the
 * changed mark. Open and Save clear the changed mark on success, and Open asks before replacing
 * data while it is set.
 */
#include "beam/ui/commands/file_commands.h"

#include <QWidget>
#include <filesystem>
#include <optional>
#include <utility>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_files.h"
#include "beam/files/beam_legacy_loads.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "common/env/data_file_path.h"
#include "common/lock/data_file_messages.h"
#include "common/text/split_fields.h"
#include "beam/ui/dialogs/recent_files_dialog.h"
#include "common/ui/data_file_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"

namespace beam {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kOpenTitle = "既存データ読込";
constexpr const char* kSaveTitle = "現データ保存";
// The products of the two oldest layouts, as their messages and filters
// name them.
constexpr const char* kVersion6Product = "ゼンク構造解析６－はりの計算";
constexpr const char* kVersion5Product = "ゼンク構造解析５－はりの計算";

// True when at least one character follows the last dot: "span.ZB12" passes, while "span" and
// "span." do not. Any ending counts, so "span1.5" passes too and is left for SaveFormatOf to
// judge.
bool HasExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

}  // namespace

// The save entries plus one for ZN1, which can be opened but is not offered for saving. An entry
// added to BeamSaveFilter therefore appears in both dialogs.
std::string BeamOpenFilter() {
  return BeamSaveFilter() + "|" + kVersion5Product + "以前ﾃﾞｰﾀﾌｧｲﾙ(*.ZN1)|*.ZN1";
}

// Caption and pattern alternate, separated by bars. The text must not end with a bar, because
// BeamOpenFilter adds its own before the next entry.
std::string BeamSaveFilter() {
  return std::string("ゼンク構造解析12－はりの計算(*.ZB12)|*.ZB12|ゼンク構造解析11－はりの計算(*.ZB11)|*.ZB11|"
                     "ゼンク構造解析10－はりの計算(*.ZB10)|*.ZB10|ゼンク構造解析９－はりの計算(*.Z9B)|*.Z9B|"
                     "ゼンク構造解析８－はりの計算(*.Z8B)|*.Z8B|ゼンク構造解析７－はりの計算(*.Z7B)|*.Z7B|") +
         kVersion6Product + "ﾃﾞｰﾀﾌｧｲﾙ(*.Z6B)|*.Z6B";
}

FileCommands::FileCommands(platform::FormKit& kit, BeamDoc& doc, FileCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

// QString::fromStdString decodes UTF-8, so the caption must be in that encoding.
void FileCommands::SetCaption(const std::string& caption) {
  kit_.Form()->setWindowTitle(QString::fromStdString(caption));
}

// New keeps the data file, its lock and the caption: a later save
// proposes the same file.
void FileCommands::BtnNew_Click() {
  const MsgAnswer answer = platform::MsgBox(
      "現設定データを材料データも含めて全て消去してもよろしいですか？\r\n"
      "いいえをクリックすると材料データのみ残せるようになっています。",
      MsgButtons::YesNoCancel, MsgIcon::Warning, "新規（現データの消去）");
  if (answer == MsgAnswer::Cancel) return;
  // The hold spans the page change, the clearing and the refilled node grid. It is lifted just
  // before DspPicBolk, which then draws the finished state.
  doc_.View.DrawingHold = true;
  doc_.Session.ResultShown = false;
  host_.ShowMainPage(0);
  host_.EnableResultsPage(false);
  // Yes erases the materials too, No keeps them. The answer is carried in the session while the
  // data is cleared and is reset below, so it applies to this one New.
  doc_.Session.KeepMaterials = answer == MsgAnswer::No;
  host_.InitBolkData();
  host_.DspGridNode();
  doc_.View.DrawingHold = false;
  host_.DspPicBolk();
  doc_.Session.KeepMaterials = false;
  host_.ShowUndoRedo(DeleteCtFiles(doc_.Session));
}

// Opens one named file. Until AdoptBeamFile runs, the model, the session's lock and its file names
// are untouched, so a failed or cancelled open leaves the current data in place. Failed means the
// message has already been shown; Restart asks the caller to let the user choose another file.
FileCommands::OpenOutcome FileCommands::OpenDataFile(const std::string& folder, const std::string& name) {
  const std::string path = env::DataFilePath(folder, name);
  // The format is judged from the name alone, before a lock is taken or the file is touched.
  if (ReadFormatOf(name) == BeamFileFormat::None) {
    platform::MsgBox(lock::ReadFailedMessage(path + ": この形式のファイルは読み込めません"));
    return OpenOutcome::Failed;
  }
  // The lock of the file this window holds stays; another file's lock is
  // taken now and replaces the old one only when the file was read.
  const bool holdsIt = doc_.Session.FileLock.Held() && doc_.Session.FileLock.DataFilePath() == path;
  lock::DataFileLock lock;
  bool readOnly = holdsIt ? false : doc_.Session.OpenedReadOnly;
  if (!holdsIt) {
    readOnly = false;
    const lock::LockResult taken = lock.Acquire(path);
    // A file that cannot be locked for another reason (it is missing, say)
    // goes on to the read, which says what is wrong with it.
    if (taken == lock::LockResult::LockedByOther || taken == lock::LockResult::ReadOnlyFile) {
      // Yes goes on without the right to write, No goes back to choosing a file, and any other
      // answer gives up the open.
      switch (platform::MsgBox(
          lock::OpenUnwritableQuestion(name, taken == lock::LockResult::LockedByOther, lock.HolderText()))) {
        case MsgAnswer::Yes: readOnly = true; break;
        case MsgAnswer::No: return OpenOutcome::Restart;
        default: return OpenOutcome::Cancelled;
      }
    }
  }
  const BeamReadOptions options = host_.ReadOptions();
  BeamFileRead read;
  try {
    read = ReadBeamFile(path, options);
  } catch (const std::exception& e) {
    platform::MsgBox(lock::ReadFailedMessage(platform::MessageText(e)));
    return OpenOutcome::Failed;
  }
  doc_.View.BusyMark = true;
  host_.EnableResultsPage(false);
  host_.ShowMainPage(0);
  AdoptBeamFile(doc_.Model, doc_.Session, doc_.View, std::move(read), options);
  // When the window already held this file, the local lock was never acquired. Moving it in would
  // replace the held lock with an empty one, so the lock and the read-only mark stay as they are.
  if (!holdsIt) {
    doc_.Session.FileLock = std::move(lock);
    doc_.Session.OpenedReadOnly = readOnly;
  }
  doc_.Session.Paths.DataDir = folder;
  doc_.Session.Paths.DataFileName = name;
  doc_.Session.CaptionFileName = name;
  doc_.Session.DataName = text::CutExtension(name);
  doc_.View.BusyMark = false;
  host_.ShowUnitCaptions();
  host_.DspGridNode();
  host_.DspPicBolk();
  // The caption depends on the read-only mark, so it follows the update of that mark above.
  SetCaption(WindowCaption(name, doc_.Session.OpenedReadOnly));
  // Cleared after the grid and the picture are refreshed, so a mark set during the refresh does
  // not count as an edit by the user.
  doc_.Session.DataChanged = false;
  host_.ShowUndoRedo(DeleteCtFiles(doc_.Session));
  return OpenOutcome::Read;
}

void FileCommands::BtnRead_Click() {
  if (doc_.Session.DataChanged &&
      platform::MsgBox("現データは修正されている可能性があります．既存データを読み込んでもよろしいですか？",
                       MsgButtons::OkCancel, MsgIcon::Warning, "既存データを開く") != MsgAnswer::Ok) {
    return;
  }
  std::string folder = doc_.Session.Paths.DataDir;
  std::string name;
  recent::RecentState& recent = doc_.Session.Recent;
  // The recent list is passed over when either of its lists is empty, when the user has hidden it,
  // or once after a Restart. A choice with a folder but no file falls through to the file dialog,
  // which then starts in that folder.
  if (!recent.RecentPaths.empty() && !recent.RecentFiles.empty() && doc_.Session.RecentOpts.RecentDlgHide == 0 &&
      !recent.SkipRecentOnce) {
    const std::optional<recent::RecentChoice> choice = ShowBeamRecentDialog(doc_.Session, recent::RecentPurpose::Open, kit_.Form());
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    name = choice->File;
  }
  // Cleared before the file dialog opens, so cancelling there does not suppress the recent list at
  // the next Open.
  recent.SkipRecentOnce = false;
  if (name.empty()) {
    const std::optional<std::string> chosen =
        ui::AskDataFileToOpen(folder, doc_.Session.Paths.DataFileName, BeamOpenFilter());
    if (!chosen) return;
    const env::PathParts parts = env::SplitAtLastSeparator(*chosen);
    folder = parts.Folder;
    name = parts.Name;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The trimming above turns "/data/" into "/data" but keeps a lone "/", so the root folder is not
  // mistaken for an empty one.
  if (folder.empty() || name.empty()) return;

  switch (OpenDataFile(folder, name)) {
    case OpenOutcome::Restart:
      recent.SkipRecentOnce = true;
      // The command starts over from the top, so the question about changed data is asked again if
      // the mark is still set.
      BtnRead_Click();
      return;
    case OpenOutcome::Read: break;
    default: return;
  }
  const BeamFileFormat format = ReadFormatOf(name);
  if (format == BeamFileFormat::ZN1 || format == BeamFileFormat::Z6B) {
    platform::MsgBox("データ読込が完了しました．", MsgButtons::Ok, MsgIcon::Information, kOpenTitle);
  } else {
    platform::MsgBox(env::DataFilePath(folder, name) + "の読込が完了しました．", MsgButtons::Ok, MsgIcon::Information,
                     kOpenTitle);
  }
  host_.ShowMainPage(0);
  host_.FocusCalculate();
  try {
    recent::AddRecentFile(recent, doc_.Session.RecentOpts, folder, name, RecentListPath(doc_.Session.Paths.WorkDir));
  } catch (const std::exception&) {
    // The list is a convenience; the file is read.
  }
}

// Refusals and questions all come before the write, and the session's folder, name and caption
// change after it. Leaving at any earlier point keeps the current file as the one being worked on.
void FileCommands::BtnSave_Click() {
  // Must come first, so that the node count tested below and the model written later include what
  // the editors still hold.
  host_.CommitEditors();
  if (doc_.Model.Nodes.Count == 0) {
    platform::MsgBox("保存するデータがありません。", MsgButtons::Ok, MsgIcon::Warning, kSaveTitle);
    return;
  }
  if (const std::optional<platform::MsgShown> refusal = SaveRefusal(doc_.Session)) {
    platform::MsgBox(*refusal);
    return;
  }
  std::string folder = doc_.Session.Paths.DataDir;
  std::string name = doc_.Session.Paths.DataFileName;
  recent::RecentState& recent = doc_.Session.Recent;
  if (!recent.RecentPaths.empty() && !recent.RecentFiles.empty() && doc_.Session.RecentOpts.RecentDlgHide == 0) {
    const std::optional<recent::RecentChoice> choice = ShowBeamRecentDialog(doc_.Session, recent::RecentPurpose::Save, kit_.Form());
    if (!choice) return;
    if (!choice->Folder.empty()) folder = choice->Folder;
    if (!choice->File.empty()) name = choice->File;
  }

  const std::optional<std::string> chosen = ui::AskDataFileToSave(folder, name, BeamSaveFilter(), kBeamDataExtension);
  if (!chosen) return;
  const env::PathParts parts = env::SplitAtLastSeparator(*chosen);
  folder = parts.Folder;
  name = parts.Name;
  if (folder.empty() || name.empty()) return;
  // The extension has to be complete before the target path is built, since the lock checks
  // compare that path and SaveFormatOf reads the name.
  if (!HasExtension(name)) name += std::string(".") + kBeamDataExtension;
  const std::string target = env::DataFilePath(folder, name);

  const std::string current = env::DataFilePath(doc_.Session.Paths.DataDir, doc_.Session.Paths.DataFileName);
  // Data opened as read-only cannot go back to its own file, but may be saved under another name;
  // the mark is then set anew from the result of HoldSavedFile.
  if (target == current && doc_.Session.OpenedReadOnly) {
    platform::MsgBox(lock::SaveRefusedMessage(lock::SaveRefusalText(target, true)));
    return;
  }
  // A file this window has locked itself skips the in-use check, or its own lock could count as
  // someone else's. With the error code, a failed existence query yields false instead of
  // throwing, and the write then reports the problem.
  const bool ours = doc_.Session.FileLock.Held() && doc_.Session.FileLock.DataFilePath() == target;
  std::error_code missing;
  if (!ours && std::filesystem::exists(target, missing) &&
      (lock::DataFileLock::IsReadOnlyFile(target) || lock::DataFileLock::InUseByOther(target))) {
    platform::MsgBox(lock::SaveRefusedMessage(lock::SaveRefusalText(target, false)));
    return;
  }
  // The layout follows from the name's extension; the filter picked in the dialog is not consulted
  // here.
  const BeamFileFormat format = SaveFormatOf(name);
  if (format == BeamFileFormat::None) {
    platform::MsgBox(lock::SaveRefusedMessage(name + " は保存できる形式の名前ではありません．拡張子を確かめてください．"));
    return;
  }
  if (format == BeamFileFormat::Z6B &&
      platform::MsgBox("下位バージョンの形式で保存すると材料データは１～１８までしか保存されません。また荷重データはカ"
                       "レントの荷重パターンのみ保存されます。\r\n材料・断面性能条件も再現しない場合があるので再確認が"
                       "必要です。下位バージョンの形式で保存してもよろしいですか？",
                       MsgButtons::OkCancel, MsgIcon::Warning, "下位バージョンの形式で保存") != MsgAnswer::Ok) {
    return;
  }
  if (format == BeamFileFormat::Z9B &&
      platform::MsgBox("下位バージョンの形式で保存すると荷重データはカレントの荷重パターンのみ保存されます。\r\n"
                       "下位バージョンの形式で保存してもよろしいですか？",
                       MsgButtons::OkCancel, MsgIcon::Warning, "下位バージョンの形式で保存") != MsgAnswer::Ok) {
    return;
  }

  // The older layouts keep the current pattern's distributed loads per node.
  FillLegacyNodeLoads(doc_.Model.Nodes, doc_.Model.LoadWork);
  // On failure the session keeps its old names and its changed mark, so the data still counts as
  // unsaved.
  try {
    WriteBeamFile(doc_.Model, format, SessionSectionCaptions(doc_.Session), target);
  } catch (const std::exception& e) {
    platform::MsgBox(lock::SaveFailedMessage(platform::MessageText(e)));
    return;
  }
  // Another instance that took the file since the check above keeps it:
  // this window then holds the file as read-only, as it would after Open.
  const bool readOnly = lock::HoldSavedFile(doc_.Session.FileLock, target);
  doc_.Session.OpenedReadOnly = readOnly;
  doc_.Session.Paths.DataDir = folder;
  doc_.Session.Paths.DataFileName = name;
  doc_.Session.CaptionFileName = name;
  SetCaption(WindowCaption(name, readOnly));
  if (format == BeamFileFormat::Z6B) {
    platform::MsgBox(std::string(kVersion6Product) + "形式でデータを保存しました．", MsgButtons::Ok,
                     MsgIcon::Information, kSaveTitle);
  } else {
    platform::MsgBox(target + "にデータを保存しました．", MsgButtons::Ok, MsgIcon::Information, kSaveTitle);
  }
  doc_.Session.DataName = text::CutExtension(name);
  // Reached only after a successful write; the next Open then does not ask about changed data
  // until something is edited.
  doc_.Session.DataChanged = false;
  try {
    recent::AddRecentFile(recent, doc_.Session.RecentOpts, folder, name, RecentListPath(doc_.Session.Paths.WorkDir));
  } catch (const std::exception&) {
    // The list is a convenience; the model is saved.
  }
}

}  // namespace beam
