/*
 * Pins the number behind each undo kind from two sides: a table written out by hand is compared
 * with KindNumber and with the entries that AddBeamUndo adds, and the kinds declared by the grids'
 * row editors are compared with plain lists. Both sides use the same numbers, so the 2 to 6
 * expected of NodeRows are the table's values for NodeX to Flag.
 */
#include "beam/input/undo_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/input/beam_edits.h"
#include "beam/input/grid_rows.h"

namespace beam {
namespace {

// Each kind with the number its entries have always carried in the undo
// list.
struct BeamKindCase {
  UndoKind kind;
  int number;
};
// The numbers have gaps (7, 9, 19 and 23 do not occur), so they cannot be derived from the order
// of the rows. A kind without a row here is not covered by the loop below.
constexpr BeamKindCase kBeamKindCases[] = {
    {UndoKind::MainPage, 1},           {UndoKind::NodeX, 2},
    {UndoKind::SupportKind, 3},        {UndoKind::SpringConstant, 4},
    {UndoKind::Mass, 5},               {UndoKind::Flag, 6},
    {UndoKind::SpanMaterial, 8},       {UndoKind::BaseX, 10},
    {UndoKind::StepX, 11},             {UndoKind::MoveBaseNo, 12},
    {UndoKind::MoveDistance, 13},      {UndoKind::MoveSupportKind, 14},
    {UndoKind::MoveSpringConstant, 15}, {UndoKind::MovePointLoad, 16},
    {UndoKind::MoveMoment, 17},        {UndoKind::MoveMass, 18},
    {UndoKind::MaterialChoice, 20},    {UndoKind::MaterialName, 21},
    {UndoKind::MaterialGrade, 22},     {UndoKind::PatternSwitch, 24},
    {UndoKind::PatternName, 25},       {UndoKind::Gravity, 26},
    {UndoKind::SafetyClass, 27},       {UndoKind::PointLoad, 28},
    {UndoKind::Moment, 29},            {UndoKind::TrapStartNode, 30},
    {UndoKind::TrapEndNode, 31},       {UndoKind::TrapStartValue, 32},
    {UndoKind::TrapEndValue, 33},      {UndoKind::NodeMassUnit, 34},
    {UndoKind::MoveMassUnit, 35},      {UndoKind::AddedMass, 36},
};

TEST(BeamUndoKinds, EachKindIsWrittenAsTheNumberItsEntriesAlwaysHeld) {
  BeamDoc doc;
  for (const BeamKindCase& c : kBeamKindCases) {
    EXPECT_EQ(KindNumber(c.kind), c.number);
    AddBeamUndo(doc.Model, doc.Session, c.kind, 4, "old", "new");
    // The entries pile up in one document, and UndoPos is the index of the one just added. Kind
    // and key are held as text, so the key 4 comes back as "4".
    EXPECT_EQ(doc.Session.Undo.UndoEntries[static_cast<std::size_t>(doc.Session.Undo.UndoPos)],
              (undo::UndoEntry{std::to_string(c.number), "4", "old", "new"}))
        << c.number;
  }
  // The snapshots of the commands and of the moving-node page's merge.
  EXPECT_EQ(KindNumber(UndoKind::Snapshot), 90);
  EXPECT_EQ(KindNumber(UndoKind::MergeSnapshot), 91);
}

// The grids' row editors record each box under the number of its control.
TEST(BeamUndoKinds, TheGridBoxesRecordTheNumbersOfTheirControls) {
  BeamDoc doc;
  // Collects the kinds in the order of Fields(), so the comparisons fix the order of the boxes as
  // well as their numbers.
  auto kinds = [](const grid_edit::GridRows& rows) {
    std::vector<int> out;
    for (const grid_edit::EditorField& f : rows.Fields()) out.push_back(f.UndoKind);
    return out;
  };
  EXPECT_EQ(kinds(NodeRows(doc.Model, doc.Session, doc.View)), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(kinds(ElemRows(doc.Model, doc.Session, doc.View)), (std::vector<int>{8}));
  // Starts at 12 because the kinds 10 and 11, BaseX and StepX, are not boxes of this row editor.
  EXPECT_EQ(kinds(MoveNodeRows(doc.Model, doc.Session, doc.View)), (std::vector<int>{12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(kinds(PointLoadRows(doc.Model, doc.Session, doc.View)), (std::vector<int>{28, 29}));
  EXPECT_EQ(kinds(TrapLoadRows(doc.Model, doc.Session, doc.View)), (std::vector<int>{30, 31, 32, 33}));
}

}  // namespace
}  // namespace beam
