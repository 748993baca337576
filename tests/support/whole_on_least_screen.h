#pragma once
// A window whole on the least screen the suite's windows are laid out for
// (1280 x 720): its outer rectangle, with the frame a window manager puts
// round it, inside the screen's free area, and every control shown lying
// whole inside the page, frame or window that holds it, on every page of
// every tab control. For tests on the offscreen platform given a screen of
// that size (tests/data/offscreen_1280x720.json).
//
// Two ways to look at dialogs: a Watch looks at every window that shows
// while it lives, and its Answer looks at a modal dialog the scripted
// dialogs hand it and closes it; ShowAndLook shows such a dialog on the
// screen as the program would, looks at it and cancels it.
//
// A window whose designed layout keeps its controls apart is looked at for
// controls covering each other too (DesignedOverlaps, ExpectEveryPageWhole).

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
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/form_kit.h"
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

inline std::string Describe(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The window's frame inside the free area of its screen. A frameless
// window (a picker) has no frame to count.
inline ::testing::AssertionResult FrameInFreeArea(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return ::testing::AssertionFailure() << "no screen";
  const QRect area = screen->availableGeometry();
  const QMargins frame = platform::TakesAFrame(window) ? platform::FrameMarginsOf(window) : QMargins();
  const QRect outer = window.geometry().marginsAdded(frame);
  if (area.contains(outer)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << NameOf(window) << " \"" << window.windowTitle().toStdString()
                                       << "\": the window with its frame " << Describe(outer)
                                       << " beyond the free area " << Describe(area);
}

// The window moved so that its frame's corner stands at the free area's.
inline void ToFreeAreaCorner(QWidget& window) {
  const QMargins frame = platform::FrameMarginsOf(window);
  const QRect area = window.screen()->availableGeometry();
  window.setGeometry(QRect(area.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
  QCoreApplication::processEvents();
}

// The controls shown that stand out of the widget that holds them, below
// the holder. What a scroll area scrolls (the contents of its viewport) is
// looked at only up to the contents: their controls inside them.
inline void CollectCut(const QWidget& holder, std::vector<std::string>& cut) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(holder.parentWidget());
  const bool scrolls = area != nullptr && area->viewport() == &holder;
  for (QObject* o : holder.children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (child == nullptr || child->isWindow() || !child->isVisible()) continue;
    if (!scrolls && !holder.rect().contains(child->geometry())) {
      cut.push_back(NameOf(*child) + " " + Describe(child->geometry()) + " beyond " + NameOf(holder) + " " +
                    Describe(holder.rect()));
    }
    CollectCut(*child, cut);
  }
}

// The controls of the window as it stands now that are cut, described.
inline std::vector<std::string> CutControls(const QWidget& window) {
  std::vector<std::string> cut;
  CollectCut(window, cut);
  return cut;
}

inline std::string PageText(const QTabWidget& tabs, int i) {
  return NameOf(tabs) + " page " + std::to_string(i) + " \"" + tabs.tabText(i).toStdString() + "\"";
}

// The pages of the tab controls round the widget that hold it, shown; the
// path to it named ("TabMain page 2 \"…\" / ").
inline std::string BringForward(QWidget& widget, const QWidget& window) {
  std::string path;
  for (QWidget* w = &widget; w != nullptr && w != &window; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs == nullptr) continue;
    tabs->setCurrentWidget(w);
    path = PageText(*tabs, tabs->currentIndex()) + " / " + path;
  }
  return path;
}

// How the pages are turned: with the window's own steps on a turn, or as
// a click on their tabs turns them without those steps (which may take a
// result away), a page the window's state has disabled enabled for the
// look (another state enables it).
enum class PageTurn { WithTheWindowsSteps, Quietly };

// Calls look with the window as it stands ("as shown"), then with every
// page of every tab control shown in turn, the tab controls that hold it
// turned to the page it stands on. A page shown while its tab control is
// hidden is not looked at. The pages shown before are shown again at the
// end. The pages that would not show are given back.
inline std::vector<std::string> ForEachTabPage(QWidget& window, const std::function<void(const std::string&)>& look,
                                               PageTurn turn = PageTurn::WithTheWindowsSteps) {
  const bool quietly = turn == PageTurn::Quietly;
  look("as shown");
  const QList<QTabWidget*> all = window.findChildren<QTabWidget*>();
  std::vector<int> before;
  std::vector<bool> blocked;
  for (QTabWidget* tabs : all) {
    before.push_back(tabs->currentIndex());
    blocked.push_back(quietly ? tabs->blockSignals(true) : tabs->signalsBlocked());
  }
  std::vector<std::string> unshown;
  for (QTabWidget* tabs : all) {
    const std::string path = BringForward(*tabs, window);
    for (int i = 0; i < tabs->count(); ++i) {
      const bool enabled = tabs->isTabEnabled(i);
      if (quietly) tabs->setTabEnabled(i, true);
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      const std::string where = path + PageText(*tabs, i);
      if (tabs->currentIndex() != i) {
        unshown.push_back(where);
      } else if (tabs->isVisible()) {
        look(where);
      }
      if (quietly) tabs->setTabEnabled(i, enabled);
    }
  }
  for (int k = static_cast<int>(all.size()) - 1; k >= 0; --k) {
    const std::size_t u = static_cast<std::size_t>(k);
    if (before[u] >= 0) all[k]->setCurrentIndex(before[u]);
    if (quietly) all[k]->blockSignals(blocked[u]);
  }
  QCoreApplication::processEvents();
  return unshown;
}

// The controls cut on the window as it stands and on every page of every
// tab control, the pages turned quietly; a page that would not show is
// one.
inline std::vector<std::string> CutOnEveryPage(QWidget& window) {
  std::vector<std::string> cut;
  const std::string title = window.windowTitle().toStdString();
  const std::vector<std::string> unshown = ForEachTabPage(
      window,
      [&](const std::string& where) {
        for (const std::string& c : CutControls(window)) cut.push_back(title + ", " + where + ": " + c);
      },
      PageTurn::Quietly);
  for (const std::string& page : unshown) cut.push_back(title + ": " + page + " cannot be shown");
  return cut;
}

// The window's outer rectangle (its frame as the manager gives it) inside
// its screen's free area, and no control cut on any page.
inline ::testing::AssertionResult WholeOnScreen(QWidget& window) {
  std::vector<std::string> faults;
  if (const ::testing::AssertionResult framed = FrameInFreeArea(window); !framed) faults.push_back(framed.message());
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
  ToFreeAreaCorner(window);
  return WholeOnScreen(window);
}

// With LEAST_SCREEN_GRAB naming a folder (ending in a slash), a picture of
// every page of the window is saved there, named from prefix and the page.
inline void GrabEveryPageIfAsked(QWidget& window, const std::string& prefix) {
  const char* grab = std::getenv("LEAST_SCREEN_GRAB");
  if (grab == nullptr) return;
  ForEachTabPage(window, [&](const std::string& where) {
    QString name = QString::fromStdString(prefix + where);
    name.replace(' ', '_').replace('/', '-').replace('"', "");
    window.grab().save(QString(grab) + "least-" + name + ".png");
  });
}

// The controls the form placed (in twips) that show now, the window's own
// widgets left out (the scroll bars and cells of a grid, a tab's bar).
inline std::vector<QWidget*> PlacedControls(const QWidget& window) {
  std::vector<QWidget*> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisible() || !platform::TwipsOf(w)) continue;
    if (w->window() != &window) continue;
    out.push_back(w);
  }
  return out;
}

using WidgetPair = std::pair<const QWidget*, const QWidget*>;

// The pairs of controls of one container that cover each other now.
inline std::set<WidgetPair> Overlaps(const QWidget& window) {
  std::set<WidgetPair> pairs;
  const std::vector<QWidget*> shown = PlacedControls(window);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QWidget *a = shown[i], *b = shown[j];
      if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry())) continue;
      pairs.insert(a < b ? WidgetPair{a, b} : WidgetPair{b, a});
    }
  }
  return pairs;
}

inline std::string Describe(const WidgetPair& p) {
  return NameOf(*p.first) + " " + Describe(p.first->geometry()) + " over " + NameOf(*p.second) + " " +
         Describe(p.second->geometry());
}

// The pairs of controls that cover each other on some page of the window as
// it stands now (its designed layout).
inline std::set<WidgetPair> DesignedOverlaps(QWidget& window) {
  std::set<WidgetPair> all;
  ForEachTabPage(window, [&](const std::string&) {
    const std::set<WidgetPair> now = Overlaps(window);
    all.insert(now.begin(), now.end());
  });
  return all;
}

// Every page of the window whole (the pages turned with the window's own
// steps): no control cut, none covering another that the designed layout
// (designed, from DesignedOverlaps) keeps apart, every page shown.
inline void ExpectEveryPageWhole(QWidget& window, const std::set<WidgetPair>& designed, const std::string& what) {
  const std::vector<std::string> unshown = ForEachTabPage(window, [&](const std::string& where) {
    for (const std::string& cut : CutControls(window)) ADD_FAILURE() << what << ", " << where << ": " << cut;
    for (const WidgetPair& p : Overlaps(window)) {
      if (!designed.count(p)) ADD_FAILURE() << what << ", " << where << ": " << Describe(p);
    }
  });
  for (const std::string& page : unshown) ADD_FAILURE() << what << ": " << page << " cannot be shown";
}

// The window's frame in the free area and every page of it whole (as
// ExpectEveryPageWhole).
inline void ExpectWhole(QWidget& window, const std::set<WidgetPair>& designed, const std::string& what) {
  EXPECT_TRUE(FrameInFreeArea(window)) << what;
  ExpectEveryPageWhole(window, designed, what);
}

// A main window made lower than its least height is brought up to it; at
// the free area's corner it lies whole, every page of it. name (a sample's,
// or none) heads the failures and the pictures LEAST_SCREEN_GRAB asks for.
inline void ExpectWholeAtLeastHeight(QWidget& window, const std::set<WidgetPair>& designed, const std::string& name) {
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  window.resize(window.width(), 100);
  settle();
  EXPECT_EQ(window.height(), window.minimumHeight()) << name;
  ToFreeAreaCorner(window);
  settle();
  ExpectWhole(window, designed, name.empty() ? "at its least size" : name + " at its least size");
  GrabEveryPageIfAsked(window, name.empty() ? "" : name + "-");
}

// For the scripted modal dialogs: the dialog shown on the screen as the
// program shows it, its frame in the free area and no control of it cut,
// its name kept in looked, cancelled. With LEAST_SCREEN_GRAB naming a
// folder, its picture is saved there.
inline platform::ScriptedModalDialogs::Action ShowAndLook(std::vector<std::string>& looked) {
  return [&looked](QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen, false);
    dialog.hide();
    dialog.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const std::string name = dialog.objectName().toStdString() + " \"" + dialog.windowTitle().toStdString() + "\"";
    looked.push_back(name);
    if (const char* grab = std::getenv("LEAST_SCREEN_GRAB")) {
      dialog.grab().save(QString(grab) + dialog.objectName() + ".png");
    }
    EXPECT_TRUE(FrameInFreeArea(dialog)) << name;
    for (const std::string& cut : CutControls(dialog)) ADD_FAILURE() << name << ": " << cut;
    dialog.reject();
  };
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
