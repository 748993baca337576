/*
 * Carries out the mode window's calculation, critical damping, save and open commands on the
 * window's document. A run passes through StartRun, which gathers conditions, node masses and a
 * built model, then RunEngine, and its outcome is put into the document only after the run files
 * have been written. Opening a result reads it completely before the document is touched and puts
 * the former state back if it cannot be shown. The critical damping kept in the document links the
 * commands: its run sets it, and the rate, copy and save commands read it. The document and its
 * flags are brought up to date before the host is asked to show results.
 */
#include "vibration/ui/mode/mode_commands.h"
#include "vibration/ui/mode/mode_messages.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <functional>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/clipboard.h"
#include "vibration/members/vib_members.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/mode_files/run_files.h"
#include "vibration/mode_files/solver_input_file.h"
#include "vibration/node_mass/node_mass_form.h"
#include "vibration/ui/calc/vib_calc_window.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"

namespace vibration::mode {

namespace fs = std::filesystem;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Writes a work file of this process when the run has one of that kind
// (not flushed to disk: the next start removes what a crash left of it).
void WriteWorkFile(const std::string& path, const std::vector<std::string>& lines) {
  // An empty path means that the run keeps no file of this kind, which is no error. A failed write
  // leaves as an exception, and the caller decides what becomes of the run.
  if (!path.empty()) textfile::WriteLines(path, lines, textfile::Durability::WorkFile);
}

// The values are given by position: the matrix file first, then the report.
RunFilePaths RunFilesOf(const VibWorkFiles& files) { return {files.MatrixEcho, files.Report}; }

}  // namespace

ModeCommands::ModeCommands(ModeCommandsHost& host, ModeDoc& doc) : host_(host), doc_(doc) {}

// Defaulted here, where VibCalcWindow is a complete type, which the unique_ptr in calcWindow_
// needs in order to delete it.
ModeCommands::~ModeCommands() = default;

// The two kinds of nothing differ: an empty list means that no masses are to be added and the run
// goes on, while nullopt means that the dialog was left without confirming and the run must not
// start.
std::optional<std::vector<double>> ModeCommands::MassesForRun(const ModeConditions& c) {
  if (!c.AddMasses) return std::vector<double>{};
  // The dialog always opens with the structure's own masses; what the user
  // confirms goes into this run alone.
  std::optional<std::vector<double>> masses = NodeMassDialog::Edit(NodeMassesOf(doc_.Model.Structure), host_.Window());
  if (masses) host_.DspPicMode();
  return masses;
}

// Every way out without a model has already told the user why, so callers just return on nullopt.
// The masses come in as an argument because they belong to this run and are not read from the
// document.
std::optional<ModelBuild> ModeCommands::BuildForRun(const ModeConditions& c, const std::vector<double>& masses) {
  ModeModelSettings settings;
  settings.Divisions = c.Divisions;
  settings.NodeMasses = masses;
  ModelBuild build = BuildModeModel(doc_.Model.Structure, settings);
  switch (build.Status) {
    case ModelStatus::Built: break;
    case ModelStatus::NoSupports: Warn(kNoSupportsMessage, kNoSupportsTitle); return std::nullopt;
    case ModelStatus::TooLarge: Warn(kTooLargeMessage); return std::nullopt;
    case ModelStatus::BadMembers:
      // Each member or material at fault at its line of the user's file.
      Warn(MemberProblemsText(FindMemberProblems(doc_.Model.Structure, MembersWithoutMaterial::Pass), doc_.Model.StructureFile),
           kBadMembersTitle);
      return std::nullopt;
  }
  // Warnings don't stop the run. The message is kept short: of 13 warnings the first ten are
  // listed, followed by "ほか 3 件".
  if (!build.Warnings.empty()) {
    std::string text;
    for (std::size_t i = 0; i < build.Warnings.size() && i < 10; ++i) text += build.Warnings[i] + "\r\n";
    if (build.Warnings.size() > 10) text += "ほか " + std::to_string(build.Warnings.size() - 10) + " 件";
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, kModeTitle);
  }
  // The solver's input goes to the work folder before the engine starts, and a run whose input
  // cannot be written is not begun.
  try {
    WriteWorkFile(doc_.Session.WorkFiles.SolverInput, SolverInputLines(build.Model));
  } catch (const std::exception& e) {
    Failed("計算用データファイルの作成に失敗しました．", kModeTitle, e);
    return std::nullopt;
  }
  return build;
}

// The common start of both runs. The order matters: without a structure there are no masses to
// edit, and the model needs the confirmed masses. The conditions are read once and kept in the
// result, so the caller works with the same values the model was built from, even if the boxes
// change meanwhile.
std::optional<ModeCommands::RunStart> ModeCommands::StartRun() {
  if (const std::optional<std::string> m = NoStructureMessage(doc_.Model.HasStructure)) {
    Warn(*m);
    return std::nullopt;
  }
  RunStart start;
  start.Conditions = host_.Conditions();
  std::optional<std::vector<double>> masses = MassesForRun(start.Conditions);
  if (!masses) return std::nullopt;
  start.Masses = std::move(*masses);
  std::optional<ModelBuild> build = BuildForRun(start.Conditions, start.Masses);
  if (!build) return std::nullopt;
  start.Build = std::move(*build);
  return start;
}

// True means that the work came to its end, false that the user stopped it. True is no promise of
// a solution: the engine may report a stop or a failure of its own, so callers also look at the
// run's status. Inline, the work runs on the calling thread with an empty watch and no window, and
// its exceptions go straight to the caller.
bool ModeCommands::RunEngine(const char* label, std::function<void(const EngineWatch&)> work) {
  if (RunInline) {
    work(EngineWatch{});
    return true;
  }
  // Made at the first run and kept for the later ones.
  if (!calcWindow_) calcWindow_ = std::make_unique<VibCalcWindow>("Zenk3D_Vib1Cal", kModeCalcCaption, host_.Window());
  // A stopped run computes in memory only: it ends on its own and its
  // result is dropped, while the window is the user's again at once.
  return calcWindow_->Run(
      QString::fromUtf8(label),
      [work = std::move(work)](const VibCalcWatch& v) {
        // The engine gets its own watch type filled from the window's. Stop is passed as a
        // pointer, so that a stop asked for during the run is seen; the window's watch must
        // therefore live as long as the work does.
        EngineWatch watch;
        watch.Stop = &v.Stop;
        watch.Progress = v.Progress;
        work(watch);
      },
      StoppedRun::LetItEnd);
}


// Until the report has been written and read back, a failure leaves the document's model, modes
// and masses as they were. Only then are they replaced together.
void ModeCommands::BtnClc_Click() {
  host_.StopAnimation();
  ModeDoc& d = doc_;
  std::optional<RunStart> start = StartRun();
  if (!start) return;
  const ModeConditions& c = start->Conditions;
  const std::vector<double>* masses = &start->Masses;
  ModelBuild* build = &start->Build;
  EngineInput in;
  // The engine's mode count is worked out from the requested one, the omit switch and six times
  // the node count, which is 60 for a model of 10 nodes. The requested number itself goes to the
  // reading of the report further down.
  in.ModeCount = EngineModeCount(c.ModeCount, c.OmitSpurious, build->Model.NodeCount() * 6);
  // A coefficient no double holds is none, as the response program takes
  // its boxes.
  in.MassCoef = basic::ValOrZero(c.DampMass);
  in.StiffCoef = basic::ValOrZero(c.DampStiff);
  // All that the engine thread reads or writes. It holds copies, and the shared pointer captured
  // by the work keeps it alive, so a run that goes on after a stop neither touches the document
  // nor writes into memory that is gone.
  struct Job {
    ModeModel Model;
    EngineInput Input;
    EngineRun Run;
  };
  const auto job = std::make_shared<Job>(Job{build->Model, in, {}});
  try {
    // The order of the two tests matters. When RunEngine returns false the run may still be
    // writing into job, and the short-circuit keeps this thread from reading its status. Only
    // after a run that ended is the status looked at.
    if (!RunEngine(kCalcRunningLabel,
                   [job](const EngineWatch& watch) {
                     job->Input.Watch = watch;
                     job->Run = RunModeEngine(job->Model, job->Input);
                   }) ||
        job->Run.Status == EngineStatus::Stopped) {
      return;  // stopped: the results shown stay as they were
    }
  } catch (const std::exception& e) {
    Warn(RunFailureText(e));
    return;
  }
  const ModeModel& model = build->Model;
  const EngineRun& run = job->Run;
  // No solution: the flags are updated with a mode count of 0 and the message is shown before the
  // lists and the picture are refreshed. The model and modes in the document are not replaced.
  if (run.Status != EngineStatus::Solved) {
    OnCalculated(d.Session.Flags, false, run, 0);
    if (run.Status == EngineStatus::ZeroLength) {
      MsgBox(EngineMessage(run), MsgButtons::Ok, MsgIcon::None, "データエラー");
    } else {
      Warn(EngineMessage(run));
    }
    host_.ShowResults();
    host_.DspPicMode();
    return;
  }
  RunReport report;
  try {
    // The modes shown are those read back from the report, not the engine's rows directly, so the
    // lists and the stored report lines have one source.
    ReadModeOptions options;
    options.NodeCount = model.NodeCount();
    options.OmitSpurious = c.OmitSpurious;
    options.Requested = c.ModeCount;
    report = WriteAndReadRunReport(model, run, RunFilesOf(d.Session.WorkFiles), options);
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return;
  }
  // The model reference declared above points into *build, which this move empties, so nothing
  // below may use it. The run's own data stays valid, as job holds it.
  d.Model.Build = std::move(*build);
  d.Model.Modes = std::move(report.Modes);
  d.Model.ReportLines = std::move(report.Lines);
  // The first entry is left out, so {0, 5, 7} is kept as {5, 7}. An empty list has to be told
  // apart, since one step past its beginning would be outside it.
  d.Model.AddedMasses.assign(masses->begin() + (masses->empty() ? 0 : 1), masses->end());
  // The selection goes back to the first mode, as the number chosen before may not exist in the
  // new result.
  d.View.SelectedMode = 1;
  d.View.Sign = 1;
  OnCalculated(d.Session.Flags, false, run, d.Model.Modes.Count);
  host_.ShowResults();
  host_.DspPicMode();
  // A solved run can still give no usable mode. The user is warned, and the window does not turn
  // to the result tab.
  if (d.Model.Modes.Count == 0) {
    Warn("振動モードが求められませんでした．計算方法を変更するか構造解析計算精度を変更してみてください．");
    return;
  }
  host_.ShowResultTab();
  const std::string note = HeldByNothingNote(run);
  if (!note.empty()) MsgBox(note, MsgButtons::Ok, MsgIcon::Information, kModeTitle);
}

// Uses the same start as a calculation, so it may also ask for masses, but the damping
// coefficients typed into the boxes are not passed to this run.
void ModeCommands::BtnCrDamp_Click() {
  host_.StopAnimation();
  ModeDoc& d = doc_;
  // The labels are emptied first: what they showed belongs to the run
  // before, and only this run may give them again.
  host_.ShowCriticalDamping("", "");
  // Cleared together with the labels, because the rate, copy and save commands read this and not
  // the labels. Each early return below thus leaves no critical damping behind.
  d.Model.Critical.reset();
  std::optional<RunStart> start = StartRun();
  if (!start) return;
  ModelBuild* build = &start->Build;
  ReportHead head;
  // The path is handed over before the run, while the matrix file itself is written by
  // WriteRunFiles after it.
  head.MatrixFilePath = d.Session.WorkFiles.MatrixEcho;
  struct Job {
    ModeModel Model;
    ReportHead Head;
    CriticalDampingRun Run;
  };
  const auto job = std::make_shared<Job>(Job{build->Model, head, {}});
  try {
    // As in BtnClc_Click, job may be read only once RunEngine has returned true.
    if (!RunEngine(kCriticalLabel,
                   [job](const EngineWatch& watch) { job->Run = RunCriticalDamping(job->Model, true, job->Head, watch); }) ||
        job->Run.Run.Status == EngineStatus::Stopped) {
      return;
    }
  } catch (const std::exception& e) {
    Warn(RunFailureText(e));
    return;
  }
  const ModeModel& model = build->Model;
  CriticalDampingRun& run = job->Run;
  if (run.Run.Status != EngineStatus::Solved) {
    Warn(EngineMessage(run.Run));
    return;
  }
  try {
    WriteRunFiles(model, run.Run, run.Report, RunFilesOf(d.Session.WorkFiles));
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return;
  }
  // Taken before the run is moved into the document, because it is needed again after that.
  const bool found = run.Damping.Found;
  if (found) host_.ShowCriticalDamping(run.Damping.MassText, run.Damping.StiffText);
  // Kept even when no critical damping was found, so whoever reads it must test Damping.Found as
  // well as the presence of a value.
  d.Model.Critical = std::move(run);
  OnCriticalDamping(d.Session.Flags, found);
  if (!found) Warn("臨界減衰係数を算出できる振動モードがありません。");
  host_.ShowResults();
  host_.DspPicMode();
}

// The new coefficients are worked out from the critical values' texts, the same ones the labels
// show, and put into the coefficient boxes. Without critical values the boxes stay untouched.
void ModeCommands::BtnDampRate_Click() {
  if (!doc_.Model.Critical || !doc_.Model.Critical->Damping.Found) return;
  const ModeConditions c = host_.Conditions();
  host_.SetDampingTexts(DampingCoefText(c.DampMassRate, doc_.Model.Critical->Damping.MassText),
                        DampingCoefText(c.DampStiffRate, doc_.Model.Critical->Damping.StiffText));
}

// Works without a critical damping run too: the two critical fields then stay empty in the copied
// record.
void ModeCommands::BtnDampCopy_Click() {
  const ModeConditions c = host_.Conditions();
  DampingTexts t{c.DampMass, c.DampStiff, "", ""};
  if (doc_.Model.Critical && doc_.Model.Critical->Damping.Found) {
    t.CrMass = doc_.Model.Critical->Damping.MassText;
    t.CrStiff = doc_.Model.Critical->Damping.StiffText;
  }
  platform::Clipboard::SetText(DampingRecord(t));
  MsgBox(kDampCopyMessage, MsgButtons::Ok, MsgIcon::Information, kDampCopyTitle);
  host_.FocusPicture();
}

// Writes the result without asking for a path. Only a successful write changes the session's path,
// caption and saved state; after a failure the result keeps its former name and its flags.
bool ModeCommands::SaveResultFile(const std::string& path) {
  ModeDoc& d = doc_;
  const ModeConditions c = host_.Conditions();
  ModeResultFile f;
  f.DataFileName = d.Model.Structure.SourceDataName;
  f.AccuracyName = c.AccuracyName;
  // The file holds the divisions as a signed 16-bit number, so the value must not go beyond 32767.
  f.Divisions = static_cast<std::int16_t>(c.Divisions);
  f.DampMass = c.DampMass;
  f.DampStiff = c.DampStiff;
  // Left empty when nothing was found. AdoptOpenedResult takes an empty mass text as no critical
  // damping, so the two must stay in step.
  if (d.Model.Critical && d.Model.Critical->Damping.Found) {
    f.CrDampMass = d.Model.Critical->Damping.MassText;
    f.CrDampStiff = d.Model.Critical->Damping.StiffText;
  }
  f.DampMassRate = c.DampMassRate;
  f.DampStiffRate = c.DampStiffRate;
  f.AddedMasses = d.Model.AddedMasses;
  f.ModelNodeCount = d.Model.Build.Model.NodeCount();
  f.ModelElemCount = d.Model.Build.Model.ElemCount();
  f.ExchangeLines = d.Model.ExchangeLines;
  f.ReportLines = d.Model.ReportLines;
  f.Title = d.Model.Structure.StructTitle;
  f.Comment = d.Model.Structure.StructComment;
  try {
    SaveModeResultFile(path, f);
  } catch (const std::exception& e) {
    Failed("計算結果の保存に失敗しました．", "現計算結果の保存", e);
    return false;
  }
  // For a path /work/a.ZM12 the next dialog starts in /work with the name a.
  d.Session.ResultPath = path;
  d.Session.DialogFileName = fs::path(path).filename().string();
  d.Session.Settings.ResultFolder = fs::path(path).parent_path().string();
  host_.ShowCaption();
  MsgBox(path + "にデータを保存しました．", MsgButtons::Ok, MsgIcon::Information, "現データ保存");
  OnSaved(d.Session.Flags);
  return true;
}

void ModeCommands::BtnSave_Click() {
  ModeDoc& d = doc_;
  // Tested here as well as by the command's rule, so a direct call without a result is answered
  // too.
  if (!d.Session.Flags.Present) {
    Warn("保存する計算結果がありません。");
    return;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = "現計算結果を保存する";
  r.initialDir = d.Session.Settings.ResultFolder;
  r.fileName = CutFileExt(d.Session.DialogFileName);
  r.filter = kResultSaveFilter;
  r.defaultSuffix = "ZM12";
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path) SaveResultFile(*path);
}

// Works in three stages: the file is read and its model built in a local object, the work files
// are written from it, and only then does the window take it over. A failure in the first two
// stages leaves the shown result alone; one in the third is undone from the saved state.
bool ModeCommands::ReadResultFile(const std::string& path) {
  ModeDoc& d = doc_;
  OpenedModeResult opened;
  try {
    const std::vector<std::string> lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    // The mode count is the report's, not the list's: the modes the result
    // showed.
    opened = OpenModeResult(in, host_.Conditions().OmitSpurious, kRequestedOfTheReport);
    // The result's structure and report become the work folder's: the
    // exchange file, the matrix file and the report of this run, as a
    // calculation leaves them (written only once the whole result has been
    // read). The matrix file of the process that saved the result is gone
    // with it: the work folder's report names this one's, written again
    // from the result. The result itself keeps its report as it was read,
    // so that a save writes back the file that was opened.
    const VibWorkFiles& files = d.Session.WorkFiles;
    std::vector<std::string> workReport = opened.File.ReportLines;
    if (!files.MatrixEcho.empty()) NameMatrixFile(workReport, files.MatrixEcho);
    // The exchange file is the frame program's hand-over, no file of this
    // process: flushed as every other file.
    if (!files.ExchangeFile.empty()) textfile::WriteLines(files.ExchangeFile, opened.File.ExchangeLines);
    const ModeModel& model = opened.Model.Model;
    WriteRunFiles(model, opened.Rows, workReport, RunFilesOf(files));
  } catch (const std::exception& e) {
    Failed("既存計算結果の読込に失敗しました．", "既存計算結果の読込", e);
    return false;
  }
  // What the window shows now, to come back to when the result cannot be
  // shown: it is taken in whole or not at all.
  struct Shown {
    // The model is moved out and not copied, since AdoptOpenedResult replaces it anyway. From here
    // until then the document's model must not be relied on. The other values are copied.
    ModeDocModel Model;
    std::string ResultPath, DialogFileName, ResultFolder;
    ModeConditions Conditions;
    std::array<std::string, 2> Critical;
    ModeResultFlags Flags;
    int SelectedMode = 0, Sign = 1;
  } before{std::move(d.Model), d.Session.ResultPath, d.Session.DialogFileName, d.Session.Settings.ResultFolder,
           host_.Conditions(), host_.CriticalDampingShown(), d.Session.Flags, d.View.SelectedMode, d.View.Sign};
  try {
    AdoptOpenedResult(path, opened);
  } catch (const std::exception& e) {
    // The animation is stopped before the data under it is exchanged again. Then model, session,
    // flags and selection are put back, and only after them the boxes, labels, lists and picture
    // that show them. The error message comes last, over a window that is whole again.
    host_.StopAnimation();
    d.Model = std::move(before.Model);
    d.Session.ResultPath = before.ResultPath;
    d.Session.DialogFileName = before.DialogFileName;
    d.Session.Settings.ResultFolder = before.ResultFolder;
    d.Session.Flags = before.Flags;
    d.View.SelectedMode = before.SelectedMode;
    d.View.Sign = before.Sign;
    // The outlines may by now belong to the result that failed, so they are marked to be read
    // again for the structure put back.
    d.View.Outlines.ToRead = true;
    host_.SetConditions(before.Conditions, ConditionPage::UnknownAccuracy::KeepChoice);
    host_.ShowCriticalDamping(before.Critical[0], before.Critical[1]);
    host_.ShowCaption();
    host_.ShowResults();
    host_.DspPicMode();
    Failed("既存計算結果の読込に失敗しました．", "既存計算結果の読込", e);
    return false;
  }
  return true;
}

// Uses up the opened result: structure, model and modes are moved out of it, while its file part
// is copied and read further down. It may throw halfway with the document partly changed;
// ReadResultFile restores the state then, so it should not be called without such a guard.
void ModeCommands::AdoptOpenedResult(const std::string& path, OpenedModeResult& opened) {
  ModeDoc& d = doc_;
  host_.StopAnimation();
  // Starting from an empty model keeps anything of the former result from showing through.
  d.Model = ModeDocModel{};
  d.Model.HasStructure = true;
  d.Model.Structure = std::move(opened.Structure);
  d.View.Outlines.ToRead = true;
  d.Model.ExchangeLines = opened.File.ExchangeLines;
  d.Model.Build = std::move(opened.Model);
  d.Model.Modes = std::move(opened.Modes);
  d.Model.ReportLines = opened.File.ReportLines;
  d.Model.AddedMasses = opened.File.AddedMasses;
  d.Model.Critical.reset();
  // The result file now stands for the user's structure file, so a later message about bad members
  // names lines of this file.
  d.Model.StructureFile = path;
  d.Session.ResultPath = path;
  d.Session.DialogFileName = fs::path(path).filename().string();
  d.Session.Settings.ResultFolder = fs::path(path).parent_path().string();
  host_.ShowCaption();
  // Starts from the present conditions, so that what the file part does not supply, such as the
  // significant digits, stays as the user set it.
  ModeConditions c = host_.Conditions();
  c.AccuracyName = opened.File.AccuracyName;
  c.Divisions = opened.File.Divisions;
  c.AddMasses = !opened.File.AddedMasses.empty();
  // Only counts from 1 to 10 go into the box: a result with 5 modes sets it to 5, one with 12
  // leaves the former choice. The modes themselves are kept whatever their number.
  if (d.Model.Modes.Count >= 1 && d.Model.Modes.Count <= 10) c.ModeCount = d.Model.Modes.Count;
  c.DampMass = basic::Trim(opened.File.DampMass);
  c.DampStiff = basic::Trim(opened.File.DampStiff);
  c.DampMassRate = opened.File.DampMassRate;
  c.DampStiffRate = opened.File.DampStiffRate;
  // Setting the boxes this way does not count as a change of the conditions, which would drop the
  // result just taken in.
  host_.SetConditions(c, ConditionPage::UnknownAccuracy::KeepChoice);
  host_.ShowCriticalDamping(opened.File.CrDampMass, opened.File.CrDampStiff);
  // Only the damping part is rebuilt; the engine run inside stays empty. A mass text of "0.25"
  // counts as found, while "0" does not, and BtnDampRate_Click then does nothing.
  if (!opened.File.CrDampMass.empty()) {
    CriticalDampingRun cr;
    cr.Damping.Found = basic::ValOrZero(opened.File.CrDampMass) > 0;
    cr.Damping.MassText = opened.File.CrDampMass;
    cr.Damping.StiffText = opened.File.CrDampStiff;
    cr.Damping.MassCoef = basic::ValOrZero(opened.File.CrDampMass);
    cr.Damping.StiffCoef = basic::ValOrZero(opened.File.CrDampStiff);
    d.Model.Critical = std::move(cr);
  }
  d.View.SelectedMode = 1;
  d.View.Sign = 1;
  // The flags are set before the lists, the result tab and the picture are shown, so these meet
  // the state of an opened result.
  OnResultOpened(d.Session.Flags);
  host_.ShowResults();
  host_.ShowResultTab();
  host_.DspPicMode();
}

// True only when a result was read and shown. A refusal at the question about unsaved results, a
// cancelled dialog and a failed read all give false, and the failure has already been told by
// ReadResultFile.
bool ModeCommands::BtnRead_Click() {
  ModeDoc& d = doc_;
  if (d.Session.Flags.Unsaved &&
      MsgBox("現計算結果は未保存ですが既存計算結果を読み込んでもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning,
             "既存計算結果を開く") != platform::MsgAnswer::Ok) {
    return false;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Open;
  r.title = "既存計算結果を開く";
  r.initialDir = d.Session.Settings.ResultFolder;
  r.fileName = CutFileExt(d.Session.DialogFileName);
  r.filter = kResultOpenFilter;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (!path || !ReadResultFile(*path)) return false;
  MsgBox(*path + "の読込が完了しました．", MsgButtons::Ok, MsgIcon::Information, "既存データ読込");
  return true;
}

}  // namespace vibration::mode
