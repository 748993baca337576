// The frame program's sample handed over through the exchange file, as the
// frame writes it, calculated to the end under a recorded ground motion and
// under each fixed wave kind, and its report read back.

#include <gtest/gtest.h>

#include <cmath>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "tests/vibration/vib_frame_sample.h"
#include "vibration/resp_model/resp_calc_plan.h"

namespace vibration {
namespace {

VibStructTables SampleTables() { return vibtest::FrameSampleTables(); }

// A ground motion of 6 s at 0.01 s in gal: three horizontal and a vertical
// component of narrow-band noise under a rise-and-decay envelope, from a
// fixed seed, as a record would be stored.
std::string WriteRecord(const testsupport::TempFolder& dir) {
  std::vector<std::string> lines{"名称,試験用観測波", "時間,6", "時間間隔,.01", "単位,1", "No,NS,EW,UD"};
  unsigned seed = 12345;
  auto noise = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0 - 0.5;
  };
  double ns = 0, ew = 0, ud = 0;
  for (int j = 1; j <= 600; ++j) {
    const double t = j * 0.01;
    const double envelope = std::min(1.0, t / 1.5) * std::exp(-std::max(0.0, t - 2.5) / 1.2);
    ns = 0.9 * ns + noise();
    ew = 0.9 * ew + noise();
    ud = 0.8 * ud + noise();
    lines.push_back(std::to_string(j) + "," + basic::CStr(120 * envelope * ns) + "," +
                    basic::CStr(90 * envelope * ew) + "," + basic::CStr(40 * envelope * ud));
  }
  const std::string path = (dir.Path() / "AccePattern01.csv").string();
  textfile::WriteLines(path, lines);
  return path;
}

void RunAndReadBack(const VibStructTables& t, const RespCalcSettings& s, const testsupport::TempFolder& dir) {
  const RespCalcPlan plan = PlanRespCalc(t, s);
  ASSERT_FALSE(plan.Refusal) << *plan.Refusal;
  const RespCalcPrepared prepared = PrepareRespCalc(t, s, plan);
  ASSERT_EQ(prepared.Status, VibModelStatus::Ok) << (prepared.Messages.empty() ? "" : prepared.Messages.front());
  const RespCalcInput& in = prepared.Input;
  const RespRunFiles files{(dir.Path() / "SolverRV2.dat").string(), (dir.Path() / "SolverRV2V.dat").string(),
                           (dir.Path() / "SolverRV2V.rep").string()};
  SolverInputText(in).SaveAs(files.SolverInputPath);
  std::atomic<bool> stop{false};
  const RespRunResult r = RunResponse(in, files, stop);
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;

  // The report as the window's reader takes it: T and dt from lines 5 and
  // 6, one block a step, every node and element in it.
  const std::vector<std::string> rep = textfile::ReadLines(files.Report);
  const double T = resptest::Fields(rep.at(4)).at(1), dt = resptest::Fields(rep.at(5)).at(1);
  const int steps = static_cast<int>(std::lround(T / dt));
  EXPECT_EQ(steps, in.StepCount);
  const int restraints = static_cast<int>(in.Restraints.size()) - 1;
  const std::vector<resptest::Block> blocks = resptest::ReadBlocks(rep, in.NodeCount(), in.ElemCount(), restraints);
  ASSERT_EQ(static_cast<int>(blocks.size()), steps + 1);
  EXPECT_DOUBLE_EQ(blocks.back().t, T);
  double largest = 0;
  for (const resptest::Block& b : blocks) {
    for (std::size_t n = 1; n < b.disp.size(); ++n) {
      for (std::size_t d = 1; d <= 6; ++d) {
        ASSERT_TRUE(std::isfinite(b.disp[n][d]));
        largest = std::max(largest, std::abs(b.disp[n][d]));
      }
    }
  }
  EXPECT_GT(largest, 0);
  EXPECT_LT(largest, 1) << "metres: the sample sways, it does not fly off";
  EXPECT_NE(std::find(rep.begin(), rep.end(), "\"＜軸力等の最大・最小値データ＞\""), rep.end());
}

TEST(RespFrameSample, RunsUnderARecordedGroundMotion) {
  testsupport::TempFolder dir("resp_sample_record");
  const VibStructTables t = SampleTables();
  RespCalcSettings s;
  s.Page = ForcePage::AccelTemplate;
  s.TemplatePath = WriteRecord(dir);
  s.CalcTime = 3;
  s.NsAngle = 30;
  s.LoadAct = LoadActMode::Off;
  s.Accel.Static[3] = -1;
  s.Divisions = 2;
  s.DampMass = 0.5;
  s.DampStiff = 0.001;
  s.LumpedMasses = true;
  RunAndReadBack(t, s, dir);
}

class RespFrameSampleWave : public ::testing::TestWithParam<int> {};

TEST_P(RespFrameSampleWave, RunsUnderEachFixedWaveKind) {
  testsupport::TempFolder dir("resp_sample_wave");
  const VibStructTables t = SampleTables();
  RespCalcSettings s;
  s.Page = ForcePage::Fixed;
  s.FixedWaveKind = GetParam();
  s.CalcTime = 1;
  s.StepCountValue = 100;
  s.ForceRatioPercent = 50;
  s.LoadAct = LoadActMode::Static;
  s.Accel.Dynamic = {0, 0.2, 0.1, 0};
  s.Divisions = 1;
  s.DampStiff = 0.002;
  s.LumpedMasses = true;
  RunAndReadBack(t, s, dir);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RespFrameSampleWave, ::testing::Values(0, 1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace vibration
