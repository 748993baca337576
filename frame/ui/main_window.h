#pragma once
// The main window of the frame program, the same window in both builds: the
// tab area on the left (TabMain with the input, result and take-off pages),
// the model picture on the right, the command buttons above them and the
// menu bar. The window is a composition of parts that each own their
// controls and handlers:
//
//   InputPages    TabPre and its pages (frame/ui/input)
//   ResultPages   TabPost, its pages and the take-off page (frame/ui/results)
//   PicturePane   Pic1, the picture modes, zoom and animation (frame/ui/picture)
//   CommandBar    the buttons above the tabs (frame/ui/bar)
//   MenuBar       the menu bar and the popups (frame/ui/bar)
//   Commands()    every command of the window, declared once in
//                 frame/ui/commands/frame_command_table: the menus' entries,
//                 the command buttons of every part and the shortcut keys
//                 run them by identifier
//   and the commands that span pages (frame/ui/commands): files, UNDO and
//   REDO, calculation, model checks, start-up and shutdown, the settings
//   menu, outputs and the vibration programs.
//
// Every part builds its controls on the one form through the window's
// FormKit, with the design's names (objectName "OptElemImg(3)" for element 3
// of a control array) and geometry in twips, so that Control("...") finds
// every control of the form whichever part made it. A part reaches outside
// itself only through its host interface, which the window implements by
// handing each call to the part that owns it; a test builds a part alone
// with a host of its own.
//
// The window keeps what belongs to the whole window: its size and the
// layout rules, the main tab control, key preview and the shortcut keys,
// the wheel, the pointer over its background, and the close request.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/commands/key_preview.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/commands/file_commands.h"
#include "frame/ui/commands/frame_command_table.h"
#include "frame/ui/commands/model_check.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/commands/settings_menu.h"
#include "frame/ui/commands/startup_shutdown.h"
#include "frame/ui/commands/undo_commands.h"
#include "frame/ui/commands/vibration_commands.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/picture/picture_mouse.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/results/result_pages.h"
#include "platform/qt/form_kit.h"

class QKeyEvent;
class QTabWidget;

namespace frame {

class BulkEditDialogs;
struct FrameDoc;
struct Placement;
struct ResizeInput;

using platform::TwipsRect;

class Zenk3D12 : public QMainWindow,
                 public InputHost,
                 public ResultHost,
                 public PicturePaneHost,
                 public CommandBarHost,
                 public SettingsMenuHost,
                 public FileCommandsHost,
                 public UndoCommandsHost,
                 public CalcCommandHost,
                 public ModelCheckHost,
                 public StartupShutdownHost,
                 public PictureMouseHost,
                 public DisplayGroupHost {
  Q_OBJECT

 public:
  // The designed client area and the window frame the layout counts around
  // it: the layout rules work on outer sizes, a client area of
  // 15225 x 10275 twips in a window of 15345 x 11085.
  static constexpr double kClientWidth = 15225;
  static constexpr double kClientHeight = 10275;
  static constexpr double kFrameWidth = 120;
  static constexpr double kFrameHeight = 810;

  // The grid widgets show the grid models of the document, which outlives
  // the window.
  explicit Zenk3D12(FrameDoc& doc, QWidget* parent = nullptr);
  ~Zenk3D12() override;

  FrameDoc& Doc() { return doc_; }
  const platform::FormKit& Kit() const { return kit_; }

  // ---- The window's parts ---------------------------------------------
  InputPages& Input() { return *input_; }
  ResultPages& Results() { return *results_; }
  PicturePane& Picture() { return *picture_; }
  PictureMouse& Mouse() { return *mouse_; }
  DisplayGroupCommand& DisplayGroups() { return *displayGroups_; }
  CommandBar& Bar() { return *bar_; }
  MenuBar& Menus() { return *menus_; }
  FileCommands& Files() { return *files_; }
  UndoCommands& Undo() { return *undo_; }
  CalcCommand& Calc() { return *calc_; }
  ModelCheck& Check() { return *check_; }
  SettingsMenu& Settings() { return *settings_; }
  OutputCommands& Outputs() { return *outputs_; }
  VibrationCommands& Vibration() { return *vibration_; }
  StartupShutdown& Startup() { return *startup_; }

  // ---- Form and geometry --------------------------------------------------

  // A control by its name ("TabMain", "OptElemImg(3)"); an unknown name is
  // an error.
  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  // The same, or nullptr for a name the window has no control of.
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  // A control's designed geometry in twips (as last set); a control placed
  // by no twips value is an error.
  TwipsRect TwipsGeometry(const QWidget* control) const { return kit_.TwipsGeometry(control); }

  // The window's outer size as the layout counts it: the client area (the
  // window below its menu bar) plus the designed frame. Start-up records
  // OuterHeightTwips() as DesignHeight before the window is first shown.
  double OuterWidthTwips() const;
  double OuterHeightTwips() const override;
  // Gives the window an outer size (as stored in the settings file), to the
  // nearest pixel.
  void ResizeToOuter(double widthTwips, double heightTwips);

  // ---- Window events ------------------------------------------------------

  // Runs the whole start-up of the window; false when the program has to
  // end. The close request; true when the window may close.
  bool Form_Load(const StartupInputs& inputs);
  bool Form_QueryUnload();
  void Form_Resize();
  void Form_MouseMove(int Button, int Shift, double X, double Y);
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_KeyPress(int& KeyAscii);
  // TabMain's page changes (PreviousTab: the page shown before).
  void TabMain_Click(int PreviousTab);
  void TabMain_MouseMove(int Button, int Shift, double X, double Y);

  // The extra width shared between the tab area and the picture on the page
  // shown; lays the window out and redraws.
  void ArrangeLayout() override;
  // The one redraw of the model picture.
  PassStatus Dsp_Pic() override;
  // What a redraw decided for the commands, menus and pages.
  void ApplyCommandState(const CommandState& c);
  // Hides the spreadsheet commands BtnCopyExcel(0..18), BtnOutPut(8) and
  // MnuExcelOut while the option ChkExcelNotDsp is 1, else shows them.
  void ShowExcelButtons() override;
  // The plane build offers no structure adding, no grid-line copy or move,
  // no vibration programs and no centre of gravity.
  void HidePlaneBuildCommands() override;

  // Runs the command assigned to a key slot; nothing for a slot without one.
  virtual void ExecShortCut(int slot);
  // The window's commands as the frame declares them: every menu entry,
  // command button and shortcut key runs one of them.
  const commands::Registry& Commands() const { return commands_; }
  commands::Registry& Commands() { return commands_; }
  // The built-in key assignment, then the user's file in the work folder
  // over it.
  void InitShortCutTable() override;
  // The key assignment in force.
  commands::ShortCutTable ShortCuts = FrameShortCutScheme().Defaults();

  // The tab control that holds the input, result and take-off pages.
  QTabWidget* TabMain = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // ---- The parts' calls into the window, handed to the part that owns
  // the control or command -----------------------------------------------

  // Picture.
  void FocusPicture() override;
  void ClearPictureModes(int optionCount) override;
  void PictureControlInputs(DrawInputs& in) override;
  void ApplyPassResult(const PassResult& result) override;
  void ShowImgTemplates(const std::vector<std::string>& items, int index) override;
  void ComboImgTemplate_Click() override;
  void EnablePicture() override;
  void SwitchPattern(int pattern) override;
  void StartDimMode(int mode) override;
  bool LeaveDiagramPicture() override;
  void PopupPictureMenu(const QPoint& at) override;
  void ShowDimMenuStates() override;
  void ShowViewMenuStates() override;
  // Pages of the tab controls.
  void ShowMainPage(int page) override;
  void ShowInputPage(int page) override;
  void ShowLoadPage(int page) override;
  void EnableResultsPage(bool enabled) override;
  void ShowFirstResultPage() override;
  bool NodePageShown() override;
  // Input pages.
  void Dsp_Grid_All() override;
  void Change_Unit() override;
  void Change_Unit(const UnitCodes& to) override;
  void Init_Input_Ctrl() override;
  void SetKeepMaterialsOnNew(bool keep) override;
  void CommitEditors() override;
  void CommitEditorsForRun() override;
  void CommitMemberEditor() override;
  void CommitNodeEditor() override;
  void MarkCheckFinding(int member, int node) override;
  void OpenRowEditor(RowEditor editor) override;
  void SetRowEditor(RowEditor editor, int mode) override;
  std::optional<int> RowEditorKey(RowEditor editor) override;
  bool Close_Get_Data_Box() override;
  void InsertNodeOnMember(int member, const QPoint& corner) override;
  void EndPicking() override;
  void EndAnimation() override;
  void EndNodePicking() override;
  void LockWorkingPlane() override;
  void ShowDrawingRegion() override;
  void ShowModelLists() override;
  void ShowCurrentPattern() override;
  void ShowSetUpLists(const GridSetupLists& lists) override;
  void ShowZaisituList() override;
  void SelectFirstGradeGroup() override;
  void ComboZaisituPath_Click() override;
  void ZaiSele_ComboZairyoPath_Click() override;
  bool AllMembersTruss() override;
  std::array<double, 3> SelfWeightFactors() override;
  std::string ElemCheckLevel() override;
  bool ElemAutoRepair() override;
  // Result pages.
  void DspResultGrid() override;
  void SelToriPlane() override;
  void ShowResultNotice() override;
  void LayOutNodeResultGrids() override;
  void PopupResultMenu() override;
  void ShowResultLists(int elemCount, int nodeCount, const std::vector<std::string>& materials) override;
  void ShowFirstDetails() override;
  void ClearResultPages() override;
  void StartResultViewsAgain(int elemCount, int nodeCount) override;
  void ShowRunMaterials(const std::vector<std::string>& materials) override;
  void ShowColumnTemplates(const TemplateLists& templates) override;
  void SelGridForceRow(int member) override;
  void SelGridForce3Row(int member) override;
  void GridNode_Click() override;
  void GridSetuLoad_Click() override;
  void StartDetailAgain(const std::vector<std::string>& members, const std::vector<std::string>& nodes) override;
  void ShowGroupMaterials(const std::vector<std::string>& materials) override;
  // Command bar and menus.
  void ShowUndoRedo(const undo::UndoButtons& buttons) override;
  void ShowCalcRunning(bool running) override;
  void ShowWidthShare(int index) override;
  void MarkViewPreset(int preset, bool on) override;
  // Every menu entry as its command's rules say now.
  void ShowMenuStates() override;
  void RunCommand(std::string_view id) override;
  void RunCaught(const std::function<void()>& work) override;
  // Commands that span parts.
  void mnuconfig_Click(int Index) override;
  void ApplyOutTemplate() override;
  void ShowReadModel() override;
  void ShowViewerResults(const std::string& path) override;
  void ShowCommandState() override;
  bool CalculationRunning() override;
  void SaveLastRunSettings() override;
  // Window.
  void ShowWindow() override;
  platform::WindowRect WindowPlacement() const override;
  platform::WindowRect PlaceWindow(const platform::WindowRect& rect) override;
  void ShiftWindowForClone() override;
  void ShowStoredSettings() override;
  void ShowStoredSwitches() override;

 private:
  ResizeInput SizeNow(bool hasJoints) const;
  void ApplyPlacement(const Placement& placement);
  int MenuBarHeight(int forWidth) const;
  commands::KeyPreviewHandlers KeyHandlers();
  bool IsTabMainSurface(const QWidget* widget) const;

  FrameDoc& doc_;
  // The controls by name and their designed geometry.
  platform::FormKit kit_;
  std::unique_ptr<CommandBar> bar_;
  std::unique_ptr<MenuBar> menus_;
  std::unique_ptr<InputPages> input_;
  std::unique_ptr<ResultPages> results_;
  std::unique_ptr<PicturePane> picture_;
  std::unique_ptr<OutputCommands> outputs_;
  std::unique_ptr<VibrationCommands> vibration_;
  std::unique_ptr<SettingsMenu> settings_;
  std::unique_ptr<UndoCommands> undo_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<CalcCommand> calc_;
  std::unique_ptr<ModelCheck> check_;
  std::unique_ptr<StartupShutdown> startup_;
  std::unique_ptr<PictureMouse> mouse_;
  std::unique_ptr<DisplayGroupCommand> displayGroups_;
  std::unique_ptr<BulkEditDialogs> bulkEditDialogs_;
  commands::Registry commands_;
  // Set once every part is made: the menus' rules reach the parts.
  bool built_ = false;
  bool resizing_ = false;
  // The member and node a data check points at (0 for none); while set they
  // are highlighted in place of the rows being edited.
  int checkMember_ = 0;
  int checkNode_ = 0;
};

}  // namespace frame
