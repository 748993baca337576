#pragma once
// The member tables of the report data file (bending, torsion, shear,
// axial force and buckling, equivalent bending and torsion, combined
// stresses), which the full, the material-wise and the grid-line detail
// report copy from grids of the member-force grid's columns, and the
// two-line captions of the result tables.

#include <map>
#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/report/report_data_file.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// The text of a cell; a cell outside the grid reads as empty (a detail grid
// still in the shape of the other detail page).
const std::string& Cell(const platform::FlexGridModel& grid, int r, int c);

// A grid column of a table and where its caption is cut: the first `split`
// characters go into the first header record, the rest into the second;
// split 0 keeps the caption whole over an empty field.
struct Cut {
  int col = 0;
  int split = 0;
};

// The two header records of a result table: the lead literals of each
// record, then the cut captions (row 0 of the grid) of the columns.
std::vector<ReportRow> CutCaptionRows(const platform::FlexGridModel& grid, const std::vector<std::string>& lead1,
                                      const std::vector<std::string>& lead2, const std::vector<Cut>& cuts);

// A member table: its catalogue row and the grid columns after the member,
// node and material columns 0, 1 and 2.
struct MemberTable {
  int row = 0;
  std::vector<Cut> cuts;
};

inline constexpr int kTorsionRow = 20;  // RES4_DATA
inline constexpr int kShearRow = 21;    // RES5_DATA

// RES3_DATA to RES9_DATA in file order.
extern const std::vector<MemberTable> kMemberTables;

// The member's node pair of row r of a member grid: the node of the row,
// " > " and the end node of the member in column 0 ("3 > 8"); a member
// number outside the table names the unused record 0.
std::string MemberEndsField(const FrameModel& model, const platform::FlexGridModel& grid, int r);

// The grid shows a member's torsion on the first of its two rows only.
bool HasTorsion(const platform::FlexGridModel& grid, int r);

}  // namespace frame
