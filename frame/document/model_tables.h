#pragma once
// The frame model as the program keeps it in memory: tables with fixed
// bounds and 1-based record numbers. Support kinds and joint conditions are
// stored as their Japanese names; spring constants and forced displacements
// are held per node, not per entry.

#include <array>
#include <cstdint>
#include <string>

#include "common/basic/bounded_table.h"
#include "common/drawing/dim_history.h"

namespace frame {

// The picture's dimension lines are the suite's; the model holds them.
using drawing::DimLineRecord;
using drawing::DimLineSet;
using drawing::DimLineTable;
using drawing::kDimHistoryLevels;
using drawing::kMaxDimLines;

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
  bool operator==(const UnitCodes&) const = default;
};

struct NodeRecord {
  double X = 0, Y = 0, Z = 0;
  std::string SupportKind = "自由";
  double Mass = 0;
  std::string Flag;
  bool operator==(const NodeRecord&) const = default;
};

struct NodeTable {
  std::int16_t Count = 0;
  basic::BoundedTable<NodeRecord, kMaxNodes> Rec;
  bool operator==(const NodeTable&) const = default;
};

// Translational springs (kx, ky, kz) or the rotational springs of column
// bases: entries name nodes, the constants are held per node.
struct SpringTable {
  std::int16_t Count = 0;
  basic::BoundedTable<std::int16_t, kMaxNodes> EntryNode;
  basic::BoundedTable<std::array<double, 3>, kMaxNodes> K;
  bool operator==(const SpringTable&) const = default;
};

struct KyouseiTable {
  std::int16_t Count = 0;
  basic::BoundedTable<std::int16_t, kMaxNodes> EntryNode;
  // DfX, DfY, DfZ, AfX, AfY, AfZ per node as texts; empty prescribes nothing.
  basic::BoundedTable<std::array<std::string, 6>, kMaxNodes> Values;
  bool operator==(const KyouseiTable&) const = default;
};

struct JointRecord {
  std::int16_t Node1 = 0, Node2 = 0;
  double X = 0, Y = 0, Z = 0;
  std::string PositionConstraint = "全拘束";
  std::string RotationConstraint = "全回転";
  std::string ReferenceFrame = "全体座標";
  // First of the joint's link elements in the last analysis (0 = none); kept
  // with the results of viewer files.
  std::int32_t FirstLinkElem = 0;
  bool operator==(const JointRecord&) const = default;
};

struct SetugouTable {
  std::int16_t Count = 0;
  basic::BoundedTable<JointRecord, kMaxJoints> Rec;
  bool operator==(const SetugouTable&) const = default;
};

struct ElemRecord {
  std::int16_t StartNode = 0, EndNode = 0;
  std::int16_t Material = 1;
  double Angle = 0;
  bool operator==(const ElemRecord&) const = default;
};

struct ElemTable {
  std::int16_t Count = 0;
  basic::BoundedTable<ElemRecord, kMaxElems> Rec;
  bool operator==(const ElemTable&) const = default;
};

struct MaterialRecord {
  std::string Name, Grade;
  double E = 0, Poisson = 0, Density = 0, AddedMass = 0;
  std::array<double, 5> Strength{};  // tension, compression, bending, shear, torsion
  std::string SectionName, Size;
  double A = 0, Ay = 0, Az = 0, IyB = 0, IzB = 0, IxB = 0, ZyB = 0, ZzB = 0, ZxB = 0, Ie = 0;
  std::int16_t TrussKind = 0;  // 0 beam, 1 truss, 2 brace
  std::array<std::int16_t, 3> Color{};
  bool operator==(const MaterialRecord&) const = default;
};

struct MatTable {
  basic::BoundedTable<MaterialRecord, kMaxMaterials> Rec;  // row 0 is a scratch row
  std::string GradeGroup;
  std::int16_t AllTruss = 0;
  std::int16_t AngleReversal = 0;
  std::int16_t Current = 1;
  bool operator==(const MatTable&) const = default;
};

// The loads of one pattern, in the current units. Point and moment loads
// per node, distributed loads per member, both along global X, Y, Z;
// trapezoid sets with their two nodes and the start-side and end-side
// intensities X, Y, Z.
struct PatternLoads {
  basic::BoundedTable<std::array<double, 3>, kMaxNodes> PointLoad;
  basic::BoundedTable<std::array<double, 3>, kMaxNodes> MomentLoad;
  basic::BoundedTable<std::array<double, 3>, kMaxElems> DistLoad;
  std::int16_t TrapCount = 0;
  basic::BoundedTable<std::array<std::int16_t, 2>, kMaxTrapezoids> TrapNodes;  // start, end
  basic::BoundedTable<std::array<double, 6>, kMaxTrapezoids> TrapValues;
  bool operator==(const PatternLoads&) const = default;
};

struct LoadPatternRecord {
  std::string Name;
  std::array<std::string, 3> Comments;
  std::int16_t SafetyClass = 0;  // 0 long-term, 1 short-term
  double GX = 0, GY = 0, GZ = -1;
  std::int16_t InclinedBasis = 0;  // 0 projected length, 1 true length
  std::int16_t Solved = 0;         // 1 while the pattern's results are valid
  PatternLoads Loads;
  bool operator==(const LoadPatternRecord&) const = default;
};

struct LoadPatternTable {
  basic::BoundedTable<LoadPatternRecord, kMaxLoadPatterns> Rec;
  std::int16_t Current = 1;  // 0 only while a file is being read
  bool operator==(const LoadPatternTable&) const = default;
};

// The working copy of the current pattern's loads that the load grids show.
struct LoadWork {
  PatternLoads Loads;
  std::int16_t InclinedBasis = 0;
  bool operator==(const LoadWork&) const = default;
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
  LoadWork PLoadWork;
  DimLineTable DimLines;
  // Masses are held in kg, or as weights in N when this is 1 (label "(N)").
  std::int16_t MassInNewton = 0;
  // 1 after a file was read: the next drawing reloads the section outlines.
  std::int16_t SectionOutlineRefresh = 0;
  bool operator==(const ModelTables&) const = default;
};

inline const char* MassUnitLabel(const ModelTables& m) { return m.MassInNewton ? "(N)" : "(kg)"; }

// Calls f with the loads of the working copy, then with those of patterns 1
// to 50: whatever follows a node or a member follows it in all of them.
template <class Model, class F>
void ForEachPatternLoads(Model& model, F&& f) {
  f(model.PLoadWork.Loads);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) f(model.Patterns.Rec[p].Loads);
}

}  // namespace frame
