// Editing on the picture without a window: the snap, the reach of the
// pointer in the model's length unit whatever unit it is shown in, which
// node a press of each mode takes, the refusals of an add, the nodes added
// with every pattern's loads following them, the drag that never passes a
// neighbour, and the view dragged and zoomed by a window.

#include <gtest/gtest.h>

#include <cmath>

#include "beam/document/beam_model_ops.h"
#include "beam/view/mouse_edit.h"

namespace beam {
namespace {

BeamModel BeamAt(std::initializer_list<double> xs) {
  BeamModel m;
  for (double x : xs) {
    BeamNode& n = m.Nodes.Rec[++m.Nodes.Count];
    n.X = x;
    n.MaterialNo = 1;
  }
  m.Patterns.Current = 1;
  return m;
}

PictureFrame FrameOf(const BeamModel& m, double zoom = 1) { return *FitBeamPicture(m.Nodes, 0, zoom); }

TEST(BeamMouseSnap, ToThePitchInTheLengthUnit) {
  BeamSizeSettings s;
  s.OptSnap = 1;
  s.SnapPitch = 50;
  EXPECT_DOUBLE_EQ(SnapPointerX(1237, s, 1), 1250);
  EXPECT_DOUBLE_EQ(SnapPointerX(1224, s, 1), 1200);
  EXPECT_DOUBLE_EQ(SnapPointerX(123.7, s, 0.1), 125);
  EXPECT_NEAR(SnapPointerX(1.237, s, 0.001), 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(SnapPointerX(-1237, s, 1), -1250);
  s.SnapPitch = 0;
  EXPECT_DOUBLE_EQ(SnapPointerX(1237, s, 1), 1237) << "no pitch, no snap";
  s.SnapPitch = 50;
  s.OptSnap = 0;
  EXPECT_DOUBLE_EQ(SnapPointerX(1237, s, 1), 1237);
  EXPECT_DOUBLE_EQ(SnapPointerX(5e6, s, 1), 1e6);
  EXPECT_DOUBLE_EQ(SnapPointerX(-5e6, s, 1), -1e6);
  EXPECT_DOUBLE_EQ(ThreeDecimals(1.23456), 1.235);
}

TEST(BeamMousePick, TheReachIsTheSameInEveryLengthUnit) {
  // One beam of 10 m in mm, cm and m: the pick radius is 1.5 % of the
  // length, so 140 mm from a node reaches it and 160 mm does not.
  for (const double unit : {1.0, 0.1, 0.001}) {
    SCOPED_TRACE(unit);
    const BeamModel m = BeamAt({0, 4000 * unit, 10000 * unit});
    const PictureFrame f = FrameOf(m);
    EXPECT_EQ(NodeToSelect(m.Nodes, 4140 * unit, f), 2);
    EXPECT_EQ(NodeToSelect(m.Nodes, 4160 * unit, f), 0);
    EXPECT_EQ(NodeToMove(m.Nodes, 3860 * unit, f), 2);
    EXPECT_EQ(NodeToDelete(m.Nodes, 4100 * unit, f), 2);
  }
}

TEST(BeamMousePick, WhichNodeEachModeTakes) {
  const BeamModel m = BeamAt({0, 1000, 1100, 1200, 5000});
  const PictureFrame f = FrameOf(m);  // reach 75
  // Move: the first and the last node never; the nearest of several.
  EXPECT_EQ(NodeToMove(m.Nodes, 10, f), 0);
  EXPECT_EQ(NodeToMove(m.Nodes, 4990, f), 0);
  EXPECT_EQ(NodeToMove(m.Nodes, 1060, f), 3);
  EXPECT_EQ(NodeToMove(m.Nodes, 1050, f), 0) << "half-way between two: neither";
  // Delete: the nearer of two within reach, the ends too.
  EXPECT_EQ(NodeToDelete(m.Nodes, 1040, f), 2);
  EXPECT_EQ(NodeToDelete(m.Nodes, 1140, f), 3);
  EXPECT_EQ(NodeToDelete(m.Nodes, 10, f), 1);
  EXPECT_EQ(NodeToDelete(m.Nodes, 4990, f), 5);
  EXPECT_EQ(NodeToDelete(m.Nodes, 3000, f), 0);
  // Select: the highest within reach.
  EXPECT_EQ(NodeToSelect(m.Nodes, 1040, f), 3);
  // Spans: strictly inside.
  EXPECT_EQ(SpanAt(m.Nodes, 3000), 4);
  EXPECT_EQ(SpanAt(m.Nodes, 500), 1);
  EXPECT_EQ(SpanAt(m.Nodes, 1000), 0);
  EXPECT_EQ(SpanAt(m.Nodes, -5), 0);
}

TEST(BeamMousePick, MovingConditionsByTheirPositions) {
  BeamModel m = BeamAt({0, 6000});
  m.MoveNodes.BaseX[2] = 1000;
  m.MoveNodes.Count = 2;
  m.MoveNodes.Rec[1] = {1, 3000};
  m.MoveNodes.Rec[2] = {2, 2050};
  const PictureFrame f = FrameOf(m);  // reach 90
  EXPECT_EQ(MoveNodeToSelect(m.MoveNodes, 3040, f), 1) << "the first within reach, not the nearest";
  EXPECT_EQ(MoveNodeToSelect(m.MoveNodes, 3100, f), 2);
  EXPECT_EQ(MoveNodeToSelect(m.MoveNodes, 200, f), 0);
  EXPECT_DOUBLE_EQ(DraggedBaseX(m.MoveNodes, 2, 4000.0004), 4000 - 2050);
}

TEST(BeamMouseDrag, OnlyTheHeldBasePointsBoxStaysOpen) {
  MoveNodeTable move;
  move.Count = 3;
  move.Rec[1] = {4, 100};
  move.Rec[2] = {7, 200};
  move.Rec[3] = {4, 300};
  for (int held : {1, 2, 3}) {
    const auto boxes = BasePointBoxes(move, held);
    const int base = move.Rec[held].BaseNo;
    for (int b = 1; b <= kBasePoints; ++b) {
      const BasePointBox& box = boxes[static_cast<size_t>(b - 1)];
      EXPECT_EQ(box.Enabled, b == base) << held << " " << b;
      EXPECT_EQ(box.Back, b == base ? platform::RGB(255, 255, 192) : platform::RGB(255, 255, 255)) << held << " " << b;
    }
  }
  // Released, or a number outside the table: every box open and white.
  for (int held : {0, 4, -1}) {
    for (const BasePointBox& box : BasePointBoxes(move, held)) {
      EXPECT_TRUE(box.Enabled) << held;
      EXPECT_EQ(box.Back, platform::RGB(255, 255, 255)) << held;
    }
  }
}

TEST(BeamMousePick, AClickChoosesTheRowOfThePageShown) {
  BeamModel m = BeamAt({0, 3000, 6000});
  m.Nodes.Rec[2].MaterialNo = 7;
  m.MoveNodes.BaseX[1] = 1000;
  m.MoveNodes.Count = 1;
  m.MoveNodes.Rec[1] = {1, 3500};  // at 4500
  const PictureFrame f = FrameOf(m);  // reach 90
  using K = PicturePick::Kind;
  struct Case {
    int Page;
    bool BaseMove;
    double X;
    PicturePick Want;
  } cases[] = {
      {0, false, 3040, {K::Node, 2}},
      {0, false, 5990, {K::Node, 3}},
      {0, false, 1500, {}},  // a span on the node page: nothing
      {1, false, 3040, {K::Element, 2}},
      {1, false, 5990, {K::Element, 2}},  // the last node: the span before it
      {1, false, 4000, {K::Material, 7}},
      {1, false, 1500, {K::Material, 1}},
      {1, false, 7000, {}},
      {3, false, 4460, {K::MoveNode, 1}},
      {3, false, 3000, {K::MoveNode, 0}},
      {3, true, 4460, {}},  // base points dragged
      {2, false, 3000, {}},
      {4, false, 3000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.Page << " x " << c.X);
    EXPECT_EQ(PickForPage(m, c.Page, c.BaseMove, c.X, f), c.Want);
  }
}

TEST(BeamMouseAdd, RefusalsAndThePlaceOfTheNewNode) {
  BeamSizeSettings s;
  s.OptSnap = 1;
  s.SnapPitch = 50;
  BeamModel m = BeamAt({0, 3000, 6000});
  PictureFrame f = FrameOf(m);
  NodeAddition a = PlanNodeAddition(m, 1237, f, s, 1);
  ASSERT_TRUE(a.Adds()) << a.Refusal;
  EXPECT_EQ(a.Index, 2);
  EXPECT_DOUBLE_EQ(a.X, 1250);
  // Outside the beam, and at its end (where no node follows).
  EXPECT_EQ(PlanNodeAddition(m, -10, f, s, 1).Refusal, "はりの範囲をはずれています．");
  EXPECT_EQ(PlanNodeAddition(m, 6010, f, s, 1).Refusal, "はりの範囲をはずれています．");
  EXPECT_EQ(PlanNodeAddition(m, 6000, f, s, 1).Refusal, "はりの範囲をはずれています．");
  EXPECT_EQ(PlanNodeAddition(m, 5990, f, s, 1).Refusal, "はりの範囲をはずれています．") << "snapped onto the end";
  // On an existing node: nothing, without a message.
  a = PlanNodeAddition(m, 3010, f, s, 1);
  EXPECT_FALSE(a.Adds());
  EXPECT_TRUE(a.Refusal.empty());
  // At the start: snapped onto the first node, nothing either.
  EXPECT_FALSE(PlanNodeAddition(m, 0, f, s, 1).Adds());
  // A full table: 95 nodes and 4 moving conditions.
  BeamModel full = BeamAt({0, 6000});
  full.Nodes.Count = 95;
  for (int i = 1; i <= 95; ++i) full.Nodes.Rec[i].X = i * 10.0;
  full.MoveNodes.Count = 4;
  EXPECT_EQ(PlanNodeAddition(full, 500, FrameOf(full), s, 1).Refusal, "これ以上、節点の追加はできません．");
  // A beam without length has no frame of its own; the plan says so.
  PictureFrame flat = f;
  flat.BeamLength = 0;
  EXPECT_EQ(PlanNodeAddition(m, 100, flat, s, 1).Refusal, "先に梁の全長を入力してください．");
}

TEST(BeamMouseAdd, EveryPatternsLoadsFollowTheirNodes) {
  BeamModel m = BeamAt({0, 3000, 6000});
  m.Patterns.Rec[1].Loads.P[3] = 7;
  m.Patterns.Rec[5].Loads.P[2] = 9;
  m.Patterns.Rec[5].Loads.M[3] = 4;
  LoadLoadWork(m);
  BeamSizeSettings s;
  s.OptSnap = 0;
  const NodeAddition a = PlanNodeAddition(m, 1500.0004, FrameOf(m), s, 1);
  ASSERT_TRUE(a.Adds());
  AddNode(m, a);
  ASSERT_EQ(m.Nodes.Count, 4);
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[2].X, 1500);
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, kSupportFree);
  EXPECT_EQ(m.Patterns.Rec[1].Loads.P[4], 7);
  EXPECT_EQ(m.LoadWork.P[4], 7);
  EXPECT_EQ(m.Patterns.Rec[5].Loads.P[3], 9);
  EXPECT_EQ(m.Patterns.Rec[5].Loads.M[4], 4);
  EXPECT_EQ(m.Patterns.Rec[5].Loads.P[2], 0);
}

TEST(BeamMouseDrag, ANodeStaysBetweenItsNeighbours) {
  const BeamModel m = BeamAt({0, 3000, 6000});
  EXPECT_EQ(DraggedNodeX(m.Nodes, 2, 4500.00049), std::optional<double>(4500));
  EXPECT_FALSE(DraggedNodeX(m.Nodes, 2, 6000));
  EXPECT_FALSE(DraggedNodeX(m.Nodes, 2, 7000));
  EXPECT_FALSE(DraggedNodeX(m.Nodes, 2, 0));
  EXPECT_FALSE(DraggedNodeX(m.Nodes, 1, 100)) << "the ends never move";
  EXPECT_FALSE(DraggedNodeX(m.Nodes, 3, 5000));
}

TEST(BeamMouseView, DragsAndZoomWindows) {
  const BeamModel m = BeamAt({0, 6000});
  const PictureFrame f = FrameOf(m);  // window -600..6600, PicUnit 60
  const double w = f.ScaleX2 - f.ScaleX1;
  // A window over the view's second quarter drawn left to right: a quarter
  // of the zoom, its middle the view's middle.
  const auto in = ZoomWindow(0, 1, f.ScaleX1 + w / 4, f.ScaleX1 + w / 2, f);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->Zoom, 0.25, 1e-12);
  const auto zoomed = FitBeamPicture(m.Nodes, in->PanX, in->Zoom);
  EXPECT_NEAR(zoomed->ScaleX1, f.ScaleX1 + w / 4, 1e-9);
  EXPECT_NEAR(zoomed->ScaleX2, f.ScaleX1 + w / 2, 1e-9);
  // The same window drawn right to left widens the view four times.
  const auto out = ZoomWindow(0, 1, f.ScaleX1 + w / 2, f.ScaleX1 + w / 4, f);
  ASSERT_TRUE(out);
  EXPECT_NEAR(out->Zoom, 4, 1e-12);
  // 5 % of the view or less: nothing.
  EXPECT_FALSE(ZoomWindow(0, 1, 1000, 1000 + 0.05 * w, f));
  EXPECT_TRUE(ZoomWindow(0, 1, 1000, 1000 + 0.051 * w, f));
  // Real time: the zoom stops at 0.01; the pan moves against the pointer.
  EXPECT_DOUBLE_EQ(RealTimeZoom(0.5, 1e6, 0, f.PicUnit), 0.01);
  EXPECT_DOUBLE_EQ(RealTimeZoom(1, 2400, 0, f.PicUnit), 0.5);  // 2400 / 80 / 60
  EXPECT_DOUBLE_EQ(RealTimePan(0, 4800, 0, f.PicUnit), -1);
  EXPECT_DOUBLE_EQ(ReleasedPan(0, 0, 3600, f.PicUnit), 1);
}

}  // namespace
}  // namespace beam
