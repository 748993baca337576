// The result page's grids as texts: rows per member end and division
// point, the far end's signs, decimal alignment and the marked maxima.

#include <gtest/gtest.h>

#include "common/format/number_format.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/resp_results/resp_force_grid.h"

namespace vibration {
namespace {

TEST(RespForceGrid, NumberAlignment) {
  EXPECT_EQ(AlignNumText("12.5", 4, 2), "  12.5");
  // The width of 4 covers the places before the point, sign included. A whole number gains ".0"
  // when the column has decimals, so that its point can line up; with 0 decimals, as for 7 below,
  // it gets none.
  EXPECT_EQ(AlignNumText("-3", 4, 2), "  -3.0");
  EXPECT_EQ(AlignNumText("7", 4, 0), "   7");
  EXPECT_EQ(AlignNumText("-", 3, 2), "  -");
  EXPECT_EQ(AlignNumText("トラス部材", 3, 2), "トラス部材");
  EXPECT_EQ(AlignNumText("123456.5", 3, 2), "123456.5") << "wider than measured: no padding";
}

struct GridRun {
  VibStructTables t;
  RespReaderModel m;
  RespResultTables r;
};

// Runs a column cut into three through the engine in memory and reads the report back. Loads of
// 1000 and 500 in two directions make both bending planes work, and the flag on node 2 shows up in
// the grid's node cell.
GridRun ColumnOfThree() {
  GridRun g;
  g.t = resptest::ColumnTables(1000, 7.85);
  g.t.LoadF[2] = {0, 1000, 500, 0};
  g.t.NodeFlag[2] = "*";
  VibModelConditions c;
  c.Divisions = 3;
  c.LoadAct = LoadActMode::Dynamic;
  RespCalcInput in = resptest::InputOf(g.t, c);
  in.StepCount = 20;
  in.CalcTime = 0.2;
  in.WaveKind = kWaveHalfSine;
  // Twenty steps over 0.2 s make each 0.01 s; the half sine acts for the first ten, up to 0.1 s.
  in.WaveMeshCount = 10;
  resptest::MemorySink sink;
  EXPECT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  g.m = ReaderModelOf(in, g.t);
  // The file name is only a label here, since the lines come from the sink. The reader model must
  // be built first, as the reading needs it.
  textfile::LineSource src("SolverRV2V.rep", sink.lines);
  ReadRespReport(src, g.m, g.r);
  return g;
}

TEST(RespForceGrid, RowsPerMemberEndAndDivisionPoint) {
  const GridRun g = ColumnOfThree();
  ForceGridOptions o;
  // Step 12 is 0.12 s, two steps after the wave has ended, while the column is still swinging.
  o.TimeIndex = 12;
  const std::vector<ForceGridRow> plain = ForceGridRows(g.r, g.m, g.t, o);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].Cells[1], "1");
  EXPECT_EQ(plain[1].Cells[1], "*2") << "the node's flag before its number";
  o.Detail = true;
  const std::vector<ForceGridRow> detail = ForceGridRows(g.r, g.m, g.t, o);
  // Three segments have two division points between them, which join the two end rows: 2 + 2 = 4.
  ASSERT_EQ(detail.size(), 4u);
  EXPECT_EQ(detail[1].Cells[1].front(), '[');
  EXPECT_TRUE(detail[1].Cells[7].empty()) << "no torsion at division points";
  EXPECT_TRUE(detail[3].Cells[13].empty()) << "no axial force on the end row in detail";
  EXPECT_FALSE(plain[1].Cells[13].empty());
  // The far end's bending moment is shown with its sign reversed, its
  // shear as stored.
  const double my = g.r.E(ElemHistory::ForceMy, 12, 3, 2), qy = g.r.E(ElemHistory::ForceQy, 12, 3, 2);
  // A zero moment would pass with either sign, so the comparison below needs a nonzero one.
  // Segment 3, end 2 is the member's far end.
  ASSERT_NE(my, 0);
  // The cells hold rounded text, hence the relative tolerance; the shear's extra 1e-9 keeps it
  // usable when the shear is near zero.
  EXPECT_NEAR(basic::Val(plain[1].Cells[3]), -my, 1e-3 * std::abs(my));
  EXPECT_NEAR(basic::Val(plain[1].Cells[9]), qy, 1e-3 * std::abs(qy) + 1e-9);
  // Decimal points line up down a column; each column's largest magnitude
  // is marked, once per column here.
  for (std::size_t c = 3; c < kForceGridColumns; ++c) {
    int marked = 0;
    bool nonZero = false;
    // npos means no point seen yet: the first cell with a point sets the position that the
    // column's later cells must match.
    std::size_t point = std::string::npos;
    for (const ForceGridRow& row : detail) {
      marked += row.IsMax[c];
      nonZero = nonZero || basic::Val(row.Cells[c]) != 0;
      const std::size_t p = row.Cells[c].find('.');
      // Blank cells and texts without a point have nothing to align, but they have already been
      // counted for the marks above.
      if (p == std::string::npos || row.Cells[c].find_first_not_of(' ') == std::string::npos) continue;
      if (point == std::string::npos) point = p;
      EXPECT_EQ(p, point) << "column " << c << ": " << row.Cells[c];
    }
    if (nonZero) {
      // At least one mark is asked for, so equal magnitudes in two rows may both carry it.
      EXPECT_GE(marked, 1) << "column " << c;
    } else {
      EXPECT_EQ(marked, 0) << "a column of zeros marks nothing: column " << c;
    }
  }
}

TEST(RespForceGrid, NodeGridRowsStandInTheCaptionsOrder) {
  EXPECT_EQ(std::vector<std::string>(kNodeGridCaptions.begin(), kNodeGridCaptions.end()),
            (std::vector<std::string>{"時間(sec)", "総変位(mm)", "Ｘ変位(mm)", "Ｙ変位(mm)", "Ｚ変位(mm)"}));
  const GridRun g = ColumnOfThree();
  const auto rows = NodeGridRows(g.r, 2, 4);
  // Twenty steps and the state at time 0 give 21 rows, so the row index is the step number and row
  // 10 is 0.1 s.
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[10][0], "0.1");
  const NodeHistory order[] = {NodeHistory::DispTotal, NodeHistory::DispX, NodeHistory::DispY, NodeHistory::DispZ};
  for (std::size_t c = 1; c < kNodeGridColumns; ++c) {
    // Column 0 is the time, so the histories start one column later, at order[c - 1].
    EXPECT_EQ(rows[10][c], format::FormatSig(g.r.N(order[c - 1], 10, 2), 4)) << "column " << c;
  }
  // If the total equalled X, exchanging those two columns would go unnoticed by the loop above.
  EXPECT_NE(rows[10][1], rows[10][2]) << "the total and X differ in this run";
  // Node 0 stands for no node and gives no rows.
  EXPECT_TRUE(NodeGridRows(g.r, 0, 4).empty());
}

TEST(RespForceGrid, TheNodeGridsTimeIsTheStepsTimeInFull) {
  // Steps of half a millisecond: every row its own time, none rounded to
  // the millisecond of the time list.
  RespResultTables r;
  // The tables are filled by hand, without a run: the displacements do not matter, only the step
  // count and the time step.
  r.Size(3, 1, 0);
  r.TimeStep = 0.0005;
  r.StepCount = 3;
  const auto rows = NodeGridRows(r, 1, 4);
  ASSERT_EQ(rows.size(), 4u);
  // Each time is the step number times 0.0005, so step 3 gives 0.0015; at millisecond precision
  // neighbouring rows would share a time.
  EXPECT_EQ(rows[0][0], "0");
  EXPECT_EQ(rows[1][0], "0.0005");
  EXPECT_EQ(rows[2][0], "0.001");
  EXPECT_EQ(rows[3][0], "0.0015");
}

}  // namespace
}  // namespace vibration
