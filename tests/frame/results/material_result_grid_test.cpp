// The material-wise grid lists the members of one material in the current
// pattern: a beam member with a row at the start of each segment and one at
// its end (bending and shear turned to the sign of an end 1), a truss or
// brace member with its two axial rows; then the maxima of what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/results/material_result_grid.h"
#include "frame/results/member_buckling.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

// On a blank or empty text find_first_not_of gives npos, which the min turns into the text's
// length, so substr returns "" instead of throwing. Only leading blanks go.
std::string Trim(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }

// A First row opens a member and alone shows torsion, length and buckling; a Segment row starts a
// later element of the same member; an End row takes its values from end 2 of the member's last
// element.
enum Kind { First, Segment, End };

// One grid line as it should appear: node is the cell's text, in brackets for a node made by the
// subdivision, and elem is the analysis element whose end supplies the numbers. With one division
// the First and End rows share an element.
struct ExpectedRow {
  int member;
  const char* node;
  int elem;
  Kind kind;
};

// Nodes 1 (0,0,0), 2 (0,0,3000), 3 (4000,0,3000); members 1-2 and 2-3 of
// material 1 and 1-3 of material 2, whose rows must never show.
struct MaterialGridTest : ::testing::Test {
  test::ResultFixture f;
  // Bound to the view's own grid, so it shows the latest fill without being fetched again. It is
  // initialised from f and has to stay declared after it.
  const platform::FlexGridModel& grid = f.doc.View.Grids.GridForce3;

  void SetUp() override {
    f.Node(0, 0, 0, "固定");
    f.Node(0, 0, 3000);
    f.Node(4000, 0, 3000);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Member(1, 3, 2);
    // Material 2 equals material 1 in every property, so member 3 can be kept out of the grid by
    // its material number alone. Tests that change material 1 later do not touch this copy.
    f.doc.Model.Model.Materials.Rec[2] = f.doc.Model.Model.Materials.Rec[1];
  }

  // Distinct values per element and end, so each cell tells where it came from.
  void TypeResults() {
    // Runs over the elements of the current analysis, so it has to follow Analyse. Element 4, for
    // example, gets the axial force 504 at end 1 and the moments 104.5 and 204.5 at its two ends.
    for (int e = 1; e <= f.doc.Model.Analysis.anElemCount; ++e) {
      // Index 0 is a filler, as the components are read from 1: axial force at 1, MyB at 5, MzB at
      // 6. MzB stays 0 on all elements, which lets a test plant a single moment there and find its
      // row again.
      f.End(e, 1).EndForce = {0, 500.0 + e, 0, 0, 7.25, 100.5 + e, 0};
      f.End(e, 2).EndForce = {0, -500.0 - e, 0, 0, -7.25, 200.5 + e, 0};
      f.End(e, 2).EqMoment = {0, 3.5 + e, 5.5 + e, 0};
    }
  }

  std::string Cell(int r, int c) const { return Trim(grid.TextMatrix(r, c)); }
  double Value(int r, int c) const { return NumberOfText(grid.TextMatrix(r, c)); }
};

TEST_F(MaterialGridTest, BeamMemberHasARowPerSegmentStartAndAnEndRow) {
  struct Case {
    int divisions;
    std::vector<ExpectedRow> rows;
  };
  const Case cases[] = {
      {3,
       {{1, "1", 1, First}, {1, "[4]", 2, Segment}, {1, "[5]", 3, Segment}, {1, "2", 3, End},
        {2, "2", 4, First}, {2, "[6]", 5, Segment}, {2, "[7]", 6, Segment}, {2, "3", 6, End}}},
      {1, {{1, "1", 1, First}, {1, "2", 1, End}, {2, "2", 2, First}, {2, "3", 2, End}}},
  };
  // Three divisions give member 1 the elements 1 to 3 with inner nodes 4 and 5, and member 2 the
  // elements 4 to 6 with inner nodes 6 and 7: eight rows under the header.
  for (const Case& c : cases) {
    f.Analyse(c.divisions);
    TypeResults();
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    ASSERT_EQ(grid.Rows(), static_cast<int>(c.rows.size()) + 1) << c.divisions;
    // Taken from the raw cell, since Cell would strip the leading blanks that bring the decimal
    // points into line.
    const std::size_t point = grid.TextMatrix(1, 3).find('.');
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const ExpectedRow& x = c.rows[i];
      const int r = static_cast<int>(i) + 1;
      const ElemEndResult& end1 = f.End(x.elem, 1);
      const ElemEndResult& end2 = f.End(x.elem, 2);
      SCOPED_TRACE("divisions " + std::to_string(c.divisions) + ", row " + std::to_string(r));
      EXPECT_EQ(Cell(r, 0), std::to_string(x.member));
      EXPECT_EQ(Cell(r, 1), x.node);
      EXPECT_EQ(Cell(r, 2), "1");
      EXPECT_EQ(grid.TextMatrix(r, 3).find('.'), point);  // decimal points line up
      if (x.kind == End) {
        // For element 3 the stored 203.5 must show as -203.5 and the equivalent moment 8.5 as
        // -8.5, while the 6.5 of the other component keeps its sign.
        EXPECT_DOUBLE_EQ(Value(r, 3), -end2.EndForce[5]);   // MyB as at an end 1
        EXPECT_DOUBLE_EQ(Value(r, 24), -end2.EqMoment[2]);  // MyE as well
        EXPECT_DOUBLE_EQ(Value(r, 30), end2.EqMoment[1]);   // MxE as stored
        EXPECT_EQ(Cell(r, 18), "");                         // no axial group
      } else {
        EXPECT_DOUBLE_EQ(Value(r, 3), end1.EndForce[5]);
        EXPECT_DOUBLE_EQ(Value(r, 18), end1.EndForce[1]);
      }
      // Segment and End rows must leave these cells empty, otherwise a value of the whole member
      // would seem to belong to one segment.
      const bool first = x.kind == First;
      EXPECT_EQ(Cell(r, 9) != "", first) << "torsion";
      EXPECT_EQ(Cell(r, 21) != "", first) << "length";
      EXPECT_EQ(Cell(r, 22) != "", first) << "buckling";
      if (first) {
        // The length is that of the whole member: 3000 for member 1, not the 1000 of one of its
        // three segments.
        EXPECT_DOUBLE_EQ(Value(r, 21), f.doc.Model.MemberLengths[x.member]);
      }
    }
  }
}

TEST_F(MaterialGridTest, TrussAndBraceMembersTakeTwoAxialRows) {
  struct Case {
    const char* what;
    std::int16_t trussKind, allTruss;
  };
  // The last case keeps the material's own kind at 0, so the model-wide flag alone has to turn its
  // members into trusses.
  const Case cases[] = {{"truss", 1, 0}, {"brace", 2, 0}, {"beam under the all-truss flag", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.doc.Model.Model.Materials.Rec[1].TrussKind = c.trussKind;
    f.doc.Model.Model.Materials.AllTruss = c.allTruss;
    f.Analyse(3);
    TypeResults();
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    // The three divisions asked for add no rows here: the header and two rows for each of the two
    // members.
    ASSERT_EQ(grid.Rows(), 5);
    const char* nodes[] = {"1", "2", "2", "3"};
    for (int r = 1; r <= 4; ++r) {
      // Rows 1 and 2 belong to member 1, rows 3 and 4 to member 2; the odd row of each pair is the
      // start.
      EXPECT_EQ(Cell(r, 0), std::to_string((r + 1) / 2));
      EXPECT_EQ(Cell(r, 1), nodes[r - 1]);
      EXPECT_EQ(Cell(r, 2), "1");
      const bool start = r % 2 == 1;
      for (int col = 3; col <= 38; ++col) {
        const std::string text = Cell(r, col);
        if (!start) {
          EXPECT_EQ(text, "") << "end row, column " << col;
        } else if (col == 3) {
          EXPECT_EQ(text, "トラス部材");
        } else if (col <= 17) {
          EXPECT_EQ(text, "-") << col;
        } else if (col <= 23) {
          EXPECT_NE(text, "") << col;  // axial group, length, buckling
        } else {
          EXPECT_EQ(text, "") << col;
        }
      }
    }
    // Element 2 is the whole of member 2, so 502 is expected. Had the truss been subdivided,
    // member 2 would begin at element 4.
    EXPECT_DOUBLE_EQ(Value(3, 18), f.End(2, 1).EndForce[1]);
  }
}

TEST_F(MaterialGridTest, SwitchedOffBracesAndJointLinksHaveNoRows) {
  f.doc.Model.Model.Materials.Rec[1].TrussKind = 2;
  f.Joint(2, 3);
  f.Analyse(1);
  // Set after the analysis and before the fill, because the fill reads the section from the
  // pattern's results.
  f.doc.Model.Results.Writable(1).ElemSection[1] = 0;  // member 1 in tension dropped out
  FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
  // The header and the two rows of member 2; a row for member 1 or for the joint link would raise
  // the count.
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(Cell(1, 0), "2");
  EXPECT_EQ(Cell(2, 0), "2");
}

TEST_F(MaterialGridTest, BucklingSafetyAgainstCompressionOfEnd1) {
  struct Case {
    const char* what;
    double ie, axial;
    std::int16_t axialSign;
    double compression;  // 0: no safety factor
  };
  const Case cases[] = {
      {"no radius of gyration", 0, 2000, 1, 0},
      {"compression", 50, 2000, 1, 2000},
      {"no axial force", 50, 0, 1, 0},
      {"tension", 50, -2000, 1, 0},
      {"compression stored negative", 50, -2000, -1, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.doc.Model.Model.Materials.Rec[1].Ie = c.ie;
    // With two divisions element 1 is the first half of member 1, so its end 1 is the member's
    // start, where the compression is read.
    f.Analyse(2);
    // The axial force counts as compression when its product with this sign is positive: -2000
    // with sign -1 gives 2000, -2000 with sign 1 is tension.
    f.doc.Model.Results.Writable(1).Basis.AxialSign = c.axialSign;
    f.End(1, 1).EndForce[1] = c.axial;
    // Marker values: they must survive a fill that finds no buckling load and be replaced by one
    // that does.
    f.doc.View.ResultPages.elemBucklingLoad[1] = -1;
    f.doc.View.ResultPages.elemBucklingSafety[1] = "old";
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    const ResultSource src = *MakeResultSource(f.doc.Model, f.doc.Session, 1).Source;
    const std::optional<MemberBuckling> b =
        CalcMemberBuckling(f.doc.Model.Model.Materials.Rec[1], 3000, src.Units.LengthFactor, src.Units.ForceFactor,
                           c.compression, src.SigDigits);
    if (!b) {
      EXPECT_EQ(Cell(1, 22), "");
      EXPECT_EQ(Cell(1, 23), "");
      EXPECT_EQ(f.doc.View.ResultPages.elemBucklingLoad[1], -1);
      EXPECT_EQ(f.doc.View.ResultPages.elemBucklingSafety[1], "old");
      continue;
    }
    // Worked out here from the load and the compression, not taken from the text in b, so the
    // division itself is checked too. Without compression the load is still shown, next to
    // asterisks.
    const std::string safety = c.compression > 0 ? SafetyText(b->Load / c.compression, src.SigDigits) : "*****";
    EXPECT_EQ(Cell(1, 22), Trim(b->LoadText));
    EXPECT_EQ(Cell(1, 23), Trim(safety));
    EXPECT_DOUBLE_EQ(f.doc.View.ResultPages.elemBucklingLoad[1], b->Load);
    EXPECT_EQ(f.doc.View.ResultPages.elemBucklingSafety[1], safety);
  }
}

TEST_F(MaterialGridTest, AttentionFlagsOnEveryNodeThatIsNotBracketed) {
  f.doc.Model.Model.Nodes.Rec[1].Flag = "B";
  f.doc.Model.Model.Nodes.Rec[2].Flag = "C";
  f.Analyse(2);
  struct Case {
    std::int16_t chkFlag;
    std::vector<const char*> nodes;
  };
  // Node 2 appears twice because member 1 ends and member 2 starts there. Node 3 has no flag and
  // reads the same in both cases.
  const Case cases[] = {{1, {"B1", "[4]", "C2", "C2", "[5]", "3"}}, {0, {"1", "[4]", "2", "2", "[5]", "3"}}};
  for (const Case& c : cases) {
    // A setting of the display: filling the grid again is enough, the analysis is not repeated.
    f.doc.Session.Settings.ImgSet.ChkFlag = c.chkFlag;
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    ASSERT_EQ(grid.Rows(), 7);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Cell(r, 1), c.nodes[r - 1]) << "flag " << c.chkFlag << " row " << r;
  }
  // Truss rows name their end nodes with the flag too on this page.
  f.doc.Model.Model.Materials.Rec[1].TrussKind = 1;
  f.Analyse(2);
  // The last case above left the flag at 0.
  f.doc.Session.Settings.ImgSet.ChkFlag = 1;
  FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
  ASSERT_EQ(grid.Rows(), 5);
  const char* truss[] = {"B1", "C2", "C2", "3"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(Cell(r, 1), truss[r - 1]) << "truss row " << r;
}

TEST_F(MaterialGridTest, MaximaPointAtTheNodeOfTheirRow) {
  struct Case {
    const char* what;
    int elem, end, node;
    const char* nodeCell;
  };
  // With three divisions member 2 holds the elements 4 to 6, so node 6 is the start of its second
  // element and node 3 the far end of its third.
  const Case cases[] = {
      {"segment start inside member 2", 5, 1, 6, "[6]"},
      {"flagged end of member 2", 6, 2, 3, "A3"},
  };
  f.doc.Model.Model.Nodes.Rec[3].Flag = "A";
  f.doc.Session.Settings.ImgSet.ChkFlag = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Analyse(3);
    // Also wipes the moment planted by the previous case, which would otherwise tie with the new
    // one.
    TypeResults();
    // Larger than any MyB typed above, at most 206.5 at end 2 of element 6, so the position of the
    // largest moment must come from this row.
    f.End(c.elem, c.end).EndForce[6] = -900.25;
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    const AnalysisModel& an = f.doc.Model.Analysis;
    // The coordinate arrays are in the analysis order, so the node number has to go through the
    // renumbering first.
    const auto at = static_cast<std::size_t>(an.anRenumNew[c.node]);
    // The maxima are read back from cell texts, so the expected number takes the same way through
    // rounding to the significant digits; the raw 900.25 might differ from it.
    const double shown = std::fabs(NumberOfText(ResultText(900.25, f.doc.Session.Paths.SigDigits)));
    EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetu[3], ResultText(shown, f.doc.Session.Paths.SigDigits));
    EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetuEno[3], "2");
    EXPECT_EQ(f.doc.View.ResultPages.ZaiBetuMaxMomentPos,
              (std::array<double, 4>{shown, an.anNodeX[at], an.anNodeY[at], an.anNodeZ[at]}));
    int row = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
      // MzB is 0 in the other rows, so the one hit is the row of the planted moment, whichever
      // sign it is shown with.
      if (Value(r, 6) != 0) row = r;
    }
    EXPECT_EQ(Cell(row, 1), c.nodeCell);
  }
}

TEST_F(MaterialGridTest, NothingToShowLeavesTheHeaderAndNoMaxima) {
  platform::FlexGridModel& force = f.doc.View.Grids.GridForce;
  // The header of the material grid is expected to repeat the texts of GridForce, even when no
  // rows follow.
  force.SetTextMatrix(0, 0, "要素");
  force.SetTextMatrix(0, 3, "曲げﾓｰﾒﾝﾄＭyB(N･mm)");
  struct Case {
    const char* what;
    int material;
    std::function<void(test::ResultFixture&)> spoil;
  };
  const Case cases[] = {
      {"material without members", 3, [](test::ResultFixture&) {}},
      {"pattern not solved", 1, [](test::ResultFixture& x) { x.doc.Model.Model.Patterns.Rec[1].Solved = 0; }},
      {"no material", 0, [](test::ResultFixture&) {}},
      {"beyond the materials", 201, [](test::ResultFixture&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Analyse(2);
    TypeResults();
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
    // Proves that the empty labels checked below come from the second fill and were not empty all
    // along. It also shows that the analysis has undone the unsolved state of an earlier case.
    ASSERT_NE(f.doc.View.ResultPages.LblZaiBetu[0], "");  // a full page first
    c.spoil(f);
    FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, c.material);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "要素");
    EXPECT_EQ(grid.TextMatrix(0, 3), "曲げﾓｰﾒﾝﾄＭyB(N･mm)");
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetu[i], "") << i;
      EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetuEno[i], "") << i;
    }
    EXPECT_EQ(f.doc.View.ResultPages.ZaiBetuMaxMomentPos, (std::array<double, 4>{}));
    EXPECT_EQ(f.doc.View.ResultPages.ZaiBetuMaxStressPos, (std::array<double, 4>{}));
  }
}

TEST_F(MaterialGridTest, MaterialCaptions) {
  MaterialRecord& m = f.doc.Model.Model.Materials.Rec[4];
  m.Name = "ブレース";
  m.Grade = "SS400";
  m.SectionName = "丸鋼";
  m.Size = "M16";
  // Held once for the whole material table, unlike the other captions, which come from the record.
  f.doc.Model.Model.Materials.GradeGroup = "鋼材";
  const std::pair<std::int16_t, const char*> kinds[] = {{0, "無し"}, {1, "トラス部材"}, {2, "ブレース材"}};
  for (const auto& [kind, caption] : kinds) {
    m.TrussKind = kind;
    FillMaterialCaptions(f.doc.Model, f.doc.View.ResultPages, 4);
    const std::array<std::string, 6> expected{"ブレース", "鋼材", "SS400", "丸鋼", "M16", caption};
    // The captions follow the twelve maxima in the same label array, from the name at 12 to the
    // member kind at 17.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetu[12 + i], expected[i]) << kind << " " << i;
  }
  // Numbers outside the table must return without touching the labels, so the name of material 4
  // is still there.
  FillMaterialCaptions(f.doc.Model, f.doc.View.ResultPages, 0);
  FillMaterialCaptions(f.doc.Model, f.doc.View.ResultPages, 201);
  EXPECT_EQ(f.doc.View.ResultPages.LblZaiBetu[12], "ブレース");
}

}  // namespace
}  // namespace frame
