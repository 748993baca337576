#pragma once
// Key combinations that can carry a shortcut command: the key slots 1 to 142
// of the shortcut tables. Keys are counted as virtual key codes with the
// shift state as bits (1 Shift, 2 Ctrl, 4 Alt), as the shortcut tables and
// their settings file count them. The slots are the same in every program;
// the commands, their default keys and the name, tag and title of the
// assignment file are each program's (a ShortCutScheme).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/virtual_keys.h"

namespace textfile {
class LineSource;
}  // namespace textfile

namespace commands {

// Keys are counted in the platform's virtual key codes and shift bits.
namespace vk = platform::vk;
using platform::kAltBit;
using platform::kCtrlBit;
using platform::kShiftBit;

inline constexpr int kShortCutSlotCount = 142;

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

// The assignment in force: the command (1..count, 0 none) of each key slot.
struct ShortCutTable {
  std::string SetName = "デフォルト設定";
  std::array<std::int16_t, kShortCutSlotCount + 1> KeyCmd{};
};

// A slot that no command may take: the editing keys of the input boxes and
// two the system keeps. Its name carries "使用不可".
bool IsReservedShortCutSlot(int slot);
// The slot of a slot name, 0 for none.
int ShortCutSlotByName(std::string_view name);
// The name of a slot 1..142; empty for any other number.
std::string ShortCutSlotName(int slot);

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

// A shortcut command as the assignment file and the settings dialog name it,
// and the name of its default key slot (empty for none).
struct ShortCutCommand {
  std::string Name;
  std::string DefaultKey;
};

// The program's assignment file: its name in the work folder, the title and
// tag its first line is written with, and the tag and title pairs of every
// version whose files it reads (each found anywhere in the first line).
struct ShortCutFileFormat {
  std::string FileName;
  std::string Title;
  std::string Tag;
  std::vector<std::pair<std::string, std::string>> Accepted;
};

// The assignment file of a program of the suite: fileName in the work
// folder, its first line "ゼンク構造解析12 ショートカットキー設定" with the
// program's tag (tagStem + "12"); the files of the versions 10 and 11 are
// read as they stand.
ShortCutFileFormat SuiteShortCutFile(std::string fileName, const std::string& tagStem);

// A program's shortcut commands (numbered 1..CommandCount() in the order
// given) and its assignment file.
class ShortCutScheme {
 public:
  ShortCutScheme(std::vector<ShortCutCommand> commands, ShortCutFileFormat file);

  int CommandCount() const { return static_cast<int>(commands_.size()); }
  // Command 1..CommandCount().
  const ShortCutCommand& Command(int command) const;
  const ShortCutFileFormat& File() const { return file_; }

  // The built-in assignment.
  ShortCutTable Defaults() const;
  // True for the first line of an assignment file of this program.
  bool IsFileHeader(std::string_view line) const;
  // The user's assignment file applied over `table`: a file whose first
  // line names no accepted version leaves it unchanged. Line 2 names the
  // set; line 2 + i names the key of command i, by position whatever its
  // first field says; a line past the commands is not read.
  void ApplyFile(ShortCutTable& table, textfile::LineSource& file) const;
  // The file of a set: the header, the set name, then each command's name
  // and key name (empty for none), every field in double quotes.
  // keyOfCommand holds the slot of command c at index c (entry 0 unused).
  std::vector<std::string> FileLines(const std::string& setName, const std::vector<std::int16_t>& keyOfCommand) const;

 private:
  std::vector<ShortCutCommand> commands_;
  ShortCutFileFormat file_;
};

// The assignment a program starts with: the built-in one, then the user's
// assignment file of the work folder over it. A missing file leaves the
// defaults; a read that fails part-way keeps the keys read so far, and error
// (when given) then says why.
ShortCutTable LoadShortCutTable(const ShortCutScheme& scheme, const std::string& workDir, std::string* error = nullptr);

// The field `field` (1-based) of a line of the assignment file: every comma
// ends a field, one quote around it is dropped.
std::string ShortCutFileField(std::string_view line, int field);

}  // namespace commands
