#pragma once
// A program's commands, each declared once in one row type: a stable
// identifier (the suite's own for a command several programs have:
// command_ids.h), what it does, the caption its menu entry shows, the
// command button that runs it, its number among the shortcut commands with
// the name the key table gives it and its default key, when it is enabled,
// whether its menu entry carries a check mark and when the mark is on, and
// whether it needs a valid result. The menus, buttons, the shortcut-key
// table and its file are built from the declarations.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/shortcut_keys.h"

namespace commands {

// What a command reaches beyond its window and the dialogs it opens there:
// a run (a calculation, an animation, printing, another program or the web
// pages), a file the user is first asked for, or the end of the work in
// the window (the window closed, another copy started, the model dropped
// for a new one). What walks a program's commands without a user, as its
// tests do, goes by this.
enum class CommandKind { InWindow, StartsRun, AsksForFile, EndsWork };

// A table declares its rows with the fields named, those it leaves out at
// their defaults: Command{.Id = id::FileSave, .Caption = "現データを保存(&S)",
// .Button = "BtnSave", .Run = Do(w, &Save)}.
struct Command {
  std::string Id{};
  // As the menu shows it; empty for a command without a menu entry.
  std::string Caption{};
  // The object name of the command button that runs it ("BtnRead",
  // "BtnOutPut(3)"); empty for none. The button keeps its own caption.
  std::string Button{};
  // 1.. among the shortcut commands; 0 for a command no key can start.
  int ShortCutNo = 0;
  // The name of the command in the key table and its file, and the name of
  // its default key slot (empty for none).
  std::string ShortCutName{};
  std::string DefaultKey{};
  std::function<void()> Run{};
  // Empty: always enabled. It holds for every way in: the menu entry, the
  // button, the key and a run by identifier.
  std::function<bool()> Enabled{};
  // The check mark of a checkable entry; empty: the mark stays as the
  // command sets it.
  std::function<bool()> Checked{};
  // Its menu entry carries a check mark.
  bool Checkable = false;
  // Enabled only while the program shows a valid result (the registry's
  // result rule), whatever Enabled says.
  bool NeedsResult = false;
  CommandKind Kind = CommandKind::InWindow;
};

// The handler and the rule of a declaration that reach the program's window
// only when they run. Bound to no window (the declarations alone: the key
// table, its file, the suite's check of the identifiers) the handler does
// nothing and the rule is false.
template <class Window, class Work>
std::function<void()> OnWindow(Window* window, Work work) {
  return [window, work] {
    if (window != nullptr) work(*window);
  };
}
template <class Window, class Rule>
std::function<bool()> RuleOnWindow(Window* window, Rule rule) {
  return [window, rule] { return window != nullptr && rule(*window); };
}
// The handler of a table's row: the part's work with the row's element of
// a control array or menu.
template <class Window>
std::function<void()> Do(Window* window, void (*run)(Window&, int), int index = 0) {
  return OnWindow(window, [run, index](Window& w) { run(w, index); });
}

class Registry {
 public:
  // Refuses (std::invalid_argument) a command without an identifier or a
  // handler, an identifier declared twice, a shortcut number taken twice
  // and a check-mark rule on a command without a check mark: each would
  // make one key or menu entry run the wrong command or show a wrong mark.
  void Add(Command command);

  // When the program shows a valid result, for the commands that need one;
  // without a rule none of them is enabled.
  void SetResultRule(std::function<bool()> resultShown);
  // The one catch around every command's handler: an exception a handler
  // lets out goes to `failed` as the text a message box shows
  // (platform::MessageText, the internal-error text for anything that is
  // not an exception) and the program goes on. Without it the exception
  // leaves Execute.
  void SetFailureHandler(std::function<void(const std::string& message)> failed);

  // Runs work inside that same catch: for the ways into a program that are
  // no command of its table (the file start-up opens, a choice of the
  // start-up chooser), so that what fails there is said as a command's
  // failure is and the program goes on.
  void RunCaught(const std::function<void()>& work) const;

  const std::vector<Command>& All() const { return commands_; }
  // nullptr for an identifier or number no command has.
  const Command* Find(std::string_view id) const;
  const Command* ByShortCut(int number) const;

  // A declared command's handler replaced, inside the same catch; refuses
  // (std::invalid_argument) an unknown identifier and an empty handler.
  void Replace(std::string_view id, std::function<void()> run);

  // Whether a command would run now: false for an unknown identifier.
  bool IsEnabled(std::string_view id) const;
  // The check mark its rule gives now; empty for an unknown command and one
  // without a rule.
  std::optional<bool> IsChecked(std::string_view id) const;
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
  bool IsEnabled(const Command& c) const;
  void Run(const Command& c) const;

  std::vector<Command> commands_;
  std::function<bool()> resultShown_;
  std::function<void(const std::string&)> failed_;
};

}  // namespace commands
