#pragma once
// The beam's tables as tab-separated text (MakeClipData): cells joined by
// TAB, rows ended by CR LF, no quoting. Kinds 0, 1, 3 and 4 are also what
// the input tables' paste reads back (PlanBeamPaste), so their layouts hold
// to the cell, and their numbers are the stored values to 15 significant
// digits, not the grids' rounded texts, so that a table copied and pasted
// back keeps every value:
//   0 nodes and supports, 1 moving conditions, 2 the result grid (all
//   twelve columns), 3 the 200 material names, 4 the 50 load patterns with
//   their loads, 10 the whole calculation data of the current pattern as
//   the output template shapes it.
// Any other kind gives an empty text.

#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_out_template.h"
#include "beam/export/output_view.h"
#include "beam/input/clip_texts.h"

namespace beam {

std::string MakeClipData(int kind, const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl);

// The copy of an input table, which reads nothing of the window but what
// the model gives (InputTablesViewOf): the text of the table's copy
// buttons, on the clipboard and in the spreadsheet alike.
std::string MakeClipData(const BeamModel& model, ClipLayout layout);

}  // namespace beam
