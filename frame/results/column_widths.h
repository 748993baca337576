#pragma once
// The column-width reset buttons of the result pages (ｶﾗﾑ幅ﾘｾｯﾄ): the
// widths, in twips, and alignments each result grid takes back after the
// user dragged its columns.

namespace frame {

struct FrameGrids;

// The result page a reset button stands on (BtnColWid index 0..4).
enum class ResultColumnsPage { Members = 0, Nodes = 1, Detail = 2, TakeOff = 3, PerMaterial = 4 };

// Puts the page's grids back to their default widths. On the detail page
// the one-member grids take fixed widths; with the grid-line page shown
// (gridLineDetail) they copy the columns of the node and member result
// grids. A grid without rows is left alone there.
void ResetResultColumns(FrameGrids& grids, ResultColumnsPage page, bool gridLineDetail);

}  // namespace frame
