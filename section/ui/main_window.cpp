#include "section/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "common/ui/startup/save_question_box.h"
#include "common/ui/startup/startup_chooser.h"
#include "common/ui/startup/window_place.h"
#include "common/basic/number_text.h"
#include "common/ui/commands/command_actions.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/screen.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/editor/snap_pitch.h"
#include "section/files/section_mnu_file.h"
#include "section/files/section_undo_files.h"
#include "section/ui/commands/build_command.h"
#include "section/ui/commands/dxf_in_command.h"
#include "section/ui/commands/file_commands.h"
#include "section/ui/commands/output_commands.h"
#include "section/ui/commands/registration_command.h"
#include "common/ui/report/report_print.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/commands/settings_commands.h"
#include "section/ui/commands/section_command_table.h"
#include "section/ui/dialogs/radius_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/picture/picture_pane.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kWindowControls[] = {
    {"BtnNew", ControlKind::CommandButton, "", {120, 60, 900, 420}, "新規"},
    {"BtnRead", ControlKind::CommandButton, "", {1050, 60, 900, 420}, "開く"},
    {"BtnSave", ControlKind::CommandButton, "", {1980, 60, 900, 420}, "保存"},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {3060, 60, 900, 420}, "UNDO", 0},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {3990, 60, 900, 420}, "REDO", 1},
    {"Tab1", ControlKind::TabControl, "",
     {Vesnor12::kClientWidth - Vesnor12::kPanelWidth + 240, 540, Vesnor12::kPanelWidth - 360, 9285}},
    {"Tab1_0", ControlKind::TabPage, "Tab1", {}, "材質・ねじり条件・図編"},
    {"Tab1_1", ControlKind::TabPage, "Tab1", {}, "メッシュ"},
    {"Tab1_2", ControlKind::TabPage, "Tab1", {}, "計算結果"},
};


}  // namespace

Vesnor12::Vesnor12(SectionDoc& doc, QWidget* parent)
    : QMainWindow(parent), doc_(doc), kit_(new QWidget(this)), commands_(SectionCommands(this)) {
  setObjectName("Vesnor12");
  setCentralWidget(kit_.Form());
  kit_.Form()->setObjectName("Vesnor12Client");

  // The passes after a change of the outline: the topology pass. The
  // create command and the edits run it quietly, since an outline being
  // drawn is open until its last element; a read runs it with its warning,
  // which shows once when a valid outline turns invalid.
  steps_.OutlinePass = [this](SectionModel& model) { OutlinePass(model, false); };
  const auto outlinePass = [this](SectionModel& model) { OutlinePass(model, true); };
  steps_.SetSnapPitch = [](const ShapeElemTable& shape, ShapeEditState& edit) { SetSnapPit(shape, edit); };
  // A rotation or a file read lays the grid again, quietly: a grid that
  // cannot be laid is named when the mesh page or the mesh asks for one.
  steps_.PlaceGrid = [](SectionModel& m) { PlaceModelGrid(m, static_cast<GridType>(m.CalcSettings.GrType)); };
  steps_.AskRadius = [this](const RadiusAsk& ask) { return AskRadius(ask, this); };
  adopt_.OutlinePass = outlinePass;

  kit_.Build(kWindowControls);
  Tab1 = kit_.Get<QTabWidget>("Tab1");
  // The parts in the order of their controls (the Tab key's order).
  picture_ = std::make_unique<PicturePane>(kit_, doc_, steps_, *this);
  QWidget* shapePage = kit_.Control("Tab1_0");
  editor_ = std::make_unique<EditorPanel>(shapePage, kit_, doc_, steps_, *this);
  calc_ = std::make_unique<CalcPages>(shapePage, kit_.Control("Tab1_1"), kit_, doc_, *this);
  results_ = std::make_unique<ResultPage>(kit_.Control("Tab1_2"), kit_, doc_, *this);
  files_ = std::make_unique<FileCommands>(doc_, adopt_, *this);
  QWidget* creationPage = kit_.Control("TabElem0");
  dxfIn_ = std::make_unique<DxfInCommand>(creationPage, kit_, doc_, *this);
  outputs_ = std::make_unique<OutputCommands>(kit_, doc_, *this);
  build_ = std::make_unique<BuildCommand>(creationPage, kit_, doc_, steps_, *this);
  registration_ = std::make_unique<RegistrationCommand>(kit_.Control("Tab1_2"), kit_, doc_, *this);
  reports_ = std::make_unique<ReportCommands>(kit_, doc_, *this);
  settings_ = std::make_unique<SettingsCommands>(this, doc_, *this);

  // Every declared button runs its command, once every part has made its
  // buttons.
  commands::RunButtonsOnClick(this, commands_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  BuildMenus();
  section::FollowDisplaySwitches(*this);

  platform::OnTabClick(this, Tab1, [this](int previous) { Tab1_Click(previous); });
  // The pointer over the tabs closes the output panel.
  Tab1->setMouseTracking(true);
  Tab1->tabBar()->setMouseTracking(true);
  Tab1->installEventFilter(this);
  Tab1->tabBar()->installEventFilter(this);
  auto* undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  connect(undoKey, &QShortcut::activated, this, [this] {
    int key = 26;
    Form_KeyPress(key);
  });
  auto* redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
  connect(redoKey, &QShortcut::activated, this, [this] {
    int key = 25;
    Form_KeyPress(key);
  });
  picture_->Pic1->installEventFilter(this);

  // The designed client area below the menu bar is the least.
  const int menuHeight = menuBar()->sizeHint().height();
  setMinimumSize(static_cast<int>(kClientWidth / 15), static_cast<int>(kClientHeight / 15) + menuHeight);
  resize(static_cast<int>(kClientWidth / 15), static_cast<int>(kClientHeight / 15) + menuHeight);
  SetCaption();
  ShowUndoRedo();
}

Vesnor12::~Vesnor12() = default;

void Vesnor12::BuildMenus() { commands::BuildMenus(menuBar(), this, SectionMenuLayout(), commands_); }

PicturePage Vesnor12::Page() { return static_cast<PicturePage>(std::clamp(Tab1->currentIndex(), 0, 2)); }

void Vesnor12::ShowPage(PicturePage page) {
  // A page a command turns to is part of that command, not an undo step.
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  EnableResultsPage();
  if (Tab1->currentIndex() != static_cast<int>(page)) Tab1->setCurrentIndex(static_cast<int>(page));
  else ReDraw();
}

void Vesnor12::Tab1_Click(int previous) {
  const bool recording = doc_.Session.Undo.UndoSwitches[1];
  {
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    SetEditMode(doc_.View.Edit, "ALL");
    ShowEditMode("ALL");
    const bool noGridNorMesh = !doc_.Model.Mesh.HasMesh() && !HasPlacedGrid(doc_.Model.Mesh);
    // Leaving the shape page for the finite elements with neither a grid
    // nor a mesh: the outline is checked first, saying so when it turned
    // invalid.
    if (previous == static_cast<int>(PicturePage::Shape) && calc_->TabClc->currentIndex() == 0 &&
        doc_.Session.ShapeErrState == 0 && noGridNorMesh && !doc_.Model.Shape.Empty())
      OutlinePass(doc_.Model, true);
    if (Page() == PicturePage::Mesh) calc_->MeshPageShown();
    ReDraw();
  }
  if (recording) {
    RecordSectionChange(doc_.Model, doc_.Session, UndoKind::PicturePage, std::to_string(previous), std::to_string(Tab1->currentIndex()));
    ShowUndoRedo();
  }
}

void Vesnor12::OutlinePass(SectionModel& model, bool warn) {
  const TopologyOutcome outcome = RunTopologyPass(model, doc_.Session.ShapeErrState);
  doc_.Session.ShapeErrState = model.Scan.ShapeCheckErr;
  if (!warn || !outcome.warn) return;
  // A valid outline turned invalid: the snap pitch fits the shape as drawn,
  // the message says where, the shape page is shown for the repair and no
  // grid stands on the outline.
  SetSnapPit(model.Shape, doc_.View.Edit);
  editor_->ShowSnap();
  CalcSnapPos();
  ReDraw();
  platform::MsgBox(outcome.trace.check.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                   kShapeCheckTitle);
  ShowPage(PicturePage::Shape);
  model.Mesh.GridNX = 0;
}

void Vesnor12::DspClcResult() { results_->DspClcResult(); }

void Vesnor12::ShowMethodFrames(bool finiteElements) { results_->ShowMethodFrames(finiteElements); }

void Vesnor12::ShowModel() {
  calc_->ShowModel();
  results_->ShowModel();
}

void Vesnor12::ReDraw() {
  picture_->Redraw();
  if (calc_) calc_->MakeMeshMain();
  if (outputs_ && reports_) outputs_->SetPrintBtn();
  EnableResultsPage();
}

void Vesnor12::EnableResultsPage() {
  // Taking the page away while it is shown turns Tab1 to another one: the
  // program's turn, not an undo step.
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  Tab1->setTabEnabled(static_cast<int>(PicturePage::Results), doc_.Model.Result.Valid);
}

void Vesnor12::CalcSnapPos(bool warn) {
  const ShapeEditState& e = doc_.View.Edit;
  SnapLattice lattice;
  switch (BuildSnapLattice(doc_.Model.Shape, e.OriginX, e.OriginY, e.SnapPitch, e.SnapPitch, !e.GenKind.empty(), lattice)) {
    case SnapStatus::Kept: break;
    case SnapStatus::Empty: doc_.View.SnapGrid.Clear(); break;
    case SnapStatus::TooMany:
      doc_.View.SnapGrid.Clear();
      if (warn)
        platform::MsgBox("スナップピッチが過小でスナップ座標を設定できません．", platform::MsgButtons::Ok,
                         platform::MsgIcon::Warning, "スナップ座標計算");
      break;
    case SnapStatus::Built:
      doc_.View.SnapGrid.X = std::move(lattice.x);
      doc_.View.SnapGrid.Y = std::move(lattice.y);
      break;
  }
}

void Vesnor12::AfterEdit() {
  CalcSnapPos();
  ReDraw();
  ShowUndoRedo();
  calc_->DspClcResult();
}

void Vesnor12::ShowUndoRedo() {
  const undo::UndoButtons buttons = undo::SetUndoRedoBtn(doc_.Session.Undo);
  kit_.Control("BtnUndoRedo(0)")->setEnabled(buttons.Undo);
  kit_.Control("BtnUndoRedo(1)")->setEnabled(buttons.Redo);
}

void Vesnor12::UndoRedo(const std::string& direction, bool endModes) {
  if (endModes) {
    SetEditMode(doc_.View.Edit, "ALL");
    ShowEditMode("ALL");
  }
  const undo::UndoReplay replay = SectionUndoRedo(doc_.Model, doc_.Session, doc_.View.ViewState, direction, adopt_);
  if (replay.Done) {
    // The text steps are put back into their controls (recording is off
    // while they run their handlers); the other steps brought back a
    // snapshot of the section.
    ReplayUndoStep(replay);
    undo::FinishUndoRedo(doc_.Session.Undo);
    editor_->ShowSnap();
    ShowModel();
  }
  AfterEdit();
  if (replay.Done && replay.Swapped) calc_->ChgClcMethod();
}

void Vesnor12::ReplayUndoStep(const undo::UndoReplay& replay) {
  const int tab = static_cast<int>(basic::Val(replay.Text));
  const auto kind = static_cast<UndoKind>(replay.Kind);
  switch (kind) {
    case UndoKind::PicturePage:
      // The results page only while there are results to show.
      if (tab != static_cast<int>(PicturePage::Results) || doc_.Model.Result.Valid) Tab1->setCurrentIndex(tab);
      break;
    case UndoKind::EditorPage: editor_->TabElem->setCurrentIndex(tab); break;
    case UndoKind::MethodPage:
      if (calc_->TabClc->isTabEnabled(tab)) calc_->TabClc->setCurrentIndex(tab);
      break;
    case UndoKind::Material: calc_->ChooseMaterial(replay.Text); break;
    case UndoKind::Torque:
    case UndoKind::Length: calc_->ReplayInput(kind, replay.Text); break;
    default: break;
  }
}

void Vesnor12::SetCaption() {
  std::string caption = kCalcTitle;
  if (!doc_.Session.CurFileName.empty()) caption = "断面性能計算 - [" + doc_.Session.CurFileName + "]";
  setWindowTitle(QString::fromStdString(caption));
}

// ---- The parts' calls -----------------------------------------------------

void Vesnor12::EnableMeshPage(bool enabled) { Tab1->setTabEnabled(static_cast<int>(PicturePage::Mesh), enabled); }

void Vesnor12::FocusPicture() { picture_->Pic1->setFocus(); }

void Vesnor12::ShowEditMode(std::string_view kept) {
  if (kept != "ImgMode") picture_->ClearPictureModes();
  editor_->ClearOptionsExcept(kept);
  if (kept == "Sanmen") return;
  calc_->ReleaseEditOptions(kept);
  picture_->Pic1->unsetCursor();
  FocusPicture();
}

void Vesnor12::ShowDimensions() { results_->ChkDim->setChecked(true); }

void Vesnor12::WithdrawRegistration() { outputs_->WithdrawRegistration(); }

void Vesnor12::CalculationDone() { outputs_->OfferRegistration(); }

QImage Vesnor12::PictureImage() { return picture_->Pic1->Canvas().Image(); }

std::optional<QRect> Vesnor12::PictureTitleRect() {
  const std::optional<QRect> title = picture_->TitleRect();
  if (!title) return std::nullopt;
  return title->translated(picture_->Pic1->mapTo(this, QPoint(0, 0)));
}

TypedCoordinates Vesnor12::TypedBoxes() { return editor_->Boxes(); }

void Vesnor12::ShowTypedBoxes(const TypedCoordinates& boxes) { editor_->SetBoxes(boxes); }

bool Vesnor12::SnapDotsShown() { return editor_->SnapDotsShown(); }

void Vesnor12::ShowSnap() { editor_->ShowSnap(); }

void Vesnor12::EndEditorOptions() { ShowEditMode("ALL"); }

void Vesnor12::SectionReplaced() {
  Tab1->setEnabled(true);
  ShowPage(PicturePage::Shape);
  editor_->ShowSnap();
  SetCaption();
  AfterEdit();
  calc_->ChgClcMethod();
  calc_->GridOfTheSection();
}

void Vesnor12::StoreInputs() { calc_->StoreInputs(); }

void Vesnor12::SetTanni(std::int16_t oldTanniSys) { calc_->SetTanni(oldTanniSys); }

void Vesnor12::ToleranceChanged() { calc_->ToleranceChanged(); }

void Vesnor12::SetPrintBtn() { outputs_->SetPrintBtn(); }

void Vesnor12::ShowReportButtons(bool results) { reports_->SetPrintBtn(results); }

ResultPanel Vesnor12::Panel() { return outputs_->Panel(); }

OutputHeader Vesnor12::Header() { return outputs_->Header(); }

std::string Vesnor12::HeaderText() { return outputs_->HeaderText(); }

bool Vesnor12::Form_Load(const VesnorStartupInputs& inputs) {
  // Nothing start-up does is an undo step.
  const undo::CommandRecordingOff startingUp(doc_.Session.Undo);
  const env::EnvSetupResult env = env::InitAppEnv(kSectionTempPrefix, inputs.Env, doc_.Session.Paths, doc_.Session.Process);
  for (const platform::MsgShown& message : env.Messages) platform::MsgBox(message);
  if (!env.Ok) return false;
  ApplySectionDefaults(doc_.Session, doc_.Model.FileSettings, doc_.Model.CalcSettings, doc_.View.ViewState, inputs.ScreenWidthTwips,
                       inputs.ScreenHeightTwips);
  doc_.Session.DxfOutFolder = doc_.Session.Paths.DataDir;
  ReadSectionMnuFile(doc_.Session, doc_.Model.FileSettings, doc_.Model.CalcSettings, doc_.View.ViewState);
  // The report is printed on the system's current printer, on its paper,
  // until the print settings choose another.
  report::TakeSystemPrinter(doc_.Session.Settings.PreView);
  InitSectionUndo(doc_.Session);
  if (!calc_->LoadMaterialFiles()) return false;
  editor_->ShowSnap();
  ShowModel();
  // No grid stands before a section is read or the mesh page lays one.
  calc_->BtnMesh->setEnabled(false);
  SetCaption();
  show();
  // Where the settings file left the window, on the screen it opens on.
  doc_.Session.Settings.MainWindow = startup::RestoreWindowPlace(*this, doc_.Session.Settings.MainWindow);
  // The file named on the command line and the chooser's ways are opened
  // as the commands open them: what fails there is said and the program
  // goes on.
  bool opened = false;
  if (!inputs.DataFile.empty()) {
    const std::filesystem::path p(inputs.DataFile);
    commands_.RunCaught([&] { opened = files_->OpenDataFile(p.parent_path().string(), p.filename().string(), true); });
  }
  if (!opened && !RunStartUpChooser()) return false;
  AfterEdit();
  return true;
}

bool Vesnor12::RunStartUpChooser() {
  enum StartMode { kDxfImport = 0, kOpenExisting = 1, kBuiltUp = 2, kFromZero = 3 };
  // The buttons stand in the reverse order of their numbers, the empty
  // start at the top.
  const startup::StartUpButtons buttons{
      "StartUp",
      {"DXF形状を取り込んでスタート", "既存データを開いてスタート", "ビルドアップ材作成からスタート", "０からスタート"},
      {},
      {3, 2, 1, 0}};
  while (true) {
    const std::optional<int> mode = startup::ShowStartUp(buttons, this);
    if (!mode) return false;
    switch (*mode) {
      case kDxfImport: commands_.RunCaught([&] { dxfIn_->BtnDxfIn_Click(); }); break;
      case kOpenExisting: commands_.RunCaught([&] { files_->BtnRead_Click(); }); break;
      case kBuiltUp:
        commands_.RunCaught([&] { build_->BtnBuild_Click(); });
        if (!doc_.Session.CurFileName.empty()) editor_->OptSnapDsp[1]->setChecked(true);
        break;
      default:
        Tab1->setEnabled(true);
        ShowPage(PicturePage::Shape);
        editor_->TabElem->setCurrentIndex(0);
        return true;
    }
    // Each way but the empty start has put a section in place once it has
    // named one; otherwise the chooser comes again.
    if (!doc_.Session.CurFileName.empty()) return true;
  }
}

bool Vesnor12::Form_QueryUnload() {
  if (!doc_.Session.DataChanged) return true;
  switch (startup::AskSaveChanges(startup::kCloseQuestionTitle)) {
    case platform::MsgAnswer::No: return true;
    case platform::MsgAnswer::Yes: files_->BtnSave_Click(); return false;
    default: return false;
  }
}

void Vesnor12::StoreWindowPlace() { doc_.Session.Settings.MainWindow = platform::OuterRectOf(*this); }

void Vesnor12::MnuEnd_Click() {
  StoreInputs();
  StoreWindowPlace();
  const startup::SettingsSaveResult saved = SaveSectionMnuFile(doc_.Session, doc_.Model.FileSettings, doc_.Model.CalcSettings, doc_.View.ViewState);
  if (!saved.Ok) platform::MsgBox(saved.Message);
  close();
}

void Vesnor12::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 26) {
    UndoRedo("U", false);
    keyAscii = 0;
  } else if (keyAscii == 25) {
    UndoRedo("R", false);
    keyAscii = 0;
  }
}

void Vesnor12::closeEvent(QCloseEvent* event) {
  if (Form_QueryUnload()) event->accept();
  else event->ignore();
}

void Vesnor12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
}

void Vesnor12::Layout() {
  QWidget* client = kit_.Form();
  const double width = std::max(client->width() * 15.0, kClientWidth);
  const double height = std::max(client->height() * 15.0, kClientHeight);
  const double picWidth = width - kPanelWidth;
  const double picHeight = height - kClientHeight + 9285;
  platform::SetTwips(picture_->Pic1, {120, 540, picWidth, picHeight});
  platform::SetTwips(Tab1, {120 + picWidth + 120, 540, kPanelWidth - 360, picHeight});
  platform::SetTwips(picture_->LblPrompt, {120, 540 + picHeight + 15, picWidth, 240});
  ReDraw();
}

bool Vesnor12::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Tab1 || watched == Tab1->tabBar()) && event->type() == QEvent::MouseMove) outputs_->HidePanel();
  if (watched == picture_->Pic1) {
    if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const int delta = wheel->angleDelta().y();
      if (delta != 0) picture_->Wheel(delta > 0);
      return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      picture_->Pic1_KeyEscape();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace section
