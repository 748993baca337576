// The CSV files of the detail, frame-plane, per-material and quantity
// pages, built from the calculated portal of page_fixture.h: each page is
// the file header record and then the lines of its tab-separated text, each
// cell a quoted field, except where the CSV file's own layout differs (the
// model's numbers unquoted, the material named as the page's list shows it,
// the plane's five-field reference record, no joint block, every member in
// the per-material shear table, the displacement filter on the plane). The
// pages are pinned record for record; Python's csv module reads a file back.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/csv/csv_export.h"
#include "tests/support/python_csv_rows.h"
#include "tests/frame/tabtext/page_fixture.h"

namespace frame {
namespace {

using namespace pagetest;  // NOLINT(google-build-using-namespace)

// A tab-separated line as the CSV record of the same cells, every cell a
// quoted text, a quote inside doubled; the cells numbered in `numbers`
// unquoted.
std::string Record(const std::string& tabLine, std::vector<int> numbers = {}) {
  std::string out;
  std::size_t start = 0;
  for (int cell = 0;; ++cell) {
    const std::size_t end = tabLine.find('\t', start);
    const std::string text = tabLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (cell > 0) out += ',';
    if (std::find(numbers.begin(), numbers.end(), cell) != numbers.end()) {
      out += text;
    } else {
      out += '"';
      for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

Lines Records(const Lines& tabLines) {
  Lines out;
  for (const std::string& l : tabLines) out.push_back(Record(l));
  return out;
}

bool Has(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// The records after the one that begins with `caption`, up to the next one
// that begins with `end`.
Lines RecordsAfter(const Lines& lines, const std::string& caption, const std::string& end) {
  Lines out;
  bool in = false;
  for (const std::string& l : lines) {
    if (in && l.rfind(end, 0) == 0) break;
    if (in) out.push_back(l);
    if (!in && l.rfind(caption, 0) == 0) in = true;
  }
  return out;
}

constexpr ShownPages kMemberDetailShown{1, 0, 2, 0}, kPlaneShown{1, 0, 2, 1}, kMaterialShown{1, 0, 3, 0},
    kQuantityShown{2, 0, 0, 0};

class CsvPages : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    in_.ZaiBetuText = "1";
  }

  csv::CsvFile File(const ShownPages& shown, bool complete) {
    CsvExportInputs in;
    in.Window = in_;
    in.Window.Pages = shown;
    in.Complete = complete;
    return BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in);
  }
  // The records after the file header record.
  Lines Page(const ShownPages& shown, bool complete) {
    Lines all = File(shown, complete).Lines();
    EXPECT_EQ(all.at(0).rfind("\"計算タイトル\",\"門形\",\"ファイル名，作成日付\",", 0), 0u) << all.at(0);
    EXPECT_TRUE(all.at(0).ends_with(complete ? ",1" : ",0")) << all.at(0);
    all.erase(all.begin());
    return all;
  }
  static Lines WithoutHeadings(Lines lines) {
    std::erase_if(lines, [](const std::string& l) { return l.rfind("\"見出し", 0) == 0; });
    return lines;
  }
  static Lines HeadingsOf(const Lines& lines) {
    Lines out;
    for (const std::string& l : lines) {
      if (l.rfind("\"見出し", 0) == 0) out.push_back(l);
    }
    return out;
  }
  static Lines HeadingRecords(std::initializer_list<int> headings) {
    Lines out;
    for (const int h : headings) out.push_back("\"" + Heading(h) + "\"");
    return out;
  }
};

// The per-material page in CSV: the material named as the list shows it,
// the material's and the pattern's numbers unquoted.
Lines MaterialRecords() {
  Lines out = Records(kMaterialPage);
  out[0] = R"("表示材料No","1","材質グループ","鉄骨","グループコメント","鋼材の材質")";
  out[2] = Record(kMaterialPage[2], {0});
  out[4] = Record(kMaterialPage[4], {0});
  return out;
}

// The plane page in CSV: the five-field reference record and no joint
// block.
Lines PlaneRecords() {
  Lines out = Records(kPlanePage);
  out[0] = R"("基準節点番号=1","","通り面=X-Z面","","")";
  std::erase_if(out, [](const std::string& l) {
    return l.rfind("\"節点No1\",\"節点No2\"", 0) == 0 || l.rfind("\"3\",\"4\",\"全拘束", 0) == 0;
  });
  return out;
}

// ---- The pages pinned ----------------------------------------------------------

TEST_F(CsvPages, EachPageIsPinnedInBothVariants) {
  struct Case {
    const char* name;
    ShownPages shown;
    Lines complete;
    Lines headings;  // of the template variant, every part on
  };
  FillMemberDetail(doc_->Model, doc_->Session, doc_->View, "1");
  const std::vector<Case> cases{
      {"member detail", kMemberDetailShown, Records(kMemberDetail),
       HeadingRecords({18, 19, 20, 21, 22, 23, 26, 27})},
      {"material", kMaterialShown, MaterialRecords(), HeadingRecords({1, 4, 5, 9, 10, 11, 12, 13, 16, 17})},
      {"quantity", kQuantityShown, Records(kQuantityPage), HeadingRecords({28})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Page(c.shown, true), c.complete);
    const Lines withTemplate = Page(c.shown, false);
    EXPECT_EQ(WithoutHeadings(withTemplate), c.complete);
    EXPECT_EQ(HeadingsOf(withTemplate), c.headings);
  }
  // A few records written out whole, to pin the form itself.
  const Lines material = Page(kMaterialShown, true);
  EXPECT_EQ(material.at(4), R"(1,"鉛直","0","0","-1","基準軸投影長")");
  EXPECT_EQ(material.at(2).rfind(R"(1,"柱","SS400"," 200000000"," 0.3",)", 0), 0u) << material.at(2);
  EXPECT_EQ(Page(kQuantityShown, true).at(2), R"("小計","〃","","","",""," 6","[2]"," 339.1")");
}

TEST_F(CsvPages, ThePlanePageIsPinned) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  EXPECT_EQ(Page(kPlaneShown, true), PlaneRecords());
  // The template leaves the equivalent bending and torsion tables out
  // while their switch is on; with it off the template file is the
  // complete one with its headings.
  EXPECT_EQ(HeadingsOf(Page(kPlaneShown, false)), HeadingRecords({1, 7, 8, 10, 11, 12, 13, 16, 17}));
  doc_->Model.ClcSet.ChkCompStress = 0;
  EXPECT_EQ(WithoutHeadings(Page(kPlaneShown, false)), PlaneRecords());
}

// ---- Where the CSV file's rules differ from the page text ------------------------

TEST_F(CsvPages, TheMaterialShearTableListsEveryMember) {
  // The page text leaves a row without its shear force out; the CSV file
  // lists it as in every other table.
  doc_->View.Grids.GridForce3.SetTextMatrix(4, 12, "");
  const Lines shear = RecordsAfter(Page(kMaterialShown, true), "\"要素No\",\"節点No\",\"材料No\",\"せん断", "\"要素No\"");
  ASSERT_EQ(shear.size(), 6u);
  EXPECT_EQ(shear[3], R"("4","6","1",""," 0","*****","  0","    0","*****")");
}

TEST_F(CsvPages, ThePlaneDisplacementFilter) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  // "変位の大きいものだけ出力する" at 50 % of the largest total displacement
  // (55.94 mm at node 6): nodes 3, 4 and 6 move more than 27.97 mm.
  Option(42, 1, 50);
  const std::string caption = "\"節点No\",\"総変位δ(mm)\"";
  const Lines kept = RecordsAfter(Page(kPlaneShown, false), caption, "\"見出し");
  ASSERT_EQ(kept.size(), 3u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].substr(0, 4), std::string("\"") + "346"[i] + "\",") << kept[i];
  }
  // The complete file keeps every node.
  EXPECT_EQ(RecordsAfter(Page(kPlaneShown, true), caption, "\"節点No\"").size(), 6u);
}

TEST_F(CsvPages, ThePlaneReactionsAreTheMainPagesRows) {
  SelectFramePlane(doc_->Model, doc_->Session.Settings, doc_->View, "1", 0);
  // A supported node is listed whatever it carries (node 6 on its vertical
  // spring shows a horizontal resultant of 0), a free node when a reaction
  // cell shows a value: node 2 with the 5 put in its resultant cell.
  ASSERT_EQ(doc_->View.Grids.GridNode2.TextMatrix(2, 0), "2");
  doc_->View.Grids.GridNode2.SetTextMatrix(2, 8, " 5");
  const Lines rows = RecordsAfter(Page(kPlaneShown, true), "\"節点No\",\"水平反力Ｆ(kN)\"", "\"要素No\"");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], Record("1\t 10\t-10\t 0\t 20\t 0\t-90\t 0"));
  EXPECT_EQ(rows[1].rfind(R"("2"," 5",)", 0), 0u) << rows[1];
  EXPECT_EQ(rows[2], Record("6\t  0\t  0\t 0\t 30\t 0\t  0\t 0"));
  // A free node whose cells show nothing stays out.
  doc_->View.Grids.GridNode2.SetTextMatrix(2, 8, " 0");
  EXPECT_EQ(RecordsAfter(Page(kPlaneShown, true), "\"節点No\",\"水平反力Ｆ(kN)\"", "\"要素No\"").size(), 2u);
}

TEST_F(CsvPages, AMaterialNumberOutsideTheTablesFailsTheExport) {
  for (const int material : {-1, 201}) {
    doc_->View.ResultPages.Sel.selZaiNo = material;
    EXPECT_THROW(File(kMaterialShown, true), std::out_of_range) << material;
  }
}

TEST_F(CsvPages, OtherPagesHoldTheHeaderRecordAlone) {
  EXPECT_EQ(File({1, 0, 4, 0}, true).Lines().size(), 1u);
  EXPECT_EQ(File({3, 0, 0, 0}, false).Lines().size(), 1u);
}

// The input page shown: the whole model, whatever the hidden result page,
// so that no detail or material page is written past its refusal.
TEST_F(CsvPages, TheInputPageWritesTheWholeModel) {
  const Lines hidden = File({0, 0, 3, 0}, true).Lines();
  const Lines shown = File({1, 0, 0, 0}, true).Lines();
  EXPECT_EQ(hidden, shown);
  EXPECT_TRUE(Has(hidden, R"("コメント","試験")"));
}

// Texts with commas, quotes and line breaks read back by Python's csv
// module into the cells the page shows.
TEST_F(CsvPages, PythonsCsvReaderReadsThePagesBack) {
  doc_->Model.Model.Comment = "一行目\r\n\"二\",行目";
  in_.ZaiBetuText = "1,\"柱\"";
  const std::string path = (work_.Path() / "material.csv").string();
  const csv::CsvFile file = File(kMaterialShown, false);
  file.SaveAs(path);

  const std::vector<std::string> rows = testsupport::PythonCsvRows(path);
  ASSERT_EQ(rows.size(), file.Lines().size());
  EXPECT_TRUE(Has(rows, R"(["表示材料No", "1,\"柱\"", "材質グループ", "鉄骨", "グループコメント", "鋼材の材質"])"));
  EXPECT_TRUE(Has(rows, R"(["1", "鉛直", "0", "0", "-1", "基準軸投影長"])"));
  EXPECT_TRUE(Has(rows, R"(["1", "1 > 2", "1", " 0", " 0", "*****"])"));
  EXPECT_EQ(rows.back(), R"(["コメント", "一行目\r\n\"二\",行目"])");
}

}  // namespace
}  // namespace frame
