#pragma once
// The start of a benchmark program that draws or shows: its benchmarks run
// under a Qt application of the given kind (text needs a GUI application,
// the input pages a widget one), on the offscreen screen unless told
// otherwise. Without a program's own headers, so that every program's
// benchmarks start the same way.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace benchpicture {

template <class Application>
int RunBenchmarks(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchpicture
