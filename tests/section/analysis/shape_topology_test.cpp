// The pass after every outline change: derived fields, marks, extent and
// fit, the check with its warning once, the scan values; and the snap
// lattice.

#include <gtest/gtest.h>

#include <memory>

#include "section/analysis/shape_topology.h"
#include "section/document/section_doc.h"

namespace section {
namespace {

std::unique_ptr<SectionModel> Rect100x40() {
  auto m = std::make_unique<SectionModel>();
  m->Shape.AddLine(0, 0, 100, 0);
  m->Shape.AddLine(100, 0, 100, 40);
  m->Shape.AddLine(100, 40, 0, 40);
  m->Shape.AddLine(0, 40, 0, 0);
  return m;
}

TEST(ShapeTopology, RectangleExtentFitAndScan) {
  auto m = Rect100x40();
  m->Shape.AddLine(100, 0, 0, 0);  // drawn twice: left out
  m->Mesh.ElemCnt = 5;
  m->Result.Valid = true;
  const TopologyOutcome out = RunTopologyPass(*m, 0);
  ASSERT_TRUE(out.ran);
  EXPECT_FALSE(out.warn);
  const ShapeExtent& e = m->Shape.Extent;
  EXPECT_EQ(e.XMin, 0);
  EXPECT_EQ(e.XMax, 100);
  EXPECT_EQ(e.YMax, 40);
  EXPECT_DOUBLE_EQ(e.Scale, 60);
  EXPECT_DOUBLE_EQ(e.CenX, 50);
  EXPECT_EQ(m->Shape.Lines[5].mark, -1);
  EXPECT_EQ(m->Shape.Lines[1].mark, 0);
  EXPECT_EQ(m->Scan.ShapeCheckErr, 0);
  EXPECT_NEAR(m->Scan.KeijoArea, 4000, 1e-9);
  EXPECT_NEAR(m->Scan.KeijoMeanH, 40, 1e-12);
  EXPECT_NEAR(m->Scan.KeijoMeanB, 100, 1e-12);
  EXPECT_NEAR(m->Scan.ShearSumZ, 4000, 1);
  EXPECT_EQ(m->Mesh.ElemCnt, 0);
  EXPECT_FALSE(m->Result.Valid);
}

TEST(ShapeTopology, ArcsAreNormalisedAndMeasured) {
  auto m = std::make_unique<SectionModel>();
  ShapeArc a;
  a.cx = 0;
  a.cy = 0;
  a.r = 10;
  a.ang1 = 390;  // 30 degrees
  a.ang2 = -60;  // 300 degrees
  m->Shape.AddArc(a);
  RunTopologyPass(*m, 0);
  const ShapeArc& b = m->Shape.Arcs[1];
  EXPECT_NEAR(b.ang1, 30, 1e-12);
  EXPECT_NEAR(b.ang2, 300, 1e-12);
  EXPECT_NEAR(b.length, 270.0 / 360 * kTwoPi * 10, 1e-9);
  EXPECT_NEAR(b.x2, 5, 1e-9);
  // It passes 90, 180 and 270 degrees: the extent reaches the circle there.
  EXPECT_NEAR(m->Shape.Extent.XMin, -10, 1e-12);
  EXPECT_NEAR(m->Shape.Extent.YMax, 10, 1e-12);
  EXPECT_NEAR(m->Shape.Extent.YMin, -10, 1e-12);
  EXPECT_NEAR(m->Shape.Extent.XMax, 10 * std::cos(30 * 3.14159265358979 / 180), 1e-9);
}

TEST(ShapeTopology, AnOpenOutlineWarnsOnceWhenItBecomesInvalid) {
  auto m = Rect100x40();
  m->Shape.Delete(ElemKind::Line, 2);
  TopologyOutcome out = RunTopologyPass(*m, 0);
  EXPECT_EQ(m->Scan.ShapeCheckErr, 1);
  EXPECT_TRUE(out.warn);
  EXPECT_EQ(out.trace.check.fault, OutlineFault::OpenEnd);
  EXPECT_EQ(m->Scan.KeijoArea, 0);
  out = RunTopologyPass(*m, 1);  // already known to be invalid
  EXPECT_FALSE(out.warn);
  auto empty = std::make_unique<SectionModel>();
  empty->Shape.Extent.XMax = 7;
  EXPECT_FALSE(RunTopologyPass(*empty, 0).ran);
  EXPECT_EQ(empty->Shape.Extent.XMax, 7);
}

TEST(ShapeTopology, RefreshOutlineKeepsTheSessionsShapeState) {
  auto doc = std::make_unique<SectionDoc>();
  doc->Model.Shape.AddLine(0, 0, 10, 0);
  doc->Model.Shape.AddLine(10, 0, 10, 10);
  doc->Model.Shape.AddLine(10, 10, 0, 0);
  TopologyOutcome t = RefreshOutline(doc->Model, doc->Session);
  EXPECT_FALSE(t.warn);
  EXPECT_EQ(doc->Session.ShapeErrState, 0);
  EXPECT_FALSE(doc->Session.FemUnavailable);
  doc->Model.Shape.Delete(ElemKind::Line, 3);
  t = RefreshOutline(doc->Model, doc->Session);
  EXPECT_TRUE(t.warn);  // valid before, invalid now
  EXPECT_EQ(doc->Session.ShapeErrState, 1);
  EXPECT_TRUE(doc->Session.FemUnavailable);
  EXPECT_FALSE(RefreshOutline(doc->Model, doc->Session).warn);  // known to be invalid: no second warning
  doc->Model.Shape.AddLine(10, 10, 0, 0);
  RefreshOutline(doc->Model, doc->Session);
  EXPECT_EQ(doc->Session.ShapeErrState, 0);
  EXPECT_FALSE(doc->Session.FemUnavailable);
}

TEST(ShapeTopology, SnapLattice) {
  auto m = std::make_unique<SectionModel>();
  m->Shape.AddLine(5, 5, 15, 5);
  m->Shape.AddLine(15, 5, 15, 15);
  m->Shape.AddLine(15, 15, 5, 15);
  m->Shape.AddLine(5, 15, 5, 5);
  RunTopologyPass(*m, 0);
  SnapLattice lat;
  ASSERT_EQ(BuildSnapLattice(m->Shape, 0, 0, 2, 2, false, lat), SnapStatus::Built);
  ASSERT_EQ(lat.x.size(), 64u);
  EXPECT_EQ(lat.x.front(), 2);
  EXPECT_EQ(lat.y.front(), 2);
  EXPECT_EQ(lat.x.back(), 16);
  EXPECT_EQ(lat.y.back(), 16);
  // A base point right of the shape: the first column lies left of it.
  ASSERT_EQ(BuildSnapLattice(m->Shape, 20, 20, 2, 2, false, lat), SnapStatus::Built);
  EXPECT_EQ(lat.x.front(), 4);
  EXPECT_EQ(BuildSnapLattice(m->Shape, 0, 0, 0, 2, false, lat), SnapStatus::Empty);
  EXPECT_TRUE(lat.x.empty());
  EXPECT_EQ(BuildSnapLattice(m->Shape, 0, 0, 0.005, 0.005, false, lat), SnapStatus::TooMany);
  EXPECT_EQ(BuildSnapLattice(m->Shape, 0, 0, 1e-100, 1e-100, false, lat), SnapStatus::TooMany);
  lat.x = {1};
  EXPECT_EQ(BuildSnapLattice(ShapeElemTable{}, 0, 0, 2, 2, false, lat), SnapStatus::Kept);
  EXPECT_EQ(lat.x.size(), 1u);
}

}  // namespace
}  // namespace section
