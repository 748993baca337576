#pragma once
// Key combinations that can carry a shortcut command: the key slots 1 to 142
// of the shortcut tables. Keys are counted as virtual key codes with the
// shift state as bits (1 Shift, 2 Ctrl, 4 Alt), as the shortcut tables and
// their settings file count them.

#include <cstdint>

#include "platform/core/virtual_keys.h"

namespace frame {

// Keys are counted in the platform's virtual key codes and shift bits.
namespace vk = platform::vk;
using platform::kAltBit;
using platform::kCtrlBit;
using platform::kShiftBit;

inline constexpr int kShortCutSlotCount = 142;

// The key slot of a key code and shift state, 0 for a combination that
// cannot carry a shortcut. F1..F12 alone 1..12, with Shift 13..24, with Ctrl
// 25..36, with Alt 37..48; Ctrl+A..Z 49..74, Ctrl+Shift+A..Z 75..100,
// Ctrl+Alt+A..Z 101..126; with Ctrl alone: 0..9 of the main keys or the
// numeric pad 127..136, the arrows left, up, right, down 137..140, plus 141,
// minus 142.
std::int16_t GetShortCutNo(std::int16_t keyCode, std::int16_t shift);

// The key-down of a slot is kept from the focused control, but the character
// the key produces still reaches it: Ctrl+C, Ctrl+V and Ctrl+X keep copying,
// pasting and cutting in the input boxes. True for those three.
bool KeyCharacterReachesControl(std::int16_t keyCode, std::int16_t shift);

}  // namespace frame
