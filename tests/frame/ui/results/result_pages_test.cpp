// The result pages built alone on a plain form, driven as a user switches
// them: the handlers that fill the pages from the results and the window's
// calls are recorders, the grids and lists are real.

#include "frame/ui/results/result_pages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

using Calls = std::vector<std::string>;

class RecordingHost : public ResultHost {
 public:
  Calls calls;
  void Note(const std::string& call) { calls.push_back(call); }

  PassStatus Dsp_Pic() override {
    Note("Dsp_Pic");
    return PassStatus::Drawn;
  }
  void FocusPicture() override { Note("FocusPicture"); }
  void PopupResultMenu() override { Note("PopupResultMenu"); }
  void LayOutNodeResultGrids() override { Note("LayOutNodeResultGrids"); }
  void DspResultGrid() override { Note("DspResultGrid"); }
  void SelToriPlane() override { Note("SelToriPlane (window)"); }
  void ShowResultNotice() override { Note("ShowResultNotice"); }
};

RecordingHost& Log(ResultHost& host) { return static_cast<RecordingHost&>(host); }

class RecordingForcePage : public ForceResultPage {
 public:
  using ForceResultPage::ForceResultPage;
  void GridForce_Click() override { Log(host_).Note("GridForce_Click"); }
};

class RecordingDetailPage : public DetailPage {
 public:
  using DetailPage::DetailPage;
  void Dsp_Grid_Shosai() override { Log(host_).Note("Dsp_Grid_Shosai"); }
  void SelToriPlane() override { Log(host_).Note("SelToriPlane"); }
};

class RecordingPerMaterialPage : public PerMaterialPage {
 public:
  using PerMaterialPage::PerMaterialPage;
  void ComboZaiBetu_Click() override { Log(host_).Note("ComboZaiBetu_Click"); }
};

class RecordingTakeOffPage : public TakeOffPage {
 public:
  using TakeOffPage::TakeOffPage;
  void ChkShuukeiData() override { Log(host_).Note("ChkShuukeiData"); }
  void DspShuukeiGrid() override { Log(host_).Note("DspShuukeiGrid"); }
};

ResultPages::PageSet RecordingPages(const std::array<QWidget*, ResultPages::kPageCount>& pages, QWidget* takeOff,
                                    platform::FormKit& kit, FrameDoc& doc, ResultHost& host) {
  ResultPages::PageSet set;
  set.Node = std::make_unique<NodeResultPage>(pages[0], kit, doc, host);
  set.Force = std::make_unique<RecordingForcePage>(pages[1], kit, doc, host);
  set.Detail = std::make_unique<RecordingDetailPage>(pages[2], kit, doc, host);
  set.PerMaterial = std::make_unique<RecordingPerMaterialPage>(pages[3], kit, doc, host);
  set.TakeOff = std::make_unique<RecordingTakeOffPage>(takeOff, kit, doc, host);
  return set;
}

class ResultPagesTest : public ::testing::Test {
 protected:
  ResultPagesTest() : kit_(&form_), results_(&form_, &takeOff_, kit_, doc_, host_, RecordingPages) {
    DetailPage& detail = results_.Detail();
    for (int i = 1; i <= 15; ++i) detail.ComboShosai->addItem(QString::number(i));
    detail.ComboShosai->setCurrentIndex(2);  // element 3
    // Two rows per element, the number in the first as the grid shows it.
    platform::FlexGridModel& force = Force();
    force.SetRows(31);
    for (int e = 1; e <= 15; ++e) force.SetTextMatrix(2 * e - 1, 0, " " + std::to_string(e));
    for (int c = 0; c < force.Cols(); ++c) force.SetColWidth(c, 100 + c);
    results_.TabPost->setCurrentIndex(1);
    host_.calls.clear();
  }

  platform::FlexGridModel& Force() { return results_.Force().GridForce->Model(); }

  QWidget form_;
  QWidget takeOff_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  ResultPages results_;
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
  QComboBox* combo = results_.Detail().ComboShosai;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    results_.TabPost->setCurrentIndex(c.from);
    combo->setCurrentIndex(2);
    doc_.View.ForceSelElemNo = c.forceSelElemNo;
    host_.calls.clear();
    results_.TabPost->setCurrentIndex(2);
    EXPECT_EQ(doc_.View.ShosaiElemNo, c.shown);
    EXPECT_EQ(combo->currentIndex(), c.comboIndex);
    // Choosing the element in the list runs the list's own handler, which
    // fills the detail grids and redraws.
    const Calls chosen{"Dsp_Grid_Shosai", "Dsp_Pic", "Dsp_Pic"};
    EXPECT_EQ(host_.calls, c.comboIndex != 2 ? chosen : Calls{"Dsp_Pic"});
  }
  // The detail grid takes the force grid's widths, shifted past its leading columns.
  const platform::FlexGridModel& detail = results_.Detail().GridForce2->Model();
  EXPECT_EQ(detail.ColWidth(1), 103);
  EXPECT_EQ(detail.ColWidth(18), 120);
  EXPECT_EQ(detail.ColWidth(19), 124);
  EXPECT_EQ(detail.ColWidth(33), 138);
}

TEST_F(ResultPagesTest, ForcePageSelectsTheRowOfTheDetailElement) {
  doc_.View.ForceSelElemNo = 12;
  results_.TabPost->setCurrentIndex(2);
  Force().SetRow(1);
  host_.calls.clear();

  results_.TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.View.ForceSelElemNo, 12);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(Force().TopRow(), std::min(23, Force().MaxTopRow()));
  EXPECT_EQ(host_.calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // An element without a row still runs the selection, on the row as it was.
  results_.TabPost->setCurrentIndex(2);
  doc_.View.ShosaiElemNo = 40;
  host_.calls.clear();
  results_.TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.View.ForceSelElemNo, 40);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(host_.calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // From another page, or with no element, the selection is left alone.
  results_.TabPost->setCurrentIndex(0);
  host_.calls.clear();
  results_.TabPost->setCurrentIndex(1);
  EXPECT_EQ(host_.calls, (Calls{"Dsp_Pic"}));
}

TEST_F(ResultPagesTest, GridLineAndPerMaterialPages) {
  QTabWidget* tabShosai = results_.Detail().TabShosai;
  tabShosai->setCurrentIndex(1);
  EXPECT_EQ(host_.calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  host_.calls.clear();
  results_.TabPost->setCurrentIndex(2);
  EXPECT_EQ(host_.calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  host_.calls.clear();
  tabShosai->setCurrentIndex(0);
  EXPECT_EQ(host_.calls, (Calls{"Dsp_Grid_Shosai", "Dsp_Pic"}));

  // The per-material page refreshes its view without a redraw.
  host_.calls.clear();
  results_.TabPost->setCurrentIndex(3);
  EXPECT_EQ(host_.calls, (Calls{"ComboZaiBetu_Click"}));
  const platform::FlexGridModel& perMaterial = results_.PerMaterial().GridForce3->Model();
  for (int c = 0; c <= 38; ++c) EXPECT_EQ(perMaterial.ColWidth(c), 100 + c) << c;
}

// The take-off page checks its data before it fills its table.
TEST_F(ResultPagesTest, TakeOffPageChecksItsDataThenFillsItsTable) {
  results_.ShowTakeOff();
  EXPECT_EQ(host_.calls, (Calls{"ChkShuukeiData", "DspShuukeiGrid"}));
}

// Every page has its notice over its grid and its elements of the copy
// buttons, which run their declared commands (see the window's command
// binding test); the right button reaches the window.
TEST_F(ResultPagesTest, NoticesCopyButtonsAndThePopupOfEachPage) {
  const std::array<QLabel*, 4> notices = results_.Notices();
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(notices[i], nullptr);
    EXPECT_EQ(notices[i]->objectName().toStdString(), "LblResultNotice(" + std::to_string(i) + ")");
    EXPECT_EQ(notices[i]->parentWidget(), results_.TabPost->widget(i));
  }
  const std::pair<int, QPushButton*> copies[] = {
      {5, results_.Node().BtnCopyExcel[5]},    {6, results_.Force().BtnCopyExcel[6]},
      {7, results_.Detail().BtnCopyExcel[7]},  {14, results_.PerMaterial().BtnCopyExcel[14]},
      {8, results_.TakeOff().BtnCopyExcel[8]},
  };
  for (const auto& [index, button] : copies) {
    ASSERT_NE(button, nullptr) << index;
    EXPECT_EQ(button->objectName().toStdString(), "BtnCopyExcel(" + std::to_string(index) + ")");
    button->click();
  }
  EXPECT_TRUE(host_.calls.empty()) << "the page itself runs no command";
  emit results_.Detail().GridForce2->MouseDown(2, 0, 10, 10);
  EXPECT_EQ(host_.calls, Calls{"PopupResultMenu"});
  EXPECT_EQ(results_.ResultPopupGrid, 4);
}

}  // namespace
}  // namespace frame
