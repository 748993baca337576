// The beam template editor's values: shown from the template in force or
// read from a file's cells, applied with halves to even, stored for a save
// into the cells that the template applies from again, and the enabling
// and sample layout the omit switches leave.

#include "beam/report/template_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "beam/report/beam_template.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// Each test gets its own folder, cells and template, all built from a copy of the shipped
// Default.ZSB, so a test may edit cells_ or save a new file without touching the source tree or
// another test.
class TemplateEditorTest : public ::testing::Test {
 protected:
  TemplateEditorTest() {
    std::ifstream in(testsupport::SourceDir() + "/beam/program_files/Template/Default.ZSB", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines((tmp_.Path() / "Default.ZSB").string(), textfile::SplitLines(text));
    // An EXPECT, since the ASSERT macros return from their function and cannot be used in a
    // constructor. A set result is a refusal, so false means loaded.
    EXPECT_FALSE(LoadBeamTemplate(Folder(), "Default.ZSB", cells_));
    ApplyBeamTemplate(cells_, "Default.ZSB", cells_.Cell(1, 2), tpl_);
  }
  report::OutTemplateFolder Folder() const { return BeamOutTemplateFolder(tmp_.Path().string()); }

  // Declared first so that the folder exists before the constructor body writes the template into
  // it.
  testsupport::TempFolder tmp_{"beam_tpl_editor"};
  BeamTemplateCells cells_;
  BeamOutTemplate tpl_;
};

TEST_F(TemplateEditorTest, ShownValuesApplyBackUnchangedAndSavedValuesReadBack) {
  const BeamTemplateEditorValues shown = EditorValuesOf(tpl_, cells_);
  EXPECT_EQ(shown.Title, "標準");
  EXPECT_EQ(shown.Comments[0], "全ての表を出力する標準のテンプレート");
  EXPECT_EQ(shown.Widths[11].size(), 12u);
  // Starts as a copy of the template in force, so any value that the round trip through the
  // editor's texts alters shows up as a difference.
  BeamOutTemplate applied = tpl_;
  ASSERT_FALSE(ApplyEditorValues(shown, applied));
  EXPECT_EQ(applied, tpl_);

  // Every value changed, saved, read back and applied gives the same.
  BeamTemplateEditorValues edited = shown;
  edited.Title = "私の";
  edited.Comments = {"一", "二"};
  edited.NotOutPut = {true, false, true, false, true, false, true, true, false, true, false};
  edited.NotOutKomoku = {false, true, false, true, false, true, false, true};
  for (int i = 0; i < 8; ++i) edited.Komoku[static_cast<std::size_t>(i)] = "見出し" + std::to_string(i);
  edited.OutMat = true;
  edited.NotOutPut2 = {true, true, false};
  edited.Level = {"60", "70"};
  edited.Mark = {"◆", "◎"};
  edited.Colour1On = true;
  edited.Colour1 = {"1", "2", "3"};
  edited.Colour2 = {"4", "5", "6"};
  for (int t = 1; t <= 12; ++t) {
    for (std::size_t k = 0; k < edited.Widths[static_cast<std::size_t>(t)].size(); ++k) {
      // Each width is the table's number plus the column's index, as 12, 13, 14 for table 12, so a
      // width stored one column off reads back wrong.
      edited.Widths[static_cast<std::size_t>(t)][k] = std::to_string(t + static_cast<int>(k));
    }
  }
  // Stored over a copy of the loaded cells, so that cells the editor does not write, such as the
  // tag checked at the end, go into the saved file too.
  BeamTemplateCells cells = cells_;
  StoreEditorValues(edited, cells);
  ASSERT_FALSE(SaveBeamTemplate(Folder(), "Mine.ZSB", cells));
  BeamTemplateCells read;
  ASSERT_FALSE(LoadBeamTemplate(Folder(), "Mine.ZSB", read));
  EXPECT_EQ(EditorValuesFromCells(read), edited);
  BeamOutTemplate fromFile;
  ApplyBeamTemplate(read, "Mine.ZSB", read.Cell(1, 2), fromFile);
  // Starts from an empty template, not from tpl_, so a value that the file sets and the editor's
  // apply leaves out is not hidden by an earlier one.
  BeamOutTemplate fromEditor;
  ASSERT_FALSE(ApplyEditorValues(edited, fromEditor));
  // ApplyEditorValues is given no file name, while ApplyBeamTemplate is, so the name is filled in
  // by hand before the two are compared.
  fromEditor.TemplateFile = "Mine.ZSB";
  EXPECT_EQ(fromFile, fromEditor);
  EXPECT_EQ(read.Cell(1, 4), "BOLK12") << "the tag stays as read";
}

TEST_F(TemplateEditorTest, ReadShowsTheCellsNumberAndApplyRoundsIt) {
  // Column k of a table, counted from 0 in Widths, is cell k + 2 of the table's line and ColW
  // index k + 1.
  cells_.Cell(BeamWidthLine(2), 2) = "1.5";
  cells_.Cell(BeamWidthLine(2), 3) = "";
  cells_.Cell(BeamWidthLine(2), 4) = "2.5";
  const BeamTemplateEditorValues v = EditorValuesFromCells(cells_);
  EXPECT_EQ(v.Widths[2][0], "1.5");
  // An empty cell is shown as "0", so values read from a file can be applied even where a width is
  // missing.
  EXPECT_EQ(v.Widths[2][1], "0");
  BeamOutTemplate t = tpl_;
  ASSERT_FALSE(ApplyEditorValues(v, t));
  EXPECT_EQ(t.ColW[2][1], 2);
  EXPECT_EQ(t.ColW[2][2], 0);
  // 1.5 gives 2 under either rule for halves; only 2.5, which would give 3 if rounded away from
  // zero, tells them apart.
  EXPECT_EQ(t.ColW[2][3], 2) << "halves to even";

  BeamTemplateEditorValues bad = v;
  // An empty text in the editor is refused, unlike an empty cell in a file. The fault sits in
  // table 11, behind the changed widths of table 2, so applying tables before all are checked
  // could leave a half-changed template.
  bad.Widths[11][3] = "";
  BeamOutTemplate untouched = tpl_;
  const std::optional<std::string> refused = ApplyEditorValues(bad, untouched);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("カラム幅"), std::string::npos);
  EXPECT_EQ(untouched, tpl_) << "nothing applied";
  // A well-formed number is refused as well when it is too large for a width.
  bad.Widths[11][3] = "40000";
  EXPECT_TRUE(ApplyEditorValues(bad, untouched));
}

TEST_F(TemplateEditorTest, OmitSwitchesDisableTheirRowsAndTheLayoutSkipsHiddenColumns) {
  BeamTemplateEditorValues v = EditorValuesOf(tpl_, cells_);
  v.Widths[11] = {"10", "14", "16", "17", "17", "17", "17", "17", "13", "17", "17", "13"};
  BeamTemplateEditorState s = EditorStateOf(v);
  EXPECT_EQ(s.Positions[11][0], "0");
  // A position is the sum of the shown widths before the column, so the first one is 0.
  EXPECT_EQ(s.Positions[11][9], "138");  // 10+14+16+17*5+13
  v.NotOutPut[7] = true;  // the safety factors left out
  s = EditorStateOf(v);
  EXPECT_FALSE(s.ColumnShown[11][8]);
  EXPECT_FALSE(s.ColumnShown[11][11]);
  // 138 less the 13 of column 8. Column 11 is hidden too but lies to the right, so it takes
  // nothing off this position.
  EXPECT_EQ(s.Positions[11][9], "125") << "the hidden σ safety column's width is not counted";
  // The section left out and taken back in: the safety columns stay hidden.
  v.NotOutPut[6] = true;
  s = EditorStateOf(v);
  EXPECT_FALSE(s.ResultOptionsEnabled);
  EXPECT_FALSE(s.ColumnShown[11][0]);
  EXPECT_FALSE(s.HeadingEnabled[6]);
  v.NotOutPut[6] = false;
  // Switch 7 is still set, and the state is worked out from the values alone, so only the columns
  // that switch 6 had hidden come back.
  s = EditorStateOf(v);
  EXPECT_TRUE(s.ColumnShown[11][0]);
  EXPECT_FALSE(s.ColumnShown[11][8]);
  EXPECT_FALSE(s.ColumnShown[11][11]);
  // The level and mark boxes follow their switches.
  v.NotOutPut2 = {false, true, false};
  s = EditorStateOf(v);
  EXPECT_FALSE(s.LevelEnabled[0]);
  EXPECT_TRUE(s.LevelEnabled[1]);
  EXPECT_TRUE(s.MarkEnabled[0]);
  EXPECT_FALSE(s.MarkEnabled[1]);
  // The remarks: the page's switch disables the other two and the widths.
  v.NotOutPut[8] = true;
  s = EditorStateOf(v);
  EXPECT_FALSE(s.RemarkSwitchesEnabled);
  EXPECT_FALSE(s.ColumnShown[12][0]);
  // Cleared before the next switch is set, so that the hidden column 1 below is the work of switch
  // 9 alone.
  v.NotOutPut[8] = false;
  v.NotOutPut[9] = true;
  s = EditorStateOf(v);
  EXPECT_TRUE(s.RemarkSwitchesEnabled);
  EXPECT_FALSE(s.ColumnShown[12][1]);
  // A heading switched off disables its box only.
  v.NotOutKomoku[0] = true;
  s = EditorStateOf(v);
  EXPECT_TRUE(s.HeadingEnabled[0]);
  EXPECT_FALSE(s.KomokuEnabled[0]);
}

}  // namespace
}  // namespace beam
