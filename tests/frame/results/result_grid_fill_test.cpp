// The fill of the result grids of the current pattern: nothing is shown of a
// pattern whose results cannot be shown, the stored results never change,
// and the maxima captions say what the grids hold.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/results/result_grid_fill.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

// A portal leg and beam: node 1 supported, member 1 from 1 to 2, member 2
// from 2 to 3 (node 3 supported), a joint between nodes 2 and 4; solved
// patterns 1, 2 and 3.
struct FillTest : ::testing::Test {
  // Must stay declared before doc, which is bound through it: members are initialised in order of
  // declaration.
  test::ResultFixture f;
  FrameDoc& doc = f.doc;
  void SetUp() override {
    f.Node(0, 0, 0, "固定");
    f.Node(0, 0, 3000);
    f.Node(3000, 0, 3000, "固定");
    f.Node(0, 0, 3000);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Joint(2, 4);
    // Comes last because it numbers everything from the counts at that moment. Two segments per
    // member make elements 1 and 2 belong to member 1, and 3 and 4 to member 2; the joint adds
    // elements 5 to 16. Nodes 5 and 6 are the inner ones and 7 to 12 the link nodes. The tests
    // below pass these numbers to End and NodeRes.
    f.Analyse(2, {1, 2, 3});
  }
  const UnitLabels& Labels() {
    // The labels are copied into the fixture so that the returned reference outlives the temporary
    // source. The source is dereferenced directly, so the current pattern must be one that can be
    // shown.
    labels = MakeResultSource(doc.Model, doc.Session, doc.Model.Model.Patterns.Current).Source->Units.Labels;
    return labels;
  }
  UnitLabels labels;
};

TEST_F(FillTest, PatternsThatCannotBeShownLeaveOnlyHeadersAndANotice) {
  struct Case {
    const char* what;
    std::function<void(test::ResultFixture&)> spoil;
    const char* notice;
  };
  // Pattern 4 was not among those passed to Analyse, so it was never marked solved. In the last
  // case node 2 is mapped to 99, while this small model has only 9 nodes: 2 input, 1 inner and 6
  // link nodes.
  const Case cases[] = {
      {"never solved", [](test::ResultFixture& x) { x.doc.Model.Model.Patterns.Current = 4; }, kNotCalculatedNotice},
      {"cleared by an edit", [](test::ResultFixture& x) { x.doc.Model.Model.Patterns.Rec[1].Solved = 0; },
       kNotCalculatedNotice},
      {"not the analysed model", [](test::ResultFixture& x) { x.doc.Model.Analysis.anRenumNew[2] = 99; },
       kResultMismatchNotice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ResultFixture x;
    x.Node(0, 0, 0, "固定");
    x.Node(0, 0, 3000);
    x.Member(1, 2);
    x.Joint(1, 2);
    x.Analyse(2, {1});
    // Values other than zero give the first fill maxima and labels that the second one has to
    // remove.
    x.End(1, 1).EndForce[5] = 4;
    x.End(1, 1).Safety[5] = 2;
    x.NodeRes(2).Dabs = 1;
    FillResultGrids(x.doc.Model, x.doc.Session, x.doc.View);
    // If the first fill showed nothing, the empty grids further down would prove nothing, so these
    // are assertions that end the test.
    ASSERT_EQ(x.doc.View.ResultPages.Notice, "");
    ASSERT_GT(x.doc.View.Grids.GridNode.Rows(), 1);
    ASSERT_TRUE(x.doc.View.ResultPages.JointFrameShown);
    const std::string nodeHeader = x.doc.View.Grids.GridNode.TextMatrix(0, 1);

    c.spoil(x);
    // Taken after the spoiling, so that the comparison at the end covers the second fill alone.
    const ResultTables stored = x.doc.Model.Results;
    FillResultGrids(x.doc.Model, x.doc.Session, x.doc.View);
    const ResultView& v = x.doc.View.ResultPages;
    EXPECT_EQ(v.Notice, c.notice);
    EXPECT_EQ(x.doc.View.Grids.GridNode.Rows(), 1);
    EXPECT_EQ(x.doc.View.Grids.GridForce.Rows(), 1);
    EXPECT_EQ(x.doc.View.Grids.GridSetuLoad.Rows(), 1);
    EXPECT_EQ(x.doc.View.Grids.GridNode.TextMatrix(0, 1), nodeHeader);
    EXPECT_EQ(v.Maxima, ResultMaxima{});
    for (const auto* labels : {&v.LblDeltaMax[0], &v.LblDeltaMax[3], &v.LblMaxResult[0], &v.LblMaxResult[2],
                               &v.LblMaxResult[5], &v.LblMaxResultENo[0], &v.LblMaxResultENo[2]}) {
      EXPECT_EQ(*labels, "");
    }
    EXPECT_FALSE(v.JointFrameShown);
    EXPECT_EQ(x.doc.Model.Results, stored);
  }
}

TEST_F(FillTest, AFillThatFailsPartWayShowsNothingOfIt) {
  f.End(1, 1).EndForce[5] = 4;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  ASSERT_EQ(doc.View.ResultPages.Notice, "");
  ASSERT_GT(doc.View.Grids.GridForce.Rows(), 1);
  // A member element on a joint-link section row passes the size checks but
  // has no material for its rows.
  doc.Model.Results.Writable(1).ElemSection[1] = 202;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  // rfind with position 0 tests for a prefix, which allows further text after the fixed part of
  // the notice.
  EXPECT_EQ(doc.View.ResultPages.Notice.rfind(kResultFillFailedNotice, 0), 0u) << doc.View.ResultPages.Notice;
  // The bad section concerns an element, yet the node grid is down to its header too: one failing
  // part empties the whole display.
  EXPECT_EQ(doc.View.Grids.GridNode.Rows(), 1);
  EXPECT_EQ(doc.View.Grids.GridForce.Rows(), 1);
  EXPECT_EQ(doc.View.ResultPages.Maxima, ResultMaxima{});
}

TEST_F(FillTest, StoredResultsNeverChangeAndTheNoticeIsCleared) {
  doc.View.ResultPages.Notice = kNotCalculatedNotice;
  // Values as small as 6e-9, and the stress of 1e-11 below, are there to catch any rounding to
  // zero for display that is done in the stored tables themselves.
  f.NodeRes(1).Reaction = {0, -6e-9, 4e-9, -4e-9, 1e-9, 0, 2};
  f.NodeRes(3).Reaction[3] = 7;
  f.End(2, 2).EndForce[5] = 3;
  f.End(3, 1).Stress[5] = 1e-11;
  const ResultTables stored = doc.Model.Results;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  EXPECT_EQ(doc.Model.Results, stored);
  EXPECT_EQ(doc.View.ResultPages.Notice, "");
  // A header and the four input nodes; inner nodes and link nodes get no row.
  EXPECT_EQ(doc.View.Grids.GridNode.Rows(), 5);
  EXPECT_EQ(doc.View.ResultPages.Maxima.reactionMax[5], 7);
  // The moment was put on analysis element 2, the second half of member 1. The maximum names the
  // input member, not the element.
  EXPECT_EQ(doc.View.ResultPages.Maxima.maxMyB.Member, 1);
}

TEST_F(FillTest, AllZeroPatternShowsZeroMaximaWithoutMembersAndNoSafety) {
  doc.View.ResultPages.Maxima.maxMyB.Member = 42;  // left by an earlier fill
  doc.View.ResultPages.Maxima.maxSigmaZB.Member = 42;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  const ResultView& v = doc.View.ResultPages;
  // These four are moment, bending stress, shear force and shear stress, for which zero is a valid
  // maximum. Labels 2 and 5 are the safety factors; Analyse fills those with 999999, and when
  // nothing lower is present the label shows a dash.
  for (const std::size_t k : {0u, 1u, 3u, 4u}) {
    EXPECT_EQ(v.LblMaxResult[k], ResultText(0, 4)) << "label " << k;
    EXPECT_EQ(v.LblMaxResultENo[k], "") << "label " << k;
  }
  for (const std::size_t k : {2u, 5u}) {
    EXPECT_EQ(v.LblMaxResult[k], " -") << "label " << k;
    EXPECT_EQ(v.LblMaxResultENo[k], "") << "label " << k;
  }
}

TEST_F(FillTest, MaximaLabelsShowTheLargerDirectionAndZOnATie) {
  struct Pair {
    std::size_t label;
    double* (*y)(ElemEndResult&);
    double* (*z)(ElemEndResult&);
  };
  // Bending takes components 5 and 6 and shear components 2 and 3, in forces and stresses alike.
  // The function pointers let one loop write to either table.
  const Pair pairs[] = {
      {0, [](ElemEndResult& r) { return &r.EndForce[5]; }, [](ElemEndResult& r) { return &r.EndForce[6]; }},
      {1, [](ElemEndResult& r) { return &r.Stress[5]; }, [](ElemEndResult& r) { return &r.Stress[6]; }},
      {3, [](ElemEndResult& r) { return &r.EndForce[2]; }, [](ElemEndResult& r) { return &r.EndForce[3]; }},
      {4, [](ElemEndResult& r) { return &r.Stress[2]; }, [](ElemEndResult& r) { return &r.Stress[3]; }},
  };
  struct Case {
    double y, z;  // y on member 1, z on member 2
    double shown;
    const char* member;
  };
  // Sizes are compared without sign: 5 and -5 tie, so z wins and member 2 is shown with a positive
  // 5. With 6 against 5 y wins, and with -2 against 7 z does.
  const Case cases[] = {{5, -5, 5, "2"}, {6, 5, 6, "1"}, {-2, 7, 7, "2"}};
  for (const Pair& p : pairs) {
    for (const Case& c : cases) {
      *p.y(f.End(1, 1)) = c.y;
      *p.z(f.End(3, 2)) = c.z;
      FillResultGrids(doc.Model, doc.Session, doc.View);
      EXPECT_DOUBLE_EQ(NumberOfText(doc.View.ResultPages.LblMaxResult[p.label]), c.shown) << "label " << p.label;
      EXPECT_EQ(doc.View.ResultPages.LblMaxResultENo[p.label], c.member) << "label " << p.label << " y " << c.y;
      *p.y(f.End(1, 1)) = 0;
      *p.z(f.End(3, 2)) = 0;
    }
  }
}

TEST_F(FillTest, SafetyAndDisplacementLabels) {
  // Analyse has already stamped the results as mm, so changing the unit now affects only the
  // display: 30 mm is shown as 3.
  doc.Model.Model.Units.Deflection = 1;  // displacements shown in cm
  f.End(3, 2).Safety[6] = 2.5;
  f.End(2, 1).Safety[3] = 4;
  f.NodeRes(2).Dabs = 30;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  const ResultView& v = doc.View.ResultPages;
  EXPECT_DOUBLE_EQ(NumberOfText(v.LblMaxResult[2]), 2.5);
  EXPECT_EQ(v.LblMaxResultENo[2], "2");
  EXPECT_DOUBLE_EQ(NumberOfText(v.LblMaxResult[5]), 4);
  EXPECT_EQ(v.LblMaxResultENo[5], "1");
  EXPECT_DOUBLE_EQ(NumberOfText(v.LblDeltaMax[0]), 3);
  EXPECT_DOUBLE_EQ(NumberOfText(v.LblDeltaMax[1]), 0);
  // Label 3 gives the height of node 2, where the largest displacement occurs. It stays in mm, as
  // lengths have a unit separate from displacements.
  EXPECT_DOUBLE_EQ(NumberOfText(v.LblDeltaMax[3]), 3000);
  const UnitLabels& u = Labels();
  EXPECT_EQ(v.MaxResultTitles[0], "最大曲げﾓｰﾒﾝﾄ" + u.Moment);
  EXPECT_EQ(v.MaxResultTitles[1], "最大曲げ応力" + u.Stress);
  EXPECT_EQ(v.MaxResultTitles[2], "最大せん断力" + u.Force);
  EXPECT_EQ(v.MaxResultTitles[3], "最大せん断応力" + u.Stress);
  EXPECT_EQ(doc.View.Grids.GridNode.TextMatrix(0, 1), "総変位δ" + u.Displacement);
}

TEST_F(FillTest, JointFrameIsShownOnlyWithJoints) {
  FillResultGrids(doc.Model, doc.Session, doc.View);
  EXPECT_TRUE(doc.View.ResultPages.JointFrameShown);
  EXPECT_EQ(doc.View.Grids.GridSetuLoad.Rows(), 2);
  // The first column holds the joint's first node, 2, and not the joint's own number, which is 1.
  EXPECT_EQ(doc.View.Grids.GridSetuLoad.TextMatrix(1, 0), "2");
  doc.Model.Model.Joints.Count = 0;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  EXPECT_FALSE(doc.View.ResultPages.JointFrameShown);
  EXPECT_EQ(doc.View.Grids.GridSetuLoad.Rows(), 1);  // nothing of the earlier joints remains
}

TEST_F(FillTest, AllPatternsDisplacementIsWrittenOnlyWithItsOption) {
  f.NodeRes(2, 1).Dabs = 4;
  f.NodeRes(2, 3).Dabs = 9;
  // No displacement maximum can be -1, so finding it unchanged shows that the fill did not write
  // the field while the option was off.
  doc.View.ResultPages.AllPatternsMaxDisp = -1;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  EXPECT_EQ(doc.View.ResultPages.AllPatternsMaxDisp, -1);
  doc.Session.Settings.ImgSet.ChkDspPloadMax = 1;
  // Pattern 1 has a maximum of 4, pattern 2 of 0 and pattern 3 of 9. The value over all patterns
  // must be 9 whichever of them is current.
  for (const int current : {1, 2, 3}) {
    doc.Model.Model.Patterns.Current = static_cast<std::int16_t>(current);
    FillResultGrids(doc.Model, doc.Session, doc.View);
    EXPECT_EQ(doc.View.ResultPages.AllPatternsMaxDisp, 9) << "current " << current;
  }
  // The loop ends with pattern 3 current, so its own maximum is the same 9.
  EXPECT_EQ(doc.View.ResultPages.Maxima.maxDisp, 9);
}

}  // namespace
}  // namespace frame
