#pragma once
// The units every program holds its values in: the factors between a force
// or length unit chosen by its code and the base units kgf and mm, and the
// unit captions that follow from the two codes. Pure arithmetic and text;
// converting a model's values is each program's own.

#include <cstdint>
#include <string>

namespace engineering {

// Standard gravity: kgf to N, and a mass held as a weight (N) to kg.
inline constexpr double kGravity = 9.80665;

// Force units per kgf by the force code (0 kgf, 1 t, 2 N, 3 kN): 1, 0.001,
// 9.80665, 0.00980665. Length units per mm by the length code (0 mm, 1 cm,
// 2 m): 1, 0.1, 0.001. An unknown code throws std::out_of_range.
double ForceFactor(std::int16_t forceCode);
double LengthFactor(std::int16_t lengthCode);

// The captions that the force and length codes give, for kgf and mm:
struct ForceLengthCaptions {
  std::string Length;     // "(mm)"
  std::string Force;      // "(kgf)"
  std::string Moment;     // "(kgf･mm)", with the half-width middle dot
  std::string PerLength;  // "(kgf/mm)": distributed loads, springs
  std::string PerArea;    // "(kgf/mm2)": elastic moduli, strengths, stresses
  std::string MomentPerRadian;  // "(kgf･mm/rad)": rotational springs
};

// Throws std::invalid_argument for a force code outside 0..3 or a length
// code outside 0..2: no caption exists for them.
ForceLengthCaptions MakeForceLengthCaptions(std::int16_t forceCode, std::int16_t lengthCode);

// A stress caption as the Pa display shows it: "(N/m2)" as "(Pa)",
// "(kN/m2)" as "(kPa)", "(N/mm2)" as "(MPa)"; every other caption as it is
// (the units are equal, the values are not rescaled).
std::string PascalForm(const std::string& stressCaption);

}  // namespace engineering
