// The row editors of the member grid and of the mass and attention-flag
// grid without a window: what a row takes from its controls, what it shows
// of the stored values, and what it leaves alone.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/input/element_rows.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/mass_flag_rows.h"

namespace frame {
namespace {

using platform::FlexGridModel;

int SolvedCount(const FrameDoc& doc) {
  int n = 0;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc.Model.Model.Patterns.Rec[p].Solved;
  return n;
}

void MarkAllSolved(FrameDoc& doc) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) doc.Model.Model.Patterns.Rec[p].Solved = 1;
}

// ---- the member grid ----------------------------------------------------------------

class ElemRowsTest : public ::testing::Test {
 protected:
  ElemRowsTest() {
    doc_.Model.Model.Nodes.Count = 6;
    ElemTable& elems = doc_.Model.Model.Elems;
    elems.Count = 3;
    elems.Rec[1] = {1, 2, 1, 0};
    elems.Rec[2] = {2, 3, 5, 22.5};
    elems.Rec[3] = {3, 4, 200, -90};
    MarkAllSolved(doc_);
    Refill();
  }
  void Refill() {
    RefillView view;
    FillElemGrid(doc_.Model.Model.Elems, GridFilter(doc_.Session.Settings.View, view), grid());
  }
  FlexGridModel& grid() { return doc_.View.Grids.GridZenk; }
  bool OpenOn(int row) {
    grid().SetRow(row);
    return editor_.Open(editor_.Texts());
  }

  FrameDoc doc_;
  ElemRows rows_{doc_.Model, doc_.View.Pick};
  InCellEditor editor_{rows_, doc_.View.Grids.GridZenk, doc_.Model, doc_.Session};
};

TEST_F(ElemRowsTest, ARowLoadsWholeNumbersAndThePlainAngle) {
  ASSERT_TRUE(OpenOn(2));
  EXPECT_EQ(editor_.EditKey(), 2);
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"2", "3", "5", "22.5"}));
  ASSERT_TRUE(OpenOn(3));
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"3", "4", "200", "-90"}));
}

// What the controls show when the row is left goes into the member loaded
// at opening; the lists' numbers are whole (halves to the even one), out
// of range texts are brought within the lists' numbers, an angle beyond
// ±360 degrees becomes 0.
TEST_F(ElemRowsTest, CommitRulesOfTheMemberGrid) {
  struct Case {
    const char* what;
    std::array<const char*, 4> controls;  // start, end, material, angle when the row is left
    ElemRecord after;                     // member 2 (it was 2, 3, 5, 22.5)
    std::array<const char*, 4> cells;     // columns 1 to 4 of its row
  };
  const Case cases[] = {
      {"typed values", {"4", "6", "12", "-30.25"}, {4, 6, 12, -30.25}, {"4", "6", "12", "-30.25"}},
      {"a half rounds to the even number, down", {"2.5", "3", "5", "22.5"}, {2, 3, 5, 22.5}, {"2", "3", "5", "22.5"}},
      {"a half rounds to the even number, up", {"2", "3.5", "4.5", "22.5"}, {2, 4, 4, 22.5}, {"2", "4", "4", "22.5"}},
      {"a node above the bound", {"1200", "3", "5", "22.5"}, {999, 3, 5, 22.5}, {"999", "3", "5", "22.5"}},
      {"a material above the bound", {"2", "3", "201", "22.5"}, {2, 3, 200, 22.5}, {"2", "3", "200", "22.5"}},
      {"a negative number", {"-4", "3", "-1", "22.5"}, {0, 3, 0, 22.5}, {"0", "3", "0", "22.5"}},
      {"exactly 360", {"2", "3", "5", "360"}, {2, 3, 5, 360}, {"2", "3", "5", "360"}},
      {"exactly -360", {"2", "3", "5", "-360"}, {2, 3, 5, -360}, {"2", "3", "5", "-360"}},
      {"beyond 360", {"2", "3", "5", "360.5"}, {2, 3, 5, 0}, {"2", "3", "5", "0"}},
      {"an emptied box", {"2", "3", "5", ""}, {2, 3, 5, 0}, {"2", "3", "5", "0"}},
      {"beyond a double", {"1e999", "3", "5", "1e999"}, {2, 3, 5, 22.5}, {"2", "3", "5", "22.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.Model.Elems.Rec[2] = {2, 3, 5, 22.5};
    Refill();
    ASSERT_TRUE(OpenOn(2));
    editor_.Close({c.controls[0], c.controls[1], c.controls[2], c.controls[3]});
    EXPECT_EQ(doc_.Model.Model.Elems.Rec[2], c.after);
    for (int col = 1; col <= 4; ++col) {
      EXPECT_EQ(grid().TextMatrix(2, col), c.cells[static_cast<std::size_t>(col - 1)]) << col;
    }
    EXPECT_EQ(doc_.Model.Model.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
    EXPECT_EQ(doc_.Model.Model.Elems.Rec[3], (ElemRecord{3, 4, 200, -90}));
  }
}

// Typing 400 into the angle box: after the third digit the angle is 0, the
// box is to show "0", and the step is recorded from the text before.
TEST_F(ElemRowsTest, AnAngleBeyondAFullTurnBecomesZeroAsItIsTyped) {
  ASSERT_TRUE(OpenOn(1));
  for (const char* text : {"4", "40"}) editor_.Edit(ElemRows::kAngleField, text);
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Angle, 40);
  EXPECT_EQ(rows_.Corrected(ElemRows::kAngleField, "400"), "0");
  EXPECT_TRUE(editor_.Edit(ElemRows::kAngleField, "400"));
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Angle, 0);
  EXPECT_EQ(editor_.Texts()[ElemRows::kAngleField], "0");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 3);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[3], (undo::UndoEntry{"19", "1", "40", "0"}));
}

TEST_F(ElemRowsTest, ListChoicesAreRecordedWithTheirKinds) {
  ASSERT_TRUE(OpenOn(3));
  editor_.Edit(ElemRows::kStartField, "5");
  editor_.Edit(ElemRows::kEndField, "6");
  editor_.Edit(ElemRows::kMaterialField, "7");
  editor_.Edit(ElemRows::kAngleField, "-45");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[3], (ElemRecord{5, 6, 7, -45}));
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 4);
  const std::vector<undo::UndoEntry> expected = {
      {"16", "3", "3", "5"}, {"17", "3", "4", "6"}, {"18", "3", "200", "7"}, {"19", "3", "-90", "-45"}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc_.Session.Undo.UndoEntries[i + 1], expected[i]);
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(doc_), 0);
}

// Opening rows and leaving them as they were loaded changes nothing: no
// value, no mark, no stale result, no undo entry, however the angle's text
// rounds it.
TEST_F(ElemRowsTest, OpeningAndLeavingRowsChangesNothing) {
  const double angle = 1.0 / 3 * 100;
  doc_.Model.Model.Elems.Rec[2].Angle = angle;
  Refill();
  for (int row : {1, 2, 3, 2}) ASSERT_TRUE(OpenOn(row));
  editor_.Close(editor_.Texts());
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2].Angle, angle);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(doc_), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

// While an element picture mode is active the material list chooses the
// material of the members the picture adds: a choice does not go into the
// open member at once, leaving the row does.
TEST_F(ElemRowsTest, InAPictureModeTheMaterialWaitsForTheRowToBeLeft) {
  doc_.View.Pick.ElemPickMode = 2;
  ASSERT_TRUE(OpenOn(1));
  EXPECT_FALSE(editor_.Edit(ElemRows::kMaterialField, "9"));
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  EXPECT_TRUE(editor_.Edit(ElemRows::kStartField, "4"));  // the node lists take their choice
  editor_.Close({"4", "2", "9", "0"});
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1], (ElemRecord{4, 2, 9, 0}));

  doc_.View.Pick.ElemPickMode = 0;
  ASSERT_TRUE(OpenOn(1));
  EXPECT_TRUE(editor_.Edit(ElemRows::kMaterialField, "3"));
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, 3);
}

TEST_F(ElemRowsTest, EnterOnTheLastRowAppendsUnlessTheOptionWraps) {
  ASSERT_TRUE(OpenOn(3));
  EXPECT_EQ(editor_.EnterRow(false, false), std::nullopt);
  EXPECT_EQ(editor_.EnterRow(false, true), 1);
  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.EnterRow(true, false), 3);
}

// ---- the mass and attention-flag grid ----------------------------------------------

class MassFlagRowsTest : public ::testing::Test {
 protected:
  MassFlagRowsTest() {
    NodeTable& nodes = doc_.Model.Model.Nodes;
    nodes.Count = 3;
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    nodes.Rec[2] = {6000, 0, 3000, "自由", 12.5, "A"};
    nodes.Rec[3] = {6000, 0, 6000, "自由", 100, ""};
    doc_.Model.Model.Patterns.Current = 4;
    MarkAllSolved(doc_);
    Refill();
  }
  void Refill() {
    RefillView view;
    FillMassGrid(doc_.Model.Model.Nodes, GridFilter(doc_.Session.Settings.View, view), grid());
  }
  FlexGridModel& grid() { return doc_.View.Grids.GridMassFlag; }
  bool OpenOn(int row) {
    grid().SetRow(row);
    return editor_.Open(editor_.Texts());
  }

  FrameDoc doc_;
  MassFlagRows rows_{doc_.Model};
  InCellEditor editor_{rows_, doc_.View.Grids.GridMassFlag, doc_.Model, doc_.Session};
};

TEST_F(MassFlagRowsTest, CommitRulesOfTheMassGrid) {
  struct Case {
    const char* what;
    std::array<const char*, 2> controls;  // mass, flag when the row is left
    double mass;                          // node 2 afterwards (it was 12.5, "A")
    const char* flag;
    const char* massCell;
    const char* flagCell;
  };
  const Case cases[] = {
      {"typed values", {"980.665", "B"}, 980.665, "B", " 980.665", " B"},
      {"text after the number", {"25kg", "A"}, 25, "A", " 25", " A"},
      {"an emptied box and flag", {"", ""}, 0, "", " 0", " "},
      {"a tiny mass is kept and shown as 0", {"5E-09", "A"}, 5e-9, "A", " 0", " A"},
      {"beyond a double", {"1e999", "A"}, 12.5, "A", " 12.5", " A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.Model.Nodes.Rec[2].Mass = 12.5;
    doc_.Model.Model.Nodes.Rec[2].Flag = "A";
    Refill();
    ASSERT_TRUE(OpenOn(2));
    editor_.Close({c.controls[0], c.controls[1]});
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Mass, c.mass);
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Flag, c.flag);
    EXPECT_EQ(grid().TextMatrix(2, mass_col::kMass), c.massCell);
    EXPECT_EQ(grid().TextMatrix(2, mass_col::kFlag), c.flagCell);
    // The coordinates are shown, never taken.
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Z, 3000);
    EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Mass, 100);
  }
}

// Masses belong to the model, and every pattern turns them into loads: a
// change makes all patterns stale, not only the current one. Opening a row
// makes nothing stale.
TEST_F(MassFlagRowsTest, AMassChangeMakesEveryPatternStaleAndOpeningNone) {
  const double mass = 0.1 + 0.2;
  doc_.Model.Model.Nodes.Rec[3].Mass = mass;
  Refill();
  for (int row : {1, 2, 3}) ASSERT_TRUE(OpenOn(row));
  editor_.Close(editor_.Texts());
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Mass, mass);
  EXPECT_EQ(SolvedCount(doc_), kMaxLoadPatterns);
  EXPECT_FALSE(doc_.Session.DataChanged);

  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"0", ""}));
  editor_.Edit(MassFlagRows::kMassField, "2");
  editor_.Edit(MassFlagRows::kFlagField, "C");
  EXPECT_EQ(SolvedCount(doc_), 0);
  EXPECT_TRUE(doc_.Session.DataChanged);
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"50", "1", "0", "2"}));
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[2], (undo::UndoEntry{"51", "1", "", "C"}));
}

TEST_F(MassFlagRowsTest, EnterOnTheLastRowGoesBackToTheFirst) {
  ASSERT_TRUE(OpenOn(3));
  EXPECT_EQ(editor_.EnterRow(false, false), 1);
  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.EnterRow(true, false), 3);
  EXPECT_EQ(rows_.FocusField(4), MassFlagRows::kMassField);
  EXPECT_EQ(rows_.FocusField(0), MassFlagRows::kMassField);
  EXPECT_EQ(rows_.FocusField(5), MassFlagRows::kFlagField);
}

}  // namespace
}  // namespace frame
