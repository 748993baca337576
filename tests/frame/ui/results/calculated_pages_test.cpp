// The result and take-off pages of the main window, driven headless as a
// user works them: a small frame is calculated, its pages are filled, and
// the grids, highlight boxes, member labels and choosers tie the tables to
// the picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <memory>
#include <string>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/tab_control.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/counting_window.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

using platform::FlexGrid;
using platform::FlexGridModel;
using platform::MsgAnswer;

// Fixture that starts a real main window on an empty new document. The tests press its controls
// and then compare three things: the grids and labels, the document's view state, and the number
// of redraws counted by CountingWindow.
class ResultPagesWindow : public StartedWindowTest {
 protected:
  // The window keeps working on doc_, so the document is created first. The start dialog's answer
  // must be queued before Form_Load, which would otherwise have no reply to go on with.
  void SetUp() override {
    StartedWindowTest::SetUp();
    doc_ = std::make_unique<FrameDoc>();
    doc_->Session.Build = MakeBuildConstants("");
    auto window = std::make_unique<CountingWindow>(*doc_);
    w_ = window.get();
    window_ = std::move(window);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(window_->Form_Load(Inputs()));
  }

  // A column fixed at node 1 and a beam fixed at node 3, pinned to the
  // column's top by a joint (nodes 2 and 4), each member cut in two.
  void MakeJointedFrame() {
    // The cantilever supplies node 1, node 2 and the column, and only the differences are set
    // here. Records are addressed from 1, and each Count is raised to cover the records filled in.
    ModelTables& m = doc_->Model.Model;
    testsupport::MakeCantilever(m);
    m.Materials.Rec[1].Name = "柱材";
    m.Nodes.Count = 4;
    m.Nodes.Rec[3].X = 4000;
    m.Nodes.Rec[3].Z = 3000;
    m.Nodes.Rec[3].SupportKind = "全固定";
    m.Nodes.Rec[4].Z = 3000;
    m.Elems.Count = 2;
    // The beam runs from node 4 to node 3 with material 1, 4000 long. It does not touch node 2, so
    // the joint below is its only tie to the column.
    m.Elems.Rec[2] = {4, 3, 1, 0};
    m.Joints.Count = 1;
    // Ties nodes 2 and 4 at (0, 0, 3000) with displacement held and rotation free, which makes the
    // connection a pin.
    m.Joints.Rec[1] = {2, 4, 0, 0, 3000, "全拘束", "全回転", "全体座標", 0};
    m.PLoadWork.Loads.PointLoad[2] = {1000, 0, 500};
    // Two segments give three points per member. The detailed tables of two members therefore have
    // 2 x 3 + 1 = 7 rows with the header, and the tables of member ends 2 x 2 + 1 = 5.
    doc_->Model.ClcSet.TxtBunkatu = 2;
  }

  // Presses the real calculate button. Message boxes are recorded instead of opened, so a
  // complaint from the calculation turns up as the failure text and does not stop the run.
  void Calculate() {
    MakeJointedFrame();
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  }

  FlexGridModel& Force() { return window_->Results().Force().GridForce->Model(); }
  FlexGridModel& Force3() { return window_->Results().PerMaterial().GridForce3->Model(); }

  // Rows first..last selected across every column, first the current row.
  static void ExpectBlock(const FlexGridModel& g, int first, int last) {
    // The columns are selected backwards, with the current cell in the last column and the
    // selection reaching back to column 0. Member 2 in the short table gives Row 3, RowSel 4, Col
    // at the last column and ColSel 0.
    EXPECT_EQ(g.Row(), first);
    EXPECT_EQ(g.RowSel(), last);
    EXPECT_EQ(g.Col(), g.Cols() - 1);
    EXPECT_EQ(g.ColSel(), 0);
  }

  static void LeftClick(QLabel* label) { testsupport::LeftClickAt(label, QPointF(2, 2)); }

  // Height beyond the design size, read back from the window and not taken from the size asked
  // for, so that rounding to whole pixels does not upset the layout checks.
  double ExtraHeight() const { return window_->OuterHeightTwips() - doc_->View.DesignHeight; }
  double TwipsHeight(const QWidget* control) const { return window_->TwipsGeometry(control).Height; }

  // Second pointer to the window for its redraw counter; window_ owns the object.
  CountingWindow* w_ = nullptr;
};

TEST_F(ResultPagesWindow, CalculationFillsThePagesAndAnUnsolvedPatternShowsOnlyTheNotice) {
  Calculate();
  const ResultView& v = doc_->View.ResultPages;
  // Four nodes and the header make 5 rows; the single joint and its header make 2.
  EXPECT_EQ(window_->Results().Node().GridNode->Model().Rows(), 5);
  EXPECT_EQ(Force().Rows(), 5) << "two rows per member";
  EXPECT_EQ(window_->Results().Node().GridSetuLoad->Model().Rows(), 2);
  ASSERT_FALSE(v.LblMaxResult[0].empty());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(window_->Results().Force().LblMaxResult[i]->text().toStdString(), v.LblMaxResult[i]) << i;
    EXPECT_EQ(window_->Results().Force().LblMaxResultENo[i]->text().toStdString(), v.LblMaxResultENo[i]) << i;
  }
  EXPECT_EQ(window_->Results().Node().LblDeltaMax[0]->text().toStdString(), v.LblDeltaMax[0]);
  EXPECT_EQ(window_->Results().Force().LblMMaxTan->text().toStdString(), v.MaxResultTitles[0]);
  EXPECT_EQ(window_->Results().Force().LblSSFMaxTan->text().toStdString(), v.MaxResultTitles[3]);
  // rfind with position 0 returns 0 only if the title starts with this text, so whatever follows
  // it is left open.
  EXPECT_EQ(window_->Results().Force().LblMMaxTan->text().toStdString().rfind("最大曲げﾓｰﾒﾝﾄ", 0), 0u);
  for (QLabel* notice : window_->Results().Notices()) {
    EXPECT_TRUE(notice->text().isEmpty());
    EXPECT_TRUE(notice->isHidden());
  }

  // A taller window: the joint frame takes 30 % of the extra height.
  window_->ResizeToOuter(window_->OuterWidthTwips(), doc_->View.DesignHeight + 1500);
  // Lays the pages out again for the new size and refills the grids.
  window_->Results().DspResultGrid();
  const double dH = ExtraHeight();
  ASSERT_GT(dH, 0);
  EXPECT_FALSE(window_->Results().Node().FrmSetuLoad->isHidden());
  // The shares 0.7 and 0.3 use up the whole extra height. For 1500 extra, the node grid gets 1050
  // + 4560 = 5610 and the joint frame 450 + 2055 = 2505. The grid inside the frame stays 255
  // shorter than the frame.
  EXPECT_NEAR(TwipsHeight(window_->Results().Node().GridNode), dH * 0.7 + 4560, 1e-6);
  EXPECT_NEAR(TwipsHeight(window_->Results().Node().FrmSetuLoad), dH * 0.3 + 2055, 1e-6);
  EXPECT_NEAR(TwipsHeight(window_->Results().Node().GridSetuLoad), dH * 0.3 + 1800, 1e-6);

  // A pattern without results: header rows only, no maxima, the notice on
  // every page, and the node grid takes the joint frame's height.
  doc_->Model.Model.Patterns.Current = 2;
  // The pattern number is only a field of the model; the pages follow it when DspResultGrid reads
  // it.
  window_->Results().DspResultGrid();
  ASSERT_FALSE(v.Notice.empty());
  // Each notice stands in its grid's empty body, below the column headings.
  const std::array<const FlexGrid*, 4> grids{window_->Results().Node().GridNode, window_->Results().Force().GridForce,
                                             window_->Results().Detail().GridNode2,
                                             window_->Results().PerMaterial().GridForce3};
  // Grids and notices are paired by index, so the array above must keep the order in which
  // Notices() returns its labels.
  for (std::size_t i = 0; i < grids.size(); ++i) {
    QLabel* notice = window_->Results().Notices()[i];
    EXPECT_EQ(notice->text().toStdString(), v.Notice);
    EXPECT_FALSE(notice->isHidden());
    const FlexGrid* grid = grids[i];
    // Both geometries are relative to the parent widget, so they can be compared only if the two
    // share it.
    ASSERT_EQ(notice->parentWidget(), grid->parentWidget());
    // Top of the grid, plus its border, plus the fixed header row converted from twips. At 96 dpi
    // a pixel is 15 twips, so a grid at 100 with a border of 1 and a header of 300 twips has its
    // body at 121.
    const int body =
        grid->geometry().top() + grid->frameWidth() + platform::TwipsToWholePixels(grid->Model().FixedHeight());
    EXPECT_GE(notice->geometry().top(), body) << grid->objectName().toStdString();
    EXPECT_LE(notice->geometry().bottom(), grid->geometry().bottom()) << grid->objectName().toStdString();
  }
  EXPECT_EQ(window_->Results().Node().GridNode->Model().Rows(), 1);
  EXPECT_EQ(Force().Rows(), 1);
  EXPECT_TRUE(window_->Results().Force().LblMaxResult[0]->text().isEmpty());
  EXPECT_TRUE(window_->Results().Force().LblMaxResultENo[0]->text().isEmpty());
  EXPECT_TRUE(window_->Results().Node().FrmSetuLoad->isHidden());
  // With the joint frame gone the node grid takes all the extra height. For 1500 this is 8220,
  // which equals 5610 + 2505 from above plus the 105 between grid and frame.
  EXPECT_NEAR(TwipsHeight(window_->Results().Node().GridNode), dH + 6720, 1e-6);

  doc_->Model.Model.Patterns.Current = 1;
  // The results of pattern 1 are still there, so going back to it fills the pages without a new
  // calculation.
  window_->Results().DspResultGrid();
  for (QLabel* notice : window_->Results().Notices()) EXPECT_TRUE(notice->isHidden());
  EXPECT_EQ(Force().Rows(), 5);
}

TEST_F(ResultPagesWindow, MemberForceClicksSelectTheMembersRows) {
  Calculate();
  ASSERT_FALSE(window_->Results().Force().ChkForceImg->isChecked());

  // With the box clear a click only records the member.
  Force().SetCurrentCell(3, 4);
  w_->redraws = 0;
  // The signal carries no position: the handler reads the current cell, which must be set
  // beforehand. Row 3 is the first row of member 2, since member m owns rows 2m - 1 and 2m.
  emit window_->Results().Force().GridForce->Click();
  EXPECT_EQ(doc_->View.ForceSelElemNo, 2);
  EXPECT_EQ(Force().RowSel(), 3);
  EXPECT_EQ(Force().ColSel(), 4);
  EXPECT_EQ(w_->redraws, 0);

  // Ticking the box forgets the member and shows the selection always.
  window_->Results().Force().ChkForceImg->setChecked(true);
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkForceImg, 1);
  // The grid's HighLight is 1 while the box is ticked and goes back to 2 when it is cleared.
  EXPECT_EQ(window_->Results().Force().GridForce->property("HighLight").toInt(), 1);
  EXPECT_EQ(doc_->View.ForceSelElemNo, 0);
  EXPECT_EQ(Force().Col(), 0);
  EXPECT_EQ(Force().ColSel(), 0);

  struct Case {
    int clickedRow, member, first, last;
  };
  // Row 2 is the second row of member 1, so the block has to begin one row above the click. The
  // last case returns to member 1 after member 2, now from its first row.
  for (const Case& c : {Case{2, 1, 1, 2}, Case{3, 2, 3, 4}, Case{1, 1, 1, 2}}) {
    SCOPED_TRACE(c.clickedRow);
    Force().SetCurrentCell(c.clickedRow, 5);
    emit window_->Results().Force().GridForce->Click();
    EXPECT_EQ(doc_->View.ForceSelElemNo, c.member);
    ExpectBlock(Force(), c.first, c.last);
  }

  // Member 0 jumps nowhere: the box stays clear and nothing is redrawn.
  window_->Results().Force().ChkForceImg->setChecked(false);
  EXPECT_EQ(window_->Results().Force().GridForce->property("HighLight").toInt(), 2);
  Force().SetCurrentCell(2, 3);
  // Member, cell and redraw counter get known values first, so that any effect of selecting member
  // 0 would show.
  doc_->View.ForceSelElemNo = 1;
  w_->redraws = 0;
  window_->Results().Force().SelGridForceRow(0);
  EXPECT_FALSE(window_->Results().Force().ChkForceImg->isChecked());
  EXPECT_EQ(doc_->View.ForceSelElemNo, 1);
  EXPECT_EQ(Force().Row(), 2);
  EXPECT_EQ(Force().Col(), 3);
  EXPECT_EQ(w_->redraws, 0);

  // The member number under a maximum is a link to its rows.
  QLabel* moment = window_->Results().Force().LblMaxResultENo[0];
  // Which member has the largest moment is up to the calculation, so the number is read from the
  // label and the expected rows are worked out from it.
  const int member = moment->text().toInt();
  ASSERT_GT(member, 0);
  LeftClick(moment);
  EXPECT_TRUE(window_->Results().Force().ChkForceImg->isChecked());
  EXPECT_EQ(doc_->View.ForceSelElemNo, member);
  ExpectBlock(Force(), 2 * member - 1, 2 * member);
  // The member's first row is scrolled to the top as far as the grid allows. Member 2 asks for row
  // 3, but a grid that shows nearly all its rows stops at MaxTopRow.
  EXPECT_EQ(Force().TopRow(), std::min(2 * member - 1, Force().MaxTopRow()));

  // The detail option lists every segment point and selects the member again.
  window_->Results().Force().SelGridForceRow(2);
  window_->Results().Force().ChkShousai->setChecked(true);
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkShousai, 1);
  EXPECT_EQ(Force().Rows(), 7);
  EXPECT_EQ(doc_->View.ForceSelElemNo, 2);
  // With three rows per member, member 2 begins at 3 x 1 + 1 = 4 and ends at 6.
  ExpectBlock(Force(), 4, 6);
}

// After a calculation the detail choosers show no entry and the detail page
// no member; every choice fills the grids, the first "1" as well as a
// choice of the entry already shown.
TEST_F(ResultPagesWindow, DetailChoosersStartEmptyAndEveryChoiceRunsItsHandler) {
  Calculate();
  DetailPage& detail = window_->Results().Detail();
  const FlexGridModel& nodes = detail.GridNode2->Model();
  // One entry for each of the two members in the first chooser, and one for each of the four nodes
  // in the second.
  ASSERT_EQ(detail.ComboShosai->count(), 2);
  ASSERT_EQ(detail.ComboToriNode->count(), 4);
  EXPECT_TRUE(detail.ComboShosai->currentText().isEmpty());
  EXPECT_TRUE(detail.ComboToriNode->currentText().isEmpty());

  window_->Results().TabPost->setCurrentIndex(ResultPages::kDetailPage);
  ASSERT_EQ(detail.TabShosai->currentIndex(), DetailPage::kOneElementPage);
  EXPECT_EQ(doc_->View.ShosaiElemNo, 0) << "no member is emphasised before one is chosen";
  EXPECT_LE(nodes.Rows(), 1) << "no point rows";

  // The second pass picks the entry that is already current. The index does not change then, so a
  // handler that waited for an index change would not run; the counter set back to 0 shows that it
  // did.
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again);
    w_->redraws = 0;
    testsupport::ChooseInDropDown(detail.ComboShosai, 0);
    EXPECT_EQ(doc_->View.ShosaiElemNo, 1);
    EXPECT_EQ(nodes.Rows(), 4) << "three points of a member of two segments";
    EXPECT_EQ(detail.LblShosai[0]->text(), "1");
    EXPECT_GT(w_->redraws, 0);
  }

  // Both tabs fill the same grids, so the three point rows of member 1 must be gone before a
  // reference node is chosen.
  detail.TabShosai->setCurrentIndex(DetailPage::kGridLinePage);
  EXPECT_LE(nodes.Rows(), 1) << "no reference node yet";
  testsupport::ChooseInDropDown(detail.ComboToriNode, 0);
  // Four nodes and the header.
  EXPECT_EQ(nodes.Rows(), 5) << "every node lies in the X-Z plane of node 1";
  EXPECT_EQ(doc_->View.ResultPages.ToriPlaneName, "X-Z面");
}

// The node page names its maxima with their units, and its largest
// displacement is taken over every point of the analysis: a simply
// supported beam of 6 m cut in four under a uniform load (its own weight
// included) moves most at midspan, a point between its two input nodes,
// which do not move at all.
TEST_F(ResultPagesWindow, NodePageShowsTheLargestDisplacementOfAnyPointWithItsTitles) {
  ModelTables& m = doc_->Model.Model;
  testsupport::MakeCantilever(m);
  const double L = 6000;
  // Both ends are free to turn about Y only, the axis about which a beam along X bends under a
  // vertical load. Node 2 is then moved from the column's top to (6000, 0, 0).
  m.Nodes.Rec[1].SupportKind = m.Nodes.Rec[2].SupportKind = "Ｙ回転";
  m.Nodes.Rec[2].X = L;
  m.Nodes.Rec[2].Z = 0;
  MaterialRecord& steel = m.Materials.Rec[1];
  steel.Density = 7.85;
  m.PLoadWork.Loads.DistLoad[1] = {0, 0, -2};
  // The number of segments must be even for an analysis point to fall at midspan. Four segments
  // put points at 0, 1500, 3000, 4500 and 6000.
  doc_->Model.ClcSet.TxtBunkatu = 4;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
  }
  ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  window_->Results().TabPost->setCurrentIndex(ResultPages::kNodePage);

  NodeResultPage& page = window_->Results().Node();
  const char* titles[] = {"最大総変位(mm)", "発生Ｘ座標(mm)", "発生Ｙ座標(mm)", "発生Ｚ座標(mm)"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page.DeltaMaxTitles()[i]->text().toStdString(), titles[i]) << i;
  auto number = [](const QLabel* label) { return basic::Val(label->text().toStdString()); };

  // Lumped loads wL/4 at the three inner points: 1 - 4/(5 n^2) of 5wL^4/384EI.
  const double w = 2 + steel.A * steel.Density / 1e6 * 9.80665;  // N/mm
  // The factor is 1 - 4/80 = 0.95, so the lumped loads give 5 % less than the exact uniform load.
  // The tolerance of a thousandth is narrow enough to tell the two apart.
  const double expected = (1 - 4.0 / (5 * 16)) * 5 * w * L * L * L * L / (384 * steel.E * steel.IyB);
  EXPECT_NEAR(number(page.LblDeltaMax[0]), expected, expected * 1e-3);
  // The position is that of an analysis point, here 3000, so it is compared exactly.
  EXPECT_EQ(number(page.LblDeltaMax[1]), L / 2);
  EXPECT_EQ(number(page.LblDeltaMax[2]), 0);
  EXPECT_EQ(number(page.LblDeltaMax[3]), 0);
  const FlexGridModel& grid = page.GridNode->Model();
  ASSERT_EQ(grid.Rows(), 3);
  // Column 1 must read zero at both supports, so a maximum taken from the rows of this grid would
  // be 0 and not the midspan value.
  for (int r = 1; r < grid.Rows(); ++r) EXPECT_EQ(basic::Val(grid.TextMatrix(r, 1)), 0) << "input node " << r;
  // Area in mm2 times density over 1e6 is kg per mm. An area of 10000 with density 7.85 gives
  // 0.0785 kg/mm, or 471 kg over 6000 mm.
  EXPECT_NEAR(number(page.LblJuryo), steel.A * L * steel.Density / 1e6, 1e-9) << "kg";
}

// Every caption of the window shows whole in the forms' font: the labels
// and option captions of every page, the headers of the result grids, and
// the tabs, none of which scroll. The sample model is calculated first, so
// that the result pages hold their longest texts (a section size, units).
TEST_F(ResultPagesWindow, NoCaptionOfTheWindowIsCut) {
  // Set before the model is read, so that the captions are measured in the font of the forms and
  // not in the default font of the test run.
  window_->setFont(platform::DesignDefaultFont());
  StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
  platform::ScriptedMessageBoxes boxes;
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath((root_ / "data" / "sample.ZS12").string());
    // Only a file dialog is answered here, so RecentDlgHide is set before the click that reads the
    // file.
    doc_->Session.Settings.RecentDlgHide = 1;
    window_->Files().BtnRead_Click();
  }
  window_->Calc().BtnClc_Click();
  ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  window_->Results().TabPost->setCurrentIndex(ResultPages::kPerMaterialPage);
  // Guards the test's own premise: with an empty section label the width check below would skip it
  // and prove nothing.
  ASSERT_FALSE(window_->Results().PerMaterial().LblZaiBetu[16]->text().isEmpty()) << "the section size";

  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    // isHidden is true only for a label hidden itself, so labels on tabs that are not in front are
    // still measured. Labels without text or with a picture have no caption to cut.
    if (label->isHidden() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    // A wrapping label may use several lines, so its text is laid out in the given width and the
    // height is compared; a label on one line can only run out of width.
    if (label->wordWrap()) {
      EXPECT_LE(metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height(), room.height())
          << label->objectName().toStdString() << " " << label->text().toStdString();
    } else {
      EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
          << label->objectName().toStdString() << " " << label->text().toStdString();
    }
  }
  for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
    if (option->isHidden() || option->text().isEmpty()) continue;
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    // The style returns the area left beside the round indicator. The caption has to fit there,
    // not in the full width of the button.
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    EXPECT_LE(option->fontMetrics().horizontalAdvance(option->text()), room.width())
        << option->objectName().toStdString();
  }
  for (const QTabWidget* tabs : window_->findChildren<QTabWidget*>()) {
    // TabControl can say for each tab whether its caption fits. A plain tab widget is judged as a
    // whole: it begins to scroll when its bar wants more width than the widget has.
    if (const auto* rows = dynamic_cast<const platform::TabControl*>(tabs)) {
      for (int i = 0; i < rows->count(); ++i) {
        EXPECT_TRUE(rows->CaptionFits(i)) << tabs->objectName().toStdString() << " " << i;
      }
    } else {
      EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width()) << tabs->objectName().toStdString() << " scrolls";
    }
  }

  // The result grids' headers, the detail grids with a member and with a
  // frame plane in them.
  auto headersFit = [](const FlexGrid* grid) {
    // Row 0 holds the headings. The row count is checked first, because a grid without results
    // would not show that the page had been filled.
    const FlexGridModel& m = grid->Model();
    ASSERT_GT(m.Rows(), 1) << grid->objectName().toStdString() << " shows results";
    for (int c = 0; c < m.Cols(); ++c) {
      EXPECT_TRUE(grid->TextFits(0, c)) << grid->objectName().toStdString() << " " << m.TextMatrix(0, c);
    }
  };
  ResultPages& pages = window_->Results();
  for (const FlexGrid* grid : {pages.Node().GridNode, pages.Force().GridForce, pages.PerMaterial().GridForce3}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    headersFit(grid);
  }
  DetailPage& detail = pages.Detail();
  pages.TabPost->setCurrentIndex(ResultPages::kDetailPage);
  testsupport::ChooseInDropDown(detail.ComboShosai, 0);
  headersFit(detail.GridNode2);
  headersFit(detail.GridForce2);
  // The same two grids are measured again after a reference node is chosen, because each tab fills
  // them with its own content.
  detail.TabShosai->setCurrentIndex(DetailPage::kGridLinePage);
  testsupport::ChooseInDropDown(detail.ComboToriNode, 0);
  headersFit(detail.GridNode2);
  headersFit(detail.GridForce2);
}

TEST_F(ResultPagesWindow, NodeAndJointHighlightsExcludeEachOtherAndNodeClicksReadFlaggedLabels) {
  window_->Results().Node().ChkNodeImg->setChecked(true);
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkNodeImg, 1);
  // A selected node is planted so that its return to 0 can be seen when the joint box takes over
  // the highlight.
  doc_->View.ResultPages.Sel.selNodeNo = 5;

  window_->Results().Node().ChkSetuLoadImg->setChecked(true);
  EXPECT_FALSE(window_->Results().Node().ChkNodeImg->isChecked());
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkNodeImg, 0);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selNodeNo, 0);
  EXPECT_EQ(doc_->View.ResultPages.Sel.setuLoadImgOn, 1);
  EXPECT_EQ(window_->Results().Node().GridNode->property("HighLight").toInt(), 2);
  EXPECT_EQ(window_->Results().Node().GridSetuLoad->property("HighLight").toInt(), 1);

  // The exclusion is tried in the other direction too: ticking the node box must clear the joint
  // box and its flag in the view state.
  window_->Results().Node().ChkNodeImg->setChecked(true);
  EXPECT_FALSE(window_->Results().Node().ChkSetuLoadImg->isChecked());
  EXPECT_EQ(doc_->View.ResultPages.Sel.setuLoadImgOn, 0);
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkNodeImg, 1);

  FlexGridModel& node = window_->Results().Node().GridNode->Model();
  // No calculation is run in this test; the rows are written by hand, which also allows a label
  // with a letter in front.
  node.SetRows(3);
  node.SetTextMatrix(1, 0, "A12");
  node.SetTextMatrix(2, 0, "7");
  node.SetCurrentCell(1, 3);
  emit window_->Results().Node().GridNode->Click();
  // The node number comes from the digits of the label, so A12 gives 12 although the click was on
  // row 1.
  EXPECT_EQ(doc_->View.ResultPages.Sel.selNodeNo, 12);
  ExpectBlock(node, 1, 1);

  window_->Results().Node().ChkNodeImg->setChecked(false);
  node.SetCurrentCell(2, 3);
  // With the box clear again, a click still stores node 7 but leaves the current selection and the
  // picture as they are.
  w_->redraws = 0;
  emit window_->Results().Node().GridNode->Click();
  EXPECT_EQ(doc_->View.ResultPages.Sel.selNodeNo, 7);
  EXPECT_EQ(node.ColSel(), 3) << "only recorded";
  EXPECT_EQ(w_->redraws, 0);
}

TEST_F(ResultPagesWindow, MaterialPageFillsItsGridAndItsMemberLabelsChooseTheDiagram) {
  Calculate();
  window_->Results().TabPost->setCurrentIndex(3);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selZaiNo, 1);
  // Both members use material 1, so their 2 x 3 points and the header make 7 rows.
  EXPECT_EQ(Force3().Rows(), 7) << "three points per member of two segments";
  EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetu[12]->text(), "柱材");
  EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetu[17]->text(), "無し");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetu[i]->text().toStdString(), doc_->View.ResultPages.LblZaiBetu[i]) << i;
    EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetuEno[i]->text().toStdString(), doc_->View.ResultPages.LblZaiBetuEno[i]) << i;
  }
  EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetuMMaxTan[1]->text().toStdString(), doc_->View.ResultPages.ZaiBetuTitles[3]);

  ImgSetSettings& img = doc_->Session.Settings.ImgSet;
  // The flags start as the opposite of the expected result, three on and the wanted one off, so
  // the click has to change all four.
  img.ChkMoY = img.ChkMoZ = img.ChkSFZ = 1;
  img.ChkSFY = 0;
  // The number is written by hand to fix which member the link leads to. Label 7 belongs to
  // ChkSFY, and the handler takes the member from the label's text.
  window_->Results().PerMaterial().LblZaiBetuEno[7]->setText("2");
  LeftClick(window_->Results().PerMaterial().LblZaiBetuEno[7]);
  EXPECT_EQ(img.ChkSFY, 1);
  EXPECT_EQ(img.ChkMoY + img.ChkMoZ + img.ChkSFZ, 0);
  EXPECT_TRUE(window_->Results().PerMaterial().ChkForce3Img->isChecked());
  EXPECT_EQ(doc_->View.ResultPages.Sel.selForce3ElemNo, 2);
  ExpectBlock(Force3(), 4, 6);

  // Another material forgets the member; a brace material says so.
  MaterialRecord& brace = doc_->Model.Model.Materials.Rec[2];
  brace.Name = "筋交い";
  brace.TrussKind = 2;
  // The entry is added by hand, since no member uses material 2. For the same reason its grid
  // holds only the header.
  window_->Results().PerMaterial().ComboZaiBetu->addItem("2");
  window_->Results().PerMaterial().ComboZaiBetu->setCurrentIndex(1);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selZaiNo, 2);
  EXPECT_EQ(doc_->View.ResultPages.Sel.selForce3ElemNo, 0);
  EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetu[12]->text(), "筋交い");
  EXPECT_EQ(window_->Results().PerMaterial().LblZaiBetu[17]->text(), "ブレース材");
  EXPECT_EQ(Force3().Rows(), 1);
}

TEST_F(ResultPagesWindow, RightButtonOnAResultGridOpensTheCopyPopupForThatGrid) {
  const std::pair<FlexGrid*, int> grids[] = {{window_->Results().Node().GridNode, 0},  {window_->Results().Node().GridSetuLoad, 1},
                                             {window_->Results().Force().GridForce, 2}, {window_->Results().Detail().GridNode2, 3},
                                             {window_->Results().Detail().GridForce2, 4}, {window_->Results().PerMaterial().GridForce3, 5}};
  // The position in the list is the code expected in ResultPopupGrid, which tells the popup's
  // commands which grid was clicked.
  for (const auto& [grid, code] : grids) {
    SCOPED_TRACE(code);
    // -1 is none of the six codes, so a value left from the previous grid cannot pass for a new
    // one.
    window_->Results().ResultPopupGrid = -1;
    // Button 1 is the left button and must change nothing; button 2 is the right one and opens the
    // popup.
    emit grid->MouseDown(1, 0, 300, 300);
    EXPECT_EQ(window_->Results().ResultPopupGrid, -1);
    EXPECT_FALSE(window_->Menus().mnuPopup->isVisible());
    emit grid->MouseDown(2, 0, 300, 300);
    EXPECT_EQ(window_->Results().ResultPopupGrid, code);
    EXPECT_TRUE(window_->Menus().mnuPopup->isVisible());
    // Closed before the next round, whose first check expects no popup after a left click.
    window_->Menus().mnuPopup->hide();
  }
}

TEST_F(ResultPagesWindow, TakeOffPageControlsRefillTheGrid) {
  MakeJointedFrame();
  doc_->Model.Model.Materials.Rec[1].Density = 7.85;
  // Material 0 on one member makes the page ask before it adds up. The answer No is queued before
  // the tab is opened, because the question comes during the change of tab.
  doc_->Model.Model.Elems.Rec[2].Material = 0;
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(MsgAnswer::No);
    window_->TabMain->setCurrentIndex(2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "材料番号０が使われています。材料集計を続けますか？");
    // After No the grid keeps only its header row.
    EXPECT_EQ(window_->Results().TakeOff().GridShuukei->Model().Rows(), 1);
  }
  // Leaving the page is necessary: setting the tab index it already has would emit no change, and
  // the page would not be filled again.
  window_->TabMain->setCurrentIndex(0);
  doc_->Model.Model.Elems.Rec[2].Material = 1;
  window_->Results().TakeOff().OptShuukei[0]->setChecked(true);
  window_->Results().TakeOff().ChkSumSoukei->setChecked(false);
  window_->TabMain->setCurrentIndex(2);
  const FlexGridModel& grid = window_->Results().TakeOff().GridShuukei->Model();
  EXPECT_EQ(grid.Rows(), 2) << "one material";

  window_->Results().TakeOff().ChkSumSoukei->setChecked(true);
  // Ticking the total adds one row below the material, so it stands in row 2, after the header and
  // the single material row.
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(2, 0), "総計");
  window_->Results().TakeOff().ComboSumLen->setCurrentIndex(2);
  // The unit choosers also rewrite the headings: the length unit shows in column 6 and the mass
  // unit in column 8.
  EXPECT_EQ(grid.TextMatrix(0, 6), "長さ(mm)");
  window_->Results().TakeOff().ComboSumJuryo->setCurrentIndex(1);
  EXPECT_EQ(grid.TextMatrix(0, 8), "質量(t)");
  window_->Results().TakeOff().OptShuukei[1]->setChecked(true);
  // The beam is 4000 long and the column has a different length, so the two cannot share a row:
  // header, two lengths and total make 4.
  EXPECT_EQ(grid.Rows(), 4) << "two member lengths and the total";
  window_->Results().TakeOff().TxtSumYuko->setText("5");
  // The typed text reaches the settings as a number, and the refill that follows must leave the
  // box showing what was typed.
  EXPECT_EQ(doc_->Session.Settings.MainPage.TxtSumYuko, 5);
  EXPECT_EQ(window_->Results().TakeOff().TxtSumYuko->text(), "5");
}

}  // namespace
}  // namespace frame
