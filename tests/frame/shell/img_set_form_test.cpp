/*
 * Drives ImgSetForm through the values it is given, the boxes a user would edit and real template
 * files in a temporary folder. A test builds a form from Current, Folder and Memory, changes
 * Values or the title boxes, and then checks what Ok, ChooseSlot, Save or Initialise makes of
 * them. Slot files have to be written before the form or call that loads them. Titles saved by a
 * form show up in the fixture's titles_, which is how the tests see whether a save was remembered.
 */
#include "frame/shell/img_set_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/view/image_template.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends untranslated, so two files can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ImgSetFormTest : public ::testing::Test {
 protected:
  // The common starting point. ResultShown is 1 so that a drop to 0 is visible, and the section
  // reference is not zero because the form would replace a zero.
  ImgSetValues Current() const {
    ImgSetValues v;
    v.ResultShown = 1;
    v.ImgSet.ChkNodeNo = 1;
    v.ImgSet.TxtVesDspMax = "8";
    v.ImgSet.TxtZMAng = "30";
    v.ImgSet.TxtZMoff = "0";
    v.ImgSet.TxtValDspValYuko = 4;
    v.ImgSet.OptLineWide = 1;
    for (ColorTexts* c : {&v.ImgSet.TxtHiCol, &v.ImgSet.TxtMaxCellCol}) *c = {"250", "250", "0"};
    return v;
  }
  ImgTemplateFolder Folder(bool locked = false) const { return {tmp_.Path().string(), locked}; }
  fs::path Slot(int n) const {
    return fs::path(tmp_.Path()) / picture_settings::ImgTemplateFileName(FrameImgTemplates(), n);
  }
  // A template of this settings with the comment, as the program writes it.
  void WriteSlot(int n, const ImgSetSettings& img, const std::string& comment) {
    // Only the ImgSet part comes from the caller; the other settings written to the template are
    // the defaults of FrameSettings.
    FrameSettings s;
    s.ImgSet = img;
    textfile::WriteLines(Slot(n).string(), ImageTemplateLines(s, comment));
  }

  picture_settings::ImgTemplateMemory Memory() { return {titles_, inUse_}; }

  testsupport::TempFolder tmp_{"zenk_imgset"};
  // Indexed by slot number, while the form's TitleBoxes start at 0: slot 10 is titles_[10] but
  // TitleBoxes[9].
  basic::BoundedTable<std::string, kTemplateCount> titles_;
  std::int16_t inUse_ = 0;
};

TEST_F(ImgSetFormTest, OkBringsEveryBoxIntoItsRange) {
  struct Case {
    const char* digits;
    std::int16_t storedDigits;
  };
  // Significant digits: rounded halves to even, at least 3, at most 15.
  const Case digits[] = {{"1", 3}, {"abc", 3}, {"", 3}, {"7", 7}, {"3.5", 4}, {"4.5", 4}, {"99", 15}};
  // Rounding comes before the limits: 3.5 and 4.5 both become 4, while 99 is cut to 15. Text that
  // is not a number, or no text, ends at the lower limit 3.
  for (const Case& c : digits) {
    ImgSetForm form(Current(), Folder(), Memory());
    form.DigitsText = c.digits;
    EXPECT_EQ(form.Ok().ImgSet.TxtValDspValYuko, c.storedDigits) << c.digits;
  }
  struct Text {
    std::string typed, stored;
  };
  // Colour components within 0..255, an empty one 0.
  for (const Text& c : {Text{"300", "255"}, Text{"", "0"}, Text{"17", "17"}, Text{"2.5", "2"}}) {
    // A new form per case keeps one case's text out of the next. 2.5 becomes 2 here by the same
    // rounding to even.
    ImgSetForm form(Current(), Folder(), Memory());
    form.Values.ImgSet.TxtLoadTDDspCol[1] = c.typed;
    EXPECT_EQ(form.Ok().ImgSet.TxtLoadTDDspCol[1], c.stored) << c.typed;
  }
  // Size references keep what was typed unless beyond a 16-bit field.
  for (const Text& c : {Text{"2.5", "2.5"}, Text{"", ""}, Text{"40000", "32767"}, Text{"32767", "32767"}}) {
    // Unlike a colour, this box may stay empty and keep its decimals; 40000 is cut to 32767, the
    // largest signed 16-bit value.
    ImgSetForm form(Current(), Folder(), Memory());
    form.Values.ImgSet.TxtLoadMax = c.typed;
    EXPECT_EQ(form.Ok().ImgSet.TxtLoadMax, c.stored) << c.typed;
  }
  // Angles: one turn either way.
  for (const Text& c : {Text{"15", "15"}, Text{"400", "360"}, Text{"", ""}}) {
    // An angle beyond a turn is cut, not wrapped: 400 gives 360, not 40.
    ImgSetForm form(Current(), Folder(), Memory());
    form.Values.ImgSet.TxtZMAng = c.typed;
    EXPECT_EQ(form.Ok().ImgSet.TxtZMAng, c.stored) << c.typed;
  }
  for (const Text& c : {Text{"-15", "-15"}, Text{"-999", "-360"}, Text{"720", "360"}}) {
    // The offset may be negative, so it is limited at both ends: -999 gives -360 and 720 gives
    // 360.
    ImgSetForm form(Current(), Folder(), Memory());
    form.Values.ImgSet.TxtZMoff = c.typed;
    EXPECT_EQ(form.Ok().ImgSet.TxtZMoff, c.stored) << c.typed;
  }
}

// Values too high and too low are both tried, since the lists differ in where they begin: line
// width starts at 1, so 0 becomes 1, while the axis choice starts at 0, so -3 becomes 0.
TEST_F(ImgSetFormTest, ChoicesBeyondTheirListsComeBackToTheNearestEntry) {
  ImgSetValues v = Current();
  v.ImgSet.ComboFontSize = 20;
  v.ImgSet.OptLineWide = 0;
  v.ImgSet.OptAxisG = -3;
  v.ImgSet.OptDspCol = 9;
  v.ViewFitPreset = 40;
  v.WheelRotDir = 7;
  const ImgSetValues ok = ImgSetForm(v, Folder(), Memory()).Ok();
  EXPECT_EQ(ok.ImgSet.ComboFontSize, 5);
  EXPECT_EQ(ok.ImgSet.OptLineWide, 1);
  EXPECT_EQ(ok.ImgSet.OptAxisG, 0);
  EXPECT_EQ(ok.ImgSet.OptDspCol, 2);
  EXPECT_EQ(ok.ViewFitPreset, 11);
  EXPECT_EQ(ok.WheelRotDir, 1);
}

TEST_F(ImgSetFormTest, ASectionReferenceOfZeroShowsTheUsualSize) {
  for (const char* stored : {"0", "", "0.0"}) {
    ImgSetValues v = Current();
    v.ImgSet.TxtVesDspMax = stored;
    ImgSetForm form(v, Folder(), Memory());
    // The replacement is already there after construction, before Ok runs, so the user sees the 5
    // that will be stored.
    EXPECT_EQ(form.Values.ImgSet.TxtVesDspMax, "5") << stored;
    EXPECT_EQ(form.Ok().ImgSet.TxtVesDspMax, "5");
  }
  ImgSetValues v = Current();
  // Zero is judged on the unrounded number: 0.5 would round to 0, yet it is kept.
  v.ImgSet.TxtVesDspMax = "0.5";
  EXPECT_EQ(ImgSetForm(v, Folder(), Memory()).Values.ImgSet.TxtVesDspMax, "0.5");
}

TEST_F(ImgSetFormTest, TheTemplateInUseIsLoadedAndAnyChangeDeselectsIt) {
  ImgSetSettings saved = Current().ImgSet;
  saved.ChkElemNo = 1;
  saved.TxtHiCol = {"1", "2", "3"};
  WriteSlot(4, saved, "柱梁");
  titles_[4] = "柱梁";
  ImgSetValues v = Current();
  // A slot number in the incoming settings makes the constructor load that template, so the file
  // must exist by now.
  v.ImgSet.OptUserSet = 4;
  ImgSetForm form(v, Folder(), Memory());
  EXPECT_EQ(form.Selected(), 4);
  EXPECT_EQ(form.Values.ImgSet.ChkElemNo, 1);
  // The parentheses around the ColorTexts value keep the preprocessor from taking its commas as
  // separators of macro arguments.
  EXPECT_EQ(form.Values.ImgSet.TxtHiCol, (ColorTexts{"1", "2", "3"}));
  EXPECT_EQ(form.Templates().TitleBoxes[3], "柱梁");
  EXPECT_EQ(form.Ok().ImgSet.OptUserSet, 4);
  // Changed only drops the selection; from then on Ok reports 0, meaning that no template is in
  // use.
  form.Changed();
  EXPECT_EQ(form.Selected(), 0);
  EXPECT_EQ(form.Ok().ImgSet.OptUserSet, 0);

  // A slot whose file is gone: its number is selected, the settings stay.
  v.ImgSet.OptUserSet = 7;
  ImgSetForm missing(v, Folder(), Memory());
  EXPECT_EQ(missing.Selected(), 7);
  // Comparing the whole structure shows that a failed load leaves no half-applied settings.
  EXPECT_EQ(missing.Values, v);
}

TEST_F(ImgSetFormTest, ASignSwitchStopsShowingResults) {
  ImgSetForm form(Current(), Folder(), Memory());
  // Two clicks, yet the results are not shown again: the flag stays 0 even though the moment signs
  // end up equal to those at the start.
  form.SignClicked();
  form.SignClicked();
  EXPECT_EQ(form.Ok().ResultShown, 0);
  EXPECT_FALSE(MomentSignChanged(Current().ImgSet, form.Ok().ImgSet));
  ImgSetSettings flipped = Current().ImgSet;
  flipped.ChkMoZFlg = 1;
  EXPECT_TRUE(MomentSignChanged(Current().ImgSet, flipped));

  // A template that changes a sign does the same.
  WriteSlot(2, flipped, "");
  // Loading compares the template's signs with the current ones: slot 2 differs in ChkMoZFlg and
  // clears ResultShown, slot 3 has the same signs and leaves it at 1.
  ImgSetForm loaded(Current(), Folder(), Memory());
  ASSERT_TRUE(loaded.ChooseSlot(2));
  EXPECT_EQ(loaded.Ok().ResultShown, 0);
  WriteSlot(3, Current().ImgSet, "");
  ImgSetForm same(Current(), Folder(), Memory());
  ASSERT_TRUE(same.ChooseSlot(3));
  EXPECT_EQ(same.Ok().ResultShown, 1);
}

TEST_F(ImgSetFormTest, SaveWritesTheSlotAndItsCommentAndSelectsIt) {
  ImgSetForm form(Current(), Folder(), Memory());
  form.Values.ImgSet.ChkZaiNo = 1;
  form.Values.ImgSet.TxtLoadMax = "3.5";  // saved rounded: 4
  form.Values.ImgSet.ComboFontSize = -6;
  form.Values.WheelRotDir = 1;
  form.Templates().TitleBoxes[9] = "全体 図";
  // The question takes the comment from the title box, so it shows the new text before anything is
  // saved.
  EXPECT_EQ(form.SaveQuestion(10), "現設定をNo10(タイトル：全体 図）に保存します。よろしいですか？");
  ASSERT_EQ(form.Save(10), ImgSetForm::SaveResult::Saved);
  EXPECT_EQ(titles_[10], "全体 図");
  EXPECT_EQ(form.Selected(), 10);
  EXPECT_EQ(form.Values.ImgSet.TxtLoadMax, "4") << "the slot just written is read back";
  EXPECT_EQ(form.Values.ImgSet.ComboFontSize, -6);
  EXPECT_EQ(form.Values.WheelRotDir, 1);
  const std::vector<std::string> lines = textfile::ReadLines(Slot(10).string());
  ASSERT_EQ(lines.size(), 130u);
  EXPECT_EQ(lines[0], "ゼンク構造解析１２イメージ表示条件テンプレート,ZENK3D12");
  EXPECT_EQ(lines[1], "タイトル,全体 図");
  EXPECT_EQ(lines[8], "番号フォントサイズ（０～２),-6");
  EXPECT_EQ(lines[128], "マウスホイール回転動作,1");
  EXPECT_EQ(lines[129], "ImgSet_End");
  EXPECT_FALSE(fs::exists(Slot(0))) << "the initial settings are never written";

  // An empty comment writes the label and one comma.
  form.Templates().TitleBoxes[0] = "";
  // The same form may save to another slot; the slot number picks the title box, here box 0 for
  // slot 1.
  ASSERT_EQ(form.Save(1), ImgSetForm::SaveResult::Saved);
  EXPECT_EQ(textfile::ReadLines(Slot(1).string())[1], "タイトル,");
}

TEST_F(ImgSetFormTest, CommentsTheFileCannotHoldAndFailedWritesChangeNothing) {
  ImgSetForm form(Current(), Folder(), Memory());
  // A comma would split the field, a line break would split the line, and the last comment is an
  // emoji that CP932 cannot encode. The tab is refused as well.
  for (const char* comment : {"柱,梁", "柱\r\n梁", "柱\t梁", "\xF0\x9F\x98\x80"}) {
    form.Templates().TitleBoxes[1] = comment;
    EXPECT_EQ(form.Save(2), ImgSetForm::SaveResult::BadTitle) << comment;
  }
  // The comment is checked before the file is opened, so a refusal leaves neither an empty file
  // nor a remembered title.
  EXPECT_FALSE(fs::exists(Slot(2)));
  EXPECT_EQ(titles_[2], "");

  // The folder does not exist, so the comment passes and the write itself fails. Title and
  // selection may change only after a successful write.
  ImgSetForm nowhere(Current(), {(tmp_.Path() / "missing").string(), false}, Memory());
  nowhere.Templates().TitleBoxes[1] = "柱";
  std::string failure;
  EXPECT_EQ(nowhere.Save(2, &failure), ImgSetForm::SaveResult::Failed);
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(titles_[2], "");
  EXPECT_EQ(nowhere.Selected(), 0);
}

TEST_F(ImgSetFormTest, InitialiseLoadsSlotZeroWhenItIsThere) {
  ImgSetValues v = Current();
  v.ImgSet.OptUserSet = 5;
  ImgSetForm form(v, Folder(), Memory());
  // There is no slot 0 file yet. The call returns false but still drops the selection of slot 5.
  EXPECT_FALSE(form.Initialise());
  EXPECT_EQ(form.Selected(), 0);
  EXPECT_EQ(form.Values.ImgSet, v.ImgSet) << "no initial settings: the settings stay";

  ImgSetSettings initial = Current().ImgSet;
  initial.ChkDim = 1;
  WriteSlot(0, initial, "初期値");
  // The same form is asked again, so the file is looked for at each call and not just at
  // construction.
  ASSERT_TRUE(form.Initialise());
  EXPECT_EQ(form.Values.ImgSet.ChkDim, 1);
  EXPECT_EQ(form.Templates().TitleBoxes, (std::array<std::string, kTemplateCount>{})) << "slot 0 sets no comment";
}

TEST_F(ImgSetFormTest, RefusedAndOlderTemplates) {
  ImgSetSettings saved = Current().ImgSet;
  saved.ChkElemNo = 1;
  WriteSlot(6, saved, "x");
  // A valid file serves as the base, so each variant below differs from it in one respect only.
  std::vector<std::string> lines = textfile::ReadLines(Slot(6).string());

  // A trailing empty line, another program's tag: refused, the number stays selected.
  std::vector<std::string> trailing = lines;
  trailing.push_back("");
  std::vector<std::string> otherTag = lines;
  otherTag[0] = "ゼンク,ZENK2D12";
  for (const auto& refused : {trailing, otherTag}) {
    textfile::WriteLines(Slot(6).string(), refused);
    ImgSetForm form(Current(), Folder(), Memory());
    EXPECT_FALSE(form.ChooseSlot(6));
    EXPECT_EQ(form.Selected(), 6);
    // Refusal must come before any value is applied: the file holds ChkElemNo 1, which would show
    // up here.
    EXPECT_EQ(form.Values, Current());
  }

  // 115 lines: the rows up to the view offset, the displacement reference
  // of all results, the load colours and the wheel as the dialog shows them.
  std::vector<std::string> older(lines.begin(), lines.begin() + 114);
  older.push_back("ImgSet_End");
  textfile::WriteLines(Slot(6).string(), older);
  ImgSetValues v = Current();
  // Values that differ from the usual ones, for settings the short file does not hold; they must
  // survive the load.
  v.WheelZoomDir = 1;
  v.ImgSet.TxtLoadFDspCol = {"9", "8", "7"};
  ImgSetForm form(v, Folder(), Memory());
  ASSERT_TRUE(form.ChooseSlot(6));
  EXPECT_EQ(form.Values.ImgSet.ChkElemNo, 1);
  EXPECT_EQ(form.Values.ImgSet.ChkDspPloadMax, 1);
  EXPECT_EQ(form.Values.WheelZoomDir, 1);
  EXPECT_EQ(form.Values.ImgSet.TxtLoadFDspCol, (ColorTexts{"9", "8", "7"}));
}

// A CP932 template the program did not write (half-width katakana, a wave
// dash and quotes in its comment, values at the ends of their ranges):
// loaded and saved back under its comment, it is the same file byte for byte.
TEST_F(ImgSetFormTest, TheCp932FixtureIsSavedBackByteForByte) {
  const std::string fixture = Bytes(fs::path(testsupport::TestDataDir()) / "templates" / "Tpl3dImgSet04.csv");
  // Bytes returns an empty string for a missing file, so this stops the test with a clear cause.
  ASSERT_FALSE(fixture.empty());
  // The temporary stream closes at the end of the statement, so the file is complete before
  // ChooseSlot reads it.
  std::ofstream(Slot(4), std::ios::binary) << fixture;
  ImgSetForm form(Current(), Folder(), Memory());
  ASSERT_TRUE(form.ChooseSlot(4));
  EXPECT_EQ(form.Templates().TitleBoxes[3], "柱梁ﾌﾚｰﾑ～応力図 \"確認用\"");
  EXPECT_EQ(form.Values.ImgSet.ComboFontSize, -6);
  EXPECT_EQ(form.Values.ImgSet.OptLineWide, 3);
  EXPECT_EQ(form.Values.ViewFitPreset, 9);
  EXPECT_EQ(form.Values.ImgSet.TxtZMoff, "-20");
  // With the copy gone, the bytes compared below can only come from Save.
  fs::remove(Slot(4));
  ASSERT_EQ(form.Save(4), ImgSetForm::SaveResult::Saved);
  EXPECT_EQ(Bytes(Slot(4)), fixture);
}

}  // namespace
}  // namespace frame
