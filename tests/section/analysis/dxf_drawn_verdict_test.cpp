// An outline gets one verdict whether it is drawn or read from a DXF
// drawing, whose reader rounds every coordinate to 1/50 000 mm: two
// rectangles 1.55 um apart (a grid line between them within the tolerance
// of both would take both onto itself and make their nodes one) mesh and
// calculate alike at every accuracy and singular-point type; a 1 mm square
// of 4 000 chords of exactly the tolerance is judged alike by the shape
// check, its chords measured between their ends as the mesh keeps them.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"

namespace section::dxf_verdict {
namespace {

using Points = std::vector<std::pair<double, double>>;

// LINE entities of the closed polygons, as a CAD program writes them.
std::string DxfLines(const std::vector<Points>& loops) {
  std::string t = "0\nSECTION\n2\nENTITIES\n";
  char buf[256];
  for (const Points& p : loops)
    for (std::size_t k = 0; k < p.size(); ++k) {
      const auto& q = p[(k + 1) % p.size()];
      std::snprintf(buf, sizeof buf, "0\nLINE\n8\nA\n10\n%.6f\n20\n%.6f\n11\n%.6f\n21\n%.6f\n", p[k].first, p[k].second,
                    q.first, q.second);
      t += buf;
    }
  return t + "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfDrawnVerdict, TwoRectanglesMicrometresApartMeshAlikeDrawnAndThroughTheDxfReader) {
  constexpr double kGap = 0.00155;
  SectionModel work;
  for (double x0 : {0.0, 17.123}) {
    SCOPED_TRACE("from x = " + std::to_string(x0));
    const Points a = {{x0, 0}, {x0 + 10, 0}, {x0 + 10, 5}, {x0, 5}};
    const Points b = {{x0 + 10 + kGap, 0}, {x0 + 20 + kGap, 0}, {x0 + 20 + kGap, 5}, {x0 + 10 + kGap, 5}};
    ShapeElemTable drawn;
    sweep::AddPolygon(drawn, a);
    sweep::AddPolygon(drawn, b);
    const std::unique_ptr<SectionModel> fromDrawing = sweep::TracedModel(drawn);
    const std::unique_ptr<SectionModel> fromDxf = sweep::TracedModel(sweep::FromDxf(DxfLines({a, b})));
    ASSERT_NE(fromDrawing, nullptr);
    ASSERT_NE(fromDxf, nullptr);
    for (int accuracy = 1; accuracy <= 20; ++accuracy)
      for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
        SCOPED_TRACE("accuracy " + std::to_string(accuracy) + ", type " + sweep::GridTypeName(type));
        // The full calculation at a few settings, the mesh's checks at all.
        const bool full = accuracy % 6 == 1;
        const sweep::SweepOutcome d = sweep::RunSweepCase(work, *fromDrawing, accuracy, 1, type, full);
        const sweep::SweepOutcome x = sweep::RunSweepCase(work, *fromDxf, accuracy, 1, type, full);
        EXPECT_EQ(d.kind, x.kind) << d.why << " / " << x.why;
        EXPECT_NE(x.kind, sweep::SweepOutcome::Kind::Refused) << x.why;
        if (full && x.kind == sweep::SweepOutcome::Kind::Calculated) {
          // Two 10 x 5 plates.
          EXPECT_NEAR(x.area, 100, 2 * 0.001 * 60);
          EXPECT_NEAR(d.area, 100, 2 * 0.001 * 60);
        }
      }
  }
}

TEST(DxfDrawnVerdict, ASquareOfChordsOfExactlyTheToleranceIsJudgedAlike) {
  Points square;
  for (int k = 0; k < 1000; ++k) square.push_back({k * 0.001, 0});
  for (int k = 0; k < 1000; ++k) square.push_back({1, k * 0.001});
  for (int k = 0; k < 1000; ++k) square.push_back({1 - k * 0.001, 1});
  for (int k = 0; k < 1000; ++k) square.push_back({0, 1 - k * 0.001});
  ShapeElemTable drawn;
  sweep::AddPolygon(drawn, square);
  const ShapeElemTable read = sweep::FromDxf(sweep::DxfPolylineText(square, 0, 0));
  ASSERT_EQ(read.LineCount, 4000);
  for (const ShapeElemTable* t : {static_cast<const ShapeElemTable*>(&drawn), &read}) {
    // No chord is shorter than the tolerance: none is left out.
    const TraceResult tr = TraceOutline(ShapeOf(*t), 0.001);
    for (bool used : tr.lineUsed) EXPECT_TRUE(used);
  }
  const std::unique_ptr<SectionModel> a = sweep::TracedModel(drawn), b = sweep::TracedModel(read);
  EXPECT_EQ(a == nullptr, b == nullptr);
  for (SectionModel* m : {a.get(), b.get()}) {
    if (m == nullptr) continue;
    // Taken, the line integral gives the square whole.
    ASSERT_EQ(Calculate(*m, CalcMethod::LineIntegral, ReadCalcInputs("79000", "1000", "1000")).status, CalcStatus::Done);
    EXPECT_NEAR(m->Result.Area, 1, 0.008);
  }
}

}  // namespace
}  // namespace section::dxf_verdict
