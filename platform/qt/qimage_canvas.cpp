#include "platform/qt/qimage_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/twips.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/qt_color.h"

namespace platform {
namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
constexpr int kDotsPerMeter96Dpi = 3780;

QImage BlankImage(int w, int h, VbColor back) {
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter96Dpi);
  image.setDotsPerMeterY(kDotsPerMeter96Dpi);
  image.fill(ToQColor(back));
  return image;
}

QPainter::CompositionMode PenMode(DrawMode mode) {
  switch (mode) {
    case DrawMode::Blackness: return QPainter::RasterOp_ClearDestination;
    case DrawMode::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case DrawMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case DrawMode::NotCopyPen: return QPainter::RasterOp_NotSource;
    case DrawMode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
    case DrawMode::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case DrawMode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case DrawMode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case DrawMode::MergePen: return QPainter::RasterOp_SourceOrDestination;
    case DrawMode::Whiteness: return QPainter::RasterOp_SetDestination;
    case DrawMode::Nop:
    case DrawMode::CopyPen: break;
  }
  return QPainter::CompositionMode_Source;
}

// The pen of the state: width 1 draws the dashed styles and leaves out the
// last pixel of a line (flat cap); wider pens are solid with round ends.
QPen MakePen(const CanvasState& s, VbColor color) {
  if (s.drawStyle == DrawStyle::Transparent) return QPen(Qt::NoPen);
  QPen pen(ToQColor(color));
  pen.setWidth(s.drawWidth);
  if (s.drawWidth == 1) {
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (s.drawStyle) {
      case DrawStyle::Dash: pen.setStyle(Qt::DashLine); break;
      case DrawStyle::Dot: pen.setStyle(Qt::DotLine); break;
      case DrawStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
      case DrawStyle::DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
      default: pen.setStyle(Qt::SolidLine); break;
    }
  } else {
    // Round ends, as the platform's wide pens have. Two pixels wide, a
    // square end covers the same pixels (but for a pixel now and then), and
    // Qt strokes square-ended lines about four times faster.
    pen.setCapStyle(s.drawWidth == 2 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

// Half the pen width that InsideSolid keeps inside a shape.
double InsideInset(const CanvasState& s) {
  return s.drawStyle == DrawStyle::InsideSolid && s.drawWidth > 1 ? s.drawWidth / 2.0 : 0.0;
}

int Whole(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Clips the segment to the rectangle (Liang-Barsky); false when nothing of
// it is inside. Keeps far-away ends from reaching the rasteriser.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  if (t1 < 1) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  if (t0 > 0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  return true;
}

// Thin solid lines are written straight into the picture's pixels: the
// painter's own stroker for one-pixel pens costs about thirty nanoseconds a
// pixel, several times more than the whole drawing of a model at the table
// bounds may take. The pixels are those the painter sets for a line with
// integer ends inside the image (a 26.6 fixed-point walk along the major
// axis, one pixel per row or column, the far end left out); the canvas tests
// compare both on many lines.
int FixedRatio(int num, int den) { return static_cast<int>((static_cast<std::int64_t>(num) * 65536) / den); }

// Calls put(x, y) for every pixel of the line from (x1, y1) to (x2, y2).
template <class Put>
void ThinLinePixels(int x1, int y1, int x2, int y2, const Put& put) {
  if (x1 == x2 && y1 == y2) {
    put(x1, y1);
    return;
  }
  // The walk goes along the longer axis (x on a tie), from the lower end;
  // `along` and `across` are the coordinates on those axes in 1/64 pixel.
  const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
  int a1 = (steep ? y1 : x1) * 64, b1 = (steep ? x1 : y1) * 64;
  int a2 = (steep ? y2 : x2) * 64, b2 = (steep ? x2 : y2) * 64;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int step = FixedRatio(b2 - b1, a2 - a1);  // 16.16 across per pixel along
  int along = (a1 + 32) >> 6;
  const int end = (a2 + 32) >> 6;
  if (along == end) return;
  const int half = step > 0 ? 32 : 0;
  std::int64_t across = static_cast<std::int64_t>(b1) * 1024;
  across += (static_cast<std::int64_t>(along * 64 + half - a1) * step) >> 6;
  auto b = static_cast<int>(across);
  do {
    if (steep) {
      put(b >> 16, along);
    } else {
      put(along, b >> 16);
    }
    b += step;
  } while (++along < end);
}

// A text tile laid over the picture at `at`, as the painter lays a
// premultiplied image over an opaque one: an opaque pixel replaces the
// picture's, a partly covered one adds the picture's colour times the
// uncovered part (each channel times 255 - alpha, divided by 255 rounded
// as the painter rounds). Copying a small tile this way costs a fraction of
// a painter call.
quint32 TimesByte(quint32 pixel, quint32 factor) {
  quint32 rb = (pixel & 0xff00ffu) * factor;
  rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  quint32 ag = ((pixel >> 8) & 0xff00ffu) * factor;
  ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return ag | rb;
}

using TileRun = TextTileRun;

// Tile pixels laid over n picture pixels, one formula for every pixel: an
// opaque pixel adds nothing of the picture, a partly covered one the
// picture times what it leaves. Four pixels at a time where the processor
// has the registers for it, each channel as TimesByte reckons it (a
// channel times a factor fits 16 bits, and so does its rounding), the rest
// one by one.
void BlendRun(quint32* to, const quint32* from, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
  const auto timesFactor = [&](__m128i picture, __m128i tile) {
    // The channels of two pixels as 16-bit lanes, each times 255 less its
    // tile pixel's alpha.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tile, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i x = _mm_mullo_epi16(picture, _mm_sub_epi16(full, alpha));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), half), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i tile = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i picture = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i low = timesFactor(_mm_unpacklo_epi8(picture, zero), _mm_unpacklo_epi8(tile, zero));
    const __m128i high = timesFactor(_mm_unpackhi_epi8(picture, zero), _mm_unpackhi_epi8(tile, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_add_epi32(tile, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < n; ++i) to[i] = from[i] + TimesByte(to[i], 255 - (from[i] >> 24));
}

void BlendTile(QImage& image, const QImage& tile, const std::vector<TileRun>& ink, QPoint at) {
  if (ink.empty()) return;
  const int width = image.width(), height = image.height();
  // The rows found from the first pixels: a scan line's lookup costs more
  // than a short run.
  uchar* const picture = image.bits();
  const uchar* const glyphs = tile.constBits();
  const qsizetype pictureLine = image.bytesPerLine(), tileLine = tile.bytesPerLine();
  for (const TileRun& run : ink) {
    const int y = run.y + at.y();
    if (y < 0 || y >= height) continue;
    const int left = std::max(run.x + at.x(), 0), right = std::min(run.x + run.width + at.x(), width);
    if (left >= right) continue;
    const auto* from = reinterpret_cast<const quint32*>(glyphs + run.y * tileLine) + (left - at.x());
    auto* to = reinterpret_cast<quint32*>(picture + y * pictureLine) + left;
    BlendRun(to, from, right - left);
  }
}

// The runs of pixels of the tile that are not fully transparent (a fully
// transparent one adds the picture itself: x * 255 / 255 is x under the
// painter's rounding, so it may be left out or laid over alike). A gap of
// a few transparent pixels between glyph strokes stays in its run: laid
// four at a time, they cost less than a run of their own.
std::vector<TileRun> InkRuns(const QImage& tile) {
  constexpr int kGapKept = 8;
  std::vector<TileRun> runs;
  for (int y = 0; y < tile.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(tile.constScanLine(y));
    for (int x = 0; x < tile.width();) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < tile.width() && row[x] != 0) ++x;
      if (!runs.empty() && runs.back().y == y && start - (runs.back().x + runs.back().width) <= kGapKept) {
        runs.back().width = x - runs.back().x;
      } else {
        runs.push_back({y, start, x - start});
      }
    }
  }
  return runs;
}

// Room around a text tile for glyph parts beyond the advance and the line
// (overhangs, italics).
// Dots up to this width are set pixel by pixel from their shape.
constexpr int kMaxCachedDot = 32;

int TextTilePad(double lineHeight) { return static_cast<int>(std::ceil(lineHeight / 4)) + 1; }

}  // namespace

QImageCanvas::QImageCanvas(int widthPixels, int heightPixels)
    : Canvas(widthPixels, heightPixels), persistent_(BlankImage(widthPixels, heightPixels, BackColor())) {}

QImageCanvas::~QImageCanvas() { EndPainting(); }

QPainter& QImageCanvas::PainterOn(QImage& image, std::unique_ptr<QPainter>& painter,
                                   QPainter::CompositionMode mode) {
  if (!painter) {
    painter = std::make_unique<QPainter>(&image);
    painter->setRenderHint(QPainter::Antialiasing, false);
  }
  if (painter->compositionMode() != mode) painter->setCompositionMode(mode);
  return *painter;
}

void QImageCanvas::EndPainting() const {
  persistentPainter_.reset();
  screenPainter_.reset();
}

const QPen& QImageCanvas::LinePen(VbColor color) {
  const CanvasState& s = State();
  const PenKey key{color, s.drawWidth, s.drawStyle};
  if (!linePen_ || !(linePen_->first == key)) linePen_.emplace(key, MakePen(s, color));
  return linePen_->second;
}

QImageCanvas::FontTexts& QImageCanvas::CurrentFontTexts() const {
  if (!fonts_.empty() && fonts_.back().font == Font()) return fonts_.back();
  const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const FontTexts& f) { return f.font == Font(); });
  if (found != fonts_.end()) {
    std::rotate(found, found + 1, fonts_.end());
  } else {
    if (fonts_.size() >= kFontsKept) fonts_.erase(fonts_.begin());
    fonts_.push_back({Font(), QtFont(Font()), {}});
  }
  return fonts_.back();
}

const QFont& QImageCanvas::CurrentQtFont() const { return CurrentFontTexts().qtFont; }

QImageCanvas::LaidOutText& QImageCanvas::LaidOut(std::string_view line) const {
  constexpr std::size_t kMaxLaidOut = 8192;  // far more than one picture prints
  FontTexts& texts = CurrentFontTexts();
  const QFont& font = texts.qtFont;
  auto& laidOut = texts.texts;
  if (auto found = laidOut.find(line); found != laidOut.end()) return found->second;
  if (laidOut.size() >= kMaxLaidOut) laidOut.clear();
  const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  LaidOutText entry;
  entry.text.setText(text);
  entry.text.setTextFormat(Qt::PlainText);
  entry.text.prepare(QTransform(), font);
  const QFontMetricsF metrics(font);
  entry.extent = {metrics.horizontalAdvance(text), metrics.height()};
  return laidOut.emplace(std::string(line), std::move(entry)).first->second;
}

const QImageCanvas::LaidOutText::Tile& QImageCanvas::TextTile(LaidOutText& laidOut, VbColor color) const {
  for (const LaidOutText::Tile& t : laidOut.tiles) {
    if (t.color == color) return t;
  }
  const int pad = TextTilePad(laidOut.extent.height);
  const QSize size(static_cast<int>(std::ceil(laidOut.extent.width)) + 2 * pad,
                   static_cast<int>(std::ceil(laidOut.extent.height)) + 2 * pad);
  QImage tile(size, QImage::Format_ARGB32_Premultiplied);
  tile.setDotsPerMeterX(kDotsPerMeter96Dpi);
  tile.setDotsPerMeterY(kDotsPerMeter96Dpi);
  tile.fill(Qt::transparent);
  {
    QPainter p(&tile);
    p.setFont(CurrentQtFont());
    p.setPen(ToQColor(color));
    p.drawStaticText(QPointF(pad, pad), laidOut.text);
  }
  return laidOut.tiles.emplace_back(LaidOutText::Tile{color, tile, InkRuns(tile)});
}

QFont QImageCanvas::QtFont(const CanvasFont& f) {
  QFont font;
  font.setFamilies(DesignFontFamilies(f.name));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToPixels(f.size)))));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

void QImageCanvas::Changed() {
  if (changed_) changed_();
}

template <class Draw>
void QImageCanvas::PaintLayers(const Draw& drawOn) {
  if (State().autoRedraw) {
    drawOn(persistent_, persistentPainter_);
    if (screenDiverged_) drawOn(screen_, screenPainter_);
  } else {
    if (!screenDiverged_) {
      EndPainting();
      screen_ = persistent_.copy();
      screenDiverged_ = true;
    }
    drawOn(screen_, screenPainter_);
  }
  Changed();
}

template <class Draw>
void QImageCanvas::Paint(const Draw& draw, bool copyMode) {
  const platform::DrawMode mode = copyMode ? platform::DrawMode::CopyPen : State().drawMode;
  if (mode == platform::DrawMode::Nop || persistent_.isNull()) return;
  PaintLayers([&](QImage& image, std::unique_ptr<QPainter>& painter) {
    QPainter& p = PainterOn(image, painter, PenMode(mode));
    draw(p);
  });
}

void QImageCanvas::DeviceResize(int w, int h) {
  EndPainting();
  auto resized = [&](const QImage& old) {
    QImage image = BlankImage(w, h, BackColor());
    if (!old.isNull() && !image.isNull()) {
      QPainter p(&image);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, old);
    }
    return image;
  };
  persistent_ = resized(persistent_);
  if (screenDiverged_) screen_ = resized(screen_);
  Changed();
}

void QImageCanvas::DeviceCls() {
  EndPainting();
  if (State().autoRedraw) {
    persistent_.fill(ToQColor(BackColor()));
  }
  // Either way the screen shows the persistent image afterwards: with
  // AutoRedraw off, Cls removes the transient drawing only.
  screenDiverged_ = false;
  screen_ = QImage();
  Changed();
}

void QImageCanvas::DeviceClearAll() {
  EndPainting();
  persistent_.fill(ToQColor(BackColor()));
  screenDiverged_ = false;
  screen_ = QImage();
  Changed();
}

void QImageCanvas::DeviceRefresh() {
  EndPainting();
  screenDiverged_ = false;
  screen_ = QImage();
  Changed();
}

bool QImageCanvas::DrawThinLine(int x1, int y1, int x2, int y2, VbColor color) {
  const CanvasState& s = State();
  if (painterOnly_ || s.drawWidth != 1 || s.drawStyle != DrawStyle::Solid || s.drawMode != DrawMode::CopyPen) {
    return false;
  }
  // The 16.16 walk holds picture coordinates up to 32767 pixels.
  constexpr int kMaxSide = 16384;
  const int w = WidthPixels(), h = HeightPixels();
  if (w > kMaxSide || h > kMaxSide || persistent_.format() != QImage::Format_RGB32) return false;
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
  // Ends outside the picture are clipped by the painter, which moves them.
  if (!inside(x1, y1) || !inside(x2, y2)) return false;
  const QRgb pixel = ToQColor(color).rgba() | 0xff000000u;
  auto drawOn = [&](QImage& image, std::unique_ptr<QPainter>& painter) {
    // The painter is opened first: opening it gives the image its own
    // pixels, which are then written beside it.
    PainterOn(image, painter, PenMode(DrawMode::CopyPen));
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ThinLinePixels(x1, y1, x2, y2, [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel; });
  };
  PaintLayers(drawOn);
  return true;
}


void QImageCanvas::DeviceLine(double x1, double y1, double x2, double y2, VbColor color) {
  const double margin = State().drawWidth + 2;
  if (!ClipSegment(x1, y1, x2, y2, -margin, -margin, WidthPixels() + margin, HeightPixels() + margin)) return;
  if (DrawThinLine(Whole(x1), Whole(y1), Whole(x2), Whole(y2), color)) return;
  const QPen& pen = LinePen(color);
  Paint([&](QPainter& p) {
    if (p.pen() != pen) p.setPen(pen);
    p.drawLine(QPoint(Whole(x1), Whole(y1)), QPoint(Whole(x2), Whole(y2)));
  });
}

void QImageCanvas::DeviceBox(double x1, double y1, double x2, double y2, VbColor color, bool filled) {
  // Corners far outside are pulled in to just beyond the edge, which leaves
  // the visible part of the box as it was.
  const double margin = State().drawWidth + 2;
  auto clampX = [&](double v) { return Whole(std::clamp(v, -margin, WidthPixels() + margin)); };
  auto clampY = [&](double v) { return Whole(std::clamp(v, -margin, HeightPixels() + margin)); };
  const int left = clampX(std::min(x1, x2)), right = clampX(std::max(x1, x2));
  const int top = clampY(std::min(y1, y2)), bottom = clampY(std::max(y1, y2));
  const QRect cells(QPoint(left, top), QPoint(right, bottom));
  const CanvasState& s = State();
  if (filled) {
    Paint([&](QPainter& p) { p.fillRect(cells, ToQColor(color)); });
    return;
  }
  const QPen pen = MakePen(s, color);
  const int inset = static_cast<int>(std::ceil(InsideInset(s)));
  const QRect outline = cells.adjusted(inset, inset, -inset, -inset);
  Paint([&](QPainter& p) {
    if (s.fillStyle == FillStyle::Solid) {
      // The interior only, so that a raster pen mode meets every pixel once.
      const int penHalf = pen.style() == Qt::NoPen ? 0 : (s.drawWidth + 1) / 2;
      const QRect interior = outline.adjusted(penHalf, penHalf, -penHalf, -penHalf);
      if (interior.isValid()) p.fillRect(interior, ToQColor(s.fillColor));
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(outline.topLeft(), QSize(outline.width() - 1, outline.height() - 1)));
  });
}

void QImageCanvas::DeviceArc(const Arc& arc, VbColor color) {
  const CanvasState& s = State();
  const double inset = InsideInset(s);
  const double rx = std::max(0.0, arc.rx - inset), ry = std::max(0.0, arc.ry - inset);
  const QRectF bounds(arc.cx - rx, arc.cy - ry, 2 * rx, 2 * ry);
  const QRectF picture(0, 0, WidthPixels(), HeightPixels());
  if (!bounds.adjusted(-s.drawWidth, -s.drawWidth, s.drawWidth, s.drawWidth).intersects(picture)) return;
  const QPen pen = MakePen(s, color);
  const bool fill = s.fillStyle == FillStyle::Solid;
  const QBrush brush = fill ? QBrush(ToQColor(s.fillColor)) : QBrush(Qt::NoBrush);
  Paint([&](QPainter& p) {
    p.setPen(pen);
    if (arc.full) {
      p.setBrush(brush);
      p.drawEllipse(bounds);
      return;
    }
    double sweep = arc.end - arc.start;
    if (sweep <= 0) sweep += 2 * std::numbers::pi;
    const int start16 = static_cast<int>(std::lround(arc.start * kRadToDeg * 16));
    const int span16 = static_cast<int>(std::lround(sweep * kRadToDeg * 16));
    if (arc.startRadius && arc.endRadius) {
      p.setBrush(brush);
      p.drawPie(bounds, start16, span16);
      return;
    }
    p.setBrush(Qt::NoBrush);
    p.drawArc(bounds, start16, span16);
    auto radiusTo = [&](double angle) {
      const QPointF end(arc.cx + rx * std::cos(angle), arc.cy - ry * std::sin(angle));
      p.drawLine(QPointF(arc.cx, arc.cy), end);
    };
    if (arc.startRadius) radiusTo(arc.start);
    if (arc.endRadius) radiusTo(arc.end);
  });
}

void QImageCanvas::DevicePolygon(const CanvasPoint* corners, int count, VbColor color) {
  // Corners far outside are pulled in to just beyond the edge: the visible
  // part keeps its shape closely enough for a filled band.
  const double margin = 4 * (WidthPixels() + HeightPixels()) + 16;
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i)
    polygon[i] = QPoint(Whole(std::clamp(corners[i].x, -margin, margin)), Whole(std::clamp(corners[i].y, -margin, margin)));
  const QColor c = ToQColor(color);
  const QPen pen(c, 1);
  Paint([&](QPainter& p) {
    p.setPen(pen);
    p.setBrush(c);
    p.drawPolygon(polygon);
    p.setBrush(Qt::NoBrush);
  });
}

void QImageCanvas::DevicePoint(double x, double y, VbColor color) {
  const int width = State().drawWidth;
  const double reach = width;  // a pen of any width, summed without overflow
  if (x < -reach || y < -reach || x > WidthPixels() + reach || y > HeightPixels() + reach) return;
  // A one-pixel dot of the copy pen is the pixel itself (the labels set one
  // before every text).
  if (!painterOnly_ && width == 1 && State().drawMode == DrawMode::CopyPen &&
      persistent_.format() == QImage::Format_RGB32) {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    const bool inside = px >= 0 && py >= 0 && px < WidthPixels() && py < HeightPixels();
    const QRgb pixel = ToQColor(color).rgba() | 0xff000000u;
    PaintLayers([&](QImage& image, std::unique_ptr<QPainter>& painter) {
      PainterOn(image, painter, PenMode(DrawMode::CopyPen));
      if (inside) reinterpret_cast<QRgb*>(image.scanLine(py))[px] = pixel;
    });
    return;
  }
  // A wider dot is the disc that fills the square of `width` pixels
  // centred on the point's pixel (for an even width the centre lies at the
  // pixel's bottom right corner): it sits on the pixel that a one-pixel dot
  // and a line end take, and on whole pixels the painter fills a disc
  // without tracing a curve.
  const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
  const QRect square(px - (width - 1) / 2, py - (width - 1) / 2, width, width);
  if (!painterOnly_ && width <= kMaxCachedDot && State().drawMode == DrawMode::CopyPen &&
      persistent_.format() == QImage::Format_RGB32) {
    const std::vector<QPoint>& dot = DotPixels(width);
    const QRgb pixel = ToQColor(color).rgba() | 0xff000000u;
    const int w = WidthPixels(), h = HeightPixels();
    PaintLayers([&](QImage& image, std::unique_ptr<QPainter>& painter) {
      PainterOn(image, painter, PenMode(DrawMode::CopyPen));
      for (const QPoint& d : dot) {
        const int ix = square.left() + d.x(), iy = square.top() + d.y();
        if (ix >= 0 && iy >= 0 && ix < w && iy < h) reinterpret_cast<QRgb*>(image.scanLine(iy))[ix] = pixel;
      }
    });
    return;
  }
  Paint([&](QPainter& p) {
    if (width == 1) {
      p.fillRect(QRect(px, py, 1, 1), ToQColor(color));
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(ToQColor(color));
      p.drawEllipse(QRectF(square));
    }
  });
}

const std::vector<QPoint>& QImageCanvas::DotPixels(int width) const {
  if (dotPixels_.size() <= static_cast<std::size_t>(width)) dotPixels_.resize(static_cast<std::size_t>(width) + 1);
  std::vector<QPoint>& dot = dotPixels_[static_cast<std::size_t>(width)];
  if (!dot.empty()) return dot;
  // Filled by the painter as Paint fills it, two pixels in from the edges.
  QImage square(width + 4, width + 4, QImage::Format_RGB32);
  square.fill(Qt::white);
  {
    QPainter p(&square);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(2, 2, width, width));
  }
  for (int iy = 0; iy < square.height(); ++iy)
    for (int ix = 0; ix < square.width(); ++ix)
      if (square.pixel(ix, iy) != qRgb(255, 255, 255)) dot.emplace_back(ix - 2, iy - 2);
  return dot;
}

void QImageCanvas::DeviceText(double x, double y, std::string_view line) {
  if (line.empty()) return;
  if (x > WidthPixels() || y > HeightPixels()) return;
  LaidOutText& laidOut = LaidOut(line);
  const LaidOutText::Tile& tile = TextTile(laidOut, ForeColor());
  const int pad = TextTilePad(laidOut.extent.height);
  // The tile's text starts at its pad; text lies over what is there.
  const QPoint at(static_cast<int>(std::lround(x)) - pad, static_cast<int>(std::lround(y)) - pad);
  if (!painterOnly_ && persistent_.format() == QImage::Format_RGB32) {
    auto blendOn = [&](QImage& image, std::unique_ptr<QPainter>& painter) {
      PainterOn(image, painter, QPainter::CompositionMode_SourceOver);
      BlendTile(image, tile.image, tile.ink, at);
    };
    PaintLayers(blendOn);
    return;
  }
  Paint(
      [&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(at, tile.image);
      },
      /*copyMode=*/true);
}

Canvas::TextExtent QImageCanvas::DeviceTextExtent(std::string_view line) const { return LaidOut(line).extent; }

std::optional<VbColor> QImageCanvas::DevicePixel(int x, int y) const {
  const QImage& shown = ScreenImage();
  if (!shown.valid(x, y)) return std::nullopt;
  return FromQRgb(shown.pixel(x, y));
}

}  // namespace platform
