#pragma once
// The grids of the frame program's main window: twelve input grids, the
// result grids of the result tab, the detail grids and the quantity
// take-off. Each starts with the shape of the window's design: the row
// grids of the input pages have one header row and no fixed column; the
// material grid is transposed (one column per material, column 0 the fixed
// caption column). Start-up then sets widths, alignments and fixed captions
// (frame/shell/grid_setup.h); the reset of the input controls and the fills
// of the result pages set row counts and contents.

#include <array>
#include <string>

#include "platform/core/flex_grid_model.h"

namespace frame {

struct FrameGrids {
  // Input grids: node, spring, column-base spring, forced displacement,
  // joint, member, material, point load, member load, moment load,
  // trapezoidal load, mass and attention flag.
  platform::FlexGridModel GridSetten{"GridSetten"};
  platform::FlexGridModel GridSpring{"GridSpring"};
  platform::FlexGridModel GridRotSpring{"GridRotSpring"};
  platform::FlexGridModel GridKyousei{"GridKyousei"};
  platform::FlexGridModel GridSetugou{"GridSetugou"};
  platform::FlexGridModel GridZenk{"GridZenk"};
  platform::FlexGridModel GridZairyo{"GridZairyo"};
  platform::FlexGridModel GridLoadF{"GridLoadF"};
  platform::FlexGridModel GridLoadD{"GridLoadD"};
  platform::FlexGridModel GridLoadM{"GridLoadM"};
  platform::FlexGridModel GridLoadTD{"GridLoadTD"};
  platform::FlexGridModel GridMassFlag{"GridMassFlag"};

  // Result grids: node results, member forces, joint forces, the detail
  // grids of one member or grid plane, member forces by material, and the
  // material quantity take-off.
  platform::FlexGridModel GridNode{"GridNode"};
  platform::FlexGridModel GridForce{"GridForce"};
  platform::FlexGridModel GridSetuLoad{"GridSetuLoad"};
  platform::FlexGridModel GridNode2{"GridNode2"};
  platform::FlexGridModel GridForce2{"GridForce2"};
  platform::FlexGridModel GridForce3{"GridForce3"};
  platform::FlexGridModel GridShuukei{"GridShuukei"};

  FrameGrids() {
    // Input row grids: 2 rows at design, one header row, no fixed column.
    // Column counts include the hidden key column where a grid has one.
    Shape(GridSetten, 2, 6, 1, 0);
    Shape(GridSpring, 2, 5, 1, 0);
    Shape(GridRotSpring, 2, 5, 1, 0);
    Shape(GridKyousei, 2, 8, 1, 0);
    Shape(GridSetugou, 2, 6, 1, 0);
    Shape(GridZenk, 2, 5, 1, 0);
    Shape(GridLoadF, 2, 4, 1, 0);
    Shape(GridLoadD, 2, 7, 1, 0);
    Shape(GridLoadM, 2, 4, 1, 0);
    Shape(GridLoadTD, 2, 5, 1, 0);
    Shape(GridMassFlag, 2, 6, 1, 0);
    // Materials: 13 property rows by the caption column and 200 materials.
    Shape(GridZairyo, 13, 201, 0, 1);

    // Result grids: one header row, the first column fixed. GridNode ends
    // with a hidden node-number column (16 columns), GridForce with a hidden
    // column 39 (40 columns); GridForce3 has the columns of GridForce.
    Shape(GridNode, 2, 16, 1, 1);
    Shape(GridForce, 2, 40, 1, 1);
    Shape(GridSetuLoad, 2, 11, 1, 1);
    Shape(GridNode2, 2, 11, 1, 1);
    Shape(GridForce2, 2, 34, 1, 1);
    Shape(GridForce3, 2, 40, 1, 1);
    Shape(GridShuukei, 2, 9, 1, 1);
  }

 private:
  static void Shape(platform::FlexGridModel& grid, int rows, int cols, int fixedRows, int fixedCols) {
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(fixedRows);
    grid.SetFixedCols(fixedCols);
  }
};

// The header row of a result grid, in twips: its captions (a quantity, its
// symbol and its unit) wrap onto as many as three lines of the forms' font
// where one line would cut them at the edge of a column of the default
// width, and stand at the foot of the row.
inline constexpr int kResultHeaderHeight = 630;

inline void WrapResultHeader(platform::FlexGridModel& grid) {
  grid.SetWordWrap(true);
  if (grid.Rows() > 0 && grid.FixedRows() > 0) grid.SetRowHeight(0, kResultHeaderHeight);
}

// Base captions of the material grid's rows 0 to 11 (column 0); columns 1
// and 2 receive the unit texts when the grids are refilled.
using MatRowCaptionTable = std::array<std::array<std::string, 3>, 12>;

}  // namespace frame
