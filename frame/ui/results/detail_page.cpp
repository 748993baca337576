/*
 * Runs the result page that shows either one member's details or the results along a frame plane,
 * on two tabs sharing the same two grids. The handlers pass the chosen text to fill functions that
 * write into the document's view, whose grid models the grids were built on; labels are copied
 * over by hand. The host then shows its notice and redraws the picture. Lists are refilled through
 * StartAgain, which leaves nothing chosen, or ShowLists, which selects the first entries.
 */
#include "frame/ui/results/detail_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/results/detail_grids.h"
#include "frame/results/result_text.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::FlexGrid;
using platform::IndexedName;

DetailPage::DetailPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  TabShosai = kit_.Make<QTabWidget>(page, "TabShosai", {120, 480, 3960, 2040});
  QWidget* oneElement = kit_.AddPage(TabShosai, "個別要素詳細");
  QWidget* gridLine = kit_.AddPage(TabShosai, "通り別詳細");

  kit_.MakeLabel(oneElement, "表示要素番号", {120, 420, 1500, 240});
  ComboShosai = kit_.Make<QComboBox>(oneElement, "ComboShosai", {120, 660, 1500, 330});
  ComboShosai->setToolTip("詳細表示する要素番号をリストから選択します");
  ChkShosaiImg =
      kit_.Make<platform::CheckBox>(oneElement, "ChkShosaiImg", {120, 1140, 1560, 480}, "選択要素の強調表示");
  QGroupBox* basics = kit_.CaptionFrame(oneElement, "基本要素データ", {1740, 420, 2100, 1500});
  const char* basicCaptions[] = {"始点節点", "終点節点", "材料番号", "部材回転角"};
  for (int i = 0; i < 4; ++i) {
    // The four rows start at 270, 570, 870 and 1170, and the last ends at 1440, inside the frame's
    // height of 1500.
    const double top = 270.0 + i * 300;
    kit_.MakeLabel(basics, basicCaptions[i], {120, top, 1080, 270});
    LblShosai[i] = kit_.Make<QLabel>(basics, IndexedName("LblShosai", i), {1200, top, 780, 270}, "");
  }

  kit_.MakeLabel(gridLine, "基準節点", {120, 420, 1500, 240});
  ComboToriNode = kit_.Make<QComboBox>(gridLine, "ComboToriNode", {120, 660, 1500, 330});
  kit_.MakeLabel(gridLine, "通り面", {1740, 420, 2100, 240});
  QWidget* faces = kit_.OptionGroup(gridLine, {1740, 660, 2100, 990});
  // The order matters: the button's index is what ToriDspSide returns and SelectFramePlane
  // receives, 0 for X-Z, 1 for Y-Z and 2 for X-Y.
  const char* faceCaptions[] = {"X-Z面", "Y-Z面", "X-Y面"};
  for (int i = 0; i < 3; ++i) {
    OptToriDspSide[i] =
        kit_.Make<QRadioButton>(faces, IndexedName("OptToriDspSide", i), {0, i * 330.0, 1500, 330}, faceCaptions[i]);
  }
  // Ticked before the handlers are connected below, so building the page does not start a plane
  // selection.
  OptToriDspSide[0]->setChecked(true);

  MakeCopyButtons(page, 7, {4200, 900, 1095, 360});
  GridNode2 = kit_.Make<FlexGrid>(page, "GridNode2", {120, 2640, 5175, 2895}, doc_.View.Grids.GridNode2);
  GridForce2 = kit_.Make<FlexGrid>(page, "GridForce2", {120, 5640, 5175, 2895}, doc_.View.Grids.GridForce2);
  MakeNotice(page, 2, GridNode2);

  platform::OnChoose(this, ComboShosai, [this] { ComboShosai_Click(); });
  platform::OnCheck(this, ChkShosaiImg, [this] { ChkShosaiImg_Click(); });
  platform::OnChoose(this, ComboToriNode, [this] { ComboToriNode_Click(); });
  platform::OnSelect(this, OptToriDspSide, [this](int i) { OptToriDspSide_Click(i); });
  platform::OnTabClick(this, TabShosai, [this](int previous) { TabShosai_Click(previous); });
}

// Both tabs write to the same view, so the tab coming to the front fills it again from its own
// choosers. The previous tab does not matter, as the current one is read from the widget.
void DetailPage::TabShosai_Click(int) {
  if (TabShosai->currentIndex() == kOneElementPage) {
    Dsp_Grid_Shosai();
  } else if (TabShosai->currentIndex() == kGridLinePage) {
    SelToriPlane();
  }
  host_.Dsp_Pic();
}

void DetailPage::Dsp_Grid_Shosai() {
  FillMemberDetail(doc_.Model, doc_.Session, doc_.View, TextOf(ComboShosai));
  // The fill function leaves the four texts in the view; unlike the grids, the labels have no
  // model behind them and need this copy.
  for (std::size_t i = 0; i < LblShosai.size(); ++i) SetCaption(LblShosai[i], doc_.View.ResultPages.LblShosai[i]);
  host_.ShowResultNotice();
}

int DetailPage::ToriDspSide() const { return CheckedIndex(OptToriDspSide, 0); }

void DetailPage::SelToriPlane() {
  // The function reports whether the picture is affected, which spares a redraw when it is not.
  // The notice is updated either way.
  const bool redraw = SelectFramePlane(doc_.Model, doc_.Session.Settings, doc_.View, TextOf(ComboToriNode), ToriDspSide());
  host_.ShowResultNotice();
  if (redraw) host_.Dsp_Pic();
}

void DetailPage::ComboShosai_Click() {
  // The element number must be in the view before the host redraws, since the view is where it is
  // shared with the rest of the document.
  doc_.View.ShosaiElemNo = ListNumberOfText(TextOf(ComboShosai));
  Dsp_Grid_Shosai();
  host_.Dsp_Pic();
}

void DetailPage::ComboToriNode_Click() { SelToriPlane(); }
void DetailPage::OptToriDspSide_Click(int) { SelToriPlane(); }
void DetailPage::ChkShosaiImg_Click() { host_.Dsp_Pic(); }

// Reads the number from the text rather than the list position, because StartAgain also accepts
// ready-made item texts that need not run from 1 without gaps.
int DetailPage::ShownElement() const { return basic::CInt(basic::Val(ComboShosai->currentText().toStdString())); }

void DetailPage::StartAgain(int elemCount, int nodeCount) {
  StartAgain(platform::NumberItems(elemCount), platform::NumberItems(nodeCount));
}

// Clears the grids, the labels and the stored element number along with the lists, so nothing from
// earlier results stays beside the new choosers.
void DetailPage::StartAgain(const std::vector<std::string>& elems, const std::vector<std::string>& nodes) {
  platform::SetComboItems(ComboShosai, elems);
  for (platform::FlexGridModel* grid : {&doc_.View.Grids.GridNode2, &doc_.View.Grids.GridForce2}) {
    // Cutting the row count to the fixed rows removes the data and keeps the headings.
    grid->SetRows(grid->FixedRows());
  }
  for (QLabel* label : LblShosai) label->clear();
  doc_.View.ShosaiElemNo = 0;
  platform::SetComboItems(ComboToriNode, nodes);
  // The choosers show nothing until the user chooses: the member view and
  // the frame plane start from no member and no node.
  for (QComboBox* list : {ComboShosai, ComboToriNode}) {
    // Without the blocker, clearing the selection could run the click handlers and fill the page
    // for an empty choice. It ends with each turn of the loop, so later choices by the user are
    // reported again.
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
  }
}

void DetailPage::ShowLists(int elemCount, int nodeCount) {
  platform::SetComboItems(ComboShosai, platform::NumberItems(elemCount));
  platform::SetComboItems(ComboToriNode, platform::NumberItems(nodeCount));
  for (QComboBox* list : {ComboShosai, ComboToriNode}) {
    const QSignalBlocker block(list);
    // An empty list gets -1, as it has no entry 0. The signals are blocked here too, so selecting
    // the first entry does not by itself fill the grids or redraw the picture.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
  }
}

}  // namespace frame
