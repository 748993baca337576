// What the window offers, dumped as text and compared with the dump taken
// before the menus, buttons and keys came from the command declarations:
// every menu of the bar and the two context menus (captions, order,
// separators, enabled, visible and checked states, the shortcut shown) and
// the command buttons outside the tab pages (caption, enabled, visible,
// checked), on a new model of each build and on the sample after it was
// calculated. Set ZENK_WRITE_MENU_TREE=1 to write the dump anew.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/menu_dump.h"

namespace frame {
namespace {

using testsupport::MenuFlags;

std::string MenuTree(Zenk3D12& w) { return testsupport::MenuTreeOf(*w.menuBar(), {w.Menus().mnuPopup, w.Menus().mnuPopup3}); }

// The buttons of the window outside the input, result and take-off pages,
// by name.
std::string Buttons(Zenk3D12& w) {
  std::vector<std::string> lines;
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (b->objectName().isEmpty() || w.TabMain->isAncestorOf(b)) continue;
    lines.push_back(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"" +
                    MenuFlags(b->isEnabled(), b->isVisibleTo(&w), b->isCheckable(), b->isChecked()));
  }
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

class MenuTreeTest : public StartedWindowTest {
 protected:
  std::string Dump(const std::string& state) {
    std::string dump = "=== " + state + "\n--- menus\n" + MenuTree(*window_) + "--- buttons\n" + Buttons(*window_);
    testsupport::OpenEveryMenu(*window_->menuBar(), {window_->Menus().mnuPopup, window_->Menus().mnuPopup3});
    return dump + "--- menus opened\n" + MenuTree(*window_);
  }
};

TEST_F(MenuTreeTest, MenusAndButtonsAreThoseOfTheDesign) {
  std::string dump;
  ASSERT_TRUE(StartWithNewModel());
  dump += Dump("space build, new model");
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    window_->Calc().BtnClc_Click();
  }
  dump += Dump("space build, sample calculated");
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start("2D"));
  }
  dump += Dump("plane build, new model");

  const std::string expected = testsupport::KeptMenuTree("frame_menu_tree.txt", dump);
  EXPECT_EQ(dump, expected);
}

// The separators of the bar's menus and of the two context menus are
// lines: none carries a text the style would draw beside the line.
TEST_F(MenuTreeTest, SeparatorsAreLinesWithoutAText) {
  ASSERT_TRUE(StartWithNewModel());
  std::vector<const QMenu*> menus = {window_->Menus().mnuPopup, window_->Menus().mnuPopup3};
  for (const QAction* a : window_->menuBar()->actions()) {
    if (a->menu() != nullptr) menus.push_back(a->menu());
  }
  int separators = 0;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    for (const QAction* a : menus[i]->actions()) {
      if (a->menu() != nullptr) menus.push_back(a->menu());
      if (!a->isSeparator()) continue;
      ++separators;
      EXPECT_TRUE(a->text().isEmpty()) << menus[i]->objectName().toStdString() << " "
                                       << a->objectName().toStdString() << " \"" << a->text().toStdString() << "\"";
    }
  }
  EXPECT_GE(separators, 4) << "the file menu alone has four";
}

}  // namespace
}  // namespace frame
