#pragma once
// Saint-Venant torsion of a plane section on a mesh of eight-node
// quadrilaterals: the section constants by 3 x 3 Gauss integration of the
// serendipity mapping, the warping function (Laplace's equation with the
// boundary flux of the twist) in the space of two six-node triangles per
// element (warping_element.h), which holds the warping of a thin wall
// whatever the elements' shape, the torsion constant in its energy form,
// which converges from above as the mesh is refined, the nodal shear
// stresses, and how far the mesh leaves J and each stress unresolved.
//
// The warping function is fixed only up to a constant on each connected
// piece of the mesh; its value is pinned to zero at one node of each piece
// so that the banded system is regular. A pivot that still vanishes then
// means a node without stiffness (an element without area), and the run is
// refused.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace section {

// One solver node, in mm.
struct TorsionNode {
  double x = 0;
  double y = 0;
};

// The eight nodes of an element as indexes into the node list (0-based), in
// the order corner 1, mid-side 1-2, corner 2, mid-side 2-3, corner 3,
// mid-side 3-4, corner 4, mid-side 4-1, the corners counter-clockwise. A
// triangle is a quadrilateral whose last side has collapsed: corners 3 and 4
// and the mid-side node between them are one node.
using TorsionElement = std::array<std::int32_t, 8>;

struct TorsionMesh {
  std::vector<TorsionNode> nodes;
  std::vector<TorsionElement> elements;
};

enum class TorsionStatus {
  Solved,
  NoMesh,           // no element, or an element naming a node outside the list
  BadJacobian,      // an element maps some Gauss point with det J <= 0
  ZeroPivot,        // the system stays singular after pinning (a node without stiffness)
  ZeroTorsionConstant,  // J came out zero or not a number
  ZeroStress,       // every nodal stress is zero
  BadShearModulus,  // G <= 0
};

struct ExtremeNode {
  double distance = 0;  // from the centroid, along the direction; >= 0
  std::int32_t node = -1;
};

struct TorsionResult {
  TorsionStatus status = TorsionStatus::NoMesh;
  std::int32_t badElement = -1;  // 0-based, with BadJacobian
  std::int32_t badNode = -1;     // 0-based, with ZeroPivot
  std::int32_t halfBand = 0;     // including the diagonal

  // Section constants (mm-based).
  double area = 0;
  double cx = 0, cy = 0;
  double ix = 0;   // about the centroidal axis parallel to x: integral of (y - cy)^2
  double iy = 0;   // about the centroidal axis parallel to y: integral of (x - cx)^2
  double ixy = 0;  // integral of (x - cx)(y - cy)
  double ip = 0;
  double polarRadius = 0;  // sqrt(ip / area)
  ExtremeNode lowest, highest, leftmost, rightmost;

  // Torsion.
  double torsionConstant = 0;       // J
  std::vector<double> warping;      // per node
  // Per node, stress per unit G x twist: each triangle's at the node,
  // weighted by its area.
  std::vector<double> tauUnitX;
  std::vector<double> tauUnitY;
  std::vector<double> tauUnit;      // resultant
  std::int32_t tauUnitMaxNode = -1;
  double tauUnitMax = 0;
  double torsionModulusAtMax = 0;   // J / max |tau'|
  // The estimated share by which J lies above the exact value of the
  // section meshed, and the element that leaves most of it.
  double unresolvedShare = 0;
  std::int32_t leastResolvedElement = -1;
  // Whether the shares come from the mesh's own refinement
  // (refined_warping.h); else from the one solution alone.
  bool refinedCheck = false;
  // Per node, the estimated share by which the stress there may be off
  // (J's share with it, which every stress is divided by), how far the
  // elements at the node reach from it, and how far those around the node
  // (that share a corner with the elements at it) reach.
  std::vector<double> tauUnitShare;
  std::vector<double> elementReach;
  std::vector<double> nodeReach;
  double twistPerLength = 0;        // degrees per mm under T
  std::vector<double> tau;          // per node under T: (T / J) |tau'|
  std::vector<double> tauX, tauY;
};

// Told the share of the run done, 0..100.
using TorsionProgress = std::function<void(int percent)>;

// Solves the torsion of the mesh under moment T with shear modulus G.
// Progress: 16 before the section constants, 20 after them, then 5 more
// after every twelfth of the elimination's rows, 80 when the warping is
// solved and 90 when the nodal stresses are.
TorsionResult SolveTorsion(const TorsionMesh& mesh, double shearModulus, double moment,
                           const TorsionProgress& progress = {});

// The Gauss-point coordinates and weights (det J x Wxi x Weta) of one
// element, for the checks of the mesh; det J of each point in `dets`.
struct ElementGauss {
  std::array<double, 9> x{}, y{}, weight{}, det{};
};
ElementGauss GaussPointsOf(const TorsionMesh& mesh, const TorsionElement& e);
// Whether the element of these eight nodes (in element order) maps every
// Gauss point with det J > 0, as a solution needs: the one test of both
// the solution and the mesher, which keeps such elements out of the mesh.
bool MapsEveryGaussPoint(const std::array<TorsionNode, 8>& nodes);
// The first element (0-based) that maps one of its Gauss points with
// det J <= 0, which a solution refuses; -1 when there is none.
std::int32_t FirstFoldedElement(const TorsionMesh& mesh);

// The twist in degrees per unit length under T: (180 / 3.1416) T / (G J),
// with the four-digit constant the twist has always been given with.
double TwistPerLength(double moment, double shearModulus, double torsionConstant);

}  // namespace section
