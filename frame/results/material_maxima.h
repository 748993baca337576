#pragma once
// The maxima of the material-wise grid, read back from its texts so that
// they are the values as shown: for bending about Y and Z and shear along
// Y and Z the largest force or moment, the largest stress and the smallest
// safety factor with the member that gives each, and where the largest
// bending moment and the largest bending stress occur.

#include "frame/document/unit_labels.h"
#include "frame/results/result_source.h"
#include "frame/document/result_view.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// The label shown for a safety-factor maximum that no row gave.
inline constexpr const char* kNoMaterialSafetyLabel = " *****";

// Empties the twelve maxima and member labels and sets both maximum
// positions to 0 (no marker is drawn).
void ClearMaterialMaxima(ResultView& view);

// Scans the data rows of `grid` (the material-wise grid as written) and
// writes LblZaiBetu(0..11), LblZaiBetuEno(0..11), ZaiBetuMaxMomentPos and
// ZaiBetuMaxStressPos. The positions are those of the analysis nodes that
// the node cells name (numbers before renumbering); a node the analysis
// model does not hold gives the position 0, 0, 0.
void FillMaterialMaxima(const platform::FlexGridModel& grid, const ResultSource& src, ResultView& view);

// The titles beside the twelve maxima, with the unit labels of the results.
void WriteMaterialMaximaTitles(const UnitLabels& labels, ResultView& view);

}  // namespace frame
