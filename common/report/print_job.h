#pragma once
// Printing a laid-out report, without any printer: the pages go, in page
// order and once each, to a print target as one job, one, two or four pages
// to a sheet as the print layout says. The run reports its progress page by
// page, stops when the user asks, and marks the stage it had reached, so
// that a failure can say where it happened. Every way out of a run that
// started the job ends or aborts that job.

#include <string>

namespace report {

// A cell of a sheet in twips from its top left corner.
struct SheetCell {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const SheetCell&) const = default;
};

// Report pages per sheet of a print layout: 0 one, 1 two side by side,
// 2 four column by column, 3 four row by row; any other value one.
int PagesPerSheet(int printMode);
// Cell `position` (0 .. pages per sheet - 1) of a sheet of w x h twips, in
// the order pages fill it; the halves are not rounded.
SheetCell CellOf(int printMode, int position, double w, double h);

// Where the pages are printed.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // The paper's size in twips as the printer reports it after its settings.
  virtual double PaperWidth() = 0;
  virtual double PaperHeight() = 0;
  virtual void StartJob(const std::string& name) = 0;
  virtual void StartSheet() = 0;
  // Report page `index` (from 0) scaled into the cell.
  virtual void DrawPage(int index, const SheetCell& cell) = 0;
  virtual void EndSheet() = 0;
  virtual void EndJob() = 0;
  // Ends a started job without printing what is left; never throws.
  virtual void AbortJob() noexcept = 0;
};

// What the user sees of a run.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // Before the job: "現在1 / N を準備中です。".
  virtual void Preparing(int pageCount) = 0;
  // Before page index (from 0) of count: "現在i / N を印刷中です。".
  virtual void Printing(int index, int pageCount) = 0;
  // Lets the windows work once; true when the user has asked to stop.
  virtual bool StopRequested() = 0;
};

// The progress lines.
std::string PrinterLine(const std::string& printerName);  // "… で印刷中です。"
std::string PreparingLine(int pageCount);
std::string PrintingLine(int index, int pageCount);

enum class PrintOutcome { Printed, Stopped, Failed };

struct PrintRun {
  PrintOutcome Outcome = PrintOutcome::Printed;
  int Stage = 0;      // the stage reached (shown after "err=")
  std::string Cause;  // what failed
  int Sheets = 0;     // sheets ended
};

// The stages of a run, by number: 0 start and paper size, 1 paper read,
// 2 printer taken, 3 job started; one page a sheet: 4 page count, 5 sheet
// started, 6 progress and the stop check, 7 page drawn, 8 sheet ended,
// 9 job ending, 10 job ended; 11 between the branches; 12 two pages a
// sheet; 13 four pages a sheet.
const char* PrintStageName(int stage);

// Prints pages 0 .. pageCount - 1 under the job name. A stop asked for
// between pages aborts the job; a failure (an exception from the target)
// aborts a started job and gives the stage reached and the cause.
PrintRun RunPrintJob(PrintTarget& target, int pageCount, int printMode, const std::string& jobName,
                     PrintProgress* progress);

// The failure message: "印刷に失敗しました.err=" and the stage, the step
// that failed and the cause.
std::string PrintFailureText(const PrintRun& run);

// The print job's name for one print and after it. With a page title the
// job is named after the output name (its extension cut; the job name as
// it was when that is empty) with the title in parentheses; afterwards it
// keeps that base, the suffix the print added dropped. Without a title the
// job name stays.
struct JobNaming {
  std::string During, After;
};
JobNaming NameJob(const std::string& outputNameWithoutExtension, const std::string& jobName,
                  const std::string& pageTitle);

}  // namespace report
