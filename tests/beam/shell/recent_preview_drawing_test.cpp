/*
 * Draws small beam previews on a recording canvas and checks the records it keeps: lines, dots,
 * circles, colours, pen widths and the scale window. Node positions and support kinds go in
 * through PreviewOf, and symbols are told from the beam by their pen width. The return value of
 * the drawing call is the caption with the total length, empty when there is nothing to draw.
 */
#include "beam/shell/recent_preview_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/recording_canvas.h"

namespace beam {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;

// The list counts from 0 but the preview's nodes count from 1, so the first pair goes to Nodes[1].
BeamPreviewData PreviewOf(const std::vector<std::pair<double, const char*>>& nodes) {
  BeamPreviewData d;
  d.LengthUnit = "(mm)";
  d.NodeCount = static_cast<int>(nodes.size());
  for (int i = 1; i <= d.NodeCount; ++i) {
    d.Nodes[i].X = nodes[static_cast<std::size_t>(i - 1)].first;
    d.Nodes[i].SupportKind = nodes[static_cast<std::size_t>(i - 1)].second;
  }
  return d;
}

// The lines drawn from width-2 passes whose start is at x.
std::vector<CanvasRecord> SymbolLinesAt(const platform::RecordingCanvas& pic, double x) {
  std::vector<CanvasRecord> lines;
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) {
    // The beam itself is drawn with width 1, so width 2 leaves only symbol lines. Just the start
    // point is compared: a line that merely ends at x isn't counted, so the counts below depend on
    // the direction in which lines are drawn.
    if (r.state.drawWidth == 2 && std::abs(r.x1 - x) < 1e-9) lines.push_back(r);
  }
  return lines;
}

TEST(BeamRecentPreviewDrawing, TheBeamItsNodesAndTheScaleWindow) {
  platform::RecordingCanvas pic(473, 241);
  const BeamPreviewData d = PreviewOf({{0, kSupportFree}, {4000, kSupportFree}, {10000, kSupportFree}});
  EXPECT_EQ(DrawBeamRecentPreview(pic, d), "全長= 10000 (mm)");
  // The window is 1.2 times the length and centred on the beam: 10000 gives a width of 12000, and
  // the left edge is 5000 - 6000 = -1000. The height is negative so that y grows upwards, from -24
  // at the bottom to 26 at the top.
  EXPECT_DOUBLE_EQ(pic.ScaleLeft(), 5000 - 6000);
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 12000);
  EXPECT_DOUBLE_EQ(pic.ScaleTop(), 26);
  EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -50);

  const std::vector<CanvasRecord> lines = pic.RecordsOf(CanvasOp::Line);
  // One line per span, so three nodes give two lines; the second runs from node 2 at 4000 to node
  // 3 at 10000.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].state.drawWidth, 1);
  EXPECT_EQ(lines[0].color, platform::RGB(0, 0, 0));
  EXPECT_DOUBLE_EQ(lines[1].x1, 4000);
  EXPECT_DOUBLE_EQ(lines[1].x2, 10000);
  const std::vector<CanvasRecord> dots = pic.RecordsOf(CanvasOp::PSet);
  ASSERT_EQ(dots.size(), 3u);
  for (const CanvasRecord& dot : dots) {
    EXPECT_EQ(dot.color, platform::RGB(255, 0, 0));
    EXPECT_EQ(dot.state.drawWidth, 4);
  }
}

TEST(BeamRecentPreviewDrawing, SupportSymbolsByKindAndPlace) {
  platform::RecordingCanvas pic(473, 241);
  const BeamPreviewData d = PreviewOf({{0, kSupportFixed},
                                       {2000, kSupportFixed},
                                       {4000, kSupportPinned},
                                       {6000, kSupportSpring},
                                       {8000, kSupportSpringOld},
                                       {10000, kSupportFixed}});
  DrawBeamRecentPreview(pic, d);
  const double u = 100;  // a hundredth of the length
  // The left wall: its post and five hatch lines and the stub; the right
  // wall six.
  EXPECT_EQ(SymbolLinesAt(pic, 0).size(), 7u);
  // Post, stub and hatch lines add up to 1 + 1 + 5 = 7 at the left end and 1 + 1 + 6 = 8 here.
  EXPECT_EQ(SymbolLinesAt(pic, 10000).size(), 8u);
  // An inner fixed support: circle and cross.
  const std::vector<CanvasRecord> circles = pic.RecordsOf(CanvasOp::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 2000);
  EXPECT_DOUBLE_EQ(circles[0].y1, 0.2);
  EXPECT_DOUBLE_EQ(circles[0].radius, 1.4 * u);
  EXPECT_EQ(circles[0].color, platform::RGB(0, 0, 0));
  // Both strokes of the cross start on its left side, one unit before the node, at 2000 - 100 =
  // 1900.
  EXPECT_EQ(SymbolLinesAt(pic, 2000 - u).size(), 2u);
  // The pin: a triangle below the beam.
  const std::vector<CanvasRecord> pin = SymbolLinesAt(pic, 4000);
  // Two of the triangle's sides start at the node. The first goes to 4000 + 200 = 4200 at a height
  // of -3.4.
  ASSERT_EQ(pin.size(), 2u);
  EXPECT_DOUBLE_EQ(pin[0].x2, 4000 + 2 * u);
  EXPECT_DOUBLE_EQ(pin[0].y2, -3.4);
  // Both spellings of the spring: its eight lines, the foot at -8.
  for (double x : {6000.0, 8000.0}) {
    const std::vector<CanvasRecord> spring = SymbolLinesAt(pic, x);
    ASSERT_EQ(spring.size(), 3u) << x;  // the lines that start on the node's X
    EXPECT_DOUBLE_EQ(spring.back().y2, -8) << x;
  }
}

TEST(BeamRecentPreviewDrawing, MovingConditionsAreGreyFixedMarksEvenAtAnEnd) {
  platform::RecordingCanvas pic(473, 241);
  BeamPreviewData d = PreviewOf({{0, kSupportPinned}, {6000, kSupportPinned}});
  // A moving condition is placed from BaseX plus its own offset, not from the node's X of 6000:
  // 1000 - 1000 = 0 and 1000 + 2000 = 3000.
  d.BaseX[2] = 1000;
  d.MoveCount = 2;
  d.MoveNodes[1] = {2, -1000, kSupportFixed};  // at 0, the beam's end
  d.MoveNodes[2] = {2, 2000, kSupportPinned};  // at 3000
  DrawBeamRecentPreview(pic, d);
  const std::vector<CanvasRecord> circles = pic.RecordsOf(CanvasOp::Circle);
  // Both beam ends are pinned, so this circle can only come from the moving fixed condition. At x
  // = 0 an ordinary fixed support would be drawn as a wall.
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 0);
  EXPECT_EQ(circles[0].color, platform::RGB(180, 180, 180));
  const std::vector<CanvasRecord> pin = SymbolLinesAt(pic, 3000);
  ASSERT_EQ(pin.size(), 2u);
  EXPECT_EQ(pin[0].color, platform::RGB(0, 0, 0));  // the lines stay black
}

TEST(BeamRecentPreviewDrawing, NothingIsDrawnForOneNodeOrNoLength) {
  // One node, and two nodes at the same X, both give a length of 0, which leaves no width for the
  // scale window. The background is still set to white.
  for (const BeamPreviewData& d : {PreviewOf({{5, kSupportFixed}}), PreviewOf({{5, kSupportFixed}, {5, kSupportFixed}})}) {
    platform::RecordingCanvas pic(473, 241);
    EXPECT_EQ(DrawBeamRecentPreview(pic, d), "");
    EXPECT_TRUE(pic.RecordsOf(CanvasOp::Line).empty());
    EXPECT_TRUE(pic.RecordsOf(CanvasOp::PSet).empty());
    EXPECT_EQ(pic.BackColor(), platform::RGB(255, 255, 255));
  }
}

}  // namespace
}  // namespace beam
