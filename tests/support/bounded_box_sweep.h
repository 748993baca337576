#pragma once
// Every box of a dialog that carries bounds (ui::BoundsOf), found on the
// dialog itself, given what a user can paste: a number beyond the doubles
// on either side, one too small for a double, and a text that is no
// number; each pasted with Ctrl+V over the box's whole text and the box
// left by a real Tab key. What the box then holds: the bound on that side,
// 0 (or the low bound where 0 is below it), the text it had before. A box
// the dialog keeps disabled is swept once the user's clicks on the
// dialog's own check boxes and options, or an entry chosen in one of its
// lists, enable it.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/commands/command_registry.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/number_boxes.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"

namespace testsupport {

// A bound's text as a box shows it: a whole number or one of few decimals
// (every bound a box carries is one), written without exponent.
inline QString BoundText(double bound) { return QString::number(bound, 'g', 15); }

// The boxes of a window that carry bounds, in the order the window holds them.
inline std::vector<QLineEdit*> BoundedBoxesOf(const QWidget* window) {
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : window->findChildren<QLineEdit*>())
    if (ui::BoundsOf(box)) boxes.push_back(box);
  return boxes;
}

// A window the test never shows never becomes active, so the focus events
// Tab makes Qt send to the box it leaves are sent here as Qt sends them.
inline void SendFocus(QLineEdit* box, QEvent::Type type) {
  QFocusEvent event(type, Qt::TabFocusReason);
  QApplication::sendEvent(box, &event);
}

// `text` pasted with Ctrl+V over the box's whole text, and the box left by
// a real Tab key.
inline void PasteAndLeave(QLineEdit* box, const QString& text) {
  SendFocus(box, QEvent::FocusIn);
  platform::Clipboard::SetText(text.toStdString());
  box->selectAll();
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  if (box->text() != text) box->setText(text);  // a box whose own keys refuse the paste
  QTest::keyClick(box, Qt::Key_Tab);
  SendFocus(box, QEvent::FocusOut);
}

// One bounded box given each of the texts a user can paste, and left by Tab.
inline void SweepBox(QLineEdit* box, const std::string& where) {
  struct Given {
    const char* text;
    int side;  // -1 the low bound, 1 the high one, 0 zero held to the bounds, 2 the text before
  };
  static constexpr Given kGiven[] = {{"-1E+400", -1}, {"1E+400", 1}, {"1E-400", 0}, {"NaN", 2}};
  const auto bounds = ui::BoundsOf(box);
  for (const Given& g : kGiven) {
    const QString before = box->text();
    PasteAndLeave(box, g.text);
    const QString expected = g.side == -1  ? BoundText(bounds->first)
                             : g.side == 1 ? BoundText(bounds->second)
                             : g.side == 0 ? BoundText(std::min(std::max(bounds->first, 0.0), bounds->second))
                                           : before;
    EXPECT_EQ(box->text().toStdString(), expected.toStdString())
        << where << "." << box->objectName().toStdString() << " given " << g.text;
  }
}

// A user's action on a switch of a dialog: a check box or an option button
// clicked into the state `Checked` (no click when it is in it already), or
// the entry `Entry` of a list chosen with the arrow keys. Controls are
// named by their object names, so that the action can be taken again on
// the same dialog opened anew.
struct SwitchAction {
  std::string Control;
  int Entry = -1;  // -1: a click
  bool Checked = true;
  std::string Text() const {
    return Control + (Entry >= 0 ? "[" + std::to_string(Entry) + "]" : Checked ? " on" : " off");
  }
};
// Actions taken in turn.
using SwitchActions = std::vector<SwitchAction>;

inline std::string TextOf(const SwitchActions& actions) {
  std::string t;
  for (const SwitchAction& a : actions) t += (t.empty() ? "" : ", ") + a.Text();
  return t;
}

// The list's current entry moved to `entry` by the arrow keys, as a user
// steps through a closed list.
inline void StepListTo(QComboBox* list, int entry) {
  for (int k = 0; k < list->count() && list->currentIndex() < entry; ++k) QTest::keyClick(list, Qt::Key_Down);
  for (int k = 0; k < list->count() && list->currentIndex() > entry; ++k) QTest::keyClick(list, Qt::Key_Up);
}

// Every action a user can take on the enabled switches of the dialog that
// changes one: each check box clicked, each option button not selected
// clicked, each other entry of each list chosen; only those on the
// controls named in `among` when it is given.
inline SwitchActions SwitchActionsOf(const QWidget& d, const std::set<std::string>* among = nullptr) {
  SwitchActions actions;
  const auto counted = [among](const QWidget* w) {
    return w->isEnabled() && !w->objectName().isEmpty() &&
           (among == nullptr || among->count(w->objectName().toStdString()) != 0);
  };
  for (const QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
    const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
    const bool option = qobject_cast<const QRadioButton*>(b) != nullptr;
    if (counted(b) && (check || (option && !b->isChecked())))
      actions.push_back({b->objectName().toStdString(), -1, !b->isChecked()});
  }
  for (const QComboBox* list : d.findChildren<QComboBox*>()) {
    if (!counted(list) || list->isEditable()) continue;
    for (int k = 0; k < list->count(); ++k)
      if (k != list->currentIndex()) actions.push_back({list->objectName().toStdString(), k});
  }
  return actions;
}

// The names of the dialog's enabled switches.
inline std::set<std::string> EnabledSwitches(const QWidget& d) {
  std::set<std::string> names;
  for (const QWidget* w : d.findChildren<QWidget*>()) {
    const bool sw = qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
                    qobject_cast<const QComboBox*>(w);
    if (sw && w->isEnabled() && !w->objectName().isEmpty()) names.insert(w->objectName().toStdString());
  }
  return names;
}

// The action taken on the dialog with real events; what undoes it, or none
// when the dialog has no such control enabled.
inline std::optional<SwitchAction> TakeAction(QWidget& d, const SwitchAction& a) {
  const QString name = QString::fromStdString(a.Control);
  if (a.Entry >= 0) {
    auto* list = d.findChild<QComboBox*>(name);
    if (list == nullptr || !list->isEnabled()) return std::nullopt;
    const int before = list->currentIndex();
    StepListTo(list, a.Entry);
    return SwitchAction{a.Control, before};
  }
  auto* button = d.findChild<QAbstractButton*>(name);
  if (button == nullptr || !button->isEnabled()) return std::nullopt;
  SwitchAction undo{a.Control, -1, button->isChecked()};
  if (qobject_cast<QRadioButton*>(button) != nullptr) {
    // An option goes back by a click on the option selected before.
    for (const QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (other != button && other->isChecked()) undo = {other->objectName().toStdString(), -1, true};
  }
  if (button->isChecked() != a.Checked) QTest::mouseClick(button, Qt::LeftButton);
  return undo;
}

// Actions taken in turn; what undoes them, in the order to take it.
inline SwitchActions TakeActions(QWidget& d, const SwitchActions& actions) {
  SwitchActions undo;
  for (const SwitchAction& a : actions)
    if (const std::optional<SwitchAction> u = TakeAction(d, a)) undo.insert(undo.begin(), *u);
  return undo;
}

// The dialog's disabled bounded boxes, each enabled by a user's actions on
// the switches of the same dialog and swept while it is enabled: each
// action of SwitchActionsOf tried in turn, and after one that enables other
// switches each action on those (a box may wait for two switches); every
// action undone after. Returns the actions that enabled each box, by the
// box's name; a box no action enables is not among them.
inline std::map<std::string, SwitchActions> SweepDisabledBoxes(QWidget& d) {
  std::map<std::string, SwitchActions> enabledBy;
  // The bounded boxes not yet enabled by an action: those disabled at the
  // start that no action enabled so far.
  std::vector<QLineEdit*> waiting;
  for (QLineEdit* box : BoundedBoxesOf(&d))
    if (!box->isEnabled()) waiting.push_back(box);
  const auto sweepEnabled = [&](const SwitchActions& taken) {
    for (auto it = waiting.begin(); it != waiting.end();) {
      if (!(*it)->isEnabled()) {
        ++it;
        continue;
      }
      enabledBy[(*it)->objectName().toStdString()] = taken;
      SweepBox(*it, d.objectName().toStdString() + " by " + TextOf(taken));
      it = waiting.erase(it);
    }
  };
  if (waiting.empty()) return enabledBy;
  for (const SwitchAction& first : SwitchActionsOf(d)) {
    const std::set<std::string> before = EnabledSwitches(d);
    const SwitchActions undoFirst = TakeActions(d, {first});
    if (undoFirst.empty()) continue;
    sweepEnabled({first});
    std::set<std::string> opened;
    for (const std::string& name : EnabledSwitches(d))
      if (before.count(name) == 0) opened.insert(name);
    if (!opened.empty() && !waiting.empty()) {
      for (const SwitchAction& second : SwitchActionsOf(d, &opened)) {
        const SwitchActions undoSecond = TakeActions(d, {second});
        sweepEnabled({first, second});
        TakeActions(d, undoSecond);
        // A switch's rule may enable a box as the switch is cleared again.
        SwitchActions round = {first, second};
        round.insert(round.end(), undoSecond.begin(), undoSecond.end());
        sweepEnabled(round);
      }
    }
    TakeActions(d, undoFirst);
    SwitchActions round = {first};
    round.insert(round.end(), undoFirst.begin(), undoFirst.end());
    sweepEnabled(round);
    if (waiting.empty()) break;
  }
  return enabledBy;
}

// Sweeps every bounded box of the window: those a user can type into as
// the window stands, then those disabled once the user's actions on the
// window's switches enable them (SweepDisabledBoxes); returns how many
// bounded boxes there are. The actions that enabled each box go to
// `enabledBy` and the boxes no action enabled to `neverEnabled`, as
// "window.box"; without `neverEnabled` such a box fails the test.
inline int SweepBoundedBoxes(QWidget* window, std::map<std::string, SwitchActions>* enabledBy = nullptr,
                             std::set<std::string>* neverEnabled = nullptr) {
  const std::string name = window->objectName().toStdString();
  const std::vector<QLineEdit*> boxes = BoundedBoxesOf(window);
  for (QLineEdit* box : boxes)
    if (box->isEnabled()) SweepBox(box, name);
  const std::map<std::string, SwitchActions> enabled = SweepDisabledBoxes(*window);
  for (const QLineEdit* box : boxes) {
    const std::string boxName = box->objectName().toStdString();
    if (box->isEnabled() || enabled.count(boxName) != 0) continue;
    if (neverEnabled != nullptr) {
      neverEnabled->insert(name + "." + boxName);
    } else {
      ADD_FAILURE() << name << "." << boxName << ": no switch of the window enables it";
    }
  }
  if (enabledBy != nullptr) *enabledBy = enabled;
  return static_cast<int>(boxes.size());
}

// The boxes of a window that take numbers only, found by what they do: an
// enabled box that refuses a letter typed into it (its own keys filter
// it), and the spin boxes; those of them that carry no bounds, by
// "window.box". Each box keeps its text.
inline std::set<std::string> UnboundedNumberBoxes(QWidget* window) {
  std::set<std::string> found;
  const std::string prefix = window->objectName().toStdString() + ".";
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (ui::BoundsOf(box) || !box->isEnabled() || box->isReadOnly()) continue;
    if (qobject_cast<QAbstractSpinBox*>(box->parent()) != nullptr) continue;  // a spin box's own line
    const QString before = box->text();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_A);
    if (box->text() != "a") found.insert(prefix + box->objectName().toStdString());
    box->setText(before);
  }
  for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) {
    found.insert(prefix + spin->objectName().toStdString());
  }
  return found;
}

// The declared commands the window's menus run (every entry below the
// window, its menu bar's and its context menus', that runs one), in the
// menus' order.
inline std::vector<std::string> MenuCommands(const QWidget* window) {
  std::vector<std::string> ids;
  for (const QAction* action : window->findChildren<QAction*>()) {
    const std::string id = commands::CommandOfEntry(action);
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// The button that confirms a dialog: BtnOK (確定, OK), or in the report's
// settings BtnSetOK (設定完了).
inline QPushButton* AcceptButton(const QDialog& dialog) {
  for (const char* name : {"BtnOK", "BtnSetOK"}) {
    auto* button = dialog.findChild<QPushButton*>(name);
    if (button != nullptr && button->isEnabled()) return button;
  }
  return nullptr;
}

// The messages of the test's scripted message boxes (none without them).
inline const std::vector<platform::MsgShown>* ShownMessages() {
  const auto* scripted = dynamic_cast<const platform::ScriptedMessageBoxes*>(platform::GetMsgBoxBackend());
  return scripted == nullptr ? nullptr : &scripted->Shown();
}
inline std::size_t MessageCount() {
  const auto* shown = ShownMessages();
  return shown == nullptr ? 0 : shown->size();
}

// The texts of the messages shown since the count `from`, each expected to
// speak of no fault ("…異常…", "…不正…"): `when` tells the step.
inline std::string MessagesSince(std::size_t from, const std::string& when) {
  std::string told;
  const auto* shown = ShownMessages();
  for (std::size_t i = from; shown != nullptr && i < shown->size(); ++i) {
    const std::string& text = (*shown)[i].text;
    EXPECT_EQ(text.find("異常"), std::string::npos) << when << ": " << text;
    EXPECT_EQ(text.find("不正"), std::string::npos) << when << ": " << text;
    told += text + "\n";
  }
  return told;
}

// The buttons of a dialog, other than its OK, Cancel and Help, whose click
// may open a dialog: found by what their handlers do, the buttons that
// delete (削除), clear ("C"), reset (初期化), switch off (無効), read or
// write files (読み込, 保存, インポート, エクスポート, 出力), start a run
// (実行), redraw (更新), restore (復元) or hand over to the picture (指示)
// are left alone; of the buttons of one control array ("Name(k)"), which do
// the same for their rows, the first stands for all.
inline std::vector<QPushButton*> OpeningButtons(const QDialog& dialog) {
  static const char* const kLeft[] = {"削除", "初期化", "無効", "読み込", "保存", "インポート", "エクスポート", "出力",
                                      "実行", "更新", "復元", "指示", "確定", "ｷｬﾝｾﾙ", "キャンセル", "完了", "ﾍﾙﾌﾟ", "ヘルプ"};
  std::vector<QPushButton*> buttons;
  std::set<QString> arrays;
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    const QString name = b->objectName(), text = b->text();
    if (!b->isEnabled() || name.startsWith("BtnOK") || name.startsWith("BtnCancel") || name.startsWith("BtnHelp") ||
        name == "BtnSetOK" || text == "C" || text == "OK") {
      continue;
    }
    if (std::any_of(std::begin(kLeft), std::end(kLeft), [&](const char* w) { return text.contains(QString(w)); }))
      continue;
    if (!arrays.insert(name.section('(', 0, 0)).second) continue;
    buttons.push_back(b);
  }
  return buttons;
}

// How a dialog is reached: the command opens the first dialog, and a click
// on each of the buttons in turn (one on each dialog before the last) the
// next; the dialog reached, by its name.
struct DialogPath {
  std::string Command;
  std::vector<std::string> Buttons;
  std::string Name;
  std::string Text() const {
    std::string t = Command;
    for (const std::string& b : Buttons) t += " " + b;
    return t + " " + Name;
  }
};

// After the dialog at the end of `path` has been swept: the path taken
// again and every bounded box of the dialog set to its low bound as the
// sweep leaves it (given "-1E+400") and the dialog confirmed by a click on
// its accept button; then the same with the high bounds ("1E+400"); last
// the texts before put back and confirmed. A dialog the command opens
// itself is opened anew by the command each time, and the window's picture
// drawn again (`redraw`) after each confirmation. A dialog a button opens
// is opened anew by that button each time, its dialog before staying open
// (what it applies lasts while that one is open), and each dialog before it
// on the path then confirmed the same way, the picture drawn again after.
// A box the dialog keeps disabled is enabled first by the action on a
// switch that enabled it in the sweep (`enabledBy`, by the box's name), and
// on the last confirmation the switches are put back as they were. No
// message that speaks of a fault may follow a confirmation or a redraw, and
// the dialog, opened again, shows what its settings kept: the bound, or the
// end of the setting's own narrower range where a message of that
// confirmation told it. True when every dialog on the path was confirmed
// each time; `confirmedBoxes`, when given, gets "dialog.box" for each box
// set and found kept at both bounds.
inline bool AcceptAtBounds(const commands::Registry& registry, const DialogPath& path,
                           const std::function<void()>& redraw,
                           const std::map<std::string, SwitchActions>& enabledBy = {},
                           std::set<std::string>* confirmedBoxes = nullptr) {
  struct Step {
    const char* given;  // nullptr: the texts before
    int side;           // the bound the boxes are then expected to keep
  };
  static constexpr Step kSteps[] = {{"-1E+400", -1}, {"1E+400", 1}, {nullptr, 0}};
  std::vector<QString> before;
  SwitchActions undo;  // what puts the switches back as they were at the first opening
  std::string told;  // what the confirmation before said
  int kept = 0;      // the side the boxes keep from the confirmation before
  bool confirmed = true;
  std::map<std::string, int> keptAt;  // each box, how many bounds it was found kept at
  const auto accept = [&confirmed](QDialog& d, const std::string& when) {
    QPushButton* ok = AcceptButton(d);
    ASSERT_NE(ok, nullptr) << when << ": no accept button on " << d.objectName().toStdString();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted) << when << ": " << d.objectName().toStdString() << " not confirmed";
    confirmed = confirmed && d.result() == QDialog::Accepted;
  };
  const auto whenAt = [&path](const Step& step) {
    return path.Text() + (step.given ? std::string(" at ") + step.given : " put back");
  };
  bool opened = false;
  // The dialog at the path's end, one step.
  const auto atTarget = [&](QDialog& d, const Step& step) {
    const std::string when = whenAt(step);
    if (d.objectName().toStdString() != path.Name) return;
    opened = true;
    SwitchActions undoHere;
    for (const auto& [box, actions] : enabledBy) {
      const auto* b = d.findChild<QLineEdit*>(QString::fromStdString(box));
      if (b == nullptr || b->isEnabled()) continue;
      const SwitchActions u = TakeActions(d, actions);
      undoHere.insert(undoHere.begin(), u.begin(), u.end());
    }
    // The switches a confirmation kept need no action the next time.
    if (!undoHere.empty()) undo = std::move(undoHere);
    const std::vector<QLineEdit*> boxes = BoundedBoxesOf(&d);
    if (before.empty()) {
      for (const QLineEdit* box : boxes) before.push_back(box->text());
    }
    ASSERT_EQ(boxes.size(), before.size()) << when;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!boxes[i]->isEnabled()) continue;  // no switch lets anyone type there
      const std::string boxName = boxes[i]->objectName().toStdString();
      const auto bounds = ui::BoundsOf(boxes[i]);
      const QString text = boxes[i]->text();
      if (kept != 0) {
        const QString bound = BoundText(kept < 0 ? bounds->first : bounds->second);
        bool number = false;
        const double value = text.toDouble(&number);
        // A narrower range's end stands where the message said it.
        const bool narrower = number && value >= bounds->first && value <= bounds->second &&
                              told.find(text.toStdString()) != std::string::npos;
        EXPECT_TRUE(text == bound || narrower)
            << when << ": " << path.Name << "." << boxName << " kept " << text.toStdString() << " for "
            << bound.toStdString() << (told.empty() ? "" : ", told: " + told);
        if (text == bound || narrower) ++keptAt[boxName];
      }
      PasteAndLeave(boxes[i], step.given ? QString(step.given) : before[i]);
    }
    if (!step.given) TakeActions(d, undo);
    accept(d, when);
  };
  const auto redrawn = [&](const std::string& when) {
    const std::size_t drawn = MessageCount();
    if (redraw) redraw();
    MessagesSince(drawn, when + ", redrawn");
  };

  if (path.Buttons.empty()) {
    for (const Step& step : kSteps) {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue([&](QDialog& d) { atTarget(d, step); });
      const std::size_t from = MessageCount();
      registry.Execute(path.Command);
      told = MessagesSince(from, whenAt(step));
      if (!opened) return false;
      redrawn(whenAt(step));
      kept = step.side;
    }
  } else {
    // The dialogs on the way, each opening the next by its button; the
    // last of them opens the target once for each step.
    std::function<void(QDialog&, std::size_t)> along = [&](QDialog& d, std::size_t k) {
      auto* button = d.findChild<QPushButton*>(QString::fromStdString(path.Buttons[k]));
      ASSERT_NE(button, nullptr) << path.Text() << ": no " << path.Buttons[k];
      if (k + 1 < path.Buttons.size()) {
        platform::ScriptedModalDialogs inner;
        inner.Queue([&](QDialog& next) { along(next, k + 1); });
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        for (const Step& step : kSteps) {
          platform::ScriptedModalDialogs inner;
          inner.Queue([&](QDialog& target) { atTarget(target, step); });
          const std::size_t from = MessageCount();
          QTest::mouseClick(button, Qt::LeftButton);
          told = MessagesSince(from, whenAt(step));
          kept = step.side;
        }
      }
      accept(d, path.Text());
    };
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) { along(d, 0); });
    const std::size_t from = MessageCount();
    registry.Execute(path.Command);
    MessagesSince(from, path.Text() + ", the dialogs before confirmed");
    if (!opened) return false;
    redrawn(path.Text());
  }
  if (confirmedBoxes != nullptr) {
    for (const auto& [box, count] : keptAt)
      if (count == 2) confirmedBoxes->insert(path.Name + "." + box);
  }
  return confirmed;
}

// What a walk over a program's commands found: the bounded boxes of each
// dialog, by the dialog's name; the number boxes that carry no bounds
// (UnboundedNumberBoxes); the commands run, and those left out by their kind;
// the dialogs confirmed at their bounds (AcceptAtBounds); the dialogs a
// button of a swept dialog opened, as "dialog.button: opened", and those of
// them that have bounded boxes confirmed at their bounds along that way;
// the disabled bounded boxes a switch of their dialog enabled, as
// "dialog.box" with the action, those no switch enabled, and those of them
// confirmed at both bounds.
struct CommandSweep {
  std::map<std::string, int> Bounded;
  std::set<std::string> Unbounded;
  std::vector<std::string> Run, LeftOut;
  std::set<std::string> Accepted, ByButton, AcceptedByButton;
  std::map<std::string, std::string> EnabledBy;
  std::set<std::string> NeverEnabled, ConfirmedEnabled;
  // The walk's own: the command running, and for each dialog swept the
  // actions that enabled its boxes; the button paths found while the
  // command ran.
  std::string Command;
  std::map<std::string, std::map<std::string, SwitchActions>> Enablers;
  std::vector<std::pair<std::string, DialogPath>> Paths;
};

// A dialog's bounded boxes swept (its disabled ones once a switch enables
// them: SweepDisabledBoxes) and its unbounded number boxes found, and the
// same for every dialog of the suite (one with a name) that one of its
// opening buttons (OpeningButtons) opens, to a depth of two; a dialog the
// walk has swept before (by its name) is not swept again. `via` are the
// buttons clicked on the way from the command's first dialog.
inline void SweepDialog(QDialog& d, CommandSweep& sweep, int depth = 0, const std::vector<std::string>& via = {}) {
  const std::string name = d.objectName().toStdString();
  if (sweep.Bounded.count(name) != 0) return;
  std::map<std::string, SwitchActions> enabledBy;
  sweep.Bounded[name] = SweepBoundedBoxes(&d, &enabledBy, &sweep.NeverEnabled);
  for (const auto& [box, actions] : enabledBy) sweep.EnabledBy[name + "." + box] = TextOf(actions);
  sweep.Enablers[name] = std::move(enabledBy);
  sweep.Unbounded.merge(UnboundedNumberBoxes(&d));
  if (depth >= 2) return;
  for (QPushButton* button : OpeningButtons(d)) {
    const std::string buttonName = button->objectName().toStdString();
    platform::ScriptedModalDialogs inner;
    inner.Queue([&](QDialog& opened) {
      if (opened.objectName().isEmpty()) return;  // a dialog of Qt's own
      const std::string edge = name + "." + buttonName + ": " + opened.objectName().toStdString();
      std::vector<std::string> buttons = via;
      buttons.push_back(buttonName);
      if (sweep.ByButton.insert(edge).second && !BoundedBoxesOf(&opened).empty())
        sweep.Paths.push_back({edge, DialogPath{sweep.Command, buttons, opened.objectName().toStdString()}});
      SweepDialog(opened, sweep, depth + 1, buttons);
    });
    button->click();
  }
}

// Each of the commands `ids` that its table says stays in the window
// (commands::CommandKind::InWindow) run in turn while it is enabled, every
// dialog it opens (and every dialog opened from that one) swept
// (SweepDialog) and then closed; a dialog the command opens first that has
// bounded boxes is then confirmed at its bounds (AcceptAtBounds), and so is
// each dialog with bounded boxes a button opened, along the way it was
// opened; the window's picture drawn again by `redraw` after each
// confirmation.
inline CommandSweep SweepCommandDialogs(const commands::Registry& registry, const std::vector<std::string>& ids,
                                        const std::function<void()>& redraw = {}) {
  CommandSweep sweep;
  for (const std::string& id : ids) {
    const commands::Command* command = registry.Find(id);
    if (command == nullptr || command->Kind != commands::CommandKind::InWindow) {
      sweep.LeftOut.push_back(id);
      continue;
    }
    if (!registry.IsEnabled(id)) continue;
    std::string first;
    int firstBounded = 0;
    const std::size_t pathsBefore = sweep.Paths.size();
    {
      sweep.Command = id;
      platform::ScriptedModalDialogs dialogs;
      for (int k = 0; k < 4; ++k) {
        dialogs.Queue([&](QDialog& d) {
          SweepDialog(d, sweep);
          if (first.empty()) {
            first = d.objectName().toStdString();
            firstBounded = static_cast<int>(BoundedBoxesOf(&d).size());
          }
        });
      }
      sweep.Run.push_back(id);
      registry.Execute(id);
    }
    const auto confirm = [&](const DialogPath& path) {
      return AcceptAtBounds(registry, path, redraw, sweep.Enablers[path.Name], &sweep.ConfirmedEnabled);
    };
    if (firstBounded > 0 && confirm(DialogPath{id, {}, first})) sweep.Accepted.insert(first);
    for (std::size_t k = pathsBefore; k < sweep.Paths.size(); ++k) {
      if (confirm(sweep.Paths[k].second)) sweep.AcceptedByButton.insert(sweep.Paths[k].first);
    }
  }
  // Only the boxes a switch enabled count as confirmed that way.
  std::set<std::string> enabled;
  for (const std::string& box : sweep.ConfirmedEnabled)
    if (sweep.EnabledBy.count(box) != 0) enabled.insert(box);
  sweep.ConfirmedEnabled = std::move(enabled);
  return sweep;
}

// SweepCommandDialogs over the commands of the window's menus
// (MenuCommands), its messages and file dialogs answered quietly and
// nothing opened on the desktop; with calculateFirst the window's
// calculation (commands::id::CalcRun) runs first, so that the commands
// that need a result find one.
template <class Window>
CommandSweep SweepWindowMenus(Window& window, bool calculateFirst, const std::function<void()>& redraw = {}) {
  platform::ScriptedMessageBoxes messages;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  if (calculateFirst) window.Commands().Execute(commands::id::CalcRun);
  return SweepCommandDialogs(window.Commands(), MenuCommands(&window), redraw);
}

}  // namespace testsupport
