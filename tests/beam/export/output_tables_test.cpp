// The beam's output tables as every format writes them: a value shown by a
// label of the window (the maxima and their positions) reads the same in
// the tab-separated text, the CSV file, the web page and the report; a
// label that holds no number is written as its text, never as a 0 the
// window does not show.

#include "beam/document/beam_doc.h"
#include "beam/export/output_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/export/clip_data.h"
#include "beam/export/csv_export.h"
#include "beam/export/html_export.h"
#include "beam/report/report_data_file.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// The lines of a text at CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// The first line holding the text; empty for none.
std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines) {
    if (l.find(text) != std::string::npos) return l;
  }
  return {};
}

TEST(BeamOutputTables, AMaximumAndItsPositionReadTheSameInEveryFormat) {
  test::CalculatedSample s = test::CalculateSample();
  BeamOutputView v = test::WindowView(s, "");
  ASSERT_FALSE(v.YMaxPos.empty());
  // Positions as the labels show them (" 6.0"), and a label without a
  // number, as a label may be when the pattern has nothing to show.
  v.YMaxPos = " 6.0";
  v.MMaxPos = " 12.5";
  v.MSafeMin = "*****";
  const BeamDoc& doc = *s.Doc;

  const std::vector<std::string> tab = LinesOf(MakeClipData(10, doc.Model, v, s.Template));
  const std::vector<std::string> csv = LinesOf(BeamCsvFile(doc.Model, v, s.Template).Text());
  const std::vector<report::ReportRow> report = BeamReportDataRecords(doc.Model, v, s.Template, {});
  const auto html = ReadBeamHtmlTemplates({testsupport::ProgramDir()});
  ASSERT_TRUE(std::holds_alternative<BeamHtmlTemplates>(html));
  const std::vector<std::string> page = BeamHtmlPage(doc.Model, v, s.Template, std::get<BeamHtmlTemplates>(html), "x.bmp");

  const std::string at = "発生位置" + v.Units.Length;
  const std::string tabRow = LineWith(tab, "最大たわみ");
  EXPECT_NE(tabRow.find("\t" + at + "\t6.0\t"), std::string::npos) << tabRow;
  EXPECT_TRUE(tabRow.ends_with("\t" + at + "\t12.5")) << tabRow;
  EXPECT_NE(LineWith(csv, "最大たわみ").find("\"" + at + "\",6.0,"), std::string::npos) << LineWith(csv, "最大たわみ");
  EXPECT_NE(LineWith(csv, "最大たわみ").find("\"" + at + "\",12.5"), std::string::npos) << LineWith(csv, "最大たわみ");
  // Not a number: its text, quoted in the CSV.
  EXPECT_NE(LineWith(csv, "最小曲げ応力安全率").find("\"最小曲げ応力安全率\",\"*****\""), std::string::npos)
      << LineWith(csv, "最小曲げ応力安全率");
  EXPECT_NE(LineWith(tab, "最小曲げ応力安全率").find("最小曲げ応力安全率\t*****"), std::string::npos);

  // The report and the web page print the label as it stands.
  bool reported = false;
  for (const report::ReportRow& row : report) {
    for (const report::ReportField& f : row) reported = reported || f.Text == at + "=  6.0";
  }
  EXPECT_TRUE(reported);
  bool shown = false;
  for (const std::string& line : page) shown = shown || line == "<TD> 6.0</TD>";
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace beam
