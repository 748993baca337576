#pragma once
// The frame model as the program keeps it in memory: tables with fixed
// bounds and 1-based record numbers. Support kinds and joint conditions are
// stored as their Japanese names; spring constants and forced displacements
// are held per node, not per entry.

#include <array>
#include <cstdint>
#include <string>

#include "frame/document/bounded_table.h"

namespace frame {

constexpr int kMaxNodes = 999;
constexpr int kMaxElems = 999;
constexpr int kMaxJoints = 999;
constexpr int kMaxMaterials = 200;
constexpr int kMaxLoadPatterns = 50;
constexpr int kMaxTrapezoids = 999;

struct UnitCodes {
  std::int16_t Deflection = 0;  // 0 mm:deg, 1 cm:deg, 2 mm:rad, 3 cm:rad
  std::int16_t Force = 2;       // 0 kgf, 1 t, 2 N, 3 kN
  std::int16_t Length = 0;      // 0 mm, 1 cm, 2 m
  std::int16_t Pascal = 0;      // 1 shows stresses in Pa, kPa, MPa
};

struct NodeRecord {
  double X = 0, Y = 0, Z = 0;
  std::string SupportKind = "自由";
  double Mass = 0;
  std::string Flag;
  double PicX = 0, PicY = 0;  // projected position, refreshed by the drawing
};

struct NodeTable {
  std::int16_t Count = 0;
  BoundedTable<NodeRecord, kMaxNodes> Rec;
};

// Translational springs (kx, ky, kz) or the rotational springs of column
// bases: entries name nodes, the constants are held per node.
struct SpringTable {
  std::int16_t Count = 0;
  BoundedTable<std::int16_t, kMaxNodes> EntryNode;
  BoundedTable<std::array<double, 3>, kMaxNodes> K;
};

struct KyouseiTable {
  std::int16_t Count = 0;
  BoundedTable<std::int16_t, kMaxNodes> EntryNode;
  // DfX, DfY, DfZ, AfX, AfY, AfZ per node as texts; empty prescribes nothing.
  BoundedTable<std::array<std::string, 6>, kMaxNodes> Values;
};

struct JointRecord {
  std::int16_t Node1 = 0, Node2 = 0;
  double X = 0, Y = 0, Z = 0;
  std::string PositionConstraint = "全拘束";
  std::string RotationConstraint = "全回転";
  std::string ReferenceFrame = "全体座標";
};

struct SetugouTable {
  std::int16_t Count = 0;
  BoundedTable<JointRecord, kMaxJoints> Rec;
};

struct ElemRecord {
  std::int16_t StartNode = 0, EndNode = 0;
  std::int16_t Material = 1;
  double Angle = 0;
};

struct ElemTable {
  std::int16_t Count = 0;
  BoundedTable<ElemRecord, kMaxElems> Rec;
};

struct MaterialRecord {
  std::string Name, Grade;
  double E = 0, Poisson = 0, Density = 0, AddedMass = 0;
  std::array<double, 5> Strength{};  // tension, compression, bending, shear, torsion
  std::string SectionName, Size;
  double A = 0, Ay = 0, Az = 0, IyB = 0, IzB = 0, IxB = 0, ZyB = 0, ZzB = 0, ZxB = 0, Ie = 0;
  std::int16_t TrussKind = 0;  // 0 beam, 1 truss, 2 brace
  std::array<std::int16_t, 3> Color{};
};

struct MatTable {
  BoundedTable<MaterialRecord, kMaxMaterials> Rec;  // row 0 is a scratch row
  std::string GradeGroup;
  std::int16_t AllTruss = 0;
  std::int16_t AngleReversal = 0;
  std::int16_t Current = 1;
};

struct LoadPatternRecord {
  std::string Name;
  std::array<std::string, 3> Comments;
  std::int16_t SafetyClass = 0;  // 0 long-term, 1 short-term
  double GX = 0, GY = 0, GZ = -1;
  std::int16_t InclinedBasis = 0;  // 0 projected length, 1 true length
  std::int16_t Solved = 0;         // 1 while the pattern's results are valid
};

struct LoadPatternTable {
  BoundedTable<LoadPatternRecord, kMaxLoadPatterns> Rec;
  std::int16_t Current = 1;
};

struct ModelTables {
  UnitCodes Units;
  std::string Title;
  std::string Comment;
  NodeTable Nodes;
  SpringTable Springs;
  SpringTable RotSprings;
  KyouseiTable Kyousei;
  SetugouTable Joints;
  ElemTable Elems;
  MatTable Materials;
  LoadPatternTable Patterns;
};

}  // namespace frame
