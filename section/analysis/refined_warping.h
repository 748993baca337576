#pragma once
// The warping solved once more on the mesh's own refinement: every
// six-node triangle of the warping space (warping_element.h) cut at its
// side middles into four six-node triangles. Both torsion constants lie
// above the exact one (the energy form), the refined one the nearer; how
// much the refinement takes off tells how much the mesh leaves unresolved,
// far more closely than an estimate from the one solution alone.

#include <cstdint>
#include <vector>

#include "section/analysis/torsion_engine.h"
#include "section/analysis/warping_element.h"

namespace section {

struct RefinedWarping {
  bool solved = false;
  double torsionConstant = 0;  // J on the refined space
  // The stress per unit G x twist at each node of the mesh, read on the
  // refined space as the engine reads it on its own (ReadNodeStress).
  std::vector<double> tauUnit;
};

// The warping on the refined space, pinned to zero at the nodes marked in
// `pinned` (one per connected piece of the mesh). Not solved when the
// refined system would take more memory or time than a calculation may
// spend on a check, or when it cannot be solved.
RefinedWarping SolveRefinedWarping(const TorsionMesh& mesh, const std::vector<WarpingElement>& warp,
                                   const std::vector<char>& pinned, double cx, double cy);

}  // namespace section
