#pragma once
// The shape of the input grids that every part of the input tables relies
// on: the columns of each row grid with their header captions, the key
// column a row editor reads its record from, the rows and captions of the
// transposed material grid, and the fixed choice lists of the in-cell
// editors. Widths and alignments are set once at start-up
// (frame/shell/grid_setup.h); the layouts are the same in both builds.

#include <array>
#include <string>
#include <vector>

#include "frame/document/frame_grids.h"
#include "frame/document/model_tables.h"

namespace frame {

// Columns of the node grid GridSetten; the key column holds the node number
// (column 0 may carry the attention flag in front of it).
namespace node_col {
inline constexpr int kLabel = 0, kX = 1, kY = 2, kZ = 3, kSupport = 4, kKey = 5;
}
// The spring and column-base spring grids: node, three constants, entry.
namespace spring_col {
inline constexpr int kNode = 0, kFirstValue = 1, kKey = 4;
}
// The forced-displacement grid: node, DfX..AfZ, entry.
namespace kyousei_col {
inline constexpr int kNode = 0, kFirstValue = 1, kKey = 7;
}
// The joint grid: both nodes, the three condition texts, joint number.
namespace joint_col {
inline constexpr int kNode1 = 0, kNode2 = 1, kPosition = 2, kRotation = 3, kReference = 4, kKey = 5;
}
// The member grid: the member number is its own key.
namespace elem_col {
inline constexpr int kKey = 0, kStart = 1, kEnd = 2, kMaterial = 3, kAngle = 4;
}
// The point-load and moment grids: node number (the key), X, Y, Z.
namespace node_load_col {
inline constexpr int kKey = 0, kFirstValue = 1;
}
// The distributed-load grid: member or material number, ends, X, Y, Z,
// member number.
namespace dist_load_col {
inline constexpr int kLabel = 0, kStart = 1, kEnd = 2, kFirstValue = 3, kKey = 6;
}
// The trapezoidal-load grid, two lines per load: number on the start line,
// the node with its "始点="/"終点=" prefix, X, Y, Z.
namespace trap_col {
inline constexpr int kKey = 0, kNode = 1, kFirstValue = 2;
}
// The mass and attention-flag grid: node number (the key), X, Y, Z, mass,
// flag.
namespace mass_col {
inline constexpr int kKey = 0, kX = 1, kMass = 4, kFlag = 5;
}

// Column 0 of the node grid's centre-of-gravity row; the row is never
// edited.
inline constexpr char kCentreOfGravityLabel[] = "CG";

// The header captions of one row grid, the hidden key column's caption
// empty. The mass caption follows the mass unit ("質量(kg)" or "質量(N)").
std::vector<std::string> GridHeaderCaptions(const platform::FlexGridModel& grid, const ModelTables& model);

// The eleven row grids in the order the reset and the refill take them.
std::array<platform::FlexGridModel*, 11> RowGrids(FrameGrids& grids);

// The caption of the mass column for the mass unit of the model.
std::string MassCaption(const ModelTables& model);

// Rows of the transposed material grid (one column per material).
namespace mat_row {
inline constexpr int kNumber = 0, kSection = 1, kSize = 2, kArea = 3, kIyB = 4, kIzB = 5, kIxB = 6, kIe = 7, kZyB = 8,
                     kZzB = 9, kZxB = 10, kTruss = 11;
}

// Which section unit text and factor a material-grid row takes: 0 area,
// 1 second moment, 2 section modulus, 3 length, -1 none.
int MaterialRowUnitKind(int row);

// Rebuilds the shown captions (column 1 of the caption table) from the base
// captions (column 0) and the section unit texts (area, second moment,
// section modulus, length), and writes them into column 0 of the material
// grid, rows 0 to 11.
void ShowMaterialRowCaptions(MatRowCaptionTable& captions, const std::array<std::string, 4>& unitTexts,
                             platform::FlexGridModel& materialGrid);

// The support kinds the node grid's list offers, in list order; the text is
// the key under which a node stores its kind.
const std::array<const char*, 30>& SupportKinds();
// The position and rotation constraints of the joint grid's two lists; the
// rotation list starts on its last item.
const std::array<const char*, 8>& PositionConstraints();
const std::array<const char*, 8>& RotationConstraints();
inline constexpr int kFirstRotationConstraintItem = 7;
// The reference frame of a joint that follows the global axes.
inline constexpr char kGlobalFrame[] = "全体座標";

}  // namespace frame
