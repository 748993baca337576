/*
 * Drives a batch calculation as a state machine: the caller reads the current step, carries it out
 * and reports how it ended. The constructor lists the chosen patterns and outputs, and each report
 * then leads through Advance or NextPattern to the next step, or to Finish, which empties the
 * step. From then on further reports change nothing. Helpers around the run build output names,
 * find existing files, probe a folder and turn the summary rows that the run stored into log
 * lines.
 */
#include "common/batch/batch_run.h"

#include <exception>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace batch {

namespace {

// Indexed by the numeric value of Output, like the two tables below, so the entries must keep the
// order of the enum.
constexpr std::array<const char*, kOutputCount> kOutputNames{"印刷",    "PDF出力",  "BMP出力",
                                                             "CSV出力", "HTML出力", "EXCEL出力"};
constexpr std::array<const char*, kOutputCount> kOutputSuffixes{"", ".pdf", ".bmp", ".csv", ".htm", ""};
// The kinds whose existing files the settings dialog marks, as its
// question lists them.
constexpr std::array<const char*, kOutputCount> kExistingKindNames{"", "PDF", "BMP", "CSV", "HTML", ""};

// ProgressMax in the class multiplies by a literal 120; both must change together or the bar no
// longer ends at its maximum.
constexpr int kUnitsPerPattern = 120;
constexpr const char* kWriteTestFile = "VORMIND_TEMP.TXT";

// Taking the byte unsigned keeps values from 0x80 up out of the control range below 0x20.
bool ReservedInName(unsigned char c) {
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      return c < 0x20 || c == 0x7F;
  }
}

// A log field: a comma would shift every field after it.
std::string LogField(const std::string& text) { return basic::Replace(text, ",", "，"); }

}  // namespace

const char* OutputName(Output output) { return kOutputNames[static_cast<std::size_t>(output)]; }
const char* OutputSuffix(Output output) { return kOutputSuffixes[static_cast<std::size_t>(output)]; }

int RunChoice::PatternCount() const {
  int n = 0;
  for (int k = 1; k <= kMaxPatterns; ++k) n += Patterns[static_cast<std::size_t>(k)] ? 1 : 0;
  return n;
}

// Walks whole UTF-8 characters and tests only single bytes, so multi-byte text is copied
// unchanged: "a/b:c" becomes "a_b_c".
std::string SafeNameComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = basic::Utf8CharLength(text, i);
    if (n == 1 && ReservedInName(static_cast<unsigned char>(text[i]))) {
      out += '_';
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  // The empty case must return here, because back() below needs at least one character. ".."
  // becomes ".._".
  if (out.empty() || out == "." || out == "..") return out + "_";
  if (out.back() == '.' || out.back() == ' ') out += '_';
  return out;
}

// Title "Roof", pattern 3 and name "Wind" give "Roof(3_Wind)", or "Roof(Wind)" without the number.
// Cleaning comes last so that separators in the title or the name are replaced too.
std::string BaseName(const std::string& dataTitle, int pattern, const std::string& patternName, bool addNumber) {
  std::string name = dataTitle + "(";
  if (addNumber) name += std::to_string(pattern) + "_";
  name += patternName + ")";
  return SafeNameComponent(name);
}

bool HasDuplicatePatternNames(const PatternNames& names) {
  std::set<std::string> seen;
  for (int k = 1; k <= kMaxPatterns; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    // Unnamed patterns are skipped, so several empty names are no duplicate. insert reports false
    // when the name is already in the set.
    if (!name.empty() && !seen.insert(name).second) return true;
  }
  return false;
}

ExistingOutputs FindExistingOutputs(const RunChoice& ticked, const PatternNames& names, const std::string& dataTitle,
                                    const OutputFolderOf& folderOf,
                                    const std::function<bool(const std::string&)>& exists) {
  ExistingOutputs found;
  std::array<bool, kOutputCount> kinds{};
  for (int k = 1; k <= kMaxPatterns; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (!ticked.Patterns[slot]) continue;
    const std::string base = BaseName(dataTitle, k, names[slot], ticked.AddNumber);
    // Print and the spreadsheet are left out because they have no file suffix to look for.
    for (const Output o : {Output::Pdf, Output::Bitmap, Output::Csv, Output::Html}) {
      if (!ticked.Output(o)) continue;
      const std::string path = (std::filesystem::path(folderOf(o)) / (base + OutputSuffix(o))).string();
      if (exists(path)) {
        found.Patterns[slot] = true;
        found.Any = true;
        kinds[static_cast<std::size_t>(o)] = true;
      }
    }
  }
  // The kinds are joined only after all patterns were checked, so each appears once and in enum
  // order: PDF files for patterns 2 and 5 and a CSV for 5 give "PDF,CSV".
  for (std::size_t o = 0; o < kinds.size(); ++o) {
    if (!kinds[o]) continue;
    if (!found.Kinds.empty()) found.Kinds += ",";
    found.Kinds += kExistingKindNames[o];
  }
  return found;
}

bool CanWriteInto(const std::string& folder) {
  // An empty folder would make the probe a relative path and test the current directory instead.
  if (folder.empty()) return false;
  const std::string probe = (std::filesystem::path(folder) / kWriteTestFile).string();
  try {
    textfile::WriteTextFile(probe, "書き込みチェック\r\n");
  } catch (const std::exception&) {
    return false;
  }
  // The error_code overload does not throw on a file system error, so a probe that cannot be
  // removed still counts as a successful write.
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return true;
}

std::vector<std::string> FailedRow(const std::string& patternName, const std::string& reason) {
  return {"", patternName, kFailedMark, reason};
}

// ---- The run ----------------------------------------------------------------

BatchRun::BatchRun(const RunChoice& choice, SummaryLog& log, std::span<const std::string> headings)
    : choice_(choice), log_(log) {
  // Patterns 2 and 5 become entries 0 and 1 here, and later Ordinals 1 and 2. Progress counts by
  // Ordinal, not by pattern number.
  for (int k = 1; k <= kMaxPatterns; ++k) {
    if (choice.Patterns[static_cast<std::size_t>(k)]) patterns_.push_back(k);
  }
  for (int o = 0; o < kOutputCount; ++o) {
    if (choice.Outputs[static_cast<std::size_t>(o)]) outputs_.push_back(static_cast<batch::Output>(o));
  }
  count_ = static_cast<int>(patterns_.size());
  log_.SetRow(0, headings);
  for (int k = 1; k <= kMaxPatterns; ++k) log_.SetRow(k, {});
  // With no pattern chosen this finishes the run as Completed at once, so Current is empty from
  // the start.
  NextPattern();
}

void BatchRun::NextPattern() {
  if (patternIndex_ >= patterns_.size()) {
    Finish(batch::End::Completed);
    return;
  }
  Step s;
  s.Kind = StepKind::ShowPattern;
  s.Pattern = patterns_[patternIndex_];
  s.Ordinal = static_cast<int>(patternIndex_) + 1;
  step_ = s;
  outputIndex_ = 0;
  // Cleared so that a label built before the new pattern's name is known does not carry the
  // previous name.
  currentName_.clear();
  ++patternIndex_;
}

void BatchRun::Finish(batch::End end) {
  step_.reset();
  end_ = end;
  // A refused run does not mark the log as holding a run.
  if (end == batch::End::Completed || end == batch::End::Stopped) log_.MarkRun();
}

std::string BatchRun::PatternLabel() const {
  std::string label = "荷重パターン" + std::to_string(step_ ? step_->Pattern : 0);
  if (!currentName_.empty()) label += "（" + currentName_ + "）";
  return label;
}

void BatchRun::Advance() {
  if (!step_) return;
  // Refers to the stored step, which is edited in place. NextPattern replaces or empties that
  // step, so s must not be used after it.
  Step& s = *step_;
  const int base = (s.Ordinal - 1) * kUnitsPerPattern;
  switch (s.Kind) {
    case StepKind::ShowPattern:
      progress_ = base;
      s.Kind = StepKind::Calculate;
      return;
    case StepKind::Calculate:
      progress_ = base + 100;
      s.Kind = StepKind::Summary;
      return;
    case StepKind::Summary:
      s.Kind = StepKind::ReportFiles;
      return;
    case StepKind::ReportFiles:
      // 105 of the pattern's 120 units; the calculation alone accounts for the first 100.
      progress_ = base + kUnitsPerPattern - 15;
      break;
    case StepKind::Output: {
      // Print, PDF, bitmap and CSV move the bar to 108, 111, 114 and 117
      // units of the pattern.
      const int o = static_cast<int>(s.Output);
      // For PDF (1) in the second pattern this is 120 + 120 - 12 + 3 = 231. HTML and the
      // spreadsheet leave the bar where it is.
      if (o <= static_cast<int>(batch::Output::Csv)) progress_ = base + kUnitsPerPattern - 12 + 3 * o;
      ++outputIndex_;
      break;
    }
  }
  // Work files arrive here with index 0 and so start the first chosen output; a finished output
  // has already moved the index on.
  if (outputIndex_ < outputs_.size()) {
    s.Kind = StepKind::Output;
    s.Output = outputs_[outputIndex_];
    return;
  }
  progress_ = base + kUnitsPerPattern;
  NextPattern();
}

void BatchRun::StepDone() {
  // Recorded before Advance, which overwrites the step's output with the next one.
  if (step_ && step_->Kind == StepKind::Output) wrote_[static_cast<std::size_t>(step_->Output)] = true;
  Advance();
}

// Ignored outside the summary step. StepDone would also leave that step, but without storing a row
// or the name that later notes use.
void BatchRun::SummaryDone(std::span<const std::string> row) {
  if (!step_ || step_->Kind != StepKind::Summary) return;
  currentName_ = row.size() > 1 ? row[1] : std::string();
  log_.SetRow(step_->Pattern, row);
  Advance();
}

void BatchRun::PatternFailed(const std::string& patternName, const std::string& reason, const std::string& note) {
  if (!step_) return;
  // The name must be set before the labels are built, and the labels before NextPattern, which
  // clears the name and changes the step.
  currentName_ = patternName;
  const int pattern = step_->Pattern;
  log_.SetRow(pattern, FailedRow(patternName, reason));
  failed_.push_back(pattern);
  failedLabels_.push_back(PatternLabel());
  notes_.push_back(PatternLabel() + "：" + note);
  progress_ = step_->Ordinal * kUnitsPerPattern;
  NextPattern();
}

void BatchRun::CalculationFailed(const std::string& patternName, const std::string& reason) {
  PatternFailed(patternName, reason,
                "計算結果が得られなかったため出力しませんでした．" + (reason.empty() ? std::string() : "（" + reason + "）"));
}

void BatchRun::DataCheckFailed(const std::string& patternName, const std::string& refusal) {
  // The row gets the fixed short reason; the refusal text itself goes only into the note.
  PatternFailed(patternName, kDataCheckReason,
                "データチェックで計算できなかったため出力しませんでした．" +
                    (refusal.empty() ? std::string() : "（" + refusal + "）"));
}

std::string BatchRun::FailedPatternsLine() const {
  if (failedLabels_.empty()) return {};
  std::string line = "計算できなかった荷重パターンが" + std::to_string(failedLabels_.size()) + "個あります：";
  for (std::size_t i = 0; i < failedLabels_.size(); ++i) line += (i == 0 ? "" : "、") + failedLabels_[i];
  return line;
}

void BatchRun::StepFailed(const std::string& cause) {
  if (!step_) return;
  const std::string what =
      step_->Kind == StepKind::Output ? OutputName(step_->Output) : std::string("作業ファイルの書き込み");
  notes_.push_back(PatternLabel() + "：" + what + "に失敗しました．" + (cause.empty() ? "" : "（" + cause + "）"));
  if (step_->Kind == StepKind::ReportFiles) {
    // Without its work files the pattern's outputs would show another
    // pattern's report.
    progress_ = step_->Ordinal * kUnitsPerPattern;
    NextPattern();
    return;
  }
  Advance();
}

void BatchRun::OutputUnavailable() {
  if (!step_ || step_->Kind != StepKind::Output) return;
  const auto o = static_cast<std::size_t>(step_->Output);
  // The flag is kept per output kind, so a kind chosen for ten patterns gives one note, while the
  // run still advances each time.
  if (!unavailableNoted_[o]) {
    unavailableNoted_[o] = true;
    notes_.push_back(std::string(OutputName(step_->Output)) + "はこの環境では利用できないため出力しませんでした．");
  }
  Advance();
}

void BatchRun::Stop() {
  // Only a running batch can end, so a late stop cannot turn Completed or Refused into Stopped.
  if (end_ == batch::End::Running) Finish(batch::End::Stopped);
}

void BatchRun::Refuse() {
  if (end_ == batch::End::Running) Finish(batch::End::Refused);
}

// ---- Log ------------------------------------------------------------------

std::string RunStamp(const std::tm& t) {
  std::string stamp;
  for (const int v : {(t.tm_year + 1900) % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}) {
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 give "25" and "03". The double
    // remainder keeps even a negative value within two digits: -1 gives 99.
    const int two = ((v % 100) + 100) % 100;
    stamp += static_cast<char>('0' + two / 10);
    stamp += static_cast<char>('0' + two % 10);
  }
  return stamp;
}

std::string LogProposedName(const std::string& dataTitle, const std::string& stamp) {
  return text::CutExtension(dataTitle) + "_Batch" + stamp;
}

std::vector<std::string> LogLines(const SummaryLog& log, const std::string& dataTitle) {
  std::vector<std::string> lines;
  lines.push_back("VORMINDゼンク構造解析12連続計算ログ");
  lines.push_back("データファイル名=," + LogField(dataTitle));
  const std::size_t columns = log.Columns();
  const std::span<const std::string> headings = log.Row(0);
  // Column 0 is not written; "No" and the pattern number take its place. The column count is
  // tested before headings[1] is read.
  std::string heading = "No," + LogField(columns > 1 && !headings[1].empty() ? headings[1] : "荷重パターン名");
  for (std::size_t c = 2; c < columns; ++c) heading += "," + LogField(headings[c]);
  lines.push_back(heading);
  for (int k = 1; k <= kMaxPatterns; ++k) {
    const std::span<const std::string> row = log.Row(k);
    // A row without a name belongs to no listed pattern, such as one the run cleared and never
    // filled.
    if (columns < 2 || row[1].empty()) continue;
    std::string line = " " + std::to_string(k);
    // Row 3 with "Wind" and "1,5" becomes " 3,Wind,1，5", so the comma inside the value does not
    // open a new field.
    for (std::size_t c = 1; c < columns; ++c) line += "," + LogField(row[c]);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace batch
