/*
 * Takes load patterns through calculation and output one after another, using the window's own
 * commands. MnuBatch_Click alternates between the settings dialog and Run; Run prepares the state
 * of one run and tells its notes at the end; RunSteps asks the BatchRun for the current step,
 * carries it out and reports the outcome; Output writes one output of one pattern. The stop flag
 * lives in the CalcCommand, so the calculation and this loop both see it.
 */
#include "beam/ui/commands/batch_command.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <variant>

#include "beam/document/beam_doc.h"
#include "beam/export/csv_export.h"
#include "beam/export/html_export.h"
#include "beam/ui/commands/calc_command.h"
#include "common/ui/batch/batch_set_dialog.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/modal.h"

namespace beam {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kTitle[] = "連続計算";

// While a run goes, the window takes no clicks and no keys: only the
// progress window and its stop button act. Given back on every way out.
class WindowFaceOff {
 public:
  explicit WindowFaceOff(BatchCommandHost& host) : host_(host) { host_.EnableWindowFace(false); }
  ~WindowFaceOff() { host_.EnableWindowFace(true); }
  // A copy would turn the window's face on again when it died, while the run was still going.
  WindowFaceOff(const WindowFaceOff&) = delete;
  WindowFaceOff& operator=(const WindowFaceOff&) = delete;

 private:
  BatchCommandHost& host_;
};

// Local time, filled into the caller's own structure rather than the shared buffer of
// std::localtime.
std::tm Now() {
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  return now;
}

}  // namespace

BatchCommand::BatchCommand(BeamDoc& doc, CalcCommand& calc, BatchCommandHost& host, QWidget* parent)
    : doc_(doc), calc_(calc), host_(host), parent_(parent) {}

void BatchCommand::MnuBatch_Click() {
  host_.CommitEditors();
  // The outputs ticked last are kept for the program run.
  static_assert(batch::kOutputCount == 6);
  // Each completed run comes back to the dialog. The loop is left by closing the dialog without a
  // choice, which redraws the picture below, or by a refused run, which returns at once without
  // redrawing.
  while (true) {
    batch::PatternNames names;
    // Patterns count from 1, so element 0 of names keeps its default.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) names[static_cast<std::size_t>(p)] = doc_.Model.Patterns.Rec[p].Name;
    batch::DialogBinding b;
    BeamOutputFolders& f = doc_.Session.Settings.Folders;
    // Pointers into the document's settings, not copies; f must therefore stay a reference.
    b.Folders = {&f.PdfDir, &f.BmpDir, &f.CsvDir, &f.HtmlDir};
    b.LogFolder = &logFolder_;
    b.DataFolder = doc_.Session.Paths.DataDir;
    b.DataTitle = doc_.Session.DataName;
    b.KeptOutputs = &keptOutputs_;
    b.SpreadsheetHidden = doc_.Session.Settings.Options.ChkExcelNotDsp == 1;
    b.Summary = &Summary;
    b.Printing = &doc_.Session.Settings.PreView;
    // The summary list opens with the widths its reset restores.
    b.OpeningWidths = {450, 5150, 1800, 2300, 2300};
    b.ResetWidths = b.OpeningWidths;
    // Declared outside the block so that it outlives the dialog, which is destroyed before Run
    // starts.
    std::optional<batch::RunChoice> choice;
    {
      batch::BatchSetDialog dialog(std::move(b), Session, names,
                                   report::PrinterInfoOf(doc_.Session.Settings.PreView).Name,
                                   [this] { return host_.BatchPrinterSetup(); }, parent_);
      if (platform::ExecModal(dialog) == QDialog::Accepted) choice = dialog.Result;
    }
    if (!choice) break;
    if (!Run(*choice)) return;
  }
  host_.DspPicBolk();
}

bool BatchCommand::Run(const batch::RunChoice& choice) {
  CalcCommand& calc = calc_;
  batch::BatchRun run(choice, Summary, BeamBatchHeadings(doc_.Model.Units));
  doc_.Session.BatchRunning = true;
  calc.BatchCount = static_cast<std::int16_t>(choice.PatternCount());
  // Cleared for each run; a 1 left by a stopped run would end the next one at its first step.
  calc.BatchStop = 0;
  spreadsheet_ = false;
  // The HTML templates are read and checked once, as the run starts.
  std::optional<BeamHtmlTemplates> html;
  htmlRefusal_.clear();
  // Unreadable templates do not stop the run. Their refusal text is kept, and each HTML output
  // then fails with it while the other outputs go on.
  if (choice.Output(batch::Output::Html)) {
    std::variant<BeamHtmlTemplates, BeamHtmlRefusal> t = ReadBeamHtmlTemplates({doc_.Session.Paths.WorkDir, doc_.Session.Paths.AppDir});
    if (auto* ok = std::get_if<BeamHtmlTemplates>(&t)) {
      html = std::move(*ok);
    } else {
      htmlRefusal_ = std::get<BeamHtmlRefusal>(t).Text;
    }
  }
  // Points into the local optional above, so it is set back to null once the steps are done and
  // before that optional goes.
  html_ = html ? &*html : nullptr;
  {
    // The block gives the window back before the spreadsheet is opened and the message box is
    // shown.
    const WindowFaceOff face(host_);
    RunSteps(run, choice);
  }
  html_ = nullptr;
  doc_.Session.BatchRunning = false;
  calc.EndBatch();
  // Stamped before the test for a refusal, so a refused run leaves a stamp too.
  Session.RunStamp = batch::RunStamp(Now());
  if (run.End() == batch::End::Refused) return false;
  if (spreadsheet_) host_.OpenBatchSpreadsheet();
  if (!run.Notes().empty()) {
    std::string text = run.FailedPatternsLine();
    // The line break goes in front of a note only when text is already there: notes x and y after
    // an empty pattern line give x, break, y, with no blank first line.
    for (const std::string& note : run.Notes()) text += (text.empty() ? "" : "\n") + note;
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kTitle, text));
  }
  return true;
}

void BatchCommand::RunSteps(batch::BatchRun& run, const batch::RunChoice& choice) {
  CalcCommand& calc = calc_;
  // Each branch reports its outcome to run before the next step is asked for; the loop ends when
  // no step is returned.
  while (const std::optional<batch::Step> step = run.Current()) {
    // The run occupies the event thread, so a click on the stop button is delivered here between
    // steps.
    QApplication::processEvents();
    if (calc.BatchStop == 1) {
      run.Stop();
      continue;
    }
    const std::string name = doc_.Model.Patterns.Rec[step->Pattern].Name;
    switch (step->Kind) {
      case batch::StepKind::ShowPattern: {
        host_.ShowBatchPattern(step->Pattern);
        run.StepDone();
        break;
      }
      case batch::StepKind::Calculate: {
        calc.BatchStep = static_cast<std::int16_t>(step->Ordinal);
        calc.BtnClc_Click();
        // Tested again because the stop may come during the calculation. The break leaves the
        // switch, not the loop.
        if (calc.BatchStop == 1) {
          run.Stop();
          break;
        }
        // A pattern whose calculation left no results gets no outputs; the
        // end of the run names the cause.
        if (const auto& none = calc.LastNoResult(); none && none->Cause == CalcCommand::NoResultCause::DataCheck) {
          run.DataCheckFailed(name, none->Text);
        } else if (none && none->Cause == CalcCommand::NoResultCause::ShortOfMemory) {
          run.CalculationFailed(name, batch::kShortOfMemoryReason);
        } else if (doc_.Session.RunState != static_cast<std::int16_t>(CalcRunState::Passed)) {
          run.CalculationFailed(name, none ? none->Text : std::string());
        } else if (doc_.Model.Patterns.Rec[step->Pattern].ClcFlag <= 0 || !doc_.Session.ResultShown) {
          // The run state says passed, yet the pattern has no positive calculation flag or no
          // result is shown; it counts as failed without a reason.
          run.CalculationFailed(name, "");
        } else {
          run.StepDone();
        }
        break;
      }
      case batch::StepKind::Summary: {
        const BeamOutputView v = host_.BatchOutputView();
        // Five cells, one for each of the five column widths given to the dialog; the first is
        // left empty.
        run.SummaryDone(std::vector<std::string>{"", name, v.YMax, v.MMax, v.MOMax});
        break;
      }
      case batch::StepKind::ReportFiles: run.StepDone(); break;
      case batch::StepKind::Output:
        try {
          Output(*step, choice);
          run.StepDone();
        } catch (const std::exception& e) {
          run.StepFailed(platform::ErrorText(e));
        }
        break;
    }
  }
}

void BatchCommand::Output(const batch::Step& step, const batch::RunChoice& choice) {
  const std::string name = doc_.Model.Patterns.Rec[step.Pattern].Name;
  const std::string base = batch::BaseName(doc_.Session.DataName, step.Pattern, name, choice.AddNumber);
  const std::string folder = BatchOutputFolder(doc_.Session.Settings.Folders, step.Output);
  const std::string suffix = batch::OutputSuffix(step.Output);
  const std::string path = (std::filesystem::path(folder) / (base + suffix)).string();
  // An empty folder would make the path a bare file name, relative to the working directory.
  // Outputs without a suffix need no folder and pass.
  if (!suffix.empty() && folder.empty()) throw std::runtime_error("出力先フォルダが選択されていません．");
  switch (step.Output) {
    case batch::Output::Print: host_.BatchPrint(base); return;
    case batch::Output::Pdf: host_.BatchPdf(path); return;
    case batch::Output::Bitmap: ui::SaveBitmapFile(host_.ShownPicture(), path); return;
    case batch::Output::Csv: WriteBeamCsv(path, doc_.Model, host_.BatchOutputView(), doc_.Session.OutTemplate); return;
    case batch::Output::Html:
      // The exception is caught in RunSteps and becomes the note of this step.
      if (html_ == nullptr) throw std::runtime_error(htmlRefusal_);
      host_.WriteBatchHtml(path, *html_);
      return;
    case batch::Output::Spreadsheet:
      host_.BatchSpreadsheet(step.Ordinal);
      // Set after the sheet was added without an exception; Run opens the workbook only if this
      // happened at least once.
      spreadsheet_ = true;
      return;
  }
}

}  // namespace beam
