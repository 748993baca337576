#include "platform/qt/wrapping_controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <functional>
#include <vector>

namespace platform {
namespace {

// Rows of the widget's picture that hold text ink: pixels much darker than
// the control's face, left of any check box indicator excluded by the
// caller's column range.
std::vector<bool> InkRows(QWidget& widget, int fromColumn) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<bool> rows(static_cast<std::size_t>(image.height()), false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = fromColumn; x < image.width() - 3; ++x) {
      if (qGray(image.pixel(x, y)) < 90) rows[static_cast<std::size_t>(y)] = true;
    }
  }
  return rows;
}

// Bands of consecutive ink rows: a caption on two lines shows two.
int TextBands(const std::vector<bool>& rows) {
  int bands = 0;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y] && (y == 0 || !rows[y - 1])) ++bands;
  }
  return bands;
}

TEST(WrappingControlsTest, ACaptionWiderThanTheControlGoesOnTwoLinesOneThatFitsOnOne) {
  const QString longCaption = QString::fromUtf8("孤立節点浮き節点チェック");
  struct Case {
    const char* what;
    std::function<QWidget*(const QString&)> make;
    int textFrom;     // first column of the caption area
    int narrowWidth;  // room for about two thirds of the caption
  };
  const Case cases[] = {
      {"button", [](const QString& c) { return new CommandButton(c); }, 3, 110},
      {"check box", [](const QString& c) { return new CheckBox(c); }, 22, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> narrow(c.make(longCaption));
    narrow->resize(c.narrowWidth, 44);
    ASSERT_TRUE(CaptionNeedsWrap(narrow.get(), longCaption, 60));
    EXPECT_EQ(TextBands(InkRows(*narrow, c.textFrom)), 2);

    std::unique_ptr<QWidget> wide(c.make(longCaption));
    wide->resize(400, 44);
    EXPECT_EQ(TextBands(InkRows(*wide, c.textFrom)), 1);
  }
}

TEST(WrappingControlsTest, CaptionNeedsWrapIgnoresMnemonicsAndEmptyCaptions) {
  CommandButton button;
  const int width = button.fontMetrics().horizontalAdvance("OK");
  EXPECT_FALSE(CaptionNeedsWrap(&button, "&OK", width));
  EXPECT_TRUE(CaptionNeedsWrap(&button, "&OK", width - 1));
  EXPECT_FALSE(CaptionNeedsWrap(&button, "", 0));
}

}  // namespace
}  // namespace platform
