// Pictures of the beam program's window and dialogs for a look by eye.
//
//   beam_shots DATAFILE PREFIX
//     Starts Bolk12 on DATAFILE as a user would and saves the window with
//     each input page shown (PREFIX-TabMain0.png to -TabMain3.png), then
//     calculates the current load pattern and saves it with the result
//     page (PREFIX-calculated.png). Then each dialog of the window as it
//     opens over it: -clcset, -optionset-0 to -2 (its three pages), -sizeset,
//     -helpnodeconfig, -startup, -datarestore, -recent (the pointer over
//     the data file, whose preview it draws), -shortcutkeys, the output
//     template editor page by page (-previewset-0 to -7), the report's
//     preview (-preview-1) and its PDF settings (-pdf-1); and last the
//     close question as the program asks it, -exit-1 (answered No).
//
// Messages the program shows while loading and calculating are answered with
// their default button and printed.

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "apps/window_shots.h"
#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_commands.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_startup.h"
#include "beam/shell/clc_set_form.h"
#include "beam/ui/dialogs/clc_set_dialog.h"
#include "beam/ui/dialogs/option_set_dialog.h"
#include "beam/ui/dialogs/recent_files_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "beam/ui/main_window.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/env/app_env.h"
#include "common/env/data_file_path.h"
#include "common/history/calc_history_list.h"
#include "common/recent/recent_files.h"
#include "common/startup/command_line.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "common/ui/history/data_restore_dialog.h"
#include "common/ui/startup/startup_chooser.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace {

// Shows a dialog over the window and saves it.
bool SaveDialog(QDialog& dialog, const std::string& path) {
  dialog.show();
  const bool saved = shots::Save(dialog, path);
  dialog.close();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: beam_shots DATAFILE PREFIX\n");
    return 2;
  }
  const std::string file = argv[1];
  const std::string prefix = argv[2];

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  auto doc = std::make_unique<beam::BeamDoc>();
  beam::BeamStartupInputs inputs;
  inputs.CommandLine = file;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  beam::Bolk window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  QApplication::processEvents();
  shots::PrintMessages(*boxes);
  if (doc->Nodes.Count == 0) {
    std::fprintf(stderr, "%s was not read\n", file.c_str());
    return 1;
  }

  for (int page = 0; page < 4; ++page) {
    if (!shots::SavePage(window, *window.TabMain, page, prefix)) return 1;
  }
  window.TabMain->setCurrentIndex(0);
  window.Calc().BtnClc_Click();
  shots::PrintMessages(*boxes);
  if (!doc->ResultShown || !shots::Save(window, prefix + "-calculated.png")) return 1;

  bool ok = true;
  {
    beam::CalcSettingsDialog dialog(beam::ClcSetValuesOf(*doc), &window);
    ok &= SaveDialog(dialog, prefix + "-clcset.png");
  }
  for (int page = 0; page < 3; ++page) {
    beam::BeamOptionsDialog dialog(doc->Settings.Options, &window);
    dialog.SSTab1->setCurrentIndex(page);
    ok &= SaveDialog(dialog, prefix + "-optionset-" + std::to_string(page) + ".png");
  }
  {
    beam::WorkAssistDialog dialog(doc->Settings.SizeSet, &window);
    ok &= SaveDialog(dialog, prefix + "-sizeset.png");
  }
  {
    beam::ConditionLettersWindow dialog(&window);
    ok &= SaveDialog(dialog, prefix + "-helpnodeconfig.png");
  }
  {
    startup::StartUpChooser dialog(
        {"StartUp",
         {"０からスタート", "作業補助設定からスタート", "既存データを読み込んでスタート", "前回終了時の続きからスタート"},
         {true, true, true, beam::HasExitCopy(*doc)}},
        &window);
    ok &= SaveDialog(dialog, prefix + "-startup.png");
  }
  {
    // A history copy of the data, so that the list has an entry.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    beam::AutoSaveClcData(*doc, local);
    const beam::BeamHistoryOptions& kept = doc->Settings.History;
    history::HistoryOptions options{kept.AutoSave, kept.AutoDelete, kept.ComboDay, kept.OptTimeDsp};
    history::HistoryRestoreDialog dialog(options, doc->Paths.WorkDir, beam::kBeamProgramPrefix, "",
                                         history::LocalToday(), &window);
    ok &= SaveDialog(dialog, prefix + "-datarestore.png");
  }
  {
    // The data file at the head of the recent lists, and the pointer over it.
    const env::PathParts parts = env::SplitAtLastSeparator(std::filesystem::absolute(file).string());
    std::string folder = parts.Folder;
    recent::AddRecentFile(doc->Recent, doc->RecentOpts, folder, parts.Name, beam::RecentListPath(doc->Paths.WorkDir));
    beam::BeamRecentPreview preview;
    recent::frmRecent dialog(doc->Recent, {doc->RecentOpts.RecentDlgHide, doc->RecentOpts.RecentSort},
                             recent::RecentPurpose::Open, beam::BeamRecentDesign(), preview, &window);
    dialog.show();
    QApplication::processEvents();
    dialog.FrmFile_MouseMove();
    dialog.LblFile_MouseMove(0);
    ok &= shots::Save(dialog, prefix + "-recent.png");
    dialog.close();
  }
  {
    commands::ShortCutKeySet dialog(beam::BeamShortCutScheme(), window.ShortCuts, doc->Paths.WorkDir, &window);
    ok &= SaveDialog(dialog, prefix + "-shortcutkeys.png");
  }

  for (int page = 0; page < 8; ++page) {
    beam::BeamTemplateEditor dialog(beam::EditorValuesOf(doc->OutTemplate, doc->TemplateCells), true, {}, &window);
    dialog.TabInput->setCurrentIndex(page);
    ok &= SaveDialog(dialog, prefix + "-previewset-" + std::to_string(page) + ".png");
  }

  // The report's preview and PDF window, as their commands open them.
  boxes.reset();
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-preview", [&] { window.Reports().BtnPreView_Click(); });
    modal.Run(prefix + "-pdf", [&] { window.Reports().BtnPdfOut_Click(); });
  }

  // The close question as the program shows it.
  doc->DataChanged = true;
  shots::ModalShots modal("");
  modal.Run(prefix + "-exit", [&] { window.Form_QueryUnload(); });
  return ok ? 0 : 1;
}
