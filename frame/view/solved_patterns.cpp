/*
 * Walks the pattern table once, then derives the panel's visibility and buttons from the finished
 * list.
 */
#include "frame/view/solved_patterns.h"

namespace frame {

SolvedPatternPanel SolvedPatterns(const LoadPatternTable& patterns, bool switchOn, bool batchRunning) {
  SolvedPatternPanel panel;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (patterns.Rec[p].Solved <= 0) continue;
    panel.Patterns.push_back(p);
    // Taken after the push, so the count is the 1-based place: with 2, 5 and 7 solved, pattern 5
    // gets 2.
    if (p == patterns.Current) panel.Position = panel.Count();
  }
  panel.Shown = panel.Position > 0 && panel.Count() > 1 && switchOn && !batchRunning;
  panel.BackEnabled = panel.Position > 1;
  panel.ForwardEnabled = panel.Position > 0 && panel.Position < panel.Count();
  return panel;
}

}  // namespace frame
