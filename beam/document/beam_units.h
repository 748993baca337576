#pragma once
// What the unit codes of a beam model give: the factors between the held
// units and kgf and mm, the unit captions that every table heading, data
// file and output copies, and the conversion of a model's values when the
// codes change.

#include <string>

#include "beam/document/beam_model.h"

namespace beam {

// True when every code is one of its list (deflection 0..1, angle 0..1,
// force 0..3, length 0..2, Pa display 0..1); captions and factors exist
// only for those.
bool ValidUnitCodes(const BeamUnitCodes& codes);
// The codes with each one that its list does not hold made its default.
BeamUnitCodes UnitCodesInTheirLists(const BeamUnitCodes& codes);

// The factors of the codes (std::out_of_range for a code outside its list).
struct BeamUnitFactors {
  double Force = 9.80665;  // force units per kgf
  double Length = 1;       // length units per mm
  // Shown deflection units per length unit: 1 / Length, a tenth of that
  // when deflections are shown in cm.
  double Deflection = 1;
  bool operator==(const BeamUnitFactors&) const = default;
};
BeamUnitFactors UnitFactorsOf(const BeamUnitCodes& codes);

// The captions of the unit labels (std::invalid_argument for a code
// outside its list). Examples for kgf and mm.
struct BeamUnitCaptions {
  std::string Modulus;     // LblYangTan "(kgf/mm2)": elastic moduli, base strengths
  std::string Stress;      // LblMOTan: the stress caption, "(MPa)" etc. with the Pa display
  std::string Moment;      // LblMMTan "(kgf･mm)"
  std::string Force;       // LblFTan "(kgf)"
  std::string Angle;       // LblYaTan "(deg)" or "(rad)"
  std::string Deflection;  // LblYTan "(mm)" or "(cm)"
  std::string Length;      // LblPosTan "(mm)"
  std::string PerLength;   // LblDistTan "(kgf/mm)": distributed loads and springs
  bool operator==(const BeamUnitCaptions&) const = default;
};
BeamUnitCaptions UnitCaptionsOf(const BeamUnitCodes& codes);

// "(kg)" or "(N)".
std::string MassCaption(MassUnit unit);

// The captions of the section values, by the section unit of the settings
// (0 mm, 1 cm, 2 m; another code gives the mm captions): the values
// themselves are always held in millimetre units.
struct SectionCaptions {
  std::string Area = "(mm2)";
  std::string SecondMoment = "(mm4)";
  std::string Modulus = "(mm3)";
  std::string Length = "(mm)";
  bool operator==(const SectionCaptions&) const = default;
};
SectionCaptions SectionCaptionsOf(int sectionUnit);

// Converts every value the model holds in force or length units from the
// units of `from` into those of `to`, through kgf and mm: elastic moduli
// and strengths (the grade strengths too), node X and spring constants,
// point loads and moments of the working copy and of every pattern, the
// values and X of every trapezoidal load, the legacy loads, the moving
// conditions' distances, loads and springs, the base points' X and their
// step amounts (a length like the X they move). Masses, section values,
// densities, added masses, GV and results are not converted. When the
// force and length codes are the same in both, nothing is converted, so
// that values never drift. Both codes must be valid.
void ConvertUnits(BeamModel& model, const BeamUnitCodes& from, const BeamUnitCodes& to);

}  // namespace beam
