// The trim: a line loses the piece between the crossings around the click
// (with lines, circles and arcs), a circle becomes the arc away from the
// click, an arc loses its piece; an element that crosses nothing goes
// whole, a circle with one crossing stays and leaves no undo step.

#include <gtest/gtest.h>

#include <cmath>

#include "section/editor/element_trim.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

void ExpectTrimLine(const ShapeLine& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.x1, x1, 1e-9);
  EXPECT_NEAR(l.y1, y1, 1e-9);
  EXPECT_NEAR(l.x2, x2, 1e-9);
  EXPECT_NEAR(l.y2, y2, 1e-9);
}

struct TrimLineCase {
  const char* what;
  double clickX;
  int lines;  // what remains of the picked line, appended after the others
  double pieces[2][2];
};

TEST(SectionTrim, ALineLosesThePieceAroundTheClick) {
  const TrimLineCase cases[] = {
      {"between two crossings", 45, 2, {{0, 30}, {60, 100}}},
      {"an end piece", 80, 1, {{0, 60}, {0, 0}}},
      {"the first piece", 10, 1, {{30, 100}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditorDoc t;
    ShapeElemTable& s = t.doc.Model.Shape;
    s.AddLine(0, 0, 100, 0);
    s.AddLine(30, -10, 30, 10);
    s.AddLine(60, -10, 60, 10);
    const TrimPick pick = PickForTrim(t.doc.Model.Shape, c.clickX, 0.2, 0.5);
    ASSERT_EQ(pick.Kind, "L");
    ASSERT_EQ(pick.Index, 1);
    ASSERT_TRUE(TrimElement(t.doc.Model, t.record, pick, t.steps));
    ASSERT_EQ(s.LineCount, 2 + c.lines);
    ExpectTrimLine(s.Lines[1], 30, -10, 30, 10);
    for (int i = 0; i < c.lines; ++i) ExpectTrimLine(s.Lines[3 + i], c.pieces[i][0], 0, c.pieces[i][1], 0);
    EXPECT_EQ(t.UndoSteps(), 1);
    EXPECT_EQ(t.outlinePasses, 1);
  }
}

TEST(SectionTrim, ALineThroughACircleAndAnArc) {
  test::EditorDoc t;
  ShapeElemTable& s = t.doc.Model.Shape;
  s.AddLine(0, 0, 100, 0);
  s.AddCircle(50, 0, 10);
  s.AddArc(CompleteArc(85, -5, 80, 0, 85, 5));  // -45 to 45 degrees about (80, 0): crosses at 80 + sqrt 50
  // The crossings lie at 40, 60 and 87.07: a click at 70 takes the piece 60 to 87.07.
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, PickForTrim(t.doc.Model.Shape, 70, 0.1, 0.5), t.steps));
  ASSERT_EQ(s.LineCount, 2);
  ExpectTrimLine(s.Lines[1], 0, 0, 60, 0);
  ExpectTrimLine(s.Lines[2], 80 + std::sqrt(50.0), 0, 100, 0);
  // A click inside the circle takes the piece 40 to 60 of what is left.
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, PickForTrim(t.doc.Model.Shape, 50, 0.1, 0.5), t.steps));
  ASSERT_EQ(s.LineCount, 2);
  ExpectTrimLine(s.Lines[2], 0, 0, 40, 0);
}

TEST(SectionTrim, ACircleKeepsTheArcAwayFromTheClick) {
  test::EditorDoc t;
  ShapeElemTable& s = t.doc.Model.Shape;
  s.AddLine(-20, 0, 20, 0);
  s.AddCircle(0, 0, 10);
  const TrimPick pick = PickForTrim(t.doc.Model.Shape, 0, 10.1, 0.5);
  ASSERT_EQ(pick.Kind, "C");
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, pick, t.steps));
  EXPECT_EQ(s.CircleCount, 0);
  ASSERT_EQ(s.ArcCount, 1);
  EXPECT_NEAR(s.Arcs[1].ang1, 180, 1e-9);
  EXPECT_NEAR(s.Arcs[1].ang2, 360, 1e-9);
  EXPECT_NEAR(s.Arcs[1].r, 10, 1e-12);
}

TEST(SectionTrim, ACircleWithOneCrossingStays) {
  test::EditorDoc t;
  ShapeElemTable& s = t.doc.Model.Shape;
  s.AddLine(0, 0, 20, 0);
  s.AddCircle(0, 0, 10);
  const ShapeElemTable before = s;
  EXPECT_FALSE(TrimElement(t.doc.Model, t.record, PickForTrim(t.doc.Model.Shape, 0, -10.1, 0.5), t.steps));
  EXPECT_EQ(s, before);
  EXPECT_EQ(t.UndoSteps(), 0);
}

TEST(SectionTrim, AnArcLosesItsPieceOrGoesWhole) {
  test::EditorDoc t;
  ShapeElemTable& s = t.doc.Model.Shape;
  s.AddArc(CompleteArc(10, 0, 0, 0, -10, 0));  // 0 to 180 degrees
  s.AddLine(0, 0, 0, 20);                      // crosses it at 90
  const double r45 = 10 * std::sqrt(0.5);
  TrimPick pick = PickForTrim(t.doc.Model.Shape, r45 + 0.05, r45 + 0.05, 0.5);
  ASSERT_EQ(pick.Kind, "A");
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, pick, t.steps));
  ASSERT_EQ(s.ArcCount, 1);
  EXPECT_NEAR(s.Arcs[1].ang1, 90, 1e-9);
  EXPECT_NEAR(s.Arcs[1].ang2, 180, 1e-9);
  // Alone, the rest goes whole.
  s.Delete(ElemKind::Line, 1);
  pick = PickForTrim(t.doc.Model.Shape, -r45, r45, 0.5);
  ASSERT_EQ(pick.Kind, "A");
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, pick, t.steps));
  EXPECT_EQ(s.ArcCount, 0);
  // A line that crosses nothing goes whole too.
  s.AddLine(0, 0, 5, 5);
  ASSERT_TRUE(TrimElement(t.doc.Model, t.record, PickForTrim(t.doc.Model.Shape, 2, 2, 0.5), t.steps));
  EXPECT_EQ(s.LineCount, 0);
}

}  // namespace
}  // namespace section
