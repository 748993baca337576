#pragma once
// What one response calculation computes from: the analysis model in the
// form the engine takes it (the solver input file's content), the external
// force (its wave kind and waves, which never pass through the file), the
// time steps, the damping and the lumped node masses; the solver input file
// written from it; and the checks of the Calculate command.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "vibration/resp_model/vib_analysis_model.h"

namespace vibration {

// The external force's wave kinds: fixed shapes 0..6, templates.
inline constexpr int kWaveRectangle = 0;   // constant
inline constexpr int kWaveSquare = 1;      // + then -
inline constexpr int kWaveRamp = 2;        // rising to the amplitude, then held
inline constexpr int kWaveTriangle = 3;
inline constexpr int kWaveZigzag = 4;      // one full triangle wave
inline constexpr int kWaveHalfSine = 5;
inline constexpr int kWaveSine = 6;
inline constexpr int kWaveLoadTemplate = 50;
inline constexpr int kWaveAccelTemplate = 60;

struct RespElem {
  int Node1 = 0, Node2 = 0;
  int Section = 0;
  double Angle = 0;  // the section Y axis's angle as the engine turns it: the structure's angle + 90
  int Member = 0;    // the input member, 0 for a joint link
};

struct RespCalcInput {
  std::string Title = "VORMIND立体構造データ";
  std::vector<AnalysisNode> Nodes{1};
  std::vector<RespElem> Elems{1};
  std::vector<RestraintEntry> Restraints{1};
  std::vector<SectionRow> Sections{1};
  std::vector<NodeLoad> Loads{1};
  std::vector<SpringEntry> Springs{1};

  std::vector<DynamicForceNode> ForceNodes{1};
  std::vector<double> ForceAmp{0};
  std::vector<std::string> ForceName{""};
  int WaveKind = kWaveRectangle;
  int WaveMeshCount = 0;               // N: the wave is given at meshes 0..N
  std::vector<double> LoadWave;        // kind 50, rows 0..N
  std::vector<std::array<double, 4>> AccelWave;  // kind 60, rows 0..N, 1..3 = X, Y, Z in G

  double CalcTime = 0;   // T in seconds
  int StepCount = 0;     // n, dt = T / n
  int OutputEvery = 1;   // steps between output blocks
  double DampMass = 0;   // α
  double DampStiff = 0;  // β
  std::vector<double> NodeMass{0};  // kg by node, 1..count (no entries: no lumped masses)

  int NodeCount() const { return static_cast<int>(Nodes.size()) - 1; }
  int ElemCount() const { return static_cast<int>(Elems.size()) - 1; }
};

// The fixed-pattern page's time values: n steps over T, a wave of
// round(n × ratio) meshes.
struct RespTimeSteps {
  double CalcTime = 0;
  int StepCount = 0;
  double StepTime = 0;
  int WaveMeshCount = 0;
};
RespTimeSteps FixedPatternSteps(double calcTime, double stepCountValue, double forceActRatioPercent);
// A template's time values: its step, round(T / step) steps.
RespTimeSteps TemplateSteps(double calcTime, double templateStep, int templateRows);

// The Calculate command's refusals, in its order, under "計算条件チェック":
// no external force component, T not above 0, fewer than 20 steps; empty
// when the calculation may run.
std::optional<std::string> RefuseConditions(const std::array<double, 4>& dynamicAccel, bool dynamicLoads,
                                             double calcTime, int stepCount);
// The question before a long calculation (divisions × steps × members above
// 100000), empty when none is asked.
std::optional<std::string> LongCalculationQuestion(int divisions, int stepCount, int memberCount);

// The engine's input from the analysis model and the conditions.
RespCalcInput MakeRespCalcInput(const VibAnalysisModel& model);

// The solver input file's lines: the structure, the sections, the
// restraints, the springs and the static loads, as the records of the
// runtime's Write #.
basic::SeqWriter SolverInputText(const RespCalcInput& input);

}  // namespace vibration
