/*
 * Holds a program's commands in one list, checks each as it is added, and runs them by identifier
 * or by key slot. Execute and ExecuteShortCut look the command up, test IsEnabled and then pass
 * its handler through RunCaught, where a failure is turned into a message. Find and ByShortCut
 * return pointers into the list, so a later Add can make them invalid.
 */
#include "common/commands/command_registry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/core/message_text.h"

namespace commands {

// Every check comes before the push_back, so a refused command leaves the list as it was.
void Registry::Add(Command command) {
  if (command.Id.empty() || !command.Run) throw std::invalid_argument("command without identifier or handler");
  if (Find(command.Id) != nullptr) throw std::invalid_argument("command declared twice: " + command.Id);
  if (command.ShortCutNo != 0 && ByShortCut(command.ShortCutNo) != nullptr) {
    throw std::invalid_argument("shortcut number taken twice: " + command.Id);
  }
  if (command.Checked && !command.Checkable) {
    throw std::invalid_argument("check mark of no checkable entry: " + command.Id);
  }
  commands_.push_back(std::move(command));
}

void Registry::SetResultRule(std::function<bool()> resultShown) { resultShown_ = std::move(resultShown); }

void Registry::SetFailureHandler(std::function<void(const std::string& message)> failed) {
  failed_ = std::move(failed);
}

bool Registry::IsEnabled(const Command& c) const {
  // The result rule is asked first; a command's own Enabled rule is not called while no valid
  // result is shown, and may count on one.
  if (c.NeedsResult && !(resultShown_ && resultShown_())) return false;
  return !c.Enabled || c.Enabled();
}

void Registry::Run(const Command& c) const { RunCaught(c.Run); }

void Registry::RunCaught(const std::function<void()>& work) const {
  if (!failed_) {
    work();
    return;
  }
  // The text is kept and handed over after the catch blocks, when the handler's exception is
  // finished with. An exception from failed_ itself goes on to the caller.
  std::string failure;
  try {
    work();
    return;
  } catch (const std::exception& e) {
    failure = platform::MessageText(e);
  } catch (...) {
    failure = platform::kInternalErrorText;
  }
  failed_(failure);
}

const Command* Registry::Find(std::string_view id) const {
  const auto it = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.Id == id; });
  return it == commands_.end() ? nullptr : &*it;
}

const Command* Registry::ByShortCut(int number) const {
  // 0 marks a command without a key. Without this test an unassigned slot, which holds 0, would
  // find the first such command and run it.
  if (number <= 0) return nullptr;
  const auto it =
      std::find_if(commands_.begin(), commands_.end(), [number](const Command& c) { return c.ShortCutNo == number; });
  return it == commands_.end() ? nullptr : &*it;
}

void Registry::Replace(std::string_view id, std::function<void()> run) {
  const auto it = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.Id == id; });
  if (it == commands_.end()) throw std::invalid_argument("no command " + std::string(id));
  if (!run) throw std::invalid_argument("command without handler: " + it->Id);
  it->Run = std::move(run);
}

bool Registry::IsEnabled(std::string_view id) const {
  const Command* c = Find(id);
  return c != nullptr && IsEnabled(*c);
}

std::optional<bool> Registry::IsChecked(std::string_view id) const {
  const Command* c = Find(id);
  if (c == nullptr || !c->Checked) return std::nullopt;
  return c->Checked();
}

bool Registry::Execute(std::string_view id) const {
  const Command* c = Find(id);
  if (c == nullptr || !IsEnabled(*c)) return false;
  Run(*c);
  return true;
}

bool Registry::ExecuteShortCut(const ShortCutTable& table, int slot) const {
  // GetShortCutNo gives 0 for a key that has no slot, and that ends here.
  if (slot < 1 || slot > kShortCutSlotCount) return false;
  const Command* c = ByShortCut(table.KeyCmd[static_cast<std::size_t>(slot)]);
  if (c == nullptr || !IsEnabled(*c)) return false;
  Run(*c);
  return true;
}

std::vector<ShortCutCommand> Registry::ShortCutCommands() const {
  std::vector<ShortCutCommand> list;
  // Ends at the first number no command has; Add keeps the numbers unique, so each step finds at
  // most one.
  for (int n = 1;; ++n) {
    const Command* c = ByShortCut(n);
    if (c == nullptr) break;
    list.push_back({c->ShortCutName, c->DefaultKey});
  }
  // Numbers 1, 2 and 4 give a list of two but a count of three, which reveals the gap. A negative
  // number is found the same way.
  const auto numbered = std::count_if(commands_.begin(), commands_.end(), [](const Command& c) { return c.ShortCutNo != 0; });
  if (static_cast<std::size_t>(numbered) != list.size()) throw std::invalid_argument("shortcut numbers with a gap");
  return list;
}

}  // namespace commands
