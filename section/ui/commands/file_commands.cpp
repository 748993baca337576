/*
 * Runs New, Open and Save for the section window, keeping the session's file lock, read-only mark,
 * undo history and data-changed mark in step with the section on screen. The Open and Save clicks
 * only choose a path and split it; OpenDataFile and SaveDataFile do the work and can also be
 * called directly with a folder and name. Both compare the wanted path with the one the session's
 * lock holds, because a file already held needs no second lock. State that describes the current
 * file is changed only after the read or write has succeeded.
 */
#include "section/ui/commands/file_commands.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "common/env/data_file_path.h"
#include "common/lock/data_file_lock.h"
#include "common/lock/data_file_messages.h"
#include "common/text/split_fields.h"
#include "common/ui/data_file_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "section/editor/edit_steps.h"
#include "section/editor/new_section.h"
#include "section/editor/snap_pitch.h"
#include "section/files/section_mnu_file.h"
#include "section/files/section_undo_files.h"

namespace section {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Titles for the questions and completion messages; the failure messages carry titles of their
// own.
constexpr const char* kOpenTitle = "既存データ読込";
constexpr const char* kSaveTitle = "現データ保存";

// The folder and the name of a chosen path.
void SplitChosen(const std::string& path, std::string& folder, std::string& name) {
  // A path without a folder leaves folder empty, and one ending in a separator leaves name empty;
  // both callers give up in either case.
  const std::filesystem::path p(path);
  folder = p.parent_path().string();
  name = p.filename().string();
}

}  // namespace

std::string SectionFileFilter() {
  // Each entry is a shown text and its pattern, separated by '|'. The literals are joined into one
  // string, so every piece except the last must end with '|' to keep the pairs aligned.
  return "ゼンク構造解析12－断面性能計算(*.ZC12)|*.ZC12|ゼンク構造解析11－断面性能計算(*.ZC11)|*.ZC11|"
         "ゼンク構造解析10－断面性能計算(*.ZC10)|*.ZC10|ゼンク構造解析９－断面性能計算(*.Z9C)|*.Z9C|"
         "ゼンク構造解析８－断面性能計算(*.Z8C)|*.Z8C|ゼンク構造解析７－断面性能計算(*.Z7C)|*.Z7C|"
         "ゼンク構造解析３－断面性能計算(*.ZC3)|*.ZC3|ゼンク構造解析２－断面性能計算(*.ZC2)|*.ZC2";
}

// All three arguments are held as references, adopt included, so the caller must keep them alive
// as long as this object.
FileCommands::FileCommands(SectionDoc& doc, const AdoptSteps& adopt, FileCommandsHost& host)
    : doc_(doc), adopt_(adopt), host_(host) {}

// Unlike Open, this asks every time, whether or not the data was changed, because the undo history
// is lost as well.
void FileCommands::BtnNew_Click() {
  SectionDoc& doc = doc_;
  SetEditMode(doc.View.Edit, "ALL");
  host_.EndEditorOptions();
  if (platform::MsgBox(kNewQuestion, MsgButtons::OkCancel, MsgIcon::Warning, "新規") != MsgAnswer::Ok) return;
  StartNewSection(doc.Model, doc.Session, doc.View);
  InitSectionUndo(doc.Session);
  // The new section belongs to no file yet. The lock on the former file is given up and the
  // read-only mark goes with it, since that mark describes only the locked file.
  doc.Session.FileLock.Release();
  doc.Session.OpenedReadOnly = false;
  host_.SectionReplaced();
}

void FileCommands::BtnRead_Click() {
  SectionDoc& doc = doc_;
  SetEditMode(doc.View.Edit, "ALL");
  host_.EndEditorOptions();
  // The question is reached only when DataChanged is set; otherwise the file dialog opens at once.
  if (doc.Session.DataChanged &&
      platform::MsgBox(kOpenChangedQuestion, MsgButtons::YesNo, MsgIcon::Warning, kOpenTitle) != MsgAnswer::Yes)
    return;
  const std::optional<std::string> chosen =
      ui::AskDataFileToOpen(doc.Session.Paths.DataDir, doc.Session.CurFileName, SectionFileFilter());
  if (!chosen) return;
  std::string folder, name;
  SplitChosen(*chosen, folder, name);
  if (folder.empty() || name.empty()) return;
  OpenDataFile(folder, name);
}

// Asks nothing about unsaved changes; BtnRead_Click does that first, and any other caller has to
// settle it before calling.
bool FileCommands::OpenDataFile(const std::string& folder, const std::string& name, bool quiet) {
  SectionDoc& doc = doc_;
  const std::string path = env::DataFilePath(folder, name);
  // The lock of the file is taken first and replaces the one held only when
  // the file was read.
  const bool holdsIt = doc.Session.FileLock.Held() && doc.Session.FileLock.DataFilePath() == path;
  lock::DataFileLock fileLock;
  bool readOnly = holdsIt && doc.Session.OpenedReadOnly;
  // Reopening the file already held skips the lock, since the session's own lock covers it.
  if (!holdsIt) {
    const lock::LockResult taken = fileLock.Acquire(path);
    if (taken == lock::LockResult::LockedByOther || taken == lock::LockResult::ReadOnlyFile) {
      const platform::MsgShown question =
          lock::OpenUnwritableQuestion(name, taken == lock::LockResult::LockedByOther, fileLock.HolderText());
      if (platform::MsgBox(question) != MsgAnswer::Yes) return false;
      // The user agreed to open a file that cannot be written; the mark later makes SaveDataFile
      // refuse to save over this same path.
      readOnly = true;
    }
  }
  try {
    OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, name, adopt_);
  } catch (const std::exception& e) {
    platform::MsgBox(std::string(kReadFailed) + "\r\n" + platform::MessageText(e), MsgButtons::Ok, MsgIcon::Error,
                     "既存形状データ読込");
    // Leaves before the session's lock, undo history and changed mark are touched, so they still
    // belong to the section on screen.
    return false;
  }
  if (!holdsIt) {
    // Lock and read-only mark are replaced together because the mark is about the file the lock
    // names. When the file was already held, both are right as they stand.
    doc.Session.FileLock = std::move(fileLock);
    doc.Session.OpenedReadOnly = readOnly;
  }
  // The undo history of the section before would put back another file's
  // section under this file's name.
  InitSectionUndo(doc.Session);
  doc.Session.DataChanged = false;
  // The snap pitch is set from the shape just read, so this has to follow the read.
  SetSnapPit(doc.Model.Shape, doc.View.Edit);
  host_.ShowModel();
  host_.SectionReplaced();
  if (!quiet)
    platform::MsgBox(path + "の読込が完了しました．", MsgButtons::Ok, MsgIcon::Information, kOpenTitle);
  return true;
}

void FileCommands::BtnSave_Click() {
  SectionDoc& doc = doc_;
  const std::optional<std::string> chosen =
      ui::AskDataFileToSave(doc.Session.Paths.DataDir, doc.Session.CurFileName, SectionFileFilter(), "ZC12");
  if (!chosen) return;
  std::string folder, name;
  SplitChosen(*chosen, folder, name);
  if (folder.empty() || name.empty()) return;
  SaveDataFile(folder, name);
}

bool FileCommands::SaveDataFile(const std::string& folder, const std::string& name) {
  SectionDoc& doc = doc_;
  const std::string target = env::DataFilePath(folder, name);
  // True when the target is the file this session already holds. Saving under another name, or
  // with no lock held, takes the second check below instead.
  const bool ours = doc.Session.FileLock.Held() && doc.Session.FileLock.DataFilePath() == target;
  if (ours && doc.Session.OpenedReadOnly) {
    platform::MsgBox(lock::SaveRefusedMessage(lock::SaveRefusalText(target, true)));
    return false;
  }
  // A target that does not exist yet needs no test. An existing one is refused if it is read-only
  // or in use elsewhere, before anything is stored or written.
  if (!ours && std::filesystem::exists(target) &&
      (lock::DataFileLock::IsReadOnlyFile(target) || lock::DataFileLock::InUseByOther(target))) {
    platform::MsgBox(lock::SaveRefusedMessage(lock::SaveRefusalText(target, false)));
    return false;
  }
  // Values still standing in the input boxes reach the model here; after the write they would be
  // missing from the file.
  host_.StoreInputs();
  try {
    SaveSectionFile(doc.Model, doc.Session, folder, name);
  } catch (const std::exception& e) {
    platform::MsgBox(std::string(kSaveFailed) + "\r\n" + platform::MessageText(e), MsgButtons::Ok, MsgIcon::Error,
                     "現形状データ保存");
    return false;
  }
  // The settings file after the data: a settings file that cannot be
  // written is said, and the data stays saved.
  host_.StoreWindowPlace();
  const startup::SettingsSaveResult settings = SaveSectionMnuFile(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState);
  // A settings failure is reported but does not change the return value, because the section's
  // data has already been written.
  if (!settings.Ok) platform::MsgBox(settings.Message);
  // The session's lock is now tied to the saved file, so a later save to the same path counts as
  // its own; the returned value becomes the new read-only mark.
  doc.Session.OpenedReadOnly = lock::HoldSavedFile(doc.Session.FileLock, target);
  host_.SetCaption();
  host_.AfterEdit();
  platform::MsgBox(target + "にデータを保存しました．", MsgButtons::Ok, MsgIcon::Information, kSaveTitle);
  return true;
}

}  // namespace section
