/*
 * Drives the column-base spring dialog through ShowTyuuKyaku with scripted modal actions and
 * checks what comes back and what lands on disk. Run opens the dialog once, lets the action work
 * its boxes and buttons, and returns the choice, which stays empty unless an OK button was
 * clicked. The dialog reads its inputs from TyuuKyaku.def when it opens, recomputes Kb as the
 * boxes change and writes the file on OK, so later openings in a test depend on earlier ones. The
 * spreadsheet tests also script the message boxes and the desktop, which must exist before the
 * button is clicked.
 */
#include "frame/ui/tyuukyaku_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/common/xlsx/xlsx_read_back.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Seven values in the order of TxtInputData: E, nt, bA, dt, dc, R, Lb, with a CRLF after each one.
// They give Kb = E·nt·bA·(dt+dc)²/(R·Lb)/10⁶ = 206000·3·452·305²/(2·500)/10⁶ = 25985.2314.
const std::string kDefaultFile = "206000\r\n3\r\n452\r\n180\r\n125\r\n2\r\n500\r\n";

class TyuuKyakuTest : public ::testing::Test {
 protected:
  TyuuKyakuTest() : work_("tyuukyaku") {
    inputs_.WorkDir = work_.Path().string();
  }

  // The static_cast is unchecked, so the first dialog to open must be the spring dialog. The count
  // of one shown dialog catches an opening that never happened.
  std::optional<KbChoice> Run(const std::function<void(ColumnBaseSpringDialog&)>& action) {
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) { action(static_cast<ColumnBaseSpringDialog&>(d)); });
    const std::optional<KbChoice> result = ShowTyuuKyaku(inputs_, nullptr);
    EXPECT_EQ(script.Shown().size(), 1u);
    return result;
  }

  // Sends the event straight to the box, so it does not matter which widget has the focus.
  static void Key(QLineEdit* box, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(box, &press);
  }
  // The key code is 0 and the character travels in the event's text, so the boxes have to filter
  // by text for these tests to pass.
  static void Type(QLineEdit* box, const QString& keys) {
    for (QChar ch : keys) Key(box, 0, Qt::NoModifier, QString(ch));
  }
  static bool OkEnabled(const ColumnBaseSpringDialog& d) {
    return d.BtnOK[0]->isEnabled() && d.BtnOK[1]->isEnabled() && d.BtnOK[2]->isEnabled();
  }
  // Not the negation of OkEnabled: with the three buttons in mixed states both return false, so
  // either check fails on a partial update.
  static bool OkDisabled(const ColumnBaseSpringDialog& d) {
    return !d.BtnOK[0]->isEnabled() && !d.BtnOK[1]->isEnabled() && !d.BtnOK[2]->isEnabled();
  }

  // Built from the temporary folder, not from inputs_.WorkDir, so it still names the original
  // place after a test redirects WorkDir.
  fs::path File() const { return work_.Path() / "TyuuKyaku.def"; }
  // Binary mode keeps the CRLF pairs visible to the comparison. A file that does not exist reads
  // as an empty string.
  std::string Bytes() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testsupport::TempFolder work_;
  KbDialogInputs inputs_;
};

TEST_F(TyuuKyakuTest, ResultButtonsReturnTheWholeKbAndRememberTheInputs) {
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Without the removal, the file left by the previous button would satisfy the Bytes check even
    // if this button wrote nothing.
    fs::remove(File());
    const std::optional<KbChoice> choice = Run([&](ColumnBaseSpringDialog& d) {
      EXPECT_EQ(d.windowTitle(), "露出型柱脚の回転バネ定数の計算");
      EXPECT_FALSE(d.Choice);
      EXPECT_EQ(d.LblKb->text(), "25985");
      EXPECT_TRUE(OkEnabled(d));
      d.BtnOK[k]->click();
    });
    ASSERT_TRUE(choice);
    // The buttons map to consecutive enum values from 1, so reordering BtnOK or KbAxes breaks the
    // pairing.
    EXPECT_EQ(choice->Axes, static_cast<KbAxes>(k + 1));
    EXPECT_NEAR(choice->Kb, 25985.2314, 1e-9);  // not the 25985 shown
    EXPECT_EQ(Bytes(), kDefaultFile);
  }

  // Changed inputs confirmed with a button come back at the next opening.
  const std::optional<KbChoice> changed = Run([&](ColumnBaseSpringDialog& d) {
    d.TxtInputData[3]->setText("200.50");
    d.TxtInputData[1]->setText("4");
    d.BtnOK[0]->click();
  });
  EXPECT_EQ(Bytes(), "206000\r\n4\r\n452\r\n200.50\r\n125\r\n2\r\n500\r\n");
  // 325.5 is dt + dc = 200.5 + 125. The result is 39460.958712, which the label of the next
  // opening shows as 39460: the fraction is dropped, not rounded.
  const double kb = 325.5 * 325.5 * (4.0 * 206000 * 452) / 2 / 500 / 1000000;
  ASSERT_TRUE(changed);
  EXPECT_DOUBLE_EQ(changed->Kb, kb);

  // Cancel keeps neither the inputs nor a value.
  EXPECT_FALSE(Run([&](ColumnBaseSpringDialog& d) {
    // The file keeps the text as typed, 200.50, while the reopened box shows the number read from
    // it, 200.5.
    EXPECT_EQ(d.TxtInputData[3]->text(), "200.5");
    EXPECT_EQ(d.LblKb->text(), "39460");
    d.TxtInputData[0]->setText("1");
    d.BtnCancel->click();
  }));
  EXPECT_EQ(Bytes(), "206000\r\n4\r\n452\r\n200.50\r\n125\r\n2\r\n500\r\n");
}

TEST_F(TyuuKyakuTest, NoResultDisablesTheButtons) {
  const std::optional<KbChoice> choice = Run([&](ColumnBaseSpringDialog& d) {
    d.TxtInputData[5]->clear();  // R
    EXPECT_EQ(d.LblKb->text(), "");
    EXPECT_TRUE(OkDisabled(d));
    d.TxtInputData[5]->setText("2");
    EXPECT_TRUE(OkEnabled(d));
    // A zero result counts as no result, just like the blank R above: the label empties and the
    // buttons go off.
    d.TxtInputData[0]->setText("0");  // E: Kb = 0
    EXPECT_EQ(d.LblKb->text(), "");
    EXPECT_TRUE(OkDisabled(d));
  });
  EXPECT_FALSE(choice);
  // Editing the boxes alone writes nothing.
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(TyuuKyakuTest, KeysOfTheInputBoxes) {
  const std::optional<KbChoice> choice = Run([&](ColumnBaseSpringDialog& d) {
    QLineEdit* count = d.TxtInputData[1];
    count->clear();
    Type(count, "1.5a");
    EXPECT_EQ(count->text(), "15");  // the bolt count takes no point
    QLineEdit* length = d.TxtInputData[6];
    length->clear();
    // The second point and the minus sign are refused, while the first point is accepted, unlike
    // in the count box.
    Type(length, "1.5.-");
    EXPECT_EQ(length->text(), "1.5");

    Key(length, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(d.focusWidget(), d.TxtInputData[0]);  // from the last box to the first
    Key(d.TxtInputData[2], Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(d.focusWidget(), d.TxtInputData[3]);

    // Ctrl+C and Ctrl+V arrive with control characters 3 and 22 as their text, so a filter that
    // admits just digits and the point would swallow them.
    Key(d.TxtInputData[0], Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_EQ(platform::Clipboard::GetText(), "206000");
    platform::Clipboard::SetText("12345");
    // With the cursor after the first digit of 125, a plain insertion would give 11234525.
    d.TxtInputData[4]->setCursorPosition(1);
    Key(d.TxtInputData[4], Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(d.TxtInputData[4]->text(), "12345");  // the whole text replaced
  });
  EXPECT_FALSE(choice);  // Enter did not press a button
}

TEST_F(TyuuKyakuTest, DamagedOrUnwritableSettingsDoNotStopTheCalculator) {
  // Two lines of the seven. The temporary stream closes at the end of this statement, so the
  // content is on disk before the dialog opens.
  std::ofstream(File(), std::ios::binary) << "206000\r\n3\r\n";
  Run([&](ColumnBaseSpringDialog& d) {
    EXPECT_EQ(d.TxtInputData[6]->text(), "500");
    EXPECT_EQ(d.LblKb->text(), "25985");
  });
  EXPECT_EQ(Bytes(), "206000\r\n3\r\n");  // left as it was

  // The folder does not exist, so the settings cannot be saved; the button must still hand back
  // its value.
  inputs_.WorkDir = (work_.Path() / "missing").string();
  const std::optional<KbChoice> choice = Run([&](ColumnBaseSpringDialog& d) { d.BtnOK[2]->click(); });
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Axes, KbAxes::AboutY);
  EXPECT_NEAR(choice->Kb, 25985.2314, 1e-9);
}

// The spreadsheet button asks first; on OK the conditions go onto the
// clipboard and into a new workbook in the work folder (the text from A1
// on, the illustration at D2), which the desktop opens; a workbook that
// cannot be written is reported as the other spreadsheet outputs report it.
TEST_F(TyuuKyakuTest, SpreadsheetOutputPutsTheConditionsOnTheClipboardAndIntoAWorkbook) {
  inputs_.DataFileName = "柱脚.ZS12";
  // A spreadsheet would take text with a leading equals sign for a formula, which is what the B3
  // checks rely on.
  inputs_.Title = "=事務所棟";
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  // Answers are used up in order: Cancel goes to the first click, OK to the second.
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  platform::Clipboard::SetText("before");
  const std::optional<KbChoice> choice = Run([&](ColumnBaseSpringDialog& d) {
    d.BtnExlOut->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(platform::Clipboard::GetText(), "before") << "Cancel writes nothing";
    EXPECT_TRUE(desktop.Opened().empty());
    d.BtnExlOut->click();
  });
  EXPECT_FALSE(choice);
  ASSERT_EQ(boxes.Shown().size(), 2u) << "no failure reported";
  EXPECT_EQ(boxes.Shown()[0].title, "計算条件エクセル出力");
  EXPECT_EQ(boxes.Shown()[0].text, "柱脚の計算条件をエクセルに出力よろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::OkCancel);

  // The clipboard: the conditions, one line each, the value last.
  const std::string text = platform::Clipboard::GetText();
  std::vector<std::string> lines;
  // Splits at CRLF and keeps the piece after the last one, so a trailing line end would show up as
  // a seventeenth, empty line.
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 16u) << text;
  const std::vector<std::string> expected{"露出型柱脚の回転バネ定数の計算",
                                          "ファイル名\t柱脚.ZS12",
                                          "出力コメント\t=事務所棟",
                                          lines[3],
                                          "",
                                          "入力データ",
                                          "E (N/mm2)\t206000",
                                          "nt\t3",
                                          "bA (mm2)\t452",
                                          "dt (mm)\t180",
                                          "dc (mm)\t125",
                                          "R\t2",
                                          "Lb (mm)\t500",
                                          "",
                                          "回転バネ定数",
                                          "Kb(N･mm/rad)\t25985231400"};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  EXPECT_NE(text.substr(text.size() - 2), "\r\n") << "no line end after the value";
  EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(lines[3].substr(lines[3].find('\t') + 1)),
                                    "yyyy/MM/dd H:mm:ss")
                  .isValid())
      << lines[3];

  // The workbook the desktop opened holds the same text from A1 on and the
  // illustration at D2.
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(fs::path(desktop.Opened()[0]).parent_path(), work_.Path());
  const auto sheets = testsupport::ReadXlsxSheets(desktop.Opened()[0]);
  ASSERT_EQ(sheets.size(), 1u);
  const testsupport::XlsxSheet& sheet = sheets[0];
  using Cell = std::pair<char, std::string>;
  // The pair is the cell's type letter and its content: 's' for the text cells and 'n' for the
  // numeric ones.
  EXPECT_EQ(sheet.Cells.at("A1"), (Cell{'s', "露出型柱脚の回転バネ定数の計算"}));
  EXPECT_EQ(sheet.Cells.at("B2"), (Cell{'s', "柱脚.ZS12"}));
  EXPECT_EQ(sheet.Cells.at("B3"), (Cell{'s', "=事務所棟"})) << "a title is never a formula";
  EXPECT_EQ(sheet.Openpyxl.at("B3"), "=事務所棟");
  EXPECT_EQ(sheet.Cells.at("A7"), (Cell{'s', "E (N/mm2)"}));
  EXPECT_EQ(sheet.Cells.at("B7").first, 'n');
  EXPECT_DOUBLE_EQ(std::stod(sheet.Cells.at("B7").second), 206000);
  EXPECT_EQ(sheet.Cells.at("A16"), (Cell{'s', "Kb(N･mm/rad)"}));
  // The output is in N･mm/rad, 10⁶ times the value the dialog returns: 25985.2314 becomes
  // 25985231400.
  EXPECT_DOUBLE_EQ(std::stod(sheet.Cells.at("B16").second), 25985231400.0);
  EXPECT_DOUBLE_EQ(std::stod(sheet.Openpyxl.at("B16")), 25985231400.0);
  // The 16 lines include two blank ones, which make no cells: 14 cells in column A plus 11 values
  // in column B.
  EXPECT_EQ(sheet.Cells.size(), 25u) << "no other cells";
  EXPECT_EQ(sheet.Pictures, std::vector<std::string>{"D2"});
}

TEST_F(TyuuKyakuTest, SpreadsheetOutputThatCannotBeWrittenIsReported) {
  inputs_.WorkDir = (work_.Path() / "missing").string();
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Run([&](ColumnBaseSpringDialog& d) { d.BtnExlOut->click(); });
  // The question comes first and the failure report second; the size must hold before index 1 is
  // read.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "エクセルへ貼り付け");
  EXPECT_EQ(boxes.Shown()[1].text,
            "エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．");
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Warning);
  EXPECT_TRUE(desktop.Opened().empty());
}

}  // namespace
}  // namespace frame
