// The beam window's output menu entries enabled with the current
// pattern's results as its buttons are; its CSV output: enabled with the
// current pattern's results, written where the save dialog says with the completion question
// that can open it, nothing on Cancel, and the failure message when the
// file cannot be written.

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "beam/ui/bar/command_bar.h"
#include "beam/ui/bar/menu_bar.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/qt/modal.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "platform/qt/desktop.h"
#include "common/ui/written_file_open.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkOutputCommandsTest : public BolkWindowTest {
 protected:
  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
};

TEST_F(BolkOutputCommandsTest, TheOutputMenuEntriesFollowTheResultsAndTheCadProgram) {
  ASSERT_TRUE(StartOnSample());
  doc_->Session.Paths.CadName.clear();
  MenuBar& m = window_->Menus();
  window_->DspPicBolk();
  const auto outputs = [&m] {
    return std::vector<bool>{m.MnuFileOut->menuAction()->isEnabled(), m.MnuPrintOut->isEnabled(),
                             m.MnuExcelOut->isEnabled(), m.MnuCadOut->isEnabled()};
  };
  EXPECT_EQ(outputs(), (std::vector<bool>{false, false, false, false})) << "no results yet";
  Calculate();
  EXPECT_EQ(outputs(), (std::vector<bool>{true, true, true, false})) << "no CAD program chosen";
  doc_->Session.Paths.CadName = "はりCAD";
  doc_->Session.Paths.CadExe = "hari_cad";
  window_->DspPicBolk();
  EXPECT_EQ(outputs(), (std::vector<bool>{true, true, true, true}));
  // The settings menu's print set-up works with or without results.
  EXPECT_TRUE(m.MnuPrintConfig->isEnabled());

  doc_->Session.Settings.Options.ChkExcelNotDsp = 1;
  window_->ShowExcelButtons();
  EXPECT_FALSE(m.MnuExcelOut->isVisible());
  doc_->Session.Settings.Options.ChkExcelNotDsp = 0;
  window_->ShowExcelButtons();
  EXPECT_TRUE(m.MnuExcelOut->isVisible());
}

TEST_F(BolkOutputCommandsTest, ThePreviewButtonShowsWhetherAReportCanBeMadeAndThePrintSetUpWorksWithout) {
  ASSERT_TRUE(StartOnSample());
  CommandBar& bar = window_->Bar();
  const auto shows = [&bar](const QLabel* picture) {
    EXPECT_EQ(bar.BtnPreView->property("picture").toString(), picture->objectName());
    EXPECT_EQ(bar.BtnPreView->icon().pixmap(16, QIcon::Disabled).toImage(), picture->pixmap().toImage());
  };
  window_->DspPicBolk();
  EXPECT_FALSE(bar.BtnPreView->isEnabled());
  shows(bar.PicPreViewX);
  EXPECT_TRUE(bar.BtnPrintConfig->isEnabled());
  EXPECT_TRUE(window_->Commands().IsEnabled("output.print_settings")) << "the menu's print set-up runs";
  Calculate();
  EXPECT_TRUE(bar.BtnPreView->isEnabled());
  shows(bar.PicPreView);
  EXPECT_NE(bar.PicPreView->pixmap().toImage(), bar.PicPreViewX->pixmap().toImage());
  // An edit of the beam takes the report away again.
  window_->Input().Loads().TxtGV->setText("2");
  EXPECT_FALSE(bar.BtnPreView->isEnabled());
  shows(bar.PicPreViewX);
}

TEST_F(BolkOutputCommandsTest, TheCsvFileIsWrittenWhereTheDialogSaysAndCanBeOpened) {
  ASSERT_TRUE(StartOnSample());
  EXPECT_FALSE(window_->Bar().BtnCsvOut->isEnabled()) << "no results yet";
  Calculate();
  ASSERT_TRUE(window_->Bar().BtnCsvOut->isEnabled());

  const fs::path out = Root() / "out" / "beam.csv";
  fs::create_directories(out.parent_path());
  platform::ScriptedFileDialogs dialogs;
  dialogs.QueuePath(out.string());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  window_->Bar().BtnCsvOut->click();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const std::string pattern = doc_->Model.Patterns.Rec[doc_->Model.Patterns.Current].Name;
  EXPECT_EQ(dialogs.Requests()[0].fileName, pattern.empty() ? "sample" : "sample(" + pattern + ")");
  EXPECT_EQ(dialogs.Requests()[0].title, "CSV形式で保存");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "CSV出力");
  EXPECT_EQ(boxes.Shown()[0].text, out.string() + " に出力が完了しました．ファイルを開きますか？");
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(doc_->Session.Settings.Folders.CsvDir, out.parent_path().string());
  EXPECT_EQ(desktop.Opened(), (std::vector<std::string>{out.string()}));
  const std::vector<std::string> lines = textfile::ReadLines(out.string());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("\"計算タイトル\"", 0), 0u) << lines[0];
  // The maxima are the picture's labels as shown.
  const auto* yMax = qobject_cast<const QLabel*>(window_->FindControl("LblYMax"));
  ASSERT_NE(yMax, nullptr);
  ASSERT_NE(basic::Val(yMax->text().toStdString()), 0.0) << yMax->text().toStdString();
  bool maxima = false;
  for (const std::string& line : lines) {
    if (line.rfind("\"最大たわみ", 0) != 0) continue;
    const std::size_t a = line.find(',');
    const std::size_t b = line.find(',', a + 1);
    EXPECT_EQ(basic::Val(line.substr(a + 1, b - a - 1)), basic::Val(yMax->text().toStdString())) << line;
    maxima = true;
  }
  EXPECT_TRUE(maxima);

  // Cancel writes nothing and says nothing; the folder stays.
  platform::ScriptedFileDialogs cancelled;
  cancelled.QueueCancel();
  boxes.Clear();
  fs::remove(out);
  window_->Bar().BtnCsvOut->click();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(BolkOutputCommandsTest, AFileThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(StartOnSample());
  Calculate();
  platform::ScriptedFileDialogs dialogs;
  dialogs.QueuePath((Root() / "missing" / "folder" / "beam.csv").string());
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnCsvOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_FALSE(fs::exists(Root() / "missing"));
}

// On a fresh installation the bitmap size starts, and "初期化" returns, at
// the size of the initial-values template the program folder ships (150 mm
// wide, the height following the picture's proportions), so that the
// first BMP needs no width typed: the command run on the built program
// folder's templates.
TEST_F(BolkOutputCommandsTest, TheFirstBitmapOfAFreshInstallationHasAUsableSize) {
  textfile::WriteLines((Root() / "app" / "TemplatePath.dat").string(),
                       {"header", "BOLK12", "1", "header", "プログラムフォルダ", testsupport::ProgramDir() + "/Template"});
  ASSERT_TRUE(StartOnSample());
  EXPECT_EQ(doc_->Session.Settings.BmpSize.OptBmpMode, 0);
  EXPECT_EQ(doc_->Session.Settings.BmpSize.WidthMm, 150);
  Calculate();

  const fs::path out = Root() / "out" / "beam.bmp";
  fs::create_directories(out.parent_path());
  platform::ScriptedFileDialogs files;
  files.QueuePath(out.string());
  platform::ScriptedModalDialogs dialogs;
  std::string shown, reset;
  dialogs.Queue([&](QDialog& d) {
    auto& size = static_cast<picture_settings::BmpSizeSet&>(d);
    shown = size.TxtW->text().toStdString() + " x " + size.TxtH->text().toStdString();
    size.TxtW->setText("0");
    size.BtnDefault->click();
    reset = size.TxtW->text().toStdString() + " x " + size.TxtH->text().toStdString();
    size.BtnOK->click();
  });
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->Bar().BtnBmpOut->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(shown, "150 x 36");
  EXPECT_EQ(reset, shown);
  ASSERT_EQ(boxes.Shown().size(), 1u) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].text, out.string() + " に出力が完了しました．ファイルを開きますか？");
  const QImage bmp(QString::fromStdString(out.string()));
  ASSERT_FALSE(bmp.isNull());
  // 150 mm at 56.7 twips each, 15 twips a pixel; the height the width / 4.167.
  EXPECT_EQ(bmp.width(), 567);
  EXPECT_EQ(bmp.height(), 136);
}

// Yes where the desktop does not open the file: the user is told so, with
// the file's path.
TEST_F(BolkOutputCommandsTest, AFileTheDesktopDoesNotOpenIsToldWithItsPath) {
  ASSERT_TRUE(StartOnSample());
  Calculate();
  const fs::path out = Root() / "out" / "beam.csv";
  fs::create_directories(out.parent_path());
  platform::ScriptedFileDialogs dialogs;
  dialogs.QueuePath(out.string());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  desktop.SetResult(false);
  window_->Bar().BtnCsvOut->click();
  EXPECT_EQ(desktop.Opened(), (std::vector<std::string>{out.string()}));
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "CSV出力");
  EXPECT_EQ(boxes.Shown()[1].text, ui::WrittenFileNotOpenedText(out.string()));
}

}  // namespace
}  // namespace beam
