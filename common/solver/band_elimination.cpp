#include "common/solver/band_elimination.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "common/solver/worker_pool.h"

// The subtraction loops are compiled for each kind of vector unit, and the
// processor's own is chosen on first use. A vector unit rounds each product
// and each difference as the scalar one does, so the results do not depend
// on the choice.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZENK_X86_VECTOR_UNITS 1
#endif

namespace solver {
namespace {

using Index = std::int64_t;

// Pivots eliminated together: their scaled rows stay in the cache of each
// thread while the rows below take them.
constexpr Index kPanel = 32;
// Rows below a panel that one thread takes at a time.
constexpr Index kRowsPerTask = 8;

// The pivots of one panel, first..last, as the rows below it need them.
struct Panel {
  Index first = 0;
  Index last = -1;
  std::size_t width = 0;       // of a band row
  std::vector<double> scaled;  // per pivot a band row: K(i, c) / K(i, i)
  std::vector<Index> reach;    // per pivot: its columns in use (the row width m)
  std::vector<Index> scaledEnd;  // per pivot: the last column of its scaled row that is not zero

  explicit Panel(std::size_t rowWidth)
      : width(rowWidth),
        scaled(static_cast<std::size_t>(kPanel) * rowWidth, 0.0),
        reach(static_cast<std::size_t>(kPanel), 0),
        scaledEnd(static_cast<std::size_t>(kPanel), 0) {}
};

// Subtracts from row k the pivots from..to of the panel, in that order.
[[gnu::always_inline]] inline void SubtractPivotsBody(double* band, const Panel& panel, Index k, Index from,
                                                     Index to) {
  const std::size_t width = panel.width;
  for (Index i = from; i <= to; ++i) {
    const auto p = static_cast<std::size_t>(i - panel.first);
    const Index v = k - i + 1;  // column of row i that couples it to row k
    const Index m = panel.reach[p];
    if (v > m) continue;
    const double f = band[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(v)];
    if (f == 0) continue;
    // Beyond the last scaled term that is not zero, f x 0 would be
    // subtracted: nothing, as long as f is a number.
    const Index end = std::isfinite(f) ? panel.scaledEnd[p] : m;
    // Column j of the pivot row meets column j - v + 1 of row k.
    double* __restrict rowK = band + (static_cast<std::size_t>(k) * width + 1 - static_cast<std::size_t>(v));
    const double* __restrict scaled = panel.scaled.data() + p * width;
    for (Index j = v; j <= end; ++j) rowK[j] = rowK[j] - f * scaled[j];
  }
}

// y[v] = y[v] - c[v] x xi for v = 0..n-1, passing over every c of exactly
// zero: one pivot's step of the forward reduction. A zero passed over is
// written as the subtraction of a positive zero (the product with all its
// bits cleared), which leaves every value as it is, a negative zero too;
// so every element is stored and the loop runs on the vector units.
[[gnu::always_inline]] inline void ReduceByPivotBody(double* __restrict y, const double* __restrict c, double xi,
                                                    Index n) {
  for (Index v = 0; v < n; ++v) {
    const double cv = c[v];
    const std::uint64_t keep = cv == 0 ? 0 : ~std::uint64_t{0};
    y[v] = y[v] - std::bit_cast<double>(std::bit_cast<std::uint64_t>(cv * xi) & keep);
  }
}

struct Kernels {
  void (*subtractPivots)(double* band, const Panel& panel, Index k, Index from, Index to);
  void (*reduceByPivot)(double* y, const double* c, double xi, Index n);
};

#define ZENK_KERNELS(name, target)                                                              \
  target void SubtractPivots##name(double* band, const Panel& panel, Index k, Index from, Index to) { \
    SubtractPivotsBody(band, panel, k, from, to);                                                \
  }                                                                                              \
  target void ReduceByPivot##name(double* y, const double* c, double xi, Index n) {              \
    ReduceByPivotBody(y, c, xi, n);                                                              \
  }                                                                                              \
  constexpr Kernels k##name##Kernels{SubtractPivots##name, ReduceByPivot##name};

ZENK_KERNELS(Scalar, )
#if ZENK_X86_VECTOR_UNITS
ZENK_KERNELS(Avx2, __attribute__((target("avx2"))))
ZENK_KERNELS(Avx512, __attribute__((target("avx512f"))))
#endif
#undef ZENK_KERNELS

const Kernels& KernelsOfThisProcessor() {
  static const Kernels kernels = [] {
#if ZENK_X86_VECTOR_UNITS
    if (__builtin_cpu_supports("avx512f")) return kAvx512Kernels;
    if (__builtin_cpu_supports("avx2")) return kAvx2Kernels;
#endif
    return kScalarKernels;
  }();
  return kernels;
}

// The last column of row[2..m] that is not zero; 1 for none. Looked for
// eight columns at a time from the end.
Index LastNonZero(const double* row, Index m) {
  Index t = m;
  for (; t >= 9; t -= 8) {
    bool any = false;
    for (Index q = 0; q < 8; ++q) any = any || row[t - q] != 0;
    if (any) break;
  }
  for (; t >= 2; --t)
    if (row[t] != 0) return t;
  return 1;
}

// Whether row[2..n] holds numbers only.
bool AllNumbers(const double* row, Index n) {
  bool numbers = true;
  for (Index t = 2; t <= n; ++t) numbers = numbers && std::fabs(row[t]) <= std::numeric_limits<double>::max();
  return numbers;
}

// Eliminates the pivots first..last among themselves: each pivot row is
// scaled, its end found, and the rows of the panel below it reduced by it.
// Returns 0, or the row of the first unusable pivot.
Index FactorPanel(BandFactors& factors, Panel& panel, Index first, Index last, double smallestPivot) {
  const auto subtractPivots = KernelsOfThisProcessor().subtractPivots;
  panel.first = first;
  panel.last = last;
  double* const band = factors.band.data();
  for (Index i = first; i <= last; ++i) {
    const auto p = static_cast<std::size_t>(i - first);
    const Index m = factors.RowWidth(i);
    const double* const rowI = factors.Row(i);
    const double pivot = rowI[1];
    if (!UsablePivot(pivot, smallestPivot)) return i;
    const Index rowEnd = LastNonZero(rowI, m);
    factors.rowEnd[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(rowEnd);
    double* const scaled = panel.scaled.data() + p * panel.width;
    // Beyond the row's end the scaled terms are read only for a coupling
    // that is no number, which only a row holding one has.
    const Index scaledTo = AllNumbers(rowI, rowEnd) ? rowEnd : m;
    for (Index t = 2; t <= scaledTo; ++t) scaled[t] = rowI[t] / pivot;
    panel.reach[p] = m;
    panel.scaledEnd[p] = LastNonZero(scaled, rowEnd);
    for (Index k = i + 1; k <= std::min(last, i + m - 1); ++k) subtractPivots(band, panel, k, i, i);
  }
  return 0;
}

// Doubles each thread zeroes at a time: 8 MB.
constexpr std::size_t kZeroChunk = std::size_t{1} << 20;

// Writes zeros into the band, a chunk at a time on `threads` threads.
void ZeroBand(BandStore& band, int threads) {
  const std::size_t chunks = (band.size() + kZeroChunk - 1) / kZeroChunk;
  const auto zero = [&band](std::int64_t chunk) {
    const std::size_t from = static_cast<std::size_t>(chunk) * kZeroChunk;
    const std::size_t to = std::min(band.size(), from + kZeroChunk);
    std::fill(band.begin() + static_cast<std::ptrdiff_t>(from), band.begin() + static_cast<std::ptrdiff_t>(to), 0.0);
  };
  if (threads < 2 || chunks < 2) {
    for (std::size_t c = 0; c < chunks; ++c) zero(static_cast<std::int64_t>(c));
    return;
  }
  WorkerPool(static_cast<int>(std::min<std::size_t>(chunks, static_cast<std::size_t>(threads))))
      .Run(static_cast<std::int64_t>(chunks), zero);
}

}  // namespace

bool UsablePivot(double pivot, double smallest) {
  return pivot != 0 && std::isfinite(pivot) && !(std::fabs(pivot) < smallest);
}

void ClearBand(BandFactors& factors, std::int64_t eqCount, std::int64_t halfBand, int threads) {
  const std::size_t size = (static_cast<std::size_t>(eqCount) + 1) * (static_cast<std::size_t>(halfBand) + 1);
  factors.eqCount = eqCount;
  factors.halfBand = halfBand;
  factors.rowEnd.clear();
  if (factors.band.capacity() < size || factors.band.capacity() / 2 >= size) {
    BandStore().swap(factors.band);
    factors.band.reserve(size);
  }
  factors.band.resize(size);  // writes nothing
  ZeroBand(factors.band, threads);
}

Index EliminateRowByRow(BandFactors& factors, std::vector<double>& pivotRowWork, const RowDone& rowDone,
                        double smallestPivot) {
  factors.rowEnd.clear();
  const Index neq = factors.eqCount;
  double* const band = factors.band.data();
  pivotRowWork.assign(factors.Width(), 0.0);
  double* const pivotRow = pivotRowWork.data();
  const std::size_t width = factors.Width();
  for (Index i = 1; i <= neq - 1; ++i) {
    const Index m = factors.RowWidth(i);
    double* const rowI = band + static_cast<std::size_t>(i) * width;
    const double pivot = rowI[1];
    if (!UsablePivot(pivot, smallestPivot)) return i;
    for (Index t = 2; t <= m; ++t) pivotRow[t] = rowI[t] / pivot;
    for (Index v = 2; v <= m; ++v) {
      const double f = rowI[v];
      if (f == 0) continue;
      // Column j of the pivot row meets column j - v + 1 of row k.
      const Index k = i + v - 1;
      double* __restrict rowK = band + (static_cast<std::size_t>(k) * width + 1 - static_cast<std::size_t>(v));
      const double* __restrict piv = pivotRow;
      for (Index j = v; j <= m; ++j) rowK[j] = rowK[j] - f * piv[j];
    }
    if (rowDone) rowDone();
  }
  return 0;
}

// While the rows below a panel take it, the calling thread first brings the
// rows of the next panel up to date and eliminates that panel, then joins
// the others: the next panel is ready when they are done, and the pivots,
// which only one thread can take in turn, cost no time of the others.
Index EliminateByPanels(BandFactors& factors, int threads, const RowDone& rowDone, double smallestPivot) {
  const Index neq = factors.eqCount;
  factors.rowEnd.assign(static_cast<std::size_t>(std::max<Index>(neq, 0)) + 1, 1);
  if (neq < 2) return 0;
  double* const band = factors.band.data();
  const auto subtractPivots = KernelsOfThisProcessor().subtractPivots;
  std::array<Panel, 2> panels{Panel(factors.Width()), Panel(factors.Width())};
  std::unique_ptr<WorkerPool> pool;
  if (threads > 1) pool = std::make_unique<WorkerPool>(threads);
  const auto done = [&rowDone](Index from, Index to) {
    if (rowDone)
      for (Index r = from; r <= to; ++r) rowDone();
  };

  Panel* panel = &panels[0];
  Panel* next = &panels[1];
  Index first = 1;
  Index last = std::min(kPanel, neq - 1);
  if (const Index failed = FactorPanel(factors, *panel, first, last, smallestPivot); failed != 0) {
    done(first, failed - 1);
    return failed;
  }
  for (;;) {
    const bool more = last < neq - 1;
    const Index nextFirst = last + 1;
    const Index nextLast = std::min(last + kPanel, neq - 1);
    const Index lowest = std::min(neq, last + factors.halfBand - 1);  // the last row the panel reaches
    // The rows of the next panel are the caller's when it runs ahead.
    const bool ahead = pool && more;
    const Index shared = ahead ? std::min(nextLast, lowest) + 1 : last + 1;
    const Index tasks = std::max<Index>(0, (lowest - shared + kRowsPerTask) / kRowsPerTask);
    const auto rows = [&](Index task) {
      const Index from = shared + task * kRowsPerTask;
      const Index to = std::min(lowest, from + kRowsPerTask - 1);
      for (Index k = from; k <= to; ++k) subtractPivots(band, *panel, k, first, last);
    };
    Index failed = 0;
    if (ahead) {
      pool->Run(tasks, rows, [&] {
        for (Index k = nextFirst; k < shared; ++k) subtractPivots(band, *panel, k, first, last);
        failed = FactorPanel(factors, *next, nextFirst, nextLast, smallestPivot);
      });
    } else if (pool) {
      pool->Run(tasks, rows);
    } else {
      for (Index task = 0; task < tasks; ++task) rows(task);
    }
    if (more && !ahead) failed = FactorPanel(factors, *next, nextFirst, nextLast, smallestPivot);
    done(first, last);
    if (failed != 0) {
      done(nextFirst, failed - 1);
      return failed;
    }
    if (!more) return 0;
    std::swap(panel, next);
    first = nextFirst;
    last = nextLast;
  }
}

void SolveWithFactors(const BandFactors& f, std::vector<double>& rhs) {
  const Index neq = f.eqCount;
  if (neq < 1) return;
  const bool ends = f.rowEnd.size() == static_cast<std::size_t>(neq) + 1;
  auto rowEnd = [&](Index i, Index m) { return ends ? std::min<Index>(m, f.rowEnd[static_cast<std::size_t>(i)]) : m; };
  double* const x = rhs.data();
  const auto reduceByPivot = KernelsOfThisProcessor().reduceByPivot;
  for (Index i = 1; i <= neq - 1; ++i) {
    const double* const rowI = f.Row(i);
    const Index end = rowEnd(i, f.RowWidth(i));
    x[i] = x[i] / rowI[1];
    // Columns 2..end meet equations i + 1 .. i + end - 1.
    reduceByPivot(x + i + 1, rowI + 2, x[i], end - 1);
  }
  x[neq] = x[neq] / f.At(neq, 1);
  // The zeros beyond a row's end add nothing to its sum while every value
  // they would multiply is a number; once one is not, they are taken as
  // row by row.
  bool numbersBelow = std::isfinite(x[neq]);
  for (Index i = neq - 1; i >= 1; --i) {
    const double* const rowI = f.Row(i);
    const Index m = f.RowWidth(i);
    const Index end = numbersBelow ? rowEnd(i, m) : m;
    // The sum waits on each addition in turn: meanwhile the next row is
    // fetched, a cache line at a time.
    if (i > 1) {
      const double* const next = f.Row(i - 1);
      const Index nextEnd = rowEnd(i - 1, f.RowWidth(i - 1));
      for (Index j = 0; j <= nextEnd; j += 8) __builtin_prefetch(next + j);
    }
    double s = 0;
    for (Index j = 2; j <= end; ++j) s = s + x[i + j - 1] * rowI[j];
    x[i] = x[i] - s / rowI[1];
    numbersBelow = numbersBelow && std::isfinite(x[i]);
  }
}

}  // namespace solver
