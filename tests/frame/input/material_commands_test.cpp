// The material page's commands on the tables: paging against a scan of
// the materials with a section, the member-kind cycle, the all-members-truss
// switch and the clearing of one material's section.

#include "frame/input/material_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/document/frame_doc.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

class MaterialCommandsTest : public ::testing::Test {
 protected:
  // Both members exist before this body runs, so the session can be pointed at the temporary
  // folder before a test calls any command.
  MaterialCommandsTest() : folder_("material_commands") {
    doc_->Session.Paths.WorkDir = folder_.Path().string();
    doc_->Session.Process.TempPrefix = "T_";
    doc_->Session.Process.ProcessPrefix = "T_1";
  }
  void SolveAll() {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_->Model.Model.Patterns.Rec[p].Solved = 1;
    doc_->Session.ResultShown = true;
  }
  // EXPECT_FALSE on this proves that every pattern was cleared, whereas EXPECT_TRUE proves only
  // that at least one is still solved.
  bool AnySolved() const {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      if (doc_->Model.Model.Patterns.Rec[p].Solved != 0) return true;
    }
    return false;
  }

  // Declared before doc_, so it is destroyed after it and the folder outlasts the document that
  // refers to it.
  testsupport::TempFolder folder_;
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
};

TEST_F(MaterialCommandsTest, PagingMovesAsTheButtonsSayAndStaysWhereNothingIsFound) {
  MatTable mats;
  for (const int m : {3, 10, 150}) mats.Rec[m].SectionName = "H形鋼";
  struct Case {
    // Buttons 0 and 5 go to the first and last material, 2 and 3 one step back and forward, 1 and
    // 4 to the nearest material with a section below and above. At an end, with no hit, or with an
    // unknown button such as 9, the page stays. From 0 a step forward gives 2.
    int current, button, expected;
  };
  const Case cases[] = {
      {57, 0, 1},    {57, 5, 200},  {57, 2, 56},   {57, 3, 58},  {1, 2, 1},     {200, 3, 200},
      {57, 1, 10},   {10, 1, 3},    {3, 1, 3},     {1, 1, 1},    {57, 4, 150},  {10, 4, 150},
      {150, 4, 150}, {200, 4, 200}, {200, 1, 150}, {0, 3, 2},    {57, 9, 57},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PagedMaterial(mats, c.current, c.button), c.expected) << c.current << " button " << c.button;
  }
  // Against a scan: the nearest material with a section either way.
  for (int current = 1; current <= kMaxMaterials; ++current) {
    // Starting from the current material makes "nothing found" come out as staying put.
    int lower = current, higher = current;
    // Running towards the current material lets the last hit win, which is the nearest one. From
    // 57 this finds 3, then 10; the loop below comes down from the top and ends at 150.
    for (int m = 1; m < current; ++m) {
      if (!mats.Rec[m].SectionName.empty()) lower = m;
    }
    for (int m = kMaxMaterials; m > current; --m) {
      if (!mats.Rec[m].SectionName.empty()) higher = m;
    }
    ASSERT_EQ(PagedMaterial(mats, current, 1), lower) << current;
    ASSERT_EQ(PagedMaterial(mats, current, 4), higher) << current;
  }
}

TEST_F(MaterialCommandsTest, TheMemberKindCyclesThroughTrussAndBraceBackToThePlainMember) {
  MaterialRecord& m = doc_->Model.Model.Materials.Rec[6];
  // SectionName stays empty here, and the material cycles all the same.
  m.A = 6353;
  doc_->Session.Outlines.Material[6].SectionDxfName = "H.dxf";
  const std::int16_t expected[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    // The previous round cleared the results, so they are set again to show that each step of the
    // cycle clears them.
    SolveAll();
    doc_->Model.Juusin.Valid = 1;
    ASSERT_TRUE(CycleMemberKind(doc_->Model, doc_->Session, 6));
    EXPECT_EQ(m.TrussKind, expected[i]);
    EXPECT_FALSE(AnySolved());
    EXPECT_FALSE(doc_->Session.ResultShown);
    EXPECT_EQ(doc_->Model.Juusin.Valid, 0);
    // The first entry goes to slot 1, hence i + 1.
    const undo::UndoEntry& e = doc_->Session.Undo.UndoEntries[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(e.Kind, "23");
    EXPECT_EQ(e.Index, "6");
    EXPECT_EQ(e.OldText, std::to_string(i));
    EXPECT_EQ(e.NewText, std::to_string(expected[i]));
  }
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 3);
  EXPECT_TRUE(doc_->Session.Outlines.Material[6].SectionDxfName.empty()) << "the outline is read again";
  EXPECT_EQ(doc_->Model.Model.SectionOutlineRefresh, 1);

  // Without a section nothing cycles, yet the centre of gravity is stale.
  SolveAll();
  doc_->Model.Juusin.Valid = 1;
  EXPECT_FALSE(CycleMemberKind(doc_->Model, doc_->Session, 7));
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[7].TrussKind, 0);
  EXPECT_EQ(doc_->Model.Juusin.Valid, 0);
  // A refused cycle keeps the results and records nothing; only the centre of gravity flag is
  // dropped.
  EXPECT_TRUE(AnySolved());
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 3);
}

TEST_F(MaterialCommandsTest, TheAllTrussSwitchIsStoredRecordedAndMakesEverySolvedPatternStale) {
  // The switch applies to the whole table, yet its undo entry carries the current material as its
  // index, so a recognisable number is set.
  doc_->Model.Model.Materials.Current = 9;
  for (const bool on : {true, false}) {
    SolveAll();
    SwitchAllTruss(doc_->Model, doc_->Session, on);
    EXPECT_EQ(doc_->Model.Model.Materials.AllTruss, on ? 1 : 0);
    EXPECT_FALSE(AnySolved());
    EXPECT_FALSE(doc_->Session.ResultShown);
    // UndoPos is the slot of the newest entry, so this reads what the call just recorded.
    const undo::UndoEntry& e = doc_->Session.Undo.UndoEntries[static_cast<std::size_t>(doc_->Session.Undo.UndoPos)];
    EXPECT_EQ(e.Kind, "61");
    EXPECT_EQ(e.Index, "9");
    EXPECT_EQ(e.OldText, on ? "0" : "1");
    EXPECT_EQ(e.NewText, on ? "1" : "0");
  }
}

TEST_F(MaterialCommandsTest, ClearingASectionKeepsTheElasticConstantsAndTheMembersThatUseIt) {
  // A reference into the table: after the clearing, m shows the new state. The neighbour, material
  // 5, is copied below instead, to keep its state from before.
  MaterialRecord& m = doc_->Model.Model.Materials.Rec[4];
  m.Name = "柱";
  m.Grade = "SS400";
  m.E = 205000;
  m.Strength = {235, 235, 235, 135, 135};
  m.SectionName = "H形鋼";
  m.Size = "H-200x200x8x12";
  m.A = 6353;
  m.Ay = 1600;
  m.Az = 4800;
  m.IyB = 4.72e7;
  m.IzB = 1.6e7;
  m.IxB = 2.62e5;
  m.ZyB = 4.72e5;
  m.ZzB = 1.6e5;
  m.ZxB = 21800;
  m.Ie = 54.5;
  m.TrussKind = 2;
  m.Color = {255, 0, 0};
  doc_->Model.Model.Elems.Count = 1;
  doc_->Model.Model.Elems.Rec[1].Material = 4;
  SolveAll();
  const MaterialRecord other = doc_->Model.Model.Materials.Rec[5];

  EXPECT_EQ(ClearSectionQuestion(4), "材料No4のデータを消去してもよろしいですか？");
  ASSERT_TRUE(ClearMaterialSection(doc_->Model, doc_->Session, 4));
  // Starts from default values, so every field not set again below must have been cleared,
  // including SectionName, Size, A and TrussKind. Ay and Az are set again because the clearing
  // keeps them.
  MaterialRecord expected;
  expected.Name = "柱";
  expected.Grade = "SS400";
  expected.E = 205000;
  expected.Strength = {235, 235, 235, 135, 135};
  expected.Ay = 1600;
  expected.Az = 4800;
  expected.Color = {255, 0, 0};
  EXPECT_TRUE(m == expected);
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec[5] == other);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1].Material, 4);
  EXPECT_FALSE(AnySolved()) << "results of the section are not results of the model without it";
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_TRUE(doc_->Session.DataChanged);
  // The whole clearing is a single undo step, however many fields it resets.
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1].Kind, "90");

  // Numbers outside 1 to kMaxMaterials are turned down before anything is recorded, so UndoPos
  // stays at 1.
  EXPECT_FALSE(ClearMaterialSection(doc_->Model, doc_->Session, 0));
  EXPECT_FALSE(ClearMaterialSection(doc_->Model, doc_->Session, kMaxMaterials + 1));
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 1);
}

}  // namespace
}  // namespace frame
