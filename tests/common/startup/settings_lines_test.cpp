#include "common/startup/settings_lines.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace startup {
namespace {

struct Reals {
  double A = 0, B = 0, C = 0, D = 0;
};

template <class V>
void RealsLayout(Reals& r, V& v) {
  v(r.A), v(r.B), v(r.C), v(r.D);
}

// Every finite double is written so that it reads back as itself: the
// runtime's 15 digits where they do, else the shortest exact text. The
// largest doubles' 15-digit texts read as too large, and a file holding one
// could not be saved at all.
TEST(SettingsLinesTest, EveryFiniteDoubleIsWrittenAndReadBack) {
  testsupport::TempFolder tmp("zenk_settings_lines");
  const std::string path = (tmp.Path() / "reals.MNU").string();
  Reals written{DBL_MAX, -DBL_MAX, 0.1 + 0.2, 1500};
  const SettingsSaveResult saved =
      SaveSettingsFile(path, [&](SettingsFileWriter& w) { RealsLayout(written, w); });
  ASSERT_TRUE(saved.Ok) << saved.Error;
  const std::vector<std::string> lines = textfile::ReadLines(path);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], " 1500") << "a value Str gives back exactly keeps its text";
  Reals read;
  ReadSettingsFile(path, nullptr, [&](auto& reader) { RealsLayout(read, reader); });
  EXPECT_EQ(read.A, DBL_MAX);
  EXPECT_EQ(read.B, -DBL_MAX);
  EXPECT_EQ(read.C, 0.1 + 0.2);
  EXPECT_EQ(read.D, 1500);
}

// A comment read to the file's end leaves out the empty lines after its
// last text (the file's last empty line ends it, and the writer cannot give
// more of them back): what was read reads back as it was.
TEST(SettingsLinesTest, ACommentReadsBackWithoutTheEmptyLinesAtItsEnd) {
  testsupport::TempFolder tmp("zenk_settings_comment");
  const std::string path = (tmp.Path() / "comment.MNU").string();
  struct Case {
    const char* file;
    const char* comment;
  };
  const Case cases[] = {
      {" 1\r\n一行目\r\n二行目\r\n", "一行目\r\n二行目"},
      {" 1\r\n一行目\r\n\r\n\r\n", "一行目"},
      {" 1\r\n]\r\r\n\r\n", "]"},
      {" 1\r\n\r\n中\r\n", "\r\n中"},
      {" 1\r\n\r\n\r\n", ""},
  };
  for (const Case& c : cases) {
    textfile::WriteTextFile(path, c.file);
    std::int16_t value = 0;
    std::string comment = "before";
    const auto layout = [&](auto& v) { v(value), v.Comment(comment); };
    ReadSettingsFile(path, nullptr, layout);
    EXPECT_EQ(comment, c.comment) << c.file;
    ASSERT_TRUE(SaveSettingsFile(path, layout).Ok);
    std::string again = "before";
    ReadSettingsFile(path, nullptr, [&](auto& v) { v(value), v.Comment(again); });
    EXPECT_EQ(again, comment) << c.file;
  }
}

}  // namespace
}  // namespace startup
