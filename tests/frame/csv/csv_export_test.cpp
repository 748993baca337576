// The CSV export of the main page, built from a small model whose result
// grids and captions a test fills by hand, so that each rule shows in the
// lines it decides: the header record, the input sections, the node
// results with their marks and filters, the closing conditions, the
// sections the template leaves out; and the file read back by Python's
// csv module into the cells the export meant.

#include "frame/csv/csv_export.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/report/report_template.h"
#include "tests/support/python_csv_rows.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using platform::FlexGridModel;
using Lines = std::vector<std::string>;

void SetCell(FrameDoc& doc, int line, int field, const std::string& text) {
  test::SetTemplateCell(doc, line, field, text);
}

// The template's option lines of the standard template, switched.
void SetOption(FrameDoc& doc, int line, int on, int percent = -1) {
  doc.Session.OutTemplateTable.Cell(line, 2) = std::to_string(on);
  if (percent >= 0) doc.Session.OutTemplateTable.Cell(line, 4) = std::to_string(percent);
  ApplyOutTemplate(doc.Session.OutTemplateTable, doc.Session.OutTemplate);
}

class CsvExport : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
  }

  Lines Export(bool complete, const ShownPages& pages = {1, 0, 0, 0}) {
    CsvExportInputs in;
    in.Window = test::InputsFor(pages);
    in.Complete = complete;
    in.Version = {12, 3, 4};
    return BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in).Lines();
  }

  // The lines from the one that begins with `first` up to the one before
  // the one that begins with `end` (or the end).
  static Lines Slice(const Lines& all, const std::string& first, const std::string& end) {
    return test::SliceLines(all, first, end);
  }

  std::string Heading(int k) const { return "\"" + ReadDataFileTemplate(doc_->Session.OutTemplate).Headings.at(k) + "\""; }

  testsupport::TempFolder work_{"csv_export"};
  std::unique_ptr<FrameDoc> doc_;
};

TEST_F(CsvExport, TheHeaderRecordNamesTheVariant) {
  for (const bool complete : {false, true}) {
    EXPECT_EQ(Export(complete).at(0),
              std::string("\"計算タイトル\",\"T\",\"ファイル名，作成日付\",\"[portal(長期)]-2026/5/7\",\"ゼンク12－立体\","
                          "\"Ver12.3.4\",\"出力テンプレート設定(0=反映する,1=反映しない)\",") +
                  (complete ? "1" : "0"));
  }
}

TEST_F(CsvExport, InputSectionsOfTheCompleteVariant) {
  const Lines all = Export(true);
  struct Case {
    const char* first;
    const char* end;
    Lines lines;
  } cases[] = {
      {"\"節点数\"", "\"節点No\"",
       {"\"節点数\",\"要素数\",\"総質量(kg)\",\"材質グループ\",\"グループコメント\"", "3,2,\"\",\"鉄骨\",\"鋼材の材質\""}},
      {"\"節点No\",\"X座標", "\"要素No\"",
       {"\"節点No\",\"X座標(mm)\",\"Y座標(mm)\",\"Z座標(mm)\",\"支持の種類\",\"質量(kg)\",\"注目フラグ\"",
        "\"1\",\" 0\",\" 0\",\" 0\",\"全固定\",\"0\",\"\"", "\"A2\",\" 0\",\" 0\",\" 3000\",\"自由\",\".5\",\"A\"",
        "\"3\",\" 4000\",\" 0\",\" 3000\",\"ピン支持\",\"0\",\"\"",
        // The complete variant writes the headers of the empty tables.
        "\"バネ支持節点No\",\"Ｘ軸バネ定数(N/mm)\",\"Ｙ軸バネ定数(N/mm)\",\"Ｚ軸バネ定数(N/mm)\"",
        "\"回転バネ支持節点No\",\"Ｘ軸バネ定数(N･mm/rad)\",\"Ｙ軸バネ定数(N･mm/rad)\",\"Ｚ軸バネ定数(N･mm/rad)\"",
        "\"強制変位節点No\",\"DfX(mm)\",\"DfY(mm)\",\"DfZ(mm)\",\"AfX(deg)\",\"AfY(deg)\",\"AfZ(deg)\"",
        "\"接合節点No1\",\"接合節点No2\",\"Ｘ座標(mm)\",\"Ｙ座標(mm)\",\"Ｚ座標(mm)\",\"接合条件\""}},
      {"\"要素No\",\"始点節点\",\"終点節点\",\"材料No\",\"回転角", "\"材料No\"",
       {"\"要素No\",\"始点節点\",\"終点節点\",\"材料No\",\"回転角(deg) \",\"反転無し\"", "1,1,2,1,0", "2,2,3,1,90"}},
      {"\"材料No\"", "\"荷重PNo\"",
       {"\"材料No\",\"材料名称\",\"材質\",\"縦弾性係数(N/mm2)\",\"ポアソン比\",\"密度(g/cm3)\",\"付加質量(kg/m)\","
        "\"引張り長期許容応力度(N/mm2)\",\"圧縮長期許容応力度(N/mm2)\",\"曲げ長期許容応力度(N/mm2)\","
        "\"せん断長期許容応力度(N/mm2)\",\"ねじり長期許容応力度(N/mm2)\",\"断面名称\",\"サイズ\",\"断面積(mm2)\","
        "\"Ay(mm2)\",\"Az(mm2)\",\"IyB(mm4)\",\"IzB(mm4)\",\"IxB'(mm4)\",\"ZyB(mm3)\",\"ZzB(mm3)\",\"ZxB'(mm3)\","
        "\"ｉｅ(mm)\",\"トラス部材の設定\"",
        "1,\"柱\",\"SS400 一般構造用\",\" 205000\",\" 0\",\" 0\",\" 0\",\" 235\",\" 235\",\" 235\",\" 135\",\" 135\","
        "\"H-200x100\",\"200x100x5.5x8\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\"無し\""}},
      {"\"荷重PNo\"", "\"最大総変位",
       {"\"荷重PNo\",\"荷重パターン名称\",\"加速度ＧＸ(G)\",\"加速度ＧＹ(G)\",\"加速度ＧＺ(G)\",\"傾斜要素対象長さ(分布荷重)\"",
        "1,\"長期\",\"0\",\"0\",\"-1\",\"基準軸投影長\"",
        "\"節点No\",\"集中荷重X(N)\",\"集中荷重Y(N)\",\"集中荷重Z(N)\",\"ﾓｰﾒﾝﾄ荷重X(N･mm)\",\"ﾓｰﾒﾝﾄ荷重Y(N･mm)\","
        "\"ﾓｰﾒﾝﾄ荷重Z(N･mm)\"",
        "2,\" 10\",\" 0\",\"-5\",\" 0\",\" 0\",\" 0\"", "3,\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 1\"",
        "\"要素No\",\"始点節点\",\"終点節点\",\"材料No\",\"分布荷重X(N/mm)\",\"分布荷重Y(N/mm)\",\"分布荷重Z(N/mm)\"",
        "2,\"2\",\"3\",\"1\",\" 0\",\" 0\",\"-1.5\"",
        "\"設定No\",\"始点節点\",\"終点節点\",\"台形分布荷重X(N/mm)\",\"台形分布荷重Y(N/mm)\",\"台形分布荷重Z(N/mm)\""}},
      {"\"計算精度\"", "",
       {"\"計算精度\",\"標準(4)\",\"せん断応力算出条件\",\"全断面を使用\"",
        "\"単位一覧\",\"変位\",\"変位角\",\"荷重\",\"長さ\",\"モーメント\",\"応力\"",
        "\"\",\"mm\",\"deg\",\"N\",\"mm\",\"N･mm\",\"N/mm2\"", "\"コメント\",\"c\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Slice(all, c.first, c.end), c.lines) << c.first;
}

TEST_F(CsvExport, TheTemplateVariantWritesHeadingsAndLeavesOutEmptyTables) {
  const Lines all = Export(false);
  EXPECT_EQ(all.at(1), Heading(1));
  // The node section ends with its nodes: no headers of empty tables.
  const Lines nodes = Slice(all, "\"節点No\",\"X座標", Heading(3));
  EXPECT_EQ(nodes.size(), 4u);
  EXPECT_EQ(Slice(all, Heading(41), Heading(9)), Lines{Heading(41)});
}

TEST_F(CsvExport, NodeResultsOfTheCompleteVariant) {
  EXPECT_EQ(Slice(Export(true), "\"最大総変位", "\"最大曲げ"),
            (Lines{"\"最大総変位(mm)\",\" 10\",\"発生Ｘ座標(mm)\",\"0\",\"発生Ｙ座標(mm)\",\"0\",\"発生Ｚ座標(mm)\",\"3000\"",
                   "\"節点No\",\"総変位δ(mm)\",\"変位δx(mm)\",\"変位δy(mm)\",\"変位δz(mm)\",\"変位角θx(deg)\","
                   "\"変位角θy(deg)\",\"変位角θz(deg)\"",
                   "\"1\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\"",
                   "\"2\",\" 10\",\" 6\",\" 0\",\"-8\",\" 0\",\" 0\",\" 0\"",
                   "\"3\",\" 8.5\",\" 8.5\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\"",
                   "\"節点No\",\"総反力 Ｆ(N)\",\"反力Ｆx(N)\",\"反力Ｆy(N)\",\"反力Ｆz(N)\",\"反ﾓｰﾒﾝﾄＭx(N･mm)\","
                   "\"反ﾓｰﾒﾝﾄＭy(N･mm)\",\"反ﾓｰﾒﾝﾄＭz(N･mm)\"",
                   "\"1\",\" 10\",\"-10\",\" 0\",\" 5\",\" 0\",\" 0\",\" 100\"",
                   "\"3\",\" 9.995\",\" 0\",\" 0\",\" 2\",\" 0\",\" 0\",\"*****\"",
                   "\"節点No1\",\"節点No2\",\"接合条件\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""}));
}

TEST_F(CsvExport, DisplacementMarksAndFilter) {
  struct Case {
    int mark, max, filter, filterPercent;
    Lines rows;  // the header and the rows after the heading
  } cases[] = {
      // Large marks at 80 %, the maximum mark replacing it on node 2.
      {1, 1, 0, 0,
       {"\"節点No\",\"総変位δ(mm)\",\"\",\"変位δx(mm)\",\"変位δy(mm)\",\"変位δz(mm)\",\"変位角θx(deg)\","
        "\"変位角θy(deg)\",\"変位角θz(deg)\"",
        "\"1\",\" 0\",\"\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\"",
        "\"2\",\" 10\",\"(MAX)\",\" 6\",\" 0\",\"-8\",\" 0\",\" 0\",\" 0\"",
        "\"3\",\" 8.5\",\"(BIG)\",\" 8.5\",\" 0\",\" 0\",\" 0\",\" 0\",\" 0\""}},
      // The filter alone: no mark fields, rows above 85 % (strict) kept.
      {0, 0, 1, 85,
       {"\"節点No\",\"総変位δ(mm)\",\"変位δx(mm)\",\"変位δy(mm)\",\"変位δz(mm)\",\"変位角θx(deg)\","
        "\"変位角θy(deg)\",\"変位角θz(deg)\"",
        "\"2\",\" 10\",\" 6\",\" 0\",\"-8\",\" 0\",\" 0\",\" 0\""}},
  };
  for (const Case& c : cases) {
    SetOption(*doc_, 43, c.mark, 80);
    SetCell(*doc_, 43, 7, "BIG");
    SetOption(*doc_, 44, c.max);
    SetCell(*doc_, 44, 4, "MAX");
    SetOption(*doc_, 42, c.filter, c.filterPercent);
    const Lines all = Export(false);
    const Lines got = Slice(all, Heading(7), Heading(8));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(Lines(got.begin() + 1, got.end()), c.rows) << c.mark << c.max << c.filter;
  }
}

TEST_F(CsvExport, ReactionsOfFreeNodesThatCarryOneAndMarksByColumn) {
  // Node 2 is free, yet the grid shows a reaction for it (a spring): it is
  // listed. Each column is marked against its own maximum.
  test::PutCells(doc_->View.Grids.GridNode, 2, 8, {" 0", " 0", " 0", " 1", " 0", " 0", " 0"});
  SetOption(*doc_, 51, 1, 50);
  SetCell(*doc_, 51, 7, "R");
  SetOption(*doc_, 44, 1);
  SetCell(*doc_, 44, 4, "M");
  const Lines got = Slice(Export(false), Heading(8), Heading(41));
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[1], "\"節点No\",\"総反力 Ｆ(N)\",\"\",\"反力Ｆx(N)\",\"\",\"反力Ｆy(N)\",\"\",\"反力Ｆz(N)\",\"\","
                    "\"反ﾓｰﾒﾝﾄＭx(N･mm)\",\"\",\"反ﾓｰﾒﾝﾄＭy(N･mm)\",\"\",\"反ﾓｰﾒﾝﾄＭz(N･mm)\",\"\"");
  EXPECT_EQ(got[2], "\"1\",\" 10\",\"(M)\",\"-10\",\"(M)\",\" 0\",\"\",\" 5\",\"(M)\",\" 0\",\"\",\" 0\",\"\",\" 100\",\"(M)\"");
  EXPECT_EQ(got[3], "\"2\",\" 0\",\"\",\" 0\",\"\",\" 0\",\"\",\" 1\",\"\",\" 0\",\"\",\" 0\",\"\",\" 0\",\"\"");
  EXPECT_EQ(got[4], "\"3\",\" 9.995\",\"(M)\",\" 0\",\"\",\" 0\",\"\",\" 2\",\"\",\" 0\",\"\",\" 0\",\"\",\"*****\",\"\"");
}

TEST_F(CsvExport, ResultMaximaPairBendingWithShear) {
  ResultView& v = doc_->View.ResultPages;
  v.LblMaxResult = {" 90", " 180", " 1.3", " 20", " 4", " -"};
  v.LblMaxResultENo = {"1", "1", "2", "2", "1", ""};
  const Lines expected{
      "\"最大曲げﾓｰﾒﾝﾄ(N･mm)\",\" 90\",\"発生要素No\",\"1\",\"最大せん断力(N)\",\" 20\",\"発生要素No\",\"2\"",
      "\"最大曲げ応力(N/mm2)\",\" 180\",\"発生要素No\",\"1\",\"最大せん断応力(N/mm2)\",\" 4\",\"発生要素No\",\"1\"",
      "\"最小曲げ応力安全率\",\" 1.3\",\"発生要素No\",\"2\",\"最小せん断応力安全率\",\" -\",\"発生要素No\",\"\""};
  EXPECT_EQ(Slice(Export(true), "\"最大曲げ", "\"要素No"), expected) << "the member sections follow";
  Lines withHeading{Heading(9)};
  withHeading.insert(withHeading.end(), expected.begin(), expected.end());
  EXPECT_EQ(Slice(Export(false), Heading(9), Heading(10)), withHeading);
  SetCell(*doc_, 54, 2, "1");  // the maxima left out
  EXPECT_TRUE(Slice(Export(false), "\"最大曲げ", "").empty());
}

TEST_F(CsvExport, OmitFlagsLeaveOutTheirSections) {
  SetCell(*doc_, 40, 2, "1");  // displacements and reactions
  SetCell(*doc_, 2, 2, "1");   // basic data
  const Lines all = Export(false);
  for (const int h : {1, 7, 8}) EXPECT_TRUE(Slice(all, Heading(h), "").empty()) << h;
  for (const int h : {2, 6, 41}) EXPECT_FALSE(Slice(all, Heading(h), "").empty()) << h;
  // The complete variant ignores the template.
  EXPECT_FALSE(Slice(Export(true), "\"節点数\"", "").empty());
}

TEST_F(CsvExport, PagesWithoutTheirSelectionAreRefused) {
  struct Case {
    ShownPages pages;
    const char* title;
  } cases[] = {
      {{1, 0, 2, 0}, "個別要素詳細ＣＳＶ出力"},
      {{1, 0, 2, 1}, "通り別詳細ＣＳＶ出力"},
      {{2, 0, 0, 0}, "材料集計表ＣＳＶ出力"},
      {{1, 0, 3, 0}, "材料別詳細ＣＳＶ出力"},
  };
  // The detail, quantity and material grids with their caption row alone.
  for (FlexGridModel* g : {&doc_->View.Grids.GridNode2, &doc_->View.Grids.GridShuukei, &doc_->View.Grids.GridForce3}) g->SetRows(1);
  for (const Case& c : cases) {
    const std::optional<CsvRefusal> r = CsvPageRefusal(doc_->View.Grids, c.pages);
    ASSERT_TRUE(r.has_value()) << c.title;
    EXPECT_EQ(r->Title, c.title);
  }
  EXPECT_FALSE(CsvPageRefusal(doc_->View.Grids, {1, 0, 0, 0}).has_value());
  // The input page shown: no refusal whatever the hidden result page says.
  EXPECT_FALSE(CsvPageRefusal(doc_->View.Grids, {0, 0, 3, 0}).has_value());
}

// Every record read back by Python's csv module into the texts written,
// names with commas, quotes and line breaks included.
TEST_F(CsvExport, PythonsCsvReaderReadsTheCellsBack) {
  doc_->Model.Model.Title = "a,\"b\"";
  doc_->Model.Model.Comment = "line 1\r\nline \"2\", end";
  doc_->Model.Model.Materials.Rec[1].Name = "柱,\"H\"";
  CsvExportInputs in;
  in.Window = test::InputsFor({1, 0, 0, 0});
  const csv::CsvFile file = BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in);
  const std::string path = (work_.Path() / "out.csv").string();
  file.SaveAs(path);

  const std::vector<std::string> rows = testsupport::PythonCsvRows(path);
  ASSERT_EQ(rows.size(), file.Lines().size());
  EXPECT_EQ(rows.front().rfind(R"(["計算タイトル", "a,\"b\"", )", 0), 0u) << rows.front();
  EXPECT_EQ(rows.back(), R"(["コメント", "line 1\r\nline \"2\", end"])");
  bool material = false;
  for (const std::string& r : rows) material = material || r.rfind(R"(["1", "柱,\"H\"", )", 0) == 0;
  EXPECT_TRUE(material);
}

}  // namespace
}  // namespace frame
