#pragma once
// The main window of the frame program, the same window in both builds: the
// tab area on the left (TabMain with the input, result and take-off pages
// and their nested tabs and grids), the model picture Pic1 on the right, the
// command buttons above them and the menu bar.
//
// Controls carry the names of the design (objectName "OptElemImg(3)" for
// element 3 of a control array) and are public members, so that the
// subsystems' handlers reach them as they reach the document. Geometry is
// designed in twips (15 twips to a pixel); controls on a tab page are placed
// from the tab control's own top left corner, controls in a frame from the
// frame's.
//
// Conventions: a menu entry or a shortcut key that runs a command presses
// the command's button (Press), whose click handler is the one
// implementation of the command. The window sees every key before the
// control that has the focus (key preview) and turns every wheel notch over
// the window into one zoom or rotation step of the picture.
//
// Handlers whose bodies are empty here belong to other subsystems (input
// tables, editing commands, view interaction, outputs); they are declared
// with the names of the design so that those subsystems fill them in. They
// are virtual, so that a test can put recorders in their place.

#include <QDialog>
#include <QMainWindow>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/analysis/run_state.h"
#include "frame/files/model_file_types.h"
#include "frame/files/undo_replay.h"
#include "frame/ui/settings_values.h"
#include "platform/qt/form_kit.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/settings_menu.h"
#include "frame/ui/input/input_host.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/results/result_host.h"
#include "frame/ui/results/result_pages.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

struct FrameDoc;
struct DrawInputs;
struct CommandState;
struct ViewMenuChecks;
enum class PassStatus;
class frmProgress;
struct StartupInputs;
struct CommandLineFile;
struct Placement;
struct RecentChoice;
struct LaySetSettings;
enum class RecentPurpose : std::int16_t;

using platform::TwipsRect;

class Zenk3D12 : public QMainWindow,
                 public InputHost,
                 public ResultHost,
                 public PicturePaneHost,
                 public CommandBarHost,
                 public MenuBarHost,
                 public SettingsMenuHost {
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
  InputPages& Input() { return *input_; }
  ResultPages& Results() { return *results_; }
  PicturePane& Picture() { return *picture_; }
  CommandBar& Bar() { return *bar_; }
  MenuBar& Menus() { return *menus_; }
  SettingsMenu& Settings() { return *settings_; }
  const platform::FormKit& Kit() const { return kit_; }

  // The window's outer size as the layout counts it: the client area (the
  // window below its menu bar) plus the designed frame. Start-up records
  // OuterHeightTwips() as DesignHeight before the window is first shown.
  double OuterWidthTwips() const;
  double OuterHeightTwips() const;
  // Gives the window an outer size (as stored in the settings file), to the
  // nearest pixel.
  void ResizeToOuter(double widthTwips, double heightTwips);

  // A control by its name ("TabMain", "OptElemImg(3)"); an unknown name is
  // an error.
  QWidget* Control(std::string_view name) const;
  // The same, or nullptr for a name the window has no control of.
  QWidget* FindControl(std::string_view name) const;
  // A control's designed geometry in twips (as last set); a control placed
  // by no twips value is an error.
  TwipsRect TwipsGeometry(const QWidget* control) const;
  void SetTwipsGeometry(QWidget* control, const TwipsRect& rect);

  // Runs the click handler of a command button, as a menu entry or a
  // shortcut key does (a disabled button does nothing).
  void Press(QAbstractButton* button);

  // Window events.
  void Form_Resize();
  void Form_MouseMove(int Button, int Shift, double X, double Y);
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_KeyPress(int& KeyAscii);

  // Layout and picture.
  void ArrangeLayout() override;
  // The one redraw of the model picture; callers that need to know whether
  // it drew check the status.
  PassStatus Dsp_Pic() override;
  // The picture's calls into the window.
  void PictureControlInputs(DrawInputs& in) override;
  void ApplyPassResult(const PassResult& result) override;
  void ApplyCommandState(const CommandState& c);
  // Hides the spreadsheet commands BtnCopyExcel(0..18), BtnOutPut(8) and
  // MnuExcelOut while the option ChkExcelNotDsp is 1, else shows them.
  void ShowExcelButtons() override;
  // The plane build offers no structure adding, no grid-line copy or move,
  // no vibration programs and no centre of gravity.
  void HidePlaneBuildCommands();

  // Shortcut keys: runs the command assigned to a key slot (the shortcut
  // keys fill this).
  virtual void ExecShortCut(int slot);

  // Tab pages (PreviousTab: the page shown before).
  void TabMain_Click(int PreviousTab);
  void TabMain_MouseMove(int Button, int Shift, double X, double Y);

  void ClearPictureModes(int optionCount) override;

  // The command bar's calls into the window.
  void BtnNew_Click() override;
  void BtnRead_Click() override;
  void BtnSave_Click() override;
  void BtnDXFIN_Click() override;
  void BtnClc_Click() override;
  void BtnElemAdd_Click() override;
  void BtnUndoRedo_Click(int Index) override;
  void BtnPrintConfig_Click() override;
  void BtnPreView_Click() override;
  void BtnOutPut_Click(int Index) override;
  void BtnCopyExcel_Click(int Index) override;
  void BtnDynaCmd_Click(int Index) override;
  void BtnElemChk_Click() override;

  // The menus' calls into the window.
  void MnuEnd_Click() override;
  void mnuconfig_Click(int Index) override;
  void MnuDataRestore_Click() override;
  void MnuBatchClc_Click() override;
  void SortNode(int axisOrder) override;
  void SortElem() override;
  void MnuChkData_Click(int Index) override;
  void MnuDynaWeb_Click() override;
  void MnuJuusinCmd_Click(int Index) override;
  void mnuResCopy_Click() override;

  // ---- Start-up and shutdown (main_window_startup.cpp,
  // main_window_commands.cpp) --------------------------------------------

  // Runs the whole start-up of the window. Returns false when the program
  // has to end (the work folder could not be set up, the user chose to end,
  // the output template is missing, or the start-up chooser was closed).
  bool Form_Load(const StartupInputs& inputs);
  // The close request: the save question, the release of the data file's
  // lock. Returns true when the window may close.
  bool Form_QueryUnload();

  // Commands of the shell.
  void StartClone() override;
  void SaveLastRunSettings();

  // Steps of start-up.
  void ReadLastRunSettings();
  bool ReadPathFilesAndTemplates();
  void ShowTemplateLists();
  void SetUpGridsAndLists();
  void ShowStoredSettings();
  void ShowStoredSwitches();
  bool LoadOutputTemplate();
  void OpenCommandLineFile(const std::string& commandLine);
  void OpenCloneFile(const CommandLineFile& file);
  void OpenDataFile(const CommandLineFile& file);
  void ForgetFailedRead();
  bool RunStartUpChooser();

  // Model files (main_window_files.cpp, main_window_undo.cpp).
  enum class OpenOutcome { Read, Failed, Cancelled, Restart };
  OpenOutcome OpenModelFile(const std::string& folder, const std::string& name, ModelReader reader);
  void ShowReadModel();
  void ShowViewerResults(const std::string& path);
  std::optional<RecentChoice> ShowRecentFilesDialog(RecentPurpose purpose);
  void DropDisconnectedMembers();
  void SetUndoRedoBtn();
  void ReplayEdit(const ReplayStep& step, int index, const std::string& text);

  // ---- Analysis (main_window_calc.cpp) ---------------------------------

  // The state of the analysis runs, shared with the continuous
  // calculation and the centre-of-gravity command.
  AnalysisRunState RunState;
  // Name of the history copy restored last; the history dialog preselects it.
  std::string restoredHistoryFile;
  // The progress window of the run going on, or the one a continuous
  // calculation keeps across its patterns; nullptr when none is shown.
  frmProgress* ProgressForm() const;
  void UnloadProgress();
  // The duplicate-member and rounded-coordinate checks of the model-check
  // menu (editing commands).
  virtual void ChkDoubleElem(int& Index);
  virtual void ChkNodeRound(int& Index);

  // The result pages' calls into the window.
  void DspResultGrid() override;
  void SelToriPlane() override;
  void ShowResultNotice() override;
  void FocusPicture() override;
  void PopupResultMenu() override;
  void LayOutNodeResultGrids() override;

  // Output templates, view, editing commands, section dialog.
  void ApplyOutTemplate() override;
  virtual void InitShortCutTable();
  void ComboImgTemplate_Click() override;
  virtual void ExecUndoRedo(const std::string& direction);
  // The settings menu's calls into the window.
  void Dsp_Grid_All() override;
  void Change_Unit() override;
  void MarkViewPreset(int preset, bool on) override;
  void ShowImgTemplates(const std::vector<std::string>& items, int index) override;
  void PressPrintConfig() override;
  void ComboZaisituPath_Click() override;
  void ZaiSele_ComboZairyoPath_Click() override;

  // ---- Controls -------------------------------------------------------

  // The tab control that holds the input, result and take-off pages.
  QTabWidget* TabMain = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building (main_window_controls.cpp, main_window_menus.cpp).
  void BuildTabs();
  void ConnectTab(QTabWidget* tab, void (Zenk3D12::*handler)(int));

  // Geometry.
  void ApplyPlacement(const Placement& placement);
  int MenuBarHeight(int forWidth) const;

  // Keys, mouse and wheel.
  bool KeyPreview(QKeyEvent* event);
  bool IsTabMainSurface(const QWidget* widget) const;


  FrameDoc& doc_;
  // The controls by name and their designed geometry.
  platform::FormKit kit_;
  std::unique_ptr<InputPages> input_;
  std::unique_ptr<ResultPages> results_;
  std::unique_ptr<PicturePane> picture_;
  std::unique_ptr<CommandBar> bar_;
  std::unique_ptr<MenuBar> menus_;
  std::unique_ptr<SettingsMenu> settings_;
  // Parentless, so that it stays usable while this window is disabled.
  std::unique_ptr<QDialog> progress_;
  bool calcRunning_ = false;
  std::unordered_map<const QTabWidget*, int> shownTab_;
  bool resizing_ = false;
};

}  // namespace frame
