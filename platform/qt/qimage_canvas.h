#pragma once
// The picture box on a QImage: the screen pictures, bitmaps and clipboard
// pictures of the programs. Drawing is aliased, as on the original platform;
// the pen modes (XorPen, Invert, ...) are raster operations on the pixels.
//
// The canvas keeps two layers: the persistent image, which drawing with
// AutoRedraw on goes into and which is saved as a bitmap, and what the
// screen shows, which drawing with AutoRedraw off reaches alone until
// Refresh. Text needs a QGuiApplication (fonts); lines and shapes do not.

#include <QImage>
#include <functional>

#include "platform/core/canvas.h"

class QFont;
class QPainter;

namespace platform {

class QImageCanvas : public Canvas {
 public:
  QImageCanvas(int widthPixels, int heightPixels);

  // The persistent image (what a repaint shows, what is saved).
  const QImage& Image() const { return persistent_; }
  // What the screen shows now: the persistent image and any transient
  // drawing made since the last Refresh.
  const QImage& ScreenImage() const { return screenDiverged_ ? screen_ : persistent_; }

  // Called after every change of what the screen shows (a view repaints).
  void SetChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

  // The Qt font that text in the given font is drawn with.
  static QFont QtFont(const CanvasFont& font);

 protected:
  void DeviceResize(int widthPixels, int heightPixels) override;
  void DeviceCls() override;
  void DeviceClearAll() override;
  void DeviceRefresh() override;
  void DeviceLine(double x1, double y1, double x2, double y2, VbColor color) override;
  void DeviceBox(double x1, double y1, double x2, double y2, VbColor color, bool filled) override;
  void DeviceArc(const Arc& arc, VbColor color) override;
  void DevicePoint(double x, double y, VbColor color) override;
  void DeviceText(double x, double y, std::string_view line) override;
  TextExtent DeviceTextExtent(std::string_view line) const override;
  std::optional<VbColor> DevicePixel(int x, int y) const override;

 private:
  // Runs a drawing on the layers that the AutoRedraw state selects, with
  // the pen mode of the state (copy mode for text).
  void Paint(const std::function<void(QPainter&)>& draw, bool copyMode = false);
  void Changed();

  QImage persistent_;
  QImage screen_;
  bool screenDiverged_ = false;
  std::function<void()> changed_;
};

}  // namespace platform
