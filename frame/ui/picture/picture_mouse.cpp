/*
 * Turns presses, moves and releases in the picture Pic1 into model edits, picks and view changes,
 * depending on the mode options that are on. A move hands modes_ to HoverModel, and the press
 * branches act on the number in modes_.PickNo, not on the coordinates of the click. PickStep tells
 * how far an edit of several clicks has come. Edits take one undo snapshot first and then hold
 * recording through recordingOff_ until they are finished. A press goes down a fixed chain of
 * handlers, and the first that uses it ends the chain.
 */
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
#include "common/commands/command_ids.h"
#include "common/drawing/dim_history.h"
#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/input/display_group.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/renumbering.h"
#include "frame/picking/dimension_entry.h"
#include "frame/picking/element_edits.h"
#include "frame/picking/hover.h"
#include "frame/picking/multi_select.h"
#include "frame/picking/view_drag.h"
#include "frame/picking/working_plane.h"
#include "frame/shell/img_set_form.h"
#include "frame/ui/page_numbers.h"
#include "frame/view/view_history.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/picture_box.h"

namespace frame {
namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
// Columns of the node and member grids that hold the record numbers.
constexpr int kNodeKeyCol = 5, kElemKeyCol = 0;
// The node result grid's column of plain node numbers.
constexpr int kNodeResultKeyCol = 15;

void Warn(const std::string& text, const std::string& title) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
}

// Builds the name under which the form keeps an element of a control array: Indexed("TxtPos", 2)
// gives "TxtPos(2)".
std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// The offsets from the window's corner are in twips and are turned into pixels before they are
// added.
QPoint InsertDialogCorner(const QPoint& window) {
  return window + QPoint(platform::TwipsToWholePixels(1000), platform::TwipsToWholePixels(1900));
}

// Selects an option without running its handler.
void QuietlyOn(QRadioButton* option) {
  const QSignalBlocker quiet(option);
  option->setChecked(true);
}

}  // namespace

// The body stands in this source file, so the template can be instantiated here but not from other
// sources that include the header.
template <class W>
W* PictureMouse::Get(const char* name) const {
  return kit_.Get<W>(name);
}

platform::PictureBox* PictureMouse::Pic1() const { return Get<platform::PictureBox>("Pic1"); }

int PictureMouse::PageShown(const char* tab) const { return Get<QTabWidget>(tab)->currentIndex(); }

// Looks for the first data row that holds the number, makes it the current row and returns true;
// without a match the grid stays as it is. The grid's signals are held meanwhile, so a caller that
// wants the effect of a click must ask for it, as ResultLinkClick does with host_.GridNode_Click.
bool PictureMouse::SelectGridRow(const char* name, int col, int number, int col2) {
  auto* grid = Get<platform::FlexGrid>(name);
  platform::FlexGridModel& m = grid->Model();
  for (int row = m.FixedRows(); row < m.Rows(); ++row) {
    // A negative col2 means that one column is compared. Otherwise a match in either column will
    // do: a joint between nodes 4 and 9 is found by 4 as well as by 9.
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

// Lets a click on an item whose row is already being edited leave that editor alone instead of
// opening it again.
bool PictureMouse::EditorOpenOn(RowEditor editor, int number) { return host_.RowEditorKey(editor) == number; }

PictureMouse::PictureMouse(platform::FormKit& kit, FrameDoc& doc, PictureMouseHost& host)
    : kit_(kit), doc_(doc), host_(host) {
  // The controls are looked up by name and connected at once, so the form must be filled before
  // this object is made.
  platform::PictureBox* pic = Pic1();
  using platform::PictureBox;
  connect(pic, &PictureBox::MouseDown, this, [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); });
  connect(pic, &PictureBox::MouseMove, this, [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); });
  connect(pic, &PictureBox::MouseUp, this, [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); });
  platform::OnSelect(this, kit_.Array<QRadioButton, 3>("OptImgMode"), [this](int i) { OptImgMode_Click(i); });
  platform::OnSelect(this, kit_.Array<QRadioButton, 3>("OptNodeImg"), [this](int i) { OptNodeImg_Click(i); });
  platform::OnSelect(this, kit_.Array<QRadioButton, 7>("OptElemImg"), [this](int i) { OptElemImg_Click(i); });
  // The joints page's two modes are the node mode's options 10 and 11.
  const std::array<QRadioButton*, 2> jointModes{Get<QRadioButton>("OptNodeImg(10)"), Get<QRadioButton>("OptNodeImg(11)")};
  platform::OnSelect(this, jointModes, [this](int i) { OptNodeImg_Click(10 + i); });
  platform::OnSelect(this, kit_.Array<QRadioButton, 3>("OptSagyoPlane"), [this](int i) { OptSagyoPlane_Click(i); });
  platform::OnSelect(this, kit_.Array<QRadioButton, 2>("OptRyoikiDsp"), [this](int i) { OptRyoikiDsp_Click(i); });
  platform::OnClick(this, kit_.Array<QPushButton, 2>("BtnSnapPit"), [this](int i) { BtnSnapPit_Click(i); });
  // Sizes, base point and pitch take unsigned decimals only.
  regionKeys_ = new NumberBoxKeys(2, this);
  for (const char* name : {"TxtRyoikiKijun(0)", "TxtRyoikiKijun(1)", "TxtRyoikiKijun(2)", "TxtRyoikiLen(0)",
                           "TxtRyoikiLen(1)", "TxtRyoikiLen(2)", "TxtSnapPit"}) {
    auto* box = Get<QLineEdit>(name);
    regionKeys_->Watch(box);
    // textEdited follows the user's typing and not setText, so values that the program writes into
    // these boxes do not come back to RegionBox_Change.
    connect(box, &QLineEdit::textEdited, this, [this] { RegionBox_Change(); });
  }
}

PictureMouse::~PictureMouse() = default;

// ---- Hooks the window wires -------------------------------------------------

void PictureMouse::Push_View_Rireki() { frame::Push_View_Rireki(doc_.Session.Settings.View); }
void PictureMouse::PushDimHistory() { drawing::PushDimHistory(doc_.Model.Model.DimLines); }

// ---- Modes --------------------------------------------------------------------

void PictureMouse::OptImgMode_Click(int) {
  modes_.DimMode = kDimNone;
  // Setting the options below can run the node and element handlers. The flag makes them leave out
  // host_.ClearPictureModes while the drag mode is being chosen, and the rollback restores it on
  // every way out.
  const QScopedValueRollback<bool> choosing(choosingDragMode_, true);
  platform::SetOptionValue(Get<QRadioButton>("OptElemImg(0)"), true);
  platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
  QuietlyOn(Get<QRadioButton>("OptNodeImg(10)"));
  // The modes are also written directly, since an option that was already on need not run its
  // handler.
  doc_.View.Pick.NodePickMode = kNodeOff;
  doc_.View.Pick.ElemPickMode = kElemOff;
  recordingOff_.reset();
}

// Tells the node page's mode alone. Option 11 of the joints page stores 11 - 10 = 1 in the same
// NodePickMode, which would otherwise be taken for a node mode, so it counts as off here.
int PictureMouse::NodePageMode() const {
  if (Get<QRadioButton>("OptNodeImg(11)")->isChecked()) return kNodeOff;
  return doc_.View.Pick.NodePickMode;
}

// Checks that nodes can be placed with the pointer and prepares modes_.Axes for it. The pitch is
// read from its box and stored in the region even when the answer is false. A refusal shows its
// own warning, so the caller has only to switch the mode off.
bool PictureMouse::NodeModeAllowed() {
  RyoikiRecord& region = doc_.Model.Ryoiki;
  auto* pitchBox = Get<QLineEdit>("TxtSnapPit");
  // A pasted number no double holds counts as none: the pitch is asked for.
  region.SnapPit = basic::ValOrZero(pitchBox->text().toStdString());
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negative ones.
  if (!(region.SnapPit > 0)) {
    Warn(kSnapPitchMissing, kSnapPitchTitle);
    pitchBox->setFocus();
    return false;
  }
  if (region.RegionPlane.empty()) region.RegionPlane = "XY";
  // The axes are worked out from the current view's terms. If one axis is seen end on, or both
  // fall on one line, a place in the picture no longer gives one point of the plane, so the mode
  // is refused.
  modes_.Axes = MakePlaneAxes(doc_.View.Picture.Terms, region.RegionPlane, region.SnapPit);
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

// Index 0 to 2 comes from the node page and 10 or 11 from the joints page. The joints branch
// switches over and returns. The node branch first takes back an unfinished edit, then clears the
// old state, and turns the new mode on only after NodeModeAllowed has agreed. BtnSnapPit_Click
// also calls it directly to start a mode again.
void PictureMouse::OptNodeImg_Click(int Index) {
  PickState& pick = doc_.View.Pick;
  // The node page and the joints page share one node mode; each page's
  // buttons show "off" while the other page's mode is chosen.
  if (Index >= 10) {
    recordingOff_.reset();
    // For SetRowEditor a row of 0 commits the editor, and -1 opens it on the grid's current row.
    host_.SetRowEditor(RowEditor::Setugou, 0);
    modes_.PickNo = 0;
    pick.PickStep = 0;
    pick.NodePickMode = static_cast<std::int16_t>(Index - 10);
    pick.ElemPickMode = kElemOff;
    QuietlyOn(Get<QRadioButton>("OptNodeImg(0)"));
    QuietlyOn(Get<QRadioButton>("OptElemImg(0)"));
    Pic1()->setFocus();
    return;
  }
  QuietlyOn(Get<QRadioButton>("OptNodeImg(10)"));
  // A node add or move half done is taken back, and cannot be redone.
  if (pick.PickStep == 1 && recordingOff_) {
    // The hold must end before the undo command runs; it belongs to the edit that is being taken
    // back.
    recordingOff_.reset();
    if (doc_.Session.Undo.UndoPos > 0 || doc_.Session.Undo.UndoFileCount > 0) {
      host_.RunCommand(commands::id::EditUndo);
      undo::DropRedoStep(doc_.Session.Undo);
    }
  }
  recordingOff_.reset();
  if (!choosingDragMode_) host_.ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  host_.SetRowEditor(RowEditor::Setten, 0);
  modes_.PickNo = 0;
  pick.PickStep = 0;
  // The mode stays off while the check runs, so a refusal leaves no mode behind.
  pick.NodePickMode = kNodeOff;
  if (Index >= 1 && !NodeModeAllowed()) {
    // Setting the option back can enter this method again with Index 0, which skips the check, so
    // the call does not repeat itself.
    platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
    return;
  }
  pick.NodePickMode = static_cast<std::int16_t>(Index);
  host_.Dsp_Pic();
  Pic1()->setFocus();
}

// Looks for two nodes that lie so close together in the picture that a click could not tell them
// apart, and asks the user whether to go on. Returns true when there is no such pair or the answer
// is yes. Nodes outside the display group and pairs that a joint connects are passed over.
bool PictureMouse::ElementModeAllowed() {
  const ModelTables& model = doc_.Model.Model;
  const PictureView& pic = doc_.View.Picture;
  const ViewWindow& win = pic.PictureScale;
  const double tol = pic.PickTolerance;
  auto joined = [&](int i, int j) {
    for (int k = 1; k <= model.Joints.Count; ++k) {
      if (model.Joints.Rec[k].Node1 == i && model.Joints.Rec[k].Node2 == j) return true;
    }
    return false;
  };
  const ViewState& view = doc_.Session.Settings.View;
  for (int i = 1; i < model.Nodes.Count; ++i) {
    if (!NodeInDisplayGroup(view, i)) continue;
    const PicturePoint a = pic.NodePic[static_cast<std::size_t>(i)];
    // Testing the first node against the visible window is enough, since a second node that
    // matters lies within the tolerance of it.
    if (!(a.X > win.Left && a.X < win.Right && a.Y > win.Bottom && a.Y < win.Top)) continue;
    for (int j = i + 1; j <= model.Nodes.Count; ++j) {
      if (!NodeInDisplayGroup(view, j)) continue;
      const PicturePoint b = pic.NodePic[static_cast<std::size_t>(j)];
      // The limit itself still passes: with a tolerance of 5, offsets of 3 and 4 give a distance
      // of exactly 5 and are accepted, while 3 and 3 give about 4.2 and are reported. The joint
      // table is searched only for pairs that are too close.
      if (std::hypot(a.X - b.X, a.Y - b.Y) >= tol || joined(i, j)) continue;
      // The first pair found ends the search, so the question comes up once at most, however many
      // nodes overlap.
      return platform::MsgBox("重なっている節点がありますのでイメージを拡大するか回転してください。処理を継続しますか？。",
                              platform::MsgButtons::YesNo, platform::MsgIcon::Warning,
                              "節点イメージチェック") == platform::MsgAnswer::Yes;
    }
  }
  return true;
}

// Starts or ends an element mode. The open row is committed and both pick numbers and the step are
// cleared before the new mode is set, so that the first click does not act on something picked in
// the old mode.
void PictureMouse::OptElemImg_Click(int Index) {
  PickState& pick = doc_.View.Pick;
  recordingOff_.reset();
  if (!choosingDragMode_) host_.ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  host_.SetRowEditor(RowEditor::Zenk, 0);
  Pic1()->ClearOverlay();
  SetPointer(0);
  host_.Dsp_Pic();
  modes_.PickNo = 0;
  modes_.PickNo2 = 0;
  pick.PickStep = 0;
  pick.ElemPickMode = kElemOff;
  // Index 0 skips the check, so setting the option back after a refusal ends there.
  if (Index >= 1 && !ElementModeAllowed()) {
    platform::SetOptionValue(Get<QRadioButton>("OptElemImg(0)"), true);
    return;
  }
  pick.ElemPickMode = static_cast<std::int16_t>(Index);
  if (Index == 0) {
    Pic1()->setToolTip(QString());
  }
}

// The dimension menu (through the picture pane, which checks the limit of
// lines and turns a length dimension into a parallel one in a view along
// an axis) starts a dimension mode here; 0 ends it.
void PictureMouse::StartDimMode(int mode) {
  // A number outside the known modes is ignored and leaves the current mode in force.
  if (mode < kDimNone || mode > kDimDeleteOne) return;
  // This must come before DimMode is set, because ResetImgMode clears it.
  ResetImgMode();
  modes_.DimMode = static_cast<std::int16_t>(mode);
  // Keeps the mode the user chose. During a move DimMode changes to the kind of the line that was
  // pulled out, and DimensionClick uses LastDimMode to return to moving once the line is put down.
  if (mode != kDimNone) modes_.LastDimMode = static_cast<std::int16_t>(mode);
  doc_.View.Pick.PickStep = 0;
}

void PictureMouse::OptSagyoPlane_Click(int Index) {
  static const char* const kPlanes[] = {"XY", "XZ", "YZ"};
  if (Index < 0 || Index > 2) return;
  // The mode is noted before it is switched off. Off and on again makes NodeModeAllowed work out
  // the axes anew, and the new plane has to be stored between the two steps.
  const int mode = NodePageMode();
  if (mode != kNodeOff) platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
  doc_.Model.Ryoiki.RegionPlane = kPlanes[Index];
  if (mode != kNodeOff) platform::SetOptionValue(Get<QRadioButton>(Indexed("OptNodeImg", mode).c_str()), true);
}

void PictureMouse::BtnSnapPit_Click(int Index) {
  auto* pitchBox = Get<QLineEdit>("TxtSnapPit");
  // The step starts from the text in the box, not from the stored pitch; a text without a usable
  // number counts as 0. Index 1 and index 0 step in opposite directions through the flag.
  const double pitch =
      StepSnapPitch(basic::ValOrZero(pitchBox->text().toStdString()), Index == 1, doc_.Model.Model.Units.Length);
  const int mode = NodePageMode();
  {
    // NodeModeAllowed reads the pitch back from this box, so the new text must be there before the
    // mode starts again.
    const QSignalBlocker quiet(pitchBox);
    pitchBox->setText(QString::fromStdString(basic::CStr(pitch)));
  }
  doc_.Model.Ryoiki.SnapPit = pitch;
  // A node mode in force starts again on the new pitch.
  if (mode != kNodeOff) OptNodeImg_Click(mode);
  host_.Dsp_Pic();
  Pic1()->setFocus();
}

void PictureMouse::RegionBox_Change() {
  // The axes of a running node mode were made for the old pitch, so typing in any of these boxes
  // ends the mode; choosing it again runs the checks on the new values.
  if (NodePageMode() != kNodeOff) platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
  RyoikiRecord& r = doc_.Model.Ryoiki;
  // A pasted number no double holds counts as no number: 0.
  const auto number = [this](const std::string& box) { return basic::ValOrZero(Get<QLineEdit>(box.c_str())->text().toStdString()); };
  // All the boxes are read again whichever one changed; for i = 1 these are "TxtRyoikiKijun(1)"
  // and "TxtRyoikiLen(1)".
  for (int i = 0; i < 3; ++i) {
    r.Kijun[static_cast<std::size_t>(i)] = number(Indexed("TxtRyoikiKijun", i));
    r.Len[static_cast<std::size_t>(i)] = number(Indexed("TxtRyoikiLen", i));
  }
  r.SnapPit = number("TxtSnapPit");
  host_.Dsp_Pic();
}

void PictureMouse::OptRyoikiDsp_Click(int Index) {
  doc_.Model.Ryoiki.RegionShown = static_cast<std::int16_t>(Index);
  host_.Dsp_Pic();
  Pic1()->setFocus();
}

// Brings the drag, dimension, node, joint and element modes back to off and commits the node and
// element editors. The mode fields are written after the options, so the result does not depend on
// whether a handler ran.
void PictureMouse::ResetImgMode() {
  host_.ClearPictureModes(3);
  modes_.DimMode = kDimNone;
  platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
  platform::SetOptionValue(Get<QRadioButton>("OptElemImg(0)"), true);
  QuietlyOn(Get<QRadioButton>("OptNodeImg(10)"));
  doc_.View.Pick.NodePickMode = kNodeOff;
  doc_.View.Pick.ElemPickMode = kElemOff;
  recordingOff_.reset();
  host_.SetRowEditor(RowEditor::Setten, 0);
  host_.SetRowEditor(RowEditor::Zenk, 0);
}

// Ends the dimension mode and clears the overlay and the pointer, but leaves the node and element
// modes on. While PickStep is not 0 an edit is still open, and its hold on recording stays.
void PictureMouse::EscapePressed() {
  // The pages' own Esc may have taken a half-done edit back.
  if (doc_.View.Pick.PickStep == 0) recordingOff_.reset();
  modes_.DimMode = kDimNone;
  Pic1()->ClearOverlay();
  SetPointer(0);
}

// ---- Edits --------------------------------------------------------------------

void PictureMouse::BeginEdit() {
  recordingOff_.reset();  // the snapshot itself is recorded
  AddUndoSnapshot(doc_.Model, doc_.Session);
  // The hold begins after the snapshot and lasts until EndEdit, so the changes of an edit that
  // takes several clicks make up one undo step.
  recordingOff_.emplace(doc_.Session.Undo);
}

void PictureMouse::EndEdit() { recordingOff_.reset(); }

// Finishes an edit of the model: the current pattern's calculation flag is cleared, results count
// as not shown and the document as changed. The hold on recording ends last, after the grids have
// been filled again. Without a hold EndEdit does nothing.
void PictureMouse::RefreshAfterEdit() {
  ClrCalcFlag(doc_.Model, doc_.Model.Model.Patterns.Current);
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = true;
  host_.Dsp_Grid_All();
  EndEdit();
}

// ---- Press ----------------------------------------------------------------------

void PictureMouse::Pic1_MouseDown(int Button, int, double X, double Y) {
  // While a full-extent diagram picture is shown, a press only returns to
  // the model view.
  if (host_.LeaveDiagramPicture()) return;
  // From here the order of the tests decides who gets the press. A handler returns true when it
  // has used the press and false to pass it on. Dimension entry and the picks started from menus
  // and dialogs come before the page modes, and dragging the view comes after all of them.
  const PickState& pick = doc_.View.Pick;
  const int tabPre = PageShown("TabPre");
  const bool inputSide = PageShown("TabMain") == main_page::kInputPage;
  if (modes_.DimMode != kDimNone && DimensionClick(Button)) return;
  if (MultiSelectClick(Button)) return;
  if (GroupPickClick(Button)) return;
  if (LatticePickClick(Button)) return;
  if (!inputSide && ResultLinkClick(Button)) return;
  // The tab is tested as well as the mode, because the node page and the joints page share
  // NodePickMode.
  if (inputSide && tabPre == input_page::kNodePage && pick.NodePickMode >= kNodeAdd && NodeModeClick(Button)) return;
  if (inputSide && tabPre == input_page::kSetugouPage && pick.NodePickMode >= kNodeAdd && JointAddClick(Button)) {
    return;
  }
  if (pick.ElemPickMode > kElemOff && ElementModeClick(Button)) return;
  if (pick.NodePickMode == kNodeOff && pick.ElemPickMode == kElemOff && pick.PicMode > 0) {
    DragStart(Button, X, Y);
    return;
  }
  const bool noMode = pick.NodePickMode == kNodeOff && pick.ElemPickMode == kElemOff;
  if (Button == kLeft && noMode) {
    PlainClick();
  } else if (Button == kRight && noMode) {
    ContextMenu(X, Y);
  } else if (Button == kMiddle) {
    // The view is stored before the drag changes it, so that the user can go back to it. PickPos
    // holds the start of the drag, from which the move handler pans.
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
  ViewState& view = doc_.Session.Settings.View;
  if (!GroupPickActive(view, doc_.View.Pick.PicMode)) return false;
  if (Button != kLeft) {
    CancelGroupNodePick(view);
  } else if (modes_.PickNo >= 1) {
    if (TakeGroupNodePick(view, modes_.PickNo)) host_.RunCommand("group.set");
  } else {
    return false;
  }
  host_.Dsp_Pic();
  return true;
}

// The corners of a lattice: a left click on a node takes the next corner,
// and the fourth opens the lattice dialog again with the four; another
// button ends the pick. A left click on nothing goes on.
bool PictureMouse::LatticePickClick(int Button) {
  GeneratorState& gen = doc_.Session.Generators;
  if (!LatticePickActive(gen)) return false;
  if (Button != kLeft) {
    EndLatticePick(gen);
  } else if (modes_.PickNo >= 1) {
    // With the last corner the button opens the dialog, and the redraw below is left out.
    if (TakeLatticeCorner(gen, modes_.PickNo)) {
      platform::Press(Get<QPushButton>("BtnGridWall"));
      return true;
    }
  } else {
    return false;
  }
  host_.Dsp_Pic();
  return true;
}

// Another left click on a chosen item takes it out again. The kind of selection in progress
// decides whether PickNo is read as a node or as an element.
bool PictureMouse::MultiSelectClick(int Button) {
  MultiSelection& select = doc_.View.Select;
  const SelectKind kind = ActiveSelection(select, doc_.View.Pick.PicMode);
  if (kind == SelectKind::None) return false;
  if (Button != kLeft) {
    EndMultiSelect(select, kind);
  } else if (modes_.PickNo >= 1) {
    ToggleSelected(select, kind, modes_.PickNo);
  } else {
    return false;  // a click on nothing goes on to the other branches
  }
  host_.Dsp_Grid_All();
  return true;
}

void PictureMouse::mnuSelectCmd_Click(int Index) {
  const ModelTables& model = doc_.Model.Model;
  if (!StartMultiSelect(doc_.View.Select, Index, model.Nodes.Count, model.Elems.Count)) return;
  host_.Dsp_Grid_All();
  if (Index == kSelectNodesAdd || Index == kSelectElemsAdd) host_.Dsp_Pic();
}

// Handles a press while a dimension mode is on and uses it up in each of the known modes. A new
// line takes three left clicks, counted by PickStep: the first node, the second node, and then a
// place with no node under the pointer where the line is put.
bool PictureMouse::DimensionClick(int Button) {
  DimLineSet& lines = doc_.Model.Model.DimLines.Lines;
  PickState& pick = doc_.View.Pick;
  switch (modes_.DimMode) {
    case kDimLength:
    case kDimParallel2:
      if (Button != kLeft) {
        // Another button goes back in two stages: the first press drops the nodes picked so far,
        // and the next one leaves the mode.
        if (pick.PickStep > 0) {
          pick.PickStep = 0;
        } else {
          modes_.DimMode = kDimNone;
        }
        return true;
      }
      // The limit is tested before the click is used, so a full list ends the mode without
      // starting a line.
      if (lines.Count >= kMaxDimLines) {
        Warn("３０か所を越える寸法線は記入できません。", "簡易寸法線記入");
        modes_.DimMode = kDimNone;
        return true;
      }
      if (modes_.PickNo > 0) {
        const int n = modes_.PickNo;
        const NodeRecord& r = doc_.Model.Model.Nodes.Rec[n];
        modes_.PickPos = doc_.View.Picture.NodePic[static_cast<std::size_t>(n)];
        if (pick.PickStep == 0) {
          modes_.DimNode1 = n;
          // Rec[0] collects the two end points while a line is being entered; the stored lines are
          // numbered from 1.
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
        doc_.Session.DataChanged = true;
        pick.PickStep = 0;
        if (modes_.LastDimMode == kDimMoveValue) modes_.DimMode = kDimMoveValue;
      }
      return true;
    case kDimMoveValue:
      if (Button != kLeft) {
        modes_.DimMode = kDimNone;
      } else if (modes_.PickNo >= 1) {
        // The history entry is made while the line is still in the list. The click that puts the
        // line down again pushes the next entry after StoreDimEntry.
        PushDimHistory();
        // The pulled line brings its own mode with it. With PickStep at 2 both nodes count as
        // picked, so the next click on an empty place goes through the branch above and stores the
        // line.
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
        doc_.Session.DataChanged = true;
      }
      return true;
    default:
      return false;
  }
}

// Adds or moves a node with two left clicks: the first fixes the base point and opens the row
// editor, the second commits it. PickNo is positive for a node, negative for a corner of the
// region and 0 for nothing; a left click on nothing is used up without effect.
bool PictureMouse::NodeModeClick(int Button) {
  PickState& pick = doc_.View.Pick;
  if (Button != kLeft) {
    if (pick.NodePickMode == kNodeAdd && pick.PickStep == 1 && Get<QLineEdit>("TxtPos(0)")->isVisible()) {
      // An added row is cancelled through its own button. PickStep and the hold on recording are
      // cleared before the option is set below, so OptNodeImg_Click does not run an undo on top of
      // it.
      platform::Press(Get<QPushButton>("BtnNodeCmd(2)"));
      pick.PickStep = 0;
    }
    recordingOff_.reset();
    platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(0)"), true);
    return true;
  }
  if (modes_.PickNo == 0) return true;
  if (pick.PickStep == 0) {
    BeginEdit();
    if (modes_.PickNo > 0) {
      const int n = modes_.PickNo;
      const NodeRecord& r = doc_.Model.Model.Nodes.Rec[n];
      modes_.PickPos = doc_.View.Picture.NodePic[static_cast<std::size_t>(n)];
      modes_.PickBasePt = {r.X, r.Y, r.Z};
    } else {
      // Region corners come as negative numbers: -3 stands for index 3 in both corner tables.
      const auto c = static_cast<std::size_t>(-modes_.PickNo);
      modes_.PickPos = doc_.View.Picture.RegionPic[c];
      modes_.PickBasePt = doc_.View.Picture.RegionCorner[c];
    }
    pick.MoveOrigin = {modes_.PickBasePt.X, modes_.PickBasePt.Y, modes_.PickBasePt.Z};
    if (pick.NodePickMode == kNodeAdd) {
      platform::Press(Get<QPushButton>("BtnNodeCmd(0)"));
      Get<QComboBox>("ComboSup")->setCurrentIndex(0);
    } else {
      SelectGridRow("GridSetten", kNodeKeyCol, modes_.PickNo);
      host_.SetRowEditor(RowEditor::Setten, -1);
    }
    pick.PickStep = 1;
    return true;
  }
  // Pic1_MouseMove has been writing the point under the pointer into the coordinate boxes, so
  // committing the editor takes over the last one shown.
  host_.SetRowEditor(RowEditor::Setten, 0);
  pick.PickStep = 0;
  EndEdit();
  return true;
}

bool PictureMouse::JointAddClick(int Button) {
  if (Button != kLeft) {
    platform::SetOptionValue(Get<QRadioButton>("OptNodeImg(10)"), true);
    recordingOff_.reset();
    return true;
  }
  // Zero and the negative numbers of region corners are refused here, since a joint needs an
  // existing node.
  if (doc_.View.Pick.PickStep != 0 || modes_.PickNo <= 0) return true;
  if (const auto refusal = CheckJointAddLimits(doc_.Model.Model)) {
    Warn(refusal->Message, refusal->Title);
    return true;
  }
  // One snapshot covers the joints added in one stay of the mode.
  if (!recordingOff_) BeginEdit();
  AddJointAtNode(doc_.Model.Model, doc_.Session.Settings.View, modes_.PickNo);
  doc_.Session.DataChanged = true;
  host_.Dsp_Grid_All();
  // Clearing the number keeps a second press without a move in between from adding another joint
  // at the same node.
  modes_.PickNo = 0;
  doc_.View.Pick.PickStep = 0;
  return true;
}

// Carries out the element mode's edit for a left click; another button ends the mode. The modes it
// knows use up the press even when nothing was hit or a limit refused the edit. Limits are checked
// before BeginEdit, so a refusal leaves no undo step.
bool PictureMouse::ElementModeClick(int Button) {
  ModelTables& model = doc_.Model.Model;
  ViewState& view = doc_.Session.Settings.View;
  PickState& pick = doc_.View.Pick;
  const int mode = pick.ElemPickMode;
  if (Button != kLeft) {
    if (mode == kElemAdd && pick.PickStep == 1) {
      // Only the start was picked: the half-made row and its undo step go.
      recordingOff_.reset();
      platform::Press(Get<QPushButton>("BtnElemCmd(1)"));
      if (doc_.Session.Undo.UndoPos > 0) host_.RunCommand(commands::id::EditUndo);
      pick.PickStep = 0;
    } else if (mode == kElemAdd) {
      host_.SetRowEditor(RowEditor::Zenk, 0);
    }
    recordingOff_.reset();
    platform::SetOptionValue(Get<QRadioButton>("OptElemImg(0)"), true);
    return true;
  }
  switch (mode) {
    case kElemGridWallDelete:
      // A member that belongs to no grid wall has no key, and the click changes nothing.
      if (modes_.PickNo >= 1 && GridWallKey(model, modes_.PickNo)) {
        BeginEdit();
        DeleteGridWall(model, view, modes_.PickNo);
        RefreshAfterEdit();
      }
      return true;
    case kElemCrossNode:
      if (pick.PickStep == 0) {
        // The first click fixes the member in PickNo; the second member is read from PickNo2.
        if (modes_.PickNo >= 1) pick.PickStep = 1;
        return true;
      }
      if (modes_.PickNo2 >= 1) {
        const auto p = ElementCrossing(model, modes_.PickNo, modes_.PickNo2);
        if (!p) {
          // Two members that do not cross clear the second pick but keep the first, so the user
          // can try another partner.
          modes_.PickNo2 = 0;
          return true;
        }
        if (const auto refusal = CheckCrossLimits(model)) {
          Warn(refusal->Message, refusal->Title);
          return true;
        }
        BeginEdit();
        AddCrossNode(model, view, modes_.PickNo, modes_.PickNo2, *p);
        pick.PickStep = 0;
        // Both numbers and the step are cleared, so the next press starts a new pair.
        modes_.PickNo = modes_.PickNo2 = 0;
        RefreshAfterEdit();
      }
      return true;
    case kElemInsertMiddle:
    case kElemInsertAt:
      if (modes_.PickNo >= 1) {
        if (const auto refusal = CheckInsertLimits(model)) {
          Warn(refusal->Message, refusal->Title);
          return true;
        }
        if (mode == kElemInsertAt) {
          // The insertion dialog takes its own undo step; a cancel only
          // redraws. It opens near the window's top left corner, clear of
          // the input pages' row commands.
          recordingOff_.reset();
          host_.InsertNodeOnMember(modes_.PickNo, InsertDialogCorner(kit_.Form()->pos()));
          return true;
        }
        const ModelPoint p = ElementMiddle(model, modes_.PickNo);
        BeginEdit();
        InsertNodeOnElement(model, view, modes_.PickNo, p);
        RefreshAfterEdit();
      }
      return true;
    case kElemAdd: {
      if (modes_.PickNo < 1) return true;
      const QString node = QString::number(modes_.PickNo);
      auto* startList = Get<QComboBox>("ComboStNo");
      auto* endList = Get<QComboBox>("ComboEndNo");
      if (pick.PickStep == 0) {
        BeginEdit();
        // An open editor whose start and end are equal is a row still waiting for its nodes, so it
        // is used again. In other cases a new row is added first.
        if (!startList->isVisible() || startList->currentText() != endList->currentText()) {
          platform::Press(Get<QPushButton>("BtnElemCmd(0)"));
        }
        // Both lists get the start node for now; the second click changes the end alone.
        startList->setCurrentText(node);
        endList->setCurrentText(node);
        modes_.ElemStartNode = modes_.PickNo;
        modes_.PickPos = doc_.View.Picture.NodePic[static_cast<std::size_t>(modes_.PickNo)];
        pick.PickStep = 1;
      } else if (modes_.PickNo != modes_.ElemStartNode) {
        // Reached only for a node other than the start, because a member cannot begin and end at
        // the same node. A second click on the start node is ignored and the edit goes on.
        endList->setCurrentText(node);
        doc_.Session.DataChanged = true;
        pick.PickStep = 0;
        EndEdit();
      }
      return true;
    }
    case kElemDelete:
      if (modes_.PickNo >= 1) {
        // The deletion is complete within this press, so a snapshot is enough and recording is not
        // held. It must come before DelElem so that undo can bring the member back.
        AddUndoSnapshot(doc_.Model, doc_.Session);
        DelElem(model, view, modes_.PickNo);
        RefreshAfterEdit();
      }
      return true;
    default:
      return false;
  }
}

void PictureMouse::PlainClick() {
  // With no mode on, PickStep tells what is under the pointer: 1 for a node and 2 for a member. It
  // is read first and then set to 0, so one hover serves one click.
  const int what = doc_.View.Pick.PickStep;
  const int no = modes_.PickNo;
  if (no < 1) return;
  doc_.View.Pick.PickStep = 0;
  const int tabMain = PageShown("TabMain");
  if (tabMain == main_page::kResultPage) {
    // The detail pages show the picked member or the grid line of the
    // picked node.
    if (PageShown("TabPost") != result_page::kDetailPage) return;
    const int shosai = PageShown("TabShosai");
    auto* toriNodes = Get<QComboBox>("ComboToriNode");
    // The list has one entry per number from 1, so node 5 is entry 4; a number beyond the list is
    // skipped.
    if (what == 1 && shosai == detail_page::kGridLinePage && no <= toriNodes->count()) {
      toriNodes->setCurrentIndex(no - 1);
    } else if (what == 2 && shosai == detail_page::kOneElementPage) {
      auto* members = Get<QComboBox>("ComboShosai");
      // findText matches the whole text, so member 1 does not find 12, and a member that is not
      // listed leaves the selection as it was.
      const int entry = members->findText(QString::number(no));
      if (entry >= 0) members->setCurrentIndex(entry);
    }
    return;
  }
  if (tabMain != main_page::kInputPage) return;
  const int tabPre = PageShown("TabPre");
  // The row of the picked item opens in its editor; on the pages whose
  // grids list only some nodes, a node without a row commits the editor.
  auto openOrCommit = [&](const char* grid, int col, int col2, RowEditor editor) {
    host_.SetRowEditor(editor, SelectGridRow(grid, col, no, col2) ? -1 : 0);
  };
  auto openIfListed = [&](const char* grid, int col, RowEditor editor) {
    // An item without a row leaves the editor as it is, unlike in openOrCommit.
    if (!SelectGridRow(grid, col, no)) return;
    if (!EditorOpenOn(editor, no)) host_.SetRowEditor(editor, -1);
  };
  if (what == 1) {
    // Node clicks are served here according to the input page. On the load page tabs 0 and 2 list
    // nodes; tab 1 lists members and is handled in the last branch.
    switch (tabPre) {
      case input_page::kNodePage:
        if (SelectGridRow("GridSetten", kNodeKeyCol, no)) {
          host_.SetRowEditor(RowEditor::Setten, -1);
          Get<QComboBox>("ComboSup")->setFocus();
        }
        break;
      case input_page::kSpringPage:
        openOrCommit("GridSpring", spring_col::kNode, -1, RowEditor::Spring);
        openOrCommit("GridRotSpring", spring_col::kNode, -1, RowEditor::RotSpring);
        break;
      case input_page::kKyouseiPage:
        openOrCommit("GridKyousei", kyousei_col::kNode, -1, RowEditor::Kyousei);
        break;
      case input_page::kSetugouPage:
        openOrCommit("GridSetugou", joint_col::kNode1, joint_col::kNode2, RowEditor::Setugou);
        break;
      case input_page::kLoadPage: {
        const int tabLoad = PageShown("TabLoad");
        if (tabLoad == 0) {
          openIfListed("GridLoadF", node_load_col::kKey, RowEditor::LoadF);
        } else if (tabLoad == 2) {
          openIfListed("GridLoadM", node_load_col::kKey, RowEditor::LoadM);
        }
        break;
      }
      case input_page::kMassPage:
        openIfListed("GridMassFlag", mass_col::kKey, RowEditor::MassFlag);
        break;
      default:
        break;
    }
  } else if (what == 2 && tabPre == input_page::kElemPage) {
    if (SelectGridRow("GridZenk", kElemKeyCol, no)) {
      Get<platform::FlexGrid>("GridZenk")->Model().SetCol(3);
      if (!EditorOpenOn(RowEditor::Zenk, no)) host_.SetRowEditor(RowEditor::Zenk, -1);
    }
  } else if (what == 2 && tabPre == input_page::kLoadPage && PageShown("TabLoad") == 1) {
    openIfListed("GridLoadD", dist_load_col::kKey, RowEditor::LoadD);
  }
}

ResultLinks PictureMouse::ResultLinksShown() {
  ResultLinks links;
  links.Node = Get<QCheckBox>("ChkNodeImg")->isChecked();
  links.JointForce = Get<QCheckBox>("ChkSetuLoadImg")->isChecked();
  links.Force = Get<QCheckBox>("ChkForceImg")->isChecked();
  links.Force3 = Get<QCheckBox>("ChkForce3Img")->isChecked();
  links.ThickLines = Get<QCheckBox>("ChkZaiBetuImg")->isChecked();
  links.Material = doc_.View.ResultPages.Sel.selZaiNo;
  return links;
}

// On a result page whose link to the picture is on, a left click on an
// item selects its grid row, and another button switches the link off.
// Only a selection ends the press.
bool PictureMouse::ResultLinkClick(int Button) {
  // The link box of the page shown decides whether the press counts. After switching a link off
  // the result is false, so the same press goes on down the chain and a right click can still open
  // the menu.
  const int page = PageShown("TabPost");
  const int no = modes_.PickNo;
  auto unlink = [](QCheckBox* box) {
    if (box->isChecked()) box->setChecked(false);
  };
  switch (page) {
    case result_page::kForcePage: {
      auto* link = Get<QCheckBox>("ChkForceImg");
      if (!link->isChecked()) return false;
      if (Button != kLeft) {
        unlink(link);
        return false;
      }
      if (no < 1) return false;
      host_.SelGridForceRow(no);
      return true;
    }
    case result_page::kNodePage: {
      auto* nodeLink = Get<QCheckBox>("ChkNodeImg");
      auto* jointLink = Get<QCheckBox>("ChkSetuLoadImg");
      if (Button != kLeft) {
        unlink(nodeLink);
        unlink(jointLink);
        return false;
      }
      if (no < 1) return false;
      // The node grid is tried first. When its link is off or the node has no row there, the joint
      // grid is searched by either of its node columns.
      if (nodeLink->isChecked() && SelectGridRow("GridNode", kNodeResultKeyCol, no)) {
        host_.GridNode_Click();
        return true;
      }
      if (jointLink->isChecked() && SelectGridRow("GridSetuLoad", 0, no, 1)) {
        host_.GridSetuLoad_Click();
        return true;
      }
      return false;
    }
    case result_page::kPerMaterialPage: {
      auto* link = Get<QCheckBox>("ChkForce3Img");
      if (!link->isChecked()) return false;
      if (Button != kLeft) {
        unlink(link);
        return false;
      }
      if (no < 1) return false;
      host_.SelGridForce3Row(no);
      return true;
    }
    default:
      return false;
  }
}

// On an input page a right click first commits an open row editor; the
// next one opens the picture's menu, whose selection entries fit the page.
bool PictureMouse::MultiSelectOffered(bool elements) {
  if (PageShown("TabMain") != main_page::kInputPage) return false;
  // Each page offers one kind of selection: nodes on the node and mass pages, elements on the
  // element page. The load page offers elements on tab 1 and nodes on tabs 0 and 2.
  const int page = PageShown("TabPre");
  const int tabLoad = PageShown("TabLoad");
  if (elements) return page == input_page::kElemPage || (page == input_page::kLoadPage && tabLoad == 1);
  return page == input_page::kNodePage || page == input_page::kMassPage ||
         (page == input_page::kLoadPage && (tabLoad == 0 || tabLoad == 2));
}

void PictureMouse::ContextMenu(double X, double Y) {
  if (PageShown("TabMain") == main_page::kInputPage && host_.Close_Get_Data_Box()) return;
  platform::PictureBox* pic = Pic1();
  // The press arrives in the canvas's user coordinates, so it is turned back into pixels and then
  // into a screen position for the menu.
  const QPointF at(pic->Canvas().UserToPixelX(X), pic->Canvas().UserToPixelY(Y));
  host_.PopupPictureMenu(pic->mapToGlobal(at.toPoint()));
}

void PictureMouse::DragStart(int Button, double X, double Y) {
  ViewState& view = doc_.Session.Settings.View;
  // The angles as the image settings keep them: whole degrees within a
  // turn, whatever a settings file edited by hand holds.
  const ImgSetSettings& img = doc_.Session.Settings.ImgSet;
  view.ViewClickAngle = static_cast<std::int16_t>(format::WholeValue(img.TxtZMAng, 0, kMaxImgAngle));
  view.ViewFitOffset = static_cast<std::int16_t>(format::WholeValue(img.TxtZMoff, -kMaxImgAngle, kMaxImgAngle));
  // The view is stored before a drag can change it. A right press goes no further than this and
  // leaves the drag mode.
  Push_View_Rireki();
  if (Button == kRight) {
    host_.ClearPictureModes(3);
    return;
  }
  modes_.PickPos = {X, Y};
  dragging_ = true;
  const int mode = doc_.View.Pick.PicMode;
  // The pointers are those that the move handler shows while the button is down: 2 for panning, 8
  // for zooming and 4 for rotating.
  SetPointer(mode == 1 ? 2 : mode == 2 ? 8 : 4);
}

// ---- Move ---------------------------------------------------------------------

void PictureMouse::Pic1_MouseMove(int Button, int Shift, double X, double Y) {
  if (doc_.View.AniOutKind >= 1) return;  // the picture pane says how to leave it
  doc_.View.MouseOnPic = true;
  platform::PictureBox* pic = Pic1();
  const PickState& pick = doc_.View.Pick;
  ViewState& view = doc_.Session.Settings.View;
  // The drags divide into live and delayed ones, but both need this unit above 0; otherwise the
  // view stays as it is.
  const double s = doc_.View.Picture.ViewSymbolUnit;
  const bool anyMode = pick.NodePickMode != kNodeOff || pick.ElemPickMode != kElemOff || modes_.DimMode != kDimNone;
  // The view follows the pointer: the middle button pans in every mode, the
  // left button drags in a drag mode.
  if (Button == kMiddle && dragging_ && modes_.DimMode == kDimNone && s > 0) {
    RealTimePan(view, modes_.PickPos, {X, Y}, s);
    host_.Dsp_Pic();
    return;
  }
  // The lattice corner pick goes before the drag modes, except during a
  // drag that a press away from the nodes started.
  if (!anyMode && pick.PicMode > 0 && (dragging_ || !LatticePickActive(doc_.Session.Generators))) {
    const int held = Button == kLeft;
    // held is 0 or 1 and picks the second picture of a pair while the left button is down: panning
    // shows 1, then 2, and rotating 3, then 4. Zooming has a single picture.
    SetPointer(pick.PicMode == 1 ? 1 + held : pick.PicMode == 2 ? 8 : 3 + held);
    if (Button != kLeft || !dragging_ || s <= 0) return;
    // With mode 0 the view follows the pointer at once. Otherwise a move draws a band over the
    // picture, a rectangle for zooming and a line for panning and rotating, and Pic1_MouseUp
    // applies the change.
    if (view.ViewClickMode == 0) {
      switch (pick.PicMode) {
        case 1: RealTimePan(view, modes_.PickPos, {X, Y}, s); break;
        case 2: RealTimeZoom(view, modes_.PickPos, {X, Y}, s); break;
        case 3: RealTimeRotate(view, modes_.PickPos, {X, Y}, s); break;
        default: break;
      }
      host_.Dsp_Pic();
    } else {
      platform::RecordingCanvas& ov = pic->StartOverlay();
      const platform::VbColor band = platform::RGB(200, 200, 0);
      const PicturePoint p = modes_.PickPos;
      if (pick.PicMode == 2) {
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
  in.Pages = {static_cast<std::int16_t>(PageShown("TabMain")), static_cast<std::int16_t>(PageShown("TabPre")),
              static_cast<std::int16_t>(PageShown("TabPost")), static_cast<std::int16_t>(PageShown("TabShosai"))};
  in.TabLoad = PageShown("TabLoad");
  in.Links = ResultLinksShown();
  // HoverModel gets the modes and the pick state along with a newly started overlay; the press
  // handlers later read the pick numbers from the same modes_. The overlay is shown further down.
  const HoverResult result = HoverModel(doc_, modes_, doc_.View.Pick, in, pic->StartOverlay());
  const bool picking = modes_.DimMode != kDimNone || ActiveSelection(doc_.View.Select, pick.PicMode) != SelectKind::None ||
                       GroupPickActive(view, pick.PicMode) || LatticePickActive(doc_.Session.Generators) ||
                       (!anyMode && PlainHoverTarget(in.Pages, in.TabLoad, in.Links) != HoverTarget::None);
  // The picking pointer 5 appears where a click could take something. In a node or element mode
  // with no other pick active the pointer is left as it is.
  if (picking || !anyMode) SetPointer(picking ? 5 : 0);
  pic->ShowOverlay();
  if (result.NewNodePoint) {
    const ModelPoint& p = *result.NewNodePoint;
    const double xyz[] = {p.X, p.Y, p.Z};
    for (int i = 0; i < 3; ++i) {
      auto* box = Get<QLineEdit>(Indexed("TxtPos", i).c_str());
      const QString text = QString::fromStdString(basic::CStr(xyz[i]));
      // A box is written only when its text differs, so moves that give the same point cause no
      // change events.
      if (box->text() != text) box->setText(text);
    }
  }
  SetTooltip();
}

void PictureMouse::SetPointer(int icon) {
  // Moves ask for a pointer all the time, so the last one is remembered and asking for the same
  // one again costs nothing.
  if (icon == pointer_) return;
  pointer_ = icon;
  platform::PictureBox* pic = Pic1();
  const std::array<QLabel*, 11> icons = kit_.Array<QLabel, 11>("PicIcon");
  // Icon 0, a number outside the array or a missing label gives the widget's default pointer.
  if (icon <= 0 || icon >= static_cast<int>(icons.size()) || icons[static_cast<std::size_t>(icon)] == nullptr) {
    pic->unsetCursor();
    return;
  }
  const QPixmap picture = icons[static_cast<std::size_t>(icon)]->pixmap();
  if (picture.isNull()) {
    pic->setCursor(Qt::CrossCursor);
  } else {
    // Without a given hot spot Qt uses the middle of the picture, which is (8, 8) for a 16 pixel
    // icon.
    pic->setCursor(QCursor(picture));
  }
}

void PictureMouse::SetTooltip() {
  platform::PictureBox* pic = Pic1();
  const QString tip = QString::fromStdString(modes_.Tooltip);
  if (pic->toolTip() != tip) pic->setToolTip(tip);
}

// ---- Release --------------------------------------------------------------------

void PictureMouse::Pic1_MouseUp(int, int, double X, double Y) {
  ViewState& view = doc_.Session.Settings.View;
  const PickState& pick = doc_.View.Pick;
  const double s = doc_.View.Picture.ViewSymbolUnit;
  // Applies a delayed drag from its start in PickPos to the place of release. A drag that followed
  // the pointer has already changed the view and passes by here.
  if (dragging_ && view.ViewClickMode == 1 && pick.ElemPickMode == kElemOff && pick.PicMode > 0 && s > 0) {
    const ViewWindow& win = doc_.View.Picture.PictureScale;
    switch (pick.PicMode) {
      case 1: ClickPan(view, modes_.PickPos, {X, Y}, s); break;
      case 2: ZoomWindow(view, modes_.PickPos, {X, Y}, win, s); break;
      case 3: ClickRotate(view, modes_.PickPos, {X, Y}, win, view.ViewClickAngle); break;
      default: break;
    }
  }
  // The flag is cleared after the test above has used it. The overlay then goes away and the
  // picture is redrawn, whether or not the view changed.
  dragging_ = false;
  Pic1()->ClearOverlay();
  SetPointer(0);
  host_.Dsp_Pic();
}

}  // namespace frame
