/*
 * Drives PreViewSetForm and CommitPreViewSet through loads, clicks, edits and commits. The first
 * half starts from ClearTemplate, where all columns show, and condenses the look of the form into
 * short strings with OffColumns, Usable and Positions, so one literal states a whole screen. The
 * second half starts from an OutTemplate record, turns it into editor values, lets the form run
 * its rules and commits Stored() back into the record. Columns, levels and marks count from 0 on
 * the form and from 1 in the values and the record.
 */
#include "frame/shell/pre_view_set_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame {
namespace {

// A template with every switch clear and every width 10.
OutTemplateEditorValues ClearTemplate() {
  // The designed values supply whatever the loops below do not set, such as the white second
  // colour row that the swatch test reads back.
  OutTemplateEditorValues c = DesignedControls();
  // With equal widths of 10, column j starts at 10 * j, so a caption that was not recomputed is
  // easy to spot: column 5 then still reads 50.
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 1; j <= WidthBoxCount(n); ++j) c.ColW[n][j] = "10";
  }
  for (int i = 1; i <= kPreViewLevels; ++i) c.OutLevel[i] = "50";
  for (int i = 1; i <= kPreViewMarks; ++i) c.MaxMark[i] = "*";
  return c;
}

// The tables with columns off: "19" for a whole table, "22:6,7" for some
// of its columns.
std::string OffColumns(const PreViewSetLook& look) {
  std::string text;
  // Tables are visited in ascending order, so the string does not depend on the order in which
  // switches were clicked.
  for (int n = 1; n <= kPreViewTables; ++n) {
    std::string off;
    int count = 0;
    // A table without width boxes never enters this loop, so its count stays 0 and it is not
    // listed. Ticking the comment switches 26, 38 and 39 therefore leaves the string empty.
    for (int j = 0; j < WidthBoxCount(n); ++j) {
      if (look.ColumnOn[n][j]) continue;
      // The count is tested before it is raised, so the first index gets no comma: columns 5 and 8
      // give "5,8".
      off += (count++ ? "," : "") + std::to_string(j);
    }
    if (count == 0) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
    // Table 19 has nine columns: two hidden ones give "19:5,8", while nine hidden ones give plain
    // "19".
    if (count < WidthBoxCount(n)) text += ":" + off;
  }
  return text;
}

// The disabled switches (F: ChkNotOutFlg, G: ChkNotOutFlg2), then the
// enabled level and mark boxes (L, M), which the design disables.
std::string Usable(const PreViewSetLook& look) {
  std::string text;
  const auto add = [&](const char* kind, int k) {
    if (!text.empty()) text += ' ';
    text += kind + std::to_string(k);
  };
  for (int k = 0; k < kPreViewSwitches; ++k) {
    // HasSwitch passes over gaps in the numbering, which must not be reported as disabled
    // switches.
    if (HasSwitch(k) && !look.FlgEnabled[k]) add("F", k);
  }
  for (int k = 0; k < kPreViewLevelSwitches; ++k) {
    if (!look.Flg2Enabled[k]) add("G", k);
  }
  // The bar brings its own leading space even when nothing precedes it, so a form with no disabled
  // switch and no enabled box reads " |". From here on the text is not empty, and add puts a space
  // before each box.
  text += " |";
  for (int k = 0; k < kPreViewLevels; ++k) {
    if (look.LevelEnabled[k]) add("L", k);
  }
  for (int k = 0; k < kPreViewMarks; ++k) {
    if (look.MarkEnabled[k]) add("M", k);
  }
  return text;
}

std::string Positions(const PreViewSetLook& look, int n) {
  std::string text;
  // An empty caption still gets its separator, so missing captions at the end show up as trailing
  // spaces in the expected string.
  for (int j = 0; j < WidthBoxCount(n); ++j) text += (j ? " " : "") + look.Position[n][j];
  return text;
}

// A click: F (ChkNotOutFlg) or G (ChkNotOutFlg2), index, and whether it
// ticks (true) or clears the box.
struct Click {
  char Kind;
  int K;
  // Defaulting to true lets {'F', 3} tick a box, while {'F', 3, false} clears it.
  bool Tick = true;
};

// The order of the clicks is part of a case. Switch 12 disables 13, for example, so a case that
// needs both ticked has to click 13 first.
void ClickAll(PreViewSetForm& form, const std::vector<Click>& clicks) {
  for (const Click& c : clicks) {
    const bool taken = c.Kind == 'F' ? form.ClickNotOutFlg(c.K, c.Tick) : form.ClickNotOutFlg2(c.K, c.Tick);
    // A refused click ends this helper only: the remaining clicks are dropped, but the calling
    // test goes on to its comparisons. ASSERT_TRUE also requires that the function returns void.
    ASSERT_TRUE(taken) << c.Kind << c.K;
  }
}

TEST(PreViewSetFormTest, SwitchRulesSetColumnsAndDependentControls) {
  struct Case {
    const char* name;
    std::vector<Click> clicks;
    // The expected OffColumns string, followed by the expected Usable string.
    const char* off;
    const char* usable;
  };
  // Clearing a page switch brings back only the columns that no other ticked switch hides. In
  // "stresses back keep what is off", switch 13 hides columns 5 and 8 of table 22 and switch 18
  // hides 6, 7 and 8, so "22:5,6,7,8" remains after 12 is cleared. Switch 15 still holds the whole
  // of table 20. Clearing 12 also enables L4, L5 and M3, although no level switch was ticked.
  const Case cases[] = {
      {"nothing", {}, "", " |"},
      {"basic data", {{'F', 0}}, "1", " |"},
      {"nodes and supports", {{'F', 1}}, "2 3 4 5", " |"},
      {"members", {{'F', 2}}, "6", " |"},
      {"materials all", {{'F', 3}}, "7 8 9 10 11", "F4 F5 |"},
      {"materials strengths kept off", {{'F', 4}, {'F', 3}, {'F', 3, false}}, "8", " |"},
      {"materials properties kept off", {{'F', 5}, {'F', 3}, {'F', 3, false}}, "10", " |"},
      {"loads", {{'F', 6}}, "12 13 14", " |"},
      {"maximum displacement", {{'F', 7}}, "15", " |"},
      {"maximum bending", {{'F', 11}}, "18", " |"},
      {"displacement page all", {{'F', 8}}, "16 17", "F9 F10 G0 G1 G3 G4 |"},
      {"displacement page all clears", {{'F', 8}, {'F', 8, false}}, "", " | L0 L1 L2 L3 M0 M2"},
      {"displacement page keeps reactions off", {{'F', 10}, {'F', 8}, {'F', 8, false}}, "17",
       " | L0 L1 L2 L3 M0 M2"},
      {"displacements", {{'F', 9}}, "16", "G0 G1 |"},
      {"reactions", {{'F', 10}}, "17", "G3 G4 |"},
      {"level switch then page off", {{'G', 0}, {'F', 8}}, "16 17", "F9 F10 G0 G1 G3 G4 |"},
      {"maximum mark is on no page switch", {{'G', 2}, {'F', 8}}, "16 17", "F9 F10 G0 G1 G3 G4 | M1"},
      {"transfer forces", {{'F', 41}}, "41", " |"},
      {"stresses all", {{'F', 12}}, "19 20 21 22", "F13 F14 F15 F16 F17 F18 G5 G6 |"},
      {"stress safety factors", {{'F', 13}}, "19:5,8 20:5 21:5,8 22:5,8", " |"},
      {"bending", {{'F', 14}}, "19", " |"},
      {"bending back without safety", {{'F', 13}, {'F', 14}, {'F', 14, false}}, "19:5,8 20:5 21:5,8 22:5,8", " |"},
      {"torsion", {{'F', 15}}, "20", " |"},
      {"shear", {{'F', 16}}, "21", " |"},
      {"axial and buckling", {{'F', 17}}, "22", "F18 |"},
      {"axial back keeps buckling off", {{'F', 18}, {'F', 17}, {'F', 17, false}}, "22:6,7,8", " |"},
      {"buckling", {{'F', 18}}, "22:6,7,8", " |"},
      // Column 8 of table 22 is a safety factor and a buckling column.
      {"buckling back without safety", {{'F', 18}, {'F', 13}, {'F', 18, false}}, "19:5,8 20:5 21:5,8 22:5,8", " |"},
      {"stresses back keep what is off", {{'F', 13}, {'F', 18}, {'F', 15}, {'F', 12}, {'F', 12, false}},
       "19:5,8 20 21:5,8 22:5,6,7,8", " | L4 L5 M3"},
      {"stresses back keep axial off", {{'F', 17}, {'F', 12}, {'F', 12, false}}, "22", "F18 | L4 L5 M3"},
      {"combined all", {{'F', 19}}, "23 24 25", " |"},
      {"combined safety factors", {{'F', 20}}, "23:5,8 24:5 25:4,6,8", " |"},
      // The combined page's other switches stay usable under its all-off
      // switch, and clearing one of them brings its columns back.
      {"combined safety cleared under all-off", {{'F', 19}, {'F', 20}, {'F', 20, false}},
       "23:0,1,2,3,4,6,7 24:0,1,2,3,4 25:0,1,2,3,5,7", " |"},
      {"combined back without safety", {{'F', 20}, {'F', 19}, {'F', 19, false}}, "23:5,8 24:5 25:4,6,8", " |"},
      {"equivalent bending", {{'F', 21}}, "23", " |"},
      {"equivalent torsion", {{'F', 22}}, "24", " |"},
      {"combined stress", {{'F', 23}}, "25", " |"},
      {"remarks all", {{'F', 24}}, "26", "F25 F26 |"},
      {"remarks back keep accuracy off", {{'F', 25}, {'F', 24}, {'F', 24, false}}, "26", " |"},
      {"comments", {{'F', 26}, {'F', 38}, {'F', 39}}, "", " |"},
      {"detail basic all", {{'F', 27}}, "28 29", "F28 |"},
      {"detail basic back keeps coordinates off", {{'F', 28}, {'F', 27}, {'F', 27, false}}, "29", " |"},
      {"detail tables",
       {{'F', 28}, {'F', 29}, {'F', 30}, {'F', 31}, {'F', 32}, {'F', 33}, {'F', 34}, {'F', 35}},
       "29 30 31 32 33 34 35 36", " |"},
      {"detail remarks all", {{'F', 36}}, "37", "F37 F38 |"},
      {"detail remarks back keep accuracy off", {{'F', 37}, {'F', 36}, {'F', 36, false}}, "37", " |"},
      {"level switches", {{'G', 0}, {'G', 1}, {'G', 2}, {'G', 3}, {'G', 4}, {'G', 5}, {'G', 6}}, "",
       " | L0 L1 L2 L3 L4 L5 M0 M1 M2 M3"},
      {"level switch cleared", {{'G', 1}, {'G', 1, false}}, "", " |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new form, because ticks and enabled boxes from an earlier case would change
    // which clicks are accepted.
    PreViewSetForm form(ClearTemplate(), {});
    ClickAll(form, c.clicks);
    EXPECT_EQ(OffColumns(form.Look()), c.off);
    EXPECT_EQ(Usable(form.Look()), c.usable);
  }
}

TEST(PreViewSetFormTest, RulesChangeNoOtherSwitchAndDisabledSwitchesRefuseClicks) {
  PreViewSetForm form(ClearTemplate(), {});
  ASSERT_TRUE(form.ClickNotOutFlg(12, true));
  // The copy is taken after switch 12 is ticked, so the comparison below covers just the three
  // refused clicks.
  const OutTemplateEditorValues before = form.Controls();
  // Switch 12 has disabled both 13 and level switch 5, so their clicks must return false and leave
  // the values alone. Index 40 is refused as well.
  EXPECT_FALSE(form.ClickNotOutFlg(13, true));
  EXPECT_FALSE(form.ClickNotOutFlg2(5, true));
  EXPECT_FALSE(form.ClickNotOutFlg(40, true));
  EXPECT_EQ(form.Controls(), before);
  // Only the clicked switch holds a value.
  for (int k = 0; k < kPreViewSwitches; ++k) {
    if (HasSwitch(k)) {
      EXPECT_EQ(form.Switch(k), k == 12) << k;
    }
  }
}

TEST(PreViewSetFormTest, HeadingSwitchDisablesOnlyItsOwnHeading) {
  PreViewSetForm form(ClearTemplate(), {});
  const PreViewSetLook before = form.Look();
  ASSERT_TRUE(form.ClickNotOutKomoku(41, true));
  // An index without a heading reads false before and after the click. Index 41 is the one heading
  // that changes, and its columns and sample layout stay as they were.
  for (int k = 0; k < kPreViewSwitches; ++k) {
    EXPECT_EQ(form.Look().KomokuEnabled[k], HasHeading(k) && k != 41) << k;
  }
  EXPECT_EQ(form.Look().ColumnOn, before.ColumnOn);
  EXPECT_EQ(form.Look().Position, before.Position);
  ASSERT_TRUE(form.ClickNotOutKomoku(41, false));
  EXPECT_TRUE(form.Look().KomokuEnabled[41]);
  EXPECT_FALSE(form.ClickNotOutKomoku(28, true));
}

// The load puts the switches in page by page; each ticked one runs its rule
// then, so the start state depends on the fill order.
TEST(PreViewSetFormTest, LoadRunsTheRulesOfTickedSwitchesInFillOrder) {
  struct Case {
    const char* name;
    // These are form indexes, counted from 0; the loops below turn them into the fields of the
    // values.
    std::vector<int> switches, levelSwitches, headings;
    bool compStress;
    const char* off;
    const char* usable;
  };
  // The same switches can end differently when clicked. Ticking level switch 0 and then page
  // switch 8 by hand leaves L0 disabled, whereas loading both leaves it enabled.
  const Case cases[] = {
      {"all clear", {}, {}, {}, false, "", " |"},
      // The level switch comes after the page switch: its box is enabled,
      // the switch itself stays disabled.
      {"displacement page off with large displacements", {8}, {0}, {}, false, "16 17", "F9 F10 G0 G1 G3 G4 | L0"},
      {"stresses off with large stresses", {12}, {5, 6}, {}, false, "19 20 21 22",
       "F13 F14 F15 F16 F17 F18 G5 G6 | L4 L5 M3"},
      {"stresses and their safety factors", {12, 13}, {}, {}, false, "19 20 21 22",
       "F13 F14 F15 F16 F17 F18 G5 G6 |"},
      {"equivalent stresses out of use", {}, {}, {}, true, "23 24 34 35", "F21 F22 F33 F34 |"},
      {"equivalent stresses out of use, template ticks one", {21}, {}, {}, true, "23 24 34 35",
       "F21 F22 F33 F34 |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutTemplateEditorValues t = ClearTemplate();
    // The values are complete before the form exists, so the rules run inside the constructor. The
    // order of the numbers in a case's list therefore has no effect on the result.
    for (int k : c.switches) t.NotOutFlg[FlagField(k)] = 1;
    for (int k : c.levelSwitches) t.NotOutFlg2[k + 1] = 1;
    for (int k : c.headings) t.NotOutKomoku[HeadingField(k)] = 1;
    PreViewSetForm form(t, {false, false, c.compStress});
    EXPECT_EQ(OffColumns(form.Look()), c.off);
    EXPECT_EQ(Usable(form.Look()), c.usable);
  }
}

TEST(PreViewSetFormTest, ClearingTheStressPageAfterLoadKeepsSafetyFactorsOff) {
  OutTemplateEditorValues t = ClearTemplate();
  // Loading reaches a state that clicks reach only with 13 first: both switches ticked, with 13
  // disabled under 12.
  t.NotOutFlg[FlagField(12)] = t.NotOutFlg[FlagField(13)] = 1;
  PreViewSetForm form(t, {});
  ASSERT_TRUE(form.ClickNotOutFlg(12, false));
  // Clearing 12 returns the bending, torsion, shear and axial columns except those that 13 still
  // claims, so its rule has to be taken into account although its box was disabled.
  EXPECT_EQ(OffColumns(form.Look()), "19:5,8 20:5 21:5,8 22:5,8");
  EXPECT_EQ(Usable(form.Look()), " | L4 L5 M3");
}

TEST(PreViewSetFormTest, EquivalentStressSwitchesAreForcedOnlyWithTheOption) {
  OutTemplateEditorValues t = ClearTemplate();
  // The third option is the one that forces the four switches; the template itself has them clear.
  PreViewSetForm forced(t, {false, false, true});
  for (int k : {21, 22, 33, 34}) {
    EXPECT_TRUE(forced.Forced(k));
    EXPECT_TRUE(forced.Switch(k));
    EXPECT_FALSE(forced.ClickNotOutFlg(k, false));
  }
  EXPECT_FALSE(forced.Forced(20));
  // A template read into the editor cannot clear them either.
  forced.Show(t);
  EXPECT_TRUE(forced.Switch(21));
  EXPECT_EQ(OffColumns(forced.Look()), "23 24 34 35");

  PreViewSetForm free(t, {});
  EXPECT_FALSE(free.Forced(21));
  EXPECT_FALSE(free.Switch(21));
}

TEST(PreViewSetFormTest, ButtonsFollowWhereTheEditorWasOpenedAndTheSaveLock) {
  // The first option hides the OK button and the second disables saving; each is tested with the
  // other one clear.
  EXPECT_TRUE(PreViewSetForm(ClearTemplate(), {false, false, false}).Look().OkVisible);
  EXPECT_FALSE(PreViewSetForm(ClearTemplate(), {true, false, false}).Look().OkVisible);
  EXPECT_TRUE(PreViewSetForm(ClearTemplate(), {}).Look().SaveEnabled);
  EXPECT_FALSE(PreViewSetForm(ClearTemplate(), {false, true, false}).Look().SaveEnabled);
}

TEST(PreViewSetFormTest, SampleLayoutAddsTheWidthsOfTheColumnsToTheLeft) {
  struct Case {
    const char* name;
    int table;
    std::vector<std::string> widths;
    std::vector<Click> clicks;
    const char* positions;
  };
  // In "bending without safety factors" the visible widths 6, 6, 6, 12 and 12 put column 6 at 42,
  // since the 10 of hidden column 5 is skipped, and column 7 at 54. Columns 5 and 8 still read 50
  // and 80 from the time when all widths were 10.
  const Case cases[] = {
      {"basic data", 1, {"20", "20", "30", "40", "50"}, {}, "0 20 40 70 110"},
      {"empty box counts 0", 1, {"20", "", "30", "40", "50"}, {}, "0 20 20 50 90"},
      {"leading zeros", 1, {"0012", "012", "1", "0", "5"}, {}, "0 12 24 25 25"},
      {"all zero", 6, {"000", "000", "000", "000", "000"}, {}, "0 0 0 0 0"},
      // Hidden safety columns add nothing and keep their old captions.
      {"bending without safety factors", 19, {"6", "6", "6", "12", "12", "10", "12", "12", "10"}, {{'F', 13}},
       "0 6 12 18 30 50 42 54 80"},
      {"axial without buckling", 22, {"5", "5", "5", "10", "10", "10", "10", "10", "10"}, {{'F', 18}},
       "0 5 10 15 25 35 60 70 80"},
      // Outside the stress tables every column counts.
      {"hidden table keeps its captions", 1, {"20", "20", "30", "40", "50"}, {{'F', 0}}, "0 10 20 30 40"},
      {"widest widths", 41, std::vector<std::string>(9, "999"), {}, "0 999 1998 2997 3996 4995 5994 6993 7992"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreViewSetForm form(ClearTemplate(), {});
    // The clicks come before the edits, so columns hidden by them keep the captions computed from
    // the widths of 10.
    ClickAll(form, c.clicks);
    for (int j = 0; j < static_cast<int>(c.widths.size()); ++j) form.EditWidth(c.table, j, c.widths[j]);
    EXPECT_EQ(Positions(form.Look(), c.table), c.positions);
  }
}

TEST(PreViewSetFormTest, LoadComputesTheLayoutOnceFromTheWidths) {
  OutTemplateEditorValues t = ClearTemplate();
  // Entry 0 is unused, and the nine widths start at entry 1. Columns 0 to 5 start at 0, 5, 10, 15,
  // 25 and 35.
  t.ColW[22] = {"", "5", "5", "5", "10", "10", "10", "20", "20", "20"};
  t.NotOutFlg[FlagField(18)] = 1;
  PreViewSetForm form(t, {});
  // Buckling columns hidden from the start: they never had a caption.
  EXPECT_EQ(Positions(form.Look(), 22), "0 5 10 15 25 35   ");
  EXPECT_EQ(Positions(form.Look(), 23), "0 10 20 30 40 50 60 70 80");
  // Table 23 depends on its own labels only.
  ASSERT_TRUE(form.ClickNotOutFlg(13, true));
  EXPECT_EQ(Positions(form.Look(), 23), "0 10 20 30 40 50 60 70 80");
}

TEST(PreViewSetFormTest, BoxesHoldTheirValuesToTheirBounds) {
  struct Case {
    const char* typed;
    const char* width;
    const char* level;
    const char* colour;
  };
  // Numbers out of range are replaced by the nearest bound: "5000" becomes 999 as a width, 100 as
  // a level and 255 as a colour, and "-3" becomes 0 in all three. Text already in range keeps its
  // leading zeros, and empty or non-numeric text stays as typed.
  const Case cases[] = {
      {"150", "150", "100", "150"},   {"300", "300", "100", "255"},  {"100", "100", "100", "100"},
      {"", "", "", ""},               {"5000", "999", "100", "255"}, {"-3", "0", "0", "0"},
      {"0012", "0012", "0012", "0012"}, {"12abc", "12abc", "12abc", "12abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PreViewSetForm form(ClearTemplate(), {});
    form.EditWidth(2, 3, c.typed);
    form.EditLevel(4, c.typed);
    form.EditColour(1, 2, c.typed);
    EXPECT_EQ(form.Width(2, 3), c.width);
    EXPECT_EQ(form.Level(4), c.level);
    EXPECT_EQ(form.Colour(1, 2), c.colour);
  }
}

TEST(PreViewSetFormTest, LevelsAndColoursAreClampedAsTheyAreLoaded) {
  OutTemplateEditorValues t = ClearTemplate();
  t.OutLevel[1] = "150";
  // Entry 1 belongs to the row's check box and entries 2 to 4 are the three colour boxes, so "300"
  // is Colour(0, 0) and "-7" is Colour(0, 2).
  t.OutPutCol1 = {"", "", "300", "0", "-7"};
  t.OutPutCol2 = {"", "", "255", "255", "255"};
  t.ColW[1][1] = "32767";
  PreViewSetForm form(t, {});
  EXPECT_EQ(form.Level(0), "100");
  EXPECT_EQ(form.Colour(0, 0), "255");
  EXPECT_EQ(form.Colour(0, 1), "0");
  EXPECT_EQ(form.Colour(0, 2), "0");
  EXPECT_EQ(form.Swatch(0), platform::RGB(255, 0, 0));
  EXPECT_EQ(form.Swatch(1), platform::RGB(255, 255, 255));
  EXPECT_EQ(form.Width(1, 0), "999");
  // The layout uses the bounded width, not the loaded 32767: column 1 starts at 999, and each
  // later column adds 10.
  EXPECT_EQ(Positions(form.Look(), 1), "0 999 1009 1019 1029");
}

TEST(PreViewSetFormTest, SwatchTakesAllThreeBoxesOfItsRow) {
  PreViewSetForm form(ClearTemplate(), {});
  form.EditColour(0, 0, "10");
  // An empty colour box stays empty but counts as 0 in the swatch, while the 300 typed next is
  // first cut to 255.
  form.EditColour(0, 1, "");
  form.EditColour(0, 2, "300");
  EXPECT_EQ(form.Swatch(0), platform::RGB(10, 0, 255));
  EXPECT_EQ(form.Swatch(1), platform::RGB(255, 255, 255));
  // Levels and colours leave the sample layout alone.
  const PreViewSetLook before = form.Look();
  form.EditLevel(0, "30");
  form.EditColour(1, 0, "3");
  EXPECT_EQ(form.Look().Position, before.Position);
}

TEST(PreViewSetFormTest, ReadingATemplateIntoTheEditorRunsTheRulesOfChangedSwitches) {
  OutTemplateEditorValues first = ClearTemplate();
  first.NotOutFlg[FlagField(12)] = 1;
  first.NotOutKomoku[HeadingField(3)] = 1;
  PreViewSetForm form(first, {});
  OutTemplateEditorValues second = ClearTemplate();
  second.NotOutFlg[FlagField(0)] = 1;
  second.NotOutFlg2[2] = 1;
  second.ColW[2][1] = "25";
  second.Title = "second";
  second.Comment = {"c1", "c2"};
  // Show replaces the values of a form already in use, so switch 12 and heading 3 go from ticked
  // to clear, and their effects must be undone.
  form.Show(second);
  EXPECT_EQ(form.Controls(), second);
  EXPECT_EQ(OffColumns(form.Look()), "1");
  // Clearing the stress page switch enables its level boxes whatever
  // their level switches say.
  EXPECT_EQ(Usable(form.Look()), " | L1 L4 L5 M0 M3");
  EXPECT_TRUE(form.Look().KomokuEnabled[3]);
  EXPECT_EQ(Positions(form.Look(), 2), "0 25 35 45 55 65 75");
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// A record as a template file would give it.
OutTemplate SomeRecord() {
  OutTemplate r;
  r.Title = "標準";
  for (int n = 1; n <= kPreViewTables; ++n) {
    // Neighbouring columns get different widths, 9, 10, 11 and so on, so a value stored one column
    // off would show in the comparison.
    for (int j = 1; j <= WidthBoxCount(n); ++j) r.ColW[n][j] = static_cast<std::int16_t>(8 + j);
  }
  // The comment sections keep widths the editor has no boxes for.
  r.ColW[27][1] = 77;
  r.ColW[38][1] = 78;
  r.ColW[40][1] = 79;
  for (int i = 1; i <= 6; ++i) r.OutLevel[i] = static_cast<std::int16_t>(10 * i);
  r.MaxMark = {"", "*", "**", "#", "!"};
  r.Komoku[1] = "基本データ";
  r.Komoku[41] = "伝達力データ";
  r.OutPutCol1 = {0, 1, 255, 200, 0};
  r.OutPutCol2 = {0, 0, 255, 255, 255};
  return r;
}

// What OK stores right after the editor opened on the record.
OutTemplateEditorValues Opened(const OutTemplate& r, const PreViewSetOptions& options = {}) {
  // No click or edit lies between loading and storing, so any difference from the record comes
  // from the form's own bounds.
  return PreViewSetForm(EditorValuesFromRecord(r, OutTemplateTable()), options).Stored();
}

TEST(PreViewSetCommitTest, OkRightAfterOpeningChangesOnlyWhatTheBoxesBounded) {
  struct Case {
    const char* name;
    // Spoils the plain record before the editor opens on it.
    void (*damage)(OutTemplate&);
    void (*expected)(OutTemplate&);  // from the damaged record
  };
  // A colour of 300 is stored as 255, so the commit reports a change. A switch of 2 comes back as
  // 2, so the commit reports none.
  const Case cases[] = {
      {"a plain template", [](OutTemplate&) {}, [](OutTemplate&) {}},
      {"a colour above 255", [](OutTemplate& r) { r.OutPutCol1[3] = 300; },
       [](OutTemplate& r) { r.OutPutCol1[3] = 255; }},
      {"a negative colour", [](OutTemplate& r) { r.OutPutCol2[2] = -4; }, [](OutTemplate& r) { r.OutPutCol2[2] = 0; }},
      {"a level above 100", [](OutTemplate& r) { r.OutLevel[6] = 150; }, [](OutTemplate& r) { r.OutLevel[6] = 100; }},
      {"a width beyond any paper", [](OutTemplate& r) { r.ColW[19][9] = 1500; },
       [](OutTemplate& r) { r.ColW[19][9] = kMaxColumnWidth; }},
      {"a negative width", [](OutTemplate& r) { r.ColW[2][1] = -5; }, [](OutTemplate& r) { r.ColW[2][1] = 0; }},
      // The outputs read a switch of 2 as clear; the editor shows it clear
      // and leaves it alone.
      {"a switch of 2", [](OutTemplate& r) { r.NotOutFlg[5] = 2; }, [](OutTemplate&) {}},
      {"a material switch of 3", [](OutTemplate& r) { r.OutMat = 3; }, [](OutTemplate&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutTemplate record = SomeRecord();
    c.damage(record);
    // The copy is taken after the damage, so a case's second function states only what the editor
    // corrects.
    OutTemplate expected = record;
    c.expected(expected);
    const bool changed = !(record == expected);
    // The return value must tell whether the record was altered, which the comparison above worked
    // out beforehand.
    EXPECT_EQ(CommitPreViewSet(Opened(record), record), changed);
    EXPECT_EQ(record, expected);
  }
}

TEST(PreViewSetCommitTest, EditsReachTheirFields) {
  OutTemplate record = SomeRecord();
  // Field 40 belongs to switch 39. It starts ticked so that clearing it below is a real change.
  record.NotOutFlg[40] = 1;
  PreViewSetForm form(EditorValuesFromRecord(record, OutTemplateTable()), {});
  ASSERT_TRUE(form.ClickNotOutFlg(0, true));
  // Switch 41 is stored in field 41, not 42, unlike switches 0 and 39, which go to fields 1 and
  // 40.
  ASSERT_TRUE(form.ClickNotOutFlg(41, true));
  ASSERT_TRUE(form.ClickNotOutFlg(39, false));
  ASSERT_TRUE(form.ClickNotOutKomoku(27, true));
  form.EditKomoku(41, "");
  ASSERT_TRUE(form.ClickNotOutFlg2(6, true));
  form.EditLevel(5, "");
  form.EditMark(3, "▲");
  // The record holds numbers, so the text "0015" is stored as 15, and an emptied width or level
  // box is stored as 0.
  form.EditWidth(22, 8, "0015");
  form.EditWidth(41, 0, "");
  form.ClickOutMat(true);
  form.ClickOutPutCol(0, false);
  form.ClickOutPutCol(1, true);
  form.EditColour(1, 0, "12");
  // This edit has no counterpart among the expected fields: after the commit the record equals a
  // copy that differs only in the fields listed below.
  form.EditComment(0, "適用では残らない");

  OutTemplate expected = record;
  expected.NotOutFlg[1] = 1;
  expected.NotOutFlg[41] = 1;
  expected.NotOutFlg[40] = 0;
  expected.NotOutKomoku[28] = 1;
  expected.Komoku[41] = "";
  expected.NotOutFlg2[7] = 1;
  expected.OutLevel[6] = 0;
  expected.MaxMark[4] = "▲";
  expected.ColW[22][9] = 15;
  expected.ColW[41][1] = 0;
  expected.OutMat = 1;
  expected.OutPutCol1[1] = 0;
  expected.OutPutCol2[1] = 1;
  expected.OutPutCol2[2] = 12;
  EXPECT_TRUE(CommitPreViewSet(form.Stored(), record));
  EXPECT_EQ(record, expected);
}

TEST(PreViewSetCommitTest, SwitchesHeldByTheEquivalentStressOptionKeepTheTemplatesValues) {
  const PreViewSetOptions compStress{false, false, true};
  OutTemplate record = SomeRecord();
  record.NotOutFlg[23] = 1;  // ChkNotOutFlg(22) ticked by the template itself
  const OutTemplate before = record;
  PreViewSetForm form(EditorValuesFromRecord(record, OutTemplateTable()), compStress);
  for (int k : {21, 22, 33, 34}) EXPECT_TRUE(form.Switch(k)) << k;
  // Stored() gives the template's own values for the four held switches, so the ticks seen on the
  // form do not count as a change.
  EXPECT_FALSE(CommitPreViewSet(form.Stored(), record));
  EXPECT_EQ(record, before);
  // A template read into the editor brings its own values behind them.
  OutTemplate other = record;
  // Fields 23 and 34 belong to switches 22 and 33; one is cleared and the other ticked, so both
  // directions are covered.
  other.NotOutFlg[23] = 0;
  other.NotOutFlg[34] = 1;
  form.Show(EditorValuesFromRecord(other, OutTemplateTable()));
  for (int k : {21, 22, 33, 34}) EXPECT_TRUE(form.Switch(k)) << k;
  EXPECT_TRUE(CommitPreViewSet(form.Stored(), record));
  EXPECT_EQ(record, other);
  // The boxes themselves show ticks, which a store without the option
  // would keep.
  EXPECT_TRUE(CommitPreViewSet(form.Controls(), record));
  // Fields 22, 23, 34 and 35 are those of switches 21, 22, 33 and 34, each one higher than its
  // switch.
  for (int k : {22, 23, 34, 35}) EXPECT_EQ(record.NotOutFlg[k], 1) << k;
}

TEST(PreViewSetCommitTest, ATemplateReadIntoTheEditorIsCommittedWhole) {
  OutTemplate record = SomeRecord();
  OutTemplate other = SomeRecord();
  other.Title = "別";
  // Field 13 is switch 12, whose rule disables other switches during Show. The record can match in
  // full only because that rule leaves their values alone.
  other.NotOutFlg[13] = 1;
  other.ColW[1][1] = 40;
  other.MaxMark[2] = "◎";
  PreViewSetForm form(EditorValuesFromRecord(record, OutTemplateTable()), {});
  form.Show(EditorValuesFromRecord(other, OutTemplateTable()));
  EXPECT_TRUE(CommitPreViewSet(form.Stored(), record));
  EXPECT_EQ(record, other);
}

}  // namespace
}  // namespace frame
