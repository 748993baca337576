/*
 * Builds one colour's controls and keeps the swatch in step with the three boxes, whose texts are
 * the values. Show fills them silently and paints by itself, while Take lets the change handlers
 * run, through which Edited bounds each text and repaints.
 */
#include "common/ui/picture_settings/colour_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/format/number_format.h"
#include "common/picture_settings/std_color_picker.h"
#include "common/ui/number_boxes.h"

namespace picture_settings {

void ColourRow::Build(platform::FormKit& kit, QWidget* frame, const ColourRowLayout& row, double top,
                      QObject* swatchFilter) {
  kit.MakeLabel(frame, QString::fromUtf8(row.Label), {120, top + 30, 1500, 270});
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box =
        kit.Make<QLineEdit>(frame, platform::IndexedName(row.Boxes, i), {1620 + 480.0 * i, top, 450, 300});
    box->setAlignment(Qt::AlignRight);
    ui::HoldToBounds(box, 0, 255);  // a colour component
    Boxes[static_cast<std::size_t>(i)] = box;
  }
  Swatch = kit.Make<QLabel>(frame, row.Swatch, {3090, top, 300, 300});
  Swatch->setAutoFillBackground(true);
  Swatch->setFrameShape(QFrame::Box);
  Swatch->installEventFilter(swatchFilter);
  Button = kit.Make<QPushButton>(frame, platform::IndexedName("BtnSeleZaiCol", row.Button), {3450, top, 1950, 300},
                                 QString("標準色一覧表より選択"));
}

void ColourRow::Show(const std::array<std::string, 3>& texts) {
  for (std::size_t i = 0; i < 3; ++i) {
    const QSignalBlocker quiet(Boxes[i]);
    Boxes[i]->setText(QString::fromStdString(texts[i]));
  }
  // Needed here because the blocked signals leave Edited uncalled.
  Paint();
}

std::array<std::string, 3> ColourRow::Texts() const {
  return {Boxes[0]->text().toStdString(), Boxes[1]->text().toStdString(), Boxes[2]->text().toStdString()};
}

void ColourRow::Edited(int component) {
  QLineEdit* box = Boxes[static_cast<std::size_t>(component)];
  const std::string text = box->text().toStdString();
  const std::string bounded = ColourBoxText(text);
  if (bounded != text) {
    // Keeps the corrected text from running the change handler a second time inside the first.
    const QSignalBlocker quiet(box);
    box->setText(QString::fromStdString(bounded));
  }
  Paint();
}

void ColourRow::Paint() {
  int rgb[3];
  // QColor is valid only for components of 0 to 255, so the texts are read within that range.
  for (std::size_t i = 0; i < 3; ++i) rgb[i] = format::WholeValue(Boxes[i]->text().toStdString(), 0, 255);
  QPalette palette = Swatch->palette();
  palette.setColor(QPalette::Window, QColor(rgb[0], rgb[1], rgb[2]));
  Swatch->setPalette(palette);
}

// Gives the colour last painted, which is not read anew from the boxes.
QColor ColourRow::Colour() const { return Swatch->palette().color(QPalette::Window); }

// The boxes change one by one, so handlers see mixed colours on the way: from 255, 0, 0 to 0, 0,
// 255 the row passes through 0, 0, 0.
void ColourRow::Take(const std::array<std::int16_t, 3>& rgb) {
  for (std::size_t i = 0; i < 3; ++i) Boxes[i]->setText(QString::number(rgb[i]));
}

}  // namespace picture_settings
