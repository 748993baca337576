#pragma once
// A picture box: shows a QImageCanvas and reports the mouse in the
// canvas's user coordinates (buttons 1 left, 2 right, 4 middle; shift bits
// 1 Shift, 2 Ctrl, 4 Alt). It does not take the wheel, so the wheel goes on
// to the window.

#include <QString>
#include <QWidget>

#include "platform/qt/qimage_canvas.h"

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace frame {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const QString& name, QWidget* parent = nullptr);

  platform::QImageCanvas& Canvas() { return canvas_; }

 signals:
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Report(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double));

  platform::QImageCanvas canvas_;
};

}  // namespace frame
