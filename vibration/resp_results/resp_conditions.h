#pragma once
// The calculation conditions of the response window as its boxes and
// choices hold them, what each choice means for a run, and the texts the
// outputs print. The window keeps one RespConditions; its handlers change
// it and mark the result stale.

#include <array>
#include <string>

#include "vibration/resp_model/resp_calc_plan.h"

namespace vibration {

// The fixed wave shapes' captions (kinds 0..6) and the load kinds'
// names (static, dynamic, not used) as the outputs print them.
extern const std::array<const char*, 7> kWaveNames;
extern const std::array<const char*, 3> kLoadKindNames;
// The accuracy list and the divisions each level sets ("任意": the box).
extern const std::array<const char*, 5> kAccuracyNames;
extern const std::array<const char*, 8> kForceRatioItems;

struct RespConditions {
  std::string DampMass = "0", DampStiff = "0";
  std::array<std::string, 4> StaticG{"", "0", "0", "-1"};   // 1..3 X, Y, Z (G)
  std::array<std::string, 4> DynamicG{"", "0", "0", "0"};
  int AccuracyIndex = 2;
  std::string Divisions = "4";
  std::string SigDigits = "4";
  int LoadKind = 0;  // 0 static, 1 dynamic, 2 not used
  ForcePage Page = ForcePage::Fixed;
  std::array<std::string, 3> CalcTime{"1", "10", "10"};  // by page
  std::string StepCount = "100";
  std::string ForceRatio = "10%";
  int WaveKind = 0;  // 0..6
  std::string LoadPatternName, AccePatternName;
  std::string NsAngle = "0";
  bool LumpedMasses = false;

  bool operator==(const RespConditions&) const = default;
};

// A box's number: its leading number, 0 when it has none.
double BoxNumber(const std::string& text);
// The significant digits of number output (at least 3).
int SigDigitsOf(const RespConditions& c);
// The divisions per member a level sets; "任意" (4) keeps the box's text.
std::string AccuracyDivisions(int accuracyIndex, const std::string& boxText);
// The fixed page's step time (t ÷ steps), empty while steps is not above 0.
std::string FixedStepTimeText(const RespConditions& c);

// The conditions as the Calculate command takes them; templatePath the
// chosen template file of a template page.
RespCalcSettings SettingsOf(const RespConditions& c, const std::string& templatePath);

}  // namespace vibration
