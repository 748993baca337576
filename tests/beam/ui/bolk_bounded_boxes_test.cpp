// Every bounded box of every dialog the beam window's settings menu opens,
// found on the dialogs themselves, takes what is pasted into it when it is
// left by Tab: the bound on its side for a number beyond the doubles, 0 (or
// its low bound above 0) for one too small for a double, its text before
// for a text that is no number.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/bounded_box_sweep.h"

namespace beam {
namespace {

class BolkBoundedBoxesTest : public BolkWindowTest {};

TEST_F(BolkBoundedBoxesTest, EveryBoundedBoxOfTheSettingsDialogsTakesItsBoundZeroOrItsTextBefore) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedMessageBoxes messages;
  platform::ScriptedFileDialogs files;
  QMenu* settings = testsupport::MenuOf(window_->Menus().MnuClcConfig);
  ASSERT_NE(settings, nullptr);
  std::map<std::string, int> bounded = testsupport::SweepMenuDialogs(settings);
  // The image settings: 6 size references, the digits and 10 colours of 3
  // components; the calculation settings' digits and divisions; the output template's 2
  // levels, 6 colour components and its column widths.
  EXPECT_EQ(bounded["ImgSet"], 6 + 1 + 10 * 3);
  EXPECT_EQ(bounded["ClcSet"], 2);
  EXPECT_GT(bounded["PreViewSet"], 2 + 6);
}

}  // namespace
}  // namespace beam
