#pragma once
// A saved mode result checked against the structure it carries: the model
// rebuilt from the saved structure, divisions and node masses must have
// every saved mode as one of its own. A mode that comes from another
// structure (a node moved, a mass added, a modulus or a section value
// changed) does not satisfy K φ = λ M φ of the rebuilt model, whichever of
// its terms the change touched; nor does a vector with a value in a
// direction the model holds fixed, or one not of the length the engine
// writes (1 over the free directions).
//
// The tolerances come from the digits the report holds and from what the
// solution leaves: every number of the report is written with fifteen
// significant digits, so the rounding of a right mode's terms moves its
// residual by at most |K| |φ| + |λ| |M| |φ| times the half unit of the
// fifteenth digit (a hundred times that is allowed), and the solution
// itself leaves a residual of a few rounding units of the matrices (a
// thousand of them, ‖K‖ + |λ| ‖M‖ by their largest row sums, are allowed;
// the iteration of a large model a hundred times what it converges to). A
// residual beyond both is no rounding: the mode is not of this model.

#include "common/textfile/line_source.h"
#include "vibration/exchange/saved_result_body.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

// How far a mode of a report is from the rebuilt model.
struct ModeMisfit {
  double Residual = 0;   // ‖K φ − λ M φ‖
  double Reference = 0;  // ‖K φ‖
  double Bound = 0;      // the largest residual the written digits allow
  double Length = 1;     // ‖φ‖ over the free directions
};

// The residual and length of one mode (vector over the model's rows)
// against the assembled model; iterative: the report's modes came from
// the iteration for large models.
ModeMisfit MisfitOfMode(const AssembledModel& model, double lambda, const std::vector<double>& rows, bool iterative);

// Refuses the file (in: the whole file's source) when a mode of its report
// (reportLines, standing in the file where reportRuns say) is not a mode of
// the model rebuilt from its structure: at the line of the component that
// no free direction gives, or at the head of the mode's vector block,
// saying what does not agree. massCoef and stiffCoef are the damping the
// report's pairs were computed with (an overdamped pair gives λ back only
// with them).
void CheckModesOfTheModel(const textfile::LineSource& in, const ModeModel& model,
                          const std::vector<std::string>& reportLines, const std::vector<textfile::LineRun>& reportRuns,
                          double massCoef, double stiffCoef);

}  // namespace vibration::mode
