// The beam's tab-separated texts: every kind's rows and cells, the result
// copy with all twelve columns, the load patterns read back into the same
// loads, and the whole calculation data as the template shapes it; the
// sample's texts in every layout pinned by golden files, after the result
// copy was checked against the result table and, by hand, its reactions
// against the sample's loads (ZENK_WRITE_GOLDEN=1 writes them anew).

#include "beam/document/beam_doc.h"
#include "beam/export/clip_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "beam/results/result_table.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The text cut at CR LF and TAB; every row must end with CR LF.
Rows TabRows(const std::string& text) {
  Rows rows;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a row without CR LF: " << text.substr(at);
      break;
    }
    std::vector<std::string> cells;
    std::string line = text.substr(at, end - at);
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
      cells.push_back(line.substr(from, tab - from));
    }
    cells.push_back(line.substr(from));
    rows.push_back(cells);
    at = end + 2;
  }
  return rows;
}

// The rows of the golden file name (UTF-8 with LF line ends, so that a
// change reads as a diff), written from rows first under ZENK_WRITE_GOLDEN.
Rows GoldenRows(const std::string& name, const Rows& rows) {
  const std::filesystem::path golden = std::filesystem::path(testsupport::TestDataDir()) / "beam" / name;
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::ofstream out(golden, std::ios::binary);
    for (const std::vector<std::string>& row : rows) {
      for (std::size_t c = 0; c < row.size(); ++c) out << (c > 0 ? "\t" : "") << row[c];
      out << "\n";
    }
  }
  std::ifstream in(golden, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return TabRows(crlf);
}

class ClipDataTest : public ::testing::Test {
 protected:
  test::CalculatedSample s_ = test::CalculateSample();
  BeamDoc& doc_ = *s_.Doc;
  BeamOutputView View() const { return OutputViewOf(doc_.Model, doc_.Session, s_.Table, "[sample(長期)]-2026/7/5"); }
};

TEST_F(ClipDataTest, TheResultCopyIsTheGridWithAllTwelveColumns) {
  const BeamOutputView v = View();
  const Rows rows = TabRows(MakeClipData(2, doc_.Model, v, s_.Template));
  ASSERT_EQ(rows.size(), v.Results.Cells.size());
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), 12u) << "row " << r;
    for (int c = 0; c < 12; ++c) EXPECT_EQ(rows[r][static_cast<std::size_t>(c)], v.Results.Cells[r][static_cast<std::size_t>(c)]);
  }
}

TEST_F(ClipDataTest, MaterialNamesAreAlways201Rows) {
  doc_.Model.Materials.Rec[2].Name = "名前\tタブ入り";
  const Rows rows = TabRows(MakeClipData(3, doc_.Model, View(), s_.Template));
  ASSERT_EQ(rows.size(), 201u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"材料No", "材料名称"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{" 1", doc_.Model.Materials.Rec[1].Name}));
  EXPECT_EQ(rows[200][0], " 200");
  EXPECT_EQ(rows[2][1], "名前") << "a TAB in a name is carried as it is";
}

TEST_F(ClipDataTest, TheLoadPatternsReadBackIntoTheSameLoads) {
  const Rows rows = TabRows(MakeClipData(4, doc_.Model, View(), s_.Template));
  std::size_t at = 0;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    const BeamLoadPattern& pat = doc_.Model.Patterns.Rec[p];
    ASSERT_LT(at + 3, rows.size());
    EXPECT_EQ(rows[at][1], "荷重パターン名称");
    const std::vector<std::string>& head = rows[at + 1];
    ASSERT_EQ(head.size(), 7u);
    EXPECT_EQ(basic::Val(head[0]), p);
    EXPECT_EQ(head[1], pat.Name);
    EXPECT_EQ(basic::Val(head[5]), pat.GV);
    EXPECT_EQ(head[6], pat.SafetyClass == 0 ? "長期" : "短期");
    at += 3;
    for (int n = 1; n <= doc_.Model.Nodes.Count; ++n, ++at) {
      ASSERT_EQ(rows[at].size(), 3u);
      EXPECT_EQ(basic::Val(rows[at][0]), n);
      EXPECT_EQ(basic::Val(rows[at][1]), pat.Loads.P[n]) << "node " << n;
      EXPECT_EQ(basic::Val(rows[at][2]), pat.Loads.M[n]) << "node " << n;
    }
    EXPECT_EQ(rows[at][0], "分布荷重設定No");
    ++at;
    for (int d = 1; d <= pat.Loads.TrapCount; ++d, ++at) {
      ASSERT_EQ(rows[at].size(), 5u);
      const BeamTrapLoad& l = pat.Loads.Trap[d];
      EXPECT_EQ(basic::Val(rows[at][1]), l.StartNode);
      EXPECT_EQ(basic::Val(rows[at][2]), l.EndNode);
      EXPECT_EQ(basic::Val(rows[at][3]), l.StartValue);
      EXPECT_EQ(basic::Val(rows[at][4]), l.EndValue);
    }
  }
  EXPECT_EQ(at, rows.size()) << "50 blocks and nothing after them";
}

TEST_F(ClipDataTest, NodeRowsNameMaterial1AtTheLastNodeAndEndWithTheSupportList) {
  BeamOutputView v = View();
  const Rows rows = TabRows(MakeClipData(0, doc_.Model, v, s_.Template));
  const std::size_t n = static_cast<std::size_t>(doc_.Model.Nodes.Count);
  ASSERT_EQ(rows.size(), 1 + n + 1 + v.SupportList.size());
  EXPECT_EQ(rows[0][1], "Ｘ座標" + v.Units.Length);
  for (std::size_t r = 1; r <= n; ++r) ASSERT_EQ(rows[r].size(), 7u);
  EXPECT_EQ(rows[1][6], v.ElemMaterial[0]);
  EXPECT_EQ(rows[n][6], "1");
  EXPECT_EQ(rows[n + 1], (std::vector<std::string>{""}));
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"", "", kSupportSpring}));
  EXPECT_EQ(MakeClipData(5, doc_.Model, v, s_.Template), "");
  EXPECT_EQ(MakeClipData(-1, doc_.Model, v, s_.Template), "");
}

TEST_F(ClipDataTest, TheWholeDataFollowsTheTemplate) {
  const BeamOutputView v = View();
  BeamOutTemplate tpl = s_.Template;
  const Rows all = TabRows(MakeClipData(10, doc_.Model, v, tpl));
  EXPECT_EQ(all[0], (std::vector<std::string>{"計算タイトル", doc_.Model.Info.Title, "ファイル名，作成日付",
                                              "[sample(長期)]-2026/7/5"}));
  EXPECT_EQ(all[1], (std::vector<std::string>{"基本データ"}));
  // The comment's lines continue over further rows, as it is stored.
  const std::string text = MakeClipData(10, doc_.Model, v, tpl);
  const std::string tail = "コメント\t" + doc_.Model.Info.Comment + "\r\n";
  ASSERT_NE(doc_.Model.Info.Comment.find("\r\n"), std::string::npos) << "the sample's comment has several lines";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

  // The result rows in the four layouts of marks and safety factors.
  const auto resultRows = [&](const BeamOutTemplate& t) {
    Rows found;
    bool in = false;
    for (const auto& row : TabRows(MakeClipData(10, doc_.Model, v, t))) {
      if (!row.empty() && row[0] == "節点No" && row.size() >= 10 && row[1] == "節点条件") in = true;
      if (in && row.size() == 1) break;
      if (in) found.push_back(row);
    }
    return found;
  };
  const struct {
    int marks, safety;
    std::size_t cells;
  } layouts[] = {{1, 1, 15}, {1, 0, 13}, {0, 1, 12}, {0, 0, 10}};
  for (const auto& l : layouts) {
    BeamOutTemplate t = tpl;
    t.NotOutPut2[3] = static_cast<std::int16_t>(l.marks);
    t.MaxMark[2] = "最大";
    t.NotOutPut[8] = static_cast<std::int16_t>(l.safety ? 0 : 1);
    const Rows rows = resultRows(t);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(doc_.Model.Results.RowCount) + 1) << l.cells;
    for (const auto& row : rows) EXPECT_EQ(row.size(), l.cells);
    if (l.marks) {
      // The row of the largest reaction carries the mark beside it.
      int marked = 0;
      for (std::size_t r = 1; r < rows.size(); ++r) marked += rows[r][6] == "(最大)";
      EXPECT_GE(marked, 1);
    }
  }
  // Only rows above 100 % of a maximum: none.
  BeamOutTemplate none = tpl;
  none.NotOutPut2[1] = 1;
  none.OutPutLevel[1] = 100;
  EXPECT_EQ(resultRows(none).size(), 1u) << "the caption row alone";

  BeamOutTemplate omitted = tpl;
  for (int k = 1; k <= 11; ++k) omitted.NotOutPut[static_cast<std::size_t>(k)] = 1;
  EXPECT_EQ(TabRows(MakeClipData(10, doc_.Model, v, omitted)).size(), 1u) << "the title row alone";
}

TEST_F(ClipDataTest, ShortTermPatternsRaiseTheStrengthsOfTheMaterialList) {
  BeamOutputView v = View();
  v.StrengthCaption = "長期許容応力度";
  v.ShortTerm = true;
  const StrengthBasis basis = StrengthBasisOf(v);
  EXPECT_EQ(basis.Caption, "短期許容応力度");
  EXPECT_EQ(basis.Factor, 1.5);
  v.StrengthCaption = "基準強度";
  EXPECT_EQ(StrengthBasisOf(v).Factor, 1);
  EXPECT_EQ(StrengthBasisOf(v).Caption, "基準強度");
  EXPECT_EQ(GradeSymbol("SS400 一般構造用"), "SS400");
  EXPECT_EQ(GradeSymbol("SS400"), "SS400");
  EXPECT_EQ(GradeSymbol(" SS400"), " SS400");
}

TEST_F(ClipDataTest, TheSamplesTextsHoldTheResultTableAndArePinnedInEveryLayout) {
  const BeamOutputView v = View();
  // The result copy against the result table as the window's grid shows
  // it, computed here on its own: every row, all twelve cells.
  const ResultTable table = DspGridRes(doc_.Model, s_.Table);
  const Rows results = TabRows(MakeClipData(2, doc_.Model, v, s_.Template));
  ASSERT_EQ(results.size(), table.Cells.size());
  ASSERT_GE(results.size(), 3u);
  for (std::size_t r = 0; r < results.size(); ++r) {
    EXPECT_EQ(results[r], std::vector<std::string>(table.Cells[r].begin(), table.Cells[r].end())) << "row " << r;
  }
  // And by hand: the sample's first pattern carries 10 kN/m over its 12 m,
  // the two moving loads of 30 kN, and with G = 1 its weight: the steel of
  // 8337 mm² over 6 m and of 6314 mm² over 6 m at 7.85 g/cm³, the 60 kg/m
  // added to the second, and the node's 500 kg. The reactions the copy
  // shows (to four digits) carry it all.
  const double steel = (8337e-6 * 6 + 6314e-6 * 6) * 7850;
  const double weightKn = (steel + 60 * 6 + 500) * 9.80665 / 1000;
  double reactions = 0;
  for (std::size_t r = 1; r < results.size(); ++r) reactions += basic::Val(results[r].at(5));
  EXPECT_NEAR(reactions, 10 * 12 + 2 * 30 + weightKn, 0.05);

  for (const auto& [kind, name] : std::vector<std::pair<int, std::string>>{{0, "sample_clip_nodes.txt"},
                                                                          {1, "sample_clip_moving.txt"},
                                                                          {2, "sample_clip_results.txt"},
                                                                          {3, "sample_clip_materials.txt"},
                                                                          {4, "sample_clip_patterns.txt"},
                                                                          {10, "sample_clip_whole.txt"}}) {
    SCOPED_TRACE(name);
    const Rows rows = TabRows(MakeClipData(kind, doc_.Model, v, s_.Template));
    const Rows golden = GoldenRows(name, rows);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(rows, golden);
  }
}

}  // namespace
}  // namespace beam
