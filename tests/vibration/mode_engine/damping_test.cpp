// Damping coefficients: the critical ones from ω₁ in the label texts, the
// coefficients of damping ratios, the clipboard record and its reading by
// the response program's rule, and the critical run, which takes ω₁ from
// the lowest genuine mode of its own undamped solution.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/mode_engine/damping.h"

namespace vibration::mode {
namespace {

ModeResults OneMode(double lambda) {
  ModeResults r;
  r.Count = 1;
  r.Lambda = {0, lambda};
  r.Freq = {0, NaturalFrequency(lambda)};
  return r;
}

TEST(ModeDamping, CriticalCoefficientsAndRatios) {
  const CriticalDamping c = CriticalDampingOf(OneMode(100));  // ω₁ = 10
  ASSERT_TRUE(c.Found);
  EXPECT_EQ(c.MassText, " 20");
  EXPECT_EQ(c.StiffText, " 0.2");
  EXPECT_EQ(c.MassCoef, 20);
  EXPECT_EQ(c.StiffCoef, 0.2);
  EXPECT_EQ(DampingCoefText("5", c.MassText), " 1");
  EXPECT_EQ(DampingCoefText("2", c.StiffText), " 0.004");
  // A negative eigenvalue stands for 999999999 rad/s.
  const CriticalDamping negative = CriticalDampingOf(OneMode(-4));
  ASSERT_TRUE(negative.Found);
  EXPECT_EQ(negative.MassText, " 1999999998");
  EXPECT_EQ(negative.StiffText, " 0");
  // No mode at all: nothing.
  EXPECT_FALSE(CriticalDampingOf(ModeResults{}).Found);
}

// ω₁ is the least over every mode, the last one included: with the
// eigenvalues in ascending order, negative ones (999999999 rad/s each)
// before the only positive one, it is the last mode's, √25 = 5.
TEST(ModeDamping, TheLowestFrequencyIsLookedForUpToTheLastMode) {
  ModeResults r;
  r.Count = 3;
  r.Lambda = {0, -9, -1, 25};
  r.Freq = {0, NaturalFrequency(-9), NaturalFrequency(-1), NaturalFrequency(25)};
  const CriticalDamping c = CriticalDampingOf(r);
  ASSERT_TRUE(c.Found);
  EXPECT_EQ(c.Omega1, 5);
  EXPECT_EQ(c.MassText, " 10");
  EXPECT_EQ(c.StiffText, " 0.4");
}

TEST(ModeDamping, RecordPastesIntoTheResponseConditions) {
  const std::string record = DampingRecord({" 1", " 0.004", " 20", " 0.2"});
  EXPECT_EQ(record,
            "質量比例減衰係数\t 1\r\n剛性比例減衰係数\t 0.004\r\n質量比例臨界減衰係数\t 20\r\n剛性比例臨界減衰係数\t 0.2\r\n");
  const PastedDamping p = ReadDampingRecord(record);
  ASSERT_TRUE(p.Recognised);
  EXPECT_EQ(p.Mass, 1);
  EXPECT_EQ(p.Stiff, 0.004);
  EXPECT_EQ(p.CrMass, 20);
  EXPECT_EQ(p.CrStiff, 0.2);
  // Before any critical calculation the critical texts are empty.
  EXPECT_EQ(DampingRecord({"0", "0", "", ""}), "質量比例減衰係数\t0\r\n剛性比例減衰係数\t0\r\n質量比例臨界減衰係数\t\r\n剛性比例臨界減衰係数\t\r\n");
  EXPECT_FALSE(ReadDampingRecord("何か\t1\r\n").Recognised);
}

TEST(ModeDamping, CriticalRunUsesTheLowestGenuineMode) {
  // A column pinned at its foot: its three lowest modes move without
  // straining; ω₁ is that of the lowest vibration after them.
  test::TablesBuilder b;
  const int base = b.Node(0, 0, 0, "ピン支持");
  b.Member(base, b.Node(0, 0, 3, "自由", 2000), b.Material(test::Section{}));
  ModeModelSettings settings;
  settings.Divisions = 4;
  settings.NodeMasses = test::NodeMassesOf(b.Tables());
  const ModeModel model = BuildModeModel(b.Tables(), settings).Model;
  const CriticalDampingRun run = RunCriticalDamping(model, true, {});
  ASSERT_EQ(run.Run.Status, EngineStatus::Solved);
  EXPECT_EQ(run.Run.Lambda.size(), 10u);
  EXPECT_EQ(run.Modes.Dropped.size(), 3u);
  ASSERT_TRUE(run.Damping.Found);
  EXPECT_NEAR(run.Damping.Omega1 / std::sqrt(run.Run.Lambda[3]), 1, 1e-13);
  EXPECT_NEAR(run.Damping.MassCoef / (2 * run.Damping.Omega1), 1, 1e-6);
  // Without the omit switch: five modes.
  EXPECT_EQ(RunCriticalDamping(model, false, {}).Run.Lambda.size(), 5u);
}

}  // namespace
}  // namespace vibration::mode
