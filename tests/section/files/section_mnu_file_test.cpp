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

void DefaultsOf(SectionDoc& doc, const std::string& work) {
  doc.Paths.WorkDir = work;
  ApplySectionDefaults(doc, doc.FileSettings, doc.CalcSettings, doc.ViewState, 28800, 16200);
}

TEST(SectionMnuFile, AFirstRunHasTheBuiltInValues) {
  testsupport::TempFolder dir("section_mnu_defaults");
  SectionDoc doc;
  DefaultsOf(doc, dir.Path().string());
  EXPECT_FALSE(ReadSectionMnuFile(doc, doc.FileSettings, doc.CalcSettings, doc.ViewState));
  EXPECT_EQ(doc.Settings.MainWindow, (WindowRect{0, 0, 28800, 15600}));
  EXPECT_EQ(doc.FileSettings.SeidoText, "6");
  EXPECT_EQ(doc.FileSettings.BunKText, "3");
  EXPECT_EQ(doc.FileSettings.TrqText, "1000");
  EXPECT_EQ(doc.FileSettings.LenText, "1000");
  EXPECT_TRUE(doc.FileSettings.DspZusin);
  EXPECT_TRUE(doc.FileSettings.GentenMode);
  EXPECT_EQ(doc.CalcSettings.YukoKeta, 4);
  EXPECT_EQ(doc.FileSettings.ContourDivText, "20");
  EXPECT_EQ(doc.Settings.OptSnapDsp, 0);
  EXPECT_EQ(doc.Paths.DataDir, dir.Path().string() + "/Sample");
  EXPECT_EQ(doc.Settings.HtmlDir, doc.Paths.DataDir);
  EXPECT_EQ(doc.ViewState.FontSize, 8);
  EXPECT_EQ(doc.ViewState.DimColR, 255);
  EXPECT_EQ(doc.ViewState.DimColB, 255);
}

TEST(SectionMnuFile, EveryValueComesBack) {
  testsupport::TempFolder dir("section_mnu_round_trip");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  a.Settings.MainWindow = {15, 30, 12000.5f, 9000};
  a.Settings.PreViewWindow = {1, 2, 3, 4};
  a.Paths.DataDir = "/data/断面";
  a.Settings.DxfDir = "/dxf";
  a.Settings.CsvDir = "/c,s,v";
  a.Settings.ZaiOutFolder = "H形鋼";
  a.ZaisituPathNow = "標準(ローカルマシン)";
  a.Settings.LastMaterial = "SS400";
  a.FileSettings.TanniSys = 1;
  a.FileSettings.SeidoText = "5";
  a.FileSettings.BunKText = "1";
  a.CalcSettings.GrType = 2;
  a.FileSettings.MaterialName = "任意,その他";
  a.FileSettings.YoungText = "79000";
  a.FileSettings.TrqText = "12.5";
  a.FileSettings.LenText = "3000";
  a.FileSettings.DspZusin = false;
  a.Settings.ChkJis = 1;
  a.FileSettings.DanTanni = 2;
  a.CalcSettings.YukoKeta = 6;
  a.FileSettings.ExpDsp = true;
  a.FileSettings.ContourDivText = "12";
  a.FileSettings.DspElemNo = true;
  a.Settings.KeptFlag = 3;
  a.ViewState.DspDim = a.ViewState.StretchOrtho = true;
  a.Settings.TxtMaxBai = 2.75;
  a.Settings.ChkSizeImg = 1;
  a.Settings.ChkRecDxf = 0;
  a.Settings.PreView.OptImgColor = 1;
  a.ViewState.FontSize = 12;
  a.ViewState.DimColG = 128;
  a.Settings.OptSnapDsp = 1;
  a.Settings.PreView.ComboFontSize = 9.5f;
  a.Settings.PreView.MarginTop = 15;
  a.Settings.PreView.ComboGyoukan = 0.6f;
  a.Settings.PreView.PageStart = "3";
  a.Settings.PreView.PageSum = "12";
  a.Settings.PreView.OptPagePos = 2;
  a.Settings.TxtMojiPos = {45, 35};
  a.FileSettings.DataTitle = "タイトル, カンマ";
  a.Settings.PreView.TxtDeli = {"<", ">", ","};
  a.FileSettings.DataComment = "一行目\r\n, 二行目\r\n\r\n四行目";
  ASSERT_TRUE(SaveSectionMnuFile(a, a.FileSettings, a.CalcSettings, a.ViewState).Ok);

  SectionDoc b;
  DefaultsOf(b, dir.Path().string());
  ASSERT_TRUE(ReadSectionMnuFile(b, b.FileSettings, b.CalcSettings, b.ViewState));
  EXPECT_EQ(b.Settings, a.Settings);
  EXPECT_EQ(b.FileSettings, a.FileSettings);
  EXPECT_EQ(b.CalcSettings, a.CalcSettings);
  EXPECT_EQ(b.ViewState, a.ViewState);
  EXPECT_EQ(b.Paths.DataDir, a.Paths.DataDir);
  EXPECT_EQ(b.ZaisituPathNow, a.ZaisituPathNow);
  EXPECT_EQ(textfile::ReadLines(SectionMnuFilePath(dir.Path().string())).size(), 71u + 4u);
}

TEST(SectionMnuFile, AFileCutShortKeepsTheLaterDefaults) {
  testsupport::TempFolder dir("section_mnu_short");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  a.FileSettings.LenText = "777";
  a.FileSettings.DspZusin = false;
  a.ViewState.FontSize = 10;
  ASSERT_TRUE(SaveSectionMnuFile(a, a.FileSettings, a.CalcSettings, a.ViewState).Ok);
  const std::string path = SectionMnuFilePath(dir.Path().string());
  std::vector<std::string> lines = textfile::ReadLines(path);
  lines.resize(25);
  lines[17] = "x";  // the unit system: no number keeps the default
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  textfile::WriteFileAtomic(path, text);

  SectionDoc b;
  DefaultsOf(b, dir.Path().string());
  b.FileSettings.TanniSys = 1;
  ASSERT_TRUE(ReadSectionMnuFile(b, b.FileSettings, b.CalcSettings, b.ViewState));
  EXPECT_EQ(b.FileSettings.LenText, "777");
  EXPECT_EQ(b.FileSettings.TanniSys, 1);
  EXPECT_TRUE(b.FileSettings.DspZusin);  // line 26 is gone
  EXPECT_EQ(b.ViewState.FontSize, 8);
  EXPECT_EQ(b.Settings.PreView.ComboFontSize, 8);
}

// A line holding a number too large for the runtime is no value of its
// setting, whichever line it stands on: the setting keeps its value and
// the rest of the file is read.
TEST(SectionMnuFile, ANumberTooLargeOnAnyLineKeepsThatValue) {
  testsupport::TempFolder dir("section_mnu_overflow");
  SectionDoc a;
  DefaultsOf(a, dir.Path().string());
  a.FileSettings.DspZusin = false;
  ASSERT_TRUE(SaveSectionMnuFile(a, a.FileSettings, a.CalcSettings, a.ViewState).Ok);
  const std::string path = SectionMnuFilePath(dir.Path().string());
  const std::vector<std::string> saved = textfile::ReadLines(path);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    std::vector<std::string> lines = saved;
    lines[i] = "-1.7976931348623157E+3080";
    textfile::WriteLines(path, lines);
    SectionDoc b;
    DefaultsOf(b, dir.Path().string());
    bool read = false;
    EXPECT_NO_THROW(read = ReadSectionMnuFile(b, b.FileSettings, b.CalcSettings, b.ViewState)) << "line " << i + 1;
    EXPECT_TRUE(read) << "line " << i + 1;
    if (i == 25) {
      EXPECT_TRUE(b.FileSettings.DspZusin) << "the switch keeps its default";
    } else {
      EXPECT_FALSE(b.FileSettings.DspZusin) << "line " << i + 1 << ": the switch's own line is read";
    }
  }
}

}  // namespace
}  // namespace section
