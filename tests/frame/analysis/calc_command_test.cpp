// The Calculate command's logic: the data check with its refusals, the
// questions before a run, and the messages of the run states.

#include "frame/analysis/calc_command.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace frame {
namespace {

using platform::MsgIcon;

// Two nodes 3000 apart joined by one member of a complete material 1.
ModelTables SmallModel() {
  // Node 1 stays at the origin and node 2 lies 3000 along Z. The cases below count on exactly two
  // nodes and one member, so that node 3 and member 2 do not exist.
  ModelTables m;
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].SupportKind = "全固定";
  m.Nodes.Rec[2].Z = 3000;
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  MaterialRecord& mat = m.Materials.Rec[1];
  mat.E = 205000;
  // A zero area or section modulus is refused, so each property gets a 1. A case then spoils the
  // one it is about.
  mat.A = mat.Ay = mat.Az = mat.IyB = mat.IzB = mat.IxB = mat.ZyB = mat.ZzB = mat.ZxB = 1;
  return m;
}

// One refused input: an edit that spoils the small model or the settings, and the answer the check
// must give.
struct RefusalCase {
  const char* name;
  std::function<void(ModelTables&, ClcSettings&)> edit;
  // Compared as a whole, so the row number within the text counts too.
  std::string text;
  // Pages in these tables: 0 nodes, 1 springs, 2 forced displacements, 3 joints, 4 members, 5
  // materials, 6 loads and accelerations, 7 masses.
  int tabPre;  // -1: the page stays
  // 1 where the node numbers of a trapezoid are at fault, 2 in the other cases.
  std::int16_t stopFlag;
};

// Each case edits the small model and must be refused with its text, its
// page and its stop flag.
void ExpectRefusals(const std::vector<RefusalCase>& cases) {
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new model and new settings, so the edits cannot add up.
    ModelTables m = SmallModel();
    ClcSettings clc;
    c.edit(m, clc);
    const CalcDataCheck check = CheckCalcData(m, clc);
    // Without a refusal there is nothing to compare, so a case that passes the check ends the
    // helper here and the cases after it are not run.
    ASSERT_FALSE(check.Passed);
    EXPECT_EQ(check.Refusal.text, c.text);
    EXPECT_EQ(check.Refusal.title, "データチェック");
    EXPECT_EQ(check.Refusal.icon, MsgIcon::Error);
    EXPECT_EQ(check.Pages.TabPre, c.tabPre);
    EXPECT_EQ(check.StopFlag, c.stopFlag);
  }
}

TEST(CalcDataCheck, EachFaultIsRefusedWithTheRowNamed) {
  // Node number 0 counts as not set and has its own message, while 3 and -2 are undefined in a
  // model of two nodes. Material numbers are told apart likewise: 0 is not set, 201 is above the
  // limit of 200.
  const std::vector<RefusalCase> cases = {
      {"no nodes", [](ModelTables& m, ClcSettings&) { m.Nodes.Count = 0; },
       "節点がありませんので節点を設定してください.", 0, 2},
      {"no members", [](ModelTables& m, ClcSettings&) { m.Elems.Count = 0; },
       "要素がありませんので構造要素を設定してください.", 4, 2},
      {"unset node", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].EndNode = 0; },
       "構造要素(1)で未設定の項目があります.", -1, 2},
      {"same node twice", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].EndNode = 1; },
       "一つの構造要素(1)で同じ節点番号が使われています.", -1, 2},
      {"node beyond the table", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].EndNode = 3; },
       "構造要素(1)で未定義の節点番号が使われています.", -1, 2},
      {"negative node", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].StartNode = -2; },
       "構造要素(1)で未定義の節点番号が使われています.", -1, 2},
      {"material above 200", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].Material = 201; },
       "構造要素(1)で設定範囲(200)を越えた材料番号が使われています.", -1, 2},
      {"material 0", [](ModelTables& m, ClcSettings&) { m.Elems.Rec[1].Material = 0; },
       "構造要素(1)で材料番号が設定されていません.", -1, 2},
      {"zero length", [](ModelTables& m, ClcSettings&) { m.Nodes.Rec[2].Z = 0; },
       "長さ０の構造要素(1)があります.", -1, 2},
      {"no area", [](ModelTables& m, ClcSettings&) { m.Materials.Rec[1].A = 0; },
       "材料1の断面積が０になっています.", 5, 2},
      {"no modulus ZzB", [](ModelTables& m, ClcSettings&) { m.Materials.Rec[1].ZzB = 0; },
       "材料1の断面係数が０になっています.", 5, 2},
      {"no E", [](ModelTables& m, ClcSettings&) { m.Materials.Rec[1].E = 0; },
       "材料1の弾性係数が０になっています.", 5, 2},
      {"shear area with the option",
       [](ModelTables& m, ClcSettings& c) {
         m.Materials.Rec[1].Az = 0;
         c.ChkSendanVesnor = 1;
       },
       "材料1の方向別せん断有効断面積が０になっています.", 5, 2},
      {"unknown support", [](ModelTables& m, ClcSettings&) { m.Nodes.Rec[2].SupportKind = "XY回転"; },
       "節点(2)の支持条件「XY回転」は使用できない支持条件です.", 0, 2},
      {"spring table empty, node beyond the member count",
       [](ModelTables& m, ClcSettings&) {
         // With three nodes and one member, a support check that ran only up to the member count
         // would miss node 3. The spring table has no rows at all, so the message names no node.
         m.Nodes.Count = 3;
         m.Nodes.Rec[3].SupportKind = "バネ支持";
       },
       "バネ支持条件を設定してください.", 1, 2},
      {"spring node without its own entry",
       [](ModelTables& m, ClcSettings&) {
         // The table now has a row, but for node 1. The check has to look for node 2 itself, not
         // just for a filled table, and names it in the message.
         m.Nodes.Rec[2].SupportKind = "バネ支持";
         m.Springs.Count = 1;
         m.Springs.EntryNode[1] = 1;
       },
       "節点(2)のバネ支持条件を設定してください.", 1, 2},
      {"column base without its own entry",
       [](ModelTables& m, ClcSettings&) {
         // Same as for the springs, but the row is sought in RotSprings.
         m.Nodes.Rec[2].SupportKind = "柱脚";
         m.RotSprings.Count = 1;
         m.RotSprings.EntryNode[1] = 1;
       },
       "節点(2)の柱脚（回転バネ支持）条件を設定してください.", 1, 2},
      {"forced displacement not a number",
       [](ModelTables& m, ClcSettings&) {
         m.Nodes.Rec[2].SupportKind = "強制変位";
         // Index 4 is AfY, the fifth of DfX, DfY, DfZ, AfX, AfY, AfZ. The text begins with a
         // digit, so it is refused only if the whole text must be a number.
         m.Kyousei.Values[2][4] = "1度";
       },
       "節点(2)の強制変位(AfY)が数値ではありません.", 2, 2},
      {"joint node out of range",
       [](ModelTables& m, ClcSettings&) {
         m.Joints.Count = 1;
         m.Joints.Rec[1].Node1 = 1;
         // The first node is valid, so the fault must be found at the second one.
         m.Joints.Rec[1].Node2 = 5;
       },
       "接合条件(1)で未定義の節点番号が使われています.", 3, 2},
      {"joint reference member out of range",
       [](ModelTables& m, ClcSettings&) {
         m.Joints.Count = 1;
         // The reference is well formed but names member 2, which this model lacks. The same text
         // is accepted further down, where there are two members.
         m.Joints.Rec[1] = {1, 2, 0, 0, 0, "全拘束", "全回転", "部材座標:2", 0};
       },
       "接合条件(1)の基準座標「部材座標:2」が正しくありません.", 3, 2},
      {"joint reference malformed",
       [](ModelTables& m, ClcSettings&) {
         m.Joints.Count = 1;
         // Member 1 exists, but the text does not have the form 部材座標:n and so is refused as well.
         m.Joints.Rec[1] = {1, 2, 0, 0, 0, "全拘束", "全回転", "部材1", 0};
       },
       "接合条件(1)の基準座標「部材1」が正しくありません.", 3, 2},
      {"trapezoid end beyond the nodes",
       [](ModelTables& m, ClcSettings&) {
         m.PLoadWork.Loads.TrapCount = 1;
         // Node 3 is beyond the two nodes of the model; this message gives no row number.
         m.PLoadWork.Loads.TrapNodes[1] = {1, 3};
       },
       "台形分布荷重で未設定の節点番号が使われています.", 6, 1},
      {"trapezoid on node 0",
       [](ModelTables& m, ClcSettings&) {
         m.PLoadWork.Loads.TrapCount = 2;
         // Row 1 is valid, so the check must go on to row 2 and name that one.
         m.PLoadWork.Loads.TrapNodes[1] = {1, 2};
         m.PLoadWork.Loads.TrapNodes[2] = {0, 0};
       },
       "台形分布荷重(2)で節点番号が設定されていません.", 6, 1},
  };
  ExpectRefusals(cases);
}

// Physically impossible values are refused as zero ones are: a negative
// stiffness or section would be solved into results of the wrong sign.
// Values that would leave the range of numbers in the run (alone, or as the
// products the analysis forms of them) are refused naming their row, not
// reported later as a lack of memory.
TEST(CalcDataCheck, ImpossibleAndOverflowingValuesAreRefusedWithTheRowNamed) {
  auto material = [](std::function<void(MaterialRecord&)> f) {
    // f is captured by value because the returned function runs long after this helper has
    // returned.
    return [f](ModelTables& m, ClcSettings&) { f(m.Materials.Rec[1]); };
  };
  auto springAt2 = [](const char* kind, std::array<double, 3> k) {
    return [kind, k](ModelTables& m, ClcSettings&) {
      m.Nodes.Rec[2].SupportKind = kind;
      // The kind decides the table: a column base has its constants in RotSprings, a spring
      // support in Springs. Row 1 names node 2, and the constants go under index 2.
      SpringTable& t = std::string(kind) == "柱脚" ? m.RotSprings : m.Springs;
      t.Count = 1;
      t.EntryNode[1] = 2;
      t.K[2] = k;
    };
  };
  // Zero is not the limit with some tolerance around it: an Iz of -1e-9 is refused as negative. A
  // Poisson ratio of -1 would make the divisor 2(1 + v) of the shear modulus zero. The distributed
  // load is judged with the member length, 1e99 x 3000 = 3e102. The acceleration 1E+999 does not
  // fit a double and still has to be reported as too large.
  const std::vector<RefusalCase> cases = {
      {"negative E", material([](MaterialRecord& r) { r.E = -205000; }), "材料1の弾性係数が負になっています.", 5, 2},
      {"negative A", material([](MaterialRecord& r) { r.A = -1; }), "材料1の断面積が負になっています.", 5, 2},
      {"negative Iy", material([](MaterialRecord& r) { r.IyB = -1; }), "材料1の断面２次モーメントが負になっています.", 5, 2},
      {"negative Iz", material([](MaterialRecord& r) { r.IzB = -1e-9; }), "材料1の断面２次モーメントが負になっています.", 5, 2},
      {"negative J", material([](MaterialRecord& r) { r.IxB = -1; }), "材料1のﾓｰﾒﾝﾄIxB'が負になっています.", 5, 2},
      {"negative Z", material([](MaterialRecord& r) { r.ZxB = -1; }), "材料1の断面係数が負になっています.", 5, 2},
      {"negative shear area with the option",
       [](ModelTables& m, ClcSettings& c) {
         m.Materials.Rec[1].Ay = -1;
         c.ChkSendanVesnor = 1;
       },
       "材料1の方向別せん断有効断面積が負になっています.", 5, 2},
      {"Poisson ratio -1", material([](MaterialRecord& r) { r.Poisson = -1; }), "材料1のポアソン比が-1以下になっています.", 5, 2},
      {"negative spring", springAt2("バネ支持", {100, -1, 100}), "節点(2)のバネ定数が負になっています.", 1, 2},
      {"negative column-base spring", springAt2("柱脚", {-1e9, 1e9, 1e9}), "節点(2)の回転バネ定数が負になっています.", 1, 2},
      {"spring 1E+308", springAt2("バネ支持", {1e308, 1, 1}), "節点(2)のバネ定数が大きすぎます.", 1, 2},
      {"coordinate 1E+308", [](ModelTables& m, ClcSettings&) { m.Nodes.Rec[2].Z = 1e308; }, "節点(2)の座標が大きすぎます.", 0, 2},
      {"coordinate -1E+308 of a node no member uses",
       [](ModelTables& m, ClcSettings&) {
         m.Nodes.Count = 3;
         // No member refers to node 3, so coordinates have to be checked node by node and not by
         // way of the members.
         m.Nodes.Rec[3].X = -1e308;
       },
       "節点(3)の座標が大きすぎます.", 0, 2},
      {"E 1E+308", material([](MaterialRecord& r) { r.E = 1e308; }), "材料1の弾性係数が大きすぎます.", 5, 2},
      {"density 1E+308", material([](MaterialRecord& r) { r.Density = 1e308; }), "材料1の密度が大きすぎます.", 5, 2},
      {"strength 1E+308", material([](MaterialRecord& r) { r.Strength[3] = 1e308; }), "材料1の基準強さが大きすぎます.", 5, 2},
      {"stiffness of E and A each in bounds",
       material([](MaterialRecord& r) {
         // Neither value is refused for itself, but E x A is 1e120. The fault therefore belongs to
         // member 1 and the page is that of the members, though the text points to material 1.
         r.E = 1e60;
         r.A = 1e60;
       }),
       "構造要素(1)の剛性が大きすぎます（材料1の弾性係数・断面性能と部材の長さを確認してください）.", 4, 2},
      {"self-weight of density and area each in bounds",
       [](ModelTables& m, ClcSettings& c) {
         // Density times area is 1e105, while E x A is about 2e50 and must not be refused first as
         // a stiffness. The acceleration of -1 is what turns the mass into a weight.
         m.Materials.Rec[1].Density = 1e60;
         m.Materials.Rec[1].A = 1e45;
         c.SelfWeightFactors = {"0", "0", "-1"};
       },
       "構造要素(1)の自重が大きすぎます（材料1の密度・付加質量と加速度を確認してください）.", 4, 2},
      {"mass 1E+308", [](ModelTables& m, ClcSettings&) { m.Nodes.Rec[2].Mass = 1e308; }, "節点(2)の質量が大きすぎます.", 7, 2},
      {"mass times acceleration",
       [](ModelTables& m, ClcSettings& c) {
         // 1e99 x 20 = 2e100. The product is refused with the text and page of the mass, not those
         // of the acceleration.
         m.Nodes.Rec[2].Mass = 1e99;
         c.SelfWeightFactors = {"0", "0", "-20"};
       },
       "節点(2)の質量が大きすぎます.", 7, 2},
      {"acceleration 1E+200", [](ModelTables&, ClcSettings& c) { c.SelfWeightFactors = {"0", "0", "1E+200"}; },
       "加速度ＧＺが大きすぎます.", 6, 2},
      {"acceleration beyond a double", [](ModelTables&, ClcSettings& c) { c.SelfWeightFactors = {"1E+999", "0", "-1"}; },
       "加速度ＧＸが大きすぎます.", 6, 2},
      {"point load 1E+308", [](ModelTables& m, ClcSettings&) { m.PLoadWork.Loads.PointLoad[2] = {0, 0, 1e308}; },
       "節点(2)の集中荷重が大きすぎます.", 6, 2},
      {"moment load -1E+308", [](ModelTables& m, ClcSettings&) { m.PLoadWork.Loads.MomentLoad[2] = {-1e308, 0, 0}; },
       "節点(2)のﾓｰﾒﾝﾄ荷重が大きすぎます.", 6, 2},
      {"distributed load times the member length",
       [](ModelTables& m, ClcSettings&) { m.PLoadWork.Loads.DistLoad[1] = {0, 1e99, 0}; },
       "構造要素(1)の分布荷重が大きすぎます.", 6, 2},
      {"trapezoid load 1E+308",
       [](ModelTables& m, ClcSettings&) {
         m.PLoadWork.Loads.TrapCount = 1;
         m.PLoadWork.Loads.TrapNodes[1] = {1, 2};
         // Just one of the six intensities is out of range. Unlike a wrong node number, this gives
         // stop flag 2.
         m.PLoadWork.Loads.TrapValues[1] = {0, 0, 1e308, 0, 0, 0};
       },
       "台形分布荷重(1)の荷重が大きすぎます.", 6, 2},
      {"forced displacement 1E+308",
       [](ModelTables& m, ClcSettings&) {
         m.Nodes.Rec[2].SupportKind = "強制変位";
         // The text is a valid number that fits a double, so it gets the message about size and
         // not the one about non-numeric text.
         m.Kyousei.Values[2][0] = "1E+308";
       },
       "節点(2)の強制変位(DfX)が大きすぎます.", 2, 2},
  };
  ExpectRefusals(cases);

  // Values at the edges that a model may hold: extreme but not beyond what
  // the run can take, and the smallest positive numbers (which only the
  // run's own check can judge, by what they make of the results).
  const std::vector<std::pair<const char*, std::function<void(ModelTables&, ClcSettings&)>>> accepted = {
      {"section modulus 1E-320", material([](MaterialRecord& r) { r.ZyB = 1e-320; })},
      {"rigid spring 1E+30", springAt2("バネ支持", {1e30, 1e30, 1e30})},
      {"coordinate 1E+12", [](ModelTables& m, ClcSettings&) { m.Nodes.Rec[2].X = 1e12; }},
      {"load 1E+20", [](ModelTables& m, ClcSettings&) { m.PLoadWork.Loads.PointLoad[2] = {0, 0, -1e20}; }},
      {"zero spring", springAt2("バネ支持", {0, 0, 0})},
  };
  for (const auto& [name, edit] : accepted) {
    SCOPED_TRACE(name);
    ModelTables m = SmallModel();
    ClcSettings clc;
    // A vertical acceleration is set so that the weights are formed and checked for these models
    // too.
    clc.SelfWeightFactors = {"0", "0", "-1"};
    edit(m, clc);
    const CalcDataCheck check = CheckCalcData(m, clc);
    EXPECT_TRUE(check.Passed) << check.Refusal.text;
  }
}

TEST(CalcDataCheck, AValidModelGivesTheLengthsAndTheLinkOffset) {
  ModelTables m = SmallModel();
  m.Nodes.Count = 3;
  // Member 2 is the short one, 400 against 3000.
  m.Nodes.Rec[3].X = 400;  // member 2: 3 - 1, 400 long
  m.Nodes.Rec[3].SupportKind = "ﾋﾟﾝ支持";  // older files' name, which the analysis takes
  m.Nodes.Rec[2].SupportKind = "強制変位";
  // Texts left empty beside a number are accepted; they stand for free directions.
  m.Kyousei.Values[2] = {"", "", "-1.5", "", "", ""};
  m.Elems.Count = 2;
  m.Elems.Rec[2] = {3, 1, 1, 0};
  m.Joints.Count = 1;
  // Member 2 exists here, which makes this reference valid.
  m.Joints.Rec[1] = {1, 2, 0, 0, 0, "全拘束", "全回転", "部材座標:2", 0};
  const CalcDataCheck check = CheckCalcData(m, ClcSettings{});
  ASSERT_TRUE(check.Passed) << check.Refusal.text;
  // Slot 0 is unused, so member 1 is at index 1. The lengths are compared exactly.
  EXPECT_EQ(check.MemberLengths, (std::vector<double>{0, 3000, 400}));
  // 40 is a tenth of the 400 of member 2; the 3000 of member 1 would give 300.
  EXPECT_DOUBLE_EQ(check.LinkOffset, 40);
  // The divisions come from the caller, the pattern from the model and the link offset from the
  // check, so the check has to come first.
  const CalcInputs in = MakeCalcInputs(m, check, 4);
  EXPECT_EQ(in.divisions, 4);
  EXPECT_EQ(in.curPattern, m.Patterns.Current);
  EXPECT_DOUBLE_EQ(in.linkOffset, 40);
}

TEST(CalcInputs, EachSignSwitchComesFromItsOwnSetting) {
  // One setting at a time, so that switches taken from the wrong box show.
  struct Case {
    const char* what;
    std::function<void(FrameSettings&)> set;
    SignSwitches want;
  };
  // The axial switches come from the first two boxes of OptionSet, the moment switches from
  // ImgSet. The third axial box must set none of the four.
  const Case cases[] = {
      {"axial force", [](FrameSettings& s) { s.OptionSet.ChkForceXSet[0] = 1; }, {1, 0, 0, 0}},
      {"axial colouring", [](FrameSettings& s) { s.OptionSet.ChkForceXSet[1] = 1; }, {0, 1, 0, 0}},
      {"third axial box", [](FrameSettings& s) { s.OptionSet.ChkForceXSet[2] = 1; }, {0, 0, 0, 0}},
      {"moment My", [](FrameSettings& s) { s.ImgSet.ChkMoYFlg = 1; }, {0, 0, 1, 0}},
      {"moment Mz", [](FrameSettings& s) { s.ImgSet.ChkMoZFlg = 1; }, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    // New settings for each case leave the other switches off.
    FrameSettings settings;
    c.set(settings);
    const SignSwitches got = SignSwitchesOf(settings);
    EXPECT_EQ(got.axial, c.want.axial) << c.what;
    EXPECT_EQ(got.axialColour, c.want.axialColour) << c.what;
    EXPECT_EQ(got.momentY, c.want.momentY) << c.what;
    EXPECT_EQ(got.momentZ, c.want.momentZ) << c.what;
  }
}

TEST(CalcQuestions, AccuracyAndSubdivisionLimits) {
  ClcSettings clc;
  clc.SeidoName = "最低";
  // With the accuracy 最低 the question comes below 300: at 299 it is asked, at 300 no longer.
  EXPECT_TRUE(AccuracyQuestion(clc, 299).has_value());
  EXPECT_FALSE(AccuracyQuestion(clc, 300).has_value());
  clc.SeidoName = "標準";
  EXPECT_FALSE(AccuracyQuestion(clc, 10).has_value());

  AnalysisRunState interactive;
  AnalysisRunState laterPattern;
  // A run in the middle of a batch, past its first step; a question would hold it up.
  laterPattern.batchMode = -1;
  laterPattern.batchStep = 2;
  struct Case {
    int divisions, elems;
    const AnalysisRunState* run;
    SubdivisionCheck expected;
  };
  // The product decides: 4 x 250 = 1000 runs, 1004 and 4000 ask, 5 x 801 = 4005 is refused. In the
  // later step of a batch 1004 runs without a question, but 4005 is still refused.
  for (const Case& c : {Case{4, 250, &interactive, SubdivisionCheck::Run},
                        Case{4, 251, &interactive, SubdivisionCheck::Ask},
                        Case{4, 1000, &interactive, SubdivisionCheck::Ask},
                        Case{5, 801, &interactive, SubdivisionCheck::Refuse},
                        Case{4, 251, &laterPattern, SubdivisionCheck::Run},
                        Case{5, 801, &laterPattern, SubdivisionCheck::Refuse}}) {
    SCOPED_TRACE(std::to_string(c.divisions) + " x " + std::to_string(c.elems));
    EXPECT_EQ(CheckSubdivision(c.divisions, c.elems, *c.run).Check, c.expected);
  }
  // A setting of 0 divisions must become 1, so that a member has at least one segment.
  EXPECT_EQ(DivisionsInUse(0), 1);
  EXPECT_EQ(DivisionsInUse(8), 8);
  // The limit is the same 100 m each time, written in mm, cm and m.
  EXPECT_EQ(DisplacementLimit(0), 100000);
  EXPECT_EQ(DisplacementLimit(1), 10000);
  EXPECT_EQ(DisplacementLimit(2), 100);
}

TEST(CalcRunMessages, EachStateHasItsMessage) {
  // What the user gets for one run state: a title or no message, the start of the text, and
  // whether results may be shown.
  struct Case {
    std::int32_t state;
    const char* title;  // nullptr: no message right after the run
    const char* textStart;
    bool results;
  };
  // Among these states 0 alone has results. States 3, 6 and 9 have none either, yet give no
  // message at this point.
  for (const Case& c : {Case{0, nullptr, "", true},
                        Case{1, "ＦＥＭ計算エラー", "剛性マトリックスに異常がありましたので計算を中止します．\r\n", false},
                        Case{2, "データチェック", "要素の長さが０のものがありましたので計算を中止します．", false},
                        Case{3, nullptr, "", false},  // its warning follows; no results are shown
                        // Only a failed allocation speaks of memory.
                        Case{4, "ＦＥＭ計算エラー", "計算中にエラーが発生しましたので計算を中止します．", false},
                        Case{5, "支持条件チェック", "支持条件がありません。", false},
                        Case{6, nullptr, "", false},
                        Case{7, "ＦＥＭ計算エラー", "計算に必要なメモリまたはスレッドをシステムから確保できなかったため、計算を中止しました．\r\n", false},
                        Case{8, "ＦＥＭ計算エラー", "計算中に数値の範囲を超える値がありましたので計算を中止します．", false},
                        Case{9, nullptr, "", false},
                        Case{10, "ＦＥＭ計算エラー", "計算結果の力のつり合いが取れませんでしたので計算を中止します．", false},
                        Case{11, "ＦＥＭ計算エラー", "計算中にエラーが発生しましたので計算を中止します．", false}}) {
    SCOPED_TRACE(c.state);
    const auto state = static_cast<RunStateCode>(c.state);
    const auto msg = RunStateMessage(state);
    EXPECT_EQ(RunHasResults(state), c.results);
    // The continue keeps a state without a message from reaching the checks below, which read
    // through msg.
    if (c.title == nullptr) {
      EXPECT_FALSE(msg.has_value());
      continue;
    }
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->title, c.title);
    EXPECT_EQ(msg->icon, MsgIcon::Error);
    // rfind from position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the text open.
    EXPECT_EQ(msg->text.rfind(c.textStart, 0), 0u) << msg->text;
  }

  // A mechanism names the place that nothing holds, as the user knows it,
  // and the direction there when the place has global axes.
  const std::string singular =
      "剛性マトリックスに異常がありましたので計算を中止します．\r\n"
      "支持条件か構造要素に問題があると思われますのでチェックしてみてください．";
  // Directions 1 to 3 are displacements along X, Y, Z, and 4 to 6 the rotations about them; 3 thus
  // reads as a Z displacement at node 12.
  EXPECT_EQ(RunStateMessage(RunStateCode::Singular, "", RunFault{.Pattern = 1, .Node = 12, .Direction = 3, .Outline = {}})->text,
            singular + "\r\n節点No12のＺ方向の変位を拘束するものがありません（不安定な構造です）．");
  RunModelOutline outline;
  // Slot 0 is unused, so {7, 5} is member 2, which starts at node 7. Its end nodes are needed to
  // describe a point inside the member.
  outline.MemberEnds = {{0, 0}, {1, 2}, {7, 5}};
  const RunFault inner{.Pattern = 1, .Member = 2, .Segment = 3, .Segments = 4, .Direction = 4, .Outline = outline};
  // Segment 3 of 4 is told as the point 3/4 along from the start node. The fault has no node of
  // its own, as this point is not one the user entered.
  EXPECT_EQ(RunStateMessage(RunStateCode::Singular, "", inner)->text,
            singular + "\r\n構造要素(2)の節点No7から3/4の分割点のＸ軸回りの回転を拘束するものがありません（不安定な構造です）．");
  // With a joint the text speaks of the movement of its link and gives no axis, since no direction
  // is set.
  EXPECT_EQ(RunStateMessage(RunStateCode::Singular, "", RunFault{.Pattern = 1, .Node = 5, .Joint = 3, .Outline = {}})->text,
            singular + "\r\n接合条件(3)の節点No5のリンクの動きを拘束するものがありません（不安定な構造です）．");
  // Without a fault the general text stands alone, with no line break left at its end.
  EXPECT_EQ(RunStateMessage(RunStateCode::Singular)->text, singular);

  // Results that do not balance name the member whose stiffness is to
  // blame, or else the place where they failed.
  RunFault stiff{.Pattern = 1, .Node = 3, .StiffMember = 2, .StiffnessRatio = 1.234e11, .Outline = {}};
  // The ratio is shown with three significant digits, 1.234e11 as 1.23E+11. The stiff member comes
  // first, the place of the imbalance last.
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", stiff)->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "構造要素(2)の剛性が他の部材に比べて大きすぎ(つながる部材の約1.23E+11倍)、計算の精度が保てません．\r\n"
            "構造要素(2)の断面性能と長さ、計算精度の分割数をチェックしてみてください．\r\n"
            "節点No3で力がつり合っていません．");
  // With member 0 no member is to blame. The place then moves to the front, and the advice turns
  // to joints, springs and the number of divisions.
  stiff.StiffMember = 0;
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", stiff)->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "節点No3で力がつり合っていません．\r\n"
            "剛性がつながる部材に比べて特に大きい部材はありません．\r\n"
            "接合部・バネ支持の剛性と、部材の数・計算精度の分割数をチェックしてみてください．");
  // Each names what failed: a force or moment at the place, the balance of
  // the whole, or a solve beside a stiff member that could not be finished.
  stiff.Direction = 5;
  // Direction 5 makes the text name the moment about Y instead of a force in general.
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", stiff)->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "節点No3でＹ軸回りのモーメントがつり合っていません．\r\n"
            "剛性がつながる部材に比べて特に大きい部材はありません．\r\n"
            "接合部・バネ支持の剛性と、部材の数・計算精度の分割数をチェックしてみてください．");
  // TotalDirection stands for the structure as a whole, so the text names no node and compares
  // reactions with loads along X.
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", RunFault{.Pattern = 1, .TotalDirection = 1, .Outline = {}})->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "構造全体で支点反力と荷重のＸ方向の力がつり合っていません．\r\n"
            "剛性がつながる部材に比べて特に大きい部材はありません．\r\n"
            "接合部・バネ支持の剛性と、部材の数・計算精度の分割数をチェックしてみてください．");
  const RunFault unfinished{.Pattern = 1, .Node = 4, .StiffMember = 2, .StiffnessRatio = 5e12, .Unfinished = true,
                            .Outline = {}};
  // Unfinished changes the last line: it says that the displacements around node 4 cannot be found
  // to the digits needed, not that forces fail to balance.
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", unfinished)->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "構造要素(2)の剛性が他の部材に比べて大きすぎ(つながる部材の約5.00E+12倍)、計算の精度が保てません．\r\n"
            "構造要素(2)の断面性能と長さ、計算精度の分割数をチェックしてみてください．\r\n"
            "節点No4のまわりで剛性の差が大きく、変位を必要な桁数まで求められません．");
  // Where no member stands out, the digits asked for are what fails.
  const RunFault digits{.Pattern = 1, .Node = 4, .Unfinished = true, .Outline = {}, .ShownDigits = 15};
  // Here the number of digits asked for goes into the text, and the advice is to lower it rather
  // than to look at joints or springs.
  EXPECT_EQ(RunStateMessage(RunStateCode::Unbalanced, "", digits)->text,
            "計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n"
            "節点No4のまわりで変位を有効数字15桁の表示に必要な精度まで求められません．\r\n"
            "剛性がつながる部材に比べて特に大きい部材はありません．\r\n"
            "計算条件の有効数字の桁数を減らしてみてください．");

  // The cause follows the message; memory is named only for a failed
  // allocation, which has no cause of its own to add.
  EXPECT_EQ(RunStateMessage(RunStateCode::Error, "record 1000 outside 0..999")->text,
            "計算中にエラーが発生しましたので計算を中止します．\r\nrecord 1000 outside 0..999");
  // A cause passed along with this state must not show up in the text.
  EXPECT_EQ(RunStateMessage(RunStateCode::OutOfMemory, "ignored")->text,
            "計算に必要なメモリまたはスレッドをシステムから確保できなかったため、計算を中止しました．\r\n"
            "計算精度の精度係数の値を小さくするか、ほかのプログラムを終了してメモリを空けてから、もう一度計算してください．\r\n"
            "（入力データはそのまま残ります．）");
  // The cause is put on a line of its own after the general text.
  EXPECT_EQ(RunStateMessage(RunStateCode::NotFinite, "構造要素(3)の応力が数値の範囲を超えました．")->text,
            "計算中に数値の範囲を超える値がありましたので計算を中止します．\r\n構造要素(3)の応力が数値の範囲を超えました．");

  AnalysisRunState run;
  // The warning takes the node number from here, and the state decides between the displacement
  // and the rotation text.
  run.runBadNode = 12;
  run.runState = RunStateCode::DispOverLimit;
  ASSERT_TRUE(ResultWarning(run).has_value());
  EXPECT_EQ(ResultWarning(run)->text.rfind("節点No12で異常な変位がありました。", 0), 0u);
  run.runState = RunStateCode::RotationOverLimit;
  EXPECT_EQ(ResultWarning(run)->text.rfind("節点No12で異常な変位角がありました。", 0), 0u);
  run.runState = RunStateCode::Success;
  // runBadNode still holds 12, so it is the state alone that must silence the warning.
  EXPECT_FALSE(ResultWarning(run).has_value());

  CalcRun state;
  // A new CalcRun counts as converged, so a run without re-solves gives no warning.
  EXPECT_FALSE(ReSolveWarning(state).has_value());
  state.reSolveConverged = false;
  state.reSolvePasses = 10;
  ASSERT_TRUE(ReSolveWarning(state).has_value());
  EXPECT_EQ(ReSolveWarning(state)->icon, MsgIcon::Error);
  // The number of passes made has to appear in the text.
  EXPECT_NE(ReSolveWarning(state)->text.find("10回で収束しませんでした"), std::string::npos);
}

}  // namespace
}  // namespace frame
