// The radius change: a fillet made in a corner of two lines, its radius
// changed, taken back to the corner by the radius 0; a circle's radius
// within the shape; what the pick under the pointer prefers; a cancelled
// dialog or a radius outside the limit changes nothing and leaves no undo
// step.

#include <gtest/gtest.h>

#include <cmath>

#include "section/editor/radius_change.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

void Corner(SectionDoc& d) {
  d.Model.Shape.AddLine(0, 0, 100, 0);
  d.Model.Shape.AddLine(100, 0, 100, 50);
  d.Model.Shape.Extent = ShapeExtent{100, 50, 0, 0, 50, 25, 60};
}

RadiusDialog Answer(double r, RadiusAsk* asked = nullptr) {
  return [r, asked](const RadiusAsk& a) -> std::optional<double> {
    if (asked != nullptr) *asked = a;
    return r;
  };
}

void ExpectLine(const ShapeLine& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.x1, x1, 1e-12);
  EXPECT_NEAR(l.y1, y1, 1e-12);
  EXPECT_NEAR(l.x2, x2, 1e-12);
  EXPECT_NEAR(l.y2, y2, 1e-12);
}

TEST(SectionRadiusChange, AFilletInACornerAndBackToTheCorner) {
  test::EditorDoc t;
  Corner(t.doc);
  const RadiusPick corner = PickForRadius(t.doc.Model, 99.5, 0.3, 1);
  ASSERT_EQ(corner.Kind, "A");
  EXPECT_EQ(corner.Index, 1);  // the arc the fillet adds
  EXPECT_EQ(corner.Arc.r, 0);
  EXPECT_NEAR(corner.Arc.x1, 99, 1e-12);
  EXPECT_NEAR(corner.Arc.y2, 1, 1e-12);
  RadiusAsk asked;
  ASSERT_TRUE(ChangeRadius(t.doc.Model, t.record, corner, Answer(10, &asked), t.steps));
  EXPECT_NEAR(asked.Limit, 50, 1e-9);  // the shorter line over tan 45
  EXPECT_TRUE(asked.Inclusive);
  const ShapeElemTable& s = t.doc.Model.Shape;
  ASSERT_EQ(s.LineCount, 2);
  ExpectLine(s.Lines[1], 0, 0, 90, 0);
  ExpectLine(s.Lines[2], 100, 10, 100, 50);
  ASSERT_EQ(s.ArcCount, 1);
  EXPECT_NEAR(s.Arcs[1].cx, 90, 1e-12);
  EXPECT_NEAR(s.Arcs[1].cy, 10, 1e-12);
  EXPECT_EQ(s.Arcs[1].r, 10);
  EXPECT_NEAR(s.Arcs[1].ang1, 270, 1e-12);
  EXPECT_NEAR(s.Arcs[1].ang2, 360, 1e-12);
  EXPECT_NEAR(s.Arcs[1].x1, 90, 1e-12);
  EXPECT_NEAR(s.Arcs[1].y2, 10, 1e-12);
  EXPECT_EQ(t.UndoSteps(), 1);

  // The fillet picked on its way gets a new radius.
  const RadiusPick fillet = PickForRadius(t.doc.Model, 90 + 10 * std::sqrt(0.5), 10 - 10 * std::sqrt(0.5), 0.1);
  ASSERT_EQ(fillet.Kind, "A");
  ASSERT_EQ(fillet.Index, 1);
  ASSERT_TRUE(ChangeRadius(t.doc.Model, t.record, fillet, Answer(4), t.steps));
  ASSERT_EQ(s.ArcCount, 1);
  EXPECT_NEAR(s.Arcs[1].cx, 96, 1e-12);
  ExpectLine(s.Lines[1], 0, 0, 96, 0);
  ExpectLine(s.Lines[2], 100, 4, 100, 50);

  // The radius 0 gives the corner back.
  ASSERT_TRUE(ChangeRadius(t.doc.Model, t.record, PickForRadius(t.doc.Model, 98.9, 1.1, 0.1), Answer(0), t.steps));
  EXPECT_EQ(s.ArcCount, 0);
  ASSERT_EQ(s.LineCount, 2);
  ExpectLine(s.Lines[1], 0, 0, 100, 0);
  ExpectLine(s.Lines[2], 100, 0, 100, 50);
  EXPECT_EQ(t.UndoSteps(), 3);
}

TEST(SectionRadiusChange, ACancelOrARadiusBeyondTheLimitChangesNothing) {
  for (const std::optional<double> answer : {std::optional<double>{}, std::optional<double>{50.5}, std::optional<double>{-1}}) {
    test::EditorDoc t;
    Corner(t.doc);
    const ShapeElemTable before = t.doc.Model.Shape;
    EXPECT_FALSE(ChangeRadius(t.doc.Model, t.record, PickForRadius(t.doc.Model, 99.5, 0.3, 1),
                              [answer](const RadiusAsk&) { return answer; }, t.steps));
    EXPECT_EQ(t.doc.Model.Shape, before);
    EXPECT_EQ(t.UndoSteps(), 0);
    EXPECT_EQ(t.outlinePasses, 0);
  }
}

TEST(SectionRadiusChange, ACirclesRadiusStaysInsideTheShape) {
  test::EditorDoc t;
  Corner(t.doc);
  t.doc.Model.Shape.AddCircle(30, 20, 5);
  const RadiusPick c = PickForRadius(t.doc.Model, 35.2, 20, 0.5);
  ASSERT_EQ(c.Kind, "C");
  RadiusAsk asked;
  ASSERT_TRUE(ChangeRadius(t.doc.Model, t.record, c, Answer(8, &asked), t.steps));
  EXPECT_EQ(asked.Limit, 20);  // the centre is 20 from the bottom of the extent
  EXPECT_FALSE(asked.Inclusive);
  EXPECT_EQ(t.doc.Model.Shape.Circles[1].r, 8);
  EXPECT_FALSE(ChangeRadius(t.doc.Model, t.record, PickForRadius(t.doc.Model, 38, 20, 0.5), Answer(20), t.steps));  // not below the limit
  EXPECT_FALSE(ChangeRadius(t.doc.Model, t.record, PickForRadius(t.doc.Model, 38, 20, 0.5), Answer(0), t.steps));
  EXPECT_EQ(t.doc.Model.Shape.Circles[1].r, 8);
  EXPECT_EQ(t.UndoSteps(), 1);
}

TEST(SectionRadiusChange, WhatThePointerPicks) {
  SectionDoc d;
  d.Model.Shape.AddLine(0, 0, 100, 0);
  d.Model.Shape.AddCircle(50, 0, 10);  // crosses the line
  d.Model.Shape.AddArc(CompleteArc(30, 50, 20, 50, 10, 50));   // a half turn: never picked
  d.Model.Shape.AddArc(CompleteArc(80, 50, 70, 50, 70.1736, 59.9848));  // 179 degrees... less: picked
  EXPECT_EQ(PickForRadius(d.Model, 60, 0.1, 1).Kind, "C");  // circles first
  EXPECT_EQ(PickForRadius(d.Model, 20, 60, 1).Kind, "");
  const RadiusPick arc = PickForRadius(d.Model, 77.07, 57.07, 1);
  EXPECT_EQ(arc.Kind, "A");
  EXPECT_EQ(arc.Index, 2);
  EXPECT_EQ(PickForRadius(d.Model, 5, 0.1, 1).Kind, "");  // one line is no corner
}

TEST(SectionRadiusChange, TangentLengthsAreWholeTolerances) {
  EXPECT_DOUBLE_EQ(RoundToTol(12.3456, 0.001), 12.35);
  EXPECT_DOUBLE_EQ(RoundToTol(12.3449, 0.001), 12.34);
  EXPECT_DOUBLE_EQ(RoundToTol(7.5, 0), 7.5);
}

}  // namespace
}  // namespace section
