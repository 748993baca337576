/*
 * Holds the window-free lookups and conversions behind a section dialog: list items by index,
 * library kinds by folder, the name and size handed back, and the digits and colours read from
 * boxes. The functions keep no state; SectionDialogFlow calls them with its own lists and texts.
 * There, the -1 that IndexOf gives for no match can serve as an index, since ItemAt answers it
 * with an empty text.
 */
#include "common/sections/section_dialog.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/sections/builtin_shapes.h"
#include "common/sections/section_outline_dxf.h"

namespace sections {

std::string SectionDialogTitle(int material) { return "断面形状 " + std::to_string(material) + " 選択"; }

std::string ItemAt(const std::vector<std::string>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : "";
}

int IndexOf(const std::vector<std::string>& items, const std::string& text) {
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

FolderKinds KindsOfFolder(const SectionLibrary& library, int position) {
  FolderKinds kinds;
  for (const SectionListEntry& entry : library.Entries) {
    // The folder is stored as text and its number is cut to a whole one, so 2.7 counts as folder
    // 2.
    if (static_cast<int>(basic::ValOrZero(entry.Folder)) != position) continue;
    // Names and Files grow together, because the dialog finds a kind's file by the kind's index.
    kinds.Names.push_back(entry.Name);
    kinds.Files.push_back(entry.File);
  }
  return kinds;
}

int FolderOfKind(const SectionLibrary& library, const std::string& name, int folderCount) {
  for (const SectionListEntry& entry : library.Entries) {
    if (entry.Name != name) continue;
    const int folder = static_cast<int>(basic::ValOrZero(entry.Folder));
    // The first entry with the name decides: if its folder is out of range, later entries of the
    // same name are not tried.
    return folder >= 0 && folder < folderCount ? folder : -1;
  }
  return -1;
}

ChosenSection ChosenSectionOf(const std::string& kind, const std::string& size, const std::string& typedName,
                              const std::string& typedSize, const std::array<std::string, 2>& dimensions) {
  if (kind == kFreeSection) return {typedName, typedSize};
  const BuiltInShape shape = BuiltInShapeOf(kind);
  // A listed size of a built-in shape is returned unchanged. Only "任意" builds one from the boxes,
  // so "鋼管" with 100 and 5 gives "φ100xt5".
  if (shape == BuiltInShape::None || size != kFreeSection) return {kind, size};
  return {kind, BuiltInSizeText(shape, dimensions[0], dimensions[1])};
}

std::string SectionFileStem(const std::string& file) {
  const std::size_t len = basic::Len(file);
  // The length is unsigned, so without the test a name shorter than four characters would wrap to
  // a huge count; it gives an empty stem instead.
  return basic::Left(file, len < 4 ? 0 : len - 4);
}

std::string FirstFoundInFolder(std::initializer_list<std::string> names, const std::string& folder) {
  for (const std::string& name : names) {
    // Library files were written where file names ignore letter case.
    std::string path = FindSectionFile(name, folder, {});
    if (!path.empty()) return path;
  }
  return {};
}

std::int16_t SigDigitsOf(const std::string& text) {
  return static_cast<std::int16_t>(format::WholeValue(text, kMinSigDigits, kMaxSigDigits));
}

// Only the upper bound is applied while typing; ColourOfBoxes applies both when the colour is
// read, so "-5" stays in the box but counts as 0.
std::string ColourBoxText(const std::string& text) { return basic::ValOrZero(text) > 255 ? "255" : text; }

std::array<std::int16_t, 3> ColourOfBoxes(const std::array<std::string, 3>& boxes) {
  std::array<std::int16_t, 3> rgb{};
  for (std::size_t k = 0; k < 3; ++k) rgb[k] = static_cast<std::int16_t>(format::WholeValue(boxes[k], 0, 255));
  return rgb;
}

}  // namespace sections
