#pragma once
// The closing of both vibration programs' windows, case by case: the
// question is asked only while a result that is not saved is shown, and
// every answer does what it says (Yes saves, or says why it could not, and
// keeps the window; No closes; Cancel keeps it). Each program's test runs
// these cases through its window's real close path.

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <string>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "vibration/startup/vib_closing.h"

namespace vibtest {

// Where the save dialog, if it comes up, points.
enum class SaveDialog { NotShown, File, Cancelled, Folder };

struct VibCloseCase {
  const char* What;
  bool Calculated;    // a result calculated and shown
  bool ConditionTyped;  // then a condition typed over, which drops it
  bool SavedFirst;    // the result saved before closing
  platform::MsgAnswer Answer;
  SaveDialog Dialog;
  bool Asked, Closed, Written;
};

inline constexpr VibCloseCase kVibCloseCases[] = {
    {"nothing calculated", false, false, false, platform::MsgAnswer::Yes, SaveDialog::NotShown, false, true, false},
    {"nothing calculated, a condition typed", false, true, false, platform::MsgAnswer::Yes, SaveDialog::NotShown, false,
     true, false},
    {"the result dropped by a condition typed", true, true, false, platform::MsgAnswer::Yes, SaveDialog::NotShown, false,
     true, false},
    {"a result unsaved, Yes: saved and kept open", true, false, false, platform::MsgAnswer::Yes, SaveDialog::File, true,
     false, true},
    {"a result unsaved, Yes, the dialog cancelled", true, false, false, platform::MsgAnswer::Yes, SaveDialog::Cancelled,
     true, false, false},
    {"a result unsaved, Yes, a folder where the file goes", true, false, false, platform::MsgAnswer::Yes,
     SaveDialog::Folder, true, false, false},
    {"a result unsaved, No", true, false, false, platform::MsgAnswer::No, SaveDialog::NotShown, true, true, false},
    {"a result unsaved, Cancel", true, false, false, platform::MsgAnswer::Cancel, SaveDialog::NotShown, true, false,
     false},
    {"a result saved", true, false, true, platform::MsgAnswer::Yes, SaveDialog::NotShown, false, true, false},
};

// The save dialog's answer for the case: the file (below folder), its
// cancel, or a folder in the file's place (the save cannot write it).
inline std::string QueueSaveAnswer(const VibCloseCase& c, const std::filesystem::path& folder, const char* type,
                                   platform::ScriptedFileDialogs& files) {
  const std::string path = (folder / (std::string("closed.") + type)).string();
  std::filesystem::remove_all(path);
  switch (c.Dialog) {
    case SaveDialog::File: files.QueuePath(path); break;
    case SaveDialog::Folder:
      std::filesystem::create_directories(path);
      files.QueuePath(path);
      break;
    case SaveDialog::Cancelled: files.QueueCancel(); break;
    case SaveDialog::NotShown: break;
  }
  return path;
}

// What the close showed, against the case: the question first, then what
// the save said; closed the window's answer to the close.
inline void ExpectClosing(const VibCloseCase& c, bool closed, const platform::ScriptedMessageBoxes& boxes,
                          const platform::ScriptedFileDialogs& files, const std::string& path) {
  SCOPED_TRACE(c.What);
  EXPECT_EQ(closed, c.Closed);
  ASSERT_EQ(!boxes.Shown().empty(), c.Asked);
  EXPECT_EQ(files.Requests().size(), c.Dialog == SaveDialog::NotShown ? 0u : 1u);
  EXPECT_EQ(std::filesystem::is_regular_file(path), c.Written);
  if (!c.Asked) return;
  EXPECT_EQ(boxes.Shown()[0].text, vibration::kCloseQuestion);
  EXPECT_EQ(boxes.Shown()[0].title, vibration::kCloseQuestionTitle);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNoCancel);
  switch (c.Dialog) {
    case SaveDialog::File:
      ASSERT_EQ(boxes.Shown().size(), 2u);
      EXPECT_EQ(boxes.Shown()[1].text, path + "にデータを保存しました．");
      break;
    case SaveDialog::Folder:
      ASSERT_EQ(boxes.Shown().size(), 2u) << "the save says why it could not";
      EXPECT_EQ(boxes.Shown()[1].text.rfind("計算結果の保存に失敗しました．", 0), 0u) << boxes.Shown()[1].text;
      EXPECT_EQ(boxes.Shown()[1].title, "現計算結果の保存");
      break;
    case SaveDialog::Cancelled:
    case SaveDialog::NotShown: EXPECT_EQ(boxes.Shown().size(), 1u); break;
  }
}

// Closes window through its real close path as the case answers the
// question, and checks what came up; a window that saved closes at the
// next close without a question.
inline void CloseAsTheCaseAnswers(const VibCloseCase& c, QWidget& window, const std::filesystem::path& folder,
                                  const char* resultType) {
  platform::ScriptedFileDialogs files;
  const std::string path = QueueSaveAnswer(c, folder, resultType, files);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(c.Answer);
  ExpectClosing(c, window.close(), boxes, files, path);
  if (!c.Written) return;
  boxes.Clear();
  EXPECT_TRUE(window.close()) << c.What;
  EXPECT_TRUE(boxes.Shown().empty()) << c.What;
}

}  // namespace vibtest
