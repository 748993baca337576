/*
 * Cleans up node and member tables after a generator has put new nodes and members behind the old
 * ones. The steps fit together in one order: merging first, because two nodes at one point inside
 * a member would both become cuts with a zero-length part between them; cutting next; dropping
 * duplicates last, since cutting can itself produce members with equal ends. All work in place on
 * the ModelTables passed in, with numbers starting at 1 and slot 0 unused. Whenever members are
 * renumbered by a cut, the loads and joint frame texts that name them are rewritten in the same
 * call.
 */
#include "frame/generate/topology.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/input/model_checks.h"

namespace frame {

namespace {

// The member number behind the prefix of a joint's frame text, or none for another frame. The
// range is tested on the double, before the cast, because casting a double that int cannot hold is
// undefined.
std::optional<int> FrameMemberNo(const std::string& frameText) {
  const std::string prefix = kMemberFramePrefix;
  if (frameText.rfind(prefix, 0) != 0) return std::nullopt;
  const double v = basic::Val(std::string_view(frameText).substr(prefix.size()));
  if (v < 1 || v > kMaxElems) return std::nullopt;
  return static_cast<int>(v);
}

// Squared distance: enough to order nodes along a member, so no root is taken.
double Dist2(const NodeRecord& a, const NodeRecord& b) {
  return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z);
}

}  // namespace

void MergeNewNodesIntoOld(ModelTables& model, int firstNew) {
  NodeTable& nodes = model.Nodes;
  const int count = nodes.Count;
  // Without at least one old node and one new node there is nothing to merge.
  if (firstNew < 2 || firstNew > count) return;
  std::map<std::tuple<double, double, double>, int> oldAt;
  for (int a = firstNew - 1; a >= 1; --a) {
    const NodeRecord& r = nodes.Rec[a];
    oldAt[{r.X, r.Y, r.Z}] = a;  // descending, so the lowest number stays
  }
  // newNo maps old numbers to final ones. With firstNew 4 and 6 nodes, where node 5 lies on node
  // 2: 4 stays 4, 5 becomes 2, 6 becomes 5, and slot 6 is cleared. New nodes are looked up among
  // the old ones only, so two new nodes at one point both stay.
  std::vector<int> newNo(static_cast<std::size_t>(count) + 1);
  for (int a = 1; a < firstNew; ++a) newNo[static_cast<std::size_t>(a)] = a;
  int kept = firstNew - 1;
  for (int b = firstNew; b <= count; ++b) {
    const NodeRecord r = nodes.Rec[b];
    const auto at = oldAt.find({r.X, r.Y, r.Z});
    if (at != oldAt.end()) {
      newNo[static_cast<std::size_t>(b)] = at->second;
      continue;
    }
    newNo[static_cast<std::size_t>(b)] = ++kept;
    // kept never exceeds b, so this overwrites only a slot that has already been read.
    if (kept != b) nodes.Rec[kept] = r;
  }
  for (int b = kept + 1; b <= count; ++b) ClearNodeSlot(model, b);
  nodes.Count = static_cast<std::int16_t>(kept);
  // Count has already shrunk here, so the tests below use the former count; otherwise ends at the
  // highest new numbers would be missed.
  for (int e = 1; e <= model.Elems.Count; ++e) {
    ElemRecord& m = model.Elems.Rec[e];
    if (m.StartNode >= firstNew && m.StartNode <= count) {
      m.StartNode = static_cast<std::int16_t>(newNo[static_cast<std::size_t>(m.StartNode)]);
    }
    if (m.EndNode >= firstNew && m.EndNode <= count) {
      m.EndNode = static_cast<std::int16_t>(newNo[static_cast<std::size_t>(m.EndNode)]);
    }
  }
}

bool CutMembersAtNodes(ModelTables& model, double tol, std::vector<int>* origin) {
  const NodeTable& nodes = model.Nodes;
  const int count = model.Elems.Count;
  // The chain of nodes of every member, from its start to its end.
  std::vector<std::vector<int>> chains(static_cast<std::size_t>(count) + 1);
  int total = 0;
  for (int e = 1; e <= count; ++e) {
    const ElemRecord& m = model.Elems.Rec[e];
    std::vector<int>& chain = chains[static_cast<std::size_t>(e)];
    chain.push_back(m.StartNode);
    // A member with an end outside the node table is not searched; its chain is just its two ends,
    // so it passes through as one part.
    const bool valid = m.StartNode >= 1 && m.StartNode <= nodes.Count && m.EndNode >= 1 && m.EndNode <= nodes.Count;
    if (valid) {
      const NodeRecord& a = nodes.Rec[m.StartNode];
      const NodeRecord& b = nodes.Rec[m.EndNode];
      std::vector<std::pair<double, int>> inside;
      for (int k = 1; k <= nodes.Count; ++k) {
        if (k == m.StartNode || k == m.EndNode) continue;
        const NodeRecord& p = nodes.Rec[k];
        if (geometry::PointOnLineTest(a.X, a.Y, a.Z, b.X, b.Y, b.Z, p.X, p.Y, p.Z, tol) == 1) {
          inside.emplace_back(Dist2(a, p), k);
        }
      }
      // Sorts by distance from the start node, so the parts follow each other from start to end;
      // equal distances fall back to the node number.
      std::sort(inside.begin(), inside.end());
      for (const auto& [d, k] : inside) chain.push_back(k);
    }
    chain.push_back(m.EndNode);
    total += static_cast<int>(chain.size()) - 1;
  }
  // Up to here the model has only been read, so refusing leaves it unchanged. The test also keeps
  // the filling of elems below within its bounds.
  if (total > kMaxElems) return false;
  // Every chain gives at least one part, so equal totals mean that no member is cut and the
  // numbers stay as they are.
  if (total == count) {
    if (origin) {
      origin->assign(static_cast<std::size_t>(count) + 1, 0);
      for (int e = 1; e <= count; ++e) (*origin)[static_cast<std::size_t>(e)] = e;
    }
    return true;
  }

  // first[e]: the number of the first part of old member e.
  std::vector<int> first(static_cast<std::size_t>(count) + 2);
  ElemTable elems;
  int n = 0;
  for (int e = 1; e <= count; ++e) {
    first[static_cast<std::size_t>(e)] = n + 1;
    const std::vector<int>& chain = chains[static_cast<std::size_t>(e)];
    for (std::size_t s = 0; s + 1 < chain.size(); ++s) {
      ElemRecord part = model.Elems.Rec[e];
      part.StartNode = static_cast<std::int16_t>(chain[s]);
      part.EndNode = static_cast<std::int16_t>(chain[s + 1]);
      elems.Rec[++n] = part;
    }
  }
  first[static_cast<std::size_t>(count) + 1] = n + 1;
  elems.Count = static_cast<std::int16_t>(n);
  if (origin) {
    origin->assign(static_cast<std::size_t>(n) + 1, 0);
    for (int e = 1; e <= count; ++e) {
      for (int i = first[static_cast<std::size_t>(e)]; i < first[static_cast<std::size_t>(e) + 1]; ++i) {
        (*origin)[static_cast<std::size_t>(i)] = e;
      }
    }
  }
  ForEachPatternLoads(model, [&](PatternLoads& loads) {
    // Taken before the slots are emptied and refilled, because parts land on numbers that belonged
    // to later members.
    const auto old = loads.DistLoad;
    for (int i = 1; i <= kMaxElems; ++i) loads.DistLoad[i] = {};
    for (int e = 1; e <= count; ++e) {
      for (int i = first[static_cast<std::size_t>(e)]; i < first[static_cast<std::size_t>(e) + 1]; ++i) {
        loads.DistLoad[i] = old[e];
      }
    }
  });
  model.Elems = elems;
  // Runs after the new members are in the model, as MemberTouchesJoint is asked about new numbers.
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& joint = model.Joints.Rec[j];
    const std::optional<int> m = FrameMemberNo(joint.ReferenceFrame);
    if (!m || *m > count) continue;
    // Stays the global frame when no part of the former member touches the joint.
    std::string frameText = kGlobalFrame;
    for (int i = first[static_cast<std::size_t>(*m)]; i < first[static_cast<std::size_t>(*m) + 1]; ++i) {
      if (MemberTouchesJoint(model, joint, i)) {
        frameText = std::string(kMemberFramePrefix) + std::to_string(i);
        break;
      }
    }
    joint.ReferenceFrame = frameText;
  }
  return true;
}

void DropDuplicateMembers(ModelTables& model) {
  const std::vector<DuplicatePair> pairs = DuplicatePairs(model);
  if (pairs.empty()) return;
  std::vector<bool> keep(static_cast<std::size_t>(model.Elems.Count) + 1, true);
  // Marks by number first and compacts once, so the pair numbers stay valid while they are read.
  for (const DuplicatePair& p : pairs) keep[static_cast<std::size_t>(p.Second)] = false;
  CompactMembers(model, [&keep](int e) { return keep[static_cast<std::size_t>(e)]; });
}

void ClearStructure(ModelTables& model) {
  // Runs over the whole tables, not just up to Count, so nothing stale is left in slots that later
  // nodes and members will take.
  for (int n = 1; n <= kMaxNodes; ++n) ClearNodeSlot(model, n);
  for (int e = 1; e <= kMaxElems; ++e) ClearMemberSlot(model, e);
  model.Nodes.Count = 0;
  model.Elems.Count = 0;
  model.Springs.Count = 0;
  model.Springs.EntryNode = {};
  model.RotSprings.Count = 0;
  model.RotSprings.EntryNode = {};
  model.Kyousei.Count = 0;
  model.Kyousei.EntryNode = {};
  model.Joints = SetugouTable{};
  ForEachPatternLoads(model, [](PatternLoads& loads) {
    loads.TrapCount = 0;
    loads.TrapNodes = {};
    loads.TrapValues = {};
  });
}

}  // namespace frame
