// The frame draws its border where it says it lies: the top line through
// the middle of its title, broken where the title stands, the title's text
// inside the title's place; the room inside the lines is what the caption
// check measures controls against.

#include "platform/qt/frame_control.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/japanese_ui.h"

namespace platform {
namespace {

// Pixels much darker than the face of the window: lines and text.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 200; }

TEST(FrameControlTest, TheBorderRunsThroughTheTitlesMiddleAndBreaksForIt) {
  InstallJapaneseUi();
  Frame frame("権限設定");
  frame.resize(300, 80);
  const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect border = frame.BorderRect();
  const QRect title = frame.TitleRect();
  ASSERT_FALSE(title.isEmpty());
  EXPECT_EQ(border.top(), frame.fontMetrics().height() / 2);

  // The top line right of the title, the left and bottom lines.
  for (int x = title.right() + 2; x < border.right() - 2; ++x) EXPECT_TRUE(Dark(image, x, border.top())) << x;
  for (int y = border.top() + 2; y < border.bottom() - 2; ++y) EXPECT_TRUE(Dark(image, border.left(), y)) << y;
  for (int x = 2; x < border.right() - 2; ++x) EXPECT_TRUE(Dark(image, x, border.bottom() - 1)) << x;
  // Nothing drawn inside the lines, and the line left out where the title
  // stands but for its text.
  for (int y = frame.Inside().top(); y <= frame.Inside().bottom(); ++y) {
    if (y <= title.bottom()) continue;
    for (int x = frame.Inside().left(); x <= frame.Inside().right(); ++x) ASSERT_FALSE(Dark(image, x, y)) << x << "," << y;
  }
  int textPixels = 0;
  for (int y = title.top(); y <= title.bottom(); ++y) {
    for (int x = title.left(); x <= title.right(); ++x) textPixels += Dark(image, x, y) ? 1 : 0;
  }
  EXPECT_GT(textPixels, 20) << "the title's text";
  EXPECT_FALSE(Dark(image, title.left(), border.top())) << "the gap before the title";
  EXPECT_FALSE(Dark(image, title.right(), border.top())) << "the gap after the title";
}

}  // namespace
}  // namespace platform
