/*
 * Writes small template CSV files into a temporary folder, reads them back through
 * ReadTemplateLists and checks the titles, enabled flags and combo entries that come out.
 */
#include "frame/shell/path_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

class TemplateListsTest : public ::testing::Test {
 protected:
  std::string DataFolder(const std::string& name) const {
    fs::create_directories(tmp_.Path() / name);
    return (tmp_.Path() / name).string();
  }

  testsupport::TempFolder tmp_{"zenk_templatelists"};
};

TEST_F(TemplateListsTest, TemplateTitlesAndTheImageTemplateList) {
  const std::string tpl = DataFolder("tpl");
  const auto write = [&](const std::string& name, const std::string& text) {
    textfile::WriteTextFile(tpl + "/" + name, text);
  };
  write("Tpl3dResColSet01.csv", "x,ZENK3D12\r\nx,幅１\r\n");
  write("Tpl3dResColSet02.csv", "x,ZENK3D11\r\nx,古い\r\n");  // only the current tag for widths
  write("Tpl3dResColSet10.csv", "x,ZENK3D12\r\n");            // no title line
  // Image sets keep their title under the ZENK3D11 and ZENK3D10 tags too; the ZENK2D12 tag of set
  // 05 leaves its title empty.
  write("Tpl3dImgSet03.csv", "x,ZENK3D11\r\nx,T\r\n");
  write("Tpl3dImgSet05.csv", "x,ZENK2D12\r\nx,他\r\n");
  write("Tpl3dImgSet10.csv", "x,ZENK3D10\r\nx,十\r\n");

  const TemplateLists lists = ReadTemplateLists(tpl, 3);
  // Titles are indexed by set number, flags and combo items from 0: set 10 is title 10 but flag 9.
  EXPECT_EQ(lists.ResColTplTitles[1], "幅１");
  EXPECT_EQ(lists.ResColTplTitles[2], "");
  EXPECT_EQ(lists.ResColTplTitles[10], "");
  EXPECT_TRUE(lists.OptResColReadEnabled[0]);
  EXPECT_FALSE(lists.OptResColReadEnabled[1]);
  EXPECT_FALSE(lists.OptResColReadEnabled[9]);
  EXPECT_EQ(lists.ImgTplTitles[3], "T");
  EXPECT_EQ(lists.ImgTplTitles[5], "");
  // Numbers are padded to two characters; without a usable title, the number stands alone, whether
  // the file is absent (4) or rejected (5).
  EXPECT_EQ(lists.ComboImgTemplateItems[2], " 3 T");
  EXPECT_EQ(lists.ComboImgTemplateItems[3], " 4");
  EXPECT_EQ(lists.ComboImgTemplateItems[4], " 5");
  EXPECT_EQ(lists.ComboImgTemplateItems[9], "10 十");
  EXPECT_EQ(lists.ComboImgTemplateIndex, 2);

  // Stored numbers count from 1, so 3 gives index 2; values outside 1 to 10 give -1.
  for (int stored : {0, -1, 11}) EXPECT_EQ(ReadTemplateLists(tpl, stored).ComboImgTemplateIndex, -1) << stored;
  EXPECT_EQ(ReadTemplateLists(tpl, 10).ComboImgTemplateIndex, 9);
}

}  // namespace
}  // namespace frame
