/*
 * Adds and inserts nodes, puts them in order of X and keeps the loads of every pattern in step.
 * Each change calls StoreLoadWork before the patterns' loads are moved, so that edits held in the
 * working copy move with them. CheckNodeCoord builds a map from old to new node numbers and hands
 * it to RenumberNodeLoads, which the merge of moving conditions uses as well.
 */
#include "beam/input/node_commands.h"

#include <algorithm>
#include <numeric>

#include "beam/document/beam_model_ops.h"
#include "beam/input/trap_loads.h"

namespace beam {

namespace {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;

// Everything of a node but the material of the span at its position.
void TakeNode(BeamNode& to, const BeamNode& from) {
  const std::int16_t material = to.MaterialNo;
  to = from;
  to.MaterialNo = material;
}

// The map that moves nothing: for a count of 3 it is 0, 1, 2, 3, with entry 0 unused.
std::vector<int> Identity(int count) {
  std::vector<int> newOf(static_cast<std::size_t>(count) + 1);
  std::iota(newOf.begin(), newOf.end(), 0);
  return newOf;
}

}  // namespace

NodeValues NodeValuesOf(const BeamNode& node) {
  return NodeValues{node.X, node.SupportKind, node.SpringK, node.Mass, node.Flag};
}

platform::MsgShown NodeLimitMessage(const std::string& title) {
  return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, title, "これ以上節点数は増やせません");
}

bool NodeLimitReached(const BeamModel& model) { return model.Nodes.Count + model.MoveNodes.Count >= kMaxEditedNodes; }

void RenumberNodeLoads(BeamModel& model, const std::vector<int>& newOf) {
  StoreLoadWork(model);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadSet& loads = model.Patterns.Rec[p].Loads;
    // The copy is needed because the set is cleared and refilled in place. With newOf 0, 1, 1, 2
    // and point loads 5, 7, 3, node 1 ends with 12 and node 2 with 3.
    const BeamLoadSet old = loads;
    for (int i = 1; i <= kMaxNodes; ++i) loads.P[i] = loads.M[i] = 0;
    for (std::size_t i = 1; i < newOf.size(); ++i) {
      const int to = newOf[i];
      if (to < 1 || to > kMaxNodes) continue;
      loads.P[to] += old.P[static_cast<int>(i)];
      loads.M[to] += old.M[static_cast<int>(i)];
    }
  }
  // The working copy is loaded again from the renumbered patterns; without this it would still
  // follow the old node numbers.
  LoadLoadWork(model);
  RebuildEveryPattern(model);
}

std::optional<platform::MsgShown> AddNode(BeamModel& model, const NodeValues& values) {
  if (NodeLimitReached(model)) return NodeLimitMessage("節点追加");
  BeamNode node;
  node.X = values.X;
  node.SupportKind = values.SupportKind;
  node.SpringK = values.SpringK;
  node.Mass = values.Mass;
  node.Flag = values.Flag;
  StoreLoadWork(model);
  InsertNode(model, model.Nodes.Count + 1, node);
  return std::nullopt;
}

std::optional<platform::MsgShown> InsertNodeBefore(BeamModel& model, int c) {
  const BeamNodeTable& nodes = model.Nodes;
  if (c < 1 || c > nodes.Count) return std::nullopt;
  if (NodeLimitReached(model)) return NodeLimitMessage("節点挿入");
  // A copy, not a reference, since InsertNode changes the table it comes from. Nodes at X 0 and 4
  // give a new one at 2 for c = 2.
  BeamNode node = nodes.Rec[c];
  if (c > 1) node.X = (nodes.Rec[c - 1].X + nodes.Rec[c].X) / 2;
  node.LegacyNodeLoad = node.LegacySpanLoad = 0;
  StoreLoadWork(model);
  InsertNode(model, c, node);
  return std::nullopt;
}

bool CheckNodeCoord(BeamModel& model) {
  BeamNodeTable& nodes = model.Nodes;
  const int m = nodes.Count;
  // The nodes are rewritten in place below, so they are read from this copy. For X values 3, 1, 3
  // the kept ones are 1 and 3, newOf[1] and newOf[3] become 2, newOf[2] becomes 1, and the result
  // is true.
  const BeamNodeTable old = nodes;
  std::vector<double> xs;
  for (int i = 1; i <= m; ++i) xs.push_back(old.Rec[i].X);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  const int n = static_cast<int>(xs.size());
  std::vector<int> newOf(static_cast<std::size_t>(m) + 1, 0);
  for (int j = 1; j <= n; ++j) {
    const double x = xs[static_cast<std::size_t>(j - 1)];
    for (int k = 1; k <= m; ++k) {
      if (old.Rec[k].X != x) continue;
      TakeNode(nodes.Rec[j], old.Rec[k]);  // the last node at the X wins
      newOf[static_cast<std::size_t>(k)] = j;
    }
  }
  nodes.Count = static_cast<std::int16_t>(n);
  // Nodes already in order and without duplicates map onto themselves, which spares the loads a
  // needless rebuild.
  const bool unchanged = n == m && std::is_sorted(newOf.begin() + 1, newOf.end()) &&
                         std::equal(newOf.begin(), newOf.end(), Identity(m).begin());
  if (!unchanged) RenumberNodeLoads(model, newOf);
  // A mere change of order gives false, though nodes and loads were moved.
  return n < m;
}

}  // namespace beam
