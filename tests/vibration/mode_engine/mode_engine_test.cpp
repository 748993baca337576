// The engine's refusals, each naming where: a negative node mass by node
// and direction, coincident end nodes by element (of a model the build
// would have refused), a structure held everywhere, a model with nothing
// in it; and the rotations of a node that only truss members join, which
// nothing holds and which are no degrees of freedom; its progress and its
// stop between its steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "tests/vibration/mode_engine/mode_test_models.h"

namespace vibration::mode {
namespace {

using test::Section;
using test::TablesBuilder;

TEST(ModeEngine, RefusalsNameWhere) {
  {
    TablesBuilder b;
    const int top = b.Node(0, 0, 3, "自由", -500);
    b.Member(b.Node(0, 0, 0, "全固定"), top, b.Material(Section{}));
    const EngineRun run = test::Solve(b.Tables(), 2, 3);
    EXPECT_EQ(run.Status, EngineStatus::MassNotPositive);
    EXPECT_EQ(run.Failed.Node, top);
    EXPECT_EQ(run.Failed.Dir, 1);
    EXPECT_EQ(EngineMessage(run), "節点1のX方向の質量が正になりません（負の集中質量を確認してください）。");
  }
  {
    TablesBuilder b;
    const int a = b.Node(0, 0, 0, "全固定"), c = b.Node(0, 0, 3);
    const int mat = b.Material(Section{});
    b.Member(a, c, mat);
    b.Member(c, b.Node(0, 0, 3), mat);
    b.Tables().Nodes[3].Z = 4;
    ModeModelSettings settings;
    settings.Divisions = 1;
    ModeModel model = BuildModeModel(b.Tables(), settings).Model;
    model.Nodes[3] = model.Nodes[2];
    const EngineRun run = RunModeEngine(model, {});
    EXPECT_EQ(run.Status, EngineStatus::ZeroLength);
    EXPECT_EQ(run.FailedElem, 2);
    EXPECT_EQ(EngineMessage(run), "要素 2の両端節点が重なっています！");
  }
  {
    TablesBuilder b;
    b.Member(b.Node(0, 0, 0, "全固定"), b.Node(3, 0, 0, "全固定"), b.Material(Section{}));
    EXPECT_EQ(test::Solve(b.Tables(), 1, 3).Status, EngineStatus::NoFreeDof);
  }
  EXPECT_EQ(RunModeEngine(ModeModel{}, {}).Status, EngineStatus::NoFreeDof) << "a model the build refused";
}

TEST(ModeEngine, RotationsThatNothingHoldsAreNoDegreesOfFreedom) {
  // A two-bar truss: its apex is joined by truss members only.
  TablesBuilder b;
  Section truss;
  truss.TrussKind = 1;
  const int mat = b.Material(truss);
  const int apex = b.Node(2, 0, 2, "自由", 100);
  b.Member(b.Node(0, 0, 0, "ピン支持"), apex, mat);
  b.Member(b.Node(4, 0, 0, "ピン支持"), apex, mat);
  const EngineRun run = test::Solve(b.Tables(), 4, 3);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  for (int d = 4; d <= 6; ++d) {
    EXPECT_NE(std::find_if(run.HeldByNothing.begin(), run.HeldByNothing.end(),
                           [&](const DofRow& r) { return r.Node == apex && r.Dir == d; }),
              run.HeldByNothing.end())
        << "rotation " << d;
  }
  for (const DofRow& r : run.Rows) EXPECT_LE(r.Dir, 3);
  // Out of the truss's plane nothing holds the apex either; in its plane
  // the two bars do.
  EXPECT_EQ(run.MatrixOrder(), 2);
  // The pinned feet turn freely too: ten directions, five of them named.
  EXPECT_EQ(HeldByNothingNote(run),
            "節点1のY方向、節点1のX軸回り、節点1のY軸回り、節点1のZ軸回り、節点2のX軸回り ほか5箇所は"
            "支えるものがないため自由度から除きました。");
  EXPECT_GT(run.Lambda[0], 0);
}

}  // namespace
}  // namespace vibration::mode

namespace vibration::mode {
namespace {

TEST(ModeEngineWatch, TheEngineTellsItsProgressAndStopsBetweenItsSteps) {
  test::TablesBuilder b;
  const int mat = b.Material({});
  b.Member(b.Node(0, 0, 0, "全固定"), b.Node(0, 0, 3, "自由", 1000), mat);
  ModeModelSettings settings;
  settings.Divisions = 4;
  const ModelBuild build = BuildModeModel(b.Tables(), settings);
  ASSERT_EQ(build.Status, ModelStatus::Built);
  EngineInput in;
  in.ModeCount = 3;
  std::vector<int> steps;
  in.Watch.Progress = [&steps](int p) { steps.push_back(p); };
  ASSERT_EQ(RunModeEngine(build.Model, in).Status, EngineStatus::Solved);
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_GT(steps.size(), 3u);
  EXPECT_EQ(steps.back(), 100);
  std::atomic<bool> stop{true};
  in.Watch.Stop = &stop;
  EXPECT_EQ(RunModeEngine(build.Model, in).Status, EngineStatus::Stopped);
}

}  // namespace
}  // namespace vibration::mode
