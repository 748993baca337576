// The main tab control of the window (TabMain), driven as a user switches
// its pages: the redraws are counted, the pages, commands and menus are
// real. The input and result pages have tests of their own.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/counting_window.h"

namespace frame {
namespace {

class MainTabTest : public ::testing::Test {
 protected:
  MainTabTest() : window_(std::make_unique<CountingWindow>(doc_)) {}

  FrameDoc doc_;
  std::unique_ptr<CountingWindow> window_;
};

// The take-off needs no calculation: its table is filled at once, after
// its data were checked (the table keeps its units only once the check has
// gathered the members), and its preview and outputs are available.
TEST_F(MainTabTest, TakeOffPageFillsItsTableAndEnablesItsCommandsWithoutRedrawing) {
  testsupport::MakeCantilever(doc_.Model.Model);
  doc_.Model.Model.Materials.Rec[1].Density = 7.85;
  TakeOffPage& takeOff = window_->Results().TakeOff();
  takeOff.OptShuukei[0]->setChecked(true);
  takeOff.ComboSumLen->setCurrentIndex(2);
  ASSERT_EQ(doc_.Session.Settings.MainPage.ComboSumLen, 0);
  window_->Bar().BtnPreView->setEnabled(false);
  window_->Menus().MnuFileOut->menuAction()->setEnabled(false);
  window_->Menus().MnuPrintOut->setEnabled(false);
  window_->Menus().MnuExcelOut->setEnabled(false);
  window_->Bar().ComboDialogWide->setCurrentIndex(0);  // its first choice lays out and redraws by itself
  window_->redraws = 0;

  window_->TabMain->setCurrentIndex(2);

  // The only redraw is the layout's own.
  EXPECT_EQ(window_->redraws, 1);
  EXPECT_EQ(takeOff.GridShuukei->Model().Rows(), 2) << "one material";
  EXPECT_EQ(doc_.Session.Settings.MainPage.ComboSumLen, 2);
  EXPECT_TRUE(window_->Bar().BtnPreView->isEnabled());
  EXPECT_EQ(window_->Bar().BtnPreView->toolTip(), "材料集計表をプレビューします");
  EXPECT_EQ(window_->Bar().BtnPreView->property("picture").toString(), "PicIcon(6)");
  EXPECT_TRUE(window_->Menus().MnuFileOut->menuAction()->isEnabled());
  EXPECT_TRUE(window_->Menus().MnuPrintOut->isEnabled());
  EXPECT_TRUE(window_->Menus().MnuExcelOut->isEnabled());

  window_->redraws = 0;
  window_->TabMain->setCurrentIndex(0);
  EXPECT_EQ(window_->redraws, 2);
}

TEST_F(MainTabTest, PreviewTooltipFollowsThePageShown) {
  doc_.Session.ResultShown = true;  // the result page is shown only with results
  DetailPage& detail = window_->Results().Detail();
  for (int i = 1; i <= 15; ++i) detail.ComboShosai->addItem(QString::number(i));
  detail.ComboShosai->setCurrentIndex(11);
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
    window_->Results().TabPost->setCurrentIndex(c.post);
    detail.TabShosai->setCurrentIndex(c.shosai);
    doc_.View.ShosaiElemNo = 99;
    window_->TabMain->setCurrentIndex(c.main);
    EXPECT_EQ(window_->Bar().BtnPreView->toolTip().toStdString(), c.tooltip);
    EXPECT_EQ(doc_.View.ShosaiElemNo, c.shosaiElemNo < 0 ? 99 : c.shosaiElemNo);
  }
}

}  // namespace
}  // namespace frame
