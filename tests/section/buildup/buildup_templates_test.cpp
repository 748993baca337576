// The built-up templates: the outline of every template's defaults measured
// by the section analysis against the plates it is made of, one outline
// pinned point by point, the bulb profile against its construction, the
// check of the dimensions, size names and the inputs file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/section_properties.h"
#include "section/buildup/buildup_templates.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

// Builds the expected area and centroid of an outline by hand and holds them against what the
// section analysis measures on the generated one. BuSum adds up signed regions, BuBulb feeds it
// the curved profile of a bulb flat, and BuMeasure traces and integrates a shape table, so the two
// results come by separate routes and meet in the tests. Later tests pin coordinates, the states
// of the dimension check, names and box texts, and the inputs file. The expected figures rest on
// the default dimensions, so a change of a default shows up here as a failure.
constexpr double kBuPi = 3.14159265358979323846;

// The order is x0, x1, y0, y1, both x values first, so {220, 280, 0, 600} is a web 60 wide and 600
// high. Swapped ends would turn the area negative.
struct BuRect {
  double x0, x1, y0, y1;
};

// Area and first moments of a set of regions, each with its sign.
struct BuSum {
  double a = 0, sx = 0, sy = 0;
  // A sign of -1 takes the region away. It sits in the area and so carries into both moments.
  void Rect(const BuRect& r, double sign = 1) {
    const double ar = (r.x1 - r.x0) * (r.y1 - r.y0) * sign;
    a += ar;
    sx += ar * (r.x0 + r.x1) / 2;
    sy += ar * (r.y0 + r.y1) / 2;
  }
  // A circular segment of radius r and opening theta (radians) cut off by
  // its chord, the bisector pointing from the centre (cx, cy) at angle phi.
  void Segment(double cx, double cy, double r, double theta, double phi, double sign) {
    const double ar = r * r / 2 * (theta - std::sin(theta)) * sign;
    // Distance from the circle's centre to the segment's centroid. It stays unsigned, as the sign
    // is already in the area; theta must be above 0, or the division is 0 / 0.
    const double d = 4 * r * std::pow(std::sin(theta / 2), 3) / (3 * (theta - std::sin(theta)));
    a += ar;
    sx += ar * (cx + d * std::cos(phi));
    sy += ar * (cy + d * std::sin(phi));
  }
  // A polygon (shoelace), counter-clockwise.
  void Polygon(const std::vector<BuildUpPoint>& p) {
    double ar = 0, mx = 0, my = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const BuildUpPoint& q = p[i];
      const BuildUpPoint& n = p[(i + 1) % p.size()];
      // Twice the signed area of the triangle from the origin to this edge. Its centroid is a
      // third of the way along the sum of the two corners, hence c / 2 for the area and c / 6 for
      // the moments. A clockwise polygon would come out negative.
      const double c = q.x * n.y - n.x * q.y;
      ar += c / 2;
      mx += (q.x + n.x) * c / 6;
      my += (q.y + n.y) * c / 6;
    }
    a += ar;
    sx += mx;
    sy += my;
  }
};

// A trace fault is reported with EXPECT, so the integration still runs and the comparisons after
// it may fail as well; the first message is the one to read.
AreaIntegrals BuMeasure(const ShapeElemTable& table) {
  const TraceResult traced = TraceOutline(ShapeOf(table), 0.001);
  EXPECT_EQ(traced.check.fault, OutlineFault::None) << traced.check.message;
  return IntegrateOutline(traced.outline);
}

// The profile of a bulb flat below the flange at y = h: web face xw,
// thickness t, bulb width g, bulb radius r, the corner of radius 2 at the
// lower left, the face between bulb and fillet at 30 degrees.
void BuBulb(BuSum& s, double xw, double h, double t, double g, double r) {
  const double c = 2, s3 = std::sqrt(3.0);
  // Height of the fillet's centre that makes the 30 degree face tangent to both arcs. For g = 23
  // and r = 7 it is 7 + 37 / sqrt(3), about 28.36.
  const double yc = r + (s3 * g + 2 * s3 * r) / 3;
  const BuildUpPoint bulb{xw + t + g - r, r}, fillet{xw + t + r, yc};
  // The tangent points lie at 60 degrees on the bulb and at 240 degrees on the fillet. With xw =
  // 95.25 they are about (124.25, 13.06) and (108.25, 22.30): 16 across and 9.24 up, a slope of 30
  // degrees.
  const BuildUpPoint p17{bulb.x + r / 2, bulb.y + r * s3 / 2}, p18{fillet.x - r / 2, fillet.y - r * s3 / 2};
  // The straight-sided body, with chords in place of the three arcs, runs counter-clockwise as
  // Polygon needs. The segments below then correct it arc by arc.
  s.Polygon({{xw, h}, {xw, c}, {xw + c, 0}, {xw + t + g - r, 0}, p17, p18, {xw + t, yc}, {xw + t, h}});
  // The arc runs from 180 to 270 degrees, so its bisector points at 225, which is -135.
  s.Segment(xw + c, c, c, kBuPi / 2, -3 * kBuPi / 4, 1);           // the rounded corner
  s.Segment(bulb.x, bulb.y, r, 150 * kBuPi / 180, -kBuPi / 12, 1);  // the bulb, -90 to 60 degrees
  // The fillet's centre lies outside the material, so its arc bows into the body and the piece
  // between chord and arc is taken off. It runs from 180 to 240 degrees, bisector 210.
  s.Segment(fillet.x, fillet.y, r, kBuPi / 3, -5 * kBuPi / 6, -1);  // the fillet, hollow
}

TEST(BuildUpTemplates, DefaultOutlinesMeasureAsTheirPlates) {
  struct Case {
    BuildUpKind kind;
    std::vector<BuRect> plates;
    std::vector<BuRect> holes;
    int lines, arcs;
  };
  const BuRect flange{0, 500, 600, 650};
  // The P1 webs are written as one block from 100 to 350 less the hollow from 160 to 280, which
  // leaves webs of 60 and 70; the hollow's own loop brings the lines to 16. B1 and B2 list just
  // the flange, since BuBulb adds the rest.
  const Case cases[] = {
      {BuildUpKind::T1, {flange, {220, 280, 0, 600}}, {}, 8, 0},
      {BuildUpKind::T2, {flange, {150, 210, 0, 600}}, {}, 8, 0},
      {BuildUpKind::H1, {{0, 500, 640, 690}, {50, 450, 0, 40}, {220, 280, 40, 640}}, {}, 12, 0},
      {BuildUpKind::H2, {{0, 500, 640, 690}, {50, 450, 0, 40}, {150, 210, 40, 640}}, {}, 12, 0},
      {BuildUpKind::F1, {flange, {220, 280, 0, 600}, {280, 480, 100, 140}}, {}, 12, 0},
      {BuildUpKind::F2, {flange, {150, 210, 0, 600}, {210, 410, 100, 140}}, {}, 12, 0},
      {BuildUpKind::P1, {{0, 500, 640, 690}, {50, 450, 0, 40}, {100, 350, 40, 640}}, {{160, 280, 40, 640}}, 16, 0},
      {BuildUpKind::G1, {flange, {100, 160, 0, 600}, {310, 350, 200, 600}}, {}, 12, 0},
      {BuildUpKind::B1, {{0, 200, 180, 200}}, {}, 9, 3},
      {BuildUpKind::B2, {{0, 200, 180, 200}}, {}, 9, 3},
  };
  const BuildUpDims dims = DefaultBuildUpDims();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(BuildUpTag(c.kind)));
    BuSum want;
    for (const BuRect& r : c.plates) want.Rect(r);
    for (const BuRect& r : c.holes) want.Rect(r, -1);
    // 95.25 is (200 - 9.5) / 2, the web centred under the flange; B2 takes its offset of 70 from
    // the dimensions instead.
    if (c.kind == BuildUpKind::B1) BuBulb(want, 95.25, 180, 9.5, 23, 7);
    if (c.kind == BuildUpKind::B2) BuBulb(want, 70, 180, 9.5, 23, 7);
    ShapeElemTable table;
    table.AddCircle(1, 1, 1);  // whatever was there is replaced
    ASSERT_TRUE(GenerateBuildUpOutline(c.kind, dims.Of(c.kind), table));
    EXPECT_EQ(table.LineCount, c.lines);
    EXPECT_EQ(table.ArcCount, c.arcs);
    EXPECT_EQ(table.CircleCount, 0);
    const AreaIntegrals got = BuMeasure(table);
    // The area's tolerance is relative, as the areas differ widely between templates; the
    // centroid's is absolute.
    EXPECT_NEAR(got.area, want.a, 1e-9 * want.a);
    EXPECT_NEAR(got.cx, want.sx / want.a, 1e-9);
    EXPECT_NEAR(got.cy, want.sy / want.a, 1e-9);
    EXPECT_EQ(CheckBuildUp(c.kind, dims.Of(c.kind), BuildUpPointsOf(c.kind, dims.Of(c.kind))).state,
              BuildUpState::Usable);
  }
  // The figures the engineer checks by hand.
  ShapeElemTable t1, h1;
  GenerateBuildUpOutline(BuildUpKind::T1, dims.Of(BuildUpKind::T1), t1);
  GenerateBuildUpOutline(BuildUpKind::H1, dims.Of(BuildUpKind::H1), h1);
  EXPECT_NEAR(BuMeasure(t1).area, 61000, 1e-6);
  EXPECT_NEAR(BuMeasure(t1).cy, (25000.0 * 625 + 36000.0 * 300) / 61000, 1e-9);
  EXPECT_NEAR(BuMeasure(h1).area, 77000, 1e-6);
}

TEST(BuildUpTemplates, TOutlineOfTheDefaultsPointByPoint) {
  ShapeElemTable table;
  ASSERT_TRUE(GenerateBuildUpOutline(BuildUpKind::T1, DefaultBuildUpDims().Of(BuildUpKind::T1), table));
  // Nine points for eight lines: the first is repeated at the end, so chain[k] also closes the
  // last line. The loop runs counter-clockwise from the left end of the flange's underside, and
  // the table's lines count from 1.
  const double chain[][2] = {{0, 600}, {220, 600}, {220, 0}, {280, 0}, {280, 600},
                             {500, 600}, {500, 650}, {0, 650}, {0, 600}};
  ASSERT_EQ(table.LineCount, 8);
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const ShapeLine& l = table.Lines[k];
    EXPECT_EQ(l.x1, chain[k - 1][0]);
    EXPECT_EQ(l.y1, chain[k - 1][1]);
    EXPECT_EQ(l.x2, chain[k][0]);
    EXPECT_EQ(l.y2, chain[k][1]);
  }
}

TEST(BuildUpTemplates, BulbProfileAndPlacedParts) {
  const BuildUpDims dims = DefaultBuildUpDims();
  const BuildUpPoints b1 = BuildUpPointsOf(BuildUpKind::B1, dims.Of(BuildUpKind::B1));
  ASSERT_EQ(b1.points.size(), 21u);
  EXPECT_DOUBLE_EQ(b1.Profile(11).x, 95.25);
  EXPECT_DOUBLE_EQ(b1.Profile(21).x, 104.75);
  EXPECT_DOUBLE_EQ(b1.Profile(16).x, 120.75);
  EXPECT_DOUBLE_EQ(b1.Profile(16).y, 7);
  EXPECT_DOUBLE_EQ(b1.Profile(19).x, 111.75);
  EXPECT_NEAR(b1.Profile(19).y, 7 + 37 / std::sqrt(3.0), 1e-12);
  // The straight face touches both arcs: it is square to both radii.
  const BuildUpPoint f{b1.Profile(18).x - b1.Profile(17).x, b1.Profile(18).y - b1.Profile(17).y};
  for (int n : {16, 19}) {
    const BuildUpPoint& at = n == 16 ? b1.Profile(17) : b1.Profile(18);
    EXPECT_NEAR(f.x * (at.x - b1.Profile(n).x) + f.y * (at.y - b1.Profile(n).y), 0, 1e-9);
  }
  // The three arcs as the shape table keeps them: counter-clockwise.
  ShapeElemTable table;
  GenerateBuildUpOutline(BuildUpKind::B1, dims.Of(BuildUpKind::B1), table);
  // Radius, start and end in degrees. The bulb ends at 420 rather than 60, so the end stays above
  // the start and the sweep reads directly as 150.
  const double arcs[][3] = {{2, 180, 270}, {7, 270, 420}, {7, 180, 240}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(table.Arcs[k].r, arcs[k - 1][0], 1e-12);
    EXPECT_NEAR(table.Arcs[k].ang1, arcs[k - 1][1], 1e-9);
    EXPECT_NEAR(table.Arcs[k].ang2, arcs[k - 1][2], 1e-9);
  }
  // Whichever flange reaches further left starts at 0; the taller leg sets
  // the flange's underside.
  struct Placed {
    BuildUpKind kind;
    std::vector<double> values;
    int plate;
    double x0, y0;
  };
  // In the first H2 rows the web is 150 from the top flange's left edge and 100 from the bottom
  // one's, so the bottom flange starts at 150 - 100 = 50; exchanging the offsets moves the top one
  // instead. For G1 the second leg starts at 500 - 150 - 40 = 310, and the shorter leg ends at 600
  // - 400 = 200.
  const Placed placed[] = {
      {BuildUpKind::H2, {500, 400, 600, 150, 100, 50, 40, 60}, 0, 0, 640},
      {BuildUpKind::H2, {500, 400, 600, 150, 100, 50, 40, 60}, 1, 50, 0},
      {BuildUpKind::H2, {500, 400, 600, 100, 150, 50, 40, 60}, 0, 50, 640},
      {BuildUpKind::H2, {500, 400, 600, 100, 150, 50, 40, 60}, 1, 0, 0},
      {BuildUpKind::G1, {500, 600, 400, 100, 150, 50, 60, 40}, 0, 0, 600},
      {BuildUpKind::G1, {500, 600, 400, 100, 150, 50, 60, 40}, 2, 310, 200},
      {BuildUpKind::G1, {500, 400, 600, 100, 150, 50, 60, 40}, 0, 0, 600},
      {BuildUpKind::G1, {500, 400, 600, 100, 150, 50, 60, 40}, 1, 100, 200},
  };
  for (const Placed& p : placed) {
    const BuildUpPoints pts = BuildUpPointsOf(p.kind, p.values);
    // A plate's corners start at index plate * 5, the lower left one first.
    EXPECT_EQ(pts.points[static_cast<std::size_t>(p.plate * 5)], (BuildUpPoint{p.x0, p.y0}))
        << BuildUpTag(p.kind) << " plate " << p.plate;
  }
  // A bulb flush with the flange's left edge leaves out the zero-length
  // piece of the flange underside; a web flush with the flange likewise.
  ShapeElemTable flush;
  // One line fewer than the 9 of the default B2, and below 7 instead of 8 for T2. The second call
  // reuses the table, so it also shows that the earlier outline is gone.
  GenerateBuildUpOutline(BuildUpKind::B2, {200, 0, 20, 0}, flush);
  EXPECT_EQ(flush.LineCount, 8);
  GenerateBuildUpOutline(BuildUpKind::T2, {500, 600, 0, 50, 60}, flush);
  EXPECT_EQ(flush.LineCount, 7);
  EXPECT_NEAR(BuMeasure(flush).area, 500 * 50 + 600 * 60, 1e-6);
}

TEST(BuildUpTemplates, CheckOfTheDimensions) {
  struct Case {
    const char* what;
    BuildUpKind kind;
    std::vector<double> values;
    BuildUpState state;
  };
  // The pairs pin the limit itself: touching is usable, crossing is not. A side plate at 560 with
  // thickness 40 ends at the flange's underside of 600, while at 570 it ends at 610. In "legs
  // overlap" the left leg spans 100 to 360 and the right one 310 to 350.
  const Case cases[] = {
      {"web wider than the flange", BuildUpKind::T1, {500, 600, 50, 600}, BuildUpState::Inconsistent},
      {"web as wide as the flange", BuildUpKind::T1, {500, 600, 50, 500}, BuildUpState::Usable},
      {"no flange thickness", BuildUpKind::T1, {500, 600, 0, 60}, BuildUpState::Unusable},
      {"web at the flange's left edge", BuildUpKind::T2, {500, 600, 0, 50, 60}, BuildUpState::Usable},
      {"web beyond the flange", BuildUpKind::T2, {500, 600, 450, 50, 60}, BuildUpState::Inconsistent},
      {"bottom flange beyond the web", BuildUpKind::H1, {500, 40, 600, 50, 40, 60}, BuildUpState::Inconsistent},
      {"side plate into the flange", BuildUpKind::F1, {500, 600, 200, 570, 50, 60, 40}, BuildUpState::Inconsistent},
      {"side plate up to the flange", BuildUpKind::F1, {500, 600, 200, 560, 50, 60, 40}, BuildUpState::Usable},
      {"webs overlap", BuildUpKind::P1, {500, 400, 600, 100, 50, 150, 50, 40, 200, 70}, BuildUpState::Inconsistent},
      {"right web beyond the flange", BuildUpKind::P1, {500, 400, 600, 100, 50, -10, 50, 40, 60, 70},
       BuildUpState::Inconsistent},
      {"legs overlap", BuildUpKind::G1, {500, 600, 400, 100, 150, 50, 260, 40}, BuildUpState::Inconsistent},
      {"no bulb flat chosen", BuildUpKind::B1, {200, 20, -1}, BuildUpState::Unusable},
      {"bulb flat wider than the flange", BuildUpKind::B2, {200, 195, 20, 0}, BuildUpState::Inconsistent},
      {"beyond the drawing range", BuildUpKind::T1, {2000000, 600, 50, 60}, BuildUpState::OutOfRange},
      {"a value too large for a number", BuildUpKind::T1, {BuildUpBoxValue("1E999"), 600, 50, 60},
       BuildUpState::OutOfRange},
  };
  for (const Case& c : cases) {
    const BuildUpCheck check = CheckBuildUp(c.kind, c.values, BuildUpPointsOf(c.kind, c.values));
    EXPECT_EQ(check.state, c.state) << c.what;
  }
  // The preview window: 1.2 x the larger extent, about the centre.
  const std::vector<double> wide{1000, 100, 50, 60};
  const BuildUpCheck w = CheckBuildUp(BuildUpKind::T1, wide, BuildUpPointsOf(BuildUpKind::T1, wide));
  // The shape is 1000 wide and 100 + 50 = 150 high, so the width decides: 1.2 * 1000 / 2 = 600.
  EXPECT_DOUBLE_EQ(w.half, 600);
  EXPECT_DOUBLE_EQ(w.cx, 500);
  EXPECT_DOUBLE_EQ(w.cy, 75);
}

TEST(BuildUpTemplates, SizeNamesAndBoxTexts) {
  // The name is made from the box texts, so the leading zero stays, although the same text reads
  // as the number 500 below.
  EXPECT_EQ(BuildUpSizeName(BuildUpKind::T1, {"0500", "600", "50", "60"}, ""), "T1_0500x600x50x60");
  EXPECT_EQ(BuildUpSizeName(BuildUpKind::P1, {"500", "400", "600", "100", "50", "150", "50", "40", "60", "70"}, ""),
            "P1_500x400x600x100x50x150x50x40x60x70");
  EXPECT_EQ(BuildUpSizeName(BuildUpKind::B1, {"200", "20"}, BulbFlatAt(0).text), "B1_180x9.5x23+200x20");
  EXPECT_EQ(BuildUpSizeName(BuildUpKind::B2, {"200", "70", "20"}, BulbFlatAt(0).text), "B2_180x9.5x23+200x70x20");
  EXPECT_EQ(BuildUpSizeName(BuildUpKind::B1, {"200", "20"}, BulbFlatAt(-1).text), "B1_+200x20");
  EXPECT_EQ(BuildUpBoxValue("500."), 500);
  EXPECT_EQ(BuildUpBoxValue("0500"), 500);
  EXPECT_EQ(BuildUpBoxValue(""), 0);
  EXPECT_EQ(BuildUpBoxValue("abc"), 0);
  EXPECT_EQ(BuildUpBoxText(500), "500");
  EXPECT_EQ(BuildUpBoxText(9.5), "9.5");
}

TEST(BuildUpTemplates, InputsFileRoundTripAndRefusal) {
  testsupport::TempFolder dir("buildup_def");
  const std::string path = (dir.Path() / "BuildUp.def").string();
  EXPECT_EQ(ReadBuildUpDef(path), DefaultBuildUpDims());  // no file yet
  BuildUpDims dims = DefaultBuildUpDims();
  dims.current = 9;
  dims.Of(BuildUpKind::T1) = {0.5, 1e20, 12.25, 60};
  dims.Of(BuildUpKind::B2)[3] = 3;
  WriteBuildUpDef(path, dims);
  const std::vector<std::string> lines = textfile::ReadLines(path);
  // One line for the current template and 63 for the values of the ten templates in order. The
  // last is the bulb choice of B2, set to 3 above.
  ASSERT_EQ(lines.size(), 64u);
  EXPECT_EQ(lines[0], " 9");
  EXPECT_EQ(lines[1], " .5");
  EXPECT_EQ(lines[2], " 1E+20");
  EXPECT_EQ(lines[63], " 3");
  EXPECT_EQ(ReadBuildUpDef(path), dims);
  {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(path, std::ios::binary) << "2\r\n 1\r\n 2\r\n";  // read as far as it goes
  }
  BuildUpDims shortRead = DefaultBuildUpDims();
  shortRead.current = 2;
  shortRead.Of(BuildUpKind::T1)[0] = 1;
  shortRead.Of(BuildUpKind::T1)[1] = 2;
  EXPECT_EQ(ReadBuildUpDef(path), shortRead);
  {
    // Cut inside its third line: a value of 25 would read as 2; it keeps
    // its default instead.
    std::ofstream(path, std::ios::binary) << "2\r\n 1\r\n 2";
  }
  BuildUpDims cutRead = shortRead;
  cutRead.Of(BuildUpKind::T1)[1] = DefaultBuildUpDims().Of(BuildUpKind::T1)[1];
  // Guards the comparison below: if the default were 2 itself, a cut line wrongly taken as a value
  // would go unnoticed.
  ASSERT_NE(cutRead.Of(BuildUpKind::T1)[1], 2);
  EXPECT_EQ(ReadBuildUpDef(path), cutRead);
  struct Bad {
    std::string text;
    int line;
  };
  std::string longFile = "0\r\n";
  for (int k = 0; k < 58; ++k) longFile += "1\r\n";
  const Bad bad[] = {
      {"0\r\n500\r\nabc\r\n", 3},
      {"10\r\n", 1},
      {"1.5\r\n", 1},
      {"0\r\n1,2\r\n", 2},
      {longFile + "7\r\n", 60},
  };
  for (const Bad& b : bad) {
    {
      std::ofstream(path, std::ios::binary) << b.text;
    }
    try {
      ReadBuildUpDef(path);
      // Reached only when nothing was thrown. The error has to name the file and the line, counted
      // from 1.
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), b.line) << e.what();
      EXPECT_EQ(e.File(), path);
    }
  }
}

}  // namespace
}  // namespace section
