// The damping coefficients the mode program computes, carried to the
// response program as its paste reads the clipboard record: a column with a
// mass on top, set to 5 % of critical damping by mass- or by
// stiffness-proportional damping, swings freely after a pulse in the
// response program, and its peaks decay with that ratio.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/mode_engine/damping.h"

namespace vibration::mode {
namespace {

TEST(ModeDampingInResponse, FreeVibrationDecaysWithTheChosenRatio) {
  const resptest::Column col;
  VibStructTables t = resptest::ColumnTables(col.mass);
  ModeModelSettings settings;
  settings.Divisions = 1;
  settings.NodeMasses.assign(static_cast<std::size_t>(t.NodeCount) + 1, 0.0);
  for (int i = 1; i <= t.NodeCount; ++i) settings.NodeMasses[static_cast<std::size_t>(i)] = t.NodeMass[i];
  const ModeModel model = BuildModeModel(t, settings).Model;
  const CriticalDampingRun critical = RunCriticalDamping(model, true, {});
  ASSERT_TRUE(critical.Damping.Found);
  // The column's own mass (1 kg/m³, as every member of density 0 carries)
  // moves ω by a few millionths from that of the mass alone.
  EXPECT_NEAR(critical.Damping.Omega1 / col.omega, 1, 1e-5);
  for (const bool massProportional : {true, false}) {
    DampingTexts texts;
    texts.Mass = DampingCoefText(massProportional ? "5" : "0", critical.Damping.MassText);
    texts.Stiff = DampingCoefText(massProportional ? "0" : "5", critical.Damping.StiffText);
    texts.CrMass = critical.Damping.MassText;
    texts.CrStiff = critical.Damping.StiffText;
    const PastedDamping pasted = ReadDampingRecord(DampingRecord(texts));
    ASSERT_TRUE(pasted.Recognised);

    t.LoadF[2] = {0, 1000, 0, 0};
    VibModelConditions c;
    c.LoadAct = LoadActMode::Dynamic;
    RespCalcInput in = resptest::InputOf(t, c);
    const double period = 2 * std::numbers::pi / col.omega;
    in.StepCount = 1000;
    in.CalcTime = 10 * period;
    in.WaveKind = kWaveLoadTemplate;
    in.WaveMeshCount = 50;  // a pulse of half a period
    in.LoadWave.assign(51, 1);
    in.DampMass = pasted.Mass;
    in.DampStiff = pasted.Stiff;
    resptest::MemorySink sink;
    const RespRunResult r = resptest::RunToMemory(in, sink);
    ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
    const std::vector<resptest::Block> blocks = resptest::ReadBlocks(sink.lines, in.NodeCount(), in.ElemCount(), 1);
    std::vector<double> peaks;
    for (std::size_t i = 52; i + 1 < blocks.size(); ++i) {
      const double a = blocks[i - 1].disp[2][1], b = blocks[i].disp[2][1], d = blocks[i + 1].disp[2][1];
      if (b > a && b >= d && b > 0) peaks.push_back(b - (d - a) * (d - a) / (8 * (a - 2 * b + d)));
    }
    ASSERT_GE(peaks.size(), 5u);
    const double delta = std::log(peaks.front() / peaks.back()) / static_cast<double>(peaks.size() - 1);
    const double zeta = delta / std::sqrt(4 * std::numbers::pi * std::numbers::pi + delta * delta);
    EXPECT_NEAR(zeta / 0.05, 1, 0.02) << (massProportional ? "mass proportional" : "stiffness proportional");
  }
}

}  // namespace
}  // namespace vibration::mode
