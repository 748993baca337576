#pragma once
// The lowest natural modes of a structure: K φ = λ M φ, with K the stiffness
// and M the consistent mass of the free degrees of freedom, both symmetric
// and in double precision. λ is the square of the circular frequency.
//
// Rows without any mass (the arms of a joint, which carry none) are not
// degrees of freedom of the vibration: they follow the others statically,
// which is what condensing them out of K does exactly. The problem that is
// solved is then K_c φ_m = λ M_mm φ_m on the rows that carry mass, with
// M_mm positive definite; the massless rows of each vector are recovered
// from φ_m afterwards.
//
// Small problems are solved whole (every eigenpair of the condensed pair);
// large ones by Lanczos iteration on the shift-inverted operator, with one
// sparse factorisation of K − σM and one of M_mm, so that no dense matrix
// over all degrees of freedom is ever formed.

#include <functional>
#include <vector>

namespace vibration::mode {

// One entry of a symmetric matrix, rows and columns counted from 0. An
// entry below the diagonal stands for its mirror above it; entries at the
// same place add up.
struct SymEntry {
  int Row = 0;
  int Col = 0;
  double Value = 0;
};

struct GeneralizedProblem {
  int Order = 0;  // number of rows (free degrees of freedom)
  std::vector<SymEntry> Stiffness;
  std::vector<SymEntry> Mass;
};

enum class EigenStatus {
  Solved,
  NoFreeDof,          // the problem has no rows
  NoMass,             // no row carries mass
  MassNotPositive,    // FailedRow: where the mass stops being positive definite
  StiffnessSingular,  // FailedRow: a row that nothing holds (a massless row without
                      // stiffness, or K − σM singular at every shift tried)
  NotConverged,       // the iteration ended before the requested modes converged
};

struct EigenSolution {
  EigenStatus Status = EigenStatus::Solved;
  int FailedRow = -1;  // row of the failure named by Status, -1 for none
  // Ascending; at most the number of rows that carry mass.
  std::vector<double> Lambda;
  // Vectors[k][row] belongs to Lambda[k]: Euclidean length 1 over all rows,
  // the component of largest magnitude (the first of equal ones) positive.
  std::vector<std::vector<double>> Vectors;
  bool Iterative = false;  // solved by the shift-invert iteration
  int MassRows = 0;        // rows that carry mass (the order of the condensed problem)
};

// Rows carrying mass up to which the condensed problem is solved whole.
inline constexpr int kDenseMassRows = 600;

// The modeCount lowest eigenpairs (all of them when there are fewer; of a
// problem solved by iteration at most the rows with mass less two).
// progress, when given, hears how far the solution is (0..1).
EigenSolution SolveLowestModes(const GeneralizedProblem& problem, int modeCount, int denseMassRows = kDenseMassRows,
                               const std::function<void(double share)>& progress = {});

}  // namespace vibration::mode
