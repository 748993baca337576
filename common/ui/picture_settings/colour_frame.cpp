/*
 * Lays out one ColourRow per colour in a captioned frame and connects the rows to the dialog. A
 * click on a swatch becomes a click on its row's button; the dialog's handler for that button is
 * expected to call Pick, whose colour comes back through the boxes' change handlers.
 */
#include "common/ui/picture_settings/colour_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "common/ui/number_box_keys.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "platform/qt/form_events.h"

namespace picture_settings {

// Three rows at the default layout give 270 + 3 * 330 + 90 = 1350.
double ColourFrame::Height(int rows, const ColourFrameLayout& layout) {
  return layout.FirstRow + rows * layout.RowPitch + 90;
}

ColourFrame::ColourFrame(platform::FormKit& kit, QWidget* dialog, std::span<const ColourRowLayout> rows,
                         const ColourFrameLayout& layout, const StdColorSet& stdColors)
    : QObject(dialog), dialog_(dialog), stdColors_(stdColors), rows_(rows.size()) {
  QGroupBox* frame = kit.CaptionFrame(
      dialog, "表示色", {layout.Left, layout.Top, layout.Width, Height(static_cast<int>(rows.size()), layout)});
  if (layout.ColumnLabels) {
    for (int i = 0; i < 3; ++i) {
      // The same 1620 + 480 * i as in ColourRow::Build, so that each letter stands over its box.
      QLabel* column = kit.MakeLabel(frame, QString(QLatin1Char("RGB"[i])), {1620 + 480.0 * i, 270, 450, 270});
      column->setAlignment(Qt::AlignCenter);
    }
  }
  // A colour's boxes take digits only and select their text on the focus.
  auto* keys = new ui::NumberBoxKeys(0, this);
  double y = layout.FirstRow;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows_[k].Build(kit, frame, rows[k], y, this);
    for (QLineEdit* box : rows_[k].Boxes) keys->Watch(box);
    y += layout.RowPitch;
  }
}

void ColourFrame::OnEdit(const std::function<void()>& changed) {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    for (int i = 0; i < 3; ++i) {
      platform::OnChange(this, rows_[k].Boxes[static_cast<std::size_t>(i)], [this, k, i, changed] {
        // Bounds the text first, so that changed reads the corrected value.
        rows_[k].Edited(i);
        changed();
      });
    }
  }
}

void ColourFrame::Pick(int k) {
  const std::optional<std::array<std::int16_t, 3>> picked = ShowSelectDspColor(stdColors_, dialog_);
  // A list closed without a choice leaves the row untouched.
  if (picked) rows_[static_cast<std::size_t>(k)].Take(*picked);
}

bool ColourFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (const ColourRow& row : rows_) {
      if (watched == row.Swatch) {
        // Returning true afterwards keeps the release from the label itself.
        row.Button->click();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace picture_settings
