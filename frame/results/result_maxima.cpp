#include "frame/results/result_maxima.h"

#include <algorithm>
#include <cmath>

#include "frame/document/frame_model.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

struct Position {
  double X = 0, Y = 0, Z = 0;
};

Position NodePosition(const ResultSource& src, std::int32_t solverNode) {
  const auto i = static_cast<std::size_t>(solverNode);
  return {src.An->anNodeX.at(i), src.An->anNodeY.at(i), src.An->anNodeZ.at(i)};
}

void ScanDisplacement(const ResultSource& src, ResultMaxima& m) {
  m.maxDisp = 0;
  for (std::int32_t n = 1; n <= src.An->anNodeCount; ++n) {
    const std::int32_t solver = src.SolverNode(n);
    const double d = src.NodeAtSolver(solver).Dabs;
    if (d > m.maxDisp) {
      m.maxDisp = d;
      const Position p = NodePosition(src, solver);
      m.maxDispX = p.X;
      m.maxDispY = p.Y;
      m.maxDispZ = p.Z;
    }
  }
}

void ResetMemberValues(ResultMaxima& m) {
  for (ExtremeRecord* r : {&m.maxMyB, &m.maxMzB, &m.maxSigmaYB, &m.maxSigmaZB, &m.maxFyB, &m.maxFzB, &m.maxTauYB,
                           &m.maxTauZB}) {
    r->AbsMax = 0;
  }
  for (SignedExtreme* s : {&m.maxFxB, &m.minFxB, &m.maxSigmaXB, &m.minSigmaXB}) s->Value = 0;
  m.minBendSafety.Value = kNoSafety;
  m.minShearSafety.Value = kNoSafety;
  m.stressMax.fill(0);
}

// One element end of the member scan.
struct EndAt {
  const ElemEndResult& r;
  int end;
  std::int32_t member;
  Position pos;
};

void RaiseExtreme(ExtremeRecord& rec, double v, const EndAt& at) {
  if (!(std::fabs(v) > rec.AbsMax)) return;
  rec.AbsMax = std::fabs(v);
  rec.Value = at.end == 1 ? v : -v;  // an end 2 carries the sign convention of an end 1
  rec.Member = at.member;
  rec.X = at.pos.X;
  rec.Y = at.pos.Y;
  rec.Z = at.pos.Z;
}

void LowerSafety(SafetyExtreme& rec, double s, const EndAt& at) {
  if (!(rec.Value > s)) return;
  rec.Value = s;
  rec.Member = at.member;
  rec.X = at.pos.X;
  rec.Y = at.pos.Y;
  rec.Z = at.pos.Z;
}

void ScanEnd(const EndAt& at, int axialSign, ResultMaxima& m) {
  const ElemEndResult& r = at.r;
  RaiseExtreme(m.maxMyB, r.EndForce[5], at);
  RaiseExtreme(m.maxMzB, r.EndForce[6], at);
  RaiseExtreme(m.maxSigmaYB, r.Stress[5], at);
  RaiseExtreme(m.maxSigmaZB, r.Stress[6], at);
  RaiseExtreme(m.maxFyB, r.EndForce[2], at);
  RaiseExtreme(m.maxFzB, r.EndForce[3], at);
  RaiseExtreme(m.maxTauYB, r.Stress[2], at);
  RaiseExtreme(m.maxTauZB, r.Stress[3], at);

  LowerSafety(m.minBendSafety, r.Safety[5], at);
  LowerSafety(m.minBendSafety, r.Safety[6], at);
  LowerSafety(m.minShearSafety, r.Safety[2], at);
  LowerSafety(m.minShearSafety, r.Safety[3], at);

  // An end 2 stores its axial force acting the other way round: turned into
  // the convention of end 1, as the grids show it, so that a member in
  // compression never shows up as the most tensile one through its far end.
  const double n = at.end == 1 ? r.EndForce[1] : -r.EndForce[1];
  const double sigma = at.end == 1 ? r.Stress[1] : -r.Stress[1];
  if (n > m.maxFxB.Value) m.maxFxB = {n, at.member};
  if (sigma > m.maxSigmaXB.Value) m.maxSigmaXB = {sigma, at.member};
  if (n < m.minFxB.Value) m.minFxB = {n, at.member};
  if (sigma < m.minSigmaXB.Value) m.minSigmaXB = {sigma, at.member};

  auto& s = m.stressMax;
  s[2] = m.maxSigmaYB.AbsMax;
  s[3] = m.maxSigmaZB.AbsMax;
  s[4] = m.maxTauYB.AbsMax;
  s[5] = m.maxTauZB.AbsMax;
  // 7 is the most compressive axial stress, 6 the most tensile; which sign
  // compression has depends on the axial sign of the run.
  if (axialSign == 1) {
    if (sigma > s[7]) s[7] = sigma;
    if (sigma < s[6]) s[6] = sigma;
  } else {
    if (sigma < s[7]) s[7] = sigma;
    if (sigma > s[6]) s[6] = sigma;
  }
  auto raise = [&s](std::size_t entry, double v) { s[entry] = std::max(s[entry], std::fabs(v)); };
  raise(1, r.Stress[4]);
  for (std::size_t k = 1; k <= 3; ++k) {
    raise(7 + k, r.EqStress[k]);
    raise(10 + k, r.CombStress[k]);
  }
}

void ScanMembers(const ResultSource& src, ResultMaxima& m) {
  ResetMemberValues(m);
  for (std::int32_t e = 1; e <= src.An->anElemCount; ++e) {
    if (src.Section(e) <= 0) continue;  // switched off in this pattern
    for (int end = 1; end <= 2; ++end) {
      ScanEnd({src.Elem(e, end), end, src.Source(e), NodePosition(src, src.ElemNode(e, end))}, src.AxialSign, m);
    }
  }
}

}  // namespace

void ScanResultMaxima(const ResultSource& src, ResultMaxima& m) {
  ScanDisplacement(src, m);
  ScanMembers(src, m);
  for (double& s : m.stressMax) {
    if (std::fabs(s) < 1e-10) s = 0;
  }
  m.maxBendStress = std::fabs(m.stressMax[3]) >= std::fabs(m.stressMax[2]) ? std::fabs(m.stressMax[3])
                                                                            : std::fabs(m.stressMax[2]);
}

double AllPatternsMaxDisplacement(const FrameModel& model, const FrameSession& session, const ResultSource& src,
                                  double currentMax) {
  double largest = currentMax;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (p == src.Pattern || model.Model.Patterns.Rec[p].Solved < 1) continue;
    const ResultSourceCheck other = MakeResultSource(model, session, p);
    if (!other.Source) continue;  // results that cannot be shown set no scale
    // In the length unit of the current pattern's results.
    const double toCurrent = src.Units.LengthFactor / other.Source->Units.LengthFactor;
    for (std::int32_t n = 1; n <= src.An->anNodeCount; ++n) {
      largest = std::max(largest, other.Source->NodeOfInput(n).Dabs * toCurrent);
    }
  }
  return largest;
}

double RoundedReaction(double value) {
  const double scaled = value * 1e8;
  // From 2^52 on a double is whole: nothing to round, and the product may
  // not come back from infinity.
  if (!(std::fabs(scaled) < 4503599627370496.0)) return value;
  return std::floor(scaled + 0.5) / 1e8;
}

std::array<double, 7> RoundedReactions(const NodeResult& node) {
  std::array<double, 7> r{};
  for (std::size_t d = 1; d <= 6; ++d) r[d] = RoundedReaction(node.Reaction[d]);
  return r;
}

}  // namespace frame
