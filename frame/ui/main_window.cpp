// The main window as the composition of its parts: it builds the form kit,
// TabMain and the parts in the order the form's controls are made (which is
// the Tab key order), hands every part's calls to the part that owns them,
// and keeps the window's own events.

#include "frame/ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/commands/key_preview.h"
#include "common/ui/startup/window_place.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/files/undo_files.h"
#include "frame/input/grid_layouts.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/main_layout.h"
#include "frame/ui/animation/frame_animation.h"
#include "frame/view/view_navigation.h"
#include "frame/ui/bulk_edit_dialogs.h"
#include "frame/ui/commands/batch_command.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/slant_load_dialog.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/window_frame.h"

namespace frame {

namespace vk = platform::vk;

namespace {

// Pages of TabMain.
constexpr int kInputTab = 0;
constexpr int kResultsTab = 1;
constexpr int kTakeOffTab = 2;

std::int16_t PageOf(const QTabWidget* tabs) { return static_cast<std::int16_t>(tabs->currentIndex()); }

}  // namespace

// ---- Construction ---------------------------------------------------------

Zenk3D12::Zenk3D12(FrameDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc), kit_(this) {
  setObjectName("Zenk3D12");
  setWindowTitle(QString::fromStdString(doc_.Session.Build.WindowTitle));
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setMouseTracking(true);
  setCentralWidget(client);

  // The commands come first: the menus take their entries from them. Their
  // handlers reach the parts only when they run.
  commands_ = FrameCommands(this);
  bar_ = std::make_unique<CommandBar>(client, kit_, doc_, *this);
  menus_ = std::make_unique<MenuBar>(menuBar(), this, commands_);

  TabMain = kit_.Make<QTabWidget>(client, "TabMain", {60, 900, 5655, 9255});
  TabMain->setMouseTracking(true);
  TabMain->tabBar()->setMouseTracking(true);
  QWidget* inputTab = kit_.AddPage(TabMain, "入力データ");
  QWidget* resultsTab = kit_.AddPage(TabMain, "計算結果");
  QWidget* takeOffTab = kit_.AddPage(TabMain, "材料集計");
  for (QWidget* page : {inputTab, resultsTab, takeOffTab}) page->setMouseTracking(true);
  input_ = std::make_unique<InputPages>(inputTab, kit_, doc_, *this);
  results_ = std::make_unique<ResultPages>(resultsTab, takeOffTab, kit_, doc_, *this);
  platform::OnTabClick(this, TabMain, [this](int previous) { TabMain_Click(previous); });

  picture_ = std::make_unique<PicturePane>(client, kit_, doc_, *this);
  bar_->PicDynaBtn->raise();
  picture_->BtnGenAVI->raise();

  outputs_ = std::make_unique<OutputCommands>(kit_, doc_, *picture_);
  outputs_->SetEditorCommit([this] { input_->CommitEditors(); });
  vibration_ = std::make_unique<VibrationCommands>(kit_, doc_);
  settings_ = std::make_unique<SettingsMenu>(kit_, doc_, *this);
  settings_->UseShortCuts(&ShortCuts);
  undo_ = std::make_unique<UndoCommands>(kit_, doc_, *this);
  // UNDO and REDO follow the undo list after every step, whoever made it.
  doc_.Session.Undo.Changed = [this] { undo_->SetUndoRedoBtn(); };
  files_ = std::make_unique<FileCommands>(kit_, doc_, *this);
  calc_ = std::make_unique<CalcCommand>(kit_, doc_, *this);
  // The continuous calculation turns the pattern list and makes the outputs.
  BatchHooks& batch = calc_->Batch().Hooks;
  batch.ShowPattern = [this](int pattern) {
    ShowInputPage(InputPages::kLoadPage);
    SwitchPattern(pattern);
  };
  batch.PatternNameText = [this] { return input_->Load().TxtPLoadName->text().toStdString(); };
  outputs_->FillBatchHooks(batch);
  check_ = std::make_unique<ModelCheck>(kit_, doc_, *this);
  startup_ = std::make_unique<StartupShutdown>(kit_, doc_, *this);
  mouse_ = std::make_unique<PictureMouse>(kit_, doc_, *this);
  displayGroups_ = std::make_unique<DisplayGroupCommand>(kit_, doc_, *this);
  bulkEditDialogs_ = std::make_unique<ModalBulkEditDialogs>(this, [this] { return doc_.Model.FramePlane; });
  SetBulkEditDialogs(bulkEditDialogs_.get());
  // Every part has made its buttons: each declared button runs its command.
  commands::RunButtonsOnClick(this, commands_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  // Each load dialog gets a wizard of its own, which starts its next run
  // from the load, angle and plane of its last one.
  SetSlantLoadWizard([] {
    return SlantLoadWizard([entry = SlantLoadEntry{}](QWidget* over, const std::string& unit) mutable
                           -> std::optional<std::array<std::string, 3>> {
      const std::optional<SlantLoadAnswer> answer = ShowSlantLoadSet(unit, entry, over);
      if (!answer) return std::nullopt;
      entry = answer->Entry;
      return answer->Components;
    });
  });

  built_ = true;
  ShowMenuStates();

  // Key preview: the window sees the keys of its controls first.
  qApp->installEventFilter(this);
  ResizeToOuter(kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
}

Zenk3D12::~Zenk3D12() {
  doc_.Session.Undo.Changed = nullptr;
  if (CurrentBulkEditDialogs() == bulkEditDialogs_.get()) SetBulkEditDialogs(nullptr);
  SetSlantLoadWizard({});
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool Zenk3D12::Form_Load(const StartupInputs& inputs) { return startup_->Form_Load(inputs); }
bool Zenk3D12::Form_QueryUnload() { return startup_->Form_QueryUnload(); }

void Zenk3D12::closeEvent(QCloseEvent* event) {
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

// ---- Geometry -----------------------------------------------------------

int Zenk3D12::MenuBarHeight(int forWidth) const { return platform::MenuBarHeight(*this, forWidth); }

double Zenk3D12::OuterWidthTwips() const { return platform::OuterWidthTwips(*this, {kFrameWidth, kFrameHeight}); }

double Zenk3D12::OuterHeightTwips() const { return platform::OuterHeightTwips(*this, {kFrameWidth, kFrameHeight}); }

void Zenk3D12::ResizeToOuter(double widthTwips, double heightTwips) {
  platform::ResizeToOuter(*this, {kFrameWidth, kFrameHeight}, widthTwips, heightTwips);
}

void Zenk3D12::ApplyPlacement(const Placement& p) {
  QWidget* control = Control(p.Control);
  TwipsRect r = TwipsGeometry(control);
  if (p.Left) r.Left = *p.Left;
  if (p.Top) r.Top = *p.Top;
  if (p.Width) r.Width = *p.Width;
  if (p.Height) r.Height = *p.Height;
  kit_.SetTwipsGeometry(control, r);
  if (p.Visible) control->setVisible(*p.Visible);
}

// The size the layout rules start from. Start-up records DesignHeight
// before the first show; until then the designed outer height stands in.
ResizeInput Zenk3D12::SizeNow(bool hasJoints) const {
  ResizeInput in;
  in.Width = OuterWidthTwips();
  in.Height = OuterHeightTwips();
  in.DesignHeight = doc_.View.DesignHeight > 0 ? doc_.View.DesignHeight : kClientHeight + kFrameHeight;
  in.HasJoints = hasJoints;
  return in;
}

platform::WindowRect Zenk3D12::WindowPlacement() const {
  return platform::OuterPlacement(*this, {kFrameWidth, kFrameHeight});
}

platform::WindowRect Zenk3D12::PlaceWindow(const platform::WindowRect& w) {
  return startup::RestoreWindowPlace(*this, w, [this](double width, double height) { ResizeToOuter(width, height); });
}

// The clone's window stands 100 twips right of and below the place it was
// restored to, measured from the settings' placement (the window's own
// idea of where its frame is may still be its client area's).
void Zenk3D12::ShiftWindowForClone() {
  const platform::WindowRect& restored = doc_.Session.Settings.MainWindow;
  platform::MoveFrameTo(*this, QPoint(platform::TwipsToWholePixels(restored.Left + 100),
                                      platform::TwipsToWholePixels(restored.Top + 100)));
}

void Zenk3D12::ShowWindow() { show(); }

// ---- Layout -------------------------------------------------------------

// The node grid and the joint frame share the page's height: the frame
// shows, with its share, only while the model has joints.
void Zenk3D12::LayOutNodeResultGrids() {
  const ResizeLayout layout = FormResizeLayout(SizeNow(doc_.View.ResultPages.JointFrameShown));
  for (const char* name : {"GridNode", "FrmSetuLoad", "GridSetuLoad"}) {
    if (const Placement* p = layout.Placements.Find(name)) ApplyPlacement(*p);
  }
}

void Zenk3D12::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Zenk3D12::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Restoring a minimised window lays it out again even when its size did
  // not change.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) Form_Resize();
}

void Zenk3D12::Form_Resize() {
  if (isMinimized() || resizing_) return;
  const QScopedValueRollback<bool> scope(resizing_, true);
  const ResizeInput in = SizeNow(doc_.Model.Model.Joints.Count > 0);
  const ResizeLayout layout = FormResizeLayout(in);

  // The window keeps its least size (lower than designed, so that it fits
  // whole on the least screen); a window system that still gives a smaller
  // one is brought up to it below.
  const int minWidth = platform::TwipsToWholePixels(kMinWindowWidth - kFrameWidth);
  setMinimumSize(minWidth, platform::TwipsToWholePixels(LeastOuterHeight(in) - kFrameHeight) + MenuBarHeight(minWidth));
  const bool sizeFixed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if ((layout.WidthCorrected || layout.HeightCorrected) && !sizeFixed) {
    ResizeToOuter(layout.Width, layout.Height);
  }
  for (const Placement& p : layout.Placements.Items) ApplyPlacement(p);
  ArrangeLayout();
  picture_->StopAnimation();
  picture_->BtnGenAVI->hide();
  Dsp_Pic();
}

void Zenk3D12::ArrangeLayout() {
  QComboBox* share = bar_->ComboDialogWide;
  if (share->currentIndex() < 0) share->setCurrentIndex(0);
  ArrangeInput in;
  in.Width = OuterWidthTwips();
  in.TabMainPage = TabMain->currentIndex();
  in.ResultShown = doc_.Session.ResultShown;
  in.DialogWideIndex = share->currentIndex();
  const ArrangeResult arranged = ArrangeLayoutFor(in);
  for (const Placement& p : arranged.Placements.Items) ApplyPlacement(p);
  Dsp_Pic();
}

// ---- Redraw ---------------------------------------------------------------

PassStatus Zenk3D12::Dsp_Pic() { return picture_->Dsp_Pic(); }

void Zenk3D12::PictureControlInputs(DrawInputs& in) {
  const LoadPage& load = input_->Load();
  in.RunState = calc_->RunState.runState;
  in.Pages = {PageOf(TabMain), PageOf(input_->TabPre), PageOf(results_->TabPost), PageOf(results_->Detail().TabShosai)};
  in.AccelerationTexts = {load.TxtGX->text().toStdString(), load.TxtGY->text().toStdString(),
                          load.TxtGZ->text().toStdString()};
  in.PatternEntryText = load.ComboPLoadScroll->currentText().toStdString();
  in.VibrationOpenEnabled = menus_->MnuDynaCmd[1]->isEnabled();
  in.ChkZaiImg1 = platform::BoxValue(input_->Material().ChkZaiImg[1]);
  in.ChkShosaiImg = platform::BoxValue(results_->Detail().ChkShosaiImg);
  in.ChkZaiBetuImg = platform::BoxValue(results_->PerMaterial().ChkZaiBetuImg);
  const ViewState& view = doc_.Session.Settings.View;
  in.ChkGroup3 = view.GroupFade;
  in.GroupPickState = view.GroupPickState;
  in.GroupPickNode = view.GroupPickNode;
  // The node whose row is being edited is marked.
  in.NodeGridRowNode = static_cast<std::int16_t>(input_->Node().SettenEditor().Editor().EditKey());
  // So are the member and the node of the member and mass rows being edited.
  in.ElemGridRow = static_cast<std::int16_t>(input_->Element().ZenkEditor().Editor().EditRow());
  in.MassFlagGridRowNode = static_cast<std::int16_t>(input_->MassFlag().MassFlagEditor().Editor().EditKey());
  // The member and point of a node insertion and the grid plane of a copy
  // or move, while their dialogs are open.
  const GeneratorState& gen = doc_.Session.Generators;
  in.InsElemNo = gen.HighlightElem;
  in.InsPoint = {gen.InsertPreviewPos[0], gen.InsertPreviewPos[1], gen.InsertPreviewPos[2]};
  in.CopyMoveHiFlag = gen.PlaneHighlightOn;
  in.CopyMovePlane = gen.GridCopy.Side;
  in.CopyMoveBaseNode = gen.PlaneHighlightNode;
  in.GridWallPickStep = gen.LatticePickMode;
  in.GridWallCornerNode = gen.LatticeCorner;
  // A data check's finding takes the place of the rows being edited; a
  // member the display group hides from the grid has no row to mark.
  if (checkNode_ > 0) in.NodeGridRowNode = static_cast<std::int16_t>(checkNode_);
  if (checkMember_ > 0) {
    const platform::FlexGridModel& grid = doc_.View.Grids.GridZenk;
    in.ElemGridRow = 0;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
      if (basic::Val(grid.TextMatrix(row, elem_col::kKey)) == checkMember_) {
        in.ElemGridRow = static_cast<std::int16_t>(row);
        break;
      }
    }
  }
}

void Zenk3D12::ApplyPassResult(const PassResult& result) {
  if (result.Commands) ApplyCommandState(*result.Commands);
  if (result.Status == PassStatus::Drawn) results_->Node().ShowTotalMass();
  if (result.Message) platform::MsgBox(*result.Message);
  if (result.TabPrePage >= 0) input_->TabPre->setCurrentIndex(result.TabPrePage);
}

void Zenk3D12::ApplyCommandState(const CommandState& c) {
  TabMain->setTabEnabled(kResultsTab, c.ResultsPageEnabled);
  picture_->ApplyCommandState(c);
  bar_->ApplyCommandState(c, picture_->PicIcon[static_cast<std::size_t>(c.PreviewIcon)]);
  menus_->EnableFileOutMenu(c.OutputMenusEnabled);
  ShowMenuStates();
  // The result page cannot stay shown without results; its handler turns
  // to the data page and redraws once more for it.
  if (c.ShowDataPage) TabMain->setCurrentIndex(kInputTab);
}

void Zenk3D12::ShowExcelButtons() {
  const bool visible = doc_.Session.Settings.OptionSet.ChkExcelNotDsp != 1;
  // The array's elements stand on the pages of both tab areas.
  for (QPushButton* b : kit_.Array<QPushButton, kCopyExcelButtons>("BtnCopyExcel")) b->setVisible(visible);
  bar_->ShowExcelButton(visible);
  menus_->ShowExcelMenu(visible);
}

void Zenk3D12::HidePlaneBuildCommands() {
  bar_->HidePlaneBuildCommands();
  input_->Element().HidePlaneBuildCommands();
  menus_->HidePlaneBuildCommands();
}

// ---- Main tab -------------------------------------------------------------

// The preview's tooltip follows the page shown; the take-off needs no
// calculation, so its preview and outputs are available at once.
void Zenk3D12::TabMain_Click(int) {
  ArrangeLayout();
  QPushButton* preview = bar_->BtnPreView;

  DetailPage& detail = results_->Detail();
  const bool detailShown =
      TabMain->currentIndex() == kResultsTab && results_->TabPost->currentIndex() == ResultPages::kDetailPage;
  if (detailShown && detail.TabShosai->currentIndex() == DetailPage::kGridLinePage) {
    preview->setToolTip("通り別詳細をプレビューします");
  } else if (detailShown && detail.TabShosai->currentIndex() == DetailPage::kOneElementPage) {
    doc_.View.ShosaiElemNo = detail.ShownElement();
    preview->setToolTip("個別要素詳細をプレビューします");
  } else {
    doc_.View.ShosaiElemNo = 0;
    preview->setToolTip("計算結果をプレビューします");
  }

  if (TabMain->currentIndex() != kTakeOffTab) {
    Dsp_Pic();
    return;
  }
  results_->ShowTakeOff();
  preview->setToolTip("材料集計表をプレビューします");
  preview->setEnabled(true);
  SetButtonPicture(preview, picture_->PicIcon[6], true);
  menus_->EnableFileOutMenu(true);
  ShowMenuStates();
}

// ---- Mouse --------------------------------------------------------------

void Zenk3D12::Form_MouseMove(int, int, double X, double) {
  bar_->PicDynaBtn->hide();
  if (X < 5500) picture_->StopAnimation();
  doc_.View.MouseOnPic = false;
}

void Zenk3D12::TabMain_MouseMove(int, int, double, double) {
  bar_->PicDynaBtn->hide();
  picture_->StopAnimation();
}

// ---- Keys ---------------------------------------------------------------

void Zenk3D12::Form_KeyDown(int& KeyCode, int Shift) {
  const std::int16_t slot = commands::GetShortCutNo(static_cast<std::int16_t>(KeyCode), static_cast<std::int16_t>(Shift));
  if (slot == 0) return;
  KeyCode = 0;
  ExecShortCut(slot);
}

void Zenk3D12::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != vk::Escape) return;
  input_->EscapePicking();
  picture_->EndPictureMode();
  mouse_->EscapePressed();
  if (doc_.View.Pick.DragState > 0) doc_.View.Pick.DragState = 0;
  KeyAscii = 0;
}

// The surface of the main tab control: the control, its tab bar and its
// pages (not the controls on them).
bool Zenk3D12::IsTabMainSurface(const QWidget* widget) const {
  if (widget == TabMain || widget == TabMain->tabBar()) return true;
  const auto* stack = qobject_cast<const QStackedWidget*>(widget->parentWidget());
  return stack != nullptr && stack->parentWidget() == TabMain;
}

// The first receiver of a key is the focused control of this window, or
// the window itself when none of its controls has the focus.
bool Zenk3D12::eventFilter(QObject* watched, QEvent* event) {
  if (commands::PreviewWindowKey(*this, watched, event, KeyHandlers())) return true;
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr) break;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint pos = mouse->position().toPoint();
      if (widget->childAt(pos) != nullptr) break;  // over a control of its own
      const int button = platform::VbButtons(mouse->buttons());
      const int shift = platform::VbShift(mouse->modifiers());
      if (widget == centralWidget()) {
        Form_MouseMove(button, shift, platform::PixelsToTwips(pos.x()), platform::PixelsToTwips(pos.y()));
      } else if (IsTabMainSurface(widget)) {
        const QPoint onTab = widget == TabMain ? pos : widget->mapTo(TabMain, pos);
        TabMain_MouseMove(button, shift, platform::PixelsToTwips(onTab.x()), platform::PixelsToTwips(onTab.y()));
      }
      break;
    }
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// A key's down part goes to the shortcut keys, its character to the Esc
// handling (commands::PreviewKey).
commands::KeyPreviewHandlers Zenk3D12::KeyHandlers() {
  return {[this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); },
          [this](int& keyAscii) { Form_KeyPress(keyAscii); }};
}

// ---- Wheel ----------------------------------------------------------------

// Every notch over the window is one step of the picture; the event goes on
// to the default handling.
void Zenk3D12::wheelEvent(QWheelEvent* event) {
  picture_->WheelTurned(event->angleDelta().y());
  QMainWindow::wheelEvent(event);
}

void Zenk3D12::InitShortCutTable() {
  std::string error;
  ShortCuts = commands::LoadShortCutTable(FrameShortCutScheme(), doc_.Session.Paths.WorkDir, &error);
  if (!error.empty()) qWarning("shortcut keys not read whole: %s", error.c_str());
}

// Each command does what its button or menu entry does.
void Zenk3D12::ExecShortCut(int slot) { commands_.ExecuteShortCut(ShortCuts, slot); }

// ---- The parts' calls ------------------------------------------------------

// Picture.
void Zenk3D12::FocusPicture() { picture_->Pic1->setFocus(); }
void Zenk3D12::ClearPictureModes(int optionCount) { picture_->ClearPictureModes(optionCount); }
void Zenk3D12::ShowImgTemplates(const std::vector<std::string>& items, int index) {
  picture_->ShowImgTemplates(items, index);
}
void Zenk3D12::ComboImgTemplate_Click() { picture_->ComboImgTemplate_Click(); }
void Zenk3D12::EnablePicture() { picture_->Pic1->setEnabled(true); }
void Zenk3D12::SwitchPattern(int pattern) { input_->Load().ComboPLoadScroll->setCurrentIndex(pattern - 1); }
void Zenk3D12::StartDimMode(int mode) {
  if (mouse_) mouse_->StartDimMode(mode);
}
bool Zenk3D12::LeaveDiagramPicture() { return picture_->LeaveDiagramPicture(); }
void Zenk3D12::PopupPictureMenu(const QPoint& at) {
  commands::ShowCommandStates(*menus_->mnuPopup3, commands_);
  menus_->mnuPopup3->popup(at);
}


// Pages of the tab controls.
void Zenk3D12::ShowMainPage(int page) { TabMain->setCurrentIndex(page); }
void Zenk3D12::ShowInputPage(int page) { input_->TabPre->setCurrentIndex(page); }
void Zenk3D12::ShowLoadPage(int page) { input_->Load().TabLoad->setCurrentIndex(page); }
void Zenk3D12::EnableResultsPage(bool enabled) { TabMain->setTabEnabled(kResultsTab, enabled); }
void Zenk3D12::ShowFirstResultPage() {
  results_->TabPost->setCurrentIndex(ResultPages::kNodePage);
  TabMain->setCurrentIndex(kResultsTab);
}
bool Zenk3D12::NodePageShown() {
  return TabMain->currentIndex() == kInputTab && input_->TabPre->currentIndex() == InputPages::kNodePage;
}

// Input pages.
void Zenk3D12::Dsp_Grid_All() { input_->Dsp_Grid_All(); }
void Zenk3D12::Change_Unit() { input_->Change_Unit(); }
void Zenk3D12::Change_Unit(const UnitCodes& to) { input_->Change_Unit(to); }
void Zenk3D12::Init_Input_Ctrl() { input_->Init_Input_Ctrl(); }
void Zenk3D12::SetKeepMaterialsOnNew(bool keep) { input_->KeepMatOnNew = keep; }
void Zenk3D12::CommitEditors() { input_->CommitEditors(); }
void Zenk3D12::CommitEditorsForRun() { input_->CommitEditorsForRun(); }
void Zenk3D12::CommitMemberEditor() { input_->Element().Set_Txt_Zenk(0); }
void Zenk3D12::CommitNodeEditor() { input_->Node().Set_Txt_Setten(0); }
void Zenk3D12::MarkCheckFinding(int member, int node) {
  checkMember_ = member;
  checkNode_ = node;
}
void Zenk3D12::OpenRowEditor(RowEditor editor) { input_->OpenRowEditor(editor); }
void Zenk3D12::SetRowEditor(RowEditor editor, int mode) { input_->SetRowEditor(editor, mode); }
std::optional<int> Zenk3D12::RowEditorKey(RowEditor editor) { return input_->RowEditorKey(editor); }
bool Zenk3D12::Close_Get_Data_Box() { return input_->Close_Get_Data_Box(); }
void Zenk3D12::InsertNodeOnMember(int member, const QPoint& corner) {
  RunNodeInsertion(doc_, *this, member, true, this, &corner);
}
void Zenk3D12::EndPicking() { input_->EndPicking(); }
void Zenk3D12::EndAnimation() { picture_->EndAnimation(); }
void Zenk3D12::EndNodePicking() { input_->Node().EndPicking(); }
void Zenk3D12::LockWorkingPlane() { input_->Node().LockWorkingPlane(); }
void Zenk3D12::ShowDrawingRegion() { input_->Node().ShowDrawingRegion(); }
void Zenk3D12::ShowModelLists() { input_->ShowModelLists(); }
void Zenk3D12::ShowCurrentPattern() { input_->Load().ShowCurrentPattern(); }
void Zenk3D12::ShowSetUpLists(const GridSetupLists& lists) { input_->ShowSetUpLists(lists); }
void Zenk3D12::ShowZaisituList() { input_->Material().ShowZaisituList(); }
void Zenk3D12::SelectFirstGradeGroup() {
  QComboBox* groups = input_->Material().ComboMatGroup;
  if (groups->count() > 0) groups->setCurrentIndex(0);
}
void Zenk3D12::ComboZaisituPath_Click() { input_->Material().ComboZaisituPath_Click(); }
void Zenk3D12::ZaiSele_ComboZairyoPath_Click() { input_->Material().ZaiSele_ComboZairyoPath_Click(); }
bool Zenk3D12::AllMembersTruss() { return input_->Material().ChkTrussAll->isChecked(); }
std::array<double, 3> Zenk3D12::SelfWeightFactors() { return input_->Load().SelfWeightFactors(); }
std::string Zenk3D12::ElemCheckLevel() { return input_->Element().ComboElemChkLevel->currentText().toStdString(); }
bool Zenk3D12::ElemAutoRepair() { return input_->Element().ChkElemAutoMod->isChecked(); }

// Result pages.
void Zenk3D12::DspResultGrid() { results_->DspResultGrid(); }
void Zenk3D12::SelToriPlane() { results_->Detail().SelToriPlane(); }
void Zenk3D12::ShowResultNotice() { results_->ShowResultNotice(); }
void Zenk3D12::PopupResultMenu() { menus_->PopupResultMenu(); }
void Zenk3D12::ShowResultLists(int elemCount, int nodeCount, const std::vector<std::string>& materials) {
  results_->Detail().ShowLists(elemCount, nodeCount);
  results_->PerMaterial().ShowMaterials(materials);
}
void Zenk3D12::ShowFirstDetails() {
  results_->Detail().Dsp_Grid_Shosai();
  results_->PerMaterial().ComboZaiBetu_Click();
}
void Zenk3D12::ClearResultPages() { results_->ForgetResults(doc_.Model.Model.Elems.Count, doc_.Model.Model.Nodes.Count); }
void Zenk3D12::StartResultViewsAgain(int elemCount, int nodeCount) {
  results_->Detail().StartAgain(elemCount, nodeCount);
}
void Zenk3D12::ShowRunMaterials(const std::vector<std::string>& materials) {
  results_->PerMaterial().ShowMaterials(materials);
  results_->PerMaterial().ComboZaiBetu_Click();
}
void Zenk3D12::ShowColumnTemplates(const TemplateLists& templates) { results_->Force().ShowColumnTemplates(templates); }
void Zenk3D12::SelGridForceRow(int member) { results_->Force().SelGridForceRow(member); }
void Zenk3D12::SelGridForce3Row(int member) { results_->PerMaterial().SelGridForce3Row(member); }
void Zenk3D12::GridNode_Click() { results_->Node().GridNode_Click(); }
void Zenk3D12::GridSetuLoad_Click() { results_->Node().GridSetuLoad_Click(); }
void Zenk3D12::StartDetailAgain(const std::vector<std::string>& members, const std::vector<std::string>& nodes) {
  results_->Detail().StartAgain(members, nodes);
}
void Zenk3D12::ShowGroupMaterials(const std::vector<std::string>& materials) {
  results_->PerMaterial().ShowNoMaterial();
  results_->PerMaterial().ShowMaterials(materials);
}

// Command bar and menus.
void Zenk3D12::ShowUndoRedo(const undo::UndoButtons& buttons) { bar_->ShowUndoRedo(buttons); }
void Zenk3D12::ShowCalcRunning(bool running) { bar_->ShowCalcRunning(running); }
void Zenk3D12::ShowWidthShare(int index) { bar_->ComboDialogWide->setCurrentIndex(index); }
void Zenk3D12::MarkViewPreset(int preset, bool on) { menus_->MarkViewPreset(preset, on); }
void Zenk3D12::ShowMenuStates() {
  if (!built_) return;
  for (const QObject* menus : {static_cast<QObject*>(menuBar()), static_cast<QObject*>(menus_->mnuPopup),
                               static_cast<QObject*>(menus_->mnuPopup3)}) {
    commands::ShowCommandStates(*menus, commands_);
  }
}
void Zenk3D12::ShowDimMenuStates() {
  if (built_) commands::ShowCommandStates(*menus_->MnuToolCmd[4]->menu(), commands_);
}
void Zenk3D12::ShowViewMenuStates() {
  if (built_) commands::ShowCommandStates(*menus_->MnuView, commands_);
}
void Zenk3D12::RunCommand(std::string_view id) { commands_.Execute(id); }

void Zenk3D12::RunCaught(const std::function<void()>& work) { commands_.RunCaught(work); }

// Commands that span parts.
void Zenk3D12::mnuconfig_Click(int Index) { settings_->mnuconfig_Click(Index); }
void Zenk3D12::ApplyOutTemplate() { outputs_->ApplyOutTemplate(); }
void Zenk3D12::ShowReadModel() { files_->ShowReadModel(); }
void Zenk3D12::ShowViewerResults(const std::string& path) { files_->ShowViewerResults(path); }
void Zenk3D12::ShowCommandState() { picture_->ShowCommandState(); }
bool Zenk3D12::CalculationRunning() { return calc_->Running(); }
void Zenk3D12::SaveLastRunSettings() { startup_->SaveLastRunSettings(); }

// Start-up: the controls that show the stored settings and switches, part
// by part.
void Zenk3D12::ShowStoredSettings() {
  picture_->ShowStoredSettings();
  menus_->MarkViewPreset(doc_.Session.Settings.View.ViewFitPreset, true);
  results_->TakeOff().ShowStoredSettings();
  input_->Load().ShowStoredBasis();
}

void Zenk3D12::ShowStoredSwitches() {
  input_->Load().ShowSelfWeight();
  input_->Material().ShowStoredSwitches();
  results_->Force().ShowStoredSwitches();
  results_->PerMaterial().ShowStoredSwitches();
  results_->Node().ShowStoredSwitches();
}

}  // namespace frame
