// The engine's time history of a two-storey frame against an independent
// integration of the same K, M, C and force (tests/vibration/resp_engine/
// resp_newmark_oracle.py: numpy and scipy), under a ground acceleration
// with gravity's static state beneath it, Rayleigh damping of both kinds.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"

namespace vibration {
namespace {

// Nodes are numbered from 1 in the order they are added, and the members below refer to them by
// that number: 1 and 2 are the fixed feet, 3 and 4 the first floor, 5 and 6 the roof. Inserting a
// node earlier shifts every member and mass after it.
VibStructTables TwoStoreyFrame() {
  VibStructTables t = vibtest::Empty();
  using vibtest::AddMember;
  using vibtest::AddNode;
  AddNode(t, 0, 0, 0, "全固定");
  AddNode(t, 6000, 0, 0, "全固定");
  AddNode(t, 0, 0, 3500);
  AddNode(t, 6000, 0, 3500);
  AddNode(t, 0, 0, 7000);
  AddNode(t, 6000, 0, 7000);
  vibtest::AddSteel(t, 12000, 3e8, 1e8, 4e6);       // columns
  vibtest::AddSteel(t, 8000, 4e8, 2e7, 1e6, 7.85, "梁");  // beams
  AddMember(t, 1, 3, 1);
  AddMember(t, 2, 4, 1);
  AddMember(t, 3, 5, 1);
  AddMember(t, 4, 6, 1);
  AddMember(t, 3, 4, 2);
  AddMember(t, 5, 6, 2);
  t.NodeMass[3] = t.NodeMass[4] = 20000;
  t.NodeMass[5] = t.NodeMass[6] = 15000;
  return t;
}

// Row 0 is the initial state, so a run of n steps gives n + 1 rows.
struct OracleRun {
  std::vector<std::vector<double>> d;  // per step, per equation
};

// Failures here are only EXPECTs, so a script that fails still returns whatever rows were parsed;
// the caller must check the row count before indexing.
OracleRun AskOracle(const RespDenseSystem& s, const std::string& folder) {
  const std::string path = folder + "/system.txt";
  {
    // The inner scope closes and flushes the stream before the script opens the file.
    std::ofstream out(path);
    // 17 significant digits bring a double back from text unchanged, so the file adds no error to
    // the comparison.
    out.precision(17);
    const int steps = static_cast<int>(s.Force.size()) - 1;
    out << s.Order << ' ' << steps << ' ' << s.Dt << '\n';
    for (const std::vector<double>* m : {&s.K, &s.M, &s.C}) {
      for (double x : *m) out << x << ' ';
      out << '\n';
    }
    for (const std::vector<double>& f : s.Force) {
      for (double x : f) out << x << ' ';
      out << '\n';
    }
  }
  QProcess python;
  python.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() +
                                                           "/tests/vibration/resp_engine/resp_newmark_oracle.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(python.waitForFinished(120000));
  EXPECT_EQ(python.exitCode(), 0) << "are python3-numpy and python3-scipy installed? "
                                  << python.readAllStandardError().toStdString();
  OracleRun run;
  std::istringstream in(python.readAllStandardOutput().toStdString());
  std::string word;
  while (in >> word) {
    // Words before a "step" marker are skipped. The step number is read only to get past it; rows
    // are kept in the order printed.
    if (word != "step") continue;
    int step = 0;
    in >> step;
    std::vector<double> d(static_cast<std::size_t>(s.Order));
    for (double& x : d) in >> x;
    run.d.push_back(std::move(d));
  }
  return run;
}

TEST(RespOracle, TwoStoreyFrameFollowsTheIndependentIntegration) {
  const VibStructTables t = TwoStoreyFrame();
  VibModelConditions c;
  c.Divisions = 2;
  c.LoadAct = LoadActMode::Off;
  // Slots 1 to 3 are X, Y and Z, slot 0 is unused: gravity acts statically along -Z.
  c.Accel.Static = {0, 0, 0, -1};
  c.Accel.Dynamic = {0, 1, 0, 0.3};
  RespCalcInput in = resptest::InputOf(t, c);
  in.StepCount = 400;
  in.CalcTime = 4;
  in.WaveKind = kWaveAccelTemplate;
  in.WaveMeshCount = 250;
  // Meshes count from 1, so 250 of them need 251 entries, with entry 0 left at zero.
  in.AccelWave.assign(251, {});
  for (int i = 1; i <= 250; ++i) {
    const double x = i * 0.01;
    in.AccelWave[static_cast<std::size_t>(i)] = {0, 0.3 * std::sin(7.1 * x) + 0.1 * std::sin(23 * x), 0,
                                                  0.05 * std::cos(13 * x)};
  }
  // Both coefficients are nonzero, so C has a mass and a stiffness part.
  in.DampMass = 0.4;
  in.DampStiff = 0.002;

  const RespDenseSystem s = DenseSystemForCheck(in);
  ASSERT_EQ(s.Result.Status, RespRunStatus::Completed) << s.Result.Message;
  testsupport::TempFolder dir("resp_oracle");
  const OracleRun oracle = AskOracle(s, dir.Path().string());
  ASSERT_EQ(oracle.d.size(), 401u);

  resptest::MemorySink sink;
  const RespRunResult r = resptest::RunToMemory(in, sink);
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  const std::vector<resptest::Block> blocks =
      resptest::ReadBlocks(sink.lines, in.NodeCount(), in.ElemCount(), static_cast<int>(in.Restraints.size()) - 1);
  ASSERT_EQ(blocks.size(), 401u);

  // One scale for all equations keeps components near zero from inflating the relative error.
  double scale = 0;
  for (const auto& step : oracle.d) {
    for (double x : step) scale = std::max(scale, std::abs(x));
  }
  ASSERT_GT(scale, 1e-3);  // the frame sways by millimetres
  double worst = 0;
  for (std::size_t step = 0; step < blocks.size(); ++step) {
    for (int i = 0; i < s.Order; ++i) {
      const int node = s.EqNode[static_cast<std::size_t>(i)], dir = s.EqDir[static_cast<std::size_t>(i)];
      // The oracle integrates only the motion about the static state, while the report holds the
      // total, so the static part is added. StaticDisp is flat with six values a node: node 3,
      // direction 2 is index (3 - 1) * 6 + 2 - 1 = 13.
      const double want = s.StaticDisp[static_cast<std::size_t>((node - 1) * 6 + dir - 1)] + oracle.d[step][static_cast<std::size_t>(i)];
      const double got = blocks[step].disp[static_cast<std::size_t>(node)][static_cast<std::size_t>(dir)];
      worst = std::max(worst, std::abs(got - want));
    }
  }
  // For a peak of 0.005 the largest difference allowed is 5e-12.
  EXPECT_LT(worst / scale, 1e-9) << "largest difference " << worst << " of " << scale;
}

}  // namespace
}  // namespace vibration
