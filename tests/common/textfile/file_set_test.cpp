// Several files of a folder replaced as one change: the modes kept, a
// target that may not be changed refused before anything is written, an
// error while the files are put in place putting the old ones back, a
// writer killed after the change was decided completed from its journal
// (and only such a writer's, of this machine, that has ended), and the
// journal's own reader.

#include "common/textfile/file_set.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_folder.h"

namespace textfile {
namespace {

namespace fs = std::filesystem;

class FileSetTest : public ::testing::Test {
 protected:
  testsupport::TempFolder tmp_{"file_set_test"};
  const std::string folder_ = tmp_.Path().string();

  std::string At(const std::string& name) const { return (tmp_.Path() / name).string(); }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(At(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Put(const std::string& name, const std::string& bytes, fs::perms mode) const {
    std::ofstream(At(name), std::ios::binary) << bytes;
    fs::permissions(At(name), mode);
  }
  fs::perms Mode(const std::string& name) const { return fs::status(At(name)).permissions(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Two files there with modes of their own, and a new one.
  void PutOldFiles() const {
    Put("shape.csv", "old rows", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::group_write);  // 0660
    Put("shape.bmp", "old picture", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);  // 0640
  }
  static std::vector<FileSetEntry> NewFiles() {
    return {{"shape.bmp", "new picture"}, {"shape.dxf", "new drawing"}, {"shape.csv", "new rows"}};
  }
};

TEST_F(FileSetTest, ReplacesTheFilesTogetherKeepingTheirModes) {
  PutOldFiles();
  const mode_t mask = ::umask(022);
  ::umask(mask);
  WriteFileSet(folder_, NewFiles());
  EXPECT_EQ(Bytes("shape.csv"), "new rows");
  EXPECT_EQ(Bytes("shape.bmp"), "new picture");
  EXPECT_EQ(Bytes("shape.dxf"), "new drawing");
  EXPECT_EQ(Mode("shape.csv"), fs::perms(0660));
  EXPECT_EQ(Mode("shape.bmp"), fs::perms(0640));
  EXPECT_EQ(Mode("shape.dxf"), fs::perms(0666 & ~mask));
  // No journal and no temporary file stay behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"shape.bmp", "shape.csv", "shape.dxf"}));
}

TEST_F(FileSetTest, ATargetThatMayNotBeChangedIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    std::vector<FileSetEntry> files;
    std::string named;   // the file the message names
    std::string reason;  // what it says of it
  };
  fs::create_directory(At("shape.dxf"));
  Put("locked.bmp", "kept", fs::perms::owner_read | fs::perms::group_read);
  PutOldFiles();
  const Case cases[] = {
      {"a read-only file", {{"shape.csv", "new"}, {"locked.bmp", "new"}}, "locked.bmp", "読み取り専用のファイルです"},
      {"a folder in a file's place", {{"shape.csv", "new"}, {"shape.dxf", "new"}}, "shape.dxf", "ファイルではなくフォルダです"},
      {"a name with a folder part", {{"shape.csv", "new"}, {"../shape.csv", "new"}}, "../shape.csv", "ファイル名が正しくありません"},
      {"one file twice", {{"shape.csv", "new"}, {"shape.csv", "newer"}}, "shape.csv", "ファイル名が正しくありません"},
  };
  const std::vector<std::string> before = Entries();
  for (const Case& c : cases) {
    try {
      WriteFileSet(folder_, c.files);
      ADD_FAILURE() << "written: " << c.what;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(At(c.named)), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_EQ(Entries(), before) << c.what;
    EXPECT_EQ(Bytes("shape.csv"), "old rows") << c.what;
    EXPECT_EQ(Bytes("locked.bmp"), "kept") << c.what;
  }
}

// A rename that fails once the change is decided (here a folder put in the
// last file's place after the journal stood) puts back the files already
// replaced and removes the one made new.
TEST_F(FileSetTest, AFailureWhileTheFilesArePutInPlacePutsTheOldOnesBack) {
  PutOldFiles();
  int steps = 0;
  const FileSetStep sabotage = [&] {
    if (++steps != 4) return;  // three files written beside their targets, then the journal
    fs::remove(At("shape.csv"));
    fs::create_directory(At("shape.csv"));
  };
  EXPECT_THROW(WriteFileSet(folder_, NewFiles(), sabotage), FileError);
  EXPECT_EQ(Bytes("shape.bmp"), "old picture");
  EXPECT_EQ(Mode("shape.bmp"), fs::perms(0640));
  EXPECT_FALSE(fs::exists(At("shape.dxf")));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"shape.bmp", "shape.csv"}));
}

// Killed after the journal was put in place, before any file was: the
// folder still holds the old files and the journal; the next save into the
// folder does not take the journal for a temporary file; a journal whose
// writer still holds it, and one made on another machine, are left alone;
// the completion puts every new file in place with the old modes.
TEST_F(FileSetTest, AWriterKilledAfterTheDecisionIsCompletedFromItsJournal) {
  PutOldFiles();
  const auto write = [this](const FileSetStep& step) { WriteFileSet(folder_, NewFiles(), step); };
  ASSERT_EQ(testsupport::RunWriterKilledAfterStep(write, 4), testsupport::WriterEnd::Killed);
  EXPECT_EQ(Bytes("shape.csv"), "old rows");
  WriteFileAtomic(At("other.txt"), "x");  // removes the killed writer's temporary files
  std::vector<std::string> journals;
  for (const std::string& name : Entries())
    if (name != "other.txt" && !name.starts_with("shape.")) journals.push_back(name);
  ASSERT_EQ(journals.size(), 1u);
  const std::string left = journals[0];
  EXPECT_TRUE(MadeByEndedProcess(left, ".journal")) << left;

  // The machine's part of the name: between ".zenk-" and the process id.
  const std::size_t hostAt = left.find(".zenk-") + 6;
  std::string elsewhere = left;
  elsewhere.replace(hostAt, left.find('-', hostAt) - hostAt, "elsewhere");
  fs::copy_file(At(left), At(elsewhere));
  {
    const int held = ::open(At(left).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // as a writer still at work holds it
    CompleteInterruptedFileSets(folder_);
    EXPECT_EQ(Bytes("shape.csv"), "old rows");
    ::close(held);
  }
  CompleteInterruptedFileSets(folder_);
  EXPECT_EQ(Bytes("shape.csv"), "new rows");
  EXPECT_EQ(Bytes("shape.bmp"), "new picture");
  EXPECT_EQ(Bytes("shape.dxf"), "new drawing");
  EXPECT_EQ(Mode("shape.csv"), fs::perms(0660));
  EXPECT_EQ(Mode("shape.bmp"), fs::perms(0640));
  EXPECT_EQ(Entries(), (std::vector<std::string>{elsewhere, "other.txt", "shape.bmp", "shape.csv", "shape.dxf"}));
}

// The journal cannot be put into the folder (here the folder gave way to a
// file once the new files stood beside their targets): the refusal names
// the folder and the files of the set, not the hidden journal, says that
// nothing changed and what to look at.
TEST_F(FileSetTest, AJournalThatCannotBePutInPlaceIsToldByTheFolderAndItsFiles) {
  PutOldFiles();
  const fs::path moved = tmp_.Path().string() + "-moved";
  int steps = 0;
  const FileSetStep sabotage = [&] {
    if (++steps != 3) return;  // the three new files written beside their targets
    fs::rename(tmp_.Path(), moved);
    std::ofstream(tmp_.Path()) << "a file where the folder was";
  };
  try {
    WriteFileSet(folder_, NewFiles(), sabotage);
    ADD_FAILURE() << "written";
  } catch (const FileError& e) {
    const std::string text = e.what();
    EXPECT_EQ(e.File(), folder_);
    EXPECT_EQ(text.rfind(folder_ + ": ", 0), 0u) << text;
    for (const char* name : {"shape.bmp", "shape.dxf", "shape.csv"}) EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_EQ(text.find(".journal"), std::string::npos) << text;
    EXPECT_NE(text.find("どのファイルも変更していません"), std::string::npos) << text;
    EXPECT_NE(text.find("もう一度やり直してください"), std::string::npos) << text;
  }
  fs::remove(tmp_.Path());
  fs::rename(moved, tmp_.Path());
  EXPECT_EQ(Bytes("shape.csv"), "old rows");
  EXPECT_EQ(Bytes("shape.bmp"), "old picture");
  EXPECT_FALSE(fs::exists(At("shape.dxf")));
}

// A journal left in the folder that cannot be read stops every set written
// into the folder: the refusal names the folder, the files to be written
// and the journal, and says that it is to be taken away once the files are
// checked; after that the folder takes a set again.
TEST_F(FileSetTest, AJournalThatCannotBeReadSaysWhatToDo) {
  PutOldFiles();
  const std::string journal = NameOfThisProcess("file-set", ".journal");
  Put(journal, "ZENK-FILE-SET 1\n3\n9 4", fs::perms(0644));  // cut short
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      WriteFileSet(folder_, NewFiles());
      ADD_FAILURE() << "written over an unread journal";
    } catch (const FileError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind(folder_ + ": ", 0), 0u) << text;
      for (const std::string& part : {std::string("shape.bmp、shape.dxf、shape.csv"), journal, std::string("削除し")})
        EXPECT_NE(text.find(part), std::string::npos) << part << ": " << text;
    }
    EXPECT_EQ(Bytes("shape.csv"), "old rows");
  }
  try {
    CompleteInterruptedFileSets(folder_);
    ADD_FAILURE() << "completed";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(journal), std::string::npos) << e.what();
  }
  fs::remove(At(journal));
  WriteFileSet(folder_, NewFiles());
  EXPECT_EQ(Bytes("shape.csv"), "new rows");
}

TEST(FileSetJournal, ReadsBackWhatWasWrittenAndRefusesAnythingElse) {
  const std::vector<FileSetEntry> files = {{"H.bmp", std::string("BM\0\n\r\xff", 6)}, {"H.csv", ""}, {"長い名前.dxf", "0\r\n"}};
  const std::string journal = FileSetJournalBytes(files);
  EXPECT_EQ(ReadFileSetJournal(journal), files);
  EXPECT_EQ(ReadFileSetJournal(FileSetJournalBytes({})), std::vector<FileSetEntry>{});
  const std::string refused[] = {
      "",
      journal.substr(0, journal.size() - 1),        // cut short
      journal + "x",                                 // more after its end
      FileSetJournalBytes({{"../H.csv", "x"}}),     // a file outside its folder
      FileSetJournalBytes({{"sub/H.csv", "x"}}),
      FileSetJournalBytes({{"..", "x"}}),
      FileSetJournalBytes({{"", "x"}}),
      "ZENK-FILE-SET 1\n2\n5 1\nH.csvxEND\n",       // fewer files than it says
      "ZENK-FILE-SET 1\n1\n5 99999999999999999999\nH.csvxEND\n",
      "ZENK-FILE-SET 2\n0\nEND\n",
      "ZENK-FILE-SET 1\n01\n5 1\nH.csvxEND\n",  // not as the writer writes its numbers
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(ReadFileSetJournal(bytes)) << bytes;
}

}  // namespace
}  // namespace textfile
