// The section calculation on the model, mesh and all, against closed forms:
// rectangles of aspect 1, 2, 4 and 10 by the series solution (J and the
// largest stress), solid circle and pipe, equilateral triangle, ellipse, a
// thin flat plate, an I-section against the thin-walled sum, a square tube
// against Bredt's formula; J converging from above as the mesh is refined;
// the line-integral path; and the refusals with their messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/analysis/solver_files.h"
#include "section/files/section_data_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

constexpr double kCalcPi = 3.14159265358979323846;

double RectSeriesJ(double a, double b) {
  if (a < b) std::swap(a, b);
  double s = 0;
  for (int n = 1; n < 99; n += 2) s += std::tanh(n * kCalcPi * a / (2 * b)) / std::pow(n, 5);
  return (1 - 192 / std::pow(kCalcPi, 5) * (b / a) * s) / 3 * a * b * b * b;
}
// The largest stress per unit twist of an a x b rectangle (a >= b).
double RectSeriesTau(double a, double b) {
  if (a < b) std::swap(a, b);
  double s = 0;
  for (int n = 1; n < 99; n += 2) s += 1 / (n * n * std::cosh(n * kCalcPi * a / (2 * b)));
  return b * (1 - 8 / (kCalcPi * kCalcPi) * s);
}

void CalcPoly(SectionModel& m, const std::vector<std::pair<double, double>>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    m.Shape.AddLine(p[i].first, p[i].second, q.first, q.second);
  }
}

// Models are large (fixed tables): kept on the heap.
using ModelPtr = std::unique_ptr<SectionModel>;

ModelPtr NewModel() { return std::make_unique<SectionModel>(); }

ModelPtr RectModel(double w, double h) {
  ModelPtr m = NewModel();
  CalcPoly(*m, {{0, 0}, {w, 0}, {w, h}, {0, h}});
  return m;
}

ModelPtr CopyOf(const SectionModel& m) { return std::make_unique<SectionModel>(m); }

const CalcInputs kInputs = ReadCalcInputs("79000", "1000000", "1000");

// Meshes at the accuracy and calculates by finite elements.
CalcOutcome MeshAndCalc(SectionModel& m, int accuracy, GridType type = GridType::Standard) {
  m.FileSettings.SeidoText = std::to_string(accuracy);
  const MeshCommandResult mr = MakeModelMesh(m, type);
  EXPECT_EQ(mr.status, MeshCommandStatus::Done) << mr.message;
  return Calculate(m, CalcMethod::FiniteElement, kInputs);
}

TEST(SectionCalculation, RectanglesAgainstTheSeries) {
  struct Case {
    double aspect;
    double jTol;  // relative, at the default accuracy
  };
  const Case cases[] = {{1, 5e-3}, {2, 5e-3}, {4, 5e-3}, {10, 5e-3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("aspect " + std::to_string(c.aspect));
    const double b = 20, a = b * c.aspect;
    ModelPtr mp = RectModel(a, b);
    SectionModel& m = *mp;
    const CalcOutcome out = MeshAndCalc(m, 3);
    ASSERT_EQ(out.status, CalcStatus::Done) << out.message;
    const SectionResult& r = m.Result;
    EXPECT_TRUE(r.Valid);
    const double j = RectSeriesJ(a, b);
    EXPECT_GT(r.IxB, j);
    EXPECT_LT(r.IxB / j - 1, c.jTol);
    // tau = T / J x (unit stress); the series' largest stress under T.
    const double tauSeries = kInputs.moment / j * RectSeriesTau(a, b);
    // Read at the Gauss points next to the edge, half a Gauss offset
    // inside it: low by about (1 - g) / (2 n) with n elements across the
    // short side (g = sqrt(3/5); two across a 10:1 plate: 5.6 %), and by
    // no more than half a percent beyond that.
    const double across = m.Mesh.GridNY;
    const double offsetLow = (1 - std::sqrt(0.6)) / (2 * across);
    EXPECT_LT(r.TauMax / tauSeries, 1);
    EXPECT_GT(r.TauMax / tauSeries, 1 - offsetLow - 5e-3) << across << " elements across";
    EXPECT_LE(r.TauZx, r.TauMax);
    EXPECT_NEAR(r.ZxB, kInputs.moment / r.TauZx, 1e-9 * r.ZxB);
    EXPECT_NEAR(r.Area, a * b, 1e-8 * a * b);
    EXPECT_NEAR(r.IyB, a * b * b * b / 12, 1e-8 * a * b * b * b);
    EXPECT_NEAR(r.IzB, b * a * a * a / 12, 1e-8 * b * a * a * a);
    EXPECT_NEAR(r.ZyB, a * b * b / 6, 1e-8 * a * b * b);
    EXPECT_NEAR(r.ZzB, b * a * a / 6, 1e-8 * b * a * a);
    EXPECT_NEAR(r.iyB * r.iyB * r.Area, r.IyB, 1e-8 * r.IyB);
    EXPECT_NEAR(r.NejiriKakuUnit, 180 / 3.1416 * kInputs.moment / (kInputs.shearModulus * r.IxB), 1e-15);
    EXPECT_NEAR(r.NejiriKaku, r.NejiriKakuUnit * 1000, 1e-12);
    EXPECT_EQ(m.Tors.TorsElemCnt, m.Mesh.ElemCnt);
    EXPECT_EQ(m.Tors.TorsTau[r.TauMaxNode], r.TauMax);
    // A rectangle's shear area by strips is its whole area.
    EXPECT_NEAR(r.ShearAreaZ / r.Area, 1, 1e-3);
  }
}

TEST(SectionCalculation, TorsionConstantErrorAgainstMeshSize) {
  // J of a square and of a 2:1 rectangle at every accuracy the mesh limits
  // allow: from above, falling, within 0.5 % at the default accuracy (3)
  // and within 0.05 % at the finest.
  for (double aspect : {1.0, 2.0}) {
    const double j = RectSeriesJ(20 * aspect, 20);
    double previous = 1e300, finest = 0;
    for (int accuracy = 1; accuracy <= 20; ++accuracy) {
      ModelPtr mp = RectModel(20 * aspect, 20);
      SectionModel& m = *mp;
      m.FileSettings.SeidoText = std::to_string(accuracy);
      // Up to the finest mesh whose nodes (with the mid-side nodes) and
      // elements fit the tables.
      if (MakeModelMesh(m, GridType::Standard).status != MeshCommandStatus::Done) break;
      const CalcStatus st = Calculate(m, CalcMethod::FiniteElement, kInputs).status;
      if (st == CalcStatus::NodeLimit) break;
      ASSERT_EQ(st, CalcStatus::Done);
      const double err = m.Result.IxB / j - 1;
      std::printf("aspect %g accuracy %2d elements %4d J error %+.5f %%\n", aspect, accuracy, m.Mesh.ElemCnt, 100 * err);
      EXPECT_GT(err, 0);
      EXPECT_LE(m.Result.IxB, previous);
      if (accuracy == 3) {
        EXPECT_LT(err, 5e-3);
      }
      previous = m.Result.IxB;
      finest = err;
    }
    EXPECT_LT(finest, 5e-4);
  }
}

// J of the polygon that the mesh follows falls below the curve's; for a
// circle J = A^2 / (2 pi), so the polygon's J is about (A_mesh / A)^2 J.
TEST(SectionCalculation, CurvedAndThinSectionsAgainstClosedForms) {
  struct Case {
    const char* name;
    std::function<void(SectionModel&)> build;
    double j;
    double tol;          // relative
    bool polygonFactor;  // compare with (A_mesh / A)^2 J
    double area;         // the exact area, for the factor
  };
  const double ta = 100;
  auto triangle = [&](SectionModel& m) { CalcPoly(m, {{0, 0}, {ta, 0}, {ta / 2, ta * std::sqrt(3.0) / 2}}); };
  const double ej = kCalcPi * std::pow(50, 3) * std::pow(25, 3) / (50 * 50 + 25 * 25);
  const Case cases[] = {
      {"circle", [](SectionModel& m) { m.Shape.AddCircle(0, 0, 50); }, kCalcPi * std::pow(100, 4) / 32, 2e-3, true,
       kCalcPi * 2500},
      {"pipe",
       [](SectionModel& m) {
         m.Shape.AddCircle(0, 0, 50);
         m.Shape.AddCircle(0, 0, 40);
       },
       kCalcPi * (std::pow(100, 4) - std::pow(80, 4)) / 32, 2e-3, true, kCalcPi * 900},
      {"equilateral triangle", triangle, std::sqrt(3.0) * std::pow(ta, 4) / 80, 2e-3, false, 0},
      {"ellipse",  // a = 50, b = 25 in 360 chords
       [](SectionModel& m) {
         for (int i = 0; i < 360; ++i) {
           const double t1 = 2 * kCalcPi * i / 360, t2 = 2 * kCalcPi * (i + 1) / 360;
           m.Shape.AddLine(50 * std::cos(t1), 25 * std::sin(t1), 50 * std::cos(t2), 25 * std::sin(t2));
         }
       },
       ej, 2e-3, false, 0},
      {"thin plate", [](SectionModel& m) { CalcPoly(m, {{0, 0}, {100, 0}, {100, 5}, {0, 5}}); }, RectSeriesJ(100, 5),
       3e-3, false, 0},
      // The thin-walled sum leaves out the flanges' free ends and the
      // junctions: within 3 %.
      {"I-section 200 x 100 x 5.5 x 8",
       [](SectionModel& m) {
         CalcPoly(m, {{0, 0}, {100, 0}, {100, 8}, {52.75, 8}, {52.75, 192}, {100, 192}, {100, 200}, {0, 200},
                      {0, 192}, {47.25, 192}, {47.25, 8}, {0, 8}});
       },
       2 * 100 * std::pow(8, 3) / 3 + 184 * std::pow(5.5, 3) / 3, 3e-2, false, 0},
      // Bredt's formula on the mid-line, 4 A_m^2 t / s, is the thin-wall
      // limit; the 5 mm wall adds its own open part and the corners.
      {"square tube 100 x 100 x 5",
       [](SectionModel& m) {
         CalcPoly(m, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
         CalcPoly(m, {{5, 5}, {5, 95}, {95, 95}, {95, 5}});
       },
       4 * 9025.0 * 9025 * 5 / 380, 3.5e-2, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelPtr m = NewModel();
    c.build(*m);
    const CalcOutcome out = MeshAndCalc(*m, 5);
    ASSERT_EQ(out.status, CalcStatus::Done) << out.message;
    const SectionResult& r = m->Result;
    const double expected = c.polygonFactor ? c.j * std::pow(r.Area / c.area, 2) : c.j;
    EXPECT_NEAR(r.IxB / expected, 1, c.tol) << r.IxB;
  }
  // The triangle's largest stress: 20 T / a^3 at the middle of each side.
  ModelPtr t = NewModel();
  triangle(*t);
  ASSERT_EQ(MeshAndCalc(*t, 8).status, CalcStatus::Done);
  EXPECT_NEAR(t->Result.TauMax / (20 * kInputs.moment / std::pow(ta, 3)), 1, 2e-2);
}

TEST(SectionCalculation, PrincipalAxesOfAnglesByEitherMethod) {
  const std::vector<std::pair<double, double>> equal = {{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}};
  const std::vector<std::pair<double, double>> unequal = {{0, 0}, {150, 0}, {150, 12}, {12, 12}, {12, 90}, {0, 90}};
  for (const auto* shape : {&equal, &unequal}) {
    ModelPtr fe = NewModel(), li = NewModel();
    CalcPoly(*fe, *shape);
    CalcPoly(*li, *shape);
    ASSERT_EQ(MeshAndCalc(*fe, 6, GridType::A).status, CalcStatus::Done);
    ASSERT_EQ(Calculate(*li, CalcMethod::LineIntegral, kInputs).status, CalcStatus::Done);
    // The mesh follows the straight outline exactly: both methods agree.
    EXPECT_NEAR(fe->Result.PrincipalAng, li->Result.PrincipalAng, 1e-6);
    EXPECT_NEAR(fe->Result.ivB, li->Result.ivB, 1e-7 * li->Result.ivB);
    EXPECT_NEAR(fe->Result.iuB, li->Result.iuB, 1e-7 * li->Result.iuB);
    EXPECT_LT(li->Result.ivB, li->Result.iuB);
    if (shape == &equal) {
      EXPECT_NEAR(li->Result.PrincipalAng, 45, 1e-9);
    }
  }
}

TEST(SectionCalculation, LineIntegralClearsTheTorsionFields) {
  ModelPtr mp = RectModel(40, 10);
  SectionModel& m = *mp;
  ASSERT_EQ(MeshAndCalc(m, 3).status, CalcStatus::Done);
  EXPECT_GT(m.Result.TauMax, 0);
  EXPECT_FALSE(m.Tors.Empty());
  ASSERT_EQ(Calculate(m, CalcMethod::LineIntegral, kInputs).status, CalcStatus::Done);
  EXPECT_EQ(m.ClcMethod, 1);
  EXPECT_EQ(m.Result.TauMax, 0);
  EXPECT_EQ(m.Result.NejiriKaku, 0);
  EXPECT_EQ(m.Result.NejiriR, 0);
  EXPECT_TRUE(m.Tors.Empty());
  EXPECT_NEAR(m.Result.Area, 400, 1e-9);
  // The equivalent rectangle of a 40 x 10 rectangle is itself.
  EXPECT_NEAR(m.Result.IxB, 1000 * 40 * (1.0 / 3 - 0.21 * 0.25 * (1 - 1e4 / (12 * std::pow(40, 4)))), 1e-6);
}

// The shipped H-section (300 x 150 x 6.5 x 9, fillets of 13) by the line
// integral: the equivalent rectangle is H = A / 150 deep and B = A / 300
// wide, with A the closed-form area, so the estimate is about twice the
// thin-walled J of the real section (roughly 1.3e5 with the fillets): the
// rectangle's sides are mean plate sizes, not the plates themselves.
TEST(SectionCalculation, LineIntegralTorsionOfTheShippedHSection) {
  const SectionFileContent c = ReadSectionFile(testsupport::ProgramDir() + "/Sample/sample_h.ZC12");
  ModelPtr mp = NewModel();
  SectionModel& m = *mp;
  m.Shape = c.Shape;
  m.OutlineChanged();
  ASSERT_TRUE(RunTopologyPass(m, 0).ran);
  const double area = 2 * 150 * 9 + (300 - 18) * 6.5 + 4 * (1 - kCalcPi / 4) * 13 * 13;
  EXPECT_NEAR(m.Scan.KeijoMeanH, area / 150, 1e-9 * area);
  EXPECT_NEAR(m.Scan.KeijoMeanB, area / 300, 1e-9 * area);
  ASSERT_EQ(Calculate(m, CalcMethod::LineIntegral, kInputs).status, CalcStatus::Done);
  EXPECT_NEAR(m.Result.Area, area, 1e-9 * area);
  const double a = area / 150, b = area / 300, k = area / a / b, f = 1 - std::pow(b / a, 4) / 12;
  const double j = b * b * b * a * (1.0 / 3 - 0.21 * (b / a) * f) * k;
  EXPECT_NEAR(m.Result.IxB, j, 1e-9 * j);
  EXPECT_NEAR(m.Result.IxB, 260355.1, 0.1);  // the same by hand
  EXPECT_NEAR(m.Result.ZxB, b * b * a / (1.8 * b / a + 3) * k, 1e-9 * m.Result.ZxB);
  EXPECT_NEAR(m.Result.ZxB, 18704.57, 0.01);
}

// An I-section with root fillets by the formulas of Lyse and Johnston as
// Roark gives them: the torsion constant 2 K1 + K2 + 2 alpha D^4 and the
// largest stress, in the fillet, T C / K with D the largest inscribed
// circle at the junction. Flange b x t (t the thickness), web thickness
// d and clear depth c, fillet radius r.
struct FilletedI {
  double k = 0, tauFillet = 0;
};
FilletedI RoarkFilletedI(double flangeWidth, double t, double d, double c, double r, double area, double moment) {
  const double k1 = flangeWidth * t * t * t * (1.0 / 3 - 0.21 * (t / flangeWidth) * (1 - std::pow(t / flangeWidth, 4) / 12));
  const double k2 = c * d * d * d / 3;
  const double alpha = std::min(t, d) / std::max(t, d) * (0.15 + 0.10 * r / t);
  const double dia = ((t + r) * (t + r) + r * d + d * d / 4) / (2 * r + t);
  FilletedI out;
  out.k = 2 * k1 + k2 + 2 * alpha * std::pow(dia, 4);
  const double q = kCalcPi * kCalcPi * std::pow(dia, 4) / (16 * area * area);
  const double cc = dia / (1 + q) * (1 + 0.15 * (q - dia / (2 * r)));
  out.tauFillet = moment * cc / out.k;
  return out;
}

TEST(SectionCalculation, FilletedHSectionAgainstRoark) {
  // The shipped H-300 x 150 x 6.5 x 9 with fillets of 13: the stress peaks
  // in the fillets, about 1.6 times the flange's T t / J. Every accuracy and
  // arc division gives the peak within the formula's accuracy, and the
  // design stress (98th percentile) lies at or below it: no node of a
  // misshapen boundary cell may set a stress of its own.
  const SectionFileContent c = ReadSectionFile(testsupport::ProgramDir() + "/Sample/sample_h.ZC12");
  const double area = 2 * 150 * 9 + (300 - 18) * 6.5 + 4 * (1 - kCalcPi / 4) * 13 * 13;
  const FilletedI roark = RoarkFilletedI(150, 9, 6.5, 300 - 18, 13, area, 1e6);
  for (int division : {1, 3, 5})
    for (int accuracy : {1, 3, 5}) {
      // The coarsest pair leaves the 6.5 mm web and the fillets to a cell or
      // two each (J 30 % high): no mesh to design with, and none the
      // program offers by default. The grid is the program's default type
      // A, whose lines stand where the fillets meet the web and flanges
      // (the standard type lays none there and reads the fillet's peak up
      // to a fifth high on the coarsest grids).
      if (division == 1 && accuracy == 1) continue;
      SCOPED_TRACE("division " + std::to_string(division) + " accuracy " + std::to_string(accuracy));
      ModelPtr mp = NewModel();
      SectionModel& m = *mp;
      m.Shape = c.Shape;
      m.OutlineChanged();
      m.FileSettings.BunKText = std::to_string(division);
      ASSERT_EQ(MeshAndCalc(m, accuracy, GridType::A).status, CalcStatus::Done);
      EXPECT_NEAR(m.Result.IxB / roark.k, 1, 0.06);
      EXPECT_NEAR(m.Result.TauMax / roark.tauFillet, 1, 0.12);
      EXPECT_LE(1e6 / m.Result.ZxB, m.Result.TauMax * (1 + 1e-9));
      EXPECT_GT(1e6 / m.Result.ZxB, 0.8 * 1e6 * 9 / m.Result.IxB);
    }
}

TEST(SectionCalculation, RefusalsLeaveNoResult) {
  ModelPtr mp = RectModel(40, 10);
  SectionModel& m = *mp;
  // No mesh yet.
  CalcOutcome out = Calculate(m, CalcMethod::FiniteElement, kInputs);
  EXPECT_EQ(out.status, CalcStatus::NoMesh);
  EXPECT_FALSE(m.Result.Valid);
  ASSERT_EQ(MakeModelMesh(m, GridType::Standard).status, MeshCommandStatus::Done);
  for (const char* g : {"0", "-79000", ""}) {
    out = Calculate(m, CalcMethod::FiniteElement, ReadCalcInputs(g, "1000", "1000"));
    EXPECT_EQ(out.status, CalcStatus::BadShearModulus) << g;
    EXPECT_FALSE(m.Result.Valid);
  }
  const CalcInputs in = ReadCalcInputs("79000", "-5", "");
  EXPECT_TRUE(in.momentCorrected && in.lengthCorrected);
  EXPECT_EQ(in.moment, 1);
  EXPECT_EQ(in.length, 1);

  // A mesh edited by hand into a folded element is refused with the
  // element named, and nothing is summed from it.
  ModelPtr foldedp = CopyOf(m);
  SectionModel& folded = *foldedp;
  MeshElem& e = folded.Mesh.Elems[3];
  std::swap(e.node[1], e.node[3]);
  folded.Result = {};
  out = Calculate(folded, CalcMethod::FiniteElement, kInputs);
  EXPECT_EQ(out.status, CalcStatus::BadElement);
  EXPECT_EQ(out.element, 3);
  EXPECT_FALSE(folded.Result.Valid);
  EXPECT_EQ(folded.Result.Area, 0);

  // A mesh that covers a hole the outline has (an older mesh kept after
  // the hole was drawn): the element in the hole is named.
  ModelPtr holep = CopyOf(m);
  SectionModel& hole = *holep;
  CalcPoly(hole, {{30, 2}, {30, 8}, {36, 8}, {36, 2}});
  out = Calculate(hole, CalcMethod::FiniteElement, kInputs);
  EXPECT_EQ(out.status, CalcStatus::ElementOutside);
  EXPECT_GE(out.element, 1);
  EXPECT_NE(out.message.find("要素("), std::string::npos);
  EXPECT_FALSE(hole.Result.Valid);

  // Two nodes moved onto one point.
  ModelPtr dupp = CopyOf(m);
  SectionModel& dup = *dupp;
  dup.Mesh.Nodes[dup.Mesh.NodeCnt].x = dup.Mesh.Nodes[1].x;
  dup.Mesh.Nodes[dup.Mesh.NodeCnt].y = dup.Mesh.Nodes[1].y;
  out = Calculate(dup, CalcMethod::FiniteElement, kInputs);
  EXPECT_EQ(out.status, CalcStatus::DuplicateNode);
  EXPECT_NE(out.message.find("重複した節点"), std::string::npos);

  // Malformed outlines: the mesh command names the place.
  ModelPtr openp = NewModel();
  SectionModel& open = *openp;
  open.Shape.AddLine(0, 0, 10, 0);
  open.Shape.AddLine(10, 0, 10, 10);
  open.Shape.AddLine(10, 10, 0, 10);
  const MeshCommandResult mr = MakeModelMesh(open, GridType::Standard);
  EXPECT_EQ(mr.status, MeshCommandStatus::BadOutline);
  EXPECT_TRUE(mr.message.find("(0, 10)") != std::string::npos || mr.message.find("(0, 0)") != std::string::npos)
      << mr.message;
  EXPECT_EQ(mr.message.rfind(kOuterOutlineText, 0), 0u) << mr.message;
  EXPECT_EQ(open.Mesh.ElemCnt, 0);
  const CalcOutcome strips = Calculate(open, CalcMethod::LineIntegral, kInputs);
  EXPECT_EQ(strips.status, CalcStatus::BadOutline);
  EXPECT_EQ(strips.message, OutlineMessage(TraceModelOutline(open).check, OutlineStep::StripScan));
  EXPECT_EQ(strips.message.rfind(kStripScanText, 0), 0u) << strips.message;

  // The element limit: no mesh is kept.
  ModelPtr finep = RectModel(100, 100);
  SectionModel& fine = *finep;
  fine.FileSettings.SeidoText = "20";
  const MeshCommandResult lim = MakeModelMesh(fine, GridType::Standard);
  EXPECT_EQ(lim.status, MeshCommandStatus::ElementLimit);
  EXPECT_TRUE(lim.manyCells);
  EXPECT_EQ(fine.Mesh.ElemCnt, 0);
  EXPECT_GT(fine.Mesh.GridNX, 0);
}

TEST(SectionCalculation, CoordinatesBeyondTheMeshRangeAreRefusedByBothMethods) {
  // A whole internal unit in 32 bits holds +-42949.67 mm. A rectangle
  // reaching x = 1E+308, or a square with a round bar of radius 1 mm beside
  // it: neither method takes a point beyond, the outline check refuses it
  // first, and the refusal names the place.
  struct Case {
    bool bar;  // the square with the bar at x, else the rectangle to x
    double x;
    bool refused;
    const char* where;
  };
  const Case cases[] = {{false, 1e308, true, "(1E+308, 0)"},
                        {true, 1e308, true, "(1E+308, 0)"},
                        {true, -42950, true, "(-42951, 0)"},
                        {true, 42948, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ModelPtr m = RectModel(c.bar ? 100 : c.x, 100);
    if (c.bar) m->Shape.AddCircle(c.x, 0, 1);
    m->FileSettings.SeidoText = "1";
    const MeshCommandResult mesh = MakeModelMesh(*m, GridType::Standard);
    const CalcOutcome li = Calculate(*m, CalcMethod::LineIntegral, kInputs);
    const CalcOutcome fe = Calculate(*m, CalcMethod::FiniteElement, kInputs);
    if (!c.refused) {
      EXPECT_EQ(mesh.status, MeshCommandStatus::Done) << mesh.message;
      EXPECT_EQ(li.status, CalcStatus::Done) << li.message;
      EXPECT_EQ(fe.status, CalcStatus::Done) << fe.message;
      // At this pitch (the larger extent / 6) the bar is four chords.
      EXPECT_NEAR(m->Result.Area, 10000 + 2, 1e-6);
      continue;
    }
    EXPECT_EQ(mesh.status, MeshCommandStatus::BadOutline);
    EXPECT_NE(mesh.message.find(c.where), std::string::npos) << mesh.message;
    EXPECT_NE(mesh.message.find("計算できる範囲"), std::string::npos) << mesh.message;
    EXPECT_EQ(m->Mesh.GridNX, 0);
    EXPECT_EQ(m->Mesh.ElemCnt, 0);
    for (const CalcOutcome* out : {&li, &fe}) {
      EXPECT_EQ(out->status, CalcStatus::BadOutline);
      EXPECT_EQ(out->message, mesh.message);
    }
    EXPECT_FALSE(m->Result.Valid);
    EXPECT_EQ(TraceModelOutline(*m).check.fault, OutlineFault::OutOfRange);
  }
}

TEST(SectionCalculation, RandomOutlinesMeshAndCalculate) {
  // Random polygons (some with a round hole, some with a slanted square
  // hole), at random accuracy, division factor and singular-point type:
  // every one meshes (or meets a limit with its message) and calculates,
  // with the area of the outline the mesh follows, a positive J not above
  // the polar moment (the warping can only lower it) and a stress.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> u(0, 1);
  int calculated = 0;
  for (int k = 0; k < 60; ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    ModelPtr m = NewModel();
    const int n = 3 + k % 9;
    const double cx = u(rng) * 200 - 100, cy = u(rng) * 200 - 100, radius = 5 + u(rng) * 100;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * kCalcPi * (i + u(rng) * 0.6) / n, r = radius * (0.6 + 0.4 * u(rng));
      p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    CalcPoly(*m, p);
    if (k % 3 == 0) m->Shape.AddCircle(cx, cy, radius * 0.15);
    if (k % 3 == 1) {
      const double h = radius * 0.12, t = u(rng);
      CalcPoly(*m, {{cx + h * std::cos(t), cy + h * std::sin(t)},
                    {cx - h * std::sin(t), cy + h * std::cos(t)},
                    {cx - h * std::cos(t), cy - h * std::sin(t)},
                    {cx + h * std::sin(t), cy - h * std::cos(t)}});
    }
    m->FileSettings.SeidoText = std::to_string(1 + k % 8);
    m->FileSettings.BunKText = std::to_string(1 + k % 5);
    if (TraceModelOutline(*m).check.fault != OutlineFault::None) continue;  // a hole beyond a concave side
    const MeshCommandResult mr = MakeModelMesh(*m, static_cast<GridType>(k % 3));
    if (mr.status == MeshCommandStatus::ElementLimit || mr.status == MeshCommandStatus::NodeLimit) {
      EXPECT_FALSE(mr.message.empty());
      continue;
    }
    ASSERT_EQ(mr.status, MeshCommandStatus::Done) << mr.message;
    const CalcOutcome out = Calculate(*m, CalcMethod::FiniteElement, kInputs);
    if (out.status == CalcStatus::NodeLimit) continue;
    ASSERT_EQ(out.status, CalcStatus::Done) << out.message;
    ++calculated;
    // The area inside the boundary nodes, loop by loop.
    double twice = 0;
    int first = 1;
    for (int i = 1; i <= m->Mesh.BndNodeCnt; ++i) {
      const MeshNode& a = m->Mesh.Nodes[i];
      if (a.no < 0) {
        first = i + 1;
        continue;
      }
      const MeshNode& b = m->Mesh.Nodes[m->Mesh.Nodes[i + 1].no < 0 ? first : i + 1];
      twice += (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y) / (kIntScale * kIntScale);
    }
    const SectionResult& r = m->Result;
    // The mid-side nodes are whole units: half a unit off a side's middle.
    EXPECT_NEAR(r.Area, twice / 2, 1e-6 * r.Area);
    EXPECT_GT(r.IxB, 0);
    EXPECT_LE(r.IxB, (r.IyB + r.IzB) * (1 + 1e-9));
    EXPECT_GT(r.TauMax, 0);
  }
  EXPECT_GT(calculated, 40);
}

TEST(SectionCalculation, LeavesTheSolverFilesInTheWorkFolder) {
  testsupport::TempFolder dir("section_calc_files");
  ModelPtr mp = RectModel(30, 10);
  mp->FileSettings.SeidoText = "1";
  ASSERT_EQ(MakeModelMesh(*mp, GridType::Standard).status, MeshCommandStatus::Done);
  const CalcOutcome out = Calculate(*mp, CalcMethod::FiniteElement, kInputs, dir.Path().string());
  ASSERT_EQ(out.status, CalcStatus::Done);
  EXPECT_TRUE(out.filesMessage.empty());
  const SolverInput in = ReadSolverInput((dir.Path() / kSolverInputName).string());
  EXPECT_EQ(static_cast<int>(in.mesh.elements.size()), mp->Mesh.ElemCnt);
  const SolverReport rep = ReadSolverReport((dir.Path() / kSolverReportName).string(), mp->Tors.TorsNodeCnt);
  EXPECT_FALSE(rep.failed);
  // The report keeps single precision; the record keeps the engine's value.
  EXPECT_FLOAT_EQ(static_cast<float>(rep.torsionConstant), static_cast<float>(mp->Result.IxB));
  EXPECT_NEAR(rep.area, mp->Result.Area, 1e-12 * mp->Result.Area);  // fifteen digits
  // A folder that cannot take the files: the calculation stands, and says so.
  const CalcOutcome nowhere = Calculate(*mp, CalcMethod::FiniteElement, kInputs, "/nonexistent/folder");
  EXPECT_EQ(nowhere.status, CalcStatus::Done);
  EXPECT_FALSE(nowhere.filesMessage.empty());
}

TEST(SectionCalculation, MeshTablesHoldTheMesh) {
  ModelPtr mp = NewModel();
  SectionModel& m = *mp;
  CalcPoly(m, {{0, 0}, {60, 0}, {60, 40}, {0, 40}});
  CalcPoly(m, {{20, 10}, {20, 30}, {40, 30}, {40, 10}});
  m.FileSettings.SeidoText = "2";
  ASSERT_EQ(MakeModelMesh(m, GridType::A).status, MeshCommandStatus::Done);
  const SectionMesh& t = m.Mesh;
  EXPECT_EQ(t.LoopCnt, 2);
  // Two closing nodes, each on its loop's first node with a negated number.
  int closing = 0;
  for (int n = 1; n <= t.BndNodeCnt; ++n)
    if (t.Nodes[n].no < 0) {
      ++closing;
      EXPECT_EQ(t.Nodes[n].no, -n);
    }
  EXPECT_EQ(closing, 2);
  // The corner mesh read back from the tables is the one stored.
  const CornerMesh back = CornerMeshOf(t);
  EXPECT_EQ(static_cast<int>(back.elements.size()), t.ElemCnt);
  EXPECT_EQ(static_cast<int>(back.nodes.size()), t.NodeCnt - 2);
  double area = 0;
  for (const auto& e : back.elements) area += TwiceElementArea(back, e) / 2;
  EXPECT_NEAR(area / (kIntScale * kIntScale), 60 * 40 - 20 * 20, 1e-9);
  ASSERT_EQ(Calculate(m, CalcMethod::FiniteElement, kInputs).status, CalcStatus::Done);
  EXPECT_NEAR(m.Result.Area, 2000, 1e-8);
  // Mid-side nodes went in after the corner nodes.
  EXPECT_GT(m.Mesh.Elems[1].node[5], t.NodeCnt);
}

TEST(SectionCalculation, MeshFollowsTheGridAsEditedByHand) {
  // The grid is laid on its own; a line the user moved stays where it was
  // put when the mesh is made, and the mesh covers the section whole. An
  // outline change drops the grid's polyline, and the next mesh lays the
  // grid anew.
  ModelPtr mp = RectModel(40, 20);
  SectionModel& m = *mp;
  m.FileSettings.SeidoText = "3";
  ASSERT_EQ(PlaceModelGrid(m, GridType::Standard).status, MeshCommandStatus::Done);
  ASSERT_TRUE(HasPlacedGrid(m.Mesh));
  EXPECT_EQ(m.Mesh.ElemCnt, 0);
  const int32_t nx = m.Mesh.GridNX;
  ASSERT_GE(nx, 3);
  const int32_t k = nx / 2;
  const int32_t laid = m.Mesh.GridX[k];
  const int32_t moved = laid + (m.Mesh.GridX[k + 1] - laid) / 3;
  m.Mesh.GridX[k] = moved;
  ASSERT_EQ(MakeModelMesh(m, GridType::Standard).status, MeshCommandStatus::Done);
  EXPECT_EQ(m.Mesh.GridX[k], moved);
  const auto nodesAt = [&m](int32_t x) {
    int n = 0;
    for (int32_t i = 1; i <= m.Mesh.NodeCnt; ++i) n += m.Mesh.Nodes[i].x == x;
    return n;
  };
  EXPECT_GT(nodesAt(moved), 0);
  EXPECT_EQ(nodesAt(laid), 0);
  const CornerMesh cm = CornerMeshOf(m.Mesh);
  double area = 0;
  for (const auto& e : cm.elements) area += TwiceElementArea(cm, e) / 2 / (kIntScale * kIntScale);
  EXPECT_NEAR(area, 800, 1e-9);

  m.OutlineChanged();
  EXPECT_FALSE(HasPlacedGrid(m.Mesh));
  ASSERT_EQ(MakeModelMesh(m, GridType::Standard).status, MeshCommandStatus::Done);
  EXPECT_EQ(m.Mesh.GridX[k], laid);
}

TEST(SectionCalculation, AMeshTheCalculationWouldRefuseIsNotTakenAtTheMeshStep) {
  // Meshes handed to the mesh command's last step as the mesher leaves
  // them in the tables: a 2 x 1 mm plate of two square elements (boundary
  // nodes 1..6 counter-clockwise from the origin, 7 the loop's closing
  // node), then the same plate with one element on a second node at the
  // top middle, a plate of an element 0.02 um wide, whose mid-side nodes
  // the calculation rounds onto its corners, and an element with a corner
  // turned in. The calculation numbers its nodes as it takes them: the
  // live corners in order (the closing node left out), then the mid-side
  // nodes.
  constexpr int32_t mm = static_cast<int32_t>(kIntScale);
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> boundary, inner;  // nodes 1.. (the loop closed after the boundary)
    std::vector<std::array<int32_t, 4>> elements;
    MeshCommandStatus status;
    std::string message;
  };
  const std::string fault = std::string(kMeshFaultMessage) + "\n";
  const std::string moveTheGrid =
      ")が見つかりました。グリッドピッチ精度を変更するかグリッドの編集機能で\r\n"
      "グリッドの位置を移動してから再度メッシュ作成を実行してください。";
  const std::vector<std::pair<int32_t, int32_t>> plate = {{0, 0}, {mm, 0}, {2 * mm, 0}, {2 * mm, mm}, {mm, mm}, {0, mm}};
  const Case cases[] = {
      {"two squares", plate, {}, {{1, 2, 5, 6}, {2, 3, 4, 5}}, MeshCommandStatus::Done, ""},
      // Node 8 at node 5's point: the calculation's corners 5 and 7.
      {"a second node at one point", plate, {{mm, mm}}, {{1, 2, 5, 6}, {2, 3, 4, 8}}, MeshCommandStatus::Failed,
       fault + "重複した節点(5-7" + moveTheGrid},
      // The bottom side's middle, half a unit from either end, rounds to
      // its even end, corner 1 (the first mid-side node is the 5th node).
      {"an element one unit wide", {{0, 0}, {1, 0}, {1, mm}, {0, mm}}, {}, {{1, 2, 3, 4}}, MeshCommandStatus::Failed,
       fault + "重複した節点(1-5" + moveTheGrid},
      // Corners (0, 0), (2, 0), (0.2, 0.2), (0, 2) mm: the third turned in;
      // the centre at (0.55, 0.55) mm.
      {"a corner turned in", {{0, 0}, {2 * mm, 0}, {mm / 5, mm / 5}, {0, 2 * mm}}, {}, {{1, 2, 3, 4}},
       MeshCommandStatus::Failed, fault + "形状の不正な要素(1)があります。場所：X=0.55mm、Y=0.55mm付近"},
  };
  auto mesh = std::make_unique<SectionMesh>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionMesh& m = *mesh;
    m = SectionMesh{};
    int32_t n = 0;
    for (const auto& [x, y] : c.boundary) ++n, m.Nodes[n] = {x, y, n};
    ++n, m.Nodes[n] = {c.boundary[0].first, c.boundary[0].second, -n};
    m.BndNodeCnt = n;
    for (const auto& [x, y] : c.inner) ++n, m.Nodes[n] = {x, y, n};
    m.NodeCnt = n;
    for (const auto& e : c.elements) {
      ++m.ElemCnt;
      for (int k = 0; k < 4; ++k) m.Elems[m.ElemCnt].node[static_cast<size_t>(k) + 1] = e[static_cast<size_t>(k)];
      m.SetElemCentre(m.ElemCnt);
    }
    const MeshCommandResult r = TakeMadeMesh(m);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.message, c.message);
    if (c.status == MeshCommandStatus::Done) {
      EXPECT_EQ(m.ElemCnt, static_cast<int32_t>(c.elements.size()));
      EXPECT_EQ(m.NodeCnt, n);
    } else {
      // Not taken: no nodes and no elements for the calculation to find.
      EXPECT_EQ(m.ElemCnt, 0);
      EXPECT_EQ(m.NodeCnt, 0);
      EXPECT_EQ(m.BndNodeCnt, 0);
      EXPECT_EQ(m.MeshErr, 0);
    }
  }
}

}  // namespace
}  // namespace section
