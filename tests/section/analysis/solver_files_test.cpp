// The solver's input file and report, pinned line by line for a one-element
// square, read back, and refused when malformed (at the line).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/analysis/solver_files.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

// A 10 x 10 mm square as one eight-node element.
TorsionMesh OneElementSquare() {
  TorsionMesh m;
  // The nodes run counter-clockwise from the corner at the origin, corners at even indexes and
  // mid-side nodes at odd ones. The element lists them in that same order, counted from 0.
  m.nodes = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}};
  m.elements.push_back({0, 1, 2, 3, 4, 5, 6, 7});
  return m;
}

// Runs the whole chain on one mesh: the input is written, pinned as text and read back, and the
// solver then works on the mesh that was read, so a loss in reading would also show in the report.
TEST(SolverFiles, OneElementSquarePinned) {
  testsupport::TempFolder dir("solver_files");
  const std::string dat = (dir.Path() / kSolverInputName).string();
  const std::string rep = (dir.Path() / kSolverReportName).string();
  const TorsionMesh mesh = OneElementSquare();
  WriteSolverInput(dat, mesh, 79000, 1000);
  // Numbers in the file count from 1: the element's indexes 0 to 7 appear as 1 to 8 after its own
  // number, and nodes[3] is the row "4,10,5".
  const std::vector<std::string> datLines = {
      "\"VORMIND Vesnor3D for Zenk3D V2 \"",
      "\"節点数\",8",
      "\"要素数\",1",
      "\"剪断弾性係数\",79000",
      "\"捩りモーメント\",1000",
      "\"ガウス積分点数\",3",
      "\"１節点当りの変数の数\",1",
      "\"要素データ (要素番号､8節点番号)\"",
      "1,1,2,3,4,5,6,7,8",
      "\"節点データ（節点番号、Ｘ座標、Ｙ座標）\"",
      "1,0,0",
      "2,5,0",
      "3,10,0",
      "4,10,5",
      "5,10,10",
      "6,5,10",
      "7,0,10",
      "8,0,5",
  };
  EXPECT_EQ(textfile::ReadLines(dat), datLines);

  const SolverInput in = ReadSolverInput(dat);
  EXPECT_EQ(in.title, kSolverTitle);
  EXPECT_EQ(in.shearModulus, 79000);
  EXPECT_EQ(in.moment, 1000);
  // An assertion that stops the test, since nodes[3] is indexed below.
  ASSERT_EQ(in.mesh.nodes.size(), 8u);
  EXPECT_EQ(in.mesh.elements, mesh.elements);
  EXPECT_EQ(in.mesh.nodes[3].x, 10);
  EXPECT_EQ(in.mesh.nodes[3].y, 5);

  const TorsionResult r = SolveTorsion(in.mesh, in.shearModulus, in.moment);
  ASSERT_EQ(r.status, TorsionStatus::Solved);
  WriteSolverReport(rep, dat, in.mesh, r);
  const std::vector<std::string> lines = textfile::ReadLines(rep);
  ASSERT_EQ(lines.size(), 29u + 8u);
  // Worked by hand for side 10: I = 10^4 / 12 = 833.3333, Z = I / 5 = 166.6667, radius = sqrt(2 I
  // / 100) = 4.082483. The band is 8 because one element couples all eight nodes. Three nodes tie
  // for each extreme side, and the point pinned is the lowest-numbered of them, such as (10,10),
  // node 5, for the top.
  const std::vector<std::string> head = {
      "\"＜＜２次元捩り解析の計算結果＞＞\"",
      "\"VORMIND Vesnor3D for Zenk3D V2 \"",
      "\"［入力データファイル］\",\"\",\"" + dat + "\"",
      "\"-----------------------------------------------\"",
      "\"＊＊＊ 計算結果 ＊＊＊\"",
      "\"バンド幅\",8",
      "\"----------------------------------------------\"",
      "\"＊＊ 断面定数 ＊＊\"",
      "\"重心位置のX,Y座標\",5,5",
      "\"断面積\",100",
      "\"重心原点X軸回り2次モーメント\",833.3333",
      "\"重心原点Y軸回り2次モーメント\",833.3333",
      "\"X軸回り曲げ断面係数(Y負側）\",166.6667",
      "\"上記対象点のX,Y座標\",0,0",
      "\"X軸回り曲げ断面係数(Y正側）\",166.6667",
      "\"上記対象点のX,Y座標\",10,10",
      "\"Y軸回り曲げ断面係数(X負側）\",166.6667",
      "\"上記対象点のX,Y座標\",0,0",
      "\"Y軸回り曲げ断面係数(X正側）\",166.6667",
      "\"上記対象点のX,Y座標\",10,0",
      "\"回転半径\",4.082483",
  };
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
  EXPECT_EQ(lines.back(), "END");

  const SolverReport back = ReadSolverReport(rep, 8);
  EXPECT_FALSE(back.failed);
  EXPECT_EQ(back.halfBand, 8);
  EXPECT_EQ(back.area, 100);
  // The report carries rounded decimals, as in 833.3333, so solved values are compared in single
  // precision and not bit for bit.
  EXPECT_FLOAT_EQ(static_cast<float>(back.torsionConstant), static_cast<float>(r.torsionConstant));
  EXPECT_FLOAT_EQ(static_cast<float>(back.twistPerLength), static_cast<float>(r.twistPerLength));
  ASSERT_EQ(back.tau.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(static_cast<float>(back.tau[i]), static_cast<float>(r.tau[i]));
  // One element is stiff: J lies well above 0.1406 a^4.
  EXPECT_GT(r.torsionConstant, 1406);
}

// The result is filled in by hand, without a solve. Seven lines come before ERR, and reading such
// a report back sets a flag instead of throwing.
TEST(SolverFiles, FailedRunReportsErrAfterItsHeading) {
  testsupport::TempFolder dir("solver_files_err");
  const std::string rep = (dir.Path() / kSolverReportName).string();
  TorsionResult failed;
  failed.status = TorsionStatus::ZeroPivot;
  failed.halfBand = 8;
  WriteSolverReport(rep, "x.dat", OneElementSquare(), failed);
  const std::vector<std::string> lines = textfile::ReadLines(rep);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.back(), "ERR");
  EXPECT_TRUE(ReadSolverReport(rep, 8).failed);
}

TEST(SolverFiles, MalformedFilesAreRefusedAtTheirLine) {
  testsupport::TempFolder dir("solver_files_bad");
  const std::string dat = (dir.Path() / kSolverInputName).string();
  WriteSolverInput(dat, OneElementSquare(), 79000, 1000);
  // The intact file has 18 lines: eight of heading, the element at 9, the node heading at 10 and
  // the nodes at 11 to 18.
  std::vector<std::string> good = textfile::ReadLines(dat);
  struct Case {
    const char* name;
    size_t line;          // 1-based line to replace, 0 to cut the file after `keep` lines
    std::string text;
    size_t keep;
    int refusedAt;
  };
  const Case cases[] = {
      {"a count that is no number", 2, "\"節点数\",eight", 0, 2},
      {"no nodes", 2, "\"節点数\",0", 0, 2},
      {"an element naming a missing node", 9, "1,1,2,3,4,5,6,7,9", 0, 18},
      {"a node number given twice", 18, "7,0,5", 0, 18},
      {"the file ends early", 0, "", 14, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so damage does not carry over.
    std::vector<std::string> lines = good;
    if (c.line > 0) lines[c.line - 1] = c.text;
    else lines.resize(c.keep);
    textfile::WriteLines(dat, lines);
    try {
      ReadSolverInput(dat);
      // Reached only when the malformed file was accepted.
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), c.refusedAt) << e.what();
    }
  }
}

}  // namespace
}  // namespace section
