// The mesh command's refusals at its limits say what helps, and what they
// name works: a staircase of 90 steps, each step a grid line of type A in
// both directions, meets the element limit with type A at every accuracy,
// the lowest included; its refusal asks for no lower accuracy there but for
// another singular-point type, and with that type the section meshes and
// calculates. A refusal where a lower accuracy does help names one that
// meshes.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"
#include "tests/section/analysis/outline_generator.h"

namespace section::refusal_text {
namespace {

// A staircase of n steps of 1 mm from (n, 0) up to (0, n) over the
// corner (0, 0): every step's corners are singular points of types A and
// Ｂ, a grid line each, about n x n / 2 cells inside at any accuracy.
ShapeElemTable Staircase(int n) {
  std::vector<std::pair<double, double>> p = {{0, 0}, {static_cast<double>(n), 0}};
  for (int k = 1; k <= n; ++k) {
    p.push_back({static_cast<double>(n - k + 1), static_cast<double>(k)});
    p.push_back({static_cast<double>(n - k), static_cast<double>(k)});
  }
  ShapeElemTable t;
  sweep::AddPolygon(t, p);
  return t;
}

TEST(MeshRefusalText, TheElementLimitNamesAnotherTypeWhereNoLowerAccuracyHelps) {
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(Staircase(90));
  ASSERT_NE(traced, nullptr);
  SectionModel work;
  for (int accuracy : {1, 2, 7}) {
    SCOPED_TRACE("accuracy " + std::to_string(accuracy));
    sweep::PrepareCase(work, *traced, accuracy, 3);
    const MeshCommandResult r = MakeModelMesh(work, GridType::A);
    // 90 x 91 / 2 = 4 095 cells inside, beyond the 3 000 elements.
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
    // The staircase's area, n (n + 1) / 2, within the snapping band.
    EXPECT_NEAR(o.area, 90 * 91 / 2.0, 2 * 0.001 * 360);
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

// The generator's tiny ellipse of seed's further kinds whose name holds
// `name`, traced.
std::unique_ptr<SectionModel> GeneratedOutline(unsigned seed, const std::string& name) {
  outline_sweep::Maker maker(seed ^ 0x5bd1e995u);
  for (int k = 0; k < 4; ++k) {
    const outline_sweep::Generated g = maker.MakeMore(k);
    if (g.name.find(name) != std::string::npos) return sweep::TracedModel(outline_sweep::TableOf(g));
  }
  return nullptr;
}

// Tiny ellipses of 47 and 57 chords (one through the DXF start) whose
// pitch falls below the finest at a middle accuracy, and whose chosen type
// does not mesh at the finest accuracy laid (a fault of the mesher there):
// the pitch refusal names the accuracy, and the type, with which the mesh
// is made, read from its text as the user reads it, and so it calculates.
TEST(MeshRefusalText, ThePitchRefusalNamesASettingThatMeshes) {
  struct Case {
    unsigned seed;
    const char* name;
    int accuracy, factor;
    GridType type;
  };
  const Case cases[] = {{25, "of 57 chords", 12, 3, GridType::A},
                        {41, "of 47 chords", 4, 5, GridType::Standard},
                        {41, "of 47 chords", 13, 3, GridType::Standard}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", accuracy " + std::to_string(c.accuracy));
    const std::unique_ptr<SectionModel> traced = GeneratedOutline(c.seed, c.name);
    ASSERT_NE(traced, nullptr);
    SectionModel work;
    const sweep::SweepOutcome refused = sweep::RunSweepCase(work, *traced, c.accuracy, c.factor, c.type, false);
    ASSERT_EQ(refused.kind, sweep::SweepOutcome::Kind::PitchTooFine) << refused.why;
    ASSERT_TRUE(refused.remedy.found);
    EXPECT_LT(refused.remedy.setting.accuracy, c.accuracy);
    SectionModel fresh;
    const sweep::SweepOutcome named = sweep::RunSweepCase(fresh, *traced, refused.remedy.setting.accuracy, c.factor,
                                                          refused.remedy.setting.type, true);
    EXPECT_EQ(named.kind, sweep::SweepOutcome::Kind::Calculated) << refused.why << "\n" << named.why;
  }
}

}  // namespace
}  // namespace section::refusal_text
