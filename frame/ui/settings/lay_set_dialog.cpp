/*
 * Runs the suite's layer settings dialog with the frame's captions and a fixed two-column
 * placement, handing its answer back unchanged.
 */
#include "frame/ui/settings/lay_set_dialog.h"

namespace frame {

namespace {

// Rows 0 to 4 and 11 stand in the left column, 5 to 10 in the right.
platform::TwipsRect PlaceOfRow(int row) {
  // Row 11 becomes the sixth line on the left, at 1620 + 5 * 420 = 3720, level with row 10 on the
  // right.
  constexpr double kFirstTop = 1620, kStep = 420, kLeft = 120, kRight = 4080;
  if (row <= 4) return {kLeft, kFirstTop + row * kStep};
  if (row == 11) return {kLeft, kFirstTop + 5 * kStep};
  return {kRight, kFirstTop + (row - 5) * kStep};
}

picture_settings::LaySetLayout FrameLayout() {
  picture_settings::LaySetLayout layout;
  layout.Captions = LayerItemCaptions();
  // One place is added for each row, in row order.
  for (int row = 0; row < kLayerItems; ++row) layout.RowPlaces.push_back(PlaceOfRow(row));
  layout.ColumnLefts = {120, 4080};
  layout.HeadingTop = 1260;
  layout.OkRect = {4440, 4260, 1620, 420};
  layout.CancelRect = {6240, 4260, 1620, 420};
  layout.OkTabIndex = 40;
  layout.Width = 8040;
  layout.Height = 4800;
  return layout;
}

}  // namespace

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, QWidget* parent) {
  return picture_settings::ShowLaySetDialog(current, FrameLayout(), parent);
}

}  // namespace frame
