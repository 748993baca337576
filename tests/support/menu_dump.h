#pragma once
// A window's menus written out as text, one entry a line: caption, object
// name, the enabled, visible and checked states and the shortcut shown,
// submenus indented below their entry, separators as dashes. The menu tree
// tests compare it with the dump kept beside them, so that a change of how
// the menus are built that moves, renames or re-states one entry fails.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace testsupport {

inline std::string MenuFlags(bool enabled, bool visible, bool checkable, bool checked) {
  std::string f;
  if (!enabled) f += " [disabled]";
  if (!visible) f += " [hidden]";
  if (checkable) f += checked ? " [x]" : " [ ]";
  return f;
}

inline void DumpMenuEntries(const QMenu* menu, int depth, std::ostringstream& out) {
  for (const QAction* a : menu->actions()) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (a->isSeparator()) {
      out << "----- " << a->objectName().toStdString() << "\n";
      continue;
    }
    out << a->text().toStdString() << " <" << a->objectName().toStdString() << ">"
        << MenuFlags(a->isEnabled(), a->isVisible(), a->isCheckable(), a->isChecked());
    if (!a->shortcut().isEmpty()) out << " {" << a->shortcut().toString().toStdString() << "}";
    out << "\n";
    if (a->menu() != nullptr) DumpMenuEntries(a->menu(), depth + 1, out);
  }
}

// The bar's menus and entries, then each context menu under its title.
inline std::string MenuTreeOf(const QMenuBar& bar, const std::vector<const QMenu*>& popups = {}) {
  std::ostringstream out;
  for (const QAction* a : bar.actions()) {
    out << a->text().toStdString() << " <" << a->objectName().toStdString() << ">"
        << MenuFlags(a->isEnabled(), a->isVisible(), a->isCheckable(), a->isChecked());
    if (!a->shortcut().isEmpty()) out << " {" << a->shortcut().toString().toStdString() << "}";
    out << "\n";
    if (a->menu() != nullptr) DumpMenuEntries(a->menu(), 1, out);
  }
  for (const QMenu* popup : popups) {
    out << popup->title().toStdString() << " <" << popup->objectName().toStdString() << ">\n";
    DumpMenuEntries(popup, 1, out);
  }
  return out.str();
}

// Every menu below the bar and the popups told that it opens, as the user
// opening it makes it show its entries' states (submenus after their menu).
inline void OpenEveryMenu(const QMenuBar& bar, const std::vector<const QMenu*>& popups = {}) {
  std::vector<QMenu*> menus;
  for (const QAction* a : bar.actions()) {
    if (a->menu() != nullptr) menus.push_back(a->menu());
  }
  for (const QMenu* p : popups) menus.push_back(const_cast<QMenu*>(p));
  for (std::size_t i = 0; i < menus.size(); ++i) {
    emit menus[i]->aboutToShow();
    for (const QAction* a : menus[i]->actions()) {
      if (a->menu() != nullptr) menus.push_back(a->menu());
    }
  }
}

// The dump kept in tests/data/menus/<file>; ZENK_WRITE_MENU_TREE=1 writes
// `dump` there first.
inline std::string KeptMenuTree(const std::string& file, const std::string& dump) {
  const std::string path = SourceDir() + "/tests/data/menus/" + file;
  if (std::getenv("ZENK_WRITE_MENU_TREE") != nullptr) std::ofstream(path, std::ios::binary) << dump;
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
