// The section window's modes and the states that follow the results,
// headless: an edit option ends every other mode with its option (the
// picture's pan or zoom, the grid and mesh edits with their release
// options); the results page, the registration and the output panel are
// offered only while there are results of the section shown; an outline
// that cannot be used is told in the check's own words and where.

#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/qt/picture_box.h"
#include "section/analysis/section_calculation.h"
#include "section/files/section_files.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/picture/picture_pane.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorModesTest : public VesnorWindowTest {
 protected:
  bool On(std::string_view option) { return W().Get<QRadioButton>(option)->isChecked(); }
  bool ResultsPageOffered() { return W().Tab1->isTabEnabled(2); }
  // An open outline of three sides, typed as a polyline.
  void DrawOpenOutline() {
    Choose("OptElemGen(1)");
    Type("TxtElemGenZahyoX(0)", "0");
    Type("TxtElemGenZahyoY(0)", "0");
    for (const auto& [x, y] : {std::pair{"100", "0"}, {"100", "60"}, {"0", "60"}}) {
      Type("TxtElemGenZahyoX(1)", x);
      Type("TxtElemGenZahyoY(1)", y);
      ASSERT_TRUE(W().RunCommand("edit.generate"));
    }
  }
};

TEST_F(VesnorModesTest, AnEditOptionEndsEveryOtherModeWithItsOption) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  // The release options stand chosen from the start.
  EXPECT_TRUE(On("OptGMod(2)"));
  EXPECT_TRUE(On("OptMeshEdit(2)"));

  // The picture's pan, then a generation option: the pan's option goes.
  Choose("OptImgMode(0)");
  ASSERT_EQ(D().View.Edit.ImgMode, 1);
  Choose("OptElemGen(0)");
  EXPECT_FALSE(On("OptImgMode(0)"));
  EXPECT_EQ(D().View.Edit.ImgMode, 0);
  EXPECT_EQ(D().View.Edit.GenKind, "R");

  // A grid edit ends the generation; the picture's zoom then releases the
  // grid edit and keeps its own option.
  W().Tab1->setCurrentIndex(1);
  ASSERT_TRUE(HasPlacedGrid(D().Model.Mesh));
  EXPECT_FALSE(On("OptElemGen(0)"));
  Choose("OptGMod(0)");
  ASSERT_EQ(D().View.Edit.MeshEditKind, "GridMove");
  Choose("OptImgMode(1)");
  EXPECT_TRUE(On("OptGMod(2)"));
  EXPECT_TRUE(On("OptImgMode(1)"));
  EXPECT_EQ(D().View.Edit.ImgMode, 2);
  EXPECT_EQ(D().View.Edit.MeshEditKind, "");

  // A mesh edit releases a grid edit; a page change ends both and the
  // picture's mode.
  Choose("OptGMod(1)");
  EXPECT_FALSE(On("OptImgMode(1)"));
  Choose("OptMeshEdit(1)");
  EXPECT_TRUE(On("OptGMod(2)"));
  EXPECT_EQ(D().View.Edit.MeshEditKind, "NodeMove");
  Choose("OptImgMode(0)");
  W().Tab1->setCurrentIndex(0);
  EXPECT_TRUE(On("OptMeshEdit(2)"));
  EXPECT_FALSE(On("OptImgMode(0)"));
  EXPECT_EQ(D().View.Edit.ImgMode, 0);
  EXPECT_EQ(D().View.Edit.MeshEditKind, "");
  EXPECT_EQ(W().focusWidget(), static_cast<QWidget*>(W().Picture().Pic1));
}

TEST_F(VesnorModesTest, APanOrZoomDragShowsItsPointerUntilTheButtonGoesUp) {
  Start(StageSample("sample_box.ZC12"));
  platform::PictureBox* pic = W().Picture().Pic1;
  const auto pointer = [pic] { return pic->testAttribute(Qt::WA_SetCursor) ? pic->cursor().shape() : Qt::ArrowCursor; };
  Choose("OptImgMode(0)");
  W().Picture().Pic1_MouseDown(1, 10, 10);
  EXPECT_EQ(pointer(), Qt::ClosedHandCursor);
  W().Picture().Pic1_MouseUp(1, 20, 10);
  EXPECT_EQ(pointer(), Qt::ArrowCursor);
  Choose("OptImgMode(1)");
  W().Picture().Pic1_MouseDown(1, 10, 10);
  EXPECT_EQ(pointer(), Qt::CrossCursor);
  W().Picture().Pic1_MouseUp(1, 12, 12);
  // The middle button pans in every mode.
  Choose("OptElemGen(0)");
  W().Picture().Pic1_MouseDown(4, 10, 10);
  EXPECT_EQ(pointer(), Qt::ClosedHandCursor);
  W().Picture().Pic1_MouseUp(4, 10, 10);
  EXPECT_EQ(pointer(), Qt::ArrowCursor);
}

TEST_F(VesnorModesTest, TheResultsPageAndTheRegistrationFollowTheResults) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_FALSE(ResultsPageOffered());
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_TRUE(ResultsPageOffered());
  EXPECT_EQ(W().Tab1->currentIndex(), 2);
  QWidget* registration = W().Control("BtnZaiRec");
  EXPECT_TRUE(registration->isEnabled());

  // A generation option withdraws the registration while the results stay
  // on show; a calculation offers it again.
  W().Tab1->setCurrentIndex(0);
  Choose("OptElemGen(0)");
  ASSERT_TRUE(D().Model.Result.Valid);
  EXPECT_FALSE(registration->isEnabled());
  EXPECT_FALSE(W().RunCommand("output.register"));
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_TRUE(registration->isEnabled());

  // An input changed: no results, no results page, and taking it away is
  // no undo step of the user's.
  W().Tab1->setCurrentIndex(0);
  const std::int16_t steps = D().Session.Undo.UndoPos;
  Type("TxtLen", "500");
  EXPECT_FALSE(D().Model.Result.Valid);
  EXPECT_FALSE(ResultsPageOffered());
  EXPECT_EQ(D().Session.Undo.UndoPos, steps + 1);  // the length's own step
}

TEST_F(VesnorModesTest, ThePointerOverTheTabsClosesTheOutputPanel) {
  StartCalculated();
  QWidget* panel = W().Control("PicOutPutBtn");
  ASSERT_TRUE(W().RunCommand("output.panel"));
  ASSERT_TRUE(panel->isVisible());
  const QPointF at(20, 10);
  QMouseEvent move(QEvent::MouseMove, at, W().Tab1->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(W().Tab1, &move);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(VesnorModesTest, AnOutlineThatCannotBeUsedIsToldInTheChecksOwnWords) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  DrawOpenOutline();
  ASSERT_TRUE(boxes.Shown().empty());

  // The grid of the mesh page cannot be laid on it: the shape page again.
  W().Tab1->setCurrentIndex(1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const platform::MsgShown grid = boxes.Shown()[0];
  EXPECT_EQ(grid.title, "外周要素チェック");
  EXPECT_EQ(grid.text.rfind(std::string("外周要素の認識に不正がありました．同一点許容値を見直してみてください．\n"), 0), 0u) << grid.text;
  EXPECT_NE(grid.text.find("点(0, 0)"), std::string::npos) << grid.text;  // the open end
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_FALSE(W().Calc().BtnMesh->isEnabled());

  // The line integral refuses it with the critical icon.
  boxes.Clear();
  W().Calc().TabClc->setCurrentIndex(1);
  EXPECT_FALSE(W().Calc().BtnClc_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const platform::MsgShown strips = boxes.Shown()[0];
  EXPECT_EQ(strips.title, "断面性能計算(線積分方式）");
  EXPECT_EQ(strips.icon, platform::MsgIcon::Error);
  EXPECT_EQ(strips.text.rfind(std::string("断面形状が閉じていないか不正な島要素が含まれていますので処理を中止します。\n"), 0), 0u) << strips.text;
  EXPECT_FALSE(D().Model.Result.Valid);
}

TEST_F(VesnorModesTest, AnOutlineReadThatTurnedInvalidIsToldOnTheShapePageWithoutAGrid) {
  // A valid section with its grid on the mesh page.
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Tab1->setCurrentIndex(1);
  ASSERT_GT(D().Model.Mesh.GridNX, 0);
  // The same window reads an open outline saved before.
  const std::string folder = (Root() / "data").string();
  {
    SectionDoc open;
    open.Model.Shape.AddLine(0, 0, 100, 0);
    open.Model.Shape.AddLine(100, 0, 100, 60);
    open.Model.Shape.AddLine(100, 60, 0, 60);
    SaveSectionFile(open.Model, open.Session, folder, "open.ZC12");
  }
  boxes.Clear();
  ASSERT_TRUE(W().Files().OpenDataFile(folder, "open.ZC12", true));
  ASSERT_GE(boxes.Shown().size(), 1u);
  const platform::MsgShown check = boxes.Shown()[0];
  EXPECT_EQ(check.title, "形状チェック");
  EXPECT_EQ(check.text.rfind(std::string("外周形状が閉じていないか不正な島要素が含まれています。\n"), 0), 0u) << check.text;
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_EQ(D().Model.Mesh.GridNX, 0);
  EXPECT_EQ(D().Session.ShapeErrState, 1);
}

}  // namespace
}  // namespace section
