#pragma once
// The text of a result value printed in the model picture: the value to the
// picture's significant digits, the unit caption when its switch is on, and
// the value's symbol in front when the picture marks its values. Every
// result label of the overlay (reactions, diagrams, axial forces,
// displacements) is built the same way.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/document/frame_settings.h"

namespace frame {

// The fewest significant digits a result value is shown with.
inline constexpr std::int16_t kFewestDigits = 3;

// FormatSigN(value, TxtValDspValYuko, at least kFewestDigits) (one leading
// blank when not negative), `unit` appended when withUnit; with
// ChkValMarkDsp on, `symbol` followed by that text without its leading and
// trailing blanks.
std::string ResultValueText(const ImgSetSettings& img, double value, std::string_view symbol, bool withUnit,
                            std::string_view unit);

}  // namespace frame
