/*
 * Builds tiny pictures by hand and asks the hit test what lies under a pointer. The geometric
 * tests come first, checking the distance to a segment and the square around a node, and the scene
 * tests then run the node and member searches on top of them. Those scenes share one fixture whose
 * tables are filled by node and member number, and a search answers 0 when nothing is hit.
 */
#include "frame/picking/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace frame {
namespace {

// The member test is the distance from the pointer to the segment: the hit
// zone is the same at both ends, whatever the segment's direction.
TEST(HitTest, MemberIsUnderThePointerWithinTheToleranceOfTheSegment) {
  struct Case {
    PicturePoint A, B, P;
    bool Hit;
  };
  const PicturePoint o{0, 0}, e{10, 0}, up{0, 10};
  // The tolerance is 1 and the limit itself is outside: (5, 0.99) hits and (5, -1) does not. Past
  // an end the zone is round: from (0, 10), the point (0.7, 10.7) is 0.99 away and hits, while
  // (0.8, 10.8) is 1.13 away and misses. A segment of no length acts as a point.
  for (const Case& c : {
           Case{o, e, {-0.5, 0}, true},  Case{o, e, {8.9, 0}, true},   Case{o, e, {9.5, 0}, true},
           Case{o, e, {10.5, 0}, true},  Case{o, e, {-1.2, 0}, false}, Case{o, e, {11.2, 0}, false},
           Case{o, e, {5, 0.99}, true},  Case{o, e, {5, -1}, false},   Case{e, o, {10.5, 0}, true},
           Case{o, up, {0, 10.5}, true}, Case{o, up, {0.7, 10.7}, true}, Case{o, up, {0.8, 10.8}, false},
           Case{o, o, {0.5, 0.5}, true}, Case{o, o, {1, 0}, false},
       }) {
    EXPECT_EQ(SegmentUnderPointer(c.A, c.B, c.P, 1.0), c.Hit)
        << "(" << c.A.X << "," << c.A.Y << ")-(" << c.B.X << "," << c.B.Y << ") at (" << c.P.X << "," << c.P.Y << ")";
  }
}

// Against an independent construction: the nearest point of a densely
// sampled segment.
TEST(HitTest, DistanceToSegmentAgreesWithSampledSegmentOnRandomCases) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-100, 100);
  for (int i = 0; i < 300; ++i) {
    const PicturePoint a{u(rng), u(rng)}, b{u(rng), u(rng)}, p{u(rng), u(rng)};
    double best = 1e300;
    for (int k = 0; k <= 20000; ++k) {
      const double t = k / 20000.0;
      best = std::min(best, std::hypot(p.X - (a.X + t * (b.X - a.X)), p.Y - (a.Y + t * (b.Y - a.Y))));
    }
    // A segment here is at most about 283 long, so samples lie at most 0.0142 apart and the
    // nearest one is within 0.0071 of the true foot point; 0.02 leaves room for that.
    EXPECT_NEAR(DistanceToSegment(a, b, p), best, 0.02);
    // Sampling can only overestimate the distance, so this side needs no more than rounding slack.
    EXPECT_LE(DistanceToSegment(a, b, p), best + 1e-9);
  }
}

TEST(HitTest, NodeSquareIsStrictInBothDirections) {
  const PicturePoint at{10, 20};
  EXPECT_FALSE(PointUnderPointer(at, {11, 20}, 1));
  EXPECT_FALSE(PointUnderPointer(at, {10, 19}, 1));
  EXPECT_TRUE(PointUnderPointer(at, {10.99, 20.99}, 1));  // diagonal up to √2 × tolerance
}

// Scene tables filled by number. Numbers start at 1, because 0 stands for "no node" in a member's
// ends and for "nothing found" in a search result.
struct SceneFixture : testing::Test {
  ModelTables model;
  PictureView picture;
  ViewState view;
  PickScene Scene() const { return {model, picture, view}; }
  void Node(int n, double x, double y) {
    // The count follows the highest number given, so nodes may be added in any order. The explicit
    // int is needed because the count is 16 bits wide and n is not.
    model.Nodes.Count = static_cast<std::int16_t>(std::max<int>(model.Nodes.Count, n));
    picture.NodePic[static_cast<std::size_t>(n)] = {x, y};
  }
  void Member(int e, int a, int b) {
    model.Elems.Count = static_cast<std::int16_t>(std::max<int>(model.Elems.Count, e));
    model.Elems.Rec[e].StartNode = static_cast<std::int16_t>(a);
    model.Elems.Rec[e].EndNode = static_cast<std::int16_t>(b);
  }
};

TEST_F(SceneFixture, OverlappingItemsGiveTheHighestNumberUnlessShiftIsHeld) {
  Node(1, 0, 0);
  Node(2, 0, 0);
  Node(3, 10, 0);
  Member(1, 1, 3);
  Member(2, 2, 3);
  EXPECT_EQ(FindNodeAt(Scene(), {0.2, 0.2}, 1, ShiftOrder(0)), 2);
  EXPECT_EQ(FindNodeAt(Scene(), {0.2, 0.2}, 1, ShiftOrder(1)), 1);
  // The last argument leaves node 2 out, so the search goes on to node 1 lying beneath it.
  EXPECT_EQ(FindNodeAt(Scene(), {0.2, 0.2}, 1, SearchOrder::HighestFirst, 2), 1);
  EXPECT_EQ(FindElementAt(Scene(), {5, 0.5}, 1, ShiftOrder(0)), 2);
  EXPECT_EQ(FindElementAt(Scene(), {5, 0.5}, 1, ShiftOrder(4)), 1);
  EXPECT_EQ(FindElementAt(Scene(), {5, 0.5}, 1, SearchOrder::HighestFirst, [](int e) { return e != 2; }), 1);
  EXPECT_EQ(FindElementAt(Scene(), {5, 3}, 1, SearchOrder::HighestFirst), 0);
}

TEST_F(SceneFixture, DisplayGroupAndBrokenMembersNeverCount) {
  Node(1, 0, 0);
  Node(2, 10, 0);
  Member(1, 1, 2);
  Member(2, 1, 0);  // no end node
  view.GroupDspOn = 1;
  view.GroupNodeIn[2] = 1;
  EXPECT_EQ(FindNodeAt(Scene(), {0, 0}, 1, SearchOrder::HighestFirst), 0);
  EXPECT_EQ(FindNodeAt(Scene(), {10, 0}, 1, SearchOrder::HighestFirst), 2);
  // Member 1 runs to node 2, which is in the group, but the member itself is not yet listed, and
  // that decides.
  EXPECT_EQ(FindElementAt(Scene(), {5, 0}, 1, SearchOrder::HighestFirst), 0);
  view.GroupElemIn[1] = 1;
  view.GroupElemIn[2] = 1;
  // Member 2 is now in the group and comes first in this order, and it starts at node 1 close to
  // the pointer; it must still be passed over for lack of an end node.
  EXPECT_EQ(FindElementAt(Scene(), {0.2, 0}, 1, SearchOrder::HighestFirst), 1);
}

}  // namespace
}  // namespace frame
