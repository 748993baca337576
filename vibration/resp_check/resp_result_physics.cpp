#include "vibration/resp_check/resp_result_physics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "common/basic/number_text.h"
#include "vibration/resp_engine/resp_engine.h"
#include "vibration/resp_model/resp_calc_plan.h"

namespace vibration {
namespace {

// The lines of the saved result's conditions, which the report names.
constexpr int kLoadKindLine = 3;
constexpr int kDynamicAccelLine = 5;
constexpr int kDampingLine = 7;
constexpr int kFixedPageLine = 9;  // the template pages follow it

// The share of the largest figure of a kind in the steps compared by which
// a right report may differ from the run again (see the header).
constexpr double kAgreement = 1e-9;

class LinesSink final : public RespReportSink {
 public:
  std::vector<std::string> Lines;
  void Line(std::string_view utf8) override { Lines.emplace_back(utf8); }
};

enum class Part { Head, Force, Disp, Member, Nodal, Reaction };

// The part of a step's block a caption line opens; the one before else.
Part PartOf(const std::string& line, Part current) {
  if (line.find("＜振動外力データ＞") != std::string::npos) return Part::Force;
  if (line.find("＜変位データ＞") != std::string::npos) return Part::Disp;
  if (line.find("軸力等の出力") != std::string::npos) return Part::Member;
  if (line.find("全節点の荷重出力") != std::string::npos) return Part::Nodal;
  if (line.find("拘束節点の反力") != std::string::npos) return Part::Reaction;
  return current;
}

// What a value of a line of a part is (field from 3 on).
std::string ValueName(Part p, int field) {
  static const char* const force[] = {"X方向", "Y方向", "Z方向", "X軸回り", "Y軸回り", "Z軸回り"};
  static const char* const disp[] = {"δX", "δY", "δZ", "θx", "θy", "θz"};
  static const char* const member[] = {"平均軸応力", "軸力", "剪断ＦyB", "剪断ＦzB", "捩りＭxB", "曲げＭyB", "曲げＭzB"};
  static const char* const nodal[] = {"Ｆx", "Ｆy", "Ｆz", "Ｍx", "Ｍy", "Ｍz"};
  const auto i = static_cast<std::size_t>(field - 3);
  switch (p) {
    case Part::Force: return i < 6 ? force[i] : "";
    case Part::Disp: return i < 6 ? disp[i] : "";
    case Part::Member: return i < 7 ? member[i] : "";
    case Part::Nodal:
    case Part::Reaction: return i < 6 ? nodal[i] : "";
    case Part::Head: break;
  }
  return "";
}

std::string PartName(Part p) {
  switch (p) {
    case Part::Force: return "振動外力";
    case Part::Disp: return "変位";
    case Part::Member: return "要素の端部の力";
    case Part::Nodal: return "節点の荷重";
    case Part::Reaction: return "反力";
    case Part::Head: break;
  }
  return "計算結果";
}

// The numbers of a plain line of the report (fields joined by commas);
// none for a record or a line with a field that is no number.
std::optional<std::vector<double>> NumbersOf(const std::string& line) {
  if (line.empty() || line.front() == '"') return std::nullopt;
  std::vector<double> v;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = line.find(',', from);
    const std::string_view field = std::string_view(line).substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    double x = 0;
    if (!basic::ParsePlainNumber(field, x)) {
      if (!basic::IsNumeric(field)) return std::nullopt;
      x = basic::ValOrZero(field);
    }
    v.push_back(x);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return v;
}

// The index of the first line holding text from `from` on, or the end.
std::size_t Find(const std::vector<std::string>& lines, std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

// A labelled number of the report's head ("Ｋ行列要素の最大値"), if there.
std::optional<double> HeadValue(const std::vector<std::string>& lines, std::size_t end, std::string_view label) {
  const std::size_t i = Find(lines, label);
  if (i >= end) return std::nullopt;
  const std::size_t comma = lines[i].rfind(',');
  if (comma == std::string::npos) return std::nullopt;
  double v = 0;
  if (!basic::ParsePlainNumber(std::string_view(lines[i]).substr(comma + 1), v)) return std::nullopt;
  return v;
}

// A line of a step's block that is compared, with the part it is in.
struct CompareLine {
  std::size_t Index = 0;
  Part In = Part::Head;
};

// The lines from `from` up to `to` (or the first `count` of them when count
// is not negative).
std::vector<CompareLine> LinesToCompare(const std::vector<std::string>& lines, std::size_t from, std::size_t to, int count) {
  std::vector<CompareLine> out;
  Part part = Part::Head;
  for (std::size_t i = from; i < to && i < lines.size(); ++i) {
    if (count >= 0 && static_cast<int>(out.size()) >= count) break;
    part = PartOf(lines[i], part);
    out.push_back({i, part});
  }
  return out;
}

bool Agree(double a, double b, double scale) { return std::fabs(a - b) <= kAgreement * scale; }

// The wave of a template page whose template is not at hand, as the
// saved report's force lines give it: per step the force of the component
// with the largest amplitude (of each direction, for an acceleration
// template) over that amplitude, up to the last step the force acts at.
// The shape of the wave is then not checked, the rest of the calculation
// is.
void WaveFromTheReport(RespCalcInput& input, const std::vector<std::string>& report) {
  // The component l of force node j, direction k, as the engine numbers them.
  std::vector<std::pair<std::size_t, int>> comps{{0, 0}};
  for (std::size_t j = 1; j < input.ForceNodes.size(); ++j) {
    for (int k = 1; k <= 6; ++k) {
      if (input.ForceNodes[j].Flag[static_cast<std::size_t>(k)] > 0) comps.emplace_back(j, k);
    }
  }
  // The component of the largest amplitude, of all or of a direction's force.
  const auto largest = [&input, &comps](const std::string& name) {
    std::size_t best = 0;
    for (std::size_t l = 1; l < comps.size() && l < input.ForceAmp.size(); ++l) {
      if (!name.empty() && input.ForceName[l] != name) continue;
      if (best == 0 || std::fabs(input.ForceAmp[l]) > std::fabs(input.ForceAmp[best])) best = l;
    }
    return best != 0 && input.ForceAmp[best] != 0 ? best : 0;
  };
  const bool accel = input.WaveKind == kWaveAccelTemplate;
  const std::array<std::size_t, 4> of{0, largest(accel ? "FX" : ""), accel ? largest("FY") : 0, accel ? largest("FZ") : 0};
  input.LoadWave.clear();
  input.AccelWave.clear();
  int rows = -1;
  for (std::size_t i = Find(report, "＜振動外力データ＞"); i + 1 < report.size(); i = Find(report, "＜振動外力データ＞", i + 1)) {
    if (report[i + 1].find("なし") != std::string::npos) break;
    std::vector<std::array<double, 7>> applied(input.ForceNodes.size());
    for (std::size_t j = 1; j < input.ForceNodes.size() && i + 1 + j < report.size(); ++j) {
      if (const auto v = NumbersOf(report[i + 1 + j]); v && v->size() == 8) {
        for (int k = 1; k <= 6; ++k) applied[j][static_cast<std::size_t>(k)] = (*v)[static_cast<std::size_t>(k + 1)];
      }
    }
    const auto wave = [&](std::size_t l) {
      return l == 0 ? 0.0 : applied[comps[l].first][static_cast<std::size_t>(comps[l].second)] / input.ForceAmp[l];
    };
    input.LoadWave.push_back(wave(of[1]));
    input.AccelWave.push_back({0, wave(of[1]), wave(of[2]), wave(of[3])});
    ++rows;
  }
  input.WaveMeshCount = std::max(rows, 0);
  if (input.LoadWave.empty()) {
    input.LoadWave.assign(1, 0);
    input.AccelWave.assign(1, {});
  }
}

// The run again: the saved structure with the file's node masses and the
// saved conditions, as the Calculate command takes them, over the first
// steps of the history.
RespCalcInput PrepareRunAgain(const textfile::LineSource& in, const RespConditions& conditions,
                              const std::vector<double>& addedMasses, const VibStructTables& structure,
                              const RespResultTables& saved, const std::vector<std::string>& report,
                              const std::string& templatePath) {
  VibStructTables tables = structure;
  for (std::size_t i = 0; i < addedMasses.size() && static_cast<int>(i) < tables.NodeCount; ++i) {
    tables.NodeMass[static_cast<int>(i) + 1] = addedMasses[i];
  }
  RespCalcSettings s = SettingsOf(conditions, templatePath);
  const bool waveOfTheReport = s.Page != ForcePage::Fixed && templatePath.empty();
  if (waveOfTheReport) {
    // The steps of the saved run on the page's analysis time; the force's
    // amplitudes as the template page gives them (an acceleration
    // template's unit is in its wave).
    if (s.Page == ForcePage::AccelTemplate) s.Accel.Dynamic = {0, 1, 1, 1};
    s.Page = ForcePage::Fixed;
    s.FixedWaveKind = kWaveRectangle;
    s.StepCountValue = saved.StepCount;
    s.ForceRatioPercent = 100;
  }
  const RespCalcPlan plan = PlanRespCalc(tables, s);
  if (plan.Refusal) in.FailAt(0, "保存された計算条件ではこの計算結果は計算できません（" + *plan.Refusal + "）");
  RespCalcPrepared prepared = PrepareRespCalc(tables, s, plan);
  if (prepared.Status != VibModelStatus::Ok) {
    in.FailAt(0, prepared.Messages.empty() ? std::string(kNoSupportsMessage) : prepared.Messages.front());
  }
  RespCalcInput input = std::move(prepared.Input);
  if (waveOfTheReport) {
    input.WaveKind = conditions.Page == ForcePage::LoadTemplate ? kWaveLoadTemplate : kWaveAccelTemplate;
    WaveFromTheReport(input, report);
  }
  const int n = input.StepCount;
  const int needed = input.WaveKind == kWaveRamp ? n : std::max(kFirstSteps, input.WaveMeshCount + 2);
  int steps = 1;
  while (steps < needed && steps < n) steps *= 2;
  if (steps < n) {
    // A power of two: dt × steps ÷ steps is dt again, bit for bit.
    const double dt = input.CalcTime / n;
    input.StepCount = steps;
    input.CalcTime = dt * steps;
  }
  return input;
}

// Where the report's lines stand in the file: from the line after the
// first that holds the report's marker, as the reader took them.
std::vector<textfile::LineRun> ReportRunsOf(textfile::LineSource& in) {
  in.Rewind(0);
  const int at = in.SearchContaining(kRespReportMarker) ? in.LineNo() : 0;
  return {textfile::LineRun{0, at + 1}};
}

}  // namespace

void CheckHistoryOfTheRun(const textfile::LineSource& in, const RespConditions& conditions,
                          const std::vector<double>& addedMasses, const VibStructTables& structure,
                          const RespResultTables& saved, const std::vector<std::string>& reportLines,
                          const std::vector<textfile::LineRun>& reportRuns, const std::string& templatePath) {
  const RespCalcInput again = PrepareRunAgain(in, conditions, addedMasses, structure, saved, reportLines, templatePath);
  LinesSink sink;
  const std::atomic<bool> stop{false};
  const RespRunResult run = RunResponseTo(again, sink, stop);
  if (run.Status != RespRunStatus::Completed) {
    in.FailAt(0, "保存された構造データと計算条件ではこの計算結果は計算できません（" + run.Message + "）");
  }
  const std::vector<std::string>& mine = sink.Lines;
  const textfile::LineSource report(in.Label(), reportLines, reportRuns);
  const auto lineOf = [&report](std::size_t i) { return report.FileLineOf(i); };
  const int pageLine = kFixedPageLine + static_cast<int>(conditions.Page);

  // The head: the equation's kind and the largest terms of M, C and K.
  const bool damped = !reportLines.empty() && reportLines.front().find("ＭＣＫ型") != std::string::npos;
  const bool dampedAgain = !mine.empty() && mine.front().find("ＭＣＫ型") != std::string::npos;
  if (damped != dampedAgain) {
    in.FailAt(kDampingLine, std::string("減衰係数が計算結果と合いません（計算結果は減衰") + (damped ? "のある" : "のない") +
                                "応答解析のものです）");
  }
  const std::size_t savedStart = Find(reportLines, "＜振動外力データ＞"), start = Find(mine, "＜振動外力データ＞");
  for (const char* label : {"Ｍ行列要素の最大値", "Ｃ行列要素の最大値", "Ｋ行列要素の最大値"}) {
    const std::optional<double> a = HeadValue(reportLines, savedStart, label), b = HeadValue(mine, start, label);
    if (!a || !b || Agree(*a, *b, std::max(std::fabs(*a), std::fabs(*b)))) continue;
    const std::string what = std::string(label) + " " + basic::CStr(*a) + " が保存された構造データと計算条件から組み立てた解析モデルの値 " +
                             basic::CStr(*b) + " と合いません";
    if (std::string_view(label) == "Ｃ行列要素の最大値") in.FailAt(kDampingLine, what + "（減衰係数が計算結果のものではありません）");
    in.FailAt(lineOf(Find(reportLines, label)), what + "（構造データ・集中質量・精度係数が計算結果のものではありません）");
  }

  // The step blocks compared: from the first step's separator through the
  // last step run again.
  if (start < 2 || savedStart < 2 || start >= mine.size()) return;
  const std::size_t to = Find(mine, "＜振動外力と変位の最大値データ＞") - 1;
  const std::vector<CompareLine> ours = LinesToCompare(mine, start - 2, to, -1);
  const std::vector<CompareLine> theirs = LinesToCompare(reportLines, savedStart - 2, reportLines.size(), static_cast<int>(ours.size()));
  if (theirs.size() < ours.size()) {
    in.FailAt(0, "計算結果が保存された構造データと計算条件から計算し直した結果より短くなっています");
  }
  // The largest figure of each kind in the steps compared.
  std::map<std::pair<Part, int>, double> scale;
  for (const CompareLine& l : ours) {
    if (const auto v = NumbersOf(mine[l.Index])) {
      for (std::size_t f = 2; f < v->size(); ++f) {
        double& s = scale[{l.In, static_cast<int>(f)}];
        s = std::max(s, std::fabs((*v)[f]));
      }
    }
  }
  // The first value of a line that does not agree: its field (from 3), 0
  // for a line of another kind or place, none when the line agrees.
  const auto misfit = [&](std::size_t k) -> std::optional<std::size_t> {
    const std::string& a = reportLines[theirs[k].Index];
    const std::string& b = mine[ours[k].Index];
    if (a == b) return std::nullopt;
    const auto va = NumbersOf(a), vb = NumbersOf(b);
    if (!va || !vb || va->size() != vb->size() || (*va)[1] != (*vb)[1] ||
        !Agree((*va)[0], (*vb)[0], std::max(std::fabs((*vb)[0]), saved.TimeStep))) {
      return 0;
    }
    for (std::size_t f = 2; f < va->size(); ++f) {
      if (!Agree((*va)[f], (*vb)[f], scale[{ours[k].In, static_cast<int>(f)}])) return f + 1;
    }
    return std::nullopt;
  };
  const auto isForce = [&](std::size_t k) { return ours[k].In == Part::Force || theirs[k].In == Part::Force; };
  std::optional<std::size_t> first;
  int forceMisfits = 0;
  for (std::size_t k = 0; k < ours.size(); ++k) {
    if (!misfit(k)) continue;
    if (!first) first = k;
    if (isForce(k)) ++forceMisfits;
  }
  if (!first) return;
  const std::size_t k = *first;
  const std::size_t field = *misfit(k);
  const int line = lineOf(theirs[k].Index);
  const Part part = ours[k].In;
  std::string at, recomputed;
  if (field > 0) {
    const auto va = NumbersOf(reportLines[theirs[k].Index]), vb = NumbersOf(mine[ours[k].Index]);
    at = "時間 " + basic::CStr((*va)[0]) + " の" + (part == Part::Member ? "要素の節点 " : "節点 ") + basic::CStr((*va)[1]) + " の" +
         PartName(part) + " " + ValueName(part, static_cast<int>(field)) + " " + basic::CStr((*va)[field - 1]);
    recomputed = basic::CStr((*vb)[field - 1]);
  }
  // The force of more than one line (it acts, or ends, at another step;
  // other nodes carry it; another size) is the conditions'; a single line
  // of it that does not agree is that line's.
  if (isForce(k) && forceMisfits > 1) {
    const std::string conditionLines = "（外力パターンと外力作用時間割合は" + std::to_string(pageLine) + "行目、荷重条件は" +
                                       std::to_string(kLoadKindLine) + "行目、動加速度は" + std::to_string(kDynamicAccelLine) + "行目）";
    if (field == 0) {
      in.FailAt(pageLine, "計算結果の振動外力（" + std::to_string(line) + "行目）が保存された計算条件" + conditionLines +
                              "から求まる外力と合いません");
    }
    in.FailAt(pageLine, "計算結果の" + at + "（" + std::to_string(line) + "行目）が保存された計算条件" + conditionLines +
                            "から求まる値 " + recomputed + " と合いません");
  }
  if (field == 0) {
    in.FailAt(line, PartName(part) + "の行が保存された構造データと計算条件から計算し直した結果と合いません（計算結果がこの構造データと計算条件のものではありません）");
  }
  in.FailAt(line, at + " が保存された構造データと計算条件から計算し直した値 " + recomputed +
                      " と合いません（計算結果がこの構造データと計算条件のものではありません）");
}

OpenedRespResult OpenCheckedRespResult(textfile::LineSource& in, const RespResultTables& previous,
                                       const TemplatePathOf& templates) {
  OpenedRespResult r = OpenRespResult(in, previous);
  const RespConditions& c = r.File.Conditions;
  const std::string templatePath =
      templates && c.Page != ForcePage::Fixed
          ? templates(c.Page, c.Page == ForcePage::LoadTemplate ? c.LoadPatternName : c.AccePatternName)
          : std::string();
  CheckHistoryOfTheRun(in, c, r.File.AddedMasses, r.Structure, r.Tables, r.File.ReportLines, ReportRunsOf(in), templatePath);
  return r;
}

}  // namespace vibration
