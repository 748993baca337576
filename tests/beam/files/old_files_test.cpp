// The older layouts of one load case: the per-node loads turned into
// trapezoidal loads and back, and the version-9 and version-6 files
// written and read field by field with what they lose.

#include "beam/files/beam_old_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/files/beam_legacy_loads.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

// Element 0 of the list becomes node 1, because node numbers start at 1; slot 0 keeps its
// defaults.
BeamNodeTable NodesAt(const std::vector<double>& x) {
  BeamNodeTable t;
  t.Count = static_cast<std::int16_t>(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) t.Rec[static_cast<std::ptrdiff_t>(i + 1)].X = x[i];
  return t;
}

// A node load of 0 means no load: the next loaded node is joined straight to the last one, so
// 0,5,0,5,0 gives a single row from node 2 to node 4. A span load is constant up to the following
// node, so on the last node it yields nothing. Rows from node loads come before rows from span
// loads.
TEST(LegacyLoads, NodeAndSpanLoadsBecomeTrapezoids) {
  struct Case {
    const char* name;
    std::vector<double> nodeLoads, spanLoads;
    // A row is start node, end node, value at the start, value at the end, X at the start and X at
    // the end.
    std::vector<BeamTrapLoad> rows;
  } cases[] = {
      {"0,5,0,5,0", {0, 5, 0, 5, 0}, {0, 0, 0, 0, 0}, {{2, 4, 5, 5, 1, 3}}},
      {"loads on nodes 2 and 5 only", {0, 7, 0, 0, 9}, {0, 0, 0, 0, 0}, {{2, 5, 7, 9, 1, 4}}},
      {"a load on the last node alone", {0, 0, 0, 0, 4}, {0, 0, 0, 0, 0}, {}},
      {"three loaded nodes in a row", {1, 2, 3, 0, 0}, {0, 0, 0, 0, 0}, {{1, 2, 1, 2, 0, 1}, {2, 3, 2, 3, 1, 2}}},
      {"span load 3 on node 2", {0, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {{2, 3, 3, 3, 1, 2}}},
      {"a span load on the last node", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 6}, {}},
      {"node and span loads on the same nodes",
       {0, 2, 4, 0, 0},
       {0, 1, 0, 0, 0},
       {{2, 3, 2, 4, 1, 2}, {2, 3, 1, 1, 1, 2}}},
  };
  for (const Case& c : cases) {
    // X is the node number less one, so a row from node 2 to node 4 must carry 1 and 3 as its last
    // two values.
    BeamNodeTable t = NodesAt({0, 1, 2, 3, 4});
    for (int i = 1; i <= 5; ++i) {
      t.Rec[i].LegacyNodeLoad = c.nodeLoads[static_cast<std::size_t>(i - 1)];
      t.Rec[i].LegacySpanLoad = c.spanLoads[static_cast<std::size_t>(i - 1)];
    }
    EXPECT_EQ(TrapezoidsFromLegacyLoads(t), c.rows) << c.name;
  }
}

// The same node table goes through three calls, so the later checks for 0 also prove that a call
// clears the loads left by the one before it.
TEST(LegacyLoads, TrapezoidsBecomeNodeLoads) {
  BeamNodeTable t = NodesAt({0, 1, 2, 3, 4});
  t.Rec[3].LegacySpanLoad = 8;  // every span load is cleared
  BeamLoadSet loads;
  loads.TrapCount = 2;
  // The value is interpolated over X: from 2 at X 0 to 4 at X 2, node 2 at X 1 gets 3.
  loads.Trap[1] = {1, 3, 2, 4, 0, 2};
  loads.Trap[2] = {3, 5, 1, 1, 2, 4};
  FillLegacyNodeLoads(t, loads);
  const double want[] = {2, 3, 1, 1, 1};  // node 3 keeps the later row's 1: its 4 is lost
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(t.Rec[i].LegacyNodeLoad, want[i - 1]) << "node " << i;
    EXPECT_EQ(t.Rec[i].LegacySpanLoad, 0) << "node " << i;
  }
  // A start value of 0 is kept as 0.0001, which the older readers take as a
  // load; a row whose end lies before its start is passed over.
  loads.TrapCount = 2;
  loads.Trap[1] = {1, 2, 0, 6, 0, 1};
  loads.Trap[2] = {5, 4, 9, 9, 4, 3};
  FillLegacyNodeLoads(t, loads);
  EXPECT_EQ(t.Rec[1].LegacyNodeLoad, 0.0001);
  EXPECT_EQ(t.Rec[2].LegacyNodeLoad, 6);
  // The first call left 1 on nodes 4 and 5. The 0 here shows both that it was cleared and that the
  // reversed row added none of its 9.
  EXPECT_EQ(t.Rec[4].LegacyNodeLoad, 0);
  EXPECT_EQ(t.Rec[5].LegacyNodeLoad, 0);
  // A row whose range holds only the node at its start (its end X matches
  // no node) gives that node the start value, with no division by the zero
  // distance.
  loads.TrapCount = 1;
  loads.Trap[1] = {2, 0, 3, 5, 1, 1.5};
  FillLegacyNodeLoads(t, loads);
  EXPECT_EQ(t.Rec[2].LegacyNodeLoad, 3);
  EXPECT_EQ(t.Rec[1].LegacyNodeLoad, 0);
}

// The full model with masses in kg, so that every value is written exactly.
BeamModel KgModel() {
  BeamModel m = beamtest::FullModel();
  // Changes the unit only; the numbers 3.5 to 17.5 stay as they are, so no division by 9.80665
  // rounds them.
  m.Nodes.Mass = MassUnit::Kg;
  m.Nodes.Rec[2].MaterialNo = 0;  // what a version-9 file may hold
  return m;
}

// The trapezoidal loads that the working copy's two rows come back as: its
// loads at the nodes (2.5, -0.75, 1, 1, 1), joined node to node.
void ExpectedLegacyLoads(const BeamModel& from, BeamModel& want) {
  // Row 1 of pattern 3 falls from 2.5 at X -1.5 to -4 at X 3, so node 2 at X 0.75, halfway, has
  // -0.75. Row 2 then overwrites the -4 on node 3 with 1. Changing those rows in FullModel means
  // changing these values.
  const double at[] = {2.5, -0.75, 1, 1, 1};
  for (int n = 1; n <= 5; ++n) want.Nodes.Rec[n].LegacyNodeLoad = at[n - 1];
  want.LoadWork = BeamLoadWork{};
  for (int n = 1; n <= 5; ++n) {
    want.LoadWork.P[n] = from.LoadWork.P[n];
    want.LoadWork.M[n] = from.LoadWork.M[n];
  }
  // None of the five node loads is 0, so each neighbouring pair of nodes forms a row, four in
  // total.
  want.LoadWork.TrapCount = 4;
  for (int t = 1; t <= 4; ++t) {
    want.LoadWork.Trap[t] = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(t + 1), at[t - 1], at[t],
                             from.Nodes.Rec[t].X, from.Nodes.Rec[t + 1].X};
  }
  want.Patterns.Current = 1;
  // The read puts its one load case in pattern 1 whatever number it had, here 3. This copy has to
  // follow the filling of the working copy, as both must hold the same loads.
  want.Patterns.Rec[1].Loads = want.LoadWork;
  want.Patterns.Rec[1].GV = from.Patterns.Rec[from.Patterns.Current].GV;
}

TEST(Z9BFile, WrittenAndReadFieldByField) {
  const BeamModel m = KgModel();
  testsupport::TempFolder dir("z9b_round_trip");
  const std::string path = (dir.Path() / "beam.Z9B").string();
  WriteZ9BData(m, SectionCaptionsOf(2), path);
  const BeamModel back = ReadZ9BData(path);

  // The expected model starts from defaults and takes over only what the layout keeps. Whatever is
  // not assigned below, such as patterns 3 and 50, is thereby expected to be lost.
  BeamModel want;
  want.Units = m.Units;
  want.Info = m.Info;
  want.Nodes.Count = m.Nodes.Count;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    BeamNode& node = want.Nodes.Rec[n];
    node = m.Nodes.Rec[n];
  }
  // Must come after the node loop, which copies whole records and would overwrite the legacy node
  // loads set here.
  ExpectedLegacyLoads(m, want);
  want.Patterns.Rec[1].Name = "Bolk9_Data";
  for (int j = 1; j <= kMaxMaterials; ++j) {
    BeamMaterial& x = want.Materials.Rec[j];
    x = m.Materials.Rec[j];
    x.AddedMass = 0;  // lost: no added masses, colours or current material
    x.Color = {};
  }
  want.Materials.GroupName = m.Materials.GroupName;
  want.MoveNodes = m.MoveNodes;
  beamtest::ExpectSameModel(back, want);
  EXPECT_EQ(back.Nodes.Rec[2].MaterialNo, 0);  // stays 0 in this layout
}

// The file has no mass unit of its own to read back, so the writer converts: node 1's 3.5 N comes
// back as about 0.3569 kg. The quotient passes through text, hence a tolerance instead of
// equality.
TEST(Z9BFile, MassesInNewtonsAreStoredInKg) {
  BeamModel m = beamtest::FullModel();  // masses in N
  const BeamModel back = [&] {
    LineSource in("m.Z9B", Z9BText(m, {}).Lines());
    return ParseZ9BData(in, "m.Z9B");
  }();
  EXPECT_EQ(back.Nodes.Mass, MassUnit::Kg);
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    EXPECT_NEAR(back.Nodes.Rec[n].Mass, m.Nodes.Rec[n].Mass / 9.80665, 1e-13) << n;
  }
  EXPECT_NEAR(back.MoveNodes.Rec[1].Mass, 1.5 / 9.80665, 1e-14);
}

TEST(Z9BFile, OnlyTheCurrentPatternIsKeptNamedByTheVersion) {
  BeamModel m = KgModel();
  m.Patterns.Current = 50;
  // Keeps the working copy in step with the current pattern. Node 4 then carries 529, where
  // pattern 3 would give 35.5, so the check below tells which pattern was written.
  m.LoadWork = m.Patterns.Rec[50].Loads;
  const struct {
    const char* file;
    const char* name;
  } cases[] = {{"a.Z9B", "Bolk9_Data"}, {"a.z8b", "Bolk8_Data"}, {"A.Z7B", "Bolk7_Data"}};
  for (const auto& c : cases) {
    // The text is the same for the three names, tag included, so the digit in the pattern's name
    // can only come from the file name, in either letter case.
    LineSource in(c.file, Z9BText(m, {}).Lines());
    const BeamModel back = ParseZ9BData(in, c.file);
    EXPECT_EQ(back.Patterns.Current, 1);
    EXPECT_EQ(back.Patterns.Rec[1].Name, c.name);
    EXPECT_EQ(back.Patterns.Rec[1].Loads.P[4], 50 * 10.5 + 4);
    EXPECT_EQ(back.Patterns.Rec[1].GV, 0);  // pattern 50's
    EXPECT_EQ(back.Patterns.Rec[1].Comments[0], "");
    EXPECT_EQ(back.Patterns.Rec[3].Name, "");
    EXPECT_EQ(back.Patterns.Rec[3].Loads.P[4], 0);
  }
}

// A version-9 file made by hand from its layout: node loads 0, 5, 0, 5, 0.
std::vector<std::string> HandMadeZ9B() {
  // Eight lines precede the first node row, which puts node n at index 7 + n. Node 3 has material
  // 0 and no distributed load, to cover both the kept zero and the joining of nodes 2 and 4 across
  // it.
  std::vector<std::string> f = {
      "ゼンク構造解析９－はりの計算",
      "Z9B",
      "\"TANNI_DATA\"",
      "\"たわみ\",\"たわみ角\",\"荷重\",\"長さ\",\"パスカル表示(1=パスカル表示)\"",
      "0,1,0,0,0",
      "\"TANNI_DATA_END\"",
      "\"NODE_DATA\"",
      "\"節点No\",\"Ｘ座標(mm)\",\"支持の種類\",\"ばね定数(kgf/mm)\",\"集中荷重(kgf)\",\"ﾓｰﾒﾝﾄ荷重(kgf･mm)\","
      "\"分布荷重(kgf/mm)\",\"節点間分布荷重(kgf/mm)\",\"材料番号\",\"質量(kg)\",\"注目フラグ\"",
      "1,0,\"支持\",0,0,0,0,0,1,0,\"\"",
      "2,1000,\"自由\",0,-200,0,5,0,1,2.5,\"A\"",
      "3,2000,\"バネ支持\",500,0,3000,0,0,0,0,\"\"",
      "4,3000,\"自由\",0,0,0,5,0,1,0,\"\"",
      "5,4000,\"支持\",0,0,0,0,0,1,0,\"\"",
      "\"NODE_DATA_END\"",
      "\"MAT_DATA\"",
      "\"材料No\",\"材料名称\",\"材質\"",
  };
  for (int j = 1; j <= 200; ++j) {
    f.push_back(std::to_string(j) + ",\"梁\",\"SS400\",21000,7.85,16,9.2,\"H形鋼\",\"H-200x100\",\"Ｘ\","
                "2667,1000,18100000,181000,18100000,1340000,181000,26800,0,0,0");
  }
  f.insert(f.end(), {"\"材質グループ名\",\"鋼材\"", "\"MAT_DATA_END\"", "\"MOVE_NODE_DATA\"",
                     "\"No\",\"基準点Ｘ座標\",\"ステップ移動量\""});
  for (int b = 1; b <= 10; ++b) f.push_back(std::to_string(b) + ",0,0");
  // No row stands between the moving-node heading and its end mark, which must read as a count of
  // 0. The single blank line in the comment section must read as an empty comment.
  f.insert(f.end(), {"\"No\",\"基準点番号\"", "\"MOVE_NODE_DATA_END\"", "\"JIJU_DATA\"",
                     "\"自重の影響を考慮(1=考慮する)\",\"Ｇ\"", "1,\"1.5\"", "\"JIJU_DATA_END\"", "\"TITLE_DATA\"",
                     "\"手作りの梁\"", "\"TITLE_DATA_END\"", "\"COM_DATA\"", "", "\"COM_DATA_END\""});
  return f;
}

TEST(Z9BFile, AHandMadeFileOfItsLayout) {
  LineSource in("hand.Z9B", HandMadeZ9B());
  const BeamModel m = ParseZ9BData(in, "hand.Z9B");
  EXPECT_EQ(m.Units, (BeamUnitCodes{0, 1, 0, 0, 0}));
  EXPECT_EQ(m.Nodes.Count, 5);
  EXPECT_EQ(m.Nodes.Rec[2].Mass, 2.5);
  EXPECT_EQ(m.Nodes.Rec[2].Flag, "A");
  EXPECT_EQ(m.Nodes.Rec[3].SpringK, 500);
  EXPECT_EQ(m.Nodes.Rec[3].MaterialNo, 0);
  EXPECT_EQ(m.LoadWork.P[2], -200);
  EXPECT_EQ(m.LoadWork.M[3], 3000);
  ASSERT_EQ(m.LoadWork.TrapCount, 1);
  EXPECT_EQ(m.LoadWork.Trap[1], (BeamTrapLoad{2, 4, 5, 5, 1000, 3000}));
  // The loads are held twice after a read, in pattern 1 and in the working copy, and the two must
  // agree.
  EXPECT_TRUE(m.Patterns.Rec[1].Loads == m.LoadWork);
  EXPECT_EQ(m.Patterns.Rec[1].GV, 1.5);
  EXPECT_EQ(m.Patterns.Rec[1].Name, "Bolk9_Data");
  EXPECT_EQ(m.Materials.Rec[200].Size, "H-200x100");
  EXPECT_EQ(m.Materials.Rec[200].Zy, 26800);
  EXPECT_EQ(m.Materials.Rec[1].AddedMass, 0);
  EXPECT_EQ(m.Materials.GroupName, "鋼材");
  EXPECT_EQ(m.MoveNodes.Count, 0);
  EXPECT_EQ(m.Info.Title, "手作りの梁");
  EXPECT_EQ(m.Info.Comment, "");
}

TEST(Z9BFile, TooManyLegacyRowsAndACutFileAreRefused) {
  // 100 nodes each with a node and a span load give 99 + 99 rows.
  BeamModel m;
  m.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) m.Nodes.Rec[n].X = n;
  m.LoadWork.TrapCount = 1;
  // Gives the nodes a load of 1 in the written text. The loop below replaces rows 1 to 99 only, so
  // node 100 keeps its load from here; without it the last node row would be missing and the total
  // would be 197.
  m.LoadWork.Trap[1] = {1, 100, 1, 1, 1, 100};
  std::vector<std::string> lines = Z9BText(m, {}).Lines();
  for (int n = 1; n < kMaxNodes; ++n) {
    // Index 8 is node 1. The 1 and 2 in the new row are its node load and its span load.
    std::string& row = lines[7 + static_cast<std::size_t>(n)];
    row = std::to_string(n) + "," + std::to_string(n) + ",\"自由\",0,0,0,1,2,1,0,\"\"";
  }
  LineSource in("many.Z9B", lines);
  try {
    ParseZ9BData(in, "many.Z9B");
    ADD_FAILURE() << "198 trapezoidal loads were taken";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), "many.Z9B");
    EXPECT_NE(std::string(e.what()).find("台形分布荷重の上限100"), std::string::npos) << e.what();
  }
  std::vector<std::string> cut = HandMadeZ9B();
  // The last line left is the self-weight heading, so its value row is missing. The error must
  // name the line after the end, where that row was due.
  cut.resize(cut.size() - 8);  // ends inside the self-weight section
  LineSource in2("cut.Z9B", cut);
  try {
    ParseZ9BData(in2, "cut.Z9B");
    ADD_FAILURE() << "a cut file was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), static_cast<int>(cut.size()) + 1);
  }
}

TEST(Z6BFile, WrittenAndReadFieldByField) {
  const BeamModel m = KgModel();
  testsupport::TempFolder dir("z6b_round_trip");
  const std::string path = (dir.Path() / "beam.Z6B").string();
  WriteZ6BData(m, {}, path);
  const BeamModel back = ReadZ6BData(path);

  BeamModel want;
  want.Units = m.Units;
  want.Info = m.Info;
  want.Nodes.Count = m.Nodes.Count;
  // Fields are copied singly, since a whole record would bring along the mass and the flag this
  // layout drops. Node 5 still refers to material 200, although that material is not stored.
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const BeamNode& from = m.Nodes.Rec[n];
    BeamNode& node = want.Nodes.Rec[n];
    node.X = from.X;
    node.SupportKind = from.SupportKind;
    node.SpringK = from.SpringK;
    node.MaterialNo = from.MaterialNo;  // lost: masses and attention flags
  }
  ExpectedLegacyLoads(m, want);
  want.Patterns.Rec[1].Name = "Bolk6_Data";
  // Materials above this bound are expected back as defaults, and so are the group name and the
  // current material, which are not assigned.
  for (int j = 1; j <= kZ6BMaterials; ++j) {
    const BeamMaterial& from = m.Materials.Rec[j];
    BeamMaterial& x = want.Materials.Rec[j];
    x = from;
    x.Name.clear();  // lost: names, added masses, colours
    x.AddedMass = 0;
    x.Color = {};
  }
  for (int b = 1; b <= kBasePoints; ++b) want.MoveNodes.BaseX[static_cast<std::size_t>(b)] = m.MoveNodes.BaseX[static_cast<std::size_t>(b)];
  want.MoveNodes.Count = m.MoveNodes.Count;
  for (int c = 1; c <= m.MoveNodes.Count; ++c) {
    want.MoveNodes.Rec[c] = m.MoveNodes.Rec[c];
    want.MoveNodes.Rec[c].Mass = 0;  // lost: masses and steps
  }
  beamtest::ExpectSameModel(back, want);
}

// Node rows here end with node load, span load and material, with no mass or flag, and material
// rows have no name. The second half tests the node limit on a written file.
TEST(Z6BFile, AHandMadeFileAndItsBounds) {
  std::vector<std::string> f = {
      "はりの計算 Ver.6",
      "Z6B",
      "\"TANNI_DATA\"",
      "\"たわみ\",\"たわみ角\",\"荷重\",\"長さ\",\"パスカル表示(1=パスカル表示)\"",
      "1,0,3,2,0",
      "\"TANNI_DATA_END\"",
      "\"NODE_DATA\"",
      "\"節点No\",\"Ｘ座標(m)\"",
      "1,0,\"固定\",0,0,0,2,0,1",
      "2,2.5,\"自由\",0,-10,0,0,4,1",
      "3,5,\"自由\",0,0,0,2,0,1",
      "\"NODE_DATA_END\"",
      "\"MAT_DATA\"",
      "\"材料No\",\"材質\"",
  };
  for (int j = 1; j <= 18; ++j) {
    f.push_back(std::to_string(j) + ",\"SS400\",205000000,7.85,235000,135000,\"鋼管\",\"114.3x4.5\",\"Ｘ\"," +
                "1552,776,2345000,41000,2345000,2345000,41000,41000,0,776,776");
  }
  f.insert(f.end(), {"\"MAT_DATA_END\"", "\"MOVE_NODE_DATA\"", "\"基準点Ｘ座標\""});
  for (int b = 1; b <= 10; ++b) f.push_back(std::to_string(b) + "," + (b == 2 ? "1.25" : "0"));
  // The moving-node row is its number, base point 2, offset 0.5, the support and three zeros. It
  // has no mass column, so the mass must come back as 0.
  f.insert(f.end(), {"\"No\",\"基準点番号\"", "1,2,0.5,\"支持\",0,0,0", "\"MOVE_NODE_DATA_END\"", "\"JIJU_DATA\"",
                     "\"自重の影響を考慮(1=考慮する)\",\"Ｇ\"", "1,\"1\"", "\"JIJU_DATA_END\"", "\"TITLE_DATA\"",
                     "\"六版\"", "\"TITLE_DATA_END\"", "\"COM_DATA\"", "一行", "二行", "\"COM_DATA_END\""});
  LineSource in("hand.Z6B", f);
  const BeamModel m = ParseZ6BData(in);
  EXPECT_EQ(m.Units, (BeamUnitCodes{1, 0, 3, 2, 0}));
  EXPECT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.LoadWork.P[2], -10);
  // Node loads 2 at nodes 1 and 3 (through node 2's missing one) and a span
  // load of 4 on the span 2-3.
  ASSERT_EQ(m.LoadWork.TrapCount, 2);
  EXPECT_EQ(m.LoadWork.Trap[1], (BeamTrapLoad{1, 3, 2, 2, 0, 5}));
  EXPECT_EQ(m.LoadWork.Trap[2], (BeamTrapLoad{2, 3, 4, 4, 2.5, 5}));
  EXPECT_EQ(m.Patterns.Rec[1].Name, "Bolk6_Data");
  EXPECT_EQ(m.Materials.Rec[18].SectionName, "鋼管");
  EXPECT_EQ(m.Materials.Rec[18].Ax, 776);
  // The file has 18 material rows, so slot 19 must be untouched.
  EXPECT_EQ(m.Materials.Rec[19], BeamMaterial{});
  EXPECT_EQ(m.MoveNodes.BaseX[2], 1.25);
  EXPECT_EQ(m.MoveNodes.Rec[1], (MoveNode{2, 0.5, "支持", 0, 0, 0, 0}));
  EXPECT_EQ(m.Info.Title, "六版");
  EXPECT_EQ(m.Info.Comment, "一行\r\n二行");

  // 100 nodes are read; a 101st node row is refused, not dropped.
  BeamModel full;
  full.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) full.Nodes.Rec[n].X = n;
  std::vector<std::string> lines = Z6BText(full, {}).Lines();
  LineSource ok("full.Z6B", lines);
  EXPECT_EQ(ParseZ6BData(ok).Nodes.Count, kMaxNodes);
  lines.insert(lines.begin() + 8 + kMaxNodes, "101,101,\"自由\",0,0,0,0,0,1");
  LineSource over("over.Z6B", lines);
  try {
    ParseZ6BData(over);
    ADD_FAILURE() << "a 101st node was taken";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 8 + kMaxNodes + 1);
  }
}

}  // namespace
}  // namespace beam
