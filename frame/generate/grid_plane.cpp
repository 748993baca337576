/*
 * Copies or moves the nodes lying in one grid plane, together with what hangs on them. PlaneNodes
 * gives the plane as an ascending node list, and a node's position in that list is the common
 * index by which members, trapezoid sets and joints find their copied nodes. CopyGridPlane runs
 * CopyOnce once per span on a scratch model, handing the base node on from copy to copy, and
 * replaces the caller's model after the last one succeeds. MoveGridPlane changes coordinates in
 * place. CheckCopyPositions turns dialog distances into the plane-to-plane spans that copying
 * expects.
 */
#include "frame/generate/grid_plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/generate/generate_numbers.h"

namespace frame {

namespace {

constexpr char kFree[] = "自由";

// Binary search, so plane must be ascending, as PlaneNodes builds it. Gives the 0-based position,
// or -1 for a node outside the plane.
int PositionIn(const std::vector<int>& plane, int node) {
  const auto at = std::lower_bound(plane.begin(), plane.end(), node);
  return (at != plane.end() && *at == node) ? static_cast<int>(at - plane.begin()) : -1;
}

std::vector<int> PlaneMembers(const ModelTables& model, const std::vector<int>& plane) {
  std::vector<int> members;
  for (int e = 1; e <= model.Elems.Count; ++e) {
    const ElemRecord& r = model.Elems.Rec[e];
    // Both ends must lie in the plane; a member with the same node at both ends is left out.
    if (r.StartNode != r.EndNode && PositionIn(plane, r.StartNode) >= 0 && PositionIn(plane, r.EndNode) >= 0) {
      members.push_back(e);
    }
  }
  return members;
}

std::string Refused(const char* what) {
  return std::string("コピー後の") + what + "が最大数(999)を越えますので、コピーできません．";
}

// One copy of the plane through base at offset d; the refusal when a table
// would overflow.
std::optional<std::string> CopyOnce(ModelTables& model, const GridCopyParams& params, int base, double d,
                                    int& nextBase) {
  const int side = params.Side;
  // These lists are taken before anything is added, so the new nodes and members do not get copied
  // themselves. The plane holds at least the base node, which the use of front() relies on.
  const std::vector<int> plane = PlaneNodes(model, base, side);
  const std::vector<int> members = PlaneMembers(model, plane);
  double zmin = model.Nodes.Rec[plane.front()].Z;
  for (int n : plane) zmin = std::min(zmin, model.Nodes.Rec[n].Z);
  const bool loads = params.NoLoads == 0;
  const bool supports = params.NoSupports == 0;

  PatternLoads& work = model.PLoadWork.Loads;
  struct Trap {
    // Positions in plane, not node numbers, so that they index q directly once the copies exist.
    int a, c;
    std::array<double, 6> values;
  };
  std::vector<Trap> traps;
  for (int i = 1; i <= work.TrapCount; ++i) {
    const int a = PositionIn(plane, work.TrapNodes[i][0]);
    const int c = PositionIn(plane, work.TrapNodes[i][1]);
    if (a >= 0 && c >= 0) traps.push_back({a, c, work.TrapValues[i]});
  }
  const int j0 = model.Joints.Count;
  std::vector<int> copiedJoints;
  for (int j = 1; j <= j0; ++j) {
    const JointRecord& r = model.Joints.Rec[j];
    if (PositionIn(plane, r.Node1) >= 0 && PositionIn(plane, r.Node2) >= 0) copiedJoints.push_back(j);
  }
  int connecting = 0;
  if (params.MakeMembers == 1) {
    for (int n : plane) {
      // Must stay the same test as in the loop that makes the members, or the bound check below
      // counts wrongly. Side 2 is exempt because its plane is horizontal and skipping the lowest
      // nodes would drop members at random.
      if (!(params.SkipLowest == 1 && side != 2 && model.Nodes.Rec[n].Z <= zmin)) ++connecting;
    }
  }
  const int p = static_cast<int>(plane.size());
  // All table bounds are checked before the first write, since the code below increments the
  // counts without looking at them again.
  if (model.Nodes.Count + p > kMaxNodes) return Refused("節点数");
  if (model.Elems.Count + static_cast<int>(members.size()) + connecting > kMaxElems) return Refused("要素数");
  if (j0 + static_cast<int>(copiedJoints.size()) > kMaxJoints) return Refused("接合条件数");
  if (loads && work.TrapCount + static_cast<int>(traps.size()) > kMaxTrapezoids) return Refused("台形荷重数");

  std::array<double, 3> offset{};
  // Index 0, 1, 2 is X, Y, Z: side 0 with d = 3 shifts by (0, 3, 0).
  offset[side == 0 ? 1 : side == 1 ? 0 : 2] = d;
  const int current = model.Patterns.Current;
  std::vector<int> q(plane.size());
  for (std::size_t a = 0; a < plane.size(); ++a) {
    const int n = plane[a];
    const int copy = ++model.Nodes.Count;
    ClearNodeSlot(model, copy);
    const NodeRecord& from = model.Nodes.Rec[n];
    NodeRecord& to = model.Nodes.Rec[copy];
    to.X = from.X + offset[0];
    to.Y = from.Y + offset[1];
    to.Z = from.Z + offset[2];
    to.Mass = from.Mass;
    to.Flag = from.Flag;
    // Stays free when supports are not to be copied.
    to.SupportKind = kFree;
    if (supports) {
      to.SupportKind = from.SupportKind;
      model.Springs.K[copy] = model.Springs.K[n];
      model.RotSprings.K[copy] = model.RotSprings.K[n];
      model.Kyousei.Values[copy] = model.Kyousei.Values[n];
    }
    if (loads) {
      // The working loads are filled first because the loop below reads them at the copy's index
      // for the current pattern. The other patterns copy from their own record at the original
      // node.
      work.PointLoad[copy] = work.PointLoad[n];
      work.MomentLoad[copy] = work.MomentLoad[n];
      for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
        PatternLoads& pl = model.Patterns.Rec[pt].Loads;
        const PatternLoads& src = pt == current ? work : pl;
        pl.PointLoad[copy] = src.PointLoad[pt == current ? copy : n];
        pl.MomentLoad[copy] = src.MomentLoad[pt == current ? copy : n];
      }
    }
    q[a] = copy;
  }
  if (loads) {
    for (const Trap& t : traps) {
      const int i = ++work.TrapCount;
      // q turns the plane positions into the numbers of the copied nodes.
      work.TrapNodes[i] = {static_cast<std::int16_t>(q[static_cast<std::size_t>(t.a)]),
                           static_cast<std::int16_t>(q[static_cast<std::size_t>(t.c)])};
      work.TrapValues[i] = t.values;
    }
    if (current >= 1 && current <= kMaxLoadPatterns) {
      PatternLoads& pl = model.Patterns.Rec[current].Loads;
      // Count, nodes and values go over together so that the current pattern's record matches the
      // working table.
      pl.TrapCount = work.TrapCount;
      pl.TrapNodes = work.TrapNodes;
      pl.TrapValues = work.TrapValues;
    }
  }
  // Takes only nodes of the plane: for others PositionIn gives -1, which would index far outside
  // q. The members and joints passed here were selected on both ends.
  const auto copyOf = [&](int node) { return q[static_cast<std::size_t>(PositionIn(plane, node))]; };
  std::vector<std::pair<int, int>> memberCopies;  // plane member, its copy
  for (int e : members) {
    const int copy = ++model.Elems.Count;
    ClearMemberSlot(model, copy);
    ElemRecord& to = model.Elems.Rec[copy];
    // Takes over the whole record, including material and angle; just the two end nodes are
    // replaced afterwards.
    to = model.Elems.Rec[e];
    to.StartNode = static_cast<std::int16_t>(copyOf(to.StartNode));
    to.EndNode = static_cast<std::int16_t>(copyOf(to.EndNode));
    if (loads) {
      work.DistLoad[copy] = work.DistLoad[e];
      for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
        PatternLoads& pl = model.Patterns.Rec[pt].Loads;
        pl.DistLoad[copy] = pt == current ? work.DistLoad[copy] : pl.DistLoad[e];
      }
    }
    memberCopies.emplace_back(e, copy);
  }
  for (int j : copiedJoints) {
    JointRecord joint = model.Joints.Rec[j];
    joint.Node1 = static_cast<std::int16_t>(copyOf(joint.Node1));
    joint.Node2 = static_cast<std::int16_t>(copyOf(joint.Node2));
    // Node1 is already the copied node here, so the joint gets the coordinates of the new plane.
    const NodeRecord& at = model.Nodes.Rec[joint.Node1];
    joint.X = at.X;
    joint.Y = at.Y;
    joint.Z = at.Z;
    joint.FirstLinkElem = 0;
    // The axes of a plane member become those of its copy; no other member
    // touches the copied pair.
    std::string frameText = kGlobalFrame;
    for (const auto& [e, copy] : memberCopies) {
      // The whole text is compared, so member 1 does not match member 12. If member 7 was copied
      // to 42, the joint's frame changes from 7 to 42; without a match it stays global.
      if (joint.ReferenceFrame == std::string(kMemberFramePrefix) + std::to_string(e)) {
        frameText = std::string(kMemberFramePrefix) + std::to_string(copy);
      }
    }
    joint.ReferenceFrame = frameText;
    model.Joints.Rec[++model.Joints.Count] = joint;
  }
  if (params.MakeMembers == 1) {
    const double angle = Number(params.MemberAngle);
    for (std::size_t a = 0; a < plane.size(); ++a) {
      const int n = plane[a];
      if (params.SkipLowest == 1 && side != 2 && model.Nodes.Rec[n].Z <= zmin) continue;
      const int e = ++model.Elems.Count;
      ClearMemberSlot(model, e);
      ElemRecord& r = model.Elems.Rec[e];
      // Each connecting member runs from a plane node to that node's own copy, as plane and q
      // share their index.
      r.StartNode = static_cast<std::int16_t>(n);
      r.EndNode = static_cast<std::int16_t>(q[a]);
      r.Material = params.MemberMat;
      r.Angle = angle;
    }
  }
  const NodeRecord& b = model.Nodes.Rec[base];
  const double tx = b.X + offset[0], ty = b.Y + offset[1], tz = b.Z + offset[2];
  for (int k = 1; k <= model.Nodes.Count; ++k) {
    const NodeRecord& r = model.Nodes.Rec[k];
    // Exact comparison works because the copy's coordinates came from the same additions. The
    // lowest number wins, so a node that already stood at this place becomes the next base before
    // the new copy does.
    if (r.X == tx && r.Y == ty && r.Z == tz) {
      nextBase = k;
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

double AcrossPlane(const NodeRecord& node, int side) { return side == 0 ? node.Y : side == 1 ? node.X : node.Z; }

std::vector<int> PlaneNodes(const ModelTables& model, int base, int side) {
  std::vector<int> plane;
  if (base < 1 || base > model.Nodes.Count) return plane;
  const double c = AcrossPlane(model.Nodes.Rec[base], side);
  for (int k = 1; k <= model.Nodes.Count; ++k) {
    // Distance is measured from the base node, not from neighbour to neighbour, so the plane
    // cannot creep. Ascending k gives the order that PositionIn needs.
    if (std::abs(AcrossPlane(model.Nodes.Rec[k], side) - c) < kPlaneTolerance) plane.push_back(k);
  }
  return plane;
}

std::optional<std::string> CopyGridPlane(ModelTables& model, GridCopyParams& params) {
  int base = params.BaseNodeIndex + 1;
  if (base < 1 || base > model.Nodes.Count) return "基準節点がありません．";
  // CountIndex is the last span index, so 0 to 4 stands for one to five copies and keeps the
  // access to Spans in range.
  if (params.Side < 0 || params.Side > 2 || params.CountIndex < 0 || params.CountIndex > 4) {
    return "コピー条件が正しくありません．";
  }
  ModelTables work = model;
  std::string spanText;
  for (int r = 0; r <= params.CountIndex; ++r) {
    spanText = params.Spans[static_cast<std::size_t>(r)];
    const double d = Number(spanText);
    // A zero span would lay the copy on top of its plane.
    if (d == 0) return "コピー位置が０のものがあります．";
    int nextBase = base;
    if (std::optional<std::string> refusal = CopyOnce(work, params, base, d, nextBase)) return refusal;
    // Each span counts from the plane just made: spans 3 and 4 from Y = 0 give planes at Y = 3 and
    // Y = 7.
    base = nextBase;
  }
  // The model and params change only from here on, after every span has passed.
  model = std::move(work);
  params.SpanText = spanText;
  params.BaseNodeIndex = static_cast<std::int16_t>(base - 1);
  return std::nullopt;
}

std::optional<std::string> MoveGridPlane(ModelTables& model, const GridMoveParams& params) {
  const int base = params.BaseNodeIndex + 1;
  if (base < 1 || base > model.Nodes.Count) return "基準節点がありません．";
  const std::vector<int> plane = PlaneNodes(model, base, params.Side);
  const std::vector<int> members = PlaneMembers(model, plane);
  std::vector<bool> moved(plane.size(), false);
  moved[static_cast<std::size_t>(PositionIn(plane, base))] = true;
  // Passes repeat until one adds nothing, because member order is arbitrary. With base 1 and
  // members 5-6, 1-5, the first pass reaches node 5, the second node 6, and the third ends the
  // loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (int e : members) {
      const ElemRecord& r = model.Elems.Rec[e];
      const auto a = static_cast<std::size_t>(PositionIn(plane, r.StartNode));
      const auto c = static_cast<std::size_t>(PositionIn(plane, r.EndNode));
      if (moved[a] != moved[c]) {
        moved[a] = moved[c] = true;
        grew = true;
      }
    }
  }
  const double dx = Number(params.DistX), dy = Number(params.DistY), dz = Number(params.DistZ);
  // Coordinates change only after the selection is complete; members keep their node numbers and
  // follow.
  for (std::size_t a = 0; a < plane.size(); ++a) {
    if (!moved[a]) continue;
    NodeRecord& r = model.Nodes.Rec[plane[a]];
    r.X += dx;
    r.Y += dy;
    r.Z += dz;
  }
  return std::nullopt;
}

CopySpans CheckCopyPositions(const std::vector<double>& values, bool absolute) {
  CopySpans out;
  double sum = 0, sumAbs = 0;
  for (double v : values) {
    if (v == 0) {
      out.Refusal = "コピー位置が０のものがあります．";
      return out;
    }
    sum += v;
    sumAbs += std::abs(v);
  }
  // The two sums agree when all values have one sign: 3 and -2 give 1 against 5 and are refused.
  if (std::abs(sum) != sumAbs) {
    out.Refusal = "コピー位置は同じ方向に連続するように設定してください．";
    return out;
  }
  out.Spans = values;
  if (absolute) {
    // Positions 3, 7, 12 become spans 3, 4, 5. The first is already a distance from the base
    // plane, so the loop stops before index 0; an empty list does not enter it.
    for (std::size_t i = values.size(); i-- > 1;) out.Spans[i] = values[i] - values[i - 1];
  }
  // Two equal distances would lay one copy on top of the other.
  for (double s : out.Spans) {
    if (s == 0) {
      out.Refusal = "コピー位置が０のものがあります．";
      // A refused result carries no spans.
      out.Spans.clear();
      return out;
    }
  }
  return out;
}

}  // namespace frame
