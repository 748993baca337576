// The CSV summary of a result, read back by Python's csv module: texts
// with commas, quotes and line breaks come back whole, each block has the
// fields the window shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/resp_results/resp_output_values_fixture.h"
#include "vibration/resp_results/resp_csv.h"

namespace vibration {
namespace {

TEST(RespCsv, RecordsAsTheWindowShowsThem) {
  const std::vector<std::string> lines = RespCsv(resptest::OutputSample()).Lines();
  // The title holds a comma and quotation marks, so the field is quoted and each inner quote
  // doubled: "A" is written ""A"".
  EXPECT_EQ(lines[0], "\"計算タイトル\",\"門型, \"\"A\"\" <試験>\",\"ファイル名，作成日付\",\"[見本.ZR12]-2026/12/16\"");
  // The typed 0.3 loses its leading zero, and a blank stands where a minus sign would, as 0 and -1
  // show.
  EXPECT_EQ(lines[3], "\"静加速度条件\",\"GX= 0\",\"GY= .3\",\"GZ=-1\"");
  // Reals as the other outputs write them: no zero before the point.
  EXPECT_EQ(lines[6], "\"質量比例減衰係数\",.5,\"剛性比例減衰係数\",0");
  EXPECT_EQ(lines[7], "\"解析時間(sec)\",1,\"解析ステップ数\",100,\"解析ステップ時間(sec)\",.01");
  // The sample's masses are 5, 0 and 7. They differ, so each loaded node gets its own record,
  // numbered from 1; node 2 has no mass and is left out.
  EXPECT_EQ(lines[9], "\"節点No\",\"集中質量(kg)\"") << "masses not uniform";
  EXPECT_EQ(lines[10], "1,5");
  EXPECT_EQ(lines[11], "3,7");
  RespOutputValues uniform = resptest::OutputSample();
  // A zero does not count against uniformity: 5, 0, 5 shrinks to a single record for all nodes.
  uniform.Masses = {5, 0, 5};
  EXPECT_EQ(RespCsv(uniform).Lines()[9], "\"全節点集中質量(kg)\",5");
  uniform.Masses = {0.25};
  EXPECT_EQ(RespCsv(uniform).Lines()[9], "\"全節点集中質量(kg)\",.25");
  uniform.Masses.clear();
  EXPECT_EQ(RespCsv(uniform).Lines()[9], "\"集中質量\",\"なし\"");
  // On the template page this record describes the force, where the sample had the analysis time.
  // The unset template name keeps its place as an empty quoted field, and the angle typed as text
  // comes out as an unquoted real.
  uniform.Conditions.Page = ForcePage::AccelTemplate;
  uniform.Conditions.NsAngle = "0.5";
  EXPECT_EQ(RespCsv(uniform).Lines()[7], "\"外力設定条件\",\"加速度テンプレート\",\"テンプレート名\",\"\",\"ＮＳ方向回転角(ﾟ)\",.5");
}

TEST(RespCsv, TheNodeHistoryHeadsItsColumnsInTheGridsOrder) {
  const std::vector<std::string> lines = RespCsv(resptest::OutputSample()).Lines();
  // The block is found by its heading because the number of mass records before it varies. The
  // offsets below are only valid once the heading is known to exist.
  const auto at = std::find(lines.begin(), lines.end(), "\"変位応答データ\"");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 3), "\"時間(sec)\",\"総変位(mm)\",\"Ｘ変位(mm)\",\"Ｙ変位(mm)\",\"Ｚ変位(mm)\"");
  EXPECT_EQ(*(at + 5), "\"0.01\",\" 1.5\",\"-2\",\"0\",\"2.5\"") << "the grid's row as it stands";
}

TEST(RespCsv, PythonsCsvModuleReadsEveryFieldBack) {
  ASSERT_TRUE(testsupport::Installed("python3", "python3"));
  testsupport::TempFolder dir("resp_csv");
  const std::string path = (dir.Path() / "結果.csv").string();
  RespCsv(resptest::OutputSample()).SaveAs(path);
  // Opening with newline='' keeps the CR LF inside the comment from being translated. The comment
  // is the last record, so rows[-1] shows that a quoted line break does not split it.
  const std::string out = testsupport::ToolOutput(
      "python3 -c \"import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
      "print(rows[0][1]); print(rows[1][1]); print(repr(rows[-1][1])); print(len(rows));"
      "print(len([r for r in rows if len(r)==15])); print(rows[-2][13])\" '" + path + "'");
  // The record count must equal the number of lines produced. Two records have 15 fields, the
  // force heading and the one force row, whose field 13 is the member type.
  EXPECT_EQ(out, "門型, \"A\" <試験>\n見本,1.ZS12\n'一行目\\r\\n\"二\"行目'\n" + std::to_string(RespCsv(resptest::OutputSample()).Lines().size()) +
                     "\n2\nトラス部材\n");
}

}  // namespace
}  // namespace vibration
