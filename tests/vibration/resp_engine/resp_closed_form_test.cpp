// The engine against closed forms: the static pre-solution of a cantilever
// and a simply supported beam, a settled support, the step response of a
// single mass with the period Newmark's average acceleration gives it (and
// its last step shown and counted for the maxima where the output interval
// skips it), the decay of free vibration under Rayleigh damping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"

namespace vibration {
namespace {

using resptest::Block;
using resptest::Column;
using resptest::ColumnTables;
using resptest::InputOf;
using resptest::MemorySink;
using resptest::ReadBlocks;
using resptest::RunToMemory;

constexpr double kPi = 3.14159265358979323846;

std::vector<Block> RunClosedForm(const RespCalcInput& in, int restraints) {
  MemorySink sink;
  const RespRunResult r = RunToMemory(in, sink);
  EXPECT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  return ReadBlocks(sink.lines, in.NodeCount(), in.ElemCount(), restraints);
}

TEST(RespClosedForm, CantileverTipLoadAsTheStaticStateOfEveryStep) {
  const Column col;
  VibModelConditions c;
  c.LoadAct = LoadActMode::Static;
  VibStructTables t = ColumnTables(0, 7.85);
  const double P = 2000;  // N along X
  t.LoadF[2] = {0, P, 0, 0};
  RespCalcInput in = InputOf(t, c);
  in.CalcTime = 0.1;
  in.StepCount = 20;
  const std::vector<Block> blocks = RunClosedForm(in, 1);
  ASSERT_EQ(blocks.size(), 21u);
  for (const Block& b : {blocks.front(), blocks.back()}) {
    EXPECT_NEAR(b.disp[2][1] / (P * col.L * col.L * col.L / (3 * col.EI)), 1, 1e-9);
    EXPECT_NEAR(b.disp[2][5] / (P * col.L * col.L / (2 * col.EI)), 1, 1e-9);
    EXPECT_EQ(b.disp[1][1], 0);
    // The base holds the load and its moment; the member carries the
    // shear with opposite signs at its ends and no axial force.
    EXPECT_NEAR(b.reactions[1][1], -P, 1e-6 * P);
    EXPECT_NEAR(std::abs(b.reactions[1][5]), P * col.L, 1e-6 * P);
    // Fields: 1 t, 2 node, 3 σ, 4 N, 5 Qy, 6 Qz, 7 Mx, 8 My, 9 Mz.
    EXPECT_NEAR(b.startEnd[1][5] + b.endEnd[1][5] + b.startEnd[1][6] + b.endEnd[1][6], 0, 1e-6 * P);
    EXPECT_NEAR(std::abs(b.startEnd[1][5]) + std::abs(b.startEnd[1][6]), P, 1e-6 * P);
    EXPECT_NEAR(b.startEnd[1][4], 0, 1e-6 * P);
    EXPECT_NEAR(b.endEnd[1][4], 0, 1e-6 * P);
  }
}

TEST(RespClosedForm, SimplySupportedBeamUnderItsMemberLoad) {
  VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 0, 0, 0, "Ｙ回転");
  vibtest::AddNode(t, 6000, 0, 0, "Ｘ解除");
  vibtest::AddSteel(t, 5000, 8e7, 2e7, 5e6, 0);
  vibtest::AddMember(t, 1, 2, 1);
  t.LoadD[1] = {0, 0, 0, -3};  // N/mm
  t.InclinedLengthBasis = 1;
  VibModelConditions c;
  c.Divisions = 8;
  RespCalcInput in = InputOf(t, c);
  in.CalcTime = 0.1;
  in.StepCount = 20;
  const std::vector<Block> blocks = RunClosedForm(in, 2);
  ASSERT_FALSE(blocks.empty());
  // The member load reaches the beam as loads wL/8 at its seven inner
  // nodes; their deflection at midspan is Σ P a (3L² − 4a²) / 48EI.
  const double L = 6, w = 3000, EI = 205000e6 * 8e-5;
  double sum = 0;
  for (int i = 1; i <= 7; ++i) {
    const double a = std::min(i * L / 8, L - i * L / 8);
    sum += w * L / 8 * a * (3 * L * L - 4 * a * a) / (48 * EI);
  }
  const double mid = blocks.front().disp[6][3];  // node 6: the fourth inner node
  EXPECT_NEAR(-mid / sum, 1, 1e-9);
  EXPECT_NEAR(-mid / (5 * w * L * L * L * L / (384 * EI)), 1, 0.02);
}

TEST(RespClosedForm, ASettledSupportMovesTheColumnWithoutForces) {
  VibStructTables t = ColumnTables(500, 7.85);
  t.Nodes[1].Support = "強制変位";
  for (int d = 1; d <= 6; ++d) t.KyouseiText[1][static_cast<std::size_t>(d)] = d == 3 ? "-12" : "0";  // mm
  VibModelConditions c;
  RespCalcInput in = InputOf(t, c);
  in.CalcTime = 0.1;
  in.StepCount = 20;
  const std::vector<Block> blocks = RunClosedForm(in, 1);
  ASSERT_FALSE(blocks.empty());
  for (const Block& b : {blocks.front(), blocks.back()}) {
    EXPECT_NEAR(b.disp[1][3], -0.012, 1e-15);
    EXPECT_NEAR(b.disp[2][3], -0.012, 1e-12);
    for (int k = 3; k <= 9; ++k) {
      EXPECT_NEAR(b.startEnd[1][static_cast<std::size_t>(k)], 0, 1e-3) << k;
      EXPECT_NEAR(b.endEnd[1][static_cast<std::size_t>(k)], 0, 1e-3) << k;
    }
  }
}

// The column under a step force F on its mass, a dynamic run.
RespCalcInput StepForceInput(const Column& col, double F) {
  VibStructTables t = ColumnTables(col.mass);
  t.LoadF[2] = {0, F, 0, 0};
  VibModelConditions c;
  c.LoadAct = LoadActMode::Dynamic;
  return InputOf(t, c);
}

// The Newmark average-acceleration solution of an undamped single mass
// under a step force: F/k (1 − cos ω̄t), ω̄ = 2/Δt atan(ωΔt/2).
TEST(RespClosedForm, StepForceGivesTwiceTheStaticDisplacementAtHalfThePeriod) {
  const Column col;
  const double F = 1000;
  RespCalcInput in = StepForceInput(col, F);
  const double period = 2 * kPi / col.omega;
  in.StepCount = 500;
  in.CalcTime = 5 * period;
  in.WaveKind = kWaveRectangle;
  in.WaveMeshCount = in.StepCount;
  const std::vector<Block> blocks = RunClosedForm(in, 1);
  ASSERT_EQ(blocks.size(), 501u);
  const double dt = in.CalcTime / in.StepCount;
  const double ws = col.omega * dt;
  const double omegaBar = 2 / dt * std::atan(ws / 2);
  const double uStatic = F / col.k;
  double peak = 0, peakTime = 0;
  for (const Block& b : blocks) {
    if (b.t <= period) {
      if (b.disp[2][1] > peak) peak = b.disp[2][1], peakTime = b.t;
    }
    EXPECT_NEAR(b.disp[2][1], uStatic * (1 - std::cos(omegaBar * b.t)), 2e-4 * uStatic) << b.t;
  }
  EXPECT_NEAR(peak / (2 * uStatic), 1, 1e-3);
  EXPECT_NEAR(peakTime, period / 2, dt);
  // The period from the crossings of the static position: longer than the
  // exact one by about (ωΔt)²/12, never more.
  std::vector<double> crossings;
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    const double a = blocks[i - 1].disp[2][1] - uStatic, b = blocks[i].disp[2][1] - uStatic;
    if (a < 0 && b >= 0) crossings.push_back(blocks[i - 1].t + (blocks[i].t - blocks[i - 1].t) * a / (a - b));
  }
  ASSERT_GE(crossings.size(), 4u);
  const double measured = (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
  const double elongation = measured / period - 1;
  EXPECT_GT(elongation, 0.8 * ws * ws / 12);
  EXPECT_LE(elongation, 1.02 * ws * ws / 12);
}

// Blocks every third of twenty steps: the last step, no multiple of three,
// is shown as well, at the end time, with the Newmark solution's value.
// The end time lies before the first peak, so the displacement still rises
// there and the largest over the steps is the last step's.
TEST(RespClosedForm, TheLastStepIsShownAndCountsForTheLargestWhereTheOutputIntervalSkipsIt) {
  const Column col;
  const double F = 1000;
  RespCalcInput in = StepForceInput(col, F);
  in.StepCount = 20;
  in.OutputEvery = 3;
  in.CalcTime = 0.4 * 2 * kPi / col.omega;
  in.WaveKind = kWaveRectangle;
  in.WaveMeshCount = in.StepCount;
  MemorySink sink;
  const RespRunResult r = RunToMemory(in, sink);
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  const std::vector<Block> blocks = ReadBlocks(sink.lines, in.NodeCount(), in.ElemCount(), 1);
  ASSERT_EQ(blocks.size(), 8u) << "steps 0, 3, …, 18 and 20";
  const double dt = in.CalcTime / in.StepCount;
  const double omegaBar = 2 / dt * std::atan(col.omega * dt / 2);
  const double uStatic = F / col.k;
  const auto u = [&](double time) { return uStatic * (1 - std::cos(omegaBar * time)); };
  EXPECT_NEAR(blocks[6].t, 18 * dt, 1e-12);
  EXPECT_NEAR(blocks[6].disp[2][1], u(18 * dt), 2e-4 * uStatic);
  EXPECT_NEAR(blocks.back().t, in.CalcTime, 1e-12) << "the end time, as the report writes it";
  EXPECT_NEAR(blocks.back().disp[2][1], u(in.CalcTime), 2e-4 * uStatic);
  // u rises to the end: the step before the end lies well below it.
  ASSERT_GT(u(in.CalcTime) - u(18 * dt), 0.1 * uStatic);

  // The maxima row of δX: value, node, time.
  const auto row = std::find_if(sink.lines.begin(), sink.lines.end(),
                                [](const std::string& l) { return l.rfind("δX,  ", 0) == 0; });
  ASSERT_NE(row, sink.lines.end());
  const std::vector<double> f = resptest::Fields(*row);
  ASSERT_EQ(f.size(), 4u) << *row;
  EXPECT_NEAR(f[1], u(in.CalcTime), 2e-4 * uStatic) << *row;
  EXPECT_EQ(f[2], 2) << *row;
  EXPECT_NEAR(f[3], in.CalcTime, 1e-6 * in.CalcTime) << *row;
}

struct DampingCase {
  const char* what;
  bool massProportional;
};

class RespDamping : public ::testing::TestWithParam<DampingCase> {};

// A half-period pulse, then free vibration: successive peaks decay by the
// logarithmic decrement of ζ = α/(2ω) + βω/2. With the floor mass a node
// mass, the mass-proportional term acts only if the damping takes the node
// masses into account.
TEST_P(RespDamping, FreeVibrationDecaysWithTheRayleighRatio) {
  const Column col;
  const double zeta = 0.05;
  VibStructTables t = ColumnTables(col.mass);
  t.LoadF[2] = {0, 1000, 0, 0};
  VibModelConditions c;
  c.LoadAct = LoadActMode::Dynamic;
  RespCalcInput in = InputOf(t, c);
  const double period = 2 * kPi / col.omega;
  in.StepCount = 1000;
  in.CalcTime = 10 * period;
  in.WaveKind = kWaveLoadTemplate;
  in.WaveMeshCount = 50;  // half a period at 100 steps a period
  in.LoadWave.assign(51, 1);
  if (GetParam().massProportional) {
    in.DampMass = 2 * zeta * col.omega;
  } else {
    in.DampStiff = 2 * zeta / col.omega;
  }
  const std::vector<Block> blocks = RunClosedForm(in, 1);
  ASSERT_EQ(blocks.size(), 1001u);
  std::vector<double> peaks;
  for (std::size_t i = 52; i + 1 < blocks.size(); ++i) {
    const double a = blocks[i - 1].disp[2][1], b = blocks[i].disp[2][1], d = blocks[i + 1].disp[2][1];
    if (b > a && b >= d && b > 0) {
      // The peak of the parabola through three samples.
      const double curv = a - 2 * b + d;
      peaks.push_back(b - (d - a) * (d - a) / (8 * curv));
    }
  }
  ASSERT_GE(peaks.size(), 5u);
  const double delta = std::log(peaks.front() / peaks.back()) / static_cast<double>(peaks.size() - 1);
  const double measured = delta / std::sqrt(4 * kPi * kPi + delta * delta);
  EXPECT_NEAR(measured / zeta, 1, 0.02) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Coefficients, RespDamping,
                         ::testing::Values(DampingCase{"stiffness proportional", false},
                                           DampingCase{"mass proportional", true}),
                         [](const auto& info) { return std::string(info.param.massProportional ? "Mass" : "Stiffness"); });

}  // namespace
}  // namespace vibration
