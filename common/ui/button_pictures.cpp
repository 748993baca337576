/*
 * Draws the preview picture on a transparent pixmap and passes a picture label's pixmap on to a
 * button as its icon.
 */
#include "common/ui/button_pictures.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace ui {

QPixmap PreviewPicture(bool available) {
  constexpr int kSize = 16;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = available ? QColor(30, 30, 30) : QColor(150, 150, 150);
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::white);
  // With antialiasing, a one-pixel pen centred on 1.5 covers exactly pixel column 1; whole
  // coordinates would blur the border over two columns.
  p.drawRect(QRectF(1.5, 0.5, 10, 13));
  for (double y : {3.5, 6.0, 8.5}) p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
  p.setPen(QPen(available ? QColor(0, 90, 200) : ink, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(9.5, 9.5), 3.2, 3.2);
  p.drawLine(QPointF(11.8, 11.8), QPointF(15, 15));
  if (!available) {
    p.setPen(QPen(QColor(200, 0, 0), 1.6));
    p.drawLine(QPointF(1, 1), QPointF(15, 15));
    p.drawLine(QPointF(15, 1), QPointF(1, 15));
  }
  return pixmap;
}

void SetButtonPicture(QAbstractButton* button, const QLabel* picture, bool asDrawnWhenDisabled) {
  const QPixmap pixmap = picture->pixmap();
  QIcon icon(pixmap);
  // Without a pixmap of its own for the disabled mode, QIcon derives a greyed one from the normal
  // pixmap.
  if (asDrawnWhenDisabled) icon.addPixmap(pixmap, QIcon::Disabled);
  button->setIcon(icon);
  button->setProperty("picture", picture->objectName());
}

}  // namespace ui
