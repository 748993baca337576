// The main window: geometry in twips, the layout handlers, keys, mouse and
// wheel, and the picture's redraw hook. The controls are built in
// main_window_controls.cpp, the menus in main_window_menus.cpp.

#include "frame/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/section_outline_dxf.h"
#include "frame/shell/main_layout.h"
#include "frame/shell/shortcut_keys.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/twips.h"
#include "platform/qt/form_values.h"
#include "platform/qt/key_codes.h"

namespace frame {

using platform::SetOptionValue;

namespace {

// Pages of TabMain.
constexpr int kResultsTab = 1;
constexpr int kTakeOffTab = 2;

}  // namespace

// ---- Construction -------------------------------------------------------

Zenk3D12::Zenk3D12(FrameDoc& doc, QWidget* parent)
    : QMainWindow(parent), doc_(doc), kit_(this) {
  setObjectName("Zenk3D12");
  setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle));
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setMouseTracking(true);
  setCentralWidget(client);

  settings_ = std::make_unique<SettingsMenu>(kit_, doc_, *this);
  bar_ = std::make_unique<CommandBar>(client, kit_, doc_, *this);
  menus_ = std::make_unique<MenuBar>(menuBar(), this, *bar_, *this);
  BuildTabs();
  picture_ = std::make_unique<PicturePane>(centralWidget(), kit_, doc_, *this);
  bar_->PicDynaBtn->raise();
  picture_->BtnGenAVI->raise();

  // Key preview: the window sees the keys of its controls first.
  qApp->installEventFilter(this);
  ResizeToOuter(kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
}

Zenk3D12::~Zenk3D12() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

QWidget* Zenk3D12::Control(std::string_view name) const { return kit_.Control(name); }
QWidget* Zenk3D12::FindControl(std::string_view name) const { return kit_.FindControl(name); }

// ---- Geometry -----------------------------------------------------------

// The menu bar's height at a window width (a narrow bar may wrap).
int Zenk3D12::MenuBarHeight(int forWidth) const {
  const QWidget* bar = menuWidget();
  if (bar == nullptr || !bar->isVisibleTo(this)) return 0;
  const int h = bar->hasHeightForWidth() ? bar->heightForWidth(forWidth) : -1;
  return h > 0 ? h : bar->sizeHint().height();
}

double Zenk3D12::OuterWidthTwips() const { return platform::PixelsToTwips(width()) + kFrameWidth; }

double Zenk3D12::OuterHeightTwips() const {
  return platform::PixelsToTwips(height() - MenuBarHeight(width())) + kFrameHeight;
}

void Zenk3D12::ResizeToOuter(double widthTwips, double heightTwips) {
  const int w = platform::TwipsToWholePixels(widthTwips - kFrameWidth);
  resize(w, platform::TwipsToWholePixels(heightTwips - kFrameHeight) + MenuBarHeight(w));
}

TwipsRect Zenk3D12::TwipsGeometry(const QWidget* control) const { return kit_.TwipsGeometry(control); }
void Zenk3D12::SetTwipsGeometry(QWidget* control, const TwipsRect& rect) { kit_.SetTwipsGeometry(control, rect); }

void Zenk3D12::ApplyPlacement(const Placement& p) {
  QWidget* control = Control(p.Control);
  TwipsRect r = TwipsGeometry(control);
  if (p.Left) r.Left = *p.Left;
  if (p.Top) r.Top = *p.Top;
  if (p.Width) r.Width = *p.Width;
  if (p.Height) r.Height = *p.Height;
  SetTwipsGeometry(control, r);
  if (p.Visible) control->setVisible(*p.Visible);
}

// ---- Layout -------------------------------------------------------------

// The node grid and the joint frame share the page's height: the frame
// shows, with its share, only while the model has joints.
void Zenk3D12::LayOutNodeResultGrids() {
  ResizeInput in;
  in.Width = OuterWidthTwips();
  in.Height = OuterHeightTwips();
  in.DesignHeight = doc_.DesignHeight > 0 ? doc_.DesignHeight : kClientHeight + kFrameHeight;
  in.HasJoints = doc_.ResultPages.JointFrameShown;
  const ResizeLayout layout = FormResizeLayout(in);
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
  ResizeInput in;
  in.Width = OuterWidthTwips();
  in.Height = OuterHeightTwips();
  // Start-up records DesignHeight before the first show; until then the
  // designed outer height stands in.
  in.DesignHeight = doc_.DesignHeight > 0 ? doc_.DesignHeight : kClientHeight + kFrameHeight;
  in.HasJoints = doc_.Model.Joints.Count > 0;
  const ResizeLayout layout = FormResizeLayout(in);

  // The window keeps its minimum size; a window system that still gives a
  // smaller one is brought up to it below.
  const int minWidth = platform::TwipsToWholePixels(kMinWindowWidth - kFrameWidth);
  setMinimumSize(minWidth, platform::TwipsToWholePixels(in.DesignHeight - kFrameHeight) + MenuBarHeight(minWidth));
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
  in.ResultShown = doc_.ResultShown;
  in.DialogWideIndex = share->currentIndex();
  const ArrangeResult arranged = ArrangeLayoutFor(in);
  for (const Placement& p : arranged.Placements.Items) ApplyPlacement(p);
  Dsp_Pic();
}

void Zenk3D12::ShowExcelButtons() {
  const bool visible = doc_.Settings.OptionSet.ChkExcelNotDsp != 1;
  // The array's elements stand on the pages of both tab areas.
  for (QPushButton* b : kit_.Array<QPushButton, 19>("BtnCopyExcel")) b->setVisible(visible);
  bar_->ShowExcelButton(visible);
  menus_->ShowExcelMenu(visible);
}

void Zenk3D12::HidePlaneBuildCommands() {
  bar_->HidePlaneBuildCommands();
  input_->Element().HidePlaneBuildCommands();
  menus_->HidePlaneBuildCommands();
}

void Zenk3D12::Press(QAbstractButton* button) { button->click(); }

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
    doc_.ShosaiElemNo = detail.ShownElement();
    preview->setToolTip("個別要素詳細をプレビューします");
  } else {
    doc_.ShosaiElemNo = 0;
    preview->setToolTip("計算結果をプレビューします");
  }

  if (TabMain->currentIndex() != kTakeOffTab) {
    Dsp_Pic();
    return;
  }
  results_->ShowTakeOff();
  preview->setToolTip("材料集計表をプレビューします");
  preview->setEnabled(true);
  SetButtonPicture(preview, picture_->PicIcon[6]);
  menus_->EnableOutputMenus();
}

// ---- Mouse --------------------------------------------------------------

void Zenk3D12::Form_MouseMove(int, int, double X, double) {
  bar_->PicDynaBtn->hide();
  if (X < 5500) picture_->StopAnimation();
  doc_.MouseOnPic = false;
}

void Zenk3D12::TabMain_MouseMove(int, int, double, double) {
  bar_->PicDynaBtn->hide();
  picture_->StopAnimation();
}


// ---- Keys ---------------------------------------------------------------

void Zenk3D12::Form_KeyDown(int& KeyCode, int Shift) {
  const std::int16_t slot = GetShortCutNo(static_cast<std::int16_t>(KeyCode), static_cast<std::int16_t>(Shift));
  if (slot == 0) return;
  KeyCode = 0;
  ExecShortCut(slot);
}

void Zenk3D12::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != vk::Escape) return;
  input_->EscapePicking();
  picture_->EndPictureMode();
  if (doc_.Pick.DragState > 0) doc_.Pick.DragState = 0;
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
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget->window() != this) break;
      QWidget* focus = QApplication::focusWidget();
      const bool first = (focus != nullptr && focus->window() == this) ? widget == focus : widget == this;
      if (first) return KeyPreview(static_cast<QKeyEvent*>(event));
      break;
    }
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

// A key's down part goes to the shortcut keys; a slot keeps it from the
// focused control, except the editing characters that the input boxes
// still receive. Its character then goes to the Esc handling.
bool Zenk3D12::KeyPreview(QKeyEvent* event) {
  const int pressed = platform::VbKeyCode(*event);
  const int shift = platform::VbShift(event->modifiers());
  int keyCode = pressed;
  if (keyCode != 0) Form_KeyDown(keyCode, shift);
  if (pressed != 0 && keyCode == 0 &&
      !KeyCharacterReachesControl(static_cast<std::int16_t>(pressed), static_cast<std::int16_t>(shift))) {
    return true;
  }
  int ascii = platform::VbKeyAscii(*event);
  if (ascii != 0) {
    Form_KeyPress(ascii);
    if (ascii == 0) return true;
  }
  return false;
}

// ---- Wheel --------------------------------------------------------------

// Every notch over the window is one step of the picture; the event goes on
// to the default handling.
void Zenk3D12::wheelEvent(QWheelEvent* event) {
  picture_->WheelTurned(event->angleDelta().y());
  QMainWindow::wheelEvent(event);
}

void Zenk3D12::ClearPictureModes(int optionCount) { picture_->ClearPictureModes(optionCount); }

// ---- The result pages' calls ---------------------------------------------

void Zenk3D12::DspResultGrid() { results_->DspResultGrid(); }
void Zenk3D12::SelToriPlane() { results_->Detail().SelToriPlane(); }
void Zenk3D12::ShowResultNotice() { results_->ShowResultNotice(); }
void Zenk3D12::FocusPicture() { picture_->Pic1->setFocus(); }
void Zenk3D12::PopupResultMenu() { menus_->PopupResultMenu(); }
void Zenk3D12::SortNode(int axisOrder) { input_->Node().SortNode(axisOrder); }
void Zenk3D12::SortElem() { input_->Element().SortElem(); }
void Zenk3D12::mnuResCopy_Click() { results_->mnuResCopy_Click(); }

// ---- Handlers of other subsystems ---------------------------------------
// Empty here; each is filled in by the subsystem named.

void Zenk3D12::ExecShortCut(int) {}                 // shortcut keys
void Zenk3D12::BtnNew_Click() {}                    // editing commands
void Zenk3D12::BtnDXFIN_Click() {}                  // generation and import
void Zenk3D12::BtnElemAdd_Click() { input_->Element().BtnElemAdd_Click(); }
void Zenk3D12::BtnPrintConfig_Click() {}            // reports and outputs
void Zenk3D12::BtnPreView_Click() {}
void Zenk3D12::BtnOutPut_Click(int) {}
void Zenk3D12::BtnCopyExcel_Click(int) {}
void Zenk3D12::MnuBatchClc_Click() {}               // continuous calculation

}  // namespace frame
