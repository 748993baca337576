/*
 * Sends report pages to a print target as one job and turns the outcome into a PrintRun.
 * RunPrintJob drives a Run, which records its stage in the shared result before each step, so the
 * number still stands there when an exception ends the job. A stop by the user travels the same
 * way, as a thrown Stop, and both kinds of exit abort a job that is still open. The remaining
 * functions work out sheet cells, names and message texts.
 */
#include "common/report/print_job.h"

#include <cmath>
#include <exception>

namespace report {

int PagesPerSheet(int printMode) {
  switch (printMode) {
    case 1:
      return 2;
    case 2:
    case 3:
      return 4;
    default:
      return 1;
  }
}

// In a four-page layout, position 1 is the lower left cell in mode 2 but the upper right one in
// mode 3. Position 2 is the reverse.
SheetCell CellOf(int printMode, int position, double w, double h) {
  const double hw = w / 2, hh = h / 2;
  switch (printMode) {
    case 1:
      return position == 0 ? SheetCell{0, 0, hw, h} : SheetCell{hw, 0, hw, h};
    case 2: {
      // Column by column: down the left half, then down the right one.
      const double x = position >= 2 ? hw : 0;
      const double y = position % 2 == 1 ? hh : 0;
      return {x, y, hw, hh};
    }
    case 3: {
      // Row by row: along the top, then along the bottom.
      const double x = position % 2 == 1 ? hw : 0;
      const double y = position >= 2 ? hh : 0;
      return {x, y, hw, hh};
    }
    default:
      return {0, 0, w, h};
  }
}

std::string PrinterLine(const std::string& printerName) { return printerName + "で印刷中です。"; }

std::string PreparingLine(int pageCount) { return "現在1 / " + std::to_string(pageCount) + " を準備中です。"; }

std::string PrintingLine(int index, int pageCount) {
  return "現在" + std::to_string(index + 1) + " / " + std::to_string(pageCount) + " を印刷中です。";
}

const char* PrintStageName(int stage) {
  switch (stage) {
    case 0:
      return "用紙サイズの取得";
    case 1:
    case 2:
      return "プリンタの準備";
    case 3:
    case 4:
    case 11:
      return "印刷ジョブの開始";
    case 5:
      return "用紙の開始";
    case 6:
      return "進行状況の表示";
    case 7:
    case 12:
    case 13:
      return "ページの印刷";
    case 8:
      return "用紙の終了";
    case 9:
    case 10:
      return "印刷ジョブの終了";
    default:
      return "印刷";
  }
}

namespace {

// A stop between pages: the job is aborted, nothing further is printed.
struct Stop {};

// Holds the state of one job. It writes stage and sheet count straight into the caller's PrintRun,
// which therefore stays readable after an exception.
class Run {
 public:
  Run(PrintTarget& target, PrintProgress* progress, PrintRun& result)
      : target_(target), progress_(progress), r_(result) {}

  void Print(int pageCount, int mode, const std::string& jobName) {
    r_.Stage = 0;
    const double w = std::nearbyint(target_.PaperWidth());
    const double h = std::nearbyint(target_.PaperHeight());
    r_.Stage = 1;
    r_.Stage = 2;
    target_.StartJob(jobName);
    // Set only once StartJob has returned: if that call throws, there is no job to abort.
    started_ = true;
    r_.Stage = 3;
    if (PagesPerSheet(mode) == 1) {
      r_.Stage = 4;
      for (int i = 0; i < pageCount; ++i) {
        r_.Stage = 5;
        target_.StartSheet();
        r_.Stage = 6;
        // The sheet is already open here, so a stop leaves it unfinished and uncounted, and the
        // abort of the job disposes of it.
        Check(i, pageCount);
        r_.Stage = 7;
        target_.DrawPage(i, CellOf(0, 0, w, h));
        r_.Stage = 8;
        target_.EndSheet();
        ++r_.Sheets;
      }
      r_.Stage = 9;
      target_.EndJob();
      // Cleared after EndJob, so that a failure while ending still leads to AbortJob.
      started_ = false;
      r_.Stage = 10;
      return;
    }
    r_.Stage = 11;
    // This stage stays for the whole loop and the job's end, so a failure in any of these steps is
    // reported under the page-printing name.
    r_.Stage = mode == 1 ? 12 : 13;
    const int last = PagesPerSheet(mode) - 1;
    int p = 0;
    for (int i = 0; i < pageCount; ++i) {
      // Six pages at four to a sheet: pages 0 to 3 fill the first sheet and p returns to 0; pages
      // 4 and 5 open a second one, which the check after the loop ends. Sheets is then 2.
      if (p == 0) target_.StartSheet();
      Check(i, pageCount);
      target_.DrawPage(i, CellOf(mode, p, w, h));
      if (p == last) {
        target_.EndSheet();
        ++r_.Sheets;
        p = 0;
      } else {
        ++p;
      }
    }
    if (p > 0) {
      target_.EndSheet();
      ++r_.Sheets;
    }
    target_.EndJob();
    started_ = false;
  }

  // Aborts a job that was started and not ended.
  void AbortIfStarted() noexcept {
    if (started_) target_.AbortJob();
    started_ = false;
  }

 private:
  void Check(int i, int pageCount) {
    if (progress_ == nullptr) return;
    // Progress is shown before the question is asked, so the user sees the line of the page at
    // which a stop takes effect.
    progress_->Printing(i, pageCount);
    if (progress_->StopRequested()) throw Stop{};
  }

  PrintTarget& target_;
  PrintProgress* progress_;
  PrintRun& r_;
  bool started_ = false;
};

}  // namespace

PrintRun RunPrintJob(PrintTarget& target, int pageCount, int printMode, const std::string& jobName,
                     PrintProgress* progress) {
  PrintRun result;
  Run run(target, progress, result);
  try {
    // A stop at this point comes before any job exists: AbortIfStarted then does nothing and the
    // stage remains 0.
    if (progress != nullptr) {
      progress->Preparing(pageCount);
      if (progress->StopRequested()) throw Stop{};
    }
    run.Print(pageCount, printMode, jobName);
    result.Outcome = PrintOutcome::Printed;
  } catch (const Stop&) {
    run.AbortIfStarted();
    result.Outcome = PrintOutcome::Stopped;
  } catch (const std::exception& e) {
    run.AbortIfStarted();
    result.Outcome = PrintOutcome::Failed;
    result.Cause = e.what();
  } catch (...) {
    run.AbortIfStarted();
    result.Outcome = PrintOutcome::Failed;  // nothing to name beyond the stage
  }
  return result;
}

std::string PrintFailureText(const PrintRun& run) {
  std::string text = "印刷に失敗しました.err=" + std::to_string(run.Stage) + "（" + PrintStageName(run.Stage) + "）";
  // The cause is empty when something other than a std::exception was thrown; the message then
  // ends with the stage.
  if (!run.Cause.empty()) text += "\n" + run.Cause;
  return text;
}

JobNaming NameJob(const std::string& outputNameWithoutExtension, const std::string& jobName,
                  const std::string& pageTitle) {
  // For output name "list", job name "job" and title "A", the job runs as "list(A)" and is called
  // "list" afterwards.
  if (pageTitle.empty()) return {jobName, jobName};
  const std::string base = outputNameWithoutExtension.empty() ? jobName : outputNameWithoutExtension;
  return {base + "(" + pageTitle + ")", base};
}

}  // namespace report
