// The deformed shape: displaced segments to scale, the reference
// displacement, the colour modes with their thick extremes, the skipped
// elements, and the marks of an abnormal run.

#include "common/drawing/projection.h"
#include "frame/drawing/deformed_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/analysis/run_state.h"
#include "frame/drawing/layers.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabels;
using test::ExpectLine;
using test::kTol;
using test::Label;
using test::Seg;

constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kGreen = RGB(0, 255, 0);
constexpr VbColor kBlue = RGB(0, 0, 255);
// The undeformed model shows a member whose material is 0 in this colour.
constexpr VbColor kGrey = RGB(200, 200, 200);

// An L of two members seen along Y (picture x = X, y = Z), analysed with
// member 1 cut in two:
//   input node 1 (0, 0, 0)  = solver 2      member 1: 1 -> 2, elements 1, 2
//   input node 2 (0, 0, 10) = solver 1      member 2: 2 -> 3, element 3
//   input node 3 (10, 0, 10) = solver 3
//   segment node (0, 0, 5)   = solver 4 (number 4 before renumbering)
// Displacements: solver 1 dx 1, solver 4 dx 0.5, solver 3 dz -2 (the
// largest, 2). With V = 0.5 and txtDMax 6 the scale is 6 × 0.5 / 2 = 1.5.
struct Deformed : test::PictureFixture {
  // Built before the constructor body fills the document, and the tests go on changing the
  // document afterwards. The context must therefore refer to it and not hold a copy.
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  Deformed() {
    Node(0, 0, 0);
    Node(0, 0, 10);
    Node(10, 0, 10);
    ModelTables& m = doc.Model.Model;
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    PictureView& v = doc.View.Picture;
    v.Terms = drawing::MakeViewTerms(0, 0);
    v.ViewSymbolUnit = 0.5;
    v.LineWidthFactor = 2;
    v.DeformationScale = 7;  // left by an earlier pass
    for (int n = 1; n <= 3; ++n) {
      const NodeRecord& r = m.Nodes.Rec[n];
      // Only the three input nodes get a picture position. The segment node exists in the solver's
      // arrays alone, so its place has to come from the coordinates there.
      v.NodePic.at(static_cast<std::size_t>(n)) = {r.X, r.Z};
    }

    AnalysisModel& an = doc.Model.Analysis;
    an.Resize(4, 3);
    an.anNodeCount = an.anNodeTotal = 4;
    an.anElemCount = an.anElemTotal = 3;
    // The arrays are indexed from 1 and slot 0 is a filler, hence five entries for four nodes. The
    // order is the solver's: node 1 is the corner at Z = 10.
    an.anNodeX = {0, 0, 0, 10, 0};
    an.anNodeY = {0, 0, 0, 0, 0};
    an.anNodeZ = {0, 10, 0, 10, 5};
    an.anRenumNew = {0, 2, 1, 3, 4};
    // Nodes 1 and 2 trade places, which is its own inverse, so both directions of the renumbering
    // hold the same numbers.
    an.anRenumOld = {0, 2, 1, 3, 4};
    an.anElemNode = {{{0, 0}, {2, 4}, {4, 1}, {1, 3}}};
    // Elements 1 and 2 are the halves of member 1, and element 3 is member 2.
    an.anElemSource = {0, 1, 1, 2};
    doc.Model.MemberLengths = {0, 10, 10};

    doc.Model.Results.Redim(4, 3);
    PatternResults& p = doc.Model.Results.Writable(1);
    // A zero here would leave the element out of the picture.
    p.ElemSection = {0, 1, 1, 1};
    p.Node[1].Dx = 1;
    p.Node[4].Dx = 0.5;
    p.Node[3].Dz = -2;
    // The pattern shown must be marked as solved, otherwise nothing is drawn.
    m.Patterns.Rec[1].Solved = 1;
    m.Patterns.Current = 1;
    doc.View.ResultPages.Maxima.maxDisp = 2;

    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    // A text box value, turned into a number when the shape is drawn.
    img.txtDMax = "6";
    img.ChkDisp = 1;
  }
  // Gives pattern 1, the one the fixture makes current, so changes made through it reach the
  // drawing.
  PatternResults& Results() { return doc.Model.Results.Writable(1); }
  std::vector<CanvasRecord> Prints() const { return pic.RecordsOf(CanvasOp::Print); }
};

TEST(DeformedShape, SegmentsBetweenDisplacedNodesToScale) {
  Deformed f;
  DrawDeformedShape(f.ctx);
  EXPECT_DOUBLE_EQ(f.Picture().DeformationScale, 1.5);
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The node of the largest displacement moves 6 V = 3.
  ExpectLine(lines[0], {0, 0, 0.75, 5});
  // Solver node 4 moves 0.5 × 1.5 = 0.75 and node 1 moves 1 × 1.5 = 1.5 along X. Node 3 sinks by 2
  // × 1.5 = 3, from 10 to 7.
  ExpectLine(lines[1], {0.75, 5, 1.5, 10});
  ExpectLine(lines[2], {1.5, 10, 10, 7});
  for (const CanvasRecord& r : lines) {
    EXPECT_EQ(r.color, kBlack);
    // The ordinary pen width is the fixture's LineWidthFactor.
    EXPECT_EQ(r.state.drawWidth, 2);
  }
  EXPECT_TRUE(f.Prints().empty());
}

TEST(DeformedShape, ReferenceDisplacementOfAllPatterns) {
  struct Case {
    std::int16_t allPatterns;
    double allMax;
    const char* dMax;
    double scale;
  };
  // With the option on, the largest displacement of all patterns is the reference: 6 × 0.5 / 4 =
  // 0.75. If that maximum is 0, the current pattern's 2 is used again and gives 1.5. A negative
  // text reverses the deformation, and one that is no number gives scale 0.
  const Case cases[] = {{0, 4, "6", 1.5}, {1, 4, "6", 0.75}, {1, 0, "6", 1.5},
                        {0, 0, "-6", -1.5}, {0, 0, "x", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.dMax) + " all " + std::to_string(k.allPatterns));
    Deformed f;
    f.doc.Session.Settings.ImgSet.ChkDspPloadMax = k.allPatterns;
    f.doc.View.ResultPages.AllPatternsMaxDisp = k.allMax;
    f.doc.Session.Settings.ImgSet.txtDMax = k.dMax;
    DrawDeformedShape(f.ctx);
    EXPECT_DOUBLE_EQ(f.Picture().DeformationScale, k.scale);
    // Scale 0 still draws all three segments, in their undeformed place.
    ASSERT_EQ(f.Lines().size(), 3u);
    ExpectLine(f.Lines()[2], {k.scale, 10, 10, 10 - 2 * k.scale});
  }
}

TEST(DeformedShape, NothingDrawnAndTheScaleKept) {
  struct Case {
    const char* name;
    double maxDisp;
    std::int16_t chkDisp, colourMode, solved;
  };
  // Each row breaks one condition. In the first, colouring is switched on and still nothing
  // appears, because the pattern has no displacement at all.
  const Case cases[] = {
      {"no displacement", 0, 1, 1, 1},
      {"neither displaced nor coloured", 2, 0, 0, 1},
      {"pattern not solved", 2, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Deformed f;
    f.doc.View.ResultPages.Maxima.maxDisp = k.maxDisp;
    f.doc.Session.Settings.ImgSet.ChkDisp = k.chkDisp;
    f.doc.Session.Settings.ImgSet.OptDspCol = k.colourMode;
    f.doc.Model.Model.Patterns.Rec[1].Solved = k.solved;
    DrawDeformedShape(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
    // The 7 of the earlier pass survives, so the drawing must give up before it stores a new
    // scale.
    EXPECT_EQ(f.Picture().DeformationScale, 7);
  }
}

// Colouring alone is reason enough to draw. Here the scale is set to 0, unlike the cases above,
// where the old one is kept.
TEST(DeformedShape, ColouredMembersInPlaceWhenNotDisplaced) {
  Deformed f;
  f.doc.Session.Settings.ImgSet.ChkDisp = 0;
  f.doc.Session.Settings.ImgSet.OptDspCol = 2;
  DrawDeformedShape(f.ctx);
  EXPECT_EQ(f.Picture().DeformationScale, 0);
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[0], {0, 0, 0, 5});
  ExpectLine(lines[1], {0, 5, 0, 10});
  ExpectLine(lines[2], {0, 10, 10, 10});
  for (const CanvasRecord& r : lines) EXPECT_EQ(r.color, kGreen);  // no bending stress at all
}

TEST(DeformedShape, SwitchedOffAndHiddenElementsAreLeftOut) {
  Deformed off;
  // Solver element 2 is the upper half of member 1. What remains is elements 1 and 3, so the
  // second line is member 2.
  off.Results().ElemSection[2] = 0;
  DrawDeformedShape(off.ctx);
  ASSERT_EQ(off.Lines().size(), 2u);
  ExpectLine(off.Lines()[1], {1.5, 10, 10, 7});

  Deformed grouped;
  grouped.doc.Session.Settings.View.GroupDspOn = 1;
  // The group is given by member and not by solver element: choosing member 1 keeps both of its
  // halves and drops member 2.
  grouped.doc.Session.Settings.View.GroupElemIn[1] = 1;
  DrawDeformedShape(grouped.ctx);
  ASSERT_EQ(grouped.Lines().size(), 2u);
  ExpectLine(grouped.Lines()[1], {0.75, 5, 1.5, 10});
}

TEST(DeformedShape, ColourScales) {
  struct Case {
    VbColor (*scale)(double);
    double r;
    VbColor color;
  };
  // The expected values fit a square-root scale: at r = 0.25 the rising part is 255 × 0.5 = 127.5,
  // rounded to 128, and green is 255 × √0.75, about 221. The red and blue scales start at 100 and
  // not at 0, so their rising part is 100 + 155 × 0.5 = 177.5, rounded to 178. Even a small force
  // thus stands apart from the plain green of none.
  const Case cases[] = {
      {StressScaleColor, 0, kGreen},          {StressScaleColor, 1, kRed},
      {StressScaleColor, 0.25, RGB(128, 221, 0)}, {RedScaleColor, 0, RGB(100, 255, 0)},
      {RedScaleColor, 1, kRed},               {RedScaleColor, 0.25, RGB(178, 221, 0)},
      {BlueScaleColor, 0, RGB(0, 255, 100)},  {BlueScaleColor, 1, kBlue},
      {BlueScaleColor, 0.25, RGB(0, 221, 178)},
  };
  for (const Case& k : cases) EXPECT_EQ(k.scale(k.r), k.color) << k.r;
}

// Largest positive (compressive) axial force 100, largest negative -200.
TEST(DeformedShape, AxialForceColoursAndThickExtremes) {
  struct Case {
    const char* name;
    double force;
    std::int16_t axialSign;     // sign of the stored forces
    std::int16_t colourOption;  // 軸力色分け表示を反転する
    std::int16_t chkDMax;
    VbColor color;
    int width;
  };
  // A force is measured against the extreme of its own stored sign: 25 / 100 and -50 / -200 are
  // both a quarter. Reversing the stored sign or the colours changes only the choice of red or
  // blue, so 100 with sign -1 is full blue and thick, not half of 200. Both reversals together
  // cancel out. A value just short of the extreme, 99.995, still counts as the extreme and gets
  // the pen three times as wide.
  const Case cases[] = {
      {"largest compression", 100, 1, 0, 1, kRed, 6},
      {"largest compression, thin", 100, 1, 0, 0, kRed, 2},
      {"near the largest", 99.995, 1, 0, 1, RGB(255, 2, 0), 6},
      {"a quarter", 25, 1, 0, 1, RGB(178, 221, 0), 2},
      {"no force", 0, 1, 0, 1, kGreen, 2},
      {"negligible", 5e-6, 1, 0, 1, kGreen, 2},
      {"just visible", 2e-5, 1, 0, 1, RGB(100, 255, 0), 2},
      {"largest tension", -200, 1, 0, 1, kBlue, 6},
      {"quarter tension", -50, 1, 0, 1, RGB(0, 221, 178), 2},
      {"colours swapped", 100, 1, 1, 1, kBlue, 6},
      {"colours swapped, tension", -200, 1, 1, 1, kRed, 6},
      {"stored sign reversed", 100, -1, 0, 1, kBlue, 6},
      {"sign and colours reversed", 100, -1, 1, 1, kRed, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Deformed f;
    f.doc.Session.Settings.ImgSet.OptDspCol = 1;
    f.doc.Session.Settings.ImgSet.ChkDMax = k.chkDMax;
    f.doc.Session.Settings.OptionSet.ChkForceXSet[1] = k.colourOption;
    f.Results().Basis.AxialSign = k.axialSign;
    f.Results().Elem[1][1].EndForce[1] = k.force;
    // The extremes are set by hand because the drawing takes them from the result pages and does
    // not search the element results.
    f.doc.View.ResultPages.Maxima.maxFxB.Value = 100;
    f.doc.View.ResultPages.Maxima.minFxB.Value = -200;
    DrawDeformedShape(f.ctx);
    const auto lines = f.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].color, k.color);
    EXPECT_EQ(lines[0].state.drawWidth, k.width);
    // The other half of member 1 carries no force: colour and width are decided per segment, and
    // the thick pen must not carry over to the next one.
    EXPECT_EQ(lines[1].color, kGreen);
    EXPECT_EQ(lines[1].state.drawWidth, 2);
    // The fore colour has to be black again afterwards, or later printing would take on the colour
    // of a segment.
    EXPECT_EQ(f.pic.ForeColor(), kBlack);
  }
}

// Each segment coloured by axial force gets its value at its middle, right
// after it is drawn; a segment without axial force gets none.
TEST(DeformedShape, AxialValuesFollowTheirSegments) {
  Deformed f;
  f.doc.Session.Settings.ImgSet.OptDspCol = 1;
  f.doc.Session.Settings.ImgSet.ChkForceXValDsp = 1;
  f.Results().Elem[1][1].EndForce[1] = 100;
  f.Results().Elem[3][1].EndForce[1] = -200;
  f.doc.View.ResultPages.Maxima.maxFxB.Value = 100;
  f.doc.View.ResultPages.Maxima.minFxB.Value = -200;
  DrawDeformedShape(f.ctx);
  const auto& records = f.pic.Records();
  std::vector<CanvasOp> ops;
  for (const CanvasRecord& r : records) ops.push_back(r.op);
  // Element 2 has no axial force, which is why two lines follow each other without a print between
  // them.
  EXPECT_EQ(ops, (std::vector<CanvasOp>{CanvasOp::Line, CanvasOp::Print, CanvasOp::Line, CanvasOp::Line,
                                        CanvasOp::Print}));
  const auto prints = f.Prints();
  ASSERT_EQ(prints.size(), 2u);
  // The middle is that of the displaced segment: (0 + 0.75) / 2 = 0.375 and (0 + 5) / 2 = 2.5. For
  // element 3 it is (1.5 + 10) / 2 = 5.75 and (10 + 7) / 2 = 8.5.
  EXPECT_NEAR(prints[0].x1, 0.375, kTol);
  EXPECT_NEAR(prints[0].y1, 2.5, kTol);
  EXPECT_NEAR(prints[1].x1, 5.75, kTol);
  EXPECT_NEAR(prints[1].y1, 8.5, kTol);
  // The values are printed in black although their segments are red and blue.
  for (const CanvasRecord& r : prints) EXPECT_EQ(r.color, kBlack);

  Deformed plain;
  plain.doc.Session.Settings.ImgSet.ChkForceXValDsp = 1;
  plain.Results().Elem[1][1].EndForce[1] = 100;
  plain.doc.View.ResultPages.Maxima.maxFxB.Value = 100;
  DrawDeformedShape(plain.ctx);
  EXPECT_TRUE(plain.Prints().empty());  // colour mode 0 writes no axial values
}

TEST(DeformedShape, AxialExtremesTooSmallGiveGreen) {
  Deformed f;
  f.doc.Session.Settings.ImgSet.OptDspCol = 1;
  // Each force equals its extreme, so the ratio alone would give full red and full blue. An
  // extreme this close to zero counts as no force.
  f.Results().Elem[1][1].EndForce[1] = 5e-9;
  f.Results().Elem[3][1].EndForce[1] = -5e-9;
  f.doc.View.ResultPages.Maxima.maxFxB.Value = 5e-9;
  f.doc.View.ResultPages.Maxima.minFxB.Value = -5e-9;
  DrawDeformedShape(f.ctx);
  for (const CanvasRecord& r : f.Lines()) EXPECT_EQ(r.color, kGreen);
}

// Largest bending stress 200, from σz at end 2 of element 1; element 2
// carries a quarter of it as σy at end 1.
TEST(DeformedShape, BendingStressColours) {
  Deformed f;
  f.doc.Session.Settings.ImgSet.OptDspCol = 2;
  f.doc.Session.Settings.ImgSet.ChkDMax = 1;
  f.doc.View.ResultPages.Maxima.maxBendStress = 200;
  // The size counts, not the sign: -200 against a largest stress of 200 is the full ratio, hence
  // red and thick. The 50 on the next line gives 50 / 200 = 0.25.
  f.Results().Elem[1][2].Stress[6] = -200;
  f.Results().Elem[2][1].Stress[5] = 50;
  f.Results().Elem[3][1].Stress[1] = 300;  // axial stress: not a bending stress
  DrawDeformedShape(f.ctx);
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].color, kRed);
  EXPECT_EQ(lines[0].state.drawWidth, 6);
  EXPECT_EQ(lines[1].color, RGB(128, 221, 0));
  EXPECT_EQ(lines[1].state.drawWidth, 2);
  EXPECT_EQ(lines[2].color, kGreen);

  // The largest bending stress stays 0 here. Without a reference there is no ratio to form, so
  // even the segment with stress -200 stays green and thin.
  Deformed none;
  none.doc.Session.Settings.ImgSet.OptDspCol = 2;
  none.doc.Session.Settings.ImgSet.ChkDMax = 1;
  none.Results().Elem[1][2].Stress[6] = -200;
  DrawDeformedShape(none.ctx);
  for (const CanvasRecord& r : none.Lines()) {
    EXPECT_EQ(r.color, kGreen);
    EXPECT_EQ(r.state.drawWidth, 2);
  }
}

// An abnormal run: ten times the deformation (scale 15), every segment
// redrawn in red, the model's own nodes numbered at their displaced place
// (in red, the pen colour of the pass), then the undeformed model in
// black with every node numbered. Zoom 2, font 9 points: numbers sit 0.3
// left of and 2.7 above their point.
TEST(DeformedShape, AbnormalRunMarksTheNodes) {
  Deformed f;
  f.doc.Session.Settings.View.ViewZoom = 2;
  // Makes member 2 grey in the undeformed model; its deformed segment is still black and then red.
  f.doc.Model.Model.Elems.Rec[2].Material = 0;
  DrawDeformedShape(f.ctx, RunStateCode::DispOverLimit);
  EXPECT_DOUBLE_EQ(f.Picture().DeformationScale, 15);

  const auto lines = f.Lines();
  // At scale 15 solver node 4 moves 0.5 × 15 = 7.5 and node 1 moves 15. Node 3 sinks by 2 × 15 =
  // 30, from 10 to -20.
  const Seg e1{0, 0, 7.5, 5}, e2{7.5, 5, 15, 10}, e3{15, 10, 10, -20};
  // The order matters: each black segment is followed at once by its red copy, and the undeformed
  // members come last, uncut, as two lines.
  const std::vector<std::pair<Seg, VbColor>> expected = {
      {e1, kBlack}, {e1, kRed}, {e2, kBlack}, {e2, kRed}, {e3, kBlack}, {e3, kRed},
      {{0, 0, 0, 10}, kBlack}, {{0, 10, 10, 10}, kGrey}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ExpectLine(lines[i], expected[i].first);
    EXPECT_EQ(lines[i].color, expected[i].second);
    EXPECT_EQ(lines[i].state.drawWidth, 2);
  }

  // Numbers are those of the input, not the solver's. They are printed segment by segment, so node
  // 2, shared by elements 2 and 3, appears twice at the same place, and the segment node gets
  // none.
  const std::vector<Label> numbers = {{-0.3, 2.7, " 1 ", kRed},  {14.7, 12.7, " 2 ", kRed}, {14.7, 12.7, " 2 ", kRed},
                                     {9.7, -17.3, " 3 ", kRed}, {-0.3, 2.7, " 1 ", kBlack}, {-0.3, 12.7, " 2 ", kBlack},
                                     {9.7, 12.7, " 3 ", kBlack}};
  ExpectLabels(f.Prints(), numbers);
}

TEST(DeformedShape, AbnormalRunNumbersInBlackInAxialModeAndWithoutDisplacement) {
  Deformed axial;
  axial.doc.Session.Settings.ImgSet.OptDspCol = 1;
  DrawDeformedShape(axial.ctx, RunStateCode::Singular);
  const auto prints = axial.Prints();
  // Four numbers from the displaced segments and three from the undeformed model. Axial values are
  // not switched on, so nothing else is printed.
  ASSERT_EQ(prints.size(), 7u);
  for (const CanvasRecord& r : prints) EXPECT_EQ(r.color, kBlack);

  // Nothing displaced: only the undeformed model and its numbers.
  Deformed still;
  still.doc.View.ResultPages.Maxima.maxDisp = 0;
  DrawDeformedShape(still.ctx, RunStateCode::Singular);
  // The two whole members and the three input nodes. Leaving out the deformed pass also leaves the
  // earlier scale of 7 in place.
  EXPECT_EQ(still.Lines().size(), 2u);
  EXPECT_EQ(still.Prints().size(), 3u);
  EXPECT_EQ(still.Picture().DeformationScale, 7);
}

}  // namespace
}  // namespace frame
