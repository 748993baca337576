// The section window's menu bar as the user finds it (captions, order,
// separators, object names, enabled, visible and checked states, shortcuts
// shown), empty at start and on the sample box after its calculation,
// compared with the dump kept in tests/data/menus. Set
// ZENK_WRITE_MENU_TREE=1 to write the dump anew.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <string>

#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/menu_dump.h"

namespace section {
namespace {

std::string VesnorMenuDump(Vesnor12& w, const std::string& state) {
  std::string dump = "=== " + state + "\n--- menus\n" + testsupport::MenuTreeOf(*w.menuBar());
  testsupport::OpenEveryMenu(*w.menuBar());
  return dump + "--- menus opened\n" + testsupport::MenuTreeOf(*w.menuBar());
}

class VesnorMenuTreeTest : public VesnorWindowTest {};

TEST_F(VesnorMenuTreeTest, MenusAreThoseOfTheDesign) {
  std::string dump = VesnorMenuDump(Start(), "empty start");
  StartCalculated();
  dump += VesnorMenuDump(W(), "sample box calculated");
  EXPECT_EQ(dump, testsupport::KeptMenuTree("section_menu_tree.txt", dump));
}

}  // namespace
}  // namespace section
