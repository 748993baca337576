// Every HTML page of a solved model at the table bounds (999 members),
// expanded from the shipped templates, written to disk and read back by
// Python's HTML parser (the time they take is export_pages_bench's). And
// every page of both sample models, read by the same checker, which holds
// each to html5lib's strict parser.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "frame/files/model_files.h"
#include "frame/html/html_export.h"
#include "frame/results/detail_grids.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

// The five pages the export writes, by the tabs that show them.
struct Page {
  const char* name;
  ShownPages pages;
};
constexpr Page kPages[] = {
    {"overall", {1, 0, 0, 0}},  {"element", {1, 0, 2, 0}}, {"gridline", {1, 0, 2, 1}},
    {"material", {1, 0, 3, 0}}, {"summary", {2, 0, 0, 0}},
};

// The checker's verdict on one page written to `path`: its output, or a
// failure with the errors it reports.
std::string CheckedPage(const std::string& path) {
  QProcess checker;
  checker.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/support/html_check.py"),
                                     QString::fromStdString(path)});
  if (!checker.waitForFinished(60000)) {
    ADD_FAILURE() << "html_check.py did not finish";
    return {};
  }
  EXPECT_EQ(checker.exitCode(), 0) << path << "\n" << checker.readAllStandardError().toStdString();
  return checker.readAllStandardOutput().toStdString();
}

TEST(HtmlPagesAtTheBounds, EveryPageParsesWithItsTitleEscaped) {
  testsupport::TempFolder work("html_bounds");
  auto doc = test::ReportDoc(work.Path().string());
  std::unique_ptr<FrameDoc> frame = benchframe::BuildFrame({2, 4, 27});
  doc->Model = frame->Model;
  doc->Model.ClcSet.TxtBunkatu = 1;
  ModelTables& m = doc->Model.Model;
  ASSERT_EQ(m.Elems.Count, kMaxElems);
  m.Patterns.Current = 1;
  m.Title = "<script>alert(1)</script>";
  m.Comment = "a & b\r\n<i>c</i>";
  for (int mat = 1; mat <= 2; ++mat) m.Materials.Rec[mat].SectionName = "H-" + std::to_string(mat);
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 1));

  const auto read = ReadHtmlTemplates({testsupport::ProgramDir()});
  ASSERT_TRUE(std::holds_alternative<HtmlTemplates>(read));
  const HtmlTemplates& templates = std::get<HtmlTemplates>(read);

  for (const Page& p : kPages) {
    SCOPED_TRACE(p.name);
    if (p.pages.TabPost == 2) {
      if (p.pages.TabShosai == 0) FillMemberDetail(doc->Model, doc->Session, doc->View, "1");
      else SelectFramePlane(doc->Model, doc->Session.Settings, doc->View, "1", 0);
    }
    ASSERT_FALSE(HtmlPageRefusal(doc->View, p.pages, true).has_value());
    HtmlExportInputs in;
    in.Window = test::InputsFor(p.pages);
    in.ResultShown = true;
    in.ImageName = std::string(p.name) + ".bmp";
    const std::string path = (work.Path() / (std::string(p.name) + ".htm")).string();
    html::SaveHtmlPage(path, BuildHtmlPage(doc->Model, doc->Session, doc->View, templates, in));
    const std::string out = CheckedPage(path);
    EXPECT_NE(out.find("h1 <script>alert(1)</script>"), std::string::npos) << out;
  }
}

TEST(HtmlPagesOfTheSamples, EveryPageParsesWithoutErrors) {
  const auto read = ReadHtmlTemplates({testsupport::ProgramDir()});
  ASSERT_TRUE(std::holds_alternative<HtmlTemplates>(read));
  const HtmlTemplates& templates = std::get<HtmlTemplates>(read);
  for (const char* sample : {"sample.ZS12", "sample.ZP12"}) {
    SCOPED_TRACE(sample);
    testsupport::TempFolder work("html_samples");
    auto doc = test::ReportDoc(work.Path().string());
    if (std::string(sample) == "sample.ZP12") doc->Session.Build = MakeBuildConstants("2D");
    ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", sample);
    AnalysisRunState run;
    ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
    for (const Page& p : kPages) {
      SCOPED_TRACE(p.name);
      if (p.pages.TabPost == 2) {
        if (p.pages.TabShosai == 0) FillMemberDetail(doc->Model, doc->Session, doc->View, "1");
        else SelectFramePlane(doc->Model, doc->Session.Settings, doc->View, "1", 0);
      }
      ASSERT_FALSE(HtmlPageRefusal(doc->View, p.pages, true).has_value());
      HtmlExportInputs in;
      in.Window = test::InputsFor(p.pages);
      in.Window.ZaiBetuText = "1";
      in.ResultShown = true;
      in.ImageName = std::string(p.name) + ".bmp";
      const std::string path = (work.Path() / (std::string(p.name) + ".htm")).string();
      html::SaveHtmlPage(path, BuildHtmlPage(doc->Model, doc->Session, doc->View, templates, in));
      const std::string out = CheckedPage(path);
      // Every page shows the model's title as its heading and holds tables.
      EXPECT_NE(out.find("h1 " + doc->Model.Model.Title), std::string::npos) << out;
      EXPECT_EQ(out.find("tables 0"), std::string::npos) << out;
    }
  }
}

}  // namespace
}  // namespace frame
