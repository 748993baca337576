// The undo log: recording, undo and redo with snapshot files in a real
// folder, refusals that leave the history as it was, and the reset that
// deletes snapshot files.

#include "common/undo/undo_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/env/app_env.h"
#include "platform/core/environment.h"

namespace undo {
namespace {

namespace fs = std::filesystem;

constexpr char kTemp[] = "ZENK3DTMP_";

// A pid that never runs: above every pid_max of Linux.
constexpr std::uint32_t kDeadPid = 0x7FFFFFF0u;

// The fixture stands in for the program around the log: a real folder, a text as the model, and a
// list of the snapshot accesses in the order they happen.
class UndoLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The process id and a random number keep test runs at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("zenk_undo_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    fs::create_directories(dir_);
    files_.WorkDir = dir_.string();
    files_.TempPrefix = kTemp;
    files_.ProcessId = platform::ProcessId();
    files_.ProcessPrefix = kTemp + env::HexProcessId(files_.ProcessId);
    // Must come after files_ is filled, since the reset looks for old snapshots by that folder and
    // prefix.
    InitUndo(log_, files_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The model is a text; snapshots hold it, and every access is noted.
  SnapshotWriter Writer() {
    // The model is read when the log calls the writer, not when the writer is made, so the file
    // holds the model of that moment.
    return [this](const std::string& path) {
      calls_.push_back("write " + fs::path(path).filename().string());
      std::ofstream(path) << model_;
    };
  }
  SnapshotSwap Swap() {
    SnapshotSwap s;
    s.Write = Writer();
    s.Read = [this](const std::string& path) {
      calls_.push_back("read " + fs::path(path).filename().string());
      std::ifstream in(path);
      std::stringstream ss;
      ss << in.rdbuf();
      model_ = ss.str();
    };
    return s;
  }
  std::string Name(char list, int n) const { return files_.ProcessPrefix + list + std::to_string(n) + ".ct$"; }

  void Record(std::int16_t kind, const std::string& oldText, const std::string& newText, std::int16_t index = 0) {
    AddUndoLog(log_, kind, index, oldText, newText, files_, Writer());
  }
  // Both halves of a step: the replay and the call that ends it. Tests that look at the state in
  // between call ExecUndoRedo themselves.
  UndoReplay Step(const char* direction) {
    UndoReplay r = ExecUndoRedo(log_, direction, files_, Swap());
    FinishUndoRedo(log_);
    return r;
  }
  // A snapshot command: the snapshot of the unchanged model, then the change.
  void Command(std::int16_t kind, const std::string& result) {
    // The two texts only have to differ, as equal ones record nothing. Recording must come before
    // the change, or the snapshot would hold the new model and undo would restore nothing.
    Record(kind, "0", "1");
    model_ = result;
  }

  fs::path dir_;
  UndoFiles files_;
  UndoLog log_;
  std::string model_ = "A";
  std::vector<std::string> calls_;
};

// Whoever makes a step, the log tells of it once the step is over, with the
// buttons it leaves; a call that changes nothing tells nothing.
TEST_F(UndoLogTest, EveryStepIsToldOnceItIsOver) {
  std::vector<UndoButtons> told;
  // Set after SetUp's reset, so that reset is not among the steps told.
  log_.Changed = [&] { told.push_back(SetUndoRedoBtn(log_)); };
  // Clears the list after comparing, so each check sees only what was told since the one before.
  const auto expect = [&](const std::vector<UndoButtons>& buttons, const char* step) {
    EXPECT_EQ(told, buttons) << step;
    told.clear();
  };
  Record(2, "1", "2");
  expect({{true, false}}, "recorded");
  // Equal to the old text once the blanks around it are trimmed.
  Record(2, "2", " 2 ");
  expect({}, "nothing recorded");
  ExecUndoRedo(log_, "U", files_, Swap());
  expect({}, "undo replaying");
  FinishUndoRedo(log_);
  expect({{false, true}}, "undo over");
  ExecUndoRedo(log_, "U", files_, Swap());
  // With no entry left the call itself tells the buttons, and no FinishUndoRedo is needed.
  expect({{false, true}}, "nothing to undo");
  Step("R");
  told.clear();
  DropRedoStep(log_);  // no redo entry: the counters stay
  expect({{true, false}}, "redo dropped");

  // The mark is taken with one entry in the log. The command adds an entry and a snapshot file,
  // and withdrawing takes both back, to position 1 and no files.
  const UndoMark mark = MarkUndo(log_);
  Command(90, "B");
  told.clear();
  WithdrawUndo(log_, mark);
  EXPECT_EQ(log_.UndoPos, 1);
  EXPECT_EQ(log_.UndoFileCount, 0);
  expect({{true, false}}, "snapshot withdrawn");
  Step("U");
  told.clear();
  // The undo moved the last entry to the redo list; dropping it there leaves both lists empty, as
  // after a command rolled back for good.
  DropRedoStep(log_);
  EXPECT_EQ(log_.RedoPos, 0);
  expect({{false, false}}, "rolled back");
  InitUndo(log_, files_);
  expect({{false, false}}, "reset");
}

TEST_F(UndoLogTest, UnchangedTextsKindZeroAndSwitchesOffRecordNothing) {
  Record(2, "1", "2", 5);
  Step("U");
  // One redo entry is put in place first: a record wrongly accepted below would clear it and show.
  ASSERT_EQ(log_.RedoPos, 1);
  Record(2, " 5 ", "5");
  Record(0, "1", "2");
  log_.UndoSwitches[1] = false;
  Record(3, "1", "2");
  log_.UndoSwitches[1] = true;
  EXPECT_EQ(log_.UndoPos, 0);
  EXPECT_EQ(log_.RedoPos, 1);  // the redo list is kept
  EXPECT_EQ(SetUndoRedoBtn(log_), (UndoButtons{false, true}));

  const UndoReplay redo = Step("R");
  EXPECT_TRUE(redo.Done);
  EXPECT_FALSE(redo.IsUndo);
  EXPECT_EQ(redo.Kind, 2);
  EXPECT_EQ(redo.Index, 5);
  // A redo hands back the new text, an undo the old one.
  EXPECT_EQ(redo.Text, "2");
  EXPECT_EQ(SetUndoRedoBtn(log_), (UndoButtons{true, false}));

  Record(4, "x", "y");  // a new change drops the redo list
  EXPECT_EQ(log_.RedoPos, 0);
}

TEST_F(UndoLogTest, TheEntryBeyondTheCapacityGrowsBothTablesAndEveryEntryStaysReachable) {
  // One entry more than the first capacity of 100. The blanks at the outer ends are there to be
  // trimmed: " old1" comes back as "old1".
  for (int i = 1; i <= 101; ++i) Record(2, " old" + std::to_string(i), "new" + std::to_string(i) + " ", i);
  EXPECT_EQ(log_.UndoCapacity, 200);
  // The tables have one slot more than the capacity, 201 for 200. The redo table grows along, so
  // that all 101 entries can be undone into it.
  EXPECT_EQ(log_.UndoEntries.size(), 201u);
  EXPECT_EQ(log_.RedoEntries.size(), 201u);
  UndoReplay r;
  for (int i = 101; i >= 1; --i) {
    r = Step("U");
    ASSERT_EQ(r.Index, i);
    ASSERT_EQ(r.Text, "old" + std::to_string(i));
  }
  EXPECT_FALSE(Step("U").Done);  // nothing left: the buttons only
  for (int i = 1; i <= 101; ++i) {
    r = Step("R");
    ASSERT_EQ(r.Text, "new" + std::to_string(i));
  }
  EXPECT_EQ(log_.UndoPos, 101);
  EXPECT_EQ(log_.RedoPos, 0);
}

TEST_F(UndoLogTest, SnapshotEntriesSwapTheirFilesInOrder) {
  Command(90, "B");
  Command(91, "C");
  EXPECT_EQ(calls_, (std::vector<std::string>{"write " + Name('U', 1), "write " + Name('U', 2)}));

  calls_.clear();
  UndoReplay r = Step("U");
  EXPECT_TRUE(r.Swapped);
  EXPECT_EQ(r.Kind, 91);
  // The present model is saved for redo before the undo snapshot replaces it; the other way round,
  // C would be lost. R takes number 1 because the redo files have their own count.
  EXPECT_EQ(calls_, (std::vector<std::string>{"write " + Name('R', 1), "read " + Name('U', 2)}));
  EXPECT_EQ(model_, "B");
  calls_.clear();
  Step("R");
  // The undo gave number 2 back, so the redo writes U2 again.
  EXPECT_EQ(calls_, (std::vector<std::string>{"write " + Name('U', 2), "read " + Name('R', 1)}));
  EXPECT_EQ(model_, "C");

  Step("U");
  Step("U");
  // R1 now holds C and R2 holds B. The redo steps below read them from the highest number down,
  // which restores B and then C.
  EXPECT_EQ(model_, "A");
  EXPECT_EQ(log_.UndoFileCount, 0);
  EXPECT_EQ(log_.RedoFileCount, 2);
  Step("R");
  Step("R");
  EXPECT_EQ(model_, "C");
  EXPECT_EQ(log_.UndoFileCount, 2);
  EXPECT_EQ(log_.RedoFileCount, 0);
  EXPECT_EQ(log_.UndoSwitches, (std::array<bool, 2>{true, true}));
}

TEST_F(UndoLogTest, SnapshotThatCannotBeWrittenIsNotRecorded) {
  Record(2, "1", "2");
  Step("U");
  // A plain runtime_error, which the log must turn into a FileError that keeps the message.
  const auto failing = [](const std::string&) { throw std::runtime_error("disk full"); };
  try {
    AddUndoLog(log_, 90, 0, "0", "1", files_, failing);
    // Reached only if nothing was thrown.
    ADD_FAILURE() << "recorded";
  } catch (const textfile::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos);
  }
  EXPECT_EQ(log_.UndoPos, 0);
  EXPECT_EQ(log_.UndoFileCount, 0);
  EXPECT_EQ(log_.RedoPos, 1);  // nothing recorded: the redo list stays
  Command(90, "B");  // the next snapshot takes number 1
  EXPECT_EQ(calls_.back(), "write " + Name('U', 1));
}

TEST_F(UndoLogTest, MissingOrUnreadableSnapshotLeavesModelAndHistoryAsTheyWere) {
  Command(90, "B");
  Command(91, "C");
  // A full copy, since the refused undo is compared with it field by field.
  const UndoLog before = log_;
  fs::remove(dir_ / Name('U', 2));
  try {
    ExecUndoRedo(log_, "U", files_, Swap());
    ADD_FAILURE() << "undone without its snapshot";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), (dir_ / Name('U', 2)).string());  // the missing snapshot is named
  }
  EXPECT_EQ(model_, "C");
  EXPECT_EQ(log_.UndoPos, before.UndoPos);
  EXPECT_EQ(log_.RedoPos, before.RedoPos);
  EXPECT_EQ(log_.UndoFileCount, before.UndoFileCount);
  EXPECT_EQ(log_.RedoFileCount, before.RedoFileCount);
  EXPECT_EQ(log_.RedoEntries, before.RedoEntries);
  EXPECT_EQ(log_.UndoSwitches, before.UndoSwitches);

  // Written again, but the reader refuses it.
  std::ofstream(dir_ / Name('U', 2)) << "B";
  // Only the reader is replaced. The writer still works, so the failure comes after the redo
  // snapshot was written, and the counts must still stay as they were.
  SnapshotSwap refusing = Swap();
  refusing.Read = [](const std::string&) { throw std::runtime_error("データ読込に失敗しました．"); };
  EXPECT_THROW(ExecUndoRedo(log_, "U", files_, refusing), textfile::FileError);
  EXPECT_EQ(model_, "C");
  EXPECT_EQ(log_.RedoFileCount, 0);
  EXPECT_EQ(log_.UndoFileCount, 2);

  // A reader's refusal keeps its file and line behind what failed.
  refusing.Read = [](const std::string& path) { throw textfile::FileError(path, 12, "数値を読めません"); };
  try {
    ExecUndoRedo(log_, "U", files_, refusing);
    ADD_FAILURE() << "undone from a refused snapshot";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), (dir_ / Name('U', 2)).string());
    EXPECT_EQ(e.Line(), 12);
    // The log puts its own sentence in front and keeps the reader's words after it.
    EXPECT_EQ(e.Cause(), "元に戻す操作を実行できませんでした。数値を読めません");
  }
  EXPECT_EQ(model_, "C");
  EXPECT_EQ(log_.UndoFileCount, 2);

  // Nothing was lost: the undo works once the snapshot reads.
  Step("U");
  EXPECT_EQ(model_, "B");
  Step("R");
  EXPECT_EQ(model_, "C");
}

TEST_F(UndoLogTest, SixteenBitCountersRefuseInsteadOfOverflowing) {
  // The counters are set by hand to a full table near the limit, to spare thousands of records.
  // The next growth would pass 32767, the most a signed 16 bit number holds, so it stops there,
  // with 32767 + 1 slots.
  log_.UndoCapacity = 32700;
  log_.UndoPos = 32700;
  Record(2, "1", "2");
  EXPECT_EQ(log_.UndoCapacity, kMaxUndoEntries);
  EXPECT_EQ(log_.UndoEntries.size(), 32768u);
  log_.UndoPos = kMaxUndoEntries;
  // At the limit the table cannot grow, so the record is refused by an exception and the position
  // stays.
  EXPECT_THROW(Record(2, "1", "2"), textfile::FileError);
  EXPECT_EQ(log_.UndoPos, kMaxUndoEntries);
}

TEST_F(UndoLogTest, InitUndoDeletesOwnAndDeadFilesAndKeepsThoseOfARunningInstance) {
  // The parent process outlives this check, so its id serves as that of another running instance.
  const std::uint32_t live = static_cast<std::uint32_t>(getppid());
  ASSERT_TRUE(platform::ProcessRuns(live));
  ASSERT_FALSE(platform::ProcessRuns(kDeadPid));
  const std::string own = files_.ProcessPrefix;
  const std::string other = kTemp + env::HexProcessId(live);
  const std::string dead = kTemp + env::HexProcessId(kDeadPid);
  // Has the temporary prefix but no process id, so its owner cannot be told; it has to stay while
  // another instance runs.
  const std::string counter = std::string(kTemp) + "frame(ｸﾛｰﾝ1).ct$";
  const std::vector<std::string> gone{own + "U1.ct$", own + "R12.ct$", dead + "U3.ct$"};
  // The last two differ from a snapshot in one point each: the history copy has another prefix,
  // the own file another extension.
  const std::vector<std::string> kept{other + "U2.ct$", counter, "ZENK3D12_250131140509_frame1.ct$",
                                      own + "U1.txt"};
  for (const auto& n : gone) std::ofstream(dir_ / n) << "x";
  for (const auto& n : kept) std::ofstream(dir_ / n) << "x";
  Record(2, "1", "2");

  EXPECT_EQ(InitUndo(log_, files_), (UndoButtons{false, false}));
  EXPECT_EQ(log_.UndoPos, 0);
  // The table is back at its first size, 100 entries and the extra slot, all blank.
  EXPECT_EQ(log_.UndoEntries, std::vector<UndoEntry>(101));
  for (const auto& n : gone) EXPECT_FALSE(fs::exists(dir_ / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir_ / n)) << n;

  // Alone again: the leftovers of earlier runs of the build go too.
  fs::remove(dir_ / (other + "U2.ct$"));
  InitUndo(log_, files_);
  EXPECT_FALSE(fs::exists(dir_ / counter));
  EXPECT_TRUE(fs::exists(dir_ / "ZENK3D12_250131140509_frame1.ct$"));
}

}  // namespace
}  // namespace undo
