// Every number the result table shows, and the largest values and their
// places beside the picture, against the exact results of the discretised
// beam worked out in rational arithmetic by tests/beam/results/
// beam_exact.py (slope-deflection of each span with the closed-form sums of
// its lumped loads, statics and the double integral of the curvature
// inside): seven beams at every division the settings allow, from 4 to
// the largest precision factor, each shown to 4, 8 and 15 significant
// digits. A cell equals the exact value formatted as the program formats
// numbers; where the exact value lies within a few units in the last place
// of a double from a rounding boundary of the digits shown, either
// neighbour is the exact value rounded. A run may instead be refused with
// the precision message, never show a wrong digit; the reactions balance
// the load to the digits shown; ties go the left side's way and to the
// first of equal largest values; a value whose exact result is not 0 is
// never shown as 0.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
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
#include "common/geometry/plane_geometry.h"
#include "platform/core/recording_canvas.h"
#include "tests/beam/beam_test_models.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

using Exact = long double;

// The divisions the settings reach: the standard and fine accuracies, and
// the 任意 factor from a few hundred up to its largest.
constexpr int kDivisions[] = {4, 64, 500, 1000, 3000, 4000, 8000, 10000, 12000, 16000, 32767};
constexpr std::int16_t kDigits[] = {4, 8, 15};

struct ExactRow {
  Exact v = 0, theta = 0, reaction = 0;
  bool right = false, left = false;
  Exact f2 = 0, f3 = 0, s2 = 0, s4 = 0;  // the element right of the row, at its start
  Exact f5 = 0, f6 = 0, s3 = 0, s5 = 0;  // the element left of the row, at its end
};
struct ExactLargest {
  Exact value = 0, x = 0;
  int node = 0;
};
struct ExactCase {
  std::vector<ExactRow> rows;  // 1..N
  ExactLargest deflection, moment, bendingStress;
  Exact load = 0, reactions = 0;
};

int SupportCode(const std::string& kind) {
  if (kind == kSupportFixed) return 1;
  if (kind == kSupportPinned) return 2;
  if (IsSpringKind(kind)) return 3;
  return 0;
}

// The beam as the script reads it: its calculation rows (the nodes and the
// moving conditions merged as the model build merges them), the materials
// of their spans and the working distributed loads.
std::string Describe(BeamModel m, const CalcSettings& s) {
  BuildCalcRows(m, m.Results);
  std::ostringstream out;
  out.precision(17);
  out << "divisions";
  for (int n : kDivisions) out << " " << n;
  out << "\nfactors " << s.Factors.Force << " " << s.Factors.Length << "\ngv " << s.GV << "\n";
  const BeamResultTables& r = m.Results;
  for (int i = 1; i <= r.RowCount; ++i) {
    const BeamResultRow& row = r.Rows[static_cast<std::size_t>(i)];
    out << "row " << row.X << " " << SupportCode(row.SupportKind) << " " << row.SpringK << " " << row.P << " " << row.M
        << " " << row.Mass << " " << row.MaterialNo << "\n";
    const BeamMaterial& mat = m.Materials.Rec[row.MaterialNo];
    out << "material " << row.MaterialNo << " " << mat.E << " " << mat.A << " " << mat.I << " " << mat.Z << " "
        << (s.UseShearArea ? mat.As : mat.A) << " " << mat.Density << " " << mat.AddedMass << "\n";
  }
  for (int t = 1; t <= m.LoadWork.TrapCount; ++t) {
    TrapSpan span;
    if (TrapSpanOf(m.Nodes, m.LoadWork.Trap[t], span) && span.EndX > span.StartX)
      out << "trap " << span.StartX << " " << span.EndX << " " << span.StartValue << " " << span.EndValue << "\n";
  }
  return out.str();
}

Exact Number(std::istream& in, bool* present = nullptr) {
  std::string word;
  in >> word;
  if (present != nullptr) *present = word != "x";
  return word == "x" ? 0 : std::strtold(word.c_str(), nullptr);
}

std::map<int, ExactCase> AskExact(const std::string& description, const std::string& folder) {
  const std::string path = folder + "/beam.txt";
  std::ofstream(path) << description;
  QProcess python;
  python.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/beam/results/beam_exact.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(python.waitForFinished(120000));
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
      out >> i;
      ExactRow r;
      r.v = Number(out);
      r.theta = Number(out);
      r.reaction = Number(out);
      r.f2 = Number(out, &r.right);
      r.f3 = Number(out);
      r.s2 = Number(out);
      r.s4 = Number(out);
      r.f5 = Number(out, &r.left);
      r.f6 = Number(out);
      r.s3 = Number(out);
      r.s5 = Number(out);
      c->rows.push_back(r);
    } else if (word == "maxdefl" || word == "maxmoment" || word == "maxbstress") {
      ExactLargest& l = word == "maxdefl" ? c->deflection : word == "maxmoment" ? c->moment : c->bendingStress;
      l.value = Number(out);
      out >> l.node;
      l.x = Number(out);
    } else if (word == "load") {
      c->load = Number(out);
    } else if (word == "reactions") {
      c->reactions = Number(out);
    }
  }
  return cases;
}

// Whether `shown` is the exact value formatted with `digits` significant
// digits: the format of the double nearest to it, or of one a few units in
// the last place away (where the exact value stands that close to a
// rounding boundary, either side is its rounding).
::testing::AssertionResult Shows(const std::string& shown, Exact exact, std::int16_t digits) {
  const double nearest = static_cast<double>(exact);
  double low = nearest, high = nearest;
  for (int ulp = 0; ulp <= 4; ++ulp) {
    if (format::FormatSig(low, digits) == shown || format::FormatSig(high, digits) == shown)
      return ::testing::AssertionSuccess();
    low = std::nextafter(low, -INFINITY);
    high = std::nextafter(high, INFINITY);
  }
  std::ostringstream e;
  e.precision(21);
  return ::testing::AssertionFailure() << "shows \"" << shown << "\" for " << exact << " (\""
                                       << format::FormatSig(nearest, digits) << "\")";
}

// The safety factor of one side: "*****" where the stress is negligible.
std::string FactorText(Exact strength, Exact stress, Exact k, std::int16_t digits, bool* exactText, Exact* value) {
  if (std::fabs(stress) <= 1e-8L) {
    *exactText = true;
    return "*****";
  }
  *exactText = false;
  *value = strength / std::fabs(stress) * k;
  return {};
}

struct TestBeam {
  const char* name;
  BeamModel (*make)();
};

// kN and m, as the sample: E and sections of its first material.
BeamModel InKiloNewtonMetres(std::initializer_list<test::NodeSpec> nodes) {
  BeamModel m = test::MakeBeam(nodes, 205000000, 8337, 235000000, 1170000, 2992);
  m.Units = {0, 0, 3, 2, 0};
  m.Materials.Rec[1].BendingStrength = 235000;
  m.Materials.Rec[1].ShearStrength = 135677.313;
  return m;
}

// The kit's two-span beam (N and mm units as the kgf of the test models,
// E 205000, I 1e6) with its second node moved to X = 50 or 400 and 1000
// there.
BeamModel TwoSpanLoadAt(double x) {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {x, kSupportFree}, {1000, kSupportPinned}, {2000, kSupportPinned}},
                               205000, 1000, 1.0e6, 1.0e4, 800);
  test::PointLoad(m, 2, 1000);
  return m;
}

const TestBeam kBeams[] = {
    {"TwoSpanLoadAt50", [] { return TwoSpanLoadAt(50); }},
    {"TwoSpanLoadAt400", [] { return TwoSpanLoadAt(400); }},
    // Three spans on pins and a spring, 12 kN/m over all and 30 kN at the
    // tip of a 1.5 m cantilever: the tip's shear is 30 by statics.
    {"ThreeSpansSpringAndCantilever",
     [] {
       BeamModel m = InKiloNewtonMetres({{0, kSupportPinned},
                                         {5, kSupportPinned},
                                         {12, kSupportSpring, 5000},
                                         {16, kSupportPinned},
                                         {17.5, kSupportFree}});
       test::UniformLoad(m, 1, 5, 12);
       test::PointLoad(m, 5, 30);
       return m;
     }},
    // Fixed at 0, propped at 4 m, its 1.5 m overhang loaded at the tip.
    {"ProppedCantileverTipLoad",
     [] {
       BeamModel m = test::MakeBeam({{0, kSupportFixed}, {4000, kSupportPinned}, {5500, kSupportFree}});
       test::PointLoad(m, 3, 2000);
       return m;
     }},
    // Fixed at both ends of 8 m, 40 kN m at mid-span: ±20 either side.
    {"FixedFixedMomentAtMidSpan",
     [] {
       BeamModel m = InKiloNewtonMetres({{0, kSupportFixed}, {4, kSupportFree}, {8, kSupportFixed}});
       m.LoadWork.M[2] = 40;
       StoreLoadWork(m);
       return m;
     }},
    // Two equal spans of 6 m under 10 kN/m: equal largest deflections at
    // 2.53 m and 9.47 m.
    {"SymmetricTwoSpans",
     [] {
       BeamModel m = InKiloNewtonMetres({{0, kSupportPinned}, {6, kSupportPinned}, {12, kSupportPinned}});
       test::UniformLoad(m, 1, 3, 10);
       return m;
     }},
    {"ShippedSample",
     [] {
       BeamModel m = ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {}).Model;
       LoadLoadWork(m);
       return m;
     }},
};

CalcSettings SettingsOf(const BeamModel& m, int divisions, std::int16_t digits) {
  CalcSettings s;
  s.Divisions = divisions;
  s.UseShearArea = true;
  s.GV = m.Patterns.Rec[m.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(m.Units);
  s.SigDigits = digits;
  return s;
}

class ExactResults : public ::testing::TestWithParam<TestBeam> {};

TEST_P(ExactResults, EveryShownNumberIsTheExactOneOrTheRunIsRefused) {
  const TestBeam& beam = GetParam();
  const BeamModel start = beam.make();
  testsupport::TempFolder dir("beam_exact");
  const std::map<int, ExactCase> exact = AskExact(Describe(start, SettingsOf(start, 4, 15)), dir.Path().string());
  ASSERT_EQ(exact.size(), std::size(kDivisions));
  int refused = 0;
  for (const int divisions : kDivisions) {
    const ExactCase& x = exact.at(divisions);
    // The strictest digits first: a run that passes at 15 digits has
    // results that pass at fewer, and is shown with each.
    BeamModel m = start;
    FemModel fem;
    CalcSettings s;
    bool passed = false;
    for (const std::int16_t digits : {std::int16_t{15}, std::int16_t{8}, std::int16_t{4}}) {
      if (passed) break;
      m = start;
      s = SettingsOf(m, divisions, digits);
      const CalcOutcome o = RunCalculation(m, fem, s);
      passed = o.RunState == CalcRunState::Passed;
      if (passed) continue;
      SCOPED_TRACE(std::string(beam.name) + ", " + std::to_string(divisions) + " divisions refused at " +
                   std::to_string(digits) + " digits");
      ++refused;
      ASSERT_EQ(o.State, FemResultState::Imprecise);
      ASSERT_TRUE(o.Failure);
      EXPECT_EQ(o.Failure->Box.text, "要素の分割数が多すぎて計算結果を有効桁数" + std::to_string(digits) +
                                         "桁まで求められませんので計算を中止します．\r\n計算精度の分割数を小さくしてください．");
    }
    if (!passed) continue;
    for (const std::int16_t digits : kDigits) {
      if (digits > s.SigDigits) continue;
      SCOPED_TRACE(std::string(beam.name) + ", " + std::to_string(divisions) + " divisions, " +
                   std::to_string(digits) + " digits");
      const BeamResultTables& results = m.Results;
      ASSERT_EQ(results.RowCount + 1, static_cast<int>(x.rows.size()));
      ResultTableSettings t;
      t.SigDigits = digits;
      t.Factors = s.Factors;
      t.AngleInRadians = m.Units.Angle == 1;
      t.Captions = UnitCaptionsOf(m.Units);
      const ResultTable table = DspGridRes(m, t);
      const Exact fd = s.Factors.Deflection;
      const Exact k = m.Patterns.Rec[m.Patterns.Current].SafetyClass == 1 ? 1.5L : 1.0L;
      const int rows = results.RowCount;
      for (int r = 1; r <= rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const ExactRow& e = x.rows[static_cast<std::size_t>(r)];
        const ResultTextRow& text = table.Texts[static_cast<std::size_t>(r)];
        const BeamResultRow& row = results.Rows[static_cast<std::size_t>(r)];
        using C = ResultColumn;
        EXPECT_TRUE(Shows(TextOf(text, C::Deflection), e.v * fd, digits));
        const Exact theta = -e.theta;
        // Degrees as the program defines them, with its module's pi of 15
        // digits.
        EXPECT_TRUE(Shows(TextOf(text, C::Rotation), t.AngleInRadians ? theta : theta * 180 / Exact{geometry::Pi},
                          digits));
        if (row.SupportKind == kSupportFree) {
          EXPECT_EQ(TextOf(text, C::Reaction), "");
        } else {
          EXPECT_TRUE(Shows(TextOf(text, C::Reaction), e.reaction, digits));
        }
        // The sides: the moment and the stresses of the larger side, the
        // left on a tie; the shear of each side.
        const Exact momentRight = e.f3, momentLeft = -e.f6;
        const Exact moment = !e.left ? momentRight
                             : !e.right ? momentLeft
                             : std::fabs(momentRight) > std::fabs(momentLeft) ? momentRight : momentLeft;
        EXPECT_TRUE(Shows(TextOf(text, C::Moment), moment, digits));
        const Exact bending = !e.left ? e.s4 : !e.right ? e.s5 : std::fabs(e.s5) >= std::fabs(e.s4) ? e.s5 : e.s4;
        EXPECT_TRUE(Shows(TextOf(text, C::BendingStress), bending, digits));
        const Exact shearLeft = e.left ? e.f5 : -e.f2, shearRight = e.right ? -e.f2 : e.f5;
        EXPECT_TRUE(Shows(text[TextColumn(C::ShearForce)], shearLeft, digits));
        if (!text[kShearRightText].empty()) {
          // The right value is written with ".0" where the column has
          // decimals and it has none.
          std::string right = text[kShearRightText];
          if (right.size() > 2 && right.compare(right.size() - 2, 2, ".0") == 0 &&
              format::FormatSig(static_cast<double>(shearRight), digits).find('.') == std::string::npos)
            right.resize(right.size() - 2);
          EXPECT_TRUE(Shows(right, shearRight, digits));
        }
        const Exact shearStress =
            !e.left ? -e.s2 : !e.right ? -e.s3 : std::fabs(e.s3) >= std::fabs(e.s2) ? -e.s3 : -e.s2;
        EXPECT_TRUE(Shows(TextOf(text, C::ShearStress), shearStress, digits));
        // The safety factors of the side with the larger stress.
        const BeamMaterial& here = m.Materials.Rec[row.MaterialNo];
        const BeamMaterial& before = m.Materials.Rec[r > 1 ? results.Rows[static_cast<std::size_t>(r) - 1].MaterialNo
                                                             : row.MaterialNo];
        struct Side {
          ResultColumn column;
          Exact strengthHere, strengthLeft, right, left;
        };
        for (const Side& side : {Side{C::BendingSafety, here.BendingStrength, before.BendingStrength, e.s4, e.s5},
                                 Side{C::ShearSafety, here.ShearStrength, before.ShearStrength, e.s2, e.s3}}) {
          if (!(side.strengthHere > 0)) continue;
          const bool useLeft = r == rows || (r > 1 && (std::fabs(side.right) <= 1e-8L ||
                                                      (std::fabs(side.left) > 1e-8L &&
                                                       std::fabs(side.left) >= std::fabs(side.right))));
          bool literal = false;
          Exact value = 0;
          const std::string expected = FactorText(useLeft ? side.strengthLeft : side.strengthHere,
                                                  useLeft ? side.left : side.right, k, digits, &literal, &value);
          if (literal) {
            EXPECT_EQ(TextOf(text, side.column), expected);
          } else {
            EXPECT_TRUE(Shows(TextOf(text, side.column), value, digits));
          }
        }
      }
      // The reactions carry the load, to the digits shown.
      EXPECT_EQ(x.reactions, x.load);
      const PatternValues values(results.Patterns.at(static_cast<std::size_t>(m.Patterns.Current)));
      double sum = 0;
      for (int r = 1; r <= rows; ++r) sum += values.Reaction(r);
      EXPECT_TRUE(Shows(format::FormatSig(sum, digits), x.load, digits));

      // The largest values beside the picture (and in the outputs, which
      // copy them): the first of equal ones, at its place.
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
      const BeamPictureLabels& labels = *drawn;
      EXPECT_TRUE(Shows(labels.LblYMax, x.deflection.value * fd, digits));
      EXPECT_EQ(labels.LblYMaxPos, format::FormatFixed(static_cast<double>(x.deflection.x), 2));
      EXPECT_TRUE(Shows(labels.LblMMax, x.moment.value, digits));
      EXPECT_EQ(labels.LblMMaxPos, format::FormatFixed(static_cast<double>(x.moment.x), 2));
      EXPECT_TRUE(Shows(labels.LblMOMax, x.bendingStress.value, digits));
      EXPECT_EQ(labels.LblMOMaxPos, format::FormatFixed(static_cast<double>(x.bendingStress.x), 2));
      const AnalysisView a(m, m.Patterns.Current);
      EXPECT_EQ(LargestDeflection(a).At, x.deflection.node);
    }
  }
  // The beams here are all within what the solve resolves.
  EXPECT_EQ(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Beams, ExactResults, ::testing::ValuesIn(kBeams),
                         [](const ::testing::TestParamInfo<TestBeam>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace beam
