// The frame-plane view of the detail page: the nodes in the plane through a
// reference node, the members between them, their marks for the picture
// and their rows copied from the result grids.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/results/detail_grids.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

using platform::FlexAlignment;
using platform::FlexGridModel;

// Nodes 1 (0,6000,0), 2 (4000,6000,0), 3 (4000,6000,3000) flagged "A",
// 4 (0,6000.001,3000) just beside the plane Y = 6000, 5 (8000, 6000 plus
// 1e-12 of the extent 8000, 0) in it, 6 (0,0,0). Members 1: 1-2, 2: 2-3,
// 3: 3-4, 4: 2-5, 5: 1-6. The result grids hold one row per node (node 3
// labelled with its flag) and two rows per member, every cell its own text.
struct Plane {
  test::ResultFixture f;
  FrameDoc& doc = f.doc;
  FlexGridModel& node2 = f.doc.View.Grids.GridNode2;
  FlexGridModel& force2 = f.doc.View.Grids.GridForce2;

  Plane() {
    f.Node(0, 6000, 0);
    f.Node(4000, 6000, 0);
    f.Node(4000, 6000, 3000, "自由", "A");
    f.Node(0, 6000.001, 3000);
    f.Node(8000, 6000 + 1e-12 * 8000, 0);
    f.Node(0, 0, 0);
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 5}, {1, 6}}) f.Member(a, b);

    FlexGridModel& gn = doc.View.Grids.GridNode;
    gn.SetRows(7);
    for (int c = 0; c < gn.Cols(); ++c) {
      gn.SetTextMatrix(0, c, "H" + std::to_string(c));
      gn.SetColWidth(c, 500 + c);
      gn.SetColAlignment(c, c % 2 == 0 ? FlexAlignment::RightCenter : FlexAlignment::LeftCenter);
      for (int n = 1; n <= 6; ++n) gn.SetTextMatrix(n, c, "n" + std::to_string(n) + "c" + std::to_string(c));
    }
    for (int n = 1; n <= 6; ++n) gn.SetTextMatrix(n, 0, n == 3 ? "A3" : std::to_string(n));

    FlexGridModel& gf = doc.View.Grids.GridForce;
    gf.SetRows(11);
    for (int c = 0; c < gf.Cols(); ++c) {
      gf.SetTextMatrix(0, c, "G" + std::to_string(c));
      gf.SetColWidth(c, 700 + c);
    }
    for (int e = 1; e <= 5; ++e) {
      for (int k = 1; k <= 2; ++k) {
        const int row = 2 * e - 2 + k;
        gf.SetTextMatrix(row, 0, std::to_string(e));
        gf.SetTextMatrix(row, 1, "e" + std::to_string(e) + "r" + std::to_string(k));
      }
    }
    // Stale contents of the detail grids from the member view.
    node2.SetTextMatrix(1, 1, "old");
    force2.SetTextMatrix(1, 1, "old");
  }

  std::vector<int> Flagged(bool nodes) const {
    std::vector<int> out;
    const int count = nodes ? doc.Model.Model.Nodes.Count : doc.Model.Model.Elems.Count;
    for (int i = 1; i <= count; ++i) {
      if ((nodes ? doc.View.ResultPages.ToriNodeFlag[i] : doc.View.ResultPages.ToriElemFlag[i]) == 1) out.push_back(i);
    }
    return out;
  }

  std::vector<std::string> Column(const FlexGridModel& g, int col) const {
    std::vector<std::string> out;
    for (int r = 1; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
    return out;
  }
};

TEST(FramePlane, SelectsTheNodesOfThePlaneAndTheMembersBetweenThemWithTheirRows) {
  struct Case {
    int face;
    const char* ref;
    const char* caption;
    std::vector<int> nodes, elems;
  };
  const Case cases[] = {
      // Node 4 lies 0.001 beside Y = 6000, node 5 within the rounding of
      // the model's extent: member 3 (3-4) is out, member 4 (2-5) in.
      {0, "2", "X-Z面", {1, 2, 3, 5}, {1, 2, 4}},
      {1, "1", "Y-Z面", {1, 4, 6}, {5}},
      {2, "6", "X-Y面", {1, 2, 5, 6}, {1, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Plane p;
    ASSERT_NE(p.doc.Model.Model.Nodes.Rec[5].Y, 6000.0);  // the fixture's node 5 is not exactly on the plane
    p.doc.View.ResultPages.ToriNodeFlag.fill(1);
    p.doc.View.ResultPages.ToriElemFlag.fill(1);

    EXPECT_TRUE(SelectFramePlane(p.doc.Model, p.doc.Session.Settings, p.doc.View, c.ref, c.face));

    EXPECT_EQ(p.doc.View.ResultPages.ToriPlaneName, c.caption);
    EXPECT_EQ(p.Flagged(true), c.nodes);
    EXPECT_EQ(p.Flagged(false), c.elems);

    const FlexGridModel& gn = p.doc.View.Grids.GridNode;
    ASSERT_EQ(p.node2.Rows(), static_cast<int>(c.nodes.size()) + 1);
    ASSERT_EQ(p.node2.Cols(), gn.Cols());
    EXPECT_EQ(p.node2.FixedRows(), 1);
    EXPECT_EQ(p.node2.FixedCols(), 1);
    for (int col = 0; col < gn.Cols(); ++col) {
      EXPECT_EQ(p.node2.TextMatrix(0, col), gn.TextMatrix(0, col));
      EXPECT_EQ(p.node2.ColWidth(col), gn.ColWidth(col));
      EXPECT_EQ(p.node2.ColAlignment(col), gn.ColAlignment(col));
      for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        EXPECT_EQ(p.node2.TextMatrix(static_cast<int>(i) + 1, col), gn.TextMatrix(c.nodes[i], col))
            << "node " << c.nodes[i] << " column " << col;
      }
    }

    std::vector<std::string> forceRows;
    for (const int e : c.elems) {
      for (const char* k : {"r1", "r2"}) forceRows.push_back("e" + std::to_string(e) + k);
    }
    EXPECT_EQ(p.Column(p.force2, 1), forceRows);
    EXPECT_EQ(p.force2.Cols(), 40);
    EXPECT_EQ(p.force2.TextMatrix(0, 38), "G38");
    EXPECT_EQ(p.force2.ColWidth(38), 738);
  }
}

TEST(FramePlane, DisplayGroupLimitsTheNodesButNotTheMembers) {
  Plane p;
  ViewState& view = p.doc.Session.Settings.View;
  view.GroupDspOn = 1;
  for (const int n : {1, 2, 3, 4}) view.GroupNodeIn[n] = 1;  // node 5 outside; no member in the group
  EXPECT_TRUE(SelectFramePlane(p.doc.Model, p.doc.Session.Settings, p.doc.View, "1", 0));
  EXPECT_EQ(p.Flagged(true), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.Flagged(false), (std::vector<int>{1, 2}));
  EXPECT_EQ(p.Column(p.node2, 0), (std::vector<std::string>{"1", "2", "A3"}));
}

TEST(FramePlane, PlaneWithoutMembersHasNodeRowsAndNoForceRows) {
  Plane p;
  EXPECT_TRUE(SelectFramePlane(p.doc.Model, p.doc.Session.Settings, p.doc.View, "5", 1));  // X = 8000: node 5 alone
  EXPECT_EQ(p.Column(p.node2, 0), (std::vector<std::string>{"5"}));
  EXPECT_EQ(p.force2.Rows(), 0);
}

TEST(FramePlane, ResultGridsWithoutRowsLeaveThePlaneRowsEmpty) {
  Plane p;  // the current pattern's results cannot be shown: headers only
  p.doc.View.Grids.GridNode.SetRows(1);
  p.doc.View.Grids.GridForce.SetRows(1);
  EXPECT_TRUE(SelectFramePlane(p.doc.Model, p.doc.Session.Settings, p.doc.View, "2", 0));
  ASSERT_EQ(p.node2.Rows(), 5);
  for (int r = 1; r < 5; ++r) {
    for (int c = 0; c < p.node2.Cols(); ++c) EXPECT_EQ(p.node2.TextMatrix(r, c), "") << r << "," << c;
  }
  EXPECT_EQ(p.force2.Rows(), 0);
}

TEST(FramePlane, NoReferenceNodeMarksEverythingAndEmptiesTheGrids) {
  for (const char* ref : {"", "0", "7", "-2", "1e9"}) {
    SCOPED_TRACE(ref);
    Plane p;
    p.doc.View.ResultPages.ToriPlaneName = "X-Z面";
    EXPECT_FALSE(SelectFramePlane(p.doc.Model, p.doc.Session.Settings, p.doc.View, ref, 1));
    EXPECT_EQ(p.Flagged(true), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p.Flagged(false), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.node2.Rows(), 0);
    EXPECT_EQ(p.force2.Rows(), 0);
    EXPECT_EQ(p.doc.View.ResultPages.ToriPlaneName, "X-Z面");
  }
}

}  // namespace
}  // namespace frame
