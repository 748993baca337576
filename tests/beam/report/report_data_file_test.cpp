// The beam report's data file of the sample: its thirteen sections in
// order with their records of the right width, the result rows as the
// result table shows them, read back whole by an independent CSV reader
// whatever quotes and commas the texts hold, pinned by a golden file; the
// comment's lines within the page; no report of fewer than two nodes.

#include "beam/document/beam_doc.h"
#include "beam/report/report_data_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/python_csv_rows.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {
namespace fs = std::filesystem;

// Builds the report's records from a calculated sample and checks them in two forms: as rows in
// memory and as the file written to disk. GoogleTest constructs the fixture anew for each test, so
// a test may change the template or the model without affecting the others. View() takes the
// output view from the document as it stands at the call, and a test then adjusts its own copy,
// such as the title or the comment, before passing it on.
class BeamReportDataTest : public ::testing::Test {
 protected:
  // The file caption is a fixed text, so the lines compared with the golden file don't vary from
  // run to run.
  BeamOutputView View() const { return OutputViewOf(doc_.Model, doc_.Session, s_.Table, "[sample(長期)]-2026/7/5"); }
  std::vector<std::string> Lines(const BeamOutputView& v, const BeamReportDataOptions& o = {}) const {
    std::vector<std::string> lines;
    for (const report::ReportRow& row : BeamReportDataRecords(doc_.Model, v, s_.Template, o)) {
      lines.push_back(report::RecordLine(row));
    }
    return lines;
  }

  test::CalculatedSample s_ = test::CalculateSample();
  // Refers into s_, so s_ must stay declared above it: members are initialised in declaration
  // order.
  BeamDoc& doc_ = *s_.Doc;
  testsupport::TempFolder tmp_{"beam_report_data"};
};

TEST_F(BeamReportDataTest, ThirteenSectionsOfTheirWidthsWithTheResultTablesRows) {
  const BeamOutputView v = View();
  const std::vector<report::ReportRow> records = BeamReportDataRecords(doc_.Model, v, s_.Template, {});
  ASSERT_EQ(records[0].size(), 4u);
  // Record 0 is the title record, so the sections start at 1. From here `at` points to the next
  // record not yet checked.
  std::size_t at = 1;
  for (int t = 1; t <= 13; ++t) {
    const BeamReportSection& s = kBeamReportSections[static_cast<std::size_t>(t)];
    SCOPED_TRACE(s.Tag);
    ASSERT_LT(at, records.size());
    ASSERT_EQ(records[at].size(), 1u);
    EXPECT_EQ(records[at][0].Text, s.Tag);
    ++at;
    // A section whose Heading is 0 has no heading record; its body follows the tag directly.
    if (s.Heading > 0) {
      EXPECT_EQ(records[at][0].Text, s_.Template.Komoku[static_cast<std::size_t>(s.Heading)]);
      ++at;
    }
    std::vector<report::ReportRow> body;
    // The bounds test comes first, so a section without its end record stops at the end of the
    // list and fails the assertion below instead of reading past it.
    while (at < records.size() && !(records[at].size() == 1 && records[at][0].Text == std::string(s.Tag) + "_END")) {
      body.push_back(records[at++]);
    }
    ASSERT_LT(at, records.size()) << "the end record";
    ++at;
    for (const report::ReportRow& row : body) EXPECT_EQ(row.size(), static_cast<std::size_t>(s.Columns));
    if (t == 11) {
      // Captions, the rows of the result table, the blank record.
      ASSERT_EQ(body.size(), 2 + static_cast<std::size_t>(doc_.Model.Results.RowCount) + 1);
      for (int r = 1; r <= doc_.Model.Results.RowCount; ++r) {
        // Two caption records fill body[0] and body[1], so result row r is at body[r + 1]: row 1
        // at body[2]. Cells counts its rows from 1 but its columns from 0.
        for (std::size_t c = 0; c < 12; ++c) {
          EXPECT_EQ(body[static_cast<std::size_t>(r + 1)][c].Text, v.Results.Cells[static_cast<std::size_t>(r)][c]);
        }
      }
    }
    if (t == 2) {
      EXPECT_EQ(body[static_cast<std::size_t>(doc_.Model.Nodes.Count)][6].Text, "") << "the last node's material";
    }
  }
  // Nothing may follow the end record of the thirteenth section.
  EXPECT_EQ(at, records.size());
}

TEST_F(BeamReportDataTest, TheFileReadsBackWholeAndMatchesItsGoldenFile) {
  BeamOutputView v = View();
  // The comma and the quotes force the writer to quote the field and escape its quotes. The
  // backslashes expected below belong to the reader's printed form of a row, not to the file.
  v.Title = "題名, \"引用\" 付き";
  const std::string path = (tmp_.Path() / kBeamReportDataName).string();
  // An empty result means the file was written; a refusal would carry a message.
  ASSERT_FALSE(WriteBeamReportData(path, doc_.Model, v, s_.Template, {}));
  const std::vector<std::string> rows = testsupport::PythonCsvRows(path);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "[\"計算タイトル\", \"題名, \\\"引用\\\" 付き\", \"ファイル名，作成日付\", \"[sample(長期)]-2026/7/5\"]");

  const std::string golden = testsupport::SourceDir() + "/tests/data/beam/sample_report_data.txt";
  // Takes a fresh view because v now has the altered title. These lines come from the records, not
  // from the file written above.
  const std::vector<std::string> lines = Lines(View());
  // The golden file is UTF-8 with LF, so that a change reads as a diff.
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::ofstream out(golden, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
  std::ifstream in(golden, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(textfile::SplitLines(text), lines);
}

TEST_F(BeamReportDataTest, MarksCarryTheirColourMarkersAndTheFilterKeepsLargeRows) {
  BeamOutTemplate& tpl = s_.Template;
  tpl.NotOutPut2 = {0, 1, 1, 1};
  tpl.OutPutLevel = {0, 90, 50};
  tpl.MaxMark = {"", "大", "最"};
  tpl.OutPutCol1[1] = 1;
  tpl.OutPutCol2[1] = 1;
  const BeamOutputView v = View();
  const std::vector<report::ReportRow> records = BeamReportDataRecords(doc_.Model, v, tpl, {});
  int maxima = 0, large = 0;
  std::size_t rows = 0;
  bool in = false;
  for (const report::ReportRow& row : records) {
    if (row.size() == 1 && row[0].Text == "RES_DATA") in = true;
    if (row.size() == 1 && row[0].Text == "RES_DATA_END") in = false;
    // Leaves only result rows: the width drops the tags, the empty first cell the blank record,
    // and the two texts the caption records.
    if (!in || row.size() != 12 || row[0].Text.empty() || row[0].Text == "節点" || row[0].Text == "No") continue;
    ++rows;
    for (std::size_t c : {5u, 7u, 10u}) {
      const std::string& f = row[c].Text;
      // The suffix is 8 bytes in UTF-8: 3 for the kanji and 5 for the blank and CMAX. The size
      // must exceed 8, so a value has to stand before the mark, and the subtraction can't wrap
      // round.
      if (f.size() > 8 && f.substr(f.size() - 8) == "最 CMAX") ++maxima;
      if (f.size() > 8 && f.substr(f.size() - 8) == "大 CBIG") ++large;
    }
  }
  EXPECT_GE(maxima, 3) << "each of the three maxima";
  EXPECT_LT(rows, static_cast<std::size_t>(doc_.Model.Results.RowCount)) << "rows below half of every maximum left out";
  EXPECT_GE(rows, 1u);
}

TEST_F(BeamReportDataTest, TheCommentsLinesFitThePortraitPage) {
  BeamOutputView v = View();
  v.Comment = std::string(300, 'x') + "\r\n" + "短い行";
  BeamReportDataOptions o;
  o.FontPoints = 8;  // a half-width character is 1.4112 mm: 134 of them fit 190 mm
  std::vector<std::string> comment;
  bool in = false;
  for (const report::ReportRow& row : BeamReportDataRecords(doc_.Model, v, s_.Template, o)) {
    // The end tag is tested before collecting and the start tag after it, so neither tag lands in
    // the comment's lines.
    if (row.size() == 1 && row[0].Text == "COM_DATA_END") in = false;
    if (in) comment.push_back(row[0].Text);
    if (row.size() == 1 && row[0].Text == "COM_DATA") in = true;
  }
  // The 300 characters split into 134 + 134 + 32, and the CR LF starts the fourth line.
  ASSERT_EQ(comment.size(), 4u);
  EXPECT_EQ(comment[0].size(), 134u);
  EXPECT_EQ(comment[1].size(), 134u);
  EXPECT_EQ(comment[2].size(), 32u);
  EXPECT_EQ(comment[3], "短い行");
}

TEST_F(BeamReportDataTest, ABeamOfOneNodeHasNoReportAndLeavesNoStaleFile) {
  const std::string path = (tmp_.Path() / kBeamReportDataName).string();
  // Plants a file of an earlier beam, so the last check proves that the refusal also removes what
  // was there.
  textfile::WriteLines(path, {"\"計算タイトル\",\"前のはり\""});
  doc_.Model.Nodes.Count = 1;
  const std::optional<platform::MsgShown> refused = WriteBeamReportData(path, doc_.Model, View(), s_.Template, {});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->text, FewNodesMessage().text);
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace beam
