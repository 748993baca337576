// Every output of the beam that writes its tables, pinned byte for byte:
// the tab-separated texts of every kind, the CSV file, the HTML page and
// the report data file, the report's laid-out pages and the result table
// with its texts before alignment, for the sample and for a beam with every kind of
// load and moving condition, each under the shipped template, a template
// with every mark and filter on and some columns, headings and sections
// left out, and the template of the one-line material table.
// ZENK_WRITE_GOLDEN=1 writes the files anew (to be read and checked
// before they are committed).

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/export/clip_data.h"
#include "beam/export/csv_export.h"
#include "beam/export/html_export.h"
#include "beam/report/report_data_file.h"
#include "beam/report/report_layout.h"
#include "beam/shell/beam_program.h"
#include "common/basic/number_text.h"
#include "common/report/page_composer.h"
#include "common/html/html_files.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

struct GoldenCase {
  const char* beam;     // "sample" or "full"
  const char* variant;  // "standard", "marked" or "oneline"
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.beam << " " << c.variant; }

// Marks on the large values and the maxima with their colours, only the
// rows above a fifth of a maximum, no safety factors, the node table's
// heading and the comment left out.
void MarkAndOmit(BeamOutTemplate& t) {
  t.NotOutPut2[1] = 1;
  t.OutPutLevel[1] = 20;
  t.NotOutPut2[2] = 1;
  t.OutPutLevel[2] = 60;
  t.MaxMark[1] = "*";
  t.NotOutPut2[3] = 1;
  t.MaxMark[2] = "**";
  t.OutPutCol1[1] = 1;
  t.OutPutCol2[1] = 1;
  t.NotOutPut[8] = 1;
  t.NotOutPut[11] = 1;
  t.NotOutKomoku[2] = 1;
}

// Every operation of the laid-out pages, one a line: kind, box, type size,
// colours and text.
std::string PagesText(const report::ReportPages& pages) {
  std::string out;
  for (std::size_t p = 0; p < pages.Pages.size(); ++p) {
    out += "#### page " + std::to_string(p + 1) + "\n";
    for (const report::PageOp& op : pages.Pages[p].Ops) {
      const auto n = [](double x) { return basic::CStr(x); };
      out += std::to_string(static_cast<int>(op.Kind)) + " " + n(op.X) + " " + n(op.Y) + " " + n(op.W) + " " + n(op.H) +
             " " + n(op.X2) + " " + n(op.Y2) + " " + n(op.FontPoints) + " " + std::to_string(op.Pen) + " " +
             std::to_string(op.Fill) + " " + n(op.PenWidth) + " " + std::to_string(static_cast<int>(op.Align)) + " " +
             op.Text + "\n";
    }
  }
  return out;
}

// The result table as the grid shows it, its highlight, and the texts the
// picture and the outputs read, row by row.
std::string ResultTableText(const ResultTable& t) {
  std::string out;
  for (std::size_t r = 0; r < t.Cells.size(); ++r) {
    out += "row " + std::to_string(r) + "\n";
    for (std::size_t c = 0; c < t.Cells[r].size(); ++c) {
      out += " cell " + std::to_string(c) + (t.Highlight[r][c] ? " * " : " | ") + t.Cells[r][c] + "\n";
    }
    for (std::size_t c = 0; c < t.Texts[r].size(); ++c) out += " text " + std::to_string(c) + " | " + t.Texts[r][c] + "\n";
    out += " safe | " + t.SafeRates.Bending[r] + " | " + t.SafeRates.Shear[r] + "\n";
  }
  const ResultMaxima& m = t.Maxima;
  out += "maxima " + basic::CStr(m.Reaction) + " " + basic::CStr(m.Moment) + " " + basic::CStr(m.BendingStress) + " " +
         basic::CStr(m.ShearForce) + " " + basic::CStr(m.ShearStress) + "\n";
  return out;
}

void ExpectGolden(const std::string& name, const std::string& bytes) {
  testsupport::ExpectGoldenBytes(std::filesystem::path(testsupport::TestDataDir()) / "beam" / "outputs" / name, bytes);
}

class BeamOutputsGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BeamOutputsGolden, EveryFormatIsPinnedByteForByte) {
  const GoldenCase& c = GetParam();
  const std::string beam = c.beam, variant = c.variant;
  test::CalculatedSample s = beam == "full" ? test::CalculateFullBeam() : test::CalculateSample();
  BeamDoc& doc = *s.Doc;
  BeamOutTemplate tpl = s.Template;
  if (variant == "marked") MarkAndOmit(tpl);
  if (variant == "oneline") tpl.OutMat = 1;
  const BeamOutputView v = test::WindowView(s, "[sample(" + doc.Patterns.Rec[doc.Patterns.Current].Name + ")]-2026/7/5");
  const std::string stem = beam + "_" + variant;
  testsupport::TempFolder tmp("beam_outputs_golden");

  std::string tab;
  for (const int kind : {0, 1, 2, 3, 4, 10}) tab += "#### kind " + std::to_string(kind) + "\r\n" + MakeClipData(kind, doc, v, tpl);
  ExpectGolden(stem + ".txt", tab);

  const std::filesystem::path csv = tmp.Path() / "out.csv";
  WriteBeamCsv(csv.string(), doc, v, tpl);
  ExpectGolden(stem + ".csv", testsupport::FileBytes(csv));

  const auto templates = ReadBeamHtmlTemplates({testsupport::ProgramDir()});
  ASSERT_TRUE(std::holds_alternative<BeamHtmlTemplates>(templates));
  const std::filesystem::path htm = tmp.Path() / "out.htm";
  html::SaveHtmlPage(htm.string(), BeamHtmlPage(doc, v, tpl, std::get<BeamHtmlTemplates>(templates), "out.bmp"));
  ExpectGolden(stem + ".htm", testsupport::FileBytes(htm));

  const std::filesystem::path data = tmp.Path() / kBeamReportDataName;
  ASSERT_FALSE(WriteBeamReportData(data.string(), doc, v, tpl, {}).has_value());
  ExpectGolden(stem + ".TMP", testsupport::FileBytes(data));

  ExpectGolden(stem + "_pages.txt",
               PagesText(LayoutBeamReport(BeamReportDataRecords(doc, v, tpl, {}), tpl,
                                          report::PageSettingsOf({}, kWindowTitle), doc.MoveNodes.Count)));
  ResultTableSettings shown = s.Table;
  shown.HighlightMaxima = true;
  ExpectGolden(stem + "_results.txt", ResultTableText(DspGridRes(doc, shown)));
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamOutputsGolden,
                         ::testing::Values(GoldenCase{"sample", "standard"}, GoldenCase{"sample", "marked"},
                                           GoldenCase{"sample", "oneline"}, GoldenCase{"full", "standard"},
                                           GoldenCase{"full", "marked"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           return std::string(info.param.beam) + "_" + info.param.variant;
                         });

}  // namespace
}  // namespace beam
