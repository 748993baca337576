#pragma once
// The virtual key codes and shift bits that the programs' key handlers and
// the shortcut tables count keys in, as the original platform numbered them.

#include <cstdint>

namespace platform {

// Shift-state bits.
inline constexpr std::int16_t kShiftBit = 1;
inline constexpr std::int16_t kCtrlBit = 2;
inline constexpr std::int16_t kAltBit = 4;

namespace vk {
inline constexpr std::int16_t Back = 8;
inline constexpr std::int16_t Tab = 9;
inline constexpr std::int16_t Return = 13;
inline constexpr std::int16_t Shift = 16;
inline constexpr std::int16_t Control = 17;
inline constexpr std::int16_t Menu = 18;  // Alt
inline constexpr std::int16_t Pause = 19;
inline constexpr std::int16_t Escape = 27;
inline constexpr std::int16_t Space = 32;
inline constexpr std::int16_t PageUp = 33;
inline constexpr std::int16_t PageDown = 34;
inline constexpr std::int16_t End = 35;
inline constexpr std::int16_t Home = 36;
inline constexpr std::int16_t Left = 37;
inline constexpr std::int16_t Up = 38;
inline constexpr std::int16_t Right = 39;
inline constexpr std::int16_t Down = 40;
inline constexpr std::int16_t Insert = 45;
inline constexpr std::int16_t Delete = 46;
inline constexpr std::int16_t Digit0 = 48;  // 48..57: 0..9 of the main keys
inline constexpr std::int16_t A = 65;       // 65..90: A..Z
inline constexpr std::int16_t C = 67;
inline constexpr std::int16_t V = 86;
inline constexpr std::int16_t X = 88;
inline constexpr std::int16_t Z = 90;
inline constexpr std::int16_t Numpad0 = 96;  // 96..105: 0..9 of the numeric pad
inline constexpr std::int16_t Multiply = 106;
inline constexpr std::int16_t Add = 107;       // numeric-pad plus
inline constexpr std::int16_t Subtract = 109;  // numeric-pad minus
inline constexpr std::int16_t Decimal = 110;
inline constexpr std::int16_t Divide = 111;
inline constexpr std::int16_t F1 = 112;  // 112..135: F1..F24
inline constexpr std::int16_t F12 = 123;
inline constexpr std::int16_t OemPlus = 187;   // plus key of the main keys
inline constexpr std::int16_t OemComma = 188;
inline constexpr std::int16_t OemMinus = 189;  // minus key of the main keys
inline constexpr std::int16_t OemPeriod = 190;
inline constexpr std::int16_t OemSlash = 191;
}  // namespace vk

}  // namespace platform
