#pragma once
// What the image display settings dialogs of the programs hold their boxes
// to, whatever settings each program shows: a size reference is a whole
// positive number a 16-bit field holds, the significant digits those a
// double shows, the text size a level of the font list (24pt at -6 to 6pt
// at 5), a colour component a whole number of 0 to 255.

#include <cstdint>
#include <string>

namespace picture_settings {

inline constexpr int kMaxImgReference = 32767;
inline constexpr std::int16_t kMinImgDigits = 3, kMaxImgDigits = 15;
inline constexpr int kMinImgFontLevel = -6, kMaxImgFontLevel = 5;
// A click's turn of the picture, and the full view's offset either way, in
// whole degrees.
inline constexpr int kMaxImgAngle = 360;

// A size reference box's text as OK keeps it: as typed, unless its number
// is beyond kMaxImgReference, which then stands in its place, or below 0,
// or too small for a double, where "0" does.
std::string BoundedReferenceText(const std::string& text);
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

}  // namespace picture_settings
