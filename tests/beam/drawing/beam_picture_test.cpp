// The whole beam picture on a recording canvas: nothing for a beam without
// length, the pattern's caption, and the load labels beside their loads in
// every length unit, the moving conditions' as the nodes'.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/drawing/beam_picture.h"
#include "platform/core/recording_canvas.h"

namespace beam {
namespace {

// A beam of 12 in the length unit with a point load at its middle node and
// a moving condition at a quarter carrying a load.
BeamModel LoadedBeam(double unitPerMm) {
  BeamModel m;
  m.Units.Force = 0;
  m.Units.Length = unitPerMm == 1 ? 0 : 2;
  const double xs[] = {0, 6000 * unitPerMm, 12000 * unitPerMm};
  for (double x : xs) {
    BeamNode& n = m.Nodes.Rec[++m.Nodes.Count];
    n.X = x;
    n.MaterialNo = 1;
    n.SupportKind = kSupportPinned;
  }
  m.Patterns.Current = 1;
  m.Patterns.Rec[1].Name = "固定荷重";
  m.LoadWork.P[2] = 30;
  m.MoveNodes.Count = 1;
  m.MoveNodes.BaseX[1] = 0;
  m.MoveNodes.Rec[1] = {1, 3000 * unitPerMm};
  m.MoveNodes.Rec[1].P = 20;
  return m;
}

TEST(BeamPicture, NothingForABeamWithoutLength) {
  BeamModel m;
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].X = m.Nodes.Rec[2].X = 500;
  BeamImgSettings img;
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  platform::RecordingCanvas pic;
  const BeamPictureOutcome out = DrawBeamPicture(pic, in);
  EXPECT_FALSE(out.Frame);
  ASSERT_TRUE(out.TotalLength);
  EXPECT_EQ(*out.TotalLength, "");
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::Line).empty());
}

TEST(BeamPicture, LoadLabelsStandBesideTheirLoadsInEveryUnit) {
  for (const double unit : {1.0, 0.001}) {
    SCOPED_TRACE(unit);
    const BeamModel m = LoadedBeam(unit);
    BeamImgSettings img;
    img.ChkLoadValDsp = 1;
    BeamPictureInput in;
    in.Model = &m;
    in.Img = &img;
    in.PatternCaption = "  1 固定荷重";
    platform::RecordingCanvas pic(1200, 300);
    const BeamPictureOutcome out = DrawBeamPicture(pic, in);
    ASSERT_TRUE(out.Frame);
    const double length = 12000 * unit;
    bool node = false, moving = false, caption = false;
    for (const platform::CanvasRecord& r : pic.RecordsOf(platform::CanvasOp::Print)) {
      if (r.text.rfind("30", 0) == 0) {
        node = true;
        EXPECT_NEAR(r.x1, 6000 * unit, 0.01 * length) << r.text;
      }
      if (r.text.rfind("20", 0) == 0) {
        moving = true;
        EXPECT_NEAR(r.x1, 3000 * unit, 0.01 * length) << r.text;
      }
      if (r.text == "荷重パターン:  1 固定荷重") caption = true;
    }
    EXPECT_TRUE(node);
    EXPECT_TRUE(moving);
    EXPECT_TRUE(caption);
  }
}

// The spans in their materials' colours with the switch on, black without
// it: the two spans of two materials on the beam line, drawn two wide.
TEST(BeamPicture, SpansInTheirMaterialColoursWhenSwitchedOn) {
  BeamModel m = LoadedBeam(1);
  m.Nodes.Rec[2].MaterialNo = 2;
  m.Materials.Rec[1].Color = {255, 0, 0};
  m.Materials.Rec[2].Color = {0, 128, 255};
  for (bool on : {false, true}) {
    BeamImgSettings img;
    BeamPictureInput in;
    in.Model = &m;
    in.Img = &img;
    in.ColourByMaterial = on;
    platform::RecordingCanvas pic(1200, 300);
    ASSERT_TRUE(DrawBeamPicture(pic, in).Frame);
    std::vector<platform::VbColor> spans;
    for (const platform::CanvasRecord& r : pic.RecordsOf(platform::CanvasOp::Line)) {
      if (r.state.drawWidth != 2 || r.y1 != r.y2) continue;
      if ((r.x1 == 0 && r.x2 == 6000) || (r.x1 == 6000 && r.x2 == 12000)) spans.push_back(r.color);
    }
    const std::vector<platform::VbColor> expected =
        on ? std::vector<platform::VbColor>{platform::RGB(255, 0, 0), platform::RGB(0, 128, 255)}
           : std::vector<platform::VbColor>{platform::RGB(0, 0, 0), platform::RGB(0, 0, 0)};
    EXPECT_EQ(spans, expected) << on;
  }
}

}  // namespace
}  // namespace beam
