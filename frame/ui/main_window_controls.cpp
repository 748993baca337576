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

namespace {

// Pictures of the hidden picture boxes. The design's bitmaps are not part of
// this system; these are drawn to the same purpose.
QPixmap DrawPicture(int size, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined contents. Clearing it to transparent lets the button show through
  // wherever the drawing leaves the picture untouched.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pixmap;
}

// A green triangle pointing right, with its tip at (17, 10), half way down the 20 pixel square.
QPixmap AnimationStartPicture() {
  return DrawPicture(20, [](QPainter& p) {
    p.setBrush(QColor(0, 150, 0));
    p.setPen(Qt::NoPen);
    const QPointF triangle[] = {{5, 3}, {17, 10}, {5, 17}};
    p.drawPolygon(triangle, 3);
  });
}

// The red square is 12 pixels wide in a picture of 20, which leaves a margin of 4 on every side.
QPixmap AnimationStopPicture() {
  return DrawPicture(20, [](QPainter& p) { p.fillRect(QRectF(4, 4, 12, 12), QColor(200, 0, 0)); });
}

// Two bars from 5 to 8 and from 12 to 15, so the margins left and right are both 5 pixels.
QPixmap AnimationPausePicture() {
  return DrawPicture(20, [](QPainter& p) {
    p.fillRect(QRectF(5, 4, 3, 12), QColor(60, 60, 60));
    p.fillRect(QRectF(12, 4, 3, 12), QColor(60, 60, 60));
  });
}

// A blue square with a black outline. It becomes PicAni(3), the one picture of that array that is
// placed on the material page and stays visible there.
QPixmap SwatchPicture() {
  return DrawPicture(20, [](QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRectF(2, 2, 15, 15));
  });
}

// Icons and pointer pictures of the icon strip, by index.
QPixmap IconPicture(int index) {
  return DrawPicture(16, [index](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    // Indexes 1 and 2, 3 and 4, and 6 and 7 share a drawing; the second of a pair adds a mark in
    // the middle or changes the fill. An index without a case, such as 0 or 9, gets a plain
    // circle, so no entry of the strip is left without a picture.
    switch (index) {
      case 1:
      case 2:  // pan
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        if (index == 2) p.drawEllipse(QPointF(8, 8), 3, 3);
        break;
      case 3:
      case 4:  // rotation
        // Qt counts arc angles in sixteenths of a degree. The arc starts at 30 degrees and sweeps
        // 300 counter-clockwise to 330, leaving a gap of 60 degrees on the right-hand side.
        p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 300 * 16);
        if (index == 4) p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
        break;
      case 5:  // pick
        p.drawRect(QRectF(5, 5, 6, 6));
        p.drawLine(QPointF(8, 0), QPointF(8, 16));
        p.drawLine(QPointF(0, 8), QPointF(16, 8));
        break;
      case 6:
      case 7:  // preview, enabled and disabled
        // The page is white for index 6 and grey for index 7; the outline and the two text lines
        // are the same for both.
        p.setBrush(index == 6 ? QColor(255, 255, 255) : QColor(200, 200, 200));
        p.drawRect(QRectF(3, 1, 10, 14));
        p.drawLine(QPointF(5, 5), QPointF(11, 5));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        break;
      case 8:  // zoom window
        p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
        p.drawRect(QRectF(2, 2, 12, 12));
        break;
      // BuildPictureArea puts this arrow on BtnZMCmd(0), which has no caption, so the index here
      // and the one used there must stay the same.
      case 10:  // previous view
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        p.drawLine(QPointF(3, 8), QPointF(7, 4));
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
        break;
      default:
        p.drawEllipse(QPointF(8, 8), 4, 4);
        break;
    }
  });
}

QPixmap CornerPicture() {
  return DrawPicture(12, [](QPainter& p) {
    p.setPen(QColor(128, 128, 128));
    // Diagonal strokes that shorten towards the lower right corner: i = 3 runs from (11, 3) to (3,
    // 11), i = 7 from (11, 7) to (7, 11), and i = 11 is a single point in the corner.
    for (int i = 3; i < 12; i += 4) p.drawLine(QPointF(11, i), QPointF(i, 11));
  });
}

}  // namespace

// Qt reports only the page now shown, while the handlers want the page that was left, so shownTab_
// remembers the last index of each tab. Going from page 0 to page 2 calls the handler with 0 and
// stores 2.
void Zenk3D12::ConnectTab(QTabWidget* tab, void (Zenk3D12::*handler)(int)) {
  // Read once at connection time, so the pages must already be there; a tab widget without pages
  // would give -1 as the page that was left.
  shownTab_[tab] = tab->currentIndex();
  connect(tab, &QTabWidget::currentChanged, this, [this, tab, handler](int index) {
    const int previous = shownTab_[tab];
    // Stored before the handler runs. If the handler itself turns the tab again, the nested call
    // then finds the right previous page.
    shownTab_[tab] = index;
    (this->*handler)(previous);
  });
}

// ---- Command bar --------------------------------------------------------

void Zenk3D12::BuildCommandBar() {
  QWidget* client = centralWidget();
  // All buttons of the bar share this top edge and height, in twips; only the left edges and
  // widths differ.
  constexpr double top = 60, h = 390;
  BtnNew = kit_.Make<platform::CommandButton>(client, "BtnNew", {60, top, 600, h}, "新規");
  BtnRead = kit_.Make<platform::CommandButton>(client, "BtnRead", {690, top, 600, h}, "開く");
  BtnSave = kit_.Make<platform::CommandButton>(client, "BtnSave", {1320, top, 600, h}, "保存");
  BtnDXFIN = kit_.Make<platform::CommandButton>(client, "BtnDXFIN", {1950, top, 600, h}, "取込");
  BtnElemAdd = kit_.Make<platform::CommandButton>(client, "BtnElemAdd", {2610, top, 1020, h}, "構造追加");
  const char* undoRedo[] = {"UNDO", "REDO"};
  // Index 0 is UNDO and 1 is REDO, which is how BtnUndoRedo_Click reads its argument. With a step
  // of 690 and a width of 660 the buttons stand 30 twips apart, at 3720 and 4410.
  for (int i = 0; i < 2; ++i) {
    BtnUndoRedo[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnUndoRedo", i), {3720.0 + i * 690, top, 660, h}, undoRedo[i]);
    // The index is captured by value, because the loop variable is gone long before the button is
    // clicked. The other button arrays do the same.
    OnClick(this, BtnUndoRedo[i], [this, i] { BtnUndoRedo_Click(i); });
  }
  BtnClc = kit_.Make<platform::CommandButton>(client, "BtnClc", {5160, top, 1260, h}, "計算実行(&G)");
  BtnPrintConfig = kit_.Make<platform::CommandButton>(client, "BtnPrintConfig", {6510, top, 660, h}, "設定&C");
  BtnPreView = kit_.Make<platform::CommandButton>(client, "BtnPreView", {7200, top, 840, h}, "ﾌﾟﾚﾋﾞｭｰ");
  // The position in this list is the number BtnOutPut_Click receives, so a new caption in the
  // middle would shift the meaning of those after it.
  const char* outputs[] = {"印刷&P", "PD&F", "&BMP", "CS&V", "&HTML", "&DXF", "C&AD", "&COPY", "E&XL"};
  // The last button starts at 8130 + 8 * 690 = 13650 and ends at 14310, just before BtnDynaMain at
  // 14400. A tenth button would not fit in this row.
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
  // A plain QWidget paints no background of its own. The lower part of this panel overlaps the
  // designed place of the picture, which would otherwise show between the buttons.
  PicDynaBtn->setAutoFillBackground(true);
  const char* dyna[] = {"振動モード解析実行", "既存振動モードデータを開く", "振動応答解析実行", "既存振動応答データを開く"};
  // The buttons belong to the panel, so their positions count from its corner. The fourth ends at
  // 60 + 3 * 390 + 360 = 1590, inside the panel height of 1680.
  for (int i = 0; i < 4; ++i) {
    BtnDynaCmd[i] = kit_.Make<platform::CommandButton>(PicDynaBtn, IndexedName("BtnDynaCmd", i), {60, 60.0 + i * 390, 2445, 360}, dyna[i]);
    OnClick(this, BtnDynaCmd[i], [this, i] { BtnDynaCmd_Click(i); });
  }
  // Hidden from the start, which also hides the four buttons, as they are its children.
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
  // A combo box selects its first entry by itself as soon as one is added, so the selection has to
  // be taken back after filling.
  ComboDialogWide->setCurrentIndex(-1);  // no entry until the settings give one
  // Connected after filling and clearing, so building the list does not run the handler. Later an
  // index of -1, meaning no selection, is ignored as well.
  connect(ComboDialogWide, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboDialogWide_Click();
  });
  FrameDialogWide->hide();
}

// ---- Picture area -------------------------------------------------------

void Zenk3D12::BuildPictureArea() {
  QWidget* client = centralWidget();
  ComboImgTemplate = kit_.Make<QComboBox>(client, "ComboImgTemplate", {60, 510, 1800, 330});
  ComboAnimationType = kit_.Make<QComboBox>(client, "ComboAnimationType", {1920, 510, 2400, 330});
  // The entries are chosen by position, so their order is part of the program and not just of the
  // display.
  for (const char* entry : {"変位図ｱﾆﾒｰｼｮﾝ表示\t", "部材Ｙ軸ﾓｰﾒﾝﾄ線図", "部材Ｚ軸ﾓｰﾒﾝﾄ線図", "部材Ｙ軸せん断力線図",
                            "部材Ｚ軸せん断力線図"}) {
    ComboAnimationType->addItem(entry);
  }
  BtnAnimation = kit_.Make<platform::CommandButton>(client, "BtnAnimation", {4380, 480, 450, 390});
  BtnAnimation->setToolTip("アニメーション表示を実行します");
  OnClick(this, BtnAnimation, [this] { BtnAnimation_Click(); });

  const char* imgModes[] = {"移動", "拡縮", "回転"};
  // Radio buttons exclude each other within one parent, so each set gets its own group widget.
  // Positions inside it are relative: the third button at 1360 stands at 5880 + 1360 = 7240 on the
  // window.
  QWidget* modes = kit_.OptionGroup(client, {5880, 1020, 2040, 360});
  for (int i = 0; i < 3; ++i) {
    OptImgMode[i] = kit_.Make<QRadioButton>(modes, IndexedName("OptImgMode", i), {i * 680.0, 0, 660, 360}, imgModes[i]);
    OnSelect(this, OptImgMode[i], [this, i] { OptImgMode_Click(i); });
  }
  const char* zoomCaptions[] = {"", "ﾘｱﾙﾀｲﾑ", "全表示"};
  // The widths differ, so the left edges are listed instead of computed. Each button starts 60
  // twips after the one before it ends: 8040 + 450 + 60 = 8550, and 8550 + 900 + 60 = 9510.
  const double zoomLeft[] = {8040, 8550, 9510}, zoomWidth[] = {450, 900, 720};
  for (int i = 0; i < 3; ++i) {
    BtnZMCmd[i] = kit_.Make<platform::CommandButton>(client, IndexedName("BtnZMCmd", i), {zoomLeft[i], 1020, zoomWidth[i], 360}, zoomCaptions[i]);
    OnClick(this, BtnZMCmd[i], [this, i] { BtnZMCmd_Click(i); });
  }

  // Made with new and not through kit_.Make, so the parent, the name in the kit and the geometry
  // have to be set one by one here. Once the parent is set, Qt deletes the picture box together
  // with it.
  Pic1 = new PictureBox("Pic1");
  Pic1->setParent(client);
  kit_.Register("Pic1", Pic1);
  SetTwipsGeometry(Pic1, {5880, 1500, 9155, 8655});
  connect(Pic1, &PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); });

  // Lies over the upper right part of the picture. It is created after Pic1, and Qt stacks later
  // siblings on top, so it is not covered when it is shown.
  BtnGenAVI = kit_.Make<platform::CommandButton>(client, "BtnGenAVI", {12600, 1470, 2400, 360}, "ｱﾆﾒｰｼｮﾝAVI ﾌｧｲﾙ作成");
  BtnGenAVI->setToolTip("実行中のアニメーションからＡＶＩ ファイルを作成します");
  OnClick(this, BtnGenAVI, [this] { BtnGenAVI_Click(); });
  BtnGenAVI->hide();

  // The grip ends at 15210 x 10265, a few twips inside the lower right corner of the designed area
  // of 15225 x 10275.
  ImgCorner = kit_.Make<QLabel>(client, "ImgCorner", {15030, 10085, 180, 180});
  ImgCorner->setPixmap(CornerPicture());

  // Hidden pictures holding button images; PicAni(3) is a picture of the
  // material page.
  const QPixmap aniPictures[] = {AnimationStartPicture(), AnimationStopPicture(), AnimationPausePicture()};
  for (int i = 0; i < 3; ++i) {
    // These labels are never meant to be seen. They only hold the pixmaps from which the buttons
    // take their pictures, so their place at (0, 0) does not matter.
    PicAni[i] = kit_.Make<QLabel>(client, IndexedName("PicAni", i), {0, 0, 300, 300});
    PicAni[i]->setPixmap(aniPictures[i]);
    PicAni[i]->hide();
  }
  // The loop follows the size of the array, and IconPicture has a default drawing, so a longer
  // array still gets a picture in every entry.
  for (int i = 0; i < static_cast<int>(PicIcon.size()); ++i) {
    PicIcon[i] = kit_.Make<QLabel>(client, IndexedName("PicIcon", i), {0, 0, 240, 240});
    PicIcon[i]->setPixmap(IconPicture(i));
    PicIcon[i]->hide();
  }
  // Must come after the two loops, as the pictures are taken from the labels filled there.
  SetButtonPicture(BtnAnimation, PicAni[0]);
  SetButtonPicture(BtnZMCmd[0], PicIcon[10]);
}

// ---- Tabs ---------------------------------------------------------------

void Zenk3D12::BuildTabs() {
  QWidget* client = centralWidget();
  TabMain = kit_.Make<QTabWidget>(client, "TabMain", {60, 900, 5655, 9255});
  // Mouse moves without a pressed button reach a widget only when it tracks the mouse itself. Qt
  // does not pass the setting on to children, so the tab widget, its bar and each page are set
  // separately.
  TabMain->setMouseTracking(true);
  TabMain->tabBar()->setMouseTracking(true);
  QWidget* input = kit_.AddPage(TabMain, "入力データ");
  QWidget* results = kit_.AddPage(TabMain, "計算結果");
  QWidget* takeOff = kit_.AddPage(TabMain, "材料集計");
  for (QWidget* page : {input, results, takeOff}) page->setMouseTracking(true);

  TabPre = kit_.Make<QTabWidget>(input, "TabPre", {120, 420, 5415, 8775});
  // The order here fixes the page numbers that other code selects by index, such as page 0 for
  // nodes and supports when a run finds no supports. It must also match the order of the builder
  // calls below.
  const char* prePages[] = {"節点･支持", "バネ支持･柱脚", "強制変位", "接合設定",
                            "構造要素", "材料･断面性能", "荷重パターン条件", "質量･注目フラグ"};
  QWidget* pages[8];
  for (int i = 0; i < 8; ++i) pages[i] = kit_.AddPage(TabPre, prePages[i]);
  BuildNodePage(pages[0]);
  BuildSpringPage(pages[1]);
  BuildKyouseiPage(pages[2]);
  BuildSetugouPage(pages[3]);
  BuildElementPage(pages[4]);
  BuildMaterialPage(pages[5]);
  BuildLoadPage(pages[6]);
  BuildMassPage(pages[7]);

  // Same rectangle as TabPre, so the input and result pages take the same place when the outer tab
  // is turned.
  TabPost = kit_.Make<QTabWidget>(results, "TabPost", {120, 420, 5415, 8775});
  BuildResultPages();
  // Has to be the last page built, because at its end it connects the copy buttons that the other
  // builders have created.
  BuildTakeOffPage(takeOff);

  // Connected when every page exists. Adding the first page to a tab widget already reports a
  // change of page, which would otherwise run these handlers on a half-built window. TabLoad and
  // TabShosai are created inside the load and detail page builders.
  ConnectTab(TabMain, &Zenk3D12::TabMain_Click);
  ConnectTab(TabPre, &Zenk3D12::TabPre_Click);
  ConnectTab(TabLoad, &Zenk3D12::TabLoad_Click);
  ConnectTab(TabPost, &Zenk3D12::TabPost_Click);
  ConnectTab(TabShosai, &Zenk3D12::TabShosai_Click);
}

void Zenk3D12::BuildNodePage(QWidget* page) {
  LblNodeCnt = kit_.Make<QLabel>(page, "LblNodeCnt", {120, 540, 1800, 270}, "");
  // Index 1 inserts and 2 deletes here. The buttons of the element page have these two the other
  // way round.
  const char* nodeCmds[] = {"追加", "挿入", "削除"};
  for (int i = 0; i < 3; ++i) {
    BtnNodeCmd[i] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnNodeCmd", i), {1980.0 + i * 630, 480, 600, 360}, nodeCmds[i]);
    OnClick(this, BtnNodeCmd[i], [this, i] { BtnNodeCmd_Click(i); });
  }
  // The copy buttons share one array across the pages, and the index tells the handler which one
  // was pressed. The clicks are connected in one loop in BuildTakeOffPage, not here.
  BtnCopyExcel[0] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 0), {4200, 480, 1095, 360}, "ｴｸｾﾙ");

  TabSagyo = kit_.Make<QTabWidget>(page, "TabSagyo", {120, 960, 5175, 2400});
  QWidget* region = kit_.AddPage(TabSagyo, "作業領域設定");
  QWidget* onPicture = kit_.AddPage(TabSagyo, "イメージ上で処理");
  const char* axes[] = {"X", "Y", "Z"};
  kit_.MakeLabel(region, "基準点", {120, 480, 840, 330});
  kit_.MakeLabel(region, "大きさ", {120, 870, 840, 330});
  // Three columns at 960, 2340 and 3720. The reference point and the size share them, so the boxes
  // for the same axis stand one above the other.
  for (int i = 0; i < 3; ++i) {
    TxtRyoikiKijun[i] = kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiKijun", i), {960.0 + i * 1380, 480, 1320, 330});
    TxtRyoikiLen[i] = kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiLen", i), {960.0 + i * 1380, 870, 1320, 330});
    // The columns carry no axis heading, so the tool tip is what tells X, Y and Z apart.
    TxtRyoikiKijun[i]->setToolTip(axes[i]);
    TxtRyoikiLen[i]->setToolTip(axes[i]);
  }
  kit_.MakeLabel(region, "ピッチ", {120, 1260, 840, 330});
  TxtSnapPit = kit_.Make<QLineEdit>(region, "TxtSnapPit", {960, 1260, 1320, 330});
  QWidget* shown = kit_.OptionGroup(region, {2400, 1260, 2640, 330});
  const char* shownCaptions[] = {"非表示", "領域表示"};
  for (int i = 0; i < 2; ++i) {
    OptRyoikiDsp[i] = kit_.Make<QRadioButton>(shown, IndexedName("OptRyoikiDsp", i), {i * 1320.0, 0, 1260, 330}, shownCaptions[i]);
  }
  // A group apart from the one above: choosing a plane must not clear the choice of whether the
  // region is shown.
  QWidget* plane = kit_.OptionGroup(region, {120, 1680, 4920, 330});
  const char* planeCaptions[] = {"ＸＹ", "ＸＺ", "ＹＺ"};
  for (int i = 0; i < 3; ++i) {
    OptSagyoPlane[i] = kit_.Make<QRadioButton>(plane, IndexedName("OptSagyoPlane", i), {i * 1320.0, 0, 1260, 330}, planeCaptions[i]);
  }
  QWidget* nodeModes = kit_.OptionGroup(onPicture, {120, 540, 4920, 360});
  // Index 0 ends the picture mode. BtnClc_Click selects it before a run, so its place in the list
  // must not change.
  const char* nodeModeCaptions[] = {"解除", "追加", "移動"};
  for (int i = 0; i < 3; ++i) {
    OptNodeImg[i] = kit_.Make<QRadioButton>(nodeModes, IndexedName("OptNodeImg", i), {i * 1200.0, 0, 1140, 360}, nodeModeCaptions[i]);
    OnSelect(this, OptNodeImg[i], [this, i] { OptNodeImg_Click(i); });
  }

  // The widget is built on the grid model held by the document. Code such as BtnElemChk_Click
  // moves the current row through that model and never touches the widget.
  GridSetten = kit_.Make<FlexGrid>(page, "GridSetten", {120, 3480, 5175, 5055}, doc_.Grids.GridSetten);
  // In-cell editors, laid over the grid's current row by the input tables.
  for (int i = 0; i < 3; ++i) {
    // The editors are children of the page and not of the grid, so their positions count from the
    // page. The top of 3780 is one row of 300 below the grid's top of 3480, and they are made
    // after the grid so that they lie above it.
    TxtPos[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtPos", i), {570.0 + i * 1000, 3780, 1000, 300});
    TxtPos[i]->hide();
  }
  // Starts at 3570, where the third coordinate box ends (570 + 3 * 1000), so the four editors
  // cover neighbouring columns.
  ComboSup = kit_.Make<QComboBox>(page, "ComboSup", {3570, 3780, 1200, 300});
  ComboSup->hide();
}

void Zenk3D12::BuildSpringPage(QWidget* page) {
  const char* captions[] = {"バネ支持", "柱脚"};
  const double tops[] = {840, 4800};
  // Slots of the shared copy button array for the two frames. They are not consecutive, so they
  // cannot be worked out from i.
  const int copyIndex[] = {10, 16};
  for (int i = 0; i < 2; ++i) {
    // Both frames have the same inner layout and differ in their top edge. The first ends at 840 +
    // 3855 = 4695, and the second begins at 4800.
    FrmSpring[i] = kit_.Make<QGroupBox>(page, IndexedName("FrmSpring", i), {120, tops[i], 5175, 3855}, captions[i]);
    BtnCopyExcel[copyIndex[i]] =
        kit_.Make<platform::CommandButton>(FrmSpring[i], IndexedName("BtnCopyExcel", copyIndex[i]), {3960, 300, 1095, 360}, "ｴｸｾﾙ");
  }
  GridSpring = kit_.Make<FlexGrid>(FrmSpring[0], "GridSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridSpring);
  GridRotSpring = kit_.Make<FlexGrid>(FrmSpring[1], "GridRotSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridRotSpring);
}

void Zenk3D12::BuildKyouseiPage(QWidget* page) {
  BtnCopyExcel[11] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 11), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  GridKyousei = kit_.Make<FlexGrid>(page, "GridKyousei", {120, 1560, 5175, 6975}, doc_.Grids.GridKyousei);
  // Six boxes of 660 stand side by side without a gap, from 570 to 4530, one for each editable
  // column, 300 twips below the top of the grid.
  for (int i = 0; i < 6; ++i) {
    TxtKyousei[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtKyousei", i), {570.0 + i * 660, 1860, 660, 300});
    TxtKyousei[i]->hide();
  }
}

void Zenk3D12::BuildSetugouPage(QWidget* page) {
  BtnCopyExcel[12] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 12), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  GridSetugou = kit_.Make<FlexGrid>(page, "GridSetugou", {120, 1920, 5175, 6615}, doc_.Grids.GridSetugou);
  // The three lists begin at 1020, 2120 and 3220 and touch each other. Like the other in-cell
  // editors they stay hidden until a cell is edited.
  for (int i = 0; i < 3; ++i) {
    ComboSetugou[i] = kit_.Make<QComboBox>(page, IndexedName("ComboSetugou", i), {1020.0 + i * 1100, 2220, 1100, 300});
    ComboSetugou[i]->hide();
  }
}

void Zenk3D12::BuildElementPage(QWidget* page) {
  LblElemCnt = kit_.Make<QLabel>(page, "LblElemCnt", {120, 540, 1200, 270}, "");
  // Index 1 deletes and 2 inserts, unlike BtnNodeCmd, where 1 inserts and 2 deletes. Code copied
  // from one page to the other must swap them.
  const char* elemCmds[] = {"追加", "削除", "挿入"};
  for (int i = 0; i < 3; ++i) {
    BtnElemCmd[i] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnElemCmd", i), {1320.0 + i * 630, 480, 600, 360}, elemCmds[i]);
    OnClick(this, BtnElemCmd[i], [this, i] { BtnElemCmd_Click(i); });
  }
  BtnCopyExcel[1] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 1), {3240, 480, 540, 360}, "ｴｸｾﾙ");
  GridZenk = kit_.Make<FlexGrid>(page, "GridZenk", {120, 1200, 3600, 6255}, doc_.Grids.GridZenk);
  ComboStNo = kit_.Make<QComboBox>(page, "ComboStNo", {570, 1500, 700, 300});
  ComboEndNo = kit_.Make<QComboBox>(page, "ComboEndNo", {1270, 1500, 700, 300});
  ComboZaiNo = kit_.Make<QComboBox>(page, "ComboZaiNo", {1970, 1500, 700, 300});
  TxtRotAng = kit_.Make<QLineEdit>(page, "TxtRotAng", {2670, 1500, 720, 300});
  // The list type is written out because the editors have different pointer types, from which a
  // bare braced list could not deduce a common one.
  for (QWidget* editor : std::initializer_list<QWidget*>{ComboStNo, ComboEndNo, ComboZaiNo, TxtRotAng}) {
    editor->hide();
  }

  // Picture editing of elements; the layout switches the options between a
  // compact and a tall set.
  Frame1[0] = kit_.Make<QGroupBox>(page, IndexedName("Frame1", 0), {3840, 2280, 1455, 4215}, "イメージ上で処理");
  const char* elemModes[] = {"解除", "節点挿入", "追加", "削除", "交差節点", "格子削除", "節点挿入2"};
  // Listed by option index and not by place on the screen. From top to bottom the options appear
  // as 2, 3, 1, 6, 4, 5 and 0, so adding and deleting come first and the release option stands
  // last.
  const double elemModeTops[] = {3600, 1560, 600, 1080, 2520, 3000, 2040};
  for (int i = 0; i < 7; ++i) {
    OptElemImg[i] = kit_.Make<QRadioButton>(Frame1[0], IndexedName("OptElemImg", i), {120, elemModeTops[i], 1260, 495}, elemModes[i]);
    OnSelect(this, OptElemImg[i], [this, i] { OptElemImg_Click(i); });
  }
  const char* copyMove[] = {"通りｺﾋﾟｰ", "通り移動"};
  const double copyMoveTops[] = {6600, 7080};
  for (int i = 0; i < 2; ++i) {
    BtnElemCopyMove[i] =
        kit_.Make<platform::CommandButton>(page, IndexedName("BtnElemCopyMove", i), {3840, copyMoveTops[i], 1455, 495}, copyMove[i]);
    BtnElemCopyMove[i]->setToolTip("選択した通りを別の位置にコピーします");
    OnClick(this, BtnElemCopyMove[i], [this, i] { BtnElemCopyMove_Click(i); });
  }
  BtnElemChk = kit_.Make<platform::CommandButton>(page, "BtnElemChk", {3840, 7680, 1455, 660}, "孤立節点浮き節点チェック");
  ComboElemChkLevel = kit_.Make<QComboBox>(page, "ComboElemChkLevel", {3840, 8400, 1455, 330});
  // The text itself is data: BtnElemChk_Click hands the current entry to ElemCheckTolerance
  // together with the length unit of the model. An entry changed here must still be one that
  // function understands.
  for (const char* level : {" 0.001", " 0.01", " 0.1", " 1.0", " 3.0", " 5.0", "10.0"}) ComboElemChkLevel->addItem(level);
  ComboElemChkLevel->setCurrentIndex(0);
  // Ticked, it makes BtnElemChk_Click repair the model at once; unticked, the same button only
  // reports floating nodes and asks about isolated ones.
  ChkElemAutoMod = kit_.Make<platform::CheckBox>(page, "ChkElemAutoMod", {3840, 8760, 1455, 360}, "浮き節点自動修正");
  BtnGridWall = kit_.Make<platform::CommandButton>(page, "BtnGridWall", {3840, 9240, 1455, 615}, "格子壁･床作成");
  OnClick(this, BtnElemChk, [this] { BtnElemChk_Click(); });
  OnClick(this, BtnGridWall, [this] { BtnGridWall_Click(); });
}

void Zenk3D12::BuildMaterialPage(QWidget* page) {
  ComboZaiScroll = kit_.Make<QComboBox>(page, "ComboZaiScroll", {120, 480, 900, 330});
  ComboZaisituPath = kit_.Make<QComboBox>(page, "ComboZaisituPath", {1080, 480, 2640, 330});
  ComboMatGroup = kit_.Make<QComboBox>(page, "ComboMatGroup", {1080, 840, 2640, 330});
  GridZairyo = kit_.Make<FlexGrid>(page, "GridZairyo", {120, 1260, 3660, 7275}, doc_.Grids.GridZairyo);
  // In-cell editors of the material column shown.
  ComboZai = kit_.Make<QComboBox>(page, "ComboZai", {1470, 1560, 2310, 300});
  TxtYang = kit_.Make<QLineEdit>(page, "TxtYang", {1470, 1860, 2310, 300});
  // The strength boxes take five rows of 300, from 2160 to 3660, between the modulus box above and
  // the density box below. Together the editors form one unbroken column over the grid.
  for (int i = 0; i < 5; ++i) {
    TxtTuyosa[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtTuyosa", i), {1470, 2160.0 + i * 300, 2310, 300});
    TxtTuyosa[i]->hide();
  }
  TxtMitudo = kit_.Make<QLineEdit>(page, "TxtMitudo", {1470, 3660, 2310, 300});
  TxtPoisson = kit_.Make<QLineEdit>(page, "TxtPoisson", {1470, 3960, 2310, 300});
  TxtAddMass = kit_.Make<QLineEdit>(page, "TxtAddMass", {1470, 4260, 2310, 300});
  for (QWidget* editor : std::initializer_list<QWidget*>{ComboZai, TxtYang, TxtMitudo, TxtPoisson, TxtAddMass}) {
    editor->hide();
  }

  // The right-hand column; the layout switches it between a compact and a
  // tall set of positions.
  BtnCopyExcel[15] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 15), {3900, 480, 1395, 360}, "ｴｸｾﾙ");
  BtnEtcCmd[0] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 0), {3900, 4440, 1395, 1035}, "形状選択");
  // BtnClc_Click copies this box into the material table before it checks the model, so a change
  // takes effect with the next run.
  ChkTrussAll = kit_.Make<platform::CheckBox>(page, "ChkTrussAll", {3900, 5640, 1395, 615}, "全部材トラス");
  const char* zaiImg[] = {"使用部材強調表示", "ﾄﾗｽ部材色分表示", " 部材別 色分表示"};
  const double zaiImgTops[] = {6360, 6960, 7560};
  for (int i = 0; i < 3; ++i) {
    ChkZaiImg[i] = kit_.Make<platform::CheckBox>(page, IndexedName("ChkZaiImg", i), {3900, zaiImgTops[i], 1395, 615}, zaiImg[i]);
    OnCheck(this, ChkZaiImg[i], [this, i] { ChkZaiImg_Click(i); });
  }
  // The remaining entry of PicAni; entries 0 to 2 are made in BuildPictureArea as hidden picture
  // holders. This one is a visible colour sample and is not hidden.
  PicAni[3] = kit_.Make<QLabel>(page, IndexedName("PicAni", 3), {3900, 8160, 300, 300});
  PicAni[3]->setPixmap(SwatchPicture());
  BtnEtcCmd[1] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 1), {3900, 8520, 1395, 615}, "個別材料ﾃﾞｰﾀ削除");
  BtnEtcCmd[1]->setToolTip("カレントの材料番号の設定を削除します");
  BtnEtcCmd[2] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 2), {3900, 9240, 1395, 615}, " 一覧表 EXL出力");
  BtnEtcCmd[2]->setToolTip("材料データの一覧表をエクセルに出力します");
  // The three buttons stand in different places of the column and are made one by one, so they are
  // connected together here once all exist.
  for (int i = 0; i < 3; ++i) OnClick(this, BtnEtcCmd[i], [this, i] { BtnEtcCmd_Click(i); });
}

void Zenk3D12::BuildLoadPage(QWidget* page) {
  ComboPLoadScroll = kit_.Make<QComboBox>(page, "ComboPLoadScroll", {120, 480, 900, 330});
  BtnCopyExcel[13] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 13), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  BtnCopyExcel[9] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 9), {3060, 480, 1095, 360}, "ｴｸｾﾙ");
  const char* accelerations[] = {"GX", "GY", "GZ"};
  // The boxes are separate members, reached through this list to be made in one loop. It must keep
  // the order of the captions, from which the control names are built: "Txt" and "GX" give TxtGX.
  QLineEdit** boxes[] = {&TxtGX, &TxtGY, &TxtGZ};
  for (int i = 0; i < 3; ++i) {
    kit_.MakeLabel(page, accelerations[i], {120.0 + i * 1680, 1320, 420, 330});
    *boxes[i] = kit_.Make<QLineEdit>(page, std::string("Txt") + accelerations[i], {540.0 + i * 1680, 1320, 1140, 330});
  }
  // Index 0 takes distributed loads on the projected length and index 1 on the true length, as the
  // captions say. The index is what OptDistLoadMode_Click receives.
  QWidget* basis = kit_.OptionGroup(page, {120, 1740, 5175, 330});
  const char* basisCaptions[] = {"基準軸投影長", "実長"};
  for (int i = 0; i < 2; ++i) {
    OptDistLoadMode[i] = kit_.Make<QRadioButton>(basis, IndexedName("OptDistLoadMode", i), {i * 2040.0, 0, 1980, 330}, basisCaptions[i]);
    OnSelect(this, OptDistLoadMode[i], [this, i] { OptDistLoadMode_Click(i); });
  }

  TabLoad = kit_.Make<QTabWidget>(page, "TabLoad", {120, 3360, 5175, 5295});
  // One row of this table describes one load page. The grid is given as a pointer to the member,
  // because the widget does not exist until the loop below creates it.
  struct LoadPage {
    const char* caption;
    const char* grid;
    FlexGrid** member;
    platform::FlexGridModel* model;
    int copyIndex;
    double gridTop, gridHeight;
  };
  const LoadPage loadPages[] = {
      {" 集中荷重 ", "GridLoadF", &GridLoadF, &doc_.Grids.GridLoadF, 2, 1320, 3815},
      {" 分布荷重 ", "GridLoadD", &GridLoadD, &doc_.Grids.GridLoadD, 3, 1320, 3815},
      {" ﾓｰﾒﾝﾄ荷重 ", "GridLoadM", &GridLoadM, &doc_.Grids.GridLoadM, 4, 1320, 3815},
      {" 台形分布荷重", "GridLoadTD", &GridLoadTD, &doc_.Grids.GridLoadTD, 17, 1560, 3495},
  };
  // The order of the rows is the order of the tabs, which the check before a run uses when it
  // turns TabLoad to the page with a faulty entry.
  for (const LoadPage& lp : loadPages) {
    QWidget* loadPage = kit_.AddPage(TabLoad, lp.caption);
    BtnCopyExcel[lp.copyIndex] =
        kit_.Make<platform::CommandButton>(loadPage, IndexedName("BtnCopyExcel", lp.copyIndex), {3960, 480, 1095, 360}, "ｴｸｾﾙ");
    *lp.member = kit_.Make<FlexGrid>(loadPage, lp.grid, {120, lp.gridTop, 4935, lp.gridHeight}, *lp.model);
    // Copy slot 17 serves as the mark of the trapezoidal load page, the one page here with lists
    // for the start and end node. Giving that page another slot means changing this test too.
    if (lp.copyIndex == 17) {
      ComboTDStNo = kit_.Make<QComboBox>(loadPage, "ComboTDStNo", {1770, 1860, 900, 300});
      ComboTDEndNo = kit_.Make<QComboBox>(loadPage, "ComboTDEndNo", {2670, 1860, 900, 300});
      ComboTDStNo->hide();
      ComboTDEndNo->hide();
    }
  }
}

void Zenk3D12::BuildMassPage(QWidget* page) {
  BtnCopyExcel[18] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 18), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  GridMassFlag = kit_.Make<FlexGrid>(page, "GridMassFlag", {120, 1560, 5175, 6975}, doc_.Grids.GridMassFlag);
  // The mass box ends at 2970 + 850 = 3820, where the flag list begins, so the two editors cover
  // neighbouring columns of the grid.
  TxtMass = kit_.Make<QLineEdit>(page, "TxtMass", {2970, 1860, 850, 300});
  ComboFlag = kit_.Make<QComboBox>(page, "ComboFlag", {3820, 1860, 700, 300});
  TxtMass->hide();
  ComboFlag->hide();
}

// ---- Result pages -------------------------------------------------------

namespace {

// Shared by the four boxes that link a result grid with the picture, so that they keep the same
// wording.
constexpr const char* kHighlightCaption = "ｲﾒｰｼﾞと連動して強調表示";
constexpr const char* kMemberNumberTip = "クリックすると発生要素を強調表示します";

// A label that runs its click handler on a click of the left button.
class LabelClick : public QObject {
 public:
  // The label is made the parent, so Qt deletes this object together with it. That is why callers
  // may create it with new and keep no pointer.
  LabelClick(QLabel* label, std::function<void()> handler) : QObject(label), handler_(std::move(handler)) {
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is tested first, which is what makes the cast to a mouse event valid. The handler
    // runs when the button is let go, not when it goes down.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      handler_();
      // Returning true ends the event here. Everything else goes on to the base class, so the
      // label still paints and shows its tool tip.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

// The notice over a result grid's body: shown only while it has a text.
QLabel* MakeNotice(QLabel* label) {
  // Prepares a label that was already made and returns the same pointer, so the call can be
  // wrapped around kit_.Make. Callers create the grid first, so that the notice is stacked above
  // it.
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setStyleSheet("color: rgb(192, 0, 0); background: transparent;");
  label->hide();
  return label;
}

// The grid's selection shows only while it has the focus until its
// highlight box is ticked.
void HighlightWithFocus(FlexGrid* grid) { grid->setProperty("HighLight", 2); }

}  // namespace

void Zenk3D12::BuildResultPages() {
  // The order of these calls gives the page numbers of TabPost. BtnClc_Click turns to page 0, the
  // displacements and reactions, after a successful run.
  BuildNodeResultPage(kit_.AddPage(TabPost, "変位・反力"));
  BuildForceResultPage(kit_.AddPage(TabPost, "ﾓｰﾒﾝﾄ･応力･座屈"));
  BuildDetailPage(kit_.AddPage(TabPost, "個別要素･通り別"));
  BuildPerMaterialPage(kit_.AddPage(TabPost, "材料別詳細"));

  // Connected after all four pages are built, because the grids used here come from different
  // pages.
  connect(GridNode, &FlexGrid::Click, this, [this] { GridNode_Click(); });
  connect(GridSetuLoad, &FlexGrid::Click, this, [this] { GridSetuLoad_Click(); });
  connect(GridForce, &FlexGrid::Click, this, [this] { GridForce_Click(); });
  connect(GridForce3, &FlexGrid::Click, this, [this] { GridForce3_Click(); });
  connect(GridNode, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridNode_MouseDown(b, s, x, y); });
  connect(GridSetuLoad, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridSetuLoad_MouseDown(b, s, x, y); });
  connect(GridForce, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridForce_MouseDown(b, s, x, y); });
  // The two grids of the detail page answer to a pressed button only and have no click handler,
  // unlike the four others.
  connect(GridNode2, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridNode2_MouseDown(b, s, x, y); });
  connect(GridForce2, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridForce2_MouseDown(b, s, x, y); });
  connect(GridForce3, &FlexGrid::MouseDown, this,
          [this](int b, int s, double x, double y) { GridForce3_MouseDown(b, s, x, y); });
  // The detail page has no box that links its grids with the picture, so GridNode2 and GridForce2
  // are left out.
  for (FlexGrid* grid : {GridNode, GridSetuLoad, GridForce, GridForce3}) HighlightWithFocus(grid);
}

// Node results, with the joint-force frame below the grid when the model
// has joints.
void Zenk3D12::BuildNodeResultPage(QWidget* node) {
  for (int i = 0; i < 4; ++i) {
    // Two columns and two rows: i = 3 gives column 1 and row 1, so the label stands at 120 + 2040
    // = 2160 and 480 + 330 = 810.
    LblDeltaMax[i] = kit_.Make<QLabel>(node, IndexedName("LblDeltaMax", i), {120.0 + (i % 2) * 2040, 480.0 + (i / 2) * 330, 1980, 300}, "");
  }
  ChkNodeImg = kit_.Make<platform::CheckBox>(node, "ChkNodeImg", {120, 1110, 2700, 300}, kHighlightCaption);
  LblJuryo = kit_.Make<QLabel>(node, "LblJuryo", {2880, 1110, 1260, 300}, "");
  LblJuryo->setToolTip("総質量(kg)");
  BtnCopyExcel[5] = kit_.Make<platform::CommandButton>(node, IndexedName("BtnCopyExcel", 5), {4200, 1020, 1095, 360}, "ｴｸｾﾙ");
  // The notice and the joint frame are placed from the same constant as this grid, so all three
  // move together when it changes.
  GridNode = kit_.Make<FlexGrid>(node, "GridNode", {120, kGridNodeTop, 5175, 6720}, doc_.Grids.GridNode);
  LblResultNotice[0] = MakeNotice(
      kit_.Make<QLabel>(node, IndexedName("LblResultNotice", 0), {240, kGridNodeTop + 360, 4935, 600}, ""));
  // Starts 120 twips below the designed end of the grid, whose height of 6720 is repeated in the
  // sum; change both together.
  FrmSetuLoad = kit_.Make<QGroupBox>(node, "FrmSetuLoad", {120, kGridNodeTop + 6720 + 120, 5175, 2055},
                                "接合節点伝達力・伝達モーメント");
  // Sits in the title line of the frame, at the right of its caption. The grid below therefore
  // begins at 240, the height of this box.
  ChkSetuLoadImg = kit_.Make<platform::CheckBox>(FrmSetuLoad, "ChkSetuLoadImg", {2850, 0, 2325, 240}, kHighlightCaption);
  GridSetuLoad = kit_.Make<FlexGrid>(FrmSetuLoad, "GridSetuLoad", {0, 240, 5175, 1800}, doc_.Grids.GridSetuLoad);
  FrmSetuLoad->hide();

  OnCheck(this, ChkNodeImg, [this] { ChkNodeImg_Click(); });
  OnCheck(this, ChkSetuLoadImg, [this] { ChkSetuLoadImg_Click(); });
}

// Member forces with their maxima; the column-width templates stand to the
// right and show when the page is wide enough.
void Zenk3D12::BuildForceResultPage(QWidget* force) {
  const std::array<const char*, 6> titleNames{"LblMMaxTan", "LblSMaxTan", "", "LblSFMaxTan", "LblSSFMaxTan", ""};
  // A null entry marks a row whose title is fixed text, the two safety factors at 2 and 5. The
  // other rows store their label in the member, so that the title can be set later. The three
  // arrays are read with the same index.
  QLabel** titles[] = {&LblMMaxTan, &LblSMaxTan, nullptr, &LblSFMaxTan, &LblSSFMaxTan, nullptr};
  const char* safetyTitles[] = {"", "", "最小曲げ応力安全率", "", "", "最小せん断応力安全率"};
  for (int i = 0; i < 6; ++i) {
    // Six rows of 300 from 480 on; the last one ends at 480 + 5 * 300 + 270 = 2250, just above the
    // boxes at 2280.
    const double top = 480.0 + i * 300;
    if (titles[i] != nullptr) {
      *titles[i] = kit_.Make<QLabel>(force, titleNames[static_cast<std::size_t>(i)], {120, top, 2160, 270}, "");
    } else {
      kit_.MakeLabel(force, safetyTitles[i], {120, top, 2160, 270});
    }
    LblMaxResult[i] = kit_.Make<QLabel>(force, IndexedName("LblMaxResult", i), {2340, top, 1080, 270}, "");
    LblMaxResultENo[i] = kit_.Make<QLabel>(force, IndexedName("LblMaxResultENo", i), {3480, top, 660, 270}, "");
    LblMaxResultENo[i]->setToolTip(kMemberNumberTip);
    // No pointer is kept: the object belongs to the label and goes with it. The row number tells
    // the handler which maximum was clicked.
    new LabelClick(LblMaxResultENo[i], [this, i] { LblMaxResultENo_Click(i); });
  }
  ChkForceImg = kit_.Make<platform::CheckBox>(force, "ChkForceImg", {120, 2280, 2700, 240}, kHighlightCaption);
  ChkShousai = kit_.Make<platform::CheckBox>(force, "ChkShousai", {2880, 2280, 1320, 240}, "詳細表示");
  BtnCopyExcel[6] = kit_.Make<platform::CommandButton>(force, IndexedName("BtnCopyExcel", 6), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  GridForce = kit_.Make<FlexGrid>(force, "GridForce", {120, 2520, 5175, 5880}, doc_.Grids.GridForce);
  LblResultNotice[1] =
      MakeNotice(kit_.Make<QLabel>(force, IndexedName("LblResultNotice", 1), {240, 2520 + 360, 4935, 600}, ""));
  Frame1[9] = kit_.Make<QGroupBox>(force, IndexedName("Frame1", 9), {5400, 480, 5535, 1920}, "カラム幅テンプレート");
  // Fills the whole frame, so positions inside it are the same as in the frame, and makes the ten
  // options exclude each other.
  QWidget* templates = kit_.OptionGroup(Frame1[9], {0, 0, 5535, 1920});
  for (int i = 0; i < 10; ++i) {
    // Two columns of five. For i = 7 the column is 1 and the row 2, so the option stands at left
    // 120 + 2760 = 2880 and top 240 + 2 * 330 = 900.
    const double left = (i / 5) * 2760.0, top = 240.0 + (i % 5) * 330;
    OptResColRead[i] = kit_.Make<QRadioButton>(templates, IndexedName("OptResColRead", i), {120 + left, top, 300, 300});
    TxtTplResColCom[i] = kit_.Make<QLineEdit>(templates, IndexedName("TxtTplResColCom", i), {420 + left, top, 2280, 300});
  }
  Frame1[9]->hide();

  OnCheck(this, ChkForceImg, [this] { ChkForceImg_Click(); });
  OnCheck(this, ChkShousai, [this] { ChkShousai_Click(); });
}

// One element or one grid line.
void Zenk3D12::BuildDetailPage(QWidget* detail) {
  TabShosai = kit_.Make<QTabWidget>(detail, "TabShosai", {120, 480, 3960, 2040});
  QWidget* oneElement = kit_.AddPage(TabShosai, "個別要素詳細");
  QWidget* gridLine = kit_.AddPage(TabShosai, "通り別詳細");

  kit_.MakeLabel(oneElement, "表示要素番号", {120, 420, 1500, 240});
  ComboShosai = kit_.Make<QComboBox>(oneElement, "ComboShosai", {120, 660, 1500, 330});
  ComboShosai->setToolTip("詳細表示する要素番号をリストから選択します");
  ChkShosaiImg = kit_.Make<platform::CheckBox>(oneElement, "ChkShosaiImg", {120, 1140, 1560, 480}, "選択要素の強調表示");
  QGroupBox* basics = kit_.CaptionFrame(oneElement, "基本要素データ", {1740, 420, 2100, 1500});
  const char* basicCaptions[] = {"始点節点", "終点節点", "材料番号", "部材回転角"};
  for (int i = 0; i < 4; ++i) {
    const double top = 270.0 + i * 300;
    kit_.MakeLabel(basics, basicCaptions[i], {120, top, 1080, 270});
    LblShosai[i] = kit_.Make<QLabel>(basics, IndexedName("LblShosai", i), {1200, top, 780, 270}, "");
  }

  kit_.MakeLabel(gridLine, "基準節点", {120, 420, 1500, 240});
  ComboToriNode = kit_.Make<QComboBox>(gridLine, "ComboToriNode", {120, 660, 1500, 330});
  kit_.MakeLabel(gridLine, "通り面", {1740, 420, 2100, 240});
  QWidget* faces = kit_.OptionGroup(gridLine, {1740, 660, 2100, 990});
  const char* faceCaptions[] = {"X-Z面", "Y-Z面", "X-Y面"};
  for (int i = 0; i < 3; ++i) {
    OptToriDspSide[i] = kit_.Make<QRadioButton>(faces, IndexedName("OptToriDspSide", i), {0, i * 330.0, 1500, 330}, faceCaptions[i]);
  }
  // Set before OnSelect is connected at the end of this method, so the starting choice does not
  // run OptToriDspSide_Click while the grids are still missing.
  OptToriDspSide[0]->setChecked(true);

  BtnCopyExcel[7] = kit_.Make<platform::CommandButton>(detail, IndexedName("BtnCopyExcel", 7), {4200, 900, 1095, 360}, "ｴｸｾﾙ");
  GridNode2 = kit_.Make<FlexGrid>(detail, "GridNode2", {120, 2640, 5175, 2895}, doc_.Grids.GridNode2);
  // Both grids have the same height. The upper one ends at 2640 + 2895 = 5535, which leaves 105
  // twips before this one.
  GridForce2 = kit_.Make<FlexGrid>(detail, "GridForce2", {120, 5640, 5175, 2895}, doc_.Grids.GridForce2);
  LblResultNotice[2] =
      MakeNotice(kit_.Make<QLabel>(detail, IndexedName("LblResultNotice", 2), {240, 2640 + 360, 4935, 600}, ""));

  OnChoose(this, ComboShosai, [this] { ComboShosai_Click(); });
  OnCheck(this, ChkShosaiImg, [this] { ChkShosaiImg_Click(); });
  OnChoose(this, ComboToriNode, [this] { ComboToriNode_Click(); });
  for (int i = 0; i < 3; ++i) OnSelect(this, OptToriDspSide[i], [this, i] { OptToriDspSide_Click(i); });
}

// Results per material: the material's header beside its list, the maxima
// of bending and of shear on the two pages of SSTab2, the grid below.
void Zenk3D12::BuildPerMaterialPage(QWidget* perMaterial) {
  ComboZaiBetu = kit_.Make<QComboBox>(perMaterial, "ComboZaiBetu", {120, 480, 1200, 330});
  BtnCopyExcel[14] = kit_.Make<platform::CommandButton>(perMaterial, IndexedName("BtnCopyExcel", 14), {4200, 480, 1095, 360}, "ｴｸｾﾙ");
  const char* headerCaptions[] = {"材料名称", "材質ｸﾞﾙｰﾌﾟ", "材質名称", "断面名称", "サイズ", "トラス部材の設定"};
  // The header texts use slots 12 to 17 of LblZaiBetu, because 0 to 11 hold the maxima below. They
  // run across two columns: i = 3 is slot 15, at left 2760 and top 1260.
  for (int i = 0; i < 6; ++i) {
    const double left = 120.0 + (i % 2) * 2640, top = 900.0 + (i / 2) * 360;
    kit_.MakeLabel(perMaterial, headerCaptions[i], {left, top, 1380, 300});
    LblZaiBetu[12 + i] = kit_.Make<QLabel>(perMaterial, IndexedName("LblZaiBetu", 12 + i), {left + 1380, top, 1200, 300}, "");
  }

  SSTab2 = kit_.Make<QTabWidget>(perMaterial, "SSTab2", {120, 2040, 5175, 2400});
  QWidget* pages[] = {kit_.AddPage(SSTab2, "選択材料での最大値：曲げ関係"), kit_.AddPage(SSTab2, "せん断関係")};
  // Items 0..5 bending about Y and Z, 6..11 shear along Y and Z; the
  // safety-factor titles are fixed, the others carry the unit labels.
  std::array<QLabel*, 2>* titleArrays[] = {&LblZaiBetuMMaxTan, &LblZaiBetuSMaxTan, nullptr,
                                           &LblZaiBetuSFMaxTan, &LblZaiBetuSSFMaxTan, nullptr};
  // Empty names stand at the same places as the null entries of titleArrays, the safety factors,
  // and are never used to name a control.
  const char* titleNames[] = {"LblZaiBetuMMaxTan", "LblZaiBetuSMaxTan", "", "LblZaiBetuSFMaxTan", "LblZaiBetuSSFMaxTan", ""};
  for (int page = 0; page < 2; ++page) {
    QWidget* p = pages[page];
    kit_.MakeLabel(p, "発生 要素 No", {4080, 420, 1020, 270});
    for (int row = 0; row < 6; ++row) {
      // Turns page and row into one running number and a kind of value. Page 1, row 4 gives k =
      // 10, kind = 3 + 1 = 4 and axis = 1, so its title is LblZaiBetuSSFMaxTan(1).
      const int k = page * 6 + row;
      const int kind = page * 3 + row % 3;  // moment, stress, safety; force, shear stress, safety
      const int axis = row / 3;             // Y, Z
      const double top = 690.0 + row * 270;
      const TwipsRect titleRect{120, top, 2700, 255};
      if (titleArrays[kind] != nullptr) {
        QLabel* title = kit_.Make<QLabel>(p, IndexedName(titleNames[kind], axis), titleRect, "");
        (*titleArrays[kind])[static_cast<std::size_t>(axis)] = title;
        // All twelve titles are also kept under the running number, whether or not they belong to
        // a named array, so they can be reached without repeating the split into kind and axis.
        zaiBetuTitles_[static_cast<std::size_t>(k)] = title;
      } else {
        zaiBetuTitles_[static_cast<std::size_t>(k)] = kit_.MakeLabel(p, "", titleRect);
      }
      // The value, the member number and the click all use k, so the handler can find the row from
      // the number alone.
      LblZaiBetu[k] = kit_.Make<QLabel>(p, IndexedName("LblZaiBetu", k), {2880, top, 1140, 255}, "");
      LblZaiBetuEno[k] = kit_.Make<QLabel>(p, IndexedName("LblZaiBetuEno", k), {4080, top, 1020, 255}, "");
      LblZaiBetuEno[k]->setToolTip(kMemberNumberTip);
      new LabelClick(LblZaiBetuEno[k], [this, k] { LblZaiBetuEno_Click(k); });
    }
  }

  ChkForce3Img = kit_.Make<platform::CheckBox>(perMaterial, "ChkForce3Img", {120, 4560, 2700, 300}, kHighlightCaption);
  ChkZaiBetuImg = kit_.Make<platform::CheckBox>(perMaterial, "ChkZaiBetuImg", {2880, 4560, 2400, 300}, "選択材料の強調表示");
  GridForce3 = kit_.Make<FlexGrid>(perMaterial, "GridForce3", {120, 4920, 5175, 3600}, doc_.Grids.GridForce3);
  LblResultNotice[3] = MakeNotice(
      kit_.Make<QLabel>(perMaterial, IndexedName("LblResultNotice", 3), {240, 4920 + 360, 4935, 600}, ""));

  // Connected at the end, when the grid and the labels of this page exist. BtnClc_Click also calls
  // ComboZaiBetu_Click directly after a run, as the list may keep the same entry and report no
  // choice.
  OnChoose(this, ComboZaiBetu, [this] { ComboZaiBetu_Click(); });
  OnCheck(this, ChkForce3Img, [this] { ChkForce3Img_Click(); });
  OnCheck(this, ChkZaiBetuImg, [this] { ChkZaiBetuImg_Click(); });
}

void Zenk3D12::BuildTakeOffPage(QWidget* page) {
  QWidget* grouping = kit_.OptionGroup(page, {120, 480, 3000, 990});
  const char* groupings[] = {"材料別集計", "材料・部材長さ別", "材料・部材長さ別小計付き"};
  const char* groupingTips[] = {"集計の種類を材料別とします", "集計の種類を材料・部材長さ別とします",
                                "集計の種類を材料・部材長さ別とし小計を付けます"};
  // The index of the option selects the kind of summary in OptShuukei_Click; the captions and tool
  // tips are listed in the same order.
  for (int i = 0; i < 3; ++i) {
    OptShuukei[i] = kit_.Make<QRadioButton>(grouping, IndexedName("OptShuukei", i), {0, i * 330.0, 3000, 330}, groupings[i]);
    OptShuukei[i]->setToolTip(groupingTips[i]);
  }
  ChkSumSoukei = kit_.Make<platform::CheckBox>(page, "ChkSumSoukei", {120, 1530, 1950, 330}, "総計を表示");
  BtnCopyExcel[8] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnCopyExcel", 8), {2040, 1500, 1095, 360}, "ｴｸｾﾙ");

  QGroupBox* units = kit_.CaptionFrame(page, "集計単位", {3240, 420, 2295, 1440});
  kit_.MakeLabel(units, "長さ", {120, 300, 960, 300});
  ComboSumLen = kit_.Make<QComboBox>(units, "ComboSumLen", {1080, 270, 1095, 330});
  for (const char* unit : {"m", "cm", "mm"}) ComboSumLen->addItem(unit);
  ComboSumLen->setToolTip("長さの単位をリストから選択します");
  kit_.MakeLabel(units, "質量", {120, 660, 960, 300});
  ComboSumJuryo = kit_.Make<QComboBox>(units, "ComboSumJuryo", {1080, 630, 1095, 330});
  for (const char* unit : {"kg", "t"}) ComboSumJuryo->addItem(unit);
  ComboSumJuryo->setToolTip("質量の単位をリストから選択します");
  kit_.MakeLabel(units, "有効数字", {120, 1020, 960, 300});
  TxtSumYuko = kit_.Make<QLineEdit>(units, "TxtSumYuko", {1080, 990, 600, 330});
  // Set before textChanged is connected below, so the starting value of 4 digits does not run
  // TxtSumYuko_Change while the page is being built.
  TxtSumYuko->setText("4");
  GridShuukei = kit_.Make<FlexGrid>(page, "GridShuukei", {120, 1920, 5415, 6855}, doc_.Grids.GridShuukei);

  // All handlers of this page are connected here, after the unit lists are filled and the grid
  // exists. Filling a list selects its first entry, which is no choice of the user.
  for (int i = 0; i < 3; ++i) OnSelect(this, OptShuukei[i], [this, i] { OptShuukei_Click(i); });
  OnCheck(this, ChkSumSoukei, [this] { ChkSumSoukei_Click(); });
  OnChoose(this, ComboSumLen, [this] { ComboSumLen_Click(); });
  OnChoose(this, ComboSumJuryo, [this] { ComboSumJuryo_Click(); });
  connect(TxtSumYuko, &QLineEdit::textChanged, this, [this] { TxtSumYuko_Change(); });

  // Connects the copy buttons of every page in one place. Slots 0 to 18 are spread over the node,
  // spring, displacement, joint, element, material, load, mass and result pages and this one, so a
  // page built after this loop would have a button that does nothing.
  for (int i = 0; i < static_cast<int>(BtnCopyExcel.size()); ++i) {
    OnClick(this, BtnCopyExcel[i], [this, i] { BtnCopyExcel_Click(i); });
  }
}

}  // namespace frame
