/*
 * Overwrites the solver's results of one pattern, in place, with reactions, segment-end shears,
 * stresses and safety factors. CalcMemberResults runs the stages on one shared PatternResults, and
 * their order matters: section rows are copied while the counts still include the links, the
 * shears are final before a stress reads them, and the finite check looks at what the others
 * wrote. Nodes, elements, ends and force components count from 1, with entry 0 unused. Bad indices
 * and zero section properties leave as exceptions, numbers out of range as a message in
 * state.error.
 */
#include "frame/analysis/member_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/analysis/analysis_build.h"  // IsSubdividedMember
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

// Strength columns of a material.
constexpr int kTension = 0, kCompression = 1, kBending = 2, kShear = 3, kTorsion = 4;

// Index 0 passes, since the arrays keep an unused entry there. The sign is tested before the cast,
// which would turn -1 into a huge index.
template <class T>
T& At(std::vector<T>& v, std::int32_t i, const char* what) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) {
    // The size is made signed before 1 is taken off, so an empty vector reports 0..-1 and not a
    // wrapped number.
    throw std::out_of_range(std::string(what) + " " + std::to_string(i) + " outside 0.." +
                            std::to_string(static_cast<std::int64_t>(v.size()) - 1));
  }
  return v[static_cast<std::size_t>(i)];
}

template <class T>
const T& At(const std::vector<T>& v, std::int32_t i, const char* what) {
  // The cast adds no write access: the other overload only reads the size, and the element goes
  // back out as const.
  return At(const_cast<std::vector<T>&>(v), i, what);
}

// Refuses exact zero only. A tiny value passes, and if its quotient overflows,
// FirstNonFiniteResult reports it later.
void RequireSection(double value, int material, const char* name) {
  if (value == 0) {
    throw std::domain_error("材料" + std::to_string(material) + "の" + name + "が０のため部材の応力を計算できません．");
  }
}

void RequireSections(const MaterialRecord& mat, int material, bool shearAreas) {
  RequireSection(mat.A, material, "A");
  RequireSection(mat.ZxB, material, "ZxB'");
  RequireSection(mat.ZyB, material, "ZyB");
  RequireSection(mat.ZzB, material, "ZzB");
  // Ay and Az are divisors only with the shear-area option. Without it the shears are divided by
  // A, so a zero here must not stop the run.
  if (shearAreas) {
    RequireSection(mat.Ay, material, "Ay");
    RequireSection(mat.Az, material, "Az");
  }
}

// What both ends of an element share. It refers to the material record without copying it, so it
// must not outlive the model.
struct StressInputs {
  const MaterialRecord& mat;
  double f2, f3;       // length factor squared and cubed
  bool shearAreas;     // shear stresses from Ay and Az
  bool plainCombined;  // combined stresses from the plain bending and torsion stresses
  int t;               // sign of a tensile stress
  bool shortTerm;
};

// One element end. sigmaN1 is the axial stress of end 1 of the element;
// endSign is +1 at end 1 and -1 at end 2, where the stored forces act the
// other way round.
void CalcEnd(const StressInputs& in, ElemEndResult& r, const double* sigmaN1, int endSign) {
  const MaterialRecord& m = in.mat;
  const auto& F = r.EndForce;
  const double N = F[1], Qy = F[2], Qz = F[3], Mx = F[4], My = F[5], Mz = F[6];
  auto& s = r.Stress;
  // Dividing by the modulus and then by f3 equals dividing by the modulus converted to the model's
  // length unit; areas take f2 in the same way.
  s[4] = Mx / m.ZxB / in.f3;
  s[5] = My / m.ZyB / in.f3;
  s[6] = Mz / m.ZzB / in.f3;
  if (!in.shearAreas) {
    s[2] = Qy / m.A / in.f2;
    s[3] = Qz / m.A / in.f2;
  } else {
    s[2] = Qy / m.Ay / in.f2;
    s[3] = Qz / m.Az / in.f2;
  }
  s[1] = N / m.A / in.f2;

  auto& q = r.EqMoment;
  // The first equivalent moment is the root of the sum of squares and has no sign. The next two
  // combine one bending moment with torsion and take that bending moment's sign: My = -3 and Mx =
  // 4 give 0.5*3 + 0.5*5 = 4, stored as -4.
  q[1] = std::sqrt(Mx * Mx + My * My + Mz * Mz);
  q[2] = 0.5 * std::fabs(My) + 0.5 * std::sqrt(My * My + Mx * Mx);
  if (My < 0) q[2] = -q[2];
  q[3] = 0.5 * std::fabs(Mz) + 0.5 * std::sqrt(Mz * Mz + Mx * Mx);
  if (Mz < 0) q[3] = -q[3];

  auto& qs = r.EqStress;
  qs[1] = q[1] / m.ZxB / in.f3;
  qs[2] = q[2] / m.ZyB / in.f3;
  qs[3] = q[3] / m.ZzB / in.f3;

  const auto& R = m.Strength;
  auto& sf = r.Safety;
  // Safety entries 1 to 6 follow Stress 1 to 6, entries 7 to 9 follow EqStress 1 to 3, and 10 to
  // 12 follow CombStress 1 to 3.
  sf[4] = SafetyByMagnitude(R[kTorsion], s[4], in.shortTerm);
  sf[5] = SafetyByMagnitude(R[kBending], s[5], in.shortTerm);
  sf[6] = SafetyByMagnitude(R[kBending], s[6], in.shortTerm);
  sf[2] = SafetyByMagnitude(R[kShear], s[2], in.shortTerm);
  sf[3] = SafetyByMagnitude(R[kShear], s[3], in.shortTerm);
  // The axial force at end 2 acts the other way round: judge tension and
  // compression in the sign convention of end 1, so both ends of a member in
  // tension are checked against the tension strength.
  sf[1] = SafetyBySign(R[kTension], R[kCompression], endSign * s[1], in.t, in.shortTerm);
  sf[7] = SafetyByMagnitude(R[kTorsion], qs[1], in.shortTerm);
  sf[8] = SafetyByMagnitude(R[kBending], qs[2], in.shortTerm);
  sf[9] = SafetyByMagnitude(R[kBending], qs[3], in.shortTerm);

  // End 2 combines with the axial stress of end 1, which already has the sign that SafetyBySign
  // expects. Its own s[1] has the opposite sense and would swap the tension and compression
  // strengths.
  const double sN1 = sigmaN1 ? *sigmaN1 : s[1];
  const double bT = in.plainCombined ? s[4] : qs[1];
  const double by = in.plainCombined ? s[5] : qs[2];
  const double bz = in.plainCombined ? s[6] : qs[3];
  auto& c = r.CombStress;
  // c[1] is the edge where bending adds to tension, c[2] the edge where it adds to compression.
  // With t = 1, axial 10 and bending -3 and 4, they are 17 and 3. With t = -1 an axial tension of
  // -10 gives -17 and -3, so c[1] stays the more tensile one.
  c[1] = sN1 + in.t * (std::fabs(by) + std::fabs(bz));
  sf[10] = SafetyBySign(R[kTension], R[kCompression], c[1], in.t, in.shortTerm);
  c[2] = sN1 - in.t * (std::fabs(by) + std::fabs(bz));
  sf[11] = SafetyBySign(R[kTension], R[kCompression], c[2], in.t, in.shortTerm);
  // Torsion is added in full to the resultant of the two shears: -2 with shears 3 and 4 gives 2 +
  // 5 = 7.
  c[3] = std::fabs(bT) + std::sqrt(s[2] * s[2] + s[3] * s[3]);
  sf[12] = SafetyByMagnitude(R[kShear], c[3], in.shortTerm);
}

// Clears what CalcEnd would have formed, except the equivalent moments. Those and the end forces
// keep their values.
void SwitchOff(ElemEndResult& r) {
  std::fill(r.Stress.begin() + 1, r.Stress.end(), 0.0);
  std::fill(r.EqStress.begin() + 1, r.EqStress.end(), 0.0);
  std::fill(r.CombStress.begin() + 1, r.CombStress.end(), 0.0);
  std::fill(r.Safety.begin() + 1, r.Safety.end(), kNoSafety);
}

}  // namespace

double SafetyByMagnitude(double strength, double stress, bool shortTerm) {
  const double a = std::fabs(stress);
  // Only zero stops here. A NaN fails the comparison, goes through the division and is found by
  // the finite check.
  if (a <= 0) return kNoSafety;
  double sf = strength / a;
  if (shortTerm) sf *= kShortTermFactor;
  return sf;
}

double SafetyBySign(double tension, double compression, double stress, int tensileSign, bool shortTerm) {
  if (stress == 0) return kNoSafety;
  // Equal signs mean tension. With strengths 100 and 80, a stress of -40 gives 100/40 = 2.5 when
  // the tensile sign is -1, and 80/40 = 2 when it is +1.
  const bool tensile = (stress > 0) == (tensileSign > 0);
  double sf = (tensile ? tension : compression) / std::fabs(stress);
  if (shortTerm) sf *= kShortTermFactor;
  return sf;
}

int TensileSign(std::int16_t runAxialSign) { return runAxialSign == 1 ? -1 : 1; }

void RecordElemSections(const AnalysisModel& an, int curPattern, ResultTables& results) {
  PatternResults& p = results.Writable(curPattern);
  // Runs over link elements too, as long as DropLinkCounts has not yet lowered anElemCount.
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    At(p.ElemSection, e, "element") = At(an.anElemSection, e, "element");
  }
}

void DropLinkCounts(const CalcRun& state, AnalysisModel& an) {
  const auto joints = static_cast<std::int32_t>(state.effectiveJoints.size());
  const auto pins = static_cast<std::int32_t>(state.pinList.size());
  // Each joint accounts for 6 nodes and 12 elements, each pin for one of both: 2 joints and 3 pins
  // take off 15 nodes and 27 elements. Each call subtracts again, so it must run once per analysis
  // build.
  const std::int32_t nodes = an.anNodeCount - (6 * joints + pins);
  const std::int32_t elems = an.anElemCount - (12 * joints + pins);
  // Both differences are checked before either is stored, so a throw leaves the counts as they
  // were.
  if (nodes < 0 || elems < 0) {
    throw std::out_of_range("link counts exceed the analysis counts (" + std::to_string(an.anNodeCount) + " nodes, " +
                            std::to_string(an.anElemCount) + " elements)");
  }
  an.anNodeCount = nodes;
  an.anElemCount = elems;
}

void SubtractAppliedLoads(const AnalysisModel& an, int curPattern, ResultTables& results) {
  PatternResults& p = results.Writable(curPattern);
  // A column base has a support entry and a spring entry: its load is taken
  // off once.
  std::vector<char> done(p.Node.size(), 0);
  auto subtract = [&](std::int32_t n) {
    char& seen = At(done, n, "support or spring node");
    if (seen) return;
    seen = 1;
    // Results are indexed by solver number, loads by the number before renumbering. The load array
    // also starts at 0 where Reaction starts at 1. A second call on the same results would take
    // the loads off twice.
    const std::int32_t o = At(an.anRenumOld, n, "node");
    const auto& load = At(an.anNodeLoad, o, "node");
    NodeResult& r = At(p.Node, n, "node");
    for (int d = 1; d <= 6; ++d) r.Reaction[d] -= load[d - 1];
  };
  for (std::int32_t i = 1; i <= an.SupportCount(); ++i) subtract(an.anSupportNode[i]);
  for (std::int32_t i = 1; i <= an.SpringCount(); ++i) subtract(an.anSpringNode[i]);
}

// Works on segment forces as solved, so it must run once per solve: a second pass would
// extrapolate its own output.
void ExtrapolateSegmentShears(const ModelTables& model, int divisions, const AnalysisModel& an, int curPattern,
                              ResultTables& results) {
  const int D = std::max(divisions, 1);
  PatternResults& p = results.Writable(curPattern);
  auto Q = [&](std::int32_t e, int end, int comp) -> double {
    return At(p.Elem, e, "element")[static_cast<std::size_t>(end)].EndForce[static_cast<std::size_t>(comp)];
  };
  // New start and end values of Qy and Qz, formed from the unchanged forces
  // before any is written back.
  const std::size_t n = static_cast<std::size_t>(std::max(an.anElemCount, 0)) + 1;
  std::vector<std::array<double, 2>> newQy(n), newQz(n);
  std::vector<std::int32_t> firstOfCut;  // first element of every cut member
  std::int32_t e = 1;
  // Members and analysis elements are walked together: an uncut member takes one element, a cut
  // one D. Skipping the increment for either kind would shift the forces of each member after it.
  for (int s = 1; s <= model.Elems.Count; ++s) {
    if (!IsSubdividedMember(model, s)) {
      ++e;
      continue;
    }
    // The last segment is e + D - 1: starting at 5 with 4 divisions, element 8 must exist.
    if (e + D - 1 > an.anElemCount) {
      throw std::out_of_range("member " + std::to_string(s) + " reaches past analysis element " +
                              std::to_string(an.anElemCount));
    }
    // One segment has no neighbour of its own member to extrapolate from:
    // its shears stay as solved.
    if (D >= 2) firstOfCut.push_back(e);
    e += D;
  }
  for (const std::int32_t first : firstOfCut) {
    for (int comp = 2; comp <= 3; ++comp) {
      auto& out = comp == 2 ? newQy : newQz;
      for (int k = 1; k <= D; ++k) {
        const std::int32_t ek = first + k - 1;
        auto& v = out[static_cast<std::size_t>(ek)];
        // The solved shear is treated as the value at the middle of the segment, and half the step
        // to the next segment is applied to both sides. End 1 shears of 10, 6 and 2 give d = -2,
        // so segment 1 runs from 12 to 8; end 2 is stored negated, as -8.
        if (k < D) {
          const double d = (Q(ek + 1, 1, comp) - Q(ek, 1, comp)) / 2;
          v[0] = Q(ek, 1, comp) - d;
          v[1] = -(Q(ek, 1, comp) + d);
        } else {
          // The last segment has no successor and uses the end 2 values of itself and the one
          // before. Continuing the example, -2 and -6 give d = 2, so it starts at 4, where segment
          // 2 ended, and ends at 0.
          const double d = (Q(ek, 2, comp) - Q(ek - 1, 2, comp)) / 2;
          v[0] = -(Q(ek, 2, comp) - d);
          v[1] = Q(ek, 2, comp) + d;
        }
      }
    }
  }
  // These indices need no further check, because Q has already read every segment through At.
  for (const std::int32_t first : firstOfCut) {
    for (std::int32_t ek = first; ek < first + D; ++ek) {
      auto& ends = p.Elem[static_cast<std::size_t>(ek)];
      const auto& y = newQy[static_cast<std::size_t>(ek)];
      const auto& z = newQz[static_cast<std::size_t>(ek)];
      ends[1].EndForce[2] = y[0];
      ends[2].EndForce[2] = y[1];
      ends[1].EndForce[3] = z[0];
      ends[2].EndForce[3] = z[1];
    }
  }
}

void CalcElemStresses(const ModelTables& model, const ClcSettings& clc, const AnalysisModel& an, int curPattern,
                      std::int16_t runAxialSign, ResultTables& results) {
  PatternResults& p = results.Writable(curPattern);
  const double f = LengthFactor(model.Units.Length);
  const bool shearAreas = clc.ChkSendanVesnor != 0;
  const bool plainCombined = clc.ChkCompStress == 1;
  const bool shortTerm = model.Patterns.Rec[curPattern].SafetyClass == 1;
  const int t = TensileSign(runAxialSign);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const std::int32_t m = At(p.ElemSection, e, "element");
    auto& ends = At(p.Elem, e, "element");
    // A section row of 0 or less marks an element without a material. It must be skipped before
    // the row is used as an index.
    if (m <= 0) {
      SwitchOff(ends[1]);
      SwitchOff(ends[2]);
      continue;
    }
    if (m > kMaxMaterials) {
      throw std::out_of_range("element " + std::to_string(e) + " has section row " + std::to_string(m) +
                              ", not a material");
    }
    const MaterialRecord& mat = model.Materials.Rec[m];
    // Checked before CalcEnd divides, so a refused element is left untouched, while the elements
    // before it already have their stresses.
    RequireSections(mat, m, shearAreas);
    const StressInputs in{mat, f * f, f * f * f, shearAreas, plainCombined, t, shortTerm};
    // End 1 goes first because end 2 needs its axial stress.
    CalcEnd(in, ends[1], nullptr, +1);
    const double sigmaN1 = ends[1].Stress[1];
    CalcEnd(in, ends[2], &sigmaN1, -1);
  }
}

namespace {

template <std::size_t N>
bool AllFinite(const std::array<double, N>& values) {
  // entry 0 is unused
  return std::all_of(values.begin() + 1, values.end(), [](double v) { return std::isfinite(v); });
}

std::string NodeFault(const ModelTables& model, const CalcInputs& in, const CalcRun& state,
                      const AnalysisModel& an, std::int32_t solverNode, const char* what) {
  // Goes back from the solver number to the one before renumbering, or to 0 if there is none. When
  // no input node is found, the message falls back to the solver number.
  const std::int32_t before =
      solverNode >= 0 && static_cast<std::size_t>(solverNode) < an.anRenumOld.size() ? an.anRenumOld[static_cast<std::size_t>(solverNode)] : 0;
  const int input = InputNodeOf(model, in, state, before);
  const std::string node = input >= 1 ? "節点No" + std::to_string(input) : "解析節点" + std::to_string(solverNode);
  return node + "の" + what + "が数値の範囲を超えました．荷重・支持条件・剛性が極端でないか確認してください．";
}

std::string ElemFault(std::int32_t member, std::int32_t section, const char* what, const char* check) {
  // An element without a source member is a link, so there is no member or material to name.
  if (member < 1) return std::string("接合部のリンク要素の") + what + "が数値の範囲を超えました．";
  std::string text = "構造要素(" + std::to_string(member) + ")の" + what + "が数値の範囲を超えました．";
  if (section >= 1 && section <= kMaxMaterials) text += "材料" + std::to_string(section) + "の" + check + "を確認してください．";
  return text;
}

}  // namespace

std::string FirstNonFiniteResult(const ModelTables& model, const CalcInputs& in, const CalcRun& state,
                                 const AnalysisModel& an, int pattern, const ResultTables& results) {
  if (!results.Holds(pattern)) return {};
  const PatternResults& p = results.Of(pattern);
  // Scans the whole arrays and not just the lowered counts, so entries of links are examined as
  // well. A pattern without results also returns empty.
  for (std::size_t n = 1; n < p.Node.size(); ++n) {
    const NodeResult& r = p.Node[n];
    const auto node = static_cast<std::int32_t>(n);
    if (!std::isfinite(r.Dabs) || !std::isfinite(r.Dx) || !std::isfinite(r.Dy) || !std::isfinite(r.Dz)) {
      return NodeFault(model, in, state, an, node, "変位");
    }
    if (!std::isfinite(r.Rx) || !std::isfinite(r.Ry) || !std::isfinite(r.Rz)) {
      return NodeFault(model, in, state, an, node, "変位角");
    }
    if (!AllFinite(r.Reaction)) return NodeFault(model, in, state, an, node, "反力");
  }
  for (std::size_t e = 1; e < p.Elem.size(); ++e) {
    const std::int32_t member = e < an.anElemSource.size() ? an.anElemSource[e] : 0;
    const std::int32_t section = e < p.ElemSection.size() ? p.ElemSection[e] : 0;
    for (int end = 1; end <= 2; ++end) {
      const ElemEndResult& r = p.Elem[e][static_cast<std::size_t>(end)];
      // Forces are tested before the stresses formed from them, and stresses before safety
      // factors, so the message names the earliest quantity that failed.
      if (!AllFinite(r.EndForce) || !AllFinite(r.EqMoment)) {
        return ElemFault(member, section, "部材力", "弾性係数と断面性能");
      }
      if (!AllFinite(r.Stress) || !AllFinite(r.EqStress) || !AllFinite(r.CombStress)) {
        return ElemFault(member, section, "応力", "断面積と断面係数");
      }
      if (!AllFinite(r.Safety)) return ElemFault(member, section, "安全率", "基準強さ");
    }
  }
  return {};
}

MemberResultsEnd CalcMemberResults(const ModelTables& model, const ClcSettings& clc, const CalcInputs& in,
                                   CalcRun& state, AnalysisModel& an, const AnalysisRunState& run,
                                   ResultTables& results, const ProgressPoint& progress) {
  const int pattern = in.curPattern;
  // Forces of an earlier run are never turned into stresses: a pattern the
  // last solve left without results gets none here either.
  const bool solved = run.runState == RunStateCode::Success && results.Holds(pattern);
  if (solved) RecordElemSections(an, pattern, results);
  if (progress) progress(100);
  // The flag is read after the progress call, where the user may have stopped the run. Returning
  // here comes before the counts are lowered.
  if (run.runStopFlag == 1) return MemberResultsEnd::Stopped;
  // Runs for an unsolved pattern too, because the links were added whether or not the solve
  // succeeded.
  DropLinkCounts(state, an);
  if (!solved) return MemberResultsEnd::NotSolved;
  SubtractAppliedLoads(an, pattern, results);
  ExtrapolateSegmentShears(model, in.divisions, an, pattern, results);
  CalcElemStresses(model, clc, an, pattern, run.runAxialSign, results);
  // A value beyond the range of numbers (a section modulus next to nothing,
  // a load that overflows the solve) is never shown as a result.
  if (std::string fault = FirstNonFiniteResult(model, in, state, an, pattern, results); !fault.empty()) {
    // The values stay in the tables; the return code and this text are what tell the caller not to
    // use them.
    state.error = std::move(fault);
    return MemberResultsEnd::NotFinite;
  }
  return MemberResultsEnd::Completed;
}

}  // namespace frame
