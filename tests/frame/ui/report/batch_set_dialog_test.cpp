// The settings dialog of the continuous calculation on its own: the pattern
// boxes, the refusals of its start button, the existing-file marks, the
// folder choice with its write test and the summary page.

#include "frame/ui/report/batch_set_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "tests/support/print_refusal.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Looks for the colour in the widget's own style sheet text, so it matches just this spelling,
// with a blank after each comma; a red set through a palette or inherited from a parent would not
// be seen.
bool IsRed(const QWidget* w) { return w->styleSheet().contains("255, 0, 0"); }

// Two countings meet in these tests. Pattern names, kept patterns and result patterns are indexed
// by the pattern number, from 1, while the check boxes count from 0: names_[3] belongs to
// ChkPloadName[2]. Number 2 is left without a name on purpose, so there is a gap between named
// patterns.
class BatchSetDialogTest : public ::testing::Test {
 protected:
  // Gives folders for PDF and CSV but none for bitmaps; the folder tests rely on that difference.
  // The folders are really created, since the dialog looks for existing files in them.
  void SetUp() override {
    doc_.Session.DataBaseName = "frame1";
    names_[1] = "長期";
    names_[3] = "短期X";
    names_[4] = "短期Y";
    fs::create_directories(tmp_.Path() / "pdf");
    fs::create_directories(tmp_.Path() / "csv");
    doc_.Session.Settings.Folders.PdfDir = (tmp_.Path() / "pdf").string();
    doc_.Session.Settings.Folders.CsvDir = (tmp_.Path() / "csv").string();
  }
  // Whatever a test changes in the settings, the names or the session has to be set before this
  // call where it should shape the opening state. The caller owns the dialog as a local, so it is
  // destroyed before the fixture members it was given.
  std::unique_ptr<ContinuousCalculationDialog> Open() {
    return std::make_unique<ContinuousCalculationDialog>(doc_, session_, names_, "", nullptr);
  }

  // Declared first and therefore destroyed last, after the document and the session that hold
  // paths into it.
  testsupport::TempFolder tmp_{"zenk_batchset"};
  FrameDoc doc_;
  BatchSession session_;
  batch::PatternNames names_;
};

// 印刷 ticked with no printer to print on: 連続計算実行 is refused in the
// words of every print command, before any pattern is calculated; the
// dialog stays open with the choice as it was. Without 印刷 the same
// printer is no reason to refuse.
TEST_F(BatchSetDialogTest, APrintWithoutAPrinterIsRefusedWhenTheRunIsStarted) {
  auto set = Open();
  set->ChkOutPut[0]->setChecked(true);
  // The helper receives three callbacks: one to set the printer name, one to start the run, and
  // one to check that the refused start left no result.
  testsupport::ExpectAPrintWithoutAPrinterRefused(
      *set, [this](const std::string& name) { doc_.Session.Settings.PreView.PrinterName = name; },
      [&set] { set->BtnClc->click(); }, [&set] { EXPECT_FALSE(set->Result); });
  // Output 0 is the print and output 1 the PDF. One output has to stay ticked here, so that the
  // start is judged on the printer question alone.
  set->ChkOutPut[0]->setChecked(false);
  set->ChkOutPut[1]->setChecked(true);
  platform::ScriptedMessageBoxes boxes;
  set->BtnClc->click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_TRUE(set->Result);
  EXPECT_FALSE(set->Result->Output(batch::Output::Print));
}

TEST_F(BatchSetDialogTest, NamedPatternsAreTickedAndUnnamedOnesCannotBe) {
  auto set = Open();
  EXPECT_EQ(set->windowTitle(), "連続計算");
  EXPECT_EQ(set->ChkPloadName[0]->text(), "長期");
  EXPECT_TRUE(set->ChkPloadName[0]->isChecked());
  // An unnamed pattern shows its number behind one blank, not padded to a width: box 1 gives " 2"
  // and box 49 gives " 50".
  EXPECT_EQ(set->ChkPloadName[1]->text(), " 2");
  EXPECT_FALSE(set->ChkPloadName[1]->isEnabled());
  EXPECT_EQ(set->ChkPloadName[49]->text(), " 50");
  // Button 1 clears the ticks and button 0 sets them. Clearing first makes the later tick on box 2
  // the work of button 0 and not a remainder of the opening state.
  set->BtnCheck[1]->click();
  for (QCheckBox* box : set->ChkPloadName) EXPECT_FALSE(box->isChecked());
  set->BtnCheck[0]->click();
  EXPECT_TRUE(set->ChkPloadName[2]->isChecked());
  EXPECT_FALSE(set->ChkPloadName[1]->isChecked());  // check-all leaves unnamed ones
  // Without a summary the result page cannot be chosen.
  EXPECT_FALSE(set->SSTab1->isTabEnabled(1));
  EXPECT_EQ(set->SSTab1->currentIndex(), 0);
  EXPECT_TRUE(set->BtnLogOut->isHidden());
  // No printer set-up in this build: the button is offered disabled.
  EXPECT_FALSE(set->BtnPrtSetup->isEnabled());
}

TEST_F(BatchSetDialogTest, NoTickedPatternIsRefusedAndTheDialogStays) {
  auto set = Open();
  set->BtnCheck[1]->click();
  platform::ScriptedMessageBoxes boxes;
  set->BtnClc->click();
  // Fatal on purpose: the lines below index the first box, which would be out of range if none had
  // been shown.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "連続計算実行");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].text, "出力対象の荷重パターン名が選択されていません。");
  EXPECT_FALSE(set->Result);
}

TEST_F(BatchSetDialogTest, ExistingFilesAreMarkedAndOverwritingIsAsked) {
  // The name follows the dialog's own scheme, database name plus pattern name in brackets, so this
  // file counts as an earlier output of pattern 3.
  textfile::WriteTextFile((tmp_.Path() / "csv" / "frame1(短期X).csv").string(), "x");
  // Starts with the PDF ticked and the CSV, index 3, not. The file on disk is a CSV, so no mark
  // may appear until that output is ticked.
  doc_.Session.Settings.BatchSet.ChkOutPut = {0, 1, 0, 0, 0, 0};
  auto set = Open();
  EXPECT_FALSE(IsRed(set->ChkPloadName[2]));  // CSV not ticked yet
  set->ChkOutPut[3]->setChecked(true);
  EXPECT_TRUE(IsRed(set->ChkPloadName[2]));
  EXPECT_FALSE(IsRed(set->ChkPloadName[0]));
  EXPECT_EQ(set->Frame2->title(),
            "連続計算する荷重パターン名をチェック  （赤で表示される荷重パターン名には既存の出力ファイルが存在します）");
  // The same word is inserted into the overwrite question checked further down.
  EXPECT_EQ(set->ExistingKinds(), "CSV");
  // With the number the names are others: no mark.
  set->ChkAddPloadNo->setChecked(true);
  EXPECT_FALSE(IsRed(set->ChkPloadName[2]));
  set->ChkAddPloadNo->setChecked(false);

  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  // Unticks pattern 4, which has no file. This gives the refused start a changed pattern choice,
  // so the test can tell whether it was kept.
  set->ChkPloadName[3]->setChecked(false);
  set->BtnClc->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "赤で表示されている荷重パターン名の既存のCSV出力ファイルを上書きしてもよろしいですか？");
  EXPECT_FALSE(set->Result);
  // The pattern choice was taken over before the question, the outputs not.
  EXPECT_FALSE(session_.KeptPatterns[4]);
  EXPECT_TRUE(session_.KeptPatterns[3]);
  EXPECT_EQ(doc_.Session.Settings.BatchSet.ChkOutPut[3], 0);

  // The same dialog is started again after the refusal, now with a yes. Only this second pass may
  // write the output choice to the settings.
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  set->BtnClc->click();
  ASSERT_TRUE(set->Result);
  EXPECT_TRUE(set->Result->Patterns[1]);
  EXPECT_TRUE(set->Result->Patterns[3]);
  EXPECT_FALSE(set->Result->Patterns[4]);
  EXPECT_TRUE(set->Result->Output(batch::Output::Csv));
  // Patterns 1, 3 and 4 are named and 4 was unticked, which leaves 2.
  EXPECT_EQ(set->Result->PatternCount(), 2);
  EXPECT_EQ(doc_.Session.Settings.BatchSet.ChkOutPut, (std::array<std::int16_t, 6>{0, 1, 0, 1, 0, 0}));
}

TEST_F(BatchSetDialogTest, SameNamesForceTheNumberWithoutChangingTheKeptChoice) {
  // Patterns 3 and 4 now share a name and would both write to the same file, for example
  // frame1(短期X).csv; the number keeps them apart.
  names_[4] = "短期X";
  session_.KeptAddNumber = false;
  auto set = Open();
  EXPECT_TRUE(set->ChkAddPloadNo->isChecked());
  EXPECT_FALSE(set->ChkAddPloadNo->isEnabled());
  EXPECT_EQ(set->LblAddPloadNo->text(), "荷重パターン番号を付加して出力(同名有)");
  EXPECT_TRUE(IsRed(set->LblAddPloadNo));
  platform::ScriptedMessageBoxes boxes;
  set->BtnClc->click();
  ASSERT_TRUE(set->Result);
  // The forced number reaches the run through the result, while the session keeps the user's own
  // false for a model without equal names.
  EXPECT_TRUE(set->Result->AddNumber);
  EXPECT_FALSE(session_.KeptAddNumber);
}

TEST_F(BatchSetDialogTest, FoldersDecideWhichOutputsCanBeTicked) {
  doc_.Session.Settings.OptionSet.ChkExcelNotDsp = 1;
  // Every output is stored as ticked, so an unticked box after opening can only come from the
  // dialog's own rules.
  doc_.Session.Settings.BatchSet.ChkOutPut = {1, 1, 1, 1, 1, 1};
  auto set = Open();
  EXPECT_TRUE(set->ChkOutPut[1]->isEnabled());
  // The path is read through ShownPath and not from the label's text, because a long path is
  // shortened on the label.
  EXPECT_EQ(platform::ShownPath(set->LblOutPath[0]), doc_.Session.Settings.Folders.PdfDir);
  EXPECT_EQ(set->LblOutPath[0]->toolTip().toStdString(), doc_.Session.Settings.Folders.PdfDir);
  EXPECT_FALSE(set->ChkOutPut[2]->isEnabled());  // no bitmap folder
  EXPECT_FALSE(set->ChkOutPut[4]->isEnabled());
  // Hidden and unticked while the spreadsheet buttons are hidden.
  EXPECT_TRUE(set->ChkOutPut[5]->isHidden());
  EXPECT_FALSE(set->ChkOutPut[5]->isChecked());
}

TEST_F(BatchSetDialogTest, AFolderThatCannotBeWrittenIsRefused) {
  auto set = Open();
  const std::string before = doc_.Session.Settings.Folders.BmpDir;
  // This folder is never created, so the write test must fail there.
  const std::string missing = (tmp_.Path() / "nowhere").string();
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath(missing);
    platform::ScriptedMessageBoxes boxes;
    set->BtnSelectFolder[1]->click();
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].kind, platform::FileDialogKind::Folder);
    EXPECT_EQ(files.Requests()[0].title, "BMP出力先を選択してください。");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "フォルダチェック");
    EXPECT_EQ(boxes.Shown()[0].text, missing + "には書き込みできません．");
    // A refused folder must leave the setting as it was, not empty it.
    EXPECT_EQ(doc_.Session.Settings.Folders.BmpDir, before);
  }
  {
    // A folder longer than the label: shown shortened in its middle, whole
    // in its tip.
    const std::string bmp = (tmp_.Path() / std::string(60, 'b') / "bmp").string();
    fs::create_directories(bmp);
    platform::ScriptedFileDialogs files;
    // The trailing slash is dropped before the path is stored: the setting, the label and the tip
    // are all compared with the path without it.
    files.QueuePath(bmp + "/");
    platform::ScriptedMessageBoxes boxes;
    set->BtnSelectFolder[1]->click();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(doc_.Session.Settings.Folders.BmpDir, bmp);
    QLabel* label = set->LblOutPath[1];
    EXPECT_EQ(platform::ShownPath(label), bmp);
    EXPECT_EQ(label->toolTip().toStdString(), bmp);
    // Measured with the label's own font against its inner width, so the check holds whatever font
    // the machine uses.
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_TRUE(label->text().contains(QChar(0x2026)) && label->text().endsWith("/bmp")) << label->text().toStdString();
    EXPECT_TRUE(fs::is_empty(bmp));  // the write test left nothing behind
    // Disabled at opening, it stays so for this opening.
    EXPECT_FALSE(set->ChkOutPut[2]->isEnabled());
  }
}

TEST_F(BatchSetDialogTest, AfterARunItOpensOnTheSummaryWithTheKeptChoice) {
  doc_.Model.Batch.Flag = 1;
  // Row 0 holds the headings and row n the values of pattern n. Its first cell is empty; the
  // dialog fills in "No" and the row numbers itself.
  doc_.Model.Batch.Texts[0] = {"", "荷重パターン名", "変位(mm)", "曲げ応力", "せん断応力", "圧縮軸力(N)", "引張軸力(N)",
                         "総反力(N)"};
  doc_.Model.Batch.Texts[3] = {"", "短期X", " 1.2", " 3", " 4", " 5", "-6", " 7"};
  // One kept pattern is enough to replace the default of ticking all named ones, so pattern 1
  // opens unticked although it has a name.
  session_.KeptPatterns[3] = true;
  auto set = Open();
  EXPECT_EQ(set->SSTab1->currentIndex(), 1);
  EXPECT_FALSE(set->BtnLogOut->isHidden());
  // A reference to the live model, so the width read after the reset button is the new one.
  const platform::FlexGridModel& grid = set->GridBatchRes->Model();
  EXPECT_EQ(grid.TextMatrix(0, 0), "No");
  EXPECT_EQ(grid.TextMatrix(0, 2), "変位(mm)");
  EXPECT_EQ(grid.TextMatrix(3, 0), " 3");
  EXPECT_EQ(grid.TextMatrix(3, 1), "短期X");
  EXPECT_EQ(grid.TextMatrix(3, 7), " 7");
  EXPECT_EQ(grid.TextMatrix(1, 1), "");
  EXPECT_EQ(grid.ColWidth(7), 1200);
  EXPECT_FALSE(set->ChkPloadName[0]->isChecked());
  EXPECT_TRUE(set->ChkPloadName[2]->isChecked());
  set->BtnColWidReset->click();
  EXPECT_EQ(grid.ColWidth(7), 1000);
  set->BtnCancel[1]->click();
  // Closing without a run still stores the column widths in the session.
  EXPECT_EQ(session_.KeptWidths[7], 1000);
  EXPECT_FALSE(set->Result);
}

TEST_F(BatchSetDialogTest, ALogThatCannotBeWrittenSaysSoAndTheDialogStays) {
  doc_.Model.Batch.Flag = 1;
  // The proposed log name takes the part before the dot, then the run stamp: plan.2024 gives
  // plan_Batch240305140709.
  doc_.Session.DataBaseName = "plan.2024";
  session_.RunStamp = "240305140709";
  auto set = Open();
  // A widget that was never shown reports itself as not visible, so without this the closing check
  // could not tell an open dialog from a closed one.
  set->show();
  platform::ScriptedFileDialogs files;
  // The parent folder does not exist, which makes the save fail on any platform.
  files.QueuePath((tmp_.Path() / "missing" / "x.log").string());
  platform::ScriptedMessageBoxes boxes;
  set->BtnLogOut->click();
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].fileName, "plan_Batch240305140709");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "連続計算ログの保存に失敗しました．");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_TRUE(set->isVisible());
  // The title keeps its own ending for the names of later runs.
  EXPECT_EQ(doc_.Session.DataBaseName, "plan.2024");
}

}  // namespace
}  // namespace frame
