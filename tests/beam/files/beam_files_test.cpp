// Which layout a file name asks for, the reads of every layout through one
// entry, the adoption of a read model with its material grades, and the
// rule that a save waits for a continuous calculation.

#include "beam/document/beam_doc.h"
#include "beam/files/beam_files.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "beam/files/beam_data_file.h"
#include "beam/files/beam_grades.h"
#include "beam/files/beam_old_files.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

TEST(BeamFileFormats, ByTheLastCharactersOfTheName) {
  struct Case {
    const char* name;
    BeamFileFormat read, save;
  } cases[] = {
      {"a.ZB12", BeamFileFormat::ZB12, BeamFileFormat::ZB12},
      {"a.zb11", BeamFileFormat::ZB12, BeamFileFormat::ZB12},
      {"a.Zb10", BeamFileFormat::ZB12, BeamFileFormat::ZB12},
      {"a.Z9B", BeamFileFormat::Z9B, BeamFileFormat::Z9B},
      {"a.z8b", BeamFileFormat::Z9B, BeamFileFormat::Z9B},
      {"a.Z7B", BeamFileFormat::Z9B, BeamFileFormat::Z9B},
      {"a.Z6B", BeamFileFormat::Z6B, BeamFileFormat::Z6B},
      {"a.ZN1", BeamFileFormat::ZN1, BeamFileFormat::None},  // never written
      {"Bolk12_250131140509_a.ct$", BeamFileFormat::ZB12, BeamFileFormat::None},
      {"a(ｸﾛｰﾝ1).CT$", BeamFileFormat::ZB12, BeamFileFormat::None},
      {"aZB12", BeamFileFormat::ZB12, BeamFileFormat::None},  // the save needs the point
      {"a.ZS12", BeamFileFormat::None, BeamFileFormat::None},
      {"a.txt", BeamFileFormat::None, BeamFileFormat::None},
      {"", BeamFileFormat::None, BeamFileFormat::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFormatOf(c.name), c.read) << c.name;
    EXPECT_EQ(SaveFormatOf(c.name), c.save) << c.name;
  }
}

TEST(BeamFileFormats, EveryLayoutThroughOneWriterAndReader) {
  testsupport::TempFolder dir("beam_formats");
  const BeamModel m = beamtest::FullModel();
  for (const char* name : {"a.ZB12", "a.ZB11", "a.Z9B", "a.Z7B", "a.Z6B"}) {
    const std::string path = (dir.Path() / name).string();
    WriteBeamFile(m, SaveFormatOf(name), {}, path);
    const BeamFileRead read = ReadBeamFile(path, {});
    EXPECT_EQ(read.Format, ReadFormatOf(name)) << name;
    EXPECT_EQ(read.Model.Nodes.Count, 5) << name;
    EXPECT_EQ(read.Model.Info.Title, m.Info.Title) << name;
    // Every layout is written with its own tag: ".ZB11" holds the current one.
    const std::string tag = textfile::ReadLines(path)[1];
    EXPECT_EQ(tag, std::string(name) == "a.Z6B" ? "Z6B" : (ReadFormatOf(name) == BeamFileFormat::Z9B ? "Z9B" : "ZB12"));
  }
  EXPECT_THROW(WriteBeamFile(m, BeamFileFormat::ZN1, {}, (dir.Path() / "a.ZN1").string()), std::invalid_argument);
  const std::string other = (dir.Path() / "a.ZS12").string();
  textfile::WriteLines(other, {"x"});
  try {
    ReadBeamFile(other, {});
    ADD_FAILURE() << "a file of no beam layout was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), other);
    EXPECT_EQ(e.Line(), 0);
  }
}

MatGradeTable GradeList() {
  MatGradeTable t;
  MatGradeGroup steel{"鋼材", "基準強さ", "", {}};
  MatGrade ss400{"SS400    一般構造用", "SS400", 21000, 0.3, 7.85, {24, 24, 24, 13.5, 13.5}};
  MatGrade sm490{"SM490    溶接構造用", "SM490", 21000, 0.3, 7.85, {33, 33, 33, 19, 19}};
  steel.Grades = {ss400, sm490};
  MatGradeGroup wood{"木材", "", "", {{"杉", "杉", 700, 0, 0.38, {2.2, 2.2, 2.2, 0.18, 0.18}}}};
  t.Groups = {steel, wood};
  t.Current = 1;
  return t;
}

TEST(BeamFileGrades, TheFilesGroupAndItsMissingGradesAreRegistered) {
  BeamMatTable mats;
  mats.GroupName = "鋼材";
  mats.Rec[1].Grade = "SM490";
  mats.Rec[2].Grade = "SS400    一般構造用";
  mats.Rec[3].Grade = "SN400B";  // no grade holds it
  mats.Rec[3].E = 205000;
  mats.Rec[3].BendingStrength = 235;
  mats.Rec[3].ShearStrength = 135;
  mats.Rec[3].Density = 7.8;
  MatGradeTable grades = GradeList();
  // Units N and mm: values back in kgf and mm.
  AdoptFileGrades(mats, grades, UnitFactorsOf({0, 0, 2, 0, 0}));
  EXPECT_EQ(grades.Current, 0);  // the file's group
  EXPECT_EQ(mats.Rec[1].Grade, "SM490    溶接構造用");
  EXPECT_EQ(mats.Rec[2].Grade, "SS400    一般構造用");
  EXPECT_EQ(mats.Rec[4].Grade, "SS400    一般構造用");  // an empty grade text is in every text
  ASSERT_EQ(grades.Groups[0].Grades.size(), 3u);
  const MatGrade& added = grades.Groups[0].Grades[2];
  EXPECT_EQ(added.ListText, "SN400B");
  EXPECT_DOUBLE_EQ(added.E, 205000 / 9.80665);
  EXPECT_DOUBLE_EQ(added.Strengths[2], 235 / 9.80665);
  EXPECT_DOUBLE_EQ(added.Strengths[3], 135 / 9.80665);
  EXPECT_EQ(added.Density, 7.8);
  // Registering again adds nothing: the grade is found now.
  AdoptFileGrades(mats, grades, UnitFactorsOf({0, 0, 2, 0, 0}));
  EXPECT_EQ(grades.Groups[0].Grades.size(), 3u);

  // A group the list lacks leaves the current group, in which the grades
  // are registered.
  BeamMatTable other;
  other.GroupName = "アルミ";
  other.Rec[1].Grade = "A6063";
  MatGradeTable g2 = GradeList();
  AdoptFileGrades(other, g2, UnitFactorsOf({0, 0, 0, 2, 0}));
  EXPECT_EQ(g2.Current, 1);
  ASSERT_EQ(g2.Groups[1].Grades.size(), 2u);
  EXPECT_EQ(g2.Groups[1].Grades[1].ListText, "A6063");
  EXPECT_EQ(other.Rec[2].Grade, "杉");
}

TEST(BeamFileGrades, OlderFilesUseTheFirstGroup) {
  BeamMatTable mats;
  mats.Rec[1].Grade = "SS4";  // contained in a longer text
  mats.Rec[2].Grade = "FC24";
  mats.Rec[19].Grade = "X";   // beyond the version-6 materials
  MatGradeTable grades = GradeList();
  RegisterOldGrades(mats, grades, UnitFactorsOf({0, 0, 0, 0, 0}));
  EXPECT_EQ(mats.Rec[1].Grade, "SS400    一般構造用");
  ASSERT_EQ(grades.Groups[0].Grades.size(), 3u);
  EXPECT_EQ(grades.Groups[0].Grades[2].ListText, "FC24");
  EXPECT_EQ(mats.Rec[19].Grade, "X");
  EXPECT_EQ(grades.Current, 1);

  // The oldest files take a grade's values when the grade text is the
  // same, rounded to the significant digits.
  BeamMatTable oldest;
  oldest.Rec[1].Grade = "SS400    一般構造用";
  oldest.Rec[1].AddedMass = 3;
  oldest.Rec[2].Grade = "SS400";  // only contained: no match
  oldest.Rec[2].E = 1;
  MatchOldestGrades(oldest, GradeList(), UnitFactorsOf({0, 0, 2, 0, 0}), 4, 0);
  EXPECT_EQ(oldest.Rec[1].E, 205900);  // 21000 kgf/mm2 is 205939.65 N/mm2: 4 digits
  EXPECT_EQ(oldest.Rec[1].BendingStrength, 235.4);
  EXPECT_EQ(oldest.Rec[1].ShearStrength, 132.4);
  EXPECT_EQ(oldest.Rec[1].Density, 7.85);
  EXPECT_EQ(oldest.Rec[1].AddedMass, 0);
  EXPECT_EQ(oldest.Rec[2].E, 1);
}

TEST(BeamFileAdoption, TheReadModelReplacesTheDocumentsWhole) {
  testsupport::TempFolder dir("beam_adopt");
  BeamDoc doc;
  doc.Session.Grades = GradeList();
  doc.Session.ResultShown = true;
  doc.View.Picture = {3, 4, 2, 2};
  doc.Session.ClcSet.PrecisionFactor = 16;
  doc.Session.DataChanged = true;
  const std::string path = (dir.Path() / "a.Z6B").string();
  WriteZ6BData(beamtest::FullModel(), {}, path);
  EXPECT_EQ(ReadBeamFileInto(doc.Model, doc.Session, doc.View, path, {}), BeamFileFormat::Z6B);
  EXPECT_EQ(doc.Model.Patterns.Rec[1].Name, "Bolk6_Data");
  EXPECT_EQ(doc.Model.Materials.Rec[200], BeamMaterial{});  // the old model is gone whole
  EXPECT_FALSE(doc.Session.ResultShown);
  EXPECT_TRUE(doc.View.SectionFiguresStale);
  EXPECT_EQ(doc.View.Picture, BeamPictureView{});  // an older layout shows the whole beam
  EXPECT_EQ(doc.Session.ClcSet.PrecisionFactor, 16);  // only the oldest files carry settings
  EXPECT_TRUE(doc.Session.DataChanged);               // the caller's
  EXPECT_EQ(doc.Session.Grades.Groups[0].Grades.size(), 2u + 5u);  // the five grades of materials 1 to 6 it lacked

  // An oldest file's settings are taken.
  BeamFileRead read;
  read.Format = BeamFileFormat::ZN1;
  read.ClcSet = ZN1CalcSettings{2, "高", 8};
  AdoptBeamFile(doc.Model, doc.Session, doc.View, std::move(read), {});
  EXPECT_EQ(doc.Session.ClcSet, (BeamClcSettings{2, "高", 8, 4}));
}

TEST(BeamSaveRules, NoSaveWhileAContinuousCalculationRuns) {
  BeamSession session;
  EXPECT_FALSE(SaveRefusal(session).has_value());
  session.BatchRunning = true;
  const std::optional<platform::MsgShown> refusal = SaveRefusal(session);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->title, "現データ保存");
  EXPECT_NE(refusal->text.find("連続計算"), std::string::npos);
  EXPECT_EQ(refusal->icon, platform::MsgIcon::Warning);
}

}  // namespace
}  // namespace beam
