// The menus of a program built from their layout: the menus of the bar in
// order with their entries, control arrays, lines and submenus named as the
// layout says, entries on the bar itself, context menus owned by the window;
// each entry with its command's caption and check mark, running it; what
// the layout names is found by its name, and a layout that names a command
// not declared, or puts a line on the bar, is refused.

#include "common/ui/commands/menu_layout.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/commands/command_actions.h"
#include "tests/support/menu_dump.h"

namespace commands {
namespace {

class MenuLayoutTest : public ::testing::Test {
 protected:
  MenuLayoutTest() {
    for (const char* id : {"file.open", "file.save", "output.pdf", "output.csv", "calc.history", "view.mark"}) {
      registry_.Add(Command{.Id = id,
                            .Caption = std::string(id) + "(&X)",
                            .Run = [this, id] { ran_.push_back(id); },
                            .Checkable = std::string(id) == "view.mark"});
    }
  }

  MenuLayout Layout() const {
    MenuLayout layout;
    layout.Bar = {
        Submenu("MnuFile", "ファイル(&F)",
                {Array("MnuFileCmd", {"file.open", kLine, "file.save"}),
                 Submenu("MnuFileOut", "ファイル出力(&F)", {Array("MnuOutPut", {"output.pdf", "output.csv"}, 1)}),
                 Line("mnukubun5"), Entry("", "view.mark")}),
        Entry("MnuDataRestore", "calc.history"),
    };
    layout.Popups = {Submenu("mnuPopup", "ポップアップ", {Entry("mnuCopy", "file.save")})};
    return layout;
  }

  Registry registry_;
  std::vector<std::string> ran_;
};

TEST_F(MenuLayoutTest, TheMenusStandAsTheLayoutSaysAndRunTheirCommands) {
  QMainWindow window;
  BuildMenus(window.menuBar(), &window, Layout(), registry_);
  QMenu* popup = MenuNamed(window, "mnuPopup");
  EXPECT_EQ(testsupport::MenuTreeOf(*window.menuBar(), {popup}),
            "ファイル(&F) <MnuFile>\n"
            "  file.open(&X) <MnuFileCmd(0)>\n"
            "  ----- MnuFileCmd(1)\n"
            "  file.save(&X) <MnuFileCmd(2)>\n"
            "  ファイル出力(&F) <MnuFileOut>\n"
            "    output.pdf(&X) <MnuOutPut(1)>\n"
            "    output.csv(&X) <MnuOutPut(2)>\n"
            "  ----- mnukubun5\n"
            "  view.mark(&X) <> [ ]\n"
            "calc.history(&X) <MnuDataRestore>\n"
            "ポップアップ <mnuPopup>\n"
            "  file.save(&X) <mnuCopy>\n");
  EXPECT_EQ(popup->parent(), &window) << "not on the bar";
  EXPECT_FALSE(window.menuBar()->actions().contains(popup->menuAction()));

  for (const char* name : {"MnuOutPut(2)", "MnuDataRestore", "mnuCopy", "MnuFileCmd(0)"}) {
    MenuEntryNamed(window, name)->trigger();
  }
  EXPECT_EQ(ran_, (std::vector<std::string>{"output.csv", "calc.history", "file.save", "file.open"}));
  EXPECT_EQ(CommandOfEntry(MenuEntryNamed(window, "MnuFileCmd(2)")), "file.save");
  EXPECT_EQ(MenuNamed(window, "MnuFileOut")->menuAction(), MenuEntryNamed(window, "MnuFileOut"));
  EXPECT_THROW(MenuEntryNamed(window, "MnuOutPut(3)"), std::invalid_argument);
  EXPECT_THROW(MenuNamed(window, "MnuTool"), std::invalid_argument);
}

TEST_F(MenuLayoutTest, ALayoutOfAnUndeclaredCommandOrALineOnTheBarIsRefused) {
  const MenuLayout undeclared{.Bar = {Submenu("MnuFile", "ファイル(&F)", {Entry("MnuEnd", "file.exit")})}};
  const MenuLayout lineOnBar{.Bar = {Line("mnukubun1")}};
  const MenuLayout entryAsPopup{.Popups = {Entry("mnuCopy", "file.save")}};
  for (const MenuLayout* layout : {&undeclared, &lineOnBar, &entryAsPopup}) {
    QMainWindow window;
    EXPECT_THROW(BuildMenus(window.menuBar(), &window, *layout, registry_), std::invalid_argument);
  }
}

}  // namespace
}  // namespace commands
