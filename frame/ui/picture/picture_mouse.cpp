#include "frame/ui/picture/picture_mouse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <cmath>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <string>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/input/display_group.h"
#include "frame/input/renumbering.h"
#include "frame/picking/dimension_entry.h"
#include "frame/picking/element_edits.h"
#include "frame/picking/hover.h"
#include "frame/picking/multi_select.h"
#include "frame/picking/view_drag.h"
#include "frame/picking/working_plane.h"
#include "common/ui/commands/command_actions.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/commands/undo_commands.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/input/grid_layouts.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/forced_displacement_page.h"
#include "frame/ui/input/mass_flag_page.h"
#include "frame/ui/input/spring_page.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/joint_page.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/results/detail_page.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/node_result_page.h"
#include "frame/ui/results/per_material_page.h"
#include "frame/ui/results/result_pages.h"
#include "common/drawing/dim_history.h"
#include "frame/view/view_history.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {
namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
// Columns of the node and member grids that hold the record numbers.
constexpr int kNodeKeyCol = 5, kElemKeyCol = 0;
// The node result grid's column of plain node numbers.
constexpr int kNodeResultKeyCol = 15;

std::int16_t PageOf(const QTabWidget* tabs) { return static_cast<std::int16_t>(tabs->currentIndex()); }

// Makes the first grid row whose column `col` (or `col2`, when given) reads
// `number` the current one; false when no row does.
bool SelectGridRow(platform::FlexGrid* grid, int col, int number, int col2 = -1) {
  platform::FlexGridModel& m = grid->Model();
  for (int row = m.FixedRows(); row < m.Rows(); ++row) {
    if (basic::Val(m.TextMatrix(row, col)) != number && (col2 < 0 || basic::Val(m.TextMatrix(row, col2)) != number)) {
      continue;
    }
    const QSignalBlocker block(grid);
    m.SetRow(row);
    if (row < m.TopRow()) m.SetTopRow(row);
    return true;
  }
  return false;
}

void Warn(const std::string& text, const std::string& title) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
}

}  // namespace

PictureMouse::PictureMouse(Zenk3D12& window) : w_(window) {
  PictureBox* pic = w_.Picture().Pic1;
  connect(pic, &PictureBox::MouseDown, this, [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); });
  connect(pic, &PictureBox::MouseMove, this, [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); });
  connect(pic, &PictureBox::MouseUp, this, [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); });
  platform::OnSelect(this, w_.Picture().OptImgMode, [this](int i) { OptImgMode_Click(i); });
  platform::OnSelect(this, w_.Input().Node().OptNodeImg, [this](int i) { OptNodeImg_Click(i); });
  platform::OnSelect(this, w_.Input().Element().OptElemImg, [this](int i) { OptElemImg_Click(i); });
  platform::OnSelect(this, w_.Input().Joint().OptNodeImgJoint, [this](int i) { OptNodeImg_Click(10 + i); });
  NodePage& nodes = w_.Input().Node();
  platform::OnSelect(this, nodes.OptSagyoPlane, [this](int i) { OptSagyoPlane_Click(i); });
  platform::OnSelect(this, nodes.OptRyoikiDsp, [this](int i) { OptRyoikiDsp_Click(i); });
  platform::OnClick(this, nodes.BtnSnapPit, [this](int i) { BtnSnapPit_Click(i); });
  // Sizes, base point and pitch take unsigned decimals only.
  regionKeys_ = new NumberBoxKeys(2, this);
  for (QLineEdit* box : {nodes.TxtRyoikiKijun[0], nodes.TxtRyoikiKijun[1], nodes.TxtRyoikiKijun[2],
                         nodes.TxtRyoikiLen[0], nodes.TxtRyoikiLen[1], nodes.TxtRyoikiLen[2], nodes.TxtSnapPit}) {
    regionKeys_->Watch(box);
    connect(box, &QLineEdit::textEdited, this, [this] { RegionBox_Change(); });
  }
}

PictureMouse::~PictureMouse() = default;

namespace {

QPoint InsertDialogCorner(const QPoint& window) {
  return window + QPoint(platform::TwipsToWholePixels(1000), platform::TwipsToWholePixels(1900));
}

// Selects an option without running its handler.
void QuietlyOn(QRadioButton* option) {
  const QSignalBlocker quiet(option);
  option->setChecked(true);
}

}  // namespace

// ---- Hooks the window wires -------------------------------------------------

void PictureMouse::Push_View_Rireki() { frame::Push_View_Rireki(w_.Doc().Session.Settings.View); }
void PictureMouse::PushDimHistory() { drawing::PushDimHistory(w_.Doc().Model.Model.DimLines); }

// ---- Modes --------------------------------------------------------------------

void PictureMouse::OptImgMode_Click(int) {
  FrameDoc& doc = w_.Doc();
  modes_.DimMode = kDimNone;
  const QScopedValueRollback<bool> choosing(choosingDragMode_, true);
  platform::SetOptionValue(w_.Input().Element().OptElemImg[0], true);
  platform::SetOptionValue(w_.Input().Node().OptNodeImg[0], true);
  QuietlyOn(w_.Input().Joint().OptNodeImgJoint[0]);
  doc.View.Pick.NodePickMode = kNodeOff;
  doc.View.Pick.ElemPickMode = kElemOff;
  recordingOff_.reset();
}

int PictureMouse::NodePageMode() const {
  if (w_.Input().Joint().OptNodeImgJoint[1]->isChecked()) return kNodeOff;
  return w_.Doc().View.Pick.NodePickMode;
}

bool PictureMouse::NodeModeAllowed() {
  FrameDoc& doc = w_.Doc();
  NodePage& page = w_.Input().Node();
  doc.Model.Ryoiki.SnapPit = basic::Val(page.TxtSnapPit->text().toStdString());
  if (!(doc.Model.Ryoiki.SnapPit > 0)) {
    Warn(kSnapPitchMissing, kSnapPitchTitle);
    page.TxtSnapPit->setFocus();
    return false;
  }
  if (doc.Model.Ryoiki.RegionPlane.empty()) doc.Model.Ryoiki.RegionPlane = "XY";
  modes_.Axes = MakePlaneAxes(doc.View.Picture.Terms, doc.Model.Ryoiki.RegionPlane, doc.Model.Ryoiki.SnapPit);
  switch (CheckPlaneAxes(modes_.Axes)) {
    case PlaneCheck::AxisEdgeOn:
      Warn(kPlaneAxisEdgeOn, kPlaneCheckTitle);
      return false;
    case PlaneCheck::AxesCollinear:
      Warn(kPlaneAxesCollinear, kPlaneCheckTitle);
      return false;
    case PlaneCheck::Ok:
      break;
  }
  return true;
}

void PictureMouse::OptNodeImg_Click(int Index) {
  FrameDoc& doc = w_.Doc();
  NodePage& page = w_.Input().Node();
  // The node page and the joints page share one node mode; each page's
  // buttons show "off" while the other page's mode is chosen.
  if (Index >= 10) {
    recordingOff_.reset();
    w_.Input().Joint().Set_Txt_Setugou(0);
    modes_.PickNo = 0;
    doc.View.Pick.PickStep = 0;
    doc.View.Pick.NodePickMode = static_cast<std::int16_t>(Index - 10);
    doc.View.Pick.ElemPickMode = kElemOff;
    QuietlyOn(page.OptNodeImg[0]);
    QuietlyOn(w_.Input().Element().OptElemImg[0]);
    w_.Picture().Pic1->setFocus();
    return;
  }
  QuietlyOn(w_.Input().Joint().OptNodeImgJoint[0]);
  // A node add or move half done is taken back, and cannot be redone.
  if (doc.View.Pick.PickStep == 1 && recordingOff_) {
    recordingOff_.reset();
    if (doc.Session.Undo.UndoPos > 0 || doc.Session.Undo.UndoFileCount > 0) {
      w_.Undo().BtnUndoRedo_Click(0);
      undo::DropRedoStep(doc.Session.Undo);
    }
  }
  recordingOff_.reset();
  if (!choosingDragMode_) w_.Picture().ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  page.Set_Txt_Setten(0);
  modes_.PickNo = 0;
  doc.View.Pick.PickStep = 0;
  doc.View.Pick.NodePickMode = kNodeOff;
  if (Index >= 1 && !NodeModeAllowed()) {
    platform::SetOptionValue(page.OptNodeImg[0], true);
    return;
  }
  doc.View.Pick.NodePickMode = static_cast<std::int16_t>(Index);
  w_.Dsp_Pic();
  w_.Picture().Pic1->setFocus();
}

bool PictureMouse::ElementModeAllowed() {
  const FrameDoc& doc = w_.Doc();
  const ModelTables& model = doc.Model.Model;
  const PictureView& pic = doc.View.Picture;
  const ViewWindow& win = pic.PictureScale;
  const double tol = pic.PickTolerance;
  auto joined = [&](int i, int j) {
    for (int k = 1; k <= model.Joints.Count; ++k) {
      if (model.Joints.Rec[k].Node1 == i && model.Joints.Rec[k].Node2 == j) return true;
    }
    return false;
  };
  for (int i = 1; i < model.Nodes.Count; ++i) {
    if (!NodeInDisplayGroup(doc.Session.Settings.View, i)) continue;
    const PicturePoint a = pic.NodePic[static_cast<std::size_t>(i)];
    if (!(a.X > win.Left && a.X < win.Right && a.Y > win.Bottom && a.Y < win.Top)) continue;
    for (int j = i + 1; j <= model.Nodes.Count; ++j) {
      if (!NodeInDisplayGroup(doc.Session.Settings.View, j)) continue;
      const PicturePoint b = pic.NodePic[static_cast<std::size_t>(j)];
      if (std::hypot(a.X - b.X, a.Y - b.Y) >= tol || joined(i, j)) continue;
      return platform::MsgBox("重なっている節点がありますのでイメージを拡大するか回転してください。処理を継続しますか？。",
                              platform::MsgButtons::YesNo, platform::MsgIcon::Warning,
                              "節点イメージチェック") == platform::MsgAnswer::Yes;
    }
  }
  return true;
}

void PictureMouse::OptElemImg_Click(int Index) {
  FrameDoc& doc = w_.Doc();
  ElementPage& page = w_.Input().Element();
  recordingOff_.reset();
  if (!choosingDragMode_) w_.Picture().ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  page.Set_Txt_Zenk(0);
  w_.Picture().Pic1->ClearOverlay();
  SetPointer(0);
  w_.Dsp_Pic();
  modes_.PickNo = 0;
  modes_.PickNo2 = 0;
  doc.View.Pick.PickStep = 0;
  doc.View.Pick.ElemPickMode = kElemOff;
  if (Index >= 1 && !ElementModeAllowed()) {
    platform::SetOptionValue(page.OptElemImg[0], true);
    return;
  }
  doc.View.Pick.ElemPickMode = static_cast<std::int16_t>(Index);
  if (Index == 0) {
    w_.Picture().Pic1->setToolTip(QString());
  }
}

// The dimension menu (through the picture pane, which checks the limit of
// lines and turns a length dimension into a parallel one in a view along
// an axis) starts a dimension mode here; 0 ends it.
void PictureMouse::StartDimMode(int mode) {
  if (mode < kDimNone || mode > kDimDeleteOne) return;
  ResetImgMode();
  modes_.DimMode = static_cast<std::int16_t>(mode);
  if (mode != kDimNone) modes_.LastDimMode = static_cast<std::int16_t>(mode);
  w_.Doc().View.Pick.PickStep = 0;
}

void PictureMouse::OptSagyoPlane_Click(int Index) {
  static const char* const kPlanes[] = {"XY", "XZ", "YZ"};
  if (Index < 0 || Index > 2) return;
  NodePage& page = w_.Input().Node();
  const int mode = NodePageMode();
  if (mode != kNodeOff) platform::SetOptionValue(page.OptNodeImg[0], true);
  w_.Doc().Model.Ryoiki.RegionPlane = kPlanes[Index];
  if (mode != kNodeOff) platform::SetOptionValue(page.OptNodeImg[static_cast<std::size_t>(mode)], true);
}

void PictureMouse::BtnSnapPit_Click(int Index) {
  FrameDoc& doc = w_.Doc();
  NodePage& page = w_.Input().Node();
  const double pitch =
      StepSnapPitch(basic::Val(page.TxtSnapPit->text().toStdString()), Index == 1, doc.Model.Model.Units.Length);
  const int mode = NodePageMode();
  {
    const QSignalBlocker quiet(page.TxtSnapPit);
    page.TxtSnapPit->setText(QString::fromStdString(basic::CStr(pitch)));
  }
  doc.Model.Ryoiki.SnapPit = pitch;
  // A node mode in force starts again on the new pitch.
  if (mode != kNodeOff) OptNodeImg_Click(mode);
  w_.Dsp_Pic();
  w_.Picture().Pic1->setFocus();
}

void PictureMouse::RegionBox_Change() {
  NodePage& page = w_.Input().Node();
  if (NodePageMode() != kNodeOff) platform::SetOptionValue(page.OptNodeImg[0], true);
  RyoikiRecord& r = w_.Doc().Model.Ryoiki;
  for (std::size_t i = 0; i < 3; ++i) {
    r.Kijun[i] = basic::Val(page.TxtRyoikiKijun[i]->text().toStdString());
    r.Len[i] = basic::Val(page.TxtRyoikiLen[i]->text().toStdString());
  }
  r.SnapPit = basic::Val(page.TxtSnapPit->text().toStdString());
  w_.Dsp_Pic();
}

void PictureMouse::OptRyoikiDsp_Click(int Index) {
  w_.Doc().Model.Ryoiki.RegionShown = static_cast<std::int16_t>(Index);
  w_.Dsp_Pic();
  w_.Picture().Pic1->setFocus();
}

void PictureMouse::ResetImgMode() {
  w_.Picture().ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  platform::SetOptionValue(w_.Input().Node().OptNodeImg[0], true);
  platform::SetOptionValue(w_.Input().Element().OptElemImg[0], true);
  QuietlyOn(w_.Input().Joint().OptNodeImgJoint[0]);
  w_.Doc().View.Pick.NodePickMode = kNodeOff;
  w_.Doc().View.Pick.ElemPickMode = kElemOff;
  recordingOff_.reset();
  w_.Input().Node().Set_Txt_Setten(0);
  w_.Input().Element().Set_Txt_Zenk(0);
}

void PictureMouse::EscapePressed() {
  // The pages' own Esc may have taken a half-done edit back.
  if (w_.Doc().View.Pick.PickStep == 0) recordingOff_.reset();
  modes_.DimMode = kDimNone;
  w_.Picture().Pic1->ClearOverlay();
  SetPointer(0);
}

// ---- Edits --------------------------------------------------------------------

void PictureMouse::BeginEdit() {
  recordingOff_.reset();  // the snapshot itself is recorded
  AddUndoSnapshot(w_.Doc().Model, w_.Doc().Session);
  recordingOff_.emplace(w_.Doc().Session.Undo);
}

void PictureMouse::EndEdit() { recordingOff_.reset(); }

void PictureMouse::RefreshAfterEdit() {
  FrameDoc& doc = w_.Doc();
  ClrCalcFlag(doc.Model, doc.Model.Model.Patterns.Current);
  doc.Session.ResultShown = false;
  doc.Session.DataChanged = true;
  w_.Input().Dsp_Grid_All();
  EndEdit();
}

// ---- Press ----------------------------------------------------------------------

void PictureMouse::Pic1_MouseDown(int Button, int, double X, double Y) {
  // While a full-extent diagram picture is shown, a press only returns to
  // the model view.
  if (w_.Picture().LeaveDiagramPicture()) return;
  FrameDoc& doc = w_.Doc();
  const int tabPre = PageOf(w_.Input().TabPre);
  const bool inputSide = PageOf(w_.TabMain) == 0;
  if (modes_.DimMode != kDimNone && DimensionClick(Button)) return;
  if (MultiSelectClick(Button)) return;
  if (GroupPickClick(Button)) return;
  if (LatticePickClick(Button)) return;
  if (!inputSide && ResultLinkClick(Button)) return;
  if (inputSide && tabPre == InputPages::kNodePage && doc.View.Pick.NodePickMode >= kNodeAdd && NodeModeClick(Button)) return;
  if (inputSide && tabPre == InputPages::kSetugouPage && doc.View.Pick.NodePickMode >= kNodeAdd && JointAddClick(Button)) {
    return;
  }
  if (doc.View.Pick.ElemPickMode > kElemOff && ElementModeClick(Button)) return;
  if (doc.View.Pick.NodePickMode == kNodeOff && doc.View.Pick.ElemPickMode == kElemOff && doc.View.Pick.PicMode > 0) {
    DragStart(Button, X, Y);
    return;
  }
  const bool noMode = doc.View.Pick.NodePickMode == kNodeOff && doc.View.Pick.ElemPickMode == kElemOff;
  if (Button == kLeft && noMode) {
    PlainClick();
  } else if (Button == kRight && noMode) {
    ContextMenu(X, Y);
  } else if (Button == kMiddle) {
    Push_View_Rireki();
    modes_.PickPos = {X, Y};
    dragging_ = true;
    SetPointer(2);
  }
}

// The two nodes of a display group: a left click on a node takes it, and
// after the second the group dialog opens again with both; another button
// cancels the pick. A left click on nothing goes on to the other branches.
bool PictureMouse::GroupPickClick(int Button) {
  FrameDoc& doc = w_.Doc();
  ViewState& view = doc.Session.Settings.View;
  if (!GroupPickActive(view, doc.View.Pick.PicMode)) return false;
  if (Button != kLeft) {
    CancelGroupNodePick(view);
  } else if (modes_.PickNo >= 1) {
    if (TakeGroupNodePick(view, modes_.PickNo)) RunDisplayGroupCommand(w_, 0);
  } else {
    return false;
  }
  w_.Dsp_Pic();
  return true;
}

// The corners of a lattice: a left click on a node takes the next corner,
// and the fourth opens the lattice dialog again with the four; another
// button ends the pick. A left click on nothing goes on.
bool PictureMouse::LatticePickClick(int Button) {
  GeneratorState& gen = w_.Doc().Session.Generators;
  if (!LatticePickActive(gen)) return false;
  if (Button != kLeft) {
    EndLatticePick(gen);
  } else if (modes_.PickNo >= 1) {
    if (TakeLatticeCorner(gen, modes_.PickNo)) {
      platform::Press(w_.Input().Element().BtnGridWall);
      return true;
    }
  } else {
    return false;
  }
  w_.Dsp_Pic();
  return true;
}

bool PictureMouse::MultiSelectClick(int Button) {
  FrameDoc& doc = w_.Doc();
  const SelectKind kind = ActiveSelection(doc.View.Select, doc.View.Pick.PicMode);
  if (kind == SelectKind::None) return false;
  if (Button != kLeft) {
    EndMultiSelect(doc.View.Select, kind);
  } else if (modes_.PickNo >= 1) {
    ToggleSelected(doc.View.Select, kind, modes_.PickNo);
  } else {
    return false;  // a click on nothing goes on to the other branches
  }
  w_.Input().Dsp_Grid_All();
  return true;
}

void PictureMouse::mnuSelectCmd_Click(int Index) {
  FrameDoc& doc = w_.Doc();
  if (!StartMultiSelect(doc.View.Select, Index, doc.Model.Model.Nodes.Count, doc.Model.Model.Elems.Count)) return;
  w_.Input().Dsp_Grid_All();
  if (Index == kSelectNodesAdd || Index == kSelectElemsAdd) w_.Dsp_Pic();
}

bool PictureMouse::DimensionClick(int Button) {
  FrameDoc& doc = w_.Doc();
  DimLineSet& lines = doc.Model.Model.DimLines.Lines;
  PickState& pick = doc.View.Pick;
  switch (modes_.DimMode) {
    case kDimLength:
    case kDimParallel2:
      if (Button != kLeft) {
        if (pick.PickStep > 0) {
          pick.PickStep = 0;
        } else {
          modes_.DimMode = kDimNone;
        }
        return true;
      }
      if (lines.Count >= kMaxDimLines) {
        Warn("３０か所を越える寸法線は記入できません。", "簡易寸法線記入");
        modes_.DimMode = kDimNone;
        return true;
      }
      if (modes_.PickNo > 0) {
        const int n = modes_.PickNo;
        const NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
        modes_.PickPos = doc.View.Picture.NodePic[static_cast<std::size_t>(n)];
        if (pick.PickStep == 0) {
          modes_.DimNode1 = n;
          SetDimPoint(lines.Rec[0], 0, {r.X, r.Y, r.Z});
          pick.PickStep = 1;
        } else if (pick.PickStep == 1) {
          modes_.DimNode2 = n;
          SetDimPoint(lines.Rec[0], 1, {r.X, r.Y, r.Z});
          pick.PickStep = 2;
        }
      } else if (pick.PickStep == 2) {
        StoreDimEntry(lines);
        PushDimHistory();
        doc.Session.DataChanged = true;
        pick.PickStep = 0;
        if (modes_.LastDimMode == kDimMoveValue) modes_.DimMode = kDimMoveValue;
      }
      return true;
    case kDimMoveValue:
      if (Button != kLeft) {
        modes_.DimMode = kDimNone;
      } else if (modes_.PickNo >= 1) {
        PushDimHistory();
        modes_.DimMode = static_cast<std::int16_t>(PullDimLine(lines, modes_.PickNo));
        pick.PickStep = 2;
      }
      return true;
    case kDimDeleteOne:
      if (Button != kLeft) {
        modes_.DimMode = kDimNone;
      } else if (modes_.PickNo >= 1) {
        DeleteDimLine(lines, modes_.PickNo);
        pick.PickStep = 0;
        PushDimHistory();
        doc.Session.DataChanged = true;
      }
      return true;
    default:
      return false;
  }
}

bool PictureMouse::NodeModeClick(int Button) {
  FrameDoc& doc = w_.Doc();
  NodePage& page = w_.Input().Node();
  PickState& pick = doc.View.Pick;
  if (Button != kLeft) {
    if (pick.NodePickMode == kNodeAdd && pick.PickStep == 1 && page.TxtPos[0]->isVisible()) {
      platform::Press(page.BtnNodeCmd[2]);
      pick.PickStep = 0;
    }
    recordingOff_.reset();
    platform::SetOptionValue(page.OptNodeImg[0], true);
    return true;
  }
  if (modes_.PickNo == 0) return true;
  if (pick.PickStep == 0) {
    BeginEdit();
    if (modes_.PickNo > 0) {
      const int n = modes_.PickNo;
      const NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
      modes_.PickPos = doc.View.Picture.NodePic[static_cast<std::size_t>(n)];
      modes_.PickBasePt = {r.X, r.Y, r.Z};
    } else {
      const auto c = static_cast<std::size_t>(-modes_.PickNo);
      modes_.PickPos = doc.View.Picture.RegionPic[c];
      modes_.PickBasePt = doc.View.Picture.RegionCorner[c];
    }
    pick.MoveOrigin = {modes_.PickBasePt.X, modes_.PickBasePt.Y, modes_.PickBasePt.Z};
    if (pick.NodePickMode == kNodeAdd) {
      platform::Press(page.BtnNodeCmd[0]);
      page.ComboSup->setCurrentIndex(0);
    } else {
      SelectGridRow(page.GridSetten, kNodeKeyCol, modes_.PickNo);
      page.Set_Txt_Setten(-1);
    }
    pick.PickStep = 1;
    return true;
  }
  page.Set_Txt_Setten(0);
  pick.PickStep = 0;
  EndEdit();
  return true;
}

bool PictureMouse::JointAddClick(int Button) {
  FrameDoc& doc = w_.Doc();
  if (Button != kLeft) {
    platform::SetOptionValue(w_.Input().Joint().OptNodeImgJoint[0], true);
    recordingOff_.reset();
    return true;
  }
  if (doc.View.Pick.PickStep != 0 || modes_.PickNo <= 0) return true;
  if (const auto refusal = CheckJointAddLimits(doc.Model.Model)) {
    Warn(refusal->Message, refusal->Title);
    return true;
  }
  // One snapshot covers the joints added in one stay of the mode.
  if (!recordingOff_) BeginEdit();
  AddJointAtNode(doc.Model.Model, doc.Session.Settings.View, modes_.PickNo);
  doc.Session.DataChanged = true;
  w_.Input().Dsp_Grid_All();
  modes_.PickNo = 0;
  doc.View.Pick.PickStep = 0;
  return true;
}

bool PictureMouse::ElementModeClick(int Button) {
  FrameDoc& doc = w_.Doc();
  ElementPage& page = w_.Input().Element();
  PickState& pick = doc.View.Pick;
  const int mode = pick.ElemPickMode;
  if (Button != kLeft) {
    if (mode == kElemAdd && pick.PickStep == 1) {
      // Only the start was picked: the half-made row and its undo step go.
      recordingOff_.reset();
      platform::Press(page.BtnElemCmd[1]);
      if (doc.Session.Undo.UndoPos > 0) w_.Undo().BtnUndoRedo_Click(0);
      pick.PickStep = 0;
    } else if (mode == kElemAdd) {
      page.Set_Txt_Zenk(0);
    }
    recordingOff_.reset();
    platform::SetOptionValue(page.OptElemImg[0], true);
    return true;
  }
  switch (mode) {
    case kElemGridWallDelete:
      if (modes_.PickNo >= 1 && GridWallKey(doc.Model.Model, modes_.PickNo)) {
        BeginEdit();
        DeleteGridWall(doc.Model.Model, doc.Session.Settings.View, modes_.PickNo);
        RefreshAfterEdit();
      }
      return true;
    case kElemCrossNode:
      if (pick.PickStep == 0) {
        if (modes_.PickNo >= 1) pick.PickStep = 1;
        return true;
      }
      if (modes_.PickNo2 >= 1) {
        const auto p = ElementCrossing(doc.Model.Model, modes_.PickNo, modes_.PickNo2);
        if (!p) {
          modes_.PickNo2 = 0;
          return true;
        }
        if (const auto refusal = CheckCrossLimits(doc.Model.Model)) {
          Warn(refusal->Message, refusal->Title);
          return true;
        }
        BeginEdit();
        AddCrossNode(doc.Model.Model, doc.Session.Settings.View, modes_.PickNo, modes_.PickNo2, *p);
        pick.PickStep = 0;
        modes_.PickNo = modes_.PickNo2 = 0;
        RefreshAfterEdit();
      }
      return true;
    case kElemInsertMiddle:
    case kElemInsertAt:
      if (modes_.PickNo >= 1) {
        if (const auto refusal = CheckInsertLimits(doc.Model.Model)) {
          Warn(refusal->Message, refusal->Title);
          return true;
        }
        if (mode == kElemInsertAt) {
          // The insertion dialog takes its own undo step; a cancel only
          // redraws. It opens near the window's top left corner, clear of
          // the input pages' row commands.
          recordingOff_.reset();
          const QPoint at = InsertDialogCorner(w_.pos());
          RunNodeInsertion(doc, w_, modes_.PickNo, true, &w_, &at);
          return true;
        }
        const ModelPoint p = ElementMiddle(doc.Model.Model, modes_.PickNo);
        BeginEdit();
        InsertNodeOnElement(doc.Model.Model, doc.Session.Settings.View, modes_.PickNo, p);
        RefreshAfterEdit();
      }
      return true;
    case kElemAdd: {
      if (modes_.PickNo < 1) return true;
      const QString node = QString::number(modes_.PickNo);
      if (pick.PickStep == 0) {
        BeginEdit();
        if (!page.ComboStNo->isVisible() || page.ComboStNo->currentText() != page.ComboEndNo->currentText()) {
          platform::Press(page.BtnElemCmd[0]);
        }
        page.ComboStNo->setCurrentText(node);
        page.ComboEndNo->setCurrentText(node);
        modes_.ElemStartNode = modes_.PickNo;
        modes_.PickPos = doc.View.Picture.NodePic[static_cast<std::size_t>(modes_.PickNo)];
        pick.PickStep = 1;
      } else if (modes_.PickNo != modes_.ElemStartNode) {
        page.ComboEndNo->setCurrentText(node);
        doc.Session.DataChanged = true;
        pick.PickStep = 0;
        EndEdit();
      }
      return true;
    }
    case kElemDelete:
      if (modes_.PickNo >= 1) {
        AddUndoSnapshot(doc.Model, doc.Session);
        DelElem(doc.Model.Model, doc.Session.Settings.View, modes_.PickNo);
        RefreshAfterEdit();
      }
      return true;
    default:
      return false;
  }
}

void PictureMouse::PlainClick() {
  FrameDoc& doc = w_.Doc();
  const int what = doc.View.Pick.PickStep;
  const int no = modes_.PickNo;
  if (no < 1) return;
  doc.View.Pick.PickStep = 0;
  const int tabMain = PageOf(w_.TabMain);
  if (tabMain == 1) {
    // The detail pages show the picked member or the grid line of the
    // picked node.
    ResultPages& results = w_.Results();
    if (PageOf(results.TabPost) != ResultPages::kDetailPage) return;
    DetailPage& detail = results.Detail();
    const int shosai = PageOf(detail.TabShosai);
    if (what == 1 && shosai == DetailPage::kGridLinePage && no <= detail.ComboToriNode->count()) {
      detail.ComboToriNode->setCurrentIndex(no - 1);
    } else if (what == 2 && shosai == DetailPage::kOneElementPage) {
      const int entry = detail.ComboShosai->findText(QString::number(no));
      if (entry >= 0) detail.ComboShosai->setCurrentIndex(entry);
    }
    return;
  }
  if (tabMain != 0) return;
  InputPages& input = w_.Input();
  const int tabPre = PageOf(input.TabPre);
  // The row of the picked item opens in its editor; on the pages whose
  // grids list only some nodes, a node without a row commits the editor.
  auto openOrCommit = [&](platform::FlexGrid* grid, int col, int col2, auto&& set) {
    set(SelectGridRow(grid, col, no, col2) ? -1 : 0);
  };
  auto openIfListed = [&](platform::FlexGrid* grid, int col, GridRowEditor& editor, auto&& set) {
    if (!SelectGridRow(grid, col, no)) return;
    if (!editor.IsOpen() || editor.Editor().EditKey() != no) set(-1);
  };
  if (what == 1) {
    switch (tabPre) {
      case InputPages::kNodePage:
        if (SelectGridRow(input.Node().GridSetten, kNodeKeyCol, no)) {
          input.Node().Set_Txt_Setten(-1);
          input.Node().ComboSup->setFocus();
        }
        break;
      case InputPages::kSpringPage: {
        SpringPage& page = input.Spring();
        openOrCommit(page.GridSpring, spring_col::kNode, -1, [&](int m) { page.Set_Txt_Spring(m); });
        openOrCommit(page.GridRotSpring, spring_col::kNode, -1, [&](int m) { page.Set_Txt_RotSpring(m); });
        break;
      }
      case InputPages::kKyouseiPage: {
        ForcedDisplacementPage& page = input.ForcedDisplacement();
        openOrCommit(page.GridKyousei, kyousei_col::kNode, -1, [&](int m) { page.Set_Txt_Kyousei(m); });
        break;
      }
      case InputPages::kSetugouPage: {
        JointPage& page = input.Joint();
        openOrCommit(page.GridSetugou, joint_col::kNode1, joint_col::kNode2, [&](int m) { page.Set_Txt_Setugou(m); });
        break;
      }
      case InputPages::kLoadPage: {
        LoadPage& page = input.Load();
        const int tabLoad = PageOf(page.TabLoad);
        if (tabLoad == 0) {
          openIfListed(page.GridLoadF, node_load_col::kKey, page.LoadFEditor(), [&](int m) { page.Set_Txt_LoadF(m); });
        } else if (tabLoad == 2) {
          openIfListed(page.GridLoadM, node_load_col::kKey, page.LoadMEditor(), [&](int m) { page.Set_Txt_LoadM(m); });
        }
        break;
      }
      case InputPages::kMassPage: {
        MassFlagPage& page = input.MassFlag();
        openIfListed(page.GridMassFlag, mass_col::kKey, page.MassFlagEditor(), [&](int m) { page.Set_Txt_MassFlag(m); });
        break;
      }
      default:
        break;
    }
  } else if (what == 2 && tabPre == InputPages::kElemPage) {
    ElementPage& page = input.Element();
    if (SelectGridRow(page.GridZenk, kElemKeyCol, no)) {
      page.GridZenk->Model().SetCol(3);
      if (!page.ZenkEditor().IsOpen() || page.ZenkEditor().Editor().EditKey() != no) page.Set_Txt_Zenk(-1);
    }
  } else if (what == 2 && tabPre == InputPages::kLoadPage && PageOf(input.Load().TabLoad) == 1) {
    LoadPage& page = input.Load();
    openIfListed(page.GridLoadD, dist_load_col::kKey, page.LoadDEditor(), [&](int m) { page.Set_Txt_LoadD(m); });
  }
}

ResultLinks PictureMouse::ResultLinksShown() {
  ResultPages& results = w_.Results();
  ResultLinks links;
  links.Node = results.Node().ChkNodeImg->isChecked();
  links.JointForce = results.Node().ChkSetuLoadImg->isChecked();
  links.Force = results.Force().ChkForceImg->isChecked();
  links.Force3 = results.PerMaterial().ChkForce3Img->isChecked();
  links.ThickLines = results.PerMaterial().ChkZaiBetuImg->isChecked();
  links.Material = w_.Doc().View.ResultPages.Sel.selZaiNo;
  return links;
}

// On a result page whose link to the picture is on, a left click on an
// item selects its grid row, and another button switches the link off.
// Only a selection ends the press.
bool PictureMouse::ResultLinkClick(int Button) {
  ResultPages& results = w_.Results();
  const int page = PageOf(results.TabPost);
  const int no = modes_.PickNo;
  auto unlink = [](QCheckBox* box) {
    if (box->isChecked()) box->setChecked(false);
  };
  switch (page) {
    case ResultPages::kForcePage: {
      ForceResultPage& force = results.Force();
      if (!force.ChkForceImg->isChecked()) return false;
      if (Button != kLeft) {
        unlink(force.ChkForceImg);
        return false;
      }
      if (no < 1) return false;
      force.SelGridForceRow(no);
      return true;
    }
    case ResultPages::kNodePage: {
      NodeResultPage& nodes = results.Node();
      if (Button != kLeft) {
        unlink(nodes.ChkNodeImg);
        unlink(nodes.ChkSetuLoadImg);
        return false;
      }
      if (no < 1) return false;
      if (nodes.ChkNodeImg->isChecked() && SelectGridRow(nodes.GridNode, kNodeResultKeyCol, no)) {
        nodes.GridNode_Click();
        return true;
      }
      if (nodes.ChkSetuLoadImg->isChecked() && SelectGridRow(nodes.GridSetuLoad, 0, no, 1)) {
        nodes.GridSetuLoad_Click();
        return true;
      }
      return false;
    }
    case ResultPages::kPerMaterialPage: {
      PerMaterialPage& perMaterial = results.PerMaterial();
      if (!perMaterial.ChkForce3Img->isChecked()) return false;
      if (Button != kLeft) {
        unlink(perMaterial.ChkForce3Img);
        return false;
      }
      if (no < 1) return false;
      perMaterial.SelGridForce3Row(no);
      return true;
    }
    default:
      return false;
  }
}

// On an input page a right click first commits an open row editor; the
// next one opens the picture's menu, whose selection entries fit the page.
bool PictureMouse::MultiSelectOffered(bool elements) {
  if (PageOf(w_.TabMain) != 0) return false;
  const int page = PageOf(w_.Input().TabPre);
  const int tabLoad = PageOf(w_.Input().Load().TabLoad);
  if (elements) return page == InputPages::kElemPage || (page == InputPages::kLoadPage && tabLoad == 1);
  return page == InputPages::kNodePage || page == InputPages::kMassPage ||
         (page == InputPages::kLoadPage && (tabLoad == 0 || tabLoad == 2));
}

void PictureMouse::ContextMenu(double X, double Y) {
  if (PageOf(w_.TabMain) == 0 && w_.Input().Close_Get_Data_Box()) return;
  MenuBar& menus = w_.Menus();
  commands::ShowCommandStates(*menus.mnuPopup3, w_.Commands());
  PictureBox* pic = w_.Picture().Pic1;
  const QPointF at(pic->Canvas().UserToPixelX(X), pic->Canvas().UserToPixelY(Y));
  menus.mnuPopup3->popup(pic->mapToGlobal(at.toPoint()));
}

void PictureMouse::DragStart(int Button, double X, double Y) {
  FrameDoc& doc = w_.Doc();
  ViewState& view = doc.Session.Settings.View;
  view.ViewClickAngle = static_cast<std::int16_t>(basic::Val(doc.Session.Settings.ImgSet.TxtZMAng) + 0.5);
  view.ViewFitOffset = static_cast<std::int16_t>(basic::Val(doc.Session.Settings.ImgSet.TxtZMoff));
  Push_View_Rireki();
  if (Button == kRight) {
    w_.Picture().ClearPictureModes(3);
    return;
  }
  modes_.PickPos = {X, Y};
  dragging_ = true;
  const int mode = doc.View.Pick.PicMode;
  SetPointer(mode == 1 ? 2 : mode == 2 ? 8 : 4);
}

// ---- Move ---------------------------------------------------------------------

void PictureMouse::Pic1_MouseMove(int Button, int Shift, double X, double Y) {
  FrameDoc& doc = w_.Doc();
  if (doc.View.AniOutKind >= 1) return;  // the picture pane says how to leave it
  doc.View.MouseOnPic = true;
  PictureBox* pic = w_.Picture().Pic1;
  const double s = doc.View.Picture.ViewSymbolUnit;
  const bool anyMode = doc.View.Pick.NodePickMode != kNodeOff || doc.View.Pick.ElemPickMode != kElemOff ||
                       modes_.DimMode != kDimNone;
  // The view follows the pointer: the middle button pans in every mode, the
  // left button drags in a drag mode.
  if (Button == kMiddle && dragging_ && modes_.DimMode == kDimNone && s > 0) {
    RealTimePan(doc.Session.Settings.View, modes_.PickPos, {X, Y}, s);
    w_.Dsp_Pic();
    return;
  }
  // The lattice corner pick goes before the drag modes, except during a
  // drag that a press away from the nodes started.
  if (!anyMode && doc.View.Pick.PicMode > 0 && (dragging_ || !LatticePickActive(doc.Session.Generators))) {
    const int held = Button == kLeft;
    SetPointer(doc.View.Pick.PicMode == 1 ? 1 + held : doc.View.Pick.PicMode == 2 ? 8 : 3 + held);
    if (Button != kLeft || !dragging_ || s <= 0) return;
    ViewState& view = doc.Session.Settings.View;
    if (view.ViewClickMode == 0) {
      switch (doc.View.Pick.PicMode) {
        case 1: RealTimePan(view, modes_.PickPos, {X, Y}, s); break;
        case 2: RealTimeZoom(view, modes_.PickPos, {X, Y}, s); break;
        case 3: RealTimeRotate(view, modes_.PickPos, {X, Y}, s); break;
        default: break;
      }
      w_.Dsp_Pic();
    } else {
      platform::RecordingCanvas& ov = pic->StartOverlay();
      const platform::VbColor band = platform::RGB(200, 200, 0);
      const PicturePoint p = modes_.PickPos;
      if (doc.View.Pick.PicMode == 2) {
        ov.Line(p.X, p.Y, X, p.Y, band);
        ov.Line(X, p.Y, X, Y, band);
        ov.Line(X, Y, p.X, Y, band);
        ov.Line(p.X, Y, p.X, p.Y, band);
      } else {
        ov.Line(p.X, p.Y, X, Y, band);
      }
      pic->ShowOverlay();
    }
    return;
  }
  HoverInput in;
  in.Pointer = {X, Y};
  in.Button = Button;
  in.Shift = Shift;
  in.Pages = {PageOf(w_.TabMain), PageOf(w_.Input().TabPre), PageOf(w_.Results().TabPost),
              PageOf(w_.Results().Detail().TabShosai)};
  in.TabLoad = PageOf(w_.Input().Load().TabLoad);
  in.Links = ResultLinksShown();
  const HoverResult result = HoverModel(doc, modes_, doc.View.Pick, in, pic->StartOverlay());
  const bool picking = modes_.DimMode != kDimNone || ActiveSelection(doc.View.Select, doc.View.Pick.PicMode) != SelectKind::None ||
                       GroupPickActive(doc.Session.Settings.View, doc.View.Pick.PicMode) || LatticePickActive(doc.Session.Generators) ||
                       (!anyMode && PlainHoverTarget(in.Pages, in.TabLoad, in.Links) != HoverTarget::None);
  if (picking || !anyMode) SetPointer(picking ? 5 : 0);
  pic->ShowOverlay();
  if (result.NewNodePoint) {
    const ModelPoint& p = *result.NewNodePoint;
    NodePage& page = w_.Input().Node();
    const double xyz[] = {p.X, p.Y, p.Z};
    for (int i = 0; i < 3; ++i) {
      const QString text = QString::fromStdString(basic::CStr(xyz[i]));
      if (page.TxtPos[static_cast<std::size_t>(i)]->text() != text) page.TxtPos[static_cast<std::size_t>(i)]->setText(text);
    }
  }
  SetTooltip();
}

void PictureMouse::SetPointer(int icon) {
  if (icon == pointer_) return;
  pointer_ = icon;
  PictureBox* pic = w_.Picture().Pic1;
  const auto& icons = w_.Picture().PicIcon;
  if (icon <= 0 || icon >= static_cast<int>(icons.size())) {
    pic->unsetCursor();
    return;
  }
  const QPixmap picture = icons[static_cast<std::size_t>(icon)]->pixmap();
  if (picture.isNull()) {
    pic->setCursor(Qt::CrossCursor);
  } else {
    pic->setCursor(QCursor(picture));
  }
}

void PictureMouse::SetTooltip() {
  PictureBox* pic = w_.Picture().Pic1;
  const QString tip = QString::fromStdString(modes_.Tooltip);
  if (pic->toolTip() != tip) pic->setToolTip(tip);
}

// ---- Release --------------------------------------------------------------------

void PictureMouse::Pic1_MouseUp(int, int, double X, double Y) {
  FrameDoc& doc = w_.Doc();
  ViewState& view = doc.Session.Settings.View;
  const double s = doc.View.Picture.ViewSymbolUnit;
  if (dragging_ && view.ViewClickMode == 1 && doc.View.Pick.ElemPickMode == kElemOff && doc.View.Pick.PicMode > 0 && s > 0) {
    const ViewWindow& win = doc.View.Picture.PictureScale;
    switch (doc.View.Pick.PicMode) {
      case 1: ClickPan(view, modes_.PickPos, {X, Y}, s); break;
      case 2: ZoomWindow(view, modes_.PickPos, {X, Y}, win, s); break;
      case 3: ClickRotate(view, modes_.PickPos, {X, Y}, win, view.ViewClickAngle); break;
      default: break;
    }
  }
  dragging_ = false;
  w_.Picture().Pic1->ClearOverlay();
  SetPointer(0);
  w_.Dsp_Pic();
}

}  // namespace frame
