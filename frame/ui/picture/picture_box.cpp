/*
 * Connects a QImageCanvas to a Qt widget. A change in the canvas schedules a repaint through the
 * hook, and a paint copies the canvas image. Mouse events go through Report, which turns them into
 * button, shift and user coordinates and emits the signal it was given.
 */
#include "frame/ui/picture/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/key_codes.h"

namespace frame {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), canvas_(1, 1) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetChangedHook([this] { update(); });
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.ScreenImage());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A widget can shrink to zero size, while the canvas is kept at one pixel or more.
  canvas_.Resize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double)) {
  // A move event has no button of its own, so the held buttons are reported instead.
  const int button =
      event->type() == QEvent::MouseMove ? platform::VbButtons(event->buttons()) : platform::VbButton(event->button());
  const int shift = platform::VbShift(event->modifiers());
  const double x = canvas_.PixelToUserX(event->position().x());
  const double y = canvas_.PixelToUserY(event->position().y());
  (this->*signal)(button, shift, x, y);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseDown); }
void PictureBox::mouseMoveEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseMove); }
void PictureBox::mouseReleaseEvent(QMouseEvent* event) { Report(event, &PictureBox::MouseUp); }
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace frame
