/*
 * Numbers and fills the analysis arrays from the input model, and traces an analysis node back to
 * that model. SizeAnalysisModel counts first; its segment count, pin list and joint list fix where
 * the node blocks start, so the builders and NodePlaceOf depend on the same CalcRun and an
 * unchanged model. Input nodes come before pin links and segments, which read their coordinates
 * back from the arrays. BuildAnalysisModel keeps this order; numbers out of range leave it as
 * exceptions, a model without support as a false return.
 */
#include "frame/analysis/analysis_build.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/local_axes.h"
#include "common/geometry/space_geometry.h"
#include "frame/analysis/analysis_loads.h"
#include "frame/analysis/analysis_supports.h"

namespace frame {
namespace {

std::string MemberName(int e) { return "member " + std::to_string(e); }

// The member record with its nodes and material checked against the model.
const ElemRecord& CheckedMember(const ModelTables& m, int e) {
  if (e < 1 || e > m.Elems.Count) throw std::out_of_range(MemberName(e) + " is not a member of the model");
  const ElemRecord& el = m.Elems.Rec[e];
  // Later steps index the node arrays with both ends unchecked and rely on this test.
  for (int node : {static_cast<int>(el.StartNode), static_cast<int>(el.EndNode)}) {
    if (node < 1 || node > m.Nodes.Count) {
      throw std::out_of_range(MemberName(e) + ": node " + std::to_string(node) + " is not a node of the model");
    }
  }
  // Material 0 passes: such a member stays one uncut element with section 0.
  if (el.Material < 0 || el.Material > kMaxMaterials) {
    throw std::out_of_range(MemberName(e) + ": material " + std::to_string(el.Material) + " outside 1.." +
                            std::to_string(kMaxMaterials));
  }
  return el;
}

// The code angle of a member as the analysis uses it.
double MemberAngle(const ModelTables& m, const ElemRecord& el) {
  // Member segments and joint frames both take the angle from here, so a reversal turns them
  // together.
  return m.Materials.AngleReversal == 1 ? -el.Angle : el.Angle;
}

void SetNode(AnalysisModel& an, int node, double x, double y, double z) {
  if (node < 1 || node > an.anNodeCount) {
    throw std::out_of_range("analysis node " + std::to_string(node) + " outside 1.." +
                            std::to_string(an.anNodeCount));
  }
  const auto k = static_cast<std::size_t>(node);
  an.anNodeX[k] = x;
  an.anNodeY[k] = y;
  an.anNodeZ[k] = z;
}

// elem holds the last number used: the caller starts at 0 and the first element becomes 1. source
// keeps the input member, so a segment can be traced to it.
void AppendElem(AnalysisModel& an, int& elem, int a, int b, int section, double angle, int source) {
  ++elem;
  if (elem > an.anElemCount) {
    throw std::out_of_range("analysis element " + std::to_string(elem) + " outside 1.." +
                            std::to_string(an.anElemCount));
  }
  const auto k = static_cast<std::size_t>(elem);
  an.anElemNode[k] = {a, b};
  an.anElemSection[k] = section;
  an.anElemAngle[k] = angle;
  an.anElemSource[k] = source;
}

struct JointFrame {
  geometry::Vec3 x, y, z;
};

// The joint's frame: the global axes, or those of the member the reference
// text names ("部材座標:" and the member number).
JointFrame FrameOfJoint(const ModelTables& m, int joint) {
  const JointRecord& j = m.Joints.Rec[joint];
  geometry::Vec3 x{1, 0, 0};
  double theta = 0;
  if (j.ReferenceFrame != "全体座標") {
    // The five characters of "部材座標:" are skipped, so "部材座標:12" gives member 12; a number outside
    // the members is refused below.
    const int e = basic::CLng(basic::Val(basic::Mid(j.ReferenceFrame, 6)));
    if (e < 1 || e > m.Elems.Count) {
      throw std::out_of_range("joint " + std::to_string(joint) + ": reference \"" + j.ReferenceFrame +
                              "\" names no member of the model");
    }
    const ElemRecord& el = CheckedMember(m, e);
    const NodeRecord& a = m.Nodes.Rec[el.StartNode];
    const NodeRecord& b = m.Nodes.Rec[el.EndNode];
    x = geometry::NormalizeVec3({b.X - a.X, b.Y - a.Y, b.Z - a.Z});
    theta = MemberAngle(m, el);
  }
  JointFrame f;
  // The call at theta gives z; the same call turned back by 90 degrees gives y.
  f.y = engineering::CalcLocalAxes(x.x, x.y, x.z, theta - 90);
  f.z = engineering::CalcLocalAxes(x.x, x.y, x.z, theta);
  f.x = x;
  return f;
}

}  // namespace

// The counting, the segment building and NodePlaceOf share this test; if they differed, node
// numbers would shift. The range test stands first so that material 0 is not looked up.
bool IsSubdividedMember(const ModelTables& m, int e) {
  const int mt = m.Elems.Rec[e].Material;
  return mt >= 1 && mt <= kMaxMaterials && m.Materials.Rec[mt].TrussKind == 0 && m.Materials.AllTruss == 0;
}

bool IsEffectiveJoint(const JointRecord& joint) {
  return !(joint.PositionConstraint == "全可動" && joint.RotationConstraint == "全回転");
}

// With 10 input nodes and 6 segment nodes the joint links start at 17.
int FirstJointLinkNode(const ModelTables& m, const CalcRun& state) {
  return m.Nodes.Count + state.segmentNodeCount + 1;
}

// Two effective joints starting at 17 take 17 to 28, so the pin links start at 29.
int FirstPinLinkNode(const ModelTables& m, const CalcRun& state) {
  return FirstJointLinkNode(m, state) + 6 * static_cast<int>(state.effectiveJoints.size());
}

// A cut member has one element more than it has inner nodes: 5 members with 6 inner nodes in total
// fill elements 1 to 11, and the links start at 12.
int FirstLinkElem(const ModelTables& m, const CalcRun& state) {
  return m.Elems.Count + state.segmentNodeCount + 1;
}

AnalysisNodePlace NodePlaceOf(const ModelTables& m, const CalcInputs& in, const CalcRun& state, int node) {
  AnalysisNodePlace place;
  if (node < 1) return place;
  if (node <= m.Nodes.Count) {
    place.Node = node;
    return place;
  }
  const int firstJointLink = FirstJointLinkNode(m, state);
  if (node < firstJointLink) {
    int inner = node - m.Nodes.Count;  // 1-based among the segment nodes
    for (int e = 1; e <= m.Elems.Count; ++e) {
      if (!IsSubdividedMember(m, e)) continue;
      const int perMember = in.divisions - 1;
      // With 10 input nodes and 4 divisions, node 15 has inner 5: the first cut member takes 3,
      // and the remaining 2 is point 2 of 4 on the second.
      if (inner <= perMember) {
        place.Member = e;
        place.Segment = inner;
        place.Segments = in.divisions;
        return place;
      }
      inner -= perMember;
    }
    return place;
  }
  const int firstPinLink = FirstPinLinkNode(m, state);
  if (node < firstPinLink) {
    // Six consecutive numbers share one joint: offsets 0 to 5 give index 0, offset 7 gives index
    // 1.
    place.Joint = state.effectiveJoints.at(static_cast<std::size_t>((node - firstJointLink) / 6));
    place.Node = m.Joints.Rec[place.Joint].Node1;
    return place;
  }
  const auto pin = static_cast<std::size_t>(node - firstPinLink);
  if (pin < state.pinList.size()) {
    place.Node = state.pinList[pin];
    place.PinLink = true;
  }
  return place;
}

int InputNodeOf(const ModelTables& m, const CalcInputs& in, const CalcRun& state, int node) {
  const AnalysisNodePlace place = NodePlaceOf(m, in, state, node);
  if (place.Member == 0) return place.Node;
  const ElemRecord& el = m.Elems.Rec[place.Member];
  // Doubling the point keeps the test in integers: of 4 segments, point 2 gives 4 <= 4 and the
  // start node, point 3 gives 6 > 4 and the end node.
  return 2 * place.Segment <= place.Segments ? el.StartNode : el.EndNode;
}

void SetRunSigns(const SignSwitches& signs, CalcRun& state, AnalysisRunState& run) {
  const auto sign = [](int setting) { return setting == 1 ? -1 : 1; };
  run.runMySign = sign(signs.momentY);
  run.runMzSign = sign(signs.momentZ);
  run.runAxialSign = static_cast<std::int16_t>(sign(signs.axial));
  state.runAxialColourSign = sign(signs.axialColour);
}

void SizeAnalysisModel(const ModelTables& m, const CalcInputs& in, CalcRun& state, AnalysisModel& an) {
  if (in.divisions < 1) throw std::invalid_argument("divisions per member below 1");
  const int n0 = m.Nodes.Count;
  const int e0 = m.Elems.Count;

  state.segmentNodeCount = 0;
  for (int e = 1; e <= e0; ++e) {
    CheckedMember(m, e);
    if (IsSubdividedMember(m, e)) state.segmentNodeCount += in.divisions - 1;
  }
  state.pinList.clear();
  for (int i = 1; i <= n0; ++i) {
    if (IsPinSupportKind(m.Nodes.Rec[i].SupportKind)) state.pinList.push_back(i);
  }
  state.effectiveJoints.clear();
  for (int j = 1; j <= m.Joints.Count; ++j) {
    if (IsEffectiveJoint(m.Joints.Rec[j])) state.effectiveJoints.push_back(j);
  }

  const int s = state.segmentNodeCount;
  const int joints = static_cast<int>(state.effectiveJoints.size());
  const int pins = static_cast<int>(state.pinList.size());
  // For 10 nodes, 5 members, 6 segment nodes, 2 effective joints and 1 pin support: 10 + 6 + 12 +
  // 1 = 29 nodes and 5 + 6 + 24 + 1 = 36 elements.
  an.anNodeCount = n0 + s + 6 * joints + pins;
  an.anElemCount = e0 + s + 12 * joints + pins;
  an.anNodeTotal = an.anNodeCount;
  an.anElemTotal = an.anElemCount;
  an.Resize(an.anNodeCount, an.anElemCount);
  // Entries of an earlier run must not outlive it, even when this run ends
  // before its entries are built.
  an.anLoadEntryNode.assign(1, 0);
  an.anLoadEntryValue.assign(1, {});
  an.anSupportNode.assign(1, 0);
  an.anSupportFlag.assign(1, {});
  an.anSupportValue.assign(1, {});
  an.anSpinRestraint.clear();
  an.anSpringNode.assign(1, 0);
  an.anSpringK.assign(1, {});
  an.anSpringRhs.assign(1, {});
}

void BuildInputNodes(const ModelTables& m, const AnalysisRunState& run, AnalysisModel& an, double& massSum) {
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const NodeRecord& n = m.Nodes.Rec[i];
    SetNode(an, i, n.X, n.Y, n.Z);
    // AddNodeLoads assigns the node's load, so this step must come before the steps that add to
    // it.
    AddNodeLoads(m, i, run, an, massSum);
  }
}

void BuildJointLinkNodes(const ModelTables& m, const CalcInputs& in, const CalcRun& state, AnalysisModel& an) {
  const double d = in.linkOffset;
  int node = FirstJointLinkNode(m, state);
  // The order of the list and of the axes fixes the numbers; NodePlaceOf divides by six on that
  // basis.
  for (int joint : state.effectiveJoints) {
    const JointRecord& j = m.Joints.Rec[joint];
    const JointFrame f = FrameOfJoint(m, joint);
    for (const geometry::Vec3& axis : {f.x, f.y, f.z}) {
      SetNode(an, node++, j.X + d * axis.x, j.Y + d * axis.y, j.Z + d * axis.z);
    }
    for (const geometry::Vec3& axis : {f.x, f.y, f.z}) {
      SetNode(an, node++, j.X - d * axis.x, j.Y - d * axis.y, j.Z - d * axis.z);
    }
  }
}

void BuildPinLinkNodes(const ModelTables& m, const CalcInputs& in, const CalcRun& state, AnalysisModel& an) {
  const double d = in.linkOffset;
  int node = FirstPinLinkNode(m, state);
  for (int p : state.pinList) {
    const auto k = static_cast<std::size_t>(p);
    // Reads the input node's entry, so BuildInputNodes must have run. The distance to the node is
    // d times the square root of 3.
    SetNode(an, node++, an.anNodeX.at(k) + d, an.anNodeY.at(k) + d, an.anNodeZ.at(k) + d);
  }
}

void BuildMemberSegments(const ModelTables& m, const CalcInputs& in, const CalcRun& state,
                         const AnalysisRunState& run, AnalysisModel& an, double& massSum) {
  massSum = massSum * 1000;  // from here on in grams
  int segNode = m.Nodes.Count;
  int elem = 0;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& el = CheckedMember(m, e);
    const int a = el.StartNode;
    const int b = el.EndNode;
    const double theta = MemberAngle(m, el);
    std::vector<int> chain{a};
    if (IsSubdividedMember(m, e)) {
      const int n = in.divisions;
      const auto ka = static_cast<std::size_t>(a);
      const auto kb = static_cast<std::size_t>(b);
      for (int k = 1; k <= n - 1; ++k) {
        ++segNode;
        // Without this stop an extra segment node could overwrite a joint or pin link node, whose
        // number SetNode accepts as in range.
        if (segNode > m.Nodes.Count + state.segmentNodeCount) {
          throw std::logic_error("member segments differ from the counted segment nodes");
        }
        SetNode(an, segNode, (an.anNodeX[kb] - an.anNodeX[ka]) / n * k + an.anNodeX[ka],
                (an.anNodeY[kb] - an.anNodeY[ka]) / n * k + an.anNodeY[ka],
                (an.anNodeZ[kb] - an.anNodeZ[ka]) / n * k + an.anNodeZ[ka]);
        chain.push_back(segNode);
      }
    }
    chain.push_back(b);
    // Start 3, end 7 and inner nodes 11 and 12 give the elements 3-11, 11-12 and 12-7.
    for (std::size_t k = 1; k < chain.size(); ++k) AppendElem(an, elem, chain[k - 1], chain[k], el.Material, theta, e);
    LumpMemberLoads(m, e, chain, run, an, massSum);
  }
}

bool BuildAnalysisModel(const ModelTables& m, const CalcInputs& in, CalcRun& state, AnalysisModel& an,
                        AnalysisRunState& run) {
  SetRunSigns(in.signs, state, run);
  SizeAnalysisModel(m, in, state, an);
  double massSum = 0;
  BuildInputNodes(m, run, an, massSum);
  BuildJointLinkNodes(m, in, state, an);
  BuildPinLinkNodes(m, in, state, an);
  // Ending here leaves the member elements, their loads and the total mass unbuilt.
  if (!BuildSupports(m, state, an, run)) return false;
  BuildMemberSegments(m, in, state, run, an, massSum);
  SetTotalMass(massSum, state);
  // Comes last because it looks for segment nodes by their coordinates and adds to their loads.
  AddTrapezoidLoads(m, state, an);
  return true;
}

}  // namespace frame
