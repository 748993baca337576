#pragma once
// The material-wise result page: GridForce3 with the rows of every member
// of one material in the current pattern (one row at the start of each
// segment and one at the end), its maxima labels, the two positions of the
// largest bending moment and stress, and the material's header captions.

namespace frame {

struct FrameDoc;

// Fills doc.Grids.GridForce3, doc.ResultPages.LblZaiBetu(0..11),
// LblZaiBetuEno, ZaiBetuTitles, ZaiBetuMaxMomentPos, ZaiBetuMaxStressPos and
// the buckling lists for material `material` (1..200). Rows that cannot be
// filled (a value no text can show) leave the header row only, no maxima
// and doc.ResultPages.MaterialNotice saying why.
void FillMaterialResultGrid(FrameDoc& doc, int material);

// The material header captions LblZaiBetu(12..17): name, grade group,
// grade, section name, size and the truss setting.
void FillMaterialCaptions(FrameDoc& doc, int material);

}  // namespace frame
