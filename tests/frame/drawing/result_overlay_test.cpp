// The result overlay: the order of its steps, and the reaction force
// arrows and reaction moment couples at the supported nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/drawing/layers.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/result_picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabel;
using test::ExpectLines;
using test::kTol;
using test::ResultPictureFixture;
using test::Seg;

// These two must match the colour texts set in the Reactions constructor. Magenta and blue below
// are expected for reversed forces and reversed moments, whatever those texts say.
constexpr VbColor kForceColor = RGB(255, 128, 0);
constexpr VbColor kMomentColor = RGB(0, 128, 0);
constexpr VbColor kOverlayMagenta = RGB(255, 0, 255);
constexpr VbColor kOverlayBlue = RGB(0, 0, 255);

struct Pt {
  double x, y;
};

// Node 1 at (100, 0, 200) fixed, node 2 at (1100, 0, 200) free, one member
// between them; the symbol unit u is 10.
struct Reactions : ResultPictureFixture {
  // The model is complete before Solve(), since results are refused once the analysis model and
  // the nodes differ, as the last test shows.
  Reactions() {
    Node(100, 0, 200);
    Node(1100, 0, 200);
    // The kind means fully fixed. Node 2 gets no kind and stays free, so its reactions are not
    // drawn.
    doc.Model.Model.Nodes.Rec[1].SupportKind = "全固定";
    Member(1, 2);
    Solve(1);
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.TxtReForceDspCol = {"255", "128", "0"};
    img.TxtReMomentDspCol = {"0", "128", "0"};
    // Tests that call a reaction pass directly rely on this value, because the raising of the
    // digits is tested through Dsp_Pic_Result().
    img.TxtValDspValYuko = 3;
  }
  // Sets one component at node 1: dof 1 to 3 are the forces Rfx, Rfy, Rfz, and 4 to 6 the moments
  // Rmx, Rmy, Rmz.
  void Reaction(int dof, double value) { NodeRes(1).Reaction[static_cast<std::size_t>(dof)] = value; }
  // Depends on the view direction, so the tests read it after Prepare().
  Pt N() const { return {doc.View.Picture.NodePic[1].X, doc.View.Picture.NodePic[1].Y}; }
};

// The lines as offsets from the node n, all in one pen.
void ExpectLinesFrom(const std::vector<CanvasRecord>& lines, Pt n, std::vector<Seg> offsets, VbColor color,
                     int width) {
  // The offsets come in by value, so the shift to the node changes a copy and the case tables stay
  // as written.
  for (Seg& s : offsets) s = {n.x + s.x1, n.y + s.y1, n.x + s.x2, n.y + s.y2};
  ExpectLines(lines, offsets, {color, width});
}

// Offsets from the node in picture units (u = 10); the label at the
// arrow's tail, below it for Rfy.
struct ForceCase {
  const char* name;
  int dof;
  // reference is the largest reaction force, against which the arrow length is scaled; 0 stands
  // for no reference.
  double value, reference;
  bool reversed;
  // View direction in degrees; elevation 90 is the plan view.
  double azimuth, elevation;
  std::vector<Seg> lines;
  Pt label;
  const char* text;
  VbColor color;
};

// At the reference a horizontal arrow is 9u = 90 long and an upright one 6u = 60, with its tip on
// the node. The ratio 20/10 doubles the length to 180, while 2.5/10 = 0.25 is lifted to 0.3 and
// gives 27. Without a reference the full length is used and only the sign of the value counts.
TEST(ReactionForces, ArrowsPointWithTheReactionAndScaleWithTheReference) {
  // 0.23 × zoom 1 × 9 points × V 100 below the tail.
  const double drop = 0.23 * 9 * ResultPictureFixture::kSymbolUnit;
  const ForceCase cases[] = {
      {"Rfx at the reference", 1, 10, 10, false, 0, 0, {{0, 0, -45, 15}, {0, 0, -45, -15}, {0, 0, -90, 0}},
       {-90, 0}, " 10", kForceColor},
      {"Rfx of a quarter: 0.3 of full", 1, 2.5, 10, false, 0, 0,
       {{0, 0, -13.5, 4.5}, {0, 0, -13.5, -4.5}, {0, 0, -27, 0}}, {-27, 0}, " 2.5", kForceColor},
      {"Rfx above the reference", 1, 20, 10, false, 0, 0, {{0, 0, -90, 30}, {0, 0, -90, -30}, {0, 0, -180, 0}},
       {-180, 0}, " 20", kForceColor},
      {"no reference keeps the sign", 1, -4, 0, false, 0, 0, {{0, 0, 45, -15}, {0, 0, 45, 15}, {0, 0, 90, 0}},
       {90, 0}, "-4", kForceColor},
      {"Rfy seen along X", 2, 10, 10, false, 90, 0, {{0, 0, 45, 15}, {0, 0, 45, -15}, {0, 0, 90, 0}},
       {90, drop}, " 10", kForceColor},
      {"Rfz upright", 3, 10, 10, false, 0, 0, {{0, 0, -10, -30}, {0, 0, 10, -30}, {0, 0, 0, -60}}, {0, -60},
       " 10", kForceColor},
      {"Rfz reversed onto the support", 3, 10, 10, true, 0, 0, {{0, 0, 10, 30}, {0, 0, -10, 30}, {0, 0, 0, 60}},
       {0, 60}, "-10", kOverlayMagenta},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reactions f;
    f.Reaction(c.dof, c.value);
    f.doc.View.ResultPages.Maxima.reactionMax[2] = c.reference;
    f.doc.View.ResultPages.Maxima.reactionMax[6] = 1000;  // the moment reference is not used
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    // Reversal changes three things together: the side on which the arrow lies, the sign in the
    // label and the colour. A value of 10 is then printed as -10 in magenta.
    img.ChkReForceRev = c.reversed ? 1 : 0;
    img.ChkReForceValDsp = 1;
    f.Prepare(c.azimuth, c.elevation);
    DrawReactionForces(f.ctx);
    ExpectLinesFrom(f.Of(CanvasOp::Line), f.N(), c.lines, c.color, 1);
    const auto prints = f.Of(CanvasOp::Print);
    ASSERT_EQ(prints.size(), 1u);
    ExpectLabel(prints[0], {f.N().x + c.label.x, f.N().y + c.label.y, c.text, c.color});
  }
}

// Seen from above, the vertical arrow has no length in the picture, so a dot replaces it and its
// label stands at the node itself.
TEST(ReactionForces, PlanViewDrawsTheVerticalReactionAsAThickDot) {
  Reactions f;
  f.Reaction(1, 10);
  f.Reaction(3, 10);
  f.doc.View.ResultPages.Maxima.reactionMax[2] = 10;
  f.doc.Session.Settings.ImgSet.ChkReForceValDsp = 1;
  f.Prepare(0, 90);
  // Set after Prepare(), so this is the factor the drawing uses: 5 × 2 gives the dot width 10.
  f.doc.View.Picture.LineWidthFactor = 2;
  DrawReactionForces(f.ctx);
  // Rfx keeps its projected arrow; Rfz is one dot of 5 line widths.
  EXPECT_EQ(f.Of(CanvasOp::Line).size(), 3u);
  const auto dots = f.Of(CanvasOp::PSet);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x1, f.N().x, kTol);
  EXPECT_NEAR(dots[0].y1, f.N().y, kTol);
  EXPECT_EQ(dots[0].state.drawWidth, 10);
  EXPECT_EQ(dots[0].color, kForceColor);
  // The pen is the layer's again after the dot.
  EXPECT_EQ(f.pic.DrawWidth(), 2);
  // Labels follow the order of the components, Rfx first, so index 1 belongs to the dot.
  const auto prints = f.Of(CanvasOp::Print);
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_NEAR(prints[1].x1, f.N().x, kTol);
  EXPECT_NEAR(prints[1].y1, f.N().y, kTol);
}

TEST(ReactionForces, DrawNothingForFreeNodesHiddenNodesTinyValuesOrRefusedResults) {
  struct Case {
    const char* name;
    // Undoes one condition of an otherwise drawable picture. The lambdas capture nothing, so they
    // convert to this plain function pointer.
    void (*setup)(Reactions&);
  };
  // In the second case the group display is switched on with no node listed, which hides node 1.
  // In the third the values are exactly 1e-6 in size, so the limit itself still counts as nothing.
  const Case cases[] = {
      {"free node", [](Reactions& f) { f.doc.Model.Model.Nodes.Rec[1].SupportKind = "自由"; }},
      {"outside the display group", [](Reactions& f) { f.doc.Session.Settings.View.GroupDspOn = 1; }},
      {"every component at most 1e-6",
       [](Reactions& f) {
         f.Reaction(1, 1e-6);
         f.Reaction(3, -1e-6);
       }},
      {"pattern not solved", [](Reactions& f) { f.doc.Model.Model.Patterns.Rec[1].Solved = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reactions f;
    f.Reaction(1, 5);
    f.Reaction(3, 5);
    f.NodeRes(2).Reaction[1] = 5;  // a free node's value is never drawn
    f.doc.View.ResultPages.Maxima.reactionMax[2] = 10;
    f.doc.Session.Settings.ImgSet.ChkReForceValDsp = 1;
    // Runs after the default values, so that it can overwrite them, and before Prepare().
    c.setup(f);
    f.Prepare();
    DrawReactionForces(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
  }
  // A tiny component is skipped while the others of the node are drawn.
  Reactions f;
  // Rfx is at the limit and Rfz is not, which leaves the three lines and the one label of a single
  // arrow.
  f.Reaction(1, 1e-6);
  f.Reaction(3, 5);
  f.doc.View.ResultPages.Maxima.reactionMax[2] = 10;
  f.doc.Session.Settings.ImgSet.ChkReForceValDsp = 1;
  f.Prepare();
  DrawReactionForces(f.ctx);
  EXPECT_EQ(f.Of(CanvasOp::Line).size(), 3u);
  ASSERT_EQ(f.Of(CanvasOp::Print).size(), 1u);
  EXPECT_EQ(f.Of(CanvasOp::Print)[0].text, " 5");
}

// A positive number has a leading blank where the minus would stand; with the symbol in front, the
// blank goes.
TEST(ReactionForces, LabelsCarryTheUnitAndTheSymbolAsSwitched) {
  struct Case {
    int mark, unit;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, 12.3, " 12.3(N)"},
      {1, 1, 12.3, "Rfx=12.3(N)"},
      {1, 0, -12.3, "Rfx=-12.3"},
      {0, 0, 12.3, " 12.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Reactions f;
    f.Reaction(1, c.value);
    f.doc.View.ResultPages.Maxima.reactionMax[2] = 20;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.ChkReForceValDsp = 1;
    img.ChkValMarkDsp = static_cast<std::int16_t>(c.mark);
    img.ChkReForceTanDsp = static_cast<std::int16_t>(c.unit);
    f.Prepare();
    DrawReactionForces(f.ctx);
    ASSERT_EQ(f.Of(CanvasOp::Print).size(), 1u);
    EXPECT_EQ(f.Of(CanvasOp::Print)[0].text, c.text);
  }
}

// A couple drawn with r = ±1 (a = 1, u = 10): offsets from the node, the
// label printed after `labelAfter` lines at the tip of the first arm.
struct MomentCase {
  const char* name;
  int dof;
  double value;
  double azimuth, elevation;
  // In drawing order: the line through the node, the first arm with its two barbs, then the second
  // arm with its two barbs.
  std::vector<Seg> lines;
  // 4 puts the label after the whole first arrow; 3, for Rmz, puts it between the two barbs of
  // that arrow.
  std::size_t labelAfter;
  Pt label;
};

TEST(ReactionMoments, CouplesTurnWithTheSignAndCarryTheLabelAtTheFirstTip) {
  // The line reaches 4u = 40 to each side of the node and the arms are as long. The second arm is
  // the first one turned half round the node: (40, 40) becomes (-40, -40). Rmz uses this shape for
  // the negative sign, the other two for the positive one.
  const std::vector<Seg> positive = {{0, 40, 0, -40},    {0, 40, 40, 40},     {20, 50, 40, 40},
                                     {20, 30, 40, 40},   {0, -40, -40, -40},  {-20, -30, -40, -40},
                                     {-20, -50, -40, -40}};
  const MomentCase cases[] = {
      // Seen along X: the model's y runs to the picture's left.
      {"Rmx", 4, 10, 90, 0, positive, 4, {40, 40}},
      {"Rmy", 5, 10, 0, 0, positive, 4, {40, 40}},
      {"Rmx turned", 4, -10, 90, 0,
       {{0, 40, 0, -40}, {0, -40, 40, -40}, {20, -50, 40, -40}, {20, -30, 40, -40}, {0, 40, -40, 40},
        {-20, 30, -40, 40}, {-20, 50, -40, 40}},
       4, {40, -40}},
      {"Rmz", 6, 10, 0, 90,
       {{0, 40, 0, -40}, {0, -40, 40, -40}, {20, -50, 40, -40}, {20, -30, 40, -40}, {0, 40, -40, 40},
        {-20, 30, -40, 40}, {-20, 50, -40, 40}},
       3, {40, -40}},
      {"Rmz turned", 6, -10, 0, 90, positive, 3, {40, 40}},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reactions f;
    f.Reaction(c.dof, c.value);
    // Scaling by this value would give 10/1000 instead of the ratio 1 that the offsets assume.
    f.doc.View.ResultPages.Maxima.reactionMax[2] = 1000;  // the force reference is not used
    f.doc.View.ResultPages.Maxima.reactionMax[6] = 10;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.ChkReMomentValDsp = 1;
    img.ChkReMomentTanDsp = 1;
    img.ChkReforceLine = 1;  // load pen: 2 × 3
    f.Prepare(c.azimuth, c.elevation);
    // Both factors are set after Prepare(), and their product is the pen width 6 expected below.
    f.doc.View.Picture.LoadPenFactor = 2;
    f.doc.View.Picture.LineWidthFactor = 3;
    DrawReactionMoments(f.ctx);
    ExpectLinesFrom(f.Of(CanvasOp::Line), f.N(), c.lines, kMomentColor, 6);
    // All records are read, not just the lines, because the position of the label between them is
    // part of the check.
    const auto& all = f.pic.Records();
    ASSERT_EQ(all.size(), c.lines.size() + 1);
    EXPECT_EQ(all[c.labelAfter].op, CanvasOp::Print);
    ExpectLabel(all[c.labelAfter], {f.N().x + c.label.x, f.N().y + c.label.y,
                                    (c.value > 0 ? " 10" : "-10") + std::string("(N･mm)")});
  }
}

// The switch that reverses the forces also turns the moments: Rmy = 10 is drawn and printed as
// -10, in blue instead of magenta.
TEST(ReactionMoments, ReversedDisplayTurnsTheCoupleAndUsesBlue) {
  Reactions f;
  f.Reaction(5, 10);
  f.doc.View.ResultPages.Maxima.reactionMax[6] = 10;
  ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
  img.ChkReForceRev = 1;
  img.ChkReMomentValDsp = 1;
  img.ChkValMarkDsp = 1;
  f.Prepare();
  DrawReactionMoments(f.ctx);
  const auto lines = f.Of(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 7u);
  // The first arm now lies below the node.
  EXPECT_NEAR(lines[1].y1, f.N().y - 40, kTol);
  for (const auto& l : lines) EXPECT_EQ(l.color, kOverlayBlue);
  ASSERT_EQ(f.Of(CanvasOp::Print).size(), 1u);
  EXPECT_EQ(f.Of(CanvasOp::Print)[0].text, "Rmy=-10");
}

TEST(ResultOverlay, RaisesTheDigitsAndRunsTheReactionPassesAsSwitched) {
  struct Case {
    int force, moment;
    std::vector<VbColor> colours;  // of the lines, in order
  };
  // One arrow takes three lines and one couple seven. The joined list below also fixes the order,
  // forces before moments.
  const std::vector<VbColor> forceLines(3, kForceColor);
  const std::vector<VbColor> momentLines(7, kMomentColor);
  std::vector<VbColor> both = forceLines;
  both.insert(both.end(), momentLines.begin(), momentLines.end());
  const Case cases[] = {{1, 1, both}, {1, 0, forceLines}, {0, 1, momentLines}, {0, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.force) + std::to_string(c.moment));
    Reactions f;
    f.Reaction(1, 12.345);
    f.Reaction(5, 10);
    f.doc.View.ResultPages.Maxima.reactionMax[2] = 20;
    f.doc.View.ResultPages.Maxima.reactionMax[6] = 10;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    // Starts at one digit, so the label 12.3 for 12.345 shows that the digits were raised before
    // the values were printed.
    img.TxtValDspValYuko = 1;
    img.ChkReForce = static_cast<std::int16_t>(c.force);
    img.ChkReMoment = static_cast<std::int16_t>(c.moment);
    // Moment values stay off, so the force label is the one reaction label to expect.
    img.ChkReForceValDsp = 1;
    f.Prepare();
    Dsp_Pic_Result(f.ctx);
    EXPECT_EQ(img.TxtValDspValYuko, 3);
    // The later steps draw in colours of their own.
    std::vector<VbColor> colours;
    for (const auto& l : f.Of(CanvasOp::Line)) {
      if (l.color == kForceColor || l.color == kMomentColor) colours.push_back(l.color);
    }
    EXPECT_EQ(colours, c.colours);
    std::vector<std::string> labels;
    for (const auto& p : f.Of(CanvasOp::Print)) {
      // Sorts out the reaction label by its pen colour, so that text in other colours does not
      // count.
      if (p.state.foreColor == kForceColor) labels.push_back(p.text);
    }
    EXPECT_EQ(labels, c.force == 1 ? std::vector<std::string>{" 12.3"} : std::vector<std::string>{});
  }
}

TEST(ResultOverlay, DrawsNothingFromAPatternWhoseResultsAreRefused) {
  Reactions f;
  f.Reaction(1, 10);
  f.doc.View.ResultPages.Maxima.reactionMax[2] = 10;
  f.doc.Session.Settings.ImgSet.ChkReForce = 1;
  // Node 1 has x = 100 in the model, so this one coordinate is enough to refuse the results,
  // although the reaction and its switch are set.
  f.doc.Model.Analysis.anNodeX[1] = 5;  // the analysis model no longer matches the nodes
  f.Prepare();
  Dsp_Pic_Result(f.ctx);
  // No record of any kind is left, so the refusal stops the later steps of the overlay as well as
  // the reactions.
  EXPECT_TRUE(f.pic.Records().empty());
}

}  // namespace
}  // namespace frame
