#include "common/textfile/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "platform/core/system_error_text.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace textfile {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(SplitLinesTest, EveryLineEnd) {
  struct Case { const char* text; Lines lines; };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// Whether the last line of a file has its line end: a CR alone ends it in
// a file of CR ends, and in a file of CR LF ends is a cut between the two.
TEST(ReadFileLinesTest, ALastLineEndedByTheCrOfACrLfIsCut) {
  testsupport::TempFolder dir("read_file_lines");
  struct Case { std::string bytes; Lines lines; bool ended; };
  const Case cases[] = {
      {"", {}, true},
      {"a\r\nb\r\n", {"a", "b"}, true},
      {"a\r\nb\r", {"a", "b"}, false},
      {"a\r\nb", {"a", "b"}, false},
      {"a\rb\r", {"a", "b"}, true},
      {"a\nb\r", {"a", "b"}, true},
      {"a\r", {"a"}, false},
      {"a\n", {"a"}, true},
  };
  for (const Case& c : cases) {
    const std::string path = (dir.Path() / "lines.txt").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const FileLines read = ReadFileLines(path);
    EXPECT_EQ(read.Lines, c.lines) << c.bytes;
    EXPECT_EQ(read.LastLineEnded, c.ended) << c.bytes;
  }
  // The same where the CR LF of the first line straddles the end of the
  // first piece the reader takes (1 MiB).
  std::string big(std::size_t{1} << 20, 'x');
  big[big.size() - 1] = '\r';
  const std::string path = (dir.Path() / "big.txt").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << big << "\nb\r";
  EXPECT_FALSE(ReadFileLines(path).LastLineEnded);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << big << "b\r";
  EXPECT_TRUE(ReadFileLines(path).LastLineEnded);
}

class TextFileTest : public ::testing::Test {
 protected:
  testsupport::TempFolder tmp_{"text_file_test"};
  const fs::path folder_ = tmp_.Path();

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Every entry of a folder, so that a left-over temporary file shows.
  static std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Runs the write, expects a file error with the given code whose message
  // names the path and gives the reason in the user's words.
  static void ExpectWriteFails(const std::string& path, basic::ErrorCode code, const std::string& reason) {
    try {
      WriteTextFile(path, "new\r\n");
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.code(), code) << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_EQ(FailureReason(e), reason) << e.what();
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
};

TEST_F(TextFileTest, WriteLinesIsCp932WithCrLfAndReadsBack) {
  const Lines lines = {"NODE_DATA", "\"Ｈ－２００\",ｱ,髙", "", "−1"};
  WriteLines(Path("data.txt"), lines);
  EXPECT_EQ(Bytes(Path("data.txt")),
            "NODE_DATA\r\n\"\x82\x67\x81\x7C\x82\x51\x82\x4F\x82\x4F\",\xB1,\xFB\xFC\r\n\r\n\x81\x7C" "1\r\n");
  EXPECT_EQ(ReadLines(Path("data.txt")), (Lines{"NODE_DATA", "\"Ｈ－２００\",ｱ,髙", "", "－1"}));
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"data.txt"}));
}

// A byte that is no code page 932 character is kept (U+F780 for 0x80) and
// written back as it was.
TEST_F(TextFileTest, ReadsEveryLineEndAndKeepsInvalidBytes) {
  Put(Path("mixed.txt"), "a\r\nb\nc\rd\x80\r\n");
  const Lines read = ReadLines(Path("mixed.txt"));
  EXPECT_EQ(read, (Lines{"a", "b", "c", "d\xEF\x9E\x80"}));
  EXPECT_EQ(ReadTextFile(Path("mixed.txt")), "a\r\nb\nc\rd\xEF\x9E\x80\r\n");
  WriteLines(Path("again.txt"), read);
  EXPECT_EQ(Bytes(Path("again.txt")), "a\r\nb\r\nc\r\nd\x80\r\n");
}

// A file is read line by line (each line converted on its own) into the
// lines its whole text gives: random files of line ends of every kind,
// ASCII, code page 932 characters, lead bytes cut off by a line end or the
// file's end, and bytes that are no character.
TEST_F(TextFileTest, ReadLinesIsTheWholeTextCutIntoLines) {
  const std::string pieces[] = {"\r\n", "\n", "\r", "a,1.5", "\x82\x67", "\x81\x7c", "\xb1", "\x82", "\x80", "\xfd\xff",
                                "\x81\x0d", "\xe0", "\x88\x9f", "\"x\"", ""};
  std::uint32_t state = 3;
  for (int file = 0; file < 300; ++file) {
    std::string bytes;
    for (int i = 0; i < file % 40; ++i) {
      state = state * 1103515245u + 12345u;
      bytes += pieces[(state >> 10) % std::size(pieces)];
    }
    Put(Path("random.txt"), bytes);
    ASSERT_EQ(ReadLines(Path("random.txt")), SplitLines(FromCp932(bytes))) << file;
  }
}

// A large file is read a piece of 1 MiB at a time: every kind of line end
// (CR LF, LF, CR, CR CR LF) and code page 932 characters placed on each
// side of the first piece's edge; lines of every length over the edges of
// later pieces, a line longer than two pieces and a last line without its
// end: read into the lines the whole text gives.
TEST_F(TextFileTest, ALargeFileReadsAsItsWholeTextAcrossThePiecesItIsReadIn) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  const std::string ends[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r", "\x82\x67\r\n", "\r\x82\x67"};
  for (const std::string& end : ends) {
    for (std::size_t shift = 0; shift < 6; ++shift) {
      // The line end starts from 3 bytes before the edge to 2 after it.
      const std::string bytes = std::string(kPiece - 3 + shift, 'a') + end + "b,1.5\r\n\x88\x9f" + end + "c";
      Put(Path("edge.txt"), bytes);
      ASSERT_EQ(ReadLines(Path("edge.txt")), SplitLines(FromCp932(bytes))) << "end " << end.size() << " shift " << shift;
    }
  }
  std::string bytes;
  for (std::size_t n = 1, k = 0; bytes.size() < 2 * kPiece + 100; n = n % 300 + 1, ++k) {
    bytes += std::string(n, 'c') + ends[k % std::size(ends)];
  }
  bytes += std::string(2 * kPiece + 5, 'd') + "\r\n\x88\x9f" + "last";
  Put(Path("large.txt"), bytes);
  EXPECT_EQ(ReadLines(Path("large.txt")), SplitLines(FromCp932(bytes)));
}

TEST_F(TextFileTest, ReadingMissingFileOrFolderIsRefusedForTheWholeFile) {
  fs::create_directory(Path("sub"));
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{Path("missing.txt"), "ファイルまたはフォルダが見つかりません"}, {Path("sub"), "ファイルではなくフォルダです"}};
  for (const auto& c : cases) {
    try {
      ReadTextFile(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.code(), basic::ErrorCode::FileNotFound);
      EXPECT_EQ(e.File(), c.path);
      EXPECT_EQ(e.Line(), 0);  // the file could not be opened
      EXPECT_NE(e.Cause().find("ファイルを開けません"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
      EXPECT_EQ(FailureReason(e), c.reason) << e.what();
    }
  }
}

// /proc/self/mem opens but cannot be read, even by root.
TEST_F(TextFileTest, FileThatCannotBeReadIsRefusedForTheWholeFile) {
  fs::create_symlink("/proc/self/mem", Path("unreadable.txt"));
  try {
    ReadLines(Path("unreadable.txt"));
    ADD_FAILURE() << "read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.File(), Path("unreadable.txt"));
    EXPECT_EQ(e.Line(), 0);
    EXPECT_NE(e.Cause().find("ファイルを読めません"), std::string::npos) << e.what();
  }
}

TEST_F(TextFileTest, ReplacesExistingFileAndKeepsItsPermissions) {
  Put(Path("env.mnu"), "old contents that are longer than the new ones\r\n");
  fs::permissions(Path("env.mnu"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteTextFile(Path("env.mnu"), "new\r\n");
  EXPECT_EQ(Bytes(Path("env.mnu")), "new\r\n");
  EXPECT_EQ(fs::status(Path("env.mnu")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"env.mnu"}));
}

// Failures that can be forced even as root: the target is a folder, its
// parent is a file or missing, the target carries the read-only mark. The
// folder is left as it was: no temporary file, the old contents in place.
TEST_F(TextFileTest, FailedWriteLeavesFolderUnchanged) {
  fs::create_directory(Path("a_folder"));
  Put(Path("plain_file"), "x");
  Put(Path("locked.zs12"), "locked contents");
  fs::permissions(Path("locked.zs12"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::vector<std::string> before = Entries(folder_);

  ExpectWriteFails(Path("a_folder"), basic::ErrorCode::FileAccess, "ファイルではなくフォルダです");
  ExpectWriteFails(Path("plain_file/inside.txt"), basic::ErrorCode::PathNotFound,
                   "パスの途中にフォルダでないものがあります");
  ExpectWriteFails(Path("no_such_folder/inside.txt"), basic::ErrorCode::PathNotFound,
                   "ファイルまたはフォルダが見つかりません");
  ExpectWriteFails(Path("locked.zs12"), basic::ErrorCode::FileAccess, "読み取り専用のファイルです");
  ExpectWriteFails("", basic::ErrorCode::FileAccess, "ファイル名がありません");

  EXPECT_EQ(Entries(folder_), before);
  EXPECT_TRUE(fs::is_empty(Path("a_folder")));
  EXPECT_EQ(Bytes(Path("plain_file")), "x");
  EXPECT_EQ(Bytes(Path("locked.zs12")), "locked contents");
}

// A write that fails half way (a full disk, here a file size limit) leaves
// the old file whole and removes the partly written temporary file.
TEST_F(TextFileTest, WriteFailingHalfWayKeepsOldFile) {
  Put(Path("big.dat"), "old");
  bool failed = false;
  try {
    const testsupport::FileSizeLimit full(1024);
    WriteFileAtomic(Path("big.dat"), std::string(100000, 'z'));
  } catch (const FileError& e) {
    failed = true;
    EXPECT_NE(std::string(e.what()).find(Path("big.dat")), std::string::npos) << e.what();
    EXPECT_EQ(FailureReason(e), "ファイルが大きすぎます") << e.what();
  }

  EXPECT_TRUE(failed);
  EXPECT_EQ(Bytes(Path("big.dat")), "old");
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"big.dat"}));
}

// Saving through a symbolic link writes the file the link names, beside it,
// and keeps the link, so that link and file never part: relative and
// absolute links, a link to a link, and a link whose file is not there yet.
TEST_F(TextFileTest, WritingThroughALinkReplacesTheFileItNames) {
  fs::create_directory(folder_ / "real");
  struct Case {
    const char* link;
    std::string points;  // what the link holds
    const char* file;    // the file written, below real/
    bool exists;
  };
  const Case cases[] = {
      {"absolute.ZS12", (folder_ / "real" / "a.ZS12").string(), "a.ZS12", true},
      {"relative.ZS12", "real/b.ZS12", "b.ZS12", true},
      {"chain.ZS12", "relative.ZS12", "b.ZS12", true},
      {"dangling.ZS12", "real/new.ZS12", "new.ZS12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string file = (folder_ / "real" / c.file).string();
    if (c.exists) {
      Put(file, "old");
      fs::permissions(file, fs::perms(0640));
    }
    fs::create_symlink(c.points, folder_ / c.link);
    WriteTextFile(Path(c.link), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder_ / c.link));
    EXPECT_EQ(fs::read_symlink(folder_ / c.link).string(), c.points);
    EXPECT_EQ(Bytes(file), "new\r\n");
    if (c.exists) {
      EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    }
  }
  EXPECT_EQ(Entries(folder_ / "real"), (std::vector<std::string>{"a.ZS12", "b.ZS12", "new.ZS12"}));
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"absolute.ZS12", "chain.ZS12", "dangling.ZS12", "real",
                                                        "relative.ZS12"}));
}

// A link that leads round in a circle, or to a read-only file, is refused
// and nothing is written.
TEST_F(TextFileTest, WritingThroughABadLinkIsRefused) {
  fs::create_symlink("loop_b", folder_ / "loop_a");
  fs::create_symlink("loop_a", folder_ / "loop_b");
  Put(Path("locked.ZS12"), "locked");
  fs::permissions(Path("locked.ZS12"), fs::perms(0444));
  fs::create_symlink("locked.ZS12", folder_ / "to_locked.ZS12");
  const std::vector<std::string> before = Entries(folder_);
  ExpectWriteFails(Path("loop_a"), basic::ErrorCode::FileAccess, platform::SystemErrorText(ELOOP));
  ExpectWriteFails(Path("to_locked.ZS12"), basic::ErrorCode::FileAccess, "読み取り専用のファイルです");
  EXPECT_EQ(Entries(folder_), before);
  EXPECT_EQ(Bytes(Path("locked.ZS12")), "locked");
}

// A save killed half way (here by the signal of a file size limit, which
// ends the process) leaves its temporary file; the next save into the
// folder removes it. The temporary files of saves still going on, those of
// other machines and files that only look alike stay.
TEST_F(TextFileTest, TemporaryFilesOfKilledSavesAreRemovedByTheNextSave) {
  Put(Path("model.ZS12"), "old");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit small {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
    signal(SIGXFSZ, SIG_DFL);
    WriteFileAtomic(Path("model.ZS12"), std::string(100000, 'z'));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> entries = Entries(folder_);
  ASSERT_EQ(entries.size(), 2u);
  const std::string left = entries[0] == "model.ZS12" ? entries[1] : entries[0];
  EXPECT_EQ(left.rfind(".model.ZS12.", 0), 0u) << left;
  EXPECT_TRUE(IsTempFileOfEndedProcess(left)) << left;

  // The same name made by this running process, and by another machine.
  const std::string childMark = "-" + std::to_string(child) + "-";
  std::string running = left;
  running.replace(running.find(childMark), childMark.size(), "-" + std::to_string(getpid()) + "-");
  std::string otherMachine = left;
  otherMachine.replace(otherMachine.find(".zenk-") + 6, otherMachine.find(childMark) - otherMachine.find(".zenk-") - 6,
                       "elsewhere");
  const std::vector<std::string> kept = {running, otherMachine, ".model.ZS12.0123abcd4567ef89.tmp",
                                         "model.ZS12.zenk-x-1-0123456789abcdef.tmp", "notes.tmp"};
  for (const std::string& name : kept) {
    EXPECT_FALSE(IsTempFileOfEndedProcess(name)) << name;
    Put(Path(name), "x");
  }
  // A folder is never removed, whatever its name.
  std::string folderName = left;
  char& digit = folderName[folderName.size() - std::string(".tmp").size() - 1];
  digit = digit == '0' ? '1' : '0';
  fs::create_directory(folder_ / folderName);

  WriteTextFile(Path("other.txt"), "x");
  EXPECT_FALSE(fs::exists(Path(left)));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(Path(name))) << name;
  EXPECT_TRUE(fs::is_directory(folder_ / folderName));
  EXPECT_EQ(Bytes(Path("model.ZS12")), "old");
}

TEST_F(TextFileTest, RelativePathWritesIntoCurrentFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  WriteTextFile("relative.txt", "ｱ");
  fs::current_path(previous);
  EXPECT_EQ(Bytes(Path("relative.txt")), "\xB1");
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"relative.txt"}));
}

}  // namespace
}  // namespace textfile
