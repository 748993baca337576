#pragma once
// A node of a structure drawn in one plane of the model (its two axes a and
// b, 0 X, 1 Y, 2 Z, and the axis across it), put into the model's tables:
// its place, its support kind, and its loads of pattern 1 along both axes of
// the plane and about the axis across it.

#include <array>
#include <cstddef>
#include <string>

#include "frame/document/model_tables.h"

namespace testsupport {

inline void PutPlaneNode(frame::ModelTables& m, int node, int a, int b, int across, double s, double t,
                         const std::string& kind, const std::array<double, 3>& load) {
  frame::NodeRecord& r = m.Nodes.Rec[node];
  std::array<double, 3> x{};
  x[static_cast<std::size_t>(a)] = s;
  x[static_cast<std::size_t>(b)] = t;
  r.X = x[0];
  r.Y = x[1];
  r.Z = x[2];
  r.SupportKind = kind;
  std::array<double, 3> force{}, moment{};
  force[static_cast<std::size_t>(a)] = load[0];
  force[static_cast<std::size_t>(b)] = load[1];
  moment[static_cast<std::size_t>(across)] = load[2];
  m.Patterns.Rec[1].Loads.PointLoad[node] = force;
  m.Patterns.Rec[1].Loads.MomentLoad[node] = moment;
}

}  // namespace testsupport
