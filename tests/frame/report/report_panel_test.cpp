// The report settings panel as values: what opens, what the boxes store,
// the print layouts each paper orientation allows, the page-number enabling
// and the refresh rule; and the report settings' defaults and their round
// trip through the last-run settings file.

#include <gtest/gtest.h>

#include <string>

#include "common/report/report_panel.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/env_file.h"

namespace frame {
namespace {

// Puts the report settings through the panel's functions as plain values and checks what comes
// back. Defaults() applies the built-in defaults to a new document and returns its report settings
// by value, so each test can change its own set. The panel tests load such a set into panel
// values, edit those as a user would, and commit them back through pointers to the settings, title
// and comment. Loading may already change the settings, and the last argument of the commit
// decides whether the print layout is stored. The enabling, layout and refresh rules are checked
// directly, each from its inputs and returned value.
report::ReportSettings Defaults() {
  FrameDoc doc;
  ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 28800, 16200, {});
  return doc.Session.Settings.PreView;
}

TEST(ReportPanelDefaults, StartUpGivesTheDocumentedValues) {
  const report::ReportSettings s = Defaults();
  EXPECT_EQ(s.ChkFile, 1);
  EXPECT_EQ(s.Chkdate, 1);
  // The outer parentheses keep the commas of the array inside one macro argument; braces alone do
  // not shield commas from the preprocessor.
  EXPECT_EQ(s.TxtDeli, (std::array<std::string, 3>{"[", "]", "-"}));
  EXPECT_FLOAT_EQ(s.ComboFontSize, 8);
  EXPECT_FLOAT_EQ(s.ComboGyoukan, 0.4f);
  for (const float m : {s.MarginTop, s.MarginBottom, s.MarginLeft, s.MarginRight}) EXPECT_FLOAT_EQ(m, 10);
  EXPECT_EQ(s.ComboImgScale, 100);
  EXPECT_EQ(s.OptPrintMode, 0);
  EXPECT_EQ(s.ChkPageOut, 1);
  EXPECT_EQ(s.PageStart, "1");
  EXPECT_EQ(s.ChkPageSum, 1);
  EXPECT_EQ(s.ChkPageInpSum, 0);
  EXPECT_EQ(s.PageSum, "");
  EXPECT_EQ(s.ChkInsPageHeader, 1);
  EXPECT_EQ(s.ChkInsKoumoku, 0);
  EXPECT_EQ(s.PrintJobName, "VORMINDゼンク12－立体");
  EXPECT_EQ(s.PaperOrient, 1);
}

TEST(ReportPanelDefaults, ThePlaneBuildPrintsUnderItsOwnName) {
  FrameDoc doc;
  // The build has to be set before the defaults are applied, because the job name is settled in
  // that call.
  doc.Session.Build = MakeBuildConstants("2D");
  ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 28800, 16200, {});
  EXPECT_EQ(doc.Session.Settings.PreView.PrintJobName, "VORMINDゼンク12－平面");
}

TEST(ReportPanelLoad, FontSizeSpacingAndMarginsOpenAsTheListsAndSpinnersAllow) {
  struct Case {
    float font;
    int fontEntry;
    float storedFont;
    float spacing;
    int spacingEntry;
  };
  // The entries are positions in the lists, not scaled values: a spacing of 0.4 is entry 4, but
  // 2.5 is entry 16.
  const Case cases[] = {
      {12, 9, 10.5f, 0.45f, 5},  // above the list: 10.5pt; a spacing that is no entry: 0.5pt
      {5, 0, 6, 0.4f, 4},
      {8.5f, 5, 8.5f, 2.5f, 16},
      {10.5f, 9, 10.5f, 0, 0},
  };
  for (const Case& c : cases) {
    report::ReportSettings s = Defaults();
    s.ComboFontSize = c.font;
    s.ComboGyoukan = c.spacing;
    // Loading writes to its argument: a font size of 12 becomes 10.5 in s itself, and 5 becomes 6.
    // That is why every case starts from fresh defaults.
    const report::ReportPanelValues p = report::LoadReportPanel(s, "t", "c");
    EXPECT_EQ(p.ComboFontSize, c.fontEntry) << c.font;
    EXPECT_FLOAT_EQ(s.ComboFontSize, c.storedFont) << "the settings keep the limited size";
    EXPECT_EQ(p.ComboGyoukan, c.spacingEntry) << c.spacing;
  }

  struct Margin {
    float stored;
    const char* box;
    int spinner;
  };
  // Halves go to the even neighbour, so 12.5 shows 12 and 13.5 shows 14. A stored 0.4 keeps its
  // fraction in the box, without a leading zero, while the spinner stands at 0. 150 is cut to 100
  // in both.
  const Margin margins[] = {{12.5f, "12", 12}, {13.5f, "14", 14}, {0.4f, ".4", 0}, {150, "100", 100}, {10, "10", 10}};
  for (const Margin& m : margins) {
    report::ReportSettings s = Defaults();
    s.MarginLeft = m.stored;
    const report::ReportPanelValues p = report::LoadReportPanel(s, "", "");
    // The margin boxes follow two other boxes, so a margin's box index is its spinner index plus
    // 2: the left margin is box 4 and spinner 2.
    EXPECT_EQ(p.TxtSheetSet[4], m.box) << m.stored;
    EXPECT_EQ(p.VScrollMargin[2], m.spinner) << m.stored;
  }
}

TEST(ReportPanelCommit, BoxesStoreTheirLeadingNumbersLimitedAsTheFieldsAllow) {
  struct Case {
    const char* scale;
    int storedScale;
    const char* margin;
    float storedMargin;
    const char* pageStart;
    const char* storedPageStart;
  };
  // The scale becomes a whole number from 10 to 100, halves going to the even neighbour: 55.5 and
  // 56.5 both give 56. A margin may keep its fraction. Text that does not begin with a number
  // counts as 0, so "x1" stores page "0", while "12a" stores "12".
  const Case cases[] = {
      {"5", 10, "12.5", 12.5f, "12a", "12"},
      {"250", 100, "abc", 0, "", "0"},
      {"55.5", 56, " 7mm", 7, "  3", "3"},
      {"56.5", 56, "", 0, "x1", "0"},
  };
  for (const Case& c : cases) {
    report::ReportSettings s = Defaults();
    // Both strings start empty, so finding the loaded texts in them afterwards shows that the
    // commit wrote them.
    std::string title, comment;
    report::ReportPanelValues p = report::LoadReportPanel(s, "title", "comment");
    p.ComboImgScale = c.scale;
    p.TxtSheetSet[2] = c.margin;
    p.TxtSheetSet[0] = c.pageStart;
    report::CommitReportPanel(p, {&s, &title, &comment}, true);
    EXPECT_EQ(s.ComboImgScale, c.storedScale) << c.scale;
    EXPECT_FLOAT_EQ(s.MarginTop, c.storedMargin) << c.margin;
    EXPECT_EQ(s.PageStart, c.storedPageStart) << c.pageStart;
    EXPECT_EQ(title, "title");
    EXPECT_EQ(comment, "comment");
  }
}

TEST(ReportPanelCommit, TheRefreshLeavesThePrintLayoutAndAcceptanceStoresIt) {
  report::ReportSettings s = Defaults();
  s.ComboFontSize = 12;
  std::string title, comment;
  report::ReportPanelValues p = report::LoadReportPanel(s, "", "");
  s.ComboFontSize = 7;  // a value the panel does not show
  p.OptPrintMode = 3;
  p.OptGyoCol = 2;
  p.ChkInsKaragyo = true;
  p.ComboInsKoumokuID = 4;
  // With false the layout 3 chosen above is not stored, but the other edits are. The size is taken
  // from the panel, so the 7 put into the settings after loading is overwritten by 10.5.
  report::CommitReportPanel(p, {&s, &title, &comment}, false);
  EXPECT_EQ(s.OptPrintMode, 0) << "a refresh leaves the print layout";
  EXPECT_FLOAT_EQ(s.ComboFontSize, 10.5f) << "12 opened as 10.5pt and is stored so";
  EXPECT_EQ(s.OptGyoCol, 2);
  EXPECT_EQ(s.ChkInsKaragyo, 1);
  EXPECT_EQ(s.ComboInsKoumokuID, 4);
  // The same panel values are committed again with only the flag changed, so the stored layout can
  // come from nothing else.
  report::CommitReportPanel(p, {&s, &title, &comment}, true);
  EXPECT_EQ(s.OptPrintMode, 3);
}

TEST(ReportPanelBoxes, ThePictureScaleBoxIsBroughtIntoItsRangeWhenLeft) {
  // Text without a number ends at the lower limit, just as 5 does; the limits 10 and 100
  // themselves are left as typed.
  const std::pair<const char*, const char*> cases[] = {
      {"150", "100"}, {"5", "10"}, {"", "10"}, {"abc", "10"}, {"55", "55"}, {"100", "100"}, {"10", "10"}};
  for (const auto& [typed, shown] : cases) EXPECT_EQ(report::ImgScaleOnLeave(typed), shown) << typed;
}

TEST(ReportPanelBoxes, AMarginSpinnerWritesItsWholeNumberIntoItsBox) {
  report::ReportSettings s = Defaults();
  report::ReportPanelValues p = report::LoadReportPanel(s, "", "");
  report::MoveMarginSpinner(p, 0, 11);
  EXPECT_EQ(p.TxtSheetSet[2], "11");
  // A position beyond the range is limited before it is written: 140 gives 100, and -3 below gives
  // 0.
  report::MoveMarginSpinner(p, 3, 140);
  EXPECT_EQ(p.TxtSheetSet[5], "100");
  report::MoveMarginSpinner(p, 1, -3);
  EXPECT_EQ(p.TxtSheetSet[3], "0");
}

TEST(ReportPanelLayouts, LandscapeOffersOnlyTwoPagesAndPortraitTheOthers) {
  struct Case {
    int orient, stored;
    std::array<bool, 4> enabled;
    int selected;
    std::string orientation;
  };
  // Orientation 2 is landscape and 1 portrait. A stored layout the orientation does not allow
  // gives way to the first allowed one: 0 and 3 become 1 in landscape, 1 becomes 0 in portrait. An
  // allowed one is kept.
  const Case cases[] = {
      {2, 0, {false, true, false, false}, 1, "横"},
      {2, 3, {false, true, false, false}, 1, "横"},
      {1, 1, {true, false, true, true}, 0, "縦"},
      {1, 2, {true, false, true, true}, 2, "縦"},
      {1, 3, {true, false, true, true}, 3, "縦"},
  };
  for (const Case& c : cases) {
    const report::PrintLayoutChoice choice = report::PrintLayoutFor(c.orient, c.stored);
    EXPECT_EQ(choice.Enabled, c.enabled) << c.orient << " " << c.stored;
    EXPECT_EQ(choice.Selected, c.selected) << c.orient << " " << c.stored;
    EXPECT_EQ(choice.Orientation, c.orientation);
  }
  report::ReportSettings s = Defaults();
  s.PaperOrient = 2;
  s.OptPrintMode = 0;
  std::string title, comment;
  // No layout is clicked here: loading alone moves the choice from 0 to 1, and the accepting
  // commit stores it.
  const report::ReportPanelValues p = report::LoadReportPanel(s, "", "");
  report::CommitReportPanel(p, {&s, &title, &comment}, true);
  EXPECT_EQ(s.OptPrintMode, 1) << "landscape paper accepted stores the two-page layout";
}

TEST(ReportPanelPageNumbers, TheTotalFollowsThePageNumberAndTotalBoxes) {
  report::PageNumberEnabling e;  // after loading: all enabled
  EXPECT_TRUE(e.ChkPageSum && e.ChkPageInpSum && e.TxtSheetSet1);
  // The click functions return the new state, so the result has to be assigned back for the next
  // click to build on it.
  e = report::ClickPageOut(e, false);
  EXPECT_FALSE(e.ChkPageSum || e.ChkPageInpSum || e.TxtSheetSet1);
  e = report::ClickPageOut(e, true);
  // Clearing the total box disables the two fields that depend on it but not the box itself, which
  // could otherwise not be ticked again.
  e = report::ClickPageSum(e, false);
  EXPECT_TRUE(e.ChkPageSum);
  EXPECT_FALSE(e.ChkPageInpSum || e.TxtSheetSet1);
}

TEST(ReportPanelRefresh, APendingChangeOffersOnlyTheRefresh) {
  const report::RefreshButtons pending = report::RefreshButtonsFor(true);
  EXPECT_TRUE(pending.Refresh);
  EXPECT_FALSE(pending.PrintOut || pending.PdfOut || pending.FullPreView);
  const report::RefreshButtons shown = report::RefreshButtonsFor(false);
  EXPECT_FALSE(shown.Refresh);
  EXPECT_TRUE(shown.PrintOut && shown.PdfOut && shown.FullPreView);
}

}  // namespace
}  // namespace frame
