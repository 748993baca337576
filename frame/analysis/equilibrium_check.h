#pragma once
// Whether the results of a solve balance: at every node, the member end
// forces, the springs and the loads acting there, and over the whole
// structure, the reactions against the loads. The check reads only the
// analysis model and the pattern's results, as the solver left them (end
// forces in member axes, nodal forces K.d of the members, node displacements
// in global axes), and forms every sum itself, member by member.
//
// A solve whose stiffness spans more orders of magnitude than a double
// holds can end without any sign of trouble and still be plainly wrong: a
// stub far stiffer than the member beside it makes the elimination lose
// every digit of the member's stiffness, and the tip moves the wrong way.
// Its results do not balance, and that is how it is caught.
//
// Sound results balance only as far as doubles carry them. Each end force
// is a sum of stiffness terms times displacements that cancel one another
// down to the force: its rounding is that of the terms, not of the force. A
// long chain moves far at its tip while its members bend little, so the
// terms grow with the chain and its divisions, and so does the rounding of
// what they sum to at a node and, through the lever arms, of the moments of
// the whole. Every balance is judged against the rounding of its own terms:
// what the member forces, springs and loads at a node, and the reactions and
// loads of the whole with their arms, can leave in doubles. Results that miss
// by more are no rounding of the right ones.

#include <array>
#include <cstdint>
#include <vector>

#include "frame/analysis/run_state.h"
#include "frame/document/analysis_tables.h"

namespace frame {

// How far the results are from balance. The shares are of the forces (or
// the moments) of the structure: the loads applied and the reactions, the
// moments taken about the centre of the nodes. The excesses are of the
// rounding the terms of each sum may leave: up to 1 the results balance.
struct EquilibriumCheck {
  // The largest unbalanced force and moment at a degree of freedom that no
  // support holds.
  double NodeForce = 0;
  double NodeMoment = 0;
  // The unbalanced sum of all reactions and loads.
  double TotalForce = 0;
  double TotalMoment = 0;
  // The largest unbalance at a node, and of the whole, against its rounding.
  double NodeExcess = 0;
  double TotalExcess = 0;
  // Where the largest nodal excess was found (solver node, 1..6 global X,
  // Y, Z, rotation about X, Y, Z); 0 when the results balance exactly.
  std::int32_t WorstNode = 0;
  int WorstDof = 0;
  // Where the largest nodal share was found.
  std::int32_t WorstShareNode = 0;
  int WorstShareDof = 0;
  // The component of the whole (1..6: forces along X, Y, Z, moments about
  // X, Y, Z) with the largest excess; 0 when the sums balance exactly.
  int WorstTotalDof = 0;
  // What the solve's refinement would still correct: the largest
  // translation, as a share of the largest translation, and the largest
  // change of a member end force, as a share of the forces (or moments) of
  // the structure, with its element (solver numbers).
  double RemainingCorrection = 0;
  double RemainingForceChange = 0;
  std::int32_t RemainingElement = 0;

  bool Balanced() const;
  // The solve left an error that moves its results beyond kSolvePrecision.
  bool SolveUnfinished() const;
  // The whole fails its balance, and fails it by more than any node.
  bool TotalFails() const;
};

// The multiple of the rounding of its terms by which a balance may miss.
// The terms' rounding is an upper bound that adds every term's rounding at
// full size (the doubles' unit of 2^-52 of each term's magnitude); the sums
// of sound results stay below a tenth of it in every model the program's
// tests solve (chains and frames up to 999 members cut in up to eight,
// stiff stubs and links beside soft members). Results that do not balance
// miss by shares of their forces, many orders of magnitude beyond.
inline constexpr double kRoundingMultiple = 16;
// A node whose forces miss their balance by this share of the forces of the
// structure holds results nobody could use, whatever the rounding of its
// terms: beside a member far stiffer than the others the terms are so large
// that their rounding alone makes the forces of the softer members.
inline constexpr double kNodeShareLimit = 1e-2;
// The share of the largest translation, and of the forces of the
// structure, by which a further correction of the solve may still move the
// results: eight digits. A solve whose refinement left more in both has lost
// the digits of its softer members. The corrections of a long chain cut
// finely with short members beside long ones stop shrinking near 2e-9: the
// rounding of its residual, whose terms grow with the chain.
inline constexpr double kSolvePrecision = 1e-8;

// Checks the results of `pattern` of the model as the solver left it
// (renumbered, link nodes and elements included, before the member results
// step lowers the counts and takes the loads off the reactions).
// `remaining`: the correction the solve's refinement would still make to
// the displacements (equation order, global axes); empty when not known.
EquilibriumCheck CheckEquilibrium(const AnalysisModel& an, const SectionRows& rows, const PatternResults& results,
                                  const AnalysisRunState& run, const std::vector<double>& remaining = {});

// The element joined at solver node `node` whose stiffness is largest
// against that of the softest member of the model, and that ratio; 0 when
// no element reaches the node. Stiffness: the largest of EA/L and 12EI/L^3
// of the element.
struct StiffestAtNode {
  std::int32_t Element = 0;
  double Ratio = 0;
};
StiffestAtNode StiffestElementAt(const AnalysisModel& an, const SectionRows& rows, std::int32_t node);

}  // namespace frame
