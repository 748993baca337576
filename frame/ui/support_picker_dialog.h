#pragma once
// The support-kind picker: a borderless pop-up with one grid of the
// support kinds and their explanations. A click or Enter picks the row,
// Esc leaves the caller's kind as it was.

#include <QDialog>
#include <QPoint>
#include <optional>

#include "frame/input/support_picker.h"
#include "platform/qt/form_kit.h"

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class SupportKindPicker : public QDialog {  // the design's form SupSele
  Q_OBJECT

 public:
  explicit SupportKindPicker(int kind, QWidget* parent = nullptr);

  void GridSup_Click();
  void GridSup_KeyPress(int keyAscii);
  void GridSup_RowColChange();

  const SupportPicker& Picker() const { return picker_; }

  platform::FlexGrid* GridSup = nullptr;

 private:
  void CloseWhenDone();

  SupportPicker picker_;
  platform::FormKit kit_;
};

// Shows the picker modally (through platform::ExecModal), its top left
// corner at topLeft when given, and answers the support-list position:
// the one picked, or kind itself when the picker was cancelled.
int ShowSupSele(int kind, QWidget* parent = nullptr, std::optional<QPoint> topLeft = std::nullopt);

}  // namespace frame
