/*
 * Edits whole support and joint tables at once and merges the two nodes of a joint. The preset and
 * copy commands act on entries whose node the display group shows. Spring constants and forced
 * displacements are stored per node, with a separate list of the nodes that have an entry, so
 * copying and moving work on both. The merge redirects every reference first and deletes the node
 * last, because the deletion renumbers the nodes above it.
 */
#include "frame/input/support_commands.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "frame/document/node_removal.h"
#include "frame/input/renumbering.h"

namespace frame {
namespace {

// The entries of a table whose node is shown, in entry order.
std::vector<int> ShownEntries(int count, const basic::BoundedTable<std::int16_t, kMaxNodes>& entryNode,
                              const ViewState& view) {
  // Collects node numbers, not entry positions, because the caller indexes the per-node values
  // with them. The range test comes first, so the display group is asked only about nodes 1 to
  // kMaxNodes.
  std::vector<int> shown;
  for (int e = 1; e <= count; ++e) {
    const int node = entryNode[e];
    if (node >= 1 && node <= kMaxNodes && NodeInDisplayGroup(view, node)) shown.push_back(node);
  }
  return shown;
}

template <class Values>
bool CopyFirstToAll(int count, const basic::BoundedTable<std::int16_t, kMaxNodes>& entryNode, Values& values,
                    const ViewState& view) {
  const std::vector<int> nodes = ShownEntries(count, entryNode, view);
  if (nodes.empty()) return false;
  // The source is the first shown entry in table order, not the lowest node: shown nodes 7, 3, 9
  // give the values of 7 to 3 and 9. A single shown entry counts as success with nothing to copy.
  for (std::size_t i = 1; i < nodes.size(); ++i) values[nodes[i]] = values[nodes.front()];
  return true;
}

// Entries naming `from` name `to`, with the values held for `from`, unless
// `to` has an entry of its own: then the entry of `from` goes.
template <class Values>
void MoveEntries(std::int16_t& count, basic::BoundedTable<std::int16_t, kMaxNodes>& entryNode, Values& values, int from,
                 int to) {
  // A full pass is needed before any entry moves, since the entry of `to` may come after that of
  // `from`.
  bool toHasOne = false;
  for (int e = 1; e <= count; ++e) toHasOne = toHasOne || entryNode[e] == to;
  int kept = 0;
  for (int e = 1; e <= count; ++e) {
    std::int16_t node = entryNode[e];
    if (node == from) {
      if (toHasOne) continue;
      node = static_cast<std::int16_t>(to);
      values[to] = values[from];
      // From here on `to` has an entry, so a further entry of `from` is dropped instead of
      // duplicated.
      toHasOne = true;
    }
    // Compacts in place; kept never passes e, so no unread entry is overwritten. Entries 4, 8, 6
    // with 8 moved to 4 become 4, 6 and a cleared slot, with count 2.
    entryNode[++kept] = node;
  }
  for (int e = kept + 1; e <= count; ++e) entryNode[e] = 0;
  count = static_cast<std::int16_t>(kept);
}

}  // namespace

int SetShownJoints(ModelTables& model, const ViewState& view, JointPreset preset) {
  // Pin fixes position and frees rotation, Rigid fixes both, and Ineffective frees both.
  const char* position = preset == JointPreset::Ineffective ? "全可動" : "全拘束";
  const char* rotation = preset == JointPreset::Rigid ? "全拘束" : "全回転";
  int changed = 0;
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& joint = model.Joints.Rec[j];
    if (joint.Node1 < 1 || joint.Node1 > kMaxNodes || !NodeInDisplayGroup(view, joint.Node1)) continue;
    // Joints that already match are not counted, so a result of 0 means the table is unchanged.
    if (joint.PositionConstraint == position && joint.RotationConstraint == rotation) continue;
    joint.PositionConstraint = position;
    joint.RotationConstraint = rotation;
    ++changed;
  }
  return changed;
}

bool CopyFirstSpringToAll(SpringTable& springs, const ViewState& view) {
  return CopyFirstToAll(springs.Count, springs.EntryNode, springs.K, view);
}

bool CopyFirstKyouseiToAll(KyouseiTable& kyousei, const ViewState& view) {
  return CopyFirstToAll(kyousei.Count, kyousei.EntryNode, kyousei.Values, view);
}

bool MergeJointNodes(ModelTables& model, ViewState& view, int joint) {
  if (joint < 1 || joint > model.Joints.Count) return false;
  const int a = model.Joints.Rec[joint].Node1;
  const int b = model.Joints.Rec[joint].Node2;
  const int nodes = model.Nodes.Count;
  // Every check stands before the first write, so a refusal here leaves the model untouched.
  if (a < 1 || a > nodes || b < 1 || b > nodes || a == b) return false;

  // Works with the copies a and b, because the joint's own row is rewritten and dropped further
  // down.
  const auto merged = [a, b](std::int16_t& n) {
    if (n == b) n = static_cast<std::int16_t>(a);
  };
  for (int e = 1; e <= model.Elems.Count; ++e) {
    merged(model.Elems.Rec[e].StartNode);
    merged(model.Elems.Rec[e].EndNode);
  }
  SetugouTable& joints = model.Joints;
  int kept = 0;
  for (int j = 1; j <= joints.Count; ++j) {
    // With A = 3 and B = 7 a joint 7-9 becomes 3-9, while the merged joint and any other between 3
    // and 7 become 3-3 and are dropped.
    JointRecord r = joints.Rec[j];
    merged(r.Node1);
    merged(r.Node2);
    if (r.Node1 == r.Node2) continue;  // the pair is one node now
    joints.Rec[++kept] = std::move(r);
  }
  for (int j = kept + 1; j <= joints.Count; ++j) joints.Rec[j] = JointRecord{};
  joints.Count = static_cast<std::int16_t>(kept);
  ForEachPatternLoads(model, [&](PatternLoads& loads) {
    for (int t = 1; t <= loads.TrapCount; ++t) {
      for (std::int16_t& end : loads.TrapNodes[t]) merged(end);
    }
  });
  MoveEntries(model.Springs.Count, model.Springs.EntryNode, model.Springs.K, b, a);
  MoveEntries(model.RotSprings.Count, model.RotSprings.EntryNode, model.RotSprings.K, b, a);
  MoveEntries(model.Kyousei.Count, model.Kyousei.EntryNode, model.Kyousei.Values, b, a);
  // Nothing names B now, so the deletion goes through.
  return DelNode(model, view, b).Empty();
}

}  // namespace frame
