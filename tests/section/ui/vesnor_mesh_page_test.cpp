// The mesh page after the mesh command: a mesh with two live nodes at one
// point told once per mesh command, the calculation button off while such
// a mesh stands and on again for a sound one, and the results cleared by a
// new mesh.

#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "section/analysis/section_calculation.h"
#include "section/files/section_files.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorMeshPageTest : public VesnorWindowTest {};

TEST_F(VesnorMeshPageTest, TwoNodesAtOnePointAreToldOnceAndKeepTheCalculationOff) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  W().Tab1->setCurrentIndex(1);
  ASSERT_TRUE(c.BtnMesh_Click());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_TRUE(c.BtnClc->isEnabled());

  // The last live node dragged onto node 1, as a node move can leave it.
  SectionMesh& m = D().Model.Mesh;
  std::int32_t last = m.NodeCnt;
  while (m.Nodes[last].no < 1) --last;
  ASSERT_GT(last, 1);
  auto collide = [&] {
    m.Nodes[last].x = m.Nodes[1].x;
    m.Nodes[last].y = m.Nodes[1].y;
  };
  collide();
  W().ReDraw();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "メッシュ作成");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].text, "重複した節点(1-" + std::to_string(last) +
                                       ")が見つかりました。グリッドピッチ精度を変更するかグリッドの編集機能で\r\n"
                                       "グリッドの位置を移動してから再度メッシュ作成を実行してください。");
  EXPECT_FALSE(c.BtnClc->isEnabled());
  EXPECT_FALSE(W().RunCommand("calc.run"));
  // Drawn again (a zoom, a page change): marked again, told no more.
  W().ReDraw();
  W().Tab1->setCurrentIndex(0);
  W().Tab1->setCurrentIndex(1);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(c.BtnClc->isEnabled());

  // A new mesh command: a sound mesh turns the button on; the same fault
  // afterwards is told again.
  ASSERT_TRUE(c.BtnMesh_Click());
  EXPECT_TRUE(c.BtnClc->isEnabled());
  EXPECT_EQ(boxes.Shown().size(), 1u);
  collide();
  W().ReDraw();
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_FALSE(c.BtnClc->isEnabled());
  // The mesh gone with a new grid: the button comes back.
  c.HScrSeido->setValue(c.HScrSeido->value() + 1);
  EXPECT_EQ(m.ElemCnt, 0);
  EXPECT_TRUE(c.BtnClc->isEnabled());
}

TEST_F(VesnorMeshPageTest, AMeshClearsTheResults) {
  StartCalculated();
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(W().Calc().BtnMesh_Click());
  EXPECT_FALSE(D().Model.Result.Valid);
  EXPECT_GT(D().Model.Mesh.ElemCnt, 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

// The mesh button stands for a grid: off at start-up and for a section
// read without one until the mesh page lays it; on at once for a section
// read with its grid, which keeps the lines as they were saved (one moved
// by hand stays moved) and is not laid afresh by the mesh page.
TEST_F(VesnorMeshPageTest, TheMeshButtonGoesWithTheGridOfTheSection) {
  Start();
  EXPECT_FALSE(W().Calc().BtnMesh->isEnabled()) << "no grid before a section";

  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_EQ(D().Model.Mesh.GridNX, 0) << "the sample holds no grid";
  EXPECT_FALSE(W().Calc().BtnMesh->isEnabled());
  W().Tab1->setCurrentIndex(1);
  ASSERT_GT(D().Model.Mesh.GridNX, 2);
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled()) << "the mesh page laid the grid";

  // A line moved by hand, saved with the section and read again.
  const std::int32_t moved = D().Model.Mesh.GridX[1] + (D().Model.Mesh.GridX[2] - D().Model.Mesh.GridX[1]) / 3;
  D().Model.Mesh.GridX[1] = moved;
  const std::int32_t lines = D().Model.Mesh.GridNX;
  SaveSectionFile(D().Model, D().Session, Data("").string(), "with_grid.ZC12");
  Start(Data("with_grid.ZC12").string());
  EXPECT_EQ(D().Model.Mesh.GridNX, lines);
  EXPECT_EQ(D().Model.Mesh.GridX[1], moved);
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled()) << "a grid read with the section can be meshed at once";
  EXPECT_FALSE(D().Session.DataChanged) << "reading is no change";
  W().Tab1->setCurrentIndex(1);
  EXPECT_EQ(D().Model.Mesh.GridX[1], moved) << "the mesh page keeps the grid read";
  ASSERT_TRUE(W().Calc().BtnMesh_Click());
  EXPECT_GT(D().Model.Mesh.ElemCnt, 0);
}

}  // namespace
}  // namespace section
