/*
 * Derives critical damping coefficients from undamped modes and carries coefficients as clipboard
 * text. RunCriticalDamping chains the steps: engine run, report lines, modes read back from those
 * lines, coefficients. The record's writer and reader share one table of labels and rely on its
 * order.
 */
#include "vibration/mode_engine/damping.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "vibration/mode_engine/mode_session.h"

namespace vibration::mode {
namespace {

const char* const kLabels[4] = {"質量比例減衰係数", "剛性比例減衰係数", "質量比例臨界減衰係数", "剛性比例臨界減衰係数"};

// The large value keeps a negative eigenvalue from being taken as the lowest; a NaN fails the
// comparison and gets it too.
double OmegaOf(double lambda) { return lambda >= 0 ? std::sqrt(lambda) : 999999999; }

}  // namespace

CriticalDamping CriticalDampingOf(const ModeResults& m) {
  CriticalDamping c;
  if (m.Count >= 1) {
    c.Omega1 = OmegaOf(m.Lambda[1]);
    // All modes are compared, not just the first: a negative eigenvalue has a frequency of 0 Hz
    // but counts here as the largest ω.
    for (int k = 2; k <= m.Count; ++k) c.Omega1 = std::min(c.Omega1, OmegaOf(m.Lambda[static_cast<std::size_t>(k)]));
  } else if (!m.Dropped.empty()) {
    c.Omega1 = OmegaOf(m.Dropped.front().Lambda);
  }
  // Written so that a NaN leaves as well; 0 would divide by zero below.
  if (!(c.Omega1 > 0)) return c;
  c.Found = true;
  // ω₁ = 10 gives 20 and 0.2.
  c.MassText = format::FormatAutoTrim(2 * c.Omega1);
  c.StiffText = format::FormatAutoTrim(2 / c.Omega1);
  c.MassCoef = basic::Val(c.MassText);
  c.StiffCoef = basic::Val(c.StiffText);
  return c;
}

CriticalDampingRun RunCriticalDamping(const ModeModel& model, bool omitSwitch, const ReportHead& head,
                                      const EngineWatch& watch) {
  CriticalDampingRun out;
  EngineInput input;
  input.ModeCount = EngineModeCount(5, omitSwitch, 10);
  input.Watch = watch;
  out.Run = RunModeEngine(model, input);
  // After a failed run the report and modes stay empty and Found stays false; Run.Status tells
  // why.
  if (out.Run.Status != EngineStatus::Solved) return out;
  out.Report = EigenReportLines(out.Run, head);
  ReadModeOptions options;
  options.NodeCount = model.NodeCount();
  // A mode of almost no energy would pull ω₁ towards 0 and make 2/ω₁ huge.
  options.OmitSpurious = true;
  // The reader borrows the report's lines and puts them back, so out.Report is still whole
  // afterwards.
  out.Modes = ReadEigenReportLines(out.Report, "critical damping report", options);
  out.Damping = CriticalDampingOf(out.Modes);
  return out;
}

// 2 percent of a critical 31.4 gives 0.628.
std::string DampingCoefText(const std::string& ratioPercent, const std::string& critical) {
  std::int16_t digits = 5;
  // A ratio no double holds is none, as a coefficient is.
  return format::FormatSigN(basic::ValOrZero(ratioPercent) * basic::ValOrZero(critical) / 100, digits);
}

std::string DampingRecord(const DampingTexts& t) {
  const std::string* values[4] = {&t.Mass, &t.Stiff, &t.CrMass, &t.CrStiff};
  std::string text;
  for (int i = 0; i < 4; ++i) text += std::string(kLabels[i]) + "\t" + *values[i] + "\r\n";
  return text;
}

PastedDamping ReadDampingRecord(const std::string& text) {
  PastedDamping p;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Lines past the fourth are ignored, and the last one may lack its CR LF.
  while (start < text.size() && lines.size() < 4) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  double* values[4] = {&p.Mass, &p.Stiff, &p.CrMass, &p.CrStiff};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    const std::string label = lines[i].substr(0, tab);
    // Only the first label is tested; the other values go by position. A line without a tab gives
    // 0, and a missing line leaves its value at 0.
    if (i == 0 && label.find(kLabels[0]) == std::string::npos) return p;
    *values[i] = tab == std::string::npos ? 0 : basic::Val(lines[i].substr(tab + 1));
  }
  p.Recognised = !lines.empty();
  return p;
}

}  // namespace vibration::mode
