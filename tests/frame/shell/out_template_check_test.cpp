#include "frame/shell/out_template_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "frame/shell/section_tags.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

const char* const kT1Prefix = "出力テンプレートファイル（";
const char* const kT1Suffix = "）に不正がありますのでデフォルトのテンプレートファイルを使用します．";
const char* const kT2 = "出力テンプレートファイルが見つかりませんので起動を中止します．";

class OutTemplateCheckTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    textfile::WriteTextFile((dir_ / name).string(), text);
  }
  OutTemplateCheckResult Check(const std::string& name, const std::string& tag = "ZENK3D",
                               const std::string& ext = "ZSS", std::int16_t scale = 75) {
    return CheckOutTemplate({dir_.string(), name, ext, tag, scale});
  }

  testsupport::TempFolder tmp_{"zenk_outtpl"};
  fs::path dir_ = tmp_.Path();
};

TEST(OutTemplateTagTest, TagAndVersionInEitherOrder) {
  struct Case {
    const char* field4;
    const char* tag;
    bool accepted;
  };
  const Case cases[] = {
      {"12ZENK3D", "ZENK3D", true},  {"11ZENK3D", "ZENK3D", true},  {"10ZENK3D", "ZENK3D", true},
      {"ZENK3D11", "ZENK3D", true},  {"ZENK3D12", "ZENK3D", true},  {"11ZENK3D", "ZENK2D", false},
      {"ZENK3D11", "ZENK2D", false}, {"12ZENK2D", "ZENK2D", true},  {"09ZENK3D", "ZENK3D", false},
      {"ZENK3D08", "ZENK3D", false}, {"12zenk3d", "ZENK3D", false}, {"", "ZENK3D", false},
      {"12ZENK3D ", "ZENK3D", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOutTemplateTag(c.field4, c.tag), c.accepted) << c.field4 << " " << c.tag;
}

TEST_F(OutTemplateCheckTest, AValidTemplateIsUsedWithoutMessageAndItsLinesKept) {
  Write("Mine.ZSS", "ラベル,私の,x,ZENK3D11,x,c1,c2\r\nA,1,2,3,4,5,6,7,8,9,10,11,12,13\r\n,,only three\r\n");
  const OutTemplateCheckResult r = Check("Mine.ZSS");
  EXPECT_EQ(r.OutTemplateName, "Mine.ZSS");
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(r.ImgScale, 75);
  EXPECT_EQ(r.Rows.Cell(1, 2), "私の");
  EXPECT_EQ(r.Rows.Cell(1, 4), "ZENK3D11");
  EXPECT_EQ(r.Rows.Cell(1, 8), "");
  EXPECT_EQ(r.Rows.Cell(2, 1), "A");
  EXPECT_EQ(r.Rows.Cell(2, 10), "9");  // fields after the tenth are not kept
  EXPECT_EQ(r.Rows.Cell(3, 3), "only three");
  EXPECT_EQ(r.Rows.Cell(3, 4), "");
  EXPECT_EQ(r.Rows.Cell(4, 1), "");
}

TEST_F(OutTemplateCheckTest, AnEmptyNameBecomesTheDefaultAndAScaleBelowOneBecomes100) {
  Write("Default.ZSP", ",既定,,12ZENK2D\r\n");
  const OutTemplateCheckResult r = Check("", "ZENK2D", "ZSP", 0);
  EXPECT_EQ(r.OutTemplateName, "Default.ZSP");
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(r.ImgScale, 100);
  EXPECT_EQ(r.Rows.Cell(1, 2), "既定");
}

TEST_F(OutTemplateCheckTest, ATemplateOfAnotherKindFallsBackToTheDefaultWithAWarning) {
  Write("Default.ZSP", ",既定,,ZENK2D11\r\n");
  const std::string refused[] = {
      ",space,,11ZENK3D\r\n",  // a template of the space build
      ",x,,ZENK2D\r\n",        // no version
      "",                      // empty file
  };
  for (const std::string& text : refused) {
    Write("Other.ZSP", text);
    const OutTemplateCheckResult r = Check("Other.ZSP", "ZENK2D", "ZSP");
    EXPECT_EQ(r.OutTemplateName, "Default.ZSP") << text;
    ASSERT_EQ(r.Messages.size(), 1u) << text;
    EXPECT_EQ(r.Messages[0].text, std::string(kT1Prefix) + "Other.ZSP" + kT1Suffix);
    EXPECT_EQ(r.Messages[0].title, "出力テンプレートファイルチェック");
    EXPECT_EQ(r.Messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_FALSE(r.EndProgram);
    EXPECT_EQ(r.Rows.Cell(1, 2), "既定") << text;
  }
  // A name that is not there at all is refused the same way.
  const OutTemplateCheckResult missing = Check("Gone.ZSP", "ZENK2D", "ZSP");
  EXPECT_EQ(missing.OutTemplateName, "Default.ZSP");
  EXPECT_EQ(missing.Messages.size(), 1u);
}

// The name comes from the settings file: a name that is a path is never
// followed, even to a valid template (here one in the folder above), and
// falls back to the default with the warning.
TEST_F(OutTemplateCheckTest, ANameThatIsAPathFallsBackToTheDefault) {
  Write("Default.ZSS", ",既定,,ZENK3D12\r\n");
  fs::create_directories(dir_ / "sub");
  textfile::WriteTextFile((dir_ / "sub" / "Inner.ZSS").string(), ",inner,,ZENK3D12\r\n");
  const std::string valid = ",outside,,ZENK3D12\r\n";
  Write("Outside.ZSS", valid);
  const testsupport::TempFolder elsewhere("zenk_outtpl_elsewhere");
  textfile::WriteTextFile((elsewhere.Path() / "Abs.ZSS").string(), valid);
  const std::string names[] = {
      "../" + dir_.filename().string() + "/Outside.ZSS",  // leads out and back in
      "sub/Inner.ZSS",
      (elsewhere.Path() / "Abs.ZSS").string(),
      "sub\\Inner.ZSS",
      "..",
      ".",
      std::string("Outside.ZSS\0x", 13),
      "Outside.ZSS\n",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const OutTemplateCheckResult r = Check(name);
    EXPECT_EQ(r.OutTemplateName, "Default.ZSS");
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0].text, std::string(kT1Prefix) + name + kT1Suffix);
    EXPECT_EQ(r.Rows.Cell(1, 2), "既定");
  }
  // A bare name with points in it is a name like any other.
  Write("my..template.ZSS", ",mine,,ZENK3D12\r\n");
  const OutTemplateCheckResult bare = Check("my..template.ZSS");
  EXPECT_EQ(bare.OutTemplateName, "my..template.ZSS");
  EXPECT_TRUE(bare.Messages.empty());
}

TEST_F(OutTemplateCheckTest, WithoutTheDefaultTemplateStartUpEnds) {
  Write("Other.ZSS", ",x,,12ZENK2D\r\n");
  const OutTemplateCheckResult r = Check("Other.ZSS");
  EXPECT_TRUE(r.EndProgram);
  ASSERT_EQ(r.Messages.size(), 2u);
  EXPECT_EQ(r.Messages[0].text, std::string(kT1Prefix) + "Other.ZSS" + kT1Suffix);
  EXPECT_EQ(r.Messages[1].text, kT2);
  EXPECT_EQ(r.Messages[1].title, "出力テンプレートファイルチェック");
  EXPECT_EQ(r.Messages[1].icon, platform::MsgIcon::Error);
  EXPECT_EQ(r.Messages[1].buttons, platform::MsgButtons::Ok);

  // A default that fails its own header test but exists is still used.
  Write("Default.ZSS", ",x,,ZENK2D12\r\n");
  const OutTemplateCheckResult d = Check("Default.ZSS");
  EXPECT_FALSE(d.EndProgram);
  EXPECT_EQ(d.Messages.size(), 1u);
}

TEST_F(OutTemplateCheckTest, OnlyTheFirst150LinesAreKept) {
  std::string text = ",t,,12ZENK3D\r\n";
  for (int k = 2; k <= 160; ++k) text += "L" + std::to_string(k) + "\r\n";
  Write("Long.ZSS", text);
  const OutTemplateCheckResult r = Check("Long.ZSS");
  EXPECT_EQ(r.Rows.Cell(150, 1), "L150");
  EXPECT_THROW(r.Rows.Cell(151, 1), std::out_of_range);
  EXPECT_THROW(r.Rows.Cell(1, 11), std::out_of_range);
}

TEST_F(OutTemplateCheckTest, AShorterFileKeepsTheLinesAfterItsEnd) {
  Write("Long.ZSS", ",t,,12ZENK3D\r\nzwei\r\ndrei,3\r\n");
  Write("Short.ZSS", ",s,,12ZENK3D\r\n");
  OutTemplateRows rows;
  ReadOutTemplateRows((dir_ / "Long.ZSS").string(), rows);
  ReadOutTemplateRows((dir_ / "Short.ZSS").string(), rows);
  EXPECT_EQ(rows.Cell(1, 2), "s");
  EXPECT_EQ(rows.Cell(3, 2), "3");
}

// The default templates installed with the program, staged as code page 932
// with CR LF: each passes the start-up check of its own build only, holds 128
// lines of 10 cells, and every report table's name and width lines hold
// exactly as many column names and positive widths as the table has columns.
TEST_F(OutTemplateCheckTest, TheInstalledDefaultTemplatesAreComplete) {
  struct Build {
    const char* ext;
    const char* tag;
    const char* otherTag;
  };
  // Section number and its width line; the name line is the one before.
  const std::pair<int, int> widthLines[] = {
      {1, 4},    {2, 7},    {3, 9},    {4, 11},   {5, 13},   {6, 16},   {7, 19},   {8, 22},   {9, 24},   {10, 27},
      {11, 29},  {12, 32},  {13, 34},  {14, 36},  {15, 39},  {16, 48},  {17, 53},  {18, 56},  {19, 63},  {20, 66},
      {21, 69},  {22, 73},  {23, 78},  {24, 81},  {25, 84},  {26, 88},  {28, 92},  {29, 95},  {30, 98},  {31, 101},
      {32, 104}, {33, 107}, {34, 110}, {35, 113}, {36, 116}, {37, 120}, {39, 124}, {41, 128},
  };
  SectionTagTable sections;
  FillSectionTagTable(sections);
  for (const Build& b : {Build{"ZSS", "ZENK3D", "ZENK2D"}, Build{"ZSP", "ZENK2D", "ZENK3D"}}) {
    const std::string name = std::string("Default.") + b.ext;
    std::ifstream in(testsupport::SourceDir() + "/frame/program_files/Template/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::stringstream utf8;
    utf8 << in.rdbuf();
    const std::vector<std::string> lines = textfile::SplitLines(utf8.str());
    ASSERT_EQ(lines.size(), 128u) << name;
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
    textfile::WriteLines((dir_ / name).string(), lines);

    const OutTemplateCheckResult own = Check("", b.tag, b.ext);
    EXPECT_TRUE(own.Messages.empty()) << name;
    EXPECT_EQ(own.OutTemplateName, name);
    EXPECT_FALSE(IsOutTemplateTag(own.Rows.Cell(1, 4), b.otherTag)) << name;
    for (const auto& [section, w] : widthLines) {
      const int n = sections.SectionColumns[section];
      EXPECT_EQ(own.Rows.Cell(w, 1), "カラム幅") << name << " section " << section;
      for (int d = 1; d <= 9; ++d) {
        const std::string& width = own.Rows.Cell(w, d + 1);
        const std::string& column = own.Rows.Cell(w - 1, d + 1);
        if (d <= n) {
          EXPECT_TRUE(basic::IsNumeric(width) && basic::Val(width) > 0) << name << " section " << section << " " << d;
          EXPECT_FALSE(column.empty()) << name << " section " << section << " " << d;
        } else {
          EXPECT_EQ(width, "") << name << " section " << section << " " << d;
        }
      }
    }
    // The transfer-force lines that the editor writes itself.
    EXPECT_EQ(own.Rows.Cell(126, 1).rfind("伝達力", 0), 0u) << name;
    EXPECT_EQ(own.Rows.Cell(127, 10), "ＴｒＭｚ") << name;
  }
}

}  // namespace
}  // namespace frame
