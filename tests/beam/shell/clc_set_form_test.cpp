/*
 * Checks the calculation settings dialog from both sides: the form that shows and edits the
 * values, and the commands that apply the confirmed values to a document. ClcSetDialogValues turns
 * units and accuracy into what the form shows, and ClcSetFromDialog turns the result of Ok back.
 * ApplyClcSet then compares the choice with the model and session, converts the model if a unit
 * changed, and marks results stale. AsksUnitChangeQuestion is put before applying, while the undo
 * history it looks at still exists.
 */
#include "beam/shell/clc_set_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

ClcSetValues ClcValues(BeamUnitCodes units, std::int16_t level, std::string name, std::int16_t divisions,
                       std::int16_t digits) {
  return {units, {level, std::move(name), divisions, digits}};
}

engineering::CalcSettingsForm FormOf(const ClcSetValues& v) {
  return engineering::CalcSettingsForm(ClcSetDialogValues(v), kClcSetFallbackAccuracy);
}

TEST(ClcSetForm, OpensOnTheValuesAndFixedLevelsWriteTheirDivisions) {
  struct Case {
    std::int16_t level;
    std::int16_t stored;
    const char* shown;
    bool enabled;
  };
  // A stored factor other than 2, 4 or 8 shows only at "任意"; a level the
  // list lacks opens on "標準".
  const Case cases[] = {{0, 6, "2", false}, {1, 6, "4", false}, {2, 6, "8", false}, {3, 6, "6", true},
                        {7, 6, "4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The unit codes follow the order of the four lists checked below, with the Pascal flag last.
    // The stored 6 fits none of the fixed levels, so a box showing 2, 4 or 8 took its number from
    // the level.
    const engineering::CalcSettingsForm form = FormOf(ClcValues({1, 1, 3, 2, 1}, c.level, "x", c.stored, 5));
    EXPECT_EQ(form.DivisionsText(), c.shown);
    EXPECT_EQ(form.DivisionsEnabled(), c.enabled);
    const engineering::CalcSettingsValues& v = form.Values();
    EXPECT_EQ(v.UnitIndex("ComboTanY"), 1);
    EXPECT_EQ(v.UnitIndex("ComboTanYa"), 1);
    EXPECT_EQ(v.UnitIndex("ComboTanLoad"), 3);
    EXPECT_EQ(v.UnitIndex("ComboTanLen"), 2);
    EXPECT_TRUE(v.Pascal);
    EXPECT_EQ(v.SigDigitsText, "5");
  }
  // A code its list lacks shows the list's first item.
  EXPECT_EQ(FormOf(ClcValues({5, 1, 9, 2, 0}, 1, "標準", 4, 4)).Values().UnitIndex("ComboTanLoad"), 0);
}

TEST(ClcSetForm, ArbitraryKeepsTheBoxAndOkHandsBackTheChoices) {
  // Level 1 is a fixed level, so the divisions box starts disabled and the first edit below has no
  // effect.
  engineering::CalcSettingsForm form = FormOf(ClcValues({0, 0, 2, 0, 0}, 1, "標準", 4, 4));
  form.EditDivisions("12");  // refused while the box is disabled
  EXPECT_EQ(form.DivisionsText(), "4");
  form.ChooseAccuracy(2);
  EXPECT_EQ(form.DivisionsText(), "8");
  form.ChooseAccuracy(3);
  EXPECT_EQ(form.DivisionsText(), "8");  // "任意" keeps the number
  // Ok hands this back as 13: the number is rounded, not cut off.
  form.EditDivisions("12.6");
  form.ChooseUnit("ComboTanLoad", 3);
  form.ChooseUnit("ComboTanLen", 2);
  form.SetPascal(true);
  form.SetSigDigitsText("6");
  const ClcSetValues v = ClcSetFromDialog(form.Ok());
  EXPECT_EQ(v.Units, (BeamUnitCodes{0, 0, 3, 2, 1}));
  // The name 任意 comes from the level chosen in the form, not from the 標準 it was opened with.
  EXPECT_EQ(v.ClcSet, (BeamClcSettings{3, "任意", 13, 6}));
}

TEST(ClcSetForm, SignificantDigitsAreKeptWithinTheirBounds) {
  // The bounds are 3 and 15. Text that is empty or no number gives 3, and 1e400, too large for a
  // double, gives 15 instead of failing or wrapping round in the 16-bit result.
  const std::pair<const char*, std::int16_t> cases[] = {{"1", 3}, {"2", 3}, {"", 3},  {"abc", 3},
                                                         {"4", 4}, {"15", 15}, {"99", 15}, {"1e400", 15}};
  for (const auto& [text, digits] : cases) {
    engineering::CalcSettingsForm form = FormOf(ClcValues({0, 0, 2, 0, 0}, 1, "標準", 4, 4));
    form.SetSigDigitsText(text);
    EXPECT_EQ(ClcSetFromDialog(form.Ok()).ClcSet.SigDigits, digits) << text;
  }
}

// Starts from a model in kgf and mm with pattern 4 calculated and its results shown, so a test can
// see whether a change discards them. The undo position is set only by tests that need a history.
class ClcSetCommandTest : public ::testing::Test {
 protected:
  ClcSetCommandTest() {
    doc_.Session.Paths.WorkDir = tmp_.Path().string();
    doc_.Session.Process.TempPrefix = "BOLKTMP_";
    doc_.Session.Process.ProcessPrefix = "BOLKTMP_1A";
    doc_.Model.Units = {0, 0, 0, 0, 0};  // kgf and mm
    doc_.Model.Nodes.Count = 2;
    doc_.Model.Nodes.Rec[2].X = 3000;
    doc_.Model.Nodes.Rec[2].SpringK = 10;
    doc_.Model.Materials.Rec[1].E = 21000;
    doc_.Model.Patterns.Rec[4].ClcFlag = 1;
    doc_.Session.ResultShown = true;
  }
  testsupport::TempFolder tmp_{"beam_clcset"};
  BeamDoc doc_;
};

TEST_F(ClcSetCommandTest, AUnitChangeConvertsTheModelAndEmptiesTheUndoHistory) {
  doc_.Session.Undo.UndoPos = 2;
  // Starting from the current values leaves force and length as the only differences.
  ClcSetValues chosen = ClcSetValuesOf(doc_.Model, doc_.Session);
  chosen.Units.Force = 2;   // N
  chosen.Units.Length = 2;  // m
  EXPECT_TRUE(AsksUnitChangeQuestion(doc_.Model, doc_.Session, chosen));
  const ClcSetApplied applied = ApplyClcSet(doc_.Model, doc_.Session, chosen);
  EXPECT_TRUE(applied.UnitsChanged);
  EXPECT_TRUE(applied.ResultsStale);
  EXPECT_DOUBLE_EQ(doc_.Model.Nodes.Rec[2].X, 3);
  // A spring is force per length, so both units act on it: 10 kgf/mm is 98.0665 N/mm, or 98066.5
  // N/m.
  EXPECT_NEAR(doc_.Model.Nodes.Rec[2].SpringK, 10 * 9.80665 * 1000, 1e-9);
  // E is force per area, so the length factor of 1000 enters squared, as 1e6.
  EXPECT_NEAR(doc_.Model.Materials.Rec[1].E, 21000 * 9.80665 * 1e6, 1e-3);
  EXPECT_EQ(doc_.Model.Units, chosen.Units);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  EXPECT_EQ(doc_.Model.Patterns.Rec[4].ClcFlag, 0);
  EXPECT_FALSE(doc_.Session.ResultShown);
  EXPECT_TRUE(doc_.Session.DataChanged);

  const platform::MsgShown q = UnitChangeQuestion();
  EXPECT_EQ(q.title, "単位変更");
  EXPECT_EQ(q.text, "単位を変更するとUNDO情報がクリアされますがよろしいですか？");
  EXPECT_EQ(q.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(q.icon, platform::MsgIcon::Warning);
}

// The results were checked at the digits of their run: shown with more
// they would show digits nothing vouches for, so another count leaves
// every pattern to be calculated again; the same count keeps them.
TEST_F(ClcSetCommandTest, AnotherDigitCountLeavesTheResultsToBeCalculatedAgain) {
  const std::int16_t digits = doc_.Session.ClcSet.SigDigits;
  EXPECT_FALSE(TakeSigDigits(doc_.Model, doc_.Session, digits));
  EXPECT_EQ(doc_.Model.Patterns.Rec[4].ClcFlag, 1);
  EXPECT_TRUE(doc_.Session.ResultShown);
  // Seven more than the current count is certain to differ from it. The sum is an int and needs
  // the cast back to 16 bits.
  EXPECT_TRUE(TakeSigDigits(doc_.Model, doc_.Session, static_cast<std::int16_t>(digits + 7)));
  EXPECT_EQ(doc_.Session.ClcSet.SigDigits, digits + 7);
  EXPECT_EQ(doc_.Model.Patterns.Rec[4].ClcFlag, 0);
  EXPECT_FALSE(doc_.Session.ResultShown);
}

TEST_F(ClcSetCommandTest, ConfirmingUnchangedChangesNothing) {
  doc_.Session.Undo.UndoPos = 2;
  // The copy is taken before applying, so the comparison covers the whole model, not just the
  // fields the dialog edits.
  const BeamModel before = doc_.Model;
  const ClcSetApplied applied = ApplyClcSet(doc_.Model, doc_.Session, ClcSetValuesOf(doc_.Model, doc_.Session));
  EXPECT_FALSE(applied.AnyChange);
  EXPECT_FALSE(applied.ResultsStale);
  EXPECT_EQ(doc_.Model, before);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_TRUE(doc_.Session.ResultShown);
  EXPECT_FALSE(doc_.Session.DataChanged);
}

TEST_F(ClcSetCommandTest, ThePaDisplayAloneAsksNothingAndConvertsNothing) {
  doc_.Session.Undo.UndoPos = 2;
  ClcSetValues chosen = ClcSetValuesOf(doc_.Model, doc_.Session);
  // Pascal is a display choice within the unit codes: it counts as a change and is stored, but not
  // as a unit change, so the nodes and the undo position stay.
  chosen.Units.Pascal = 1;
  EXPECT_FALSE(AsksUnitChangeQuestion(doc_.Model, doc_.Session, chosen));
  const BeamModel before = doc_.Model;
  const ClcSetApplied applied = ApplyClcSet(doc_.Model, doc_.Session, chosen);
  EXPECT_TRUE(applied.AnyChange);
  EXPECT_FALSE(applied.UnitsChanged);
  EXPECT_EQ(doc_.Model.Nodes, before.Nodes);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_EQ(doc_.Model.Units.Pascal, 1);
}

TEST_F(ClcSetCommandTest, AnAccuracyChangeLeavesTheResultsStaleOnly) {
  ClcSetValues chosen = ClcSetValuesOf(doc_.Model, doc_.Session);
  // Only the accuracy differs here. The results go stale because they belong to the old divisions,
  // while the lengths stay unconverted at 3000.
  chosen.ClcSet = {2, "高", 8, 4};
  EXPECT_FALSE(AsksUnitChangeQuestion(doc_.Model, doc_.Session, chosen));  // nothing to undo and no unit change
  const ClcSetApplied applied = ApplyClcSet(doc_.Model, doc_.Session, chosen);
  EXPECT_FALSE(applied.UnitsChanged);
  EXPECT_TRUE(applied.ResultsStale);
  EXPECT_EQ(doc_.Session.ClcSet, chosen.ClcSet);
  EXPECT_EQ(doc_.Model.Patterns.Rec[4].ClcFlag, 0);
  EXPECT_DOUBLE_EQ(doc_.Model.Nodes.Rec[2].X, 3000);

  // Without anything to undo, a unit change asks nothing either.
  chosen.Units.Length = 1;
  // The same kind of change was asked about with the undo position at 2, so the question needs
  // both a unit change and a history.
  EXPECT_FALSE(AsksUnitChangeQuestion(doc_.Model, doc_.Session, chosen));
}

}  // namespace
}  // namespace beam
