// The text a message box shows of what it was given: whole when it fits the
// screen, else cut visibly where it is too long, its start and end kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/qt/message_fit.h"

namespace {

const QRect kLeastScreen(0, 0, 1280, 720);

TEST(MessageTextFor, AMessageThatFitsIsShownAsItIs) {
  const QString text = QString::fromUtf8(
      "出力テンプレートファイル（Default.BTP）に不正がありますのでデフォルトのテンプレートファイルを使用します．\n\n"
      "続けますか？");
  EXPECT_EQ(platform::MessageTextFor(text, QApplication::font(), kLeastScreen), text);
}

TEST(MessageTextFor, ALongParagraphIsCutInItsMiddleKeepingItsStartAndItsEnd) {
  QString name;
  for (int i = 0; i < 50000; ++i) name += QChar(u'a' + i % 26);
  const QString text = QString::fromUtf8("ファイル（/data/") + name + QString::fromUtf8("/last.csv）が見つかりません．\n続けますか？");
  const QString shown = platform::MessageTextFor(text, QApplication::font(), kLeastScreen);
  const QStringList lines = shown.split(u'\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("ファイル（/data/abc")));
  EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("/last.csv）が見つかりません．")));
  EXPECT_TRUE(lines[0].contains(QString::fromUtf8("…")));
  EXPECT_LT(lines[0].size(), 1000);
  EXPECT_EQ(lines[1], QString::fromUtf8("続けますか？"));
}

TEST(MessageTextFor, ATextOfMoreLinesThanTheScreenHoldsKeepsItsFirstAndLastLines) {
  QStringList given;
  for (int i = 1; i <= 400; ++i) given << QString::number(i);
  const QString shown = platform::MessageTextFor(given.join(u'\n'), QApplication::font(), kLeastScreen);
  const QStringList lines = shown.split(u'\n');
  const int room = platform::MessageLinesRoom(QApplication::font(), kLeastScreen);
  EXPECT_LE(lines.size(), room);
  EXPECT_GT(lines.size(), room / 2);
  EXPECT_EQ(lines.front(), "1");
  EXPECT_EQ(lines.back(), "400");
  EXPECT_TRUE(lines.contains(QString::fromUtf8("…")));
  // What is kept is the given lines in their order around the cut.
  const int cut = static_cast<int>(lines.indexOf(QString::fromUtf8("…")));
  for (int i = 0; i < cut; ++i) EXPECT_EQ(lines[i], QString::number(i + 1));
  for (int i = cut + 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], QString::number(400 - (lines.size() - 1 - i)));
}

}  // namespace
