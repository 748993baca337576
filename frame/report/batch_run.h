#pragma once
// The frame's side of the continuous calculation (the run itself is the
// suite's, common/batch/batch_run.h): the folders of its file outputs, the
// summary row of maxima a pattern gives and its headings, and what the
// settings dialog keeps between runs.

#include <array>
#include <string>

#include "common/batch/batch_run.h"
#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"

namespace frame {

struct FrameModel;
struct FrameSession;
struct FrameSettings;
struct ResultView;
struct OutputFolders;

// The folder of a file output; empty for print and the spreadsheet.
std::string BatchOutputFolder(const OutputFolders& folders, batch::Output output);

// What the settings dialog and the log keep between runs for the rest of
// the program run; the output choice and the folders stay in the settings.
using BatchSession = batch::DialogSession;

// ---- Summary ----------------------------------------------------------------

using BatchSummaryRow = std::array<std::string, 8>;

// Row 0 of the summary: the headings with the units shown now.
BatchSummaryRow BatchSummaryHeadings(const FrameModel& model, const FrameSettings& settings, const ResultView& pages);
// The row of the current pattern as the result pages show it: the pattern
// name, the largest total displacement, bending stress and shear stress,
// the largest compressive and tensile axial force and the largest reaction.
BatchSummaryRow BatchSummaryRowOf(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                                  const std::string& patternName);

}  // namespace frame
