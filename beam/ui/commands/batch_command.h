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

#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "beam/export/beam_batch.h"
#include "beam/export/output_view.h"
#include "beam/export/html_export.h"
#include "common/batch/batch_run.h"

class QWidget;

namespace beam {

struct BeamDoc;
class CalcCommand;

// What the continuous calculation asks of the window: its editors, picture
// and face, the load page's pattern, and the outputs and the report of the
// pattern shown. Every output writes without a question and throws
// std::exception with its cause when it fails.
class BatchCommandHost {
 public:
  // The row editors of the input grids write back and hide.
  virtual void CommitEditors() = 0;
  // The beam picture drawn again.
  virtual void DspPicBolk() = 0;
  // Off: the window takes no clicks and no keys, only the progress window
  // acts; on again when the run has ended.
  virtual void EnableWindowFace(bool enabled) = 0;
  // The pattern made current on the load page, as the user makes it there.
  virtual void ShowBatchPattern(int pattern) = 0;
  // What the outputs copy of the window now: the maxima, the grids' texts.
  virtual BeamOutputView BatchOutputView() = 0;
  // The report printer's set-up: its name once the user confirmed it.
  virtual std::optional<std::string> BatchPrinterSetup() = 0;
  // The report of the pattern shown printed (job name) or written as PDF.
  virtual void BatchPrint(const std::string& jobName) = 0;
  virtual void BatchPdf(const std::string& path) = 0;
  // The picture as the window shows it, for the bitmap output.
  virtual QImage ShownPicture() = 0;
  // The HTML page of the pattern shown, with the templates read as the run
  // started.
  virtual void WriteBatchHtml(const std::string& path, const BeamHtmlTemplates& html) = 0;
  // The sheet of the pattern shown added to the run's workbook (ordinal 1:
  // a new workbook), and the workbook opened once the run has ended.
  virtual void BatchSpreadsheet(int ordinal) = 0;
  virtual void OpenBatchSpreadsheet() = 0;

 protected:
  ~BatchCommandHost() = default;
};

class BatchCommand {
 public:
  // The dialogs open over parent.
  BatchCommand(BeamDoc& doc, CalcCommand& calc, BatchCommandHost& host, QWidget* parent);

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

  BeamDoc& doc_;
  CalcCommand& calc_;
  BatchCommandHost& host_;
  QWidget* parent_;
  bool spreadsheet_ = false;
  std::string logFolder_;
  std::array<std::int16_t, batch::kOutputCount> keptOutputs_{};
  const BeamHtmlTemplates* html_ = nullptr;  // read as the run started
  std::string htmlRefusal_;                  // why they could not be read
};

}  // namespace beam
