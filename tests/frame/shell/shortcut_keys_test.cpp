#include "frame/shell/shortcut_keys.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

constexpr std::int16_t kShift = kShiftBit, kCtrl = kCtrlBit, kAlt = kAltBit;

struct KeyCase {
  std::int16_t key, shift, slot;
};

TEST(GetShortCutNoTest, MapsEveryKindOfCombination) {
  const KeyCase cases[] = {
      // Function keys alone or with exactly one modifier.
      {vk::F1, 0, 1},
      {vk::F12, 0, 12},
      {vk::F1, kShift, 13},
      {vk::F12, kCtrl, 36},
      {vk::F1 + 4, kAlt, 41},
      {vk::F1, kCtrl | kShift, 0},
      {vk::F1, kCtrl | kAlt, 0},
      {vk::F12 + 1, 0, 0},  // F13
      // Letters with Ctrl, Ctrl+Shift or Ctrl+Alt.
      {vk::A, kCtrl, 49},
      {vk::C, kCtrl, 51},
      {vk::Z, kCtrl, 74},
      {vk::A, kCtrl | kShift, 75},
      {vk::Z, kCtrl | kShift, 100},
      {vk::A, kCtrl | kAlt, 101},
      {vk::Z, kCtrl | kAlt, 126},
      {vk::A, 0, 0},
      {vk::A, kShift, 0},
      {vk::A, kAlt, 0},
      {vk::A, kCtrl | kShift | kAlt, 0},
      // Ctrl alone with digits, arrows, plus and minus.
      {vk::Digit0, kCtrl, 127},
      {vk::Digit0 + 9, kCtrl, 136},
      {vk::Numpad0, kCtrl, 127},
      {vk::Numpad0 + 9, kCtrl, 136},
      {vk::Digit0 + 5, kCtrl | kShift, 0},
      {vk::Digit0 + 5, 0, 0},
      {vk::Left, kCtrl, 137},
      {vk::Up, kCtrl, 138},
      {vk::Right, kCtrl, 139},
      {vk::Down, kCtrl, 140},
      {vk::Left, 0, 0},
      {vk::Add, kCtrl, 141},
      {vk::OemPlus, kCtrl, 141},
      {vk::Subtract, kCtrl, 142},
      {vk::OemMinus, kCtrl, 142},
      {vk::OemPlus, 0, 0},
      {vk::Escape, 0, 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(GetShortCutNo(c.key, c.shift), c.slot) << "key " << c.key << " shift " << c.shift;
  }
}

TEST(GetShortCutNoTest, EditingCharactersStillReachTheInputBoxes) {
  EXPECT_TRUE(KeyCharacterReachesControl(vk::C, kCtrl));
  EXPECT_TRUE(KeyCharacterReachesControl(vk::V, kCtrl));
  EXPECT_TRUE(KeyCharacterReachesControl(vk::X, kCtrl));
  EXPECT_FALSE(KeyCharacterReachesControl(vk::C, kCtrl | kShift));
  EXPECT_FALSE(KeyCharacterReachesControl(vk::A, kCtrl));
  EXPECT_FALSE(KeyCharacterReachesControl(vk::F1 + 4, 0));
}

}  // namespace
}  // namespace frame
