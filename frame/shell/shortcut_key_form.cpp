/*
 * Holds a working copy of the key assignment turned round: the table in force maps slots to
 * commands, while the form maps commands to slots so that a grid row can be edited. The
 * constructor turns the table round and Table() turns it back. Edits and imported keys pass
 * through CommitKey, which lets two commands share a slot. DuplicateMessage has to be asked before
 * Table(), which can keep only one command per slot.
 */
#include "frame/shell/shortcut_key_form.h"

#include "common/text/split_fields.h"

namespace frame {

namespace {

std::string Quoted(std::string_view a, std::string_view b) {
  return "\"" + std::string(a) + "\",\"" + std::string(b) + "\"";
}

std::string SlotName(int slot) {
  // Slot 0 means no key and gives an empty name, which ShortCutSlotByName turns back into 0 on
  // import.
  if (slot < 1 || slot > kShortCutSlotCount) return "";
  return ShortCutKeySlots()[static_cast<std::size_t>(slot)].Name;
}

}  // namespace

std::vector<std::string> ShortCutFileLines(const std::string& setName,
                                           const std::array<std::int16_t, kShortCutCommandCount + 1>& keyOfCommand) {
  std::vector<std::string> lines{Quoted("ゼンク構造解析12 ショートカットキー設定", "ZENK3D12"),
                                 Quoted("セット名称", setName)};
  // A command without a key still gets its line, because Import finds commands by line position
  // and never reads the name in the first field.
  for (int c = 1; c <= kShortCutCommandCount; ++c) {
    const auto n = static_cast<std::size_t>(c);
    lines.push_back(Quoted(ShortCutCommands()[n].Name, SlotName(keyOfCommand[n])));
  }
  return lines;
}

ShortCutKeyForm::ShortCutKeyForm(const ShortCutTable& table) : SetName(table.SetName) {
  // When several keys start one command the highest-numbered one is kept.
  for (int k = 1; k <= kShortCutSlotCount; ++k) {
    // Command numbers outside 1 to 72 are dropped. A command on slots 5 and 62 ends with 62, and
    // Table() then no longer contains slot 5.
    const int c = table.KeyCmd[static_cast<std::size_t>(k)];
    if (c >= 1 && c <= kShortCutCommandCount) KeyOfCommand[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(k);
  }
}

std::string ShortCutKeyForm::KeyText(int command) const {
  if (command < 1 || command > kShortCutCommandCount) return "";
  return SlotName(KeyOfCommand[static_cast<std::size_t>(command)]);
}

void ShortCutKeyForm::OpenRow() {
  if (SetName == kDefaultShortCutSetName) SetName = kUserShortCutSetName;
}

void ShortCutKeyForm::CommitKey(int command, int slot) {
  if (command < 1 || command > kShortCutCommandCount) return;
  // An unusable slot clears the command's previous key instead of keeping it.
  const bool usable = slot >= 1 && slot <= kShortCutSlotCount && !IsReservedShortCutSlot(slot);
  KeyOfCommand[static_cast<std::size_t>(command)] = static_cast<std::int16_t>(usable ? slot : 0);
}

void ShortCutKeyForm::Initialise() {
  *this = ShortCutKeyForm(DefaultShortCuts());
  SetName = kDefaultShortCutSetName;
}

bool ShortCutKeyForm::Import(const std::vector<std::string>& lines) {
  if (lines.empty() || !IsShortCutFileHeader(lines[0])) return false;
  SetName = lines.size() > 1 ? text::SplitCsvLine(lines[1], ",")[2] : "";
  KeyOfCommand.fill(0);
  // Command c stands at index c + 1, after the header and the set name. A file of 10 lines
  // therefore sets commands 1 to 8, and the rest stay without a key from the fill above.
  for (int c = 1; c <= kShortCutCommandCount && static_cast<std::size_t>(c) + 1 < lines.size(); ++c) {
    const int slot = ShortCutSlotByName(text::SplitCsvLine(lines[static_cast<std::size_t>(c) + 1], ",")[2]);
    CommitKey(c, slot);
  }
  return true;
}

std::string ShortCutKeyForm::SetNameRefusal() const {
  // The file's fields are quoted but cut at every comma, and a line break
  // would move every command after it by a line.
  if (SetName.find_first_of(",\"\r\n") != std::string::npos) {
    return "セット名称にカンマ（,）、ダブルクォーテーション（\"）や改行は使えません．";
  }
  return "";
}

std::string ShortCutKeyForm::DuplicateMessage() const {
  for (int i = 1; i <= kShortCutCommandCount; ++i) {
    const int key = KeyOfCommand[static_cast<std::size_t>(i)];
    if (key <= 0) continue;
    // Starting at 1 still reports the lower command first: a partner below i would have ended the
    // search when the outer loop stood on it.
    for (int j = 1; j <= kShortCutCommandCount; ++j) {
      if (i != j && KeyOfCommand[static_cast<std::size_t>(j)] == key) {
        return "[" + std::string(ShortCutCommands()[static_cast<std::size_t>(i)].Name) + "] と [" +
               std::string(ShortCutCommands()[static_cast<std::size_t>(j)].Name) +
               "] のショートカットキーが重複していますので確定できません。\r\n"
               "どちらかのショートカットキーを重複しないように変更してください。";
      }
    }
  }
  return "";
}

ShortCutTable ShortCutKeyForm::Table() const {
  ShortCutTable t;
  t.SetName = SetName;
  t.KeyCmd.fill(0);
  for (int c = 1; c <= kShortCutCommandCount; ++c) {
    const int key = KeyOfCommand[static_cast<std::size_t>(c)];
    // If two commands share a slot, the higher-numbered one overwrites the other.
    if (key > 0) t.KeyCmd[static_cast<std::size_t>(key)] = static_cast<std::int16_t>(c);
  }
  return t;
}

}  // namespace frame
