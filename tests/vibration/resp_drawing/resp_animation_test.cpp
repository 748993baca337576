// The response's animation and film without a window: the pace rules, the
// steps shown, the film's frames (every output step, the last one
// included), the background drawn at the size of the setting 5 whatever the
// picture's, and the members of a frame.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/recording_canvas.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_drawing/resp_animation.h"

namespace vibration {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RecordingCanvas;
using platform::RGB;

TEST(RespAnimation, PaceRules) {
  const struct {
    const char* delay;
    const char* step;
    int calcSteps;
    AnimationPace pace;
  } cases[] = {{"", "1", 1000, {1, 1}},     {"0", "1", 1000, {1, 1}},    {"-5", "1", 1000, {1, 1}},
               {"2.5", "1", 1000, {2, 1}},  {"3.5", "1", 1000, {4, 1}},  {"100", "0", 1000, {100, 1}},
               {"100", "20", 100, {100, 10}}, {"100", "5", 25, {100, 2}}, {"100", "3", 5, {100, 1}},
               {"99999", "1", 100, {kMaxAnimationDelayMs, 1}}};
  for (const auto& c : cases) {
    EXPECT_EQ(AnimationPaceOf(c.delay, c.step, c.calcSteps), c.pace) << c.delay << " " << c.step << " " << c.calcSteps;
  }
  EXPECT_EQ(AnimationSteps(10, 4), (std::vector<int>{0, 4, 8}));
  EXPECT_EQ(AnimationSteps(8, 4), (std::vector<int>{0, 4, 8}));
  // The film shows every output step, the last one too.
  EXPECT_EQ(FilmFrameCount(100), 101);
  EXPECT_EQ(FilmFrameCount(20000), kMaxFilmFrames);
}

struct AnimCase {
  VibStructTables T;
  VibAnalysisModel M;
  RespPictureGeometry G;
};

AnimCase Drawn(const std::string& supportSize) {
  AnimCase c;
  c.T = vibtest::Empty(2, 2);
  vibtest::AddSteel(c.T);
  vibtest::AddSteel(c.T);
  vibtest::AddNode(c.T, 0, 0, 0, "全固定");
  vibtest::AddNode(c.T, 0, 0, 4);
  vibtest::AddNode(c.T, 6, 0, 4);
  vibtest::AddMember(c.T, 1, 2, 1);
  vibtest::AddMember(c.T, 3, 2, 2);  // start node right of the end node
  c.M.Nodes = {{}, {0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 1, 4}};
  c.M.Elems = {{}, {1, 2, 1, 0, 1}, {3, 2, 2, 0, 2}, {3, 4, 4, 0, 0}};
  RespPictureOptions o;
  o.SupportSize = supportSize;
  RecordingCanvas pic(600, 400);
  c.G = DrawRespPicture(pic, c.T, {}, o, {});
  return c;
}

TEST(RespAnimation, BackgroundKeepsTheSizeOfTheSetting5) {
  const AnimCase small = Drawn("2");
  RecordingCanvas pic(600, 400);
  const drawing::ViewWindow& w = small.G.Window;
  pic.Scale(w.Left, w.Top, w.Right, w.Bottom);
  DrawAnimationBackground(pic, small.T, small.G, {});
  // The fixed support's ground line 6 units long and 3 wide.
  bool ground = false;
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) {
    if (r.state.drawWidth == 3 && std::abs(std::hypot(r.x2 - r.x1, r.y2 - r.y1) - 6 * small.G.Unit) < 1e-9) ground = true;
  }
  EXPECT_TRUE(ground);
  // The members light grey, from the end further right.
  const auto grey = [&] {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) {
      if (r.color == RGB(220, 220, 220)) out.push_back(r);
    }
    return out;
  }();
  ASSERT_EQ(grey.size(), 2u);
  for (const CanvasRecord& r : grey) EXPECT_GE(r.x1, r.x2);
  // The triad 0.8·L above the bottom edge at 88 % of the width.
  const CanvasRecord z = pic.RecordsOf(CanvasOp::Line).front();
  const double width = w.Right - w.Left;
  const double l = std::nearbyint(0.1 * width);
  EXPECT_NEAR(z.x1, w.Left + 0.88 * width, 1e-9);
  EXPECT_NEAR(z.y1, w.Bottom + 0.8 * l, 1e-9);
}

TEST(RespAnimation, FramesMoveEveryMemberAndSkipTheLinks) {
  const AnimCase c = Drawn("5");
  RespStepShape shape;
  shape.Model = &c.M;
  shape.Disp = [](int) { return std::array<double, 3>{2, 0, 0}; };
  shape.DMax = 2;
  FrameStyle style;
  style.MemberColouring = 2;
  VibStructTables t = c.T;
  t.Mats[2].Color = {10, 20, 30};
  RecordingCanvas pic(600, 400);
  const drawing::ViewWindow& w = c.G.Window;
  pic.Scale(w.Left, w.Top, w.Right, w.Bottom);
  DrawAnimationFrame(pic, c.G, shape, style, "時間 1(sec)", t);
  const auto lines = pic.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 2u);  // the link is not drawn
  EXPECT_EQ(lines[1].color, RGB(10, 20, 30));  // the highest material row moves too
  const drawing::PicturePoint moved = drawing::Zahyo_To_Pic(c.G.Terms, 0 + 5 * c.G.Unit, 0, 0);
  EXPECT_NEAR(lines[0].x1, moved.X, 1e-12);
  EXPECT_EQ(pic.RecordsOf(CanvasOp::Print).front().text, "時間 1(sec)");
}

TEST(RespAnimation, FilmFramesWidenTheWindowForTheirAspect) {
  const AnimCase c = Drawn("5");
  RespStepShape shape;
  shape.Model = &c.M;
  shape.Disp = [](int) { return std::array<double, 3>{0, 0, 1}; };
  shape.DMax = 1;
  RecordingCanvas pic(200, 400);
  DrawFilmFrame(pic, c.T, c.G, {}, shape, {}, "時間 0(sec)", "コメント");
  EXPECT_NEAR(pic.ScaleWidth(), 2 * c.G.Half, 1e-12);
  EXPECT_NEAR(-pic.ScaleHeight(), 4 * c.G.Half, 1e-12);
  const auto prints = pic.RecordsOf(CanvasOp::Print);
  ASSERT_GE(prints.size(), 2u);
  EXPECT_EQ(prints[0].text, "時間 0(sec)");
  EXPECT_EQ(prints[1].text, "コメント");
  EXPECT_DOUBLE_EQ(prints[1].x1, pic.ScaleLeft());
  EXPECT_LT(prints[1].y1, prints[0].y1);
}

}  // namespace
}  // namespace vibration
