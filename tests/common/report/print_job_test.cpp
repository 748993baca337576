// Printing without a printer: the sheets and cells each print layout gives,
// the stop between pages, failures with the stage they reached, and the
// print job's name.

#include "common/report/print_job.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace report {
namespace {

// The expected cells below are built from these whole numbers and compared exactly. Both are even,
// so the halves used for two and four pages a sheet are whole too: 5953 and 8419.
constexpr double kW = 11906, kH = 16838;  // A4 portrait in twips

// A print target that writes down what it is asked to do and fails where
// told to.
class RecordingTarget : public PrintTarget {
 public:
  // One size lies above its whole number and the other below, so only rounding to the nearest
  // gives both: 11906.4 goes down to 11906 and 16837.6 up to 16838. Cutting off the fraction would
  // give 16837 and fail the cell comparison.
  double PaperWidth() override { return kW + 0.4; }  // rounded to whole twips
  double PaperHeight() override { return kH - 0.4; }
  // The entry is written before the throw, so a job that fails to start still leaves its "job"
  // line in the log.
  void StartJob(const std::string& name) override {
    Log.push_back("job " + name);
    if (FailOnStart) throw std::runtime_error("no printer");
  }
  void StartSheet() override { Log.push_back("sheet"); }
  // Throws before it records anything, so the failing page leaves neither a log entry nor a cell.
  // Indexes count from zero, and the default of -1 matches no page.
  void DrawPage(int index, const SheetCell& cell) override {
    if (index == FailOnPage) throw std::runtime_error("the printer went away");
    Log.push_back("page " + std::to_string(index));
    Cells.push_back(cell);
  }
  void EndSheet() override { Log.push_back("end sheet"); }
  void EndJob() override { Log.push_back("end job"); }
  void AbortJob() noexcept override { Log.push_back("abort"); }

  // Counts whole entries equal to "sheet"; "end sheet" is a different string and is not counted.
  int Sheets() const { return static_cast<int>(std::count(Log.begin(), Log.end(), "sheet")); }
  bool Has(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }

  std::vector<std::string> Log;
  std::vector<SheetCell> Cells;
  int FailOnPage = -1;
  bool FailOnStart = false;
};

// Stops when asked for page StopBefore.
class Progress : public PrintProgress {
 public:
  void Preparing(int pageCount) override { Lines.push_back(PreparingLine(pageCount)); }
  void Printing(int index, int pageCount) override {
    Lines.push_back(PrintingLine(index, pageCount));
    current_ = index;
  }
  // Compares with the page last announced through Printing, so a page is held back only if the job
  // announces it first and asks about stopping afterwards.
  bool StopRequested() override { return current_ == StopBefore; }
  std::vector<std::string> Lines;
  // Differs from the -1 that current_ starts with, so by default no stop is requested, even before
  // the first page is announced.
  int StopBefore = -2;

 private:
  int current_ = -1;
};

TEST(PrintJob, EachLayoutFillsItsSheetsInItsOrder) {
  const double hw = kW / 2, hh = kH / 2;
  const SheetCell tl{0, 0, hw, hh}, bl{0, hh, hw, hh}, tr{hw, 0, hw, hh}, br{hw, hh, hw, hh};
  struct Case {
    int mode, pages, sheets;
    std::vector<SheetCell> cells;
  };
  // Sheets are the pages divided by the cells a sheet, rounded up: 5 pages at two a sheet give 3.
  // Modes 2 and 3 both put four on a sheet; three pages tell them apart, as 2 goes down the left
  // column first and 3 along the top row. No pages still gives a job that starts and ends, without
  // a sheet.
  const Case cases[] = {
      {0, 2, 2, {{0, 0, kW, kH}, {0, 0, kW, kH}}},
      // Page 5 alone in the left half of the third sheet.
      {1, 5, 3, {{0, 0, hw, kH}, {hw, 0, hw, kH}, {0, 0, hw, kH}, {hw, 0, hw, kH}, {0, 0, hw, kH}}},
      {2, 3, 1, {tl, bl, tr}},
      {3, 3, 1, {tl, tr, bl}},
      {2, 8, 2, {tl, bl, tr, br, tl, bl, tr, br}},
      {0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    RecordingTarget target;
    const PrintRun run = RunPrintJob(target, c.pages, c.mode, "frame1", nullptr);
    EXPECT_EQ(run.Outcome, PrintOutcome::Printed) << c.mode << "/" << c.pages;
    EXPECT_EQ(target.Sheets(), c.sheets) << c.mode << "/" << c.pages;
    EXPECT_EQ(run.Sheets, c.sheets);
    EXPECT_EQ(target.Cells, c.cells) << c.mode << "/" << c.pages;
    EXPECT_EQ(target.Log.front(), "job frame1");
    EXPECT_EQ(target.Log.back(), "end job");
    EXPECT_FALSE(target.Has("abort"));
  }
}

TEST(PrintJob, AStopBetweenPagesAbortsTheJobBeforeTheNextPage) {
  // Index 2 opens the second sheet in mode 1 but is the third cell of the first sheet in mode 2,
  // so the stop is also tried with a sheet partly filled.
  for (const int mode : {0, 1, 2}) {
    RecordingTarget target;
    Progress progress;
    progress.StopBefore = 2;
    const PrintRun run = RunPrintJob(target, 5, mode, "job", &progress);
    EXPECT_EQ(run.Outcome, PrintOutcome::Stopped) << mode;
    EXPECT_TRUE(target.Has("page 1"));
    EXPECT_FALSE(target.Has("page 2")) << "page 3 is never drawn";
    EXPECT_TRUE(target.Has("abort"));
    EXPECT_FALSE(target.Has("end job"));
  }
}

TEST(PrintJob, TheProgressLinesCountFromOne) {
  RecordingTarget target;
  Progress progress;
  RunPrintJob(target, 12, 0, "job", &progress);
  // One preparing line and twelve printing lines, so Lines[3] belongs to the page with index 2.
  ASSERT_EQ(progress.Lines.size(), 13u);
  EXPECT_EQ(progress.Lines[0], "現在1 / 12 を準備中です。");
  EXPECT_EQ(progress.Lines[3], "現在3 / 12 を印刷中です。");
  Progress none;
  RunPrintJob(target, 0, 0, "job", &none);
  EXPECT_EQ(none.Lines, std::vector<std::string>{"現在1 / 0 を準備中です。"});
  EXPECT_EQ(PrinterLine("office"), "officeで印刷中です。");
}

TEST(PrintJob, AFailureAbortsAStartedJobAndNamesItsStage) {
  struct Case {
    int mode, failOnPage;
    bool failOnStart;
    int stage;
    bool aborted;
  };
  // Each failing index lies within the four pages printed, so the failure is reached; the reported
  // stage depends on the layout, and a failed start has its own.
  const Case cases[] = {
      {0, 1, false, 7, true},   // a page drawn on one page a sheet
      {2, 3, false, 13, true},  // anywhere in four pages a sheet
      {1, 0, false, 12, true},
      {0, -1, true, 2, false},  // the job never started: nothing to abort
  };
  for (const Case& c : cases) {
    RecordingTarget target;
    target.FailOnPage = c.failOnPage;
    target.FailOnStart = c.failOnStart;
    const PrintRun run = RunPrintJob(target, 4, c.mode, "job", nullptr);
    EXPECT_EQ(run.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(run.Stage, c.stage) << c.mode;
    EXPECT_EQ(target.Has("abort"), c.aborted) << c.mode;
    EXPECT_FALSE(target.Has("end job"));
    const std::string text = PrintFailureText(run);
    // rfind from position 0 tests that the text starts with the prefix. The bracket straight after
    // the number makes the whole number match, so 1 could not pass for 12.
    EXPECT_EQ(text.rfind("印刷に失敗しました.err=" + std::to_string(c.stage) + "（", 0), 0u) << text;
    // The failure's own words follow the stage.
    EXPECT_NE(text.find(c.failOnStart ? "\nno printer" : "\nthe printer went away"), std::string::npos) << text;
  }
}

TEST(PrintJob, TheJobNameCarriesThePageForOnePrintAndDropsOnlyThatSuffix) {
  struct Case {
    const char* output;
    const char* job;
    const char* title;
    const char* during;
    const char* after;
  };
  // The output name is used first and the job name when that is empty. Taking the title off again
  // removes one suffix only: "a(b)(b)" goes back to "a(b)", not "a". With an empty title the job
  // name stays as it was and the output name is not used.
  const Case cases[] = {
      {"frame1", "VORMIND", "節点データ", "frame1(節点データ)", "frame1"},
      {"a(b)", "VORMIND", "b", "a(b)(b)", "a(b)"},  // the name's own parentheses stay
      {"", "D", "節点データ", "D(節点データ)", "D"},
      {"", "", "節点データ", "(節点データ)", ""},
      {"frame1", "old", "", "old", "old"},
  };
  for (const Case& c : cases) {
    const JobNaming n = NameJob(c.output, c.job, c.title);
    EXPECT_EQ(n.During, c.during);
    EXPECT_EQ(n.After, c.after);
  }
}

}  // namespace
}  // namespace report
