#include "platform/qt/message_fit.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Pixels of a box's height that are not its text: the window manager's
// title bar and borders, the box's margins and the row of its buttons.
constexpr int kBoxChrome = 210;
// Pixels of a box's width beside its text: the icon and the margins.
constexpr int kBoxSides = 120;

const QString kCut = QString::fromUtf8("…");

int WrappedLines(const QString& paragraph, const QFont& font, int width) {
  if (paragraph.isEmpty()) return 1;
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
  }
  layout.endLayout();
  return std::max(lines, 1);
}

// The paragraph cut in its middle to what wraps into the lines given.
QString CutParagraph(const QString& paragraph, const QFont& font, int width, int lines) {
  const QFontMetricsF metrics(font);
  // One line's room kept back for the breaks the wrapping makes early.
  qreal room = static_cast<qreal>(width) * (lines - 1);
  QString cut = metrics.elidedText(paragraph, Qt::ElideMiddle, room);
  while (WrappedLines(cut, font, width) > lines && room > width) {
    room -= width / 2.0;
    cut = metrics.elidedText(paragraph, Qt::ElideMiddle, room);
  }
  return cut;
}

}  // namespace

int MessageWrapWidth(const QRect& area) { return std::max(160, std::min(area.width() / 2, 500) - kBoxSides); }

int MessageLinesRoom(const QFont& font, const QRect& area) {
  const qreal line = QFontMetricsF(font).lineSpacing();
  return std::max(3, static_cast<int>(std::floor((area.height() - kBoxChrome) / std::max<qreal>(line, 1))));
}

QString MessageTextFor(const QString& text, const QFont& font, const QRect& area) {
  const int width = MessageWrapWidth(area);
  const int room = MessageLinesRoom(font, area);
  const int paragraphLines = std::min(kMessageParagraphLines, room);
  QStringList paragraphs = text.split(u'\n');
  std::vector<int> lines;
  int total = 0;
  bool changed = false;
  for (QString& p : paragraphs) {
    int n = WrappedLines(p, font, width);
    if (n > paragraphLines) {
      p = CutParagraph(p, font, width, paragraphLines);
      n = WrappedLines(p, font, width);
      changed = true;
    }
    lines.push_back(n);
    total += n;
  }
  if (total > room) {
    // The last paragraphs (the question or the advice) and the first (what
    // happened), as many as the room holds, with "…" between them.
    const int budget = room - 1;
    int tailLines = 0;
    qsizetype tail = paragraphs.size();
    while (tail > 1 && tailLines + lines[static_cast<std::size_t>(tail - 1)] <= budget / 2) {
      --tail;
      tailLines += lines[static_cast<std::size_t>(tail)];
    }
    int headLines = 0;
    qsizetype head = 0;
    while (head < tail && headLines + lines[static_cast<std::size_t>(head)] <= budget - tailLines) {
      headLines += lines[static_cast<std::size_t>(head)];
      ++head;
    }
    QStringList kept = paragraphs.mid(0, head);
    kept << kCut;
    kept << paragraphs.mid(tail);
    paragraphs = kept;
    changed = true;
  }
  return changed ? paragraphs.join(u'\n') : text;
}

}  // namespace platform
