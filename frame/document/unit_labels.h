#pragma once
// The unit label texts that captions carry after their column names: built
// from the unit codes, the mass unit and the section-property labels of the
// material table. Pure text; the value conversion between units is done
// elsewhere.

#include <array>
#include <string>

#include "frame/document/model_tables.h"

namespace frame {

// The section-property unit captions the user chose for the material table:
// area, second moment, section modulus, ie ("(mm2)", "(mm4)", "(mm3)", "(mm)"
// and their cm and m forms).
using SectionUnitCaptions = std::array<std::string, 4>;

struct UnitLabels {
  std::string Length;        // L: "(mm)", "(cm)", "(m)"
  std::string Mass;          // M: "(kg)" or "(N)"
  std::string Force;         // F: "(kgf)", "(t)", "(N)", "(kN)"
  std::string Moment;        // Mo: "(kN･m)"
  std::string PerLength;     // W: "(kN/m)"
  std::string Displacement;  // Δ: "(mm)" or "(cm)"
  std::string Rotation;      // θ: "(deg)" or "(rad)"
  std::string RotSpring;     // R: caption of LblRotSprTan, "(kN･m/rad)"
  std::string Modulus;       // Ey: caption of LblYangTan, "(kN/m2)", never a Pa form
  std::string Stress;        // "(kN/m2)", or "(kPa)" with the Pa display flag
  // Section-property labels of the material table: area, second moment,
  // section modulus, ie.
  std::string Area, SecondMoment, SectionModulus, Ie;
};

// Throws std::invalid_argument for a force code outside 0..3 or a length
// code outside 0..2: no caption exists for them.
UnitLabels MakeUnitLabels(const UnitCodes& codes, const std::string& massLabel,
                          const SectionUnitCaptions& sectionLabels);

}  // namespace frame
