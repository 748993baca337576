/*
 * Takes a node out in two stages: DropNodeDependants removes whatever names it, then RemoveNode
 * shifts later per-node data down one slot and lowers later references by one. FindNodeUsers
 * guards the second stage, which throws while anything still names the node. Spring constants and
 * forced displacements lie in tables indexed by node, apart from the entry lists that name nodes,
 * so the first stage edits the lists and the second moves the values.
 */
#include "frame/document/node_removal.h"

#include <stdexcept>
#include <string>

#include "frame/document/joint_renumbering.h"
#include "frame/document/member_compaction.h"

namespace frame {
namespace {

// Checks a stored count before it bounds a loop, so that a bad one throws with the table's name
// instead of running past the table.
int CheckedCount(std::int16_t count, int bound, const char* what) {
  if (count < 0 || count > bound) {
    throw std::out_of_range(std::string(what) + " count " + std::to_string(count) + " outside 0.." +
                            std::to_string(bound));
  }
  return count;
}

// The node count, and n checked against it.
int NodeCountFor(const ModelTables& model, int node) {
  const int count = CheckedCount(model.Nodes.Count, kMaxNodes, "node");
  if (node < 1 || node > count) {
    throw std::out_of_range("node " + std::to_string(node) + " outside 1.." + std::to_string(count));
  }
  return count;
}

// Looks at the entry list only: constants held in K without an entry do not make the node count as
// used.
bool Names(const SpringTable& t, int node) {
  const int count = CheckedCount(t.Count, kMaxNodes, "spring entry");
  for (int e = 1; e <= count; ++e) {
    if (t.EntryNode[e] == node) return true;
  }
  return false;
}

bool Names(const KyouseiTable& t, int node) {
  const int count = CheckedCount(t.Count, kMaxNodes, "forced-displacement entry");
  for (int e = 1; e <= count; ++e) {
    if (t.EntryNode[e] == node) return true;
  }
  return false;
}

// Entries that name node n leave the list; the later ones move up.
void DropEntries(std::int16_t& count, basic::BoundedTable<std::int16_t, kMaxNodes>& entries, int node) {
  const int n = CheckedCount(count, kMaxNodes, "entry");
  int kept = 0;
  for (int e = 1; e <= n; ++e) {
    if (entries[e] != node) entries[++kept] = entries[e];
  }
  for (int e = kept + 1; e <= n; ++e) entries[e] = 0;
  count = static_cast<std::int16_t>(kept);
}

// A set goes when either of its ends is the node. Node pairs and intensities move together,
// otherwise a load would end up between the wrong nodes.
void DropTrapezoidSets(PatternLoads& loads, int node) {
  const int n = CheckedCount(loads.TrapCount, kMaxTrapezoids, "trapezoid set");
  int kept = 0;
  for (int t = 1; t <= n; ++t) {
    if (loads.TrapNodes[t][0] == node || loads.TrapNodes[t][1] == node) continue;
    ++kept;
    if (kept != t) {
      loads.TrapNodes[kept] = loads.TrapNodes[t];
      loads.TrapValues[kept] = loads.TrapValues[t];
    }
  }
  for (int t = kept + 1; t <= n; ++t) {
    loads.TrapNodes[t] = {};
    loads.TrapValues[t] = {};
  }
  loads.TrapCount = static_cast<std::int16_t>(kept);
}

// Runs upwards so that each slot is read before it is overwritten. For node 3 of 5, slot 4 goes to
// 3 and 5 to 4; slot 5 keeps its old value until ClearNodeSlot empties it.
template <class T>
void MoveDown(basic::BoundedTable<T, kMaxNodes>& t, int node, int count) {
  for (int k = node; k < count; ++k) t[k] = t[k + 1];
}

}  // namespace

NodeUsers FindNodeUsers(const ModelTables& model, int node) {
  NodeCountFor(model, node);
  NodeUsers users;
  const int elems = CheckedCount(model.Elems.Count, kMaxElems, "member");
  for (int e = 1; e <= elems; ++e) {
    const ElemRecord& r = model.Elems.Rec[e];
    if (r.StartNode == node || r.EndNode == node) users.Members.push_back(e);
  }
  const int joints = CheckedCount(model.Joints.Count, kMaxJoints, "joint");
  for (int j = 1; j <= joints; ++j) {
    const JointRecord& r = model.Joints.Rec[j];
    if (r.Node1 == node || r.Node2 == node) users.Joints.push_back(j);
  }
  int pattern = 0;  // the working copy comes first
  ForEachPatternLoads(model, [&](const PatternLoads& loads) {
    const int sets = CheckedCount(loads.TrapCount, kMaxTrapezoids, "trapezoid set");
    for (int t = 1; t <= sets; ++t) {
      // The pair (0, 2) is set 2 of the working copy, (3, 1) is set 1 of pattern 3; this numbering
      // relies on the visiting order of ForEachPatternLoads.
      if (loads.TrapNodes[t][0] == node || loads.TrapNodes[t][1] == node) users.TrapezoidSets.emplace_back(pattern, t);
    }
    ++pattern;
  });
  users.Spring = Names(model.Springs, node);
  users.ColumnBase = Names(model.RotSprings, node);
  users.ForcedDisplacement = Names(model.Kyousei, node);
  return users;
}

// Resets the data indexed by the node, but neither the node count nor any entry or reference that
// names it.
void ClearNodeSlot(ModelTables& model, int node) {
  model.Nodes.Rec[node] = NodeRecord{};
  model.Springs.K[node] = {};
  model.RotSprings.K[node] = {};
  model.Kyousei.Values[node] = {};
  ForEachPatternLoads(model, [node](PatternLoads& loads) {
    loads.PointLoad[node] = {};
    loads.MomentLoad[node] = {};
  });
}

void RemoveNode(ModelTables& model, int node) {
  const int count = NodeCountFor(model, node);
  // Throws before anything has changed. The node's support kind, mass, point loads and moment
  // loads do not count as users; they disappear with it.
  if (!FindNodeUsers(model, node).Empty()) {
    throw std::logic_error("node " + std::to_string(node) + " is still in use and cannot be removed");
  }
  for (int k = node; k < count; ++k) model.Nodes.Rec[k] = model.Nodes.Rec[k + 1];
  MoveDown(model.Springs.K, node, count);
  MoveDown(model.RotSprings.K, node, count);
  MoveDown(model.Kyousei.Values, node, count);
  ForEachPatternLoads(model, [&](PatternLoads& loads) {
    MoveDown(loads.PointLoad, node, count);
    MoveDown(loads.MomentLoad, node, count);
  });
  ClearNodeSlot(model, count);

  // No reference names the node itself; later nodes move down by one. A
  // reference beyond the count stays beyond it.
  const auto renumbered = [node](std::int16_t r) { return static_cast<std::int16_t>(r > node ? r - 1 : r); };
  for (int e = 1; e <= model.Elems.Count; ++e) {
    ElemRecord& r = model.Elems.Rec[e];
    r.StartNode = renumbered(r.StartNode);
    r.EndNode = renumbered(r.EndNode);
  }
  // Removing node 2 of 4 gives 1, 2, 2, 3 for nodes 1 to 4. The value for node 2 is never used, as
  // no joint names it by now. Unlike a member, a joint naming a node beyond the count is dropped
  // here.
  std::vector<int> newNo(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= count; ++k) newNo[static_cast<std::size_t>(k)] = renumbered(static_cast<std::int16_t>(k));
  RenumberJointNodes(model.Joints, newNo);
  ForEachPatternLoads(model, [&](PatternLoads& loads) {
    for (int t = 1; t <= loads.TrapCount; ++t) {
      for (std::int16_t& end : loads.TrapNodes[t]) end = renumbered(end);
    }
  });
  for (SpringTable* t : {&model.Springs, &model.RotSprings}) {
    for (int e = 1; e <= t->Count; ++e) t->EntryNode[e] = renumbered(t->EntryNode[e]);
  }
  for (int e = 1; e <= model.Kyousei.Count; ++e) model.Kyousei.EntryNode[e] = renumbered(model.Kyousei.EntryNode[e]);
  model.Nodes.Count = static_cast<std::int16_t>(count - 1);
}

void DropNodeDependants(ModelTables& model, int node) {
  const int count = NodeCountFor(model, node);
  const NodeUsers users = FindNodeUsers(model, node);
  if (!users.Members.empty()) {
    // Runs while the nodes keep their old numbers, because renaming a joint's reference frame
    // compares node coordinates through them.
    CompactMembers(model, [&](int e) {
      const ElemRecord& r = model.Elems.Rec[e];
      return r.StartNode != node && r.EndNode != node;
    });
  }
  // Skipped when no joint is affected, since the pass also clears the link element of each joint
  // it keeps.
  if (!users.Joints.empty()) {
    std::vector<int> newNo(static_cast<std::size_t>(count) + 1);
    // The other nodes keep their numbers at this stage: for node 2 of 3 the map is 1, 0, 3, so
    // only joints on node 2 fall out.
    for (int k = 1; k <= count; ++k) newNo[static_cast<std::size_t>(k)] = k == node ? 0 : k;
    RenumberJointNodes(model.Joints, newNo);
  }
  ForEachPatternLoads(model, [node](PatternLoads& loads) { DropTrapezoidSets(loads, node); });
  // Only the list entries go here; the node's constants and displacement texts stay in their slots
  // until RemoveNode overwrites or clears them.
  DropEntries(model.Springs.Count, model.Springs.EntryNode, node);
  DropEntries(model.RotSprings.Count, model.RotSprings.EntryNode, node);
  DropEntries(model.Kyousei.Count, model.Kyousei.EntryNode, node);
}

}  // namespace frame
