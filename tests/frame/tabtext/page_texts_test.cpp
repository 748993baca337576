// The tab-separated texts of the detail, frame-plane, per-material and
// quantity pages, built from the portal frame of page_fixture.h. The
// complete variant of each page is pinned line for line. The template
// variant's rules show in the lines each setting adds or takes away, and
// the numbers a page must refuse in the failure it gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/document/out_template.h"
#include "frame/report/layout/report_layout.h"
#include "frame/results/detail_grids.h"
#include "frame/tabtext/detail_page_text.h"
#include "frame/tabtext/material_page_text.h"
#include "frame/tabtext/plane_detail_text.h"
#include "frame/tabtext/quantity_page_text.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/frame/tabtext/page_fixture.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using namespace pagetest;  // NOLINT(google-build-using-namespace)
using Append = void (*)(std::string&, const FrameModel&, const FrameSession&, const ShownView&, const ReportDataInputs&,
                        bool);

bool Has(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

bool HasStart(const Lines& lines, const std::string& prefix) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The lines after the one that begins with `caption`, up to the next line
// that begins with one of `ends` (or the end of the page).
Lines RowsAfter(const Lines& lines, const std::string& caption, const std::vector<std::string>& ends) {
  Lines out;
  bool in = false;
  for (const std::string& l : lines) {
    if (in && std::any_of(ends.begin(), ends.end(), [&](const std::string& e) { return l.rfind(e, 0) == 0; })) break;
    if (in) out.push_back(l);
    if (!in && l.rfind(caption, 0) == 0) in = true;
  }
  return out;
}

const std::string kTitle = "計算タイトル\t門形\tファイル名，作成日付\t[portal(長期)]-2026/5/7";

Lines Page(const Lines& golden) {
  Lines all{kTitle};
  all.insert(all.end(), golden.begin(), golden.end());
  return all;
}

class PageTexts : public PageFixture {
 public:
  Lines Text(Append append, bool withTemplate) const {
    std::string text;
    append(text, doc_->Model, doc_->Session, doc_->View, in_, withTemplate);
    return testsupport::CrLfLines(text);
  }

  // The template text with its heading lines taken out.
  static Lines WithoutHeadings(Lines lines) {
    std::erase_if(lines, [](const std::string& l) { return l.rfind("見出し", 0) == 0; });
    return lines;
  }
  static std::vector<std::string> HeadingsOf(const Lines& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      if (l.rfind("見出し", 0) == 0) out.push_back(l);
    }
    return out;
  }

};

// ---- The pages pinned ----------------------------------------------------------

TEST_F(PageTexts, TheMemberDetailPageIsPinned) {
  FillMemberDetail(doc_->Model, doc_->Session, doc_->View, "1");
  EXPECT_EQ(Text(AppendMemberDetailText, false), Page(kMemberDetail));
  // With every part on, the template text is the complete text with a
  // heading line before each block; the equivalent-stress blocks stay out
  // (their switch is on) in both.
  const Lines withTemplate = Text(AppendMemberDetailText, true);
  EXPECT_EQ(WithoutHeadings(withTemplate), Page(kMemberDetail));
  EXPECT_EQ(HeadingsOf(withTemplate), (std::vector<std::string>{Heading(18), Heading(19), Heading(20), Heading(21),
                                                                 Heading(22), Heading(23), Heading(26), Heading(27)}));
}

TEST_F(PageTexts, TheMaterialPageIsPinned) {
  EXPECT_EQ(Text(AppendMaterialPageText, false), Page(kMaterialPage));
  const Lines withTemplate = Text(AppendMaterialPageText, true);
  EXPECT_EQ(WithoutHeadings(withTemplate), Page(kMaterialPage));
  EXPECT_EQ(HeadingsOf(withTemplate), (std::vector<std::string>{Heading(1), Heading(4), Heading(5), Heading(9),
                                                                 Heading(10), Heading(11), Heading(12), Heading(13),
                                                                 Heading(16), Heading(17)}));
}

TEST_F(PageTexts, TheQuantityPageIsPinned) {
  EXPECT_EQ(Text(AppendQuantityPageText, false), Page(kQuantityPage));
  Lines withHeading = Page(kQuantityPage);
  withHeading.insert(withHeading.begin() + 1, Heading(28));
  EXPECT_EQ(Text(AppendQuantityPageText, true), withHeading);
}

TEST_F(PageTexts, ThePlanePageIsPinned) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  EXPECT_EQ(Text(AppendPlaneDetailText, false), Page(kPlanePage));
  // The template leaves the equivalent bending and torsion blocks out while
  // their switch is on; the complete text keeps them.
  const Lines withTemplate = Text(AppendPlaneDetailText, true);
  EXPECT_FALSE(HasStart(withTemplate, "要素No\t節点No\t材料No\t相当曲げ"));
  EXPECT_FALSE(HasStart(withTemplate, "要素No\t節点No\t材料No\t相当ねじり"));
  EXPECT_EQ(HeadingsOf(withTemplate), (std::vector<std::string>{Heading(1), Heading(7), Heading(8), Heading(10),
                                                                 Heading(11), Heading(12), Heading(13), Heading(16),
                                                                 Heading(17)}));
  doc_->Model.ClcSet.ChkCompStress = 0;
  EXPECT_EQ(WithoutHeadings(Text(AppendPlaneDetailText, true)), Page(kPlanePage));
}

// ---- The template's rules, case by case ----------------------------------------

struct RuleCase {
  const char* name;
  std::function<void(PageTexts&, FrameDoc&)> set;
  bool withTemplate;
  std::vector<std::string> present;  // lines (or, ending in "…", line starts) the page holds
  std::vector<std::string> absent;   // and those it must not hold
};

class PageRules : public PageTexts {
 protected:
  void Check(Append append, const std::vector<RuleCase>& cases, const std::function<void(FrameDoc&)>& show) {
    for (const RuleCase& c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      show(*doc_);
      c.set(*this, *doc_);
      const Lines lines = Text(append, c.withTemplate);
      EXPECT_EQ(lines.at(0), kTitle);
      const auto holds = [&](const std::string& want) {
        const std::string ellipsis = "…";
        if (want.size() > ellipsis.size() && want.ends_with(ellipsis)) {
          return HasStart(lines, want.substr(0, want.size() - ellipsis.size()));
        }
        return Has(lines, want);
      };
      for (const std::string& want : c.present) EXPECT_TRUE(holds(want)) << want;
      for (const std::string& not_ : c.absent) EXPECT_FALSE(holds(not_)) << not_;
    }
  }
};

const std::string kAccuracy = "計算精度\t標準(2)\tせん断応力算出条件\t全断面を使用";
const std::string kComment = "コメント\t試験";

TEST_F(PageRules, MemberDetail) {
  const std::string member = "表示要素番号\t1…";
  const std::string bending = "節点No\t曲げ…";
  const std::vector<RuleCase> cases{
      {"flag 28 leaves out the member line only", [](auto& t, auto&) { t.Omit(28); }, true,
       {Heading(19), "節点\tＸ座標(m)…", bending}, {member, Heading(18)}},
      {"flags 29 and 30 leave out the point blocks", [](auto& t, auto&) { t.Omit(29), t.Omit(30); }, true,
       {member, bending}, {Heading(19), Heading(20), "節点\tＸ座標(m)…", "節点\t総変位…"}},
      {"flags 38 and 39 leave out the conditions and their heading", [](auto& t, auto&) { t.Omit(38), t.Omit(39); },
       true, {}, {Heading(27), kAccuracy, kComment}},
      {"flag 38 alone keeps the heading and the comment", [](auto& t, auto&) { t.Omit(38); }, true,
       {Heading(27), kComment}, {kAccuracy}},
      {"flag 37 leaves out the conditions", [](auto& t, auto&) { t.Omit(37); }, true, {}, {Heading(27), kComment}},
      {"the complete text ignores the flags", [](auto& t, auto&) { t.Omit(28), t.Omit(31), t.Omit(37); }, false,
       {member, bending, kAccuracy, kComment}, {Heading(18)}},
      {"no heading line where its flag says so", [](auto& t, auto&) { t.Set(NoHeadingCell(21), "1"); }, true,
       {Heading(20), bending}, {Heading(21)}},
      {"an empty heading text gives an empty line", [](auto& t, auto&) { t.Set(HeadingTextCell(18), ""); }, true,
       {"", member}, {Heading(18)}},
      {"equivalent stresses in use: their blocks in both variants",
       [](auto&, FrameDoc& d) { d.Model.ClcSet.ChkCompStress = 0; }, false,
       {"節点No\t相当曲げﾓｰﾒﾝﾄＭyE(kN･m)…", "節点No\t相当ねじりﾓｰﾒﾝﾄＭxE(kN･m)…"}, {}},
      {"flag 34 leaves out the equivalent bending block", [](auto& t, FrameDoc& d) {
         d.Model.ClcSet.ChkCompStress = 0;
         t.Omit(34);
       }, true, {Heading(25), "節点No\t相当ねじり…"}, {Heading(24), "節点No\t相当曲げ…"}},
      {"a rotation taken reversed", [](auto&, FrameDoc& d) { d.Model.Model.Materials.AngleReversal = 1; }, false,
       {"表示要素番号\t1\t始点節点No\t1\t終点節点No\t2\t材料No\t1\t部材回転角(反転有り)\t 0"}, {}},
      {"a comment with a line break spans two lines", [](auto&, FrameDoc& d) { d.Model.Model.Comment = "一行目\r\n二行目"; },
       false, {"コメント\t一行目", "二行目"}, {}},
  };
  Check(AppendMemberDetailText, cases, [](FrameDoc& d) { FillMemberDetail(d.Model, d.Session, d.View, "1"); });
}

TEST_F(PageRules, MemberDetailWithoutAMember) {
  // No member chosen: the detail grids hold no row at all. The point blocks
  // give nothing, each force block its lead caption alone.
  FillMemberDetail(doc_->Model, doc_->Session, doc_->View, "0");
  ASSERT_EQ(doc_->View.Grids.GridForce2.Rows(), 0);
  in_.ShosaiText = "";
  const Lines expected{kTitle,       "表示要素番号\t\t始点節点No\t\t終点節点No\t\t材料No\t\t部材回転角(反転無し)\t",
                       "節点No",     "節点No",
                       "節点No",     "節点No",
                       kAccuracy,    kComment};
  EXPECT_EQ(Text(AppendMemberDetailText, false), expected);
}

TEST_F(PageRules, MaterialPage) {
  const std::vector<RuleCase> cases{
      {"a short-term pattern: short-term strengths, 1.5 times the long-term ones",
       [](auto&, FrameDoc& d) { d.Model.Model.Patterns.Rec[1].SafetyClass = 1; }, false,
       {"材料No\t材料名称\t材質\t縦弾性係数(kN/m2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t"
        "引張り短期許容応力度(kN/m2)\t圧縮短期許容応力度(kN/m2)\t曲げ短期許容応力度(kN/m2)\t"
        "せん断短期許容応力度(kN/m2)\tねじり短期許容応力度(kN/m2)…",
        "1\t柱\tSS400\t 200000000\t 0.3\t 7.85\t 0\t 352500\t 315000\t 352500\t 202500\t 180000\tH-200x100…"},
       {"材料No\t材料名称\t材質\t縦弾性係数(kN/m2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t引張り長期…"}},
      {"a group word that is not long-term stays with its strengths", [](auto&, FrameDoc& d) {
         d.Model.Model.Patterns.Rec[1].SafetyClass = 1;
         d.Model.Grades.Groups[0].StrengthTitle = "基準強度";
       }, false,
       {"材料No\t材料名称\t材質\t縦弾性係数(kN/m2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t引張り基準強度(kN/m2)…",
        "1\t柱\tSS400\t 200000000\t 0.3\t 7.85\t 0\t 235000\t 210000…"},
       {}},
      {"no group chosen: empty name, comment and strength word", [](auto&, FrameDoc& d) { d.Model.Grades.Current = -1; },
       false,
       {"表示要素番号\t 1\t材質グループ\t\tグループコメント\t",
        "材料No\t材料名称\t材質\t縦弾性係数(kN/m2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t引張り(kN/m2)…"},
       {}},
      {"a group index beyond the list: no group", [](auto&, FrameDoc& d) { d.Model.Grades.Current = 10; }, false,
       {"表示要素番号\t 1\t材質グループ\t\tグループコメント\t"}, {}},
      {"the parts of the page left out: the title alone", [](auto& t, auto&) {
         for (const int k : {1, 4, 7, 12, 13, 20, 25}) t.Omit(k);
       }, true, {}, {Heading(1), "表示要素番号…", "材料No…", "荷重PNo…", "Ｙ軸…", "要素No…", Heading(17), kComment}},
      {"flag 13 leaves out the member-force blocks, not the combined stress",
       [](auto& t, auto&) { t.Omit(13); }, true,
       {"要素No\t節点No\t材料No\t合成引張り応力σsC(kN/m2)…"},
       {Heading(10), "要素No\t節点No\t材料No\t曲げ…", "要素No\t節点No\t材料No\t軸力…"}},
      {"the safety-factor and buckling flags change nothing here", [](auto& t, auto&) {
         t.Omit(14), t.Omit(19), t.Omit(21);
       }, true, {"要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率\t要素全長(m)\t座屈荷重Ｆcr(kN)\t座屈安全率"},
       {}},
      {"the stress filter lets every row through", [](auto& t, auto&) { t.Option(59, 1, 100); }, true,
       {"4\t[10]\t1\t  0\t      0\t*****\t 0\t 0\t*****"}, {}},
      {"flags 26 and 27 leave out the conditions and their heading", [](auto& t, auto&) { t.Omit(26), t.Omit(27); },
       true, {}, {Heading(17), kAccuracy, kComment}},
      {"flag 26 alone keeps the heading and the comment", [](auto& t, auto&) { t.Omit(26); }, true,
       {Heading(17), kComment}, {kAccuracy}},
      {"an empty comment", [](auto&, FrameDoc& d) { d.Model.Model.Comment.clear(); }, false, {"コメント\t"}, {}},
      {"the accelerations as the boxes show them", [](auto& t, auto&) { t.in_.AccelerationTexts = {"0.612", "", "-1"}; },
       false, {"1\t鉛直\t0.612\t\t-1\t基準軸投影長"}, {}},
      {"material 0: the empty row of the table", [](auto&, FrameDoc& d) { d.View.ResultPages.Sel.selZaiNo = 0; }, false,
       {"表示要素番号\t 0…", "0\t\t\t 0\t 0\t 0\t 0…"}, {}},
  };
  Check(AppendMaterialPageText, cases, [](FrameDoc&) {});
}

TEST_F(PageRules, MaterialPageRowTests) {
  // A torsion row needs a torsion moment; a shear row needs its shear
  // force cell, blanks counting as filled.
  platform::FlexGridModel& g = doc_->View.Grids.GridForce3;
  g.SetTextMatrix(1, 9, "   ");
  g.SetTextMatrix(4, 12, "");
  g.SetTextMatrix(5, 12, " ");
  // A member number beyond the model's members names no end node.
  g.SetTextMatrix(4, 0, "1200");
  const Lines lines = Text(AppendMaterialPageText, false);
  EXPECT_EQ(RowsAfter(lines, "要素No\t節点No\t材料No\tねじり", {"要素No"}), (Lines{"1200\t6 > 0\t1\t 0\t 0\t*****"}));
  const Lines shear = RowsAfter(lines, "要素No\t節点No\t材料No\tせん断", {"要素No"});
  ASSERT_EQ(shear.size(), 5u);
  EXPECT_EQ(shear[3], "4\t[10]\t1\t \t 0\t*****\t  0\t    0\t*****");
}

TEST_F(PageRules, MaterialAndPatternNumbersOutOfRangeAreRefused) {
  struct Case {
    int material, pattern;
  };
  for (const Case c : {Case{201, 1}, Case{-1, 1}, Case{1, 51}, Case{1, -1}}) {
    SCOPED_TRACE(std::to_string(c.material) + "/" + std::to_string(c.pattern));
    doc_->View.ResultPages.Sel.selZaiNo = c.material;
    doc_->Model.Model.Patterns.Current = static_cast<std::int16_t>(c.pattern);
    for (const bool withTemplate : {false, true}) {
      std::string text = "kept";
      EXPECT_THROW(AppendMaterialPageText(text, doc_->Model, doc_->Session, doc_->View, in_, withTemplate), std::out_of_range);
      EXPECT_EQ(text, "kept");
    }
  }
}

TEST_F(PageRules, QuantityPage) {
  const std::vector<RuleCase> cases{
      {"flag 39 leaves out the comment", [](auto& t, auto&) { t.Omit(39); }, true, {Heading(28)}, {kComment}},
      {"the complete text keeps it", [](auto& t, auto&) { t.Omit(39); }, false, {kComment}, {Heading(28)}},
      {"no heading where its flag says so", [](auto& t, auto&) { t.Set(NoHeadingCell(28), "1"); }, true,
       {kComment}, {Heading(28)}},
  };
  Check(AppendQuantityPageText, cases, [](FrameDoc&) {});
  doc_->Model.Model.Title.clear();
  EXPECT_EQ(Text(AppendQuantityPageText, false).at(0), "計算タイトル\t\tファイル名，作成日付\t[portal(長期)]-2026/5/7");
  doc_->Model.Model.Title = "門形";
  // A take-off without rows: its caption line between title and comment.
  doc_->View.Grids.GridShuukei.SetRows(1);
  EXPECT_EQ(Text(AppendQuantityPageText, false),
            (Lines{kTitle, "材料番号\t材料名称\t記号\t材質\t断面名称\tサイズ\t長さ(m)\t数量\t質量(kg)", kComment}));
}

TEST_F(PageRules, PlanePage) {
  const std::string joints = "節点No1\t節点No2\t接合条件…";
  const std::string reactions = "節点No\t水平反力Ｆ(kN)…";
  const std::vector<RuleCase> cases{
      {"no joints: no joint block", [](auto&, FrameDoc& d) { d.Model.Model.Joints.Count = 0; }, false, {reactions},
       {joints}},
      {"flag 11 leaves out the reactions and the joints", [](auto& t, auto&) { t.Omit(11); }, true,
       {"節点No\t総変位δ(mm)…"}, {Heading(8), reactions, joints}},
      {"flag 9 leaves out the node blocks", [](auto& t, auto&) { t.Omit(9); }, true, {"要素No…"},
       {Heading(7), "節点No\t総変位δ(mm)…", reactions, joints}},
      {"flag 1 leaves out the reference line", [](auto& t, auto&) { t.Omit(1); }, true, {Heading(7)},
       {Heading(1), "基準節点番号=1\t通り面=X-Z面"}},
      {"the reaction filter at 100 %: no row is above its column's maximum",
       [](auto& t, auto&) { t.Option(50, 1, 100); }, true, {reactions, joints},
       {"1\t 10\t-10\t 0\t 20\t 0\t-90\t 0", "6\t  0\t  0\t 0\t 30\t 0\t  0\t 0"}},
      {"the reaction filter at 90 %: each support holds a column's maximum",
       [](auto& t, auto&) { t.Option(50, 1, 90); }, true,
       {"1\t 10\t-10\t 0\t 20\t 0\t-90\t 0", "6\t  0\t  0\t 0\t 30\t 0\t  0\t 0"}, {}},
      {"the safety factors left out of group 1 at 1 only", [](auto& t, auto&) { t.Omit(14); }, true,
       {"要素No\t節点No\t材料No\t曲げﾓｰﾒﾝﾄＭyB(kN･m)\t曲げ応力σyB(kN/m2)\t曲げﾓｰﾒﾝﾄＭzB(kN･m)\t曲げ応力σzB(kN/m2)",
        "1\t1\t1\t-90\t-180000\t 0\t 0",
        "要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\t要素全長(m)\t座屈荷重Ｆcr(kN)",
        "要素No\t節点No\t材料No\t合成引張り応力σsC(kN/m2)\tσsC安全率…"},
       {}},
      {"a flag of 2 drops nothing", [](auto& t, auto&) { t.Omit(14, 2); }, true,
       {"要素No\t節点No\t材料No\t曲げﾓｰﾒﾝﾄＭyB(kN･m)\t曲げ応力σyB(kN/m2)\tσyB安全率…"}, {}},
      {"the buckling columns left out", [](auto& t, auto&) { t.Omit(19); }, true,
       {"要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率", "1\t1\t1\t 20\t 2778\t  75.6"}, {}},
      {"the complete text keeps every column", [](auto& t, auto&) { t.Omit(14), t.Omit(19), t.Omit(21); }, false,
       {"要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率\t要素全長(m)\t座屈荷重Ｆcr(kN)\t座屈安全率"},
       {}},
      {"flags 26 and 27 leave out the conditions and their heading", [](auto& t, auto&) { t.Omit(26), t.Omit(27); },
       true, {}, {Heading(17), kAccuracy, kComment}},
  };
  Check(AppendPlaneDetailText, cases, [](FrameDoc& d) { SelectFramePlane(d.Model, d.Session.Settings, d.View, "1", 0); });
}

TEST_F(PageRules, PlanePageStressFilter) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  // At 50 % of the largest bending stress (180000) the rows above 90000
  // stay; the caption line stays whatever passes.
  Option(59, 1, 50);
  Lines lines = Text(AppendPlaneDetailText, true);
  EXPECT_EQ(RowsAfter(lines, "要素No\t節点No\t材料No\t曲げ", {"見出し", "要素No"}),
            (Lines{"1\t1\t1\t-90\t-180000\t    1.306\t 0\t 0\t*****", "1\t2\t1\t-60\t-120000\t    1.958\t 0\t 0\t*****",
                   "2\t2\t2\t-60\t-150000\t    1.567\t 0\t 0\t*****"}));
  // Axial stresses against the extreme of their own sign as the column
  // shows them, 4167 (member 4) and -1786 (members 2 and 3): at 70 %
  // member 1's 2778 (67 % of 4167) goes.
  doc_->View.ResultPages.Maxima.stressMax[6] = -1785.71;
  doc_->View.ResultPages.Maxima.stressMax[7] = 4166.67;
  Option(59, 1, 70);
  lines = Text(AppendPlaneDetailText, true);
  EXPECT_EQ(RowsAfter(lines, "要素No\t節点No\t材料No\t軸力", {"見出し", "要素No"}),
            (Lines{"2\t2\t2\t-10\t-1786\t 131.6\t 3\t\t", "2\t3\t2\t-10\t-1786\t 131.6\t\t\t",
                   "3\t4\t2\t-10\t-1786\t 131.6\t 4\t\t", "3\t5\t2\t-10\t-1786\t 131.6\t\t\t",
                   "4\t6\t1\t 30\t 4167\t  50.4\t 3\t 1801\t 60.02", "4\t5\t1\t 30\t 4167\t  50.4\t\t\t"}));
  // A level above the template editor's 100 % is held to 100 %: a
  // hand-edited 101 lets through what 100 does, never fewer rows. The test
  // is strict, so at 100 % only a shown cell beyond the unrounded maximum
  // passes: the largest bending stress is put a little below the shown
  // 180000 for a row to pass there.
  doc_->View.ResultPages.Maxima.stressMax[2] = 179999.5;
  Option(59, 1, 100);
  const Lines atHundred = Text(AppendPlaneDetailText, true);
  EXPECT_FALSE(RowsAfter(atHundred, "要素No\t節点No\t材料No\t曲げ", {"見出し", "要素No"}).empty());
  Option(59, 1, 101);
  EXPECT_EQ(Text(AppendPlaneDetailText, true), atHundred);
}

TEST_F(PageRules, PlanePageReactionsBySupport) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  // Node 6 stands on a vertical spring: its horizontal resultant reads 0,
  // yet it has a support and its 30 kN are listed. A free node never is,
  // whatever its cells hold (node 2, row 2).
  ASSERT_EQ(doc_->View.Grids.GridNode2.TextMatrix(2, 0), "2");
  doc_->View.Grids.GridNode2.SetTextMatrix(2, 8, " 5");
  const Lines rows = RowsAfter(Text(AppendPlaneDetailText, false), "節点No\t水平反力Ｆ(kN)", {"節点No1"});
  EXPECT_EQ(rows, (Lines{"1\t 10\t-10\t 0\t 20\t 0\t-90\t 0", "6\t  0\t  0\t 0\t 30\t 0\t  0\t 0"}));
}

TEST_F(PageRules, PlanePageWithoutMembers) {
  // The X-Y plane through node 1 holds nodes 1 and 6 and no member: the
  // member grid is left without a row, and each member block is its three
  // lead captions.
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 2);
  ASSERT_EQ(doc_->View.Grids.GridForce2.Rows(), 0);
  const Lines lines = Text(AppendPlaneDetailText, false);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "要素No\t節点No\t材料No"), 7);
}

}  // namespace
}  // namespace frame
