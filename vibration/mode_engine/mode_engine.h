#pragma once
// The mode program's eigen engine: the stiffness and consistent mass of the
// analysis model assembled over its free degrees of freedom (double
// precision, sparse), the node masses on the translations, the lowest modes
// solved (eigen_solution.h) and the verification of each.
//
// Degrees of freedom: node k, direction d (1..6: X, Y, Z, rX, rY, rZ) is
// global 6 (k − 1) + d. Restrained directions are left out; so is a
// direction that nothing holds (no element, spring or link gives it
// stiffness: the rotations of a node joined only by truss members), which
// is not a degree of freedom of the structure; the engine names each such
// direction in HeldByNothing. The free ones are the matrix rows, in node
// order and, within a node, in direction order.

#include <string>
#include <vector>

#include "vibration/mode_engine/eigen_solution.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

struct DofRow {
  int Node = 0;
  int Dir = 0;  // 1..6
};

enum class EngineStatus {
  Solved,
  ZeroLength,         // FailedElem: the element's end nodes coincide
  NoFreeDof,          // every direction is restrained
  NoMass,             // nothing carries mass
  MassNotPositive,    // Failed: the node and direction where the mass is not positive definite
  StiffnessSingular,  // Failed: a massless direction that nothing holds
  NotConverged,       // the iteration did not converge
};

struct EngineInput {
  // Modes to compute (the engine takes at most the number of rows).
  int ModeCount = 1;
  // Rayleigh damping C = αM + βK of the report's damped pairs; both 0: the
  // undamped problem.
  double MassCoef = 0;   // α (1/s)
  double StiffCoef = 0;  // β (s)
};

struct EngineRun {
  EngineStatus Status = EngineStatus::Solved;
  int FailedElem = 0;
  DofRow Failed;
  int NodeCount = 0;              // model nodes
  std::vector<DofRow> Rows;       // [0..n−1]
  std::vector<DofRow> HeldByNothing;
  double MassMax = 0, StiffMax = 0, DampMax = 0;  // largest diagonal entries
  double MassCoef = 0, StiffCoef = 0;
  bool Iterative = false;
  std::vector<double> Lambda;                  // ascending
  std::vector<std::vector<double>> Vectors;    // [mode][row], unit length
  std::vector<double> CheckRatio;              // [mode]: first row of (K − λM)φ over its largest coefficient
  std::vector<double> CheckReference;          // [mode]: that largest coefficient
  int MatrixOrder() const { return static_cast<int>(Rows.size()); }
  bool Damped() const { return MassCoef != 0 || StiffCoef != 0; }
};

// K and M of the model over the free rows, with the rows and the
// directions held by nothing; Status is ZeroLength or NoFreeDof when they
// cannot be formed.
struct AssembledModel {
  EngineStatus Status = EngineStatus::Solved;
  int FailedElem = 0;
  GeneralizedProblem Problem;
  std::vector<DofRow> Rows;
  std::vector<DofRow> HeldByNothing;
};
AssembledModel AssembleModel(const ModeModel& model);

EngineRun RunModeEngine(const ModeModel& model, const EngineInput& input);

// The message of a run that ends without modes, or empty for a solved run.
std::string EngineMessage(const EngineRun& run);

}  // namespace vibration::mode
