/*
 * Completes the analysis model with its load entries, section rows and link elements. JointLinkRow
 * turns a joint's two constraint texts into a row number for each axis, BuildLinkElements stores
 * that number in the element, and the row of that number from BuildSectionRows gives the link its
 * stiffness. Tables count from 1 and keep entry 0 as a placeholder. BuildLoadEntries starts its
 * lists afresh on each call, while BuildLinkElements appends supports, so a second call on the
 * same model would add the pin supports twice.
 */
#include "frame/analysis/section_rows.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "frame/document/unit_factors.h"

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

void RequireSize(std::size_t size, std::int32_t count, const char* name) {
  // Entries 1..count need count + 1 places, so a count of 4 asks for 5. The negative test comes
  // first because the cast to an unsigned size would wrap.
  if (count < 0 || size < Idx(count) + 1)
    throw std::out_of_range(std::string(name) + " holds " + std::to_string(size) + " entries, " +
                            std::to_string(count) + " + 1 needed");
}

void RequireNode(std::int32_t node, const AnalysisModel& an, const std::string& what) {
  if (node < 1 || node > an.anNodeCount)
    throw std::out_of_range(what + " names node " + std::to_string(node) + ", outside 1.." +
                            std::to_string(an.anNodeCount));
}

bool AnyOf(const std::string& text, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (text == n) return true;
  return false;
}

// A translation along the axis is held only by "全拘束" or by a name that
// frees the other axes; any other text leaves it free.
bool TranslationFixed(const std::string& position, int axis) {
  if (position == "全拘束") return true;
  // Each case lists the names that free only other axes: "XY可動" appears under axis 2 alone, so it
  // holds z and leaves x and y free. The match is exact, with full-width single letters and
  // half-width pairs.
  switch (axis) {
    case 0: return AnyOf(position, {"Ｙ可動", "Ｚ可動", "YZ可動"});
    case 1: return AnyOf(position, {"Ｘ可動", "Ｚ可動", "XZ可動"});
    default: return AnyOf(position, {"Ｘ可動", "Ｙ可動", "XY可動"});
  }
}

// A rotation about the axis is free only by "全回転" or by a name that
// includes the axis; any other text holds it.
bool RotationFree(const std::string& rotation, int axis) {
  if (rotation == "全回転") return true;
  switch (axis) {
    case 0: return AnyOf(rotation, {"Ｘ回転", "XY回転", "XZ回転"});
    case 1: return AnyOf(rotation, {"Ｙ回転", "XY回転", "YZ回転"});
    default: return AnyOf(rotation, {"Ｚ回転", "XZ回転", "YZ回転"});
  }
}

void SetLinkElement(AnalysisModel& an, std::int32_t e, std::int32_t from, std::int32_t to, int row) {
  an.anElemNode[Idx(e)] = {from, to};
  an.anElemSection[Idx(e)] = row;
  an.anElemAngle[Idx(e)] = 0;
  an.anElemSource[Idx(e)] = 0;
}

void AppendFixedSupport(AnalysisModel& an, std::int32_t node) {
  // The placeholder keeps real entries starting at 1. If only the node table was empty, these
  // pushes leave the lengths unequal and the check below throws, before flags can be paired with
  // the wrong node.
  if (an.anSupportNode.empty()) {
    an.anSupportNode.push_back(0);
    an.anSupportFlag.push_back({});
    an.anSupportValue.push_back({});
  }
  if (an.anSupportFlag.size() != an.anSupportNode.size() || an.anSupportValue.size() != an.anSupportNode.size())
    throw std::logic_error("the support entry tables differ in length");
  an.anSupportNode.push_back(node);
  an.anSupportFlag.push_back({0, 1, 1, 1, 1, 1, 1});
  an.anSupportValue.push_back({});
}

}  // namespace

void BuildLoadEntries(AnalysisModel& an) {
  RequireSize(an.anNodeLoad.size(), an.anNodeCount, "anNodeLoad");
  an.anLoadEntryNode.assign(1, 0);
  an.anLoadEntryValue.assign(1, {});
  for (std::int32_t n = 1; n <= an.anNodeCount; ++n) {
    const auto& load = an.anNodeLoad[Idx(n)];
    bool loaded = false;
    // Components are tested one by one, not summed, so a load of 5 and -5 still counts. A NaN also
    // differs from 0 and gets an entry.
    for (double c : load) loaded = loaded || c != 0.0;
    if (!loaded) continue;
    an.anLoadEntryNode.push_back(n);
    an.anLoadEntryValue.push_back({0, load[0], load[1], load[2], load[3], load[4], load[5]});
  }
}

SectionRows BuildSectionRows(const MatTable& materials, double lengthFactor, double forceFactor, CalcRun& state) {
  const double f2 = std::pow(lengthFactor, 2.0);
  const double f4 = std::pow(lengthFactor, 4.0);
  SectionRows rows;
  for (int r = 1; r <= kMaxMaterials; ++r) {
    const MaterialRecord& m = materials.Rec[r];
    SectionRow& row = rows.secRow[Idx(r)];
    row.E = m.E;
    row.Poisson = m.Poisson;
    row.Density = m.Density;
    row.A = m.A * f2;
    if (m.TrussKind == 0 && materials.AllTruss == 0) {
      row.Iz = m.IzB * f4;
      row.Iy = m.IyB * f4;
      row.J = m.IxB * f4;
    } else {
      // A truss keeps a token bending and torsion stiffness instead of zero, so a node joined only
      // by trusses does not meet a zero pivot in its rotations.
      row.Iz = row.Iy = row.J = 1e-7 * f4;
    }
    if (m.TrussKind == 2) state.reSolveNeeded = true;
  }
  // Dividing by f2 here cancels the f2 in the link areas: E times A is 1e6 x forceFactor / f2 x
  // 1e6 x f2 = 1e12 x forceFactor, whatever the length unit.
  const double linkE = 1e6 * forceFactor / f2;
  const double soft = 1e-7 * f4;  // a second moment or torsion constant that holds next to nothing
  rows.secRow[kSwitchedOffRow] = {.E = 0, .Poisson = 0.3, .Density = 1e-7, .A = 1e-7 * f2, .Iz = soft, .Iy = soft, .J = soft};
  rows.secRow[kAxialLinkRow] = {.E = linkE, .Poisson = 0.3, .Density = 1e-7, .A = 1e6 * f2, .Iz = soft, .Iy = soft, .J = soft};
  rows.secRow[kRigidLinkRow] = {.E = linkE, .Poisson = 0.3, .Density = 1e-7, .A = 1e6 * f2, .Iz = soft, .Iy = soft, .J = 1e9 * f4};
  // The area here is 1e-10 against 1e6 in the axial row, and the soft J there is 1e-7 against 1e9
  // here. Either way the released action is sixteen orders of magnitude weaker than the held one,
  // yet not zero.
  rows.secRow[kTorsionLinkRow] = {.E = linkE, .Poisson = 0.3, .Density = 1e-7, .A = 1e-10 * f2, .Iz = soft, .Iy = soft, .J = 1e9 * f4};
  return rows;
}

SectionRows BuildSectionRows(const ModelTables& m, CalcRun& state) {
  return BuildSectionRows(m.Materials, LengthFactor(m.Units.Length), ForceFactor(m.Units.Force), state);
}

SectionRows BuildSectionRows(const ModelTables& m) {
  CalcRun scratch;
  return BuildSectionRows(m, scratch);
}

bool JointOwnsLinks(const JointRecord& joint) {
  return !(joint.PositionConstraint == "全可動" && joint.RotationConstraint == "全回転");
}

// Translation and rotation are decided separately and their pair picks the row. With "XY可動" and
// "全回転", axes 0 and 1 are free in both and get kSwitchedOffRow, while axis 2 is held in
// translation only and gets kAxialLinkRow.
int JointLinkRow(const std::string& positionConstraint, const std::string& rotationConstraint, int axis) {
  const bool fixedT = TranslationFixed(positionConstraint, axis);
  const bool freeR = RotationFree(rotationConstraint, axis);
  if (fixedT) return freeR ? kAxialLinkRow : kRigidLinkRow;
  return freeR ? kSwitchedOffRow : kTorsionLinkRow;
}

std::vector<std::int32_t> BuildLinkElements(AnalysisModel& an, const SetugouTable& joints, const CalcRun& state) {
  const auto jointCount = static_cast<std::int32_t>(state.effectiveJoints.size());
  const auto pinCount = static_cast<std::int32_t>(state.pinList.size());
  const std::int32_t linkNodes = kLinkNodesPerJoint * jointCount + pinCount;
  const std::int32_t linkElems = kLinksPerJoint * jointCount + pinCount;
  // Must come before the start numbers are formed: 13 link nodes in a model of 10 would start at
  // 10 - 13 + 1 = -2.
  if (linkNodes > an.anNodeCount || linkElems > an.anElemCount)
    throw std::out_of_range("the analysis model has no room for " + std::to_string(linkNodes) +
                            " link nodes and " + std::to_string(linkElems) + " link elements");
  RequireSize(an.anElemNode.size(), an.anElemCount, "anElemNode");
  RequireSize(an.anElemSection.size(), an.anElemCount, "anElemSection");
  RequireSize(an.anElemAngle.size(), an.anElemCount, "anElemAngle");
  RequireSize(an.anElemSource.size(), an.anElemCount, "anElemSource");

  // The list of joints with links must be the one the link nodes were
  // placed for; a joint that owns links but is missing would shift every
  // later link onto the wrong nodes.
  std::vector<bool> listed(Idx(joints.Count) + 1, false);
  for (int j : state.effectiveJoints) {
    if (j < 1 || j > joints.Count)
      throw std::out_of_range("joint " + std::to_string(j) + " outside 1.." + std::to_string(joints.Count));
    listed[Idx(j)] = true;
  }
  for (int j = 1; j <= joints.Count; ++j)
    if (listed[Idx(j)] != JointOwnsLinks(joints.Rec[j]))
      throw std::logic_error("joint " + std::to_string(j) + " and the list of joints with links disagree");

  std::vector<std::int32_t> firstLinkElem(Idx(joints.Count) + 1, 0);
  // Two joints and one pin need 13 nodes and 25 elements. In a model of 50 nodes and 80 elements
  // the links start at node 38 and element 56; the joints take nodes 38..49 and elements 56..79,
  // and the pin gets node 50 and element 80.
  std::int32_t node = an.anNodeCount - linkNodes + 1;
  std::int32_t elem = an.anElemCount - linkElems + 1;
  for (int j : state.effectiveJoints) {
    const JointRecord& joint = joints.Rec[j];
    const std::string what = "joint " + std::to_string(j);
    RequireNode(joint.Node1, an, what);
    RequireNode(joint.Node2, an, what);
    firstLinkElem[Idx(j)] = elem;
    for (int k = 0; k < kLinkNodesPerJoint; ++k) {
      // Six link nodes over three axes give each axis two, k = 0 and 3 for x'. The two links at a
      // node act in series: the No1 side is stiff in axial force and torsion, so the row on the
      // No2 side decides what passes.
      const int axis = k % 3;
      SetLinkElement(an, elem, joint.Node1, node, kRigidLinkRow);
      if (an.anNodeFrame.size() > Idx(node)) an.anNodeFrame[Idx(node)] = elem;
      SetLinkElement(an, elem + 1, joint.Node2, node,
                     JointLinkRow(joint.PositionConstraint, joint.RotationConstraint, axis));
      ++node;
      elem += 2;
    }
  }
  for (int pin : state.pinList) {
    RequireNode(pin, an, "pin support");
    SetLinkElement(an, elem, pin, node, kAxialLinkRow);
    // The far end of the pin's link is held completely; since the link passes axial force only,
    // the pin node itself is held just along the link.
    AppendFixedSupport(an, node);
    ++node;
    ++elem;
  }
  return firstLinkElem;
}

}  // namespace frame
