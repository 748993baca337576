#include "platform/qt/tab_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <algorithm>
#include <vector>

#include "platform/core/twips.h"

namespace platform {

namespace {

// Room left and right of a caption inside its tab, in pixels.
constexpr int kCaptionPadding = 5;

}  // namespace

// The tab bar that lays its tabs out in rows. Qt's own tab bar lays out
// one row; this one computes the rows itself and draws and hit-tests its
// tabs where the rows put them.
class RowTabBar : public QTabBar {
 public:
  explicit RowTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    rowHeight_ = fontMetrics().height() + 6;
  }

  void SetTabsPerRow(int tabs) {
    perRow_ = std::max(0, tabs);
    Relayout();
  }
  int TabsPerRow() const { return perRow_; }
  void SetRowHeight(int pixels) {
    rowHeight_ = std::max(1, pixels);
    Relayout();
  }

  int PerRow() const { return perRow_ > 0 ? perRow_ : std::max(1, count()); }
  int Rows() const { return std::max(1, (count() + PerRow() - 1) / PerRow()); }

  QRect RowTabRect(int index) const {
    if (index < 0 || index >= count()) return {};
    const int per = PerRow();
    const int row = index / per;
    const int first = row * per;
    const int last = std::min(count(), first + per) - 1;
    std::vector<int> natural;
    int sum = 0;
    for (int i = first; i <= last; ++i) {
      natural.push_back(NaturalWidth(i));
      sum += natural.back();
    }
    // The row's width shared in proportion to the captions; the last tab
    // takes what rounding left, so that the row ends at the bar's end.
    const int rowWidth = width();
    int left = 0;
    for (int i = first; i < index; ++i) {
      left += sum > 0 ? natural[static_cast<std::size_t>(i - first)] * rowWidth / sum : rowWidth / per;
    }
    int w = 0;
    if (index == last) {
      w = rowWidth - left;
    } else {
      w = sum > 0 ? natural[static_cast<std::size_t>(index - first)] * rowWidth / sum : rowWidth / per;
    }
    return {left, row * rowHeight_, w, rowHeight_};
  }

  QRect CaptionArea(int index) const {
    return RowTabRect(index).adjusted(0, 0, -1, -1).adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
  }

  bool CaptionFits(int index) const {
    const QRect area = CaptionArea(index);
    return fontMetrics().horizontalAdvance(QString(tabText(index)).remove('&')) <= area.width() &&
           fontMetrics().height() <= area.height();
  }

  int RowTabAt(const QPoint& pos) const {
    for (int i = 0; i < count(); ++i) {
      if (RowTabRect(i).contains(pos)) return i;
    }
    return -1;
  }

  QSize sizeHint() const override {
    int w = parentWidget() != nullptr ? parentWidget()->width() : 0;
    if (w <= 0) {
      for (int i = 0; i < count(); ++i) w += NaturalWidth(i);
    }
    return {w, Rows() * rowHeight_};
  }
  QSize minimumSizeHint() const override { return {0, Rows() * rowHeight_}; }

 protected:
  // Each tab a plain box, drawn the same in every row: the chosen one in
  // the colour of the page, the others a little darker and closed by a
  // line below. (The style's tab shapes lift the chosen tab out of its row
  // and so only suit a single row.)
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette& pal = palette();
    for (int i = 0; i < count(); ++i) {
      const QRect r = RowTabRect(i).adjusted(0, 0, -1, -1);
      const bool chosen = i == currentIndex();
      p.fillRect(r, chosen ? pal.color(QPalette::Window) : pal.color(QPalette::Button).darker(108));
      p.setPen(pal.color(QPalette::Mid));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.drawLine(r.topRight(), r.bottomRight());
      if (!chosen) p.drawLine(r.bottomLeft(), r.bottomRight());
      const QRect textArea = CaptionArea(i);
      p.setPen(pal.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic,
                 fontMetrics().elidedText(tabText(i), Qt::ElideRight, textArea.width(), Qt::TextShowMnemonic));
    }
  }

  // A press on a tab chooses it; the rows, not Qt's single row, say where
  // the tabs are.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      const int index = RowTabAt(event->position().toPoint());
      if (index >= 0 && isTabEnabled(index)) setCurrentIndex(index);
    }
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

  void resizeEvent(QResizeEvent* event) override {
    QTabBar::resizeEvent(event);
    update();
  }

 private:
  int NaturalWidth(int index) const {
    return fontMetrics().horizontalAdvance(QString(tabText(index)).remove('&')) + 2 * kCaptionPadding + 2;
  }
  void Relayout() {
    updateGeometry();
    update();
  }

  int perRow_ = 0;
  int rowHeight_ = 20;
};

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), bar_(new RowTabBar(this)) { setTabBar(bar_); }

void TabControl::SetTabsPerRow(int tabs) { bar_->SetTabsPerRow(tabs); }
int TabControl::TabsPerRow() const { return bar_->TabsPerRow(); }
int TabControl::Rows() const { return bar_->Rows(); }
void TabControl::SetTabHeight(double twips) { bar_->SetRowHeight(TwipsToWholePixels(twips)); }

bool TabControl::CaptionFits(int index) const { return index >= 0 && index < count() && bar_->CaptionFits(index); }

QRect TabControl::TabRect(int index) const {
  const QRect r = bar_->RowTabRect(index);
  return r.isNull() ? r : r.translated(bar_->pos());
}

}  // namespace platform
