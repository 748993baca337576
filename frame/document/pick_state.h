#pragma once
// The editing state of the model picture: the pick modes and the steps of
// a two-click operation, and the multi-selection of nodes and members.

#include <array>
#include <cstdint>

#include "frame/document/model_tables.h"

namespace frame {

// Picture editing state that the Esc key and the page changes reset.
struct PickState {
  std::int16_t ElemPickMode = 0;  // selected OptElemImg option
  std::int16_t NodePickMode = 0;  // selected OptNodeImg option
  std::int16_t PickStep = 0;      // 1 after the first click of a two-click operation
  std::array<double, 3> MoveOrigin{};
  std::int16_t PicMode = 0;       // 0 none, 1 pan, 2 zoom, 3 rotate
  std::int16_t DragState = 0;
};

// The multi-selection on the picture. A count is 1 plus the number of
// items selected while its selection runs and -1 otherwise; while the grid
// filter is on, the node and member grids list only the flagged rows.
struct MultiSelection {
  std::int16_t NodeSelCount = -1;
  std::int16_t ElemSelCount = -1;
  bool SelGridFilter = false;
  std::array<std::int16_t, kMaxNodes + 1> NodeSelFlag{};
  std::array<std::int16_t, kMaxElems + 1> ElemSelFlag{};
};

}  // namespace frame
