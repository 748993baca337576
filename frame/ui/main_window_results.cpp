// The result and take-off pages of the main window: what their controls do.
// The grids and texts come from the result-table logic (frame/results); the
// handlers here move those texts into the controls, keep the selections of
// the pages and tie the grids to the model picture.

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "frame/results/result_grid_fill.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"
#include "frame/shell/main_layout.h"
#include "frame/ui/main_window.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::BoxValue;

using platform::FlexGrid;

using platform::FlexGridModel;

namespace {

// Codes of the result grids for the copy popup, kept in the dialog
// exchange value while the popup is open.
enum PopupGrid { kPopupGridNode = 0, kPopupGridSetuLoad, kPopupGridForce, kPopupGridNode2, kPopupGridForce2, kPopupGridForce3 };

constexpr int kRightButton = 2;

// The grid's highlight mode, as the grid's drawing of the selection reads
// it: 1 the selection shows always, 2 only while the grid has the focus.
constexpr int kHighlightAlways = 1;
constexpr int kHighlightWithFocus = 2;

void SetCaption(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

// The number in column 0 of a data row (0 for a header row or a grid
// without that row).
int RowNumber(const FlexGridModel& grid, int row) {
  if (row < grid.FixedRows() || row >= grid.Rows() || grid.Cols() < 1) return 0;
  return ListNumberOfText(grid.TextMatrix(row, 0));
}

// The current row's selection reaches from the last column to column 0,
// down to the row given.
void SelectRowsAcross(FlexGridModel& grid, int lastRow) {
  grid.SetCol(grid.Cols() - 1);
  grid.SetColSel(0);
  grid.SetRowSel(lastRow);
}

// The selection collapses onto column 0 of the current row.
void CollapseToColumn0(FlexGridModel& grid) {
  if (grid.Rows() < 1 || grid.Cols() < 1) return;
  grid.SetCol(0);
  grid.SetColSel(0);
}

// The block of rows of the member in the current row: its first row becomes
// current (and top, when it lay above), the selection runs to the row before
// the next member or to the last row.
void SelectMemberBlock(FlexGridModel& grid, int member) {
  const int rows = grid.Rows();
  if (rows < 1) return;
  for (int i = 1; i < rows; ++i) {
    if (RowNumber(grid, i) != member) continue;
    grid.SetRow(i);
    if (i < grid.TopRow()) grid.SetTopRow(i);
    break;
  }
  int last = rows - 1;
  for (int j = 1; j < rows; ++j) {
    if (j > grid.Row() && RowNumber(grid, j) > member) {
      last = j - 1;
      break;
    }
  }
  SelectRowsAcross(grid, last);
}

// The first row of the member becomes current and top; none leaves the
// current row where it is.
void ShowFirstRowOf(FlexGridModel& grid, int member) {
  for (int r = 1; r < grid.Rows(); ++r) {
    if (RowNumber(grid, r) == member) {
      grid.SetRow(r);
      grid.SetTopRow(r);
      return;
    }
  }
}

// The four diagrams of member forces the picture draws, one at a time.
void ShowOneDiagram(ImgSetSettings& img, int labelIndex) {
  img.ChkMoY = img.ChkMoZ = img.ChkSFY = img.ChkSFZ = 0;
  switch (labelIndex / 3) {
    case 0: img.ChkMoY = 1; break;
    case 1: img.ChkMoZ = 1; break;
    case 2: img.ChkSFY = 1; break;
    case 3: img.ChkSFZ = 1; break;
    default: break;
  }
}

int CheckedIndex(const std::array<QRadioButton*, 3>& options, int none) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i]->isChecked()) return static_cast<int>(i);
  }
  return none;
}


}  // namespace

// ---- Filling the pages --------------------------------------------------

void Zenk3D12::DspResultGrid() {
  FillResultGrids(doc_);
  const ResultView& v = doc_.ResultPages;
  for (std::size_t i = 0; i < LblDeltaMax.size(); ++i) SetCaption(LblDeltaMax[i], v.LblDeltaMax[i]);
  for (std::size_t i = 0; i < LblMaxResult.size(); ++i) {
    SetCaption(LblMaxResult[i], v.LblMaxResult[i]);
    SetCaption(LblMaxResultENo[i], v.LblMaxResultENo[i]);
  }
  const std::array<QLabel*, 4> titles{LblMMaxTan, LblSMaxTan, LblSFMaxTan, LblSSFMaxTan};
  for (std::size_t i = 0; i < titles.size(); ++i) SetCaption(titles[i], v.MaxResultTitles[i]);
  ShowResultNotice();
  LayOutNodeResultGrids();
  DspShuukeiGrid();
}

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

void Zenk3D12::ShowResultNotice() {
  for (std::size_t page = 0; page < LblResultNotice.size(); ++page) {
    QLabel* label = LblResultNotice[page];
    const QString notice = QString::fromStdString(ResultPageNotice(doc_.ResultPages, static_cast<int>(page)));
    label->setText(notice);
    label->setVisible(!notice.isEmpty());
    if (!notice.isEmpty()) label->raise();
  }
}

void Zenk3D12::Dsp_Grid_Shosai() {
  FillMemberDetail(doc_, TextOf(ComboShosai));
  for (std::size_t i = 0; i < LblShosai.size(); ++i) SetCaption(LblShosai[i], doc_.ResultPages.LblShosai[i]);
  ShowResultNotice();
}

int Zenk3D12::ToriDspSide() const { return CheckedIndex(OptToriDspSide, 0); }

void Zenk3D12::SelToriPlane() {
  const bool redraw = SelectFramePlane(doc_, TextOf(ComboToriNode), ToriDspSide());
  ShowResultNotice();
  if (redraw) Dsp_Pic();
}

void Zenk3D12::ChkShuukeiData() {
  CheckTakeOffData(doc_, [](const platform::MsgShown& box) { return platform::MsgBox(box); });
}

// The take-off in the units and grouping the page's controls show; the
// digits box keeps what the user typed.
void Zenk3D12::DspShuukeiGrid() {
  TakeOffChoices choices;
  choices.Grouping = CheckedIndex(OptShuukei, -1);
  choices.GrandTotal = ChkSumSoukei->isChecked();
  choices.LengthUnit = ComboSumLen->currentIndex();
  choices.MassUnit = ComboSumJuryo->currentIndex();
  choices.Digits = TxtSumYuko->text().toStdString();
  FillTakeOffGrid(doc_, choices);
}

void Zenk3D12::ShowMaterialLabels() {
  const ResultView& v = doc_.ResultPages;
  for (std::size_t i = 0; i < LblZaiBetu.size(); ++i) SetCaption(LblZaiBetu[i], v.LblZaiBetu[i]);
  for (std::size_t i = 0; i < LblZaiBetuEno.size(); ++i) SetCaption(LblZaiBetuEno[i], v.LblZaiBetuEno[i]);
  for (std::size_t i = 0; i < zaiBetuTitles_.size(); ++i) SetCaption(zaiBetuTitles_[i], v.ZaiBetuTitles[i]);
}

void Zenk3D12::ComboZaiBetu_Click() {
  ResultSelection& sel = doc_.ResultPages.Sel;
  sel.selZaiNo = ListNumberOfText(TextOf(ComboZaiBetu));
  if (sel.selZaiNo > 0) {
    FillMaterialResultGrid(doc_, sel.selZaiNo);
    FillMaterialCaptions(doc_, sel.selZaiNo);
    ShowMaterialLabels();
    ShowResultNotice();
    Pic1->setFocus();
  }
  sel.selForce3ElemNo = 0;
  CollapseToColumn0(GridForce3->Model());
  Dsp_Pic();
}

// ---- Highlight boxes ----------------------------------------------------

namespace {

// The box's value sets the grid's highlight mode and is kept in its copy;
// the page's selection is forgotten and the grid's selection collapses. Of
// the node and joint boxes at most one is ticked: ticking one unticks the
// other (its partner), whose own handler runs first.
template <class Copy, class Selection>
void ApplyHighlightBox(const QCheckBox* box, QCheckBox* partner, FlexGrid* grid, Copy& copy, Selection& selection) {
  const std::int16_t v = BoxValue(box);
  if (v == 1 && partner != nullptr && partner->isChecked()) partner->setChecked(false);
  grid->setProperty("HighLight", v == 1 ? kHighlightAlways : kHighlightWithFocus);
  copy = static_cast<Copy>(v);
  selection = 0;
  CollapseToColumn0(grid->Model());
}

}  // namespace

void Zenk3D12::ChkNodeImg_Click() {
  ApplyHighlightBox(ChkNodeImg, ChkSetuLoadImg, GridNode, doc_.Settings.MainPage.ChkNodeImg,
                    doc_.ResultPages.Sel.selNodeNo);
  Dsp_Pic();
}

void Zenk3D12::ChkSetuLoadImg_Click() {
  ApplyHighlightBox(ChkSetuLoadImg, ChkNodeImg, GridSetuLoad, doc_.ResultPages.Sel.setuLoadImgOn,
                    doc_.ResultPages.Sel.selSetuNodeNo);
  Dsp_Pic();
}

void Zenk3D12::ChkForceImg_Click() {
  ApplyHighlightBox(ChkForceImg, nullptr, GridForce, doc_.Settings.MainPage.ChkForceImg, doc_.ForceSelElemNo);
  Dsp_Pic();
}

void Zenk3D12::ChkForce3Img_Click() {
  ApplyHighlightBox(ChkForce3Img, nullptr, GridForce3, doc_.Settings.MainPage.ChkForce3Img,
                    doc_.ResultPages.Sel.selForce3ElemNo);
  Dsp_Pic();
}

void Zenk3D12::ChkShosaiImg_Click() { Dsp_Pic(); }
void Zenk3D12::ChkZaiBetuImg_Click() { Dsp_Pic(); }

// The member-force grid changes between two rows per member and one row per
// segment point; the plane view copies the new rows and the selected
// member's rows are selected again.
void Zenk3D12::ChkShousai_Click() {
  doc_.Settings.MainPage.ChkShousai = BoxValue(ChkShousai);
  DspResultGrid();
  SelToriPlane();
  SelGridForceRow(doc_.ForceSelElemNo);
}

// ---- Grid clicks --------------------------------------------------------

void Zenk3D12::GridNode_Click() {
  FlexGridModel& grid = GridNode->Model();
  doc_.ResultPages.Sel.selNodeNo =
      grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows() ? NodeNumberOfLabel(grid.TextMatrix(grid.Row(), 0)) : 0;
  if (!ChkNodeImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  Dsp_Pic();
}

void Zenk3D12::GridSetuLoad_Click() {
  FlexGridModel& grid = GridSetuLoad->Model();
  doc_.ResultPages.Sel.selSetuNodeNo = RowNumber(grid, grid.Row());
  if (!ChkSetuLoadImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  Dsp_Pic();
}

void Zenk3D12::GridForce_Click() {
  FlexGridModel& grid = GridForce->Model();
  const int member = RowNumber(grid, grid.Row());
  doc_.ForceSelElemNo = member;
  if (!ChkForceImg->isChecked()) return;
  SelectMemberBlock(grid, member);
  Dsp_Pic();
}

void Zenk3D12::GridForce3_Click() {
  FlexGridModel& grid = GridForce3->Model();
  const int member = RowNumber(grid, grid.Row());
  doc_.ResultPages.Sel.selForce3ElemNo = member;
  if (!ChkForce3Img->isChecked()) return;
  SelectMemberBlock(grid, member);
  Dsp_Pic();
}

// ---- Row jumps ----------------------------------------------------------

// The box is ticked first: when it was clear its handler runs and forgets
// the selection, which is set after it.
void Zenk3D12::SelGridForceRow(int elem) {
  if (elem <= 0) return;
  ChkForceImg->setChecked(true);
  doc_.ForceSelElemNo = elem;
  ShowFirstRowOf(GridForce->Model(), elem);
  GridForce_Click();
}

void Zenk3D12::SelGridForce3Row(int elem) {
  if (elem <= 0) return;
  ChkForce3Img->setChecked(true);
  doc_.ResultPages.Sel.selForce3ElemNo = elem;
  ShowFirstRowOf(GridForce3->Model(), elem);
  GridForce3_Click();
}

void Zenk3D12::LblMaxResultENo_Click(int Index) {
  SelGridForceRow(ListNumberOfText(LblMaxResultENo.at(static_cast<std::size_t>(Index))->text().toStdString()));
}

// The diagram of the clicked maximum is the one the picture shows.
void Zenk3D12::LblZaiBetuEno_Click(int Index) {
  const QLabel* label = LblZaiBetuEno.at(static_cast<std::size_t>(Index));
  ShowOneDiagram(doc_.Settings.ImgSet, Index);
  SelGridForce3Row(ListNumberOfText(label->text().toStdString()));
}

// ---- Popup of the result grids ------------------------------------------

void Zenk3D12::ShowResultPopup(int code, int button) {
  if (button != kRightButton) return;
  ResultPopupGrid = code;
  mnuPopup->popup(QCursor::pos());
}

void Zenk3D12::GridNode_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridNode, Button); }
void Zenk3D12::GridSetuLoad_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridSetuLoad, Button); }
void Zenk3D12::GridForce_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce, Button); }
void Zenk3D12::GridNode2_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridNode2, Button); }
void Zenk3D12::GridForce2_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce2, Button); }
void Zenk3D12::GridForce3_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce3, Button); }

// ---- Choosers -----------------------------------------------------------

void Zenk3D12::ComboShosai_Click() {
  doc_.ShosaiElemNo = ListNumberOfText(TextOf(ComboShosai));
  Dsp_Grid_Shosai();
  Dsp_Pic();
}

void Zenk3D12::ComboToriNode_Click() { SelToriPlane(); }
void Zenk3D12::OptToriDspSide_Click(int) { SelToriPlane(); }

void Zenk3D12::ChkSumSoukei_Click() { DspShuukeiGrid(); }
void Zenk3D12::ComboSumJuryo_Click() { DspShuukeiGrid(); }
void Zenk3D12::ComboSumLen_Click() { DspShuukeiGrid(); }
void Zenk3D12::OptShuukei_Click(int) { DspShuukeiGrid(); }
void Zenk3D12::TxtSumYuko_Change() { DspShuukeiGrid(); }

}  // namespace frame
