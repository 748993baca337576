/*
 * Turns a failed solve into a RunFault that a message can word and a picture can mark.
 * SingularFault and UnbalancedFault settle on a node in solver numbering, or 0 for none, and
 * FaultAt fills in the pattern, the outline and the place in the input model; a direction or a
 * member that stands out is added afterwards. Because the outline travels inside the fault,
 * FaultPlaceText needs no model tables.
 */
#include "frame/analysis/run_fault.h"

#include <array>
#include <cstddef>

#include "frame/analysis/analysis_build.h"
#include "frame/analysis/stiff_member.h"

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

std::string No(int i) { return std::to_string(i); }

// The fault at solver node `solverNode`: its place in the input model and
// where it lies.
RunFault FaultAt(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                 std::int32_t solverNode) {
  RunFault f;
  f.Pattern = in.curPattern;
  f.Outline = OutlineOf(m);
  // Node 0 stands for no single place, and the fault then holds only its pattern and outline.
  // Below, coordinates are read by solver number, but NodePlaceOf takes the number from before
  // renumbering.
  if (solverNode < 1 || Idx(solverNode) >= an.anNodeX.size() || Idx(solverNode) >= an.anRenumOld.size()) return f;
  const AnalysisNodePlace place = NodePlaceOf(m, in, state, an.anRenumOld[Idx(solverNode)]);
  f.Node = place.Node;
  f.Member = place.Member;
  f.Segment = place.Segment;
  f.Segments = place.Segments;
  f.Joint = place.Joint;
  f.PinLink = place.PinLink;
  f.At = {an.anNodeX[Idx(solverNode)], an.anNodeY[Idx(solverNode)], an.anNodeZ[Idx(solverNode)]};
  return f;
}

// The member whose stiffness stands out, named in the fault.
void NameStiffMember(const StandingOut& stiff, RunFault& f) {
  f.StiffMember = stiff.Member;
  f.StiffnessRatio = stiff.Ratio;
}

// A solve whose remaining error moves the results most at element e: the
// place is the end of e nearer to a member that stands out.
RunFault UnfinishedFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                         const SectionRows& rows, std::int32_t e) {
  std::int32_t node = 0;
  StandingOut stiff;
  if (e >= 1 && Idx(e) < an.anElemNode.size()) {
    const auto [a, b] = an.anElemNode[Idx(e)];
    const StandingOut atA = StiffMemberNear(an, rows, a), atB = StiffMemberNear(an, rows, b);
    // End b is taken only when a member stands out there and none does at a: with no member at a
    // and member 7 at b, the place is b and member 7 is named.
    const bool takeA = atA.Member != 0 || atB.Member == 0;
    node = takeA ? a : b;
    stiff = takeA ? atA : atB;
  } else {
    stiff = StiffMemberNear(an, rows, 0);
  }
  RunFault f = FaultAt(m, in, state, an, node);
  f.Unfinished = true;
  NameStiffMember(stiff, f);
  return f;
}

}  // namespace

RunModelOutline OutlineOf(const ModelTables& m) {
  RunModelOutline outline;
  outline.NodesAt.assign(Idx(m.Nodes.Count) + 1, {});
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    outline.NodesAt[Idx(n)] = {r.X, r.Y, r.Z};
  }
  outline.MemberEnds.assign(Idx(m.Elems.Count) + 1, {});
  for (int e = 1; e <= m.Elems.Count; ++e) outline.MemberEnds[Idx(e)] = {m.Elems.Rec[e].StartNode, m.Elems.Rec[e].EndNode};
  return outline;
}

RunFault SingularFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                       std::int32_t node, int dof) {
  const std::int32_t solverNode = node >= 1 && Idx(node) < an.anRenumNew.size() ? an.anRenumNew[Idx(node)] : 0;
  RunFault f = FaultAt(m, in, state, an, solverNode);
  // A nonzero entry names the element whose axes the node's equations use, as BuildLinkElements
  // records for joint link nodes; dof is then no global direction and Direction stays unset.
  const bool globalAxes = Idx(solverNode) >= an.anNodeFrame.size() || an.anNodeFrame[Idx(solverNode)] == 0;
  if (globalAxes && dof >= 1 && dof <= 6) f.Direction = dof;
  return f;
}

RunFault UnbalancedFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                         const SectionRows& rows, const EquilibriumCheck& check) {
  // The order of the tests decides what is reported: an unfinished solve first, then a failing
  // total, which belongs to no node and so passes 0, and only then a single node.
  if (check.SolveUnfinished()) return UnfinishedFault(m, in, state, an, rows, check.RemainingElement);
  if (check.TotalFails()) {
    RunFault f = FaultAt(m, in, state, an, 0);
    f.TotalDirection = check.WorstTotalDof;
    NameStiffMember(StiffMemberNear(an, rows, 0), f);
    return f;
  }
  const bool rounding = check.NodeExcess > 1;
  const std::int32_t node = rounding ? check.WorstNode : check.WorstShareNode;
  RunFault f = FaultAt(m, in, state, an, node);
  f.Direction = rounding ? check.WorstDof : check.WorstShareDof;
  NameStiffMember(StiffMemberNear(an, rows, node), f);
  return f;
}

// Tests run from the most specific place to the plainest. Joint and pin texts use Node as well, so
// testing Node first would hide them. A member number outside the outline falls through to the
// later cases.
std::string FaultPlaceText(const RunFault& f) {
  if (f.Member >= 1 && Idx(f.Member) < f.Outline.MemberEnds.size()) {
    const int start = f.Outline.MemberEnds[Idx(f.Member)][0];
    return "構造要素(" + No(f.Member) + ")の節点No" + No(start) + "から" + No(f.Segment) + "/" + No(f.Segments) + "の分割点";
  }
  if (f.Joint >= 1) return "接合条件(" + No(f.Joint) + ")の節点No" + No(f.Node) + "のリンク";
  if (f.PinLink) return "節点No" + No(f.Node) + "のピン支持のリンク";
  if (f.Node >= 1) return "節点No" + No(f.Node);
  return {};
}

std::string DirectionText(int dof) {
  static const std::array<const char*, 6> kNames{"Ｘ方向", "Ｙ方向", "Ｚ方向", "Ｘ軸回りの回転", "Ｙ軸回りの回転", "Ｚ軸回りの回転"};
  return dof >= 1 && dof <= 6 ? kNames[static_cast<std::size_t>(dof - 1)] : std::string();
}

}  // namespace frame
