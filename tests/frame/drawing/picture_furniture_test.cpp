// The region box, the pattern label, the axis mark with the working-plane
// mark, and the acceleration arrows.

#include "frame/drawing/picture_furniture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/drawing/projection.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::ExpectLines;
using test::kTol;
using test::PictureFixture;
using test::Seg;

const double kCos30 = std::sqrt(3.0) / 2;

constexpr VbColor kFurnitureRed = RGB(255, 0, 0);
constexpr VbColor kFurnitureGreen = RGB(0, 255, 0);
constexpr VbColor kFurnitureBlue = RGB(0, 0, 255);

// Two nodes 10 apart along X in a square picture, seen from 30 degrees
// above: the picture spans x -1..11 and y 6..-6 whatever the elevation.
// The layers are called straight after the view is set up.
struct Furniture : PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  explicit Furniture(double elevation = 30) {
    Node(0, 0, 0);
    Node(10, 0, 0);
    View(0, elevation);
  }
  void SetUp() {
    ctx.In = in;
    SetRegionCorners(doc.View.Picture, doc.Model.Ryoiki);
    EXPECT_TRUE(FitModel(ctx));
    SetViewWindow(ctx);
    pic.ClearRecords();
  }
  void Axis(std::int16_t position) {
    doc.Session.Settings.ImgSet.OptAxisG = position;
    SetUp();
    ComputeMaxAcceleration(ctx);
    DrawAxisMark(ctx);
  }
};

TEST(PictureFurniture, LargestAccelerationOfTheBoxTexts) {
  struct Row {
    std::array<std::string, 3> texts;
    double most;
  };
  const Row rows[] = {
      {{"0.2", "0", "-1"}, 1}, {{"abc", "-1.5", "0.3"}, 1.5}, {{"", "", ""}, 0}, {{"0.5G", "", ""}, 0.5}};
  for (const Row& r : rows) {
    PictureFixture f;
    f.in.AccelerationTexts = r.texts;
    DrawContext ctx{f.pic, f.doc.Model, f.doc.Session, f.doc.View, f.in, {}};
    ComputeMaxAcceleration(ctx);
    EXPECT_EQ(f.Picture().MaxAcceleration, r.most) << r.texts[0] << " " << r.texts[1] << " " << r.texts[2];
  }
}

// Region base (1, 0, 0), sizes 10, 5, 4 seen from 30 degrees: a Y size
// shows as 5·sin 30° = 2.5, a Z size as 4·cos 30°.
TEST(PictureFurniture, RegionBoxIsTwelveGreyLinesOnTheNodePage) {
  for (std::int16_t tabPre : {0, 4}) {
    SCOPED_TRACE("input page " + std::to_string(tabPre));
    PictureFixture f;
    f.Node(0, 0, 0);
    f.Node(10, 0, 0);
    f.View(0, 30);
    f.doc.Session.Settings.ImgSet.OptLineWide = 2;
    f.doc.Model.Ryoiki.Kijun = {1, 0, 0};
    f.doc.Model.Ryoiki.Len = {10, 5, 4};
    f.doc.Model.Ryoiki.RegionShown = 1;
    f.in.Pages.TabPre = tabPre;
    ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
    std::vector<CanvasRecord> grey;
    for (const CanvasRecord& r : f.Lines()) {
      if (r.color == RGB(200, 200, 200)) grey.push_back(r);
    }
    if (tabPre != 0) {
      EXPECT_TRUE(grey.empty());
      continue;
    }
    const double z = 4 * kCos30;
    const VbColor g = RGB(200, 200, 200);
    ExpectLines(grey, {{1, 0, 11, 0, g},
                       {1, 2.5, 11, 2.5, g},
                       {1, 0, 1, 2.5, g},
                       {11, 0, 11, 2.5, g},
                       {1, z, 11, z, g},
                       {1, 2.5 + z, 11, 2.5 + z, g},
                       {1, z, 1, 2.5 + z, g},
                       {11, z, 11, 2.5 + z, g},
                       {1, 0, 1, z, g},
                       {11, 0, 11, z, g},
                       {1, 2.5, 1, 2.5 + z, g},
                       {11, 2.5, 11, 2.5 + z, g}});
    for (const CanvasRecord& r : grey) EXPECT_EQ(r.state.drawWidth, 2);
  }
}

// A picture twice as wide as high spans x -7..17 and y 6..-6.
TEST(PictureFurniture, PatternLabelBesideOrWithoutThePatternButtons) {
  struct Row {
    bool buttonsShown;
    double x;
    const char* text;
  };
  const Row rows[] = {
      {true, -5.723227953410982, "2:地震荷重"},
      {false, -6.9148818635607325, "荷重パターン:2:地震荷重"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.buttonsShown ? "buttons shown" : "buttons hidden");
    Furniture f;
    f.in.PicWidthTwips = 18030;
    f.in.PatternScrollButtonsShown = r.buttonsShown;
    f.in.PatternEntryText = "2:地震荷重";
    f.doc.Session.Settings.ImgSet.ChkPloadName = 1;
    f.SetUp();
    f.pic.SetForeColor(kFurnitureRed);
    DrawPatternLabel(f.ctx);
    const auto printed = f.pic.RecordsOf(CanvasOp::Print);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].text, r.text);
    EXPECT_NEAR(printed[0].x1, r.x, kTol);
    EXPECT_NEAR(printed[0].y1, 5.916, kTol);
    EXPECT_EQ(printed[0].color, RGB(0, 0, 0));
  }

  Furniture off;
  off.in.PatternEntryText = "1";
  off.SetUp();
  DrawPatternLabel(off.ctx);
  EXPECT_TRUE(off.pic.Records().empty());
}

// With the designed size "5" the axes are 1.2 long (a tenth of the picture
// width of 12); seen from 30 degrees Y shows half of it, Z cos 30° of it.
TEST(PictureFurniture, AxisMarkInEachCorner) {
  struct Row {
    std::int16_t position;
    double ox, oy;
  };
  const Row rows[] = {{1, 9.56, -5.4}, {2, 0.44, -5.4}, {3, 0.44, 4.56}, {4, 9.56, 4.56}};
  for (const Row& r : rows) {
    SCOPED_TRACE("OptAxisG " + std::to_string(r.position));
    Furniture f;
    f.Axis(r.position);
    ExpectLines(f.Lines(), {{r.ox, r.oy, r.ox, r.oy + 1.2 * kCos30, kFurnitureRed},
                            {r.ox, r.oy, r.ox + 1.2, r.oy, kFurnitureGreen},
                            {r.ox, r.oy, r.ox, r.oy + 0.6, kFurnitureBlue}});
    for (const CanvasRecord& line : f.Lines()) EXPECT_EQ(line.state.drawWidth, 1);
    const auto letters = f.pic.RecordsOf(CanvasOp::Print);
    ASSERT_EQ(letters.size(), 3u);
    const char* names[] = {"Z", "X", "Y"};
    const auto lines = f.Lines();
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(letters[i].text, names[i]);
      EXPECT_NEAR(letters[i].x1, lines[i].x2, kTol);  // the text starts at the axis's end
      EXPECT_NEAR(letters[i].y1, lines[i].y2, kTol);
      EXPECT_EQ(letters[i].color, RGB(0, 0, 0));
    }
  }
}

TEST(PictureFurniture, NoAxisMarkMeansNoAccelerationArrowsEither) {
  Furniture f;
  f.doc.Session.Settings.ImgSet.ChkAcce = 1;
  f.in.AccelerationTexts = {"0", "0", "-1"};
  f.Axis(0);
  EXPECT_TRUE(f.pic.Records().empty());
}

// GX 0.2, GZ -1 with the designed sizes: A = g·L/12 with L = 1.2, so the X
// arrow is 9A = 0.18 (0.15 L) long and the Z arrow 6|A| = 0.6 (0.5 L), its
// tail above the origin so that it points down.
TEST(PictureFurniture, AccelerationArrowsEndAtTheAxisOrigin) {
  Furniture f;
  f.doc.Session.Settings.ImgSet.ChkAcce = 1;
  f.in.AccelerationTexts = {"0.2", "0", "-1"};
  f.Axis(1);
  const double ox = 9.56, oy = -5.4;
  const double ax = 0.02, az = -0.1;
  const auto all = f.Lines();
  ASSERT_EQ(all.size(), 9u);
  const std::vector<CanvasRecord> arrows(all.begin() + 3, all.end());
  ExpectLines(arrows, {{ox, oy, ox - 4.5 * ax, oy + 1.5 * ax * kCos30, kFurnitureGreen},
                       {ox, oy, ox - 4.5 * ax, oy - 1.5 * ax * kCos30, kFurnitureGreen},
                       {ox, oy, ox - 9 * ax, oy, kFurnitureGreen},
                       {ox, oy, ox - az, oy - 3 * az, kFurnitureRed},
                       {ox, oy, ox + az, oy - 3 * az, kFurnitureRed},
                       {ox, oy, ox, oy + 0.6, kFurnitureRed}});
  for (const CanvasRecord& r : arrows) EXPECT_EQ(r.state.drawWidth, 3);
}

TEST(PictureFurniture, VerticalAccelerationIsADotInPlanView) {
  Furniture f(90);
  f.doc.View.Picture.LineWidthFactor = 2;
  f.doc.Session.Settings.ImgSet.ChkAcce = 1;
  f.in.AccelerationTexts = {"0", "0", "1"};
  f.Axis(3);
  EXPECT_EQ(f.Lines().size(), 3u);  // the axes only
  const auto dots = f.pic.RecordsOf(CanvasOp::PSet);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x1, 0.44, kTol);
  EXPECT_NEAR(dots[0].y1, 4.56, kTol);
  EXPECT_EQ(dots[0].color, kFurnitureRed);
  EXPECT_EQ(dots[0].state.drawWidth, 10);
  // The pen is the arrows' again after the dot.
  EXPECT_EQ(f.pic.DrawWidth(), 3);
}

// In a node edit mode the square of the working plane joins the tips of its
// two axes: from the tip of each a line parallel to the other, in the
// other's colour.
TEST(PictureFurniture, WorkingPlaneMarkInANodeEditMode) {
  const double ox = 9.56, oy = -5.4;
  const double x = 1.2, y = 0.6, z = 1.2 * kCos30;  // picture heights of the axes
  struct Row {
    const char* plane;
    std::vector<Seg> square;
  };
  const Row rows[] = {
      {"XY", {{ox + x, oy, ox + x, oy + y, kFurnitureBlue}, {ox, oy + y, ox + x, oy + y, kFurnitureGreen}}},
      {"XZ", {{ox + x, oy, ox + x, oy + z, kFurnitureRed}, {ox, oy + z, ox + x, oy + z, kFurnitureGreen}}},
      {"YZ", {{ox, oy + y, ox, oy + y + z, kFurnitureRed}, {ox, oy + z, ox, oy + y + z, kFurnitureBlue}}},
      {"ZX", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.plane);
    Furniture f;
    f.doc.View.Pick.NodePickMode = 2;
    f.doc.Model.Ryoiki.RegionPlane = r.plane;
    f.Axis(1);
    const auto all = f.Lines();
    ASSERT_GE(all.size(), 3u);
    ExpectLines(std::vector<CanvasRecord>(all.begin() + 3, all.end()), r.square);
  }
}

}  // namespace
}  // namespace frame
