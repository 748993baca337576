#include "vibration/ui/resp/resp_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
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

#include "common/format/number_format.h"

#include "common/program_files/path_files.h"
#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/form_events.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/resp_model/vib_model_build.h"
#include "vibration/resp_model/wave_templates.h"
#include "vibration/resp_results/resp_csv.h"
#include "vibration/resp_results/resp_damping_paste.h"
#include "vibration/resp_results/resp_file_date_line.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"
#include "vibration/ui/resp/resp_calc_window.h"
#include "vibration/ui/resp/resp_command_table.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {
namespace {

using platform::ControlKind;
using platform::ControlRow;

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

constexpr char kCaption[] = "ゼンク12－動解析 振動応答解析";

bool IsResultFile(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext == ".ZR12" || ext == ".ZR11" || ext == ".ZR10" || ext == ".ZUR";
}

// The templates of a kind ("LoadPattern", "AccePattern") in the folder,
// by file name, with their set time and step; a template whose head cannot
// be read, or gives no time or step, is not listed.
std::vector<TemplateEntry> ListTemplates(const std::string& folder, const char* prefix) {
  std::vector<TemplateEntry> list;
  const QDir dir(QString::fromStdString(folder));
  for (const QString& name : dir.entryList({QString(prefix) + "*.csv"}, QDir::Files, QDir::Name)) {
    TemplateEntry e{name.toStdString(), dir.filePath(name).toStdString()};
    try {
      const WaveTemplate head = ReadTemplateHead(e.Path);
      e.Duration = head.Duration;
      e.Step = head.Step;
    } catch (const std::exception&) {
      continue;
    }
    list.push_back(std::move(e));
    if (list.size() >= 100) break;
  }
  return list;
}

}  // namespace

QxResp12::QxResp12(QWidget* parent) : QMainWindow(parent), kit_(new QWidget(this)) {
  setObjectName("Zenk3D_Vib2");
  setCentralWidget(kit_.Form());
  platform::SetFixedTwipsSize(kit_.Form(), kClientWidth, kClientHeight);
  kit_.Build(kWindowControls);
  TabMain = kit_.Get<QTabWidget>("TabMain");
  conditions_ = std::make_unique<RespConditionsPage>(kit_, kit_.Control("PageCond"), [this] { MarkChanged(); });
  results_ = std::make_unique<RespResultPage>(kit_, kit_.Control("PageRes"));
  picture_ = std::make_unique<RespPicturePane>(*this, kit_, kit_.Control("PageRes"));
  results_->ShownChanged = [this] { DspPicVib(); };
  results_->StopAnimation = [this] { StopAnimation(); };
  results_->FocusPicture = [this] { picture_->Strip().FocusPicture(); };
  outputs_ = std::make_unique<RespOutputCommands>(*this);
  outputs_->PictureImage = [this] { return picture_->Image(); };
  commands_ = RespCommands(*this);
  for (const commands::Command& c : commands_.All()) {
    if (c.Button.empty()) continue;
    auto* button = qobject_cast<QPushButton*>(kit_.Control(c.Button));
    const std::string id = c.Id;
    platform::OnClick(this, button, [this, id] { RunCommand(id); });
  }
  // An entry ">title" stands for the submenu declared under that title,
  // "-" for a separator.
  std::function<void(QMenu*, const RespMenu&)> fill = [&](QMenu* here, const RespMenu& m) {
    for (int i = 0; i < m.Count; ++i) {
      const std::string id = m.Ids[i];
      if (id == "-") {
        here->addSeparator();
        continue;
      }
      if (id.starts_with(">")) {
        for (int k = 0; k < kRespMenuCount; ++k) {
          if (kRespMenus[k].Title == id) fill(here->addMenu(QString::fromUtf8(id.substr(1))), kRespMenus[k]);
        }
        continue;
      }
      const commands::Command* c = commands_.Find(id);
      QAction* action = here->addAction(QString::fromStdString(c->Caption));
      action->setData(QString::fromStdString(id));
      action->setCheckable(c->Checkable);
      connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    connect(here, &QMenu::aboutToShow, this, [this, here] {
      for (QAction* a : here->actions()) {
        if (!a->data().isValid()) continue;
        const std::string id = a->data().toString().toStdString();
        a->setEnabled(commands_.IsEnabled(id));
      }
    });
  };
  for (int m = 0; m < kRespMenuCount; ++m) {
    if (kRespMenus[m].Title[0] != '>') fill(menuBar()->addMenu(QString::fromUtf8(kRespMenus[m].Title)), kRespMenus[m]);
  }
  connect(TabMain, &QTabWidget::currentChanged, this, [this] {
    StopAnimation();
    DspPicVib();
  });
  // The designed size is the least; the picture takes what is more.
  kit_.Form()->setMinimumSize(kit_.Form()->size());
  kit_.Form()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMouseTracking(true);
  ShowCaption();
  ShowValidity();
  Layout();
}

QxResp12::~QxResp12() = default;

void QxResp12::DspPicVib() {
  if (picture_ != nullptr) picture_->DspPicVib();
}

bool QxResp12::AnimationRunning() const { return picture_ != nullptr && picture_->AnimationRunning(); }

void QxResp12::StopAnimation() {
  if (picture_ != nullptr) picture_->StopAnimation();
}

void QxResp12::Layout() {
  if (picture_ == nullptr) return;
  const double w = kit_.Form()->width() * 15.0, h = kit_.Form()->height() * 15.0;
  const double tabWidth = std::max(kClientWidth - 120, w - 120), tabHeight = std::max(kClientHeight - 660, h - 660);
  kit_.SetTwipsGeometry(TabMain, {60, 600, tabWidth, tabHeight});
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

void QxResp12::wheelEvent(QWheelEvent* event) { picture_->Strip().WheelTurned(event->angleDelta().y()); }

// The pointer over the bare window: the wheel leaves the picture, and over
// the strip of buttons at the top the animation stops.
void QxResp12::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = kit_.Form()->mapFrom(this, event->position().toPoint());
  if (at.y() * 15 < 840) StopAnimation();
  picture_->Strip().PointerLeft();
  QMainWindow::mouseMoveEvent(event);
}

// Every other command of the window stops a running animation first.
void QxResp12::RunCommand(std::string_view id) {
  if (id != "anim.run") StopAnimation();
  commands_.Execute(id);
}

void QxResp12::ShowMessage(const std::string& title, const std::string& text, bool error) {
  platform::MsgBox(text, platform::MsgButtons::Ok, error ? platform::MsgIcon::Error : platform::MsgIcon::Information,
                   title);
}

void QxResp12::ShowCaption() {
  std::string caption = kCaption;
  if (!resultFileName_.empty()) caption += " - [" + resultFileName_ + "]";
  setWindowTitle(QString::fromStdString(caption));
}

void QxResp12::ShowValidity() {
  TabMain->setTabEnabled(kResultTab, resultValid_);
  if (!resultValid_ && TabMain->currentIndex() == kResultTab) TabMain->setCurrentIndex(0);
  for (const commands::Command& c : commands_.All()) {
    if (!c.Button.empty()) kit_.Control(c.Button)->setEnabled(commands_.IsEnabled(c.Id));
  }
}

void QxResp12::MarkChanged() {
  resultValid_ = false;
  resultUnsaved_ = true;
  ShowValidity();
  StopAnimation();
  DspPicVib();
}

bool QxResp12::Form_Load(const RespStartupInputs& inputs) {
  env_ = inputs.Env;
  files_ = WorkFilesOf(env_);
  settings_ = DefaultRespSettings(env_.Paths.WorkDir, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  ReadRespSettings((std::filesystem::path(env_.Paths.WorkDir) / kRespSettingsFileName).string(), settings_);
  // The template folder of the program folder's path file (the work
  // folder's "Template" without one); a folder it names that is missing is
  // asked about, and No ends the program.
  const program_files::TemplateFolder folder = program_files::ReadTemplatePath(
      env_.Paths.AppDir, env_.Paths.WorkDir,
      [](const platform::MsgShown& box) { return platform::MsgBox(box) == platform::MsgAnswer::Yes; });
  if (folder.EndProgram) return false;
  const std::string& templates = folder.TemplateDir;
  conditions_->SetTemplates(ListTemplates(templates, "LoadPattern"), ListTemplates(templates, "AccePattern"));
  conditions_->SetTemplateFolderComment(folder.TemplateDirName);
  RespConditions c;
  ConditionsFromSettings(settings_, c);
  conditions_->Show(c);
  results_->TxtDelay->setText(QString::fromStdString(settings_.AnimDelay));
  results_->TxtDspStep->setText(QString::fromStdString(settings_.AnimStep));
  picture_->Strip().ShowZoomStyle();
  show();
  const std::string& file = inputs.FileArgument;
  if (!file.empty() && IsResultFile(file)) return OpenResult(file);
  const std::string exchange = file.empty() ? files_.ExchangeFile : file;
  // Started on its own (from the launcher) nothing was handed over: there
  // is no exchange file to read and nothing to report about it.
  std::error_code ec;
  const bool handedOver = !file.empty() || std::filesystem::is_regular_file(exchange, ec);
  if (handedOver && ReadExchange(exchange)) return true;
  // The frame program asks for a saved result (or handed over nothing).
  BtnRead_Click();
  return resultValid_;
}

bool QxResp12::ReadExchange(const std::string& path) {
  try {
    std::vector<std::string> lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    VibStructTables tables;
    if (ReadVibTmp(in, tables) != VibReadOutcome::Structure) return false;
    shown_ = RespShownRun{};
    shown_.Structure = std::move(tables);
    shown_.ExchangeLines = std::move(lines);
    hasStructure_ = true;
    dataFileName_ = shown_.Structure.SourceDataName.empty() ? "NO_NAME" : shown_.Structure.SourceDataName;
    resultValid_ = false;
    resultUnsaved_ = false;
    ShowValidity();
    picture_->ReadOutlinesAgain();
    DspPicVib();
    return true;
  } catch (const textfile::FileError& e) {
    ShowMessage("構造データの読込", e.what(), true);
    return false;
  }
}

bool QxResp12::BtnClc_Click() {
  if (!hasStructure_) return false;
  const RespConditions c = conditions_->Read();
  const RespCalcSettings s = SettingsOf(c, conditions_->ChosenTemplatePath());
  const RespCalcPlan plan = PlanRespCalc(shown_.Structure, s);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, plan.RefusalTitle);
    return false;
  }
  if (plan.Question && platform::MsgBox(*plan.Question, platform::MsgButtons::OkCancel, platform::MsgIcon::Question,
                                        "計算時間") != platform::MsgAnswer::Ok) {
    return false;
  }
  // The masses added at the nodes are shown for a check first; a cancel
  // ends the calculation, a confirmation keeps what the user set.
  if (s.LumpedMasses) {
    const std::optional<std::vector<double>> masses = NodeMassDialog::Edit(NodeMassesOf(shown_.Structure), this);
    if (!masses) return false;
    for (int i = 1; i <= shown_.Structure.NodeCount; ++i) shown_.Structure.NodeMass[i] = (*masses)[static_cast<std::size_t>(i)];
    DspPicVib();
  }
  const RespCalcPrepared prepared = PrepareRespCalc(shown_.Structure, s, plan);
  if (prepared.Status != VibModelStatus::Ok) {
    std::string text;
    for (const std::string& m : prepared.Messages) text += (text.empty() ? "" : "\n") + m;
    ShowMessage("計算条件チェック", text.empty() ? kNoSupportsMessage : text, true);
    return false;
  }
  // The result is no longer the one shown until this run has been read.
  resultValid_ = false;
  ShowValidity();
  RespCalcWindow window(this);
  const RespRunResult run =
      window.Run(prepared.Input, RespRunFiles{files_.SolverInput, files_.MatrixEcho, files_.Report});
  if (run.Status != RespRunStatus::Completed) {
    if (run.Status != RespRunStatus::Stopped) ShowMessage("計算", run.Message, true);
    return false;
  }
  try {
    RespShownRun next;
    next.Structure = shown_.Structure;
    next.ExchangeLines = shown_.ExchangeLines;
    next.Model = ReaderModelOf(prepared.Input, next.Structure);
    next.Analysis = prepared.Model;
    next.ReportLines = textfile::ReadLines(files_.Report);
    textfile::LineSource report(files_.Report, next.ReportLines);
    next.Tables = shown_.Tables;
    ReadRespReport(report, next.Model, next.Tables);
    shown_ = std::move(next);
  } catch (const textfile::FileError& e) {
    ShowMessage("計算結果の読込", e.what(), true);
    return false;
  }
  resultValid_ = true;
  resultUnsaved_ = true;
  results_->ShowRun(shown_, SigDigitsOf(c));
  ShowValidity();
  TabMain->setCurrentIndex(kResultTab);
  DspPicVib();
  return true;
}

bool QxResp12::SaveResultTo(const std::string& path) {
  if (!resultValid_) return false;
  RespResultFile f;
  f.DataFileName = dataFileName_;
  f.Conditions = conditions_->Read();
  if (f.Conditions.LumpedMasses) {
    for (int i = 1; i <= shown_.Structure.NodeCount; ++i) f.AddedMasses.push_back(shown_.Structure.NodeMass[i]);
  }
  f.ModelNodeCount = shown_.Model.NodeCount;
  f.ModelElemCount = shown_.Model.ElemCount;
  f.ExchangeLines = shown_.ExchangeLines;
  f.ReportLines = shown_.ReportLines;
  f.Title = shown_.Structure.StructTitle;
  f.Comment = shown_.Structure.StructComment;
  try {
    textfile::WriteLines(path, RespResultFileLines(f));
  } catch (const std::exception&) {
    ShowMessage("現計算結果の保存", "計算結果の保存に失敗しました．", true);
    return false;
  }
  resultFileName_ = std::filesystem::path(path).filename().string();
  settings_.ResultFolder = std::filesystem::path(path).parent_path().string();
  ShowCaption();
  resultUnsaved_ = false;
  ShowMessage("現データ保存", path + "にデータを保存しました．", false);
  return true;
}

bool QxResp12::OpenResult(const std::string& path) {
  OpenedRespResult opened;
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    opened = OpenRespResult(in, shown_.Tables);
  } catch (const textfile::FileError& e) {
    // Nothing of the file was taken over: the window shows what it showed.
    ShowMessage("既存計算結果の読込", std::string("既存計算結果の読込に失敗しました．\n") + e.what(), true);
    return false;
  }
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
  shown_ = std::move(next);
  hasStructure_ = true;
  dataFileName_ = opened.File.DataFileName;
  conditions_->Show(opened.File.Conditions);
  resultFileName_ = std::filesystem::path(path).filename().string();
  settings_.ResultFolder = std::filesystem::path(path).parent_path().string();
  ShowCaption();
  results_->ShowRun(shown_, SigDigitsOf(opened.File.Conditions));
  resultValid_ = true;
  resultUnsaved_ = false;
  ShowValidity();
  TabMain->setCurrentIndex(kResultTab);
  picture_->ReadOutlinesAgain();
  DspPicVib();
  ShowMessage("既存データ読込", path + "の読込が完了しました．", false);
  return true;
}

void QxResp12::BtnSave_Click() {
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = "現計算結果を保存する";
  r.initialDir = settings_.ResultFolder;
  r.fileName = CutFileExt(resultFileName_);
  r.filter = kRespResultFilter;
  r.defaultSuffix = "ZR12";
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path && !path->empty()) SaveResultTo(*path);
}

void QxResp12::BtnRead_Click() {
  if (resultUnsaved_ &&
      platform::MsgBox("現計算結果は未保存ですが既存計算結果を読み込んでもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "既存計算結果を開く") != platform::MsgAnswer::Ok) {
    return;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Open;
  r.title = "既存計算結果を開く";
  r.initialDir = settings_.ResultFolder;
  r.fileName = CutFileExt(resultFileName_);
  r.filter = kRespResultFilter;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path && !path->empty()) OpenResult(*path);
}

void QxResp12::BtnDampPaste_Click() {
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

RespOutputValues QxResp12::OutputValues(bool withDisp, bool withStress) const {
  RespOutputValues v;
  v.Title = shown_.Structure.StructTitle;
  v.Comment = shown_.Structure.StructComment;
  std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  FileDateLineSettings header;
  header.HeaderFile = settings_.HeaderFile;
  header.HeaderDate = settings_.HeaderDate;
  header.Delimiters = settings_.Delimiters;
  v.FileDateLine = MakeFileNameDateLine(header, resultFileName_, dataFileName_, today);
  v.DataFileName = dataFileName_;
  v.Conditions = conditions_->Read();
  v.SigDigits = SigDigitsOf(v.Conditions);
  const RespResultTables& r = shown_.Tables;
  v.TotalTime = r.TotalTime;
  v.TimeStep = r.TimeStep;
  v.StepCount = r.StepCount;
  v.ShownTime = r.TimeOf(results_->TimeIndex());
  if (v.Conditions.LumpedMasses) {
    for (int i = 1; i <= shown_.Structure.NodeCount; ++i) v.Masses.push_back(shown_.Structure.NodeMass[i]);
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

bool QxResp12::WriteCsv(const std::string& path, bool withDisp, bool withStress) {
  try {
    RespCsv(OutputValues(withDisp, withStress)).SaveAs(path);
  } catch (const std::exception&) {
    ShowMessage("CSV出力", "CSV出力に失敗しました．", true);
    return false;
  }
  return true;
}

void QxResp12::MnuEnd_Click() {
  SaveSettingsFile();
  close();
}

void QxResp12::SaveSettingsFile() {
  SettingsFromConditions(conditions_->Read(), settings_);
  settings_.AnimDelay = results_->TxtDelay->text().toStdString();
  settings_.AnimStep = results_->TxtDspStep->text().toStdString();
  settings_.NodeGridWidths = {920, 1100, 1100, 1100, 1100};
  for (int c = 0; c < kNodeGridColumns; ++c) {
    settings_.NodeGridWidths[static_cast<std::size_t>(c)] = results_->GridNodeModel.ColWidth(c);
  }
  const startup::SettingsSaveResult r =
      SaveRespSettings((std::filesystem::path(env_.Paths.WorkDir) / kRespSettingsFileName).string(), settings_);
  if (!r.Ok) platform::MsgBox(r.Message);
}

void QxResp12::closeEvent(QCloseEvent* event) {
  StopAnimation();
  // Asked whenever the result or the conditions typed since are unsaved.
  if (resultUnsaved_) {
    const platform::MsgAnswer a =
        platform::MsgBox("現計算結果は未保存です。\r\n計算結果を保存しますか？", platform::MsgButtons::YesNoCancel,
                         platform::MsgIcon::Warning, "終了確認");
    if (a == platform::MsgAnswer::Yes && resultValid_) {
      BtnSave_Click();
      event->ignore();
      return;
    }
    if (a == platform::MsgAnswer::Yes) {
      // No result a result file could hold: the conditions are kept in the
      // settings file, as the end command keeps them, and the window closes.
      SaveSettingsFile();
    }
    if (a == platform::MsgAnswer::Cancel) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace vibration
