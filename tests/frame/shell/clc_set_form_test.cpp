// The calculation conditions dialog without its window: how it opens on
// the stored accuracy, what the accuracy writes into the divisions, the
// bounds of what OK hands back, and which changes count for what.

#include <gtest/gtest.h>

#include <string>

#include "frame/shell/clc_set_form.h"

namespace frame {
namespace {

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
    const ClcSetForm form(Stored(c.accuracy, c.stored), false);
    EXPECT_EQ(form.AccuracyIndex(), c.index);
    EXPECT_EQ(form.DivisionsText(), c.divisions);
    EXPECT_EQ(form.DivisionsEnabled(), c.enabled);
  }
}

TEST(ClcSetForm, ArbitraryAccuracyKeepsTheBoxAndOnlyItTakesEdits) {
  ClcSetForm form(Stored("標準", 4), false);
  form.EditDivisions("9");  // the box is disabled: nothing taken
  EXPECT_EQ(form.DivisionsText(), "4");
  form.ChooseAccuracy(4);
  EXPECT_EQ(form.DivisionsText(), "4");
  EXPECT_TRUE(form.DivisionsEnabled());
  form.EditDivisions("12");
  ClcSetValues ok = form.Ok();
  EXPECT_EQ(ok.Divisions, 12);
  EXPECT_EQ(ok.Accuracy, 4);
  EXPECT_EQ(ok.AccuracyName, "任意");
  form.ChooseAccuracy(3);
  ok = form.Ok();
  EXPECT_EQ(ok.Divisions, 8);
  EXPECT_EQ(ok.AccuracyName, "高");
}

TEST(ClcSetForm, OkBoundsTheNumbers) {
  struct Case {
    const char* divisions;
    const char* digits;
    std::int16_t wantDivisions, wantDigits;
  };
  const Case cases[] = {
      {"6", "5", 6, 5},         {"", "", 0, kMinSigDigits},  {"abc", "2", 0, 3},
      {"70000", "99", 32767, 15}, {"3.6", "15.4", 4, 15}, {"1E400", "16", 32767, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.divisions) + " / " + c.digits);
    ClcSetForm form(Stored("任意", 4), false);
    form.EditDivisions(c.divisions);
    form.SigDigitsText = c.digits;
    const ClcSetValues ok = form.Ok();
    EXPECT_EQ(ok.Divisions, c.wantDivisions);
    EXPECT_EQ(ok.SigDigits, c.wantDigits);
  }
}

TEST(ClcSetForm, PlaneBuildAlwaysIncludesZ) {
  ClcSetValues stored = Stored("標準", 4);
  stored.ExcludeZ = 1;
  const ClcSetForm space(stored, false);
  EXPECT_TRUE(space.ExcludeZ);
  EXPECT_TRUE(space.ExcludeZEnabled());
  ClcSetForm plane(stored, true);
  EXPECT_FALSE(plane.ExcludeZ);
  EXPECT_FALSE(plane.ExcludeZEnabled());
  EXPECT_EQ(plane.Ok().ExcludeZ, 0);
}

TEST(ClcSetForm, UnchangedOkHandsBackWhatItWasShown) {
  ClcSetValues stored = Stored("任意", 6);
  stored.Pascal = 1;
  stored.CompStress = 1;
  stored.Accuracy = 4;
  EXPECT_EQ(ClcSetForm(stored, false).Ok(), stored);
}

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
