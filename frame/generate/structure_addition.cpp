/*
 * Prepares a second structure and merges it into the model. An AddStructure comes either from a
 * data file, converted to the model's units, or from the display group of a model; it can then be
 * turned or mirrored before MergeAddedStructure places it. The merge works on a copy: it moves the
 * nodes, matches them with existing nodes and members, appends nodes, members, loads, materials
 * and joints, cuts members at nodes and only then replaces the target. nodeMap and modelNo carry
 * the node correspondence through all of these steps.
 */
#include "frame/generate/structure_addition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/member_compaction.h"
#include "frame/document/unit_factors.h"
#include "frame/files/model_files.h"
#include "frame/generate/topology.h"
#include "frame/input/unit_change.h"

namespace frame {

namespace {

constexpr char kSupportFree[] = "自由";
constexpr char kFullRestraint[] = "全拘束";

// The format version from the name's last two characters: "12", "11",
// "10", or "9S" .. "7P" (the leading digits).
int FileVersion(const std::string& fileName) {
  // Names too short to hold a version give 0, which the caller refuses just like any number
  // outside 7 to 12.
  if (fileName.size() < 2) return 0;
  return static_cast<int>(basic::Val(fileName.substr(fileName.size() - 2)));
}

// Drops members that do not join two different nodes of the structure,
// with their loads.
void DropBrokenMembers(ModelTables& m) {
  // The predicate says which members stay. Later code indexes node tables by member ends without
  // checks, so both ways of making an AddStructure must pass through here.
  CompactMembers(m, [&m](int e) {
    const ElemRecord& r = m.Elems.Rec[e];
    return r.StartNode >= 1 && r.EndNode >= 1 && r.StartNode <= m.Nodes.Count && r.EndNode <= m.Nodes.Count &&
           r.StartNode != r.EndNode;
  });
}

// Must run after broken members are dropped, or UsedMat would list materials nobody uses. UsedMat
// holds each number once, in order of first use, and the placement check and the material copy
// both walk it.
void FillDerived(AddStructure& add) {
  add.UsedMat.clear();
  for (int e = 1; e <= add.Model.Elems.Count; ++e) {
    const int mat = add.Model.Elems.Rec[e].Material;
    if (std::find(add.UsedMat.begin(), add.UsedMat.end(), mat) == add.UsedMat.end()) add.UsedMat.push_back(mat);
  }
  add.MaxAccel = 0;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const LoadPatternRecord& r = add.Model.Patterns.Rec[p];
    add.MaxAccel = std::max({add.MaxAccel, std::abs(r.GX), std::abs(r.GY), std::abs(r.GZ)});
  }
}

// Rounds to nine decimals so that sums can match stored coordinates exactly: 0.1 + 0.2 gives
// 0.30000000000000004 and comes back as 0.3.
double Round9(double v) { return std::floor(v * 1e9 + 0.5) / 1e9; }

// The ends index the node table directly, so both must be valid node numbers.
bool OnMember(const ModelTables& m, int member, const NodeRecord& p, double tol) {
  const NodeRecord& a = m.Nodes.Rec[m.Elems.Rec[member].StartNode];
  const NodeRecord& b = m.Nodes.Rec[m.Elems.Rec[member].EndNode];
  return geometry::PointOnLineTest(a.X, a.Y, a.Z, b.X, b.Y, b.Z, p.X, p.Y, p.Z, tol) == 1;
}

}  // namespace

AddStructure ReadStructureForAddition(const FrameModel& into, const std::string& folder, const std::string& fileName) {
  const int version = FileVersion(fileName);
  // The version alone picks the reader: 10 to 12 the current one, 7 to 9 the old one. Anything
  // else throws before the file is read.
  ModelReader reader = ModelReader::None;
  if (version >= 10 && version <= 12) reader = ModelReader::Current;
  if (version >= 7 && version <= 9) reader = ModelReader::Old;
  if (reader == ModelReader::None) throw std::runtime_error("not a data file of versions 7 to 12: " + fileName);
  LoadedModel loaded = ReadModelFile(into, reader, folder, fileName);

  // Every dimensioned value into the model's force and length units; the
  // masses into its mass unit.
  FrameModel convert;
  convert.Model = std::move(loaded.Model);
  // Starts from the file's own codes and replaces only force and length, so its other unit codes
  // stay as they are.
  UnitCodes to = convert.Model.Units;
  to.Force = into.Model.Units.Force;
  to.Length = into.Model.Units.Length;
  const UnitChangeOutcome outcome = ChangeUnits(convert, to);
  // No change is also the result when the units already agree, so it is an error only if the codes
  // still differ afterwards.
  if (!outcome.Changed && convert.Model.Units != to) throw std::runtime_error(outcome.Failure);
  ModelTables& m = convert.Model;
  if (m.MassInNewton != into.Model.MassInNewton) {
    // Multiplies by kGravity to turn masses into weights and divides by it for the reverse; equal
    // settings skip the step.
    const double f = into.Model.MassInNewton ? kGravity : 1 / kGravity;
    for (int i = 1; i <= m.Nodes.Count; ++i) m.Nodes.Rec[i].Mass *= f;
    m.MassInNewton = into.Model.MassInNewton;
  }
  DropBrokenMembers(m);

  AddStructure add;
  // Either slash ends the folder part, and a bare name is kept whole.
  const std::size_t cut = fileName.find_last_of("\\/");
  add.SourceFolder = folder;
  add.SourceFileName = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
  add.Model = std::move(m);
  FillDerived(add);
  return add;
}

AddStructure StructureFromDisplayGroup(const ModelTables& model, bool groupActive,
                                       const std::vector<std::int16_t>& nodeInGroup,
                                       const std::vector<std::int16_t>& elemInGroup) {
  // With no active group everything belongs to it. With one, an index past the end of the list
  // counts as outside.
  const auto inGroup = [groupActive](const std::vector<std::int16_t>& v, int i) {
    return !groupActive || (i < static_cast<int>(v.size()) && v[i] == 1);
  };
  AddStructure add;
  add.Model = model;
  ModelTables& m = add.Model;
  // Old node number to new one, with 0 for nodes outside the group. If only nodes 2 and 5 are in
  // it, they become 1 and 2.
  std::vector<int> newNo(static_cast<std::size_t>(model.Nodes.Count) + 1, 0);
  int n = 0;
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    if (!inGroup(nodeInGroup, i)) continue;
    newNo[i] = ++n;
    // Reads from model, not from m, because the packed rows in m overwrite lower slots as the loop
    // goes on.
    m.Nodes.Rec[n] = model.Nodes.Rec[i];
    // Index 0 stands for the working loads, so they are packed along with the stored patterns.
    for (int p = 0; p <= kMaxLoadPatterns; ++p) {
      const PatternLoads& from = p == 0 ? model.PLoadWork.Loads : model.Patterns.Rec[p].Loads;
      PatternLoads& to = p == 0 ? m.PLoadWork.Loads : m.Patterns.Rec[p].Loads;
      to.PointLoad[n] = from.PointLoad[i];
      to.MomentLoad[n] = from.MomentLoad[i];
    }
  }
  // Clears the slots behind the packed nodes, which still hold the copied originals and their
  // loads.
  for (int i = n + 1; i <= model.Nodes.Count; ++i) {
    m.Nodes.Rec[i] = NodeRecord{};
    ForEachPatternLoads(m, [i](PatternLoads& l) {
      l.PointLoad[i] = {};
      l.MomentLoad[i] = {};
    });
  }
  m.Nodes.Count = static_cast<std::int16_t>(n);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    ElemRecord& r = m.Elems.Rec[e];
    // The ends are still old numbers here, so they are tested against the original node count
    // before they index newNo.
    const bool keep = inGroup(elemInGroup, e) && r.StartNode >= 1 && r.EndNode >= 1 &&
                      r.StartNode <= model.Nodes.Count && r.EndNode <= model.Nodes.Count;
    // An end of 0 marks the member for DropBrokenMembers. A member in the group with one end
    // outside gets that 0 from newNo and goes as well.
    r.StartNode = keep ? static_cast<std::int16_t>(newNo[r.StartNode]) : 0;
    r.EndNode = keep ? static_cast<std::int16_t>(newNo[r.EndNode]) : 0;
  }
  DropBrokenMembers(m);
  // Joints and trapezoid sets whose nodes are all in the group come along.
  int j = 0;
  for (int k = 1; k <= model.Joints.Count; ++k) {
    const JointRecord& r = model.Joints.Rec[k];
    if (r.Node1 < 1 || r.Node2 < 1 || r.Node1 > model.Nodes.Count || r.Node2 > model.Nodes.Count) continue;
    if (newNo[r.Node1] == 0 || newNo[r.Node2] == 0) continue;
    // Packing reads the untouched original, so writing row j cannot disturb a joint still to be
    // visited.
    m.Joints.Rec[++j] = r;
    m.Joints.Rec[j].Node1 = static_cast<std::int16_t>(newNo[r.Node1]);
    m.Joints.Rec[j].Node2 = static_cast<std::int16_t>(newNo[r.Node2]);
  }
  m.Joints.Count = static_cast<std::int16_t>(j);
  ForEachPatternLoads(m, [&](PatternLoads& l) {
    int t = 0;
    for (int k = 1; k <= l.TrapCount; ++k) {
      // Copied before any write. Packing in place works because t never passes k, and the count
      // changes only after the loop.
      const auto nodes = l.TrapNodes[k];
      const bool ok = nodes[0] >= 1 && nodes[1] >= 1 && nodes[0] <= model.Nodes.Count &&
                      nodes[1] <= model.Nodes.Count && newNo[nodes[0]] && newNo[nodes[1]];
      if (!ok) continue;
      ++t;
      l.TrapValues[t] = l.TrapValues[k];
      l.TrapNodes[t] = {static_cast<std::int16_t>(newNo[nodes[0]]), static_cast<std::int16_t>(newNo[nodes[1]])};
    }
    l.TrapCount = static_cast<std::int16_t>(t);
  });
  FillDerived(add);
  return add;
}

std::optional<AddRefusal> AddSizeRefusal(const ModelTables& model, const AddStructure& add) {
  if (add.Model.Nodes.Count < 1) return AddRefusal{"構造データがありません．", "構造追加用既存データ読込"};
  // Counts every added node, even those that would merge, and requires the total to stay below the
  // limit, not just reach it.
  if (model.Nodes.Count + add.Model.Nodes.Count >= kMaxNodes) {
    return AddRefusal{"節点数が制限を越えるのでこのデータは追加処理ができません．", "節点数チェック"};
  }
  if (model.Elems.Count + add.Model.Elems.Count >= kMaxElems) {
    return AddRefusal{"要素数が制限を越えるのでこのデータは追加処理ができません．", "要素数チェック"};
  }
  return std::nullopt;
}

void RotateAddStructure(AddStructure& add, double theta, double& rotSum) {
  NodeTable& nodes = add.Model.Nodes;
  if (nodes.Count >= 1) {
    // The pivot is node 1, which itself stays put; Z is not touched.
    const double cx = nodes.Rec[1].X, cy = nodes.Rec[1].Y;
    for (int i = 2; i <= nodes.Count; ++i) {
      NodeRecord& r = nodes.Rec[i];
      const double dx = r.X - cx, dy = r.Y - cy;
      const double radius = std::sqrt(dx * dx + dy * dy);
      // A node straight above or below the pivot has no plan direction and does not move.
      if (radius <= 0) continue;
      double x = dx, y = dy;
      const double a = geometry::GetAngleXY2(x, y) + theta;
      r.X = geometry::CosDeg(a) * radius + cx;
      r.Y = geometry::SinDeg(a) * radius + cy;
    }
  }
  // The caller keeps this sum and hands it on as placement.RotSum, which corrects the angles of
  // vertical members. 350 + 20 becomes 10; one correction is enough while theta stays within a
  // full turn.
  rotSum += theta;
  if (rotSum >= 360) rotSum -= 360;
  if (rotSum <= -360) rotSum += 360;
}

void MirrorAddStructure(AddStructure& add, int index) {
  // Changes the sign of Y for index 0 and of X otherwise, so the mirror line passes through the
  // origin and not through node 1.
  for (int i = 1; i <= add.Model.Nodes.Count; ++i) {
    NodeRecord& r = add.Model.Nodes.Rec[i];
    (index == 0 ? r.Y : r.X) = -(index == 0 ? r.Y : r.X);
  }
}

std::optional<AddRefusal> AddPlacementRefusal(const ModelTables& model, const AddStructure& add,
                                              const AddPlacement& placement) {
  for (const int mat : add.UsedMat) {
    // Both bounds are needed because the offset may be negative. With material 3, an offset of -3
    // gives 0 and is refused.
    if (mat + placement.MatOffset > kMaxMaterials || mat + placement.MatOffset < 1) {
      return AddRefusal{"材料番号オフセットが過大で追加処理ができません．", "材料番号チェック"};
    }
  }
  // The target node matters only in PlaceMode 0; the other modes use placement.Target as it
  // stands.
  if (placement.PlaceMode == 0 && (placement.TargetNode < 1 || placement.TargetNode > model.Nodes.Count)) {
    return AddRefusal{"配置先の節点番号に不正があります．", "配置節点チェック"};
  }
  if (placement.BaseNode < 1 || placement.BaseNode > add.Model.Nodes.Count) {
    return AddRefusal{"基準節点の番号に不正があります．", "基準節点チェック"};
  }
  if (auto size = AddSizeRefusal(model, add)) return size;
  return std::nullopt;
}

std::optional<AddRefusal> MergeAddedStructure(ModelTables& target, const AddStructure& add,
                                              const AddPlacement& placement) {
  // Repeated here so that the base node, target node and material numbers are in range before they
  // index any table.
  if (auto refusal = AddPlacementRefusal(target, add, placement)) return refusal;
  constexpr char kTitle[] = "構造追加";
  const AddRefusal tooMany{"追加後の節点・要素・接合・台形荷重の数が制限を越えるので追加処理ができません．", kTitle};
  // Every later refusal just returns and lets this half-changed copy go.
  ModelTables m = target;
  const ModelTables& a = add.Model;
  const int n0 = m.Nodes.Count, e0 = m.Elems.Count;
  const double tol = LengthFactor(m.Units.Length) * 0.001;

  // Moved positions.
  const NodeRecord& base = a.Nodes.Rec[placement.BaseNode];
  std::array<double, 3> t = placement.Target;
  if (placement.PlaceMode == 0) {
    const NodeRecord& tn = m.Nodes.Rec[placement.TargetNode];
    t = {tn.X, tn.Y, tn.Z};
  }
  const int an = a.Nodes.Count;
  std::vector<NodeRecord> moved(static_cast<std::size_t>(an) + 1);
  std::vector<int> nodeMap(static_cast<std::size_t>(an) + 1, 0);
  for (int i = 1; i <= an; ++i) {
    const NodeRecord& r = a.Nodes.Rec[i];
    moved[i] = r;
    // The base node lands on the target and the others keep their offset from it: base X 2, target
    // X 10 and node X 5 give 13.
    moved[i].X = Round9(r.X + t[0] - base.X);
    moved[i].Y = Round9(r.Y + t[1] - base.Y);
    moved[i].Z = Round9(r.Z + t[2] - base.Z);
    if (!placement.KeepSupports) moved[i].SupportKind = kSupportFree;
  }
  // Existing node at exactly the same point (the highest such node), else
  // the lowest existing member the node lies on.
  for (int i = 1; i <= an; ++i) {
    // nodeMap is positive for an existing node, negative for an existing member and 0 for neither.
    // The node test is exact and relies on Round9; only the member test has a tolerance.
    for (int k = 1; k <= n0; ++k) {
      const NodeRecord& r = m.Nodes.Rec[k];
      if (r.X == moved[i].X && r.Y == moved[i].Y && r.Z == moved[i].Z) nodeMap[i] = k;
    }
    for (int c = 1; c <= e0 && nodeMap[i] == 0; ++c) {
      if (OnMember(m, c, moved[i], tol)) nodeMap[i] = -c;
    }
  }
  // Added members that would repeat an existing one are dropped.
  std::vector<int> keptElems;
  for (int e = 1; e <= a.Elems.Count; ++e) {
    // The ends index nodeMap unchecked, which holds because DropBrokenMembers has removed members
    // with invalid ends.
    const int s = a.Elems.Rec[e].StartNode, en = a.Elems.Rec[e].EndNode;
    const int ms = nodeMap[s], me = nodeMap[en];
    bool drop = false;
    for (int c = 1; c <= e0 && !drop; ++c) {
      const int sc = m.Elems.Rec[c].StartNode, ec = m.Elems.Rec[c].EndNode;
      // A member repeats c if it joins the same nodes in either direction, runs from an end of c
      // to a point on c, or has both ends on c.
      if (ms > 0 && me > 0 && ((ms == sc && me == ec) || (ms == ec && me == sc))) drop = true;
      if (me == -c && (ms == sc || ms == ec)) drop = true;
      if (ms == -c && (me == sc || me == ec)) drop = true;
      if (ms == -c && me == -c) drop = true;
    }
    // Its ends lie on two different members. An existing node on the line between them means that
    // the members there already cover this stretch.
    if (!drop && ms < 0 && me < 0) {
      for (int k = 1; k <= n0 && !drop; ++k) {
        const NodeRecord& p = m.Nodes.Rec[k];
        drop = geometry::PointOnLineTest(moved[s].X, moved[s].Y, moved[s].Z, moved[en].X, moved[en].Y, moved[en].Z,
                                         p.X, p.Y, p.Z, tol) == 1;
      }
    }
    if (!drop) keptElems.push_back(e);
  }
  // Node numbers in the model: merged ones name the existing node.
  std::vector<int> modelNo(static_cast<std::size_t>(an) + 1, 0);
  std::vector<bool> merged(static_cast<std::size_t>(an) + 1, false);
  int keptNodes = 0;
  for (int i = 1; i <= an; ++i) {
    // With 100 existing nodes, if added node 1 matches node 40 and nodes 2 and 3 match none,
    // modelNo is 40, 101, 102. Without MergeNodes, node 1 gets a number of its own too.
    if (placement.MergeNodes && nodeMap[i] > 0) {
      merged[i] = true;
      modelNo[i] = nodeMap[i];
      // A merged node passes its support on to the existing node, overwriting the one there.
      if (placement.KeepSupports) m.Nodes.Rec[nodeMap[i]].SupportKind = moved[i].SupportKind;
    } else {
      modelNo[i] = n0 + ++keptNodes;
    }
  }
  // Tested before any row is appended, so the writes below stay inside the tables.
  if (n0 + keptNodes > kMaxNodes || e0 + static_cast<int>(keptElems.size()) > kMaxElems) return tooMany;

  const int current = m.Patterns.Current;
  // Applies f to each stored pattern and once more to the working loads, fed from the added
  // structure's pattern of the same number as the current one. Without the second call the working
  // loads would miss the addition.
  const auto eachPattern = [&](auto&& f) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) f(a.Patterns.Rec[p].Loads, m.Patterns.Rec[p].Loads);
    if (current >= 1 && current <= kMaxLoadPatterns) f(a.Patterns.Rec[current].Loads, m.PLoadWork.Loads);
  };
  for (int i = 1; i <= an; ++i) {
    // A merged node keeps the existing node's position, mass and loads; the added node's own are
    // not taken over.
    if (merged[i]) continue;
    const int k = modelNo[i];
    m.Nodes.Rec[k] = moved[i];
    if (placement.KeepLoads) {
      eachPattern([&](const PatternLoads& from, PatternLoads& to) {
        to.PointLoad[k] = from.PointLoad[i];
        to.MomentLoad[k] = from.MomentLoad[i];
      });
    }
  }
  m.Nodes.Count = static_cast<std::int16_t>(n0 + keptNodes);
  int e = e0;
  for (const int src : keptElems) {
    const ElemRecord& r = a.Elems.Rec[src];
    ElemRecord& to = m.Elems.Rec[++e];
    to.StartNode = static_cast<std::int16_t>(modelNo[r.StartNode]);
    to.EndNode = static_cast<std::int16_t>(modelNo[r.EndNode]);
    to.Material = static_cast<std::int16_t>(r.Material + placement.MatOffset);
    // Tests the plan coordinates exactly. Nodes in one vertical line go through the same
    // arithmetic in RotateAddStructure, so they are still equal after a turn.
    const NodeRecord& p = a.Nodes.Rec[r.StartNode];
    const NodeRecord& q = a.Nodes.Rec[r.EndNode];
    // The turn about Z turns only the axes of vertical members.
    to.Angle = p.X == q.X && p.Y == q.Y ? r.Angle + placement.RotSum : r.Angle;
    if (placement.KeepLoads) {
      eachPattern([&](const PatternLoads& from, PatternLoads& l) { l.DistLoad[e] = from.DistLoad[src]; });
    }
  }
  m.Elems.Count = static_cast<std::int16_t>(e);
  if (placement.KeepLoads) {
    // The lambda can leave only itself, so the flag carries the overflow out to the refusal below.
    bool fits = true;
    eachPattern([&](const PatternLoads& from, PatternLoads& to) {
      // Counts all incoming sets, including those the loop may skip, so the limit holds whatever
      // is copied.
      if (to.TrapCount + from.TrapCount > kMaxTrapezoids) {
        fits = false;
        return;
      }
      for (int k = 1; k <= from.TrapCount; ++k) {
        const auto nodes = from.TrapNodes[k];
        if (nodes[0] < 1 || nodes[1] < 1 || nodes[0] > an || nodes[1] > an) continue;
        const int slot = ++to.TrapCount;
        // modelNo leads to the existing node where one was merged, so a set can span both
        // structures.
        to.TrapNodes[slot] = {static_cast<std::int16_t>(modelNo[nodes[0]]), static_cast<std::int16_t>(modelNo[nodes[1]])};
        to.TrapValues[slot] = from.TrapValues[k];
      }
    });
    if (!fits) return tooMany;
  }
  // Material rows go only into rows the model has not defined.
  for (const int mat : add.UsedMat) {
    const MaterialRecord& from = a.Materials.Rec[mat];
    MaterialRecord& to = m.Materials.Rec[mat + placement.MatOffset];
    // Where the model already defines the row, the added members take on the model's material.
    if (!from.SectionName.empty() && to.SectionName.empty()) to = from;
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    LoadPatternRecord& to = m.Patterns.Rec[p];
    const LoadPatternRecord& from = a.Patterns.Rec[p];
    // A pattern named in the model keeps its own settings, although loads may have been added to
    // it above.
    if (!to.Name.empty()) continue;
    to.Name = from.Name;
    to.Comments = from.Comments;
    to.SafetyClass = from.SafetyClass;
    to.GX = from.GX;
    to.GY = from.GY;
    to.GZ = from.GZ;
    to.InclinedBasis = from.InclinedBasis;
    // The working copy of the current pattern must follow the stored one.
    if (p == current) m.PLoadWork.InclinedBasis = from.InclinedBasis;
  }
  // Joints of the added structure between nodes that stay its own.
  std::vector<JointRecord> newJoints;
  for (int k = 1; k <= a.Joints.Count; ++k) {
    const JointRecord& r = a.Joints.Rec[k];
    // A joint with a merged node is left out, since that node now belongs to the existing frame.
    if (r.Node1 < 1 || r.Node2 < 1 || r.Node1 > an || r.Node2 > an || merged[r.Node1] || merged[r.Node2]) continue;
    JointRecord j = r;
    j.Node1 = static_cast<std::int16_t>(modelNo[r.Node1]);
    j.Node2 = static_cast<std::int16_t>(modelNo[r.Node2]);
    j.X = m.Nodes.Rec[j.Node1].X;
    j.Y = m.Nodes.Rec[j.Node1].Y;
    j.Z = m.Nodes.Rec[j.Node1].Z;
    // A frame that names a member would use the added structure's numbering, which does not hold
    // in the model.
    if (j.ReferenceFrame != kGlobalFrame) j.ReferenceFrame = kGlobalFrame;
    newJoints.push_back(j);
  }
  const auto rigidJoint = [&m](int n1, int n2) {
    JointRecord j;
    j.Node1 = static_cast<std::int16_t>(n1);
    j.Node2 = static_cast<std::int16_t>(n2);
    j.X = m.Nodes.Rec[n1].X;
    j.Y = m.Nodes.Rec[n1].Y;
    j.Z = m.Nodes.Rec[n1].Z;
    j.PositionConstraint = kFullRestraint;
    j.RotationConstraint = kFullRestraint;
    j.ReferenceFrame = kGlobalFrame;
    return j;
  };
  // A node kept apart at an existing node's point meets it rigidly.
  for (int i = 1; i <= an; ++i) {
    // Happens only without MergeNodes: nodeMap found a match, but the node kept its own number.
    if (nodeMap[i] > 0 && !merged[i]) newJoints.push_back(rigidJoint(nodeMap[i], modelNo[i]));
  }
  // Members cut at every node strictly between their ends.
  std::vector<int> origin;
  // From here on, member numbers have changed. origin leads back to the number before the cut, and
  // a value above e0 marks a piece of an added member.
  if (!CutMembersAtNodes(m, tol, &origin)) return tooMany;
  // Without merging, the structure meets an existing member it stands on
  // through a twin of the node that cut the member and a rigid joint.
  if (!placement.MergeNodes) {
    // The size test keeps the lookup inside origin.
    const auto added = [&origin, e0](int el) { return el < static_cast<int>(origin.size()) && origin[el] > e0; };
    for (int i = 1; i <= an; ++i) {
      // Only nodes that lie on an existing member need a twin; matches at a node have their rigid
      // joint already.
      if (nodeMap[i] >= 0) continue;
      const int k = modelNo[i];
      // Without an added member at k, a twin would be a loose node, so none is made.
      bool used = false;
      for (int el = 1; el <= m.Elems.Count; ++el) {
        used = used || (added(el) && (m.Elems.Rec[el].StartNode == k || m.Elems.Rec[el].EndNode == k));
      }
      if (!used) continue;
      if (m.Nodes.Count >= kMaxNodes) return tooMany;
      const int twin = ++m.Nodes.Count;
      // Starts blank and takes only position and support from k. Mass stays with k and is not
      // counted twice.
      m.Nodes.Rec[twin] = NodeRecord{};
      m.Nodes.Rec[twin].X = m.Nodes.Rec[k].X;
      m.Nodes.Rec[twin].Y = m.Nodes.Rec[k].Y;
      m.Nodes.Rec[twin].Z = m.Nodes.Rec[k].Z;
      m.Nodes.Rec[twin].SupportKind = m.Nodes.Rec[k].SupportKind;
      for (int el = 1; el <= m.Elems.Count; ++el) {
        if (!added(el)) continue;
        ElemRecord& r = m.Elems.Rec[el];
        // Only added members move to the twin. If added node 101 cuts old member 7, both pieces of
        // 7 stay on 101, the added members go to the twin, and the rigid joint ties the two.
        if (r.StartNode == k) r.StartNode = static_cast<std::int16_t>(twin);
        if (r.EndNode == k) r.EndNode = static_cast<std::int16_t>(twin);
      }
      newJoints.push_back(rigidJoint(k, twin));
    }
  }
  // Checked once all joints are known, since the twins add more of them.
  if (m.Joints.Count + static_cast<int>(newJoints.size()) > kMaxJoints) return tooMany;
  for (const JointRecord& j : newJoints) m.Joints.Rec[++m.Joints.Count] = j;
  // Comes after the cut and the twins, because pieces that join the same two nodes appear only
  // then.
  DropDuplicateMembers(m);
  target = std::move(m);
  return std::nullopt;
}

}  // namespace frame
