/*
 * Checks the built-in settings a document holds before a settings file is read. A helper prepares
 * a document, and a table of settings is compared with it as text: a macro turns a member path
 * into its name and an accessor, and the Text overloads turn the value into a string. Further
 * tests watch the point inside the filling where the shortcut callback runs, and the reset of the
 * display group on a view.
 */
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

// The main window expected below, 28700 by 15600, is 100 and 600 less than this screen, so these
// values and those two rows of the table belong together.
constexpr double kScreenW = 28800;
constexpr double kScreenH = 16200;

// The build and the work folder must be set before the defaults are applied, because some defaults
// follow from them: the folders expected below are the work folder plus /Sample, and the output
// template is Default.ZSS or Default.ZSP by the build.
FrameDoc DefaultDoc(const std::string& framePlane = "") {
  FrameDoc doc;
  doc.Session.Build = MakeBuildConstants(framePlane);
  doc.Session.Paths.WorkDir = "/home/user/Zenk12";
  ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, kScreenW, kScreenH);
  return doc;
}

// The overloads cover the value types in the table, so that the macro can call Text on a listed
// member and the compiler picks the conversion.
std::string Text(const std::string& s) { return s; }
std::string Text(int n) { return std::to_string(n); }
std::string Text(double x) { return basic::CStr(x); }
// A float has its own overload because widening would show its rounding error: 0.4f becomes
// 0.4000000059604645 as a double, while %g keeps six significant digits and gives the 0.4 the
// table expects.
std::string Text(float x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(x));
  return buf;
}
// Joins the three parts as the table writes a colour, for example 250,250,0.
std::string Text(const ColorTexts& c) { return c[0] + "," + c[1] + "," + c[2]; }

// The value is fetched through a function, not stored, so a row holds no document and the loop
// decides which one it is read from.
struct Expectation {
  const char* setting;
  std::function<std::string(const FrameDoc&)> actual;
  std::string expected;
};

// Expands to two initialisers, the member path as text and a lambda reading that path, so a row
// has its three fields once the expected text is added. The name in a failure cannot differ from
// the member that was read.
#define SETTING(expr) #expr, [](const FrameDoc& d) { return Text(d.expr); }

TEST(DefaultSettingsTest, FirstRunShowsTheBuiltInValues) {
  const FrameDoc doc = DefaultDoc();
  const Expectation table[] = {
      // Program state and view.
      {SETTING(Session.Undo.UndoCapacity), "100"},
      {SETTING(Session.Undo.UndoSwitches[0]), "0"},
      {SETTING(Session.Undo.UndoSwitches[1]), "1"},
      {SETTING(View.LoadingFlags[2]), "1"},
      {SETTING(Session.Settings.View.ViewElevation), "35.26438968"},
      {SETTING(Session.Settings.View.ViewAzimuth), "45"},
      {SETTING(Session.Settings.View.ViewZoom), "1"},
      {SETTING(Session.Settings.View.ViewClickMode), "0"},
      {SETTING(Session.Settings.View.ViewClickAngle), "30"},
      {SETTING(Session.Settings.View.ViewFitOffset), "0"},
      {SETTING(Session.Settings.View.WheelZoomDir), "0"},
      {SETTING(Session.Paths.DataDir), "/home/user/Zenk12/Sample"},
      {SETTING(Session.Settings.FileDXFIN.DxfDir), "/home/user/Zenk12/Sample"},
      {SETTING(Session.Settings.Folders.HtmlDir), "/home/user/Zenk12/Sample"},
      {SETTING(Session.Settings.Folders.BatchLogDir), "/home/user/Zenk12/Sample"},
      {SETTING(Session.Settings.FileDXFIN.DxfFileName), ""},
      {SETTING(Model.Ryoiki.Kijun[2]), "0"},
      {SETTING(Model.Ryoiki.Len[0]), "1000"},
      {SETTING(Model.Ryoiki.Len[1]), "1200"},
      {SETTING(Model.Ryoiki.Len[2]), "1500"},
      {SETTING(Model.Ryoiki.SnapPit), "200"},
      {SETTING(Model.Ryoiki.RegionPlane), "XZ"},
      {SETTING(Model.Ryoiki.RegionShown), "1"},
      {SETTING(Session.Settings.MainWindow.Left), "0"},
      {SETTING(Session.Settings.MainWindow.Top), "0"},
      {SETTING(Session.Settings.MainWindow.Width), "28700"},
      {SETTING(Session.Settings.MainWindow.Height), "15600"},
      {SETTING(Session.Settings.GridNodeWidths[0]), "1260"},
      {SETTING(Session.Settings.GridNodeWidths[14]), "1260"},
      {SETTING(Session.Settings.GridForceWidths[38]), "1260"},
      {SETTING(Session.Settings.GridForceWidths[39]), "0"},
      {SETTING(Session.Settings.ImgSet.OptUserSet), "1"},
      {SETTING(Model.Model.Title), "ここに出力タイトルを入力して下さい"},
      {SETTING(Model.Model.Comment), "ここに出力コメントを入力して下さい"},
      // Calculation settings, units and options.
      {SETTING(Model.ClcSet.ComboSeido), "2"},
      {SETTING(Model.ClcSet.SeidoName), "標準"},
      {SETTING(Model.ClcSet.TxtBunkatu), "4"},
      {SETTING(Model.Model.Units.Deflection), "0"},
      {SETTING(Model.Model.Units.Force), "2"},
      {SETTING(Model.Model.Units.Length), "0"},
      {SETTING(Session.Paths.SigDigits), "4"},
      {SETTING(Model.ClcSet.ChkCompStress), "1"},
      {SETTING(Model.ClcSet.SelfWeightFactors[2]), "-1"},
      {SETTING(Model.ClcSet.StrengthRatios[3]), "0.78"},
      {SETTING(Model.ClcSet.StrengthRatios[4]), "0.67"},
      {SETTING(Model.ClcSet.TotalReactionZ), "0"},
      {SETTING(Session.Settings.ZaiSele.MatSigDigits), "4"},
      {SETTING(Session.Settings.FileDXFIN.ComboLayer), ""},
      // Image settings: node numbers on, element numbers off, axes 右下,
      // colouring 軸力.
      {SETTING(Session.Settings.ImgSet.ChkNodeNo), "1"},
      {SETTING(Session.Settings.ImgSet.ChkElemNo), "0"},
      {SETTING(Session.Settings.ImgSet.OptAxisG), "1"},
      {SETTING(Session.Settings.ImgSet.OptDspCol), "1"},
      {SETTING(Session.Settings.ImgSet.ChkDMax), "1"},
      {SETTING(Session.Settings.ImgSet.ChkMoY), "0"},
      {SETTING(Session.Settings.ImgSet.OptLineWide), "1"},
      {SETTING(Session.Settings.ImgSet.TxtSupMax), "5"},
      {SETTING(Session.Settings.ImgSet.TxtZMAng), "30"},
      {SETTING(Session.Settings.ImgSet.TxtZMoff), "0"},
      {SETTING(Session.Settings.ImgSet.TxtHiCol), "250,250,0"},
      {SETTING(Session.Settings.ImgSet.TxtMaxCellCol), "255,200,200"},
      {SETTING(Session.Settings.ImgSet.TxtDimValDspCol), "180,0,180"},
      {SETTING(Session.Settings.ImgSet.TxtReForceDspCol), "255,120,255"},
      {SETTING(Session.Settings.ImgSet.TxtLoadTDDspCol), "0,140,0"},
      {SETTING(Session.Settings.ImgSet.OptVesDsp), "0"},
      {SETTING(Session.Settings.ImgSet.ChkDspPloadMax), "1"},
      {SETTING(Session.Settings.View.ViewFitPreset), "0"},
      // Print preview.
      {SETTING(Session.Settings.PreView.ChkFile), "1"},
      {SETTING(Session.Settings.PreView.TxtDeli[0]), "["},
      {SETTING(Session.Settings.PreView.TxtDeli[1]), "]"},
      {SETTING(Session.Settings.PreView.TxtDeli[2]), "-"},
      {SETTING(Session.Settings.PreView.ComboFontSize), "8"},
      {SETTING(Session.Settings.PreView.ComboGyoukan), "0.4"},
      {SETTING(Session.Settings.PreView.MarginRight), "10"},
      {SETTING(Session.Settings.PreView.ComboImgScale), "100"},
      {SETTING(Session.Settings.PreView.PageStart), "1"},
      {SETTING(Session.Settings.PreView.PageSum), ""},
      {SETTING(Session.Settings.PreView.ChkPageInpSum), "0"},
      {SETTING(Session.Settings.PreView.ChkInsPageHeader), "1"},
      // CAD layers, options, spreadsheet cells.
      {SETTING(Session.Settings.LaySet.TxtScale), "1"},
      {SETTING(Session.Settings.LaySet.TxtLayer[2]), "2"},
      {SETTING(Session.Settings.LaySet.TxtCol[2]), "5"},
      {SETTING(Session.Settings.LaySet.TxtLayer[7]), "6"},
      {SETTING(Session.Settings.LaySet.TxtCol[10]), "6"},
      {SETTING(Session.Settings.LaySet.TxtCol[11]), "7"},
      {SETTING(Session.Settings.OptionSet.ChkExcelSameBook), "1"},
      {SETTING(Session.Settings.OptionSet.ChkExlImgPaste), "1"},
      {SETTING(Session.Settings.OptionSet.ResCell), "A1"},
      {SETTING(Session.Settings.OptionSet.SSTab1), "4"},
      {SETTING(Session.Settings.BmpSizeSet.ImgCell), "H3"},
      {SETTING(Session.Settings.BmpSizeSet.ResCell), "A3"},
      // History, recent files, main-window pages.
      {SETTING(Model.ClcSet.HistAutoSave), "1"},
      {SETTING(Model.ClcSet.HistAutoDelete), "1"},
      {SETTING(Model.ClcSet.HistKeepDays), "2"},
      {SETTING(Session.Settings.RecentDlgHide), "1"},
      {SETTING(Session.Settings.RecentSort), "0"},
      {SETTING(Session.Settings.MainPage.OptShuukei), "2"},
      {SETTING(Session.Settings.MainPage.TxtSumYuko), "4"},
      // Kept in the settings file only.
      {SETTING(Session.Settings.OutTemplateName), "Default.ZSS"},
      {SETTING(Session.Settings.SectionUnitLabels[1]), "(mm4)"},
      {SETTING(Session.Settings.SectionUnitScale[0]), "1"},
  };
  // EXPECT and not ASSERT, so one run reports all wrong settings by name.
  for (const Expectation& e : table) EXPECT_EQ(e.actual(doc), e.expected) << e.setting;
}

TEST(DefaultSettingsTest, PlaneBuildTakesItsOwnTemplate) {
  EXPECT_EQ(DefaultDoc("2D").Session.Settings.OutTemplateName, "Default.ZSP");
}

// The shortcut tables are filled after the spreadsheet cells and before the
// page-number settings.
TEST(DefaultSettingsTest, ShortcutTablesAreFilledBetweenTheTwoHalves) {
  FrameDoc doc;
  doc.Session.Build = MakeBuildConstants("");
  // Counted because the checks inside the callback would be skipped unnoticed if it were never
  // called.
  int calls = 0;
  // The lambda sees the document half filled: the cell A3 is already there, while ChkPageOut and
  // RecentDlgHide are still 0. After the call both are 1, which proves that they are set after the
  // callback.
  ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, kScreenW, kScreenH, [&] {
    ++calls;
    EXPECT_EQ(doc.Session.Settings.BmpSizeSet.ResCell, "A3");
    EXPECT_EQ(doc.Session.Settings.PreView.ChkPageOut, 0);
    EXPECT_EQ(doc.Session.Settings.RecentDlgHide, 0);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(doc.Session.Settings.PreView.ChkPageOut, 1);
  EXPECT_EQ(doc.Session.Settings.RecentDlgHide, 1);
}

TEST(DefaultSettingsTest, ResetDspGroupSwitchesTheGroupOffAndLeavesTheView) {
  // A copy, so the view outlives the temporary document it came from.
  ViewState view = DefaultDoc().Session.Settings.View;
  const ViewState before = view;
  view.GroupDspOn = 1;
  view.GroupByDirection = 1;
  view.GroupByNodes = 1;
  view.GroupByZai = 1;
  view.GroupDirection = 3;
  view.GroupNode1 = 12;
  view.GroupNode2 = 40;
  view.GroupZaiNo = 7;
  // Not part of the group, so the reset must leave it at 10. Comparing the whole struct with the
  // defaults plus this one change also catches a reset that touches another field or misses a
  // group field.
  view.ViewAzimuth = 10;
  frame::ResetDspGroup(view);
  ViewState expected = before;
  expected.ViewAzimuth = 10;
  EXPECT_EQ(view, expected);
}

}  // namespace
}  // namespace frame
