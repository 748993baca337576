// The torsion constant of sections without a closed form against an
// independent solution: tests/section/analysis/torsion_oracle.py solves
// the Prandtl stress function by finite differences on a fine square grid
// with numpy and scipy (holes carrying their own constant), extrapolated
// from two spacings. The finite-element value at a fine mesh lies above it
// (the energy form) and within 0.3 %.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "section/analysis/section_calculation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

struct Rect {
  double x0, y0, x1, y1;
};

struct OracleCase {
  const char* name;
  std::vector<std::vector<std::pair<double, double>>> loops;  // the outline for the mesh
  std::vector<Rect> material, holes;                           // the same for the oracle
  double h;
  int accuracy;  // a fine mesh within the tables
};

std::string RectList(const std::vector<Rect>& rs) {
  std::ostringstream o;
  o << "[";
  for (size_t i = 0; i < rs.size(); ++i) o << (i ? "," : "") << "[" << rs[i].x0 << "," << rs[i].y0 << "," << rs[i].x1 << "," << rs[i].y1 << "]";
  o << "]";
  return o.str();
}

double OracleJ(const OracleCase& c, const std::string& folder) {
  const std::string path = folder + "/section.json";
  std::ofstream(path) << "{\"material\": " << RectList(c.material) << ", \"holes\": " << RectList(c.holes)
                      << ", \"h\": " << c.h << "}";
  QProcess python;
  python.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/section/analysis/torsion_oracle.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(python.waitForFinished(120000));
  EXPECT_EQ(python.exitCode(), 0) << "are python3-numpy and python3-scipy installed? "
                                  << python.readAllStandardError().toStdString();
  std::istringstream out(python.readAllStandardOutput().toStdString());
  std::string word;
  double j = 0;
  out >> word >> j;
  EXPECT_EQ(word, "J");
  return j;
}

TEST(TorsionOracle, SectionsWithoutClosedFormAgainstAStressFunctionSolution) {
  const OracleCase cases[] = {
      {"I-section 200 x 100 x 5.5 x 8",
       {{{0, 0}, {100, 0}, {100, 8}, {52.75, 8}, {52.75, 192}, {100, 192}, {100, 200}, {0, 200}, {0, 192}, {47.25, 192},
         {47.25, 8}, {0, 8}}},
       {{0, 0, 100, 8}, {47.25, 8, 52.75, 192}, {0, 192, 100, 200}},
       {},
       0.25,
       12},
      {"square tube 100 x 100 x 5",
       {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{5, 5}, {5, 95}, {95, 95}, {95, 5}}},
       {{0, 0, 100, 100}},
       {{5, 5, 95, 95}},
       0.5,
       12},
      {"unequal angle 90 x 60 x 8",
       {{{0, 0}, {90, 0}, {90, 8}, {8, 8}, {8, 60}, {0, 60}}},
       {{0, 0, 90, 8}, {0, 8, 8, 60}},
       {},
       0.25,
       12},
      {"plate 80 x 50 with two holes",
       {{{0, 0}, {80, 0}, {80, 50}, {0, 50}}, {{10, 10}, {10, 40}, {30, 40}, {30, 10}}, {{45, 20}, {45, 35}, {70, 35}, {70, 20}}},
       {{0, 0, 80, 50}},
       {{10, 10, 30, 40}, {45, 20, 70, 35}},
       0.5,
       8},
  };
  testsupport::TempFolder dir("section_oracle");
  for (const OracleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = std::make_unique<SectionModel>();
    for (const auto& loop : c.loops)
      for (size_t i = 0; i < loop.size(); ++i) {
        const auto& q = loop[(i + 1) % loop.size()];
        m->Shape.AddLine(loop[i].first, loop[i].second, q.first, q.second);
      }
    m->FileSettings.SeidoText = std::to_string(c.accuracy);
    const MeshCommandResult mr = MakeModelMesh(*m, GridType::A);
    ASSERT_EQ(mr.status, MeshCommandStatus::Done) << mr.message;
    ASSERT_EQ(Calculate(*m, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1", "1")).status, CalcStatus::Done);
    const double oracle = OracleJ(c, dir.Path().string());
    EXPECT_GT(m->Result.IxB, oracle * (1 - 1e-4));
    EXPECT_NEAR(m->Result.IxB / oracle, 1, 3e-3) << m->Result.IxB << " against " << oracle;
  }
}

}  // namespace
}  // namespace section
