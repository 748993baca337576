/*
 * Removes members by packing the survivors to the front, and takes distributed loads and joint
 * reference frames along through one map from old to new numbers. CompactMembers drives this: rows
 * move while the predicate is asked, loads follow, the freed slots are cleared, and joints come
 * last, against the finished member table. A frame holds its member number only as text, so it is
 * parsed and rebuilt.
 */
#include "frame/document/member_compaction.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "common/basic/number_text.h"

namespace frame {
namespace {

// Copying in place works because new numbers never exceed old ones and old runs upwards: with 1,
// 0, 2 for members 1 to 3, load 3 lands in slot 2, whose own load is no longer needed.
void MoveDistLoads(PatternLoads& loads, const std::vector<int>& newNo) {
  for (std::size_t old = 1; old < newNo.size(); ++old) {
    const int n = newNo[old];
    if (n != 0 && n != static_cast<int>(old)) loads.DistLoad[n] = loads.DistLoad[static_cast<std::ptrdiff_t>(old)];
  }
}

// The member a reference frame names, if it names one.
std::optional<int> FrameMember(const std::string& frame) {
  const std::string prefix = kMemberFramePrefix;
  if (frame.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string number = frame.substr(prefix.size());
  if (!basic::IsNumeric(number)) return std::nullopt;
  const double v = basic::Val(number);
  // Only a whole number names a member: 12 does, 12.5 does not.
  if (v != static_cast<double>(static_cast<int>(v))) return std::nullopt;
  return static_cast<int>(v);
}

// Compares coordinates exactly, without a tolerance. A node number outside the table matches
// nothing, not even itself.
bool SamePlace(const ModelTables& model, int a, int b) {
  const int count = model.Nodes.Count;
  if (a < 1 || a > count || b < 1 || b > count) return false;
  const NodeRecord& p = model.Nodes.Rec[a];
  const NodeRecord& q = model.Nodes.Rec[b];
  return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
}

// The frame of a joint whose member now has number member (0: gone).
std::string RenamedFrame(const ModelTables& model, const JointRecord& joint, int member) {
  if (member < 1 || member > model.Elems.Count) return kGlobalFrame;
  const ElemRecord& e = model.Elems.Rec[member];
  for (int end : {e.StartNode, e.EndNode}) {
    if (SamePlace(model, joint.Node1, end) || SamePlace(model, joint.Node2, end)) {
      return kMemberFramePrefix + std::to_string(member);
    }
  }
  return kGlobalFrame;
}

}  // namespace

void RenumSetugouElemRef(ModelTables& model, int oldNo, int newNo) {
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& joint = model.Joints.Rec[j];
    // A frame that names no member yields an empty optional, which equals no number, so it is left
    // alone.
    if (FrameMember(joint.ReferenceFrame) == oldNo) joint.ReferenceFrame = RenamedFrame(model, joint, newNo);
  }
}

void ClearMemberSlot(ModelTables& model, int member) {
  model.Elems.Rec[member] = ElemRecord{};
  ForEachPatternLoads(model, [member](PatternLoads& loads) { loads.DistLoad[member] = {}; });
}

std::vector<int> CompactMembers(ModelTables& model, const std::function<bool(int member)>& keep) {
  ElemTable& elems = model.Elems;
  if (elems.Count < 0 || elems.Count > kMaxElems) {
    throw std::out_of_range("member count " + std::to_string(elems.Count) + " outside 0.." +
                            std::to_string(kMaxElems));
  }
  const int count = elems.Count;
  std::vector<int> newNo(static_cast<std::size_t>(count) + 1, 0);
  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    // Row i is still the old one when keep is asked, since writes reach at most row i - 1 before
    // that. Rows below i may already hold other members, so keep should read only its own.
    if (!keep(i)) continue;
    newNo[static_cast<std::size_t>(i)] = ++kept;
    if (kept != i) elems.Rec[kept] = elems.Rec[i];
  }
  ForEachPatternLoads(model, [&newNo](PatternLoads& loads) { MoveDistLoads(loads, newNo); });
  for (int i = kept + 1; i <= count; ++i) ClearMemberSlot(model, i);
  elems.Count = static_cast<std::int16_t>(kept);
  // Every member is in its new place before a joint looks at it.
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& joint = model.Joints.Rec[j];
    const std::optional<int> m = FrameMember(joint.ReferenceFrame);
    // Skips frames whose member kept its number. A removed member maps to 0, which RenamedFrame
    // turns into the global axes.
    if (!m || *m < 1 || *m > count || newNo[static_cast<std::size_t>(*m)] == *m) continue;
    joint.ReferenceFrame = RenamedFrame(model, joint, newNo[static_cast<std::size_t>(*m)]);
  }
  return newNo;
}

bool ConnectsTwoNodes(const ModelTables& model, int member) {
  const ElemRecord& e = model.Elems.Rec[member];
  const int n = model.Nodes.Count;
  return e.StartNode >= 1 && e.StartNode <= n && e.EndNode >= 1 && e.EndNode <= n && e.StartNode != e.EndNode;
}

void RemoveDisconnectedMembers(ModelTables& model) {
  if (model.Elems.Count < 1) return;
  CompactMembers(model, [&](int i) { return ConnectsTwoNodes(model, i); });
}

}  // namespace frame
