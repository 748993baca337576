#include "frame/view/image_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame {
namespace {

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
  ASSERT_TRUE(ApplyImageTemplate(s, Template(130, "7", {{10, "-4"}, {29, "9"}, {40, "300"}, {41, "-5"}, {111, "1"},
                                                       {113, "40"}, {114, "-999"}, {6, "99999"}, {12, "-3"}})));
  const ImgSetSettings& img = s.ImgSet;
  EXPECT_EQ(img.ChkNodeNo, 1) << "a switch is 0 or 1";
  EXPECT_EQ(img.ComboFontSize, 5) << "the smallest of the font list";
  EXPECT_EQ(img.OptLineWide, 1);
  EXPECT_EQ(img.OptAxisG, 4);
  EXPECT_EQ(img.OptVesDsp, 2);
  EXPECT_EQ(img.OptDspCol, 2);
  EXPECT_EQ(img.TxtHiCol, (ColorTexts{"255", "0", "7"}));
  EXPECT_EQ(img.TxtNodePntDsp, "32767");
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
  ASSERT_TRUE(ApplyImageTemplate(s, Template(130, "0", {{6, "2.5"}, {12, "3.5"}, {43, "0.5"}, {112, "1.5"}})));
  EXPECT_EQ(s.ImgSet.TxtNodePntDsp, "2");
  EXPECT_EQ(s.ImgSet.TxtSupMax, "4");
  EXPECT_EQ(s.ImgSet.TxtVesDspCol[0], "0");
  EXPECT_EQ(s.View.ViewClickAngle, 2);
}

TEST(ImageTemplate, RefusedFilesChangeNothing) {
  std::vector<std::vector<std::string>> refused;
  refused.push_back(Template(130, "1"));
  refused.back()[0] = "ゼンク平面解析,ZENK2D12";
  refused.push_back(Template(130, "1"));
  refused.back().back() = "終わり";
  refused.push_back({});
  refused.push_back({"x,ZENK3D12"});
  for (const auto& lines : refused) {
    FrameSettings s;
    s.ImgSet.ChkNodeNo = 0;
    EXPECT_FALSE(ApplyImageTemplate(s, lines));
    EXPECT_EQ(s, FrameSettings{});
  }
  // Only the first 150 lines count: an end line after them is not seen.
  std::vector<std::string> longer = Template(130, "1");
  longer.insert(longer.end() - 1, 30, "余分,1");
  FrameSettings s;
  EXPECT_FALSE(ApplyImageTemplate(s, longer));
}

TEST(ImageTemplate, AnOlderTemplateKeepsTheLoadColoursAndTheWheel) {
  FrameSettings s;
  s.ImgSet.TxtLoadFDspCol = {"10", "20", "30"};
  s.View.WheelRotDir = 1;
  s.ImgSet.ChkDspPloadMax = 1;
  ASSERT_TRUE(ApplyImageTemplate(s, Template(116, "0")));
  EXPECT_EQ(s.ImgSet.TxtLoadFDspCol, (ColorTexts{"10", "20", "30"}));
  EXPECT_EQ(s.View.WheelRotDir, 1);
  EXPECT_EQ(s.ImgSet.ChkDspPloadMax, 0);
  ASSERT_TRUE(ApplyImageTemplate(s, Template(115, "1")));
  EXPECT_EQ(s.ImgSet.ChkDspPloadMax, 1) << "line 115 is the end line: the reference of older templates";
  EXPECT_EQ(s.View.ViewFitOffset, 1);
}

TEST(ImageTemplate, FileNamesOfTheEntries) {
  EXPECT_EQ(ImgTemplateFileName(0), "Tpl3dImgSet01.csv");
  EXPECT_EQ(ImgTemplateFileName(9), "Tpl3dImgSet10.csv");
}

}  // namespace
}  // namespace frame
