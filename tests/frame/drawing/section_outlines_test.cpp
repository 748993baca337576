// Section outline sizes and reload, the outlines at the members' midpoints,
// and the centre-of-gravity dot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/drawing/layers.h"
#include "frame/drawing/projection.h"
#include "tests/frame/drawing/picture_fixture.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using test::PictureFixture;

constexpr double kOutlinePictureTol = 1e-9;

// A member from node 1 to node 2 and a third node that keeps the fit from
// collapsing when the member is seen end on. Layers are called straight
// after the view is set up.
struct Outlines : PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  Outlines(double ax, double ay, double az, double bx, double by, double bz) {
    Node(ax, ay, az);
    Node(bx, by, bz);
    Node(20, 20, 20);
    Elem(1, 2, 1);
  }
  int Elem(int a, int b, int material) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(material), 0};
    return e;
  }
  MaterialRecord& Mat(int m) { return doc.Model.Model.Materials.Rec[m]; }
  void SetUp() {
    ctx.In = in;
    SetRegionCorners(doc.View.Picture, doc.Model.Ryoiki);
    ASSERT_TRUE(FitModel(ctx));
    SetViewWindow(ctx);
    pic.ClearRecords();
  }
  double V() { return doc.View.Picture.ViewSymbolUnit; }
};

TEST(SectionOutlines, SizesInUnitsOfTheViewSymbolUnit) {
  struct Row {
    const char* name;
    std::int16_t mode;
    const char* size;
    double izb, iyb;               // material 1, used by the member
    double unusedIzb, unusedIyb;   // material 2, used by no member
    double iz, iy;                 // sizes of material 1 in V
    double unusedIz, unusedIy;     // sizes of material 2 in V
  };
  const Row rows[] = {
      // (1/32)^0.4 = 1/4: the weaker axis a quarter of 2 V.
      {"automatic scale", 1, "5", 1, 32, 0, 0, 0.5, 2, 0, 0},
      // The largest moment counts used materials only: 1024/32 = 32 gives 4 × 2 V.
      {"automatic, unused larger section", 1, "5", 1, 32, 1024, 32, 0.5, 2, 8, 2},
      {"automatic, size 10", 1, "10", 32, 32, 0, 0, 4, 4, 0, 0},
      {"automatic, size not a number", 1, "x", 32, 1, 0, 0, 0, 0, 0, 0},
      {"no scale, Iz larger", 2, "5", 32, 1, 0, 0, 2, 0.5, 2, 2},
      {"no scale, Iy larger", 2, "5", 1, 32, 32, 32, 0.5, 2, 2, 2},
      {"no scale, Iy zero", 2, "5", 32, 0, 0, 0, 2, 2, 2, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Outlines f(0, 0, 0, 10, 0, 0);
    f.doc.Session.Settings.ImgSet.OptVesDsp = r.mode;
    f.doc.Session.Settings.ImgSet.TxtVesDspMax = r.size;
    f.Mat(1).IzB = r.izb;
    f.Mat(1).IyB = r.iyb;
    f.Mat(2).IzB = r.unusedIzb;
    f.Mat(2).IyB = r.unusedIyb;
    f.doc.Model.Model.SectionOutlineRefresh = 1;
    f.SetUp();
    ASSERT_GT(f.V(), 0);
    PrepareSectionOutlines(f.ctx);
    const PictureView& v = f.Picture();
    EXPECT_EQ(f.doc.Model.Model.SectionOutlineRefresh, 0);
    EXPECT_EQ(v.SecOutlineMaxI, std::max(r.izb, r.iyb));
    EXPECT_NEAR(v.SecOutlineSizeIz[1], r.iz * f.V(), kOutlinePictureTol);
    EXPECT_NEAR(v.SecOutlineSizeIy[1], r.iy * f.V(), kOutlinePictureTol);
    EXPECT_NEAR(v.SecOutlineSizeIz[2], r.unusedIz * f.V(), kOutlinePictureTol);
    EXPECT_NEAR(v.SecOutlineSizeIy[2], r.unusedIy * f.V(), kOutlinePictureTol);
  }
}

// The largest moment changes at a reload only; hidden outlines and a zero
// largest moment leave the sizes of the last pass.
TEST(SectionOutlines, SizesKeptWhenNotComputed) {
  Outlines f(0, 0, 0, 10, 0, 0);
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.TxtVesDspMax = "5";
  f.Mat(1).IzB = f.Mat(1).IyB = 8;
  f.doc.View.Picture.SecOutlineSizeIz[1] = 7;
  f.doc.View.Picture.SecOutlineSizeIy[1] = 9;
  f.doc.Model.Model.SectionOutlineRefresh = 1;
  f.SetUp();
  PrepareSectionOutlines(f.ctx);  // hidden: the reload runs, no sizes
  EXPECT_EQ(f.Picture().SecOutlineMaxI, 8);
  EXPECT_EQ(f.Picture().SecOutlineSizeIz[1], 7);
  EXPECT_EQ(f.Picture().SecOutlineSizeIy[1], 9);

  img.OptVesDsp = 1;
  f.Mat(1).IzB = 64;  // no reload: the old largest moment stays
  PrepareSectionOutlines(f.ctx);
  EXPECT_EQ(f.Picture().SecOutlineMaxI, 8);
  EXPECT_NEAR(f.Picture().SecOutlineSizeIz[1], std::pow(8.0, 0.4) * 2 * f.V(), kOutlinePictureTol);

  f.doc.Model.Model.Elems.Rec[1].Material = 0;  // no used material: largest moment 0
  f.doc.Model.Model.SectionOutlineRefresh = 1;
  f.doc.View.Picture.SecOutlineSizeIz[1] = 7;
  PrepareSectionOutlines(f.ctx);
  EXPECT_EQ(f.Picture().SecOutlineMaxI, 0);
  EXPECT_EQ(f.Picture().SecOutlineSizeIz[1], 7);
}

TEST(SectionOutlines, ReloadReadsTheLibraryOutlineOfTheSection) {
  Outlines f(0, 0, 0, 10, 0, 0);
  f.doc.Session.Settings.ZairyoDir = testsupport::TestDataDir() + "/model_files/dxf";
  f.doc.Session.SecLib.Entries = {{"角形", "1", "lwpolyline_rect.csv"}};
  f.Mat(1).SectionName = "角形";
  f.doc.Model.Model.SectionOutlineRefresh = 1;
  f.SetUp();
  PrepareSectionOutlines(f.ctx);
  const SectionOutline& o = f.doc.Session.Outlines.Material[1];
  EXPECT_EQ(o.SectionDxfName, "lwpolyline_rect.dxf");
  ASSERT_EQ(o.Segments.size(), 4u);
  EXPECT_EQ(o.Segments[0], (sections::OutlineSegment{-1, -1, 1, -1}));
  EXPECT_EQ(f.doc.Model.Model.SectionOutlineRefresh, 0);
}

// A member along Y seen along Y (azimuth 0, elevation 0): the picture shows
// global X across and Z up, centred on the member's midpoint (0, 5, 0).
// With Iz size 2 and Iy size 3 the segment (h, k) = (0.5, -1) .. (1, 0.25)
// lands at the points below.
TEST(SectionOutlines, OutlineTurnsWithTheCodeAngleAndItsReversal) {
  struct Row {
    const char* name;
    double angle;
    std::int16_t reversal;
    double x1, y1, x2, y2;
  };
  const Row rows[] = {
      // ez = -X, ey = +Z: h mirrored onto -ez = +X, k up.
      {"angle 0", 0, 0, 1, -3, 2, 0.75},
      // ey = +X, ez = +Z: k across, h mirrored downwards.
      {"angle 90", 90, 0, -3, -1, 0.75, -2},
      // ey = -X, ez = -Z.
      {"angle 90 reversed", 90, 1, 3, 1, -0.75, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Outlines f(0, 0, 0, 0, 10, 0);
    f.doc.Model.Model.Elems.Rec[1].Angle = r.angle;
    f.doc.Model.Model.Materials.AngleReversal = r.reversal;
    f.doc.Session.Outlines.Material[1].Segments = {{0.5, -1, 1, 0.25}};
    f.doc.View.Picture.SecOutlineSizeIz[1] = 2;
    f.doc.View.Picture.SecOutlineSizeIy[1] = 3;
    f.doc.View.Picture.LineWidthFactor = 2;
    f.doc.Session.Settings.ImgSet.OptVesDsp = 2;
    f.doc.Session.Settings.ImgSet.TxtVesDspCol = {"10.6", "20", "300"};
    f.SetUp();
    DrawSectionOutlines(f.ctx);
    const auto lines = f.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, r.x1, kOutlinePictureTol);
    EXPECT_NEAR(lines[0].y1, r.y1, kOutlinePictureTol);
    EXPECT_NEAR(lines[0].x2, r.x2, kOutlinePictureTol);
    EXPECT_NEAR(lines[0].y2, r.y2, kOutlinePictureTol);
    EXPECT_EQ(lines[0].color, RGB(11, 20, 255));
    EXPECT_EQ(lines[0].state.drawWidth, 2);
  }
}

TEST(SectionOutlines, MembersThatDrawNoOutline) {
  struct Row {
    const char* name;
    void (*change)(FrameDoc&);
    std::size_t lines;
  };
  const Row rows[] = {
      {"outline of four segments", [](FrameDoc&) {}, 4},
      {"outlines hidden", [](FrameDoc& d) { d.Session.Settings.ImgSet.OptVesDsp = 0; }, 0},
      {"material without outline", [](FrameDoc& d) { d.Session.Outlines.Material[1].Segments.clear(); }, 0},
      {"material 0", [](FrameDoc& d) { d.Model.Model.Elems.Rec[1].Material = 0; }, 0},
      {"end node beyond the node count", [](FrameDoc& d) { d.Model.Model.Elems.Rec[1].EndNode = 4; }, 0},
      {"outside the display group",
       [](FrameDoc& d) {
         d.Session.Settings.View.GroupDspOn = 1;
         d.Session.Settings.View.GroupNodeIn.fill(1);
       },
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Outlines f(0, 0, 0, 10, 0, 0);
    f.doc.Session.Settings.ImgSet.OptVesDsp = 1;
    f.doc.Session.Outlines.Material[0].Segments = {{-1, -1, 1, 1}};
    f.doc.Session.Outlines.Material[1].Segments = {{-1, -1, 1, -1}, {1, -1, 1, 1}, {1, 1, -1, 1}, {-1, 1, -1, -1}};
    f.doc.View.Picture.SecOutlineSizeIz[1] = f.doc.View.Picture.SecOutlineSizeIy[1] = 1;
    r.change(f.doc);
    f.SetUp();
    DrawSectionOutlines(f.ctx);
    EXPECT_EQ(f.Lines().size(), r.lines);
  }
}

// Seen along X (azimuth 90): the picture shows -Y across and Z up.
TEST(SectionOutlines, CentreOfGravityDotWhenValidAndShown) {
  struct Row {
    std::int16_t valid, show;
    bool drawn;
  };
  for (const Row& r : {Row{1, 1, true}, Row{1, 0, false}, Row{0, 1, false}}) {
    SCOPED_TRACE(std::to_string(r.valid) + " " + std::to_string(r.show));
    Outlines f(0, 0, 0, 0, 10, 0);
    f.View(90, 0);
    f.doc.Model.Juusin = {r.valid, r.show, 1, 2, 3};
    f.SetUp();
    // No node is in the active group; the dot does not care.
    f.doc.Session.Settings.View.GroupDspOn = 1;
    f.pic.SetForeColor(RGB(0, 0, 255));
    DrawCentreOfGravity(f.ctx);
    const auto dots = f.pic.RecordsOf(CanvasOp::PSet);
    if (!r.drawn) {
      EXPECT_TRUE(f.pic.Records().empty());
      continue;
    }
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, -2, kOutlinePictureTol);
    EXPECT_NEAR(dots[0].y1, 3, kOutlinePictureTol);
    EXPECT_EQ(dots[0].color, RGB(255, 0, 0));
    EXPECT_EQ(dots[0].state.drawWidth, 8);
    EXPECT_EQ(f.pic.ForeColor(), RGB(255, 0, 0));
  }
}

}  // namespace
}  // namespace frame
