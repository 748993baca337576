// Natural frequencies of the mode engine against closed forms, at a fine
// division, to 1e-6 relative: a column with a heavy top mass (the exact
// frequency equation, and Rayleigh's estimate with 33/140 of the column's
// mass as its upper bound) in both sway directions with IyB ≠ IzB, the
// first two bending modes of a uniform cantilever, a simply supported beam,
// the axial mode of a bar and the torsional mode of a circular shaft.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/vibration/mode_engine/mode_test_models.h"

namespace vibration::mode {
namespace {

using test::OmegasAlong;
using test::Section;
using test::TablesBuilder;

constexpr double kPi = std::numbers::pi;

// ω of the cantilever's n-th bending mode: (βL)² √(EI / (ρ A L⁴)).
double CantileverOmega(double betaL, const Section& s, double I, double L) {
  const double e = s.E, rhoA = s.Density * 1000 * s.A * 1e-6;
  return betaL * betaL * std::sqrt(e * I * 1e-12 / (rhoA * std::pow(L, 4)));
}

// The first root x = βL of the cantilever with a tip mass r times its own:
// 1 + cos x cosh x + r x (cos x sinh x − sin x cosh x) = 0.
double TipMassBetaL(double r) {
  const auto f = [r](double x) {
    return 1 + std::cos(x) * std::cosh(x) + r * x * (std::cos(x) * std::sinh(x) - std::sin(x) * std::cosh(x));
  };
  double lo = 1e-6, hi = 1.8751040687119611;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (f(mid) > 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

TEST(ModeClosedForm, ColumnWithTopMassSwaysAboutBothSectionAxes) {
  const Section s;
  const double L = 3, M = 50000;
  TablesBuilder b;
  const int base = b.Node(0, 0, 0, "全固定");
  const int top = b.Node(0, 0, L, "自由", M);
  b.Member(base, top, b.Material(s));
  const EngineRun run = test::Solve(b.Tables(), 40, 6);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  const double m = s.Density * 1000 * s.A * 1e-6 * L;
  // A column straight up has the frame program's section Y axis along
  // global Y: sway along X bends it about that axis (IyB), sway along Y
  // about its Z axis (IzB).
  struct Sway {
    int dir;
    double I;
  };
  for (const Sway sway : {Sway{1, s.IyB}, Sway{2, s.IzB}}) {
    const std::vector<double> w = OmegasAlong(run, sway.dir);
    ASSERT_FALSE(w.empty());
    const double x = TipMassBetaL(M / m);
    EXPECT_NEAR(w[0] / CantileverOmega(x, s, sway.I, L), 1, 1e-6) << "direction " << sway.dir;
    const double k = 3 * s.E * sway.I * 1e-12 / std::pow(L, 3);
    const double rayleigh = std::sqrt(k / (M + 33.0 / 140 * m));
    EXPECT_LT(w[0], rayleigh * (1 + 1e-9)) << "Rayleigh's quotient bounds the frequency from above";
    EXPECT_NEAR(w[0] / rayleigh, 1, 1e-5);
  }
}

TEST(ModeClosedForm, UniformCantileverFirstTwoModes) {
  const Section s;
  const double L = 3;
  TablesBuilder b;
  const int base = b.Node(0, 0, 0, "全固定");
  b.Member(base, b.Node(0, 0, L), b.Material(s));
  const EngineRun run = test::Solve(b.Tables(), 60, 8);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  for (const auto& [dir, I] : {std::pair{1, s.IyB}, std::pair{2, s.IzB}}) {
    const std::vector<double> w = OmegasAlong(run, dir);
    ASSERT_GE(w.size(), 2u) << "direction " << dir;
    EXPECT_NEAR(w[0] / CantileverOmega(1.8751040687119611, s, I, L), 1, 1e-6) << "direction " << dir;
    EXPECT_NEAR(w[1] / CantileverOmega(4.6940911329741745, s, I, L), 1, 1e-6) << "direction " << dir;
    EXPECT_NEAR(w[1] / w[0], 6.2669, 1e-4);
  }
}

TEST(ModeClosedForm, SimplySupportedBeam) {
  // Pinned at both ends, each end held against turning about the beam's
  // axis ("ＹＺ回転"): ωn = (nπ)² √(EI / (ρ A L⁴)), vertically with IyB,
  // sideways with IzB.
  const Section s;
  const double L = 6;
  TablesBuilder b;
  b.Member(b.Node(0, 0, 0, "ＹＺ回転"), b.Node(L, 0, 0, "ＹＺ回転"), b.Material(s));
  const EngineRun run = test::Solve(b.Tables(), 80, 8);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  for (const auto& [dir, I] : {std::pair{3, s.IyB}, std::pair{2, s.IzB}}) {
    const std::vector<double> w = OmegasAlong(run, dir);
    ASSERT_GE(w.size(), 2u) << "direction " << dir;
    for (int n = 1; n <= 2; ++n) {
      EXPECT_NEAR(w[static_cast<std::size_t>(n - 1)] / CantileverOmega(n * kPi, s, I, L), 1, 1e-6)
          << "direction " << dir << " mode " << n;
    }
  }
}

TEST(ModeClosedForm, AxialModeOfABarAndTorsionalModeOfAShaft) {
  // A fixed-free bar so stiff in bending that its two lowest modes are the
  // torsional one, ω = (π/2) √(G/ρ) / L with J = Iy + Iz, and the axial
  // one, ω = (π/2) √(E/ρ) / L. The axial mode turns no node: a filter that
  // takes a mode without rotation for an abnormal one would lose it.
  Section s;
  s.IyB = s.IzB = 1e11;
  s.IxB = s.IyB + s.IzB;
  const double L = 3;
  TablesBuilder b;
  b.Member(b.Node(0, 0, 0, "全固定"), b.Node(0, 0, L), b.Material(s));
  const EngineRun run = test::Solve(b.Tables(), 600, 3);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  EXPECT_TRUE(run.Iterative);
  const double rho = s.Density * 1000, G = s.E / (2 * (1 + s.Nu));
  ASSERT_GE(run.Lambda.size(), 2u);
  EXPECT_EQ(test::DominantDirection(run, 0), 6);
  EXPECT_EQ(test::DominantDirection(run, 1), 3);
  EXPECT_NEAR(std::sqrt(run.Lambda[0]) / (kPi / 2 * std::sqrt(G / rho) / L), 1, 1e-6);
  EXPECT_NEAR(std::sqrt(run.Lambda[1]) / (kPi / 2 * std::sqrt(s.E / rho) / L), 1, 1e-6);
}

}  // namespace
}  // namespace vibration::mode
