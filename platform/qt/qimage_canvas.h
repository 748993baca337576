#pragma once
// The picture box on a QImage: the screen pictures, bitmaps and clipboard
// pictures of the programs. Drawing is aliased, as on the original platform;
// the pen modes (XorPen, Invert, ...) are raster operations on the pixels.
//
// The canvas keeps two layers: the persistent image, which drawing with
// AutoRedraw on goes into and which is saved as a bitmap, and what the
// screen shows, which drawing with AutoRedraw off reaches alone until
// Refresh. Text needs a QGuiApplication (fonts); lines and shapes do not.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QPainter>
#include <QStaticText>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/canvas.h"

namespace platform {

// Pixels of a row of a text tile from x on, `width` of them.
struct TextTileRun {
  int y, x, width;
};

class QImageCanvas : public Canvas {
 public:
  QImageCanvas(int widthPixels, int heightPixels);
  ~QImageCanvas() override;
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  // The persistent image (what a repaint shows, what is saved).
  const QImage& Image() const {
    EndPainting();
    return persistent_;
  }
  // What the screen shows now: the persistent image and any transient
  // drawing made since the last Refresh.
  const QImage& ScreenImage() const {
    EndPainting();
    return screenDiverged_ ? screen_ : persistent_;
  }

  // Everything drawn by the painter, also the thin solid lines and the texts
  // the canvas otherwise writes into the pixels itself: the picture to
  // compare those with.
  void SetPainterOnly(bool on) { painterOnly_ = on; }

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
  void DevicePolygon(const CanvasPoint* corners, int count, VbColor color) override;
  void DevicePoint(double x, double y, VbColor color) override;
  void DeviceText(double x, double y, std::string_view line) override;
  TextExtent DeviceTextExtent(std::string_view line) const override;
  std::optional<VbColor> DevicePixel(int x, int y) const override;

 private:
  // Runs a drawing on the layers that the AutoRedraw state selects, with
  // the pen mode of the state (copy mode for text).
  template <class Draw>
  void Paint(const Draw& draw, bool copyMode = false);
  // Runs drawOn(image, painter) on the layers that the AutoRedraw state
  // selects, for drawing that writes pixels beside the painter.
  template <class Draw>
  void PaintLayers(const Draw& drawOn);
  void Changed();
  // A painter stays open on each layer between primitives: opening one per
  // line would cost more than the line. It is closed before the layer is
  // read, replaced or cleared.
  QPainter& PainterOn(QImage& image, std::unique_ptr<QPainter>& painter, QPainter::CompositionMode mode);
  void EndPainting() const;
  // A line of the one-pixel solid copy pen with both ends in the picture,
  // written into the pixels directly; false when the painter must draw it.
  bool DrawThinLine(int x1, int y1, int x2, int y2, VbColor color);
  // The pen of a line in the current state, made again only when the
  // colour, width or style changed since the last line.
  const QPen& LinePen(VbColor color);
  // The Qt font of the current font, made once per font change.
  const QFont& CurrentQtFont() const;
  // A line of text laid out once in the current font, and drawn once per
  // colour into a small transparent tile: pictures print the same numbers
  // and labels over and over, and both laying text out and blending its
  // glyphs into the picture cost several times more than copying a tile.
  struct LaidOutText {
    QStaticText text;
    TextExtent extent;
    // By colour; a picture prints a text in one or two colours, so a short
    // list is searched faster than a table.
    struct Tile {
      VbColor color;
      QImage image;
      // Its pixels that are not fully transparent, as runs along its rows:
      // a text's glyphs cover a small part of its box, and the rest would
      // leave the picture as it is.
      std::vector<TextTileRun> ink;
    };
    std::vector<Tile> tiles;
  };
  LaidOutText& LaidOut(std::string_view line) const;
  const LaidOutText::Tile& TextTile(LaidOutText& laidOut, VbColor color) const;

  // The pixels of a dot of each width, relative to the top left of its
  // square, as the painter fills them (made once per width).
  const std::vector<QPoint>& DotPixels(int width) const;
  mutable std::vector<std::vector<QPoint>> dotPixels_;

  QImage persistent_;
  QImage screen_;
  bool screenDiverged_ = false;
  bool painterOnly_ = false;
  std::function<void()> changed_;
  // Declared after the images, so that they end before the images go.
  mutable std::unique_ptr<QPainter> persistentPainter_;
  mutable std::unique_ptr<QPainter> screenPainter_;
  struct PenKey {
    VbColor color;
    int width;
    platform::DrawStyle style;
    bool operator==(const PenKey&) const = default;
  };
  std::optional<std::pair<PenKey, QPen>> linePen_;
  // Looked up by the text itself, without a copy of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // The texts laid out in each of the last few fonts: a picture that prints
  // its caption in a smaller font and goes back keeps what it laid out in
  // both.
  struct FontTexts {
    CanvasFont font;
    QFont qtFont;
    std::unordered_map<std::string, LaidOutText, TextHash, std::equal_to<>> texts;
  };
  static constexpr std::size_t kFontsKept = 4;
  mutable std::vector<FontTexts> fonts_;  // the font in force last
  FontTexts& CurrentFontTexts() const;
};

}  // namespace platform
