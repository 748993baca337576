// The ways of solving a model: pivot after pivot on one thread with a new
// band for every solve, and by panels of pivots on several threads with the
// factors of an earlier pattern kept for every pattern of the same
// stiffness. Whole continuous calculations are run each way and every
// displacement, force, stress and reaction must come out with the same bits.

#include "frame/analysis/solver_workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "tests/support/child_under_limit.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using Zenk3D_Engine::SolverOptions;
using Zenk3D_Engine::SolverWorkspace;
using Zenk3D_Engine::WorkspaceOf;
using Elimination = SolverOptions::Elimination;

// ---- Models -----------------------------------------------------------------

struct Model {
  std::unique_ptr<FrameDoc> doc = std::make_unique<FrameDoc>();
  int divisions = 4;
  std::vector<int> patterns;

  ModelTables& M() { return doc->Model.Model; }
  int Node(double x, double y, double z, const std::string& kind = "自由") {
    const int n = ++M().Nodes.Count;
    NodeRecord& r = M().Nodes.Rec[n];
    r.X = x;
    r.Y = y;
    r.Z = z;
    r.SupportKind = kind;
    return n;
  }
  int Member(int a, int b, int material = 1, double angle = 0) {
    const int e = ++M().Elems.Count;
    M().Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(material),
                        angle};
    return e;
  }
  PatternLoads& Loads(int p) { return M().Patterns.Rec[p].Loads; }
};

void Steel(MaterialRecord& m, double a, double iy, double iz, double ix, int trussKind = 0) {
  benchframe::SetSection(m, a, iy, iz, ix);
  m.TrussKind = static_cast<std::int16_t>(trussKind);
}

// The sample model of the program folder, with a load of its own in four
// more patterns.
Model Sample() {
  Model s;
  ReadDataFile(s.doc->Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  for (int p = 2; p <= 5; ++p) {
    s.Loads(p).PointLoad[2] = {2500.0 * p, -700.0 * p, 0};
    s.Loads(p).PointLoad[3] = {0, 300.0 * p, -5000};
    s.Loads(p).DistLoad[2] = {0, 0, -3.0 * p};
  }
  s.patterns = {1, 2, 3, 4, 5};
  return s;
}

// A beam of three spans along X on one-way supports that hold a push and
// let go of a pull: fixed at its start, "Ｚ＋自由" at the first and third
// inner supports, a pin support between them, the far end fixed, settling
// and turning (a prescribed rotation moves its coupling to the settlement
// into the right-hand side), a column with a spring at its top on the pin support and a pin
// joint in the middle span. Odd patterns push down, even ones lift the
// outer spans.
Model OneWaySupports() {
  Model s;
  Steel(s.M().Materials.Rec[1], 6000, 8e7, 2e7, 4e5);
  const double L = 4000;
  const int n1 = s.Node(0, 0, 0, "全固定");
  const int n2 = s.Node(L, 0, 0, "Ｚ＋自由");
  const int j1 = s.Node(1.5 * L, 0, 0);
  const int j2 = s.Node(1.5 * L, 0, 0);
  const int n3 = s.Node(2 * L, 0, 0, "ピン支持");
  const int n4 = s.Node(3 * L, 0, 0, "Ｚ＋自由");
  const int n5 = s.Node(2 * L, 0, 3000, "バネ支持");
  const int n6 = s.Node(4 * L, 0, 0, "強制変位");
  s.Member(n1, n2);
  s.Member(n2, j1);
  s.Member(j2, n3);
  s.Member(n3, n4, 1, 30);
  s.Member(n4, n6);
  s.Member(n3, n5);
  SpringTable& springs = s.M().Springs;
  springs.Count = 1;
  springs.EntryNode[1] = static_cast<std::int16_t>(n5);
  springs.K[n5] = {50, 80, 0};
  KyouseiTable& forced = s.M().Kyousei;
  forced.Count = 1;
  forced.EntryNode[1] = static_cast<std::int16_t>(n6);
  forced.Values[n6] = {"0", "0", "-2.5", "0", "0.002", "0"};
  SetugouTable& joints = s.M().Joints;
  joints.Count = 1;
  joints.Rec[1].Node1 = static_cast<std::int16_t>(j1);
  joints.Rec[1].Node2 = static_cast<std::int16_t>(j2);
  joints.Rec[1].X = 1.5 * L;
  for (int p = 1; p <= 6; ++p) {
    const double sign = p % 2 == 1 ? -1.0 : 1.0;
    s.Loads(p).DistLoad[1] = {0, 0, sign * (4.0 + p)};
    s.Loads(p).DistLoad[5] = {0, 0, sign * 6.0};
    s.Loads(p).DistLoad[3] = {0, 0, -2.0};
    s.Loads(p).PointLoad[n5] = {1000.0 * p, -400, 0};
    s.patterns.push_back(p);
  }
  return s;
}

// Two stories of three bays in the XZ plane, fixed at the base, with
// crossed braces that carry tension only; the lateral load turns from one
// side to the other with the pattern, so each pattern switches off its own
// compressed braces.
Model TensionOnlyBraces() {
  Model s;
  Steel(s.M().Materials.Rec[1], 9000, 2e8, 4e7, 1e6);
  Steel(s.M().Materials.Rec[2], 1500, 1e5, 1e5, 1e4, 2);
  const double W = 5000, H = 3500;
  int node[4][3];
  for (int k = 0; k <= 2; ++k)
    for (int i = 0; i <= 3; ++i) node[i][k] = s.Node(i * W, 0, k * H, k == 0 ? "全固定" : "自由");
  for (int k = 1; k <= 2; ++k)
    for (int i = 0; i <= 3; ++i) {
      s.Member(node[i][k - 1], node[i][k]);
      if (i < 3) {
        s.Member(node[i][k], node[i + 1][k]);
        s.Member(node[i][k - 1], node[i + 1][k], 2);
        s.Member(node[i + 1][k - 1], node[i][k], 2);
      }
    }
  for (int p = 1; p <= 6; ++p) {
    const double push = (p % 3 == 0 ? -1.0 : 1.0) * 8000.0 * p;
    s.Loads(p).PointLoad[node[0][2]] = {push, 0, -2000};
    s.Loads(p).PointLoad[node[3][1]] = {push / 2, 0, 0};
    s.patterns.push_back(p);
  }
  return s;
}

// The benchmark's frame of 999 members at a low accuracy (two segments per
// member).
Model AtTheTableBounds() {
  Model s;
  s.doc = benchframe::BuildFrame({2, 4, 27});
  s.divisions = 2;
  s.patterns = {1, 13, 26, 38};
  return s;
}

// ---- Running ----------------------------------------------------------------

struct PatternRun {
  RunStateCode state = RunStateCode::Success;
  int reSolvePasses = 0;
  std::vector<int> progress;
};

// The Calculate command of the current pattern, as the continuous
// calculation presses it.
PatternRun Calculate(Model& s, int pattern, AnalysisRunState& run, const std::function<void(int)>& onProgress = {}) {
  ModelTables& m = s.M();
  m.Patterns.Current = static_cast<std::int16_t>(pattern);
  m.PLoadWork.Loads = m.Patterns.Rec[pattern].Loads;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[pattern].InclinedBasis;
  const CalcDataCheck check = CheckCalcData(m, s.doc->Model.ClcSet);
  EXPECT_TRUE(check.Passed) << check.Refusal.text;
  run.runStopFlag = 0;
  run.runDispLimit = DisplacementLimit(m.Units.Length);
  run.runGZ = -1;
  run.batchStep = static_cast<std::int16_t>(pattern);
  PatternRun out;
  CalcRun state;
  Calc_Zenk_Model(s.doc->Model, run, MakeCalcInputs(m, check, s.divisions), state, [&](int v) {
    out.progress.push_back(v);
    if (onProgress) onProgress(v);
  });
  out.state = run.runState;
  out.reSolvePasses = state.reSolvePasses;
  return out;
}

std::vector<PatternRun> CalculateAll(Model& s, const SolverOptions& options) {
  WorkspaceOf(s.doc->Model).options = options;
  AnalysisRunState run;
  run.batchMode = -1;
  std::vector<PatternRun> runs;
  for (int p : s.patterns) runs.push_back(Calculate(s, p, run));
  return runs;
}

template <typename T>
::testing::AssertionResult SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " entries against " << b.size();
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return ::testing::AssertionFailure() << "entry " << i << " differs";
  return ::testing::AssertionSuccess();
}

// Every result of every pattern, to the bit.
void ExpectSameResults(const FrameDoc& reference, const FrameDoc& other) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    EXPECT_EQ(reference.Model.Model.Patterns.Rec[p].Solved, other.Model.Model.Patterns.Rec[p].Solved);
    const PatternResults& a = reference.Model.Results.Of(p);
    const PatternResults& b = other.Model.Results.Of(p);
    EXPECT_TRUE(SameBits(a.Node, b.Node)) << "displacements and reactions";
    EXPECT_TRUE(SameBits(a.Elem, b.Elem)) << "end forces, stresses and safety factors";
    EXPECT_EQ(a.ElemSection, b.ElemSection) << "braces switched off";
    EXPECT_EQ(a.Basis, b.Basis);
  }
  EXPECT_EQ(reference.Model.Analysis, other.Model.Analysis);
}

const SolverOptions kRowByRowAlone{Elimination::RowByRow, 1, false};

// ---- The same bits every way ------------------------------------------------

// Which patterns of a model re-solve after releasing supports or switching
// off braces: a re-solve factorises its own stiffness, and the kept factors
// then belong to it.
enum class ReSolves { None, Some, All };

struct ModelCase {
  const char* name;
  Model (*build)();
  ReSolves reSolves;
};

struct Way {
  const char* name;
  SolverOptions options;
};

class EveryWay : public ::testing::TestWithParam<ModelCase> {};

TEST_P(EveryWay, GivesTheSameBitsAsRowByRowWithoutKeptFactors) {
  const ModelCase& c = GetParam();
  Model reference = c.build();
  const std::vector<PatternRun> expected = CalculateAll(reference, kRowByRowAlone);
  int reSolved = 0;
  for (const PatternRun& r : expected) {
    ASSERT_EQ(r.state, RunStateCode::Success);
    reSolved += r.reSolvePasses > 0 ? 1 : 0;
  }
  const int patterns = static_cast<int>(expected.size());
  switch (c.reSolves) {
    case ReSolves::None: EXPECT_EQ(reSolved, 0); break;
    case ReSolves::Some:
      EXPECT_GT(reSolved, 0);
      EXPECT_LT(reSolved, patterns);
      break;
    case ReSolves::All: EXPECT_EQ(reSolved, patterns); break;
  }
  const std::int64_t alone = WorkspaceOf(reference.doc->Model).Eliminations();

  for (const Way& way : {Way{"panels on three threads", {Elimination::ByPanels, 3, true}},
                         Way{"panels on one thread", {Elimination::ByPanels, 1, true}},
                         Way{"as the program chooses", {}}}) {
    SCOPED_TRACE(way.name);
    Model s = c.build();
    const std::vector<PatternRun> runs = CalculateAll(s, way.options);
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].state, expected[i].state);
      EXPECT_EQ(runs[i].reSolvePasses, expected[i].reSolvePasses);
    }
    ExpectSameResults(*reference.doc, *s.doc);
    // The kept factors served: without any re-solve one elimination does
    // for every pattern, and a pattern that holds needs none after one that
    // holds.
    const std::int64_t eliminations = WorkspaceOf(s.doc->Model).Eliminations();
    switch (c.reSolves) {
      case ReSolves::None: EXPECT_EQ(eliminations, 1); break;
      case ReSolves::Some: EXPECT_LT(eliminations, alone); break;
      case ReSolves::All: EXPECT_LE(eliminations, alone); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryWay,
                         ::testing::Values(ModelCase{"Sample", Sample, ReSolves::None},
                                           ModelCase{"OneWaySupports", OneWaySupports, ReSolves::Some},
                                           ModelCase{"TensionOnlyBraces", TensionOnlyBraces, ReSolves::All},
                                           ModelCase{"AtTheTableBounds", AtTheTableBounds, ReSolves::None}),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return std::string(i.param.name); });

// ---- When the kept factors serve ------------------------------------------

// An edit of the model made straight in its tables, without the edit
// commands that drop the kept factors: the solver's own inputs must tell it
// whether the factors still serve.
struct Edit {
  const char* name;
  std::function<void(Model&)> apply;
  bool sameStiffness;
};

class KeptFactors : public ::testing::TestWithParam<Edit> {};

TEST_P(KeptFactors, ServeOnlyTheSameStiffness) {
  const Edit& edit = GetParam();
  Model s = OneWaySupports();
  AnalysisRunState run;
  WorkspaceOf(s.doc->Model).options = {Elimination::ByPanels, 2, true};
  ASSERT_EQ(Calculate(s, 1, run).state, RunStateCode::Success);
  const std::int64_t before = WorkspaceOf(s.doc->Model).Eliminations();

  edit.apply(s);
  ASSERT_EQ(Calculate(s, 1, run).state, RunStateCode::Success);
  EXPECT_EQ(WorkspaceOf(s.doc->Model).Eliminations() - before, edit.sameStiffness ? 0 : 1);

  // A document that never solved before gives the same bits.
  Model fresh = OneWaySupports();
  edit.apply(fresh);
  WorkspaceOf(fresh.doc->Model).options = kRowByRowAlone;
  AnalysisRunState freshRun;
  ASSERT_EQ(Calculate(fresh, 1, freshRun).state, RunStateCode::Success);
  ExpectSameResults(*fresh.doc, *s.doc);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, KeptFactors,
    ::testing::Values(
        Edit{"NothingChanged", [](Model&) {}, true},
        Edit{"PointLoad", [](Model& s) { s.Loads(1).PointLoad[2] = {0, 500, -9000}; }, true},
        Edit{"NodeMass", [](Model& s) { s.M().Nodes.Rec[5].Mass = 800; }, true},
        Edit{"ForcedDisplacementValue", [](Model& s) { s.M().Kyousei.Values[8][2] = "4"; }, true},
        Edit{"ForcedDisplacementNewDof", [](Model& s) { s.M().Kyousei.Values[8][2] = ""; }, false},
        Edit{"NodeMoved", [](Model& s) { s.M().Nodes.Rec[7].Z = 3200; }, false},
        Edit{"Modulus", [](Model& s) { s.M().Materials.Rec[1].E = 206000; }, false},
        Edit{"SecondMoment", [](Model& s) { s.M().Materials.Rec[1].IzB = 2.1e7; }, false},
        Edit{"SupportKind", [](Model& s) { s.M().Nodes.Rec[1].SupportKind = "ピン支持"; }, false},
        Edit{"SpringConstant", [](Model& s) { s.M().Springs.K[7] = {50, 81, 0}; }, false},
        Edit{"MemberAngle", [](Model& s) { s.M().Elems.Rec[4].Angle = 45; }, false},
        Edit{"JointRotations", [](Model& s) { s.M().Joints.Rec[1].RotationConstraint = "全拘束"; }, false},
        Edit{"Accuracy", [](Model& s) { s.divisions = 8; }, false},
        Edit{"EditCommand", [](Model& s) { ClrCalcFlag(s.doc->Model, 1); }, false}),
    [](const ::testing::TestParamInfo<Edit>& i) { return std::string(i.param.name); });

// A model read from a file drops the factors of the one before, even when
// it is the same.
TEST(KeptFactors, AReadModelFactorisesAgain) {
  Model s = Sample();
  AnalysisRunState run;
  ASSERT_EQ(Calculate(s, 1, run).state, RunStateCode::Success);
  ASSERT_EQ(Calculate(s, 2, run).state, RunStateCode::Success);
  EXPECT_EQ(WorkspaceOf(s.doc->Model).Eliminations(), 1);
  ReadDataFile(s.doc->Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  ASSERT_EQ(Calculate(s, 1, run).state, RunStateCode::Success);
  EXPECT_EQ(WorkspaceOf(s.doc->Model).Eliminations(), 2);
}

// A copy of a model starts without the solver's arrays and factors.
TEST(KeptFactors, ACopiedModelKeepsNone) {
  Model s = Sample();
  AnalysisRunState run;
  ASSERT_EQ(Calculate(s, 1, run).state, RunStateCode::Success);
  ASSERT_TRUE(s.doc->Model.Solver.workspace);
  const FrameModel copy = s.doc->Model;
  EXPECT_FALSE(copy.Solver.workspace);
}

// ---- Progress and stop on several threads -----------------------------------

TEST(PanelsOnThreads, ReportTheProgressOfRowByRowAndStopWithNothingKept) {
  const auto runOnce = [](const SolverOptions& options, int stopAt) {
    Model s = AtTheTableBounds();
    WorkspaceOf(s.doc->Model).options = options;
    AnalysisRunState run;
    int seen = 0;
    PatternRun r = Calculate(s, 1, run, [&](int) {
      if (++seen == stopAt) run.runStopFlag = 1;
    });
    return std::make_pair(std::move(s), r);
  };
  const SolverOptions threaded{Elimination::ByPanels, 3, true};
  auto [rowByRow, expected] = runOnce(kRowByRowAlone, 0);
  auto [panels, seen] = runOnce(threaded, 0);
  ASSERT_EQ(expected.state, RunStateCode::Success);
  EXPECT_EQ(seen.progress, expected.progress);

  // Stopped at the step bar's 50, inside the elimination (after the
  // solver's first point, 10).
  const auto solver = std::find(expected.progress.begin(), expected.progress.end(), 10);
  const auto inside = std::find(solver, expected.progress.end(), 50);
  ASSERT_NE(inside, expected.progress.end());
  const auto at = inside - expected.progress.begin() + 1;
  auto [stopped, r] = runOnce(threaded, static_cast<int>(at));
  EXPECT_EQ(r.progress.size(), static_cast<std::size_t>(at));
  EXPECT_EQ(stopped.doc->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_FALSE(stopped.doc->Model.Results.Holds(1));
  // The half-eliminated band is not taken for factors: the next run
  // eliminates again and gives the same bits.
  const std::int64_t before = WorkspaceOf(stopped.doc->Model).Eliminations();
  AnalysisRunState run;
  ASSERT_EQ(Calculate(stopped, 1, run).state, RunStateCode::Success);
  EXPECT_EQ(WorkspaceOf(stopped.doc->Model).Eliminations(), before + 1);
  ExpectSameResults(*rowByRow.doc, *stopped.doc);
}

// ---- Short of threads -------------------------------------------------------

// A limit of the address space that leaves no room for a thread's stack:
// the elimination by panels asked for three threads runs on the calling
// thread and gives every pattern's results to the bit, without a hang, a
// stop or an error.
TEST(PanelsOnThreads, UnderALimitThatStartsNoThreadGiveTheSameBits) {
  Model reference = Sample();
  const std::vector<PatternRun> expected = CalculateAll(reference, kRowByRowAlone);
  const testsupport::ChildEnd end = testsupport::RunInChild([&] {
    const testsupport::NoRoomForThreads limits;
    if (testsupport::ThreadStarts()) return 1;
    Model s = Sample();
    const std::vector<PatternRun> runs = CalculateAll(s, {Elimination::ByPanels, 3, true});
    if (runs.size() != expected.size()) return 2;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].state != RunStateCode::Success || expected[i].state != RunStateCode::Success) return 3;
    }
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      const PatternResults& a = reference.doc->Model.Results.Of(p);
      const PatternResults& b = s.doc->Model.Results.Of(p);
      if (!SameBits(a.Node, b.Node) || !SameBits(a.Elem, b.Elem)) return 4;
    }
    return 0;
  });
  EXPECT_TRUE(end.Ok()) << end.Text();
}

}  // namespace
}  // namespace frame
