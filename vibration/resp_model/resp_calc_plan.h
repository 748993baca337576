#pragma once
// The Calculate command of the response window without its window: the
// conditions as the window holds them become the calculation's time steps,
// external force and damping, are checked, and with the structure's
// analysis model give the engine's input.

#include <array>
#include <optional>
#include <string>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/resp_calc_input.h"
#include "vibration/resp_model/vib_model_build.h"

namespace vibration {

enum class ForcePage { Fixed = 0, LoadTemplate = 1, AccelTemplate = 2 };

// The window's conditions, as values.
struct RespCalcSettings {
  ForcePage Page = ForcePage::Fixed;
  VibAccelTable Accel;          // the six boxes, in G
  LoadActMode LoadAct = LoadActMode::Static;
  int FixedWaveKind = kWaveRectangle;  // the fixed page's wave kind
  double CalcTime = 0;          // the page's analysis time
  double StepCountValue = 0;    // the fixed page's number of steps
  double ForceRatioPercent = 100;  // the fixed page's force-action time ratio
  std::string TemplatePath;     // the template chosen on a template page
  double NsAngle = 0;           // degrees
  double DampMass = 0, DampStiff = 0;
  int Divisions = 1;
  bool LumpedMasses = false;    // "集中質量を追加する"
};

struct RespCalcPlan {
  // A refusal to show under its title; nothing runs.
  std::optional<std::string> Refusal;
  std::string RefusalTitle = "計算条件チェック";
  // The question before a long calculation (OK to go on).
  std::optional<std::string> Question;
  VibModelConditions Model;
  RespCalcInput Time;  // the time steps, the wave and the damping; the model comes later
};

// Steps one to the time estimate: the time steps and the wave of the page
// (a template read whole or refused with its file and line), the checks.
RespCalcPlan PlanRespCalc(const VibStructTables& tables, const RespCalcSettings& settings);

struct RespCalcPrepared {
  VibModelStatus Status = VibModelStatus::Ok;
  std::vector<std::string> Messages;
  RespCalcInput Input;
  // The analysis model the input was made of (the picture draws its
  // displaced shape).
  VibAnalysisModel Model;
};

// After the mass dialog: the model built with the node masses in the
// tables (all of them when the lumped masses are on, none otherwise) and
// the engine's whole input.
RespCalcPrepared PrepareRespCalc(const VibStructTables& tables, const RespCalcSettings& settings,
                                 const RespCalcPlan& plan);

}  // namespace vibration
