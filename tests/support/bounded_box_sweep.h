#pragma once
// Every box of a dialog that carries bounds (ui::BoundsOf), found on the
// dialog itself, given what a user can paste: a number beyond the doubles
// on either side, one too small for a double, and a text that is no
// number; each pasted with Ctrl+V over the box's whole text and the box
// left by a real Tab key. What the box then holds: the bound on that side,
// 0 (or the low bound where 0 is below it), the text it had before.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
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

// Sweeps every bounded box of the window; returns how many there were.
inline int SweepBoundedBoxes(QWidget* window) {
  struct Given {
    const char* text;
    int side;  // -1 the low bound, 1 the high one, 0 zero held to the bounds, 2 the text before
  };
  static constexpr Given kGiven[] = {{"-1E+400", -1}, {"1E+400", 1}, {"1E-400", 0}, {"NaN", 2}};
  const std::vector<QLineEdit*> boxes = BoundedBoxesOf(window);
  for (QLineEdit* box : boxes) {
    const auto bounds = ui::BoundsOf(box);
    for (const Given& g : kGiven) {
      const QString before = box->text();
      PasteAndLeave(box, g.text);
      const QString expected = g.side == -1  ? BoundText(bounds->first)
                               : g.side == 1 ? BoundText(bounds->second)
                               : g.side == 0 ? BoundText(std::min(std::max(bounds->first, 0.0), bounds->second))
                                             : before;
      EXPECT_EQ(box->text().toStdString(), expected.toStdString())
          << window->objectName().toStdString() << "." << box->objectName().toStdString() << " given " << g.text;
    }
  }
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

// After a command's dialog `name` has been swept: the command run again and
// every bounded box of the dialog set to its low bound as the sweep leaves
// it (given "-1E+400"), the dialog confirmed by a click on its accept
// button and the window's picture drawn again (`redraw`); then the same
// with the high bounds ("1E+400"); last the texts before put back and
// confirmed. No message that speaks of a fault may follow a confirmation
// or a redraw, and the dialog, opened again, shows what its settings kept:
// the bound, or the end of the setting's own narrower range where a
// message of that confirmation told it. A box the dialog keeps disabled is
// left as it is. True when the dialog was confirmed each time.
inline bool AcceptAtBounds(const commands::Registry& registry, const std::string& id, const std::string& name,
                           const std::function<void()>& redraw) {
  struct Step {
    const char* given;  // nullptr: the texts before
    int side;           // the bound the boxes are then expected to keep
  };
  static constexpr Step kSteps[] = {{"-1E+400", -1}, {"1E+400", 1}, {nullptr, 0}};
  std::vector<QString> before;
  std::string told;  // what the confirmation before said
  int kept = 0;      // the side the boxes keep from the confirmation before
  bool confirmed = true;
  for (const Step& step : kSteps) {
    const std::string when = id + " " + name + (step.given ? std::string(" at ") + step.given : " put back");
    platform::ScriptedModalDialogs dialogs;
    bool opened = false;
    dialogs.Queue([&](QDialog& d) {
      if (d.objectName().toStdString() != name) return;
      opened = true;
      const std::vector<QLineEdit*> boxes = BoundedBoxesOf(&d);
      if (before.empty()) {
        for (const QLineEdit* box : boxes) before.push_back(box->text());
      }
      ASSERT_EQ(boxes.size(), before.size()) << when;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]->isEnabled()) continue;  // no one types there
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
              << when << ": " << name << "." << boxes[i]->objectName().toStdString() << " kept " << text.toStdString()
              << " for " << bound.toStdString() << (told.empty() ? "" : ", told: " + told);
        }
        PasteAndLeave(boxes[i], step.given ? QString(step.given) : before[i]);
      }
      QPushButton* ok = AcceptButton(d);
      ASSERT_NE(ok, nullptr) << when << ": no accept button";
      QTest::mouseClick(ok, Qt::LeftButton);
      EXPECT_EQ(d.result(), QDialog::Accepted) << when << ": not confirmed";
      confirmed = confirmed && d.result() == QDialog::Accepted;
    });
    const std::size_t from = MessageCount();
    registry.Execute(id);
    told = MessagesSince(from, when);
    if (!opened) return false;
    const std::size_t drawn = MessageCount();
    if (redraw) redraw();
    MessagesSince(drawn, when + ", redrawn");
    kept = step.side;
  }
  return confirmed;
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

// What a walk over a program's commands found: the bounded boxes of each
// dialog, by the dialog's name; the number boxes that carry no bounds
// (UnboundedNumberBoxes); the commands run, and those left out by their kind;
// the dialogs confirmed at their bounds (AcceptAtBounds); the dialogs a
// button of a swept dialog opened, as "dialog.button: opened".
struct CommandSweep {
  std::map<std::string, int> Bounded;
  std::set<std::string> Unbounded;
  std::vector<std::string> Run, LeftOut;
  std::set<std::string> Accepted, ByButton;
};

// A dialog's bounded boxes swept and its unbounded number boxes found, and
// the same for every dialog of the suite (one with a name) that one of its
// opening buttons (OpeningButtons) opens, to a depth of two; a dialog the
// walk has swept before (by its name) is not swept again.
inline void SweepDialog(QDialog& d, CommandSweep& sweep, int depth = 0) {
  const std::string name = d.objectName().toStdString();
  if (sweep.Bounded.count(name) != 0) return;
  sweep.Bounded[name] = SweepBoundedBoxes(&d);
  sweep.Unbounded.merge(UnboundedNumberBoxes(&d));
  if (depth >= 2) return;
  for (QPushButton* button : OpeningButtons(d)) {
    platform::ScriptedModalDialogs inner;
    inner.Queue([&](QDialog& opened) {
      if (opened.objectName().isEmpty()) return;  // a dialog of Qt's own
      sweep.ByButton.insert(d.objectName().toStdString() + "." + button->objectName().toStdString() + ": " +
                            opened.objectName().toStdString());
      SweepDialog(opened, sweep, depth + 1);
    });
    button->click();
  }
}

// Each of the commands `ids` that its table says stays in the window
// (commands::CommandKind::InWindow) run in turn while it is enabled, every
// dialog it opens (and every dialog opened from that one) swept
// (SweepDialog) and then closed; a dialog the command opens first that has
// bounded boxes is then confirmed at its bounds (AcceptAtBounds), the
// window's picture drawn again by `redraw` after each confirmation.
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
    {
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
    if (firstBounded > 0 && AcceptAtBounds(registry, id, first, redraw)) sweep.Accepted.insert(first);
  }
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
