// Models the analysis cannot solve. Each is run after the same pattern was
// solved once, so that a run which ends without results must also drop the
// results of that earlier run and leave the pattern unsolved.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/files/model_files.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

constexpr int kPattern = 4;

// A cantilever of 3000 mm (node 1 fixed, node 2 free) with a tip load, in
// N and mm, solved once.
struct SolvedCantilever {
  FrameDoc doc;
  AnalysisRunState run;
  CalcRun state;

  SolvedCantilever() {
    ModelTables& m = doc.Model.Model;
    m.Patterns.Current = kPattern;
    m.Nodes.Count = 2;
    m.Nodes.Rec[1].SupportKind = "全固定";
    m.Nodes.Rec[2].X = 3000;
    m.Elems.Count = 1;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    MaterialRecord& mat = m.Materials.Rec[1];
    mat.E = 205000;
    mat.Poisson = 0.3;
    mat.A = mat.Ay = mat.Az = 5000;
    mat.IyB = mat.IzB = 1e7;
    mat.IxB = 2e7;
    mat.ZyB = mat.ZzB = mat.ZxB = 1e5;
    mat.Strength = {235, 235, 235, 135, 135};
    m.Patterns.Rec[kPattern].Loads.PointLoad[2] = {0, 0, -1000};
    RunWithoutCheck();
  }

  CalcDataCheck Check() {
    doc.Model.Model.PLoadWork.Loads = doc.Model.Model.Patterns.Rec[kPattern].Loads;
    return CheckCalcData(doc.Model.Model, doc.Model.ClcSet);
  }
  // The driver called as the Calculate command calls it, but also for a
  // model its data check would refuse (the run inputs as for a passed check).
  void RunWithoutCheck() {
    CalcDataCheck check = Check();
    if (!check.Passed) {
      check.MemberLengths.assign(static_cast<std::size_t>(doc.Model.Model.Elems.Count) + 1, 0.0);
      check.LinkOffset = 300;
    }
    run.runStopFlag = 0;
    run.runDispLimit = DisplacementLimit(doc.Model.Model.Units.Length);
    Calc_Zenk_Model(doc.Model, run, MakeCalcInputs(doc.Model.Model, check, 4), state, {});
  }
  bool Solved() const { return doc.Model.Model.Patterns.Rec[kPattern].Solved == 1; }
  bool HoldsResults() const { return doc.Model.Results.Holds(kPattern); }
};

TEST(FailingModels, TheFirstRunSolves) {
  SolvedCantilever f;
  ASSERT_EQ(f.run.runState, RunStateCode::Success) << f.state.error;
  EXPECT_TRUE(f.Solved());
  EXPECT_TRUE(f.HoldsResults());
  EXPECT_LT(f.doc.Model.Results.NodeAt(kPattern, f.doc.Model.Analysis.anRenumNew.at(2)).Dz, 0);
}

// A model without any support ends before the solve with state 5; the
// results of the pattern's earlier run must go with it.
TEST(FailingModels, NoSupportEndsWithStateFiveAndKeepsNoResults) {
  SolvedCantilever f;
  ASSERT_TRUE(f.Solved());
  f.doc.Model.Model.Nodes.Rec[1].SupportKind = "自由";
  ASSERT_TRUE(f.Check().Passed);
  f.RunWithoutCheck();
  EXPECT_EQ(f.run.runState, RunStateCode::NoSupports);
  EXPECT_FALSE(f.Solved());
  EXPECT_FALSE(f.HoldsResults());
  EXPECT_EQ(f.doc.Model.Results.NodeAt(kPattern, 2).Dabs, 0);
}

struct FailingCase {
  const char* name;
  std::function<void(ModelTables&)> edit;
  RunStateCode state;
};

TEST(FailingModels, SingularModelsEndWithStateOneAndKeepNoResults) {
  const std::vector<FailingCase> cases = {
      // Held in Z at both ends only: nothing holds the member along X, nor
      // against turning about Z.
      {"mechanism",
       [](ModelTables& m) {
         m.Nodes.Rec[1].SupportKind = "Ｚ固定";
         m.Nodes.Rec[2].SupportKind = "Ｚ固定";
       },
       RunStateCode::Singular},
      // A node whose only member is a brace: the brace is in compression, is
      // switched off, and the node is left with no stiffness at all.
      {"node left hanging by a switched-off brace",
       [](ModelTables& m) {
         m.Materials.Rec[2] = m.Materials.Rec[1];
         m.Materials.Rec[2].TrussKind = 2;
         m.Nodes.Count = 3;
         m.Nodes.Rec[3].X = 6000;
         m.Elems.Count = 2;
         m.Elems.Rec[2] = {2, 3, 2, 0};
         m.Patterns.Rec[kPattern].Loads.PointLoad[3] = {-1000, 0, 0};
       },
       RunStateCode::Singular},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolvedCantilever f;
    ASSERT_TRUE(f.Solved());
    c.edit(f.doc.Model.Model);
    ASSERT_TRUE(f.Check().Passed) << "the data check lets the model through";
    f.RunWithoutCheck();
    EXPECT_EQ(f.run.runState, c.state);
    EXPECT_GE(f.run.runBadNode, 1);
    EXPECT_LE(f.run.runBadNode, f.doc.Model.Model.Nodes.Count + 3 * f.doc.Model.Model.Elems.Count);
    EXPECT_FALSE(f.Solved());
    EXPECT_FALSE(f.HoldsResults());
    EXPECT_EQ(f.doc.Model.Results.NodeAt(kPattern, 1).Dabs, 0);
  }
}

// The node a singular run names is the input node, as for states 3 and 6.
TEST(FailingModels, SingularRunNamesTheInputNode) {
  SolvedCantilever f;
  ModelTables& m = f.doc.Model.Model;
  m.Materials.Rec[2] = m.Materials.Rec[1];
  m.Materials.Rec[2].TrussKind = 2;
  m.Nodes.Count = 3;
  m.Nodes.Rec[3].X = 6000;
  m.Elems.Count = 2;
  m.Elems.Rec[2] = {2, 3, 2, 0};
  m.Patterns.Rec[kPattern].Loads.PointLoad[3] = {-1000, 0, 0};
  f.RunWithoutCheck();
  ASSERT_EQ(f.run.runState, RunStateCode::Singular);
  // Node 3 is the sixth node in solver order (after node 1, the three
  // segment nodes of member 1 and node 2).
  EXPECT_EQ(f.run.runBadNode, 3);
}

// Two nodes in the same place joined by a member: the data check refuses
// the member as of length 0, and the driver, were it called anyway, ends
// with the zero-length state and keeps nothing.
TEST(FailingModels, CoincidentNodesJoinedByAMember) {
  SolvedCantilever f;
  ASSERT_TRUE(f.Solved());
  ModelTables& m = f.doc.Model.Model;
  m.Nodes.Count = 3;
  m.Nodes.Rec[3].X = 3000;
  m.Elems.Count = 2;
  m.Elems.Rec[2] = {2, 3, 1, 0};
  const CalcDataCheck check = f.Check();
  EXPECT_FALSE(check.Passed);
  EXPECT_EQ(check.Refusal.text, "長さ０の構造要素(2)があります.");

  f.RunWithoutCheck();
  EXPECT_EQ(f.run.runState, RunStateCode::ZeroLength);
  EXPECT_FALSE(f.Solved());
  EXPECT_FALSE(f.HoldsResults());
}

// Values the data check lets through (each positive and within bounds) that
// still make a result or an input of the solver infinite: the run ends in
// the abnormal state that says so, names the row, and keeps no results of
// this or the earlier run, rather than reporting success with infinite
// stresses that no page can show.
TEST(FailingModels, ValuesBeyondTheRangeOfNumbersEndAbnormallyAndKeepNoResults) {
  struct Case {
    const char* name;
    std::function<void(SolvedCantilever&)> edit;
    bool passesCheck;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"section modulus 1E-320",
       [](SolvedCantilever& f) {
         MaterialRecord& mat = f.doc.Model.Model.Materials.Rec[1];
         mat.ZyB = mat.ZzB = mat.ZxB = 1e-320;
       },
       true, "構造要素(1)の応力が数値の範囲を超えました．材料1の断面積と断面係数を確認してください．"},
      // An acceleration typed into the window since the settings were read:
      // the data check takes the settings, the run the typed value.
      {"acceleration typed beyond the check",
       [](SolvedCantilever& f) {
         f.doc.Model.Model.Nodes.Rec[2].Mass = 1e50;
         f.run.runGZ = -1e300;
       },
       true, "節点No2の荷重が数値の範囲を超えました．荷重・質量・密度と加速度(ＧＸ，ＧＹ，ＧＺ)を確認してください．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolvedCantilever f;
    ASSERT_TRUE(f.Solved());
    c.edit(f);
    EXPECT_EQ(f.Check().Passed, c.passesCheck);
    f.RunWithoutCheck();
    EXPECT_EQ(f.run.runState, RunStateCode::NotFinite);
    EXPECT_TRUE(IsAbnormal(f.run.runState));
    EXPECT_EQ(f.state.error, c.error);
    EXPECT_FALSE(f.Solved());
    EXPECT_FALSE(f.HoldsResults());
    EXPECT_FALSE(RunHasResults(f.run.runState));
    const auto message = RunStateMessage(f.run.runState, f.state.error, f.doc.Model.Fault);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->text.find(c.error), std::string::npos) << message->text;
    EXPECT_EQ(message->text.find("メモリ"), std::string::npos) << message->text;
  }
}

// A singular run names the place of the zero pivot as the user knows it,
// with its direction: an input node, or the point of a cut member inside
// it, never a support the member starts from. Which node of a free chain
// meets the zero depends on the order of elimination; the direction and
// the member do not.
struct PlaceCase {
  const char* name;
  std::function<void(ModelTables&)> edit;
  int direction;
  // Where the zero may be met: the input nodes, or inside member 1.
  std::vector<int> nodes;
  bool insideMember;
};

TEST(FailingModels, SingularRunNamesThePlaceAndDirectionOfTheZeroPivot) {
  const std::vector<PlaceCase> cases = {
      // Nothing holds the member along X.
      {"free in X",
       [](ModelTables& m) {
         m.Nodes.Rec[1].SupportKind = "Ｚ固定";
         m.Nodes.Rec[2].SupportKind = "Ｚ固定";
       },
       1, {1, 2}, true},
      // No torsion stiffness: every free point of the member turns about
      // its axis, the points inside it first of all; the fixed node 1 not.
      {"member without torsion stiffness",
       [](ModelTables& m) { m.Materials.Rec[1].IxB = 0; },
       4, {2}, true},
      // Held along X and Z at both ends: the member slides along Y.
      {"mechanism in Y",
       [](ModelTables& m) {
         m.Nodes.Rec[1].SupportKind = "Ｙ解除";
         m.Nodes.Rec[2].SupportKind = "Ｙ解除";
       },
       2, {1, 2}, true},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolvedCantilever f;
    c.edit(f.doc.Model.Model);
    ASSERT_TRUE(f.Check().Passed);
    f.RunWithoutCheck();
    ASSERT_EQ(f.run.runState, RunStateCode::Singular);
    const RunFault& fault = f.doc.Model.Fault;
    EXPECT_TRUE(fault.Holds(kPattern));
    EXPECT_EQ(fault.Direction, c.direction);
    const bool atNode = fault.Member == 0 && std::find(c.nodes.begin(), c.nodes.end(), fault.Node) != c.nodes.end();
    const bool inside = c.insideMember && fault.Member == 1 && fault.Node == 0 && fault.Segment >= 1 &&
                        fault.Segment <= 3 && fault.Segments == 4;
    EXPECT_TRUE(atNode || inside) << "node " << fault.Node << ", member " << fault.Member;
    // The mark stands where the named place is.
    const ModelTables& m = f.doc.Model.Model;
    std::array<double, 3> expected{};
    if (inside) {
      const NodeRecord& a = m.Nodes.Rec[m.Elems.Rec[1].StartNode];
      const NodeRecord& b = m.Nodes.Rec[m.Elems.Rec[1].EndNode];
      const double t = static_cast<double>(fault.Segment) / fault.Segments;
      expected = {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
    } else if (fault.Node >= 1) {
      const NodeRecord& n = m.Nodes.Rec[fault.Node];
      expected = {n.X, n.Y, n.Z};
    }
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(fault.At[k], expected[k], 1e-9) << k;

    const auto message = RunStateMessage(f.run.runState, f.state.error, fault);
    ASSERT_TRUE(message.has_value());
    const std::string place = inside ? "構造要素(1)の節点No1から" + std::to_string(fault.Segment) + "/4の分割点"
                                     : "節点No" + std::to_string(fault.Node);
    const char* const directions[] = {"", "Ｘ方向の変位", "Ｙ方向の変位", "Ｚ方向の変位", "Ｘ軸回りの回転"};
    const std::string line = "\r\n" + place + "の" + directions[c.direction] + "を拘束するものがありません（不安定な構造です）．";
    EXPECT_EQ(message->text.size() - message->text.rfind(line), line.size()) << message->text;
  }
}

// The picture after a refused run rings the place it named in red, with the
// direction beside it, over the model; an edit of the model takes the mark
// away with the run it belongs to.
TEST(FailingModels, ThePictureMarksThePlaceOfTheFault) {
  SolvedCantilever f;
  f.doc.Model.Model.Materials.Rec[1].IxB = 0;
  f.RunWithoutCheck();
  ASSERT_EQ(f.run.runState, RunStateCode::Singular);
  FrameDoc& doc = f.doc;
  DrawInputs in;
  test::UseDesignedPicture(doc, in);
  in.RunState = f.run.runState;
  constexpr platform::VbColor kRed = platform::RGB(255, 0, 0);
  auto redRings = [&](platform::RecordingCanvas& pic) {
    std::vector<platform::CanvasRecord> rings;
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::Circle))
      if (r.color == kRed) rings.push_back(r);
    return rings;
  };
  platform::RecordingCanvas pic(601, 601);
  ASSERT_EQ(RunModelViewPass(pic, doc.Model, doc.Session, doc.View, in).Status, PassStatus::Drawn);
  const std::vector<platform::CanvasRecord> rings = redRings(pic);
  ASSERT_EQ(rings.size(), 2u);
  const DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};
  const PicturePoint at = ctx.P(doc.Model.Fault.At[0], doc.Model.Fault.At[1], doc.Model.Fault.At[2]);
  for (const auto& r : rings) {
    EXPECT_NEAR(r.x1, at.X, 1e-9 * (std::fabs(at.X) + 1));
    EXPECT_NEAR(r.y1, at.Y, 1e-9 * (std::fabs(at.Y) + 1));
    EXPECT_GT(r.radius, 0);
  }
  bool labelled = false;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print))
    labelled = labelled || (r.color == kRed && r.text == "Ｘ軸回りの回転");
  EXPECT_TRUE(labelled);

  ClrCalcFlag(doc.Model, 0);
  platform::RecordingCanvas edited(601, 601);
  RunModelViewPass(edited, doc.Model, doc.Session, doc.View, in);
  EXPECT_TRUE(redRings(edited).empty());
}

}  // namespace
}  // namespace frame
