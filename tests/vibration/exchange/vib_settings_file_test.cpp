// The one reader of both vibration programs' settings files
// (QxMode12.MNU, QxResp12.MNU): a file read and saved reads back as the
// same settings, also when its comment is cut after the lines that are kept
// and what is kept ends in empty lines (which a file cannot give back: its
// last empty line is its end).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "vibration/resp_files/resp_settings_file.h"

namespace vibration {
namespace {

// A settings file of the program's values and the comment given, at path.
template <class S, class LinesOf>
void WriteWithComment(const std::string& path, const S& s, LinesOf linesOf, const std::vector<std::string>& comment) {
  std::vector<std::string> lines = linesOf(s);
  lines.pop_back();  // the empty comment's one line
  lines.insert(lines.end(), comment.begin(), comment.end());
  textfile::WriteLines(path, lines);
}

// The comment's lines: text, then `empty` empty lines ending at the last
// line kept, then text again.
std::vector<std::string> CommentEmptyAtTheCut(int kept, int empty, int more) {
  std::vector<std::string> c;
  for (int i = 1; i <= kept + more; ++i) {
    const bool blank = i > kept - empty && i <= kept;
    c.push_back(blank ? "" : "行" + std::to_string(i));
  }
  return c;
}

template <class S, class Read, class Save, class LinesOf>
void ExpectReadSaveReadSame(const std::string& path, const S& defaults, int kept, Read read, Save save, LinesOf linesOf) {
  struct Case {
    const char* What;
    std::vector<std::string> Comment;
    std::string Expected;  // the comment read
  } cases[] = {
      {"empty lines at the cut", CommentEmptyAtTheCut(kept, 2, 45), ""},
      {"empty lines at the file's end", {"a", "", "b", "", ""}, "a\r\n\r\nb"},
      {"only empty lines", {"", "", ""}, ""},
  };
  std::string kept1;
  for (int i = 1; i <= kept - 2; ++i) kept1 += (i > 1 ? "\r\n" : "") + ("行" + std::to_string(i));
  cases[0].Expected = kept1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    WriteWithComment(path, defaults, linesOf, c.Comment);
    S first = defaults;
    ASSERT_TRUE(read(path, first));
    EXPECT_EQ(first.Comment, c.Expected);
    ASSERT_TRUE(save(path, first).Ok);
    S second = defaults;
    ASSERT_TRUE(read(path, second));
    EXPECT_EQ(linesOf(second), linesOf(first));
  }
}

TEST(VibSettingsFile, ReadSavedAndReadAgainGivesTheSameSettings) {
  testsupport::TempFolder dir("vib_settings_file");
  {
    SCOPED_TRACE("QxMode12.MNU");
    ExpectReadSaveReadSame((dir.Path() / mode::kModeSettingsFileName).string(),
                           mode::DefaultModeSettings(dir.Path().string(), 15360, 11520), mode::kMaxCommentLines,
                           mode::ReadModeSettings, mode::SaveModeSettings, mode::ModeSettingsLines);
  }
  {
    SCOPED_TRACE("QxResp12.MNU");
    ExpectReadSaveReadSame((dir.Path() / kRespSettingsFileName).string(),
                           DefaultRespSettings(dir.Path().string(), 19200, 14400), kRespMaxCommentLines,
                           ReadRespSettings, SaveRespSettings, RespSettingsLines);
  }
}

}  // namespace
}  // namespace vibration
