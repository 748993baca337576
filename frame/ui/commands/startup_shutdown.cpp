#include "frame/ui/commands/startup_shutdown.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <exception>

#include "common/basic/number_text.h"
#include "common/commands/command_ids.h"
#include "common/lock/data_file_messages.h"
#include "common/text/split_fields.h"
#include "common/ui/report/report_print.h"
#include "common/ui/startup/save_question_box.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/clone_start.h"
#include "frame/shell/command_line.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/env_file.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/out_template_check.h"
#include "frame/shell/path_files.h"
#include "frame/shell/section_tags.h"
#include "common/picture_settings/std_color_set.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/wait_cursor.h"

namespace frame {

namespace {

// Runs one start-up step; a step that fails is passed over.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// What start-up shows when a step fails in a way no step foresaw.
platform::MsgShown StartupFailedMessage(const std::string& reason) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "起動エラー",
                           "起動中にエラーが発生しましたので終了します。\r\n" + reason);
}

// A reader of the command line's file that keeps what the read has to
// tell once the model is in place (a grade group no longer found by its
// name, ...): the open command shows the same notices after the same read.
DataFileReaderFn ReaderKeepingNotices(FrameDoc& doc, ModelReader reader, std::vector<platform::MsgShown>& notices) {
  return [&doc, reader, &notices](const std::string& dir, const std::string& name) {
    LoadedModel loaded = ReadModelFile(doc.Model, reader, dir, name);
    notices = loaded.Notices;
    AdoptRead(doc.Model, std::move(loaded));
  };
}

}  // namespace

StartupShutdown::StartupShutdown(platform::FormKit& kit, FrameDoc& doc, StartupShutdownHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void StartupShutdown::SetCaption(const std::string& caption) {
  kit_.Form()->setWindowTitle(QString::fromStdString(caption));
}

bool StartupShutdown::Form_Load(const StartupInputs& in) {
  try {
    return LoadSteps(in);
  } catch (const std::exception& e) {
    platform::MsgBox(StartupFailedMessage(platform::MessageText(e)));
    return false;
  }
}

bool StartupShutdown::LoadSteps(const StartupInputs& in) {
  platform::WaitCursor wait;  // the hourglass while start-up runs
  // The build string and the build's constants are in the document before
  // the window exists; the plane build hides what only makes sense in space.
  if (doc_.Session.Build.PlaneBuild) host_.HidePlaneBuildCommands();

  const env::EnvSetupResult env = env::InitAppEnv(doc_.Session.Build.TempPrefix, in.Env, doc_.Session.Paths, doc_.Session.Process);
  for (const platform::MsgShown& m : env.Messages) platform::MsgBox(m);
  if (!env.Ok) return false;
  doc_.Session.CadPrograms = env.CadPrograms;

  doc_.View.DesignHeight = host_.OuterHeightTwips();

  Guarded([&] {
    doc_.Session.Undo.UndoCapacity = 100;
    InitUndo(doc_.Session);
    doc_.Session.Undo.UndoSwitches[0] = false;
  });
  Guarded([&] {
    ApplyBuiltInDefaults(doc_.Model, doc_.Session, doc_.View, in.ScreenWidthTwips, in.ScreenHeightTwips,
                         [this] { host_.InitShortCutTable(); });
  });
  Guarded([&] { ReadLastRunSettings(); });
  if (!ReadPathFilesAndTemplates()) return false;
  Guarded([&] { doc_.Session.StdColors = picture_settings::ReadStdColorSet(doc_.Session.Templates.TemplateDir); });
  Guarded([&] { SetUpGridsAndLists(); });
  Guarded([&] { ShowStoredSettings(); });
  Guarded([&] { host_.ShowExcelButtons(); });
  Guarded([&] { ShowStoredSwitches(); });
  Guarded([&] { host_.Change_Unit(); });
  Guarded([&] { host_.Init_Input_Ctrl(); });
  Guarded([&] { host_.SelectFirstGradeGroup(); });
  Guarded([&] { host_.Dsp_Grid_All(); });
  Guarded([&] { host_.ShowDrawingRegion(); });
  // The reports start on the system's current printer; without one they
  // are laid out on A4 portrait.
  Guarded([&] { report::TakeSystemPrinter(doc_.Session.Settings.PreView); });
  Guarded([&] { ReadRecentFile(doc_.Session); });
  Guarded([&] { FillSectionTagTable(doc_.Session.SectionTags); });
  if (!LoadOutputTemplate()) {
    doc_.Session.DataChanged = false;
    return false;
  }

  // The redraw draws nothing until a model is in place; the window shows
  // the commands of a model without results from the start.
  Guarded([&] { host_.ShowCommandState(); });
  host_.ShowWindow();
  doc_.Session.DataChanged = false;

  wait.Restore();
  // The file named on the command line is opened as the open command opens
  // one: what fails after the read is said and the program goes on.
  host_.RunCaught([&] { OpenCommandLineFile(in.CommandLine); });
  if (doc_.Session.Paths.DataFileName.empty() && !RunStartUpChooser()) return false;

  doc_.Session.DataChanged = false;
  doc_.Session.Undo.UndoSwitches = {true, true};
  doc_.Session.BatchState = 0;
  if (!doc_.Model.FramePlane.empty()) doc_.Model.ClcSet.TotalReactionZ = 1;
  return true;
}

// The last-run settings over the defaults, then the window's stored width
// share, size and position.
void StartupShutdown::ReadLastRunSettings() {
  const EnvFileReadResult r = ReadEnvFile(doc_.Model, doc_.Session);
  if (r.Warning) platform::MsgBox(*r.Warning);
  host_.ShowWidthShare(doc_.Session.Settings.MainPage.ComboDialogWide);
  doc_.Session.Settings.MainWindow = host_.PlaceWindow(doc_.Session.Settings.MainWindow);
}

// The path files in the program folder and the template lists. Returns false
// when the user chose to end the program at a missing entry.
bool StartupShutdown::ReadPathFilesAndTemplates() {
  const PathFileAsk ask = [](const platform::MsgShown& m) { return platform::MsgBox(m) != platform::MsgAnswer::No; };
  const std::string& app = doc_.Session.Paths.AppDir;
  const std::string& work = doc_.Session.Paths.WorkDir;
  bool end = false;
  Guarded([&] {
    doc_.Session.Zaisitu = ReadZaisituPath(app, work, doc_.Session.Settings.ZaisituFile, ask);
    end = doc_.Session.Zaisitu.EndProgram;
    if (end) return;
    host_.ShowZaisituList();
  });
  if (end) return false;
  Guarded([&] {
    doc_.Session.Zairyo = ReadZairyoPath(app, work, ask);
    end = doc_.Session.Zairyo.EndProgram;
    if (!end) ReadZaiCsvList(doc_.Session);
  });
  if (end) return false;
  Guarded([&] {
    doc_.Session.Templates = ReadTemplatePath(app, work, ask);
    end = doc_.Session.Templates.EndProgram;
  });
  if (end) return false;
  Guarded([&] { ShowTemplateLists(); });
  return true;
}

void StartupShutdown::ShowTemplateLists() {
  doc_.Session.TemplateTitles = ReadTemplateLists(doc_.Session.Templates.TemplateDir, doc_.Session.Settings.ImgSet.OptUserSet);
  const TemplateLists& t = doc_.Session.TemplateTitles;
  host_.ShowColumnTemplates(t);
  host_.ShowImgTemplates({t.ComboImgTemplateItems.begin(), t.ComboImgTemplateItems.end()},
                         t.ComboImgTemplateIndex >= 0 ? t.ComboImgTemplateIndex : -1);
  if (t.ComboImgTemplateIndex >= 0) host_.ComboImgTemplate_Click();
}

// Widths, alignments and captions of the grids from the stored widths, and
// the lists of the input pages.
void StartupShutdown::SetUpGridsAndLists() {
  const GridSetupLists lists =
      SetupGrids(doc_.View.Grids, doc_.Session.Settings.GridNodeWidths, doc_.Session.Settings.GridForceWidths, doc_.View.MatRowCaptions);
  host_.ShowSetUpLists(lists);
}

// The controls that show stored view and page settings.
void StartupShutdown::ShowStoredSettings() { host_.ShowStoredSettings(); }

// The switches the settings keep, with no results shown and the first
// input page.
void StartupShutdown::ShowStoredSwitches() {
  host_.ShowStoredSwitches();
  doc_.Session.ResultShown = false;
  host_.ShowMainPage(0);
  host_.ShowInputPage(0);
}

// The output template: its header must be a template of this build, else
// the default template is used; without the default template the program
// cannot start. Returns false when start-up has to end.
bool StartupShutdown::LoadOutputTemplate() {
  OutTemplateCheckInput input;
  input.TemplateDir = doc_.Session.Templates.TemplateDir;
  input.OutTemplateName = doc_.Session.Settings.OutTemplateName;
  input.OutTemplateExt = doc_.Session.Build.OutTemplateExt;
  input.ProgramTag = doc_.Session.Build.ProgramTag;
  input.ImgScale = doc_.Session.Settings.PreView.ComboImgScale;
  const OutTemplateCheckResult r = CheckOutTemplate(input);
  for (const platform::MsgShown& m : r.Messages) platform::MsgBox(m);
  if (r.EndProgram) return false;
  doc_.Session.Settings.OutTemplateName = r.OutTemplateName;
  doc_.Session.Settings.PreView.ComboImgScale = r.ImgScale;
  doc_.Session.OutTemplateTable = r.Rows;
  Guarded([&] { host_.ApplyOutTemplate(); });
  return true;
}

// The data file named on the command line, or a clone file handed over by
// the clone command of another instance.
void StartupShutdown::OpenCommandLineFile(const std::string& commandLine) {
  const CommandLineFile file = ParseCommandLine(commandLine);
  if (file.Kind == StartFileKind::None) return;
  doc_.Session.Paths.DataDir = file.DataDir;
  if (file.Kind == StartFileKind::CloneStart) {
    OpenCloneFile(file);
  } else {
    OpenDataFile(file);
  }
}

void StartupShutdown::OpenCloneFile(const CommandLineFile& file) {
  std::vector<platform::MsgShown> notices;
  const StartFileRead r =
      ReadCloneStartFile(file, doc_.Session.Build.PlaneBuild, ReaderKeepingNotices(doc_, ModelReader::Current, notices));
  if (!r.Ok) {
    platform::MsgBox(r.Message);
    ForgetFailedRead();
    return;
  }
  doc_.Session.Paths.DataFileName = r.DataFileName;
  host_.ShowReadModel();
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  host_.ShiftWindowForClone();
  doc_.Session.CaptionFileName = doc_.Session.Paths.DataFileName;
  SetCaption(doc_.Session.Build.WindowTitle + " - [" + doc_.Session.CaptionFileName + "]");
  platform::MsgBox(r.Message);
  doc_.Session.DataBaseName = text::CutExtension(doc_.Session.Paths.DataFileName);
}

// Opens a data file: marks it as in use while the program holds it (or asks
// whether to read a file that is in use or read-only), reads it and shows
// the result. A failed read leaves no name behind, so that nothing is ever
// saved over the file from an incomplete model.
void StartupShutdown::OpenDataFile(const CommandLineFile& file) {
  const std::string path = env::DataFilePath(file.DataDir, file.DataFileName);
  // Reopening the file this instance holds takes its lock over again.
  if (doc_.Session.OpenFileLock.DataFilePath() == path) doc_.Session.OpenFileLock.Release();
  lock::DataFileLock lock;
  bool openedReadOnly = false;
  if (const lock::LockResult taken = lock.Acquire(path); taken != lock::LockResult::Locked) {
    const platform::MsgShown prompt = taken == lock::LockResult::LockedByOther
                                          ? lock::StartHeldElsewherePrompt(path, lock.HolderText())
                                          : ReadOnlyPromptMessage(file.DataDir, file.DataFileName);
    if (platform::MsgBox(prompt) != platform::MsgAnswer::Ok) {
      if (doc_.Session.OpenFilePath.empty()) doc_.Session.Paths.DataFileName.clear();
      return;
    }
    openedReadOnly = true;
  }
  doc_.Session.OpenFileLock = std::move(lock);
  doc_.Session.OpenedReadOnly = openedReadOnly;
  doc_.Session.Paths.DataDir = file.DataDir;
  doc_.Session.Paths.DataFileName = file.DataFileName;
  doc_.Session.OpenFilePath = path;
  Guarded([&] { host_.Init_Input_Ctrl(); });
  std::vector<platform::MsgShown> notices;
  const StartFileRead r = ReadCommandLineDataFile(file, ReaderKeepingNotices(doc_, ModelReader::Current, notices),
                                                  ReaderKeepingNotices(doc_, ModelReader::Old, notices));
  if (!r.Ok) {
    platform::MsgBox(r.Message);
    ForgetFailedRead();
    return;
  }
  host_.ShowReadModel();
  for (const platform::MsgShown& notice : notices) platform::MsgBox(notice);
  doc_.Session.CaptionFileName = doc_.Session.Paths.DataFileName;
  std::string caption = doc_.Session.Build.WindowTitle + " - [" + doc_.Session.CaptionFileName + "]";
  if (doc_.Session.OpenedReadOnly) caption += " (読み取り専用)";
  SetCaption(caption);
  host_.EnablePicture();
  doc_.Session.DataChanged = false;
  Guarded([&] { InitUndo(doc_.Session); });
  if (IsViewerFileName(file.DataFileName) && !doc_.Session.Build.PlaneBuild) {
    host_.ShowViewerResults(env::DataFilePath(file.DataDir, file.DataFileName));
  } else {
    platform::MsgBox(r.Message);
  }
  doc_.Session.DataBaseName = text::CutExtension(doc_.Session.Paths.DataFileName);
  std::string folder = file.DataDir;
  Guarded([&] { AddRecentFile(doc_.Session, folder, file.DataFileName); });
}

// After a failed read: the lock is released, the model emptied and the name
// forgotten.
void StartupShutdown::ForgetFailedRead() {
  doc_.Session.OpenFileLock.Release();
  doc_.Session.OpenFilePath.clear();
  doc_.Session.OpenedReadOnly = false;
  doc_.Session.Paths.DataFileName.clear();
  doc_.Session.DataBaseName.clear();
  Guarded([&] { host_.Init_Input_Ctrl(); });
}

// The start-up chooser, asked until a model is in place. Returns false when
// it was closed without a choice: the program then ends.
bool StartupShutdown::RunStartUpChooser() {
  while (true) {
    std::optional<StartChoice> choice;
    if (doc_.Session.Build.PlaneBuild) {
      const PlaneChoice plane = ShowStartUp_2D(doc_.Model.FramePlane, kit_.Form());
      doc_.Model.FramePlane = plane.Plane;
      choice = plane.Start;
      host_.LockWorkingPlane();
    } else {
      choice = ShowStartUp_3D(kit_.Form());
    }
    doc_.View.LoadingFlags[2] = false;
    if (!choice) return false;
    if (*choice == StartChoice::Open) {
      host_.RunCommand(commands::id::FileOpen);
      if (!doc_.Session.Paths.DataFileName.empty()) return true;
    } else {
      Guarded([&] { host_.Init_Input_Ctrl(); });
      host_.Dsp_Pic();
      return true;
    }
  }
}

// ---- Clone and shutdown ---------------------------------------------------

// Hands a copy of the current model to a second instance of the program.
// Every step must succeed before the next runs; the first failure is shown
// and nothing else happens.
void StartupShutdown::StartClone() {
  const ClonePrepared clone = PrepareCloneStart(
      CloneInputsOf(doc_.Session),
      [this](const std::string& dir, const std::string& name) { WriteDataFile(doc_.Model, doc_.Session, dir, name); });
  if (!clone.Ok) {
    platform::MsgBox(clone.Failure);
    return;
  }
  SaveLastRunSettings();
  QCoreApplication::processEvents();
  const platform::ProcessStartResult started = platform::StartProcess(clone.Launch.program, clone.Launch.args);
  if (!started.ok) platform::MsgBox(CloneLaunchFailedMessage(clone.Launch.program, started.error));
}

// The window's rectangle and the result column widths go into the settings,
// then the last-run settings file is written; a failure is reported once.
void StartupShutdown::SaveLastRunSettings() {
  FrameSettings& s = doc_.Session.Settings;
  s.MainWindow = host_.WindowPlacement();
  for (int c = 0; c < static_cast<int>(s.GridNodeWidths.size()); ++c) {
    s.GridNodeWidths[c] = doc_.View.Grids.GridNode.ColWidth(c);
  }
  for (int c = 0; c < static_cast<int>(s.GridForceWidths.size()); ++c) {
    s.GridForceWidths[c] = doc_.View.Grids.GridForce.ColWidth(c);
  }
  const EnvFileSaveResult r = SaveEnvFile(doc_.Model, doc_.Session);
  if (!r.Ok) platform::MsgBox(r.Message);
}

void StartupShutdown::MnuEnd_Click() {
  SaveLastRunSettings();
  kit_.Form()->close();
}

// The close request: asks to save changed data, then gives up the open
// data file's in-use mark. Returns false when the window stays open.
bool StartupShutdown::Form_QueryUnload() {
  if (doc_.Session.DataChanged) {
    doc_.View.InUpdate = true;
    host_.CommitEditors();
    doc_.View.InUpdate = false;
    const platform::MsgAnswer answer = startup::AskSaveChanges(startup::kCloseQuestionTitle);
    if (answer == platform::MsgAnswer::Yes) {
      doc_.Session.SaveDone = -1;
      host_.RunCommand(commands::id::FileSave);
      if (doc_.Session.SaveDone == 0) return false;
    } else if (answer != platform::MsgAnswer::No) {
      return false;
    }
  }
  if (!doc_.Session.OpenFilePath.empty() && !doc_.Session.OpenedReadOnly) doc_.Session.OpenFileLock.Release();
  return true;
}

}  // namespace frame
