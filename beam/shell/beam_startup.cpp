#include "beam/shell/beam_startup.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "beam/files/beam_data_file.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/mnu_file.h"
#include "common/basic/string_functions.h"
#include "common/env/data_file_path.h"
#include "common/lock/data_file_lock.h"
#include "common/recent/recent_files.h"
#include "common/text/split_fields.h"
#include "platform/core/system_error_text.h"

namespace beam {

namespace {

bool IsTransferName(const std::string& name) { return basic::UCase(basic::Right(name, 3)) == "CT$"; }

std::string FailureText(const std::exception& e) { return platform::ErrorText(e); }

// The data file's names in the session, as after an open.
void TakeFileName(BeamSession& session, const std::string& folder, const std::string& name) {
  session.Paths.DataDir = folder;
  session.Paths.DataFileName = name;
  session.CaptionFileName = name;
  session.DataName = text::CutExtension(name);
}

StartFileOpened OpenClone(BeamDoc& doc, const startup::CommandLineFile& file) {
  StartFileOpened r;
  const std::string path = env::DataFilePath(file.DataDir, file.DataFileName);
  try {
    CloneTransferRead read = ReadCloneTransferFile(path);
    AdoptBeamFile(doc, std::move(read.Read), BeamReadOptionsOf(doc));
  } catch (const std::exception& e) {
    r.Messages.push_back(startup::CloneLoadFailedMessage(file.DataDir, file.DataFileName, FailureText(e)));
    return r;
  }
  doc.FileLock.Release();
  doc.OpenedReadOnly = false;
  TakeFileName(doc, file.DataDir, startup::CloneNameAfterRead(file.DataFileName, kBeamDataExtension));
  doc.DataChanged = false;
  r.Opened = r.CloneStart = r.ShiftWindow = true;
  r.Caption = WindowCaption(doc.CaptionFileName);
  r.Messages.push_back(startup::CloneLoadDoneMessage());
  return r;
}

StartFileOpened OpenDataFile(BeamDoc& doc, const startup::CommandLineFile& file, const StartupAsk& ask) {
  StartFileOpened r;
  const std::string path = env::DataFilePath(file.DataDir, file.DataFileName);
  // Reopening the file this instance holds takes its lock over again.
  if (doc.FileLock.DataFilePath() == path) doc.FileLock.Release();
  lock::DataFileLock fileLock;
  bool readOnly = false;
  if (fileLock.Acquire(path) != lock::LockResult::Locked) {
    if (!ask || !ask(startup::ReadOnlyPromptMessage(file.DataDir, file.DataFileName))) return r;
    readOnly = true;
  }
  try {
    ReadBeamFileInto(doc, path, BeamReadOptionsOf(doc));
  } catch (const std::exception& e) {
    // The lock taken for the read goes with fileLock; the model is as it was.
    r.Messages.push_back(startup::LoadFailedMessage(file.DataDir, file.DataFileName, FailureText(e)));
    return r;
  }
  doc.FileLock = std::move(fileLock);
  doc.OpenedReadOnly = readOnly;
  TakeFileName(doc, file.DataDir, file.DataFileName);
  doc.DataChanged = false;
  r.Opened = true;
  r.Caption = WindowCaption(doc.CaptionFileName, readOnly);
  r.Messages.push_back(startup::LoadDoneMessage(file.DataDir, file.DataFileName));
  return r;
}

}  // namespace

env::EnvSetupResult InitBeamEnv(const env::EnvInputs& inputs, BeamSession& session) {
  return env::InitAppEnv(kBeamTempPrefix, inputs, session.Paths, session.Process);
}

bool LoadLastRunSettings(BeamDoc& doc, double screenWidthTwips, double screenHeightTwips) {
  ApplyBeamDefaults(doc, screenWidthTwips, screenHeightTwips);
  return ReadMnuFile(doc);
}

BeamReadOptions BeamReadOptionsOf(const BeamDoc& doc) {
  BeamReadOptions options;
  options.Strengths = {doc.Settings.Options.BendingFactor, doc.Settings.Options.ShearFactor};
  options.SigDigits = doc.Settings.ZaiSele.SigDigits;
  options.ExpSwitch = doc.Settings.ZaiSele.ExpForm;
  return options;
}

BeamProgramFolder ReadBeamProgramFolder(const BeamDoc& doc, const program_files::PathFileAsk& ask) {
  BeamProgramFolder folder;
  const std::string& app = doc.Paths.AppDir;
  const std::string& work = doc.Paths.WorkDir;
  folder.Zaisitu = program_files::ReadZaisituPath(app, work, doc.Settings.ZaisituFile, ask);
  if ((folder.EndProgram = folder.Zaisitu.EndProgram)) return folder;
  folder.Zairyo = program_files::ReadZairyoPath(app, work, ask);
  if ((folder.EndProgram = folder.Zairyo.EndProgram)) return folder;
  folder.Templates = program_files::ReadTemplatePath(app, work, ask);
  if ((folder.EndProgram = folder.Templates.EndProgram)) return folder;
  const std::string& dir = folder.Templates.TemplateDir;
  folder.ResColTitles = ResultColumnTemplateTitles(dir);
  folder.StdColors = picture_settings::ReadStdColorSet(dir);
  return folder;
}

void ReadBeamRecentFile(BeamSession& session) {
  recent::ReadRecentFile(session.Recent, session.RecentOpts, RecentListPath(session.Paths.WorkDir));
}

void PrepareReportSettings(BeamSession& session) {
  if (session.OutTemplate.TemplateFile.empty()) session.OutTemplate.TemplateFile = "Default.ZSB";
  if (session.Settings.PreView.ComboImgScale < 1) session.Settings.PreView.ComboImgScale = 100;
}

startup::CommandLineFile ParseBeamCommandLine(const std::string& text) {
  startup::CommandLineFile file = startup::ParseCommandLine(text, BeamDataFileNames());
  if (file.Kind == startup::StartFileKind::None) return file;
  const bool clone = IsTransferName(file.DataFileName) &&
                     HasCloneTransferMarker(env::DataFilePath(file.DataDir, file.DataFileName));
  file.Kind = clone ? startup::StartFileKind::CloneStart : startup::StartFileKind::DataFile;
  return file;
}

StartFileOpened OpenBeamCommandLineFile(BeamDoc& doc, const startup::CommandLineFile& file, const StartupAsk& ask) {
  switch (file.Kind) {
    case startup::StartFileKind::CloneStart: return OpenClone(doc, file);
    case startup::StartFileKind::DataFile: return OpenDataFile(doc, file, ask);
    case startup::StartFileKind::None: break;
  }
  return {};
}

startup::CloneInputs BeamCloneInputs(const BeamSession& session) {
  startup::CloneInputs in;
  in.DataDir = session.Paths.DataDir;
  in.DataFileName = session.Paths.DataFileName;
  in.WorkDir = session.Paths.WorkDir;
  in.AppDir = session.Paths.AppDir;
  in.TempPrefix = kBeamTempPrefix;
  in.ExecutableName = kBeamExecutableName;
  in.DataExtension = kBeamDataExtension;
  return in;
}

startup::WriteDataFileFn BeamCloneWriter(const BeamDoc& doc) {
  return [&doc](const std::string& folder, const std::string& name) {
    WriteCloneTransferFile(doc, SessionSectionCaptions(doc), env::DataFilePath(folder, name));
  };
}

void WriteExitCopy(const BeamDoc& doc) {
  WriteBeamFile(doc, BeamFileFormat::ZB12, SessionSectionCaptions(doc), ExitCopyPath(doc.Paths.WorkDir));
}

bool HasExitCopy(const BeamSession& session) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ExitCopyPath(session.Paths.WorkDir), ec);
}

void ReadExitCopy(BeamDoc& doc) {
  // The copy holds the current layout whatever its name says.
  BeamFileRead read;
  read.Format = BeamFileFormat::ZB12;
  read.Model = ReadZB12Data(ExitCopyPath(doc.Paths.WorkDir));
  AdoptBeamFile(doc, std::move(read), BeamReadOptionsOf(doc));
  doc.FileLock.Release();
  doc.OpenedReadOnly = false;
  doc.Paths.DataFileName.clear();
  doc.CaptionFileName.clear();
  doc.DataName.clear();
  doc.DataChanged = false;
}

}  // namespace beam
