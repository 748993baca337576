#pragma once
// What the image display settings dialogs of the programs hold their boxes
// to, whatever settings each program shows: a size reference is a whole
// positive number a 16-bit field holds, the significant digits those a
// double shows, the text size a level of the font list (24pt at -6 to 6pt
// at 5), a colour component a whole number of 0 to 255.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace picture_settings {

inline constexpr int kMaxImgReference = 32767;
inline constexpr std::int16_t kMinImgDigits = 3, kMaxImgDigits = 15;
inline constexpr int kMinImgFontLevel = -6, kMaxImgFontLevel = 5;
// A click's turn of the picture, and the full view's offset either way, in
// whole degrees.
inline constexpr int kMaxImgAngle = 360;

// The whole sizes a size reference takes.
struct SizeRange {
  int Lo = 0;
  int Hi = kMaxImgReference;
};

// A size reference's text as OK keeps it and as a settings file is read:
// as typed, unless its number is beyond the range's end, which then stands
// in its place, or below its start, or too small for a double, where the
// start (or 0 when the range holds it) does. A text that is no number
// stays: it reads as 0.
std::string BoundedReferenceText(const std::string& text, SizeRange range = {});
// A colour component box's text as OK keeps it: its number rounded (halves
// to the even neighbour) within 0..255, 0 for none.
std::string ColourComponentText(const std::string& text);
// The section-figure size box as the dialog opens: a size of 0 would draw
// nothing, so the box offers the usual "5"; any other text stays.
std::string OpeningFigureSizeText(const std::string& text);
// The section-figure size box's low bound: a size of 0 opens as "5" again
// and a template keeps its sizes as whole numbers, so the smallest size the
// setting keeps is 1.
inline constexpr int kMinFigureSize = 1;
inline constexpr SizeRange kFigureSizeRange{kMinFigureSize, kMaxImgReference};

// A program's size references: each by its box's name and its setting, with
// the range its picture draws. The dialog holds its boxes to these ranges,
// and every reader of a template or a settings file holds what it reads to
// them, so that a size reaches the picture only within its range.
template <class Settings>
struct SizeReference {
  const char* Name;
  std::string Settings::*Field;
  SizeRange Range;
};

// The range of the size named `name`, or of the setting `field`; the whole
// reference range for one the table does not hold.
template <class Settings>
SizeRange RangeOf(std::span<const SizeReference<Settings>> table, std::string_view name) {
  for (const SizeReference<Settings>& r : table)
    if (name == r.Name) return r.Range;
  return {};
}
template <class Settings>
SizeRange RangeOf(std::span<const SizeReference<Settings>> table, std::string Settings::*field) {
  for (const SizeReference<Settings>& r : table)
    if (field == r.Field) return r.Range;
  return {};
}

// Every size reference of the settings held to its range (BoundedReferenceText).
template <class Settings>
void HoldSizeReferences(std::span<const SizeReference<Settings>> table, Settings& settings) {
  for (const SizeReference<Settings>& r : table)
    settings.*r.Field = BoundedReferenceText(settings.*r.Field, r.Range);
}

}  // namespace picture_settings
