#pragma once
// The entries of a window's menus and popups that run something, for the
// tests that check each is a declared command.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace testsupport {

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

}  // namespace testsupport
