#pragma once
// What a window's command did, seen from outside while its real handler
// runs, for the tests that give every command by its menu entry, its button
// and its key: the dialogs it opened (modal forms, message boxes, file
// dialogs, all refused: Cancel, No, or OK where a box has nothing else), the
// programs it started, the files and pages it handed to the desktop, the
// clipboard it filled, the windows it showed, and each named control of the
// window whose state it changed, one line each:
//   "dialog <objectName> <title>", "message <title>: <text>",
//   "file <open|save|folder> <title>", "start <program> <arguments>",
//   "open <path>", "clipboard text <first line>", "clipboard picture",
//   "window <objectName> <title>",
//   "state <control>.<property>: <before> -> <after>"
// and the lines of the test's own states ("state <name>: ...").
//
// The ways in are given as the user gives them: a button clicked with the
// mouse, a menu opened and its entry clicked, a key pressed on the control
// that has the focus; a greyed button, entry or key runs nothing, so that
// its command leaves no effect at all.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"
#include "common/ui/commands/command_actions.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"

namespace testsupport {

// Message boxes answered with the refusal: Cancel, No where there is no
// Cancel, OK where OK is all; every box kept.
class RefusingMessageBoxes : public platform::MsgBoxBackend {
 public:
  RefusingMessageBoxes() : previous_(platform::GetMsgBoxBackend()) { platform::SetMsgBoxBackend(this); }
  ~RefusingMessageBoxes() override { platform::SetMsgBoxBackend(previous_); }
  RefusingMessageBoxes(const RefusingMessageBoxes&) = delete;
  RefusingMessageBoxes& operator=(const RefusingMessageBoxes&) = delete;

  platform::MsgAnswer Show(const platform::MsgShown& box) override {
    shown.push_back(box);
    switch (box.buttons) {
      case platform::MsgButtons::Ok: return platform::MsgAnswer::Ok;
      case platform::MsgButtons::YesNo: return platform::MsgAnswer::No;
      default: return platform::MsgAnswer::Cancel;
    }
  }

  std::vector<platform::MsgShown> shown;

 private:
  platform::MsgBoxBackend* previous_;
};

// The named controls of a window and the state a command may change.
inline std::map<std::string, std::string> ControlStates(const QWidget& window) {
  std::map<std::string, std::string> states;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const std::string name = w->objectName().toStdString();
    if (name.empty() || name.rfind("qt_", 0) == 0) continue;
    states[name + ".enabled"] = w->isEnabled() ? "1" : "0";
    states[name + ".visible"] = w->isVisibleTo(&window) ? "1" : "0";
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      states[name + ".text"] = b->text().toStdString();
      if (b->isCheckable()) states[name + ".checked"] = b->isChecked() ? "1" : "0";
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      states[name + ".index"] = std::to_string(c->currentIndex());
      states[name + ".count"] = std::to_string(c->count());
    } else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
      states[name + ".index"] = std::to_string(t->currentIndex());
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
      states[name + ".text"] = e->text().toStdString();
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      states[name + ".text"] = l->text().toStdString();
    }
  }
  // The check marks of the menus' entries.
  for (const QAction* a : window.findChildren<QAction*>()) {
    const std::string name = a->objectName().toStdString();
    if (!name.empty() && a->isCheckable()) states[name + ".checked"] = a->isChecked() ? "1" : "0";
  }
  states["window.title"] = window.windowTitle().toStdString();
  states["window.visible"] = window.isVisible() ? "1" : "0";
  return states;
}

// The first line of a text that holds more than blanks and tabs.
inline std::string FirstWrittenLine(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.find_first_not_of(" \t") != std::string::npos) return line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

class CommandEffects {
 public:
  // `own` gives the test's own states of the window (the model's, the
  // picture's) by name.
  explicit CommandEffects(QWidget& window, std::function<std::map<std::string, std::string>()> own = {})
      : window_(window), own_(std::move(own)) {}

  // From now on, what happens is recorded.
  void Begin() {
    boxes_ = std::make_unique<RefusingMessageBoxes>();
    dialogs_ = std::make_unique<platform::ScriptedModalDialogs>();
    files_ = std::make_unique<platform::ScriptedFileDialogs>();
    starts_ = std::make_unique<platform::ScriptedProcessStart>();
    desktop_ = std::make_unique<platform::ScriptedDesktop>();
    clipboardBefore_ = platform::Clipboard::GetText();
    windows_.clear();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) windows_.insert(w);
    }
    before_ = States();
  }

  // What happened since Begin; the windows the command showed are closed.
  std::vector<std::string> End() {
    std::vector<std::string> lines;
    for (const platform::ModalShown& d : dialogs_->Shown()) lines.push_back("dialog " + d.objectName + " " + d.windowTitle);
    for (const platform::MsgShown& m : boxes_->shown) lines.push_back("message " + m.title + ": " + m.text);
    for (const platform::FileDialogRequest& f : files_->Requests()) {
      const char* kind = f.kind == platform::FileDialogKind::Open ? "open" : f.kind == platform::FileDialogKind::Save ? "save" : "folder";
      lines.push_back(std::string("file ") + kind + " " + f.title);
    }
    for (const platform::ProcessStartRequest& s : starts_->Requests()) {
      std::string line = "start " + s.program;
      for (const std::string& a : s.args) line += " " + a;
      lines.push_back(line);
    }
    for (const std::string& o : desktop_->Opened()) lines.push_back("open " + o);
    const std::string text = platform::Clipboard::GetText();
    if (text != clipboardBefore_) {
      const auto rows = std::count(text.begin(), text.end(), '\n');
      lines.push_back("clipboard text " + FirstWrittenLine(text) + " (" + std::to_string(rows) + " lines)");
    }
    if (text.empty() && !platform::Clipboard::GetData().isNull()) lines.push_back("clipboard picture");
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || windows_.count(w) != 0 || w == &window_ || qobject_cast<QMenu*>(w) != nullptr) continue;
      lines.push_back("window " + w->objectName().toStdString() + " " + w->windowTitle().toStdString());
      w->close();
    }
    const std::map<std::string, std::string> after = States();
    for (const auto& [name, value] : after) {
      const auto it = before_.find(name);
      const std::string was = it == before_.end() ? "(none)" : it->second;
      if (was != value) lines.push_back("state " + name + ": " + was + " -> " + value);
    }
    desktop_.reset();
    starts_.reset();
    files_.reset();
    dialogs_.reset();
    boxes_.reset();
    return lines;
  }

 private:
  std::map<std::string, std::string> States() const {
    std::map<std::string, std::string> states = ControlStates(window_);
    if (own_) {
      for (const auto& [name, value] : own_()) states[name] = value;
    }
    return states;
  }

  QWidget& window_;
  std::function<std::map<std::string, std::string>()> own_;
  std::unique_ptr<RefusingMessageBoxes> boxes_;
  std::unique_ptr<platform::ScriptedModalDialogs> dialogs_;
  std::unique_ptr<platform::ScriptedFileDialogs> files_;
  std::unique_ptr<platform::ScriptedProcessStart> starts_;
  std::unique_ptr<platform::ScriptedDesktop> desktop_;
  std::set<const QWidget*> windows_;
  std::map<std::string, std::string> before_;
  std::string clipboardBefore_;
};

// True when one of the lines holds `marker`; a marker that ends in "$"
// ends its line.
inline bool HasEffect(const std::vector<std::string>& lines, const std::string& marker) {
  const bool atEnd = !marker.empty() && marker.back() == '$';
  const std::string text = atEnd ? marker.substr(0, marker.size() - 1) : marker;
  for (const std::string& l : lines) {
    if (atEnd ? l.size() >= text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0
              : l.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

inline std::string EffectText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += "  " + l + "\n";
  return text.empty() ? "  (nothing)\n" : text;
}

// A button clicked with the left mouse button at its middle.
inline void ClickButton(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

// The menu that holds `entry` opened at the pointer and the entry clicked
// there; an entry on the menu bar itself clicked on the bar. The menu
// shows its entries' states as it opens.
inline void ClickMenuEntry(QMainWindow& window, QAction& entry) {
  QMenuBar* bar = window.menuBar();
  if (bar->actions().contains(&entry)) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(&entry).center());
    return;
  }
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    if (!menu->actions().contains(&entry)) continue;
    menu->popup(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QRect at = menu->actionGeometry(&entry);
    QTest::mouseMove(menu, at.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, at.center());
    if (menu->isVisible()) menu->hide();
    return;
  }
  ADD_FAILURE() << "no menu holds " << entry.objectName().toStdString();
}

// The default key of a key slot's name ("Ctrl+Shift+O", "F3", "Ctrl+→")
// pressed on the window's control that has the focus (the window itself
// when none has).
inline void PressSlotKey(QWidget& window, int slot) {
  const commands::ShortCutKeySlot& key = commands::ShortCutKeySlots()[static_cast<std::size_t>(slot)];
  Qt::KeyboardModifiers modifiers;
  if (key.Shift & platform::kShiftBit) modifiers |= Qt::ShiftModifier;
  if (key.Shift & platform::kCtrlBit) modifiers |= Qt::ControlModifier;
  if (key.Shift & platform::kAltBit) modifiers |= Qt::AltModifier;
  int qtKey = key.Key;
  if (key.Key >= platform::vk::F1 && key.Key < platform::vk::F1 + 24) qtKey = Qt::Key_F1 + (key.Key - platform::vk::F1);
  switch (key.Key) {
    case platform::vk::Left: qtKey = Qt::Key_Left; break;
    case platform::vk::Up: qtKey = Qt::Key_Up; break;
    case platform::vk::Right: qtKey = Qt::Key_Right; break;
    case platform::vk::Down: qtKey = Qt::Key_Down; break;
    case platform::vk::Add:
      qtKey = Qt::Key_Plus;
      modifiers |= Qt::KeypadModifier;
      break;
    case platform::vk::Subtract:
      qtKey = Qt::Key_Minus;
      modifiers |= Qt::KeypadModifier;
      break;
    case platform::vk::OemPlus: qtKey = Qt::Key_Plus; break;
    case platform::vk::OemMinus: qtKey = Qt::Key_Minus; break;
    default: break;
  }
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr && focus->window() == &window ? focus : &window;
  // The events the keyboard gives, through the application's dispatch (the
  // window's key preview sees them first).
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
  QApplication::sendEvent(target, &release);
}

// The default key of shortcut command `command` of a scheme pressed.
inline void PressDefaultKeyOf(QWidget& window, const commands::ShortCutScheme& scheme, int command) {
  const int slot = commands::ShortCutSlotByName(scheme.Command(command).DefaultKey);
  if (slot <= 0) {
    ADD_FAILURE() << "command " << command << " has no default key";
    return;
  }
  PressSlotKey(window, slot);
}

// A command of a window's table, the effects only it has (every one of
// them, and none of `without`), and what its check needs first.
template <class Window>
struct CommandCase {
  const char* id;
  std::vector<std::string> effects;
  std::function<void(Window&)> prepare = {};
  std::vector<std::string> without = {};
};

template <class Window>
bool Matches(const CommandCase<Window>& c, const std::vector<std::string>& lines) {
  for (const std::string& e : c.effects) {
    if (!HasEffect(lines, e)) return false;
  }
  for (const std::string& w : c.without) {
    if (HasEffect(lines, w)) return false;
  }
  return true;
}

// One way a command is given, and whether the window offers it now (a
// hidden button or an entry of a hidden menu is no way in).
struct CommandWay {
  std::string name;
  std::function<void()> give;
  std::function<bool()> reachable = [] { return true; };
};

// An entry is a way in while it and every menu above it show.
inline bool EntryReachable(const QAction& entry) {
  if (!entry.isVisible()) return false;
  for (QObject* up = entry.parent(); up != nullptr; up = up->parent()) {
    if (auto* menu = qobject_cast<QMenu*>(up); menu != nullptr && !menu->menuAction()->isVisible()) return false;
  }
  return true;
}

// The ways in to a declared command that a main window offers: its default
// key where the window has a key scheme, its button (a way in while it is
// not hidden, or as `buttonReachable` says), every menu entry that runs it.
inline std::vector<CommandWay> WaysInto(QMainWindow& window, const commands::Command& c, QAbstractButton* button,
                                        const commands::ShortCutScheme* scheme = nullptr,
                                        std::function<bool(const QAbstractButton&)> buttonReachable = {}) {
  std::vector<CommandWay> ways;
  if (scheme != nullptr && c.ShortCutNo != 0) {
    ways.push_back({"key", [&window, scheme, n = c.ShortCutNo] { PressDefaultKeyOf(window, *scheme, n); }});
  }
  if (button != nullptr) {
    if (!buttonReachable) buttonReachable = [](const QAbstractButton& b) { return !b.isHidden(); };
    ways.push_back({"button " + c.Button, [button] { ClickButton(*button); },
                    [button, buttonReachable] { return buttonReachable(*button); }});
  }
  for (QAction* entry : window.findChildren<QAction*>()) {
    if (commands::CommandOfEntry(entry) != c.Id) continue;
    ways.push_back({"entry " + entry->objectName().toStdString(), [&window, entry] { ClickMenuEntry(window, *entry); },
                    [entry] { return EntryReachable(*entry); }});
  }
  return ways;
}

// What a way in did to `window`, with the window's own states.
inline std::function<std::vector<std::string>(const std::function<void()>&)> EffectsOn(
    QWidget& window, std::function<std::map<std::string, std::string>()> own = {}) {
  return [&window, own](const std::function<void()>& give) {
    CommandEffects effects(window, own);
    effects.Begin();
    give();
    return effects.End();
  };
}

// Pairs of commands that do the same work by two ways in: a swap of their
// rows changes nothing.
using CommandTwins = std::set<std::pair<std::string, std::string>>;

// What the check of a window's commands needs of its test.
template <class Window>
struct CommandCheck {
  Window& window;
  const commands::Registry& registry;
  const std::vector<CommandCase<Window>>& cases;
  CommandTwins twins;
  std::function<std::vector<CommandWay>(const commands::Command&)> waysOf;
  // The same window before every way: what the commands change set back.
  std::function<void()> reset;
  std::function<std::vector<std::string>(const std::function<void()>& give)> effects;
};

// Every declared command has its case; each way in to it that the window
// offers runs its real handler, which shows the case's effects; and no other
// command's run shows them (but a twin's), so that a row bound to another
// handler, or two rows swapped, fails. The commands with no way in are
// given back. ZENK_PRINT_EFFECTS=1 prints what every way did.
template <class Window>
std::set<std::string> ExpectEveryCommandsOwnEffects(const CommandCheck<Window>& check) {
  const bool print = std::getenv("ZENK_PRINT_EFFECTS") != nullptr;
  std::map<std::string, const CommandCase<Window>*> caseOf;
  for (const CommandCase<Window>& c : check.cases) {
    EXPECT_TRUE(caseOf.emplace(c.id, &c).second) << "two cases of " << c.id;
  }
  std::map<std::string, std::vector<std::string>> effectsOf;
  std::set<std::string> unreachable;
  for (const commands::Command& c : check.registry.All()) {
    SCOPED_TRACE(c.Id);
    const auto it = caseOf.find(c.Id);
    if (it == caseOf.end() && !print) {
      ADD_FAILURE() << "a command without its effect";
      continue;
    }
    bool reached = false;
    for (const CommandWay& way : check.waysOf(c)) {
      // A copy shows as the clipboard's change.
      platform::Clipboard::SetText("(before)");
      check.reset();
      if (it != caseOf.end() && it->second->prepare) it->second->prepare(check.window);
      if (!way.reachable()) continue;
      reached = true;
      const std::vector<std::string> lines = check.effects(way.give);
      if (print) std::cout << c.Id << " by " << way.name << "\n" << EffectText(lines);
      effectsOf.emplace(c.Id, lines);
      if (it == caseOf.end()) continue;
      EXPECT_TRUE(Matches(*it->second, lines)) << way.name << " gave\n" << EffectText(lines);
    }
    if (!reached) unreachable.insert(c.Id);
  }
  const auto twins = [&check](const std::string& a, const std::string& b) {
    return check.twins.count({a, b}) != 0 || check.twins.count({b, a}) != 0;
  };
  for (const CommandCase<Window>& a : check.cases) {
    if (unreachable.count(a.id) != 0) continue;
    for (const auto& [other, lines] : effectsOf) {
      if (other == a.id || twins(a.id, other)) continue;
      EXPECT_FALSE(Matches(a, lines)) << a.id << "'s effect comes of " << other << " too:\n" << EffectText(lines);
    }
  }
  return unreachable;
}

// With each command greyed as the window greys it (`grey`: nothing for a
// command that is always enabled), no way in runs anything. The number of
// commands greyed.
template <class Window>
int ExpectGreyedCommandsRunNothing(const CommandCheck<Window>& check,
                                   const std::function<std::function<void()>(const commands::Command&)>& greyingOf) {
  int greyed = 0;
  for (const commands::Command& c : check.registry.All()) {
    const std::function<void()> grey = greyingOf(c);
    if (!grey) continue;
    SCOPED_TRACE(c.Id);
    for (const CommandWay& way : check.waysOf(c)) {
      platform::Clipboard::SetText("(before)");
      check.reset();
      if (!way.reachable()) continue;
      grey();
      EXPECT_FALSE(check.registry.IsEnabled(c.Id)) << "greyed";
      const std::vector<std::string> lines = check.effects(way.give);
      EXPECT_TRUE(lines.empty()) << way.name << " gave\n" << EffectText(lines);
    }
    ++greyed;
  }
  return greyed;
}

}  // namespace testsupport
