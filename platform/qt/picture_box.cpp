#include "platform/qt/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/qt/key_codes.h"
#include "platform/qt/qt_color.h"

namespace platform {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), canvas_(1, 1), overlay_(1, 1) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetChangedHook([this] { update(); });
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.ScreenImage());
  PaintOverlay(painter);
}

platform::RecordingCanvas& PictureBox::StartOverlay() {
  overlay_.ClearRecords();
  if (overlay_.WidthPixels() != canvas_.WidthPixels() || overlay_.HeightPixels() != canvas_.HeightPixels()) {
    overlay_.Resize(canvas_.WidthPixels(), canvas_.HeightPixels());
  }
  if (canvas_.HasUserScale()) {
    overlay_.Scale(canvas_.ScaleLeft(), canvas_.ScaleTop(), canvas_.ScaleLeft() + canvas_.ScaleWidth(),
                   canvas_.ScaleTop() + canvas_.ScaleHeight());
  } else {
    overlay_.Scale();
  }
  overlay_.SetFont(canvas_.Font());
  overlay_.SetDrawWidth(1);
  return overlay_;
}

void PictureBox::ClearOverlay() {
  if (overlay_.Records().empty()) return;
  overlay_.ClearRecords();
  update();
}

// The overlay's records in pixels: lines and circles with the pen width in
// force, filled polygons, dots as squares of the pen width, texts from their
// top left corner.
void PictureBox::PaintOverlay(QPainter& painter) const {
  const platform::RecordingCanvas& o = overlay_;
  for (const platform::CanvasRecord& r : o.Records()) {
    const QColor color = platform::ToQColor(r.color);
    const int width = std::max(1, r.state.drawWidth);
    const double x1 = o.UserToPixelX(r.x1), y1 = o.UserToPixelY(r.y1);
    switch (r.op) {
      case platform::CanvasOp::Line:
        painter.setPen(QPen(color, width));
        painter.drawLine(QPointF(x1, y1), QPointF(o.UserToPixelX(r.x2), o.UserToPixelY(r.y2)));
        break;
      case platform::CanvasOp::Box:
      case platform::CanvasOp::FilledBox:
        painter.setPen(QPen(color, width));
        painter.drawRect(QRectF(QPointF(x1, y1), QPointF(o.UserToPixelX(r.x2), o.UserToPixelY(r.y2))).normalized());
        break;
      case platform::CanvasOp::Circle: {
        const double rx = std::abs(r.radius * o.WidthPixels() / o.ScaleWidth());
        painter.setPen(QPen(color, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(x1, y1), rx, rx);
        break;
      }
      case platform::CanvasOp::Polygon: {
        QPolygonF corners;
        for (const platform::CanvasPoint& c : r.points) corners << QPointF(o.UserToPixelX(c.x), o.UserToPixelY(c.y));
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        painter.drawPolygon(corners);
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case platform::CanvasOp::PSet:
        painter.fillRect(QRectF(x1 - width / 2.0, y1 - width / 2.0, width, width), color);
        break;
      case platform::CanvasOp::Print:
        painter.setPen(color);
        painter.setFont(platform::QImageCanvas::QtFont(r.state.font));
        painter.drawText(QRectF(x1, y1, 4000, 400), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(r.text));
        break;
      default:
        break;
    }
  }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  canvas_.Resize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double)) {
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
// The second press of a double click is no press of its own: the picture
// has no double-click command, and a click acts once, however quickly the
// next one follows. Qt's default would report the press again as a
// MouseDown; the event is taken here instead and goes no further.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace platform
