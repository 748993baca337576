#pragma once
// The main window of the beam program, Bolk: the command buttons along the
// top, the beam picture with its tools below them, the tab control TabMain
// with the input pages and the result page below the picture, and the menu
// bar. The window is a composition of parts that each own their controls
// and handlers:
//
//   CommandBar    the buttons along the top (beam/ui/bar)
//   MenuBar       the menu bar and the result grid's popup (beam/ui/bar)
//   PicturePane   PicBolk and the controls beside it (beam/ui/picture)
//   InputPages    pages 0 to 3 of TabMain (beam/ui/input)
//   ResultPage    page 4 of TabMain: GridRes, the steps, the column widths
//                 (beam/ui/results)
//   Commands()    every command of the window, declared once in
//                 beam/ui/commands/beam_command_table: the menus' entries,
//                 the command buttons of every part and the shortcut keys
//                 run them by identifier
//   and the commands that span parts (beam/ui/commands): files, undo,
//   history and clone, calculation, settings, start-up and shutdown.
//
// Every part builds its controls on the one form through the window's
// FormKit, with the design's names and geometry in twips, so that
// Control("...") finds every control whichever part made it. A part
// reaches outside itself only through its host interface, which the window
// implements by handing each call to the part that owns it.

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "beam/ui/bar/command_bar.h"
#include "beam/ui/bar/menu_bar.h"
#include "beam/ui/commands/batch_command.h"
#include "beam/ui/commands/calc_command.h"
#include "beam/ui/commands/file_commands.h"
#include "beam/ui/commands/settings_menu.h"
#include "beam/ui/commands/startup_shutdown.h"
#include "beam/ui/commands/undo_commands.h"
#include "beam/ui/export/output_commands.h"
#include "beam/ui/report/report_commands.h"
#include "beam/ui/report/template_commands.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/picture/picture_pane.h"
#include "beam/ui/results/result_page.h"
#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/window_frame.h"

class QTabWidget;

namespace beam {

struct BeamDoc;

class Bolk : public QMainWindow,
             public PicturePaneHost,
             public ResultPageHost,
             public FileCommandsHost,
             public CalcCommandHost,
             public UndoCommandsHost,
             public SettingsMenuHost,
             public StartupShutdownHost,
             public InputHost,
             public OutputCommandsHost,
             public BatchCommandHost {
  Q_OBJECT

 public:
  // The designed client area and the window frame the layout counts
  // around it: the layout rules work on outer sizes, a client area of
  // 15465 x 10275 twips in a window of 15585 x 11085.
  static constexpr double kClientWidth = 15465;
  static constexpr double kClientHeight = 10275;
  static constexpr double kFrameWidth = 120;
  static constexpr double kFrameHeight = 810;
  static constexpr platform::WindowFrame kFrame{kFrameWidth, kFrameHeight};
  // TabMain's page of the results.
  static constexpr int kResultTab = 4;

  explicit Bolk(BeamDoc& doc, QWidget* parent = nullptr);
  ~Bolk() override;

  BeamDoc& Doc() { return doc_; }

  // ---- The window's parts ---------------------------------------------
  CommandBar& Bar() { return *bar_; }
  MenuBar& Menus() { return *menus_; }
  PicturePane& Picture() { return *picture_; }
  InputPages& Input() { return *input_; }
  ResultPage& Results() { return *results_; }
  FileCommands& Files() { return *files_; }
  CalcCommand& Calc() { return *calc_; }
  UndoCommands& Undo() { return *undo_; }
  SettingsMenu& Settings() { return *settings_; }
  StartupShutdown& Startup() { return *startup_; }
  OutputCommands& Outputs() { return *outputs_; }
  TemplateCommands& Templates() { return *templates_; }
  ReportCommands& Reports() { return *reports_; }
  BatchCommand& Batch() { return *batch_; }

  // A control by its name; an unknown name is an error. FindControl gives
  // nullptr for a name the window has no control of.
  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  platform::TwipsRect TwipsGeometry(const QWidget* control) const { return kit_.TwipsGeometry(control); }

  // The window's outer size as the layout counts it.
  double OuterWidthTwips() const;
  double OuterHeightTwips() const override;
  void ResizeToOuter(double widthTwips, double heightTwips);

  // ---- Window events ------------------------------------------------------
  bool Form_Load(const BeamStartupInputs& inputs) { return startup_->Form_Load(inputs); }
  bool Form_QueryUnload() { return startup_->Form_QueryUnload(); }
  void Form_Resize();
  void Form_KeyDown(int& KeyCode, int Shift);
  // Esc: the picture's view tool, node tool and dragging of base points end.
  void Form_KeyPress(int& KeyAscii);
  // TabMain's page changes (PreviousTab: the page shown before).
  void TabMain_Click(int PreviousTab);
  // A press on the tabs: the right button commits every open row editor.
  void TabMain_MouseDown(int Button, int Shift, double X, double Y);
  // The pointer over the tabs stops a running animation.
  void TabMain_MouseMove(int Button, int Shift, double X, double Y);

  // The window's commands as the beam program declares them.
  const commands::Registry& Commands() const { return commands_; }
  commands::Registry& Commands() { return commands_; }
  // Runs the command the key slot is assigned; nothing for a slot without one.
  void ExecShortCutKey(int slot);
  // The key assignment in force.
  commands::ShortCutTable ShortCuts;

  QTabWidget* TabMain = nullptr;

  // ---- The parts' calls, handed to the part that owns them ---------------
  void RunCommand(std::string_view id) override;
  void RunCaught(const std::function<void()>& work) override;
  // Results.
  ResultTableSettings ResultSettings() override;
  QImage PictureImage(int widthPixels, int heightPixels) override;
  BeamCompositionInput CompositionInput() override;
  QImage ShownPicture() override;
  report::ReportPicture ReportPicture(const report::PageSettings& page) override;
  platform::VbColor MaxCellColor() override;
  void FocusPicture() override;
  void PopupResultMenu() override;
  void PopupPictureMenu() override;
  int CurrentPage() override;
  void ShowViewChecks() override;
  std::string TemplateFolder() override;  // also the input pages'
  // Input and picture.
  void InitBolkData() override;
  void DspGridNode() override;
  void DspGridRes() override;
  void DspPicBolk() override;
  void CommitEditors() override;
  void ShowUnitCaptions() override;
  bool ReplayInputEdit(int kind, int index, const std::string& text) override;
  void SelectInputRow(const PicturePick& pick) override;
  void EndBaseMove() override;
  void ShowBasePointBoxes(int heldCondition) override;
  void SwitchPattern(int pattern) override;
  void SetBaseMove(bool on) override;
  void ShowResultState(bool resultsShown) override;
  void EndPictureEditModes() override;
  // Pages and buttons.
  void ShowMainPage(int page) override;
  void EnableResultsPage(bool enabled) override;
  void FocusCalculate() override;
  void ShowCalcRunning(bool running) override;
  void EnableStepButtons(bool enabled) override;
  void FocusStepButton(int index) override;
  void ShowUndoRedo(const undo::UndoButtons& buttons) override;
  void ShowExcelButtons() override;
  // Settings.
  BeamReadOptions ReadOptions() override;
  CalcSettings CalculationSettings() override;
  void SaveMnuFile() override;
  void InitShortCutTable() override;
  void ShowStoredSettings() override;
  void ShowProgramFolder(const BeamProgramFolder& folder) override;
  // Window.
  void ShowWindow() override;
  platform::WindowRect PlaceWindow(const platform::WindowRect& rect) override;
  void ShiftWindowForClone() override;
  // The window's face, its controls and menus, taking clicks and keys or
  // not (off while a continuous calculation runs; its progress window, a
  // window of its own, stays usable).
  void EnableWindowFace(bool enabled) override;
  // The continuous calculation's calls.
  void ShowBatchPattern(int pattern) override;
  BeamOutputView BatchOutputView() override;
  std::optional<std::string> BatchPrinterSetup() override;
  void BatchPrint(const std::string& jobName) override;
  void BatchPdf(const std::string& path) override;
  void WriteBatchHtml(const std::string& path, const BeamHtmlTemplates& html) override;
  void BatchSpreadsheet(int ordinal) override;
  void OpenBatchSpreadsheet() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The tab strip of TabMain or the bare face of one of its pages (the
  // control's own surface, not a control on it).
  bool OnTabMainSurface(QObject* watched, const QEvent* event) const;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:

  BeamDoc& doc_;
  platform::FormKit kit_;
  commands::Registry commands_;
  std::unique_ptr<CommandBar> bar_;
  std::unique_ptr<MenuBar> menus_;
  std::unique_ptr<PicturePane> picture_;
  std::unique_ptr<InputPages> input_;
  std::unique_ptr<ResultPage> results_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<CalcCommand> calc_;
  std::unique_ptr<UndoCommands> undo_;
  std::unique_ptr<SettingsMenu> settings_;
  std::unique_ptr<StartupShutdown> startup_;
  std::unique_ptr<OutputCommands> outputs_;
  std::unique_ptr<TemplateCommands> templates_;
  std::unique_ptr<ReportCommands> reports_;
  std::unique_ptr<BatchCommand> batch_;
  bool resizing_ = false;
  // The turn away from the result page when its results go is the
  // program's, not a page change of the user's: no undo step.
  bool quietPageTurn_ = false;
  // The pattern whose results the result grid was last filled with.
  int gridResPattern_ = 0;
};

}  // namespace beam
