#pragma once
// A steel material row and a node of a space structure, put into the model's
// tables: the material with one section (equal second moments about both
// axes, shear areas equal to the area), the node with its place, its support
// kind and its force and moment of pattern 1.

#include <array>
#include <cstddef>
#include <string>

#include "frame/document/model_tables.h"

namespace testsupport {

inline void PutSteel(frame::MaterialRecord& mat, double E, double poisson, double A, double I, double J,
                     const std::array<double, 3>& moduli) {
  mat.Name = "鋼材";
  mat.E = E;
  mat.Poisson = poisson;
  mat.A = mat.Ay = mat.Az = A;
  mat.IyB = mat.IzB = I;
  mat.IxB = J;
  mat.ZxB = moduli[0];
  mat.ZyB = moduli[1];
  mat.ZzB = moduli[2];
  mat.Strength = {235, 235, 235, 135, 135};
}

inline void PutSpaceNode(frame::ModelTables& m, int node, const std::array<double, 3>& at, const std::string& kind,
                         const std::array<double, 3>& force, const std::array<double, 3>& moment) {
  frame::NodeRecord& r = m.Nodes.Rec[node];
  r.X = at[0];
  r.Y = at[1];
  r.Z = at[2];
  r.SupportKind = kind;
  m.Patterns.Rec[1].Loads.PointLoad[node] = force;
  m.Patterns.Rec[1].Loads.MomentLoad[node] = moment;
}

}  // namespace testsupport
