#pragma once
// A window whole on its screen: its frame (title bar and borders) inside the
// free area of the screen, every control the form placed lying whole inside
// the containers it stands in up to the window's client area, and no two
// controls of one container covering each other where the window's designed
// layout keeps them apart. The tab pages are shown one after another, so
// that the controls of every page are looked at.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/form_kit.h"
#include "platform/qt/screen.h"

namespace testsupport {

// The frame openbox puts round a window: a title bar of 20 pixels, borders
// of 1 pixel at the sides and 5 at the bottom.
inline QMargins OpenboxFrame() { return QMargins(1, 20, 1, 5); }

inline std::string NameOf(const QWidget* w) {
  const std::string name = w->objectName().toStdString();
  return name.empty() ? std::string(w->metaObject()->className()) + " \"" +
                            w->property("text").toString().toStdString() + "\""
                      : name;
}

inline std::string Describe(const QRect& r) {
  std::ostringstream out;
  out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
  return out.str();
}

// The window's frame inside the free area of its screen.
inline ::testing::AssertionResult FrameInFreeArea(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return ::testing::AssertionFailure() << "no screen";
  const QRect area = screen->availableGeometry();
  // A frameless window (a picker) has no frame to count.
  const QMargins frame = platform::TakesAFrame(window) ? platform::FrameMarginsOf(window) : QMargins();
  const QRect outer = window.geometry().marginsAdded(frame);
  if (area.contains(outer)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << NameOf(&window) << ": frame " << Describe(outer)
                                       << " beyond the free area " << Describe(area);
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

inline QRect InWindow(const QWidget& window, const QWidget* w) {
  return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

// The controls cut by one of their containers (or by the window's client
// area), described; a control inside the scrolled part of a scroll area is
// looked at only up to the area's contents.
inline std::vector<std::string> CutControls(const QWidget& window) {
  std::vector<std::string> cut;
  for (QWidget* w : PlacedControls(window)) {
    const QRect r = InWindow(window, w);
    for (const QWidget* a = w->parentWidget(); a != nullptr; a = a->parentWidget()) {
      if (qobject_cast<const QAbstractScrollArea*>(a->parentWidget()) != nullptr) break;  // a viewport scrolls
      const QRect container = a == &window ? window.rect() : InWindow(window, a);
      if (!container.contains(r)) {
        cut.push_back(NameOf(w) + " " + Describe(r) + " cut by " + NameOf(a) + " " + Describe(container));
        break;
      }
      if (a == &window) break;
    }
  }
  return cut;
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
  return NameOf(p.first) + " " + Describe(p.first->geometry()) + " over " + NameOf(p.second) + " " +
         Describe(p.second->geometry());
}

// Shows every page of every tab control of the window in turn, the tab
// controls that contain it turned to the page it stands on, and calls look
// with each page shown, named "TabMain 2 / TabPost 1". The pages shown
// before are shown again at the end.
inline void ForEachTabPage(QWidget& window, const std::function<void(const std::string& where)>& look) {
  const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
  std::vector<std::pair<QTabWidget*, int>> before;
  for (QTabWidget* t : tabs) before.push_back({t, t->currentIndex()});
  look("as shown");
  for (QTabWidget* tab : tabs) {
    // The pages of the tab controls around this one that hold it.
    std::string path;
    for (QWidget* w = tab; w != &window && w != nullptr; w = w->parentWidget()) {
      auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
      auto* outer = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
      if (outer == nullptr) continue;
      outer->setCurrentIndex(outer->indexOf(w));
      path = NameOf(outer) + " " + std::to_string(outer->currentIndex()) + " / " + path;
    }
    for (int page = 0; page < tab->count(); ++page) {
      tab->setCurrentIndex(page);
      QApplication::processEvents();
      if (!tab->isVisible()) continue;
      look(path + NameOf(tab) + " " + std::to_string(page));
    }
  }
  for (auto& [t, index] : before) t->setCurrentIndex(index);
  QApplication::processEvents();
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

// Every page of the window whole: no control cut, none covering another
// that the designed layout (designed, from DesignedOverlaps) keeps apart.
inline void ExpectEveryPageWhole(QWidget& window, const std::set<WidgetPair>& designed, const std::string& what) {
  ForEachTabPage(window, [&](const std::string& where) {
    for (const std::string& cut : CutControls(window)) ADD_FAILURE() << what << ", " << where << ": " << cut;
    for (const WidgetPair& p : Overlaps(window)) {
      if (!designed.count(p)) ADD_FAILURE() << what << ", " << where << ": " << Describe(p);
    }
  });
}

}  // namespace testsupport
