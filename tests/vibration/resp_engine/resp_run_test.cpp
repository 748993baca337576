// A run of the engine as the window makes it: the files it puts in place,
// what a stop or a refusal leaves, the flags of the results around it.

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <atomic>
#include <thread>

#include <filesystem>

#include "common/basic/string_functions.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/resp_results/resp_report_reader.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

// The force over the first half of the run.
RespCalcInput StepColumn(int steps) { return resptest::StepColumn(steps, steps / 2); }

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RespRun, ACompletedRunPutsTheReportAndTheEchoInPlace) {
  testsupport::TempFolder dir("resp_run");
  const RespRunFiles files{(dir.Path() / "in.dat").string(), (dir.Path() / "echo.dat").string(),
                           (dir.Path() / "out.rep").string()};
  std::atomic<bool> stop{false};
  std::vector<int> progress;
  const RespCalcInput in = StepColumn(40);
  const RespRunResult r = RunResponse(in, files, stop, [&](int p) { progress.push_back(p); });
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  EXPECT_EQ(r.Steps, 41);
  EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"echo.dat", "out.rep"}));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 95);

  const std::vector<std::string> rep = textfile::ReadLines(files.Report);
  ASSERT_GT(rep.size(), 20u);
  EXPECT_EQ(rep[0], "\"＜＜ＭＫ型3Dラーメン振動応答解析の結果＞＞\"");
  EXPECT_EQ(rep[2], "\"［入力ﾃﾞｰﾀﾌｧｲﾙ］\",\"" + files.MatrixEcho + "\"");
  EXPECT_EQ(rep[4], "\"計算打切り時間\",.4");
  EXPECT_EQ(rep[5], "\"計算時間間隔\",.01");
  EXPECT_EQ(rep[12].rfind("\"Ｋ行列要素の最大値\",", 0), 0u) << rep[12];
  // One block a step, the force in the first half, "  なし" after it.
  const std::vector<resptest::Block> blocks = resptest::ReadBlocks(rep, 2, 1, 1);
  EXPECT_EQ(blocks.size(), 41u);
  EXPECT_EQ(std::count(rep.begin(), rep.end(), "\"  なし\""), 20);
  EXPECT_EQ(rep.back().rfind("曲げＭzBmin,  ", 0), 0u) << rep.back();

  const std::vector<std::string> echo = textfile::ReadLines(files.MatrixEcho);
  EXPECT_EQ(echo[0], "\"［Rezadi3V構造ﾌｧｲﾙ］\",\"" + files.SolverInputPath + "\"");
  EXPECT_EQ(echo[2], "\"節点数\",2");
  EXPECT_EQ(echo[4], "\"行列の次数\",6");
}

// The echo's excitation table, one line a mesh from 0 to the last: a ramp
// over 20 meshes rises by A/20 a mesh to A at the last one.
TEST(RespRun, TheEchoListsTheExcitationUpToItsLastMesh) {
  testsupport::TempFolder dir("resp_run");
  const RespRunFiles files{(dir.Path() / "in.dat").string(), (dir.Path() / "echo.dat").string(),
                           (dir.Path() / "out.rep").string()};
  std::atomic<bool> stop{false};
  RespCalcInput in = StepColumn(20);
  in.WaveKind = kWaveRamp;
  in.WaveMeshCount = 20;
  ASSERT_EQ(in.ForceAmp.size(), 2u);
  const double A = in.ForceAmp[1];
  ASSERT_NE(A, 0);
  const RespRunResult r = RunResponse(in, files, stop, [](int) {});
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  const std::vector<std::string> echo = textfile::ReadLines(files.MatrixEcho);
  const auto heading = std::find_if(echo.begin(), echo.end(), [](const std::string& l) { return l.rfind("\"時間No.", 0) == 0; });
  ASSERT_NE(heading, echo.end());
  std::vector<std::vector<double>> rows;
  for (auto it = heading + 1; it != echo.end() && !it->empty(); ++it) rows.push_back(resptest::Fields(*it));
  ASSERT_EQ(rows.size(), 21u);
  for (int i = 0; i <= 20; ++i) {
    ASSERT_EQ(rows[static_cast<std::size_t>(i)].size(), 2u);
    EXPECT_EQ(rows[static_cast<std::size_t>(i)][0], i);
    EXPECT_NEAR(rows[static_cast<std::size_t>(i)][1], A * i / 20, 1e-12 * std::abs(A)) << i;
  }
}

// The echo's density table lists every material, the last one included: a
// member's material by its weight density over g, rounded; a joint link
// without mass as 0.
TEST(RespRun, TheEchoListsTheDensityOfEveryMaterialUpToTheLast) {
  testsupport::TempFolder dir("resp_run_materials");
  const RespRunFiles files{(dir.Path() / "in.dat").string(), (dir.Path() / "echo.dat").string(),
                           (dir.Path() / "out.rep").string()};
  RespCalcInput in = StepColumn(4);
  ASSERT_GE(in.Sections.size(), 2u);
  SectionRow link;
  link.Link = true;
  SectionRow steel = in.Sections[1];
  steel.V[3] = 7850 * 9.80665 + 0.3;  // rounds to 7850
  in.Sections.push_back(link);
  in.Sections.push_back(steel);
  const int materials = static_cast<int>(in.Sections.size()) - 1;
  std::atomic<bool> stop{false};
  ASSERT_EQ(RunResponse(in, files, stop).Status, RespRunStatus::Completed);
  const std::vector<std::string> echo = textfile::ReadLines(files.MatrixEcho);
  const auto heading = std::find(echo.begin(), echo.end(), "\"＜材料の密度＞材料番号、密度\"");
  ASSERT_NE(heading, echo.end());
  EXPECT_EQ(*(heading - 1), "\"材料データ数\"," + std::to_string(materials));
  ASSERT_GT(echo.end() - heading, materials);
  for (int k = 1; k <= materials; ++k) {
    SCOPED_TRACE(k);
    const std::vector<double> f = resptest::Fields(*(heading + k));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], k);
    const SectionRow& row = in.Sections[static_cast<std::size_t>(k)];
    const double rho = row.Link ? 0 : std::max(1.0, std::floor(row.V[3] / 9.80665 + 0.5));
    EXPECT_EQ(f[1], rho);
  }
  EXPECT_EQ(resptest::Fields(*(heading + materials))[1], 7850);
  EXPECT_EQ(*(heading + materials + 1), "\"＜行列の変数番号対応＞変数番号、節点番号、変位方向\"");
}

// 0.9 s in 10 steps: 10 × 0.09 falls short of 0.9 in floating point. The
// run still ends with step 10 at the end time: a step beyond it would
// integrate a whole further step and label it with the end time.
TEST(RespRun, TheLastStepIsTheStepCountsAtTheEndTime) {
  RespCalcInput in = StepColumn(10);
  in.CalcTime = 0.9;
  ASSERT_LT(10 * (in.CalcTime / 10), in.CalcTime);
  resptest::MemorySink sink;
  const RespRunResult r = resptest::RunToMemory(in, sink);
  ASSERT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  EXPECT_EQ(r.Steps, 11);
  const std::vector<resptest::Block> blocks = resptest::ReadBlocks(sink.lines, 2, 1, 1);
  ASSERT_EQ(blocks.size(), 11u);
  EXPECT_DOUBLE_EQ(blocks[9].t, 0.81);
  EXPECT_DOUBLE_EQ(blocks.back().t, 0.9);
}

// With damping: the head names the damped kind and C's largest term, the
// echo both coefficients; the maxima lines keep their columns (a full-width
// character counting one).
TEST(RespRun, TheDampedReportsHeadAndTheMaximasColumns) {
  RespCalcInput in = StepColumn(40);
  in.DampMass = 0.5;
  in.DampStiff = 0.001;
  testsupport::TempFolder dir("resp_damped");
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  std::atomic<bool> stop{false};
  ASSERT_EQ(RunResponse(in, files, stop).Status, RespRunStatus::Completed);
  const std::vector<std::string> rep = textfile::ReadLines(files.Report);
  EXPECT_EQ(rep[0], "\"＜＜ＭＣＫ型3Dラーメン振動応答解析の結果＞＞\"");
  EXPECT_EQ(rep[12].rfind("\"Ｃ行列要素の最大値\",", 0), 0u) << rep[12];
  EXPECT_EQ(rep[13].rfind("\"Ｋ行列要素の最大値\",", 0), 0u) << rep[13];
  const std::vector<std::string> echo = textfile::ReadLines(files.MatrixEcho);
  EXPECT_NE(std::find(echo.begin(), echo.end(), "\"質量比例の減衰係数\",.5"), echo.end());
  EXPECT_NE(std::find(echo.begin(), echo.end(), "\"剛性比例の減衰係数\",.001"), echo.end());

  // Where each field of a maxima line starts, in characters.
  auto starts = [](const std::string& line) {
    std::vector<std::size_t> at{0};
    std::size_t pos = 0;
    while ((pos = line.find(",  ", pos)) != std::string::npos) {
      pos += 3;
      while (pos < line.size() && line[pos] == ' ') ++pos;
      if (pos < line.size() && line[pos] == '-') {
        at.push_back(basic::Len(line.substr(0, pos)));
      } else {
        at.push_back(basic::Len(line.substr(0, pos)) - 1);  // the leading blank of a number
      }
    }
    return at;
  };
  const auto dx = std::find_if(rep.begin(), rep.end(), [](const std::string& l) { return l.rfind("δX,  ", 0) == 0; });
  ASSERT_NE(dx, rep.end());
  EXPECT_EQ(starts(*dx), (std::vector<std::size_t>{0, 10, 36, 44})) << *dx;
  const auto shear = std::find_if(rep.begin(), rep.end(), [](const std::string& l) { return l.rfind("剪断ＦyBmax,  ", 0) == 0; });
  ASSERT_NE(shear, rep.end());
  EXPECT_EQ(starts(*shear), (std::vector<std::size_t>{0, 12, 36, 44, 56})) << *shear;
  const auto fx = std::find_if(rep.begin(), rep.end(), [](const std::string& l) { return l.rfind("Ｆvx,  ", 0) == 0; });
  ASSERT_NE(fx, rep.end()) << "the force's direction has its maximum row";
  EXPECT_EQ(std::find_if(rep.begin(), rep.end(), [](const std::string& l) { return l.rfind("Ｆvy,  ", 0) == 0; }), rep.end())
      << "a direction never loaded has none";
}

TEST(RespRun, AStopLeavesTheEarlierReportAndNoPartialFile) {
  testsupport::TempFolder dir("resp_stop");
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  textfile::WriteLines(files.Report, {"the earlier run's report"});
  std::atomic<bool> stop{false};
  const RespRunResult r = RunResponse(StepColumn(400), files, stop, [&](int p) {
    if (p >= 50) stop = true;
  });
  EXPECT_EQ(r.Status, RespRunStatus::Stopped);
  EXPECT_LT(r.Steps, 401);
  EXPECT_EQ(textfile::ReadLines(files.Report), std::vector<std::string>{"the earlier run's report"});
  EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"echo.dat", "out.rep"}));

  RespResultFlags flags;
  flags.ResultValid = true;
  BeginRun(flags);
  EXPECT_TRUE(flags.Calculating);
  EXPECT_FALSE(flags.ResultValid) << "no result may be saved while a run is under way";
  EndRun(flags, RespRunStatus::Stopped);
  EXPECT_FALSE(flags.Calculating);
  EXPECT_TRUE(flags.ResultValid) << "the earlier report is still in place";
  EXPECT_FALSE(flags.Unsaved);
  BeginRun(flags);
  EndRun(flags, RespRunStatus::Completed);
  EXPECT_TRUE(flags.ResultValid && flags.Unsaved);
}

// A report the disk cannot hold (the space left runs out while the run goes
// on and its pieces are written beside it) ends the run as failed in words
// that name the report, and leaves the earlier report as it was and no part
// of the new one.
TEST(RespRun, AReportTheDiskCannotHoldFailsTheRunAndLeavesTheEarlierReport) {
  testsupport::TempFolder dir("resp_full");
  const RespRunFiles files{"in.dat", "", (dir.Path() / "out.rep").string()};
  textfile::WriteLines(files.Report, {"the earlier run's report"});
  std::atomic<bool> stop{false};
  RespRunResult r;
  {
    const testsupport::FileSizeLimit full(std::size_t{3} << 20);  // room for three pieces of the report
    r = RunResponse(StepColumn(60000), files, stop);
  }
  EXPECT_EQ(r.Status, RespRunStatus::Failed);
  EXPECT_NE(r.Message.find(files.Report), std::string::npos) << r.Message;
  EXPECT_LT(r.Steps, 60001);
  EXPECT_EQ(textfile::ReadLines(files.Report), std::vector<std::string>{"the earlier run's report"});
  EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"out.rep"});
}

// A long run's report (its lines made a set of steps at a time on several
// threads) holds its output steps in their order, each whole: the step
// records count up with their times, and the report reads back step by
// step, the reader checking each line's time and node.
TEST(RespRun, ALongRunsReportHoldsItsOutputStepsInOrder) {
  constexpr int kSteps = 6000;
  const RespCalcInput in = StepColumn(kSteps);
  resptest::MemorySink sink;
  ASSERT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  const std::string head = "\"＜時間メッシュ番号、時間＞\",";
  int step = -1;
  for (const std::string& line : sink.lines) {
    if (line.rfind(head, 0) != 0) continue;
    const textfile::RecordFields f = textfile::SplitRecordAtEveryComma(line);
    ASSERT_EQ(f.Count(), 3) << line;
    ASSERT_EQ(basic::Val(f[2]), step + 1) << line;
    ASSERT_NEAR(basic::Val(f[3]), 0.01 * (step + 1), 1e-9) << line;
    ++step;
  }
  EXPECT_EQ(step, kSteps);
  textfile::LineSource report("out.rep", sink.lines);
  RespResultTables tables;
  vibration::VibStructTables t = resptest::ColumnTables(1000);
  ReadRespReport(report, ReaderModelOf(in, t), tables);
  EXPECT_EQ(tables.OutCount, kSteps);
}

TEST(RespRun, ARunStopsWhenAskedFromAnotherThreadAndLeavesNoReport) {
  testsupport::TempFolder dir("resp_thread");
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  RespCalcInput longRun = StepColumn(1000000);
  longRun.WaveMeshCount = 10;
  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};
  std::atomic<bool> done{false};
  RespRunResult r;
  std::thread run([&] {
    r = RunResponse(longRun, files, stop, [&](int p) { progress.store(p); });
    done = true;
  });
  while (progress.load() < 30 && !done) std::this_thread::yield();
  stop = true;
  run.join();
  EXPECT_EQ(r.Status, RespRunStatus::Stopped);
  EXPECT_LT(r.Steps, 1000001);
  EXPECT_FALSE(fs::exists(files.Report));
}

TEST(RespRun, SingularSystemsAreRefusedWithTheirNodeAndDirection) {
  struct Case {
    const char* what;
    std::function<void(VibStructTables&)> change;
    const char* message;
  } cases[] = {
      {"an unconnected free node", [](VibStructTables& t) { vibtest::AddNode(t, 5000, 0, 0); },
       "節点3 のX方向が不安定です（剛性行列が特異です）。支持条件と部材の接続を確認してください。"},
      {"a column held along Z only", [](VibStructTables& t) { t.Nodes[1].Support = "Ｚ＋固定"; }, "が不安定です"},
      {"a column on a roller", [](VibStructTables& t) { t.Nodes[1].Support = "Ｚ解除"; }, "が不安定です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VibStructTables t = resptest::ColumnTables(1000);
    t.LoadF[2] = {0, 1000, 0, 0};
    c.change(t);
    VibModelConditions cond;
    cond.LoadAct = LoadActMode::Dynamic;
    RespCalcInput in = resptest::InputOf(t, cond);
    in.StepCount = 20;
    in.CalcTime = 1;
    in.WaveMeshCount = 20;
    testsupport::TempFolder dir("resp_singular");
    const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
    std::atomic<bool> stop{false};
    const RespRunResult r = RunResponse(in, files, stop);
    EXPECT_EQ(r.Status, RespRunStatus::Refused) << r.Message;
    EXPECT_NE(r.Message.find(c.message), std::string::npos) << r.Message;
    EXPECT_NE(r.Message.find("節点"), std::string::npos) << "[" << r.Message << "]" << static_cast<int>(r.Status);
    EXPECT_TRUE(FileNames(dir.Path()).empty());
  }
}

TEST(RespRun, InputsTheEngineCannotIntegrateAreRefused) {
  struct Case {
    const char* what;
    std::function<void(RespCalcInput&)> change;
    const char* message;
  } cases[] = {
      {"a wave of no meshes", [](RespCalcInput& in) { in.WaveKind = kWaveHalfSine, in.WaveMeshCount = 0; },
       "振動外力の時間メッシュ数が0です。"},
      {"a template shorter than its meshes", [](RespCalcInput& in) { in.WaveKind = kWaveLoadTemplate, in.LoadWave.assign(5, 1); },
       "荷重波形のデータが時間メッシュ数より少なくなっています。"},
      {"an element of length 0", [](RespCalcInput& in) { in.Nodes[2] = in.Nodes[1]; }, "部材1（解析要素1） の長さが0です。"},
      {"every direction held", [](RespCalcInput& in) {
         in.Restraints.push_back(in.Restraints[1]);
         in.Restraints.back().Node = 2;
       },
       "自由度がありません（全ての節点が拘束されています）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RespCalcInput in = StepColumn(40);
    c.change(in);
    resptest::MemorySink sink;
    const RespRunResult r = resptest::RunToMemory(in, sink);
    EXPECT_EQ(r.Status, RespRunStatus::Refused);
    EXPECT_EQ(r.Message, c.message);
    EXPECT_TRUE(sink.lines.empty());
  }
}

}  // namespace
}  // namespace vibration
