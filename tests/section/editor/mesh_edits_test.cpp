// The grid and mesh edits: refinement keeps the element areas' sum and the
// corners' order, the node and element counts grow as each split says;
// grid lines move only between their neighbours; a node dragged across an
// opposite side is taken back, and a pointer far outside cannot overflow
// the internal units.

#include <gtest/gtest.h>

#include <random>

#include "section/editor/mesh_edits.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

// One convex quadrilateral element of nodes 1..4 (corners counter-clockwise);
// boundaryNodes of them lie on the outline, numbered first.
void QuadMesh(SectionMesh& m, const std::int32_t (&xy)[4][2], int boundaryNodes) {
  for (int i = 1; i <= 4; ++i) m.Nodes[i] = MeshNode{xy[i - 1][0], xy[i - 1][1], i};
  m.NodeCnt = 4;
  m.BndNodeCnt = boundaryNodes;
  m.ElemCnt = 1;
  m.Elems[1].node = {0, 1, 2, 3, 4};
  m.SetElemCentre(1);
}

TEST(SectionMeshEdits, RefinementKeepsTheAreaAndTheCornerOrder) {
  std::mt19937 rng(27116);
  std::uniform_int_distribution<std::int32_t> jitter(-100000, 100000);  // up to 0.5 mm after the quarter
  for (int round = 0; round < 60; ++round) {
    // A convex quadrilateral near a 5 mm x 3 mm rectangle.
    const std::int32_t xy[4][2] = {{0 + jitter(rng) / 4, 0 + jitter(rng) / 4},
                                   {250000 + jitter(rng) / 4, 0 + jitter(rng) / 4},
                                   {250000 + jitter(rng) / 4, 150000 + jitter(rng) / 4},
                                   {0 + jitter(rng) / 4, 150000 + jitter(rng) / 4}};
    const bool edge = round % 2 == 0;
    SCOPED_TRACE("round " + std::to_string(round) + (edge ? " edge split" : " interior split"));
    test::EditorDoc t;
    // Two boundary nodes make edge 1-2 the one base edge; four make three.
    QuadMesh(t.doc.Model.Mesh, xy, edge ? 2 : 4);
    const double before = ElementArea(t.doc.Model.Mesh, 1);
    ASSERT_GT(before, 0);
    // The pointer near the base edge asks for the edge split where there is one.
    const double px = (xy[0][0] + xy[1][0]) / 2.0 / kIntScale, py = (xy[0][1] + xy[1][1]) / 2.0 / kIntScale + 0.1;
    RefinePick(t.doc.View.Edit, t.doc.Model.Mesh, 1, px, py);
    EXPECT_EQ(t.doc.View.Edit.RefineInterior, !edge);
    t.doc.View.Edit.HitGridLine = 1;
    t.doc.Model.Result.Valid = true;
    ASSERT_TRUE(RefineElement(t.doc.Model, t.doc.View.Edit, t.record));
    EXPECT_EQ(t.doc.Model.Mesh.NodeCnt, 8);
    EXPECT_EQ(t.doc.Model.Mesh.ElemCnt, edge ? 4 : 5);
    double after = 0;
    for (int e = 1; e <= t.doc.Model.Mesh.ElemCnt; ++e) {
      const double a = ElementArea(t.doc.Model.Mesh, e);
      EXPECT_GT(a, 0) << "element " << e;
      after += a;
      double cx = 0;
      for (int c = 1; c <= 4; ++c) cx += t.doc.Model.Mesh.Nodes[t.doc.Model.Mesh.Elems[e].node[c]].x / 4.0;
      EXPECT_DOUBLE_EQ(t.doc.Model.Mesh.Elems[e].cx, cx);
    }
    EXPECT_EQ(after, before);  // whole internal units: the split is exact
    EXPECT_EQ(t.UndoSteps(), 1);
    EXPECT_FALSE(t.doc.Model.Result.Valid);
    if (edge) {
      // The base edge gains its two nodes at its thirds.
      EXPECT_NEAR(t.doc.Model.Mesh.Nodes[5].x, xy[0][0] + (xy[1][0] - xy[0][0]) / 3.0, 0.5);
      EXPECT_NEAR(t.doc.Model.Mesh.Nodes[6].x, xy[0][0] + 2 * (xy[1][0] - xy[0][0]) / 3.0, 0.5);
    }
  }
}

TEST(SectionMeshEdits, RefinementStopsAtTheMeshLimits) {
  test::EditorDoc t;
  const std::int32_t xy[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  QuadMesh(t.doc.Model.Mesh, xy, 4);
  t.doc.View.Edit.HitGridLine = 1;
  RefinePick(t.doc.View.Edit, t.doc.Model.Mesh, 1, 0.001, 0.001);
  t.doc.Model.Mesh.NodeCnt = kMaxMeshNodes - 4;
  EXPECT_FALSE(RefineElement(t.doc.Model, t.doc.View.Edit, t.record));
  t.doc.Model.Mesh.NodeCnt = 4;
  t.doc.Model.Mesh.ElemCnt = kMaxMeshElems - 4;
  EXPECT_FALSE(RefineElement(t.doc.Model, t.doc.View.Edit, t.record));
  t.doc.Model.Mesh.ElemCnt = 1;
  t.doc.View.Edit.HitGridLine = 2;
  EXPECT_FALSE(RefineElement(t.doc.Model, t.doc.View.Edit, t.record));
  EXPECT_EQ(t.UndoSteps(), 0);
}

TEST(SectionMeshEdits, GridLinesMoveOnlyBetweenTheirNeighbours) {
  test::EditorDoc t;
  SectionMesh& m = t.doc.Model.Mesh;
  m.GridNX = 3;
  m.GridX[0] = 0, m.GridX[1] = 50000, m.GridX[2] = 100000, m.GridX[3] = 150000;
  m.GridNY = 1;
  m.GridY[0] = 0, m.GridY[1] = 50000;
  m.ElemCnt = 3;
  EXPECT_FALSE(MoveGridLine(t.doc.Model, t.record, GridAxis::X, 1, 2.0));  // on its neighbour
  EXPECT_FALSE(MoveGridLine(t.doc.Model, t.record, GridAxis::X, 1, 2.5));  // beyond it
  EXPECT_FALSE(MoveGridLine(t.doc.Model, t.record, GridAxis::X, 0, 0.5));  // the outermost line
  EXPECT_FALSE(MoveGridLine(t.doc.Model, t.record, GridAxis::Y, 1, 0.5));
  EXPECT_EQ(t.UndoSteps(), 0);
  EXPECT_EQ(m.ElemCnt, 3);
  EXPECT_TRUE(MoveGridLine(t.doc.Model, t.record, GridAxis::X, 1, 1.23457));
  EXPECT_EQ(m.GridX[1], 61728);  // 61728.5 rounds to the even neighbour
  EXPECT_EQ(m.ElemCnt, 0);
  EXPECT_FALSE(DeleteGridLine(t.doc.Model, t.record, GridAxis::X, 3));
  EXPECT_TRUE(DeleteGridLine(t.doc.Model, t.record, GridAxis::X, 2));
  EXPECT_EQ(m.GridNX, 2);
  EXPECT_EQ(m.GridX[2], 150000);
  EXPECT_EQ(t.UndoSteps(), 2);
}

TEST(SectionMeshEdits, ANodeDraggedAcrossAnOppositeSideGoesBack) {
  test::EditorDoc t;
  SectionMesh& m = t.doc.Model.Mesh;
  // Two squares side by side sharing nodes 2 and 5.
  test::TwoSquares(m);
  t.doc.Model.Shape.Extent = ShapeExtent{2, 1, 0, 0, 1, 0.5, 1.2};

  ASSERT_TRUE(BeginNodeDrag(t.doc.Model.Mesh, t.doc.View.Edit.Drag, t.record, 5));
  EXPECT_TRUE(MoveDraggedNode(t.doc.Model, t.doc.View.Edit.Drag, 1.2, 0.9));
  EXPECT_TRUE(EndNodeDrag(t.doc.Model, t.doc.View.Edit.Drag, t.record));
  EXPECT_EQ(m.Nodes[5].x, 60000);
  EXPECT_DOUBLE_EQ(m.Elems[1].cx, (0 + 50000 + 60000 + 0) / 4.0);
  EXPECT_EQ(t.UndoSteps(), 1);

  // Below the opposite side of both squares: the drag is taken back whole.
  ASSERT_TRUE(BeginNodeDrag(t.doc.Model.Mesh, t.doc.View.Edit.Drag, t.record, 5));
  EXPECT_FALSE(MoveDraggedNode(t.doc.Model, t.doc.View.Edit.Drag, 1.0, -0.5));
  EXPECT_FALSE(EndNodeDrag(t.doc.Model, t.doc.View.Edit.Drag, t.record));
  EXPECT_EQ(m.Nodes[5].x, 60000);
  EXPECT_EQ(m.Nodes[5].y, 45000);
  EXPECT_EQ(t.UndoSteps(), 1);

  // A pointer a million kilometres away stays on the shape's extent.
  ASSERT_TRUE(BeginNodeDrag(t.doc.Model.Mesh, t.doc.View.Edit.Drag, t.record, 4));
  MoveDraggedNode(t.doc.Model, t.doc.View.Edit.Drag, 1e12, -1e12);
  EXPECT_EQ(m.Nodes[4].x, 100000);
  EXPECT_EQ(m.Nodes[4].y, 0);
  EXPECT_FALSE(BeginNodeDrag(t.doc.Model.Mesh, t.doc.View.Edit.Drag, t.record, 7));  // no such node
  EXPECT_FALSE(EndNodeDrag(t.doc.Model, t.doc.View.Edit.Drag, t.record));
}

}  // namespace
}  // namespace section
