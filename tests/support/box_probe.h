#pragma once
// Every number box of a window given the texts a user can give it: each
// text typed over the box's whole text key by key (what the box's key
// filter lets through), then pasted over it with Ctrl+V (a paste is not
// filtered), each entry confirmed with Return and left with the focus
// moving away. A handler that throws lets its exception out of the event
// and, in the program, out of the event loop, which ends the program: the
// probe catches it here and names the box, the text and the way it came.
//
// A box counts when the user can reach it: its page shown by its tab, a
// grid's row editor opened by a click on the grid's first row (a disabled
// tab, a disabled box or one hidden otherwise is passed over).
//
// Then the values are used: every box of the window given the same text at
// once, and the command run that takes what they hold (the calculation; a
// dialog's OK), once for each text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/report/report_preview.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"

namespace testsupport {

// Texts at the edges of what a box can be given: counts far beyond any
// setting, zero and negatives, the double's edges, numbers beyond it, and
// what is no number at all.
inline const std::vector<QString>& ExtremeBoxTexts() {
  static const std::vector<QString> texts = {
      "400",    "99999",  "99999999999999999999", "0",      "-1",        "-99999", "1E+308", "-1E+308",
      "1E+400", "-1E+400", "1E-400", "1E-320", "1.7976931348623157E+308", "0.0000001", "abc", "NaN",
      "",       "-",      ".",      "1D+999",
  };
  return texts;
}

// The line edit a control takes its typed text in: a box, or the edit
// field of an editable list; nullptr for anything else.
inline QLineEdit* TypedField(QWidget* w) {
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    // The edit field of a list is probed as the list.
    return qobject_cast<QComboBox*>(box->parentWidget()) != nullptr ? nullptr : box;
  }
  if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->isEditable()) return combo->lineEdit();
  return nullptr;
}

// Shows the pages w lies on, as the user does by choosing their tabs; false
// when a tab on the way is disabled or a widget on the way is hidden for
// good.
inline bool ShowPagesOf(QWidget* w, QWidget* window) {
  std::vector<std::pair<QTabWidget*, int>> tabs;
  for (QWidget* at = w; at != nullptr && at != window; at = at->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(at->parentWidget());
    auto* tab = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tab != nullptr) {
      const int index = tab->indexOf(at);
      if (index < 0 || !tab->isTabEnabled(index)) return false;
      tabs.emplace_back(tab, index);
    } else if (at->isHidden() && at->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      return false;
    }
  }
  // The outermost tab first, as the user reaches the page.
  for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) it->first->setCurrentIndex(it->second);
  return w->isEnabled();
}

// Where a box is reached: on its pages, or, for the box of a grid's row
// editor (hidden until a row is chosen), over the first row of its grid.
struct BoxPlace {
  QWidget* Control = nullptr;
  platform::FlexGrid* Grid = nullptr;
};

inline void ClickFirstRow(platform::FlexGrid* grid) {
  const platform::FlexGridModel& m = grid->Model();
  const QRect cell = grid->CellGeometry(m.FixedRows(), m.FixedCols());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center() - grid->viewport()->geometry().topLeft());
}

// Where the user reaches w: its pages, or the first row of the grid beside
// it whose click shows it; false when neither shows it.
inline bool FindPlace(QWidget* w, QWidget* window, BoxPlace& place) {
  place = {w, nullptr};
  if (ShowPagesOf(w, window)) return true;
  QWidget* page = w->parentWidget();
  if (page == nullptr || !w->isHidden() || !ShowPagesOf(page, window)) return false;
  for (platform::FlexGrid* grid : page->findChildren<platform::FlexGrid*>()) {
    const platform::FlexGridModel& m = grid->Model();
    if (!grid->isVisible() || m.Rows() <= m.FixedRows() || m.Cols() <= m.FixedCols()) continue;
    ClickFirstRow(grid);
    if (ShowPagesOf(w, window)) {
      place.Grid = grid;
      return true;
    }
  }
  return false;
}

// Shows the box at its place again: its pages, and the first row of its
// grid chosen anew (Return moves a row editor on to the next row, and an
// entry may have closed a page).
inline bool Reach(const BoxPlace& place, QWidget* window) {
  if (place.Grid != nullptr) {
    if (!ShowPagesOf(place.Grid, window) || !place.Grid->isVisible()) return false;
    ClickFirstRow(place.Grid);
  }
  return ShowPagesOf(place.Control, window);
}

// One entry in box: the text typed (or pasted) over the whole text, Return,
// and the focus moved to `away`.
inline void EnterInBox(QLineEdit* box, const QString& text, bool paste, QWidget* away) {
  box->setFocus();
  box->selectAll();
  if (paste) {
    QGuiApplication::clipboard()->setText(text);
    platform::Clipboard::SetText(text.toStdString());
    // Ctrl+V as the keyboard gives it: its text the control character 22,
    // which the number boxes' key filters take for a paste.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  } else {
    QTest::keyClicks(box, text);
  }
  QTest::keyClick(box, Qt::Key_Return);
  if (away != nullptr) away->setFocus();
  box->clearFocus();
  QApplication::processEvents();
}

struct BoxProbeReport {
  std::vector<std::string> Probed;    // every box given the texts, by name
  std::vector<std::string> Failures;  // box, text, way and what escaped
  int Confirmed = 0;                  // texts the dialog's OK met (pressed, or kept from a press)
};

// What a window's probe does around the entries: Prepare puts the window
// into the state where its boxes are reachable (before each box: an entry
// may have closed a page, as a changed condition drops the results), After
// runs a command that uses the box's value after each entry, and Use the
// command that takes what all boxes hold, once every box holds one text.
struct BoxProbeHooks {
  std::function<void()> Prepare;
  std::function<void(QLineEdit*)> After;
  std::function<void()> Use;
};

// Runs step, putting what escapes it into report as `what`: what escaped.
template <class Step>
void Guarded(BoxProbeReport& report, const std::string& what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    report.Failures.push_back(what + ": " + e.what());
  } catch (...) {
    report.Failures.push_back(what + ": an exception that is no std::exception");
  }
}

inline std::vector<QWidget*> TypedControls(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (TypedField(w) != nullptr) controls.push_back(w);
  }
  return controls;
}

// The boxes of places given text, pasted, each where it is reached; the
// places reached and the texts they held, to be put back.
inline std::vector<std::pair<BoxPlace, QString>> FillEveryBox(const std::vector<BoxPlace>& places, QWidget* window,
                                                               const QString& text, BoxProbeReport& report) {
  std::vector<std::pair<BoxPlace, QString>> kept;
  for (const BoxPlace& place : places) {
    Guarded(report, "every box given \"" + text.toStdString() + "\", at " + place.Control->objectName().toStdString(),
            [&] {
              if (!Reach(place, window)) return;
              kept.emplace_back(place, TypedField(place.Control)->text());
              EnterInBox(TypedField(place.Control), text, true, window);
            });
  }
  return kept;
}

// The texts kept by FillEveryBox entered again, each where it was.
inline void PutBack(const std::vector<std::pair<BoxPlace, QString>>& kept, QWidget* window, BoxProbeReport& report) {
  for (const auto& [place, text] : kept) {
    Guarded(report, place.Control->objectName().toStdString() + " given its text back", [&, &place = place, &text = text] {
      if (Reach(place, window)) EnterInBox(TypedField(place.Control), text, true, window);
    });
  }
}

// Every reachable box and editable list of window (found after
// hooks.Prepare), where the user reaches it.
inline std::vector<BoxPlace> ReachableBoxes(QWidget* window, const BoxProbeHooks& hooks, BoxProbeReport& report) {
  std::vector<BoxPlace> places;
  for (QWidget* control : TypedControls(window)) {
    Guarded(report, "making the window ready for " + control->objectName().toStdString(), [&] {
      if (hooks.Prepare) hooks.Prepare();
      BoxPlace place;
      if (FindPlace(control, window, place) && !TypedField(control)->isReadOnly()) places.push_back(place);
    });
  }
  return places;
}

// Gives every reachable box and editable list of window every text of
// texts, typed and pasted (hooks.Prepare before each box); the box's own
// text is entered again after each box, so that one box's extreme does not
// stand in the next one's probe. With hooks.Use, then every box is given
// each text at once and Use run, the texts put back after each.
inline BoxProbeReport ProbeNumberBoxes(QWidget* window, const std::vector<QString>& texts,
                                       const BoxProbeHooks& hooks = {}) {
  BoxProbeReport report;
  const std::vector<BoxPlace> places = ReachableBoxes(window, hooks, report);
  for (const BoxPlace& place : places) {
    const std::string name = place.Control->objectName().toStdString();
    bool reached = false;
    Guarded(report, "making the window ready for " + name, [&] {
      if (hooks.Prepare) hooks.Prepare();
      reached = Reach(place, window);
    });
    if (!reached) continue;
    report.Probed.push_back(name);
    const std::vector<std::pair<BoxPlace, QString>> kept = {{place, TypedField(place.Control)->text()}};
    for (const QString& text : texts) {
      for (const bool paste : {false, true}) {
        const std::string way = std::string(paste ? "pasted" : "typed") + " \"" + text.toStdString() + "\"";
        Guarded(report, name + " " + way, [&] {
          if (!Reach(place, window)) return;
          EnterInBox(TypedField(place.Control), text, paste, window);
          if (hooks.After) hooks.After(TypedField(place.Control));
        });
      }
    }
    PutBack(kept, window, report);
  }
  if (!hooks.Use) return report;
  for (const QString& text : texts) {
    Guarded(report, "making the window ready for every box given \"" + text.toStdString() + "\"", [&] {
      if (hooks.Prepare) hooks.Prepare();
    });
    const std::vector<std::pair<BoxPlace, QString>> kept = FillEveryBox(places, window, text, report);
    Guarded(report, "every box given \"" + text.toStdString() + "\", then used", hooks.Use);
    PutBack(kept, window, report);
  }
  return report;
}

// A report preview with its print settings shown beside the page, as the
// tool bar's "印刷設定" shows them (any other dialog is left as it is).
inline void ShowPrintSettings(QDialog& d) {
  if (auto* preview = dynamic_cast<report::ReportPreview*>(&d)) preview->ShowPrintSettings();
}

// The button that confirms a dialog, shown (of a row of them, the first:
// the one that takes every box); nullptr for a dialog without one.
inline QPushButton* OkButton(QDialog& d) {
  for (const char* name : {"BtnOK", "BtnOK(0)", "BtnSetOK"}) {
    if (auto* ok = d.findChild<QPushButton*>(name); ok != nullptr && ok->isVisible()) return ok;
  }
  return nullptr;
}

// Return or Enter that a box of the dialog passes on would press the
// dialog's default button and close it before its other boxes are given
// their texts: kept from the dialog while they are, as OK is pressed after.
class DialogKeepsReturn : public QObject {
 public:
  explicit DialogKeepsReturn(QDialog& d) : dialog_(d) { d.installEventFilter(this); }
  ~DialogKeepsReturn() override { dialog_.removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &dialog_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }

 private:
  QDialog& dialog_;
};

// The boxes of the dialog that open() shows modally, probed as the window's
// are while it is open (ready(dialog) first, as the user makes a part of it
// show); the dialog is then cancelled. Then, for each text, the dialog is
// opened again, every box given the text and OK pressed (the dialog
// cancelled when it stays open, as after a refusal). Its object name is the
// report's first entry of Probed ("(no dialog)" when none opened).
inline BoxProbeReport ProbeDialogBoxes(const std::function<void()>& open, const std::vector<QString>& texts,
                                       const std::function<void(QDialog&)>& ready = {}) {
  BoxProbeReport report;
  bool opened = false;
  const auto show = [&](QDialog& d) {
    opened = true;
    d.show();
    QApplication::setActiveWindow(&d);
    if (ready) ready(d);
  };
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      show(d);
      const DialogKeepsReturn kept(d);
      report = ProbeNumberBoxes(&d, texts);
      report.Probed.insert(report.Probed.begin(), d.objectName().toStdString());
      d.reject();
    });
    Guarded(report, "opening the dialog", open);
  }
  if (!opened) {
    report.Probed.insert(report.Probed.begin(), "(no dialog)");
    // What the window said instead, when it said something.
    if (auto* boxes = dynamic_cast<platform::ScriptedMessageBoxes*>(platform::GetMsgBoxBackend());
        boxes != nullptr && !boxes->Shown().empty()) {
      report.Probed.front() += ": " + boxes->Shown().back().text;
    }
    return report;
  }
  for (const QString& text : texts) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      show(d);
      {
        const DialogKeepsReturn kept(d);
        BoxProbeReport found;
        FillEveryBox(ReachableBoxes(&d, {}, found), &d, text, report);
      }
      if (QPushButton* ok = OkButton(d)) {
        // A dialog may refuse the texts by keeping OK disabled.
        if (ok->isEnabled()) {
          Guarded(report, "every box given \"" + text.toStdString() + "\", then OK",
                  [&] { QTest::mouseClick(ok, Qt::LeftButton); });
        }
        ++report.Confirmed;
      }
    });
    Guarded(report, "opening the dialog for \"" + text.toStdString() + "\"", open);
  }
  return report;
}

// Every failure of a probe as a failure of the test.
inline void ExpectNothingEscapes(const BoxProbeReport& report) {
  for (const std::string& f : report.Failures) ADD_FAILURE() << f;
}

// A dialog of a window and how the user opens it (and makes a part of it
// show); a dialog without OK (a preview) is only given the texts.
struct DialogProbe {
  const char* Name;
  std::function<void()> Open;
  std::function<void(QDialog&)> Ready = {};
  bool HasOk = true;
};

// Each dialog of the table probed: it opens (prepare run before each
// opening puts the window back where the dialog is offered, as an OK may
// have dropped the results), its boxes are reached, OK is pressed with
// every text, and nothing escapes.
inline void ProbeDialogs(const std::vector<DialogProbe>& dialogs, const std::function<void()>& prepare = {},
                         const std::vector<QString>& texts = ExtremeBoxTexts()) {
  for (const DialogProbe& d : dialogs) {
    SCOPED_TRACE(d.Name);
    const auto open = [&] {
      if (prepare) prepare();
      d.Open();
    };
    const BoxProbeReport report = ProbeDialogBoxes(open, texts, d.Ready);
    ASSERT_FALSE(report.Probed.empty());
    EXPECT_EQ(report.Probed.front().rfind("(no dialog)", 0), std::string::npos) << report.Probed.front();
    EXPECT_GT(report.Probed.size(), 1u) << "no box of the dialog was reached";
    if (d.HasOk) {
      EXPECT_EQ(report.Confirmed, static_cast<int>(texts.size())) << "OK was not pressed with every text";
    }
    ExpectNothingEscapes(report);
  }
}

}  // namespace testsupport
