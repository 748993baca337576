#pragma once
// The response program's analysis model: the structure of the exchange file
// as a numbered space-beam model with six degrees of freedom per node, in SI
// units (m, N, N·m, N/m², N/m³, m², m⁴, rad). Members are cut into
// segments, joints replaced by stiff links around a star of auxiliary
// nodes, supports turned into restraint flags, springs and column bases
// into spring entries, and every load lumped at nodes. Records are numbered
// from 1; entry 0 of every table exists and is unused.
//
// Numbering: input nodes keep their numbers; subdivision nodes follow in
// member order; the six auxiliary nodes of each joint come last (+X, +Y,
// +Z, -X, -Y, -Z of the joint point). Elements follow member order, the
// twelve links of each joint last.

#include <array>
#include <string>
#include <vector>

namespace vibration {

struct AnalysisNode {
  double X = 0, Y = 0, Z = 0;
};

struct AnalysisElem {
  int Node1 = 0, Node2 = 0;
  int Section = 0;     // section row: the member's material 1..M, M+1 pin link, M+2 rigid link
  double Angle = 0;    // the section rotation in degrees as the structure gives it
  int Member = 0;      // the input member; 0 for a joint link
};

// Degrees of freedom are numbered 1 dx, 2 dy, 3 dz, 4 rx, 5 ry, 6 rz.
struct RestraintEntry {
  int Node = 0;
  std::array<int, 7> Flag{};       // 1..6: 1 restrained or prescribed
  std::array<double, 7> Value{};   // 1..6: prescribed value (m, rad)
};

struct SpringEntry {
  int Node = 0;
  std::array<double, 7> K{};   // 1..6: the spring constant negated (N/m, N·m/rad)
  std::array<double, 7> Fs{};  // 1..6: always 0
};

// Seven section values: 1 E, 2 Poisson ratio, 3 weight density (N/m³), 4
// A, 5 IzB, 6 IyB, 7 IxB' (torsion).
struct SectionRow {
  std::array<double, 8> V{};
  bool Link = false;  // a joint link: stiff, without mass
};

struct NodeLoad {
  int Node = 0;
  std::array<double, 7> Value{};  // 1..6: Fx, Fy, Fz (N), Mx, My, Mz (N·m)
};

struct DynamicForceNode {
  int Node = 0;
  std::array<int, 7> Flag{};  // 1..6: 1 when that component carries a force
};

struct VibAnalysisModel {
  std::vector<AnalysisNode> Nodes{1};
  std::vector<AnalysisElem> Elems{1};
  std::vector<RestraintEntry> Restraints{1};
  std::vector<SpringEntry> Springs{1};
  std::vector<SectionRow> Sections{1};  // 1..M+3
  std::vector<NodeLoad> StaticLoads{1};

  // The dynamic force lists: the nodes with a force, and per force
  // component (in node order, then FX, FY, FZ, MX, MY, MZ) its amplitude
  // and name.
  std::vector<DynamicForceNode> ForceNodes{1};
  std::vector<double> ForceAmp{0};
  std::vector<std::string> ForceName{""};

  int BunkatuSu = 1;
  double ForceToNewton = 1;
  double LengthToMetre = 1;

  int NodeCount() const { return static_cast<int>(Nodes.size()) - 1; }
  int ElemCount() const { return static_cast<int>(Elems.size()) - 1; }
};

}  // namespace vibration
