/*
 * Keeps the distributed loads tied to the beam's nodes and carries out the commands that add,
 * insert, delete and clear loads. The current pattern's loads exist twice, in LoadWork and in its
 * Rec entry, and the commands write both so that they stay equal. After a change of nodes,
 * RebuildTrapLoads finds the ends of each load again by X, drops what is no longer a load and
 * orders the ends by node number. Nodes and loads count from 1; node number 0 means no node.
 */
#include "beam/input/trap_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "beam/document/beam_model_ops.h"

namespace beam {

namespace {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;

template <class F>
void ForEveryLoadSet(BeamModel& model, F&& f) {
  f(model.LoadWork);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) f(model.Patterns.Rec[p].Loads);
}

// A number outside 1 to kMaxLoadPatterns is pulled to the nearer end, so the result can index Rec
// directly; a Current of 0 gives pattern 1.
int CurrentPattern(const BeamModel& model) { return std::clamp<int>(model.Patterns.Current, 1, kMaxLoadPatterns); }

bool Valid(const BeamTrapLoad& t) {
  return t.StartNode != 0 && t.EndNode != 0 && t.StartNode != t.EndNode && (t.StartValue != 0 || t.EndValue != 0);
}

// The node an end at x lies on: the node it is on when that one still
// lies there, else the last node at x, else 0. While two nodes share an X
// (a node just added as a copy of the last, one inserted before the first,
// one typed onto another's X) the end stays on its own node, so that a
// later change of the other node's X does not carry the load with it.
std::int16_t AnchorNode(const BeamNodeTable& nodes, std::int16_t current, double x) {
  if (current >= 1 && current <= nodes.Count && std::abs(x - nodes.Rec[current].X) < kAnchorTolerance) return current;
  std::int16_t found = 0;
  // Runs on past a match so that the last node wins: with nodes at 0, 2, 2 and 5, an end at X 2
  // that has no node yet gets node 3.
  for (int j = 1; j <= nodes.Count; ++j) {
    if (std::abs(x - nodes.Rec[j].X) < kAnchorTolerance) found = static_cast<std::int16_t>(j);
  }
  return found;
}

}  // namespace

bool RebuildTrapLoads(BeamLoadSet& loads, const BeamNodeTable& nodes) {
  const BeamLoadSet before = loads;
  const int count = std::clamp<int>(loads.TrapCount, 0, kMaxTrapezoids);
  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    BeamTrapLoad t = loads.Trap[i];
    t.StartNode = AnchorNode(nodes, t.StartNode, t.StartX);
    t.EndNode = AnchorNode(nodes, t.EndNode, t.EndX);
    if (t.StartNode != 0) t.StartX = nodes.Rec[t.StartNode].X;
    if (t.EndNode != 0) t.EndX = nodes.Rec[t.EndNode].X;
    if (!Valid(t)) continue;
    // Valid has ruled out missing and equal nodes by now. A load from node 5 to node 2 with values
    // 10 and 20 becomes 2 to 5 with 20 and 10.
    if (t.EndNode < t.StartNode) {
      std::swap(t.StartNode, t.EndNode);
      std::swap(t.StartX, t.EndX);
      std::swap(t.StartValue, t.EndValue);
    }
    // Compacts in place: kept never gets ahead of i, so no load is overwritten before it is read.
    // If two of five loads are dropped, slots 1 to 3 are filled and the next loop blanks 4 and 5.
    loads.Trap[++kept] = t;
  }
  for (int i = kept + 1; i <= count; ++i) loads.Trap[i] = BeamTrapLoad{};
  loads.TrapCount = static_cast<std::int16_t>(kept);
  return !(loads == before);
}

void DspGridLoadTD(BeamModel& model) {
  RebuildTrapLoads(model.LoadWork, model.Nodes);
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    stored.P[i] = model.LoadWork.P[i];
    stored.M[i] = model.LoadWork.M[i];
  }
  stored.TrapCount = model.LoadWork.TrapCount;
  // Copied to the full length, not just to the count, so that slots blanked by the rebuild are
  // blanked in the pattern too.
  for (int k = 1; k <= kMaxTrapezoids; ++k) stored.Trap[k] = model.LoadWork.Trap[k];
}

void RebuildEveryPattern(BeamModel& model) {
  // Storing comes first because the rebuild works on the patterns; without it the reload at the
  // end would replace edits held in the working copy.
  StoreLoadWork(model);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) RebuildTrapLoads(model.Patterns.Rec[p].Loads, model.Nodes);
  LoadLoadWork(model);
}

std::optional<platform::MsgShown> AddTrapLoad(BeamModel& model, int fromNode, double value) {
  BeamLoadSet& work = model.LoadWork;
  if (work.TrapCount >= kMaxTrapezoids) {
    return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "分布荷重追加", "これ以上、分布荷重数は増やせません");
  }
  if (model.Nodes.Count == 0) {
    return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "分布荷重", "節点を先に設定してください.");
  }
  const int start = std::clamp(fromNode, 0, static_cast<int>(model.Nodes.Count));
  const int k = ++work.TrapCount;
  work.Trap[k] = BeamTrapLoad{static_cast<std::int16_t>(start), 0, value, value, model.Nodes.Rec[start].X,
                              model.Nodes.Rec[0].X};
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  stored.TrapCount = work.TrapCount;
  stored.Trap[k] = work.Trap[k];
  return std::nullopt;
}

std::optional<platform::MsgShown> InsertTrapLoad(BeamModel& model, int c) {
  BeamLoadSet& work = model.LoadWork;
  if (c < 1 || c > work.TrapCount) return std::nullopt;
  if (work.TrapCount >= kMaxTrapezoids) {
    return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "分布荷重挿入", "これ以上、分布荷重数は増やせません");
  }
  if (model.Nodes.Count == 0) {
    return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "分布荷重挿入", "節点を先に設定してください.");
  }
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  // Runs downwards so that each load is moved before its slot is overwritten. With three loads and
  // c = 2, load 3 goes to 4 and 2 to 3, so slots 2 and 3 now hold the same load.
  for (int k = work.TrapCount; k >= c; --k) work.Trap[k + 1] = work.Trap[k];
  ++work.TrapCount;
  stored.TrapCount = work.TrapCount;
  for (int k = 1; k <= work.TrapCount; ++k) stored.Trap[k] = work.Trap[k];
  return std::nullopt;
}

bool DeleteTrapLoad(BeamModel& model, int c) {
  BeamLoadSet& work = model.LoadWork;
  if (c < 1 || c > work.TrapCount) return false;
  for (int k = c; k < work.TrapCount; ++k) work.Trap[k] = work.Trap[k + 1];
  work.Trap[work.TrapCount] = BeamTrapLoad{};
  --work.TrapCount;
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  stored.TrapCount = work.TrapCount;
  for (int k = 1; k <= kMaxTrapezoids; ++k) stored.Trap[k] = work.Trap[k];
  return true;
}

void ClearPointLoads(BeamModel& model) {
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  // Goes up to kMaxNodes rather than the node count, so no value stays behind at a position that a
  // later node could take.
  for (int i = 1; i <= kMaxNodes; ++i) {
    model.LoadWork.P[i] = model.LoadWork.M[i] = 0;
    stored.P[i] = stored.M[i] = 0;
  }
}

void ClearTrapLoads(BeamModel& model) {
  BeamLoadSet& stored = model.Patterns.Rec[CurrentPattern(model)].Loads;
  for (int k = 1; k <= kMaxTrapezoids; ++k) model.LoadWork.Trap[k] = stored.Trap[k] = BeamTrapLoad{};
  model.LoadWork.TrapCount = stored.TrapCount = 0;
}

}  // namespace beam
