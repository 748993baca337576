/*
 * Edits the model tables for nodes and members picked on the picture. The insert and crossing
 * edits share one path: AppendFreeNode adds the node at the end of the table, then SplitElement
 * cuts each member at it, which renumbers the members above. The add and insert functions do not
 * test the limits themselves, so the matching Check function has to be called first.
 * DeleteGridWall works the other way, removing members, then nodes, then joining what the wall had
 * split.
 */
#include "frame/picking/element_edits.h"

#include <cmath>
#include <vector>

#include "common/basic/string_functions.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/input/element_commands.h"
#include "frame/input/renumbering.h"

namespace frame {
namespace {

constexpr double kCrossTolerance = 0.001;
constexpr char kGridWallWord[] = "格子";

ModelPoint NodeAt(const ModelTables& model, int n) {
  const NodeRecord& r = model.Nodes.Rec[n];
  return {r.X, r.Y, r.Z};
}

std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

}  // namespace

int AppendFreeNode(ModelTables& model, ViewState& view, const ModelPoint& p) {
  const int n = model.Nodes.Count + 1;
  // The slot past the end is cleared before it is counted and filled, so values left there do not
  // show up in the new node.
  ClearNodeSlot(model, n);
  model.Nodes.Count = static_cast<std::int16_t>(n);
  NodeRecord& r = model.Nodes.Rec[n];
  r.X = p.X;
  r.Y = p.Y;
  r.Z = p.Z;
  view.GroupNodeIn[Slot(n)] = 1;
  return n;
}

void SplitElement(ModelTables& model, ViewState& view, int m, int n) {
  // The inserted copy at m loses its loads; both halves carry the member's.
  if (!InsertElem(model, view, m)) return;
  ForEachPatternLoads(model, [m](PatternLoads& loads) { loads.DistLoad[m] = loads.DistLoad[m + 1]; });
  // After the insert m and m + 1 are the same member twice; member 4 from node 2 to 7, split at
  // 12, becomes 4 from 2 to 12 and 5 from 12 to 7.
  model.Elems.Rec[m + 1].StartNode = static_cast<std::int16_t>(n);
  model.Elems.Rec[m].EndNode = static_cast<std::int16_t>(n);
}

std::optional<EditRefusal> CheckInsertLimits(const ModelTables& model) {
  const char* title = "節点挿入";
  if (model.Nodes.Count > kMaxNodes - 1) return EditRefusal{"最大節点数を越えますので、節点の挿入はできません", title};
  if (model.Elems.Count > kMaxElems - 1) return EditRefusal{"最大要素数を越えますので、節点の挿入はできません", title};
  return std::nullopt;
}

ModelPoint ElementMiddle(const ModelTables& model, int m) {
  const ModelPoint a = NodeAt(model, model.Elems.Rec[m].StartNode);
  const ModelPoint b = NodeAt(model, model.Elems.Rec[m].EndNode);
  return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

int InsertNodeOnElement(ModelTables& model, ViewState& view, int m, const ModelPoint& p) {
  const int n = AppendFreeNode(model, view, p);
  SplitElement(model, view, m, n);
  return n;
}

std::optional<ModelPoint> ElementCrossing(const ModelTables& model, int a, int b) {
  const ModelPoint a1 = NodeAt(model, model.Elems.Rec[a].StartNode), b1 = NodeAt(model, model.Elems.Rec[a].EndNode);
  const ModelPoint a2 = NodeAt(model, model.Elems.Rec[b].StartNode), b2 = NodeAt(model, model.Elems.Rec[b].EndNode);
  const auto meet = geometry::NearestPointsOfLines(a1.X, a1.Y, a1.Z, b1.X, b1.Y, b1.Z, a2.X, a2.Y, a2.Z, b2.X, b2.Y,
                                                   b2.Z, kCrossTolerance);
  if (meet.flag != 1) return std::nullopt;
  return ModelPoint{meet.X, meet.Y, meet.Z};
}

std::optional<EditRefusal> CheckCrossLimits(const ModelTables& model) {
  const char* title = "交差節点";
  if (model.Nodes.Count > kMaxNodes - 1) return EditRefusal{"最大節点数を越えますので、交差節点は作成できません", title};
  if (model.Elems.Count > kMaxElems - 2) return EditRefusal{"最大要素数を越えますので、交差節点は作成できません", title};
  return std::nullopt;
}

int AddCrossNode(ModelTables& model, ViewState& view, int a, int b, const ModelPoint& p) {
  const int n = AppendFreeNode(model, view, p);
  SplitElement(model, view, a, n);
  // Splitting a moved the higher members up one: with a = 3 and b = 5 the second member is now 6.
  // With b below a its number stands.
  if (b > a) ++b;
  SplitElement(model, view, b, n);
  return n;
}

std::optional<EditRefusal> CheckJointAddLimits(const ModelTables& model) {
  const char* title = "接合設定追加";
  if (model.Nodes.Count >= kMaxNodes) return EditRefusal{"これ以上節点数は増やせません", title};
  if (model.Joints.Count >= kMaxJoints) return EditRefusal{"これ以上接合設定数は増やせません", title};
  return std::nullopt;
}

int AddJointAtNode(ModelTables& model, ViewState& view, int p) {
  const int n = AppendFreeNode(model, view, NodeAt(model, p));
  const int j = model.Joints.Count + 1;
  model.Joints.Count = static_cast<std::int16_t>(j);
  JointRecord& joint = model.Joints.Rec[j];
  joint = JointRecord{};
  joint.Node1 = static_cast<std::int16_t>(p);
  joint.Node2 = static_cast<std::int16_t>(n);
  return j;
}

std::optional<std::string> GridWallKey(const ModelTables& model, int m) {
  const int mat = model.Elems.Rec[m].Material;
  if (mat < 0 || mat > kMaxMaterials) return std::nullopt;
  const std::string& name = model.Materials.Rec[mat].Name;
  const auto at = name.find(kGridWallWord);
  if (at == std::string::npos) return std::nullopt;
  // The word and the two characters after it (characters, not bytes).
  return basic::Left(name.substr(at), 4);
}

namespace {

bool UsesNode(const ModelTables& model, int n) {
  for (int e = 1; e <= model.Elems.Count; ++e) {
    if (model.Elems.Rec[e].StartNode == n || model.Elems.Rec[e].EndNode == n) return true;
  }
  return false;
}

// Members ending at node x as +e (starting) or -e (ending); stops after a
// third.
std::vector<int> MembersAt(const ModelTables& model, int x) {
  // Member numbers start at 1, so the sign is free to tell the end. A member with both ends at x
  // is noted twice, as e and -e.
  std::vector<int> notes;
  for (int e = 1; e <= model.Elems.Count && notes.size() < 3; ++e) {
    if (model.Elems.Rec[e].StartNode == x) notes.push_back(e);
    if (notes.size() < 3 && model.Elems.Rec[e].EndNode == x) notes.push_back(-e);
  }
  return notes;
}

// The far ends of the two members lie on opposite sides of x on one line.
bool StraightThrough(const ModelTables& model, int x, int far1, int far2) {
  const ModelPoint p = NodeAt(model, x), a = NodeAt(model, far1), b = NodeAt(model, far2);
  const geometry::Vec3 u{a.X - p.X, a.Y - p.Y, a.Z - p.Z}, v{b.X - p.X, b.Y - p.Y, b.Z - p.Z};
  const double cx = u.y * v.z - u.z * v.y, cy = u.z * v.x - u.x * v.z, cz = u.x * v.y - u.y * v.x;
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A member that starts and ends at x arrives here with both lengths 0 and is turned down.
  if (lu == 0 || lv == 0) return false;
  const double dot = u.x * v.x + u.y * v.y + u.z * v.z;
  // The cross product over the two lengths is the sine of the angle between them, so the tolerance
  // does not depend on member length; the negative dot product demands opposite directions.
  return std::sqrt(cx * cx + cy * cy + cz * cz) <= 1e-9 * lu * lv && dot < 0;
}

}  // namespace

bool DeleteGridWall(ModelTables& model, ViewState& view, int m) {
  const auto key = GridWallKey(model, m);
  if (!key) return false;
  // Indexed by node number with entry 0 unused; it has to be filled before the members go, as
  // their end nodes cannot be read afterwards.
  std::vector<char> mark(Slot(model.Nodes.Count + 1), 0);

  auto isWall = [&](int e) {
    const int mat = model.Elems.Rec[e].Material;
    return mat >= 0 && mat <= kMaxMaterials && model.Materials.Rec[mat].Name.find(*key) != std::string::npos;
  };
  for (int e = model.Elems.Count; e >= 1; --e) {
    if (!isWall(e)) continue;
    mark[Slot(model.Elems.Rec[e].StartNode)] = 1;
    mark[Slot(model.Elems.Rec[e].EndNode)] = 1;
  }
  DelElems(model, view, [&](int e) { return !isWall(e); });

  auto removeNode = [&](int n) {
    DelNode(model, view, n);
    // Nodes above n move down one number, so the marks have to close up in the same way.
    mark.erase(mark.begin() + n);
  };
  // The wall's own nodes that it left free, unless something else names them.
  for (int n = model.Nodes.Count; n >= 1; --n) {
    // Going from high to low keeps the numbers still to be visited valid after a removal.
    if (mark[Slot(n)] && !UsesNode(model, n) && FindNodeUsers(model, n).Empty()) removeNode(n);
  }
  // Frame members the wall had split: exactly two members meet at a former
  // wall node, they share material and angle and run straight through it.
  for (bool merged = true; merged;) {
    // Each merge renumbers members and perhaps nodes, so the search starts over. It ends because
    // each merge takes away one member.
    merged = false;
    for (int x = model.Nodes.Count; x >= 1 && !merged; --x) {
      if (!mark[Slot(x)]) continue;
      const std::vector<int> notes = MembersAt(model, x);
      if (notes.size() != 2) continue;
      const int e1 = std::abs(notes[0]), e2 = std::abs(notes[1]);
      ElemRecord& r1 = model.Elems.Rec[e1];
      const ElemRecord r2 = model.Elems.Rec[e2];
      if (r1.Material != r2.Material || r1.Angle != r2.Angle) continue;
      const int far1 = notes[0] > 0 ? r1.EndNode : r1.StartNode;
      const int far2 = notes[1] > 0 ? r2.EndNode : r2.StartNode;
      if (!StraightThrough(model, x, far1, far2)) continue;
      // e1 keeps its direction and only the end at x moves: 3 from 1 to 8 and 6 from 8 to 2 become
      // 3 from 1 to 2.
      if (notes[0] > 0) {
        r1.StartNode = static_cast<std::int16_t>(far2);
      } else {
        r1.EndNode = static_cast<std::int16_t>(far2);
      }
      // MembersAt lists members in rising order, so e2 is above e1 and deleting it leaves e1's
      // number alone.
      DelElem(model, view, e2);
      if (FindNodeUsers(model, x).Empty()) removeNode(x);
      merged = true;
    }
  }
  return true;
}

}  // namespace frame
