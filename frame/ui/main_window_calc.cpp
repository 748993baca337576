// The analysis commands of the main window: Calculate, the model checks and
// the restore of a calculation-history copy.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/textfile/text_file.h"
#include "common/ui/number_boxes.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/centre_of_gravity.h"
#include "frame/analysis/calc_driver.h"
#include "frame/analysis/model_check.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_lists.h"
#include "frame/files/model_files.h"
#include "frame/ui/data_restore_dialog.h"
#include "frame/ui/main_window.h"
#include "frame/ui/progress_window.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::BoxValue;
using platform::IndexedName;
using platform::NumberItems;
using platform::SetComboItems;
using platform::SetOptionValue;
using ui::NumberInBox;

namespace {

using platform::MakeMsg;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Name of the repair log inside the work folder. BtnElemChk_Click builds the same path for writing
// and for opening, so a run that repairs nothing can still offer the log of an earlier one.
constexpr const char* kFloatLogName = "FloatNodeModify.Log";

// localtime_r fills the caller's own struct, so the result is not tied to the static buffer that
// plain localtime shares between calls.
std::tm Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Keeps the window disabled, and the model out of reach, while a run goes;
// gives it back however the run ends.
class RunLock {
 public:
  // Only references are kept, so the window and the flag must outlive the lock. The flag is the
  // one BtnClc_Click, MnuChkData_Click, BtnElemChk_Click and MnuDataRestore_Click test first,
  // which turns away a command that arrives while the solver is working.
  RunLock(QWidget& window, bool& running) : window_(window), running_(running) {
    running_ = true;
    window_.setEnabled(false);
  }
  ~RunLock() {
    window_.setEnabled(true);
    running_ = false;
  }
  // A second copy would enable the window and clear the flag at its own end, while the first was
  // still meant to hold them.
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

 private:
  QWidget& window_;
  bool& running_;
};

// An empty optional means there is nothing to tell. The answer of the box is dropped, so this
// suits notices and not questions.
void ShowMessage(const std::optional<platform::MsgShown>& msg) {
  if (msg) platform::MsgBox(*msg);
}

}  // namespace

// ---- Progress window ----------------------------------------------------

frmProgress* Zenk3D12::ProgressForm() const { return static_cast<frmProgress*>(progress_.get()); }

// After this ProgressForm() returns null, and the next run builds a fresh window because it tests
// progress_ first.
void Zenk3D12::UnloadProgress() { progress_.reset(); }

// ---- Calculate ----------------------------------------------------------

void Zenk3D12::BtnClc_Click() {
  if (calcRunning_) return;
  AnalysisRunState& run = RunState;
  ModelTables& m = doc_.Model;
  ClcSettings& clc = doc_.ClcSet;

  // Commit the grids; the commits alone never mark the model as edited.
  const bool changed = doc_.DataChanged;
  // InUpdate is up while the editors are committed and the picking option and joint editor are put
  // back. DataChanged is restored from the copy taken before, so a flag raised by the commits is
  // dropped while a real earlier edit stays marked.
  doc_.InUpdate = true;
  input_->CommitEditors();
  SetOptionValue(input_->Node().OptNodeImg[0], true);
  input_->Joint().Set_Txt_Setugou(0);
  doc_.InUpdate = false;
  doc_.DataChanged = changed;
  QApplication::processEvents();

  SetOptionValue(input_->Element().OptElemImg[0], true);
  SetOptionValue(input_->Node().OptNodeImg[0], true);
  // Read before CheckCalcData, so that the check and the run both see the present state of the
  // box.
  m.Materials.AllTruss = BoxValue(input_->Material().ChkTrussAll);
  // The flag stays at 2 until the checks are through. An exception in the check or a declined
  // accuracy question leaves it there, a failed check replaces it with its own StopFlag, and
  // passing sets it to 0.
  run.runStopFlag = 2;

  CalcDataCheck check;
  try {
    check = CheckCalcData(m, clc);
  } catch (const std::exception& e) {
    platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "データチェック", platform::ErrorText(e)));
    return;
  }
  if (!check.Passed) {
    const CalcCheckPages& pages = check.Pages;
    // Turns to the page with the faulty entry, from the outer tab to the inner one. A negative
    // index leaves that tab as it is. BeforeMessage decides whether the user sees the page behind
    // the message or only after closing it.
    auto turnPages = [&] {
      if (pages.TabMain >= 0) TabMain->setCurrentIndex(pages.TabMain);
      if (pages.TabPre >= 0) input_->TabPre->setCurrentIndex(pages.TabPre);
      if (pages.TabLoad >= 0) input_->Load().TabLoad->setCurrentIndex(pages.TabLoad);
    };
    if (pages.BeforeMessage) turnPages();
    platform::MsgBox(check.Refusal);
    if (!pages.BeforeMessage) turnPages();
    run.runStopFlag = check.StopFlag;
    return;
  }

  // No question means the settings suit the model size. Any answer but Yes opens the settings
  // instead and gives up the run, with the stop flag still at 2.
  if (const auto question = AccuracyQuestion(clc, m.Elems.Count)) {
    if (platform::MsgBox(*question) != MsgAnswer::Yes) {
      mnuconfig_Click(0);
      return;
    }
  }

  run.runStopFlag = 0;
  SaveLastRunSettings();
  // A history copy is made for a model with unsaved edits, when the setting is on and this is a
  // single run. Batch runs never write one.
  if (doc_.DataChanged && clc.HistAutoSave == 1 && run.batchMode == 0) {
    try {
      SaveCalcHistory(doc_, Now());
    } catch (const std::exception& e) {
      // The copy is a convenience; the run goes on without it.
      platform::MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "計算履歴",
                               std::string("計算履歴を保存できませんでした．") + basic::kCrLf +
                                   platform::ErrorText(e)));
    }
  }
  run.runDispLimit = DisplacementLimit(m.Units.Length);

  const std::array<double, 3> g = input_->Load().SelfWeightFactors();
  // The settings keep the three factors as trimmed text, while the run takes the numbers
  // themselves, so formatting cannot round what the run receives.
  for (std::size_t i = 0; i < 3; ++i) clc.SelfWeightFactors[i] = basic::Trim(format::FormatAutoTrim(g[i]));
  run.runGX = g[0];
  run.runGY = g[1];
  run.runGZ = g[2];

  // The detail result views start again from nothing.
  results_->Detail().StartAgain(m.Elems.Count, m.Nodes.Count);

  const int divisions = DivisionsInUse(clc.TxtBunkatu);
  // The value really used is written back, so the stored setting and the run agree even where
  // DivisionsInUse changed the entry.
  clc.TxtBunkatu = static_cast<std::int16_t>(divisions);
  const SubdivisionOutcome limit = CheckSubdivision(divisions, m.Elems.Count, run);
  // One box appears in either case: Ask shows it inside this condition, Refuse shows it in the
  // body. For Refuse the right-hand side is not evaluated. The flag was cleared above, so it has
  // to go back to 2 here.
  if (limit.Check == SubdivisionCheck::Refuse ||
      (limit.Check == SubdivisionCheck::Ask && platform::MsgBox(limit.Message) != MsgAnswer::Yes)) {
    if (limit.Check == SubdivisionCheck::Refuse) platform::MsgBox(limit.Message);
    run.runStopFlag = 2;
    return;
  }

  // The clock starts after the last question, so time spent answering is not counted. It is a
  // steady clock, which a change of the system time does not disturb.
  const auto started = std::chrono::steady_clock::now();
  // Qt keeps override cursors on a stack, so this call needs the one restoreOverrideCursor after
  // the run. A return added between the two would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bar_->ShowCalcRunning(true);

  // In a batch the window of the previous run is still there and is used again; it is unloaded
  // after a run only when batchMode is 0.
  if (!progress_) {
    progress_ = std::make_unique<frmProgress>(run);
    ProgressForm()->Form_Load();
  }
  frmProgress& progress = *ProgressForm();
  if (run.batchMode != -1) {
    progress.ProBar2->setMaximum(2400);
    run.batchStep = 1;
    run.runStopFlag = 0;
  } else {
    // Each model of a batch takes 120 units of the bar. With 5 models the maximum is 600, and the
    // third one starts at (3 - 1) * 120 = 240.
    progress.ProBar2->setMaximum(run.batchCount * 120);
    progress.ProBar2->setValue((run.batchStep - 1) * 120);
  }
  progress.ProBar1->setValue(0);
  progress.show();

  CalcInputs inputs = MakeCalcInputs(m, check, divisions);
  inputs.signs = SignSwitchesOf(doc_.Settings);
  CalcRun state;
  {
    // The lock lives in this inner block and the exception is caught inside it, so the window is
    // enabled again before any of the messages below asks for a click.
    RunLock lock(*this, calcRunning_);
    try {
      Calc_Zenk_Model(doc_, run, inputs, state, progress.Callback());
    } catch (const std::exception& e) {
      run.runState = RunStateCode::Error;  // nothing of this run is shown
      state.error = platform::ErrorText(e);
    }
  }

  QApplication::restoreOverrideCursor();
  bar_->ShowCalcRunning(false);
  if (run.batchMode == 0) UnloadProgress();

  ShowMessage(RunStateMessage(run.runState, state.error, run.runBadNode));
  // The stop is turned into a run state after RunStateMessage has had its turn, and before
  // RunHasResults, so that a stopped run takes the branch for runs without results.
  if (run.runStopFlag == 1) {
    if (run.batchMode == 0) platform::MsgBox(StoppedMessage());
    run.runState = RunStateCode::Stopped;
  }

  if (!RunHasResults(run.runState)) {
    TabMain->setCurrentIndex(0);
    // Page 0 of the input tabs holds the nodes and supports, which is where missing supports are
    // entered.
    if (run.runState == RunStateCode::NoSupports) input_->TabPre->setCurrentIndex(0);
    if (IsOverLimit(run.runState)) {
      // No results, but the picture shows where the structure moved.
      doc_.ResultShown = 0;
      Dsp_Pic();
      ShowMessage(ResultWarning(run));
    }
    return;
  }
  // Taken over only once the run has results, so a failed run leaves the member lengths of the
  // document alone.
  doc_.MemberLengths = inputs.memberLengths;
  DspResultGrid();
  doc_.InUpdate = true;
  std::vector<std::string> materials;
  for (int z : MaterialsInUse(m)) materials.push_back(std::to_string(z));
  results_->PerMaterial().ShowMaterials(materials);
  // The first material is chosen after every run, whether or not the list
  // entry changed.
  results_->PerMaterial().ComboZaiBetu_Click();
  TabMain->setTabEnabled(1, true);
  // This counts the filling of the result grids as well as the solving. The cast cuts to whole
  // seconds, so 2.9 seconds shows as 2.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  // The cast gives null when the control is missing or is not a label, and the time is then simply
  // not shown.
  if (auto* label = qobject_cast<QLabel*>(FindControl("LblDiff"))) {
    label->setText(QString::fromStdString("計算時間= " + std::to_string(seconds.count()) + " 秒"));
  }
  results_->TabPost->setCurrentIndex(0);
  TabMain->setCurrentIndex(1);
  doc_.InUpdate = false;
  // Set before Dsp_Pic, as the picture is drawn from the state of the document; the over-limit
  // branch above clears it before its own call for the same reason.
  doc_.ResultShown = true;
  Dsp_Pic();
  ArrangeLayout();
  ShowMessage(ReSolveWarning(state));
}

// ---- Model checks -------------------------------------------------------

void Zenk3D12::MnuChkData_Click(int Index) {
  if (calcRunning_) return;
  if (Index > 3) {
    ChkNodeRound(Index);
  } else {
    ChkDoubleElem(Index);
  }
}

// The duplicate-member and rounded-coordinate checks belong to the editing
// commands, which fill these in.
void Zenk3D12::ChkDoubleElem(int&) {}
void Zenk3D12::ChkNodeRound(int&) {}

// Works in two ways. With the automatic box off it reports floating nodes one at a time and then
// offers to delete isolated nodes. With it on, it splits the members at floating nodes and can
// remove duplicate members, with a log of both.
void Zenk3D12::BtnElemChk_Click() {
  if (calcRunning_) return;
  FocusPicture();
  ElementPage& elements = input_->Element();
  elements.Set_Txt_Zenk(0);
  const std::string level = elements.ComboElemChkLevel->currentText().toStdString();
  ModelTables& m = doc_.Model;
  const double tol = ElemCheckTolerance(level, m.Units.Length);
  UndoLog& undo = doc_.Undo;

  if (!elements.ChkElemAutoMod->isChecked()) {
    bool reported = false;
    // The search starts ahead of the first element and node. Each hit becomes the starting place
    // of the next search, which is what moves the loop forward.
    FloatingNode at{1, 0};
    while (const std::optional<FloatingNode> f = NextFloatingNode(m, tol, at)) {
      reported = true;
      if (platform::MsgBox("要素No" + std::to_string(f->Elem) + "上に浮いた節点No" + std::to_string(f->Node) +
                               "が見つかりました。チェックを続けますか？",
                           MsgButtons::YesNo, MsgIcon::Warning, "浮き節点チェック") != MsgAnswer::Yes) {
        return;
      }
      at = *f;
    }
    // Isolated nodes are looked for only when no floating node was found; after any report the
    // user is expected to mend those first.
    if (reported) return;
    if (platform::MsgBox("要素の途中にある浮いた節点は見つかりませんでした。孤立節点をチェックしますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点チェック") != MsgAnswer::Yes) {
      return;
    }
    platform::FlexGridModel& nodeGrid = doc_.Grids.GridSetten;
    const std::vector<int> isolated = IsolatedNodes(m);
    std::vector<int> chosen;
    for (int j : isolated) {
      // The node number is used as the grid row, so it is checked against the row count. Moving
      // the current row before Dsp_Pic lets the picture follow the node being asked about.
      if (j < nodeGrid.Rows()) nodeGrid.SetRow(j);
      Dsp_Pic();
      const MsgAnswer a = platform::MsgBox(
          "どの要素ともつながっていない孤立節点No" + std::to_string(j) + "が見つかりました。削除対象としてよろしいですか？",
          MsgButtons::YesNoCancel, MsgIcon::Warning, "孤立節点チェック");
      // Nothing has been deleted at this point, so Cancel drops the whole list, while No only
      // leaves this node out of it.
      if (a == MsgAnswer::Cancel) return;
      if (a == MsgAnswer::Yes) chosen.push_back(j);
    }
    if (isolated.empty()) {
      platform::MsgBox("どの要素ともつながっていない孤立節点は見つかりませんでした。", MsgButtons::Ok,
                       MsgIcon::Information, "孤立節点チェック");
    }
    // The current row goes back to the first row below the headings. A grid with headings alone
    // has no such row and is left as it is.
    if (nodeGrid.Rows() > nodeGrid.FixedRows()) nodeGrid.SetRow(nodeGrid.FixedRows());
    Dsp_Pic();
    if (chosen.empty()) return;
    std::string list;
    // Joins the numbers with commas and none in front: nodes 3, 7 and 12 give "3,7,12".
    for (int j : chosen) list += (list.empty() ? "" : ",") + std::to_string(j);
    if (platform::MsgBox(std::to_string(chosen.size()) + "個の孤立節点(" + list +
                             ")が削除対象です。削除を実行してもよろしいですか？",
                         MsgButtons::YesNo, MsgIcon::Warning, "孤立節点削除") != MsgAnswer::Yes) {
      return;
    }
    try {
      // The snapshot must be taken before the first change. If it cannot be written the deletion
      // is given up, because it could not be undone.
      AddUndoLog(doc_, 90, 0, "0", "1");
    } catch (const std::exception& e) {
      platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "孤立節点削除",
                               std::string("元に戻すためのデータを保存できないので削除を中止します．") + basic::kCrLf +
                                   platform::ErrorText(e)));
      return;
    }
    // The switch stays off while the nodes go and the grids are refilled, and is set again before
    // SetUndoRedoBtn. A return added in between must set it too.
    undo.UndoSwitches[0] = false;
    DeleteNodes(m, chosen);
    ClrCalcFlag(doc_, 0);
    doc_.DataChanged = true;
    input_->Dsp_Grid_All();
    Dsp_Pic();
    undo.UndoSwitches[0] = true;
    SetUndoRedoBtn();
    return;
  }

  if (platform::MsgBox("浮き節点の自動修正を実行してもよろしいですか？", MsgButtons::YesNo, MsgIcon::Warning,
                       "浮き節点自動修正") != MsgAnswer::Yes) {
    return;
  }
  const std::int16_t undoPos = undo.UndoPos;
  try {
    AddUndoLog(doc_, 90, 0, "0", "1");
  } catch (const std::exception& e) {
    platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "浮き節点自動修正",
                             std::string("元に戻すためのデータを保存できないので修正を中止します．") + basic::kCrLf +
                                 platform::ErrorText(e)));
    return;
  }
  // Remembers whether AddUndoLog really moved the position, since the snapshot is withdrawn below
  // only if one was recorded.
  const bool recorded = undo.UndoPos > undoPos;
  undo.UndoSwitches[0] = false;
  std::vector<std::string> splitLog;
  const SplitResult split = SplitFloatingNodes(m, tol, splitLog);
  // A full element table ends the splitting but does not take back the splits already made; they
  // are logged and counted like the others.
  if (split.TableFull) {
    platform::MsgBox("要素数が上限(999)に達したので、これ以上浮き節点で要素を分割できません。", MsgButtons::Ok,
                     MsgIcon::Warning, "浮き節点自動修正");
  }
  std::vector<std::string> dupLog;
  int removed = 0;
  if (platform::MsgBox("二重になっている要素を削除してもよろしいですか？", MsgButtons::YesNo, MsgIcon::Warning,
                       "二重要素自動修正") == MsgAnswer::Yes) {
    // Runs on the table after splitting, so members that became duplicates through a split are
    // found as well.
    removed = RemoveDuplicateElements(m, dupLog);
  }
  input_->Dsp_Grid_All();
  const std::string logPath = doc_.Paths.WorkDir + "/" + kFloatLogName;
  if (split.Splits > 0 || removed > 0) {
    // The header names the floating repair as soon as one split was made, and the duplicate repair
    // only when there was none. The split lines come before the duplicate lines, in the order the
    // work was done.
    std::vector<std::string> log{split.Splits > 0 ? FloatingRepairHeader(level) : DuplicateRepairHeader()};
    log.insert(log.end(), splitLog.begin(), splitLog.end());
    log.insert(log.end(), dupLog.begin(), dupLog.end());
    try {
      textfile::WriteLines(logPath, log);
    } catch (const std::exception& e) {
      platform::MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "浮き節点自動修正",
                               std::string("修正ログファイルを書き込めませんでした．") + basic::kCrLf +
                                   platform::ErrorText(e)));
    }
    if (platform::MsgBox(basic::Str(static_cast<std::int32_t>(split.Splits)) + "ヶ所の浮き節点と" +
                             basic::Str(static_cast<std::int32_t>(removed)) +
                             "ヶ所の二重要素を修正しました。修正ログファイルを開きますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点自動修正") == MsgAnswer::Yes) {
      platform::OpenWithDesktop(logPath);
    }
    ClrCalcFlag(doc_, 0);
    doc_.DataChanged = true;
    Dsp_Pic();
  } else {
    if (platform::MsgBox("要素の途中にある浮いた節点は見つかりませんでした。直近の修正ログファイルを開きますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点自動修正") == MsgAnswer::Yes) {
      platform::OpenWithDesktop(logPath);
    }
    // Example: UndoPos was 4 and the snapshot made it 5. With nothing repaired it returns to 4,
    // and the file count drops by one with it, so UNDO does not offer a step that changes nothing.
    if (recorded) {  // the snapshot changed nothing
      --undo.UndoPos;
      --undo.UndoFileCount;
    }
  }
  undo.UndoSwitches[0] = true;
  SetUndoRedoBtn();
}

// ---- Calculation history ------------------------------------------------

void Zenk3D12::MnuDataRestore_Click() {
  if (calcRunning_) return;
  if (doc_.DataChanged) {
    doc_.InUpdate = true;
    input_->CommitEditors();
    doc_.InUpdate = false;
    const MsgAnswer a =
        platform::MsgBox(std::string("現データは変更されています。") + basic::kCrLf + "変更を保存しますか？",
                         MsgButtons::YesNoCancel, MsgIcon::Warning, "計算履歴と復元");
    // Yes starts the save and ends the command; the restore has to be chosen again afterwards.
    // Only No goes on and gives up the edits.
    if (a == MsgAnswer::Yes) {
      Press(bar_->BtnSave);
      return;
    }
    if (a != MsgAnswer::No) return;
  }
  const std::optional<HistoryChoice> choice = ShowDataRestore(doc_, restoredHistoryFile, this);
  // Closing the dialog without a choice, or changing only its options, leaves the model untouched.
  if (!choice || choice->Action == HistoryAction::OptionsOnly) return;
  const std::string chosen = choice->File;
  const std::string entry = choice->Entry;
  try {
    ReadDataFile(doc_, doc_.Paths.WorkDir, chosen);
  } catch (const std::exception& e) {
    // The reader put nothing in place: the model and its edits stay.
    platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "計算履歴と復元",
                             std::string("計算履歴の復元に失敗しました．") + basic::kCrLf +
                                 platform::ErrorText(e)));
    return;
  }
  // Reached only after a successful read, so the remembered file name and the cleared edit mark
  // always belong to the model now in place.
  restoredHistoryFile = chosen;
  doc_.DataChanged = false;
  ShowReadModel();
  setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle + " - [復元データ" + entry + "]"));
  // Pressed last, when the restored model is in the grids. The run then passes through all the
  // checks of BtnClc_Click like one started by hand.
  if (choice->Action == HistoryAction::RestoreAndCalculate) Press(bar_->BtnClc);
}

// The centre of gravity: 0 computes it from the masses of the model, 1
// shows or hides it in the node grid and the picture.
void Zenk3D12::MnuJuusinCmd_Click(int Index) {
  // A refusal may be returned or may come from the catch block; both are shown in one place, and
  // both leave the menu, the grid and the picture as they were.
  if (Index == 0) {
    std::optional<platform::MsgShown> refusal;
    try {
      refusal = ExecJuusinCalc(doc_.Model, doc_.Juusin);
    } catch (const std::exception&) {
      refusal = platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kJuusinTitle,
                                  "重心を計算できません．未設定または範囲外の節点番号・材料番号を持つ構造要素があります．");
    }
    if (refusal) {
      platform::MsgBox(*refusal);
      return;
    }
  } else if (Index == 1) {
    ToggleJuusinShow(doc_.Juusin);
  } else {
    return;
  }
  // Showing is offered only while a valid centre exists. The grid and the picture are both drawn
  // again, as the centre appears in both.
  menus_->EnableCentreOfGravityShow(doc_.Juusin.Valid == 1);
  input_->Dsp_Grid_All();
  Dsp_Pic();
}

}  // namespace frame
