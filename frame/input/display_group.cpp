/*
 * Turns the group dialog's choices into a set of node and member flags and keeps that set in
 * ViewState, the state these functions share. A confirm runs SelectDisplayGroup and copies its
 * result into the view only when something was selected. Picking on the picture is a small state
 * machine in GroupPickState: started at 1, moved on by each accepted click, and read by
 * OpeningGroupChoices once it stands at 3. PropagateGroupThroughJoints widens the stored node
 * flags, so it has to follow a confirm, which overwrites them.
 */
#include "frame/input/display_group.h"

#include <algorithm>
#include <cstddef>

namespace frame {
namespace {

constexpr int kKindChoices = 3;  // truss, brace, either

std::size_t At(int n) { return static_cast<std::size_t>(n); }

bool InNodeRange(const ModelTables& m, int n) { return n >= 1 && n <= m.Nodes.Count; }

// The member lies along the chosen direction; the stored coordinates are
// compared exactly, as the nodes were typed.
bool AlongDirection(int direction, const NodeRecord& a, const NodeRecord& b) {
  const bool sameX = a.X == b.X, sameY = a.Y == b.Y, sameZ = a.Z == b.Z;
  // Directions 1 to 3 let one coordinate differ, 4 to 6 need exactly two to differ. A member from
  // (0,0,0) to (3,4,0) is direction 4; one that differs in X, Y and Z fits none, and one with
  // coincident ends fits 1, 2 and 3.
  switch (direction) {
    case 1: return sameY && sameZ;
    case 2: return sameX && sameZ;
    case 3: return sameX && sameY;
    case 4: return !sameX && !sameY && sameZ;
    case 5: return !sameX && sameY && !sameZ;
    case 6: return sameX && !sameY && !sameZ;
    default: return false;
  }
}

bool OfMaterialChoice(int choice, const ModelTables& m, int material) {
  // A number outside the table is not used as an index and counts as kind 0.
  const bool known = material >= 1 && material <= kMaxMaterials;
  const int kind = known ? m.Materials.Rec[material].TrussKind : 0;
  switch (choice) {
    case 1: return kind == 1;
    case 2: return kind == 2;
    case 3: return kind == 1 || kind == 2;
    // Choice 4 is material 1 and choice 203 is material 200; choice 0 matches nothing.
    default: return choice > kKindChoices && material == choice - kKindChoices;
  }
}

}  // namespace

const std::vector<std::string>& GroupDirectionItems() {
  static const std::vector<std::string> items = {"Ｘ方向のみ",   "Ｙ方向のみ",   "Ｚ方向のみ",
                                                 "ＸＹ面で傾斜", "ＸＺ面で傾斜", "ＹＺ面で傾斜"};
  return items;
}

std::vector<std::string> GroupMaterialItems(const MatTable& materials) {
  std::vector<std::string> items = {"  トラス部材", "  ブレース材", "  トラス部材＋ブレース材"};
  for (int z = 1; z <= kMaxMaterials; ++z) {
    std::string number = std::to_string(z);
    // Needs at most three digits: with four, the unsigned 3 - size would wrap round.
    number.insert(0, 3 - number.size(), ' ');
    items.push_back(number + " " + materials.Rec[z].Name);
  }
  return items;
}

DisplayGroupChoices OpeningGroupChoices(const ViewState& v) {
  DisplayGroupChoices c;
  c.ByDirection = v.GroupByDirection == 1;
  c.ByNodes = v.GroupByNodes == 1;
  c.ByZai = v.GroupByZai == 1;
  c.Fade = v.GroupFade == 1;
  c.Direction = v.GroupDirection;
  c.Node1 = v.GroupNode1;
  c.Node2 = v.GroupNode2;
  c.ZaiChoice = v.GroupZaiNo;
  if (v.GroupPickNode[1] > 0 && v.GroupPickState == 3 && v.GroupPickNode[2] >= 1) {
    c.Node1 = v.GroupPickNode[1];
    c.Node2 = v.GroupPickNode[2];
    c.ByNodes = true;
  }
  return c;
}

DisplayGroupMembers SelectDisplayGroup(const ModelTables& m, DisplayGroupChoices& c) {
  DisplayGroupMembers g;
  const int nodeCount = std::min<int>(m.Nodes.Count, kMaxNodes);
  const int elemCount = std::min<int>(m.Elems.Count, kMaxElems);

  // The box of the two nodes, faces included.
  const bool box = c.ByNodes && InNodeRange(m, c.Node1) && InNodeRange(m, c.Node2);
  // c belongs to the caller, so ConfirmDisplayGroup saves the criterion as off.
  if (!box) c.ByNodes = false;
  std::array<double, 3> lo{}, hi{};
  if (box) {
    const NodeRecord& a = m.Nodes.Rec[c.Node1];
    const NodeRecord& b = m.Nodes.Rec[c.Node2];
    // Sorting each axis lets the two nodes be given in either order: X values of 5 and 2 give the
    // range 2 to 5.
    lo = {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
    hi = {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
  }
  for (int n = 1; n <= nodeCount; ++n) {
    const NodeRecord& p = m.Nodes.Rec[n];
    const bool inside = !box || (lo[0] <= p.X && p.X <= hi[0] && lo[1] <= p.Y && p.Y <= hi[1] &&
                                 lo[2] <= p.Z && p.Z <= hi[2]);
    g.Nodes[At(n)] = inside ? 1 : 0;
    if (inside) ++g.Count;
  }

  const auto nodeMember = [&](int n) { return n >= 1 && n <= nodeCount && g.Nodes[At(n)] == 1; };
  for (int e = 1; e <= elemCount; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    bool member = true;
    if (c.ByDirection) {
      member = InNodeRange(m, r.StartNode) && InNodeRange(m, r.EndNode) &&
               AlongDirection(c.Direction, m.Nodes.Rec[r.StartNode], m.Nodes.Rec[r.EndNode]);
    }
    if (member && c.ByZai) member = OfMaterialChoice(c.ZaiChoice, m, r.Material);
    // Reads the box flags in g.Nodes, so this loop has to finish before they are refilled below.
    // Both ends must lie in the box.
    if (member && c.ByNodes) member = nodeMember(r.StartNode) && nodeMember(r.EndNode);
    g.Elems[At(e)] = member ? 1 : 0;
  }

  // Chosen by their members, the nodes are the ends of the member elements.
  if (c.ByDirection || c.ByZai) {
    g.Nodes.fill(0);
    // Count changes from nodes to members here: two members that share a node give Count 2 with
    // three nodes flagged.
    g.Count = 0;
    for (int e = 1; e <= elemCount; ++e) {
      if (g.Elems[At(e)] != 1) continue;
      ++g.Count;
      const ElemRecord& r = m.Elems.Rec[e];
      for (int n : {r.StartNode, r.EndNode}) {
        if (n >= 1 && n <= nodeCount) g.Nodes[At(n)] = 1;
      }
    }
  }
  return g;
}

bool ConfirmDisplayGroup(ViewState& v, const ModelTables& m, DisplayGroupChoices c) {
  const DisplayGroupMembers g = SelectDisplayGroup(m, c);
  if (g.Count <= 0) return false;
  v.GroupByDirection = c.ByDirection ? 1 : 0;
  v.GroupByNodes = c.ByNodes ? 1 : 0;
  v.GroupByZai = c.ByZai ? 1 : 0;
  v.GroupFade = c.Fade ? 1 : 0;
  v.GroupDirection = static_cast<std::int16_t>(c.Direction);
  v.GroupNode1 = static_cast<std::int16_t>(c.Node1);
  v.GroupNode2 = static_cast<std::int16_t>(c.Node2);
  v.GroupZaiNo = static_cast<std::int16_t>(c.ZaiChoice);
  v.GroupNodeIn = g.Nodes;
  v.GroupElemIn = g.Elems;
  // Leaves state 3, or the next opening would take the picked nodes over the saved ones.
  v.GroupPickState = -1;
  v.GroupDspOn = 1;
  return true;
}

void SwitchOffDisplayGroup(ViewState& v) {
  v.GroupDspOn = 0;
  v.GroupPickState = -1;
}

void StartGroupNodePick(ViewState& v) {
  v.GroupPickState = 1;
  v.GroupPickNode = {};
}

bool TakeGroupNodePick(ViewState& v, int node) {
  if (v.GroupPickState != 1 && v.GroupPickState != 2) return false;
  // The state doubles as the slot: the first click goes to slot 1, the second to slot 2.
  v.GroupPickNode[At(v.GroupPickState)] = static_cast<std::int16_t>(node);
  ++v.GroupPickState;
  if (v.GroupPickState < 3) return false;
  v.GroupByNodes = 1;
  return true;
}

void CancelGroupNodePick(ViewState& v) {
  v.GroupPickState = -1;
  v.GroupPickNode = {};
}

void SetDisplayGroupOn(ViewState& v, bool on) { v.GroupDspOn = on ? 1 : 0; }

void PropagateGroupThroughJoints(ViewState& v, const SetugouTable& joints) {
  const auto valid = [](int n) { return n >= 1 && n <= kMaxNodes; };
  for (int j = 1; j <= std::min<int>(joints.Count, kMaxJoints); ++j) {
    const JointRecord& r = joints.Rec[j];
    if (!valid(r.Node1) || !valid(r.Node2)) continue;
    // Table order matters: with only node 1 in, joints 1-2 then 2-3 bring in 2 and 3, but 2-3 then
    // 1-2 bring in 2 alone.
    if (v.GroupNodeIn[At(r.Node1)] == 1) v.GroupNodeIn[At(r.Node2)] = 1;
    if (v.GroupNodeIn[At(r.Node2)] == 1) v.GroupNodeIn[At(r.Node1)] = 1;
  }
}

int GroupMaterialNumber(const ViewState& v) {
  return v.GroupZaiNo > kKindChoices ? v.GroupZaiNo - kKindChoices : 0;
}

std::vector<int> ListedMaterials(const ViewState& v, const ModelTables& m) {
  std::vector<int> materials;
  for (int e = 1; e <= std::min<int>(m.Elems.Count, kMaxElems); ++e) {
    if (!ElemInDisplayGroup(v, e)) continue;
    const int z = m.Elems.Rec[e].Material;
    // Members with materials 5, 2, 5 give the list 5, 2.
    if (z > 0 && std::find(materials.begin(), materials.end(), z) == materials.end()) materials.push_back(z);
  }
  return materials;
}

}  // namespace frame
