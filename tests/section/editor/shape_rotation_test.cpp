// The rotate command: every element turned about the centroid of the
// result record, exactly on quarter turns, arcs' angles turned with them,
// the dimension lines gone; an angle of 0 or no number changes nothing and
// leaves no undo step.

#include <gtest/gtest.h>

#include <cmath>

#include "section/editor/shape_rotation.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

void RotationFixture(SectionDoc& d) {
  d.Model.Shape.AddLine(100, 0, 0, 100);
  d.Model.Shape.AddArc(CompleteArc(10 * std::cos(300 * 3.14159265358979 / 180), 10 * std::sin(300 * 3.14159265358979 / 180), 0, 0,
                             10 * std::cos(350 * 3.14159265358979 / 180), 10 * std::sin(350 * 3.14159265358979 / 180)));
  d.Model.Shape.AddCircle(50, -20, 4);
  d.Model.Dims.Add(DimLine{0, 0, 100, 0, 0, -10, 100, -10, "L", "100"});
}

TEST(SectionShapeRotation, AQuarterTurnAboutTheOriginIsExact) {
  test::EditorDoc t;
  RotationFixture(t.doc);
  ASSERT_TRUE(RotateShape(t.doc.Model, t.doc.View.Edit, t.record, "90", t.steps));
  const ShapeElemTable& s = t.doc.Model.Shape;
  EXPECT_EQ(s.Lines[1], (ShapeLine{0, 100, -100, 0, 0}));
  EXPECT_EQ(s.Circles[1].cx, 20);
  EXPECT_EQ(s.Circles[1].cy, 50);
  EXPECT_EQ(s.Circles[1].r, 4);
  EXPECT_NEAR(s.Arcs[1].ang1, 390, 1e-9);  // the topology pass brings these into range
  EXPECT_NEAR(s.Arcs[1].ang2, 440, 1e-9);
  EXPECT_EQ(t.doc.Model.Dims.DimCount, 0);
  EXPECT_EQ(t.UndoSteps(), 1);
  EXPECT_EQ(t.outlinePasses, 1);
  EXPECT_EQ(t.gridPlacements, 1);
  EXPECT_TRUE(t.doc.Session.DataChanged);
}

TEST(SectionShapeRotation, TurnsAboutTheCentroidOfTheResults) {
  test::EditorDoc t;
  RotationFixture(t.doc);
  t.doc.Model.Result.ZusinX = 50;
  t.doc.Model.Result.ZusinY = 50;
  ASSERT_TRUE(RotateShape(t.doc.Model, t.doc.View.Edit, t.record, "180", t.steps));
  EXPECT_EQ(t.doc.Model.Shape.Lines[1], (ShapeLine{0, 100, 100, 0, 0}));
  ASSERT_TRUE(RotateShape(t.doc.Model, t.doc.View.Edit, t.record, "30", t.steps));
  const ShapeLine& l = t.doc.Model.Shape.Lines[1];
  EXPECT_NEAR(std::hypot(l.x1 - 50, l.y1 - 50), std::hypot(50.0, 50.0), 1e-12);
  EXPECT_NEAR(std::atan2(l.y1 - 50, l.x1 - 50) * 180 / 3.14159265358979323846, 135 + 30, 1e-9);
}

TEST(SectionShapeRotation, NoAngleNoTurnAndNoUndoStep) {
  for (const char* text : {"0", "", "abc", "0.0"}) {
    SCOPED_TRACE(text);
    test::EditorDoc t;
    RotationFixture(t.doc);
    EXPECT_FALSE(RotateShape(t.doc.Model, t.doc.View.Edit, t.record, text, t.steps));
    EXPECT_EQ(t.doc.Model.Shape.Lines[1], (ShapeLine{100, 0, 0, 100, 0}));
    EXPECT_EQ(t.doc.Model.Dims.DimCount, 1);
    EXPECT_EQ(t.UndoSteps(), 0);
  }
}

}  // namespace
}  // namespace section
