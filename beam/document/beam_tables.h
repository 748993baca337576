#pragma once
// The tables of the continuous-beam program: the nodes of the beam, the 200
// materials, the 50 load patterns with the working copy of the current
// one's loads, the moving conditions on their ten base points, the results
// of the last calculations, the unit codes and the model's free texts.
// Tables have fixed bounds and 1-based record numbers; record 0 exists and
// holds the values a new entry starts with. Every value is held in the
// units of BeamUnitCodes (masses in the mass unit of the node table,
// section values always in millimetre units), and slots above a count keep
// whatever they held: readers and writers stop at the counts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"

namespace beam {

constexpr int kMaxNodes = 100;       // node slots 1..100
constexpr int kMaxMoveNodes = 100;   // moving-condition slots 1..100
// Nodes and moving conditions together: at most this many are added by the
// editing commands; a data file may hold kMaxNodes of both together.
constexpr int kMaxEditedNodes = 99;
constexpr int kMaxMaterials = 200;
constexpr int kMaxLoadPatterns = 50;
constexpr int kMaxTrapezoids = 100;  // per pattern
constexpr int kBasePoints = 10;

// The support kinds a node or moving condition may carry.
inline constexpr char kSupportFree[] = "自由";
inline constexpr char kSupportFixed[] = "固定";
inline constexpr char kSupportPinned[] = "支持";
inline constexpr char kSupportSpring[] = "バネ支持";
// The spring support as the oldest files and some tables spell it.
inline constexpr char kSupportSpringOld[] = "ばね";
// True for the spring support, by either of its names.
inline bool IsSpringKind(const std::string& kind) { return kind == kSupportSpring || kind == kSupportSpringOld; }

// One unit for node masses and moving-condition masses.
enum class MassUnit { Kg, N };

struct BeamNode {
  double X = 0;
  std::string SupportKind = kSupportFree;
  double SpringK = 0;  // force/length; kept but unused unless a spring support
  // Material of the span from this node to the next (1..200); the last
  // node's is kept and unused. It belongs to the position: inserting,
  // deleting or sorting nodes does not move it.
  std::int16_t MaterialNo = 1;
  double Mass = 0;       // kg or N, by the table's mass unit
  std::string Flag;      // attention flag: empty or one letter
  // The distributed loads as the older formats keep them per node: the
  // intensity at the node (joined linearly to the next loaded node) and a
  // uniform load on the span to the next node, force/length. Set by the
  // older readers and derived from the current pattern before a save.
  double LegacyNodeLoad = 0;
  double LegacySpanLoad = 0;
  bool operator==(const BeamNode&) const = default;
};

struct BeamNodeTable {
  std::int16_t Count = 0;  // 0..100
  basic::BoundedTable<BeamNode, kMaxNodes> Rec;
  MassUnit Mass = MassUnit::Kg;
  bool operator==(const BeamNodeTable&) const = default;
};

struct BeamMaterial {
  std::string Name;         // "材料名称"
  std::string Grade;        // "材質": a grade of the current material group, or the user's own
  double E = 0;             // force/length²
  double Density = 0;       // g/cm3
  double AddedMass = 0;     // kg/m, added per length of the span
  double BendingStrength = 0;  // "曲げ基準強さ", force/length²
  double ShearStrength = 0;    // "せん断基準強さ", force/length²
  // The grade's strengths 1, 2 and 5 (3 is the bending, 4 the shear base
  // strength); set from the grade list, stored in no file.
  std::array<double, 3> GradeStrengths{};
  std::string SectionName;  // "断面名称": "鋼管", a library shape, "任意", ...
  std::string Size;         // "サイズ"
  std::string Orientation;  // "向き": "Ｘ" or "Ｙ"
  // The values the calculation uses, mm², mm⁴, mm³.
  double A = 0, As = 0, I = 0, Z = 0;
  // The section's values about both axes, from which A, As, I and Z follow
  // for the orientation.
  double Ix = 0, Iy = 0, Zx = 0, Zy = 0, Ie = 0, Ax = 0, Ay = 0;
  std::array<std::int16_t, 3> Color{};  // R, G, B, 0..255
  bool operator==(const BeamMaterial&) const = default;
};

struct BeamMatTable {
  basic::BoundedTable<BeamMaterial, kMaxMaterials> Rec;
  std::string GroupName;       // "材質グループ名": the material group chosen
  std::int16_t Current = 1;    // "カレント材料No", 1..200
  bool operator==(const BeamMatTable&) const = default;
};

// A trapezoidal distributed load between two nodes, varying linearly from
// the start value to the end value. StartX and EndX are the X of the two
// nodes when the row was last set or read, so that the row follows its
// nodes when nodes are inserted, deleted or renumbered.
struct BeamTrapLoad {
  std::int16_t StartNode = 0, EndNode = 0;
  double StartValue = 0, EndValue = 0;  // force/length
  double StartX = 0, EndX = 0;          // length
  bool operator==(const BeamTrapLoad&) const = default;
};

// The loads of one pattern: point load and moment per node number (slots
// 0..100) and the trapezoidal loads.
struct BeamLoadSet {
  basic::BoundedTable<double, kMaxNodes> P;  // force, "集中荷重"
  basic::BoundedTable<double, kMaxNodes> M;  // force·length, "ﾓｰﾒﾝﾄ荷重"
  std::int16_t TrapCount = 0;                // 0..100
  basic::BoundedTable<BeamTrapLoad, kMaxTrapezoids> Trap;
  bool operator==(const BeamLoadSet&) const = default;
};

// The working copy of the current pattern's loads that the load grids and
// commands edit; the calculation uses it, the data-file writer and the
// outputs read the pattern table (StoreLoadWork writes it back).
using BeamLoadWork = BeamLoadSet;

struct BeamLoadPattern {
  std::string Name;                    // "パターン名称"
  std::array<std::string, 3> Comments; // "コメント１" to "コメント３"
  // 0 long-term, 1 short-term (allowable stress 1.5 times the long-term).
  std::int16_t SafetyClass = 0;
  double GV = 1;  // gravitational acceleration in G, on masses and self weight
  BeamLoadSet Loads;
  // 0 without results; above 0 with results in BeamResultTables (the
  // selector renumbers the flags 1, 2, ... in pattern order).
  std::int16_t ClcFlag = 0;
  bool operator==(const BeamLoadPattern&) const = default;
};

struct BeamLoadPatternTable {
  basic::BoundedTable<BeamLoadPattern, kMaxLoadPatterns> Rec;
  // The pattern shown and edited, 1..50 (0 while a data file is being read).
  std::int16_t Current = 1;
  bool operator==(const BeamLoadPatternTable&) const = default;
};

// A moving condition: a support, load and mass that moves with its base
// point, at base point X + Distance.
struct MoveNode {
  std::int16_t BaseNo = 1;  // 1..10
  double Distance = 0;      // length, from the base point
  std::string SupportKind = kSupportFree;
  double SpringK = 0;
  double P = 0;     // force
  double M = 0;     // force·length
  double Mass = 0;  // in the node table's mass unit
  bool operator==(const MoveNode&) const = default;
};

struct MoveNodeTable {
  std::array<double, kBasePoints + 1> BaseX{};  // base points 1..10, length
  // The step by which each base point moves, as the text of its box
  // ("0" when unset): a file's positive step is kept as written.
  std::array<std::string, kBasePoints + 1> StepText{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  std::int16_t Count = 0;
  basic::BoundedTable<MoveNode, kMaxMoveNodes> Rec;
  bool operator==(const MoveNodeTable&) const = default;
};

// One row of the calculation: an input node, or a moving condition that
// lies strictly between two nodes.
struct BeamResultRow {
  double X = 0;
  std::string SupportKind = kSupportFree;
  std::string Label;  // node number, or "m" + condition number
  std::string ConditionCode;  // "S", "L", "M", "D" or blanks in their places
  double Mass = 0;            // kg
  std::string Flag;
  std::int16_t MaterialNo = 1;
  double SpringK = 0, P = 0, M = 0;
  bool operator==(const BeamResultRow&) const = default;
};

// What a pattern's solve leaves uncertain of each kind of its values, as
// an amount of the value's unit: a stored value within it is 0, and two
// values closer than it (with the few units in the last place each double
// holds) cannot be told apart where a rule takes the larger one.
struct ResultRounding {
  double Deflection = 0;  // a displacement
  double Rotation = 0;
  double Moment = 0;
  double Shear = 0;  // a shear force or a reaction
  double BendingStress = 0;
  double ShearStress = 0;
  bool operator==(const ResultRounding&) const = default;
};

// Whether a is larger than b by more than the rounding of either: a rule
// that takes the larger of two values keeps b when they tie.
inline bool ClearlyLarger(double a, double b, double rounding) {
  constexpr double kUnits = 8 * 2.220446049250313e-16;  // a few units in the last place
  const double size = (a < 0 ? -a : a) > (b < 0 ? -b : b) ? (a < 0 ? -a : a) : (b < 0 ? -b : b);
  return a - b > rounding + kUnits * size;
}

// A value to more digits than a double holds, the sum Hi + Lo, and what
// the calculation leaves it uncertain by.
struct PreciseValue {
  double Hi = 0, Lo = 0, Err = 0;
  bool operator==(const PreciseValue&) const = default;
};

// What the result table shows of a calculation row, to more digits than
// the element arrays hold, so that a value made of it (a deflection in
// another unit, a rotation in degrees, a safety factor) keeps its last
// digit: at the row's node the deflection, the rotation and the reaction;
// of the element to its right the start's moment, bending stress, shear
// and shear stress (f3, σ4, f2 and σ2 as EndForce and Stress hold them),
// of the element to its left the end's (f6, σ5, f5 and σ3).
struct RowResults {
  PreciseValue Deflection, Rotation, Reaction;
  PreciseValue MomentRight, BendingRight, ShearRight, ShearStressRight;
  PreciseValue MomentLeft, BendingLeft, ShearLeft, ShearStressLeft;
  bool operator==(const RowResults&) const = default;
};

// The results of one load pattern by analysis node and element (1-based;
// entry 0 unused).
struct BeamPatternResults {
  std::vector<std::array<double, 3>> Disp;      // u, v (deflection), θ (radian)
  std::vector<std::array<double, 6>> EndForce;  // N_i, Q_i, M_i, N_j, Q_j, M_j
  std::vector<std::array<double, 5>> Stress;    // N/A, Q_i/As, -Q_j/As, M_i/Z, -M_j/Z
  // By calculation row (1..RowCount): the load applied at the row's
  // analysis node less the shear end forces of the beam's elements that
  // meet there, upwards positive. At a support this is its reaction, at a
  // spring the force in the spring; the reactions of a pattern balance its
  // loads.
  std::vector<double> Reaction;
  // By calculation row (1..RowCount), where the solve kept them.
  std::vector<RowResults> RowValues;
  // What the solve leaves uncertain of the values at the calculation rows
  // (and the element ends there), which the result table shows, and of
  // those inside the spans, which the diagrams and their largest values
  // take too.
  ResultRounding Rounding, InsideRounding;
  bool operator==(const BeamPatternResults&) const = default;
};

// The calculation rows of the last run and the results of each pattern
// (0..50). A pattern's results are valid only while its calculated flag is
// set.
struct BeamResultTables {
  std::int16_t RowCount = 0;
  std::vector<BeamResultRow> Rows = std::vector<BeamResultRow>(1);  // 1..RowCount
  // Divisions per span of the run: result row r is analysis node
  // (r - 1) * Divisions + 1.
  std::int16_t Divisions = 4;
  double TotalMass = 0;  // kg, nodes, conditions, self weight and added mass
  int RowBound = 0;      // analysis nodes and elements the result arrays hold
  std::vector<BeamPatternResults> Patterns = std::vector<BeamPatternResults>(kMaxLoadPatterns + 1);
  bool operator==(const BeamResultTables&) const = default;
};

// The unit system every stored value is held in.
struct BeamUnitCodes {
  std::int16_t Deflection = 0;  // "たわみ": 0 mm, 1 cm
  std::int16_t Angle = 0;       // "たわみ角": 0 degree, 1 radian
  std::int16_t Force = 2;       // "荷重": 0 kgf, 1 t, 2 N, 3 kN
  std::int16_t Length = 0;      // "長さ": 0 mm, 1 cm, 2 m
  std::int16_t Pascal = 0;      // 1: N/m2, kN/m2, N/mm2 shown as Pa, kPa, MPa
  bool operator==(const BeamUnitCodes&) const = default;
};

// The model's free texts.
struct BeamDocInfo {
  std::string Title;    // one line, "TITLE_DATA"
  std::string Comment;  // any number of lines joined with CR LF, "COM_DATA"
  bool operator==(const BeamDocInfo&) const = default;
};

}  // namespace beam
