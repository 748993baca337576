#pragma once
// The result display's arithmetic and the force units of the three
// calculation inputs: the values of the result rows in the chosen length
// unit with their unit captions and which rows show, and the change of the
// unit system, which converts the torsional moment and the shear modulus
// to the new force unit to full precision (never to whole numbers, so that
// switching back and forth gives the typed values back).

#include <array>
#include <cstdint>
#include <string>

#include "section/document/section_result.h"

namespace section {

// The force side of a unit system (TanniSys 0 SI, 1 engineering units).
struct ForceUnits {
  double factor = 0;        // TanniFacF: 1 for N, 1/9.80665 for kgf
  std::string stress;       // "N/mm^2" or "kgf/mm^2"
  std::string moment;       // "N･mm" or "kgf･mm"
};

ForceUnits ForceUnitsOf(std::int16_t tanniSys);

// The boxes after a switch to tanniSys from the units of factor oldFactor:
// converted when the unit system changes (to kgf when the old factor was 1,
// to N when it was not), as they stand otherwise. A chosen material gives
// its shear modulus (N/mm2) in the new unit instead of the box's value.
struct UnitSwitch {
  ForceUnits units;
  std::string torqueText, youngText;
  bool converted = false;
};
UnitSwitch SwitchForceUnits(double oldFactor, std::int16_t tanniSys, const std::string& torqueText,
                            const std::string& youngText, bool materialChosen, double materialShearModulus);

// The shear modulus box for a material of the list: G (N/mm2) in the unit
// system of factor.
std::string MaterialShearText(double shearModulusN, double factor);

// One row of the results frame: the value in the chosen unit, its unit
// caption, and whether the row shows a value.
struct ResultRow {
  double value = 0;
  std::string unit;
  bool shown = false;
};
inline constexpr int kResultRows = 19;

// Rows 0..12 and 16..18 of the results frame (rows 13..15, the torsion
// values, are the driver's own). No rows show without results. Rows 9 and
// 10 (ZyB', ZzB') show together when either pair differs by more than
// 0.1 %; row 18 shows the smaller principal radius, or when there is none
// the smaller of iyB and izB. dimUnit: 0 mm, 1 cm, 2 m.
std::array<ResultRow, kResultRows> ResultRows(const SectionResult& r, std::int16_t dimUnit, bool fromCorner);

}  // namespace section
