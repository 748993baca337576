#include "section/document/section_mesh.h"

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

double GridFileValue(std::int32_t internal) { return internal / kIntScale * 1000; }

}  // namespace section
