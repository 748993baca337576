#include "common/drawing/projection.h"
#include "frame/picking/dimension_entry.h"

#include <gtest/gtest.h>


namespace frame {
namespace {

DimLineRecord Entry(const ModelPoint& p1, const ModelPoint& p2) {
  DimLineRecord r;
  SetDimPoint(r, 0, p1);
  SetDimPoint(r, 1, p2);
  return r;
}

PicturePoint Seen(const ViewTerms& t, const ModelPoint& p) { return drawing::Zahyo_To_Pic(t, p.X, p.Y, p.Z); }

TEST(DimensionEntry, ParallelValueIsTheTrueDistanceWhateverTheView) {
  for (double az : {0.0, 30.0, 90.0, -120.0}) {
    const ViewTerms t = drawing::MakeViewTerms(az, 25);
    DimLineRecord e = Entry({0, 0, 0}, {3, 4, 12});
    ASSERT_EQ(PlaceParallelDimension(e, t, {50, 50}), DimPlacement::Placed);
    EXPECT_EQ(e.Type, kDimParallel);
    EXPECT_DOUBLE_EQ(e.Val, 13) << az;
  }
}

// Crossing the projected segment moves the line to the other side.
TEST(DimensionEntry, ParallelOffsetIsSignedAndTheEndsLieBesideTheSegment) {
  const ViewTerms t = drawing::MakeViewTerms(0, 90);  // from above: the picture is the XY plane
  DimLineRecord e = Entry({0, 0, 0}, {10, 0, 0});
  PlaceParallelDimension(e, t, {5, 2});
  EXPECT_NEAR(e.Len, 2, 1e-12);
  auto [t3, t4] = DimLineEnds(e, t);
  EXPECT_NEAR(t3.X, 0, 1e-12);
  EXPECT_NEAR(t3.Y, 2, 1e-12);
  EXPECT_NEAR(t4.X, 10, 1e-12);
  EXPECT_NEAR(t4.Y, 2, 1e-12);
  PlaceParallelDimension(e, t, {5, -3});
  EXPECT_NEAR(e.Len, -3, 1e-12);
}

// A vertical segment is dimensioned in the plane x = 0 or y = 0, the one the
// pointer leaves the segment's middle in.
TEST(DimensionEntry, LengthDimensionOfAVerticalSegmentFollowsThePointer) {
  const ViewTerms t = drawing::MakeViewTerms(30, 20);
  DimLineRecord e = Entry({0, 0, 0}, {0, 0, 5});
  ASSERT_EQ(PlaceLengthDimension(e, t, Seen(t, {1000, 0, 2.5}), false), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimAlongAxis1);
  EXPECT_DOUBLE_EQ(e.Val, 5);
  EXPECT_NEAR(DimPoint(e, 2).X, 1000, 1e-6);
  EXPECT_NEAR(DimPoint(e, 3).X, 1000, 1e-6);
  EXPECT_EQ(DimPoint(e, 2).Z, 0);
  EXPECT_EQ(DimPoint(e, 3).Z, 5);

  ASSERT_EQ(PlaceLengthDimension(e, t, Seen(t, {0, 700, 2.5}), false), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimAlongAxis2);
  EXPECT_NEAR(DimPoint(e, 2).Y, 700, 1e-6);
  EXPECT_NEAR(DimPoint(e, 3).Y, 700, 1e-6);

  // A modifier key keeps the direction chosen before.
  ASSERT_EQ(PlaceLengthDimension(e, t, Seen(t, {1000, 0, 2.5}), true), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimAlongAxis2);
}

// A segment in a horizontal plane (equal Z): the value is its X or Y extent.
TEST(DimensionEntry, LengthDimensionOfASegmentInAnAxisPlaneMeasuresAlongAnAxis) {
  const ViewTerms t = drawing::MakeViewTerms(30, 40);
  DimLineRecord e = Entry({0, 0, 0}, {3, 4, 0});
  ASSERT_EQ(PlaceLengthDimension(e, t, Seen(t, {1.5, 50, 0}), false), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimAlongAxis2);
  EXPECT_DOUBLE_EQ(e.Val, 3);
  EXPECT_NEAR(DimPoint(e, 2).Y, 50, 1e-9);
  ASSERT_EQ(PlaceLengthDimension(e, t, Seen(t, {40, 2, 0}), false), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimAlongAxis1);
  EXPECT_DOUBLE_EQ(e.Val, 4);
  EXPECT_NEAR(DimPoint(e, 2).X, 40, 1e-9);
}

TEST(DimensionEntry, RefusalsAndTheFallbackOfViewsWithoutInverse) {
  const ViewTerms t = drawing::MakeViewTerms(30, 40);
  DimLineRecord oblique = Entry({0, 0, 0}, {1, 2, 3});
  EXPECT_EQ(PlaceLengthDimension(oblique, t, {1, 1}, false), DimPlacement::Oblique);
  DimLineRecord same = Entry({1, 2, 3}, {1, 2, 3});
  same.Type = 1;
  same.Val = 7;
  EXPECT_EQ(PlaceLengthDimension(same, t, {1, 1}, false), DimPlacement::Coincident);
  EXPECT_EQ(PlaceParallelDimension(same, t, {1, 1}), DimPlacement::Coincident);
  EXPECT_EQ(same.Val, 7);  // nothing rewritten

  // Azimuth 0: the picture cannot be taken back; the line is placed parallel.
  const ViewTerms front = drawing::MakeViewTerms(0, 30);
  DimLineRecord e = Entry({0, 0, 0}, {0, 0, 5});
  ASSERT_EQ(PlaceLengthDimension(e, front, {4, 2}, false), DimPlacement::Placed);
  EXPECT_EQ(e.Type, kDimParallel);
  EXPECT_DOUBLE_EQ(e.Val, 5);
}

TEST(DimensionEntry, StorePullAndDeleteKeepTheTableDense) {
  DimLineSet set;
  for (int k = 1; k <= 3; ++k) {
    set.Rec[0] = Entry({0, 0, 0}, {static_cast<double>(k), 0, 0});
    set.Rec[0].Type = kDimAlongAxis1;
    set.Rec[0].Val = k;
    ASSERT_TRUE(StoreDimEntry(set));
  }
  set.Rec[2].Val = 99;  // not an extent of its points: comes back as a parallel line
  EXPECT_EQ(PullDimLine(set, 2), 2);
  EXPECT_EQ(set.Count, 2);
  EXPECT_EQ(set.Rec[2].Val, 3);
  EXPECT_EQ(set.Rec[3].Type, 0);
  EXPECT_EQ(PullDimLine(set, 1), 1);
  DeleteDimLine(set, 1);
  EXPECT_EQ(set.Count, 0);

  set.Count = kMaxDimLines;
  EXPECT_FALSE(StoreDimEntry(set));
  EXPECT_EQ(set.Count, kMaxDimLines);
}

}  // namespace
}  // namespace frame
