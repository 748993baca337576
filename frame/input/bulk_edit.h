#pragma once
// The right-click bulk edit of the node, member, load and mass grids: what
// the grid hands to its dialog (the values common to every row shown), and
// what the dialog's answer writes into the records the grid shows. A grid
// lists only what the display group lets through, so a bulk edit changes
// only the records shown. Record numbers come from each grid's key column;
// a row whose key names no record (the node grid's centre-of-gravity row)
// is passed over. Nothing here asks, records undo, refills or redraws: the
// grid's handler takes the snapshot first and does the rest after.

#include <array>
#include <string>

#include "frame/document/model_tables.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// The answer slot that leaves a support kind or a flag as it is.
inline constexpr char kNoChange[] = "修正なし";

// The text column col shows on the first data row, or "" when a later data
// row shows another text there.
std::string CommonColumnText(const platform::FlexGridModel& grid, int col);

// The node grid: X, Y and Z common to all rows, for the dialog's boxes.
std::array<std::string, 3> NodeBulkTexts(const platform::FlexGridModel& grid);
// Support kind (unless kNoChange) and the coordinates whose text is not
// empty go into every node shown (a number beyond a double's range, as the
// grid takes it, changes nothing). False, with nothing written, when the
// answer changes nothing.
bool ApplyNodeBulk(ModelTables& model, const platform::FlexGridModel& grid, const std::string& supportKind,
                   const std::array<std::string, 3>& xyz);

// The member grid: rows firstRow..lastRow (all data rows when equal),
// the note the dialog shows about them, and the rotation angle common to
// all data rows.
std::string ElemBulkNote(int row, int rowSel);
std::string ElemBulkAngleText(const platform::FlexGridModel& grid);
// Material number and rotation angle where their texts are not empty go
// into the members of the rows between row and rowSel (every data row when
// they are equal); a number beyond a double's range changes nothing. False,
// with nothing written, when both are empty.
bool ApplyElemBulk(ModelTables& model, const platform::FlexGridModel& grid, int row, int rowSel,
                   const std::string& material, const std::string& angle);

// The load grids: point loads, distributed member loads, moments.
enum class BulkLoad { Point, Distributed, Moment };
// The three values of the prefill row, for the dialog's boxes.
std::array<std::string, 3> LoadBulkTexts(const platform::FlexGridModel& grid, BulkLoad kind, int prefillRow);
// The three values (an empty text is 0) go into every record shown, in the
// working copy and in the current pattern alike; one beyond a double's
// range keeps what each record holds.
void ApplyLoadBulk(ModelTables& model, const platform::FlexGridModel& grid, BulkLoad kind,
                   const std::array<std::string, 3>& values);

// The mass grid: the mass (an empty text is 0; one beyond a double's range
// keeps each node's) and the flag (unless kNoChange) go into every node
// shown.
void ApplyMassFlagBulk(ModelTables& model, const platform::FlexGridModel& grid, const std::string& mass,
                       const std::string& flag);

}  // namespace frame
