// The load grids' row editors, the working copy of the current pattern's
// loads and the pattern switch, and the pattern's name, comments and
// accelerations, on the document alone.

#include "frame/input/load_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/pattern_fields.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Four nodes, three members, loads in pattern 2 (current) and the same in
// the working copy; every pattern solved.
class LoadRowsTest : public ::testing::Test {
 public:  // the cases' tables name the editors
  // The loads are written to the working copy first, then copied to pattern 2, and the grids are
  // filled last. Refilling earlier would leave the grids without these rows, and the editors open
  // on grid rows.
  LoadRowsTest() {
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 4;
    for (int n = 1; n <= 4; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, "自由", 0, ""};
    m.Elems.Count = 3;
    for (int e = 1; e <= 3; ++e) {
      // Member e joins nodes e and e + 1, so member 3 ends at node 4, the last one. The casts are
      // needed because brace initialisation does not narrow a non-constant int to int16_t.
      m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1), 1, 0};
    }
    PatternLoads& loads = m.PLoadWork.Loads;
    loads.PointLoad[2] = {1, -2, 3};
    loads.MomentLoad[4] = {0, 0, 7};
    loads.DistLoad[3] = {0, 0, -1.25};
    // Every trapezoid takes two grid lines, so load t starts on row 2t - 1 and ends on row 2t:
    // load 3 has rows 5 and 6.
    loads.TrapCount = 3;
    loads.TrapNodes[1] = {1, 3};
    loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};
    loads.TrapNodes[2] = {2, 4};
    loads.TrapValues[2] = {-1, 0, 0, 0, 0, -9};
    // Node 0 means "not set". This load gives the tests a start node whose box is empty.
    loads.TrapNodes[3] = {0, 2};
    m.Patterns.Current = 2;
    // Has to follow the assignments above: loads refers to the working copy, and this takes its
    // contents as they stand, so both copies start out equal.
    m.Patterns.Rec[2].Loads = loads;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    Refill();
  }

  // Rebuilds the input grids from the model. Writing through Work() or Pattern() does not touch
  // the grids, so a test that does so and then checks cells or rows calls this first.
  void Refill() { RefillInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions, RefillView{}); }
  // A reference into the model: a write through it bypasses the editors, so it records no undo
  // entry and leaves the Solved flags alone.
  PatternLoads& Work() { return doc_.Model.Model.PLoadWork.Loads; }
  PatternLoads& Pattern(int p) { return doc_.Model.Model.Patterns.Rec[p].Loads; }
  // Adds the flags up, which counts patterns because the tests set Solved to 0 or 1 and nothing
  // else.
  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_.Model.Model.Patterns.Rec[p].Solved;
    return n;
  }
  // The row is set first because Open works on the grid's current row. The texts passed are those
  // the editor held before this call, that is, those of the row being left when another one is
  // still open.
  static bool OpenOn(InCellEditor& editor, int row) {
    editor.Grid().SetRow(row);
    return editor.Open(editor.Texts());
  }

  // Must stay the first member: members are built in declaration order, and the row sources and
  // editors below are constructed from parts of doc_. The editors likewise come after their row
  // sources.
  FrameDoc doc_;
  NodeLoadRows pointRows_{doc_.Model, NodeLoadRows::Kind::PointLoads};
  NodeLoadRows momentRows_{doc_.Model, NodeLoadRows::Kind::Moments};
  DistLoadRows distRows_{doc_.Model};
  TrapezoidRows trapRows_{doc_.Model};
  InCellEditor point_{pointRows_, doc_.View.Grids.GridLoadF, doc_.Model, doc_.Session};
  InCellEditor moment_{momentRows_, doc_.View.Grids.GridLoadM, doc_.Model, doc_.Session};
  InCellEditor dist_{distRows_, doc_.View.Grids.GridLoadD, doc_.Model, doc_.Session};
  InCellEditor trap_{trapRows_, doc_.View.Grids.GridLoadTD, doc_.Model, doc_.Session};
};

// Each box writes its value into the working copy and into the current
// pattern's loads at once, records one entry of its own kind under the
// record's number, and makes only the current pattern's results stale.
TEST_F(LoadRowsTest, EachBoxWritesBothCopiesAndRecordsItsKind) {
  // The pointer to member picks the fixture's editor, and value reads the edited number out of
  // whichever copy it is handed, so one table serves all four grids. oldText is both the box's
  // text before the edit and the old text in the undo entry.
  struct Case {
    const char* what;
    InCellEditor LoadRowsTest::*editor;
    int row;
    int field;
    const char* text;
    std::function<double(PatternLoads&)> value;
    int kind;
    int key;
    const char* oldText;
  };
  // In these cases the undo kind is a base plus the axis or value index: 30 for point loads, 33
  // for distributed loads, 36 for moments, 41 for trapezoid values. Start Y of a trapezoid has
  // index 1 and gives 42; end Z has index 5 and gives 46. The nodes use 39 and 40. The key is the
  // record number, not the row: trapezoid row 3 is the start line of load 2.
  const Case cases[] = {
      {"point load Y of node 2", &LoadRowsTest::point_, 2, 1, "1.5", [](PatternLoads& l) { return l.PointLoad[2][1]; },
       31, 2, "-2"},
      {"point load X of node 4", &LoadRowsTest::point_, 4, 0, "-3", [](PatternLoads& l) { return l.PointLoad[4][0]; },
       30, 4, "0"},
      {"moment Z of node 4", &LoadRowsTest::moment_, 4, 2, "8e3", [](PatternLoads& l) { return l.MomentLoad[4][2]; },
       38, 4, "7"},
      {"distributed Z of member 3", &LoadRowsTest::dist_, 3, 2, "-2.5",
       [](PatternLoads& l) { return l.DistLoad[3][2]; }, 35, 3, "-1.25"},
      {"distributed X of member 1", &LoadRowsTest::dist_, 1, 0, "0.25",
       [](PatternLoads& l) { return l.DistLoad[1][0]; }, 33, 1, "0"},
      {"trapezoid start Y of load 2", &LoadRowsTest::trap_, 3, TrapezoidRows::kFirstValueField + 1, "4",
       [](PatternLoads& l) { return l.TrapValues[2][1]; }, 42, 2, "0"},
      {"trapezoid end Z of load 1", &LoadRowsTest::trap_, 2, TrapezoidRows::kFirstValueField + 5, "-6.5",
       [](PatternLoads& l) { return l.TrapValues[1][5]; }, 46, 1, "6"},
      {"trapezoid end node of load 1", &LoadRowsTest::trap_, 1, TrapezoidRows::kEndNodeField, "4",
       [](PatternLoads& l) { return l.TrapNodes[1][1]; }, 40, 1, "3"},
      {"trapezoid start node of load 3 (not set)", &LoadRowsTest::trap_, 5, TrapezoidRows::kStartNodeField, "1",
       [](PatternLoads& l) { return l.TrapNodes[3][0]; }, 39, 3, ""},
  };
  // The edits pile up in one document, and the cell checks after the loop rely on that, so a new
  // case should not reuse a box whose old text another case expects.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left pattern 2 stale, the change flag set and one undo entry. Without this
    // reset the checks below could pass on its leftovers.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.DataChanged = false;
    doc_.Session.Undo.UndoPos = 0;
    InCellEditor& editor = this->*c.editor;
    ASSERT_TRUE(OpenOn(editor, c.row));
    ASSERT_EQ(editor.EditKey(), c.key);
    // Read before the edit. A node that is not set shows as an empty text, whereas a load value of
    // zero shows as "0".
    EXPECT_EQ(editor.Texts()[static_cast<std::size_t>(c.field)], c.oldText);

    // The edit is stored at once, so both copies are checked while the row is still open, before
    // Close.
    EXPECT_TRUE(editor.Edit(c.field, c.text));
    // Both sides come from parsing the same text, so exact comparison holds: "8e3" is stored as
    // 8000, while the undo entry keeps "8e3" as typed.
    const double typed = std::stod(c.text);
    EXPECT_EQ(c.value(Work()), typed);
    EXPECT_EQ(c.value(Pattern(2)), typed);
    EXPECT_EQ(c.value(Pattern(1)), 0);
    EXPECT_TRUE(doc_.Session.DataChanged);
    // Together with the next line this pins down the stale pattern: exactly one flag has dropped,
    // and it is that of pattern 2.
    EXPECT_EQ(SolvedCount(), kMaxLoadPatterns - 1);
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[2].Solved, 0);
    ASSERT_EQ(doc_.Session.Undo.UndoPos, 1);
    // Undo entries count from 1. The first case expects kind "31", index "2", old text "-2" and
    // new text "1.5".
    EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{std::to_string(c.kind), std::to_string(c.key), c.oldText, c.text}));
    editor.Close(editor.Texts());
  }
  // The rows left show the stored values in the grids' short form.
  EXPECT_EQ(doc_.View.Grids.GridLoadF.TextMatrix(2, 2), " 1.5");
  // Columns 3 to 5 of this grid hold X, Y and Z, so Z of member 3 is in column 5.
  EXPECT_EQ(doc_.View.Grids.GridLoadD.TextMatrix(3, 5), "-2.5");
  EXPECT_EQ(doc_.View.Grids.GridLoadTD.TextMatrix(2, 1), "終点=4");
  EXPECT_EQ(doc_.View.Grids.GridLoadTD.TextMatrix(5, 1), "始点=1");
}

// A grid that lists only some members (a display group) or lists them in
// another order: the editor finds its record by the key column, and the
// trapezoid editor by column 0 of the load's start line.
TEST_F(LoadRowsTest, TheRecordComesFromTheKeyColumnNotTheRowNumber) {
  FlexGridModel& dist = doc_.View.Grids.GridLoadD;
  // Leaves one data row, which then gets member 3. An editor that took the row number for the
  // record would change member 1 instead, which the check on DistLoad[1] would show.
  dist.SetRows(2);
  WriteDistLoadRow(doc_.Model.Model, 3, false, dist, 1);
  ASSERT_TRUE(OpenOn(dist_, 1));
  EXPECT_EQ(dist_.EditKey(), 3);
  EXPECT_EQ(dist_.Texts(), (std::vector<std::string>{"0", "0", "-1.25"}));
  dist_.Edit(0, "9");
  EXPECT_EQ(Work().DistLoad[3][0], 9);
  EXPECT_EQ(Work().DistLoad[1][0], 0);
  // Column 0 showing the material number changes nothing.
  distRows_.ByMaterial = true;
  // Leaving the row writes it again with the new label: column 0 now reads "1", while the key
  // column still says 3, so the record can still be found.
  dist_.Close(dist_.Texts());
  EXPECT_EQ(dist.TextMatrix(1, dist_load_col::kLabel), "1");
  EXPECT_EQ(dist.TextMatrix(1, dist_load_col::kKey), "3");

  // Load 2 listed first: its number is on the start line; the end line
  // opens the same load on the start line.
  FlexGridModel& trap = doc_.View.Grids.GridLoadTD;
  // Room for the two lines of a single load, which stands on rows 1 and 2 although it is load 2.
  trap.SetRows(3);
  WriteTrapezoidRows(Work(), 2, trap, 1);
  ASSERT_TRUE(OpenOn(trap_, 2));
  EXPECT_EQ(trap_.EditRow(), 1);
  EXPECT_EQ(trap_.EditKey(), 2);
  // The distributed load edit above has already left an entry. Starting again from 0 puts the next
  // one at index 1.
  doc_.Session.Undo.UndoPos = 0;
  trap_.Edit(TrapezoidRows::kFirstValueField + 4, "12");
  EXPECT_EQ(Work().TrapValues[2][4], 12);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1].Kind, "45");
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1].Index, "2");
}

// Opening and leaving rows stores nothing, marks nothing and leaves every
// pattern's results: values the boxes and cells show rounded stay as they
// are, and a trapezoid node that is not set stays unset.
TEST_F(LoadRowsTest, OpeningAndLeavingRowsChangesNothing) {
  // Numbers whose short text does not read back as the same double. If leaving a row parsed its
  // texts again, a third would come back rounded and the comparison below would fail.
  const double tiny = 5e-9, third = 1.0 / 3;
  Work().PointLoad[1] = {tiny, third, 0.1 + 0.2};
  Work().DistLoad[2] = {third, tiny, -1e-12};
  Work().TrapValues[3] = {tiny, third, 0, 0, 0, 2.0 / 3 * 1e20};
  // Keeps the two copies equal after the direct writes, and the grids are then refilled to match.
  Pattern(2) = Work();
  Refill();
  const ModelTables before = doc_.Model.Model;
  doc_.Session.Undo.UndoPos = 0;
  for (InCellEditor* editor : {&point_, &moment_, &dist_, &trap_}) {
    const int rows = editor->Grid().Rows();
    // Rows are opened one after another without Close, so every Open also has to leave the row
    // before it without storing anything. Close is tried separately after the loop.
    for (int row = 1; row < rows; ++row) ASSERT_TRUE(OpenOn(*editor, row)) << row;
    ASSERT_TRUE(OpenOn(*editor, 1));
    editor->Close(editor->Texts());
  }
  EXPECT_TRUE(doc_.Model.Model == before);
  // Compares the bytes, so that the number is shown to be untouched and not merely equal in value.
  EXPECT_EQ(std::memcmp(&Work().PointLoad[1][0], &tiny, sizeof tiny), 0);
  EXPECT_EQ(doc_.View.Grids.GridLoadF.TextMatrix(1, 1), format::FormatAutoTrim(tiny));
  EXPECT_EQ(Work().TrapNodes[3][0], 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

// A value box takes the leading number and ignores what follows, so "2.5kN" gives 2.5 and an empty
// text gives 0. A node box accepts the numbers of existing nodes, here 1 to 4; "1000", "-2" and
// "x" all end as 0, the mark for no node.
TEST_F(LoadRowsTest, TextsThatNameNoNumberStoreZeroAndNoNode) {
  struct Case {
    int field;
    const char* text;
    double value;  // load 1 afterwards: a value, or a node
  };
  const Case cases[] = {
      {TrapezoidRows::kFirstValueField, "", 0},  {TrapezoidRows::kFirstValueField, "2.5kN", 2.5},
      {TrapezoidRows::kStartNodeField, "x", 0},  {TrapezoidRows::kStartNodeField, "1000", 0},
      {TrapezoidRows::kStartNodeField, "-2", 0}, {TrapezoidRows::kStartNodeField, "4", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Load 1 gets non-zero values before the row is opened, so that a stored 0 comes from this
    // edit and not from the case before.
    Work().TrapNodes[1] = {1, 3};
    Work().TrapValues[1][0] = 1;
    ASSERT_TRUE(OpenOn(trap_, 1));
    trap_.Edit(c.field, c.text);
    // The node is an int16_t and the value a double; the conditional turns both into double, so
    // one comparison serves both kinds of field.
    const double stored = c.field == TrapezoidRows::kStartNodeField ? Work().TrapNodes[1][0] : Work().TrapValues[1][0];
    EXPECT_EQ(stored, c.value);
    trap_.Close(trap_.Texts());
  }
}

// Enter goes to the next row and wraps from the last to the first (the load
// grids never append); the trapezoid grid moves by loads of two lines.
TEST_F(LoadRowsTest, EnterMovesByRowsOrByLoadsAndWraps) {
  struct Case {
    const char* what;
    InCellEditor LoadRowsTest::*editor;
    int row;
    bool modified;
    int target;
  };
  // Trapezoids start on rows 1, 3 and 5. Enter goes to the next start line, so row 4, the end line
  // of load 2, leads to 5. With Shift, row 5 leads to 4, the end line of load 2, but row 1 wraps
  // to 5, the start line of load 3, and not to 6.
  const Case cases[] = {
      {"point, next", &LoadRowsTest::point_, 2, false, 3},
      {"point, last wraps even without the option", &LoadRowsTest::point_, 4, false, 1},
      {"point, Shift on the first", &LoadRowsTest::point_, 1, true, 4},
      {"point, Shift", &LoadRowsTest::point_, 3, true, 2},
      {"distributed, last", &LoadRowsTest::dist_, 3, false, 1},
      {"trapezoid, first to second", &LoadRowsTest::trap_, 1, false, 3},
      {"trapezoid, from an end line", &LoadRowsTest::trap_, 4, false, 5},
      {"trapezoid, last to first", &LoadRowsTest::trap_, 5, false, 1},
      {"trapezoid, Shift to the end line of the one before", &LoadRowsTest::trap_, 5, true, 4},
      {"trapezoid, Shift on the first to the last", &LoadRowsTest::trap_, 1, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InCellEditor& editor = this->*c.editor;
    ASSERT_TRUE(OpenOn(editor, c.row));
    // The second argument is the wrap option, which must make no difference here. Both calls
    // expect the same target, so EnterRow has to report the row without moving to it.
    EXPECT_EQ(editor.EnterRow(c.modified, false), c.target);
    EXPECT_EQ(editor.EnterRow(c.modified, true), c.target);
  }
  ASSERT_TRUE(OpenOn(trap_, 6));
  EXPECT_EQ(trap_.EditRow(), 5);
  EXPECT_EQ(trap_.EditKey(), 3);
}

// Columns left of the values lead to the first box, as columns 0 and 3 of the distributed grid
// both give field 0. Column 6, past its last value, gives -1.
TEST_F(LoadRowsTest, FocusFollowsTheGridColumn) {
  struct Case {
    const GridRows* rows;
    int col;
    int field;
  };
  const Case cases[] = {
      {&pointRows_, 0, 0}, {&pointRows_, 1, 0}, {&pointRows_, 3, 2}, {&distRows_, 0, 0},
      {&distRows_, 3, 0},  {&distRows_, 5, 2},  {&distRows_, 6, -1}, {&trapRows_, 0, 0},
      {&trapRows_, 1, 0},  {&trapRows_, 2, 2},  {&trapRows_, 4, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rows->FocusField(c.col), c.field) << "column " << c.col;
}

// ---- the pattern switch -------------------------------------------------------------

TEST_F(LoadRowsTest, ThePatternSwitchHandsTheWorkingCopyBackAndTakesTheNewPattern) {
  // Pattern 5 holds loads of its own, and something beyond the node count.
  PatternLoads& five = Pattern(5);
  five.PointLoad[1] = {5, 0, 0};
  five.PointLoad[10] = {99, 0, 0};
  five.DistLoad[2] = {0, 5, 0};
  five.TrapCount = 1;
  five.TrapNodes[1] = {4, 1};
  five.TrapValues[1] = {5, 5, 5, 5, 5, 5};
  doc_.Model.Model.Patterns.Rec[5].InclinedBasis = 1;
  // Typed into the working copy only (a row editor's commit).
  Work().PointLoad[3] = {0, 0, 42};
  Work().PointLoad[20] = {77, 0, 0};  // beyond the node count

  // The working copy has to go back to pattern 2 before pattern 5 is loaded, or the 42 typed at
  // node 3 would be lost. Copying stops at the node count of 4, so the load at node 20 does not
  // reach pattern 2.
  SwitchLoadPattern(doc_.Model.Model, 5);
  EXPECT_EQ(doc_.Model.Model.Patterns.Current, 5);
  EXPECT_EQ(Pattern(2).PointLoad[3][2], 42);
  EXPECT_EQ(Pattern(2).PointLoad[20][0], 0);
  EXPECT_EQ(Pattern(2).TrapCount, 3);
  EXPECT_EQ(Work().PointLoad[1][0], 5);
  // Pattern 5 has no load at node 2, so the value 1 from pattern 2 must be replaced by 0: the
  // switch overwrites the records in range and does not merge them.
  EXPECT_EQ(Work().PointLoad[2][0], 0);
  // Node 10 is beyond the node count, so the 99 stored in pattern 5 is not brought in.
  EXPECT_EQ(Work().PointLoad[10][0], 0);
  EXPECT_EQ(Work().MomentLoad[4][2], 0);
  EXPECT_EQ(Work().DistLoad[2][1], 5);
  EXPECT_EQ(Work().DistLoad[3][2], 0);
  EXPECT_EQ(Work().TrapCount, 1);
  EXPECT_EQ(Work().TrapValues[1][5], 5);
  EXPECT_EQ(doc_.Model.Model.PLoadWork.InclinedBasis, 1);

  // The way back shows that nothing was lost: the 42 returns from pattern 2, and pattern 5 still
  // has its own load after receiving the working copy.
  SwitchLoadPattern(doc_.Model.Model, 2);
  EXPECT_EQ(Work().PointLoad[2], (std::array<double, 3>{1, -2, 3}));
  EXPECT_EQ(Work().PointLoad[3][2], 42);
  EXPECT_EQ(Work().TrapCount, 3);
  EXPECT_EQ(Work().TrapNodes[1], (std::array<std::int16_t, 2>{1, 3}));
  EXPECT_EQ(doc_.Model.Model.PLoadWork.InclinedBasis, 0);
  EXPECT_EQ(Pattern(5).PointLoad[1][0], 5);

  // Numbers outside 1 to kMaxLoadPatterns are ignored, and the current pattern stays as it is.
  SwitchLoadPattern(doc_.Model.Model, 0);
  SwitchLoadPattern(doc_.Model.Model, kMaxLoadPatterns + 1);
  EXPECT_EQ(doc_.Model.Model.Patterns.Current, 2);
}

// ---- name, comments, accelerations ------------------------------------------------------

TEST(PatternFields, TheNameBoxRefusesSeparatorsAndPathCharacters) {
  // The strings are UTF-32, so the full-width comma is a single character here, tested like the
  // ASCII one.
  for (char32_t c : std::u32string(U"\\/:*?<>|,!，\""))
    EXPECT_TRUE(PatternNameKeyRefused(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : std::u32string(U"aZ09 -_.()荷重Ｘ"))
    EXPECT_FALSE(PatternNameKeyRefused(c)) << static_cast<std::uint32_t>(c);
}

// Pattern 7 is current for the name and comment tests; the acceleration test moves to pattern 2,
// whose GY starts at 0.
class PatternFieldsTest : public ::testing::Test {
 protected:
  PatternFieldsTest() {
    LoadPatternTable& patterns = doc_.Model.Model.Patterns;
    patterns.Current = 7;
    patterns.Rec[7].Name = "地震X";
    patterns.Rec[2].GY = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) patterns.Rec[p].Solved = 1;
  }
  FrameDoc doc_;
};

// Refusal is for the whole text: a comma of either width, a tab, a line break or a character that
// takes four bytes in UTF-8 leaves the old name in place. An empty name is stored like any other.
// The cases build on each other, with stored following the name that should be held.
TEST_F(PatternFieldsTest, ANameIsStoredUnderTheCurrentPatternOrRefusedWhole) {
  struct Case {
    const char* text;
    PatternTextOutcome outcome;
  };
  const Case cases[] = {
      {"地震Y", PatternTextOutcome::Stored}, {"地震Y", PatternTextOutcome::Unchanged},
      {"a,b", PatternTextOutcome::Refused},  {"a，b", PatternTextOutcome::Refused},
      {"a\tb", PatternTextOutcome::Refused}, {"a\r", PatternTextOutcome::Refused},
      {"a\nb", PatternTextOutcome::Refused}, {"\xF0\x9F\x98\x80", PatternTextOutcome::Refused},
      {"", PatternTextOutcome::Stored},      {"風 \"荷重\" 1", PatternTextOutcome::Stored},
  };
  std::string stored = "地震X";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    doc_.Session.DataChanged = false;
    // The undo position is not reset between cases, so a stored name must add its entry right
    // after this position, and other outcomes must leave the position where it was.
    const int entries = doc_.Session.Undo.UndoPos;
    EXPECT_EQ(StorePatternName(doc_.Model, doc_.Session, c.text), c.outcome);
    const bool stores = c.outcome == PatternTextOutcome::Stored;
    if (stores) {
      ASSERT_EQ(doc_.Session.Undo.UndoPos, entries + 1);
      EXPECT_EQ(doc_.Session.Undo.UndoEntries[static_cast<std::size_t>(entries + 1)], (undo::UndoEntry{"25", "7", stored, c.text}));
      stored = c.text;
    } else {
      EXPECT_EQ(doc_.Session.Undo.UndoPos, entries);
    }
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Name, stored);
    EXPECT_EQ(CurrentPatternName(doc_.Model), stored);
    EXPECT_EQ(doc_.Session.DataChanged, stores);
  }
  // Names change no results.
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Solved, 1);

  // With no current pattern the call reports NoPattern and the name of pattern 7 stays.
  doc_.Model.Model.Patterns.Current = 0;
  EXPECT_EQ(StorePatternName(doc_.Model, doc_.Session, "x"), PatternTextOutcome::NoPattern);
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Name, stored);
}

// Unlike a name, a comment may contain commas and records no undo entry. A line break is still
// refused, and storing the same text again does not set the change flag.
TEST_F(PatternFieldsTest, ACommentMarksTheModelChangedAndNothingElse) {
  EXPECT_EQ(StorePatternComment(doc_.Model, doc_.Session, 2, "鉛直荷重, 長期"), PatternTextOutcome::Stored);
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Comments[2], "鉛直荷重, 長期");
  EXPECT_EQ(CurrentPatternComment(doc_.Model, 2), "鉛直荷重, 長期");
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Solved, 1);
  doc_.Session.DataChanged = false;
  EXPECT_EQ(StorePatternComment(doc_.Model, doc_.Session, 2, "鉛直荷重, 長期"), PatternTextOutcome::Unchanged);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(StorePatternComment(doc_.Model, doc_.Session, 0, "two\nlines"), PatternTextOutcome::Refused);
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Comments[0], "");
  EXPECT_FALSE(doc_.Session.DataChanged);
}

// The comparison is by value, so "0.30" after 0.3 counts as no change. A text without a number,
// such as "-", stores 0. The undo texts are formatted numbers, not the typed ones: 0.3 is recorded
// as ".3". In the GZ case the stored column still refers to GY, which remains 0.
TEST_F(PatternFieldsTest, OnlyAChangedAccelerationMakesThePatternsResultsStale) {
  struct Case {
    const char* what;
    int axis;
    const char* text;
    double stored;  // GY of pattern 2 afterwards
    bool changed;
    std::vector<undo::UndoEntry> entries;
  };
  const Case cases[] = {
      {"0.3 typed over 0", 1, "0.3", 0.3, true, {{"27", "2", "0", ".3"}}},
      {"the same value again", 1, "0.30", 0.3, false, {}},
      {"no number", 1, "-", 0, true, {{"27", "2", ".3", "0"}}},
      {"GZ", 2, "-0.5", 0, true, {{"28", "2", "-1", "-.5"}}},
  };
  doc_.Model.Model.Patterns.Current = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.DataChanged = false;
    // Set beforehand so that a real change can be seen to clear it, and an unchanged value to
    // leave it.
    doc_.Session.ResultShown = true;
    doc_.Session.Undo.UndoPos = 0;
    EXPECT_EQ(StoreAcceleration(doc_.Model, doc_.Session, c.axis, c.text), c.changed);
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[2].GY, c.stored);
    // The box's text is kept as typed even when the value is the same, so "0.30" replaces "0.3"
    // here without marking the model changed.
    EXPECT_EQ(doc_.Model.ClcSet.SelfWeightFactors[static_cast<std::size_t>(c.axis)], c.text);
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[2].Solved, c.changed ? 0 : 1);
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[3].Solved, 1);
    EXPECT_EQ(doc_.Session.DataChanged, c.changed);
    EXPECT_EQ(doc_.Session.ResultShown, !c.changed);
    ASSERT_EQ(doc_.Session.Undo.UndoPos, static_cast<int>(c.entries.size()));
    for (std::size_t i = 0; i < c.entries.size(); ++i) EXPECT_EQ(doc_.Session.Undo.UndoEntries[i + 1], c.entries[i]);
  }
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[2].GZ, -0.5);
}

// Trapezoid sets of the current pattern, as a list: (start, end, values).
using TrapSet = std::tuple<std::array<std::int16_t, 2>, std::array<double, 6>>;
// Reads records 1 to TrapCount into a list that counts from 0, so load t is at index t - 1.
// Anything left in records past the count does not show up in the result.
std::vector<TrapSet> TrapSets(const PatternLoads& loads) {
  std::vector<TrapSet> sets;
  for (int t = 1; t <= loads.TrapCount; ++t) sets.emplace_back(loads.TrapNodes[t], loads.TrapValues[t]);
  return sets;
}

// Insert and delete change the working copy and the current pattern alike,
// against the list operations on the sets, and leave every other pattern.
TEST(TrapezoidCommands, InsertAndDeleteActOnTheCurrentPatternOnly) {
  struct Case {
    const char* what;
    bool insert;
    int at;
    bool done;
  };
  // With three loads, places 1 to 3 are valid for both commands. Inserting at 4 is refused, so the
  // command cannot append.
  const Case cases[] = {
      {"insert before the first", true, 1, true}, {"insert before the last", true, 3, true},
      {"insert outside", true, 4, false},         {"delete the first", false, 1, true},
      {"delete the last", false, 3, true},        {"delete outside", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelTables m;
    m.Patterns.Current = 3;
    // The pattern number goes into the nodes and values, so loads taken from the wrong pattern
    // show up: load 1 is {1, 4} with 3 as its third value in pattern 3, but {1, 3} with 2 in
    // pattern 2.
    for (int p : {2, 3}) {
      PatternLoads& loads = m.Patterns.Rec[p].Loads;
      loads.TrapCount = 3;
      for (int t = 1; t <= 3; ++t) {
        loads.TrapNodes[t] = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(t + p)};
        loads.TrapValues[t] = {double(t), 0, double(p), 0, 0, -double(t)};
      }
    }
    m.PLoadWork.Loads = m.Patterns.Rec[3].Loads;
    const PatternLoads other = m.Patterns.Rec[2].Loads;
    std::vector<TrapSet> expected = TrapSets(m.PLoadWork.Loads);
    if (c.done && c.insert) {
      // An insert repeats the load found at that place: inserting at 1 turns loads 1, 2, 3 into 1,
      // 1, 2, 3.
      const TrapSet copy = expected[static_cast<std::size_t>(c.at - 1)];
      expected.insert(expected.begin() + (c.at - 1), copy);
    }
    if (c.done && !c.insert) expected.erase(expected.begin() + (c.at - 1));

    EXPECT_EQ(c.insert ? InsertTrapezoid(m, c.at) : DeleteTrapezoid(m, c.at), c.done);

    EXPECT_EQ(TrapSets(m.PLoadWork.Loads), expected);
    EXPECT_EQ(TrapSets(m.Patterns.Rec[3].Loads), expected);
    EXPECT_TRUE(m.Patterns.Rec[2].Loads == other);
    // After a delete the count is 2, and record 3 must be zeroed rather than keep the old last
    // load. TrapSets stops at the count, so this needs checks of its own, one in either copy.
    if (c.done && !c.insert) {
      EXPECT_EQ(m.PLoadWork.Loads.TrapNodes[3], (std::array<std::int16_t, 2>{}));
      EXPECT_EQ(m.Patterns.Rec[3].Loads.TrapValues[3], (std::array<double, 6>{}));
    }
  }
  // At the maximum count an insert is refused and the count stays put, so no record is pushed off
  // the end.
  ModelTables m;
  m.PLoadWork.Loads.TrapCount = kMaxTrapezoids;
  EXPECT_FALSE(InsertTrapezoid(m, 1));
  EXPECT_EQ(m.PLoadWork.Loads.TrapCount, kMaxTrapezoids);
}

}  // namespace
}  // namespace frame
