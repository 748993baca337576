#include "common/startup/save_question.h"

#include <gtest/gtest.h>

namespace startup {
namespace {

// The text and buttons are the same for every program and every step; only
// the title is the caller's.
TEST(SaveChangesQuestion, SameTextAndButtonsUnderTheCallersTitle) {
  for (const char* title : {kCloseQuestionTitle, "計算履歴と復元"}) {
    SCOPED_TRACE(title);
    const platform::MsgShown q = SaveChangesQuestion(title);
    EXPECT_EQ(q.title, title);
    EXPECT_EQ(q.text, "現データは変更されています。\r\n変更を保存しますか？");
    EXPECT_EQ(q.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(q.icon, platform::MsgIcon::Warning);
  }
  EXPECT_STREQ(kCloseQuestionTitle, "終了確認");
}

}  // namespace
}  // namespace startup
