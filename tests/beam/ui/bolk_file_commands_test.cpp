// New, Open and Save of the beam window: a read that fails changes nothing
// and says why, an unknown extension is refused, a save that cannot be
// made says why and keeps the data marked as changed, a save during a
// continuous calculation is refused; the lock beside the file follows the
// file the window holds.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "beam/files/beam_files.h"
#include "beam/files/beam_undo_files.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/material_page.h"
#include "common/textfile/text_file.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/other_window_holding.h"

namespace beam {
namespace {

// The tests drive New, Open and Save through the window's file commands, with scripted file
// dialogs supplying the path and scripted message boxes supplying the answers. Each test starts on
// the sample file, sets the session flags it needs and then runs a command. For commands that must
// change nothing, Now() copies the state beforehand and ExpectUnchanged() compares it afterwards.
// Successful commands are judged by the model, the caption, the changed mark and the lock, which
// has to move together with the file name.
class BolkFileCommandsTest : public BolkWindowTest {
 protected:
  // What a failed command must leave as it was.
  struct Held {
    // A full copy, so that the comparison afterwards also finds a model that was only partly
    // overwritten.
    BeamModel Model;
    std::string Caption, Folder, Name, LockPath;
    bool Changed = false;
  };
  // Call this after the test has set its flags and before the command, since the copy includes
  // DataChanged as it stands at that moment.
  Held Now() const {
    return {doc_->Model, Caption(), doc_->Session.Paths.DataDir, doc_->Session.Paths.DataFileName,
            doc_->Session.FileLock.DataFilePath(), doc_->Session.DataChanged};
  }
  void ExpectUnchanged(const Held& before) const {
    EXPECT_TRUE(doc_->Model == before.Model) << "the model";
    EXPECT_EQ(Caption(), before.Caption);
    EXPECT_EQ(doc_->Session.Paths.DataDir, before.Folder);
    EXPECT_EQ(doc_->Session.Paths.DataFileName, before.Name);
    EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), before.LockPath);
    // The snapshot keeps only the lock's path, so whether the lock is still held is asked
    // separately.
    EXPECT_TRUE(doc_->Session.FileLock.Held());
    EXPECT_EQ(doc_->Session.DataChanged, before.Changed);
  }
  // The first lines of the sample: a file cut short.
  void WriteTruncatedSample(const std::string& name, int lines) const {
    std::vector<std::string> all = textfile::ReadLines(SamplePath());
    // The count must be below the sample's number of lines; a larger one would make resize add
    // empty lines instead of cutting the file.
    all.resize(static_cast<std::size_t>(lines));
    textfile::WriteLines(Data(name).string(), all);
  }
};

TEST_F(BolkFileCommandsTest, AReadThatFailsChangesNothingAndSaysWhy) {
  ASSERT_TRUE(StartOnSample());
  WriteTruncatedSample("cut.ZB12", 40);
  doc_->Session.DataChanged = true;
  const Held before = Now();
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("cut.ZB12").string());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // read although the data changed
  window_->Files().BtnRead_Click();
  // The first box asks whether to read although the data changed, the second reports the failure.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "既存データを開く");
  const platform::MsgShown& failed = boxes.Shown()[1];
  EXPECT_EQ(failed.title, "既存データ読込");
  EXPECT_EQ(failed.icon, platform::MsgIcon::Error);
  // A search from the back limited to position 0 can match only at the start, so a result of 0
  // means that the text begins with these words. The reason that follows is left open.
  EXPECT_EQ(failed.text.rfind("データ読込に失敗しました．", 0), 0u) << failed.text;
  EXPECT_NE(failed.text.find("cut.ZB12"), std::string::npos) << "names the file";
  ExpectUnchanged(before);
  // The file that failed is not held.
  EXPECT_FALSE(fs::exists(lock::DataFileLock::LockFilePath(Data("cut.ZB12").string())));
}

TEST_F(BolkFileCommandsTest, AnUnknownExtensionIsRefusedWithAMessage) {
  ASSERT_TRUE(StartOnSample());
  // The content is that of a valid sample, so the extension alone causes the refusal.
  fs::copy_file(SamplePath(), Data("sample.txt"));
  const Held before = Now();
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("sample.txt").string());
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnRead_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_NE(boxes.Shown()[0].text.find("この形式のファイルは読み込めません"), std::string::npos);
  ExpectUnchanged(before);
}

TEST_F(BolkFileCommandsTest, OpenReadsAnotherFileAndMovesTheLock) {
  ASSERT_TRUE(StartOnSample());
  StageSample("other.ZB12");
  doc_->Model.Nodes.Count = 2;  // the model in memory differs from the file
  // With the mark cleared Open asks no question first, and the single box expected below is the
  // message that the reading is done.
  doc_->Session.DataChanged = false;
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("other.ZB12").string());
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnRead_Click();
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "既存データを開く");
  // The dialog proposes the name of the file now held, without its extension.
  EXPECT_EQ(files.Requests()[0].fileName, "sample");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, Data("other.ZB12").string() + "の読込が完了しました．");
  // The sample has 5 nodes; the count of 2 set above shows that the model really was replaced.
  EXPECT_EQ(doc_->Model.Nodes.Count, 5);
  EXPECT_EQ(Caption(), "はりの計算 - [other.ZB12]");
  EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), Data("other.ZB12").string());
  EXPECT_FALSE(fs::exists(lock::DataFileLock::LockFilePath(SamplePath()))) << "the old lock is given up";
  EXPECT_FALSE(doc_->Session.DataChanged);
}

// A file another window of the suite has open is told as open there, named
// as its lock names the holder; a file that cannot be written is told as
// read-only.
TEST_F(BolkFileCommandsTest, AFileHeldByAnotherWindowIsToldAsHeldThereAndAReadOnlyFileAsReadOnly) {
  ASSERT_TRUE(StartOnSample());
  fs::copy_file(SamplePath(), Data("held.ZB12"));
  fs::copy_file(SamplePath(), Data("ro.ZB12"));
  // Octal 0444 leaves read permission only, for owner, group and others.
  fs::permissions(Data("ro.ZB12"), fs::perms(0444));
  const testsupport::OtherWindowHolding other(Data("held.ZB12").string());
  // Asserted first because the checks on held.ZB12 mean nothing unless the other holder really has
  // the lock.
  ASSERT_TRUE(other.Holds());
  // The boxes an open of the file shows, the first answered so.
  const auto openAnswering = [this](const char* name, platform::MsgAnswer answer) {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data(name).string());
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(answer);
    window_->Files().BtnRead_Click();
    // The lambda returns by value, so the list outlives the scripted boxes that are destroyed
    // here.
    return boxes.Shown();
  };
  {
    const std::vector<platform::MsgShown> shown = openAnswering("held.ZB12", platform::MsgAnswer::Yes);
    // At least one box, not exactly one: after Yes the file is read, and further messages may
    // follow the question.
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "既存データを開く: held.ZB12");
    EXPECT_EQ(shown[0].text.rfind("このファイルは他のウィンドウ（" + other.Named() + "）で開かれています。", 0), 0u)
        << shown[0].text;
    EXPECT_EQ(shown[0].text.find("読み取り専用属性"), std::string::npos);
  }
  // Yes opens the held file for reading only, which the session flag and the end of the caption
  // both show.
  EXPECT_TRUE(doc_->Session.OpenedReadOnly);
  EXPECT_EQ(Caption(), "はりの計算 - [held.ZB12] (読み取り専用)");
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data("held.ZB12").string());
    platform::ScriptedMessageBoxes boxes;
    // Saving under the name just opened is still refused, since the other window goes on holding
    // that file.
    window_->Files().BtnSave_Click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "このファイルは他のウィンドウで開かれているので同名での保存はできません．");
  }
  {
    const std::vector<platform::MsgShown> shown = openAnswering("ro.ZB12", platform::MsgAnswer::Cancel);
    // Cancel ends the command at the question, so no message about a finished reading follows.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("このファイルは読み取り専用属性になっています。", 0), 0u);
  }
}

TEST_F(BolkFileCommandsTest, OpenWhileChangedAndCancelledLeavesEverything) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.DataChanged = true;
  const Held before = Now();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  window_->Files().BtnRead_Click();
  // The question about changed data comes before the file dialog, so Cancel means that no path is
  // ever asked for.
  EXPECT_TRUE(files.Requests().empty());
  ExpectUnchanged(before);
}

TEST_F(BolkFileCommandsTest, ASaveDuringAContinuousCalculationIsRefusedAndKeepsTheMark) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.DataChanged = true;
  doc_->Session.BatchRunning = true;
  const Held before = Now();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnSave_Click();
  // The refusal also comes before the file dialog, which is why no path is queued.
  EXPECT_TRUE(files.Requests().empty()) << "no file is chosen";
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "現データ保存");
  ExpectUnchanged(before);
}

TEST_F(BolkFileCommandsTest, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheMark) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.DataChanged = true;
  const Held before = Now();
  // The parent folder does not exist, so the extension is accepted and the writing itself fails.
  const std::string target = (Root() / "no such folder" / "saved.ZB12").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(target);
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnSave_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "現データ保存");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(boxes.Shown()[0].text.rfind("データ保存に失敗しました．", 0), 0u) << boxes.Shown()[0].text;
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(doc_->Model.Nodes.Count, before.Model.Nodes.Count);
  EXPECT_EQ(Caption(), before.Caption);
  // The lock stays with the sample: a failed save must not move it to the file that was never
  // written.
  EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), before.LockPath);
  EXPECT_TRUE(doc_->Session.DataChanged);
}

TEST_F(BolkFileCommandsTest, ANameOfNoLayoutIsRefusedAndNothingIsWritten) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.DataChanged = true;
  platform::ScriptedFileDialogs files;
  // Here the folder exists and the extension is at fault, so the refusal has to come before a file
  // is created.
  files.QueuePath(Data("beam.abc").string());
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnSave_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_FALSE(fs::exists(Data("beam.abc")));
  EXPECT_TRUE(doc_->Session.DataChanged);
}

TEST_F(BolkFileCommandsTest, SaveWritesTheFileHoldsItAndClearsTheMark) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.DataChanged = true;
  // A comma and quotation marks would upset a delimited text line if written as they are; the
  // title read back below has to be identical.
  doc_->Model.Info.Title = "タイトル, \"引用\" 付き";
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("saved").string());  // the layout's extension is added
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnSave_Click();
  const std::string saved = Data("saved.ZB12").string();
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "現データを保存する");
  EXPECT_EQ(files.Requests()[0].defaultSuffix, "ZB12");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, saved + "にデータを保存しました．");
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(Caption(), "はりの計算 - [saved.ZB12]");
  // Saving under a new name moves the lock: the new file is held and the sample's lock file is
  // gone.
  EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), saved);
  EXPECT_FALSE(fs::exists(lock::DataFileLock::LockFilePath(SamplePath())));
  // The file is read from disk into a separate model, so the comparison does not merely look at
  // the values in memory.
  const BeamFileRead back = ReadBeamFile(saved, {});
  EXPECT_EQ(back.Model.Info.Title, doc_->Model.Info.Title);
  // The loop below relies on equal counts, so a difference stops the test here.
  ASSERT_EQ(back.Model.Nodes.Count, doc_->Model.Nodes.Count);
  // Records are numbered from 1, so the loop runs from 1 up to and including Count.
  for (int i = 1; i <= doc_->Model.Nodes.Count; ++i) {
    EXPECT_DOUBLE_EQ(back.Model.Nodes.Rec[i].X, doc_->Model.Nodes.Rec[i].X);
    EXPECT_EQ(back.Model.Nodes.Rec[i].SupportKind, doc_->Model.Nodes.Rec[i].SupportKind);
    EXPECT_DOUBLE_EQ(back.Model.Nodes.Rec[i].SpringK, doc_->Model.Nodes.Rec[i].SpringK);
  }
}

TEST_F(BolkFileCommandsTest, SaveWithoutNodesSaysThereIsNothingToSave) {
  ASSERT_TRUE(StartOnSample());
  // The count alone decides that there is nothing to save; the node records themselves are left
  // filled.
  doc_->Model.Nodes.Count = 0;
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  window_->Files().BtnSave_Click();
  EXPECT_TRUE(files.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "保存するデータがありません。");
}

// New asks; No keeps the materials, Yes makes them new; the file and its
// caption stay, so that a later save proposes the same file.
TEST_F(BolkFileCommandsTest, NewEmptiesTheBeamAndKeepsTheMaterialsOnNo) {
  ASSERT_TRUE(StartOnSample());
  // A copy and not a reference, because New works on the same record and a reference would compare
  // it with itself.
  const BeamMaterial first = doc_->Model.Materials.Rec[1];
  // An unnamed first material would let the check after Yes pass without New having cleared
  // anything.
  ASSERT_FALSE(first.Name.empty());
  const std::string caption = Caption();
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    window_->Files().BtnNew_Click();
    // Cancel stops the command before anything is emptied, so the sample's 5 nodes remain.
    EXPECT_EQ(doc_->Model.Nodes.Count, 5);
  }
  MaterialPage& materials = window_->Input().Materials();
  // This button jumps to the last material. Leaving the table away from the first one makes the
  // return to 1 after New visible.
  materials.BtnScroll[5]->click();
  ASSERT_EQ(doc_->Model.Materials.Current, kMaxMaterials);
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::No);
    window_->Files().BtnNew_Click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "新規（現データの消去）");
    EXPECT_EQ(doc_->Model.Nodes.Count, 0);
    EXPECT_EQ(doc_->Model.MoveNodes.Count, 0);
    EXPECT_EQ(doc_->Model.Materials.Rec[1], first);
    EXPECT_EQ(Caption(), caption);
    // The material table back at its first material.
    EXPECT_EQ(doc_->Model.Materials.Current, 1);
    // The label must follow the model's current material, so both the number and the shown text
    // are checked.
    EXPECT_EQ(materials.LblScroll->text(), "1/200");
  }
  {
    platform::ScriptedMessageBoxes boxes;
    // The beam is already empty by now, yet New still takes an answer, and Yes clears the
    // materials that No had kept.
    boxes.QueueAnswer(platform::MsgAnswer::Yes);
    window_->Files().BtnNew_Click();
    EXPECT_TRUE(doc_->Model.Materials.Rec[1].Name.empty());
    EXPECT_EQ(doc_->Session.Paths.DataFileName, "sample.ZB12");
    // An emptied beam counts as unchanged, even though it no longer matches the file whose name is
    // kept.
    EXPECT_FALSE(doc_->Session.DataChanged);
  }
}

}  // namespace
}  // namespace beam
