// The model picture driven by mouse events on the real window: picks select
// grid rows, members and nodes are added and a node is inserted on the
// picture, a dimension line is entered, the view is turned by a drag, and
// every edit is undone by one press of UNDO. The model tables are checked
// after each step.

#include <gtest/gtest.h>
#include <QComboBox>
#include "common/drawing/projection.h"
#include "frame/ui/display_group_dialog.h"
#include "frame/input/display_group.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "frame/picking/multi_select.h"
#include "frame/picking/picture_modes.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/undo_commands.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/joint_page.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/mass_flag_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/results/detail_page.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/node_result_page.h"
#include "frame/ui/results/per_material_page.h"
#include "frame/ui/results/result_pages.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "common/drawing/dim_history.h"
#include "frame/view/view_history.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class PictureEditingTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    window_->show();
    QApplication::processEvents();
    // A portal frame in the XZ plane: columns 1-3 and 2-4, beam 3-4.
    ModelTables& m = doc_->Model.Model;
    const double xyz[4][3] = {{0, 0, 0}, {4000, 0, 0}, {0, 0, 3000}, {4000, 0, 3000}};
    m.Nodes.Count = 4;
    for (int n = 1; n <= 4; ++n) {
      m.Nodes.Rec[n].X = xyz[n - 1][0];
      m.Nodes.Rec[n].Y = xyz[n - 1][1];
      m.Nodes.Rec[n].Z = xyz[n - 1][2];
    }
    m.Elems.Count = 3;
    m.Elems.Rec[1] = {1, 3, 1, 0};
    m.Elems.Rec[2] = {2, 4, 1, 0};
    m.Elems.Rec[3] = {3, 4, 1, 0};
    ViewState& v = doc_->Session.Settings.View;
    v.ViewAzimuth = 30;
    v.ViewElevation = 20;
    v.ViewZoom = 1;
    v.ViewPanX = v.ViewPanY = 0;
    window_->Input().Dsp_Grid_All();
    window_->Dsp_Pic();
  }

  PictureBox* Pic() { return window_->Picture().Pic1; }
  QPointF Pixel(const PicturePoint& p) {
    const platform::QImageCanvas& c = Pic()->Canvas();
    return {c.UserToPixelX(p.X), c.UserToPixelY(p.Y)};
  }
  PicturePoint NodeAt(int n) { return doc_->View.Picture.NodePic[static_cast<std::size_t>(n)]; }
  PicturePoint Seen(double x, double y, double z) { return drawing::Zahyo_To_Pic(doc_->View.Picture.Terms, x, y, z); }

  void Send(QEvent::Type type, const PicturePoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local = Pixel(at);
    QMouseEvent event(type, local, Pic()->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(Pic(), &event);
  }
  void MoveTo(const PicturePoint& at, Qt::MouseButtons held = Qt::NoButton) {
    Send(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  // The pointer moves onto the point, then the button is pressed and let go.
  void ClickAt(const PicturePoint& at, Qt::MouseButton button = Qt::LeftButton) {
    MoveTo(at);
    Send(QEvent::MouseButtonPress, at, button, button);
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  void ShowInputPage(int page) {
    window_->Input().TabPre->setCurrentIndex(page);
    QApplication::processEvents();
  }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
  int CurrentKey(const platform::FlexGrid* grid, int col) {
    const platform::FlexGridModel& m = grid->Model();
    return static_cast<int>(basic::Val(m.TextMatrix(m.Row(), col)));
  }
  // A right click away from the frame opens the picture's menu (a first one
  // may only commit an open row editor), and the selection item is chosen.
  void ChooseFromPictureMenu(int item) {
    QMenu* menu = window_->Menus().mnuPopup3;
    const PicturePoint away = Seen(2000, 0, 1500);
    for (int i = 0; i < 2 && !menu->isVisible(); ++i) ClickAt(away, Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    menu->hide();
    QAction* action = window_->Menus().mnuSelectCmd[static_cast<std::size_t>(item)];
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
  }
  // The keys the grid lists, in its order.
  std::vector<int> Listed(const platform::FlexGrid* grid, int col) {
    const platform::FlexGridModel& m = grid->Model();
    std::vector<int> keys;
    for (int r = 1; r < m.Rows(); ++r) {
      if (!m.TextMatrix(r, col).empty()) keys.push_back(static_cast<int>(basic::Val(m.TextMatrix(r, col))));
    }
    return keys;
  }
  std::pair<int, int> Ends(int e) { return {doc_->Model.Model.Elems.Rec[e].StartNode, doc_->Model.Model.Elems.Rec[e].EndNode}; }
};

TEST_F(PictureEditingTest, PicksSelectTheRowsOfTheNodeAndTheMember) {
  ShowInputPage(0);
  ClickAt(NodeAt(2));
  EXPECT_EQ(CurrentKey(window_->Input().Node().GridSetten, 5), 2);
  ShowInputPage(4);
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  EXPECT_EQ(CurrentKey(window_->Input().Element().GridZenk, 0), 3);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
}

TEST_F(PictureEditingTest, MemberAddedBetweenTwoPickedNodesAndUndone) {
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemAdd]->setChecked(true);
  ClickAt(NodeAt(1));
  ClickAt(NodeAt(4));
  ClickAt(NodeAt(4), Qt::RightButton);  // commits the row and ends the mode
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  EXPECT_EQ(Ends(4), std::make_pair(1, 4));
  EXPECT_EQ(doc_->View.Pick.ElemPickMode, kElemOff);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
}

TEST_F(PictureEditingTest, NodeInsertedAtTheMiddleOfAMemberAndUndone) {
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemInsertMiddle]->setChecked(true);
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].X, 2000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].Z, 3000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].SupportKind, "自由");
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  EXPECT_EQ(Ends(3), std::make_pair(3, 5));
  EXPECT_EQ(Ends(4), std::make_pair(5, 4));
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
  EXPECT_EQ(Ends(3), std::make_pair(3, 4));
}

// UNDO and REDO follow the history after every step, whoever made it: a
// node inserted on the picture, an undo that empties the history, an edit
// typed into a grid.
TEST_F(PictureEditingTest, UndoAndRedoButtonsFollowEveryStep) {
  const auto buttons = [this] {
    const auto& b = window_->Bar().BtnUndoRedo;
    return std::make_pair(b[0]->isEnabled(), b[1]->isEnabled());
  };
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemInsertMiddle]->setChecked(true);
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(buttons(), std::make_pair(true, false));

  while (doc_->Session.Undo.UndoPos > 0 || doc_->Session.Undo.UndoFileCount > 0) Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(buttons(), std::make_pair(false, true));

  ShowInputPage(0);
  window_->Input().Node().GridSetten->Model().SetCurrentCell(1, 1);
  QLineEdit* x = window_->Input().Node().TxtPos[0];
  x->selectAll();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(x, &key);
  ASSERT_EQ(doc_->Model.Model.Nodes.Rec[1].X, 5);
  EXPECT_EQ(buttons(), std::make_pair(true, false));
}

TEST_F(PictureEditingTest, NodeInsertedWhereTheDialogPutsItAndUndone) {
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemInsertAt]->setChecked(true);
  platform::ScriptedModalDialogs dialogs;
  // Cancelled: only a redraw, no undo step.
  const int undoPos = doc_->Session.Undo.UndoPos;
  dialogs.Queue([](QDialog& d) { d.findChild<QPushButton*>("BtnCancel")->click(); });
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos);
  // 1000 from the start node of the beam 3-4, off its middle.
  dialogs.Queue([this](QDialog& d) {
    // Below the window's top left corner, by 1000 and 1900 twips.
    const QPoint corner(platform::TwipsToWholePixels(1000), platform::TwipsToWholePixels(1900));
    EXPECT_EQ(d.pos(), window_->pos() + corner);
    d.findChild<QRadioButton*>("OptKijunNode(0)")->setChecked(true);
    d.findChild<QLineEdit*>("TxtNodePos(0)")->setText("1000");
    d.findChild<QPushButton*>("BtnOK")->click();
  });
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].X, 1000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].Y, 0);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].Z, 3000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].SupportKind, "自由");
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  EXPECT_EQ(Ends(3), std::make_pair(3, 5));
  EXPECT_EQ(Ends(4), std::make_pair(5, 4));
  EXPECT_EQ(doc_->View.Pick.ElemPickMode, kElemInsertAt);  // the mode stays for the next member
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);  // recording is on again
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
  EXPECT_EQ(Ends(3), std::make_pair(3, 4));
}

TEST_F(PictureEditingTest, MembersAndNodesMultiSelectedOnThePicture) {
  ShowInputPage(4);
  const platform::FlexGrid* elems = window_->Input().Element().GridZenk;
  const platform::FlexGrid* nodes = window_->Input().Node().GridSetten;
  // The right click opens the picture's menu with the member items enabled.
  ChooseFromPictureMenu(kSelectElemsNew);
  EXPECT_FALSE(window_->Menus().mnuSelectCmd[kSelectNodesNew]->isEnabled());
  EXPECT_EQ(doc_->View.Select.ElemSelCount, 1);
  EXPECT_TRUE(Listed(elems, 0).empty());
  ClickAt(Mid(NodeAt(3), NodeAt(4)));
  ClickAt(Mid(NodeAt(1), NodeAt(3)));
  EXPECT_EQ(doc_->View.Select.ElemSelCount, 3);
  EXPECT_EQ(Listed(elems, 0), (std::vector<int>{1, 3}));
  ClickAt(Mid(NodeAt(3), NodeAt(4)));  // picked again: off
  EXPECT_EQ(Listed(elems, 0), (std::vector<int>{1}));
  EXPECT_EQ(Listed(nodes, 5), (std::vector<int>{1, 2, 3, 4}));  // every node stays listed
  // Another button ends the selection and lists every member again; the
  // flags stay for an added selection.
  ClickAt(Mid(NodeAt(1), NodeAt(3)), Qt::RightButton);
  EXPECT_EQ(doc_->View.Select.ElemSelCount, -1);
  EXPECT_EQ(Listed(elems, 0), (std::vector<int>{1, 2, 3}));
  ChooseFromPictureMenu(kSelectElemsAdd);
  EXPECT_EQ(doc_->View.Select.ElemSelCount, 2);
  EXPECT_EQ(Listed(elems, 0), (std::vector<int>{1}));
  ClickAt(Mid(NodeAt(1), NodeAt(3)), Qt::RightButton);

  // Nodes on the nodes page.
  ShowInputPage(0);
  ChooseFromPictureMenu(kSelectNodesNew);
  ClickAt(NodeAt(4));
  ClickAt(NodeAt(2));
  EXPECT_EQ(doc_->View.Select.NodeSelCount, 3);
  EXPECT_EQ(Listed(nodes, 5), (std::vector<int>{2, 4}));
  EXPECT_EQ(Listed(elems, 0), (std::vector<int>{1, 2, 3}));
  ClickAt(NodeAt(2), Qt::RightButton);
  EXPECT_EQ(Listed(nodes, 5), (std::vector<int>{1, 2, 3, 4}));
  // The model itself never changed.
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
}

TEST_F(PictureEditingTest, MemberDeletedOnThePictureAndUndone) {
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemDelete]->setChecked(true);
  ClickAt(Mid(NodeAt(1), NodeAt(3)));
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 2);
  EXPECT_EQ(Ends(1), std::make_pair(2, 4));
  EXPECT_EQ(Ends(2), std::make_pair(3, 4));
  Undo();
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
  EXPECT_EQ(Ends(1), std::make_pair(1, 3));
}

// Two braces crossing in the middle of the portal: the first pick keeps
// the first brace, the second brace gets the node where they cross.
TEST_F(PictureEditingTest, CrossNodeOfTwoBracesAndUndone) {
  ModelTables& m = doc_->Model.Model;
  m.Elems.Count = 5;
  m.Elems.Rec[4] = {1, 4, 1, 0};
  m.Elems.Rec[5] = {2, 3, 1, 0};
  window_->Input().Dsp_Grid_All();
  window_->Dsp_Pic();
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemCrossNode]->setChecked(true);
  auto quarter = [&](int a, int b) {
    const PicturePoint p = NodeAt(a), q = NodeAt(b);
    return PicturePoint{p.X + (q.X - p.X) / 4, p.Y + (q.Y - p.Y) / 4};
  };
  ClickAt(quarter(1, 4));
  ASSERT_EQ(doc_->View.Pick.PickStep, 1);
  ClickAt(quarter(2, 3));
  ASSERT_EQ(m.Nodes.Count, 5);
  EXPECT_NEAR(m.Nodes.Rec[5].X, 2000, 1e-6);
  EXPECT_NEAR(m.Nodes.Rec[5].Z, 1500, 1e-6);
  ASSERT_EQ(m.Elems.Count, 7);
  EXPECT_EQ(Ends(4), std::make_pair(1, 5));
  EXPECT_EQ(Ends(5), std::make_pair(5, 4));
  EXPECT_EQ(Ends(6), std::make_pair(2, 5));
  EXPECT_EQ(Ends(7), std::make_pair(5, 3));
  Undo();
  EXPECT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Elems.Count, 5);
}

// Node add on the XZ working plane: the base at node 1, the new node two
// pitches along X and one up.
TEST_F(PictureEditingTest, NodeAddedBySnappingOnTheWorkingPlaneAndUndone) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("500");
  page.OptSagyoPlane[1]->setChecked(true);
  EXPECT_EQ(doc_->Model.Ryoiki.RegionPlane, "XZ");
  page.OptNodeImg[kNodeAdd]->setChecked(true);
  ASSERT_EQ(doc_->View.Pick.NodePickMode, kNodeAdd);
  ClickAt(NodeAt(1));
  ASSERT_EQ(doc_->View.Pick.PickStep, 1);
  const PicturePoint base = NodeAt(1);
  const PicturePoint offset = Seen(1000, 0, 500);
  ClickAt({base.X + offset.X * 1.1, base.Y + offset.Y * 1.1});
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].X, 1000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].Y, 0);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].Z, 500);
  EXPECT_EQ(doc_->View.Pick.PickStep, 0);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);  // recording is on again
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
}

// Node move: node 3 taken two pitches along X on the XZ plane; its members
// follow it, and one undo puts it back.
TEST_F(PictureEditingTest, NodeMovedBySnappingAndUndone) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("250");
  page.OptSagyoPlane[1]->setChecked(true);
  page.OptNodeImg[kNodeMove]->setChecked(true);
  ClickAt(NodeAt(3));
  ASSERT_EQ(doc_->View.Pick.PickStep, 1);
  const PicturePoint base = NodeAt(3);
  const PicturePoint along = Seen(500, 0, 0);
  MoveTo({base.X + along.X * 0.9, base.Y + along.Y * 0.9});
  EXPECT_EQ(page.TxtPos[0]->text(), "500");
  EXPECT_TRUE(Pic()->toolTip().startsWith("移動点を指示(@X=500:@Y=0:@Z=0"));
  ClickAt({base.X + along.X * 0.9, base.Y + along.Y * 0.9});
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].X, 500);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].Z, 3000);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].X, 0);
}

// Typing into a region box ends node add and the record takes the value; a
// minus sign is refused.
TEST_F(PictureEditingTest, RegionBoxEditEndsNodeAddAndReachesTheRecord) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("500");
  page.OptNodeImg[kNodeAdd]->setChecked(true);
  ASSERT_EQ(doc_->View.Pick.NodePickMode, kNodeAdd);
  QLineEdit* box = page.TxtRyoikiLen[0];
  box->setFocus();
  box->selectAll();
  for (const char* key : {"-", "7", "5", "0"}) {
    QKeyEvent press(QEvent::KeyPress, key[0] == '-' ? Qt::Key_Minus : Qt::Key_0 + (key[0] - '0'), Qt::NoModifier,
                    QString(key));
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(box->text(), "750");
  EXPECT_EQ(doc_->Model.Ryoiki.Len[0], 750);
  EXPECT_EQ(doc_->View.Pick.NodePickMode, kNodeOff);
}

TEST_F(PictureEditingTest, ParallelDimensionEnteredByThreeClicks) {
  window_->Menus().MnuDim[1]->trigger();
  ClickAt(NodeAt(1));
  ClickAt(NodeAt(4));
  const PicturePoint away = Mid(NodeAt(1), NodeAt(2));
  ClickAt({away.X, away.Y - 3 * doc_->View.Picture.PickTolerance});
  const DimLineSet& dims = doc_->Model.Model.DimLines.Lines;
  ASSERT_EQ(dims.Count, 1);
  EXPECT_EQ(dims.Rec[1].Type, 3);
  EXPECT_DOUBLE_EQ(dims.Rec[1].Val, 5000);
  // One step back on the lines' own history, and no further than the
  // empty table of the new model.
  EXPECT_TRUE(UndoDim(doc_->Model.Model.DimLines));
  EXPECT_EQ(dims.Count, 0);
  EXPECT_FALSE(UndoDim(doc_->Model.Model.DimLines));
}

// The first right click on the node page commits the open row editor; the
// next opens the picture's menu with the node selection entries only.
TEST_F(PictureEditingTest, RightClickCommitsTheRowEditorThenOpensTheMenu) {
  ShowInputPage(0);
  ClickAt(NodeAt(2));
  ASSERT_TRUE(window_->Input().Node().TxtPos[0]->isVisible());
  ClickAt(NodeAt(2), Qt::RightButton);
  EXPECT_FALSE(window_->Input().Node().TxtPos[0]->isVisible());
  QMenu* menu = window_->Menus().mnuPopup3;
  EXPECT_FALSE(menu->isVisible());
  ClickAt(NodeAt(2), Qt::RightButton);
  EXPECT_TRUE(menu->isVisible());
  const auto& select = window_->Menus().mnuSelectCmd;
  EXPECT_TRUE(select[0]->isEnabled());
  EXPECT_TRUE(select[1]->isEnabled());
  EXPECT_FALSE(select[3]->isEnabled());
  EXPECT_FALSE(select[4]->isEnabled());
  menu->hide();
}

// Node add needs a snap pitch; the refusal leaves the mode off.
TEST_F(PictureEditingTest, NodeAddWithoutSnapPitchIsRefused) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("0");
  platform::ScriptedMessageBoxes boxes;
  page.OptNodeImg[kNodeAdd]->setChecked(true);
  EXPECT_EQ(Titles(boxes), std::vector<std::string>{"スナップピッチチェック"});
  EXPECT_EQ(doc_->View.Pick.NodePickMode, kNodeOff);
  EXPECT_TRUE(page.OptNodeImg[0]->isChecked());
}

TEST_F(PictureEditingTest, SnapPitchStepsAndTheNodeModeGoesOnWithTheNewPitch) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("200");
  const std::pair<int, const char*> steps[] = {{1, "500"}, {1, "1000"}, {0, "500"}, {0, "200"}, {0, "100"}};
  for (const auto& [button, text] : steps) {
    page.BtnSnapPit[static_cast<std::size_t>(button)]->click();
    EXPECT_EQ(page.TxtSnapPit->text().toStdString(), text);
  }
  page.OptNodeImg[kNodeAdd]->setChecked(true);
  ASSERT_EQ(doc_->View.Pick.NodePickMode, kNodeAdd);
  page.BtnSnapPit[1]->click();
  EXPECT_EQ(page.TxtSnapPit->text().toStdString(), "200");
  EXPECT_EQ(doc_->Model.Ryoiki.SnapPit, 200);
  EXPECT_EQ(doc_->View.Pick.NodePickMode, kNodeAdd);
  EXPECT_TRUE(page.OptNodeImg[kNodeAdd]->isChecked());
  // A node added now snaps to the new pitch: the base node 1 at the origin,
  // the pointer at (430, 0, 0) on the XY plane lands on 400.
  ClickAt(NodeAt(1));
  ClickAt(Seen(430, 0, 0));
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].X, 400);
}

TEST_F(PictureEditingTest, JointsAddedFromTheJointsPageAndUndoneInOneStep) {
  ShowInputPage(3);
  JointPage& joints = window_->Input().Joint();
  joints.OptNodeImgJoint[1]->click();
  ASSERT_EQ(doc_->View.Pick.NodePickMode, kNodeAdd);
  EXPECT_TRUE(window_->Input().Node().OptNodeImg[0]->isChecked());  // the node page shows its own mode off
  ClickAt(NodeAt(2));
  ClickAt(NodeAt(4));
  ModelTables& m = doc_->Model.Model;
  ASSERT_EQ(m.Nodes.Count, 6);
  ASSERT_EQ(m.Joints.Count, 2);
  EXPECT_EQ(m.Joints.Rec[1].Node1, 2);
  EXPECT_EQ(m.Joints.Rec[1].Node2, 5);
  EXPECT_EQ(m.Joints.Rec[2].Node1, 4);
  EXPECT_EQ(m.Joints.Rec[2].Node2, 6);
  EXPECT_EQ(m.Nodes.Rec[6].X, 4000);
  EXPECT_EQ(m.Nodes.Rec[6].Z, 3000);
  EXPECT_FALSE(doc_->Session.Undo.UndoSwitches[1]);  // one snapshot covers the stay in the mode
  ClickAt(NodeAt(4), Qt::RightButton);
  EXPECT_TRUE(joints.OptNodeImgJoint[0]->isChecked());
  EXPECT_EQ(doc_->View.Pick.NodePickMode, kNodeOff);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
  Undo();
  EXPECT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Joints.Count, 0);
}

// Leaving node add after its first pick takes the half-made node back, and
// the step cannot be redone.
TEST_F(PictureEditingTest, LeavingNodeAddHalfDoneTakesTheNodeBack) {
  ShowInputPage(0);
  NodePage& page = window_->Input().Node();
  page.TxtSnapPit->setText("500");
  page.OptNodeImg[kNodeAdd]->setChecked(true);
  ClickAt(NodeAt(2));
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  page.OptNodeImg[0]->setChecked(true);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Session.Undo.RedoPos, 0);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
}

// Esc after the first pick of a member add: whatever the page's own Esc
// takes back, recording is on again and the next add is one undo step.
TEST_F(PictureEditingTest, EscDuringMemberAddLeavesRecordingOn) {
  ShowInputPage(4);
  window_->Input().Element().OptElemImg[kElemAdd]->setChecked(true);
  ClickAt(NodeAt(1));
  int esc = 27;
  window_->Form_KeyPress(esc);
  ASSERT_EQ(doc_->View.Pick.PickStep, 0);  // the first node is forgotten, the mode stays
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
  const int undoBefore = doc_->Session.Undo.UndoPos;
  ClickAt(NodeAt(2));
  ClickAt(NodeAt(3));
  ClickAt(NodeAt(3), Qt::RightButton);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoBefore + 1);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  EXPECT_EQ(Ends(4), std::make_pair(2, 3));
}

// Two unrelated nodes drawn at almost one place (10 mm apart, not a joint):
// the member modes ask first, and No leaves them off.
TEST_F(PictureEditingTest, OverlappingNodesAreAskedAboutBeforeAMemberMode) {
  doc_->Model.Model.Nodes.Count = 5;
  doc_->Model.Model.Nodes.Rec[5].X = 4000;
  doc_->Model.Model.Nodes.Rec[5].Y = 10;
  doc_->Model.Model.Nodes.Rec[5].Z = 3000;
  window_->Input().Dsp_Grid_All();
  window_->Dsp_Pic();
  ShowInputPage(4);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->Input().Element().OptElemImg[kElemDelete]->setChecked(true);
  EXPECT_EQ(Titles(boxes), std::vector<std::string>{"節点イメージチェック"});
  EXPECT_EQ(doc_->View.Pick.ElemPickMode, kElemOff);
  EXPECT_TRUE(window_->Input().Element().OptElemImg[0]->isChecked());
}

// A drag puts the view before it on the view history.
// After the display group dialog's node-pick button, two clicks on nodes
// reopen the dialog on those nodes; another button cancels the pick.
TEST_F(PictureEditingTest, DisplayGroupNodesArePickedOnThePicture) {
  ViewState& v = doc_->Session.Settings.View;
  StartGroupNodePick(v);
  ClickAt(NodeAt(3));
  EXPECT_EQ(v.GroupPickState, 2);
  platform::ScriptedModalDialogs dialogs;
  std::string first, second;
  dialogs.Queue([&](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    first = d.ComboNodeNo1->currentText().toStdString();
    second = d.ComboNodeNo2->currentText().toStdString();
    d.BtnOK->click();
  });
  ClickAt(NodeAt(4));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(first, "3");
  EXPECT_EQ(second, "4");
  EXPECT_EQ(v.GroupDspOn, 1);
  EXPECT_EQ(v.GroupPickState, -1);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4) << "the clicks edit nothing";

  StartGroupNodePick(v);
  ClickAt(NodeAt(1), Qt::RightButton);
  EXPECT_EQ(v.GroupPickState, -1);
  EXPECT_EQ(v.GroupPickNode[1], 0);
}

TEST_F(PictureEditingTest, PanDragCanBeTakenBack) {
  window_->Picture().OptImgMode[0]->setChecked(true);
  const ViewState before = doc_->Session.Settings.View;
  const ViewWindow w = doc_->View.Picture.PictureScale;
  const PicturePoint from{(w.Left + w.Right) / 2, (w.Top + w.Bottom) / 2};
  MoveTo(from);
  Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  MoveTo({from.X + (w.Right - w.Left) / 10, from.Y}, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(doc_->Session.Settings.View.ViewPanX, before.ViewPanX);
  ASSERT_TRUE(PopPreviousView(doc_->Session.Settings.View));
  EXPECT_EQ(doc_->Session.Settings.View.ViewPanX, before.ViewPanX);
  EXPECT_EQ(doc_->Session.Settings.View.ViewPanY, before.ViewPanY);
}

TEST_F(PictureEditingTest, RotateDragTurnsTheViewAndEscEndsTheMode) {
  window_->Picture().OptImgMode[2]->setChecked(true);
  ASSERT_EQ(doc_->View.Pick.PicMode, 3);
  const double before = doc_->Session.Settings.View.ViewAzimuth;
  const ViewWindow w = doc_->View.Picture.PictureScale;
  const PicturePoint from{(w.Left + w.Right) / 2, (w.Top + w.Bottom) / 2};
  const PicturePoint to{from.X + (w.Right - w.Left) / 10, from.Y};
  MoveTo(from);
  Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  MoveTo(to, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_GT(doc_->Session.Settings.View.ViewAzimuth, before);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  int esc = 27;
  window_->Form_KeyPress(esc);
  EXPECT_EQ(doc_->View.Pick.PicMode, 0);
  EXPECT_FALSE(window_->Picture().OptImgMode[2]->isChecked());
}

// Moving the pointer leaves the highlight on the overlay and never redraws
// the model picture itself.
TEST_F(PictureEditingTest, HoverDrawsOnTheOverlayOnly) {
  ShowInputPage(0);
  const QImage before = Pic()->Canvas().Image();
  MoveTo(NodeAt(3));
  EXPECT_EQ(window_->Mouse().Modes().PickNo, 3);
  EXPECT_FALSE(Pic()->Overlay().Records().empty());
  EXPECT_TRUE(Pic()->toolTip().startsWith("節点No3 X=0"));
  EXPECT_EQ(Pic()->Canvas().Image(), before);
}

// The lattice dialog's pick button closes it; four clicks on the picture
// take the corners, the fourth opens the dialog again with them chosen, and
// the lattice is built from there.
TEST_F(PictureEditingTest, LatticeCornersPickedOnThePicture) {
  ShowInputPage(4);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) { d.findChild<QPushButton*>("GetGridWallNode")->click(); });
  window_->Input().Element().BtnGridWall->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  GeneratorState& gen = doc_->Session.Generators;
  EXPECT_EQ(gen.LatticePickMode, 1);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4) << "the pick button builds nothing";

  MoveTo(NodeAt(3));
  EXPECT_EQ(Pic()->toolTip(), "格子No1:節点No3 X=0 Y=0 Z=3000");
  EXPECT_FALSE(Pic()->Overlay().Records().empty());
  // A click away from the nodes is an ordinary click and takes no corner.
  ClickAt(Seen(2000, 0, 1500));
  EXPECT_EQ(gen.LatticePickMode, 1);
  ClickAt(NodeAt(3));
  ClickAt(NodeAt(4));
  ClickAt(NodeAt(1));
  EXPECT_EQ(gen.LatticePickMode, 4);
  EXPECT_EQ(gen.LatticeCorner, (std::array<std::int16_t, 5>{0, 3, 4, 1, 0}));
  MoveTo(NodeAt(2));
  EXPECT_EQ(Pic()->toolTip(), "格子No4:節点No2 X=4000 Y=0 Z=0");

  std::vector<std::string> chosen;
  int marksWhileOpen = 0;
  dialogs.Queue([&](QDialog& d) {
    for (int i = 0; i < 4; ++i) {
      chosen.push_back(d.findChild<QComboBox*>(QString("ComboWallNodeNo(%1)").arg(i))->currentText().toStdString());
    }
    marksWhileOpen = gen.LatticePickMode;
    d.findChild<QLineEdit*>("TxtItaatu")->setText("9");
    d.findChild<QComboBox*>("ComboZaiNo")->setCurrentIndex(3);  // materials 4, 5 and 6
    d.findChild<QPushButton*>("BtnOK")->click();
  });
  ClickAt(NodeAt(2));
  ASSERT_EQ(dialogs.Shown().size(), 2u) << "the fourth corner opens the dialog once";
  EXPECT_EQ(chosen, (std::vector<std::string>{"3", "4", "1", "2"}));
  EXPECT_EQ(marksWhileOpen, 5);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_GT(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_GT(doc_->Model.Model.Elems.Count, 3);
  EXPECT_EQ(gen.LatticePickMode, 0);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[4].Name, "(格子01H)");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
}

TEST_F(PictureEditingTest, LatticePickEndsByAnotherButtonOrAPageChange) {
  GeneratorState& gen = doc_->Session.Generators;
  ShowInputPage(0);
  StartLatticePick(gen);
  ClickAt(NodeAt(1));
  ClickAt(NodeAt(2));
  EXPECT_EQ(gen.LatticePickMode, 3);
  ClickAt(NodeAt(3), Qt::RightButton);
  EXPECT_EQ(gen.LatticePickMode, -1);
  EXPECT_EQ(gen.LatticeCorner, (std::array<std::int16_t, 5>{}));
  EXPECT_FALSE(window_->Menus().mnuPopup3->isVisible()) << "the right click only ends the pick";

  StartLatticePick(gen);
  ClickAt(NodeAt(1));
  ShowInputPage(4);
  EXPECT_EQ(gen.LatticePickMode, -1);
  MoveTo(NodeAt(3));
  EXPECT_FALSE(Pic()->toolTip().startsWith("格子No"));

  // A dialog cancelled or closed ends the pick too.
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    d.findChild<QComboBox*>("ComboWallNodeNo(0)")->setCurrentIndex(1);
    d.findChild<QPushButton*>("BtnCancel")->click();
  });
  window_->Input().Element().BtnGridWall->click();
  EXPECT_EQ(gen.LatticePickMode, -1);

  // The pick goes before a view drag mode chosen beside it.
  window_->Picture().OptImgMode[2]->setChecked(true);
  StartLatticePick(gen);
  MoveTo(NodeAt(3));
  EXPECT_EQ(Pic()->toolTip(), "格子No1:節点No3 X=0 Y=0 Z=3000");
  const double azimuth = doc_->Session.Settings.View.ViewAzimuth;
  ClickAt(NodeAt(3));
  EXPECT_EQ(gen.LatticePickMode, 2);
  EXPECT_EQ(doc_->Session.Settings.View.ViewAzimuth, azimuth);
}

// A plain click on the other input pages opens the row of the picked
// node or member in its editor; a node without a joint commits the joint
// editor.
TEST_F(PictureEditingTest, PlainClicksOpenTheRowsOfTheOtherInputPages) {
  // Node 5 lies on node 4, so the pair is a joint.
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 5;
  m.Nodes.Rec[5].X = 4000;
  m.Nodes.Rec[5].Z = 3000;
  window_->Input().Dsp_Grid_All();
  window_->Dsp_Pic();
  ASSERT_EQ(m.Joints.Count, 1);
  InputPages& input = window_->Input();

  ShowInputPage(3);
  ClickAt(NodeAt(4));
  EXPECT_TRUE(input.Joint().SetugouEditor().IsOpen());
  EXPECT_EQ(input.Joint().GridSetugou->Model().Row(), 1);
  ClickAt(NodeAt(1));
  EXPECT_FALSE(input.Joint().SetugouEditor().IsOpen()) << "a node without a joint commits the editor";

  ShowInputPage(7);
  ClickAt(NodeAt(2));
  EXPECT_TRUE(input.MassFlag().MassFlagEditor().IsOpen());
  EXPECT_EQ(CurrentKey(input.MassFlag().GridMassFlag, 0), 2);

  ShowInputPage(6);
  LoadPage& loads = input.Load();
  loads.TabLoad->setCurrentIndex(0);
  ClickAt(NodeAt(3));
  EXPECT_TRUE(loads.LoadFEditor().IsOpen());
  EXPECT_EQ(CurrentKey(loads.GridLoadF, 0), 3);
  loads.TabLoad->setCurrentIndex(2);
  ClickAt(NodeAt(1));
  EXPECT_TRUE(loads.LoadMEditor().IsOpen());
  EXPECT_EQ(CurrentKey(loads.GridLoadM, 0), 1);
  loads.TabLoad->setCurrentIndex(1);
  ClickAt(Mid(NodeAt(1), NodeAt(3)));
  EXPECT_TRUE(loads.LoadDEditor().IsOpen());
  EXPECT_EQ(CurrentKey(loads.GridLoadD, 6), 1);
  loads.TabLoad->setCurrentIndex(3);
  MoveTo(NodeAt(3));
  EXPECT_EQ(window_->Mouse().Modes().PickNo, 0) << "trapezoid loads pick nothing";
  EXPECT_EQ(m.Nodes.Count, 5) << "the clicks edit nothing";
}

// With a result page linked to the picture, the hover reads out and the
// click selects the rows of the picked member or node; another button
// unlinks the page. Unlinked pages pick nothing.
TEST_F(PictureEditingTest, ResultPagesLinkedToThePicture) {
  ModelTables& m = doc_->Model.Model;
  testsupport::MakeCantilever(m);  // material 1 and the fixed foot of node 1
  m.Nodes.Count = 4;
  m.Nodes.Rec[2] = {};
  m.Nodes.Rec[2].X = 4000;
  m.Nodes.Rec[2].SupportKind = "全固定";
  m.Nodes.Rec[3].Z = m.Nodes.Rec[4].Z = 3000;
  m.Nodes.Rec[4].X = 4000;
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 3, 2, 0};  // the left column of material 2
  m.Elems.Rec[2] = {2, 4, 1, 0};
  m.Elems.Rec[3] = {3, 4, 1, 0};
  m.Materials.Rec[2] = m.Materials.Rec[1];
  m.PLoadWork.Loads.PointLoad[3] = {1000, 0, -500};
  window_->Input().Dsp_Grid_All();
  window_->Dsp_Pic();
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
  }
  window_->TabMain->setCurrentIndex(1);
  QApplication::processEvents();
  ResultPages& results = window_->Results();
  const PicturePoint beam = Mid(NodeAt(3), NodeAt(4)), leftColumn = Mid(NodeAt(1), NodeAt(3));

  results.TabPost->setCurrentIndex(ResultPages::kForcePage);
  MoveTo(beam);
  EXPECT_EQ(window_->Mouse().Modes().PickNo, 0) << "no link, no pick";
  results.Force().ChkForceImg->setChecked(true);
  MoveTo(beam);
  EXPECT_EQ(Pic()->toolTip(), "要素No3 節点3-4 材料1");
  ClickAt(beam);
  EXPECT_EQ(doc_->View.ForceSelElemNo, 3);
  ClickAt(beam, Qt::RightButton);
  EXPECT_FALSE(results.Force().ChkForceImg->isChecked());
  window_->Menus().mnuPopup3->hide();

  results.TabPost->setCurrentIndex(ResultPages::kNodePage);
  results.Node().ChkNodeImg->setChecked(true);
  MoveTo(NodeAt(4));
  EXPECT_TRUE(Pic()->toolTip().startsWith("節点No4 X=4000"));
  ClickAt(NodeAt(4));
  EXPECT_EQ(CurrentKey(results.Node().GridNode, 15), 4);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selNodeNo, 4);

  results.TabPost->setCurrentIndex(ResultPages::kPerMaterialPage);
  PerMaterialPage& perMaterial = results.PerMaterial();
  perMaterial.ChkForce3Img->setChecked(true);
  ASSERT_EQ(doc_->View.ResultPages.Sel.selZaiNo, 2);
  MoveTo(beam);
  EXPECT_EQ(window_->Mouse().Modes().PickNo, 0) << "a member of another material";
  MoveTo(leftColumn);
  EXPECT_EQ(Pic()->toolTip(), "要素No1 節点1-3");
  ClickAt(leftColumn);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selForce3ElemNo, 1);

  results.TabPost->setCurrentIndex(ResultPages::kDetailPage);
  DetailPage& detail = results.Detail();
  detail.TabShosai->setCurrentIndex(DetailPage::kOneElementPage);
  ClickAt(leftColumn);
  EXPECT_EQ(detail.ComboShosai->currentText(), "1");
  detail.TabShosai->setCurrentIndex(DetailPage::kGridLinePage);
  ClickAt(NodeAt(2));
  EXPECT_EQ(detail.ComboToriNode->currentIndex(), 1);
}

}  // namespace
}  // namespace frame
