// The snap pitch that fits a shape's extent.

#include <gtest/gtest.h>

#include "section/editor/snap_pitch.h"

namespace section {
namespace {

// A bound belongs to the band above it: 99.9 gives 1 and 100 gives 2. The largest spans take a
// fiftieth, 60000 / 50 = 1200, and a negative span gives 2.
TEST(SectionSnapPitch, ThePitchOfEachBand) {
  const struct {
    double span;
    std::int32_t pitch;
  } cases[] = {{80, 1},     {99.9, 1},   {100, 2},    {250, 2},     {300, 5},      {999.9, 10},  {1000, 20},
               {2499, 20},  {2500, 50},  {5000, 100}, {10000, 200}, {25000, 500},  {49999, 500}, {60000, 1200},
               {-5, 2},     {2e8, 4000000}};
  for (const auto& c : cases) EXPECT_EQ(SnapPitchFor(c.span), c.pitch) << c.span;
}

TEST(SectionSnapPitch, FromTheLargerSpanOfTheExtent) {
  SectionDoc doc;
  doc.Model.Shape.Extent = ShapeExtent{100, 40, 0, 0, 50, 20, 60};
  EXPECT_EQ(SetSnapPit(doc.Model.Shape, doc.View.Edit), 2);
  EXPECT_EQ(doc.View.Edit.SnapPitch, 2);
  // The width is 10 - (-10) = 20 and the height 300, so the height decides and falls in the band
  // of 5.
  doc.Model.Shape.Extent = ShapeExtent{10, 300, -10, 0, 0, 150, 180};
  EXPECT_EQ(SetSnapPit(doc.Model.Shape, doc.View.Edit), 5);
  doc.Model.Shape.Extent = ShapeExtent{};  // no shape yet: the extent is inverted
  EXPECT_EQ(SetSnapPit(doc.Model.Shape, doc.View.Edit), 2);
}

}  // namespace
}  // namespace section
