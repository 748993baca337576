/*
 * Pairs each known unit index with multipliers and captions in one shared order; 2500 mm2 times
 * 1/100 gives 25 under "(cm2)".
 */
#include "common/engineering/section_units.h"

namespace engineering {

std::optional<SectionUnits> SectionUnitsOf(int unitIndex) {
  switch (unitIndex) {
    case 0: return SectionUnits{{1, 1, 1, 1}, {"(mm2)", "(mm4)", "(mm3)", "(mm)"}};
    case 1: return SectionUnits{{1.0 / 100, 1.0 / 10000, 1.0 / 1000, 1.0 / 10}, {"(cm2)", "(cm4)", "(cm3)", "(cm)"}};
    case 2: return SectionUnits{{1.0 / 1e6, 1.0 / 1e12, 1.0 / 1e9, 1.0 / 1000}, {"(m2)", "(m4)", "(m3)", "(m)"}};
    default: return std::nullopt;
  }
}

}  // namespace engineering
