#pragma once
// The beam window's continuous calculation (連続計算(&B)): the suite's
// settings dialog, then a run of the chosen patterns through the window as
// its commands do it: each pattern made current, calculated behind the
// progress window (whose stop button ends the run), its maxima as the
// labels show them, and its chosen outputs under the run's names. A pattern
// that the data check refuses or whose calculation fails is marked in the
// summary and gets no outputs; an output that fails is noted and the run
// goes on; what went wrong is told once at the end. The dialog opens again
// on the summary after every run.

#include <array>
#include <cstdint>
#include <string>

#include "beam/export/beam_batch.h"
#include "beam/export/html_export.h"
#include "common/batch/batch_run.h"

namespace beam {

class Bolk;
struct BeamDoc;

class BatchCommand {
 public:
  BatchCommand(Bolk& window, BeamDoc& doc);

  void MnuBatch_Click();
  // One run of the choice; false when a calculation was refused before it
  // started (the command then ends).
  bool Run(const batch::RunChoice& choice);

  // What the dialog keeps between runs, and the last run's summary (its
  // flag cleared by new data).
  batch::DialogSession Session;
  BeamBatchSummary Summary;

 private:
  // The steps of a run, with the window's face off.
  void RunSteps(batch::BatchRun& run, const batch::RunChoice& choice);
  void Output(const batch::Step& step, const batch::RunChoice& choice);

  Bolk& window_;
  BeamDoc& doc_;
  bool spreadsheet_ = false;
  std::string logFolder_;
  std::array<std::int16_t, batch::kOutputCount> keptOutputs_{};
  const BeamHtmlTemplates* html_ = nullptr;  // read as the run started
  std::string htmlRefusal_;                  // why they could not be read
};

}  // namespace beam
