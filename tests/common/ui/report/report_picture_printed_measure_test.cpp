// A report picture whose texts are measured as its page prints them: a
// text's width and height on the picture's canvas, carried onto the page
// where the page composer draws the picture, hold the text as the renderer
// prints it there (in the report's font at the text's points, as wide as
// it advances and as high as its line), with little to spare; on pictures
// recorded at a window's size and at four times it, on pages of several
// picture scales and margins.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/report/page_composer.h"
#include "common/report/report_picture_canvas.h"
#include "platform/core/twips.h"
#include "tests/support/report_text_fit.h"

namespace report {
namespace {

double PrintedLineTwips(double points) {
  QFont font(QString::fromStdString(kReportFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
  return QFontMetricsF(font).height();
}

TEST(ReportPicturePrintedMeasure, ATextsMeasureOnThePictureHoldsItAsThePagePrintsIt) {
  struct PictureSize {
    int Width, Height;
  };
  struct Page {
    int Scale;
    float Margin;
  };
  for (const PictureSize size : {PictureSize{1015, 244}, PictureSize{3824, 918}}) {
    for (const Page p : {Page{100, 10}, Page{30, 10}, Page{75, 0}, Page{10, 40}}) {
      PageSettings settings;
      settings.ImgScale = p.Scale;
      settings.MarginLeft = settings.MarginRight = p.Margin;
      for (const double points : {3.0, 4.6, 9.0, 18.0}) {
        for (const std::string text : {"1", "m2", " 81.58", "δmax=5.609", "計算精度=標準(4)", "Mmax=-81.58kN･m"}) {
          SCOPED_TRACE(std::to_string(size.Width) + " px, scale " + std::to_string(p.Scale) + ", margins " +
                       std::to_string(p.Margin) + ", " + std::to_string(points) + " pt: " + text);
          ReportPictureCanvas canvas(size.Width, size.Height);
          canvas.Scale(0, 10, 40, -10);
          canvas.MeasureTextsAsPrinted(PictureWidthOnPage(settings) / size.Width);
          // A diagonal across the window: its ends give the picture's box.
          canvas.Line(0, 10, 40, -10);
          canvas.SetFontSize(points);
          canvas.SetCurrentX(5);
          canvas.SetCurrentY(2);
          canvas.Print(text);
          const double width = std::fabs(canvas.TextWidth(text)), height = std::fabs(canvas.TextHeight(text));

          PageComposer composer(settings);
          composer.Begin({}, canvas.Picture(platform::PixelsToTwips(size.Width), platform::PixelsToTwips(size.Height)), 0);
          const ReportPage page = composer.Finish().Pages.at(0);
          const auto box = std::find_if(page.Ops.begin(), page.Ops.end(),
                                        [](const PageOp& op) { return op.Kind == PageOpKind::Line; });
          const auto printed = std::find_if(page.Ops.begin(), page.Ops.end(),
                                            [&](const PageOp& op) { return op.Kind == PageOpKind::Text && op.Text == text; });
          ASSERT_NE(box, page.Ops.end());
          ASSERT_NE(printed, page.Ops.end());
          EXPECT_EQ(printed->FontPoints, points);
          // The measure in twips of the page: the window's 40 by 20 units
          // over the picture's box, whose ends the page rounds to whole
          // twips (the measure carried over is as uncertain as a twip in
          // the box's size).
          const double boxWidth = box->X2 - box->X, boxHeight = box->Y2 - box->Y;
          const double measuredWidth = width / 40 * boxWidth, measuredHeight = height / 20 * boxHeight;
          const double slackWidth = measuredWidth / boxWidth, slackHeight = measuredHeight / boxHeight;
          const double advance = testsupport::PrintedTwips(text, points), line = PrintedLineTwips(points);
          EXPECT_GE(measuredWidth + slackWidth, advance + 0.5);
          EXPECT_GE(measuredHeight + slackHeight, line + 0.5);
          EXPECT_LE(measuredWidth - slackWidth, advance * 1.01 + 3);
          EXPECT_LE(measuredHeight - slackHeight, line * 1.01 + 3);
        }
      }
    }
  }
}

}  // namespace
}  // namespace report
