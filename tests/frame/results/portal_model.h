#pragma once
// A portal frame whose results follow from statics and beam formulas, put
// through the real Calculate steps (data check, run inputs, analysis run),
// in whatever unit system a test chooses. Everything below is given in N
// and mm and converted into the model's units, so that two unit systems
// hold the same structure.
//
//          2 ───── beam 2 ───── 3|4 ───── beam 3 ───── 5
//          │                    hinge                  │
//     column 1                                    column 4
//          │                                           │
//          1 column base (rotational springs)          6 vertical spring
//
//   Node 1 (0, 0, 0)       "柱脚": translations held, Kθ = 4e10 N·mm/rad
//                           about X, Y and Z (40000 kN·m/rad).
//   Node 2 (0, 0, 3000)
//   Nodes 3, 4 (3000, 0, 3000), joined by a joint that holds all
//                           translations and the rotations about X and Z
//                           and lets Y turn freely ("全拘束", "Ｙ回転"):
//                           a hinge in the plane of the frame.
//   Node 5 (7000, 0, 3000)
//   Node 6 (7000, 0, 0)    "バネ支持": kz = 50000 N/mm (kx = ky = 0).
//   Members 1: 1→2 and 4: 6→5 (columns, material 1), 2: 2→3 and 3: 4→5
//   (beams, material 2), each cut into 2 segments.
//   Material 1: E 200000 N/mm², A 7200 mm², IyB 1.2e8 mm⁴, ZyB 5e5 mm³,
//     ZxB' 1e6 mm³, ie 60 mm. Material 2: A 5600, IyB 8e7, ZyB 4e5,
//     ZxB' 6e5, ie 0 (no buckling values). Out-of-plane values are only
//     there to make the frame stable. Strengths (N/mm²): tension 235,
//     compression 210, bending 235, shear 135, torsion 120.
//
// Why the results can be derived by hand: the right part (members 3 and 4)
// hangs on the hinge (two forces) and the vertical spring (one force), so
// its forces follow from its own equilibrium; the left part (members 1 and
// 2) is a cantilever from the column base. Out of the plane the joint holds
// the right part to the left one, which the base springs hold, so the frame
// is stable in space while every load stays in the X-Z plane.
//
// Local axes (code angle 0): beams x = +X, z = +Z; columns x = +Z, z = −X;
// y = +Y for all. The frame bends about local y only: My, Qz, σyB, τzB are
// the bending and shear quantities; Mz, Qy, Mx stay 0. End forces are those
// acting on the member, so N > 0 is compression, and an end row shows end 2
// with the sign of an end 1. Within a member (no load along it) M is linear,
// Qz and N constant. With the joint a hinge, the beam ends at nodes 3 and 4
// carry no moment (the joint's weak links leave a residue of about 1e-3 N·mm,
// far below the last digit shown in kN·m or t·cm).
//
// Pattern 1 (long-term): 20 kN down at node 3; 10 kN along +X and 30 kN down
// at node 5.
//   Right part, moments about the hinge: the 30 kN acts on the spring's line,
//   the 10 kN at the hinge's height, so the spring force S = 30 kN (up) and
//   the hinge passes 10 kN along X only: member 3 N = −10 (tension), Qz = 0,
//   My = 0; member 4 N = +30, Qz = 0, My = 0.
//   Left part: node 3 takes (10, −20) kN. Base reactions Fx = −10, Fz = 20,
//   My = −(3·10 + 3·20) = −90 kN·m. Member 1: N = 20, Qz = 10, My −90 → −60;
//   member 2: N = −10, Qz = 20, My −60 → 0.
//   Joint: the force of the right part on node 3, TrF = (10, 0, 0), TrM = 0.
//   Displacements (EI1 = 2.4e13, EA1 = 1.44e9, EI2 = 1.6e13, EA2 = 1.12e9, in
//   N and mm; rotations about +Y, positive turning +Z towards +X):
//     θ1 = 90e6 / 4e10 = 2.25e-3 rad (0.1289°)
//     θ2 = θ1 + 3000·(90e6 + 60e6)/2 / EI1 = 0.011625 rad (0.6661°)
//     u2 = 3000·θ1 + 3000²·(2·90e6 + 60e6)/6 / EI1 = 6.75 + 15 = 21.75 mm
//     w2 = −20000·3000 / EA1 = −0.04167 mm (column shortening N·L/EA)
//     θ3 = θ2 + 60e6·3000/2 / EI2 = 0.01725 rad (0.9884°)
//     w3 = w2 − 3000·θ2 − 20000·3000³/(3·EI2) = −0.0417 − 34.875 − 11.25
//        = −46.17 mm; u3 = u2 + 10000·3000/EA2 = 21.78 mm
//     Node 4 moves with node 3. The right part turns about the hinge as a
//     rigid body: spring w6 = −30000/50000 = −0.6 mm (F/k), column 4 shortens
//     30000·3000/EA1 = 0.0625 mm, so w5 = −0.6625 mm and the turn
//     ψ = (w4 − w5)/4000 = −0.011376 rad (−0.6518°) at nodes 4, 5, 6;
//     u5 = u4 + 10000·4000/EA2 = 21.81 mm, u6 = u5 − 3000·ψ = 55.94 mm.
//   Largest total displacement: node 6 (7000, 0, 0), 55.94 mm.
//
// Pattern 2 (short-term, safety factors × 1.5): 5 kN along +X at node 2;
// 10 kN along +X at node 6.
//   Right part about the hinge: 10 kN·3 m = S·4 m (lever arms to the
//   hinge), S = −7.5 kN (the spring pulls down); the hinge force on the
//   right part is (−10, +7.5) kN. Member 3: N = −10, Qz = 7.5, My 0 → 30;
//   member 4: N = −7.5 (tension), Qz = −10, My 0 → −30 kN·m.
//   Left part: node 3 takes (10, −7.5) kN, node 2 takes 5 kN. Base: Fx = −15,
//   Fz = 7.5, My = −(3·15 + 3·7.5) = −67.5 kN·m. Member 1: N = 7.5, Qz = 15,
//   My −67.5 → −22.5; member 2: N = −10, Qz = 7.5, My −22.5 → 0.
//   Joint: TrF = (10, 0, −7.5), total 12.5 kN.
//   Displacements: θ1 = 67.5e6/4e10 = 1.6875e-3 rad (0.09669°); θ2 = 0.0073125;
//     u2 = 14.91 mm; w2 = −0.0156 mm; θ3 = 0.009422 (0.5398°);
//     w3 = −26.17 mm; u3 = 14.93 mm. Right part: w6 = 7500/50000 = 0.15 mm,
//     column 4 stretches 7500·3000/EA1 = 0.0156 mm → w5 = 0.1656 mm; beam 3
//     (cantilever-like from the hinge with 7.5 kN at node 5) gives
//     ψ4 = (w4 − w5 + 7500·4000³/(6·EI2))/4000 = −0.005334 rad (−0.3056°),
//     θ5 = ψ4 − 7500·4000²/(2·EI2) = −0.009084 (−0.5205°),
//     θ6 = θ5 − 10000·3000²/(2·EI1) = −0.010959 (−0.6279°),
//     u5 = u4 + 10000·4000/EA2 = 14.97 mm,
//     u6 = u5 − 3000·θ6 − 10000·3000³/(6·EI1) = 45.97 mm.
//   Largest total displacement: node 6, 45.97 mm.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"

namespace frame::test {

// A unit system of the model: its unit codes and the factors from N and mm
// into its force and length units. Both systems use forces of kN or t: the
// joint's links are about a million times stiffer than the members, so the
// forces read from them carry rounding noise of about 1e-4 N, which the
// fourth decimal of N or kgf would show (as "-0.0001" for a zero force).
struct PortalUnits {
  const char* name;
  UnitCodes codes;  // deflection display, force, length, Pa flag
  double force;     // model force units per N
  double length;    // model length units per mm
};

inline const PortalUnits kKiloNewtonMetre{"kN_m", {0, 3, 2, 0}, 1e-3, 1e-3};
inline const PortalUnits kTonCentimetre{"t_cm", {0, 1, 1, 0}, 1 / 9806.65, 0.1};

inline void MakePortal(FrameDoc& doc, const PortalUnits& u) {
  ModelTables& m = doc.Model.Model;
  m.Units = u.codes;
  const double F = u.force, L = u.length;
  const double stress = F / (L * L);

  const std::array<std::array<double, 2>, 7> at{{{0, 0}, {0, 0}, {0, 3000}, {3000, 3000}, {3000, 3000},
                                                 {7000, 3000}, {7000, 0}}};
  m.Nodes.Count = 6;
  for (int n = 1; n <= 6; ++n) {
    m.Nodes.Rec[n].X = at[static_cast<std::size_t>(n)][0] * L;
    m.Nodes.Rec[n].Z = at[static_cast<std::size_t>(n)][1] * L;
  }
  m.Nodes.Rec[1].SupportKind = "柱脚";
  m.Nodes.Rec[6].SupportKind = "バネ支持";
  m.RotSprings.Count = 1;
  m.RotSprings.EntryNode[1] = 1;
  m.RotSprings.K[1] = {4e10 * F * L, 4e10 * F * L, 4e10 * F * L};
  m.Springs.Count = 1;
  m.Springs.EntryNode[1] = 6;
  m.Springs.K[6] = {0, 0, 50000 * F / L};

  m.Joints.Count = 1;
  JointRecord& j = m.Joints.Rec[1];
  j.Node1 = 3;
  j.Node2 = 4;
  j.X = 3000 * L;
  j.Z = 3000 * L;
  j.PositionConstraint = "全拘束";
  j.RotationConstraint = "Ｙ回転";
  j.ReferenceFrame = "全体座標";

  m.Elems.Count = 4;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 2, 0};
  m.Elems.Rec[3] = {4, 5, 2, 0};
  m.Elems.Rec[4] = {6, 5, 1, 0};

  struct Section {
    double A, IyB, IzB, IxB, ZyB, ZzB, ZxB, Ie;
  };
  const Section sections[3] = {{},
                               {7200, 1.2e8, 4e7, 2e6, 5e5, 2e5, 1e6, 60},
                               {5600, 8e7, 2e7, 1e6, 4e5, 1.5e5, 6e5, 0}};
  for (int r = 1; r <= 2; ++r) {
    const Section& s = sections[r];
    MaterialRecord& mat = m.Materials.Rec[r];
    mat.Name = r == 1 ? "柱" : "梁";
    mat.E = 200000 * stress;
    mat.Poisson = 0.3;
    mat.Strength = {235 * stress, 210 * stress, 235 * stress, 135 * stress, 120 * stress};
    mat.A = mat.Ay = mat.Az = s.A;
    mat.IyB = s.IyB;
    mat.IzB = s.IzB;
    mat.IxB = s.IxB;
    mat.ZyB = s.ZyB;
    mat.ZzB = s.ZzB;
    mat.ZxB = s.ZxB;
    mat.Ie = s.Ie;
  }

  LoadPatternRecord& p1 = m.Patterns.Rec[1];
  p1.Name = "鉛直";
  p1.SafetyClass = 0;
  p1.Loads.PointLoad[3] = {0, 0, -20000 * F};
  p1.Loads.PointLoad[5] = {10000 * F, 0, -30000 * F};
  LoadPatternRecord& p2 = m.Patterns.Rec[2];
  p2.Name = "水平";
  p2.SafetyClass = 1;
  p2.Loads.PointLoad[2] = {5000 * F, 0, 0};
  p2.Loads.PointLoad[6] = {10000 * F, 0, 0};

  doc.Model.ClcSet.TxtBunkatu = 2;
  doc.Session.Paths.SigDigits = 4;
}

// The steps of the Calculate command for one pattern, which becomes the
// current one: data check, run inputs, the run, and the member lengths the
// result pages read. False, with the reason reported, when no results came
// out. `run` is the run state of the program, which outlives every run (the
// solver compares each run with the previous one).
inline bool CalculatePattern(FrameDoc& doc, AnalysisRunState& run, int pattern, int divisions) {
  ModelTables& m = doc.Model.Model;
  m.Patterns.Current = static_cast<std::int16_t>(pattern);
  m.PLoadWork.Loads = m.Patterns.Rec[pattern].Loads;
  m.PLoadWork.InclinedBasis = m.Patterns.Rec[pattern].InclinedBasis;
  const CalcDataCheck check = CheckCalcData(m, doc.Model.ClcSet);
  if (!check.Passed) {
    ADD_FAILURE() << "refused: " << check.Refusal.text;
    return false;
  }
  run.runStopFlag = 0;
  run.runDispLimit = DisplacementLimit(m.Units.Length);
  const CalcInputs in = MakeCalcInputs(m, check, divisions);
  CalcRun state;
  Calc_Zenk_Model(doc.Model, run, in, state, {});
  if (!RunHasResults(run.runState) || m.Patterns.Rec[pattern].Solved != 1) {
    ADD_FAILURE() << "pattern " << pattern << " ended with state " << static_cast<int>(run.runState) << " " << state.error;
    return false;
  }
  doc.Model.MemberLengths = in.memberLengths;
  return true;
}

// The document with the run state of the program.
struct Portal {
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  AnalysisRunState run;

  explicit Portal(const PortalUnits& u) { MakePortal(doc, u); }

  bool Calculate(int pattern) { return CalculatePattern(doc, run, pattern, DivisionsInUse(doc.Model.ClcSet.TxtBunkatu)); }
};

}  // namespace frame::test
