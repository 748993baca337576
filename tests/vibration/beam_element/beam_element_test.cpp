/*
 * Checks the member axes and the 12 × 12 stiffness and mass matrices of a beam element against
 * closed-form results. The axes are tested first, since the later tests project loads and
 * displacements onto them. Local stiffness is compared term by term, while the global matrices are
 * tested by what they do: a clamped member is solved for its tip movement, and rigid motions are
 * pushed through stiffness and mass. Each node has three translations followed by three rotations,
 * the start node first.
 */
#include "vibration/beam_element/beam_element.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vibration {
namespace {

using geometry::Vec3;

// The tolerance is absolute, which suits the unit vectors compared here.
void ExpectVec(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
  EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The 90 degree rows fix the sense of the turn: y moves to where z stood at angle 0, and z to
// minus the old y. A vertical member has no vertical plane of its own, so its y at angle 0 is
// global +X whether it runs up or down.
TEST(MemberAxes, ClosedFormDirections) {
  struct Case {
    Vec3 start, end;
    double angle;
    Vec3 x, y, z;
  } cases[] = {
      {{0, 0, 0}, {5, 0, 0}, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 0}, {5, 0, 0}, 90, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {{0, 0, 0}, {0, 0, 3}, 0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 3}, {0, 0, 0}, 0, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
      {{0, 0, 0}, {0, 0, 3}, 90, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {{0, 0, 3}, {0, 0, 0}, 90, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}},
      {{1, 1, 0}, {1, 4, 0}, 0, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const MemberAxes a = CosCalc(c.start, c.end, c.angle);
    ExpectVec(a.X, c.x, "x");
    ExpectVec(a.Y, c.y, "y");
    ExpectVec(a.Z, c.z, "z");
  }
}

TEST(MemberAxes, InclinedMembersAreRightHandedAndOrthonormal) {
  for (double angle : {0.0, 17.5, -60.0, 135.0}) {
    const MemberAxes a = CosCalc({1, 2, 3}, {4, -2, 8}, angle);
    // The member vector is (3, -4, 5), so the length is √50.
    EXPECT_NEAR(a.Length, std::sqrt(9.0 + 16 + 25), 1e-12);
    for (const Vec3& v : {a.X, a.Y, a.Z}) EXPECT_NEAR(Dot(v, v), 1, 1e-12);
    EXPECT_NEAR(Dot(a.X, a.Y), 0, 1e-12);
    ExpectVec(Cross(a.X, a.Y), a.Z, "z = x × y");
    // Angle 0 keeps y in the member's vertical plane, pointing upwards; the
    // angle turns it about x.
    const MemberAxes a0 = CosCalc({1, 2, 3}, {4, -2, 8}, 0);
    // The cross product of x with global up is the horizontal normal of the member's vertical
    // plane; y at right angles to it lies in that plane.
    EXPECT_NEAR(Dot(Cross(a0.X, Vec3{0, 0, 1}), a0.Y), 0, 1e-12);
    EXPECT_GT(a0.Y.z, 0);
    EXPECT_NEAR(Dot(a.Y, a0.Y), std::cos(angle * 3.14159265358979 / 180), 1e-12);
  }
  // Coinciding ends must give a length of exactly zero.
  EXPECT_EQ(CosCalc({1, 1, 1}, {1, 1, 1}, 0).Length, 0);
}

// The values are positional and follow the field order of BeamProperties. They all differ, so two
// properties swapped in a matrix term change the result.
BeamProperties Steel() { return {205000e6, 79000e6, 8.0e-3, 2.0e-5, 5.0e-6, 3.0e-7, 7850}; }

TEST(BeamElementMatrices, LocalStiffnessHasTheTextbookTerms) {
  const BeamProperties p = Steel();
  const double L = 2.5;
  const Matrix12 k = LocalStiffness(p, L);
  // i and j count from 1 as in textbooks, while At counts from 0. The 2-6 term is positive and the
  // 3-5 term negative because a positive rotation about y moves points further along x towards -z.
  struct Term {
    int i, j;
    double v;
  } terms[] = {
      {1, 1, p.E * p.A / L},
      {1, 7, -p.E * p.A / L},
      {2, 2, 12 * p.E * p.Iz / (L * L * L)},
      {2, 6, 6 * p.E * p.Iz / (L * L)},
      {6, 12, 2 * p.E * p.Iz / L},
      {8, 12, -6 * p.E * p.Iz / (L * L)},
      {3, 3, 12 * p.E * p.Iy / (L * L * L)},
      {3, 5, -6 * p.E * p.Iy / (L * L)},
      {9, 11, 6 * p.E * p.Iy / (L * L)},
      {11, 11, 4 * p.E * p.Iy / L},
      {4, 4, p.G * p.J / L},
      {4, 10, -p.G * p.J / L},
      {1, 2, 0},
      {2, 3, 0},
  };
  for (const Term& t : terms) {
    // Both triangles are compared, so a term written on one side only fails.
    EXPECT_DOUBLE_EQ(At(k, t.i - 1, t.j - 1), t.v) << t.i << "," << t.j;
    EXPECT_DOUBLE_EQ(At(k, t.j - 1, t.i - 1), t.v) << t.j << "," << t.i;
  }
}

// Solves the 6 x 6 system of the free end (start node clamped).
std::array<double, 6> TipDisplacement(const Matrix12& k, const std::array<double, 6>& f) {
  // The last column holds the load, so row operations carry it along. The free-end block must be
  // invertible, as it is once the start node is held.
  double a[6][7];
  for (int i = 0; i < 6; ++i) {
    // Clamping the start node removes its rows and columns, leaving indices 6 to 11.
    for (int j = 0; j < 6; ++j) a[i][j] = At(k, 6 + i, 6 + j);
    a[i][6] = f[static_cast<std::size_t>(i)];
  }
  for (int c = 0; c < 6; ++c) {
    int piv = c;
    for (int r = c + 1; r < 6; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[piv][c])) piv = r;
    }
    for (int j = 0; j < 7; ++j) std::swap(a[c][j], a[piv][j]);
    // Rows above the pivot are cleared as well as those below, so the matrix ends up diagonal and
    // the result needs one division per row, with no back substitution.
    for (int r = 0; r < 6; ++r) {
      if (r == c) continue;
      // The factor is taken before the inner loop, whose first step overwrites a[r][c].
      const double q = a[r][c] / a[c][c];
      for (int j = c; j < 7; ++j) a[r][j] -= q * a[c][j];
    }
  }
  std::array<double, 6> u{};
  for (int i = 0; i < 6; ++i) u[static_cast<std::size_t>(i)] = a[i][6] / a[i][i];
  return u;
}

TEST(BeamElementMatrices, CantileverOfAnInclinedMemberBendsAsTheClosedForm) {
  const BeamProperties p = Steel();
  const Vec3 s{0.5, -1, 2}, e{3, 1.5, 4};
  const ElementMatrices el = BeamElement(s, e, 30, p);
  const double L = el.Axes.Length;
  // A tip load P along member y bends about z; along z about y; along x
  // stretches; a twisting moment turns the tip by TL/GJ.
  const double P = 1000;
  // dir is the load direction and along the axis on which the movement is measured, both in global
  // components. moment selects the rotational half of the tip's six values for both.
  struct Case {
    Vec3 dir;
    bool moment;
    Vec3 along;
    double want;
  } cases[] = {
      {el.Axes.Y, false, el.Axes.Y, P * L * L * L / (3 * p.E * p.Iz)},
      {el.Axes.Z, false, el.Axes.Z, P * L * L * L / (3 * p.E * p.Iy)},
      {el.Axes.X, false, el.Axes.X, P * L / (p.E * p.A)},
      {el.Axes.X, true, el.Axes.X, P * L / (p.G * p.J)},
  };
  for (const Case& c : cases) {
    std::array<double, 6> f{};
    const int base = c.moment ? 3 : 0;
    f[static_cast<std::size_t>(base)] = P * c.dir.x;
    f[static_cast<std::size_t>(base + 1)] = P * c.dir.y;
    f[static_cast<std::size_t>(base + 2)] = P * c.dir.z;
    const std::array<double, 6> u = TipDisplacement(el.Stiff, f);
    const double along = u[static_cast<std::size_t>(base)] * c.along.x +
                         u[static_cast<std::size_t>(base + 1)] * c.along.y + u[static_cast<std::size_t>(base + 2)] * c.along.z;
    // A ratio gives a relative tolerance, needed because stretching, bending and twisting differ
    // widely in size.
    EXPECT_NEAR(along / c.want, 1, 1e-9);
  }
  // The tip rotation under the y load: PL²/2EIz about z.
  std::array<double, 6> f{P * el.Axes.Y.x, P * el.Axes.Y.y, P * el.Axes.Y.z, 0, 0, 0};
  const std::array<double, 6> u = TipDisplacement(el.Stiff, f);
  const double rz = u[3] * el.Axes.Z.x + u[4] * el.Axes.Z.y + u[5] * el.Axes.Z.z;
  EXPECT_NEAR(rz / (P * L * L / (2 * p.E * p.Iz)), 1, 1e-9);
}

// The global vector of a rigid motion: translation t and rotation w about
// point o.
Vector12 Rigid(const Vec3& t, const Vec3& w, const Vec3& o, const Vec3& s, const Vec3& e) {
  // Small rotation: each node moves by t + w × r and turns by w itself. With w = (0, 0, 1) and r =
  // (2, 0, 0) the added displacement is (0, 2, 0).
  Vector12 v{};
  int k = 0;
  for (const Vec3& n : {s, e}) {
    const Vec3 r{n.x - o.x, n.y - o.y, n.z - o.z};
    const Vec3 u = Cross(w, r);
    v[static_cast<std::size_t>(k + 0)] = t.x + u.x;
    v[static_cast<std::size_t>(k + 1)] = t.y + u.y;
    v[static_cast<std::size_t>(k + 2)] = t.z + u.z;
    v[static_cast<std::size_t>(k + 3)] = w.x;
    v[static_cast<std::size_t>(k + 4)] = w.y;
    v[static_cast<std::size_t>(k + 5)] = w.z;
    k += 6;
  }
  return v;
}

// The product vᵀ m v is twice the kinetic energy at velocity v, so a unit translation yields the
// total mass and a unit rotation the moment of inertia.
double Quadratic(const Matrix12& m, const Vector12& v) {
  const Vector12 mv = Apply(m, v);
  double s = 0;
  for (int i = 0; i < 12; ++i) s += v[static_cast<std::size_t>(i)] * mv[static_cast<std::size_t>(i)];
  return s;
}

TEST(BeamElementMatrices, RigidMotionsStrainNothingAndCarryTheWholeInertia) {
  const BeamProperties p = Steel();
  const Vec3 s{0.5, -1, 2}, e{3, 1.5, 4};
  const ElementMatrices el = BeamElement(s, e, -40, p);
  const double L = el.Axes.Length;
  const double m = p.Density * p.A * L;
  const Vec3 mid{(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
  for (const Vec3& t : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    const Vector12 v = Rigid(t, {}, mid, s, e);
    const Vector12 f = Apply(el.Stiff, v);
    // Rounding leaves small residual forces, so the bound is scaled by the axial stiffness EA/L.
    for (double x : f) EXPECT_NEAR(x, 0, 1e-6 * p.E * p.A / L);
    EXPECT_NEAR(Quadratic(el.Mass, v) / m, 1, 1e-12);
  }
  for (const Vec3& w : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    // Turning about the global origin, away from the member, mixes translation with rotation at
    // both nodes. The displacements now grow with the distance from the origin, hence a bound
    // without the division by L.
    const Vector12 f = Apply(el.Stiff, Rigid({}, w, {0, 0, 0}, s, e));
    for (double x : f) EXPECT_NEAR(x, 0, 1e-6 * p.E * p.A);
  }
  // Turning about the member axis: the polar inertia ρ (Iy + Iz) L; about a
  // cross axis through the middle: ρ A L³ / 12 (no rotary inertia term).
  EXPECT_NEAR(Quadratic(el.Mass, Rigid({}, el.Axes.X, mid, s, e)) / (p.Density * (p.Iy + p.Iz) * L), 1, 1e-12);
  EXPECT_NEAR(Quadratic(el.Mass, Rigid({}, el.Axes.Y, mid, s, e)) / (m * L * L / 12), 1, 1e-12);
  EXPECT_NEAR(Quadratic(el.Mass, Rigid({}, el.Axes.Z, mid, s, e)) / (m * L * L / 12), 1, 1e-12);
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      EXPECT_NEAR(At(el.Stiff, i, j), At(el.Stiff, j, i), 1e-9 * p.E * p.A / L);
      EXPECT_NEAR(At(el.Mass, i, j), At(el.Mass, j, i), 1e-12 * m);
    }
  }
}

// At angle 0 member y is global Z and member z is global -Y, so Iz appears at index 2 and Iy at
// index 1. The reversed sign of z cancels on the diagonal.
TEST(BeamElementMatrices, MemberAlongXPutsIzBendingIntoGlobalZ) {
  const BeamProperties p = Steel();
  const ElementMatrices el = BeamElement({0, 0, 0}, {4, 0, 0}, 0, p);
  const double L3 = 64;
  EXPECT_NEAR(At(el.Stiff, 2, 2), 12 * p.E * p.Iz / L3, 1e-6);
  EXPECT_NEAR(At(el.Stiff, 1, 1), 12 * p.E * p.Iy / L3, 1e-6);
  const double m = p.Density * p.A * 4;
  // Consistent mass terms: the four entries of one translation direction add up to m, as 2(1/3 +
  // 1/6) = 1 along the member and 2(13/35 + 9/70) = 1 across it.
  EXPECT_NEAR(At(el.Mass, 0, 0), m / 3, 1e-12 * m);
  EXPECT_NEAR(At(el.Mass, 0, 6), m / 6, 1e-12 * m);
  EXPECT_NEAR(At(el.Mass, 1, 1), 13 * m / 35, 1e-12 * m);
  EXPECT_NEAR(At(el.Mass, 1, 7), 9 * m / 70, 1e-12 * m);
  // G = E / (2(1 + ν)), and 2 × 1.3 = 2.6.
  EXPECT_DOUBLE_EQ(ShearModulus(205000, 0.3), 205000 / 2.6);
}

}  // namespace
}  // namespace vibration
