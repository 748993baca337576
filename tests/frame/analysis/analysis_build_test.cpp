/*
 * Builds small frame models in memory, turns them into analysis models and checks the numbering,
 * coordinates and run state that result. Each test fills the input tables through the Model
 * helper, sets options such as the divisions, and only then calls Build, which writes its results
 * beside the input. Analysis nodes are numbered from 1 in a fixed order: input nodes, nodes inside
 * cut members, joint links, pin links. Elements follow the same order, and most expected values
 * are worked out from it.
 */
#include "frame/analysis/analysis_build.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "frame/document/frame_doc.h"

namespace frame {
namespace {

// Coordinates are compared with a tolerance because turned link offsets go through sines and
// cosines.
constexpr double kTol = 1e-9;

// A small model filled by hand: beam material 1 without mass, so that only
// the numbering and coordinates are at stake here.
struct Model {
  FrameDoc doc;
  CalcInputs in;
  CalcRun state;
  AnalysisModel an;
  AnalysisRunState run;

  // With one division no member is cut, so analysis numbers equal input numbers unless a test
  // changes in.divisions before Build.
  Model() {
    doc.Model.Model.Units.Force = 0;
    doc.Model.Model.Units.Length = 0;
    in.divisions = 1;
    in.linkOffset = 10;
  }
  ModelTables& m() { return doc.Model.Model; }
  // Records are one-based: the count is raised first and the new count is the node's number, which
  // Member and Joint tests refer to. The record is reset before it is filled. The default kind
  // gives no support, so a model needs at least one node of another kind to be built.
  int Node(double x, double y, double z, const char* kind = "自由") {
    const int i = ++m().Nodes.Count;
    m().Nodes.Rec[i] = NodeRecord{};
    m().Nodes.Rec[i].X = x;
    m().Nodes.Rec[i].Y = y;
    m().Nodes.Rec[i].Z = z;
    m().Nodes.Rec[i].SupportKind = kind;
    return i;
  }
  // The casts are needed because int does not convert to int16 inside braces. Numbers are stored
  // unchecked, which lets tests create references to nodes or materials that do not exist.
  int Member(int a, int b, int mat = 1, double angle = 0) {
    const int e = ++m().Elems.Count;
    m().Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat),
                        angle};
    return e;
  }
  // Node1 and Node2 of the joint are not filled here; a test that depends on them sets them on the
  // record afterwards.
  int Joint(double x, double y, double z, const char* pos, const char* rot, const char* frame) {
    const int j = ++m().Joints.Count;
    JointRecord& r = m().Joints.Rec[j];
    r.X = x;
    r.Y = y;
    r.Z = z;
    r.PositionConstraint = pos;
    r.RotationConstraint = rot;
    r.ReferenceFrame = frame;
    return j;
  }
  bool Build() { return BuildAnalysisModel(doc.Model.Model, in, state, an, run); }
  // Index 0 is unused, so the node number is the index itself. at() throws for a number beyond the
  // arrays instead of reading past them.
  std::array<double, 3> At(int node) const {
    const auto k = static_cast<std::size_t>(node);
    return {an.anNodeX.at(k), an.anNodeY.at(k), an.anNodeZ.at(k)};
  }
};

void ExpectAt(const Model& md, int node, std::array<double, 3> want) {
  const auto got = md.At(node);
  for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], kTol) << "node " << node << " component " << c;
}

TEST(AnalysisBuild, DivisionsOneKeepsTheInputNumbering) {
  Model md;
  md.Node(0, 0, 0, "全固定");
  md.Node(4000, 0, 0);
  md.Node(4000, 0, 3000);
  md.Member(1, 2, 1, 15);
  md.Member(2, 3);
  ASSERT_TRUE(md.Build());
  EXPECT_EQ(md.an.anNodeCount, 3);
  EXPECT_EQ(md.an.anElemCount, 2);
  EXPECT_EQ(md.an.anElemNode[1], (std::array<std::int32_t, 2>{1, 2}));
  EXPECT_EQ(md.an.anElemNode[2], (std::array<std::int32_t, 2>{2, 3}));
  EXPECT_EQ(md.an.anElemSource[2], 2);
  EXPECT_EQ(md.an.anElemAngle[1], 15);
  ExpectAt(md, 3, {4000, 0, 3000});
}

TEST(AnalysisBuild, FourDivisionsNumberSegmentNodesMemberByMember) {
  Model md;
  md.in.divisions = 4;
  md.Node(0, 0, 0, "全固定");
  md.Node(4000, 0, 0);
  md.Node(4000, 800, 2000);
  md.Member(1, 2);
  md.Member(2, 3);
  ASSERT_TRUE(md.Build());
  // Each member cut in four adds three nodes, so 3 + 2*3 = 9 nodes and 2*4 = 8 elements. Nodes 4
  // to 6 lie in member 1 and 7 to 9 in member 2.
  EXPECT_EQ(md.an.anNodeCount, 9);
  EXPECT_EQ(md.an.anElemCount, 8);
  EXPECT_EQ(md.an.anNodeTotal, 9);
  ExpectAt(md, 4, {1000, 0, 0});
  ExpectAt(md, 5, {2000, 0, 0});
  ExpectAt(md, 6, {3000, 0, 0});
  // A quarter of the way from (4000, 0, 0) to (4000, 800, 2000) adds 200 in Y and 500 in Z.
  ExpectAt(md, 7, {4000, 200, 500});
  ExpectAt(md, 9, {4000, 600, 1500});
  // Entry 0 is a filler, as elements count from 1. The new nodes are strung between the member's
  // own ends: element 4 closes member 1 at input node 2, and element 5 starts member 2 there.
  const std::array<std::array<std::int32_t, 2>, 9> chain = {
      {{0, 0}, {1, 4}, {4, 5}, {5, 6}, {6, 2}, {2, 7}, {7, 8}, {8, 9}, {9, 3}}};
  for (int e = 1; e <= 8; ++e) {
    EXPECT_EQ(md.an.anElemNode[static_cast<std::size_t>(e)], chain[static_cast<std::size_t>(e)]) << "element " << e;
    EXPECT_EQ(md.an.anElemSource[static_cast<std::size_t>(e)], e <= 4 ? 1 : 2);
    EXPECT_EQ(md.an.anElemSection[static_cast<std::size_t>(e)], 1);
  }
}

TEST(AnalysisBuild, TrussBraceAllTrussAndMaterialZeroAreNotCut) {
  struct Case {
    const char* what;
    int material;
    std::int16_t trussKind;
    std::int16_t allTruss;
    int elems;
  };
  const Case cases[] = {
      {"beam", 1, 0, 0, 4},         {"truss", 1, 1, 0, 1}, {"brace", 1, 2, 0, 1},
      {"all-truss switch", 1, 0, 1, 1}, {"material 0", 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Model md;
    md.in.divisions = 4;
    // Material record 1 is changed in every case, but the last case puts its member on material 0
    // and so does not use it.
    md.m().Materials.Rec[1].TrussKind = c.trussKind;
    md.m().Materials.AllTruss = c.allTruss;
    md.Node(0, 0, 0, "全固定");
    md.Node(4000, 0, 0);
    md.Member(1, 2, c.material);
    ASSERT_TRUE(md.Build()) << c.what;
    EXPECT_EQ(md.an.anElemCount, c.elems) << c.what;
    // Cutting into n elements adds n - 1 nodes: the beam has 2 + 4 - 1 = 5, the uncut members keep
    // their 2.
    EXPECT_EQ(md.an.anNodeCount, 2 + c.elems - 1) << c.what;
    EXPECT_EQ(md.an.anElemSection[1], c.material) << c.what;
  }
}

TEST(AnalysisBuild, JointsAndPinSupportsGetLinkNodesAfterTheSegmentNodes) {
  Model md;
  md.in.divisions = 2;
  md.Node(0, 0, 0, "ﾋﾟﾝ支持");
  md.Node(4000, 0, 0);
  md.Node(8000, 0, 0, "ピン支持");
  md.Member(1, 2);
  md.Member(2, 3);
  md.Joint(4000, 0, 0, "全可動", "全回転", "全体座標");  // passes everything: no links
  md.Joint(4000, 0, 0, "全拘束", "全回転", "全体座標");
  md.Joint(8000, 0, 0, "全可動", "Ｚ回転", "全体座標");
  ASSERT_TRUE(md.Build());
  // Joint 1 leaves everything free and drops out of the list, so it takes no numbers. The pin list
  // holds node numbers, and the half-width and full-width spellings both count as pins.
  EXPECT_EQ(md.state.effectiveJoints, (std::vector<int>{2, 3}));
  EXPECT_EQ(md.state.pinList, (std::vector<int>{1, 3}));
  // 3 input + 2 segment + 12 joint link + 2 pin link nodes.
  EXPECT_EQ(md.an.anNodeCount, 19);
  // Four segments, then 12 elements for each of the two effective joints and one for each pin.
  EXPECT_EQ(md.an.anElemCount, 4 + 24 + 2);
  EXPECT_EQ(md.an.anElemTotal, 30);
  // The first joint link comes after 3 input and 2 segment nodes, hence 6. Two joints with six
  // nodes each put the first pin link at 6 + 12 = 18, and the four segments put the first link
  // element at 5.
  EXPECT_EQ(FirstJointLinkNode(md.m(), md.state), 6);
  EXPECT_EQ(FirstPinLinkNode(md.m(), md.state), 18);
  EXPECT_EQ(FirstLinkElem(md.m(), md.state), 5);
  // Joint 2 in the global frame: +X, +Y, +Z, -X, -Y, -Z at d = 10.
  ExpectAt(md, 6, {4010, 0, 0});
  ExpectAt(md, 7, {4000, 10, 0});
  ExpectAt(md, 8, {4000, 0, 10});
  ExpectAt(md, 9, {3990, 0, 0});
  ExpectAt(md, 10, {4000, -10, 0});
  ExpectAt(md, 11, {4000, 0, -10});
  ExpectAt(md, 12, {8010, 0, 0});
  // A pin's link node is shifted by d along all three axes at once, unlike the joint links, which
  // are shifted along one axis each.
  ExpectAt(md, 18, {10, 10, 10});
  ExpectAt(md, 19, {8010, 10, 10});
  // The model itself is only read.
  EXPECT_EQ(md.m().Nodes.Rec[1].SupportKind, "ﾋﾟﾝ支持");
}

// A message names a node the user knows: the nearer end for a node inside
// a cut member (the start at the middle), the first node of the joint for
// its link nodes, the supported node for the link node of a pin.
TEST(AnalysisBuild, EveryAnalysisNodeStandsForAnInputNode) {
  Model md;
  md.in.divisions = 4;
  md.Node(0, 0, 0, "ピン支持");
  md.Node(4000, 0, 0);
  md.Node(8000, 0, 0);
  // Nodes 2 and 4 share one place, so only the joint's Node1, not the coordinates, can decide
  // which of them its links stand for.
  md.Node(4000, 0, 0);
  md.Member(1, 2);
  md.Member(4, 3);
  md.Joint(4000, 0, 0, "全可動", "全回転", "全体座標");  // no links
  const int joint = md.Joint(4000, 0, 0, "全拘束", "全回転", "全体座標");
  md.m().Joints.Rec[joint].Node1 = 2;
  md.m().Joints.Rec[joint].Node2 = 4;
  ASSERT_TRUE(md.Build());
  ASSERT_EQ(md.an.anNodeCount, 4 + 6 + 6 + 1);
  // Nodes 5 to 7 lie at 1/4, 1/2 and 3/4 of member 1; the middle goes to the start, giving 1, 1,
  // 2. Member 2 runs from node 4 to node 3, hence 4, 4, 3. Node 17 is the last, and 18 must give
  // 0.
  const std::array<int, 19> standsFor = {0, 1, 2, 3, 4,              // the input nodes, and 0 for none
                                         1, 1, 2, 4, 4, 3,           // inside members 1 and 2
                                         2, 2, 2, 2, 2, 2,           // links of the joint
                                         1, 0};                      // link of the pin; beyond the run
  for (int node = 0; node < static_cast<int>(standsFor.size()); ++node) {
    EXPECT_EQ(InputNodeOf(md.m(), md.in, md.state, node), standsFor[static_cast<std::size_t>(node)]) << node;
  }
}

TEST(AnalysisBuild, JointFrameFromAMemberFollowsItsAngleAndTheReversal) {
  const double c30 = std::sqrt(3.0) / 2;
  struct Case {
    const char* what;
    double angle;
    std::int16_t reversal;
    std::array<double, 3> y, z;  // expected local y and z of the frame
  };
  // The member lies along X, so its angle turns y to (0, cos, sin) and z to (0, -sin, cos). The
  // reversal changes the sign of the sine only.
  const Case cases[] = {
      {"angle 0: global axes", 0, 0, {0, 1, 0}, {0, 0, 1}},
      {"angle 30", 30, 0, {0, c30, 0.5}, {0, -0.5, c30}},
      {"angle 30 reversed is -30", 30, 1, {0, c30, -0.5}, {0, 0.5, c30}},
  };
  for (const Case& c : cases) {
    Model md;
    md.m().Materials.AngleReversal = c.reversal;
    md.Node(0, 0, 0, "全固定");
    md.Node(2000, 0, 0);
    md.Node(4000, 0, 0);
    md.Node(6000, 0, 0);
    md.Member(1, 2);
    md.Member(2, 3);
    md.Member(3, 4, 1, c.angle);
    // The joint lies on none of the members, and members 1 and 2 have angle 0. A frame taken from
    // the wrong member would therefore show up as global axes.
    md.Joint(1000, 500, 0, "全拘束", "全拘束", "部材座標:3");
    ASSERT_TRUE(md.Build()) << c.what;
    const double d = md.in.linkOffset;
    SCOPED_TRACE(c.what);
    ExpectAt(md, 5, {1000 + d, 500, 0});
    // At 30 degrees this is (1000, 500 + 8.66, 5). The links start at 5 because four uncut nodes
    // come first.
    ExpectAt(md, 6, {1000, 500 + d * c.y[1], d * c.y[2]});
    ExpectAt(md, 7, {1000, 500 + d * c.z[1], d * c.z[2]});
    ExpectAt(md, 8, {1000 - d, 500, 0});
    ExpectAt(md, 9, {1000, 500 - d * c.y[1], -d * c.y[2]});
    ExpectAt(md, 10, {1000, 500 - d * c.z[1], -d * c.z[2]});
    EXPECT_EQ(md.an.anElemAngle[3], c.reversal ? -c.angle : c.angle);
  }
}

TEST(AnalysisBuild, SignFactorsAreReversedOnlyByTheValueOne) {
  for (std::int16_t setting : {0, 1, 2, -1}) {
    Model md;
    md.in.signs.momentY = setting;
    // momentZ is set against momentY, so exchanging the two factors would be noticed.
    md.in.signs.momentZ = setting == 1 ? 0 : 1;
    md.in.signs.axial = setting;
    md.in.signs.axialColour = setting;
    md.Node(0, 0, 0, "全固定");
    ASSERT_TRUE(md.Build());
    const int want = setting == 1 ? -1 : 1;
    EXPECT_EQ(md.run.runMySign, want) << setting;
    EXPECT_EQ(md.run.runMzSign, -want) << setting;
    EXPECT_EQ(md.run.runAxialSign, want) << setting;
    EXPECT_EQ(md.state.runAxialColourSign, want) << setting;
  }
}

TEST(AnalysisBuild, NoSupportEndsTheRunBeforeTheSegments) {
  Model md;
  md.Node(0, 0, 0);
  md.Node(4000, 0, 0);
  md.Member(1, 2);
  // The mass is a marker: a run that ends early must leave it as it was.
  md.state.totalMass = 12.5;
  EXPECT_FALSE(md.Build());
  EXPECT_EQ(md.run.runState, RunStateCode::NoSupports);
  // An element still at {0, 0} shows that the build stopped before members were turned into
  // elements.
  EXPECT_EQ(md.an.anElemNode[1], (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(md.an.SupportCount(), 0);
  EXPECT_EQ(md.state.totalMass, 12.5);
}

TEST(AnalysisBuild, ReferencesOutsideTheModelAreRefused) {
  struct Case {
    const char* what;
    int start, end, material;
    const char* frame;
  };
  const Case cases[] = {
      {"member on node 0", 0, 2, 1, "全体座標"},
      {"member on a node beyond the count", 1, 3, 1, "全体座標"},
      {"material 201", 1, 2, 201, "全体座標"},
      {"joint on member 5 of 1", 1, 2, 1, "部材座標:5"},
      {"joint reference without a number", 1, 2, 1, "部材座標"},
  };
  for (const Case& c : cases) {
    Model md;
    // Node 1 is supported so that the build does not end early with false for lack of supports; a
    // wrong reference has to throw. Each case has a single wrong entry, the others being valid.
    md.Node(0, 0, 0, "全固定");
    md.Node(4000, 0, 0);
    md.Member(c.start, c.end, c.material);
    md.Joint(0, 0, 0, "全拘束", "全拘束", c.frame);
    EXPECT_THROW(md.Build(), std::out_of_range) << c.what;
  }
}

}  // namespace
}  // namespace frame
