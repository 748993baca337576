#pragma once
// The display units of section properties, the same in every program: the
// factor from millimetre units (in which every program holds them) to the
// unit chosen (0 mm, 1 cm, 2 m) for area, second moment, section modulus
// and length, and their captions.

#include <array>
#include <optional>
#include <string>

namespace engineering {

struct SectionUnits {
  std::array<double, 4> Scale{};  // area, second moment, section modulus, length
  std::array<std::string, 4> Labels;  // "(mm2)", "(mm4)", "(mm3)", "(mm)" and the cm and m forms
};

// The units of unit index 0, 1 or 2; none for another index.
std::optional<SectionUnits> SectionUnitsOf(int unitIndex);

}  // namespace engineering
