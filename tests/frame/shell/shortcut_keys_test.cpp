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

namespace frame {
namespace {

TEST(ShortCutTables, SlotNamesAndTheDefaultAssignment) {
  const auto& keySlots = ShortCutKeySlots();
  struct Case {
    int slot;
    const char* name;
    int command;  // by default
  };
  const Case cases[] = {
      {1, "F1", 21},           {13, "Shift+F1", 41},     {25, "Ctrl+F1", 13},
      {43, "Alt+F7", 67},      {48, "Alt+F12", 72},      {49, "Ctrl+A", 66},
      {51, "Ctrl+C(使用不可)", 0}, {70, "Ctrl+V(使用不可)", 0}, {72, "Ctrl+X(使用不可)", 0},
      {74, "Ctrl+Z", 5},       {89, "Ctrl+Shift+O", 4},  {104, "Ctrl+Alt+D(使用不可)", 0},
      {109, "Ctrl+Alt+I(使用不可)", 0}, {127, "Ctrl+0", 49}, {132, "Ctrl+5", 48},
      {137, "Ctrl+←", 46},     {140, "Ctrl+↓", 47},      {141, "Ctrl+＋", 58},
      {142, "Ctrl+－", 59},    {100, "Ctrl+Shift+Z", 0},
  };
  const ShortCutTable defaults = DefaultShortCuts();
  EXPECT_EQ(defaults.SetName, "デフォルト設定");
  for (const Case& c : cases) {
    EXPECT_EQ(keySlots[static_cast<std::size_t>(c.slot)].Name, c.name) << c.slot;
    EXPECT_EQ(defaults.KeyCmd[static_cast<std::size_t>(c.slot)], c.command) << c.name;
  }
  // Every command has its default key, and no two share one.
  int assigned = 0;
  for (int s = 1; s <= kShortCutSlotCount; ++s) assigned += defaults.KeyCmd[static_cast<std::size_t>(s)] > 0;
  EXPECT_EQ(assigned, kShortCutCommandCount);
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

TEST(ShortCutTables, TheUserFileAssignsOverTheDefaults) {
  std::vector<std::string> file = {"ZENK3D11,ゼンク構造解析11 ショートカットキー設定", "設定名,私の設定"};
  file.push_back("新規,Ctrl+Shift+N");  // command 1
  file.push_back("開く,存在しないキー");  // command 2: no such slot
  file.push_back("保存,F12");            // command 3
  ShortCutTable t = DefaultShortCuts();
  ApplyShortCutFile(t, file);
  EXPECT_EQ(t.SetName, "私の設定");
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+Shift+N"))], 1);
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("F12"))], 3);
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+N"))], 1) << "defaults stay";
  EXPECT_EQ(t.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName("Ctrl+O"))], 2);

  for (const char* head : {"ZENK2D12,ゼンク平面解析12 ショートカットキー設定", "ZENK3D12,別の設定", ""}) {
    ShortCutTable other = DefaultShortCuts();
    std::vector<std::string> f = file;
    f[0] = head;
    ApplyShortCutFile(other, f);
    EXPECT_EQ(other.SetName, "デフォルト設定") << head;
    EXPECT_EQ(other.KeyCmd, DefaultShortCuts().KeyCmd) << head;
  }
}

}  // namespace
}  // namespace frame
