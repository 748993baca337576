#pragma once
// Critical loads of a column by the formulas of Euler, Rankine and Tetmajer
// for three classes of material, each with a flag that marks a slenderness
// outside the formula's range. Units as the buckling check uses them: length
// in mm, area in mm^2, loads in kgf (stresses in kgf/mm^2).

#include <cstdint>

namespace engineering {

struct BucklingLoads {
  double Rankine = 0;
  std::int16_t RankineFlag = 0;  // 1: slenderness outside the formula's range
  double Tetmajer = 0;
  std::int16_t TetmajerFlag = 0;
  double Euler = 0;
  std::int16_t EulerFlag = 0;
};

// n: end-condition coefficient (0.25 fixed-free, 1 pinned-pinned, 2.046
// fixed-pinned, 4 fixed-fixed); l: length; A: area; k: radius of gyration;
// material_class: 0 mild steel, 1 wrought iron, 2 hard steel, any other value
// zero constants (zero loads). The loads are computed whatever the flags
// say. Throws std::invalid_argument when n is not positive or k or l is 0,
// since the slenderness l / sqrt(n) / k has no meaning then.
BucklingLoads CalcBucklingLoads(double n, double l, double A, double k,
                                std::int16_t material_class);

}  // namespace engineering
