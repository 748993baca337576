#pragma once
// The continuous calculation command: the settings dialog, then the run
// over the chosen load patterns, carried out one step at a time on the
// user-interface thread. Between two steps the run gives the event loop a
// turn, so that the progress window's stop button is seen; the run's order
// and bookkeeping are batch::BatchRun's (frame/report/batch_run.h).

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/report/batch_run.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;
class CalcCommand;
class CalcCommandHost;

// Where one output of a pattern goes: the full path of a file output (empty
// for print and the spreadsheet), the base name (the print job's name) and
// the pattern.
struct BatchOutputTarget {
  std::string Path;
  std::string BaseName;
  int Pattern = 0;
  int Ordinal = 0;  // 1 for the first chosen pattern of the run
};

// What the run asks of the main window. Every output writes without a
// question, a file dialog or a completion message and throws
// std::exception with the cause when it fails. An output left empty is not
// available in this build: the run says so once and goes on.
struct BatchHooks {
  // The load-pattern input page shown and pattern n made current, as its
  // list would.
  std::function<void(int pattern)> ShowPattern;
  // The name of the current pattern as its box shows it.
  std::function<std::string()> PatternNameText;
  // The report work files of the page shown.
  std::function<void()> WriteReportFiles;
  std::array<std::function<void(const BatchOutputTarget&)>, batch::kOutputCount> Outputs;
  // Called once as a run starts, before its first pattern: an output that
  // keeps state across the patterns of a run (the spreadsheet's workbook)
  // starts it afresh here.
  std::function<void(const batch::RunChoice&)> RunStarting;
  // Called once as a run has ended, with whether it wrote a spreadsheet
  // sheet: the workbook is shown then.
  std::function<void(bool wroteSpreadsheet)> RunEnded;
  // The report printer's name and its set-up (the name once the user
  // confirmed); none without printing.
  std::function<std::string()> PrinterName;
  std::function<std::optional<std::string>()> PrinterSetup;
};

class BatchCommand : public QObject {
 public:
  BatchCommand(platform::FormKit& kit, FrameDoc& doc, CalcCommand& calc, CalcCommandHost& host);
  ~BatchCommand() override;

  // The menu command: the dialog, and the run when the user starts one.
  // Returns while the run goes on; Running() tells when it has ended.
  void MnuBatchClc_Click();
  bool Running() const { return run_ != nullptr; }

  BatchHooks Hooks;
  BatchSession Session;

 private:
  // Shows the dialog; starts a run when the user asked for one, else
  // ends the command.
  void ShowDialog();
  void Start(const batch::RunChoice& choice);
  void Tick();
  void CarryOut(const batch::Step& step);
  void Calculate(const batch::Step& step);
  void Output(const batch::Step& step);
  void EndRun();
  // Puts the window back as it was before the run.
  void Restore();

  platform::FormKit& kit_;
  FrameDoc& doc_;
  CalcCommand& calc_;
  CalcCommandHost& host_;
  std::unique_ptr<batch::BatchRun> run_;
};

}  // namespace frame
