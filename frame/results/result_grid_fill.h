#pragma once
// The result grids of the current load pattern: the node grid with its
// reactions, the joint-force grid, the member-force grid, the maxima of the
// pattern and the captions of the result pages, all made from the results
// of the pattern in one pass. When the pattern's results cannot be shown
// (not solved, or not matching the analysis model) the three grids keep
// their header rows only, the maxima are cleared and the notice says why.

namespace frame {

struct FrameModel;
struct FrameSession;
struct FrameSettings;
struct ShownView;

// Fills shown.Grids.GridNode, GridSetuLoad and GridForce and shown.ResultPages
// (Notice, Maxima, AllPatternsMaxDisp, buckling lists, LblDeltaMax,
// LblMaxResult, LblMaxResultENo, MaxResultTitles, DeltaMaxTitles,
// JointFrameShown) for model.Model.Patterns.Current. The stored results are
// never changed.
// AllPatternsMaxDisp is written only while the all-patterns displacement
// option is on. The quantity take-off grid is not part of this fill: the
// caller refills it afterwards.
void FillResultGrids(const FrameModel& model, const FrameSession& session, ShownView& shown);

// The unit captions of the result pages for results in the model's units:
// the header rows of GridNode, GridSetuLoad and GridForce, the titles beside
// the maxima and those of the material-wise maxima. A fill of results
// writes its own, in the units the results were computed in.
void WriteUnitCaptions(const FrameModel& model, const FrameSettings& settings, ShownView& shown);

}  // namespace frame
