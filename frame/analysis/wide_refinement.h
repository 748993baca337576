#pragma once
// The displacements of a solve carried in twice the digits of a double
// (each a pair of doubles whose sum is the value) and refined until their
// residual is what those digits leave, and the member end forces and nodal
// forces formed from them.
//
// A double holds a displacement to sixteen digits of its size, and an end
// force is the stiffness times the difference of its two ends'
// displacements. A member far stiffer than its neighbours deforms by a
// tiny share of how far it moves: in a long chain a millionth of a
// millionth and less. Its end forces from displacements held as doubles
// would be their rounding, however exactly each was solved. Carried in
// pairs, the difference keeps its digits, and so do the forces.
//
// The residual is that of straight members with square axes: each
// segment of a member cut into parts takes the member's own axis from its
// end nodes and its share of the member's length, all the segments one set
// of section axes made square to it, in pairs. The elimination's
// stiffness, from the segments' nodes rounded to doubles and axes square
// to some 1e-16, is only the means of the corrections: a stiff member
// carried far as a rigid body beside soft ones strains by that rounding
// times its motion, which moves its moments in the seventh digit, and the
// lengths and section axes of rounded segments move every force in the
// thirteenth.
//
// The corrections are solved with the factors of the one elimination: only
// the residual is formed in the wider numbers, element by element. How
// fast the corrections shrink tells how far the last one is from the error
// still left, which bounds what the results may still be off by.
//
// The displacements so refined are those of the stiffness the elimination
// was given, token stiffnesses included: where a truss member or a link
// leaves a node free to turn, a second moment (and the torsion link an
// area) that stands for nothing the structure has keeps the pivot from
// zero. Beside ordinary members they take some 1e-12 of the work; beside a
// member a millionth as stiff as usual at a hinge they take a share of the
// hinge's turn that moves its results in the third digit. Their share is
// then taken out term by term (K0 = K - T, u0 = u + K^-1 T u + ...), each
// term refined like the displacements, and the end forces and nodal
// forces are those of the structure without them: of true hinges, pins
// and truss joints.

#include <array>
#include <cstdint>
#include <vector>

#include "common/solver/band_elimination.h"
#include "frame/analysis/zenk3d_engine.h"
#include "frame/document/analysis_tables.h"

namespace frame::Zenk3D_Engine {

// A value as the unevaluated sum hi + lo of two doubles, |lo| at most half
// a unit of hi's last digit.
struct Wide {
  double hi = 0;
  double lo = 0;
};

Wide operator+(Wide a, Wide b);
Wide operator-(Wide a, Wide b);
Wide Times(Wide a, double b);
Wide Times(Wide a, Wide b);
Wide Over(Wide a, Wide b);

// Displacements of every equation (1..count; slot 0 unused), in the axes of
// their nodes as the solver numbers them.
using WideVector = std::vector<Wide>;

// The element stiffnesses of the model and its springs and prescribed
// degrees of freedom, as the solve makes them but without the token
// stiffnesses, for products in wide numbers: the end forces and nodal
// forces of true hinges, pins and truss joints.
// The model must outlive it.
//
// The stiffnesses come in two kinds: as the elimination has them, and
// without the token stiffnesses of truss members and links (the second
// moments and the torsion link's area that stand for nothing the
// structure has): the stiffness of the true hinges, pins and truss joints.
enum class Tokens { Kept, Left };

// The section rows without their token values (0 in their place).
SectionRows RowsWithoutTokens(const SectionRows& rows);

class WideStiffness {
 public:
  WideStiffness(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& elemLengths);

  std::int64_t EqCount() const { return static_cast<std::int64_t>(prescribed_.size()) - 1; }
  // The local end forces k.T.u of element e (1..12: N, Qy, Qz, Mx, My, Mz
  // at the start, then at the end), without sign factors.
  std::array<Wide, 13> EndForces(std::int32_t e, const WideVector& u, Tokens tokens = Tokens::Left) const;
  // K.u of the elements alone (no springs, no supports): the nodal forces.
  WideVector ElementProduct(const WideVector& u, Tokens tokens = Tokens::Left) const;
  // load - K.u over the free equations, springs included; 0 at the
  // prescribed ones.
  std::vector<double> Residual(const std::vector<double>& load, const WideVector& u, Tokens tokens) const;
  // T.x of the token terms alone, at the free equations (0 at the
  // prescribed ones).
  std::vector<double> TokenProduct(const std::vector<double>& x) const;

 private:
  const AnalysisModel& an_;
  std::vector<double> lengths_;
  std::vector<MemberMatrices> members_;  // per element 1..count
  std::vector<MemberMatrix> withoutTokens_;  // the local stiffness without tokens, per element
  std::vector<std::int32_t> tokenElements_;   // the elements that hold token terms
  // A member segment's axes and length as those of its straight member, in
  // pairs: the rows x, y, z and the length. Off for links and for segments
  // whose ends lie in the axes of another element.
  struct SegmentGeometry {
    bool exact = false;
    std::array<std::array<Wide, 3>, 3> axes{};
    Wide length;
  };
  void SetSegmentGeometry();
  void SetMemberGeometry(std::int32_t first, std::int32_t last);
  std::vector<SegmentGeometry> geometry_;
  // Every element's EA / L, GJ / L, EIz / L and EIy / L in pairs, with the
  // token values and without.
  struct Stiffnesses {
    std::array<Wide, 4> kept{}, left{};
  };
  std::vector<Stiffnesses> stiffnesses_;
  std::vector<bool> prescribed_;
};

struct WideRefinement {
  WideVector u;
  // The correction a further step would still add (equation order, node
  // axes): the estimate of the error left.
  std::vector<double> remaining;
  // What the error left may be, as a multiple of `remaining`: 1 / (1 - q)
  // for corrections that shrank by q each step; 0 when they did not shrink,
  // so that no bound is known.
  double errorFactor = 0;
  int steps = 0;
};

// Refines the displacements `u` that the factors gave for `load` until a
// correction is below what the wide numbers hold, stops shrinking, or
// kMaxWideSteps were made; then takes the tokens' share out of them. Where
// that share does not shrink by half from one term to the next the tokens
// hold a real part of the structure: the displacements with them are
// kept, with their share as the error left and no bound known.
inline constexpr int kMaxWideSteps = 30;
WideRefinement RefineWide(const solver::BandFactors& factors, const WideStiffness& k, const std::vector<double>& load,
                          const std::vector<double>& u);

}  // namespace frame::Zenk3D_Engine
