#pragma once
// The section library as the program offers it: the shapes found in the
// section folders, and the normalised outline of each material's section
// that the model drawing shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"
#include "frame/document/model_tables.h"

namespace frame {

constexpr int kMaxSectionFileEntries = 1901;
constexpr int kMaxOutlineSegments = 999;

// One shape of the library: the name shown, the number of its folder (its
// position in the folder list, as decimal text) and its CSV file name
// without folder; the arbitrary section "任意" has no file.
struct SectionListEntry {
  std::string Name;
  std::string Folder;
  std::string File;
  bool operator==(const SectionListEntry&) const = default;
};

struct SectionLibrary {
  std::vector<SectionListEntry> Entries;  // SecListNames, SecListFolders, SecListFiles
  bool operator==(const SectionLibrary&) const = default;
};

struct OutlineSegment {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const OutlineSegment&) const = default;
};

// Per material 0..200: the outline segments scaled into -1..+1 on each axis
// and the outline DXF file chosen at the last refresh (no folder).
struct SectionOutline {
  std::vector<OutlineSegment> Segments;  // OutlineSegCount = size
  std::string SectionDxfName;
  bool operator==(const SectionOutline&) const = default;
};

struct SectionOutlines {
  std::array<SectionOutline, kMaxMaterials + 1> Material;
  bool operator==(const SectionOutlines&) const = default;
};

}  // namespace frame
