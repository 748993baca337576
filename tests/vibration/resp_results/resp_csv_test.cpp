// The CSV summary of a result, read back by Python's csv module: texts
// with commas, quotes and line breaks come back whole, each block has the
// fields the window shows.

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/resp_results/resp_output_values_fixture.h"
#include "vibration/resp_results/resp_csv.h"

namespace vibration {
namespace {

TEST(RespCsv, RecordsAsTheWindowShowsThem) {
  const std::vector<std::string> lines = RespCsv(resptest::OutputSample()).Lines();
  EXPECT_EQ(lines[0], "\"計算タイトル\",\"門型, \"\"A\"\" <試験>\",\"ファイル名，作成日付\",\"[見本.ZR12]-2026/12/16\"");
  EXPECT_EQ(lines[3], "\"静加速度条件\",\"GX= 0\",\"GY= .3\",\"GZ=-1\"");
  EXPECT_EQ(lines[9], "\"節点No\",\"集中質量(kg)\"") << "masses not uniform";
  EXPECT_EQ(lines[10], "1,5");
  EXPECT_EQ(lines[11], "3,7");
  RespOutputValues uniform = resptest::OutputSample();
  uniform.Masses = {5, 0, 5};
  EXPECT_EQ(RespCsv(uniform).Lines()[9], "\"全節点集中質量(kg)\",5");
  uniform.Masses.clear();
  EXPECT_EQ(RespCsv(uniform).Lines()[9], "\"集中質量\",\"なし\"");
}

TEST(RespCsv, PythonsCsvModuleReadsEveryFieldBack) {
  if (!testsupport::HaveTool("python3")) GTEST_SKIP() << "python3 is not installed";
  testsupport::TempFolder dir("resp_csv");
  const std::string path = (dir.Path() / "結果.csv").string();
  RespCsv(resptest::OutputSample()).SaveAs(path);
  const std::string out = testsupport::ToolOutput(
      "python3 -c \"import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
      "print(rows[0][1]); print(rows[1][1]); print(repr(rows[-1][1])); print(len(rows));"
      "print(len([r for r in rows if len(r)==15])); print(rows[-2][13])\" '" + path + "'");
  EXPECT_EQ(out, "門型, \"A\" <試験>\n見本,1.ZS12\n'一行目\\r\\n\"二\"行目'\n" + std::to_string(RespCsv(resptest::OutputSample()).Lines().size()) +
                     "\n2\nトラス部材\n");
}

}  // namespace
}  // namespace vibration
