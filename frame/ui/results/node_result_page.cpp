#include "frame/ui/results/node_result_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "frame/document/frame_doc.h"
#include "frame/results/result_text.h"
#include "frame/shell/main_layout.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::FlexGrid;
using platform::FlexGridModel;
using platform::IndexedName;

NodeResultPage::NodeResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  for (int i = 0; i < 4; ++i) {
    LblDeltaMax[i] = kit_.Make<QLabel>(page, IndexedName("LblDeltaMax", i),
                                       {120.0 + (i % 2) * 2040, 480.0 + (i / 2) * 330, 1980, 300}, "");
  }
  ChkNodeImg = kit_.Make<platform::CheckBox>(page, "ChkNodeImg", {120, 1110, 2700, 300}, kHighlightCaption);
  LblJuryo = kit_.Make<QLabel>(page, "LblJuryo", {2880, 1110, 1260, 300}, "");
  LblJuryo->setToolTip("総質量(kg)");
  MakeCopyExcel(page, 5, {4200, 1020, 1095, 360});
  GridNode = kit_.Make<FlexGrid>(page, "GridNode", {120, kGridNodeTop, 5175, 6720}, doc_.Grids.GridNode);
  MakeNotice(page, 0, {240, kGridNodeTop + 360, 4935, 600});
  FrmSetuLoad = kit_.Make<QGroupBox>(page, "FrmSetuLoad", {120, kGridNodeTop + 6720 + 120, 5175, 2055},
                                     "接合節点伝達力・伝達モーメント");
  ChkSetuLoadImg =
      kit_.Make<platform::CheckBox>(FrmSetuLoad, "ChkSetuLoadImg", {2850, 0, 2325, 240}, kHighlightCaption);
  GridSetuLoad = kit_.Make<FlexGrid>(FrmSetuLoad, "GridSetuLoad", {0, 240, 5175, 1800}, doc_.Grids.GridSetuLoad);
  FrmSetuLoad->hide();

  platform::OnCheck(this, ChkNodeImg, [this] { ChkNodeImg_Click(); });
  platform::OnCheck(this, ChkSetuLoadImg, [this] { ChkSetuLoadImg_Click(); });
  connect(GridNode, &FlexGrid::Click, this, [this] { GridNode_Click(); });
  connect(GridSetuLoad, &FlexGrid::Click, this, [this] { GridSetuLoad_Click(); });
  HighlightWithFocus(GridNode);
  HighlightWithFocus(GridSetuLoad);
}

void NodeResultPage::ChkNodeImg_Click() {
  ApplyHighlightBox(ChkNodeImg, ChkSetuLoadImg, GridNode, doc_.Settings.MainPage.ChkNodeImg,
                    doc_.ResultPages.Sel.selNodeNo);
  host_.Dsp_Pic();
}

void NodeResultPage::ChkSetuLoadImg_Click() {
  ApplyHighlightBox(ChkSetuLoadImg, ChkNodeImg, GridSetuLoad, doc_.ResultPages.Sel.setuLoadImgOn,
                    doc_.ResultPages.Sel.selSetuNodeNo);
  host_.Dsp_Pic();
}

void NodeResultPage::GridNode_Click() {
  FlexGridModel& grid = GridNode->Model();
  doc_.ResultPages.Sel.selNodeNo = grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows()
                                       ? NodeNumberOfLabel(grid.TextMatrix(grid.Row(), 0))
                                       : 0;
  if (!ChkNodeImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  host_.Dsp_Pic();
}

void NodeResultPage::GridSetuLoad_Click() {
  FlexGridModel& grid = GridSetuLoad->Model();
  doc_.ResultPages.Sel.selSetuNodeNo = RowNumber(grid, grid.Row());
  if (!ChkSetuLoadImg->isChecked()) return;
  SelectRowsAcross(grid, grid.Row());
  host_.Dsp_Pic();
}

void NodeResultPage::ShowMaxima() {
  const ResultView& v = doc_.ResultPages;
  for (std::size_t i = 0; i < LblDeltaMax.size(); ++i) SetCaption(LblDeltaMax[i], v.LblDeltaMax[i]);
}

void NodeResultPage::ShowTotalMass() { SetCaption(LblJuryo, doc_.Picture.LblJuryo); }

void NodeResultPage::ShowStoredSwitches() { ChkNodeImg->setChecked(doc_.Settings.MainPage.ChkNodeImg != 0); }

}  // namespace frame
