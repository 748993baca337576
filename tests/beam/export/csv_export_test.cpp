// The beam's CSV file read by Python's csv module: every section's records
// with their fields, texts holding commas, quotes and line breaks read back
// whole, and the result records in the template's four layouts.

#include "beam/document/beam_doc.h"
#include "beam/export/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/python_csv_rows.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

class BeamCsvTest : public ::testing::Test {
 protected:
  // The records as the independent reader finds them, each a JSON list.
  std::vector<std::string> Written(const BeamOutputView& v, const BeamOutTemplate& tpl) {
    const std::string path = (tmp_.Path() / "out.csv").string();
    WriteBeamCsv(path, doc_.Model, v, tpl);
    return testsupport::PythonCsvRows(path);
  }
  // The cells of one JSON list of strings as the reader prints it.
  static std::vector<std::string> Cells(const std::string& json) {
    std::vector<std::string> cells;
    bool in = false;
    std::string cell;
    for (std::size_t i = 0; i < json.size(); ++i) {
      const char c = json[i];
      if (!in) {
        if (c == '"') in = true, cell.clear();
        continue;
      }
      if (c == '\\' && i + 1 < json.size()) {
        const char e = json[++i];
        cell += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
      } else if (c == '"') {
        in = false;
        cells.push_back(cell);
      } else {
        cell += c;
      }
    }
    return cells;
  }
  using Cs = std::vector<std::string>;

  test::CalculatedSample s_ = test::CalculateSample();
  BeamDoc& doc_ = *s_.Doc;
  testsupport::TempFolder tmp_{"beam_csv"};
};

TEST_F(BeamCsvTest, EverySectionIsReadBackByAnIndependentReader) {
  BeamOutputView v = OutputViewOf(doc_.Model, doc_.Session, s_.Table, "[sample]-2026/7/5");
  v.Title = "題名, \"引用\" 付き";
  v.Comment = "一行目\r\n二行目,カンマ";
  const std::vector<std::string> rows = Written(v, s_.Template);
  ASSERT_GT(rows.size(), 4u);
  EXPECT_EQ(Cells(rows[0]), (Cs{"計算タイトル", "題名, \"引用\" 付き", "ファイル名，作成日付", "[sample]-2026/7/5"}));
  EXPECT_EQ(Cells(rows.back()), (Cs{"コメント", "一行目\r\n二行目,カンマ"}));
  EXPECT_EQ(Cells(rows[1]), (Cs{"基本データ"}));
  EXPECT_EQ(Cells(rows[2]), (Cs{"総節点数", std::to_string(doc_.Model.Results.RowCount), "総質量(kg)", v.TotalMassLabel,
                                "材質グループ", v.GroupName, "材質グループコメント", v.GroupComment}));
  // The nodes: seven fields, the last node six; X an unquoted real.
  std::size_t at = 3;
  EXPECT_EQ(Cells(rows[at++]), (Cs{"節点・支持条件"}));
  EXPECT_EQ(Cells(rows[at++]).size(), 7u);
  for (int i = 1; i <= doc_.Model.Nodes.Count; ++i, ++at) {
    const Cs cells = Cells(rows[at]);
    ASSERT_EQ(cells.size(), i < doc_.Model.Nodes.Count ? 7u : 6u) << rows[at];
    EXPECT_EQ(cells[0], std::to_string(i));
    EXPECT_EQ(basic::Val(cells[1]), doc_.Model.Nodes.Rec[i].X);
    EXPECT_EQ(cells[2], doc_.Model.Nodes.Rec[i].SupportKind);
  }
  // The maxima of a window with its labels, each as its label shows it,
  // whether a number or not (never a 0 the window does not show).
  v.YMax = " 12.50";
  v.MSafeMinPos = "*****";
  const std::vector<std::string> again = Written(v, s_.Template);
  bool maxima = false;
  for (const std::string& r : again) {
    const Cs cells = Cells(r);
    if (cells.size() == 8 && cells[0].rfind("最大たわみ", 0) == 0) {
      maxima = true;
      EXPECT_EQ(cells[1], "12.50");
    }
    if (cells.size() == 8 && cells[0].rfind("最大曲げ応力", 0) == 0) {
      EXPECT_EQ(cells[7], "*****");
    }
  }
  EXPECT_TRUE(maxima);
}

TEST_F(BeamCsvTest, ResultRecordsHaveTheFieldsOfTheirLayout) {
  const BeamOutputView v = OutputViewOf(doc_.Model, doc_.Session, s_.Table, "");
  const struct {
    int marks, safety;
    std::size_t fields;
  } layouts[] = {{1, 1, 15}, {1, 0, 13}, {0, 1, 12}, {0, 0, 10}};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.fields);
    BeamOutTemplate t = s_.Template;
    t.NotOutPut2[2] = static_cast<std::int16_t>(l.marks);
    t.OutPutLevel[2] = 50;
    t.MaxMark[1] = "大";
    t.NotOutPut[8] = static_cast<std::int16_t>(l.safety ? 0 : 1);
    const std::vector<std::string> rows = Written(v, t);
    std::size_t head = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Cs cells = Cells(rows[i]);
      if (cells.size() > 2 && cells[0] == "節点No" && cells[1] == "節点条件") head = i;
    }
    ASSERT_GT(head, 0u);
    ASSERT_LE(head + static_cast<std::size_t>(doc_.Model.Results.RowCount), rows.size());
    int marked = 0;
    for (int r = 0; r <= doc_.Model.Results.RowCount; ++r) {
      const Cs cells = Cells(rows[head + static_cast<std::size_t>(r)]);
      ASSERT_EQ(cells.size(), l.fields) << rows[head + static_cast<std::size_t>(r)];
      if (r > 0) {
        EXPECT_EQ(cells[0], v.Results.Cells[static_cast<std::size_t>(r)][0]);
      }
      if (l.marks && r > 0) marked += cells[6] == "(大)";
    }
    if (l.marks) {
      EXPECT_GE(marked, 1) << "the largest reaction is above half of itself";
    }
  }
}

}  // namespace
}  // namespace beam
