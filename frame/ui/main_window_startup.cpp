// Start-up of the main window: the environment, the defaults and the
// last-run settings, the path files and templates, the grids and lists, the
// output template, and then the data file named on the command line, a
// clone handed over by another instance, or the start-up chooser.
//
// Up to the work-folder set-up a failure ends the program; every later step
// is guarded: a step that fails is passed over and the next one runs, so a
// damaged settings, path, template or colour file never stops start-up (each
// file's own checks decide what is used).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <exception>

#include "common/basic/number_text.h"
#include "common/text/split_fields.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/command_line.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/env_file.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/out_template_check.h"
#include "frame/shell/path_files.h"
#include "frame/shell/section_tags.h"
#include "frame/shell/std_color_set.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/button_pictures.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::SetComboItems;
using platform::SetOptionValue;

using ui::NumberInBox;

namespace {

// Runs one start-up step; a step that fails is passed over.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The hourglass while start-up runs.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { Restore(); }
  void Restore() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }

 private:
  bool active_ = true;
};

}  // namespace

bool Zenk3D12::Form_Load(const StartupInputs& in) {
  WaitCursor wait;
  // The build string and the build's constants are in the document before
  // the window exists; the plane build hides what only makes sense in space.
  if (doc_.Build.PlaneBuild) HidePlaneBuildCommands();

  const env::EnvSetupResult env =
      env::InitAppEnv(doc_.Build.TempPrefix, in.Env, doc_.Paths, doc_.Process);
  for (const platform::MsgShown& m : env.Messages) platform::MsgBox(m);
  if (!env.Ok) return false;
  doc_.CadPrograms = env.CadPrograms;

  doc_.DesignHeight = OuterHeightTwips();

  Guarded([&] {
    doc_.Undo.UndoCapacity = 100;
    InitUndo(doc_);
    doc_.Undo.UndoSwitches[0] = false;
  });
  Guarded([&] {
    ApplyBuiltInDefaults(doc_, in.ScreenWidthTwips, in.ScreenHeightTwips, [this] { InitShortCutTable(); });
  });
  Guarded([&] { ReadLastRunSettings(); });
  if (!ReadPathFilesAndTemplates()) return false;
  Guarded([&] { doc_.StdColors = ReadStdColorSet(doc_.Templates.TemplateDir); });
  Guarded([&] { SetUpGridsAndLists(); });
  Guarded([&] { ShowStoredSettings(); });
  Guarded([&] { ShowExcelButtons(); });
  Guarded([&] { ShowStoredSwitches(); });
  Guarded([&] { input_->Change_Unit(); });
  Guarded([&] { input_->Init_Input_Ctrl(); });
  Guarded([&] {
    QComboBox* groups = input_->Material().ComboMatGroup;
    if (groups->count() > 0) groups->setCurrentIndex(0);
  });
  Guarded([&] { input_->Dsp_Grid_All(); });
  Guarded([&] { input_->Node().ShowDrawingRegion(); });
  // This platform reports no default printer: the report starts with empty
  // printer settings.
  Guarded([&] { ReadRecentFile(doc_); });
  Guarded([&] { FillSectionTagTable(doc_.SectionTags); });
  if (!LoadOutputTemplate()) {
    doc_.DataChanged = false;
    return false;
  }

  show();
  doc_.DataChanged = false;

  wait.Restore();
  OpenCommandLineFile(in.CommandLine);
  if (doc_.Paths.DataFileName.empty() && !RunStartUpChooser()) return false;

  doc_.DataChanged = false;
  doc_.Undo.UndoSwitches = {true, true};
  doc_.BatchState = 0;
  if (!doc_.FramePlane.empty()) doc_.ClcSet.TotalReactionZ = 1;
  return true;
}

// The last-run settings over the defaults, then the window's stored width
// share, size and position.
void Zenk3D12::ReadLastRunSettings() {
  const EnvFileReadResult r = ReadEnvFile(doc_);
  if (r.Warning) platform::MsgBox(*r.Warning);
  bar_->ComboDialogWide->setCurrentIndex(doc_.Settings.MainPage.ComboDialogWide);
  const WindowRect& w = doc_.Settings.MainWindow;
  ResizeToOuter(w.Width, w.Height);
  move(platform::TwipsToWholePixels(w.Left), platform::TwipsToWholePixels(w.Top));
}

// The path files in the program folder and the template lists. Returns false
// when the user chose to end the program at a missing entry.
bool Zenk3D12::ReadPathFilesAndTemplates() {
  const PathFileAsk ask = [](const platform::MsgShown& m) { return platform::MsgBox(m) != platform::MsgAnswer::No; };
  const std::string& app = doc_.Paths.AppDir;
  const std::string& work = doc_.Paths.WorkDir;
  bool end = false;
  Guarded([&] {
    doc_.Zaisitu = ReadZaisituPath(app, work, doc_.Settings.ZaisituFile, ask);
    end = doc_.Zaisitu.EndProgram;
    if (end) return;
    input_->Material().ShowZaisituList();
  });
  if (end) return false;
  Guarded([&] {
    doc_.Zairyo = ReadZairyoPath(app, work, ask);
    end = doc_.Zairyo.EndProgram;
    if (!end) ReadZaiCsvList(doc_);
  });
  if (end) return false;
  Guarded([&] {
    doc_.Templates = ReadTemplatePath(app, work, ask);
    end = doc_.Templates.EndProgram;
  });
  if (end) return false;
  Guarded([&] { ShowTemplateLists(); });
  return true;
}

void Zenk3D12::ShowTemplateLists() {
  doc_.TemplateTitles = ReadTemplateLists(doc_.Templates.TemplateDir, doc_.Settings.ImgSet.OptUserSet);
  const TemplateLists& t = doc_.TemplateTitles;
  results_->Force().ShowColumnTemplates(t);
  picture_->ShowImgTemplates({t.ComboImgTemplateItems.begin(), t.ComboImgTemplateItems.end()},
                             t.ComboImgTemplateIndex >= 0 ? t.ComboImgTemplateIndex : -1);
  if (t.ComboImgTemplateIndex >= 0) ComboImgTemplate_Click();
}

// Widths, alignments and captions of the grids from the stored widths, and
// the lists of the input pages.
void Zenk3D12::SetUpGridsAndLists() {
  const GridSetupLists lists =
      SetupGrids(doc_.Grids, doc_.Settings.GridNodeWidths, doc_.Settings.GridForceWidths, doc_.MatRowCaptions);
  input_->Material().ShowSetUpLists(lists);
  input_->Load().ShowPatternList(lists.ComboPLoadScroll);
  input_->MassFlag().ShowFlagList(lists.ComboFlag, lists.ComboFlagIndex);
}

// The controls that show stored view and page settings.
void Zenk3D12::ShowStoredSettings() {
  FrameSettings& s = doc_.Settings;
  picture_->ShowStoredSettings();
  menus_->MarkViewPreset(s.View.ViewFitPreset, true);
  results_->TakeOff().ShowStoredSettings();
  input_->Load().ShowStoredBasis();
}

void Zenk3D12::ShowStoredSwitches() {
  input_->Load().ShowSelfWeight();
  input_->Material().ShowStoredSwitches();
  results_->Force().ShowStoredSwitches();
  results_->PerMaterial().ShowStoredSwitches();
  results_->Node().ShowStoredSwitches();
  doc_.ResultShown = false;
  TabMain->setCurrentIndex(0);
  input_->TabPre->setCurrentIndex(0);
}

// The output template: its header must be a template of this build, else
// the default template is used; without the default template the program
// cannot start. Returns false when start-up has to end.
bool Zenk3D12::LoadOutputTemplate() {
  OutTemplateCheckInput input;
  input.TemplateDir = doc_.Templates.TemplateDir;
  input.OutTemplateName = doc_.Settings.OutTemplateName;
  input.OutTemplateExt = doc_.Build.OutTemplateExt;
  input.ProgramTag = doc_.Build.ProgramTag;
  input.ImgScale = doc_.Settings.PreView.ComboImgScale;
  const OutTemplateCheckResult r = CheckOutTemplate(input);
  for (const platform::MsgShown& m : r.Messages) platform::MsgBox(m);
  if (r.EndProgram) return false;
  doc_.Settings.OutTemplateName = r.OutTemplateName;
  doc_.Settings.PreView.ComboImgScale = r.ImgScale;
  doc_.OutTemplate = r.Rows;
  Guarded([&] { ApplyOutTemplate(); });
  return true;
}

// The data file named on the command line, or a clone file handed over by
// the clone command of another instance.
void Zenk3D12::OpenCommandLineFile(const std::string& commandLine) {
  const CommandLineFile file = ParseCommandLine(commandLine);
  if (file.Kind == StartFileKind::None) return;
  doc_.Paths.DataDir = file.DataDir;
  if (file.Kind == StartFileKind::CloneStart) {
    OpenCloneFile(file);
  } else {
    OpenDataFile(file);
  }
}

void Zenk3D12::OpenCloneFile(const CommandLineFile& file) {
  const StartFileRead r = ReadCloneStartFile(file, doc_.Build.PlaneBuild,
                                             [this](const std::string& dir, const std::string& name) {
                                               ReadDataFile(doc_, dir, name);
                                             });
  if (!r.Ok) {
    platform::MsgBox(r.Message);
    ForgetFailedRead();
    return;
  }
  doc_.Paths.DataFileName = r.DataFileName;
  move(pos() + QPoint(platform::TwipsToWholePixels(100), platform::TwipsToWholePixels(100)));
  setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle + " - [" + doc_.Paths.DataFileName + "]"));
  platform::MsgBox(r.Message);
  doc_.DataBaseName = text::CutExtension(doc_.Paths.DataFileName);
}

// Opens a data file: marks it as in use while the program holds it (or asks
// whether to read a file that is in use or read-only), reads it and shows
// the result. A failed read leaves no name behind, so that nothing is ever
// saved over the file from an incomplete model.
void Zenk3D12::OpenDataFile(const CommandLineFile& file) {
  const std::string path = DataFilePath(file.DataDir, file.DataFileName);
  // Reopening the file this instance holds takes its lock over again.
  if (doc_.OpenFileLock.DataFilePath() == path) doc_.OpenFileLock.Release();
  DataFileLock lock;
  bool openedReadOnly = false;
  if (lock.Acquire(path) != LockResult::Locked) {
    if (platform::MsgBox(ReadOnlyPromptMessage(file.DataDir, file.DataFileName)) != platform::MsgAnswer::Ok) {
      if (doc_.OpenFilePath.empty()) doc_.Paths.DataFileName.clear();
      return;
    }
    openedReadOnly = true;
  }
  doc_.OpenFileLock = std::move(lock);
  doc_.OpenedReadOnly = openedReadOnly;
  doc_.Paths.DataDir = file.DataDir;
  doc_.Paths.DataFileName = file.DataFileName;
  doc_.OpenFilePath = path;
  Guarded([&] { input_->Init_Input_Ctrl(); });
  const StartFileRead r = ReadCommandLineDataFile(
      file, [this](const std::string& dir, const std::string& name) { ReadDataFile(doc_, dir, name); },
      [this](const std::string& dir, const std::string& name) { ReadDataFileOld(doc_, dir, name); });
  if (!r.Ok) {
    platform::MsgBox(r.Message);
    ForgetFailedRead();
    return;
  }
  ShowReadModel();
  std::string caption = doc_.Build.WindowTitle + " - [" + doc_.Paths.DataFileName + "]";
  if (doc_.OpenedReadOnly) caption += " (読み取り専用)";
  setWindowTitle(QString::fromStdString(caption));
  picture_->Pic1->setEnabled(true);
  doc_.DataChanged = false;
  Guarded([&] { InitUndo(doc_); });
  SetUndoRedoBtn();
  if (IsViewerFileName(file.DataFileName) && !doc_.Build.PlaneBuild) {
    ShowViewerResults(DataFilePath(file.DataDir, file.DataFileName));
  } else {
    platform::MsgBox(r.Message);
  }
  doc_.DataBaseName = text::CutExtension(doc_.Paths.DataFileName);
  std::string folder = file.DataDir;
  Guarded([&] { AddRecentFile(doc_, folder, file.DataFileName); });
}

// After a failed read: the lock is released, the model emptied and the name
// forgotten.
void Zenk3D12::ForgetFailedRead() {
  doc_.OpenFileLock.Release();
  doc_.OpenFilePath.clear();
  doc_.OpenedReadOnly = false;
  doc_.Paths.DataFileName.clear();
  doc_.DataBaseName.clear();
  Guarded([&] { input_->Init_Input_Ctrl(); });
}

// The start-up chooser, asked until a model is in place. Returns false when
// it was closed without a choice: the program then ends.
bool Zenk3D12::RunStartUpChooser() {
  while (true) {
    std::optional<StartChoice> choice;
    if (doc_.Build.PlaneBuild) {
      const PlaneChoice plane = ShowStartUp_2D(doc_.FramePlane, this);
      doc_.FramePlane = plane.Plane;
      choice = plane.Start;
      input_->Node().LockWorkingPlane();
    } else {
      choice = ShowStartUp_3D(this);
    }
    doc_.LoadingFlags[2] = false;
    if (!choice) return false;
    if (*choice == StartChoice::Open) {
      Press(bar_->BtnRead);
      if (!doc_.Paths.DataFileName.empty()) return true;
    } else {
      Guarded([&] { input_->Init_Input_Ctrl(); });
      Dsp_Pic();
      return true;
    }
  }
}

}  // namespace frame
