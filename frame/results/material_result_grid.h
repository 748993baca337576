#pragma once
// The material-wise result page: GridForce3 with the rows of every member
// of one material in the current pattern (one row at the start of each
// segment and one at the end), its maxima labels, the two positions of the
// largest bending moment and stress, and the material's header captions.

namespace frame {

struct FrameModel;
struct FrameSession;
struct ResultView;
struct ShownView;

// Fills shown.Grids.GridForce3, shown.ResultPages.LblZaiBetu(0..11),
// LblZaiBetuEno, ZaiBetuTitles, ZaiBetuMaxMomentPos, ZaiBetuMaxStressPos and
// the buckling lists for material `material` (1..200). Rows that cannot be
// filled (a value no text can show) leave the header row only, no maxima
// and shown.ResultPages.MaterialNotice saying why.
void FillMaterialResultGrid(const FrameModel& model, const FrameSession& session, ShownView& shown, int material);

// The material header captions LblZaiBetu(12..17): name, grade group,
// grade, section name, size and the truss setting, in pages.LblZaiBetu.
void FillMaterialCaptions(const FrameModel& model, ResultView& pages, int material);

}  // namespace frame
