// The member view of the detail page: one row per point of a member with
// its coordinates, displacements and the member forces at that point,
// read from the results of the current pattern.

#include "frame/results/detail_grids.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Force columns of the member view (numbered as the grid's columns).
constexpr int kMyB = 1, kSafetyMyB = 3, kMxB = 7, kFyB = 10, kFxB = 16, kSafetyFxB = 18;
constexpr int kMyE = 19, kMxE = 25, kTauC = 32;

double Num(const FlexGridModel& g, int row, int col) { return NumberOfText(g.TextMatrix(row, col)); }

std::vector<std::string> Column(const FlexGridModel& g, int col) {
  std::vector<std::string> out;
  for (int r = 1; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
  return out;
}

// Every value column lines up on its decimal point (or on its last digit
// when no value has decimals); "*****", "-" and empty cells stand apart.
void ExpectAligned(const FlexGridModel& g) {
  for (int c = 1; c < g.Cols(); ++c) {
    int point = -1;
    for (const std::string& t : Column(g, c)) {
      if (t.empty() || t == "*****") continue;
      const std::size_t p = t.find('.');
      const int at = static_cast<int>(p == std::string::npos ? t.size() : p);
      if (point < 0) point = at;
      EXPECT_EQ(at, point) << g.Name() << " column " << c << " text '" << t << "'";
    }
  }
}

// A model with results: nodes 1 (0,0,0), 2 (0,0,3000), 3 (4000,0,3000);
// member 1 a column, member 2 a beam along X; the member-force grid's
// headers and widths each its own.
struct Detail {
  test::ResultFixture f;
  FlexGridModel& node2 = f.doc.View.Grids.GridNode2;
  FlexGridModel& force2 = f.doc.View.Grids.GridForce2;

  explicit Detail(int divisions, std::int16_t trussKind = 0) {
    f.doc.Model.Model.Materials.Rec[1].TrussKind = trussKind;
    f.Node(0, 0, 0, "固定");
    f.Node(0, 0, 3000);
    f.Node(4000, 0, 3000);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Analyse(divisions);
    FlexGridModel& g = f.doc.View.Grids.GridForce;
    for (int c = 0; c < g.Cols(); ++c) {
      g.SetTextMatrix(0, c, "F" + std::to_string(c));
      g.SetColWidth(c, 1000 + c);
    }
  }
};

TEST(MemberDetail, OneSegmentShowsStartAndEndWithTheEndSignedAsAnEnd1) {
  struct Case {
    const char* what;
    int divisions;
    std::int16_t trussKind;
  };
  for (const Case& c : {Case{"beam of one segment", 1, 0}, Case{"truss member (never cut)", 4, 1}}) {
    SCOPED_TRACE(c.what);
    Detail d(c.divisions, c.trussKind);
    d.f.doc.Model.Model.Elems.Rec[2].Angle = 30;
    const int seg = d.f.doc.Model.Analysis.anElemCount;  // member 2 has one segment: the last element
    ElemEndResult& e1 = d.f.End(seg, 1);
    ElemEndResult& e2 = d.f.End(seg, 2);
    e1.EndForce[1] = -8;  // N
    e1.EndForce[2] = 7;   // Qy
    e1.EndForce[4] = 13;  // Mx
    e1.EndForce[5] = 17;  // My
    e2.EndForce[1] = 8;
    e2.EndForce[2] = -7;
    e2.EndForce[4] = -13;
    e2.EndForce[5] = 29;
    e1.EqMoment = {0, 3, 5, 9};  // Te, Mey, Mez
    e2.EqMoment = {0, 4, 6, 8};
    e2.CombStress = {0, 1.5, 2.5, 3.5};
    e1.Safety[5] = 2.5;

    FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "2");

    const FlexGridModel& force2 = d.force2;
    ASSERT_EQ(d.node2.Rows(), 3);
    ASSERT_EQ(force2.Rows(), 3);
    EXPECT_EQ(d.node2.Cols(), 11);
    EXPECT_EQ(force2.Cols(), 34);
    EXPECT_EQ(Column(d.node2, 0), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Column(force2, 0), (std::vector<std::string>{"2", "3"}));
    // Row 1: end 1 as stored, with torsion and axial force.
    EXPECT_EQ(Num(force2, 1, kMyB), 17);
    EXPECT_EQ(Num(force2, 1, kSafetyMyB), 2.5);
    EXPECT_EQ(Num(force2, 1, kMxB), 13);
    EXPECT_EQ(Num(force2, 1, kFyB), 7);
    EXPECT_EQ(Num(force2, 1, kFxB), -8);
    EXPECT_EQ(force2.TextMatrix(1, kSafetyFxB), "*****");
    EXPECT_EQ(Num(force2, 1, kMyE), 5);
    EXPECT_EQ(Num(force2, 1, kMxE), 3);
    // Row 2: end 2, bending, shear and equivalent bending reversed; the
    // equivalent torsion and the combined stresses as stored; no torsion
    // and no axial group.
    EXPECT_EQ(Num(force2, 2, kMyB), -29);
    EXPECT_EQ(Num(force2, 2, kFyB), 7);
    EXPECT_EQ(Num(force2, 2, kMyE), -6);
    EXPECT_EQ(Num(force2, 2, kMxE), 4);
    EXPECT_EQ(Num(force2, 2, kTauC), 3.5);
    for (const int col : {kMxB, kMxB + 1, kMxB + 2, kFxB, kFxB + 1, kSafetyFxB}) {
      EXPECT_EQ(force2.TextMatrix(2, col), "") << "column " << col;
    }
    // Member labels: start, end, material, rotation angle.
    EXPECT_EQ(d.f.doc.View.ResultPages.LblShosai, (std::array<std::string, 4>{"2", "3", "1", " 30"}));
  }
}

TEST(MemberDetail, LayoutTakesForceHeadersAndWidthsFromTheMemberForceGrid) {
  Detail d(1);
  FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "1");
  const FlexGridModel& force2 = d.force2;
  EXPECT_EQ(force2.FixedRows(), 1);
  EXPECT_EQ(force2.FixedCols(), 1);
  EXPECT_EQ(force2.TextMatrix(0, 0), "節点");
  EXPECT_EQ(force2.ColWidth(0), 600);
  EXPECT_EQ(force2.ColAlignment(0), platform::FlexAlignment::CenterCenter);
  // Columns 1..18 are the member-force columns 3..20; 19..33 skip length
  // and buckling (21..23) and are 24..38.
  for (int j = 1; j <= 33; ++j) {
    const int from = j <= 18 ? j + 2 : j + 5;
    EXPECT_EQ(force2.TextMatrix(0, j), "F" + std::to_string(from)) << j;
    EXPECT_EQ(force2.ColWidth(j), 1000 + from) << j;
    EXPECT_EQ(force2.ColAlignment(j), platform::FlexAlignment::LeftCenter) << j;
  }
  EXPECT_EQ(d.node2.TextMatrix(0, 0), "節点");
  EXPECT_EQ(d.node2.TextMatrix(0, 1), "Ｘ座標(mm)");
  EXPECT_EQ(d.node2.ColWidth(10), 1330);
}

TEST(MemberDetail, FourSegmentsGiveFivePointsLabelledByTheirNumbersBeforeRenumbering) {
  Detail d(4);  // member 1: elements 1..4, inner nodes 4..6; member 2: elements 5..8, inner nodes 7..9
  for (int r = 1; r <= 4; ++r) {
    d.f.End(4 + r, 1).EndForce[5] = 100 * r;
    d.f.End(4 + r, 1).EndForce[4] = 10 * r;
    d.f.End(4 + r, 1).EndForce[1] = -100.5 * r;  // -100.5, -201, ...: decimals in some rows only
  }
  d.f.End(8, 2).EndForce[5] = 555;
  d.f.doc.Model.Model.Nodes.Rec[2].Flag = "B";
  struct Case {
    std::int16_t chkFlag;
    std::vector<std::string> labels;
  };
  for (const Case& c : {Case{0, {"2", "[7]", "[8]", "[9]", "3"}}, Case{1, {"B2", "[7]", "[8]", "[9]", "3"}}}) {
    d.f.doc.Session.Settings.ImgSet.ChkFlag = c.chkFlag;
    FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "2");
    ASSERT_EQ(d.node2.Rows(), 6);
    EXPECT_EQ(Column(d.node2, 0), c.labels);
    EXPECT_EQ(Column(d.force2, 0), c.labels);
  }
  const FlexGridModel& node2 = d.node2;
  const FlexGridModel& force2 = d.force2;
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(Num(node2, r, 1), 1000.0 * (r - 1)) << r;  // X along the beam
    EXPECT_EQ(Num(node2, r, 3), 3000) << r;
  }
  EXPECT_EQ(node2.TextMatrix(5, 1), " 4000");  // coordinates keep their leading blank
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(Num(force2, r, kMyB), 100 * r) << r;
    EXPECT_EQ(Num(force2, r, kFxB), -100.5 * r) << r;  // the axial group in every row but the last
  }
  EXPECT_EQ(force2.TextMatrix(2, kFxB), "-201.0");  // ".0" where the column has decimals
  EXPECT_EQ(Num(force2, 5, kMyB), -555);
  EXPECT_EQ(force2.TextMatrix(5, kFxB), "");
  EXPECT_EQ(Num(force2, 1, kMxB), 10);  // torsion in the first row only
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(force2.TextMatrix(r, kMxB), "") << r;
  ExpectAligned(node2);
  ExpectAligned(force2);
}

TEST(MemberDetail, NoSafetyShowsStarsUnpaddedWhileAlmostNoSafetyIsANumber) {
  Detail d(2);
  d.f.End(1, 1).Safety[5] = 999998.9;
  d.f.End(2, 1).Safety[5] = 999999;
  d.f.End(2, 2).Safety[5] = 12.25;
  FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "1");
  const FlexGridModel& force2 = d.force2;
  ASSERT_EQ(force2.Rows(), 4);
  EXPECT_NE(force2.TextMatrix(1, kSafetyMyB), "*****");
  EXPECT_EQ(Num(force2, 1, kSafetyMyB), 1e6);  // 999998.9 to the program's 4 significant digits
  EXPECT_EQ(force2.TextMatrix(2, kSafetyMyB), "*****");
  EXPECT_EQ(Num(force2, 3, kSafetyMyB), 12.25);
  ExpectAligned(force2);
}

TEST(MemberDetail, DisplacementsAndRotationsInTheDisplayUnitsWithTheirLabels) {
  struct Case {
    std::int16_t deflection;
    double dispFactor, rotFactor;
    const char* dispLabel;
    const char* rotLabel;
  };
  const Case cases[] = {
      {0, 1, 180 / std::numbers::pi, "(mm)", "(deg)"},
      {1, 0.1, 180 / std::numbers::pi, "(cm)", "(deg)"},
      {3, 0.1, 1, "(cm)", "(rad)"},
  };
  Detail d(1);
  NodeResult& r = d.f.NodeRes(2);
  r.Dabs = 25;
  r.Dx = -12.5;
  r.Rz = 0.0125;
  const FlexGridModel& node2 = d.node2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dispLabel + std::string(c.rotLabel));
    d.f.doc.Model.Model.Units.Deflection = c.deflection;
    FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "1");
    EXPECT_EQ(node2.TextMatrix(0, 4), std::string("総変位δ") + c.dispLabel);
    EXPECT_EQ(node2.TextMatrix(0, 10), std::string("変位角θz") + c.rotLabel);
    EXPECT_EQ(node2.TextMatrix(0, 3), "Ｚ座標(mm)");
    // Row 2 is the member's end node 2.
    EXPECT_NEAR(Num(node2, 2, 4), 25 * c.dispFactor, 1e-9);
    EXPECT_NEAR(Num(node2, 2, 5), -12.5 * c.dispFactor, 1e-9);
    EXPECT_NEAR(Num(node2, 2, 10), 0.0125 * c.rotFactor, 1e-5);
    EXPECT_EQ(Num(node2, 1, 4), 0);
  }
}

TEST(MemberDetail, MemberOfMoreThanAHundredPointsFits) {
  test::ResultFixture f;
  f.Node(0, 0, 0, "固定");
  f.Node(0, 0, 12000);
  f.Member(1, 2);
  f.Analyse(120);
  f.End(120, 2).EndForce[6] = 42;
  FillMemberDetail(f.doc.Model, f.doc.Session, f.doc.View, "1");
  const FlexGridModel& node2 = f.doc.View.Grids.GridNode2;
  ASSERT_EQ(node2.Rows(), 122);
  EXPECT_EQ(node2.TextMatrix(1, 0), "1");
  EXPECT_EQ(node2.TextMatrix(2, 0), "[3]");
  EXPECT_EQ(node2.TextMatrix(120, 0), "[121]");
  EXPECT_EQ(node2.TextMatrix(121, 0), "2");
  EXPECT_EQ(Num(node2, 121, 3), 12000);
  EXPECT_EQ(Num(node2, 101, 3), 10000);
  EXPECT_EQ(Num(f.doc.View.Grids.GridForce2, 121, 4), -42);  // Mz of the far end, signed as an end 1
}

TEST(MemberDetail, NothingToShowEmptiesBothGridsAndKeepsTheMemberLabels) {
  struct Case {
    const char* what;
    const char* text;
    void (*spoil)(FrameDoc&);
  };
  const Case cases[] = {
      {"empty list text", "", nullptr},
      {"member 0", "0", nullptr},
      {"no such member", "7", nullptr},
      {"current pattern not calculated", "1", [](FrameDoc& doc) { doc.Model.Model.Patterns.Current = 2; }},
      {"results cleared by an edit", "1", [](FrameDoc& doc) { doc.Model.Model.Patterns.Rec[1].Solved = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Detail d(2);
    FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, "2");
    ASSERT_EQ(d.node2.Rows(), 4);
    const auto labels = d.f.doc.View.ResultPages.LblShosai;
    if (c.spoil != nullptr) c.spoil(d.f.doc);
    FillMemberDetail(d.f.doc.Model, d.f.doc.Session, d.f.doc.View, c.text);
    EXPECT_EQ(d.node2.Rows(), 0);
    EXPECT_EQ(d.force2.Rows(), 0);
    EXPECT_EQ(d.f.doc.View.ResultPages.LblShosai, labels);
  }
}

}  // namespace
}  // namespace frame
