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
#include "platform/qt/qimage_canvas.h"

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

// A picture box: shows a QImageCanvas and reports the mouse in the
// canvas's user coordinates (buttons 1 left, 2 right, 4 middle; shift bits
// 1 Shift, 2 Ctrl, 4 Alt). It does not take the wheel, so the wheel goes on
// to the main window.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const QString& name, QWidget* parent = nullptr);

  platform::QImageCanvas& Canvas() { return canvas_; }

 signals:
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double));

  platform::QImageCanvas canvas_;
};

using platform::TwipsRect;

class Zenk3D12 : public QMainWindow {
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
  void ArrangeLayout();
  // The one redraw of the model picture; callers that need to know whether
  // it drew check the status.
  virtual PassStatus Dsp_Pic();
  // The values of the controls that the redraw reads.
  DrawInputs PictureInputs() const;
  void ApplyCommandState(const CommandState& c);
  void ApplyViewMenuChecks(const ViewMenuChecks& m);
  void vbWheelzoomup();
  void vbWheelzoomdown();
  // Hides the spreadsheet commands BtnCopyExcel(0..18), BtnOutPut(8) and
  // MnuExcelOut while the option ChkExcelNotDsp is 1, else shows them.
  void ShowExcelButtons();
  // The plane build offers no structure adding, no grid-line copy or move,
  // no vibration programs and no centre of gravity.
  void HidePlaneBuildCommands();
  // Sets a button's picture from one of the hidden picture boxes.
  void SetButtonPicture(QAbstractButton* button, QLabel* picture);

  // Shortcut keys: runs the command assigned to a key slot (the shortcut
  // subsystem fills it).
  virtual void ExecShortCut(int slot);

  // Tab pages (PreviousTab: the page shown before).
  void TabMain_Click(int PreviousTab);
  void TabMain_MouseMove(int Button, int Shift, double X, double Y);
  void TabPre_Click(int PreviousTab);
  void TabLoad_Click(int PreviousTab);
  void TabPost_Click(int PreviousTab);
  void TabShosai_Click(int PreviousTab);

  // Picture and picture modes.
  void Pic1_MouseMove(int Button, int Shift, double X, double Y);
  void OptElemImg_Click(int Index);
  void OptNodeImg_Click(int Index);
  void OptImgMode_Click(int Index);
  // The length basis of distributed loads on inclined members (0 基準軸投影長, 1 実長).
  void OptDistLoadMode_Click(int Index);
  void ComboDialogWide_Click();

  // Commands of the input tables and editing subsystems.
  virtual void BtnElemCmd_Click(int Index);
  virtual void BtnNodeCmd_Click(int Index);
  virtual void Set_Txt_Setten(int Mode);

  // Command buttons.
  virtual void BtnNew_Click();
  virtual void BtnRead_Click();
  virtual void BtnSave_Click();
  virtual void BtnDXFIN_Click();
  virtual void BtnClc_Click();
  virtual void BtnElemAdd_Click();
  virtual void BtnUndoRedo_Click(int Index);
  virtual void BtnPrintConfig_Click();
  virtual void BtnPreView_Click();
  virtual void BtnOutPut_Click(int Index);
  virtual void BtnCopyExcel_Click(int Index);
  virtual void BtnDynaMain_Click();
  virtual void BtnDynaCmd_Click(int Index);
  virtual void BtnAnimation_Click();
  virtual void BtnGenAVI_Click();
  virtual void BtnZMCmd_Click(int Index);
  virtual void BtnEtcCmd_Click(int Index);
  virtual void BtnElemCopyMove_Click(int Index);
  virtual void BtnElemChk_Click();
  virtual void BtnGridWall_Click();

  // Menus.
  void MnuFileCmd_Click(int Index);
  void MnuPrintOut_Click();
  void MnuOutPut_Click(int Index);
  void MnuCadOut_Click();
  void MnuExcelOut_Click();
  virtual void MnuEnd_Click();
  virtual void mnuconfig_Click(int Index);
  virtual void MnuViewSet_Click(int Index);
  virtual void MnuViewAxisG_Click(int Index);
  virtual void MnuViewAxisB_Click();
  virtual void MnuViewVesDsp_Click(int Index);
  virtual void MnuViewSenzu_Click(int Index);
  virtual void MnuZaiCol_Click(int Index);
  virtual void MnuDataRestore_Click();
  virtual void MnuBatchClc_Click();
  virtual void MnuSitenPreset_Click(int Index);
  virtual void MnuToolCmd_Click(int Index);
  virtual void MnuSortMode_Click(int Index);
  virtual void MnuChkData_Click(int Index);
  virtual void MnuAniOut_Click(int Index);
  virtual void MnuDim_Click(int Index);
  void MnuDynaCmd_Click(int Index);
  virtual void MnuDynaWeb_Click();
  virtual void MnuJuusinCmd_Click(int Index);
  virtual void mnuResCopy_Click();
  virtual void mnuImgCmd_Click(int Index);
  virtual void mnuGroupCmd_Click(int Index);
  virtual void mnuSelectCmd_Click(int Index);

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
  void StartClone();
  void SaveLastRunSettings();

  // Steps of start-up.
  void ReadLastRunSettings();
  bool ReadPathFilesAndTemplates();
  void ShowTemplateLists();
  void SetUpGridsAndLists();
  void ShowStoredSettings();
  void ShowStoredSwitches();
  void ShowDrawingRegion();
  bool LoadOutputTemplate();
  void OpenCommandLineFile(const std::string& commandLine);
  void OpenCloneFile(const CommandLineFile& file);
  void OpenDataFile(const CommandLineFile& file);
  void ForgetFailedRead();
  bool RunStartUpChooser();
  void LockWorkingPlane();

  // Model files (main_window_files.cpp, main_window_undo.cpp).
  enum class OpenOutcome { Read, Failed, Cancelled, Restart };
  OpenOutcome OpenModelFile(const std::string& folder, const std::string& name, ModelReader reader);
  void ShowReadModel();
  void ShowGradeLists();
  void ShowViewerResults(const std::string& path);
  std::optional<RecentChoice> ShowRecentFilesDialog(RecentPurpose purpose);
  void DropDisconnectedMembers();
  void SetUndoRedoBtn();
  void OpenRowEditor(RowEditor editor);
  void CloseRowEditors();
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

  // ---- Calls into subsystems built elsewhere (main_window_hooks.cpp) ----
  // Each is empty or minimal here and filled in by the subsystem named.

  // View interaction: the load-pattern scroll list and the picture's pattern
  // buttons before every redraw, the axial sign multipliers before a
  // redraw that is not guarded.
  virtual void SetPLoadScrollList();
  virtual void SetSignConvention();

  // Input tables.
  virtual void Init_Input_Ctrl();
  virtual void Change_Unit();
  virtual void Dsp_Grid_All();
  virtual void Set_Txt_Spring(int Mode);
  virtual void Set_Txt_RotSpring(int Mode);
  virtual void Set_Txt_Kyousei(int Mode);
  virtual void Set_Txt_Setugou(int Mode);
  virtual void Set_Txt_Zenk(int Mode);
  virtual void Set_Txt_LoadF(int Mode);
  virtual void Set_Txt_LoadD(int Mode);
  virtual void Set_Txt_LoadM(int Mode);
  virtual void Set_Txt_LoadTD(int Mode);
  virtual void Set_Txt_MassFlag(int Mode);
  // Result tables: filled in by main_window_results.cpp; virtual, so that
  // tests of the pages that call them can record them.
  virtual void DspResultGrid();
  virtual void Dsp_Grid_Shosai();
  virtual void SelToriPlane();
  virtual void ChkShuukeiData();
  virtual void DspShuukeiGrid();
  virtual void ComboZaiBetu_Click();
  virtual void GridForce_Click();

  // ---- Result pages (main_window_results.cpp) ---------------------------
  // The handlers of the result and take-off pages: they move texts between
  // the document and the controls and call the result-table logic.

  // Highlight boxes: the grid's selection shows always while ticked, only
  // with the focus while clear.
  void ChkNodeImg_Click();
  void ChkSetuLoadImg_Click();
  void ChkForceImg_Click();
  void ChkForce3Img_Click();
  void ChkShosaiImg_Click();
  void ChkZaiBetuImg_Click();
  void ChkShousai_Click();
  // Material colouring switches of the material page.
  void ChkZaiImg_Click(int Index);
  // Grid clicks record the row's node or member; with the page's highlight
  // box ticked they select the row or the member's block of rows.
  void GridNode_Click();
  void GridSetuLoad_Click();
  void GridForce3_Click();
  // The right button opens the copy popup for the grid (Button 2 only).
  void GridNode_MouseDown(int Button, int Shift, double X, double Y);
  void GridSetuLoad_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce_MouseDown(int Button, int Shift, double X, double Y);
  void GridNode2_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce2_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce3_MouseDown(int Button, int Shift, double X, double Y);
  // Choosers of the detail pages.
  void ComboShosai_Click();
  void ComboToriNode_Click();
  void OptToriDspSide_Click(int Index);
  // Take-off page.
  void ChkSumSoukei_Click();
  void ComboSumJuryo_Click();
  void ComboSumLen_Click();
  void OptShuukei_Click(int Index);
  void TxtSumYuko_Change();
  // The result grid whose copy popup opened last, for the copy command
  // (dlgReturn): 0 GridNode, 1 GridSetuLoad, 2 GridForce, 3 GridNode2,
  // 4 GridForce2, 5 GridForce3; -1 before any.
  int ResultPopupGrid = -1;
  // Member numbers under the maxima.
  void LblMaxResultENo_Click(int Index);
  void LblZaiBetuEno_Click(int Index);
  // Row jumps: tick the page's highlight box, make the member's first row
  // current and top, and run the grid's click. A member 0 or below does
  // nothing.
  void SelGridForceRow(int elem);
  void SelGridForce3Row(int elem);

  // Output templates, view, editing commands, section dialog.
  virtual void ApplyOutTemplate();
  virtual void InitShortCutTable();
  virtual void ComboImgTemplate_Click();
  virtual void ComboZaisituPath_Click();
  virtual void ZaiSele_ComboZairyoPath_Click();
  virtual void SortNode(int axisOrder);
  virtual void SortElem();
  virtual void ExecUndoRedo(const std::string& direction);
  // Settings dialogs, shown modally: each takes the current values and
  // returns the values confirmed with OK, none after Cancel. The menu reads
  // nothing back from the template and shortcut editors.
  virtual std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current);
  virtual std::optional<ImgSetValues> ShowImgSet(const ImgSetValues& current);
  virtual void ShowPreViewSet(const PreViewSetValues& values);
  virtual std::optional<LaySetSettings> ShowLaySet(const LaySetSettings& current);
  virtual std::optional<OptionSetValues> ShowOptionSet(const OptionSetValues& current);
  virtual void ShowShortCutKeySet();

  // ---- Controls -------------------------------------------------------

  // Command bar.
  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnDXFIN = nullptr;
  QPushButton* BtnElemAdd = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  std::array<QPushButton*, 9> BtnOutPut{};
  QPushButton* BtnDynaMain = nullptr;
  QWidget* PicDynaBtn = nullptr;
  std::array<QPushButton*, 4> BtnDynaCmd{};
  QGroupBox* FrameDialogWide = nullptr;
  QComboBox* ComboDialogWide = nullptr;

  // Picture area.
  PictureBox* Pic1 = nullptr;
  QLabel* ImgCorner = nullptr;
  std::array<QRadioButton*, 3> OptImgMode{};
  std::array<QPushButton*, 3> BtnZMCmd{};
  QComboBox* ComboImgTemplate = nullptr;
  QComboBox* ComboAnimationType = nullptr;
  QPushButton* BtnAnimation = nullptr;
  QPushButton* BtnGenAVI = nullptr;
  std::array<QLabel*, 4> PicAni{};
  std::array<QLabel*, 11> PicIcon{};

  // Tabs.
  QTabWidget* TabMain = nullptr;
  QTabWidget* TabPre = nullptr;
  QTabWidget* TabSagyo = nullptr;
  QTabWidget* TabLoad = nullptr;
  QTabWidget* TabPost = nullptr;
  QTabWidget* TabShosai = nullptr;
  QTabWidget* SSTab2 = nullptr;

  // Input grids.
  platform::FlexGrid* GridSetten = nullptr;
  platform::FlexGrid* GridSpring = nullptr;
  platform::FlexGrid* GridRotSpring = nullptr;
  platform::FlexGrid* GridKyousei = nullptr;
  platform::FlexGrid* GridSetugou = nullptr;
  platform::FlexGrid* GridZenk = nullptr;
  platform::FlexGrid* GridZairyo = nullptr;
  platform::FlexGrid* GridLoadF = nullptr;
  platform::FlexGrid* GridLoadD = nullptr;
  platform::FlexGrid* GridLoadM = nullptr;
  platform::FlexGrid* GridLoadTD = nullptr;
  platform::FlexGrid* GridMassFlag = nullptr;
  // Result grids.
  platform::FlexGrid* GridNode = nullptr;
  platform::FlexGrid* GridForce = nullptr;
  platform::FlexGrid* GridSetuLoad = nullptr;
  platform::FlexGrid* GridNode2 = nullptr;
  platform::FlexGrid* GridForce2 = nullptr;
  platform::FlexGrid* GridForce3 = nullptr;
  platform::FlexGrid* GridShuukei = nullptr;

  // Node page.
  QLabel* LblNodeCnt = nullptr;
  std::array<QPushButton*, 3> BtnNodeCmd{};
  std::array<QLineEdit*, 3> TxtPos{};
  QComboBox* ComboSup = nullptr;
  std::array<QRadioButton*, 3> OptNodeImg{};
  std::array<QLineEdit*, 3> TxtRyoikiKijun{};
  std::array<QLineEdit*, 3> TxtRyoikiLen{};
  QLineEdit* TxtSnapPit = nullptr;
  std::array<QRadioButton*, 2> OptRyoikiDsp{};
  std::array<QRadioButton*, 3> OptSagyoPlane{};
  // Spring, forced displacement and joint pages.
  std::array<QGroupBox*, 2> FrmSpring{};
  std::array<QLineEdit*, 6> TxtKyousei{};
  std::array<QComboBox*, 3> ComboSetugou{};
  // Element page.
  QLabel* LblElemCnt = nullptr;
  std::array<QPushButton*, 3> BtnElemCmd{};
  QComboBox* ComboStNo = nullptr;
  QComboBox* ComboEndNo = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QLineEdit* TxtRotAng = nullptr;
  std::array<QGroupBox*, 10> Frame1{};  // elements 0 and 9 exist
  std::array<QRadioButton*, 7> OptElemImg{};
  std::array<QPushButton*, 2> BtnElemCopyMove{};
  QPushButton* BtnElemChk = nullptr;
  QComboBox* ComboElemChkLevel = nullptr;
  QCheckBox* ChkElemAutoMod = nullptr;
  QPushButton* BtnGridWall = nullptr;
  // Material page.
  QComboBox* ComboZaiScroll = nullptr;
  QComboBox* ComboZaisituPath = nullptr;
  QComboBox* ComboMatGroup = nullptr;
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtYang = nullptr;
  std::array<QLineEdit*, 5> TxtTuyosa{};
  QLineEdit* TxtMitudo = nullptr;
  QLineEdit* TxtPoisson = nullptr;
  QLineEdit* TxtAddMass = nullptr;
  std::array<QPushButton*, 3> BtnEtcCmd{};
  QCheckBox* ChkTrussAll = nullptr;
  std::array<QCheckBox*, 3> ChkZaiImg{};
  // Load-pattern page.
  QComboBox* ComboPLoadScroll = nullptr;
  QLineEdit* TxtGX = nullptr;
  QLineEdit* TxtGY = nullptr;
  QLineEdit* TxtGZ = nullptr;
  std::array<QRadioButton*, 2> OptDistLoadMode{};
  QComboBox* ComboTDStNo = nullptr;
  QComboBox* ComboTDEndNo = nullptr;
  // Mass and flag page.
  QLineEdit* TxtMass = nullptr;
  QComboBox* ComboFlag = nullptr;
  // Result pages. LblResultNotice(0..3): one per page of TabPost, shown
  // while the current pattern has no results that can be shown.
  std::array<QLabel*, 4> LblResultNotice{};
  std::array<QLabel*, 4> LblDeltaMax{};
  QLabel* LblJuryo = nullptr;  // total mass in kg of the last run, as the result picture shows it
  QGroupBox* FrmSetuLoad = nullptr;
  QCheckBox* ChkNodeImg = nullptr;
  QCheckBox* ChkSetuLoadImg = nullptr;
  std::array<QLabel*, 6> LblMaxResult{};
  std::array<QLabel*, 6> LblMaxResultENo{};
  QLabel* LblMMaxTan = nullptr;
  QLabel* LblSMaxTan = nullptr;
  QLabel* LblSFMaxTan = nullptr;
  QLabel* LblSSFMaxTan = nullptr;
  QCheckBox* ChkForceImg = nullptr;
  QCheckBox* ChkShousai = nullptr;
  std::array<QRadioButton*, 10> OptResColRead{};
  std::array<QLineEdit*, 10> TxtTplResColCom{};
  QComboBox* ComboShosai = nullptr;
  QCheckBox* ChkShosaiImg = nullptr;
  std::array<QLabel*, 4> LblShosai{};
  QComboBox* ComboToriNode = nullptr;
  std::array<QRadioButton*, 3> OptToriDspSide{};
  QComboBox* ComboZaiBetu = nullptr;
  // Maxima 0..11 (bending on the first page of SSTab2, shear on the
  // second) and the material header 12..17.
  std::array<QLabel*, 18> LblZaiBetu{};
  std::array<QLabel*, 12> LblZaiBetuEno{};
  // Titles of the moment, stress, force and shear-stress maxima about Y (0)
  // and Z (1).
  std::array<QLabel*, 2> LblZaiBetuMMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSFMaxTan{};
  std::array<QLabel*, 2> LblZaiBetuSSFMaxTan{};
  QCheckBox* ChkForce3Img = nullptr;
  QCheckBox* ChkZaiBetuImg = nullptr;
  // Take-off page.
  std::array<QRadioButton*, 3> OptShuukei{};
  QCheckBox* ChkSumSoukei = nullptr;
  QComboBox* ComboSumLen = nullptr;
  QComboBox* ComboSumJuryo = nullptr;
  QLineEdit* TxtSumYuko = nullptr;
  // Spreadsheet paste buttons beside the tables (index = copy index).
  std::array<QPushButton*, 19> BtnCopyExcel{};

  // ---- Menus ----------------------------------------------------------
  QMenu* MnuFile = nullptr;
  std::array<QAction*, 8> MnuFileCmd{};
  QAction* MnuPrintOut = nullptr;
  QMenu* MnuFileOut = nullptr;
  std::array<QAction*, 6> MnuOutPut{};  // elements 1 to 5
  QAction* MnuCadOut = nullptr;
  QAction* MnuExcelOut = nullptr;
  QAction* mnukubun5 = nullptr;
  QAction* MnuEnd = nullptr;
  QMenu* mnuconfigmnu = nullptr;
  std::array<QAction*, 10> mnuconfig{};
  QMenu* MnuView = nullptr;
  std::array<QAction*, 14> MnuViewSet{};  // 13 opens the MnuViewAxisG submenu
  std::array<QAction*, 5> MnuViewAxisG{};
  QAction* MnuViewAxisB = nullptr;
  QMenu* MnuViewVesDspTop = nullptr;
  std::array<QAction*, 3> MnuViewVesDsp{};
  std::array<QAction*, 4> MnuViewSenzu{};
  std::array<QAction*, 2> MnuZaiCol{};
  QAction* MnuDataRestore = nullptr;
  QAction* MnuBatchClc = nullptr;
  QMenu* MnuSiten = nullptr;
  std::array<QAction*, 12> MnuSitenPreset{};
  QMenu* MnuTool = nullptr;
  std::array<QAction*, 5> MnuToolCmd{};
  std::array<QAction*, 6> MnuSortMode{};
  std::array<QAction*, 7> MnuChkData{};
  std::array<QAction*, 4> MnuAniOut{};
  std::array<QAction*, 8> MnuDim{};
  QMenu* MnuDynaClc = nullptr;
  std::array<QAction*, 4> MnuDynaCmd{};
  QAction* MnuDynaWeb = nullptr;
  QMenu* MnuJuusin = nullptr;
  std::array<QAction*, 2> MnuJuusinCmd{};
  QMenu* mnuPopup = nullptr;
  QAction* mnuResCopy = nullptr;
  QMenu* mnuPopup3 = nullptr;
  std::array<QAction*, 5> mnuImgCmd{};
  std::array<QAction*, 4> mnuGroupCmd{};
  std::array<QAction*, 5> mnuSelectCmd{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building (main_window_controls.cpp, main_window_menus.cpp).
  void BuildCommandBar();
  void BuildPictureArea();
  void BuildTabs();
  void BuildNodePage(QWidget* page);
  void BuildSpringPage(QWidget* page);
  void BuildKyouseiPage(QWidget* page);
  void BuildSetugouPage(QWidget* page);
  void BuildElementPage(QWidget* page);
  void BuildMaterialPage(QWidget* page);
  void BuildLoadPage(QWidget* page);
  void BuildMassPage(QWidget* page);
  void BuildResultPages();
  void BuildNodeResultPage(QWidget* page);
  void BuildForceResultPage(QWidget* page);
  void BuildDetailPage(QWidget* page);
  void BuildPerMaterialPage(QWidget* page);
  void BuildTakeOffPage(QWidget* page);
  void BuildMenus();
  void ConnectTab(QTabWidget* tab, void (Zenk3D12::*handler)(int));

  // Geometry.
  void ApplyPlacement(const Placement& placement);
  int MenuBarHeight(int forWidth) const;

  // Keys, mouse and wheel.
  bool KeyPreview(QKeyEvent* event);
  bool IsTabMainSurface(const QWidget* widget) const;
  void WheelStep(bool up);
  void StopAnimation();

  // Result pages (main_window_results.cpp).
  void ShowResultNotice();
  void ShowMaterialLabels();
  void LayOutNodeResultGrids();
  int ToriDspSide() const;
  void ShowResultPopup(int code, int button);

  FrameDoc& doc_;
  // The controls by name and their designed geometry.
  platform::FormKit kit_;
  // Titles of the material-wise maxima 0..11 (the named title labels and
  // the four fixed safety-factor captions).
  std::array<QLabel*, 12> zaiBetuTitles_{};
  // Parentless, so that it stays usable while this window is disabled.
  std::unique_ptr<QDialog> progress_;
  bool calcRunning_ = false;
  std::unordered_map<const QTabWidget*, int> shownTab_;
  bool resizing_ = false;
  bool wheelBusy_ = false;
  int wheelAccumulated_ = 0;
};

}  // namespace frame
