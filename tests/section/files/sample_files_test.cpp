// The sample sections staged in the program folder: each reads whole, its
// outline closes into loops, their area is the section's closed form, and
// written back it gives the same lines.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/textfile/text_file.h"
#include "section/files/section_data_file.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

constexpr double kSamplePi = 3.14159265358979323846;

// One element of a loop from its start to its end, and the contribution
// 1/2 (x dy - y dx) of its way.
struct LoopEdge {
  double sx, sy, ex, ey, area;
};

std::vector<LoopEdge> EdgesOf(const ShapeElemTable& s) {
  std::vector<LoopEdge> edges;
  for (int i = 1; i <= s.LineCount; ++i) {
    const ShapeLine& l = s.Lines[i];
    edges.push_back({l.x1, l.y1, l.x2, l.y2, (l.x1 * l.y2 - l.x2 * l.y1) / 2});
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    const double t1 = a.ang1 * kSamplePi / 180, t2 = a.ang2 * kSamplePi / 180;
    const double area = (a.r * a.cx * (std::sin(t2) - std::sin(t1)) - a.r * a.cy * (std::cos(t2) - std::cos(t1)) +
                         a.r * a.r * (t2 - t1)) /
                        2;
    edges.push_back({a.x1, a.y1, a.x2, a.y2, area});
  }
  return edges;
}

// The loops' areas (unsigned) after chaining every edge end to end; an
// element whose end meets no other fails the test.
std::vector<double> LoopAreas(const ShapeElemTable& s) {
  std::vector<LoopEdge> edges = EdgesOf(s);
  std::vector<bool> used(edges.size(), false);
  std::vector<double> areas;
  auto same = [](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2) < 1e-9; };
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    double area = edges[first].area, x = edges[first].ex, y = edges[first].ey;
    while (!same(x, y, edges[first].sx, edges[first].sy)) {
      bool found = false;
      for (std::size_t k = 0; k < edges.size() && !found; ++k) {
        if (used[k]) continue;
        if (same(x, y, edges[k].sx, edges[k].sy)) {
          area += edges[k].area, x = edges[k].ex, y = edges[k].ey;
        } else if (same(x, y, edges[k].ex, edges[k].ey)) {
          area -= edges[k].area, x = edges[k].sx, y = edges[k].sy;
        } else {
          continue;
        }
        used[k] = found = true;
      }
      if (!found) {
        ADD_FAILURE() << "the outline is open at (" << x << ", " << y << ")";
        return areas;
      }
    }
    areas.push_back(std::fabs(area));
  }
  for (int i = 1; i <= s.CircleCount; ++i) areas.push_back(kSamplePi * s.Circles[i].r * s.Circles[i].r);
  return areas;
}

TEST(SectionSamples, EachSampleClosesWithTheAreaOfItsShape) {
  const double fillet = 1 - kSamplePi / 4;
  const struct {
    const char* name;
    int loops;
    double area;
  } samples[] = {
      {"sample_h.ZC12", 1, 2 * 150 * 9 + (300 - 18) * 6.5 + 4 * fillet * 13 * 13},
      {"sample_pipe.ZC12", 2, kSamplePi * (57.15 * 57.15 - 51.15 * 51.15)},
      {"sample_angle.ZC12", 1, 100 * 10 + 90 * 10 + fillet * (10 * 10 - 2 * 7 * 7)},
      {"sample_box.ZC12", 2, 200 * 200 - 182 * 182},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.name);
    const std::string path = testsupport::ProgramDir() + "/Sample/" + sample.name;
    const SectionFileContent c = ReadSectionFile(path);
    EXPECT_FALSE(c.Settings.DataTitle.empty());
    EXPECT_GE(c.Dims.DimCount, 1);
    std::vector<double> areas = LoopAreas(c.Shape);
    ASSERT_EQ(static_cast<int>(areas.size()), sample.loops);
    std::sort(areas.begin(), areas.end());
    double net = areas.back();
    for (std::size_t i = 0; i + 1 < areas.size(); ++i) net -= areas[i];
    EXPECT_NEAR(net, sample.area, 1e-9 * sample.area);
    // The staged file is code page 932 with CR LF and reads back as our writer writes it.
    EXPECT_EQ(textfile::ReadLines(path), SectionFileText(c, SectionFileKind::ZC12).Lines());
    EXPECT_NE(textfile::ReadTextFile(path).find("\r\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace section
