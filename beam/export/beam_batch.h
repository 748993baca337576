#pragma once
// What the beam's continuous calculation needs of the beam besides its
// window: the summary of five columns (the pattern's name and its three
// maxima), its headings with the units, and the folder of each file output.
// The run itself is the window's (beam/ui/commands/batch_command): each
// chosen pattern made current, calculated and written through the window's
// own commands, in the order of the suite's run (common/batch).

#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_tables.h"
#include "common/batch/batch_run.h"

namespace beam {

// Columns 1 the pattern's name, 2 to 4 its maxima (0 only cleared).
using BeamBatchSummary = batch::SummaryTable<5>;

// The folder of a file output of the run; empty for print and the
// spreadsheet.
std::string BatchOutputFolder(const BeamOutputFolders& folders, batch::Output output);

// The headings of the summary: the pattern name and the three maxima with
// the units the model's values are held in.
std::vector<std::string> BeamBatchHeadings(const BeamUnitCodes& units);

}  // namespace beam
