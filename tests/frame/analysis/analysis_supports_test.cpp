/*
 * Checks how BuildSupports turns the support kind texts of the nodes into support entries, spring
 * entries and the re-solve flag. A test fills the tables of a Supports, calls Build and reads the
 * results from an, state and run. Support and spring lists start at slot 1, as the dofs do. The
 * spring and forced-displacement tables list their nodes by row but keep the values under the node
 * number, so a test fills both.
 */
#include "frame/analysis/analysis_supports.h"

#include <gtest/gtest.h>

#include "frame/document/unit_factors.h"

#include <array>
#include <stdexcept>

namespace frame {
namespace {

using Flags = std::array<std::int32_t, 7>;  // slot 0 unused, dofs 1..6

struct Supports {
  ModelTables m;
  CalcRun state;
  AnalysisModel an;
  AnalysisRunState run;

  int Node(const char* kind) {
    const int i = ++m.Nodes.Count;
    m.Nodes.Rec[i].SupportKind = kind;
    return i;
  }
  bool Build() { return BuildSupports(m, state, an, run); }
};

TEST(AnalysisSupports, KindsDecodeToFlagsInNodeOrder) {
  struct Case {
    const char* kind;
    bool entry;
    Flags flags;
    bool oneWay;
  };
  // The 解除 kinds free one displacement of a pin, while the 回転 kinds free the named rotations of a
  // full fixing. One-way kinds ending in 自由 start with X, Y and Z held, those ending in 固定 with
  // just their own axis. An empty text still makes an entry, one without restraints.
  const Case cases[] = {
      {"自由", false, {}, false},
      {"全固定", true, {0, 1, 1, 1, 1, 1, 1}, false},
      {"ピン支持", true, {0, 1, 1, 1, 0, 0, 0}, false},
      {"ﾋﾟﾝ支持", true, {0, 1, 1, 1, 0, 0, 0}, false},
      {"Ｚ解除", true, {0, 1, 1, 0, 0, 0, 0}, false},
      {"Ｘ解除", true, {0, 0, 1, 1, 0, 0, 0}, false},
      {"Ｙ固定", true, {0, 0, 1, 0, 0, 0, 0}, false},
      {"Ｘ回転", true, {0, 1, 1, 1, 0, 1, 1}, false},
      {"ＸＹ回転", true, {0, 1, 1, 1, 0, 0, 1}, false},
      {"ＹＺ回転", true, {0, 1, 1, 1, 1, 0, 0}, false},
      {"XY回転", true, {}, false},  // the joint spelling restrains nothing as a support
      {"", true, {}, false},
      {"Ｚ＋自由", true, {0, 1, 1, 1, 0, 0, 0}, true},
      {"Ｘ－自由", true, {0, 1, 1, 1, 0, 0, 0}, true},
      {"Ｚ＋固定", true, {0, 0, 0, 1, 0, 0, 0}, true},
      {"Ｙ－固定", true, {0, 0, 1, 0, 0, 0, 0}, true},
      {"Ｘ＋固定", true, {0, 1, 0, 0, 0, 0, 0}, true},
      {"Ｚ＋", false, {}, false},  // a sign in second place that fits no one-way kind
  };
  // The case stands between a free node and a fixed one, so its entry, if there is one, must be
  // the first and node 3 the last.
  for (const Case& c : cases) {
    Supports s;
    s.Node("自由");
    const int node = s.Node(c.kind);
    s.Node("全固定");
    ASSERT_TRUE(s.Build()) << c.kind;
    ASSERT_EQ(s.an.SupportCount(), c.entry ? 2 : 1) << c.kind;
    EXPECT_EQ(s.an.SpringCount(), 0) << c.kind;
    if (c.entry) {
      EXPECT_EQ(s.an.anSupportNode[1], node) << c.kind;
      EXPECT_EQ(s.an.anSupportFlag[1], c.flags) << c.kind;
      EXPECT_EQ(s.an.anSupportValue[1], (std::array<double, 7>{})) << c.kind;
    }
    EXPECT_EQ(s.an.anSupportNode[static_cast<std::size_t>(s.an.SupportCount())], 3) << c.kind;
    // A one-way kind asks for a re-solve already while the supports are built.
    EXPECT_EQ(s.state.reSolveNeeded, c.oneWay) << c.kind;
  }
}

TEST(AnalysisSupports, OnlyFreeNodesEndTheRunWithStateFive) {
  Supports none;
  none.Node("自由");
  none.Node("自由");
  // Slot 0 is unused, so this is one old entry. Build must drop it, or the model would seem to
  // have a support.
  none.an.anSupportNode = {0, 7};  // left by an earlier run
  EXPECT_FALSE(none.Build());
  EXPECT_EQ(none.run.runState, RunStateCode::NoSupports);

  Supports spring;
  spring.Node("自由");
  const int n = spring.Node("バネ支持");
  spring.m.Springs.Count = 1;
  spring.m.Springs.EntryNode[1] = static_cast<std::int16_t>(n);
  // K is stored under the node number, whereas EntryNode is stored by row.
  spring.m.Springs.K[n] = {100, 200, 500};
  EXPECT_TRUE(spring.Build());
  EXPECT_EQ(spring.run.runState, RunStateCode::Success);
  // A spring alone is enough to let the run go on, although no support entry exists.
  EXPECT_EQ(spring.an.SupportCount(), 0);
  ASSERT_EQ(spring.an.SpringCount(), 1);
  EXPECT_EQ(spring.an.anSpringNode[1], n);
  // The constants go in negated, 100 as -100, in dofs 1 to 3 for a spring support.
  EXPECT_EQ(spring.an.anSpringK[1], (std::array<double, 7>{0, -100, -200, -500, 0, 0, 0}));
  EXPECT_EQ(spring.an.anSpringRhs[1], (std::array<double, 7>{}));
}

TEST(AnalysisSupports, ColumnBaseIsPinnedAndHeldByRotationalSprings) {
  Supports s;
  s.Node("自由");
  const int n = s.Node("柱脚");
  s.m.RotSprings.Count = 1;
  s.m.RotSprings.EntryNode[1] = static_cast<std::int16_t>(n);
  s.m.RotSprings.K[n] = {3e5, 4e5, 5e5};
  ASSERT_TRUE(s.Build());
  ASSERT_EQ(s.an.SupportCount(), 1);
  // One column base gives two things: a support entry holding the displacements, and a spring
  // entry whose constants sit in dofs 4 to 6.
  EXPECT_EQ(s.an.anSupportFlag[1], (Flags{0, 1, 1, 1, 0, 0, 0}));
  ASSERT_EQ(s.an.SpringCount(), 1);
  EXPECT_EQ(s.an.anSpringNode[1], n);
  EXPECT_EQ(s.an.anSpringK[1], (std::array<double, 7>{0, 0, 0, 0, -3e5, -4e5, -5e5}));
  EXPECT_FALSE(s.state.reSolveNeeded);
}

TEST(AnalysisSupports, SpringNodeWithoutATableRowIsRefused) {
  Supports s;
  s.Node("バネ支持");
  // The table has no row for the node, and this must end in an exception rather than in a spring
  // of zero stiffness.
  EXPECT_THROW(s.Build(), std::out_of_range);
}

TEST(AnalysisSupports, ForcedDisplacementTextsInDisplayUnits) {
  struct Case {
    const char* what;
    UnitCodes units;
    std::array<std::string, 6> texts;
    Flags flags;
    std::array<double, 7> values;
  };
  // Degrees per radian, so a text of 1 degree must be stored as 1 / deg, about 0.01745 rad.
  const double deg = 180 / 3.14159265358979;
  // An empty text leaves its dof free, while "0" holds it at zero, so the flag and the value have
  // to be checked separately.
  const Case cases[] = {
      {"all empty: free", {0, 0, 0, 0}, {"", "", "", "", "", ""}, {}, {}},
      {"DfZ 0 holds Z only", {0, 0, 0, 0}, {"", "", "0", "", "", ""}, {0, 0, 0, 1, 0, 0, 0}, {}},
      {"mm and degrees, length in mm",
       {0, 0, 0, 0},
       {"2.5", "", "", "", "1", ""},
       {0, 1, 0, 0, 0, 1, 0},
       {0, 2.5, 0, 0, 0, 1 / deg, 0}},
      {"cm display, length in m: 5 cm is 0.05 m; radians stay",
       {3, 2, 2, 0},
       {"", "", "-5", "0.002", "", ""},
       {0, 0, 0, 1, 1, 0, 0},
       {0, 0, 0, -0.05, 0.002, 0, 0}},
      {"cm display, length in mm: 1 cm is 10 mm", {1, 0, 0, 0}, {"1", "", "", "", "", ""}, {0, 1, 0, 0, 0, 0, 0},
       {0, 10, 0, 0, 0, 0, 0}},
      {"a text without a number prescribes 0", {0, 0, 0, 0}, {"abc", "", "", "", "", ""}, {0, 1, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    Supports s;
    s.m.Units = c.units;
    const int n = s.Node("強制変位");
    s.m.Kyousei.Count = 1;
    s.m.Kyousei.EntryNode[1] = static_cast<std::int16_t>(n);
    s.m.Kyousei.Values[n] = c.texts;
    ASSERT_TRUE(s.Build()) << c.what;
    // The entry is made even when no text is filled in; its flags are then zero.
    ASSERT_EQ(s.an.SupportCount(), 1) << c.what;
    EXPECT_EQ(s.an.anSupportFlag[1], c.flags) << c.what;
    for (std::size_t j = 1; j <= 6; ++j) {
      EXPECT_NEAR(s.an.anSupportValue[1][j], c.values[j], 1e-12) << c.what << " dof " << j;
    }
  }
  // 1 degree is about 0.01745 rad.
  EXPECT_NEAR(1 / RotFactor(UnitCodes{0, 0, 0, 0}), 0.0174533, 1e-7);
}

TEST(AnalysisSupports, HalfWidthPinNameIsWrittenBack) {
  NodeTable nodes;
  nodes.Count = 3;
  nodes.Rec[1].SupportKind = "ﾋﾟﾝ支持";
  nodes.Rec[2].SupportKind = "ピン支持";
  nodes.Rec[3].SupportKind = "ﾋﾟﾝ支持";
  // The result counts the names changed, so node 2, which already has the full-width name, is not
  // included.
  EXPECT_EQ(NormalizePinSupportNames(nodes), 2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(nodes.Rec[i].SupportKind, "ピン支持");
}

}  // namespace
}  // namespace frame
