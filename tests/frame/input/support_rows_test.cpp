// The row editors of the spring, column-base, forced-displacement and
// joint grids without a window: what a row commits, what opening a row
// leaves alone, and what the undo entries name.

#include "frame/input/support_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/joint_rows.h"

namespace frame {
namespace {

using platform::FlexGridModel;

class SupportRowsTest : public ::testing::Test {
 protected:
  SupportRowsTest() {
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 8;
    // Spring entries 1, 2 on nodes 3, 7; column-base entry 1 on node 5.
    m.Springs.Count = 2;
    m.Springs.EntryNode[1] = 3;
    m.Springs.EntryNode[2] = 7;
    m.Springs.K[3] = {100, 200, 300};
    m.Springs.K[7] = {1.0 / 3, 5e-9, 0};
    m.RotSprings.Count = 1;
    m.RotSprings.EntryNode[1] = 5;
    m.RotSprings.K[5] = {1e10, 2.5e10, 1e10};
    // Forced-displacement entries 1, 2 on nodes 2, 8.
    m.Kyousei.Count = 2;
    m.Kyousei.EntryNode[1] = 2;
    m.Kyousei.EntryNode[2] = 8;
    m.Kyousei.Values[2] = {"0", "", "-5", "", ".01", ""};
    m.Kyousei.Values[8] = {"0.50", "0.123456789012345", "1E-20", "", "", "x"};
    MarkAllSolved();
    Refill();
  }

  void MarkAllSolved() {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
  }
  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_.Model.Model.Patterns.Rec[p].Solved;
    return n;
  }
  void Refill() {
    const RefillView view;
    const GridFilter filter(doc_.Session.Settings.View, view);
    FillSpringGrid(doc_.Model.Model.Springs, filter, doc_.View.Grids.GridSpring);
    FillSpringGrid(doc_.Model.Model.RotSprings, filter, doc_.View.Grids.GridRotSpring);
    FillKyouseiGrid(doc_.Model.Model.Kyousei, filter, doc_.View.Grids.GridKyousei);
  }
  static bool OpenOn(InCellEditor& editor, int row) {
    editor.Grid().SetRow(row);
    return editor.Open(editor.Texts());
  }
  // Opens a row, leaves its boxes showing `boxes`, and closes it.
  static void CommitRow(InCellEditor& editor, int row, const std::vector<std::string>& boxes) {
    ASSERT_TRUE(OpenOn(editor, row));
    editor.Close(boxes);
  }

  FrameDoc doc_;
  SpringRows springRows_{doc_.Model, SpringRows::Table::Springs};
  SpringRows rotRows_{doc_.Model, SpringRows::Table::ColumnBases};
  KyouseiRows kyouseiRows_{doc_.Model};
  InCellEditor spring_{springRows_, doc_.View.Grids.GridSpring, doc_.Model, doc_.Session};
  InCellEditor rotSpring_{rotRows_, doc_.View.Grids.GridRotSpring, doc_.Model, doc_.Session};
  InCellEditor kyousei_{kyouseiRows_, doc_.View.Grids.GridKyousei, doc_.Model, doc_.Session};
};

// ---- springs and column bases -------------------------------------------------------------

TEST_F(SupportRowsTest, ARowLoadsTheConstantsOfItsEntrysNode) {
  ASSERT_TRUE(OpenOn(spring_, 2));
  EXPECT_EQ(spring_.EditKey(), 2);
  EXPECT_EQ(spring_.Texts(), (std::vector<std::string>{".333333333333333", "5E-09", "0"}));
  ASSERT_TRUE(OpenOn(rotSpring_, 1));
  EXPECT_EQ(rotSpring_.Texts(), (std::vector<std::string>{"10000000000", "25000000000", "10000000000"}));
}

// What the boxes hold when a spring row is left: a box's numeric reading is
// stored in the constant of the entry's node (nothing for a number no
// double holds), a pasted negative number as it reads, and the cell shows
// the stored value in the grids' short form.
TEST_F(SupportRowsTest, CommitRulesOfTheSpringGrids) {
  struct Case {
    const char* what;
    bool columnBase;
    std::array<const char*, 3> boxes;
    std::array<double, 3> k;  // of node 3 (springs) or 5 (column bases) afterwards
    std::string cell1;
  };
  const Case cases[] = {
      {"typed values", false, {"150", "12abc", "1e4"}, {150, 12, 10000}, " 150"},
      {"an emptied box is 0", false, {"", "200", "300"}, {0, 200, 300}, " 0"},
      {"a pasted negative number", false, {"-50", "200", "300"}, {-50, 200, 300}, "-50"},
      {"a tiny value is kept, shown as 0", false, {"5E-09", "200", "300"}, {5e-9, 200, 300}, " 0"},
      {"beyond a double", false, {"1e999", "200", "300"}, {100, 200, 300}, " 100"},
      {"column base", true, {"2E+10", "25000000000", "10000000000"}, {2e10, 2.5e10, 1e10},
       format::FormatAutoTrim(2e10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.Model.Springs.K[3] = {100, 200, 300};
    doc_.Model.Model.RotSprings.K[5] = {1e10, 2.5e10, 1e10};
    Refill();
    InCellEditor& editor = c.columnBase ? rotSpring_ : spring_;
    CommitRow(editor, 1, {c.boxes[0], c.boxes[1], c.boxes[2]});
    const SpringTable& t = c.columnBase ? doc_.Model.Model.RotSprings : doc_.Model.Model.Springs;
    EXPECT_EQ(t.K[c.columnBase ? 5 : 3], c.k);
    EXPECT_EQ(editor.Grid().TextMatrix(1, spring_col::kFirstValue), c.cell1);
    EXPECT_EQ(editor.Grid().TextMatrix(1, spring_col::kFirstValue + 2), format::FormatAutoTrim(c.k[2]));
  }
}

// The boxes show a constant's plain text and the cell its short form,
// which rounds it or shows it as 0: neither goes back into the model when
// the row is opened and left.
TEST_F(SupportRowsTest, OpeningASpringRowWritesNothingBack) {
  const std::array<double, 3> k = doc_.Model.Model.Springs.K[7];
  ASSERT_TRUE(OpenOn(spring_, 2));
  ASSERT_TRUE(OpenOn(spring_, 1));
  spring_.Close(spring_.Texts());
  EXPECT_EQ(std::memcmp(doc_.Model.Model.Springs.K[7].data(), k.data(), sizeof k), 0);
  EXPECT_EQ(doc_.View.Grids.GridSpring.TextMatrix(2, spring_col::kFirstValue + 1), format::FormatAutoTrim(0));
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
}

// The grid may list other entries by the time the row is left (a display
// group switched under the open editor): the boxes still go to the entry
// loaded when the row opened, and the row, which now shows another entry,
// is left as it is.
TEST_F(SupportRowsTest, ACommitGoesToTheEntryLoadedAtOpening) {
  ASSERT_TRUE(OpenOn(spring_, 1));  // entry 1, node 3
  ASSERT_TRUE(OpenOn(kyousei_, 1));  // entry 1, node 2
  ViewState& view = doc_.Session.Settings.View;
  view.GroupDspOn = 1;
  view.GroupNodeIn[7] = 1;
  view.GroupNodeIn[8] = 1;
  Refill();
  ASSERT_EQ(doc_.View.Grids.GridSpring.TextMatrix(1, spring_col::kKey), "2");
  spring_.Close({"1", "2", "3"});
  kyousei_.Close({"", "", "", "", "", "9"});
  EXPECT_EQ(doc_.Model.Model.Springs.K[3], (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(doc_.Model.Model.Springs.K[7][0], 1.0 / 3);
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[2], (std::array<std::string, 6>{"", "", "", "", "", "9"}));
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[8][0], "0.50");
  EXPECT_EQ(doc_.View.Grids.GridSpring.TextMatrix(1, spring_col::kFirstValue), format::FormatAutoTrim(1.0 / 3));
  EXPECT_EQ(doc_.View.Grids.GridKyousei.TextMatrix(1, kyousei_col::kKey), "2");
  EXPECT_EQ(doc_.View.Grids.GridKyousei.TextMatrix(1, kyousei_col::kFirstValue), format::FormatAutoTrim(.5));
}

// Each grid records its own kinds, keyed by the entry number, and writes
// only its own table.
TEST_F(SupportRowsTest, SpringAndColumnBaseEditsAreRecordedWithTheirKinds) {
  ASSERT_TRUE(OpenOn(spring_, 2));
  ASSERT_TRUE(OpenOn(rotSpring_, 1));
  spring_.Edit(2, "7");
  rotSpring_.Edit(0, "3e9");
  rotSpring_.Edit(2, "4");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 3);
  const std::vector<undo::UndoEntry> expected = {
      {"8", "2", "0", "7"}, {"47", "1", "10000000000", "3e9"}, {"49", "1", "10000000000", "4"}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc_.Session.Undo.UndoEntries[i + 1], expected[i]);
  EXPECT_EQ(doc_.Model.Model.Springs.K[7][2], 7);
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[5], (std::array<double, 3>{3e9, 2.5e10, 4}));
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[7], (std::array<double, 3>{}));
  EXPECT_EQ(doc_.Model.Model.Springs.K[5], (std::array<double, 3>{}));
  EXPECT_EQ(SolvedCount(), 0);
  EXPECT_TRUE(doc_.Session.DataChanged);
}

TEST_F(SupportRowsTest, TheFieldsOfTheSpringGrids) {
  for (const SpringRows* rows : {&springRows_, &rotRows_}) {
    const std::int16_t first = rows == &springRows_ ? 6 : 47;
    ASSERT_EQ(rows->Fields().size(), 3u);
    for (int j = 0; j < 3; ++j) {
      const EditorField& f = rows->Fields()[static_cast<std::size_t>(j)];
      EXPECT_EQ(f.Column, j + 1);
      EXPECT_EQ(f.UndoKind, first + j);
      EXPECT_EQ(f.KeyMode, 2);  // no minus key
      EXPECT_STREQ(f.CutText, "0");
    }
    EXPECT_EQ(rows->KeyColumn(), 4);
    // Columns 0 and 1 focus the first box, 2 and 3 theirs.
    EXPECT_EQ(rows->FocusField(0), 0);
    EXPECT_EQ(rows->FocusField(1), 0);
    EXPECT_EQ(rows->FocusField(3), 2);
    EXPECT_EQ(rows->FocusField(spring_col::kKey), 0);
  }
}

// These grids never add rows: Enter on the last row goes back to the
// first whatever the option says.
TEST_F(SupportRowsTest, EnterOnTheLastRowWrapsWhateverTheOption) {
  for (bool wraps : {false, true}) {
    ASSERT_TRUE(OpenOn(spring_, 2));
    EXPECT_EQ(spring_.EnterRow(false, wraps), 1);
    EXPECT_EQ(spring_.EnterRow(true, wraps), 1);
    ASSERT_TRUE(OpenOn(kyousei_, 2));
    EXPECT_EQ(kyousei_.EnterRow(false, wraps), 1);
    ASSERT_TRUE(OpenOn(kyousei_, 1));
    EXPECT_EQ(kyousei_.EnterRow(true, wraps), 2);
  }
}

// ---- forced displacements -----------------------------------------------------------------

TEST(KyouseiStoredText, EmptyPrescribesNothingAndNumbersAreHeldInShortForm) {
  struct Case {
    const char* box;
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"", ""},          {"0", "0"},     {"0.5", ".5"},        {"-0.25", "-.25"},
      {"12abc", "12"},   {"-", "0"},     {"1E-20", "1E-20"},   {"1e999", std::nullopt},
      {" 3 ", "3"},      {"0.123456789012345", ".123456789012345"},
  };
  for (const Case& c : cases) EXPECT_EQ(KyouseiStoredText(c.box), c.stored) << '"' << c.box << '"';
}

// The boxes show the stored values in full, so a row opened and left
// stores nothing, whatever form the file gave the texts (a text without a
// leading number reads, and shows, as 0).
TEST_F(SupportRowsTest, OpeningAForcedDisplacementRowRoundsNothing) {
  const std::array<std::string, 6> stored = doc_.Model.Model.Kyousei.Values[8];
  ASSERT_TRUE(OpenOn(kyousei_, 2));
  EXPECT_EQ(kyousei_.Texts(), (std::vector<std::string>{".5", ".123456789012345", "1E-20", "", "", "0"}));
  ASSERT_TRUE(OpenOn(kyousei_, 1));
  kyousei_.Close(kyousei_.Texts());
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[8], stored);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

TEST_F(SupportRowsTest, CommitRulesOfTheForcedDisplacementGrid) {
  struct Case {
    const char* what;
    std::array<const char*, 6> boxes;
    std::array<std::string, 6> stored;  // of node 2 afterwards
    std::array<std::string, 6> cells;
  };
  const std::string zero = format::FormatAutoTrim(0);
  const std::string hundredth = format::FormatAutoTrim(.01);
  const Case cases[] = {
      {"unchanged", {"0", "", "-5", "", ".01", ""}, {"0", "", "-5", "", ".01", ""},
       {zero, "", "-5", "", hundredth, ""}},
      {"an emptied box prescribes nothing", {"", "", "-5", "", ".01", ""}, {"", "", "-5", "", ".01", ""},
       {"", "", "-5", "", hundredth, ""}},
      {"a box reading 0 prescribes 0", {"0", "0", "-5", "", ".01", ""}, {"0", "0", "-5", "", ".01", ""},
       {zero, zero, "-5", "", hundredth, ""}},
      {"one half", {"0", "", "0.5", "", ".01", ""}, {"0", "", ".5", "", ".01", ""},
       {zero, "", format::FormatAutoTrim(.5), "", hundredth, ""}},
      {"a tiny value is held, shown as 0", {"0", "", "-5", "5E-09", ".01", ""}, {"0", "", "-5", "5E-09", ".01", ""},
       {zero, "", "-5", zero, hundredth, ""}},
      {"beyond a double", {"0", "", "1e999", "", ".01", ""}, {"0", "", "-5", "", ".01", ""},
       {zero, "", "-5", "", hundredth, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.Model.Kyousei.Values[2] = {"0", "", "-5", "", ".01", ""};
    Refill();
    CommitRow(kyousei_, 1, std::vector<std::string>(c.boxes.begin(), c.boxes.end()));
    EXPECT_EQ(doc_.Model.Model.Kyousei.Values[2], c.stored);
    for (int j = 0; j < 6; ++j) {
      const std::string& cell = c.cells[static_cast<std::size_t>(j)];
      EXPECT_EQ(doc_.View.Grids.GridKyousei.TextMatrix(1, kyousei_col::kFirstValue + j), cell) << j;
    }
  }
}

TEST_F(SupportRowsTest, ForcedDisplacementEditsAreRecordedByValue) {
  ASSERT_TRUE(OpenOn(kyousei_, 1));
  kyousei_.Edit(0, "");     // a cut leaves the box empty
  kyousei_.Edit(5, "-.5");  // AfZ
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"9", "1", "0", ""}));
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[2], (undo::UndoEntry{"14", "1", "", "-.5"}));
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[2], (std::array<std::string, 6>{"", "", "-5", "", ".01", "-.5"}));
  for (const EditorField& f : kyouseiRows_.Fields()) {
    EXPECT_EQ(f.KeyMode, 3);
    EXPECT_STREQ(f.CutText, "");
  }
  // The hidden key column takes no box: the first box takes the focus.
  EXPECT_EQ(kyouseiRows_.FocusField(kyousei_col::kKey), 0);
  EXPECT_EQ(kyouseiRows_.FocusField(kyousei_col::kNode), 0);
  EXPECT_EQ(kyouseiRows_.FocusField(5), 4);
}

// ---- joints -----------------------------------------------------------------------------------

class JointRowsTest : public ::testing::Test {
 protected:
  JointRowsTest() {
    ModelTables& m = doc_.Model.Model;
    // Joint 1 joins nodes 2 and 3 at (1000, 0, 3000); joint 2 nodes 6, 7.
    m.Nodes.Count = 8;
    m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    m.Nodes.Rec[2] = {1000, 0, 3000, "自由", 0, ""};
    m.Nodes.Rec[3] = {1000, 0, 3000, "自由", 0, ""};
    m.Nodes.Rec[4] = {5000, 0, 3000, "自由", 0, ""};
    m.Nodes.Rec[5] = {1000, 0, 3000.001, "自由", 0, ""};
    m.Nodes.Rec[6] = {5000, 0, 0, "自由", 0, ""};
    m.Nodes.Rec[7] = {5000, 0, 0, "自由", 0, ""};
    m.Nodes.Rec[8] = {1000, 0, 3000, "自由", 0, ""};  // at joint 1, but not one of its nodes
    m.Elems.Count = 6;
    m.Elems.Rec[1] = {1, 2, 1, 0};  // ends at No1
    m.Elems.Rec[2] = {4, 3, 1, 0};  // ends at No2
    m.Elems.Rec[3] = {5, 4, 1, 0};  // near, not at, the joint
    m.Elems.Rec[4] = {4, 6, 1, 0};
    m.Elems.Rec[5] = {8, 4, 1, 0};  // starts where the joint lies
    m.Elems.Rec[6] = {7, 1, 1, 0};
    m.Joints.Count = 2;
    m.Joints.Rec[1] = {2, 3, 0, 0, 0, "全拘束", "Ｙ回転", "部材座標:2", 0};
    m.Joints.Rec[2] = {6, 7, 0, 0, 0, "XY可動", "全回転", kGlobalFrame, 0};
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    Refill();
  }
  void Refill() {
    const RefillView view;
    FillJointGrid(doc_.Model.Model.Joints, GridFilter(doc_.Session.Settings.View, view), grid());
  }
  FlexGridModel& grid() { return doc_.View.Grids.GridSetugou; }
  bool OpenOn(int row) {
    grid().SetRow(row);
    return editor_.Open(editor_.Texts());
  }

  FrameDoc doc_;
  JointRows rows_{doc_.Model};
  InCellEditor editor_{rows_, doc_.View.Grids.GridSetugou, doc_.Model, doc_.Session};
};

// A member is offered when one of its ends lies exactly where No1 or No2
// lies, in ascending member number after the global axes.
TEST_F(JointRowsTest, TheReferenceListOffersTheMembersThatTouchTheJoint) {
  EXPECT_EQ(JointReferenceFrames(doc_.Model.Model, 1),
            (std::vector<std::string>{"全体座標", "部材座標:1", "部材座標:2", "部材座標:5"}));
  EXPECT_EQ(JointReferenceFrames(doc_.Model.Model, 2), (std::vector<std::string>{"全体座標", "部材座標:4", "部材座標:6"}));
  // A member whose nodes are gone offers nothing.
  doc_.Model.Model.Elems.Rec[1] = {0, 12, 1, 0};
  doc_.Model.Model.Elems.Count = 1;
  EXPECT_EQ(JointReferenceFrames(doc_.Model.Model, 1), (std::vector<std::string>{"全体座標"}));
  EXPECT_EQ(rows_.ListItems(1, JointRows::kPositionField)->size(), PositionConstraints().size());
  EXPECT_EQ(rows_.ListItems(1, JointRows::kRotationField)->back(), "全回転");
}

TEST_F(JointRowsTest, OpeningARowWithAnOfferedReferenceChangesNothing) {
  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.Texts(), (std::vector<std::string>{"全拘束", "Ｙ回転", "部材座標:2"}));
  ASSERT_TRUE(OpenOn(2));
  editor_.Close(editor_.Texts());
  EXPECT_EQ(doc_.Model.Model.Joints.Rec[1].ReferenceFrame, "部材座標:2");
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Model.Model.Patterns.Rec[9].Solved, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

// A stored reference to a member that does not touch the joint, or does
// not exist, or a text that names no member, is no frame the joint can
// take: opening the row puts the global axes in its place, as one edit.
TEST_F(JointRowsTest, AReferenceTheJointCannotTakeFallsBackToTheGlobalAxesAsOneEdit) {
  for (const char* stored : {"部材座標:3", "部材座標:9", "部材座標:", "2"}) {
    SCOPED_TRACE(stored);
    doc_.Model.Model.Joints.Rec[1].ReferenceFrame = stored;
    doc_.Session.DataChanged = false;
    doc_.Session.Undo.UndoPos = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    ASSERT_TRUE(OpenOn(1));
    EXPECT_EQ(editor_.Texts()[JointRows::kReferenceField], kGlobalFrame);
    EXPECT_EQ(doc_.Model.Model.Joints.Rec[1].ReferenceFrame, kGlobalFrame);
    EXPECT_TRUE(doc_.Session.DataChanged);
    EXPECT_EQ(doc_.Model.Model.Patterns.Rec[9].Solved, 0);
    ASSERT_EQ(doc_.Session.Undo.UndoPos, 1);
    EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"54", "1", stored, kGlobalFrame}));
    editor_.Close(editor_.Texts());
    EXPECT_EQ(grid().TextMatrix(1, joint_col::kReference), kGlobalFrame);
  }
}

// A list's text goes in only when the list offers it, so a list that shows
// no item (the undo replay of a text no longer offered) changes nothing.
TEST_F(JointRowsTest, CommitRulesOfTheJointGrid) {
  struct Case {
    const char* what;
    std::array<const char*, 3> lists;
    std::array<const char*, 3> stored;
  };
  const Case cases[] = {
      {"offered items", {"XY可動", "全拘束", "部材座標:5"}, {"XY可動", "全拘束", "部材座標:5"}},
      {"a support kind is no joint condition", {"ＸＹ回転", "XY回転", "全体座標"}, {"全拘束", "XY回転", "全体座標"}},
      {"no item shown", {"", "", ""}, {"全拘束", "Ｙ回転", "部材座標:2"}},
      {"a member that does not touch", {"全拘束", "Ｙ回転", "部材座標:3"}, {"全拘束", "Ｙ回転", "部材座標:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Model.Model.Joints.Rec[1] = {2, 3, 0, 0, 0, "全拘束", "Ｙ回転", "部材座標:2", 0};
    Refill();
    ASSERT_TRUE(OpenOn(1));
    editor_.Close({c.lists[0], c.lists[1], c.lists[2]});
    const JointRecord& j = doc_.Model.Model.Joints.Rec[1];
    EXPECT_EQ((std::array<std::string, 3>{j.PositionConstraint, j.RotationConstraint, j.ReferenceFrame}),
              (std::array<std::string, 3>{c.stored[0], c.stored[1], c.stored[2]}));
    EXPECT_EQ(grid().TextMatrix(1, joint_col::kPosition), c.stored[0]);
    EXPECT_EQ(grid().TextMatrix(1, joint_col::kReference), c.stored[2]);
  }
}

// The editor opens on the position list whatever column was clicked, and
// its undo entries name the joint, not the grid row: under a display group
// the two differ, and undo must change the joint that was edited.
TEST_F(JointRowsTest, TheFocusAndTheUndoIndexOfTheJointGrid) {
  for (int col = 0; col < 6; ++col) EXPECT_EQ(rows_.FocusField(col), JointRows::kPositionField) << col;
  ViewState& view = doc_.Session.Settings.View;
  view.GroupDspOn = 1;
  view.GroupNodeIn[6] = 1;
  Refill();
  ASSERT_EQ(grid().Rows(), 2);
  ASSERT_TRUE(OpenOn(1));
  EXPECT_EQ(editor_.EditKey(), 2);
  editor_.Edit(JointRows::kRotationField, "Ｚ回転");
  EXPECT_EQ(doc_.Model.Model.Joints.Rec[2].RotationConstraint, "Ｚ回転");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"53", "2", "全回転", "Ｚ回転"}));
}

}  // namespace
}  // namespace frame
