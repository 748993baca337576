#pragma once
// The stiffness engine of the continuous beam (FemEngine): a plane frame of
// two-node Euler-Bernoulli elements with three degrees of freedom per node
// (x, y, rotation), which the model build makes from the beam: every span
// cut into short elements along x, every spring support an extra vertical
// element. The engine numbers the equations, assembles the element
// stiffnesses into the upper half of a symmetric band, eliminates it
// without pivoting and stores, for the pattern solved, the node
// displacements, the element end forces and five element stresses in the
// model's result tables.
//
// A beam as the model build makes it (a chain of elements along x with
// springs hanging from it, loads across it only) is solved, once the band
// has shown it can be, from its joints: the nodes where a span starts or
// ends, a support or a moment acts or the section changes. Between two
// joints the elements are one beam of one section, whose stiffness and
// fixed-end forces under the loads on its inner nodes are exact closed
// forms; the small system of the joints is solved in double-double
// arithmetic and corrected once by its residual, and each element's end
// forces and displacements follow from the statics of its span, step by
// step in double-double. That is the solution the band's elimination gives
// in exact arithmetic, without the band's rounding: no short element's
// stiffness multiplies a small difference of displacements, and the joint
// system's condition does not grow with the divisions. Each step keeps a
// bound of what it leaves uncertain beside it (the correction's effect on
// the joints and the end forces, the steps' own rounding along the spans,
// how far the steps land from the right joint's values); the values at the
// calculation rows are kept to all their digits with their bounds
// (BeamPatternResults::RowValues), every value a table or label can show
// (those at the calculation rows, and those the picture's searches for the
// largest values can end on) is stored as the double that shows as it does
// (ShownDouble), the others as the doubles nearest to them, and a value
// within its bound of 0 is stored as 0.
//
// A singular stiffness is a pivot below 1e-10 in magnitude. The element
// stiffnesses of the beam (EA/L, 12EI/L³, ... and the springs' EA/L) make a
// symmetric matrix that is positive semi-definite for non-negative
// stiffnesses: its eliminated pivot is zero exactly when its row and column
// are, so where a dense elimination that takes the first row whose entry is
// at least 1e-10 finds no usable row, the band finds its pivot below 1e-10
// and stops, and where the dense elimination takes the diagonal, the band
// eliminates with the same pivot. A mechanism whose pivot round-off leaves
// above 1e-10 moves too far instead, and the calculation's displacement
// limits catch it.
//
// The engine uses whatever consistent units its caller gives: displacements
// come out in the length unit, rotations in radians, forces and moments in
// the force and force x length units, stresses in force per length squared.

#include <array>
#include <cstdint>
#include <vector>

#include "beam/analysis/double_double.h"
#include "beam/document/beam_tables.h"
#include "common/solver/band_elimination.h"

namespace beam {

// How a solve ended; the numbers are the result states the calculation
// shows its messages for.
enum class FemResultState : std::int16_t {
  Solved = 0,
  Singular = 1,     // a pivot below kSmallestPivot: missing supports or a mechanism
  ZeroLength = 2,   // an element of length zero
  Abnormal = 3,     // set by the calculation: a displacement or rotation over its limit
  Imprecise = 4,    // set by the calculation: the solve cannot give the digits the results show
};

// A pivot smaller than this in magnitude is taken for zero.
inline constexpr double kSmallestPivot = 1e-10;

// 6 x 6 element matrices, 1-based (row and column 0 unused).
using ElemMatrix = std::array<std::array<double, 7>, 7>;
using ElemVector = std::array<double, 7>;

// The data of the engine (FemModel): the inputs the model build fills, the
// equations and band the engine makes of them, and what it keeps between
// solves. Arrays are 1-based up to the row bound that RedimFemArrays sets.
struct FemModel {
  // --- Inputs (the model build).
  // Analysis nodes and elements: without the spring nodes and elements when
  // RedimFemArrays sizes the arrays, with them for the solve.
  int NodeCount = 0;  // NN
  int ElemCount = 0;  // NE
  // The springs of the build, whose nodes and elements follow the beam's.
  int SpringCount = 0;
  // Per node and degree of freedom 1..3 (x, y, rotation): 1 free, 0
  // restrained; the solve replaces each 1 by its equation number.
  std::vector<std::array<std::int32_t, 4>> EqCode;
  std::vector<double> NodeX, NodeY;
  // Force along x, force along y, moment, per node; loads on restrained
  // degrees of freedom are ignored.
  std::vector<std::array<double, 4>> NodeLoad;
  // The beam nodes' y loads exactly as the model build worked them out
  // (its lumped loads carry more digits than a double holds); empty for a
  // model made by hand, whose NodeLoad is exact as it stands.
  std::vector<DoubleDouble> ExactLoadY;
  // Start node [1] and end node [2] of each element.
  std::vector<std::array<std::int32_t, 3>> ElemNode;
  std::vector<double> A, As, I, E, Z;
  // Kept for the picture and the self weight; not used by the solve.
  std::vector<double> BendingStrength, DensityFactor;
  // +1, or -1 when the moments are shown inverted: multiplies the stored
  // end moments.
  int MomentSign = 1;
  // The elements of each span between calculation rows (the rows are
  // nodes 1, 1 + SpanDivisions, ...), which the solve from the joints
  // takes for joints; 0 for a model made by hand.
  int SpanDivisions = 0;
  // The sections of each span between calculation rows (1..rows - 1) in
  // the model's units to all their digits (the unit factors' decimals
  // taken exactly, which the doubles of A, I, Z are not): the beam's
  // stiffness and stresses are made of them. Empty for a model made by
  // hand, whose doubles are exact as they stand.
  struct SpanSection {
    DoubleDouble EI, Z, As;
  };
  std::vector<SpanSection> Sections;

  // --- Made by the solve.
  std::vector<double> Length;
  int EqCount = 0;  // NEQ
  // Equation numbers of each element's six degrees of freedom (start x, y,
  // rotation, end x, y, rotation); 0 where restrained.
  std::vector<std::array<std::int32_t, 7>> ElemEq;
  int HalfBand = 0;  // columns of the band, the diagonal included
  FemResultState State = FemResultState::Solved;
  // Whether the last solve was the beam's from its joints (see above).
  // False for a model that is no such beam, and for a beam whose joint
  // system has no usable pivot although the band had one: a mechanism
  // that the band's round-off held.
  bool JointsSolved = false;
  // The shear of each beam element (its start end force) of the last
  // solve from the joints, to all its digits: the shear values at the
  // nodes and the reactions are made of it.
  std::vector<DoubleDouble> ElemShear;
  // The largest deflection, moment and bending stress in size over the
  // beam's nodes and element ends of the last solve from the joints, to
  // all their digits: the picture shows them.
  struct Largest {
    DoubleDouble Deflection, Moment, BendingStress;
    int DeflectionNode = 0;  // the first node of the largest deflection
  };
  Largest LargestValues;
  // The values of each element of the last solve from the joints to all
  // their digits, before they are stored: the deflection and rotation at
  // its first node, the moments and bending stresses at its ends. Only
  // those a table or label can show are stored as their shown doubles.
  std::vector<std::array<DoubleDouble, 6>> ExactInside;
  // A buffer of value sizes, kept from solve to solve.
  std::vector<double> SizeBuffer;
  // What the element shears of each span between calculation rows
  // (1..rows - 1) are uncertain by, for the shears at the nodes and the
  // reactions made of them.
  std::vector<double> SpanShearErr;
  int RowBound = 0;  // d: the rows every array holds, 1..d
  // Analysis nodes (without spring nodes) of the last successful solve:
  // another count at the next sizing clears every pattern's results.
  int RecordedNodeCount = -1;

  // --- Work of the solve, kept so that the next solve reuses the memory.
  solver::BandFactors Band;
  // What the band of the last solve was made of, bit for bit (each node's
  // place and restraints, each element's ends and section), and how its
  // assembly and elimination ended: a beam whose stiffness is that of the
  // last solve (the next pattern of the continuous calculation) takes its
  // eliminated band as it is. BandMade is false until a band is made of
  // them (and while one is being made).
  std::vector<std::uint64_t> BandInputs;
  bool BandMade = false;
  FemResultState BandState = FemResultState::Solved;
  std::vector<double> Rhs, PivotRow;
  // Per element, from assembly to the end forces, for a model that is no
  // beam of the build (the beam's end forces come from its statics).
  std::vector<ElemMatrix> ElemT, ElemK;
};

// Sizes every input and work array of `fem` for nodeCount analysis nodes,
// elemCount elements and springCount springs (the counts of the beam
// without its spring elements), all cleared, with the row bound
// max(nodeCount, elemCount) + 10 + springCount, and sets the counts. The
// result arrays of every pattern are cleared, and the calculated flags of
// the patterns whose results go with them, when nodeCount is not the node
// count of the last successful solve or the arrays cannot hold this model's
// nodes and elements with its springs; otherwise every pattern keeps its
// results.
void RedimFemArrays(FemModel& fem, int nodeCount, int elemCount, int springCount, BeamResultTables& results,
                    BeamLoadPatternTable& patterns);

// Element length and transformation (ClcElemLenCos); false for length 0.
bool ClcElemLenCos(double x1, double y1, double x2, double y2, double& length, ElemMatrix& t);

// The local stiffness of a plane Euler-Bernoulli element without shear
// deformation (MakeElemStiff).
ElemMatrix MakeElemStiff(double a, double length, double e, double i);

// K = Tt k T (TransElemStiff).
ElemMatrix TransElemStiff(const ElemMatrix& t, const ElemMatrix& k);

// Solves the model for load pattern `pattern` (1..50) (ClcBeamFem), with
// NodeCount and ElemCount including the springs. On success the pattern's
// displacements, end forces and stresses are written to `results`, its
// calculated flag set to 1 and the node count recorded; a singular
// stiffness or an element of zero length stores nothing and sets no flag.
FemResultState ClcBeamFem(FemModel& fem, BeamResultTables& results, BeamLoadPatternTable& patterns, int pattern);

}  // namespace beam
