// The main window: geometry in twips, the layout handlers, keys, mouse and
// wheel, and the picture's redraw hook. The controls are built in
// main_window_controls.cpp, the menus in main_window_menus.cpp.

#include "frame/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include "platform/core/twips.h"
#include "platform/qt/form_values.h"
#include "platform/qt/key_codes.h"

namespace frame {

using platform::SetOptionValue;

namespace {

constexpr int kWheelNotch = 120;

}  // namespace

// ---- PictureBox ---------------------------------------------------------

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), canvas_(1, 1) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetChangedHook([this] { update(); });
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.ScreenImage());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  canvas_.Resize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double)) {
  const int button = event->type() == QEvent::MouseMove ? platform::VbButtons(event->buttons()) : platform::VbButton(event->button());
  const int shift = platform::VbShift(event->modifiers());
  const double x = canvas_.PixelToUserX(event->position().x());
  const double y = canvas_.PixelToUserY(event->position().y());
  (this->*signal)(button, shift, x, y);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseDown); }
void PictureBox::mouseMoveEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseMove); }
void PictureBox::mouseReleaseEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseUp); }
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

// ---- Construction -------------------------------------------------------

Zenk3D12::Zenk3D12(FrameDoc& doc, QWidget* parent)
    : QMainWindow(parent), doc_(doc), kit_(this) {
  setObjectName("Zenk3D12");
  setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle));
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setMouseTracking(true);
  setCentralWidget(client);

  BuildMenus();
  BuildCommandBar();
  BuildTabs();
  BuildPictureArea();
  PicDynaBtn->raise();
  BtnGenAVI->raise();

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
  StopAnimation();
  BtnGenAVI->hide();
  Dsp_Pic();
}

void Zenk3D12::ArrangeLayout() {
  if (ComboDialogWide->currentIndex() < 0) ComboDialogWide->setCurrentIndex(0);
  ArrangeInput in;
  in.Width = OuterWidthTwips();
  in.TabMainPage = TabMain->currentIndex();
  in.ResultShown = doc_.ResultShown;
  in.DialogWideIndex = ComboDialogWide->currentIndex();
  const ArrangeResult arranged = ArrangeLayoutFor(in);
  for (const Placement& p : arranged.Placements.Items) ApplyPlacement(p);
  Dsp_Pic();
}

void Zenk3D12::ComboDialogWide_Click() {
  doc_.Settings.MainPage.ComboDialogWide = static_cast<std::int16_t>(ComboDialogWide->currentIndex());
  ArrangeLayout();  // lays the window out and redraws
  Pic1->setFocus();
}

// The animation loop ends at its next frame when it finds AnimRunning 0.
void Zenk3D12::StopAnimation() {
  SetButtonPicture(BtnAnimation, PicAni[0]);
  doc_.AnimRunning = false;
}

void Zenk3D12::SetButtonPicture(QAbstractButton* button, QLabel* picture) {
  button->setIcon(QIcon(picture->pixmap()));
  button->setProperty("picture", picture->objectName());
}

void Zenk3D12::ShowExcelButtons() {
  const bool visible = doc_.Settings.OptionSet.ChkExcelNotDsp != 1;
  for (QPushButton* b : BtnCopyExcel) b->setVisible(visible);
  BtnOutPut[8]->setVisible(visible);
  MnuExcelOut->setVisible(visible);
}

void Zenk3D12::HidePlaneBuildCommands() {
  BtnElemAdd->hide();
  BtnElemCopyMove[0]->hide();
  BtnElemCopyMove[1]->hide();
  BtnDynaMain->hide();
  MnuDynaClc->menuAction()->setVisible(false);
  MnuJuusin->menuAction()->setVisible(false);
}

void Zenk3D12::Press(QAbstractButton* button) { button->click(); }

// ---- Mouse --------------------------------------------------------------

void Zenk3D12::Form_MouseMove(int, int, double X, double) {
  PicDynaBtn->hide();
  if (X < 5500) StopAnimation();
  doc_.MouseOnPic = false;
}

void Zenk3D12::TabMain_MouseMove(int, int, double, double) {
  PicDynaBtn->hide();
  StopAnimation();
}

void Zenk3D12::Pic1_MouseMove(int, int, double, double) { doc_.MouseOnPic = true; }

// ---- Keys ---------------------------------------------------------------

void Zenk3D12::Form_KeyDown(int& KeyCode, int Shift) {
  const std::int16_t slot = GetShortCutNo(static_cast<std::int16_t>(KeyCode), static_cast<std::int16_t>(Shift));
  if (slot == 0) return;
  KeyCode = 0;
  ExecShortCut(slot);
}

void Zenk3D12::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != vk::Escape) return;
  PickState& pick = doc_.Pick;

  if (pick.ElemPickMode > 0) {
    if (pick.ElemPickMode == 2 && pick.PickStep == 1) {
      pick.PickStep = 0;  // forget the first node, stay in add mode
    } else {
      if (pick.ElemPickMode == 2 && ComboStNo->currentText() == ComboEndNo->currentText()) {
        // The half-made element has the same start and end node: delete
        // its row and take back the undo entry the deletion recorded, so
        // that an undo does not bring it back.
        const int changes = doc_.Undo.UndoPos;
        const int snapshots = doc_.Undo.UndoFileCount;
        Press(BtnElemCmd[1]);
        if (doc_.Undo.UndoPos > changes) --doc_.Undo.UndoPos;
        if (doc_.Undo.UndoFileCount > snapshots) --doc_.Undo.UndoFileCount;
      }
      OptElemImg[0]->setChecked(true);
    }
  }

  if (pick.NodePickMode == 1) {
    if (pick.PickStep == 1) {
      Press(BtnNodeCmd[2]);  // the node placed by the first click
      Set_Txt_Setten(0);
      pick.PickStep = 0;
    } else {
      OptNodeImg[0]->setChecked(true);
    }
  } else if (pick.NodePickMode == 2) {
    if (pick.PickStep == 1) {
      // The node being moved goes back to where it was taken.
      for (int i = 0; i < 3; ++i) {
        TxtPos[i]->setText(QString::fromStdString(basic::PlainNumberText(pick.MoveOrigin[i])));
      }
      Set_Txt_Setten(0);
      pick.PickStep = 0;
    } else {
      OptNodeImg[0]->setChecked(true);
    }
  }

  if (pick.PicMode > 0) {
    pick.PicMode = 0;
    for (QRadioButton* option : OptImgMode) SetOptionValue(option, false);
    Pic1->unsetCursor();
  }
  if (pick.DragState > 0) pick.DragState = 0;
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

// One step per notch of 120; the turns of a fine-grained wheel add up to a
// notch, and a turn the other way starts a new one. A step that is still
// running when another wheel event arrives (its redraw let events through)
// makes no second step. The event goes on to the default handling.
void Zenk3D12::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (!wheelBusy_ && delta != 0) {
    const QScopedValueRollback<bool> busy(wheelBusy_, true);
    if ((wheelAccumulated_ < 0) != (delta < 0)) wheelAccumulated_ = 0;
    wheelAccumulated_ += delta;
    if (std::abs(wheelAccumulated_) >= kWheelNotch) {
      const bool up = wheelAccumulated_ < 0;  // turned towards the user
      wheelAccumulated_ = 0;
      try {
        up ? vbWheelzoomup() : vbWheelzoomdown();
      } catch (const std::exception& e) {
        qWarning("wheel step failed: %s", e.what());
      }
    }
  }
  QMainWindow::wheelEvent(event);
}

void Zenk3D12::vbWheelzoomup() { WheelStep(true); }
void Zenk3D12::vbWheelzoomdown() { WheelStep(false); }

// Zoom by 1.2 or 0.8 (the wheel-direction setting decides which way) with
// no picture mode, turn the azimuth by 5 degrees in the rotation mode.
// Anchoring the zoom at the pointer belongs to the view subsystem.
void Zenk3D12::WheelStep(bool up) {
  if (!doc_.MouseOnPic) return;
  ViewState& view = doc_.Settings.View;
  if (doc_.Pick.PicMode == 0) {
    const bool grow = up == (view.WheelZoomDir == 0);
    view.ViewZoom *= grow ? 1.2 : 0.8;
    if (!grow && view.ViewZoom < 0.01) view.ViewZoom = 0.01;
  } else if (doc_.Pick.PicMode == 3) {
    const bool forward = up == (view.WheelRotDir == 0);
    view.ViewAzimuth = std::clamp(view.ViewAzimuth + (forward ? 5.0 : -5.0), -180.0, 270.0);
  }
  Dsp_Pic();
}

// ---- Picture modes ------------------------------------------------------

// The options record the editing mode; the view subsystem adds what the
// modes do on the picture.
void Zenk3D12::OptElemImg_Click(int Index) { doc_.Pick.ElemPickMode = static_cast<std::int16_t>(Index); }
void Zenk3D12::OptNodeImg_Click(int Index) { doc_.Pick.NodePickMode = static_cast<std::int16_t>(Index); }
void Zenk3D12::OptImgMode_Click(int Index) { doc_.Pick.PicMode = static_cast<std::int16_t>(Index + 1); }

// The basis belongs to the current pattern; the last-run setting keeps the
// latest choice for the patterns of a new model.
void Zenk3D12::OptDistLoadMode_Click(int Index) {
  ModelTables& m = doc_.Model;
  const auto basis = static_cast<std::int16_t>(Index);
  doc_.ClcSet.InclinedLengthOption = basis;
  // Selected to show what the model holds (a read, the start-up): nothing changes.
  if (m.PLoadWork.InclinedBasis == basis) return;
  m.PLoadWork.InclinedBasis = basis;
  if (m.Patterns.Current >= 1) {
    m.Patterns.Rec[m.Patterns.Current].InclinedBasis = basis;
    // The loads on inclined members change: the pattern's results no longer hold.
    ClrCalcFlag(doc_, m.Patterns.Current);
  }
  doc_.ResultShown = 0;
  Dsp_Grid_All();
  Dsp_Pic();
  doc_.DataChanged = 1;
}

// ---- Menus that press buttons -------------------------------------------

void Zenk3D12::MnuPrintOut_Click() { Press(BtnOutPut[0]); }
void Zenk3D12::MnuOutPut_Click(int Index) { Press(BtnOutPut.at(static_cast<std::size_t>(Index))); }
void Zenk3D12::MnuCadOut_Click() { Press(BtnOutPut[6]); }
void Zenk3D12::MnuExcelOut_Click() { Press(BtnOutPut[8]); }
void Zenk3D12::MnuDynaCmd_Click(int Index) { Press(BtnDynaCmd.at(static_cast<std::size_t>(Index))); }

void Zenk3D12::BtnDynaMain_Click() { PicDynaBtn->setVisible(PicDynaBtn->isHidden()); }

// ---- Handlers of other subsystems ---------------------------------------
// Empty here; each is filled in by the subsystem named.

void Zenk3D12::ExecShortCut(int) {}                 // shortcut keys
void Zenk3D12::BtnElemCmd_Click(int) {}             // editing commands
void Zenk3D12::BtnNodeCmd_Click(int) {}
void Zenk3D12::Set_Txt_Setten(int) {}               // input tables
void Zenk3D12::BtnNew_Click() {}                    // editing commands
void Zenk3D12::BtnDXFIN_Click() {}                  // generation and import
void Zenk3D12::BtnElemAdd_Click() {}
void Zenk3D12::BtnPrintConfig_Click() {}            // reports and outputs
void Zenk3D12::BtnPreView_Click() {}
void Zenk3D12::BtnOutPut_Click(int) {}
void Zenk3D12::BtnCopyExcel_Click(int) {}
void Zenk3D12::BtnAnimation_Click() {}              // animation and AVI
void Zenk3D12::BtnGenAVI_Click() {}
void Zenk3D12::BtnZMCmd_Click(int) {}               // view interaction
void Zenk3D12::BtnEtcCmd_Click(int) {}
void Zenk3D12::BtnElemCopyMove_Click(int) {}
void Zenk3D12::BtnGridWall_Click() {}
void Zenk3D12::MnuViewSet_Click(int) {}             // view interaction
void Zenk3D12::MnuViewAxisG_Click(int) {}
void Zenk3D12::MnuViewAxisB_Click() {}
void Zenk3D12::MnuViewVesDsp_Click(int) {}
void Zenk3D12::MnuViewSenzu_Click(int) {}
void Zenk3D12::MnuZaiCol_Click(int) {}
void Zenk3D12::MnuBatchClc_Click() {}               // batch calculation
void Zenk3D12::MnuSitenPreset_Click(int) {}
void Zenk3D12::MnuAniOut_Click(int) {}
void Zenk3D12::MnuDim_Click(int) {}
void Zenk3D12::mnuResCopy_Click() {}                // clipboard copy
void Zenk3D12::mnuImgCmd_Click(int) {}
void Zenk3D12::mnuGroupCmd_Click(int) {}
void Zenk3D12::mnuSelectCmd_Click(int) {}

}  // namespace frame
