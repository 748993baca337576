/*
 * Builds image templates as lists of lines, reads them into FrameSettings and checks the settings,
 * then does the reverse with ImageTemplateLines. Values are found by their line position, so the
 * tests speak of template lines counted from 1, while the vectors count from 0. Both directions
 * round and limit the values. Where a template ends early, settings without a line mostly keep
 * what they held, which is why some tests fill the settings before applying.
 */
#include "frame/view/image_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/line_source.h"

namespace frame {
namespace {

// The lines read as the template reader reads a file; a refusal fails the
// test.
picture_settings::ImgTemplate Read(const std::vector<std::string>& lines) {
  // "template" is just the name given to the source; the lines come from memory and no file is
  // opened.
  textfile::LineSource in("template", lines);
  return picture_settings::ParseImgTemplate(FrameImgTemplates(), in);
}

// The settings a template gives, applied over the defaults.
void Apply(FrameSettings& s, const std::vector<std::string>& lines) { ApplyImageTemplate(s, Read(lines)); }

// A template of `lastLine` lines (the end line last) whose value lines all
// hold `value`, then the given lines changed.
std::vector<std::string> Template(int lastLine, const std::string& value,
                                  const std::vector<std::pair<int, std::string>>& changed = {}) {
  std::vector<std::string> lines = {"ゼンク構造解析１２イメージ表示条件テンプレート,ZENK3D12", "タイトル,テスト"};
  for (int line = 3; line < lastLine; ++line) lines.push_back("値," + value);
  lines.push_back("ImgSet_End");
  for (const auto& [line, v] : changed) lines[static_cast<std::size_t>(line - 1)] = "値," + v;
  return lines;
}

TEST(ImageTemplate, ValuesAreBroughtIntoTheirSettingsRanges) {
  FrameSettings s;
  Apply(s, Template(130, "7", {{10, "-4"}, {29, "9"}, {40, "300"}, {41, "-5"}, {111, "1"},
                                                       {113, "40"}, {114, "-999"}, {6, "99999"}, {12, "-3"}}));
  const ImgSetSettings& img = s.ImgSet;
  EXPECT_EQ(img.ChkNodeNo, 1) << "a switch is 0 or 1";
  EXPECT_EQ(img.ComboFontSize, 5) << "the smallest of the font list";
  EXPECT_EQ(img.OptLineWide, 1);
  EXPECT_EQ(img.OptAxisG, 4);
  EXPECT_EQ(img.OptVesDsp, 2);
  EXPECT_EQ(img.OptDspCol, 2);
  EXPECT_EQ(img.TxtHiCol, (ColorTexts{"255", "0", "7"}));
  // 3 × 10921 + 2 = 32765 fits, while 10922 would give 32768.
  EXPECT_EQ(img.TxtNodePntDsp, "10921") << "a dot's pen is 3 × its size + 2 wide at most 32767";
  EXPECT_EQ(img.TxtSupMax, "0");
  EXPECT_EQ(img.TxtValDspValYuko, 3);
  EXPECT_EQ(s.View.ViewClickAngle, 7);
  EXPECT_EQ(s.View.ViewFitPreset, 11);
  EXPECT_EQ(s.View.ViewFitOffset, -360);
  EXPECT_EQ(img.TxtZMoff, "-360");
  EXPECT_EQ(s.View.WheelZoomDir, 1);
  EXPECT_EQ(img.TxtLoadTDDspCol, (ColorTexts{"7", "7", "7"}));
}

TEST(ImageTemplate, HalvesRoundToTheEvenNeighbour) {
  FrameSettings s;
  // Rounding halves upward would turn 2.5 into 3 and 0.5 into 1; here they become 2 and 0, while
  // 3.5 and 1.5 go up to 4 and 2.
  Apply(s, Template(130, "0", {{6, "2.5"}, {12, "3.5"}, {43, "0.5"}, {112, "1.5"}}));
  EXPECT_EQ(s.ImgSet.TxtNodePntDsp, "2");
  EXPECT_EQ(s.ImgSet.TxtSupMax, "4");
  EXPECT_EQ(s.ImgSet.TxtVesDspCol[0], "0");
  EXPECT_EQ(s.View.ViewClickAngle, 2);
}

TEST(ImageTemplate, TheFramesTemplatesAreTakenAndOthersRefused) {
  for (const char* tag : {"ZENK3D12", "ZENK3D11", "ZENK3D10"}) {
    std::vector<std::string> lines = Template(130, "1");
    // The heading text stays the same for the three tags, so acceptance follows the tag after the
    // comma.
    lines[0] = std::string("ゼンク構造解析１２イメージ表示条件テンプレート,") + tag;
    EXPECT_EQ(Read(lines).Title(), "テスト") << tag;
  }
  std::vector<std::string> plane = Template(130, "1");
  plane[0] = "ゼンク平面解析,ZENK2D12";
  textfile::LineSource in("template", plane);
  EXPECT_THROW(picture_settings::ParseImgTemplate(FrameImgTemplates(), in), textfile::FileError);
  // Only the first 150 lines count: an end line after them is not seen.
  std::vector<std::string> longer = Template(130, "1");
  longer.insert(longer.end() - 1, 30, "余分,1");
  textfile::LineSource longIn("template", longer);
  EXPECT_THROW(picture_settings::ParseImgTemplate(FrameImgTemplates(), longIn), textfile::FileError);
}

TEST(ImageTemplate, AnOlderTemplateKeepsTheLoadColoursAndTheWheel) {
  FrameSettings s;
  s.ImgSet.TxtLoadFDspCol = {"10", "20", "30"};
  s.View.WheelRotDir = 1;
  s.ImgSet.ChkDspPloadMax = 1;
  // The last value line is 115, which sets ChkDspPloadMax to 0. The load colours and the wheel
  // settings belong to later lines and keep their earlier values.
  Apply(s, Template(116, "0"));
  EXPECT_EQ(s.ImgSet.TxtLoadFDspCol, (ColorTexts{"10", "20", "30"}));
  EXPECT_EQ(s.View.WheelRotDir, 1);
  EXPECT_EQ(s.ImgSet.ChkDspPloadMax, 0);
  Apply(s, Template(115, "1"));
  EXPECT_EQ(s.ImgSet.ChkDspPloadMax, 1) << "line 115 is the end line: the reference of older templates";
  EXPECT_EQ(s.View.ViewFitOffset, 1);
}

// Slot numbers are padded to two digits.
TEST(ImageTemplate, FileNamesOfTheSlots) {
  EXPECT_EQ(picture_settings::ImgTemplateFileName(FrameImgTemplates(), 0), "Tpl3dImgSet00.csv");
  EXPECT_EQ(picture_settings::ImgTemplateFileName(FrameImgTemplates(), 1), "Tpl3dImgSet01.csv");
  EXPECT_EQ(picture_settings::ImgTemplateFileName(FrameImgTemplates(), 10), "Tpl3dImgSet10.csv");
}

TEST(ImageTemplate, WrittenAsTheFrameWritesIt) {
  FrameSettings s;
  s.ImgSet.ChkNodeNo = 1;
  s.ImgSet.TxtLoadMax = "3.5";
  s.ImgSet.TxtHiCol = {"300", "-2", "7"};
  s.View.WheelRotDir = 1;
  const std::vector<std::string> lines = ImageTemplateLines(s, "柱梁");
  ASSERT_EQ(lines.size(), 130u);
  EXPECT_EQ(lines[0], "ゼンク構造解析１２イメージ表示条件テンプレート,ZENK3D12");
  EXPECT_EQ(lines[1], "タイトル,柱梁");
  EXPECT_EQ(lines[2], "節点番号表示,1");
  EXPECT_EQ(lines[15], "荷重イメージの表示基準値,4") << "halves to the even neighbour";
  EXPECT_EQ(lines[39], "強調表示色Ｒ,255");
  EXPECT_EQ(lines[40], "強調表示色Ｇ,0");
  EXPECT_EQ(lines[128], "マウスホイール回転動作,1");
  EXPECT_EQ(lines[129], "ImgSet_End");
  // Read back, every value is what was written.
  FrameSettings back;
  // Starts from fresh defaults, so the values checked below must have come through the lines.
  Apply(back, lines);
  EXPECT_EQ(back.ImgSet.TxtLoadMax, "4");
  EXPECT_EQ(back.ImgSet.TxtHiCol, (ColorTexts{"255", "0", "7"}));
  EXPECT_EQ(back.View.WheelRotDir, 1);
}

}  // namespace
}  // namespace frame
