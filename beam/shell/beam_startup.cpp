/*
 * Carries the beam program from its start to its first data: environment, last-run settings, the
 * files of the program folder, then the file of the command line or the copy kept from the last
 * exit. ParseBeamCommandLine settles the kind of file and OpenBeamCommandLineFile acts on that
 * kind, so the parse comes first. The paths that open data share one pattern: read into the model,
 * and only then change the session's lock, names and DataChanged. Messages and the caption are
 * returned to the caller instead of being shown here, except for the read-only question, which
 * goes through the ask callback.
 */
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
#include "common/lock/data_file_messages.h"
#include "common/recent/recent_files.h"
#include "common/text/split_fields.h"
#include "platform/core/system_error_text.h"

namespace beam {

namespace {

// Compares the last three characters in upper case, so "beam.ct$" matches as well as "BEAM.CT$".
bool IsTransferName(const std::string& name) { return basic::UCase(basic::Right(name, 3)) == "CT$"; }

std::string FailureText(const std::exception& e) { return platform::ErrorText(e); }

// The data file's names in the session, as after an open.
void TakeFileName(BeamSession& session, const std::string& folder, const std::string& name) {
  session.Paths.DataDir = folder;
  session.Paths.DataFileName = name;
  session.CaptionFileName = name;
  // DataName is the name without its extension, while the caption and the path keep it whole.
  session.DataName = text::CutExtension(name);
}

StartFileOpened OpenClone(BeamModel& model, BeamSession& session, BeamView& view,
                          const startup::CommandLineFile& file) {
  StartFileOpened r;
  const std::string path = env::DataFilePath(file.DataDir, file.DataFileName);
  // A failure to read or adopt ends as a message with Opened still false. The lock, names and
  // DataChanged are set below this block, so they still describe the earlier file.
  try {
    CloneTransferRead read = ReadCloneTransferFile(path);
    AdoptBeamFile(model, session, view, std::move(read.Read), BeamReadOptionsOf(session));
  } catch (const std::exception& e) {
    r.Messages.push_back(startup::CloneLoadFailedMessage(file.DataDir, file.DataFileName, FailureText(e)));
    return r;
  }
  session.FileLock.Release();
  session.OpenedReadOnly = false;
  // The data goes on under the name CloneNameAfterRead forms with the ZB12 extension, not under
  // that of the transfer file, so a later save does not aim at the CT$ file.
  TakeFileName(session, file.DataDir, startup::CloneNameAfterRead(file.DataFileName, kBeamDataExtension));
  session.DataChanged = false;
  r.Opened = r.CloneStart = r.ShiftWindow = true;
  r.Caption = WindowCaption(session.CaptionFileName);
  r.Messages.push_back(startup::CloneLoadDoneMessage());
  return r;
}

StartFileOpened OpenDataFile(BeamModel& model, BeamSession& session, BeamView& view,
                             const startup::CommandLineFile& file, const StartupAsk& ask) {
  StartFileOpened r;
  const std::string path = env::DataFilePath(file.DataDir, file.DataFileName);
  // Reopening the file this instance holds takes its lock over again.
  if (session.FileLock.DataFilePath() == path) session.FileLock.Release();
  // The new lock is held in a local until the read has succeeded, so that an early return lets it
  // go by itself.
  lock::DataFileLock fileLock;
  bool readOnly = false;
  // A lock held by another gets a prompt that names the holder; any other failure to lock gets the
  // general read-only prompt. Either way the file can still be opened, but only with consent.
  if (const lock::LockResult taken = fileLock.Acquire(path); taken != lock::LockResult::Locked) {
    const platform::MsgShown prompt = taken == lock::LockResult::LockedByOther
                                          ? lock::StartHeldElsewherePrompt(path, fileLock.HolderText())
                                          : startup::ReadOnlyPromptMessage(file.DataDir, file.DataFileName);
    // An empty ask counts as a refusal. The result then has Opened false and no message, since the
    // user has already seen the question.
    if (!ask || !ask(prompt)) return r;
    readOnly = true;
  }
  try {
    ReadBeamFileInto(model, session, view, path, BeamReadOptionsOf(session));
  } catch (const std::exception& e) {
    // The lock taken for the read goes with fileLock; the model is as it was.
    r.Messages.push_back(startup::LoadFailedMessage(file.DataDir, file.DataFileName, FailureText(e)));
    return r;
  }
  // From here the session owns the lock, which has to last as long as the file is open.
  session.FileLock = std::move(fileLock);
  session.OpenedReadOnly = readOnly;
  TakeFileName(session, file.DataDir, file.DataFileName);
  session.DataChanged = false;
  r.Opened = true;
  r.Caption = WindowCaption(session.CaptionFileName, readOnly);
  r.Messages.push_back(startup::LoadDoneMessage(file.DataDir, file.DataFileName));
  return r;
}

}  // namespace

env::EnvSetupResult InitBeamEnv(const env::EnvInputs& inputs, BeamSession& session) {
  return env::InitAppEnv(kBeamTempPrefix, inputs, session.Paths, session.Process);
}

bool LoadLastRunSettings(BeamModel& model, BeamSession& session, double screenWidthTwips, double screenHeightTwips) {
  // The defaults go in first, so a setting that ReadMnuFile does not touch still has a defined
  // value.
  ApplyBeamDefaults(model, session, screenWidthTwips, screenHeightTwips);
  return ReadMnuFile(model, session);
}

BeamReadOptions BeamReadOptionsOf(const BeamSession& session) {
  BeamReadOptions options;
  options.Strengths = {session.Settings.Options.BendingFactor, session.Settings.Options.ShearFactor};
  options.SigDigits = session.Settings.ZaiSele.SigDigits;
  options.ExpSwitch = session.Settings.ZaiSele.ExpForm;
  return options;
}

BeamProgramFolder ReadBeamProgramFolder(const BeamSession& session, const program_files::PathFileAsk& ask) {
  BeamProgramFolder folder;
  const std::string& app = session.Paths.AppDir;
  const std::string& work = session.Paths.WorkDir;
  folder.Zaisitu = program_files::ReadZaisituPath(app, work, session.Settings.ZaisituFile, ask);
  // The single = is meant: it copies the step's EndProgram into the result and tests it at once. A
  // step that asks for the end skips the later ones, whose members stay as constructed.
  if ((folder.EndProgram = folder.Zaisitu.EndProgram)) return folder;
  folder.Zairyo = program_files::ReadZairyoPath(app, work, ask);
  if ((folder.EndProgram = folder.Zairyo.EndProgram)) return folder;
  folder.Templates = program_files::ReadTemplatePath(app, work, ask);
  if ((folder.EndProgram = folder.Templates.EndProgram)) return folder;
  // The column titles and colours both come from the template folder, so they can be read only
  // after ReadTemplatePath has found it.
  const std::string& dir = folder.Templates.TemplateDir;
  folder.ResColTitles = ResultColumnTemplateTitles(dir);
  folder.StdColors = picture_settings::ReadStdColorSet(dir);
  return folder;
}

void ReadBeamRecentFile(BeamSession& session) {
  recent::ReadRecentFile(session.Recent, session.RecentOpts, RecentListPath(session.Paths.WorkDir));
}

// Fills in only what is unusable: an empty template name becomes Default.ZSB and a scale of 0
// becomes 100, while a scale of 1 or more is kept.
void PrepareReportSettings(BeamSession& session) {
  if (session.OutTemplate.TemplateFile.empty()) session.OutTemplate.TemplateFile = "Default.ZSB";
  if (session.Settings.PreView.ComboImgScale < 1) session.Settings.PreView.ComboImgScale = 100;
}

startup::CommandLineFile ParseBeamCommandLine(const std::string& text) {
  startup::CommandLineFile file = startup::ParseCommandLine(text, BeamDataFileNames());
  if (file.Kind == startup::StartFileKind::None) return file;
  // The marker is looked for only when the name ends in CT$. A CT$ file without it is opened as an
  // ordinary data file, with a lock.
  const bool clone = IsTransferName(file.DataFileName) &&
                     HasCloneTransferMarker(env::DataFilePath(file.DataDir, file.DataFileName));
  file.Kind = clone ? startup::StartFileKind::CloneStart : startup::StartFileKind::DataFile;
  return file;
}

StartFileOpened OpenBeamCommandLineFile(BeamModel& model, BeamSession& session, BeamView& view,
                                        const startup::CommandLineFile& file, const StartupAsk& ask) {
  switch (file.Kind) {
    case startup::StartFileKind::CloneStart: return OpenClone(model, session, view, file);
    case startup::StartFileKind::DataFile: return OpenDataFile(model, session, view, file, ask);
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

startup::WriteDataFileFn BeamCloneWriter(const BeamModel& model, const BeamSession& session) {
  // Both captures are references, so model and session must outlive the returned function. It
  // writes their state at the time it is called, not at the time it was made.
  return [&model, &session](const std::string& folder, const std::string& name) {
    WriteCloneTransferFile(model, SessionSectionCaptions(session), env::DataFilePath(folder, name));
  };
}

void WriteExitCopy(const BeamModel& model, const BeamSession& session) {
  // Written in the ZB12 layout although the name ends in .def; ReadExitCopy relies on this and
  // does not go by the extension.
  WriteBeamFile(model, BeamFileFormat::ZB12, SessionSectionCaptions(session), ExitCopyPath(session.Paths.WorkDir));
}

bool HasExitCopy(const BeamSession& session) {
  std::error_code ec;
  // The error_code overload does not throw for a file system error; a path that cannot be examined
  // counts as no copy.
  return std::filesystem::is_regular_file(ExitCopyPath(session.Paths.WorkDir), ec);
}

void ReadExitCopy(BeamModel& model, BeamSession& session, BeamView& view) {
  // The copy holds the current layout whatever its name says.
  BeamFileRead read;
  read.Format = BeamFileFormat::ZB12;
  // Nothing is caught here, unlike in OpenClone: a failed read reaches the caller before the
  // session has been changed.
  read.Model = ReadZB12Data(ExitCopyPath(session.Paths.WorkDir));
  AdoptBeamFile(model, session, view, std::move(read), BeamReadOptionsOf(session));
  session.FileLock.Release();
  session.OpenedReadOnly = false;
  // The restored data has no file of its own, so the names are emptied and WindowCaption gives the
  // bare title. DataDir is left as it was.
  session.Paths.DataFileName.clear();
  session.CaptionFileName.clear();
  session.DataName.clear();
  session.DataChanged = false;
}

}  // namespace beam
