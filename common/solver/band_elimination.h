#pragma once
// Gauss elimination of the symmetric band of the stiffness, without
// pivoting, and the solution of a right-hand side with its factors.
//
// Equation numbers are 1-based (entry 0 of every vector is unused). The band
// holds the upper half: row i, column k is K(i, i + k - 1), k = 1 the
// diagonal. Eliminating pivot i subtracts from every row k below it that it
// reaches, with f = K(i, k), the pivot row divided by its pivot times f:
//
//   K(k, c) = K(k, c) - f x (K(i, c) / K(i, i))   for c = k .. i + m - 1
//
// skipping a row whose f is exactly zero. There are two ways of doing it,
// and both leave every entry of the band with the same bits:
//
// - row by row, pivot after pivot over all rows below it, as the
//   elimination has always been written;
// - by panels of pivots: the rows of a panel are eliminated among
//   themselves, then each row below takes the subtractions of the panel's
//   pivots in pivot order, on several threads when the band is large. Each
//   entry meets the same subtractions in the same order as row by row, so
//   every result is the same to the last bit; the rows below stay in the
//   caches while a whole panel is subtracted from them.
//
// Row by row subtracts f x 0 beyond the last number of the pivot row that is
// not zero; by panels such a subtraction is left out when f is a finite
// number. That changes no entry: f x 0 is a zero, and subtracting a zero
// changes no number, nor a zero of the band, which never holds a negative
// zero (it starts as positive zeros, and a sum or difference is a negative
// zero only when it starts from one). For the same reason the
// substitutions leave out the zeros beyond the end of each row when the
// panels recorded it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace solver {

// An allocator whose resize leaves new doubles unwritten: the band is zeroed
// by several threads at once afterwards, so that its pages, which the
// system hands out on their first touch, are touched by all of them and not
// by one thread filling the vector.
template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnwrittenAllocator<U>;
  };
  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using BandStore = std::vector<double, UnwrittenAllocator<double>>;

// The band after the elimination: row i holds the pivot of equation i in
// column 1 and, in column k, its eliminated coupling to equation i + k - 1.
// Any right-hand side is solved with it by SolveWithFactors without
// eliminating again.
struct BandFactors {
  std::int64_t eqCount = 0;
  std::int64_t halfBand = 0;
  BandStore band;  // rows 0..eqCount of halfBand + 1 columns, row-major
  // Per row, the last column that holds a number other than zero, as the
  // elimination by panels finds it; empty after an elimination row by row.
  std::vector<std::int32_t> rowEnd;

  std::size_t Width() const { return static_cast<std::size_t>(halfBand) + 1; }
  double At(std::int64_t i, std::int64_t k) const {
    return band[static_cast<std::size_t>(i) * Width() + static_cast<std::size_t>(k)];
  }
  double* Row(std::int64_t i) { return band.data() + static_cast<std::size_t>(i) * Width(); }
  const double* Row(std::int64_t i) const { return band.data() + static_cast<std::size_t>(i) * Width(); }
  // Columns in use in row i: the half-band, shortened at the end of the matrix.
  std::int64_t RowWidth(std::int64_t i) const { return eqCount < i + halfBand - 1 ? eqCount - i + 1 : halfBand; }
};

// Sizes the band for eqCount equations and the half-band, all zero, the
// zeros written by `threads` threads, and forgets where its rows ended. The
// memory of the band before is kept when it holds the new one and is less
// than twice its size, so that another load case, a re-solve or a run after
// a small edit clears it with writes alone, without touching new pages (the
// system hands out each page of memory on its first touch, and that costs
// many times the write); otherwise it is given back first.
void ClearBand(BandFactors& factors, std::int64_t eqCount, std::int64_t halfBand, int threads);

// Called on the eliminating thread once for every eliminated row, in row
// order; it may leave the elimination by throwing (a stop request).
using RowDone = std::function<void()>;

// Whether a pivot can be divided by: a number, not zero, and not below
// `smallest` in magnitude. A program whose stiffness terms lie in a known
// range may take a pivot below a threshold of its own for a mechanism; with
// the default 0 only a pivot of exactly zero or one that is no number is
// refused.
bool UsablePivot(double pivot, double smallest = 0);

// Eliminates pivots 1 .. eqCount - 1 row by row; pivotRow is work space.
// Returns 0, or the first row whose pivot is not usable (UsablePivot with
// `smallestPivot`; nothing of that row has been eliminated then). The last
// pivot is the caller's to check.
std::int64_t EliminateRowByRow(BandFactors& factors, std::vector<double>& pivotRow, const RowDone& rowDone,
                               double smallestPivot = 0);

// The same elimination by panels of pivots, the rows below each panel
// shared among `threads` threads (the calling thread is one of them), and
// rowEnd recorded. rowDone is called for a panel's rows once the panel is
// done, and for the rows before a failing pivot before it returns.
std::int64_t EliminateByPanels(BandFactors& factors, int threads, const RowDone& rowDone, double smallestPivot = 0);

// Solves the factorised equations for rhs (entries 1..eqCount) in place:
// forward reduction, then back substitution.
void SolveWithFactors(const BandFactors& factors, std::vector<double>& rhs);

}  // namespace solver
