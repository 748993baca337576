#include "vibration/ui/mode/mode_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/program_files/path_files.h"
#include "common/sections/section_library_lists.h"
#include "common/startup/command_line.h"
#include "common/textfile/text_file.h"
#include "common/ui/commands/command_actions.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_engine/mode_animation.h"
#include "vibration/ui/picture/vib_image_settings_fields.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"
#include "common/ui/report/report_print.h"

namespace vibration::mode {

namespace fs = std::filesystem;

namespace {

// The tool strip: name, caption, tool tip.
struct ToolButton {
  const char* Name;
  const char* Caption;
  const char* Tip;
};
constexpr ToolButton kToolButtons[] = {
    {"BtnRead", "開く", "既存計算結果を開きます"},     {"BtnSave", "保存", "現計算結果を保存します"},
    {"BtnCsvOut", "CS&V", ""},                        {"BtnHtmlOut", "&HTML", ""},
    {"BtnClipCopy", "COP&Y", ""},                     {"BtnExcelOut", "E&XL", ""},
    {"BtnBmpOut", "&BMP", ""},
    {"BtnPreView", "プレビュー", "印刷プレビューを表示します"}, {"BtnPdfOut", "PD&F", ""},
    {"BtnPrintConfig", "設定&C", ""},                 {"BtnPrintOut", "印刷&P", ""},
    {"BtnClc", "計算実行(&G)", "計算を実行します"},
};

constexpr double kTabWidth = 4900;
constexpr double kTop = 600;

}  // namespace

ModePictureOptions PictureOptionsOf(const ModeSettings& s) {
  ModePictureOptions o;
  o.NodeNumbers = s.NodeNumbers == 1;
  o.ElemNumbers = s.ElemNumbers == 1;
  o.MatNumbers = s.MatNumbers == 1;
  o.NodeDots = s.NodeDots == 1;
  o.GlobalAxes = s.GlobalAxes;
  o.MemberColours = s.MemberColours;
  o.FontCode = s.TextSize;  // the code itself: the list entry counted from its seventh
  o.KeepSupportsBelow = s.SupportFlipOff == 1;
  o.ModeSize = s.ModeSize;
  o.AxesSize = s.AxesSize;
  o.SupportSize = s.SupportSize;
  o.NodeDotSize = s.NodeDotSize;
  o.MassSize = s.MassSize;
  o.ModeColour = s.ModeColour;
  o.MassColour = s.MassColour;
  o.AutoNodeNumbers = s.NodeNumbersAside == 1;
  o.MemberAxes = s.MemberAxes == 1;
  o.StrongAxisThick = s.StrongAxisBold == 1;
  o.MemberAxesSize = s.MemberAxesSize;
  o.SectionShapes = s.SectionShapes;
  o.SectionSize = s.SectionSize;
  o.SectionColour = s.SectionColour;
  return o;
}

picture::VibImageSettings ImageSettingsOf(const ModeSettings& s) {
  picture::VibImageSettings v;
  picture::SharedImageSettingsOf(s, v);
  v.MemberColouring = s.MemberColours;
  v.FontSetting = s.TextSize;
  v.DeformSize = s.ModeSize;
  v.ClickAngle = std::to_string(s.ClickRotation);
  v.OffsetAngle = std::to_string(s.OffsetAngle);
  v.ShapeColour = s.ModeColour;
  return v;
}

void ApplyImageSettings(const picture::VibImageSettings& v, ModeSettings& s) {
  picture::ApplySharedImageSettings(v, s);
  s.MemberColours = static_cast<std::int16_t>(v.MemberColouring);
  s.TextSize = static_cast<std::int16_t>(v.FontSetting);
  s.ModeSize = v.DeformSize;
  s.ModeColour = v.ShapeColour;
}

void QxMode12::MnuImgConfig_Click() {
  StopAnimation();
  ModeDocSession& s = doc_.Session;
  picture::VibImageSettings current = ImageSettingsOf(s.Settings);
  current.WheelZoomIn = picture_->Strip().ViewControl().WheelZoomIn;
  current.WheelRotateClockwise = picture_->Strip().ViewControl().WheelRotateClockwise;
  const std::optional<picture::VibImageSettings> chosen =
      picture::ShowVibImgSet(current, picture::VibProgramKind::Mode, this);
  if (!chosen) return;
  const bool sectionsShown = s.Settings.SectionShapes >= 1;
  ApplyImageSettings(*chosen, s.Settings);
  s.Picture = PictureOptionsOf(s.Settings);
  picture_->Strip().SetWheel(chosen->WheelZoomIn, chosen->WheelRotateClockwise);
  if (!sectionsShown && s.Settings.SectionShapes >= 1) s.Outlines.ToRead = true;
  DspPicMode();
}

QxMode12::QxMode12(ModeDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc), kit_(this) {
  setObjectName("QxMode12");
  setWindowTitle(kModeCaption);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  double left = 120;
  for (const ToolButton& b : kToolButtons) {
    const bool calc = std::string_view(b.Name) == "BtnClc";
    auto* button = kit_.Make<QPushButton>(central, b.Name, {calc ? 3300.0 : left, 120, calc ? 1700.0 : 860, 400}, b.Caption);
    if (*b.Tip != 0) button->setToolTip(b.Tip);
    if (!calc) left += 880;
  }
  kit_.Get<QPushButton>("BtnClc")->setEnabled(false);
  TabMain = kit_.Make<QTabWidget>(central, "TabMain", {120, kTop, kTabWidth - 120, 8900});
  QWidget* page0 = kit_.AddPage(TabMain, "解析条件設定");
  QWidget* page1 = kit_.AddPage(TabMain, "計算結果");
  conditions_ = std::make_unique<ConditionPage>(*this, kit_, page0);
  results_ = std::make_unique<ResultPage>(*this, kit_, page1);
  picture_ = std::make_unique<ModePicturePane>(*this, kit_, central);
  picture_->AnimationButton = results_->BtnAnimation;
  picture_->FrameDelay = [this] { return FrameDelayMs(results_->TxtDelay->text().toStdString()); };
  commands_ = std::make_unique<ModeCommands>(*this);
  commands_->PictureImage = [this] { return picture_->Strip().Pic1->Canvas().Image(); };
  commands_->ShownPicture = picture_.get();
  // The calculate button stands at the right of the tool strip.
  kit_.SetTwipsGeometry(kit_.Control("BtnClc"), {left + 200, 120, 1700, 400});
  BuildCommands();
  BuildMenus();
  commands::RunButtonsOnClick(this, registry_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  connect(TabMain, &QTabWidget::currentChanged, this, [this] { StopAnimation(); });
  platform::SetFixedTwipsSize(central, kClientWidth, kClientHeight);
  central->setMinimumSize(central->size());
  central->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  doc_.Session.Picture = PictureOptionsOf(doc_.Session.Settings);
  ShowResults();
}

QxMode12::~QxMode12() = default;

void QxMode12::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu("ファイル(&F)");
  file->setObjectName("MnuFile");
  commands::AddCommandEntry(file, "MnuRead", registry_, "file.read");
  commands::AddCommandEntry(file, "MnuSave", registry_, "file.save");
  file->addSeparator();
  QMenu* out = file->addMenu("ファイル出力(&F)");
  out->setObjectName("MnuFileOut");
  commands::AddCommandEntry(out, "MnuCsvOut", registry_, "out.csv");
  commands::AddCommandEntry(out, "MnuHtmlOut", registry_, "out.html");
  commands::AddCommandEntry(out, "MnuBmpOut", registry_, "out.bmp");
  commands::AddCommandEntry(file, "MnuPrintOut", registry_, "out.print");
  commands::AddCommandEntry(file, "MnuExcelOut", registry_, "out.excel");
  file->addSeparator();
  commands::AddCommandEntry(file, "MnuEnd", registry_, "file.end");
  QMenu* view = bar->addMenu("表示(&V)");
  view->setObjectName("MnuView");
  commands::AddCommandEntry(view, "MnuViewNodeNo", registry_, "view.node_numbers");
  commands::AddCommandEntry(view, "MnuViewElemNo", registry_, "view.elem_numbers");
  commands::AddCommandEntry(view, "MnuViewZaiNo", registry_, "view.mat_numbers");
  view->addSeparator();
  commands::AddCommandEntry(view, "MnuImgConfig", registry_, "view.img_config");
  connect(view, &QMenu::aboutToShow, this, [this, view] {
    const ModePictureOptions& o = doc_.Session.Picture;
    for (QAction* a : view->actions()) {
      if (a->objectName() == "MnuViewNodeNo") a->setChecked(o.NodeNumbers);
      if (a->objectName() == "MnuViewElemNo") a->setChecked(o.ElemNumbers);
      if (a->objectName() == "MnuViewZaiNo") a->setChecked(o.MatNumbers);
    }
  });
}

void QxMode12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
}

// The picture takes what the window gives beyond its designed size.
void QxMode12::Layout() {
  if (picture_ == nullptr || centralWidget() == nullptr) return;
  const double w = centralWidget()->width() * 15.0, h = centralWidget()->height() * 15.0;
  const double picLeft = kTabWidth + 120;
  kit_.SetTwipsGeometry(picture_->Strip().Pic1, {picLeft, 1020, std::max(3000.0, w - picLeft - 120), std::max(3000.0, h - 1140)});
  kit_.SetTwipsGeometry(TabMain, {120, kTop, kTabWidth - 120, std::max(8900.0, h - kTop - 120)});
  picture_->Strip().Pic1->Canvas().Resize(std::max(1, picture_->Strip().Pic1->width()), std::max(1, picture_->Strip().Pic1->height()));
  StopAnimation();
  DspPicMode();
}

void QxMode12::DspPicMode() { picture_->DspPicMode(); }

void QxMode12::ShowResults() {
  const bool present = doc_.Session.Flags.Present;
  if (!present && TabMain->currentIndex() == 1) TabMain->setCurrentIndex(0);
  TabMain->setTabEnabled(1, present);
  for (const char* name : {"BtnSave", "BtnCsvOut", "BtnHtmlOut", "BtnClipCopy", "BtnExcelOut", "BtnAnimation", "BtnGenAVI", "BtnPreView",
                           "BtnPdfOut", "BtnPrintOut"}) {
    kit_.Control(name)->setEnabled(present);
  }
  conditions_->SetMassesFixed(doc_.Model.HasStructure && HasNodeMasses(doc_.Model.Structure));
  results_->Show();
}

bool QxMode12::ReadExchangeFile(const std::string& path) {
  VibStructTables t;
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    if (ReadVibTmp(in, t, {3.141592653589793}) != VibReadOutcome::Structure) return false;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, kModeTitle);
    return false;
  }
  StopAnimation();
  doc_.Model = ModeDocModel{};
  doc_.Model.HasStructure = true;
  doc_.Model.Structure = std::move(t);
  doc_.Model.ExchangeLines = std::move(lines);
  doc_.Session.Outlines.ToRead = true;
  doc_.Session.Flags.Present = false;
  doc_.Session.SelectedMode = 0;
  conditions_->ShowCriticalDamping("", "");
  ShowResults();
  return true;
}

void QxMode12::ReadSectionLibrary() {
  ModeDocSession& s = doc_.Session;
  picture::ReadOutlineLibrary(s.ProgramFolder, s.WorkFolder, s.SectionFolders, s.SectionLibrary);
  s.Outlines.ToRead = true;
}

void QxMode12::wheelEvent(QWheelEvent* event) {
  picture_->Strip().WheelTurned(event->angleDelta().y());
  event->accept();
}

bool QxMode12::Form_Load(const ModeStartupInputs& inputs) {
  VibEnvironment environment;
  const env::EnvSetupResult setup = InitVibEnv(VibProgram::Mode, inputs.Env, environment);
  for (const platform::MsgShown& m : setup.Messages) platform::MsgBox(m);
  if (!setup.Ok) return false;
  ModeDocSession& s = doc_.Session;
  s.ProgramFolder = environment.Paths.AppDir;
  s.WorkFolder = environment.Paths.WorkDir;
  s.WorkFiles = WorkFilesOf(environment);
  s.Settings = DefaultModeSettings(s.WorkFolder, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  ReadModeSettings((fs::path(s.WorkFolder) / kModeSettingsFileName).string(), s.Settings);
  s.Picture = PictureOptionsOf(s.Settings);
  ReadSectionLibrary();
  report::TakeSystemPrinter(commands_->Report());
  picture_->Strip().ShowZoomStyle();
  ModeConditions c = conditions_->Conditions();
  c.AccuracyName = s.Settings.AccuracyName;
  c.Divisions = s.Settings.Divisions;
  c.SignificantDigits = s.Settings.SignificantDigits;
  c.DampMassRate = s.Settings.DampMassRate;
  c.DampStiffRate = s.Settings.DampStiffRate;
  conditions_->SetConditions(c);
  results_->TxtDelay->setText(QString::fromStdString(s.Settings.FrameDelay));

  const std::string arg = startup::StripQuotes(inputs.CommandLine);
  bool opened = false;
  if (!arg.empty()) {
    std::error_code ec;
    if (fs::is_regular_file(arg, ec)) {
      std::string upper = fs::path(arg).filename().string();
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (upper.size() >= 4 && upper.compare(upper.size() - 4, 4, "ZM12") == 0) {
        s.Flags.Held = false;
        opened = commands_->ReadResultFile(arg);
      } else {
        opened = ReadExchangeFile(arg);
      }
    }
  }
  if (!opened) {
    std::error_code ec;
    if (fs::is_regular_file(s.WorkFiles.ExchangeFile, ec)) ReadExchangeFile(s.WorkFiles.ExchangeFile);
  }
  s.Flags.Held = false;
  s.Flags.Unsaved = false;
  kit_.Control("BtnClc")->setEnabled(true);
  const auto& w = s.Settings.Window;
  if (w[2] > 0 && w[3] > 0) {
    resize(static_cast<int>(w[2] / 15), static_cast<int>(w[3] / 15));
    move(static_cast<int>(w[0] / 15), static_cast<int>(w[1] / 15));
  }
  show();
  ShowResults();
  Layout();
  return true;
}

bool QxMode12::Form_QueryUnload() {
  if (!doc_.Session.Flags.Unsaved) return true;
  const platform::MsgAnswer a = platform::MsgBox("現計算結果は未保存です。\r\n計算結果を保存しますか？", platform::MsgButtons::YesNoCancel,
                                                 platform::MsgIcon::Warning, "終了確認");
  if (a == platform::MsgAnswer::Yes) {
    registry_.Execute("file.save");
    return false;
  }
  return a == platform::MsgAnswer::No;
}

void QxMode12::closeEvent(QCloseEvent* event) {
  StopAnimation();
  if (Form_QueryUnload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void QxMode12::SaveSettings() {
  ModeSettings& s = doc_.Session.Settings;
  const ModeConditions c = conditions_->Conditions();
  s.AccuracyName = c.AccuracyName;
  s.AccuracyIndex = static_cast<std::int16_t>(conditions_->ComboSeido->currentIndex());
  s.Divisions = static_cast<std::int16_t>(c.Divisions);
  s.SignificantDigits = static_cast<std::int16_t>(c.SignificantDigits);
  s.DampMassRate = c.DampMassRate;
  s.DampStiffRate = c.DampStiffRate;
  s.FrameDelay = results_->TxtDelay->text().toStdString();
  const ModePictureOptions& o = doc_.Session.Picture;
  s.NodeNumbers = o.NodeNumbers ? 1 : 0;
  s.ElemNumbers = o.ElemNumbers ? 1 : 0;
  s.MatNumbers = o.MatNumbers ? 1 : 0;
  s.NodeDots = o.NodeDots ? 1 : 0;
  s.GlobalAxes = static_cast<std::int16_t>(o.GlobalAxes);
  const QRect g = geometry();
  s.Window = {static_cast<float>(g.x() * 15), static_cast<float>(g.y() * 15), static_cast<float>(g.width() * 15),
              static_cast<float>(g.height() * 15)};
  const startup::SettingsSaveResult r = SaveModeSettings((fs::path(doc_.Session.WorkFolder) / kModeSettingsFileName).string(), s);
  if (!r.Ok) platform::MsgBox(r.Message);
}

}  // namespace vibration::mode
