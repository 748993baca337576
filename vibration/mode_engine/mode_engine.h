#pragma once
// The mode program's eigen engine: the stiffness and consistent mass of the
// analysis model assembled over its free degrees of freedom (double
// precision, sparse), the node masses on the translations, the lowest modes
// solved (eigen_solution.h) and the verification of each.
//
// Degrees of freedom: node k, direction d (1..6: X, Y, Z, rX, rY, rZ) is
// global 6 (k − 1) + d. A joint ties its second node to its first as a
// rigid body (translations only at a pinned joint) and its auxiliary nodes
// to the first node: their tied directions are no degrees of freedom of
// their own but combinations of the first node's, exactly, so that a joint
// neither adds flexibility nor depends on a link stiffness. Restrained
// directions are left out; so is a direction that nothing holds (no
// element or spring gives it stiffness: the rotations of a node joined only
// by truss members), which is not a degree of freedom of the structure; the
// engine names each such direction in HeldByNothing. The free ones are the
// matrix rows, in node order and, within a node, in direction order.

#include <atomic>
#include <functional>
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
  Stopped,            // the stop was asked for between two steps of the run
};

// What a run tells of itself while it goes, and the stop it looks at
// between its steps (either may be left empty). Progress runs from 0 to 100
// as the progress window's bar shows it.
struct EngineWatch {
  std::function<void(int percent)> Progress;
  const std::atomic<bool>* Stop = nullptr;

  void Show(int percent) const {
    if (Progress) Progress(percent);
  }
  bool Stopped() const { return Stop != nullptr && Stop->load(); }
};

// A direction of a node as a combination of matrix rows (empty for a
// restrained one).
using RowCombination = std::vector<std::pair<int, double>>;

struct EngineInput {
  // Modes to compute (the engine takes at most the number of rows).
  int ModeCount = 1;
  // Rayleigh damping C = αM + βK of the report's damped pairs; both 0: the
  // undamped problem.
  double MassCoef = 0;   // α (1/s)
  double StiffCoef = 0;  // β (s)
  EngineWatch Watch;
};

struct EngineRun {
  EngineStatus Status = EngineStatus::Solved;
  int FailedElem = 0;
  DofRow Failed;
  int NodeCount = 0;              // model nodes
  std::vector<DofRow> Rows;       // [0..n−1]
  std::vector<DofRow> HeldByNothing;
  std::vector<RowCombination> NodeDirs;  // [6 (node − 1) + dir − 1]
  double MassMax = 0, StiffMax = 0, DampMax = 0;  // largest diagonal entries
  std::vector<double> RowMass;    // [0..n−1]: the mass matrix's diagonal, the node masses included
  double MassCoef = 0, StiffCoef = 0;
  bool Iterative = false;
  std::vector<double> Lambda;                  // ascending
  std::vector<std::vector<double>> Vectors;    // [mode][row], unit length
  std::vector<double> CheckRatio;              // [mode]: first row of (K − λM)φ over its largest coefficient
  std::vector<double> CheckReference;          // [mode]: that largest coefficient
  int MatrixOrder() const { return static_cast<int>(Rows.size()); }
  // The mode's component at a node in a direction (1..6), 0 when restrained.
  double Component(std::size_t mode, int node, int dir) const;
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
  std::vector<RowCombination> NodeDirs;
};
AssembledModel AssembleModel(const ModeModel& model);

EngineRun RunModeEngine(const ModeModel& model, const EngineInput& input);

// What a run of the model knows before it solves: its rows, the directions
// held by nothing, the largest diagonal entries and the mass diagonal, with
// the damping coefficients; for the matrix file of a result opened again,
// whose run is not repeated. Status as AssembleModel's.
EngineRun RowsOfRun(const ModeModel& model, double massCoef, double stiffCoef);

// The message of a run that ends without modes, or empty for a solved run.
std::string EngineMessage(const EngineRun& run);

// The note on the directions a run left out because nothing holds them (a
// translation among them is a mechanism of the model): the first few by
// node and direction and how many there are; empty when there are none.
std::string HeldByNothingNote(const EngineRun& run);

}  // namespace vibration::mode
