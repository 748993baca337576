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

// ---- Command bar --------------------------------------------------------

void Zenk3D12::BuildCommandBar() {
  QWidget* client = centralWidget();
  constexpr double top = 60, h = 390;
  BtnNew = kit_.Make<platform::CommandButton>(client, "BtnNew", {60, top, 600, h}, "新規");
  BtnRead = kit_.Make<platform::CommandButton>(client, "BtnRead", {690, top, 600, h}, "開く");
  BtnSave = kit_.Make<platform::CommandButton>(client, "BtnSave", {1320, top, 600, h}, "保存");
  BtnDXFIN = kit_.Make<platform::CommandButton>(client, "BtnDXFIN", {1950, top, 600, h}, "取込");
  BtnElemAdd = kit_.Make<platform::CommandButton>(client, "BtnElemAdd", {2610, top, 1020, h}, "構造追加");
  const char* undoRedo[] = {"UNDO", "REDO"};
  for (int i = 0; i < 2; ++i) {
    BtnUndoRedo[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnUndoRedo", i), {3720.0 + i * 690, top, 660, h}, undoRedo[i]);
    OnClick(this, BtnUndoRedo[i], [this, i] { BtnUndoRedo_Click(i); });
  }
  BtnClc = kit_.Make<platform::CommandButton>(client, "BtnClc", {5160, top, 1260, h}, "計算実行(&G)");
  BtnPrintConfig = kit_.Make<platform::CommandButton>(client, "BtnPrintConfig", {6510, top, 660, h}, "設定&C");
  BtnPreView = kit_.Make<platform::CommandButton>(client, "BtnPreView", {7200, top, 840, h}, "ﾌﾟﾚﾋﾞｭｰ");
  const char* outputs[] = {"印刷&P", "PD&F", "&BMP", "CS&V", "&HTML", "&DXF", "C&AD", "&COPY", "E&XL"};
  for (int i = 0; i < 9; ++i) {
    BtnOutPut[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnOutPut", i), {8130.0 + i * 690, top, 660, h}, outputs[i]);
    OnClick(this, BtnOutPut[i], [this, i] { BtnOutPut_Click(i); });
  }
  BtnDynaMain = kit_.Make<platform::CommandButton>(client, "BtnDynaMain", {14400, top, 765, h}, "動解析");

  OnClick(this, BtnNew, [this] { BtnNew_Click(); });
  OnClick(this, BtnRead, [this] { BtnRead_Click(); });
  OnClick(this, BtnSave, [this] { BtnSave_Click(); });
  OnClick(this, BtnDXFIN, [this] { BtnDXFIN_Click(); });
  OnClick(this, BtnElemAdd, [this] { BtnElemAdd_Click(); });
  OnClick(this, BtnClc, [this] { BtnClc_Click(); });
  OnClick(this, BtnPrintConfig, [this] { BtnPrintConfig_Click(); });
  OnClick(this, BtnPreView, [this] { BtnPreView_Click(); });
  OnClick(this, BtnDynaMain, [this] { BtnDynaMain_Click(); });

  // The vibration command panel, opened by BtnDynaMain.
  PicDynaBtn = kit_.Make<QWidget>(client, "PicDynaBtn", {12600, 480, 2565, 1680});
  PicDynaBtn->setAutoFillBackground(true);
  const char* dyna[] = {"振動モード解析実行", "既存振動モードデータを開く", "振動応答解析実行", "既存振動応答データを開く"};
  for (int i = 0; i < 4; ++i) {
    BtnDynaCmd[i] = kit_.Make<platform::CommandButton>(PicDynaBtn, IndexedName("BtnDynaCmd", i), {60, 60.0 + i * 390, 2445, 360}, dyna[i]);
    OnClick(this, BtnDynaCmd[i], [this, i] { BtnDynaCmd_Click(i); });
  }
  PicDynaBtn->hide();

  // The width share of the result pages; shown on wide windows only.
  FrameDialogWide = kit_.Make<QGroupBox>(client, "FrameDialogWide", {15315, 0, 3900, 870}, "");
  FrameDialogWide->setToolTip(
      "計算結果タブを開いたときに計算結果表示欄とイメージ表示枠の幅をどのように拡げるかの処理を選択してください");
  ComboDialogWide = kit_.Make<QComboBox>(FrameDialogWide, "ComboDialogWide", {120, 360, 3660, 330});
  for (const char* entry : {"イメージ表示枠を最優先して拡げる", "イメージ表示枠をやや優先して拡げる",
                            "イメージ表示枠と計算結果表示欄を同等", "計算結果表示欄をやや優先して拡げる",
                            "計算結果表示欄を最優先して拡げる"}) {
    ComboDialogWide->addItem(entry);
  }
  ComboDialogWide->setCurrentIndex(-1);  // no entry until the settings give one
  connect(ComboDialogWide, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboDialogWide_Click();
  });
  FrameDialogWide->hide();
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
