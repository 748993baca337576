#include "platform/qt/clipboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ClipboardTest, TextAndPictureRoundTrip) {
  const std::string text = "節点\tX\tY\r\n1\t0.5\t-2\r\n";
  Clipboard::SetText(text);
  EXPECT_EQ(Clipboard::GetText(), text);

  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  picture.setPixel(2, 3, qRgb(255, 0, 0));
  Clipboard::SetData(picture);
  const QImage back = Clipboard::GetData();
  ASSERT_EQ(back.size(), picture.size());
  EXPECT_EQ(QColor(back.pixel(2, 3)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(back.pixel(0, 0)), QColor(10, 200, 30));

  Clipboard::Clear();
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_TRUE(Clipboard::GetData().isNull());
}

}  // namespace
}  // namespace platform
