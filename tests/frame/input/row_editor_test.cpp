// The in-cell row editor without a window: the generic rules on a small
// table of records, and the node grid's own rules.

#include "frame/input/row_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/node_rows.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// ---- the generic editor on a table of its own ----------------------------------

// Records of two numbers and a name, shown as "label, a, b, name, key";
// every call the editor makes is logged.
class LoggedRows : public GridRows {
 public:
  // A record's key is its index in the vector, so record 0 is a filler and keys run from 1 to 3.
  struct Record {
    double a = 0, b = 0;
    std::string name;
  };
  std::vector<Record> records{{}, {1, 2, "x"}, {3, 4, "y"}, {5, 6, "z"}};  // record 0 unused
  std::vector<std::string> log;
  // Tests set these two to make the one table behave like different grids: which patterns go stale
  // after a change, and what Enter does on the last row.
  StaleScope scope = StaleScope::AllPatterns;
  LastRowEnter lastRow = LastRowEnter::Wrap;

  int KeyColumn() const override { return 4; }
  const std::vector<EditorField>& Fields() const override {
    // The second number of a field is its undo kind. The third field has kind 0, and its edits
    // leave no undo entry. The list is static because the method returns a reference to it.
    static const std::vector<EditorField> fields = {{1, 30}, {2, 31}, {3, 0, kNoKeyFilter, nullptr}};
    return fields;
  }
  // Record 0 is not counted, so the four-element vector gives 3, which is also the highest valid
  // key.
  int RecordCount() const override { return static_cast<int>(records.size()) - 1; }
  // Gives the full plain text for the edit box ("9"), unlike the cell text made in WriteRow ("
  // 9"). The key must be a valid index, because at() throws otherwise.
  std::string FieldText(int key, int field) const override {
    Log("load " + std::to_string(key) + "." + std::to_string(field));
    const Record& r = records.at(static_cast<std::size_t>(key));
    return field == 0 ? basic::PlainNumberText(r.a) : field == 1 ? basic::PlainNumberText(r.b) : r.name;
  }
  // Returns true only when the stored value really changed. The editor relies on this to decide
  // whether the model is marked and results go stale: "1." over a stored 1 stores the same number
  // and counts as no change.
  bool Store(int key, int field, std::string_view text) override {
    Log("store " + std::to_string(key) + "." + std::to_string(field) + "=" + std::string(text));
    Record& r = records.at(static_cast<std::size_t>(key));
    if (field == 2) {
      if (r.name == text) return false;
      r.name = std::string(text);
      return true;
    }
    return StoreNumber(field == 0 ? r.a : r.b, text);
  }
  // Writes the key into column 4, the column KeyColumn names. A row therefore stands for whatever
  // record that cell says, not for the record with the row's number.
  void WriteRow(int key, FlexGridModel& grid, int row) const override {
    Log("row " + std::to_string(key) + "@" + std::to_string(row));
    const Record& r = records.at(static_cast<std::size_t>(key));
    grid.SetTextMatrix(row, 0, std::to_string(key));
    grid.SetTextMatrix(row, 1, format::FormatAutoTrim(r.a));
    grid.SetTextMatrix(row, 2, format::FormatAutoTrim(r.b));
    grid.SetTextMatrix(row, 3, r.name);
    grid.SetTextMatrix(row, 4, std::to_string(key));
  }
  // Only logs, so that a test can see where the commit falls between the stores and the rewriting
  // of the row.
  bool Commit(int key) override {
    Log("commit " + std::to_string(key));
    return false;
  }
  StaleScope Scope() const override { return scope; }
  LastRowEnter LastRow() const override { return lastRow; }

 private:
  // The load and row calls are const but must be logged too. The cast is valid because the
  // fixture's rows_ is not a const object.
  void Log(const std::string& s) const { const_cast<LoggedRows*>(this)->log.push_back(s); }
};

class InCellEditorTest : public ::testing::Test {
 protected:
  InCellEditorTest() : grid_("GridTest") {
    grid_.SetCols(5);
    // Row 0 holds no record; rows 1 to 3 start out showing records 1 to 3.
    grid_.SetRows(4);
    for (int key = 1; key <= 3; ++key) rows_.WriteRow(key, grid_, key);
    // The current pattern is 2 rather than 1, so a test can tell "the current pattern" from "the
    // first pattern".
    doc_.Model.Model.Patterns.Current = 2;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    // Filling the grid above has already logged three row calls; they must not show up in a test's
    // expected log.
    rows_.log.clear();
  }

  // Passes the editor's own texts as the box contents, so the row being left has nothing new to
  // commit. The grid's current row must be set first, since Open takes the row from there.
  bool OpenOn(int row) {
    grid_.SetRow(row);
    return editor_.Open(editor_.Texts());
  }
  // Adding up the flags counts the patterns because the tests set Solved to 1 and a stale pattern
  // has 0.
  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_.Model.Model.Patterns.Rec[p].Solved;
    return n;
  }

  FrameDoc doc_;
  FlexGridModel grid_;
  LoggedRows rows_;
  // Declared last because it is built from the three members above, which have to exist before it.
  InCellEditor editor_{rows_, grid_, doc_.Model, doc_.Session};
};

TEST_F(InCellEditorTest, LeavingARowCommitsItBeforeTheNextRowIsLoaded) {
  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"1", "2", "x"}));
  // Drops the three loads of the first opening, so the log below holds only what the move from row
  // 1 to row 2 causes.
  rows_.log.clear();
  // The box shows 9 without its change having been seen: the commit takes it.
  grid_.SetRow(2);
  ASSERT_TRUE(editor_.Open({"9", "2", "x"}));
  // Only field 0 is stored, since "2" and "x" equal the loaded texts. The commit comes before row
  // 1 is rewritten, so the cells show committed values, and record 2 is loaded last.
  EXPECT_EQ(rows_.log,
            (std::vector<std::string>{"store 1.0=9", "commit 1", "row 1@1", "load 2.0", "load 2.1", "load 2.2"}));
  EXPECT_EQ(grid_.TextMatrix(1, 1), " 9");
  EXPECT_EQ(editor_.EditRow(), 2);
  EXPECT_EQ(editor_.EditKey(), 2);
}

// The grid may list its records in another order by the time the row is
// left (a refill under an open editor): the values still go to the record
// that was loaded, and the row, which now shows another record, is left as
// it is.
TEST_F(InCellEditorTest, ACommitGoesToTheRecordLoadedAtOpening) {
  ASSERT_TRUE(OpenOn(2));
  // Swaps the two rows under the open editor: row 2 now shows record 3, while the editor still
  // holds key 2.
  rows_.WriteRow(3, grid_, 2);
  rows_.WriteRow(2, grid_, 3);
  ASSERT_TRUE(editor_.Edit(0, "7"));
  // The 7 is already in the record through Edit; the 8 was never reported as an edit, so Close has
  // to store it itself.
  editor_.Close({"7", "8", "y"});
  EXPECT_EQ(rows_.records[2].a, 7);
  EXPECT_EQ(rows_.records[2].b, 8);
  EXPECT_EQ(rows_.records[3].a, 5);
  EXPECT_EQ(rows_.records[3].b, 6);
  // Had the commit rewritten row 2 with the edited record, these cells would read "2" and " 7".
  EXPECT_EQ(grid_.TextMatrix(2, 4), "3");
  EXPECT_EQ(grid_.TextMatrix(2, 1), " 5");
  EXPECT_FALSE(editor_.IsOpen());
  EXPECT_EQ(editor_.EditKey(), 0);
}

TEST_F(InCellEditorTest, OpeningAndLeavingWithoutAnEditChangesNothing) {
  doc_.Session.Undo.UndoPos = 0;
  // Each opening leaves the row before it, and the Close after the loop leaves the last one, so
  // four departures are covered, including a return to row 1.
  for (int row : {1, 2, 3, 1}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(OpenOn(row));
  }
  editor_.Close(editor_.Texts());
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  for (const std::string& call : rows_.log) {
    // rfind with position 0 matches only at the start of the string, so this asks whether the call
    // begins with "store".
    EXPECT_NE(call.rfind("store", 0), 0u) << call;
    EXPECT_NE(call.rfind("commit", 0), 0u) << call;
  }
}

// Each change of a field's text is one undo entry from its previous text;
// only a change of the model marks it, and only the results it touches
// go stale.
TEST_F(InCellEditorTest, RealEditsMarkTheModelAndEveryTextChangeIsRecorded) {
  struct Case {
    const char* what;
    StaleScope scope;
    int field;
    const char* text;
    bool undoOn;
    bool changed;
    int solvedAfter;  // patterns still solved
    int undoEntries;
    std::string oldText;
  };
  // The undo entry follows the text and the model mark follows the value. Typing "1." over "1"
  // gives one entry but leaves every pattern solved; "-2" under CurrentPattern makes one pattern
  // stale; "w" marks the model without an entry because its field has undo kind 0.
  const Case cases[] = {
      {"new value, model grid", StaleScope::AllPatterns, 0, "1.5", true, true, 0, 1, "1"},
      {"new value, load grid", StaleScope::CurrentPattern, 1, "-2", true, true, kMaxLoadPatterns - 1, 1, "2"},
      {"same value, other text", StaleScope::AllPatterns, 0, "1.", true, false, kMaxLoadPatterns, 1, "1"},
      {"a list", StaleScope::AllPatterns, 2, "w", true, true, 0, 0, ""},
      {"undo switched off", StaleScope::AllPatterns, 1, "4", false, true, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so everything an edit can touch is put back before each of
    // them.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.DataChanged = false;
    doc_.Session.ResultShown = true;
    doc_.Session.Undo.UndoPos = 0;
    doc_.Session.Undo.UndoSwitches = {c.undoOn, true};
    rows_.records[1] = {1, 2, "x"};
    rows_.scope = c.scope;
    ASSERT_TRUE(OpenOn(1));

    EXPECT_EQ(editor_.Edit(c.field, c.text), c.changed);
    EXPECT_EQ(doc_.Session.DataChanged, c.changed);
    EXPECT_EQ(doc_.Session.ResultShown, !c.changed);
    EXPECT_EQ(SolvedCount(), c.solvedAfter);
    // The count alone would also be right if some other pattern had gone stale; this pins it to
    // pattern 2, the current one.
    if (c.scope == StaleScope::CurrentPattern) {
      EXPECT_EQ(doc_.Model.Model.Patterns.Rec[2].Solved, 0);
    }
    ASSERT_EQ(doc_.Session.Undo.UndoPos, c.undoEntries);
    if (c.undoEntries == 1) {
      // Undo entries are numbered from 1, and UndoPos 0 means none are recorded, so the first
      // entry is at index 1.
      const undo::UndoEntry& e = doc_.Session.Undo.UndoEntries[1];
      EXPECT_EQ(e.Kind, std::to_string(rows_.Fields()[static_cast<std::size_t>(c.field)].UndoKind));
      EXPECT_EQ(e.Index, "1");
      EXPECT_EQ(e.OldText, c.oldText);
      EXPECT_EQ(e.NewText, c.text);
    }
    // Closed before the next case resets record 1, so that no open editor still holds this case's
    // texts.
    editor_.Close(editor_.Texts());
  }
}

TEST_F(InCellEditorTest, AnEditWhileClosedGoesNowhere) {
  EXPECT_FALSE(editor_.Edit(0, "42"));
  EXPECT_EQ(rows_.records[1].a, 1);
  // A closed editor has key 0, which is also a valid index into records; the edit must not land in
  // that filler record.
  EXPECT_EQ(rows_.records[0].a, 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
}

TEST_F(InCellEditorTest, ConsecutiveKeystrokesAreRecordedFromTheTextBefore) {
  ASSERT_TRUE(OpenOn(3));
  // "5." does not change the number 5 but still gets its own entry, so undoing steps back through
  // every text the box showed.
  for (const char* text : {"5", "5.", "5.2", "-5.2"}) editor_.Edit(1, text);
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 4);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"6", "5"}, {"5", "5."}, {"5.", "5.2"}, {"5.2", "-5.2"}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(doc_.Session.Undo.UndoEntries[static_cast<std::size_t>(i)].OldText,
              expected[static_cast<std::size_t>(i - 1)].first);
    EXPECT_EQ(doc_.Session.Undo.UndoEntries[static_cast<std::size_t>(i)].NewText,
              expected[static_cast<std::size_t>(i - 1)].second);
  }
  EXPECT_EQ(rows_.records[3].b, -5.2);
}

TEST_F(InCellEditorTest, RowsThatNameNoRecordAreNotOpened) {
  struct Case {
    const char* what;
    std::string key;
  };
  const Case cases[] = {{"empty key", ""}, {"key 0", "0"}, {"beyond the records", "4"}, {"not a number", "CG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Row 1 is opened first so that the checks below show a refused opening also ends the earlier
    // one, instead of leaving the editor on row 1.
    ASSERT_TRUE(OpenOn(1));
    grid_.SetTextMatrix(2, 4, c.key);
    EXPECT_FALSE(OpenOn(2));
    EXPECT_FALSE(editor_.IsOpen());
    EXPECT_EQ(editor_.EditKey(), 0);
  }
  // With a single row left there is no record row to open at all.
  grid_.SetRows(1);
  EXPECT_FALSE(editor_.Open({}));
}

TEST_F(InCellEditorTest, EnterMovesToTheNextOrPreviousRowOrAppends) {
  struct Case {
    int editRow;
    bool modified, wraps;
    LastRowEnter lastRow;
    std::optional<int> target;  // none: the grid's add command
  };
  // A true modified flag goes backwards and wraps from row 1 to row 3 whatever lastRow says.
  // Append matters only when going forward from the last row, and a true wraps flag overrides it:
  // row 3 then gives 1 instead of no target.
  const Case cases[] = {
      {1, false, false, LastRowEnter::Wrap, 2},  {2, false, false, LastRowEnter::Wrap, 3},
      {3, false, false, LastRowEnter::Wrap, 1},  {3, false, false, LastRowEnter::Append, std::nullopt},
      {3, false, true, LastRowEnter::Append, 1}, {2, false, false, LastRowEnter::Append, 3},
      {3, true, false, LastRowEnter::Append, 2}, {1, true, false, LastRowEnter::Wrap, 3},
      {1, true, false, LastRowEnter::Append, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.editRow << " modified " << c.modified << " wraps " << c.wraps
                                    << " append " << (c.lastRow == LastRowEnter::Append));
    rows_.lastRow = c.lastRow;
    ASSERT_TRUE(OpenOn(c.editRow));
    EXPECT_EQ(editor_.EnterRow(c.modified, c.wraps), c.target);
  }
}

TEST(KeyFilterText, ALeadingMinusAboutToBeReplacedIsLeftOut) {
  struct Case {
    const char* text;
    const char* selected;
    const char* filtered;
  };
  // Only the minus is dropped, not the rest of the selection: "-12.5" selected whole gives "12.5",
  // not an empty text. With "12" selected the minus stays in the box, so it stays in the text.
  const Case cases[] = {{"-12.5", "-12.5", "12.5"}, {"-12.5", "-1", "12.5"}, {"-12.5", "12", "-12.5"},
                        {"-12.5", "", "-12.5"},     {"12", "12", "12"},      {"", "", ""}};
  for (const Case& c : cases) EXPECT_EQ(KeyFilterText(c.text, c.selected), c.filtered) << c.text << "|" << c.selected;
}

TEST(NumberReading, ReadsTheLeadingNumberAndRefusesOnlyWhatNoDoubleHolds) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Blanks inside a number are skipped, so "1 2" reads as 12. Text without a number reads as 0,
  // which is a value to store, whereas no value at all is kept for overflow such as 1e999.
  const Case cases[] = {{"12abc", 12},   {"", 0},     {"  -3.5 ", -3.5},       {"1 2", 12},
                        {"5E-09", 5e-9}, {".5", 0.5}, {"1e999", std::nullopt}, {"abc", 0},
                        {"1.5\r\n", 1.5}};
  for (const Case& c : cases) EXPECT_EQ(NumberReading(c.text), c.value) << c.text;
}

// ---- the node grid --------------------------------------------------------------

class NodeRowsTest : public ::testing::Test {
 protected:
  NodeRowsTest() {
    NodeTable& nodes = doc_.Model.Model.Nodes;
    nodes.Count = 3;
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    // Node 2 is non-zero on all three axes, so an axis set to 0 by a plane rule can be seen.
    nodes.Rec[2] = {6000, 1500, 3000, "自由", 0, ""};
    nodes.Rec[3] = {-2.5, 0, 4000, "ピン支持", 0, ""};
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    Refill();
  }
  // Rebuilds the grid from the model. Tests call it after changing the tables directly, since such
  // a change does not reach the cells by itself.
  void Refill() {
    RefillView view;
    FillNodeGrid(doc_.Model, doc_.Session.Settings, GridFilter(doc_.Session.Settings.View, view), grid());
  }
  FlexGridModel& grid() { return doc_.View.Grids.GridSetten; }
  bool OpenOn(int row) {
    grid().SetRow(row);
    return editor_.Open(editor_.Texts());
  }

  FrameDoc doc_;
  NodeRows rows_{doc_.Model, doc_.Session.Settings};
  InCellEditor editor_{rows_, doc_.View.Grids.GridSetten, doc_.Model, doc_.Session};
};

// The boxes show the plain text of a stored value, which may round it, and
// the cells its short form, which may show it as 0: neither goes back into
// the model when a row is opened and left.
TEST_F(NodeRowsTest, DisplayFormattingNeverWritesBack) {
  const double values[] = {0.1 + 0.2, 5e-9, 1.0 / 3, -1e-12, 123456789.123456789, 2.0 / 3 * 1e20};
  for (const std::string plane : {"", "XZ", "2D"}) {
    doc_.Model.FramePlane = plane;
    for (double v : values) {
      SCOPED_TRACE(testing::Message() << "plane '" << plane << "' value " << v);
      doc_.Model.Model.Nodes.Rec[2] = {v, v, v, "自由", 0, ""};
      Refill();
      ASSERT_TRUE(OpenOn(2));
      // Opening row 1 is what leaves row 2; the Close that follows only leaves row 1.
      ASSERT_TRUE(OpenOn(1));
      editor_.Close(editor_.Texts());
      const NodeRecord& n = doc_.Model.Model.Nodes.Rec[2];
      // Compares the bytes, so X has to be the very same double and not just one that compares
      // equal.
      EXPECT_EQ(std::memcmp(&n.X, &v, sizeof v), 0);
      // Holds for plane XZ as well: the axis outside the plane is set to 0 by a commit of changed
      // boxes, not by merely passing through the row.
      EXPECT_EQ(n.Y, v);
      EXPECT_EQ(n.Z, v);
      EXPECT_EQ(grid().TextMatrix(2, node_col::kX), format::FormatAutoTrim(v));
      EXPECT_FALSE(doc_.Session.DataChanged);
      EXPECT_EQ(doc_.Model.Model.Patterns.Rec[7].Solved, 1);
    }
  }
}

// What the boxes hold when the row is left, by plane: a box's numeric
// reading is stored (nothing for a number no double holds), and once the
// plane build's plane is chosen the axis outside it is 0.
TEST_F(NodeRowsTest, CommitRulesOfTheNodeGrid) {
  struct Case {
    const char* what;
    const char* plane;
    std::array<const char*, 3> boxes;  // what the boxes show when the row is left
    std::array<double, 3> xyz;         // node 2 afterwards (it was 6000, 1500, 3000)
    const char* cellX;
  };
  // In plane XY the 20 typed for Z ends as 0, and in YZ the 6000 still in the X box does too. With
  // "2D" no axis is outside yet, so the 7 is kept. 1e999 leaves the old 6000 in place.
  const Case cases[] = {
      {"typed values", "", {"12abc", "-3.25", "1e4"}, {12, -3.25, 10000}, " 12"},
      {"an emptied box", "", {"", "1500", "3000"}, {0, 1500, 3000}, " 0"},
      {"a tiny value is kept and shown as 0", "", {"5E-09", "1500", "3000"}, {5e-9, 1500, 3000}, " 0"},
      {"beyond a double", "", {"1e999", "1500", "3000"}, {6000, 1500, 3000}, " 6000"},
      {"plane XZ", "XZ", {"10", "1500", "3000"}, {10, 0, 3000}, " 10"},
      {"plane XY", "XY", {"6000", "1500", "20"}, {6000, 1500, 0}, " 6000"},
      {"plane YZ", "YZ", {"6000", "-1", "3000"}, {0, -1, 3000}, " 0"},
      {"plane not chosen", "2D", {"6000", "1500", "7"}, {6000, 1500, 7}, " 6000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.FramePlane = c.plane;
    doc_.Model.Model.Nodes.Rec[2] = {6000, 1500, 3000, "自由", 0, ""};
    Refill();
    ASSERT_TRUE(OpenOn(2));
    // No Edit call comes before this, so the results rest on Close alone reading the boxes.
    editor_.Close({c.boxes[0], c.boxes[1], c.boxes[2], "自由"});
    const NodeRecord& n = doc_.Model.Model.Nodes.Rec[2];
    EXPECT_EQ((std::array<double, 3>{n.X, n.Y, n.Z}), c.xyz);
    EXPECT_EQ(grid().TextMatrix(2, node_col::kX), c.cellX);
    EXPECT_EQ(grid().TextMatrix(2, node_col::kY), format::FormatAutoTrim(c.xyz[1]));
  }
}

TEST_F(NodeRowsTest, TheBoxesOfAPlaneBuildAreThoseOfItsPlane) {
  struct Case {
    const char* plane;
    std::array<bool, 4> shown;
  };
  // Fields 0 to 2 are the coordinates and field 3 the support kind. With "2D" only the support
  // kind is shown, yet a commit still stores the coordinate texts it is given, so visibility does
  // not decide what is stored.
  const Case cases[] = {{"", {true, true, true, true}},
                        {"XZ", {true, false, true, true}},
                        {"XY", {true, true, false, true}},
                        {"YZ", {false, true, true, true}},
                        {"2D", {false, false, false, true}}};
  for (const Case& c : cases) {
    doc_.Model.FramePlane = c.plane;
    for (int f = 0; f < 4; ++f) EXPECT_EQ(rows_.FieldShown(f), c.shown[static_cast<std::size_t>(f)]) << c.plane << f;
  }
}

TEST_F(NodeRowsTest, SupportKindAndCoordinatesAreRecordedWithTheirKinds) {
  ASSERT_TRUE(OpenOn(3));
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"-2.5", "0", "4000", "ピン支持"}));
  editor_.Edit(0, "-2");
  editor_.Edit(2, "4000.5");
  editor_.Edit(NodeRows::kSupportField, "柱脚");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 3);
  // Each entry reads kind, node number, old text, new text. Fields 0 and 2 have kinds 2 and 4, and
  // the support kind has an undo kind of its own, 5.
  const std::vector<undo::UndoEntry> expected = {
      {"2", "3", "-2.5", "-2"}, {"4", "3", "4000", "4000.5"}, {"5", "3", "ピン支持", "柱脚"}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc_.Session.Undo.UndoEntries[i + 1], expected[i]);
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].SupportKind, "柱脚");
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc_.Model.Model.Patterns.Rec[p].Solved, 0) << p;
}

TEST_F(NodeRowsTest, TheCentreOfGravityRowIsNeverEdited) {
  doc_.Model.Juusin = {1, 1, 10, 20, 30};
  Refill();
  // Row 0, three nodes and the centre of gravity row make five.
  ASSERT_EQ(grid().Rows(), 5);
  EXPECT_EQ(grid().TextMatrix(4, node_col::kLabel), "CG");
  ASSERT_TRUE(OpenOn(3));
  // Enter from the row above goes to the total row, which the grid's
  // handler does not open.
  EXPECT_EQ(editor_.EnterRow(false, false), 4);
  // Row 4 shows "CG" and no node, so both the row rules and the editor's Open must refuse it.
  EXPECT_FALSE(rows_.Editable(grid(), 4));
  EXPECT_FALSE(OpenOn(4));
}

// ---- appending a node --------------------------------------------------------------

TEST(AppendNode, TheNewSlotCarriesNothingOfAnEarlierNode) {
  FrameDoc doc;
  ModelTables& m = doc.Model.Model;
  m.Nodes.Count = 2;
  // Slot 3 still holds what a deleted node left there.
  m.Nodes.Rec[3] = {1, 2, 3, "バネ支持", 50, "A"};
  m.Springs.K[3] = {1, 2, 3};
  m.RotSprings.K[3] = {4, 5, 6};
  // Springs, prescribed values and loads lie in tables of their own, indexed by node number.
  // Resetting the node record alone would leave these values attached to the new node 3.
  m.Kyousei.Values[3] = {"1", "", "", "", "", "2"};
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    m.Patterns.Rec[p].Loads.PointLoad[3] = {1, 1, 1};
    m.Patterns.Rec[p].Loads.MomentLoad[3] = {2, 2, 2};
  }
  m.PLoadWork.Loads.PointLoad[3] = {1, 1, 1};
  m.PLoadWork.Loads.MomentLoad[3] = {2, 2, 2};

  // The result is the number of the new node: with Count 2 the next slot is 3.
  ASSERT_EQ(AppendNode(m, {10, 20, 30}), 3);
  EXPECT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[3], (NodeRecord{10, 20, 30, "自由", 0, ""}));
  EXPECT_EQ(m.Springs.K[3], (std::array<double, 3>{}));
  EXPECT_EQ(m.RotSprings.K[3], (std::array<double, 3>{}));
  EXPECT_EQ(m.Kyousei.Values[3], (std::array<std::string, 6>{}));
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    EXPECT_EQ(m.Patterns.Rec[p].Loads.PointLoad[3], (std::array<double, 3>{})) << p;
    EXPECT_EQ(m.Patterns.Rec[p].Loads.MomentLoad[3], (std::array<double, 3>{})) << p;
  }
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[3], (std::array<double, 3>{}));

  // With the table full, AppendNode returns no number and must leave Count alone, or Count would
  // point past the last slot.
  m.Nodes.Count = kMaxNodes;
  EXPECT_EQ(AppendNode(m, {0, 0, 0}), std::nullopt);
  EXPECT_EQ(m.Nodes.Count, kMaxNodes);
}

}  // namespace
}  // namespace frame
