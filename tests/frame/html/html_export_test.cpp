// The HTML export: the tables of the overall page as exact HTML on a small
// model whose grids a test fills by hand, escaping of the model's texts,
// the template check, and a page written to disk that Python's HTML parser
// reads back with every tag closed.

#include "frame/html/html_export.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/html/html_page.h"
#include "common/textfile/text_file.h"
#include "frame/report/report_template.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using platform::FlexGridModel;
using Lines = std::vector<std::string>;

// One comment line and then the six parts that open and close a table, a row and a cell. The short
// tags make the expected pages easy to spell out, and the reader leaves the comment line out of
// its count.
const Lines kTableFile{"// parts", "<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};

// Dereferences the result without a check, so kTableFile has to stay a valid table file with
// exactly six part lines.
html::HtmlTableParts Parts() { return *html::ReadHtmlTableParts(kTableFile); }

// Writes consecutive cells of row r from column first onwards. The grid gains rows when r lies
// beyond its end, but columns are not added, so a caller sets the column count beforehand.
void Put(FlexGridModel& g, int r, int first, std::initializer_list<std::string> cells) {
  if (g.Rows() <= r) g.SetRows(r + 1);
  int c = first;
  for (const std::string& s : cells) g.SetTextMatrix(r, c++, s);
}

void SetOption(FrameDoc& doc, int line, int on, int percent = -1) {
  test::SetTemplateCell(doc, line, 2, std::to_string(on));
  if (percent >= 0) test::SetTemplateCell(doc, line, 4, std::to_string(percent));
}

// Gives each test a small model with results, the short table parts and a temporary folder. Tests
// change doc_ or templates_ and then expand markers; both persist between calls within a test, so
// an option stays in force until it is set again.
class HtmlExport : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
    // Two lines of comment, so that the tests can see the line break turn into a BR tag inside one
    // cell.
    doc_->Model.Model.Comment = "c1\r\nc2";
    templates_.Parts = Parts();
  }

  // The page of one template line on the overall page.
  Lines Expand(const Lines& templateLines, const ShownPages& pages = {1, 0, 0, 0}) {
    // The marker lines go in as the overall template. The inputs are built anew from doc_ on each
    // call, so changes made between two calls take effect.
    templates_.Overall = templateLines;
    HtmlExportInputs in;
    in.Window = test::InputsFor(pages);
    in.ResultShown = doc_->Session.ResultShown;
    in.ImageName = "frame.bmp";
    return BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in);
  }
  Lines Expand(const std::string& marker) { return Expand(Lines{marker}); }

  // Takes the heading from the session's own template, so the expected pages follow its wording
  // instead of repeating it.
  std::string Heading(int k) const { return ReadDataFileTemplate(doc_->Session.OutTemplate).Headings.at(k); }

  // A table of rows of cells, as the fragments above write it.
  static Lines Table(const std::vector<Lines>& rows) {
    Lines out{"<T>"};
    for (const Lines& r : rows) {
      out.push_back("<R>");
      // Cell text goes in unescaped, so an expectation must already be written with its entities,
      // such as &gt; for a greater-than sign.
      for (const std::string& c : r) out.push_back("<C>" + c + "</C>");
      out.push_back("</R>");
    }
    out.push_back("</T>");
    return out;
  }
  // Chains page fragments in order; a heading counts as a fragment of one line.
  static Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }

  // Declared ahead of doc_, so it is destroyed after it: the folder object outlives the document
  // that was built on its path.
  testsupport::TempFolder work_{"html_export"};
  std::unique_ptr<FrameDoc> doc_;
  HtmlTemplates templates_;
};

TEST_F(HtmlExport, PlainMarkers) {
  EXPECT_EQ(Expand(Lines{"ファイル名＋日付", "計算タイトル", "画像ファイル名"}),
            (Lines{"[portal(長期)]-2026/5/7", "T", "<IMG SRC=\"frame.bmp\">"}));
  // An empty title makes the marker vanish altogether, without leaving a blank line in the page.
  doc_->Model.Model.Title.clear();
  EXPECT_EQ(Expand("計算タイトル"), Lines{});
}

TEST_F(HtmlExport, GeneralDataRemarksAndComment) {
  EXPECT_EQ(Expand("TABLE_基本データ"),
            Join({{Heading(1)},
                  Table({{"節点数", "要素数", "総質量(kg)", "材質グループ", "グループコメント"},
                         {"3", "2", "", "鉄骨", "鋼材の材質"}})}));
  EXPECT_EQ(Expand("TABLE_備考"), Join({{Heading(17)},
                                         Table({{"計算精度", "せん断応力算出条件"}, {"標準(4)", "全断面を使用"}})}));
  EXPECT_EQ(Expand("TABLE_コメント"), Table({{"c1<BR>c2"}}));
  test::SetTemplateCell(*doc_, 86, 2, "1");  // omit flag 26, the calculation conditions, left out: the heading stands alone
  EXPECT_EQ(Expand("TABLE_備考"), Lines{Heading(17)});
  // The comment has its own marker here, so leaving out the calculation conditions does not affect
  // it.
  EXPECT_EQ(Expand("TABLE_コメント"), Table({{"c1<BR>c2"}}));
}

TEST_F(HtmlExport, ModelTables) {
  // Spring entries count from 1 and name a node, while the constants are indexed by node number:
  // entry 1 points to node 3, whose values stand in K[3].
  doc_->Model.Model.Springs.Count = 1;
  doc_->Model.Model.Springs.EntryNode[1] = 3;
  doc_->Model.Model.Springs.K[3] = {100, 0, 0.5};
  // An empty page means that the marker gives no line at all, not even a heading, when the model
  // has no such data. In the node table a node's flag is put before its number, so node 2 with
  // flag A shows as A2.
  struct Case {
    const char* marker;
    Lines page;
  } cases[] = {
      {"TABLE_節点データ",
       Join({{Heading(2)},
             Table({{"節点No", "X座標(mm)", "Y座標(mm)", "Z座標(mm)", "支持の種類", "質量(kg)", "注目フラグ"},
                    {"1", " 0", " 0", " 0", "全固定", "0", ""},
                    {"A2", " 0", " 0", " 3000", "自由", ".5", "A"},
                    {"3", " 4000", " 0", " 3000", "ピン支持", "0", ""}})})},
      // Springs without rotational springs: the one table, no heading.
      {"TABLE_バネ支持データ",
       Table({{"バネ支持節点No", "Ｘ軸バネ定数(N/mm)", "Ｙ軸バネ定数(N/mm)", "Ｚ軸バネ定数(N/mm)"},
              {"3", " 100", " 0", " 0.5"}})},
      {"TABLE_強制変位データ", {}},
      {"TABLE_接合設定データ", {}},
      {"TABLE_要素データ",
       Join({{Heading(3)},
             Table({{"要素No", "始点節点", "終点節点", "材料No", "回転角(deg)反転無し"},
                    {"1", "1", "2", "1", "0"},
                    {"2", "2", "3", "1", "90"}})})},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.marker), c.page) << c.marker;
}

TEST_F(HtmlExport, MaterialTablesDetailedAndOneRow) {
  // Four tables follow one heading. The first two are compared in full, and the other two are
  // covered by the count of opening table tags.
  const Lines detailed = Expand("TABLE_材料データ");
  const Lines expectedA = Table({{"材料No", "材料名称", "材質", "縦弾性係数(N/mm2)", "ポアソン比", "密度(g/cm3)",
                                  "付加質量(kg/m)"},
                                 {"1", "柱", "SS400 一般構造用", " 205000", " 0", " 0", " 0"}});
  const Lines expectedB = Table({{"材料No", "引張り長期許容応力度", "圧縮長期許容応力度", "曲げ長期許容応力度",
                                  "せん断長期許容応力度", "ねじり長期許容応力度"},
                                 {"", "(N/mm2)", "(N/mm2)", "(N/mm2)", "(N/mm2)", "(N/mm2)"},
                                 {"1", " 235", " 235", " 235", " 135", " 135"}});
  // Guards the iterator ranges below. Table A has two rows of seven cells, 2 + 2 * 9 = 20 lines,
  // and table B three rows of six, 2 + 3 * 8 = 26, so with the heading they fill indices 0 to 46.
  ASSERT_GT(detailed.size(), 1 + expectedA.size() + expectedB.size());
  EXPECT_EQ(detailed[0], Heading(4));
  EXPECT_EQ(Lines(detailed.begin() + 1, detailed.begin() + 1 + static_cast<long>(expectedA.size())), expectedA);
  EXPECT_EQ(Lines(detailed.begin() + 1 + static_cast<long>(expectedA.size()),
                  detailed.begin() + 1 + static_cast<long>(expectedA.size() + expectedB.size())),
            expectedB);
  // Four tables.
  EXPECT_EQ(std::count(detailed.begin(), detailed.end(), "<T>"), 4);

  // The one-row layout: the grade's symbol alone.
  test::SetTemplateCell(*doc_, 17, 8, "1");
  EXPECT_EQ(Expand("TABLE_材料データ"),
            Join({{Heading(4)},
                  Table({{"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "トラス部材の設定"},
                         {"1", "柱", "SS400", "H-200x100", "200x100x5.5x8", "　 無し"}})}));
}

// Numbers that are zero or positive carry a leading blank where a minus sign would stand, so " 10"
// and "-5" have to match to the character. The accelerations in the pattern table come without
// that blank.
TEST_F(HtmlExport, LoadTables) {
  EXPECT_EQ(Expand("TABLE_荷重パターンデータ"),
            Join({{Heading(5)},
                  Table({{"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)",
                          "傾斜要素対象長さ(分布荷重)"},
                         {"1", "長期", "0", "0", "-1", "基準軸投影長"}})}));
  EXPECT_EQ(Expand("TABLE_集中荷重・モーメント荷重データ"),
            Table({{"節点No", "集中荷重X(N)", "集中荷重Y(N)", "集中荷重Z(N)", "モーメント荷重X(N･mm)",
                    "モーメント荷重Y(N･mm)", "モーメント荷重Z(N･mm)"},
                   {"2", " 10", " 0", "-5", " 0", " 0", " 0"},
                   {"3", " 0", " 0", " 0", " 0", " 0", " 1"}}));
  // Without trapezoid sets the member table stands alone; with two sets
  // the second table has four rows.
  const Lines members = Table({{"要素No", "始点節点", "終点節点", "材料No", "分布荷重X(N/mm)", "分布荷重Y(N/mm)",
                                "分布荷重Z(N/mm)"},
                               {"2", "2", "3", "1", " 0", " 0", "-1.5"}});
  EXPECT_EQ(Expand("TABLE_分布荷重データ"), members);
  PatternLoads& loads = doc_->Model.Model.PLoadWork.Loads;
  // Trapezoid sets count from 1, so index 0 stays unused.
  loads.TrapCount = 2;
  loads.TrapNodes[1] = {1, 2};
  // The first three values are X, Y and Z at the start node, the last three those at the end node.
  // Set 1 therefore gives a row with -1 at node 1 and a second row, its set number left blank,
  // with -2 at node 2.
  loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
  loads.TrapNodes[2] = {2, 3};
  loads.TrapValues[2] = {1, 0, 0, 2, 0, 0};
  EXPECT_EQ(Expand("TABLE_分布荷重データ"),
            Join({members, Table({{"設定No", "始点節点", "終点節点", "台形分布荷重X(N/mm)", "台形分布荷重Y(N/mm)",
                                   "台形分布荷重Z(N/mm)"},
                                  {"1", "1", "", " 0", " 0", "-1"},
                                  {"", "", "2", " 0", " 0", "-2"},
                                  {"2", "2", "", " 1", " 0", " 0"},
                                  {"", "", "3", " 2", " 0", " 0"}})}));
}

TEST_F(HtmlExport, DisplacementTablesWithMarksAndFilter) {
  // Node 2 moves by 6 in X and -8 in Z, a total of 10, which is the largest in the model and the
  // base for the percentages further down.
  EXPECT_EQ(Expand("TABLE_最大総変位データ"),
            Join({{Heading(6)},
                  Table({{"最大総変位(mm)= 10", "発生Ｘ座標(mm)=0", "発生Ｙ座標(mm)=0", "発生Ｚ座標(mm)=3000"}})}));
  const Lines header{"節点No", "総変位δ(mm)", "変位δx(mm)", "変位δy(mm)", "変位δz(mm)", "変位角θx(deg)",
                     "変位角θy(deg)", "変位角θz(deg)"};
  // In the first case the limit is 80 % of 10, so 8.5 at node 3 is marked, and the mark goes on
  // the total but not on the equal X component. In the second the filter limit is 8.5, and node 3
  // drops out because its value equals the limit without exceeding it.
  struct Case {
    int mark, max, filter, filterPercent;
    std::vector<Lines> rows;
  } cases[] = {
      // Large marks at 80 %, the maximum mark replacing it on node 2.
      {1, 1, 0, 0,
       {header,
        {"1", " 0", " 0", " 0", " 0", " 0", " 0", " 0"},
        {"2", " 10MAX", " 6", " 0", "-8", " 0", " 0", " 0"},
        {"3", " 8.5BIG", " 8.5", " 0", " 0", " 0", " 0", " 0"}}},
      // Marks switched by a value other than 1 stay off; the filter keeps
      // rows strictly above 85 %.
      {2, 2, 1, 85, {header, {"2", " 10", " 6", " 0", "-8", " 0", " 0", " 0"}}},
  };
  for (const Case& c : cases) {
    // The three option lines are written again for each case, since the document keeps the
    // settings of the case before.
    SetOption(*doc_, 43, c.mark, 80);
    test::SetTemplateCell(*doc_, 43, 7, "BIG");
    SetOption(*doc_, 44, c.max);
    test::SetTemplateCell(*doc_, 44, 4, "MAX");
    SetOption(*doc_, 42, c.filter, c.filterPercent);
    EXPECT_EQ(Expand("TABLE_変位データ"), Join({{Heading(7)}, Table(c.rows)})) << c.mark << c.filter;
  }
}

TEST_F(HtmlExport, ReactionsByColumnMaximaAndFreeNodesThatCarryOne) {
  // Node 2 is free, yet one non-zero component is enough to list it. Columns 8 to 14 hold the
  // total, three forces and three moments, so the 1 lands in Z force while the total stays 0.
  Put(doc_->View.Grids.GridNode, 2, 8, {" 0", " 0", " 0", " 1", " 0", " 0", " 0"});
  // Large reactions are marked R above 50 % of their own column's maximum. No R appears in the
  // result: the largest Z force is 5, so 2 at node 3 stays below the limit of 2.5, and cells at
  // the maximum take M instead.
  SetOption(*doc_, 51, 1, 50);
  test::SetTemplateCell(*doc_, 51, 7, "R");
  SetOption(*doc_, 44, 1);
  test::SetTemplateCell(*doc_, 44, 4, "M");
  // Signs are ignored when the maximum is sought, so -10 is marked. The total of 9.995 counts as
  // equal to 10 and is marked too, while the asterisks are no number and pass through unmarked.
  const Lines page = Expand("TABLE_反力データ");
  EXPECT_EQ(page, Join({{Heading(8)},
                        Table({{"節点No", "総反力 Ｆ(N)", "反力Ｆx(N)", "反力Ｆy(N)", "反力Ｆz(N)", "反ﾓｰﾒﾝﾄＭx(N･mm)",
                                "反ﾓｰﾒﾝﾄＭy(N･mm)", "反ﾓｰﾒﾝﾄＭz(N･mm)"},
                               {"1", " 10M", "-10M", " 0", " 5M", " 0", " 0", " 100M"},
                               {"2", " 0", " 0", " 0", " 1", " 0", " 0", " 0"},
                               {"3", " 9.995M", " 0", " 0", " 2", " 0", " 0", "*****"}})}));
}

TEST_F(HtmlExport, NamesWithMarkupShowAsText) {
  doc_->Model.Model.Title = "<script>alert(1)</script>";
  doc_->Model.Model.Materials.Rec[1].Name = "柱 & \"梁\"";
  doc_->Model.Model.Nodes.Rec[2].Flag = "<b>";
  // The text has to be escaped before its line break becomes a BR tag; in the opposite order the
  // tag itself would come out as text.
  doc_->Model.Model.Comment = "<i>x</i>\r\ny";
  const Lines page = Expand(Lines{"計算タイトル", "TABLE_節点データ", "TABLE_材料データ", "TABLE_コメント"});
  EXPECT_EQ(page.front(), "&lt;script&gt;alert(1)&lt;/script&gt;");
  // Looks for a complete page line, so a cell matches only with its tags and its whole content.
  auto has = [&](const std::string& line) { return std::find(page.begin(), page.end(), line) != page.end(); };
  EXPECT_TRUE(has("<C>&lt;b&gt;2</C>"));
  EXPECT_TRUE(has("<C>柱 &amp; &quot;梁&quot;</C>"));
  EXPECT_TRUE(has("<C>&lt;i&gt;x&lt;/i&gt;<BR>y</C>"));
  // Searches within the lines, which also catches a tag that stands in the middle of a cell.
  for (const std::string& l : page) EXPECT_EQ(l.find("<script"), std::string::npos) << l;
}

TEST_F(HtmlExport, TheGridLinePageTakesTheModelMarkersWithoutOutput) {
  FlexGridModel& g = doc_->View.Grids.GridNode2;
  // Assigning through the reference fills the view's own detail grid with the rows of the node
  // grid.
  g = doc_->View.Grids.GridNode;
  doc_->View.ResultPages.ToriPlaneName = "XZ面";
  // Of the five markers just the general data gives output, and with different content: the base
  // node number and the name of the plane. The other four vanish instead of staying behind as
  // text.
  const Lines page = Expand(Lines{"TABLE_基本データ", "TABLE_節点データ", "TABLE_材料データ", "TABLE_最大総変位データ",
                                  "TABLE_最大曲げ・せん断データ"},
                            {1, 0, 2, 1});
  EXPECT_EQ(page, Join({{Heading(1)}, Table({{"基準節点番号=", "1", "通り面=", "XZ面"}})}));
}

// The member-force grid of two members, start and end rows: columns 0 to
// 38 with captions "h3" .. "h38" and values that the tests pick out.
class HtmlMemberTables : public HtmlExport {
 protected:
  void SetUp() override {
    // Has to run first, because it creates the document whose grid is filled below.
    HtmlExport::SetUp();
    FlexGridModel& g = doc_->View.Grids.GridForce;
    // A caption row and two rows for each member: member 1 runs from node 1 to 2, member 2 from
    // node 2 to 3.
    g.SetRows(5);
    g.SetCols(39);
    for (int c = 3; c <= 38; ++c) g.SetTextMatrix(0, c, "h" + std::to_string(c));
    const char* nodes[] = {"", "1", "2", "2", "3"};
    for (int r = 1; r <= 4; ++r) {
      g.SetTextMatrix(r, 0, r <= 2 ? "1" : "2");
      g.SetTextMatrix(r, 1, nodes[r]);
      g.SetTextMatrix(r, 2, "1");
      // Gives the columns from 3 on a plain value; the special values below have to be written
      // after this loop, or it would overwrite them.
      for (int c = 3; c <= 38; ++c) g.SetTextMatrix(r, c, " 1");
    }
    // Torsion on the first row of each member only.
    for (const int r : {2, 4}) {
      // The blank cells leave rows 2 and 4 without torsion values, the case that the torsion table
      // is tested on.
      for (const int c : {9, 10, 11}) g.SetTextMatrix(r, c, "");
    }
    // σyB (column 4): 100 is the largest; τxB (10); the axial stress (19)
    // in both directions.
    const char* sigmaY[] = {"", " 100", " 50", "-95", " 10"};
    const char* axial[] = {"", " 40", "-80", " 0", " 10"};
    for (int r = 1; r <= 4; ++r) {
      g.SetTextMatrix(r, 4, sigmaY[r]);
      g.SetTextMatrix(r, 19, axial[r]);
    }
    g.SetTextMatrix(3, 37, " 30");  // the largest combined shear stress
    ResultMaxima& m = doc_->View.ResultPages.Maxima;
    // Clears the maxima that the base fixture may have set, so that the marks depend on the values
    // assigned here.
    m.stressMax = {};
    m.stressMax[2] = 100;  // σyB
    m.stressMax[3] = 100;  // σzB
    m.stressMax[13] = 30;  // τC
    // Compression shown positive: the most compressive stress is the
    // positive extreme, the most tensile the negative one.
    m.stressMax[7] = 40;
    m.stressMax[6] = -80;
    doc_->Session.Settings.OptionSet.ChkForceXSet[0] = 0;
  }
  static Lines Cells(std::initializer_list<std::string> lead, std::initializer_list<std::string> rest) {
    Lines out(lead);
    out.insert(out.end(), rest);
    return out;
  }
};

TEST_F(HtmlMemberTables, BendingWithMarksAndWithoutSafetyFactors) {
  SetOption(*doc_, 60, 1, 90);  // large stresses above 90 %
  test::SetTemplateCell(*doc_, 60, 7, "L");
  SetOption(*doc_, 44, 1);
  test::SetTemplateCell(*doc_, 44, 4, "M");
  // With a maximum of 100 the limit is 90: -95 passes it by its size and gets L, 50 and 10 do not,
  // and 100 gets M in place of L.
  EXPECT_EQ(Expand("TABLE_曲げモーメント・曲げ応力データ"),
            Join({{Heading(10)},
                  Table({{"要素No", "節点No", "材料No", "h3", "h4", "h5", "h6", "h7", "h8"},
                         {"1", "1", "1", " 1", " 100M", " 1", " 1", " 1", " 1"},
                         {"1", "2", "1", " 1", " 50", " 1", " 1", " 1", " 1"},
                         {"2", "2", "1", " 1", "-95L", " 1", " 1", " 1", " 1"},
                         {"2", "3", "1", " 1", " 10", " 1", " 1", " 1", " 1"}})}));
  // Safety factors left out (omit flag 14) and the filter at 60 %: the
  // rows of 100 and -95 remain.
  test::SetTemplateCell(*doc_, 58, 2, "1");
  // The limit is now 60, so the rows with 50 and 10 go. Leaving out the safety factors removes
  // columns h5 and h8.
  SetOption(*doc_, 59, 1, 60);
  EXPECT_EQ(Expand("TABLE_曲げモーメント・曲げ応力データ"),
            Join({{Heading(10)},
                  Table({{"要素No", "節点No", "材料No", "h3", "h4", "h6", "h7"},
                         {"1", "1", "1", " 1", " 100M", " 1", " 1"},
                         {"2", "2", "1", " 1", "-95L", " 1", " 1"}})}));
  // The per-material page writes every row and column plainly.
  doc_->View.Grids.GridForce3 = doc_->View.Grids.GridForce;
  doc_->View.ResultPages.Sel.selZaiNo = 1;
  templates_.MaterialWise = {"TABLE_曲げモーメント・曲げ応力データ"};
  HtmlExportInputs in;
  in.Window = test::InputsFor({1, 0, 3, 0});
  in.ResultShown = true;
  const Lines material = BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in);
  // The filter, the marks and the omit flag are all still set, yet the page has the caption row
  // and four data rows, keeps h5 and shows 100 without its M.
  EXPECT_EQ(std::count(material.begin(), material.end(), "<R>"), 5);
  EXPECT_EQ(std::count(material.begin(), material.end(), "<C>h5</C>"), 1);
  EXPECT_EQ(std::count(material.begin(), material.end(), "<C> 100</C>"), 1);
}

// One row stands for each member, with its two node numbers joined by a greater-than sign, which
// the page shows escaped. The rows with blank torsion cells do not appear by themselves.
TEST_F(HtmlMemberTables, TorsionRowsNameTheMembersNodes) {
  EXPECT_EQ(Expand("TABLE_ねじりモーメント・ねじり応力データ"),
            Join({{Heading(11)},
                  Table({{"要素No", "節点No", "材料No", "h9", "h10", "h11"},
                         {"1", "1 &gt; 2", "1", " 1", " 1", " 1"},
                         {"2", "2 &gt; 3", "1", " 1", " 1", " 1"}})}));
}

// The axial filter and marks measure tension and compression against
// their own extremes; the axial columns follow omit flags 14 and 19.
TEST_F(HtmlMemberTables, AxialStressesAgainstTheirOwnSide) {
  // With 90 % the limits are 36 in compression and 72 in tension. Measured against a single
  // extreme of 80, the 40 would be only half and would lose both its row and its mark.
  SetOption(*doc_, 59, 1, 90);
  SetOption(*doc_, 44, 1);
  test::SetTemplateCell(*doc_, 44, 4, "M");
  test::SetTemplateCell(*doc_, 71, 2, "1");  // omit flag 19: buckling left out
  // 40 is the compression extreme, -80 the tension one; 10 and 0 fall
  // short of 90 % of either.
  EXPECT_EQ(Expand("TABLE_軸力・座屈データ"),
            Join({{Heading(13)},
                  Table({{"要素No", "節点No", "材料No", "h18", "h19", "h20"},
                         {"1", "1", "1", " 1", " 40M", " 1"},
                         {"1", "2", "1", " 1", "-80M", " 1"}})}));
}

TEST_F(HtmlMemberTables, CombinedMarksStandInParenthesesAndEquivalentTablesFollowTheSwitch) {
  SetOption(*doc_, 44, 1);
  test::SetTemplateCell(*doc_, 44, 4, "M");
  doc_->Model.ClcSet.ChkCompStress = 0;
  const Lines combined = Expand("TABLE_合成応力");
  // The value comes from column 37 and equals the maximum in stressMax[13]; in this table the mark
  // is set in parentheses after the number.
  EXPECT_NE(std::find(combined.begin(), combined.end(), "<C> 30(M)</C>"), combined.end());
  EXPECT_EQ(combined.front(), Heading(16));
  EXPECT_FALSE(Expand("TABLE_相当曲げモーメント・相当曲げ応力").empty());
  // Switching this on empties both equivalent tables, heading included, but leaves the combined
  // stresses in place.
  doc_->Model.ClcSet.ChkCompStress = 1;
  EXPECT_TRUE(Expand("TABLE_相当曲げモーメント・相当曲げ応力").empty());
  EXPECT_TRUE(Expand("TABLE_相当ねじりモーメント・相当ねじり応力").empty());
  EXPECT_FALSE(Expand("TABLE_合成応力").empty());
}

TEST_F(HtmlMemberTables, TheMaximaOfTheOverallPage) {
  ResultView& v = doc_->View.ResultPages;
  // Four titles serve the first two rows, each pairing a bending title with a shear title: entries
  // 0 and 2, then 1 and 3. The captions of the safety factors in the third row are not among them.
  v.MaxResultTitles = {"最大曲げﾓｰﾒﾝﾄ(N･mm)", "最大曲げ応力(N/mm2)", "最大せん断力(N)", "最大せん断応力(N/mm2)"};
  // Entries 0 to 2 run down the left half and 3 to 5 down the right, so the first row pairs 90
  // with 20. The element numbers follow the same order, and the blank one leaves its caption
  // without a number.
  v.LblMaxResult = {" 90", " 180", " 1.3", " 20", " 4", " -"};
  v.LblMaxResultENo = {"1", "1", "2", "2", "1", ""};
  EXPECT_EQ(Expand("TABLE_最大曲げ・せん断データ"),
            Join({{Heading(9)},
                  Table({{"最大曲げﾓｰﾒﾝﾄ(N･mm) =", " 90", "発生要素No =1", "最大せん断力(N) =", " 20", "発生要素No =2"},
                         {"最大曲げ応力(N/mm2) =", " 180", "発生要素No =1", "最大せん断応力(N/mm2) =", " 4",
                          "発生要素No =1"},
                         {"最小曲げ応力安全率 =", " 1.3", "発生要素No =2", "最小せん断応力安全率 =", " -",
                          "発生要素No ="}})}));
}

TEST_F(HtmlExport, TheElementDetailPageCopiesTheDetailGrids) {
  FlexGridModel& n = doc_->View.Grids.GridNode2;
  n.SetRows(2);
  n.SetCols(11);
  // Captions and values repeat the column number, so the output shows which grid column each cell
  // was copied from.
  for (int c = 0; c <= 10; ++c) {
    n.SetTextMatrix(0, c, "n" + std::to_string(c));
    n.SetTextMatrix(1, c, std::to_string(c));
  }
  FlexGridModel& f = doc_->View.Grids.GridForce2;
  f.SetRows(2);
  f.SetCols(34);
  // The torsion and axial table takes columns 0, 7 to 9 and 16 to 18 of this grid, and its first
  // caption is the node caption instead of f0.
  for (int c = 0; c <= 33; ++c) {
    f.SetTextMatrix(0, c, "f" + std::to_string(c));
    f.SetTextMatrix(1, c, std::to_string(c));
  }
  // Start node, end node, material number and rotation angle; the element number in the first cell
  // of the table is not part of this list.
  doc_->View.ResultPages.LblShosai = {"1", "2", "1", "0"};
  doc_->Model.ClcSet.ChkCompStress = 1;  // the equivalent sections produce nothing
  // The node data marker is unknown to this page, so it comes out unchanged as a line of text,
  // unlike the equivalent stress marker, which is known but gives nothing.
  templates_.ElementDetail = {"TABLE_基本データ", "TABLE_座標・変位データ", "TABLE_ねじり・軸力関係データ",
                              "TABLE_相当曲げモーメント・相当曲げ応力", "TABLE_節点データ", "TABLE_コメント"};
  HtmlExportInputs in;
  in.Window = test::InputsFor({1, 0, 2, 0});
  in.ResultShown = true;
  EXPECT_EQ(BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in),
            Join({{Heading(18)},
                  Table({{"表示要素番号", "始点節点No", "終点節点No", "材料No", "部材回転角"}, {"1", "1", "2", "1", "0"}}),
                  {Heading(20)},
                  Table({{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"},
                         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}),
                  {Heading(22)},
                  Table({{"節点No", "f7", "f8", "f9", "f16", "f17", "f18"}, {"0", "7", "8", "9", "16", "17", "18"}}),
                  {"TABLE_節点データ"},
                  Table({{"c1<BR>c2"}})}));
  test::SetTemplateCell(*doc_, 117, 2, "1");  // omit flag 37: the remarks block with the comment
  templates_.ElementDetail = {"TABLE_コメント"};
  EXPECT_EQ(BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in), Lines{});
}

TEST_F(HtmlExport, RefusalsBeforeAnyFile) {
  // The first, third and fourth page values choose the output: {1, 0, 2, 0} is the single element,
  // the same with a final 1 the grid line, {1, 0, 3, 0} the material page, and a leading 2 the
  // material summary.
  struct Case {
    ShownPages pages;
    bool results;
    const char* title;
  } cases[] = {
      {{1, 0, 2, 0}, true, "個別要素詳細ＨＴＭＬ出力"},
      {{1, 0, 2, 1}, true, "通り別詳細ＨＴＭＬ出力"},
      {{2, 0, 0, 0}, true, "材料集計表ＨＴＭＬ出力"},
      // Nothing to write without results shown.
      {{0, 0, 0, 0}, false, "HTML出力"},
      // A material number outside the material table.
      {{1, 0, 3, 0}, true, "材料別詳細ＨＴＭＬ出力"},
  };
  // A grid with no more than its caption row counts as having nothing to write.
  for (FlexGridModel* g : {&doc_->View.Grids.GridNode2, &doc_->View.Grids.GridShuukei}) g->SetRows(1);
  // Rows are provided here so that the material page is refused for its number and not for an
  // empty grid.
  doc_->View.Grids.GridForce3.SetRows(3);
  // One past the highest material number, the smallest value that is too large.
  doc_->View.ResultPages.Sel.selZaiNo = kMaxMaterials + 1;
  for (const Case& c : cases) {
    const std::optional<HtmlRefusal> r = HtmlPageRefusal(doc_->View, c.pages, c.results);
    // Stops before r is dereferenced when a case is not refused.
    ASSERT_TRUE(r.has_value()) << c.title;
    EXPECT_EQ(r->Title, c.title);
  }
  EXPECT_FALSE(HtmlPageRefusal(doc_->View, {1, 0, 0, 0}, true).has_value());
  EXPECT_FALSE(HtmlPageRefusal(doc_->View, {0, 0, 0, 0}, true).has_value());
  // With the number back in range the same page is accepted, which shows that the number alone
  // caused the refusal.
  doc_->View.ResultPages.Sel.selZaiNo = 1;
  EXPECT_FALSE(HtmlPageRefusal(doc_->View, {1, 0, 3, 0}, true).has_value());
}

TEST_F(HtmlExport, TheMaterialSummaryPageCopiesTheQuantityGrid) {
  FlexGridModel& g = doc_->View.Grids.GridShuukei;
  g.SetRows(1);
  // Nine columns have to exist before Put writes the cells, since Put adds rows only; the second
  // row is added by the call for row 1.
  g.SetCols(9);
  Put(g, 0, 0, {"材料番号", "材料名称", "記号", "材質", "断面名称", "サイズ", "数量", "長さ(m)", "質量(kg)"});
  Put(g, 1, 0, {"1", "柱<1>", "", "SS400", "H", "200", "2", "7", "100"});
  // The general data marker does not belong to this page and passes through as plain text.
  templates_.Summary = {"TABLE_材料集計データ", "TABLE_コメント", "TABLE_基本データ"};
  HtmlExportInputs in;
  in.Window = test::InputsFor({2, 0, 0, 0});
  in.ResultShown = true;
  const Lines table = Table({{"材料番号", "材料名称", "記号", "材質", "断面名称", "サイズ", "数量", "長さ(m)", "質量(kg)"},
                             {"1", "柱&lt;1&gt;", "", "SS400", "H", "200", "2", "7", "100"}});
  EXPECT_EQ(BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in),
            Join({{Heading(28)}, table, Table({{"c1<BR>c2"}}), {"TABLE_基本データ"}}));
  // Without a comment the page shows a line saying there is none, in place of the comment table.
  doc_->Model.Model.Comment.clear();
  EXPECT_EQ(BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in), Join({{Heading(28)}, table, {"無し", "TABLE_基本データ"}}));
}

// The template check names the first missing file in the fixed order; the
// program folder stands in for a file the work folder lacks.
TEST_F(HtmlExport, TemplateFilesAreCheckedInOrder) {
  const std::filesystem::path work = work_.Path() / "work";
  const std::filesystem::path app = work_.Path() / "app";
  std::filesystem::create_directories(work);
  std::filesystem::create_directories(app);
  // The work folder comes first, so its copy of a file wins over the one in the program folder.
  const std::vector<std::string> folders{work.string(), app.string()};
  // Reads the templates afresh on each call and returns the text of the refusal, or an empty
  // string when they were accepted.
  auto message = [&] {
    const auto read = ReadHtmlTemplates(folders);
    const HtmlRefusal* r = std::get_if<HtmlRefusal>(&read);
    return r != nullptr ? r->Text : std::string();
  };
  EXPECT_EQ(message(), "HTML設定ファイルが見つかりません．");
  textfile::WriteLines((work / kHtmlOverallTemplate).string(), {"<P>", "TABLE_節点データ"});
  // Placed in the program folder alone; the next message names the material template, so this copy
  // was found.
  textfile::WriteLines((app / kHtmlElementTemplate).string(), {"x"});
  textfile::WriteLines((work / kHtmlSummaryTemplate).string(), {"x"});
  EXPECT_EQ(message(), "材料別詳細用HTML設定ファイルが見つかりません．");
  textfile::WriteLines((work / kHtmlMaterialWiseTemplate).string(), {"x"});
  EXPECT_EQ(message(), "HTML表設定ファイルが見つかりません．");
  // Five lines remain once the comment is taken off, one short of the six parts required.
  textfile::WriteLines((app / kHtmlTableFile).string(), {"// c", "1", "2", "3", "4", "5"});
  EXPECT_EQ(message(), "HTML表設定ファイルに異常（行数が６行以外）があります。");
  // The good copy in the work folder hides the faulty one in the program folder, which is still
  // there.
  textfile::WriteLines((work / kHtmlTableFile).string(), kTableFile);
  const auto read = ReadHtmlTemplates(folders);
  ASSERT_TRUE(std::holds_alternative<HtmlTemplates>(read));
  EXPECT_EQ(std::get<HtmlTemplates>(read).Overall, (Lines{"<P>", "TABLE_節点データ"}));
  // Index 2 is the opening cell tag, so the comment at the top of the file takes up no index.
  EXPECT_EQ(std::get<HtmlTemplates>(read).Parts.Lines[2], "<C>");
}

TEST_F(HtmlExport, AFailedWriteLeavesNoFile) {
  // The folder in between is never created, so the file cannot be opened for writing.
  const std::string path = (work_.Path() / "missing" / "page.htm").string();
  EXPECT_ANY_THROW(html::SaveHtmlPage(path, {"<P>"}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The shipped templates expanded over the model, written to disk and read
// back by Python's HTML parser: every tag closed in order, no script.
TEST_F(HtmlExport, TheShippedTemplatesGiveAPageThatParses) {
  doc_->Model.Model.Title = "<script>alert(1)</script>";
  doc_->Model.Model.Materials.Rec[1].Name = "柱<&>";
  const auto read = ReadHtmlTemplates({testsupport::ProgramDir()});
  // The refusal text is fetched only if the assertion fails; on a successful read that std::get
  // would throw.
  ASSERT_TRUE(std::holds_alternative<HtmlTemplates>(read)) << std::get<HtmlRefusal>(read).Text;
  // Replaces the short test tags as well, so this page is built from the shipped table parts.
  templates_ = std::get<HtmlTemplates>(read);
  HtmlExportInputs in;
  in.Window = test::InputsFor({1, 0, 0, 0});
  in.ResultShown = true;
  in.ImageName = "frame.bmp";
  const std::string path = (work_.Path() / "page.htm").string();
  html::SaveHtmlPage(path, BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates_, in));
  QProcess checker;
  checker.start("/usr/bin/python3",
                {QString::fromStdString(testsupport::SourceDir() + "/tests/support/html_check.py"),
                 QString::fromStdString(path)});
  // Waits up to a minute. The result is also false when the interpreter cannot be started, so the
  // exit code is examined only after a finished run.
  ASSERT_TRUE(checker.waitForFinished(60000));
  EXPECT_EQ(checker.exitCode(), 0) << checker.readAllStandardError().toStdString();
  const std::string out = checker.readAllStandardOutput().toStdString();
  EXPECT_NE(out.find("tables "), std::string::npos) << out;
  // The title shows as its text.
  EXPECT_NE(out.find("h1 <script>alert(1)</script>"), std::string::npos) << out;
}

}  // namespace
}  // namespace frame
