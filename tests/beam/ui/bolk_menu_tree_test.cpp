// The beam window's menu bar and its two context menus as the user finds
// them (captions, order, separators, object names, enabled, visible and
// checked states, shortcuts shown), on the sample before and after it was
// calculated, compared with the dump kept in tests/data/menus. Set
// ZENK_WRITE_MENU_TREE=1 to write the dump anew.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <string>

#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/menu_dump.h"

namespace beam {
namespace {

class BolkMenuTreeTest : public BolkWindowTest {
 protected:
  std::string Dump(const std::string& state) {
    const std::vector<const QMenu*> popups = {window_->Menus().mnupopup, window_->Menus().mnupopup2};
    std::string dump = "=== " + state + "\n--- menus\n" + testsupport::MenuTreeOf(*window_->menuBar(), popups);
    testsupport::OpenEveryMenu(*window_->menuBar(), popups);
    return dump + "--- menus opened\n" + testsupport::MenuTreeOf(*window_->menuBar(), popups);
  }
};

TEST_F(BolkMenuTreeTest, MenusAreThoseOfTheDesign) {
  ASSERT_TRUE(StartOnSample());
  std::string dump = Dump("sample");
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
  dump += Dump("sample calculated");
  EXPECT_EQ(dump, testsupport::KeptMenuTree("beam_menu_tree.txt", dump));
}

}  // namespace
}  // namespace beam
