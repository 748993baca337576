/*
 * Runs message box and file dialog calls against scripts, so that no user is needed. A script
 * object takes the calls made while it lives, answers them from its queue and records each one.
 * The tests pin what an empty queue gives: the default button for a message box, no path for a
 * file dialog.
 */
#include <gtest/gtest.h>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"

namespace platform {
namespace {

TEST(ScriptedMessageBoxesTest, AnswersFromQueueAndRecords) {
  ScriptedMessageBoxes script;
  script.QueueAnswer(MsgAnswer::Cancel);
  EXPECT_EQ(MsgBox("text 1", MsgButtons::OkCancel, MsgIcon::Warning, "title 1"), MsgAnswer::Cancel);
  // Empty queue: the default button.
  EXPECT_EQ(MsgBox("text 2", MsgButtons::YesNoCancel, MsgIcon::Question, "title 2"), MsgAnswer::Yes);
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].title, "title 1");
  EXPECT_EQ(script.Shown()[0].text, "text 1");
  EXPECT_EQ(script.Shown()[0].icon, MsgIcon::Warning);
  EXPECT_EQ(script.Shown()[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(script.Shown()[1].answer, MsgAnswer::Yes);
}

TEST(ScriptedMessageBoxesTest, NestedScriptsRestoreTheOuterOne) {
  ScriptedMessageBoxes outer;
  {
    // Takes over from the outer script until the end of this block; the call after it must land in
    // the outer record alone.
    ScriptedMessageBoxes inner;
    MsgBox("inner", MsgButtons::Ok, MsgIcon::None, "t");
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  MsgBox("outer", MsgButtons::Ok, MsgIcon::None, "t");
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].text, "outer");
}

TEST(ScriptedFileDialogsTest, QueuedPathThenCancel) {
  ScriptedFileDialogs script;
  script.QueuePath("/tmp/a.ZS12");
  FileDialogRequest r;
  r.kind = FileDialogKind::Open;
  r.title = "開く";
  r.filter = "立体 (*.ZS12)|*.ZS12";
  EXPECT_EQ(ShowFileDialog(r), std::optional<std::string>("/tmp/a.ZS12"));
  // The one queued path is used up, so this reads as a cancel, yet the request is still recorded:
  // two in all.
  EXPECT_EQ(ShowFileDialog(r), std::nullopt);
  ASSERT_EQ(script.Requests().size(), 2u);
  EXPECT_EQ(script.Requests()[0].title, "開く");
}

}  // namespace
}  // namespace platform
