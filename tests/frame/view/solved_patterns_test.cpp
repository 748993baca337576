/*
 * Marks records of a load pattern table as solved, picks the current pattern and checks the panel
 * that SolvedPatterns derives from the table, the switch and the batch flag. Each row builds a new
 * table, so no mark carries over to the next.
 */
#include "frame/view/solved_patterns.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(SolvedPatterns, PanelByPatternsSwitchAndBatch) {
  struct Case {
    std::vector<int> solved;
    int current;
    bool switchOn, batch;
    bool shown;
    int position;
    bool back, forward;
  };
  // Position counts from 1 within the solved list, not by pattern number: 9 in {2, 5, 9} gives 3,
  // with a step back and none forward. Switch and batch change only whether the panel is shown.
  const Case cases[] = {
      {{2, 5, 9}, 5, true, false, true, 2, true, true},
      {{2, 5, 9}, 2, true, false, true, 1, false, true},
      {{2, 5, 9}, 9, true, false, true, 3, true, false},
      {{2, 5, 9}, 4, true, false, false, 0, false, false},  // current pattern without results
      {{2, 5, 9}, 5, false, false, false, 2, true, true},   // switch off
      {{2, 5, 9}, 5, true, true, false, 2, true, true},     // continuous calculation running
      {{7}, 7, true, false, false, 1, false, false},        // one solved pattern
      {{2, 5, 50}, 50, true, false, true, 3, true, false},  // the last pattern
      {{50}, 50, true, false, false, 1, false, false},
      {{}, 1, true, false, false, 0, false, false},
  };
  for (const Case& c : cases) {
    LoadPatternTable t;
    for (int p : c.solved) t.Rec[p].Solved = 1;
    t.Current = static_cast<std::int16_t>(c.current);
    const SolvedPatternPanel panel = SolvedPatterns(t, c.switchOn, c.batch);
    EXPECT_EQ(panel.Patterns, c.solved);
    EXPECT_EQ(panel.Shown, c.shown) << c.current;
    EXPECT_EQ(panel.Position, c.position) << c.current;
    EXPECT_EQ(panel.BackEnabled, c.back) << c.current;
    EXPECT_EQ(panel.ForwardEnabled, c.forward) << c.current;
    // The flags keep meaning "solved".
    for (int p : c.solved) EXPECT_EQ(t.Rec[p].Solved, 1);
  }
}

}  // namespace
}  // namespace frame
