#pragma once
// The ways a window's declared commands are given, for the tests that check
// each runs its command once: every command recorded instead of run, a
// command's default key pressed as the window receives keys, the entries of
// its menus and popups, and the key, button and menu entry of one command
// tried in turn.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace testsupport {

// Every command of registry notes its identifier in calls in place of what
// it does.
inline void RecordCommandCalls(commands::Registry& registry, std::vector<std::string>& calls) {
  for (const commands::Command& c : registry.All()) {
    registry.Replace(c.Id, [&calls, id = c.Id] { calls.push_back(id); });
  }
}

// The default key of shortcut command `command` pressed as window receives
// keys (its Form_KeyDown); true when the window took the key.
template <class Window>
bool PressDefaultKey(Window& window, const commands::ShortCutScheme& scheme, int command) {
  const int slot = commands::ShortCutSlotByName(scheme.Command(command).DefaultKey);
  EXPECT_GT(slot, 0) << "command " << command << " has no default key";
  if (slot <= 0) return false;
  const commands::ShortCutKeySlot& key = commands::ShortCutKeySlots()[static_cast<std::size_t>(slot)];
  int keyCode = key.Key;
  window.Form_KeyDown(keyCode, key.Shift);
  return keyCode == 0;
}

// The entries of a window's menu bar and of its popups that run something:
// no separators; a submenu counts by its entries.
inline std::vector<QAction*> MenuEntries(QMenuBar* bar, std::vector<QMenu*> menus) {
  std::vector<QAction*> entries;
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr) {
      menus.push_back(a->menu());
    } else {
      entries.push_back(a);
    }
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    for (QAction* a : menus[i]->actions()) {
      if (a->isSeparator()) continue;
      if (a->menu() != nullptr) {
        menus.push_back(a->menu());
      } else {
        entries.push_back(a);
      }
    }
  }
  return entries;
}

// One command given by its key, then by its button and its menu entry where
// it has them (nullptr: none): each way runs it once.
struct CommandWays {
  int command;              // its shortcut number
  QAbstractButton* button;  // nullptr: no button
  QAction* menu;            // nullptr: no menu entry
  const char* id;
};

template <class PressKey>
void ExpectEachWayRunsOnce(const CommandWays& c, std::vector<std::string>& calls, PressKey pressKey) {
  SCOPED_TRACE(c.id);
  const std::vector<std::string> once{c.id};
  calls.clear();
  pressKey(c.command);
  EXPECT_EQ(calls, once) << "key";
  if (c.button != nullptr) {
    calls.clear();
    c.button->click();
    EXPECT_EQ(calls, once) << "button";
  }
  if (c.menu != nullptr) {
    calls.clear();
    c.menu->trigger();
    EXPECT_EQ(calls, once) << "menu";
  }
}

}  // namespace testsupport
