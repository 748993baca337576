#pragma once
// The support-kind picker: a grid of every support kind a node can have,
// with a sentence on what each holds, in the order of the node table's
// support list. It starts on the kind the caller's list shows and answers
// the list position picked, or the starting one when cancelled.

#include <array>

#include "platform/core/flex_grid_model.h"

namespace frame {

inline constexpr int kSupportKindCount = 30;

// The explanation of each support kind, in support-list order.
const std::array<const char*, kSupportKindCount>& SupportKindExplanations();

class SupportPicker {
 public:
  // kind: the caller's list position. A value outside the list highlights
  // the first kind; a cancel still answers it unchanged.
  explicit SupportPicker(int kind);

  // The current cell moved: column 0 becomes current again and the
  // selection spans the row, so that the whole row stays highlighted.
  void RowColChange();
  // A click picks the current row.
  void Click();
  // Enter (13) picks the current row, Esc (27) cancels; other keys do
  // nothing here (the arrows move the row as the grid's own keys).
  void KeyPress(int keyAscii);

  // The answer: the list position picked, or the one given when cancelled
  // or not yet closed.
  int Kind() const { return kind_; }
  bool Closed() const { return closed_; }
  // Closed by a pick, not by Esc.
  bool Picked() const { return picked_; }

  platform::FlexGridModel Grid{"GridSup"};

 private:
  int kind_;
  bool closed_ = false;
  bool picked_ = false;
};

}  // namespace frame
