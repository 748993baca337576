// Every bounded box of every dialog the frame window's settings and tools
// menus open, found on the dialogs themselves, takes what is pasted into it
// when it is left by Tab: the bound on its side for a number beyond the
// doubles, 0 (or its low bound above 0) for one too small for a double,
// its text before for a text that is no number.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/bounded_box_sweep.h"

namespace frame {
namespace {

class FrameBoundedBoxesTest : public StartedWindowTest {};

TEST_F(FrameBoundedBoxesTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  ASSERT_TRUE(StartWithNewModel());
  platform::ScriptedMessageBoxes messages;
  platform::ScriptedFileDialogs files;
  std::map<std::string, int> bounded = testsupport::SweepMenuDialogs(window_->Menus().mnuconfigmnu);
  for (const auto& [name, count] : testsupport::SweepMenuDialogs(window_->Menus().MnuTool)) bounded[name] += count;
  // The image settings: 12 size references, 2 angles, the digits and 39
  // colour components; the calculation settings' digits and divisions; the output
  // template's levels, colours and column widths.
  EXPECT_EQ(bounded["ImgSet"], 12 + 2 + 1 + 39);
  EXPECT_EQ(bounded["ClcSet"], 2);
  EXPECT_GT(bounded["PreViewSet"], 6);
}

}  // namespace
}  // namespace frame
