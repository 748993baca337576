/*
 * Checks the help window that holds two pages in one place and shows the one asked for, then
 * closes it by a click on its label. The page tests build the window without showing it; the click
 * test goes through the modal call and a script that sends the mouse events.
 */
#include "common/ui/sections/free_input_help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "platform/qt/modal.h"

namespace sections {
namespace {

// Joins the labels in the order findChildren gives them, so a phrase split over two labels is
// still found, and the title must come first.
QString PageText(const QFrame* page) {
  QString text;
  for (const QLabel* label : page->findChildren<QLabel*>()) text += label->text();
  return text;
}

TEST(FreeInputHelp, EachPageShowsItsOwnTextAtTheSamePlace) {
  struct Case {
    FreeInputHelpPage page;
    int shown;
    const char* title;
  };
  const Case cases[] = {
      {FreeInputHelpPage::Grade, 0, "材質名称の任意についての考え方"},
      {FreeInputHelpPage::Section, 1, "形状名称の任意についての考え方"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    FreeInputHelp help(c.page);
    // isHidden and not isVisible: the window itself is not shown here, so isVisible would be false
    // for both pages.
    EXPECT_FALSE(help.PicHelp[c.shown]->isHidden());
    EXPECT_TRUE(help.PicHelp[1 - c.shown]->isHidden());
    EXPECT_EQ(help.PicHelp[0]->geometry(), help.PicHelp[1]->geometry());
    EXPECT_TRUE(PageText(help.PicHelp[c.shown]).startsWith(c.title));
    EXPECT_FALSE(PageText(help.PicHelp[1 - c.shown]).contains(c.title));
    EXPECT_EQ(help.Label1->text(), "閉じる");
    EXPECT_EQ(help.Label1->cursor().shape(), Qt::PointingHandCursor);
  }
  FreeInputHelp section(FreeInputHelpPage::Section);
  EXPECT_TRUE(PageText(section.PicHelp[1]).contains(
      "断面性能計算コマンドの操作や形状データファイルに　ついてはマニュアルを参照してください。"));
}

TEST(FreeInputHelp, AClickOnCloseEndsTheWindowAtTheOpenersPlace) {
  platform::ScriptedModalDialogs script;
  QPoint at;
  // The position is read inside the script, while the window exists.
  script.Queue([&](QDialog& d) {
    auto& help = dynamic_cast<FreeInputHelp&>(d);
    at = help.pos();
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, help.Label1->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // On release the button is already up, hence NoButton as the state.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, help.Label1->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(help.Label1, &press);
    QApplication::sendEvent(help.Label1, &release);
  });
  ShowNinniZaiHelp(FreeInputHelpPage::Section, 3000, 1500);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].result, QDialog::Accepted) << "closed by the click, not left open";
  // At 15 twips a pixel, 3000 and 1500 twips are 200 and 100 pixels.
  EXPECT_EQ(at, QPoint(200, 100));
}

}  // namespace
}  // namespace sections
