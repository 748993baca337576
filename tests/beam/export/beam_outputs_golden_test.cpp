// Every output of the beam that writes its tables, pinned byte for byte:
// the tab-separated texts of every kind, the CSV file, the HTML page and
// the report data file, for the sample and for a beam with every kind of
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
  const BeamOutputView v = test::WindowView(s, "[sample(" + doc.Model.Patterns.Rec[doc.Model.Patterns.Current].Name + ")]-2026/7/5");
  const std::string stem = beam + "_" + variant;
  testsupport::TempFolder tmp("beam_outputs_golden");

  std::string tab;
  for (const int kind : {0, 1, 2, 3, 4, 10}) tab += "#### kind " + std::to_string(kind) + "\r\n" + MakeClipData(kind, doc.Model, v, tpl);
  ExpectGolden(stem + ".txt", tab);

  const std::filesystem::path csv = tmp.Path() / "out.csv";
  WriteBeamCsv(csv.string(), doc.Model, v, tpl);
  ExpectGolden(stem + ".csv", testsupport::FileBytes(csv));

  const auto templates = ReadBeamHtmlTemplates({testsupport::ProgramDir()});
  ASSERT_TRUE(std::holds_alternative<BeamHtmlTemplates>(templates));
  const std::filesystem::path htm = tmp.Path() / "out.htm";
  html::SaveHtmlPage(htm.string(), BeamHtmlPage(doc.Model, v, tpl, std::get<BeamHtmlTemplates>(templates), "out.bmp"));
  ExpectGolden(stem + ".htm", testsupport::FileBytes(htm));

  const std::filesystem::path data = tmp.Path() / kBeamReportDataName;
  ASSERT_FALSE(WriteBeamReportData(data.string(), doc.Model, v, tpl, {}).has_value());
  ExpectGolden(stem + ".TMP", testsupport::FileBytes(data));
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
