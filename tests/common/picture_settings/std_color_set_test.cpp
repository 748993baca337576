/*
 * Checks the reader of StdColorSet.CSV, from a single component's text up to the colour file
 * installed with the program. The fixture writes a file into a temporary folder and
 * ReadStdColorSet is given that folder, not the file's path. A StdColorCount of 0 is how the
 * reader reports that it got no colours. Names and colours are stored from index 1, so the count
 * is also the index of the last colour.
 */
#include "common/picture_settings/std_color_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace picture_settings {
namespace {
namespace fs = std::filesystem;

class StdColorSetTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) { textfile::WriteTextFile((dir_ / "StdColorSet.CSV").string(), text); }
  StdColorSet Read() const { return ReadStdColorSet(dir_.string()); }

  // Must stay declared before dir_, which is initialised from it; the folder has to exist first.
  testsupport::TempFolder tmp_{"zenk_stdcolor"};
  fs::path dir_ = tmp_.Path();
};

// Only the leading number counts, so "7.9xyz" reads 7.9 and gives 8. Halves go to the even
// neighbour: 127.5 gives 128 but 126.5 gives 126.
TEST(StdColorComponentTest, LimitsBeforeRoundingHalvesToEven) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"300", 255},   {"-5", 0},      {"127.5", 128}, {"126.5", 126}, {"0.5", 0},
      {"254.5", 254}, {"255.4", 255}, {"1E+9", 255},  {"1e400", 255}, {"-1e400", 0},
      {"-32769", 0},  {"abc", 0},     {"", 0},        {" 12 ", 12},   {"7.9xyz", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(StdColorComponent(c.text), c.expected) << c.text;
}

// The tag in field 2 is accepted in lower case and with further fields after it. A row with a name
// alone still counts as a colour, and its missing components read as 0.
TEST_F(StdColorSetTest, ReadsNamedColoursAfterTheTwoHeaderLines) {
  Write("標準色,zenk12,x\r\n色名,R,G,B\r\n赤,255,0,0\r\n変,300,-5,127.5\r\n名前だけ\r\n");
  const StdColorSet set = Read();
  ASSERT_EQ(set.StdColorCount, 3);
  EXPECT_EQ(set.StdColorNames[1], "赤");
  EXPECT_EQ(set.StdColors[1], (std::array<std::int16_t, 3>{255, 0, 0}));
  EXPECT_EQ(set.StdColorNames[2], "変");
  EXPECT_EQ(set.StdColors[2], (std::array<std::int16_t, 3>{255, 0, 128}));
  EXPECT_EQ(set.StdColorNames[3], "名前だけ");
  EXPECT_EQ(set.StdColors[3], (std::array<std::int16_t, 3>{0, 0, 0}));
}

// Of the 40 rows the first 27 are kept, and slot 28 stays empty.
TEST_F(StdColorSetTest, TakesAtMostTwentySevenColours) {
  std::string text = ",ZENK12\r\ncaption\r\n";
  for (int i = 1; i <= 40; ++i) text += "c" + std::to_string(i) + "," + std::to_string(i) + ",0,0\r\n";
  Write(text);
  const StdColorSet set = Read();
  ASSERT_EQ(set.StdColorCount, 27);
  EXPECT_EQ(set.StdColorNames[27], "c27");
  EXPECT_EQ(set.StdColors[27][0], 27);
  EXPECT_EQ(set.StdColorNames[28], "");
}

TEST_F(StdColorSetTest, FilesThatGiveNoColours) {
  const char* cases[] = {
      ",ZENK11\r\ncaption\r\n赤,255,0,0\r\n",  // another program's file
      "ZENK12\r\ncaption\r\n赤,255,0,0\r\n",   // the tag in field 1
      ",ZENK12\r\ncaption\r\n",                // only the two header lines
      ",ZENK12\r\n",
      "",
  };
  for (const char* text : cases) {
    Write(text);
    EXPECT_EQ(Read().StdColorCount, 0) << text;
  }
  // Neither a missing file nor a missing folder throws; both give an empty set.
  fs::remove(dir_ / "StdColorSet.CSV");
  EXPECT_EQ(Read().StdColorCount, 0);
  EXPECT_EQ(ReadStdColorSet((dir_ / "missing").string()).StdColorCount, 0);
}

// The colour set installed with the program, staged into the template folder
// as code page 932 with CR LF, gives every colour it lists.
TEST_F(StdColorSetTest, TheInstalledColourSetReadsWhole) {
  std::ifstream in(testsupport::SourceDir() + "/common/program_folder/files/Template/StdColorSet.CSV", std::ios::binary);
  ASSERT_TRUE(in) << "installed colour set missing";
  std::stringstream utf8;
  utf8 << in.rdbuf();
  const std::vector<std::string> lines = textfile::SplitLines(utf8.str());
  textfile::WriteLines((dir_ / "StdColorSet.CSV").string(), lines);
  const StdColorSet set = Read();
  ASSERT_GE(lines.size(), 3u);
  // Every line after the two header lines must count as a colour. This also fails if the installed
  // file grows beyond 29 lines, because the reader stops at 27 colours.
  EXPECT_EQ(set.StdColorCount, static_cast<int>(lines.size() - 2));
  for (int k = 1; k <= set.StdColorCount; ++k) {
    // Every name survives the code page: a character it cannot hold would come back as "?".
    const std::string& line = lines[static_cast<std::size_t>(k) + 1];
    // Colour k stands on lines[k + 1]: colour 1 is on lines[2], after the headers.
    EXPECT_EQ(set.StdColorNames[k], line.substr(0, line.find(','))) << k;
    EXPECT_FALSE(set.StdColorNames[k].empty()) << k;
  }
}

}  // namespace
}  // namespace picture_settings
