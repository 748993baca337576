#include "frame/ui/input/load_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_files.h"
#include "frame/ui/input/node_lists.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::IndexedName;

LoadPage::LoadPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  ComboPLoadScroll = kit_.Make<QComboBox>(page, "ComboPLoadScroll", {120, 480, 900, 330});
  MakeCopyExcel(page, 13, {4200, 480, 1095, 360});
  MakeCopyExcel(page, 9, {3060, 480, 1095, 360});
  const char* accelerations[] = {"GX", "GY", "GZ"};
  QLineEdit** boxes[] = {&TxtGX, &TxtGY, &TxtGZ};
  for (int i = 0; i < 3; ++i) {
    kit_.MakeLabel(page, accelerations[i], {120.0 + i * 1680, 1320, 420, 330});
    *boxes[i] = kit_.Make<QLineEdit>(page, std::string("Txt") + accelerations[i], {540.0 + i * 1680, 1320, 1140, 330});
  }
  QWidget* basis = kit_.OptionGroup(page, {120, 1740, 5175, 330});
  const char* basisCaptions[] = {"基準軸投影長", "実長"};
  for (int i = 0; i < 2; ++i) {
    OptDistLoadMode[i] =
        kit_.Make<QRadioButton>(basis, IndexedName("OptDistLoadMode", i), {i * 2040.0, 0, 1980, 330}, basisCaptions[i]);
  }
  platform::OnSelect(this, OptDistLoadMode, [this](int i) { OptDistLoadMode_Click(i); });

  TabLoad = kit_.Make<QTabWidget>(page, "TabLoad", {120, 3360, 5175, 5295});
  struct LoadGrid {
    const char* caption;
    const char* grid;
    platform::FlexGrid** member;
    platform::FlexGridModel* model;
    int copyIndex;
    double gridTop, gridHeight;
  };
  const LoadGrid loadGrids[] = {
      {" 集中荷重 ", "GridLoadF", &GridLoadF, &doc_.Grids.GridLoadF, 2, 1320, 3815},
      {" 分布荷重 ", "GridLoadD", &GridLoadD, &doc_.Grids.GridLoadD, 3, 1320, 3815},
      {" ﾓｰﾒﾝﾄ荷重 ", "GridLoadM", &GridLoadM, &doc_.Grids.GridLoadM, 4, 1320, 3815},
      {" 台形分布荷重", "GridLoadTD", &GridLoadTD, &doc_.Grids.GridLoadTD, 17, 1560, 3495},
  };
  for (const LoadGrid& lg : loadGrids) {
    QWidget* loadPage = kit_.AddPage(TabLoad, lg.caption);
    MakeCopyExcel(loadPage, lg.copyIndex, {3960, 480, 1095, 360});
    *lg.member = kit_.Make<platform::FlexGrid>(loadPage, lg.grid, {120, lg.gridTop, 4935, lg.gridHeight}, *lg.model);
    if (lg.copyIndex == 17) {
      ComboTDStNo = kit_.Make<QComboBox>(loadPage, "ComboTDStNo", {1770, 1860, 900, 300});
      ComboTDEndNo = kit_.Make<QComboBox>(loadPage, "ComboTDEndNo", {2670, 1860, 900, 300});
      ComboTDStNo->hide();
      ComboTDEndNo->hide();
    }
  }
}

void LoadPage::Leave() {
  Set_Txt_LoadF(0);
  Set_Txt_LoadD(0);
  Set_Txt_LoadM(0);
  Set_Txt_LoadTD(0);
}

void LoadPage::Show() {
  const std::vector<std::string> nodes = VisibleNodes(doc_);
  for (QComboBox* list : {ComboTDStNo, ComboTDEndNo}) {
    platform::SetComboItems(list, nodes);
    list->setCurrentIndex(-1);
  }
}

void LoadPage::Set_Txt_LoadF(int) {}   // input tables
void LoadPage::Set_Txt_LoadD(int) {}   // input tables
void LoadPage::Set_Txt_LoadM(int) {}   // input tables
void LoadPage::Set_Txt_LoadTD(int) {}  // input tables

// The basis belongs to the current pattern; the last-run setting keeps the
// latest choice for the patterns of a new model.
void LoadPage::OptDistLoadMode_Click(int Index) {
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
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  doc_.DataChanged = 1;
}

void LoadPage::ShowPatterns() {
  ModelTables& m = doc_.Model;
  ComboPLoadScroll->clear();
  for (const std::string& item : PatternListTexts(m.Patterns)) ComboPLoadScroll->addItem(QString::fromStdString(item));
  const int p = m.Patterns.Current;
  if (p >= 1) {
    const LoadPatternRecord& r = m.Patterns.Rec[p];
    doc_.ClcSet.SelfWeightFactors = {basic::PlainNumberText(r.GX), basic::PlainNumberText(r.GY),
                                     basic::PlainNumberText(r.GZ)};
    ShowSelfWeight();
    OptDistLoadMode[m.PLoadWork.InclinedBasis == 1 ? 1 : 0]->setChecked(true);
    doc_.ClcSet.InclinedLengthOption = m.PLoadWork.InclinedBasis;
  }
  ComboPLoadScroll->setCurrentIndex(p >= 1 ? p - 1 : 0);
}

void LoadPage::ShowCurrentPattern() { ComboPLoadScroll->setCurrentIndex(std::max(0, doc_.Model.Patterns.Current - 1)); }

void LoadPage::ShowSelfWeight() {
  const ClcSettings& clc = doc_.ClcSet;
  TxtGX->setText(QString::fromStdString(clc.SelfWeightFactors[0]));
  TxtGY->setText(QString::fromStdString(clc.SelfWeightFactors[1]));
  TxtGZ->setText(QString::fromStdString(clc.SelfWeightFactors[2]));
}

void LoadPage::ShowStoredBasis() {
  const int basis = doc_.ClcSet.InclinedLengthOption;
  if (basis == 0 || basis == 1) OptDistLoadMode[basis]->setChecked(true);
}

void LoadPage::ShowPatternList(const std::vector<std::string>& items) {
  platform::SetComboItems(ComboPLoadScroll, items);
}

std::array<double, 3> LoadPage::SelfWeightFactors() const {
  return {ui::NumberInBox(TxtGX), ui::NumberInBox(TxtGY), ui::NumberInBox(TxtGZ)};
}

}  // namespace frame
