// The labels of the calculated sample's report picture stand clear of the
// other texts where the report page prints them: the largest deflection's
// and largest moment's values and the precision caption cover no node
// number, moving condition's number, load value, flag or other text of the
// first page, each measured in the font the page prints it in and cut by
// the clip it is printed in. At every font level of the picture, with and
// without the labels' prefixes, above or below the beam, with and without
// the pattern's name: through the report's own path on the default page
// from the least window to a large one, and over the picture scales and
// margins wherever the page gives the picture room for its texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "beam/report/report_layout.h"
#include "beam/shell/beam_program.h"
#include "beam/ui/export/output_commands.h"
#include "beam/ui/picture/picture_pane.h"
#include "beam/ui/report/report_commands.h"
#include "common/basic/string_functions.h"
#include "common/report/page_composer.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/common/report/page_clips.h"
#include "tests/support/report_text_fit.h"

namespace beam {
namespace {

// The line a text of points takes where the renderer prints it, in twips.
double PrintedLineTwips(double points) {
  QFont font(QString::fromStdString(report::kReportFontName));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
  return QFontMetricsF(font).height();
}

struct PrintedText {
  std::string Text;
  double Points = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // twips, cut by its clip
  bool InPicture = false;  // printed in the picture or its title line
  bool Overlaps(const PrintedText& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
};

// Every text of the page that shows, where it shows.
std::vector<PrintedText> PrintedTexts(const report::ReportPage& page) {
  const std::vector<report::test::ClipBox> clips = report::test::ClipsInForce(page);
  std::vector<PrintedText> texts;
  for (std::size_t i = 0; i < page.Ops.size(); ++i) {
    const report::PageOp& op = page.Ops[i];
    if (op.Kind != report::PageOpKind::Text || basic::Trim(op.Text).empty()) continue;
    const report::test::ClipBox& c = clips[i];
    PrintedText t{op.Text, op.FontPoints, std::max(op.X, c.Left), std::max(op.Y, c.Top),
                  std::min(op.X + testsupport::PrintedTwips(op.Text, op.FontPoints), c.Right),
                  std::min(op.Y + PrintedLineTwips(op.FontPoints), c.Bottom),
                  c.Right - c.Left < page.WidthTwips || c.Bottom - c.Top < page.HeightTwips};
    if (t.Right > t.Left && t.Bottom > t.Top) texts.push_back(std::move(t));
  }
  return texts;
}

class BolkReportPictureLabelsTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->show();
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    ASSERT_EQ(img().ChkDispMax, 1);
    ASSERT_EQ(img().ChkMomentMax, 1);
  }

  BeamImgSettings& img() { return doc_->Session.Settings.ImgSet; }

  // The largest values' labels and the precision caption of the picture on
  // the page's first page, each clear of every other text; the points of
  // the largest deflection's label.
  double ExpectLabelsClear(const report::ReportPages& pages) {
    EXPECT_FALSE(pages.Pages.empty());
    if (pages.Pages.empty()) return 0;
    const std::vector<PrintedText> texts = PrintedTexts(pages.Pages[0]);
    const bool marked = img().ChkValMarkDsp == 1;
    const std::string deflection = (marked ? "δmax=" : "") + basic::Trim(window_->Picture().LblYMax->text().toStdString());
    const std::string moment = (marked ? "Mmax=" : "") + basic::Trim(window_->Picture().LblMMax->text().toStdString());
    int found = 0;
    double points = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string t = basic::Trim(texts[i].Text);
      if (!texts[i].InPicture || (t.rfind("計算精度=", 0) != 0 && t != deflection && t != moment)) continue;
      ++found;
      if (t == deflection) points = texts[i].Points;
      for (std::size_t j = 0; j < texts.size(); ++j) {
        if (j != i && texts[i].Overlaps(texts[j])) {
          ADD_FAILURE() << "\"" << t << "\" over \"" << texts[j].Text << "\" (" << texts[i].Left << ", " << texts[i].Top
                        << ") (" << texts[j].Left << ", " << texts[j].Top << ")";
        }
      }
    }
    EXPECT_EQ(found, 3) << "the largest deflection, the largest moment and the precision";
    return points;
  }

  // Each font level with each way of showing the labels.
  template <typename F>
  void ForEveryLabelSetting(F&& check) {
    for (int fl = -6; fl <= 5; ++fl) {
      for (int shown = 0; shown < 8; ++shown) {
        img().ComboFontSize = static_cast<std::int16_t>(fl);
        img().ChkValMarkDsp = static_cast<std::int16_t>(shown & 1);
        img().ChkDispMaxPos = img().ChkMomentMaxPos = static_cast<std::int16_t>((shown >> 1) & 1);
        img().ChkPloadName = static_cast<std::int16_t>((shown >> 2) & 1);
        SCOPED_TRACE("font level " + std::to_string(fl) + ", prefix " + std::to_string(img().ChkValMarkDsp) +
                     " below " + std::to_string(img().ChkDispMaxPos) + " name " + std::to_string(img().ChkPloadName));
        check();
      }
    }
  }
};

// The report as the preview, the PDF and the print make it, on the page the
// report settings start with (A4, 10 mm margins, the picture at full
// width), whatever the size of the window whose picture it records.
TEST_F(BolkReportPictureLabelsTest, TheLabelsStandClearOnTheReportPageFromEveryWindowSize) {
  const report::ReportSettings& pre = doc_->Session.Settings.PreView;
  ASSERT_EQ(pre.ComboImgScale, 100);
  ASSERT_EQ(pre.MarginLeft, 10);
  ASSERT_EQ(pre.MarginRight, 10);
  std::vector<int> widths;
  for (const QSize window : {window_->minimumSize(), QSize(3840, 2160)}) {
    window_->resize(window);
    QApplication::processEvents();
    widths.push_back(window_->Picture().PicBolk->width());
    SCOPED_TRACE("picture " + std::to_string(widths.back()) + " pixels wide");
    ForEveryLabelSetting([&] {
      platform::ScriptedMessageBoxes boxes;
      const std::optional<report::ReportPages> pages = window_->Reports().MakeReport("プレビュー");
      ASSERT_TRUE(pages);
      ExpectLabelsClear(*pages);
    });
  }
  EXPECT_GT(widths[1], 3 * widths[0]);
}

// The page prints the picture at its picture scale's share of the printable
// width and its texts at their points: the smaller the picture, the more of
// it they take. Wherever it is at least 6.2 mm wide for each point of its
// labels' type (at 9 points 56 mm: the least scale offered, 30 %, of the
// default page; at 18 points 112 mm) the labels stand clear; on smaller
// pictures the sample's texts leave no room for them.
TEST_F(BolkReportPictureLabelsTest, TheLabelsStandClearAtEveryPictureScaleAndMarginWithRoomForThem) {
  report::ReportSettings& pre = doc_->Session.Settings.PreView;
  window_->resize(window_->minimumSize());
  QApplication::processEvents();
  constexpr double kRoomMmPerPoint = 6.2;
  bool narrowest = false;
  for (const int scale : {10, 20, 30, 40, 50, 60, 75, 100}) {
    for (const float margin : {0.f, 10.f, 40.f}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + " %, margins " + std::to_string(margin) + " mm");
      pre.ComboImgScale = static_cast<std::int16_t>(scale);
      pre.MarginLeft = pre.MarginRight = margin;
      const double widthMm = (report::FrameOf(report::PageSettingsOf(pre, kWindowTitle)).PaperWidth / 56.7 - 2 * margin) *
                             scale / 100;
      ForEveryLabelSetting([&] {
        const report::PageSettings page = report::PageSettingsOf(pre, kWindowTitle);
        const report::ReportPages pages = LayoutBeamReport({}, doc_->Session.OutTemplate, page, doc_->Model.MoveNodes.Count,
                                                           window_->Outputs().ReportPicture(page));
        // The label's type from the page (where it may be cut away); only
        // where the picture has room for it is the layout held to the rule.
        const std::vector<report::PageOp>& ops = pages.Pages.at(0).Ops;
        const std::string value = basic::Trim(window_->Picture().LblYMax->text().toStdString());
        const auto label = std::find_if(ops.begin(), ops.end(), [&](const report::PageOp& op) {
          return op.Kind == report::PageOpKind::Text && op.Text.find(value) != std::string::npos;
        });
        ASSERT_NE(label, ops.end());
        if (widthMm < kRoomMmPerPoint * label->FontPoints) return;
        if (scale == 30 && margin == 10 && label->FontPoints == 9) narrowest = true;
        ExpectLabelsClear(pages);
      });
    }
  }
  EXPECT_TRUE(narrowest) << "the least scale offered at the default type and margins is held to the rule";
}

}  // namespace
}  // namespace beam
