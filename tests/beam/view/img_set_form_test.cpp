// The image settings dialog's form without its window: a template saved and
// read back whole (its title with a comma too), values beyond their range
// brought into it on read, an older template that leaves the later
// settings, the slot a change deselects, and what OK hands back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beam/view/img_set_form.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

namespace fs = std::filesystem;

class BeamImgSetFormTest : public ::testing::Test {
 protected:
  BeamImgSetFormTest() : dir_("beam_img_set_form") {}
  picture_settings::ImgTemplateFolder Folder() const { return {dir_.Path().string(), false}; }
  fs::path Slot(int n) const { return dir_.Path() / picture_settings::ImgTemplateFileName(BeamImgTemplates(), n); }

  picture_settings::ImgTemplateMemory Memory() { return {titles_, inUse_}; }

  testsupport::TempFolder dir_;
  ImgTemplateTitles titles_;
  std::int16_t inUse_ = 0;
};

TEST_F(BeamImgSetFormTest, ATemplateSavedReadsBackWholeWithItsCommaTitle) {
  BeamImgSettings mine;
  mine.ChkZaiNo = 1;
  mine.ChkNodeNo = 0;
  mine.TxtMMax = "14";
  mine.TxtHiCol = {"10", "20", "30"};
  mine.TxtLoadDDspCol = {"1", "2", "3"};
  mine.ComboFontSize = -3;
  mine.OptVesDsp = 2;
  mine.OptZoomMode = 1;
  BeamImgSetForm form(mine, true, Folder(), Memory());
  form.Templates().TitleBoxes[2] = "梁,強度検討";
  ASSERT_EQ(form.Save(3), BeamImgSetForm::SaveResult::Saved);
  EXPECT_EQ(titles_[3], "梁,強度検討");
  EXPECT_EQ(textfile::ReadLines(Slot(3).string()).size(), 84u);

  BeamImgSetForm other(BeamImgSettings{}, true, Folder(), Memory());
  ASSERT_TRUE(other.ChooseSlot(3));
  EXPECT_EQ(other.Templates().TitleBoxes[2], "梁,強度検討");
  const BeamImgSetForm::Answer a = other.Ok();
  EXPECT_EQ(a.Settings.ChkZaiNo, 1);
  EXPECT_EQ(a.Settings.ChkNodeNo, 0);
  EXPECT_EQ(a.Settings.TxtMMax, "14");
  EXPECT_EQ(a.Settings.TxtHiCol, (ColorTexts{"10", "20", "30"}));
  EXPECT_EQ(a.Settings.TxtLoadDDspCol, (ColorTexts{"1", "2", "3"}));
  EXPECT_EQ(a.Settings.ComboFontSize, -3);
  EXPECT_EQ(a.Settings.OptVesDsp, 2);
  EXPECT_EQ(a.Settings.OptZoomMode, 1);
  EXPECT_EQ(a.Settings.OptUserSet, 3) << "the slot the settings came from";
  // A change afterwards: no longer the template's.
  other.Changed();
  EXPECT_EQ(other.Ok().Settings.OptUserSet, 0);
}

TEST_F(BeamImgSetFormTest, ValuesBeyondTheirRangeAreBroughtIntoIt) {
  BeamImgSetForm writer(BeamImgSettings{}, false, Folder(), Memory());
  writer.Templates().TitleBoxes[0] = "範囲外";
  ASSERT_EQ(writer.Save(1), BeamImgSetForm::SaveResult::Saved);
  std::vector<std::string> lines = textfile::ReadLines(Slot(1).string());
  auto set = [&](int line, const std::string& value) {
    const std::string& l = lines[static_cast<std::size_t>(line - 1)];
    lines[static_cast<std::size_t>(line - 1)] = l.substr(0, l.find(',') + 1) + value;
  };
  set(3, "7");     // a switch
  set(48, "99");   // the font level, -6..5
  set(49, "-4");   // the section display, 0..2
  set(51, "300");  // a colour component
  set(52, "-20");
  set(36, "abc");  // a reference size without a number
  textfile::WriteLines(Slot(1).string(), lines);

  BeamImgSetForm form(BeamImgSettings{}, false, Folder(), Memory());
  ASSERT_TRUE(form.ChooseSlot(1));
  const BeamImgSettings& s = form.Values;
  EXPECT_EQ(s.ChkNodeNo, 1);
  EXPECT_EQ(s.ComboFontSize, 5);
  EXPECT_EQ(s.OptVesDsp, 0);
  EXPECT_EQ(s.TxtHiCol[0], "255");
  EXPECT_EQ(s.TxtHiCol[1], "0");
  EXPECT_EQ(s.TxtMMax, "0");
}

TEST_F(BeamImgSetFormTest, AnOlderTemplateLeavesWhatItLacked) {
  BeamImgSetForm writer(BeamImgSettings{}, false, Folder(), Memory());
  writer.Templates().TitleBoxes[1] = "前の版";
  ASSERT_EQ(writer.Save(2), BeamImgSetForm::SaveResult::Saved);
  std::vector<std::string> lines = textfile::ReadLines(Slot(2).string());
  // The build before wrote 72 setting lines and its end mark.
  lines.resize(72);
  lines.push_back(picture_settings::kImgTemplateEnd);
  lines[71 - 1] = lines[71 - 1].substr(0, lines[71 - 1].find(',') + 1) + "100";
  textfile::WriteLines(Slot(2).string(), lines);

  BeamImgSettings mine;
  mine.TxtLoadFDspCol = {"9", "9", "9"};
  mine.OptZoomMode = 1;
  mine.ChkDspPloadMax = 0;
  BeamImgSetForm form(mine, false, Folder(), Memory());
  ASSERT_TRUE(form.ChooseSlot(2));
  EXPECT_EQ(form.Values.TxtMaxCellCol[2], "100");
  EXPECT_EQ(form.Values.TxtLoadFDspCol, (ColorTexts{"9", "9", "9"}));
  EXPECT_EQ(form.Values.OptZoomMode, 1);
  EXPECT_EQ(form.Values.ChkDspPloadMax, 1) << "which that build lacked and did";
}

TEST_F(BeamImgSetFormTest, OkHoldsTheValuesToTheirBounds) {
  struct Case {
    const char* digits;
    std::int16_t kept;
  };
  for (const Case& c : {Case{"2", 3}, Case{"", 3}, Case{"4.5", 4}, Case{"5.5", 6}, Case{"40", 15}}) {
    BeamImgSetForm form(BeamImgSettings{}, true, Folder(), Memory());
    form.DigitsText = c.digits;
    EXPECT_EQ(form.Ok().Settings.TxtValDspValYuko, c.kept) << c.digits;
  }
  BeamImgSettings typed;
  typed.TxtLoadMax = "7.5";
  typed.TxtSupMax = "99999";
  typed.TxtHiCol = {"300", "-1", "12.5"};
  BeamImgSetForm form(typed, true, Folder(), Memory());
  const BeamImgSetForm::Answer a = form.Ok();
  EXPECT_EQ(a.Settings.TxtLoadMax, "7.5") << "as typed";
  EXPECT_EQ(a.Settings.TxtSupMax, "32767");
  EXPECT_EQ(a.Settings.TxtHiCol, (ColorTexts{"255", "0", "12"}));
  EXPECT_TRUE(a.ResultShown);
  // The moments' sign turned: the results shown are stale, twice or not.
  form.MomentSignClicked();
  form.MomentSignClicked();
  EXPECT_FALSE(form.Ok().ResultShown);
  // "初期化" without the initial template keeps the values shown and
  // selects no slot.
  EXPECT_FALSE(form.Initialise());
  EXPECT_EQ(form.Ok().Settings.TxtLoadMax, "7.5");
  EXPECT_EQ(form.Selected(), 0);
}

}  // namespace
}  // namespace beam
