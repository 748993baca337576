#pragma once
// The saved results the vibration programs' file tests start from: the
// frame program's sample handed over, calculated, and put in the files'
// values as the windows put them before a save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/resp_results/resp_conditions.h"

namespace vibtest {

// A mode result of the structure of the exchange lines after a run of
// `modes` modes at `divisions` with Rayleigh damping (massCoef, stiffCoef)
// and the masses 1000.5 + i kg: its body (masses, counts, structure,
// report, title, comment) and the divisions; the head's texts are the
// caller's.
inline vibration::mode::ModeResultFile SavedModeRun(const std::vector<std::string>& exchange, int divisions, int modes,
                                                     double massCoef, double stiffCoef) {
  using namespace vibration::mode;
  textfile::LineSource in("ZENK3DVIB.TMP", exchange);
  vibration::VibStructTables t;
  EXPECT_EQ(vibration::ReadVibTmp(in, t, {3.141592653589793}), vibration::VibReadOutcome::Structure);
  ModeModelSettings settings;
  settings.Divisions = divisions;
  settings.NodeMasses.assign(static_cast<std::size_t>(t.NodeCount) + 1, 0.0);
  for (int i = 1; i <= t.NodeCount; ++i) settings.NodeMasses[static_cast<std::size_t>(i)] = 1000.5 + i;
  const ModelBuild build = BuildModeModel(t, settings);
  EngineInput input;
  input.ModeCount = modes;
  input.MassCoef = massCoef;
  input.StiffCoef = stiffCoef;
  const EngineRun run = RunModeEngine(build.Model, input);
  EXPECT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  ModeResultFile f;
  f.DataFileName = t.SourceDataName;
  f.Divisions = static_cast<std::int16_t>(divisions);
  f.AddedMasses.assign(settings.NodeMasses.begin() + 1, settings.NodeMasses.end());
  f.ModelNodeCount = build.Model.NodeCount();
  f.ModelElemCount = build.Model.ElemCount();
  f.ExchangeLines = exchange;
  f.ReportLines = EigenReportLines(run, {});
  f.Title = t.StructTitle;
  f.Comment = t.StructComment;
  return f;
}

// The conditions of a response sample: damped, accelerated, cut twice
// per member, the fixed sine wave over `steps` steps of `time` s.
inline vibration::RespConditions RespSampleConditions(const std::string& time, const std::string& steps) {
  vibration::RespConditions c;
  c.DampMass = "0.5";
  c.DampStiff = "0.002";
  c.DynamicG = {"", "0.3", "0.2", "0.1"};
  c.AccuracyIndex = 1;
  c.Divisions = "2";
  c.LoadKind = 0;
  c.Page = vibration::ForcePage::Fixed;
  c.CalcTime = {time, "12", "8.5"};
  c.StepCount = steps;
  c.ForceRatio = "50%";
  c.WaveKind = vibration::kWaveSine;
  c.AccePatternName = "地震波";
  c.NsAngle = "30";
  c.LumpedMasses = true;
  return c;
}

}  // namespace vibtest
