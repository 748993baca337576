/*
 * Checks how the start-up settings file is written and read back: which setting stands on which
 * line, in which text form, and what a reader gets from a changed, damaged, cut or oddly encoded
 * file. The fixture gives a test a temp folder and a document of defaults. Most tests follow one
 * path: Save writes the document, the file may be altered as lines or raw bytes, and ReadInto
 * loads it into a second document for comparison. Line numbers in the tests are 1-based and count
 * from the top of the file, so a change to the file's layout shifts the expectations in several
 * tests at once.
 */
#include "beam/shell/mnu_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/shell/beam_program.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

constexpr double kMnuScreenW = 28800, kMnuScreenH = 16200;

// gtest builds a new fixture object for each test, so doc_ starts from the defaults and the folder
// holds no settings file until something saves one. WithoutAFileNothingChanges relies on that.
class MnuFileTest : public ::testing::Test {
 protected:
  MnuFileTest() { Reset(doc_); }

  // A document as start-up has it before the file is read.
  void Reset(BeamDoc& doc) const {
    doc.Session.Paths.WorkDir = tmp_.Path().string();
    ApplyBeamDefaults(doc.Model, doc.Session, kMnuScreenW, kMnuScreenH);
  }
  std::string Path() const { return MnuFilePath(tmp_.Path().string()); }
  // The lines come back as text that compares with the literals in this source, not as the file's
  // own bytes. The code page 932 test therefore converts them with ToCp932 before it assembles a
  // file by hand.
  std::vector<std::string> Lines() const { return textfile::ReadLines(Path()); }
  // A failed ASSERT in a helper leaves only the helper. The calling test records the failure and
  // still runs on, so an error in a later line may just follow from this one.
  void Save(const BeamDoc& doc) const { ASSERT_TRUE(SaveMnuFile(doc.Model, doc.Session).Ok); }
  // The file of the defaults with line `line` (1-based) replaced.
  void WriteWithLine(int line, const std::string& text) const {
    // Starts from a new default file on each call, so that consecutive cases in a loop differ from
    // the defaults in one line only and don't inherit the line changed before.
    BeamDoc fresh;
    Reset(fresh);
    Save(fresh);
    std::vector<std::string> lines = Lines();
    lines.at(static_cast<std::size_t>(line - 1)) = text;
    textfile::WriteLines(Path(), lines);
  }
  // What a start-up reads from the file as it stands.
  void ReadInto(BeamDoc& doc) const {
    // Resetting first means that whatever the file doesn't supply shows up as its default, even
    // when the same document is read into twice, as the short-file test does.
    Reset(doc);
    ASSERT_TRUE(ReadMnuFile(doc.Model, doc.Session));
  }

  testsupport::TempFolder tmp_{"beam_mnu"};
  BeamDoc doc_;
};

TEST_F(MnuFileTest, DefaultsAreWrittenAs219LinesAndTheCommentAndReadBackUnchanged) {
  Save(doc_);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 220u);
  const std::string sample = tmp_.Path().string() + "/Sample";
  // Line texts of the Part's defaults, at lines of every value form.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, " 0"},      {3, " 28800"},    {4, " 15600"},  {9, sample},      {14, sample},     {15, ""},
      {17, " 0"},     {19, " 2"},       {23, " 4"},     {26, "Default.ZSB"}, {28, " 100"},  {30, " 8"},
      {31, " 10"},    {35, " .4"},      {37, " 1"},     {38, " 100"},     {40, " 50"},      {42, " 1"},
      {50, "5"},      {67, "10"},       {86, " 4"},     {90, "250"},      {92, "0"},        {108, "255"},
      {110, "200"},   {111, " 1"},      {113, " 1"},    {121, "255"},     {131, "A15"},     {132, "A1"},
      {133, "A3"},    {134, " 2"},      {138, " 1"},    {139, " 0"},      {140, " 1"},      {141, "1"},
      {142, " 1"},    {143, "標準"},    {144, " 4"},    {145, " 4"},      {146, " 1"},      {147, " .78"},
      {150, " 2"},    {154, "1"},       {157, ""},      {159, "0"},       {168, "0"},       {169, " 495"},
      {180, " 1350"}, {181, "ここに出力タイトルを入力して下さい"},        {184, "["},       {186, "-"},
      {187, " 1"},    {188, "1"},       {189, "7"},     {208, "9"},       {209, "9"},       {218, "1"},
      {219, "5"},     {220, "ここに出力コメントを入力して下さい"},
  };
  // The table counts lines from 1 and the vector from 0, hence line - 1.
  for (const auto& [line, text] : expected) {
    EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], text) << "line " << line;
  }

  BeamDoc read;
  ReadInto(read);
  EXPECT_EQ(read.Session.Settings, doc_.Session.Settings);
  EXPECT_EQ(read.Model.Units, doc_.Model.Units);
  EXPECT_EQ(read.Session.ClcSet, doc_.Session.ClcSet);
  EXPECT_EQ(read.Model.Info, doc_.Model.Info);
  EXPECT_EQ(read.Session.Paths.DataDir, doc_.Session.Paths.DataDir);
}

// Values are picked to strain the format: commas and quotes in a title, a comma in a folder name,
// fractions in float and double fields, and a comment that spans lines.
TEST_F(MnuFileTest, ChangedValuesRoundTripWithACommaTitleAndAThreeLineComment) {
  BeamSettings& s = doc_.Session.Settings;
  s.MainWindow = {120, 240, 19005.5f, 11085};
  s.PreViewWindow = {15, 30, 9000, 7000};
  doc_.Session.Paths.DataDir = "/データ/はり 1";
  s.Folders.PdfDir = "/out,pdf";
  s.ZaisituFile = "/grades/ZNT_MAT12.CSV";
  doc_.Model.Units = {1, 1, 3, 2, 1};
  doc_.Session.SectionUnit = 2;
  s.ZaiSele = {6, 1, 1};
  s.PreView.ComboFontSize = 10.5f;
  s.PreView.ComboGyoukan = 0.3f;
  s.PreView.MarginTop = 12.5f;
  // 0.1 + 0.2 is 0.30000000000000004. Cut to 15 digits it would read back as 0.3, and the
  // comparison of the whole Settings below would fail, so the writer has to keep enough digits for
  // the exact double.
  s.SizeSet.GridPitch = 0.1 + 0.2;  // a double that Str's 15 digits do not give back
  s.ImgSet.ChkMomentFlg = 1;
  s.ImgSet.TxtMaxCellCol = {"10", "20", "30"};
  s.ImgSet.OptZoomMode = 1;
  s.Options = {1.25, 0.5, 1, 0, 0, "C15", 1};
  s.BmpSize.WidthMm = 123.4;
  s.BmpSize.TemplateText = "テンプレート,1";
  s.TxtGV = "0.5";
  doc_.Session.RecentOpts = {0, 1};
  doc_.Session.ClcSet = {3, "任意", 12, 6};
  s.History = {0, 0, 10, 1};
  s.PreView.PageSum = "24";
  s.GridResWidths[3] = 2000;
  s.LaySet.TxtScale = 2.5;
  s.LaySet.TxtLayer[15] = "精度";
  doc_.Model.Info.Title = "門形,A棟 \"南\"";
  doc_.Model.Info.Comment = "一行目\r\n二行目, 続き\r\n三行目";
  Save(doc_);
  const std::vector<std::string> lines = Lines();
  // The comment is the one value that takes more than one line: 219 + 3 = 222. Its lines are at
  // indexes 219 to 221, and reading joins them again with CR LF.
  ASSERT_EQ(lines.size(), 222u);
  EXPECT_EQ(lines[219], "一行目");
  EXPECT_EQ(lines[221], "三行目");

  BeamDoc read;
  ReadInto(read);
  EXPECT_EQ(read.Session.Settings, doc_.Session.Settings);
  EXPECT_EQ(read.Model.Units, doc_.Model.Units);
  EXPECT_EQ(read.Session.SectionUnit, 2);
  EXPECT_EQ(read.Session.ClcSet, doc_.Session.ClcSet);
  EXPECT_EQ(read.Session.RecentOpts.RecentDlgHide, 0);
  EXPECT_EQ(read.Session.RecentOpts.RecentSort, 1);
  EXPECT_EQ(read.Model.Info.Title, "門形,A棟 \"南\"");
  EXPECT_EQ(read.Model.Info.Comment, "一行目\r\n二行目, 続き\r\n三行目");
  EXPECT_EQ(read.Session.Paths.DataDir, "/データ/はり 1");
}

TEST_F(MnuFileTest, WithoutAFileNothingChanges) {
  // Any value other than the default "1" will do. If a missing file made the reader apply
  // defaults, this would turn back to "1".
  doc_.Session.Settings.TxtGV = "2";
  EXPECT_FALSE(ReadMnuFile(doc_.Model, doc_.Session));
  EXPECT_EQ(doc_.Session.Settings.TxtGV, "2");
}

// Ties single line numbers to single fields. A round trip alone can't do this, since a writer and
// a reader that swapped the same two lines would still agree.
TEST_F(MnuFileTest, EachLineReachesItsSetting) {
  struct Case {
    int line;
    std::string text;
    std::function<bool(const BeamDoc&)> holds;
  };
  const std::vector<Case> cases = {
      {2, "480", [](const BeamDoc& d) { return d.Session.Settings.MainWindow.Top == 480; }},
      {8, "6000", [](const BeamDoc& d) { return d.Session.Settings.PreViewWindow.Height == 6000; }},
      {13, "/html", [](const BeamDoc& d) { return d.Session.Settings.Folders.HtmlDir == "/html"; }},
      {16, "/m.csv", [](const BeamDoc& d) { return d.Session.Settings.ZaisituFile == "/m.csv"; }},
      {18, "1", [](const BeamDoc& d) { return d.Model.Units.Angle == 1; }},
      {20, "2", [](const BeamDoc& d) { return d.Model.Units.Length == 2; }},
      {21, "1", [](const BeamDoc& d) { return d.Model.Units.Pascal == 1; }},
      {22, "1", [](const BeamDoc& d) { return d.Session.SectionUnit == 1; }},
      {25, "1", [](const BeamDoc& d) { return d.Session.Settings.ZaiSele.ShearArea == 1; }},
      {29, "1", [](const BeamDoc& d) { return d.Session.Settings.PreView.OptImgColor == 1; }},
      {32, "15", [](const BeamDoc& d) { return d.Session.Settings.PreView.MarginRight == 15; }},
      {36, "3", [](const BeamDoc& d) { return d.Session.Settings.PreView.OptPrintMode == 3; }},
      {39, "0", [](const BeamDoc& d) { return d.Session.Settings.SizeSet.OptSnap == 0; }},
      {41, "7", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.OptUserSet == 7; }},
      {72, "1", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.ChkMomentFlg == 1; }},
      {89, "8", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.TxtVesDspMax == "8"; }},
      {109, "99", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.TxtMaxCellCol[1] == "99"; }},
      {112, "1", [](const BeamDoc& d) { return d.Session.Settings.Options.ChkExcelNotDsp == 1; }},
      {116, "480", [](const BeamDoc& d) { return d.Session.Settings.BmpSize.TxtH == 480; }},
      {119, "slot", [](const BeamDoc& d) { return d.Session.Settings.BmpSize.TemplateText == "slot"; }},
      {129, "7", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.TxtLoadDDspCol[2] == "7"; }},
      {130, "0", [](const BeamDoc& d) { return d.Session.Settings.Options.ChkExlImgPaste == 0; }},
      {135, "1", [](const BeamDoc& d) { return d.Session.Settings.ImgSet.OptZoomMode == 1; }},
      {136, "2", [](const BeamDoc& d) { return d.Session.Settings.OptResFontSize == 2; }},
      {137, "1", [](const BeamDoc& d) { return d.Session.Settings.ChkZaiCol == 1; }},
      {141, "1.50", [](const BeamDoc& d) { return d.Session.Settings.TxtGV == "1.5"; }},
      // The largest double's text reads back as it: a number for the box.
      {141, "-1.7976931348623157E+308",
       [](const BeamDoc& d) { return d.Session.Settings.TxtGV == "-1.7976931348623157E+308"; }},
      {143, "高", [](const BeamDoc& d) { return d.Session.ClcSet.AccuracyName == "高"; }},
      {144, "8", [](const BeamDoc& d) { return d.Session.ClcSet.PrecisionFactor == 8; }},
      {145, "5", [](const BeamDoc& d) { return d.Session.ClcSet.SigDigits == 5; }},
      {146, " .9 ", [](const BeamDoc& d) { return d.Session.Settings.Options.BendingFactor == 0.9; }},
      {149, "0", [](const BeamDoc& d) { return d.Session.Settings.History.AutoDelete == 0; }},
      {151, "1", [](const BeamDoc& d) { return d.Session.Settings.History.OptTimeDsp == 1; }},
      {158, "2", [](const BeamDoc& d) { return d.Session.Settings.PreView.OptPagePos == 2; }},
      {172, "5", [](const BeamDoc& d) { return d.Session.Settings.GridResWidths[3] == 10; }},
      {173, "1234.9", [](const BeamDoc& d) { return d.Session.Settings.GridResWidths[4] == 1234; }},
      {181, "題,名", [](const BeamDoc& d) { return d.Model.Info.Title == "題,名"; }},
      {183, "0", [](const BeamDoc& d) { return d.Session.Settings.PreView.Chkdate == 0; }},
      {185, ")", [](const BeamDoc& d) { return d.Session.Settings.PreView.TxtDeli[1] == ")"; }},
      {187, "3", [](const BeamDoc& d) { return d.Session.Settings.LaySet.TxtScale == 3; }},
      {218, "L15", [](const BeamDoc& d) { return d.Session.Settings.LaySet.TxtLayer[15] == "L15"; }},
      {219, "12", [](const BeamDoc& d) { return d.Session.Settings.LaySet.TxtCol[15] == "12"; }},
  };
  for (const Case& c : cases) {
    WriteWithLine(c.line, c.text);
    BeamDoc read;
    ReadInto(read);
    EXPECT_TRUE(c.holds(read)) << "line " << c.line << ": " << c.text;
  }
}

TEST_F(MnuFileTest, DamagedValuesKeepTheirDefaults) {
  struct Case {
    int line;
    std::string text;
  };
  // Not a number, beyond its type, or a width that is no number; a gravity
  // factor beyond the range of doubles.
  const std::vector<Case> cases = {
      {3, "wide"},  {17, "99999"}, {19, "1e400"}, {30, "1e39"},  {38, "x1"}, {141, "one"}, {141, "1e400"},
      {141, "-1.797693134862316E+308"},        {145, ""},      {170, "abc"}, {171, "3e10"}, {172, "1e400"},
  };
  // The limits are tested closely. 1e39 fits a double but not a float, and -1.797693134862316E+308
  // lies just past the largest double, whose own text the previous test accepts. ReadInto also
  // requires the read to succeed, so one bad line must not make the whole file count as unread.
  for (const Case& c : cases) {
    WriteWithLine(c.line, c.text);
    BeamDoc read;
    ReadInto(read);
    // Comparing whole groups, not just the damaged field, shows that the lines after the bad one
    // still reach their own settings. doc_ serves as the reference because this test never changes
    // it.
    EXPECT_EQ(read.Session.Settings, doc_.Session.Settings) << "line " << c.line;
    EXPECT_EQ(read.Model.Units, doc_.Model.Units) << "line " << c.line;
    EXPECT_EQ(read.Session.ClcSet, doc_.Session.ClcSet) << "line " << c.line;
  }
}

TEST_F(MnuFileTest, AShortFileKeepsTheDefaultsAfterItsEndAndHasNoComment) {
  doc_.Session.Settings.ImgSet.ChkNodeNo = 0;         // line 42, within the file
  doc_.Session.Settings.GridResWidths[0] = 777;       // line 169, beyond its end
  doc_.Session.Settings.LaySet.TxtLayer[0] = "はり";  // line 188, beyond its end
  Save(doc_);
  std::vector<std::string> lines = Lines();
  lines.resize(100);
  textfile::WriteLines(Path(), lines);

  BeamDoc read;
  ReadInto(read);
  EXPECT_EQ(read.Session.Settings.ImgSet.ChkNodeNo, 0);
  EXPECT_EQ(read.Session.Settings.GridResWidths[0], 495);
  EXPECT_EQ(read.Session.Settings.LaySet.TxtLayer[0], "1");
  EXPECT_EQ(read.Model.Info.Title, kDefaultTitle);
  EXPECT_EQ(read.Model.Info.Comment, "");

  // A file that ends with line 219 has an empty comment too.
  Save(doc_);
  lines = Lines();
  lines.resize(219);
  textfile::WriteLines(Path(), lines);
  ReadInto(read);
  EXPECT_EQ(read.Session.Settings.GridResWidths[0], 777);
  EXPECT_EQ(read.Model.Info.Comment, "");
}

// Bytes that are no code page 932 character, in the title, a folder and
// the comment, are saved back byte for byte, and the file read again gives
// the same settings.
TEST_F(MnuFileTest, BytesThatAreNoCodePage932CharacterAreSavedBackAsTheyWere) {
  // The file is put together as bytes because text functions could already alter the stray ones.
  // The title ends in 0x82, which opens a two-byte character, so the reader must not take the CR
  // of the line end for its second half.
  Save(doc_);
  std::vector<std::string> lines = Lines();
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = textfile::ToCp932(lines[i]);
    if (i + 1 == 9) line += "/\x85\x40\xFD";   // the data folder
    if (i + 1 == 181) line = "\x82\xA0\xFF\x82";  // the title: あ, then two stray bytes
    bytes += line + "\r\n";
  }
  // The literal is split because a hex escape takes all hex digits that follow, and the "c" of
  // "comment" is one. This line makes the comment two lines long.
  bytes += "\x80" "comment\r\n";
  textfile::WriteFileAtomic(Path(), bytes);
  BeamDoc read;
  ReadInto(read);
  // Overwrites the file that was just read, so the next check compares the program's own output
  // with the bytes built by hand, line ends included.
  Save(read);
  EXPECT_EQ(textfile::ReadFileBytes(Path()), bytes);
  BeamDoc again;
  ReadInto(again);
  EXPECT_EQ(again.Session.Settings, read.Session.Settings);
  EXPECT_EQ(again.Model.Info.Title, read.Model.Info.Title);
  EXPECT_EQ(again.Model.Info.Comment, read.Model.Info.Comment);
}

TEST_F(MnuFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  Save(doc_);
  const std::vector<std::string> before = Lines();
  BeamDoc elsewhere;
  Reset(elsewhere);
  // Set after Reset, which would point the work folder back to the temp folder. As the folder
  // doesn't exist, the write can't succeed.
  elsewhere.Session.Paths.WorkDir = tmp_.Path().string() + "/no such folder";
  const MnuSaveResult r = SaveMnuFile(elsewhere.Model, elsewhere.Session);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message.title, "起動時デフォルトデータ保存");
  // The message has to name the path that could not be written, not merely say that saving failed.
  EXPECT_NE(r.Message.text.find(MnuFilePath(elsewhere.Session.Paths.WorkDir)), std::string::npos);
  EXPECT_EQ(Lines(), before);
}

}  // namespace
}  // namespace beam
