/*
 * Edits the shortcut assignment command by command, while the table in force runs key by key. The
 * constructor turns the table round and Table turns it back; that loses nothing only when no two
 * commands share a key, so DuplicateMessage should be empty before Table is used. Import and the
 * row edits both store keys through CommitKey, which keeps reserved keys out.
 */
#include "common/commands/shortcut_key_form.h"

#include <algorithm>

#include "common/textfile/line_source.h"

namespace commands {

ShortCutKeyForm::ShortCutKeyForm(const ShortCutScheme& scheme, const ShortCutTable& table)
    : SetName(table.SetName), KeyOfCommand(static_cast<std::size_t>(scheme.CommandCount()) + 1, 0), scheme_(&scheme) {
  // When several keys start one command the highest-numbered one is kept.
  for (int k = 1; k <= kShortCutSlotCount; ++k) {
    const int c = table.KeyCmd[static_cast<std::size_t>(k)];
    // Slots 3 and 50 both holding command 2 leave 50 here. IsCommand drops 0 and numbers beyond
    // the scheme, which would index outside the vector.
    if (IsCommand(c)) KeyOfCommand[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(k);
  }
}

std::string ShortCutKeyForm::KeyText(int command) const {
  if (!IsCommand(command)) return "";
  return ShortCutSlotName(KeyOfCommand[static_cast<std::size_t>(command)]);
}

void ShortCutKeyForm::OpenRow() {
  // A name the user typed or imported stays.
  if (SetName == kDefaultShortCutSetName) SetName = kUserShortCutSetName;
}

void ShortCutKeyForm::CommitKey(int command, int slot) {
  if (!IsCommand(command)) return;
  const bool usable = slot >= 1 && slot <= kShortCutSlotCount && !IsReservedShortCutSlot(slot);
  KeyOfCommand[static_cast<std::size_t>(command)] = static_cast<std::int16_t>(usable ? slot : 0);
}

void ShortCutKeyForm::Initialise() {
  *this = ShortCutKeyForm(*scheme_, scheme_->Defaults());
  // Has to follow the assignment, which replaces SetName with that of the default table.
  SetName = kDefaultShortCutSetName;
}

bool ShortCutKeyForm::Import(textfile::LineSource& file) {
  if (file.Eof() || !scheme_->IsFileHeader(file.Next())) return false;
  SetName = file.Eof() ? "" : ShortCutFileField(file.Next(), 2);
  // Cleared first, so that commands beyond the end of a short file have no key instead of their
  // former one.
  std::fill(KeyOfCommand.begin(), KeyOfCommand.end(), std::int16_t{0});
  for (int c = 1; c <= scheme_->CommandCount() && !file.Eof(); ++c) {
    CommitKey(c, ShortCutSlotByName(ShortCutFileField(file.Next(), 2)));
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
  const int count = scheme_->CommandCount();
  for (int i = 1; i <= count; ++i) {
    const int key = KeyOfCommand[static_cast<std::size_t>(i)];
    // Any number of commands may be without a key; that is no duplicate.
    if (key <= 0) continue;
    for (int j = 1; j <= count; ++j) {
      if (i != j && KeyOfCommand[static_cast<std::size_t>(j)] == key) {
        return "[" + scheme_->Command(i).Name + "] と [" + scheme_->Command(j).Name +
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
  for (int c = 1; c <= scheme_->CommandCount(); ++c) {
    const int key = KeyOfCommand[static_cast<std::size_t>(c)];
    // If two commands hold the same key, the higher-numbered one takes the slot.
    if (key > 0) t.KeyCmd[static_cast<std::size_t>(key)] = static_cast<std::int16_t>(c);
  }
  return t;
}

}  // namespace commands
