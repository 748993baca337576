#pragma once
// What the solver keeps between its solves: the band and the vectors of a
// solve, allocated once for a model size and reused by every pattern and
// run, and the factors of the last elimination with the stiffness they
// belong to. A solve whose stiffness is the same, to the last bit of every
// input the band is made of, reduces and substitutes only its loads with the
// kept factors; any other solve factorises its own band. The document keeps
// the workspace with its model (KeptSolver) and forgets the factors whenever
// the model is edited or replaced.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/solver/band_elimination.h"
#include "frame/analysis/element_matrix.h"
#include "frame/document/analysis_tables.h"

namespace frame {
struct FrameModel;
}

namespace frame::Zenk3D_Engine {

// How the solver works. The results are the same, to the last bit, whatever
// is chosen; only the time differs.
struct SolverOptions {
  enum class Elimination {
    Auto,      // by panels for a large band, row by row for a small one
    RowByRow,  // pivot after pivot, as the elimination has always been written
    ByPanels,  // by panels of pivots, the rows below shared among the threads
  };
  Elimination elimination = Elimination::Auto;
  // Threads of an elimination by panels and of the band's zeroing, the
  // calling thread included; 0: one per processor, eight at the most. Auto
  // uses fewer for a band too narrow to keep them busy.
  int threads = 0;
  // Keep the factors for the next solve of the same stiffness.
  bool keepFactors = true;

  // The threads `threads` asks for.
  int Threads() const;
};

// Every input the band of a solve is made of before its elimination, as the
// solver reads it from the analysis model and the section rows (after
// renumbering): the node count, which with the element ends gives the
// equations and the half-band; the coordinates and axes frames of the nodes;
// the ends, section rows and code angles of the elements, which with the
// rows give their stiffnesses; the section rows; the spring constants in
// entry order; the support entries with their restraint flags, in entry
// order. Through them it holds what the model tables put into the stiffness
// (nodes, members, materials, joints and pin supports as link nodes and
// elements, supports, springs, column-base springs, forced-displacement
// degrees of freedom), the accuracy (the segments of cut members), and the
// supports released and braces switched off by the re-solves. Loads,
// masses, spring right-hand sides and prescribed values are not in it: they
// enter only the right-hand side.
struct StiffnessKey {
  std::int32_t nodeCount = 0;
  std::int32_t elemCount = 0;
  std::vector<double> nodeX, nodeY, nodeZ;
  std::vector<std::int32_t> nodeFrame;
  std::vector<std::array<std::int32_t, 2>> elemNode;
  std::vector<std::int32_t> elemSection;
  std::vector<double> elemAngle;
  SectionRows rows;
  std::vector<std::int32_t> springNode;
  std::vector<std::array<double, 7>> springK;
  std::vector<std::int32_t> supportNode;
  std::vector<std::array<std::int32_t, 7>> supportFlag;
  std::vector<double> spinRestraints;  // node, axis and stiffness of each
};

// The key of a solve of `an` (whose inputs the solver has checked).
StiffnessKey KeyOf(const AnalysisModel& an, const SectionRows& rows);

// Whether two keys hold the same bits: a zero and a negative zero, or two
// numbers that are not numbers, are not taken as the same input.
bool SameStiffness(const StiffnessKey& a, const StiffnessKey& b);

class SolverWorkspace {
 public:
  SolverOptions options;

  // The band: assembled, then eliminated in place into the factors.
  solver::BandFactors factors;
  // The element stiffnesses of the band, kept with its factors.
  ElementMatrix elements;
  // Vectors of a solve: the pivot row of the elimination row by row, the
  // right-hand side (then the displacements, then K.d), the loads and
  // spring terms before the supports, and K.d.
  std::vector<double> pivotRow, rhs, load, kd;
  // After a solve: the correction its refinement would still add to the
  // displacements (equation order, global axes), the estimate of the error
  // left in them, and the bound on that error as its multiple (0: none
  // known, the refinement did not converge).
  std::vector<double> remaining;
  double remainingFactor = 0;

  // Forgets the factors and sizes the band for eqCount equations and the
  // half-band, all zero (solver::ClearBand), the zeros written by
  // options.Threads() threads: another pattern, a re-solve or a run after a
  // small edit reuses the memory of the band before.
  void ClearBand(std::int64_t eqCount, std::int64_t halfBand);

  // Whether `factors` hold the completed elimination of this stiffness.
  bool HoldsFactorsOf(const StiffnessKey& key) const;
  // The band is about to change, or its factors no longer belong to the model.
  void ForgetFactors() { factorsOf_.reset(); }
  // The elimination of this stiffness completed.
  void KeepFactors(StiffnessKey key);

  // The document's count of model edits: another count forgets the factors.
  void FollowModel(std::uint64_t edits);

  // Eliminations made with this workspace.
  std::int64_t Eliminations() const { return eliminations_; }
  void CountElimination() { ++eliminations_; }

 private:
  std::optional<StiffnessKey> factorsOf_;
  std::uint64_t modelEdits_ = 0;
  std::int64_t eliminations_ = 0;
};

// The workspace the document keeps with its model, made on first use; the
// factors are forgotten when the model was edited since they were made.
SolverWorkspace& WorkspaceOf(FrameModel& model);

}  // namespace frame::Zenk3D_Engine
