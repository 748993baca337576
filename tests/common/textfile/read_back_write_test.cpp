// A file written only when what it holds reads back: the reading sees the
// lines as a reader of the file will (code page 932 and back), a refusal
// leaves the file that was there and goes on to the caller, and a file
// that reads back is put in place.

#include "common/textfile/read_back_write.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace textfile {
namespace {

TEST(ReadBackWriteTest, ARefusedReadingKeepsTheOldFile) {
  testsupport::TempFolder dir("read_back_write");
  const std::string path = (dir.Path() / "結果.ZM12").string();
  WriteLines(path, {"old", "file"});
  // A character code page 932 cannot hold is read back as the writer
  // leaves it.
  std::vector<std::string> seen;
  EXPECT_THROW(WriteLinesReadBack(path, {"\"new\"", "é,1"},
                                  [&](LineSource& in) {
                                    while (!in.Eof()) seen.push_back(in.Next());
                                    in.FailAt(2, "開けません");
                                  }),
               FileError);
  EXPECT_EQ(seen, (std::vector<std::string>{"\"new\"", "?,1"}));
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"old", "file"}));
  // No temporary file is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1);

  WriteLinesReadBack(path, {"new", "file"}, [&path](LineSource& in) { EXPECT_EQ(in.Label(), path); });
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"new", "file"}));
}

TEST(ReadBackWriteTest, TheRefusalOfASaveNamesTheLineItWouldBeRefusedAt) {
  const FileError reading("結果.ZM12", 11, "全節点数 7 が合いません");
  const FileError e = UnopenableSave("/d/結果.ZM12", reading);
  EXPECT_EQ(e.File(), "/d/結果.ZM12");
  EXPECT_EQ(e.Cause(), "保存する内容を開き直せないため保存しませんでした（11行目: 全節点数 7 が合いません）");
}

}  // namespace
}  // namespace textfile
