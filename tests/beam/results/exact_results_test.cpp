// Every number the result table shows, and the largest values and their
// places beside the picture, against the exact results of the discretised
// beam worked out in rational arithmetic by tests/beam/results/
// beam_exact.py (slope-deflection of each span with the closed-form sums of
// its lumped loads, statics and the double integral of the curvature
// inside; the unit factors and the degrees of a radian the decimals they
// stand for): the beams of the kit and a seeded generator of beams of
// every kind the input allows, at division counts from 2 to the largest
// precision factor, each shown to 4, 8 and 15 significant digits. A cell
// is the exact value rounded as the program rounds (to 15 digits, halves
// to the even neighbour, then to the digits shown, halves away from zero),
// or the run is refused with the precision message; the reactions balance
// the load to the digits shown; ties go the left side's way and to the
// first of equal largest values.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beam/analysis/calc_model_build.h"
#include "beam/analysis/calc_run.h"
#include "beam/document/beam_model_ops.h"
#include "beam/drawing/beam_picture.h"
#include "beam/drawing/result_diagrams.h"
#include "beam/files/beam_files.h"
#include "beam/results/result_table.h"
#include "common/format/number_format.h"
#include "platform/core/recording_canvas.h"
#include "tests/beam/beam_test_models.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

constexpr std::int16_t kDigits[] = {15, 8, 4};

// The exact numbers of a row as texts of 40 significant digits, "x" where
// the row shows none, "*****" for a safety factor without a stress.
struct ExactRow {
  std::string deflection, rotation, reaction, moment, bending, shearLeft, shearRight, shearStress, bendingSafety,
      shearSafety;
};
struct ExactLargest {
  std::string value, x;
  int node = 0;
};
struct ExactCase {
  std::vector<ExactRow> rows;  // 1..N
  ExactLargest deflection, moment, bendingStress;
  std::string load, reactions;
};

int SupportCode(const std::string& kind) {
  if (kind == kSupportFixed) return 1;
  if (kind == kSupportPinned) return 2;
  if (IsSpringKind(kind)) return 3;
  return 0;
}

// The beam as the script reads it: its calculation rows (the nodes and the
// moving conditions merged as the model build merges them), the materials
// of their spans with their strengths, the working distributed loads and
// how the table shows the numbers.
std::string Describe(BeamModel m, const CalcSettings& s, const std::vector<int>& divisions) {
  BuildCalcRows(m, m.Results);
  std::ostringstream out;
  out.precision(17);
  out << "divisions";
  for (int n : divisions) out << " " << n;
  out << "\nfactors " << s.Factors.Force << " " << s.Factors.Length << " " << s.Factors.Deflection << "\ngv " << s.GV
      << "\nshown " << (s.InvertMoment ? -1 : 1) << " " << m.Units.Angle << " "
      << (m.Patterns.Rec[m.Patterns.Current].SafetyClass == 1 ? "3/2" : "1") << "\n";
  const BeamResultTables& r = m.Results;
  for (int i = 1; i <= r.RowCount; ++i) {
    const BeamResultRow& row = r.Rows[static_cast<std::size_t>(i)];
    out << "row " << row.X << " " << SupportCode(row.SupportKind) << " " << row.SpringK << " " << row.P << " " << row.M
        << " " << row.Mass << " " << row.MaterialNo << "\n";
    const BeamMaterial& mat = m.Materials.Rec[row.MaterialNo];
    out << "material " << row.MaterialNo << " " << mat.E << " " << mat.A << " " << mat.I << " " << mat.Z << " "
        << (s.UseShearArea ? mat.As : mat.A) << " " << mat.Density << " " << mat.AddedMass << " "
        << mat.BendingStrength << " " << mat.ShearStrength << "\n";
  }
  for (int t = 1; t <= m.LoadWork.TrapCount; ++t) {
    TrapSpan span;
    if (TrapSpanOf(m.Nodes, m.LoadWork.Trap[t], span) && span.EndX > span.StartX)
      out << "trap " << span.StartX << " " << span.EndX << " " << span.StartValue << " " << span.EndValue << "\n";
  }
  return out.str();
}

std::map<int, ExactCase> AskExact(const std::string& description, const std::string& folder) {
  const std::string path = folder + "/beam.txt";
  std::ofstream(path) << description;
  QProcess python;
  python.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/beam/results/beam_exact.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(python.waitForFinished(300000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  std::map<int, ExactCase> cases;
  std::istringstream out(python.readAllStandardOutput().toStdString());
  ExactCase* c = nullptr;
  std::string word;
  while (out >> word) {
    if (word == "case") {
      int n = 0;
      out >> n;
      c = &cases[n];
      c->rows.assign(1, {});
    } else if (word == "row") {
      int i = 0;
      ExactRow r;
      out >> i >> r.deflection >> r.rotation >> r.reaction >> r.moment >> r.bending >> r.shearLeft >> r.shearRight >>
          r.shearStress >> r.bendingSafety >> r.shearSafety;
      c->rows.push_back(r);
    } else if (word == "maxdefl" || word == "maxmoment" || word == "maxbstress") {
      ExactLargest& l = word == "maxdefl" ? c->deflection : word == "maxmoment" ? c->moment : c->bendingStress;
      out >> l.value >> l.node >> l.x;
    } else if (word == "load") {
      out >> c->load;
    } else if (word == "reactions") {
      out >> c->reactions;
    }
  }
  return cases;
}

std::int64_t PowerOfTen(int k) {
  std::int64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// The text of an exact value (a decimal of 40 significant digits) as the
// program writes a value with `digits` significant digits: its 15 digits,
// halves to the even neighbour, rounded to the digits, halves away from
// zero, then written by the program's format (which leaves a number of
// those digits as it is).
std::string ExactText(const std::string& exact, std::int16_t digits) {
  if (exact == "x") return "";
  if (exact == "*****") return exact;
  const bool negative = exact.front() == '-';
  const std::string t = negative ? exact.substr(1) : exact;
  const std::size_t e = t.find('e');
  int exponent = std::stoi(t.substr(e + 1));
  std::string mantissa;
  for (const char c : t.substr(0, e))
    if (c != '.') mantissa += c;
  if (mantissa.find_first_not_of('0') == std::string::npos) return format::FormatSig(0, digits);
  std::int64_t n = std::stoll(mantissa.substr(0, 15));
  const std::string rest = mantissa.substr(15);
  const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
  if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || n % 2 != 0))) ++n;
  if (n >= PowerOfTen(15)) {
    n /= 10;
    ++exponent;
  }
  const int m = std::max<int>(digits, 3);
  const std::int64_t unit = PowerOfTen(15 - m);
  std::int64_t q = n / unit;
  if (2 * (n % unit) >= unit) ++q;
  if (q >= PowerOfTen(m)) {
    q /= 10;
    ++exponent;
  }
  const std::string rounded = (negative ? "-" : "") + std::to_string(q) + "E" + std::to_string(exponent - m + 1);
  return format::FormatSig(std::strtod(rounded.c_str(), nullptr), digits);
}

// A shown text against the exact value's.
::testing::AssertionResult Shows(const std::string& shown, const std::string& exact, std::int16_t digits) {
  const std::string expected = ExactText(exact, digits);
  if (shown == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shows \"" << shown << "\" for " << exact << " (\"" << expected << "\")";
}

struct TestBeam {
  std::string name;
  BeamModel model;
  CalcSettings settings;         // all but the divisions and digits
  std::vector<int> divisions;
};

CalcSettings SettingsOf(const BeamModel& m) {
  CalcSettings s;
  s.UseShearArea = true;
  s.GV = m.Patterns.Rec[m.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(m.Units);
  return s;
}

// kN and m, as the sample: E and sections of its first material.
BeamModel InKiloNewtonMetres(std::initializer_list<test::NodeSpec> nodes) {
  BeamModel m = test::MakeBeam(nodes, 205000000, 8337, 235000000, 1170000, 2992);
  m.Units = {0, 0, 3, 2, 0};
  m.Materials.Rec[1].BendingStrength = 235000;
  m.Materials.Rec[1].ShearStrength = 135677.313;
  return m;
}

// The kit's two-span beam (kgf and mm, E 205000, I 1e6) with its second
// node moved to X = 50 or 400 and 1000 there.
BeamModel TwoSpanLoadAt(double x) {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {x, kSupportFree}, {1000, kSupportPinned}, {2000, kSupportPinned}},
                               205000, 1000, 1.0e6, 1.0e4, 800);
  test::PointLoad(m, 2, 1000);
  return m;
}

const std::vector<int> kKitDivisions = {4, 64, 500, 4000, 12000, 32767};

std::vector<TestBeam> KitBeams() {
  std::vector<TestBeam> beams;
  const auto add = [&beams](std::string name, BeamModel m) {
    CalcSettings s = SettingsOf(m);
    beams.push_back({std::move(name), std::move(m), s, kKitDivisions});
  };
  add("TwoSpanLoadAt50", TwoSpanLoadAt(50));
  add("TwoSpanLoadAt400", TwoSpanLoadAt(400));
  {
    // Three spans on pins and a spring, 12 kN/m over all and 30 kN at the
    // tip of a 1.5 m cantilever: the tip's shear is 30 by statics.
    BeamModel m = InKiloNewtonMetres(
        {{0, kSupportPinned}, {5, kSupportPinned}, {12, kSupportSpring, 5000}, {16, kSupportPinned}, {17.5, kSupportFree}});
    test::UniformLoad(m, 1, 5, 12);
    test::PointLoad(m, 5, 30);
    add("ThreeSpansSpringAndCantilever", std::move(m));
  }
  {
    BeamModel m = test::MakeBeam({{0, kSupportFixed}, {4000, kSupportPinned}, {5500, kSupportFree}});
    test::PointLoad(m, 3, 2000);
    add("ProppedCantileverTipLoad", std::move(m));
  }
  {
    // Fixed at both ends of 8 m, 40 kN m at mid-span: ±20 either side.
    BeamModel m = InKiloNewtonMetres({{0, kSupportFixed}, {4, kSupportFree}, {8, kSupportFixed}});
    m.LoadWork.M[2] = 40;
    StoreLoadWork(m);
    add("FixedFixedMomentAtMidSpan", std::move(m));
  }
  {
    // Two equal spans of 6 m under 10 kN/m: equal largest deflections at
    // 2.53 m and 9.47 m.
    BeamModel m = InKiloNewtonMetres({{0, kSupportPinned}, {6, kSupportPinned}, {12, kSupportPinned}});
    test::UniformLoad(m, 1, 3, 10);
    add("SymmetricTwoSpans", std::move(m));
  }
  {
    BeamModel m = ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {}).Model;
    LoadLoadWork(m);
    add("ShippedSample", std::move(m));
  }
  return beams;
}

// ---- Generated beams -----------------------------------------------------

// A number of a few significant digits, as an engineer types it.
double Typed(std::mt19937& rng, double low, double high, int digits) {
  const double v = std::uniform_real_distribution<double>(low, high)(rng);
  if (v == 0) return 0;
  const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(std::fabs(v))));
  return std::round(v * scale) / scale;
}

int Pick(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool Chance(std::mt19937& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// A beam of every kind the input allows: 1 to 99 spans of lengths mixed
// 1:100, every support kind with springs and overhangs, up to three
// sections, point loads and moments at supports and between them, partial
// trapezoids across supports, self weight, added mass and node masses, in
// N and mm, kN and m or kgf and cm, long- or short-term, moments shown
// either way, rotations in degrees or radians, deflections in mm or cm.
TestBeam GeneratedBeam(std::mt19937& rng, int index, int spans) {
  BeamModel m;
  const int units = Pick(rng, 0, 2);
  // Force code (0 kgf, 1 t, 2 N, 3 kN), length code (0 mm, 1 cm, 2 m).
  const int force = units == 0 ? 2 : units == 1 ? 3 : 0;
  const int length = units == 0 ? 0 : units == 1 ? 2 : 1;
  m.Units = {static_cast<std::int16_t>(Pick(rng, 0, 1)), static_cast<std::int16_t>(Pick(rng, 0, 1)),
             static_cast<std::int16_t>(force), static_cast<std::int16_t>(length), 0};
  const BeamUnitFactors f = UnitFactorsOf(m.Units);
  const double toLength = f.Length;            // length units per mm
  const double stress = f.Force / (toLength * toLength);  // force/length² per kgf/mm²
  const int materials = Pick(rng, 1, 3);
  for (int k = 1; k <= materials; ++k) {
    BeamMaterial& mat = m.Materials.Rec[k];
    mat.E = Typed(rng, 7000, 21000, 4) * stress;  // kgf/mm²
    mat.A = Typed(rng, 500, 20000, 4);
    mat.I = Typed(rng, 1e6, 5e8, 4);
    mat.Z = Typed(rng, 1e4, 3e6, 4);
    mat.As = Typed(rng, 200, mat.A, 3);
    mat.Density = Chance(rng, 0.7) ? 7.85 : Typed(rng, 0.5, 8, 3);
    mat.AddedMass = Chance(rng, 0.5) ? Typed(rng, 1, 200, 3) : 0;
    mat.BendingStrength = Chance(rng, 0.9) ? Typed(rng, 10, 30, 3) * stress : 0;
    mat.ShearStrength = Chance(rng, 0.9) ? Typed(rng, 5, 15, 3) * stress : 0;
  }
  // Spans of 100 mm to 10 m, mixed.
  const double base = Typed(rng, 500, 6000, 2);
  double x = Chance(rng, 0.3) ? Typed(rng, 100, 2000, 2) : 0;
  m.Nodes.Count = static_cast<std::int16_t>(spans + 1);
  const char* kinds[] = {kSupportFree, kSupportPinned, kSupportFixed, kSupportSpring};
  int held = 0;
  for (int n = 1; n <= spans + 1; ++n) {
    BeamNode& node = m.Nodes.Rec[n];
    node.X = x * toLength;
    node.MaterialNo = static_cast<std::int16_t>(Pick(rng, 1, materials));
    const int kind = Pick(rng, 0, 9);
    node.SupportKind = kinds[kind < 3 ? 0 : kind < 7 ? 1 : kind < 8 ? 2 : 3];
    if (IsSpringKind(node.SupportKind)) node.SpringK = Typed(rng, 10, 1e5, 3) * f.Force / toLength;
    if (node.SupportKind != kSupportFree) ++held;
    if (Chance(rng, 0.2)) node.Mass = Typed(rng, 1, 500, 3);
    const double ratio = Chance(rng, 0.15) ? Typed(rng, 0.02, 0.2, 2) : Typed(rng, 0.3, 2, 2);
    x += std::max(100.0, std::round(base * ratio / 10) * 10);
  }
  if (held < 2) m.Nodes.Rec[1].SupportKind = kSupportFixed;
  if (Chance(rng, 0.2)) m.Nodes.Mass = MassUnit::N;
  BeamLoadPattern& p = m.Patterns.Rec[1];
  m.Patterns.Current = 1;
  p.GV = Chance(rng, 0.6) ? 1 : 0;
  p.SafetyClass = Chance(rng, 0.4) ? 1 : 0;
  const double kN = f.Force / 0.00980665 / 1000;  // force units per kN
  for (int n = 1; n <= spans + 1; ++n) {
    if (Chance(rng, 0.3)) m.LoadWork.P[n] = Typed(rng, -50, 100, 3) * kN;
    if (Chance(rng, 0.15)) m.LoadWork.M[n] = Typed(rng, -40, 40, 3) * kN * 1000 * toLength;
  }
  const int traps = Pick(rng, 0, std::min(3, spans));
  int from = 1;
  for (int t = 0; t < traps && from <= spans; ++t) {
    const int start = Pick(rng, from, spans);
    const int end = Pick(rng, start + 1, std::min(spans + 1, start + 3));
    BeamTrapLoad& load = m.LoadWork.Trap[++m.LoadWork.TrapCount];
    load = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end), Typed(rng, 1, 30, 3) * kN / 1000 / toLength,
            Typed(rng, 1, 30, 3) * kN / 1000 / toLength, m.Nodes.Rec[start].X, m.Nodes.Rec[end].X};
    from = end;
  }
  StoreLoadWork(m);
  CalcSettings s = SettingsOf(m);
  s.InvertMoment = Chance(rng, 0.3);
  // A small, a middling and a fine division count, the fine one kept to a
  // few hundred thousand elements in all.
  const int fine = std::max(17, std::min(32767, 400000 / spans));
  std::vector<int> divisions = {Pick(rng, 2, 16), Pick(rng, 17, std::max(17, std::min(2000, fine))), Pick(rng, 17, fine)};
  return {"generated " + std::to_string(index) + " (" + std::to_string(spans) + " spans)", std::move(m), s, divisions};
}

// The beams that showed the fifteenth digit off: a cantilever with a
// trapezoidal load, self weight, an added mass and a tip mass; pin, pin
// and fixed in N and mm with a trapezoid, self weight and a moment at the
// pinned end; two springs and three sections, short-term.
std::vector<TestBeam> FifteenthDigitBeams() {
  std::vector<TestBeam> beams;
  {
    BeamModel m = InKiloNewtonMetres({{0, kSupportFixed}, {2.4, kSupportFree}});
    m.Materials.Rec[1].AddedMass = 35;
    m.Materials.Rec[1].Density = 7.85;
    m.Nodes.Rec[2].Mass = 120;
    m.Patterns.Rec[1].GV = 1;
    m.LoadWork.Trap[++m.LoadWork.TrapCount] = {1, 2, 3.5, 11.25, 0, 2.4};
    StoreLoadWork(m);
    beams.push_back({"CantileverTrapezoidSelfWeightMasses", m, SettingsOf(m), {4, 7, 100, 3001}});
  }
  {
    BeamModel m = test::MakeBeam({{0, kSupportPinned}, {3500, kSupportPinned}, {8200, kSupportFixed}}, 205000, 6353,
                                 5.4e7, 4.72e5, 2412);
    m.Units = {0, 0, 2, 0, 0};
    m.Materials.Rec[1].Density = 7.85;
    m.Materials.Rec[1].BendingStrength = 235;
    m.Materials.Rec[1].ShearStrength = 135.677;
    m.Patterns.Rec[1].GV = 1;
    m.LoadWork.M[1] = 1.5e7;
    m.LoadWork.Trap[++m.LoadWork.TrapCount] = {1, 3, 4.5, 12.75, 0, 8200};
    StoreLoadWork(m);
    beams.push_back({"PinPinFixedInNewtonMillimetres", m, SettingsOf(m), {4, 9, 250, 5000}});
  }
  {
    BeamModel m = InKiloNewtonMetres({{0, kSupportPinned}, {3, kSupportSpring, 8000}, {7.5, kSupportSpring, 12500},
                                      {10, kSupportPinned}});
    for (int k = 2; k <= 3; ++k) {
      m.Materials.Rec[k] = m.Materials.Rec[1];
      m.Materials.Rec[k].I *= 0.55 * k;
      m.Materials.Rec[k].Z *= 0.7 * k;
    }
    m.Nodes.Rec[2].MaterialNo = 2;
    m.Nodes.Rec[3].MaterialNo = 3;
    m.Patterns.Rec[1].SafetyClass = 1;
    test::UniformLoad(m, 1, 4, 17.5);
    test::PointLoad(m, 2, 42);
    beams.push_back({"TwoSpringsThreeSectionsShortTerm", m, SettingsOf(m), {4, 16, 640, 12000}});
  }
  {
    // A 100 mm span fifty times stiffer than its 4 m neighbours, and a
    // spring: a joint system far from the others' conditioning, whose
    // values are still exact to every digit shown.
    BeamModel m = InKiloNewtonMetres(
        {{0, kSupportPinned}, {4, kSupportSpring, 3000}, {4.1, kSupportPinned}, {8.1, kSupportFixed}});
    m.Materials.Rec[2] = m.Materials.Rec[1];
    m.Materials.Rec[2].I *= 50;
    m.Materials.Rec[2].Z *= 50;
    m.Nodes.Rec[2].MaterialNo = 2;
    test::UniformLoad(m, 1, 4, 9.5);
    test::PointLoad(m, 2, 20);
    beams.push_back({"ShortStiffSpanBesideLongOnesAndASpring", m, SettingsOf(m), {2, 4, 30, 1000, 32767}});
  }
  {
    // A spring whose constant a product by the spring element's area and a
    // quotient by its length in doubles do not give back (2718.2818 x 100
    // / 100 is a unit in its last place off).
    BeamModel m = InKiloNewtonMetres({{0, kSupportFixed}, {3.7, kSupportSpring, 2718.2818}, {5.2, kSupportFree}});
    test::UniformLoad(m, 1, 3, 6.25);
    test::PointLoad(m, 3, 14);
    beams.push_back({"SpringConstantOfManyDigits", m, SettingsOf(m), {2, 4, 40, 2500}});
  }
  return beams;
}

// What a refused run says: the precision message naming the digits asked
// for, and what helps.
void ExpectPrecisionRefusal(const CalcOutcome& o, std::int16_t digits) {
  ASSERT_EQ(o.State, FemResultState::Imprecise);
  ASSERT_TRUE(o.Failure);
  const std::string& text = o.Failure->Box.text;
  const std::string divisions = "要素の分割数が多すぎて計算結果を有効桁数" + std::to_string(digits) +
                                "桁まで求められませんので計算を中止します．\r\n計算精度の分割数を小さくしてください．";
  const std::string fewer = "この梁の計算結果は有効桁数" + std::to_string(digits) + "桁まで求められませんので計算を中止します．\r\n";
  EXPECT_TRUE(text == divisions || text.rfind(fewer, 0) == 0) << text;
}

// Every cell of every row and the largest values of one run, shown with
// `digits`, against the exact case.
void ExpectExactCells(const BeamModel& m, const CalcSettings& s, const ExactCase& x, std::int16_t digits) {
  const BeamResultTables& results = m.Results;
  ASSERT_EQ(results.RowCount + 1, static_cast<int>(x.rows.size()));
  ResultTableSettings t;
  t.SigDigits = digits;
  t.Factors = s.Factors;
  t.AngleInRadians = m.Units.Angle == 1;
  t.Captions = UnitCaptionsOf(m.Units);
  const ResultTable table = DspGridRes(m, t);
  using C = ResultColumn;
  for (int r = 1; r <= results.RowCount; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const ExactRow& e = x.rows[static_cast<std::size_t>(r)];
    const ResultTextRow& text = table.Texts[static_cast<std::size_t>(r)];
    EXPECT_TRUE(Shows(TextOf(text, C::Deflection), e.deflection, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::Rotation), e.rotation, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::Reaction), e.reaction, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::Moment), e.moment, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::BendingStress), e.bending, digits));
    EXPECT_TRUE(Shows(text[TextColumn(C::ShearForce)], e.shearLeft, digits));
    // The right value stands only where it differs from the left one, with
    // ".0" where the column has decimals and it has none.
    std::string right = text[kShearRightText].empty() ? text[TextColumn(C::ShearForce)] : text[kShearRightText];
    const std::string expectedRight = ExactText(e.shearRight, digits);
    if (right != expectedRight && right == expectedRight + ".0") right = expectedRight;
    EXPECT_TRUE(Shows(right, e.shearRight, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::ShearStress), e.shearStress, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::BendingSafety), e.bendingSafety, digits));
    EXPECT_TRUE(Shows(TextOf(text, C::ShearSafety), e.shearSafety, digits));
  }
  // The reactions carry the load, to the digits shown.
  EXPECT_EQ(x.reactions, x.load);
  const PatternValues values(results.Patterns.at(static_cast<std::size_t>(m.Patterns.Current)));
  double sum = 0;
  for (int r = 1; r <= results.RowCount; ++r) sum += values.Reaction(r);
  if (digits <= 8) {
    EXPECT_TRUE(Shows(format::FormatSig(sum, digits), x.load, digits));
  }

  // The largest values beside the picture (and in the outputs, which copy
  // them): the first of equal ones, at its place.
  BeamImgSettings img;
  img.ChkDisp = img.ChkMoment = img.ChkSForce = 0;  // the labels alone
  BeamPictureInput in;
  in.Model = &m;
  in.Img = &img;
  in.ResultShown = true;
  in.Results = &table;
  in.SigDigits = digits;
  platform::RecordingCanvas pic(1200, 300);
  const std::optional<BeamPictureLabels> drawn = DrawBeamPicture(pic, in).Labels;
  ASSERT_TRUE(drawn);
  // A beam without load has no largest values: the labels stay empty.
  const auto label = [digits](const std::string& shown, const std::string& position, const ExactLargest& e) {
    if (ExactText(e.value, digits) == format::FormatSig(0, digits) && std::strtod(e.value.c_str(), nullptr) == 0) {
      EXPECT_EQ(shown, "");
      return;
    }
    EXPECT_TRUE(Shows(shown, e.value, digits));
    EXPECT_EQ(position, format::FormatFixed(std::strtod(e.x.c_str(), nullptr), 2));
  };
  label(drawn->LblYMax, drawn->LblYMaxPos, x.deflection);
  label(drawn->LblMMax, drawn->LblMMaxPos, x.moment);
  label(drawn->LblMOMax, drawn->LblMOMaxPos, x.bendingStress);
  const AnalysisView a(m, m.Patterns.Current);
  EXPECT_EQ(LargestDeflection(a).At, x.deflection.node);
}

// Each division count of a beam run at 15, 8 and 4 digits, the strictest
// first: a run that passes shows its cells at its digits and at fewer, a
// refused one says why; returns the refusals.
int CheckBeam(const TestBeam& beam) {
  testsupport::TempFolder dir("beam_exact");
  const std::map<int, ExactCase> exact = AskExact(Describe(beam.model, beam.settings, beam.divisions),
                                                  dir.Path().string());
  EXPECT_EQ(exact.size(), std::set<int>(beam.divisions.begin(), beam.divisions.end()).size());
  int refused = 0;
  for (const int divisions : beam.divisions) {
    if (!exact.count(divisions)) continue;
    const ExactCase& x = exact.at(divisions);
    BeamModel m = beam.model;
    std::int16_t passedAt = 0;
    for (const std::int16_t digits : kDigits) {
      SCOPED_TRACE(beam.name + ", " + std::to_string(divisions) + " divisions, " + std::to_string(digits) + " digits");
      if (passedAt == 0) {
        m = beam.model;
        FemModel fem;
        CalcSettings s = beam.settings;
        s.Divisions = divisions;
        s.SigDigits = digits;
        const CalcOutcome o = RunCalculation(m, fem, s);
        // A beam on springs too soft for its loads moves beyond the limits
        // of its displacements, and is refused so at every digit count.
        if (o.State == FemResultState::Abnormal) break;
        if (o.RunState != CalcRunState::Passed) {
          ++refused;
          ExpectPrecisionRefusal(o, digits);
          continue;
        }
        passedAt = digits;
      }
      ExpectExactCells(m, beam.settings, x, digits);
    }
  }
  return refused;
}

TEST(ExactResults, EveryShownNumberOfTheKitsBeamsIsTheExactOne) {
  for (const TestBeam& beam : KitBeams()) EXPECT_EQ(CheckBeam(beam), 0) << beam.name;
}

TEST(ExactResults, EveryShownNumberOfTheBeamsThatShowedTheFifteenthDigitOffIsTheExactOne) {
  for (const TestBeam& beam : FifteenthDigitBeams()) EXPECT_EQ(CheckBeam(beam), 0) << beam.name;
}

// A heavier sweep, run by hand: BEAM_EXACT_SWEEP=beams[,seed].
TEST(ExactResults, EveryShownNumberOfGeneratedBeamsIsTheExactOneOrTheRunIsRefused) {
  int beams = 12;
  unsigned seed = 20261229;
  if (const char* sweep = std::getenv("BEAM_EXACT_SWEEP")) {
    beams = std::max(1, std::atoi(sweep));
    if (const char* comma = std::strchr(sweep, ',')) seed = static_cast<unsigned>(std::strtoul(comma + 1, nullptr, 10));
  }
  std::mt19937 rng(seed);
  int refused = 0;
  for (int i = 1; i <= beams; ++i) {
    const int spans = i % 12 == 0 ? 99 : i % 4 == 0 ? Pick(rng, 10, 30) : Pick(rng, 1, 6);
    refused += CheckBeam(GeneratedBeam(rng, i, spans));
  }
  // Right results are not refused: the beams here are all within what the
  // solve resolves.
  EXPECT_EQ(refused, 0);
}

// The picture's smallest bending safety factor where it stands at a
// calculation row is the factor the result table shows there, to all 15
// digits: over generated beams loaded at their rows alone (point loads and
// moments, no distributed load or self weight), whose moments run straight
// along each span, so that each span's smallest factor stands at one of its
// ends. A row between two materials shows the side of the larger stress,
// which need not be the smaller factor, and a material without a strength
// none: those rows are left to the table.
TEST(ExactResults, ThePicturesSmallestBendingSafetyIsTheTablesFactorOfItsRow) {
  std::mt19937 rng(20261230);
  int compared = 0;
  for (int i = 1; i <= 150; ++i) {
    TestBeam beam = GeneratedBeam(rng, i, Pick(rng, 1, 12));
    BeamModel& model = beam.model;
    model.LoadWork.TrapCount = 0;
    model.Patterns.Rec[model.Patterns.Current].GV = 0;
    StoreLoadWork(model);
    beam.settings.GV = 0;
    for (const int divisions : {beam.divisions[0], std::min(beam.divisions[1], 300)}) {
      SCOPED_TRACE(beam.name + ", " + std::to_string(divisions) + " divisions");
      BeamModel m = model;
      FemModel fem;
      CalcSettings s = beam.settings;
      s.Divisions = divisions;
      s.SigDigits = 15;
      if (RunCalculation(m, fem, s).RunState != CalcRunState::Passed) continue;
      ResultTableSettings t;
      t.SigDigits = 15;
      t.Factors = s.Factors;
      t.AngleInRadians = m.Units.Angle == 1;
      t.Captions = UnitCaptionsOf(m.Units);
      const ResultTable table = DspGridRes(m, t);
      const SmallestSafety safety = SmallestBendingSafety(AnalysisView(m, m.Patterns.Current), m, m.Patterns.Current);
      if (!safety.Found) continue;
      const BeamResultTables& results = m.Results;
      for (int r = 1; r <= results.RowCount; ++r) {
        const auto& rows = results.Rows;
        const bool oneSide = r == 1 || r == results.RowCount;
        if (rows[static_cast<std::size_t>(r)].X != safety.X) continue;
        if (!oneSide && rows[static_cast<std::size_t>(r) - 1].MaterialNo != rows[static_cast<std::size_t>(r)].MaterialNo) break;
        // A material without a strength has no factor in the table.
        const std::string& shown = TextOf(table.Texts[static_cast<std::size_t>(r)], ResultColumn::BendingSafety);
        if (shown.empty()) break;
        EXPECT_EQ(format::FormatSig(safety.Value, 15), shown) << "row " << r;
        ++compared;
        break;
      }
    }
  }
  // Most of the beams' smallest factors stand at a row the table shows.
  EXPECT_GT(compared, 80);
}

// The 15-digit text of strength * k / stress to all its digits ("%.14e"
// form), halves up, worked out in quadruple precision: 113 bits decide the
// fifteenth digit of every quotient a test meets.
std::string ExactQuotientText(double strength, double k, double stress) {
  __float128 q = static_cast<__float128>(strength) * static_cast<__float128>(k) / static_cast<__float128>(stress);
  int e = 0;
  while (q >= 10) {
    q /= 10;
    ++e;
  }
  while (q < 1) {
    q *= 10;
    --e;
  }
  __float128 m = q;
  for (int i = 0; i < 14; ++i) m *= 10;
  auto r = static_cast<long long>(m + static_cast<__float128>(0.5));
  if (r >= 1000000000000000LL) {
    r /= 10;
    ++e;
  }
  const std::string digits = std::to_string(r);
  char exponent[8];
  std::snprintf(exponent, sizeof exponent, "e%+03d", e);
  return digits.substr(0, 1) + "." + digits.substr(1) + exponent;
}

std::string Printed15(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", v);
  return text;
}

// At an element end inside a span the smallest factor is the strength over
// the stored stress times the class's factor, shown to 15 digits as the
// exact quotient shows them. A double quotient and a double product round
// twice and can move the fifteenth digit: each beam's strength is moved by
// a few units in its last place to one where they do, and the picture's
// factor must still be the exact one.
TEST(ExactResults, ThePicturesSmallestBendingSafetyInsideASpanIsTheExactQuotient) {
  // ZENK_FACTOR_BEAMS=N sweeps N beams by hand, every case they give.
  const char* sweep = std::getenv("ZENK_FACTOR_BEAMS");
  const int beams = sweep != nullptr ? std::atoi(sweep) : 600;
  const int wanted = sweep != nullptr ? beams : 25;
  std::mt19937 rng(20261231);
  int compared = 0;
  for (int i = 1; i <= beams && compared < wanted; ++i) {
    TestBeam beam = GeneratedBeam(rng, i, Pick(rng, 1, 12));
    beam.model.Patterns.Rec[beam.model.Patterns.Current].SafetyClass = static_cast<std::int16_t>(i % 2);
    BeamModel m = beam.model;
    FemModel fem;
    CalcSettings s = beam.settings;
    s.Divisions = std::min(beam.divisions[1], 300);
    s.SigDigits = 15;
    if (RunCalculation(m, fem, s).RunState != CalcRunState::Passed) continue;
    const int pattern = m.Patterns.Current;
    const AnalysisView a(m, pattern);
    const SmallestSafety found = SmallestBendingSafety(a, m, pattern);
    if (!found.Found || !(found.Value > 0)) continue;
    // The ends at the place the picture names (the two that meet at a node
    // inside a span), when it is no row's.
    std::vector<double> sigmas;
    int material = 0;
    bool atRow = false;
    for (int e = 1; e <= a.Elements(); ++e) {
      for (const bool second : {false, true}) {
        const int node = second ? e + 1 : e;
        if (a.XA(node) != found.X) continue;
        atRow = atRow || (node - 1) % a.Divisions() == 0;
        sigmas.push_back(std::fabs(second ? a.Sigma2(e) : a.Sigma1(e)));
        material = m.Results.Rows.at(static_cast<std::size_t>(a.RowOfElement(e))).MaterialNo;
      }
    }
    if (atRow || sigmas.empty() || !(sigmas[0] > 1e-7)) continue;
    const double k = i % 2 == 1 ? 1.5 : 1.0;
    // The exact texts of the ends, and whether the doubles' arithmetic
    // shows another text at every end.
    const auto exactTexts = [&](double fb) {
      std::set<std::string> texts;
      for (const double sigma : sigmas) texts.insert(ExactQuotientText(fb, k, sigma));
      return texts;
    };
    const auto doublesMoveIt = [&](double fb) {
      const std::set<std::string> exact = exactTexts(fb);
      for (const double sigma : sigmas) {
        if (exact.count(Printed15(fb / sigma * k)) != 0) return false;
      }
      return true;
    };
    // A strength a few units in its last place away where they do.
    double up = m.Materials.Rec[material].BendingStrength, down = up, fb = up;
    bool moved = false;
    for (int step = 0; step < 2000 && !moved; ++step) {
      up = std::nextafter(up, 1e300);
      down = std::nextafter(down, 0.0);
      for (const double candidate : {up, down}) {
        if (!moved && doublesMoveIt(candidate)) {
          fb = candidate;
          moved = true;
        }
      }
    }
    if (!moved) continue;
    m.Materials.Rec[material].BendingStrength = fb;
    const SmallestSafety safety = SmallestBendingSafety(a, m, pattern);
    ASSERT_TRUE(safety.Found);
    if (safety.X != found.X) continue;  // the move changed which end is the smallest
    SCOPED_TRACE(beam.name);
    const std::set<std::string> exact = exactTexts(fb);
    EXPECT_EQ(exact.count(Printed15(safety.Value)), 1u) << Printed15(safety.Value) << " against " << *exact.begin();
    ++compared;
  }
  EXPECT_GE(compared, std::min(wanted, 25)) << "smallest factors inside a span whose last digit the doubles move";
  if (sweep != nullptr) std::printf("%d beams, %d factors compared\n", beams, compared);
}

}  // namespace
}  // namespace beam
