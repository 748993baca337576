#pragma once
// The response program's engine: one time-history calculation of the
// space-beam model. It solves the static pre-solution (static loads,
// springs, prescribed displacements), assembles the sparse stiffness K, the
// consistent mass M with the node masses on its translational diagonal and
// the Rayleigh damping C = α M + β K of the free degrees of freedom, and
// integrates M a + C v + K d = F(t) by Newmark's average-acceleration
// method (β = 1/4, γ = 1/2) on the effective stiffness M + γ Δt C + β Δt² K,
// factorised once. Every output step writes the total displacements (static
// plus dynamic), the member end forces, the nodal forces and the reactions
// into the report; its maxima close it.
//
// Nothing dense of the size of all degrees of freedom is formed. A model
// that cannot be calculated is refused before anything is integrated, with
// a message naming the element, node or direction: a member of length 0 or
// with unusable section values, a singular stiffness (a mechanism, an
// unsupported node) or mass found by a relative pivot test, a model beyond
// the memory of the machine.
//
// The report and the matrix echo are written under temporary names and put
// in place only when complete: a stopped or failed run leaves no partial
// file and the report of an earlier run as it was. The engine keeps no
// state outside the call and touches no window; a stop request from another
// thread only sets the flag it polls.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vibration/resp_model/resp_calc_input.h"

namespace vibration {

struct RespRunFiles {
  std::string SolverInputPath;  // named in the echo file's head
  std::string MatrixEcho;       // empty: not written
  std::string Report;
};

enum class RespRunStatus {
  Completed,
  Stopped,  // the stop flag was seen; nothing was put in place
  Refused,  // the model cannot be calculated; Message says why
  Failed,   // a file could not be written; Message says why
};

struct RespRunResult {
  RespRunStatus Status = RespRunStatus::Completed;
  std::string Message;
  int Steps = 0;           // steps integrated
  int FreeDofs = 0;        // order of the dynamic system
  std::int64_t StiffNonZeros = 0;
};

// Where the lines of the report go: a file, or for measurements nowhere.
class RespReportSink {
 public:
  virtual ~RespReportSink() = default;
  virtual void Line(std::string_view utf8) = 0;
};

// What the calculation reports as it goes (0..100, as the window's bar
// shows it); may be empty.
using RespProgress = std::function<void(int percent)>;

// Runs the calculation; stop may be set from another thread at any time.
RespRunResult RunResponse(const RespCalcInput& input, const RespRunFiles& files, const std::atomic<bool>& stop,
                          const RespProgress& progress = {});

// The same, writing the report's lines to sink (nothing is put in place).
RespRunResult RunResponseTo(const RespCalcInput& input, RespReportSink& sink, const std::atomic<bool>& stop,
                            const RespProgress& progress = {});

// The dynamic system as the integration uses it, for a check against an
// independent calculation of a small model: dense, free equations in
// increasing DOF order, with each equation's node and direction, and the
// external force of every step over them. Refused models give Refused and
// empty matrices.
struct RespDenseSystem {
  RespRunResult Result;
  int Order = 0;
  std::vector<int> EqNode, EqDir;        // 0..Order-1
  std::vector<double> K, M, C;           // row-major Order x Order
  std::vector<std::vector<double>> Force;  // per step 0..n, Order values
  std::vector<double> StaticDisp;        // all DOFs, (node-1)*6 + dir-1
  double Dt = 0;
};
RespDenseSystem DenseSystemForCheck(const RespCalcInput& input);

// The results flags of the response window around a run: the results are
// invalid from the start of a run until it completes, so that a stopped or
// failed run can never be saved as if it were the results shown.
struct RespResultFlags {
  bool Calculating = false;
  bool ResultValid = false;
  bool Unsaved = false;
  bool PreviousValid = false;  // what ResultValid was before the run
};
void BeginRun(RespResultFlags& flags);
void EndRun(RespResultFlags& flags, RespRunStatus status);

}  // namespace vibration
