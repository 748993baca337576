#pragma once
// The extreme values of one pattern's results, as the result pages, the
// drawing and the outputs read them: the largest displacement and where it
// is, the bending, shear and axial extremes of the members with their
// members and positions, the smallest safety factors and the stress maxima
// the member-force grid highlights. Also the rounding of reactions for
// display, which the node grid and its maxima share.

#include <array>

#include "frame/document/analysis_tables.h"
#include "frame/results/result_source.h"
#include "frame/document/result_view.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// Rescans `m` from the results of `src`: the largest total displacement
// (strictly larger wins, so the first node keeps a tie; its position stays
// as it was when no node moves), the member extremes over the elements that
// are switched on (first element, end 1 before end 2, keeps a tie), stress
// maxima below 1e-10 as 0, and maxBendStress. Values are reset before the
// scan; positions and members of a record no value exceeds keep their
// previous contents. reactionMax is left to the node grid.
void ScanResultMaxima(const ResultSource& src, ResultMaxima& m);

// The largest total displacement over the current pattern (`currentMax`)
// and every other solved pattern whose results can be shown, in the length
// unit of `src`; the reference of the deformation scale.
double AllPatternsMaxDisplacement(const FrameModel& model, const FrameSession& session, const ResultSource& src,
                                  double currentMax);

// A reaction as shown: rounded to 1e-8, halves upwards. The stored results
// are not changed; callers round their own copies.
double RoundedReaction(double value);
// Reactions 1..6 of a node result, rounded as shown (index 0 unused).
std::array<double, 7> RoundedReactions(const NodeResult& node);

}  // namespace frame
