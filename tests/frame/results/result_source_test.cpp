// The result pages read a pattern only when it is solved and its results fit
// the analysis model; the units are those the results were computed in.

#include <gtest/gtest.h>

#include "frame/results/result_source.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

struct SourceTest : ::testing::Test {
  test::ResultFixture f;
  void SetUp() override {
    f.Node(0, 0, 0, "固定");
    f.Node(0, 0, 3000);
    f.Member(1, 2);
    f.Analyse(2, {1, 2});
  }
};

TEST_F(SourceTest, SolvedPatternGivesSourceThatMapsNodesBothWays) {
  const ResultSourceCheck c = MakeResultSource(f.doc.Model, f.doc.Session, 1);
  ASSERT_TRUE(c.Source) << c.Notice;
  const ResultSource& s = *c.Source;
  EXPECT_EQ(s.OldNumber(s.SolverNode(2)), 2);
  EXPECT_EQ(s.Source(2), 1);
  EXPECT_DOUBLE_EQ(s.MemberLength(1), 3000);
  EXPECT_EQ(s.Units.Labels.Force, "(N)");
}

TEST_F(SourceTest, PatternsThatCannotBeShownGiveANotice) {
  struct Case {
    const char* what;
    void (*spoil)(test::ResultFixture&);
    const char* notice;
  };
  const Case cases[] = {
      {"never solved", [](test::ResultFixture&) {}, kNotCalculatedNotice},
      {"cleared by an edit", [](test::ResultFixture& x) { x.doc.Model.Model.Patterns.Rec[3].Solved = 0; },
       kNotCalculatedNotice},
      {"solved flag without results", [](test::ResultFixture& x) { x.doc.Model.Model.Patterns.Rec[3].Solved = 1; },
       kNotCalculatedNotice},
  };
  for (const Case& c : cases) {
    c.spoil(f);
    EXPECT_EQ(MakeResultSource(f.doc.Model, f.doc.Session, 3).Notice, c.notice) << c.what;
  }
  f.doc.Model.Model.Patterns.Rec[2].Solved = 0;
  EXPECT_FALSE(MakeResultSource(f.doc.Model, f.doc.Session, 2).Source);
}

TEST_F(SourceTest, ResultsThatDoNotFitTheAnalysisModelAreRefused) {
  f.doc.Model.Analysis.anRenumNew[2] = 99;  // beyond the nodes
  EXPECT_EQ(MakeResultSource(f.doc.Model, f.doc.Session, 1).Notice, kResultMismatchNotice);
  f.Analyse(2, {1});
  f.Node(5, 5, 5);  // a node added after the run
  EXPECT_EQ(MakeResultSource(f.doc.Model, f.doc.Session, 1).Notice, kResultMismatchNotice);
}

TEST_F(SourceTest, UnitsAreThoseTheResultsWereComputedIn) {
  f.doc.Model.Model.Units = UnitCodes{1, 3, 2, 0};  // the user changed to cm:deg, kN, m afterwards
  const ResultSource s = *MakeResultSource(f.doc.Model, f.doc.Session, 1).Source;
  EXPECT_EQ(s.Units.Labels.Force, "(N)");
  EXPECT_EQ(s.Units.Labels.Length, "(mm)");
  EXPECT_EQ(s.Units.Labels.Displacement, "(cm)");  // a display choice converts
  EXPECT_DOUBLE_EQ(s.Units.DispFactor, 0.1);
}

}  // namespace
}  // namespace frame
