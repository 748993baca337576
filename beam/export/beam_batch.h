#pragma once
// The beam's continuous calculation without its window: the chosen load
// patterns one after another, each checked and calculated as Calculate
// does, its row of maxima (the largest deflection, bending moment and
// bending stress) in the summary, and its chosen outputs written under the
// run's names in the output folders. A pattern that the check refuses or
// whose calculation fails is marked in the summary and gets no outputs; an
// output that fails is noted and the run goes on. The order, the names and
// the log are the suite's (common/batch).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "common/batch/batch_run.h"

namespace beam {

// Columns 1 the pattern's name, 2 to 4 its maxima (0 only cleared).
using BeamBatchSummary = batch::SummaryTable<5>;

// The writer of each output for the pattern calculated in the document; an
// output without one cannot be made by this build.
using BeamBatchWriter = std::function<void(BeamDoc& doc, const std::string& path)>;
using BeamBatchWriters = std::array<BeamBatchWriter, batch::kOutputCount>;

// The folder of a file output of the run; empty for print and the
// spreadsheet.
std::string BatchOutputFolder(const BeamDoc& doc, batch::Output output);

// The writers this logic has: the CSV file with the template in force.
BeamBatchWriters BeamBatchFileWriters();

struct BeamBatchResult {
  batch::End End = batch::End::Running;
  std::vector<int> FailedPatterns;
  std::vector<std::string> Notes;        // what went wrong, in order
  std::vector<std::string> Written;      // the files written, in order
};

// Runs the choice over the document (its current pattern is the last one
// run afterwards). stop, when given, is asked between the steps.
BeamBatchResult RunBeamBatch(BeamDoc& doc, const batch::RunChoice& choice, BeamBatchSummary& summary,
                             const BeamBatchWriters& writers, const std::function<bool()>& stop = {});

// The headings of the summary: the pattern name and the three maxima with
// their units.
std::vector<std::string> BeamBatchHeadings(const BeamDoc& doc);

}  // namespace beam
