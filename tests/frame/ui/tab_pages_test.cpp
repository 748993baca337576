// The main and result tab pages of the window, driven as a user switches
// them: the other subsystems' routines are recorders, the model tables and
// controls are real. The input pages have tests of their own.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "platform/qt/flex_grid.h"

namespace frame {
namespace {

using Calls = std::vector<std::string>;

class TabRecordingWindow : public Zenk3D12 {
 public:
  using Zenk3D12::Zenk3D12;

  Calls calls;
  // Runs at every recorded call, to look at the state the call sees.
  std::function<void(const std::string&)> onCall;

  void DspResultGrid() override { Note("DspResultGrid"); }
  void Dsp_Grid_Shosai() override { Note("Dsp_Grid_Shosai"); }
  void SelToriPlane() override { Note("SelToriPlane"); }
  void ChkShuukeiData() override { Note("ChkShuukeiData"); }
  void DspShuukeiGrid() override { Note("DspShuukeiGrid"); }
  void ComboZaiBetu_Click() override { Note("ComboZaiBetu_Click"); }
  void GridForce_Click() override { Note("GridForce_Click"); }
  PassStatus Dsp_Pic() override {
    const PassStatus status = Zenk3D12::Dsp_Pic();
    Note("Dsp_Pic");
    return status;
  }

 private:
  void Note(const std::string& name, int mode) { Note(name + " " + std::to_string(mode)); }
  void Note(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class TabPagesTest : public ::testing::Test {
 protected:
  TabPagesTest() : window_(std::make_unique<TabRecordingWindow>(doc_)) {}

  FrameDoc doc_;
  std::unique_ptr<TabRecordingWindow> window_;
};

TEST_F(TabPagesTest, TakeOffPageEnablesItsCommandsWithoutRedrawing) {
  window_->BtnPreView->setEnabled(false);
  window_->MnuFileOut->menuAction()->setEnabled(false);
  window_->MnuPrintOut->setEnabled(false);
  window_->MnuExcelOut->setEnabled(false);
  window_->ComboDialogWide->setCurrentIndex(0);  // its first choice lays out and redraws by itself
  window_->calls.clear();

  window_->TabMain->setCurrentIndex(2);

  // The only redraw is the layout's own.
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic", "ChkShuukeiData", "DspShuukeiGrid"}));
  EXPECT_TRUE(window_->BtnPreView->isEnabled());
  EXPECT_EQ(window_->BtnPreView->toolTip(), "材料集計表をプレビューします");
  EXPECT_EQ(window_->BtnPreView->property("picture").toString(), "PicIcon(6)");
  EXPECT_TRUE(window_->MnuFileOut->menuAction()->isEnabled());
  EXPECT_TRUE(window_->MnuPrintOut->isEnabled());
  EXPECT_TRUE(window_->MnuExcelOut->isEnabled());

  window_->calls.clear();
  window_->TabMain->setCurrentIndex(0);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic", "Dsp_Pic"}));
}

TEST_F(TabPagesTest, PreviewTooltipFollowsThePageShown) {
  doc_.ResultShown = true;  // the result page is shown only with results
  for (int i = 1; i <= 15; ++i) window_->ComboShosai->addItem(QString::number(i));
  window_->ComboShosai->setCurrentIndex(11);
  struct Case {
    int post, shosai, main;
    const char* tooltip;
    int shosaiElemNo;  // -1: unchanged
  };
  const Case cases[] = {
      {2, 0, 1, "個別要素詳細をプレビューします", 12},
      {2, 1, 1, "通り別詳細をプレビューします", -1},
      {1, 0, 1, "計算結果をプレビューします", 0},
      {2, 0, 0, "計算結果をプレビューします", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    window_->TabMain->setCurrentIndex(c.main == 0 ? 1 : 0);
    window_->TabPost->setCurrentIndex(c.post);
    window_->TabShosai->setCurrentIndex(c.shosai);
    doc_.ShosaiElemNo = 99;
    window_->TabMain->setCurrentIndex(c.main);
    EXPECT_EQ(window_->BtnPreView->toolTip().toStdString(), c.tooltip);
    EXPECT_EQ(doc_.ShosaiElemNo, c.shosaiElemNo < 0 ? 99 : c.shosaiElemNo);
  }
}

class ResultPagesTest : public TabPagesTest {
 protected:
  ResultPagesTest() {
    for (int i = 1; i <= 15; ++i) window_->ComboShosai->addItem(QString::number(i));
    window_->ComboShosai->setCurrentIndex(2);  // element 3
    // Two rows per element, the number in the first as the grid shows it.
    platform::FlexGridModel& force = window_->GridForce->Model();
    force.SetRows(31);
    for (int e = 1; e <= 15; ++e) force.SetTextMatrix(2 * e - 1, 0, " " + std::to_string(e));
    for (int c = 0; c < force.Cols(); ++c) force.SetColWidth(c, 100 + c);
    window_->TabMain->setCurrentIndex(1);
    window_->TabPost->setCurrentIndex(1);
    window_->calls.clear();
  }

  platform::FlexGridModel& Force() { return window_->GridForce->Model(); }
};

TEST_F(ResultPagesTest, DetailPageShowsTheElementSelectedOnTheForcePage) {
  struct Case {
    const char* what;
    int from;            // page left
    int forceSelElemNo;  // element selected on the force page
    int shown;           // element the detail page shows
    int comboIndex;
  };
  const Case cases[] = {
      {"element 12 selected", 1, 12, 12, 11},
      {"nothing selected", 1, 0, 3, 2},
      {"from the node page", 0, 12, 3, 2},
      {"element not in the list", 1, 40, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_->TabPost->setCurrentIndex(c.from);
    window_->ComboShosai->setCurrentIndex(2);
    doc_.ForceSelElemNo = c.forceSelElemNo;
    window_->calls.clear();
    window_->TabPost->setCurrentIndex(2);
    EXPECT_EQ(doc_.ShosaiElemNo, c.shown);
    EXPECT_EQ(window_->ComboShosai->currentIndex(), c.comboIndex);
    // Choosing the element in the list runs the list's own handler, which
    // fills the detail grids and redraws.
    const Calls chosen{"Dsp_Grid_Shosai", "Dsp_Pic", "Dsp_Pic"};
    EXPECT_EQ(window_->calls, c.comboIndex != 2 ? chosen : Calls{"Dsp_Pic"});
  }
  // The detail grid takes the force grid's widths, shifted past its leading columns.
  const platform::FlexGridModel& detail = window_->GridForce2->Model();
  EXPECT_EQ(detail.ColWidth(1), 103);
  EXPECT_EQ(detail.ColWidth(18), 120);
  EXPECT_EQ(detail.ColWidth(19), 124);
  EXPECT_EQ(detail.ColWidth(33), 138);
}

TEST_F(ResultPagesTest, ForcePageSelectsTheRowOfTheDetailElement) {
  doc_.ForceSelElemNo = 12;
  window_->TabPost->setCurrentIndex(2);
  Force().SetRow(1);
  window_->calls.clear();

  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.ForceSelElemNo, 12);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(Force().TopRow(), std::min(23, Force().MaxTopRow()));
  EXPECT_EQ(window_->calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // An element without a row still runs the selection, on the row as it was.
  window_->TabPost->setCurrentIndex(2);
  doc_.ShosaiElemNo = 40;
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.ForceSelElemNo, 40);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(window_->calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // From another page, or with no element, the selection is left alone.
  window_->TabPost->setCurrentIndex(0);
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic"}));
}

TEST_F(ResultPagesTest, GridLineAndPerMaterialPages) {
  window_->TabShosai->setCurrentIndex(1);
  EXPECT_EQ(window_->calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(2);
  EXPECT_EQ(window_->calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  window_->calls.clear();
  window_->TabShosai->setCurrentIndex(0);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Grid_Shosai", "Dsp_Pic"}));

  // The per-material page refreshes its view without a redraw.
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(3);
  EXPECT_EQ(window_->calls, (Calls{"ComboZaiBetu_Click"}));
  const platform::FlexGridModel& perMaterial = window_->GridForce3->Model();
  for (int c = 0; c <= 38; ++c) EXPECT_EQ(perMaterial.ColWidth(c), 100 + c) << c;
}

}  // namespace
}  // namespace frame
