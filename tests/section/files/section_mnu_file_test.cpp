// The section program's settings file: the defaults of a first run, every
// value written and read back, a file cut short keeping the later
// defaults, texts with commas and a comment of several lines.

#include <gtest/gtest.h>

#include <fstream>

#include "common/textfile/text_file.h"
#include "section/document/section_doc.h"
#include "section/files/section_mnu_file.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

// Saves and reads the settings file in a temporary work folder and compares what comes back with
// what was set. The usual path is a document a, changed and saved, then a fresh document b on the
// same folder, put to its defaults and read into. The defaults must be applied before the read,
// because a setting for which the file gives no value stays as it was. A value changed in a but
// still at its default in b therefore shows a line that was not taken.
void DefaultsOf(SectionDoc& doc, const std::string& work) {
  // The work folder has to be set first, because the default data folder is derived from it: a
  // work folder /w gives /w/Sample.
  doc.Session.Paths.WorkDir = work;
  // The main window's default comes from these two sizes and ends up 600 lower than the second:
  // 16200 gives a height of 15600.
  ApplySectionDefaults(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState, 28800, 16200);
}

TEST(SectionMnuFile, AFirstRunHasTheBuiltInValues) {
  testsupport::TempFolder dir("section_mnu_defaults");
  SectionDoc doc;
  DefaultsOf(doc, dir.Path().string());
  // Nothing has been saved in this new folder, so the read returns false and must leave the
  // defaults as they were.
  EXPECT_FALSE(ReadSectionMnuFile(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState));
  EXPECT_EQ(doc.Session.Settings.MainWindow, (WindowRect{0, 0, 28800, 15600}));
  EXPECT_EQ(doc.Model.FileSettings.SeidoText, "6");
  EXPECT_EQ(doc.Model.FileSettings.BunKText, "3");
  EXPECT_EQ(doc.Model.FileSettings.TrqText, "1000");
  EXPECT_EQ(doc.Model.FileSettings.LenText, "1000");
  EXPECT_TRUE(doc.Model.FileSettings.DspZusin);
  EXPECT_TRUE(doc.Model.FileSettings.GentenMode);
  EXPECT_EQ(doc.Model.CalcSettings.YukoKeta, 4);
  EXPECT_EQ(doc.Model.FileSettings.ContourDivText, "20");
  EXPECT_EQ(doc.Session.Settings.OptSnapDsp, 0);
  EXPECT_EQ(doc.Session.Paths.DataDir, dir.Path().string() + "/Sample");
  EXPECT_EQ(doc.Session.Settings.HtmlDir, doc.Session.Paths.DataDir);
  EXPECT_EQ(doc.View.ViewState.FontSize, 8);
  EXPECT_EQ(doc.View.ViewState.DimColR, 255);
  EXPECT_EQ(doc.View.ViewState.DimColB, 255);
}

TEST(SectionMnuFile, EveryValueComesBack) {
  testsupport::TempFolder dir("section_mnu_round_trip");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  a.Session.Settings.MainWindow = {15, 30, 12000.5f, 9000};
  a.Session.Settings.PreViewWindow = {1, 2, 3, 4};
  a.Session.Paths.DataDir = "/data/断面";
  a.Session.Settings.DxfDir = "/dxf";
  // Commas inside a value must neither split it nor shift the values after it; the material name,
  // title and delimiters below test the same.
  a.Session.Settings.CsvDir = "/c,s,v";
  a.Session.Settings.ZaiOutFolder = "H形鋼";
  a.Session.ZaisituPathNow = "標準(ローカルマシン)";
  a.Session.Settings.LastMaterial = "SS400";
  a.Model.FileSettings.TanniSys = 1;
  a.Model.FileSettings.SeidoText = "5";
  a.Model.FileSettings.BunKText = "1";
  a.Model.CalcSettings.GrType = 2;
  a.Model.FileSettings.MaterialName = "任意,その他";
  a.Model.FileSettings.YoungText = "79000";
  a.Model.FileSettings.TrqText = "12.5";
  a.Model.FileSettings.LenText = "3000";
  a.Model.FileSettings.DspZusin = false;
  a.Session.Settings.ChkJis = 1;
  a.Model.FileSettings.DanTanni = 2;
  a.Model.CalcSettings.YukoKeta = 6;
  a.Model.FileSettings.ExpDsp = true;
  a.Model.FileSettings.ContourDivText = "12";
  a.Model.FileSettings.DspElemNo = true;
  a.Session.Settings.KeptFlag = 3;
  a.View.ViewState.DspDim = a.View.ViewState.StretchOrtho = true;
  a.Session.Settings.TxtMaxBai = 2.75;
  a.Session.Settings.ChkSizeImg = 1;
  a.Session.Settings.ChkRecDxf = 0;
  a.Session.Settings.PreView.OptImgColor = 1;
  a.View.ViewState.FontSize = 12;
  a.View.ViewState.DimColG = 128;
  a.Session.Settings.OptSnapDsp = 1;
  a.Session.Settings.PreView.ComboFontSize = 9.5f;
  a.Session.Settings.PreView.MarginTop = 15;
  a.Session.Settings.PreView.ComboGyoukan = 0.6f;
  a.Session.Settings.PreView.PageStart = "3";
  a.Session.Settings.PreView.PageSum = "12";
  a.Session.Settings.PreView.OptPagePos = 2;
  a.Session.Settings.TxtMojiPos = {45, 35};
  a.Model.FileSettings.DataTitle = "タイトル, カンマ";
  a.Session.Settings.PreView.TxtDeli = {"<", ">", ","};
  // Four lines, one starting with a comma and one empty: the breaks and the empty line must
  // survive the round trip.
  a.Model.FileSettings.DataComment = "一行目\r\n, 二行目\r\n\r\n四行目";
  ASSERT_TRUE(SaveSectionMnuFile(a.Session, a.Model.FileSettings, a.Model.CalcSettings, a.View.ViewState).Ok);

  SectionDoc b;
  // The same work folder is needed here, since the path of the settings file is built from it.
  DefaultsOf(b, dir.Path().string());
  ASSERT_TRUE(ReadSectionMnuFile(b.Session, b.Model.FileSettings, b.Model.CalcSettings, b.View.ViewState));
  EXPECT_EQ(b.Session.Settings, a.Session.Settings);
  EXPECT_EQ(b.Model.FileSettings, a.Model.FileSettings);
  EXPECT_EQ(b.Model.CalcSettings, a.Model.CalcSettings);
  EXPECT_EQ(b.View.ViewState, a.View.ViewState);
  EXPECT_EQ(b.Session.Paths.DataDir, a.Session.Paths.DataDir);
  EXPECT_EQ(b.Session.ZaisituPathNow, a.Session.ZaisituPathNow);
  // The settings take 71 lines and the comment one for each of its own four, 75 in all. A setting
  // that gains a line of its own changes the 71.
  EXPECT_EQ(textfile::ReadLines(SectionMnuFilePath(dir.Path().string())).size(), 71u + 4u);
}

TEST(SectionMnuFile, AFileCutShortKeepsTheLaterDefaults) {
  testsupport::TempFolder dir("section_mnu_short");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  // These three differ from the defaults 1000, true and 8, so that a value read from the file can
  // be told from one left alone.
  a.Model.FileSettings.LenText = "777";
  a.Model.FileSettings.DspZusin = false;
  a.View.ViewState.FontSize = 10;
  ASSERT_TRUE(SaveSectionMnuFile(a.Session, a.Model.FileSettings, a.Model.CalcSettings, a.View.ViewState).Ok);
  const std::string path = SectionMnuFilePath(dir.Path().string());
  std::vector<std::string> lines = textfile::ReadLines(path);
  // Indexes 0 to 24 stay. The length at index 24 is the last setting kept, and the switch at index
  // 25 is the first one lost.
  lines.resize(25);
  lines[17] = "x";  // the unit system: no number keeps the default
  std::string text;
  // Each kept line gets its line end back, so the last one counts as whole, unlike the cut made
  // further down.
  for (const auto& l : lines) text += l + "\r\n";
  textfile::WriteFileAtomic(path, text);

  SectionDoc b;
  DefaultsOf(b, dir.Path().string());
  // Set to something other than what a saved, so that the 1 found after the read can only be the
  // value b had before it.
  b.Model.FileSettings.TanniSys = 1;
  ASSERT_TRUE(ReadSectionMnuFile(b.Session, b.Model.FileSettings, b.Model.CalcSettings, b.View.ViewState));
  EXPECT_EQ(b.Model.FileSettings.LenText, "777");
  EXPECT_EQ(b.Model.FileSettings.TanniSys, 1);
  EXPECT_TRUE(b.Model.FileSettings.DspZusin);  // line 26 is gone
  EXPECT_EQ(b.View.ViewState.FontSize, 8);
  EXPECT_EQ(b.Session.Settings.PreView.ComboFontSize, 8);

  // Cut inside the torque line, "2500" cut to "25" without its line end:
  // the torque keeps its default, the lines before it are read.
  a.Model.FileSettings.YoungText = "81000";
  a.Model.FileSettings.TrqText = "2500";
  ASSERT_TRUE(SaveSectionMnuFile(a.Session, a.Model.FileSettings, a.Model.CalcSettings, a.View.ViewState).Ok);
  lines = textfile::ReadLines(path);
  // Makes sure that index 23 still holds the torque before the cut relies on it. A new line
  // earlier in the file would shift this index, and with it the 17 and the 25 used in these tests.
  ASSERT_EQ(lines[23], "2500");
  text.clear();
  for (int i = 0; i < 23; ++i) text += lines[static_cast<std::size_t>(i)] + "\r\n";
  // The remaining "25" would still pass as a number; the absent line end alone tells that it is a
  // piece of "2500".
  textfile::WriteFileAtomic(path, text + "25");
  SectionDoc c;
  DefaultsOf(c, dir.Path().string());
  ASSERT_TRUE(ReadSectionMnuFile(c.Session, c.Model.FileSettings, c.Model.CalcSettings, c.View.ViewState));
  EXPECT_EQ(c.Model.FileSettings.YoungText, "81000");
  EXPECT_EQ(c.Model.FileSettings.TrqText, "1000");
  // Document a still has 777 here, so 1000 shows that nothing after the cut was taken.
  EXPECT_EQ(c.Model.FileSettings.LenText, "1000");
}

// A line holding a number too large for the runtime is no value of its
// setting, whichever line it stands on: the setting keeps its value and
// the rest of the file is read.
TEST(SectionMnuFile, ANumberTooLargeOnAnyLineKeepsThatValue) {
  testsupport::TempFolder dir("section_mnu_overflow");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  // The switch serves as the probe for every round: its default is true and the file says false,
  // so false after a read means that its line was reached and understood.
  a.Model.FileSettings.DspZusin = false;
  ASSERT_TRUE(SaveSectionMnuFile(a.Session, a.Model.FileSettings, a.Model.CalcSettings, a.View.ViewState).Ok);
  const std::string path = SectionMnuFilePath(dir.Path().string());
  const std::vector<std::string> saved = textfile::ReadLines(path);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    // Each round starts from the saved lines again, so that exactly one line is bad at a time.
    std::vector<std::string> lines = saved;
    // The exponent 3080 is ten times what a double can hold, about 1.8E+308, so converting the
    // text overflows.
    lines[i] = "-1.7976931348623157E+3080";
    textfile::WriteLines(path, lines);
    SectionDoc b;
    DefaultsOf(b, dir.Path().string());
    // Declared outside the macro, because the assignment happens inside EXPECT_NO_THROW and the
    // result is checked after it.
    bool read = false;
    EXPECT_NO_THROW(read = ReadSectionMnuFile(b.Session, b.Model.FileSettings, b.Model.CalcSettings, b.View.ViewState)) << "line " << i + 1;
    EXPECT_TRUE(read) << "line " << i + 1;
    // Index 25 is the switch's own line; with the number there the file gives it no value and the
    // default true remains.
    if (i == 25) {
      EXPECT_TRUE(b.Model.FileSettings.DspZusin) << "the switch keeps its default";
    } else {
      EXPECT_FALSE(b.Model.FileSettings.DspZusin) << "line " << i + 1 << ": the switch's own line is read";
    }
  }
}

}  // namespace
}  // namespace section
