// A number in a column too narrow for it reaches the PDF whole: a reader
// of the file (pdftotext) finds it as one number on one line, where a
// text beside it wraps over lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/report/page_composer.h"
#include "common/ui/report/report_render.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace report {
namespace {

TEST(ReportPdfNumbers, ALongNumberInANarrowColumnReadsAsOne) {
  PageTable t;
  t.Columns = 3;
  t.Geometry.Width = {0, 12, 9, 9, 0};
  t.Geometry.Left.assign(5, 0);
  PlaceColumns(t.Geometry, 3);
  t.Captions = {{"節点", "σ安全率", "τ安全率"}};
  t.Rows = {{"1", "2.257", "*****"}, {"5", " 887000000000.0", "-1.234E+05"}, {"荷重パターン名称", "3.905", "1.931"}};
  PageComposer composer(PageSettings{});
  composer.Begin({"題名", "a.ZB12 2026/7/5"}, std::nullopt, 0);
  ASSERT_TRUE(composer.Table(t));
  const ReportPages pages = composer.Finish();

  testsupport::TempFolder tmp("report_pdf_numbers");
  const std::string pdf = (tmp.Path() / "numbers.pdf").string();
  WriteReportPdf(pages, pdf, "numbers", std::nullopt);
  const std::string text = testsupport::ToolOutput("pdftotext -layout '" + pdf + "' -");
  ASSERT_FALSE(text.empty()) << "pdftotext read nothing";
  // Each number as a word of its own line, nothing of it on another line.
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  for (const char* number : {"2.257", "887000000000.0", "-1.234E+05", "3.905", "1.931", "*****"}) {
    SCOPED_TRACE(number);
    EXPECT_NE(std::find(words.begin(), words.end(), number), words.end()) << text;
  }
  for (const char* piece : {"8870", "000.0", "-1.23", "4E+05"}) {
    EXPECT_EQ(std::find(words.begin(), words.end(), piece), words.end()) << piece << "\n" << text;
  }
}

}  // namespace
}  // namespace report
