#include "common/ui/data_file_dialog.h"

#include <gtest/gtest.h>

#include "platform/core/file_dialog.h"

namespace ui {
namespace {

// Each program's open and save dialogs of its data file: the folder, the
// name without its extension, the program's filter from its first entry;
// the save dialog with the program's extension and the replace question.
TEST(DataFileDialogs, OpenAndSaveAskInTheDataFolderWithTheProgramsFilter) {
  platform::ScriptedFileDialogs dialogs;
  dialogs.QueuePath("/data/b/beam2.ZB12");
  dialogs.QueuePath("/data/b/beam3");
  EXPECT_EQ(AskDataFileToOpen("/data/a", "beam1.ZB12", "はり (*.ZB12)|*.ZB12"), "/data/b/beam2.ZB12");
  EXPECT_EQ(AskDataFileToSave("/data/a", "beam1.ZB12", "はり (*.ZB12)|*.ZB12|旧 (*.ZB9)|*.ZB9", "ZB12"),
            "/data/b/beam3");
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  const platform::FileDialogRequest& open = dialogs.Requests()[0];
  EXPECT_EQ(open.kind, platform::FileDialogKind::Open);
  EXPECT_EQ(open.title, "既存データを開く");
  EXPECT_EQ(open.initialDir, "/data/a");
  EXPECT_EQ(open.fileName, "beam1");
  EXPECT_EQ(open.filter, "はり (*.ZB12)|*.ZB12");
  EXPECT_EQ(open.filterIndex, 1);
  const platform::FileDialogRequest& save = dialogs.Requests()[1];
  EXPECT_EQ(save.kind, platform::FileDialogKind::Save);
  EXPECT_EQ(save.title, "現データを保存する");
  EXPECT_EQ(save.initialDir, "/data/a");
  EXPECT_EQ(save.fileName, "beam1");
  EXPECT_EQ(save.filter, "はり (*.ZB12)|*.ZB12|旧 (*.ZB9)|*.ZB9");
  EXPECT_EQ(save.filterIndex, 1);
  EXPECT_EQ(save.defaultSuffix, "ZB12");
  EXPECT_TRUE(save.overwritePrompt);
}

TEST(DataFileDialogs, ACancelOrAnEmptyPathChoosesNothing) {
  platform::ScriptedFileDialogs dialogs;
  dialogs.QueueCancel();
  dialogs.QueuePath("");
  dialogs.QueueCancel();
  dialogs.QueuePath("");
  EXPECT_EQ(AskDataFileToOpen("/d", "", "*.*"), std::nullopt);
  EXPECT_EQ(AskDataFileToOpen("/d", "", "*.*"), std::nullopt);
  EXPECT_EQ(AskDataFileToSave("/d", "", "*.*", "X"), std::nullopt);
  EXPECT_EQ(AskDataFileToSave("/d", "", "*.*", "X"), std::nullopt);
  EXPECT_EQ(dialogs.Requests().size(), 4u);
}

}  // namespace
}  // namespace ui
