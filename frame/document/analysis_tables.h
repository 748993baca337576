#pragma once
// The analysis model of the last run and the results of every load pattern,
// as the analysis leaves them and as viewer files keep them. Node results
// are held at the solver's node numbers (after renumbering), element results
// per analysis element and end. Every index starts at 1; slot 0 exists and is
// not used. A pattern's result arrays are allocated only once it holds
// results, so 50 patterns of a large model cost nothing until calculated.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/batch/batch_run.h"
#include "frame/document/model_tables.h"

namespace frame {

struct AnalysisModel {
  std::int32_t anNodeCount = 0;  // nodes the results are read over
  std::int32_t anNodeTotal = 0;  // all nodes, link nodes of joints and pins included
  std::int32_t anElemCount = 0;
  std::int32_t anElemTotal = 0;

  std::vector<double> anNodeX, anNodeY, anNodeZ;
  // Per node, numbered as the coordinates: the element in whose local axes
  // the node's six equations are written, 0 for the global axes (the
  // default, also for a vector shorter than the nodes). The link nodes of
  // joints use the axes of their links: across a link the stiffness is some
  // sixteen orders of magnitude below that along it, and in global axes
  // that stiffness would be lost in the rounding of the stiffness along it.
  std::vector<std::int32_t> anNodeFrame;
  std::vector<std::array<double, 6>> anNodeLoad;  // Fx, Fy, Fz, Mx, My, Mz of the last run
  std::vector<std::int32_t> anRenumOld;  // solver number -> number before renumbering
  std::vector<std::int32_t> anRenumNew;  // number before renumbering -> solver number

  std::vector<std::array<std::int32_t, 2>> anElemNode;  // start, end
  std::vector<std::int32_t> anElemSection;  // section row; 0 switched off
  std::vector<double> anElemAngle;          // code angle in degrees
  std::vector<std::array<double, 3>> anAxisX, anAxisY, anAxisZ;  // local axes
  std::vector<std::int32_t> anElemSource;   // input member; 0 for link elements

  // Nodal load entries (at most one per node): node and Fx, Fy, Fz, Mx, My, Mz.
  std::vector<std::int32_t> anLoadEntryNode;                // 1..count (0 unused)
  std::vector<std::array<double, 7>> anLoadEntryValue;      // components 1..6
  // Spring entries: node, a diagonal term per degree of freedom stored as
  // the negative of the spring constant, and a right-hand-side term.
  std::vector<std::int32_t> anSpringNode;
  std::vector<std::array<double, 7>> anSpringK;
  std::vector<std::array<double, 7>> anSpringRhs;
  // Support entries: node, a flag per degree of freedom (above 0 =
  // prescribed) and the prescribed value.
  std::vector<std::int32_t> anSupportNode;
  std::vector<std::array<std::int32_t, 7>> anSupportFlag;
  std::vector<std::array<double, 7>> anSupportValue;
  // Rotational restraints: a stiffness k against the turn about unit axis
  // a of a node in global axes, the terms k a a^t on its three turns. They
  // hold a turn in place about an axis that no support entry can name.
  struct SpinRestraint {
    std::int32_t node = 0;
    std::array<double, 3> axis{};
    double k = 0;
    bool operator==(const SpinRestraint&) const = default;
  };
  std::vector<SpinRestraint> anSpinRestraint;  // from 0

  std::int32_t LoadEntryCount() const { return CountOf(anLoadEntryNode); }
  std::int32_t SpringCount() const { return CountOf(anSpringNode); }
  std::int32_t SupportCount() const { return CountOf(anSupportNode); }

  // Sizes every array for nodes 0..nodes and elements 0..elems, all zero.
  void Resize(std::int32_t nodes, std::int32_t elems) {
    const auto n = static_cast<std::size_t>(nodes) + 1;
    const auto e = static_cast<std::size_t>(elems) + 1;
    anNodeX.assign(n, 0);
    anNodeY.assign(n, 0);
    anNodeZ.assign(n, 0);
    anNodeFrame.assign(n, 0);
    anNodeLoad.assign(n, {});
    anRenumOld.assign(n, 0);
    anRenumNew.assign(n, 0);
    anElemNode.assign(e, {});
    anElemSection.assign(e, 0);
    anElemAngle.assign(e, 0);
    anAxisX.assign(e, {});
    anAxisY.assign(e, {});
    anAxisZ.assign(e, {});
    anElemSource.assign(e, 0);
  }
  bool operator==(const AnalysisModel&) const = default;

 private:
  static std::int32_t CountOf(const std::vector<std::int32_t>& entries) {
    return entries.empty() ? 0 : static_cast<std::int32_t>(entries.size()) - 1;
  }
};

// One section row of the solver, in the analysis units. (The rows were once
// seven values by position: 1 E, 2 Poisson ratio, 3 density, 4 A, 5 Iz,
// 6 Iy, 7 J.)
struct SectionRow {
  double E = 0;        // modulus of elasticity
  double Poisson = 0;  // Poisson ratio; the shear modulus is E / (2 (1 + Poisson))
  double Density = 0;  // carried with the row, not used by the solver
  double A = 0;        // area
  double Iz = 0;       // second moment of bending in the local x-y plane
  double Iy = 0;       // second moment of bending in the local x-z plane
  double J = 0;        // torsion constant
  bool operator==(const SectionRow&) const = default;
};

// The solver's section rows 0..203: row 0 is the zero-stiffness row of
// switched-off elements, rows 1..200 the materials, rows 201..203 the link
// rows of joints and pin supports.
constexpr int kSectionRowCount = 204;
struct SectionRows {
  std::array<SectionRow, kSectionRowCount> secRow{};
  bool operator==(const SectionRows&) const = default;
};

struct NodeResult {
  double Dabs = 0, Dx = 0, Dy = 0, Dz = 0, Rx = 0, Ry = 0, Rz = 0;
  std::array<double, 7> Reaction{};  // dof 1..6: Fx, Fy, Fz, Mx, My, Mz
  bool operator==(const NodeResult&) const = default;
};

// One end of an analysis element: forces N, Qy, Qz, Mx, My, Mz (1..6); the
// six stresses; the equivalent moments Te, Mey, Mez and their stresses; the
// combined stresses (tension side, compression side, shear); the twelve
// safety factors (999999 = no value).
struct ElemEndResult {
  std::array<double, 7> EndForce{};
  std::array<double, 7> Stress{};
  std::array<double, 4> EqMoment{};
  std::array<double, 4> EqStress{};
  std::array<double, 4> CombStress{};
  std::array<double, 13> Safety{};
  bool operator==(const ElemEndResult&) const = default;
};

// What the numbers of a pattern's results mean: the unit codes of the model
// when they were computed and the sign factor of the axial force then
// (1: compression positive). The result pages label and convert by these,
// so a later unit change never re-labels older numbers.
struct ResultBasis {
  UnitCodes Units;
  std::int16_t AxialSign = 1;  // 0: not known (viewer files); the current option holds
  bool operator==(const ResultBasis&) const = default;
};

struct PatternResults {
  ResultBasis Basis;
  std::vector<NodeResult> Node;                   // 0..NodeDim
  std::vector<std::array<ElemEndResult, 3>> Elem;  // 0..ElemDim, ends 1 and 2
  std::vector<std::int32_t> ElemSection;           // section row per element in this pattern
  bool operator==(const PatternResults&) const = default;
};

class ResultTables {
 public:
  // Drops the results of every pattern and sizes them for nodes 0..nodes and
  // elements 0..elems.
  void Redim(std::int32_t nodes, std::int32_t elems) {
    nodeDim_ = nodes;
    elemDim_ = elems;
    for (auto& p : pattern_) p = PatternResults{};
  }
  // Drops the results of one pattern.
  void Clear(int pattern) { At(pattern) = PatternResults{}; }
  std::int32_t NodeDim() const { return nodeDim_; }
  std::int32_t ElemDim() const { return elemDim_; }

  bool Holds(int pattern) const { return !At(pattern).Node.empty(); }
  // The results of a pattern for writing, allocated (all zero) on first use.
  PatternResults& Writable(int pattern) {
    PatternResults& p = At(pattern);
    if (p.Node.empty()) {
      p.Node.assign(static_cast<std::size_t>(nodeDim_) + 1, {});
      p.Elem.assign(static_cast<std::size_t>(elemDim_) + 1, {});
      p.ElemSection.assign(static_cast<std::size_t>(elemDim_) + 1, 0);
    }
    return p;
  }
  // Read access; a pattern without results reads as zeros.
  const NodeResult& NodeAt(int pattern, std::int32_t node) const {
    static const NodeResult kZero{};
    const PatternResults& p = At(pattern);
    return p.Node.empty() ? kZero : p.Node.at(static_cast<std::size_t>(node));
  }
  const ElemEndResult& ElemAt(int pattern, std::int32_t elem, int end) const {
    static const ElemEndResult kZero{};
    const PatternResults& p = At(pattern);
    return p.Elem.empty() ? kZero : p.Elem.at(static_cast<std::size_t>(elem)).at(static_cast<std::size_t>(end));
  }
  const ResultBasis& BasisOf(int pattern) const { return At(pattern).Basis; }
  const PatternResults& Of(int pattern) const { return At(pattern); }
  std::int32_t ElemSectionAt(int pattern, std::int32_t elem) const {
    const PatternResults& p = At(pattern);
    return p.ElemSection.empty() ? 0 : p.ElemSection.at(static_cast<std::size_t>(elem));
  }
  bool operator==(const ResultTables&) const = default;

 private:
  PatternResults& At(int pattern) { return pattern_.at(static_cast<std::size_t>(pattern)); }
  const PatternResults& At(int pattern) const { return pattern_.at(static_cast<std::size_t>(pattern)); }
  std::int32_t nodeDim_ = 0, elemDim_ = 0;
  std::array<PatternResults, kMaxLoadPatterns + 1> pattern_;
};

// The input nodes (X, Y, Z; 1..count) and member ends (1..count) of the
// model a picture of a failed run was made for: a model edited since is
// not drawn over.
struct RunModelOutline {
  std::vector<std::array<double, 3>> NodesAt;
  std::vector<std::array<std::int32_t, 2>> MemberEnds;
  bool operator==(const RunModelOutline&) const = default;
};

// Where the structure moved in the last run, when that run ended with a
// displacement or rotation over its limit. These displacements are no
// results: the pattern stays unsolved and no result page reads them. The
// picture draws them, magnified and in red, so that the user can see where
// the structure gives way.
struct OverLimitShape {
  // One straight line of a member between two nodes of the run.
  struct Segment {
    std::int32_t Member = 0;               // input member
    std::array<std::int32_t, 2> Node{};    // input number of each end; 0 for a node inside the member
    std::array<std::array<double, 3>, 2> At{};    // X, Y, Z of each end
    std::array<std::array<double, 3>, 2> Moved{};  // its displacement dx, dy, dz
    bool operator==(const Segment&) const = default;
  };

  int Pattern = 0;  // 0: the last run left no such shape
  std::vector<Segment> Segments;
  double LargestDisplacement = 0;  // over the segment ends
  RunModelOutline Outline;

  bool Holds(int pattern) const { return Pattern != 0 && Pattern == pattern; }
  bool operator==(const OverLimitShape&) const = default;
};

// Where the last run found the structure unsound, for the message that
// refuses it and the mark the picture draws there: the node and direction
// of a zero pivot (a mechanism), or the node where results that did not
// balance were furthest off, with the member whose stiffness is to blame.
struct RunFault {
  int Pattern = 0;                   // 0: the last run left no fault to mark
  std::array<double, 3> At{};        // X, Y, Z of the place
  std::int32_t Node = 0;             // the input node there; 0 inside a member
  std::int32_t Member = 0;           // the member the place lies inside
  std::int32_t Segment = 0;          // ... its point Segment of Segments from the member's start
  std::int32_t Segments = 0;
  std::int32_t Joint = 0;            // a link node of this joint (Node: its first node)
  bool PinLink = false;              // the link node of the pin support at Node
  int Direction = 0;                 // 1..6: X, Y, Z, rotation about X, Y, Z; 0 none to name
  std::int32_t StiffMember = 0;      // results that did not balance: the member far stiffer than those it joins
  double StiffnessRatio = 0;         // ... its stiffness over that of the softest member it joins
  int TotalDirection = 0;            // 1..6: the reactions and loads of the whole did not balance along or about X, Y, Z
  bool Unfinished = false;           // the solve's error left moved its results
  RunModelOutline Outline;
  int ShownDigits = 0;               // the significant digits in use that an unfinished solve could not reach, where no member stands out

  bool Holds(int pattern) const { return Pattern != 0 && Pattern == pattern; }
  bool operator==(const RunFault&) const = default;
};

// The centre of gravity of the last centre-of-gravity run.
struct JuusinResult {
  std::int16_t Valid = 0;
  std::int16_t Show = 0;  // the row is shown in the node grid
  double X = 0, Y = 0, Z = 0;
  bool operator==(const JuusinResult&) const = default;
};

// Log of the continuous calculation: per pattern 1..50 the texts of its
// columns 0..7 (the suite's summary of a run, common/batch/batch_run.h).
static_assert(kMaxLoadPatterns == batch::kMaxPatterns);
using BatchLog = batch::SummaryTable<8>;

}  // namespace frame
