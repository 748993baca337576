#pragma once
// Key combinations that can carry a shortcut command: the key slots 1 to 142
// of the shortcut tables. Keys are counted as virtual key codes with the
// shift state as bits (1 Shift, 2 Ctrl, 4 Alt), as the shortcut tables and
// their settings file count them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/virtual_keys.h"

namespace frame {

// Keys are counted in the platform's virtual key codes and shift bits.
namespace vk = platform::vk;
using platform::kAltBit;
using platform::kCtrlBit;
using platform::kShiftBit;

inline constexpr int kShortCutSlotCount = 142;
inline constexpr int kShortCutCommandCount = 72;

// One key slot: its name as the assignment shows it, the shift state and
// the key codes that reach it (a second code for the numeric pad or the
// other plus or minus key, 0 for none).
struct ShortCutKeySlot {
  std::string Name;
  std::int16_t Shift = 0;
  std::int16_t Key = 0, OtherKey = 0;
};

// The key slots 1..142 (entry 0 unused): the one table that names the
// slots and maps key presses to them.
const std::array<ShortCutKeySlot, kShortCutSlotCount + 1>& ShortCutKeySlots();

// Name of command 1..72 and the name of its default key slot.
struct ShortCutCommand {
  std::string_view Name;
  std::string_view DefaultKey;
};
const std::array<ShortCutCommand, kShortCutCommandCount + 1>& ShortCutCommands();

// The assignment in force: the command (1..72, 0 none) of each key slot.
struct ShortCutTable {
  std::string SetName = "デフォルト設定";
  std::array<std::int16_t, kShortCutSlotCount + 1> KeyCmd{};
};

// The built-in assignment.
ShortCutTable DefaultShortCuts();
// The slot of a slot name, 0 for none.
int ShortCutSlotByName(std::string_view name);
// The user's assignment file (lines as read) applied over `table`: a file
// whose first line names no known version leaves it unchanged. Line 2 names
// the set; line 2 + i names the key of command i.
void ApplyShortCutFile(ShortCutTable& table, const std::vector<std::string>& lines);
inline constexpr const char* kShortCutFileName = "Zn3D_ShortCutKey.csv";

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
