/*
 * Scales a calculated section's values into display rows and rewrites the torque and shear modulus
 * texts when the force unit changes. The unit switch takes its factor and captions from the same
 * lookup that other callers can use directly. Nothing is kept between calls, so the results depend
 * on the arguments alone.
 */
#include "section/analysis/result_units.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/engineering/section_units.h"
#include "common/engineering/unit_texts.h"

namespace section {

ForceUnits ForceUnitsOf(std::int16_t tanniSys) {
  if (tanniSys != 0) return {1 / engineering::kGravity, "kgf/mm^2", "kgf･mm"};
  return {1, "N/mm^2", "N･mm"};
}

std::string MaterialShearText(double shearModulusN, double factor) { return basic::CStr(factor * shearModulusN); }

UnitSwitch SwitchForceUnits(double oldFactor, std::int16_t tanniSys, const std::string& torqueText,
                            const std::string& youngText, bool materialChosen, double materialShearModulus) {
  UnitSwitch s;
  s.units = ForceUnitsOf(tanniSys);
  s.torqueText = torqueText;
  s.youngText = youngText;
  // The old unit is known only by its factor, compared exactly with 1, so a switch from kgf to kgf
  // leaves both texts untouched.
  const bool toKgf = tanniSys != 0 && oldFactor == 1;
  const bool toN = tanniSys == 0 && oldFactor != 1;
  if (!toKgf && !toN) return s;
  s.converted = true;
  const double by = toKgf ? 1 / engineering::kGravity : engineering::kGravity;
  // Fifteen digits: a value converted there and back reads as typed.
  s.torqueText = basic::CStr(basic::Val(torqueText) * by);
  // A chosen material starts again from its N/mm^2 value, so rounding in the box's text does not
  // carry over.
  s.youngText = materialChosen ? MaterialShearText(materialShearModulus, s.units.factor)
                               : basic::CStr(basic::Val(youngText) * by);
  return s;
}

std::array<ResultRow, kResultRows> ResultRows(const SectionResult& r, std::int16_t dimUnit, bool fromCorner) {
  std::array<ResultRow, kResultRows> rows{};
  const auto units = engineering::SectionUnitsOf(dimUnit);
  // Rows start hidden, so an invalid result or a unit without scales shows nothing.
  if (!r.Valid || !units) return rows;
  const double a = units->Scale[0], i = units->Scale[1], z = units->Scale[2], l = units->Scale[3];
  const std::string& ua = units->Labels[0];
  const std::string& ui = units->Labels[1];
  const std::string& uz = units->Labels[2];
  const std::string& ul = units->Labels[3];
  auto set = [&](int k, double v, double f, const std::string& u) { rows[static_cast<size_t>(k)] = {v * f, u, true}; };
  set(0, fromCorner ? r.ZusinGenX : r.ZusinX, l, ul);
  set(1, fromCorner ? r.ZusinGenY : r.ZusinY, l, ul);
  set(2, r.Area, a, ua);
  set(3, r.IyB, i, ui);
  set(4, r.IzB, i, ui);
  set(5, r.iyB, l, ul);
  set(6, r.izB, l, ul);
  set(7, r.ZyB, z, uz);
  set(8, r.ZzB, z, uz);
  // The zero tests keep the division defined. Moduli of 100 and 102 differ by about 0.0196 and
  // show; 100 and 100.05 give about 0.0005 and do not.
  const bool pairs = (r.ZyB2 != 0 && std::abs(1 - r.ZyB / r.ZyB2) > 0.001) ||
                     (r.ZzB2 != 0 && std::abs(1 - r.ZzB / r.ZzB2) > 0.001);
  if (pairs) {
    set(9, r.ZyB2, z, uz);
    set(10, r.ZzB2, z, uz);
  }
  set(11, r.IxB, i, ui);
  set(12, r.ZxB, z, uz);
  set(16, r.ShearAreaY, a, ua);
  set(17, r.ShearAreaZ, a, ua);
  set(18, r.ivB > 0 ? r.ivB : std::min(r.iyB, r.izB), l, ul);
  return rows;
}

}  // namespace section
