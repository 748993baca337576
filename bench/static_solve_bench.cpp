// One static solve of a regular space frame near the table bound of 999
// members, every member cut in four segments: columns and beams on a grid,
// fixed column bases, gravity loads on every node and a lateral load at the
// floors. Nodes are numbered floor by floor (Z, then Y, then X), the
// coordinate order of the renumbering, which a run now replaces by the
// narrower order of the elements (node_order.h): here the solver is held to
// the wide band of a whole floor (a half-band of 1 812 for 6 x 6 bays).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "frame/analysis/zenk3d_engine.h"

namespace {

constexpr int kSegments = 4;

struct Shape {
  int baysX, baysY, stories;
};

struct Problem {
  frame::AnalysisModel an;
  frame::SectionRows rows;
  int members = 0;
};

Problem BuildFrame(const Shape& s) {
  const double bay = 6.0, story = 3.5;
  // Collect the nodes by grid position in quarter steps, then number them in
  // (z, y, x) order.
  using Key = std::tuple<int, int, int>;  // z, y, x in quarter steps
  std::vector<std::pair<Key, Key>> members;
  for (int k = 0; k < s.stories; ++k)
    for (int j = 0; j <= s.baysY; ++j)
      for (int i = 0; i <= s.baysX; ++i) {
        const int z = k * kSegments, y = j * kSegments, x = i * kSegments;
        members.push_back({{z, y, x}, {z + kSegments, y, x}});
        if (i < s.baysX) members.push_back({{z + kSegments, y, x}, {z + kSegments, y, x + kSegments}});
        if (j < s.baysY) members.push_back({{z + kSegments, y, x}, {z + kSegments, y + kSegments, x}});
      }
  std::map<Key, int> number;
  std::vector<std::pair<Key, Key>> segments;
  for (const auto& [a, b] : members) {
    const auto [za, ya, xa] = a;
    const auto [zb, yb, xb] = b;
    Key prev = a;
    for (int t = 1; t <= kSegments; ++t) {
      const Key next{za + (zb - za) * t / kSegments, ya + (yb - ya) * t / kSegments, xa + (xb - xa) * t / kSegments};
      segments.push_back({prev, next});
      number[next] = 0;
      prev = next;
    }
    number[a] = 0;
  }
  int n = 0;
  for (auto& [key, value] : number) value = ++n;  // std::map orders by (z, y, x)

  Problem p;
  p.members = static_cast<int>(members.size());
  frame::AnalysisModel& an = p.an;
  an.Resize(n, static_cast<int>(segments.size()));
  an.anNodeCount = an.anNodeTotal = n;
  an.anElemCount = an.anElemTotal = static_cast<int>(segments.size());
  for (const auto& [key, id] : number) {
    const auto [z, y, x] = key;
    an.anNodeX[id] = x * bay / kSegments;
    an.anNodeY[id] = y * bay / kSegments;
    an.anNodeZ[id] = z * story / kSegments;
  }
  for (std::size_t e = 0; e < segments.size(); ++e) {
    const auto& [a, b] = segments[e];
    an.anElemNode[e + 1] = {number[a], number[b]};
    an.anElemSection[e + 1] = std::get<0>(a) == std::get<0>(b) ? 2 : 1;  // beams 2, columns 1
  }
  p.rows.secRow[1] = {.E = 2.05e8, .Poisson = 0.3, .Density = 7.85, .A = 1.5e-2, .Iz = 4.0e-4, .Iy = 4.0e-4, .J = 6.0e-4};
  p.rows.secRow[2] = {.E = 2.05e8, .Poisson = 0.3, .Density = 7.85, .A = 8.0e-3, .Iz = 3.0e-4, .Iy = 2.0e-5, .J = 5.0e-7};

  an.anSupportNode.push_back(0);
  an.anSupportFlag.push_back({});
  an.anSupportValue.push_back({});
  an.anLoadEntryNode.push_back(0);
  an.anLoadEntryValue.push_back({});
  for (const auto& [key, id] : number) {
    if (std::get<0>(key) == 0) {
      an.anSupportNode.push_back(id);
      an.anSupportFlag.push_back({0, 1, 1, 1, 1, 1, 1});
      an.anSupportValue.push_back({});
    } else {
      const bool floor = std::get<0>(key) % kSegments == 0;
      an.anLoadEntryNode.push_back(id);
      an.anLoadEntryValue.push_back({0, floor ? 5.0 : 0.0, 0, -10.0, 0, 0, 0});
    }
  }
  return p;
}

void SolveRegularFrame(benchmark::State& state) {
  const Shape shape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2))};
  Problem p = BuildFrame(shape);
  frame::AnalysisRunState run;
  frame::ResultTables results;
  for (auto _ : state) {
    const auto out = frame::Zenk3D_Engine::SolveCase(p.an, p.rows, 1, run, results, {});
    if (!out.solved) {
      state.SkipWithError("the frame did not solve");
      break;
    }
    benchmark::DoNotOptimize(results.NodeAt(1, p.an.anNodeCount).Dx);
  }
  int span = 0;
  for (int e = 1; e <= p.an.anElemCount; ++e)
    span = std::max(span, std::abs(p.an.anElemNode[e][0] - p.an.anElemNode[e][1]));
  state.counters["members"] = p.members;
  state.counters["equations"] = 6.0 * p.an.anNodeCount;
  state.counters["halfBand"] = 6.0 * (span + 1);
}
// 3 x 3 bays, 25 stories: 1000 members; 6 x 6 bays, 6 and 7 stories: 798
// and 931 members. Each solve makes its band afresh.
BENCHMARK(SolveRegularFrame)->Args({3, 3, 25})->Args({6, 6, 6})->Args({6, 6, 7})->Unit(benchmark::kMillisecond);

}  // namespace
