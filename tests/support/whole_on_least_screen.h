#pragma once
// A window whole on the least screen the suite's windows are laid out for
// (1280 x 720): its outer rectangle, with the frame a window manager puts
// round it, inside the screen's free area, and every control shown lying
// whole inside the page, frame or window that holds it, on every page of
// every tab control. For tests on the offscreen platform given a screen of
// that size (tests/data/offscreen_1280x720.json).
//
// Dialogs are looked at as they show: a Watch looks at every window that
// shows while it lives, and its Answer shows a modal dialog the scripted
// dialogs hand it, looks at it and closes it.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/modal.h"
#include "platform/qt/screen.h"

namespace testsupport {

// The frame of the window manager the suite is checked under on a real
// desktop, as _NET_FRAME_EXTENTS gives it (openbox's default theme: a
// title bar of 20 pixels, a border of 1 at the sides and 5 at the bottom).
inline QMargins ManagerFrame() { return {1, 20, 1, 5}; }

inline std::string NameOf(const QWidget& w) {
  std::string name = w.objectName().toStdString();
  if (name.empty()) name = w.metaObject()->className();
  const QVariant text = w.property("text");
  if (text.isValid() && !text.toString().isEmpty()) name += " \"" + text.toString().toStdString() + "\"";
  const QVariant title = w.property("title");
  if (title.isValid() && !title.toString().isEmpty()) name += " \"" + title.toString().toStdString() + "\"";
  return name;
}

inline std::string RectText(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The controls shown that stand out of the widget that holds them. What a
// scroll area scrolls (the contents of its viewport) is passed over.
inline void CollectCut(const QWidget& holder, const std::string& where, std::vector<std::string>& cut) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(holder.parentWidget());
  if (area != nullptr && area->viewport() == &holder) return;
  for (QObject* o : holder.children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (child == nullptr || child->isWindow() || !child->isVisible()) continue;
    if (!holder.rect().contains(child->geometry())) {
      cut.push_back(where + ": " + NameOf(*child) + " " + RectText(child->geometry()) + " beyond " + NameOf(holder) +
                    " " + RectText(holder.rect()));
    }
    CollectCut(*child, where, cut);
  }
}

// The tab control's page that holds the widget, shown.
inline void BringForward(QWidget& widget, const QWidget& window) {
  for (QWidget* w = &widget; w != nullptr && w != &window; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (stack == nullptr) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
  }
}

inline std::string TabText(const QTabWidget& tabs, int i) {
  return (tabs.objectName().isEmpty() ? std::string("tabs") : tabs.objectName().toStdString()) + " page \"" +
         tabs.tabText(i).toStdString() + "\"";
}

// The controls cut on the window as it stands and on every page of every
// tab control, a page the window's state has disabled too (another state
// enables it). The pages are turned as a click on their tabs turns them,
// without the window's own steps on a turn (which may take a result
// away); the pages shown before are shown again after.
inline std::vector<std::string> CutOnEveryPage(QWidget& window) {
  std::vector<std::string> cut;
  const std::string title = window.windowTitle().toStdString();
  CollectCut(window, title, cut);
  const QList<QTabWidget*> all = window.findChildren<QTabWidget*>();
  std::vector<int> before;
  std::vector<bool> blocked;
  for (QTabWidget* tabs : all) {
    before.push_back(tabs->currentIndex());
    blocked.push_back(tabs->blockSignals(true));
  }
  for (QTabWidget* tabs : all) {
    BringForward(*tabs, window);
    for (int i = 0; i < tabs->count(); ++i) {
      const bool enabled = tabs->isTabEnabled(i);
      tabs->setTabEnabled(i, true);
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      if (tabs->currentIndex() == i) {
        CollectCut(window, title + ", " + TabText(*tabs, i), cut);
      } else {
        cut.push_back(title + ": " + TabText(*tabs, i) + " cannot be shown");
      }
      tabs->setTabEnabled(i, enabled);
    }
  }
  for (int k = static_cast<int>(all.size()) - 1; k >= 0; --k) {
    const std::size_t u = static_cast<std::size_t>(k);
    if (before[u] >= 0) all[k]->setCurrentIndex(before[u]);
    all[k]->blockSignals(blocked[u]);
  }
  QCoreApplication::processEvents();
  return cut;
}

// The window's outer rectangle (its frame as the scripted manager gives
// it) inside its screen's free area, and no control cut.
inline ::testing::AssertionResult WholeOnScreen(QWidget& window) {
  std::vector<std::string> faults;
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QRect outer = window.geometry().marginsAdded(platform::FrameMarginsOf(window));
  if (!area.contains(outer)) {
    faults.push_back(window.windowTitle().toStdString() + ": the window with its frame " + RectText(outer) +
                     " beyond the free area " + RectText(area));
  }
  for (std::string& c : CutOnEveryPage(window)) faults.push_back(std::move(c));
  if (faults.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const std::string& f : faults) failure << "\n  " << f;
  return failure;
}

// A main window at its least size, its frame's corner at the free area's:
// whole on the screen, every page of it.
inline ::testing::AssertionResult WholeAtLeastSize(QWidget& window) {
  window.show();
  window.resize(1, 1);
  QCoreApplication::processEvents();
  const QMargins frame = platform::FrameMarginsOf(window);
  const QRect area = window.screen()->availableGeometry();
  window.setGeometry(QRect(area.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
  QCoreApplication::processEvents();
  return WholeOnScreen(window);
}

// Every window that shows while it lives looked at once it stands (after
// the events of its showing), with the manager's frame round every window.
// The titles of the windows looked at are kept.
class Watch : public QObject {
 public:
  Watch() : frame_(ManagerFrame()) {
    platform::KeepWindowsWholeOnScreen();
    qApp->installEventFilter(this);
  }
  ~Watch() override {
    qApp->removeEventFilter(this);
    platform::KeepWindowsWholeOnScreen(false);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  const std::vector<std::string>& Seen() const { return seen_; }
  bool SawTitle(const std::string& part) const {
    for (const std::string& s : seen_) {
      if (s.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // For the scripted modal dialogs: looks at the dialog as it shows and
  // closes it (Cancel), or runs then to close it otherwise. The dialog
  // stands where and as large as it would on the screen.
  platform::ScriptedModalDialogs::Action Answer(std::function<void(QDialog&)> then = {}) {
    return [this, then](QDialog& d) {
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      Look(d);
      if (then) then(d);
      if (d.isVisible()) d.reject();
    };
  }

  // For the report preview: after its first look, the printer's dialog
  // its プリンタ設定 opens, and its full preview.
  std::function<void(QDialog&)> PreviewTour(platform::ScriptedModalDialogs& dialogs) {
    return [this, &dialogs](QDialog& d) {
      auto* setup = d.findChild<QPushButton*>("BtnPrtSetup");
      if (setup != nullptr && setup->isVisible() && setup->isEnabled()) {
        dialogs.Queue(Answer());
        setup->click();
      }
      auto* full = d.findChild<QPushButton*>("BtnFullPreView");
      if (full != nullptr && full->isVisible() && full->isEnabled()) {
        full->click();
        QCoreApplication::processEvents();
        Look(d);
      }
    };
  }

  void Look(QWidget& window) {
    looking_ = true;
    seen_.push_back(window.windowTitle().toStdString());
    EXPECT_TRUE(WholeOnScreen(window)) << window.windowTitle().toStdString();
    looking_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() && !looking_) {
      auto* widget = static_cast<QWidget*>(watched);
      // A scripted modal dialog is not shown on the screen: its Answer
      // looks at it.
      if (widget->isWindow() && platform::TakesAFrame(*widget) && qobject_cast<QDialog*>(widget) != nullptr &&
          !widget->testAttribute(Qt::WA_DontShowOnScreen)) {
        QPointer<QWidget> shown = widget;
        QTimer::singleShot(0, this, [this, shown] {
          if (shown != nullptr && shown->isVisible()) Look(*shown);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  platform::ScriptedWindowFrame frame_;
  std::vector<std::string> seen_;
  bool looking_ = false;
};

}  // namespace testsupport
