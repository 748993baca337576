#pragma once
// The named standard colours that the colour boxes of the settings dialogs
// offer through their "標準色一覧表より選択" button. Start-up reads them once
// from StdColorSet.CSV in the template folder; without the file, or with a
// file of another kind, the list is empty.

#include <array>
#include <cstdint>
#include <string>

#include "common/basic/bounded_table.h"

namespace picture_settings {

struct StdColorSet {
  static constexpr int kMaxColors = 27;
  static constexpr int kLast = 30;

  std::int16_t StdColorCount = 0;                 // 0 to 27
  basic::BoundedTable<std::string, kLast> StdColorNames;  // colour k at index k (1 to count)
  // Red, green, blue of colour k, each 0 to 255.
  basic::BoundedTable<std::array<std::int16_t, 3>, kLast> StdColors;
};

// One colour component as the file gives it: the leading number of the text
// (0 when there is none), limited to 0..255 and then rounded to the nearest
// whole number, halves to the even neighbour. Limiting first keeps a huge
// value such as 1E+9 (or one beyond the range of a double) at 255 instead of
// overflowing the 16-bit component.
std::int16_t StdColorComponent(const std::string& text);

// Reads templateDir + "/StdColorSet.CSV": line 1 is the header (field 2,
// upper-cased, must be "ZENK12"), line 2 a caption row, then one colour a
// line (name, red, green, blue); at most 27 colours are taken. A missing or
// unreadable file or a wrong header gives an empty set, without a message.
StdColorSet ReadStdColorSet(const std::string& templateDir);

}  // namespace picture_settings
