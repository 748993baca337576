/*
 * Paints the small pictures for the window's buttons, pointers and size grip in code instead of
 * loading them. DrawPicture makes a clear square of the asked size, sets up an antialiased painter
 * and runs the caller's drawing function on it; the public functions differ in the size and the
 * shapes they pass. Nothing is cached, so a call paints its picture anew, and as with any QPixmap
 * the application object must exist first.
 */
#include "frame/ui/picture/button_pictures.h"

#include <algorithm>

#include <QPainter>
#include <functional>

namespace frame {

namespace {

QPixmap DrawPicture(int size, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(size, size);
  // A new QPixmap holds undefined pixels, so the fill must come before any drawing.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pixmap;
}

}  // namespace

QPixmap AnimationStartPicture() {
  return DrawPicture(20, [](QPainter& p) {
    p.setBrush(QColor(0, 150, 0));
    p.setPen(Qt::NoPen);
    const QPointF triangle[] = {{5, 3}, {17, 10}, {5, 17}};
    p.drawPolygon(triangle, 3);
  });
}

QPixmap AnimationStopPicture() {
  return DrawPicture(20, [](QPainter& p) { p.fillRect(QRectF(4, 4, 12, 12), QColor(200, 0, 0)); });
}

QPixmap AnimationPausePicture() {
  return DrawPicture(20, [](QPainter& p) {
    p.fillRect(QRectF(5, 4, 3, 12), QColor(60, 60, 60));
    p.fillRect(QRectF(12, 4, 3, 12), QColor(60, 60, 60));
  });
}

QPixmap SwatchPicture() { return SwatchPicture(0, 0, 255); }

QPixmap SwatchPicture(int red, int green, int blue) {
  // QColor takes components from 0 to 255, so 300 becomes 255 and -5 becomes 0 instead of giving
  // an invalid colour.
  const QColor colour(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
  return DrawPicture(20, [colour](QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(colour);
    p.drawRect(QRectF(2, 2, 15, 15));
  });
}

QPixmap IconPicture(int index) {
  if (index == 6 || index == 7) return ui::PreviewPicture(index == 6);
  return DrawPicture(16, [index](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    switch (index) {
      case 1:
      case 2:  // pan
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        if (index == 2) p.drawEllipse(QPointF(8, 8), 3, 3);
        break;
      case 3:
      case 4:  // rotation
        // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and spans
        // 300, which leaves a 60 degree gap on the right.
        p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 300 * 16);
        if (index == 4) p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
        break;
      case 5:  // pick
        p.drawRect(QRectF(5, 5, 6, 6));
        p.drawLine(QPointF(8, 0), QPointF(8, 16));
        p.drawLine(QPointF(0, 8), QPointF(16, 8));
        break;
      case 8:  // zoom window
        p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
        p.drawRect(QRectF(2, 2, 12, 12));
        break;
      case 10:  // previous view
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        p.drawLine(QPointF(3, 8), QPointF(7, 4));
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
        break;
      default: p.drawEllipse(QPointF(8, 8), 4, 4); break;
    }
  });
}

QPixmap CornerPicture() {
  return DrawPicture(12, [](QPainter& p) {
    p.setPen(QColor(128, 128, 128));
    // With i at 3, 7 and 11 the diagonals shrink towards the lower right corner; the last one is a
    // single point.
    for (int i = 3; i < 12; i += 4) p.drawLine(QPointF(11, i), QPointF(i, 11));
  });
}

}  // namespace frame
