#pragma once
// The finite-element calculation of a corner mesh: mid-side nodes at the
// middle of every side, the solver's node numbers in an order that keeps
// the band narrow, the torsion solution and the values derived from it
// (the design shear stress at the 98th percentile of the nodal stresses and
// the torsional section modulus from it).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "section/analysis/corner_mesh.h"
#include "section/analysis/mesh_generation.h"
#include "section/analysis/torsion_engine.h"

namespace section {

enum class TorsionRunStatus : std::uint8_t {
  Done,
  NoMesh,
  NodeLimit,      // corner and mid-side nodes beyond kMaxNodes
  DuplicateNode,  // two nodes at one point
  BadShearModulus,
  BadElement,     // an element with det J <= 0 at a Gauss point
  Singular,       // a zero pivot after pinning
  ZeroTorsionConstant,
  ZeroStress,
};

struct SolverModel {
  TorsionMesh mesh;                  // solver nodes (mm) and elements in solver order
  std::vector<std::int32_t> meshNode;  // solver node -> node of the corner mesh with mid-side nodes appended
  std::vector<std::int32_t> meshElement;  // solver element -> element of the corner mesh
  std::vector<IntPoint> midNodes;    // the mid-side nodes, numbered after the corner nodes
};

struct TorsionRun {
  TorsionRunStatus status = TorsionRunStatus::NoMesh;
  std::string message;          // ready for a dialog when not Done
  std::int32_t element = -1;    // element of the corner mesh at fault
  std::int32_t nodeA = -1, nodeB = -1;  // nodes at fault (corner mesh numbering)
  SolverModel model;
  TorsionResult torsion;
  double tauZx = 0;       // the design shear stress under T (98th percentile)
  double zxb = 0;         // T / tauZx
  double tauMax = 0;
  std::int32_t tauMaxNode = -1;  // solver node
};

// Mid-side nodes and solver numbering, without solving.
TorsionRunStatus BuildSolverModel(const CornerMesh& mesh, SolverModel& out, TorsionRun& run);

// Told the share of a calculation done, 0..100, at its progress points.
using CalcProgress = std::function<void(int percent)>;

// The whole calculation under moment T with shear modulus G; progress at 12
// when the solver's mesh is numbered, then the engine's own points.
TorsionRun RunTorsion(const CornerMesh& mesh, double shearModulus, double moment, const CalcProgress& progress = {});

}  // namespace section
