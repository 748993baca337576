// Outlines of fine chords and many-line holes through the mesh command:
// a curve of chords of 0.01 mm traced and meshed (through the open path
// and the DXF start), a plate whose hole of 503 lines touches a grid line
// at a point, sides a few micrometres off their lines and a circle of
// 4 999 lines, each meshed into a mesh the calculation's own checks take;
// a section too small for the accuracy refused at the mesh step with the
// accuracy that works; outlines of many lines meshing lightest at the
// lowest accuracy; and outlines of the seeded generator where the outline runs
// along a cell's border for a while, where evening out small elements
// would fold one, or where the two sides of a sharp point pass one grid
// corner; a hole drawn in chords all shorter than the tolerance refused
// at its place, and drawn in chords a little longer calculated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"
#include "tests/section/analysis/outline_generator.h"

namespace section {
namespace {

using Points = std::vector<std::pair<double, double>>;

// A slot length x width whose round ends and straight sides are chords of
// about h mm, counter-clockwise from the start of its bottom side.
Points FineSlot(double length, double width, double h) {
  Points p;
  const double r = width / 2, pi = sweep::kPi;
  auto side = [&](double x1, double y1, double x2, double y2) {
    const int n = std::max(1, static_cast<int>(std::lround(std::hypot(x2 - x1, y2 - y1) / h)));
    for (int k = 0; k < n; ++k) p.push_back({x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n});
  };
  auto end = [&](double cx, double a1) {
    const int n = static_cast<int>(std::lround(pi * r / h));
    for (int k = 0; k < n; ++k) p.push_back({cx + r * std::cos(a1 + pi * k / n), r + r * std::sin(a1 + pi * k / n)});
  };
  side(r, 0, length - r, 0);
  end(length - r, -pi / 2);
  side(length - r, width, r, width);
  end(r, pi / 2);
  return p;
}

using sweep::Perimeter;
using sweep::Shoelace;

TEST(FineOutlineMesh, ASlotOfChordsOfAHundredthMillimetreMeshesThroughOpenAndTheDxfStart) {
  // 16 x 10 mm, chords of 0.01 and 0.0125 mm: 4 342 and 3 474 lines. The
  // lowest ends of the round ends lie within the tolerance of the bottom
  // side's height beside it, so the loop starts on one of them. The mesh's
  // own checks everywhere, the calculation in full at accuracy 6.
  struct Run {
    double h;
    bool dxf;
    std::vector<int> accuracies;
  };
  for (const Run& run : {Run{0.01, false, {1, 6, 20}}, Run{0.01, true, {3, 6}}, Run{0.0125, false, {2, 10}}}) {
    const Points slot = FineSlot(16, 10, run.h);
    ShapeElemTable table;
    if (run.dxf) table = sweep::FromDxf(sweep::DxfPolylineText(slot, 0, 0));
    else sweep::AddPolygon(table, slot);
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(table);
    ASSERT_NE(traced, nullptr);
    SectionModel work;
    for (int accuracy : run.accuracies)
      for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
        SCOPED_TRACE("chords " + std::to_string(run.h) + (run.dxf ? " through the DXF start" : "") + ", accuracy " +
                     std::to_string(accuracy) + ", type " + sweep::GridTypeName(type));
        const bool calculate = accuracy == 6 && type == GridType::A;
        const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, accuracy, 1, type, calculate);
        ASSERT_NE(o.kind, sweep::SweepOutcome::Kind::Refused) << o.why;
        if (calculate) {
          ASSERT_EQ(o.kind, sweep::SweepOutcome::Kind::Calculated);
          EXPECT_NEAR(o.area, Shoelace(slot), 2 * 0.001 * Perimeter(slot));
        }
      }
  }
}

TEST(FineOutlineMesh, HolesOfManyLinesAndNearlyStraightSidesMeshAsTheCalculationTakesThem) {
  struct Shape {
    std::string name;
    std::vector<Points> loops;
    std::vector<int> accuracies;
  };
  std::vector<Shape> shapes;
  // A 300 x 200 plate with an 80 mm hole of 503 lines, clockwise from its
  // right end: the hole's right end lies within the tolerance of a grid
  // line and touches the cell beyond it at that point alone.
  {
    Points hole;
    for (int k = 0; k < 503; ++k)
      hole.push_back({150 + 40 * std::cos(-2 * sweep::kPi * k / 503), 100 + 40 * std::sin(-2 * sweep::kPi * k / 503)});
    shapes.push_back({"plate with a hole of 503 lines", {{{0, 0}, {300, 0}, {300, 200}, {0, 200}}, hole}, {5, 9, 10, 17, 18}});
  }
  // A 100 x 50 rectangle of 20 and 10 points a side, each up to 4 um off its
  // side.
  {
    Points r;
    const double off[] = {0.0001, -0.004, 0.002, -0.0003, 0.0035, -0.001, 0.0008, -0.0025};
    int k = 0;
    for (int i = 0; i < 20; ++i) r.push_back({100.0 * i / 20, i == 0 ? 0 : off[k++ % 8]});
    for (int i = 0; i < 10; ++i) r.push_back({100 + (i == 0 ? 0 : off[k++ % 8]), 50.0 * i / 10});
    for (int i = 0; i < 20; ++i) r.push_back({100 - 100.0 * i / 20, 50 + (i == 0 ? 0 : off[k++ % 8])});
    for (int i = 0; i < 10; ++i) r.push_back({i == 0 ? 0 : off[k++ % 8], 50 - 50.0 * i / 10});
    shapes.push_back({"rectangle of nearly collinear points", {r}, {1, 4, 6, 8, 10, 17}});
  }
  // A 10 mm circle of 4 999 lines: near its top and bottom the chords lie
  // within a unit of level, and type A finds a singular point at each.
  shapes.push_back({"circle of 4999 lines", {sweep::EllipseCorners(5, 5, 5, 5, 4999)}, {2, 5, 10, 20}});

  for (const Shape& s : shapes) {
    ShapeElemTable t;
    for (const Points& l : s.loops) sweep::AddPolygon(t, l);
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
    ASSERT_NE(traced, nullptr) << s.name;
    double area = 0, perimeter = 0;
    for (const Points& l : s.loops) area += Shoelace(l), perimeter += Perimeter(l);
    SectionModel work;
    for (int accuracy : s.accuracies)
      for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
        SCOPED_TRACE(s.name + ", accuracy " + std::to_string(accuracy) + ", type " + sweep::GridTypeName(type));
        // The mesh's own checks, and the calculation in full on type A at
        // the accuracies the reports named.
        const bool calculate = type == GridType::A && (accuracy == 5 || accuracy == 6 || accuracy == 10);
        const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, accuracy, 1, type, calculate);
        ASSERT_NE(o.kind, sweep::SweepOutcome::Kind::Refused) << o.why;
        if (o.kind == sweep::SweepOutcome::Kind::Calculated) {
          EXPECT_NEAR(o.area, area, 2 * 0.001 * perimeter);
        }
      }
  }
}

TEST(FineOutlineMesh, APitchBelowTwiceTheToleranceIsRefusedWithTheAccuracyThatWorks) {
  // A 0.1 mm square: the pitch at accuracy V is 0.1 / 6V, not below 0.002
  // (twice the tolerance of 0.001) up to V = 8.
  ShapeElemTable t;
  sweep::AddPolygon(t, {{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}});
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
  ASSERT_NE(traced, nullptr);
  SectionModel work;
  for (int accuracy = 1; accuracy <= 20; ++accuracy) {
    SCOPED_TRACE("accuracy " + std::to_string(accuracy));
    sweep::PrepareCase(work, *traced, accuracy, 1);
    const MeshCommandResult r = MakeModelMesh(work, GridType::A);
    if (accuracy <= 8) {
      ASSERT_EQ(r.status, MeshCommandStatus::Done) << r.message;
      EXPECT_GT(work.Mesh.ElemCnt, 0);
      const CalcOutcome c = Calculate(work, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000", "1000"));
      ASSERT_EQ(c.status, CalcStatus::Done) << c.message;
      EXPECT_NEAR(work.Result.Area, 0.01, 2 * 0.001 * 0.4);
    } else {
      EXPECT_EQ(r.status, MeshCommandStatus::NoGrid);
      EXPECT_EQ(work.Mesh.ElemCnt, 0);
      EXPECT_NE(r.message.find("グリッドピッチ精度を8以下にしてください"), std::string::npos) << r.message;
      // The numbers as the tolerance was typed and the pitch to the six
      // digits of the program's numbers: 0.1 / 54 at accuracy 9.
      if (accuracy == 9) {
        EXPECT_NE(r.message.find("グリッドピッチ(0.00185185mm)が同一点許容値(0.001mm)の２倍"), std::string::npos)
            << r.message;
      }
    }
  }
  // A tolerance typed otherwise is shown as typed.
  sweep::PrepareCase(work, *traced, 12, 1);
  work.CalcSettings.SameTolText = " .0010";
  const MeshCommandResult typed = MakeModelMesh(work, GridType::A);
  EXPECT_NE(typed.message.find("同一点許容値(.0010mm)"), std::string::npos) << typed.message;
}

TEST(FineOutlineMesh, AtTheLowestAccuracyAnOutlineOfManyLinesMeshesLightest) {
  // Ellipses of 1 000 to 3 900 lines (a 100 mm circle of 2 000 among
  // them), seeded: on the coarsest grid a cell holds the most outline
  // points, and its triangles along the curve are joined in pairs instead
  // of each getting a node at the middle of its chord, so where accuracy
  // 2, 3 or 4 makes a mesh, accuracy 1 makes one with no more nodes (the
  // largest meet the node limit at every accuracy, with its message).
  std::mt19937 rng(78);
  auto uniform = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> ellipses = {
      {"circle of 2000 lines", sweep::EllipseCorners(50, 50, 50, 50, 2000)}};
  for (int k = 0; k < 5; ++k) {
    const int n = std::uniform_int_distribution<int>(1000, 3900)(rng);
    const double a = uniform(5, 400), b = a * uniform(0.3, 1);
    ellipses.push_back({"ellipse " + std::to_string(a) + " x " + std::to_string(b) + " of " + std::to_string(n) + " lines",
                        sweep::EllipseCorners(uniform(-500, 500), uniform(-500, 500), a, b, n)});
  }
  SectionModel work;
  for (const auto& [name, corners] : ellipses) {
    SCOPED_TRACE(name);
    ShapeElemTable t;
    sweep::AddPolygon(t, corners);
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
    ASSERT_NE(traced, nullptr);
    // The nodes of each accuracy's mesh, 0 where it meets the node limit.
    std::int32_t nodes[5] = {};
    for (int accuracy = 1; accuracy <= 4; ++accuracy) {
      sweep::PrepareCase(work, *traced, accuracy, 1);
      const MeshCommandResult r = MakeModelMesh(work, GridType::Standard);
      if (r.status == MeshCommandStatus::NodeLimit) {
        EXPECT_TRUE(sweep::IsNodeLimitMessage(r.message)) << r.message;
        // No lower accuracy at the lowest: another setting is named.
        if (accuracy == 1) {
          EXPECT_EQ(r.message.find("に下げ"), std::string::npos) << r.message;
        }
        continue;
      }
      ASSERT_EQ(r.status, MeshCommandStatus::Done) << "accuracy " << accuracy << ": " << r.message;
      nodes[accuracy] = work.Mesh.NodeCnt;
    }
    if (name.rfind("circle", 0) == 0) {
      EXPECT_GT(nodes[1], 0);
    }
    for (int accuracy = 2; accuracy <= 4; ++accuracy) {
      if (nodes[accuracy] == 0) continue;
      EXPECT_GT(nodes[1], 0) << "accuracy " << accuracy << " meshes";
      EXPECT_LE(nodes[1], nodes[accuracy]) << "accuracy " << accuracy;
    }
  }

  // The outline's own points beyond the corner-node table: no setting
  // helps, and the message says so.
  EXPECT_NE(NodeLimitMessage(4200).find("外形線の点だけで4200点"), std::string::npos);
  EXPECT_EQ(NodeLimitMessage(100), kNodeLimitMessage);
}

TEST(FineOutlineMesh, GeneratedOutlinesWhereTheOutlineRunsAlongACellBorderOrAnElementWouldFold) {
  // Outlines of the generator (outline_generator.h) with its seed: in the
  // plates the hole's chords lie within the tolerance of a grid line for
  // several points, go onto it, and the cell's trace comes back along
  // them (a chain that meets itself: two parts joined by sides of no
  // width); in the tube of 1 850 lines a re-cut of a small element beside
  // the outline folds under the rounding of its mid-side nodes; in the
  // plate of 3 015 lines two boundary nodes lie 2 units apart on a grid
  // line, and a triangle on that side folds the same way.
  // And with the seed 77 a polygon whose points 2.6 um apart lie on a grid
  // corner and below it on the grid line: the cell's trace comes back to
  // the corner, its second point, before the part above the outline.
  struct Wanted {
    unsigned seed;
    int outline, accuracy;
    GridType type;
  };
  const Wanted wanted[] = {{20261229, 74, 16, GridType::A},  {20261229, 74, 16, GridType::Standard},
                           {20261229, 107, 4, GridType::B},  {20261229, 107, 6, GridType::B},
                           {20261229, 119, 19, GridType::Standard}, {20261229, 134, 2, GridType::Standard},
                           {20261229, 155, 15, GridType::B}, {20261229, 155, 19, GridType::Standard},
                           {77, 58, 1, GridType::B},         {77, 58, 5, GridType::B}};
  std::vector<outline_sweep::Generated> made, made77;
  outline_sweep::Maker maker(20261229), maker77(77);
  for (int k = 0; k <= 155; ++k) made.push_back(maker.Make(k));
  for (int k = 0; k <= 58; ++k) made77.push_back(maker77.Make(k));
  SectionModel work;
  for (const Wanted& w : wanted) {
    const outline_sweep::Generated& g = (w.seed == 77 ? made77 : made)[static_cast<std::size_t>(w.outline)];
    SCOPED_TRACE(g.name + ", accuracy " + std::to_string(w.accuracy) + ", type " + sweep::GridTypeName(w.type));
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(outline_sweep::TableOf(g));
    ASSERT_NE(traced, nullptr);
    const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, w.accuracy, 1, w.type, true);
    ASSERT_NE(o.kind, sweep::SweepOutcome::Kind::Refused) << o.why;
    if (o.kind == sweep::SweepOutcome::Kind::Calculated) {
      const outline_sweep::Exact e = outline_sweep::ExactOf(g, w.accuracy, 1);
      EXPECT_NEAR(o.area, e.area, 2 * outline_sweep::kTol * e.perimeter);
    }
  }
}

TEST(FineOutlineMesh, TheTwoSidesOfASharpPointPassingOneGridCornerStayTwoNodes) {
  // The generator's first outline of the seed 77, a star of 41 points
  // turned and moved near (4 092, 4 386) mm: at accuracy 11 the sides of
  // one of its points cross a horizontal grid line 0.9 and 0.4 um either
  // side of a vertical one. Each crossing lies within the tolerance of
  // the grid corner; put onto it, both, the loop would pass the corner
  // twice, and the cell's trace walked round the whole cell from the
  // second visit (elements over material that is not there).
  outline_sweep::Maker maker(77);
  const outline_sweep::Generated g = maker.Make(0);
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(outline_sweep::TableOf(g));
  ASSERT_NE(traced, nullptr);
  SectionModel work;
  for (const GridType type : {GridType::A, GridType::Standard}) {
    SCOPED_TRACE(sweep::GridTypeName(type));
    const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, 11, 1, type, true);
    ASSERT_EQ(o.kind, sweep::SweepOutcome::Kind::Calculated) << o.why;
    const outline_sweep::Exact e = outline_sweep::ExactOf(g, 11, 1);
    EXPECT_NEAR(o.area, e.area, 2 * outline_sweep::kTol * e.perimeter);
  }
}

TEST(FineOutlineMesh, AHoleOfChordsShorterThanTheToleranceIsRefusedAndOfLongerChordsCalculates) {
  // An 8.3 x 3.7 mm plate with an elliptic hole (half axes 0.607 and 0.506
  // mm) of 4 289 chords of 0.74 to 0.89 um, every one below the tolerance
  // of 1 um: left out, the hole would vanish and both methods give the
  // plate whole. The shape check, the mesh command and the line integral
  // each refuse it at the hole's first point. Drawn in 2 890 chords of at
  // least 1.1 times the tolerance, the hole meshes and both methods give
  // the polygon's area.
  const double a = 0.607, b = 0.506, tol = 0.001;
  const Points plate = {{0, 0}, {8.3, 0}, {8.3, 3.7}, {0, 3.7}};
  const std::string place = "点(4.757, 1.85)付近の線分がすべて同一点許容値より短いため";
  {
    const Points hole = sweep::EllipseCorners(4.15, 1.85, a, b, 4289);
    double longest = 0;
    for (std::size_t k = 0; k < hole.size(); ++k)
      longest = std::max(longest, std::hypot(hole[(k + 1) % hole.size()].first - hole[k].first,
                                             hole[(k + 1) % hole.size()].second - hole[k].second));
    ASSERT_LT(longest, 0.9 * tol);
    SectionModel model;
    sweep::AddPolygon(model.Shape, plate);
    sweep::AddPolygon(model.Shape, hole);
    SectionSession session;
    const TopologyOutcome traced = RefreshOutline(model, session);
    EXPECT_NE(session.ShapeErrState, 0);
    EXPECT_EQ(traced.trace.check.message.rfind(kShapeCheckText, 0), 0u) << traced.trace.check.message;
    EXPECT_NE(traced.trace.check.message.find(place), std::string::npos) << traced.trace.check.message;
    EXPECT_NE(traced.trace.check.message.find("同一点許容値を小さくするか、線分を減らして長くしてください。"),
              std::string::npos);
    model.FileSettings.SeidoText = "5";
    for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
      SCOPED_TRACE(sweep::GridTypeName(type));
      const MeshCommandResult r = MakeModelMesh(model, type);
      EXPECT_EQ(r.status, MeshCommandStatus::BadOutline) << r.message;
      EXPECT_EQ(r.message.rfind(kOuterOutlineText, 0), 0u) << r.message;
      EXPECT_NE(r.message.find(place), std::string::npos) << r.message;
      EXPECT_NEAR(r.x, 4.757, 1e-9);
      EXPECT_NEAR(r.y, 1.85, 1e-9);
      EXPECT_EQ(model.Mesh.ElemCnt, 0);
    }
    const CalcOutcome c = Calculate(model, CalcMethod::LineIntegral, ReadCalcInputs("79000", "1000000", "1000"));
    EXPECT_EQ(c.status, CalcStatus::BadOutline) << c.message;
    EXPECT_NE(c.message.find(place), std::string::npos) << c.message;
    EXPECT_FALSE(model.Result.Valid);
  }
  {
    const int n = static_cast<int>(std::floor(2 * sweep::kPi * b / (1.1 * tol)));
    ASSERT_EQ(n, 2890);
    const Points hole = sweep::EllipseCorners(4.15, 1.85, a, b, n);
    ShapeElemTable t;
    sweep::AddPolygon(t, plate);
    sweep::AddPolygon(t, hole);
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
    ASSERT_NE(traced, nullptr);
    const double area = Shoelace(plate) - std::abs(Shoelace(hole)), perimeter = Perimeter(plate) + Perimeter(hole);
    ASSERT_NEAR(area, 8.3 * 3.7 - sweep::kPi * a * b, 1e-5);
    SectionModel work;
    for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
      SCOPED_TRACE(sweep::GridTypeName(type));
      const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, 5, 1, type, type == GridType::A);
      ASSERT_NE(o.kind, sweep::SweepOutcome::Kind::Refused) << o.why;
      if (type == GridType::A) {
        ASSERT_EQ(o.kind, sweep::SweepOutcome::Kind::Calculated);
        EXPECT_NEAR(o.area, area, 2 * tol * perimeter);
      }
    }
    const CalcOutcome c = Calculate(work, CalcMethod::LineIntegral, ReadCalcInputs("79000", "1000000", "1000"));
    ASSERT_EQ(c.status, CalcStatus::Done) << c.message;
    EXPECT_NEAR(work.Result.Area, area, 2 * tol * perimeter);
  }
}

}  // namespace
}  // namespace section
