#pragma once
// What the section-shape dialogs of the programs share without their
// windows: the arbitrary kind, the bound of a shape's sizes, the property
// box with its text, the kinds of a folder and the folder of a kind in the
// library, the pictures of a kind looked up in its folder, the significant
// digits and the member colour boxes. Each program keeps its own property
// boxes (their number and order), its orientation rules and its picture
// prefix, as its data files and pictures differ.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/sections/section_library.h"

namespace sections {

inline constexpr char kFreeSection[] = "任意";
inline constexpr int kMaxSectionSizes = 2000;
inline constexpr int kMinSigDigits = 3;
inline constexpr int kMaxSigDigits = 15;

// A property box: its text, the value (mm units) the text shows, and
// whether the user typed the text.
struct SectionBoxText {
  std::string Text;
  double Value = 0;
  bool Typed = false;
  bool operator==(const SectionBoxText&) const = default;
};

// The window title of an opening for a material: "断面形状 12 選択".
std::string SectionDialogTitle(int material);

// The item at index of a list, empty outside it.
std::string ItemAt(const std::vector<std::string>& items, int index);
// The position of the first item equal to text, -1 for none.
int IndexOf(const std::vector<std::string>& items, const std::string& text);

// The kinds the library offers in the folder at position, with their
// library files, in the library's order.
struct FolderKinds {
  std::vector<std::string> Names, Files;
};
FolderKinds KindsOfFolder(const SectionLibrary& library, int position);
// The folder of the first library entry named name, -1 when there is none
// or its folder lies outside 0..folderCount - 1.
int FolderOfKind(const SectionLibrary& library, const std::string& name, int folderCount);

// The section name and size that OK hands back: for the kind "任意" the
// typed name and size; else the kind and the size chosen, except that a
// built-in shape's size "任意" gives the size text of the dimensions typed
// (BuiltInSizeText).
struct ChosenSection {
  std::string Name, Size;
  bool operator==(const ChosenSection&) const = default;
};
ChosenSection ChosenSectionOf(const std::string& kind, const std::string& size, const std::string& typedName,
                              const std::string& typedSize, const std::array<std::string, 2>& dimensions);

// A library file's name without its four-character extension.
std::string SectionFileStem(const std::string& file);
// The path of the first of names found in folder (letter case ignored), or
// empty.
std::string FirstFoundInFolder(std::initializer_list<std::string> names, const std::string& folder);

// The significant digits of a digits box, rounded, within 3..15.
std::int16_t SigDigitsOf(const std::string& text);

// A colour box's text as kept: a value above 255 becomes "255".
std::string ColourBoxText(const std::string& text);
// The colour of the three boxes, each rounded within 0..255.
std::array<std::int16_t, 3> ColourOfBoxes(const std::array<std::string, 3>& boxes);

}  // namespace sections
