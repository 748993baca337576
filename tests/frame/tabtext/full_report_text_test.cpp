// The tab-separated full report, built from a small model whose result
// grids and captions a test fills by hand, so that each rule shows in the
// lines it decides: the title line and the input sections, the node
// results with their marks and filters, the member sections with theirs,
// the closing lines, and the sections the template leaves out or heads;
// then the sample model, calculated, against its own result grids.

#include "frame/tabtext/full_report_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/files/model_files.h"
#include "frame/report/report_template.h"
#include "frame/results/member_result_grid.h"
#include "frame/document/unit_labels.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using platform::FlexGridModel;
using Lines = std::vector<std::string>;

// The lines of a text, each of which must end in CR LF.
Lines SplitLines(const std::string& text) {
  Lines out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF: " << text.substr(at);
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  for (const std::string& l : out) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
  return out;
}

Lines Slice(const Lines& all, const std::string& first, const std::string& end) {
  return test::SliceLines(all, first, end);
}

JointRecord Joint(double x, double z, const char* p, const char* r, const char* b) {
  JointRecord j;
  j.Node1 = 2;
  j.Node2 = 3;
  j.X = x;
  j.Z = z;
  j.PositionConstraint = p;
  j.RotationConstraint = r;
  j.ReferenceFrame = b;
  return j;
}

std::string Joined(std::initializer_list<std::string> cells) {
  std::string line;
  bool first = true;
  for (const std::string& c : cells) {
    if (!first) line += '\t';
    first = false;
    line += c;
  }
  return line;
}

// Cell k (from 0) of a line.
std::string CellOf(const std::string& line, int k) {
  std::size_t at = 0;
  for (int i = 0; i < k; ++i) at = line.find('\t', at) + 1;
  return line.substr(at, line.find('\t', at) - at);
}

class FullReport : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
    // Node 2 shows its attention flag; the grid's hidden last column holds
    // the node numbers.
    doc_->View.Grids.GridNode.SetTextMatrix(2, 0, "A2");
    ResultView& v = doc_->View.ResultPages;
    v.LblMaxResult = {" 90", " 180", " 1.3", " 20", " 4", " -"};
    v.LblMaxResultENo = {"1", "1", "2", "2", "1", ""};
    doc_->Model.ClcSet.ChkCompStress = 0;

    FlexGridModel& f = doc_->View.Grids.GridForce;
    f.SetRows(1);
    f.SetCols(40);
    WriteMemberGridHeaders(MakeUnitLabels(doc_->Model.Model.Units, "(kg)", doc_->Session.Settings.SectionUnitLabels), f);
  }

  // A member row of GridForce: every result cell " 0" but those given.
  void ForceRow(const std::string& elem, const std::string& node, const std::map<int, std::string>& cells) {
    FlexGridModel& f = doc_->View.Grids.GridForce;
    const int r = f.Rows();
    f.SetRows(r + 1);
    f.SetTextMatrix(r, 0, elem);
    f.SetTextMatrix(r, 1, node);
    f.SetTextMatrix(r, 2, "1");
    for (int c = 3; c <= 38; ++c) f.SetTextMatrix(r, c, " 0");
    for (const auto& [c, text] : cells) f.SetTextMatrix(r, c, text);
  }

  std::string Caption(int c) const { return doc_->View.Grids.GridForce.TextMatrix(0, c); }

  std::string Text(bool withTemplate) const {
    FullReportInputs in;
    in.Window = test::InputsFor({1, 0, 1, 0});
    in.Version = {12, 3, 4};
    std::string text = "before\r\n";
    AppendFullReport(text, doc_->Model, doc_->Session, doc_->View, in, withTemplate);
    EXPECT_EQ(text.rfind("before\r\n", 0), 0u);
    return text.substr(8);
  }
  Lines Report(bool withTemplate) const { return SplitLines(Text(withTemplate)); }

  void Omit(int k, bool on = true) { test::SetTemplateCell(*doc_, kOutTemplateFlagLines.at(static_cast<std::size_t>(k)).Line, 2, on ? "1" : "0"); }
  void NoHeading(int h) {
    const OutTemplateCell at = KomokuSwitchCell(h);
    test::SetTemplateCell(*doc_, at.Line, at.Field, "1");
  }
  void SetHeading(int h, const std::string& text) {
    const OutTemplateCell at = KomokuTextCell(h);
    test::SetTemplateCell(*doc_, at.Line, at.Field, text);
  }
  std::string Heading(int h) const { return ReadDataFileTemplate(doc_->Session.OutTemplate).Headings.at(h); }
  // An option line of the template: its switch, its percentage, its mark.
  void Option(int line, int on, int percent, const std::string& mark = {}) {
    test::SetTemplateCell(*doc_, line, 2, std::to_string(on));
    if (line == 44) {
      test::SetTemplateCell(*doc_, line, 4, mark);
      return;
    }
    test::SetTemplateCell(*doc_, line, 4, std::to_string(percent));
    if (!mark.empty()) test::SetTemplateCell(*doc_, line, 7, mark);
  }
  static constexpr int kDispFilter = 42, kDispMark = 43, kMaxMark = 44, kReactionFilter = 50, kReactionMark = 51,
                       kStressFilter = 59, kStressMark = 60;

  testsupport::TempFolder work_{"full_report"};
  std::unique_ptr<FrameDoc> doc_;
};

TEST_F(FullReport, EveryLineEndsInCrLfAndTheTitleLineComesFirst) {
  for (const bool tpl : {false, true}) {
    const std::string text = Text(tpl);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(SplitLines(text).at(0),
              "計算タイトル\tT\tファイル名，作成日付\t[portal(長期)]-2026/5/7\tゼンク12－立体\tVer12.3.4");
  }
}

TEST_F(FullReport, InputSectionsWithoutTheTemplate) {
  const Lines all = Report(false);
  struct Case {
    const char* first;
    const char* end;
    Lines lines;
  } cases[] = {
      {"節点数", "節点No", {"節点数\t要素数\t総質量(kg)\t材質グループ\tグループコメント", "3\t2\t\t鉄骨\t鋼材の材質"}},
      {"節点No\tX座標", "要素No",
       {"節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類\t質量(kg)\t注目フラグ", "1\t 0\t 0\t 0\t全固定\t0\t",
        "A2\t 0\t 0\t 3000\t自由\t.5\tA", "3\t 4000\t 0\t 3000\tピン支持\t0\t",
        // Without the template the empty tables keep their caption rows.
        "バネ支持節点No\tＸ軸バネ定数(N/mm)\tＹ軸バネ定数(N/mm)\tＺ軸バネ定数(N/mm)",
        "回転バネ支持節点No\tＸ軸バネ定数(N･mm/rad)\tＹ軸バネ定数(N･mm/rad)\tＺ軸バネ定数(N･mm/rad)",
        "強制変位節点No\tDfX(mm)\tDfY(mm)\tDfZ(mm)\tAfX(deg)\tAfY(deg)\tAfZ(deg)",
        "接合節点No1\t接合節点No2\tＸ座標(mm)\tＹ座標(mm)\tＺ座標(mm)\t接合条件"}},
      {"要素No\t始点節点", "材料No",
       {"要素No\t始点節点\t終点節点\t材料No\t回転角(deg)\t反転無し", "1\t1\t2\t1\t0", "2\t2\t3\t1\t90"}},
      {"材料No", "荷重PNo",
       {"材料No\t材料名称\t材質\t縦弾性係数(N/mm2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t"
        "引張り長期許容応力度(N/mm2)\t圧縮長期許容応力度(N/mm2)\t曲げ長期許容応力度(N/mm2)\t"
        "せん断長期許容応力度(N/mm2)\tねじり長期許容応力度(N/mm2)\t断面名称\tサイズ\t断面積(mm2)\tAy(mm2)\tAz(mm2)\t"
        "IyB(mm4)\tIzB(mm4)\tIxB'(mm4)\tZyB(mm3)\tZzB(mm3)\tZxB'(mm3)\tｉｅ(mm)\tトラス部材の設定",
        "1\t柱\tSS400 一般構造用\t 205000\t 0\t 0\t 0\t 235\t 235\t 235\t 135\t 135\tH-200x100\t200x100x5.5x8\t"
        " 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t無し"}},
      {"荷重PNo", "最大総変位",
       {"荷重PNo\t荷重パターン名称\t加速度ＧＸ(G)\t加速度ＧＹ(G)\t加速度ＧＺ(G)\t傾斜要素対象長さ(分布荷重)",
        "1\t長期\t0\t0\t-1\t基準軸投影長",
        "節点No\t集中荷重X(N)\t集中荷重Y(N)\t集中荷重Z(N)\tﾓｰﾒﾝﾄ荷重X(N･mm)\tﾓｰﾒﾝﾄ荷重Y(N･mm)\tﾓｰﾒﾝﾄ荷重Z(N･mm)",
        "2\t 10\t 0\t-5\t 0\t 0\t 0", "3\t 0\t 0\t 0\t 0\t 0\t 1",
        "要素No\t始点節点\t終点節点\t材料No\t分布荷重X(N/mm)\t分布荷重Y(N/mm)\t分布荷重Z(N/mm)",
        "2\t2\t3\t1\t 0\t 0\t-1.5",
        "設定No\t始点節点\t終点節点\t台形分布荷重X(N/mm)\t台形分布荷重Y(N/mm)\t台形分布荷重Z(N/mm)"}},
      {"計算精度", "",
       {"計算精度\t標準(4)\tせん断応力算出条件\t全断面を使用", "単位一覧\t変位\t変位角\t荷重\t長さ\tモーメント\t応力",
        "\tmm\tdeg\tN\tmm\tN･mm\tN/mm2", "コメント\tc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Slice(all, c.first, c.end), c.lines) << c.first;
}

TEST_F(FullReport, SupportTablesJointsAndTheCentreOfGravity) {
  ModelTables& m = doc_->Model.Model;
  m.Springs.Count = 1;
  m.Springs.EntryNode[1] = 3;
  m.Springs.K[3] = {0, 0, 50000};
  m.Kyousei.Count = 1;
  m.Kyousei.EntryNode[1] = 1;
  m.Kyousei.Values[1] = {"", "", "-2", "", "", ""};
  m.Joints.Count = 3;
  m.Joints.Rec[1] = Joint(0.5, 3000, "全拘束", "全回転", "全体座標");
  m.Joints.Rec[2] = Joint(0, 0, "全可動", "全回転", "要素座標");
  m.Joints.Rec[3] = Joint(0, 0, "全拘束", "Ｙ回転", "要素座標");
  doc_->Model.Juusin.Valid = 1;
  doc_->Model.Juusin.Show = 1;
  doc_->Model.Juusin.X = 2000;
  doc_->Model.Juusin.Z = 1500;
  const Lines expected{"CG\t 2000\t 0\t 1500\t<重心座標\t\t",
                       "バネ支持節点No\tＸ軸バネ定数(N/mm)\tＹ軸バネ定数(N/mm)\tＺ軸バネ定数(N/mm)",
                       "3\t 0\t 0\t 50000",
                       "強制変位節点No\tDfX(mm)\tDfY(mm)\tDfZ(mm)\tAfX(deg)\tAfY(deg)\tAfZ(deg)",
                       "1\t\t\t-2\t\t\t",
                       "接合節点No1\t接合節点No2\tＸ座標(mm)\tＹ座標(mm)\tＺ座標(mm)\t接合条件",
                       "2\t3\t0.5\t0\t3000\tピン接合",
                       "2\t3\t0\t0\t0\t接合無効",
                       "2\t3\t0\t0\t0\t全拘束:Ｙ回転:要素座標"};
  // With the template the empty rotation-spring table leaves nothing.
  EXPECT_EQ(Slice(Report(true), "CG", Heading(3)), expected);
  doc_->Model.Juusin.Show = 0;
  EXPECT_TRUE(Slice(Report(true), "CG", "").empty());
}

TEST_F(FullReport, TheTemplateHeadsSectionsAndLeavesOutEmptyTables) {
  const Lines all = Report(true);
  EXPECT_EQ(all.at(1), Heading(1));
  // The node section ends with its nodes: no captions of empty tables.
  EXPECT_EQ(Slice(all, "節点No\tX座標", Heading(3)).size(), 4u);
  // No trapezoid sets: the load section ends with the distributed loads.
  EXPECT_EQ(Slice(all, "要素No\t始点節点\t終点節点\t材料No\t分布荷重", Heading(6)).size(), 2u);
  // No joints: no transfer-force section, not even its heading.
  EXPECT_TRUE(Slice(all, Heading(41), "").empty());
  EXPECT_TRUE(Slice(all, "節点No1", "").empty());
  // Without the template its caption row stands alone.
  EXPECT_EQ(Slice(Report(false), "節点No1", "最大曲げ").size(), 1u);
}

TEST_F(FullReport, HeadingLinesFollowTheirFlagsAndTexts) {
  SetHeading(5, "");
  NoHeading(1);
  const Lines all = Report(true);
  EXPECT_EQ(all.at(1), "節点数\t要素数\t総質量(kg)\t材質グループ\tグループコメント");
  // An empty heading text is an empty line before the caption row.
  const Lines load = Slice(all, "1\t柱", "荷重PNo");
  ASSERT_EQ(load.size(), 2u);
  EXPECT_EQ(load[1], "");
  for (const std::string& l : Report(false)) EXPECT_NE(l, Heading(2));
}

TEST_F(FullReport, EveryOmitFlagLeavesOnlyTheTitleLine) {
  for (int k = 1; k <= 41; ++k) Omit(k);
  EXPECT_EQ(Report(true).size(), 1u);
  // Without the template every section is there.
  EXPECT_FALSE(Slice(Report(false), "節点数", "").empty());
  EXPECT_FALSE(Slice(Report(false), "コメント", "").empty());
}

TEST_F(FullReport, OmitFlagsLeaveOutTheirSections) {
  struct Case {
    std::vector<int> omit;
    std::vector<const char*> gone, kept;  // first cells of caption rows
  } cases[] = {
      {{2}, {"節点No\tX座標"}, {"要素No\t始点節点", "節点数"}},
      {{9}, {"節点No\t総変位", "節点No\t総反力"}, {"最大総変位", "最大曲げ"}},
      {{10}, {"節点No\t総変位"}, {"節点No\t総反力"}},
      {{8, 12}, {"最大総変位", "最大曲げ"}, {"節点No\t総変位"}},
      {{13}, {"要素No\t節点No\t材料No\t曲げ", "要素No\t節点No\t材料No\t軸力"}, {"要素No\t節点No\t材料No\t相当曲げ"}},
      {{20}, {"要素No\t節点No\t材料No\t相当曲げ", "要素No\t節点No\t材料No\t合成"}, {"要素No\t節点No\t材料No\t曲げ"}},
      {{26}, {"計算精度", "単位一覧"}, {"コメント"}},
      {{26, 27}, {"計算精度", "コメント"}, {"要素No\t節点No\t材料No\t合成"}},
      {{25}, {"計算精度", "コメント"}, {}},
  };
  for (const Case& c : cases) {
    for (int k = 1; k <= 41; ++k) Omit(k, false);
    for (const int k : c.omit) Omit(k);
    const Lines all = Report(true);
    for (const char* g : c.gone) EXPECT_TRUE(Slice(all, g, "").empty()) << c.omit.front() << " " << g;
    for (const char* k : c.kept) EXPECT_FALSE(Slice(all, k, "").empty()) << c.omit.front() << " " << k;
  }
  // Omit 26 alone keeps heading 17 before the comment; with 27 it goes too.
  for (int k = 1; k <= 41; ++k) Omit(k, false);
  Omit(26);
  EXPECT_EQ(Slice(Report(true), Heading(17), ""), (Lines{Heading(17), "コメント\tc"}));
  Omit(27);
  EXPECT_TRUE(Slice(Report(true), Heading(17), "").empty());
}

TEST_F(FullReport, MaterialTablesOfTheTemplate) {
  ModelTables& m = doc_->Model.Model;
  m.Materials.Rec[200] = m.Materials.Rec[1];
  m.Materials.Rec[200].Grade = " SS400";
  m.Materials.Rec[200].TrussKind = 2;
  // One line: the grade's symbol, the one-line truss texts.
  test::SetTemplateCell(*doc_, 17, 8, "1");
  Omit(5);
  EXPECT_EQ(Slice(Report(true), "材料No", Heading(5)),
            (Lines{"材料No\t材料名称\t材質記号\t断面名称\tサイズ\tトラス部材の設定",
                   "1\t柱\tSS400\tH-200x100\t200x100x5.5x8\t　 無し", "200\t柱\t SS400\tH-200x100\t200x100x5.5x8\tブレース材"}));
  // Omit 5 leaves out the added mass and the strengths in the space build.
  test::SetTemplateCell(*doc_, 17, 8, "0");
  const Lines reduced = Slice(Report(true), "材料No", Heading(5));
  ASSERT_EQ(reduced.size(), 3u);
  EXPECT_EQ(reduced[0],
            "材料No\t材料名称\t材質\t縦弾性係数(N/mm2)\tポアソン比\t密度(g/cm3)\t断面名称\tサイズ\t断面積(mm2)\t"
            "Ay(mm2)\tAz(mm2)\tIyB(mm4)\tIzB(mm4)\tIxB'(mm4)\tZyB(mm3)\tZzB(mm3)\tZxB'(mm3)\tｉｅ(mm)\tトラス部材の設定");
  EXPECT_EQ(reduced[1], "1\t柱\tSS400 一般構造用\t 205000\t 0\t 0\tH-200x100\t200x100x5.5x8\t 0\t 0\t 0\t 0\t 0\t"
                        " 0\t 0\t 0\t 0\t 0\t無し");
  // The plane build keeps them.
  doc_->Session.Build.PlaneBuild = true;
  EXPECT_NE(Slice(Report(true), "材料No", Heading(5))[0].find("付加質量"), std::string::npos);
}

TEST_F(FullReport, ShortTermStrengths) {
  struct Case {
    int safetyClass;
    const char* word;
    const char* caption;  // of the tension strength
    const char* value;
  } cases[] = {
      {1, "長期許容応力度", "引張り短期許容応力度(N/mm2)", " 352.5"},
      {1, "許容応力度", "引張り許容応力度(N/mm2)", " 235"},
      {0, "長期許容応力度", "引張り長期許容応力度(N/mm2)", " 235"},
  };
  for (const Case& c : cases) {
    doc_->Model.Model.Patterns.Rec[1].SafetyClass = static_cast<std::int16_t>(c.safetyClass);
    doc_->Model.Grades.Groups[0].StrengthTitle = c.word;
    const Lines mats = Slice(Report(false), "材料No", "荷重PNo");
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(CellOf(mats[0], 7), c.caption);
    EXPECT_EQ(CellOf(mats[1], 7), c.value);
    EXPECT_EQ(CellOf(mats[1], 3), " 205000");  // E is never scaled
  }
}

TEST_F(FullReport, NodeResultsWithoutTheTemplate) {
  EXPECT_EQ(Slice(Report(false), "最大総変位", "最大曲げ"),
            (Lines{"最大総変位(mm)\t 10\t発生Ｘ座標(mm)\t0\t発生Ｙ座標(mm)\t0\t発生Ｚ座標(mm)\t3000",
                   "節点No\t総変位δ(mm)\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
                   "1\t 0\t 0\t 0\t 0\t 0\t 0\t 0", "A2\t 10\t 6\t 0\t-8\t 0\t 0\t 0", "3\t 8.5\t 8.5\t 0\t 0\t 0\t 0\t 0",
                   "節点No\t総反力 Ｆ(N)\t反力Ｆx(N)\t反力Ｆy(N)\t反力Ｆz(N)\t反ﾓｰﾒﾝﾄＭx(N･mm)\t反ﾓｰﾒﾝﾄＭy(N･mm)\t"
                   "反ﾓｰﾒﾝﾄＭz(N･mm)",
                   "1\t 10\t-10\t 0\t 5\t 0\t 0\t 100", "3\t 9.995\t 0\t 0\t 2\t 0\t 0\t*****",
                   "節点No1\t節点No2\t接合条件\t\t\t\t\t\t\t\t"}));
  EXPECT_EQ(Slice(Report(false), "最大曲げ", "要素No"),
            (Lines{"最大曲げﾓｰﾒﾝﾄ(N･mm)\t 90\t発生要素No\t1\t最大せん断力(N)\t 20\t発生要素No\t2",
                   "最大曲げ応力(N/mm2)\t 180\t発生要素No\t1\t最大せん断応力(N/mm2)\t 4\t発生要素No\t1",
                   "最小曲げ応力安全率\t 1.3\t発生要素No\t2\t最小せん断応力安全率\t -\t発生要素No\t"}));
}

TEST_F(FullReport, DisplacementMarksAndFilter) {
  struct Case {
    int mark, max, filter, filterPercent;
    double dmax;
    Lines rows;  // caption and rows after the heading
  } cases[] = {
      // Large marks at 80 %, the maximum mark replacing it on node 2.
      {1, 1, 0, 0, 10,
       {"節点No\t総変位δ(mm)\t\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
        "1\t 0\t\t 0\t 0\t 0\t 0\t 0\t 0", "A2\t 10\t(MAX)\t 6\t 0\t-8\t 0\t 0\t 0", "3\t 8.5\t(BIG)\t 8.5\t 0\t 0\t 0\t 0\t 0"}},
      // The filter alone: no mark cells; 8.5 is not above 85 % of 10.
      {0, 0, 1, 85, 10,
       {"節点No\t総変位δ(mm)\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
        "A2\t 10\t 6\t 0\t-8\t 0\t 0\t 0"}},
      // No displacement at all: the plain layout, whatever the switches.
      {1, 1, 0, 0, 0,
       {"節点No\t総変位δ(mm)\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
        "1\t 0\t 0\t 0\t 0\t 0\t 0\t 0", "A2\t 10\t 6\t 0\t-8\t 0\t 0\t 0", "3\t 8.5\t 8.5\t 0\t 0\t 0\t 0\t 0"}},
  };
  for (const Case& c : cases) {
    Option(kDispMark, c.mark, 80, "BIG");
    Option(kMaxMark, c.max, 0, "MAX");
    Option(kDispFilter, c.filter, c.filterPercent);
    doc_->View.ResultPages.Maxima.maxDisp = c.dmax;
    const Lines got = Slice(Report(true), Heading(7), Heading(8));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(Lines(got.begin() + 1, got.end()), c.rows) << c.mark << c.max << c.filter << c.dmax;
  }
}

// The reaction rows are those of supported nodes by the node each row
// shows, and each column's marks are measured against that column's own
// maximum, also when the total reaction is 0 everywhere.
TEST_F(FullReport, ReactionsTakeTheNodeOfTheRowAndMarkEachColumnByItsOwnMaximum) {
  FlexGridModel& g = doc_->View.Grids.GridNode;
  // A display group shows nodes 1 and 3 only: node 3 stands in row 2.
  g.SetRows(3);
  test::PutCells(g, 2, 0, {"3", " 8.5", " 8.5", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 9", " 0", " 0", " 0", "3"});
  test::PutCells(g, 1, 8, {" 0", "-10", " 0", " 6"});
  doc_->View.ResultPages.Maxima.reactionMax = {0, 0, 0, 10, 0, 10, 0, 0, 0, 100};
  Option(kReactionMark, 1, 50, "R");
  Option(kMaxMark, 1, 0, "M");
  const Lines got = Slice(Report(true), Heading(8), Heading(9));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[1], "節点No\t総反力 Ｆ(N)\t\t反力Ｆx(N)\t\t反力Ｆy(N)\t\t反力Ｆz(N)\t\t反ﾓｰﾒﾝﾄＭx(N･mm)\t\t"
                    "反ﾓｰﾒﾝﾄＭy(N･mm)\t\t反ﾓｰﾒﾝﾄＭz(N･mm)\t");
  EXPECT_EQ(got[2], "1\t 0\t\t-10\t(M)\t 0\t\t 6\t(R)\t 0\t\t 0\t\t 100\t(M)");
  EXPECT_EQ(got[3], "3\t 0\t\t 0\t\t 0\t\t 9\t(R)\t 0\t\t 0\t\t 0\t");
  // The filter keeps a row when any one column is large against its own
  // maximum: at 95 % node 1's Fx and Mz are, node 3's Fz (9 of 10) is not.
  Option(kReactionMark, 0, 0);
  Option(kMaxMark, 0, 0);
  Option(kReactionFilter, 1, 95);
  EXPECT_EQ(Slice(Report(true), Heading(8), Heading(9)),
            (Lines{Heading(8), "節点No\t総反力 Ｆ(N)\t反力Ｆx(N)\t反力Ｆy(N)\t反力Ｆz(N)\t反ﾓｰﾒﾝﾄＭx(N･mm)\t反ﾓｰﾒﾝﾄＭy(N･mm)\t"
                               "反ﾓｰﾒﾝﾄＭz(N･mm)",
                   "1\t 0\t-10\t 0\t 6\t 0\t 0\t 100"}));
}

TEST_F(FullReport, JointTransferForces) {
  ModelTables& m = doc_->Model.Model;
  m.Joints.Count = 1;
  m.Joints.Rec[1] = Joint(0, 3000, "全拘束", "全回転", "全体座標");
  FlexGridModel& g = doc_->View.Grids.GridSetuLoad;
  g.SetCols(11);
  test::PutCells(g, 0, 0, {"No1", "No2", "接合条件", "総伝達力ＴrＦ(N)", "ＴrＦx(N)", "ＴrＦy(N)", "ＴrＦz(N)",
                "総伝達ﾓｰﾒﾝﾄＴrＭ(N･mm)", "ＴrＭx(N･mm)", "ＴrＭy(N･mm)", "ＴrＭz(N･mm)"});
  test::PutCells(g, 1, 0, {"2", "3", "ピン接合", " 5", " 3", " 0", " 4", " 0", " 0", " 0", " 0"});
  const Lines expected{"節点No1\t節点No2\t接合条件\t総伝達力ＴrＦ(N)\tＴrＦx(N)\tＴrＦy(N)\tＴrＦz(N)\t"
                       "総伝達ﾓｰﾒﾝﾄＴrＭ(N･mm)\tＴrＭx(N･mm)\tＴrＭy(N･mm)\tＴrＭz(N･mm)",
                       "2\t3\tピン接合\t 5\t 3\t 0\t 4\t 0\t 0\t 0\t 0"};
  EXPECT_EQ(Slice(Report(false), "節点No1", "最大曲げ"), expected);
  Lines withHeading{Heading(41)};
  withHeading.insert(withHeading.end(), expected.begin(), expected.end());
  EXPECT_EQ(Slice(Report(true), Heading(41), Heading(9)), withHeading);
  Omit(41);
  EXPECT_TRUE(Slice(Report(true), "節点No1", "").empty());
}

TEST_F(FullReport, MemberSectionsWithoutTheTemplate) {
  ForceRow("1", "1", {{3, " 90"}, {4, " 180"}, {5, " 1.3"}, {9, " 7"}, {10, " 2"}, {11, " 60"}});
  ForceRow("1", "2", {{9, ""}, {10, ""}, {11, ""}});
  ForceRow("2", "2", {{9, "  "}, {19, "-3"}});
  const Lines all = Report(false);
  EXPECT_EQ(Slice(all, "要素No\t節点No\t材料No\t" + Caption(3), "要素No\t節点No\t材料No\t" + Caption(9)),
            (Lines{Joined({"要素No", "節点No", "材料No", Caption(3), Caption(4), Caption(5), Caption(6), Caption(7),
                           Caption(8)}),
                   "1\t1\t1\t 90\t 180\t 1.3\t 0\t 0\t 0", "1\t2\t1\t 0\t 0\t 0\t 0\t 0\t 0",
                   "2\t2\t1\t 0\t 0\t 0\t 0\t 0\t 0"}));
  // Torsion: only rows that show it, the node cell with the member's end.
  EXPECT_EQ(Slice(all, "要素No\t節点No\t材料No\t" + Caption(9), "要素No\t節点No\t材料No\t" + Caption(12)),
            (Lines{Joined({"要素No", "節点No", "材料No", Caption(9), Caption(10), Caption(11)}), "1\t1 > 2\t1\t 7\t 2\t 60"}));
  // Every section with its safety and buckling columns.
  EXPECT_EQ(Slice(all, "要素No\t節点No\t材料No\t" + Caption(18), "要素No\t節点No\t材料No\t" + Caption(24)),
            (Lines{Joined({"要素No", "節点No", "材料No", Caption(18), Caption(19), Caption(20), Caption(21), Caption(22),
                           Caption(23)}),
                   "1\t1\t1\t 0\t 0\t 0\t 0\t 0\t 0", "1\t2\t1\t 0\t 0\t 0\t 0\t 0\t 0", "2\t2\t1\t 0\t-3\t 0\t 0\t 0\t 0"}));
  EXPECT_FALSE(Slice(all, "要素No\t節点No\t材料No\t" + Caption(30), "").empty());
  EXPECT_FALSE(Slice(all, "要素No\t節点No\t材料No\t" + Caption(33), "計算精度").empty());
}

TEST_F(FullReport, EquivalentSectionsLeaveWhileEquivalentStressesAreNotUsed) {
  doc_->Model.ClcSet.ChkCompStress = 1;
  for (const bool tpl : {false, true}) {
    const Lines all = Report(tpl);
    EXPECT_TRUE(Slice(all, "要素No\t節点No\t材料No\t" + Caption(24), "").empty()) << tpl;
    EXPECT_TRUE(Slice(all, "要素No\t節点No\t材料No\t" + Caption(30), "").empty()) << tpl;
    EXPECT_FALSE(Slice(all, "要素No\t節点No\t材料No\t" + Caption(33), "").empty()) << tpl;
    if (tpl) {
      EXPECT_TRUE(Slice(all, Heading(14), "").empty());
      EXPECT_TRUE(Slice(all, Heading(15), "").empty());
    }
  }
}

TEST_F(FullReport, MarkedLayoutWithoutSafetyFactorsEndsInTheMarkCell) {
  ForceRow("1", "1", {{4, " 180"}, {7, " 10"}, {9, ""}, {10, " 2"}, {13, " 1"}, {16, " 4"}});
  ForceRow("2", "2", {{4, " 100"}, {7, " 20"}, {9, " 7"}, {10, " 1"}, {13, " 3"}, {16, " 1"}});
  ResultMaxima& x = doc_->View.ResultPages.Maxima;
  x.stressMax[2] = 180;  // σyB
  x.stressMax[3] = 20;   // σzB
  x.stressMax[1] = 1.5;  // τxB
  x.stressMax[4] = 3;    // τyB
  x.stressMax[5] = 4;    // τzB
  Option(kStressMark, 1, 50, "S");
  Option(kMaxMark, 1, 0, "M");
  Omit(14);
  const Lines all = Report(true);
  EXPECT_EQ(Slice(all, Heading(10), Heading(11)),
            (Lines{Heading(10),
                   Joined({"要素No", "節点No", "材料No", Caption(3), Caption(4), "", Caption(6), Caption(7), ""}),
                   "1\t1\t1\t 0\t 180\t(M)\t 0\t 10\t", "2\t2\t1\t 0\t 100\t(S)\t 0\t 20\t(M)"}));
  // Torsion leaves out the row without a torsion moment.
  EXPECT_EQ(Slice(all, Heading(11), Heading(12)),
            (Lines{Heading(11), Joined({"要素No", "節点No", "材料No", Caption(9), Caption(10), ""}),
                   "2\t2 > 3\t1\t 7\t 1\t(S)"}));
  // Shear: each mark cell directly after its own column.
  EXPECT_EQ(Slice(all, Heading(12), Heading(13)),
            (Lines{Heading(12),
                   Joined({"要素No", "節点No", "材料No", Caption(12), Caption(13), "", Caption(15), Caption(16), ""}),
                   "1\t1\t1\t 0\t 1\t\t 0\t 4\t(M)", "2\t2\t1\t 0\t 3\t(M)\t 0\t 1\t"}));
  // An empty mark text keeps the cells, empty.
  Option(kStressMark, 1, 50, "");
  test::SetTemplateCell(*doc_, kStressMark, 7, "");
  Option(kMaxMark, 0, 0, "");
  EXPECT_EQ(Slice(Report(true), Heading(10), Heading(11)).at(3), "2\t2\t1\t 0\t 100\t\t 0\t 20\t");
}

// Positive and negative axial stresses are each measured against the
// extreme of their own sign: largest 50, smallest -200.
TEST_F(FullReport, AxialStressesAgainstTheExtremeOfTheirSign) {
  ForceRow("1", "1", {{19, " 40"}});
  ForceRow("1", "2", {{19, "-90"}});
  ForceRow("2", "2", {{19, "-200"}});
  ForceRow("2", "3", {{19, " 0"}});
  for (const int axialSign : {1, -1}) {
    // Which entry holds the positive extreme follows the sign convention
    // of the run.
    ResultMaxima& x = doc_->View.ResultPages.Maxima;
    x.stressMax[7] = axialSign == 1 ? 50 : -200;
    x.stressMax[6] = axialSign == 1 ? -200 : 50;
    Option(kStressMark, 1, 50, "S");
    Option(kMaxMark, 1, 0, "M");
    Option(kStressFilter, 0, 0);
    Omit(19);
    const Lines marked = Slice(Report(true), Heading(13), Heading(14));
    EXPECT_EQ(marked, (Lines{Heading(13), Joined({"要素No", "節点No", "材料No", Caption(18), Caption(19), "", Caption(20)}),
                             "1\t1\t1\t 0\t 40\t(S)\t 0", "1\t2\t1\t 0\t-90\t\t 0", "2\t2\t1\t 0\t-200\t(M)\t 0",
                             "2\t3\t1\t 0\t 0\t\t 0"}))
        << axialSign;
    Option(kStressMark, 0, 0);
    Option(kMaxMark, 0, 0);
    Option(kStressFilter, 1, 50);
    EXPECT_EQ(Slice(Report(true), Heading(13), Heading(14)),
              (Lines{Heading(13), Joined({"要素No", "節点No", "材料No", Caption(18), Caption(19), Caption(20)}),
                     "1\t1\t1\t 0\t 40\t 0", "2\t2\t1\t 0\t-200\t 0"}))
        << axialSign;
  }
}

TEST_F(FullReport, CombinedStressFilterAndEmptyGrid) {
  ForceRow("1", "1", {{33, " 5"}});
  ForceRow("1", "2", {{37, " 0.5"}});
  ForceRow("2", "2", {{35, "*****"}});
  ResultMaxima& x = doc_->View.ResultPages.Maxima;
  x.stressMax[11] = 10;  // σsC
  x.stressMax[12] = 0;   // σcC: any non-zero value is large
  x.stressMax[13] = 1;   // τC
  Option(kStressFilter, 1, 40);
  const Lines got = Slice(Report(true), Heading(16), Heading(17));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2].substr(0, 6), "1\t1\t1\t");
  EXPECT_EQ(got[3].substr(0, 6), "1\t2\t1\t");
  // A grid with its caption row alone gives caption rows without rows.
  doc_->View.Grids.GridForce.SetRows(1);
  const Lines empty = Report(true);
  for (const int h : {10, 11, 12, 13, 14, 15, 16}) {
    const Lines s = Slice(empty, Heading(h), h == 16 ? Heading(17) : Heading(h + 1));
    EXPECT_EQ(s.size(), 2u) << h;
  }
}

TEST_F(FullReport, ControlCharactersInTextsBecomeBlanks) {
  doc_->Model.Model.Comment = "line 1\r\nline\t2";
  doc_->Model.Model.Materials.Rec[1].Name = "柱\tH";
  const Lines all = Report(false);
  EXPECT_EQ(all.back(), "コメント\tline 1  line 2");
  EXPECT_FALSE(Slice(all, "1\t柱 H\tSS400", "").empty());
  doc_->Model.Model.Comment.clear();
  EXPECT_EQ(Report(false).back(), "コメント\t");
}

TEST_F(FullReport, ConditionsLine) {
  ClcSettings& c = doc_->Model.ClcSet;
  c.SeidoName = "任意";
  c.TxtBunkatu = 8;
  c.ChkSendanVesnor = 1;
  EXPECT_EQ(Slice(Report(false), "計算精度", "単位一覧"),
            Lines{"計算精度\t任意(8)\tせん断応力算出条件\t方向別せん断有効断面を使用"});
}

// The sample model, calculated: the sections in their order, and the key
// numbers as the result grids and labels show them.
TEST(FullReportSample, TheSampleModelsReportFollowsItsGrids) {
  testsupport::TempFolder work("full_report_sample");
  auto doc = test::ReportDoc(work.Path().string());
  ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
  doc->Model.ClcSet.ChkCompStress = 0;
  FullReportInputs in;
  in.Window = test::InputsFor({1, 0, 1, 0});
  std::string text;
  AppendFullReport(text, doc->Model, doc->Session, doc->View, in, false);
  const Lines all = SplitLines(text);
  const FrameGrids& g = doc->View.Grids;
  // The first cells of the caption rows, in the order of the report.
  const std::vector<std::string> order{"節点数", "節点No\tX座標", "バネ支持節点No", "回転バネ支持節点No",
                                       "強制変位節点No", "接合節点No1", "要素No\t始点節点", "材料No\t材料名称",
                                       "荷重PNo", "節点No\t集中荷重", "要素No\t始点節点\t終点節点\t材料No\t分布荷重",
                                       "設定No", "最大総変位", "節点No\t" + g.GridNode.TextMatrix(0, 1),
                                       "節点No\t" + g.GridNode.TextMatrix(0, 8), "節点No1", "最大曲げ",
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 3),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 9),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 12),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 18),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 24),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 30),
                                       "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 33), "計算精度",
                                       "単位一覧", "コメント"};
  std::size_t at = 0;
  for (const std::string& first : order) {
    while (at < all.size() && all[at].rfind(first, 0) != 0) ++at;
    ASSERT_LT(at, all.size()) << "missing or out of order: " << first;
  }
  // The displacement rows are the grid's rows, the maximum its label.
  const Lines disp = Slice(all, "節点No\t" + g.GridNode.TextMatrix(0, 1), "節点No\t" + g.GridNode.TextMatrix(0, 8));
  ASSERT_EQ(static_cast<int>(disp.size()), g.GridNode.Rows());
  for (int r = 1; r < g.GridNode.Rows(); ++r) {
    std::string row = g.GridNode.TextMatrix(r, 0);
    for (int c = 1; c <= 7; ++c) row += "\t" + g.GridNode.TextMatrix(r, c);
    EXPECT_EQ(disp[static_cast<std::size_t>(r)], row);
  }
  const std::array<std::string, 4>& dmax = doc->View.ResultPages.LblDeltaMax;
  EXPECT_EQ(CellOf(Slice(all, "最大総変位", "").at(0), 1), dmax[0]);
  EXPECT_EQ(CellOf(Slice(all, "最大総変位", "").at(0), 7), dmax[3]);
  // Every bending row is a member row of the grid.
  const Lines bending = Slice(all, "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 3),
                              "要素No\t節点No\t材料No\t" + g.GridForce.TextMatrix(0, 9));
  ASSERT_EQ(static_cast<int>(bending.size()), g.GridForce.Rows());
  for (int r = 1; r < g.GridForce.Rows(); ++r) {
    std::string row = g.GridForce.TextMatrix(r, 0) + "\t" + g.GridForce.TextMatrix(r, 1) + "\t" + g.GridForce.TextMatrix(r, 2);
    for (int c = 3; c <= 8; ++c) row += "\t" + g.GridForce.TextMatrix(r, c);
    EXPECT_EQ(bending[static_cast<std::size_t>(r)], row);
  }
  // The maxima lines carry the labels as shown.
  const ResultView& v = doc->View.ResultPages;
  EXPECT_EQ(Slice(all, "最大曲げ", "").at(0),
            Joined({v.MaxResultTitles[0], v.LblMaxResult[0], "発生要素No", v.LblMaxResultENo[0], v.MaxResultTitles[2],
                    v.LblMaxResult[3], "発生要素No", v.LblMaxResultENo[3]}));
  // The node count of the summary.
  EXPECT_EQ(CellOf(Slice(all, "節点数", "").at(1), 0), std::to_string(doc->Model.Model.Nodes.Count));
}


// The full report of each sample model, calculated, pinned byte for byte
// for the complete variant, the standard template, the standard template
// with every mark and filter on, and one that leaves out columns and hides
// headings. ZENK_WRITE_GOLDEN=1 writes the
// files anew (to be read and checked before they are committed).
struct GoldenCase {
  const char* sample;
  const char* variant;
};

class FullReportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FullReportGolden, TheSampleReportIsPinnedByteForByte) {
  const GoldenCase& c = GetParam();
  testsupport::TempFolder work("full_report_golden");
  auto doc = test::ReportDoc(work.Path().string());
  // The plane sample in the plane build.
  if (std::string(c.sample) == "sample.ZP12") doc->Session.Build = MakeBuildConstants("2D");
  ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", c.sample);
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
  const std::string variant = c.variant;
  if (variant == "marks") {
    OutTemplateTable& t = doc->Session.OutTemplateTable;
    for (const int line : {43, 44, 51, 59, 60}) t.Cell(line, 2) = "1";
    for (const int line : {43, 51, 60}) t.Cell(line, 4) = "60";
    t.Cell(59, 4) = "20";
    t.Cell(43, 7) = "D";
    t.Cell(51, 7) = "R";
    t.Cell(60, 7) = "S";
    t.Cell(44, 4) = "MAX";
    ApplyOutTemplate(t, doc->Session.OutTemplate);
  }
  if (variant == "omissions") {
    // The strengths (kept by the plane build), the safety factors, the
    // buckling columns and the comment left out; two headings hidden, one
    // empty.
    for (const int k : {5, 14, 19, 21, 27}) test::SetTemplateCell(*doc, kOutTemplateFlagLines.at(static_cast<std::size_t>(k)).Line, 2, "1");
    for (const int h : {1, 10}) test::SetTemplateCell(*doc, KomokuSwitchCell(h).Line, KomokuSwitchCell(h).Field, "1");
    test::SetTemplateCell(*doc, KomokuTextCell(7).Line, KomokuTextCell(7).Field, "");
  }
  FullReportInputs in;
  in.Window = test::InputsFor({1, 0, 1, 0});
  std::string text;
  AppendFullReport(text, doc->Model, doc->Session, doc->View, in, variant != "complete");
  SplitLines(text);
  std::string name = std::string(c.sample) + "_" + variant + ".txt";
  name[name.find('.')] = '_';
  const std::filesystem::path path = std::filesystem::path(testsupport::TestDataDir()) / "tabtext" / name;
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::ifstream in_file(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in_file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(expected.empty()) << path;
  EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, FullReportGolden,
                         ::testing::Values(GoldenCase{"sample.ZS12", "complete"}, GoldenCase{"sample.ZS12", "template"},
                                           GoldenCase{"sample.ZS12", "marks"}, GoldenCase{"sample.ZS12", "omissions"},
                                           GoldenCase{"sample.ZP12", "complete"}, GoldenCase{"sample.ZP12", "template"},
                                           GoldenCase{"sample.ZP12", "marks"}, GoldenCase{"sample.ZP12", "omissions"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           std::string n = std::string(info.param.sample) + "_" + info.param.variant;
                           for (char& ch : n) ch = ch == '.' ? '_' : ch;
                           return n;
                         });

}  // namespace
}  // namespace frame
