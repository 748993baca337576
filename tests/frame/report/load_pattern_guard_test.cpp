// A current load pattern number outside the pattern table (as a damaged or
// hand-edited file can hold) names no pattern: every output that writes the
// pattern row (the report data file, the CSV export, the tab-separated full
// report and the web page) writes the number with an empty name and goes
// on to the tables after it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "frame/csv/csv_export.h"
#include "frame/report/report_data_writer.h"
#include "frame/tabtext/full_report_text.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/frame/report/web_page_text.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

class LoadPatternGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
    doc_->Model.Model.Patterns.Current = static_cast<std::int16_t>(kMaxLoadPatterns + 1);
  }

  static std::string Number() { return std::to_string(kMaxLoadPatterns + 1); }

  testsupport::TempFolder work_{"load_pattern_guard"};
  std::unique_ptr<FrameDoc> doc_;
};

TEST_F(LoadPatternGuard, ReportDataFile) {
  BuiltReportData built;
  ASSERT_NO_THROW(built = BuildPreViewData(doc_->Model, doc_->Session, doc_->View, test::InputsFor({1, 0, 0, 0})));
  const ReportDataSection* pattern = built.File.Find(12);
  ASSERT_NE(pattern, nullptr);
  ASSERT_EQ(pattern->Rows.size(), 1u);
  EXPECT_EQ(RecordLine(pattern->Rows[0]).substr(0, Number().size() + 4), Number() + ",\"\",");
  EXPECT_NE(built.File.Find(14), nullptr) << "the load tables after the pattern row are written";
}

TEST_F(LoadPatternGuard, CsvExport) {
  CsvExportInputs in;
  in.Window = test::InputsFor({1, 0, 0, 0});
  in.Complete = true;
  EXPECT_NE(BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in).Text().find(Number() + ",\"\","), std::string::npos);
}

TEST_F(LoadPatternGuard, TabSeparatedFullReport) {
  std::string text;
  AppendFullReport(text, doc_->Model, doc_->Session, doc_->View, FullReportInputs{test::InputsFor({1, 0, 0, 0}), {12, 3, 4}}, false);
  EXPECT_NE(text.find("\r\n" + Number() + "\t\t"), std::string::npos) << text;
}

TEST_F(LoadPatternGuard, WebPage) {
  std::string text;
  ASSERT_NO_THROW(text = test::MainWebPageText(*doc_));
  EXPECT_NE(text.find(Number()), std::string::npos);
}

}  // namespace
}  // namespace frame
