/*
 * Pins the numbers under which edits are kept in the undo list, from the sides that have to agree:
 * the entries written, the replay that reads them, and the boxes of the input grids. A table of
 * kinds drives a round trip in which AddUndoLog stores the number as text and ReplayStepFor turns
 * it back into a control name. Snapshots get a test of their own because they also write a file.
 * The grid test spells its numbers out again instead of taking them from the table, so renumbering
 * a kind means changing both places.
 */
#include "frame/files/undo_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_replay.h"
#include "frame/input/element_rows.h"
#include "frame/input/joint_rows.h"
#include "frame/input/load_rows.h"
#include "frame/input/mass_flag_rows.h"
#include "frame/input/node_rows.h"
#include "frame/input/support_rows.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

// Every kind with the number its entries carry in the undo list and the
// control its replay puts the text back into, as the undo list has always
// held them.
struct KindCase {
  UndoKind kind;
  // Stored in the entry as decimal text, so NodeX is written as "2".
  int number;
  const char* control;
};
// The numbers run from 1 to 57 without 15, then jump to 61. Nothing checks that the table is
// complete, so a new kind is tested only once it has a row here.
constexpr KindCase kUndoKindCases[] = {
    {UndoKind::InputPage, 1, "TabPre"},
    {UndoKind::NodeX, 2, "TxtPos(0)"},
    {UndoKind::NodeY, 3, "TxtPos(1)"},
    {UndoKind::NodeZ, 4, "TxtPos(2)"},
    {UndoKind::SupportKind, 5, "ComboSup"},
    {UndoKind::SpringX, 6, "TxtSpK(0)"},
    {UndoKind::SpringY, 7, "TxtSpK(1)"},
    {UndoKind::SpringZ, 8, "TxtSpK(2)"},
    {UndoKind::KyouseiDx, 9, "TxtKyousei(0)"},
    {UndoKind::KyouseiDy, 10, "TxtKyousei(1)"},
    {UndoKind::KyouseiDz, 11, "TxtKyousei(2)"},
    {UndoKind::KyouseiRx, 12, "TxtKyousei(3)"},
    {UndoKind::KyouseiRy, 13, "TxtKyousei(4)"},
    {UndoKind::KyouseiRz, 14, "TxtKyousei(5)"},
    {UndoKind::StartNode, 16, "ComboStNo"},
    {UndoKind::EndNode, 17, "ComboEndNo"},
    {UndoKind::MaterialNo, 18, "ComboZaiNo"},
    {UndoKind::Angle, 19, "TxtRotAng"},
    {UndoKind::MaterialChoice, 20, "ComboZaiScroll"},
    {UndoKind::MaterialName, 21, "TxtZairyoMeisho"},
    {UndoKind::MaterialGrade, 22, "ComboZai"},
    {UndoKind::MemberKind, 23, "GridZairyo"},
    {UndoKind::PatternSwitch, 24, "ComboPLoadScroll"},
    {UndoKind::PatternName, 25, "TxtPLoadName"},
    {UndoKind::AccelerationX, 26, "TxtGX"},
    {UndoKind::AccelerationY, 27, "TxtGY"},
    {UndoKind::AccelerationZ, 28, "TxtGZ"},
    {UndoKind::LoadPage, 29, "TabLoad"},
    {UndoKind::PointLoadX, 30, "TxtLoadF(0)"},
    {UndoKind::PointLoadY, 31, "TxtLoadF(1)"},
    {UndoKind::PointLoadZ, 32, "TxtLoadF(2)"},
    {UndoKind::DistLoadX, 33, "TxtLoadD(0)"},
    {UndoKind::DistLoadY, 34, "TxtLoadD(1)"},
    {UndoKind::DistLoadZ, 35, "TxtLoadD(2)"},
    {UndoKind::MomentX, 36, "TxtLoadM(0)"},
    {UndoKind::MomentY, 37, "TxtLoadM(1)"},
    {UndoKind::MomentZ, 38, "TxtLoadM(2)"},
    {UndoKind::TrapStartNode, 39, "ComboTDStNo"},
    {UndoKind::TrapEndNode, 40, "ComboTDEndNo"},
    {UndoKind::TrapStartX, 41, "TxtLoadTD(0)"},
    {UndoKind::TrapStartY, 42, "TxtLoadTD(1)"},
    {UndoKind::TrapStartZ, 43, "TxtLoadTD(2)"},
    {UndoKind::TrapEndX, 44, "TxtLoadTD(3)"},
    {UndoKind::TrapEndY, 45, "TxtLoadTD(4)"},
    {UndoKind::TrapEndZ, 46, "TxtLoadTD(5)"},
    {UndoKind::ColumnBaseX, 47, "TxtRotSpK(0)"},
    {UndoKind::ColumnBaseY, 48, "TxtRotSpK(1)"},
    {UndoKind::ColumnBaseZ, 49, "TxtRotSpK(2)"},
    {UndoKind::Mass, 50, "TxtMass"},
    {UndoKind::Flag, 51, "ComboFlag"},
    {UndoKind::JointPosition, 52, "ComboSetugou(0)"},
    {UndoKind::JointRotation, 53, "ComboSetugou(1)"},
    {UndoKind::JointReference, 54, "ComboSetugou(2)"},
    {UndoKind::AddedMass, 55, "TxtAddMass"},
    {UndoKind::SafetyClass, 56, "ChkPloadSafeRateID"},
    {UndoKind::MassUnit, 57, "BtnLoadMassEtc(1)"},
    {UndoKind::AllTruss, 61, "ChkTrussAll"},
};

// What the writer records is what the replay reads: each kind goes into
// the list as its number and comes back to its own control.
TEST(UndoKinds, EachKindIsWrittenAsItsNumberAndReplayedIntoItsControl) {
  // One document serves all kinds, so the undo list goes on from entry to entry during the loop.
  FrameDoc doc;
  for (const KindCase& c : kUndoKindCases) {
    EXPECT_EQ(KindNumber(c.kind), c.number) << c.control;
    AddUndoLog(doc.Model, doc.Session, c.kind, 3, "old", "new");
    // UndoPos is the index of the entry just written, so it is looked up again after each
    // AddUndoLog.
    const undo::UndoEntry& written = doc.Session.Undo.UndoEntries[static_cast<std::size_t>(doc.Session.Undo.UndoPos)];
    EXPECT_EQ(written, (undo::UndoEntry{std::to_string(c.number), "3", "old", "new"})) << c.control;
    // The number is parsed from the stored entry, not taken from the table, so the text form is
    // part of the round trip.
    EXPECT_EQ(ReplayStepFor(std::stoi(written.Kind), 3).Control, c.control) << c.number;
  }
  // The numbers between the kinds name none, and replay as nothing.
  for (int number : {15, 58, 59, 60, 62, 89}) {
    // 15 and 58 to 60 are the gaps in the table, 62 follows its last kind and 89 lies just below
    // the snapshot's 90.
    EXPECT_EQ(ReplayStepFor(number, 1).Action, ReplayAction::Nothing) << number;
  }
}

TEST(UndoKinds, ACommandsSnapshotEntryIsNinety) {
  testsupport::TempFolder work{"zenk_undo_kinds"};
  FrameDoc doc;
  // The work folder and prefixes are set before AddUndoSnapshot, because the snapshot file is
  // created in that folder under the process prefix.
  doc.Session.Paths.WorkDir = work.Path().string();
  doc.Session.Process.TempPrefix = "ZENK3DTMP_";
  doc.Session.Process.ProcessPrefix = "ZENK3DTMP_1A2C";
  EXPECT_EQ(KindNumber(UndoKind::Snapshot), 90);
  AddUndoSnapshot(doc.Model, doc.Session);
  // The first entry of a new list sits at index 1, not 0. The ASSERT stops the test before entry 1
  // is looked at if nothing was added.
  ASSERT_EQ(doc.Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc.Session.Undo.UndoEntries[1], (undo::UndoEntry{"90", "0", "0", "1"}));
  EXPECT_EQ(doc.Session.Undo.UndoFileCount, 1);
  // The name is the process prefix followed by U1 and .ct$, so ZENK3DTMP_1A2C gives
  // ZENK3DTMP_1A2CU1.ct$.
  EXPECT_TRUE(std::filesystem::exists(work.Path() / "ZENK3DTMP_1A2CU1.ct$"));
}

// The input grids' row editors record each box under its own number.
TEST(UndoKinds, TheGridBoxesRecordTheNumbersOfTheirControls) {
  FrameDoc doc;
  // Works through the common GridRows base, so one helper serves all the row editors. It keeps the
  // order of Fields(), and the comparisons below therefore fail on swapped, missing or extra boxes
  // alike.
  auto kinds = [](const grid_edit::GridRows& rows) {
    std::vector<int> out;
    for (const grid_edit::EditorField& f : rows.Fields()) out.push_back(f.UndoKind);
    return out;
  };
  const NodeRows nodes(doc.Model, doc.Session.Settings);
  const ElemRows members(doc.Model, doc.View.Pick);
  // The same class edits both tables, and the Table argument decides the numbers: 6 to 8 for
  // springs, 47 to 49 for column bases.
  const SpringRows springs(doc.Model, SpringRows::Table::Springs);
  const SpringRows columnBases(doc.Model, SpringRows::Table::ColumnBases);
  const KyouseiRows forced(doc.Model);
  const JointRows joints(doc.Model);
  const MassFlagRows masses(doc.Model);
  // Here too the constructor argument selects the numbers, 30 to 32 for point loads and 36 to 38
  // for moments.
  const NodeLoadRows pointLoads(doc.Model, NodeLoadRows::Kind::PointLoads);
  const NodeLoadRows moments(doc.Model, NodeLoadRows::Kind::Moments);
  const DistLoadRows distLoads(doc.Model);
  const TrapezoidRows trapezoids(doc.Model);
  EXPECT_EQ(kinds(nodes), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(kinds(members), (std::vector<int>{16, 17, 18, 19}));
  EXPECT_EQ(kinds(springs), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(kinds(columnBases), (std::vector<int>{47, 48, 49}));
  EXPECT_EQ(kinds(forced), (std::vector<int>{9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(kinds(joints), (std::vector<int>{52, 53, 54}));
  EXPECT_EQ(kinds(masses), (std::vector<int>{50, 51}));
  EXPECT_EQ(kinds(pointLoads), (std::vector<int>{30, 31, 32}));
  EXPECT_EQ(kinds(moments), (std::vector<int>{36, 37, 38}));
  EXPECT_EQ(kinds(distLoads), (std::vector<int>{33, 34, 35}));
  // The two node boxes come first as 39 and 40, then the three start values 41 to 43 and the three
  // end values 44 to 46.
  EXPECT_EQ(kinds(trapezoids), (std::vector<int>{39, 40, 41, 42, 43, 44, 45, 46}));
}

}  // namespace
}  // namespace frame
