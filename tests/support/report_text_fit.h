#pragma once
// The texts of laid-out report pages measured in the font the renderer
// prints them in (common/ui/report): each must fit its box, so that no text
// is cut at its column's edge or runs into the next column or off the page.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/report/page_composer.h"
#include "common/report/report_page.h"

namespace testsupport {

// The text's width in twips at points, as the renderer sets it.
inline double PrintedTwips(const std::string& text, double points) {
  QFont font(QString::fromStdString(report::kReportFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
  return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

// Expects every text of the pages to fit its box and the page; the number
// of texts.
inline int ExpectEveryTextFits(const report::ReportPages& pages) {
  int texts = 0;
  for (std::size_t p = 0; p < pages.Pages.size(); ++p) {
    for (const report::PageOp& op : pages.Pages[p].Ops) {
      if (op.Kind != report::PageOpKind::Text) continue;
      ++texts;
      EXPECT_LE(PrintedTwips(op.Text, op.FontPoints), op.W + 0.5)
          << "page " << p + 1 << ": \"" << op.Text << "\" at " << op.FontPoints << " pt in " << op.W << " twips";
      EXPECT_LE(op.X + op.W, pages.Pages[p].WidthTwips + 0.5) << "page " << p + 1 << ": " << op.Text;
    }
  }
  return texts;
}

}  // namespace testsupport
