// The joint table rebuilt from coincident nodes, its conditions kept through
// renumbering, the overflow stop, and the joint labels.

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <string>
#include <vector>

#include "frame/document/joint_renumbering.h"
#include "frame/drawing/layers.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::RGB;
using test::PictureFixture;

// Checks that the joint table gets one row for each pair of coincident nodes, that conditions set
// earlier follow their pair, and that the labels show the result. Joints puts nodes and an old
// table into the fixture's document, the test runs the rebuild through ctx, and ExpectTable
// compares the rows it left. A command that moves nodes must renumber the joints before the next
// rebuild, because old rows are matched by node number. Labels adds picture positions and looks at
// the recorded drawing calls.
struct Pair {
  int a, b;
  // These are also the conditions a rebuild gives a new pair, so {1, 4} in an expected list stands
  // for a fresh joint. A row that is to prove survival needs another value, or a lost condition
  // would look like a kept one.
  std::string position = "全拘束", rotation = "全回転", frame = "全体座標";
  int link = 0;
};

struct Joints : PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  void Nodes(const std::vector<std::array<double, 3>>& xyz) {
    // Starting from zero lets a later call replace the earlier nodes; the pairs in the tests count
    // on the first point being node 1.
    doc.Model.Model.Nodes.Count = 0;
    for (const auto& p : xyz) Node(p[0], p[1], p[2]);
  }
  // Stores the pairs as given, neither sorted nor turned, and leaves the coordinates unset, so
  // nonzero ones found later must come from the rebuild.
  void Table(const std::vector<Pair>& pairs) {
    SetugouTable& t = doc.Model.Model.Joints;
    t.Count = static_cast<std::int16_t>(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      JointRecord& r = t.Rec[static_cast<std::ptrdiff_t>(k + 1)];
      r.Node1 = static_cast<std::int16_t>(pairs[k].a);
      r.Node2 = static_cast<std::int16_t>(pairs[k].b);
      r.PositionConstraint = pairs[k].position;
      r.RotationConstraint = pairs[k].rotation;
      r.ReferenceFrame = pairs[k].frame;
      r.FirstLinkElem = pairs[k].link;
    }
  }
  void ExpectTable(const std::vector<Pair>& expected) {
    const SetugouTable& t = doc.Model.Model.Joints;
    // A failed ASSERT leaves this helper but not the calling test, whose loop goes on with its
    // next row.
    ASSERT_EQ(t.Count, static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE("joint " + std::to_string(k + 1));
      const JointRecord& r = t.Rec[static_cast<std::ptrdiff_t>(k + 1)];
      const Pair& e = expected[k];
      EXPECT_EQ(r.Node1, e.a);
      EXPECT_EQ(r.Node2, e.b);
      EXPECT_EQ(r.PositionConstraint, e.position);
      EXPECT_EQ(r.RotationConstraint, e.rotation);
      EXPECT_EQ(r.ReferenceFrame, e.frame);
      EXPECT_EQ(r.FirstLinkElem, e.link);
      // The joint carries the coordinates of its first node, compared exactly, so those of a
      // second node 0.9e-10 away would not pass.
      const NodeRecord& first = doc.Model.Model.Nodes.Rec[e.a];
      EXPECT_EQ(r.X, first.X);
      EXPECT_EQ(r.Y, first.Y);
      EXPECT_EQ(r.Z, first.Z);
    }
    // Rows past the count hold nothing of an earlier table.
    EXPECT_EQ(t.Rec[t.Count + 1], JointRecord{});
  }
};

const std::array<double, 3> kA{1000, 0, 500};
const std::array<double, 3> kB{0, 2000, 0};

// Old rows match in either direction, while the new table puts the lower number first and is
// ordered by first, then second node. Five nodes at kB and two at kA give 10 + 1 pairs, with 3-7
// between 2-6 and 4-5.
TEST(JointTable, RebuildFindsCoincidentPairsAndKeepsTheirConditions) {
  struct Row {
    const char* name;
    std::vector<std::array<double, 3>> nodes;
    // Link numbers follow a stricter rule than conditions: one added pair, or a pair that has to
    // be turned, clears them. Joint 1-3 loses its 9 this way although it is itself unchanged.
    std::vector<Pair> before, after;
  };
  // The limit applies to each axis by itself: 0.9e-10 in X with -0.9e-10 in Z coincides, although
  // the points are about 1.27e-10 apart. Comparisons of size with NaN are false, so a check that
  // looked for "too far apart" would pair the NaN nodes.
  const std::vector<Row> rows = {
      {"no coincident nodes empties the table", {kA, kB}, {{1, 2, "全可動", "全拘束"}, {1, 2}}, {}},
      {"a new pair gets the defaults", {kB, kB, kA, kB, kB, kB, kA}, {}, {{1, 2}, {1, 4}, {1, 5}, {1, 6}, {2, 4},
                                                                          {2, 5}, {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 6}}},
      {"only pair 3-7", {kB, {0, 0, 0}, kA, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, kA}, {}, {{3, 7}}},
      {"set conditions survive the next pass",
       {{0, 0, 0}, {5, 0, 0}, kA, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, kA},
       {{3, 7, "全拘束", "全拘束", "12"}},
       {{3, 7, "全拘束", "全拘束", "12"}}},
      {"a pair stored the other way round keeps its conditions",
       {kA, {1, 0, 0}, kA},
       {{3, 1, "全可動", "全回転", "2"}},
       {{1, 3, "全可動", "全回転", "2"}}},
      {"the last matching old joint wins",
       {kA, kA},
       {{1, 2, "全可動", "全回転"}, {2, 1, "全拘束", "全拘束"}},
       {{1, 2, "全拘束", "全拘束"}}},
      {"three nodes at one point give three joints",
       {{0, 0, 0}, kA, {1, 0, 0}, {2, 0, 0}, kA, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, kA},
       {{5, 9, "全拘束", "全拘束"}},
       {{2, 5}, {2, 9}, {5, 9, "全拘束", "全拘束"}}},
      {"the same X but apart in Y or Z", {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}}, {}, {{1, 4}, {2, 5}}},
      {"a coordinate that is no number coincides with nothing",
       {{std::nan(""), 0, 0}, {std::nan(""), 0, 0}, {0, std::nan(""), 0}, {0, std::nan(""), 0}},
       {},
       {}},
      {"a difference of exactly 1e-10 is apart",
       {{0, 0, 0}, {1e-10, 0, 0}, {0, 1e-10, 0}, {0, 0, 1e-10}},
       {{1, 2, "全拘束", "全拘束"}},
       {}},
      {"a difference below 1e-10 coincides", {{0, 0, 0}, {0.9e-10, 0, -0.9e-10}}, {}, {{1, 2}}},
      {"the link elements stay while the pairs are the same",
       {kA, kB, kA, kB},
       {{1, 3, "全拘束", "全回転", "全体座標", 9}, {2, 4, "全拘束", "全拘束", "全体座標", 21}},
       {{1, 3, "全拘束", "全回転", "全体座標", 9}, {2, 4, "全拘束", "全拘束", "全体座標", 21}}},
      {"the link elements go when a pair is added",
       {kA, kB, kA, kB, kB},
       {{1, 3, "全拘束", "全回転", "全体座標", 9}, {2, 4, "全拘束", "全拘束", "全体座標", 21}},
       {{1, 3}, {2, 4, "全拘束", "全拘束"}, {2, 5}, {4, 5}}},
      {"the link elements go when a pair is stored the other way round",
       {kA, kA},
       {{2, 1, "全可動", "全回転", "全体座標", 9}},
       {{1, 2, "全可動", "全回転"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Joints f;
    f.Nodes(row.nodes);
    f.Table(row.before);
    RebuildJointTable(f.ctx);
    f.ExpectTable(row.after);
  }
}

// Nodes renumbered by a command (sorted, or one deleted) keep the conditions
// of each coincident pair once the command renumbers the joints with them.
TEST(JointTable, ConditionsSurviveRenumberingOfNodes) {
  struct Row {
    const char* name;
    std::vector<int> newNo;  // new number of each old node 1..5, 0 deleted
    std::vector<Pair> after;
  };
  // Before: nodes 1 and 4 coincide (rigid), nodes 2 and 5 coincide (free).
  const std::vector<std::array<double, 3>> before{kA, kB, {9, 9, 9}, kA, kB};
  // In the reversed row, old 1-4 becomes 5-2 and old 2-5 becomes 4-1. The rebuild turns and sorts
  // them, so the free pair comes first as 1-4. Deleting node 4 leaves node 1 without a partner,
  // and their joint goes.
  const std::vector<Row> rows = {
      {"reversed", {0, 5, 4, 3, 2, 1}, {{1, 4, "全可動", "全回転", "3"}, {2, 5, "全拘束", "全拘束", "1"}}},
      {"pairs turned round", {0, 4, 5, 3, 1, 2}, {{1, 4, "全拘束", "全拘束", "1"}, {2, 5, "全可動", "全回転", "3"}}},
      {"node 3 deleted", {0, 1, 2, 0, 3, 4}, {{1, 3, "全拘束", "全拘束", "1"}, {2, 4, "全可動", "全回転", "3"}}},
      {"node 4 deleted", {0, 1, 2, 3, 0, 4}, {{2, 4, "全可動", "全回転", "3"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Joints f;
    f.Nodes(before);
    f.Table({{4, 1, "全拘束", "全拘束", "1", 7}, {2, 5, "全可動", "全回転", "3", 19}});
    RebuildJointTable(f.ctx);
    ASSERT_EQ(f.doc.Model.Model.Joints.Rec[1].FirstLinkElem, 0);  // (1, 4) is not the row (4, 1) was

    // The command moves the node records and renumbers the joints.
    std::vector<std::array<double, 3>> moved(5, {0, 0, 0});
    int kept = 0;
    for (int old = 1; old <= 5; ++old) {
      const int n = row.newNo[static_cast<std::size_t>(old)];
      if (n == 0) continue;
      moved[static_cast<std::size_t>(n - 1)] = before[static_cast<std::size_t>(old - 1)];
      ++kept;
    }
    // The new numbers run from 1 to kept without gaps, so this cuts off unused places and no moved
    // node.
    moved.resize(static_cast<std::size_t>(kept));
    f.Nodes(moved);
    // With nonzero numbers put back, the zeros in the expected rows prove that the links were
    // cleared.
    f.doc.Model.Model.Joints.Rec[1].FirstLinkElem = 7;  // as an analysis would have left them
    f.doc.Model.Model.Joints.Rec[2].FirstLinkElem = 19;
    // This must come before the rebuild. Without it the reversed row would find 1-4 still marked
    // rigid, although nodes 1 and 4 are now the free pair.
    RenumberJointNodes(f.doc.Model.Model.Joints, row.newNo);
    RebuildJointTable(f.ctx);
    f.ExpectTable(row.after);
  }
}

// The surviving joint keeps its conditions but loses its link number. It becomes 2-1 and stays
// that way round, since turning a pair is left to the rebuild.
TEST(JointTable, RenumberingDropsJointsOfDeletedOrUnknownNodes) {
  SetugouTable t;
  t.Count = 3;
  t.Rec[1] = {1, 2, 0, 0, 0, "全拘束", "全拘束", "1", 5};
  t.Rec[2] = {3, 4, 0, 0, 0, "全可動", "全回転", "2", 6};
  t.Rec[3] = {2, 9, 0, 0, 0, "全拘束", "全拘束", "3", 7};  // node 9 beyond the renumbering
  // Old 1 becomes 2, 2 becomes 1, 3 is deleted and 4 becomes 3. The list ends at index 4, so node
  // 9 has no entry to look up.
  RenumberJointNodes(t, {0, 2, 1, 0, 3});
  ASSERT_EQ(t.Count, 1);
  EXPECT_EQ(t.Rec[1], (JointRecord{2, 1, 0, 0, 0, "全拘束", "全拘束", "1", 0}));
  EXPECT_EQ(t.Rec[2], JointRecord{});
  EXPECT_EQ(t.Rec[3], JointRecord{});
}

// 46 nodes at one point make 1035 pairs: the pass stops with its message on
// the node page, the table holding the 999 pairs found first, each with its
// own conditions.
TEST(JointTable, TooManyPairsStopThePass) {
  Joints f;
  std::vector<std::array<double, 3>> nodes(46, kA);
  nodes.push_back(kB);
  f.Nodes(nodes);
  // Pair 2-3 lands in row 46 with its conditions. Pair 45-46 would be row 1035, past the limit, so
  // it does not appear.
  f.Table({{2, 3, "全拘束", "全拘束", "5"}, {45, 46, "全可動", "全回転"}});
  const PassResult r = f.Pass();
  EXPECT_EQ(r.Status, PassStatus::Stopped);
  ASSERT_TRUE(r.Message.has_value());
  EXPECT_EQ(r.Message->icon, platform::MsgIcon::Warning);
  EXPECT_EQ(r.Message->title, "接合条件取得処理");
  EXPECT_EQ(r.Message->text, "同一座標の節点が多すぎます。節点座標を見直してください。");
  EXPECT_EQ(r.TabPrePage, 0);

  const SetugouTable& t = f.doc.Model.Model.Joints;
  ASSERT_EQ(t.Count, 999);
  // Rows 1..45 pair node 1, rows 46..89 node 2; row 999 is the 999th pair.
  EXPECT_EQ(t.Rec[46], (JointRecord{2, 3, kA[0], kA[1], kA[2], "全拘束", "全拘束", "5", 0}));
  EXPECT_EQ(t.Rec[1], (JointRecord{1, 2, kA[0], kA[1], kA[2], "全拘束", "全回転", "全体座標", 0}));
  // Walks the pairs in table order: k = 45 gives 1-46 and k = 46 wraps to 2-3. The 36 pairs left
  // out are those among the last nine nodes, so row 999 is 37-46.
  int a = 1, b = 1;
  for (int k = 1; k <= 999; ++k) {
    if (++b > 46) b = ++a + 1;
  }
  EXPECT_EQ(t.Rec[999].Node1, a);
  EXPECT_EQ(t.Rec[999].Node2, b);
  EXPECT_EQ(t.Rec[999].PositionConstraint, "全拘束");

  // 45 nodes make 990 pairs: no stop.
  nodes.erase(nodes.begin());
  f.Nodes(nodes);
  EXPECT_NO_THROW(RebuildJointTable(f.ctx));
  EXPECT_EQ(f.doc.Model.Model.Joints.Count, 990);
}

// Labels: V 2, zoom 1.5, font 10 pt, line width factor 2: the anchor is
// 0.9 left of the first node and 9 above it.
struct Labels : Joints {
  Labels() {
    doc.Session.Settings.ImgSet.ChkNodeNo = 1;
    doc.Session.Settings.View.ViewZoom = 1.5;
    doc.View.Picture.ViewSymbolUnit = 2;
    doc.View.Picture.LineWidthFactor = 2;
    pic.SetFontSize(10);
  }
  // Nodes at the given picture positions; joints rebuilt from their model
  // positions.
  void Draw(const std::vector<std::array<double, 3>>& xyz) {
    Nodes(xyz);
    for (int n = 1; n <= doc.Model.Model.Nodes.Count; ++n) {
      // Picture positions are unrelated to model positions here, so coincident nodes lie apart in
      // the picture and the anchor reveals which node was used.
      doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {10.0 * n, -1.0 * n};
    }
    // The conditions are set after this call because the rebuild gives new pairs the defaults.
    RebuildJointTable(ctx);
    for (int j = 1; j <= doc.Model.Model.Joints.Count; ++j) {
      doc.Model.Model.Joints.Rec[j].PositionConstraint = position;
      doc.Model.Model.Joints.Rec[j].RotationConstraint = rotation;
    }
    pic.ClearRecords();
    DrawJointLabels(ctx);
  }
  std::string position = "全拘束", rotation = "全回転";
};

// Full position with free rotation gives p, both fixed r, both free a blank, and the other
// mixtures tried here s. Joints at one place share a label at their first node, joined by colons.
TEST(JointTable, LabelsNameTheNodesWithTheMarkOfTheConditions) {
  struct Row {
    const char* name;
    std::vector<std::array<double, 3>> nodes;
    std::string position, rotation;
    std::vector<std::pair<int, std::string>> printed;  // first node, text
  };
  const std::vector<std::array<double, 3>> pair37{{0, 0, 0}, {1, 0, 0}, kA, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, kA};
  std::vector<std::array<double, 3>> pair1213(13, kB);
  for (std::size_t n = 0; n < 11; ++n) pair1213[n] = {static_cast<double>(n), 0, 0};
  const std::vector<Row> rows = {
      {"pin", pair37, "全拘束", "全回転", {{3, " 3p7"}}},
      {"rigid", pair37, "全拘束", "全拘束", {{3, " 3r7"}}},
      {"free", pair37, "全可動", "全回転", {{3, " 3 7"}}},
      {"other", pair37, "全可動", "全拘束", {{3, " 3s7"}}},
      {"other position", pair37, "X拘束", "全回転", {{3, " 3s7"}}},
      {"chained at one place",
       {{0, 0, 0}, kA, {1, 0, 0}, {2, 0, 0}, kA, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, kA},
       "全拘束",
       "全回転",
       {{2, " 2p5:2p9:5p9"}}},
      {"two places", {kA, kB, kA, kB}, "全拘束", "全回転", {{1, " 1p3"}, {2, " 2p4"}}},
      {"two-digit numbers", pair1213, "全拘束", "全回転", {{12, " 12p13"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Labels f;
    f.position = row.position;
    f.rotation = row.rotation;
    f.Draw(row.nodes);
    const auto dots = f.pic.RecordsOf(CanvasOp::PSet);
    const auto texts = f.pic.RecordsOf(CanvasOp::Print);
    const auto& printed = row.printed;
    // The count is per place, not per joint: the chained row has three joints but one dot and one
    // text.
    ASSERT_EQ(dots.size(), printed.size());
    ASSERT_EQ(texts.size(), printed.size());
    for (std::size_t k = 0; k < printed.size(); ++k) {
      // For node 3 at picture position (30, -3) the anchor is (29.1, 6).
      const double x = 10 * printed[k].first - 0.9, y = -printed[k].first + 9;
      EXPECT_DOUBLE_EQ(dots[k].x1, x);
      EXPECT_DOUBLE_EQ(dots[k].y1, y);
      EXPECT_EQ(dots[k].color, RGB(255, 255, 255));
      EXPECT_EQ(dots[k].state.drawWidth, 2);
      EXPECT_EQ(texts[k].text, printed[k].second);
      EXPECT_DOUBLE_EQ(texts[k].x1, x);
      EXPECT_DOUBLE_EQ(texts[k].y1, y);
      EXPECT_EQ(texts[k].state.foreColor, RGB(0, 0, 0));
    }
  }
}

// The first node decides whether a joint is in the group. With nodes 2 and 3 inside, 2-4 is
// labelled though node 4 is outside, and 1-3 is not though node 3 is inside.
TEST(JointTable, NoLabelsWithoutNodeNumbersOrOutsideTheGroup) {
  const std::vector<std::array<double, 3>> nodes{kA, kB, kA, kB};
  {
    Labels f;
    f.doc.Session.Settings.ImgSet.ChkNodeNo = 0;
    f.Draw(nodes);
    EXPECT_TRUE(f.pic.Records().empty());
    EXPECT_EQ(f.doc.Model.Model.Joints.Count, 2);  // the rebuild does not depend on it
  }
  {
    // Joint (1, 3) has its second node in the group, joint (2, 4) its first.
    Labels f;
    f.doc.Session.Settings.View.GroupDspOn = 1;
    f.doc.Session.Settings.View.GroupNodeIn[2] = 1;
    f.doc.Session.Settings.View.GroupNodeIn[3] = 1;
    f.Draw(nodes);
    const auto texts = f.pic.RecordsOf(CanvasOp::Print);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " 2p4");
  }
}

}  // namespace
}  // namespace frame
