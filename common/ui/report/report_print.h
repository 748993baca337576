#pragma once
// Printing a laid-out report on a QPrinter: the report settings' printer
// given to the QPrinter and read back from it, the pages drawn one, two or
// four to a sheet by the same routine that draws the preview and the PDF,
// and the modeless progress window "印刷中", whose cancel button stops the
// job. A job for one of the system's printers is handed to its print queue
// when it ends (platform/qt/print_queue.h), and a job the queue does not
// take is a failed print, at the stage of the job's end.

#include <QDialog>
#include <QPrinter>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/report/print_job.h"
#include "common/report/report_page.h"

class QLabel;
class QPushButton;

namespace report {

struct ReportSettings;

// Gives the printer the settings' device name, paper size, paper source and
// orientation, each on its own: a value the printer does not take is
// skipped and the printer keeps its own.
void ApplyReportPrinter(QPrinter& printer, const ReportSettings& settings);
// Reads the device name, paper size, paper source and orientation of the
// printer back into the settings (after the printer dialog).
void TakeReportPrinter(const QPrinter& printer, ReportSettings& settings);
// The system's current printer into the settings, at start-up: its device
// name, paper size, paper source and orientation; without any printer the
// report is laid out on A4 portrait.
void TakeSystemPrinter(ReportSettings& settings);

// The system's current printer as start-up takes it (the codes of the
// report settings: a paper size's number, a paper source, 1 portrait and 2
// landscape).
struct SystemPrinter {
  std::string Name;
  std::int16_t PaperSize = 9;  // A4
  std::int16_t PaperBin = QPrinter::Auto;
  std::int16_t PaperOrient = 1;
};

// While one of these lives, the system's current printer is the one it
// holds (none: the system has no printer): for tests of the start-up.
class ScriptedSystemPrinter {
 public:
  explicit ScriptedSystemPrinter(std::optional<SystemPrinter> printer);
  ~ScriptedSystemPrinter();
  ScriptedSystemPrinter(const ScriptedSystemPrinter&) = delete;
  ScriptedSystemPrinter& operator=(const ScriptedSystemPrinter&) = delete;

  static const ScriptedSystemPrinter* Current();
  const std::optional<SystemPrinter>& Printer() const { return printer_; }

 private:
  std::optional<SystemPrinter> printer_;
  const ScriptedSystemPrinter* previous_;
};

// The printer information the print panel shows: device name, paper size,
// paper source ("" when the printer names none) and orientation "縦"/"横".
struct PrinterInfo {
  std::string Name, Paper, Source, Orientation;
};
PrinterInfo PrinterInfoOf(const ReportSettings& settings);

// Where a print of these settings would print on nothing: none named, or a
// printer the system does not have (the scripted output prints on its
// file). The refusal's text, naming 印刷設定, where a printer is chosen.
std::optional<std::string> NoPrinterRefusal(const ReportSettings& settings);
// The first step of every print command, before anything is asked: a print
// with no printer to print on is refused over the window; true then.
bool RefusedWithoutPrinter(const ReportSettings& settings, QWidget* window);

// The printer dialog over the report printer of the settings: the printer
// chosen there is kept in them, and its name given; none when cancelled.
std::optional<std::string> ReportPrinterSetup(ReportSettings& settings, QWidget* parent);

// The progress window of a print.
class PrintProgressWindow : public QDialog, public PrintProgress {  // the design's form PrintProsses
 public:
  PrintProgressWindow(const std::string& printerName, QWidget* parent);

  void Preparing(int pageCount) override;
  void Printing(int index, int pageCount) override;
  // Lets the windows work once; true once "ｷｬﾝｾﾙ" was pressed or the
  // window closed.
  bool StopRequested() override;
  // The line before the report is laid out: "現在印刷ページを準備中です。".
  void PreparingReport();

  QLabel* LblPrinter = nullptr;
  QLabel* LblProsses = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool stop_ = false;
};

// Prints the report on the printer as one job named `jobName`, in print
// layout `printMode`. Interactive: with the progress window, closed on
// every way out, and a failure shows its message naming the stage. Not
// interactive (a continuous calculation): neither; the caller reports the
// run (PrintFailureText). Gives the run.
// `shown` is a progress window the caller already shows (while it writes the
// report's files); the print uses it and hides it at the end, and a cancel
// pressed before the print stops the job before it starts.
PrintRun PrintReport(const ReportPages& pages, QPrinter& printer, int printMode, const std::string& jobName,
                     const std::string& printerName, bool interactive, QWidget* parent,
                     PrintProgressWindow* shown = nullptr);

// While one of these lives, every report print goes to a PDF file instead
// of a printer (the printer's paper and orientation kept), and a hook may
// watch the progress window of each page: for tests, and for machines
// without a printer.
class ScriptedPrintOutput {
 public:
  explicit ScriptedPrintOutput(std::string pdfPath);
  ~ScriptedPrintOutput();
  ScriptedPrintOutput(const ScriptedPrintOutput&) = delete;
  ScriptedPrintOutput& operator=(const ScriptedPrintOutput&) = delete;

  // Runs before each page is printed, with the progress window (or nullptr
  // when none is shown) and the page index.
  std::function<void(PrintProgressWindow*, int)> OnPage;
  const std::string& Path() const { return path_; }
  int Jobs() const { return jobs_; }

  static ScriptedPrintOutput* Current();
  void CountJob() { ++jobs_; }

 private:
  std::string path_;
  int jobs_ = 0;
  ScriptedPrintOutput* previous_;
};

// The printer a report print goes to: the one the settings name, or the
// scripted PDF file. Settings that name no printer, or one the system does
// not have, give a printer that prints nowhere: its print fails at its
// start with the reason, never going to a printer the system picks itself.
std::unique_ptr<QPrinter> ReportPrinter(const ReportSettings& settings);

}  // namespace report
