/*
 * Splits a member at a new node. InsertMemberOf takes a snapshot of the member, CheckInsertValue
 * tests the distance against it, InsertPosition turns the distance into coordinates, and
 * InsertNodeOnMember changes the tables. InsertNodeOnMember takes the point as given and does not
 * test that it lies on the member, so the check must come first.
 */
#include "frame/generate/node_insertion.h"

#include <cmath>
#include <cstdint>

#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/input/element_commands.h"

namespace frame {

InsertMember InsertMemberOf(const ModelTables& model, int member) {
  InsertMember m;
  // Member stays 0 for an unusable member, and the functions below test for that.
  if (member < 1 || member > model.Elems.Count) return m;
  const ElemRecord& r = model.Elems.Rec[member];
  if (r.StartNode < 1 || r.StartNode > model.Nodes.Count || r.EndNode < 1 || r.EndNode > model.Nodes.Count) return m;
  m.Member = member;
  m.Start = r.StartNode;
  m.End = r.EndNode;
  const NodeRecord& s = model.Nodes.Rec[m.Start];
  const NodeRecord& e = model.Nodes.Rec[m.End];
  m.DX = std::abs(s.X - e.X);
  m.DY = std::abs(s.Y - e.Y);
  m.DZ = std::abs(s.Z - e.Z);
  m.L = std::sqrt(m.DX * m.DX + m.DY * m.DY + m.DZ * m.DZ);
  return m;
}

double Divisor(const InsertMember& m, int lengthType) {
  switch (lengthType) {
    case 1: return m.DX;
    case 2: return m.DY;
    case 3: return m.DZ;
    default: return m.L;
  }
}

std::array<double, 3> InsertPosition(const ModelTables& model, const InsertMember& m, bool fromEnd, int lengthType,
                                     double v, double snapUnit) {
  const double d = Divisor(m, lengthType);
  if (m.Member == 0 || d == 0) return {};
  const NodeRecord& b = model.Nodes.Rec[fromEnd ? m.End : m.Start];
  const NodeRecord& f = model.Nodes.Rec[fromEnd ? m.Start : m.End];
  // v / d is the fraction of the way to the far end. From (0,0,0) to (3,4,0) with lengthType 1 and
  // v 1.5, d is 3, so the point is (1.5, 2, 0).
  std::array<double, 3> p{b.X + v * (f.X - b.X) / d, b.Y + v * (f.Y - b.Y) / d, b.Z + v * (f.Z - b.Z) / d};
  for (double& c : p) {
    if (std::abs(c) < 0.001 * snapUnit) c = 0;
  }
  return p;
}

std::optional<std::string> CheckInsertValue(const InsertMember& m, int lengthType, double v) {
  if (m.Member == 0 || m.L == 0) return "長さが０の要素には節点を挿入できません．";
  // A member square to the chosen axis has divisor 0, so no v passes.
  const double d = Divisor(m, lengthType);
  // Written as a negated range so that a NaN is refused too.
  if (!(v > 0 && v < d)) return "挿入位置は要素の両端の間に指定してください．";
  return std::nullopt;
}

std::optional<std::string> InsertNodeOnMember(ModelTables& model, ViewState& view, int member,
                                              const std::array<double, 3>& xyz) {
  if (model.Nodes.Count >= kMaxNodes) return "最大節点数を越えますので、節点の挿入はできません";
  if (model.Elems.Count >= kMaxElems) return "最大要素数を越えますので、節点の挿入はできません";
  const InsertMember m = InsertMemberOf(model, member);
  if (m.Member == 0 || m.L == 0) return "長さが０の要素には節点を挿入できません．";
  const int n = model.Nodes.Count + 1;
  // Kept from the snapshot, since InsertElem renumbers the members from this one on.
  const int oldEnd = m.End;
  // Members member.. move up one place; the copy left at member takes the
  // first half, the moved member the second.
  if (!InsertElem(model, view, member)) return "最大要素数を越えますので、節点の挿入はできません";
  // The count rises only after InsertElem has succeeded, so its refusal leaves no stray node.
  model.Nodes.Count = static_cast<std::int16_t>(n);
  ClearNodeSlot(model, n);
  NodeRecord& node = model.Nodes.Rec[n];
  node.X = xyz[0];
  node.Y = xyz[1];
  node.Z = xyz[2];
  view.GroupNodeIn.at(static_cast<std::size_t>(n)) = 1;
  // The loads moved up with the old member, so they are copied back and both halves carry them.
  ForEachPatternLoads(model, [member](PatternLoads& loads) { loads.DistLoad[member] = loads.DistLoad[member + 1]; });
  model.Elems.Rec[member].EndNode = static_cast<std::int16_t>(n);
  model.Elems.Rec[member + 1].StartNode = static_cast<std::int16_t>(n);
  model.Elems.Rec[member + 1].EndNode = static_cast<std::int16_t>(oldEnd);
  // A joint on the split member takes the half that touches it.
  const std::string second = std::string(kMemberFramePrefix) + std::to_string(member + 1);
  for (int j = 1; j <= model.Joints.Count; ++j) {
    JointRecord& joint = model.Joints.Rec[j];
    // After the move, a frame that named the split member names member + 1. If member 5 is split,
    // a joint at its old start now names 6 but touches only 5, so it goes back to 5; one that
    // touches neither half gets the global frame.
    if (joint.ReferenceFrame != second || MemberTouchesJoint(model, joint, member + 1)) continue;
    joint.ReferenceFrame = MemberTouchesJoint(model, joint, member)
                               ? std::string(kMemberFramePrefix) + std::to_string(member)
                               : std::string(kGlobalFrame);
  }
  return std::nullopt;
}

}  // namespace frame
