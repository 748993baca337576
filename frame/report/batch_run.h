#pragma once
// The continuous calculation: the chosen load patterns one after another,
// each calculated unless already solved, a row of maxima for each in the
// summary, the report work files written and the chosen outputs made under
// names built from the data file's title and the pattern. This is the run's
// logic without a window: which step comes next, what a failed calculation,
// a failed output or a stop does to the run, the summary rows, the output
// names, the existing-file marks of the settings dialog and the log file.
// The window carries the steps out and yields to the event loop between
// them.

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"

namespace frame {

struct FrameModel;
struct FrameSession;
struct FrameSettings;
struct ResultView;
struct OutputFolders;

// The outputs of a run, in the order the settings dialog lists them and the
// run makes them.
enum class BatchOutput { Print = 0, Pdf = 1, Bitmap = 2, Csv = 3, Html = 4, Spreadsheet = 5 };
inline constexpr int kBatchOutputCount = 6;

// The name a message gives the output ("PDF出力", ...).
const char* BatchOutputName(BatchOutput output);
// The suffix of the output's file; empty for print and the spreadsheet,
// which write no file of their own.
const char* BatchOutputSuffix(BatchOutput output);
// The folder of a file output; empty for print and the spreadsheet.
std::string BatchOutputFolder(const OutputFolders& folders, BatchOutput output);

// What the user chose in the settings dialog when starting a run.
struct BatchRunChoice {
  std::array<bool, kMaxLoadPatterns + 1> Patterns{};  // 1..50; 0 unused
  std::array<bool, kBatchOutputCount> Outputs{};
  bool AddNumber = false;  // the pattern number goes into the output names

  bool Output(BatchOutput o) const { return Outputs[static_cast<std::size_t>(o)]; }
  int PatternCount() const;
};

// A text made into one file-name component: path separators, the
// characters the file systems the files travel to refuse, and control
// characters become "_"; a component that would name the folder itself or
// its parent ("", ".", "..") or that ends in a dot or blank is given a "_".
std::string SafeNameComponent(std::string_view text);

// The base name of pattern n's outputs: title(n_name) with the number, or
// title(name) without; the whole name one safe component.
std::string BatchBaseName(const std::string& dataTitle, int pattern, const std::string& patternName,
                          bool addNumber);

// The settings dialog's marks of patterns whose output files exist already.
struct ExistingOutputs {
  std::array<bool, kMaxLoadPatterns + 1> Patterns{};  // red patterns
  bool Any = false;
  std::string Kinds;  // the kinds found, "PDF,CSV"
};
// names: the captions of the pattern boxes 1..50; exists tells whether a
// file is there.
ExistingOutputs FindExistingOutputs(const BatchRunChoice& ticked, const std::array<std::string, kMaxLoadPatterns + 1>& names,
                                    const std::string& dataTitle, const OutputFolders& folders,
                                    const std::function<bool(const std::string&)>& exists);

// Two named patterns with the same name: the number must go into the
// output names so that their files stay apart.
bool HasDuplicatePatternNames(const std::array<std::string, kMaxLoadPatterns + 1>& names);

// What the settings dialog and the log keep between runs for the rest of
// the program run; the output choice and the folders stay in the settings.
struct BatchSession {
  std::array<bool, kMaxLoadPatterns + 1> KeptPatterns{};  // the last start's pattern choice
  bool KeptAddNumber = false;
  std::array<int, 8> KeptWidths{};  // summary grid columns in twips; 0 when none kept
  std::string RunStamp;             // end of the last run, YYMMDDHHNNSS
  std::string LogTitle;             // file name of the last saved log
};

// ---- Summary ----------------------------------------------------------------

using BatchSummaryRow = std::array<std::string, 8>;

// Row 0 of the summary: the headings with the units shown now.
BatchSummaryRow BatchSummaryHeadings(const FrameModel& model, const FrameSettings& settings, const ResultView& pages);
// The row of the current pattern as the result pages show it: the pattern
// name, the largest total displacement, bending stress and shear stress,
// the largest compressive and tensile axial force and the largest reaction.
BatchSummaryRow BatchSummaryRowOf(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                                  const std::string& patternName);
// The row of a pattern whose calculation gave no results: the name, then
// the mark and why in the value columns.
inline constexpr const char* kBatchFailedMark = "計算失敗";
// The reason a pattern refused by the data check gives.
inline constexpr const char* kBatchDataCheckReason = "データチェック";
BatchSummaryRow BatchFailedRow(const std::string& patternName, const std::string& reason);

// ---- The run ------------------------------------------------------------------

enum class BatchStepKind {
  ShowPattern,  // the pattern made current in the window
  Calculate,    // calculated unless already solved
  Summary,      // its row of maxima
  ReportFiles,  // the report work files of the pattern shown
  Output,       // one chosen output
};

struct BatchStep {
  BatchStepKind Kind = BatchStepKind::ShowPattern;
  int Pattern = 0;
  int Ordinal = 0;  // 1 for the first chosen pattern
  BatchOutput Output = BatchOutput::Print;
};

enum class BatchEnd {
  Running,
  Completed,  // every chosen pattern done
  Stopped,    // the user stopped it; the summary holds what was done
  Refused,    // a calculation was refused before it started: the command ends
};

// The run's order and bookkeeping. Each pattern goes through ShowPattern,
// Calculate, Summary, ReportFiles and its chosen outputs; the window reports
// how each step ended. The summary rows of the run live in the log, whose
// rows 1..50 the run clears when it starts and which becomes valid once the
// run has ended normally or by a stop.
class BatchRun {
 public:
  BatchRun(const BatchRunChoice& choice, BatchLog& log, const BatchSummaryRow& headings);

  // The step to carry out now; none once the run has ended.
  std::optional<BatchStep> Current() const;
  BatchEnd End() const { return end_; }
  const BatchRunChoice& Choice() const { return choice_; }

  // The step went as it should.
  void StepDone();
  // The calculation gave no results that can be used: the pattern's row is
  // marked failed and its outputs are skipped.
  void CalculationFailed(const std::string& patternName, const std::string& reason);
  // The data check refused the pattern (refusal: its message): marked
  // failed as above, and the run goes on with the next pattern.
  void DataCheckFailed(const std::string& patternName, const std::string& refusal);
  // The summary step with the pattern's row.
  void SummaryDone(const BatchSummaryRow& row);
  // A step that failed (the work files, an output): the failure is noted
  // with the pattern and the name of what failed, and the run goes on. The
  // outputs of the pattern are skipped when its work files failed.
  void StepFailed(const std::string& cause);
  // An output that this build cannot make: noted once per run.
  void OutputUnavailable();
  // The stop button (stop flag 1) ends the run after the step going on.
  void Stop();
  // A calculation refused before it started (stop flag 2).
  void Refuse();

  // The overall progress: 120 units per chosen pattern; the value the bar
  // shows once the current step is done.
  int ProgressMax() const { return count_ * 120; }
  int ProgressValue() const { return progress_; }

  // What went wrong, in order, for the message at the end of the run.
  const std::vector<std::string>& Notes() const { return notes_; }
  // Patterns whose calculation failed.
  const std::vector<int>& FailedPatterns() const { return failed_; }
  // The line that opens the message at the end of the run when patterns
  // failed: which they were; empty when none did.
  std::string FailedPatternsLine() const;
  // Whether an output was made for at least one pattern of the run, so
  // that the end of the run can say what it wrote.
  bool WroteOutput(BatchOutput o) const { return wrote_[static_cast<std::size_t>(o)]; }

 private:
  void Advance();
  void NextPattern();
  void Finish(BatchEnd end);
  // The pattern's row marked failed with the reason, the note kept for the
  // end of the run, and on to the next pattern.
  void PatternFailed(const std::string& patternName, const std::string& reason, const std::string& note);
  std::string PatternLabel() const;

  BatchRunChoice choice_;
  BatchLog& log_;
  std::vector<int> patterns_;  // chosen, ascending
  std::vector<BatchOutput> outputs_;
  int count_ = 0;
  std::size_t patternIndex_ = 0;
  std::optional<BatchStep> step_;
  std::size_t outputIndex_ = 0;
  int progress_ = 0;
  BatchEnd end_ = BatchEnd::Running;
  std::vector<std::string> notes_;
  std::vector<int> failed_;
  std::vector<std::string> failedLabels_;
  std::array<bool, kBatchOutputCount> wrote_{};
  std::array<bool, kBatchOutputCount> unavailableNoted_{};
  std::string currentName_;
};

// ---- Log ----------------------------------------------------------------------

// The run stamp of a run that ended at t: YYMMDDHHNNSS.
std::string BatchRunStamp(const std::tm& t);
// The log file name the save dialog proposes: the title without a
// trailing extension, "_Batch" and the stamp. The title itself is left as
// it is.
std::string BatchLogProposedName(const std::string& dataTitle, const std::string& stamp);
// The lines of the log file: the title line, the data file line, the
// headings, then one line of eight fields for each named row of the last
// run. A comma inside a text would shift the fields: it is written full
// width.
std::vector<std::string> BatchLogLines(const BatchLog& log, const std::string& dataTitle);

}  // namespace frame
