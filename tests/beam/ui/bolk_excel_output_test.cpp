// The beam window's spreadsheet outputs, each workbook read back from its
// XML parts and by openpyxl: the whole calculation data of the pattern
// (numbers as numbers, texts as strings, no formulas) at the options' cell,
// or, with the picture option, the bitmap size dialog in its spreadsheet
// form first and the beam's picture at its cell with the data at the cell
// beside a picture; the dialog's Cancel writes nothing and its "no picture"
// turns the option off; the continuous calculation asks at its first
// pattern only. The table buttons BtnCopyExcel(0..4) paste their table's
// text at the first cell of a workbook of their own. A failure is reported
// once.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <sstream>

#include "beam/export/clip_data.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/common/xlsx/xlsx_read_back.h"

namespace beam {
namespace {

using picture_settings::BmpSizeSet;

// The size dialog answered with a width in pixels and the two cells, or
// with "エクセルに画像は貼り付けない" ticked.
platform::ScriptedModalDialogs::Action SheetPicture(int width, int imgColumn, int imgRow, int resColumn, int resRow,
                                                    bool noPicture = false) {
  return [=](QDialog& d) {
    auto& size = dynamic_cast<BmpSizeSet&>(d);
    EXPECT_EQ(size.windowTitle(), "エクセル貼付け画像サイズ設定");
    size.OptBmpMode[1]->click();
    size.TxtW->setText(QString::number(width));
    size.ComboImgCol->setCurrentIndex(imgColumn);
    size.TxtImgRow->setText(QString::number(imgRow));
    size.ComboResCol->setCurrentIndex(resColumn);
    size.TxtResRow->setText(QString::number(resRow));
    if (noPicture) size.ChkNotExlPaste->setChecked(true);
    size.BtnOK->click();
  };
}

// The width and height of each picture file of the workbook, read from the
// PNG headers by Python's zip reader.
std::vector<std::pair<int, int>> PictureSizes(const std::string& path) {
  QProcess reader;
  reader.start("/usr/bin/python3",
               {"-c",
                "import struct, sys, zipfile\n"
                "z = zipfile.ZipFile(sys.argv[1])\n"
                "for n in sorted(z.namelist()):\n"
                "    if n.startswith('xl/media/'):\n"
                "        print(*struct.unpack('>II', z.read(n)[16:24]))\n",
                QString::fromStdString(path)});
  EXPECT_TRUE(reader.waitForFinished(60000));
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  std::vector<std::pair<int, int>> sizes;
  for (int w = 0, h = 0; out >> w >> h;) sizes.emplace_back(w, h);
  return sizes;
}

class BolkExcelOutputTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(window_->Bar().BtnExcelOut->isEnabled());
  }
  // The sheet that holds the text "計算タイトル", and that cell.
  static std::string TitleCell(const testsupport::XlsxSheet& sheet) {
    for (const auto& [cell, value] : sheet.Cells) {
      if (value.second == "計算タイトル") return cell;
    }
    return {};
  }
};

TEST_F(BolkExcelOutputTest, TheWorkbookHoldsTheDataWithNumbersAsNumbers) {
  doc_->Session.Settings.Options.ChkExcelSameBook = 0;  // the first sheet, as a new workbook
  doc_->Session.Settings.Options.ChkExlImgPaste = 0;    // no picture: the data at the options' cell
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  window_->Bar().BtnExcelOut->click();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_TRUE(dialogs.Shown().empty()) << "nothing asked without the picture";
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const std::vector<testsupport::XlsxSheet> sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(sheets.size(), 1u);
  const auto& cells = sheets[0].Cells;
  EXPECT_EQ(cells.at("A1"), (std::pair<char, std::string>{'s', "計算タイトル"}));
  EXPECT_EQ(cells.at("B1").second, doc_->Model.Info.Title);
  EXPECT_TRUE(sheets[0].Pictures.empty());
  // The general data's node count is a number cell.
  bool count = false;
  for (const auto& [cell, value] : cells) {
    if (value.second == "総節点数") {
      const std::string next = std::string(1, static_cast<char>(cell[0] + 1)) + cell.substr(1);
      EXPECT_EQ(cells.at(next).first, 'n') << next;
      EXPECT_EQ(std::stod(cells.at(next).second), doc_->Model.Results.RowCount);
      count = true;
    }
    EXPECT_NE(value.first, 'f') << "no formula: " << cell;
  }
  EXPECT_TRUE(count);
  EXPECT_EQ(sheets[0].Openpyxl.at("A1"), "計算タイトル");
}

TEST_F(BolkExcelOutputTest, ThePictureStandsAtItsCellAndTheDataAtTheCellBesideIt) {
  ASSERT_EQ(doc_->Session.Settings.Options.ChkExlImgPaste, 1) << "the option is on at start";
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(SheetPicture(800, 2, 4, 0, 20));  // the picture at C4, the data at A20
  window_->Bar().BtnExcelOut->click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(doc_->Session.Settings.BmpSize.ImgCell, "C4");
  EXPECT_EQ(doc_->Session.Settings.BmpSize.ResCell, "A20");
  // The workbook kept between outputs: the output's own sheet, named after
  // the pattern, behind the first.
  const std::vector<testsupport::XlsxSheet> sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].Name, "Sheet2_  1 " + doc_->Model.Patterns.Rec[1].Name);
  EXPECT_EQ(sheets[1].Pictures, std::vector<std::string>{"C4"});
  EXPECT_EQ(TitleCell(sheets[1]), "A20");
  EXPECT_EQ(sheets[1].Openpyxl.at("A20"), "計算タイトル");
  // 800 pixels wide, the height the width / 4.1638.
  EXPECT_EQ(PictureSizes(desktop.Opened()[0]), (std::vector<std::pair<int, int>>{{800, 192}}));
}

TEST_F(BolkExcelOutputTest, CancellingTheSizeDialogWritesNothing) {
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;  // nothing queued: cancelled
  window_->Bar().BtnExcelOut->click();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(desktop.Opened().empty());
  EXPECT_TRUE(boxes.Shown().empty());
  for (const auto& entry : fs::directory_iterator(doc_->Session.Paths.WorkDir)) {
    EXPECT_NE(entry.path().extension(), ".xlsx") << entry.path();
  }
  EXPECT_EQ(doc_->Session.Settings.Options.ChkExlImgPaste, 1);
}

TEST_F(BolkExcelOutputTest, NoPictureInTheDialogPastesTheDataAtTheOptionsCellFromThenOn) {
  doc_->Session.Settings.Options.ResCell = "B2";
  doc_->Session.Settings.Options.ChkExcelSameBook = 0;
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(SheetPicture(800, 2, 4, 0, 20, true));
  window_->Bar().BtnExcelOut->click();
  window_->Bar().BtnExcelOut->click();  // no dialog any more
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(doc_->Session.Settings.Options.ChkExlImgPaste, 0);
  ASSERT_EQ(desktop.Opened().size(), 2u);
  for (const std::string& path : desktop.Opened()) {
    const std::vector<testsupport::XlsxSheet> sheets = testsupport::ReadXlsxSheets(path);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(TitleCell(sheets[0]), "B2");
    EXPECT_TRUE(sheets[0].Pictures.empty());
  }
}

TEST_F(BolkExcelOutputTest, AContinuousCalculationAsksForThePictureAtItsFirstPatternOnly) {
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(SheetPicture(640, 7, 3, 0, 18));  // H3, A18
  window_->Outputs().BatchSpreadsheet(1);
  window_->Outputs().BatchSpreadsheet(2);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(desktop.Opened().empty()) << "nothing opened during the run";
  window_->Outputs().OpenBatchSpreadsheet();
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const std::vector<testsupport::XlsxSheet> sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(sheets.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(sheets[i].Pictures, std::vector<std::string>{"H3"});
    EXPECT_EQ(TitleCell(sheets[i]), "A18");
  }
  // (The file keeps one copy of a picture that two sheets show.)
  const std::vector<std::pair<int, int>> pictures = PictureSizes(desktop.Opened()[0]);
  ASSERT_FALSE(pictures.empty());
  for (const auto& size : pictures) EXPECT_EQ(size, (std::pair<int, int>{640, 154}));
  // A new run that cancels the dialog writes no sheet for its first pattern.
  window_->Outputs().BatchSpreadsheet(1);
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BolkExcelOutputTest, EachTableButtonPastesItsTableAtTheFirstCell) {
  doc_->Session.Settings.Options.ChkExcelSameBook = 0;
  const BeamOutputView view = window_->Outputs().View();
  for (int i = 0; i < OutputCommands::kCopyExcelButtons; ++i) {
    SCOPED_TRACE(i);
    QPushButton* button = window_->Outputs().BtnCopyExcel[static_cast<std::size_t>(i)];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName().toStdString(), "BtnCopyExcel(" + std::to_string(i) + ")");
    platform::ScriptedDesktop desktop;
    platform::ScriptedMessageBoxes boxes;
    window_->Control("BtnCopyExcel(" + std::to_string(i) + ")")->setEnabled(true);
    button->click();
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_EQ(desktop.Opened().size(), 1u);
    const std::string text = MakeClipData(i, doc_->Model, view, doc_->Session.OutTemplate);
    EXPECT_EQ(platform::Clipboard::GetText(), text);
    const std::vector<testsupport::XlsxSheet> sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
    ASSERT_EQ(sheets.size(), 1u);
    // The text's first cell at A1, its first cell of the second row at A2.
    const std::string first = text.substr(0, text.find_first_of("\t\r"));
    EXPECT_EQ(sheets[0].Openpyxl.at("A1"), first);
    EXPECT_TRUE(sheets[0].Pictures.empty());
  }
  // The option that hides the spreadsheet output hides the buttons of the
  // nodes, the moving conditions and the results.
  doc_->Session.Settings.Options.ChkExcelNotDsp = 1;
  window_->ShowExcelButtons();
  for (int i = 0; i < OutputCommands::kCopyExcelButtons; ++i) {
    EXPECT_EQ(window_->Outputs().BtnCopyExcel[static_cast<std::size_t>(i)]->isHidden(), i <= 2) << i;
  }
}

// The copy button of an input table and its spreadsheet button put one
// text on the clipboard, the one its paste reads back, with the stored
// values in full where the grid shows them rounded.
TEST_F(BolkExcelOutputTest, AnInputTablesCopyAndItsSpreadsheetCopyAreOneText) {
  doc_->Model.Nodes.Rec[2].X = 3.123456789;
  doc_->Model.MoveNodes.Rec[1].SpringK = 7;  // left from a spring support: the grid shows none
  window_->DspGridNode();
  for (const int i : {0, 1, 3, 4}) {
    SCOPED_TRACE(i);
    platform::Clipboard::SetText("");
    {
      platform::ScriptedMessageBoxes boxes;
      auto* copy = qobject_cast<QPushButton*>(window_->Control("BtnClipCopy(" + std::to_string(i) + ")"));
      ASSERT_NE(copy, nullptr);
      copy->click();
      EXPECT_EQ(boxes.Shown().size(), i == 4 ? 0u : 1u);
    }
    const std::string copied = platform::Clipboard::GetText();
    EXPECT_FALSE(copied.empty());
    platform::ScriptedDesktop desktop;
    platform::ScriptedMessageBoxes boxes;
    window_->Control("BtnCopyExcel(" + std::to_string(i) + ")")->setEnabled(true);
    window_->Outputs().BtnCopyExcel[static_cast<std::size_t>(i)]->click();
    EXPECT_EQ(platform::Clipboard::GetText(), copied);
  }
  platform::ScriptedMessageBoxes boxes;
  window_->Input().Nodes().BtnClipCopy_Click();
  EXPECT_NE(platform::Clipboard::GetText().find("\t 3.123456789\t"), std::string::npos);
  window_->Input().Moves().BtnClipCopy_Click();
  EXPECT_NE(platform::Clipboard::GetText().find("m1\t 1\t 0\t 1.5\t自由\t\t"), std::string::npos)
      << platform::Clipboard::GetText();
}

TEST_F(BolkExcelOutputTest, AWorkbookThatCannotBeWrittenIsReportedOnce) {
  doc_->Session.Settings.Options.ChkExlImgPaste = 0;
  doc_->Session.Paths.WorkDir = (Root() / "no" / "such" / "folder").string();
  platform::ScriptedDesktop desktop;
  for (const char* button : {"BtnExcelOut", "BtnCopyExcel(3)"}) {
    platform::ScriptedMessageBoxes boxes;
    window_->Control(button)->setEnabled(true);
    qobject_cast<QPushButton*>(window_->Control(button))->click();
    ASSERT_EQ(boxes.Shown().size(), 1u) << button;
    EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
  }
  EXPECT_TRUE(desktop.Opened().empty());
}

}  // namespace
}  // namespace beam
