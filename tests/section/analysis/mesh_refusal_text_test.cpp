// The mesh command's refusals at its limits say what helps, and what they
// name works: a 12 x 8 rounded rectangle of true arcs and 296 chords of
// 0.08 mm turned by 0.013 degrees, whose nearly level chords end a run of
// equal whole-unit coordinates again and again, each a grid line of type
// A, meets the element limit with type A at every accuracy, the
// lowest included; its refusal asks for no lower accuracy there but for
// another singular-point type, and with that type the section meshes and
// calculates. A refusal where a lower accuracy does help names one that
// meshes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/section/analysis/mesh_sweep_case.h"

namespace section::refusal_text {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A w x h rectangle with corners of radius r as arcs and its straight
// sides as chords of about `chord`, turned by `turn` degrees about the
// origin.
ShapeElemTable TurnedRoundedRectangle(double w, double h, double r, double chord, double turn) {
  const double c = std::cos(turn * kPi / 180), s = std::sin(turn * kPi / 180);
  auto x = [&](double px, double py) { return c * px - s * py; };
  auto y = [&](double px, double py) { return s * px + c * py; };
  ShapeElemTable t;
  auto side = [&](double x1, double y1, double x2, double y2) {
    const int pieces = static_cast<int>(std::lround(std::hypot(x2 - x1, y2 - y1) / chord));
    for (int k = 0; k < pieces; ++k) {
      const double ax = x1 + (x2 - x1) * k / pieces, ay = y1 + (y2 - y1) * k / pieces;
      const double bx = x1 + (x2 - x1) * (k + 1) / pieces, by = y1 + (y2 - y1) * (k + 1) / pieces;
      t.AddLine(x(ax, ay), y(ax, ay), x(bx, by), y(bx, by));
    }
  };
  auto corner = [&](double cx, double cy, double from) {
    ShapeArc a;
    a.cx = x(cx, cy);
    a.cy = y(cx, cy);
    a.r = r;
    a.ang1 = from + turn;
    a.ang2 = from + 90 + turn;
    t.AddArc(a);
  };
  side(r, 0, w - r, 0);
  corner(w - r, r, 270);
  side(w, r, w, h - r);
  corner(w - r, h - r, 0);
  side(w - r, h, r, h);
  corner(r, h - r, 90);
  side(0, h - r, 0, r);
  corner(r, r, 180);
  return t;
}

TEST(MeshRefusalText, TheElementLimitNamesAnotherTypeWhereNoLowerAccuracyHelps) {
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(TurnedRoundedRectangle(12, 8, 2, 0.081, 0.013));
  ASSERT_NE(traced, nullptr);
  SectionModel work;
  for (int accuracy : {1, 2, 7}) {
    SCOPED_TRACE("accuracy " + std::to_string(accuracy));
    sweep::PrepareCase(work, *traced, accuracy, 3);
    const MeshCommandResult r = MakeModelMesh(work, GridType::A);
    ASSERT_EQ(r.status, MeshCommandStatus::ElementLimit) << r.message;
    EXPECT_EQ(r.message.rfind(kElementLimitOpening, 0), 0u) << r.message;
    EXPECT_EQ(r.message.find("精度を下げて"), std::string::npos) << r.message;
    ASSERT_TRUE(r.remedy.found) << r.message;
    EXPECT_NE(r.remedy.setting.type, GridType::A);
    EXPECT_NE(r.message.find(std::string("特異点タイプを「") + GridTypeCaption(r.remedy.setting.type) + "」"),
              std::string::npos)
        << r.message;
    const sweep::SweepOutcome o =
        sweep::RunSweepCase(work, *traced, r.remedy.setting.accuracy, 3, r.remedy.setting.type, true);
    EXPECT_EQ(o.kind, sweep::SweepOutcome::Kind::Calculated) << o.why;
  }
}

TEST(MeshRefusalText, AtTheLimitOfAFineGridALowerAccuracyThatMeshesIsNamed) {
  // A 100 x 100 square at accuracy 20, 標準: 120 x 120 cells of the pitch
  // 100 / 6V, far beyond the 3 000 elements. At accuracy 9 the 54 x 54
  // elements are within them, but their 55 x 55 corner and 2 x 54 x 55
  // mid-side nodes (8 965) not within the 8 000 nodes; at 8, 49 x 49 and
  // 2 x 48 x 49 (7 105) are.
  ShapeElemTable t;
  sweep::AddPolygon(t, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
  ASSERT_NE(traced, nullptr);
  SectionModel work;
  sweep::PrepareCase(work, *traced, 20, 1);
  const MeshCommandResult r = MakeModelMesh(work, GridType::Standard);
  ASSERT_EQ(r.status, MeshCommandStatus::ElementLimit) << r.message;
  ASSERT_TRUE(r.remedy.found);
  EXPECT_EQ(r.remedy.setting.type, GridType::Standard);
  EXPECT_EQ(r.remedy.setting.accuracy, 8);
  EXPECT_EQ(r.message, std::string(kElementLimitOpening) + "グリッドピッチ精度を8に下げてやり直してください．");
  const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, 8, 1, GridType::Standard, true);
  EXPECT_EQ(o.kind, sweep::SweepOutcome::Kind::Calculated) << o.why;
  EXPECT_NEAR(o.area, 10000, 1e-6);
}

}  // namespace
}  // namespace section::refusal_text
