#pragma once
// The section outlines of the model drawing: the suite's normalised outline
// of each material's section, and the outline file it was read from.

#include <array>
#include <string>
#include <vector>

#include "common/sections/section_library.h"
#include "frame/document/model_tables.h"

namespace frame {

// Per material 0..200: the outline segments scaled into -1..+1 on each axis
// and the outline DXF file chosen at the last refresh (no folder).
struct SectionOutline {
  std::vector<sections::OutlineSegment> Segments;  // OutlineSegCount = size
  std::string SectionDxfName;
  bool operator==(const SectionOutline&) const = default;
};

struct SectionOutlines {
  std::array<SectionOutline, kMaxMaterials + 1> Material;
  bool operator==(const SectionOutlines&) const = default;
};

}  // namespace frame
