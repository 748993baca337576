// The matrix file a mode calculation writes beside its report: its records
// in order, the whole mass densities, the rows with their nodes and
// directions, the mass diagonal with the node masses (a cantilever's top
// against the consistent mass of a beam) and the damping records only for
// a damped problem.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/basic/number_text.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/mode_files/matrix_file.h"

namespace vibration::mode {
namespace {

TEST(MatrixFile, RecordsOfACantilever) {
  test::TablesBuilder b;
  const int mat = b.Material(test::Section{});  // 0.01 m², 7.85 g/cm³
  const int foot = b.Node(0, 0, 0, "全固定");
  b.Member(foot, b.Node(0, 0, 3, "自由", 1000), mat);
  ModeModelSettings settings;
  settings.Divisions = 1;
  settings.NodeMasses = test::NodeMassesOf(b.Tables());
  const ModeModel model = BuildModeModel(b.Tables(), settings).Model;
  EngineInput in;
  in.ModeCount = 2;
  const EngineRun run = RunModeEngine(model, in);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  const std::vector<std::string> lines = MatrixFileLines(model, run);
  const std::vector<std::string> head = {
      "\"［Rezadi3V構造ﾌｧｲﾙ］\",\"\"",
      "\"VORMIND立体構造データ\"",
      "\"節点数\",2",
      "\"固有値問題の種類(0:MK型、1:比例減衰のMCK型、2:比例減衰でないMCK型)\",0",
      "\"行列の次数\",6",
      "\"材料データ数\",4",
      "\"＜材料の密度＞材料番号、密度\"",
      " 1,   7850",
  };
  ASSERT_GE(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
  const auto at = std::find(lines.begin(), lines.end(), "\"＜行列の変数番号対応＞変数番号、節点番号、変位方向\"");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), " 1,   2,   1");
  EXPECT_EQ(*(at + 6), " 6,   2,   6");
  const auto mass = std::find(lines.begin(), lines.end(), "\"＜Ｍ行列（質量マトリックス）＞行番号、対角要素\"");
  ASSERT_NE(mass, lines.end());
  ASSERT_EQ(lines.end() - mass, 7) << "six rows and no damping records";
  // The top of a member of m = 7850 × 0.01 × 3 kg: 13/35 m across, m/3
  // along it, each with the node's 1000 kg.
  const double m = 7850 * 0.01 * 3;
  EXPECT_EQ(*(mass + 1), " 1,  " + basic::Str(13 * m / 35 + 1000));
  EXPECT_EQ(*(mass + 3), " 3,  " + basic::Str(m / 3 + 1000));

  in.MassCoef = 0.5;
  in.StiffCoef = 0.002;
  const std::vector<std::string> damped = MatrixFileLines(model, RunModeEngine(model, in));
  EXPECT_EQ(damped[3], "\"固有値問題の種類(0:MK型、1:比例減衰のMCK型、2:比例減衰でないMCK型)\",1");
  EXPECT_EQ(damped[damped.size() - 2], "\"質量比例の減衰係数\",.5");
  EXPECT_EQ(damped.back(), "\"剛性比例の減衰係数\",.002");
}

}  // namespace
}  // namespace vibration::mode
