// The mode program's CSV file, HTML page and result text: their lines for
// a small result, the mass block's three forms, the critical line only
// after a critical calculation, texts with quotes, commas and markup given
// back whole (the CSV read by Python's csv module).

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <fstream>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "vibration/mode_outputs/mode_outputs.h"

namespace vibration::mode {
namespace {

// Supplies one small result that the CSV, HTML and text outputs are all checked against. Its title
// and comment carry quotes, a comma, angle brackets and a line break, so each output has to show
// its own way of escaping them. It is returned by value, so a test can alter its copy freely.
ModeOutputValues Sample() {
  ModeOutputValues v;
  v.Title = "門型 \"A\", <試験>";
  v.Comment = "一行目\r\n二行目";
  v.HeaderText = "[門型.ZS12]-2026/12/19";
  v.DataFileName = "門型.ZS12";
  v.CalcMethod = "標準";
  v.AccuracyName = "高";
  v.Divisions = 8;
  v.MassCoef = 1;
  v.StiffCoef = 0.004;
  v.CrMassCoef = 20;
  v.CrStiffCoef = 0.2;
  v.CrMassText = " 20";
  // Masses start with node 1 at index 0. Node 2 has no mass and gets no row, so the tables list
  // nodes 1 and 3 only.
  v.Masses = {5, 0, 7};
  // Frequencies and periods start with mode 1 at index 1; the entry at 0 is never printed.
  v.Freq = {0, 2.34567, 7.5};
  v.Period = {0, 1 / 2.34567, 1 / 7.5};
  return v;
}

TEST(ModeOutputs, CsvRecords) {
  const std::vector<std::string> lines = ModeCsv(Sample()).Lines();
  const std::vector<std::string> expected = {
      "\"計算タイトル\",\"門型 \"\"A\"\", <試験>\",\"ファイル名，作成日付\",\"[門型.ZS12]-2026/12/19\"",
      "\"構造データファイル名\",\"門型.ZS12\"",
      "\"計算方法\",\"標準\"",
      "\"計算精度\",\"高\",\"精度係数\",8",
      "\"質量比例減衰係数\",1,\"剛性比例減衰係数\",0.004",
      "\"質量比例臨界減衰係数\",20,\"剛性比例臨界減衰係数\",0.2",
      "\"節点No\",\"集中質量(kg)\"",
      "1,5",
      "3,7",
      "\"振動モードＮｏ\",\"固有振動数(Hz)\",\"固有周期(sec)\"",
      "\" 1\",\" 2.346\",\" 0.4263\"",
      "\" 2\",\" 7.5\",\" 0.1333\"",
      "\"コメント\",\"一行目\r\n二行目\"",
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

  // Python's csv module reads the same fields back.
  testsupport::TempFolder folder("vib_mode_csv");
  const std::string path = (folder.Path() / "modes.csv").string();
  ModeCsv(Sample()).SaveAs(path);
  QProcess python;
  // The comment's line break lies inside a quoted field, so newline='' is needed to keep its \r\n,
  // and the 13 records must come back as 13 rows. Printing the field with repr makes the break
  // visible in the output.
  python.start("/usr/bin/python3",
               {"-c",
                "import csv,sys\n"
                "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
                "print(rows[0][1]); print(repr(rows[-1][1])); print(len(rows))",
                QString::fromStdString(path)});
  ASSERT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.readAllStandardOutput().toStdString(), "門型 \"A\", <試験>\n'一行目\\r\\n二行目'\n13\n");
}

TEST(ModeOutputs, MassBlocksAndTheCriticalLine) {
  ModeOutputValues v = Sample();
  // The zero at node 2 does not count against uniformity: the two masses of 5 still give the
  // one-line form.
  v.Masses = {5, 0, 5};
  // CrMassCoef keeps its 20, so it is CrMassText that decides on the critical line. Without that
  // line the mass block moves up from index 6 to 5.
  v.CrMassText = "";
  std::vector<std::string> lines = ModeCsv(v).Lines();
  EXPECT_EQ(lines[5], "\"全節点集中質量(kg)\",5") << "uniform masses, and no critical line";
  v.Masses.clear();
  lines = ModeCsv(v).Lines();
  EXPECT_EQ(lines[5], "\"集中質量\",\"なし\"");
  // Only the unused entry 0 is left, so no mode rows follow the heading and the comment is the
  // eighth and last line.
  v.Freq = {0};
  v.Period = {0};
  lines = ModeCsv(v).Lines();
  EXPECT_EQ(lines[6], "\"振動モードＮｏ\",\"固有振動数(Hz)\",\"固有周期(sec)\"");
  EXPECT_EQ(lines.size(), 8u) << "a window that never calculated: the mode table's heading only";
}

TEST(ModeOutputs, HtmlPageAndResultText) {
  html::HtmlTableParts parts{{"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"}};
  // Comment lines and empty lines of the template are dropped, and a line is replaced only when
  // the whole of it is a known name. The entry with a leading space therefore passes through
  // unchanged.
  const std::vector<std::string> templ = {"<HTML>", "// a comment", "", "計算タイトル", "画像ファイル名",
                                          "TABLE_集中質量データ", " TABLE_コメント", "TABLE_コメント", "</HTML>"};
  const std::vector<std::string> page = ModeHtmlLines(Sample(), templ, parts, "modes.bmp");
  const std::vector<std::string> expected = {
      "<HTML>", "門型 &quot;A&quot;, &lt;試験&gt;", "<IMG SRC=\"modes.bmp\">", "<TABLE>", "<TR>", "<TD>節点No</TD>",
      "<TD>集中質量(kg)</TD>", "</TR>", "<TR>", "<TD> 1</TD>", "<TD> 5</TD>", "</TR>", "<TR>", "<TD> 3</TD>",
      "<TD> 7</TD>", "</TR>", "</TABLE>", " TABLE_コメント", "<TABLE>", "<TR>", "<TD>一行目<BR>二行目</TD>", "</TR>",
      "</TABLE>", "</HTML>"};
  EXPECT_EQ(page, expected);
  // An empty comment gives the single line 無し with no table around it.
  ModeOutputValues noComment = Sample();
  noComment.Comment.clear();
  const std::vector<std::string> none = ModeHtmlLines(noComment, {"TABLE_コメント"}, parts, "a.bmp");
  EXPECT_EQ(none, std::vector<std::string>{"無し"});

  // The plain text separates fields by tabs and leaves the title's quotes and brackets as they
  // are. It has no mass block, and 0.004 appears as " .004" here.
  EXPECT_EQ(ModeResultText(Sample()),
            "計算タイトル\t門型 \"A\", <試験>\tファイル名，作成日付\t[門型.ZS12]-2026/12/19\r\n"
            "構造データファイル名\t門型.ZS12\r\n計算方法\t標準\r\n計算精度\t高\t精度係数\t8\r\n"
            "質量比例減衰係数\t 1\t剛性比例減衰係数\t .004\r\n"
            "質量比例臨界減衰係数\t 20\t剛性比例臨界減衰係数\t .2\r\n"
            "振動モードＮｏ\t固有振動数(Hz)\t固有周期(sec)\r\n 1\t 2.346\t 0.4263\r\n 2\t 7.5\t 0.1333\r\n"
            "コメント\t一行目\r\n二行目\r\n");
}

}  // namespace
}  // namespace vibration::mode
