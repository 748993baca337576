/*
 * Edits the table of moving conditions and folds the conditions into the nodes after a
 * calculation. The table is 1-based and kept without gaps: Rec[1] to Rec[Count] are in use, and
 * the commands shift records to keep it so. Adding and inserting share the node commands' limit,
 * because nodes and conditions are counted together. The merge takes its rows from the stored
 * results and leaves the renumbering of the loads to RenumberNodeLoads.
 */
#include "beam/input/move_node_commands.h"

#include <algorithm>

#include "beam/document/beam_model_ops.h"
#include "beam/input/node_commands.h"
#include "beam/input/trap_loads.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/engineering/unit_texts.h"

namespace beam {

MoveValues MoveValuesOf(const MoveNode& c) {
  return MoveValues{c.BaseNo, c.Distance, c.SupportKind, c.SpringK, c.P, c.M, c.Mass};
}

namespace {

MoveNode ConditionOf(const MoveValues& v) {
  MoveNode c;
  // Holds the base point within 1 to kBasePoints; a 0 from the edit row becomes 1.
  c.BaseNo = std::clamp<std::int16_t>(v.BaseNo, 1, kBasePoints);
  c.Distance = v.Distance;
  c.SupportKind = v.SupportKind;
  c.SpringK = v.SpringK;
  c.P = v.P;
  c.M = v.M;
  c.Mass = v.Mass;
  return c;
}

}  // namespace

std::optional<platform::MsgShown> AddMoveNode(BeamModel& model, const MoveValues& values) {
  if (NodeLimitReached(model)) {
    return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "可動支持条件追加",
                             "これ以上オフセット支持・荷重条件数は増やせません");
  }
  MoveNodeTable& t = model.MoveNodes;
  t.Rec[++t.Count] = ConditionOf(values);
  return std::nullopt;
}

std::optional<platform::MsgShown> InsertMoveNode(BeamModel& model, int c) {
  MoveNodeTable& t = model.MoveNodes;
  const int m = t.Count;
  if (c < 1 || c > m) return std::nullopt;
  if (NodeLimitReached(model)) return NodeLimitMessage("節点挿入");
  // Runs from the top down so that no record is overwritten before it is copied. Slot c keeps its
  // old contents, which makes it the copy that is inserted.
  for (int k = m; k >= c; --k) t.Rec[k + 1] = t.Rec[k];
  // After the shift the old condition c stands at c + 1. Distances 2 and 6 with c = 2 become 2, 4,
  // 6.
  if (c > 1) t.Rec[c].Distance = (t.Rec[c - 1].Distance + t.Rec[c + 1].Distance) / 2;
  t.Count = static_cast<std::int16_t>(m + 1);
  return std::nullopt;
}

bool DeleteMoveNode(BeamModel& model, int c) {
  MoveNodeTable& t = model.MoveNodes;
  const int m = t.Count;
  if (c < 1 || c > m) return false;
  for (int k = c; k < m; ++k) t.Rec[k] = t.Rec[k + 1];
  // The slot freed at the end goes back to its defaults, so the last condition does not linger
  // beyond the count.
  t.Rec[m] = MoveNode{};
  t.Count = static_cast<std::int16_t>(m - 1);
  return true;
}

void ClearMoveNodes(BeamModel& model) {
  MoveNodeTable& t = model.MoveNodes;
  t.Rec.Reset();
  t.Count = 0;
  t.BaseX.fill(0);
  t.StepText.fill("0");
}

bool MergeMoveNodes(BeamModel& model) {
  const BeamResultTables& r = model.Results;
  const int current = model.Patterns.Current;
  if (current < 1 || current > kMaxLoadPatterns || model.Patterns.Rec[current].ClcFlag == 0) return false;
  const int rows = r.RowCount;
  // Rows are used from index 1, so the vector must hold one element more than the row count.
  if (rows < 1 || rows > kMaxNodes || static_cast<int>(r.Rows.size()) <= rows) return false;

  // Where each node goes: the row at its X.
  const BeamNodeTable old = model.Nodes;
  std::vector<int> newOf(static_cast<std::size_t>(old.Count) + 1, 0);
  for (int i = 1; i <= old.Count; ++i) {
    for (int j = 1; j <= rows; ++j) {
      // The X values are compared exactly. If several rows share the X, the last one is taken; a
      // node that matches no row keeps 0, and RenumberNodeLoads then drops its loads.
      if (r.Rows[static_cast<std::size_t>(j)].X == old.Rec[i].X) newOf[static_cast<std::size_t>(i)] = j;
    }
  }

  BeamNodeTable& nodes = model.Nodes;
  for (int j = 1; j <= rows; ++j) {
    const BeamResultRow& row = r.Rows[static_cast<std::size_t>(j)];
    BeamNode& n = nodes.Rec[j];
    n.X = row.X;
    n.SupportKind = row.SupportKind;
    n.SpringK = row.SpringK;
    n.MaterialNo = row.MaterialNo;
    n.Mass = nodes.Mass == MassUnit::N ? row.Mass * engineering::kGravity : row.Mass;
    n.Flag = row.Flag;
    n.LegacyNodeLoad = n.LegacySpanLoad = 0;
  }
  nodes.Count = static_cast<std::int16_t>(rows);
  // Needs the new nodes and their count in place, since the trapezoidal loads are rebuilt on them.
  RenumberNodeLoads(model, newOf);

  // Must follow the renumbering, which would otherwise move these loads again. The working copy
  // and the stored pattern get the same values, and positions beyond the rows are set to 0.
  BeamLoadSet& stored = model.Patterns.Rec[current].Loads;
  for (int j = 1; j <= kMaxNodes; ++j) {
    const bool inRows = j <= rows;
    model.LoadWork.P[j] = stored.P[j] = inRows ? r.Rows[static_cast<std::size_t>(j)].P : 0;
    model.LoadWork.M[j] = stored.M[j] = inRows ? r.Rows[static_cast<std::size_t>(j)].M : 0;
  }
  model.MoveNodes.Rec.Reset();
  model.MoveNodes.Count = 0;
  return true;
}

}  // namespace beam
