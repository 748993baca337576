/*
 * Builds the fixed table of key slots and translates between key presses, slot names and slot
 * numbers. ShortCutScheme connects the slots with a program's numbered commands and reads and
 * writes the key file. The file stores slot names, and the line position tells the command, so
 * changing a name or the order of the commands changes what existing files mean. LoadShortCutTable
 * starts from the defaults and lays the file over them.
 */
#include "common/commands/shortcut_keys.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"

namespace commands {

namespace {

// Fills slots 1 to 142: 48 function keys, 78 letters, 10 digits and 6 others. Entry 0 stays empty
// and stands for no key. The order of the blocks fixes the slot numbers that index KeyCmd.
std::array<ShortCutKeySlot, kShortCutSlotCount + 1> BuildSlots() {
  std::array<ShortCutKeySlot, kShortCutSlotCount + 1> t{};
  int n = 1;
  const auto add = [&](std::string name, std::int16_t shift, int key, int other = 0) {
    t[static_cast<std::size_t>(n++)] = {std::move(name), shift, static_cast<std::int16_t>(key),
                                        static_cast<std::int16_t>(other)};
  };
  const std::pair<const char*, std::int16_t> fnShifts[] = {
      {"", 0}, {"Shift+", kShiftBit}, {"Ctrl+", kCtrlBit}, {"Alt+", kAltBit}};
  // Slots 1 to 48, twelve to a prefix: Ctrl+F5 is 24 + 5 = 29.
  for (const auto& [prefix, shift] : fnShifts) {
    for (int i = 0; i < 12; ++i) add(std::string(prefix) + "F" + std::to_string(i + 1), shift, vk::F1 + i);
  }
  const std::pair<const char*, std::int16_t> letterShifts[] = {
      {"Ctrl+", kCtrlBit}, {"Ctrl+Shift+", kCtrlBit | kShiftBit}, {"Ctrl+Alt+", kCtrlBit | kAltBit}};
  // Slots 49 to 126, 26 to a prefix: Ctrl+A is 49, Ctrl+Shift+A 75, Ctrl+Alt+A 101.
  for (const auto& [prefix, shift] : letterShifts) {
    for (int i = 0; i < 26; ++i) {
      const char letter = static_cast<char>('A' + i);
      std::string name = std::string(prefix) + letter;
      // The editing keys of the input boxes, and two that the system keeps.
      const bool reserved = (shift == kCtrlBit && (letter == 'C' || letter == 'V' || letter == 'X')) ||
                            (shift == (kCtrlBit | kAltBit) && (letter == 'D' || letter == 'I'));
      // The suffix becomes part of the name and is what IsReservedShortCutSlot looks for. A file
      // that says plain "Ctrl+C" therefore matches no slot.
      if (reserved) name += "(使用不可)";
      add(std::move(name), static_cast<std::int16_t>(shift), vk::A + i);
    }
  }
  // The digit row and the numeric pad share a slot, so either key starts the command.
  for (int i = 0; i < 10; ++i) add("Ctrl+" + std::to_string(i), kCtrlBit, vk::Digit0 + i, vk::Numpad0 + i);
  add("Ctrl+←", kCtrlBit, vk::Left);
  add("Ctrl+↑", kCtrlBit, vk::Up);
  add("Ctrl+→", kCtrlBit, vk::Right);
  add("Ctrl+↓", kCtrlBit, vk::Down);
  add("Ctrl+＋", kCtrlBit, vk::Add, vk::OemPlus);
  add("Ctrl+－", kCtrlBit, vk::Subtract, vk::OemMinus);
  return t;
}

// Quotation marks inside the texts are not doubled; ShortCutKeyForm::SetNameRefusal tests a set
// name for them.
std::string Quoted(std::string_view a, std::string_view b) {
  return "\"" + std::string(a) + "\",\"" + std::string(b) + "\"";
}

}  // namespace

const std::array<ShortCutKeySlot, kShortCutSlotCount + 1>& ShortCutKeySlots() {
  // Built once, at the first call; the reference stays valid afterwards.
  static const auto keySlots = BuildSlots();
  return keySlots;
}

std::int16_t GetShortCutNo(std::int16_t keyCode, std::int16_t shift) {
  // Slots without a second key hold 0 in OtherKey, so key code 0 without shift bits would
  // otherwise match slot 1, F1.
  if (keyCode == 0) return 0;
  const auto& keySlots = ShortCutKeySlots();
  for (int n = 1; n <= kShortCutSlotCount; ++n) {
    const ShortCutKeySlot& s = keySlots[static_cast<std::size_t>(n)];
    // The shift state must match exactly: Ctrl+Shift+F1 belongs to no slot and gives 0.
    if (s.Shift == shift && (s.Key == keyCode || s.OtherKey == keyCode)) return static_cast<std::int16_t>(n);
  }
  return 0;
}

int ShortCutSlotByName(std::string_view name) {
  const auto& keySlots = ShortCutKeySlots();
  for (int n = 1; n <= kShortCutSlotCount; ++n) {
    if (keySlots[static_cast<std::size_t>(n)].Name == name) return n;
  }
  return 0;
}

std::string ShortCutSlotName(int slot) {
  if (slot < 1 || slot > kShortCutSlotCount) return "";
  return ShortCutKeySlots()[static_cast<std::size_t>(slot)].Name;
}

bool IsReservedShortCutSlot(int slot) {
  if (slot < 1 || slot > kShortCutSlotCount) return false;
  return ShortCutKeySlots()[static_cast<std::size_t>(slot)].Name.find("使用不可") != std::string::npos;
}

// The same three letters that BuildSlots marks as reserved under Ctrl alone; the two places have
// to agree.
bool KeyCharacterReachesControl(std::int16_t keyCode, std::int16_t shift) {
  return shift == kCtrlBit && (keyCode == vk::C || keyCode == vk::V || keyCode == vk::X);
}

std::string ShortCutFileField(std::string_view line, int field) { return text::SplitCsvLine(line, ",")[field]; }

ShortCutScheme::ShortCutScheme(std::vector<ShortCutCommand> commands, ShortCutFileFormat file)
    : commands_(std::move(commands)), file_(std::move(file)) {}

const ShortCutCommand& ShortCutScheme::Command(int command) const {
  // Commands count from 1. Number 0 wraps to a huge index, which at() refuses with
  // std::out_of_range, as it does a number past the end.
  return commands_.at(static_cast<std::size_t>(command - 1));
}

ShortCutTable ShortCutScheme::Defaults() const {
  ShortCutTable t;
  for (int c = 1; c <= CommandCount(); ++c) {
    const int slot = ShortCutSlotByName(Command(c).DefaultKey);
    // A third command with default key "F5" puts 3 into KeyCmd[5]. If two commands name the same
    // default, the later one gets the slot.
    if (slot > 0) t.KeyCmd[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(c);
  }
  return t;
}

bool ShortCutScheme::IsFileHeader(std::string_view head) const {
  for (const auto& [tag, title] : file_.Accepted) {
    // Tag and title must come from the same accepted pair. Both are searched as parts of the line,
    // so the quotation marks around them do not matter.
    if (head.find(tag) != std::string_view::npos && head.find(title) != std::string_view::npos) return true;
  }
  return false;
}

// Adds to what the table already holds: a slot that no line names keeps its command. With a wrong
// header the table is left unchanged.
void ShortCutScheme::ApplyFile(ShortCutTable& table, textfile::LineSource& file) const {
  if (file.Eof() || !IsFileHeader(file.Next())) return;
  if (!file.Eof()) table.SetName = ShortCutFileField(file.Next(), 2);
  for (int c = 1; c <= CommandCount() && !file.Eof(); ++c) {
    const int slot = ShortCutSlotByName(ShortCutFileField(file.Next(), 2));
    // A file may name a reserved key; it gives the command no key.
    if (slot > 0 && !IsReservedShortCutSlot(slot)) table.KeyCmd[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(c);
  }
}

std::vector<std::string> ShortCutScheme::FileLines(const std::string& setName,
                                                   const std::vector<std::int16_t>& keyOfCommand) const {
  std::vector<std::string> lines{Quoted(file_.Title, file_.Tag), Quoted("セット名称", setName)};
  for (int c = 1; c <= CommandCount(); ++c) {
    const auto n = static_cast<std::size_t>(c);
    // A command beyond the end of keyOfCommand still gets its line, with an empty key name, so
    // that the lines after it keep their positions.
    lines.push_back(Quoted(Command(c).Name, ShortCutSlotName(n < keyOfCommand.size() ? keyOfCommand[n] : 0)));
  }
  return lines;
}

ShortCutFileFormat SuiteShortCutFile(std::string fileName, const std::string& tagStem) {
  ShortCutFileFormat file;
  file.FileName = std::move(fileName);
  file.Title = "ゼンク構造解析12 ショートカットキー設定";
  file.Tag = tagStem + "12";
  // Files of all three versions are accepted, while writing uses 12 alone: the stem "Key" writes
  // "Key12" and also reads "Key11" and "Key10".
  for (const char* version : {"12", "11", "10"}) {
    file.Accepted.emplace_back(tagStem + version, std::string("ゼンク構造解析") + version + " ショートカットキー設定");
  }
  return file;
}

ShortCutTable LoadShortCutTable(const ShortCutScheme& scheme, const std::string& workDir, std::string* error) {
  ShortCutTable table = scheme.Defaults();
  const std::filesystem::path file = std::filesystem::path(workDir) / scheme.File().FileName;
  std::error_code missing;
  // The error_code form does not throw; a path that cannot be examined counts as missing and gives
  // the defaults without an error text.
  if (workDir.empty() || !std::filesystem::exists(file, missing)) return table;
  try {
    textfile::LineSource lines = textfile::LineSource::Open(file.string());
    scheme.ApplyFile(table, lines);
  } catch (const textfile::FileError& e) {
    // Set only on failure, so a caller that tests the text should pass an empty one. Assignments
    // taken before the failure remain in the table.
    if (error != nullptr) *error = e.what();
  }
  return table;
}

}  // namespace commands
