#include "common/ui/startup/save_question_box.h"

#include <gtest/gtest.h>

#include "common/startup/save_question.h"

namespace startup {
namespace {

// The question is shown once, as prepared, and its answer is handed back
// unchanged, whichever it is.
TEST(AskSaveChanges, ShowsTheQuestionAndHandsBackTheAnswer) {
  for (const platform::MsgAnswer answer :
       {platform::MsgAnswer::Yes, platform::MsgAnswer::No, platform::MsgAnswer::Cancel}) {
    SCOPED_TRACE(static_cast<int>(answer));
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(answer);
    EXPECT_EQ(AskSaveChanges("計算履歴と復元"), answer);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const platform::MsgShown expected = SaveChangesQuestion("計算履歴と復元");
    EXPECT_EQ(boxes.Shown()[0].title, expected.title);
    EXPECT_EQ(boxes.Shown()[0].text, expected.text);
    EXPECT_EQ(boxes.Shown()[0].buttons, expected.buttons);
    EXPECT_EQ(boxes.Shown()[0].icon, expected.icon);
  }
}

}  // namespace
}  // namespace startup
