/*
 * Edits the model's tables in place and keeps the node numbers in the loads in step with the node
 * table. Node edits run over the loads of all patterns and over the working copy, so neither falls
 * behind the other. Tables count from 1, and node slot 0 serves as the blank record. The node
 * edits leave ClcFlag and the results alone, so a caller that changes the input calls ClearClcFlag
 * itself.
 */
#include "beam/document/beam_model_ops.h"

#include <stdexcept>
#include <string>

#include "common/engineering/unit_texts.h"

namespace beam {

void InitBolkData(BeamModel& model, bool keepMaterials, double gv, const BeamMaterial& defaultMaterial) {
  model.Nodes.Count = 0;
  model.Nodes.Rec.Reset();
  // Set directly and not through SwitchMassUnit, as no masses are left to convert.
  model.Nodes.Mass = MassUnit::Kg;
  MoveNodeTable& move = model.MoveNodes;
  move.Count = 0;
  move.Rec.Reset();
  move.BaseX.fill(0);
  move.StepText.fill("0");
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadPattern& pattern = model.Patterns.Rec[p];
    // The reset comes before GV, which it would overwrite. It also drops the calculated flag, so
    // result rows that stay behind no longer count as current.
    pattern = BeamLoadPattern{};
    pattern.GV = gv;
  }
  model.Patterns.Current = 1;
  model.LoadWork = BeamLoadWork{};
  if (!keepMaterials) {
    for (int m = 1; m <= kMaxMaterials; ++m) model.Materials.Rec[m] = defaultMaterial;
  }
  // The material table shows the first material again, kept or not.
  model.Materials.Current = 1;
}

// To change patterns, store first, then set Current, then call LoadLoadWork. Storing after Current
// has changed would write the old pattern's loads over the new one's.
void StoreLoadWork(BeamModel& model) {
  const int p = model.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return;
  model.Patterns.Rec[p].Loads = model.LoadWork;
}

void LoadLoadWork(BeamModel& model) {
  const int p = model.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return;
  model.LoadWork = model.Patterns.Rec[p].Loads;
}

void ClearClcFlag(BeamModel& model, int pattern) {
  if (pattern == 0) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) model.Patterns.Rec[p].ClcFlag = 0;
  } else if (pattern >= 1 && pattern <= kMaxLoadPatterns) {
    model.Patterns.Rec[pattern].ClcFlag = 0;
  }
}

bool CurrentPatternCalculated(const BeamModel& model) {
  const int p = model.Patterns.Current;
  // The range test stands first so that no record is read while Current is 0.
  return p >= 1 && p <= kMaxLoadPatterns && model.Patterns.Rec[p].ClcFlag > 0 && model.Results.RowCount > 0;
}

void SwitchMassUnit(BeamModel& model, MassUnit unit) {
  // Without this return a repeated call would convert the masses twice. A mass of 10 kg becomes
  // 98.0665 N, and 10 kg again on the way back.
  if (model.Nodes.Mass == unit) return;
  const bool toN = unit == MassUnit::N;
  auto convert = [toN](double& mass) {
    if (toN) {
      mass *= engineering::kGravity;
    } else {
      mass /= engineering::kGravity;
    }
  };
  for (int n = 1; n <= model.Nodes.Count; ++n) convert(model.Nodes.Rec[n].Mass);
  for (int c = 1; c <= model.MoveNodes.Count; ++c) convert(model.MoveNodes.Rec[c].Mass);
  model.Nodes.Mass = unit;
}

namespace {

// Every set of loads the model keeps: the 50 patterns and the working copy.
template <class Visit>
void ForEachLoadSet(BeamModel& model, const Visit& visit) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) visit(model.Patterns.Rec[p].Loads);
  visit(model.LoadWork);
}

}  // namespace

void InsertNode(BeamModel& model, int k, const BeamNode& node) {
  BeamNodeTable& nodes = model.Nodes;
  const int n = nodes.Count;
  // Checked before anything changes, so a refused call leaves the model as it was; a free slot
  // also keeps Rec[n + 1] inside the table.
  if (n >= kMaxNodes || k < 1 || k > n + 1) {
    throw std::out_of_range("node " + std::to_string(k) + " cannot be inserted among " + std::to_string(n));
  }
  // Runs from the top down so that no record is overwritten before it is copied: with 4 nodes and
  // k = 2, 4 goes to 5, 3 to 4, 2 to 3.
  for (int j = n; j >= k; --j) nodes.Rec[j + 1] = nodes.Rec[j];
  nodes.Rec[k] = node;
  // Replaces the material number passed in with node; only the very first node of an empty table
  // keeps its own.
  if (k > 1) {
    nodes.Rec[k].MaterialNo = nodes.Rec[k - 1].MaterialNo;
  } else if (n >= 1) {
    nodes.Rec[k].MaterialNo = nodes.Rec[k + 1].MaterialNo;
  }
  nodes.Count = static_cast<std::int16_t>(n + 1);
  ForEachLoadSet(model, [&](BeamLoadSet& loads) {
    for (int j = n; j >= k; --j) {
      loads.P[j + 1] = loads.P[j];
      loads.M[j + 1] = loads.M[j];
    }
    loads.P[k] = 0;
    loads.M[k] = 0;
    for (int t = 1; t <= loads.TrapCount; ++t) {
      BeamTrapLoad& trap = loads.Trap[t];
      // For k = 3 a load from node 2 to 4 becomes 2 to 5, and one from 3 to 4 becomes 4 to 5. The
      // X values stay, as no existing node has moved.
      if (trap.StartNode >= k) ++trap.StartNode;
      if (trap.EndNode >= k) ++trap.EndNode;
    }
  });
}

void DeleteNode(BeamModel& model, int i) {
  BeamNodeTable& nodes = model.Nodes;
  const int n = nodes.Count;
  if (i < 1 || i > n) throw std::out_of_range("node " + std::to_string(i) + " outside 1.." + std::to_string(n));
  for (int j = i; j < n; ++j) nodes.Rec[j] = nodes.Rec[j + 1];
  // Blanks the slot freed at the end, which relies on slot 0 still holding its defaults.
  nodes.Rec[n] = nodes.Rec[0];
  nodes.Count = static_cast<std::int16_t>(n - 1);
  ForEachLoadSet(model, [&](BeamLoadSet& loads) {
    for (int j = i; j < n; ++j) {
      loads.P[j] = loads.P[j + 1];
      loads.M[j] = loads.M[j + 1];
    }
    loads.P[n] = 0;
    loads.M[n] = 0;
    int kept = 0;
    for (int t = 1; t <= loads.TrapCount; ++t) {
      // Packs the list in place; kept never passes t, so no unread load is overwritten. Deleting
      // node 3 from loads 1-2, 3-5 and 4-5 leaves 1-2 and 3-4.
      BeamTrapLoad trap = loads.Trap[t];
      if (trap.StartNode == i || trap.EndNode == i) continue;
      if (trap.StartNode > i) --trap.StartNode;
      if (trap.EndNode > i) --trap.EndNode;
      loads.Trap[++kept] = trap;
    }
    for (int t = kept + 1; t <= loads.TrapCount; ++t) loads.Trap[t] = BeamTrapLoad{};
    loads.TrapCount = static_cast<std::int16_t>(kept);
  });
}

void SetNodeX(BeamModel& model, int i, double x) {
  if (i < 1 || i > model.Nodes.Count) {
    throw std::out_of_range("node " + std::to_string(i) + " outside 1.." + std::to_string(model.Nodes.Count));
  }
  // x is not compared with the neighbouring nodes, so keeping the nodes in order is up to the
  // caller.
  model.Nodes.Rec[i].X = x;
  ForEachLoadSet(model, [&](BeamLoadSet& loads) {
    for (int t = 1; t <= loads.TrapCount; ++t) {
      BeamTrapLoad& trap = loads.Trap[t];
      // StartX and EndX are copies of the node's X and must follow it.
      if (trap.StartNode == i) trap.StartX = x;
      if (trap.EndNode == i) trap.EndX = x;
    }
  });
}

}  // namespace beam
