// The result block of viewer files: written and read back, the older block
// without its settings part, and damaged blocks.

#include "frame/files/viewer_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

constexpr int kN = 3, kM = 2, kJoints = 2;
// Lines before the first pattern flag: tag, title, four counts, 11 per node,
// 14 per element.
constexpr int kModelLines = 2 + 4 + 11 * kN + 14 * kM;

// A value as the plain number form keeps it (15 significant digits): such a
// value must come back exactly.
double V(double x) { return basic::Val(basic::PlainNumberText(x)); }

void FillEnd(ElemEndResult& e, double base) {
  for (int i = 1; i <= 6; ++i) e.EndForce[i] = V(base + i);
  for (int i = 1; i <= 6; ++i) e.Stress[i] = V(-(base + i) / 7);
  for (int i = 1; i <= 3; ++i) e.EqMoment[i] = V(base * 1e-7 + i);
  for (int i = 1; i <= 3; ++i) e.EqStress[i] = V(123456789012.345 + i);
  for (int i = 1; i <= 3; ++i) e.CombStress[i] = V(base / 3.0);
  for (int i = 1; i <= 12; ++i) e.Safety[i] = i == 12 ? 999999 : V(0.01 * i);
}

const platform::MsgShown* Notice(const LoadedModel& m, const std::string& title) {
  for (const auto& n : m.Notices) {
    if (n.title == title) return &n;
  }
  return nullptr;
}

class ViewerBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_.Model.Model.Joints.Count = kJoints;
    doc_.Model.Model.Joints.Rec[1].FirstLinkElem = 2;
    doc_.Model.Model.Joints.Rec[2].FirstLinkElem = 0;

    AnalysisModel& an = doc_.Model.Analysis;
    an.Resize(kN, kM);
    an.anNodeCount = 2;
    an.anNodeTotal = kN;
    an.anElemCount = 1;
    an.anElemTotal = kM;
    const std::vector<int> renumNew{0, 2, 3, 1};
    for (int i = 1; i <= kN; ++i) {
      an.anNodeX[i] = V(1000.5 * i / 3);
      an.anNodeY[i] = -0.125 * i;
      an.anNodeZ[i] = V(1.5e-9 * i);
      for (int c = 0; c < 6; ++c) an.anNodeLoad[i][c] = V((c + 1) * 10.0 + i / 7.0);
      an.anRenumNew[i] = renumNew[i];
      an.anRenumOld[renumNew[i]] = i;
    }
    for (int j = 1; j <= kM; ++j) {
      an.anElemNode[j] = {j, j + 1};
      an.anElemSection[j] = j == 1 ? 5 : 201;
      an.anElemAngle[j] = 30.0 * j;
      an.anAxisX[j] = {V(1.0 / 3.0), 0.5, -0.25};
      an.anAxisY[j] = {0, 1, 0};
      an.anAxisZ[j] = {-0.7071067811865, 0, 0.7071067811865};
      an.anElemSource[j] = j == 1 ? 1 : 0;
    }

    doc_.Model.Results.Redim(kN, kM);
    for (int k : {1, 3}) {
      doc_.Model.Model.Patterns.Rec[k].Solved = 1;
      PatternResults& p = doc_.Model.Results.Writable(k);
      for (int n = 1; n <= kN; ++n) {
        NodeResult& r = p.Node[n];
        r = {V(k + n * 0.1), -1.0 * n, 2.0 * n, 3.0 * n, V(1e-5 * n), V(2e-5 * n), V(3e-5 * n / 7), {}};
        for (int d = 1; d <= 6; ++d) r.Reaction[d] = 100.0 * k + 10 * n + d;
      }
      for (int j = 1; j <= kM; ++j) {
        p.ElemSection[j] = j == 1 ? 5 : 0;
        FillEnd(p.Elem[j][1], 10.0 * k + j);
        FillEnd(p.Elem[j][2], -20.0 * k - j);
      }
    }

    doc_.Model.Juusin = {1, 0, 12.5, -3.25, 4000.125};
    doc_.Model.Batch.Flag = 1;
    for (int k = 1; k <= kMaxLoadPatterns; ++k) {
      for (int c = 0; c < 8; ++c) doc_.Model.Batch.Texts[k][c] = "ケース" + std::to_string(k) + "－" + std::to_string(c);
    }
    doc_.Model.Batch.Texts[2][3] = "ｸﾛｰﾝ　半角";
    doc_.Model.Batch.Texts[2][4] = "";
    doc_.Model.ClcSet.ChkSendanVesnor = 1;
    doc_.Model.ClcSet.SeidoName = "高";
    doc_.Model.ClcSet.TxtBunkatu = 8;
  }

  std::vector<std::string> Written() const {
    basic::SeqWriter out;
    WriteViewerData(doc_.Model, out);
    return out.Lines();
  }

  // A LoadedModel as the model sections before the block leave it.
  LoadedModel Before() const {
    LoadedModel m;
    m.Model.Joints.Count = doc_.Model.Model.Joints.Count;
    m.Model.Elems = doc_.Model.Model.Elems;
    m.Model.Materials = doc_.Model.Model.Materials;
    m.Clc = doc_.Model.ClcSet;
    return m;
  }

  static LoadedModel Read(std::vector<std::string> lines, LoadedModel m) {
    LineSource in("test.ZV12", std::move(lines));
    ReadViewerData(in, m);
    return m;
  }

  // The block as an older version wrote it: no settings part, the end tag
  // right after the log.
  std::vector<std::string> OlderBlock() const {
    std::vector<std::string> lines = Written();
    lines.resize(lines.size() - 5);
    lines.push_back("\"VIEWER_DATA_END\"");
    return lines;
  }

  FrameDoc doc_;
};

TEST_F(ViewerBlockTest, WriteThenReadGivesBackEveryValueThroughTheFile) {
  // The last pattern's results and log travel as every other's.
  doc_.Model.Model.Patterns.Rec[kMaxLoadPatterns].Solved = 1;
  doc_.Model.Results.Writable(kMaxLoadPatterns) = doc_.Model.Results.Writable(3);
  doc_.Model.Results.Writable(kMaxLoadPatterns).Node[1].Dabs = 0.125;
  doc_.Model.Batch.Texts[kMaxLoadPatterns][0] = "最後のパターン";
  const fs::path file = fs::temp_directory_path() / ("zenk_viewer_" + std::to_string(getpid()) + ".ZV12");
  basic::SeqWriter out;
  out.PrintLine("\"NODE_DATA\"");  // a model section before the block
  WriteViewerData(doc_.Model, out);
  out.SaveAs(file.string());
  LineSource in = LineSource::Open(file.string());
  LoadedModel m = Before();
  ReadViewerData(in, m);
  fs::remove(file);

  ASSERT_TRUE(m.Viewer);
  EXPECT_EQ(m.Viewer->Analysis, doc_.Model.Analysis);
  // The block keeps no axial sign: read results carry the model's units
  // and leave the sign to the current option.
  ResultTables expected = doc_.Model.Results;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    if (expected.Holds(k)) expected.Writable(k).Basis = ResultBasis{m.Model.Units, 0};
  }
  EXPECT_EQ(m.Viewer->Results, expected);
  EXPECT_EQ(m.Viewer->Juusin, doc_.Model.Juusin);
  EXPECT_EQ(m.Viewer->Batch, doc_.Model.Batch);  // "－", half-width katakana and the ideographic space included
  for (int k = 1; k <= kMaxLoadPatterns; ++k) EXPECT_EQ(m.Model.Patterns.Rec[k].Solved, doc_.Model.Model.Patterns.Rec[k].Solved);
  EXPECT_EQ(m.Model.Joints.Rec[1].FirstLinkElem, 2);
  EXPECT_EQ(m.Clc.ChkSendanVesnor, 1);
  EXPECT_EQ(m.Clc.SeidoName, "高");
  EXPECT_EQ(m.Clc.TxtBunkatu, 8);
  EXPECT_TRUE(m.Notices.empty());
  EXPECT_TRUE(in.Eof());
}

TEST_F(ViewerBlockTest, LayoutPutsNodeResultsAtTheSolverPositionAndUnsolvedPatternsOnOneLine) {
  const std::vector<std::string> lines = Written();
  const std::size_t solved = 13 * kN + (1 + 66) * kM;
  EXPECT_EQ(lines.size(), kModelLines + 50 + 2 * solved + kJoints + 5 + 1 + 400 + 5);
  EXPECT_EQ(lines[0], "\"VIEWER_DATA\"");
  EXPECT_EQ(lines[2], "2 ");  // node count after the run, then the allocated count
  EXPECT_EQ(lines[3], "3 ");
  EXPECT_EQ(lines[kModelLines], "1 ");  // pattern 1 solved
  // The first node's values are those stored at its old-to-new entry (2).
  EXPECT_EQ(lines[kModelLines + 1], basic::PlainNumberText(doc_.Model.Results.NodeAt(1, 2).Dabs) + " ");
  EXPECT_EQ(lines[kModelLines + 1 + solved], "0 ");  // pattern 2: its flag only
  EXPECT_EQ(lines[kModelLines + 2 + solved], "1 ");  // pattern 3
  EXPECT_EQ(lines[kModelLines + 3 + 2 * solved], "0 ");  // pattern 4
  EXPECT_EQ(lines.end()[-5], "\"VIEWER_DATA_ADD\"");
  EXPECT_EQ(lines.back(), "\"VIEWER_DATA_END\"");
}

TEST_F(ViewerBlockTest, EmptyLogAndNoJointsWriteOnlyTheFlag) {
  doc_.Model.Batch = BatchLog{};
  doc_.Model.Model.Joints.Count = 0;
  const std::vector<std::string> lines = Written();
  EXPECT_EQ(lines.size(), kModelLines + 50 + 2 * (13 * kN + 67 * kM) + 5 + 1 + 5);
  LoadedModel before = Before();
  const LoadedModel m = Read(lines, before);
  EXPECT_EQ(m.Viewer->Batch, BatchLog{});
}

TEST_F(ViewerBlockTest, TextsThatALineCannotHoldAreReplaced) {
  doc_.Model.Batch.Texts[1][0] = "a,b \"q\"\r\nz";
  doc_.Model.ClcSet.SeidoName = "任,意";
  const LoadedModel m = Read(Written(), Before());
  EXPECT_EQ(m.Viewer->Batch.Texts[1][0], "a，b ”q”  z");
  EXPECT_EQ(m.Viewer->Batch.Texts[1][1], doc_.Model.Batch.Texts[1][1]);  // still in step
  EXPECT_EQ(m.Clc.SeidoName, "任，意");
}

TEST_F(ViewerBlockTest, DivisionsZeroBecomeFourStandard) {
  doc_.Model.ClcSet.TxtBunkatu = 0;
  doc_.Model.ClcSet.SeidoName = "任意";
  LoadedModel before = Before();
  before.Clc.SeidoName = "最低";
  const LoadedModel m = Read(Written(), before);
  EXPECT_EQ(m.Clc.TxtBunkatu, 4);
  EXPECT_EQ(m.Clc.SeidoName, "標準");
  ASSERT_EQ(m.Notices.size(), 1u);
  EXPECT_EQ(m.Notices[0].title, "計算精度チェック");
  EXPECT_EQ(m.Notices[0].text, "計算精度が[最低]から[標準]に変更されました。");
  EXPECT_EQ(m.Notices[0].icon, platform::MsgIcon::Warning);
}

TEST_F(ViewerBlockTest, OlderBlockInfersTheShearOptionFromTheFirstShearStress) {
  doc_.Model.Model.Materials.Rec[5].A = 10;
  struct Case {
    double stressY, forceY, stressZ, forceZ;
    std::int16_t expected;
  };
  const Case cases[] = {
      {5, 50, 0, 0, 0},     // Qy / tau_y = A
      {5, 60, 0, 0, 1},     // another quotient: effective shear area
      {0, 0, 2, 20, 0},     // y stress zero: the z components decide
      {0, 0, 2, 30, 1},
      {0, 0, 0, 0, 0},      // nothing decides: 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forceY + c.forceZ);
    for (int k : {1, 3}) {
      for (int end = 1; end <= 2; ++end) {
        ElemEndResult& e = doc_.Model.Results.Writable(k).Elem[1][end];
        e.Stress[2] = c.stressY;
        e.EndForce[2] = c.forceY;
        e.Stress[3] = c.stressZ;
        e.EndForce[3] = c.forceZ;
      }
    }
    LoadedModel before = Before();
    before.Clc.ChkSendanVesnor = 1;
    const LoadedModel m = Read(OlderBlock(), before);
    EXPECT_EQ(m.Clc.ChkSendanVesnor, c.expected);
    const platform::MsgShown* shown = Notice(m, "せん断有効断面積設定チェック");
    if (c.expected == 1) {
      EXPECT_EQ(shown, nullptr);
    } else {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->text, "せん断応力算出にせん断有効断面積を[使用しない]に変更されました。");
    }
  }
}

TEST_F(ViewerBlockTest, OlderBlockInfersDivisionsFromTheAnalysisElements) {
  // 10 plain members and one truss; the analysis cut the plain ones.
  doc_.Model.Model.Materials.Rec[1].TrussKind = 0;
  doc_.Model.Model.Materials.Rec[2].TrussKind = 1;
  doc_.Model.Model.Elems.Count = 11;
  for (int e = 1; e <= 11; ++e) doc_.Model.Model.Elems.Rec[e].Material = e == 11 ? 2 : 1;
  doc_.Model.Model.Patterns.Rec[1].Solved = 0;
  doc_.Model.Model.Patterns.Rec[3].Solved = 0;
  doc_.Model.Results.Redim(kN, 0);
  doc_.Model.ClcSet.ChkSendanVesnor = 0;
  struct Case {
    int plainElements;
    int divisions;
    const char* name;
  };
  for (const Case& c : {Case{40, 4, "標準"}, Case{30, 3, "任意"}, Case{10, 1, "最低"}, Case{80, 8, "高"}}) {
    AnalysisModel& an = doc_.Model.Analysis;
    const int m = c.plainElements + 1;
    an.Resize(kN, m);
    for (int i = 1; i <= kN; ++i) an.anRenumNew[i] = i;
    an.anElemCount = m;
    an.anElemTotal = m;
    for (int j = 1; j <= m; ++j) an.anElemSection[j] = j == m ? 2 : 1;
    doc_.Model.Results.Redim(kN, m);
    LoadedModel before = Before();
    before.Clc.SeidoName = c.name;
    const LoadedModel m2 = Read(OlderBlock(), before);
    EXPECT_EQ(m2.Clc.TxtBunkatu, c.divisions) << c.plainElements;
    EXPECT_EQ(m2.Clc.SeidoName, c.name);
    EXPECT_TRUE(m2.Notices.empty());  // the settings as they were: nothing to tell
  }
}

TEST_F(ViewerBlockTest, DamagedBlockIsRefusedAtItsLine) {
  const std::vector<std::string> good = Written();
  struct Case {
    int line;  // 0-based index into the block
    const char* text;
  };
  const int firstResult = kModelLines + 1;
  const Case cases[] = {
      {2, "-1 "},                      // negative node count
      {3, "20000000 "},                // absurd allocated count
      {3, "1 "},                       // allocated below the count after the run
      {5, "abc"},                      // not a number
      {6 + 9, "4 "},                   // node 1's new-to-old entry beyond N
      {6 + 10, "0 "},                  // old-to-new entry 0 where results are stored
      {kModelLines, "40000 "},         // solved flag beyond 16 bits
      {firstResult + 13 * kN + 1, "x"},  // inside an element result
      // Values that are not finite, as the runtime wrote them and otherwise:
      // never a result, whatever their leading number.
      {firstResult + 5, "1.#INF "},
      {firstResult + 6, "-1.#IND "},
      {firstResult + 1, "1.#QNAN "},
      {firstResult + 13 * kN + 2, "-1.#INF "},
      {firstResult + 2, "NaN "},
      {firstResult + 3, "inf "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    lines.insert(lines.begin(), "\"TITLE\"");  // the block does not start the file
    try {
      Read(lines, Before());
      ADD_FAILURE() << "accepted";
    } catch (const textfile::FileError& e) {
      // The renumbering entry is refused where the results would be stored.
      const int expected = c.line == 6 + 10 ? kModelLines + 1 : c.line + 1;
      EXPECT_EQ(e.Line(), expected + 1) << e.what();
      EXPECT_EQ(e.File(), "test.ZV12");
      if (std::string_view(c.text).find('#') != std::string_view::npos) {
        EXPECT_NE(e.Cause().find("有限の数値ではありません"), std::string::npos) << e.what();
      }
    }
  }
  // Cut short, and without a block at all.
  std::vector<std::string> cut(good.begin(), good.begin() + kModelLines + 20);
  EXPECT_THROW(Read(cut, Before()), textfile::FileError);
  EXPECT_THROW(Read({"\"NODE_DATA\"", "VIEWER_DATA is in this title"}, Before()), textfile::FileError);
}

}  // namespace
}  // namespace frame
