// Member lines: their colours, the group and plane filters, the direction
// of each line, the highlights of the selections, the insertion point and
// the members in the plane of the grid-line copy or move.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/drawing/layers.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::PictureFixture;
using test::Seg;

// Runs DrawMembers on a recording canvas and compares the lines with expected segments: end points
// in drawing order, colour and pen width. LayerMembers puts nodes straight at picture positions,
// so most tests need neither fit nor projection, and its Draw hands over the current input and
// returns the records of that one run. A base line may be followed by highlights in this colour,
// and since records keep their order the tests also fix what is drawn over what. The last test
// goes through the whole pass instead, with projected nodes.
constexpr VbColor kHi = RGB(0, 128, 255);
// Shared by several cases: a member without material, the pale setting, a faint member outside the
// group and a member outside the shown plane.
constexpr VbColor kGrey = RGB(200, 200, 200);

// Member lines must be the same doubles as expected, not merely close.
void ExpectSameLines(const std::vector<CanvasRecord>& lines, const std::vector<Seg>& expected) {
  test::ExpectLines(lines, expected, {}, test::kSameDouble);
}

// Nodes placed straight at picture positions; a line width factor of 2, so
// that plain and thick pens differ from the canvas's default.
struct LayerMembers : PictureFixture {
  // Draw assigns in to ctx.In before each run, so a test may change in between two calls of Draw.
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  LayerMembers() {
    doc.View.Picture.LineWidthFactor = 2;
    doc.View.Picture.HighlightColor = kHi;
    pic.Scale(-20, 20, 20, -20);
  }
  // Only the picture position is set and the model coordinates stay (0, 0, 0), so a test that
  // depends on model coordinates must write them itself. Two calls as arguments of Member may run
  // in either order; that can swap the node numbers but not the member's start and end positions.
  int At(double px, double py) {
    const int n = Node(0, 0, 0);
    doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {px, py};
    return n;
  }
  int Member(int a, int b, int material = 1) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(material), 0};
    return e;
  }
  // Records are cleared first, so a second call in the same test returns its own drawing only.
  // Circles are returned along with lines.
  std::vector<CanvasRecord> Draw() {
    ctx.In = in;
    pic.ClearRecords();
    DrawMembers(ctx);
    return pic.Records();
  }
};

TEST(MemberLayer, BaseColourFollowsPaleAndMaterialSettings) {
  struct Row {
    const char* what;
    int material, trussKind;
    std::int16_t pale, truss, colours;
    VbColor expected;
  };
  // The pale setting comes first, then the truss colours, then the material colour. Once truss
  // colours are on, a beam stays black even if material colours are on too. Material 0 is grey, or
  // lighter still when pale, whereas number 201 lies beyond the table and gives plain black.
  const Row rows[] = {
      {"plain", 1, 0, 0, 0, 0, kBlack},
      {"no material", 0, 0, 0, 0, 0, kGrey},
      {"pale", 1, 0, 1, 0, 0, kGrey},
      {"pale without material", 0, 0, 1, 0, 0, RGB(240, 240, 240)},
      {"pale wins over truss colours", 1, 2, 1, 1, 0, kGrey},
      {"truss", 1, 1, 0, 1, 0, RGB(255, 0, 255)},
      {"brace", 1, 2, 0, 1, 0, RGB(255, 0, 0)},
      {"beam among truss colours", 1, 0, 0, 1, 0, kBlack},
      {"truss colours ignore material colour", 1, 0, 0, 1, 1, kBlack},
      {"material colour", 1, 0, 0, 0, 1, RGB(10, 20, 30)},
      {"material colour ignores truss kind", 1, 2, 0, 0, 1, RGB(10, 20, 30)},
      {"material beyond the table", 201, 0, 0, 1, 1, kBlack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LayerMembers f;
    f.Member(f.At(5, 1), f.At(-5, 2), r.material);
    // Kind and colour always go into row 1, so the rows with material 0 or 201 show that the pass
    // does not borrow them.
    f.doc.Model.Model.Materials.Rec[1].TrussKind = static_cast<std::int16_t>(r.trussKind);
    f.doc.Model.Model.Materials.Rec[1].Color = {10, 20, 30};
    f.doc.Session.Settings.ImgSet.ChkElemCol = r.pale;
    f.in.ChkZaiImg1 = r.truss;
    f.doc.Session.Settings.MainPage.ChkZaiImg2 = r.colours;
    ExpectSameLines(f.Draw(), {{5, 1, -5, 2, r.expected, 2}});
  }
}

// The expected segments list the end points in drawing order, so swapping the ends of a line fails
// here. The end with the larger X comes first, as 6 before -4; equal X keeps the member's own
// direction.
TEST(MemberLayer, LineRunsFromTheEndFurtherRight) {
  LayerMembers f;
  const int left = f.At(-4, 0), right = f.At(6, 3), above = f.At(-4, 7);
  f.Member(left, right);   // start on the left: drawn from the end
  f.Member(right, left);   // already from the right
  f.Member(left, above);   // same X: start to end
  f.Member(above, above);  // one node: a line of no length at it
  ExpectSameLines(f.Draw(), {{6, 3, -4, 0, kBlack, 2},
                             {6, 3, -4, 0, kBlack, 2},
                             {-4, 0, -4, 7, kBlack, 2},
                             {-4, 7, -4, 7, kBlack, 2}});
}

TEST(MemberLayer, MembersOutsideTheGroupOrWithoutNodes) {
  struct Row {
    const char* what;
    std::int16_t faint;
    int startNode;
    std::vector<Seg> expected;
  };
  // Node 9 does not exist, so that member is dropped even with the faint option on.
  const std::vector<Row> rows = {
      {"faint outside the group, never highlighted", 1, 1, {{3, 0, -3, 0, kGrey, 2}}},
      {"left out without the faint option", 0, 1, {}},
      {"outside the group with a missing node", 1, 9, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LayerMembers f;
    f.At(-3, 0);
    f.At(3, 0);
    f.Member(r.startNode, 2);
    f.doc.Session.Settings.View.GroupDspOn = 1;  // member 1 is not in the group
    f.in.ChkGroup3 = r.faint;
    // The element grid names member 1 here, which would highlight it if it were in the group. The
    // single grey segment expected shows that a faint member gets no highlight.
    f.in.Pages = {0, 4, 0, 0};
    f.in.ElemGridRow = 1;
    f.doc.View.Grids.GridZenk.SetTextMatrix(1, 0, "1");
    ExpectSameLines(f.Draw(), r.expected);
  }

  LayerMembers f;  // in the group: a node number outside the model hides it
  f.At(-3, 0);
  f.At(3, 0);
  f.Member(0, 2);
  f.Member(1, 3);
  f.Member(2, 1);
  f.doc.Session.Settings.View.GroupDspOn = 1;
  // With all three in the group, only the node numbers can hide a member: 0 lies below the first
  // node and 3 above the last, so just the member from 2 to 1 is drawn.
  for (int e = 1; e <= 3; ++e) f.doc.Session.Settings.View.GroupElemIn[e] = 1;
  ExpectSameLines(f.Draw(), {{3, 0, -3, 0, kBlack, 2}});
}

// Only member 2 carries the plane flag. Member 1 is still drawn, but in grey.
TEST(MemberLayer, GridLineViewGreysMembersOutsideThePlane) {
  LayerMembers f;
  f.Member(f.At(0, 0), f.At(4, 0));
  f.Member(f.At(0, 2), f.At(4, 2));
  f.in.Pages = {1, 0, 2, 1};
  f.doc.View.ResultPages.ToriElemFlag[2] = 1;
  f.in.ResultsShownFlg = 1;  // uncoloured results: members keep their base line
  ExpectSameLines(f.Draw(), {{4, 0, 0, 0, kGrey, 2}, {4, 2, 0, 2, kBlack, 2}});

  f.in.Pages.TabShosai = 0;  // the member page shows every member in its colour
  ExpectSameLines(f.Draw(), {{4, 0, 0, 0, kBlack, 2}, {4, 2, 0, 2, kBlack, 2}});
}

// The base line is left out only when results are shown, the deformed view is off and a colour
// mode is chosen. Each of the first three rows breaks one of these conditions and gets its base
// lines back.
TEST(MemberLayer, ColouredResultsLeaveTheLineToTheOverlay) {
  struct Row {
    const char* what;
    std::int16_t shown, deformed, colourMode;
    bool baseLine;
  };
  const Row rows[] = {
      {"no results", 0, 0, 1, true},
      {"deformed view", 1, 1, 1, true},
      {"no colour mode", 1, 0, 0, true},
      {"axial colours", 1, 0, 1, false},
      {"stress colours", 1, 0, 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LayerMembers f;
    f.Member(f.At(0, 0), f.At(4, 0));
    f.Member(f.At(0, 2), f.At(4, 2));
    f.in.ResultsShownFlg = r.shown;
    f.doc.Session.Settings.ImgSet.ChkDisp = r.deformed;
    f.doc.Session.Settings.ImgSet.OptDspCol = r.colourMode;
    f.in.MultiElemSelCount = 1;
    f.in.MultiElemSelFlag[2] = 1;
    std::vector<Seg> expected;
    if (r.baseLine) expected.push_back({4, 0, 0, 0, kBlack, 2});
    if (r.baseLine) expected.push_back({4, 2, 0, 2, kBlack, 2});
    // Expected in both cases, since the selection must stay visible when the base line is left
    // out.
    expected.push_back({4, 2, 0, 2, kHi, 6});  // the highlight stays
    ExpectSameLines(f.Draw(), expected);
  }
}

// Member 2 of material 3, between two others; each row sets one selection
// that names member 2 (on) and the same with one condition wrong (off).
TEST(MemberLayer, EachSelectionHighlightsItsMember) {
  using Set = std::function<void(LayerMembers&)>;
  // Both setters work on a fresh fixture. The off setter leaves the selection nearly as it was, so
  // the one changed condition must be what removes the highlight.
  struct Row {
    const char* what;
    Set on, off;
  };
  const Row rows[] = {
      {"distributed-load grid row",
       [](LayerMembers& f) {
         f.in.Pages = {0, 6, 0, 0};
         f.in.LoadDGridRow = 2;
         // Rows count from 0, so three rows are needed for row 2 to exist. Column 6 of this grid
         // holds the member number.
         f.doc.View.Grids.GridLoadD.SetRows(3);
         f.doc.View.Grids.GridLoadD.SetTextMatrix(2, 6, "2");
       },
       [](LayerMembers& f) {
         f.in.Pages = {0, 6, 0, 0};
         f.in.LoadDGridRow = 1;
         f.doc.View.Grids.GridLoadD.SetRows(3);
         f.doc.View.Grids.GridLoadD.SetTextMatrix(2, 6, "2");
       }},
      {"element grid row",
       [](LayerMembers& f) {
         f.in.Pages = {0, 4, 0, 0};
         f.in.ElemGridRow = 1;
         f.doc.View.Grids.GridZenk.SetTextMatrix(1, 0, "2");
       },
       [](LayerMembers& f) {
         // The second page number still says 4, but the first has left the data tab, and that
         // alone must end the highlight.
         f.in.Pages = {1, 4, 0, 0};
         f.in.ElemGridRow = 1;
         f.doc.View.Grids.GridZenk.SetTextMatrix(1, 0, "2");
       }},
      {"member of the detail page",
       [](LayerMembers& f) {
         f.in.ChkShosaiImg = 1;
         f.in.Pages = {1, 0, 2, 0};
         f.doc.View.ShosaiElemNo = 2;
       },
       [](LayerMembers& f) {
         f.in.ChkShosaiImg = 0;
         f.in.Pages = {1, 0, 2, 0};
         f.doc.View.ShosaiElemNo = 2;
       }},
      {"current material",
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkZaiImg0 = 1;
         f.in.Pages = {0, 5, 0, 0};
         // Material 3 belongs to member 2 alone, so choosing it can highlight no other member.
         f.doc.View.Picture.CurrentMaterial = 3;
       },
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkZaiImg0 = 1;
         f.in.Pages = {0, 4, 0, 0};
         f.doc.View.Picture.CurrentMaterial = 3;
       }},
      {"member-force grid row",
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkForceImg = 1;
         f.in.Pages = {1, 0, 1, 0};
         f.doc.View.ForceSelElemNo = 2;
       },
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkForceImg = 1;
         // The selection and its switch stay as they were; only the page changes to the
         // per-material one, which has its own switch and selection.
         f.in.Pages = {1, 0, 3, 0};
         f.doc.View.ForceSelElemNo = 2;
       }},
      {"per-material grid row",
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkForce3Img = 1;
         f.in.Pages = {1, 0, 3, 0};
         f.doc.View.ResultPages.Sel.selForce3ElemNo = 2;
       },
       [](LayerMembers& f) {
         f.doc.Session.Settings.MainPage.ChkForce3Img = 1;
         f.in.Pages = {1, 0, 1, 0};
         f.doc.View.ResultPages.Sel.selForce3ElemNo = 2;
       }},
      {"material of the per-material page",
       [](LayerMembers& f) {
         f.in.ChkZaiBetuImg = 1;
         f.in.Pages = {1, 0, 3, 0};
         f.doc.View.ResultPages.Sel.selZaiNo = 3;
       },
       [](LayerMembers& f) {
         f.in.ChkZaiBetuImg = 1;
         f.in.Pages = {1, 0, 3, 0};
         // No member here has material 4.
         f.doc.View.ResultPages.Sel.selZaiNo = 4;
       }},
      {"multiple selection",
       [](LayerMembers& f) {
         f.in.MultiElemSelCount = 1;
         f.in.MultiElemSelFlag[2] = 1;
       },
       [](LayerMembers& f) {
         // The flag for member 2 is still set, but a count of 0 means that there is no multiple
         // selection.
         f.in.MultiElemSelCount = 0;
         f.in.MultiElemSelFlag[2] = 1;
       }},
      {"member of a node insertion",
       [](LayerMembers& f) {
         f.in.Pages = {0, 4, 0, 0};
         f.in.InsElemNo = 2;
       },
       [](LayerMembers& f) {
         f.in.Pages = {0, 5, 0, 0};
         f.in.InsElemNo = 2;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (const bool on : {true, false}) {
      SCOPED_TRACE(on ? "on" : "off");
      LayerMembers f;
      f.Member(f.At(0, 0), f.At(4, 0), 1);
      f.Member(f.At(8, 1), f.At(2, 5), 3);
      f.Member(f.At(0, -3), f.At(4, -3), 1);
      (on ? r.on : r.off)(f);
      std::vector<CanvasRecord> lines;
      // An insertion also draws a circle at its point, so only line records are compared.
      for (const CanvasRecord& rec : f.Draw()) {
        if (rec.op == CanvasOp::Line) lines.push_back(rec);
      }
      // Member 2 stands between two others to fix the order: its highlight follows its own base
      // line and comes before the line of member 3, not after all base lines.
      std::vector<Seg> expected{{4, 0, 0, 0, kBlack, 2}, {8, 1, 2, 5, kBlack, 2}};
      if (on) expected.push_back({8, 1, 2, 5, kHi, 6});
      expected.push_back({4, -3, 0, -3, kBlack, 2});
      ExpectSameLines(lines, expected);
    }
  }
}

// The material selection is left unset and the member has material 0. The two must not be taken
// for a match.
TEST(MemberLayer, NoMaterialChosenHighlightsNothing) {
  LayerMembers f;
  f.Member(f.At(0, 0), f.At(4, 0), 0);
  f.in.ChkZaiBetuImg = 1;
  f.in.Pages = {1, 0, 3, 0};
  ExpectSameLines(f.Draw(), {{4, 0, 0, 0, kGrey, 2}});
}

TEST(MemberLayer, EverySelectionDrawsItsOwnHighlight) {
  LayerMembers f;
  f.Member(f.At(0, 0), f.At(4, 0));
  f.in.Pages = {0, 4, 0, 0};
  f.in.ElemGridRow = 1;
  f.doc.View.Grids.GridZenk.SetTextMatrix(1, 0, "1");
  // The count only switches the multiple selection on, and the flags name the members: with a
  // count of 2 and one flag there is still one highlight from it.
  f.in.MultiElemSelCount = 2;
  f.in.MultiElemSelFlag[1] = 1;
  // One base line, then one highlight for the grid row and one for the multiple selection. Both
  // lie on the same segment and are not merged.
  ExpectSameLines(f.Draw(), {{4, 0, 0, 0, kBlack, 2}, {4, 0, 0, 0, kHi, 6}, {4, 0, 0, 0, kHi, 6}});

  f.in.ElemGridRow = 7;  // a row the grid does not have names no member
  ExpectSameLines(f.Draw(), {{4, 0, 0, 0, kBlack, 2}, {4, 0, 0, 0, kHi, 6}});
}

TEST(MemberLayer, InsertionPointCircleWithoutMembers) {
  LayerMembers f;
  // The insertion point is a model point and has to be projected, unlike the nodes of this
  // fixture. In this view its Y of 9 drops out and (2, 9, -3) lands at (2, -3).
  f.View(0, 0);  // picture (x, z)
  // The circle's radius is expected to equal this tolerance.
  f.doc.View.Picture.PickTolerance = 1.5;
  f.in.Pages = {0, 4, 0, 0};
  f.in.InsElemNo = 1;
  f.in.InsPoint = {2, 9, -3};
  const auto records = f.Draw();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].op, CanvasOp::Circle);
  EXPECT_DOUBLE_EQ(records[0].x1, 2);
  EXPECT_DOUBLE_EQ(records[0].y1, -3);
  EXPECT_DOUBLE_EQ(records[0].radius, 1.5);
  EXPECT_EQ(records[0].color, kHi);
  EXPECT_EQ(records[0].state.drawWidth, 6);

  f.in.Pages = {0, 5, 0, 0};  // only on the element page
  EXPECT_TRUE(f.Draw().empty());
}

TEST(MemberLayer, CopyMovePlaneIncludesEndsWithinTheTolerance) {
  struct Row {
    const char* what;
    std::int16_t plane;
    double offset;  // of the far node's plane coordinate from the base node's
    bool inPlane;
  };
  // Y is 2 at the base node, and in doubles 2 + 1e-8 rounds slightly down, so the difference found
  // is just under 1e-8. Another base value could round up and change what this row tests. The
  // negative offset shows that distance counts in both directions.
  const Row rows[] = {
      {"X-Z plane, exactly on it", 0, 0, true},
      {"X-Z plane, at the tolerance", 0, 1e-8, true},
      {"X-Z plane, beyond it", 0, 2e-8, false},
      {"Y-Z plane", 1, 0, true},
      {"Y-Z plane, beyond", 1, -1e-6, false},
      {"X-Y plane", 2, 0, true},
      {"X-Y plane, beyond", 2, 0.5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LayerMembers f;
    const int a = f.At(0, 0), b = f.At(5, 1), c = f.At(3, 3);
    NodeRecord& base = f.doc.Model.Model.Nodes.Rec[a];
    base.X = 1, base.Y = 2, base.Z = 3;
    f.doc.Model.Model.Nodes.Rec[b].X = 1, f.doc.Model.Model.Nodes.Rec[b].Y = 2, f.doc.Model.Model.Nodes.Rec[b].Z = 3;
    // Indexed by plane, this picks the coordinate which that plane holds constant: Y for X-Z, X
    // for Y-Z and Z for X-Y.
    double* far[] = {&f.doc.Model.Model.Nodes.Rec[b].Y, &f.doc.Model.Model.Nodes.Rec[b].X, &f.doc.Model.Model.Nodes.Rec[b].Z};
    *far[r.plane] += r.offset;
    f.doc.Model.Model.Nodes.Rec[c].X = 1e3, f.doc.Model.Model.Nodes.Rec[c].Y = 1e3, f.doc.Model.Model.Nodes.Rec[c].Z = 1e3;
    f.Member(a, b);
    f.Member(a, c);     // leaves every plane
    f.Member(a, b, 0);  // no material: never in a plane
    // No member is in the group, so the base lines disappear as well and the highlight is the only
    // line left to expect.
    f.doc.Session.Settings.View.GroupDspOn = 1;  // groups do not filter the plane
    f.in.Pages = {0, 4, 0, 0};
    f.in.CopyMoveHiFlag = 1;
    f.in.CopyMovePlane = r.plane;
    // The base node counts from 0, so 0 means node 1, which is a.
    f.in.CopyMoveBaseNode = 0;
    std::vector<Seg> expected;
    if (r.inPlane) expected.push_back({5, 1, 0, 0, kHi, 6});
    ExpectSameLines(f.Draw(), expected);
  }
}

// The nodes keep model coordinates (0, 0, 0), so the member lies in the plane whichever one is
// set. Only the flag and the base node decide whether the second line appears.
TEST(MemberLayer, CopyMovePlaneNeedsTheFlagAndABaseNode) {
  LayerMembers f;
  f.Member(f.At(0, 0), f.At(5, 1));
  f.in.Pages = {0, 4, 0, 0};
  f.in.CopyMoveHiFlag = 0;
  EXPECT_EQ(f.Draw().size(), 1u);  // the base line only
  f.in.CopyMoveHiFlag = 1;
  f.in.CopyMoveBaseNode = 2;  // node 3: not in the model
  EXPECT_EQ(f.Draw().size(), 1u);
  f.in.CopyMoveBaseNode = 1;
  EXPECT_EQ(f.Draw().size(), 2u);
}

TEST(MemberLayer, PassDrawsMembersFromTheirProjectedNodes) {
  PictureFixture f;
  // The whole pass takes the highlight colour from these three texts, which must give the same
  // colour as kHi.
  f.doc.Session.Settings.ImgSet.TxtHiCol = {"0", "128", "255"};
  const int a = f.Node(0, 0, 0), b = f.Node(10, 0, 4);
  f.doc.Model.Model.Elems.Count = 1;
  f.doc.Model.Model.Elems.Rec[1] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), 1, 0};
  f.in.Pages = {0, 4, 0, 0};
  f.in.InsElemNo = 1;
  ASSERT_EQ(f.Pass().Status, PassStatus::Drawn);
  std::vector<CanvasRecord> lines;
  for (const CanvasRecord& r : f.Lines()) {
    // The pass may draw other lines too, so only those in the two member colours are kept.
    if (r.color == kBlack || r.color == kHi) lines.push_back(r);
  }
  // The width factor is not set here, so the widths are 1 and 3 instead of 2 and 6. Node (10, 0,
  // 4) appears at (10, 4) and comes first as the end further right.
  ExpectSameLines(lines, {{10, 4, 0, 0, kBlack, 1}, {10, 4, 0, 0, kHi, 3}});
}

}  // namespace
}  // namespace frame
