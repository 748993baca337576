#pragma once
// The shortcut key settings dialog (ショートカットキーの設定) without its
// window: one key per command as the grid edits it, the set name, the
// default assignment, the key file it imports and exports, and the checks
// of OK. Nothing reaches the table in force before OK.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/shell/shortcut_keys.h"

namespace frame {

inline constexpr const char* kDefaultShortCutSetName = "デフォルト設定";
inline constexpr const char* kUserShortCutSetName = "ユーザー設定";

// The key file of a set: the header, the set name, then each command's name
// and key name (empty for none), every field in double quotes.
std::vector<std::string> ShortCutFileLines(const std::string& setName,
                                           const std::array<std::int16_t, kShortCutCommandCount + 1>& keyOfCommand);

class ShortCutKeyForm {
 public:
  explicit ShortCutKeyForm(const ShortCutTable& table);

  std::string SetName;
  // The key slot (1..142, 0 none) of each command 1..72.
  std::array<std::int16_t, kShortCutCommandCount + 1> KeyOfCommand{};

  // The text of a command's key cell.
  std::string KeyText(int command) const;

  // The key box opened on a row: the default set becomes the user's.
  void OpenRow();
  // The key box's choice (list index = slot, 0 "なし") taken into a row;
  // a reserved key gives the command no key.
  void CommitKey(int command, int slot);
  // "初期化": the default keys and the default set name.
  void Initialise();
  // "インポート": the lines of a key file; false, changing nothing, when the
  // first line is not the header of a key file. Reserved and unknown key
  // names give no key; duplicates are left for OK to find.
  bool Import(const std::vector<std::string>& lines);
  // The key file of the working assignment.
  std::vector<std::string> FileLines() const { return ShortCutFileLines(SetName, KeyOfCommand); }

  // Why the set name cannot be written to the key file; empty when it can.
  std::string SetNameRefusal() const;
  // The duplicate message for the first two commands sharing a key; empty
  // when every key is used once.
  std::string DuplicateMessage() const;
  // The table of the working assignment.
  ShortCutTable Table() const;
};

}  // namespace frame
