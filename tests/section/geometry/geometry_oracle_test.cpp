// The section's plane geometry against an independent geometry library:
// random segment pairs, vertical lines against arcs and circles, circle
// pairs, completed arcs and turned points, each answered by
// tests/section/geometry/geometry_oracle.py with shapely, arcs and circles
// taken there as polylines of 0.01-degree chords (a chord's sagitta is below
// 2e-7 mm at the radii used, so the tolerances below are far above it).

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "section/document/shape_tables.h"
#include "section/geometry/section_geometry.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

// Each test draws random cases from a fixed seed, runs the section's functions on them and writes
// one text line per case. All lines of a test go to the Python script in a single run, and the
// answers come back keyed by kind and id. A second loop then compares them with the stored
// results, so the ids must be the indexes of the stored cases. Cases too close to a boundary to
// decide are left out, and minimum counts make sure that enough real comparisons remain.
constexpr double kOraclePi = 3.14159265358979323846;

// The oracle's answer lines by case id.
std::map<std::string, std::vector<double>> AskGeometryOracle(const std::string& cases) {
  testsupport::TempFolder dir("section_geometry_oracle");
  const std::string path = (dir.Path() / "cases.txt").string();
  // The unnamed stream is closed at the end of this statement, so the file is complete before
  // Python opens it.
  std::ofstream(path) << cases;
  QProcess python;
  python.start("/usr/bin/python3",
               {QString::fromStdString(testsupport::SourceDir() + "/tests/section/geometry/geometry_oracle.py"),
                QString::fromStdString(path)});
  // Waits up to five minutes. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value; after a failure the missing answers make the callers' size checks fail.
  EXPECT_TRUE(python.waitForFinished(300000));
  EXPECT_EQ(python.exitCode(), 0) << "is python3-shapely installed? " << python.readAllStandardError().toStdString();
  std::map<std::string, std::vector<double>> answers;
  std::istringstream out(python.readAllStandardOutput().toStdString());
  std::string line;
  while (std::getline(out, line)) {
    std::istringstream words(line);
    std::string kind, id;
    words >> kind >> id;
    std::vector<double> v;
    // Reads numbers until the line ends or a word is not a number, so an answer may have any
    // length and the callers check it.
    for (double d; words >> d;) v.push_back(d);
    // Kind and id are joined without a space: the line "LL 7 ..." is found under "LL7".
    answers[kind + id] = v;
  }
  return answers;
}

std::string Num(double v) {
  std::ostringstream s;
  // 17 significant digits bring a double back unchanged from its text, so both sides compute on
  // the same input.
  s.precision(17);
  s << v;
  return s.str();
}

template <class... T>
std::string CaseLine(const std::string& kind, int id, T... values) {
  // The values follow kind and id in argument order, each after a space: CaseLine("LC", 2, 3.0,
  // 0.5) gives "LC 2 3 0.5" and a line end.
  std::string line = kind + " " + std::to_string(id);
  ((line += " " + Num(values)), ...);
  return line + "\n";
}

TEST(SectionGeometryOracle, SegmentPairsCrossWhereShapelyFindsThem) {
  std::mt19937 rng(20261219);
  std::uniform_real_distribution<double> coord(-100, 100), frac(0.1, 0.9);
  struct Pair {
    double v[8];
    PointCrossing ours;
  };
  std::vector<Pair> pairs;
  std::string cases;
  for (int i = 0; i < 400; ++i) {
    Pair p;
    for (double& c : p.v) c = coord(rng);
    if (i % 8 == 1) {  // a pair sharing an end
      p.v[4] = p.v[2];
      p.v[5] = p.v[3];
    } else if (i % 8 == 2) {  // one ending on the other's inside
      // The share from 0.1 to 0.9 keeps the touching point clear of both ends. Rounding may leave
      // it slightly beside the segment, which is where the pick tolerance matters.
      const double t = frac(rng);
      p.v[4] = p.v[0] + t * (p.v[2] - p.v[0]);
      p.v[5] = p.v[1] + t * (p.v[3] - p.v[1]);
    } else if (i % 8 == 3) {  // collinear and overlapping, on whole numbers so that they are exactly
      std::uniform_int_distribution<int> whole(-20, 20);
      // Adding 21 keeps dy between 1 and 41, so the direction is never zero and no segment shrinks
      // to a point.
      const double x0 = whole(rng), y0 = whole(rng), dx = whole(rng), dy = whole(rng) + 21;
      // Positions along the common line: the first segment runs from 0 to 4, the second from 1 to
      // 6, so they share 1 to 4. With x0 = y0 = 0, dx = 2 and dy = 21 they are (0, 0)-(8, 84) and
      // (2, 21)-(12, 126).
      const double at[4] = {0, 4, 1, 6};
      for (int k = 0; k < 4; ++k) {
        p.v[2 * k] = x0 + at[k] * dx;
        p.v[2 * k + 1] = y0 + at[k] * dy;
      }
    }
    p.ours = CrossLineLine(p.v[0], p.v[1], p.v[2], p.v[3], p.v[4], p.v[5], p.v[6], p.v[7]);
    // Our own crossing goes along with the segments, whatever its flag, for the two values held
    // against the pick tolerance below.
    cases += CaseLine("LL", i, p.v[0], p.v[1], p.v[2], p.v[3], p.v[4], p.v[5], p.v[6], p.v[7], p.ours.x, p.ours.y);
    pairs.push_back(p);
  }
  auto answers = AskGeometryOracle(cases);
  int crossed = 0;
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    const Pair& p = pairs[i];
    // A missing id yields an empty vector here, which the size check reports before any element is
    // read.
    const auto& a = answers["LL" + std::to_string(i)];
    ASSERT_EQ(a.size(), 5u) << i;
    SCOPED_TRACE("pair " + std::to_string(i));
    if (i % 8 == 3) {
      // Collinear overlapping segments: shapely sees the overlap; for us
      // they are parallel and have no single crossing.
      EXPECT_EQ(p.ours.flag, 0);
      EXPECT_EQ(a[0], 2);
    } else if (a[0] == 1) {
      ++crossed;
      EXPECT_EQ(p.ours.flag, 2);
      EXPECT_NEAR(p.ours.x, a[1], 1e-9 * 100);
      EXPECT_NEAR(p.ours.y, a[2], 1e-9 * 100);
    } else if (p.ours.flag == 2) {
      // Apart for shapely, crossing for us: only within the pick tolerance.
      EXPECT_LE(a[3], 0.001);
      EXPECT_LE(a[4], 0.001);
    }
  }
  // Without this the test would also pass if hardly any pair crossed and the point comparison
  // never ran.
  EXPECT_GT(crossed, 100);
}

TEST(SectionGeometryOracle, VerticalLinesCutArcsAndCirclesWhereShapelyDoes) {
  std::mt19937 rng(27103);
  std::uniform_real_distribution<double> coord(-50, 50), radius(1, 50), angle(-720, 720), sweep(1, 359),
      across(-0.95, 0.95), outside(1.02, 1.5);
  struct Cut {
    bool arc;
    double X, cx, cy, r, a1, a2;
    TwoPointCrossing ours;
  };
  std::vector<Cut> cuts;
  std::string cases;
  for (int i = 0; i < 300; ++i) {
    Cut c;
    c.arc = i % 5 != 0;
    // Every fifth case is a full circle, the others are arcs.
    c.cx = coord(rng);
    c.cy = coord(rng);
    c.r = radius(rng);
    c.a1 = angle(rng);
    c.a2 = c.a1 + sweep(rng);
    // A share of the radius, from the centre. Up to 0.95 the line cuts the circle clear of the
    // tangent; every 17th case lies at 1.02 or more and misses it, to the right for odd i and to
    // the left for even i.
    const double u = i % 17 == 0 ? outside(rng) * (i % 2 ? 1 : -1) : across(rng);
    c.X = c.cx + u * c.r;
    c.ours = c.arc ? CrossArcLine(c.X, c.cx, c.cy, c.r, c.a1, c.a2) : CrossCircleX(c.X, c.cx, c.cy, c.r);
    // fmod keeps the sign, so a turn is added and the remainder taken again: -430 gives -70, then
    // 290. The oracle gets this start within 0 to 360 with the sweep added, while our function
    // gets the raw angles and has to normalise them itself.
    const double from = std::fmod(std::fmod(c.a1, 360) + 360, 360);
    if (c.arc) {
      cases += CaseLine("LA", i, c.X, c.cx, c.cy, c.r, from, from + (c.a2 - c.a1));
    } else {
      cases += CaseLine("LC", i, c.X, c.cx, c.cy, c.r);
    }
    cuts.push_back(c);
  }
  auto answers = AskGeometryOracle(cases);
  int compared = 0;
  for (int i = 0; i < static_cast<int>(cuts.size()); ++i) {
    const Cut& c = cuts[i];
    const auto& a = answers[(c.arc ? "LA" : "LC") + std::to_string(i)];
    ASSERT_FALSE(a.empty()) << i;
    SCOPED_TRACE("cut " + std::to_string(i));
    // A crossing within a thousandth of a millimetre of an arc's end belongs
    // to either side: such cases decide nothing.
    bool nearEnd = false;
    if (c.arc) {
      const double ends[2][2] = {{c.cx + c.r * std::cos(c.a1 * kOraclePi / 180), c.cy + c.r * std::sin(c.a1 * kOraclePi / 180)},
                                 {c.cx + c.r * std::cos(c.a2 * kOraclePi / 180), c.cy + c.r * std::sin(c.a2 * kOraclePi / 180)}};
      // Half the chord that the line cuts from the circle. The bound at 0 keeps the root defined
      // when the line misses the circle; such a line is at least 0.02 from the arc's ends and is
      // never skipped.
      const double h = std::sqrt(std::fmax(0, c.r * c.r - (c.X - c.cx) * (c.X - c.cx)));
      for (const double y : {c.cy + h, c.cy - h})
        for (const auto& e : ends) nearEnd = nearEnd || std::hypot(c.X - e[0], y - e[1]) < 1e-3;
    }
    if (nearEnd) continue;
    ++compared;
    const int count = static_cast<int>(a[0]);
    // For a vertical line the flag is the number of crossings, 0, 1 or 2.
    ASSERT_EQ(c.ours.flag, count);
    if (count >= 1) {
      // The line's X must come back unchanged, hence the exact comparison; only y is computed.
      EXPECT_EQ(c.ours.x1, c.X);
      EXPECT_NEAR(c.ours.y1, a[2], 1e-5);
    }
    if (count == 2) {
      // The points are not sorted first, so both sides must give them in the same order.
      EXPECT_NEAR(c.ours.y2, a[4], 1e-5);
    }
  }
  EXPECT_GT(compared, 250);
}

TEST(SectionGeometryOracle, CirclePairsCrossWhereShapelyFindsThemAndNeverInside) {
  std::mt19937 rng(28101);
  std::uniform_real_distribution<double> coord(-50, 50), radius(1, 50), unit(0, 1);
  struct CirclePair {
    double x1, y1, r1, x2, y2, r2;
    TwoPointCrossing ours;
  };
  std::vector<CirclePair> pairs;
  std::string cases;
  int inside = 0;
  // Runs until 240 pairs are kept. i counts the attempts and picks the kind of case, while the id
  // is the index in pairs, so that skipped attempts leave no gap.
  for (int i = 0; (int)pairs.size() < 240; ++i) {
    CirclePair p{coord(rng), coord(rng), radius(rng), 0, 0, 0, {}};
    if (i % 3 == 0) {  // the second circle inside the first, or around it
      p.r2 = p.r1 * (0.05 + 0.8 * unit(rng));
      // The centre distance stays below 0.95 of the difference of the radii, so the circles do not
      // touch: radii 10 and 4 give less than 5.7, where touching needs 6.
      const double d = (p.r1 - p.r2) * 0.95 * unit(rng), t = 2 * kOraclePi * unit(rng);
      p.x2 = p.x1 + d * std::cos(t);
      p.y2 = p.y1 + d * std::sin(t);
      // Swapping on odd attempts puts the larger circle second as well, so that the result cannot
      // depend on the order of the arguments.
      if (i % 2) {
        std::swap(p.x1, p.x2);
        std::swap(p.y1, p.y2);
        std::swap(p.r1, p.r2);
      }
    } else {
      p.x2 = coord(rng);
      p.y2 = coord(rng);
      p.r2 = radius(rng);
    }
    const double d = std::hypot(p.x2 - p.x1, p.y2 - p.y1);
    // Nearly touching circles cross at a grazing angle: no polyline decides.
    if (std::fabs(d - (p.r1 + p.r2)) < 0.05 || std::fabs(d - std::fabs(p.r1 - p.r2)) < 0.05) continue;
    if (d < std::fabs(p.r1 - p.r2)) ++inside;
    p.ours = CrossCircleCircle(p.x1, p.y1, p.r1, p.x2, p.y2, p.r2);
    cases += CaseLine("CC", static_cast<int>(pairs.size()), p.x1, p.y1, p.r1, p.x2, p.y2, p.r2);
    pairs.push_back(p);
  }
  EXPECT_GT(inside, 40);
  auto answers = AskGeometryOracle(cases);
  for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
    const CirclePair& p = pairs[i];
    const auto& a = answers["CC" + std::to_string(i)];
    ASSERT_FALSE(a.empty()) << i;
    SCOPED_TRACE("circles " + std::to_string(i));
    if (a[0] == 0) {
      EXPECT_EQ(p.ours.flag, 0);
      continue;
    }
    ASSERT_EQ(a[0], 2);
    // Here flag 1 stands for both points together, unlike the vertical lines, where the flag
    // counts them.
    ASSERT_EQ(p.ours.flag, 1);
    double ours[2][2] = {{p.ours.x1, p.ours.y1}, {p.ours.x2, p.ours.y2}};
    // Our points are put in order of x, then y, to match the answer's order; which of them comes
    // first is not tested here.
    if (ours[1][0] < ours[0][0] || (ours[1][0] == ours[0][0] && ours[1][1] < ours[0][1])) std::swap(ours[0], ours[1]);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(ours[k][0], a[1 + 2 * k], 1e-4);
      EXPECT_NEAR(ours[k][1], a[2 + 2 * k], 1e-4);
    }
  }
}

TEST(SectionGeometryOracle, CompletedArcsRunThroughTheirMiddleAndTurnedPointsMatch) {
  std::mt19937 rng(27102);
  std::uniform_real_distribution<double> coord(-100, 100), radius(0.5, 80), start(-180, 180), sweep(0.5, 359.5),
      turn(-720, 720);
  std::vector<ShapeArc> arcs;
  std::vector<double> sweeps;
  std::vector<PlanePoint> turned;
  std::string cases;
  for (int i = 0; i < 150; ++i) {
    const double cx = coord(rng), cy = coord(rng), r = radius(rng), s = start(rng), w = sweep(rng);
    auto at = [&](double deg) { return PlanePoint{cx + r * std::cos(deg * kOraclePi / 180), cy + r * std::sin(deg * kOraclePi / 180)}; };
    // The end lies counterclockwise from the start by the sweep. Both arcs between p1 and p2 share
    // these ends, and only the middle tells them apart: for 0 to 90 degrees it is at 45, on the
    // other arc at 225.
    const PlanePoint p1 = at(s), p2 = at(s + w), mid = at(s + w / 2);
    const ShapeArc arc = CompleteArc(p1.x, p1.y, cx, cy, p2.x, p2.y);
    cases += CaseLine("AC", i, arc.cx, arc.cy, arc.r, arc.ang1, arc.ang2, mid.x, mid.y, p1.x, p1.y, p2.x, p2.y);
    arcs.push_back(arc);
    sweeps.push_back(w);
    const double px = coord(rng), py = coord(rng), qx = coord(rng), qy = coord(rng);
    // Every fourth case is a whole number of quarter turns between -360 and 360: i = 12 gives 90 *
    // (3 - 4) = -90.
    const double a = i % 4 == 0 ? 90.0 * (i % 9 - 4) : turn(rng);
    turned.push_back(RotatePoint(px, py, qx, qy, a));
    cases += CaseLine("RO", i, px, py, qx, qy, a);
  }
  auto answers = AskGeometryOracle(cases);
  for (int i = 0; i < static_cast<int>(arcs.size()); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // The end angle is not reduced, so it can pass 360: a start of -90 with a sweep of 180 becomes
    // 270 to 450.
    EXPECT_NEAR(arcs[i].ang2 - arcs[i].ang1, sweeps[i], 1e-9);
    EXPECT_GE(arcs[i].ang1, 0);
    EXPECT_LT(arcs[i].ang1, 360);
    const auto& a = answers["AC" + std::to_string(i)];
    ASSERT_EQ(a.size(), 3u);
    EXPECT_LT(a[0], 1e-6);  // the middle of the intended arc lies on the completed one
    EXPECT_LT(a[1], 1e-9);
    EXPECT_LT(a[2], 1e-9);
    const auto& t = answers["RO" + std::to_string(i)];
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(turned[i].x, t[0], 1e-9);
    EXPECT_NEAR(turned[i].y, t[1], 1e-9);
  }
}

}  // namespace
}  // namespace section
