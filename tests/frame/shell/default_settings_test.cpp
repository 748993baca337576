#include "frame/shell/default_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "common/basic/number_text.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/view_state_reset.h"

namespace frame {
namespace {

constexpr double kScreenW = 28800;
constexpr double kScreenH = 16200;

FrameDoc DefaultDoc(const std::string& framePlane = "") {
  FrameDoc doc;
  doc.Build = MakeBuildConstants(framePlane);
  doc.Paths.WorkDir = "/home/user/Zenk12";
  ApplyBuiltInDefaults(doc, doc, doc, kScreenW, kScreenH);
  return doc;
}

std::string Text(const std::string& s) { return s; }
std::string Text(int n) { return std::to_string(n); }
std::string Text(double x) { return basic::CStr(x); }
std::string Text(float x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(x));
  return buf;
}
std::string Text(const ColorTexts& c) { return c[0] + "," + c[1] + "," + c[2]; }

struct Expectation {
  const char* setting;
  std::function<std::string(const FrameDoc&)> actual;
  std::string expected;
};

#define SETTING(expr) #expr, [](const FrameDoc& d) { return Text(d.expr); }

TEST(DefaultSettingsTest, FirstRunShowsTheBuiltInValues) {
  const FrameDoc doc = DefaultDoc();
  const Expectation table[] = {
      // Program state and view.
      {SETTING(Undo.UndoCapacity), "100"},
      {SETTING(Undo.UndoSwitches[0]), "0"},
      {SETTING(Undo.UndoSwitches[1]), "1"},
      {SETTING(LoadingFlags[2]), "1"},
      {SETTING(Settings.View.ViewElevation), "35.26438968"},
      {SETTING(Settings.View.ViewAzimuth), "45"},
      {SETTING(Settings.View.ViewZoom), "1"},
      {SETTING(Settings.View.ViewClickMode), "0"},
      {SETTING(Settings.View.ViewClickAngle), "30"},
      {SETTING(Settings.View.ViewFitOffset), "0"},
      {SETTING(Settings.View.WheelZoomDir), "0"},
      {SETTING(Paths.DataDir), "/home/user/Zenk12/Sample"},
      {SETTING(Settings.FileDXFIN.DxfDir), "/home/user/Zenk12/Sample"},
      {SETTING(Settings.Folders.HtmlDir), "/home/user/Zenk12/Sample"},
      {SETTING(Settings.Folders.BatchLogDir), "/home/user/Zenk12/Sample"},
      {SETTING(Settings.FileDXFIN.DxfFileName), ""},
      {SETTING(Ryoiki.Kijun[2]), "0"},
      {SETTING(Ryoiki.Len[0]), "1000"},
      {SETTING(Ryoiki.Len[1]), "1200"},
      {SETTING(Ryoiki.Len[2]), "1500"},
      {SETTING(Ryoiki.SnapPit), "200"},
      {SETTING(Ryoiki.RegionPlane), "XZ"},
      {SETTING(Ryoiki.RegionShown), "1"},
      {SETTING(Settings.MainWindow.Left), "0"},
      {SETTING(Settings.MainWindow.Top), "0"},
      {SETTING(Settings.MainWindow.Width), "28700"},
      {SETTING(Settings.MainWindow.Height), "15600"},
      {SETTING(Settings.GridNodeWidths[0]), "1260"},
      {SETTING(Settings.GridNodeWidths[14]), "1260"},
      {SETTING(Settings.GridForceWidths[38]), "1260"},
      {SETTING(Settings.GridForceWidths[39]), "0"},
      {SETTING(Settings.ImgSet.OptUserSet), "1"},
      {SETTING(Model.Title), "ここに出力タイトルを入力して下さい"},
      {SETTING(Model.Comment), "ここに出力コメントを入力して下さい"},
      // Calculation settings, units and options.
      {SETTING(ClcSet.ComboSeido), "2"},
      {SETTING(ClcSet.SeidoName), "標準"},
      {SETTING(ClcSet.TxtBunkatu), "4"},
      {SETTING(Model.Units.Deflection), "0"},
      {SETTING(Model.Units.Force), "2"},
      {SETTING(Model.Units.Length), "0"},
      {SETTING(Paths.SigDigits), "4"},
      {SETTING(ClcSet.ChkCompStress), "1"},
      {SETTING(ClcSet.SelfWeightFactors[2]), "-1"},
      {SETTING(ClcSet.StrengthRatios[3]), "0.78"},
      {SETTING(ClcSet.StrengthRatios[4]), "0.67"},
      {SETTING(ClcSet.TotalReactionZ), "0"},
      {SETTING(Settings.ZaiSele.MatSigDigits), "4"},
      {SETTING(Settings.FileDXFIN.ComboLayer), ""},
      // Image settings: node numbers on, element numbers off, axes 右下,
      // colouring 軸力.
      {SETTING(Settings.ImgSet.ChkNodeNo), "1"},
      {SETTING(Settings.ImgSet.ChkElemNo), "0"},
      {SETTING(Settings.ImgSet.OptAxisG), "1"},
      {SETTING(Settings.ImgSet.OptDspCol), "1"},
      {SETTING(Settings.ImgSet.ChkDMax), "1"},
      {SETTING(Settings.ImgSet.ChkMoY), "0"},
      {SETTING(Settings.ImgSet.OptLineWide), "1"},
      {SETTING(Settings.ImgSet.TxtSupMax), "5"},
      {SETTING(Settings.ImgSet.TxtZMAng), "30"},
      {SETTING(Settings.ImgSet.TxtZMoff), "0"},
      {SETTING(Settings.ImgSet.TxtHiCol), "250,250,0"},
      {SETTING(Settings.ImgSet.TxtMaxCellCol), "255,200,200"},
      {SETTING(Settings.ImgSet.TxtDimValDspCol), "180,0,180"},
      {SETTING(Settings.ImgSet.TxtReForceDspCol), "255,120,255"},
      {SETTING(Settings.ImgSet.TxtLoadTDDspCol), "0,140,0"},
      {SETTING(Settings.ImgSet.OptVesDsp), "0"},
      {SETTING(Settings.ImgSet.ChkDspPloadMax), "1"},
      {SETTING(Settings.View.ViewFitPreset), "0"},
      // Print preview.
      {SETTING(Settings.PreView.ChkFile), "1"},
      {SETTING(Settings.PreView.TxtDeli[0]), "["},
      {SETTING(Settings.PreView.TxtDeli[1]), "]"},
      {SETTING(Settings.PreView.TxtDeli[2]), "-"},
      {SETTING(Settings.PreView.ComboFontSize), "8"},
      {SETTING(Settings.PreView.ComboGyoukan), "0.4"},
      {SETTING(Settings.PreView.MarginRight), "10"},
      {SETTING(Settings.PreView.ComboImgScale), "100"},
      {SETTING(Settings.PreView.PageStart), "1"},
      {SETTING(Settings.PreView.PageSum), ""},
      {SETTING(Settings.PreView.ChkPageInpSum), "0"},
      {SETTING(Settings.PreView.ChkInsPageHeader), "1"},
      // CAD layers, options, spreadsheet cells.
      {SETTING(Settings.LaySet.TxtScale), "1"},
      {SETTING(Settings.LaySet.TxtLayer[2]), "2"},
      {SETTING(Settings.LaySet.TxtCol[2]), "5"},
      {SETTING(Settings.LaySet.TxtLayer[7]), "6"},
      {SETTING(Settings.LaySet.TxtCol[10]), "6"},
      {SETTING(Settings.LaySet.TxtCol[11]), "7"},
      {SETTING(Settings.OptionSet.ChkExcelSameBook), "1"},
      {SETTING(Settings.OptionSet.ChkExlImgPaste), "1"},
      {SETTING(Settings.OptionSet.ResCell), "A1"},
      {SETTING(Settings.OptionSet.SSTab1), "4"},
      {SETTING(Settings.BmpSizeSet.ImgCell), "H3"},
      {SETTING(Settings.BmpSizeSet.ResCell), "A3"},
      // History, recent files, main-window pages.
      {SETTING(ClcSet.HistAutoSave), "1"},
      {SETTING(ClcSet.HistAutoDelete), "1"},
      {SETTING(ClcSet.HistKeepDays), "2"},
      {SETTING(Settings.RecentDlgHide), "1"},
      {SETTING(Settings.RecentSort), "0"},
      {SETTING(Settings.MainPage.OptShuukei), "2"},
      {SETTING(Settings.MainPage.TxtSumYuko), "4"},
      // Kept in the settings file only.
      {SETTING(Settings.OutTemplateName), "Default.ZSS"},
      {SETTING(Settings.SectionUnitLabels[1]), "(mm4)"},
      {SETTING(Settings.SectionUnitScale[0]), "1"},
  };
  for (const Expectation& e : table) EXPECT_EQ(e.actual(doc), e.expected) << e.setting;
}

TEST(DefaultSettingsTest, PlaneBuildTakesItsOwnTemplate) {
  EXPECT_EQ(DefaultDoc("2D").Settings.OutTemplateName, "Default.ZSP");
}

// The shortcut tables are filled after the spreadsheet cells and before the
// page-number settings.
TEST(DefaultSettingsTest, ShortcutTablesAreFilledBetweenTheTwoHalves) {
  FrameDoc doc;
  doc.Build = MakeBuildConstants("");
  int calls = 0;
  ApplyBuiltInDefaults(doc, doc, doc, kScreenW, kScreenH, [&] {
    ++calls;
    EXPECT_EQ(doc.Settings.BmpSizeSet.ResCell, "A3");
    EXPECT_EQ(doc.Settings.PreView.ChkPageOut, 0);
    EXPECT_EQ(doc.Settings.RecentDlgHide, 0);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(doc.Settings.PreView.ChkPageOut, 1);
  EXPECT_EQ(doc.Settings.RecentDlgHide, 1);
}

TEST(DefaultSettingsTest, ResetDspGroupSwitchesTheGroupOffAndLeavesTheView) {
  ViewState view = DefaultDoc().Settings.View;
  const ViewState before = view;
  view.GroupDspOn = 1;
  view.GroupByDirection = 1;
  view.GroupByNodes = 1;
  view.GroupByZai = 1;
  view.GroupDirection = 3;
  view.GroupNode1 = 12;
  view.GroupNode2 = 40;
  view.GroupZaiNo = 7;
  view.ViewAzimuth = 10;
  frame::ResetDspGroup(view);
  ViewState expected = before;
  expected.ViewAzimuth = 10;
  EXPECT_EQ(view, expected);
}

}  // namespace
}  // namespace frame
