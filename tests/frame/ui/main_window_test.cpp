/*
 * Builds the main window directly on a document, without the program's start-up, and checks how
 * the window ties its menus, tabs, layout, keys, wheel, mouse and undo buttons to that document.
 * The tests set state in the document or on a control, act by a direct handler call, a control's
 * signal or a sent Qt event, and read the effect from the document and the controls. Shortcut
 * slots are recorded instead of run, so the key tests see where a key went. Sizes are in twips, 15
 * to a pixel, and the expected values are sums of a design measure and the surplus over the design
 * size.
 */
#include "common/drawing/projection.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/document/frame_grids.h"
#include "frame/shell/main_layout.h"
#include "platform/qt/flex_grid.h"

namespace frame {
namespace {

// The window with the key dispatch recorded: which slot a key reaches.
class RecordingWindow : public Zenk3D12 {
 public:
  explicit RecordingWindow(FrameDoc& doc) : Zenk3D12(doc) {}

  // Entries read like "ExecShortCut 140", in the order the keys came. The list keeps growing, so a
  // test clears it before a step it wants to look at alone.
  std::vector<std::string> calls;

  // Does not call the base method, so no command runs and a key's effect on the focused control
  // can be told apart from the slot's.
  void ExecShortCut(int slot) override { Note("ExecShortCut", slot); }

 private:
  void Note(const std::string& name, int arg) { calls.push_back(name + " " + std::to_string(arg)); }
};

// Most tests leave the window unshown. Qt holds back the resize event of a hidden window until it
// is shown, so the layout tests call Form_Resize or ArrangeLayout themselves.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    window_ = std::make_unique<RecordingWindow>(doc_);
    // Start-up records the designed outer height before the window shows.
    doc_.View.DesignHeight = window_->OuterHeightTwips();
  }

  // The exact comparison holds because the sizes used are whole pixels: 17910 is 1194 x 15. A size
  // that is no multiple of 15 could come back rounded. Nothing is raised to the minimum here; that
  // is left to Form_Resize, which the test of the too small window relies on.
  void SetOuterSize(double width, double height) {
    window_->ResizeToOuter(width, height);
    ASSERT_EQ(window_->OuterWidthTwips(), width);
    ASSERT_EQ(window_->OuterHeightTwips(), height);
  }

  // A missing name is recorded as a failure without ending the test, and null is returned. The
  // loops below check the pointer, so one missing control does not keep the rest from being
  // compared.
  template <class T>
  T* Find(const char* name) {
    T* found = window_->findChild<T*>(name);
    if (found == nullptr) ADD_FAILURE() << "no " << name;
    return found;
  }

  TwipsRect Geometry(const char* name) { return window_->TwipsGeometry(window_->Control(name)); }

  // The spreadsheet paste buttons of every page, by name.
  std::array<QPushButton*, 19> CopyExcelButtons() const { return window_->Kit().Array<QPushButton, 19>("BtnCopyExcel"); }

  // sendEvent delivers at once and returns when the key has been handled, so the result can be
  // read on the next line. The text matters as well as the key code: a line edit inserts the
  // event's text, and without it a digit would type nothing.
  void SendKey(QWidget* receiver, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(receiver, &event);
  }

  // The delta goes in as the vertical angle, where 120 is one notch of a common wheel. The pixel
  // delta stays empty, as with a mouse.
  void SendWheel(QWidget* receiver, int delta) {
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(receiver, &event);
  }

  // Declared before the window so that it is destroyed after it: the window's grids show models
  // that live inside the document.
  FrameDoc doc_;
  std::unique_ptr<RecordingWindow> window_;
};

TEST_F(MainWindowTest, MenuBarHoldsTheTopMenusInOrder) {
  QStringList captions;
  // The whole list is compared at once, so a menu that is added, lost or moved fails, as does a
  // changed access key.
  for (QAction* a : window_->menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"ファイル(&F)", "環境設定(&C)", "表示(&V)", "計算履歴(&R)", "連続計算(&B)",
                                   "視点プリセット(&S)", "ツール(&T)", "動解析(&D)", "重心計算(&J)"}));
  // The context menus are not on the bar.
  EXPECT_FALSE(window_->menuBar()->actions().contains(window_->Menus().mnuPopup->menuAction()));
  EXPECT_EQ(window_->Menus().mnuPopup->title(), "ポップアップ");
}

TEST_F(MainWindowTest, MenuEntriesCarryTheirCaptionsByName) {
  struct Entry {
    const char* name;
    const char* caption;
  };
  // The names carry the index of a control array in brackets. Captions are compared to the letter,
  // including the blank at the end of "X-Y-Z ".
  const Entry entries[] = {
      {"MnuFileCmd(0)", "新規（現データの削除）(&N)"},
      {"MnuFileCmd(6)", "クローン起動(&C)"},
      {"MnuPrintOut", "計算書印刷(&P)"},
      {"MnuFileOut", "ファイル出力(&F)"},
      {"MnuOutPut(5)", "DXF形式(&D)"},
      {"MnuExcelOut", "エクセル貼り付け(&X)"},
      {"MnuEnd", "終了(&X)"},
      {"mnuconfig(0)", "計算条件・単位設定(&T)"},
      {"mnuconfig(9)", "最近使った．．．表示切替え(&R)"},
      {"MnuViewSet(13)", "全体座標(&A)"},
      {"MnuViewAxisG(4)", "右上(&N)"},
      {"MnuSitenPreset(11)", "20-40アイソメ(&S)"},
      {"MnuSortMode(0)", "X-Y-Z "},
      {"MnuToolCmd(3)", "BMP出力用最大ｱﾆﾒｰｼｮﾝ形状(&A)"},
      {"MnuDim(7)", "寸法線表示／非表示(&D)"},
      {"MnuDynaCmd(0)", "振動モード解析実行(&V）"},
      {"MnuDynaCmd(1)", "既存振動モードデータを開く(O)"},
      {"MnuDynaWeb", "製品情報はWEBへ(&W)"},
      {"MnuJuusinCmd(1)", "重心表示切替(&D)"},
      {"mnuResCopy", "コピー(&C)"},
      {"mnuSelectCmd(4)", "複数要素選択追加(&T)"},
  };
  for (const Entry& e : entries) {
    QAction* action = Find<QAction>(e.name);
    if (action != nullptr) {
      EXPECT_EQ(action->text().toStdString(), e.caption) << e.name;
    }
  }
  // Separators have names and indexes too. MnuFileCmd(3), (5) and (7) are lines between commands,
  // so dropping one would shift the meaning of the numbers after it.
  for (const char* separator : {"MnuFileCmd(3)", "MnuFileCmd(5)", "MnuFileCmd(7)", "mnukubun5", "MnuChkData(2)"}) {
    QAction* action = Find<QAction>(separator);
    if (action != nullptr) {
      EXPECT_TRUE(action->isSeparator()) << separator;
    }
  }
  // In a new window there are no results, and just entry 1, which opens existing data, can be
  // used. The redraw test further down shows the vibration commands following the results.
  EXPECT_FALSE(Find<QAction>("MnuDynaCmd(0)")->isEnabled());
  EXPECT_TRUE(Find<QAction>("MnuDynaCmd(1)")->isEnabled());
  EXPECT_FALSE(Find<QAction>("MnuDynaCmd(2)")->isEnabled());
  EXPECT_EQ(Find<QMenu>("mnuconfigmnu")->title(), "環境設定(&C)");
}

TEST_F(MainWindowTest, TabsCarryTheirPageCaptions) {
  struct Tabs {
    const char* name;
    QStringList pages;
  };
  const Tabs tabs[] = {
      {"TabMain", {"入力データ", "計算結果", "材料集計"}},
      {"TabPre",
       {"節点･支持", "バネ支持･柱脚", "強制変位", "接合設定", "構造要素", "材料･断面性能", "荷重パターン条件",
        "質量･注目フラグ"}},
      {"TabLoad", {" 集中荷重 ", " 分布荷重 ", " ﾓｰﾒﾝﾄ荷重 ", " 台形分布荷重"}},
      {"TabPost", {"変位・反力", "ﾓｰﾒﾝﾄ･応力･座屈", "個別要素･通り別", "材料別詳細"}},
      {"TabShosai", {"個別要素詳細", "通り別詳細"}},
      {"TabSagyo", {"作業領域設定", "イメージ上で処理"}},
      {"SSTab2", {"選択材料での最大値：曲げ関係", "せん断関係"}},
  };
  for (const Tabs& t : tabs) {
    auto* tab = Find<QTabWidget>(t.name);
    // Fatal, unlike the check for menu entries, because the lines below read the tab control
    // without a further test.
    ASSERT_NE(tab, nullptr);
    QStringList captions;
    for (int i = 0; i < tab->count(); ++i) captions << tab->tabText(i);
    EXPECT_EQ(captions, t.pages) << t.name;
  }
  // Grids show the document's grid models.
  EXPECT_EQ(&window_->Input().Node().GridSetten->Model(), &doc_.View.Grids.GridSetten);
  // The addresses are compared, not the contents. Widget and document must share one model, or
  // rows written through the document would not appear in the grid.
  EXPECT_EQ(&window_->Results().TakeOff().GridShuukei->Model(), &doc_.View.Grids.GridShuukei);
  const char* elemModes[] = {"解除", " 節点挿入", "追加", "削除", " 交差節点", " 格子削除", "節点挿入2"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(window_->Input().Element().OptElemImg[i]->text(), elemModes[i]);
  EXPECT_EQ(window_->Bar().BtnOutPut[8]->text(), "E&XL");
  EXPECT_EQ(window_->Bar().BtnUndoRedo[1]->text(), "REDO");
  // The command buttons of the material page.
  const char* etcCommands[] = {"形状選択", "個別材料ﾃﾞｰﾀ削除", " 一覧表 EXL出力"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(window_->Input().Material().BtnEtcCmd[i]->text(), etcCommands[i]) << i;
  EXPECT_EQ(window_->Input().Material().BtnEtcCmd[1]->toolTip(), "カレントの材料番号の設定を削除します");
  EXPECT_EQ(window_->Input().Material().BtnEtcCmd[2]->toolTip(), "材料データの一覧表をエクセルに出力します");
}

// Both halves of this test sit on a threshold: 17910 wide and 1200 above the design height gives
// the roomy arrangement, and one pixel (15) less each way the compact one.
TEST_F(MainWindowTest, ResizeAppliesTheLayoutRules) {
  EXPECT_EQ(doc_.View.DesignHeight, 11085);
  doc_.Model.Model.Joints.Count = 1;
  SetOuterSize(17910, doc_.View.DesignHeight + 1200);
  window_->Form_Resize();
  EXPECT_EQ(Geometry("ChkTrussAll").Top, 5640);
  EXPECT_EQ(Geometry("BtnEtcCmd(2)").Height, 615);
  // The picture takes all of the extra height: 8655 + 1200 = 9855.
  EXPECT_EQ(Geometry("Pic1").Height, 1200 + 8655);
  // The result grid takes 70 percent of the extra height, 840 of 1200, and ends at 5400.
  EXPECT_EQ(Geometry("GridNode").Height, 0.7 * 1200 + 4560);
  // This frame moves down by half of the extra height: 4800 + 600 = 5400.
  EXPECT_EQ(Geometry("FrmSpring(1)").Top, 600 + 4800);
  // isHidden tells whether the control itself was hidden. isVisible would be false for every
  // control here, because the window is not shown.
  EXPECT_FALSE(window_->Results().Node().FrmSetuLoad->isHidden());
  EXPECT_EQ(Geometry("BtnGenAVI").Left, 15135);
  // The button is placed even while it is hidden, so it stands right when something shows it
  // later.
  EXPECT_TRUE(window_->Picture().BtnGenAVI->isHidden());
  // The tab area keeps its design width on the input page.
  EXPECT_EQ(Geometry("TabMain").Width, 5655);
  // The extra width over 15345 goes to the picture: 17910 - 15345 = 2565, which makes 9155 + 2565
  // = 11720.
  EXPECT_EQ(Geometry("Pic1").Width, 9155 + 17910 - 15345);

  // One pixel narrower and lower: the compact set, the AVI button lower down.
  doc_.Model.Model.Joints.Count = 0;
  SetOuterSize(17895, doc_.View.DesignHeight + 1185);
  window_->Form_Resize();
  EXPECT_EQ(Geometry("ChkTrussAll").Top, 5460);
  EXPECT_EQ(Geometry("BtnEtcCmd(2)").Height, 465);
  // In the compact set the button keeps its distance from the right edge: 17895 - 2745 = 15150. In
  // the roomy set above it stood at 15135.
  EXPECT_EQ(Geometry("BtnGenAVI").Left, 17895 - 2745);
  EXPECT_EQ(Geometry("BtnGenAVI").Top, 1470);
  EXPECT_TRUE(window_->Results().Node().FrmSetuLoad->isHidden());
}

TEST_F(MainWindowTest, ResizeBringsATooSmallWindowUpToItsMinimum) {
  doc_.View.AnimRunning = true;
  // 600 x 400 pixels, below the minimum both ways, so one call has to correct width and height
  // together.
  SetOuterSize(9000, 6000);
  window_->Form_Resize();
  EXPECT_EQ(window_->OuterWidthTwips(), 15345);
  // The minimum is lower than the design height by kHeightGiven, and the next check shows the
  // picture giving up that whole amount.
  EXPECT_EQ(window_->OuterHeightTwips(), doc_.View.DesignHeight - kHeightGiven);
  EXPECT_EQ(Geometry("Pic1").Height, 8655 - kHeightGiven);
  EXPECT_FALSE(doc_.View.AnimRunning);  // a resize ends the animation
  // The property holds the name of the button's picture, so the test can tell which one is shown
  // without comparing images.
  EXPECT_EQ(window_->Picture().BtnAnimation->property("picture").toString(), "PicAni(0)");
}

TEST_F(MainWindowTest, TakeOffPageWidensTheTableByTheChosenShare) {
  // 19440 is 4095 wider than the 15345 of the minimum. The checks below follow where these 4095
  // go.
  SetOuterSize(19440, doc_.View.DesignHeight);
  window_->TabMain->setCurrentIndex(2);
  window_->ArrangeLayout();
  // No share chosen yet: entry 0, which gives the picture everything.
  EXPECT_EQ(window_->Bar().ComboDialogWide->currentIndex(), 0);
  // With entry 0 the picture gets the whole surplus: 9155 + 4095 = 13250.
  EXPECT_EQ(Geometry("Pic1").Width, 9155 + 4095);
  EXPECT_FALSE(window_->Bar().FrameDialogWide->isHidden());
  EXPECT_EQ(Geometry("FrameDialogWide").Left, 19440 - 4125);

  // No layout call follows. Changing the choice must store it in the settings and arrange the
  // window by itself.
  window_->Bar().ComboDialogWide->setCurrentIndex(4);
  EXPECT_EQ(doc_.Session.Settings.MainPage.ComboDialogWide, 4);
  // With entry 4 the surplus goes to the tabs instead: 5655 + 4095 = 9750. The table inside is 240
  // narrower, 9510, and the picture starts 225 beyond the tabs, at 9975.
  EXPECT_EQ(Geometry("TabMain").Width, 5655 + 4095);
  EXPECT_EQ(Geometry("GridShuukei").Width, 5655 + 4095 - 240);
  EXPECT_EQ(Geometry("Pic1").Left, 5655 + 4095 + 225);
  EXPECT_FALSE(window_->Results().Force().Frame1[9]->isHidden());
  EXPECT_EQ(Geometry("Frame1(9)").Width, 2775);
}

// The input pages step back their own picking (their tests show how); the
// window ends the picture mode and the drag, and swallows the key.
TEST_F(MainWindowTest, EscapeEndsThePictureModeAndIsSwallowed) {
  struct Case {
    const char* what;
    int elemMode, nodeMode, picMode, drag;
  };
  // The cases cover modes that are active together, one mode alone, and no mode at all. Escape is
  // swallowed in the last case as well.
  const Case cases[] = {
      {"all three at once", 4, 1, 3, 2},
      {"picture mode alone", 0, 0, 1, 0},
      {"nothing under way", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_->calls.clear();
    if (c.elemMode > 0) window_->Input().Element().OptElemImg[c.elemMode]->setChecked(true);
    if (c.nodeMode > 0) window_->Input().Node().OptNodeImg[c.nodeMode]->setChecked(true);
    // Picture modes count from 1 and 0 means none, so mode 3 is the option with index 2. The node
    // and element options use their index as it is.
    if (c.picMode > 0) window_->Picture().OptImgMode[c.picMode - 1]->setChecked(true);
    // The pick state is written after the options are checked, because checking an option can
    // change the same fields through its handler. In this order the case's values are the ones
    // Escape meets.
    doc_.View.Pick.PickStep = 0;
    doc_.View.Pick.PicMode = static_cast<std::int16_t>(c.picMode);
    doc_.View.Pick.DragState = static_cast<std::int16_t>(c.drag);

    // 27 is the character code of Escape. The handler takes the variable by reference and swallows
    // the key by setting it to 0.
    int keyAscii = 27;
    window_->Form_KeyPress(keyAscii);

    EXPECT_EQ(keyAscii, 0);
    EXPECT_EQ(doc_.View.Pick.ElemPickMode, 0);
    EXPECT_EQ(doc_.View.Pick.NodePickMode, 0);
    EXPECT_EQ(doc_.View.Pick.PicMode, 0);
    EXPECT_EQ(doc_.View.Pick.DragState, 0);
    EXPECT_TRUE(window_->calls.empty());
    // No option stands for "no mode", so ending the mode has to leave the whole group unchecked.
    for (QRadioButton* option : window_->Picture().OptImgMode) EXPECT_FALSE(option->isChecked());
  }

  // The counterpart: a key that is not Escape must come back unchanged, or typing into the boxes
  // would be lost.
  int other = 'a';
  window_->Form_KeyPress(other);
  EXPECT_EQ(other, 'a');
}

// A change of input page ends the picture modes through the window.
TEST_F(MainWindowTest, InputPageChangeEndsThePictureModes) {
  // Checking the option is enough to enter the mode, with no click. Index 1 gives mode 2.
  window_->Picture().OptImgMode[1]->setChecked(true);
  ASSERT_EQ(doc_.View.Pick.PicMode, 2);
  window_->Input().TabPre->setCurrentIndex(2);
  EXPECT_EQ(doc_.View.Pick.PicMode, 0);
  for (QRadioButton* option : window_->Picture().OptImgMode) EXPECT_FALSE(option->isChecked());
}

TEST_F(MainWindowTest, KeyPreviewRoutesKeysBeforeTheFocusedControl) {
  window_->show();
  // Qt gives keyboard focus within the active window. Without showing and activating it first,
  // focusWidget() would not return the grid and the ASSERT below would stop the test.
  QApplication::setActiveWindow(window_.get());
  platform::FlexGridModel& grid = doc_.View.Grids.GridSetten;
  // Six rows leave room below row 1, so a row that stays the same means the key was held back, not
  // that the grid had ended.
  grid.SetRows(6);
  grid.SetCurrentCell(1, 1);
  window_->Input().Node().GridSetten->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), window_->Input().Node().GridSetten);

  SendKey(window_->Input().Node().GridSetten, Qt::Key_Down, Qt::NoModifier);  // no slot: the grid moves
  EXPECT_EQ(grid.Row(), 2);
  SendKey(window_->Input().Node().GridSetten, Qt::Key_Down, Qt::ControlModifier);  // slot 140: kept from the grid
  EXPECT_EQ(grid.Row(), 2);
  // A slot is called even if no command is assigned to it. The list then holds two entries for
  // three keys, which shows that the plain Down asked for no slot.
  SendKey(window_->Input().Node().GridSetten, Qt::Key_F5, Qt::NoModifier);  // slot 5, nothing assigned
  EXPECT_EQ(window_->calls, (std::vector<std::string>{"ExecShortCut 140", "ExecShortCut 5"}));

  // Esc ends a picture mode and reaches no control.
  doc_.View.Pick.PicMode = 1;
  SendKey(window_->Input().Node().GridSetten, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_EQ(doc_.View.Pick.PicMode, 0);

  // A plain key reaches the box (a digit: the pitch box takes numbers
  // only); Ctrl+C runs its slot and still copies.
  window_->Input().Node().TxtSnapPit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), window_->Input().Node().TxtSnapPit);
  SendKey(window_->Input().Node().TxtSnapPit, Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(window_->Input().Node().TxtSnapPit->text(), "7");
  window_->Input().Node().TxtSnapPit->setText("12.5");
  // A line edit copies its selection, so without this the clipboard check would have nothing to
  // find.
  window_->Input().Node().TxtSnapPit->selectAll();
  window_->calls.clear();
  // Character 3 is the text a real Ctrl+C carries. Unlike Ctrl+Down above, this key runs its slot
  // and is then passed on to the box.
  SendKey(window_->Input().Node().TxtSnapPit, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  EXPECT_EQ(window_->calls, std::vector<std::string>{"ExecShortCut 51"});
  EXPECT_EQ(QApplication::clipboard()->text(), "12.5");
}

// Wheel events over the window reach the picture's steps; the picture's own
// tests show the notches, the directions and the guards.
TEST_F(MainWindowTest, WheelOverTheWindowZoomsThePicture) {
  // No pointer moves in this test, so the flag that says it is over the picture is set by hand.
  doc_.View.MouseOnPic = true;
  doc_.View.Picture.ViewSymbolUnit = 1;  // the wheel acts once something was drawn
  doc_.Session.Settings.View.ViewZoom = 1;
  // The steps multiply: 1 x 1.2 = 1.2, then 1.2 x 0.8 = 0.96, and after the two halves 0.96 x 0.8
  // = 0.768.
  SendWheel(window_.get(), -120);  // towards the user: up, 1.2 with the default direction
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2);
  SendWheel(window_.get(), 240);  // one step whatever the size
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8);
  // Part notches add up between events: 60 changes nothing, and the second 60 completes 120 and
  // gives one step. It also shows that the 240 before left nothing over.
  SendWheel(window_.get(), 60);  // half a notch, then the other half
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8);
  SendWheel(window_.get(), 60);
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8 * 0.8);
}

TEST_F(MainWindowTest, MouseOverBackgroundStopsAnimationLeftOfTheTabs) {
  doc_.View.AnimRunning = true;
  doc_.View.MouseOnPic = true;
  window_->Bar().PicDynaBtn->show();
  // 5500 is the first position that leaves the animation running and 5499, below, the last that
  // stops it. The picture flag and the button panel are cleared at 5500 too, so they do not depend
  // on that limit.
  window_->Form_MouseMove(0, 0, 5500, 300);
  EXPECT_TRUE(doc_.View.AnimRunning);
  EXPECT_FALSE(doc_.View.MouseOnPic);
  EXPECT_TRUE(window_->Bar().PicDynaBtn->isHidden());
  window_->Form_MouseMove(0, 0, 5499, 300);
  EXPECT_FALSE(doc_.View.AnimRunning);

  // The events themselves: the picture sets the flag, the background clears it.
  QMouseEvent overPicture(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
  // The event is sent straight to the widget, so the real pointer can be anywhere.
  QApplication::sendEvent(window_->Picture().Pic1, &overPicture);
  EXPECT_TRUE(doc_.View.MouseOnPic);
  const QPointF gap(window_->Picture().Pic1->x() - 5, 70);  // between the tabs and the picture
  // A child at this point would get a real mouse event in place of the background, so the test
  // first makes sure that the spot is bare.
  ASSERT_EQ(window_->centralWidget()->childAt(gap.toPoint()), nullptr);
  QMouseEvent overBackground(QEvent::MouseMove, gap, gap, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window_->centralWidget(), &overBackground);
  EXPECT_FALSE(doc_.View.MouseOnPic);

  // Over the main tab's own surface: the animation stops wherever the
  // pointer is, and the wheel flag is left alone.
  doc_.View.AnimRunning = true;
  doc_.View.MouseOnPic = true;
  window_->Bar().PicDynaBtn->show();
  QWidget* page = window_->TabMain->widget(0);
  // The same care for the tab page: its corner must be free of controls for the event to count as
  // over the page itself.
  ASSERT_EQ(page->childAt(QPoint(1, 1)), nullptr);
  QMouseEvent overTab(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(page, &overTab);
  EXPECT_FALSE(doc_.View.AnimRunning);
  // Differs from the background, which clears this flag. Clearing it here as well would fail this
  // line.
  EXPECT_TRUE(doc_.View.MouseOnPic);
  EXPECT_TRUE(window_->Bar().PicDynaBtn->isHidden());
}

// The undo command's own test shows which direction each button runs; here
// the window tells it which page is shown.
TEST_F(MainWindowTest, UndoOnTheNodePageFirstEndsPicking) {
  // Node picking needs a snap pitch and a view in which the working plane
  // is seen.
  window_->Input().Node().TxtSnapPit->setText("200");
  // Set before the option is checked, because the handler looks at the pitch and the view when
  // picking is switched on. The ASSERT below confirms that picking did start, so the undo has
  // something to end.
  doc_.View.Picture.Terms = drawing::MakeViewTerms(30, 30);
  window_->Input().Node().OptNodeImg[1]->setChecked(true);
  ASSERT_EQ(doc_.View.Pick.NodePickMode, 1);
  window_->Bar().BtnUndoRedo[0]->click();
  EXPECT_TRUE(window_->Input().Node().OptNodeImg[0]->isChecked());
  EXPECT_EQ(doc_.View.Pick.NodePickMode, 0);

  // On another input page the node picking is left as it is.
  window_->Input().TabPre->setCurrentIndex(1);
  // Picking is switched on while another input page is in front, so the undo button has to go by
  // the page shown and not by the pick mode alone.
  window_->Input().Node().OptNodeImg[2]->setChecked(true);
  window_->Bar().BtnUndoRedo[1]->click();
  EXPECT_TRUE(window_->Input().Node().OptNodeImg[2]->isChecked());
  EXPECT_EQ(doc_.View.Pick.NodePickMode, 2);
}

TEST_F(MainWindowTest, PictureRedrawFollowsResultsForTheVibrationCommands) {
  doc_.Session.ResultShown = true;
  window_->Dsp_Pic();
  EXPECT_TRUE(window_->Bar().BtnDynaCmd[0]->isEnabled());
  EXPECT_TRUE(window_->Menus().MnuDynaCmd[2]->isEnabled());
  window_->Menus().MnuDynaCmd[1]->setEnabled(false);
  // Switched off by hand as a marker. If the next redraw set the commands again, this button would
  // come back on and the check below would fail.
  window_->Bar().BtnDynaCmd[2]->setEnabled(false);
  window_->Dsp_Pic();  // results but entry 1 disabled: left as they are
  EXPECT_TRUE(window_->Bar().BtnDynaCmd[0]->isEnabled());
  EXPECT_FALSE(window_->Bar().BtnDynaCmd[2]->isEnabled());
  // Losing the results switches the commands off even though menu entry 1 is still disabled; that
  // entry holds back the enabling, not this.
  doc_.Session.ResultShown = false;
  window_->Dsp_Pic();
  EXPECT_FALSE(window_->Bar().BtnDynaCmd[0]->isEnabled());
  EXPECT_FALSE(window_->Menus().MnuDynaCmd[0]->isEnabled());
}

TEST_F(MainWindowTest, SpreadsheetAndPlaneBuildCommandsHide) {
  doc_.Session.Settings.OptionSet.ChkExcelNotDsp = 1;
  // Changing the setting has no effect by itself; this call applies it to the buttons and the menu
  // entry.
  window_->ShowExcelButtons();
  for (QPushButton* b : CopyExcelButtons()) EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
  EXPECT_TRUE(window_->Bar().BtnOutPut[8]->isHidden());
  EXPECT_FALSE(window_->Menus().MnuExcelOut->isVisible());
  // The neighbouring output button stays, so the hiding does not reach past the spreadsheet
  // commands.
  EXPECT_FALSE(window_->Bar().BtnOutPut[7]->isHidden());
  // Only the value 1 hides them.
  for (const std::int16_t shown : {0, 2}) {
    doc_.Session.Settings.OptionSet.ChkExcelNotDsp = shown;
    window_->ShowExcelButtons();
    for (QPushButton* b : CopyExcelButtons()) EXPECT_FALSE(b->isHidden()) << shown;
    EXPECT_FALSE(window_->Bar().BtnOutPut[8]->isHidden()) << shown;
    EXPECT_TRUE(window_->Menus().MnuExcelOut->isVisible()) << shown;
    // Hidden again after each value, so that 2 also has to bring the commands back and does not
    // pass on what 0 left visible.
    doc_.Session.Settings.OptionSet.ChkExcelNotDsp = 1;
    window_->ShowExcelButtons();
  }

  window_->HidePlaneBuildCommands();
  const ElementPage& elements = window_->Input().Element();
  for (QWidget* w : {static_cast<QWidget*>(window_->Bar().BtnElemAdd), static_cast<QWidget*>(elements.BtnElemCopyMove[0]),
                     static_cast<QWidget*>(elements.BtnElemCopyMove[1]), static_cast<QWidget*>(window_->Bar().BtnDynaMain)}) {
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  }
  // A submenu's entry is governed by its menu action, so that is what is checked. The view menu
  // below is the counterpart that has to stay.
  EXPECT_FALSE(window_->Menus().MnuDynaClc->menuAction()->isVisible());
  EXPECT_FALSE(window_->Menus().MnuJuusin->menuAction()->isVisible());
  EXPECT_TRUE(window_->Menus().MnuView->menuAction()->isVisible());
}

}  // namespace
}  // namespace frame
