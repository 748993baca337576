// The controls of the main window, as designed: positions in twips on the
// designed client area of 15225 x 10275. The layout rules move and size
// some of them when the window changes size (frame/shell/main_layout.h);
// the values here are their designed values.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/shell/main_layout.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::IndexedName;
using platform::OnCheck;
using platform::OnChoose;
using platform::OnClick;
using platform::OnSelect;

using platform::FlexGrid;

void Zenk3D12::ConnectTab(QTabWidget* tab, void (Zenk3D12::*handler)(int)) {
  shownTab_[tab] = tab->currentIndex();
  connect(tab, &QTabWidget::currentChanged, this, [this, tab, handler](int index) {
    const int previous = shownTab_[tab];
    shownTab_[tab] = index;
    (this->*handler)(previous);
  });
}

// ---- Tabs ---------------------------------------------------------------

void Zenk3D12::BuildTabs() {
  QWidget* client = centralWidget();
  TabMain = kit_.Make<QTabWidget>(client, "TabMain", {60, 900, 5655, 9255});
  TabMain->setMouseTracking(true);
  TabMain->tabBar()->setMouseTracking(true);
  QWidget* input = kit_.AddPage(TabMain, "入力データ");
  QWidget* results = kit_.AddPage(TabMain, "計算結果");
  QWidget* takeOff = kit_.AddPage(TabMain, "材料集計");
  for (QWidget* page : {input, results, takeOff}) page->setMouseTracking(true);

  input_ = std::make_unique<InputPages>(input, kit_, doc_, *this);

  results_ = std::make_unique<ResultPages>(results, takeOff, kit_, doc_, *this);

  ConnectTab(TabMain, &Zenk3D12::TabMain_Click);
}

}  // namespace frame
