#include "beam/ui/commands/startup_shutdown.h"

#include <QWidget>
#include <exception>
#include <optional>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "beam/report/beam_template.h"
#include "beam/shell/beam_startup.h"
#include "beam/shell/bmp_templates.h"
#include "beam/shell/mnu_file.h"
#include "beam/ui/dialogs/small_windows.h"
#include "common/commands/command_ids.h"
#include "common/ui/report/report_print.h"
#include "common/ui/startup/save_question_box.h"
#include "common/ui/startup/startup_chooser.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"

namespace beam {

namespace {

// The start-up chooser's buttons.
enum StartChoice { kFromZero = 0, kFromWorkAssist = 1, kOpenExisting = 2, kContinueLast = 3 };

void ShowAll(const std::vector<platform::MsgShown>& messages) {
  for (const platform::MsgShown& m : messages) platform::MsgBox(m);
}

// A step of start-up after the work folder is set up: when it fails, it is
// passed over and start-up goes on with the next one.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    qWarning("start-up step passed over: %s", e.what());
  }
}

}  // namespace

StartupShutdown::StartupShutdown(platform::FormKit& kit, BeamDoc& doc, StartupShutdownHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void StartupShutdown::SetCaption(const std::string& caption) {
  kit_.Form()->setWindowTitle(QString::fromStdString(caption));
}

bool StartupShutdown::Form_Load(const BeamStartupInputs& inputs) {
  const env::EnvSetupResult env = InitBeamEnv(inputs.Env, doc_.Session);
  ShowAll(env.Messages);
  if (!env.Ok) return false;

  DesignHeight = host_.OuterHeightTwips();
  // Nothing done during start-up is recorded for undo.
  doc_.Session.Undo.UndoSwitches = {false, false};
  Guarded([&] { host_.ShowUndoRedo(DeleteCtFiles(doc_.Session)); });
  doc_.View.Picture = {};
  Guarded([&] { LoadLastRunSettings(doc_.Model, doc_.Session, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips); });
  Guarded([&] { host_.InitShortCutTable(); });

  doc_.View.DrawingHold = true;
  doc_.Session.Settings.MainWindow = host_.PlaceWindow(doc_.Session.Settings.MainWindow);
  bool endProgram = false;
  Guarded([&] {
    const BeamProgramFolder folder =
        ReadBeamProgramFolder(doc_.Session, [](const platform::MsgShown& question) {
          const platform::MsgAnswer a = platform::MsgBox(question);
          return a == platform::MsgAnswer::Yes || a == platform::MsgAnswer::Ok;
        });
    endProgram = folder.EndProgram;
    doc_.Session.TemplateDir = folder.Templates.TemplateDir;
    doc_.Session.TemplateReadOnly = folder.Templates.TplReadOnly == 1;
    host_.ShowProgramFolder(folder);
  });
  if (endProgram) return false;
  Guarded([&] { TakeInitialBitmapSize(doc_.Session.Settings.BmpSize, doc_.Session.TemplateDir); });
  Guarded([&] { ReadBeamRecentFile(doc_.Session); });
  Guarded([&] { PrepareReportSettings(doc_.Session); });
  // The output template: without one the program cannot make its reports,
  // and ends.
  Guarded([&] {
    const StartupTemplateResult tpl = TakeStartupTemplate(doc_.Session.TemplateDir, doc_.Session.OutTemplate, doc_.Session.TemplateCells);
    ShowAll(tpl.Messages);
    endProgram = tpl.EndProgram;
  });
  if (endProgram) {
    doc_.Session.DataChanged = false;
    return false;
  }
  host_.ShowStoredSettings();
  // The reports start on the system's default printer, its paper, source
  // and orientation; without one they are laid out on A4 portrait.
  Guarded([&] { report::TakeSystemPrinter(doc_.Session.Settings.PreView); });
  host_.ShowExcelButtons();

  doc_.Session.ResultShown = false;
  doc_.View.BusyMark = true;
  host_.ShowUnitCaptions();
  Guarded([&] { host_.InitBolkData(); });
  host_.DspGridNode();
  doc_.View.BusyMark = false;
  doc_.View.DrawingHold = false;

  host_.ShowWindow();
  SetCaption(kWindowTitle);
  doc_.Session.DataChanged = false;

  // The file named on the command line is opened as the open command opens
  // one: what fails after the read is said and the program goes on, with
  // the start-up chooser when the beam was not shown.
  bool opened = false;
  const startup::CommandLineFile file = ParseBeamCommandLine(inputs.CommandLine);
  if (file.Kind != startup::StartFileKind::None) {
    host_.RunCaught([&] {
      const StartFileOpened start =
          OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, file, [](const platform::MsgShown& question) {
            return platform::MsgBox(question) == platform::MsgAnswer::Ok;
          });
      if (start.Opened) {
        if (start.ShiftWindow) host_.ShiftWindowForClone();
        SetCaption(start.Caption);
        host_.ShowUnitCaptions();
        host_.DspGridNode();
        host_.DspPicBolk();
        opened = true;
      }
      ShowAll(start.Messages);
    });
  }
  if (!opened && !RunStartUpChooser()) return false;

  doc_.Session.DataChanged = false;
  doc_.Session.Undo.UndoSwitches = {true, true};
  return true;
}

// The start-up chooser, asked until a beam is in place. Returns false when
// it was closed without a choice: the program then ends.
bool StartupShutdown::RunStartUpChooser() {
  while (true) {
    const startup::StartUpButtons buttons{
        "StartUp",
        {"０からスタート", "作業補助設定からスタート", "既存データを読み込んでスタート", "前回終了時の続きからスタート"},
        {true, true, true, HasExitCopy(doc_.Session)}};
    const std::optional<int> choice = startup::ShowStartUp(buttons, kit_.Form());
    if (!choice) return false;
    switch (*choice) {
      case kFromZero:
        host_.FocusPicture();
        return true;
      case kFromWorkAssist: {
        const std::optional<BeamSizeSettings> set = ShowSizeSet(doc_.Session.Settings.SizeSet, kit_.Form());
        if (!set) continue;
        doc_.Session.Settings.SizeSet = *set;
        doc_.View.Picture = {};
        host_.DspPicBolk();
        return true;
      }
      case kOpenExisting:
        doc_.Session.Paths.DataFileName.clear();
        host_.RunCommand(commands::id::FileOpen);
        if (!doc_.Session.Paths.DataFileName.empty()) return true;
        continue;
      case kContinueLast: {
        try {
          ReadExitCopy(doc_.Model, doc_.Session, doc_.View);
        } catch (const std::exception& e) {
          platform::MsgBox("前回終了時のデータを読み込めませんでした．\r\n" + platform::MessageText(e),
                           platform::MsgButtons::Ok, platform::MsgIcon::Error, "スタートアップ");
          continue;
        }
        host_.RunCaught([&] {
          host_.ShowUnitCaptions();
          host_.DspGridNode();
          host_.DspPicBolk();
        });
        return true;
      }
      default: return true;
    }
  }
}

bool StartupShutdown::Form_QueryUnload() {
  if (doc_.Session.DataChanged) {
    doc_.View.BusyMark = true;
    host_.CommitEditors();
    doc_.View.BusyMark = false;
    switch (startup::AskSaveChanges(startup::kCloseQuestionTitle)) {
      case platform::MsgAnswer::Yes:
        // The save runs and the window stays; a later close asks again
        // while the data are still marked changed.
        host_.RunCommand(commands::id::FileSave);
        return false;
      case platform::MsgAnswer::No: break;
      default: return false;
    }
  }
  doc_.Session.FileLock.Release();
  return true;
}

void StartupShutdown::MnuEnd_Click() {
  host_.CommitEditors();
  host_.SaveMnuFile();
  try {
    WriteExitCopy(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox("終了時のデータを保存できませんでした．\r\n" + platform::MessageText(e), platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "終了");
  }
  kit_.Form()->close();
}

}  // namespace beam
