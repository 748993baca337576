/*
 * Converts a spring constant through a table of factors keyed by unit label; an unknown label
 * passes through both functions as an empty optional, not as a zero.
 */
#include "frame/input/column_base_spring.h"

#include <array>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/document/unit_factors.h"

namespace frame {

std::optional<double> ColumnBaseSpringFactor(std::string_view unitLabel) {
  // 1 kN·m = 1000 N·m = 10^5 N·cm = 10^6 N·mm; 1 kN = 1000 / g kgf = 1 / g t.
  static const std::array<std::pair<std::string_view, double>, 12> factors{{
      {"(N･mm/rad)", 1e6},
      {"(N･cm/rad)", 1e5},
      {"(N･m/rad)", 1e3},
      {"(kN･mm/rad)", 1e3},
      {"(kN･cm/rad)", 1e2},
      {"(kN･m/rad)", 1},
      {"(kgf･mm/rad)", 1e6 / kGravity},
      {"(kgf･cm/rad)", 1e5 / kGravity},
      {"(kgf･m/rad)", 1e3 / kGravity},
      {"(t･mm/rad)", 1e3 / kGravity},
      {"(t･cm/rad)", 1e2 / kGravity},
      {"(t･m/rad)", 1 / kGravity},
  }};
  for (const auto& [label, factor] : factors) {
    // The label must match byte for byte, brackets and half-width dot included.
    if (label == unitLabel) return factor;
  }
  return std::nullopt;
}

std::optional<std::string> ColumnBaseSpringText(double kNmPerRad, std::string_view unitLabel) {
  const std::optional<double> factor = ColumnBaseSpringFactor(unitLabel);
  if (!factor) return std::nullopt;
  // 2 kN·m/rad becomes 2 * 1e5 = 200000 for "(N･cm/rad)", and 9.80665 becomes about 1 for
  // "(t･m/rad)".
  return basic::PlainNumberText(kNmPerRad * *factor);
}

}  // namespace frame
