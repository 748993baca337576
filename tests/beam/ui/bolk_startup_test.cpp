// Start-up of the beam window on the command line's data file, on a clone
// transfer file and through the start-up chooser; the exit question and
// the end of the program by its menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "beam/files/beam_files.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_startup.h"
#include "beam/shell/mnu_file.h"
#include "beam/ui/report/report_commands.h"
#include "common/ui/report/report_print.h"
#include "platform/qt/print_queue.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/private_print_system.h"

namespace beam {
namespace {

bool ShownText(const platform::ScriptedMessageBoxes& boxes, const std::string& title, const std::string& text) {
  return std::any_of(boxes.Shown().begin(), boxes.Shown().end(),
                     [&](const platform::MsgShown& m) { return m.title == title && m.text == text; });
}

class BolkStartupTest : public BolkWindowTest {};

TEST_F(BolkStartupTest, CommandLineDataFileIsReadUnderItsLockWithoutTheChooser) {
  StageSample();
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start(SamplePath()));
  EXPECT_TRUE(dialogs.Shown().empty()) << "no start-up chooser";
  EXPECT_EQ(Caption(), "はりの計算 - [sample.ZB12]");
  EXPECT_TRUE(ShownText(boxes, "既存データ読込", SamplePath() + "の読込が完了しました．"));
  EXPECT_EQ(doc_->Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Units.Force, 3) << "the file's units";
  EXPECT_TRUE(doc_->Session.FileLock.Held());
  EXPECT_EQ(doc_->Session.FileLock.DataFilePath(), SamplePath());
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_FALSE(window_->Bar().BtnUndoRedo[0]->isEnabled());
  // The grid's headings follow the file's units.
  EXPECT_EQ(window_->Results().GridModel().TextMatrix(0, 5), "支持点反力(kN)");
}

TEST_F(BolkStartupTest, CommandLineFileThatCannotBeReadFallsBackToTheChooser) {
  textfile::WriteLines(Data("broken.ZB12").string(), {"not a beam"});
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStartButton(0));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start(Data("broken.ZB12").string()));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "StartUp");
  EXPECT_EQ(Caption(), "はりの計算");
  EXPECT_FALSE(doc_->Session.FileLock.Held());
  EXPECT_EQ(doc_->Model.Nodes.Count, 0);
  for (const platform::MsgShown& m : boxes.Shown()) EXPECT_EQ(m.text.find("の読込が完了しました"), std::string::npos);
}

TEST_F(BolkStartupTest, CloneTransferFileIsReadDeletedAndNamedAsAnUnsavedCopy) {
  StageSample();
  const BeamFileRead sample = ReadBeamFile(SamplePath(), {});
  const std::string clone = Data("sample(ｸﾛｰﾝ2).ct$").string();
  WriteCloneTransferFile(sample.Model, SectionCaptionsOf(0), clone);
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start(clone));
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_FALSE(fs::exists(clone));
  EXPECT_EQ(Caption(), "はりの計算 - [sample(ｸﾛｰﾝ2).ZB12]");
  EXPECT_TRUE(ShownText(boxes, "クローン起動", "クローンデータの読込が完了しました．"));
  EXPECT_EQ(doc_->Model.Nodes.Count, sample.Model.Nodes.Count);
  EXPECT_FALSE(doc_->Session.FileLock.Held()) << "a clone holds no file";
}

// A clone's window stands 100 twips right of and below where the settings
// place the window (a window of 1200 x 800 pixels, so that the screen
// holds it there), on the screen: a place a little above the screen's top
// is restored at the top.
TEST_F(BolkStartupTest, ACloneOpensBesideTheRestoredWindowWithItsTitleBarOnTheScreen) {
  struct Case {
    float left, top;
    int frameX, frameY;  // pixels
  };
  StageSample();
  const BeamFileRead sample = ReadBeamFile(SamplePath(), {});
  for (const Case& c : {Case{0, 0, 7, 7}, Case{3000, 1500, 207, 107}, Case{300, -450, 27, 7}}) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.top));
    {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStartButton(0));
      platform::ScriptedMessageBoxes boxes;
      ASSERT_TRUE(Start());
      doc_->Session.Settings.MainWindow.Left = c.left;
      doc_->Session.Settings.MainWindow.Top = c.top;
      doc_->Session.Settings.MainWindow.Width = 18000;
      doc_->Session.Settings.MainWindow.Height = 12000;
      ASSERT_TRUE(SaveMnuFile(doc_->Model, doc_->Session).Ok);
    }
    const std::string clone = Data("sample(ｸﾛｰﾝ1).ct$").string();
    WriteCloneTransferFile(sample.Model, SectionCaptionsOf(0), clone);
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start(clone));
    ASSERT_EQ(Caption(), "はりの計算 - [sample(ｸﾛｰﾝ1).ZB12]");
    QApplication::processEvents();
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(c.frameX, c.frameY));
    EXPECT_GE(window_->frameGeometry().top(), window_->screen()->availableGeometry().top());
  }
}

TEST_F(BolkStartupTest, ChooserAnswersStartOrEndTheProgram) {
  StageSample();
  struct Case {
    const char* what;
    std::vector<platform::ScriptedModalDialogs::Action> actions;
    std::string openPath;  // answer of the open dialog; "" for none
    bool started;
    int chooserShown;
    int nodes;
  };
  const std::vector<Case> cases = {
      {"from zero", {PressStartButton(0)}, "", true, 1, 0},
      {"closed", {[](QDialog& d) { d.close(); }}, "", false, 1, 0},
      {"open existing", {PressStartButton(2)}, SamplePath(), true, 1, 5},
      {"open cancelled, then from zero", {PressStartButton(2), PressStartButton(0)}, "", true, 2, 0},
      {"work assist confirmed",
       {PressStartButton(1),
        [](QDialog& d) { d.findChild<QPushButton*>("BtnOK")->click(); }},
       "", true, 1, 0},
      {"work assist cancelled, then closed",
       {PressStartButton(1), [](QDialog& d) { d.findChild<QPushButton*>("BtnCancel")->click(); },
        [](QDialog& d) { d.close(); }},
       "", false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedModalDialogs dialogs;
    for (const auto& a : c.actions) dialogs.Queue(a);
    platform::ScriptedFileDialogs files;
    if (!c.openPath.empty()) files.QueuePath(c.openPath);
    platform::ScriptedMessageBoxes boxes;
    EXPECT_EQ(Start(), c.started);
    int chooser = 0;
    for (const platform::ModalShown& shown : dialogs.Shown()) {
      if (shown.objectName == "StartUp") ++chooser;
    }
    EXPECT_EQ(chooser, c.chooserShown);
    EXPECT_EQ(doc_->Model.Nodes.Count, c.nodes);
    // Release the sample's lock before the next case.
    window_.reset();
  }
}

// "終了(&X)" writes the settings and the copy of the data; the next start
// offers to continue from that copy, which is read without file or lock.
TEST_F(BolkStartupTest, EndByTheMenuLeavesACopyTheNextStartContinuesFrom) {
  StageSample();
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start());
    ASSERT_FALSE(dialogs.Shown().empty());
  }
  // Without an exit copy the fourth button is not offered.
  {
    platform::ScriptedModalDialogs dialogs;
    bool offered = true;
    dialogs.Queue([&](QDialog& d) {
      offered = d.findChild<QPushButton*>("BtnStart(3)")->isEnabled();
      d.close();
    });
    EXPECT_FALSE(Start());
    EXPECT_FALSE(offered);
  }
  ASSERT_TRUE(StartOnSample());
  const std::string work = doc_->Session.Paths.WorkDir;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Startup().MnuEnd_Click();
    EXPECT_TRUE(boxes.Shown().empty()) << "unchanged data: no question";
  }
  EXPECT_TRUE(fs::exists(fs::path(work) / "Bolk12.MNU"));
  EXPECT_TRUE(fs::exists(fs::path(work) / "Bolk12.def"));
  window_.reset();

  platform::ScriptedModalDialogs dialogs;
  bool offered = false;
  dialogs.Queue([&](QDialog& d) {
    offered = d.findChild<QPushButton*>("BtnStart(3)")->isEnabled();
    PressStartButton(3)(d);
  });
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start());
  EXPECT_TRUE(offered);
  EXPECT_EQ(doc_->Model.Nodes.Count, 5);
  EXPECT_EQ(Caption(), "はりの計算");
  EXPECT_TRUE(doc_->Session.Paths.DataFileName.empty());
  EXPECT_FALSE(doc_->Session.FileLock.Held());
}

TEST_F(BolkStartupTest, CloseWithChangedDataAsksAndYesSavesKeepingTheWindow) {
  ASSERT_TRUE(StartOnSample());
  const struct {
    platform::MsgAnswer answer;
    bool closes;
    bool saveDialog;
  } cases[] = {
      {platform::MsgAnswer::Cancel, false, false},
      {platform::MsgAnswer::Yes, false, true},
      {platform::MsgAnswer::No, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    doc_->Session.DataChanged = true;
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(c.answer);
    platform::ScriptedFileDialogs files;
    files.QueueCancel();
    EXPECT_EQ(window_->Form_QueryUnload(), c.closes);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].title, "終了確認");
    EXPECT_EQ(boxes.Shown()[0].text, "現データは変更されています。\r\n変更を保存しますか？");
    EXPECT_EQ(files.Requests().size(), c.saveDialog ? 1u : 0u);
    EXPECT_EQ(doc_->Session.FileLock.Held(), !c.closes) << "the lock goes with the window";
  }
  // Unchanged data closes without a question.
  doc_->Session.DataChanged = false;
  platform::ScriptedMessageBoxes boxes;
  EXPECT_TRUE(window_->Form_QueryUnload());
  EXPECT_TRUE(boxes.Shown().empty());
}

// The reports start on the system's default printer: its name, paper,
// source and orientation, as the print settings show them and the direct
// print asks for them; without a printer the report is laid out on A4
// portrait and the question names none.
TEST_F(BolkStartupTest, TheReportsStartOnTheSystemsDefaultPrinter) {
  const struct {
    std::optional<report::SystemPrinter> printer;
    const char* name;
    const char* paper;
    const char* source;
    const char* orientation;
  } cases[] = {
      {report::SystemPrinter{"OfficePDF", 8, QPrinter::Manual, 2}, "OfficePDF", "A3", "手差し", "横"},
      {std::nullopt, "（プリンタなし）", "A4", "自動選択", "縦"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_.reset();
    const report::ScriptedSystemPrinter printer(c.printer);
    ASSERT_TRUE(StartOnSample());
    const report::PrinterInfo shown = report::PrinterInfoOf(doc_->Session.Settings.PreView);
    EXPECT_EQ(shown.Name, c.name);
    EXPECT_EQ(shown.Paper, c.paper);
    EXPECT_EQ(shown.Source, c.source);
    EXPECT_EQ(shown.Orientation, c.orientation);
    // A print that has a printer to go to asks first.
    const report::ScriptedPrintOutput output((fs::path(doc_->Session.Paths.WorkDir) / "printed.pdf").string());
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    window_->Reports().BtnPrintOut_Click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, std::string(c.name) + "で印刷を実行してもよろしいですか？");
  }
}

// On a print system whose printers have no default the reports start on
// no printer: the print is refused before it asks anything, over the
// window, handing no printer the job (Qt would take the first one); once
// the settings name a printer, the job goes to that one.
TEST_F(BolkStartupTest, WithoutADefaultPrinterThePrintGoesToNoPrinterItWasNotTold) {
  testsupport::PrivatePrintSystem system;
  ASSERT_TRUE(system.Ok());
  ASSERT_TRUE(system.AddQueue("annex"));
  ASSERT_TRUE(system.AddQueue("office"));
  platform::ScriptedPrintQueue queue;
  window_.reset();
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  ASSERT_TRUE(doc_->Session.ResultShown);
  report::ReportSettings& settings = doc_->Session.Settings.PreView;
  EXPECT_EQ(settings.PrinterName, "");

  for (const char* printer : {"", "gone"}) {
    SCOPED_TRACE(printer);
    settings.PrinterName = printer;
    boxes.Clear();
    window_->Bar().BtnPrintOut->click();
    ASSERT_EQ(boxes.Shown().size(), 1u) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    EXPECT_EQ(boxes.Shown()[0].title, "印刷実行");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::Ok) << "nothing asked";
    EXPECT_NE(boxes.Shown()[0].text.find("印刷設定でプリンタを選んでください"), std::string::npos) << boxes.Shown()[0].text;
    EXPECT_EQ(boxes.Shown()[0].window, static_cast<const void*>(static_cast<QWidget*>(window_.get()))) << "over the window";
    EXPECT_TRUE(queue.Jobs().empty()) << "handed to " << queue.Jobs().front().Printer;
  }

  settings.PrinterName = "office";  // as the printer set-up leaves it
  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Bar().BtnPrintOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  EXPECT_EQ(boxes.Shown()[0].text, "officeで印刷を実行してもよろしいですか？");
  ASSERT_EQ(queue.Jobs().size(), 1u);
  EXPECT_EQ(queue.Jobs()[0].Printer, "office");
  EXPECT_TRUE(system.Jobs("annex").empty());
}

}  // namespace
}  // namespace beam
