#include "frame/drawing/structure_addition_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/generate/structure_addition.h"
#include "platform/core/recording_canvas.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;

const double kCosEl = std::cos(35.26438968 * std::numbers::pi / 180);  // the preview's elevation

// Two nodes on one vertical line, 10 apart: node 1 low, node 2 high in the
// fitted picture; optionally a member between them.
AddStructure Column(bool withMember = false) {
  AddStructure a;
  ModelTables& m = a.Model;
  m.Nodes.Count = 2;
  m.Nodes.Rec[2].Z = 10;
  if (withMember) {
    m.Elems.Count = 1;
    m.Elems.Rec[1].StartNode = 1;
    m.Elems.Rec[1].EndNode = 2;
    m.Elems.Rec[1].Material = 1;
  }
  return a;
}

const FrameDoc& Doc() {
  static const std::unique_ptr<FrameDoc> doc = std::make_unique<FrameDoc>();
  return *doc;
}

AddPreviewSettings Plain() {
  AddPreviewSettings s;
  s.AxisMarkPos = 0;
  s.ShowMatNo = false;
  return s;
}

std::vector<CanvasRecord> Draw(const AddStructure& a, const AddPreviewSettings& s, const FrameDoc& doc = Doc()) {
  platform::RecordingCanvas c(400, 300);
  EXPECT_TRUE(DrawAddPreview(c, doc.Session.Settings.ImgSet, a.Model, a.MaxAccel, s));
  return c.Records();
}

// Base unit of the column fixture on a 400 × 300 picture.
double ColumnBase() {
  platform::RecordingCanvas c(400, 300);
  return 2 * (6 * kCosEl) / 100 * 8000 / c.HeightTwips();
}

// The records the support symbols add: what the pass draws with them on
// that it does not draw with them off (they come between nodes and members).
std::vector<CanvasRecord> SymbolRecords(const AddStructure& a, const FrameDoc& doc = Doc()) {
  AddPreviewSettings s = Plain();
  const std::vector<CanvasRecord> off = Draw(a, s, doc);
  s.ShowSupports = true;
  const std::vector<CanvasRecord> on = Draw(a, s, doc);
  std::size_t first = 0;
  while (first < off.size() && on[first].op == off[first].op && on[first].x1 == off[first].x1 &&
         on[first].y1 == off[first].y1) {
    ++first;
  }
  return {on.begin() + static_cast<std::ptrdiff_t>(first),
          on.begin() + static_cast<std::ptrdiff_t>(first + on.size() - off.size())};
}

int Count(const std::vector<CanvasRecord>& r, CanvasOp op) {
  return static_cast<int>(std::count_if(r.begin(), r.end(), [op](const CanvasRecord& x) { return x.op == op; }));
}

// Farthest reach of the lines above (+) or below (-) the node, in base units.
double Reach(const std::vector<CanvasRecord>& r, double nodeY, bool up) {
  double best = 0;
  for (const CanvasRecord& x : r) {
    if (x.op != CanvasOp::Line) continue;
    for (double y : {x.y1, x.y2}) best = up ? std::max(best, y - nodeY) : std::min(best, y - nodeY);
  }
  return best / ColumnBase();
}

TEST(StructureAdditionPreview, SupportSymbolsOfEveryKind) {
  struct Case {
    const char* kind;
    int node;  // 1 low, 2 high
    int lines, circles, prints;
    double above, below;  // reach in units (the default size makes the unit the base unit)
  };
  const Case cases[] = {
      {"全固定", 1, 3, 0, 0, 0, -3.4},
      {"全固定", 2, 3, 0, 0, 3.4, 0},
      {"柱脚", 1, 4, 0, 0, 0, -3.4},
      {"柱脚", 2, 4, 0, 0, 3.4, 0},
      {"Ｚ＋自由", 2, 4, 0, 0, 0, -3.4},  // always below
      {"Ｚ－自由", 1, 4, 0, 0, 3.4, 0},   // always above
      {"ピン支持", 1, 3, 1, 0, 0, -3.4},
      {"ﾋﾟﾝ支持", 2, 3, 1, 0, 3.4, 0},
      {"Ｚ解除", 1, 2, 1, 0, 3.5, -3.5},
      {"Ｘ固定", 1, 4, 1, 0, 3.5, -3.5},
      {"Ｙ固定", 1, 4, 1, 0, 3.5, -3.5},
      {"Ｚ固定", 1, 4, 1, 0, 0, 0},
      {"バネ支持", 1, 21, 0, 0, 0, -6.5},
      {"バネ支持", 2, 21, 0, 0, 6.5, 0},
      {"強制変位", 1, 6, 0, 0, 1.5, -1.5},
      {"ＸＹ回転", 1, 3, 1, 1, 0, -3.4},
      {"ＸＹ回転", 2, 3, 1, 1, 3.4, 0},
      {"回転", 1, 3, 1, 1, 0, -3.4},
      {"Ｚ－固定", 1, 0, 0, 0, 0, 0},  // a kind of the model picture only
      {"自由", 1, 0, 0, 0, 0, 0},
      {"転", 1, 0, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.kind) + " at node " + std::to_string(k.node));
    AddStructure a = Column();
    a.Model.Nodes.Rec[k.node].SupportKind = k.kind;
    const std::vector<CanvasRecord> r = SymbolRecords(a);
    EXPECT_EQ(Count(r, CanvasOp::Line), k.lines);
    EXPECT_EQ(Count(r, CanvasOp::Circle), k.circles);
    EXPECT_EQ(Count(r, CanvasOp::Print), k.prints);
    if (std::string(k.kind) == "Ｚ固定") continue;  // its rails lie flat: no fixed reach to check
    const double nodeY = k.node == 1 ? 0 : 10 * kCosEl;
    EXPECT_NEAR(Reach(r, nodeY, true), k.above, 1e-9);
    EXPECT_NEAR(Reach(r, nodeY, false), k.below, 1e-9);
  }
}

TEST(StructureAdditionPreview, GroundLineWidthAndRotationLabel) {
  AddStructure a = Column();
  a.Model.Nodes.Rec[1].SupportKind = "全固定";
  a.Model.Nodes.Rec[2].SupportKind = "ＸＹ回転";
  const std::vector<CanvasRecord> r = SymbolRecords(a);
  const double u = ColumnBase();
  // Support size 5: the ground line is 3 pixels wide, the legs 1; the line
  // is 6 units long, 3.4 units below the low node.
  ASSERT_EQ(r.size(), 8U);
  EXPECT_EQ(r[0].state.drawWidth, 1);
  EXPECT_EQ(r[2].state.drawWidth, 3);
  EXPECT_NEAR(r[2].x2 - r[2].x1, 6 * u, 1e-9);
  EXPECT_NEAR(r[2].y1, -3.4 * u, 1e-9);
  // The label of the high node's rotation symbol: the kind without 回転,
  // above the ground line by 0.27 font sizes.
  const CanvasRecord& label = r.back();
  EXPECT_EQ(label.op, CanvasOp::Print);
  EXPECT_EQ(label.text, "ＸＹ");
  EXPECT_NEAR(label.y1, 10 * kCosEl + 3.4 * u + 0.27 * 12 * u, 1e-9);
  // A support size below 4 makes every line 1 pixel wide.
  AddPreviewSettings s = Plain();
  s.ShowSupports = true;
  s.SupSizeText = "3";
  s.NodePointSizeText = "1";
  for (const CanvasRecord& x : Draw(a, s)) EXPECT_EQ(x.state.drawWidth, 1);
}

TEST(StructureAdditionPreview, SpringWidth) {
  // A low spring is thin; a high one keeps the width in force, here the
  // node points' width of 5 from the node pass.
  for (const auto& [node, width] : {std::pair{1, 1}, std::pair{2, 5}}) {
    AddStructure a = Column();
    a.Model.Nodes.Rec[node].SupportKind = "バネ支持";
    const std::vector<CanvasRecord> r = SymbolRecords(a);
    ASSERT_EQ(r.size(), 21U);
    for (const CanvasRecord& x : r) EXPECT_EQ(x.state.drawWidth, width) << node;
  }
}

TEST(StructureAdditionPreview, KeepBelowSwitchActsOnTheColumnBaseOnly) {
  auto doc = std::make_unique<FrameDoc>();
  doc->Session.Settings.ImgSet.ChkSupInRev = 1;
  for (const auto& [kind, above] : {std::pair{"柱脚", 0.0}, std::pair{"全固定", 3.4}, std::pair{"ピン支持", 3.4},
                                    std::pair{"ＸＹ回転", 3.4}}) {
    SCOPED_TRACE(kind);
    AddStructure a = Column();
    a.Model.Nodes.Rec[2].SupportKind = kind;
    const std::vector<CanvasRecord> r = SymbolRecords(a, *doc);
    EXPECT_NEAR(Reach(r, 10 * kCosEl, true), above, 1e-9);
  }
}

TEST(StructureAdditionPreview, MaterialLabelsAndStatusLine) {
  AddStructure a = Column(true);
  a.Model.Elems.Rec[1].Material = 3;
  AddPreviewSettings s = Plain();
  s.ShowMatNo = true;
  s.MatOffset = 20;
  s.RotSum = 22.5;
  std::vector<std::string> texts;
  for (const CanvasRecord& x : Draw(a, s)) {
    if (x.op == CanvasOp::Print) texts.push_back(x.text);
  }
  const std::vector<std::string> expected{" 23 ", "節点数= 2 要素数= 1 Ｚ軸回転角= 22.5"};
  EXPECT_EQ(texts, expected);
  // No nodes: nothing but the cleared picture, not even the status line.
  AddStructure empty;
  for (const CanvasRecord& x : Draw(empty, s)) EXPECT_NE(x.op, CanvasOp::Print);
}

TEST(StructureAdditionPreview, LoadArrowRatio) {
  const struct {
    double value, maximum, ratio;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {0.5, 1, 0.5}, {-0.2, 1, -0.26}, {0.01, 1, 0.108}, {-3, 0, 1}, {0.75, 1, 0.75}};
  for (const auto& c : cases) EXPECT_NEAR(LoadArrowRatio(c.value, c.maximum), c.ratio, 1e-12) << c.value;
}

// The lines of one colour.
std::vector<CanvasRecord> LinesIn(const std::vector<CanvasRecord>& r, platform::VbColor color) {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& x : r) {
    if (x.op == CanvasOp::Line && x.color == color) out.push_back(x);
  }
  return out;
}

TEST(StructureAdditionPreview, LoadSymbols) {
  AddStructure a = Column(true);
  PatternLoads& loads = a.Model.Patterns.Rec[1].Loads;
  loads.PointLoad[1] = {4, 0, -2};  // X full size, Z half size pointing down
  loads.MomentLoad[2] = {0, 0, 5};
  loads.DistLoad[1] = {0, 3, 0};
  loads.TrapCount = 2;
  loads.TrapNodes[1] = {1, 2};
  loads.TrapValues[1] = {0, 0, 0, 0, 0, 6};  // Z from 0 to the maximum
  loads.TrapNodes[2] = {1, 3};                // node 3 does not exist: skipped
  loads.TrapValues[2] = {6, 6, 6, 6, 6, 6};
  AddPreviewSettings s = Plain();
  s.ShowLoads = true;
  const std::vector<CanvasRecord> r = Draw(a, s);
  const double u = ColumnBase();
  const PicturePoint top{0, 10 * kCosEl};

  const std::vector<CanvasRecord> point = LinesIn(r, RGB(255, 0, 255));
  ASSERT_EQ(point.size(), 6U);
  for (const CanvasRecord& x : point) EXPECT_EQ(x.state.drawWidth, 2);  // load size 5
  // X: the shaft runs from the node 9 units back along -X.
  const PreviewPoint shaftX = AddPreviewProjection(-9 * u, 0, 0);
  EXPECT_NEAR(point[2].x2, shaftX.X, 1e-9);
  EXPECT_NEAR(point[2].y2, shaftX.Y, 1e-9);
  // Z of half the maximum: ratio 0.5, negative, so the shaft rises 3 units.
  EXPECT_NEAR(point[5].y2, 3 * u, 1e-9);
  EXPECT_NEAR(point[3].x2, 0.5 * u, 1e-9);

  // Member load along Y: two arrows and the line joining their tails. The
  // trapezoid values share its maximum, so it is drawn at half size.
  const std::vector<CanvasRecord> member = LinesIn(r, RGB(0, 200, 0));
  ASSERT_EQ(member.size(), 7U);
  const PreviewPoint tailY = AddPreviewProjection(0, -6 * 0.5 * u, 0);
  EXPECT_NEAR(member[6].x1, tailY.X, 1e-9);
  EXPECT_NEAR(member[6].y1, tailY.Y, 1e-9);
  EXPECT_NEAR(member[6].y2, top.Y + tailY.Y, 1e-9);

  // Moment about Z: the stem, then each arm with its two barbs.
  const std::vector<CanvasRecord> moment = LinesIn(r, RGB(0, 0, 255));
  ASSERT_EQ(moment.size(), 7U);
  const PreviewPoint stem = AddPreviewProjection(0, 4 * u, 0);
  EXPECT_NEAR(moment[0].x1, top.X + stem.X, 1e-9);
  EXPECT_NEAR(moment[0].y1, top.Y + stem.Y, 1e-9);

  // Trapezoid: the zero start value shrinks its arrow onto node 1, and the
  // joining line runs from there to the full-size tail at node 2.
  const std::vector<CanvasRecord> trap = LinesIn(r, RGB(0, 140, 0));
  ASSERT_EQ(trap.size(), 7U);
  EXPECT_NEAR(trap[6].x1, 0, 1e-9);
  EXPECT_NEAR(trap[6].y1, 0, 1e-9);
  EXPECT_NEAR(trap[6].y2, top.Y - 4 * u, 1e-9);

  // Unticked, nothing of the loads.
  s.ShowLoads = false;
  const std::vector<CanvasRecord> none = Draw(a, s);
  EXPECT_TRUE(LinesIn(none, RGB(255, 0, 255)).empty());
  EXPECT_TRUE(LinesIn(none, RGB(0, 140, 0)).empty());
}

TEST(StructureAdditionPreview, AccelerationArrowAtTheAxisCorner) {
  auto doc = std::make_unique<FrameDoc>();
  doc->Session.Settings.ImgSet.ChkAcce = 1;
  doc->Session.Settings.ImgSet.TxtAcceMax = "5";
  AddStructure a = Column();
  a.MaxAccel = 1;
  a.Model.Patterns.Rec[1].GX = 0;
  a.Model.Patterns.Rec[1].GY = 0;
  a.Model.Patterns.Rec[1].GZ = -1;
  AddPreviewSettings s = Plain();
  s.AxisMarkPos = 1;
  const std::vector<CanvasRecord> r = Draw(a, s, *doc);
  std::vector<CanvasRecord> thick;
  for (const CanvasRecord& x : r) {
    if (x.op == CanvasOp::Line && x.state.drawWidth == 3) thick.push_back(x);
  }
  ASSERT_EQ(thick.size(), 3U);
  for (const CanvasRecord& x : thick) EXPECT_EQ(x.color, RGB(255, 0, 0));
  // The tip at the corner, the shaft rising above it: the arrow points down.
  EXPECT_DOUBLE_EQ(thick[2].x1, thick[2].x2);
  EXPECT_GT(thick[2].y2, thick[2].y1);
  // No axis mark, no arrows.
  s.AxisMarkPos = 0;
  for (const CanvasRecord& x : Draw(a, s, *doc)) EXPECT_NE(x.state.drawWidth, 3);
}

TEST(StructureAdditionPreview, NodePointsInTheMassColour) {
  auto doc = std::make_unique<FrameDoc>();
  doc->Session.Settings.ImgSet.TxtMassDspCol = {"10", "20", "30"};
  AddStructure a = Column();
  a.Model.Nodes.Rec[2].Mass = 5;
  AddPreviewSettings s = Plain();
  s.ShowNodePoint = true;
  s.NodePointSizeText = "4";
  std::vector<CanvasRecord> dots;
  for (const CanvasRecord& x : Draw(a, s, *doc)) {
    if (x.op == CanvasOp::PSet) dots.push_back(x);
  }
  ASSERT_GE(dots.size(), 2U);
  EXPECT_EQ(dots[0].color, RGB(0, 0, 0));
  EXPECT_EQ(dots[0].state.drawWidth, 4);
  EXPECT_EQ(dots[1].color, RGB(10, 20, 30));
  EXPECT_EQ(dots[1].state.drawWidth, 6);
  // A point size that rounds below 1 cannot be drawn: the caller warns.
  s.NodePointSizeText = "0.4";
  platform::RecordingCanvas c(400, 300);
  EXPECT_FALSE(DrawAddPreview(c, doc->Session.Settings.ImgSet, a.Model, a.MaxAccel, s));
}

}  // namespace
}  // namespace frame
