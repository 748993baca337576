#pragma once
// The shortcut key settings dialog (ショートカットキーの設定) without its
// window: one key per command as the grid edits it, the set name, the
// default assignment, the key file it imports and exports, and the checks
// of OK. Nothing reaches the table in force before OK. The commands and the
// file are the program's scheme.

#include <cstdint>
#include <string>
#include <vector>

#include "common/commands/shortcut_keys.h"

namespace textfile {
class LineSource;
}  // namespace textfile

namespace commands {

inline constexpr const char* kDefaultShortCutSetName = "デフォルト設定";
inline constexpr const char* kUserShortCutSetName = "ユーザー設定";

class ShortCutKeyForm {
 public:
  // The scheme outlives the form.
  ShortCutKeyForm(const ShortCutScheme& scheme, const ShortCutTable& table);

  const ShortCutScheme& Scheme() const { return *scheme_; }

  std::string SetName;
  // The key slot (1..142, 0 none) of each command 1..count (entry 0 unused).
  std::vector<std::int16_t> KeyOfCommand;

  // The text of a command's key cell.
  std::string KeyText(int command) const;

  // The key box opened on a row: the default set becomes the user's.
  void OpenRow();
  // The key box's choice (list index = slot, 0 "なし") taken into a row;
  // a reserved key gives the command no key.
  void CommitKey(int command, int slot);
  // "初期化": the default keys and the default set name.
  void Initialise();
  // "インポート": a key file; false, changing nothing, when its first line
  // is not the header of a key file. Reserved and unknown key names give no
  // key; duplicates are left for OK to find.
  bool Import(textfile::LineSource& file);
  // The key file of the working assignment.
  std::vector<std::string> FileLines() const { return scheme_->FileLines(SetName, KeyOfCommand); }

  // Why the set name cannot be written to the key file; empty when it can.
  std::string SetNameRefusal() const;
  // The duplicate message for the first two commands sharing a key; empty
  // when every key is used once.
  std::string DuplicateMessage() const;
  // The table of the working assignment.
  ShortCutTable Table() const;

 private:
  bool IsCommand(int command) const { return command >= 1 && command <= scheme_->CommandCount(); }

  const ShortCutScheme* scheme_;
};

}  // namespace commands
