#pragma once
// A program's menus described as data, built by one builder for every
// program: the menus of the bar from left to right, each with its entries
// (the identifier of the declared command each runs), its separators and its
// submenus; the commands that stand on the bar itself; the context menus,
// which belong to the window and are not on the bar. Each command entry is
// made by AddCommandEntry: it shows the command's caption, carries its
// check mark, runs it, and is enabled and marked by the command's rules
// when its menu opens (an entry on the bar itself by ShowCommandStates).
//
// Names are the object names of the design ("MnuFileCmd(0)"); a menu's name
// is also its entry's on the menu above it. An item may go without a name.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/command_registry.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace commands {

struct MenuItem {
  enum class Kind { Command, Separator, Submenu, Group };
  Kind What = Kind::Command;
  std::string Name{};
  // Command: the declared command the entry runs.
  std::string Id{};
  // Submenu: its title.
  std::string Caption{};
  // Submenu: its entries; Group: items that stand in the menu in its place.
  std::vector<MenuItem> Items{};
};

// The entry of the declared command `id`.
MenuItem Entry(std::string name, std::string id);
// A separator line.
MenuItem Line(std::string name = {});
MenuItem Submenu(std::string name, std::string caption, std::vector<MenuItem> items);

// In the list of a control array's entries, the element that is a line.
inline constexpr std::string_view kLine = "-";
// The elements first, first + 1, ... of a control array of entries
// ("MnuOutPut(1)" ...), each running the command of its identifier in
// order, kLine a separator element.
MenuItem Array(std::string_view name, std::initializer_list<std::string_view> ids, int first = 0);
// The same for a list of the suite's identifiers (commands::id::
// ViewMenuGlobalAxes).
MenuItem Array(std::string_view name, std::span<const char* const> ids, int first = 0);

struct MenuLayout {
  // The top menus (Submenu items) and the commands on the bar (Entry items),
  // left to right.
  std::vector<MenuItem> Bar{};
  // The context menus (Submenu items), owned by the window.
  std::vector<MenuItem> Popups{};
};

// Builds the layout's menus on `bar` and its context menus as children of
// `window`. The registry outlives the menus. Refuses
// (std::invalid_argument) an entry of a command that is not declared or
// has no caption, and a context menu that is not a Submenu.
void BuildMenus(QMenuBar* bar, QWidget* window, const MenuLayout& layout, const Registry& registry);

// What BuildMenus made, by its name below root (the window, its bar or a
// menu); std::invalid_argument for a name nothing carries: the program's
// own code reaches its menus by the names of the layout.
QAction* MenuEntryNamed(const QObject& root, std::string_view name);
QMenu* MenuNamed(const QObject& root, std::string_view name);

}  // namespace commands
