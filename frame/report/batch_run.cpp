#include "frame/report/batch_run.h"

#include <exception>
#include <filesystem>
#include <set>

#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/text/split_fields.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/result_view.h"
#include "frame/document/unit_labels.h"
#include "frame/results/result_source.h"

namespace frame {

namespace {

constexpr std::array<const char*, kBatchOutputCount> kOutputNames{"印刷",     "PDF出力",  "BMP出力",
                                                                  "CSV出力",  "HTML出力", "EXCEL出力"};
constexpr std::array<const char*, kBatchOutputCount> kOutputSuffixes{"", ".pdf", ".bmp", ".csv", ".htm", ""};
// The kinds whose existing files the settings dialog marks, as its
// question lists them.
constexpr std::array<const char*, kBatchOutputCount> kExistingKindNames{"", "PDF", "BMP", "CSV", "HTML", ""};

constexpr int kUnitsPerPattern = 120;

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

const char* BatchOutputName(BatchOutput output) { return kOutputNames[static_cast<std::size_t>(output)]; }
const char* BatchOutputSuffix(BatchOutput output) { return kOutputSuffixes[static_cast<std::size_t>(output)]; }

std::string BatchOutputFolder(const OutputFolders& folders, BatchOutput output) {
  switch (output) {
    case BatchOutput::Pdf: return folders.PdfDir;
    case BatchOutput::Bitmap: return folders.BmpDir;
    case BatchOutput::Csv: return folders.CsvDir;
    case BatchOutput::Html: return folders.HtmlDir;
    default: return {};
  }
}

int BatchRunChoice::PatternCount() const {
  int n = 0;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) n += Patterns[static_cast<std::size_t>(k)] ? 1 : 0;
  return n;
}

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
  if (out.empty() || out == "." || out == "..") return out + "_";
  if (out.back() == '.' || out.back() == ' ') out += '_';
  return out;
}

std::string BatchBaseName(const std::string& dataTitle, int pattern, const std::string& patternName,
                          bool addNumber) {
  std::string name = dataTitle + "(";
  if (addNumber) name += std::to_string(pattern) + "_";
  name += patternName + ")";
  return SafeNameComponent(name);
}

bool HasDuplicatePatternNames(const std::array<std::string, kMaxLoadPatterns + 1>& names) {
  std::set<std::string> seen;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    if (!name.empty() && !seen.insert(name).second) return true;
  }
  return false;
}

ExistingOutputs FindExistingOutputs(const BatchRunChoice& ticked,
                                    const std::array<std::string, kMaxLoadPatterns + 1>& names,
                                    const std::string& dataTitle, const OutputFolders& folders,
                                    const std::function<bool(const std::string&)>& exists) {
  ExistingOutputs found;
  std::array<bool, kBatchOutputCount> kinds{};
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (!ticked.Patterns[slot]) continue;
    const std::string base = BatchBaseName(dataTitle, k, names[slot], ticked.AddNumber);
    for (const BatchOutput o : {BatchOutput::Pdf, BatchOutput::Bitmap, BatchOutput::Csv, BatchOutput::Html}) {
      if (!ticked.Output(o)) continue;
      const std::string path =
          (std::filesystem::path(BatchOutputFolder(folders, o)) / (base + BatchOutputSuffix(o))).string();
      if (exists(path)) {
        found.Patterns[slot] = true;
        found.Any = true;
        kinds[static_cast<std::size_t>(o)] = true;
      }
    }
  }
  for (std::size_t o = 0; o < kinds.size(); ++o) {
    if (!kinds[o]) continue;
    if (!found.Kinds.empty()) found.Kinds += ",";
    found.Kinds += kExistingKindNames[o];
  }
  return found;
}

// ---- Summary --------------------------------------------------------------

namespace {

UnitLabels LabelsOf(const FrameModel& model, const FrameSettings& settings) {
  try {
    return MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  } catch (const std::exception&) {
    return {};  // units the labels do not know: the headings go without them
  }
}

}  // namespace

BatchSummaryRow BatchSummaryHeadings(const FrameModel& model, const FrameSettings& settings, const ResultView& pages) {
  const UnitLabels u = LabelsOf(model, settings);
  const auto& titles = pages.MaxResultTitles;
  // The bending and shear stress titles read "最大..." with the unit; the
  // headings drop the first two characters.
  return {"",
          "荷重パターン名",
          "変位" + u.Displacement,
          basic::Mid(titles[1], 3),
          basic::Mid(titles[3], 3),
          "圧縮軸力" + u.Force,
          "引張軸力" + u.Force,
          "総反力" + u.Force};
}

BatchSummaryRow BatchSummaryRowOf(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                                  const std::string& patternName) {
  const ResultView& v = pages;
  const ResultMaxima& m = v.Maxima;
  int axialSign = 1;
  if (const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current); check.Source) {
    axialSign = check.Source->AxialSign;
  }
  // With the sign 1 a compressive force is stored positive.
  const double compression = axialSign == 1 ? m.maxFxB.Value : m.minFxB.Value;
  const double tension = axialSign == 1 ? m.minFxB.Value : m.maxFxB.Value;
  const std::int16_t d = session.Paths.SigDigits;
  return {"",
          patternName,
          v.LblDeltaMax[0],
          v.LblMaxResult[1],
          v.LblMaxResult[4],
          format::FormatSig(compression, d),
          format::FormatSig(tension, d),
          format::FormatSig(m.reactionMax[1], d)};
}

BatchSummaryRow BatchFailedRow(const std::string& patternName, const std::string& reason) {
  return {"", patternName, kBatchFailedMark, reason, "", "", "", ""};
}

// ---- The run ----------------------------------------------------------------

BatchRun::BatchRun(const BatchRunChoice& choice, BatchLog& log, const BatchSummaryRow& headings)
    : choice_(choice), log_(log) {
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    if (choice.Patterns[static_cast<std::size_t>(k)]) patterns_.push_back(k);
  }
  for (int o = 0; o < kBatchOutputCount; ++o) {
    if (choice.Outputs[static_cast<std::size_t>(o)]) outputs_.push_back(static_cast<BatchOutput>(o));
  }
  count_ = static_cast<int>(patterns_.size());
  log_.Texts[0] = headings;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) log_.Texts[static_cast<std::size_t>(k)].fill("");
  NextPattern();
}

std::optional<BatchStep> BatchRun::Current() const { return step_; }

void BatchRun::NextPattern() {
  if (patternIndex_ >= patterns_.size()) {
    Finish(BatchEnd::Completed);
    return;
  }
  BatchStep s;
  s.Kind = BatchStepKind::ShowPattern;
  s.Pattern = patterns_[patternIndex_];
  s.Ordinal = static_cast<int>(patternIndex_) + 1;
  step_ = s;
  outputIndex_ = 0;
  currentName_.clear();
  ++patternIndex_;
}

void BatchRun::Finish(BatchEnd end) {
  step_.reset();
  end_ = end;
  if (end == BatchEnd::Completed || end == BatchEnd::Stopped) log_.Flag = 1;
}

std::string BatchRun::PatternLabel() const {
  std::string label = "荷重パターン" + std::to_string(step_ ? step_->Pattern : 0);
  if (!currentName_.empty()) label += "（" + currentName_ + "）";
  return label;
}

void BatchRun::Advance() {
  if (!step_) return;
  BatchStep& s = *step_;
  const int base = (s.Ordinal - 1) * kUnitsPerPattern;
  switch (s.Kind) {
    case BatchStepKind::ShowPattern:
      progress_ = base;
      s.Kind = BatchStepKind::Calculate;
      return;
    case BatchStepKind::Calculate:
      progress_ = base + 100;
      s.Kind = BatchStepKind::Summary;
      return;
    case BatchStepKind::Summary:
      s.Kind = BatchStepKind::ReportFiles;
      return;
    case BatchStepKind::ReportFiles:
      progress_ = base + kUnitsPerPattern - 15;
      break;
    case BatchStepKind::Output: {
      // Print, PDF, bitmap and CSV move the bar to 108, 111, 114 and 117
      // units of the pattern.
      const int o = static_cast<int>(s.Output);
      if (o <= static_cast<int>(BatchOutput::Csv)) progress_ = base + kUnitsPerPattern - 12 + 3 * o;
      ++outputIndex_;
      break;
    }
  }
  if (outputIndex_ < outputs_.size()) {
    s.Kind = BatchStepKind::Output;
    s.Output = outputs_[outputIndex_];
    return;
  }
  progress_ = base + kUnitsPerPattern;
  NextPattern();
}

void BatchRun::StepDone() {
  if (step_ && step_->Kind == BatchStepKind::Output) wrote_[static_cast<std::size_t>(step_->Output)] = true;
  Advance();
}

void BatchRun::SummaryDone(const BatchSummaryRow& row) {
  if (!step_ || step_->Kind != BatchStepKind::Summary) return;
  currentName_ = row[1];
  log_.Texts[static_cast<std::size_t>(step_->Pattern)] = row;
  Advance();
}

void BatchRun::PatternFailed(const std::string& patternName, const std::string& reason, const std::string& note) {
  if (!step_) return;
  currentName_ = patternName;
  const int pattern = step_->Pattern;
  log_.Texts[static_cast<std::size_t>(pattern)] = BatchFailedRow(patternName, reason);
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
  PatternFailed(patternName, kBatchDataCheckReason,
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
  const std::string what = step_->Kind == BatchStepKind::Output ? BatchOutputName(step_->Output)
                                                                 : std::string("作業ファイルの書き込み");
  notes_.push_back(PatternLabel() + "：" + what + "に失敗しました．" + (cause.empty() ? "" : "（" + cause + "）"));
  if (step_->Kind == BatchStepKind::ReportFiles) {
    // Without its work files the pattern's outputs would show another
    // pattern's report.
    progress_ = step_->Ordinal * kUnitsPerPattern;
    NextPattern();
    return;
  }
  Advance();
}

void BatchRun::OutputUnavailable() {
  if (!step_ || step_->Kind != BatchStepKind::Output) return;
  const auto o = static_cast<std::size_t>(step_->Output);
  if (!unavailableNoted_[o]) {
    unavailableNoted_[o] = true;
    notes_.push_back(std::string(BatchOutputName(step_->Output)) + "はこの環境では利用できないため出力しませんでした．");
  }
  Advance();
}

void BatchRun::Stop() {
  if (end_ == BatchEnd::Running) Finish(BatchEnd::Stopped);
}

void BatchRun::Refuse() {
  if (end_ == BatchEnd::Running) Finish(BatchEnd::Refused);
}

// ---- Log ------------------------------------------------------------------

std::string BatchRunStamp(const std::tm& t) {
  std::string stamp;
  for (const int v : {(t.tm_year + 1900) % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}) {
    const int two = ((v % 100) + 100) % 100;
    stamp += static_cast<char>('0' + two / 10);
    stamp += static_cast<char>('0' + two % 10);
  }
  return stamp;
}

std::string BatchLogProposedName(const std::string& dataTitle, const std::string& stamp) {
  return text::CutExtension(dataTitle) + "_Batch" + stamp;
}

std::vector<std::string> BatchLogLines(const BatchLog& log, const std::string& dataTitle) {
  std::vector<std::string> lines;
  lines.push_back("VORMINDゼンク構造解析12連続計算ログ");
  lines.push_back("データファイル名=," + LogField(dataTitle));
  std::string heading = "No," + LogField(log.Texts[0][1].empty() ? "荷重パターン名" : log.Texts[0][1]);
  for (std::size_t c = 2; c < 8; ++c) heading += "," + LogField(log.Texts[0][c]);
  lines.push_back(heading);
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const BatchSummaryRow& row = log.Texts[static_cast<std::size_t>(k)];
    if (row[1].empty()) continue;
    std::string line = " " + std::to_string(k);
    for (std::size_t c = 1; c < 8; ++c) line += "," + LogField(row[c]);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace frame
