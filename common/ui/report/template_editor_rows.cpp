/*
 * Lays out the rows of a template editor's pages in twips, creating the controls through the
 * caller's FormKit under the names the caller passes. The row builders work down from a given y
 * and return the height they used, so a caller can add it to y for the next row. Number boxes go
 * through one helper that registers them with the NumberBoxKeys passed in. A background row makes
 * its swatch unpainted; ShowSwatch colours it separately.
 */
#include "common/ui/report/template_editor_rows.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ui/file_text_boxes.h"
#include "platform/core/twips.h"
#include "common/ui/number_box_keys.h"

namespace report {

namespace {

using platform::IndexedName;

// Controls 300 high in a step of 330 leave 30 twips between rows.
constexpr double kRowStep = 330, kRowHeight = 300;
// Columns have fixed places in the parent, whatever x a row is given: column 2 starts at 1200 + 2
// * 1250 = 3700 and ends at 4900, 50 short of column 3.
constexpr double kColumnsLeft = 1200, kColumnStep = 1250, kColumnWidth = 1200;
constexpr double kHeadingHeight = 450, kBoxHeight = 285, kPositionHeight = 240;

QString Text(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* NumberBox(platform::FormKit& kit, QWidget* parent, const std::string& name, const platform::TwipsRect& rect,
                     ui::NumberBoxKeys& digits) {
  auto* box = kit.Make<QLineEdit>(parent, name, rect);
  box->setAlignment(Qt::AlignRight);
  // Digits only; a value beyond the box's bound becomes the bound as it is
  // typed.
  digits.Watch(box);
  return box;
}

}  // namespace

// Works in two passes, since the top of the boxes depends on the tallest heading, known only once
// all are measured. With no headings it makes just the two row labels and returns 450 + 285 + 240
// + 180 = 1155.
double MakeWidthRow(platform::FormKit& kit, QWidget* parent, double x, double y,
                    std::span<const char* const> headings, const std::string& boxName, const std::string& labelName,
                    ui::NumberBoxKeys& digits) {
  // The headings stand on their boxes, two lines high, or as many as the
  // longest of them takes.
  std::vector<QLabel*> labels;
  double headingHeight = kHeadingHeight;
  for (std::size_t j = 0; j < headings.size(); ++j) {
    const double left = kColumnsLeft + kColumnStep * static_cast<double>(j);
    QLabel* heading = kit.MakeLabel(parent, QString::fromUtf8(headings[j]), {left, y, kColumnWidth, kHeadingHeight});
    heading->setWordWrap(true);
    // Centred in its room: set on the bottom, the line of a heading with
    // Latin glyphs (a unit in parentheses) reaches a fraction of a pixel
    // past it.
    heading->setAlignment(Qt::AlignCenter);
    // Kept at 1 or more because it is the divisor below.
    const int line = std::max(1, heading->fontMetrics().lineSpacing());
    const int lines = static_cast<int>(std::lround(heading->heightForWidth(heading->width()) / static_cast<double>(line)));
    // Four lines of 16 pixels add the twips of (4 - 2) * 16 = 32 pixels to the 450; one or two
    // lines add nothing.
    if (lines > 2) headingHeight = std::max(headingHeight, kHeadingHeight + platform::PixelsToTwips((lines - 2) * line));
    labels.push_back(heading);
  }
  for (std::size_t j = 0; j < labels.size(); ++j) {
    const double left = kColumnsLeft + kColumnStep * static_cast<double>(j);
    kit.SetTwipsGeometry(labels[j], {left, y, kColumnWidth, headingHeight});
    const int index = static_cast<int>(j);
    NumberBox(kit, parent, IndexedName(boxName, index), {left, y + headingHeight, kColumnWidth, kBoxHeight}, digits);
    QLabel* position = kit.Make<QLabel>(parent, IndexedName(labelName, index),
                                        {left, y + headingHeight + kBoxHeight + 15, kColumnWidth, kPositionHeight});
    position->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The row labels fill the space from x to the first column, so x must stay below 1200; x = 120
  // makes them 1080 wide.
  kit.MakeLabel(parent, "カラム幅", {x, y + headingHeight + 15, kColumnsLeft - x, 270});
  kit.MakeLabel(parent, "位置", {x, y + headingHeight + kBoxHeight + 30, kColumnsLeft - x, 240});
  return headingHeight + kBoxHeight + kPositionHeight + 180;
}

// With both names given, the parts stand at these offsets from boxesLeft: ratio 0, percentage box
// 1020, unit 1680, mark label 2460, mark box 3120 to 4020. With both names empty just the check
// box is made; ratio is ignored when levelName is empty.
double MakeLevelRow(platform::FormKit& kit, QWidget* parent, double x, double y, double boxesLeft,
                    const std::string& checkName, const std::string& caption, const std::string& ratio,
                    const std::string& levelName, const std::string& markName, ui::NumberBoxKeys& digits) {
  kit.Make<QCheckBox>(parent, checkName, {x, y, boxesLeft - x - 60, kRowHeight}, Text(caption));
  const bool level = !levelName.empty();
  if (level) {
    kit.MakeLabel(parent, Text(ratio), {boxesLeft, y + 15, 1000, 270});
    NumberBox(kit, parent, levelName, {boxesLeft + 1020, y, 600, kRowHeight}, digits);
    kit.MakeLabel(parent, "％以上", {boxesLeft + 1680, y + 15, 720, 270});
  }
  if (!markName.empty()) {
    const double markLeft = level ? boxesLeft + 2460 : boxesLeft;
    if (level) kit.MakeLabel(parent, "マーク", {markLeft, y + 15, 600, 270});
    ui::KeepFileText(kit.Make<QLineEdit>(parent, markName, {level ? markLeft + 660 : markLeft, y, 900, kRowHeight}));
  }
  return kRowStep;
}

double MakeBackgroundRow(platform::FormKit& kit, QWidget* parent, double x, double y, double boxesLeft,
                         const std::string& checkName, const std::string& caption, const std::string& boxName,
                         const std::string& swatchName, ui::NumberBoxKeys& digits) {
  kit.Make<QCheckBox>(parent, checkName, {x, y, boxesLeft - x - 60, kRowHeight}, Text(caption));
  const char* captions[] = {"背景色　R", "G", "B"};
  double left = boxesLeft;
  // The running left puts the R, G and B boxes at 990, 1860 and 2730 from boxesLeft, and the
  // swatch at 3390.
  for (int c = 0; c < 3; ++c) {
    const double labelWidth = c == 0 ? 960 : 240;
    kit.MakeLabel(parent, captions[c], {left, y + 15, labelWidth, 270});
    left += labelWidth + 30;
    NumberBox(kit, parent, IndexedName(boxName, c), {left, y, 540, kRowHeight}, digits);
    left += 600;
  }
  QLabel* swatch = kit.Make<QLabel>(parent, swatchName, {left + 60, y, 420, kRowHeight});
  // Without this the label would not paint the Window colour that ShowSwatch sets.
  swatch->setAutoFillBackground(true);
  swatch->setFrameShape(QFrame::Box);
  return kRowStep;
}

void ShowSwatch(QLabel* swatch, platform::VbColor colour) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)));
  swatch->setPalette(palette);
}

TemplateEditorButtons MakeEditorButtons(platform::FormKit& kit, QWidget* form, double formWidth, double top) {
  constexpr double kWidth = 2100, kGap = 120;
  TemplateEditorButtons b;
  // Places are counted back from the right edge in slots of 2220: a form 9000 wide gets buttons at
  // 2340, 4560 and 6780. A form narrower than 6660 would push the first one past its left edge.
  b.BtnRead = kit.Make<QPushButton>(form, "BtnRead", {formWidth - 3 * (kWidth + kGap), top, kWidth, 420},
                                    QString("設定を読み込む"));
  b.BtnOK = kit.Make<QPushButton>(form, "BtnOK", {formWidth - 2 * (kWidth + kGap), top, kWidth, 420},
                                  QString("保存しないで適用"));
  b.BtnSave = kit.Make<QPushButton>(form, "BtnSave", {formWidth - (kWidth + kGap), top, kWidth, 420},
                                    QString("設定を保存する"));
  // Push buttons in a dialog are auto-default unless told otherwise, so Enter typed in a box could
  // press one.
  for (QPushButton* button : {b.BtnRead, b.BtnOK, b.BtnSave}) button->setAutoDefault(false);
  return b;
}

}  // namespace report
