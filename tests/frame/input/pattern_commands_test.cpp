// The load-page commands over whole patterns, on the document alone: table
// clearing, safety class, mass unit, navigation targets, combination,
// serial copy, name templates and the region from the nodes.

#include "frame/input/pattern_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/input/pattern_templates.h"
#include "frame/input/work_region.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

// Three nodes, two members; pattern 1 (current) and patterns 2 and 3 hold
// distinct loads, every pattern solved. Undo snapshots go to a folder of
// the test's own.
struct Sample {
  Sample() : folder_("pattern_commands") {
    doc_.Session.Paths.WorkDir = folder_.Path().string();
    doc_.Session.Process.TempPrefix = "ZTST";
    doc_.Session.Process.ProcessPrefix = "ZTST1";
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 3;
    // Each node gets a mass and a flag, so that clearing the masses has something to remove and
    // the loads can be shown to stay.
    for (int n = 1; n <= 3; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, "自由", 2.0 * n, "A"};
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    // Loads scale with the pattern number and the last trapezoid value with the set number, so a
    // result shows where it came from: pattern 3 holds a point load of {3, 0, -30}, and its second
    // set ends in -2.
    for (int p = 1; p <= 3; ++p) {
      PatternLoads& l = m.Patterns.Rec[p].Loads;
      l.PointLoad[1] = {1.0 * p, 0, -10.0 * p};
      l.MomentLoad[3] = {0, 0.5 * p, 0};
      l.DistLoad[2] = {0, 0, -2.0 * p};
      l.TrapCount = static_cast<std::int16_t>(p);
      for (int t = 1; t <= p; ++t) {
        l.TrapNodes[t] = {1, 3};
        l.TrapValues[t] = {1.0 * p, 0, 0, 0, 0, -1.0 * t};
      }
    }
    m.Patterns.Rec[2].GZ = -0.8;
    m.Patterns.Rec[3].GZ = -1;
    m.Patterns.Rec[2].GX = 0.2;
    m.Patterns.Rec[3].GX = -0.3;
    m.Patterns.Rec[2].InclinedBasis = 1;
    m.Patterns.Rec[1].Name = "固定";
    m.Patterns.Rec[1].Comments = {"c1", "c2", "c3"};
    m.Patterns.Rec[1].SafetyClass = 1;
    // All patterns start solved, so a test can see exactly which ones a command marks stale by
    // setting Solved to 0.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    m.Patterns.Current = 1;
    // The working copy has to start equal to the current pattern's loads. Commands read it as the
    // current state, as the serial copy test shows, so an empty one would stand for a pattern
    // without loads.
    m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
  }

  // UndoPos indexes the latest entry and becomes 1 with the first recorded command, so call this
  // only after a command that records one.
  const undo::UndoEntry& LastEntry() const { return doc_.Session.Undo.UndoEntries[static_cast<std::size_t>(doc_.Session.Undo.UndoPos)]; }
  LoadPatternRecord& Pattern(int p) { return doc_.Model.Model.Patterns.Rec[p]; }

  // Declared before doc_, so the folder exists first and outlives the document that holds its
  // path.
  testsupport::TempFolder folder_;
  FrameDoc doc_;
};

// Sample is a plain base, not part of the fixture itself, so that a test can also build fresh
// documents inside a loop.
class PatternCommandsTest : public ::testing::Test, public Sample {};

TEST_F(PatternCommandsTest, ClearEmptiesOneTableOfTheCurrentPatternOnly) {
  struct Case {
    LoadTable table;
    const char* title;
  };
  const Case cases[] = {{LoadTable::PointLoads, "集中荷重データ全消去"},
                        {LoadTable::DistLoads, "分布荷重データ全消去"},
                        {LoadTable::Moments, "モーメント荷重データ全消去"},
                        {LoadTable::Trapezoids, "台形分布荷重データ全消去"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A new document per case keeps one cleared table from hiding what the next case does, and
    // starts the undo list over.
    Sample fresh;
    FrameDoc& doc = fresh.doc_;
    const LoadPatternTable before = doc.Model.Model.Patterns;
    EXPECT_STREQ(LoadClearQuestion(c.table).Title, c.title);
    ClearLoadTable(doc.Model, doc.Session, c.table);
    const PatternLoads& work = doc.Model.Model.PLoadWork.Loads;
    const PatternLoads& mine = doc.Model.Model.Patterns.Rec[1].Loads;
    const PatternLoads& was = before.Rec[1].Loads;
    const bool point = c.table == LoadTable::PointLoads, dist = c.table == LoadTable::DistLoads,
               moment = c.table == LoadTable::Moments, trap = c.table == LoadTable::Trapezoids;
    const std::array<double, 3> none{};
    // The current pattern lives in two places, the working copy and its record. Both must lose the
    // chosen table and keep the other three, or the two would disagree about the loads.
    for (const PatternLoads* l : {&work, &mine}) {
      EXPECT_EQ(l->PointLoad[1], point ? none : was.PointLoad[1]);
      EXPECT_EQ(l->DistLoad[2], dist ? none : was.DistLoad[2]);
      EXPECT_EQ(l->MomentLoad[3], moment ? none : was.MomentLoad[3]);
      EXPECT_EQ(l->TrapCount, trap ? 0 : 1);
    }
    // Whole records are compared, so names, accelerations and the solved state of the other
    // patterns are covered along with their loads.
    for (int p = 2; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc.Model.Model.Patterns.Rec[p], before.Rec[p]) << p;
    EXPECT_EQ(doc.Model.Model.Patterns.Rec[1].Solved, 0);  // the results no longer belong to the loads
    EXPECT_EQ(doc.Model.Model.Patterns.Rec[2].Solved, 1);
    EXPECT_TRUE(doc.Session.DataChanged);
    EXPECT_EQ(doc.Session.Undo.UndoEntries[static_cast<std::size_t>(doc.Session.Undo.UndoPos)].Kind, "90");
  }
}

TEST_F(PatternCommandsTest, ClearMassesEmptiesEveryNodeAndMakesEveryPatternStale) {
  // Masses and flags belong to the nodes, which all patterns share. That is why this clear makes
  // all patterns stale, while clearing a load table affects only the current one.
  ClearLoadTable(doc_.Model, doc_.Session, LoadTable::MassFlags);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Mass, 0);
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[n].Flag, "");
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(Pattern(p).Solved, 0);
  EXPECT_EQ(doc_.Model.Model.PLoadWork.Loads.PointLoad[1], (std::array<double, 3>{1, 0, -10}));
}

TEST(SafetyClassName, ShortTermMarkFollowsTheClass) {
  struct Case {
    const char* name;
    bool shortTerm;
    const char* expected;
  };
  // Adding is skipped when 短期 already stands somewhere in the name, so the mark is not doubled.
  // Removing takes off only the bracketed "(短期)": a name that begins with 短期 keeps it, and a name
  // that is nothing but the mark becomes empty.
  const Case cases[] = {
      {"風荷重", true, "風荷重(短期)"},        {"短期風荷重", true, "短期風荷重"},
      {"風荷重(短期)", true, "風荷重(短期)"},  {"風荷重(短期)", false, "風荷重"},
      {"短期風荷重", false, "短期風荷重"},     {"", true, "(短期)"},
      {"(短期)", false, ""},                   {"風荷重", false, "風荷重"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameForSafetyClass(c.name, c.shortTerm), c.expected) << c.name << " " << c.shortTerm;
  }
}

TEST_F(PatternCommandsTest, SafetyClassChangeRenamesWithoutItsOwnUndoAndMakesStale) {
  Pattern(1).Name = "風荷重";
  Pattern(1).SafetyClass = 0;
  ASSERT_TRUE(SetSafetyClass(doc_.Model, doc_.Session, true));
  EXPECT_EQ(Pattern(1).Name, "風荷重(短期)");
  EXPECT_EQ(Pattern(1).SafetyClass, 1);
  EXPECT_EQ(Pattern(1).Solved, 0);
  EXPECT_EQ(Pattern(2).Solved, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 1);  // the class, not the name
  EXPECT_EQ(LastEntry().Kind, "56");
  EXPECT_EQ(LastEntry().OldText, "0");
  EXPECT_EQ(LastEntry().NewText, "1");
  ASSERT_TRUE(SetSafetyClass(doc_.Model, doc_.Session, false));
  EXPECT_EQ(Pattern(1).Name, "風荷重");
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_TRUE(doc_.Session.Undo.UndoSwitches[1]);

  // Current 0 means no pattern is selected: the call returns false and records nothing, so UndoPos
  // stays at 2.
  doc_.Model.Model.Patterns.Current = 0;
  EXPECT_FALSE(SetSafetyClass(doc_.Model, doc_.Session, true));
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 2);
}

// g = 9.80665 m/s²: 1 kg weighs 9.80665 N; back again gives the typed mass
// to the last bit or so, and small masses survive (no rounding to grams).
TEST_F(PatternCommandsTest, MassUnitConvertsByStandardGravityAtFullPrecision) {
  doc_.Model.Model.Nodes.Rec[1].Mass = 1;
  doc_.Model.Model.Nodes.Rec[2].Mass = 0.0004;
  doc_.Model.Model.Nodes.Rec[3].Mass = 12345.678;
  ToggleMassUnit(doc_.Model, doc_.Session);
  EXPECT_EQ(doc_.Model.Model.MassInNewton, 1);
  EXPECT_DOUBLE_EQ(doc_.Model.Model.Nodes.Rec[1].Mass, 9.80665);
  EXPECT_DOUBLE_EQ(doc_.Model.Model.Nodes.Rec[2].Mass, 0.0004 * 9.80665);
  EXPECT_EQ(LastEntry().Kind, "57");
  EXPECT_EQ(LastEntry().NewText, "(N)");
  EXPECT_TRUE(doc_.Session.DataChanged);
  // One toggle above and nine here make ten, an even number, so the unit is kg again. Five round
  // trips of multiplying and dividing may each round, hence tolerances near the last digits
  // instead of equality.
  for (int i = 0; i < 9; ++i) ToggleMassUnit(doc_.Model, doc_.Session);  // back to kg after ten
  EXPECT_EQ(doc_.Model.Model.MassInNewton, 0);
  EXPECT_NEAR(doc_.Model.Model.Nodes.Rec[1].Mass, 1, 1e-14);
  EXPECT_NEAR(doc_.Model.Model.Nodes.Rec[2].Mass, 0.0004, 1e-18);
  EXPECT_NEAR(doc_.Model.Model.Nodes.Rec[3].Mass, 12345.678, 1e-9);
  // Changing the unit leaves the results valid, unlike clearing the masses.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(Pattern(p).Solved, 1);
}

TEST_F(PatternCommandsTest, NavigationTargets) {
  LoadPatternTable& t = doc_.Model.Model.Patterns;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    t.Rec[p].Name.clear();
    t.Rec[p].Solved = 0;
  }
  // Patterns 3 and 7 are the only named ones, 4 and 9 the only solved ones; Solved 2 counts as
  // solved just as 1 does.
  t.Rec[3].Name = "三";
  t.Rec[7].Name = " ";  // blanks count as a name
  t.Rec[4].Solved = 1;
  t.Rec[9].Solved = 2;
  struct Case {
    int current, index, target;
  };
  // Index 0 goes to the first pattern and 5 to the last; 2 and 3 step back and forward and stop at
  // 1 and 50. Indexes 1 and 4 look for the previous and next named pattern, 6 and 7 for the
  // previous and next solved one. These searches exclude the current pattern, do not wrap round,
  // and give 0 when nothing is found: from 3, index 4 gives 7, and from 7 it gives 0.
  const Case cases[] = {
      {5, 0, 1},  {5, 5, 50}, {1, 2, 1},  {50, 3, 50}, {5, 2, 4},  {5, 3, 6},  {1, 4, 3}, {3, 4, 7}, {7, 4, 0},
      {7, 1, 3},  {3, 1, 0},  {1, 1, 0},  {50, 4, 0},  {6, 6, 4},  {4, 6, 0},  {4, 7, 9}, {9, 7, 0}, {50, 7, 0},
  };
  for (const Case& c : cases) {
    t.Current = static_cast<std::int16_t>(c.current);
    EXPECT_EQ(PatternNavigationTarget(t, c.index), c.target) << "from " << c.current << " button " << c.index;
  }
}

TEST_F(PatternCommandsTest, CombinationSumsSignedLoadsAndKeepsTrapezoidsSideBySide) {
  // A source may appear twice and then counts twice. The x load at node 1 becomes 2 - 3 + 2 = 1.
  // The target is the current pattern, whose own former loads do not enter the sum.
  ASSERT_EQ(CombinePatterns(doc_.Model, doc_.Session, {{2, 1}, {3, -1}, {2, 1}}, "合成"), CombineOutcome::Done);
  const LoadPatternRecord& c = Pattern(1);
  for (const PatternLoads* l : {&c.Loads, static_cast<const PatternLoads*>(&doc_.Model.Model.PLoadWork.Loads)}) {
    EXPECT_EQ(l->PointLoad[1], (std::array<double, 3>{2 - 3 + 2, 0, -20 + 30 - 20}));
    EXPECT_EQ(l->MomentLoad[3], (std::array<double, 3>{0, 1 - 1.5 + 1, 0}));
    EXPECT_EQ(l->DistLoad[2], (std::array<double, 3>{0, 0, -4 + 6 - 4}));
    // Trapezoid sets are lined up in source order instead of added, each value multiplied by its
    // source's sign: two sets of pattern 2, three negated sets of pattern 3, then the two of
    // pattern 2 again.
    ASSERT_EQ(l->TrapCount, 2 + 3 + 2);
    const double expectedFirst[] = {2, 2, -3, -3, -3, 2, 2};
    const double expectedLast[] = {-1, -2, 1, 2, 3, -1, -2};
    for (int t = 1; t <= 7; ++t) {
      EXPECT_EQ(l->TrapValues[t][0], expectedFirst[t - 1]) << t;
      EXPECT_EQ(l->TrapValues[t][5], expectedLast[t - 1]) << t;
      EXPECT_EQ(l->TrapNodes[t], (std::array<std::int16_t, 2>{1, 3}));
    }
  }
  // The largest magnitude wins, signs of the sources do not apply.
  EXPECT_EQ(c.GZ, -1);
  // Of 0.2 and -0.3 the second is larger in magnitude. It stays -0.3 although pattern 3 enters
  // with sign -1, which would otherwise give 0.3.
  EXPECT_EQ(c.GX, -0.3);
  // Pattern 2 has the flag set and pattern 3 does not; the result has it set, in the record and in
  // the working copy.
  EXPECT_EQ(c.InclinedBasis, 1);
  EXPECT_EQ(doc_.Model.Model.PLoadWork.InclinedBasis, 1);
  EXPECT_EQ(c.Name, "合成");
  // Safety class and comments stay those of the target pattern; only the name comes from the call.
  EXPECT_EQ(c.SafetyClass, 1);
  EXPECT_EQ(c.Comments[2], "c3");
  EXPECT_EQ(c.Solved, 0);
  EXPECT_EQ(Pattern(2).Solved, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 1);
  EXPECT_EQ(LastEntry().Kind, "90");
  EXPECT_TRUE(doc_.Session.Undo.UndoSwitches[1]);
}

TEST_F(PatternCommandsTest, CombinationOfOneSourceCopiesOrNegatesIt) {
  for (int sign : {1, -1}) {
    Sample fresh;
    ASSERT_EQ(CombinePatterns(fresh.doc_.Model, fresh.doc_.Session, {{3, sign}}, "x"), CombineOutcome::Done);
    const PatternLoads& got = fresh.Pattern(1).Loads;
    const PatternLoads& src = fresh.Pattern(3).Loads;
    EXPECT_EQ(got.PointLoad[1], (std::array<double, 3>{3.0 * sign, 0, -30.0 * sign}));
    EXPECT_EQ(got.TrapCount, 3);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(got.TrapValues[t][5], sign * src.TrapValues[t][5]);
    // Even a single negated source passes its acceleration on with the sign unchanged.
    EXPECT_EQ(fresh.Pattern(1).GZ, -1);
  }
}

TEST_F(PatternCommandsTest, CombinationRefusalsChangeNothing) {
  // 500 + 499 = 999 sets just fit, while a third source with 500 more makes 1499 and is refused.
  Pattern(2).Loads.TrapCount = 500;
  Pattern(3).Loads.TrapCount = 499;
  // The whole model is copied because a refusal must come before the first write; a partly
  // combined pattern would show up in the comparison below.
  const ModelTables before = doc_.Model.Model;
  struct Case {
    std::vector<PatternSource> sources;
    CombineOutcome outcome;
  };
  // Refused as sources are an empty list, the current pattern 1 itself, number 51 beyond the last
  // pattern, and six entries at once. Those six would also exceed the trapezoid bound with 3000
  // sets, yet BadSources is the outcome reported.
  const std::vector<Case> cases = {
      {{{2, 1}, {3, 1}, {2, -1}}, CombineOutcome::TooManyTrapezoids},
      {{}, CombineOutcome::BadSources},
      {{{1, 1}}, CombineOutcome::BadSources},
      {{{51, 1}}, CombineOutcome::BadSources},
      {{{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}}, CombineOutcome::BadSources},
  };
  for (const Case& c : cases) EXPECT_EQ(CombinePatterns(doc_.Model, doc_.Session, c.sources, "n"), c.outcome);
  EXPECT_EQ(doc_.Model.Model, before);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  // Exactly at the bound the combination goes through.
  EXPECT_EQ(CombinePatterns(doc_.Model, doc_.Session, {{2, 1}, {3, 1}}, "n"), CombineOutcome::Done);
  EXPECT_EQ(Pattern(1).Loads.TrapCount, 999);
}

TEST_F(PatternCommandsTest, SerialCopyScalesARangeOntoLaterPatterns) {
  Pattern(2).Name = "地震";
  Pattern(2).SafetyClass = 1;
  Pattern(3).Name.clear();
  Pattern(6).Name = "old";
  Pattern(6).Comments = {"keep", "", ""};
  Pattern(6).InclinedBasis = 1;
  // A larger count left in a destination has to be replaced, not kept or added to: pattern 7 must
  // end with the 3 sets of pattern 3.
  Pattern(7).Loads.TrapCount = 5;
  // An edit of the current pattern still in the working copy is read too.
  doc_.Model.Model.PLoadWork.Loads.PointLoad[2] = {0, 7, 0};
  // Sources 1, 2 and 3 land on 5, 6 and 7, so source t goes to t + 4. Loads are multiplied by
  // Factor, but accelerations are copied as they are while ScaleAccelerations is off.
  SerialCopy copy;
  copy.First = 1;
  copy.Last = 3;
  copy.Destination = 5;
  copy.Factor = 2;
  copy.Suffix = "*2";
  ASSERT_TRUE(SerialCopyPatterns(doc_.Model, doc_.Session, copy));
  for (int t = 1; t <= 3; ++t) {
    const LoadPatternRecord& d = Pattern(t + 4);
    EXPECT_EQ(d.Loads.PointLoad[1], (std::array<double, 3>{2.0 * t, 0, -20.0 * t})) << t;
    EXPECT_EQ(d.Loads.DistLoad[2][2], -4.0 * t);
    EXPECT_EQ(d.Loads.TrapCount, t);
    EXPECT_EQ(d.Loads.TrapValues[1][0], 2.0 * t);
    EXPECT_EQ(d.GZ, Pattern(t).GZ);
    EXPECT_EQ(d.SafetyClass, Pattern(t).SafetyClass);
    EXPECT_EQ(d.Solved, 0);
  }
  // The 7 stood only in the working copy when the copy began, so 14 proves that the pending edit
  // was read; the edit must also end up in pattern 1's record.
  EXPECT_EQ(Pattern(5).Loads.PointLoad[2], (std::array<double, 3>{0, 14, 0}));
  // The suffix is added first and the short-term mark after it, because the copied safety class is
  // 1. A source without a name, such as pattern 3, gives a destination without one, not a bare
  // suffix.
  EXPECT_EQ(Pattern(5).Name, "固定*2(短期)");
  EXPECT_EQ(Pattern(6).Name, "地震*2(短期)");
  EXPECT_EQ(Pattern(7).Name, "");
  // Comments and the inclined basis of a destination are left as they were.
  EXPECT_EQ(Pattern(6).Comments[0], "keep");
  EXPECT_EQ(Pattern(6).InclinedBasis, 1);
  EXPECT_EQ(Pattern(4).Solved, 1);
  // The first destination becomes the current pattern, and the working copy must be reloaded with
  // its loads, or it would still hold those of pattern 1.
  EXPECT_EQ(doc_.Model.Model.Patterns.Current, 5);
  EXPECT_EQ(doc_.Model.Model.PLoadWork.Loads, Pattern(5).Loads);
  EXPECT_EQ(Pattern(1).Loads.PointLoad[2], (std::array<double, 3>{0, 7, 0}));
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 1);

  // Pattern 50 now receives pattern 2 with scaled accelerations: -0.8 * 2 = -1.6 and 0.2 * 2 =
  // 0.4.
  copy.Destination = 49;  // 1 -> 49, 2 -> 50, 3 dropped
  copy.ScaleAccelerations = true;
  ASSERT_TRUE(SerialCopyPatterns(doc_.Model, doc_.Session, copy));
  EXPECT_EQ(Pattern(50).GZ, -1.6);
  EXPECT_EQ(Pattern(50).GX, 0.4);

  const ModelTables before = doc_.Model.Model;
  // In order: a range that ends before it starts, a destination inside the source range, a factor
  // of 0, and a first pattern of 0. Each must return false and leave the model as it was.
  for (const SerialCopy& bad : {SerialCopy{2, 1, 5, 1, false, ""}, SerialCopy{1, 3, 3, 1, false, ""},
                                SerialCopy{1, 3, 5, 0, false, ""}, SerialCopy{0, 3, 5, 1, false, ""}}) {
    EXPECT_FALSE(SerialCopyPatterns(doc_.Model, doc_.Session, bad));
  }
  EXPECT_EQ(doc_.Model.Model, before);
}

// A template as it lies in the template folder: CP932 bytes.
std::string TemplateText(int patternLines) {
  // Two heading lines come before the pattern lines, so pattern p stands on line p + 2 and a full
  // template of 50 patterns has 52 lines.
  std::string text = "テンプレート名称＝,一般用,x\r\nNo,名称,ｺﾒﾝﾄ1,ｺﾒﾝﾄ2,ｺﾒﾝﾄ3,GX,GY,GZ,安全率,長さ\r\n";
  for (int p = 1; p <= patternLines; ++p) {
    if (p == 5) {
      text += "5,地震Ｘ,,,,0.2,0,0,短期,実長\r\n";
    } else if (p == 6) {
      // Covers lenient reading: the quotes stay part of the name, "-1.5e0G" is read as -1.5
      // despite the trailing letter, text after 長期 is accepted, and columns past the tenth are
      // ignored.
      text += "6,\"固定\",a,b,c,0,0,-1.5e0G,長期（常時）,投影長,9,10,11,12,13\r\n";
    } else if (p == 7) {
      // A line with nothing but its number is valid. It gives an empty name and zero
      // accelerations, while the missing last two fields give safety class 1 and inclined basis 1.
      text += "7\r\n";
    } else {
      text += std::to_string(p) + ",P" + std::to_string(p) + ",,,,0,0,-1,長期,投影\r\n";
    }
  }
  return text;
}

TEST_F(PatternCommandsTest, TemplateReadFromCp932FileIsAppliedWhole) {
  const std::string path = (folder_.Path() / PatternTemplateFileName(3)).string();
  EXPECT_EQ(PatternTemplateFileName(3), "Tpl3dLoadPt03.csv");
  EXPECT_EQ(PatternTemplateFileName(10), "Tpl3dLoadPt10.csv");
  textfile::WriteFileAtomic(path, textfile::ToCp932(TemplateText(50)));
  EXPECT_EQ(PatternTemplateTitle(path), "一般用");
  // Asking for the title of an absent file gives no value, whereas reading the template itself
  // from one throws.
  EXPECT_EQ(PatternTemplateTitle(path + ".missing"), std::nullopt);

  const PatternTemplate tpl = ReadPatternTemplate(path);
  // Pattern 6 is made current because its basis is 0, which the working copy must show after the
  // template is applied.
  doc_.Model.Model.Patterns.Current = 6;
  ApplyPatternTemplate(doc_.Model, doc_.Session, tpl);
  struct Case {
    int p;
    const char* name;
    double gx, gz;
    int safety, basis;
  };
  const Case cases[] = {{5, "地震Ｘ", 0.2, 0, 1, 1}, {6, "\"固定\"", 0, -1.5, 0, 0}, {7, "", 0, 0, 1, 1},
                        {50, "P50", 0, -1, 0, 0}};
  for (const Case& c : cases) {
    const LoadPatternRecord& r = Pattern(c.p);
    EXPECT_EQ(r.Name, c.name) << c.p;
    EXPECT_EQ(r.GX, c.gx) << c.p;
    EXPECT_EQ(r.GZ, c.gz) << c.p;
    EXPECT_EQ(r.SafetyClass, c.safety) << c.p;
    EXPECT_EQ(r.InclinedBasis, c.basis) << c.p;
  }
  EXPECT_EQ(Pattern(6).Comments, (std::array<std::string, 3>{"a", "b", "c"}));
  EXPECT_EQ(Pattern(1).Comments[0], "");
  EXPECT_EQ(Pattern(1).Loads.PointLoad[1], (std::array<double, 3>{1, 0, -10}));  // loads stay
  EXPECT_EQ(doc_.Model.Model.PLoadWork.InclinedBasis, 0);
  // New accelerations touch the whole table, so no pattern keeps its results, even though the
  // loads stay.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(Pattern(p).Solved, 0);
  EXPECT_EQ(LastEntry().Kind, "90");
}

TEST_F(PatternCommandsTest, TemplateSlotsListOnlyTemplates) {
  const auto write = [&](int slot, const std::string& text) {
    textfile::WriteFileAtomic((folder_.Path() / PatternTemplateFileName(slot)).string(), textfile::ToCp932(text));
  };
  // Slots 1 and 3 both hold just a title line, so it is the title 空ファイル that makes slot 3
  // unreadable. Slot 4 lacks the template heading and is listed like a slot without a file.
  write(1, "テンプレート名称＝,一般\r\n");
  write(3, "テンプレート名称＝,空ファイル\r\n");
  write(4, "名称,違う\r\n");
  const auto listed = ListPatternTemplates(folder_.Path().string());
  EXPECT_EQ(listed[0].Title, "一般");
  EXPECT_EQ(listed[0].FileName, "Tpl3dLoadPt01.csv");
  EXPECT_TRUE(listed[0].Readable());
  EXPECT_EQ(listed[2].Title, "空ファイル");
  EXPECT_FALSE(listed[2].Readable());
  // The list is 0-based, so index 3 is slot 4 with its foreign file, and 1, 4 and 9 are slots
  // where no file was written.
  for (std::size_t i : {1u, 3u, 4u, 9u}) {
    EXPECT_EQ(listed[i].Title, "") << i;
    EXPECT_EQ(listed[i].FileName, "") << i;
  }
}

TEST_F(PatternCommandsTest, TemplateShortOrForeignFileIsRefusedBeforeAnythingChanges) {
  EXPECT_THROW(ParsePatternTemplate(TemplateText(49)), PatternTemplateError);
  // Only the first line is exchanged and all 50 pattern lines follow, so the heading alone must
  // cause the refusal.
  EXPECT_THROW(ParsePatternTemplate("名称,x\r\n" + TemplateText(50).substr(TemplateText(50).find('\n') + 1)),
               PatternTemplateError);
  EXPECT_THROW(ReadPatternTemplate((folder_.Path() / "none.csv").string()), PatternTemplateError);
  EXPECT_NO_THROW(ParsePatternTemplate(TemplateText(50)));
}

// A refused template names its file and the line at fault, in Japanese; an
// acceleration too large for a number is refused, not shown as the
// runtime's English overflow text.
TEST_F(PatternCommandsTest, TemplateRefusalNamesTheFileAndLine) {
  const std::string path = (folder_.Path() / PatternTemplateFileName(2)).string();
  std::string overflow = TemplateText(50);
  overflow.replace(overflow.find("5,地震Ｘ,,,,0.2"), std::string("5,地震Ｘ,,,,0.2").size(), "5,地震Ｘ,,,,1e999");
  struct Case {
    std::string text;
    int line;
    const char* cause;
  };
  const Case cases[] = {
      {overflow, 7, "6番目の値 1e999 は数値の範囲を超えています"},
      {TemplateText(49), 52, "荷重パターン名称テンプレートの行数が足りません（51行、必要な行数は52行）。"},
      {"名称,x\r\n", 1, "荷重パターン名称テンプレートではありません。"},
  };
  for (const Case& c : cases) {
    textfile::WriteFileAtomic(path, textfile::ToCp932(c.text));
    try {
      ReadPatternTemplate(path);
      // Reached only if nothing was thrown; without it a template accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << c.cause;
    } catch (const PatternTemplateError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), c.line) << c.cause;
      EXPECT_EQ(e.Cause(), c.cause);
    }
  }
}

TEST(RegionFromNodes, RoundsCornersToWholeUnits) {
  NodeTable nodes;
  nodes.Count = 1;
  nodes.Rec[1] = {5, 5, 5, "自由", 0, ""};
  // One node spans no box, so there is no region.
  EXPECT_EQ(RegionFromNodes(nodes), std::nullopt);
  nodes.Count = 3;
  nodes.Rec[2] = {-0.4, -2.5, 0, "自由", 0, ""};
  nodes.Rec[3] = {10.6, 2.5, 0, "自由", 0, ""};
  // Node 1 moves inside the other two, so the corners come from nodes 2 and 3 alone.
  nodes.Rec[1] = {3, 0, 0, "自由", 0, ""};
  const std::optional<RegionBox> box = RegionFromNodes(nodes);
  ASSERT_TRUE(box);
  // Halves round upward: -2.5 becomes -2, where std::round would give -3, and 2.5 becomes 3, which
  // makes the length 5. In x, -0.4 and 10.6 become 0 and 11. A flat direction such as z is allowed
  // and has length 0.
  EXPECT_EQ(box->Base, (std::array<double, 3>{0, -2, 0}));
  EXPECT_EQ(box->Len, (std::array<double, 3>{11, 5, 0}));
}

}  // namespace
}  // namespace frame
