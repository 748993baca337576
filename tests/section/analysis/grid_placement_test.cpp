// Grid placement against outlines worked out by hand from its steps: the
// trace (start point, first direction, the order of the lines and arcs, arcs
// cut at their quadrants and into pieces by the pitch, circles as loops of
// their own), the singular points of the standard type and of types A and B,
// the lines through them cut by the pitch, the outline snapped onto the
// lines; the closure of the loops, the sense in which every loop runs, and
// the bounds of the tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "section/analysis/grid_placement.h"
#include "section/analysis/section_calculation.h"

namespace section {
namespace {

using UnitList = std::vector<std::int32_t>;

std::int32_t Pl(double mm) { return static_cast<std::int32_t>(std::lround(mm * kIntScale)); }

UnitList InUnits(const std::vector<double>& mm) {
  UnitList u;
  for (double v : mm) u.push_back(Pl(v));
  return u;
}

UnitList GridXOf(const SectionMesh& m) {
  UnitList u;
  for (std::int32_t k = 0; k <= m.GridNX; ++k) u.push_back(m.GridX[k]);
  return u;
}
UnitList GridYOf(const SectionMesh& m) {
  UnitList u;
  for (std::int32_t k = 0; k <= m.GridNY; ++k) u.push_back(m.GridY[k]);
  return u;
}

std::vector<OutlinePoint> OutlineOf(const SectionMesh& m) {
  std::vector<OutlinePoint> pts;
  for (std::int32_t k = 1; k <= m.OutlinePtCnt; ++k) pts.push_back(m.Outline[k]);
  return pts;
}

// Twice the signed area of each loop of the outline table, mm^2.
std::vector<double> LoopAreas(const SectionMesh& m) {
  std::vector<double> areas;
  double twice = 0;
  for (std::int32_t k = 1; k <= m.OutlinePtCnt; ++k) {
    const OutlinePoint& p = m.Outline[k];
    if (p.link < 0) {
      areas.push_back(twice / (kIntScale * kIntScale));
      twice = 0;
      continue;
    }
    const OutlinePoint& q = m.Outline[k + 1];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return areas;
}

void PlacedArc(SectionModel& m, double cx, double cy, double r, double a1, double a2) {
  ShapeArc a;
  a.cx = cx, a.cy = cy, a.r = r, a.ang1 = a1, a.ang2 = a2;
  m.Shape.AddArc(a);
}

std::unique_ptr<SectionModel> PlacementModel(const std::string& accuracy, const std::string& division) {
  auto m = std::make_unique<SectionModel>();
  m->FileSettings.SeidoText = accuracy;
  m->FileSettings.BunKText = division;
  return m;
}

// A 60 x 40 plate with a V notch in its top edge down to (32, 28), a point
// of its bottom edge at (30.7504, 0), and a round hole of radius 6 about
// (15, 15), at accuracy 1 and division factor 1. The lines are stored out of
// order and some backwards.
//
//   40 +----------------------+   +--------+
//      |                       \ /         |
//   28 |                        V (32, 28)  |
//      |    ( o )                           |
//    0 +---------------+-------------------+
//      0             30.7504              60
//
// FitHalf 1.2 x 60 / 2 = 36, pitch 36 / 3 / 1 / 1.2 = 10 mm. The trace
// starts at the lowest, then leftmost end, (0, 0), along the bottom (0
// degrees, before the left side's 90), and runs on through the lines in the
// order they end at the last point: points 1 to 9, the ninth back on (0, 0)
// and closing the loop. The circle follows as a loop of its own, (Int(1 x
// 37.7 / 10 / 4) + 1) x 4 = 4 chords from its bottom point clockwise: points
// 10 to 14. Its diameter 12 exceeds the pitch, so its four quadrant points
// (x 9, 15, 21; y 9, 15, 21) are singular in every type.
//
// Standard: the circle's points and the bounding box. x: 0, 9, 15, 21, then
// 39 mm to 60 in Int(3.9) + 1 = 4 steps of 9.75; y: 0, 9, 15, 21, then 19
// mm to 40 in 2 steps. The point (30.7504, 0) lies 0.0004 mm beside the line
// 30.75 and goes onto it.
// Type A adds where a vertical or horizontal run begins or ends: (60, 0),
// (60, 40), (40, 40), (24, 40), (0, 40) and the loop's end (0, 0), not the
// notch's bottom. x: 0, 9, 15, 21, 24, then 16 to 40 in Int(1.6) + 1 = 2
// steps, then 20 to 60 in Int(2.0) + 1 = 3 steps of 6.667 (a whole number of
// pitches gives one step more); y as the standard type's.
// Type B adds the strict extremes: the notch's bottom (32, 28), the loop's
// end and the circle's chord ends. x: 0, 9, 15, 21, then 11 to 32 in 2
// steps, then 28 to 60 in 3 steps of 9.333; y: 0, 9, 15, 21, 28, then 12 to
// 40 in 2 steps.
TEST(GridPlacement, HandWorkedNotchedPlateWithARoundHole) {
  struct Case {
    GridType type;
    UnitList x, y;
    double bottomPoint;  // the x of point 2 after the snap
  };
  const Case cases[] = {
      {GridType::Standard, InUnits({0, 9, 15, 21, 30.75, 40.5, 50.25, 60}), InUnits({0, 9, 15, 21, 30.5, 40}), 30.75},
      // 46.666666 and 53.333334 mm: 40 + 20 / 3 and 40 + 40 / 3 to the unit.
      {GridType::A, {0, Pl(9), Pl(15), Pl(21), Pl(24), Pl(32), Pl(40), 2333333, 2666667, Pl(60)},
       InUnits({0, 9, 15, 21, 30.5, 40}), 30.7504},
      // 41.333334 and 50.666666 mm: 32 + 28 / 3 and 32 + 56 / 3.
      {GridType::B, {0, Pl(9), Pl(15), Pl(21), Pl(26.5), Pl(32), 2066667, 2533333, Pl(60)},
       InUnits({0, 9, 15, 21, 28, 34, 40}), 30.7504},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
    auto m = PlacementModel("1", "1");
    ShapeElemTable& s = m->Shape;
    s.AddLine(0, 40, 0, 0);
    s.AddLine(0, 40, 24, 40);
    s.AddLine(60, 40, 60, 0);
    s.AddLine(32, 28, 24, 40);
    s.AddLine(30.7504, 0, 60, 0);
    s.AddLine(40, 40, 60, 40);
    s.AddLine(40, 40, 32, 28);
    s.AddLine(30.7504, 0, 0, 0);
    s.AddCircle(15, 15, 6);
    const MeshCommandResult r = PlaceModelGrid(*m, c.type);
    ASSERT_EQ(r.status, MeshCommandStatus::Done) << r.message;
    const SectionMesh& t = m->Mesh;
    EXPECT_DOUBLE_EQ(t.GridPitch, 10);
    EXPECT_EQ(t.LoopCnt, 2);
    const std::vector<OutlinePoint> outline = {
        {0, 0, 1},           {Pl(c.bottomPoint), 0, 2}, {Pl(60), 0, 3},    {Pl(60), Pl(40), 4}, {Pl(40), Pl(40), 5},
        {Pl(32), Pl(28), 6},   {Pl(24), Pl(40), 7},        {0, Pl(40), 8},    {0, 0, -9},        {Pl(15), Pl(9), 10},
        {Pl(9), Pl(15), 11},   {Pl(15), Pl(21), 12},       {Pl(21), Pl(15), 13}, {Pl(15), Pl(9), -14}};
    EXPECT_EQ(OutlineOf(t), outline);
    EXPECT_EQ(GridXOf(t), c.x);
    EXPECT_EQ(GridYOf(t), c.y);
    EXPECT_FALSE(r.manyCells);
    EXPECT_EQ(t.ElemCnt, 0);
  }
}

// A slot 60 x 20 with round ends: the bottom and top lines from x = -20 to
// 20 and two half circles of radius 10, each one arc. Accuracy 1, division
// factor 1: pitch 10 as above. Each arc is cut at the quadrant point it
// passes (the right one at (30, 0), the left one at (-30, 0)), the second
// parts going to the end of the arc list; each quarter is Int(1 x 15.708 /
// 10) + 1 = 2 chords. The trace: (-20, -10) along the bottom (0 degrees,
// before the left quarter's 135), the right quarters, the top, the left
// quarters: points 1 to 11.
// Standard: the bounding box alone: x from -30 to 30, 60 mm, six pitches
// exactly and so 7 steps; y 20 mm in 3 steps.
// Type A: where the straight runs meet the arcs, x = 20 (twice) and -20 (the
// loop's first point is not looked at): x -30, -25, -20, then 40 mm in 5
// steps, 25, 30; y as the standard type's (the values -10 and 10 are the box).
// Type B: the quarters' outer ends, (30, 0) and (-30, 0): y -10, -5, 0, 5,
// 10; x as the standard type's.
TEST(GridPlacement, HandWorkedSlotWithRoundEnds) {
  const double c45 = 10 * std::sqrt(0.5);
  // 60 / 7 and 20 / 3 mm to the unit, from -30 and -10.
  const UnitList sevenths = {-1500000, -1071429, -642857, -214286, 214286, 642857, 1071429, 1500000};
  const UnitList thirds = {-500000, -166667, 166667, 500000};
  struct Case {
    GridType type;
    UnitList x, y;
  };
  const Case cases[] = {
      {GridType::Standard, sevenths, thirds},
      {GridType::A, InUnits({-30, -25, -20, -12, -4, 4, 12, 20, 25, 30}), thirds},
      {GridType::B, sevenths, InUnits({-10, -5, 0, 5, 10})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
    auto m = PlacementModel("1", "1");
    m->Shape.AddLine(20, 10, -20, 10);
    PlacedArc(*m, 20, 0, 10, 270, 90);
    PlacedArc(*m, -20, 0, 10, 90, 270);
    m->Shape.AddLine(-20, -10, 20, -10);
    const MeshCommandResult r = PlaceModelGrid(*m, c.type);
    ASSERT_EQ(r.status, MeshCommandStatus::Done) << r.message;
    const SectionMesh& t = m->Mesh;
    const std::vector<OutlinePoint> outline = {
        {Pl(-20), Pl(-10), 1},        {Pl(20), Pl(-10), 2},  {Pl(20 + c45), Pl(-c45), 3},  {Pl(30), 0, 4},
        {Pl(20 + c45), Pl(c45), 5},   {Pl(20), Pl(10), 6},   {Pl(-20), Pl(10), 7},         {Pl(-20 - c45), Pl(c45), 8},
        {Pl(-30), 0, 9},             {Pl(-20 - c45), Pl(-c45), 10}, {Pl(-20), Pl(-10), -11}};
    EXPECT_EQ(OutlineOf(t), outline);
    EXPECT_EQ(GridXOf(t), c.x);
    EXPECT_EQ(GridYOf(t), c.y);
  }
}

TEST(GridPlacement, PitchFromTheAccuracy) {
  // A 100 x 35 rectangle at accuracy 5: pitch 60 / 3 / 5 / 1.2 = 3.333 mm.
  // The 35 mm side takes Int(10.5) + 1 = 11 steps; the 100 mm side, thirty
  // pitches, 31. Types A and B find only the corners, which are the box.
  for (GridType type : {GridType::Standard, GridType::A, GridType::B}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto m = PlacementModel("5", "3");
    m->Shape.AddLine(0, 0, 100, 0);
    m->Shape.AddLine(100, 0, 100, 35);
    m->Shape.AddLine(100, 35, 0, 35);
    m->Shape.AddLine(0, 35, 0, 0);
    ASSERT_EQ(PlaceModelGrid(*m, type).status, MeshCommandStatus::Done);
    const SectionMesh& t = m->Mesh;
    EXPECT_NEAR(t.GridPitch, 10.0 / 3, 1e-14);
    EXPECT_EQ(t.GridNY, 11);
    EXPECT_EQ(t.GridY[1], Pl(35.0 / 11));
    EXPECT_EQ(t.GridY[11], Pl(35));
    EXPECT_EQ(t.GridNX, 31);
    EXPECT_EQ(OutlineOf(t), (std::vector<OutlinePoint>{{0, 0, 1}, {Pl(100), 0, 2}, {Pl(100), Pl(35), 3}, {0, Pl(35), 4},
                                                       {0, 0, -5}}));
  }
  // A square of 100: about 61 x 61 cells at accuracy 10, 121 x 121 at 20,
  // beyond the 4500 cells of the warning.
  for (const auto& [accuracy, lines, many] : {std::tuple{"10", 61, false}, std::tuple{"20", 121, true}}) {
    auto m = PlacementModel(accuracy, "3");
    m->Shape.AddLine(0, 0, 100, 0);
    m->Shape.AddLine(100, 0, 100, 100);
    m->Shape.AddLine(100, 100, 0, 100);
    m->Shape.AddLine(0, 100, 0, 0);
    const MeshCommandResult r = PlaceModelGrid(*m, GridType::Standard);
    ASSERT_EQ(r.status, MeshCommandStatus::Done);
    EXPECT_EQ(m->Mesh.GridNX, lines) << accuracy;
    EXPECT_EQ(r.manyCells, many) << accuracy;
  }
}

void AddSquare(SectionModel& m, double x0, double y0, double a) {
  m.Shape.AddLine(x0, y0, x0 + a, y0);
  m.Shape.AddLine(x0 + a, y0, x0 + a, y0 + a);
  m.Shape.AddLine(x0 + a, y0 + a, x0, y0 + a);
  m.Shape.AddLine(x0, y0 + a, x0, y0);
}

TEST(GridPlacement, ASectionFarFromTheOriginGetsTheGridOfTheSameSectionAtIt) {
  // Beyond 20 m from the origin (999999999 units) the extremes of the
  // outline are its own points, not the start values of the search.
  auto near = PlacementModel("3", "3");
  AddSquare(*near, 0, 0, 10);
  ASSERT_EQ(PlaceModelGrid(*near, GridType::Standard).status, MeshCommandStatus::Done);
  for (const auto& [x0, y0] : {std::pair{30000.0, 25000.0}, std::pair{-30000.0, -25000.0}}) {
    SCOPED_TRACE(x0);
    auto far = PlacementModel("3", "3");
    AddSquare(*far, x0, y0, 10);
    const MeshCommandResult r = PlaceModelGrid(*far, GridType::Standard);
    ASSERT_EQ(r.status, MeshCommandStatus::Done) << r.message;
    ASSERT_EQ(far->Mesh.GridNX, near->Mesh.GridNX);
    ASSERT_EQ(far->Mesh.GridNY, near->Mesh.GridNY);
    for (std::int32_t k = 0; k <= near->Mesh.GridNX; ++k)
      EXPECT_EQ(far->Mesh.GridX[k], near->Mesh.GridX[k] + Pl(x0)) << k;
    for (std::int32_t k = 0; k <= near->Mesh.GridNY; ++k)
      EXPECT_EQ(far->Mesh.GridY[k], near->Mesh.GridY[k] + Pl(y0)) << k;
  }
}

TEST(GridPlacement, EveryLoopRunsWithItsMaterialOnTheLeft) {
  // Outlines whose first loop is not the outer one, or that hold more than
  // one part: each loop that bounds material from outside runs
  // counter-clockwise, each hole clockwise, and the mesh fills the section.
  struct Case {
    const char* name;
    void (*build)(SectionModel&);
    std::vector<int> senses;  // +1 counter-clockwise, -1 clockwise, loop by loop
  };
  const Case cases[] = {
      // The hole's lines are traced first, the bar's circle last.
      {"round bar with a square hole",
       [](SectionModel& m) {
         m.Shape.AddCircle(0, 0, 50);
         AddSquare(m, -10, -10, 20);
       },
       {-1, +1}},
      {"two plates side by side",
       [](SectionModel& m) {
         AddSquare(m, 0, 0, 30);
         AddSquare(m, 50, 10, 20);
       },
       {+1, +1}},
      {"a frame with a block in its opening",
       [](SectionModel& m) {
         AddSquare(m, 0, 0, 100);
         AddSquare(m, 20, 20, 60);
         AddSquare(m, 40, 40, 20);
       },
       {+1, -1, +1}},
      // A circle drawn as one arc of a whole turn.
      {"a plate with a hole drawn as one arc",
       [](SectionModel& m) {
         AddSquare(m, 0, 0, 100);
         PlacedArc(m, 50, 50, 20, 30, 30);
       },
       {+1, -1}},
  };
  for (const Case& c : cases)
    for (GridType type : {GridType::Standard, GridType::A, GridType::B}) {
      SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(static_cast<int>(type)));
      auto m = PlacementModel("3", "3");
      c.build(*m);
      ASSERT_EQ(PlaceModelGrid(*m, type).status, MeshCommandStatus::Done);
      const std::vector<double> areas = LoopAreas(m->Mesh);
      ASSERT_EQ(areas.size(), c.senses.size());
      for (size_t l = 0; l < areas.size(); ++l) EXPECT_EQ(areas[l] > 0 ? 1 : -1, c.senses[l]) << "loop " << l + 1;
      const MeshCommandResult mesh = MakeModelMesh(*m, type);
      ASSERT_EQ(mesh.status, MeshCommandStatus::Done) << mesh.message;
      const CornerMesh cm = CornerMeshOf(m->Mesh);
      double meshed = 0, outline = 0;
      for (const auto& e : cm.elements) meshed += TwiceElementArea(cm, e) / 2 / (kIntScale * kIntScale);
      for (double a : LoopAreas(m->Mesh)) outline += a / 2;
      EXPECT_NEAR(meshed, outline, 1e-6 * outline);
    }
}

TEST(GridPlacement, EachLoopComesBackToItsStart) {
  // A 10 mm square whose left side stops 0.01 mm short of its start, laid
  // without the outline check before it: with a tolerance of 0.001 mm the
  // loop ends beside its start and the placement stops; with 0.1 mm the
  // trace takes the gap, and the loop's last point goes onto its first.
  Outline outline;
  outline.shape.lines = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.01}};
  ShapeExtent extent;
  extent.XMin = extent.YMin = 0;
  extent.XMax = extent.YMax = 10;
  extent.Scale = 6;
  MeshSettings settings;
  settings.tol = 0.001;
  const GridPlacement stopped = SetGridPos(outline, extent, settings);
  EXPECT_EQ(stopped.status, GridStatus::OpenOutline);
  // The refusal names where the loop stops and where it began.
  EXPECT_EQ(OpenLoopPlace(stopped), "点(0, 0.01)で終わる外形線が始点(0, 0)に戻っていません。");
  settings.tol = 0.1;
  const GridPlacement closed = SetGridPos(outline, extent, settings);
  ASSERT_EQ(closed.status, GridStatus::Done);
  ASSERT_EQ(closed.outline.size(), 5u);
  EXPECT_EQ(closed.outline[4], (OutlinePoint{0, 0, -5}));

  // Through the mesh command's placement the outline check refuses first,
  // in the placement's words with the place, and the grid laid before stays.
  auto m = PlacementModel("3", "3");
  for (const OutlineLine& l : outline.shape.lines) m->Shape.AddLine(l.x1, l.y1, l.x2, l.y2);
  m->Shape.Lines[4].y2 = 0;
  ASSERT_EQ(PlaceModelGrid(*m, GridType::Standard).status, MeshCommandStatus::Done);
  const SectionMesh before = m->Mesh;
  m->Shape.Lines[4].y2 = 0.01;
  const MeshCommandResult open = PlaceModelGrid(*m, GridType::Standard);
  EXPECT_EQ(open.status, MeshCommandStatus::BadOutline);
  EXPECT_EQ(open.message.rfind(kOuterOutlineText, 0), 0u) << open.message;
  EXPECT_NE(open.message.find("点(0, 0)"), std::string::npos) << open.message;
  EXPECT_EQ(GridXOf(m->Mesh), GridXOf(before));
  EXPECT_EQ(GridYOf(m->Mesh), GridYOf(before));
}

TEST(GridPlacement, TheOutlineAndTheLinesStayWithinTheirTables) {
  // A 100 mm square plate with 25 round holes of radius 9 at accuracy 20:
  // at division factor 5 each hole is 340 chords, 25 x 341 + 5 points in all,
  // beyond the 8000 of the outline table; at 4, 272 chords, 6830 points.
  for (const auto& [division, fits] : {std::pair{"5", false}, std::pair{"4", true}}) {
    SCOPED_TRACE(division);
    auto m = PlacementModel("20", division);
    m->Shape.AddLine(0, 0, 100, 0);
    m->Shape.AddLine(100, 0, 100, 100);
    m->Shape.AddLine(100, 100, 0, 100);
    m->Shape.AddLine(0, 100, 0, 0);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) m->Shape.AddCircle(10 + 20 * i, 10 + 20 * j, 9);
    const MeshCommandResult r = PlaceModelGrid(*m, GridType::Standard);
    if (fits) {
      EXPECT_EQ(r.status, MeshCommandStatus::Done) << r.message;
      EXPECT_EQ(m->Mesh.OutlinePtCnt, 6830);
      continue;
    }
    EXPECT_EQ(r.status, MeshCommandStatus::NoGrid);
    EXPECT_EQ(r.message, kGridTooFineMessage);
    EXPECT_EQ(m->Mesh.GridNX, 0);
    EXPECT_EQ(m->Mesh.GridNY, 0);
  }
  // The lines of one direction: 8001 (GridX(0) to GridX(8000)) fit, one
  // more does not. Singular values one unit apart, a pitch far wider.
  for (const auto& [largest, fits] : {std::pair{8000, true}, std::pair{8001, false}}) {
    std::vector<std::int64_t> singular;
    for (std::int64_t v = 1; v < largest; ++v) singular.push_back(v);
    std::vector<std::int32_t> lines;
    EXPECT_EQ(LayGridLines(singular, 0, largest, 1000, lines), fits) << largest;
    EXPECT_EQ(lines.size(), fits ? 8001u : 0u);
  }
}

}  // namespace
}  // namespace section
