#include "frame/shell/shortcut_keys.h"

namespace frame {

namespace {

bool IsFunctionKey(int key) { return key >= vk::F1 && key <= vk::F12; }
bool IsLetter(int key) { return key >= vk::A && key <= vk::Z; }
bool IsDigit(int key) { return key >= vk::Digit0 && key <= vk::Digit0 + 9; }
bool IsPadDigit(int key) { return key >= vk::Numpad0 && key <= vk::Numpad0 + 9; }

}  // namespace

std::int16_t GetShortCutNo(std::int16_t keyCode, std::int16_t shift) {
  const int key = keyCode;
  if (IsFunctionKey(key)) {
    const int slot = key - (vk::F1 - 1);
    switch (shift) {
      case 0: return static_cast<std::int16_t>(slot);
      case kShiftBit: return static_cast<std::int16_t>(slot + 12);
      case kCtrlBit: return static_cast<std::int16_t>(slot + 24);
      case kAltBit: return static_cast<std::int16_t>(slot + 36);
      default: return 0;
    }
  }
  if (IsLetter(key)) {
    const int slot = key - (vk::A - 1);  // A = 1
    switch (shift) {
      case kCtrlBit: return static_cast<std::int16_t>(48 + slot);
      case kCtrlBit | kShiftBit: return static_cast<std::int16_t>(74 + slot);
      case kCtrlBit | kAltBit: return static_cast<std::int16_t>(100 + slot);
      default: return 0;
    }
  }
  if (shift != kCtrlBit) return 0;
  if (IsDigit(key)) return static_cast<std::int16_t>(127 + (key - vk::Digit0));
  if (IsPadDigit(key)) return static_cast<std::int16_t>(127 + (key - vk::Numpad0));
  if (key >= vk::Left && key <= vk::Down) return static_cast<std::int16_t>(137 + (key - vk::Left));
  if (key == vk::Add || key == vk::OemPlus) return 141;
  if (key == vk::Subtract || key == vk::OemMinus) return 142;
  return 0;
}

bool KeyCharacterReachesControl(std::int16_t keyCode, std::int16_t shift) {
  return shift == kCtrlBit && (keyCode == vk::C || keyCode == vk::V || keyCode == vk::X);
}

}  // namespace frame
