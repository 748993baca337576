/*
 * Builds the node page and handles its two grids, one of node results and one of joint forces,
 * each with its own highlight box. A grid click stores the row's node in doc_.ResultPages.Sel
 * whether or not the box is ticked; the row selection and the redraw through the host follow when
 * it is. The labels are copies of texts already prepared in the document, so the Show methods must
 * run after those texts change.
 */
#include "frame/ui/results/node_result_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "frame/document/frame_doc.h"
#include "frame/results/result_text.h"
#include "frame/shell/main_layout.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::FlexGrid;
using platform::FlexGridModel;
using platform::IndexedName;
using platform::TwipsRect;

NodeResultPage::NodeResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  // Each value beside its title: the largest total displacement and the
  // total mass on the first row, the point where the displacement occurs
  // below, X and Y side by side, then Z.
  const TwipsRect valueAt[] = {{1620, 480, 1020, 240}, {1620, 720, 1020, 240}, {4200, 720, 1095, 240},
                               {1620, 960, 1020, 240}};
  for (int i = 0; i < 4; ++i) {
    const TwipsRect& v = valueAt[i];
    deltaMaxTitles_[i] = kit_.MakeLabel(page, QString::fromStdString(doc_.ResultPages.DeltaMaxTitles[i]),
                                        {v.Left - 1500, v.Top, 1440, v.Height});
    LblDeltaMax[i] = kit_.Make<QLabel>(page, IndexedName("LblDeltaMax", i), v, "");
  }
  kit_.MakeLabel(page, "総質量(kg)", {2700, 480, 1440, 240});
  LblJuryo = kit_.Make<QLabel>(page, "LblJuryo", {4200, 480, 1095, 240}, "");
  ChkNodeImg = kit_.Make<platform::CheckBox>(page, "ChkNodeImg", {120, 1200, 2700, 240}, kHighlightCaption);
  MakeCopyButtons(page, 5, {4200, 960, 1095, 360});
  GridNode = kit_.Make<FlexGrid>(page, "GridNode", {120, kGridNodeTop, 5175, 6720}, doc_.Grids.GridNode);
  MakeNotice(page, 0, GridNode);
  // The joint frame starts 120 below the end of the node grid. The controls inside it are placed
  // relative to the frame, so its grid at 240 lies under the frame's caption line.
  FrmSetuLoad = kit_.Make<platform::Frame>(page, "FrmSetuLoad", {120, kGridNodeTop + 6720 + 120, 5175, 2055},
                                     "接合節点伝達力・伝達モーメント");
  ChkSetuLoadImg =
      kit_.Make<platform::CheckBox>(FrmSetuLoad, "ChkSetuLoadImg", {2850, 0, 2325, 240}, kHighlightCaption);
  GridSetuLoad = kit_.Make<FlexGrid>(FrmSetuLoad, "GridSetuLoad", {0, 240, 5175, 1800}, doc_.Grids.GridSetuLoad);
  // The page starts with the node grid alone.
  FrmSetuLoad->hide();

  platform::OnCheck(this, ChkNodeImg, [this] { ChkNodeImg_Click(); });
  platform::OnCheck(this, ChkSetuLoadImg, [this] { ChkSetuLoadImg_Click(); });
  connect(GridNode, &FlexGrid::Click, this, [this] { GridNode_Click(); });
  connect(GridSetuLoad, &FlexGrid::Click, this, [this] { GridSetuLoad_Click(); });
  HighlightWithFocus(GridNode);
  HighlightWithFocus(GridSetuLoad);
}

// The joint box is passed along as the one to exclude; ChkSetuLoadImg_Click passes the same pair
// the other way round.
void NodeResultPage::ChkNodeImg_Click() {
  ApplyHighlightBox(ChkNodeImg, ChkSetuLoadImg, GridNode, doc_.Settings.MainPage.ChkNodeImg,
                    doc_.ResultPages.Sel.selNodeNo);
  host_.Dsp_Pic();
}

// This switch is kept with the result selection and not in the main page settings, so
// ShowStoredSwitches does not restore it.
void NodeResultPage::ChkSetuLoadImg_Click() {
  ApplyHighlightBox(ChkSetuLoadImg, ChkNodeImg, GridSetuLoad, doc_.ResultPages.Sel.setuLoadImgOn,
                    doc_.ResultPages.Sel.selSetuNodeNo);
  host_.Dsp_Pic();
}

void NodeResultPage::GridNode_Click() {
  FlexGridModel& grid = GridNode->Model();
  // Just data rows name a node. With 1 fixed row and 5 rows in total, rows 1 to 4 are read from
  // the label in column 0; a heading row or a row past the end gives 0, no node.
  doc_.ResultPages.Sel.selNodeNo = grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows()
                                       ? NodeNumberOfLabel(grid.TextMatrix(grid.Row(), 0))
                                       : 0;
  // With the box clear the node is still recorded, so ticking the box later can start from it.
  if (!ChkNodeImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  host_.Dsp_Pic();
}

// Works as GridNode_Click does, but RowNumber takes the current row unchecked here and yields the
// number.
void NodeResultPage::GridSetuLoad_Click() {
  FlexGridModel& grid = GridSetuLoad->Model();
  doc_.ResultPages.Sel.selSetuNodeNo = RowNumber(grid, grid.Row());
  if (!ChkSetuLoadImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  host_.Dsp_Pic();
}

void NodeResultPage::ShowMaxima() {
  const ResultView& v = doc_.ResultPages;
  // Titles are renewed with the values because they carry the units.
  for (std::size_t i = 0; i < LblDeltaMax.size(); ++i) {
    SetCaption(deltaMaxTitles_[i], v.DeltaMaxTitles[i]);
    SetCaption(LblDeltaMax[i], v.LblDeltaMax[i]);
  }
}

// The mass comes from the picture's data and not from the result view, so ShowMaxima does not
// refresh it.
void NodeResultPage::ShowTotalMass() { SetCaption(LblJuryo, doc_.Picture.LblJuryo); }

void NodeResultPage::ShowStoredSwitches() { ChkNodeImg->setChecked(doc_.Settings.MainPage.ChkNodeImg != 0); }

}  // namespace frame
