#pragma once
// The cantilever several analysis tests start from: one member of 3000 mm
// along Z, fixed at node 1, with a complete steel section.

#include "frame/document/model_tables.h"

namespace testsupport {

inline void MakeCantilever(frame::ModelTables& m) {
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].SupportKind = "全固定";
  m.Nodes.Rec[2].Z = 3000;
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  frame::MaterialRecord& mat = m.Materials.Rec[1];
  mat.E = 205000;
  mat.Poisson = 0.3;
  mat.A = 5000;
  mat.Ay = mat.Az = 2500;
  mat.IyB = mat.IzB = 1e8;
  mat.IxB = 2e8;
  mat.ZyB = mat.ZzB = 5e5;
  mat.ZxB = 1e6;
}

}  // namespace testsupport
