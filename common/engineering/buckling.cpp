/*
 * Computes a column's Rankine, Tetmajer and Euler loads from one shared slenderness and the
 * constants of its material class. The arguments are checked first; each load then gets a flag
 * from its own slenderness limit.
 */
#include "common/engineering/buckling.h"

#include <cmath>
#include <stdexcept>

#include "common/geometry/plane_geometry.h"

namespace engineering {
namespace {

struct MaterialConstants {
  double rankine_stress = 0;
  double rankine_a = 0;
  double tetmajer_stress = 0;
  double tetmajer_b = 0;
  double E = 0;
  double euler_limit = 0;     // outside when slenderness <= this
  double rankine_limit = 0;   // outside when slenderness >= this
  double tetmajer_limit = 0;  // outside when slenderness >= this
};

MaterialConstants ConstantsOf(std::int16_t material_class) {
  switch (material_class) {
    case 0:  // mild steel
      return {34, 1.0 / 7500, 31, 0.00368, 21000, 107, 90, 105};
    case 1:  // wrought iron
      return {25, 1.0 / 9000, 30.3, 0.00425, 20000, 123, 110, 112};
    case 2:  // hard steel
      return {49, 1.0 / 5000, 33.5, 0.00185, 22000, 93, 85, 90};
    default:
      // The limits are 0 too, so a positive slenderness sets the Rankine and Tetmajer flags but
      // not the Euler one.
      return {};
  }
}

}  // namespace

BucklingLoads CalcBucklingLoads(double n, double l, double A, double k,
                                std::int16_t material_class) {
  // Written as a negated test so that NaN is refused as well.
  if (!(n > 0)) throw std::invalid_argument("Buckling loads: the end-condition coefficient must be positive");
  if (k == 0) throw std::invalid_argument("Buckling loads: the radius of gyration must not be 0");
  if (l == 0) throw std::invalid_argument("Buckling loads: the length must not be 0");

  const MaterialConstants c = ConstantsOf(material_class);
  // With n = 4, l = 2000 and k = 10, s = 2000 / 2 / 10 = 100; for mild steel that flags Euler (up
  // to 107) and Rankine (from 90) but not Tetmajer (from 105).
  const double s = l / std::sqrt(n) / k;  // slenderness
  const double pi = geometry::Pi;

  BucklingLoads r;
  r.Rankine = c.rankine_stress * A / (c.rankine_a * (s * s) + 1);
  r.Tetmajer = (1 - c.tetmajer_b * s) * (c.tetmajer_stress * A);
  r.Euler = (pi * pi) * c.E * A / (s * s);
  r.EulerFlag = s <= c.euler_limit ? 1 : 0;
  r.RankineFlag = s >= c.rankine_limit ? 1 : 0;
  r.TetmajerFlag = s >= c.tetmajer_limit ? 1 : 0;
  return r;
}

}  // namespace engineering
