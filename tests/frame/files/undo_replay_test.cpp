/*
 * Checks how a logged edit is led back to its place in the input window. ReplayStepFor turns a
 * logged kind and index into a step that names the page, grid, cell, action and control. ReplayRow
 * then takes such a step, a filled grid and the index, and looks for the row that shows the
 * record. Both tests run over tables, so a new case is one more line.
 */
#include "frame/files/undo_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/flex_grid_model.h"

namespace frame {
namespace {

TEST(UndoReplay, EachKindGoesToItsPageCellAndControl) {
  // Kind and index go in, the other fields are the expected step. Row is often the index itself,
  // but not for GridLoadTD, where index 3 belongs to row 6. The number in a control's name is no
  // sure guide to the column either: TxtLoadTD(3) goes with column 2.
  struct Case {
    int kind, index;
    int page;
    const char* grid;
    // Both stay 0 where the grid name is empty, even when the index is not 0, as for kind 23 with
    // index 12.
    int row, col;
    ReplayAction action;
    const char* control;
  } cases[] = {
      {2, 7, 0, "GridSetten", 7, 1, ReplayAction::PutText, "TxtPos(0)"},
      {4, 7, 0, "GridSetten", 7, 3, ReplayAction::PutText, "TxtPos(2)"},
      {5, 3, 0, "GridSetten", 3, 4, ReplayAction::PutText, "ComboSup"},
      {8, 2, 1, "GridSpring", 2, 3, ReplayAction::PutText, "TxtSpK(2)"},
      {14, 1, 2, "GridKyousei", 1, 6, ReplayAction::PutText, "TxtKyousei(5)"},
      {18, 9, 4, "GridZenk", 9, 3, ReplayAction::PutText, "ComboZaiNo"},
      {19, 9, 4, "GridZenk", 9, 4, ReplayAction::PutText, "TxtRotAng"},
      {20, 0, 5, "", 0, 0, ReplayAction::ListPosition, "ComboZaiScroll"},
      {23, 12, 5, "", 0, 0, ReplayAction::TrussKind, "GridZairyo"},
      {28, 4, 6, "", 0, 0, ReplayAction::PutText, "TxtGZ"},
      {29, 0, 6, "", 0, 0, ReplayAction::TabPage, "TabLoad"},
      {32, 5, 6, "GridLoadF", 5, 3, ReplayAction::PutText, "TxtLoadF(2)"},
      {35, 5, 6, "GridLoadD", 5, 3, ReplayAction::PutText, "TxtLoadD(2)"},
      {36, 5, 6, "GridLoadM", 5, 1, ReplayAction::PutText, "TxtLoadM(0)"},
      {40, 3, 6, "GridLoadTD", 6, 1, ReplayAction::PutText, "ComboTDEndNo"},
      {43, 3, 6, "GridLoadTD", 6, 4, ReplayAction::PutText, "TxtLoadTD(2)"},
      {44, 3, 6, "GridLoadTD", 6, 2, ReplayAction::PutText, "TxtLoadTD(3)"},
      {49, 2, 1, "GridRotSpring", 2, 3, ReplayAction::PutText, "TxtRotSpK(2)"},
      {51, 4, 7, "GridMassFlag", 4, 5, ReplayAction::FlagItem, "ComboFlag"},
      {53, 1, 3, "GridSetugou", 1, 2, ReplayAction::SelectMatching, "ComboSetugou(1)"},
      {56, 2, 6, "", 0, 0, ReplayAction::CheckValue, "ChkPloadSafeRateID"},
      {57, 0, 7, "", 0, 0, ReplayAction::PressWhenCaptionDiffers, "BtnLoadMassEtc(1)"},
  };
  for (const Case& c : cases) {
    const ReplayStep s = ReplayStepFor(c.kind, c.index);
    EXPECT_EQ(s.InputPage, c.page) << c.kind;
    EXPECT_EQ(s.Grid, c.grid) << c.kind;
    EXPECT_EQ(s.Row, c.row) << c.kind;
    EXPECT_EQ(s.Col, c.col) << c.kind;
    EXPECT_EQ(s.Action, c.action) << c.kind;
    EXPECT_EQ(s.Control, c.control) << c.kind;
  }
  EXPECT_TRUE(ReplayStepFor(16, 1).RefillNodeLists);
  // The material boxes' entries go back into the material they were
  // recorded for, whichever is shown.
  EXPECT_EQ(ReplayStepFor(21, 7).Material, 7);
  EXPECT_EQ(ReplayStepFor(55, 12).Material, 12);
  EXPECT_EQ(ReplayStepFor(55, 12).Control, "TxtAddMass");
  // Material stays 0 although the index is 3, so it must not be filled from the index for every
  // kind.
  EXPECT_EQ(ReplayStepFor(20, 3).Material, 0);
  EXPECT_EQ(ReplayStepFor(1, 0).InputPage, -1);  // only the input sub-tab changes
  // Kinds without a step must still return one that does nothing, whether they lie at 0, between
  // used kinds or above them.
  for (int kind : {0, 15, 58, 60, 62, 89, 90, 120}) EXPECT_EQ(ReplayStepFor(kind, 1).Action, ReplayAction::Nothing);
}

// The logged index names a record; the grid may list it on another row
// (a display group, the multi-selection) or not at all.
TEST(UndoReplay, TheEditorOpensOnTheRowThatShowsTheLoggedRecord) {
  platform::FlexGridModel members("GridZenk");
  members.SetCols(5);
  members.SetRows(4);
  // Row and member number differ by one on purpose: a lookup that took the index as the row would
  // land on the wrong member.
  for (int row = 1; row <= 3; ++row) members.SetTextMatrix(row, 0, std::to_string(row + 1));  // members 2..4
  platform::FlexGridModel nodes("GridSetten");
  nodes.SetCols(6);
  nodes.SetRows(3);
  nodes.SetTextMatrix(1, 0, "A7");  // a flag in front of the number
  // Node 7 can be matched only here, because column 0 reads A7.
  nodes.SetTextMatrix(1, 5, "7");
  nodes.SetTextMatrix(2, 0, "9");
  nodes.SetTextMatrix(2, 5, "9");
  platform::FlexGridModel joints("GridSetugou");
  joints.SetCols(6);
  joints.SetRows(3);
  joints.SetTextMatrix(1, 5, "2");  // a display group lists joints 2 and 4
  joints.SetTextMatrix(2, 5, "4");
  struct Case {
    const char* what;
    int kind, index;
    const platform::FlexGridModel* grid;
    // -1 means that no row lists the record; the row with the same number must not be taken
    // instead.
    int row;
  } cases[] = {
      {"member 3 on row 2", 19, 3, &members, 2},
      {"member 4 on row 3", 16, 4, &members, 3},
      {"member 1 not listed", 18, 1, &members, -1},
      {"member beyond the listed ones", 17, 5, &members, -1},
      {"node 7 by its key column", 2, 7, &nodes, 1},
      {"node 9", 5, 9, &nodes, 2},
      {"node 1 not listed", 3, 1, &nodes, -1},
      {"joint 2 on row 1", 52, 2, &joints, 1},
      {"joint 4 on row 2", 54, 4, &joints, 2},
      {"joint 1 not listed", 53, 1, &joints, -1},
  };
  for (const Case& c : cases) {
    // The index is needed twice, for the step and for the search: member 3 is found on row 2.
    EXPECT_EQ(ReplayRow(ReplayStepFor(c.kind, c.index), *c.grid, c.index), c.row) << c.what;
  }
}

}  // namespace
}  // namespace frame
