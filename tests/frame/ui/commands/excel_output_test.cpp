// The spreadsheet commands of the started window: the paste buttons beside
// the tables and output 8 write the workbook into the work folder and
// "open" it (a recorder stands in for the desktop); the workbook is read
// back from its XML parts and by openpyxl.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>
#include <vector>

#include "common/xlsx/sheet_book.h"
#include "frame/input/grid_refill.h"
#include "frame/input/table_copy.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/common/xlsx/xlsx_read_back.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Drives the spreadsheet output of the started window and compares the workbooks it writes, cell
// by cell, with the tab-separated text they were made from. The main fixture builds a two-node
// model, fixes the paste cells and puts in its own page builder, so that the expected text is
// known beforehand. A test sets up its recorders, gives the command, takes the workbook's path
// from what the desktop was asked to open, reads that file back and hands its sheets to
// ExpectTextAt. The scripted desktop, dialogs and message boxes must exist before the command they
// are to catch or answer.
constexpr char kInstallFailure[] =
    "エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．";

// Every field of a tab-separated text is in the sheet from `at` on: number
// texts as numbers of the same value, every other text as a string cell
// holding the text; empty fields hold nothing.
void ExpectTextAt(const testsupport::XlsxSheet& sheet, const std::string& text, xlsx::SheetCellPos at) {
  // SheetBook splits the text into cells placed from `at` on, so the loop below walks exactly the
  // cells the file must hold, and the offset is already part of each position.
  xlsx::SheetBook expected;
  expected.PasteText(0, at, text);
  std::size_t found = 0;
  for (const auto& [pos, value] : expected.Sheets()[0].Cells) {
    std::string name;
    // Column letters count from 1 and have no zero digit, hence the c - 1. Col 0 gives c = 1 and
    // "A"; Col 27 gives c = 28, first 'B' and then, with c = 27 / 26 = 1, 'A' in front: "AB".
    for (int c = pos.Col + 1; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    name += std::to_string(pos.Row + 1);
    const auto cell = sheet.Cells.find(name);
    // ASSERT leaves this function at the first missing cell, before the iterator is dereferenced.
    // The calling test itself goes on.
    ASSERT_NE(cell, sheet.Cells.end()) << name << " " << value;
    // openpyxl, a reader of its own, finds the same value.
    const auto read = sheet.Openpyxl.find(name);
    ASSERT_NE(read, sheet.Openpyxl.end()) << name;
    double number = 0;
    // Numbers are compared by value and not as text, since the same number may be spelled
    // differently in the copy and in the file.
    if (xlsx::SheetNumber(value, number)) {
      EXPECT_EQ(cell->second.first, 'n') << name;
      EXPECT_DOUBLE_EQ(std::stod(cell->second.second), number) << name;
      EXPECT_DOUBLE_EQ(std::stod(read->second), number) << name;
    } else {
      // Kind and text are compared together, so a text that was stored as a number or a formula
      // fails even when it looks the same.
      EXPECT_EQ(cell->second, (std::pair<char, std::string>{'s', value})) << name;
      EXPECT_EQ(read->second, value) << name;
    }
    ++found;
  }
  // Every expected cell was found under a name of its own, so equal counts mean that the sheet
  // holds nothing besides them.
  EXPECT_EQ(sheet.Cells.size(), found) << "no other cells";
  // Without this an empty text against an empty sheet would pass with nothing compared.
  EXPECT_GT(found, 0u);
}

// The size dialog answered with a size in pixels, ticking "do not paste" when asked.
platform::ScriptedModalDialogs::Action PictureSize(int w, int h, bool noPicture = false) {
  // The values are captured by copy because the action runs later, when the dialog opens and
  // PictureSize has long returned. The cast holds only if the next dialog to open is the size
  // dialog.
  return [w, h, noPicture](QDialog& d) {
    auto& size = static_cast<BmpSizeSet&>(d);
    size.OptBmpMode[1]->click();
    size.TxtW->setText(QString::number(w));
    size.TxtH->setText(QString::number(h));
    if (noPicture) size.ChkNotExlPaste->setChecked(true);
    // The click on OK comes last, as it ends the dialog with whatever has been entered by then.
    size.BtnOK->click();
  };
}

// Common ground of the paste tests: each starts with sheets being added to one workbook and with
// the picture pasted along with the text. A test that needs it otherwise changes the option before
// it gives the command.
class ExcelOutput : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    NodeTable& nodes = doc_->Model.Model.Nodes;
    nodes.Count = 2;
    // Records count from 1; index 0 is not a node.
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    // The last field looks like a formula on purpose: it has to reach the sheet as text.
    nodes.Rec[2] = {0, 0, 2000, "自由", 5, "=A1"};
    doc_->Model.Model.Elems.Count = 1;
    doc_->Model.Model.Elems.Rec[1] = {1, 2, 1, 0};
    doc_->Model.Model.Patterns.Current = 1;
    doc_->Model.Model.Patterns.Rec[1].Name = "長期";
    doc_->Model.Model.Patterns.Rec[2].Name = "X:地震";
    // The copies are built from the grids as well as the model, so the grids are refilled once the
    // tables stand.
    RefillInputGrids(doc_->Model, doc_->Session.Settings, doc_->View.Grids, doc_->View.MatRowCaptions, RefillView{});
    doc_->Session.Settings.OptionSet.ChkExcelSameBook = 1;
    doc_->Session.Settings.OptionSet.ChkExlImgPaste = 1;
    doc_->Session.Settings.OptionSet.ResCell = "A1";
    // With a picture the text goes to BmpSizeSet.ResCell, A3, and the picture to H3. Without one
    // the text goes to OptionSet.ResCell instead, which is why the two cells differ here.
    doc_->Session.Settings.BmpSizeSet.ImgCell = "H3";
    doc_->Session.Settings.BmpSizeSet.ResCell = "A3";
    // The page on screen, as the page builders will give it.
    PageBuilders builders;
    // The builder appends to the text it is given and reads the current pattern at each call, so
    // the page follows Patterns.Current from one output to the next.
    builders.FullReport = [this](std::string& text, bool) { text += PageText(); };
    window_->Outputs().SetPageBuilders(builders);
  }

  std::string PageText() const {
    return "計算結果\t" + doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name + "\r\n節点\tδ(mm)\r\n  1\t 0.125\r\n";
  }

  void PressPasteButton(int index) {
    auto* button = qobject_cast<QPushButton*>(window_->Control("BtnCopyExcel(" + std::to_string(index) + ")"));
    ASSERT_NE(button, nullptr);
    // QAbstractButton::click() does nothing on a disabled button, so the press would otherwise
    // depend on the state the window left it in.
    button->setEnabled(true);
    button->click();
  }
};

// Each press writes a file of its own, holding all the sheets so far: the first has Sheet1 and
// Sheet2, the second has Sheet3 as well. Sheet1 stays empty, and the sheet added last is the
// active one.
TEST_F(ExcelOutput, PasteButtonsAddASheetPerPressToTheKeptWorkbookAndOpenIt) {
  doc_->Model.Model.Materials.Rec[1].Name = "=A1";
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  PressPasteButton(0);
  PressPasteButton(15);
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(desktop.Opened().size(), 2u);
  EXPECT_EQ(std::filesystem::path(desktop.Opened()[0]).parent_path(), std::filesystem::path(WorkDir()));
  EXPECT_NE(desktop.Opened()[0], desktop.Opened()[1]) << "the workbook on show is not written over";
  EXPECT_EQ(platform::Clipboard::GetText(), TableCopyText(doc_->Model, doc_->View.Grids, 15))
      << "the copy is on the clipboard too";

  const auto first = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(first.size(), 2u);
  const auto second = testsupport::ReadXlsxSheets(desktop.Opened()[1]);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].Name, "Sheet1");
  EXPECT_TRUE(second[0].Cells.empty());
  EXPECT_EQ(second[1].Name, "Sheet2");
  EXPECT_EQ(second[2].Name, "Sheet3");
  EXPECT_TRUE(second[2].Active);
  ExpectTextAt(second[1], TableCopyText(doc_->Model, doc_->View.Grids, 0), xlsx::SheetCellPos{});
  ExpectTextAt(second[2], TableCopyText(doc_->Model, doc_->View.Grids, 15), xlsx::SheetCellPos{});
  // The material name "=A1" is a string cell, as openpyxl reads it too.
  ASSERT_NE(TableCopyText(doc_->Model, doc_->View.Grids, 15).find("\t=A1"), std::string::npos);
  // It is enough that one cell reads "=A1"; the loop after this one makes sure that no cell of the
  // sheet is a formula.
  bool formulaText = false;
  for (const auto& [cell, value] : second[2].Openpyxl) formulaText = formulaText || value == "=A1";
  EXPECT_TRUE(formulaText);
  for (const auto& [cell, value] : second[2].Cells) EXPECT_NE(value.first, 'f') << cell;
}

TEST_F(ExcelOutput, WithoutAddedSheetsEveryPressStartsANewWorkbookOnItsFirstSheet) {
  doc_->Session.Settings.OptionSet.ChkExcelSameBook = 0;
  platform::ScriptedDesktop desktop;
  PressPasteButton(0);
  PressPasteButton(1);
  ASSERT_EQ(desktop.Opened().size(), 2u);
  // Tables 0 and 1 were pressed in that order, so i is both the number of the opened file and the
  // table it must hold.
  for (std::size_t i = 0; i < 2; ++i) {
    const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[i]);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Name, "Sheet1");
    ExpectTextAt(sheets[0], TableCopyText(doc_->Model, doc_->View.Grids, static_cast<int>(i)), xlsx::SheetCellPos{});
  }
}

TEST_F(ExcelOutput, OutputEightPastesThePageAndThePictureAtTheCellsOfTheSizeDialog) {
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  // One queued action answers one dialog. It has to be queued before the output, because a dialog
  // that finds the queue empty is cancelled.
  dialogs.Queue(PictureSize(320, 200));
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(8);
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(sheets.size(), 2u);
  // The sheet name is made of the sheet's number, the pattern's number padded to three places and
  // the pattern's name: "Sheet2_" + "  1" + " 長期".
  EXPECT_EQ(sheets[1].Name, "Sheet2_  1 長期");
  // Positions count from 0, so A3 is row 2, column 0.
  ExpectTextAt(sheets[1], PageText(), xlsx::SheetCellPos{2, 0});
  EXPECT_EQ(sheets[1].Pictures, std::vector<std::string>{"H3"});
  EXPECT_EQ(platform::Clipboard::GetText(), PageText());

  // The next output asks again and adds a sheet to the same workbook.
  doc_->Model.Model.Patterns.Current = 2;
  dialogs.Queue(PictureSize(320, 200));
  window_->Outputs().BtnOutPut_Click(8);
  ASSERT_EQ(desktop.Opened().size(), 2u);
  const auto again = testsupport::ReadXlsxSheets(desktop.Opened()[1]);
  ASSERT_EQ(again.size(), 3u);
  // A sheet name may not contain a colon, so "X:地震" becomes "X_地震".
  EXPECT_EQ(again[2].Name, "Sheet3_  2 X_地震");
  EXPECT_EQ(dialogs.PendingActions(), 0u);
}

TEST_F(ExcelOutput, CancellingTheSizeDialogWritesNothing) {
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;  // nothing queued: cancelled
  platform::ScriptedMessageBoxes boxes;
  EXPECT_FALSE(window_->Outputs().OutPutExcel());
  EXPECT_TRUE(desktop.Opened().empty());
  EXPECT_TRUE(boxes.Shown().empty());
  std::size_t workbooks = 0;
  // The folder itself is searched, since a workbook that was written but not opened would leave no
  // trace in the desktop's record.
  for (const auto& entry : std::filesystem::directory_iterator(WorkDir())) {
    workbooks += entry.path().extension() == ".xlsx" ? 1 : 0;
  }
  EXPECT_EQ(workbooks, 0u);
}

TEST_F(ExcelOutput, TickingNoPictureInTheDialogPastesTheTextAtTheOptionsCellFromThenOn) {
  doc_->Session.Settings.OptionSet.ResCell = "B2";
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PictureSize(320, 200, true));
  window_->Outputs().BtnOutPut_Click(8);
  // The queue is empty now. If the dialog were asked for again it would be cancelled, and only one
  // workbook would have been opened.
  window_->Outputs().BtnOutPut_Click(8);  // no dialog any more
  ASSERT_EQ(desktop.Opened().size(), 2u);
  const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[1]);
  ASSERT_EQ(sheets.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    // B2 is row 1, column 1: the cell of the options, not A3 of the size dialog's settings.
    ExpectTextAt(sheets[i], PageText(), xlsx::SheetCellPos{1, 1});
    EXPECT_TRUE(sheets[i].Pictures.empty());
  }
  EXPECT_EQ(sheets[2].Name, "Sheet3_  1 長期");
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExlImgPaste, 0);
}

TEST_F(ExcelOutput, ABatchRunFillsOneNewWorkbookWithASheetPerPatternAndOpensItAtTheEnd) {
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;  // nothing is asked
  platform::ScriptedMessageBoxes boxes;    // nor shown
  // An earlier output's workbook is not used by the run.
  doc_->Session.Settings.OptionSet.ChkExlImgPaste = 0;
  // With the picture switched off this output needs no dialog, so it leaves a kept workbook behind
  // without anything queued.
  window_->Outputs().BtnOutPut_Click(8);
  ASSERT_EQ(desktop.Opened().size(), 1u);

  // The picture at the size of the settings.
  doc_->Session.Settings.OptionSet.ChkExlImgPaste = 1;
  BmpSizeSettings& size = doc_->Session.Settings.BmpSizeSet;
  size.OptBmpMode = 1;
  size.TxtW = 160;
  size.TxtH = 100;
  for (int step = 1; step <= 2; ++step) {
    // The page text and the sheet name both follow the current pattern, so it is set before the
    // step.
    doc_->Model.Model.Patterns.Current = step;
    window_->Outputs().ExcelBatchStep(step);
  }
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(desktop.Opened().size(), 1u) << "nothing opened during the run";
  window_->Outputs().OpenExcelOutput();
  ASSERT_EQ(desktop.Opened().size(), 2u);
  const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[1]);
  // Three sheets are the empty first one and one for each step; the sheet of the earlier output
  // would make a fourth.
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[1].Name, "Sheet2_  1 長期");
  EXPECT_EQ(sheets[2].Name, "Sheet3_  2 X_地震");
  EXPECT_EQ(sheets[1].Pictures, std::vector<std::string>{"H3"});
  EXPECT_EQ(sheets[2].Pictures, std::vector<std::string>{"H3"});
  ExpectTextAt(sheets[2], PageText(), xlsx::SheetCellPos{2, 0});

  // A new run starts a new workbook; a failure is thrown, not shown.
  window_->Outputs().ExcelBatchStep(1);
  window_->Outputs().OpenExcelOutput();
  ASSERT_EQ(desktop.Opened().size(), 3u);
  // Two sheets, the empty one and one step: opening the workbook ended the run before.
  EXPECT_EQ(testsupport::ReadXlsxSheets(desktop.Opened()[2]).size(), 2u);
  doc_->Session.Paths.WorkDir = WorkDir() + "/missing";
  EXPECT_THROW(window_->Outputs().ExcelBatchStep(2), std::exception);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ExcelOutput, AWorkbookThatCannotBeWrittenOrOpenedIsReportedOnce) {
  platform::ScriptedDesktop desktop;
  {
    // No work folder to write into: both attempts fail, one message.
    const std::string workDir = doc_->Session.Paths.WorkDir;
    doc_->Session.Paths.WorkDir = WorkDir() + "/missing/folder";
    platform::ScriptedMessageBoxes boxes;
    PressPasteButton(0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
    EXPECT_EQ(boxes.Shown()[0].text, kInstallFailure);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_TRUE(desktop.Opened().empty());
    // The folder is put back so that the next two presses can write their files.
    doc_->Session.Paths.WorkDir = workDir;
  }
  {
    // The desktop refuses the file: the file is written, and the message
    // says so and names it.
    desktop.SetResult(false);
    platform::ScriptedMessageBoxes boxes;
    PressPasteButton(0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The recorder notes a file even when it refuses it, which gives the message below its
    // expected path.
    ASSERT_EQ(desktop.Opened().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "貼り付けたブックは次のファイルに書き込みましたが、デスクトップでこのファイルを開けませんでした．\r\n" +
                  desktop.Opened()[0] + "\r\nこのファイルを表計算ソフトで開いてください．");
    EXPECT_TRUE(std::filesystem::exists(desktop.Opened()[0]));
  }
  {
    // No spreadsheet program at all: the desktop is not asked, and the
    // message says so and names the workbook written.
    desktop.SetResult(true);
    desktop.SetHasProgram(false);
    platform::ScriptedMessageBoxes boxes;
    // The desktop is shared with the block above and already holds its file, so only a change of
    // the count tells.
    const std::size_t opened = desktop.Opened().size();
    PressPasteButton(0);
    EXPECT_EQ(desktop.Opened().size(), opened);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
    const std::string lead = "ブックを開く表計算ソフトが見つからないため、貼り付けたブックを開けませんでした．\r\n"
                             "ブックは次のファイルに保存されています：\r\n";
    // The search is pinned to position 0, so the message must begin with the lead, and what
    // follows it is the path alone.
    ASSERT_EQ(boxes.Shown()[0].text.rfind(lead, 0), 0u) << boxes.Shown()[0].text;
    EXPECT_TRUE(std::filesystem::is_regular_file(boxes.Shown()[0].text.substr(lead.size())));
  }
}

// The sample model's tables, and its page with the picture, read back by
// openpyxl into the cells of the tab-separated copies.
class ExcelOutputSample : public StartedWindowTest {};

TEST_F(ExcelOutputSample, EveryCellOfTheSampleModelsTablesReadsBack) {
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  doc_->Session.Settings.OptionSet.ChkExcelSameBook = 1;
  doc_->Session.Settings.OptionSet.ChkExlImgPaste = 1;
  const std::string page = TableCopyText(doc_->Model, doc_->View.Grids, 1) + TableCopyText(doc_->Model, doc_->View.Grids, 15);
  PageBuilders builders;
  // The page is captured by reference and so has to outlive each output made through this builder;
  // it is a local of the whole test.
  builders.FullReport = [&page](std::string& text, bool) { text += page; };
  window_->Outputs().SetPageBuilders(builders);
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  const std::vector<int> tables{0, 1, 2, 3, 10, 13, 15, 18};
  for (const int index : tables) window_->Outputs().BtnCopyExcel_Click(index);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PictureSize(640, 400));
  window_->Outputs().BtnOutPut_Click(8);
  for (const auto& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;
  ASSERT_EQ(desktop.Opened().size(), tables.size() + 1);
  // The workbook of the last paste button holds the sheets of all eight presses behind the empty
  // first one, nine in all, so sheet i + 1 belongs to tables[i].
  const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[tables.size() - 1]);
  ASSERT_EQ(sheets.size(), tables.size() + 1);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(tables[i]);
    ExpectTextAt(sheets[i + 1], TableCopyText(doc_->Model, doc_->View.Grids, tables[i]), xlsx::SheetCellPos{});
  }
  const auto output = testsupport::ReadXlsxSheets(desktop.Opened().back());
  // Output 8 keeps a workbook apart from that of the paste buttons: after eight presses it still
  // begins with an empty sheet and its own.
  ASSERT_EQ(output.size(), 2u);
  ExpectTextAt(output[1], page, xlsx::SheetCellPos{2, 0});
  EXPECT_EQ(output[1].Pictures, std::vector<std::string>{"H3"});
}

}  // namespace
}  // namespace frame
