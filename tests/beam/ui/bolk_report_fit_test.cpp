// The beam report's cells fit their columns: for the sample and for a beam
// of twenty spans, every text the pages print, measured in the font it
// prints in, fits its box (nothing is cut at a column's edge or runs into
// the next), and the PDF written from the pages holds, table by table,
// every value the CSV file writes and every heading the report prints,
// as pdftotext reads them back. ZENK_REPORT_PDF_DIR=folder keeps the PDFs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/export/output_tables.h"
#include "beam/report/report_data_file.h"
#include "beam/report/report_layout.h"
#include "beam/shell/beam_program.h"
#include "common/report/page_composer.h"
#include "common/ui/report/report_render.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/report_text_fit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace beam {
namespace {

using tables::Format;

// The text without blanks and line ends, as pdftotext may space it.
std::string Packed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\f' && c != '\t') out += c;
  }
  // pdftotext reads the raised dot of the moment unit as the middle dot.
  for (std::size_t at; (at = out.find("･")) != std::string::npos;) out.replace(at, std::string("･").size(), "·");
  return out;
}

// Whether the table holds the text whole, or wrapped over the lines of its
// cell: then its pieces stand in order, each the longest part the text
// still has that the table holds after the piece before, at most one piece
// a line the row may grow to.
bool HoldsWhole(const std::string& table, const std::string& text) {
  constexpr int kMostLines = 4;
  std::size_t from = 0;
  std::size_t at = 0;
  for (int piece = 0; piece < kMostLines && at < text.size(); ++piece) {
    std::size_t longest = 0;
    std::size_t found = std::string::npos;
    for (std::size_t end = at + 1; end <= text.size(); ++end) {
      // Pieces end on whole characters of UTF-8.
      if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
      const std::size_t f = table.find(text.substr(at, end - at), from);
      if (f == std::string::npos) break;
      longest = end - at;
      found = f;
    }
    if (found == std::string::npos) return false;
    from = found + longest;
    at += longest;
  }
  return at == text.size();
}

struct ReportCase {
  const char* name;
  test::CalculatedSample (*make)();
};

class BolkReportFitTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  void SetUp() override {
    s_ = GetParam().make();
    v_ = test::WindowView(s_, "[beam(" + s_.Doc->Model.Patterns.Rec[s_.Doc->Model.Patterns.Current].Name + ")]-2026/7/5");
    pages_ = LayoutBeamReport(BeamReportDataRecords(s_.Doc->Model, v_, s_.Template, {}), s_.Template,
                              report::PageSettingsOf({}, kWindowTitle), s_.Doc->Model.MoveNodes.Count);
  }

  test::CalculatedSample s_;
  BeamOutputView v_;
  report::ReportPages pages_;
};

TEST_P(BolkReportFitTest, EveryTextFitsItsBoxInThePrintFont) {
  EXPECT_GT(testsupport::ExpectEveryTextFits(pages_), 100);
}

TEST_P(BolkReportFitTest, ThePdfHoldsEveryValueOfTheCsvInItsTable) {
  ASSERT_TRUE(testsupport::Installed("pdftotext", "poppler-utils"));
  testsupport::TempFolder tmp("bolk_report_fit");
  const std::string pdf = (tmp.Path() / "report.pdf").string();
  report::WriteReportPdf(pages_, pdf, s_.Doc->Model.Info.Title, std::nullopt);
  // ZENK_REPORT_PDF_DIR keeps a copy for a look by eye (pdftoppm).
  if (const char* keep = std::getenv("ZENK_REPORT_PDF_DIR")) {
    std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (std::string(GetParam().name) + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  const std::string text = Packed(testsupport::ToolOutput("pdftotext -layout '" + pdf + "' -"));
  ASSERT_FALSE(text.empty());

  const BeamModel& m = s_.Doc->Model;
  const BeamOutTemplate& tpl = s_.Template;
  // Each table from its heading on: every CSV value of its records and
  // every heading line the report prints, in the text up to the next table.
  struct Section {
    std::string heading;
    std::vector<std::pair<BeamTable, std::vector<int>>> tables;
  };
  const std::vector<Section> sections{
      {tpl.Komoku[1], {{GeneralTable(m, v_), {0}}}},
      {tpl.Komoku[2], {{NodeDataTable(m, v_), RecordsUpTo(m.Nodes.Count)}}},
      {tpl.Komoku[3],
       {{MaterialPropertyTable(m, v_), MaterialsWithSection(m)}, {MaterialSectionTable(m, v_), MaterialsWithSection(m)}}},
      {tpl.Komoku[4],
       {{PatternTable(m, v_), {m.Patterns.Current}},
        {PointLoadTable(m, v_), LoadedNodes(m)},
        {DistributedLoadTable(m, v_), RecordsUpTo(m.LoadWork.TrapCount)}}},
      {tpl.Komoku[5], {{MoveNodeDataTable(m, v_), MoveConditions(m, v_)}}},
      {tpl.Komoku[6], {{MaximaTable(v_, 1), {0}}, {MaximaTable(v_, 2), {0}}}},
      {tpl.Komoku[7], {{ResultDataTable(v_, tpl), RecordsUpTo(ResultRowCount(m, v_))}}},
      {tpl.Komoku[8], {{RemarksTable(v_), {0}}}},
  };
  std::size_t from = 0;
  int values = 0;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const Section& s = sections[k];
    const std::size_t start = text.find(Packed(s.heading), from);
    ASSERT_NE(start, std::string::npos) << "the table " << s.heading;
    const std::size_t end = k + 1 < sections.size() ? text.find(Packed(sections[k + 1].heading), start) : text.size();
    const std::string table = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const auto& [t, records] : s.tables) {
      for (const tables::Row& line : t.HeadingLines(Format::Report)) {
        for (const tables::Cell& c : line) {
          if (c.Text.empty()) continue;
          EXPECT_NE(table.find(Packed(c.Text)), std::string::npos) << s.heading << ": " << c.Text;
        }
      }
      for (const int r : records) {
        for (const tables::Cell& c : t.Cells(r, Format::Csv)) {
          if (Packed(c.Text).empty()) continue;
          ++values;
          EXPECT_TRUE(HoldsWhole(table, Packed(c.Text))) << s.heading << " record " << r << ": " << c.Text;
        }
      }
    }
    from = start;
  }
  EXPECT_GT(values, 60);
  // The title, the file-name and date line and every line of the comment.
  EXPECT_NE(text.find(Packed(m.Info.Title)), std::string::npos);
  EXPECT_NE(text.find(Packed(v_.HeaderLine)), std::string::npos);
  for (const std::string& line : report::CommentLines(m.Info.Comment, 190, 8, {})) {
    EXPECT_NE(text.find(Packed(line)), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Beams, BolkReportFitTest,
                         ::testing::Values(ReportCase{"sample", [] { return test::CalculateSample(); }},
                                           ReportCase{"twenty_spans", &test::CalculateTwentySpanBeam}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beam
