#pragma once
// Key combinations that can carry a shortcut command: the key slots 1 to 142
// of the shortcut tables. Keys are counted as virtual key codes with the
// shift state as bits (1 Shift, 2 Ctrl, 4 Alt), as the shortcut tables and
// their settings file count them.

#include <cstdint>

namespace frame {

// Shift-state bits.
inline constexpr std::int16_t kShiftBit = 1;
inline constexpr std::int16_t kCtrlBit = 2;
inline constexpr std::int16_t kAltBit = 4;

// Virtual key codes the key slots use.
namespace vk {
inline constexpr std::int16_t Escape = 27;
inline constexpr std::int16_t Left = 37;
inline constexpr std::int16_t Up = 38;
inline constexpr std::int16_t Right = 39;
inline constexpr std::int16_t Down = 40;
inline constexpr std::int16_t Digit0 = 48;  // 48..57: 0..9 of the main keys
inline constexpr std::int16_t A = 65;       // 65..90: A..Z
inline constexpr std::int16_t C = 67;
inline constexpr std::int16_t V = 86;
inline constexpr std::int16_t X = 88;
inline constexpr std::int16_t Z = 90;
inline constexpr std::int16_t Numpad0 = 96;  // 96..105: 0..9 of the numeric pad
inline constexpr std::int16_t Add = 107;       // numeric-pad plus
inline constexpr std::int16_t Subtract = 109;  // numeric-pad minus
inline constexpr std::int16_t F1 = 112;        // 112..123: F1..F12
inline constexpr std::int16_t F12 = 123;
inline constexpr std::int16_t OemPlus = 187;   // plus key of the main keys
inline constexpr std::int16_t OemMinus = 189;  // minus key of the main keys
}  // namespace vk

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
