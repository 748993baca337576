/*
 * Follows a response calculation from its wave template to the text handed to the solver. The
 * templates are read first, with each malformed one refused at its line; PlanRespCalc then checks
 * the conditions and settles steps and accelerations, and PrepareRespCalc turns the plan into the
 * engine's input. The last case skips the plan and builds the model directly to compare the
 * solver's lines. Template files are written to temporary folders, and most cases share the
 * one-column structure of Portal().
 */
#include "vibration/resp_model/resp_calc_plan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_model/wave_templates.h"

namespace vibration {
namespace {

// Returns the full path, which is also the name a refusal is expected to report.
std::string WriteTemplate(const testsupport::TempFolder& dir, const std::string& name,
                          const std::vector<std::string>& lines) {
  const std::string path = (dir.Path() / name).string();
  textfile::WriteLines(path, lines);
  return path;
}

std::vector<std::string> AccelLines(int unit, int rows, int written) {
  std::vector<std::string> l{"名称,観測波", "時間," + std::to_string(rows * 0.01), "時間間隔,.01",
                             "単位," + std::to_string(unit), "No,NS,EW,UD"};
  for (int j = 1; j <= written; ++j) l.push_back(std::to_string(j) + "," + std::to_string(j) + ",1,-2");
  return l;
}

TEST(WaveTemplates, AccelerationRecordsTurnByTheNsAngleAndKeepTheirUnit) {
  testsupport::TempFolder dir("wave_templates");
  const std::string path = WriteTemplate(dir, "AccePattern01.csv", AccelLines(1, 4, 4));
  const WaveTemplate w = ReadAccelTemplate(path, 90);
  EXPECT_EQ(w.Name, "観測波");
  EXPECT_EQ(w.Rows, 4);
  EXPECT_EQ(w.Step, 0.01);
  EXPECT_EQ(w.UnitCode, 1);
  EXPECT_EQ(w.ToG, 1 / 980.665);  // gal over standard gravity in cm/s²
  // Four rows and a row 0 of zeros in front, so the row numbers of the file are the indexes.
  ASSERT_EQ(w.Accel.size(), 5u);
  EXPECT_EQ(w.Accel[0], (std::array<double, 4>{}));
  // At 90 degrees X takes the second horizontal and Y the first, negated.
  EXPECT_EQ(w.Accel[3][1], 1);
  EXPECT_EQ(w.Accel[3][2], -3);
  EXPECT_EQ(w.Accel[3][3], -2);
  const WaveTemplate straight = ReadAccelTemplate(path, 0);
  EXPECT_EQ(straight.Accel[3][1], 3);
  EXPECT_EQ(straight.Accel[3][2], 1);
  EXPECT_EQ(AccelUnitToG(2), 1 / 9.80665);
  EXPECT_EQ(AccelUnitToG(3), 1);

  const std::string load = WriteTemplate(dir, "LoadPattern01.csv",
                                         {"名称,衝撃", "時間,.03", "時間間隔,.01", "No,値", "1,.5", "2,1", "3,-1"});
  // A load template has no unit line and one value per row; here too a 0 is put in front of the
  // first row.
  const WaveTemplate l = ReadLoadTemplate(load);
  EXPECT_EQ(l.Load, (std::vector<double>{0, 0.5, 1, -1}));
}

TEST(WaveTemplates, MalformedTemplatesAreRefusedAtTheirLine) {
  testsupport::TempFolder dir("wave_refused");
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;
    // Part of the message. The empty text of the last case is found in any message, so there only
    // the line counts: 3, the first line that is not there. A file short of rows is instead
    // refused at the last line it has.
    const char* cause;
  } cases[] = {
      {"fewer rows than its head says", AccelLines(2, 10, 7), 12, "10行ありません"},
      {"a step of 0", {"名称,x", "時間,1", "時間間隔,0", "単位,2", "No"}, 3, "時間間隔が0以下"},
      {"no duration", {"名称,x", "時間,", "時間間隔,.01"}, 2, "時間が0以下"},
      {"a value that is not a number", [] {
         std::vector<std::string> l = AccelLines(2, 3, 3);
         // The seventh line, the second row after the five lines of the head. The text begins like
         // a number, so reading only its front part would let it pass.
         l[6] = "2,0.1x,1,1";
         return l;
       }(), 7, "数値ではありません"},
      {"a unit code beyond the integer range", [] {
         std::vector<std::string> l = AccelLines(2, 3, 3);
         // A valid number, but far too large for the integer code it stands for.
         l[3] = "単位,1E+20";
         return l;
       }(), 4, "整数の範囲外"},
      {"cut inside the head", {"名称,x", "時間,1"}, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = WriteTemplate(dir, "AccePattern02.csv", c.lines);
    try {
      ReadAccelTemplate(path, 0);
      ADD_FAILURE() << "read without a refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
    }
  }
  try {
    ReadLoadTemplate((dir.Path() / "LoadPattern99.csv").string());
    ADD_FAILURE() << "a missing template was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 0);
  }
}

// A single column 3000 mm high, fixed at its foot, with a mass of 300 at its head.
VibStructTables Portal() {
  VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 0, 0, 0, "全固定");
  vibtest::AddNode(t, 0, 0, 3000);
  vibtest::AddSteel(t);
  vibtest::AddMember(t, 1, 2, 1);
  t.NodeMass[2] = 300;
  return t;
}

TEST(RespCalcPlan, ConditionsAreCheckedInTheCommandsOrder) {
  const VibStructTables t = Portal();
  RespCalcSettings s;
  s.CalcTime = 2;
  s.StepCountValue = 200;
  s.ForceRatioPercent = 50;
  // One condition is mended at a time, so each refusal shows which check comes next: external
  // force, then time, then step count.
  EXPECT_EQ(PlanRespCalc(t, s).Refusal, "外力成分がありません.");
  s.Accel.Dynamic[2] = 0.1;
  s.CalcTime = 0;
  EXPECT_EQ(PlanRespCalc(t, s).Refusal, "解析時間が0以下になっています.");
  s.CalcTime = 2;
  s.StepCountValue = 19;
  EXPECT_EQ(PlanRespCalc(t, s).Refusal, "解析ステップ数は20以上にして下さい.");
  // A count beyond the 32 bits the calculation counts steps in (typed in
  // its box, which takes any number) is refused, not thrown out.
  for (const double beyond : {1e20, -1e20, 2147483648.0}) {
    s.StepCountValue = beyond;
    const RespCalcPlan refused = PlanRespCalc(t, s);
    ASSERT_TRUE(refused.Refusal) << beyond;
    // Finding the text at position 0 means the message begins with it; the rest of the message is
    // left open.
    EXPECT_EQ(refused.Refusal->rfind("オーバーフローしました（", 0), 0u) << *refused.Refusal;
    EXPECT_EQ(refused.RefusalTitle, "計算実行");
  }
  // The lowest count accepted. A force ratio of 50 percent gives the wave 10 of the 20 steps, and
  // 2 s over 20 steps is 0.1 s a step.
  s.StepCountValue = 20;
  RespCalcPlan p = PlanRespCalc(t, s);
  EXPECT_FALSE(p.Refusal);
  EXPECT_EQ(p.Time.StepCount, 20);
  EXPECT_EQ(p.Time.WaveMeshCount, 10);
  EXPECT_DOUBLE_EQ(p.Time.CalcTime / p.Time.StepCount, 0.1);
  s.Accel.Dynamic[2] = 0;
  s.LoadAct = LoadActMode::Dynamic;
  EXPECT_FALSE(PlanRespCalc(t, s).Refusal) << "the structure's own loads as dynamic loads are an external force";

  // 100000 passes without a question and 100001 brings one. With 2 as the first argument, 2 *
  // 50001 = 100002 also asks, and the text then advises a lower accuracy, which it does not do for
  // 1.
  EXPECT_FALSE(LongCalculationQuestion(1, 100000, 1));
  EXPECT_EQ(LongCalculationQuestion(1, 100001, 1), "計算時間が膨大にかかると予想されますが実行してもよろしいですか？");
  EXPECT_EQ(LongCalculationQuestion(2, 50001, 1),
            "計算時間が膨大にかかると予想されますので計算精度を下げた方が望ましいですが実行してもよろしいですか？");
  EXPECT_TRUE(LongCalculationQuestion(8, 32767, 999)) << "counted without overflow";
}

TEST(RespCalcPlan, AnAccelerationTemplateBecomesTheGroundForce) {
  testsupport::TempFolder dir("resp_plan");
  const VibStructTables t = Portal();
  RespCalcSettings s;
  s.Page = ForcePage::AccelTemplate;
  s.TemplatePath = WriteTemplate(dir, "AccePattern01.csv", AccelLines(1, 30, 30));
  // The template sets the step: 0.5 s at 0.01 s is 50 steps, of which its 30 rows cover the first
  // 30. No step count is given in the settings.
  s.CalcTime = 0.5;
  s.LoadAct = LoadActMode::Off;
  s.LumpedMasses = true;
  const RespCalcPlan plan = PlanRespCalc(t, s);
  ASSERT_FALSE(plan.Refusal) << *plan.Refusal;
  EXPECT_EQ(plan.Time.StepCount, 50);
  EXPECT_EQ(plan.Time.WaveMeshCount, 30);
  EXPECT_EQ(plan.Model.Accel.Dynamic[1], 1 / 980.665);
  const RespCalcPrepared prepared = PrepareRespCalc(t, s, plan);
  ASSERT_EQ(prepared.Status, VibModelStatus::Ok);
  const RespCalcInput& in = prepared.Input;
  EXPECT_EQ(in.WaveKind, kWaveAccelTemplate);
  // Place 0 is unused, node 1 has no mass and node 2 has the 300 of Portal().
  EXPECT_EQ(in.NodeMass, (std::vector<double>{0, 0, 300}));
  // The node mass's share: m g / 980.665 per gal, as the amplitude of FX.
  ASSERT_EQ(in.ForceNodes.size(), 3u);
  EXPECT_EQ(in.ForceNodes[2].Node, 2);
  double fx = 0;
  for (std::size_t c = 1; c < in.ForceName.size(); ++c) {
    // The amplitudes run node by node. The first three belong to node 1, so the FX beyond them is
    // that of node 2.
    if (in.ForceName[c] == "FX" && c > 3) fx = in.ForceAmp[c];
  }
  // The column weighs 3000 * 5000 * 7.85 / 1e6 = 117.75 kg, half of it at each end. With the node
  // mass that is 358.875 kg, and one gal, 0.01 m/s², makes it 3.58875 N.
  const double selfWeightHalf = 3000 * 5000 * 7.85 / 1e6 / 2;
  EXPECT_NEAR(fx, (300 + selfWeightHalf) * 9.80665 / 980.665, 1e-9);

  // A template that is not there comes back as a refusal naming the file; the plan does not let
  // the reader's exception through.
  s.TemplatePath = (dir.Path() / "AccePattern02.csv").string();
  const RespCalcPlan missing = PlanRespCalc(t, s);
  ASSERT_TRUE(missing.Refusal);
  EXPECT_NE(missing.Refusal->find("AccePattern02.csv"), std::string::npos) << *missing.Refusal;
}

TEST(RespCalcInput, TheSolverInputFileCarriesTheModel) {
  VibStructTables t = Portal();
  t.Elems[1].Angle = -500;
  vibtest::AddNode(t, 4000, 0, 3000);
  vibtest::AddMember(t, 2, 3, 1, -450);
  t.LoadF[3] = {0, 0, 0, -1000};
  VibModelConditions c;
  c.Divisions = 1;
  const VibModelBuild b = BuildVibModel(t, c);
  ASSERT_EQ(b.Status, VibModelStatus::Ok);
  const RespCalcInput in = MakeRespCalcInput(b.Model);
  // The expected angles fit a quarter turn added and a full turn given back only below -360: -500
  // + 90 + 360 = -50, while -450 + 90 = -360 stays as it is.
  EXPECT_EQ(in.Elems[1].Angle, -50);
  EXPECT_EQ(in.Elems[2].Angle, -360);
  const std::vector<std::string> lines = SolverInputText(in).Lines();
  // The text is in metres and newtons: 3000 mm becomes 3 and E becomes 205000000000. One material
  // makes four rows, since three more follow the structure's own. Numbers have no zero before the
  // point.
  const std::vector<std::string> head{
      "\"VORMIND立体構造データ\"", "\"節点数\",3", "\"要素数\",2", "\"拘束節点数\",1", "\"材料データ数\",4",
      "\"荷重節点数\",1", "\"分布荷重個数\",0", "\"バネ支持節点数\",0", "\"自重の有無（0:なし、1:あり）\",0",
      "\"１節点当りの変数の数\",6", "\"材料データの成分数\",7",
      "\"要素データ (要素番号､材料番号､2節点番号、断面Y軸の角度)\"", "1,1,1,2,-50", "2,1,2,3,-360",
      "\"節点データ（節点番号、X、Y、Z）\"", "1,0,0,0", "2,0,0,3", "3,4,0,3", "\"拘束節点データ\"",
      "\"拘束番号=\",1,\"節点番号=\",1", "\"X拘束=\",1,\"δX=\",0,\"Y拘束=\",1,\"δY=\",0,\"Z拘束=\",1,\"δZ=\",0",
      "\"θx拘束=\",1,\"θx=\",0,\"θy拘束=\",1,\"θy=\",0,\"θz拘束=\",1,\"θz=\",0",
      "\"材料データ (材料番号､E､ν、γ、A、ＩyB、ＩzB、K）\"",
      "1,205000000000,.3,76982,.005,8E-05,2E-05,5E-07"};
  ASSERT_GE(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
  // Looked up from the end, because the remaining material rows stand between the compared head
  // and the loads.
  EXPECT_EQ(lines[lines.size() - 2], "\"荷重節点 (荷重番号､節点番号､Ｆx、Ｆy、Ｆz、Ｍx、Ｍy、Ｍz）\"");
  EXPECT_EQ(lines.back(), "1,3,0,0,-1000,0,0,0");
}

}  // namespace
}  // namespace vibration
