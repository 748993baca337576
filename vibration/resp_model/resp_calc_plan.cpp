/*
 * Works in two stages around the user's answers. PlanRespCalc turns the chosen page into time
 * steps and a wave and stops at the first refusal; PrepareRespCalc later builds the model and
 * joins it with the planned time values. The plan carries both halves between them, the model
 * conditions and a partly filled engine input, so the second stage reads no template again.
 */
#include "vibration/resp_model/resp_calc_plan.h"

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "platform/core/message_text.h"
#include "vibration/resp_model/wave_templates.h"

namespace vibration {

RespCalcPlan PlanRespCalc(const VibStructTables& tables, const RespCalcSettings& s) {
  RespCalcPlan plan;
  plan.Model.Divisions = s.Divisions;
  plan.Model.LoadAct = s.LoadAct;
  plan.Model.Accel = s.Accel;
  RespCalcInput& in = plan.Time;
  in.DampMass = s.DampMass;
  in.DampStiff = s.DampStiff;
  RespTimeSteps steps;
  try {
    switch (s.Page) {
      case ForcePage::Fixed:
        steps = FixedPatternSteps(s.CalcTime, s.StepCountValue, s.ForceRatioPercent);
        in.WaveKind = s.FixedWaveKind;
        break;
      case ForcePage::LoadTemplate: {
        WaveTemplate w = ReadLoadTemplate(s.TemplatePath);
        steps = TemplateSteps(s.CalcTime, w.Step, w.Rows);
        in.WaveKind = kWaveLoadTemplate;
        // Only the wave's rows are moved out; the step and row count were read before.
        in.LoadWave = std::move(w.Load);
        break;
      }
      case ForcePage::AccelTemplate: {
        WaveTemplate w = ReadAccelTemplate(s.TemplatePath, s.NsAngle);
        steps = TemplateSteps(s.CalcTime, w.Step, w.Rows);
        in.WaveKind = kWaveAccelTemplate;
        in.AccelWave = std::move(w.Accel);
        // The record's values stay in its own unit; the dynamic
        // accelerations carry the factor to G.
        for (int k = 1; k <= 3; ++k) plan.Model.Accel.Dynamic[static_cast<std::size_t>(k)] = w.ToG;
        // The factor replaces the typed dynamic accelerations in all three directions, so the
        // force check below sees the factor and not the boxes.
        break;
      }
    }
  } catch (const textfile::FileError& e) {
    plan.Refusal = platform::MessageText(e);
    plan.RefusalTitle = "計算実行";
    return plan;
  } catch (const basic::RuntimeError& e) {
    // A step count beyond what the calculation counts in (a typed
    // 99999999999) is refused in the runtime's words, naming the value.
    plan.Refusal = platform::MessageText(e);
    plan.RefusalTitle = "計算実行";
    return plan;
  }
  in.CalcTime = steps.CalcTime;
  in.StepCount = steps.StepCount;
  in.WaveMeshCount = steps.WaveMeshCount;
  // The condition refusals keep the plan's default title; the template and overflow refusals above
  // set their own.
  plan.Refusal = RefuseConditions(plan.Model.Accel.Dynamic, s.LoadAct == LoadActMode::Dynamic, in.CalcTime,
                                  in.StepCount);
  if (plan.Refusal) return plan;
  // Counts input members, since the divisions are already a factor of the product.
  plan.Question = LongCalculationQuestion(s.Divisions, in.StepCount, tables.ElemCount);
  return plan;
}

RespCalcPrepared PrepareRespCalc(const VibStructTables& tables, const RespCalcSettings& s, const RespCalcPlan& plan) {
  RespCalcPrepared out;
  VibModelBuild b = BuildVibModel(tables, plan.Model);
  out.Status = b.Status;
  out.Messages = std::move(b.Messages);
  // On failure only the status and messages are filled; the input and the model stay at their
  // defaults.
  if (b.Status != VibModelStatus::Ok) return out;
  RespCalcInput in = MakeRespCalcInput(b.Model);
  out.Model = b.Model;
  const RespCalcInput& t = plan.Time;
  in.WaveKind = t.WaveKind;
  in.WaveMeshCount = t.WaveMeshCount;
  in.LoadWave = t.LoadWave;
  in.AccelWave = t.AccelWave;
  in.CalcTime = t.CalcTime;
  in.StepCount = t.StepCount;
  in.OutputEvery = 1;
  in.DampMass = t.DampMass;
  in.DampStiff = t.DampStiff;
  // Entry 0 is the unused one, so 3 nodes give 4 entries. With the option off the size stays 1,
  // which means no lumped masses.
  in.NodeMass.assign(1, 0);
  if (s.LumpedMasses) {
    for (int i = 1; i <= tables.NodeCount; ++i) in.NodeMass.push_back(tables.NodeMass[i]);
  }
  out.Input = std::move(in);
  return out;
}

}  // namespace vibration
