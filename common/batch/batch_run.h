#pragma once
// The continuous calculation of a program's load patterns: the chosen
// patterns one after another, each calculated, a row of its maxima in the
// summary, its report work files written and its chosen outputs made under
// names built from the data file's title and the pattern. This is the run's
// logic without a window: which step comes next, what a failed calculation,
// a failed output or a stop does to the run, the summary rows, the output
// names, the existing-file marks of the settings dialog and the log file.
// The program carries the steps out (its calculation, its summary row, its
// outputs) and yields to the event loop between them.

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

inline constexpr int kMaxPatterns = 50;

// The outputs of a run, in the order the settings dialog lists them and the
// run makes them.
enum class Output { Print = 0, Pdf = 1, Bitmap = 2, Csv = 3, Html = 4, Spreadsheet = 5 };
inline constexpr int kOutputCount = 6;

// The name a message gives the output ("PDF出力", ...).
const char* OutputName(Output output);
// The suffix of the output's file; empty for print and the spreadsheet,
// which write no file of their own.
const char* OutputSuffix(Output output);
// The folder of each file output, as the program keeps them.
using OutputFolderOf = std::function<std::string(Output)>;

using PatternNames = std::array<std::string, kMaxPatterns + 1>;  // 1..50; 0 unused

// What the user chose in the settings dialog when starting a run.
struct RunChoice {
  std::array<bool, kMaxPatterns + 1> Patterns{};  // 1..50; 0 unused
  std::array<bool, kOutputCount> Outputs{};
  bool AddNumber = false;  // the pattern number goes into the output names

  bool Output(batch::Output o) const { return Outputs[static_cast<std::size_t>(o)]; }
  int PatternCount() const;
};

// A text made into one file-name component: path separators, the
// characters the file systems the files travel to refuse, and control
// characters become "_"; a component that would name the folder itself or
// its parent ("", ".", "..") or that ends in a dot or blank is given a "_".
std::string SafeNameComponent(std::string_view text);

// The base name of pattern n's outputs: title(n_name) with the number, or
// title(name) without; the whole name one safe component.
std::string BaseName(const std::string& dataTitle, int pattern, const std::string& patternName, bool addNumber);

// The settings dialog's marks of patterns whose output files exist already.
struct ExistingOutputs {
  std::array<bool, kMaxPatterns + 1> Patterns{};  // red patterns
  bool Any = false;
  std::string Kinds;  // the kinds found, "PDF,CSV"
};
// names: the captions of the pattern boxes 1..50; exists tells whether a
// file is there.
ExistingOutputs FindExistingOutputs(const RunChoice& ticked, const PatternNames& names, const std::string& dataTitle,
                                    const OutputFolderOf& folderOf,
                                    const std::function<bool(const std::string&)>& exists);

// Two named patterns with the same name: the number must go into the
// output names so that their files stay apart.
bool HasDuplicatePatternNames(const PatternNames& names);

// Whether the outputs can write into a folder: a file is written there and
// removed again.
bool CanWriteInto(const std::string& folder);

// ---- Summary ----------------------------------------------------------------

// The summary of the last run as the program keeps it: row 0 the headings,
// row n the texts of pattern n (column 1 its name; empty for a pattern the
// run did not reach), and whether it holds a run.
class SummaryLog {
 public:
  virtual ~SummaryLog() = default;
  virtual std::size_t Columns() const = 0;
  virtual std::span<const std::string> Row(int pattern) const = 0;
  // The texts into row n, as many as it has columns; the rest empty.
  virtual void SetRow(int pattern, std::span<const std::string> texts) = 0;
  virtual bool HoldsRun() const = 0;
  virtual void MarkRun() = 0;

  bool operator==(const SummaryLog&) const = default;
};

// A program's summary of N columns, kept in its model.
template <std::size_t N>
struct SummaryTable final : SummaryLog {
  std::int16_t Flag = 0;  // 1 when the table holds a run
  std::array<std::array<std::string, N>, kMaxPatterns + 1> Texts;

  std::size_t Columns() const override { return N; }
  std::span<const std::string> Row(int pattern) const override { return Texts.at(static_cast<std::size_t>(pattern)); }
  void SetRow(int pattern, std::span<const std::string> texts) override {
    std::array<std::string, N>& row = Texts.at(static_cast<std::size_t>(pattern));
    for (std::size_t c = 0; c < N; ++c) row[c] = c < texts.size() ? texts[c] : std::string();
  }
  bool HoldsRun() const override { return Flag == 1; }
  void MarkRun() override { Flag = 1; }
  bool operator==(const SummaryTable&) const = default;
};

// The mark and the reason of a pattern whose calculation gave no results.
inline constexpr const char* kFailedMark = "計算失敗";
// The reason a pattern refused by the data check gives.
inline constexpr const char* kDataCheckReason = "データチェック";
// The reason a pattern the system refused memory or threads to gives.
inline constexpr const char* kShortOfMemoryReason = "メモリ不足";
// Its row: the name, then the mark and why in the value columns.
std::vector<std::string> FailedRow(const std::string& patternName, const std::string& reason);

// ---- The run ----------------------------------------------------------------

enum class StepKind {
  ShowPattern,  // the pattern made current in the window
  Calculate,    // calculated unless already solved
  Summary,      // its row of maxima
  ReportFiles,  // the report work files of the pattern shown
  Output,       // one chosen output
};

struct Step {
  StepKind Kind = StepKind::ShowPattern;
  int Pattern = 0;
  int Ordinal = 0;  // 1 for the first chosen pattern
  batch::Output Output = batch::Output::Print;
};

enum class End {
  Running,
  Completed,  // every chosen pattern done
  Stopped,    // the user stopped it; the summary holds what was done
  Refused,    // a calculation was refused before it started: the command ends
};

// The run's order and bookkeeping. Each pattern goes through ShowPattern,
// Calculate, Summary, ReportFiles and its chosen outputs; the window reports
// how each step ended. The summary rows of the run go into the log, whose
// rows 1..50 the run clears when it starts and which holds a run once the
// run has ended normally or by a stop.
class BatchRun {
 public:
  BatchRun(const RunChoice& choice, SummaryLog& log, std::span<const std::string> headings);

  // The step to carry out now; none once the run has ended.
  std::optional<Step> Current() const { return step_; }
  batch::End End() const { return end_; }
  const RunChoice& Choice() const { return choice_; }

  // The step went as it should.
  void StepDone();
  // The calculation gave no results that can be used: the pattern's row is
  // marked failed and its outputs are skipped.
  void CalculationFailed(const std::string& patternName, const std::string& reason);
  // The data check refused the pattern (refusal: its message): marked
  // failed as above, and the run goes on with the next pattern.
  void DataCheckFailed(const std::string& patternName, const std::string& refusal);
  // The summary step with the pattern's row (column 1 its name).
  void SummaryDone(std::span<const std::string> row);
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
  bool WroteOutput(batch::Output o) const { return wrote_[static_cast<std::size_t>(o)]; }

 private:
  void Advance();
  void NextPattern();
  void Finish(batch::End end);
  // The pattern's row marked failed with the reason, the note kept for the
  // end of the run, and on to the next pattern.
  void PatternFailed(const std::string& patternName, const std::string& reason, const std::string& note);
  std::string PatternLabel() const;

  RunChoice choice_;
  SummaryLog& log_;
  std::vector<int> patterns_;  // chosen, ascending
  std::vector<batch::Output> outputs_;
  int count_ = 0;
  std::size_t patternIndex_ = 0;
  std::optional<Step> step_;
  std::size_t outputIndex_ = 0;
  int progress_ = 0;
  batch::End end_ = batch::End::Running;
  std::vector<std::string> notes_;
  std::vector<int> failed_;
  std::vector<std::string> failedLabels_;
  std::array<bool, kOutputCount> wrote_{};
  std::array<bool, kOutputCount> unavailableNoted_{};
  std::string currentName_;
};

// ---- Log ----------------------------------------------------------------------

// What the settings dialog and the log keep between runs for the rest of
// the program run.
struct DialogSession {
  std::array<bool, kMaxPatterns + 1> KeptPatterns{};  // the last start's pattern choice
  bool KeptAddNumber = false;
  std::vector<int> KeptWidths;  // summary grid columns in twips; empty when none kept
  std::string RunStamp;         // end of the last run, YYMMDDHHNNSS
  std::string LogTitle;         // file name of the last saved log
};

// The run stamp of a run that ended at t: YYMMDDHHNNSS.
std::string RunStamp(const std::tm& t);
// The log file name the save dialog proposes: the title without a
// trailing extension, "_Batch" and the stamp. The title itself is left as
// it is.
std::string LogProposedName(const std::string& dataTitle, const std::string& stamp);
// The lines of the log file: the title line, the data file line, the
// headings, then one line of the summary's columns for each named row of
// the last run. A comma inside a text would shift the fields: it is
// written full width.
std::vector<std::string> LogLines(const SummaryLog& log, const std::string& dataTitle);

}  // namespace batch
