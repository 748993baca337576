/*
 * Builds menus from a tree of MenuItem values. Entry, Line, Submenu and Array make the tree as
 * plain data; BuildMenus then walks it, going down into submenus and groups, and creates the Qt
 * menus with entries connected to the registry. Menus and entries appear in the order of the
 * items. MenuEntryNamed and MenuNamed find the finished objects by the object names set on the
 * way.
 */
#include "common/ui/commands/menu_layout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <utility>

#include "common/ui/commands/command_actions.h"
#include "platform/qt/form_kit.h"

namespace commands {

MenuItem Entry(std::string name, std::string id) {
  return MenuItem{.What = MenuItem::Kind::Command, .Name = std::move(name), .Id = std::move(id)};
}

MenuItem Line(std::string name) { return MenuItem{.What = MenuItem::Kind::Separator, .Name = std::move(name)}; }

MenuItem Submenu(std::string name, std::string caption, std::vector<MenuItem> items) {
  return MenuItem{
      .What = MenuItem::Kind::Submenu, .Name = std::move(name), .Caption = std::move(caption), .Items = std::move(items)};
}

namespace {

template <class Ids>
MenuItem ArrayOf(std::string_view name, const Ids& ids, int first) {
  // The Group lets a whole array stand as one item in a submenu's list; AddItems unfolds it in
  // place, without a menu level of its own.
  MenuItem group{.What = MenuItem::Kind::Group};
  int index = first;
  for (std::string_view id : ids) {
    // A line uses up an index as well: with first 1 and the list "a", kLine, "b", the entries get
    // 1 and 3 and the separator 2.
    std::string element = platform::IndexedName(std::string(name), index++);
    group.Items.push_back(id == kLine ? Line(std::move(element)) : Entry(std::move(element), std::string(id)));
  }
  return group;
}

}  // namespace

MenuItem Array(std::string_view name, std::initializer_list<std::string_view> ids, int first) {
  return ArrayOf(name, ids, first);
}

MenuItem Array(std::string_view name, std::span<const char* const> ids, int first) { return ArrayOf(name, ids, first); }

namespace {

void Name(QObject* object, const std::string& name) {
  // An object without a name cannot be reached by the lookups below.
  if (!name.empty()) object->setObjectName(QString::fromStdString(name));
}

QMenu* NamedMenu(QMenu* menu, const std::string& name) {
  Name(menu, name);
  // The menu and the action that opens it share one name; the lookups tell them apart by type.
  Name(menu->menuAction(), name);
  return menu;
}

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, const Registry& registry) {
  for (const MenuItem& item : items) {
    switch (item.What) {
      case MenuItem::Kind::Command:
        AddCommandEntry(menu, QString::fromStdString(item.Name), registry, item.Id);
        break;
      case MenuItem::Kind::Separator:
        Name(menu->addSeparator(), item.Name);
        break;
      case MenuItem::Kind::Submenu: {
        // The menu above is given as parent because addMenu does not take ownership of a finished
        // QMenu.
        auto* sub = NamedMenu(new QMenu(QString::fromStdString(item.Caption), menu), item.Name);
        menu->addMenu(sub);
        AddItems(sub, item.Items, registry);
        break;
      }
      case MenuItem::Kind::Group:
        AddItems(menu, item.Items, registry);
        break;
    }
  }
}

}  // namespace

void BuildMenus(QMenuBar* bar, QWidget* window, const MenuLayout& layout, const Registry& registry) {
  for (const MenuItem& item : layout.Bar) {
    switch (item.What) {
      case MenuItem::Kind::Submenu:
        AddItems(NamedMenu(bar->addMenu(QString::fromStdString(item.Caption)), item.Name), item.Items, registry);
        break;
      case MenuItem::Kind::Command:
        AddCommandEntry(bar, QString::fromStdString(item.Name), registry, item.Id);
        break;
      // Separators and groups end here: only AddItems unfolds a group, and the bar's own items do
      // not pass through it.
      default:
        throw std::invalid_argument("the menu bar holds menus and commands only: " + item.Name);
    }
  }
  for (const MenuItem& popup : layout.Popups) {
    if (popup.What != MenuItem::Kind::Submenu) throw std::invalid_argument("a context menu is a menu: " + popup.Name);
    // The window owns the popup, but no bar or menu lists it, so it stays hidden until code opens
    // it.
    AddItems(NamedMenu(new QMenu(QString::fromStdString(popup.Caption), window), popup.Name), popup.Items, registry);
  }
}

QAction* MenuEntryNamed(const QObject& root, std::string_view name) {
  // The search covers all levels below root but not root itself. The length is passed because a
  // string_view need not end in a null character.
  auto* entry = root.findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (entry == nullptr) throw std::invalid_argument("no menu entry " + std::string(name));
  return entry;
}

QMenu* MenuNamed(const QObject& root, std::string_view name) {
  auto* menu = root.findChild<QMenu*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (menu == nullptr) throw std::invalid_argument("no menu " + std::string(name));
  return menu;
}

}  // namespace commands
