#include "common/drawing/dim_history.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

// A table of `count` lines whose first coordinate tells which state it is.
DimLineSet State(int count, double mark) {
  DimLineSet s;
  s.Count = static_cast<std::int16_t>(count);
  for (int d = 1; d <= count; ++d) {
    s.Rec[d].P[0] = mark;
    s.Rec[d].Type = 1;
    s.Rec[d].Len = d;
  }
  return s;
}

// A change of the lines as the picture makes it: new lines, then a push.
void Change(DimLineTable& t, int count, double mark) {
  t.Lines = State(count, mark);
  PushDimHistory(t);
}

// As the data-file reader leaves it.
DimLineTable Loaded(int count, double mark) {
  DimLineTable t;
  t.Lines = State(count, mark);
  t.History[1] = t.Lines;
  t.HistoryLevel = 1;
  return t;
}

TEST(DimHistory, UndoStopsAtTheLoadedTable) {
  DimLineTable t = Loaded(3, 7);
  EXPECT_FALSE(CanUndoDim(t));
  EXPECT_FALSE(UndoDim(t));
  Change(t, 4, 8);
  Change(t, 5, 9);
  ASSERT_TRUE(UndoDim(t));
  EXPECT_EQ(t.Lines, State(4, 8));
  ASSERT_TRUE(UndoDim(t));
  EXPECT_EQ(t.Lines, State(3, 7));
  EXPECT_FALSE(CanUndoDim(t));
  EXPECT_FALSE(UndoDim(t));
  EXPECT_EQ(t.Lines, State(3, 7));
}

TEST(DimHistory, UndoOfANewModelStopsAtTheEmptyTable) {
  // A new model: the table reset, nothing recorded, maybe something left
  // in the levels by an earlier model.
  DimLineTable t;
  t.History[2] = State(9, 99);
  Change(t, 1, 1);
  ASSERT_TRUE(UndoDim(t));
  EXPECT_EQ(t.Lines.Count, 0);
  EXPECT_FALSE(UndoDim(t));
  EXPECT_EQ(t.Lines.Count, 0);
}

TEST(DimHistory, TenUndoStepsAfterElevenChanges) {
  DimLineTable t;
  for (int i = 1; i <= 11; ++i) Change(t, i, i);
  for (int i = 10; i >= 1; --i) {
    ASSERT_TRUE(CanUndoDim(t)) << i;
    ASSERT_TRUE(UndoDim(t));
    EXPECT_EQ(t.Lines, State(i, i));
  }
  EXPECT_FALSE(CanUndoDim(t));
}

TEST(DimHistory, DeleteAllThenUndoRestoresEveryLine) {
  DimLineTable t = Loaded(2, 1);
  Change(t, 30, 5);
  DeleteAllDimLines(t);
  EXPECT_EQ(t.Lines.Count, 0);
  EXPECT_EQ(t.Lines.Rec[30].Type, 0);
  ASSERT_TRUE(UndoDim(t));
  EXPECT_EQ(t.Lines, State(30, 5));
}

TEST(DimHistory, OneRedoAfterAnUndoAndNoneAfterAChange) {
  DimLineTable t = Loaded(1, 1);
  Change(t, 2, 2);
  EXPECT_FALSE(CanRedoDim(t));
  ASSERT_TRUE(UndoDim(t));
  ASSERT_TRUE(CanRedoDim(t));
  ASSERT_TRUE(RedoDim(t));
  EXPECT_EQ(t.Lines, State(2, 2));
  EXPECT_FALSE(CanRedoDim(t));
  EXPECT_FALSE(RedoDim(t));
  // The redone state can be undone again.
  ASSERT_TRUE(UndoDim(t));
  EXPECT_EQ(t.Lines, State(1, 1));
  // A change after an undo ends the redo.
  ASSERT_TRUE(CanRedoDim(t));
  Change(t, 3, 3);
  EXPECT_FALSE(RedoDim(t));
  EXPECT_EQ(t.Lines, State(3, 3));
}

TEST(DimHistory, PlacingModeByCountAndView) {
  struct Case {
    int count;
    double elevation, azimuth;
    int index;
    std::optional<int> mode;
  };
  const Case cases[] = {
      {29, 35, 45, 0, 1},          {29, 35, 45, 1, 2},
      {30, 35, 45, 0, std::nullopt}, {30, 35, 45, 1, std::nullopt},
      {0, 0, 45, 0, 2},             {0, 35, 0, 0, 2},  // a front or side view places parallel dimensions
  };
  for (const Case& c : cases) {
    DimLineTable t;
    t.Lines.Count = static_cast<std::int16_t>(c.count);
    EXPECT_EQ(DimPlacingMode(t, c.elevation, c.azimuth, c.index), c.mode) << c.count << " " << c.elevation << " " << c.azimuth;
  }
}

}  // namespace
}  // namespace drawing
