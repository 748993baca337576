// The result rows, header and texts of the copy, spreadsheet and CSV
// outputs, the CSV read back by Python's csv module.

#include <gtest/gtest.h>

#include <filesystem>

#include "section/outputs/result_text.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/python_csv_rows.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

// Checks how one panel of results becomes output rows, a header line, clipboard text and CSV.
// OutPanel fills value i with 100 + i, so the number in a row tells which panel entry it came
// from, and it hides entries 9 and 10. The tests change their own copy where they need the second
// moduli, a principal result or awkward text. The clipboard and CSV tests rest on the row order
// that the first test fixes.
ResultPanel OutPanel() {
  ResultPanel p;
  p.headings = DefaultResultHeadings();
  for (int i = 0; i < kPanelRows; ++i) p.values[static_cast<std::size_t>(i)] = " " + std::to_string(100 + i);
  p.visible.fill(true);
  p.visible[9] = p.visible[10] = false;  // a symmetric section
  p.unitL = "(mm)";
  p.unitS = "(mm2)";
  p.unitI = "(mm4)";
  p.unitR = "(mm)";
  p.unitZ = "(mm3)";
  p.unitTau = "(N/mm^2)";
  p.unitYoung = "(N/mm^2)";
  p.unitTorque = "(N･mm)";
  p.material = "SS400";
  p.young = "79000";
  p.torque = "1000";
  p.length = "1000";
  p.fromCorner = true;
  return p;
}

TEST(SectionResultText, RowsNamesAndOrder) {
  EXPECT_EQ(PanelItemName(DefaultResultHeadings()[11], "(mm4)"), "有効断面２次極ﾓｰﾒﾝﾄ IxB’(mm4)");
  EXPECT_EQ(PanelItemName(DefaultResultHeadings()[13], "(N/mm^2)"), "最大せん断応力τmax(N/mm^2)");
  EXPECT_EQ(PanelItemName(DefaultResultHeadings()[0], "(mm)"), "図心座標 Ｘ(mm)");
  EXPECT_EQ(PanelItemName(DefaultResultHeadings()[15], "(mm)"), "回転半径 ｒ (mm)");
  EXPECT_EQ(PrincipalAngleText(30), "30.");
  // Two decimals at most, trailing zeros dropped, but the point stays: 30 gives "30." and -12.5
  // gives "-12.5".
  EXPECT_EQ(PrincipalAngleText(30.456), "30.46");
  EXPECT_EQ(PrincipalAngleText(-12.5), "-12.5");

  ResultPanel p = OutPanel();
  std::vector<OutputRow> rows = ResultOutputRows(p);
  // 11 of the 13 section rows show, then the 2 shear areas, then 7 rows from the material to the
  // radius of rotation, which are the 4 texts and entries 13 to 15.
  ASSERT_EQ(rows.size(), 11u + 2 + 7);
  EXPECT_EQ(rows[0], (OutputRow{"図心座標 Ｘ(mm)", " 100"}));
  EXPECT_EQ(rows[9].value, " 111");  // IxB' follows ZzB when the second moduli do not show
  EXPECT_EQ(rows[11], (OutputRow{"Ｙ方向せん断有効断面積(mm2)", " 116"}));
  EXPECT_EQ(rows[13], (OutputRow{"材質", "SS400"}));
  EXPECT_EQ(rows[19], (OutputRow{"回転半径 ｒ (mm)", " 115"}));
  p.visible[9] = p.visible[10] = true;
  p.principal = true;
  p.iu = " 40.1";
  p.iv = " 20.2";
  p.angle = "30.";
  rows = ResultOutputRows(p);
  // The second moduli bring the section rows to 13, and the 3 principal rows go between the shear
  // areas and the material, so iuB stands at 13 + 2 = 15.
  ASSERT_EQ(rows.size(), 13u + 2 + 3 + 7);
  EXPECT_EQ(rows[9].name, "断面係数 ZyB’(mm3)");
  EXPECT_EQ(rows[15], (OutputRow{"最大断面２次半径iuB(mm)", " 40.1"}));
  EXPECT_EQ(rows[16], (OutputRow{"最小断面２次半径ivB(mm)", " 20.2"}));
  EXPECT_EQ(rows[17], (OutputRow{"主軸の傾き（°）", "30."}));
  EXPECT_EQ(OriginRow(p).value, "図形左下を原点");
}

TEST(SectionResultText, HeaderLineOneRuleForEveryOutput) {
  const OutputDate d{2024, 3, 5};
  OutputHeader h;
  h.fileName = DataNameFromCaption("断面性能計算 - [abc]");
  // The name keeps its brackets, month and day are not padded, and the hyphen appears when both
  // parts do.
  EXPECT_EQ(HeaderLine(h, d), "[abc]-2024/3/5");
  h.withFileName = false;
  EXPECT_EQ(HeaderLine(h, d), "2024/3/5");
  h.withDate = false;
  EXPECT_EQ(HeaderLine(h, d), "");
  h.withFileName = true;
  EXPECT_EQ(HeaderLine(h, d), "[abc]");
  // An unnamed section: the date alone, whichever output asks.
  h.withDate = true;
  h.fileName = DataNameFromCaption("断面性能計算");
  EXPECT_EQ(h.fileName, "");
  EXPECT_EQ(HeaderLine(h, d), "2024/3/5");
}

TEST(SectionResultText, ClipboardText) {
  OutputHeader h;
  h.title = "";
  h.comment = "一行目\r\n二行目";
  const std::vector<std::string> lines = testsupport::CrLfLines(ResultText(OutPanel(), h, ""));
  // Title and header line, 20 result rows, the origin, and the comment split at its CR LF into 2
  // lines: 25.
  ASSERT_EQ(lines.size(), 2u + 20 + 1 + 2);
  EXPECT_EQ(lines[0], "計算タイトル\t");
  EXPECT_EQ(lines[1], "ファイル名, 作成日付\t");
  EXPECT_EQ(lines[2], "図心座標 Ｘ(mm)\t 100");
  EXPECT_EQ(lines[22], "図心座標基準\t図形左下を原点");
  EXPECT_EQ(lines[23], "一行目");
  EXPECT_EQ(lines[24], "二行目");
  h.comment.clear();
  EXPECT_EQ(testsupport::CrLfLines(ResultText(OutPanel(), h, "x")).back(), "");
}

TEST(SectionResultText, CsvReadByAnotherReader) {
  testsupport::TempFolder dir("section_result_csv");
  ResultPanel p = OutPanel();
  p.material = "鋼 \"A\", 特注";
  OutputHeader h;
  h.title = "題 \"1\", 2";
  h.comment = "一行目, \"引用\"\r\n二行目";
  const std::string path = (dir.Path() / "out.csv").string();
  ResultCsv(p, h, "[a]-2024/3/5").SaveAs(path);
  // Each record is expected as a printed list, so a quote inside a field reads \" here. Title and
  // header line share the first record as four fields.
  std::vector<std::string> want{"[\"計算タイトル\", \"題 \\\"1\\\", 2\", \"ファイル名，作成日付\", \"[a]-2024/3/5\"]"};
  for (const OutputRow& r : ResultOutputRows(p)) {
    std::string value = r.value;
    // Among the row values the material alone holds quotes, so it alone needs the escaped form.
    if (value == p.material) value = "鋼 \\\"A\\\", 特注";
    want.push_back("[\"" + r.name + "\", \"" + value + "\"]");
  }
  want.push_back("[\"図心座標基準\", \"図形左下を原点\"]");
  // The line break stays inside the quoted field: the comment is one record, not two.
  want.push_back("[\"コメント\", \"一行目, \\\"引用\\\"\\r\\n二行目\"]");
  EXPECT_EQ(testsupport::PythonCsvRows(path), want);
}

}  // namespace
}  // namespace section
