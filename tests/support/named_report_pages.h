#pragma once
// A report for the print tests: `count` A4 pages, each with its name
// ("page1", "page2", ...) near its top left, so that a printed sheet shows
// which page landed where.

#include <string>

#include "common/report/page_composer.h"
#include "common/report/report_page.h"

namespace testsupport {

inline report::ReportPages NamedReportPages(int count) {
  report::ReportPages pages;
  pages.FontName = report::kReportFontName;
  for (int i = 1; i <= count; ++i) {
    report::ReportPage page;
    page.WidthTwips = 11904;
    page.HeightTwips = 16833.6;
    report::PageOp op;
    op.Kind = report::PageOpKind::Text;
    op.X = 1134;
    op.Y = 1134;
    op.W = 6000;
    op.H = 600;
    op.FontPoints = 24;
    op.Text = "page" + std::to_string(i);
    page.Ops.push_back(op);
    pages.Pages.push_back(page);
  }
  return pages;
}

}  // namespace testsupport
