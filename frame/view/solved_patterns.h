#pragma once
// The small panel over the picture that steps through the load patterns
// with results: which patterns it lists, where the current one stands
// among them and which of its buttons work.

#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

struct SolvedPatternPanel {
  std::vector<int> Patterns;  // solved patterns in pattern order
  int Position = 0;           // 1-based place of the current pattern among them, 0 when it has no results
  bool Shown = false;
  bool BackEnabled = false;     // "<": not on the first solved pattern
  bool ForwardEnabled = false;  // ">": not on the last
  int Count() const { return static_cast<int>(Patterns.size()); }
};

// The panel shows while the current pattern is solved, more than one is,
// the switch that asks for it is on and no continuous calculation runs.
// The solved flags stay as they are: the results are read by flag 1.
SolvedPatternPanel SolvedPatterns(const LoadPatternTable& patterns, bool switchOn, bool batchRunning);

}  // namespace frame
