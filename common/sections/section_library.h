#pragma once
// The section library as the programs offer it: the shapes found in the
// section folders, and the segments of a shape's outline, normalised into
// -1..+1 on each axis, that the pictures draw.

#include <string>
#include <vector>

namespace sections {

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

}  // namespace sections
