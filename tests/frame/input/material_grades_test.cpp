// The grade commands of the material page: a grade file read from a small
// code page 932 file and refused whole when a group overflows, grades
// given to a material at full precision in every unit system, the group
// change for all materials, and its refusal of a group without grades
// before anything changes.

#include "frame/input/material_grades.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

// Writes a small grade file into a temporary folder, reads it back into groups, and hands those
// groups to the functions that change one material or the whole table. The two commands run on the
// fixture's document, so their tests also check the undo position, the solved marks and the
// untouched state after a refusal; the smaller functions work on local records. Expected stresses
// are worked out here from this constant, the newtons in one kilogram-force, and not from the
// conversion under test.
constexpr double kG = 9.80665;

// Unit codes: force 0 kgf, 1 t, 2 N, 3 kN; length 0 mm, 1 cm, 2 m.
UnitCodes Units(std::int16_t force, std::int16_t length) {
  UnitCodes u;
  u.Force = force;
  u.Length = length;
  return u;
}

class MaterialGradesTest : public ::testing::Test {
 protected:
  MaterialGradesTest() : folder_("material_grades") {
    doc_->Session.Paths.WorkDir = folder_.Path().string();
    doc_->Session.Process.TempPrefix = "T_";
    doc_->Session.Process.ProcessPrefix = "T_1";
  }

  std::string WriteGradeFile(const std::vector<std::string>& lines) {
    const std::string path = (folder_.Path() / "ZNT_MAT12.CSV").string();
    textfile::WriteLines(path, lines);
    return path;
  }

  // Two groups: steel with SS400 and SN490B, concrete with Fc21. E and the
  // strengths in N/mm2 as the file holds them.
  GradeGroups ReadTwoGroups() {
    // Each group opens with four lines, its name, the strength basis, a remark and the column
    // heads; the lines up to the next group name are its grades. A grade line holds description,
    // name, E, Poisson's ratio, density and five strengths, so shear, the fourth, arrives in
    // Strength[3] as 135.677 for SS400.
    const GradeFileRead read = ReadGradeFileChecked(WriteGradeFile({
        "材質データ",
        "グループ名,鉄骨",
        "基準強さ,F値",
        "備考,鋼材",
        "説明,材質名,E,ポアソン比,密度,引張,圧縮,曲げ,せん断,ねじり",
        "一般構造用,SS400,205000,0.3,7.85,235,235,235,135.677,135.677",
        "建築構造用,SN490B,205000,0.3,7.85,325,325,325,187.639,187.639",
        "グループ名,ＲＣ",
        "基準強さ,Fc",
        "備考,",
        "説明,材質名,E",
        "普通,Fc21,21700,0.2,2.3,21,21,21,0.7,0.7",
    }));
    EXPECT_TRUE(read.Faults.empty());
    return read.Groups;
  }

  // Declared before the document, the folder is built first and destroyed last, so the work folder
  // set in the session exists for the document's whole life.
  testsupport::TempFolder folder_;
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
};

TEST_F(MaterialGradesTest, AGroupBeyondTheListBoundRefusesTheFileAndNamesTheGroup) {
  for (const int grades : {0, 1, 101, 102, 150}) {
    SCOPED_TRACE(grades);
    std::vector<std::string> lines = {"グループ名,鉄骨", "基準強さ,F値", "備考,", "説明,材質名,E"};
    for (int i = 0; i < grades; ++i) lines.push_back("説明,G" + std::to_string(i) + ",205000,0.3,7.85,235");
    // The three blank lines stand where the basis, the remark and the column heads go, so the last
    // line lands in the place of a grade.
    lines.insert(lines.end(), {"グループ名,木材", "", "", "", "杉,SUGI,7000,0.4,0.4,20"});
    const GradeFileRead read = ReadGradeFileChecked(WriteGradeFile(lines));
    // A count equal to the bound is still accepted; one grade more refuses the whole file,
    // although the second group is well within it.
    if (grades > kMaxGradesPerGroup) {
      ASSERT_EQ(read.Faults.size(), 1u);
      EXPECT_NE(read.Faults[0].find("鉄骨 (" + std::to_string(grades) + ")"), std::string::npos) << read.Faults[0];
      EXPECT_NE(read.Faults[0].find("101"), std::string::npos);
    } else {
      EXPECT_TRUE(read.Faults.empty());
      ASSERT_EQ(read.Groups.Groups.size(), 2u);
      EXPECT_EQ(read.Groups.Groups[0].Grades.size(), static_cast<std::size_t>(grades));
    }
  }
}

// E of 205000 N/mm2 is 20904.18... kgf/mm2; every unit system gets it
// scaled by force over length squared, never cut to display digits.
TEST_F(MaterialGradesTest, AGradeGivesTheMaterialItsValuesAtFullPrecisionInEveryUnitSystem) {
  struct Case {
    UnitCodes units;
    // 1 m2 is 1e6 mm2 and 1 kN is 1000 N, so 1 N/mm2 is 1000 kN/m2, and the E of SS400 becomes
    // 205000000 in that system.
    double perNPerMm2;  // the model's stress unit per N/mm2, by dimensional analysis
  };
  const Case cases[] = {
      {Units(0, 0), 1 / kG},            // kgf/mm2
      {Units(0, 1), 100 / kG},          // kgf/cm2
      {Units(1, 2), 1e6 / kG / 1000},   // t/m2
      {Units(2, 0), 1},                 // N/mm2
      {Units(3, 2), 1e6 / 1000},        // kN/m2
      {Units(3, 1), 100.0 / 1000},      // kN/cm2
  };
  const GradeGroups groups = ReadTwoGroups();
  const GradeEntry& ss400 = groups.Groups[0].Grades[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.units.Force) + "/" + std::to_string(c.units.Length));
    MaterialRecord m;
    m.AddedMass = 12.5;
    ApplyGrade(m, ss400, c.units);
    EXPECT_EQ(m.Grade, ss400.Grade);
    // The tolerance is relative, about 45 times the spacing of doubles near 1: room for another
    // order of multiplications, but none for rounding to display digits.
    EXPECT_NEAR(m.E, 205000 * c.perNPerMm2, 205000 * c.perNPerMm2 * 1e-14);
    EXPECT_NEAR(m.Strength[3], 135.677 * c.perNPerMm2, 135.677 * c.perNPerMm2 * 1e-14);
    EXPECT_EQ(m.Density, 7.85);
    EXPECT_EQ(m.Poisson, 0.3);
    EXPECT_EQ(m.AddedMass, 12.5) << "the material's own";
  }
  MaterialRecord m;
  ApplyGrade(m, ss400, Units(0, 0));
  EXPECT_EQ(m.E, 205000 / kG) << "the quotient itself, not its display";
}

TEST_F(MaterialGradesTest, ChoosingAGradeAppliesItAsOneUndoableStepAndMakesResultsStale) {
  doc_->Model.Grades = ReadTwoGroups();
  doc_->Model.Grades.Current = 0;
  doc_->Model.Model.Units = Units(2, 0);
  MaterialRecord& m = doc_->Model.Model.Materials.Rec[7];
  m.Grade = "旧材質";
  m.E = 1;
  m.AddedMass = 3;
  doc_->Model.Model.Patterns.Rec[4].Solved = 1;
  doc_->Session.ResultShown = true;
  const std::string sn490 = doc_->Model.Grades.Groups[0].Grades[1].Grade;

  ASSERT_TRUE(ChooseMaterialGrade(doc_->Model, doc_->Session, 7, sn490));
  EXPECT_EQ(m.Grade, sn490);
  EXPECT_NEAR(m.E, 205000, 1e-9);
  EXPECT_NEAR(m.Strength[0], 325, 1e-12);
  EXPECT_EQ(m.AddedMass, 3);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[4].Solved, 0);
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_TRUE(doc_->Session.DataChanged);
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1].Kind, "90") << "undo gives back the old grade with its own values";

  // Free input keeps the values the material holds.
  ASSERT_TRUE(ChooseMaterialGrade(doc_->Model, doc_->Session, 7, kFreeGrade));
  EXPECT_EQ(m.Grade, kFreeGrade);
  EXPECT_NEAR(m.E, 205000, 1e-9);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 2);
  // The same grade again is no change and no step.
  ASSERT_TRUE(ChooseMaterialGrade(doc_->Model, doc_->Session, 7, kFreeGrade));
  // The repeated choice returned true yet the position stays at 2, so true means that the grade is
  // in place, not that something changed.
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 2);

  // Nothing to choose, or no such material: nothing changes.
  const MatTable before = doc_->Model.Model.Materials;
  EXPECT_FALSE(ChooseMaterialGrade(doc_->Model, doc_->Session, 7, ""));
  EXPECT_FALSE(ChooseMaterialGrade(doc_->Model, doc_->Session, 0, sn490));
  EXPECT_FALSE(ChooseMaterialGrade(doc_->Model, doc_->Session, kMaxMaterials + 1, sn490));
  EXPECT_TRUE(doc_->Model.Model.Materials == before);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 2);
}

TEST_F(MaterialGradesTest, AGroupPassesWhenItHoldsEveryGradeOfTheNewGroupInThePrevious) {
  const GradeGroups g = ReadTwoGroups();
  const GradeGroup& steel = g.Groups[0];
  const GradeGroup& concrete = g.Groups[1];
  GradeGroup part = steel;
  // Without its last grade the group holds SS400 alone, so steel to part passes, while part to
  // steel fails for want of SN490B. Empty to empty fails too, although nothing is lacking, because
  // the new group must have at least one grade.
  part.Grades.pop_back();
  const GradeGroup empty{"空", "", {}, ""};
  struct Case {
    const GradeGroup* previous;
    const GradeGroup* next;
    bool passes;
  };
  const Case cases[] = {
      {&steel, &steel, true},  {&steel, &part, true},  {&part, &steel, false},
      {&steel, &concrete, false}, {&steel, &empty, false}, {&empty, &empty, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupKeepsGrades(*c.previous, *c.next), c.passes) << c.previous->Name << " -> " << c.next->Name;
  }
}

TEST_F(MaterialGradesTest, ReassigningFindsEachGradeByItsTextThenByItsNameAndLeavesFreeInputAlone) {
  const GradeGroups g = ReadTwoGroups();
  const GradeGroup& steel = g.Groups[0];
  MatTable mats;
  for (int i = 1; i <= kMaxMaterials; ++i) mats.Rec[i].Grade = kFreeGrade;
  mats.Rec[1].Grade = "SN490B";                   // the head of the entry text
  mats.Rec[2].Grade = "SS400    旧い説明";        // the description changed since
  mats.Rec[3].Grade = "";                         // takes the first grade
  mats.Rec[4].Grade = "SM520";                    // not in the group
  mats.Rec[5].E = 999;                            // 任意: its own values
  const UnitCodes units = Units(2, 0);
  // The result counts the grades that were not found, here SM520 alone. The empty row also takes
  // the first grade but is not counted.
  EXPECT_EQ(ReassignGrades(mats, steel, units), 1);
  EXPECT_EQ(mats.Rec[1].Grade, steel.Grades[1].Grade);
  EXPECT_NEAR(mats.Rec[1].Strength[0], 325, 1e-12);
  EXPECT_EQ(mats.Rec[2].Grade, steel.Grades[0].Grade);
  EXPECT_EQ(mats.Rec[3].Grade, steel.Grades[0].Grade);
  EXPECT_EQ(mats.Rec[4].Grade, steel.Grades[0].Grade);
  EXPECT_EQ(mats.Rec[5].Grade, kFreeGrade);
  EXPECT_EQ(mats.Rec[5].E, 999);

  const MatTable before = mats;
  // An empty group has no first grade to fall back on, so the table must stay as it is and the
  // count is 0.
  EXPECT_EQ(ReassignGrades(mats, GradeGroup{"空", "", {}, ""}, units), 0);
  EXPECT_TRUE(mats == before);
}

TEST_F(MaterialGradesTest, AGroupChangeIsOneUndoableStepAndAGroupWithoutGradesChangesNothing) {
  doc_->Model.Grades = ReadTwoGroups();
  doc_->Model.Grades.Groups.push_back({"空", "", {}, ""});
  doc_->Model.Grades.Current = 0;
  // The current group is held twice, as an index in the grade list and as a name in the material
  // table, so a successful change has to move both.
  doc_->Model.Model.Materials.GradeGroup = "鉄骨";
  doc_->Model.Model.Units = Units(2, 0);
  doc_->Model.Model.Materials.Rec[1].Grade = "SS400";
  doc_->Model.Model.Patterns.Rec[1].Solved = 1;

  const ModelTables before = doc_->Model.Model;
  EXPECT_EQ(ChangeGradeGroup(doc_->Model, doc_->Session, 2), GroupChange::Refused);
  // Three groups give the indexes 0 to 2, so 3 is past the end and gets the same refusal as the
  // empty group.
  EXPECT_EQ(ChangeGradeGroup(doc_->Model, doc_->Session, 3), GroupChange::Refused);
  EXPECT_EQ(ChangeGradeGroup(doc_->Model, doc_->Session, 0), GroupChange::Unchanged);
  EXPECT_TRUE(doc_->Model.Model == before);
  EXPECT_EQ(doc_->Model.Grades.Current, 0);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);

  // Missing still carries the change out: SS400 has no match among the concrete grades, so
  // material 1 takes Fc21 with its E of 21700, and the result tells the caller that a grade was
  // not found.
  EXPECT_EQ(ChangeGradeGroup(doc_->Model, doc_->Session, 1), GroupChange::Missing);
  EXPECT_EQ(doc_->Model.Grades.Current, 1);
  EXPECT_EQ(doc_->Model.Model.Materials.GradeGroup, "ＲＣ");
  const MaterialRecord& m = doc_->Model.Model.Materials.Rec[1];
  EXPECT_EQ(m.Grade, doc_->Model.Grades.Groups[1].Grades[0].Grade);
  EXPECT_NEAR(m.E, 21700, 1e-9);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1].Kind, "90");
}

TEST_F(MaterialGradesTest, TheGradeAfterAFileChangeIsFoundByItsFirstEightCharacters) {
  const GradeGroups g = ReadTwoGroups();
  EXPECT_EQ(GradeIndexByHead(g.Groups[0], "SN490B         新しい説明"), 1);
  // The entry text pads the name, so its head is SS400 and three blanks; the bare five characters
  // differ from that and give -1, the answer for not found. ReassignGrades accepts a bare name,
  // this lookup does not.
  EXPECT_EQ(GradeIndexByHead(g.Groups[0], "SS400"), -1) << "eight characters, blanks included";
  EXPECT_EQ(GradeIndexByHead(g.Groups[0], "SS400   "), 0);
  EXPECT_EQ(GradeIndexByHead(g.Groups[1], "SS400   "), -1);
}

}  // namespace
}  // namespace frame
