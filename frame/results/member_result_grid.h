#pragma once
// The member-force grid GridForce of the current pattern: two rows per
// member (start and end), or one row per segment point with the detail
// option, two axial-only rows for truss, brace and switched-off members,
// the buckling columns and the highlight of the stress maxima.

#include "frame/results/result_options.h"
#include "frame/results/result_source.h"
#include "frame/document/result_view.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// Header texts of columns 3..38 with the unit labels of the results
// (the safety-factor columns carry none).
void WriteMemberGridHeaders(const UnitLabels& labels, platform::FlexGridModel& grid);

// Builds and writes the rows (row count = rows + 1), aligned on the decimal
// point per column; writes view.elemBucklingLoad and elemBucklingSafety of
// the members that get buckling values; colours the stress cells equal to
// the maxima when opt.Highlight.
void FillMemberResultGrid(const ResultSource& src, const ResultDisplayOptions& opt, const ResultMaxima& maxima,
                          ResultView& view, platform::FlexGridModel& grid);

}  // namespace frame
