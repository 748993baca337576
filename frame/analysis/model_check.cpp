/*
 * Finds nodes lying on a member they do not end and nodes without a member, and edits the model
 * tables to split members, drop duplicates or delete nodes. NextFloatingNode tests member and node
 * pairs through NodeOnElement, and SplitFloatingNodes searches again from the start after each
 * split. Members are identified by row number, so whenever rows shift, their distributed loads and
 * the joint references to them must shift too.
 */
#include "frame/analysis/model_check.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

constexpr const char* kMemberAxesPrefix = "部材座標:";

bool ValidNode(const ModelTables& m, int n) { return n >= 1 && n <= m.Nodes.Count; }

// Copies the row with its loads in every pattern and leaves the source as it was. Callers must
// order their moves so that no row is overwritten before it is copied.
void MoveElem(ModelTables& m, int from, int to) {
  m.Elems.Rec[to] = m.Elems.Rec[from];
  ForEachPatternLoads(m, [&](PatternLoads& l) { l.DistLoad[to] = l.DistLoad[from]; });
}

std::string N(int v) { return basic::Str(static_cast<std::int32_t>(v)); }

}  // namespace

double ElemCheckTolerance(const std::string& levelText, std::int16_t lengthCode) {
  double level = basic::Val(levelText);
  if (level == 0) level = 0.001;
  return level * LengthFactor(lengthCode);
}

bool NodeOnElement(const ModelTables& m, int elem, int s, double tol) {
  const ElemRecord& e = m.Elems.Rec[elem];
  if (!ValidNode(m, e.StartNode) || !ValidNode(m, e.EndNode) || !ValidNode(m, s)) return false;
  if (s == e.StartNode || s == e.EndNode) return false;
  const NodeRecord& a = m.Nodes.Rec[e.StartNode];
  const NodeRecord& b = m.Nodes.Rec[e.EndNode];
  const NodeRecord& p = m.Nodes.Rec[s];
  return geometry::PointOnLineTest(a.X, a.Y, a.Z, b.X, b.Y, b.Z, p.X, p.Y, p.Z, tol) == 1;
}

std::optional<FloatingNode> NextFloatingNode(const ModelTables& m, double tol, FloatingNode after) {
  for (int i = std::max(after.Elem, 1); i <= m.Elems.Count; ++i) {
    // Only the member of the last hit resumes after its node: after {2, 5} the scan goes on with
    // member 2, node 6, and member 3 starts at node 1 again.
    const int first = i == after.Elem ? after.Node + 1 : 1;
    for (int s = first; s <= m.Nodes.Count; ++s) {
      if (NodeOnElement(m, i, s, tol)) return FloatingNode{i, s};
    }
  }
  return std::nullopt;
}

std::vector<int> IsolatedNodes(const ModelTables& m) {
  std::vector<bool> used(static_cast<std::size_t>(m.Nodes.Count) + 1, false);
  for (int i = 1; i <= m.Elems.Count; ++i) {
    for (int n : {m.Elems.Rec[i].StartNode, m.Elems.Rec[i].EndNode}) {
      // End numbers outside the node table are skipped, since they would index past the flags.
      if (ValidNode(m, n)) used[static_cast<std::size_t>(n)] = true;
    }
  }
  std::vector<int> isolated;
  for (int j = 1; j <= m.Nodes.Count; ++j) {
    if (!used[static_cast<std::size_t>(j)]) isolated.push_back(j);
  }
  return isolated;
}

void DeleteNodes(ModelTables& m, std::vector<int> nodes) {
  std::sort(nodes.begin(), nodes.end(), std::greater<>());
  // A number given twice must go once only: after the first removal it belongs to the node that
  // moved up into it.
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  for (int d : nodes) {
    if (!ValidNode(m, d)) continue;
    if (!FindNodeUsers(m, d).Members.empty()) {
      throw std::logic_error("node " + std::to_string(d) + " is used by a member");
    }
    // The user confirmed the deletion of the node with what else names it.
    DropNodeDependants(m, d);
    // Comes after the dependants are dropped, while d still names the deleted node.
    RemoveNode(m, d);
  }
}

void RenumJointElemRef(ModelTables& m, int oldNo, int newNo) {
  const std::string prefix = kMemberAxesPrefix;
  for (int j = 1; j <= m.Joints.Count; ++j) {
    std::string& ref = m.Joints.Rec[j].ReferenceFrame;
    // True unless the text starts with the prefix; other kinds of reference stay as they are.
    if (ref.rfind(prefix, 0) != 0) continue;
    const std::string number = ref.substr(prefix.size());
    if (!basic::IsNumeric(number) || basic::Val(number) != oldNo) continue;
    ref = prefix + std::to_string(newNo);
  }
}

std::string FloatingRepairHeader(const std::string& levelText) {
  return "VORMINDゼンク構造解析12 浮き節点自動修正ログ(チェックレベル=" + levelText + "mm)";
}

std::string DuplicateRepairHeader() { return "VORMINDゼンク構造解析12 浮き節点自動修正ログ"; }

SplitResult SplitFloatingNodes(ModelTables& m, double tol, std::vector<std::string>& log) {
  SplitResult r;
  // Searching from the start catches further nodes on either half. The inserted node is now an end
  // of both halves, so it is not found on them again.
  while (const std::optional<FloatingNode> f = NextFloatingNode(m, tol)) {
    if (m.Elems.Count >= kMaxElems) {
      r.TableFull = true;
      break;
    }
    const int i = f->Elem, s = f->Node;
    const int a = m.Elems.Rec[i].StartNode, b = m.Elems.Rec[i].EndNode;
    log.push_back("節点" + N(a) + " -" + N(b) + " の要素に節点" + N(s) + " を挿入し、節点" + N(a) + " -" + N(s) +
                  "、節点" + N(s) + " -" + N(b) + " の要素に分割しました．");
    const int count = ++m.Elems.Count;
    // Runs from the top down so each row is copied before it is overwritten. Splitting member 2 of
    // 4 moves 4 to 5 and 3 to 4, then copies 2 to 3.
    for (int j = count - 1; j >= i + 1; --j) {
      MoveElem(m, j, j + 1);
      RenumJointElemRef(m, j, j + 1);
    }
    // Both halves begin as the same record with the same distributed loads; only the shared end
    // differs. Joint references to i stay with the first half.
    MoveElem(m, i, i + 1);
    m.Elems.Rec[i + 1].StartNode = static_cast<std::int16_t>(s);
    m.Elems.Rec[i].EndNode = static_cast<std::int16_t>(s);
    ++r.Splits;
  }
  return r;
}

int RemoveDuplicateElements(ModelTables& m, std::vector<std::string>& log) {
  int removed = 0;
  // A removal changes the row numbers, so both loops end and the search starts over.
  for (bool found = true; found;) {
    found = false;
    for (int i = 1; i <= m.Elems.Count && !found; ++i) {
      const int a = m.Elems.Rec[i].StartNode, b = m.Elems.Rec[i].EndNode;
      for (int k = i + 1; k <= m.Elems.Count && !found; ++k) {
        const int c = m.Elems.Rec[k].StartNode, d = m.Elems.Rec[k].EndNode;
        if (!((a == c && b == d) || (a == d && b == c))) continue;
        found = true;
        log.push_back("要素" + N(i) + "と要素" + N(k) + "(節点" + N(a) + " -" + N(b) + ") が二重になっていたので要素" +
                      N(k) + "を削除しました。");
        // Must precede the shift, or references to the deleted member would pass to the one that
        // moves into row k.
        RenumJointElemRef(m, k, 0);
        const int count = m.Elems.Count;
        // Runs upward for the same reason: removing 3 of 5 moves 4 to 3, then 5 to 4, and leaves
        // row 5 as a spare copy to clear.
        for (int j = k + 1; j <= count; ++j) {
          MoveElem(m, j, j - 1);
          RenumJointElemRef(m, j, j - 1);
        }
        ClearMemberSlot(m, count);
        m.Elems.Count = static_cast<std::int16_t>(count - 1);
        ++removed;
      }
    }
  }
  return removed;
}

}  // namespace frame
