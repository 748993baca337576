// The result table's texts: which side of a row each value comes from, the
// safety factors ("*****" for a negligible stress, 1.5 times for a
// short-term pattern), the alignment on the decimal point, the shear jump
// at a row, the maxima and their highlight. A table made by hand shows the
// rules one by one; calculated beams show that the table reads the solve
// as the closed forms say.

#include "beam/results/result_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/format/number_format.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

// Three rows and two elements per span: rows at analysis nodes 1, 3, 5,
// elements 1 and 2 left of row 2, 3 and 4 right of it.
BeamModel HandTable() {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2500, kSupportFree}});
  BeamResultTables& r = m.Results;
  r.RowCount = 3;
  r.Divisions = 2;
  r.Rows.assign(4, {});
  const char* labels[] = {"", "1", "2", "m1"};
  const double xs[] = {0, 0, 1000, 2500};
  for (int i = 1; i <= 3; ++i) {
    r.Rows[i].X = xs[i];
    r.Rows[i].Label = labels[i];
    r.Rows[i].SupportKind = i == 1 ? kSupportPinned : kSupportFree;
    r.Rows[i].ConditionCode = i == 1 ? "S  " : "   ";
  }
  r.Rows[2].Flag = "A";
  BeamPatternResults& p = r.Patterns[1];
  p.Disp.assign(20, {});
  p.EndForce.assign(20, {});
  p.Stress.assign(20, {});
  p.Disp[1] = {0, 0.5, 0.25};
  p.Disp[3] = {0, 12, -0.5};
  p.Disp[5] = {0, 3.25, 1};
  p.EndForce[1] = {0, -5, 40, 0, 5, 0};
  p.EndForce[2] = {0, -5, 0, 0, 5, 300};
  p.EndForce[3] = {0, 7, -300, 0, -7, 0};
  p.EndForce[4] = {0, 7, 0, 0, -7.25, 900};
  p.Stress[1] = {0, -0.5, 0, 0, 0};
  p.Stress[2] = {0, 0, 0.5, 0, 4};
  p.Stress[3] = {0, 0.7, 0, -2, 0};
  p.Stress[4] = {0, 0, -0.725, 0, 0.3};
  p.Reaction = {0, 5, 0.125, 0};
  return m;
}

ResultTableSettings TableSettings() {
  ResultTableSettings s;
  s.SigDigits = 4;
  s.Factors = {1, 1, 1};
  s.AngleInRadians = true;
  s.Captions = UnitCaptionsOf({0, 1, 0, 0, 0});
  return s;
}

TEST(ResultTable, HeadingsCarryTheUnitCaptions) {
  BeamModel m = test::MakeBeam({});
  ResultTableSettings s = TableSettings();
  s.Captions = UnitCaptionsOf({0, 0, 0, 0, 0});
  const ResultTable t = DspGridRes(m, s);
  ASSERT_EQ(t.Cells.size(), 1u) << "no rows: the headings alone";
  const ResultGridRow expected{"節点",           "条件",          "Ｘ座標(mm)",        "たわみ(mm)",
                               "たわみ角(deg)",  "支持点反力(kgf)", "曲げﾓｰﾒﾝﾄ(kgf･mm)", "曲げ応力(kgf/mm2)",
                               "曲げ応力安全率", "せん断力(kgf)",  "せん断応力(kgf/mm2)", "せん断応力安全率"};
  EXPECT_EQ(t.Cells[0], expected);
  s.Captions = UnitCaptionsOf({1, 1, 2, 0, 1});
  EXPECT_EQ(DspGridRes(m, s).Cells[0][7], "曲げ応力(MPa)");
  EXPECT_EQ(DspGridRes(m, s).Cells[0][3], "たわみ(cm)");
}

// Column by column on the table made by hand.
TEST(ResultTable, TextsOfEachColumn) {
  const BeamModel m = HandTable();
  const ResultTable t = DspGridRes(m, TableSettings());
  const ResultTextRow& r1 = t.Texts[1];
  const ResultTextRow& r2 = t.Texts[2];
  const ResultTextRow& r3 = t.Texts[3];
  EXPECT_EQ(r2[2], " 1000");
  EXPECT_EQ(r1[3], " 0.5");
  EXPECT_EQ(r2[4], " 0.5") << "the rotation shown is -D(n, 3)";
  // Reactions: those the calculation stored, on the supported rows only.
  EXPECT_EQ(r1[5], " 5");
  EXPECT_EQ(r2[5], "");
  // Moments: F(eR, 3) on row 1, -F(eL, 6) on row N, the larger side
  // between, the left one on a tie.
  EXPECT_EQ(r1[6], " 40");
  EXPECT_EQ(r2[6], "-300");
  EXPECT_EQ(r3[6], "-900");
  // Bending stresses: the larger side, the left on a tie, signs as stored.
  EXPECT_EQ(r1[7], " 0");
  EXPECT_EQ(r2[7], " 4");
  EXPECT_EQ(r3[7], " 0.3");
  // Safety factors: 16 / |sigma|; "*****" for a stress of at most 1e-8.
  EXPECT_EQ(r1[8], "*****");
  EXPECT_EQ(r2[8], " 4");
  EXPECT_EQ(r3[8], " 53.33");
  EXPECT_EQ(t.SafeRates.Bending[3], " 53.33");
  // Shear: -F(eR, 2) on row 1, F(eL, 5) on row N; at row 2 the left value
  // and, where the texts differ, the right one.
  EXPECT_EQ(r1[9], " 5");
  EXPECT_EQ(r2[9], " 5");
  EXPECT_EQ(r2[10], "-7.0") << "the right value takes the column's decimals";
  EXPECT_EQ(r3[9], "-7.25");
  EXPECT_EQ(r1[11], " 0.5");
  EXPECT_EQ(r2[11], "-0.7");
  EXPECT_EQ(r3[11], " 0.725");
  // Shear safety factors: 9 / |tau|.
  EXPECT_EQ(r1[12], " 18");
  EXPECT_EQ(r2[12], " 12.86");
  EXPECT_EQ(t.SafeRates.Shear[2], " 12.86");
}

// Aligned on the point: "12" becomes "12.0" in a column with decimals and
// "3.25" takes one more blank; "*****" stays as it is.
TEST(ResultTable, CellsAlignedOnTheDecimalPoint) {
  const ResultTable t = DspGridRes(HandTable(), TableSettings());
  EXPECT_EQ(t.Cells[1][3], "  0.5");
  EXPECT_EQ(t.Cells[2][3], " 12.0");
  EXPECT_EQ(t.Cells[3][3], "  3.25");
  EXPECT_EQ(t.Cells[1][8], "*****");
  EXPECT_EQ(t.Cells[2][8], "    4.0");
  EXPECT_EQ(t.Cells[3][8], "   53.33");
  EXPECT_EQ(t.Cells[1][5], " 5");
  EXPECT_EQ(t.Cells[2][5], "  ") << "an empty text takes the column's blanks";
  // The shear cell of a jump: the left value padded to the column's
  // decimals, a colon, the right value.
  EXPECT_EQ(t.Cells[1][9], " 5.0");
  EXPECT_EQ(t.Cells[2][9], " 5.0 :-7.0");
  EXPECT_EQ(t.Cells[3][9], "-7.25");
  EXPECT_EQ(t.Cells[1][0], "1");
  EXPECT_EQ(t.Cells[3][0], "m1");
  EXPECT_EQ(t.Cells[1][1], "S  ");
}

// A value in the exponent form has no point to align on: it keeps its
// text, for a ".0" after its exponent would be no number ("5E-08.0"), on
// either side of a shear jump; the whole numbers beside it still get theirs.
TEST(ResultTable, ExponentTextsGetNoPointZero) {
  BeamModel m = HandTable();
  BeamPatternResults& p = m.Results.Patterns[1];
  p.EndForce[1][1] = -5e-8;  // the shear at row 1
  p.EndForce[3][1] = 2e-8;   // the right side of the jump at row 2
  ResultTableSettings s = TableSettings();
  // From 8 significant digits on, where such small values keep a digit.
  for (const std::int16_t digits : {8, 11, 15}) {
    s.SigDigits = digits;
    const ResultTable t = DspGridRes(m, s);
    const std::string tip = t.Cells[1][9];
    const std::string jump = t.Cells[2][9];
    SCOPED_TRACE(digits);
    EXPECT_EQ(tip.substr(tip.find_first_not_of(' ')), "5E-08") << tip;
    ASSERT_NE(jump.find(':'), std::string::npos) << jump;
    const std::string right = jump.substr(jump.find(':') + 1);
    EXPECT_EQ(right.substr(right.find_first_not_of(' ')), "-2E-08") << jump;
    EXPECT_EQ(t.Texts[2][10], "-2E-08");
    // Every cell of the column still reads as the number it shows.
    for (int r = 1; r <= 3; ++r) {
      for (const char* bad : {"E-08.0", "E+", ".0.0"}) EXPECT_EQ(t.Cells[r][9].find(bad), std::string::npos);
    }
    EXPECT_EQ(t.Cells[3][9].substr(t.Cells[3][9].find_first_not_of(' ')), "-7.25");
    const std::string left = jump.substr(0, jump.find(':'));
    EXPECT_EQ(left.substr(left.find_first_not_of(' '), 3), "5.0") << jump;
  }
}

TEST(ResultTable, ShortTermPatternsAllowOneAndAHalfTimes) {
  BeamModel m = HandTable();
  m.Patterns.Rec[1].SafetyClass = 1;
  const ResultTable t = DspGridRes(m, TableSettings());
  EXPECT_EQ(t.Texts[2][8], " 6");
  EXPECT_EQ(t.Texts[3][8], " 80");
  EXPECT_EQ(t.Texts[1][12], " 27");
  EXPECT_EQ(t.Texts[1][8], "*****");
  // No strength: no factor.
  m.Materials.Rec[1].BendingStrength = 0;
  EXPECT_EQ(DspGridRes(m, TableSettings()).Texts[2][8], "");
}

TEST(ResultTable, MaximaAndTheirHighlight) {
  ResultTableSettings s = TableSettings();
  s.HighlightMaxima = true;
  const ResultTable t = DspGridRes(HandTable(), s);
  EXPECT_EQ(t.Maxima, (ResultMaxima{5, 900, 4, 7.25, 0.725}));
  EXPECT_TRUE(t.Highlight[1][5]);
  EXPECT_FALSE(t.Highlight[2][5]);
  EXPECT_TRUE(t.Highlight[2][7]);
  EXPECT_FALSE(t.Highlight[1][7]);
  EXPECT_TRUE(t.Highlight[3][10]);
  EXPECT_FALSE(t.Highlight[3][6]) << "moments are never highlighted";
  s.HighlightMaxima = false;
  EXPECT_FALSE(DspGridRes(HandTable(), s).Highlight[1][5]);

  // Every stress zero: the maxima are 0 and every stress cell is a maximum.
  BeamModel zero = HandTable();
  for (auto& st : zero.Results.Patterns[1].Stress) st = {};
  s.HighlightMaxima = true;
  const ResultTable z = DspGridRes(zero, s);
  EXPECT_EQ(z.Maxima.BendingStress, 0);
  EXPECT_EQ(z.Maxima.ShearStress, 0);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_TRUE(z.Highlight[r][7]);
    EXPECT_TRUE(z.Highlight[r][10]);
    EXPECT_EQ(z.Texts[r][8], "*****");
    EXPECT_EQ(z.Texts[r][12], "*****");
  }
}

TEST(ResultTable, FlagsDegreesAndTheDeflectionUnit) {
  ResultTableSettings s = TableSettings();
  s.ShowFlags = true;
  s.AngleInRadians = false;
  s.Factors.Deflection = 100;
  const ResultTable t = DspGridRes(HandTable(), s);
  EXPECT_EQ(t.Cells[2][0], "A2");
  EXPECT_EQ(t.Cells[3][0], "m1");
  EXPECT_EQ(t.Texts[2][3], " 1200");
  EXPECT_EQ(t.Texts[2][4], format::FormatSig(0.5 * 180 / 3.14159265358979, 4));
}

// A calculated two-span beam under a uniform load: reactions and moments
// as the result table shows them, the shear jump at the middle support.
TEST(ResultTable, CalculatedTwoSpanBeam) {
  const double L = 5000, w = 0.7;
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {L, kSupportPinned}, {2 * L, kSupportPinned}});
  test::UniformLoad(m, 1, 3, w);
  const test::Run r = test::Calculate(m, test::Settings(4));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  const ResultTable t = DspGridRes(r.model, TableSettings());
  const double wL = w * L;
  // 3/8 + 1/128 and 5/4 - 1/64 of wL, -wL²/8 x 15/16.
  EXPECT_EQ(t.Texts[1][5], format::FormatSig(wL * (3.0 / 8 + 1.0 / 128), 4));
  EXPECT_EQ(t.Texts[2][5], format::FormatSig(wL * (5.0 / 4 - 1.0 / 64), 4));
  EXPECT_EQ(t.Texts[2][6], format::FormatSig(-wL * L / 8 * 15 / 16, 4));
  EXPECT_EQ(t.Texts[2][9], format::FormatSig(-wL * (5.0 / 8 - 1.0 / 128), 4));
  EXPECT_EQ(t.Texts[2][10], format::FormatSig(wL * (5.0 / 8 - 1.0 / 128), 4));
  EXPECT_NE(t.Cells[2][9].find(':'), std::string::npos);
  EXPECT_EQ(r.model.Results.Rows[1].ConditionCode, "S  D");
  EXPECT_EQ(r.model.Results.Rows[2].ConditionCode, "S  ");
}

}  // namespace
}  // namespace beam
