/*
 * Draws laid-out pages by replaying each page's list of drawing operations, in order, onto a
 * QPainter. PaintReportPage sets up a scale from twips to the target, so the operations keep their
 * page coordinates whatever the device. RenderReportPage runs it on an image in memory,
 * ReportPdfBytes runs it once per page on a PDF writer, and WriteReportPdf takes those bytes,
 * protects them when asked and stores them. Preview and PDF share the one drawing routine, so a
 * change there shows in both.
 */
#include "common/ui/report/report_render.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "common/textfile/text_file.h"

namespace report {
namespace {

QColor ToQColor(platform::VbColor c) { return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

// Pen widths of the page are in units of a third of a screen pixel (5
// twips); 1 draws the thinnest line the device has.
constexpr double kTwipsPerPenUnit = 5;
constexpr double kTwipsPerPoint = 20;

QPen PenOf(const PageOp& op) {
  QPen pen(ToQColor(op.Pen));
  // Width 0 is Qt's cosmetic pen, one device pixel whatever the painter's scale. A width of 3
  // becomes 15 twips and scales with the page.
  pen.setWidthF(op.PenWidth <= 1 ? 0 : op.PenWidth * kTwipsPerPenUnit);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Fonts by size, made once per page.
class FontCache {
 public:
  explicit FontCache(const std::string& name) : family_(QString::fromStdString(name)) {}
  // Holds only the latest size: text in the same size reuses the font, and a change of size
  // rebuilds it together with its metrics. A size of 10.5 points becomes 210 twips. Call this
  // before Metrics(), which has nothing to return until a first font is made.
  const QFont& Font(double points) {
    if (points != points_) {
      points_ = points;
      font_ = QFont(family_);
      font_.setStyleHint(QFont::TypeWriter);
      // Sizes in twips: the painter draws in twips.
      font_.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint))));
      metrics_.emplace(font_);
    }
    return font_;
  }
  const QFontMetricsF& Metrics() const { return *metrics_; }

 private:
  QString family_;
  double points_ = -1;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
};

}  // namespace

void PaintReportPage(QPainter& painter, const ReportPage& page, const QRectF& target, const std::string& fontName) {
  if (page.WidthTwips <= 0 || page.HeightTwips <= 0) return;
  painter.save();
  // Moving before scaling keeps the offset in target units. A page 12000 twips wide in a target
  // 600 wide scales by 0.05, so X 1200 lands 60 from the target's left edge.
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.WidthTwips, target.height() / page.HeightTwips);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  FontCache fonts(fontName);
  int clips = 0;
  for (const PageOp& op : page.Ops) {
    switch (op.Kind) {
      case PageOpKind::Text: {
        const QString text = QString::fromStdString(op.Text);
        painter.setFont(fonts.Font(op.FontPoints));
        painter.setPen(ToQColor(op.Pen));
        const QRectF box(op.X, op.Y, op.W, op.H);
        const int align = Qt::AlignTop | Qt::TextSingleLine |
                          (op.Align == TextAlign::Right    ? Qt::AlignRight
                           : op.Align == TextAlign::Centre ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
        // Cells cut what does not fit, as a printed table does.
        const bool overflow = fonts.Metrics().horizontalAdvance(text) > op.W;
        if (overflow) {
          painter.save();
          // Intersecting keeps a Clip operation that is already in force; replacing it would let
          // the text show outside that area.
          painter.setClipRect(box, Qt::IntersectClip);
        }
        painter.drawText(box, align, text);
        if (overflow) painter.restore();
        break;
      }
      case PageOpKind::FilledRect:
        painter.fillRect(QRectF(op.X, op.Y, op.W, op.H), ToQColor(op.Fill));
        break;
      case PageOpKind::Line:
        painter.setPen(PenOf(op));
        painter.drawLine(QPointF(op.X, op.Y), QPointF(op.X2, op.Y2));
        break;
      case PageOpKind::Ellipse:
        painter.setPen(PenOf(op));
        painter.setBrush(ToQColor(op.Fill));
        painter.drawEllipse(QRectF(op.X, op.Y, op.W, op.H));
        painter.setBrush(Qt::NoBrush);
        break;
      case PageOpKind::Clip:
        painter.save();
        painter.setClipRect(QRectF(op.X, op.Y, op.W, op.H), Qt::IntersectClip);
        ++clips;
        break;
      case PageOpKind::Image: {
        if (!op.ImageData) break;
        QImage image;
        if (image.loadFromData(reinterpret_cast<const uchar*>(op.ImageData->data()),
                               static_cast<int>(op.ImageData->size())))
          painter.drawImage(QRectF(op.X, op.Y, op.W, op.H), image);
        break;
      }
      case PageOpKind::Unclip:
        // An Unclip with no open Clip is skipped: a restore here would pop the state saved at the
        // start and lose the page scale.
        if (clips > 0) {
          painter.restore();
          --clips;
        }
        break;
    }
  }
  while (clips-- > 0) painter.restore();
  painter.restore();
}

QImage RenderReportPage(const ReportPage& page, int widthPixels, const std::string& fontName) {
  const int width = std::max(1, widthPixels);
  // Keeps the page's proportions: 800 pixels for a page of 11906 by 16838 twips gives a height of
  // 1131.
  const int height = std::max(1, static_cast<int>(std::lround(width * page.HeightTwips / std::max(1.0, page.WidthTwips))));
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReportPage(painter, page, QRectF(0, 0, width, height), fontName);
  return image;
}

std::string ReportPdfBytes(const ReportPages& pages, const std::string& title) {
  QByteArray bytes;
  {
    // The inner scope destroys painter, writer and buffer, in that order, before the bytes are
    // read, also when an exception leaves it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QStringLiteral("Zenk"));
    // At 1440 dots per inch one device unit is one twip, so an A4-sized page is drawn at a scale
    // close to 1.
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("the PDF writer could not start");
    const QRectF full(0, 0, writer.width(), writer.height());
    for (std::size_t i = 0; i < pages.Pages.size(); ++i) {
      // Starting the painter already opens the first page, so newPage is only for the second page
      // onwards.
      if (i > 0 && !writer.newPage()) throw std::runtime_error("the PDF writer could not start a page");
      PaintReportPage(painter, pages.Pages[i], full, pages.FontName);
    }
    if (!painter.end()) throw std::runtime_error("the PDF writer could not finish");
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteReportPdf(const ReportPages& pages, const std::string& path, const std::string& title,
                    const std::optional<PdfProtection>& protection) {
  // Drawing and protection finish in memory first; if either throws, the write to the path is not
  // reached.
  std::string pdf = ReportPdfBytes(pages, title);
  if (protection) pdf = ProtectPdf(pdf, protection->Password, protection->Permissions);
  textfile::WriteFileAtomic(path, pdf);
}

}  // namespace report
