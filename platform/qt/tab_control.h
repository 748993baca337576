#pragma once
// The tab control of the forms. Its tabs stand in rows of TabsPerRow tabs,
// as the forms' tab controls were designed, where a plain Qt tab bar puts
// every tab in one row that scrolls. Each row spans the control's width;
// the tabs of a row share it in proportion to their captions, so that a
// row whose captions fit shows every caption whole. The rows keep their
// places when another tab is chosen. Pages, the current page and its
// change signal are those of QTabWidget.

#include <QRect>
#include <QTabWidget>

namespace platform {

class RowTabBar;

class TabControl : public QTabWidget {
 public:
  explicit TabControl(QWidget* parent = nullptr);

  // Tabs in one row; 0 (the default) puts every tab in a single row.
  void SetTabsPerRow(int tabs);
  int TabsPerRow() const;
  int Rows() const;
  // The height of one row of tabs, in twips.
  void SetTabHeight(double twips);
  // Where a tab stands, in pixels of the tab control.
  QRect TabRect(int index) const;
  // Whether a tab's caption shows whole in its tab.
  bool CaptionFits(int index) const;

 private:
  RowTabBar* bar_;
};

}  // namespace platform
