#pragma once
// Rayleigh damping C = αM + βK for the response program: the critical
// coefficients of purely mass-proportional (α = 2ω₁) and purely
// stiffness-proportional (β = 2/ω₁) damping at the lowest genuine circular
// frequency ω₁, the coefficients of chosen damping ratios, and the damping
// record that the mode program puts on the clipboard.
//
// The critical calculation is a run of its own: it solves the undamped
// modes of the current model into its own report and tables and leaves the
// results of the last Calculate alone.

#include <string>
#include <vector>

#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

struct CriticalDamping {
  bool Found = false;       // ω₁ > 0: the coefficients below are set
  double Omega1 = 0;        // rad/s
  std::string MassText;     // 2ω₁ as the label shows it
  std::string StiffText;    // 2/ω₁
  double MassCoef = 0;      // the values of the two texts (their rounding included)
  double StiffCoef = 0;
};

// From the undamped modes read with the spurious-mode filter on: ω₁ is
// that of the lowest mode kept (a negative eigenvalue counts as
// 999999999 rad/s); when the filter kept none, that of the report's first
// mode.
CriticalDamping CriticalDampingOf(const ModeResults& undamped);

struct CriticalDampingRun {
  EngineRun Run;                    // the undamped run (Status says whether it solved)
  std::vector<std::string> Report;  // its own report
  ModeResults Modes;                // its own modes
  CriticalDamping Damping;
};

// Modes computed: 5, or 10 with the omit switch on.
CriticalDampingRun RunCriticalDamping(const ModeModel& model, bool omitSwitch, const ReportHead& head,
                                      const EngineWatch& watch = {});

// The coefficient of a damping ratio in percent and a critical coefficient,
// both as the texts of their boxes: the text of ratio × critical / 100 to
// five significant digits.
std::string DampingCoefText(const std::string& ratioPercent, const std::string& critical);

// The clipboard record: four lines "label TAB value CR LF" with the texts
// unchanged (an empty critical text before any critical calculation).
struct DampingTexts {
  std::string Mass, Stiff, CrMass, CrStiff;
};
std::string DampingRecord(const DampingTexts& texts);

// The record read back as the response program's paste reads it: nothing
// when the first line's label is not the mass coefficient's.
struct PastedDamping {
  bool Recognised = false;
  double Mass = 0, Stiff = 0, CrMass = 0, CrStiff = 0;
};
PastedDamping ReadDampingRecord(const std::string& text);

inline constexpr char kDampCopyMessage[] = "減衰係数データをクリップボードにコピーしました．";
inline constexpr char kDampCopyTitle[] = "クリップコピー";

}  // namespace vibration::mode
