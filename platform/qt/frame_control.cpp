#include "platform/qt/frame_control.h"

#include <QPainter>
#include <QStyle>

namespace platform {

namespace {

// The title starts this far from the frame's left edge, with a gap in the
// line on either side of its text.
constexpr int kTitleIndent = 4;
constexpr int kTitleGap = 2;
// The border: a dark line and a light one inside it.
constexpr int kBorderWidth = 2;

}  // namespace

Frame::Frame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect Frame::TitleRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics fm = fontMetrics();
  const int text = fm.horizontalAdvance(QString(title()).remove('&'));
  return QRect(kTitleIndent, 0, text + 2 * kTitleGap, fm.height());
}

QRect Frame::TitleTextRect() const { return TitleRect().adjusted(kTitleGap, 0, -kTitleGap, 0); }

QRect Frame::BorderRect() const {
  return title().isEmpty() ? rect() : rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect Frame::Inside() const {
  return BorderRect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect border = BorderRect();
  const QRect title = TitleRect();
  p.save();
  if (!title.isEmpty()) p.setClipRegion(QRegion(rect()).subtracted(QRegion(title)));
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(border.adjusted(0, 0, -2, -2));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(border.adjusted(1, 1, -1, -1));
  p.restore();
  if (!title.isEmpty()) {
    style()->drawItemText(&p, TitleTextRect(),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), this->title(),
                          QPalette::WindowText);
  }
}

}  // namespace platform
