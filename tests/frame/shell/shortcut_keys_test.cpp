#include "frame/shell/shortcut_keys.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

constexpr std::int16_t kShift = kShiftBit, kCtrl = kCtrlBit, kAlt = kAltBit;

// Key codes as numbers: they are the virtual key codes that the platform's
// key mapping delivers and that the shortcut settings store, so a wrong
// named constant must not go unnoticed.
struct KeyCase {
  std::int16_t key, shift, slot;
};

TEST(GetShortCutNoTest, MapsEveryKindOfCombination) {
  const KeyCase cases[] = {
      // Function keys alone or with exactly one modifier.
      {112, 0, 1},                      // F1
      {123, 0, 12},                     // F12
      {112, kShift, 13},                // F1
      {123, kCtrl, 36},                 // F12
      {116, kAlt, 41},                  // F5
      {112, kCtrl | kShift, 0},         // F1
      {112, kCtrl | kAlt, 0},           // F1
      {124, 0, 0},                      // F13
      // Letters with Ctrl, Ctrl+Shift or Ctrl+Alt.
      {65, kCtrl, 49},                  // A
      {67, kCtrl, 51},                  // C
      {90, kCtrl, 74},                  // Z
      {65, kCtrl | kShift, 75},         // A
      {90, kCtrl | kShift, 100},        // Z
      {65, kCtrl | kAlt, 101},          // A
      {90, kCtrl | kAlt, 126},          // Z
      {65, 0, 0},                       // A
      {65, kShift, 0},                  // A
      {65, kAlt, 0},                    // A
      {65, kCtrl | kShift | kAlt, 0},   // A
      // Ctrl alone with digits, arrows, plus and minus.
      {48, kCtrl, 127},                 // 0
      {57, kCtrl, 136},                 // 9
      {96, kCtrl, 127},                 // pad 0
      {105, kCtrl, 136},                // pad 9
      {53, kCtrl | kShift, 0},          // 5
      {53, 0, 0},                       // 5
      {37, kCtrl, 137},                 // left
      {38, kCtrl, 138},                 // up
      {39, kCtrl, 139},                 // right
      {40, kCtrl, 140},                 // down
      {37, 0, 0},                       // left
      {107, kCtrl, 141},                // pad +
      {187, kCtrl, 141},                // +
      {109, kCtrl, 142},                // pad -
      {189, kCtrl, 142},                // -
      {187, 0, 0},                      // +
      {27, 0, 0},                       // Esc
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(GetShortCutNo(c.key, c.shift), c.slot) << "key " << c.key << " shift " << c.shift;
  }
}

TEST(GetShortCutNoTest, EditingCharactersStillReachTheInputBoxes) {
  EXPECT_TRUE(KeyCharacterReachesControl(67, kCtrl));   // C
  EXPECT_TRUE(KeyCharacterReachesControl(86, kCtrl));   // V
  EXPECT_TRUE(KeyCharacterReachesControl(88, kCtrl));   // X
  EXPECT_FALSE(KeyCharacterReachesControl(67, kCtrl | kShift));
  EXPECT_FALSE(KeyCharacterReachesControl(65, kCtrl));  // A
  EXPECT_FALSE(KeyCharacterReachesControl(116, 0));     // F5
}

}  // namespace
}  // namespace frame
