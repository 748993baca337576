#pragma once
// The main window of the section program, Vesnor12: the command buttons
// along the top, the picture Pic1 on the left with the view buttons, and on
// the right the tab control Tab1 with the shape page (the editor's options,
// the coordinate boxes, the snap and the calculation inputs), the mesh page
// and the results page; the menu bar. The window is a composition of parts
// that each own their controls and handlers:
//
//   PicturePane   Pic1, the view buttons and the picture's mouse, wheel and
//                 keys, on the editor's state machines (section/ui/picture)
//   EditorPanel   the shape page's editor options, coordinate boxes, snap
//                 and rotation (section/ui/panels)
//   CalcPages     the calculation inputs and button, and the mesh page
//                 (section/ui/panels)
//   ResultPage    the results page: the result frames and the display
//                 switches of the result picture (section/ui/panels)
//   FileCommands  New, Open, Save with the lock beside the data file
//                 (section/ui/commands)
//   DxfInCommand  the DXF outline import (section/ui/commands)
//   BuildCommand  the built-up section dialog and the section it makes
//                 (section/ui/commands)
//   RegistrationCommand  the registration into the section library
//                 (section/ui/commands)
//   ReportCommands  the preview, print settings, PDF and print of the
//                 report (section/ui/commands)
//   SettingsCommands  the image settings and the CAD and DXF output
//                 settings (section/ui/commands)
//   OutputCommands  the output buttons' panel and the file outputs of the
//                 results (section/ui/commands)
//   Commands()    every command of the window, declared once in
//                 section/ui/commands/section_command_table: the menus'
//                 entries and the buttons run them by identifier
//
// Every part builds its controls on the one form through the window's
// FormKit, with the design's names and geometry in twips, so that
// Control("...") finds every control whichever part made it. A part
// reaches outside itself only through its host interface, which the window
// implements by handing each call to the part that owns it.

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"
#include "common/env/app_env.h"
#include "common/undo/undo_log.h"
#include "platform/qt/form_kit.h"
#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"
#include "section/editor/edit_steps.h"
#include "section/files/section_files.h"
#include "section/ui/commands/build_command.h"
#include "section/ui/commands/dxf_in_command.h"
#include "section/ui/commands/file_commands.h"
#include "section/ui/commands/output_commands.h"
#include "section/ui/commands/registration_command.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/commands/settings_commands.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/panels/page_rows.h"
#include "section/ui/panels/result_page.h"
#include "section/ui/picture/picture_pane.h"

class QTabWidget;

namespace section {

// What start-up is given: the machine's folders and the data file named on
// the command line (empty for none).
struct VesnorStartupInputs {
  env::EnvInputs Env;
  std::string DataFile;
  double ScreenWidthTwips = 19200, ScreenHeightTwips = 14400;
};

class Vesnor12 : public QMainWindow,
                 public PicturePaneHost,
                 public EditorPanelHost,
                 public CalcPagesHost,
                 public ResultPageHost,
                 public FileCommandsHost,
                 public DxfInCommandHost,
                 public BuildCommandHost,
                 public RegistrationCommandHost,
                 public OutputCommandsHost,
                 public ReportCommandsHost,
                 public SettingsCommandsHost {
  Q_OBJECT

 public:
  // The designed client area in twips and the rule of the picture's size
  // (section/ui/panels/page_rows.h).
  static constexpr double kClientWidth = section::kClientWidth;
  static constexpr double kClientHeight = section::kClientHeight;
  static constexpr double kPanelWidth = section::kPanelWidth;  // the picture is this much narrower than the window

  explicit Vesnor12(SectionDoc& doc, QWidget* parent = nullptr);
  ~Vesnor12() override;

  SectionDoc& Doc() { return doc_; }

  // ---- The window's parts ---------------------------------------------
  PicturePane& Picture() { return *picture_; }
  EditorPanel& Editor() { return *editor_; }
  CalcPages& Calc() { return *calc_; }
  ResultPage& Results() { return *results_; }
  FileCommands& Files() { return *files_; }
  DxfInCommand& DxfIn() { return *dxfIn_; }
  OutputCommands& Outputs() { return *outputs_; }
  BuildCommand& Build() { return *build_; }
  RegistrationCommand& Registration() { return *registration_; }
  ReportCommands& Reports() { return *reports_; }
  SettingsCommands& SettingsMenu() { return *settings_; }

  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  template <class W>
  W* Get(std::string_view name) const {
    return kit_.Get<W>(name);
  }
  platform::FormKit& Kit() { return kit_; }

  const commands::Registry& Commands() const { return commands_; }
  commands::Registry& Commands() { return commands_; }
  // Runs a declared command; false when it is unknown or disabled.
  bool RunCommand(std::string_view id) { return commands_.Execute(id); }

  // ---- Window events -----------------------------------------------------
  // Start-up: the work folder, the settings file over the defaults, the
  // undo history, the window shown and the file of the command line read.
  // False when the program cannot run (the messages were shown).
  bool Form_Load(const VesnorStartupInputs& inputs);
  // The start-mode chooser "スタートアップ", asked until a section is in
  // place: a DXF drawing imported, a data file opened, a built-up section
  // made, or an empty start. False when it was closed without a choice.
  bool RunStartUpChooser();
  // The close question; true when the window may close.
  bool Form_QueryUnload();
  // MnuEnd: the settings file written, then the window closed.
  void MnuEnd_Click();
  // Ctrl+Z and Ctrl+Y: undo and redo without ending the edit mode.
  void Form_KeyPress(int& keyAscii);

  // ---- What the window keeps -------------------------------------------
  QTabWidget* Tab1 = nullptr;
  // Tab1 shows another page: every edit mode ends, the mesh page lays a
  // grid when it has none, the picture is redrawn; a switch by the user is
  // an undo step.
  void Tab1_Click(int previous);
  // One undo ("U") or redo ("R") step; endModes: the buttons end every edit
  // mode first, the keys do not.
  void UndoRedo(const std::string& direction, bool endModes);
  // The window's place and size into the settings the settings file keeps.
  void StoreWindowPlace() override;
  // The steps the editor and the file reader run after a change.
  const EditorSteps& Steps() const { return steps_; }
  const AdoptSteps& Adopt() const { return adopt_; }

  // ---- The parts' calls, handed to the part that owns them ---------------
  // The picture and its page.
  PicturePage Page() override;
  void ShowPage(PicturePage page) override;
  void EnableMeshPage(bool enabled) override;
  void ReDraw() override;
  void FocusPicture() override;
  // The window's side of SetEditMode(kept): the options of every group
  // but the one named off (the picture's pan and zoom, the generation,
  // modification and dimension options), and unless it is "Sanmen" the
  // grid and mesh edits released (their release options chosen, whose
  // handlers run when they were not chosen), the picture's arrow pointer
  // and the keyboard to the picture.
  void ShowEditMode(std::string_view kept) override;
  QImage PictureImage() override;
  std::optional<QRect> PictureTitleRect() override;
  // After an edit: the snap points of the shape and the snap lattice
  // rebuilt, the picture redrawn, undo buttons and results refreshed.
  void AfterEdit() override;
  // The snap lattice of the base point and pitch over the shape; warn: a
  // pitch too small for the shape is said in a message (the snap boxes and
  // the element tab), otherwise the lattice is only left empty.
  void CalcSnapPos(bool warn = false) override;
  // The topology pass after a change of the outline; warn: a valid
  // outline that turned invalid is said (not while an edit draws it).
  void OutlinePass(SectionModel& model, bool warn) override;
  void ShowUndoRedo() override;
  void SetCaption() override;
  // The shape page.
  TypedCoordinates TypedBoxes() override;
  void ShowTypedBoxes(const TypedCoordinates& boxes) override;
  bool SnapDotsShown() override;
  void ShowSnap() override;
  // Every mode ended: ShowEditMode("ALL").
  void EndEditorOptions() override;
  void ShowDimensions() override;
  void WithdrawRegistration() override;
  void CalculationDone() override;
  // Another section in the tables: the pages show it from the shape page,
  // with the methods its outline allows.
  void SectionReplaced() override;
  // The calculation and the results.
  void ShowModel() override;
  void StoreInputs() override;
  void SetTanni(std::int16_t oldTanniSys) override;
  void ToleranceChanged() override;
  void DspClcResult() override;
  void ShowMethodFrames(bool finiteElements) override;
  // The outputs.
  void SetPrintBtn() override;
  void ShowReportButtons(bool results) override;
  ResultPanel Panel() override;
  OutputHeader Header() override;
  std::string HeaderText() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  // The results page is offered while there are results to show.
  void EnableResultsPage();
  // An undo or redo step of a control put back into it.
  void ReplayUndoStep(const undo::UndoReplay& replay);
  void BuildMenus();

  SectionDoc& doc_;
  platform::FormKit kit_;
  commands::Registry commands_;
  EditorSteps steps_;
  AdoptSteps adopt_;
  std::unique_ptr<PicturePane> picture_;
  std::unique_ptr<EditorPanel> editor_;
  std::unique_ptr<CalcPages> calc_;
  std::unique_ptr<ResultPage> results_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<DxfInCommand> dxfIn_;
  std::unique_ptr<OutputCommands> outputs_;
  std::unique_ptr<BuildCommand> build_;
  std::unique_ptr<RegistrationCommand> registration_;
  std::unique_ptr<ReportCommands> reports_;
  std::unique_ptr<SettingsCommands> settings_;
  bool closing_ = false;
};

}  // namespace section
