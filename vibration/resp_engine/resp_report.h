#pragma once
// The lines of the response calculation's result report: its head, the
// blocks of the output steps (external force, displacements, member end
// forces, nodal forces, reactions) and the maxima that close it. The report
// keeps the running maxima as the blocks pass; nothing of the time history
// is held beyond them.
//
// Two kinds of line: records (fields joined by ",", texts in quotes, numbers
// without a leading blank) and plain lines (number texts with their leading
// blank, joined by ",  ").

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "vibration/beam_element/beam_element.h"
#include "vibration/resp_engine/resp_engine.h"

namespace vibration {

// A record line of the fields.
std::string RecordLine(const std::vector<basic::WriteField>& fields);
// Blanks appended until the line has column characters (a full-width
// character counts one); a longer line stays as it is.
void PadTo(std::string& line, std::size_t column);

struct RespReportHead {
  std::string MatrixPath;
  int EqType = 0;  // 0 without damping, 1 Rayleigh damping
  double EndTime = 0, TimeStep = 0;
  int OutputEvery = 1;
  double MaxM = 0, MaxC = 0, MaxK = 0;
};

// The lines of the output steps are made from their numbers on a thread of
// the report's own while the calculation goes on, and given to the sink
// there in their order; the head and the maxima are given to it on the
// caller's thread, before and after them. A failure of the sink is raised
// on the caller's thread, at the next output step or at the maxima.
class RespReport {
 public:
  RespReport(const RespCalcInput& input, RespReportSink& sink);
  // Gives the steps not yet given to the sink (a stopped run's report ends
  // after its last output step) unless the sink failed.
  ~RespReport();
  RespReport(const RespReport&) = delete;
  RespReport& operator=(const RespReport&) = delete;

  void Head(const RespReportHead& head);
  // The total displacement of a node in a direction (1..6).
  using DisplacementOf = std::function<double(int node, int dir)>;
  // applied: the force of this step per force node and direction.
  void ForceAndDisplacements(int step, double t, bool forceActs, const std::vector<std::array<double, 7>>& applied,
                             const DisplacementOf& displacement);
  // ends: the end forces of element e in member axes from its total
  // displacements (start node 0..5, end node 6..11); area its section's.
  using EndForcesOf = std::function<void(int e, Vector12& ends, double& area)>;
  void MemberForces(double t, const EndForcesOf& endForces);
  // The members' stiffness times the total displacements, by DOF
  // ((node - 1) * 6 + dir - 1); supportLoad the static load at each
  // restrained direction, per restraint entry.
  using NodalForcesOf = std::function<void(std::vector<double>& forces)>;
  void NodalForcesAndReactions(double t, const NodalForcesOf& nodalForces,
                               const std::vector<std::array<double, 7>>& supportLoad);
  void Maxima();

 private:
  struct Steps;
  class LineMaker;
  // The output steps gathered so far go to the line maker.
  void HandOver();

  const RespCalcInput& in_;
  RespReportSink& sink_;
  std::unique_ptr<Steps> steps_;  // the output steps being gathered
  std::unique_ptr<LineMaker> maker_;
  std::vector<double> forces_;
  // Largest magnitudes with their sign: forces by direction 1..6,
  // displacements 0 resultant, 1..6.
  std::array<double, 7> forceMax_{}, forceMaxTime_{};
  std::array<int, 7> forceMaxNode_{};
  std::array<double, 7> dispMax_{}, dispMaxTime_{};
  std::array<int, 7> dispMaxNode_{};
  // Signed extremes of the member ends: 0 σ, 1 N, 2 Qy, 3 Qz, 4 Mx, 5 My, 6 Mz.
  std::array<double, 7> memMax_{}, memMin_{}, memMaxTime_{}, memMinTime_{};
  std::array<int, 7> memMaxElem_{}, memMinElem_{}, memMaxNode_{}, memMinNode_{};
  bool memberSeen_ = false;
};

}  // namespace vibration
