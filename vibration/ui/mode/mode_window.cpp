/*
 * Builds the main window and joins its parts, which share one document and reach each other
 * through the window's host methods. A change usually runs the same way: the swing is stopped, the
 * document is altered, ShowResults brings buttons, menus and lists in line with the result flags,
 * and DspPicMode redraws the picture and the menu marks. The constructor only sets up controls and
 * commands; Form_Load must follow it to read the environment, the settings and any file handed
 * over. SaveSettings gathers the values back from the pages before it writes them.
 */
#include "vibration/ui/mode/mode_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "common/commands/command_ids.h"
#include "common/engineering/calc_settings_form.h"
#include "common/textfile/text_file.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/commands/menu_layout.h"
#include "common/ui/startup/window_place.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/core/message_text.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_drawing/mode_report_picture.h"
#include "vibration/mode_engine/mode_animation.h"
#include "vibration/startup/vib_closing.h"
#include "vibration/ui/mode/mode_command_table.h"
#include "vibration/ui/picture/vib_image_settings_fields.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"

namespace vibration::mode {

namespace fs = std::filesystem;

namespace {

namespace id = commands::id;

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

// Twips, as are all positions here: the tabs start at 120 and end at this value, so they are 4780
// wide, and Layout() starts the picture 120 further right, at 5020.
constexpr double kTabWidth = 4900;
constexpr double kTop = 600;

// Fills the dialog's values from the stored settings; the two angles are handed over as text. The
// wheel directions are not among them, since the caller takes those from the view strip.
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

// Takes the dialog's values back into the settings, the numbers narrowed to the 16 bits they are
// stored with.
void ApplyImageSettings(const picture::VibImageSettings& v, ModeSettings& s) {
  picture::ApplySharedImageSettings(v, s);
  s.MemberColours = static_cast<std::int16_t>(v.MemberColouring);
  s.TextSize = static_cast<std::int16_t>(v.FontSetting);
  s.ModeSize = v.DeformSize;
  s.ModeColour = v.ShapeColour;
}

}  // namespace

// The menu's view switches live in the document's view, not in the settings, so they are first
// copied into the settings. Without that step, rebuilding the view from the settings further down
// would undo every switch made since the last copy.
void QxMode12::MnuImgConfig_Click() {
  StopAnimation();
  ModeSettings& s = doc_.Session.Settings;
  KeepPictureOptions(doc_.View.Picture, s);
  picture::VibImageSettings current = ImageSettingsOf(s);
  current.WheelZoomIn = picture_->Strip().ViewControl().WheelZoomIn;
  current.WheelRotateClockwise = picture_->Strip().ViewControl().WheelRotateClockwise;
  const std::optional<picture::VibImageSettings> chosen =
      picture::ShowVibImgSet(current, picture::VibProgramKind::Mode, this);
  // A cancelled dialog leaves the picture and the wheel directions as they were, but the swing
  // stays stopped.
  if (!chosen) return;
  const bool sectionsShown = s.SectionShapes >= 1;
  ApplyImageSettings(*chosen, s);
  doc_.View.Picture = PictureOptionsOf(s);
  picture_->Strip().SetWheel(chosen->WheelZoomIn, chosen->WheelRotateClockwise);
  // The outlines are marked for reading only when section shapes go from hidden to shown; if they
  // were shown before, the outlines already held stay in use.
  if (!sectionsShown && s.SectionShapes >= 1) doc_.View.Outlines.ToRead = true;
  DspPicMode();
}

// The order of construction matters. The result page comes before the picture pane, which borrows
// its animation button and delay box, and the command table is filled before the menus and button
// clicks are tied to it.
QxMode12::QxMode12(ModeDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc), kit_(this) {
  setObjectName("QxMode12");
  setWindowTitle(kModeCaption);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  double left = 120;
  for (const ToolButton& b : kToolButtons) {
    const bool calc = std::string_view(b.Name) == "BtnClc";
    // The eleven ordinary buttons are 860 wide at steps of 880, so left ends at 120 + 11 * 880 =
    // 9800. The calculate button gets a provisional place here and moves to 10000 once the loop's
    // end position is known.
    auto* button = kit_.Make<QPushButton>(central, b.Name, {calc ? 3300.0 : left, 120, calc ? 1700.0 : 860, 400}, b.Caption);
    if (*b.Tip != 0) button->setToolTip(b.Tip);
    if (!calc) left += 880;
  }
  // Stays disabled until Form_Load has finished its start-up work.
  kit_.Get<QPushButton>("BtnClc")->setEnabled(false);
  TabMain = kit_.Make<QTabWidget>(central, "TabMain", {120, kTop, kTabWidth - 120, 8900});
  QWidget* page0 = kit_.AddPage(TabMain, "解析条件設定");
  QWidget* page1 = kit_.AddPage(TabMain, "計算結果");
  conditions_ = std::make_unique<ConditionPage>(*this, kit_, page0);
  results_ = std::make_unique<ResultPage>(*this, kit_, page1, doc_);
  picture_ = std::make_unique<ModePicturePane>(kit_, central, doc_);
  picture_->AnimationButton = results_->BtnAnimation;
  picture_->FrameDelay = [this] { return FrameDelayMs(results_->TxtDelay->text().toStdString()); };
  commands_ = std::make_unique<ModeCommands>(*this, doc_);
  outputs_ = std::make_unique<ModeOutputCommands>(*this, doc_);
  // The calculate button stands at the right of the tool strip.
  kit_.SetTwipsGeometry(kit_.Control("BtnClc"), {left + 200, 120, 1700, 400});
  registry_ = ModeCommandTable(this);
  BuildMenus();
  // The cast yields null for a name that belongs to no control or to one that is not a button.
  commands::RunButtonsOnClick(this, registry_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  // Connected only now because a tab widget also reports a change when its first page is added,
  // and at that moment there was no picture pane to stop.
  connect(TabMain, &QTabWidget::currentChanged, this, [this] { StopAnimation(); });
  platform::SetFixedTwipsSize(central, kClientWidth, kClientHeight);
  // The designed size becomes the lower limit and the upper limit is lifted again below, so the
  // window can grow but its content cannot shrink under the design.
  central->setMinimumSize(central->size());
  // Without tracking, move events would arrive only while a mouse button is held, and eventFilter
  // would miss the plain passing of the pointer.
  central->setMouseTracking(true);
  central->installEventFilter(this);
  central->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  doc_.View.Picture = PictureOptionsOf(doc_.Session.Settings);
  ShowResults();
  ShowViewChecks();
}

QxMode12::~QxMode12() = default;

void QxMode12::BuildMenus() { commands::BuildMenus(menuBar(), this, ModeMenuLayout(), registry_); }

void QxMode12::ShowViewChecks() { commands::ShowCommandStates(*menuBar(), registry_); }

void QxMode12::ViewChanged() {
  StopAnimation();
  DspPicMode();
}

void QxMode12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
}

// The picture takes what the window gives beyond its designed size.
void QxMode12::Layout() {
  // A resize event can come before the constructor has made the picture pane.
  if (picture_ == nullptr || centralWidget() == nullptr) return;
  // Pixels to twips at 15 to the pixel. A client width of 1023 pixels gives 15345, which leaves
  // the picture 15345 - 5020 - 120 = 10205; below 3000 either side of the picture stops shrinking.
  const double w = centralWidget()->width() * 15.0, h = centralWidget()->height() * 15.0;
  const double picLeft = kTabWidth + 120;
  kit_.SetTwipsGeometry(picture_->Strip().Pic1, {picLeft, 1020, std::max(3000.0, w - picLeft - 120), std::max(3000.0, h - 1140)});
  kit_.SetTwipsGeometry(TabMain, {120, kTop, kTabWidth - 120, std::max(8900.0, h - kTop - 120)});
  // The drawing surface follows the widget's size in pixels and never falls below one pixel. The
  // picture must then be drawn again for the new size, which the last step does.
  picture_->Strip().Pic1->Canvas().Resize(std::max(1, picture_->Strip().Pic1->width()), std::max(1, picture_->Strip().Pic1->height()));
  StopAnimation();
  DspPicMode();
}

void QxMode12::DspPicMode() {
  picture_->DspPicMode();
  ShowViewChecks();
}

// Brings everything that depends on a result in line with the Present flag. Callers change the
// flags and the model first, as nothing here alters them.
void QxMode12::ShowResults() {
  const bool present = doc_.Session.Flags.Present;
  // The result page is left before its tab is disabled, so the user does not stay on a page
  // without results.
  if (!present && TabMain->currentIndex() == 1) TabMain->setCurrentIndex(0);
  TabMain->setTabEnabled(1, present);
  // The commands that need results, with their buttons and entries.
  for (const commands::Command& c : registry_.All()) {
    // Commands without a button of their own are skipped here; their menu entries get their state
    // from ShowCommandStates.
    if (c.NeedsResult && !c.Button.empty()) kit_.Control(c.Button)->setEnabled(registry_.IsEnabled(c.Id));
  }
  if (auto* out = findChild<QAction*>("MnuFileOut")) out->setEnabled(present);
  commands::ShowCommandStates(*menuBar(), registry_);
  conditions_->SetMassesFixed(doc_.Model.HasStructure && HasNodeMasses(doc_.Model.Structure));
  results_->Show();
}

void QxMode12::ShowResultTab() {
  TabMain->setTabEnabled(1, true);
  TabMain->setCurrentIndex(1);
}

void QxMode12::ShowCaption() {
  const std::string& path = doc_.Session.ResultPath;
  // Only the file name is shown, not its folder: for a path ending in "a/b.ZM12" the caption ends
  // in " - [b.ZM12]".
  const std::string caption =
      path.empty() ? std::string(kModeCaption) : std::string(kModeCaption) + " - [" + fs::path(path).filename().string() + "]";
  setWindowTitle(QString::fromStdString(caption));
}

// The flags are updated first because ShowResults reads them to decide what stays enabled.
void QxMode12::ConditionChanged() {
  OnConditionChanged(doc_.Session.Flags);
  StopAnimation();
  ShowResults();
  DspPicMode();
}

// Only the way numbers are written changes, so the result flags are left alone and neither the
// swing nor the picture is touched.
void QxMode12::DigitsChanged(int digits) {
  doc_.Session.Settings.SignificantDigits = static_cast<std::int16_t>(digits);
  ShowResults();
}

QImage QxMode12::PictureImage() { return picture_->Strip().Pic1->Canvas().Image(); }

std::optional<report::ReportPicture> QxMode12::ReportPicture() { return picture_->ReportPicture(); }

// Parses into local tables, so the document is changed only after the whole file has been read as
// a structure. A failure shows its message and returns None, and a file that holds no structure
// returns OpenCommand; in both cases the former model remains.
QxMode12::ExchangeRead QxMode12::ReadExchangeFile(const std::string& path) {
  VibStructTables t;
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    if (ReadVibTmp(in, t, {3.141592653589793}) != VibReadOutcome::Structure) return ExchangeRead::OpenCommand;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, kModeTitle);
    return ExchangeRead::None;
  }
  StopAnimation();
  // Replacing the whole model also drops the modes of the former structure. Clearing Present, the
  // selected mode (0 means none) and the critical damping texts below keeps the window from
  // showing values that belong to the old one.
  doc_.Model = ModeDocModel{};
  doc_.Model.HasStructure = true;
  doc_.Model.Structure = std::move(t);
  doc_.Model.ExchangeLines = std::move(lines);
  doc_.Model.StructureFile = path;
  doc_.View.Outlines.ToRead = true;
  doc_.Session.Flags.Present = false;
  doc_.View.SelectedMode = 0;
  conditions_->ShowCriticalDamping("", "");
  ShowResults();
  return ExchangeRead::Structure;
}

// Needs the program and work folders in the session, so Form_Load calls it after setting them. The
// outlines are marked for reading again because they come from this library.
void QxMode12::ReadSectionLibrary() {
  ModeDocSession& s = doc_.Session;
  picture::ReadOutlineLibrary(s.ProgramFolder, s.WorkFolder, s.SectionFolders, s.SectionLibrary);
  doc_.View.Outlines.ToRead = true;
}

void QxMode12::Form_MouseMove(double yTwips) {
  picture_->Strip().PointerLeft();
  // 840 twips are 56 pixels; the tool buttons end at 520.
  if (yTwips < 840) StopAnimation();
}

// Moves over the central widget go to that widget, not to the window, so they are caught here. The
// event is always passed on to the base class and never swallowed.
bool QxMode12::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == centralWidget()) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The window's own surface, not its controls.
    if (centralWidget()->childAt(mouse->position().toPoint()) == nullptr) {
      Form_MouseMove(platform::PixelsToTwips(mouse->position().y()));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void QxMode12::FocusPicture() { picture_->Strip().FocusPicture(); }

void QxMode12::wheelEvent(QWheelEvent* event) {
  picture_->Strip().WheelTurned(event->angleDelta().y());
  event->accept();
}

// Each stage relies on the one before: the environment gives the folders, the folders locate the
// settings file and the section library, and the settings fill the view and the pages before any
// file is opened.
bool QxMode12::Form_Load(const ModeStartupInputs& inputs) {
  VibEnvironment environment;
  const env::EnvSetupResult setup = InitVibEnv(VibProgram::Mode, inputs.Env, environment);
  for (const platform::MsgShown& m : setup.Messages) platform::MsgBox(m);
  if (!setup.Ok) return false;
  ModeDocSession& s = doc_.Session;
  s.ProgramFolder = environment.Paths.AppDir;
  s.WorkFolder = environment.Paths.WorkDir;
  s.WorkFiles = WorkFilesOf(VibProgram::Mode, environment);
  // The defaults come first and the settings file is read over them; the other order would
  // overwrite what the user had kept.
  s.Settings = DefaultModeSettings(s.WorkFolder, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  ReadModeSettings((fs::path(s.WorkFolder) / kModeSettingsFileName).string(), s.Settings);
  // A settings file edited by hand may name any count: the lists write
  // their numbers with 3 to 15 digits.
  s.Settings.SignificantDigits =
      std::clamp(s.Settings.SignificantDigits, engineering::kMinSigDigits, engineering::kMaxSigDigits);
  // The constructor derived the view from the settings as they stood before the file was read, so
  // it is derived anew.
  doc_.View.Picture = PictureOptionsOf(s.Settings);
  ReadSectionLibrary();
  report::TakeSystemPrinter(outputs_->Report());
  picture_->Strip().ShowZoomStyle();
  // Starts from what the page holds and replaces only the five kept values, so that any other
  // condition stays as the page set it.
  ModeConditions c = conditions_->Conditions();
  c.AccuracyName = s.Settings.AccuracyName;
  c.Divisions = s.Settings.Divisions;
  c.SignificantDigits = s.Settings.SignificantDigits;
  c.DampMassRate = s.Settings.DampMassRate;
  c.DampStiffRate = s.Settings.DampStiffRate;
  conditions_->SetConditions(c);
  results_->TxtDelay->setText(QString::fromStdString(s.Settings.FrameDelay));
  // The kept size is the client area's, as the end keeps it.
  auto& w = s.Settings.Window;
  const platform::WindowRect at = startup::RestoreWindowPlace(*this, {w[0], w[1], w[2], w[3]}, [this](double width, double height) {
    resize(platform::TwipsToWholePixels(width), platform::TwipsToWholePixels(height));
  });
  // The place actually used is written back, as it may differ from the one in the file.
  w = {at.Left, at.Top, at.Width, at.Height};

  // A saved result named on the command line is opened; any other file
  // named there is no file of this program and is passed over.
  // Every way a file comes in at the start runs inside the commands' catch:
  // what cannot be opened is told as the command tells it, and the program
  // goes on (or ends, when the frame program asked for a result and none
  // was opened).
  const VibCommandLine arg = ReadVibCommandLine(VibProgram::Mode, inputs.CommandLine);
  if (arg.SavedResult) {
    show();
    registry_.RunCaught([&] { commands_->ReadResultFile((fs::path(arg.Folder) / arg.FileName).string()); });
  } else {
    // The structure the frame program left in the work folder, or its
    // request to open a saved result: the open dialog at once, and the
    // end of the program when no result is opened.
    std::error_code ec;
    // With the error code, a folder that cannot be examined counts as no file instead of throwing.
    const bool handedOver = fs::is_regular_file(s.WorkFiles.ExchangeFile, ec);
    ExchangeRead handed = ExchangeRead::None;
    // If reading throws, handed stays None and the program starts without a structure.
    if (handedOver) registry_.RunCaught([&] { handed = ReadExchangeFile(s.WorkFiles.ExchangeFile); });
    if (handed == ExchangeRead::OpenCommand) {
      s.Flags.Unsaved = false;
      show();
      bool opened = false;
      registry_.RunCaught([&] { opened = commands_->BtnRead_Click(); });
      // Returning false here ends the program before its event loop starts.
      if (!opened) return false;
    }
  }
  // Reset after any file has come in, so a result opened at the start does not raise the question
  // about saving. ShowResults must come later, since the command states are taken anew there.
  s.Flags.Held = false;
  s.Flags.Unsaved = false;
  kit_.Control("BtnClc")->setEnabled(true);
  show();
  ShowResults();
  Layout();
  return true;
}

// The save step is handed over as a callback and runs the ordinary save command, so saving on
// close behaves like saving from the menu.
bool QxMode12::Form_QueryUnload() {
  const ModeResultFlags& f = doc_.Session.Flags;
  return MayCloseVibWindow(f.Present, f.Unsaved, [this] { registry_.Execute(commands::id::FileSave); });
}

void QxMode12::closeEvent(QCloseEvent* event) {
  // The swing is stopped before the question is asked, and it stays stopped if the user decides to
  // keep the window open.
  StopAnimation();
  if (Form_QueryUnload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Conditions and delay are edited in the pages' controls, and the view switches in the document,
// so all are copied into the settings before writing.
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
  KeepPictureOptions(doc_.View.Picture, s);
  // The place is the frame's, as move() takes it at the next start: the
  // client area's place would walk the window down by its title bar at
  // every run.
  const QPoint at = pos();
  // Back to twips at 15 to the pixel: a window at x = 100 is kept as 1500. The position includes
  // the frame while width and height are the client area's, matching move() and resize() at the
  // next start.
  s.Window = {static_cast<float>(at.x() * 15), static_cast<float>(at.y() * 15), static_cast<float>(width() * 15),
              static_cast<float>(height() * 15)};
  const startup::SettingsSaveResult r = SaveModeSettings((fs::path(doc_.Session.WorkFolder) / kModeSettingsFileName).string(), s);
  if (!r.Ok) platform::MsgBox(SettingsSaveFailure(r));
}

}  // namespace vibration::mode
