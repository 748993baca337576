/*
 * Checks that wizard parameters survive being written to a defaults file or a titled template file
 * and read back, and that damaged files are refused. The file-based tests each work in a temporary
 * folder: they write a file from a WizardParams, or alter the lines that WizardValueLines gives,
 * and then call the reader. Comparing whole WizardParams values proves the round trip, while a
 * textfile::FileError carries the path, line and cause of a refusal.
 */
#include "frame/generate/wizard_files.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

TEST(WizardFiles, NamesFollowTheBuild) {
  EXPECT_EQ(WizardDefaultsName(false), "NodeSet3D.def");
  EXPECT_EQ(WizardDefaultsName(true), "NodeSet2D.def");
  // The template number is padded to two digits: 1 becomes 01, and 10 stays as it is.
  EXPECT_EQ(WizardTemplateName(false, 1), "NodeSet3DTpl01.csv");
  EXPECT_EQ(WizardTemplateName(true, 10), "NodeSet2DTpl10.csv");
}

TEST(WizardFiles, DefaultsAndTemplatesReadBackWhatWasWrittenCommasAndQuotesIncluded) {
  testsupport::TempFolder tmp("wizard_files");
  WizardParams p;
  p.Pit = {"1000", "2500.5", "0"};
  p.Step = {"3", "1", "4"};
  p.ElemGen = {1, 0, 1};
  p.ElemZ = 1;
  p.SupType = 0;
  p.LoadSet = 0;
  p.ZaiNo = {"7", "8", "9"};
  p.ZaiMeisho = {"H-300,150", "\"柱\"", ""};
  p.BrElemGen = {0, 1, 1};
  p.BrZaiMeisho = {"a", "b", "c"};
  p.BrElem = 1;
  p.Kijun = {"-100", "0.5", "3000"};
  const std::string def = (tmp.Path() / "NodeSet3D.def").string();
  WriteWizardDefaults(def, p);
  const std::vector<std::string> lines = textfile::ReadLines(def);
  // The header takes index 0 and 37 values follow, one to a line. The assertion stops the test
  // before the indexed checks below could run past the end.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[0], kWizardDefaultsHeader);
  EXPECT_EQ(lines[1], "1000");
  EXPECT_EQ(lines[19], "H-300,150");  // line 20 of the layout
  EXPECT_EQ(ReadWizardDefaults(def), p);

  const std::string tpl = (tmp.Path() / "NodeSet3DTpl03.csv").string();
  WriteWizardTemplate(tpl, "３層ラーメン", p);
  // One line more than the defaults file, because the title has a line of its own.
  ASSERT_EQ(textfile::ReadLines(tpl).size(), 39u);
  std::string title;
  EXPECT_EQ(ReadWizardTemplate(tpl, title), p);
  EXPECT_EQ(title, "３層ラーメン");
  EXPECT_EQ(ReadWizardTemplateTitle(tpl), "３層ラーメン");
  // A template that does not exist gives an empty title instead of an exception.
  EXPECT_EQ(ReadWizardTemplateTitle((tmp.Path() / "none.csv").string()), "");
}

TEST(WizardFiles, LeadingBlanksAreSkippedAndDamagedFilesThrow) {
  testsupport::TempFolder tmp("wizard_files");
  std::vector<std::string> lines{kWizardDefaultsHeader};
  for (const std::string& v : WizardValueLines(WizardParams{})) lines.push_back("  " + v);
  const std::string path = (tmp.Path() / "d.def").string();
  textfile::WriteLines(path, lines);
  EXPECT_EQ(ReadWizardDefaults(path), WizardParams{});

  // The shortened copy leaves lines whole, so the later write with a bad value fails for that
  // value and not for its length.
  std::vector<std::string> shortFile(lines.begin(), lines.end() - 1);
  textfile::WriteLines(path, shortFile);
  EXPECT_THROW(ReadWizardDefaults(path), std::runtime_error);
  lines[8] = "x";  // a check-box value
  textfile::WriteLines(path, lines);
  EXPECT_THROW(ReadWizardDefaults(path), std::runtime_error);
}

// What a damaged file is refused with: the file error naming the file and
// the line, in Japanese.
TEST(WizardFiles, DamagedFilesAreRefusedAtTheirLine) {
  testsupport::TempFolder tmp("wizard_files");
  std::vector<std::string> lines{kWizardDefaultsHeader};
  for (const std::string& v : WizardValueLines(WizardParams{})) lines.push_back(v);
  const std::string path = (tmp.Path() / "d.def").string();
  std::vector<std::string> flag = lines;
  flag[8] = "x";  // a check-box value
  struct Case {
    std::vector<std::string> lines;
    bool isTemplate;
    int line;
    const char* cause;
  };
  const Case cases[] = {
      {{lines.begin(), lines.end() - 1}, false, 38, "ファイルが途中で終わっています"},
      {flag, false, 9, "チェックボックスの値 x は数値ではありません"},
      {{kWizardTemplateHeader}, true, 2, "ファイルが途中で終わっています"},
  };
  for (const Case& c : cases) {
    textfile::WriteLines(path, c.lines);
    try {
      std::string title = "kept";
      if (c.isTemplate) {
        ReadWizardTemplate(path, title);
      } else {
        ReadWizardDefaults(path);
      }
      // Reached when the reader accepts the damaged file without throwing.
      ADD_FAILURE() << c.cause;
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), c.line) << c.cause;
      EXPECT_EQ(e.Cause(), c.cause);
    }
  }
}

}  // namespace
}  // namespace frame
