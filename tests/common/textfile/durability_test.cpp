// What the writers make durable, seen through the sync calls they make: a
// file written whole has its data synced before it bears its name and its
// folder synced once it does; every member of a file set is synced before
// the set is put in place, and the folder after; a calculation's work file
// is not synced at all.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/textfile/file_set.h"
#include "common/textfile/sync_calls.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace textfile {
namespace {

SyncCall Of(SyncKind kind, const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return SyncCall{kind, st.st_dev, st.st_ino};
}

// Where the call is among the calls; -1 when it is not there.
long Place(const std::vector<SyncCall>& calls, const SyncCall& call) {
  const auto at = std::find(calls.begin(), calls.end(), call);
  return at == calls.end() ? -1 : static_cast<long>(at - calls.begin());
}

class Durability : public ::testing::Test {
 protected:
  testsupport::TempFolder tmp_{"durability_test"};
  const std::string folder_ = tmp_.Path().string();
  std::string At(const std::string& name) const { return (tmp_.Path() / name).string(); }
};

// A new file and one that replaces another, written at once and through
// the writer step by step: the file's data is synced before the rename (at
// Prepare, while the target still holds the old file) and the folder after.
TEST_F(Durability, AFileWrittenWholeIsSyncedThenItsFolder) {
  WriteFileAtomic(At("old.dat"), "old");
  for (const char* name : {"new.dat", "old.dat"}) {
    SCOPED_TRACE(name);
    SyncCallRecorder recorder;
    WriteFileAtomic(At(name), "contents");
    const std::vector<SyncCall> calls = recorder.Calls();
    const long data = Place(calls, Of(SyncKind::FileData, At(name)));
    const long entries = Place(calls, Of(SyncKind::FolderEntries, folder_));
    EXPECT_GE(data, 0) << "the file's data";
    EXPECT_GT(entries, data) << "the folder, after the file";
  }

  SyncCallRecorder recorder;
  AtomicFileWriter writer(At("old.dat"));
  writer.Write("step by step");
  writer.Prepare();
  EXPECT_EQ(ReadFileBytes(At("old.dat")), "contents") << "not renamed yet";
  ASSERT_EQ(recorder.Calls().size(), 1u);
  EXPECT_EQ(recorder.Calls()[0].Kind, SyncKind::FileData);
  writer.Commit();
  ASSERT_EQ(recorder.Calls().size(), 2u);
  EXPECT_EQ(recorder.Calls()[0], Of(SyncKind::FileData, At("old.dat")));
  EXPECT_EQ(recorder.Calls()[1], Of(SyncKind::FolderEntries, folder_));
}

TEST_F(Durability, AWorkFileIsNotSynced) {
  SyncCallRecorder recorder;
  WriteFileAtomic(At("work.tmp"), "scratch", textfile::Durability::WorkFile);
  EXPECT_EQ(ReadFileBytes(At("work.tmp")), "scratch");
  EXPECT_TRUE(recorder.Calls().empty());
}

// Every member of a set, the last one included, has its data synced before
// the journal that decides the change (a member not synced could be lost
// with the journal gone), and the folder is synced once they are in place.
TEST_F(Durability, EveryMemberOfAFileSetIsSyncedBeforeTheSetIsInPlace) {
  WriteFileAtomic(At("b.dat"), "old b");
  const std::vector<FileSetEntry> files{{"a.dat", "A"}, {"b.dat", "B"}, {"c.dat", "C"}};
  std::vector<std::size_t> syncsAtStep;
  SyncCallRecorder recorder;
  WriteFileSet(folder_, files, [&] { syncsAtStep.push_back(recorder.Calls().size()); });
  const std::vector<SyncCall> calls = recorder.Calls();
  // The steps: each member prepared, the journal put, each member in
  // place, the journal gone.
  ASSERT_EQ(syncsAtStep.size(), files.size() * 2 + 2);
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].Name);
    const long data = Place(calls, Of(SyncKind::FileData, At(files[i].Name)));
    ASSERT_GE(data, 0) << "the member's data";
    EXPECT_LT(static_cast<std::size_t>(data), syncsAtStep[i]) << "synced when it was prepared";
  }
  const SyncCall folder = Of(SyncKind::FolderEntries, folder_);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), folder) << "the folder last, with every member in place";
  // The journal itself (its data, then the folder) before any member takes
  // its place.
  const std::size_t prepared = syncsAtStep[files.size() - 1];
  const std::size_t journalPut = syncsAtStep[files.size()];
  ASSERT_GE(journalPut, prepared + 2);
  EXPECT_EQ(calls[prepared].Kind, SyncKind::FileData) << "the journal's data";
  EXPECT_EQ(calls[journalPut - 1], folder) << "the journal's name";
}

}  // namespace
}  // namespace textfile
