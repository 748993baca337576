#pragma once
// What the solver keeps with the model between runs: its work arrays, sized
// for the model and reused by every pattern and run, and the factorised
// stiffness of its last solve, so that the next load pattern of the same
// structure needs only its loads reduced and substituted back. The analysis
// owns what is inside and decides, from the solver's own inputs, whether the
// kept factors belong to a solve; the model only holds them, forgets them
// whenever it is edited or replaced, and never copies them.

#include <cstdint>
#include <memory>

namespace frame {

namespace Zenk3D_Engine {
class SolverWorkspace;  // frame/analysis/solver_workspace.h
}

class KeptSolver {
 public:
  KeptSolver() = default;
  // A copy of the model starts without the solver's arrays: they belong to
  // the model they were made for, and are large.
  KeptSolver(const KeptSolver&) noexcept {}
  KeptSolver& operator=(const KeptSolver& other) noexcept {
    if (this != &other) {
      workspace.reset();
      ++edits_;
    }
    return *this;
  }
  KeptSolver(KeptSolver&&) noexcept = default;
  KeptSolver& operator=(KeptSolver&&) noexcept = default;
  ~KeptSolver() = default;

  // The model was edited, read or replaced: the kept factors are not used
  // again. The arrays stay for the next run.
  void DropFactors() noexcept { ++edits_; }
  // Counts the calls of DropFactors; factors made at another count are stale.
  std::uint64_t Edits() const noexcept { return edits_; }

  std::shared_ptr<Zenk3D_Engine::SolverWorkspace> workspace;

 private:
  std::uint64_t edits_ = 0;
};

}  // namespace frame
