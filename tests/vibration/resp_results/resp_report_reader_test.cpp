// The engine's report read back into the result tables: the extremes agree
// with the maxima the engine wrote for every history, the shears of a cut
// member lie on one straight line, and a report that is short, out of
// order or damaged is refused at its line with the tables left alone.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "tests/vibration/vib_frame_sample.h"
#include "vibration/resp_model/resp_calc_plan.h"
#include "vibration/resp_results/resp_report_reader.h"

namespace vibration {
namespace {

struct SampleRun {
  VibStructTables tables;
  RespCalcInput input;
  std::vector<std::string> report;
};

SampleRun RunSample(int divisions) {
  SampleRun run;
  run.tables = vibtest::FrameSampleTables();
  RespCalcSettings s;
  s.Page = ForcePage::Fixed;
  s.FixedWaveKind = kWaveSine;
  s.CalcTime = 0.6;
  s.StepCountValue = 60;
  s.ForceRatioPercent = 50;
  s.LoadAct = LoadActMode::Static;
  s.Accel.Dynamic = {0, 0.3, 0.2, 0.1};
  s.Divisions = divisions;
  s.DampStiff = 0.002;
  s.LumpedMasses = true;
  const RespCalcPlan plan = PlanRespCalc(run.tables, s);
  EXPECT_FALSE(plan.Refusal);
  run.input = PrepareRespCalc(run.tables, s, plan).Input;
  resptest::MemorySink sink;
  EXPECT_EQ(resptest::RunToMemory(run.input, sink).Status, RespRunStatus::Completed);
  run.report = std::move(sink.lines);
  return run;
}

// The value of the engine's maxima row of a label ("全δ", "軸力max").
double EngineMaximum(const std::vector<std::string>& report, const std::string& label) {
  for (const std::string& line : report) {
    if (line.rfind(label + ",", 0) == 0) return resptest::Fields(line).at(1);
  }
  ADD_FAILURE() << "no maxima row " << label;
  return 0;
}

RespResultTables Read(const std::vector<std::string>& lines, const RespReaderModel& m) {
  textfile::LineSource in("SolverRV2V.rep", lines);
  RespResultTables r;
  ReadRespReport(in, m, r);
  return r;
}

TEST(RespReportReader, ExtremesOfTheFrameSampleAgreeWithTheEngineMaxima) {
  const SampleRun run = RunSample(1);
  const RespReaderModel m = ReaderModelOf(run.input, run.tables);
  const RespResultTables r = Read(run.report, m);
  ASSERT_EQ(r.OutCount, 60);
  EXPECT_EQ(r.NodeCount, run.input.NodeCount());

  auto near = [](double a, double b) { EXPECT_NEAR(a, b, 1e-11 * std::max(1.0, std::abs(b))); };
  // Displacements (m in the report, mm here).
  near(r.Max[kMaxDisp].Value, 1000 * EngineMaximum(run.report, "全δ"));
  EXPECT_GT(r.Max[kMaxDisp].Value, 0);
  // Axial force: the engine's tension is positive at both ends, here
  // compression is.
  near(r.Max[kMaxTensionN].Value, std::min(0.0, -EngineMaximum(run.report, "軸力max")));
  near(r.Max[kMaxCompressionN].Value, std::max(0.0, -EngineMaximum(run.report, "軸力min")));
  const struct {
    int kind;
    const char* label;
    double scale;
  } absolute[] = {{kMaxQy, "剪断ＦyB", 1},    {kMaxQz, "剪断ＦzB", 1},    {kMaxMx, "捩りＭxB", 1000},
                  {kMaxMy, "曲げＭyB", 1000}, {kMaxMz, "曲げＭzB", 1000}};
  for (const auto& a : absolute) {
    SCOPED_TRACE(a.label);
    const double largest = std::max(std::abs(EngineMaximum(run.report, std::string(a.label) + "max")),
                                    std::abs(EngineMaximum(run.report, std::string(a.label) + "min")));
    near(r.Max[static_cast<std::size_t>(a.kind)].AbsValue, a.scale * largest);
    EXPECT_EQ(std::abs(r.Max[static_cast<std::size_t>(a.kind)].Value), r.Max[static_cast<std::size_t>(a.kind)].AbsValue);
    EXPECT_GT(largest, 0);
  }

  // The stresses have no maxima in the report: they are the end forces of
  // the report's blocks over the sections of the structure's materials.
  const std::vector<resptest::Block> blocks =
      resptest::ReadBlocks(run.report, run.input.NodeCount(), run.input.ElemCount(),
                           static_cast<int>(run.input.Restraints.size()) - 1);
  std::array<double, kMaxKinds> expected{};
  double tension = 0, compression = 0;
  for (const resptest::Block& b : blocks) {
    for (int e = 1; e <= run.input.ElemCount(); ++e) {
      const int member = run.input.Elems[static_cast<std::size_t>(e)].Member;
      if (member == 0) continue;
      const VibMaterialRow& mat = run.tables.Mats[run.tables.Elems[member].Mat];
      for (const auto* end : {&b.startEnd[static_cast<std::size_t>(e)], &b.endEnd[static_cast<std::size_t>(e)]}) {
        const auto& f = *end;  // 1 time, 2 node, 3 σ, 4 N, 5 Qy, 6 Qz, 7 Mx, 8 My, 9 Mz
        expected[kMaxStressQy] = std::max(expected[kMaxStressQy], std::abs(f[5]) / mat.A);
        expected[kMaxStressQz] = std::max(expected[kMaxStressQz], std::abs(f[6]) / mat.A);
        expected[kMaxStressMx] = std::max(expected[kMaxStressMx], 1000 * std::abs(f[7]) / mat.ZxB);
        expected[kMaxStressMy] = std::max(expected[kMaxStressMy], 1000 * std::abs(f[8]) / mat.ZyB);
        expected[kMaxStressMz] = std::max(expected[kMaxStressMz], 1000 * std::abs(f[9]) / mat.ZzB);
      }
      const double n = b.startEnd[static_cast<std::size_t>(e)][4] / mat.A;
      tension = std::max(tension, n);
      compression = std::max(compression, -n);
    }
  }
  near(r.Max[kMaxTensionStress].Value, -tension);
  near(r.Max[kMaxCompressionStress].Value, compression);
  for (int kind : {kMaxStressQy, kMaxStressQz, kMaxStressMx, kMaxStressMy, kMaxStressMz}) {
    SCOPED_TRACE(kMaxKindCaptions[static_cast<std::size_t>(kind)]);
    near(r.Max[static_cast<std::size_t>(kind)].AbsValue, expected[static_cast<std::size_t>(kind)]);
    EXPECT_GT(expected[static_cast<std::size_t>(kind)], 0);
  }

  // Each extreme names where it was found, and the time of its step.
  for (int kind = 1; kind < kMaxKinds; ++kind) {
    const RespMaxRecord& rec = r.Max[static_cast<std::size_t>(kind)];
    const int e = rec.Elem, t = rec.Step;
    if (rec.Value == 0) continue;  // never reached (the sample's columns are never in tension)
    ASSERT_GE(e, 1) << kMaxKindCaptions[static_cast<std::size_t>(kind)] << " " << rec.Value;
    const int history = kind <= 2 ? 0 : kind <= kMaxMz ? kind - 2 : kind <= 9 ? 6 : kind - 3;
    const int end = rec.Node == run.input.Elems[static_cast<std::size_t>(e)].Node1 ? 1 : 2;
    const double atPlace = r.E(static_cast<ElemHistory>(history), t, e, end);
    EXPECT_EQ(atPlace, rec.Value) << kMaxKindCaptions[static_cast<std::size_t>(kind)];
    EXPECT_DOUBLE_EQ(rec.Time, t * r.TimeStep);
  }
  // The largest displacement of an input node: the sample's largest is at one.
  const int node = r.Max[kMaxDisp].Node;
  if (node <= run.tables.NodeCount) {
    EXPECT_EQ(r.MaxDispNode, node);
    EXPECT_EQ(r.NodeMaxDisp[0], r.Max[kMaxDisp].Value);
  }
  int selected = -1;
  const std::vector<int> moved = MovedNodes(r, selected);
  ASSERT_GE(selected, 0);
  EXPECT_EQ(moved[static_cast<std::size_t>(selected)], r.MaxDispNode);
  EXPECT_EQ(TimeItems(r).size(), 61u);
  EXPECT_EQ(TimeItems(r)[1], "0.01");
}

// The column's top under a step force for twenty steps, the end time
// before the first peak: the top's largest displacement over the steps is
// that of the last step, the Newmark solution F/k (1 − cos ω̄T),
// ω̄ = 2/Δt atan(ωΔt/2), at the end time; the time list ends with it.
TEST(RespReportReader, EachNodesLargestDisplacementLooksUpToTheLastStep) {
  const resptest::Column col;
  RespCalcInput in = resptest::StepColumn(20, 20);
  in.CalcTime = 0.4 * 2 * 3.14159265358979323846 / col.omega;
  resptest::MemorySink sink;
  ASSERT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  const VibStructTables tables = resptest::ColumnTables(col.mass);
  const RespResultTables r = Read(sink.lines, ReaderModelOf(in, tables));
  ASSERT_EQ(r.OutCount, 20);
  const double dt = in.CalcTime / in.StepCount;
  const double omegaBar = 2 / dt * std::atan(col.omega * dt / 2);
  const double F = 1000;  // N, the fixture's step force
  const double uEnd = 1000 * F / col.k * (1 - std::cos(omegaBar * in.CalcTime));  // mm
  ASSERT_EQ(r.NodeMaxDisp.size(), 3u);
  EXPECT_NEAR(r.NodeMaxDisp[2], uEnd, 2e-4 * uEnd);
  EXPECT_NEAR(r.NodeMaxDispTime[2], in.CalcTime, 1e-9);
  EXPECT_EQ(r.MaxDispNode, 2);
  EXPECT_EQ(r.NodeMaxDisp[0], r.NodeMaxDisp[2]);
  const std::vector<std::string> times = TimeItems(r);
  ASSERT_EQ(times.size(), 21u);
  EXPECT_NEAR(basic::Val(times.back()), in.CalcTime, 0.0005) << times.back() << " shown to the millisecond";
}

// A column of three segments under a shaking top mass: each segment's
// shear is constant in the report; read back, each segment's ends lie on
// the straight line from its middle to the middle of the next segment (the
// last one's from the segment before it).
TEST(RespReportReader, ShearsOfACutMemberLieOnOneLine) {
  VibStructTables t = resptest::ColumnTables(1000, 7.85);
  t.LoadF[2] = {0, 1000, 500, 0};
  VibModelConditions c;
  c.Divisions = 3;
  c.LoadAct = LoadActMode::Dynamic;
  RespCalcInput in = resptest::InputOf(t, c);
  in.StepCount = 40;
  in.CalcTime = 0.4;
  in.WaveKind = kWaveHalfSine;
  in.WaveMeshCount = 20;
  resptest::MemorySink sink;
  ASSERT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  ASSERT_EQ(in.ElemCount(), 3);
  const RespResultTables r = Read(sink.lines, ReaderModelOf(in, t));
  const std::vector<resptest::Block> blocks = resptest::ReadBlocks(sink.lines, in.NodeCount(), 3, 1);
  bool varies = false;
  for (int step = 0; step <= r.OutCount; ++step) {
    for (ElemHistory q : {ElemHistory::ForceQy, ElemHistory::ForceQz}) {
      const std::size_t field = q == ElemHistory::ForceQy ? 5 : 6;
      double mid[4];
      for (int e = 1; e <= 3; ++e) mid[e] = blocks[static_cast<std::size_t>(step)].startEnd[static_cast<std::size_t>(e)][field];
      const double tol = 1e-9 * (1 + std::abs(mid[1]) + std::abs(mid[3]));
      for (int e = 1; e <= 2; ++e) {
        EXPECT_NEAR((r.E(q, step, e, 1) + r.E(q, step, e, 2)) / 2, mid[e], tol);
        EXPECT_NEAR(r.E(q, step, e, 2) - r.E(q, step, e, 1), mid[e + 1] - mid[e], tol);
      }
      EXPECT_NEAR(r.E(q, step, 3, 2) - r.E(q, step, 3, 1), mid[3] - mid[2], tol) << "the last goes on the same line";
      varies = varies || std::abs(mid[3] - mid[1]) > 1e-6 * std::abs(mid[1]);
    }
  }
  EXPECT_TRUE(varies) << "the member's own inertia makes the shear vary along it";
}

// Each damage of the column's report and the line its refusal names
// (index into the report's lines, counted from 0).
TEST(RespReportReader, RefusesAShortDisorderedOrDamagedReportAtItsLine) {
  const RespCalcInput in = resptest::StepColumn(20, 10);
  resptest::MemorySink sink;
  ASSERT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  const VibStructTables t = resptest::ColumnTables(1000);
  const RespReaderModel m = ReaderModelOf(in, t);
  const std::vector<std::string>& good = sink.lines;
  std::vector<std::size_t> disp;  // the marker line of every step
  for (std::size_t i = 0; i < good.size(); ++i) {
    if (good[i].find("＜変位データ＞") != std::string::npos) disp.push_back(i);
  }
  ASSERT_EQ(disp.size(), 21u);
  const std::size_t lastBlock = disp.back() - 2;  // its dash line

  struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>&)> apply;
    std::size_t line;  // index of the line refused
  };
  const Damage damages[] = {
      // Fewer or more steps than the calculation time says: the report's
      // time is not the one of its steps.
      {"ends before the last step", [&](auto& l) { l.resize(lastBlock); }, 4},
      {"no calculation time", [&](auto& l) { l[4] = "\"計算打切り時間\","; }, 4},
      {"a calculation time of 1E-320", [&](auto& l) { l[4] = "\"計算打切り時間\",1E-320"; }, 4},
      {"a calculation time of one step less", [&](auto& l) { l[4] = "\"計算打切り時間\",.19"; }, 4},
      // A time step the steps' times do not have.
      {"a time step of 1E+308", [&](auto& l) { l[5] = "\"計算時間間隔\",1E+308"; }, 5},
      {"the largest time step", [&](auto& l) { l[5] = "\"計算時間間隔\",1.7976931348623157E+308"; }, 5},
      {"a time step of 1E-320", [&](auto& l) { l[5] = "\"計算時間間隔\",1E-320"; }, 5},
      {"twice the time step", [&](auto& l) { l[5] = "\"計算時間間隔\",.02"; }, 5},
      {"ends inside a block", [&](auto& l) { l.resize(disp[5] + 3); }, disp[5] + 3},
      {"nodes swapped", [&](auto& l) { std::swap(l[disp[3] + 2], l[disp[3] + 3]); }, disp[3] + 2},
      {"element ends swapped", [&](auto& l) { std::swap(l[disp[4] + 8], l[disp[4] + 9]); }, disp[4] + 8},
      {"a step twice", [&](auto& l) {
         std::copy(l.begin() + static_cast<std::ptrdiff_t>(disp[6] - 2), l.begin() + static_cast<std::ptrdiff_t>(disp[7] - 2),
                   l.begin() + static_cast<std::ptrdiff_t>(disp[7] - 2));
       }, disp[7] + 2},
      {"a word for a number", [&](auto& l) {
         std::string& s = l[disp[2] + 3];
         s.insert(s.find(',', s.find(',', s.find(',') + 1) + 1), "x");
       }, disp[2] + 3},
      {"not a number", [&](auto& l) {
         std::string& s = l[disp[2] + 7];
         s.replace(s.rfind(',') + 1, std::string::npos, "  NaN");
       }, disp[2] + 7},
      {"time step 0", [&](auto& l) { l[5] = "\"計算時間間隔\",0"; }, 5},
  };
  RespResultTables before = Read(good, m);
  before.Max[kMaxQy].Elem = 77;  // anything that a new reading would change
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<std::string> lines = good;
    d.apply(lines);
    textfile::LineSource src("SolverRV2V.rep", lines);
    RespResultTables r = before;
    try {
      ReadRespReport(src, m, r);
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), static_cast<int>(d.line) + 1) << e.what();
      EXPECT_EQ(e.File(), "SolverRV2V.rep");
    }
    EXPECT_TRUE(r == before);
  }
}

// A structure at rest: every extreme stays 0, where they were found last
// stays, and no node is listed.
TEST(RespReportReader, AStructureAtRestKeepsThePlacesOfTheLastReading) {
  RespCalcInput in = resptest::StepColumn(20, 10);
  const VibStructTables t = resptest::ColumnTables(1000);
  in.ForceAmp.assign(in.ForceAmp.size(), 0.0);
  resptest::MemorySink sink;
  ASSERT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  textfile::LineSource src("SolverRV2V.rep", sink.lines);
  RespResultTables r;
  r.Max[kMaxQy].Elem = 1;
  r.Max[kMaxQy].Step = 4;
  r.Max[kMaxQy].Value = 9;
  ReadRespReport(src, ReaderModelOf(in, t), r);
  EXPECT_EQ(r.Max[kMaxQy].Value, 0);
  EXPECT_EQ(r.Max[kMaxQy].Step, 4);
  EXPECT_DOUBLE_EQ(r.Max[kMaxQy].Time, 4 * 0.01);
  int selected = 0;
  EXPECT_TRUE(MovedNodes(r, selected).empty());
  EXPECT_EQ(selected, -1);
}

}  // namespace
}  // namespace vibration
