/*
 * Checks the drawing that the vector exports share, as a list of records instead of a file.
 * VectorFixture places nodes straight at picture positions, so the expected sizes and coordinates
 * can be worked out by hand. Draw passes the document to DrawVectorView with a VectorRecorder, and
 * the tests filter the recorded lines, circles, texts and pens by item. DiagramFixture does the
 * same for models with results, whose end forces are typed in. Most expected values are multiples
 * of the base size u from ComputeVectorSetUp, which follows the extents of the nodes, so a fixture
 * needs two nodes apart before symbols have a size.
 */
#include "common/drawing/projection.h"
#include "frame/export/vector_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/frame/drawing/result_picture_fixture.h"
#include "tests/frame/export/vector_recorder.h"

namespace frame::test {
namespace {

using K = VectorRecord::Kind;
using I = VectorItem;

// A document whose nodes stand at given picture positions of a view.
struct VectorFixture {
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  VectorOptions options;

  // Size texts of "5" make the symbol factors 1, so support and load sizes equal the base size
  // unless a test changes them. The window is 20 by 20 around the origin.
  VectorFixture() {
    doc.Session.Settings.LaySet.TxtScale = 1;
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.TxtSupMax = img.TxtLoadMax = img.TxtAxisGMax = "5";
    img.ChkDistLoad = 1;
    doc.Session.Settings.View.ViewZoom = 1;
    doc.View.Picture.PictureScale = {-10, 10, 10, -10};
    View(0, 0);
  }
  // Sets the angles in the settings and the terms derived from them together, since the drawing is
  // given both. Nodes do not move with the view: their picture positions stay as typed in.
  void View(double azimuth, double elevation) {
    doc.Session.Settings.View.ViewAzimuth = azimuth;
    doc.Session.Settings.View.ViewElevation = elevation;
    doc.View.Picture.Terms = drawing::MakeViewTerms(azimuth, elevation);
  }
  // Appends a node and returns its number, counted from 1. Only the picture position is set; the
  // model coordinates keep their defaults.
  int Node(double x, double y, const std::string& kind = "自由") {
    const int n = ++doc.Model.Model.Nodes.Count;
    doc.Model.Model.Nodes.Rec[n].SupportKind = kind;
    doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {x, y};
    return n;
  }
  // Appends a member and returns its number, counted from 1. Node 0 means a node not set and
  // material 0 no material. The casts are needed because a braced list does not accept a narrowing
  // from int.
  int Member(int a, int b, int material = 1) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(material), 0};
    return e;
  }
  // Uses a new recorder for each call, so a test can change the document and draw again without
  // finding the earlier records.
  Drawn Draw() {
    VectorRecorder out(doc.Session.Settings.LaySet, doc.View.Picture.PictureScale);
    DrawVectorView(out, doc.Model, doc.Session, doc.View, options);
    return out.drawn;
  }
  double Base() const { return ComputeVectorSetUp(doc.Model, doc.Session.Settings, doc.View.Picture).Base; }
};

TEST(VectorSetUp, SizesFollowTheProjectedExtentsAndTheSizeTexts) {
  VectorFixture f;
  f.Node(0, 0);
  f.Node(10, 4);
  VectorSetUp s = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture);
  // The larger extent is 10 and the radius 0.6 of it, 6; the base size is a fiftieth of that,
  // 0.12. The centre height is the middle between y = 0 and y = 4.
  EXPECT_DOUBLE_EQ(s.ViewRadius, 6);
  EXPECT_DOUBLE_EQ(s.CentreHeight, 2);
  EXPECT_DOUBLE_EQ(s.Base, 0.12);
  EXPECT_DOUBLE_EQ(s.SupportSize, 0.12);
  EXPECT_EQ(s.MomentSign, 1);
  // Axis length: window width 20 × 0.1 × 5 / 5.
  EXPECT_DOUBLE_EQ(s.AxisLength, 2);

  struct Case {
    const char* text;
    double factor;  // s / u
  } cases[] = {{"0.5", 0.2}, {"", 0.2}, {"abc", 0.2}, {"10", 2}, {"5", 1}};
  // The factor is the text divided by 5 but never under 0.2: "0.5" would give 0.1 and is raised to
  // 0.2. An empty text or one that is no number gets the same lowest value.
  for (const Case& c : cases) {
    f.doc.Session.Settings.ImgSet.TxtSupMax = c.text;
    f.doc.Session.Settings.ImgSet.TxtLoadMax = c.text;
    s = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture);
    EXPECT_DOUBLE_EQ(s.SupportSize, c.factor * 0.12) << c.text;
    EXPECT_DOUBLE_EQ(s.LoadSize, c.factor * 0.12) << c.text;
  }

  // A symbol scale of 2 doubles the base size from 0.12 to 0.24, and the moment flag turns the
  // sign of the moments.
  f.doc.Session.Settings.LaySet.TxtScale = 2;
  f.doc.Session.Settings.ImgSet.ChkMomentFlg = 1;
  s = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture);
  EXPECT_DOUBLE_EQ(s.Base, 0.24);
  EXPECT_EQ(s.MomentSign, -1);
  EXPECT_DOUBLE_EQ(s.AxisLength, 2);  // the symbol scale leaves the axes alone
}

// A single node, or two at the same place, has no extent, so radius and base size are 0. The
// set-up and the drawing must cope with this without a special call by the user of the view.
TEST(VectorSetUp, OneNodeOrOnePointGivesNoSize) {
  VectorFixture f;
  f.Node(3, 3);
  EXPECT_EQ(ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture).ViewRadius, 0);
  f.Node(3, 3);
  EXPECT_EQ(ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture).Base, 0);
  // Nothing of zero size is written, but the texts are, with height 0.
  f.doc.Model.Model.Nodes.Rec[1].SupportKind = "ピン支持";
  const Drawn out = f.Draw();
  EXPECT_EQ(out.Count(K::Circle, I::NodeMarks), 0u);
  EXPECT_EQ(out.Count(K::Line, I::Supports) + out.Count(K::Circle, I::Supports), 0u);
  ASSERT_EQ(out.Count(K::Text, I::NodeNumbers), 2u);
  EXPECT_EQ(out.Of(K::Text, I::NodeNumbers)[0].r, 0);
}

// Layers are selected even for this document without nodes. Items 3 and 4 come twice, and item 11
// follows item 0 only while the axes are switched on.
TEST(VectorDrawing, ItemsSelectTheirLayersInOrderWhetherOrNotTheyDraw) {
  VectorFixture f;
  f.doc.Session.Settings.ImgSet.OptAxisG = 1;
  EXPECT_EQ(f.Draw().Layers(), (std::vector<int>{0, 11, 1, 2, 3, 4, 3, 4, 5, 6, 7, 8, 9, 10}));
  f.doc.Session.Settings.ImgSet.OptAxisG = 0;
  EXPECT_EQ(f.Draw().Layers(), (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(VectorDrawing, AxisTriadStaysInTheWindowAndKeepsASmallLength) {
  VectorFixture f;
  f.Node(0, 0);
  f.Node(0.3, 0.2);
  // A model in metres in a small window: the axes are a fraction of a unit.
  f.doc.View.Picture.PictureScale = {-0.25, 0.25, 0.25, -0.25};
  f.doc.Session.Settings.ImgSet.OptAxisG = 2;  // 左下
  const Drawn out = f.Draw();
  const std::vector<VectorRecord> lines = out.Of(K::Line, I::Axes);
  // Front view: Z up and X right have length; Y runs into the picture.
  ASSERT_EQ(lines.size(), 2u);
  // The triad's origin lies 12 % of the window width from the left and 95 % of its height below
  // the top, here (-0.19, -0.225). The axis length is 0.5 × 0.1 × 5 / 5 = 0.05, which would vanish
  // if sizes were rounded to whole units.
  EXPECT_DOUBLE_EQ(lines[0].x1, -0.25 + 0.12 * 0.5);
  EXPECT_DOUBLE_EQ(lines[0].y1, 0.25 - 0.95 * 0.5);
  EXPECT_NEAR(lines[0].y2 - lines[0].y1, 0.05, 1e-12);
  EXPECT_NEAR(lines[1].x2 - lines[1].x1, 0.05, 1e-12);
  const std::vector<VectorRecord> letters = out.Of(K::Text, I::Axes);
  // Y gets its letter although its line has no length in the front view.
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[0].text + letters[1].text + letters[2].text, "ZXY");
  // Axis pens and the letters' white.
  std::vector<int> pens;
  // A pen record carries its colour number in x1. Each axis sets its own pen and then 7 for its
  // letter, in the order Z, X, Y.
  for (const VectorRecord& r : out.Of(K::Pen, I::Axes)) pens.push_back(static_cast<int>(r.x1));
  EXPECT_EQ(pens, (std::vector<int>{1, 7, 3, 7, 5, 7}));
}

TEST(VectorSymbols, EachSupportKindHasItsRecords) {
  struct Case {
    const char* kind;
    std::size_t lines, circles, texts;
  } cases[] = {
      {"全固定", 3, 0, 0},   {"Ｚ－固定", 5, 0, 0}, {"Ｚ＋固定", 5, 0, 0}, {"Ｘ－固定", 5, 0, 0},
      {"Ｙ＋固定", 5, 0, 0}, {"柱脚", 4, 0, 0},     {"Ｚ＋自由", 4, 0, 0}, {"Ｘ－自由", 4, 0, 0},
      {"Ｙ＋自由", 4, 0, 0}, {"ピン支持", 3, 1, 0}, {"ﾋﾟﾝ支持", 3, 1, 0}, {"ピン支持 ", 0, 0, 0},
      {"Ｚ解除", 2, 1, 0},   {"Ｙ解除", 2, 1, 0},   {"Ｘ解除", 2, 1, 0},   {"Ｘ固定", 4, 1, 0},
      {"Ｙ固定", 4, 1, 0},   {"Ｚ固定", 4, 1, 0},   {"バネ支持", 21, 0, 0}, {"強制変位", 6, 0, 0},
      {"ＸＹ回転", 3, 1, 1}, {"Ｚ回転", 3, 1, 1},   {"自由", 0, 0, 0},
  };
  // The slanted view keeps lines along the world axes from collapsing to points, which would lower
  // the counts. The second node is free and draws no symbol; it gives the model an extent. The
  // kind must match as a whole: the pin support with a trailing blank draws nothing.
  for (const Case& c : cases) {
    VectorFixture f;
    f.View(30, 20);  // every world symbol seen at a slant
    f.Node(0, 0, c.kind);
    f.Node(10, 10);
    const Drawn out = f.Draw();
    EXPECT_EQ(out.Count(K::Line, I::Supports), c.lines) << c.kind;
    EXPECT_EQ(out.Count(K::Circle, I::Supports), c.circles) << c.kind;
    EXPECT_EQ(out.Count(K::Text, I::Supports), c.texts) << c.kind;
  }
}

TEST(VectorSymbols, RotationLabelIsTheKindWithoutItsEnding) {
  VectorFixture f;
  f.options.PictureFontSize = 12;
  f.doc.Session.Settings.View.ViewZoom = 2;
  f.Node(0, 0, "ＸＹ回転");
  f.Node(0, 10, "Ｚ回転");  // in the upper part: drawn upward
  f.Node(10, 0);
  const Drawn out = f.Draw();
  // The extent of 10 gives s = 0.12. The first label then lies at -3.4 × 0.12 - 0.1 × 2 × 0.12 =
  // -0.432. The second, turned upward, lies at 10 + 0.408 + 0.4 × 2 × 12 × 0.12 = 11.56, where
  // zoom and font size also enter.
  const double s = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture).SupportSize;
  const std::vector<VectorRecord> texts = out.Of(K::Text, I::Supports);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "ＸＹ");
  EXPECT_DOUBLE_EQ(texts[0].y1, 0 - 3.4 * s - 0.1 * 2 * s);
  EXPECT_EQ(texts[1].text, "Ｚ");
  EXPECT_DOUBLE_EQ(texts[1].y1, 10 + 3.4 * s + 0.4 * 2 * 12 * s);
  EXPECT_DOUBLE_EQ(texts[1].r, 2 * s);
}

// The lowest point of a node's support lines relative to the node.
double LowestLine(const Drawn& out, double nodeY) {
  // Starts above any coordinate in use, so the first line replaces it. With no support lines the
  // result stays at 1e300.
  double low = 1e300;
  for (const VectorRecord& r : out.Of(K::Line, I::Supports)) low = std::min({low, r.y1 - nodeY, r.y2 - nodeY});
  return low;
}

TEST(VectorSymbols, FixedSupportTurnsUpInTheUpperPartUnlessReversalIsOff) {
  // Nodes at y 0 and 10: R = 6, cy = 5, the upper part begins above 8.
  for (const auto& [y, reversalOff, below] :
       {std::tuple{8.0, false, true}, std::tuple{8.001, false, false}, std::tuple{8.001, true, true}}) {
    VectorFixture f;
    f.Node(0, 0);
    f.Node(0, 10);
    // The added node lies within the extents of the other two, so it does not move the limit at cy
    // + R / 2 = 5 + 3 = 8. The comparison is strict: at exactly 8 the symbol still hangs below the
    // node.
    f.Node(1, y, "全固定");
    f.doc.Session.Settings.ImgSet.ChkSupInRev = reversalOff ? 1 : 0;
    const Drawn out = f.Draw();
    EXPECT_EQ(LowestLine(out, y) < 0, below) << y << " " << reversalOff;
  }
  // Z+ fixed is drawn above whatever its place.
  VectorFixture f;
  // This node is in the lower part, where the plain fixed support would hang below it.
  f.Node(0, 0, "Ｚ＋固定");
  f.Node(0, 10);
  EXPECT_GE(LowestLine(f.Draw(), 0), 0);
}

TEST(VectorSymbols, PlanViewDropsTheVerticalLinesOfWorldSymbols) {
  VectorFixture f;
  f.View(0, 90);
  f.Node(0, 0, "Ｘ－固定");
  f.Node(10, 10);
  // The wedge's vertical edge and both ground lines run along Z.
  EXPECT_EQ(f.Draw().Count(K::Line, I::Supports), 2u);
}

TEST(VectorLoads, PointLoadsAreArrowsAndPlanViewZLoadsCircles) {
  for (const bool plan : {false, true}) {
    for (const bool dxf : {false, true}) {
      VectorFixture f;
      // An elevation of 89.9 is not yet the plan view, so the Z load there is still an arrow.
      f.View(30, plan ? 90 : 89.9);
      const int n = f.Node(0, 0);
      f.Node(10, 10);
      f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {1, -2, 3};
      f.doc.View.Picture.MaxPointLoad = 3;
      f.options.DxfSizes = dxf;
      const Drawn out = f.Draw();
      // An arrow has three lines, so three components give nine. In plan the Z component becomes a
      // circle and the arrows for X and Y leave six.
      EXPECT_EQ(out.Count(K::Line, I::PointLoads), plan ? 6u : 9u);
      const std::vector<VectorRecord> circles = out.Of(K::Circle, I::PointLoads);
      ASSERT_EQ(circles.size(), plan ? 1u : 0u);
      if (plan) {
        // The circle for a Z load has the base size as its radius, and half of it with the sizes
        // for DXF.
        EXPECT_DOUBLE_EQ(circles[0].r, dxf ? f.Base() / 2 : f.Base());
      }
    }
  }
}

TEST(VectorLoads, NegativeLoadPointsTheOtherWayFromItsTip) {
  VectorFixture f;
  const int n = f.Node(0, 0);
  f.Node(10, 10);
  f.doc.Model.Model.PLoadWork.Loads.PointLoad[n] = {-5, 0, 0};
  // The load equals the maximum, so its arrow has the full length of 9 load sizes, here 9 × 0.12 =
  // 1.08.
  f.doc.View.Picture.MaxPointLoad = 5;
  const Drawn out = f.Draw();
  const std::vector<VectorRecord> lines = out.Of(K::Line, I::PointLoads);
  ASSERT_EQ(lines.size(), 3u);
  const double a = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture).LoadSize;
  EXPECT_DOUBLE_EQ(lines[2].x1, 0);                // the tip at the node
  EXPECT_DOUBLE_EQ(lines[2].x2, 9 * a);            // the tail on the positive side
}

TEST(VectorLoads, MomentSymbolsHaveSevenStrokesAndTurnWithTheSign) {
  VectorFixture f;
  f.View(30, 20);
  const int n = f.Node(0, 0);
  f.Node(10, 10);
  f.doc.View.Picture.MaxMomentLoad = 4;
  f.doc.Model.Model.PLoadWork.Loads.MomentLoad[n] = {4, 0, 2};
  const Drawn plus = f.Draw();
  // Seven strokes for each of the X and Z moments; the zero Y moment adds none.
  EXPECT_EQ(plus.Count(K::Line, I::PointLoads), 14u);
  f.doc.Model.Model.PLoadWork.Loads.MomentLoad[n] = {-4, 0, -2};
  const Drawn minus = f.Draw();
  const auto p = plus.Of(K::Line, I::PointLoads);
  const auto m = minus.Of(K::Line, I::PointLoads);
  ASSERT_EQ(m.size(), p.size());
  // The node is at the origin, so turning the symbol half round about it negates the coordinates.
  // The strokes keep their order, which lets them be compared one by one.
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(m[i].x1, -p[i].x1, 1e-12);
    EXPECT_NEAR(m[i].y2, -p[i].y2, 1e-12);
  }
}

TEST(VectorLoads, DistributedAndTrapezoidLoads) {
  VectorFixture f;
  f.View(30, 20);
  const int a = f.Node(0, 0);
  const int b = f.Node(10, 0);
  const int e = f.Member(a, b);
  f.Member(a, b, 0);  // no material: neither line nor loads
  // Two of the three components are not zero, giving 7 + 7 lines. Member 2 has loads in all
  // directions but no material, and must add nothing.
  f.doc.Model.Model.PLoadWork.Loads.DistLoad[e] = {1, 0, 1};
  f.doc.Model.Model.PLoadWork.Loads.DistLoad[2] = {1, 1, 1};
  PatternLoads& loads = f.doc.Model.Model.PLoadWork.Loads;
  loads.TrapCount = 2;
  loads.TrapNodes[1] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
  // The first three values belong to the first node and the last three to the second. The zero end
  // has no arrow, so this trapezoid adds 3 + 1 lines and the total is 18.
  loads.TrapValues[1] = {0, 0, 0, 2, 0, 0};  // X from 0 to 2
  loads.TrapNodes[2] = {0, static_cast<std::int16_t>(b)};
  loads.TrapValues[2] = {1, 1, 1, 1, 1, 1};  // a node not set: nothing
  f.doc.View.Picture.MaxDistLoad = 2;
  Drawn out = f.Draw();
  EXPECT_EQ(out.Count(K::Line, I::Members), 1u);
  // 7 + 7 for the member load, 3 end arrow lines + the joining line for the
  // trapezoid.
  EXPECT_EQ(out.Count(K::Line, I::DistLoads), 18u);

  // The switch takes away the trapezoid's four lines and leaves the 14 of the member load.
  f.doc.Session.Settings.ImgSet.ChkDistLoad = 0;
  out = f.Draw();
  EXPECT_EQ(out.Count(K::Line, I::DistLoads), 14u);
}

TEST(VectorLoads, PlanViewTrapezoidAlongZIsTwoWidePointsAndALine) {
  VectorFixture f;
  f.View(0, 90);
  const int a = f.Node(0, 0);
  const int b = f.Node(10, 0);
  PatternLoads& loads = f.doc.Model.Model.PLoadWork.Loads;
  loads.TrapCount = 1;
  loads.TrapNodes[1] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
  // Z runs from -3 to 7, and from above both ends are seen along the load. Each end is then a
  // point, whatever the sign.
  loads.TrapValues[1] = {0, 0, -3, 0, 0, 7};
  f.doc.View.Picture.MaxDistLoad = 7;
  const Drawn out = f.Draw();
  std::vector<K> kinds;
  for (const VectorRecord& r : out.records) {
    // Item 4 is the distributed loads. The layer selections are dropped so that the order of the
    // drawing records can be compared: the width is set for the points and set again before the
    // joining line.
    if (r.item == 4 && r.kind != K::Layer) kinds.push_back(r.kind);
  }
  EXPECT_EQ(kinds, (std::vector<K>{K::Width, K::Point, K::Point, K::Width, K::Line}));
}

TEST(VectorNumbers, JointsAreLabelledInsteadOfTheirNodes) {
  VectorFixture f;
  for (int i = 0; i < 4; ++i) f.Node(i, 0);
  f.Member(1, 2);
  f.Member(2, 3, 0);  // material 0: numbered "0"
  f.Member(0, 3);     // a node not set: no numbers
  SetugouTable& joints = f.doc.Model.Model.Joints;
  // The joint replaces the numbers of nodes 3 and 4 by one text, "3p4", so four nodes give three
  // texts.
  joints.Count = 1;
  joints.Rec[1].Node1 = 3;
  joints.Rec[1].Node2 = 4;
  const Drawn out = f.Draw();
  std::vector<std::string> nodes;
  for (const VectorRecord& r : out.Of(K::Text, I::NodeNumbers)) nodes.push_back(r.text);
  EXPECT_EQ(nodes, (std::vector<std::string>{"1", "2", "3p4"}));
  const auto elems = out.Of(K::Text, I::ElemNumbers);
  const auto mats = out.Of(K::Text, I::MaterialNumbers);
  // Member 2 is numbered although it has no material, while member 3 is left out because its start
  // node is not set.
  ASSERT_EQ(elems.size(), 2u);
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_EQ(mats[1].text, "0");
  // The extent of 3 gives R = 1.8 and u = 0.036, so the two texts of member 1 stand at 0.586 and
  // 0.486.
  const double u = f.Base();
  // 55 % and 45 % of the way, shifted right by u.
  EXPECT_DOUBLE_EQ(elems[0].x1, 0.55 + u);
  EXPECT_DOUBLE_EQ(mats[0].x1, 0.45 + u);
  EXPECT_DOUBLE_EQ(out.Of(K::Text, I::NodeNumbers)[1].y1, u);
}

// Diagrams of a frame with results typed in.
struct DiagramFixture : ResultPictureFixture {
  // Switches the results on before each drawing and uses the default options. A test of the state
  // without results has to record the view itself.
  Drawn Draw() {
    doc.Session.Settings.LaySet.TxtScale = 1;
    doc.Session.ResultShown = true;
    VectorRecorder out(doc.Session.Settings.LaySet, doc.View.Picture.PictureScale);
    DrawVectorView(out, doc.Model, doc.Session, doc.View, {});
    return out.drawn;
  }
};

TEST(VectorDiagrams, OneSegmentMemberGetsBothClosingLines) {
  // With one segment the same piece is the first and the last, and must close the diagram at both
  // ends. The count is one line for each segment plus two closing lines: 3 and 4.
  for (const int segments : {1, 2}) {
    DiagramFixture f;
    f.Node(0, 0, 0);
    f.Node(1000, 0, 0);
    f.Member(1, 2);
    f.Solve(segments);
    f.Prepare();
    f.doc.Session.Settings.ImgSet.ChkMoY = 1;
    f.doc.Session.Settings.ImgSet.txtMMax = "5";
    f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 100;
    f.doc.View.Picture.DiagramMomentMax = 100;
    // End 1 of the first segment and end 2 of the last are the ends of the whole member.
    f.ElemRes(1, 1).EndForce[5] = 100;
    f.ElemRes(segments, 2).EndForce[5] = -100;
    const Drawn out = f.Draw();
    const auto lines = out.Of(K::Line, I::MomentDiagram);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(segments + 2)) << segments;
    // The largest moment stands sM·u off the member.
    const double u = ComputeVectorSetUp(f.doc.Model, f.doc.Session.Settings, f.doc.View.Picture).Base;
    ASSERT_FALSE(lines.empty());
    // The moment equals the diagram's maximum, so the size text "5" gives the full offset of 5 u.
    EXPECT_NEAR(lines[0].y1, 5 * u, 1e-9);
  }
}

TEST(VectorDiagrams, TrussMemberKeepsTheFollowingDiagramsOnTheirMembers) {
  DiagramFixture f;
  f.Node(0, 0, 0);
  f.Node(1000, 0, 0);
  f.Node(1000, 0, 1000);
  f.doc.Model.Model.Materials.Rec[2].TrussKind = 1;
  f.Member(1, 2, 2);  // a truss: one analysis member, no diagram
  f.Member(2, 3, 1);  // a beam of two segments
  f.Solve(2, {1, 0, 0});  // local y along X: the diagram lies in the picture
  f.Prepare();
  f.doc.Session.Settings.ImgSet.ChkSFY = 1;
  f.doc.Session.Settings.ImgSet.TxtSFMax = "5";
  f.doc.View.ResultPages.Maxima.maxFyB.AbsMax = 10;
  f.doc.View.Picture.DiagramShearMax = 10;
  // The truss takes analysis member 1 and the beam's segments 2 and 3. Forces are set on all
  // three, so a diagram drawn for the truss, or beam results placed on it, would show up left of x
  // = 1000.
  for (int c = 1; c <= 3; ++c) {
    f.ElemRes(c, 1).EndForce[2] = 10;
    f.ElemRes(c, 2).EndForce[2] = -10;
  }
  const Drawn out = f.Draw();
  const auto lines = out.Of(K::Line, I::ShearDiagram);
  // Two segments and two closing lines of the beam; the truss adds none.
  ASSERT_EQ(lines.size(), 4u);
  // Every line lies beside the vertical member at x = 1000.
  for (const VectorRecord& r : lines) EXPECT_GE(std::min(r.x1, r.x2), 1000 - 1e-9);
  // Without results shown nothing is drawn, but the layers are selected.
  f.doc.Session.ResultShown = false;
  // Recorded directly, since the fixture's Draw would switch the results on again.
  VectorRecorder none(f.doc.Session.Settings.LaySet, f.doc.View.Picture.PictureScale);
  DrawVectorView(none, f.doc.Model, f.doc.Session, f.doc.View, {});
  EXPECT_EQ(none.drawn.Count(K::Line, I::ShearDiagram), 0u);
  EXPECT_EQ(none.drawn.Count(K::Line, I::Displacement), 0u);
}

}  // namespace
}  // namespace frame::test
