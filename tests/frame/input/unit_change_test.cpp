// The unit change against conversions worked out by hand (g = 9.80665):
// every force and length unit pair, the worked examples, round trips, the
// forced-displacement texts, what stays in fixed units, and refusals that
// leave the model as it was.

#include "frame/input/unit_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace frame {
namespace {

// The N and kN entries of the table below are both built from this constant, so the expected
// values rest on one figure.
constexpr double g = 9.80665;

// Force units per kgf and mm per length unit, by definition.
constexpr std::array<double, 4> kForceUnitsPerKgf{1, 0.001, g, g / 1000};
// Millimetres in one unit, the opposite sense to the force table, which counts units in one kgf.
// Both tables are indexed by the unit code: 0 to 3 for kgf, t, N, kN and 0 to 2 for mm, cm, m.
constexpr std::array<double, 3> kMmPerLengthUnit{1, 10, 1000};

// A value of the model by where it is held, its value before the change and
// the exponents of force and length in its unit.
struct Probe {
  std::string what;
  // Returns a reference into whichever model is passed, so one accessor both plants the value and
  // reads it back after the change.
  std::function<double&(FrameModel&)> at;
  double original;
  // A modulus in kgf/mm2 has force 1 and length -2; a coordinate has 0 and 1.
  int force, length;
};

// The names must differ from one another, because WorkedExamples picks a probe by its text and
// takes the first match. Some entries sit in slots that the one member of Model does not refer to,
// such as material 200, so the change has to reach beyond the records in use.
std::vector<Probe> Probes() {
  std::vector<Probe> probes{
      {"E", [](FrameModel& m) -> double& { return m.Model.Materials.Rec[3].E; }, 21000, 1, -2},
      {"torsion strength", [](FrameModel& m) -> double& { return m.Model.Materials.Rec[3].Strength[4]; }, 2.35, 1,
       -2},
      {"E of material 200", [](FrameModel& m) -> double& { return m.Model.Materials.Rec[200].E; }, 7.5, 1, -2},
      {"node X", [](FrameModel& m) -> double& { return m.Model.Nodes.Rec[1].X; }, 1000, 0, 1},
      {"node Z", [](FrameModel& m) -> double& { return m.Model.Nodes.Rec[2].Z; }, -0.125, 0, 1},
      {"spring", [](FrameModel& m) -> double& { return m.Model.Springs.K[1][2]; }, 100, 1, -1},
      {"column base", [](FrameModel& m) -> double& { return m.Model.RotSprings.K[2][0]; }, 1e6, 1, 1},
      {"joint position", [](FrameModel& m) -> double& { return m.Model.Joints.Rec[1].Y; }, 20, 0, 1},
      {"dimension point", [](FrameModel& m) -> double& { return m.Model.DimLines.Lines.Rec[1].P[11]; }, 100, 0, 1},
      {"dimension length", [](FrameModel& m) -> double& { return m.Model.DimLines.Lines.Rec[1].Len; }, 500, 0, 1},
      {"dimension value", [](FrameModel& m) -> double& { return m.Model.DimLines.Lines.Rec[1].Val; }, 600, 0, 1},
      {"dimension history",
       [](FrameModel& m) -> double& { return m.Model.DimLines.History[3].Rec[1].P[0]; }, 42, 0, 1},
      {"region base", [](FrameModel& m) -> double& { return m.Ryoiki.Kijun[2]; }, 3, 0, 1},
      {"region size", [](FrameModel& m) -> double& { return m.Ryoiki.Len[0]; }, 1000, 0, 1},
      {"snap pitch", [](FrameModel& m) -> double& { return m.Ryoiki.SnapPit; }, 200, 0, 1},
  };
  // Index 0 stands for the working copy, which is held apart from the numbered patterns; 1 and 50
  // are pattern numbers.
  for (int p : {0, 1, 50}) {
    // Captures p by value, and the accessors below copy this lambda in turn, so they stay valid
    // after the loop has ended.
    const auto loads = [p](FrameModel& m) -> PatternLoads& {
      return p == 0 ? m.Model.PLoadWork.Loads : m.Model.Patterns.Rec[p].Loads;
    };
    const std::string in = p == 0 ? " of the working copy" : " of pattern " + std::to_string(p);
    probes.push_back({"point load" + in, [loads](FrameModel& m) -> double& { return loads(m).PointLoad[2][2]; }, 1000,
                      1, 0});
    probes.push_back({"moment" + in, [loads](FrameModel& m) -> double& { return loads(m).MomentLoad[1][0]; }, 1e6, 1,
                      1});
    probes.push_back({"distributed load" + in, [loads](FrameModel& m) -> double& { return loads(m).DistLoad[1][2]; },
                      -3, 1, -1});
    probes.push_back({"trapezoid value" + in, [loads](FrameModel& m) -> double& { return loads(m).TrapValues[1][5]; },
                      6, 1, -1});
  }
  return probes;
}

// Two nodes, a member, a joint, a trapezoid set in three load tables, a
// dimension line with a history level, and the drawing region, holding the
// probes' values in the units given.
std::unique_ptr<FrameModel> Model(const UnitCodes& units, const std::vector<Probe>& probes) {
  auto m = std::make_unique<FrameModel>();
  // This only declares the units. The probe values are written as they stand, so each original
  // counts as a quantity in these units.
  m->Model.Units = units;
  m->Model.Nodes.Count = 2;
  m->Model.Elems.Count = 1;
  m->Model.Elems.Rec[1] = {1, 2, 3, 30};
  m->Model.Joints.Count = 1;
  // The trapezoid probes use row 1, so each of the three load tables has to count one trapezoid.
  for (int p : {0, 1, 50}) (p == 0 ? m->Model.PLoadWork.Loads : m->Model.Patterns.Rec[p].Loads).TrapCount = 1;
  m->Model.DimLines.Lines.Count = 1;
  m->Model.DimLines.History[3].Count = 1;
  for (const Probe& p : probes) p.at(*m) = p.original;
  return m;
}

// The multiplier for a value whose unit holds force and length to the given powers. For E from
// kgf/mm2 to kN/m2, f is 0.00980665 and l is 1/1000, so the factor is 0.00980665 * 1000^2 =
// 9806.65 and 21000 becomes 205939650.
double Factor(const UnitCodes& from, const UnitCodes& to, int force, int length) {
  // New over old: the smaller the force unit, the more of them make one kgf and the larger the
  // number.
  const double f = kForceUnitsPerKgf[static_cast<std::size_t>(to.Force)] /
                   kForceUnitsPerKgf[static_cast<std::size_t>(from.Force)];
  // Old over new, because this table holds the size of the unit itself: from mm to m, 1000 * (1 /
  // 1000) gives 1.
  const double l = kMmPerLengthUnit[static_cast<std::size_t>(from.Length)] /
                   kMmPerLengthUnit[static_cast<std::size_t>(to.Length)];
  return std::pow(f, force) * std::pow(l, length);
}

// The codes must lie within the two arrays. The refusal test, whose codes reach 4 and 3, traces by
// its own text instead.
std::string Name(const UnitCodes& u) {
  const char* forces[] = {"kgf", "t", "N", "kN"};
  const char* lengths[] = {"mm", "cm", "m"};
  return std::string(forces[u.Force]) + "," + lengths[u.Length];
}

TEST(ChangeUnits, EveryValueFollowsItsDimensionForEveryUnitPair) {
  const std::vector<Probe> probes = Probes();
  for (std::int16_t ff = 0; ff < 4; ++ff) {
    for (std::int16_t lf = 0; lf < 3; ++lf) {
      for (std::int16_t ft = 0; ft < 4; ++ft) {
        for (std::int16_t lt = 0; lt < 3; ++lt) {
          // The last code differs as well, so even the twelve pairs with equal force and length
          // ask for other units and must report Changed.
          const UnitCodes from{0, ff, lf, 0}, to{0, ft, lt, 1};
          SCOPED_TRACE(Name(from) + " to " + Name(to));
          // A fresh model for each of the 144 pairs keeps the rounding of one conversion out of
          // the next.
          auto m = Model(from, probes);
          const UnitChangeOutcome outcome = ChangeUnits(*m, to);
          ASSERT_TRUE(outcome.Changed) << outcome.Failure;
          EXPECT_TRUE(outcome.Failure.empty());
          EXPECT_EQ(m->Model.Units, to);
          for (const Probe& p : probes) {
            const double expected = p.original * Factor(from, to, p.force, p.length);
            // Rounding to fifteen digits moves a value by at most 5e-15 of its size, and Factor
            // adds a little rounding of its own through pow; 1e-14 covers both. The tolerance is
            // relative, so a probe with an original of 0 would have to match exactly.
            EXPECT_NEAR(p.at(*m), expected, std::fabs(expected) * 1e-14) << p.what;
          }
        }
      }
    }
  }
}

TEST(ChangeUnits, WorkedExamples) {
  struct Case {
    UnitCodes from, to;
    const char* probe;
    double original, expected;
  };
  const UnitCodes kgfMm{0, 0, 0, 0}, kNm{0, 3, 2, 0}, tCm{0, 1, 1, 0}, nMm{0, 2, 0, 0}, kgfCm{0, 0, 1, 0};
  // The results are compared for exact equality, so each must be the very double its decimal
  // literal reads as. For E from t/cm2 to N/mm2, one t is 9806.65 N and one cm2 is 100 mm2: 2100 *
  // 9806.65 / 100 = 205939.65.
  const Case cases[] = {
      {kgfMm, kNm, "E", 21000, 205939650},
      {kgfMm, kNm, "node X", 1000, 1},
      {kgfMm, kNm, "point load of pattern 50", 1000, 9.80665},
      {kgfMm, kNm, "moment of the working copy", 1000000, 9.80665},
      {kgfMm, kNm, "spring", 100, 980.665},
      {tCm, nMm, "E", 2100, 205939.65},
      {nMm, kgfCm, "node X", 1000, 100},
      {nMm, kgfCm, "point load of pattern 1", 9.80665, 1},
      {nMm, kgfCm, "distributed load of pattern 1", 9.80665, 10},
  };
  const std::vector<Probe> probes = Probes();
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.from) + " to " + Name(c.to) + ": " + c.probe);
    const auto probe = std::find_if(probes.begin(), probes.end(), [&c](const Probe& p) { return p.what == c.probe; });
    // Stops at a probe name that matches nothing, before the iterator is dereferenced.
    ASSERT_NE(probe, probes.end());
    auto m = Model(c.from, probes);
    // Replaces only this probe's value; the others keep the originals that Model planted.
    probe->at(*m) = c.original;
    ASSERT_TRUE(ChangeUnits(*m, c.to).Changed);
    EXPECT_EQ(probe->at(*m), c.expected);
  }
}

TEST(ChangeUnits, ThereAndBackKeepsFifteenDigits) {
  // Each value has fifteen significant digits. 9.99999999999999 and 1.00000000000001 lie on either
  // side of a power of ten, where the relative step between fifteen-digit numbers changes tenfold
  // and a lost digit shows most easily.
  const double values[] = {1234.56789012345, -0.000987654321098765, 98765432109.8765, 9.99999999999999,
                           1.00000000000001, 3.14159265358979e-7};
  struct Trip {
    UnitCodes home, away;
  };
  // Each trip stays within kgf and t or within N and kN, so its factors are powers of ten. A trip
  // through g would round a value with new digits halfway, and fifteen digits there need not lead
  // back to the same fifteen.
  const Trip trips[] = {{{0, 2, 0, 0}, {0, 3, 2, 0}}, {{0, 0, 1, 0}, {0, 1, 0, 0}}, {{0, 3, 2, 0}, {0, 2, 1, 0}}};
  std::vector<Probe> probes = Probes();
  for (const Trip& t : trips) {
    for (double v : values) {
      SCOPED_TRACE(Name(t.home) + " to " + Name(t.away) + " and back: " + std::to_string(v));
      for (Probe& p : probes) p.original = v;
      auto m = Model(t.home, probes);
      ASSERT_TRUE(ChangeUnits(*m, t.away).Changed);
      ASSERT_TRUE(ChangeUnits(*m, t.home).Changed);
      for (const Probe& p : probes) EXPECT_EQ(p.at(*m), v) << p.what;
    }
  }
}

TEST(ChangeUnits, ForcedDisplacementsFollowTheDisplayUnits) {
  struct Case {
    const char* what;
    // The deflection code sets two units at once: 0 is mm and degrees, 1 cm and degrees, 2 mm and
    // radians, 3 cm and radians. The model's length unit has no part in it, as the last two cases
    // show.
    std::int16_t fromDeflection, toDeflection, toLength;
    // Three displacements followed by three rotations, each converted by its own unit. From mm to
    // cm "5" becomes ".5", written without a leading zero, while the rotation "30" stays. From
    // degrees to radians 30 * pi / 180 gives ".523598775598298", cut to fifteen digits.
    std::array<std::string, 6> before, after;
  };
  const Case cases[] = {
      {"mm to cm", 0, 1, 0, {"5", "", "-12.5", "30", "", "1"}, {".5", "", "-1.25", "30", "", "1"}},
      {"degrees to radians", 0, 2, 0, {"5", "", "", "30", "-180", ""}, {"5", "", "", ".523598775598298", "-3.14159265358979", ""}},
      {"cm and radians to mm and degrees", 3, 0, 0, {"1.5", "", "", "1", "", ""}, {"15", "", "", "57.2957795130824", "", ""}},
      {"the length unit alone", 0, 0, 2, {"5", "", "-12.5", "30", "", "1"}, {"5", "", "-12.5", "30", "", "1"}},
      {"mm and radians to mm and radians in m", 2, 2, 2, {"5", "7", "", ".5", "", ""}, {"5", "7", "", ".5", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = std::make_unique<FrameModel>();
    m->Model.Units = {c.fromDeflection, 2, 0, 0};
    // The texts under test belong to node 3, so the model has to count three nodes.
    m->Model.Nodes.Count = 3;
    m->Model.Kyousei.Values[3] = c.before;
    ASSERT_TRUE(ChangeUnits(*m, {c.toDeflection, 2, c.toLength, 0}).Changed);
    EXPECT_EQ(m->Model.Kyousei.Values[3], c.after);
    EXPECT_EQ(m->Model.Kyousei.Values[1], (std::array<std::string, 6>{})) << "empty texts stay empty";
  }
}

TEST(ChangeUnits, ValuesHeldInFixedUnitsStay) {
  auto m = std::make_unique<FrameModel>();
  m->Model.Units = {0, 0, 0, 0};
  ModelTables& t = m->Model;
  t.Nodes.Count = 2;
  t.Nodes.Rec[1].Mass = 250;  // kg
  t.Nodes.Rec[2].Mass = 9.80665;
  t.Elems.Count = 1;
  // The member refers to material 4, so the properties set below belong to a material in use.
  t.Elems.Rec[1] = {1, 2, 4, 30};
  {
    MaterialRecord& mat = t.Materials.Rec[4];
    mat.Density = 7.85;
    mat.AddedMass = 12.5;
    mat.Poisson = 0.3;
    mat.A = 1500;
    mat.IyB = 2.5e7;
    mat.Ie = 45;
  }
  t.Patterns.Rec[7].GZ = -1;
  t.Patterns.Rec[7].GX = 0.2;
  // The grade table holds a modulus and strengths too, yet it must stay as it is while the same
  // quantities in the materials table are converted.
  m->Grades.Groups.push_back({"鋼材", "基準強さ", {{"SS400", 21000, {24, 24, 24, 13.8, 13.8}, 7.85, 0.3}}, ""});
  // The passes build on each other: the first goes from kgf and mm to kN and m, the second starts
  // there and goes back. The mass setting thus meets one change in each direction.
  for (const std::int16_t massInNewton : {0, 1}) {
    SCOPED_TRACE(massInNewton);
    t.MassInNewton = massInNewton;
    // Taken anew in each pass, after MassInNewton is set, so the comparison is with the state just
    // before this change.
    const auto before = std::make_unique<FrameModel>();
    before->Model = t;
    before->Grades = m->Grades;
    const UnitCodes to = t.Units.Force == 0 ? UnitCodes{1, 3, 2, 0} : UnitCodes{0, 0, 0, 0};
    ASSERT_TRUE(ChangeUnits(*m, to).Changed);
    for (int n : {1, 2}) EXPECT_EQ(t.Nodes.Rec[n].Mass, before->Model.Nodes.Rec[n].Mass) << n;
    EXPECT_EQ(t.Elems.Rec[1], before->Model.Elems.Rec[1]);
    const MaterialRecord& was = before->Model.Materials.Rec[4];
    const MaterialRecord& now = t.Materials.Rec[4];
    EXPECT_EQ((std::array<double, 6>{now.Density, now.AddedMass, now.Poisson, now.A, now.IyB, now.Ie}),
              (std::array<double, 6>{was.Density, was.AddedMass, was.Poisson, was.A, was.IyB, was.Ie}));
    EXPECT_EQ(t.Patterns.Rec[7].GX, 0.2);
    EXPECT_EQ(t.Patterns.Rec[7].GZ, -1);
    EXPECT_EQ(m->Grades, before->Grades);
  }
}

TEST(ChangeUnits, UnchangedForceAndLengthLeaveEveryBitOfTheValues) {
  // 0.1 + 0.2 has more digits than 15; only a conversion may round it.
  const double v = 0.1 + 0.2;
  std::vector<Probe> probes = Probes();
  for (Probe& p : probes) p.original = v;
  // The two targets differ from the start only in the last code or only in the deflection code.
  // Rounding to fifteen digits would turn 0.30000000000000004 into 0.3, and the exact comparison
  // below would catch it.
  for (const UnitCodes to : {UnitCodes{0, 2, 0, 1}, UnitCodes{3, 2, 0, 0}}) {
    auto m = Model({0, 2, 0, 0}, probes);
    ASSERT_TRUE(ChangeUnits(*m, to).Changed);
    EXPECT_EQ(m->Model.Units, to);
    for (const Probe& p : probes) EXPECT_EQ(p.at(*m), v) << p.what;
  }
}

TEST(ChangeUnits, AValueTheNewUnitsCannotHoldLeavesTheModelAsItWas) {
  struct Case {
    const char* what;
    std::function<void(FrameModel&)> set;
    UnitCodes from, to;
    const char* named;  // the value the message names
  };
  // The largest double is about 1.8e308, so kgf to N (times 9.80665) and kN to kgf (times about
  // 102) both overflow from here.
  const double huge = 1e308;
  // The drawing region fails by rounding instead: the largest double, 1.7976931348623157e308,
  // becomes 1.79769313486232e308 in fifteen digits, which is out of range. The forced displacement
  // of 1.5E+308 cm would be 1.5e309 mm.
  const Case cases[] = {
      {"an elastic modulus in kgf/mm2 to N/mm2",
       [huge](FrameModel& m) { m.Model.Materials.Rec[7].E = huge; }, {0, 0, 0, 0}, {0, 2, 0, 0},
       "材料7の縦弾性係数"},
      {"a value late in the model, a trapezoid of pattern 50 in kN/mm to kgf/mm",
       [huge](FrameModel& m) {
         // The faulty value goes into row 2, so the count must include it; row 1 already holds a
         // probe.
         m.Model.Patterns.Rec[50].Loads.TrapCount = 2;
         m.Model.Patterns.Rec[50].Loads.TrapValues[2][5] = -huge;
       },
       {0, 3, 0, 0}, {0, 0, 0, 0}, "荷重パターン50の台形分布荷重2の荷重"},
      // Finite, but past the largest value of 15 digits.
      {"a drawing region in m to mm",
       [](FrameModel& m) { m.Ryoiki.Len[1] = std::numeric_limits<double>::max() / 1000; }, {0, 2, 2, 0},
       {0, 2, 0, 0}, "作図領域"},
      {"a forced displacement in cm to mm", [](FrameModel& m) { m.Model.Kyousei.Values[2][1] = "1.5E+308"; },
       {1, 2, 0, 0}, {0, 2, 0, 0}, "節点2の強制変位"},
      {"a force unit the program does not have", [](FrameModel&) {}, {0, 2, 0, 0}, {0, 4, 0, 0}, "単位の指定"},
      {"a length unit the program does not have", [](FrameModel&) {}, {0, 2, 0, 0}, {0, 2, 3, 0}, "単位の指定"},
  };
  const std::vector<Probe> probes = Probes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = Model(c.from, probes);
    m->Model.Nodes.Count = 2;
    // Node 1 has a text that converts without trouble, so the case failing at node 2 also shows
    // that this one is still "5" afterwards.
    m->Model.Kyousei.Values[1] = {"5", "", "", "", "", ""};
    c.set(*m);
    // Copied after set has run, so the snapshot includes the faulty value itself. The drawing
    // region lies outside ModelTables and needs its own copy.
    const auto tables = std::make_unique<ModelTables>(m->Model);
    const RyoikiRecord region = m->Ryoiki;

    const UnitChangeOutcome outcome = ChangeUnits(*m, c.to);

    EXPECT_FALSE(outcome.Changed);
    EXPECT_NE(outcome.Failure.find(c.named), std::string::npos) << outcome.Failure;
    EXPECT_TRUE(m->Model == *tables) << "nothing converted before the fault stays converted";
    EXPECT_EQ(m->Ryoiki, region);
  }
}

TEST(InputUnitCaptions, EveryLabelNamesTheUnitsOfItsQuantity) {
  struct Case {
    UnitCodes units;
    std::vector<std::pair<const char*, const char*>> captions;
  };
  // A rotational spring is given per rad even in the first case, where rotations are entered in
  // degrees.
  const Case cases[] = {
      {{0, 3, 2, 1},
       {{"LblPosTan(0)", "(m)"},
        {"LblPosTan(5)", "(m)"},
        {"LblSprTan(2)", "(kN/m)"},
        {"LblLoadFTan(0)", "(kN)"},
        {"LblLoadDTan(1)", "(kN/m)"},
        {"LblLoadMTan(2)", "(kN･m)"},
        {"LblRotSprTan", "(kN･m/rad)"},
        {"LblYTan", "(mm)"},
        {"LblKyouseiTan(0)", "(mm)"},
        {"LblKyouseiTan(1)", "(deg)"},
        {"LblYangTan", "(kN/m2)"},  // never the Pa form
        {"FrmKijunTuyosa", "基準強さ(F値) (kN/m2)"}}},
      {{3, 1, 1, 0},
       {{"LblPosTan(3)", "(cm)"},
        {"LblLoadMTan(0)", "(t･cm)"},
        {"LblRotSprTan", "(t･cm/rad)"},
        {"LblKyouseiTan(0)", "(cm)"},
        {"LblKyouseiTan(1)", "(rad)"},
        {"LblYangTan", "(t/cm2)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.units));
    // The mass and section labels are passed in as finished texts rather than derived from the
    // unit codes.
    const UnitLabels u = MakeUnitLabels(c.units, "(kg)", {"(mm2)", "(mm4)", "(mm3)", "(mm)"});
    const std::vector<ControlCaption> captions = InputUnitCaptions(u, "基準強さ(F値)");
    for (const auto& [control, text] : c.captions) {
      // Found by control name, so neither the order of the captions nor further entries matter.
      const auto found =
          std::find_if(captions.begin(), captions.end(), [&](const ControlCaption& k) { return k.Control == control; });
      ASSERT_NE(found, captions.end()) << control;
      EXPECT_EQ(found->Text, text) << control;
    }
  }
}

}  // namespace
}  // namespace frame
