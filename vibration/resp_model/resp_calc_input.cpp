/*
 * Turns typed conditions into step counts, checks them, and carries the analysis model into the
 * engine's input and its text form. The two step functions give the time values that the refusal
 * and the long-run question then judge. MakeRespCalcInput copies the structure and the force lists
 * but leaves time, wave and damping at their defaults for the caller to fill. SolverInputText
 * writes the structure only, in a fixed record order in which the counts come before the tables
 * they size.
 */
#include "vibration/resp_model/resp_calc_input.h"

#include "common/basic/number_text.h"

namespace vibration {

using basic::WriteField;

// With 10 s, 100 steps and a ratio of 10 the step is 0.1 s and the wave covers 10 meshes, the
// first second.
RespTimeSteps FixedPatternSteps(double calcTime, double stepCountValue, double forceActRatioPercent) {
  RespTimeSteps s;
  s.CalcTime = calcTime;
  s.StepCount = basic::CLng(stepCountValue);
  // A count that rounds to 0 leaves the step at 0 instead of dividing by it; RefuseConditions then
  // turns the count down as below 20.
  s.StepTime = s.StepCount != 0 ? calcTime / s.StepCount : 0;
  s.WaveMeshCount = basic::CLng(s.StepCount * (forceActRatioPercent / 100));
  return s;
}

RespTimeSteps TemplateSteps(double calcTime, double templateStep, int templateRows) {
  RespTimeSteps s;
  s.CalcTime = calcTime;
  s.StepTime = templateStep;
  s.StepCount = templateStep > 0 ? basic::CLng(calcTime / templateStep) : 0;
  s.WaveMeshCount = templateRows;
  return s;
}

std::optional<std::string> RefuseConditions(const std::array<double, 4>& dynamicAccel, bool dynamicLoads,
                                             double calcTime, int stepCount) {
  const bool force = dynamicLoads || dynamicAccel[1] != 0 || dynamicAccel[2] != 0 || dynamicAccel[3] != 0;
  if (!force) return "外力成分がありません.";
  // Written as a negation so that a time that is not a number is refused too.
  if (!(calcTime > 0)) return "解析時間が0以下になっています.";
  if (stepCount < 20) return "解析ステップ数は20以上にして下さい.";
  return std::nullopt;
}

std::optional<std::string> LongCalculationQuestion(int divisions, int stepCount, int memberCount) {
  // Widened before the first product, so large counts do not overflow an int. 4 divisions, 1000
  // steps and 25 members make exactly 100000 and ask nothing.
  const long long work = static_cast<long long>(divisions) * stepCount * memberCount;
  if (work <= 100000) return std::nullopt;
  // With one division there is nothing left to lower, so this text leaves out the advice to reduce
  // the accuracy.
  if (divisions == 1) return "計算時間が膨大にかかると予想されますが実行してもよろしいですか？";
  return "計算時間が膨大にかかると予想されますので計算精度を下げた方が望ましいですが実行してもよろしいですか？";
}

RespCalcInput MakeRespCalcInput(const VibAnalysisModel& model) {
  RespCalcInput in;
  in.Nodes = model.Nodes;
  in.Restraints = model.Restraints;
  in.Sections = model.Sections;
  in.Loads = model.StaticLoads;
  in.Springs = model.Springs;
  in.ForceNodes = model.ForceNodes;
  in.ForceAmp = model.ForceAmp;
  in.ForceName = model.ForceName;
  // The builder sizes the table for rows 1..M+3 and leaves the last one all zero; an element with
  // section 0 is pointed there. With 2 materials that is row 5.
  const int zeroRow = static_cast<int>(model.Sections.size()) - 1;
  for (std::size_t e = 1; e < model.Elems.size(); ++e) {
    const AnalysisElem& a = model.Elems[e];
    // At most one turn is added back: -460 becomes -370 and then -10, while -300 becomes -210 and
    // stays.
    double angle = a.Angle + 90;
    if (angle < -360) angle += 360;
    in.Elems.push_back({a.Node1, a.Node2, a.Section != 0 ? a.Section : zeroRow, angle, a.Member});
  }
  return in;
}

basic::SeqWriter SolverInputText(const RespCalcInput& in) {
  basic::SeqWriter out;
  auto labelled = [&](const char* label, std::int32_t value) {
    out.Write({WriteField::QuotedText(label), WriteField::Integer(value)});
  };
  const int materials = static_cast<int>(in.Sections.size()) - 1;
  out.Write({WriteField::QuotedText(in.Title)});
  labelled("節点数", in.NodeCount());
  labelled("要素数", in.ElemCount());
  labelled("拘束節点数", static_cast<int>(in.Restraints.size()) - 1);
  labelled("材料データ数", materials);
  labelled("荷重節点数", static_cast<int>(in.Loads.size()) - 1);
  // Distributed loads and self-weight are declared as none because the builder has already lumped
  // both into the nodal loads; declaring them here would count them twice.
  labelled("分布荷重個数", 0);
  labelled("バネ支持節点数", static_cast<int>(in.Springs.size()) - 1);
  labelled("自重の有無（0:なし、1:あり）", 0);
  labelled("１節点当りの変数の数", 6);
  labelled("材料データの成分数", 7);
  out.Write({WriteField::QuotedText("要素データ (要素番号､材料番号､2節点番号、断面Y軸の角度)")});
  for (int e = 1; e <= in.ElemCount(); ++e) {
    const RespElem& el = in.Elems[static_cast<std::size_t>(e)];
    out.Write({WriteField::Integer(e), WriteField::Integer(el.Section), WriteField::Integer(el.Node1),
               WriteField::Integer(el.Node2), WriteField::Number(el.Angle)});
  }
  out.Write({WriteField::QuotedText("節点データ（節点番号、X、Y、Z）")});
  for (int n = 1; n <= in.NodeCount(); ++n) {
    const AnalysisNode& p = in.Nodes[static_cast<std::size_t>(n)];
    out.Write({WriteField::Integer(n), WriteField::Number(p.X), WriteField::Number(p.Y), WriteField::Number(p.Z)});
  }
  out.Write({WriteField::QuotedText("拘束節点データ")});
  static const char* const kFlagLabels[7] = {"", "X拘束=", "Y拘束=", "Z拘束=", "θx拘束=", "θy拘束=", "θz拘束="};
  static const char* const kValueLabels[7] = {"", "δX=", "δY=", "δZ=", "θx=", "θy=", "θz="};
  for (std::size_t k = 1; k < in.Restraints.size(); ++k) {
    const RestraintEntry& r = in.Restraints[k];
    out.Write({WriteField::QuotedText("拘束番号="), WriteField::Integer(static_cast<int>(k)),
               WriteField::QuotedText("節点番号="), WriteField::Integer(r.Node)});
    // A restraint takes three records: its number and node, then components 1 to 3, then 4 to 6.
    for (int half = 0; half < 2; ++half) {
      std::vector<WriteField> fields;
      for (int d = 1 + 3 * half; d <= 3 + 3 * half; ++d) {
        fields.push_back(WriteField::QuotedText(kFlagLabels[d]));
        fields.push_back(WriteField::Integer(r.Flag[static_cast<std::size_t>(d)]));
        fields.push_back(WriteField::QuotedText(kValueLabels[d]));
        fields.push_back(WriteField::Number(r.Value[static_cast<std::size_t>(d)]));
      }
      out.Write(fields);
    }
  }
  out.Write({WriteField::QuotedText("材料データ (材料番号､E､ν、γ、A、ＩyB、ＩzB、K）")});
  for (int r = 1; r <= materials; ++r) {
    const auto& v = in.Sections[static_cast<std::size_t>(r)].V;
    // V[6] goes out before V[5]: the caption lists IyB first, while the table holds IzB first.
    out.Write({WriteField::Integer(r), WriteField::Number(v[1]), WriteField::Number(v[2]), WriteField::Number(v[3]),
               WriteField::Number(v[4]), WriteField::Number(v[6]), WriteField::Number(v[5]),
               WriteField::Number(v[7])});
  }
  // Without loads the caption is left out along with the rows, and the springs below do the same;
  // the restraint caption is written even when no row follows.
  if (in.Loads.size() > 1) {
    out.Write({WriteField::QuotedText("荷重節点 (荷重番号､節点番号､Ｆx、Ｆy、Ｆz、Ｍx、Ｍy、Ｍz）")});
    for (std::size_t k = 1; k < in.Loads.size(); ++k) {
      std::vector<WriteField> fields{WriteField::Integer(static_cast<int>(k)), WriteField::Integer(in.Loads[k].Node)};
      for (int d = 1; d <= 6; ++d) fields.push_back(WriteField::Number(in.Loads[k].Value[static_cast<std::size_t>(d)]));
      out.Write(fields);
    }
  }
  if (in.Springs.size() > 1) {
    out.Write({WriteField::QuotedText(
        "バネ支持節点 (番号､節点番号､Ｋx、Ｆsx、Ｋy、Ｆsy、Ｋz、Ｆsz､Ｒkx、Ｒfsx、Ｒky、Ｒfsy、Ｒkz、Ｒfsz）")});
    for (std::size_t k = 1; k < in.Springs.size(); ++k) {
      std::vector<WriteField> fields{WriteField::Integer(static_cast<int>(k)), WriteField::Integer(in.Springs[k].Node)};
      for (int d = 1; d <= 6; ++d) {
        fields.push_back(WriteField::Number(in.Springs[k].K[static_cast<std::size_t>(d)]));
        fields.push_back(WriteField::Number(in.Springs[k].Fs[static_cast<std::size_t>(d)]));
      }
      out.Write(fields);
    }
  }
  return out;
}

}  // namespace vibration
