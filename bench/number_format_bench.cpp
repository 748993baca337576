// Every result cell passes through the significant-digit formatting: a full
// member-force grid at the table bounds is 999 members x 2 ends x 36 values.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/format/number_format.h"

namespace {

std::vector<double> ResultValues() {
  std::vector<double> values;
  values.reserve(999 * 2 * 36);
  for (int i = 0; i < 999 * 2 * 36; ++i) values.push_back(std::sin(i * 0.37) * std::pow(10.0, i % 9 - 3));
  return values;
}

void FormatSigOfAForceGrid(benchmark::State& state) {
  const std::vector<double> values = ResultValues();
  for (auto _ : state) {
    std::size_t length = 0;
    for (double v : values) length += format::FormatSig(v, 4).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(FormatSigOfAForceGrid);

void FormatAutoTrimOfAForceGrid(benchmark::State& state) {
  const std::vector<double> values = ResultValues();
  for (auto _ : state) {
    std::size_t length = 0;
    for (double v : values) length += format::FormatAutoTrim(v).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(FormatAutoTrimOfAForceGrid);

}  // namespace
