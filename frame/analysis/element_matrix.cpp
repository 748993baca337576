/*
 * Element stiffness is gathered here into a sparse matrix of 6 x 6 blocks, stored row node by row
 * node, and read back for the solve. Shape fixes the pattern of blocks first; AddElement then sums
 * terms into the upper triangle alone. MirrorUpper fills the other half, which Product needs
 * because it reads whole rows, while Upper and ScatterInto use only what AddElement wrote. Calling
 * Shape again discards all sums.
 */
#include "frame/analysis/element_matrix.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/solver/band_elimination.h"

namespace frame::Zenk3D_Engine {
namespace {

// Equations count from 1, six to a node, while the position within a node counts from 0. Equation
// 8 gives node (8 - 1) / 6 + 1 = 2 and position 1, and EquationOf(2, 1) gives 6 + 1 + 1 = 8 again.
std::int32_t NodeOf(std::int64_t eq) { return static_cast<std::int32_t>((eq - 1) / 6 + 1); }
std::size_t DofOf(std::int64_t eq) { return static_cast<std::size_t>((eq - 1) % 6); }
std::int64_t EquationOf(std::int32_t node, std::size_t dof) { return (std::int64_t{node} - 1) * 6 + static_cast<std::int64_t>(dof) + 1; }

}  // namespace

void ElementMatrix::Shape(std::int32_t nodeCount, const std::vector<std::array<std::int32_t, 2>>& elemNode,
                          std::int32_t elemCount) {
  nodes_ = nodeCount;
  std::vector<std::vector<std::int32_t>> joined(static_cast<std::size_t>(nodeCount) + 1);
  for (std::int32_t n = 1; n <= nodeCount; ++n) joined[static_cast<std::size_t>(n)].push_back(n);
  for (std::int32_t e = 1; e <= elemCount; ++e) {
    const auto [a, b] = elemNode.at(static_cast<std::size_t>(e));
    // Checked before the numbers are used as indices into joined.
    if (a < 1 || a > nodeCount || b < 1 || b > nodeCount)
      throw std::out_of_range("element " + std::to_string(e) + " joins a node outside 1.." + std::to_string(nodeCount));
    joined[static_cast<std::size_t>(a)].push_back(b);
    joined[static_cast<std::size_t>(b)].push_back(a);
  }
  // Two extra entries: index 0 stays unused, and nodeCount + 1 holds the end of the last row, so
  // first_[n + 1] can be read for every node.
  first_.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
  column_.clear();
  for (std::int32_t n = 1; n <= nodeCount; ++n) {
    std::vector<std::int32_t>& row = joined[static_cast<std::size_t>(n)];
    std::sort(row.begin(), row.end());
    // Parallel elements list the same neighbour repeatedly; they must share one block, or their
    // terms would be split.
    row.erase(std::unique(row.begin(), row.end()), row.end());
    first_[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(column_.size());
    column_.insert(column_.end(), row.begin(), row.end());
  }
  first_[static_cast<std::size_t>(nodeCount) + 1] = static_cast<std::int32_t>(column_.size());
  value_.assign(column_.size(), {});
}

std::int64_t ElementMatrix::BlockOf(std::int32_t rowNode, std::int32_t colNode) const {
  const auto begin = column_.begin() + first_[static_cast<std::size_t>(rowNode)];
  const auto end = column_.begin() + first_[static_cast<std::size_t>(rowNode) + 1];
  // Relies on the ascending column nodes that Shape leaves in each row.
  const auto it = std::lower_bound(begin, end, colNode);
  return it != end && *it == colNode ? it - column_.begin() : -1;
}

double& ElementMatrix::At(std::int64_t r, std::int64_t c) {
  const std::int64_t b = BlockOf(NodeOf(r), NodeOf(c));
  if (b < 0) throw std::logic_error("no element joins equations " + std::to_string(r) + " and " + std::to_string(c));
  return value_[static_cast<std::size_t>(b)][DofOf(r) * 6 + DofOf(c)];
}

void ElementMatrix::AddElement(const Equations& eq, const Stiffness& k) {
  for (std::size_t a = 1; a <= 12; ++a)
    for (std::size_t b = a; b <= 12; ++b) {
      const std::int64_t p = eq[a], q = eq[b];
      // An element may run from a higher node to a lower one. Equations 14 and 3 go to row 3,
      // column 14, so no term lands below the diagonal.
      At(std::min(p, q), std::max(p, q)) += k[a][b];
    }
}

void ElementMatrix::MirrorUpper() {
  for (std::int32_t n = 1; n <= nodes_; ++n)
    for (std::int32_t b = first_[static_cast<std::size_t>(n)]; b < first_[static_cast<std::size_t>(n) + 1]; ++b) {
      const std::int32_t m = column_[static_cast<std::size_t>(b)];
      if (m < n) continue;
      const auto& upper = value_[static_cast<std::size_t>(b)];
      auto& lower = value_[static_cast<std::size_t>(BlockOf(m, n))];
      // On a diagonal block upper and lower are the same array, so only terms with c > r are
      // copied; otherwise still empty lower terms would overwrite summed ones.
      for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 6; ++c)
          if (m > n || c > r) lower[c * 6 + r] = upper[r * 6 + c];
    }
}

double ElementMatrix::Upper(std::int64_t r, std::int64_t c) const {
  const std::int64_t b = BlockOf(NodeOf(r), NodeOf(c));
  return b < 0 ? 0.0 : value_[static_cast<std::size_t>(b)][DofOf(r) * 6 + DofOf(c)];
}

void ElementMatrix::ScatterInto(solver::BandFactors& band) const {
  for (std::int32_t n = 1; n <= nodes_; ++n)
    for (std::int32_t b = first_[static_cast<std::size_t>(n)]; b < first_[static_cast<std::size_t>(n) + 1]; ++b) {
      const std::int32_t m = column_[static_cast<std::size_t>(b)];
      if (m < n) continue;
      const auto& block = value_[static_cast<std::size_t>(b)];
      for (std::size_t dr = 0; dr < 6; ++dr)
        for (std::size_t dc = m == n ? dr : 0; dc < 6; ++dc) {
          const std::int64_t r = EquationOf(n, dr), c = EquationOf(m, dc);
          if (c - r + 1 > band.halfBand) throw std::logic_error("an element reaches beyond the half-band");
          // Slot 1 of a band row is the diagonal: row 8, column 13 goes to slot 6. The term is
          // assigned, not added, so anything already there is lost.
          band.Row(r)[c - r + 1] = block[dr * 6 + dc];
        }
    }
}

// The order of summation affects the rounding, so the loops must not be merged. ku must be a
// different vector from u, since later rows still read u.
void ElementMatrix::Product(const std::vector<double>& u, std::vector<double>& ku) const {
  for (std::int32_t n = 1; n <= nodes_; ++n) {
    const std::int32_t begin = first_[static_cast<std::size_t>(n)];
    const std::int32_t end = first_[static_cast<std::size_t>(n) + 1];
    const std::int32_t diagonal = static_cast<std::int32_t>(BlockOf(n, n));
    for (std::size_t dt = 0; dt < 6; ++dt) {
      double s = 0;
      for (std::int32_t b = diagonal; b < end; ++b) {
        const std::int32_t m = column_[static_cast<std::size_t>(b)];
        const auto& block = value_[static_cast<std::size_t>(b)];
        for (std::size_t dc = b == diagonal ? dt : 0; dc < 6; ++dc)
          s = s + block[dt * 6 + dc] * u[static_cast<std::size_t>(EquationOf(m, dc))];
      }
      for (std::int32_t b = diagonal; b >= begin; --b) {
        const std::int32_t m = column_[static_cast<std::size_t>(b)];
        const auto& block = value_[static_cast<std::size_t>(b)];
        // Starts one left of the diagonal term, which the first loop has already counted: for dt =
        // 2 that loop takes 2 to 5, this one 1 and 0.
        for (std::size_t dc = b == diagonal ? dt : 6; dc-- > 0;)
          s = s + block[dt * 6 + dc] * u[static_cast<std::size_t>(EquationOf(m, dc))];
      }
      ku[static_cast<std::size_t>(EquationOf(n, dt))] = s;
    }
  }
}

}  // namespace frame::Zenk3D_Engine
