// The mode window's close through its real close path (the close event and
// Form_QueryUnload): asked only while a result that is not saved is shown,
// every answer doing what it says.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/support/user_input.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/vib_close_cases.h"

namespace vibration::mode {
namespace {

class ModeClosingTest : public modetest::ModeWindowBase {};

TEST_F(ModeClosingTest, AsksOnlyWhileAResultIsUnsavedAndNoAnswerIsSwallowed) {
  for (const vibtest::VibCloseCase& c : vibtest::kVibCloseCases) {
    StageExchange();
    QxMode12& w = Start();
    w.Cmds().RunInline = true;
    {
      platform::ScriptedMessageBoxes quiet;
      platform::ScriptedFileDialogs first;
      if (c.Calculated) w.RunCommand("calc.run");
      ASSERT_EQ(doc_->Session.Flags.Present, c.Calculated) << c.What;
      if (c.ConditionTyped) testsupport::TypeOver(Get<QLineEdit>("TxtDampMass"), "1");
      if (c.SavedFirst) {
        first.QueuePath(Data("first.ZM12").string());
        ASSERT_TRUE(w.RunCommand("file.save")) << c.What;
      }
    }
    vibtest::CloseAsTheCaseAnswers(c, w, Data(""), "ZM12");
  }
}

}  // namespace
}  // namespace vibration::mode
