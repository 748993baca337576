// A member of density 0 in both vibration programs: each takes it as
// 1 kg/m³ (a whole weight density, at least one kilogram a cubic metre),
// so that the mass matrices of one portal with light columns agree entry
// for entry between the mode program's engine and the response program's,
// and a light column's inner node carries the consistent mass of 1 kg/m³.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/beam_element/beam_values.h"
#include "vibration/mode_engine/mode_engine.h"

namespace vibration::mode {
namespace {

// Two columns of density 0 and a steel beam, the feet fixed (mm, N).
VibStructTables LightColumnPortal() {
  VibStructTables t = vibtest::Empty();
  const int light = vibtest::AddSteel(t, 5000, 8e7, 2e7, 5e5, 0, "軽い柱");
  const int steel = vibtest::AddSteel(t, 5000, 8e7, 2e7, 5e5, 7.85, "梁");
  const int a = vibtest::AddNode(t, 0, 0, 0, "全固定"), b = vibtest::AddNode(t, 0, 0, 3000);
  const int c = vibtest::AddNode(t, 6000, 0, 3000), d = vibtest::AddNode(t, 6000, 0, 0, "全固定");
  vibtest::AddMember(t, a, b, light);
  vibtest::AddMember(t, b, c, steel);
  vibtest::AddMember(t, d, c, light);
  return t;
}

using Place = std::tuple<long long, long long, long long, int>;  // a node's place in µm and a direction

Place PlaceOf(double x, double y, double z, int dir) {
  return {std::llround(x * 1e6), std::llround(y * 1e6), std::llround(z * 1e6), dir};
}

TEST(DensityZero, BothProgramsTakeItAsOneKilogramACubicMetre) {
  EXPECT_EQ(WholeMassDensity(WholeWeightDensity(0)), 1);
  EXPECT_EQ(WholeMassDensity(WholeWeightDensity(0.0004)), 1) << "below half a kilogram";
  EXPECT_EQ(WholeMassDensity(WholeWeightDensity(7.85)), 7850);

  const VibStructTables t = LightColumnPortal();
  constexpr int kDivisions = 2;
  ModeModelSettings settings;
  settings.Divisions = kDivisions;
  const ModelBuild build = BuildModeModel(t, settings);
  ASSERT_EQ(build.Status, ModelStatus::Built) << (build.Messages.empty() ? "" : build.Messages.front());
  const AssembledModel mode = AssembleModel(build.Model);
  ASSERT_EQ(mode.Status, EngineStatus::Solved);

  VibModelConditions conditions;
  conditions.Divisions = kDivisions;
  RespCalcInput in = resptest::InputOf(t, conditions);
  in.CalcTime = 1;  // a run of its own steps, of which the mass does not depend
  in.StepCount = 10;
  const RespDenseSystem resp = DenseSystemForCheck(in);
  ASSERT_EQ(resp.Result.Status, RespRunStatus::Completed) << resp.Result.Message;

  // The mode program's M by the places of its rows.
  std::map<std::pair<Place, Place>, double> modeMass;
  const auto placeOfModeRow = [&](int r) {
    const DofRow& row = mode.Rows[static_cast<std::size_t>(r)];
    const ModelNode& n = build.Model.Nodes[static_cast<std::size_t>(row.Node)];
    return PlaceOf(n.X, n.Y, n.Z, row.Dir);
  };
  for (const SymEntry& e : mode.Problem.Mass) {
    const Place a = placeOfModeRow(e.Row), b = placeOfModeRow(e.Col);
    modeMass[{a, b}] += e.Value;
    if (e.Row != e.Col) modeMass[{b, a}] += e.Value;
  }
  ASSERT_EQ(resp.Order, mode.Problem.Order);
  int compared = 0;
  for (int i = 0; i < resp.Order; ++i) {
    const AnalysisNode& ni = in.Nodes[static_cast<std::size_t>(resp.EqNode[static_cast<std::size_t>(i)])];
    const Place a = PlaceOf(ni.X, ni.Y, ni.Z, resp.EqDir[static_cast<std::size_t>(i)]);
    for (int j = 0; j < resp.Order; ++j) {
      const AnalysisNode& nj = in.Nodes[static_cast<std::size_t>(resp.EqNode[static_cast<std::size_t>(j)])];
      const Place b = PlaceOf(nj.X, nj.Y, nj.Z, resp.EqDir[static_cast<std::size_t>(j)]);
      const double r = resp.M[static_cast<std::size_t>(i * resp.Order + j)];
      const auto m = modeMass.find({a, b});
      const double v = m == modeMass.end() ? 0 : m->second;
      EXPECT_NEAR(v, r, 1e-12 * std::max(1.0, std::fabs(r))) << "rows " << i << ", " << j;
      ++compared;
    }
  }
  EXPECT_EQ(compared, resp.Order * resp.Order);

  // The inner node of a light column (1.5 m up): 2 × 13/35 of the mass of
  // a segment of 1.5 m, 0.005 m², 1 kg/m³, sideways.
  const auto inner = modeMass.find({PlaceOf(0, 0, 1.5, 1), PlaceOf(0, 0, 1.5, 1)});
  ASSERT_NE(inner, modeMass.end());
  EXPECT_NEAR(inner->second, 2 * 13.0 / 35 * 1 * 0.005 * 1.5, 1e-15);
}

}  // namespace
}  // namespace vibration::mode
