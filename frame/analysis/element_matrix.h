#pragma once
// The stiffness of the elements alone, assembled as the band holds it: each
// term on and above the diagonal is the sum of the element terms that fall
// on it, added in element order to a zero. It is kept beside the factors,
// because the band itself is eliminated in place: it gives the band its
// terms before the springs and supports, the couplings a prescribed degree
// of freedom moves into the right-hand side, and the nodal forces K.d of the
// reactions, without assembling a second band.
//
// Held by 6 x 6 blocks, one for every node with itself and for every pair of
// nodes an element joins, each block twice (row node, column node and the
// other way round), so that a row of the matrix is at hand in column order.

#include <array>
#include <cstdint>
#include <vector>

namespace solver {
struct BandFactors;
}

namespace frame::Zenk3D_Engine {

class ElementMatrix {
 public:
  // Equation numbers of an element's twelve degrees of freedom (1..12) and
  // its stiffness in global axes, 1-based like them.
  using Equations = std::array<std::int64_t, 13>;
  using Stiffness = std::array<std::array<double, 13>, 13>;

  // Lays out a zero block for every node 1..nodeCount with itself and for
  // every pair of nodes that one of elements 1..elemCount joins.
  void Shape(std::int32_t nodeCount, const std::vector<std::array<std::int32_t, 2>>& elemNode,
             std::int32_t elemCount);
  // Adds the terms (a, b), a <= b, of one element, each to the pair of
  // equations (the smaller, the larger), in the order a, then b: as the
  // assembly into the band adds them.
  void AddElement(const Equations& eq, const Stiffness& k);
  // Copies every term above the diagonal to its place below it. Called once
  // all elements are added.
  void MirrorUpper();

  // The term of equations r < c; zero where no element joins them.
  double Upper(std::int64_t r, std::int64_t c) const;
  // Writes every term on and above the diagonal into its place in a band
  // of zeros.
  void ScatterInto(solver::BandFactors& band) const;
  // K.u (entries 1..6 x nodeCount), each row summed as the band sums it:
  // from the diagonal rightwards, then leftwards from the diagonal, leaving
  // out the terms no element gives (zeros, which add nothing to the sum of
  // values that are numbers).
  void Product(const std::vector<double>& u, std::vector<double>& ku) const;

 private:
  std::int64_t BlockOf(std::int32_t rowNode, std::int32_t colNode) const;  // -1 for none
  double& At(std::int64_t r, std::int64_t c);

  std::int32_t nodes_ = 0;
  std::vector<std::int32_t> first_;   // per node 1..nodes_ + 1: its first block
  std::vector<std::int32_t> column_;  // the column node of each block, ascending within a row node
  std::vector<std::array<double, 36>> value_;  // row-major 6 x 6
};

}  // namespace frame::Zenk3D_Engine
