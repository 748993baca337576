// Outlines whose holes or whole shape are small beside the grid: a bolt
// hole of 50 lines (d 5 mm) in a 1 000 x 600 plate, a 10 000 x 6 000 plate
// with holes of 500 and 2 000 lines, a plate with four holes of 2 471
// lines in all and the same turned by a right angle, an ellipse of
// 0.05 x 0.03 mm in 89 chords and a circle of 0.05 mm in 121 chords of
// 1.05 to 1.5 um. At every accuracy and singular-point type (a sample of
// the accuracies for the large plates) each meshes into a mesh the
// calculation takes, or is refused at the mesh step with the setting that
// meshes named, and meshes so; a sample is calculated in full, with the
// area of the polygons (shoelace, worked out here) within the band the
// grid's snapping moves the outline.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"

namespace section::small_hole {
namespace {

using Points = std::vector<std::pair<double, double>>;

// A hole of n chords in the ellipse of half axes a and b about (cx, cy),
// clockwise.
Points Hole(double cx, double cy, double a, double b, int n) {
  Points p;
  for (int k = 0; k < n; ++k) p.push_back({cx + a * std::cos(-2 * sweep::kPi * k / n), cy + b * std::sin(-2 * sweep::kPi * k / n)});
  return p;
}

using sweep::Perimeter;
using sweep::Shoelace;

Points Turned(Points p, bool turn) {
  if (turn)
    for (auto& q : p) q = {-q.second, q.first};
  return p;
}

struct Outline {
  std::string name;
  std::vector<Points> loops;  // the outer loop first
  std::vector<int> accuracies = {};  // empty: 1 to 20
  // No fault of the mesher, only limits (the tiny outlines may meet one,
  // refused with the setting that meshes).
  bool noFault = true;
};

std::vector<Outline> Outlines() {
  std::vector<Outline> out;
  const Points plate = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};
  for (const auto& [cx, cy] : {std::pair{500.0, 300.0}, std::pair{137.3, 82.4}})
    out.push_back({"bolt hole d 5 of 50 lines at (" + std::to_string(cx) + ", " + std::to_string(cy) + ")",
                   {plate, Hole(cx, cy, 2.5, 2.5, 50)}});
  // Beyond accuracy 4 the plate's cells alone pass the element limit.
  out.push_back({"plate 10000 x 6000 with holes of 500 and 2000 lines",
                 {{{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, Hole(3000, 2800, 60, 60, 500), Hole(7100, 3300, 150, 150, 2000)},
                 {1, 2, 3, 4, 9}});
  for (bool turn : {false, true}) {
    Outline o{std::string("plate with four holes of 2471 lines") + (turn ? " turned 90 degrees" : ""),
              {Turned({{0, 0}, {800, 0}, {800, 400}, {0, 400}}, turn)},
              {1, 2, 3, 5, 8, 13}};
    const int lines[4] = {617, 618, 618, 618};
    for (int k = 0; k < 4; ++k) o.loops.push_back(Turned(Hole(100 + 200 * k, 200, 30, 30, lines[k]), turn));
    out.push_back(o);
  }
  out.push_back({"ellipse 0.05 x 0.03 of 89 chords", {sweep::EllipseCorners(0, 0, 0.025, 0.015, 89)}, {}, false});
  out.push_back({"circle 0.05 of 121 chords", {sweep::EllipseCorners(0, 0, 0.025, 0.025, 121)}, {}, false});
  return out;
}

TEST(SmallHoleMesh, EveryAccuracyAndTypeMeshesOrNamesTheSettingThatDoes) {
  SectionModel work;
  for (const Outline& o : Outlines()) {
    SCOPED_TRACE(o.name);
    ShapeElemTable t;
    double area = 0, perimeter = 0;
    for (const Points& l : o.loops) {
      sweep::AddPolygon(t, l);
      area += Shoelace(l);
      perimeter += Perimeter(l);
    }
    const std::unique_ptr<SectionModel> traced = sweep::TracedModel(t);
    ASSERT_NE(traced, nullptr);
    std::vector<int> accuracies = o.accuracies;
    for (int a = 1; accuracies.empty() && a <= 20; ++a) accuracies.push_back(a);
    int meshed = 0;
    for (int accuracy : accuracies)
      for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
        SCOPED_TRACE("accuracy " + std::to_string(accuracy) + ", type " + sweep::GridTypeName(type));
        // The full calculation at a few settings; the calculation's own
        // checks of the mesh at every one.
        const bool full = accuracy % 7 == 3;
        sweep::PrepareCase(work, *traced, accuracy, 3);
        const MeshCommandResult r = MakeModelMesh(work, type);
        if (r.status == MeshCommandStatus::NoGrid) {
          // A pitch below twice the tolerance: refused with the accuracy
          // that works.
          EXPECT_NE(r.message.find("以下にしてください"), std::string::npos) << r.message;
          continue;
        }
        MeshSetting at{accuracy, type};
        if (r.status != MeshCommandStatus::Done) {
          // Refused with the setting that meshes named: it does.
          ASSERT_TRUE(r.status == MeshCommandStatus::NodeLimit || r.status == MeshCommandStatus::ElementLimit ||
                      (r.status == MeshCommandStatus::Failed && !o.noFault))
              << r.message;
          ASSERT_TRUE(r.remedy.found) << r.message;
          at = r.remedy.setting;
        } else {
          ++meshed;
        }
        const sweep::SweepOutcome c = sweep::RunSweepCase(work, *traced, at.accuracy, 3, at.type, full);
        using Kind = sweep::SweepOutcome::Kind;
        ASSERT_TRUE(c.kind == Kind::Calculated || c.kind == Kind::Checked) << c.why;
        if (full) {
          EXPECT_NEAR(c.area, area, 2 * 0.001 * perimeter);
        }
      }
    EXPECT_GT(meshed, 0);
  }
}

}  // namespace
}  // namespace section::small_hole
