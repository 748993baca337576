// The labels of the calculated sample's picture stand clear of the other
// texts where the picture is small: the largest deflection's and largest
// moment's values and the precision caption cover no node number, moving
// condition's number, load value or other label, in the window at its
// least and at larger sizes and in the bitmap of the shipped size, with and
// without the labels' prefixes and with the labels above or below the beam.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "beam/drawing/beam_picture.h"
#include "beam/shell/bmp_templates.h"
#include "beam/ui/picture/picture_pane.h"
#include "common/basic/string_functions.h"
#include "platform/core/twips.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

// A picture of real fonts that keeps the texts it printed.
class PrintedTextsCanvas : public platform::QImageCanvas {
 public:
  using QImageCanvas::QImageCanvas;
  std::vector<platform::CanvasRecord> Texts;

 protected:
  void Note(const platform::CanvasRecord& r) override {
    if (r.op == platform::CanvasOp::Print) Texts.push_back(r);
  }
  bool KeepsRecords() const override { return true; }
};

struct PrintedBox {
  double Left, Right, Bottom, Top;
  bool Overlaps(const PrintedBox& o) const { return Left < o.Right && o.Left < Right && Bottom < o.Top && o.Bottom < Top; }
};

// A printed text's extent in the picture, measured in its own font.
PrintedBox PrintedBoxOf(PrintedTextsCanvas& pic, const platform::CanvasRecord& r) {
  pic.SetFont(r.state.font);
  const double w = pic.TextWidth(r.text), h = pic.TextHeight(r.text);
  return {std::min(r.x1, r.x1 + w), std::max(r.x1, r.x1 + w), std::min(r.y1, r.y1 + h), std::max(r.y1, r.y1 + h)};
}

class BolkPictureLabelsTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    StageProgramFile("Template/TplBolkBmpSet00.csv", TemplateDir() / "TplBolkBmpSet00.csv");
    ASSERT_TRUE(StartOnSample());
    window_->show();
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }

  // The picture drawn as the window draws it, at a size, with the labels
  // that choose their height found among the texts: each must be clear of
  // every other text.
  void ExpectLabelsClear(int width, int height, double bottomExtra) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    PrintedTextsCanvas pic(width, height);
    pic.SetFont(window_->Picture().PicBolk->Canvas().Font());
    BeamPictureInput in = window_->Picture().PictureInput();
    in.BottomExtra = bottomExtra;
    const BeamPictureOutcome out = DrawBeamPicture(pic, in);
    ASSERT_TRUE(out.Labels);
    const BeamImgSettings& img = doc_->Session.Settings.ImgSet;
    const bool marked = img.ChkValMarkDsp == 1;
    const auto isLabel = [&](const platform::CanvasRecord& r, const std::string& prefix, const std::string& value,
                             platform::VbColor colour) {
      return r.color == colour && basic::Trim(r.text) == (marked ? prefix : "") + basic::Trim(value);
    };
    int found = 0;
    for (std::size_t i = 0; i < pic.Texts.size(); ++i) {
      const platform::CanvasRecord& r = pic.Texts[i];
      const bool chosen = r.text.rfind("計算精度=", 0) == 0 ||
                          isLabel(r, "δmax=", out.Labels->LblYMax, platform::RGB(255, 0, 0)) ||
                          isLabel(r, "Mmax=", out.Labels->LblMMax, platform::RGB(255, 0, 255));
      if (!chosen) continue;
      ++found;
      const PrintedBox at = PrintedBoxOf(pic, r);
      for (std::size_t j = 0; j < pic.Texts.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(at.Overlaps(PrintedBoxOf(pic, pic.Texts[j]))) << "\"" << r.text << "\" over \"" << pic.Texts[j].text << "\"";
      }
    }
    EXPECT_EQ(found, 3) << "the largest deflection, the largest moment and the precision";
  }
};

TEST_F(BolkPictureLabelsTest, TheLargestValuesAndThePrecisionStandClearOfTheOtherTexts) {
  BeamImgSettings& img = doc_->Session.Settings.ImgSet;
  ASSERT_EQ(img.ChkDispMax, 1);
  ASSERT_EQ(img.ChkMomentMax, 1);
  // The bitmap of the shipped size, and the picture of the window at its
  // least size and at larger ones.
  TakeInitialBitmapSize(doc_->Session.Settings.BmpSize, TemplateDir().string());
  ASSERT_EQ(doc_->Session.Settings.BmpSize.WidthMm, 150);
  ASSERT_EQ(doc_->Session.Settings.BmpSize.HeightMm, 36);
  const std::optional<picture_settings::PixelSize> bitmap =
      BeamBitmapSize(doc_->Session.Settings.BmpSize, platform::kTwipsPerPixel);
  ASSERT_TRUE(bitmap);
  std::vector<QSize> pictures;
  for (const QSize window : {window_->minimumSize(), QSize(1600, 1000), QSize(1920, 1080)}) {
    window_->resize(window);
    QApplication::processEvents();
    pictures.push_back(window_->Picture().PicBolk->size());
  }
  ASSERT_LT(pictures[0].width(), pictures[1].width());
  // Every font level of the picture (24 pt at -6 to 6 pt at 5); in the
  // shipped bitmap, only 136 pixels high, from 18 pt: at 20 pt and more its
  // texts leave no room between them.
  for (int fl = -6; fl <= 5; ++fl) {
    SCOPED_TRACE("font level " + std::to_string(fl));
    img.ComboFontSize = static_cast<std::int16_t>(fl);
    for (const std::int16_t marked : {std::int16_t{0}, std::int16_t{1}}) {
      for (const std::int16_t below : {std::int16_t{0}, std::int16_t{1}}) {
        for (const std::int16_t name : {std::int16_t{0}, std::int16_t{1}}) {
          SCOPED_TRACE("prefix " + std::to_string(marked) + " below " + std::to_string(below) + " name " +
                       std::to_string(name));
          img.ChkValMarkDsp = marked;
          img.ChkDispMaxPos = img.ChkMomentMaxPos = below;
          img.ChkPloadName = name;
          if (fl >= -3) ExpectLabelsClear(bitmap->Width, bitmap->Height, 1);
          for (const QSize& p : pictures) ExpectLabelsClear(p.width(), p.height(), 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace beam
