/*
 * Lays out a tab control of eight captions in rows and clicks its tabs. The fixture builds the
 * control on a form through the kit; each test sets the rows it wants, shows the form, and only
 * then reads tab rectangles or clicks, since the layout is checked as shown.
 */
#include "platform/qt/tab_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <memory>
#include <vector>

#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "tests/support/user_input.h"

namespace platform {
namespace {

const char* const kCaptions[] = {"節点･支持", "バネ支持･柱脚", "強制変位",         "接合設定",
                                 "構造要素",  "材料･断面性能", "荷重パターン条件", "質量･注目フラグ"};

class TabControlTest : public ::testing::Test {
 protected:
  TabControlTest() : kit_(&form_) {
    tab_ = kit_.Make<TabControl>(&form_, "TabPre", {120, 420, 5415, 8775});
    for (const char* caption : kCaptions) kit_.AddPage(tab_, caption);
    form_.resize(600, 700);
  }

  void Show() {
    form_.show();
    QApplication::processEvents();
  }

  // A click of the left button at a point of the tab control.
  void ClickAt(QPoint onTab) {
    // Tab rectangles are in the control's coordinates, while the bar takes the click, so the point
    // is translated first.
    QTabBar* bar = tab_->tabBar();
    testsupport::LeftClickAt(bar, bar->mapFrom(tab_, onTab));
  }

  // Declared before the kit, which is constructed with its address; members are initialised in
  // this order.
  QWidget form_;
  FormKit kit_;
  TabControl* tab_ = nullptr;
};

TEST_F(TabControlTest, TabsStandInFullRowsWithEveryCaptionWholeAndThePagesBelow) {
  tab_->SetTabsPerRow(4);
  tab_->SetTabHeight(225);
  Show();
  ASSERT_EQ(tab_->Rows(), 2);
  // The height of 225 set above is in twips, 15 to a pixel: 225 / 15 = 15 pixels.
  const int rowHeight = 15;
  const QFontMetrics metrics = tab_->tabBar()->fontMetrics();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kCaptions[i]);
    const QRect r = tab_->TabRect(i);
    // Integer division gives the row: tabs 0 to 3 lie at offset 0, tabs 4 to 7 at 15.
    EXPECT_EQ(r.top() - tab_->TabRect(0).top(), (i / 4) * rowHeight);
    EXPECT_EQ(r.height(), rowHeight);
    EXPECT_GT(r.width() - 10, metrics.horizontalAdvance(QString::fromUtf8(kCaptions[i])));
    EXPECT_TRUE(tab_->CaptionFits(i));
    if (i % 4 == 0) {
      EXPECT_EQ(r.left(), 0) << "a row starts at the control's left edge";
    } else {
      // QRect's right() is the last column inside the rectangle, so the neighbour starts one
      // further.
      EXPECT_EQ(tab_->TabRect(i - 1).right() + 1, r.left()) << "tabs of a row touch";
    }
    if (i % 4 == 3) {
      EXPECT_EQ(r.right(), tab_->width() - 1) << "and ends at its right edge";
    }
  }
  // The page area lies below both rows.
  const int pageTop = tab_->currentWidget()->mapTo(tab_, QPoint(0, 0)).y();
  EXPECT_GT(pageTop, tab_->TabRect(7).bottom());
}

TEST_F(TabControlTest, APressOnATabOfAnyRowShowsItsPageAndADisabledTabStaysClosed) {
  tab_->SetTabsPerRow(4);
  Show();
  std::vector<int> changes;
  // Packs both indexes into one number: going from tab 0 to 6 records 6, from 6 to 1 records 61.
  // The press on disabled tab 5 must add nothing.
  OnTabClick(&form_, tab_, [&](int previous) { changes.push_back(previous * 10 + tab_->currentIndex()); });
  ClickAt(tab_->TabRect(6).center());
  EXPECT_EQ(tab_->currentIndex(), 6);
  ClickAt(tab_->TabRect(1).center());
  EXPECT_EQ(tab_->currentIndex(), 1);
  tab_->setTabEnabled(5, false);
  ClickAt(tab_->TabRect(5).center());
  EXPECT_EQ(tab_->currentIndex(), 1);
  EXPECT_EQ(changes, (std::vector<int>{6, 61}));
}

TEST_F(TabControlTest, WithoutTabsPerRowEveryTabSharesOneRow) {
  Show();
  EXPECT_EQ(tab_->Rows(), 1);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(tab_->TabRect(i).top(), tab_->TabRect(0).top()) << i;
  EXPECT_EQ(tab_->TabRect(7).right(), tab_->width() - 1);
}

}  // namespace
}  // namespace platform
