// Node dots, highlight circles, node numbers and the support step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/drawing/layers.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::PictureFixture;

constexpr double kNodeTol = 1e-9;
constexpr VbColor kNodeGrey = RGB(200, 200, 200);
constexpr VbColor kHighlight = RGB(255, 0, 128);
constexpr int kW = 2;              // line width factor
constexpr double kFontSize = 10;   // points
// With the values below this is 1.5 × 0.5 × 2 = 1.5. The fixture stores it ready-made, since no
// fit runs here to work it out.
constexpr double kPick = 1.5;      // pick tolerance: 1.5 × V × zoom
// V 0.5 at zoom 2: z·V = 1, so numbers sit 0.3 left of their node and
// 0.3 × 10 above it, and crowd each other within 4.

// Nodes placed directly in the picture; the layer is called on its own.
struct NodePicture : PictureFixture {
  // The context refers to members of the base fixture, which are constructed before it.
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  NodePicture() {
    doc.Session.Settings.View.ViewZoom = 2;
    PictureView& v = doc.View.Picture;
    v.ViewSymbolUnit = 0.5;
    v.PickTolerance = kPick;
    v.LineWidthFactor = kW;
    v.HighlightColor = kHighlight;
    // The top edge is 50 and the bottom edge -50, so y grows upward and a number above its node
    // has the larger y.
    pic.Scale(-50, 50, 50, -50);
    pic.SetFontSize(kFontSize);
    doc.Session.Settings.ImgSet.ChkNodeNo = 1;
    doc.Session.Settings.ImgSet.TxtNodePntDsp = "3";
  }
  // The model coordinates stay at the origin; the picture position goes straight into NodePic,
  // past the projection. Node numbers start at 1 and index NodePic directly. Returns the new
  // node's number.
  int At(double x, double y) {
    const int n = Node(0, 0, 0);
    doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {x, y};
    return n;
  }
  // Turns the display group on, which hides every node not listed. Flags are only added, so a
  // second call widens the group instead of replacing it.
  void ShowOnly(std::initializer_list<int> nodes) {
    doc.Session.Settings.View.GroupDspOn = 1;
    for (int n : nodes) doc.Session.Settings.View.GroupNodeIn[static_cast<std::size_t>(n)] = 1;
  }
  void Draw() {
    // Tests change `in` after the context was built; assigning it here makes those changes reach
    // the layer.
    ctx.In = in;
    DrawNodes(ctx);
  }
  std::vector<CanvasRecord> Of(CanvasOp op) const { return pic.RecordsOf(op); }
};

TEST(NodeLayer, DotPenColourAndNumberOfOneNode) {
  struct Row {
    std::int16_t shown;
    const char* size;
    std::int16_t paleMembers;
    int width;  // 0: no dot
    VbColor color;
  };
  // The dot width is the size text times the line width factor of 2: "3" gives 6, "2.75" gives 5.5
  // and rounds to 6, and "abc" gives 0, which is raised to 1.
  const Row rows[] = {
      {1, "3", 0, 6, kBlack},   {1, "2.25", 1, 4, kNodeGrey},  // 4.5 rounds to the even 4
      {1, "2.75", 0, 6, kBlack}, {1, "abc", 0, 1, kBlack},  // no number: the smallest dot
      {0, "3", 0, 0, kBlack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.size) + (r.shown ? " shown" : " off"));
    NodePicture f;
    // Eleven fillers make the tested node number 12, so the text has two digits. They lie far from
    // it and, being outside the group, draw nothing.
    for (int n = 1; n <= 11; ++n) f.At(40, 40);  // outside the display group
    const int n = f.At(5, -2);
    f.ShowOnly({n});
    f.doc.Session.Settings.ImgSet.ChkNodePntDsp = r.shown;
    f.doc.Session.Settings.ImgSet.TxtNodePntDsp = r.size;
    f.doc.Session.Settings.ImgSet.ChkElemCol = r.paleMembers;
    f.Draw();

    const auto dots = f.Of(CanvasOp::PSet);
    // The anchor of the number is a PSet as well, so one record remains even when the node dot is
    // off.
    ASSERT_EQ(dots.size(), r.width ? 2u : 1u);
    if (r.width) {
      EXPECT_NEAR(dots[0].x1, 5, kNodeTol);
      EXPECT_NEAR(dots[0].y1, -2, kNodeTol);
      EXPECT_EQ(dots[0].state.drawWidth, r.width);
      EXPECT_EQ(dots[0].color, r.color);
    }
    // The white anchor dot, then the number from it.
    const CanvasRecord& anchor = dots.back();
    // The node is at (5, -2): 5 - 0.3 × 1 = 4.7 across and -2 + 0.3 × 10 = 1 up.
    EXPECT_NEAR(anchor.x1, 4.7, kNodeTol);
    EXPECT_NEAR(anchor.y1, 1, kNodeTol);
    EXPECT_EQ(anchor.color, kWhite);
    // The anchor takes the plain line width, not the pen of the node dot drawn before it.
    EXPECT_EQ(anchor.state.drawWidth, kW);
    const auto texts = f.Of(CanvasOp::Print);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " 12 ");
    EXPECT_NEAR(texts[0].x1, 4.7, kNodeTol);
    EXPECT_NEAR(texts[0].y1, 1, kNodeTol);
    EXPECT_EQ(texts[0].color, kBlack);
    EXPECT_TRUE(f.Of(CanvasOp::Circle).empty());
  }
}

// Nodes 1..3 share a point (node 1 outside the display group still counts);
// node 4 is within 4 of them, node 5 only of node 4. After an abnormal run
// the numbers stay at their nodes.
TEST(NodeLayer, CrowdedNumbersMoveUpByEarlierNeighbours) {
  struct Row {
    std::int16_t autoEscape;
    std::int32_t runState;
    std::vector<double> labelY;  // nodes 2..5
  };
  // The lift is (0.3 + 0.16 × earlier neighbours) × font size 10. Node 2 has one earlier neighbour
  // and gets 4.6, node 3 has two and gets 6.2, node 4 has three and gets 7.8. Without the
  // automatic shift the lift is 3 for all.
  const Row rows[] = {
      {1, 0, {0 + 10 * 0.46, 0 + 10 * 0.62, -3.9 + 10 * 0.78, 0 + 10 * 0.46}},
      {0, 0, {3, 3, -3.9 + 3, 3}},
      {1, 3, {3, 3, -3.9 + 3, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.autoEscape) + " after run state " + std::to_string(r.runState));
    NodePicture f;
    f.At(0, 0);
    f.At(0, 0);
    f.At(0, 0);
    // Nearness is judged on each axis separately: this node is 3.9 away from the first three in
    // both x and y, about 5.5 in a straight line, and still counts as crowded.
    f.At(3.9, -3.9);
    // Exactly 4 away in x from nodes 1 to 3, which is no longer within the limit, so only node 4
    // lifts this number.
    f.At(4, 0);
    f.ShowOnly({2, 3, 4, 5});
    f.doc.Session.Settings.ImgSet.ChkAutoNodeNo = r.autoEscape;
    f.in.RunState = static_cast<RunStateCode>(r.runState);
    f.Draw();
    const auto texts = f.Of(CanvasOp::Print);
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[i].text, " " + std::to_string(i + 2) + " ");
      EXPECT_NEAR(texts[i].y1, r.labelY[i], kNodeTol) << "node " << i + 2;
    }
  }
}

TEST(NodeLayer, NodesOfJointsGetNoNumber) {
  NodePicture f;
  for (int n = 0; n < 4; ++n) f.At(10.0 * n, 0);
  f.doc.Model.Model.Joints.Count = 1;
  f.doc.Model.Model.Joints.Rec[1].Node1 = 4;
  f.doc.Model.Model.Joints.Rec[1].Node2 = 2;
  f.doc.Model.Model.Joints.Rec[2].Node1 = 3;  // beyond the joint count: no joint
  f.Draw();
  const auto texts = f.Of(CanvasOp::Print);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, " 1 ");
  EXPECT_EQ(texts[1].text, " 3 ");
}

// Node 2 of three, circled by each selection of the window; one circle per
// condition that holds, however many of its alternatives do.
TEST(NodeLayer, HighlightCirclesForEachSelection) {
  struct Row {
    const char* what;
    std::function<void(NodePicture&)> set;
    int circles;
    int circlesAtNode3 = 0;
  };
  // The rows capture this helper and the next one by reference, so both must be declared before
  // the table and live as long as it does.
  const auto resultPage = [](NodePicture& f) {
    f.in.Pages.TabMain = 1;
    f.in.Pages.TabPost = 0;
  };
  const auto jointPage = [](NodePicture& f) {
    f.in.Pages.TabMain = 0;
    f.in.Pages.TabPre = 3;
    f.doc.Model.Model.Joints.Count = 1;
    // The joint runs from node 3 to node 2, so selecting its row circles both and accounts for the
    // extra circle at node 3.
    f.doc.Model.Model.Joints.Rec[1] = {.Node1 = 3, .Node2 = 2};
  };
  // Most selections come with a counterpart that lacks one requirement, such as the page, the
  // check box, the pick state or the count, while the node number stays set. That shows a leftover
  // node number alone draws no circle.
  const Row rows[] = {
      {"nothing selected", [](NodePicture&) {}, 0},
      {"point-load row on the material page",
       [](NodePicture& f) {
         f.in.Pages.TabMain = 2;
         f.in.LoadFGridRowNode = 2;
       },
       1},
      {"node row", [](NodePicture& f) { f.in.NodeGridRowNode = 2; }, 1},
      {"moment-load row", [](NodePicture& f) { f.in.LoadMGridRowNode = 2; }, 1},
      {"mass row", [](NodePicture& f) { f.in.MassFlagGridRowNode = 2; }, 1},
      {"row of node 3", [](NodePicture& f) { f.in.NodeGridRowNode = 3; }, 0, 1},
      {"node result row",
       [&](NodePicture& f) {
         resultPage(f);
         f.doc.View.ResultPages.Sel.selNodeNo = 2;
         f.doc.Session.Settings.MainPage.ChkNodeImg = 1;
       },
       1},
      {"node result row on another result page",
       [&](NodePicture& f) {
         resultPage(f);
         f.in.Pages.TabPost = 1;
         f.doc.View.ResultPages.Sel.selNodeNo = 2;
         f.doc.Session.Settings.MainPage.ChkNodeImg = 1;
       },
       0},
      {"node result row with its box off",
       [&](NodePicture& f) {
         resultPage(f);
         f.doc.View.ResultPages.Sel.selNodeNo = 2;
       },
       0},
      {"joint-force row",
       [&](NodePicture& f) {
         resultPage(f);
         f.doc.View.ResultPages.Sel.selSetuNodeNo = 2;
         // ChkNodeImg stays off here: the joint-force row depends on its own flag, not on the
         // check box of the node results.
         f.doc.View.ResultPages.Sel.setuLoadImgOn = 1;
       },
       1},
      {"node result row and node row",
       [&](NodePicture& f) {
         resultPage(f);
         f.doc.View.ResultPages.Sel.selNodeNo = 2;
         f.doc.Session.Settings.MainPage.ChkNodeImg = 1;
         // Both selections belong to the same condition, so they share one circle; the wall corner
         // in the next row is a separate condition and adds a second.
         f.in.NodeGridRowNode = 2;
       },
       1},
      {"node row and wall corner",
       [](NodePicture& f) {
         f.in.NodeGridRowNode = 2;
         f.in.GridWallPickStep = 1;
         f.in.GridWallCornerNode[4] = 2;
       },
       2},
      {"wall corner of a finished pick", [](NodePicture& f) { f.in.GridWallCornerNode[1] = 2; }, 0},
      {"current joint row: both its nodes",
       [&](NodePicture& f) {
         jointPage(f);
         f.in.SetugouGridRow = 1;
       },
       1, 1},
      {"current joint row on another input page",
       [&](NodePicture& f) {
         jointPage(f);
         f.in.Pages.TabPre = 2;
         f.in.SetugouGridRow = 1;
       },
       0},
      {"joint row beyond the joints",
       [&](NodePicture& f) {
         jointPage(f);
         // The record is filled and its row is current, but the joint count is still 1, so the row
         // must be ignored.
         f.doc.Model.Model.Joints.Rec[2] = {.Node1 = 2, .Node2 = 1};
         f.in.SetugouGridRow = 2;
       },
       0},
      {"group range pick",
       [](NodePicture& f) {
         f.in.GroupPickState = 1;
         f.in.GroupPickNode[2] = 2;
       },
       1},
      {"group pick not active", [](NodePicture& f) { f.in.GroupPickNode[1] = 2; }, 0},
      {"multiple selection",
       [](NodePicture& f) {
         f.in.MultiNodeSelCount = 1;
         f.in.MultiNodeSelFlag[2] = 1;
       },
       1},
      {"multiple selection ended", [](NodePicture& f) { f.in.MultiNodeSelFlag[2] = 1; }, 0},
      {"all five",
       [&](NodePicture& f) {
         // Joint row, load row, wall corner, group pick and multiple selection each add a circle
         // at node 2; the joint adds the single one at node 3.
         jointPage(f);
         f.in.SetugouGridRow = 1;
         f.in.LoadFGridRowNode = 2;
         f.in.GridWallPickStep = 2;
         f.in.GridWallCornerNode[1] = 2;
         f.in.GroupPickState = 1;
         f.in.GroupPickNode[1] = 2;
         f.in.MultiNodeSelCount = 3;
         f.in.MultiNodeSelFlag[2] = 1;
       },
       5, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    NodePicture f;
    f.At(-10, 0);
    f.At(7, 8);
    f.At(10, 0);
    r.set(f);
    f.Draw();
    const auto circles = f.Of(CanvasOp::Circle);
    // Must stop the row on a mismatch, since the loop below tells the nodes apart by position
    // alone.
    ASSERT_EQ(circles.size(), static_cast<std::size_t>(r.circles + r.circlesAtNode3));
    for (std::size_t i = 0; i < circles.size(); ++i) {
      const CanvasRecord& c = circles[i];
      // Circles are recorded in node order, so those of node 2 come first and the remainder
      // belongs to node 3.
      const bool node3 = i >= static_cast<std::size_t>(r.circles);
      EXPECT_NEAR(c.x1, node3 ? 10 : 7, kNodeTol);
      EXPECT_NEAR(c.y1, node3 ? 0 : 8, kNodeTol);
      EXPECT_NEAR(c.radius, kPick, kNodeTol);
      EXPECT_EQ(c.state.drawWidth, 3 * kW);
      EXPECT_EQ(c.color, kHighlight);
    }
  }
}

// In the grid-line detail view a node off the chosen plane loses its dot
// and circles and gets a grey number; the text colour ends black.
TEST(NodeLayer, NodesOffTheGridLinePlaneAreFaded) {
  // The second round differs only in the detail page and serves as the control: with 0 the plane
  // filter is off and node 2 keeps its dot, circle and black number.
  for (std::int16_t tabShosai : {1, 0}) {
    SCOPED_TRACE("detail page " + std::to_string(tabShosai));
    NodePicture f;
    f.At(-10, 0);
    f.At(10, 0);
    f.in.Pages = {.TabMain = 1, .TabPre = 0, .TabPost = 2, .TabShosai = tabShosai};
    // Only node 1 is marked as lying on the plane. Node 2 is the selected one, so its missing
    // circle shows that the filter overrides the selection.
    f.doc.View.ResultPages.ToriNodeFlag[1] = 1;
    f.doc.Session.Settings.ImgSet.ChkNodePntDsp = 1;
    f.in.LoadFGridRowNode = 2;
    f.pic.SetForeColor(RGB(1, 2, 3));
    f.Draw();
    const bool faded = tabShosai == 1;
    const auto texts = f.Of(CanvasOp::Print);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].color, kBlack);
    EXPECT_EQ(texts[1].color, faded ? kNodeGrey : kBlack);
    EXPECT_EQ(f.Of(CanvasOp::Circle).size(), faded ? 0u : 1u);
    std::size_t blackDots = 0;
    // The white anchors of the two numbers are PSet records too, so only the black ones are
    // counted as node dots.
    for (const CanvasRecord& d : f.Of(CanvasOp::PSet)) blackDots += d.color == kBlack;
    EXPECT_EQ(blackDots, faded ? 1u : 2u);
    EXPECT_EQ(f.pic.ForeColor(), kBlack);
  }
}

// Supports of shown nodes in number order; free nodes and nodes outside the
// display group get none; the plane filter does not apply.
TEST(NodeLayer, SupportsOfShownNodesInNumberOrder) {
  NodePicture f;
  const char* kinds[] = {"自由", "全固定", "ピン支持", "Ｚ解除", "強制変位"};
  for (int n = 0; n < 5; ++n) {
    const int node = f.At(10.0 * n, 0);
    f.doc.Model.Model.Nodes.Rec[node].SupportKind = kinds[n];
  }
  // Node 3, the pin support, is left out of the group, while node 1 is shown but free. Supports
  // are thus expected at nodes 2, 4 and 5 only.
  f.ShowOnly({1, 2, 4, 5});
  f.in.Pages = {.TabMain = 1, .TabPre = 0, .TabPost = 2, .TabShosai = 1};  // no node on the plane
  PictureView& v = f.doc.View.Picture;
  v.SupportSymbolUnit = 1;
  // No fit runs in this test, so the centre and half height are given by hand along with the
  // symbol size.
  v.Fit.CentreY = 0;
  v.Fit.HalfHeight = 10;
  // DrawSupports is called directly, not through Draw(), so the inputs must be handed over here or
  // the page setting would not reach it.
  f.ctx.In = f.in;
  DrawSupports(f.ctx);

  const auto& all = f.pic.Records();
  // Three records for the fixed support, three for the released one at node 4 and six for node 5.
  // The checks below rely on this order to find each symbol.
  ASSERT_EQ(all.size(), 3u + 3u + 6u);
  // The fixed support at node 2 (x 10): two legs and the ground line.
  const double legSums[] = {10 + 12, 10 + 8, 7 + 13};
  // The sum of both ends does not depend on the direction in which a line is drawn: the legs give
  // 22 and 18, the ground line from 7 to 13 gives 20.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(all[i].x1 + all[i].x2, legSums[i], kNodeTol);
  EXPECT_EQ(all[3].op, CanvasOp::Circle);
  EXPECT_NEAR(all[3].x1, 30, kNodeTol);
  for (std::size_t i = 6; i < all.size(); ++i) {
    // The middle of every piece must lie within 1.5 of x 40, whichever side of the square it
    // belongs to.
    EXPECT_NEAR((all[i].x1 + all[i].x2) / 2, 40, 1.5 + kNodeTol);  // the square around node 5
  }
}

}  // namespace
}  // namespace frame
