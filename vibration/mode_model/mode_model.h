#pragma once
// The mode program's analysis model: the structure handed over by the frame
// program as a space frame of two-node beam elements with six degrees of
// freedom per node, in newtons, metres, kilograms and radians.
//
// - Members are cut into segments (the division count); truss members and
//   braces, and members without a material, stay one element.
// - A joint (unless "接合無効") becomes six auxiliary nodes around its
//   position, one tenth of the shortest member away, each tied to both of
//   the joint's nodes by a short link element; at a "ピン接合" the arms of
//   the second node carry axial force only. The links carry no mass; their
//   rows of the material table follow the members of the structure (a fixed
//   multiple of their largest values), so that they mean the same in every
//   unit system. The engine holds a joint by the exact kinematics the links
//   stand for (Joints) rather than by their stiffness, which would make the
//   frequencies depend on round-off.
// - A member's density is taken as a whole weight density and a whole mass
//   density of at least 1 kg/m³ (beam_values.h), as the response program
//   takes it.
// - Supports become restraint entries (six flags) and spring entries; the
//   one-way kinds hold their axis both ways, which is what the linear model
//   can do; a support kind the model does not know holds nothing and is
//   named in the warnings.
//
// Node numbering: 1..N the input nodes, then the interior nodes of the cut
// members in member order, then six auxiliary nodes per joint; elements:
// the segments of each member in member order, then twelve links per
// joint. Mode results are indexed by these numbers.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"

namespace vibration::mode {

enum class ElemKind : std::int8_t {
  Beam,       // bends about both axes, stretches and twists
  Truss,      // a truss member or brace: axial stiffness only
  RigidLink,  // an arm of a joint
  PinLink,    // an arm of a pinned joint's second node: axial stiffness only
  Null,       // a member without a material: neither stiffness nor mass
};

struct ModelNode {
  double X = 0, Y = 0, Z = 0;  // m
};

struct ModelElem {
  int Node1 = 0, Node2 = 0;
  int Mat = 0;         // row of ModeModel::Mats (0 for a member without material)
  double Angle = 0;    // section angle in degrees, as the frame program turns it (reversed with the flag)
  ElemKind Kind = ElemKind::Beam;
  int Member = 0;      // the input member it belongs to, 0 for a link
};

// A material row in SI units. IyB and IzB keep the exchange file's meaning
// (the section's second moments about its Y and Z axes).
struct ModelMat {
  double E = 0;        // N/m²
  double Nu = 0;
  double Density = 0;        // kg/m³: the whole kg of WeightDensity, at least 1 (0 for the links)
  double WeightDensity = 0;  // N/m³, a whole number
  double A = 0;        // m²
  double IyB = 0, IzB = 0, J = 0;  // m⁴
};

struct ModelRestraint {
  int Node = 0;
  std::array<bool, 6> Fixed{};      // X, Y, Z, rX, rY, rZ
  std::array<double, 6> Value{};    // prescribed displacement (m, rad); not used by the modes
};

struct ModelSpring {
  int Node = 0;
  std::array<double, 6> K{};  // N/m for X, Y, Z; N·m/rad for rX, rY, rZ
};

// A joint as the engine holds it: the second node follows the first as a
// rigid body (in its rotations too unless Pin), and the six auxiliary nodes
// FirstAux .. FirstAux + 5 follow the first node rigidly.
struct ModelJoint {
  int Node1 = 0, Node2 = 0;
  bool Pin = false;
  int FirstAux = 0;
};

struct ModelLoad {
  int Node = 0;
  std::array<double, 6> F{};  // N, N·m
};

// Rows of the material table after the structure's own.
inline constexpr int kPinLinkRow = 1;    // nMat + 1
inline constexpr int kRigidLinkRow = 2;  // nMat + 2
inline constexpr int kNullRow = 3;       // nMat + 3
// How much stiffer a link's area and second moments are than the largest
// of the members; with the arms one tenth of the shortest member long, a
// joint then adds less than 1e-4 of the members' flexibility.
inline constexpr double kLinkStiffnessFactor = 1e4;

struct ModeModel {
  int InputNodeCount = 0;
  int MaterialCount = 0;             // the structure's own rows (nMat)
  std::vector<ModelNode> Nodes;      // [1..NodeCount]; [0] unused
  std::vector<ModelElem> Elems;      // [1..ElemCount]; [0] unused
  std::vector<ModelMat> Mats;        // [1..nMat + 3]; [0] unused
  std::vector<ModelRestraint> Restraints;  // ascending node
  std::vector<ModelSpring> Springs;        // ascending node
  std::vector<ModelLoad> Loads;            // ascending node
  std::vector<ModelJoint> Joints;          // the valid joints in joint order
  std::vector<double> NodeMass;      // kg by model node, [0] unused
  double JointOffset = 0;            // in the structure's length unit
  double ForceToNewton = 1, LengthToMetre = 1;

  int NodeCount() const { return static_cast<int>(Nodes.size()) - 1; }
  int ElemCount() const { return static_cast<int>(Elems.size()) - 1; }
};

struct ModeModelSettings {
  int Divisions = 2;  // below 1: 4
  // Node masses in kg by input node ([1..N]), added on the translations;
  // empty: none ("集中質量を追加する" off).
  std::vector<double> NodeMasses;
};

enum class ModelStatus {
  Built,
  NoSupports,  // no node is held: "支持条件がありません。"
  TooLarge,    // the division count would make more than kMaxModelNodes nodes
  BadMembers,  // Messages name each member the element cannot take
};

// Analysis nodes a model may have (999 members cut into 100 segments).
inline constexpr int kMaxModelNodes = 100000;
inline constexpr char kTooLargeMessage[] = "解析モデルの節点数が多すぎます。精度係数を小さくしてください。";

struct ModelBuild {
  ModelStatus Status = ModelStatus::Built;
  ModeModel Model;
  std::vector<std::string> Warnings;  // one text per node whose support kind is unknown
  std::vector<std::string> Messages;  // BadMembers: one text per member, naming it
};

inline constexpr char kNoSupportsMessage[] = "支持条件がありません。";
inline constexpr char kNoSupportsTitle[] = "支持条件チェック";
inline constexpr char kBadMembersTitle[] = "データエラー";

// The division count the build uses.
int EffectiveDivisions(int divisions);

ModelBuild BuildModeModel(const VibStructTables& tables, const ModeModelSettings& settings);

}  // namespace vibration::mode
