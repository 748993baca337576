// The bitmap size dialog without its window: the template file, the unit
// pairs, the slot selection, the checks of OK and what Cancel leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "common/picture_settings/bmp_size_form.h"
#include "tests/support/temp_folder.h"

namespace picture_settings {
namespace {

// Binary mode keeps CR LF and the Shift-JIS bytes as they are on disk. A file that cannot be
// opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last line gets its CR LF too, as the comparison with the saved file is byte for byte.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\r\n";
  return s;
}

// A program's templates, as the frame program names and tags its own.
const BmpTemplateFormat kFormat{
    "Tpl3dBmpSet",
    "ゼンク構造解析12 Bmp画像サイズ設定テンプレート",
    "ZENK3D12",
    {"ZENK3D10", "ZENK3D11", "ZENK3D12"},
    {"フレーム作成", "強度検討", "印刷", "", "", "", "", "", "", ""},
};

// The template of lines, or none when the reader refuses them; a refusal
// names the file and line 1.
std::optional<BmpTemplate> Parse(const std::vector<std::string>& lines) {
  textfile::LineSource in("slot.csv", lines);
  try {
    return ParseBmpTemplate(kFormat, in);
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), "slot.csv");
    // Empty input has no line to name, so the error is expected to carry 0 there.
    EXPECT_EQ(e.Line(), lines.empty() ? 0 : 1);
    return std::nullopt;
  }
}

// Tests change single lines by index, so the order matters: 0 is the tag line, 1 the title, 2 the
// unit, 3 and 4 the millimetres, 5 and 6 the pixels, 7 and 8 the cells. The two size pairs differ,
// so showing the wrong one is noticed.
const std::vector<std::string> kSlotFile = {
    "ゼンク構造解析12 Bmp画像サイズ設定テンプレート,ZENK3D12",
    "タイトル,Ａ４横",
    "スケール(0=mm 1=pixel),1",
    "幅(mm),150",
    "高さ(mm),100",
    "幅(pixel),640",
    "高さ(pixel),480",
    "画像貼り付け位置,J5",
    "計算結果開始位置,B4",
    "BmpSet_End",
};

// The test framework builds a new fixture for each test, so the template folder starts without
// slots, and a test writes the ones it needs before it opens a form.
class BmpSizeFormTest : public ::testing::Test {
 protected:
  std::string Dir() const { return folder_.Path().string(); }
  std::filesystem::path Slot(int n) const { return folder_.Path() / BmpTemplateFileName(kFormat, n); }
  void WriteSlot(int n, const std::vector<std::string>& lines) const { textfile::WriteLines(Slot(n).string(), lines); }

  // Pixels are the current unit. Both pairs differ from those in kSlotFile, which tells a value
  // kept from the settings from one loaded out of a template.
  static BmpSizeSettings Current() {
    BmpSizeSettings s;
    s.OptBmpMode = 1;
    s.TxtW = 800, s.TxtH = 600;
    s.WidthMm = 120, s.HeightMm = 90;
    s.ImgCell = "H3", s.ResCell = "A3";
    return s;
  }

  testsupport::TempFolder folder_{"bmp_size_form"};
};

// The slot number is padded to two digits. Slots 1 to 10 match the ten title boxes, and number 0
// is the file of initial values.
TEST_F(BmpSizeFormTest, FileNamesOfTheSlots) {
  EXPECT_EQ(BmpTemplateFileName(kFormat, 0), "Tpl3dBmpSet00.csv");
  EXPECT_EQ(BmpTemplateFileName(kFormat, 3), "Tpl3dBmpSet03.csv");
  EXPECT_EQ(BmpTemplateFileName(kFormat, 10), "Tpl3dBmpSet10.csv");
}

TEST_F(BmpSizeFormTest, SavedTemplateIsTheFileByteForByteAndReadsBack) {
  WriteSlot(2, kSlotFile);
  const std::string fixture = Bytes(Slot(2));
  // Shift-JIS on disk: "ゼ" is 0x83 0x5B, every line ends CR LF.
  ASSERT_EQ(fixture.substr(0, 2), "\x83\x5B");
  EXPECT_EQ(fixture, textfile::ToCp932(Crlf(kSlotFile)));

  // The form reads the titles while it is constructed, so the slot file has to exist by now. Slot
  // n belongs to Titles[n - 1], hence index 1 for slot 2.
  BmpSizeForm form(kFormat, Current(), false, Dir(), false);
  EXPECT_EQ(form.Titles[1], "Ａ４横");
  form.ChooseSlot(2);
  EXPECT_EQ(form.WidthText(), "640");
  EXPECT_EQ(form.HeightText(), "480");
  // Saving the loaded values into another slot writes the same bytes.
  form.Titles[6] = "Ａ４横";
  // Save takes the title from the slot's own box, Titles[6] for slot 7. With another text there
  // the files would differ in their second line.
  ASSERT_TRUE(form.Save(7));
  EXPECT_EQ(Bytes(Slot(7)), fixture);
  EXPECT_EQ(form.Selected(), 7);
}

TEST_F(BmpSizeFormTest, TemplateLinesRoundMillimetresHalvesToEven) {
  // The two halves tell the rounding rules apart: 12.5 goes down to 12 and 13.5 up to 14, while
  // rounding halves up would give 13 for the first. A width of -0.4 must be written without a
  // minus sign.
  const struct {
    double mm;
    const char* written;
  } cases[] = {{12.5, "12"}, {13.5, "14"}, {12.4, "12"}, {-0.4, "0"}, {297, "297"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mm);
    BmpTemplate t;
    t.WidthMm = c.mm;
    EXPECT_EQ(BmpTemplateLines(kFormat, t)[3], std::string("幅(mm),") + c.written);
  }
}

TEST_F(BmpSizeFormTest, ReaderAcceptsOnlyTheTagsOfThisProgram) {
  // Only the second field decides, and it must match a listed tag exactly: lower case, a trailing
  // blank or a line without a comma is refused, while the first field may be any text, here "x".
  const struct {
    const char* line1;
    bool accepted;
  } cases[] = {
      {"x,ZENK3D12", true},  {"x,ZENK3D11", true}, {"x,ZENK3D10", true},  {"x,zenk3d12", false},
      {"x,ZENK3D09", false}, {"x,BOLK12", false},  {"ZENK3D12", false},   {"x,ZENK3D12 ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    std::vector<std::string> lines = kSlotFile;
    lines[0] = c.line1;
    EXPECT_EQ(Parse(lines).has_value(), c.accepted);
  }
  EXPECT_FALSE(Parse({}).has_value());
}

TEST_F(BmpSizeFormTest, ReaderFillsWhatTheFileLacksAndBoundsWhatItCannotHold) {
  // Seven lines: no cells.
  std::vector<std::string> seven(kSlotFile.begin(), kSlotFile.begin() + 7);
  // The seventh line is the pixel height, so both cell lines are absent and the cells fall back to
  // H3 and A3. An empty cell field, tried below, falls back in the same way.
  std::optional<BmpTemplate> t = Parse(seven);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ImgCell, "H3");
  EXPECT_EQ(t->ResCell, "A3");

  std::vector<std::string> lines = kSlotFile;
  lines[8] = "計算結果開始位置,";
  lines[1] = "タイトル,横長,印刷用";
  lines[2] = "スケール(0=mm 1=pixel),5";
  lines[5] = "幅(pixel),99999";
  lines[6] = "高さ(pixel),480.5";
  t = Parse(lines);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ResCell, "A3");
  EXPECT_EQ(t->ImgCell, "J5");
  EXPECT_EQ(t->Title, "横長");  // cut at the comma
  // The unit number 5 in the file is neither 0 nor 1 and is read as 1, pixels.
  EXPECT_EQ(t->Mode, 1);
  // 99999 does not fit the 16-bit pixel size and is held at its largest value, 32767, instead of
  // wrapping round.
  EXPECT_EQ(t->WidthPx, 32767);
  EXPECT_EQ(t->HeightPx, 480);
}

TEST_F(BmpSizeFormTest, OpeningScansTitlesAndShowsTheCurrentUnit) {
  WriteSlot(4, kSlotFile);
  std::vector<std::string> foreign = kSlotFile;
  // ZENK3D13 is not among the accepted tags. The title in this file is valid, so if it showed up
  // in Titles[4] the tag would have been ignored.
  foreign[0] = "x,ZENK3D13";
  WriteSlot(5, foreign);
  const BmpSizeForm form(kFormat, Current(), false, Dir(), false);
  EXPECT_EQ(form.Titles[0], "フレーム作成");
  EXPECT_EQ(form.Titles[1], "強度検討");
  EXPECT_EQ(form.Titles[2], "印刷");
  EXPECT_EQ(form.Titles[3], "Ａ４横");
  EXPECT_EQ(form.Titles[4], "");  // refused file: the box keeps its text
  EXPECT_EQ(form.Caption(), "BMP画像サイズ設定");
  EXPECT_EQ(form.Mode(), 1);
  EXPECT_EQ(form.WidthText(), "800");
  EXPECT_EQ(form.HeightText(), "600");
  EXPECT_EQ(form.Selected(), 0);
  // Columns count from 0 for A, so the H of H3 is 7 and the A of A3 is 0. Rows are kept as text,
  // as typed in their box.
  EXPECT_EQ(form.ImgColumn, 7);
  EXPECT_EQ(form.ImgRowText(), "3");
  EXPECT_EQ(form.ResColumn, 0);
  EXPECT_EQ(form.ResRowText(), "3");
}

TEST_F(BmpSizeFormTest, UnitSwitchShowsEachUnitsOwnPairAndKeepsTheSelection) {
  WriteSlot(1, kSlotFile);
  BmpSizeSettings s = Current();
  s.OptUserSet = 1;
  // The cells agree with those in the template; a row that differed would clear the selection on
  // opening.
  s.ImgCell = "J5", s.ResCell = "B4";
  BmpSizeForm form(kFormat, s, false, Dir(), false);
  EXPECT_EQ(form.Selected(), 1);
  form.ChooseUnit(0);
  // The settings hold 120 × 90 mm, so 150 × 100 shows that opening with a selected slot took both
  // pairs from the template.
  EXPECT_EQ(form.WidthText(), "150");
  EXPECT_EQ(form.HeightText(), "100");
  form.ChooseUnit(1);
  EXPECT_EQ(form.WidthText(), "640");
  EXPECT_EQ(form.HeightText(), "480");
  EXPECT_EQ(form.Selected(), 1);
  // Any edit of a size or a row clears it.
  form.EditWidth("641");
  EXPECT_EQ(form.Selected(), 0);
  // The slot is chosen again because the width edit has already cleared the selection, and the row
  // edit could not be seen to clear it otherwise.
  form.ChooseSlot(1);
  form.EditResRow("9");
  EXPECT_EQ(form.Selected(), 0);
}

TEST_F(BmpSizeFormTest, OpeningWithATemplateWhoseRowDiffersClearsTheSelection) {
  WriteSlot(1, kSlotFile);
  BmpSizeSettings s = Current();
  s.OptUserSet = 1;
  s.ImgCell = "J6";  // the template has J5
  s.ResCell = "B4";
  const BmpSizeForm form(kFormat, s, true, Dir(), false);
  EXPECT_EQ(form.Selected(), 0);
  // The row of the settings wins over the J5 of the template, and OK then reports slot 0, meaning
  // that no template is selected.
  EXPECT_EQ(form.ImgRowText(), "6");
  const BmpSizeForm::OkResult ok = form.Ok();
  ASSERT_TRUE(ok.Answer);
  EXPECT_EQ(ok.Answer->Size.OptUserSet, 0);
}

TEST_F(BmpSizeFormTest, ZeroSizesLoadTheInitialValuesFile) {
  BmpSizeSettings zero;
  {
    // No initial-values file: both boxes show 0 and OK stays refused.
    BmpSizeForm form(kFormat, zero, false, Dir(), false);
    EXPECT_EQ(form.WidthText(), "0");
    EXPECT_EQ(form.HeightText(), "0");
    EXPECT_EQ(form.Ok().Refused.Text, "画像サイズの幅か高さが０になっています．");
    form.EditWidth("100");
    // One side is not enough: the height is still 0, so OK refuses until both have been entered.
    EXPECT_FALSE(form.Ok().Answer);
    form.EditHeight("80");
    EXPECT_TRUE(form.Ok().Answer);
  }
  WriteSlot(0, kSlotFile);
  const BmpSizeForm form(kFormat, zero, false, Dir(), false);
  EXPECT_EQ(form.Mode(), 1);
  EXPECT_EQ(form.WidthText(), "640");
  // The values came from file 00, but that is not a selectable slot, so the selection stays 0.
  EXPECT_EQ(form.Selected(), 0);
  // Slot 0 gives no title to any box.
  EXPECT_EQ(form.Titles[0], "フレーム作成");
}

TEST_F(BmpSizeFormTest, OkRefusesSizesThatAreNotPositiveOrTooLarge) {
  // Pixels are accepted up to 10000. At 56.7 twips per millimetre and 15 per pixel, 2600 mm is
  // 9828 pixels, 3000 mm is 11340 and 0.1 mm is less than half a pixel. 40000 lies beyond the
  // 16-bit range, so it must be refused before it is narrowed.
  const struct {
    int mode;
    const char* w;
    const char* h;
    bool accepted;
  } cases[] = {
      {1, "640", "0", false},    {1, "-640", "480", false}, {1, "10000", "1", true},
      {1, "10001", "1", false},  {1, "40000", "480", false}, {1, "abc", "480", false},
      {0, "100", "50", true},    {0, "-100", "50", false},   {0, "3000", "10", false},
      {0, "2600", "2600", true}, {0, "0.1", "50", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.w) + " x " + c.h);
    BmpSizeForm form(kFormat, Current(), false, Dir(), false);
    // The unit is chosen before the sizes are typed, since an edit goes to the pair of the unit
    // shown.
    form.ChooseUnit(c.mode);
    form.EditWidth(c.w);
    form.EditHeight(c.h);
    const BmpSizeForm::OkResult ok = form.Ok();
    EXPECT_EQ(ok.Answer.has_value(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(ok.Refused.Title, "画像サイズチェック");
    }
  }
}

TEST_F(BmpSizeFormTest, OkSetsOnlyThePairOfTheUnitShown) {
  BmpSizeForm form(kFormat, Current(), false, Dir(), false);
  form.ChooseUnit(0);
  form.EditWidth("210");
  form.EditHeight("148.5");
  const BmpSizeForm::OkResult ok = form.Ok();
  ASSERT_TRUE(ok.Answer);
  const BmpSizeSettings& v = ok.Answer->Size;
  EXPECT_EQ(v.OptBmpMode, 0);
  EXPECT_EQ(v.WidthMm, 210);
  EXPECT_EQ(v.HeightMm, 148.5);
  // The pixel pair keeps the 800 × 600 of the settings although millimetres were edited, so
  // switching the unit later finds the old values.
  EXPECT_EQ(v.TxtW, 800);
  EXPECT_EQ(v.TxtH, 600);
  // The bitmap form leaves the paste switch and the cells alone.
  EXPECT_FALSE(ok.Answer->ExcelPastePicture);
  EXPECT_EQ(v.ImgCell, "H3");
  EXPECT_EQ(v.ResCell, "A3");
}

TEST_F(BmpSizeFormTest, AHeightThatFollowsTheWidthIsShownAndApplied) {
  BmpTemplateFormat ratio = kFormat;
  // With a ratio set, typing a width alone fills in the height. For 1200 pixels, 1200 / 4.1638 is
  // 288.2 and gives 288; for 10 mm, 100 / 4.1638 + 0.5 is 24.5, cut to 24, and gives 2.4.
  ratio.HeightRatio = 4.1638;
  struct Case {
    int unit;
    const char* width;
    const char* height;
    double mm;
    std::int16_t px;
  };
  // Pixels: Int(W / 4.1638); millimetres: Int(W × 10 / 4.1638 + 0.5) / 10.
  for (const Case& c : {Case{1, "1200", "288", 90, 288}, Case{1, "100", "24", 90, 24}, Case{0, "200", "48", 48, 600},
                        Case{0, "150", "36", 36, 600}, Case{0, "", "0", 0, 600}, Case{0, "10", "2.4", 2.4, 600}}) {
    BmpSizeForm form(ratio, Current(), false, Dir(), false);
    form.ChooseUnit(c.unit);
    form.EditWidth(c.width);
    EXPECT_EQ(form.HeightText(), c.height) << c.width;
    const BmpSizeForm::OkResult ok = form.Ok();
    if (!ok.Answer) continue;  // a width of 0 is refused
    // Only the height of the chosen unit follows the width. The other keeps its value from the
    // settings, which is why the table has 90 mm in the pixel rows and 600 pixels in the
    // millimetre rows.
    EXPECT_EQ(ok.Answer->Size.TxtH, c.px) << c.width;
    EXPECT_DOUBLE_EQ(ok.Answer->Size.HeightMm, c.mm) << c.width;
  }
  // Without a ratio the height stays as it was.
  BmpSizeForm free(kFormat, Current(), false, Dir(), false);
  free.EditWidth("1200");
  EXPECT_EQ(free.HeightText(), "600");
}

TEST_F(BmpSizeFormTest, SpreadsheetFormChecksTheRowsUnlessThePictureIsLeftOut) {
  // An empty row counts as 0. Row 1048577 is one past the last row of an Excel sheet and has a
  // message of its own. When the picture is left out the rows are not checked, and the cells stay
  // H3 and A3 instead of becoming C0 and E0.
  const struct {
    const char* imgRow;
    const char* resRow;
    bool notPaste;
    const char* refusal;  // empty: accepted
    const char* img;
    const char* res;
  } cases[] = {
      {"5", "12", false, "", "C5", "E12"},
      {"0", "12", false, "エクセル貼り付け位置か計算結果開始の行が０になっています．", "", ""},
      {"5", "", false, "エクセル貼り付け位置か計算結果開始の行が０になっています．", "", ""},
      {"5", "1048577", false, "エクセル貼り付け位置か計算結果開始の行が範囲外です．", "", ""},
      {"0", "0", true, "", "H3", "A3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.imgRow) + "/" + c.resRow);
    BmpSizeForm form(kFormat, Current(), true, Dir(), false);
    EXPECT_EQ(form.Caption(), "エクセル貼付け画像サイズ設定");
    // Columns 2 and 4 are C and E counted from 0; OK joins letter and row, so 2 and "5" give C5.
    form.ImgColumn = 2;
    form.ResColumn = 4;
    form.EditImgRow(c.imgRow);
    form.EditResRow(c.resRow);
    form.NotPaste = c.notPaste;
    const BmpSizeForm::OkResult ok = form.Ok();
    if (*c.refusal != 0) {
      EXPECT_FALSE(ok.Answer);
      EXPECT_EQ(ok.Refused.Title, "エクセル貼り付けチェック");
      EXPECT_EQ(ok.Refused.Text, c.refusal);
      continue;
    }
    ASSERT_TRUE(ok.Answer);
    EXPECT_EQ(ok.Answer->ExcelPastePicture, c.notPaste ? 0 : 1);
    EXPECT_EQ(ok.Answer->Size.ImgCell, c.img);
    EXPECT_EQ(ok.Answer->Size.ResCell, c.res);
  }
}

TEST_F(BmpSizeFormTest, InitialiseAndSlotLoadsTouchOnlyTheFormsCopy) {
  WriteSlot(0, kSlotFile);
  std::vector<std::string> third = kSlotFile;
  third[1] = "タイトル,三";
  third[5] = "幅(pixel),1024";
  WriteSlot(3, third);
  const BmpSizeSettings before = Current();
  BmpSizeSettings current = before;
  BmpSizeForm form(kFormat, current, false, Dir(), false);
  form.ChooseSlot(3);
  EXPECT_EQ(form.WidthText(), "1024");
  // Initialise loads file 00, whose width is 640, over the 1024 of slot 3 and clears the
  // selection.
  form.Initialise();
  EXPECT_EQ(form.Selected(), 0);
  EXPECT_EQ(form.WidthText(), "640");
  // Neither loading a slot nor initialising writes to the caller's settings; the new values leave
  // the form only in the answer of Ok.
  EXPECT_EQ(current, before);
  // Confirming after a slot load takes the slot's number, title and cells.
  form.ChooseSlot(3);
  const BmpSizeForm::OkResult ok = form.Ok();
  ASSERT_TRUE(ok.Answer);
  EXPECT_EQ(ok.Answer->Size.OptUserSet, 3);
  EXPECT_EQ(ok.Answer->Size.TemplateText, "三");
  EXPECT_EQ(ok.Answer->Size.TxtW, 1024);
  EXPECT_EQ(ok.Answer->Size.ImgCell, "J5");
}

TEST_F(BmpSizeFormTest, SavingIsRefusedForLockedSlotsTitlesWithSeparatorsAndMissingFolders) {
  {
    // The last argument locks saving. Save then returns false and creates no file, even when it is
    // called without asking SaveEnabled first.
    BmpSizeForm form(kFormat, Current(), false, Dir(), true);
    EXPECT_FALSE(form.SaveEnabled());
    EXPECT_FALSE(form.Save(1));
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
  }
  BmpSizeForm form(kFormat, Current(), false, Dir(), false);
  form.Titles[0] = "横,縦";
  // The comma separates fields in the template, so a title containing one would be cut there when
  // read back. TitleRefusal takes the slot number and checks the box one index below it; an empty
  // text means the title is accepted.
  EXPECT_EQ(form.TitleRefusal(1), "タイトルにカンマ（,）や改行は使えません．");
  form.Titles[0] = "横、縦";
  EXPECT_EQ(form.TitleRefusal(1), "");
  EXPECT_EQ(form.SaveQuestion(1), "現設定をNo1(タイトル：横、縦）に保存します。よろしいですか？");

  BmpSizeForm missing(kFormat, Current(), false, Dir() + "/no/such", false);
  // The edited width makes a reload visible: a save that fails must leave the typed value in place
  // and must not mark slot 2 as selected.
  missing.EditWidth("1234");
  EXPECT_FALSE(missing.Save(2));
  EXPECT_EQ(missing.Selected(), 0);
  EXPECT_EQ(missing.WidthText(), "1234");
}

}  // namespace
}  // namespace picture_settings
