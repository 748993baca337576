// The member force diagrams: moment and shear ordinates along the members,
// their closing lines and values, the emphasis of the result pages, the
// maximum marks, and a cantilever solved by the analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/drawing/layers.h"
#include "frame/results/result_grid_fill.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/result_picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabels;
using test::ExpectLines;
using test::kTol;
using test::ResultPictureFixture;

constexpr VbColor kDiagramRed = RGB(255, 0, 0);
constexpr VbColor kDiagramBlue = RGB(0, 0, 255);
constexpr VbColor kMagenta = RGB(255, 0, 255);
constexpr VbColor kCyan = RGB(0, 200, 200);

// Which diagram a case draws, and the local axis its ordinates follow.
enum class Kind { My, Mz, Sy, Sz };

void SwitchOn(ImgSetSettings& img, Kind k) {
  switch (k) {
    case Kind::My:
      img.ChkMoY = img.ChkMoYValDsp = img.ChkMoYValDspShosai = 1;
      break;
    case Kind::Mz:
      img.ChkMoZ = img.ChkMoZValDsp = img.ChkMoZValDspShosai = 1;
      break;
    case Kind::Sy:
      img.ChkSFY = img.ChkSFYValDsp = img.ChkSFYValDspShosai = 1;
      break;
    case Kind::Sz:
      img.ChkSFZ = img.ChkSFZValDsp = img.ChkSFZValDspShosai = 1;
      break;
  }
}

int ForceOf(Kind k) { return k == Kind::My ? 5 : k == Kind::Mz ? 6 : k == Kind::Sy ? 2 : 3; }
bool AlongZ(Kind k) { return k == Kind::My || k == Kind::Sz; }

ExtremeRecord& MaxOf(ResultMaxima& m, Kind k) {
  return k == Kind::My ? m.maxMyB : k == Kind::Mz ? m.maxMzB : k == Kind::Sy ? m.maxFyB : m.maxFzB;
}

// Nodes 1, 2, 3 at x = 0, 1000, 2000; member 1 (1-2) a truss of material
// 2, member 2 (2-3) plain. Seen along Y, the picture shows x and z, and the
// ordinates are laid along Z so that they show as picture heights.
struct Diagrams : ResultPictureFixture {
  explicit Diagrams(Kind k, int segments) {
    Node(0, 0, 0);
    Node(1000, 0, 0);
    Node(2000, 0, 0);
    doc.Model.Model.Materials.Rec[2].TrussKind = 1;
    Member(1, 2, 2);
    Member(2, 3, 1);
    if (AlongZ(k)) {
      Solve(segments, {0, 1, 0}, {0, 0, 1});
    } else {
      Solve(segments, {0, 0, 1}, {0, -1, 0});
    }
    doc.Session.Settings.ImgSet.txtMMax = doc.Session.Settings.ImgSet.TxtSFMax = "5";
    doc.Session.Settings.ImgSet.TxtValDspValYuko = 3;
    Prepare();
  }
  void EndForce(int elem, int force, double v1, double v2) {
    ElemRes(elem, 1).EndForce[static_cast<std::size_t>(force)] = v1;
    ElemRes(elem, 2).EndForce[static_cast<std::size_t>(force)] = v2;
  }
};

struct KindCase {
  Kind kind;
  const char* name;
  VbColor line, value;
  const char* symbol;
};

const KindCase kKinds[] = {
    {Kind::My, "My", kMagenta, kDiagramBlue, "My="},
    {Kind::Mz, "Mz", kMagenta, kDiagramRed, "Mz="},
    {Kind::Sy, "Sy", kCyan, kDiagramBlue, "Sy="},
    {Kind::Sz, "Sz", kCyan, kDiagramRed, "Sz="},
};

// Member 2 in two segments: 100 at its start, 60 at the interior node, 20
// at its end, against a largest value of 200: 5 V × 100 / 200 = 250.
TEST(ForceDiagrams, EachDiagramDrawsItsOrdinatesClosingLinesAndValues) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    Diagrams f(c.kind, 2);
    const int force = ForceOf(c.kind);
    f.EndForce(1, force, 999, -999);  // the truss: never drawn
    f.EndForce(2, force, 100, -60);
    f.EndForce(3, force, 60, -20);
    MaxOf(f.doc.View.ResultPages.Maxima, c.kind).AbsMax = 200;
    SwitchOn(f.doc.Session.Settings.ImgSet, c.kind);
    f.doc.Session.Settings.ImgSet.ChkValAxisCol = 1;
    DrawMemberForceDiagrams(f.ctx);
    ExpectLines(f.Of(CanvasOp::Line), {{1000, 250, 1500, 150, c.line},
                                       {1000, 0, 1000, 250, kMagenta},
                                       {1500, 150, 2000, 50, c.line},
                                       {2000, 0, 2000, 50, kMagenta}});
    ExpectLabels(f.Of(CanvasOp::Print), {{1000, 250, " 100"}, {2000, 50, " 20"}, {1500, 150, " 60"}}, c.value);
    EXPECT_EQ(f.Of(CanvasOp::Line)[0].state.drawWidth, 1);
  }
}

TEST(ForceDiagrams, AMemberOfOneSegmentClosesBothEndsAndLabelsBoth) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    Diagrams f(c.kind, 1);
    f.EndForce(2, ForceOf(c.kind), 100, -20);
    MaxOf(f.doc.View.ResultPages.Maxima, c.kind).AbsMax = 200;
    SwitchOn(f.doc.Session.Settings.ImgSet, c.kind);
    f.doc.Session.Settings.ImgSet.ChkValMarkDsp = 1;
    DrawMemberForceDiagrams(f.ctx);
    ExpectLines(f.Of(CanvasOp::Line),
                {{1000, 250, 2000, 50, c.line}, {1000, 0, 1000, 250, kMagenta}, {2000, 0, 2000, 50, kMagenta}});
    const std::string s = c.symbol;
    ExpectLabels(f.Of(CanvasOp::Print), {{1000, 250, s + "100"}, {2000, 50, s + "20"}}, kBlack);
  }
}

TEST(ForceDiagrams, MomentsTurnOverWithTheSignAndShareOneScale) {
  // Largest |My| 400, largest |Mz| 200: both moment diagrams measure 5 V
  // against 400, and ChkMomentFlg turns them over; values keep their sign.
  struct Case {
    Kind kind;
    int sign;
    double y1, y2;  // ordinates at the member's start and end
    const char* unit;
  };
  const Case cases[] = {
      {Kind::My, 1, 125, 25, "(N･mm)"},  {Kind::My, -1, -125, -25, "(N･mm)"},
      {Kind::Mz, -1, -125, -25, "(N･mm)"}, {Kind::Sy, -1, 250, 50, "(N)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ForceOf(c.kind)) + " sign " + std::to_string(c.sign));
    Diagrams f(c.kind, 1);
    f.EndForce(2, ForceOf(c.kind), 100, -20);
    f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 400;
    f.doc.View.ResultPages.Maxima.maxMzB.AbsMax = 200;
    f.doc.View.ResultPages.Maxima.maxFyB.AbsMax = 200;
    f.doc.View.Picture.MomentDiagramSign = static_cast<std::int16_t>(c.sign);
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    SwitchOn(img, c.kind);
    img.ChkMoYTanDsp = img.ChkMoZTanDsp = img.ChkSFYTanDsp = 1;
    DrawMemberForceDiagrams(f.ctx);
    const auto lines = f.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].y1, c.y1, kTol);
    EXPECT_NEAR(lines[0].y2, c.y2, kTol);
    const auto prints = f.Of(CanvasOp::Print);
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, std::string(" 100") + c.unit);
    EXPECT_EQ(f.doc.View.Picture.DiagramMomentMax, 400);
    EXPECT_EQ(f.doc.View.Picture.DiagramShearMax, 200);
  }
}

TEST(ForceDiagrams, NothingIsDrawnWithoutItsMaximumSwitchOrValues) {
  struct Case {
    const char* name;
    void (*setup)(Diagrams&);
    std::size_t lines, labels;
  };
  const Case cases[] = {
      {"largest |My| 0", [](Diagrams& f) { f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 0; }, 0, 0},
      {"switch off", [](Diagrams& f) { f.doc.Session.Settings.ImgSet.ChkMoY = 0; }, 0, 0},
      {"zero end forces: lines along the member, no values", [](Diagrams& f) { f.EndForce(2, 5, 0, 0); }, 3, 0},
      {"length text not a number collapses the diagram", [](Diagrams& f) { f.doc.Session.Settings.ImgSet.txtMMax = "x"; },
       3, 2},
      {"pattern not solved", [](Diagrams& f) { f.doc.Model.Model.Patterns.Rec[1].Solved = 0; }, 0, 0},
      {"all truss", [](Diagrams& f) { f.doc.Model.Model.Materials.AllTruss = 1; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagrams f(Kind::My, 1);
    f.EndForce(2, 5, 100, -20);
    f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 200;
    SwitchOn(f.doc.Session.Settings.ImgSet, Kind::My);
    c.setup(f);
    DrawMemberForceDiagrams(f.ctx);
    const auto lines = f.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), c.lines);
    for (const auto& l : lines) {  // along the member
      EXPECT_NEAR(l.y1, 0, kTol);
      EXPECT_NEAR(l.y2, 0, kTol);
    }
    EXPECT_EQ(f.Of(CanvasOp::Print).size(), c.labels);
  }
}

// Two plain members in one segment each: which members a page draws.
TEST(ForceDiagrams, TheOpenResultPageChoosesTheMembersDrawn) {
  struct Case {
    const char* name;
    int page, forceImg, force3Img, forceSel, shosai, force3Sel;
    bool group2Only;
    std::set<double> starts;  // x of the members' start points
  };
  const Case cases[] = {
      {"displacement page", 0, 1, 1, 1, 1, 1, false, {0, 1000}},
      {"member page without emphasis", 1, 0, 0, 2, 0, 0, false, {0, 1000}},
      {"member page emphasis on member 2", 1, 1, 0, 2, 0, 0, false, {1000}},
      {"member page emphasis, none selected", 1, 1, 0, 0, 0, 0, false, {}},
      {"detail page", 2, 0, 0, 0, 1, 0, false, {0}},
      {"material page emphasis", 3, 0, 1, 1, 0, 2, false, {1000}},
      {"material page without emphasis", 3, 0, 0, 0, 0, 0, false, {0, 1000}},
      {"display group holds member 2", 0, 0, 0, 0, 0, 0, true, {1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagrams f(Kind::My, 1);
    f.doc.Model.Model.Materials.Rec[2].TrussKind = 0;
    f.EndForce(1, 5, 100, -100);
    f.EndForce(2, 5, 100, -100);
    f.doc.View.ResultPages.Maxima.maxMyB.AbsMax = 100;
    f.doc.Session.Settings.ImgSet.ChkMoY = 1;
    f.in.Pages.TabPost = static_cast<std::int16_t>(c.page);
    f.ctx.In = f.in;
    f.doc.Session.Settings.MainPage.ChkForceImg = static_cast<std::int16_t>(c.forceImg);
    f.doc.Session.Settings.MainPage.ChkForce3Img = static_cast<std::int16_t>(c.force3Img);
    f.doc.View.ForceSelElemNo = c.forceSel;
    f.doc.View.ShosaiElemNo = c.shosai;
    f.doc.View.ResultPages.Sel.selForce3ElemNo = c.force3Sel;
    if (c.group2Only) {
      f.doc.Session.Settings.View.GroupDspOn = 1;
      f.doc.Session.Settings.View.GroupElemIn[2] = 1;
    }
    DrawMemberForceDiagrams(f.ctx);
    std::set<double> starts;
    for (const auto& l : f.Of(CanvasOp::Line)) {
      if (l.color == kMagenta && l.y1 != 0) starts.insert(l.x1);  // the ordinate lines
    }
    EXPECT_EQ(starts, c.starts);
  }
}

TEST(ForceDiagrams, MaximumMarksCircleTheLargerRecordOrTheMaterialRecord) {
  struct Case {
    const char* name;
    int page;
    bool stress;
    double a, b;         // magnitudes of the about-y and about-z records
    bool hideMembers;    // display group active with no member in it
    double materialMax;  // per-material value (page 3)
    std::vector<double> markX;  // x of the circles drawn
  };
  // About-y record at x = 100, about-z at x = 200, material record at 300.
  const Case cases[] = {
      {"moment, about y larger", 0, false, 5, 3, false, 0, {100}},
      {"moment, a tie goes to about z", 1, false, 5, 5, false, 0, {200}},
      {"moment, record's member hidden", 2, false, 5, 3, true, 0, {}},
      {"moment, below 1e-7", 0, false, 1e-8, 0, false, 0, {}},
      {"moment, material page ignores the group", 3, false, 5, 3, true, 7, {300}},
      {"moment, material page without a value", 3, false, 5, 3, false, 0, {}},
      {"stress, about z larger", 0, true, 3, 5, false, 0, {200}},
      {"stress, material page", 3, true, 3, 5, false, 7, {300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagrams f(Kind::My, 1);
    ResultMaxima& m = f.doc.View.ResultPages.Maxima;
    ExtremeRecord& y = c.stress ? m.maxSigmaYB : m.maxMyB;
    ExtremeRecord& z = c.stress ? m.maxSigmaZB : m.maxMzB;
    y = {c.a, c.a, 2, 100, 0, 0};
    z = {c.b, c.b, 2, 200, 0, 0};
    auto& pos = c.stress ? f.doc.View.ResultPages.ZaiBetuMaxStressPos : f.doc.View.ResultPages.ZaiBetuMaxMomentPos;
    pos = {c.materialMax, 300, 0, 0};
    (c.stress ? f.doc.Session.Settings.ImgSet.ChkSMax : f.doc.Session.Settings.ImgSet.ChkMMax) = 1;
    f.doc.Session.Settings.View.GroupDspOn = c.hideMembers ? 1 : 0;
    f.ctx.In.Pages.TabPost = static_cast<std::int16_t>(c.page);
    f.doc.View.Picture.LineWidthFactor = 2;
    DrawMemberForceDiagrams(f.ctx);
    const auto circles = f.Of(CanvasOp::Circle);
    ASSERT_EQ(circles.size(), c.markX.size());
    for (std::size_t i = 0; i < circles.size(); ++i) {
      EXPECT_NEAR(circles[i].x1, c.markX[i], kTol);
      EXPECT_NEAR(circles[i].radius, 150, kTol);  // 1.5 V
      EXPECT_EQ(circles[i].color, c.stress ? kDiagramBlue : kDiagramRed);
      EXPECT_EQ(circles[i].state.drawWidth, 2);
    }
  }
}

// A cantilever of 3000 mm along Z, fixed at its foot, with 1000 N across
// it at the tip, solved by the analysis: its moment diagram runs straight
// from 0 at the load to the largest value, drawn 5 V long, at the support.
TEST(ForceDiagrams, ACantileversMomentDiagramIsLinearFromTheLoadToTheSupport) {
  for (const int divisions : {4, 1}) {
    SCOPED_TRACE("divisions " + std::to_string(divisions));
    ResultPictureFixture f;
    ModelTables& m = f.doc.Model.Model;
    m.Units = {0, 2, 0, 0};
    testsupport::MakeCantilever(m);
    m.Materials.Rec[1].Strength = {235, 235, 235, 135, 135};
    m.Patterns.Rec[1].Loads.PointLoad[2] = {1000.0, 0, 0};
    m.Patterns.Current = 1;
    m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
    const CalcDataCheck check = CheckCalcData(m, f.doc.Model.ClcSet);
    ASSERT_TRUE(check.Passed);
    CalcInputs in = MakeCalcInputs(m, check, divisions);
    in.curPattern = 1;
    AnalysisRunState run;
    CalcRun state;
    Calc_Zenk_Model(f.doc.Model, run, in, state, {});
    ASSERT_EQ(m.Patterns.Rec[1].Solved, 1);
    f.doc.Model.MemberLengths = in.memberLengths;
    FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
    // The diagram of the bending moment the load causes; the other one is
    // (numerically) zero.
    const ResultMaxima& mx = f.doc.View.ResultPages.Maxima;
    ImgSetSettings& img = f.doc.Session.Settings.ImgSet;
    (mx.maxMyB.AbsMax > mx.maxMzB.AbsMax ? img.ChkMoY : img.ChkMoZ) = 1;
    EXPECT_NEAR(std::max(mx.maxMyB.AbsMax, mx.maxMzB.AbsMax), 1000.0 * 3000, 1e-3);
    img.txtMMax = "5";
    f.Prepare();  // seen along Y: picture x = model x, picture y = model z
    DrawMemberForceDiagrams(f.ctx);

    // Every point of the diagram off the member lies on one straight line
    // from 5 V at the support (z = 0) to 0 at the tip (z = 3000); the only
    // point on the member elsewhere is the support's closing base.
    const double full = 5 * ResultPictureFixture::kSymbolUnit;
    const auto lines = f.Of(CanvasOp::Line);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(divisions) + 2);
    double side = 0;
    for (const auto& l : lines) {
      for (const auto& [x, z] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        if (side == 0 && std::fabs(x) > 1e-6) side = x > 0 ? 1 : -1;
      }
    }
    ASSERT_NE(side, 0);
    bool supportValue = false;
    for (const auto& l : lines) {
      for (const auto& [x, z] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        SCOPED_TRACE("point " + std::to_string(x) + ", " + std::to_string(z));
        const double ordinate = side * full * (3000 - z) / 3000;
        if (std::fabs(x) <= 1e-6 && std::fabs(z) <= 1e-6) continue;  // base of the support's closing line
        EXPECT_NEAR(x, ordinate, 1e-6);
        if (std::fabs(z) <= 1e-6) supportValue = true;
      }
    }
    EXPECT_TRUE(supportValue);
  }
}

}  // namespace
}  // namespace frame
