// The response picture without a window: the fit and the window against
// closed forms, the display ratio and the axial-force colours against their
// tables, the displaced shape's ordinates at an output step (the node of the
// largest translation moves exactly the deformation size in units), which
// elements move (every member's segments, the highest material row
// included; never a joint's link), the load gate and the drawing order.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/recording_canvas.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_drawing/resp_picture.h"

namespace vibration {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RecordingCanvas;
using platform::RGB;
using platform::VbColor;

std::vector<CanvasRecord> LinesOf(const RecordingCanvas& c, VbColor colour) {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : c.RecordsOf(CanvasOp::Line)) {
    if (r.color == colour) out.push_back(r);
  }
  return out;
}

// Two columns and a beam in metres (length unit 2), the beam of material 2,
// the highest material row.
VibStructTables Portal() {
  VibStructTables t = vibtest::Empty(2, 2);
  const int m1 = vibtest::AddSteel(t);
  const int m2 = vibtest::AddSteel(t);
  vibtest::AddNode(t, 0, 0, 0, "全固定");
  vibtest::AddNode(t, 6, 0, 0, "ピン支持");
  vibtest::AddNode(t, 0, 0, 4);
  vibtest::AddNode(t, 6, 0, 4);
  vibtest::AddMember(t, 1, 3, m1);
  vibtest::AddMember(t, 2, 4, m1);
  vibtest::AddMember(t, 3, 4, m2);
  return t;
}

// The analysis model of the portal in metres: the input nodes, the beam cut
// at its middle (node 5), and a joint's link (element 5) beside it.
VibAnalysisModel PortalModel() {
  VibAnalysisModel m;
  m.LengthToMetre = 1;
  m.Nodes = {{}, {0, 0, 0}, {6, 0, 0}, {0, 0, 4}, {6, 0, 4}, {3, 0, 4}, {3, 0.5, 4}};
  m.Elems = {{}, {1, 3, 1, 0, 1}, {2, 4, 1, 0, 2}, {3, 5, 2, 0, 3}, {5, 4, 2, 0, 3}, {5, 6, 4, 0, 0}};
  return m;
}

// Every node translated by d, no axial force; dMax the run's largest
// translation.
RespStepShape UniformShape(const VibAnalysisModel& m, std::array<double, 3> d, double dMax) {
  RespStepShape shape;
  shape.Model = &m;
  shape.Disp = [d](int) { return d; };
  shape.AxialForce = [](int) { return 0.0; };
  shape.DMax = dMax;
  return shape;
}

TEST(RespPicture, FitAndWindowFollowTheProjectedNodesAndThePicture) {
  // Nodes (0,0,0), (10,0,0) seen along Y: extents 10 × 0, r = 6, unit
  // 0.12; a picture twice as wide as high gives a 24 × 12 window about
  // (5, 0); zoom 0.5 and pan 1 halve it and move its centre right by r.
  VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 0, 0, 0);
  vibtest::AddNode(t, 10, 0, 0);
  struct Case {
    double zoom, panX;
    drawing::ViewWindow window;
  } cases[] = {{1, 0, {-7, 6, 17, -6}}, {0.5, 1, {5, 3, 17, -3}}};
  for (const Case& c : cases) {
    RecordingCanvas pic(400, 200);
    picture::VibView view{0, 0, {c.panX, 0, c.zoom}};
    const RespPictureGeometry g = DrawRespPicture(pic, t, {}, {}, view);
    ASSERT_TRUE(g.Drawn);
    EXPECT_DOUBLE_EQ(g.Half, 6);
    EXPECT_DOUBLE_EQ(g.Unit, 0.12);
    EXPECT_NEAR(g.Window.Left, c.window.Left, 1e-12);
    EXPECT_NEAR(g.Window.Right, c.window.Right, 1e-12);
    EXPECT_NEAR(g.Window.Top, c.window.Top, 1e-12);
    EXPECT_NEAR(g.Window.Bottom, c.window.Bottom, 1e-12);
    EXPECT_NEAR(pic.ScaleLeft(), c.window.Left, 1e-12);
    EXPECT_NEAR(pic.ScaleTop(), c.window.Top, 1e-12);
  }
}

TEST(RespPicture, IsometricViewProjectsTheAxesAlike) {
  const drawing::ViewTerms terms = drawing::MakeViewTerms(45, 35.26438968);
  const drawing::PicturePoint x = drawing::Zahyo_To_Pic(terms, 1, 0, 0);
  const drawing::PicturePoint y = drawing::Zahyo_To_Pic(terms, 0, 1, 0);
  const drawing::PicturePoint z = drawing::Zahyo_To_Pic(terms, 0, 0, 1);
  EXPECT_NEAR(x.X, 0.70711, 1e-5);
  EXPECT_NEAR(x.Y, 0.40825, 1e-5);
  EXPECT_NEAR(y.X, -0.70711, 1e-5);
  EXPECT_NEAR(y.Y, 0.40825, 1e-5);
  EXPECT_NEAR(z.X, 0, 1e-12);
  EXPECT_NEAR(z.Y, 0.81650, 1e-5);
}

TEST(RespPicture, NodesOnOnePointOnlyClearThePicture) {
  // A vertical line seen in plan: both extents 0.
  VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 2, 3, 0, "全固定");
  vibtest::AddNode(t, 2, 3, 5);
  vibtest::AddMember(t, 1, 2, 0);
  RecordingCanvas pic;
  const RespPictureGeometry g = DrawRespPicture(pic, t, {}, {}, {45, 90, {}});
  EXPECT_FALSE(g.Drawn);
  EXPECT_TRUE(pic.RecordsOf(CanvasOp::Line).empty());
  EXPECT_TRUE(DrawRespPicture(pic, t, {}, {}, {}).Drawn);
}

TEST(RespPicture, DisplayRatioTable) {
  const struct {
    double value, maximum, ratio;
  } cases[] = {{5, 10, 0.5}, {2, 10, 0.26}, {0, 10, 0.1}, {3, 0, 1}, {10, 10, 1}, {-5, 10, -0.5},
               {2.5, 10, 0.3}, {-1, 10, -0.18}, {6, 10, 0.6}, {-2, 10, -0.26}, {-3, 0, 1}, {8, 10, 0.8}};
  for (const auto& c : cases) {
    EXPECT_NEAR(CalcDspRatio(c.value, c.maximum), c.ratio, 1e-12) << c.value << " of " << c.maximum;
  }
}

TEST(RespPicture, AxialForceColourTable) {
  const struct {
    double n, nMax, nMin;
    VbColor colour;
  } cases[] = {
      {10, 10, -5, RGB(255, 0, 0)},     // the largest tension: red
      {-5, 10, -5, RGB(0, 0, 255)},     // the largest compression: blue
      {0, 10, -5, RGB(0, 255, 0)},      // no force: green
      {2.5, 10, -5, RGB(178, 221, 0)},  // v = 1/4: 100 + 155/2 = 177.5 → 178 (to even), 255·√0.75 = 220.8
      {-1.25, 10, -5, RGB(0, 221, 178)},
      {5, 1e-9, 0, RGB(0, 255, 0)},     // the extreme not beyond 1e-8
      {1e-8, 1e3, 0, RGB(0, 255, 0)},   // q below 1e-7
  };
  for (const auto& c : cases) EXPECT_EQ(AxialForceColour(c.n, c.nMax, c.nMin), c.colour) << c.n;
}

TEST(RespPicture, TheNodeOfTheLargestTranslationMovesTheDeformationSize) {
  const VibStructTables t = Portal();
  const VibAnalysisModel m = PortalModel();
  // Step translations (any unit: only their ratio to DMax counts); node 4
  // carries the largest of the run, 20.
  const std::array<std::array<double, 3>, 7> d{{{}, {0, 0, 0}, {0, 0, 0}, {12, 0, 0}, {12, 0, 16}, {12, 0, 4}, {0, 0, 0}}};
  RespStepShape shape;
  shape.Model = &m;
  shape.Disp = [&](int k) { return d[static_cast<std::size_t>(k)]; };
  shape.AxialForce = [](int) { return 0.0; };
  shape.DMax = 20;
  RespPictureInput in;
  in.ResultsPresent = in.ResultTabShown = true;
  in.Shape = &shape;
  in.Step = 40;
  in.Time = 0.4;
  RespPictureOptions o;
  o.DeformSize = "5";
  RecordingCanvas pic(500, 400);
  const RespPictureGeometry g = DrawRespPicture(pic, t, in, o, {});
  ASSERT_TRUE(g.Drawn);
  const drawing::PicturePoint still = drawing::Zahyo_To_Pic(g.Terms, 6, 0, 4);
  const drawing::PicturePoint moved = g.ShapePic[4];
  // Projected distance of a 3-4-5 move of 5 units along (0.6, 0, 0.8).
  const drawing::PicturePoint expected = drawing::Zahyo_To_Pic(g.Terms, 6 + 3 * g.Unit, 0, 4 + 4 * g.Unit);
  EXPECT_NEAR(moved.X, expected.X, 1e-12);
  EXPECT_NEAR(moved.Y, expected.Y, 1e-12);
  EXPECT_GT(std::hypot(moved.X - still.X, moved.Y - still.Y), 0);
  // Every member's segment moves, the beam of the highest material row
  // included; the link (element 5) never.
  EXPECT_EQ(g.ShapeElems, (std::vector<int>{1, 2, 3, 4}));
  // The time label of step 40 at the top left corner.
  bool label = false;
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Print)) {
    if (r.text == "時間 .4(sec)" || r.text == "時間 0.4(sec)") {
      label = true;
      EXPECT_DOUBLE_EQ(r.x1, g.Window.Left);
      EXPECT_DOUBLE_EQ(r.y1, g.Window.Top);
    }
  }
  EXPECT_TRUE(label) << TimeLabel(0.4, 4);
}

TEST(RespPicture, TheShapeNeedsResultsTheResultTabAndAMove) {
  const VibStructTables t = Portal();
  const VibAnalysisModel m = PortalModel();
  RespStepShape shape = UniformShape(m, {1, 0, 0}, 1);
  const struct {
    bool present, tab;
    double dMax;
    int step;
    bool shape, label;
  } cases[] = {{true, true, 1, 3, true, true},   {true, false, 1, 3, false, true}, {true, true, 0, 3, false, true},
               {false, true, 1, 3, false, false}, {true, true, 1, 0, true, false}};
  for (const auto& c : cases) {
    shape.DMax = c.dMax;
    RespPictureInput in;
    in.ResultsPresent = c.present;
    in.ResultTabShown = c.tab;
    in.Shape = &shape;
    in.Step = c.step;
    in.Time = 1;
    RecordingCanvas pic;
    const RespPictureGeometry g = DrawRespPicture(pic, t, in, {}, {});
    EXPECT_EQ(!g.ShapeElems.empty(), c.shape);
    bool label = false;
    for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Print)) label = label || r.text.starts_with("時間");
    EXPECT_EQ(label, c.label);
  }
}

TEST(RespPicture, AxialColoursAndTheThickMaximumElement) {
  const VibStructTables t = Portal();
  const VibAnalysisModel m = PortalModel();
  RespStepShape shape = UniformShape(m, {0, 0, 1}, 1);
  const std::array<double, 6> force{0, 8, -4, 0, 8, 3};
  shape.AxialForce = [&](int e) { return force[static_cast<std::size_t>(e)]; };
  shape.NMax = 8;
  shape.NMin = -4;
  shape.MaxElem = 2;
  RespPictureInput in;
  in.ResultsPresent = in.ResultTabShown = true;
  in.Shape = &shape;
  RespPictureOptions o;
  o.AxialColours = true;
  o.MaxElemThick = true;
  o.TriadCorner = 0;  // its arms are red and blue too
  RecordingCanvas pic;
  DrawRespPicture(pic, t, in, o, {});
  const auto red = LinesOf(pic, RGB(255, 0, 0));
  const auto blue = LinesOf(pic, RGB(0, 0, 255));
  // Element 1 and element 4 at NMax are red; element 2 (the maximum) at
  // NMin blue and 3 wide.
  ASSERT_EQ(red.size(), 2u);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0].state.drawWidth, 3);
  EXPECT_EQ(red[0].state.drawWidth, 1);
}

TEST(RespPicture, LoadsFollowTheLoadTypeAndTheirSwitches) {
  VibStructTables t = Portal();
  t.LoadF[3][1] = 10;   // X point load
  t.LoadF[4][3] = -5;   // Z point load
  t.LoadM[4][2] = 2;    // moment about Y
  t.LoadD[3][3] = -1;   // uniform Z load on the beam
  t.TdCount = 1;
  t.Td[1] = {3, 4, {0, 0, 0, 2, 0, 0, 0}};  // trapezoidal Z load, 2 to 0
  const VbColor point = RGB(255, 0, 255), uniform = RGB(0, 200, 0), moment = RGB(0, 0, 255), trap = RGB(0, 140, 0);
  const struct {
    int loadType;
    bool points;
    std::size_t pointLines, uniformLines, momentLines, trapLines;
  } cases[] = {{kLoadDynamic, true, 6, 7, 7, 7}, {kLoadStatic, false, 0, 7, 7, 7}, {kLoadNone, true, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    RespPictureInput in;
    in.LoadType = c.loadType;
    RespPictureOptions o;
    o.PointLoads = c.points;
    o.Masses = false;
    o.TriadCorner = 0;
    RecordingCanvas pic;
    const RespPictureGeometry g = DrawRespPicture(pic, t, in, o, {});
    EXPECT_DOUBLE_EQ(g.MaxPointLoad, 10);
    EXPECT_DOUBLE_EQ(g.MaxDistLoad, 2);
    std::size_t p = 0, u = 0, mo = 0, tr = 0;
    for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) {
      if (r.color == point) ++p;
      if (r.color == uniform) ++u;
      if (r.color == moment) ++mo;
      if (r.color == trap) ++tr;
    }
    EXPECT_EQ(p, c.pointLines) << c.loadType;
    EXPECT_EQ(u, c.uniformLines) << c.loadType;
    EXPECT_EQ(mo, c.momentLines) << c.loadType;
    EXPECT_EQ(tr, c.trapLines) << c.loadType;
  }
}

TEST(RespPicture, PointLoadShaftsScaleByTheDisplayRatio) {
  // The largest point load draws a shaft of 9 load units, a quarter of it
  // 2.7 (ratio 0.3); in a view straight down a Z load is a dot.
  VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 0, 0, 0);
  vibtest::AddNode(t, 10, 0, 0);
  t.LoadF[1][1] = 8;
  t.LoadF[2][1] = 2;
  RecordingCanvas pic;
  const RespPictureGeometry g = DrawRespPicture(pic, t, {}, {}, {0, 90, {}});
  const auto lines = LinesOf(pic, RGB(255, 0, 255));
  ASSERT_EQ(lines.size(), 6u);
  const double L = g.Unit;  // the load size "5"
  EXPECT_NEAR(std::hypot(lines[2].x2 - lines[2].x1, lines[2].y2 - lines[2].y1), 9 * L, 1e-12);
  EXPECT_NEAR(std::hypot(lines[5].x2 - lines[5].x1, lines[5].y2 - lines[5].y1), 2.7 * L, 1e-12);
  const auto planDot = [](const RecordingCanvas& c) {
    bool dot = false;
    for (const CanvasRecord& r : c.RecordsOf(CanvasOp::PSet)) {
      dot = dot || (r.state.drawWidth == 5 && r.x1 == 10 && r.color == RGB(255, 0, 255));
    }
    return dot;
  };
  EXPECT_FALSE(planDot(pic));
  t.LoadF[2][3] = 3;
  RecordingCanvas plan;
  DrawRespPicture(plan, t, {}, {}, {0, 90, {}});
  EXPECT_TRUE(planDot(plan));
  EXPECT_EQ(LinesOf(plan, RGB(255, 0, 255)).size(), 6u);  // no arrow for the dot
}

TEST(RespPicture, LayersComeInTheirOrder) {
  // Triad first, then the node numbers, the support symbol, the members,
  // the masses; the shape last.
  VibStructTables t = Portal();
  t.NodeMass[3] = 100;
  const VibAnalysisModel m = PortalModel();
  RespStepShape shape = UniformShape(m, {1, 0, 0}, 1);
  RespPictureInput in;
  in.ResultsPresent = in.ResultTabShown = true;
  in.Shape = &shape;
  RecordingCanvas pic;
  const RespPictureGeometry g = DrawRespPicture(pic, t, in, {}, {});
  const auto& recs = pic.Records();
  const auto first = [&](auto pred) {
    for (std::size_t i = 0; i < recs.size(); ++i) {
      if (pred(recs[i])) return static_cast<long>(i);
    }
    return -1L;
  };
  const long triad = first([](const CanvasRecord& r) { return r.op == CanvasOp::Line && r.color == RGB(255, 0, 0); });
  const long number = first([](const CanvasRecord& r) { return r.op == CanvasOp::Print && r.text == " 1"; });
  const long support = first([](const CanvasRecord& r) { return r.op == CanvasOp::Circle; });  // the pin
  const long member = first([&](const CanvasRecord& r) {
    return r.op == CanvasOp::Line && r.x1 == g.NodePic[1].X && r.y1 == g.NodePic[1].Y && r.x2 == g.NodePic[3].X &&
           r.y2 == g.NodePic[3].Y;
  });
  const long mass = first([](const CanvasRecord& r) { return r.op == CanvasOp::PSet && r.color == RGB(255, 0, 255); });
  long shapeLine = -1;
  for (std::size_t i = recs.size(); i-- > 0;) {
    if (recs[i].op == CanvasOp::Line && recs[i].color == RGB(0, 0, 0)) {
      shapeLine = static_cast<long>(i);
      break;
    }
  }
  ASSERT_GE(triad, 0);
  EXPECT_LT(triad, number);
  EXPECT_LT(number, support);
  EXPECT_LT(support, member);
  EXPECT_LT(member, mass);
  EXPECT_LT(mass, shapeLine);
  EXPECT_EQ(pic.RecordsOf(CanvasOp::PSet).back().state.drawWidth, 7);  // the mass dot: 5 + 2
}

TEST(RespPicture, JointLabelsReplaceTheirNodesNumbers) {
  VibStructTables t = Portal();
  vibtest::AddNode(t, 6, 0, 4);  // node 5 at node 4
  vibtest::AddNode(t, 6, 0, 4);  // node 6
  t.SetugouCount = 2;
  t.Setugou[1] = {4, 5, 6, 0, 4, "ピン接合"};
  t.Setugou[2] = {4, 6, 6, 0, 4, "剛接合"};
  RecordingCanvas pic;
  DrawRespPicture(pic, t, {}, {}, {});
  std::vector<std::string> texts;
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Print)) texts.push_back(r.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4p5:4r6 "), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), " 4"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), " 5"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), " 3"), texts.end());
}

}  // namespace
}  // namespace vibration
