/*
 * Checks how a start file's path is cleaned of quotes, classified by its name and read. The plain
 * name and text tests need no disk, while the fixture tests create real files in a temporary
 * folder. There the path goes through ParseCommandLine, and the CommandLineFile it gives is handed
 * to ReadCloneStartFile or ReadCommandLineDataFile. Lambdas take the place of the readers, so a
 * test can see which one ran, or make it throw, and then check the returned StartFileRead and the
 * file on disk.
 */
#include "common/startup/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace startup {
namespace {
namespace fs = std::filesystem;

// The names of a program that opens two current extensions and one older
// one, as the frame and beam programs name theirs.
const DataFileNames kCmdTestNames{{"ZS12", "ZS11"}, {"Z9S"}};

// "S12" is shorter than the four-character extensions and must simply not match, and in
// "a.ZS12.bak" an extension in the middle does not count. The .ct$ names are accepted although
// kCmdTestNames does not list that extension.
TEST(CommandLineNames, ExtensionsAreComparedByTheirOwnLengthWithoutCase) {
  const std::vector<std::pair<const char*, DataReader>> cases = {
      {"a.ZS12", DataReader::ReadDataFile},   {"a.zs11", DataReader::ReadDataFile},
      {"a.Z9S", DataReader::ReadDataFileOld}, {"a.z9s", DataReader::ReadDataFileOld},
      {"a(ｸﾛｰﾝ1).ct$", DataReader::ReadDataFile}, {"TmpResult.CT$", DataReader::ReadDataFile},
      {"a.ZS10", DataReader::None},           {"a.Z8S", DataReader::None},
      {"S12", DataReader::None},              {"a.ZS12.bak", DataReader::None},
      {"", DataReader::None},
  };
  for (const auto& [name, reader] : cases) {
    SCOPED_TRACE(name);
    // The two functions must agree: a name is accepted exactly when some reader is found for it.
    EXPECT_EQ(IsAcceptedDataFileName(name, kCmdTestNames), reader != DataReader::None);
    EXPECT_EQ(ReaderFor(name, kCmdTestNames), reader);
  }
}

// A clone name needs the half-width katakana marker with digits in its brackets, directly before
// .ct$. The part before the bracket may be empty, but a marker without a number, with a letter, or
// with the number alone is no clone.
TEST(CommandLineNames, OnlyTheCloneCommandsNamesAreCloneStartFiles) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"frame(ｸﾛｰﾝ1).ct$", true},     {"(ｸﾛｰﾝ1).ct$", true},
      {"old.ZS11(ｸﾛｰﾝ1000).ct$", true}, {"frame(ｸﾛｰﾝ7).CT$", true},
      {"TmpResult.ct$", false},        {"ZENK3D12_frame_3.ct$", false},
      {"frame(ｸﾛｰﾝ).ct$", false},      {"frame(ｸﾛｰﾝx).ct$", false},
      {"frame(1).ct$", false},         {"frame(ｸﾛｰﾝ1).ZS12", false},
      {"ct$", false},                  {"", false},
  };
  for (const auto& [name, clone] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IsCloneStartFileName(name), clone);
  }
}

TEST(CommandLineNames, ReadCloneTakesTheProgramsExtension) {
  // The extension is passed without its dot and replaces .ct$ in either case; the clone marker
  // stays in the name.
  EXPECT_EQ(CloneNameAfterRead("frame(ｸﾛｰﾝ1).ct$", "ZS12"), "frame(ｸﾛｰﾝ1).ZS12");
  EXPECT_EQ(CloneNameAfterRead("(ｸﾛｰﾝ2).CT$", "ZB12"), "(ｸﾛｰﾝ2).ZB12");
}

TEST(CommandLineText, QuotesAndArguments) {
  // A quote is removed at either end even when its partner is missing.
  EXPECT_EQ(StripQuotes("\"/a b/frame.ZS12\""), "/a b/frame.ZS12");
  EXPECT_EQ(StripQuotes("\"/a/frame.ZS12"), "/a/frame.ZS12");
  EXPECT_EQ(StripQuotes("/a/frame.ZS12\""), "/a/frame.ZS12");
  // Here one character is both the first and the last, so it must be removed once and not counted
  // as a pair.
  EXPECT_EQ(StripQuotes("\""), "");
  EXPECT_EQ(StripQuotes(""), "");

  // The first argument is the program itself, so a count of 1 gives an empty text. With a count of
  // 3 the second argument is taken and the third dropped.
  const char* none[] = {"Zenk3D12"};
  const char* one[] = {"Zenk3D12", "/a b/frame.ZS12", "ignored"};
  EXPECT_EQ(CommandLineText(1, none), "");
  EXPECT_EQ(CommandLineText(3, one), "/a b/frame.ZS12");
}

class CommandLineFiles : public ::testing::Test {
 protected:
  // Creates the missing parent folders too, and returns the full path in the form ParseCommandLine
  // takes.
  std::string Touch(const fs::path& relative, const std::string& text = "data") {
    const fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // its path is used.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  testsupport::TempFolder tmp_{"zenk_cmdline"};
  // Must stay declared after tmp_: members are initialised in the order of declaration, and this
  // one is taken from tmp_.
  fs::path root_ = tmp_.Path();
};

TEST_F(CommandLineFiles, QuotedPathWithABlankOpensAsDataFile) {
  Touch("my models/frame.ZS12");
  const CommandLineFile f = ParseCommandLine("\"" + (root_ / "my models" / "frame.ZS12").string() + "\"", kCmdTestNames);
  EXPECT_EQ(f.Kind, StartFileKind::DataFile);
  EXPECT_EQ(f.Reader, DataReader::ReadDataFile);
  EXPECT_EQ(f.DataDir, (root_ / "my models").string());
  EXPECT_EQ(f.DataFileName, "frame.ZS12");
}

TEST_F(CommandLineFiles, FolderNamedLikeTheFile) {
  // With folder and file named alike, the path has to be split at its last separator; a search for
  // the first "frame.ZS12" would cut it too early.
  Touch("frame.ZS12/frame.ZS12");
  const CommandLineFile f = ParseCommandLine((root_ / "frame.ZS12" / "frame.ZS12").string(), kCmdTestNames);
  EXPECT_EQ(f.DataDir, (root_ / "frame.ZS12").string());
  EXPECT_EQ(f.DataFileName, "frame.ZS12");
}

TEST_F(CommandLineFiles, IgnoredPaths) {
  Touch("notes.txt");
  // In order: an existing file with a foreign extension, a good extension without a file, no text,
  // and a pair of quotes with nothing between them.
  for (const std::string& text : {(root_ / "notes.txt").string(), (root_ / "missing.ZS12").string(),
                                  std::string(), std::string("\"\"")}) {
    SCOPED_TRACE(text);
    const CommandLineFile f = ParseCommandLine(text, kCmdTestNames);
    EXPECT_EQ(f.Kind, StartFileKind::None);
    EXPECT_EQ(f.DataFileName, "");
  }
}

TEST_F(CommandLineFiles, KindsByName) {
  Touch("old.z9s");
  Touch("frame(ｸﾛｰﾝ3).ct$");
  Touch("ZENK3D12_frame_1.ct$");
  EXPECT_EQ(ParseCommandLine((root_ / "old.z9s").string(), kCmdTestNames).Reader, DataReader::ReadDataFileOld);
  const CommandLineFile clone = ParseCommandLine((root_ / "frame(ｸﾛｰﾝ3).ct$").string(), kCmdTestNames);
  EXPECT_EQ(clone.Kind, StartFileKind::CloneStart);
  EXPECT_EQ(clone.Reader, DataReader::ReadDataFile);
  // A .ct$ file without the clone marker shares the clone's reader, so Kind alone tells the two
  // apart.
  const CommandLineFile history = ParseCommandLine((root_ / "ZENK3D12_frame_1.ct$").string(), kCmdTestNames);
  EXPECT_EQ(history.Kind, StartFileKind::DataFile);
  EXPECT_EQ(history.Reader, DataReader::ReadDataFile);
}

TEST_F(CommandLineFiles, CloneFileIsDeletedOnlyAfterAGoodRead) {
  const std::string path = Touch("frame(ｸﾛｰﾝ1).ct$");
  const CommandLineFile f = ParseCommandLine(path, kCmdTestNames);
  ASSERT_EQ(f.Kind, StartFileKind::CloneStart);

  // The throwing reader must not cost the user the file: it stays on disk under its old name, and
  // the exception's text reaches the message. The second read below reuses the same f and depends
  // on that.
  const StartFileRead failed = ReadCloneStartFile(f, "ZS12", [](const std::string&, const std::string&) {
    throw std::runtime_error("line 12: not a number");
  });
  EXPECT_FALSE(failed.Ok);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(failed.DataFileName, "frame(ｸﾛｰﾝ1).ct$");
  EXPECT_EQ(failed.Message.title, "クローン起動");
  EXPECT_EQ(failed.Message.icon, platform::MsgIcon::Error);
  EXPECT_NE(failed.Message.text.find(path), std::string::npos);
  EXPECT_NE(failed.Message.text.find("line 12: not a number"), std::string::npos);

  std::vector<std::string> reads;
  // The reader is given the name on disk, while the returned name already has the new extension.
  // "ZP12" is not in kCmdTestNames, which shows that the extension comes from this argument.
  const StartFileRead done = ReadCloneStartFile(f, "ZP12", [&](const std::string& dir, const std::string& name) {
    reads.push_back(dir + "|" + name);
  });
  EXPECT_TRUE(done.Ok);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(reads, std::vector<std::string>{root_.string() + "|frame(ｸﾛｰﾝ1).ct$"});
  EXPECT_EQ(done.DataFileName, "frame(ｸﾛｰﾝ1).ZP12");
  EXPECT_EQ(done.Message.text, "クローンデータの読込が完了しました．");
}

TEST_F(CommandLineFiles, DataFileReadPicksItsReaderAndKeepsTheFile) {
  const std::string ct = Touch("TmpResult.ct$");
  const std::string old = Touch("old.Z9S");
  std::vector<std::string> calls;
  auto reader = [&](const char* which) {
    // The inner lambda outlives the call that made it, so it copies which; calls belongs to the
    // test and can be held by reference.
    return [&calls, which](const std::string&, const std::string& name) { calls.push_back(std::string(which) + " " + name); };
  };

  StartFileRead r = ReadCommandLineDataFile(ParseCommandLine(ct, kCmdTestNames), reader("new"), reader("old"));
  EXPECT_TRUE(r.Ok);
  // Unlike a clone start file, a data file is still there after a good read, even with the .ct$
  // extension.
  EXPECT_TRUE(fs::exists(ct));
  EXPECT_EQ(r.DataFileName, "TmpResult.ct$");
  EXPECT_EQ(r.Message.text, ct + "の読込が完了しました．");

  r = ReadCommandLineDataFile(ParseCommandLine(old, kCmdTestNames), reader("new"), reader("old"));
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(calls, (std::vector<std::string>{"new TmpResult.ct$", "old old.Z9S"}));
}

TEST_F(CommandLineFiles, FailedReadIsReportedNotCompleted) {
  const std::string path = Touch("frame.ZS12");
  const StartFileRead r = ReadCommandLineDataFile(
      ParseCommandLine(path, kCmdTestNames), [](const std::string&, const std::string&) { throw std::runtime_error("bad tag"); },
      [](const std::string&, const std::string&) {});
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message.title, "既存データ読込");
  EXPECT_EQ(r.Message.icon, platform::MsgIcon::Error);
  EXPECT_EQ(r.Message.text, path + "を読み込めませんでした．\r\nbad tag");
}

TEST(CommandLineMessages, Texts) {
  // The message functions join folder and name themselves and are given a path that need not
  // exist.
  const platform::MsgShown r1 = ReadOnlyPromptMessage("/data", "frame.ZS12");
  EXPECT_EQ(r1.title, "既存データを開く:属性チェック");
  EXPECT_EQ(r1.text,
            "/data/frame.ZS12は読み取り専用属性になっています。上書きは出来ませんが読み込んでもよろしいですか？");
  EXPECT_EQ(r1.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(r1.icon, platform::MsgIcon::Warning);

  const platform::MsgShown l1 = LoadDoneMessage("/data", "frame.ZS12");
  EXPECT_EQ(l1.title, "既存データ読込");
  EXPECT_EQ(l1.text, "/data/frame.ZS12の読込が完了しました．");
  EXPECT_EQ(l1.icon, platform::MsgIcon::Information);

  const platform::MsgShown c1 = CloneLoadDoneMessage();
  EXPECT_EQ(c1.title, "クローン起動");
  EXPECT_EQ(c1.icon, platform::MsgIcon::Information);
}

}  // namespace
}  // namespace startup
