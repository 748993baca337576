// The copy and combination of load patterns: the patterns they overwrite
// lose their calculated flags; a refusal changes nothing.
#include <gtest/gtest.h>

#include "beam/document/beam_model_ops.h"
#include "beam/input/pattern_commands.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

BeamModel PatternedBeam() {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {3000, kSupportFree}, {6000, kSupportPinned}});
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadPattern& pattern = m.Patterns.Rec[p];
    pattern.Name = "P" + std::to_string(p);
    pattern.GV = p;
    pattern.Loads.P[2] = p;
    pattern.Loads.TrapCount = 1;
    pattern.Loads.Trap[1] = {1, 3, 1.0 * p, 2.0 * p, 0, 6000};
    pattern.ClcFlag = 1;
  }
  m.Patterns.Current = 10;
  LoadLoadWork(m);
  return m;
}

TEST(PatternCopy, ACombinationSumsItsSourcesAndClearsTheFlagOfThePatternItFills) {
  BeamModel m = PatternedBeam();
  ASSERT_FALSE(CombinePatterns(m, {{2, 1}, {3, -1}}, "合成"));
  const BeamLoadPattern& p = m.Patterns.Rec[10];
  EXPECT_EQ(p.Name, "合成");
  EXPECT_EQ(m.LoadWork.P[2], 2 - 3);
  EXPECT_EQ(m.LoadWork.TrapCount, 2);
  EXPECT_EQ(m.LoadWork.Trap[2].StartValue, -3);
  EXPECT_EQ(p.GV, 3);  // the source with the largest factor
  EXPECT_EQ(p.ClcFlag, 0);
  EXPECT_EQ(m.Patterns.Rec[2].ClcFlag, 1);
  // Refusals change nothing: no source, the pattern itself, a sign of 2.
  const BeamModel before = m;
  EXPECT_TRUE(CombinePatterns(m, {}, "x"));
  EXPECT_TRUE(CombinePatterns(m, {{10, 1}}, "x"));
  EXPECT_TRUE(CombinePatterns(m, {{2, 2}}, "x"));
  EXPECT_EQ(m, before);
}

// The combination dialog starts from the other 49 patterns' entries, the
// current one's number and name, and the number-append box as it was left;
// the name it builds from two of those entries carries their numbers when
// the box is ticked.
TEST(PatternCopy, TheCombinationDialogStartsFromTheOtherPatternsAndTheKeptNumberBox) {
  BeamModel m = PatternedBeam();
  m.Patterns.Rec[12].Name.clear();
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append);
    const load_patterns::CombineDialogInputs in = CombineDialogInputsOf(m, append);
    ASSERT_EQ(in.SourceItems.size(), 49u);
    EXPECT_EQ(in.SourceItems[0], "  1 P1");
    EXPECT_EQ(in.SourceItems[8], "  9 P9");
    EXPECT_EQ(in.SourceItems[9], " 11 P11") << "the current pattern 10 is not a source";
    EXPECT_EQ(in.SourceItems[10], " 12") << "an unnamed pattern is its number alone";
    EXPECT_EQ(in.SourceItems[48], " 50 P50");
    EXPECT_EQ(in.DestinationNumber, " 10");
    EXPECT_EQ(in.DestinationName, "P10");
    EXPECT_EQ(in.AppendNumbers, append);

    load_patterns::PatternCombineChoice choice(in.SourceItems);
    choice.Choose(0, 2);  // "  2 P2"
    choice.Choose(1, 11);  // " 12", unnamed
    choice.SetPlus(1, false);
    choice.Choose(2, 49);  // " 50 P50"
    choice.SetAppendNumbers(in.AppendNumbers);
    EXPECT_EQ(choice.BuiltName(), append ? "P2(ｺﾋﾟｰ2)-(ｺﾋﾟｰ12)+P50(ｺﾋﾟｰ50)" : "P2-+P50");
    const std::optional<load_patterns::CombineChoice> confirmed = choice.Confirm(choice.BuiltName());
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->Sources, (std::vector<PatternSource>{{2, 1}, {12, -1}, {50, 1}}));
    ASSERT_FALSE(CombinePatterns(m, confirmed->Sources, confirmed->Name));
    EXPECT_EQ(m.Patterns.Rec[10].Name, choice.BuiltName());
    EXPECT_EQ(m.LoadWork.P[2], 2 - 12 + 50);
    m = PatternedBeam();
    m.Patterns.Rec[12].Name.clear();
  }
}

TEST(PatternCopy, ASerialCopyScalesAndClearsTheFlagsOfEveryDestination) {
  BeamModel m = PatternedBeam();
  SerialCopyChoice c;
  c.First = 1;
  c.Last = 3;
  c.Destination = 20;
  c.Factor = 1.5;
  c.ScaleGV = true;
  c.Suffix = "'";
  EXPECT_EQ(SerialCopyPatterns(m, c), 3);
  for (int k = 0; k < 3; ++k) {
    const BeamLoadPattern& d = m.Patterns.Rec[20 + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(d.ClcFlag, 0);
    EXPECT_EQ(d.Name, "P" + std::to_string(1 + k) + "'");
    EXPECT_EQ(d.GV, 1.5 * (1 + k));
    EXPECT_EQ(d.Loads.P[2], 1.5 * (1 + k));
    EXPECT_EQ(d.Loads.Trap[1].EndValue, 1.5 * 2 * (1 + k));
  }
  EXPECT_EQ(m.Patterns.Rec[23].ClcFlag, 1);
  EXPECT_EQ(m.Patterns.Current, 20);
  // A copy that would run past pattern 50 stops there.
  c.Destination = 49;
  EXPECT_EQ(SerialCopyPatterns(m, c), 2);
  c.Destination = 51;
  const BeamModel before = m;
  EXPECT_EQ(SerialCopyPatterns(m, c), 0);
  EXPECT_EQ(m, before);
}

}  // namespace
}  // namespace beam
