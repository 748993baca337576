// The damping the mode program copies, taken the whole way into the
// response program: a cantilever column of four segments with its own
// mass and a mass at its top is calculated in the mode program, whose
// critical coefficients and chosen ratios give the damping record; the
// record is pasted by the response program's paste into its conditions,
// the response program's Calculate plans and builds the same column, and
// after a short push at the top the column swings freely. The logarithmic
// decrement of the top's peaks gives back the ratio chosen for the first
// mode.
//
// The tolerance: the average-acceleration Newmark scheme has no numerical
// damping; at 100 steps a period it lengthens the period by (ωΔt)²/12 =
// 0.03 % and lowers the ratio it shows by less than 0.1 % (from its
// amplification factor, below). The peaks are read between the samples
// by a parabola, within 1E-5 of the amplitude. What remains is the
// column's higher modes: its second bending mode in the same direction
// lies over twenty times above the first, so that Rayleigh damping gives
// it ζ₂ = a·ω₁/ω₂ + b·ω₂/ω₁ (a, b the mass and stiffness ratios). With a
// stiffness part ζ₂ is many times ζ₁ and the mode is gone within the
// first free cycle, which the measurement skips; with mass damping alone
// ζ₂ is a twentieth of ζ₁, but the heavy top makes the mode's share of
// the top's swing so small that over five cycles the ratio comes out
// within 0.2 % in every case here. One per cent of the ratio covers these with room to spare,
// and a tenth of a per cent the period.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/mode_engine/damping.h"
#include "vibration/mode_model/mode_model.h"
#include "vibration/resp_model/resp_calc_plan.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_damping_paste.h"

namespace vibration {
namespace {

constexpr int kStepsPerPeriod = 100;

// The cantilever: 3 m of steel (7.85 g/cm³, 118 kg) under a mass of
// 1000 kg, fixed at its foot, cut into four segments by both programs.
VibStructTables Column() { return resptest::ColumnTables(1000, 7.85); }

// The damping ratio the average-acceleration scheme shows for an
// oscillator of ratio zeta at n steps a period: from the phase and the
// modulus of its amplification factor (1 + λh/2) / (1 − λh/2).
double NewmarkShownRatio(double zeta, int n) {
  const double w = 2 * std::numbers::pi, h = 1.0 / n;
  const std::complex<double> lambda(-zeta * w, w * std::sqrt(1 - zeta * zeta));
  const std::complex<double> z = (1.0 + lambda * h / 2.0) / (1.0 - lambda * h / 2.0);
  const double delta = -std::log(std::abs(z)) * 2 * std::numbers::pi / std::arg(z);
  return delta / std::sqrt(4 * std::numbers::pi * std::numbers::pi + delta * delta);
}

// The top's displacement across the push (X) after each step.
struct FreeSwing {
  std::vector<double> t, x;
  int pushSteps = 0;
};

FreeSwing SwingOf(const VibStructTables& tables, const RespConditions& c) {
  const RespCalcSettings settings = SettingsOf(c, "");
  const RespCalcPlan plan = PlanRespCalc(tables, settings);
  EXPECT_FALSE(plan.Refusal) << plan.Refusal.value_or("");
  const RespCalcPrepared prepared = PrepareRespCalc(tables, settings, plan);
  EXPECT_EQ(prepared.Status, VibModelStatus::Ok);
  resptest::MemorySink sink;
  const RespRunResult r = resptest::RunToMemory(prepared.Input, sink);
  EXPECT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  FreeSwing s;
  s.pushSteps = prepared.Input.WaveMeshCount;
  for (const resptest::Block& b :
       resptest::ReadBlocks(sink.lines, prepared.Input.NodeCount(), prepared.Input.ElemCount(), 1)) {
    s.t.push_back(b.t);
    s.x.push_back(b.disp[2][1]);  // node 2 is the column's top
  }
  return s;
}

struct Peaks {
  std::vector<double> t, value;
};

// The positive peaks after `from`, each placed by the parabola through the
// sample and its neighbours.
Peaks PeaksOf(const FreeSwing& s, std::size_t from) {
  Peaks p;
  for (std::size_t i = std::max<std::size_t>(from, 1); i + 1 < s.x.size(); ++i) {
    const double a = s.x[i - 1], b = s.x[i], d = s.x[i + 1];
    if (!(b > a && b >= d && b > 0)) continue;
    const double curve = a - 2 * b + d;
    const double shift = (a - d) / (2 * curve);
    const double dt = s.t[i + 1] - s.t[i];
    p.t.push_back(s.t[i] + shift * dt);
    p.value.push_back(b - (d - a) * (d - a) / (8 * curve));
  }
  return p;
}

TEST(PastedDampingDecay, TheColumnSwingsDownWithTheRatioChosenInTheModeProgram) {
  const VibStructTables tables = Column();

  // The mode program: the column's modes and its critical coefficients.
  mode::ModeModelSettings modeSettings;
  modeSettings.Divisions = 4;
  modeSettings.NodeMasses.assign(static_cast<std::size_t>(tables.NodeCount) + 1, 0.0);
  for (int i = 1; i <= tables.NodeCount; ++i) modeSettings.NodeMasses[static_cast<std::size_t>(i)] = tables.NodeMass[i];
  const mode::ModelBuild built = mode::BuildModeModel(tables, modeSettings);
  ASSERT_EQ(built.Status, mode::ModelStatus::Built);
  const mode::CriticalDampingRun critical = mode::RunCriticalDamping(built.Model, true, {});
  ASSERT_TRUE(critical.Damping.Found);
  const double omega1 = critical.Damping.Omega1;
  // The column's own mass lowers it below the bare spring and mass.
  const resptest::Column bare;
  EXPECT_LT(omega1, bare.omega);
  EXPECT_GT(omega1, 0.9 * bare.omega);
  const double period = 2 * std::numbers::pi / omega1;
  // Modes 1 and 2 bend the column in X and Y, 3 and 4 are the second
  // bending modes: far above the first, which the tolerance relies on.
  ASSERT_GE(critical.Modes.Count, 3);
  EXPECT_GT(critical.Modes.Freq[3] / critical.Modes.Freq[1], 20);

  const struct {
    const char *massRate, *stiffRate;  // per cent, as typed in the mode program
    double zeta;
    const char* what;
  } cases[] = {
      {"5", "0", 0.05, "mass proportional"},
      {"0", "5", 0.05, "stiffness proportional"},
      {"2.5", "2.5", 0.05, "Rayleigh, half of each"},
      {"1", "2", 0.03, "Rayleigh, 1 % and 2 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The mode program's rate button and its copy command.
    mode::DampingTexts texts;
    texts.Mass = mode::DampingCoefText(c.massRate, critical.Damping.MassText);
    texts.Stiff = mode::DampingCoefText(c.stiffRate, critical.Damping.StiffText);
    texts.CrMass = critical.Damping.MassText;
    texts.CrStiff = critical.Damping.StiffText;
    const std::string record = mode::DampingRecord(texts);

    // The response program's paste into its conditions.
    const DampPaste pasted = ReadDampPaste(record);
    ASSERT_TRUE(pasted.Accepted) << pasted.Message;
    RespConditions conditions;
    conditions.DampMass = pasted.MassText;
    conditions.DampStiff = pasted.StiffText;
    conditions.Divisions = "4";
    conditions.LumpedMasses = true;
    conditions.LoadKind = 1;  // the 1 kN at the top acts in time
    conditions.Page = ForcePage::Fixed;
    conditions.WaveKind = 0;  // constant while it acts
    conditions.CalcTime[0] = basic::CStr(15 * period);
    conditions.StepCount = std::to_string(15 * kStepsPerPeriod);
    conditions.ForceRatio = "10%";  // a push of one and a half periods
    VibStructTables loaded = tables;
    loaded.LoadF[2] = {0, 1000, 0, 0};
    const FreeSwing swing = SwingOf(loaded, conditions);
    ASSERT_EQ(swing.pushSteps, 15 * kStepsPerPeriod / 10);

    // From one period after the push ends, five free cycles.
    const Peaks peaks = PeaksOf(swing, static_cast<std::size_t>(swing.pushSteps + kStepsPerPeriod));
    ASSERT_GE(peaks.value.size(), 6u);
    const double delta = std::log(peaks.value[0] / peaks.value[5]) / 5;
    const double zeta = delta / std::sqrt(4 * std::numbers::pi * std::numbers::pi + delta * delta);
    const double expected = NewmarkShownRatio(c.zeta, kStepsPerPeriod);
    EXPECT_NEAR(expected / c.zeta, 1, 1e-3);  // the scheme's own share is small
    EXPECT_NEAR(zeta / c.zeta, 1, 0.01) << "ζ " << zeta << ", δ " << delta;

    // It swings with the mode program's first period (damped, and
    // lengthened by the scheme).
    const double shown = (peaks.t[5] - peaks.t[0]) / 5;
    const double damped = period / std::sqrt(1 - c.zeta * c.zeta);
    EXPECT_NEAR(shown / damped, 1, 0.001) << shown << " s against " << damped << " s";
  }
}

}  // namespace
}  // namespace vibration
