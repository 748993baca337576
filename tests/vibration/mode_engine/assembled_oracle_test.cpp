// The engine's eigen solution of assembled structures against LAPACK's
// generalised symmetric solver (scipy) on the same K and M: the frame
// sample handed over through the exchange file, and a portal whose members
// are of density 0, which carry the small mass of 1 kg/m³ as the response
// program gives them, so that every row has mass and the light members'
// modes are modes of the structure (the rows that carry no mass, which the
// solution condenses out, are checked on their own in eigen_solution_test).

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vibration/mode_engine/eigen_oracle.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "tests/vibration/vib_frame_sample.h"

namespace vibration::mode {
namespace {

VibStructTables FrameSample() { return vibtest::FrameSampleTables({3.141592653589793}); }

VibStructTables DensityZeroPortal() {
  test::TablesBuilder b;
  test::Section s;
  s.Density = 0;
  const int mat = b.Material(s);
  const int a = b.Node(0, 0, 0, "全固定"), c = b.Node(0, 0, 3.5, "自由", 4000);
  const int d = b.Node(6, 0, 3.5, "自由", 2500), e = b.Node(6, 0, 0, "ピン支持");
  const int f = b.Node(6, 4, 3.5, "自由", 1500), g = b.Node(6, 4, 0, "全固定");
  b.Member(a, c, mat);
  b.Member(c, d, mat, 30);
  b.Member(e, d, mat, 45);
  b.Member(d, f, mat);
  b.Member(g, f, mat);
  return b.Tables();
}

TEST(AssembledEigenOracle, StructuresAgreeWithLapack) {
  struct Case {
    const char* name;
    VibStructTables tables;
    int divisions;
  };
  const std::vector<Case> cases = {{"frame sample", FrameSample(), 4}, {"members of density 0", DensityZeroPortal(), 3}};
  for (const Case& c : cases) {
    ModeModelSettings settings;
    settings.Divisions = c.divisions;
    settings.NodeMasses = test::NodeMassesOf(c.tables);
    const ModelBuild build = BuildModeModel(c.tables, settings);
    ASSERT_EQ(build.Status, ModelStatus::Built) << c.name;
    const AssembledModel a = AssembleModel(build.Model);
    ASSERT_EQ(a.Status, EngineStatus::Solved) << c.name;
    const int modes = std::min(10, a.Problem.Order);
    const EigenSolution s = SolveLowestModes(a.Problem, modes);
    ASSERT_EQ(s.Status, EigenStatus::Solved) << c.name;
    if (std::string(c.name) == "members of density 0") {
      EXPECT_EQ(s.MassRows, a.Problem.Order) << "every row carries mass";
    }
    const test::OracleModes o = test::RunEigenOracle(a.Problem, modes);
    ASSERT_TRUE(o.Ran) << o.Error;
    ASSERT_EQ(o.Lambda.size(), s.Lambda.size()) << c.name;
    for (std::size_t k = 0; k < s.Lambda.size(); ++k) {
      EXPECT_NEAR(s.Lambda[k] / o.Lambda[k], 1, 1e-10) << c.name << " mode " << k + 1;
    }
  }
}

}  // namespace
}  // namespace vibration::mode
