#pragma once
// The frame "表示色" of an image settings dialog: one ColourRow a colour,
// their boxes taking digits only, a click on a swatch pressing the row's
// "標準色一覧表より選択", which picks from the standard colours into the
// row. The dialog gives the rows (names, labels, button indexes) and where
// the frame stands, and keeps the values: it shows and takes each row's
// texts, and hears of every edit.

#include <QObject>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/picture_settings/std_color_set.h"
#include "common/ui/picture_settings/colour_row.h"
#include "platform/qt/form_kit.h"

class QPushButton;
class QWidget;

namespace picture_settings {

struct ColourFrameLayout {
  double Left = 0, Top = 0, Width = 0;  // twips, on the dialog
  double FirstRow = 270;                 // the first row's top within the frame
  double RowPitch = 330;
  bool ColumnLabels = false;             // "R", "G", "B" over the boxes
};

class ColourFrame : public QObject {
 public:
  // Builds the frame on dialog, which also parents the colour list a button
  // opens; stdColors must outlive the frame.
  ColourFrame(platform::FormKit& kit, QWidget* dialog, std::span<const ColourRowLayout> rows,
              const ColourFrameLayout& layout, const StdColorSet& stdColors);

  // The frame's height in twips.
  static double Height(int rows, const ColourFrameLayout& layout);

  int Count() const { return static_cast<int>(rows_.size()); }
  const ColourRow& Row(int k) const { return rows_[static_cast<std::size_t>(k)]; }
  // The rows' buttons BtnSeleZaiCol, in row order.
  template <std::size_t N>
  void Buttons(std::array<QPushButton*, N>& buttons) const {
    for (std::size_t k = 0; k < N && k < rows_.size(); ++k) buttons[k] = rows_[k].Button;
  }

  // Row k's texts shown without running the handlers, and read back.
  void Show(int k, const std::array<std::string, 3>& texts) { rows_[static_cast<std::size_t>(k)].Show(texts); }
  std::array<std::string, 3> Texts(int k) const { return Row(k).Texts(); }

  // Each box's change holds it to its bounds, repaints its swatch, then
  // calls changed.
  void OnEdit(const std::function<void()>& changed);
  // The standard colour list; the colour picked goes into row k's boxes.
  void Pick(int k);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* dialog_;
  const StdColorSet& stdColors_;
  std::vector<ColourRow> rows_;
};

}  // namespace picture_settings
