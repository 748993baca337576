#pragma once
// A program's commands, each declared once: a stable identifier, the caption
// its menu entry shows, the command button that runs it, its number among
// the shortcut commands with the name the key table gives it and its
// default key, when it is enabled, and what it does. The menus, buttons,
// the shortcut-key table and its file are built from the declarations.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/shortcut_keys.h"

namespace commands {

struct Command {
  std::string Id;
  // As the menu shows it; empty for a command without a menu entry.
  std::string Caption;
  // Its menu entry carries a check mark, which the program sets.
  bool Checkable = false;
  // The object name of the command button that runs it ("BtnRead",
  // "BtnOutPut(3)"); empty for none. The button keeps its own caption.
  std::string Button;
  // 1.. among the shortcut commands; 0 for a command no key can start.
  int ShortCutNo = 0;
  // The name of the command in the key table and its file, and the name of
  // its default key slot (empty for none).
  std::string ShortCutName;
  std::string DefaultKey;
  // Empty: always enabled.
  std::function<bool()> Enabled;
  std::function<void()> Run;
};

class Registry {
 public:
  // Refuses (std::invalid_argument) a command without an identifier or a
  // handler, an identifier declared twice and a shortcut number taken twice:
  // each would make one key or menu entry run the wrong command.
  void Add(Command command);

  const std::vector<Command>& All() const { return commands_; }
  // nullptr for an identifier or number no command has.
  const Command* Find(std::string_view id) const;
  const Command* ByShortCut(int number) const;

  // A declared command's handler replaced (a test records what runs in
  // place of what the command does); refuses (std::invalid_argument) an
  // unknown identifier and an empty handler.
  void Replace(std::string_view id, std::function<void()> run);

  // Whether a command would run now: false for an unknown identifier.
  bool IsEnabled(std::string_view id) const;
  // Runs a command when it is enabled; false when it is unknown or not
  // enabled, and then nothing runs.
  bool Execute(std::string_view id) const;
  // Runs the command the table assigns to a key slot; false for a slot
  // without a command.
  bool ExecuteShortCut(const ShortCutTable& table, int slot) const;

  // The shortcut commands in their numbers' order. Refuses
  // (std::invalid_argument) numbers that do not run 1, 2, ... without a gap:
  // the key file names the commands by position.
  std::vector<ShortCutCommand> ShortCutCommands() const;

 private:
  static bool IsEnabled(const Command& c) { return !c.Enabled || c.Enabled(); }

  std::vector<Command> commands_;
};

}  // namespace commands
