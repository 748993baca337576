// The mode program's analysis model: counts and numbering, supports (the
// one-way kinds hold their axis, unknown kinds are warned about), the
// joints' massless links, member axes as the frame program turns them, and
// frequencies that do not depend on the units the structure was typed in.

#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering/local_axes.h"
#include "frame/document/frame_doc.h"
#include "frame/input/unit_change.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "tests/vibration/vib_frame_sample.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/exchange/vib_support_kinds.h"

namespace vibration::mode {
namespace {

using test::Section;
using test::TablesBuilder;

ModelBuild Build(const VibStructTables& t, int divisions) {
  ModeModelSettings s;
  s.Divisions = divisions;
  s.NodeMasses = test::NodeMassesOf(t);
  return BuildModeModel(t, s);
}

TEST(ModeModel, CountsAndNumbering) {
  // Three members, one of them a truss member, four divisions and one
  // pinned joint: six interior nodes, then the joint's six, twelve links.
  TablesBuilder b;
  const int n1 = b.Node(0, 0, 0, "全固定"), n2 = b.Node(0, 0, 4000), n3 = b.Node(6000, 0, 4000),
            n4 = b.Node(6000, 0, 4000), n5 = b.Node(6000, 0, 0, "ピン支持");
  b.Tables().ForceUnitCode = 0;
  b.Tables().LengthUnitCode = 0;
  const int beam = b.Material(Section{2.1e4});
  Section truss{2.1e4};
  truss.TrussKind = 1;
  const int bar = b.Material(truss);
  b.Member(n1, n2, beam);
  b.Member(n2, n3, beam);
  b.Member(n4, n5, bar);
  b.Joint(n3, n4, "ピン接合");
  const ModelBuild build = Build(b.Tables(), 4);
  ASSERT_EQ(build.Status, ModelStatus::Built);
  const ModeModel& m = build.Model;
  EXPECT_EQ(m.NodeCount(), 5 + 6 + 6);
  EXPECT_EQ(m.ElemCount(), 3 + 6 + 12);
  EXPECT_NEAR(m.JointOffset, 400, 1e-9);
  // Interior nodes of member 1 come first, along it from its start.
  EXPECT_NEAR(m.Nodes[6].Z, 1.0, 1e-12);
  EXPECT_NEAR(m.Nodes[8].Z, 3.0, 1e-12);
  EXPECT_NEAR(m.Nodes[9].X, 1.5, 1e-12);
  EXPECT_EQ(m.Elems[1].Node1, n1);
  EXPECT_EQ(m.Elems[4].Node2, n2);
  EXPECT_EQ(m.Elems[9].Kind, ElemKind::Truss);
  // The joint's nodes around its position, in +X, +Y, +Z, -X, -Y, -Z.
  EXPECT_NEAR(m.Nodes[12].X, 6.4, 1e-12);
  EXPECT_NEAR(m.Nodes[17].Z, 3.6, 1e-12);
  EXPECT_EQ(m.Elems[10].Kind, ElemKind::RigidLink);
  EXPECT_EQ(m.Elems[10].Node1, n3);
  EXPECT_EQ(m.Elems[11].Kind, ElemKind::PinLink);
  EXPECT_EQ(m.Elems[11].Node1, n4);
  // SI values: E 2.1e4 kgf/mm² in N/m², sections from mm, links massless.
  EXPECT_NEAR(m.Mats[beam].E / (2.1e4 * 9.80665e6), 1, 1e-15);
  EXPECT_NEAR(m.Mats[beam].A, 0.01, 1e-18);
  EXPECT_EQ(m.Mats[bar].IyB, 0);
  EXPECT_EQ(m.Mats[m.MaterialCount + kRigidLinkRow].Density, 0);
  EXPECT_EQ(m.Mats[m.MaterialCount + kPinLinkRow].IyB, 0);
  EXPECT_GT(m.Mats[m.MaterialCount + kRigidLinkRow].IyB, 1e3 * m.Mats[beam].IyB);
}

TEST(ModeModel, SupportsAndTheirWarnings) {
  struct Case {
    const char* kind;
    std::array<bool, 6> fixed;
    bool spring, warned;
  };
  const Case cases[] = {
      {"全固定", {1, 1, 1, 1, 1, 1}, false, false}, {"ﾋﾟﾝ支持", {1, 1, 1, 0, 0, 0}, false, false},
      {"Ｘ＋自由", {1, 0, 0, 0, 0, 0}, false, false}, {"Ｙ－固定", {0, 1, 0, 0, 0, 0}, false, false},
      {"Ｚ＋固定", {0, 0, 1, 0, 0, 0}, false, false}, {"ＸＺ回転", {1, 1, 1, 0, 1, 0}, false, false},
      {"柱脚", {1, 1, 1, 0, 0, 0}, true, false},      {"支持なし?", {0, 0, 0, 0, 0, 0}, false, true},
  };
  for (const Case& c : cases) {
    TablesBuilder b;
    const int base = b.Node(0, 0, 0, "全固定");
    const int n = b.Node(3, 0, 0, c.kind);
    b.Tables().RotSprK[n] = {0, 10, 20, 30};
    b.Member(base, n, b.Material(Section{}));
    const ModelBuild build = Build(b.Tables(), 1);
    ASSERT_EQ(build.Status, ModelStatus::Built) << c.kind;
    EXPECT_EQ(build.Warnings.size(), c.warned ? 1u : 0u) << c.kind;
    const auto& r = build.Model.Restraints;
    const ModelRestraint* held = nullptr;
    for (const ModelRestraint& x : r) held = x.Node == n ? &x : held;
    if (c.warned) {
      EXPECT_EQ(held, nullptr) << c.kind;
      EXPECT_NE(build.Warnings[0].find(c.kind), std::string::npos);
      continue;
    }
    ASSERT_NE(held, nullptr) << c.kind;
    EXPECT_EQ(held->Fixed, c.fixed) << c.kind;
    EXPECT_EQ(build.Model.Springs.size(), c.spring ? 1u : 0u) << c.kind;
    if (c.spring) {
      EXPECT_EQ(build.Model.Springs[0].K[5], 30) << c.kind;
    }
  }
  // Nothing holds the structure: refused.
  TablesBuilder b;
  b.Member(b.Node(0, 0, 0), b.Node(3, 0, 0, "支持なし?"), b.Material(Section{}));
  EXPECT_EQ(Build(b.Tables(), 2).Status, ModelStatus::NoSupports);
  // A division count that would make more nodes than a model may have.
  TablesBuilder big;
  big.Member(big.Node(0, 0, 0, "全固定"), big.Node(3, 0, 0), big.Material(Section{}));
  EXPECT_EQ(Build(big.Tables(), kMaxModelNodes).Status, ModelStatus::TooLarge);
  EXPECT_EQ(Build(big.Tables(), kMaxModelNodes - 1).Status, ModelStatus::Built);
}

// A one-bay portal frame in the given units (force code, length code); the
// beam starts at its own node tied to the column top by a joint, or at the
// column top itself.
VibStructTables Portal(std::int16_t force, std::int16_t length, const char* joint) {
  const double L = LengthToMetre(length), F = ForceToNewton(force);
  TablesBuilder b;
  b.Tables().ForceUnitCode = force;
  b.Tables().LengthUnitCode = length;
  Section s;
  s.E = 2.05e11 * L * L / F;
  const int col = b.Material(s);
  Section beam = s;
  beam.IyB = 2e8;
  const int bm = b.Material(beam);
  const int a = b.Node(0, 0, 0, "全固定"), top1 = b.Node(0, 0, 3.5 / L), top2 = b.Node(6 / L, 0, 3.5 / L, "自由", 3000);
  const int d = b.Node(6 / L, 0, 0, "全固定");
  b.Member(a, top1, col);
  b.Member(d, top2, col);
  if (joint) {
    const int start = b.Node(0, 0, 3.5 / L, "自由", 3000);
    b.Member(start, top2, bm, 15);
    b.Joint(top1, start, joint);
  } else {
    b.Tables().NodeMass[top1] = 3000;
    b.Member(top1, top2, bm, 15);
  }
  return b.Tables();
}

TEST(ModeModel, JointsAreMasslessAndRigidInEveryUnitSystem) {
  const EngineRun plain = test::Solve(Portal(2, 2, nullptr), 8, 6);
  ASSERT_EQ(plain.Status, EngineStatus::Solved);
  for (const auto& [force, length] : {std::pair<std::int16_t, std::int16_t>{0, 0}, {3, 2}, {2, 0}, {1, 1}}) {
    const EngineRun joined = test::Solve(Portal(force, length, "剛接合"), 8, 6);
    ASSERT_EQ(joined.Status, EngineStatus::Solved) << EngineMessage(joined);
    const EngineRun pinned = test::Solve(Portal(force, length, "ピン接合"), 8, 6);
    ASSERT_EQ(pinned.Status, EngineStatus::Solved) << EngineMessage(pinned);
    for (std::size_t k = 0; k < 6; ++k) {
      // Coincident nodes tied rigidly are one node.
      EXPECT_NEAR(joined.Lambda[k] / plain.Lambda[k], 1, 1e-9) << "units " << force << "/" << length << " mode " << k + 1;
    }
    // A pinned joint frees the beam's end: no mode gets stiffer, and the
    // sway in the frame's plane clearly softer.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_LE(pinned.Lambda[k], joined.Lambda[k] * (1 + 1e-12));
    EXPECT_LT(pinned.Lambda[1], joined.Lambda[1] * 0.9);
    const EngineRun pinnedSi = test::Solve(Portal(2, 2, "ピン接合"), 8, 6);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(pinned.Lambda[k] / pinnedSi.Lambda[k], 1, 1e-9);
  }
}

TEST(ModeModel, MemberAxesAsTheFrameProgramTurnsThem) {
  // A column with IyB ≫ IzB entered from its top node at a section angle
  // of 30°: its lowest sway bends it about its weak axis, so its top moves
  // along the frame program's section Y axis of that member.
  for (const bool fromTop : {true, false}) {
    for (const double angle : {30.0, 0.0, 90.0, -45.0}) {
      TablesBuilder b;
      Section s;
      s.IyB = 3e8;
      s.IzB = 1e7;
      const int base = b.Node(0, 0, 0, "全固定");
      const int top = b.Node(0, 0, 3, "自由", 1000);
      if (fromTop) b.Member(top, base, b.Material(s), angle);
      else b.Member(base, top, b.Material(s), angle);
      const EngineRun run = test::Solve(b.Tables(), 4, 1);
      ASSERT_EQ(run.Status, EngineStatus::Solved);
      double ux = 0, uy = 0;
      for (std::size_t r = 0; r < run.Rows.size(); ++r) {
        if (run.Rows[r].Node != top) continue;
        if (run.Rows[r].Dir == 1) ux = run.Vectors[0][r];
        if (run.Rows[r].Dir == 2) uy = run.Vectors[0][r];
      }
      double ex = 0, ey = 0, ez = fromTop ? -1 : 1;
      const geometry::Vec3 y = engineering::CalcLocalAxes(ex, ey, ez, angle - 90);
      // Bending about the weak axis (the section's Z axis) moves the top
      // along the section's Y axis.
      const double along = std::fabs(ux * y.x + uy * y.y) / std::hypot(ux, uy);
      EXPECT_NEAR(along, 1, 1e-9) << (fromTop ? "from the top" : "from the foot") << ", angle " << angle;
    }
  }
}

// The frame program's sample, in the units it is given, handed over
// through the exchange file.
VibStructTables SampleIn(std::int16_t force, std::int16_t length) {
  return vibtest::FrameSampleTables({3.141592653589793}, [&](frame::FrameDoc& doc) {
    frame::UnitCodes to = doc.Model.Model.Units;
    to.Force = force;
    to.Length = length;
    const frame::UnitChangeOutcome changed = frame::ChangeUnits(doc.Model, to);
    EXPECT_TRUE(changed.Changed || doc.Model.Model.Units == to) << changed.Failure;
  });
}

TEST(ModeModel, FrameSampleFrequenciesDoNotDependOnTheUnits) {
  const VibStructTables base = SampleIn(0, 0);
  ASSERT_GT(base.NodeCount, 0);
  const EngineRun ref = test::Solve(base, 4, 10);
  ASSERT_EQ(ref.Status, EngineStatus::Solved) << EngineMessage(ref);
  ASSERT_EQ(ref.Lambda.size(), 10u);
  for (const auto& [force, length] : {std::pair<std::int16_t, std::int16_t>{3, 2}, {2, 0}}) {
    const VibStructTables t = SampleIn(force, length);
    EXPECT_EQ(t.ForceUnitCode, force);
    EXPECT_EQ(t.LengthUnitCode, length);
    const EngineRun run = test::Solve(t, 4, 10);
    ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
    ASSERT_EQ(run.Lambda.size(), ref.Lambda.size());
    for (std::size_t k = 0; k < ref.Lambda.size(); ++k) {
      EXPECT_NEAR(run.Lambda[k] / ref.Lambda[k], 1, 1e-9) << "units " << force << "/" << length << " mode " << k + 1;
    }
  }
}

}  // namespace
}  // namespace vibration::mode
