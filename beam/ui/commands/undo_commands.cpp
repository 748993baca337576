/*
 * Puts an earlier state of the beam back on screen, from an undo entry or a history copy, or
 * passes the current one to a second process. Both ways back replace the model first, or leave it
 * alone when the read fails, and only then redraw captions, grids and picture from it. An undo
 * entry can also be smaller than a model, such as a page change or a single input edit, and is
 * then replayed through the host.
 */
#include "beam/ui/commands/undo_commands.h"

#include <QCoreApplication>
#include <QWidget>
#include <exception>
#include <optional>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_files.h"
#include "beam/files/beam_undo_files.h"
#include "beam/input/undo_kinds.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_startup.h"
#include "common/basic/number_text.h"
#include "common/commands/command_ids.h"
#include "common/env/data_file_path.h"
#include "common/startup/clone_start.h"
#include "common/ui/history/data_restore_dialog.h"
#include "common/ui/startup/save_question_box.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/process_start.h"
#include "platform/qt/form_kit.h"

namespace beam {

namespace {

constexpr const char* kHistoryTitle = "計算履歴と復元";

}  // namespace

UndoCommands::UndoCommands(platform::FormKit& kit, BeamDoc& doc, UndoCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void UndoCommands::SetCaption(const std::string& caption) {
  kit_.Form()->setWindowTitle(QString::fromStdString(caption));
}

void UndoCommands::BtnUndoRedo_Click(int Index) {
  host_.CommitEditors();
  // The steps ExecUndoRedo is given to work with: write back open edits, write the current model
  // as a snapshot, and read a recorded one into its place.
  const undo::SnapshotSwap swap{[this] { host_.CommitEditors(); }, BeamSnapshotWriter(doc_.Model, doc_.Session),
                                BeamSnapshotReader(doc_.Model, doc_.Session, doc_.View, host_.ReadOptions())};
  undo::UndoReplay replay;
  try {
    // Index 0 becomes "U"; every other value becomes "R".
    replay = undo::ExecUndoRedo(doc_.Session.Undo, Index == 0 ? "U" : "R", BeamUndoFiles(doc_.Session), swap);
  } catch (const std::exception& e) {
    // The history, the model and the recording are as they were.
    platform::MsgBox(std::string(Index == 0 ? "元に戻せませんでした．" : "やり直せませんでした．") + "\r\n" +
                         platform::MessageText(e),
                     platform::MsgButtons::Ok, platform::MsgIcon::Error, Index == 0 ? "UNDO" : "REDO");
    return;
  }
  // When no entry was replayed, only the button states are shown and FinishUndoRedo is not called.
  if (!replay.Done) {
    host_.ShowUndoRedo(replay.Buttons);
    return;
  }
  // A page entry keeps its page number as text, so "2" shows page 2.
  if (replay.Kind == KindNumber(UndoKind::MainPage)) {
    host_.ShowMainPage(static_cast<int>(basic::Val(replay.Text)));
  } else if (replay.Kind >= undo::kFirstSnapshotKind) {
    // A snapshot has replaced the model, so results calculated before no longer belong to it.
    doc_.Session.ResultShown = false;
    host_.ShowUnitCaptions();
    host_.DspGridNode();
    host_.DspPicBolk();
    // Undoing a merge ends on page 3, redoing it on page 0.
    if (replay.Kind == KindNumber(UndoKind::MergeSnapshot)) host_.ShowMainPage(replay.IsUndo ? 3 : 0);
    doc_.Session.DataChanged = true;
  } else {
    // The recording stays off while the text goes back into its control.
    host_.ReplayInputEdit(replay.Kind, replay.Index, replay.Text);
  }
  // Closes the replay for all three kinds of entry. It has to come after the input is put back,
  // because the recording is off until then and the replayed edit would otherwise count as a new
  // change.
  host_.ShowUndoRedo(undo::FinishUndoRedo(doc_.Session.Undo));
}

void UndoCommands::MnuDataRestore_Click() {
  if (doc_.Session.DataChanged) {
    doc_.View.BusyMark = true;
    host_.CommitEditors();
    doc_.View.BusyMark = false;
    const platform::MsgAnswer a = startup::AskSaveChanges(kHistoryTitle);
    // Yes saves and ends the command, so the history has to be opened again; No goes on without
    // saving, and any other answer gives up.
    if (a == platform::MsgAnswer::Yes) {
      host_.RunCommand(commands::id::FileSave);
      return;
    }
    if (a != platform::MsgAnswer::No) return;
  }
  // The dialog changes the history options as it goes.
  BeamHistoryOptions& kept = doc_.Session.Settings.History;
  // The names differ on the two sides: ComboDay travels as KeepDays and OptTimeDsp as DateStyle,
  // and both are mapped back after the dialog.
  history::HistoryOptions options{kept.AutoSave, kept.AutoDelete, kept.ComboDay, kept.OptTimeDsp};
  const std::optional<history::HistoryChoice> choice =
      history::ShowDataRestore(options, doc_.Session.Paths.WorkDir, kBeamProgramPrefix, RestoredHistoryFile, kit_.Form());
  // Stored before the choice is looked at, so changed options are kept even when the dialog is
  // cancelled.
  kept = {options.AutoSave, options.AutoDelete, options.KeepDays, options.DateStyle};
  if (!choice || choice->Action == history::HistoryAction::OptionsOnly) return;
  // With no copy chosen nothing is read, and the changes stay marked.
  if (choice->File.empty()) return;
  try {
    ReadBeamFileInto(doc_.Model, doc_.Session, doc_.View, env::DataFilePath(doc_.Session.Paths.WorkDir, choice->File), host_.ReadOptions());
  } catch (const std::exception& e) {
    // Nothing was put in place: the model and its changes stay.
    platform::MsgBox("計算履歴の復元に失敗しました．\r\n" + platform::MessageText(e), platform::MsgButtons::Ok,
                     platform::MsgIcon::Error, kHistoryTitle);
    return;
  }
  // Set only after a successful read, so a failed restore is not preselected the next time.
  RestoredHistoryFile = choice->File;
  doc_.Session.DataChanged = false;
  doc_.Session.CaptionFileName = "復元データ" + choice->Entry;
  SetCaption(std::string(kWindowTitle) + " - [" + doc_.Session.CaptionFileName + "]");
  host_.ShowUnitCaptions();
  host_.DspGridNode();
  host_.DspPicBolk();
  // Comes last, so the calculation runs on the restored model already on show.
  if (choice->Action == history::HistoryAction::RestoreAndCalculate) host_.RunCommand(commands::id::CalcRun);
}

// Every step must succeed before the next runs; the first failure is shown
// and nothing else happens.
void UndoCommands::mnuClone_Click() {
  const startup::ClonePrepared clone = startup::PrepareCloneStart(BeamCloneInputs(doc_.Session), BeamCloneWriter(doc_.Model, doc_.Session));
  if (!clone.Ok) {
    platform::MsgBox(clone.Failure);
    return;
  }
  // The second instance loads the last-run settings as it starts, so they are written before it is
  // launched.
  host_.SaveMnuFile();
  QCoreApplication::processEvents();
  const platform::ProcessStartResult started = platform::StartProcess(clone.Launch.program, clone.Launch.args);
  if (!started.ok) platform::MsgBox(startup::CloneLaunchFailedMessage(clone.Launch.program, started.error));
}

}  // namespace beam
