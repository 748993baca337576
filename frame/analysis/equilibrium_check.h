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

#include <array>
#include <cstdint>

#include "frame/analysis/run_state.h"
#include "frame/document/analysis_tables.h"

namespace frame {

// How far the results are from balance, each as a share of the forces (or
// the moments) of the structure: the loads applied and the reactions, the
// moments taken about the centre of the nodes.
struct EquilibriumCheck {
  // The largest unbalanced force and moment at a degree of freedom that no
  // support holds.
  double NodeForce = 0;
  double NodeMoment = 0;
  // The unbalanced sum of all reactions and loads.
  double TotalForce = 0;
  double TotalMoment = 0;
  // Where the largest nodal share was found (solver node, 1..6 global X,
  // Y, Z, rotation about X, Y, Z); 0 when the results balance exactly.
  std::int32_t WorstNode = 0;
  int WorstDof = 0;

  // Within the tolerances below.
  bool Balanced() const;
};

// The shares of the forces by which results may fail to balance.
// Over the whole structure a sound solve balances to its rounding: below
// 1e-12 on the models the program ships and its tests use, 1.5e-11 for the
// sharpest stiffness contrast among them (a stub of 10 mm twenty times as
// stiff as the 10 m member it ends). A solve that lost the digits of its
// softer members misses by about a fifth of its error in the displacements,
// so results that pass are right to some 5e-10.
// At a node the end forces of a member far stiffer than its neighbours
// carry the rounding of their large terms: some 2e-4 for that stub. Results
// whose members pull against each other miss by whole shares.
inline constexpr double kTotalBalanceTolerance = 1e-10;
inline constexpr double kNodeBalanceTolerance = 1e-2;

// Checks the results of `pattern` of the model as the solver left it
// (renumbered, link nodes and elements included, before the member results
// step lowers the counts and takes the loads off the reactions).
EquilibriumCheck CheckEquilibrium(const AnalysisModel& an, const PatternResults& results,
                                  const AnalysisRunState& run);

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
