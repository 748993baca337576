// The commands of the beam window around its pages: the result grid's
// copy, font size and column-width templates; UNDO and REDO of the page
// shown; the unit settings; the calculation history.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "beam/shell/clc_set_form.h"
#include "beam/ui/dialogs/clc_set_dialog.h"
#include "common/ui/calc_settings_dialog.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

// Each cell holds its row digit followed by its column digit, so the expected text shows which
// cells were taken: "21" is row 2, column 1. Row 0 is the heading and leads the text whatever rows
// are chosen. Both ends of the range are included, tabs part the cells and every row, the last
// too, ends in CR LF.
TEST(BolkResultRowsTextTest, HeaderAndTheSelectedRowsInEitherOrder) {
  platform::FlexGridModel grid("GridRes");
  grid.SetCols(3);
  grid.SetRows(4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
  }
  EXPECT_EQ(SelectedRowsText(grid, 2, 3), "00\t01\t02\r\n20\t21\t22\r\n30\t31\t32\r\n");
  EXPECT_EQ(SelectedRowsText(grid, 3, 2), SelectedRowsText(grid, 2, 3)) << "dragged upwards";
  EXPECT_EQ(SelectedRowsText(grid, 1, 1), "00\t01\t02\r\n10\t11\t12\r\n");
}

class BolkWindowCommandsTest : public BolkWindowTest {
 protected:
  // The scripted message boxes last only for the click, which runs the calculation to its end
  // before it returns. A failed ASSERT_TRUE here leaves this helper alone; the calling test runs
  // on with the failure recorded.
  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
};

TEST_F(BolkWindowCommandsTest, CopyOfTheSelectedRowsNeedsMoreThanOneCell) {
  ASSERT_TRUE(StartOnSample());
  Calculate();
  platform::FlexGridModel& grid = window_->Results().GridModel();
  // A known text on the clipboard lets the refused copy be told from one that put something there.
  platform::Clipboard::SetText("before");
  grid.SetCurrentCell(2, 0);
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Menus().mnuResCopy->trigger();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "コピー");
    EXPECT_EQ(boxes.Shown()[0].text, "先にコピーしたい行を選択してください。");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(platform::Clipboard::GetText(), "before");
  }
  // Rows chosen within one column are copied whole, every column with them.
  grid.SetRowSel(4);
  platform::ScriptedMessageBoxes boxes;
  window_->Menus().mnuResCopy->trigger();
  EXPECT_TRUE(boxes.Shown().empty());
  const std::string copied = platform::Clipboard::GetText();
  EXPECT_EQ(copied, SelectedRowsText(grid, 2, 4));
  const std::string firstRow = copied.substr(0, copied.find("\r\n"));
  // Eleven tabs part twelve cells. The count is taken on the heading line, cut off before its CR
  // LF.
  EXPECT_EQ(std::count(firstRow.begin(), firstRow.end(), '\t'), 11) << "twelve columns";
  // Widening the selection to the last column, index 11, must give the same text, since the rows
  // alone decide what is copied.
  grid.SetColSel(11);
  window_->Menus().mnuResCopy->trigger();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(platform::Clipboard::GetText(), copied);
}

TEST_F(BolkWindowCommandsTest, FontSizeOptionsSetTheFixedPitchFaceOfTheGrid) {
  ASSERT_TRUE(StartOnSample());
  ResultPage& page = window_->Results();
  const double points[] = {9, 10, 11};
  // Index 0 comes last so that it is chosen after another size. A radio button that is already
  // checked emits no toggled signal, so setting it again would exercise nothing.
  for (int i : {1, 2, 0}) {
    SCOPED_TRACE(i);
    page.OptResFontSize[static_cast<std::size_t>(i)]->setChecked(true);
    EXPECT_EQ(page.FontSizeIndex(), i);
    const QFont font = page.GridRes->font();
    // Qt tries the families in list order, so the first is the preferred face and IPAGothic serves
    // where that one is not installed.
    EXPECT_EQ(font.families().value(0), "ＭＳ ゴシック");
    EXPECT_TRUE(font.families().contains("IPAGothic"));
    // The pixel size is the converted point size rounded to the nearest whole pixel. At 15 twips a
    // pixel, the scale of the fixture's screen size, 10 points are 200 twips or 13.33 pixels,
    // giving 13, and 11 points are 14.67, giving 15.
    EXPECT_EQ(font.pixelSize(), static_cast<int>(std::lround(platform::PointsToPixels(points[i]))));
  }
}

TEST_F(BolkWindowCommandsTest, ColumnWidthTemplatesSaveReadAndReset) {
  ASSERT_TRUE(StartOnSample());
  Calculate();  // the result page is available
  fs::create_directories(window_->TemplateFolder());
  ResultPage& page = window_->Results();
  EXPECT_FALSE(page.OptResColRead[2]->isEnabled()) << "no template 3 yet";
  ResultColumnWidths mine = kDefaultResultColumnWidths;
  mine[5] = 2000;
  page.SetColumnWidths(mine);
  page.OptResFontSize[1]->setChecked(true);
  {
    platform::ScriptedMessageBoxes boxes;
    // The controls count from 0 and the template files from 1, so index 2 stands for template 3
    // throughout. With its title still empty, the save ends in a single message.
    page.BtnTplResColSave[2]->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "保存するテンプレートのタイトルが未入力です．");
  }
  page.TxtTplResColCom[2]->setText("広い反力");
  {
    platform::ScriptedMessageBoxes boxes;
    // The answer is queued before the click because the save asks its question and finishes within
    // click().
    boxes.QueueAnswer(platform::MsgAnswer::Ok);
    page.BtnTplResColSave[2]->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "カラム幅テンプレート保存");
  }
  EXPECT_TRUE(fs::exists(ResultColumnTemplatePath(window_->TemplateFolder(), 3)));
  EXPECT_TRUE(page.OptResColRead[2]->isEnabled());
  EXPECT_TRUE(page.OptResColRead[2]->isChecked());

  // The reset also releases the chosen template option. Without that, checking it again below
  // would be no change and the template would not be read a second time.
  page.BtnColWid->click();
  EXPECT_EQ(page.ColumnWidths(), kDefaultResultColumnWidths);
  EXPECT_EQ(page.FontSizeIndex(), 0);
  EXPECT_FALSE(page.OptResColRead[2]->isChecked());

  page.OptResColRead[2]->setChecked(true);
  EXPECT_EQ(page.ColumnWidths(), mine);
  EXPECT_EQ(page.FontSizeIndex(), 1);
}

TEST_F(BolkWindowCommandsTest, UndoAndRedoOfThePageShown) {
  platform::ScriptedModalDialogs dialogs;
  // The chooser opens inside Start(), so its answer has to be queued first.
  dialogs.Queue(PressStartButton(0));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start());
  EXPECT_FALSE(window_->Bar().BtnUndoRedo[0]->isEnabled());
  window_->ShowMainPage(2);
  ASSERT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled());
  window_->Bar().BtnUndoRedo[0]->click();
  // Undo goes back to the page shown before, 0, not to the neighbouring page 1.
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_FALSE(window_->Bar().BtnUndoRedo[0]->isEnabled());
  ASSERT_TRUE(window_->Bar().BtnUndoRedo[1]->isEnabled());
  window_->Bar().BtnUndoRedo[1]->click();
  EXPECT_EQ(window_->TabMain->currentIndex(), 2);
  EXPECT_FALSE(window_->Bar().BtnUndoRedo[1]->isEnabled());
}

TEST_F(BolkWindowCommandsTest, UnitSettingsConvertTheModelAndTheHeadingsFollow) {
  ASSERT_TRUE(StartOnSample());
  const double spring = doc_->Model.Nodes.Rec[4].SpringK;  // kN/m
  const double x = doc_->Model.Nodes.Rec[2].X;
  // Cancel changes nothing.
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) { static_cast<ui::CalcSettingsDialog&>(d).BtnCancel->click(); });
    window_->Menus().MnuClcConfig->trigger();
    EXPECT_EQ(doc_->Model.Units.Force, 3);
  }
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& dialog = static_cast<ui::CalcSettingsDialog&>(d);
    dialog.List("ComboTanLoad")->setCurrentIndex(2);  // N
    dialog.BtnOK->click();
  });
  platform::ScriptedMessageBoxes boxes;
  window_->Menus().MnuClcConfig->trigger();
  EXPECT_EQ(doc_->Model.Units.Force, 2);
  // The force unit goes from kN to N, so a spring of 50 kN/m becomes 50000 N/m, while the
  // coordinate, a length, stays as it was. The tolerance is relative: 0.00005 for that example.
  EXPECT_NEAR(doc_->Model.Nodes.Rec[4].SpringK, spring * 1000, 1e-9 * spring * 1000);
  EXPECT_DOUBLE_EQ(doc_->Model.Nodes.Rec[2].X, x);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(window_->Results().GridModel().TextMatrix(0, 5), "支持点反力(N)");
}

TEST_F(BolkWindowCommandsTest, HistoryRestoresTheChosenCopyAndNothingWithoutAChoice) {
  ASSERT_TRUE(StartOnSample());
  // Both the automatic history and the changed mark are set before calculating, since the copy is
  // left only under these conditions.
  doc_->Session.Settings.History.AutoSave = 1;
  doc_->Session.DataChanged = true;
  doc_->Model.Info.Title = "計算した版";
  Calculate();
  // The calculation of changed data left a copy in the work folder.
  int copies = 0;
  for (const auto& e : fs::directory_iterator(doc_->Session.Paths.WorkDir)) {
    // rfind with position 0 tests only the start of the name, so this counts files by prefix and
    // extension and passes over whatever else the work folder holds.
    if (e.path().filename().string().rfind("Bolk12_", 0) == 0 && e.path().extension() == ".ct$") ++copies;
  }
  ASSERT_EQ(copies, 1);
  // The title now differs from the one in the copy, so the title alone shows whether a restore
  // took place.
  doc_->Model.Info.Title = "後で変えた";

  // Nothing chosen: nothing read, the changes stay marked.
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::No);  // do not save first
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) {
      // Index -1 is a combo box's state of no selection.
      d.findChild<QComboBox*>("ComboRestore")->setCurrentIndex(-1);
      d.findChild<QPushButton*>("BtnOK(0)")->click();
    });
    window_->Menus().MnuDataRestore->trigger();
    EXPECT_EQ(doc_->Model.Info.Title, "後で変えた");
    EXPECT_TRUE(doc_->Session.DataChanged);
    EXPECT_EQ(Caption(), "はりの計算 - [sample.ZB12]");
  }
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  platform::ScriptedModalDialogs dialogs;
  std::string entry;
  dialogs.Queue([&](QDialog& d) {
    auto* list = d.findChild<QComboBox*>("ComboRestore");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentIndex(0);
    // The entry's text is taken while the dialog is open, because the window caption checked
    // afterwards is built from it.
    entry = list->currentText().toStdString();
    d.findChild<QPushButton*>("BtnOK(0)")->click();
  });
  window_->Menus().MnuDataRestore->trigger();
  EXPECT_EQ(doc_->Model.Info.Title, "計算した版");
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(Caption(), "はりの計算 - [復元データ" + entry + "]");
  EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), SamplePath()) << "the file and its lock stay";
}

}  // namespace
}  // namespace beam
