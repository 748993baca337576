/*
 * Turns per-node distributed loads into trapezoidal rows and back, with 0 in a node field meaning
 * no load both ways. Reading pairs loaded nodes into rows; saving samples the rows at the nodes
 * they cover, so a row end lying between nodes is not kept.
 */
#include "beam/files/beam_legacy_loads.h"

namespace beam {

std::vector<BeamTrapLoad> TrapezoidsFromLegacyLoads(const BeamNodeTable& nodes) {
  std::vector<BeamTrapLoad> rows;
  const int n = nodes.Count;
  // Loads 10, 0, 20, 5 on nodes 1 to 4 give rows 1 to 3 (10 to 20) and 3 to 4 (20 to 5).
  for (int p = 1; p < n; ++p) {
    const BeamNode& start = nodes.Rec[p];
    if (start.LegacyNodeLoad == 0) continue;
    for (int q = p + 1; q <= n; ++q) {
      const BeamNode& end = nodes.Rec[q];
      if (end.LegacyNodeLoad == 0) continue;
      rows.push_back({static_cast<std::int16_t>(p), static_cast<std::int16_t>(q), start.LegacyNodeLoad,
                      end.LegacyNodeLoad, start.X, end.X});
      break;
    }
  }
  for (int i = 1; i < n; ++i) {
    const BeamNode& node = nodes.Rec[i];
    if (node.LegacySpanLoad == 0) continue;
    rows.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(i + 1), node.LegacySpanLoad,
                    node.LegacySpanLoad, node.X, nodes.Rec[i + 1].X});
  }
  return rows;
}

void FillLegacyNodeLoads(BeamNodeTable& nodes, const BeamLoadSet& loads) {
  const int n = nodes.Count;
  // Clears earlier values first, because nodes outside the rows are not written below.
  for (int i = 1; i <= n; ++i) {
    nodes.Rec[i].LegacyNodeLoad = 0;
    nodes.Rec[i].LegacySpanLoad = 0;
  }
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const BeamTrapLoad& row = loads.Trap[t];
    if (!(row.EndX > row.StartX)) continue;
    std::vector<int> covered;
    for (int i = 1; i <= n; ++i) {
      const double x = nodes.Rec[i].X;
      if (x >= row.StartX && x <= row.EndX) covered.push_back(i);
    }
    if (covered.empty()) continue;
    // For a row from 0 to 10 with values 100 to 200 and nodes at 0, 4 and 8, span is 8 and the
    // loads are 100, 150 and 200. The last covered node is the farthest one when X rises with the
    // node number.
    const double span = nodes.Rec[covered.back()].X - row.StartX;
    for (int i : covered) {
      const double d = nodes.Rec[i].X - row.StartX;
      double load = span == 0 ? row.StartValue : row.StartValue + (row.EndValue - row.StartValue) / span * d;
      if (load == 0) load = 0.0001;
      nodes.Rec[i].LegacyNodeLoad = load;
    }
  }
}

}  // namespace beam
