// The row editors of the beam's input grids on a document without a
// window: opening and leaving a row changes nothing, an edit changes its
// field and marks what it must, and the grid's own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/input/beam_edits.h"
#include "beam/input/grid_rows.h"
#include "beam/input/input_grids.h"
#include "common/grid_edit/row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

using grid_edit::InCellEditor;
using platform::FlexGridModel;

class BeamRowEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    // Node 2 and its loads get values such as 1000.123456789, 2/3 and 1/7 that a rounded grid text
    // cannot hold, so storing a shown text back would change the model visibly.
    doc_.Model =
        test::MakeBeam({{0, kSupportPinned}, {1000.123456789, kSupportSpring, 1e-9}, {3000, kSupportPinned}});
    doc_.Model.Nodes.Rec[2].Mass = 2.0 / 3;
    test::UniformLoad(doc_.Model, 2, 3, 0.1234567891);
    test::PointLoad(doc_.Model, 2, 1.0 / 7);
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Patterns.Rec[p].ClcFlag = 1;
    // Set after the model is built, together with the ClcFlag of every pattern, so that a test can
    // tell an edit's marks from those of the setup.
    doc_.Session.DataChanged = false;
    doc_.Session.ResultShown = true;
    // Only the node, point load and distributed load grids take part; the other three places stay
    // null.
    InputGridModels grids{&node_, &load_, &trap_, nullptr, nullptr, nullptr};
    DspGridNode(doc_.Model, RefillSettingsOf(doc_.Model, doc_.Session), grids);
  }

  // Opens the editor on row, as the grid's current row.
  static void OpenOn(InCellEditor& editor, FlexGridModel& grid, int row) {
    // The assertions need a void function, and a failing one leaves only this helper, not the test
    // that called it. Grid rows count from 0 and keys from 1, so row 1 opens node 2 or load 2.
    grid.SetRow(row);
    ASSERT_TRUE(editor.Open({}));
    ASSERT_TRUE(editor.IsOpen());
    ASSERT_EQ(editor.EditKey(), row + 1);
  }

  BeamDoc doc_;
  // Members are built in the order of their declaration, so this one has to stay below doc_, from
  // which it is built.
  BeamEditTarget target_{doc_.Model, doc_.Session};

  static FlexGridModel Grid(const char* name) {
    FlexGridModel g(name);
    // Without fixed rows and columns the first record sits in row 0, on which the row + 1 in
    // OpenOn relies.
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    return g;
  }
  FlexGridModel node_ = Grid("GridNode"), load_ = Grid("GridLoad"), trap_ = Grid("GridLoadTD");
};

TEST_F(BeamRowEditors, OpeningAndLeavingEveryRowChangesNothing) {
  const BeamModel before = doc_.Model;
  NodeRows nodes(doc_.Model, doc_.Session, doc_.View);
  PointLoadRows loads(doc_.Model, doc_.Session, doc_.View);
  TrapLoadRows traps(doc_.Model, doc_.Session, doc_.View);
  struct Grid {
    grid_edit::GridRows& Rows;
    FlexGridModel& Model;
    // The number of rows to visit: three nodes, a point load row for each of them, and one
    // distributed load.
    int Rows_;
  } grids[] = {{nodes, node_, 3}, {loads, load_, 3}, {traps, trap_, 1}};
  for (Grid& g : grids) {
    InCellEditor editor(g.Rows, g.Model, target_);
    for (int row = 0; row < g.Rows_; ++row) {
      OpenOn(editor, g.Model, row);
      // The controls show what was loaded, rounded or not; leaving them so
      // stores nothing.
      std::vector<std::string> shown = editor.Texts();
      editor.Close(shown);
    }
  }
  // Values are compared exactly and over the whole model, so even a difference in the last
  // decimals of one field fails here.
  EXPECT_EQ(doc_.Model, before);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_TRUE(doc_.Session.ResultShown);
}

TEST_F(BeamRowEditors, ANodesXTakesItsLoadsAlongAndMakesEveryPatternStale) {
  NodeRows nodes(doc_.Model, doc_.Session, doc_.View);
  InCellEditor editor(nodes, node_, target_);
  // Row 1 is node 2, where the distributed load from node 2 to node 3 starts. Its StartX therefore
  // has to move from 1000.123456789 to 1500, in the working loads and in pattern 1 alike.
  OpenOn(editor, node_, 1);
  EXPECT_TRUE(editor.Edit(NodeRows::kX, "1500"));
  EXPECT_EQ(doc_.Model.Nodes.Rec[2].X, 1500);
  EXPECT_EQ(doc_.Model.LoadWork.Trap[1].StartX, 1500);
  EXPECT_EQ(doc_.Model.Patterns.Rec[1].Loads.Trap[1].StartX, 1500);
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_FALSE(doc_.Session.ResultShown);
  // A node's position counts for all patterns, so each one loses its flag, unlike after the load
  // edit in the next test.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc_.Model.Patterns.Rec[p].ClcFlag, 0) << p;
  // The same text again changes nothing more.
  EXPECT_FALSE(editor.Edit(NodeRows::kX, "1500"));
  // The spring box is shown for a spring support only.
  EXPECT_TRUE(nodes.FieldShownFor(2, NodeRows::kSpring));
  // The first argument is the key, not the grid row: node 1 is pinned, node 2 is the spring
  // support.
  EXPECT_FALSE(nodes.FieldShownFor(1, NodeRows::kSpring));
}

TEST_F(BeamRowEditors, APointLoadGoesIntoTheWorkingCopyAndThePatternAndStalesThatPatternOnly) {
  PointLoadRows loads(doc_.Model, doc_.Session, doc_.View);
  InCellEditor editor(loads, load_, target_);
  // Row 2 is node 3, hence index 3 in the checks below.
  OpenOn(editor, load_, 2);
  EXPECT_TRUE(editor.Edit(PointLoadRows::kMoment, "-25.5"));
  EXPECT_EQ(doc_.Model.LoadWork.M[3], -25.5);
  EXPECT_EQ(doc_.Model.Patterns.Rec[1].Loads.M[3], -25.5);
  EXPECT_EQ(doc_.Model.Patterns.Rec[1].ClcFlag, 0);
  // Pattern 2 keeps the 1 from SetUp, which shows that only the pattern being edited was marked.
  EXPECT_EQ(doc_.Model.Patterns.Rec[2].ClcFlag, 1);
  EXPECT_TRUE(doc_.Session.DataChanged);
}

TEST_F(BeamRowEditors, ADistributedLoadOpenedWithoutItsNodesTakesNodesThatMakeALoad) {
  // A load just added: its start node chosen, its end node still 0.
  doc_.Model.LoadWork.Trap[2] = {2, 0, 5, 5, 1000.123456789, 0};
  doc_.Model.LoadWork.TrapCount = 2;
  // Brings the new load into the pattern as well, so that both copies start out with end node 0.
  StoreLoadWork(doc_.Model);
  TrapLoadRows traps(doc_.Model, doc_.Session, doc_.View);
  const auto ends = traps.ListItems(2, TrapLoadRows::kEndNode);
  ASSERT_TRUE(ends);
  // The load starts at node 2 of three, so only node 3 is left as its end. The start list leaves
  // out node 3, since no node follows it.
  EXPECT_EQ(*ends, (std::vector<std::string>{"3"}));
  EXPECT_EQ(*traps.ListItems(2, TrapLoadRows::kStartNode), (std::vector<std::string>{"1", "2"}));
  InputGridModels grids{nullptr, nullptr, &trap_, nullptr, nullptr, nullptr};
  // SetUp filled the grid when there was one load; without this refill there would be no row 1 to
  // open.
  DspGridNode(doc_.Model, RefillSettingsOf(doc_.Model, doc_.Session), grids);
  InCellEditor editor(traps, trap_, target_);
  OpenOn(editor, trap_, 1);
  // Opening alone writes here: end node 0 becomes 3, the only choice, and EndX takes that node's
  // X, 3000.
  EXPECT_EQ(doc_.Model.LoadWork.Trap[2].EndNode, 3);
  EXPECT_EQ(doc_.Model.LoadWork.Trap[2].EndX, 3000);
  EXPECT_EQ(doc_.Model.Patterns.Rec[1].Loads.Trap[2].EndNode, 3);
}

TEST_F(BeamRowEditors, TheRefillShowsRoundedTextsAndKeepsTheValues) {
  // Read before the refills, so that the checks compare with the exact numbers and not with what a
  // grid shows.
  const double x = doc_.Model.Nodes.Rec[2].X;
  const double k = doc_.Model.Nodes.Rec[2].SpringK;
  RefillSettings s = RefillSettingsOf(doc_.Model, doc_.Session);
  s.SigDigits = 0;
  InputGridModels grids{&node_, &load_, &trap_, nullptr, nullptr, nullptr};
  DspGridNode(doc_.Model, s, grids);
  s.SigDigits = 3;
  DspGridNode(doc_.Model, s, grids);
  EXPECT_EQ(doc_.Model.Nodes.Rec[2].X, x);
  EXPECT_EQ(doc_.Model.Nodes.Rec[2].SpringK, k);
  EXPECT_EQ(doc_.Model.LoadWork.Trap[1].StartValue, 0.1234567891);
  // Row 1 is node 2 again; its number still has a text after the refill with 3 digits, and the
  // support kind in column 2 is shown as it is.
  EXPECT_NE(node_.TextMatrix(1, 1), "");
  EXPECT_EQ(node_.TextMatrix(1, 2), kSupportSpring);
}

}  // namespace
}  // namespace beam
