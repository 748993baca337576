// The create command from typed coordinates: what each kind appends, from
// the snap base point, and the inputs that append nothing and leave no
// undo step (empty boxes, coinciding points, a radius of 0 or below).

#include <gtest/gtest.h>

#include "section/editor/element_generation.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

// One row is one press of the command on a fresh document. Whether something was made and whether
// it was refused are separate flags, because an empty box appends nothing without a refusal text
// (false, false), while a radius of 0 appends nothing and gives one (false, true).
struct TypedCase {
  const char* what;
  const char* kind;
  TypedCoordinates boxes;
  double ox, oy;           // the snap base point
  int lines, circles;      // what the table holds afterwards
  bool made;
  bool refused;
};

// A rectangle needs no width: from (10, 0) to (10, 50) it still counts four lines. A segment whose
// two points coincide counts none. For a circle the third box is the radius, so "0" is refused
// there although the fourth box holds "7".
const TypedCase kTypedCases[] = {
    {"a rectangle", "R", {"0", "0", "100", "50"}, 0, 0, 4, 0, true, false},
    {"a flat rectangle: two sides of length 0", "R", {"10", "0", "10", "50"}, 0, 0, 4, 0, true, false},
    {"one segment", "L", {"0", "0", "30", "40"}, 0, 0, 1, 0, true, false},
    {"a circle from the base point", "C", {"0", "0", "20", "0"}, 100, 50, 0, 1, true, false},
    {"a radius of 0", "C", {"5", "5", "0", "7"}, 0, 0, 0, 0, false, true},
    {"a negative radius", "C", {"5", "5", "-3", "0"}, 0, 0, 0, 0, false, true},
    {"an empty box", "R", {"", "0", "100", "50"}, 0, 0, 0, 0, false, false},
    {"an empty radius", "C", {"0", "0", "", ""}, 0, 0, 0, 0, false, false},
    {"coinciding points", "L", {"3", "4", "3", "4"}, 0, 0, 0, 0, false, false},
    {"no kind chosen", "", {"0", "0", "1", "1"}, 0, 0, 0, 0, false, false},
};

TEST(SectionElementGeneration, EachKindAppendsItsElementsOrNothingAtAll) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.what);
    test::EditorDoc t;
    t.doc.View.Edit.GenKind = c.kind;
    t.doc.View.Edit.OriginX = c.ox;
    t.doc.View.Edit.OriginY = c.oy;
    // A valid result, three mesh elements and a grid are planted first, so that the checks below
    // can tell data that was cleared from data that was never there.
    t.doc.Model.Result.Valid = true;
    t.doc.Model.Mesh.ElemCnt = 3;
    t.doc.Model.Mesh.GridNX = 2;
    const GenerationOutcome out = BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, c.boxes, t.steps);
    EXPECT_EQ(out.Made, c.made);
    EXPECT_EQ(out.Refusal.empty(), !c.refused);
    EXPECT_EQ(t.doc.Model.Shape.LineCount, c.lines);
    EXPECT_EQ(t.doc.Model.Shape.CircleCount, c.circles);
    // An edit that changed nothing leaves no undo step and keeps what was shown.
    EXPECT_EQ(t.UndoSteps(), c.made ? 1 : 0);
    // A new shape makes the old results, mesh and grid stale, so the element count goes from 3 to
    // 0 and the grid from 2 to 0. A command that made nothing must leave all three as they were.
    EXPECT_EQ(t.doc.Model.Result.Valid, !c.made);
    EXPECT_EQ(t.doc.Model.Mesh.ElemCnt, c.made ? 0 : 3);
    EXPECT_EQ(t.doc.Model.Mesh.GridNX, c.made ? 0 : 2);
    EXPECT_EQ(t.doc.Session.DataChanged, c.made);
    // The outline pass runs once for the whole command and not once for each line: a rectangle
    // appends four lines and still asks for one pass.
    EXPECT_EQ(t.outlinePasses, c.made ? 1 : 0);
  }
}

// The base point (10, -5) is added to every typed corner: (0, 0) becomes (10, -5) and (100, 50)
// becomes (110, 45). Each side starts where the one before it ended, and the fourth returns to the
// first corner.
TEST(SectionElementGeneration, RectangleSidesRunRoundAndTheFirstSetsTheSnapPitch) {
  test::EditorDoc t;
  t.doc.View.Edit.GenKind = "R";
  t.doc.View.Edit.OriginX = 10;
  t.doc.View.Edit.OriginY = -5;
  BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, {"0", "0", "100", "50"}, t.steps);
  const ShapeElemTable& s = t.doc.Model.Shape;
  EXPECT_EQ(s.Lines[1], (ShapeLine{10, -5, 110, -5, 0}));
  EXPECT_EQ(s.Lines[2], (ShapeLine{110, -5, 110, 45, 0}));
  EXPECT_EQ(s.Lines[3], (ShapeLine{110, 45, 10, 45, 0}));
  EXPECT_EQ(s.Lines[4], (ShapeLine{10, 45, 10, -5, 0}));
  // The remembered corner leaves out the base point: 100 and 50, not 110 and 45.
  EXPECT_EQ(t.doc.View.Edit.LastRectX2, 100);
  EXPECT_EQ(t.doc.View.Edit.LastRectY2, 50);
  EXPECT_EQ(t.snapPitches, 1);
  BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, {"20", "10", "30", "20"}, t.steps);
  // The second rectangle is appended behind the first, 4 + 4 lines. The pitch counter runs on over
  // both calls, so a 1 after the second means that only the first one asked for a pitch.
  EXPECT_EQ(s.LineCount, 8);
  EXPECT_EQ(t.snapPitches, 1);  // a later shape keeps the pitch the user has
}

TEST(SectionElementGeneration, PolylineSegmentsStartWhereTheLastEnded) {
  test::EditorDoc t;
  t.doc.View.Edit.GenKind = "L";
  GenerationOutcome out = BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, {"0", "0", "30", "40"}, t.steps);
  // The end just reached fills both the start and the end boxes. Pressing the command again with
  // these boxes is therefore a segment without length, which is why nothing is made below.
  EXPECT_EQ(out.Boxes, (TypedCoordinates{"30", "40", "30", "40"}));
  EXPECT_FALSE(out.StartBoxesEnabled);
  // The edit state holds the chain's last end as its first picked point.
  EXPECT_EQ(t.doc.View.Edit.PickStep, 1);
  EXPECT_EQ(t.doc.View.Edit.PickX[1], 30);
  // Pressed again without a new end: nothing, and no undo step.
  out = BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, out.Boxes, t.steps);
  EXPECT_FALSE(out.Made);
  EXPECT_EQ(t.UndoSteps(), 1);
  // Only the end is typed anew; the start boxes still hold (30, 40), and the second line must
  // begin there.
  out.Boxes.X1 = "30";
  out.Boxes.Y1 = "0";
  BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, out.Boxes, t.steps);
  EXPECT_EQ(t.doc.Model.Shape.LineCount, 2);
  EXPECT_EQ(t.doc.Model.Shape.Lines[2], (ShapeLine{30, 40, 30, 0, 0}));
}

// The base point moves the centre from (0, 0) to (100, 50) but must not be added to the radius,
// which would turn 20 into 120. The last box is empty on purpose: a circle does not need it, while
// a rectangle with an empty box makes nothing.
TEST(SectionElementGeneration, ACircleFromTheBasePointKeepsItsRadius) {
  test::EditorDoc t;
  t.doc.View.Edit.GenKind = "C";
  t.doc.View.Edit.OriginX = 100;
  t.doc.View.Edit.OriginY = 50;
  BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, {"0", "0", "20", ""}, t.steps);
  ASSERT_EQ(t.doc.Model.Shape.CircleCount, 1);
  EXPECT_EQ(t.doc.Model.Shape.Circles[1].cx, 100);
  EXPECT_EQ(t.doc.Model.Shape.Circles[1].cy, 50);
  EXPECT_EQ(t.doc.Model.Shape.Circles[1].r, 20);
}

// The table has room for two more lines where a rectangle needs four. The two that would fit must
// not be appended either, or half a rectangle would stay behind.
TEST(SectionElementGeneration, AFullTableTakesNoPartOfARectangle) {
  test::EditorDoc t;
  t.doc.View.Edit.GenKind = "R";
  // These lines go straight into the table and not through the command, so they record no undo
  // steps and the count at the end must be 0.
  for (int i = 0; i < kMaxShapeElems - 2; ++i) t.doc.Model.Shape.AddLine(i, 0, i, 1);
  EXPECT_FALSE(BtnElemGen(t.doc.Model, t.doc.View.Edit, t.record, {"0", "0", "1", "1"}, t.steps).Made);
  EXPECT_EQ(t.doc.Model.Shape.LineCount, kMaxShapeElems - 2);
  EXPECT_EQ(t.UndoSteps(), 0);
}

}  // namespace
}  // namespace section
