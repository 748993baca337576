#pragma once
// Reshaping the grids of the detail page, which its two views fill with
// different shapes: every count is set from scratch, so no fixed row or
// column, text or colour of the other view's fill stays behind.

#include "platform/core/flex_grid_model.h"

namespace frame {

// No rows at all.
inline void EmptyGrid(platform::FlexGridModel& g) {
  g.SetFixedRows(0);
  g.SetRows(0);
}

// `rows` by `cols` with the given fixed rows and columns, every cell empty.
inline void ReshapeGrid(platform::FlexGridModel& g, int rows, int cols, int fixedRows, int fixedCols) {
  g.SetFixedRows(0);
  g.SetFixedCols(0);
  g.SetCols(cols);
  g.SetRows(rows);
  g.SetFixedRows(fixedRows);
  g.SetFixedCols(fixedCols);
  g.Clear();
}

}  // namespace frame
