#include "platform/qt/whole_text.h"

#include "platform/qt/form_kit.h"

#include <QFontMetrics>
#include <algorithm>
#include <QVariant>

namespace platform {
namespace {

constexpr char kDesignFont[] = "wholeTextDesignFont";

// The room for the text inside the label's margins.
int Room(const QLabel* label) {
  return label->contentsRect().width() - 2 * label->margin() - (label->indent() > 0 ? label->indent() : 0);
}

int Advance(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

}  // namespace

void SetWholeText(QLabel* label, const QString& text) {
  // The label's design font, kept at the first text so that a shorter text
  // later is set in it again.
  QVariant design = label->property(kDesignFont);
  if (!design.isValid()) {
    design = label->font();
    label->setProperty(kDesignFont, design);
  }
  QFont font = design.value<QFont>();
  const int room = Room(label);
  if (font.pointSizeF() > 0) {
    for (double points = font.pointSizeF(); points > kWholeTextLeastPoints && Advance(font, text) > room;) {
      points = std::max(kWholeTextLeastPoints, points - 0.5);
      font.setPointSizeF(points);
    }
  } else {
    // A font sized in pixels: a point is 4/3 of a pixel at the 96 dpi the
    // forms are laid out for.
    const int least = static_cast<int>(kWholeTextLeastPoints * 4 / 3);
    for (int pixels = font.pixelSize(); pixels > least && Advance(font, text) > room;) {
      font.setPixelSize(--pixels);
    }
  }
  label->setFont(font);
  const bool fits = Advance(font, text) <= room;
  const QFontMetrics metrics(font);
  label->setText(fits ? text
                      : QString::fromStdString(NumberInRoom(text, room, [&](const QString& t) {
                          return metrics.horizontalAdvance(t);
                        })));
  label->setToolTip(fits ? QString() : text);
}

bool ShowsWhole(const QLabel* label) { return Advance(label->font(), label->text()) <= Room(label); }

}  // namespace platform
