// The strokes of the load symbols against hand-computed coordinates: the
// views looked along Y (picture X is model X, picture Y model Z) or, for
// the Y arrows, along -X.

#include "common/drawing/load_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace drawing {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RecordingCanvas;

constexpr double kLoadTol = 1e-9;

struct Segment {
  double x1, y1, x2, y2;
};

void ExpectSegments(const std::vector<CanvasRecord>& got, const std::vector<Segment>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(got[i].op, CanvasOp::Line);
    EXPECT_NEAR(got[i].x1, want[i].x1, kLoadTol);
    EXPECT_NEAR(got[i].y1, want[i].y1, kLoadTol);
    EXPECT_NEAR(got[i].x2, want[i].x2, kLoadTol);
    EXPECT_NEAR(got[i].y2, want[i].y2, kLoadTol);
  }
}

void ExpectPoint(const PicturePoint& p, double x, double y) {
  EXPECT_NEAR(p.X, x, kLoadTol);
  EXPECT_NEAR(p.Y, y, kLoadTol);
}

const ViewTerms kFront = MakeViewTerms(0, 0);
const ViewTerms kSide = MakeViewTerms(90, 0);  // model -Y to the right

// Tips at (1, 2) for ru = 0.5: barbs 2.25 back and 0.75 aside, shaft 4.5;
// the upright arrow's barbs 1.5 down and 0.5 aside, its shaft 3.
TEST(LoadSymbols, ArrowsWithTheirTipAtThePoint) {
  RecordingCanvas x;
  TipArrow(x, kFront, {1, 2}, 0, 0.5);
  ExpectSegments(x.Records(), {{1, 2, -1.25, 2.75}, {1, 2, -1.25, 1.25}, {1, 2, -3.5, 2}});
  EXPECT_NEAR(x.CurrentX(), -3.5, kLoadTol);  // left at the shaft's far end

  RecordingCanvas y;
  TipArrow(y, kSide, {1, 2}, 1, 0.5);
  ExpectSegments(y.Records(), {{1, 2, 3.25, 2.75}, {1, 2, 3.25, 1.25}, {1, 2, 5.5, 2}});

  RecordingCanvas z;
  UprightTipArrow(z, {1, 2}, 0.5);
  ExpectSegments(z.Records(), {{1, 2, 0.5, 0.5}, {1, 2, 1.5, 0.5}, {1, 2, 1, -1}});
  EXPECT_NEAR(z.CurrentY(), -1, kLoadTol);
}

TEST(LoadSymbols, ArrowsLeavingThePoint) {
  RecordingCanvas x;
  ExpectPoint(LeavingArrow(x, kFront, {1, 2}, 0, 0.5), 5.5, 2);
  ExpectSegments(x.Records(), {{5.5, 2, 3.25, 2.75}, {5.5, 2, 3.25, 1.25}, {1, 2, 5.5, 2}});

  RecordingCanvas z;
  ExpectPoint(UprightLeavingArrow(z, {1, 2}, 0.5), 1, 5);
  ExpectSegments(z.Records(), {{1, 5, 0.5, 3.5}, {1, 5, 1.5, 3.5}, {1, 2, 1, 5}});
}

// A couple about Y of ratio 0.5 in units of 2: the stem 4 up and down, the
// upper arm to the right with its head at (4, 4), the lower one to the left;
// the label at the upper tip, before or after the head's second barb.
TEST(LoadSymbols, CoupleAboutY) {
  const std::vector<Segment> strokes{{0, 4, 0, -4},   {0, 4, 4, 4},     {2, 5, 4, 4},     {2, 3, 4, 4},
                                     {0, -4, -4, -4}, {-2, -3, -4, -4}, {-2, -5, -4, -4}};
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    RecordingCanvas pic;
    DrawCouple(pic, kFront, {0, 0}, 1, 0.5, 2, before, [&] { pic.Print("M"); });
    std::vector<CanvasRecord> lines = pic.RecordsOf(CanvasOp::Line);
    ExpectSegments(lines, strokes);
    const std::vector<CanvasRecord>& all = pic.Records();
    ASSERT_EQ(all.size(), 8u);
    const CanvasRecord& label = all[before ? 3 : 4];
    EXPECT_EQ(label.op, CanvasOp::Print);
    EXPECT_NEAR(label.x1, 4, kLoadTol);
    EXPECT_NEAR(label.y1, 4, kLoadTol);
  }
  // Turned the other way, the arms change ends: the first runs along the
  // bottom, still to the right.
  RecordingCanvas back;
  DrawCouple(back, kFront, {0, 0}, 1, -0.5, 2, false, [] {});
  ExpectSegments(back.Records(), {{0, 4, 0, -4},
                                  {0, -4, 4, -4},
                                  {2, -5, 4, -4},
                                  {2, -3, 4, -4},
                                  {0, 4, -4, 4},
                                  {-2, 3, -4, 4},
                                  {-2, 5, -4, 4}});
}

TEST(LoadSymbols, PlanViewDotWithItsOwnPen) {
  RecordingCanvas pic;
  pic.SetDrawWidth(2);
  PlanViewDot(pic, {3, 4}, 10, 2);
  ASSERT_EQ(pic.Records().size(), 1u);
  const CanvasRecord& dot = pic.Records()[0];
  EXPECT_EQ(dot.op, CanvasOp::PSet);
  EXPECT_EQ(dot.state.drawWidth, 10);
  EXPECT_EQ(pic.DrawWidth(), 2);
}

// A band from (0, 0) to (10, 0) in units of 2 with the ratios 0.5 and 1:
// along X the arrows 6 and 12 long (their barbs 3 and 6 back), along Z
// upright, 4 and 8 long.
TEST(LoadSymbols, UniformBandBarbsShaftsAndBackLine) {
  const LoadBand x{{0, 0}, {10, 0}, 0, 0.5, 1, 2};
  RecordingCanvas along;
  UniformBandArrows(along, kFront, x);
  ExpectSegments(along.Records(), {{0, 0, -3, 1},
                                   {0, 0, -3, -1},
                                   {0, 0, -6, 0},
                                   {10, 0, 4, 2},
                                   {10, 0, 4, -2},
                                   {10, 0, -2, 0},
                                   {-6, 0, -2, 0}});
  ExpectPoint(BandTail(kFront, x, 1), -6, 0);
  ExpectPoint(BandTail(kFront, x, 2), -2, 0);

  LoadBand z = x;
  z.Axis = 2;
  RecordingCanvas upright;
  UniformBandArrows(upright, kFront, z);
  ExpectSegments(upright.Records(), {{0, 0, 0.7, -2},
                                     {0, 0, -0.7, -2},
                                     {10, 0, 11.4, -4},
                                     {10, 0, 8.6, -4},
                                     {0, 0, 0, -4},
                                     {10, 0, 10, -8},
                                     {0, -4, 10, -8}});
  ExpectPoint(BandTail(kFront, z, 2), 10, -8);
}

// End by end, with the labels at the tails: the first after its arrow, the
// second after the back line.
TEST(LoadSymbols, TrapezoidBandEndByEndWithItsLabels) {
  struct Row {
    int axis;
    std::vector<Segment> lines;
    PicturePoint tail1, tail2;
  };
  const Row rows[] = {
      {0,
       {{0, 0, -3, 1}, {0, 0, -3, -1}, {0, 0, -6, 0}, {10, 0, 4, 2}, {10, 0, 4, -2}, {10, 0, -2, 0}, {-6, 0, -2, 0}},
       {-6, 0},
       {-2, 0}},
      {2,
       {{0, 0, 0.7, -2}, {0, 0, -0.7, -2}, {0, 0, 0, -4}, {10, 0, 11.4, -4}, {10, 0, 8.6, -4}, {10, 0, 10, -8},
        {0, -4, 10, -8}},
       {0, -4},
       {10, -8}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.axis);
    RecordingCanvas pic;
    std::vector<std::pair<int, std::size_t>> labels;  // end, lines drawn before it
    std::vector<PicturePoint> at;
    TrapezoidBandArrows(pic, kFront, {{0, 0}, {10, 0}, r.axis, 0.5, 1, 2}, [&](int end, const PicturePoint& tail) {
      labels.emplace_back(end, pic.Records().size());
      at.push_back(tail);
    });
    ExpectSegments(pic.Records(), r.lines);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], (std::pair<int, std::size_t>{1, 3}));
    EXPECT_EQ(labels[1], (std::pair<int, std::size_t>{2, 7}));
    ExpectPoint(at[0], r.tail1.X, r.tail1.Y);
    ExpectPoint(at[1], r.tail2.X, r.tail2.Y);

    RecordingCanvas plain;  // without labels: the same strokes
    TrapezoidBandArrows(plain, kFront, {{0, 0}, {10, 0}, r.axis, 0.5, 1, 2});
    ExpectSegments(plain.Records(), r.lines);
  }
}

}  // namespace
}  // namespace drawing
