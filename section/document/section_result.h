#pragma once
// The outcome of a section calculation: the geometric properties of the
// outline, the torsion results, the three inputs the calculation took from
// the window, and whether the values belong to the current input. Stored in
// millimetre units (mm, mm2, mm3, mm4) whatever length unit the results are
// shown in; forces in N or kgf by the unit system. Nothing of it goes into
// the data file: after a read there are no results until the next
// calculation.
//
// The axes follow the frame programs' section tables: the section's X axis
// (horizontal in the drawing) is the member's y axis, so IyB is the second
// moment about the centroidal X axis and IzB the one about the Y axis.

#include <cstdint>
#include <string>

namespace section {

struct SectionResult {
  double Area = 0;                     // mm2
  double ZusinX = 0, ZusinY = 0;       // centroid in drawing coordinates, mm
  double ZusinGenX = 0, ZusinGenY = 0; // centroid from the lower-left corner of the extent, mm
  double IyB = 0;                      // about the centroidal X axis, mm4
  double IzB = 0;                      // about the centroidal Y axis, mm4
  double ZyB = 0, ZzB = 0;             // the smaller section moduli, mm3
  double ZyB2 = 0, ZzB2 = 0;           // the larger ones, mm3
  double iyB = 0, izB = 0;             // radii of gyration, mm
  double IxB = 0;                      // Saint-Venant torsion constant, mm4
  double ZxB = 0;                      // torsional section modulus TrqT / TauZx, mm3
  double NejiriR = 0;                  // the radius r of the torsion report, mm
  double NejiriKakuUnit = 0;           // twist per unit length, degrees per mm
  double TauZx = 0;                    // shear stress under TrqT
  double ShearG = 0;                   // input: shear modulus G
  double TrqT = 0;                     // input: torsional moment T
  double LenL = 0;                     // input: member length for the twist angle, mm
  double NejiriKaku = 0;               // twist angle over LenL, degrees
  double ShearAreaY = 0, ShearAreaZ = 0;  // shear effective areas, mm2
  // The finite elements' estimate of the share by which IxB lies above the
  // exact value (the mesh leaving walls or corners unresolved), and where
  // that is too much to present IxB as right, the warning that goes with
  // every output of it: the place and the accuracy that resolves it.
  double TorsionUnresolved = 0;
  double TauUnresolved = 0;  // the like share of the stresses shown (the largest and the walls')
  std::string TorsionNote;

  double TauMax = 0;              // the largest nodal shear stress
  std::int16_t TauMaxNode = 0;    // the solver node where it occurs
  double ivB = 0, iuB = 0;        // principal radii of gyration (ivB 0: not computed)
  double PrincipalAng = 0;        // angle of the principal axes, degrees

  // The values belong to the current input and are shown (SeinoExists 1).
  // Every change of the outline, the grid, the mesh or the inputs clears it.
  bool Valid = false;

  bool operator==(const SectionResult&) const = default;
};

}  // namespace section
