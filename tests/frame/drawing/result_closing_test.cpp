// Axial force values on the coloured members, the frame-plane members drawn
// again on the grid-line detail view, and the displacement values at the
// displaced nodes.

#include "frame/drawing/result_closing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/drawing/layers.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/drawing/canvas_expect.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabels;
using test::Label;

// Expected line colour of a frame-plane member whose Material is 0; a member with a material is
// expected in kBlack.
constexpr VbColor kClosingGrey = RGB(200, 200, 200);

// A beam 1-2 cut in two (inner node 4 at its middle) and a member 2-3
// without material, in mm and N, seen along Y: picture x = model x,
// picture y = model z. The solver numbers the nodes the other way round
// (solver node 5 - n), so the values are printed for 4, 3, 2, 1. The pen
// is left red by an earlier step.
struct Closing {
  // Members are initialised in declaration order: doc refers to the object held by owned, and ctx
  // is built from pic, doc and in. Moving ctx or doc further up would bind them to objects that do
  // not exist yet.
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  platform::RecordingCanvas pic{601, 601};
  DrawInputs in;
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  Closing() {
    ModelTables& m = doc.Model.Model;
    m.Units = UnitCodes{0, 2, 0, 0};  // mm:deg, N, mm
    // Entry 0 is padding, because nodes count from 1. Entry 4 is the inner node: it goes into the
    // analysis model below but not into the input nodes, whose count stays 3.
    const std::array<std::array<double, 3>, 5> at{{{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {500, 0, 0}}};
    m.Nodes.Count = 3;
    for (int n = 1; n <= 3; ++n) {
      NodeRecord& r = m.Nodes.Rec[n];
      r.X = at[static_cast<std::size_t>(n)][0];
      r.Y = at[static_cast<std::size_t>(n)][1];
      r.Z = at[static_cast<std::size_t>(n)][2];
    }
    // The calls hand out member numbers 1 and 2 in this order, and the element table below names
    // its source members by these numbers.
    Member(1, 2, 1);
    Member(2, 3, 0);

    AnalysisModel& an = doc.Model.Analysis;
    an.Resize(4, 3);
    an.anNodeCount = an.anNodeTotal = 4;
    an.anElemCount = an.anElemTotal = 3;
    // anRenumNew and anRenumOld are filled as inverses of each other: node 1 becomes solver node
    // 4, and inner node 4 becomes solver node 1. Coordinates are stored at the solver number, so
    // mixing up the two numberings gives visibly wrong places.
    for (int old = 1; old <= 4; ++old) {
      const auto solver = static_cast<std::size_t>(5 - old);
      an.anRenumNew[static_cast<std::size_t>(old)] = static_cast<std::int32_t>(solver);
      an.anRenumOld[solver] = old;
      an.anNodeX[solver] = at[static_cast<std::size_t>(old)][0];
      an.anNodeY[solver] = at[static_cast<std::size_t>(old)][1];
      an.anNodeZ[solver] = at[static_cast<std::size_t>(old)][2];
    }
    // Each row is start node, end node and source member, in input numbering. Elements 1 and 2 are
    // the halves 1-4 and 4-2 of member 1, and element 3 is member 2. The ends are converted when
    // stored, so element 1 gets solver nodes 4 and 1.
    const std::array<std::array<int, 3>, 4> elems{{{0, 0, 0}, {1, 4, 1}, {4, 2, 1}, {2, 3, 2}}};
    doc.Model.Results.Redim(4, 3);
    PatternResults& r = doc.Model.Results.Writable(1);
    r.Basis = ResultBasis{m.Units, 1};
    for (std::size_t e = 1; e <= 3; ++e) {
      an.anElemNode[e] = {5 - elems[e][0], 5 - elems[e][1]};
      an.anElemSource[e] = elems[e][2];
      // The material of the source member goes into both the analysis model and the results, so
      // the two agree: 1, 1 and 0 for the three elements.
      an.anElemSection[e] = r.ElemSection[e] = m.Elems.Rec[elems[e][2]].Material;
    }
    // Without this flag the closing steps print no values, which the last test uses.
    m.Patterns.Rec[1].Solved = 1;
    doc.Model.MemberLengths = {0, 1000, 1000};
    doc.Session.Paths.SigDigits = 4;

    // Red appears in no expectation, so black text shows that the step set the colour itself.
    pic.SetForeColor(RGB(255, 0, 0));
    doc.Session.Settings.View.ViewZoom = 1;
    doc.View.Picture.LineWidthFactor = 2;
    // Three significant digits: a displacement of 2.236 is printed as 2.24.
    doc.Session.Settings.ImgSet.TxtValDspValYuko = 3;  // as the overlay leaves it
  }
  // Counts first and then stores, so members number from 1. The node numbers are not checked,
  // which lets a test add a member with a missing node.
  int Member(int a, int b, int material = 1) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = ElemRecord{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                        static_cast<std::int16_t>(material), 0};
    return e;
  }
  // Takes the input number, 4 for the inner node, and converts it to the solver's: node 2 is read
  // at index 3.
  NodeResult& NodeRes(int n) { return doc.Model.Results.Writable(1).Node.at(static_cast<std::size_t>(5 - n)); }
  // e is the analysis element, not the input member, and end is 1 or 2.
  ElemEndResult& End(int e, int end) {
    return doc.Model.Results.Writable(1).Elem.at(static_cast<std::size_t>(e)).at(static_cast<std::size_t>(end));
  }
  // Made at the moment of the call, so changes a test has made to the model or the results are
  // taken in. The notice is shown if pattern 1 is refused.
  ResultSource Source() {
    ResultSourceCheck c = MakeResultSource(doc.Model, doc.Session, 1);
    EXPECT_TRUE(c.Source.has_value()) << c.Notice;
    return *c.Source;
  }
};

// A value needs colour mode 1, the value switch, a force other than 0 and an extreme of the same
// sign beyond 1e-8 in size. Each row without a label breaks one of these conditions.
TEST(ResultClosing, AxialForceValuesOnTheSegmentsColouredByAxialForce) {
  struct Row {
    const char* name;
    std::int16_t mode, shown, unit, mark;
    // fx is the force at end 1 of the element; most and least are the largest and smallest axial
    // force over the results.
    double fx, most, least;
    std::vector<std::string> printed;
  };
  const std::vector<Row> rows = {
      {"positive", 1, 1, 0, 0, 12.5, 20, 0, {" 12.5"}},
      {"negative", 1, 1, 0, 0, -3.5, 20, -4, {"-3.5"}},
      {"with unit", 1, 1, 1, 0, 12.5, 20, 0, {" 12.5(N)"}},
      {"with symbol and unit", 1, 1, 1, 1, 12.5, 20, 0, {"Fx=12.5(N)"}},
      {"negative with symbol", 1, 1, 0, 1, -3.5, 20, -4, {"Fx=-3.5"}},
      {"values off", 1, 0, 0, 0, 12.5, 20, 0, {}},
      {"no colour mode", 0, 1, 0, 0, 12.5, 20, 0, {}},
      {"bending stress colours", 2, 1, 0, 0, 12.5, 20, 0, {}},
      {"no force", 1, 1, 0, 0, 0, 20, -4, {}},
      {"no positive extreme beyond 1e-8", 1, 1, 0, 0, 5, 1e-8, -4, {}},
      {"no negative extreme beyond -1e-8", 1, 1, 0, 0, -3.5, 20, -1e-8, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Closing f;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.OptDspCol = row.mode;
    img.ChkForceXValDsp = row.shown;
    img.ChkForceXTanDsp = row.unit;
    img.ChkValMarkDsp = row.mark;
    // The sign of the force decides which extreme counts: -3.5 is left out when least is exactly
    // -1e-8, although most is 20. The limit itself does not count as beyond.
    f.doc.View.ResultPages.Maxima.maxFxB.Value = row.most;
    f.doc.View.ResultPages.Maxima.minFxB.Value = row.least;
    f.End(2, 1).EndForce[1] = row.fx;
    f.End(2, 2).EndForce[1] = 99;  // the end-2 force is not shown
    // Element 2 is the second half of the beam. The picture ends (0, 0) and (10, 4) put the label
    // at their middle, (5, 2).
    DrawAxialForceValue(f.ctx, f.Source(), 2, {0, 0}, {10, 4});
    std::vector<Label> expected;
    // Rows that print nothing leave the list empty, so a stray label fails as well.
    for (const std::string& t : row.printed) expected.push_back({5, 2, t});
    ExpectLabels(f.pic.RecordsOf(CanvasOp::Print), expected, kBlack);
  }
}

// The frame-plane members of the grid-line detail view are drawn over the
// results, black with a material, grey without.
TEST(ResultClosing, FramePlaneMembersOnTheGridLineDetailView) {
  struct Row {
    const char* name;
    // Each of the last three rows differs from the first in a single value, so each condition is
    // tried on its own.
    ShownPages pages;
    bool drawn;
  };
  const std::vector<Row> rows = {
      {"detail view", {1, 3, 2, 1}, true},
      {"member detail", {1, 3, 2, 0}, false},
      {"other result page", {1, 3, 1, 1}, false},
      {"data page", {0, 3, 2, 1}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Closing f;
    // These three become members 3, 4 and 5, after the two of the fixture. Each fails for one
    // reason: 3 lacks the plane flag, 4 ends at node 7 of a model with 3 nodes, and 5 lacks the
    // group flag.
    f.Member(1, 3);             // not in the plane
    f.Member(3, 7);             // in the plane, with a node that does not exist
    f.Member(2, 1);             // in the plane, outside the group
    f.doc.Session.Settings.View.GroupDspOn = 1;
    for (int e : {1, 2, 3, 4}) f.doc.Session.Settings.View.GroupElemIn[static_cast<std::size_t>(e)] = 1;
    for (int e : {1, 2, 4, 5}) f.doc.View.ResultPages.ToriElemFlag[static_cast<std::size_t>(e)] = 1;
    for (int n = 1; n <= 3; ++n) {
      // Places unlike the model coordinates show that the lines run between the projected nodes:
      // member 1 from (10, 1) to (20, 2).
      f.doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {10.0 * n, 1.0 * n};
    }
    f.ctx.In.Pages = row.pages;
    DrawResultClosingSteps(f.ctx);
    const auto lines = f.pic.RecordsOf(CanvasOp::Line);
    if (!row.drawn) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 2u);
    const std::array<std::array<double, 4>, 2> ends{{{10, 1, 20, 2}, {20, 2, 30, 3}}};
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(lines[k].x1, ends[k][0]);
      EXPECT_EQ(lines[k].y1, ends[k][1]);
      EXPECT_EQ(lines[k].x2, ends[k][2]);
      EXPECT_EQ(lines[k].y2, ends[k][3]);
      // The line width factor set by the fixture.
      EXPECT_EQ(lines[k].state.drawWidth, 2);
    }
    EXPECT_EQ(lines[0].color, kBlack);
    EXPECT_EQ(lines[1].color, kClosingGrey);
  }
}

// Displacements: node 2 moves (1, 0, -2), node 3 (0, 0, 1.25), inner node 4
// (0, 0, -0.5); node 1 stays.
TEST(ResultClosing, DisplacementValuesAtTheDisplacedNodes) {
  struct Row {
    const char* name;
    double scale;
    // inner adds nodes that exist in the analysis alone, deflection 1 prints in cm, and group
    // limits the labels to the display group.
    std::int16_t inner, unit, mark, deflection, group;
    std::vector<Label> printed;
  };
  // Labels sit at the model place plus scale times displacement: node 2 at 1000 + 10 × 1 and 0 -
  // 10 × 2, that is (1010, -20). Scale 0 moves the labels back but leaves the numbers alone.
  const std::vector<Row> rows = {
      {"input nodes", 10, 0, 0, 0, 0, 0, {{1000, 1012.5, " 1.25"}, {1010, -20, " 2.24"}, {0, 0, " 0"}}},
      {"inner nodes too", 10, 1, 0, 0, 0, 0,
       {{500, -5, " 0.5"}, {1000, 1012.5, " 1.25"}, {1010, -20, " 2.24"}, {0, 0, " 0"}}},
      {"undeformed places", 0, 1, 0, 0, 0, 0,
       {{500, 0, " 0.5"}, {1000, 1000, " 1.25"}, {1000, 0, " 2.24"}, {0, 0, " 0"}}},
      {"unit and symbol", 10, 0, 1, 1, 0, 0, {{1000, 1012.5, "δ=1.25(mm)"}, {1010, -20, "δ=2.24(mm)"}, {0, 0, "δ=0(mm)"}}},
      {"in cm", 10, 0, 1, 0, 1, 0, {{1000, 1012.5, " 0.125(cm)"}, {1010, -20, " 0.224(cm)"}, {0, 0, " 0(cm)"}}},
      {"group of node 2", 10, 1, 0, 0, 0, 1, {{1010, -20, " 2.24"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Closing f;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    img.ChkHenniValDsp = 1;
    img.ChkHenniValDspShosai = row.inner;
    img.ChkHenniTanDsp = row.unit;
    img.ChkValMarkDsp = row.mark;
    f.doc.Model.Model.Units.Deflection = row.deflection;
    f.doc.Session.Settings.View.GroupDspOn = row.group;
    // Set in every row, but it takes effect only while GroupDspOn is 1. Inner node 4 has no such
    // flag and drops out of the group row even with inner on.
    f.doc.Session.Settings.View.GroupNodeIn[2] = 1;
    f.doc.View.Picture.DeformationScale = row.scale;
    f.doc.View.ResultPages.Maxima.maxDisp = std::sqrt(5.0);
    NodeResult& n2 = f.NodeRes(2);
    // The size has to be set along with the components: the root of 1 + 4 is 2.236, printed as
    // 2.24, or 0.224 in cm.
    n2.Dx = 1, n2.Dz = -2, n2.Dabs = std::sqrt(5.0);
    NodeResult& n3 = f.NodeRes(3);
    n3.Dz = 1.25, n3.Dabs = 1.25;
    NodeResult& n4 = f.NodeRes(4);
    n4.Dz = -0.5, n4.Dabs = 0.5;
    DrawResultClosingSteps(f.ctx);
    ExpectLabels(f.pic.RecordsOf(CanvasOp::Print), row.printed, kBlack);
    EXPECT_EQ(f.pic.ForeColor(), kBlack);
  }
}

// Each row takes away one condition while the other two hold, and node 2 keeps a displacement of 2
// that could be printed.
TEST(ResultClosing, NoDisplacementValuesWithoutDisplacementOrResults) {
  struct Row {
    const char* name;
    double maxDisp;
    std::int16_t shown, solved;
  };
  for (const Row& row : std::vector<Row>{{"largest displacement 0", 0, 1, 1},
                                         {"values off", 2, 0, 1},
                                         {"pattern not solved", 2, 1, 0}}) {
    SCOPED_TRACE(row.name);
    Closing f;
    f.doc.Session.Settings.ImgSet.ChkHenniValDsp = row.shown;
    f.doc.View.ResultPages.Maxima.maxDisp = row.maxDisp;
    f.doc.Model.Model.Patterns.Rec[1].Solved = row.solved;
    f.NodeRes(2).Dabs = 2;
    f.doc.Model.StructureMass = 1500;
    DrawResultClosingSteps(f.ctx);
    EXPECT_TRUE(f.pic.Records().empty());
    EXPECT_EQ(f.doc.View.Picture.LblJuryo, " 1500");  // the total mass is written all the same
  }
}

}  // namespace
}  // namespace frame
