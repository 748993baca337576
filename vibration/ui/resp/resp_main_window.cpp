/*
 * Builds the response window from its parts and carries a run through it: a structure read by
 * ReadExchange is calculated in BtnClc_Click, or a finished run comes in through OpenResult, and
 * either one ends in doc_->Model. New data is gathered in local objects and moved into the model
 * in one step, so a failed read leaves no half-filled run. The parts share doc_ and call back
 * through the host methods. Session.ResultValid decides whether the result tab, the buttons and
 * the file outputs can be used, so ShowValidity has to follow each change of it, with DspPicVib
 * after that for the picture. Form_Load is called once on the constructed window, and its false
 * return means the program is to end.
 */
#include "vibration/ui/resp/resp_main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "common/commands/command_ids.h"
#include "common/program_files/path_files.h"
#include "common/report/header_line.h"
#include "common/textfile/text_file.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/commands/menu_layout.h"
#include "common/ui/startup/window_place.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/members/vib_members.h"
#include "vibration/resp_check/resp_result_physics.h"
#include "vibration/resp_files/resp_result_file.h"
#include "vibration/resp_model/vib_model_build.h"
#include "vibration/resp_model/wave_templates.h"
#include "vibration/resp_results/resp_damping_paste.h"
#include "vibration/startup/vib_closing.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/node_mass/node_mass_form.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"
#include "vibration/ui/resp/resp_calc_window.h"
#include "vibration/ui/resp/resp_command_table.h"

namespace vibration {
namespace {

using platform::ControlKind;
using platform::ControlRow;

// Places are left, top, width and height in twips, 15 to a pixel: BtnRead at {120, 60, 1200, 420}
// stands at 8, 4 and is 80 by 28 pixels. The button names are also the keys by which the commands
// find their buttons, so a renamed row needs the same name in the command table. PageRes has to
// stay the second page, since kResultTab is 1.
constexpr ControlRow kWindowControls[] = {
    {"BtnRead", ControlKind::CommandButton, "", {120, 60, 1200, 420}, "開く"},
    {"BtnSave", ControlKind::CommandButton, "", {1380, 60, 1200, 420}, "保存"},
    {"BtnClc", ControlKind::CommandButton, "", {2880, 60, 1560, 420}, "計算"},
    {"BtnCsvOut", ControlKind::CommandButton, "", {4740, 60, 960, 420}, "CS&V"},
    {"BtnHtmlOut", ControlKind::CommandButton, "", {5740, 60, 960, 420}, "&HTML"},
    {"BtnBmpOut", ControlKind::CommandButton, "", {6740, 60, 960, 420}, "&BMP"},
    {"BtnClipCopy", ControlKind::CommandButton, "", {7740, 60, 960, 420}, "COP&Y"},
    {"BtnExcelOut", ControlKind::CommandButton, "", {8740, 60, 960, 420}, "E&XL"},
    {"BtnPreView", ControlKind::CommandButton, "", {9900, 60, 1300, 420}, "プレビュー"},
    {"BtnPdfOut", ControlKind::CommandButton, "", {11240, 60, 960, 420}, "PD&F"},
    {"BtnPrintOut", ControlKind::CommandButton, "", {12240, 60, 960, 420}, "印刷&P"},
    {"BtnPrintConfig", ControlKind::CommandButton, "", {13240, 60, 960, 420}, "設定&C"},
    {"TabMain", ControlKind::TabControl, "", {60, 600, 15240, 9660}},
    {"PageCond", ControlKind::TabPage, "TabMain", {}, "解析条件設定"},
    {"PageRes", ControlKind::TabPage, "TabMain", {}, "計算結果"},
};

// The designed caption, with its trailing blank; a result saved or opened
// adds "- [name]".
constexpr char kCaption[] = "ゼンク12－動解析 振動応答解析 ";

// The templates of a kind ("LoadPattern", "AccePattern") in the folder, by
// their pattern names (field 2 of their first lines), with their set time
// and step; a template whose head cannot be read, or gives no time or
// step, is not listed.
std::vector<TemplateEntry> ListTemplates(const std::string& folder, const char* prefix) {
  // A folder that does not exist gives an empty list, not an error. The entries come sorted by
  // file name, which fixes the order of the templates offered.
  std::vector<TemplateEntry> list;
  const QDir dir(QString::fromStdString(folder));
  for (const QString& name : dir.entryList({QString(prefix) + "*.csv"}, QDir::Files, QDir::Name)) {
    TemplateEntry e{"", dir.filePath(name).toStdString()};
    // The catch stands inside the loop, so one unreadable file costs only its own entry and the
    // files after it are still read.
    try {
      const WaveTemplate head = ReadTemplateHead(e.Path);
      e.Name = head.Name;
      e.Duration = head.Duration;
      e.Step = head.Step;
    } catch (const std::exception&) {
      continue;
    }
    list.push_back(std::move(e));
    // The limit counts listed templates, not files: with 3 unreadable files among 120, the list
    // still reaches 100 entries.
    if (list.size() >= 100) break;
  }
  return list;
}

}  // namespace

// The order of construction matters. The controls of kWindowControls come first because the parts
// are built onto their pages; the commands follow the parts, whose buttons they are bound to;
// ShowValidity needs both the buttons and the menus. The parts hold references to *doc_ and to
// this window, so doc_ is made before them.
QxResp12::QxResp12(QWidget* parent)
    : QMainWindow(parent), doc_(std::make_unique<RespDoc>()), kit_(new QWidget(this)) {
  setObjectName("Zenk3D_Vib2");
  setCentralWidget(kit_.Form());
  platform::SetFixedTwipsSize(kit_.Form(), kClientWidth, kClientHeight);
  kit_.Build(kWindowControls);
  TabMain = kit_.Get<QTabWidget>("TabMain");
  conditions_ = std::make_unique<RespConditionsPage>(kit_, kit_.Control("PageCond"), *this);
  results_ = std::make_unique<RespResultPage>(kit_, kit_.Control("PageRes"), doc_->Model, doc_->View, *this);
  picture_ = std::make_unique<RespPicturePane>(kit_, kit_.Control("PageRes"), *doc_, *this);
  outputs_ = std::make_unique<RespOutputCommands>(*doc_, *this);
  commands_ = RespCommands(this);
  // Every part has made its buttons: each declared button runs its command.
  commands::RunButtonsOnClick(this, commands_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  // Comes after commands_ is filled, because the menu entries are made from the registry's
  // declarations.
  BuildMenus();
  // The signal also comes when the code itself changes the page, as ShowValidity does, so the
  // session flags must be right before a page is chosen.
  connect(TabMain, &QTabWidget::currentChanged, this, [this] {
    StopAnimation();
    DspPicVib();
  });
  // The picture takes what is more than the designed size; the picture
  // and the grids give what is less, down to the least height.
  kit_.Form()->setMinimumSize(kit_.Form()->width(), static_cast<int>(kLeastClientHeight / 15));
  kit_.Form()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Without tracking Qt sends move events only while a mouse button is held, and eventFilter would
  // miss the pointer passing over the bare form.
  kit_.Form()->setMouseTracking(true);
  kit_.Form()->installEventFilter(this);
  ShowCaption();
  ShowValidity();
  Layout();
}

void QxResp12::BuildMenus() { commands::BuildMenus(menuBar(), this, RespMenuLayout(), commands_); }

// Members are destroyed in the reverse of their declaration, so the parts and the commands go
// before kit_ and doc_, which they refer to. Keep doc_ and kit_ declared first.
QxResp12::~QxResp12() = default;

// picture_ is null until the constructor has made it, while the two pages already hold this window
// as their host by then. A redraw asked for in that time does nothing.
void QxResp12::DspPicVib() {
  if (picture_ != nullptr) picture_->DspPicVib();
}

bool QxResp12::AnimationRunning() const { return picture_ != nullptr && picture_->AnimationRunning(); }

void QxResp12::StopAnimation() {
  if (picture_ != nullptr) picture_->StopAnimation();
}

void QxResp12::Layout() {
  // A resize may come before the parts exist. results_ is made before picture_, so this one test
  // covers both.
  if (picture_ == nullptr) return;
  // At the designed 1024 by 688 pixels the form is 15360 by 10320 twips, which gives a tab control
  // of 15240 by 9660 and a picture of 9120 by 8640. At the least height, 9720 twips, the tab
  // control is 9060 high and the picture 8040.
  const double w = kit_.Form()->width() * 15.0, h = kit_.Form()->height() * 15.0;
  const double tabWidth = std::max(kClientWidth - 120, w - 120), tabHeight = std::max(kLeastClientHeight - 660, h - 660);
  kit_.SetTwipsGeometry(TabMain, {60, 600, tabWidth, tabHeight});
  results_->Place(tabHeight);
  // The page's controls are placed from the tab control's corner; the
  // picture fills it right of the result tabs and below its strip.
  picture_->Strip().PlacePicture(kit_, std::max(3000.0, tabWidth - 6000 - 120), std::max(3000.0, tabHeight - 900 - 120));
  StopAnimation();
  DspPicVib();
}

void QxResp12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
}

// Qt counts 120 units for one notch of a common wheel, positive when turned away from the user.
// The strip decides whether the turn is meant for the picture; PointerLeft tells it when it is
// not.
void QxResp12::wheelEvent(QWheelEvent* event) { picture_->Strip().WheelTurned(event->angleDelta().y()); }

// The pointer over the bare window: the wheel leaves the picture, and over
// the strip of buttons at the top the animation stops.
void QxResp12::Form_MouseMove(double yTwips) {
  // 840 twips are 56 pixels: a pointer at 40 pixels (600 twips) stops the animation, one at 60
  // pixels (900 twips) does not.
  if (yTwips < 840) StopAnimation();
  picture_->Strip().PointerLeft();
}

bool QxResp12::eventFilter(QObject* watched, QEvent* event) {
  // The filter only watches: the event is passed on to the base class and still reaches the form.
  // The position is in the form's own pixels, as childAt expects, and is turned into twips for
  // Form_MouseMove.
  if (event->type() == QEvent::MouseMove && watched == kit_.Form()) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The window's own surface, not its controls.
    if (kit_.Form()->childAt(mouse->position().toPoint()) == nullptr) {
      Form_MouseMove(platform::PixelsToTwips(mouse->position().y()));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void QxResp12::RunCommand(std::string_view id) { commands_.Execute(id); }

void QxResp12::ShowMessage(const std::string& title, const std::string& text, bool error) {
  platform::MsgBox(text, platform::MsgButtons::Ok, error ? platform::MsgIcon::Error : platform::MsgIcon::Information,
                   title);
}

// With "run1.ZR12" as the caption name the title ends in "- [run1.ZR12]"; with an empty name the
// designed caption stands alone.
void QxResp12::ShowCaption() {
  std::string caption = kCaption;
  const std::string& shown = doc_->Session.CaptionFileName;
  if (!shown.empty()) caption += "- [" + shown + "]";
  setWindowTitle(QString::fromStdString(caption));
}

// Brings the tabs, buttons and menus in line with the session. It reads the state and does not
// change it, so callers set ResultValid first.
void QxResp12::ShowValidity() {
  const bool valid = doc_->Session.ResultValid;
  TabMain->setTabEnabled(kResultTab, valid);
  // The result page must not stay in front once its result is stale. Choosing page 0 raises
  // currentChanged, which stops the animation and draws again.
  if (!valid && TabMain->currentIndex() == kResultTab) TabMain->setCurrentIndex(0);
  for (const commands::Command& c : commands_.All()) {
    // A command with no button name is reached through the menus only and has nothing to enable
    // here.
    if (!c.Button.empty()) kit_.Control(c.Button)->setEnabled(commands_.IsEnabled(c.Id));
  }
  // The file outputs only with a result; the entries as their commands'
  // rules say.
  if (QMenu* out = menuBar()->findChild<QMenu*>("MnuFileOut")) out->menuAction()->setEnabled(valid);
  commands::ShowCommandStates(*menuBar(), commands_);
}

// The run's tables stay in the model; only the flags say that they no longer match the conditions.
// With ResultUnsaved set, BtnRead_Click asks before another result is opened. The flags are set
// before the redraw so that the picture is drawn from the new state.
void QxResp12::MarkChanged() {
  doc_->Session.ResultValid = false;
  doc_->Session.ResultUnsaved = true;
  ShowValidity();
  StopAnimation();
  DspPicVib();
}

// Takes left, top, width and height and returns the place really given, which can differ from the
// one asked for. Form_Load writes it back to the settings.
std::array<float, 4> QxResp12::PlaceWindow(const std::array<float, 4>& w) {
  const platform::WindowRect at = startup::RestoreWindowPlace(
      *this, {w[0], w[1], w[2], w[3]},
      [this](double width, double height) { platform::ResizeToOuter(*this, kFrame, width, height); });
  return {at.Left, at.Top, at.Width, at.Height};
}

// The steps build on each other: settings, window place, templates, conditions, then show(), and
// only then whatever file is to be opened, so that its messages appear over a finished window.
bool QxResp12::Form_Load(const RespStartupInputs& inputs) {
  RespSession& session = doc_->Session;
  session.Env = inputs.Env;
  session.WorkFiles = WorkFilesOf(VibProgram::Response, session.Env);
  // The defaults are assigned before the file is read; the other way round they would wipe out
  // what the file gave.
  session.Settings = DefaultRespSettings(session.Env.Paths.WorkDir, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  ReadRespSettings((std::filesystem::path(session.Env.Paths.WorkDir) / kRespSettingsFileName).string(), session.Settings);
  session.Settings.Window = PlaceWindow(session.Settings.Window);
  const RespSettings& settings = session.Settings;
  // The template folder of the program folder's path file (the work
  // folder's "Template" without one); a folder it names that is missing is
  // asked about, and No ends the program.
  const program_files::TemplateFolder folder = program_files::ReadTemplatePath(
      session.Env.Paths.AppDir, session.Env.Paths.WorkDir,
      [](const platform::MsgShown& box) { return platform::MsgBox(box) == platform::MsgAnswer::Yes; });
  // Leaves before show(), so a No ends the program without the window having been opened by this
  // method.
  if (folder.EndProgram) return false;
  const std::string& templates = folder.TemplateDir;
  // The lists must be in place before a result is opened, because OpenResult finds the templates a
  // file names through conditions_->TemplatePathNamed.
  conditions_->SetTemplates(ListTemplates(templates, "LoadPattern"), ListTemplates(templates, "AccePattern"));
  conditions_->SetTemplateFolderComment(folder.TemplateDirName);
  results_->SetNodeGridWidths(settings.NodeGridWidths);
  RespConditions c;
  ConditionsFromSettings(settings, c);
  conditions_->Show(c);
  results_->TxtDelay->setText(QString::fromStdString(settings.AnimDelay));
  results_->TxtDspStep->setText(QString::fromStdString(settings.AnimStep));
  picture_->Strip().ShowZoomStyle();
  show();
  // A saved result named on the command line is opened; the folder of any
  // other file named there becomes the result folder, and the file itself
  // is passed over.
  // Every way a file comes in at the start runs inside the commands' catch:
  // what cannot be opened is told as the command tells it, and the program
  // goes on (or ends, when the frame program asked for a result and none
  // was opened).
  const VibCommandLine arg = ReadVibCommandLine(VibProgram::Response, inputs.CommandLine);
  // Without a folder on the command line the one from the settings stays.
  if (!arg.Folder.empty()) session.Settings.ResultFolder = arg.Folder;
  if (arg.SavedResult) {
    // The start-up goes on whether or not the file could be opened; OpenResult has told the user
    // by then.
    commands_.RunCaught([&] { OpenResult((std::filesystem::path(arg.Folder) / arg.FileName).string()); });
    return true;
  }
  // The frame program's exchange file in the work folder: its structure,
  // or its open form (or an empty file), which asks for a saved result; a
  // Cancel then ends the program. Started on its own (from the launcher)
  // nothing was handed over: the window stays empty.
  const std::string& exchange = session.WorkFiles.ExchangeFile;
  std::error_code ec;
  // With the error code given, a path that cannot be examined yields false in place of an
  // exception, and the start goes on as if nothing had been handed over.
  if (!std::filesystem::is_regular_file(exchange, ec)) {
    DspPicVib();
    return true;
  }
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(exchange);
  } catch (const std::exception& e) {
    ShowMessage("構造データの読込", platform::MessageText(e), true);
    return true;
  }
  if (!lines.empty() && lines.front() != kVibOpenCommand) {
    // The answer of ReadExchange is not used: it shows read errors itself, and the window stays
    // open without a structure.
    commands_.RunCaught([&] { ReadExchange(exchange); });
    return true;
  }
  // Cleared so that BtnRead_Click goes straight to the file dialog and does not ask about an
  // unsaved result.
  session.ResultUnsaved = false;
  commands_.RunCaught([&] { BtnRead_Click(); });
  // BtnRead_Click returns nothing, so the flag that OpenResult sets on success serves as the
  // answer. A cancelled dialog and a file that failed to open both leave it unset.
  return session.ResultValid;
}

// The file is read into local tables first, so a file that is refused or throws leaves the model
// and the window as they were. An outcome other than Structure returns false without a message; an
// exception shows one.
bool QxResp12::ReadExchange(const std::string& path) {
  try {
    std::vector<std::string> lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    VibStructTables tables;
    if (ReadVibTmp(in, tables) != VibReadOutcome::Structure) return false;
    RespDocModel& model = doc_->Model;
    // The cast assigns only the RespShownRun part of the model. Resetting it drops the tables and
    // report lines of the former run, which do not belong to the new structure.
    static_cast<RespShownRun&>(model) = RespShownRun{};
    model.Structure = std::move(tables);
    // The lines are kept for the saved result, which stores them beside the report. They are moved
    // only now, after ReadVibTmp has finished with them.
    model.ExchangeLines = std::move(lines);
    model.HasStructure = true;
    model.DataFileName = model.Structure.SourceDataName.empty() ? "NO_NAME" : model.Structure.SourceDataName;
    model.StructureFile = path;
    doc_->Session.ResultValid = false;
    doc_->Session.ResultUnsaved = false;
    ShowValidity();
    // The outlines belong to the former structure and have to be read again before the picture is
    // drawn.
    picture_->ReadOutlinesAgain();
    DspPicVib();
    return true;
  } catch (const std::exception& e) {
    ShowMessage("構造データの読込", platform::MessageText(e), true);
    return false;
  }
}

// Without lumped masses there is nothing to confirm and the answer is true at once. A cancelled
// dialog leaves the structure's masses untouched.
bool QxResp12::ConfirmNodeMasses(const RespConditions& c) {
  if (!c.LumpedMasses) return true;
  VibStructTables& s = doc_->Model.Structure;
  const std::optional<std::vector<double>> confirmed = NodeMassDialog::Edit(NodeMassesOf(s), this);
  if (!confirmed) return false;
  // The masses edited stay with the structure for the next calculation.
  const std::vector<double>& edited = *confirmed;
  // Nodes count from 1 and slot 0 is passed over, so 3 nodes need a vector of 4. Should the vector
  // be shorter, the nodes beyond it keep their masses.
  for (int i = 1; i <= s.NodeCount && static_cast<std::size_t>(i) < edited.size(); ++i) {
    s.NodeMass[i] = edited[static_cast<std::size_t>(i)];
  }
  return true;
}

// Goes through checks that each can stop the run: structure, plan, question, masses, preparation.
// Until they have passed, ResultValid is not touched; from then on a run that is broken off or
// fails leaves the window without a valid result.
bool QxResp12::BtnClc_Click() {
  if (!HasStructure()) return false;
  RespDocModel& model = doc_->Model;
  RespSession& session = doc_->Session;
  const RespConditions c = conditions_->Read();
  const RespCalcSettings s = SettingsOf(c, conditions_->ChosenTemplatePath());
  const RespCalcPlan plan = PlanRespCalc(model.Structure, s);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, plan.RefusalTitle);
    return false;
  }
  if (plan.Question && platform::MsgBox(*plan.Question, platform::MsgButtons::OkCancel, platform::MsgIcon::Question,
                                        "計算時間") != platform::MsgAnswer::Ok) {
    return false;
  }
  // Asked after the question about the calculation time, so that a Cancel there spares the user
  // the dialog, and before PrepareRespCalc, which takes the masses from the structure edited here.
  if (!ConfirmNodeMasses(c)) return false;
  const RespCalcPrepared prepared = PrepareRespCalc(model.Structure, s, plan);
  // A refusal of the structure names the user's file it came from, and the
  // line of each member or material at fault.
  const auto inFile = [&model](const std::string& text) {
    // A structure file "a.tmp" and the text "X" give "a.tmp: X"; without a file name the text
    // stands alone.
    return model.StructureFile.empty() ? text : model.StructureFile + ": " + text;
  };
  if (prepared.Status != VibModelStatus::Ok) {
    std::string text;
    if (prepared.Status == VibModelStatus::BadMembers) {
      // MemberProblemsText is given the file name itself, so this text does not go through inFile
      // as well.
      text = MemberProblemsText(FindMemberProblems(model.Structure, MembersWithoutMaterial::Refuse), model.StructureFile);
    } else {
      // Messages are joined by line breaks: "A" and "B" become two lines with none before the
      // first. With no message at all, kNoSupportsMessage is shown.
      for (const std::string& m : prepared.Messages) text += (text.empty() ? "" : "\n") + m;
      text = inFile(text.empty() ? kNoSupportsMessage : text);
    }
    ShowMessage("計算条件チェック", text, true);
    return false;
  }
  // The result is no longer the one shown until this run has been read.
  session.ResultValid = false;
  ShowValidity();
  const std::unique_ptr<VibCalcWindow> window = MakeRespCalcWindow(this);
  const VibWorkFiles& files = session.WorkFiles;
  const RespRunResult run =
      RunRespCalculation(*window, prepared.Input, RespRunFiles{files.SolverInput, files.MatrixEcho, files.Report});
  // Only Refused and Failed carry a message. Refused is put down to the structure file; any other
  // status that is not Completed returns quietly.
  if (run.Status != RespRunStatus::Completed) {
    if (run.Status == RespRunStatus::Refused) ShowMessage("計算", inFile(run.Message), true);
    if (run.Status == RespRunStatus::Failed) ShowMessage("計算", run.Message, true);
    return false;
  }
  try {
    // The new run is put together beside the model. If the report cannot be read, the exception
    // leaves before the assignment and the model keeps its former content, though ResultValid
    // stays false.
    RespShownRun next;
    next.Structure = model.Structure;
    next.ExchangeLines = model.ExchangeLines;
    next.Model = ReaderModelOf(prepared.Input, next.Structure);
    next.Analysis = prepared.Model;
    // The report read back as the engine left it, its lines kept (not
    // copied) for a saved result.
    textfile::LineSource report(files.Report, textfile::ReadLines(files.Report));
    // The report is read into a copy of the tables, not into the model's own.
    next.Tables = model.Tables;
    ReadRespReport(report, next.Model, next.Tables);
    // Taking the lines empties the source, so this has to follow ReadRespReport.
    next.ReportLines = std::move(report).TakeLines();
    static_cast<RespShownRun&>(model) = std::move(next);
  } catch (const std::exception& e) {
    ShowMessage("計算結果の読込", platform::MessageText(e), true);
    return false;
  }
  // Set before ShowValidity, which would otherwise keep the result tab disabled. ShowRun reads the
  // run from the model, so it comes after the move above.
  session.ResultValid = true;
  session.ResultUnsaved = true;
  results_->ShowRun(SigDigitsOf(c));
  ShowValidity();
  TabMain->setCurrentIndex(kResultTab);
  DspPicVib();
  return true;
}

// Refuses without a message when there is no valid result. As a change of a condition clears
// ResultValid through MarkChanged, the conditions read here are those the result was calculated
// with.
bool QxResp12::SaveResultTo(const std::string& path) {
  RespSession& session = doc_->Session;
  const RespDocModel& model = doc_->Model;
  if (!session.ResultValid) return false;
  RespResultFile f;
  f.DataFileName = model.DataFileName;
  f.Conditions = conditions_->Read();
  if (f.Conditions.LumpedMasses) {
    // The file's list starts at 0 with node 1, so node 5 is AddedMasses[4]; OpenResult adds the 1
    // back.
    for (int i = 1; i <= model.Structure.NodeCount; ++i) f.AddedMasses.push_back(model.Structure.NodeMass[i]);
  }
  f.ModelNodeCount = model.Model.NodeCount;
  f.ModelElemCount = model.Model.ElemCount;
  f.ExchangeLines = model.ExchangeLines;
  f.ReportLines = model.ReportLines;
  f.Title = model.Structure.StructTitle;
  f.Comment = model.Structure.StructComment;
  try {
    SaveRespResultFile(path, f);
  } catch (const std::exception& e) {
    // The file and why it could not be written.
    ShowMessage("現計算結果の保存", std::string("計算結果の保存に失敗しました．\n") + platform::MessageText(e), true);
    return false;
  }
  // Names, folder and flag change only after the file has been written. "/work/run1.ZR12" gives
  // the name "run1.ZR12" and the folder "/work", where the next dialog starts.
  session.ResultFileName = std::filesystem::path(path).filename().string();
  session.CaptionFileName = session.ResultFileName;
  session.Settings.ResultFolder = std::filesystem::path(path).parent_path().string();
  ShowCaption();
  session.ResultUnsaved = false;
  ShowMessage("現データ保存", path + "にデータを保存しました．", false);
  return true;
}

// Works in two stages: the file is read and checked into a local object, then put into the window.
// A failure in the first stage has nothing to undo; one in the second brings back the state kept
// in before.
bool QxResp12::OpenResult(const std::string& path) {
  RespDocModel& model = doc_->Model;
  RespSession& session = doc_->Session;
  OpenedRespResult opened;
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    opened = OpenCheckedRespResult(in, model.Tables, [this](ForcePage page, const std::string& name) {
      return conditions_->TemplatePathNamed(page, name);
    });
  } catch (const std::exception& e) {
    // Nothing of the file was taken over: the window shows what it showed.
    ShowMessage("既存計算結果の読込", std::string("既存計算結果の読込に失敗しました．\n") + platform::MessageText(e), true);
    return false;
  }
  // What the window shows now, to come back to when the result cannot be
  // shown: it is taken in whole or not at all.
  struct Shown {
    // The initializer fills these fields by position, so a new field needs its value at the same
    // place; two strings or two flags exchanged would still compile. The model is moved in, not
    // copied, so until it is filled again before holds the only copy of the former run.
    RespDocModel Model;
    RespConditions Conditions;
    std::string ResultFileName, CaptionFileName, ResultFolder;
    bool ResultValid, ResultUnsaved;
    int Tab;
  } before{std::move(model), conditions_->Read(), session.ResultFileName, session.CaptionFileName,
           session.Settings.ResultFolder, session.ResultValid, session.ResultUnsaved, TabMain->currentIndex()};
  try {
    StopAnimation();
    RespShownRun next;
    next.Structure = std::move(opened.Structure);
    for (std::size_t i = 0; i < opened.File.AddedMasses.size(); ++i) {
      next.Structure.NodeMass[static_cast<int>(i) + 1] = opened.File.AddedMasses[i];
    }
    next.ExchangeLines = std::move(opened.File.ExchangeLines);
    next.Model = std::move(opened.Model);
    next.Tables = std::move(opened.Tables);
    next.ReportLines = std::move(opened.File.ReportLines);
    next.Analysis = std::move(opened.Analysis);
    // A fresh model also clears what lies outside the RespShownRun part, which the cast below does
    // not reach. The fields set after it are the file's own.
    model = RespDocModel{};
    static_cast<RespShownRun&>(model) = std::move(next);
    model.HasStructure = true;
    model.DataFileName = opened.File.DataFileName;
    model.StructureFile = path;
    conditions_->Show(opened.File.Conditions);
    session.ResultFileName = std::filesystem::path(path).filename().string();
    session.CaptionFileName = session.ResultFileName;
    session.Settings.ResultFolder = std::filesystem::path(path).parent_path().string();
    ShowCaption();
    results_->ShowRun(SigDigitsOf(opened.File.Conditions));
    // The flags are set after the conditions and the run have been shown: a change reported by the
    // controls while they are filled would go through MarkChanged and make the result stale.
    session.ResultValid = true;
    session.ResultUnsaved = false;
    ShowValidity();
    TabMain->setCurrentIndex(kResultTab);
    picture_->ReadOutlinesAgain();
    // If the result tab was already in front, choosing it raises no currentChanged, so the picture
    // has to be drawn here.
    DspPicVib();
  } catch (const std::exception& e) {
    StopAnimation();
    // The former run goes back first, since the lines below show it. The flags follow
    // conditions_->Show for the same reason as above, and the tab is chosen after ShowValidity,
    // which could move it to page 0.
    model = std::move(before.Model);
    conditions_->Show(before.Conditions);
    session.ResultFileName = before.ResultFileName;
    session.CaptionFileName = before.CaptionFileName;
    session.Settings.ResultFolder = before.ResultFolder;
    session.ResultValid = before.ResultValid;
    session.ResultUnsaved = before.ResultUnsaved;
    ShowCaption();
    // Without a valid result before, there is no run to fill the result page with.
    if (session.ResultValid) results_->ShowRun(SigDigitsOf(before.Conditions));
    ShowValidity();
    TabMain->setCurrentIndex(before.Tab);
    picture_->ReadOutlinesAgain();
    DspPicVib();
    ShowMessage("既存計算結果の読込", std::string("既存計算結果の読込に失敗しました．\n") + platform::MessageText(e), true);
    return false;
  }
  ShowMessage("既存データ読込", path + "の読込が完了しました．", false);
  return true;
}

// The dialog suggests the last name without its extension ("run1" for "run1.ZR12") and ZR12 is its
// default suffix. No path, or an empty one, means nothing is saved; SaveResultTo tells of success
// or failure itself.
void QxResp12::BtnSave_Click() {
  const RespSession& session = doc_->Session;
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = "現計算結果を保存する";
  r.initialDir = session.Settings.ResultFolder;
  r.fileName = CutFileExt(session.ResultFileName);
  r.filter = kRespResultFilter;
  r.defaultSuffix = "ZR12";
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path && !path->empty()) SaveResultTo(*path);
}

void QxResp12::BtnRead_Click() {
  const RespSession& session = doc_->Session;
  // The question comes before the dialog, and any answer but Ok leaves the shown result alone.
  if (session.ResultUnsaved &&
      platform::MsgBox("現計算結果は未保存ですが既存計算結果を読み込んでもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "既存計算結果を開く") != platform::MsgAnswer::Ok) {
    return;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Open;
  r.title = "既存計算結果を開く";
  r.initialDir = session.Settings.ResultFolder;
  r.fileName = CutFileExt(session.ResultFileName);
  r.filter = kRespResultFilter;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path && !path->empty()) OpenResult(*path);
}

void QxResp12::BtnDampPaste_Click() {
  // A clipboard without text is passed as no value, which keeps it apart from a text that is
  // empty. The damping fields are set only when the paste was accepted.
  const DampPaste p = ReadDampPaste(platform::Clipboard::GetTextBytes().has_value()
                                        ? std::optional<std::string>(platform::Clipboard::GetText())
                                        : std::nullopt);
  if (!p.Accepted) {
    platform::MsgBox(p.Message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kDampPasteTitle);
    return;
  }
  conditions_->SetDamping(p.MassText, p.StiffText);
  platform::MsgBox(p.Message, platform::MsgButtons::Ok, platform::MsgIcon::Information, kDampPasteDoneTitle);
}

void QxResp12::FocusPicture() { picture_->Strip().FocusPicture(); }

RespConditions QxResp12::ShownConditions() const { return conditions_->Read(); }

bool QxResp12::ResultTabShown() const { return TabMain->currentIndex() == kResultTab; }

bool QxResp12::WriteReportPicture(const std::string& path) { return picture_->WriteReportPicture(path); }

QImage QxResp12::PictureShown() { return picture_->Image(); }

// Collects one snapshot for the outputs. Extremes, times and grid cells are taken as the texts on
// the page, so the outputs carry the same rounding as the screen.
RespOutputValues QxResp12::OutputValues(bool withDisp, bool withStress) const {
  const RespDocModel& model = doc_->Model;
  const RespSession& session = doc_->Session;
  RespOutputValues v;
  v.Title = model.Structure.StructTitle;
  v.Comment = model.Structure.StructComment;
  // The result file the caption names, else the frame's data file: never
  // the name an output's dialog took last.
  v.FileDateLine = picture::HeaderLineOf(session.Settings, session.CaptionFileName, model.DataFileName,
                                         report::LocalDate());
  v.DataFileName = model.DataFileName;
  v.Conditions = conditions_->Read();
  v.SigDigits = SigDigitsOf(v.Conditions);
  const RespResultTables& r = model.Tables;
  v.TotalTime = r.TotalTime;
  v.TimeStep = r.TimeStep;
  v.StepCount = r.StepCount;
  v.ShownTime = r.TimeOf(doc_->View.TimeIndex);
  if (v.Conditions.LumpedMasses) {
    // Masses are given only when the conditions add them; the list starts with node 1 at index 0.
    for (int i = 1; i <= model.Structure.NodeCount; ++i) v.Masses.push_back(model.Structure.NodeMass[i]);
  }
  for (std::size_t k = 0; k < kMaxKinds; ++k) {
    v.MaxValue[k] = results_->LblResultMax[k]->text().toStdString();
    v.MaxTime[k] = results_->LblTime[k]->text().toStdString();
  }
  v.WithDisp = withDisp;
  v.WithStress = withStress;
  v.Node = results_->ComboNode->currentText().toStdString();
  v.NodeMax = results_->LblNodeRes[0]->text().toStdString();
  v.NodeMaxTime = results_->LblNodeRes[1]->text().toStdString();
  const platform::FlexGridModel& g = results_->GridNodeModel;
  // Row 0 is passed over, so a grid of 1 row gives no lines and one of 11 rows gives 10.
  for (int row = 1; row < g.Rows(); ++row) {
    std::array<std::string, kNodeGridColumns> cells;
    for (int c = 0; c < kNodeGridColumns; ++c) cells[static_cast<std::size_t>(c)] = g.TextMatrix(row, c);
    v.NodeRows.push_back(cells);
  }
  const platform::FlexGridModel& f = results_->GridForceModel;
  for (int row = 1; row < f.Rows(); ++row) {
    std::array<std::string, kForceGridColumns> cells;
    for (int c = 0; c < kForceGridColumns; ++c) cells[static_cast<std::size_t>(c)] = f.TextMatrix(row, c);
    v.ForceRows.push_back(cells);
  }
  return v;
}

// The settings are written before the window is asked to close, so they are kept even when the
// user then chooses to stay.
void QxResp12::MnuEnd_Click() {
  SaveSettingsFile();
  close();
}

// Reads the present values back from the controls into the session's settings and writes them out.
// Fields not touched here, such as ResultFolder, go out as the session holds them.
void QxResp12::SaveSettingsFile() {
  RespSession& session = doc_->Session;
  RespSettings& s = session.Settings;
  SettingsFromConditions(conditions_->Read(), s);
  s.AnimDelay = results_->TxtDelay->text().toStdString();
  s.AnimStep = results_->TxtDspStep->text().toStdString();
  // Measured with the same kFrame that PlaceWindow uses, so that the size written and the size
  // restored count the same borders.
  const platform::WindowRect at = platform::OuterPlacement(*this, kFrame);
  s.Window = {static_cast<float>(at.Left), static_cast<float>(at.Top), static_cast<float>(at.Width),
              static_cast<float>(at.Height)};
  for (int c = 0; c < kNodeGridColumns; ++c) s.NodeGridWidths[static_cast<std::size_t>(c)] = results_->GridNodeModel.ColWidth(c);
  const startup::SettingsSaveResult r =
      SaveRespSettings((std::filesystem::path(session.Env.Paths.WorkDir) / kRespSettingsFileName).string(), s);
  // A failed save is only told; MnuEnd_Click goes on to close the window.
  if (!r.Ok) platform::MsgBox(SettingsSaveFailure(r));
}

bool QxResp12::Form_QueryUnload() {
  const RespSession& s = doc_->Session;
  // Saving goes through the command, not straight to BtnSave_Click, so that a failure ends in the
  // registry's catch.
  return MayCloseVibWindow(s.ResultValid, s.ResultUnsaved, [this] { commands_.Execute(commands::id::FileSave); });
}

void QxResp12::closeEvent(QCloseEvent* event) {
  // Stopped before the question, so that the animation does not run on behind it. An ignored event
  // keeps the window open, with the animation at rest.
  StopAnimation();
  if (Form_QueryUnload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vibration
