// A spring, rotation-spring or forced-displacement entry whose node is not
// a record of the node table (0, or past the table's last record, as a
// damaged or hand-edited file can hold) is left out by every output that
// writes the input tables: the report data file, the CSV export, the
// tab-separated full report and the web page. None of them stops on it, and
// none writes the unused record 0's values as if they were a node's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/csv/csv_export.h"
#include "frame/report/report_data_writer.h"
#include "frame/tabtext/full_report_text.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/frame/report/web_page_text.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

class EntryNodeGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
    ModelTables& m = doc_->Model.Model;
    // Entry 1 names node 2; entries 2 and 3 name no node. Record 0 holds
    // values that must never be shown.
    for (SpringTable* t : {&m.Springs, &m.RotSprings}) {
      t->Count = 3;
      t->EntryNode[1] = 2;
      t->EntryNode[2] = 0;
      t->EntryNode[3] = kMaxNodes + 1;
      t->K[2] = {1111, 1212, 1313};
      t->K[0] = {7777, 7777, 7777};
    }
    KyouseiTable& k = m.Kyousei;
    k.Count = 3;
    k.EntryNode[1] = 3;
    k.EntryNode[2] = kMaxNodes + 1;
    k.EntryNode[3] = 0;
    k.Values[3] = {"4.5", "", "", "", "", ""};
    k.Values[0] = {"8888", "", "", "", "", ""};
  }

  // The shown entries' values are written and nothing of record 0.
  static void ExpectOnlyTheNodesEntries(const std::string& text) {
    EXPECT_NE(text.find("1313"), std::string::npos) << text;
    EXPECT_NE(text.find("4.5"), std::string::npos) << text;
    EXPECT_EQ(text.find("7777"), std::string::npos) << text;
    EXPECT_EQ(text.find("8888"), std::string::npos) << text;
    EXPECT_EQ(text.find(std::to_string(kMaxNodes + 1)), std::string::npos) << text;
  }

  testsupport::TempFolder work_{"entry_node_guard"};
  std::unique_ptr<FrameDoc> doc_;
};

TEST_F(EntryNodeGuard, ReportDataFile) {
  const BuiltReportData built = BuildPreViewData_Base(doc_->Model, doc_->Session, doc_->View, test::InputsFor({0, 0, 0, 0}));
  std::string text;
  for (const ReportDataSection& s : built.File.Sections) {
    for (const ReportRow& r : s.Rows) text += RecordLine(r) + "\n";
  }
  ExpectOnlyTheNodesEntries(text);
  const ReportDataSection* springs = built.File.Find("SPR_DATA");
  ASSERT_NE(springs, nullptr);
  // The rotation springs' caption, then one row of each table.
  EXPECT_EQ(springs->Rows.size(), 3u) << text;
}

TEST_F(EntryNodeGuard, CsvExport) {
  CsvExportInputs in;
  in.Window = test::InputsFor({1, 0, 0, 0});
  in.Complete = true;
  ExpectOnlyTheNodesEntries(BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in).Text());
}

TEST_F(EntryNodeGuard, TabSeparatedFullReport) {
  std::string text;
  AppendFullReport(text, doc_->Model, doc_->Session, doc_->View, FullReportInputs{test::InputsFor({1, 0, 0, 0}), {12, 3, 4}}, false);
  ExpectOnlyTheNodesEntries(text);
}

TEST_F(EntryNodeGuard, WebPage) { ExpectOnlyTheNodesEntries(test::MainWebPageText(*doc_)); }

}  // namespace
}  // namespace frame
