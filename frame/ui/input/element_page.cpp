/*
 * Builds the member page from control tables and turns its buttons, grid events and picture
 * options into edits of the document's model. Edits pass through the row editor first:
 * Set_Txt_Zenk(0) commits the open row before a command reads or rewrites the members. Add, delete
 * and insert then take the same path: undo snapshot, model change, calculation flags cleared,
 * grids and picture redrawn, editor reopened. The picking mode lives in the document's PickState,
 * where the radio options write it and the grid handlers and Escape read it.
 */
#include "frame/ui/input/element_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/input/element_commands.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/page_commit.h"
#include "frame/input/renumbering.h"
#include "frame/input/sorting.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/ui/input/node_lists.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// Rows that share a name form one control array, and the last number is the index within it. The
// click handlers receive that index, so 0, 1 and 2 here must stay in step with the switch in
// BtnElemCmd_Click.
constexpr ControlRow kElemCommands[] = {
    {"LblElemCnt", ControlKind::Label, "", {120, 540, 1200, 270}},
    {"BtnElemCmd", ControlKind::CommandButton, "", {1320, 480, 600, 360}, "追加", 0},
    {"BtnElemCmd", ControlKind::CommandButton, "", {1950, 480, 600, 360}, "削除", 1},
    {"BtnElemCmd", ControlKind::CommandButton, "", {2580, 480, 600, 360}, "挿入", 2},
};

// The row editor over the grid, then the right-hand column.
constexpr ControlRow kElemEditorsAndColumn[] = {
    {"ComboStNo", ControlKind::ComboBox, "", {570, 1500, 700, 300}},
    {"ComboEndNo", ControlKind::ComboBox, "", {1270, 1500, 700, 300}},
    {"ComboZaiNo", ControlKind::ComboBox, "", {1970, 1500, 700, 300}},
    {"TxtRotAng", ControlKind::TextBox, "", {2670, 1500, 720, 300}},
    {"Frame1", ControlKind::Frame, "", {3840, 2280, 1455, 4215}, "イメージ上で処理", 0},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 3600, 1260, 495}, "解除", 0},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 1560, 1260, 495}, " 節点挿入", 1},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 600, 1260, 495}, "追加", 2},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 1080, 1260, 495}, "削除", 3},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 2520, 1260, 495}, " 交差節点", 4},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 3000, 1260, 495}, " 格子削除", 5},
    {"OptElemImg", ControlKind::OptionButton, "Frame1(0)", {120, 2040, 1260, 495}, "節点挿入2", 6},
    {"BtnElemCopyMove", ControlKind::CommandButton, "", {3840, 6600, 1455, 495}, "通りｺﾋﾟｰ", 0},
    {"BtnElemCopyMove", ControlKind::CommandButton, "", {3840, 7080, 1455, 495}, "通り移動", 1},
    {"BtnElemChk", ControlKind::CommandButton, "", {3840, 7680, 1455, 660}, "孤立節点浮き節点チェック"},
    {"ComboElemChkLevel", ControlKind::ComboBox, "", {3840, 8400, 1455, 330}},
    // High enough for its caption on two lines.
    {"ChkElemAutoMod", ControlKind::CheckBox, "", {3840, 8760, 1455, 405}, "浮き節点自動修正"},
    {"BtnGridWall", ControlKind::CommandButton, "", {3840, 9240, 1455, 615}, "格子壁･床作成"},
};

// The material number list keeps the text it had across the refill.
void RefillZaiNoList(QComboBox* combo) {
  // Read before the refill, because replacing the items can change the current text.
  const QString text = combo->currentText();
  platform::SetComboItems(combo, ZaiNoItems());
  if (combo->isEditable()) {
    // An editable list can show a text that is not among its items, so the old text returns even
    // if its number has gone.
    combo->setCurrentText(text);
  } else {
    // A fixed list can only show an item; findText gives -1 for a vanished number, which leaves
    // nothing selected.
    combo->setCurrentIndex(combo->findText(text));
  }
}

}  // namespace

// The row adapter zenkRows_ is declared before zenk_, so it is built first and destroyed last, and
// the reference the editor receives stays valid for the editor's whole life.
ElementPage::ElementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), zenkRows_(doc, doc.Pick) {
  kit_.Build(kElemCommands, page);
  LblElemCnt = kit_.Get<QLabel>("LblElemCnt");
  BtnElemCmd = kit_.Array<QPushButton, 3>("BtnElemCmd");
  MakeCopyExcel(page, 1, {3240, 480, 540, 360});
  // Right of the clearing button: the row has no room beside the other two.
  MakeClipCopy(page, 1, {4830, 480, 465, 360});
  BtnElemClr = kit_.Make<QPushButton>(page, "BtnElemClr", {4380, 480, 420, 360});
  BtnElemClr->setIcon(BtnElemClr->style()->standardIcon(QStyle::SP_TrashIcon));
  BtnElemClr->setToolTip("要素データ全消去");
  // The grid works on the model held in the document's Grids, so a refill through the host reaches
  // this widget without the page copying cells.
  GridZenk = kit_.Make<platform::FlexGrid>(page, "GridZenk", {120, 1200, 3600, 6255}, doc_.Grids.GridZenk);

  // Built after the grid because Qt stacks later siblings above earlier ones, and the in-cell
  // editors have to lie over the cells.
  kit_.Build(kElemEditorsAndColumn, page);
  ComboStNo = kit_.Get<QComboBox>("ComboStNo");
  ComboEndNo = kit_.Get<QComboBox>("ComboEndNo");
  ComboZaiNo = kit_.Get<QComboBox>("ComboZaiNo");
  TxtRotAng = kit_.Get<QLineEdit>("TxtRotAng");
  for (QWidget* editor : std::initializer_list<QWidget*>{ComboStNo, ComboEndNo, ComboZaiNo, TxtRotAng}) {
    editor->hide();
  }
  // A node number may be typed into the node lists; they show a member's
  // node also when it is not among their items (hidden by a display group,
  // or 0), so that leaving the row keeps it.
  for (QComboBox* list : {ComboStNo, ComboEndNo}) {
    list->setEditable(true);
    // Keeps a typed number from becoming a list item when Enter is pressed; the items remain those
    // Show put in.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the typed digits stay as they are; otherwise typing 1 could be completed
    // to a listed 12.
    list->setCompleter(nullptr);
    // Digits only, so no sign or decimal point can be typed; the empty text also passes. The list
    // is the validator's parent and deletes it.
    list->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), list));
  }
  Frame1 = kit_.Array<QGroupBox, 10>("Frame1");
  OptElemImg = kit_.Array<QRadioButton, 7>("OptElemImg");
  // Ordered by option index, not by place on the page: index 2 (add) stands at the top of the
  // frame and index 0 (release) at the bottom. A new option needs its text at the matching
  // position.
  const char* elemModeTips[] = {"イメージで処理を解除します",
                                "イメージ上で指示した要素に節点を追加します",
                                "イメージ上で始終点の節点を指示して要素を追加します",
                                "イメージ上で要素を指示して削除します",
                                "交差している２要素の交点に節点を追加します",
                                "イメージ上で格子壁を指示して削除します",
                                "イメージ上で指示した要素の指定した位置に節点を追加します"};
  for (std::size_t i = 0; i < OptElemImg.size(); ++i) OptElemImg[i]->setToolTip(elemModeTips[i]);
  BtnElemCopyMove = kit_.Array<QPushButton, 2>("BtnElemCopyMove");
  for (QPushButton* button : BtnElemCopyMove) button->setToolTip("選択した通りを別の位置にコピーします");
  BtnElemChk = kit_.Get<QPushButton>("BtnElemChk");
  ComboElemChkLevel = kit_.Get<QComboBox>("ComboElemChkLevel");
  for (const char* level : {" 0.001", " 0.01", " 0.1", " 1.0", " 3.0", " 5.0", "10.0"})
    ComboElemChkLevel->addItem(level);
  // Starts at the first and smallest level, 0.001.
  ComboElemChkLevel->setCurrentIndex(0);
  ChkElemAutoMod = kit_.Get<QCheckBox>("ChkElemAutoMod");
  BtnGridWall = kit_.Get<QPushButton>("BtnGridWall");

  // Connected only after every control has been fetched, so no handler can run on a null pointer
  // while the page is being filled.
  platform::OnClick(this, BtnElemCmd, [this](int i) { BtnElemCmd_Click(i); });
  platform::OnSelect(this, OptElemImg, [this](int i) { OptElemImg_Click(i); });
  platform::OnClick(this, BtnElemCopyMove, [this](int i) { BtnElemCopyMove_Click(i); });
  platform::OnClick(this, BtnElemClr, [this] { BtnElemClr_Click(); });
  platform::OnClick(this, BtnGridWall, [this] { BtnGridWall_Click(); });

  // The lists and the box lie over columns 1 to 4.
  zenk_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridZenk, zenkRows_,
                                          std::vector<GridRowEditor::Control>{{ComboStNo, 500},
                                                                              {ComboEndNo, 1200},
                                                                              {ComboZaiNo, 1900},
                                                                              {TxtRotAng, 2600}},
                                          this, false);
  // The editor opens and closes through the virtual Set_Txt_Zenk, so an override in a derived page
  // also sees the changes the editor starts itself.
  zenk_->RowEditorHook = [this](int Mode) { Set_Txt_Zenk(Mode); };
  // The add command takes the member row with the grid's column as it is.
  zenk_->Append = [this] { platform::Press(BtnElemCmd[0]); };
  zenk_->AppendOnFirstColumn = false;
  zenk_->RightClick = [this](int) { BulkEditMembers(doc_, host_); };
  zenk_->PressDropsCentreOfGravity = true;
  GridZenk->setToolTip(kBulkEditTip);
  // The editor was created with wireGrid false, so the page connects the grid's signals itself. It
  // needs to step in first, since a move to the key column may choose the whole row instead of
  // opening the editor.
  connect(GridZenk, &platform::FlexGrid::RowColChange, this, [this] { GridZenk_RowColChange(); });
  connect(GridZenk, &platform::FlexGrid::MouseDown, this,
          [this](int button, int, double, double) { GridZenk_MouseDown(button); });
  connect(GridZenk, &platform::FlexGrid::Scroll, this, [this] { zenk_->GridScroll(); });
}

ElementPage::~ElementPage() = default;

void ElementPage::Leave() {
  // Checking option 0 runs OptElemImg_Click(0) through the connection made in the constructor,
  // which sets the picking mode back to 0.
  OptElemImg[0]->setChecked(true);
  Set_Txt_Zenk(0);
}

void ElementPage::Show() {
  const std::vector<std::string> nodes = VisibleNodes(doc_);
  for (QComboBox* list : {ComboStNo, ComboEndNo}) {
    platform::SetComboItems(list, nodes);
    // Both lists start on the first visible node. With no nodes, index -1 leaves them empty.
    list->setCurrentIndex(nodes.empty() ? -1 : 0);
  }
  RefillZaiNoList(ComboZaiNo);
  TxtRotAng->setText("0");
}

namespace {

constexpr const char* kElemAddTitle = "要素追加";
constexpr const char* kElemInsertTitle = "要素挿入";

// Text that gives no number counts as 0, and halves round away from zero: 2.5 becomes 3.
int NearestInt(const QString& text) {
  return static_cast<int>(std::lround(NumberReading(text.toStdString()).value_or(0)));
}

}  // namespace

void ElementPage::BtnElemCmd_Click(int Index) {
  // Tested before the snapshot, so an unknown index leaves no undo entry behind.
  if (Index < 0 || Index > 2) return;
  try {
    // Must come before any change to the model, since it is the state an undo returns to. If it
    // throws, the command is dropped with the members untouched.
    AddUndoSnapshot(doc_, doc_);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     Index == 1 ? "要素削除処理" : Index == 2 ? kElemInsertTitle : kElemAddTitle);
    return;
  }
  {
    // Recording is off until the end of this block, so the changes made by the three commands add
    // no entries beside the snapshot just taken.
    const undo::CommandRecordingOff quiet(doc_.Undo);
    switch (Index) {
      case 0: AddElemRow(); break;
      case 1: DeleteElemRow(); break;
      case 2: InsertElemRow(); break;
    }
  }
}

// The refusals of add and insert: the table bound, and a model without
// nodes, which brings the node page to the front.
bool ElementPage::RefusedAddOrInsert(const char* title) {
  // Adding or inserting needs one free place, so a count equal to kMaxElems is already refused.
  if (doc_.Model.Elems.Count >= kMaxElems) {
    platform::MsgBox("これ以上要素数は増やせません", platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return true;
  }
  if (doc_.Model.Nodes.Count == 0) {
    platform::MsgBox("節点を先に設定してください.", platform::MsgButtons::Ok, platform::MsgIcon::Warning, "構造要素");
    // The cast gives null when no tab widget of that name is found, and then only the message
    // appears.
    if (auto* tabs = qobject_cast<QTabWidget*>(kit_.FindControl("TabPre"))) tabs->setCurrentIndex(0);
    return true;
  }
  return false;
}

// The new member takes the nodes, material and angle the row editor shows
// (the row last edited); its grid row is the last one.
void ElementPage::AddElemRow() {
  if (RefusedAddOrInsert(kElemAddTitle)) return;
  // Commits the open row first, so what was typed reaches its own member before the same texts are
  // reused for the new one.
  Set_Txt_Zenk(0);
  ElemRecord rec;
  rec.StartNode = static_cast<std::int16_t>(NearestInt(ComboStNo->currentText()));
  rec.EndNode = static_cast<std::int16_t>(NearestInt(ComboEndNo->currentText()));
  rec.Material = static_cast<std::int16_t>(NearestInt(ComboZaiNo->currentText()));
  rec.Angle = NumberReading(TxtRotAng->text().toStdString()).value_or(0);
  // When the append fails, the calculation flags, the shown results and the changed mark all stay
  // as they were.
  if (!AppendElem(doc_.Model, doc_.Settings.View, rec)) return;
  ClrCalcFlag(doc_, 0);
  doc_.ResultShown = false;
  doc_.DataChanged = true;
  // The refill has to precede the row selection below, because only then does the last grid row
  // belong to the new member.
  host_.Dsp_Grid_All();
  platform::FlexGridModel& grid = GridZenk->Model();
  {
    // Keeps the grid's RowColChange from reaching the page while the row is set; the editor is
    // opened once, by the call after the block.
    const QSignalBlocker block(GridZenk);
    grid.SetRow(grid.Rows() - 1);
    grid.ShowCell(grid.Row(), grid.Col());
  }
  // Any Mode other than 0 opens the editor on the grid's current row, here the new member's.
  Set_Txt_Zenk(-1);
  host_.Dsp_Pic();
}

void ElementPage::DeleteElemRow() {
  // The member number and, below, the grid row are read while the editor is still open, because
  // the next commit closes it.
  const int member = zenk_->Editor().EditKey();
  if (doc_.Model.Elems.Count == 0 || member < 1 || member > doc_.Model.Elems.Count) {
    platform::MsgBox("削除したいデータを先に選択してください", platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, "要素削除処理");
    // Row 0 tells the closing steps not to reopen the editor.
    FinishRowCommand(0);
    return;
  }
  const int row = zenk_->Editor().EditRow();
  // The open row is committed before the deletion; afterwards the member numbers may have shifted
  // and the edit could land on another member.
  Set_Txt_Zenk(0);
  DelElem(doc_.Model, doc_.Settings.View, member);
  ClrCalcFlag(doc_, 0);
  FinishRowCommand(row);
}

void ElementPage::InsertElemRow() {
  const int member = zenk_->Editor().EditKey();
  // Member numbers run from 1 to Count, so a key outside that range, such as 0, means that no
  // member row is being edited.
  if (doc_.Model.Elems.Count == 0 || member < 1 || member > doc_.Model.Elems.Count) {
    platform::MsgBox("挿入したいデータ行を先に選択してください", platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, kElemInsertTitle);
    FinishRowCommand(0);
    return;
  }
  if (RefusedAddOrInsert(kElemInsertTitle)) return;
  const int row = zenk_->Editor().EditRow();
  Set_Txt_Zenk(0);
  InsertElem(doc_.Model, doc_.Settings.View, member);
  ClrCalcFlag(doc_, 0);
  // The copy goes in before the chosen member, so the old grid row now holds the copy and the
  // editor opens on it.
  FinishRowCommand(row);
}

// The closing steps of delete and insert: results no longer shown, the
// grids refilled, the row editor back on the grid row it was on (the last
// row when that one is gone; closed without member rows), the picture
// redrawn and the data marked changed.
void ElementPage::FinishRowCommand(int row) {
  doc_.ResultShown = false;
  host_.Dsp_Grid_All();
  platform::FlexGridModel& grid = GridZenk->Model();
  // Reopening needs a remembered row and at least one row below the fixed ones.
  if (row > 0 && grid.Rows() > grid.FixedRows()) {
    {
      const QSignalBlocker block(GridZenk);
      // When the last of 10 grid rows (index 9) was deleted, 9 rows remain and min(9, 8) picks
      // index 8, the new last row.
      grid.SetRow(std::min(row, grid.Rows() - 1));
    }
    Set_Txt_Zenk(-1);
  }
  host_.Dsp_Pic();
  doc_.DataChanged = true;
}

// The snapshot is taken before the question, so that a cancelled clear
// still leaves its entry.
void ElementPage::BtnElemClr_Click() {
  // Committing first puts a half-typed edit into the snapshot, so an undo of the clear brings it
  // back too.
  Set_Txt_Zenk(0);
  const char* title = "要素データ全消去";
  try {
    AddUndoSnapshot(doc_, doc_);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return;
  }
  if (platform::MsgBox("要素データを全て消去してもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, title) != platform::MsgAnswer::Ok) {
    return;
  }
  ClearElems(doc_.Model, doc_.Settings.View);
  ClrCalcFlag(doc_, 0);
  doc_.ResultShown = false;
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  BtnElemCmd[0]->setFocus();
  doc_.DataChanged = true;
}

void ElementPage::BtnElemCopyMove_Click(int Index) {
  if (doc_.Model.Elems.Count == 0) return;
  // The dialog works on the document, so an edit still sitting in the boxes has to be written
  // there first.
  Set_Txt_Zenk(0);
  RunGridCopyMove(doc_, host_, Index, page_->window());
}

void ElementPage::BtnGridWall_Click() {
  Set_Txt_Zenk(0);
  RunLatticeWall(doc_, host_, page_->window());
}
void ElementPage::BtnElemAdd_Click() {
  Set_Txt_Zenk(0);
  RunStructureAddition(doc_, host_, page_->window());
}
// Renumbers the members by material, start node, end node and old number,
// as one undo step.
void ElementPage::SortElem() {
  const std::string title = "要素番号ソート";
  // Brings the element page to the front before asking, so the question appears over the members
  // it concerns.
  host_.ShowMainPage(0);
  host_.ShowInputPage(InputPages::kElemPage);
  Set_Txt_Zenk(0);
  // The test for an empty model is passed in with its own message; a false return ends the sort
  // before any member is renumbered.
  if (!ConfirmModelRewrite(doc_, title, doc_.Model.Elems.Count == 0, "要素がありませんので構造要素を設定してください.",
                           "材料番号と要素番号の昇順でソートします．ソートを実行してもよろしいですか？")) {
    return;
  }
  SortElems(doc_.Model, doc_.Settings.View);
  AfterModelRewrite(doc_, host_);
}

void ElementPage::Set_Txt_Zenk(int Mode) { zenk_->Set(Mode); }

bool ElementPage::RowEditorOpen() const { return zenk_->IsOpen(); }

// Modes above 0 are picture modes; in them a key-column cell behaves like the others and opens the
// editor.
bool ElementPage::ChoosesWholeRow() const {
  return GridZenk->Model().Col() == elem_col::kKey && doc_.Pick.ElemPickMode <= 0;
}

void ElementPage::GridZenk_RowColChange() {
  if (!ChoosesWholeRow()) {
    zenk_->GridRowColChange();
    return;
  }
  if (zenk_->IsOpen()) Set_Txt_Zenk(0);
  platform::FlexGridModel& grid = GridZenk->Model();
  // A current row among the fixed rows, or past the end, has no member to select.
  if (grid.Row() < grid.FixedRows() || grid.Row() >= grid.Rows()) return;
  // Extending the selection must not send the grid's change signals back into this handler.
  const QSignalBlocker block(GridZenk);
  grid.SetRowSel(grid.Row());
  grid.SetColSel(grid.Cols() - 1);
}

void ElementPage::GridZenk_MouseDown(int Button) {
  // Button 1 is the left one; other presses, and left presses outside the whole-row case, go on to
  // the editor.
  if (Button == 1 && ChoosesWholeRow()) return;  // the move chose the row
  zenk_->GridMouseDown(Button);
}

// The option index is itself the mode number: 0 means no picking and 2 means add, the value
// EscapePicking tests.
void ElementPage::OptElemImg_Click(int Index) { doc_.Pick.ElemPickMode = static_cast<std::int16_t>(Index); }

void ElementPage::EndPicking() { OptElemImg[0]->setChecked(true); }

void ElementPage::EscapePicking() {
  PickState& pick = doc_.Pick;
  if (pick.ElemPickMode <= 0) return;
  // Handled first, so one Esc drops only the chosen start node and a second one can leave add
  // mode.
  if (pick.ElemPickMode == 2 && pick.PickStep == 1) {
    pick.PickStep = 0;  // forget the first node, stay in add mode
    return;
  }
  if (pick.ElemPickMode == 2 && ComboStNo->currentText() == ComboEndNo->currentText()) {
    // The half-made member has the same start and end node: delete its row
    // and take back the undo entry the deletion recorded, so that an undo
    // does not bring it back.
    const undo::UndoMark before = undo::MarkUndo(doc_.Undo);
    // Pressing the button runs the ordinary delete command, which works on the row open in the
    // editor. The undo mark must be taken before it, so that the withdrawal covers the snapshot
    // the command records.
    platform::Press(BtnElemCmd[1]);
    undo::WithdrawUndo(doc_.Undo, before);
  }
  // Also reached after the half-made member was deleted, so either way this Esc ends the picking.
  OptElemImg[0]->setChecked(true);
}

void ElementPage::HidePlaneBuildCommands() {
  BtnElemCopyMove[0]->hide();
  BtnElemCopyMove[1]->hide();
}

}  // namespace frame
