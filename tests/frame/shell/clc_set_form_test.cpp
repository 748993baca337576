// The calculation conditions dialog without its window: how it opens on
// the stored accuracy, what the accuracy writes into the divisions, the
// bounds of what OK hands back, and which changes count for what.

#include <gtest/gtest.h>

#include <string>

#include "frame/shell/clc_set_form.h"

namespace frame {
namespace {

// The three unit codes are not 0, so that setting one to 0 counts as a change. The accuracy is
// given by name alone; its index keeps its default.
ClcSetValues Stored(const std::string& accuracy, std::int16_t divisions) {
  ClcSetValues v;
  v.Deflection = 1;
  v.Force = 3;
  v.Length = 2;
  v.AccuracyName = accuracy;
  v.Divisions = divisions;
  v.SigDigits = 4;
  return v;
}

// Goes the same way as opening the dialog, with the fallback for accuracy names the dialog does
// not know. OkOf below goes the way back.
engineering::CalcSettingsForm FormOf(const ClcSetValues& v, bool planeBuild) {
  return engineering::CalcSettingsForm(ClcSetDialogValues(v, planeBuild), kClcSetFallbackAccuracy);
}
ClcSetValues OkOf(const engineering::CalcSettingsForm& form) { return ClcSetFromDialog(form.Ok()); }
// The total reaction's switch as the dialog shows it.
engineering::CalcSettingsSwitch Reaction(const engineering::CalcSettingsForm& form) {
  // Looks the switch up by name, so the tests do not depend on its place in the list.
  for (const engineering::CalcSettingsSwitch& s : form.Values().Switches) {
    if (s.Name == "ChkReForceFlg") return s;
  }
  // Marks the test as failed but lets it run on, which is why a default switch is still returned.
  ADD_FAILURE() << "no ChkReForceFlg";
  return {};
}

// The stored name decides the choice, and the stored divisions are shown only for 任意, the one
// choice that opens the box. The others bring their own number, so a stored 20 under 高 shows as 8.
// An unknown or empty name falls back to 標準 with 4.
TEST(ClcSetForm, OpensOnTheStoredAccuracyWithItsDivisions) {
  struct Case {
    const char* accuracy;
    std::int16_t stored;
    int index;
    const char* divisions;
    bool enabled;
  };
  const Case cases[] = {
      {"最低", 20, 0, "1", false}, {"低", 20, 1, "2", false},  {"標準", 20, 2, "4", false},
      {"高", 20, 3, "8", false},   {"任意", 20, 4, "20", true}, {"細かい", 20, 2, "4", false},
      {"", 7, 2, "4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accuracy);
    const engineering::CalcSettingsForm form = FormOf(Stored(c.accuracy, c.stored), false);
    EXPECT_EQ(form.AccuracyIndex(), c.index);
    EXPECT_EQ(form.DivisionsText(), c.divisions);
    EXPECT_EQ(form.DivisionsEnabled(), c.enabled);
  }
}

TEST(ClcSetForm, ArbitraryAccuracyKeepsTheBoxAndOnlyItTakesEdits) {
  engineering::CalcSettingsForm form = FormOf(Stored("標準", 4), false);
  form.EditDivisions("9");  // the box is disabled: nothing taken
  EXPECT_EQ(form.DivisionsText(), "4");
  // Switching to 任意 leaves the number of the previous choice in the box as a starting point and
  // only enables it.
  form.ChooseAccuracy(4);
  EXPECT_EQ(form.DivisionsText(), "4");
  EXPECT_TRUE(form.DivisionsEnabled());
  form.EditDivisions("12");
  ClcSetValues ok = OkOf(form);
  EXPECT_EQ(ok.Divisions, 12);
  EXPECT_EQ(ok.Accuracy, 4);
  EXPECT_EQ(ok.AccuracyName, "任意");
  // Going back to a fixed accuracy drops the typed 12 in favour of 8, and OK returns the name that
  // goes with it.
  form.ChooseAccuracy(3);
  ok = OkOf(form);
  EXPECT_EQ(ok.Divisions, 8);
  EXPECT_EQ(ok.AccuracyName, "高");
}

// Divisions end up within 0 to 32767, the top of their 16-bit field, and digits within 3 to 15.
// Both are rounded to whole numbers, so 3.6 becomes 4 and 15.4 becomes 15; text that is no number
// gives the lower bound.
TEST(ClcSetForm, OkBoundsTheNumbers) {
  struct Case {
    const char* divisions;
    const char* digits;
    std::int16_t wantDivisions, wantDigits;
  };
  const Case cases[] = {
      {"6", "5", 6, 5},           {"", "", 0, 3},         {"abc", "2", 0, 3},
      {"70000", "99", 32767, 15}, {"3.6", "15.4", 4, 15}, {"1E400", "16", 32767, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.divisions) + " / " + c.digits);
    // 任意 is needed here, because under a fixed accuracy the edit of the divisions would be
    // ignored.
    engineering::CalcSettingsForm form = FormOf(Stored("任意", 4), false);
    form.EditDivisions(c.divisions);
    form.SetSigDigitsText(c.digits);
    const ClcSetValues ok = OkOf(form);
    EXPECT_EQ(ok.Divisions, c.wantDivisions);
    EXPECT_EQ(ok.SigDigits, c.wantDigits);
  }
}

TEST(ClcSetForm, PlaneBuildAlwaysIncludesZ) {
  ClcSetValues stored = Stored("標準", 4);
  // The same stored 1 goes to both builds: the space build shows the switch on and free to change,
  // the plane build shows it off and locked.
  stored.ExcludeZ = 1;
  const engineering::CalcSettingsForm space = FormOf(stored, false);
  EXPECT_TRUE(Reaction(space).On);
  EXPECT_TRUE(Reaction(space).Enabled);
  engineering::CalcSettingsForm plane = FormOf(stored, true);
  EXPECT_FALSE(Reaction(plane).On);
  EXPECT_FALSE(Reaction(plane).Enabled);
  plane.SetSwitch("ChkReForceFlg", true);  // it cannot be changed
  // OK in the plane build writes 0 over the stored 1, even after the attempt to switch it on.
  EXPECT_EQ(OkOf(plane).ExcludeZ, 0);
}

TEST(ClcSetForm, UnchangedOkHandsBackWhatItWasShown) {
  ClcSetValues stored = Stored("任意", 6);
  stored.Pascal = 1;
  stored.CompStress = 1;
  // OK hands back the index as well as the name, so the two must agree beforehand for the
  // comparison to hold. The 6 divisions survive because 任意 keeps its own number.
  stored.Accuracy = 4;
  EXPECT_EQ(OkOf(FormOf(stored, false)), stored);
}

// A change raises exactly one of the three flags, so a setting sorted under two of them would fail
// too.
TEST(ClcSetForm, ChangesAreSortedByWhatTheyMakeStale) {
  const ClcSetValues base = Stored("標準", 4);
  struct Case {
    const char* what;
    void (*change)(ClcSetValues&);
    bool units, analysis, display;
  };
  const Case cases[] = {
      {"deflection", [](ClcSetValues& v) { v.Deflection = 0; }, true, false, false},
      {"force", [](ClcSetValues& v) { v.Force = 0; }, true, false, false},
      {"length", [](ClcSetValues& v) { v.Length = 0; }, true, false, false},
      {"divisions", [](ClcSetValues& v) { v.Divisions = 5; }, false, true, false},
      {"accuracy name", [](ClcSetValues& v) { v.AccuracyName = "高"; }, false, true, false},
      {"stress combination", [](ClcSetValues& v) { v.CompStress = 1; }, false, true, false},
      {"Pa", [](ClcSetValues& v) { v.Pascal = 1; }, false, false, true},
      {"reaction", [](ClcSetValues& v) { v.ExcludeZ = 1; }, false, false, true},
      {"digits", [](ClcSetValues& v) { v.SigDigits = 7; }, false, false, true},
  };
  EXPECT_FALSE(CompareClcSet(base, base).Any());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from a fresh copy, so that the flags seen come from this one change and not from
    // earlier cases.
    ClcSetValues after = base;
    c.change(after);
    const ClcSetChanges changed = CompareClcSet(base, after);
    EXPECT_EQ(changed.Units, c.units);
    EXPECT_EQ(changed.Analysis, c.analysis);
    EXPECT_EQ(changed.Display, c.display);
  }
}

}  // namespace
}  // namespace frame
