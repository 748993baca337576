// The mode picture's geometry without a window: the chosen mode moves every
// member of the analysis model (the joints' links alone are left out), the
// node of the largest translation moves by the deformation size in base
// units, the anti-phase mirrors the shape, and the support symbols stand
// at the supported nodes and nowhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/drawing/projection.h"
#include "platform/core/recording_canvas.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_picture_replay.h"
#include "vibration/mode_drawing/mode_picture.h"
#include "vibration/mode_drawing/mode_report_picture.h"
#include "vibration/mode_engine/mode_animation.h"

namespace vibration::mode {
namespace {

// A portal of two fixed columns and a beam, with a second storey column on
// a pinned joint, its top held by a pin (cut members, a joint and supports
// of several kinds).
struct PortalCase {
  VibStructTables Tables;
  ModelBuild Build;
  EngineRun Run;
  ModeResults Modes;
};

PortalCase SolvedPortal() {
  test::TablesBuilder b;
  const int mat = b.Material({});
  const int n1 = b.Node(0, 0, 0, "全固定");
  const int n2 = b.Node(6, 0, 0, "全固定");
  const int n3 = b.Node(0, 0, 4, "自由", 2000);
  const int n4 = b.Node(6, 0, 4, "自由", 2000);
  const int n5 = b.Node(6, 0, 4);
  const int n6 = b.Node(6, 3, 7, "ピン支持");
  b.Member(n1, n3, mat);
  b.Member(n2, n4, mat);
  b.Member(n3, n4, mat);
  b.Member(n5, n6, mat);
  b.Joint(n4, n5, "ピン接合");
  PortalCase c;
  c.Tables = b.Tables();
  ModeModelSettings settings;
  settings.Divisions = 4;
  c.Build = BuildModeModel(c.Tables, settings);
  EngineInput in;
  in.ModeCount = 3;
  c.Run = RunModeEngine(c.Build.Model, in);
  const std::vector<std::string> report = EigenReportLines(c.Run, {});
  textfile::LineSource src("report", report);
  ReadModeOptions options;
  options.NodeCount = c.Build.Model.NodeCount();
  c.Modes = ReadEigenReport(src, options);
  return c;
}

const PortalCase& Portal() {
  static const PortalCase c = SolvedPortal();
  return c;
}

constexpr platform::VbColor kModeColour = platform::RGB(250, 0, 0);

std::vector<platform::CanvasRecord> LinesIn(const platform::RecordingCanvas& c, platform::VbColor colour) {
  std::vector<platform::CanvasRecord> out;
  for (const auto& r : c.RecordsOf(platform::CanvasOp::Line)) {
    if (r.color == colour) out.push_back(r);
  }
  return out;
}

TEST(ModePicture, TheShapeMovesEveryMemberButTheLinks) {
  const PortalCase& c = Portal();
  ASSERT_EQ(c.Run.Status, EngineStatus::Solved) << EngineMessage(c.Run);
  ASSERT_GE(c.Modes.Count, 1);
  const ModeModel& m = c.Build.Model;
  ASSERT_FALSE(m.Joints.empty());
  platform::RecordingCanvas pic(800, 600);
  ModePictureOptions o;
  const ModeShapeChoice shape{&m, &c.Modes, 1, 1, 1};
  const ModePictureGeometry g = DrawModePicture(pic, c.Tables, shape, o, {}, ModeCaption(1, " 2.5"));
  ASSERT_TRUE(g.Drawn);

  std::set<int> expected, links;
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const ElemKind k = m.Elems[static_cast<std::size_t>(e)].Kind;
    (k == ElemKind::RigidLink || k == ElemKind::PinLink ? links : expected).insert(e);
  }
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(std::set<int>(g.ShapeElems.begin(), g.ShapeElems.end()), expected);
  // Each input member is drawn in the shape through all its segments.
  std::set<int> members;
  for (int e : g.ShapeElems) members.insert(m.Elems[static_cast<std::size_t>(e)].Member);
  EXPECT_EQ(members, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(LinesIn(pic, kModeColour).size(), expected.size());

  // The node of the largest translation moves by f·U in the model (here
  // checked in the picture plane and along the view direction together:
  // the projection of the model offset is its full length only when the
  // offset lies in the picture plane, so compare with the projected offset).
  const std::vector<NodeShape>& s = c.Modes.Shape[1];
  int top = 1;
  for (int k = 1; k <= m.NodeCount(); ++k) {
    if (s[static_cast<std::size_t>(k)].DispAbs > s[static_cast<std::size_t>(top)].DispAbs) top = k;
  }
  const NodeShape& d = s[static_cast<std::size_t>(top)];
  const double scale = 5 * g.Unit / d.DispAbs;  // deformation size 5
  const drawing::PicturePoint off = drawing::Zahyo_To_Pic(g.Terms, d.DispX * scale, d.DispY * scale, d.DispZ * scale);
  const ModelNode& p = m.Nodes[static_cast<std::size_t>(top)];
  const drawing::PicturePoint rest = drawing::Zahyo_To_Pic(g.Terms, p.X, p.Y, p.Z);
  EXPECT_NEAR(g.ShapePic[static_cast<std::size_t>(top)].X, rest.X + off.X, 1e-9 * g.Half);
  EXPECT_NEAR(g.ShapePic[static_cast<std::size_t>(top)].Y, rest.Y + off.Y, 1e-9 * g.Half);
  EXPECT_NEAR(std::sqrt(std::pow(d.DispX * scale, 2) + std::pow(d.DispY * scale, 2) + std::pow(d.DispZ * scale, 2)),
              5 * g.Unit, 1e-12 * g.Half);

  // The caption at the top left.
  const auto prints = pic.RecordsOf(platform::CanvasOp::Print);
  ASSERT_FALSE(prints.empty());
  EXPECT_EQ(prints.back().text, "振動モードNo1 (2.5Hz)");
  EXPECT_DOUBLE_EQ(prints.back().x1, g.Window.Left);
  EXPECT_DOUBLE_EQ(prints.back().y1, g.Window.Top);
}

TEST(ModePicture, AntiPhaseAndFrameFactorsMirrorAndScaleTheShape) {
  const PortalCase& c = Portal();
  const ModeModel& m = c.Build.Model;
  ModePictureOptions o;
  const auto shapeAt = [&](int sign, double factor) {
    platform::RecordingCanvas pic(800, 600);
    return DrawModePicture(pic, c.Tables, {&m, &c.Modes, 1, sign, factor}, o, {}, "");
  };
  const ModePictureGeometry plain = shapeAt(1, 1), anti = shapeAt(-1, 1), half = shapeAt(1, 0.5), rest = shapeAt(1, 0);
  int moved = 0;
  for (int k = 1; k <= m.NodeCount(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The still frame lies on the undeformed nodes; the others straddle it.
    EXPECT_NEAR(plain.ShapePic[i].X + anti.ShapePic[i].X, 2 * rest.ShapePic[i].X, 1e-9 * plain.Half) << k;
    EXPECT_NEAR(plain.ShapePic[i].Y + anti.ShapePic[i].Y, 2 * rest.ShapePic[i].Y, 1e-9 * plain.Half) << k;
    EXPECT_NEAR(half.ShapePic[i].X, (plain.ShapePic[i].X + rest.ShapePic[i].X) / 2, 1e-9 * plain.Half) << k;
    if (std::abs(plain.ShapePic[i].X - rest.ShapePic[i].X) + std::abs(plain.ShapePic[i].Y - rest.ShapePic[i].Y) >
        1e-6 * plain.Half) {
      ++moved;
    }
  }
  EXPECT_GT(moved, m.NodeCount() / 2);
}

TEST(ModePicture, SupportSymbolsStandAtTheSupportedNodes) {
  const PortalCase& c = Portal();
  platform::RecordingCanvas pic(800, 600);
  ModePictureOptions o;
  o.GlobalAxes = 0;
  o.NodeNumbers = false;
  const ModePictureGeometry g = DrawModePicture(pic, c.Tables, {}, o, {}, "");
  ASSERT_TRUE(g.Drawn);
  EXPECT_TRUE(g.ShapePic.empty());
  EXPECT_TRUE(LinesIn(pic, kModeColour).empty());
  // Black lines that are not members belong to a symbol: each lies near a
  // supported node, and each supported node has some.
  std::set<std::pair<double, double>> memberEnds;
  const auto memberLine = [&](const platform::CanvasRecord& r) {
    for (int e = 1; e <= c.Tables.ElemCount; ++e) {
      const auto &a = g.NodePic[c.Tables.Elems[e].Node1], &b = g.NodePic[c.Tables.Elems[e].Node2];
      if (r.x1 == a.X && r.y1 == a.Y && r.x2 == b.X && r.y2 == b.Y) return true;
    }
    return false;
  };
  const double reach = 12 * g.Unit;
  std::set<int> withSymbol;
  for (const auto& r : LinesIn(pic, platform::RGB(0, 0, 0))) {
    if (memberLine(r)) continue;
    int near = 0;
    for (int i = 1; i <= c.Tables.NodeCount; ++i) {
      const auto& p = g.NodePic[i];
      if (std::hypot(r.x1 - p.X, r.y1 - p.Y) < reach && std::hypot(r.x2 - p.X, r.y2 - p.Y) < reach) near = i;
    }
    ASSERT_NE(near, 0) << "a symbol line away from every node";
    withSymbol.insert(near);
  }
  EXPECT_EQ(withSymbol, (std::set<int>{1, 2, 6}));
}

TEST(ModePicture, JointLabelsAndDegenerateStructures) {
  const PortalCase& c = Portal();
  platform::RecordingCanvas pic(800, 600);
  ModePictureOptions o;
  o.GlobalAxes = 0;
  DrawModePicture(pic, c.Tables, {}, o, {}, "");
  std::vector<std::string> texts;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print)) texts.push_back(r.text);
  // Nodes 4 and 5 carry the joint's label instead of their numbers.
  EXPECT_EQ(texts, (std::vector<std::string>{" 1", " 2", " 3", " 6", " 4p5"}));

  test::TablesBuilder one;
  one.Node(1, 1, 1, "全固定");
  one.Node(1, 1, 1);
  platform::RecordingCanvas empty(400, 300);
  EXPECT_FALSE(DrawModePicture(empty, one.Tables(), {}, o, {}, "").Drawn);
  EXPECT_TRUE(empty.RecordsOf(platform::CanvasOp::Line).empty());
}

// The records of a picture of one kind.
std::vector<report::PictureRecord> RecordsOf(const report::ReportPicture& p, report::PictureRecordKind kind) {
  std::vector<report::PictureRecord> out;
  for (const report::PictureRecord& r : p.Records) {
    if (r.Kind == kind) out.push_back(r);
  }
  return out;
}

TEST(ModePicture, TheReportPictureFollowsItsOwnRecordRules) {
  PortalCase c = Portal();
  c.Tables.Mats[1].Color = {10, 200, 30};
  ModePictureOptions o;
  o.MemberColours = 2;  // by material on the screen; the report's faint grey
  // The screen shows the masses the shape was computed with (none here);
  // the report the structure's own, at nodes 3 and 4.
  const std::vector<double> none(static_cast<std::size_t>(c.Tables.NodeCount), 0.0);
  const ModeShapeChoice shape{&c.Build.Model, &c.Modes, 1, 1, 1, &none};
  platform::RecordingCanvas screen(600, 400);
  const ModePictureGeometry g = DrawModePicture(screen, c.Tables, shape, o, {}, "振動モードNo1 (2.5Hz)");
  const std::optional<report::ReportPicture> picture =
      ModeReportPicture(c.Tables, shape, o, {}, "振動モードNo1 (2.5Hz)", 9000, 6000);
  ASSERT_TRUE(picture.has_value());
  const double u = g.Unit;

  // Texts 2 base units high at the report's places: node 1's number without
  // the screen's blank, 0.8 U right and 2 U above the node.
  const auto texts = RecordsOf(*picture, report::PictureRecordKind::Text);
  const auto node1 = std::find_if(texts.begin(), texts.end(), [](const auto& r) { return r.Text == "1"; });
  ASSERT_NE(node1, texts.end());
  EXPECT_NEAR(node1->Values[0], g.NodePic[1].X + 0.8 * u, 1e-9 * u);
  EXPECT_NEAR(node1->Values[1], g.NodePic[1].Y + 2 * u, 1e-9 * u);
  for (const auto& r : texts) EXPECT_NEAR(r.Values[2], 2 * u, 1e-9 * u) << r.Text;
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const auto& r) { return r.Text == "振動モードNo1 (2.5Hz)"; }),
            texts.end());
  // The points first: the node dots 0.6 of their size wide (3 for "5");
  // last, the two masses of the structure 1 less than their size.
  std::vector<double> pointWidths;
  double width = 1;
  for (const report::PictureRecord& r : picture->Records) {
    if (r.Kind == report::PictureRecordKind::PenWidth) width = r.Values[0];
    if (r.Kind == report::PictureRecordKind::Point) pointWidths.push_back(width);
  }
  ASSERT_GE(pointWidths.size(), 8u);
  EXPECT_EQ(std::vector<double>(pointWidths.begin(), pointWidths.begin() + 6), std::vector<double>(6, 3));
  EXPECT_EQ(std::vector<double>(pointWidths.end() - 2, pointWidths.end()), (std::vector<double>{4, 4}));
  // No material colour: the members print in grey.
  for (const auto& r : RecordsOf(*picture, report::PictureRecordKind::RgbColor)) {
    EXPECT_FALSE(r.Values[0] == 10 && r.Values[1] == 200 && r.Values[2] == 30) << "a material's colour";
  }

  // Replayed, the mode shape lies on the screen's pixels.
  const std::vector<std::string> lines = report::ReportPictureLines(*picture);
  textfile::LineSource src("picture", lines);
  platform::RecordingCanvas replay(600, 400);
  report::ReplayReportPicture(report::ReadReportPicture(src), replay);
  const auto shapeLines = LinesIn(replay, kModeColour);
  ASSERT_EQ(shapeLines.size(), g.ShapeElems.size());
  const auto screenLines = LinesIn(screen, kModeColour);
  for (std::size_t i = 0; i < shapeLines.size(); ++i) {
    EXPECT_NEAR(replay.UserToPixelX(shapeLines[i].x1), screen.UserToPixelX(screenLines[i].x1), 0.01);
    EXPECT_NEAR(replay.UserToPixelY(shapeLines[i].y2), screen.UserToPixelY(screenLines[i].y2), 0.01);
  }

  // Without results: the structure alone; a single node: no picture.
  const std::optional<report::ReportPicture> bare = ModeReportPicture(c.Tables, {}, o, {}, "", 9000, 6000);
  ASSERT_TRUE(bare.has_value());
  platform::RecordingCanvas bareReplay(600, 400);
  report::ReplayReportPicture(*bare, bareReplay);
  EXPECT_TRUE(LinesIn(bareReplay, kModeColour).empty());
  EXPECT_FALSE(bareReplay.RecordsOf(platform::CanvasOp::Line).empty());
  test::TablesBuilder one;
  one.Node(0, 0, 0, "全固定");
  EXPECT_FALSE(ModeReportPicture(one.Tables(), {}, o, {}, "", 9000, 6000).has_value());
}

}  // namespace
}  // namespace vibration::mode
