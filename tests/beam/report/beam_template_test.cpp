// The beam's output templates: the shipped default, the cells read as 15
// fields and written as 41 lines of 13, every setting taken from its cell,
// and the template check of start-up.

#include "beam/report/beam_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {
namespace fs = std::filesystem;

// A template of `count` lines: line n holds "L<n>F<f>" in field f (1..13),
// line 1 carries the tag in field 4.
std::vector<std::string> NumberedTemplate(int count, const std::string& tag = "BOLK12") {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) {
    std::string line;
    for (int f = 1; f <= 13; ++f) {
      if (f > 1) line += ",";
      // Every cell but the tag names its own line and field, so a value read from the wrong place
      // tells where it came from.
      line += (n == 1 && f == 4) ? tag : "L" + std::to_string(n) + "F" + std::to_string(f);
    }
    lines.push_back(line);
  }
  return lines;
}

class BeamTemplateTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::vector<std::string>& lines) const {
    textfile::WriteLines((dir_ / name).string(), lines);
  }
  // The shipped default (UTF-8 in the source tree) staged as code page 932.
  void StageDefault() const {
    // Read as binary so that the line ends reach SplitLines as they are in the file.
    std::ifstream in(testsupport::SourceDir() + "/beam/program_files/Template/Default.ZSB", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines((dir_ / "Default.ZSB").string(), textfile::SplitLines(text));
  }
  report::OutTemplateFolder Folder() const { return BeamOutTemplateFolder(dir_.string()); }

  testsupport::TempFolder tmp_{"beam_template"};
  // Initialised from tmp_, so it must stay declared after it.
  fs::path dir_ = tmp_.Path();
};

TEST_F(BeamTemplateTest, TheShippedDefaultIsAFullTemplateThatPrintsEverySectionWithinThePage) {
  StageDefault();
  const std::vector<std::string> lines = textfile::ReadLines((dir_ / "Default.ZSB").string());
  ASSERT_EQ(lines.size(), 41u);
  // Twelve commas make the 13 fields of a line.
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12) << line;

  BeamTemplateCells cells;
  // The load returns a failure text or nothing, so a false result here means success.
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Default.ZSB", cells));
  EXPECT_EQ(cells.Cell(1, 4), "BOLK12");
  BeamOutTemplate tpl;
  ApplyBeamTemplate(cells, "Default.ZSB", cells.Cell(1, 2), tpl);
  EXPECT_EQ(tpl.Title, "標準");
  // Index 0 is a filler, since sections, tables and columns are counted from 1 throughout the
  // template.
  const char* const headings[] = {"", "基本データ", "節点・支持条件", "材料条件", "荷重パターン条件",
                                  "可動節点条件", "最大値", "たわみ・応力", "備考"};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(tpl.Komoku[i], headings[i]) << i;
    EXPECT_EQ(tpl.NotOutKomoku[i], 0) << i;
  }
  for (int j = 1; j <= 11; ++j) EXPECT_EQ(tpl.NotOutPut[j], 0) << "nothing left out: " << j;
  // Every column has a width, and every table fits the 190 mm between the
  // default margins of the 210 mm page.
  for (int t = 1; t <= 12; ++t) {
    int sum = 0;
    for (int k = 1; k <= tpl.ColCount[t]; ++k) {
      EXPECT_GT(tpl.ColW[t][k], 0) << "table " << t << " column " << k;
      sum += tpl.ColW[t][k];
    }
    EXPECT_LE(sum, 190) << "table " << t;
  }
  EXPECT_EQ(tpl.OutPutLevel[1], 80);
  EXPECT_EQ(tpl.MaxMark[1], "*");
  EXPECT_EQ(tpl.MaxMark[2], "**");
  EXPECT_EQ(tpl.OutPutCol1, (std::array<std::int16_t, 5>{0, 0, 255, 255, 200}));
}

TEST_F(BeamTemplateTest, EverySettingComesFromItsCell) {
  // Each cell the settings use holds a number of its own, so a setting
  // taken from a neighbouring cell shows.
  std::vector<std::string> lines = NumberedTemplate(41);
  // Replaces one cell, with line and field counted from 1. The line is split and joined again as
  // 13 fields, so the other cells keep their places.
  auto set = [&](int line, int field, const std::string& value) {
    text::SplitFields f = text::SplitToArray(lines[static_cast<std::size_t>(line - 1)], ",", 15);
    f[field] = value;
    std::string joined = f[1];
    for (int k = 2; k <= 13; ++k) joined += "," + f[k];
    lines[static_cast<std::size_t>(line - 1)] = joined;
  };
  // Line of each section: field 2 holds its switch, field 4 the switch of its heading and field 6
  // the heading's text.
  const int sectionLines[] = {0, 2, 5, 8, 15, 22, 25, 28, 37};
  for (int i = 1; i <= 8; ++i) {
    set(sectionLines[i], 2, std::to_string(100 + i));
    set(sectionLines[i], 4, std::to_string(200 + i));
    set(sectionLines[i], 6, "見出し" + std::to_string(i));
  }
  // Line that holds the widths of each table, and below it the number of its columns. Both lists
  // must stay in step with the places the template code reads.
  const int widthLines[] = {0, 4, 7, 10, 12, 14, 17, 19, 21, 24, 27, 36, 40};
  const int columns[] = {0, 4, 7, 8, 8, 6, 7, 3, 5, 10, 4, 12, 2};
  for (int t = 1; t <= 12; ++t) {
    for (int k = 1; k <= columns[t]; ++k) set(widthLines[t], k + 1, std::to_string(t * 50 + k));
  }
  set(8, 8, "1");
  set(29, 2, "1008");
  set(38, 2, "110");
  set(41, 2, "111");
  set(30, 2, "301"), set(30, 4, "32");
  set(31, 2, "311"), set(31, 4, "42"), set(31, 6, "not the mark"), set(31, 7, "◆");
  set(32, 2, "321"), set(32, 4, "◎");
  for (int i = 1; i <= 4; ++i) set(33, 2 * i, std::to_string(230 + i)), set(34, 2 * i, std::to_string(240 + i));
  Write("All.ZSB", lines);

  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "All.ZSB", cells));
  BeamOutTemplate tpl;
  ApplyBeamTemplate(cells, "All.ZSB", "題", tpl);
  EXPECT_EQ(tpl.TemplateFile, "All.ZSB");
  EXPECT_EQ(tpl.Title, "題");
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(tpl.NotOutPut[i], 100 + i);
  EXPECT_EQ(tpl.NotOutPut[9], 108) << "section 8's switch is the remarks' NotOutPut(9)";
  EXPECT_EQ(tpl.NotOutPut[8], 1008);
  EXPECT_EQ(tpl.NotOutPut[10], 110);
  EXPECT_EQ(tpl.NotOutPut[11], 111);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(tpl.NotOutKomoku[i], 200 + i);
    EXPECT_EQ(tpl.Komoku[i], "見出し" + std::to_string(i));
  }
  for (int t = 1; t <= 12; ++t) {
    for (int k = 1; k <= columns[t]; ++k) EXPECT_EQ(tpl.ColW[t][k], t * 50 + k) << t << "," << k;
    EXPECT_EQ(tpl.ColW[t][columns[t] + 1], 0) << "no width past the table's columns";
  }
  EXPECT_EQ(tpl.OutMat, 1);
  EXPECT_EQ(tpl.NotOutPut2, (std::array<std::int16_t, 4>{0, 301, 311, 321}));
  EXPECT_EQ(tpl.OutPutLevel, (std::array<std::int16_t, 3>{0, 32, 42}));
  EXPECT_EQ(tpl.MaxMark[1], "◆") << "field 7 of line 31, not 6";
  EXPECT_EQ(tpl.MaxMark[2], "◎");
  EXPECT_EQ(tpl.OutPutCol1, (std::array<std::int16_t, 5>{0, 231, 232, 233, 234}));
  EXPECT_EQ(tpl.OutPutCol2, (std::array<std::int16_t, 5>{0, 241, 242, 243, 244}));
  EXPECT_EQ(tpl.ColCount, kBeamReportColumns) << "never taken from a template";

  // A file edited by hand gives the widths, levels and colours no more than
  // the template editor takes: 0 to 999 mm, 0 to 100 %, 0 to 255.
  set(widthLines[1], 2, "-1"), set(widthLines[1], 3, "1500");
  set(30, 4, "150"), set(31, 4, "-7");
  set(33, 4, "300"), set(34, 4, "-5");
  Write("Beyond.ZSB", lines);
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Beyond.ZSB", cells));
  ApplyBeamTemplate(cells, "Beyond.ZSB", "題", tpl);
  // Values out of range are moved to the nearest limit instead of failing the load: -1 becomes 0
  // and 1500 becomes 999.
  EXPECT_EQ(tpl.ColW[1][1], 0);
  EXPECT_EQ(tpl.ColW[1][2], 999);
  // 150 comes down to 100 and -7 goes up to 0.
  EXPECT_EQ(tpl.OutPutLevel, (std::array<std::int16_t, 3>{0, 100, 0}));
  EXPECT_EQ(tpl.OutPutCol1[2], 255);
  EXPECT_EQ(tpl.OutPutCol2[2], 0);
}

TEST_F(BeamTemplateTest, NumbersRoundHalvesToEvenAndEmptyOrForeignCellsAreZero) {
  const struct {
    const char* cell;
    std::int16_t value;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"", 0}, {"abc", 0}, {" 7", 7}, {"8mm", 8}, {"-2.5", -2},
               {"40000", 0}, {"1E400", 0}};
  // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Leading digits count and
  // the rest is dropped, as in "8mm". A number beyond 16 bits, such as 40000, gives 0 and not the
  // largest value.
  for (const auto& c : cases) EXPECT_EQ(BeamTemplateNumber(c.cell), c.value) << c.cell;
}

TEST_F(BeamTemplateTest, ALineIsReadAsFifteenFieldsAndSavedAsThirteen) {
  std::vector<std::string> lines = NumberedTemplate(41);
  std::string wide = "a";
  for (int f = 2; f <= 20; ++f) wide += "," + std::to_string(f);
  lines[4] = wide;
  Write("Wide.ZSB", lines);
  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Wide.ZSB", cells));
  EXPECT_EQ(cells.Cell(5, 13), "13");
  // If the rest of the line were kept in the last field, this cell would be "15,16,17,18,19,20".
  EXPECT_EQ(cells.Cell(5, 15), "15") << "the 15th field ends at the 15th comma";
  ASSERT_FALSE(SaveBeamTemplate(Folder(), "Saved.ZSB", cells));
  const std::vector<std::string> saved = textfile::ReadLines((dir_ / "Saved.ZSB").string());
  ASSERT_EQ(saved.size(), 41u);
  // Fields 14 and 15 are held in memory but not written, so a save and a new load lose them.
  EXPECT_EQ(saved[4], "a,2,3,4,5,6,7,8,9,10,11,12,13");
  EXPECT_EQ(saved[0], lines[0]) << "the tag read is written back";
}

TEST_F(BeamTemplateTest, ATemplateReadAfterALongerOneLeavesNoStaleLines) {
  Write("Long.ZSB", NumberedTemplate(41));
  // A file of 30 lines with the other tag is accepted, so a short template is no failure.
  Write("Short.ZSB", NumberedTemplate(30, "BOLK11"));
  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Long.ZSB", cells));
  EXPECT_EQ(cells.Cell(36, 2), "L36F2");
  // The same cells are used again on purpose: the load has to empty the lines that the shorter
  // file does not have.
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Short.ZSB", cells));
  EXPECT_EQ(cells.Cell(30, 13), "L30F13");
  EXPECT_EQ(cells.Cell(36, 2), "") << "the earlier template's width line is gone";
  ASSERT_FALSE(SaveBeamTemplate(Folder(), "Copy.ZSB", cells));
  const std::vector<std::string> saved = textfile::ReadLines((dir_ / "Copy.ZSB").string());
  ASSERT_EQ(saved.size(), 41u) << "a save always writes 41 lines";
  EXPECT_EQ(saved[35], ",,,,,,,,,,,,");
  EXPECT_EQ(text::SplitToArray(saved[0], ",")[4], "BOLK11") << "a copy keeps the tag it was read with";
}

TEST_F(BeamTemplateTest, UnusableFilesChangeNothingAndCommasAreNotSaved) {
  Write("Good.ZSB", NumberedTemplate(41));
  Write("Frame.ZSB", NumberedTemplate(41, "ZENK3D12"));
  std::vector<std::string> tooLong = NumberedTemplate(41);
  // The first line still carries a valid tag, so it is the length of 121 lines that gets this file
  // refused.
  tooLong.resize(121, "x");
  Write("Long.ZSB", tooLong);
  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Good.ZSB", cells));
  for (const char* name : {"Frame.ZSB", "Long.ZSB", "Missing.ZSB", "../Good.ZSB"}) {
    const std::optional<std::string> failure = LoadBeamTemplate(Folder(), name, cells);
    ASSERT_TRUE(failure) << name;
    EXPECT_NE(failure->find(name), std::string::npos) << *failure;
    // The cells still hold Good.ZSB, so a load must finish its checks before it changes any of
    // them.
    EXPECT_EQ(cells.Cell(2, 2), "L2F2") << name;
  }
  // Written as it is, this comma would split the title and push the tag from field 4 to field 5.
  cells.Cell(1, 2) = "題名,カンマ入り";
  const std::optional<std::string> refused = SaveBeamTemplate(Folder(), "Comma.ZSB", cells);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("1行目の2番目"), std::string::npos) << *refused;
  // The refusal comes before the file is created, so no partly written template is left behind.
  EXPECT_FALSE(fs::exists(dir_ / "Comma.ZSB"));
}

TEST_F(BeamTemplateTest, StartUpUsesTheNamedTemplateOrTheDefaultOrEnds) {
  StageDefault();
  std::vector<std::string> mine = NumberedTemplate(41, "BOLK11");
  // Field 2 is the title and field 4 the tag; the start-up check takes the title from here.
  mine[0] = "x,私の,x,BOLK11,x,c1,c2,,,,,,";
  Write("Mine.ZSB", mine);
  Write("Frame.ZSB", NumberedTemplate(41, "ZENK3D12"));
  const std::string warning = "出力テンプレートファイル（Frame.ZSB）に不正がありますのでデフォルトのテンプレートファイルを使用します．";
  const std::string missing = "出力テンプレートファイルが見つかりませんので起動を中止します．";

  BeamOutTemplate tpl;
  BeamTemplateCells cells;
  tpl.TemplateFile = "Mine.ZSB";
  StartupTemplateResult r = TakeStartupTemplate(dir_.string(), tpl, cells);
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(tpl.TemplateFile, "Mine.ZSB");
  EXPECT_EQ(tpl.Title, "私の");
  EXPECT_EQ(cells.Cell(2, 2), "L2F2");

  tpl.TemplateFile = "Frame.ZSB";
  r = TakeStartupTemplate(dir_.string(), tpl, cells);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "出力テンプレートファイルチェック");
  EXPECT_EQ(r.Messages[0].text, warning);
  EXPECT_EQ(r.Messages[0].icon, platform::MsgIcon::Warning);
  EXPECT_FALSE(r.EndProgram);
  // The name is replaced along with the settings, so the model now points at the default and no
  // longer at the refused file.
  EXPECT_EQ(tpl.TemplateFile, "Default.ZSB");
  EXPECT_EQ(tpl.Title, "標準");
  EXPECT_EQ(tpl.Komoku[1], "基本データ");

  fs::remove(dir_ / "Default.ZSB");
  // Set again because the call before changed it to the default.
  tpl.TemplateFile = "Frame.ZSB";
  r = TakeStartupTemplate(dir_.string(), tpl, cells);
  // The order matters: first the warning about the chosen file, then the error that ends the
  // start-up.
  ASSERT_EQ(r.Messages.size(), 2u) << "the chosen template is wrong and the default missing";
  EXPECT_EQ(r.Messages[0].text, warning);
  EXPECT_EQ(r.Messages[1].text, missing);
  EXPECT_EQ(r.Messages[1].icon, platform::MsgIcon::Error);
  EXPECT_TRUE(r.EndProgram);
}

}  // namespace
}  // namespace beam
