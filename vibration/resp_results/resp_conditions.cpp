/*
 * Turns the box texts of RespConditions into numbers for the calculation and the outputs. Each
 * text is parsed by BoxNumber, which yields a finite value, so the callers only have to deal with
 * range: they clamp, fall back to a default or return an empty text.
 */
#include "vibration/resp_results/resp_conditions.h"

#include <algorithm>
#include <cmath>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "vibration/exchange/accuracy_levels.h"

namespace vibration {

const std::array<const char*, 7> kWaveNames = {"矩形波半サイクル", "矩形波１サイクル", "三角立ち上がり",
                                               "三角波半サイクル", "三角波１サイクル", "正弦波半サイクル",
                                               "正弦波１サイクル"};
// The order must match LoadActMode, because SettingsOf casts the same 0..2 index to it.
const std::array<const char*, 3> kLoadKindNames = {"静荷重", "動荷重", "無効"};
const std::array<const char*, 5> kAccuracyNames = kAccuracyLevels;
const std::array<const char*, 8> kForceRatioItems = {"10%", "20%", "30%", "40%", "50%", "60%", "80%", "100%"};

double BoxNumber(const std::string& text) {
  try {
    const double v = basic::Val(text);
    // An infinite value counts as 0, as does a text whose parsing throws.
    return std::isfinite(v) ? v : 0;
  } catch (const basic::RuntimeError&) {
    return 0;
  }
}

int SigDigitsOf(const RespConditions& c) {
  const double v = BoxNumber(c.SigDigits);
  // The range is limited before the cast; with the default rounding mode halves go to the even
  // digit, so 4.5 gives 4.
  return v < 3 ? 3 : v > 15 ? 15 : static_cast<int>(std::nearbyint(v));
}

std::string AccuracyDivisions(int accuracyIndex, const std::string& boxText) {
  // An index outside the table returns the box's text unparsed.
  return accuracyIndex >= 0 && accuracyIndex < static_cast<int>(kLevelDivisions.size())
             ? std::to_string(kLevelDivisions[static_cast<std::size_t>(accuracyIndex)])
             : boxText;
}

std::string FixedStepTimeText(const RespConditions& c) {
  const double steps = BoxNumber(c.StepCount);
  if (!(steps > 0)) return {};
  return basic::CStr(BoxNumber(c.CalcTime[0]) / steps);
}

RespCalcSettings SettingsOf(const RespConditions& c, const std::string& templatePath) {
  RespCalcSettings s;
  s.Page = c.Page;
  for (std::size_t k = 1; k <= 3; ++k) {
    s.Accel.Static[k] = BoxNumber(c.StaticG[k]);
    s.Accel.Dynamic[k] = BoxNumber(c.DynamicG[k]);
  }
  s.LoadAct = static_cast<LoadActMode>(std::clamp(c.LoadKind, 0, 2));
  s.FixedWaveKind = std::clamp(c.WaveKind, 0, 6);
  // The page's value is the index here, so it must stay within 0..2.
  s.CalcTime = BoxNumber(c.CalcTime[static_cast<std::size_t>(c.Page)]);
  s.StepCountValue = BoxNumber(c.StepCount);
  // Stays in percent: "10%" becomes 10, not 0.1.
  s.ForceRatioPercent = BoxNumber(c.ForceRatio);
  s.TemplatePath = c.Page == ForcePage::Fixed ? std::string() : templatePath;
  s.NsAngle = BoxNumber(c.NsAngle);
  s.DampMass = BoxNumber(c.DampMass);
  s.DampStiff = BoxNumber(c.DampStiff);
  const double divisions = BoxNumber(c.Divisions);
  // Out of range means 4, not the nearest limit: 0.6 gives 4 and so does 40000, while 2.5 rounds
  // to 2.
  s.Divisions = divisions >= 1 && divisions <= 32767 ? static_cast<int>(std::nearbyint(divisions)) : 4;
  s.LumpedMasses = c.LumpedMasses;
  return s;
}

}  // namespace vibration
