#pragma once
// The display units of section properties (the suite's,
// common/engineering/section_units.h).

#include "common/engineering/section_units.h"

namespace frame {

using engineering::SectionUnits;
using engineering::SectionUnitsOf;

}  // namespace frame
