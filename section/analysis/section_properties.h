#pragma once
// The geometric properties of a traced outline, integrated exactly along its
// loops (Green's theorem over straight pieces and circular arcs), the
// principal axes in closed form from the product of inertia, the torsion
// estimate of the equivalent rectangle and the shear strip sums.

#include "section/analysis/outline_loops.h"

namespace section {

struct AreaIntegrals {
  double area = 0;
  double cx = 0, cy = 0;  // centroid
  double ixx = 0;         // about the centroidal axis parallel to x: integral of (y - cy)^2
  double iyy = 0;         // about the centroidal axis parallel to y: integral of (x - cx)^2
  double ixy = 0;         // integral of (x - cx)(y - cy)
};

AreaIntegrals IntegrateOutline(const Outline& outline);

struct PrincipalAxes {
  // Angle of the principal axis nearest to the x axis, degrees in
  // [-45, 45], counter-clockwise positive; turning the section by -angle
  // brings its principal axes onto the drawing axes.
  double angle = 0;
  double iMax = 0, iMin = 0;  // principal second moments
  double rMax = 0, rMin = 0;  // principal radii of gyration (iuB, ivB)
};

// From the centroidal moments; the product of inertia counts as zero when
// it is below 1e-12 of the polar moment.
PrincipalAxes PrincipalOf(double ixx, double iyy, double ixy, double area);

// The extreme-fibre section moduli: the smaller (farther fibre) first.
struct ModulusPair {
  double smaller = 0, larger = 0;
};
// A zero distance gives no modulus (false).
bool ModuliOf(double moment, double distA, double distB, ModulusPair& out);

// The equivalent-rectangle torsion estimate from the mean depth H (area /
// x extent) and the mean width B (area / y extent): J and Zt of the
// rectangle, scaled by the area ratio. False when H x B is 0.
struct TorsionEstimate {
  double j = 0, zt = 0;
};
bool EquivalentRectangleTorsion(double area, double meanH, double meanB, TorsionEstimate& out);

// The shear strip sums: the outline cut into strips of width `step`
// (vertical strips for the Z direction, horizontal for Y), every material
// interval deeper than ratio x the mean depth (or width) adding its area,
// the first of each direction by three quarters.
struct ShearStrips {
  double sumY = 0;  // horizontal strips
  double sumZ = 0;  // vertical strips
};
ShearStrips ShearStripSums(const Outline& outline, double step, double ratio, double meanH, double meanB);

// Everything the line-integral method writes.
struct LineIntegralResult {
  AreaIntegrals integrals;
  double zyb = 0, zyb2 = 0, zzb = 0, zzb2 = 0;  // the smaller first
  double iyb = 0, izb = 0;                      // radii of gyration
  bool hasTorsion = false;
  TorsionEstimate torsion;
  PrincipalAxes principal;
  double meanH = 0, meanB = 0;
};

enum class LineIntegralStatus { Done, NoArea, ZeroDistance, NoTorsion };

LineIntegralStatus LineIntegral(const Outline& outline, LineIntegralResult& out);

}  // namespace section
