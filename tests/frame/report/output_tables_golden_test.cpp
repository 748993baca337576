// Every output that writes the result and input tables, for both sample
// models and the portal of the result tests with every load pattern
// calculated, pinned byte for byte: the
// report data file of each report kind, the CSV export, the tab-separated
// page texts and the HTML pages, each page of a format one after another
// in one golden file. Four variants: the standard output template, a
// template with every mark and filter on and some columns and headings
// left out, the standard template with the materials as the one-line
// table, and (CSV and page texts only) the complete output that ignores
// the template. ZENK_WRITE_GOLDEN=1 writes the files anew (to be
// read and checked before they are committed).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "common/html/html_files.h"
#include "frame/csv/csv_export.h"
#include "frame/files/model_files.h"
#include "frame/html/html_export.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_files.h"
#include "frame/results/detail_grids.h"
#include "frame/tabtext/detail_page_text.h"
#include "frame/tabtext/full_report_text.h"
#include "frame/tabtext/material_page_text.h"
#include "frame/tabtext/plane_detail_text.h"
#include "frame/tabtext/quantity_page_text.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/frame/results/portal_model.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

struct OutputPage {
  const char* name;
  ShownPages shown;
};

// The result pages in the order the window's tabs give them; the detail
// pages fill the shared detail grids, so each format writes a page before
// the next page's grids are filled.
constexpr OutputPage kResultPages[] = {
    {"main", {1, 0, 0, 0}},     {"member", {1, 0, 2, 0}},   {"plane", {1, 0, 2, 1}},
    {"material", {1, 0, 3, 0}}, {"quantity", {2, 0, 0, 0}},
};

struct OutputCase {
  const char* sample;
  const char* variant;  // "standard", "marked", "oneline" or "complete"
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.sample << " " << c.variant; }

// Marks and filters on for displacements, reactions and stresses, the
// maximum marked; the strengths, safety factors, buckling columns and the
// comment left out; two headings hidden and one emptied.
void MarkAndOmit(FrameDoc& doc) {
  OutTemplateTable& t = doc.Session.OutTemplateTable;
  for (const int line : {43, 44, 51, 59, 60}) t.Cell(line, 2) = "1";
  for (const int line : {43, 51, 60}) t.Cell(line, 4) = "60";
  t.Cell(59, 4) = "20";
  t.Cell(43, 7) = "D";
  t.Cell(51, 7) = "R";
  t.Cell(60, 7) = "S";
  t.Cell(44, 4) = "MAX";
  for (const int k : {5, 14, 19, 21, 27}) t.Cell(kOutTemplateFlagLines.at(static_cast<std::size_t>(k)).Line, 2) = "1";
  for (const int h : {1, 10}) t.Cell(KomokuSwitchCell(h).Line, KomokuSwitchCell(h).Field) = "1";
  t.Cell(KomokuTextCell(7).Line, KomokuTextCell(7).Field) = "";
  ApplyOutTemplate(t, doc.Session.OutTemplate);
}

// The materials written as the one-line table.
void OneLineMaterials(FrameDoc& doc) {
  OutTemplateTable& t = doc.Session.OutTemplateTable;
  t.Cell(kOutMatCell.Line, kOutMatCell.Field) = "1";
  ApplyOutTemplate(t, doc.Session.OutTemplate);
}

// The portal of the result tests, which the samples lack in places: it
// has springs, rotation springs, a joint, a forced displacement, a
// trapezoidal load and units other than the samples'. Its materials have
// no section of the library, so it has no quantity page.
void MakeFullPortal(FrameDoc& doc) {
  test::MakePortal(doc, test::kKiloNewtonMetre);
  ModelTables& m = doc.Model.Model;
  m.Title = "門形";
  m.Kyousei.Count = 1;
  m.Kyousei.EntryNode[1] = 5;
  m.Kyousei.Values[5] = {"", "0", "", "", "", ""};
  m.Patterns.Rec[1].Loads.DistLoad[2] = {0, 0, -1};
  m.Patterns.Rec[1].Loads.TrapCount = 1;
  m.Patterns.Rec[1].Loads.TrapNodes[1] = {2, 3};
  m.Patterns.Rec[1].Loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
}

// The sample read (or the portal made), every pattern it names
// calculated, then the pattern the file made current calculated again and
// its result pages filled.
std::unique_ptr<FrameDoc> CalculatedSample(const std::string& sample, const std::string& workDir) {
  auto doc = test::ReportDoc(workDir);
  if (sample == "portal") {
    MakeFullPortal(*doc);
  } else {
    if (sample == "sample.ZP12") doc->Session.Build = MakeBuildConstants("2D");
    ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", sample);
  }
  const int current = doc->Model.Model.Patterns.Current;
  const int divisions = DivisionsInUse(doc->Model.ClcSet.TxtBunkatu);
  AnalysisRunState run;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (doc->Model.Model.Patterns.Rec[p].Name.empty()) continue;
    if (!test::CalculatePattern(*doc, run, p, divisions)) return nullptr;
  }
  doc->Model.Model.Patterns.Current = static_cast<std::int16_t>(current);
  if (!test::CalculateAndShow(*doc, run, divisions)) return nullptr;
  return doc;
}

// The pages a model's outputs are pinned for: the quantity page only when
// the exports do not refuse it (a model without quantities has none). A
// page that comes or goes shows in the golden file's page lines.
std::vector<OutputPage> PagesOf(const FrameDoc& doc) {
  std::vector<OutputPage> pages;
  for (const OutputPage& p : kResultPages) {
    if (p.shown.TabMain != 2 || !CsvPageRefusal(doc.View.Grids, p.shown)) pages.push_back(p);
  }
  return pages;
}

// The detail grids of the page filled as the window fills them.
void ShowPage(FrameDoc& doc, const ShownPages& shown) {
  if (shown.TabMain != 1 || shown.TabPost != 2) return;
  if (shown.TabShosai == 0) FillMemberDetail(doc.Model, doc.Session, doc.View, "1");
  else SelectFramePlane(doc.Model, doc.Session.Settings, doc.View, "1", 0);
}

ReportDataInputs WindowFor(const ShownPages& shown) {
  ReportDataInputs in = test::InputsFor(shown);
  in.ZaiBetuText = "1";
  return in;
}

// A page's part of a golden file: a line naming it, then its bytes.
void AppendPage(std::string& out, const std::string& page, const std::string& bytes) {
  out += "#### " + page + "\r\n" + bytes;
}

std::string ReportDataPages(FrameDoc& doc, const std::string& workDir) {
  std::string out;
  for (const OutputPage& p : PagesOf(doc)) {
    ShowPage(doc, p.shown);
    EXPECT_EQ(WriteReportData(doc.Model, doc.Session, doc.View, WindowFor(p.shown)), ReportFileOutcome::Written) << p.name;
    AppendPage(out, p.name, testsupport::FileBytes(ReportDataPath(workDir)));
  }
  EXPECT_EQ(WriteReportData(doc.Model, doc.Session, doc.View, WindowFor({0, 0, 0, 0})), ReportFileOutcome::Written);
  AppendPage(out, "input", testsupport::FileBytes(ReportDataPath(workDir)));
  return out;
}

std::string CsvPages(FrameDoc& doc, const std::string& workDir, bool complete) {
  std::string out;
  const std::string path = (std::filesystem::path(workDir) / "out.csv").string();
  for (const OutputPage& p : PagesOf(doc)) {
    ShowPage(doc, p.shown);
    CsvExportInputs in;
    in.Window = WindowFor(p.shown);
    in.Complete = complete;
    in.Version = {12, 3, 4};
    BuildCsvExport(doc.Model, doc.Session, doc.View, in).SaveAs(path);
    AppendPage(out, p.name, testsupport::FileBytes(path));
  }
  return out;
}

std::string TextPages(FrameDoc& doc, bool withTemplate) {
  std::string out;
  for (const OutputPage& p : PagesOf(doc)) {
    ShowPage(doc, p.shown);
    const ReportDataInputs in = WindowFor(p.shown);
    std::string text;
    const std::string page = p.name;
    if (page == "main") AppendFullReport(text, doc.Model, doc.Session, doc.View, FullReportInputs{in, {12, 3, 4}}, withTemplate);
    if (page == "member") AppendMemberDetailText(text, doc.Model, doc.Session, doc.View, in, withTemplate);
    if (page == "plane") AppendPlaneDetailText(text, doc.Model, doc.Session, doc.View, in, withTemplate);
    if (page == "material") AppendMaterialPageText(text, doc.Model, doc.Session, doc.View, in, withTemplate);
    if (page == "quantity") AppendQuantityPageText(text, doc.Model, doc.Session, doc.View, in, withTemplate);
    AppendPage(out, page, text);
  }
  return out;
}

std::string HtmlPages(FrameDoc& doc, const std::string& workDir) {
  const auto read = ReadHtmlTemplates({testsupport::ProgramDir()});
  if (!std::holds_alternative<HtmlTemplates>(read)) {
    ADD_FAILURE() << "the shipped HTML templates do not read";
    return {};
  }
  std::string out;
  const std::string path = (std::filesystem::path(workDir) / "out.htm").string();
  for (const OutputPage& p : PagesOf(doc)) {
    ShowPage(doc, p.shown);
    EXPECT_FALSE(HtmlPageRefusal(doc.View, p.shown, true).has_value()) << p.name;
    HtmlExportInputs in;
    in.Window = WindowFor(p.shown);
    in.ResultShown = true;
    in.ImageName = std::string(p.name) + ".bmp";
    html::SaveHtmlPage(path, BuildHtmlPage(doc.Model, doc.Session, doc.View, std::get<HtmlTemplates>(read), in));
    AppendPage(out, p.name, testsupport::FileBytes(path));
  }
  return out;
}

void ExpectGolden(const std::string& name, const std::string& bytes) {
  testsupport::ExpectGoldenBytes(std::filesystem::path(testsupport::TestDataDir()) / "output_tables" / name, bytes);
}

class OutputTablesGolden : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputTablesGolden, EveryFormatOfTheSampleIsPinnedByteForByte) {
  const OutputCase& c = GetParam();
  testsupport::TempFolder work("output_tables_golden");
  const std::string workDir = work.Path().string();
  std::unique_ptr<FrameDoc> doc = CalculatedSample(c.sample, workDir);
  ASSERT_NE(doc, nullptr);
  const std::string variant = c.variant;
  if (variant == "marked") MarkAndOmit(*doc);
  if (variant == "oneline") OneLineMaterials(*doc);

  std::string stem = std::string(c.sample) + "_" + variant;
  for (char& ch : stem) ch = ch == '.' ? '_' : ch;
  if (variant == "complete") {
    ExpectGolden(stem + ".csv", CsvPages(*doc, workDir, true));
    ExpectGolden(stem + ".txt", TextPages(*doc, false));
    return;
  }
  ExpectGolden(stem + ".TMP", ReportDataPages(*doc, workDir));
  ExpectGolden(stem + ".csv", CsvPages(*doc, workDir, false));
  ExpectGolden(stem + ".txt", TextPages(*doc, true));
  ExpectGolden(stem + ".htm", HtmlPages(*doc, workDir));
}

INSTANTIATE_TEST_SUITE_P(Samples, OutputTablesGolden,
                         ::testing::Values(OutputCase{"sample.ZS12", "standard"}, OutputCase{"sample.ZS12", "marked"},
                                           OutputCase{"sample.ZS12", "complete"}, OutputCase{"sample.ZS12", "oneline"},
                                           OutputCase{"sample.ZP12", "standard"}, OutputCase{"sample.ZP12", "marked"},
                                           OutputCase{"sample.ZP12", "complete"}, OutputCase{"portal", "standard"},
                                           OutputCase{"portal", "complete"}),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                           std::string n = std::string(info.param.sample) + "_" + info.param.variant;
                           for (char& ch : n) ch = ch == '.' ? '_' : ch;
                           return n;
                         });

}  // namespace
}  // namespace frame
