#pragma once
// The structure as the frame program hands it to the vibration programs,
// table by table, in the structure's own units: lengths in the unit of
// LengthUnitCode, forces in that of ForceUnitCode, section areas in mm²,
// second moments in mm⁴, densities in g/cm³, masses in kg, angles in
// degrees. Records are numbered from 1 (record 0 is unused).

#include <array>
#include <cstdint>
#include <string>

#include "common/basic/bounded_table.h"

namespace vibration {

inline constexpr int kMaxVibNodes = 999;
inline constexpr int kMaxVibElems = 999;
inline constexpr int kMaxVibMaterials = 200;
// Springs, rotational springs, forced displacements, joints and
// trapezoidal loads: at most this many rows each.
inline constexpr int kMaxVibRows = 999;

struct VibNodeRow {
  double X = 0, Y = 0, Z = 0;
  std::string Support;  // the support kind's name ("固定", "ピン支持", "Ｘ＋固定", ...)

  bool operator==(const VibNodeRow&) const = default;
};

struct VibElemRow {
  std::int16_t Node1 = 0, Node2 = 0, Mat = 0;
  double Angle = 0;  // the section Y axis's angle in degrees

  bool operator==(const VibElemRow&) const = default;
};

struct VibMaterialRow {
  std::string Name, Grade;
  double E = 0, Nu = 0, Density = 0;
  std::array<double, 6> Strength{};  // 1..5: tension, compression, bending, shear, torsion
  std::string SecName, SecSize;
  double A = 0, Ay = 0, Az = 0;
  double IyB = 0, IzB = 0, IxB = 0;
  double ZyB = 0, ZzB = 0, ZxB = 0;
  double Ie = 0;
  std::int16_t TrussKind = 0;  // 1 truss member, 2 brace, other values an ordinary member
  std::string DxfName;
  std::array<std::int16_t, 3> Color{};

  bool operator==(const VibMaterialRow&) const = default;
};

struct VibJointRow {
  std::int16_t Node1 = 0, Node2 = 0;
  double X = 0, Y = 0, Z = 0;
  std::string Cond;  // "剛接合", "ピン接合", "接合無効", or position:rotation[:frame]

  bool operator==(const VibJointRow&) const = default;
};

struct VibTrapRow {
  std::int16_t Node1 = 0, Node2 = 0;
  std::array<double, 7> Load{};  // 1..6 in file order: start X, Y, Z, end X, Y, Z

  bool operator==(const VibTrapRow&) const = default;
};

struct VibStructTables {
  std::string SourceDataName;
  std::int16_t DispUnitCode = 0;    // 0 to 3
  std::int16_t ForceUnitCode = 0;   // 0 kgf, 1 t, 2 N, 3 kN
  std::int16_t LengthUnitCode = 0;  // 0 mm, 1 cm, 2 m
  std::int16_t PaDisplayFlag = 0;
  double DispFactor = 1;
  std::string DispUnitText = "(mm)";
  double RotFactor = 1;
  std::string RotUnitText = "(rad)";

  int NodeCount = 0;
  basic::BoundedTable<VibNodeRow, kMaxVibNodes> Nodes;

  // Spring rows name their node; the constants are kept by node.
  int SprCount = 0;
  basic::BoundedTable<std::int16_t, kMaxVibRows> SprNode;
  basic::BoundedTable<std::array<double, 4>, kMaxVibNodes> SprK;  // 1..3: kx, ky, kz
  int RotSprCount = 0;
  basic::BoundedTable<std::int16_t, kMaxVibRows> RotSprNode;
  basic::BoundedTable<std::array<double, 4>, kMaxVibNodes> RotSprK;
  // Forced displacements by node, directions 1..6 (DfX, DfY, DfZ, AfX, AfY,
  // AfZ): the value's text, empty when the component is not given.
  int KyouseiCount = 0;
  basic::BoundedTable<std::int16_t, kMaxVibRows> KyouseiNode;
  basic::BoundedTable<std::array<std::string, 7>, kMaxVibNodes> KyouseiText;

  int SetugouCount = 0;
  basic::BoundedTable<VibJointRow, kMaxVibRows> Setugou;

  int ElemCount = 0;
  basic::BoundedTable<VibElemRow, kMaxVibElems> Elems;

  int MatCount = 0;
  basic::BoundedTable<VibMaterialRow, kMaxVibMaterials> Mats;
  std::int16_t AllTrussFlag = 0, AngleReverseFlag = 0;

  // Node loads (1..3 Fx, Fy, Fz and Mx, My, Mz) by node, member loads (1..3
  // X, Y, Z per unit length) by member.
  basic::BoundedTable<std::array<double, 4>, kMaxVibNodes> LoadF, LoadM;
  basic::BoundedTable<std::array<double, 4>, kMaxVibElems> LoadD;
  std::int16_t InclinedLengthBasis = 0;  // 0 projected length, 1 true length
  int TdCount = 0;
  basic::BoundedTable<VibTrapRow, kMaxVibRows> Td;

  basic::BoundedTable<double, kMaxVibNodes> NodeMass;  // kg
  basic::BoundedTable<std::string, kMaxVibNodes> NodeFlag;
  std::int16_t JijuFlag = 0;
  std::array<std::string, 4> JijuFactor{};  // 1..3

  std::string StructTitle;
  std::string StructComment;  // lines joined with CR LF

  // The file's line of each node, member and material row (0 for tables
  // not read from a file), so that what a row makes can be refused at it.
  basic::BoundedTable<int, kMaxVibNodes> NodeLine;
  basic::BoundedTable<int, kMaxVibElems> ElemLine;
  basic::BoundedTable<int, kMaxVibMaterials> MatLine;

  bool operator==(const VibStructTables&) const = default;
};

}  // namespace vibration
