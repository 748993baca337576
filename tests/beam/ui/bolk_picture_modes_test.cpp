// The modes of the mouse on the beam picture end with the page they were
// chosen on, with Calculate and with Esc, driven headless on the sample: a
// node tool chosen on the node page deletes nothing from the load page or
// after Calculate, the dragging of base points ends as its page is left,
// the view tool with every change of page; Esc ends each of the three. The
// tabs themselves: a right press commits the open row editor, the pointer
// over them stops a running animation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "common/ui/animation_player.h"
#include "beam/ui/picture/picture_pane.h"
#include "common/drawing/view_history.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/virtual_keys.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/user_input.h"

namespace beam {
namespace {

// Picture events are handed straight to the pane's handlers in beam coordinates, while tools, tabs
// and keys go through the widgets. The base fixture's members are made public because the Esc
// test's table reaches them through a BolkPictureModesTest reference, which C++ refuses for
// protected members inside the class that TEST_F derives.
class BolkPictureModesTest : public BolkWindowTest {
 public:
  using BolkWindowTest::doc_;
  using BolkWindowTest::window_;

  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->show();
  }
  PicturePane& Pane() { return window_->Picture(); }
  MovePage& Moves() { return window_->Input().Moves(); }
  // Read anew for each event, since the height belongs to the frame the pane holds at that moment.
  // Frame is dereferenced untested, so the pane must have one by then.
  double BeamY() { return Pane().State().Frame->BeamY; }
  // Press and release fall on the same point of the beam's line, so that the pair is a click and
  // not a drag.
  void ClickPicture(double x) {
    Pane().PicBolk_MouseDown(1, 0, x, BeamY());
    Pane().PicBolk_MouseUp(1, 0, x, BeamY());
  }
  // An option chosen by a click of the user.
  static void Choose(QRadioButton* option) { option->click(); }
  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
  // A mode shows in two places, the checked option and the pane's state, and both must be off.
  // Entry 0 is the option for no tool.
  void ExpectNoNodeTool() {
    EXPECT_TRUE(Pane().OptNodeImg[0]->isChecked());
    EXPECT_EQ(Pane().State().NodeEdit, NodeEditMode::Off);
  }
  void ExpectNoBaseMove() {
    EXPECT_TRUE(Moves().OptMvNodeImg[0]->isChecked());
    EXPECT_FALSE(Pane().State().BaseMove);
  }
  // Esc pressed as the user presses it: the window sees it first.
  void PressEscape() {
    QWidget* focus = QApplication::focusWidget();
    // The focused widget gets the key only if it belongs to this window; with no focus, or focus
    // in another window, the window itself gets it.
    QWidget* target = focus != nullptr && focus->window() == window_.get() ? focus : window_.get();
    testsupport::PressKey(target, Qt::Key_Escape, QString(QChar(platform::vk::Escape)));
  }
  // A mouse event on the tab of the page shown.
  void OnTabs(QEvent::Type type, Qt::MouseButton button) {
    QTabBar* bar = window_->TabMain->tabBar();
    const QPointF at(bar->tabRect(bar->currentIndex()).center());
    // A press lists its button among those held down, a move lists none. The point is the middle
    // of the current tab, so a left press changes no page. sendEvent delivers at once, and the
    // effect can be checked right after the call.
    QMouseEvent event(type, at, bar->mapToGlobal(at), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  }
};

TEST_F(BolkPictureModesTest, ANodeToolEndsWithTheNodePageAndWithCalculate) {
  const int nodes = doc_->Model.Nodes.Count;
  // "削除" chosen on the node page, a click on the interior support from
  // the load page.
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  Choose(Pane().OptNodeImg[3]);
  ASSERT_EQ(Pane().State().NodeEdit, NodeEditMode::Delete);
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  ExpectNoNodeTool();
  // The node count proves the tool itself is off and not just its button: a delete tool still on
  // would take a node away here.
  ClickPicture(6);
  EXPECT_EQ(doc_->Model.Nodes.Count, nodes);

  // "削除" again, then Calculate, then a click on the spring node from the
  // result page.
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  Choose(Pane().OptNodeImg[3]);
  Calculate();
  ASSERT_EQ(window_->TabMain->currentIndex(), Bolk::kResultTab);
  ExpectNoNodeTool();
  ClickPicture(9);
  EXPECT_EQ(doc_->Model.Nodes.Count, nodes);
  EXPECT_TRUE(doc_->Session.ResultShown) << "nothing changed";
}

TEST_F(BolkPictureModesTest, TheDraggingOfBasePointsEndsWithItsPageAndWithCalculate) {
  const MoveNode& held = doc_->Model.MoveNodes.Rec[1];
  // A moving node stands at its base point plus its distance, so this is where a drag can take
  // hold of record 1. baseX is a copied number and keeps the position from before the drag.
  const double x = doc_->Model.MoveNodes.BaseX[held.BaseNo] + held.Distance;
  const double baseX = doc_->Model.MoveNodes.BaseX[held.BaseNo];
  for (const bool byCalculate : {false, true}) {
    SCOPED_TRACE(byCalculate ? "Calculate" : "another page");
    window_->TabMain->setCurrentIndex(InputPages::kMovePage);
    Choose(Moves().OptMvNodeImg[1]);
    ASSERT_TRUE(Pane().State().BaseMove);
    if (byCalculate) {
      Calculate();
    } else {
      window_->TabMain->setCurrentIndex(InputPages::kNodePage);
    }
    ExpectNoBaseMove();
    Pane().PicBolk_MouseDown(1, 0, x, BeamY());
    // One unit to the side with the button held: with the mode still on, the base point would
    // leave baseX.
    Pane().PicBolk_MouseMove(1, 0, x + 1, BeamY());
    Pane().PicBolk_MouseUp(1, 0, x + 1, BeamY());
    EXPECT_EQ(doc_->Model.MoveNodes.BaseX[held.BaseNo], baseX) << "no base point moved";
  }
}

TEST_F(BolkPictureModesTest, AChangeOfPageEndsTheViewTool) {
  for (int tool : {0, 1}) {
    SCOPED_TRACE(tool);
    // Back to the node page in each round, so that the switch below is a real change; Qt signals
    // nothing when the index set is the one already shown.
    window_->TabMain->setCurrentIndex(InputPages::kNodePage);
    Choose(Pane().OptImgMode[static_cast<std::size_t>(tool)]);
    ASSERT_NE(Pane().State().Drag, DragMode::None);
    window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
    EXPECT_EQ(Pane().State().Drag, DragMode::None);
    // These two options are both unchecked when the tool is off, whereas the node tools and the
    // base point dragging fall back to their entry 0.
    EXPECT_FALSE(Pane().OptImgMode[0]->isChecked());
    EXPECT_FALSE(Pane().OptImgMode[1]->isChecked());
  }
}

TEST_F(BolkPictureModesTest, EscEndsEachModeOfTheMouse) {
  const struct {
    const char* what;
    std::function<void(BolkPictureModesTest&)> choose;
    std::function<bool(BolkPictureModesTest&)> on;
  } modes[] = {
      {"the pan tool", [](BolkPictureModesTest& t) { BolkPictureModesTest::Choose(t.Pane().OptImgMode[0]); },
       [](BolkPictureModesTest& t) {
         // True while either the state or the option still shows the mode, so the check after Esc
         // passes only when both are cleared.
         return t.Pane().State().Drag != DragMode::None || t.Pane().OptImgMode[0]->isChecked();
       }},
      {"the zoom tool", [](BolkPictureModesTest& t) { BolkPictureModesTest::Choose(t.Pane().OptImgMode[1]); },
       [](BolkPictureModesTest& t) {
         return t.Pane().State().Drag != DragMode::None || t.Pane().OptImgMode[1]->isChecked();
       }},
      {"a node tool",
       [](BolkPictureModesTest& t) {
         // Page first, tool second: a change of page is one of the things that end a mode.
         t.window_->TabMain->setCurrentIndex(InputPages::kNodePage);
         BolkPictureModesTest::Choose(t.Pane().OptNodeImg[2]);
       },
       [](BolkPictureModesTest& t) { return t.Pane().State().NodeEdit != NodeEditMode::Off; }},
      {"the dragging of base points",
       [](BolkPictureModesTest& t) {
         t.window_->TabMain->setCurrentIndex(InputPages::kMovePage);
         BolkPictureModesTest::Choose(t.Moves().OptMvNodeImg[1]);
       },
       [](BolkPictureModesTest& t) { return t.Pane().State().BaseMove || t.Moves().OptMvNodeImg[1]->isChecked(); }},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.what);
    m.choose(*this);
    ASSERT_TRUE(m.on(*this));
    PressEscape();
    EXPECT_FALSE(m.on(*this));
  }
  ExpectNoNodeTool();
  ExpectNoBaseMove();
  // Esc is taken by the window whatever mode is on.
  int key = platform::vk::Escape;
  // The handler takes the key by reference and sets it to 0 to mark it as used, here with each of
  // the modes already off.
  window_->Form_KeyPress(key);
  EXPECT_EQ(key, 0);
}

TEST_F(BolkPictureModesTest, LeavingTheMovingConditionsWithARowOpenRunsTheirUpdate) {
  int updates = 0;
  // The replacement counts its runs and still does the update through the button's handler. The
  // test thus sees both that leaving the page goes through the command and that the typed value is
  // stored.
  window_->Commands().Replace("move.update", [&] {
    ++updates;
    Moves().BtnMvNodeCmd_Click(3);
  });
  window_->TabMain->setCurrentIndex(InputPages::kMovePage);
  Moves().GridModel.SetCurrentCell(0, 2);
  // Opens the editor on the cell made current above. Grid rows count from 0 and records from 1, so
  // the edit lands in record 1.
  Moves().Editor().Set(-1);
  ASSERT_TRUE(Moves().Editor().IsOpen());
  Moves().TxtMvNodePos->setText("0.5");
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  // Exactly one run: 0 would mean the edit was dropped, 2 that leaving the page ran the update
  // twice.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(Moves().Editor().IsOpen());
  EXPECT_EQ(doc_->Model.MoveNodes.Rec[1].Distance, 0.5);
  // Without a row open the page is left as it is.
  window_->TabMain->setCurrentIndex(InputPages::kMovePage);
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  EXPECT_EQ(updates, 1);
}

TEST_F(BolkPictureModesTest, ANewBeamEndsTheMouseModesAndForgetsTheViews) {
  // Gives the back button a view to return to; were it disabled from the start, the last check of
  // this test would prove nothing.
  drawing::Push_View_Rireki(Pane().State().History, {0, 0, 1, 0, 0});
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  Choose(Pane().OptNodeImg[2]);
  ASSERT_TRUE(Pane().BtnZMBak->isEnabled());
  ASSERT_EQ(Pane().State().NodeEdit, NodeEditMode::Add);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  window_->Bar().BtnNew->click();
  ASSERT_EQ(doc_->Model.Nodes.Count, 0);
  ExpectNoNodeTool();
  ExpectNoBaseMove();
  EXPECT_FALSE(Pane().BtnZMBak->isEnabled());
}

TEST_F(BolkPictureModesTest, ARightPressOnTheTabsCommitsTheOpenRowEditor) {
  NodePage& nodes = window_->Input().Nodes();
  LoadPage& loads = window_->Input().Loads();
  const struct {
    const char* what;
    int page;
    grid_edit::GridRowEditor& editor;
    QLineEdit* box;
    // A function and not a number, so that the model is read after the commit and not when the
    // table is built.
    std::function<double()> stored;
  } editors[] = {
      {"a point load", InputPages::kLoadPage, loads.PointEditor(), loads.TxtLoadF,
       [this] { return doc_->Model.LoadWork.P[2]; }},
      {"a node's X", InputPages::kNodePage, nodes.Editor(), nodes.TxtPos, [this] { return doc_->Model.Nodes.Rec[2].X; }},
  };
  for (const auto& e : editors) {
    SCOPED_TRACE(e.what);
    window_->TabMain->setCurrentIndex(e.page);
    e.editor.Editor().Grid().SetCurrentCell(1, 1);
    e.editor.Set(-1);
    ASSERT_TRUE(e.editor.IsOpen());
    e.box->setText("4.5");
    // Pressed first on the tab already shown, to make sure that the right button commits and not
    // just any press.
    OnTabs(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(e.editor.IsOpen()) << "the left button commits nothing";
    OnTabs(QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_FALSE(e.editor.IsOpen());
    EXPECT_EQ(e.stored(), 4.5);
    EXPECT_EQ(window_->TabMain->currentIndex(), e.page);
  }
}

TEST_F(BolkPictureModesTest, ThePointerOverTheTabsStopsTheAnimation) {
  Calculate();
  Pane().BtnAnimation->click();
  ASSERT_TRUE(Pane().Player().Running());
  OnTabs(QEvent::MouseMove, Qt::NoButton);
  QElapsedTimer waited;
  waited.start();
  // The stop may take effect only after the event has returned, so events are run until the player
  // reports it. The limit of 3000 ms lets a player that never stops fail the check below instead
  // of hanging the test.
  while (Pane().Player().Running() && waited.elapsed() < 3000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  EXPECT_FALSE(Pane().Player().Running());
  EXPECT_FALSE(Pane().BtnGenAVI->isVisible());
}

}  // namespace
}  // namespace beam
