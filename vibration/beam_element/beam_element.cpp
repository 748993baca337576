#include "vibration/beam_element/beam_element.h"

#include <cmath>

#include "common/engineering/local_axes.h"

namespace vibration {

MemberAxes CosCalc(const geometry::Vec3& start, const geometry::Vec3& end, double angleDeg) {
  MemberAxes a;
  const double dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
  a.Length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (a.Length == 0) return a;
  a.X = {dx / a.Length, dy / a.Length, dz / a.Length};
  // The base angle turns the reference vector into the z axis first; a
  // member exactly along +Z takes the other quarter turn so that its y axis
  // is +X at angle 0.
  const double phi = a.X.z != 1 ? angleDeg + 90 : angleDeg - 90;
  a.Z = engineering::CalcLocalAxes(a.X.x, a.X.y, a.X.z, phi);
  a.Y = engineering::CalcLocalAxes(a.X.x, a.X.y, a.X.z, phi - 90);
  return a;
}

double ShearModulus(double e, double nu) { return e / ((nu + 1) + (nu + 1)); }

Matrix12 LocalStiffness(const BeamProperties& p, double L) {
  Matrix12 k{};
  const double L2 = L * L, L3 = L * L2;
  auto set = [&](int i, int j, double v) {
    At(k, i - 1, j - 1) = v;
    At(k, j - 1, i - 1) = v;
  };
  const double ea = p.E * p.A / L;
  set(1, 1, ea), set(7, 7, ea), set(1, 7, -ea);
  const double z12 = 12 * p.E * p.Iz / L3, z6 = 6 * p.E * p.Iz / L2, z4 = 4 * p.E * p.Iz / L;
  set(2, 2, z12), set(8, 8, z12), set(2, 8, -z12);
  set(2, 6, z6), set(2, 12, z6), set(6, 8, -z6), set(8, 12, -z6);
  set(6, 6, z4), set(12, 12, z4), set(6, 12, z4 * 0.5);
  const double y12 = 12 * p.E * p.Iy / L3, y6 = 6 * p.E * p.Iy / L2, y4 = 4 * p.E * p.Iy / L;
  set(3, 3, y12), set(9, 9, y12), set(3, 9, -y12);
  set(3, 5, -y6), set(3, 11, -y6), set(5, 9, y6), set(9, 11, y6);
  set(5, 5, y4), set(11, 11, y4), set(5, 11, y4 * 0.5);
  const double gk = p.G * p.J / L;
  set(4, 4, gk), set(10, 10, gk), set(4, 10, -gk);
  return k;
}

Matrix12 LocalMass(const BeamProperties& p, double L) {
  Matrix12 m{};
  const double mass = (p.A * p.Density) * L;
  auto set = [&](int i, int j, double v) {
    At(m, i - 1, j - 1) = v;
    At(m, j - 1, i - 1) = v;
  };
  const double ax = mass / 3;
  set(1, 1, ax), set(7, 7, ax), set(1, 7, ax * 0.5);
  const double d = 13 * mass / 35;
  set(2, 2, d), set(8, 8, d), set(3, 3, d), set(9, 9, d);
  const double c11 = 11 * mass * L / 210;
  set(2, 6, c11), set(9, 11, c11), set(3, 5, -c11), set(8, 12, -c11);
  const double c9 = 9 * mass / 70;
  set(2, 8, c9), set(3, 9, c9);
  const double c13 = 13 * mass * L / 420;
  set(2, 12, -c13), set(5, 9, -c13), set(3, 11, c13), set(6, 8, c13);
  const double r = mass * L * L / 105, r2 = -mass * L * L / 140;
  set(5, 5, r), set(11, 11, r), set(6, 6, r), set(12, 12, r);
  set(5, 11, r2), set(6, 12, r2);
  const double tor = mass * ((p.Iy + p.Iz) / p.A) / 3;
  set(4, 4, tor), set(10, 10, tor), set(4, 10, tor * 0.5);
  return m;
}

Matrix12 Transformation(const MemberAxes& axes) {
  Matrix12 t{};
  const geometry::Vec3 rows[3] = {axes.X, axes.Y, axes.Z};
  for (int b = 0; b < 4; ++b) {
    for (int i = 0; i < 3; ++i) {
      At(t, 3 * b + i, 3 * b + 0) = rows[i].x;
      At(t, 3 * b + i, 3 * b + 1) = rows[i].y;
      At(t, 3 * b + i, 3 * b + 2) = rows[i].z;
    }
  }
  return t;
}

namespace {

Matrix12 Transposed(const Matrix12& a) {
  Matrix12 t{};
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) At(t, j, i) = At(a, i, j);
  }
  return t;
}

// True when t is zero outside its four 3 × 3 diagonal blocks and every
// entry of t and m is finite.
bool BlockRotationOf(const Matrix12& t, const Matrix12& m) {
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      if (!std::isfinite(At(t, i, j)) || !std::isfinite(At(m, i, j))) return false;
      if (i / 3 != j / 3 && At(t, i, j) != 0) return false;
    }
  }
  return true;
}

}  // namespace

Matrix12 Product(const Matrix12& a, const Matrix12& b) {
  Matrix12 c{};
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      double s = 0;
      for (int k = 0; k < 12; ++k) s += At(a, i, k) * At(b, k, j);
      At(c, i, j) = s;
    }
  }
  return c;
}

// tᵀ × local × t summed in the order of the full products, but of a
// transformation by blocks (as Transformation makes it) without the terms
// of the zeros outside its blocks: a sum that starts at +0 never becomes
// -0, and adding a ±0 term to any other sum leaves it as it is, so for
// finite entries the result is the full products' to the bit, at a
// quarter of their multiplications.
Matrix12 ToGlobal(const Matrix12& local, const Matrix12& t) {
  if (!BlockRotationOf(t, local)) return Product(Transposed(t), Product(local, t));
  Matrix12 kt{};
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      const int b = j / 3 * 3;
      double s = 0;
      s += At(local, i, b) * At(t, b, j);
      s += At(local, i, b + 1) * At(t, b + 1, j);
      s += At(local, i, b + 2) * At(t, b + 2, j);
      At(kt, i, j) = s;
    }
  }
  Matrix12 g{};
  for (int i = 0; i < 12; ++i) {
    const int b = i / 3 * 3;
    for (int j = 0; j < 12; ++j) {
      double s = 0;
      s += At(t, b, i) * At(kt, b, j);
      s += At(t, b + 1, i) * At(kt, b + 1, j);
      s += At(t, b + 2, i) * At(kt, b + 2, j);
      At(g, i, j) = s;
    }
  }
  return g;
}

Vector12 Apply(const Matrix12& a, const Vector12& x) {
  Vector12 y{};
  for (int i = 0; i < 12; ++i) {
    double s = 0;
    for (int k = 0; k < 12; ++k) s += At(a, i, k) * x[static_cast<std::size_t>(k)];
    y[static_cast<std::size_t>(i)] = s;
  }
  return y;
}

ElementMatrices BeamElement(const geometry::Vec3& start, const geometry::Vec3& end, double angleDeg,
                            const BeamProperties& p) {
  ElementMatrices e;
  e.Axes = CosCalc(start, end, angleDeg);
  e.T = Transformation(e.Axes);
  if (e.Axes.Length == 0) return e;
  e.StiffLocal = LocalStiffness(p, e.Axes.Length);
  e.Stiff = ToGlobal(e.StiffLocal, e.T);
  e.Mass = ToGlobal(LocalMass(p, e.Axes.Length), e.T);
  return e;
}

}  // namespace vibration
