/*
 * Resets a section's mesh data, computes element centres and looks for live nodes that share a
 * point. The search makes one pass over the nodes with a hash map keyed by coordinates, and its
 * pair of numbers can go into the message that refuses the mesh.
 */
#include "section/document/section_mesh.h"

#include <unordered_map>
#include <utility>

#include "common/basic/number_text.h"

namespace section {

void SectionMesh::Clear() {
  GridX.Reset();
  GridY.Reset();
  GridNX = GridNY = 0;
  GridPitch = 0;
  Outline.Reset();
  OutlinePtCnt = LoopCnt = 0;
  Nodes.Reset();
  NodeCnt = BndNodeCnt = 0;
  Elems.Reset();
  ElemCnt = 0;
  MeshErr = MeshStop = DupNodeWarned = 0;
}

void SectionMesh::SetElemCentre(int e) {
  MeshElem& el = Elems[e];
  double cx = 0, cy = 0;
  for (int c = 1; c <= 4; ++c) {
    const std::int32_t n = el.node[c];
    if (n < 0 || n > kMaxMeshNodes) continue;
    cx += Nodes[n].x / 4.0;
    cy += Nodes[n].y / 4.0;
  }
  el.cx = cx;
  el.cy = cy;
}

DuplicateNodes FindDuplicateNodes(const SectionMesh& mesh) {
  // Per point its first and second live node; the pair wanted is the one
  // whose first node comes first.
  std::unordered_map<std::uint64_t, std::pair<std::int32_t, std::int32_t>> at;
  DuplicateNodes found;
  for (std::int32_t n = 1; n <= mesh.NodeCnt && n <= kMaxMeshNodes; ++n) {
    const MeshNode& node = mesh.Nodes[n];
    if (node.no < 1) continue;
    // emplace leaves an existing entry alone, so the first node at a point stays its first.
    auto [it, fresh] = at.emplace(MeshPointKey(node.x, node.y), std::make_pair(n, 0));
    if (fresh || it->second.second != 0) continue;
    it->second.second = n;
    // Pairs complete in order of their second node: with 5-9 and 3-12, 5-9 is found first and 3-12
    // then replaces it.
    if (!found.Found() || it->second.first < found.i) found = {it->second.first, n};
  }
  return found;
}

std::string DuplicateNodeMessage(std::int32_t a, std::int32_t b) {
  return "重複した節点(" + basic::CStr(a) + "-" + basic::CStr(b) +
         ")が見つかりました。グリッドピッチ精度を変更するかグリッドの編集機能で\r\n"
         "グリッドの位置を移動してから再度メッシュ作成を実行してください。";
}

// 25000 internal units are 0.5 mm and give 500.
double GridFileValue(std::int32_t internal) { return internal / kIntScale * 1000; }

}  // namespace section
