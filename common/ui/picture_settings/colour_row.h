#pragma once
// One colour of an image settings dialog's frame "表示色": its label, the
// boxes R, G and B, a swatch that shows the colour and the button
// "標準色一覧表より選択", on the dialog's form kit. The dialog keeps the
// handlers (a box's change, the button's click) and the values; the row
// holds a box to its bounds, paints the swatch and takes a picked colour.

#include <QColor>
#include <array>
#include <cstdint>
#include <string>

#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace picture_settings {

struct ColourRowLayout {
  const char* Label;
  const char* Boxes;   // the boxes' name, indexed 0..2 for R, G, B
  const char* Swatch;  // the swatch's name
  int Button;          // the index of its button BtnSeleZaiCol
};

class ColourRow {
 public:
  // Builds the row at `top` (twips) on frame; the swatch's events go to
  // swatchFilter, which presses the button on a click.
  void Build(platform::FormKit& kit, QWidget* frame, const ColourRowLayout& row, double top, QObject* swatchFilter);

  std::array<QLineEdit*, 3> Boxes{};
  QLabel* Swatch = nullptr;
  QPushButton* Button = nullptr;

  // The texts into the boxes without running their handlers; the swatch
  // follows.
  void Show(const std::array<std::string, 3>& texts);
  std::array<std::string, 3> Texts() const;
  // Box `component` after an edit: held to 0..255 as it shows, and the
  // swatch repainted.
  void Edited(int component);
  // The swatch in the colour of the boxes.
  void Paint();
  QColor Colour() const;
  // A picked colour into the boxes, running their change handlers.
  void Take(const std::array<std::int16_t, 3>& rgb);
};

}  // namespace picture_settings
