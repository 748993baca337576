// Whole runs of the analysis, as the Calculate command makes them: models
// filled into the model tables, the data check, the run inputs and the
// driver, with the results compared against closed-form beam and truss
// values. The solver is an Euler-Bernoulli frame without shear deformation,
// so nodal loads give the exact beam values; member loads reach the model
// only as forces lumped at the segment ends, and the expected values of the
// beams under member loads are those of the lumped forces (each checked
// against the fraction of the exact distributed-load value it must give).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/analysis/run_fault.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "frame/drawing/model_view_pass.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One section in the millimetre units of the material table, whatever the
// model units are.
struct Section {
  double A, IyB, IzB, IxB, ZyB, ZzB, ZxB;
};
constexpr Section kSection{5000, 2e7, 5e6, 1e6, 2e5, 8e4, 3e4};

// Physical values in kgf and mm, converted into the units of each model.
constexpr double kEkgf = 21000;  // kgf/mm2
constexpr double kPoisson = 0.3;
constexpr std::array<double, 5> kStrengthKgf{24, 20, 22, 13, 12};  // tension, compression, bending, shear, torsion

constexpr std::int16_t kKgf = 0, kNewton = 2, kKiloNewton = 3;
constexpr std::int16_t kMm = 0, kMetre = 2;

// A model in the model tables with the run state of one Calculate command.
class Frame {
 public:
  explicit Frame(std::int16_t force = kNewton, std::int16_t length = kMm, int pattern = 1) {
    Model().Units.Force = force;
    Model().Units.Length = length;
    Model().Patterns.Current = static_cast<std::int16_t>(pattern);
    Material(1, kSection, 0);
  }

  ModelTables& Model() { return doc.Model.Model; }
  int Pattern() const { return doc.Model.Model.Patterns.Current; }
  double Ff() const { return ForceFactor(doc.Model.Model.Units.Force); }   // force units per kgf
  double Lf() const { return LengthFactor(doc.Model.Model.Units.Length); }  // length units per mm
  // Conversions of physical kgf/mm values into the model units.
  double Len(double mm) const { return mm * Lf(); }
  double Force(double kgf) const { return kgf * Ff(); }
  double Stress(double kgfPerMm2) const { return kgfPerMm2 * Ff() / (Lf() * Lf()); }
  // Section values in the model units.
  double A() const { return kSection.A * Lf() * Lf(); }
  double I(double mm4) const { return mm4 * std::pow(Lf(), 4); }
  double Z(double mm3) const { return mm3 * std::pow(Lf(), 3); }
  double E() const { return Stress(kEkgf); }
  double G() const { return E() / (2 * (1 + kPoisson)); }

  MaterialRecord& Material(int r, const Section& s, int trussKind) {
    MaterialRecord& m = Model().Materials.Rec[r];
    m.Name = "鋼材";
    m.E = E();
    m.Poisson = kPoisson;
    m.A = m.Ay = m.Az = s.A;
    m.IyB = s.IyB;
    m.IzB = s.IzB;
    m.IxB = s.IxB;
    m.ZyB = s.ZyB;
    m.ZzB = s.ZzB;
    m.ZxB = s.ZxB;
    for (int k = 0; k < 5; ++k) m.Strength[static_cast<std::size_t>(k)] = Stress(kStrengthKgf[static_cast<std::size_t>(k)]);
    m.TrussKind = static_cast<std::int16_t>(trussKind);
    return m;
  }
  int Node(double x, double y, double z, const std::string& kind = "自由") {
    NodeTable& t = Model().Nodes;
    const int n = ++t.Count;
    t.Rec[n].X = x;
    t.Rec[n].Y = y;
    t.Rec[n].Z = z;
    t.Rec[n].SupportKind = kind;
    return n;
  }
  int Member(int a, int b, int material = 1, double angle = 0) {
    ElemTable& t = Model().Elems;
    const int e = ++t.Count;
    t.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(material), angle};
    return e;
  }
  PatternLoads& Loads() { return Model().Patterns.Rec[Pattern()].Loads; }

  // The Calculate command: data check, run inputs, run. False (with the
  // refusal reported) when the data check refuses.
  bool Run(int divisions) {
    ModelTables& m = Model();
    m.PLoadWork.Loads = Loads();
    m.PLoadWork.InclinedBasis = m.Patterns.Rec[Pattern()].InclinedBasis;
    const CalcDataCheck check = CheckCalcData(m, doc.Model.ClcSet);
    if (!check.Passed) {
      ADD_FAILURE() << "refused: " << check.Refusal.text;
      return false;
    }
    run.runStopFlag = 0;
    run.runDispLimit = DisplacementLimit(m.Units.Length);
    in = MakeCalcInputs(m, check, DivisionsInUse(static_cast<std::int16_t>(divisions)));
    Calc_Zenk_Model(doc.Model, run, in, state, {});
    return true;
  }
  bool Solved() const { return doc.Model.Model.Patterns.Rec[Pattern()].Solved == 1; }

  const NodeResult& NodeRes(int node) const {
    return doc.Model.Results.NodeAt(Pattern(), doc.Model.Analysis.anRenumNew.at(static_cast<std::size_t>(node)));
  }
  const ElemEndResult& End(int elem, int end) const { return doc.Model.Results.ElemAt(Pattern(), elem, end); }
  // Analysis node of segment point k (0..n) of a member cut into n segments
  // whose segment nodes come first (members cut in member order).
  int SegmentNode(int member, int k, int n) const {
    const ElemRecord& el = doc.Model.Model.Elems.Rec[member];
    if (k == 0) return el.StartNode;
    if (k == n) return el.EndNode;
    return doc.Model.Model.Nodes.Count + (member - 1) * (n - 1) + k;
  }

  FrameDoc doc;
  AnalysisRunState run;
  CalcInputs in;
  CalcRun state;
};

// |actual - expected| within rel x scale (scale: the size of the quantity
// the value belongs to, so that values near zero are judged fairly).
void ExpectNear(double actual, double expected, double scale, double rel, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::fabs(scale) * rel) << what;
}
void ExpectRel(double actual, double expected, double rel, const std::string& what) {
  ExpectNear(actual, expected, expected, rel, what);
}

void ExpectSolvedCleanly(const Frame& f) {
  EXPECT_EQ(f.run.runState, RunStateCode::Success) << f.state.error;
  EXPECT_TRUE(f.Solved());
  EXPECT_TRUE(f.state.reSolveConverged);
}

// ---------------------------------------------------------------------------
// Cantilever along X, 3000 mm, fixed at node 1, loaded at the tip node 2.

struct TipCase {
  const char* name;
  std::int16_t force, length;
  double angle;  // code angle of the member
  int dof;       // tip load component 1..6 (global)
  double load;   // kgf or kgf.mm, with its sign
};

class TipLoad : public ::testing::TestWithParam<TipCase> {};

TEST_P(TipLoad, CantileverMatchesBeamTheory) {
  const TipCase& c = GetParam();
  constexpr int kDiv = 4;
  Frame f(c.force, c.length, 3);
  const double L = f.Len(3000);
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0);
  f.Member(1, 2, 1, c.angle);
  const bool moment = c.dof > 3;
  const double P = moment ? f.Force(c.load) * f.Lf() : f.Force(c.load);
  if (moment) {
    f.Loads().MomentLoad[2][static_cast<std::size_t>(c.dof - 4)] = P;
  } else {
    f.Loads().PointLoad[2][static_cast<std::size_t>(c.dof - 1)] = P;
  }
  ASSERT_TRUE(f.Run(kDiv));
  ExpectSolvedCleanly(f);

  const double E = f.E(), A = f.A();
  const double Iy = f.I(kSection.IyB), Iz = f.I(kSection.IzB), J = f.I(kSection.IxB);
  const NodeResult& tip = f.NodeRes(2);
  const NodeResult& root = f.NodeRes(1);
  const ElemEndResult& first = f.End(1, 1);
  const ElemEndResult& last = f.End(kDiv, 2);
  const double rel = 1e-9;
  const MaterialRecord& mat = f.Model().Materials.Rec[1];
  const auto& R = mat.Strength;

  switch (c.dof) {
    case 1: {  // axial tension P
      ExpectRel(tip.Dx, P * L / (E * A), rel, "tip Dx");
      ExpectRel(root.Reaction[1], -P, rel, "root reaction Fx");
      ExpectRel(first.EndForce[1], -P, rel, "N at end 1 (tension negative)");
      ExpectRel(last.EndForce[1], P, rel, "N at end 2");
      ExpectRel(first.Stress[1], -P / A, rel, "axial stress");
      // Both ends of a member in tension are checked against the tension strength.
      ExpectRel(first.Safety[1], R[0] / (P / A), rel, "axial safety, end 1");
      ExpectRel(last.Safety[1], R[0] / (P / A), rel, "axial safety, end 2");
      break;
    }
    case 2: {  // -Y: bending in the local x-y plane (IzB)
      ASSERT_EQ(c.angle, 0);
      ExpectRel(tip.Dy, P * L * L * L / (3 * E * Iz), rel, "tip Dy");
      ExpectRel(tip.Rz, P * L * L / (2 * E * Iz), rel, "tip Rz");
      ExpectRel(root.Reaction[2], -P, rel, "root reaction Fy");
      ExpectRel(root.Reaction[6], -P * L, rel, "root reaction Mz");
      ExpectRel(first.EndForce[2], -P, rel, "Qy at the root");
      ExpectRel(first.EndForce[6], -P * L, rel, "Mz at the root");
      ExpectRel(first.Stress[6], -P * L / f.Z(kSection.ZzB), rel, "bending stress z");
      ExpectRel(first.Safety[6], R[2] / std::fabs(P * L / f.Z(kSection.ZzB)), rel, "bending safety z");
      ExpectRel(first.Stress[2], -P / A, rel, "shear stress y");
      break;
    }
    case 3: {
      if (c.angle == 0) {  // -Z: bending in the local x-z plane (IyB)
        ExpectRel(tip.Dz, P * L * L * L / (3 * E * Iy), rel, "tip Dz");
        ExpectRel(tip.Ry, -P * L * L / (2 * E * Iy), rel, "tip Ry");
        ExpectRel(first.EndForce[3], -P, rel, "Qz at the root");
        ExpectRel(first.EndForce[5], P * L, rel, "My at the root");
        ExpectRel(first.Stress[5], P * L / f.Z(kSection.ZyB), rel, "bending stress y");
        ExpectRel(first.Safety[5], R[2] / std::fabs(P * L / f.Z(kSection.ZyB)), rel, "bending safety y");
        // The moment falls linearly to the tip along the segments.
        for (int k = 1; k < kDiv; ++k) {
          ExpectRel(f.End(k + 1, 1).EndForce[5], P * L * (kDiv - k) / kDiv, rel, "My along the member");
        }
      } else {  // code angle 90: global Z is the local y axis (IzB)
        ASSERT_EQ(c.angle, 90);
        ExpectRel(tip.Dz, P * L * L * L / (3 * E * Iz), rel, "tip Dz, rotated section");
        ExpectRel(first.EndForce[2], -P, rel, "Qy at the root, rotated section");
        ExpectRel(first.EndForce[6], -P * L, rel, "Mz at the root, rotated section");
        ExpectNear(first.EndForce[5], 0, P * L, rel, "no My, rotated section");
        ExpectRel(first.Stress[6], -P * L / f.Z(kSection.ZzB), rel, "bending stress z, rotated section");
      }
      ExpectRel(root.Reaction[3], -P, rel, "root reaction Fz");
      ExpectRel(root.Reaction[5], P * L, rel, "root reaction My");
      break;
    }
    case 4: {  // torque about X
      ExpectRel(tip.Rx, P * L / (f.G() * J), rel, "tip Rx");
      ExpectRel(root.Reaction[4], -P, rel, "root reaction Mx");
      ExpectRel(first.EndForce[4], -P, rel, "Mx at end 1");
      ExpectRel(last.EndForce[4], P, rel, "Mx at end 2");
      ExpectRel(first.Stress[4], -P / f.Z(kSection.ZxB), rel, "torsional stress");
      ExpectRel(first.Safety[4], R[4] / (std::fabs(P) / f.Z(kSection.ZxB)), rel, "torsion safety");
      ExpectRel(first.EqMoment[1], std::fabs(P), rel, "equivalent torsional moment");
      ExpectRel(first.EqMoment[2], std::fabs(P) / 2, rel, "equivalent bending moment y of pure torsion");
      break;
    }
    default: FAIL() << "no case for dof " << c.dof;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Units, TipLoad,
    ::testing::Values(TipCase{"axial_kgf_mm", kKgf, kMm, 0, 1, 1000},
                      TipCase{"axial_kN_m", kKiloNewton, kMetre, 0, 1, 1000},
                      TipCase{"bendY_kgf_mm", kKgf, kMm, 0, 2, -100},
                      TipCase{"bendY_kN_m", kKiloNewton, kMetre, 0, 2, -100},
                      TipCase{"bendZ_kgf_mm", kKgf, kMm, 0, 3, -100},
                      TipCase{"bendZ_kN_m", kKiloNewton, kMetre, 0, 3, -100},
                      TipCase{"bendZ_angle90_kgf_mm", kKgf, kMm, 90, 3, -100},
                      TipCase{"bendZ_angle90_kN_m", kKiloNewton, kMetre, 90, 3, -100},
                      TipCase{"torsion_kgf_mm", kKgf, kMm, 0, 4, 50000},
                      TipCase{"torsion_kN_m", kKiloNewton, kMetre, 0, 4, 50000},
                      TipCase{"bendZ_N_mm", kNewton, kMm, 0, 3, -100}),
    [](const ::testing::TestParamInfo<TipCase>& i) { return std::string(i.param.name); });

// The same physical model in kgf/mm and kN/m gives the same physical results.
TEST(ClosedForm, UnitSystemsAgree) {
  auto solve = [](std::int16_t force, std::int16_t length) {
    auto f = std::make_unique<Frame>(force, length);
    const double L = f->Len(3000);
    f->Node(0, 0, 0, "全固定");
    f->Node(L, 0, 0);
    f->Node(L, f->Len(2000), 0);
    f->Member(1, 2, 1, 30);
    f->Member(2, 3, 1, 0);
    f->Loads().PointLoad[3] = {f->Force(10), f->Force(-20), f->Force(-50)};
    f->Loads().DistLoad[1] = {0, 0, f->Force(-0.01) / f->Lf()};
    EXPECT_TRUE(f->Run(4));
    ExpectSolvedCleanly(*f);
    return f;
  };
  const auto kgf = solve(kKgf, kMm);
  const auto kn = solve(kKiloNewton, kMetre);
  const double ff = kn->Ff(), lf = kn->Lf();
  const NodeResult& a = kgf->NodeRes(3);
  const NodeResult& b = kn->NodeRes(3);
  ExpectRel(b.Dz, a.Dz * lf, 1e-9, "Dz");
  ExpectRel(b.Dy, a.Dy * lf, 1e-9, "Dy");
  ExpectRel(b.Rx, a.Rx, 1e-9, "Rx");
  const ElemEndResult& ra = kgf->End(1, 1);
  const ElemEndResult& rb = kn->End(1, 1);
  for (int c = 1; c <= 6; ++c) {
    const double factor = c <= 3 ? ff : ff * lf;
    const double expected = ra.EndForce[static_cast<std::size_t>(c)] * factor;
    ExpectNear(rb.EndForce[static_cast<std::size_t>(c)], expected, std::fabs(expected) + factor, 1e-9,
               "end force " + std::to_string(c));
  }
  for (int s = 1; s <= 12; ++s) {
    ExpectRel(rb.Safety[static_cast<std::size_t>(s)], ra.Safety[static_cast<std::size_t>(s)], 1e-9,
              "safety factor " + std::to_string(s));
  }
}

// ---------------------------------------------------------------------------
// Beams of 6000 mm along X under a uniform load in -Z at divisions 1, 2, 4, 8.
// The member load is lumped: wL/n at the inner segment nodes, wL/(2n) at the
// member ends (taken by the supports).

struct BeamTheory {
  double L, EI;
  bool fixed;  // fixed-fixed, else simply supported
  // Downward deflection at x under a downward force P at a.
  double Deflection(double P, double a, double x) const {
    const double b = L - a;
    if (!fixed) {
      if (x <= a) return P * b * x * (L * L - b * b - x * x) / (6 * L * EI);
      return P * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * L * EI);
    }
    if (x > a) return Deflection(P, b, L - x);
    return P * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * EI * L * L * L);
  }
  // Sagging moment at x under a downward force P at a.
  double Moment(double P, double a, double x) const {
    const double b = L - a;
    if (!fixed) return x <= a ? P * b * x / L : P * a * (L - x) / L;
    const double mA = -P * a * b * b / (L * L);
    const double rA = P * b * b * (3 * a + b) / (L * L * L);
    return mA + rA * x - P * std::max(0.0, x - a);
  }
};

enum class LoadSource { Distributed, SelfWeight };

struct UdlCase {
  const char* name;
  const char* support;  // kind of both end nodes
  int divisions;
  LoadSource source;
};

class UniformLoad : public ::testing::TestWithParam<UdlCase> {};

TEST_P(UniformLoad, LumpedLoadsGiveTheirBeamValues) {
  const UdlCase& c = GetParam();
  const int n = c.divisions;
  Frame f(kNewton, kMm, 2);
  const double L = 6000;
  f.Node(0, 0, 0, c.support);
  f.Node(L, 0, 0, c.support);
  f.Member(1, 2);
  double w = 0;  // downward N/mm
  if (c.source == LoadSource::Distributed) {
    w = 2.0;
    f.Loads().DistLoad[1] = {0, 0, -w};
  } else {
    f.Model().Materials.Rec[1].Density = 7.85;
    f.run.runGZ = -1;
    w = kSection.A * 7.85 / 1e6 * 9.80665;  // kg/mm x g
  }
  ASSERT_TRUE(f.Run(n));
  ExpectSolvedCleanly(f);
  if (c.source == LoadSource::SelfWeight) {
    ExpectRel(f.state.totalMass, kSection.A * L * 7.85 / 1e6, 1e-12, "total mass (kg)");
  }

  const bool fixed = std::string(c.support) == "全固定";
  const BeamTheory beam{L, f.E() * kSection.IyB, fixed};
  const double W = w * L;
  const double scaleD = W * L * L * L / (384 * beam.EI);
  const double scaleM = W * L / 8;
  for (int k = 0; k <= n; ++k) {
    const double x = L * k / n;
    double d = 0, m = 0;
    for (int i = 1; i < n; ++i) {
      d += beam.Deflection(W / n, L * i / n, x);
      m += beam.Moment(W / n, L * i / n, x);
    }
    const std::string at = " at x = " + std::to_string(x);
    ExpectNear(f.NodeRes(f.SegmentNode(1, k, n)).Dz, -d, scaleD, 1e-9, "Dz" + at);
    if (k < n) ExpectNear(f.End(k + 1, 1).EndForce[5], m, scaleM, 1e-9, "My" + at);
  }
  // Each support takes half of the load (its own share included).
  ExpectRel(f.NodeRes(1).Reaction[3], W / 2, 1e-9, "reaction Fz at node 1");
  ExpectRel(f.NodeRes(2).Reaction[3], W / 2, 1e-9, "reaction Fz at node 2");
  // The shears extrapolated to the member ends are the exact end shears.
  if (n >= 2) {
    ExpectRel(f.End(1, 1).EndForce[3], W / 2, 1e-9, "Qz at the start");
    ExpectRel(f.End(n, 2).EndForce[3], W / 2, 1e-9, "Qz at the end");
  }

  // Midspan against the exact distributed-load values: SS deflection
  // 1 - 4/(5n^2) of 5wL^4/384EI and the exact moment wL^2/8; FF deflection
  // exact wL^4/384EI, midspan moment (1 + 2/n^2) of wL^2/24, end moment
  // (1 - 1/n^2) of wL^2/12. Divisions 1: the supports take everything.
  if (n % 2 == 0) {
    const double nn = static_cast<double>(n) * n;
    const NodeResult& mid = f.NodeRes(f.SegmentNode(1, n / 2, n));
    const double mMid = f.End(n / 2 + 1, 1).EndForce[5];
    if (!fixed) {
      ExpectRel(-mid.Dz, (1 - 4 / (5 * nn)) * 5 * W * L * L * L / (384 * beam.EI), 1e-9, "SS midspan deflection");
      ExpectRel(mMid, W * L / 8, 1e-9, "SS midspan moment");
    } else {
      ExpectRel(-mid.Dz, W * L * L * L / (384 * beam.EI), 1e-9, "FF midspan deflection");
      ExpectRel(mMid, (1 + 2 / nn) * W * L / 24, 1e-9, "FF midspan moment");
      ExpectRel(f.End(1, 1).EndForce[5], -(1 - 1 / nn) * W * L / 12, 1e-9, "FF end moment");
      ExpectRel(f.NodeRes(1).Reaction[5], -(1 - 1 / nn) * W * L / 12, 1e-9, "FF reaction My");
    }
  } else {
    EXPECT_EQ(n, 1);
    ExpectNear(f.End(1, 1).EndForce[5], 0, scaleM, 1e-9, "no moment at divisions 1");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Divisions, UniformLoad,
    ::testing::Values(UdlCase{"SS_1", "Ｙ回転", 1, LoadSource::Distributed},
                      UdlCase{"SS_2", "Ｙ回転", 2, LoadSource::Distributed},
                      UdlCase{"SS_4", "Ｙ回転", 4, LoadSource::Distributed},
                      UdlCase{"SS_8", "Ｙ回転", 8, LoadSource::Distributed},
                      UdlCase{"SS_pin_supports_4", "ピン支持", 4, LoadSource::Distributed},
                      UdlCase{"FF_1", "全固定", 1, LoadSource::Distributed},
                      UdlCase{"FF_2", "全固定", 2, LoadSource::Distributed},
                      UdlCase{"FF_4", "全固定", 4, LoadSource::Distributed},
                      UdlCase{"FF_8", "全固定", 8, LoadSource::Distributed},
                      UdlCase{"SS_self_weight_4", "Ｙ回転", 4, LoadSource::SelfWeight},
                      UdlCase{"FF_self_weight_8", "全固定", 8, LoadSource::SelfWeight}),
    [](const ::testing::TestParamInfo<UdlCase>& i) { return std::string(i.param.name); });

// A trapezoid from 1 to 3 N/mm (downward) along a simply supported beam cut
// in four: each segment point takes the load of the half segments next to
// it, and the beam answers those point forces exactly.
TEST(ClosedForm, TrapezoidLoadOnSimpleBeam) {
  constexpr int n = 4;
  Frame f;
  const double L = 6000, q0 = 1, q1 = 3;
  f.Node(0, 0, 0, "Ｙ回転");
  f.Node(L, 0, 0, "Ｙ回転");
  f.Member(1, 2);
  PatternLoads& loads = f.Loads();
  loads.TrapCount = 1;
  loads.TrapNodes[1] = {1, 2};
  loads.TrapValues[1] = {0, 0, -q0, 0, 0, -q1};
  ASSERT_TRUE(f.Run(n));
  ExpectSolvedCleanly(f);

  // Point forces (downward) at x_j = jL/n.
  const double s = L / n;
  auto q = [&](int j) { return q0 + (q1 - q0) * j / n; };
  std::vector<double> P(n + 1, 0.0);
  for (int j = 0; j <= n; ++j) {
    if (j >= 1) P[static_cast<std::size_t>(j)] += s / 2 * (q(j) - (q(j) - q(j - 1)) / 4);
    if (j < n) P[static_cast<std::size_t>(j)] += s / 2 * (q(j) + (q(j + 1) - q(j)) / 4);
  }
  const BeamTheory beam{L, f.E() * kSection.IyB, false};
  double total = 0, momentAboutStart = 0;
  for (int j = 0; j <= n; ++j) {
    total += P[static_cast<std::size_t>(j)];
    momentAboutStart += P[static_cast<std::size_t>(j)] * s * j;
  }
  ExpectRel(total, (q0 + q1) / 2 * L, 1e-12, "the points carry the resultant");
  ExpectRel(f.NodeRes(2).Reaction[3], momentAboutStart / L, 1e-9, "reaction at the end");
  ExpectRel(f.NodeRes(1).Reaction[3], total - momentAboutStart / L, 1e-9, "reaction at the start");
  const double scaleD = (q0 + q1) / 2 * std::pow(L, 4) / (76.8 * beam.EI);
  for (int k = 1; k < n; ++k) {
    const double x = s * k;
    double d = 0, m = 0;
    for (int j = 1; j < n; ++j) {
      d += beam.Deflection(P[static_cast<std::size_t>(j)], s * j, x);
      m += beam.Moment(P[static_cast<std::size_t>(j)], s * j, x);
    }
    ExpectNear(f.NodeRes(f.SegmentNode(1, k, n)).Dz, -d, scaleD, 1e-9, "Dz at segment point " + std::to_string(k));
    ExpectRel(f.End(k + 1, 1).EndForce[5], m, 1e-9, "My at segment point " + std::to_string(k));
  }
}

// ---------------------------------------------------------------------------
// Fixed-fixed beam of 4000 along X whose end node 2 is moved by a forced
// displacement (settlement Δ in Z and/or rotation θ about Y).

struct SettlementCase {
  const char* name;
  std::int16_t force, length, deflection;  // unit codes
  std::array<const char*, 6> texts;        // DfX, DfY, DfZ, AfX, AfY, AfZ
  double delta;                            // Δ in the model length unit
  double theta;                            // θ in radians
};

class ForcedDisplacement : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(ForcedDisplacement, FixedBeamFollowsTheStiffnessTerms) {
  const SettlementCase& c = GetParam();
  constexpr int n = 4;
  Frame f(c.force, c.length);
  f.Model().Units.Deflection = c.deflection;
  const double L = f.Len(4000);
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0, "強制変位");
  f.Member(1, 2);
  KyouseiTable& k = f.Model().Kyousei;
  k.Count = 1;
  k.EntryNode[1] = 2;
  for (std::size_t j = 0; j < 6; ++j) k.Values[2][j] = c.texts[j];
  ASSERT_TRUE(f.Run(n));
  ExpectSolvedCleanly(f);

  const double EI = f.E() * f.I(kSection.IyB), D = c.delta, T = c.theta;
  const double L2 = L * L, L3 = L2 * L;
  const double scaleF = 12 * EI * (std::fabs(D) + std::fabs(T) * L) / L3;
  const double scaleM = scaleF * L;
  ExpectNear(f.NodeRes(2).Dz, D, std::fabs(D) + std::fabs(T) * L, 1e-12, "prescribed Dz");
  ExpectNear(f.NodeRes(2).Ry, T, 1, 1e-12, "prescribed Ry");
  for (int p = 1; p < n; ++p) {
    const double xi = static_cast<double>(p) / n;
    ExpectNear(f.NodeRes(f.SegmentNode(1, p, n)).Dz, D * (3 * xi * xi - 2 * xi * xi * xi) + T * L * (xi * xi - xi * xi * xi),
               std::fabs(D) + std::fabs(T) * L, 1e-9, "Dz at segment point " + std::to_string(p));
  }
  ExpectNear(f.NodeRes(1).Reaction[3], -12 * EI * D / L3 - 6 * EI * T / L2, scaleF, 1e-9, "Fz at node 1");
  ExpectNear(f.NodeRes(1).Reaction[5], 6 * EI * D / L2 + 2 * EI * T / L, scaleM, 1e-9, "My at node 1");
  ExpectNear(f.NodeRes(2).Reaction[3], 12 * EI * D / L3 + 6 * EI * T / L2, scaleF, 1e-9, "Fz at node 2");
  ExpectNear(f.NodeRes(2).Reaction[5], 6 * EI * D / L2 + 4 * EI * T / L, scaleM, 1e-9, "My at node 2");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ForcedDisplacement,
    ::testing::Values(
        SettlementCase{"settlement_mm", kNewton, kMm, 0, {"0", "0", "-10", "0", "0", "0"}, -10, 0},
        // Displacements shown in cm in a model in metres: "-1" is -0.01 m.
        SettlementCase{"settlement_cm_in_m_model", kKiloNewton, kMetre, 1, {"0", "0", "-1", "0", "0", "0"}, -0.01, 0},
        // Rotations shown in degrees: "0.5" is 0.5 x pi/180 rad.
        SettlementCase{"rotation_deg", kNewton, kMm, 0, {"0", "0", "0", "0", "0.5", "0"}, 0, 0.5 * kPi / 180},
        SettlementCase{"rotation_rad_and_settlement", kNewton, kMm, 2, {"0", "0", "-5", "0", "0.002", "0"}, -5, 0.002}),
    [](const ::testing::TestParamInfo<SettlementCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Springs.

TEST(ClosedForm, SpringSupportUnderCantileverTip) {
  Frame f;
  const double L = 3000, P = 1000, kz = 500;
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0, "バネ支持");
  f.Member(1, 2);
  f.Model().Springs.Count = 1;
  f.Model().Springs.EntryNode[1] = 2;
  f.Model().Springs.K[2] = {0, 0, kz};
  f.Loads().PointLoad[2] = {0, 0, -P};
  ASSERT_TRUE(f.Run(4));
  ExpectSolvedCleanly(f);
  const double kBeam = 3 * f.E() * kSection.IyB / (L * L * L);
  const double d = -P / (kBeam + kz);
  ExpectRel(f.NodeRes(2).Dz, d, 1e-9, "tip Dz");
  ExpectRel(f.NodeRes(2).Reaction[3], -kz * d, 1e-9, "spring force");
  ExpectRel(f.NodeRes(1).Reaction[3], P + kz * d, 1e-9, "root reaction Fz");
  ExpectRel(f.NodeRes(1).Reaction[5], -(P + kz * d) * L, 1e-9, "root reaction My");
}

TEST(ClosedForm, ColumnBaseRotationalSprings) {
  Frame f;
  const double L = 3000, P = 1000, T = 2e5;
  const double krx = 4e8, kry = 1e10, krz = 3e9;
  f.Node(0, 0, 0, "柱脚");
  f.Node(L, 0, 0);
  f.Member(1, 2);
  f.Model().RotSprings.Count = 1;
  f.Model().RotSprings.EntryNode[1] = 1;
  f.Model().RotSprings.K[1] = {krx, kry, krz};
  f.Loads().PointLoad[2] = {0, -P, -P};
  f.Loads().MomentLoad[2] = {T, 0, 0};
  ASSERT_TRUE(f.Run(4));
  ExpectSolvedCleanly(f);
  const double E = f.E(), L3 = L * L * L;
  const NodeResult& base = f.NodeRes(1);
  const NodeResult& tip = f.NodeRes(2);
  ExpectRel(base.Ry, P * L / kry, 1e-9, "base Ry");
  ExpectRel(base.Rz, -P * L / krz, 1e-9, "base Rz");
  ExpectRel(base.Rx, T / krx, 1e-9, "base Rx");
  ExpectNear(base.Dabs, 0, 1, 1e-15, "base held in translation");
  ExpectRel(tip.Dz, -(P * L3 / (3 * E * kSection.IyB) + P * L * L / kry), 1e-9, "tip Dz");
  ExpectRel(tip.Dy, -(P * L3 / (3 * E * kSection.IzB) + P * L * L / krz), 1e-9, "tip Dy");
  ExpectRel(tip.Rx, T / krx + T * L / (f.G() * kSection.IxB), 1e-9, "tip Rx");
  ExpectRel(base.Reaction[3], P, 1e-9, "base Fz");
  ExpectRel(base.Reaction[5], -P * L, 1e-9, "base My");
  ExpectRel(base.Reaction[6], P * L, 1e-9, "base Mz");
  ExpectRel(base.Reaction[4], -T, 1e-9, "base Mx");
}

// ---------------------------------------------------------------------------
// Two cantilevers of 3000 from fixed nodes 1 and 4 meet at x = 3000 in the
// coincident nodes 2 and 3, joined by a pin (translations held, rotations
// free): a load at node 2 is shared equally.

TEST(ClosedForm, PinJointSharesTheLoad) {
  Frame f;
  const double L = 3000, P = 1000;
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0);
  f.Node(L, 0, 0);
  f.Node(2 * L, 0, 0, "全固定");
  f.Member(1, 2);
  f.Member(3, 4);
  SetugouTable& j = f.Model().Joints;
  j.Count = 1;
  j.Rec[1].Node1 = 2;
  j.Rec[1].Node2 = 3;
  j.Rec[1].X = L;
  j.Rec[1].PositionConstraint = "全拘束";
  j.Rec[1].RotationConstraint = "全回転";
  j.Rec[1].ReferenceFrame = "全体座標";
  f.Loads().PointLoad[2] = {0, 0, -P};
  ASSERT_TRUE(f.Run(4));
  ExpectSolvedCleanly(f);
  EXPECT_EQ(j.Rec[1].FirstLinkElem, 9);  // after the 8 segments
  const double EI = f.E() * kSection.IyB;
  // The links are stiff but not rigid: their compliance is far below 1e-6.
  const double d = -P * L * L * L / (6 * EI);
  ExpectRel(f.NodeRes(2).Dz, d, 1e-6, "Dz at node 2");
  ExpectRel(f.NodeRes(3).Dz, d, 1e-6, "Dz at node 3");
  ExpectRel(f.NodeRes(1).Reaction[3], P / 2, 1e-6, "Fz at node 1");
  ExpectRel(f.NodeRes(4).Reaction[3], P / 2, 1e-6, "Fz at node 4");
  ExpectRel(f.NodeRes(1).Reaction[5], -P * L / 2, 1e-6, "My at node 1");
  ExpectRel(f.NodeRes(4).Reaction[5], P * L / 2, 1e-6, "My at node 4");
  ExpectNear(f.End(4, 2).EndForce[5], 0, P * L, 1e-6, "no moment through the pin (member 1)");
  ExpectNear(f.End(5, 1).EndForce[5], 0, P * L, 1e-6, "no moment through the pin (member 2)");
  EXPECT_EQ(f.doc.Model.Analysis.anNodeCount, 4 + 2 * 3);  // links dropped from the count
}

// ---------------------------------------------------------------------------
// One-way support "Ｚ＋自由" at x = 3000 under a beam fixed at x = 0 with an
// overhang to x = 6000: it holds a downward push and lets go of an uplift.

struct OneWayCase {
  const char* name;
  int loadedNode;  // 2 (on the support) or 3 (the tip)
  double load;     // Fz
};

class OneWaySupport : public ::testing::TestWithParam<OneWayCase> {};

TEST_P(OneWaySupport, HoldsOrLifts) {
  const OneWayCase& c = GetParam();
  Frame f;
  const double L = 3000;
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0, "Ｚ＋自由");
  f.Node(2 * L, 0, 0);
  f.Member(1, 2);
  f.Member(2, 3);
  f.Loads().PointLoad[c.loadedNode] = {0, 0, c.load};
  ASSERT_TRUE(f.Run(4));
  ExpectSolvedCleanly(f);
  const double EI = f.E() * kSection.IyB, P = c.load, L3 = L * L * L;
  const NodeResult& support = f.NodeRes(2);
  const NodeResult& tip = f.NodeRes(3);
  if (P < 0 && c.loadedNode == 3) {  // propped cantilever with overhang: it holds
    // The prop takes 5/2 P (tip deflection of the free cantilever at the
    // prop, 5PL^3/6EI, over its stiffness 3EI/L^3); the root is pulled down.
    ExpectRel(support.Reaction[3], -2.5 * P, 1e-9, "support pushes up");
    ExpectRel(f.NodeRes(1).Reaction[3], 1.5 * P, 1e-9, "root pulled down");
    ExpectNear(support.Dz, 0, P * L3 / EI, 1e-12, "support stays");
    ExpectRel(tip.Dz, 7 * P * L3 / (12 * EI), 1e-9, "tip Dz");
  } else if (c.loadedNode == 3) {  // uplift at the tip: a cantilever of 2L
    ExpectNear(support.Reaction[3], 0, P, 1e-9, "released support carries nothing");
    ExpectRel(tip.Dz, P * 8 * L3 / (3 * EI), 1e-9, "tip Dz");
    ExpectRel(f.NodeRes(1).Reaction[5], 2 * P * L, 1e-9, "root My");
    EXPECT_GE(f.state.reSolvePasses, 2);  // X and Y first, Z next
  } else {  // uplift on the support node itself: judged by its true reaction
    ExpectNear(support.Reaction[3], 0, P, 1e-9, "released support carries nothing");
    ExpectRel(support.Dz, P * L3 / (3 * EI), 1e-9, "support node lifts");
    ExpectRel(tip.Dz, 5 * P * L3 / (6 * EI), 1e-9, "tip Dz");
    EXPECT_GE(f.state.reSolvePasses, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, OneWaySupport,
                         ::testing::Values(OneWayCase{"push_at_tip_holds", 3, -1000},
                                           OneWayCase{"uplift_at_tip_lifts", 3, 1000},
                                           OneWayCase{"uplift_on_support_lifts", 2, 1000}),
                         [](const ::testing::TestParamInfo<OneWayCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// A pin-jointed panel W x H in the XZ plane with two crossing braces that
// carry tension only: under a push P at the top left the compressed brace is
// switched off and the panel is a determinate truss.

TEST(ClosedForm, TensionOnlyBracePanel) {
  Frame f;
  const double W = 4000, H = 3000, D = 5000, P = 10000;
  f.Material(1, kSection, 1);  // columns and beam: truss members
  f.Material(2, kSection, 2);  // braces
  f.Node(0, 0, 0, "全固定");
  f.Node(W, 0, 0, "全固定");
  f.Node(0, 0, H, "Ｙ固定");
  f.Node(W, 0, H, "Ｙ固定");
  f.Member(1, 3, 1);
  f.Member(2, 4, 1);
  f.Member(3, 4, 1);
  const int tensionBrace = f.Member(1, 4, 2);
  const int compressionBrace = f.Member(2, 3, 2);
  f.Loads().PointLoad[3] = {P, 0, 0};
  ASSERT_TRUE(f.Run(4));
  ExpectSolvedCleanly(f);
  const int p = f.Pattern();
  const double EA = f.E() * kSection.A;

  EXPECT_EQ(f.doc.Model.Results.ElemSectionAt(p, compressionBrace), 0);
  EXPECT_EQ(f.doc.Model.Results.ElemSectionAt(p, tensionBrace), 2);
  const ElemEndResult& off = f.End(compressionBrace, 1);
  EXPECT_EQ(off.Stress[1], 0);
  EXPECT_EQ(off.Safety[1], 999999);
  EXPECT_EQ(off.Safety[12], 999999);

  ExpectRel(f.End(tensionBrace, 1).EndForce[1], -P * D / W, 1e-9, "brace tension");
  ExpectRel(f.End(3, 1).EndForce[1], P, 1e-9, "beam compression");
  ExpectRel(f.End(2, 1).EndForce[1], P * H / W, 1e-9, "column compression");
  ExpectNear(f.End(1, 1).EndForce[1], 0, P, 1e-9, "unloaded column");
  const double dx = P / EA * (W + D * D * D / (W * W) + H * H * H / (W * W));
  ExpectRel(f.NodeRes(3).Dx, dx, 1e-9, "sway at the top");
  ExpectRel(f.NodeRes(1).Reaction[1], -P, 1e-9, "Fx at node 1");
  ExpectRel(f.NodeRes(1).Reaction[3], -P * H / W, 1e-9, "Fz at node 1");
  ExpectRel(f.NodeRes(2).Reaction[3], P * H / W, 1e-9, "Fz at node 2");
  ExpectNear(f.NodeRes(2).Reaction[1], 0, P, 1e-9, "Fx at node 2");
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// ---------------------------------------------------------------------------
// Models whose stiffnesses differ by many orders of magnitude: joints and
// pin supports are links, stiff along their axes and holding next to
// nothing across them; truss members hold the rotations of their nodes by
// next to nothing; a short stub is far stiffer than the member beside it.
// They solve like any other model and keep their accuracy. Only a structure
// that really moves freely is refused, and one that nearly does is not
// solved but shown moving.

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 Unit(Vec3 v) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / n, v[1] / n, v[2] / n};
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Mat3 Outer(double c, const Vec3& a) {
  Mat3 m{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) m[i][j] = c * a[i] * a[j];
  return m;
}
Mat3 Plus(const Mat3& a, const Mat3& b) {
  Mat3 m{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) m[i][j] = a[i][j] + b[i][j];
  return m;
}
Mat3 Diagonal(double c) { return {Vec3{c, 0, 0}, Vec3{0, c, 0}, Vec3{0, 0, c}}; }
Vec3 Times(const Mat3& m, const Vec3& v) {
  return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}
Mat3 Inverse(const Mat3& m) {
  const Vec3 c0 = Cross(m[1], m[2]), c1 = Cross(m[2], m[0]), c2 = Cross(m[0], m[1]);
  const double det = Dot(m[0], c0);
  Mat3 inv{};
  for (std::size_t i = 0; i < 3; ++i) {
    inv[i][0] = c0[i] / det;
    inv[i][1] = c1[i] / det;
    inv[i][2] = c2[i] / det;
  }
  return inv;
}

// Section axes of a member along x with code angle theta (degrees): at 0 the
// local z axis is the upward normal in the member's vertical plane (the
// member is never vertical here), and the angle turns both axes
// right-handedly about x.
struct Axes {
  Vec3 x, y, z;
};
Axes SectionAxes(const Vec3& along, double thetaDeg) {
  const Vec3 x = Unit(along);
  const Vec3 z0 = Unit({-x[2] * x[0], -x[2] * x[1], 1 - x[2] * x[2]});
  const Vec3 y0 = Cross(z0, x);
  const double c = std::cos(thetaDeg * kPi / 180), s = std::sin(thetaDeg * kPi / 180);
  Axes a;
  a.x = x;
  a.y = {c * y0[0] + s * z0[0], c * y0[1] + s * z0[1], c * y0[2] + s * z0[2]};
  a.z = {c * z0[0] - s * y0[0], c * z0[1] - s * y0[1], c * z0[2] - s * y0[2]};
  return a;
}

// Translation of the free tip of a cantilever of length L per unit force
// (its rotation free): axial L/EA, bending L^3/3EI about each section axis.
Mat3 TipFlexibility(const Frame& f, const Axes& a, double L) {
  const double E = f.E();
  const double L3 = L * L * L;
  return Plus(Plus(Outer(L / (E * f.A()), a.x), Outer(L3 / (3 * E * f.I(kSection.IzB)), a.y)),
              Outer(L3 / (3 * E * f.I(kSection.IyB)), a.z));
}

// A joint ties its two nodes through six pairs of links: one link from each
// node to a link node at the link offset d along +-x', +-y', +-z'. Along its
// own axis a link has EA = 1e12 kgf (E 1e6 kgf/mm2, A 1e6 mm2); across it
// next to nothing. Whatever the joint's axes, its two nodes are held
// together by a spring of EA / d in every direction, and, where the joint
// holds rotations, by torsion links of GJ / d about every axis (J 1e9 mm4).
double LinkSpring(const Frame& f) { return 1e12 * f.Ff() / f.in.linkOffset; }
double LinkTorsionSpring(const Frame& f) {
  return 1e6 * f.Ff() / (f.Lf() * f.Lf()) / 2.6 * 1e9 * std::pow(f.Lf(), 4) / f.in.linkOffset;
}

void Joint(Frame& f, int a, int b, const char* position, const char* rotation, const std::string& reference) {
  SetugouTable& j = f.Model().Joints;
  const int n = ++j.Count;
  const NodeRecord& at = f.Model().Nodes.Rec[a];
  j.Rec[n] = JointRecord{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), at.X, at.Y, at.Z, position,
                         rotation, reference};
}

Vec3 Translation(const NodeResult& r) { return {r.Dx, r.Dy, r.Dz}; }

void ExpectVector(const Vec3& actual, const Vec3& expected, double rel, const std::string& what) {
  const double scale = std::sqrt(Dot(expected, expected));
  for (std::size_t i = 0; i < 3; ++i) ExpectNear(actual[i], expected[i], scale, rel, what + " " + "xyz"[i]);
}

// Two cantilevers of length L from fixed nodes 1 and 4 along `along1` and
// `along2` meet at the coincident nodes 2 and 3, which a pin joint (all
// translations held, all rotations free) ties together in the axes of
// member 1; P acts at node 2. Each tip turns freely, so node 2 sees its own
// cantilever beside the other one behind the link spring.
void PinnedTips(Frame& f, const Vec3& along1, const Vec3& along2, double angle, const Vec3& P) {
  const double L = f.Len(3000);
  const Vec3 u1 = Unit(along1), u2 = Unit(along2);
  const Vec3 tip{L * u1[0], L * u1[1], L * u1[2]};
  f.Node(0, 0, 0, "全固定");
  f.Node(tip[0], tip[1], tip[2]);
  f.Node(tip[0], tip[1], tip[2]);
  f.Node(tip[0] - L * u2[0], tip[1] - L * u2[1], tip[2] - L * u2[2], "全固定");
  f.Member(1, 2, 1, angle);
  f.Member(4, 3, 1, angle);
  Joint(f, 2, 3, "全拘束", "全回転", "部材座標:1");
  f.Loads().PointLoad[2] = P;
}

void ExpectPinnedTips(const Frame& f, const Vec3& along1, const Vec3& along2, double angle, const Vec3& P) {
  const double L = f.Len(3000);
  const Mat3 c1 = TipFlexibility(f, SectionAxes(along1, angle), L);
  const Mat3 c2 = TipFlexibility(f, SectionAxes(along2, angle), L);
  const Mat3 behind = Plus(c2, Diagonal(1 / LinkSpring(f)));  // member 2 seen through the link
  const Vec3 d2 = Times(Inverse(Plus(Inverse(c1), Inverse(behind))), P);
  const Vec3 d3 = Times(c2, Times(Inverse(behind), d2));
  ExpectVector(Translation(f.NodeRes(2)), d2, 1e-9, "node 2");
  ExpectVector(Translation(f.NodeRes(3)), d3, 1e-9, "node 3");
  // The pin passes no moment: both members end without one.
  const double M = std::sqrt(Dot(P, P)) * L;
  for (int c = 4; c <= 6; ++c) {
    ExpectNear(f.End(4, 2).EndForce[static_cast<std::size_t>(c)], 0, M, 1e-9, "moment at the pin, member 1");
    ExpectNear(f.End(8, 2).EndForce[static_cast<std::size_t>(c)], 0, M, 1e-9, "moment at the pin, member 2");
  }
}

// Two members of length L along X with code angle 30 from the fixed node 1
// to the free tip 4, joined rigidly at x = L (nodes 2 and 3) in the axes of
// member 1, P at the tip. The joint adds the link spring to the shear and,
// through its torsion links, the spring GJ / d to the moment it passes.
void RigidJointInCantilever(Frame& f, const Vec3& P) {
  const double L = f.Len(3000);
  f.Node(0, 0, 0, "全固定");
  f.Node(L, 0, 0);
  f.Node(L, 0, 0);
  f.Node(2 * L, 0, 0);
  f.Member(1, 2, 1, 30);
  f.Member(3, 4, 1, 30);
  Joint(f, 2, 3, "全拘束", "全拘束", "部材座標:1");
  f.Loads().PointLoad[4] = P;
}

void ExpectRigidJointInCantilever(const Frame& f, const Vec3& P) {
  const double L = f.Len(3000);
  const Vec3 arm{L, 0, 0};  // from the joint to the tip
  const Vec3 turn = Cross(arm, P);  // moment at the joint
  const Vec3 kink = Cross({turn[0] / LinkTorsionSpring(f), turn[1] / LinkTorsionSpring(f), turn[2] / LinkTorsionSpring(f)}, arm);
  const Vec3 beam = Times(TipFlexibility(f, SectionAxes({1, 0, 0}, 30), 2 * L), P);
  const double slip = 1 / LinkSpring(f);
  const Vec3 tip{beam[0] + slip * P[0] + kink[0], beam[1] + slip * P[1] + kink[1], beam[2] + slip * P[2] + kink[2]};
  ExpectVector(Translation(f.NodeRes(4)), tip, 1e-9, "tip");
}

// A tripod of truss members from three pinned feet on a circle, turned in
// plan so that no member lies along a global axis, to its apex 4 under P.
// Each member holds the rotations of its ends by next to nothing; the apex
// moves by the axial stiffnesses alone.
constexpr double kFeetAngles[3] = {45, 165, 285};

void Tripod(Frame& f, const Vec3& P) {
  f.Material(1, kSection, 1);
  const double R = f.Len(2500), H = f.Len(4000);
  for (double a : kFeetAngles) f.Node(R * std::cos(a * kPi / 180), R * std::sin(a * kPi / 180), 0, "ピン支持");
  f.Node(0, 0, H);
  for (int foot = 1; foot <= 3; ++foot) f.Member(foot, 4);
  f.Loads().PointLoad[4] = P;
}

// Bars of truss members 1..feet from the feet (nodes 1..feet) to the apex
// (node feet + 1) under the load: the apex moves by K^-1 P with
// K = held + sum of EA/L n n^t, and bar i carries EA/L n.d in tension.
void ExpectBarsToApex(const Frame& f, int feet, const Vec3& load, const Mat3& held, const Vec3& moved) {
  std::vector<Vec3> along;
  std::vector<double> k;
  Mat3 K = held;
  const NodeRecord& top = f.doc.Model.Model.Nodes.Rec[feet + 1];
  for (int i = 1; i <= feet; ++i) {
    const NodeRecord& foot = f.doc.Model.Model.Nodes.Rec[i];
    const Vec3 d{top.X - foot.X, top.Y - foot.Y, top.Z - foot.Z};
    along.push_back(Unit(d));
    k.push_back(f.E() * f.A() / std::sqrt(Dot(d, d)));
    K = Plus(K, Outer(k.back(), along.back()));
  }
  const Vec3 apex = Times(Inverse(K), load);
  ExpectVector(moved, apex, 1e-9, "apex");
  for (std::size_t i = 0; i < along.size(); ++i) {
    // End forces are positive in compression at end 1.
    ExpectNear(f.End(static_cast<int>(i) + 1, 1).EndForce[1], -k[i] * Dot(along[i], apex), std::sqrt(Dot(load, load)),
               1e-9, "axial force of member " + std::to_string(i + 1));
  }
}

void ExpectTripod(const Frame& f, const Vec3& P) { ExpectBarsToApex(f, 3, P, Mat3{}, Translation(f.NodeRes(4))); }

// A triangular truss in a vertical plane turned 30 degrees in plan: two
// pinned feet 1 and 2 and the apex 3 under P in the plane. Out of its plane
// the truss is held by nothing but the next-to-nothing bending of its
// members, which a double cannot tell from rounding once the plane is turned:
// the movement in the plane is determined, the one across it is not.
constexpr double kTrussTurn = 30;

Vec3 TrussAcross() { return {-std::sin(kTrussTurn * kPi / 180), std::cos(kTrussTurn * kPi / 180), 0}; }

void TurnedPlaneTruss(Frame& f, const Vec3& P) {
  f.Material(1, kSection, 1);
  const double L = f.Len(4000), h = f.Len(1500);
  const double c = std::cos(kTrussTurn * kPi / 180), s = std::sin(kTrussTurn * kPi / 180);
  f.Node(0, 0, 0, "ピン支持");
  f.Node(L * c, L * s, 0, "ピン支持");
  f.Node(L / 2 * c, L / 2 * s, h);
  f.Member(1, 3);
  f.Member(2, 3);
  f.Member(1, 2);
  const Vec3 n = TrussAcross();
  const double across = Dot(P, n);
  f.Loads().PointLoad[3] = {P[0] - across * n[0], P[1] - across * n[1], P[2] - across * n[2]};
}

// A cantilever along X of 10 m (second moments 1e8 mm4) and a stub of 10 mm
// with second moments of 2e9 mm4, the stub at the root, in the middle of
// the beam or at the tip, cut in four at the standard accuracy, P at the
// tip. Bending in each plane follows the integral of (T - x)^2 / EI along
// the whole length T.
constexpr Section kBeam{5000, 1e8, 1e8, 2e8, 5e5, 5e5, 1e6};
constexpr Section kStub{5000, 2e9, 2e9, 2e8, 5e5, 5e5, 1e6};

enum class StubAt { Root, Middle, Tip };

struct Piece {
  double length;  // mm
  int material;   // 1 the beam, 2 the stub
};

std::vector<Piece> StubbedPieces(StubAt at) {
  switch (at) {
    case StubAt::Root: return {{10, 2}, {10000, 1}};
    case StubAt::Middle: return {{5000, 1}, {10, 2}, {5000, 1}};
    case StubAt::Tip: break;
  }
  return {{10000, 1}, {10, 2}};
}

// The members in order from the fixed node 1; the tip is the last node.
int StubbedCantilever(Frame& f, StubAt at, const Vec3& P, const Section& stubSection = kStub) {
  f.Material(1, kBeam, 0);
  f.Material(2, stubSection, 0);
  double x = 0;
  int node = f.Node(0, 0, 0, "全固定");
  for (const Piece& p : StubbedPieces(at)) {
    x += f.Len(p.length);
    const int next = f.Node(x, 0, 0);
    f.Member(node, next, p.material);
    node = next;
  }
  f.Loads().PointLoad[node] = P;
  return node;
}

Vec3 StubbedCantileverTip(const Frame& f, StubAt at, const Vec3& P, const Section& stubSection = kStub) {
  const std::vector<Piece> pieces = StubbedPieces(at);
  double T = 0;
  for (const Piece& p : pieces) T += f.Len(p.length);
  double x = 0, alongY = 0, alongZ = 0, axial = 0;
  for (const Piece& p : pieces) {
    const Section& section = p.material == 2 ? stubSection : kBeam;
    const double a = x, b = x + f.Len(p.length);
    const double integral = (std::pow(T - a, 3) - std::pow(T - b, 3)) / 3;
    alongY += integral / (f.E() * f.I(section.IzB));
    alongZ += integral / (f.E() * f.I(section.IyB));
    axial += (b - a) / (f.E() * f.A());
    x = b;
  }
  return {P[0] * axial, P[1] * alongY, P[2] * alongZ};
}

void ExpectStubbedCantilever(const Frame& f, StubAt at, const Vec3& P) {
  const int tip = static_cast<int>(StubbedPieces(at).size()) + 1;
  ExpectVector(Translation(f.NodeRes(tip)), StubbedCantileverTip(f, at, P), 1e-9, "tip");
}

struct ContrastCase {
  const char* name;
  std::function<void(Frame&)> build;
  RunStateCode state;
  std::function<void(Frame&)> check;  // after the run
};

// The picture of the over-limit run: drawn with the data page shown and no
// results, the node of the largest displacement moved ten times 5 symbol
// units, in red, with the model's node numbers at the displaced nodes (red)
// and at the undeformed ones (black).
void ExpectOverLimitPicture(Frame& f) {
  FrameDoc& doc = f.doc;
  EXPECT_FALSE(f.Solved());
  EXPECT_FALSE(doc.Model.Results.Holds(f.Pattern()));
  DrawInputs in;
  test::UseDesignedPicture(doc, in);
  doc.Session.Settings.ImgSet.txtDMax = "5";
  in.RunState = f.run.runState;
  platform::RecordingCanvas pic(601, 601);
  ASSERT_EQ(RunModelViewPass(pic, doc.Model, doc.Session, doc.View, in).Status, PassStatus::Drawn);

  const OverLimitShape& shape = doc.Model.OverLimit;
  ASSERT_TRUE(shape.Holds(f.Pattern()));
  ASSERT_GT(shape.LargestDisplacement, f.run.runDispLimit);
  const DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};
  const double s = 10 * 5 * doc.View.Picture.ViewSymbolUnit / shape.LargestDisplacement;
  std::vector<platform::CanvasRecord> red;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Line))
    if (r.color == platform::RGB(255, 0, 0)) red.push_back(r);
  ASSERT_EQ(red.size(), shape.Segments.size());
  ASSERT_FALSE(red.empty());
  bool largestShown = false;
  for (std::size_t i = 0; i < red.size(); ++i) {
    const OverLimitShape::Segment& seg = shape.Segments[i];
    for (std::size_t end = 0; end < 2; ++end) {
      const auto& at = seg.At[end];
      const auto& d = seg.Moved[end];
      const PicturePoint p = ctx.P(at[0] + s * d[0], at[1] + s * d[1], at[2] + s * d[2]);
      EXPECT_NEAR(end == 0 ? red[i].x1 : red[i].x2, p.X, 1e-9 * (std::fabs(p.X) + 1)) << "segment " << i;
      EXPECT_NEAR(end == 0 ? red[i].y1 : red[i].y2, p.Y, 1e-9 * (std::fabs(p.Y) + 1)) << "segment " << i;
      largestShown = largestShown || std::sqrt(Dot(d, d)) == shape.LargestDisplacement;
    }
  }
  EXPECT_TRUE(largestShown);
  std::vector<std::string> redNumbers, blackNumbers;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print)) {
    if (r.color == platform::RGB(255, 0, 0)) redNumbers.push_back(r.text);
    if (r.color == platform::RGB(0, 0, 0)) blackNumbers.push_back(r.text);
  }
  for (int n = 1; n <= doc.Model.Model.Nodes.Count; ++n) {
    const std::string number = " " + std::to_string(n) + " ";
    EXPECT_NE(std::find(redNumbers.begin(), redNumbers.end(), number), redNumbers.end()) << "red" << number;
    EXPECT_NE(std::find(blackNumbers.begin(), blackNumbers.end(), number), blackNumbers.end()) << "black" << number;
  }

  // Once the model is edited the shape is no longer its own and is not drawn.
  doc.Model.Model.Nodes.Rec[1].X += 1;
  platform::RecordingCanvas edited(601, 601);
  RunModelViewPass(edited, doc.Model, doc.Session, doc.View, in);
  for (const auto& r : edited.RecordsOf(platform::CanvasOp::Line)) EXPECT_NE(r.color, platform::RGB(255, 0, 0));
}

// A mechanism is refused naming a node that moves in it, and the direction
// (one of `directions`) in which nothing holds that node.
void ExpectMechanismAt(const Frame& f, int node, const std::vector<int>& directions) {
  EXPECT_FALSE(f.Solved());
  EXPECT_FALSE(f.doc.Model.Results.Holds(f.Pattern()));
  const RunFault& fault = f.doc.Model.Fault;
  EXPECT_EQ(fault.Member, 0);
  EXPECT_EQ(fault.Node, node);
  EXPECT_NE(std::find(directions.begin(), directions.end(), fault.Direction), directions.end()) << fault.Direction;
  const auto msg = RunStateMessage(f.run.runState, f.state.error, fault);
  ASSERT_TRUE(msg.has_value());
  EXPECT_NE(msg->text.find("節点No" + std::to_string(node) + "の" + DirectionText(fault.Direction) +
                           "の変位を拘束するものがありません（不安定な構造です）．"),
            std::string::npos)
      << msg->text;
}

// A refused run keeps nothing and names what was wrong.
std::function<void(Frame&)> ExpectRefusal(std::string text) {
  return [text](Frame& f) {
    EXPECT_FALSE(f.Solved());
    EXPECT_FALSE(f.doc.Model.Results.Holds(f.Pattern()));
    const auto msg = RunStateMessage(f.run.runState, f.state.error, f.doc.Model.Fault);
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->text, text);
  };
}

TEST(ClosedForm, StiffnessContrastKeepsModelsSolvableAndAccurate) {
  const Vec3 P{300, -200, -1000};
  const ContrastCase cases[] = {
      {"pin in global axes",
       [&](Frame& f) { PinnedTips(f, {1, 0, 0}, {1, 0, 0}, 0, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectPinnedTips(f, {1, 0, 0}, {1, 0, 0}, 0, P); }},
      {"pin referenced to a member with code angle 30",
       [&](Frame& f) { PinnedTips(f, {1, 0, 0}, {1, 0, 0}, 30, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectPinnedTips(f, {1, 0, 0}, {1, 0, 0}, 30, P); }},
      {"pin referenced to a member diagonal in plan",
       [&](Frame& f) { PinnedTips(f, {1, 1, 0}, {1, 1, 0}, 0, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectPinnedTips(f, {1, 1, 0}, {1, 1, 0}, 0, P); }},
      {"pin referenced to a member inclined 45 degrees",
       [&](Frame& f) { PinnedTips(f, {1, 0, 1}, {1, 0, 1}, 0, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectPinnedTips(f, {1, 0, 1}, {1, 0, 1}, 0, P); }},
      {"ridge pin referenced to a rafter",
       [&](Frame& f) { PinnedTips(f, {2, 0, 1}, {-2, 0, 1}, 0, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectPinnedTips(f, {2, 0, 1}, {-2, 0, 1}, 0, P); }},
      {"rigid joint referenced to a member with code angle 30",
       [&](Frame& f) { RigidJointInCantilever(f, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectRigidJointInCantilever(f, P); }},
      // On two pins the triangle swings about the line through them, which
      // only the next-to-nothing bending of its bars holds: a mechanism,
      // though no load acts across its plane.
      {"plane truss turned in plan", [&](Frame& f) { TurnedPlaneTruss(f, P); }, RunStateCode::Singular,
       [&](Frame& f) { ExpectMechanismAt(f, 3, {1, 2}); }},
      {"space truss turned in plan", [&](Frame& f) { Tripod(f, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectTripod(f, P); }},
      {"stiff stub at the root", [&](Frame& f) { StubbedCantilever(f, StubAt::Root, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectStubbedCantilever(f, StubAt::Root, P); }},
      {"stiff stub at the tip", [&](Frame& f) { StubbedCantilever(f, StubAt::Tip, P); }, RunStateCode::Success,
       [&](Frame& f) { ExpectStubbedCantilever(f, StubAt::Tip, P); }},
      {"no support",
       [&](Frame& f) {
         f.Node(0, 0, 0);
         f.Node(f.Len(3000), 0, 0);
         f.Member(1, 2);
       },
       RunStateCode::NoSupports, ExpectRefusal("支持条件がありません。")},
      // Held in Z at both ends only: nothing holds the member along X, and
      // the elimination meets an exact zero there.
      {"mechanism",
       [&](Frame& f) {
         f.Node(0, 0, 0, "Ｚ固定");
         f.Node(f.Len(3000), 0, 0, "Ｚ固定");
         f.Member(1, 2);
         f.Loads().PointLoad[2] = P;
       },
       RunStateCode::Singular,
       ExpectRefusal("剛性マトリックスに異常がありましたので計算を中止します．\r\n"
                     "支持条件か構造要素に問題があると思われますのでチェックしてみてください．\r\n"
                     "節点No2のＸ方向の変位を拘束するものがありません（不安定な構造です）．")},
      // A portal of truss members on pins: only their next-to-nothing
      // bending holds it against sway.
      {"near-mechanism",
       [&](Frame& f) {
         f.Material(1, kSection, 1);
         const double W = f.Len(6000), H = f.Len(3000);
         f.Node(0, 0, 0, "ピン支持");
         f.Node(W, 0, 0, "ピン支持");
         f.Node(0, 0, H);
         f.Node(W, 0, H);
         f.Member(1, 3);
         f.Member(2, 4);
         f.Member(3, 4);
         f.Loads().PointLoad[3] = {f.Force(1), 0, 0};
       },
       RunStateCode::Singular,
       [](Frame& f) { ExpectMechanismAt(f, 3, {1, 2}); }},
      // A sound cantilever under a load far beyond what it can carry moves
      // beyond the limit.
      {"over the limit",
       [&](Frame& f) {
         f.Material(1, kSection, 0);
         f.Node(0, 0, 0, "全固定");
         f.Node(f.Len(3000), 0, 0);
         f.Member(1, 2);
         f.Loads().PointLoad[2] = {0, 0, f.Force(-1e9)};
       },
       RunStateCode::DispOverLimit, [](Frame& f) { ExpectOverLimitPicture(f); }},
  };
  for (const ContrastCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    c.build(f);
    ASSERT_TRUE(f.Run(4));
    ASSERT_EQ(static_cast<int>(f.run.runState), static_cast<int>(c.state)) << f.state.error;
    c.check(f);
  }
}

// The stub of the cantilever above made a million times and more stiffer
// than the member beside it. Where the solve keeps the member's stiffness
// the results are right: the tip as the beam theory gives it, the reactions
// holding the load. Where it loses them (a stub cut into short segments
// that move with the beam) the results do not balance, and the run is
// refused naming the stub, unless they are so far off that they go over the
// displacement limit. Never are wrong results shown.
TEST(ClosedForm, FarStifferStubIsSolvedRightOrRefused) {
  const Vec3 P{300, -200, -1000};
  struct Place {
    const char* name;
    StubAt at;
  };
  int refused = 0;
  for (const double I : {1e12, 1e14, 1e16}) {
    const Section stub{5000, I, I, 2e8, 5e5, 5e5, 1e6};
    for (const Place& place : {Place{"root", StubAt::Root}, Place{"middle", StubAt::Middle}, Place{"tip", StubAt::Tip}}) {
      for (const int divisions : {1, 2, 4, 8}) {
        SCOPED_TRACE("I = " + std::to_string(I) + ", stub at the " + place.name + ", divisions " +
                     std::to_string(divisions));
        Frame f;
        const int tip = StubbedCantilever(f, place.at, P, stub);
        ASSERT_TRUE(f.Run(divisions));
        if (IsOverLimit(f.run.runState) || f.run.runState == RunStateCode::Unbalanced) {
          ++refused;
          EXPECT_FALSE(f.Solved());
          EXPECT_FALSE(f.doc.Model.Results.Holds(f.Pattern()));
        }
        if (IsOverLimit(f.run.runState)) continue;
        if (f.run.runState == RunStateCode::Unbalanced) {
          const auto msg = RunStateMessage(f.run.runState, f.state.error, f.doc.Model.Fault);
          ASSERT_TRUE(msg.has_value());
          EXPECT_EQ(msg->title, "ＦＥＭ計算エラー");
          const int stubMember = place.at == StubAt::Root ? 1 : 2;
          EXPECT_EQ(msg->text.rfind("計算結果の力のつり合いが取れませんでしたので計算を中止します．\r\n構造要素(" +
                                        std::to_string(stubMember) + ")の剛性が他の部材に比べて大きすぎ(つながる部材の約",
                                    0),
                    0u)
              << msg->text;
          continue;
        }
        ExpectSolvedCleanly(f);
        // Results are shown when the solve leaves less than 1e-8 of them to
        // correct: eight digits.
        ExpectVector(Translation(f.NodeRes(tip)), StubbedCantileverTip(f, place.at, P, stub), 1e-8, "tip");
        const NodeResult& root = f.NodeRes(1);
        const NodeRecord& end = f.doc.Model.Model.Nodes.Rec[tip];
        const Vec3 moment = Cross({end.X, end.Y, end.Z}, P);
        ExpectVector({root.Reaction[1], root.Reaction[2], root.Reaction[3]}, {-P[0], -P[1], -P[2]}, 1e-8,
                     "reaction force");
        ExpectVector({root.Reaction[4], root.Reaction[5], root.Reaction[6]}, {-moment[0], -moment[1], -moment[2]},
                     1e-8, "reaction moment");
      }
    }
  }
  // The stiffest stubs away from the support cannot be solved in doubles.
  EXPECT_GE(refused, 8);
}

}  // namespace
}  // namespace frame

