#include "platform/qt/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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

// The plain text's bytes as its source gave them: UTF-8 from a source that
// names its encoding, any bytes from one that does not, nothing from a
// clipboard without text.
TEST(ClipboardTest, TextBytesAreHandedOverAsTheSourceGaveThem) {
  const std::string text = "節点\tX\r\n1\t0.5\r\n";
  Clipboard::SetText(text);
  EXPECT_EQ(Clipboard::GetTextBytes(), text);

  const std::string cp932 = "\x90\xDF\x93\x5F\t\xB4\xB8\xBE\xD9\r\n";  // 節点, ｴｸｾﾙ
  auto* data = new QMimeData;
  data->setData("text/plain", QByteArray::fromStdString(cp932));
  QGuiApplication::clipboard()->setMimeData(data);
  EXPECT_EQ(Clipboard::GetTextBytes(), cp932);

  QImage picture(2, 2, QImage::Format_RGB32);
  Clipboard::SetData(picture);
  EXPECT_EQ(Clipboard::GetTextBytes(), std::nullopt);
  Clipboard::Clear();
  EXPECT_EQ(Clipboard::GetTextBytes(), std::nullopt);
}

}  // namespace
}  // namespace platform
