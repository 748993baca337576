// Element and material labels beside the members, which result pages let
// them show, and the local axis strokes of the members.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/geometry/space_geometry.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/projection.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using platform::VbColor;
using test::PictureFixture;
using geometry::Vec3;

// Draws member labels and local axis strokes onto a canvas that records its operations, then
// compares the records with values worked out by hand. Members supplies a model of three members.
// A test changes settings, flags or page numbers, calls SetUp to fit the model and empty the
// record list, runs DrawMemberLabels or DrawMemberAxes and reads back texts or lines. Settings
// that shape the fit or the pass therefore belong before SetUp. The first axis test needs other
// nodes and a slanted view, so it does the same steps on a plain PictureFixture.
constexpr double kLabelTol = 1e-9;
constexpr VbColor kLabelMagenta = RGB(255, 0, 255);
constexpr VbColor kLabelRed = RGB(255, 0, 0);
constexpr VbColor kLabelGreen = RGB(0, 255, 0);
constexpr VbColor kLabelBlue = RGB(0, 0, 255);

// Seen along Y (azimuth 0, elevation 0) the picture shows X across and Z
// up. Members: 1 from (0,0,0) to (10,0,0) of material 1, 2 from (10,0,0)
// up to (10,0,10) of material 2, 3 from (0,0,0) to (10,0,10) of material 0.
struct Members : PictureFixture {
  // SetUp assigns in to ctx.In once more, so a test may go on changing in until it calls SetUp.
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  Members() {
    Node(0, 0, 0);
    Node(10, 0, 0);
    Node(10, 0, 10);
    Elem(1, 2, 1);
    Elem(2, 3, 2);
    Elem(1, 3, 0);
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    // Only element labels are on here. A test that wants material labels too sets ChkZaiNo, which
    // is why the page test prints nothing but "1", "2" and "3".
    img.ChkElemNo = 1;
    img.TxtAxisBMax = "5";
  }
  // Element numbers start at 1: the count is raised first and then serves as the row index. The
  // casts are needed because braces refuse to narrow an int to a 16-bit field.
  int Elem(int a, int b, int material, double angle = 0) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(material), angle};
    return e;
  }
  // The tests use TEST and not TEST_F, so they call this by hand. The region corners are set
  // before the fit and the window after it. A failed fit ends SetUp only, not the calling test.
  void SetUp() {
    ctx.In = in;
    SetRegionCorners(doc.View.Picture, doc.Model.Ryoiki);
    ASSERT_TRUE(FitModel(ctx));
    SetViewWindow(ctx);
    // Clearing comes last so that record counts and indexes in the tests start with the pass under
    // test.
    pic.ClearRecords();
  }
  std::vector<std::string> Printed() const {
    std::vector<std::string> texts;
    for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Print)) texts.push_back(r.text);
    return texts;
  }
};

// Element labels 55 % of the way along the member, material labels 45 %;
// each anchor 0.3 V to the left and 0.3·zoom·V·font size up, marked by a
// white dot of the pen width.
TEST(MemberLabels, PlaceColourAndTextOfBothLabels) {
  // Two texts for each member in drawing order: the element label, then the material label.
  struct Row {
    std::int16_t trussMarks;
    std::vector<std::string> texts;
  };
  // With the marks on, kind 2 of material 1 gives "B1" and kind 1 of material 2 gives "T2". Member
  // 3 has material 0 and stays a plain "3", although row 0 also holds kind 1. With the marks off
  // the same kinds leave plain numbers. Material labels carry a space on both sides either way.
  const Row rows[] = {
      {1, {"B1", " 1 ", "T2", " 2 ", "3", " 0 "}},
      {0, {"1", " 1 ", "2", " 2 ", "3", " 0 "}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("truss marks " + std::to_string(r.trussMarks));
    Members f;
    f.doc.Session.Settings.ImgSet.ChkZaiNo = 1;
    f.doc.Model.Model.Materials.Rec[1].TrussKind = 2;
    f.doc.Model.Model.Materials.Rec[2].TrussKind = 1;
    f.doc.Model.Model.Materials.Rec[0].TrussKind = 1;  // the scratch row is no material
    f.doc.View.Picture.LineWidthFactor = 2;
    f.doc.Session.Settings.View.ViewZoom = 2;
    f.in.ChkZaiImg1 = r.trussMarks;
    f.SetUp();
    f.pic.SetFontSize(12);
    DrawMemberLabels(f.ctx);

    const double v = f.Picture().ViewSymbolUnit;
    // With a unit of zero the offsets would vanish and the position checks could no longer tell an
    // offset anchor from one on the member.
    ASSERT_GT(v, 0);
    // Zoom 2 and font size 12 enter the upward offset only: dy is 0.3 · 2 · 12 = 7.2 units, dx
    // stays at -0.3 units.
    const double dx = -0.3 * v, dy = 0.3 * 2 * v * 12;
    struct Label {
      double x, y;
      VbColor color;
    };
    // Points on the members before the offset. Member 1 runs from (0, 0) to (10, 0), so 55 % and
    // 45 % give x = 5.5 and 4.5; member 2 stands at x = 10 and varies in height; member 3 varies
    // in both.
    const Label at[] = {{5.5, 0, kLabelMagenta}, {4.5, 0, kLabelBlue},   {10, 5.5, kLabelMagenta},
                        {10, 4.5, kLabelBlue},   {5.5, 5.5, kLabelMagenta}, {4.5, 4.5, kLabelBlue}};
    const auto& records = f.pic.Records();
    // Three members, two labels, and a dot plus a text for each label make 12. The assertion also
    // guards the indexing in the loop, where label i owns records 2i and 2i + 1.
    ASSERT_EQ(records.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE("label " + std::to_string(i));
      const CanvasRecord& dot = records[2 * i];
      const CanvasRecord& text = records[2 * i + 1];
      ASSERT_EQ(dot.op, CanvasOp::PSet);
      ASSERT_EQ(text.op, CanvasOp::Print);
      EXPECT_NEAR(dot.x1, at[i].x + dx, kLabelTol);
      EXPECT_NEAR(dot.y1, at[i].y + dy, kLabelTol);
      EXPECT_EQ(dot.color, kWhite);
      EXPECT_EQ(dot.state.drawWidth, 2);
      // The text must start where its own dot lies, which ties the two records together as one
      // label.
      EXPECT_NEAR(text.x1, dot.x1, kLabelTol);
      EXPECT_NEAR(text.y1, dot.y1, kLabelTol);
      EXPECT_EQ(text.color, at[i].color);
      EXPECT_EQ(text.text, r.texts[i]);
    }
    // The labels were printed in magenta and blue, yet the pen colour must be black again when the
    // pass returns.
    EXPECT_EQ(f.pic.ForeColor(), RGB(0, 0, 0));
  }
}

// Restriction needs a result page together with that page's own emphasis switch and selection. The
// rows fill the other pages' switches and selections with different values, so reading the wrong
// one changes the set: on the force page member 2 is selected while the other two selections name
// member 3.
TEST(MemberLabels, PagesThatLetAMemberCarryItsLabels) {
  struct Row {
    const char* name;
    ShownPages pages;
    std::int16_t forceImg, force3Img, shosaiImg;
    int forceSel, force3Sel, shosaiElem;
    std::set<std::string> labelled;
  };
  // The first page number tells the data tab (0) from the result (1) and take-off (2) tabs. The
  // third picks displacement (0), force (1), member (2) or per-material (3) page, and the fourth
  // turns the member page into the frame-plane view. A selection of 0 names no member, so with the
  // emphasis on nothing is labelled.
  const Row rows[] = {
      {"data tab, whatever the result pages", {0, 0, 1, 0}, 1, 0, 0, 0, 0, 0, {"1", "2", "3"}},
      {"displacement page", {1, 0, 0, 0}, 1, 1, 1, 0, 0, 0, {"1", "2", "3"}},
      {"force page, emphasis off", {1, 0, 1, 0}, 0, 1, 0, 0, 0, 0, {"1", "2", "3"}},
      {"force page, no row selected", {1, 0, 1, 0}, 1, 0, 0, 0, 0, 0, {}},
      {"force page, member 2 selected", {1, 0, 1, 0}, 1, 0, 0, 2, 3, 3, {"2"}},
      {"force page under the take-off tab", {2, 0, 1, 0}, 1, 0, 0, 2, 0, 0, {"2"}},
      {"per-material page, member 3 selected", {1, 0, 3, 0}, 0, 1, 0, 1, 3, 0, {"3"}},
      {"per-material page, emphasis off", {1, 0, 3, 0}, 1, 0, 0, 1, 3, 0, {"1", "2", "3"}},
      {"member view, member 1 viewed", {1, 0, 2, 0}, 0, 0, 1, 0, 0, 1, {"1"}},
      {"member view, emphasis off", {1, 0, 2, 0}, 0, 0, 0, 0, 0, 1, {"1", "2", "3"}},
      {"frame-plane view", {1, 0, 2, 1}, 0, 0, 0, 1, 1, 1, {"2", "3"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Members f;
    f.in.Pages = r.pages;
    f.doc.Session.Settings.MainPage.ChkForceImg = r.forceImg;
    f.doc.Session.Settings.MainPage.ChkForce3Img = r.force3Img;
    f.doc.View.ForceSelElemNo = r.forceSel;
    f.doc.View.ResultPages.Sel.selForce3ElemNo = r.force3Sel;
    f.doc.View.ShosaiElemNo = r.shosaiElem;
    // The plane flags are set in every row, but only the frame-plane row may follow them. The
    // others show that they are ignored elsewhere.
    f.doc.View.ResultPages.ToriElemFlag[2] = f.doc.View.ResultPages.ToriElemFlag[3] = 1;
    f.in.ChkShosaiImg = r.shosaiImg;
    f.SetUp();
    DrawMemberLabels(f.ctx);
    const std::vector<std::string> texts = f.Printed();
    // Compared as sets, so this test is about which members are labelled, not about their order.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), r.labelled);
  }
}

// Two separate reasons leave a member out. Member 2 is missing from the group, while member 3 is
// in the group but ends at node 4 of a model with three nodes. All node flags are set, so the node
// group cannot be the cause.
TEST(MemberLabels, MembersLeftOutByGroupOrNodes) {
  Members f;
  f.doc.Session.Settings.View.GroupDspOn = 1;
  f.doc.Session.Settings.View.GroupNodeIn.fill(1);
  f.doc.Session.Settings.View.GroupElemIn[1] = f.doc.Session.Settings.View.GroupElemIn[3] = 1;
  f.doc.Model.Model.Elems.Rec[3].EndNode = 4;  // beyond the node count
  f.SetUp();
  DrawMemberLabels(f.ctx);
  EXPECT_EQ(f.Printed(), std::vector<std::string>{"1"});
}

// Seen from azimuth 30 and elevation 30 every global direction shows. One
// member from node 1 to node 2 (node 3 keeps the fit open); each stroke runs
// from the member's picture midpoint along the projection of a × the unit
// axis, a = 5 % of the picture width.
TEST(MemberAxes, StrokesAlongTheLocalAxes) {
  // End points, turning angle in degrees and the reversal switch, followed by the expected unit
  // directions of the local x, y and z axes.
  struct Row {
    const char* name;
    Vec3 a, b;
    double angle;
    std::int16_t reversal;
    Vec3 ex, ey, ez;
  };
  // Wherever the member has a direction, ez equals ey × ex, not ex × ey. For the member along X an
  // angle of 90 turns ey from (0, 0, 1) to (0, -1, 0), and the reversal turns it the other way, to
  // (0, 1, 0). Ends at one point give no x direction, but y and z are those of an upward member.
  const Row rows[] = {
      {"along X", {0, 0, 0}, {10, 0, 0}, 0, 0, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {"along X, angle 90", {0, 0, 0}, {10, 0, 0}, 90, 0, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {"along X, angle 90 reversed", {0, 0, 0}, {10, 0, 0}, 90, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {"upwards", {0, 0, 0}, {0, 0, 10}, 0, 0, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {"downwards", {0, 0, 10}, {0, 0, 0}, 0, 0, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {"end nodes at one point", {3, 3, 3}, {3, 3, 3}, 0, 0, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PictureFixture f;
    f.Node(r.a.x, r.a.y, r.a.z);
    f.Node(r.b.x, r.b.y, r.b.z);
    f.Node(-20, 20, -20);
    f.View(30, 30);
    f.doc.Model.Model.Elems.Count = 1;
    f.doc.Model.Model.Elems.Rec[1] = {1, 2, 1, r.angle};
    f.doc.Model.Model.Materials.AngleReversal = r.reversal;
    f.doc.Session.Settings.ImgSet.ChkAxisB = 1;
    f.doc.Session.Settings.ImgSet.TxtAxisBMax = "5";
    f.doc.View.Picture.LineWidthFactor = 2;
    DrawContext ctx{f.pic, f.doc.Model, f.doc.Session, f.doc.View, f.in, {}};
    SetRegionCorners(f.doc.View.Picture, f.doc.Model.Ryoiki);
    ASSERT_TRUE(FitModel(ctx));
    SetViewWindow(ctx);
    f.pic.ClearRecords();
    DrawMemberAxes(ctx);

    const ViewTerms& t = f.Picture().Terms;
    // Read after SetViewWindow, because the stroke length depends on the final picture width.
    const double len = 0.05 * f.pic.ScaleWidth();
    const PicturePoint pa = drawing::Zahyo_To_Pic(t, r.a.x, r.a.y, r.a.z);
    const PicturePoint pb = drawing::Zahyo_To_Pic(t, r.b.x, r.b.y, r.b.z);
    const PicturePoint mid{(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2};
    const auto lines = f.Lines();
    // Three strokes are expected even for coincident ends, where the x stroke has no length.
    ASSERT_EQ(lines.size(), 3u);
    // The strokes come in the order x, y, z, so colour and direction are checked by index.
    const std::pair<Vec3, VbColor> axes[] = {{r.ex, kLabelGreen}, {r.ey, kLabelRed}, {r.ez, kLabelBlue}};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE("axis " + std::to_string(i));
      const Vec3& d = axes[i].first;
      // The scaled axis is projected like a point and the result added to the midpoint as an
      // offset, which relies on the projection being linear.
      const PicturePoint off = drawing::Zahyo_To_Pic(t, len * d.x, len * d.y, len * d.z);
      EXPECT_NEAR(lines[i].x1, mid.X, kLabelTol);
      EXPECT_NEAR(lines[i].y1, mid.Y, kLabelTol);
      EXPECT_NEAR(lines[i].x2, mid.X + off.X, kLabelTol);
      EXPECT_NEAR(lines[i].y2, mid.Y + off.Y, kLabelTol);
      EXPECT_EQ(lines[i].color, axes[i].second);
      EXPECT_EQ(lines[i].state.drawWidth, 4);
    }
  }
}

// Line width factor 2: all strokes 4 wide, or with the strong axis thick
// the strong one 6 and the others 2.
TEST(MemberAxes, StrongAxisThick) {
  // Widths are multiples of the line width factor 2: a thin stroke is 1 × 2 = 2, a normal one 2 ×
  // 2 = 4 and a strong one 3 × 2 = 6.
  struct Row {
    const char* name;
    std::int16_t strongThick;
    int material;
    double izb, iyb;
    std::array<int, 3> widths;  // x, y, z
  };
  const Row rows[] = {
      {"off", 0, 1, 2, 1, {4, 4, 4}},
      {"Iz larger: y thick", 1, 1, 2, 1, {2, 6, 2}},
      {"Iy larger: z thick", 1, 1, 1, 2, {2, 2, 6}},
      {"equal: both thin", 1, 1, 3, 3, {2, 2, 2}},
      {"material 0: both thin", 1, 0, 2, 1, {2, 2, 2}},
      {"material below 0: unset, both thin", 1, -1, 2, 1, {2, 2, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Members f;
    f.doc.Model.Model.Elems.Count = 1;
    f.doc.Model.Model.Elems.Rec[1].Material = static_cast<std::int16_t>(r.material);
    // Row 0 is the material table's scratch row: values there are no
    // member's material.
    MaterialRecord& mat = f.doc.Model.Model.Materials.Rec[std::max(r.material, 0)];
    mat.IzB = r.izb;
    mat.IyB = r.iyb;
    f.doc.Session.Settings.ImgSet.ChkAxisB = 1;
    f.doc.Session.Settings.ImgSet.ChkAxisBS = r.strongThick;
    f.doc.View.Picture.LineWidthFactor = 2;
    f.SetUp();
    DrawMemberAxes(f.ctx);
    const auto lines = f.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].state.drawWidth, r.widths[i]) << "axis " << i;
  }
}

// Strokes of member 1 (along X, seen along Y: the x stroke runs across) for
// the axis size texts; the labels' page rule does not apply to the axes.
TEST(MemberAxes, LengthFromTheAxisSizeAndWhichMembersGetStrokes) {
  struct Row {
    const char* name;
    std::int16_t axesOn;
    const char* size;
    double share;  // of the picture width
    std::size_t lines;
  };
  // Nine lines are three strokes for each of three members. A size text that is not a number gives
  // length 0 but keeps the strokes; only the switch removes them.
  const Row rows[] = {
      {"designed size", 1, "5", 0.05, 9},
      {"size 10", 1, "10", 0.1, 9},
      {"not a number", 1, "abc", 0, 9},
      {"axes off", 0, "5", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Members f;
    f.in.Pages = {1, 0, 1, 0};
    f.doc.Session.Settings.MainPage.ChkForceImg = 1;  // no member labelled on this page
    f.doc.Session.Settings.ImgSet.ChkAxisB = r.axesOn;
    f.doc.Session.Settings.ImgSet.TxtAxisBMax = r.size;
    f.SetUp();
    DrawMemberAxes(f.ctx);
    const auto lines = f.Lines();
    ASSERT_EQ(lines.size(), r.lines);
    // With the axes off there is no first line to look at.
    if (lines.empty()) continue;
    EXPECT_NEAR(lines[0].x1, 5, kLabelTol);
    EXPECT_NEAR(lines[0].x2 - lines[0].x1, r.share * f.pic.ScaleWidth(), kLabelTol);
    EXPECT_NEAR(lines[0].y2, lines[0].y1, kLabelTol);
  }

  // Only member 2 is in the group, so just its three strokes remain.
  Members grouped;
  grouped.doc.Session.Settings.ImgSet.ChkAxisB = 1;
  grouped.doc.Session.Settings.View.GroupDspOn = 1;
  grouped.doc.Session.Settings.View.GroupNodeIn.fill(1);
  grouped.doc.Session.Settings.View.GroupElemIn[2] = 1;
  grouped.SetUp();
  DrawMemberAxes(grouped.ctx);
  const auto lines = grouped.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].x1, 10, kLabelTol);  // member 2 only, midpoint (10, 5)
  EXPECT_NEAR(lines[0].y1, 5, kLabelTol);
}

}  // namespace
}  // namespace frame
