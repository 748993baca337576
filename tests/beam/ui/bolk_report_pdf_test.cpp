// The beam report of the calculated sample: laid out from its report data
// file with the sections the template keeps, written as a PDF and read by
// poppler and qpdf (the result values are in it; a protected file is
// AES-256 with the chosen permissions and opens with its password only).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/report/report_data_file.h"
#include "beam/report/report_layout.h"
#include "beam/shell/beam_program.h"
#include "common/report/page_composer.h"
#include "common/ui/report/report_render.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace beam {
namespace {

using testsupport::RunTool;
using BolkPdfRun = testsupport::ToolRun;

// Every text the pages draw, in order.
std::vector<std::string> PageTexts(const report::ReportPages& pages) {
  // Page order, then drawing order within the page; clips and other drawing operations are passed
  // over, so a text counts even where a clip would hide it.
  std::vector<std::string> texts;
  for (const report::ReportPage& p : pages.Pages) {
    for (const report::PageOp& op : p.Ops) {
      if (op.Kind == report::PageOpKind::Text && !op.Text.empty()) texts.push_back(op.Text);
    }
  }
  return texts;
}
// Compares whole texts: a value printed with other padding, or split over two drawing operations,
// is not found.
bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Each test gets a fresh fixture, so its own calculated sample and folder. `doc_` refers into
// `s_`, which therefore has to stay declared before it.
class BolkReportPdfTest : public ::testing::Test {
 protected:
  // Lays out the same sample under the given template, which goes both into the data records and
  // into the layout, so two calls differ only by their templates.
  report::ReportPages Pages(const BeamOutTemplate& tpl) const {
    const BeamOutputView v = OutputViewOf(doc_, doc_, s_.Table, "[sample]-2026/7/5");
    return LayoutBeamReport(BeamReportDataRecords(doc_, v, tpl, {}), tpl, report::PageSettingsOf({}, kWindowTitle),
                            doc_.MoveNodes.Count);
  }

  test::CalculatedSample s_ = test::CalculateSample();
  BeamDoc& doc_ = *s_.Doc;
  testsupport::TempFolder tmp_{"bolk_report_pdf"};
};

TEST_F(BolkReportPdfTest, TheTemplateDecidesWhichSectionsPrint) {
  const BeamOutputView v = OutputViewOf(doc_, doc_, s_.Table, "");
  // Taken from the output view rather than written out here, so the expected text follows the
  // calculation and its number format.
  const std::string someResult = v.Results.Cells[2][6];
  const std::vector<std::string> all = PageTexts(Pages(s_.Template));
  EXPECT_TRUE(Has(all, doc_.Info.Title));
  EXPECT_TRUE(Has(all, "たわみ・応力"));
  EXPECT_TRUE(Has(all, someResult)) << someResult;
  EXPECT_TRUE(Has(all, "材料名称")) << "the two-part material tables";
  EXPECT_FALSE(Has(all, "材質記号"));

  // Works on a copy, leaving the fixture's template as it was. The three switches act apart: the
  // first takes out the results with their heading, the second swaps the material tables, the
  // third drops one heading.
  BeamOutTemplate t = s_.Template;
  t.NotOutPut[7] = 1;
  t.OutMat = 1;
  t.NotOutKomoku[1] = 1;
  const std::vector<std::string> fewer = PageTexts(Pages(t));
  EXPECT_FALSE(Has(fewer, "たわみ・応力"));
  EXPECT_FALSE(Has(fewer, someResult));
  EXPECT_TRUE(Has(fewer, "材質記号")) << "the one-line material table";
  EXPECT_FALSE(Has(fewer, "基本データ")) << "its heading switched off";
}

TEST_F(BolkReportPdfTest, ThePdfHoldsTheResultsAndAProtectedOneNeedsItsPassword) {
  ASSERT_TRUE(testsupport::Installed("qpdf", "qpdf"));
  ASSERT_TRUE(testsupport::Installed("pdftotext", "poppler-utils"));
  const report::ReportPages pages = Pages(s_.Template);
  const std::string plain = (tmp_.Path() / "beam.pdf").string();
  report::WriteReportPdf(pages, plain, doc_.Info.Title, std::nullopt);
  const BolkPdfRun text = RunTool("pdftotext -layout '" + plain + "' -");
  ASSERT_EQ(text.status, 0) << text.out;
  const BeamOutputView v = OutputViewOf(doc_, doc_, s_.Table, "");
  for (int r = 1; r <= doc_.Results.RowCount; ++r) {
    // Result rows count from 1. The leading blanks that pad the cell go, because -layout spaces
    // columns its own way.
    std::string moment = v.Results.Cells[static_cast<std::size_t>(r)][6];
    moment.erase(0, moment.find_first_not_of(' '));
    EXPECT_NE(text.out.find(moment), std::string::npos) << "row " << r << ": " << moment;
  }
  const std::string locked = (tmp_.Path() / "locked.pdf").string();
  // Of the three permissions only the first is granted; qpdf then lists printing as allowed and
  // extraction as not.
  report::WriteReportPdf(pages, locked, doc_.Info.Title, report::PdfProtection{"beam7", {true, false, false}});
  const BolkPdfRun shown = RunTool("qpdf --show-encryption --password=beam7 '" + locked + "'");
  ASSERT_EQ(shown.status, 0) << shown.out;
  // AESv3 is the PDF name of the AES-256 method.
  EXPECT_NE(shown.out.find("AESv3"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("print high resolution: allowed"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("extract for any purpose: not allowed"), std::string::npos) << shown.out;
  // The right password opened the file above, so the failure here comes from the password and not
  // from a broken file.
  EXPECT_NE(RunTool("qpdf --check --password=wrong '" + locked + "'").status, 0);
}

}  // namespace
}  // namespace beam
