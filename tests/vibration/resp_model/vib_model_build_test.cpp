/*
 * Checks how a structure as typed in becomes the analysis model: nodes and members are numbered
 * and cut, units become SI, and weights, loads, supports and springs are assigned to nodes. Each
 * case fills structure tables, passes them with its conditions to BuildVibModel and compares the
 * model returned, or the status and first message when the structure is refused. The tables and
 * the model count from 1, so place 0 is skipped throughout and a list's size is one more than its
 * entries.
 */
#include "vibration/resp_model/vib_model_build.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vibration/vib_test_structures.h"
#include "vibration/exchange/vib_support_kinds.h"

namespace vibration {
namespace {

using vibtest::AddMember;
using vibtest::AddNode;
using vibtest::AddSteel;

// Conditions with only the division count and the load mode set; accelerations are added by the
// cases that need them.
VibModelConditions Conditions(int divisions, LoadActMode act = LoadActMode::Static) {
  VibModelConditions c;
  c.Divisions = divisions;
  c.LoadAct = act;
  return c;
}

// Three nodes: an ordinary member 1-2, a truss member 2-3, a pin joint
// between nodes 1 and 3.
VibStructTables ThreeNodes() {
  VibStructTables t = vibtest::Empty();
  AddNode(t, 0, 0, 0, "全固定");
  AddNode(t, 1000, 0, 0);
  AddNode(t, 1000, 0, 1000);
  AddSteel(t);
  AddSteel(t, 800, 1e6, 1e6, 1e6, 7.85, "ブレース");
  t.Mats[2].TrussKind = 1;
  AddMember(t, 1, 2, 1);
  AddMember(t, 2, 3, 2);
  t.SetugouCount = 1;
  // The joint point lies midway between nodes 1 and 3, at 500, 0, 500.
  t.Setugou[1] = {1, 3, 500, 0, 500, "ピン接合"};
  return t;
}

TEST(VibModelBuild, NumberingOfSubdivisionsAndJointStars) {
  const VibModelBuild b = BuildVibModel(ThreeNodes(), Conditions(2));
  ASSERT_EQ(b.Status, VibModelStatus::Ok);
  const VibAnalysisModel& m = b.Model;
  // Three typed nodes, one in the middle of member 1 and six around the joint point make 10. The
  // truss member is not cut. Its single element, the two halves of member 1 and twelve links make
  // 15 elements.
  ASSERT_EQ(m.NodeCount(), 10);
  ASSERT_EQ(m.ElemCount(), 15);
  EXPECT_DOUBLE_EQ(m.Nodes[4].X, 0.5);
  // The star 0.1 m (a tenth of the shortest member) around the joint point.
  const double star[6][3] = {{0.6, 0, 0.5}, {0.5, 0.1, 0.5}, {0.5, 0, 0.6}, {0.4, 0, 0.5}, {0.5, -0.1, 0.5}, {0.5, 0, 0.4}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(m.Nodes[static_cast<std::size_t>(5 + k)].X, star[k][0], 1e-12) << k;
    EXPECT_NEAR(m.Nodes[static_cast<std::size_t>(5 + k)].Y, star[k][1], 1e-12) << k;
    EXPECT_NEAR(m.Nodes[static_cast<std::size_t>(5 + k)].Z, star[k][2], 1e-12) << k;
  }
  // Start node, end node, section row and member. The last row is the first link, which belongs to
  // no member and therefore carries 0.
  const int want[4][4] = {{1, 4, 1, 1}, {4, 2, 1, 1}, {2, 3, 2, 2}, {1, 5, 4, 0}};
  for (int e = 0; e < 4; ++e) {
    const AnalysisElem& el = m.Elems[static_cast<std::size_t>(e + 1)];
    EXPECT_EQ(el.Node1, want[e][0]);
    EXPECT_EQ(el.Node2, want[e][1]);
    EXPECT_EQ(el.Section, want[e][2]);
    EXPECT_EQ(el.Member, want[e][3]);
  }
  // Links come in pairs, one pair for each star point: for k = 0 elements 4 and 5, for k = 5
  // elements 14 and 15. Both links of a pair end at the same star node, 5 + k.
  for (int k = 0; k < 6; ++k) {
    const AnalysisElem& node1Side = m.Elems[static_cast<std::size_t>(4 + 2 * k)];
    const AnalysisElem& node3Side = m.Elems[static_cast<std::size_t>(5 + 2 * k)];
    EXPECT_EQ(node1Side.Node1, 1);
    EXPECT_EQ(node3Side.Node1, 3);
    EXPECT_EQ(node1Side.Node2, 5 + k);
    EXPECT_EQ(node1Side.Section, 4);  // rigid link
    EXPECT_EQ(node3Side.Section, 3);  // pin link
  }
  // With two materials, rows 1 and 2 are theirs, row 3 is the pin link, row 4 the rigid link and
  // row 5 is all zeros.
  ASSERT_EQ(m.Sections.size(), 6u);  // rows 1..M+3
  EXPECT_TRUE(m.Sections[3].Link && m.Sections[4].Link);
  EXPECT_FALSE(m.Sections[1].Link);
  // The truss member's bending and torsion are all but removed.
  EXPECT_DOUBLE_EQ(m.Sections[2].V[5], 1e-10 * 800e-6 * 800e-6);
  EXPECT_EQ(m.Sections[5].V, (std::array<double, 8>{}));
}

TEST(VibModelBuild, JointLinksDoNotDependOnTheUnitsTheStructureWasTypedIn) {
  // The same structure twice, once in mm and once in kN and m. Coordinates, the joint point and E
  // are converted; the section values stay as they are, and the models still have to agree.
  VibStructTables mm = ThreeNodes();
  VibStructTables m = ThreeNodes();
  m.ForceUnitCode = 3;   // kN
  m.LengthUnitCode = 2;  // m
  for (int i = 1; i <= 3; ++i) {
    m.Nodes[i].X /= 1000;
    m.Nodes[i].Z /= 1000;
  }
  m.Setugou[1].X = 0.5;
  m.Setugou[1].Z = 0.5;
  for (int p = 1; p <= 2; ++p) m.Mats[p].E = 205000 * 1000;  // kN/m²
  const VibModelBuild a = BuildVibModel(mm, Conditions(2));
  const VibModelBuild b = BuildVibModel(m, Conditions(2));
  ASSERT_EQ(a.Status, VibModelStatus::Ok);
  ASSERT_EQ(b.Status, VibModelStatus::Ok);
  // Row 2, the truss member's, too: its second moments are a share of its
  // area squared, not a fixed value in the units the structure was typed in
  // (1e-7 m⁴ would give it the bending stiffness of a real brace).
  for (std::size_t row = 1; row <= 4; ++row) {
    for (std::size_t k = 1; k <= 7; ++k) {
      const double x = a.Model.Sections[row].V[k], y = b.Model.Sections[row].V[k];
      // The tolerance is relative to the value, so where the first model has 0, as the weight of
      // the links, the second must have exactly 0.
      EXPECT_NEAR(x, y, 1e-9 * std::abs(x)) << row << "," << k;
    }
  }
  // As stiff as a thousand of the members they meet, and without mass.
  EXPECT_DOUBLE_EQ(a.Model.Sections[4].V[1], 205000e6);
  // The larger of the two members' areas, 5000 mm², taken a thousand times: 5 m².
  EXPECT_DOUBLE_EQ(a.Model.Sections[4].V[4], 1000 * 5000e-6);
  EXPECT_DOUBLE_EQ(a.Model.Sections[4].V[3], 0);
  for (std::size_t n = 1; n <= 10; ++n) EXPECT_NEAR(a.Model.Nodes[n].X, b.Model.Nodes[n].X, 1e-12);
}

TEST(VibModelBuild, SelfWeightOfACutMemberAndTrapezoidsAreLumpedAsTheRulesSay) {
  VibStructTables t = vibtest::Empty();
  AddNode(t, 0, 0, 0, "全固定");
  AddNode(t, 4000, 0, 0, "ピン支持");
  AddNode(t, 4000, 0, 3000);
  AddSteel(t);
  AddSteel(t, 5000, 8e7, 2e7, 5e5, 7.85, "梁(格子)");
  t.Mats[2].TrussKind = 2;
  AddMember(t, 1, 2, 1);
  AddMember(t, 2, 3, 2);
  t.TdCount = 1;
  // Along member 2 from node 2 to node 3, with a Z load of -1 at its start and -3 at its end.
  t.Td[1] = {2, 3, {0, 0, 0, -1, 0, 0, -3}};
  t.InclinedLengthBasis = 1;
  // Four divisions cut member 1 at nodes 4 to 6. The lattice member stays whole, so its loads go
  // to its two end nodes only.
  VibModelConditions c = Conditions(4);
  c.Accel.Static = {0, 0, 0, -1};
  const VibModelBuild b = BuildVibModel(t, c);
  ASSERT_EQ(b.Status, VibModelStatus::Ok);
  const VibAnalysisModel& m = b.Model;
  // Member 1: 4 m of 5000 mm² at 7.85 g/cm³ is 157 kg; member 2 is a
  // lattice ("(格子") member of 3 m: half of 117.75 kg.
  const double w1 = 157 * 9.80665, w2 = 117.75 / 2 * 9.80665;
  std::vector<double> fz(static_cast<std::size_t>(m.NodeCount()) + 1, 0);
  // Gathers the Z loads by node. They are assigned, not added, so if a node had two rows the later
  // one would replace the first.
  for (std::size_t k = 1; k < m.StaticLoads.size(); ++k) fz[static_cast<std::size_t>(m.StaticLoads[k].Node)] = m.StaticLoads[k].Value[3];
  // Each of the four pieces gives half its weight to either end: an eighth of the member at its
  // ends and a quarter at every node between.
  EXPECT_NEAR(fz[1], -w1 / 8, 1e-9);
  for (int node = 4; node <= 6; ++node) EXPECT_NEAR(fz[static_cast<std::size_t>(node)], -w1 / 4, 1e-9) << node;
  // The trapezoid 2-3 without a node between: (3a + b)/8 L and (a + 3b)/8 L
  // along Z, 1 and 3 N/mm over 3000 mm.
  EXPECT_NEAR(fz[2], -w1 / 8 - w2 / 2 - (3 * 1 + 3) / 8.0 * 3000, 1e-9);
  EXPECT_NEAR(fz[3], -w2 / 2 - (1 + 3 * 3) / 8.0 * 3000, 1e-9);

  // Measured on the projected length, a vertical member carries no Z load.
  t.InclinedLengthBasis = 0;
  const VibModelBuild p = BuildVibModel(t, c);
  for (std::size_t k = 1; k < p.Model.StaticLoads.size(); ++k) {
    if (p.Model.StaticLoads[k].Node == 3) {
      EXPECT_NEAR(p.Model.StaticLoads[k].Value[3], -w2 / 2, 1e-9);
    }
  }
}

TEST(VibModelBuild, WhereEachLoadGoesByTheLoadCondition) {
  VibStructTables t = vibtest::Empty();
  AddNode(t, 0, 0, 0, "全固定");
  AddNode(t, 0, 0, 3000);
  AddSteel(t);
  AddMember(t, 1, 2, 1);
  t.NodeMass[2] = 1000;
  t.LoadF[2] = {0, 500, 0, 0};
  t.LoadM[2] = {0, 0, 0, 7};
  VibModelConditions c = Conditions(1);
  c.Accel.Static = {0, 0, 0, -1};
  c.Accel.Dynamic = {0, 0.2, 0, 0};
  // 117.75 kg, about 1154.7 N; node 2 takes half of it.
  const double selfWeight = 3000 * 5000 * 7.85 / 1000 / 1000 * 9.80665;  // N
  struct Case {
    // What node 2 receives in each mode. The member's own weight follows the static and dynamic
    // accelerations in all three. The node load of 500 is static, dynamic or dropped. The node
    // mass acts with the static acceleration in the Static mode, and with the dynamic one in the
    // other two.
    LoadActMode act;
    double staticFx, staticFz, staticMz, dynamicFx;
  } cases[] = {
      {LoadActMode::Static, 500, -1000 * 9.80665 - selfWeight / 2, 0.007, 0.2 * selfWeight / 2},
      {LoadActMode::Dynamic, 0, -selfWeight / 2, 0, 500 + 0.2 * 1000 * 9.80665 + 0.2 * selfWeight / 2},
      {LoadActMode::Off, 0, -selfWeight / 2, 0, 0.2 * 1000 * 9.80665 + 0.2 * selfWeight / 2},
  };
  for (const Case& k : cases) {
    c.LoadAct = k.act;
    const VibAnalysisModel m = BuildVibModel(t, c).Model;
    // Starts at zero, so a node without a static load row would compare as unloaded.
    NodeLoad s;
    for (std::size_t i = 1; i < m.StaticLoads.size(); ++i) {
      if (m.StaticLoads[i].Node == 2) s = m.StaticLoads[i];
    }
    EXPECT_NEAR(s.Value[1], k.staticFx, 1e-9);
    EXPECT_NEAR(s.Value[3], k.staticFz, 1e-9);
    EXPECT_NEAR(s.Value[6], k.staticMz, 1e-15);  // N·mm to N·m
    double fx = 0;
    std::size_t comp = 0;
    for (std::size_t j = 1; j < m.ForceNodes.size(); ++j) {
      for (std::size_t d = 1; d <= 6; ++d) {
        // Names and amplitudes form one flat list with an entry only for flagged directions. The
        // counter must therefore move on for every flag of every node, not just those of node 2.
        if (m.ForceNodes[j].Flag[d] == 0) continue;
        ++comp;
        if (m.ForceNodes[j].Node == 2 && d == 1) fx = m.ForceAmp[comp];
        EXPECT_EQ(m.ForceName[comp], (std::array<const char*, 7>{"", "FX", "FY", "FZ", "MX", "MY", "MZ"}[d]));
      }
    }
    // The list has to end with the last flag: an amplitude without a flag would shift or lengthen
    // it.
    EXPECT_EQ(comp + 1, m.ForceAmp.size());
    EXPECT_NEAR(fx, k.dynamicFx, 1e-9);
  }
}

TEST(VibModelBuild, SupportKindsSpringsAndForcedDisplacements) {
  // Places 1 to 3 are the displacements and 4 to 6 the rotations, with 1 for held. Half-width and
  // full-width spellings give the same flags, and an unknown name holds nothing.
  const std::pair<const char*, std::array<int, 7>> kinds[] = {
      {"全固定", {0, 1, 1, 1, 1, 1, 1}}, {"ピン支持", {0, 1, 1, 1, 0, 0, 0}}, {"ﾋﾟﾝ支持", {0, 1, 1, 1, 0, 0, 0}},
      {"Ｙ解除", {0, 1, 0, 1, 0, 0, 0}}, {"Ｚ回転", {0, 1, 1, 1, 1, 1, 0}}, {"Ｘ＋自由", {0, 1, 0, 0, 0, 0, 0}},
      {"Ｙ－自由", {0, 0, 1, 0, 0, 0, 0}}, {"Ｚ＋固定", {0, 0, 0, 1, 0, 0, 0}}, {"Ｘ－固定", {0, 1, 0, 0, 0, 0, 0}},
      {"謎の支持", {}},
  };
  for (const auto& [kind, flags] : kinds) EXPECT_EQ(SupportFlags(kind), flags) << kind;

  VibStructTables t = vibtest::Empty(3, 1);  // kN, cm
  t.DispFactor = 0.1;                        // forced displacements in cm...
  t.RotFactor = 180 / 3.14159265358979;      // ...and degrees
  AddNode(t, 0, 0, 0, "柱脚");
  AddNode(t, 100, 0, 0, "バネ支持");
  AddNode(t, 200, 0, 0, "強制変位");
  AddNode(t, 300, 0, 0);
  AddSteel(t);
  for (int n = 1; n < 4; ++n) AddMember(t, n, n + 1, 1);
  t.SprK[2] = {0, 10, 20, 30};       // kN/cm
  t.RotSprK[1] = {0, 4, 5, 6};       // kN·cm/rad
  t.KyouseiText[3][3] = "-2";        // -2 cm
  t.KyouseiText[3][5] = "90";        // 90 degrees
  const VibModelBuild b = BuildVibModel(t, Conditions(1));
  ASSERT_EQ(b.Status, VibModelStatus::Ok);
  const VibAnalysisModel& m = b.Model;
  // Nodes 1 and 3 only. The spring node is held by its springs alone, and node 4 is free.
  ASSERT_EQ(m.Restraints.size(), 3u);
  EXPECT_EQ(m.Restraints[1].Node, 1);
  // The column base holds its displacements and leaves the rotations to its springs.
  EXPECT_EQ(m.Restraints[1].Flag, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(m.Restraints[2].Flag, (std::array<int, 7>{0, 0, 0, 1, 0, 1, 0}));
  EXPECT_NEAR(m.Restraints[2].Value[3], -0.2, 1e-15);  // -2 cm as m after /0.1 mm... in the structure's cm
  // 90 divided by the factor of 180/π gives π/2: typed rotations are divided by RotFactor.
  EXPECT_NEAR(m.Restraints[2].Value[5], 3.14159265358979 / 2, 1e-12);
  ASSERT_EQ(m.Springs.size(), 3u);
  // The column base's rotational springs after its restraint; the spring
  // node's translational ones; constants negated and in SI.
  EXPECT_EQ(m.Springs[1].Node, 1);
  // 4 kN·cm per radian is 40 N·m per radian, entered as -40. The spring of node 2 is divided by
  // the length unit instead: 20 kN/cm is 2000000 N/m.
  EXPECT_NEAR(m.Springs[1].K[4], -4 * 1000 * 0.01, 1e-12);
  EXPECT_EQ(m.Springs[1].K[1], 0);
  EXPECT_EQ(m.Springs[2].Node, 2);
  EXPECT_NEAR(m.Springs[2].K[2], -20 * 1000 / 0.01, 1e-6);
  // The unit weight is cut to a whole number: 76982.2 N/m³ becomes 76982. It does not depend on
  // the units chosen for the structure, whereas E does: 205000 is read here as kN/cm².
  EXPECT_DOUBLE_EQ(m.Sections[1].V[3], std::floor(7.85 * 9.80665 / 1000 * 1000000));
  EXPECT_DOUBLE_EQ(m.Sections[1].V[1], 205000 * 1000 / (0.01 * 0.01));
  EXPECT_DOUBLE_EQ(ForceToNewton(3), 1000);
  EXPECT_DOUBLE_EQ(LengthToMetre(1), 0.01);
}

TEST(VibModelBuild, StructuresTheEngineCannotTakeAreRefusedWithTheirMember) {
  struct Case {
    const char* what;
    // Damages the structure just before it is built. A Poisson ratio of -1 belongs here because
    // the shear modulus E / (2(1 + ν)) would divide by zero.
    std::function<void(VibStructTables&)> change;
    VibModelStatus status;
    const char* message;
  } cases[] = {
      {"no support", [](VibStructTables& t) { t.Nodes[1].Support = "自由"; }, VibModelStatus::NoSupports,
       "支持条件がありません。"},
      {"a member without material", [](VibStructTables& t) { t.Elems[2].Mat = 0; }, VibModelStatus::BadMembers,
       "部材2 に材料が指定されていません。"},
      {"a material that is not there", [](VibStructTables& t) { t.Elems[1].Mat = 7; }, VibModelStatus::BadMembers,
       "部材1 の材料番号7 の材料データがありません。"},
      {"a member of length 0", [](VibStructTables& t) { t.Nodes[3] = t.Nodes[2]; }, VibModelStatus::BadMembers,
       "部材2 の始点と終点が同じ位置にあります（部材長さが0です）。"},
      {"an area of 0", [](VibStructTables& t) { t.Mats[1].A = 0; }, VibModelStatus::BadMembers,
       "部材1 の材料1 の断面積Aが0以下です。"},
      {"a Poisson ratio of -1", [](VibStructTables& t) { t.Mats[1].Nu = -1; }, VibModelStatus::BadMembers,
       "部材1 の材料1 のポアソン比が-1以下です。"},
      {"a division typed beyond any memory", [](VibStructTables&) {}, VibModelStatus::TooLarge,
       "部材の分割数600000では解析モデルが大きすぎます（解析節点数1200001、上限1000000）。分割数を小さくしてください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new structure for each case: a column and a beam that share one material, so a bad
    // material affects both members.
    VibStructTables t = vibtest::Empty();
    AddNode(t, 0, 0, 0, "全固定");
    AddNode(t, 0, 0, 3000);
    AddNode(t, 4000, 0, 3000);
    AddSteel(t);
    AddMember(t, 1, 2, 1);
    AddMember(t, 2, 3, 1);
    c.change(t);
    // Only the size case changes the division count. Two members cut into 600000 pieces add 2 *
    // 599999 nodes to the three typed ones, which is the 1200001 of its message.
    const VibModelBuild b = BuildVibModel(t, Conditions(c.status == VibModelStatus::TooLarge ? 600000 : 2));
    EXPECT_EQ(b.Status, c.status);
    ASSERT_FALSE(b.Messages.empty());
    // Only the first message is compared. Where both members are affected, as by an area of 0, it
    // has to name member 1.
    EXPECT_EQ(b.Messages.front(), c.message);
  }
}

}  // namespace
}  // namespace vibration
