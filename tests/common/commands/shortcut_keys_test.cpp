#include "common/commands/shortcut_keys.h"

#include <gtest/gtest.h>

namespace commands {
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
}  // namespace commands

namespace commands {
namespace {

TEST(ShortCutTables, SlotNames) {
  const struct {
    int slot;
    const char* name;
  } cases[] = {
      {1, "F1"},       {13, "Shift+F1"},   {25, "Ctrl+F1"},      {43, "Alt+F7"},
      {48, "Alt+F12"}, {49, "Ctrl+A"},     {51, "Ctrl+C(使用不可)"}, {70, "Ctrl+V(使用不可)"},
      {72, "Ctrl+X(使用不可)"}, {74, "Ctrl+Z"}, {89, "Ctrl+Shift+O"}, {104, "Ctrl+Alt+D(使用不可)"},
      {109, "Ctrl+Alt+I(使用不可)"}, {127, "Ctrl+0"}, {132, "Ctrl+5"}, {137, "Ctrl+←"},
      {140, "Ctrl+↓"}, {141, "Ctrl+＋"}, {142, "Ctrl+－"}, {100, "Ctrl+Shift+Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCutSlotName(c.slot), c.name) << c.slot;
    EXPECT_EQ(ShortCutSlotByName(c.name), c.slot) << c.name;
  }
  EXPECT_EQ(ShortCutSlotName(0), "");
  EXPECT_EQ(ShortCutSlotName(143), "");
  EXPECT_EQ(ShortCutSlotByName("Ctrl+C"), 0) << "a reserved slot is named with its mark";
}

// The table maps a key press to the slot whose name says that press.
TEST(ShortCutTables, EverySlotIsReachedByItsOwnKeys) {
  const auto& keySlots = ShortCutKeySlots();
  for (int n = 1; n <= kShortCutSlotCount; ++n) {
    const ShortCutKeySlot& s = keySlots[static_cast<std::size_t>(n)];
    EXPECT_EQ(GetShortCutNo(s.Key, s.Shift), n) << s.Name;
    if (s.OtherKey != 0) {
      EXPECT_EQ(GetShortCutNo(s.OtherKey, s.Shift), n) << s.Name;
    }
  }
}

}  // namespace
}  // namespace commands
