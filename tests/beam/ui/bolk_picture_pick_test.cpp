// Clicks on the beam picture choosing rows of the input page shown, headless:
// a node's row on the node page, its element or the span's material on the
// material page, a moving condition's row on its page, and the dragging of
// base points switched on and off from the moving-condition page.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "beam/document/beam_model_ops.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/ui/picture/picture_pane.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkPicturePickTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->show();
    ASSERT_GE(doc_->Model.Nodes.Count, 3);
  }
  PicturePane& Pane() { return window_->Picture(); }
  InputPages& Input() { return window_->Input(); }
  void ShowPage(int page) {
    window_->TabMain->setCurrentIndex(page);
    Pane().DspPicBolk();
    ASSERT_TRUE(Pane().State().Frame);
  }
  void Press(double x, int button = 1) {
    Pane().PicBolk_MouseDown(button, 0, x, Pane().State().Frame->BeamY);
  }
  void Release(double x, int button = 1) {
    Pane().PicBolk_MouseUp(button, 0, x, Pane().State().Frame->BeamY);
  }
  double NodeX(int i) const { return doc_->Model.Nodes.Rec[i].X; }
};

TEST_F(BolkPicturePickTest, AClickAtANodeSelectsItsRowOnTheNodePage) {
  ShowPage(InputPages::kNodePage);
  const BeamModel before = doc_->Model;
  for (int node : {2, 1, static_cast<int>(doc_->Model.Nodes.Count)}) {
    SCOPED_TRACE(node);
    Press(NodeX(node));
    Release(NodeX(node));
    grid_edit::GridRowEditor& editor = Input().Nodes().Editor();
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.Editor().EditKey(), node);
    EXPECT_EQ(Input().Nodes().GridModel.Row(), node - 1);
    EXPECT_EQ(Input().Nodes().TxtPos->text().toDouble(), NodeX(node));
  }
  // Choosing a row changes nothing in the model.
  Input().Nodes().Editor().Set(0);
  EXPECT_TRUE(doc_->Model == before);
}

TEST_F(BolkPicturePickTest, OnTheMaterialPageANodeChoosesItsElementAndASpanItsMaterial) {
  ShowPage(InputPages::kMaterialPage);
  MaterialPage& materials = Input().Materials();
  Press(NodeX(2));
  Release(NodeX(2));
  ASSERT_TRUE(materials.Editor().IsOpen());
  EXPECT_EQ(materials.Editor().Editor().EditKey(), 2);
  const int last = doc_->Model.Nodes.Count;
  Press(NodeX(last));
  Release(NodeX(last));
  EXPECT_EQ(materials.Editor().Editor().EditKey(), last - 1) << "the last node has no element of its own";
  // A span: its material comes to the front of the material table.
  doc_->Model.Nodes.Rec[1].MaterialNo = 3;
  const double mid = (NodeX(1) + NodeX(2)) / 2;
  Press(mid);
  Release(mid);
  EXPECT_FALSE(materials.Editor().IsOpen());
  EXPECT_EQ(doc_->Model.Materials.Current, 3);
  EXPECT_EQ(materials.MaterialModel.LeftCol(), 3);
}

TEST_F(BolkPicturePickTest, MovingConditionsAreChosenUnlessTheirBasePointsAreDragged) {
  // One condition on base point 1, between nodes 1 and 2.
  doc_->Model.MoveNodes.Count = 1;
  doc_->Model.MoveNodes.Rec[1] = MoveNode{};
  doc_->Model.MoveNodes.Rec[1].BaseNo = 1;
  doc_->Model.MoveNodes.Rec[1].Distance = 0;
  doc_->Model.MoveNodes.BaseX[1] = (NodeX(1) + NodeX(2)) / 2;
  window_->DspGridNode();
  ShowPage(InputPages::kMovePage);
  MovePage& moves = Input().Moves();
  const double at = doc_->Model.MoveNodes.BaseX[1];
  Press(at);
  Release(at);
  ASSERT_TRUE(moves.Editor().IsOpen());
  EXPECT_EQ(moves.Editor().Editor().EditKey(), 1);
  moves.Editor().Set(0);

  // The base-point drag: the press takes the condition instead of its row,
  // the drag moves the base point; a right press ends the mode on the page.
  moves.OptMvNodeImg[1]->setChecked(true);
  EXPECT_TRUE(Pane().State().BaseMove);
  platform::ScriptedMessageBoxes boxes;
  Press(at);
  EXPECT_FALSE(moves.Editor().IsOpen());
  const double to = (NodeX(2) + NodeX(3)) / 2;
  Pane().PicBolk_MouseMove(1, 0, to, Pane().State().Frame->BeamY);
  Release(to);
  // Where the pointer went, to the snap pitch.
  EXPECT_NEAR(doc_->Model.MoveNodes.BaseX[1], to, (NodeX(3) - NodeX(2)) / 4);
  Press(to, 2);
  EXPECT_FALSE(Pane().State().BaseMove);
  EXPECT_TRUE(moves.OptMvNodeImg[0]->isChecked());
}

}  // namespace
}  // namespace beam
