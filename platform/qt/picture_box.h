#pragma once
// A picture box: shows a QImageCanvas and reports the mouse in the
// canvas's user coordinates (buttons 1 left, 2 right, 4 middle; shift bits
// 1 Shift, 2 Ctrl, 4 Alt). It does not take the wheel, so the wheel goes on
// to the window.
//
// Feedback while the pointer moves (highlights, rubber bands, previews) is
// drawn on an overlay: a canvas that only records, in the picture's scale,
// painted over the last full picture in the paint event. Changing the
// overlay repaints the box; it never redraws the picture.

#include <QString>
#include <QWidget>

#include "platform/core/recording_canvas.h"
#include "platform/qt/qimage_canvas.h"

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QResizeEvent;

namespace platform {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const QString& name, QWidget* parent = nullptr);

  QImageCanvas& Canvas() { return canvas_; }

  // The overlay, emptied and given the picture's current scale; draw on it,
  // then call ShowOverlay.
  RecordingCanvas& StartOverlay();
  void ShowOverlay() { update(); }
  // Drops the overlay (the picture shows alone again).
  void ClearOverlay();
  const RecordingCanvas& Overlay() const { return overlay_; }

 signals:
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double));

  void PaintOverlay(QPainter& painter) const;

  QImageCanvas canvas_;
  RecordingCanvas overlay_;
};

}  // namespace platform
