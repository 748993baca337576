// Printing reports headless: the pages go to a PDF-format printer, where
// pdfinfo and pdftotext check the sheets, their paper and where each page
// landed; the progress window's cancel aborts the job; a printer that
// cannot start names the stage. Then the commands of the started window:
// the print settings with and without results, the refresh rule, printing
// from the preview and printing without it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/ui/report/report_settings_panel.h"
#include "frame/report/layout/report_layout.h"
#include "frame/ui/commands/output_commands.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/named_report_pages.h"
#include "tests/support/print_refusal.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

// Prints reports into PDF files and judges them by what pdfinfo and pdftotext read back. The
// ReportPrint tests hand numbered pages straight to PrintReport, while the PrintCommands tests
// press the buttons of a started window and act inside its dialogs through queued functions. A
// ScriptedPrintOutput sends the job to a path, counts the jobs and can call OnPage as a page is
// printed, which is where a test presses cancel. It has to be created before the print begins,
// just as dialogs and answers have to be queued before the click that uses them. The small helpers
// turn tool output into numbers, with -1 standing for a page count or a place that was not found.
std::string Run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

// The defaults tell a file that could not be read from one that was: -1 pages, no size and an
// empty title.
struct PdfFacts {
  int Pages = -1;
  double Width = 0, Height = 0;  // points, of the first page
  std::string Title;
};

// Fields whose line is missing keep their defaults, so an absent or broken file gives -1 pages
// instead of an error.
PdfFacts Facts(const std::string& path) {
  PdfFacts f;
  std::istringstream lines(Run("pdfinfo '" + path + "' 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 is a test for how the line begins, so a title that
    // contains "Pages:" is not taken for the count.
    if (line.rfind("Pages:", 0) == 0) f.Pages = std::stoi(line.substr(6));
    // Ten characters skip "Page size:"; from "Page size: 595.28 x 841.89 pts" the width becomes
    // 595.28 and the height 841.89.
    if (line.rfind("Page size:", 0) == 0) std::sscanf(line.c_str() + 10, " %lf x %lf", &f.Width, &f.Height);
    if (line.rfind("Title:", 0) == 0) {
      f.Title = line.substr(6);
      // When nothing but blanks follows, the search gives npos and the erase empties the title.
      f.Title.erase(0, f.Title.find_first_not_of(' '));
    }
  }
  return f;
}

// Where a word stands on the first page: its left and top in points.
std::pair<double, double> WordAt(const std::string& path, const std::string& word) {
  // The -bbox form writes a word element with its box for every word; -f 1 -l 1 limits it to the
  // first sheet.
  const std::string html = Run("pdftotext -bbox -f 1 -l 1 '" + path + "' - 2>/dev/null");
  // The brackets around the word make it match whole, so page1 is not found inside page10.
  const std::size_t at = html.find(">" + word + "<");
  if (at == std::string::npos) return {-1, -1};
  // Goes back to the start of the element that holds the word, so that the two searches below read
  // its own box and not that of an earlier word.
  const std::size_t open = html.rfind("<word", at);
  double x = -1, y = -1;
  std::sscanf(html.c_str() + html.find("xMin=\"", open) + 6, "%lf", &x);
  std::sscanf(html.c_str() + html.find("yMin=\"", open) + 6, "%lf", &y);
  return {x, y};
}

// The pages carry the words page1, page2 and so on, by which WordAt finds where each one landed.
report::ReportPages Pages(int count) { return testsupport::NamedReportPages(count); }

class ReportPrint : public ::testing::Test {
 protected:
  std::string Out(const std::string& name) const { return (tmp_.Path() / name).string(); }
  testsupport::TempFolder tmp_{"zenk_report_print"};
};

TEST_F(ReportPrint, TheLayoutsGiveTheirSheetsOnTheirPaper) {
  struct Case {
    int mode, orient, pages, sheets;
    bool landscape;
  };
  // Sheets are the pages divided by the pages a sheet holds, rounded up: 5 pages at two a sheet
  // need 3 sheets, 3 pages at four need 1 and 8 need 2.
  const Case cases[] = {{0, 1, 3, 3, false}, {1, 2, 5, 3, true}, {2, 1, 3, 1, false}, {3, 1, 8, 2, false}};
  for (const Case& c : cases) {
    const std::string path = Out("mode" + std::to_string(c.mode) + ".pdf");
    // Made anew for each case, so that every layout prints into its own file.
    report::ScriptedPrintOutput output(path);
    report::ReportSettings settings;
    // The orientation goes in through the settings, 1 for portrait and 2 for landscape; the layout
    // is passed to PrintReport separately.
    settings.PaperOrient = static_cast<std::int16_t>(c.orient);
    const std::unique_ptr<QPrinter> printer = report::ReportPrinter(settings);
    const report::PrintRun run = report::PrintReport(Pages(c.pages), *printer, c.mode, "frame1(LC1)", "", false, nullptr);
    ASSERT_EQ(run.Outcome, report::PrintOutcome::Printed) << c.mode;
    const PdfFacts f = Facts(path);
    EXPECT_EQ(f.Pages, c.sheets) << c.mode;
    // A4: 595 x 842 points, turned for the two-page layout.
    EXPECT_NEAR(c.landscape ? f.Height : f.Width, 595.3, 1.5) << c.mode;
    EXPECT_NEAR(c.landscape ? f.Width : f.Height, 841.9, 1.5) << c.mode;
    EXPECT_EQ(f.Title, "frame1(LC1)") << "the job's name";
  }
}

// Three pages are enough to tell the two orders apart: page1 stands top left in both, while page2
// and page3 change places.
TEST_F(ReportPrint, FourPagesGoColumnByColumnOrRowByRow) {
  for (const int mode : {2, 3}) {
    const std::string path = Out("order" + std::to_string(mode) + ".pdf");
    report::ScriptedPrintOutput output(path);
    const std::unique_ptr<QPrinter> printer = report::ReportPrinter(report::ReportSettings{});
    ASSERT_EQ(report::PrintReport(Pages(3), *printer, mode, "job", "", false, nullptr).Outcome, report::PrintOutcome::Printed);
    const auto [x1, y1] = WordAt(path, "page1");
    const auto [x2, y2] = WordAt(path, "page2");
    const auto [x3, y3] = WordAt(path, "page3");
    // A word that is not found gives -1, which would pass the "less than" checks below, so all
    // three are asserted to be there first.
    ASSERT_GE(x1, 0);
    ASSERT_GE(x2, 0);
    ASSERT_GE(x3, 0);
    // 297 and 421 points are about half of A4's 595 by 842, so each comparison tells which quarter
    // of the sheet the word is in.
    EXPECT_LT(x1, 297);
    EXPECT_LT(y1, 421);
    if (mode == 2) {  // top left, bottom left, top right
      EXPECT_LT(x2, 297);
      EXPECT_GT(y2, 421);
      EXPECT_GT(x3, 297);
      EXPECT_LT(y3, 421);
    } else {  // top left, top right, bottom left
      EXPECT_GT(x2, 297);
      EXPECT_LT(y2, 421);
      EXPECT_LT(x3, 297);
      EXPECT_GT(y3, 421);
    }
  }
}

// Looks for the window among all top-level widgets without asking whether it is visible. A window
// merely hidden would still count as open, so false means that it is gone.
bool ProgressWindowOpen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "PrintProsses") return true;
  return false;
}

TEST_F(ReportPrint, CancelInTheProgressWindowAbortsTheJobAndClosesTheWindow) {
  const std::string path = Out("cancelled.pdf");
  report::ScriptedPrintOutput output(path);
  std::vector<std::string> lines;
  // Called with the index counted from zero, while the window's text counts from one: index 1 goes
  // with "2 / 4".
  output.OnPage = [&](report::PrintProgressWindow* window, int index) {
    ASSERT_NE(window, nullptr);
    lines.push_back(window->LblProsses->text().toStdString());
    // Cancels on the second of four pages. The two lines collected show that no third page was
    // begun.
    if (index == 1) window->BtnCancel->click();
  };
  platform::ScriptedMessageBoxes boxes;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(report::ReportSettings{});
  // The true asks for the progress window; without it OnPage would have no cancel button to press.
  const report::PrintRun run = report::PrintReport(Pages(4), *printer, 0, "job", "office", true, nullptr);
  EXPECT_EQ(run.Outcome, report::PrintOutcome::Stopped);
  EXPECT_EQ(lines, (std::vector<std::string>{"現在1 / 4 を印刷中です。", "現在2 / 4 を印刷中です。"}));
  EXPECT_FALSE(ProgressWindowOpen());
  EXPECT_TRUE(boxes.Shown().empty()) << "a stop is no failure";
  // An aborted job may leave a file that cannot be read. Facts then gives -1, which also satisfies
  // this check.
  EXPECT_NE(Facts(path).Pages, 4) << "the job did not print its remaining pages";
}

TEST_F(ReportPrint, APrinterThatCannotStartNamesTheStage) {
  // The folder does not exist, so the printer cannot open its output file and the job fails at its
  // start.
  report::ScriptedPrintOutput output(Out("no/such/folder/out.pdf"));
  platform::ScriptedMessageBoxes boxes;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(report::ReportSettings{});
  const report::PrintRun run = report::PrintReport(Pages(2), *printer, 0, "job", "", true, nullptr);
  EXPECT_EQ(run.Outcome, report::PrintOutcome::Failed);
  EXPECT_FALSE(ProgressWindowOpen());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // The blank at the end is part of the expected title.
  EXPECT_EQ(boxes.Shown()[0].title, "印刷実行 ");
  // Compares just the beginning, up to the opening bracket after the stage number; what follows in
  // the brackets is left open.
  EXPECT_EQ(boxes.Shown()[0].text.rfind("印刷に失敗しました.err=" + std::to_string(run.Stage) + "（", 0), 0u)
      << boxes.Shown()[0].text;
  // A continuous calculation is told the run and shows nothing itself.
  const report::PrintRun quiet = report::PrintReport(Pages(2), *printer, 0, "job", "", false, nullptr);
  EXPECT_EQ(quiet.Outcome, report::PrintOutcome::Failed);
  // The run without windows fails at the same stage, so a caller can tell the cause from the
  // result alone.
  EXPECT_EQ(quiet.Stage, run.Stage);
  // Still the one box of the first run.
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

// The four print layouts carry the design's captions, the two four-page
// layouts alike, and a picture each: the pages of the sheet and, for four
// pages, the order that fills it, down the columns for layout 2 and along
// the rows for layout 3, so that each picture is the other's mirror about
// the diagonal. Caption and picture show whole in the option.
TEST(PrintLayoutOptions, FourPagesASheetShowTheirFillOrderInTheirPictures) {
  report::ReportSettingsPanel panel(nullptr);
  const char* captions[] = {"標準(１ページ／枚)", "２アップ(２ページ／枚)", "４アップ(４ページ／枚)",
                            "４アップ(４ページ／枚)"};
  std::array<QImage, 4> pictures;
  for (std::size_t i = 0; i < 4; ++i) {
    const QRadioButton* option = panel.OptPrintMode[i];
    EXPECT_EQ(option->text(), captions[i]) << i;
    ASSERT_FALSE(option->icon().isNull()) << i;
    // QIcon does not enlarge a pixmap, so the size asserted next shows that the picture exists at
    // full size. The pixel comparison further down relies on that size too.
    pictures[i] = option->icon().pixmap(report::kPrintLayoutPictureSize, report::kPrintLayoutPictureSize).toImage();
    ASSERT_EQ(pictures[i].size(), QSize(report::kPrintLayoutPictureSize, report::kPrintLayoutPictureSize)) << i;
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    style.icon = option->icon();
    style.iconSize = option->iconSize();
    // The style gives the area left for icon and text beside the radio button's own circle, at the
    // option's present size.
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    // Icon, four pixels and text have to fit this width together, or the caption would be cut off.
    EXPECT_LE(option->iconSize().width() + 4 + option->fontMetrics().horizontalAdvance(option->text()), room.width())
        << i;
    EXPECT_GE(option->height(), report::kPrintLayoutPictureSize) << i;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // Compares every pair once, which also keeps the two four-page pictures apart although their
    // captions are the same.
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
  }
  int blue = 0;
  for (int y = 0; y < report::kPrintLayoutPictureSize; ++y) {
    for (int x = 0; x < report::kPrintLayoutPictureSize; ++x) {
      // Swapping x and y mirrors about the diagonal: the pixel at (3, 10) of layout 2 must be the
      // one at (10, 3) of layout 3.
      EXPECT_EQ(pictures[2].pixel(x, y), pictures[3].pixel(y, x)) << x << "," << y;
      // Counts exact blue alone. Two pictures without any order drawn could still mirror each
      // other, so the count must not be zero.
      if (pictures[2].pixelColor(x, y) == QColor(0, 0, 255)) ++blue;
    }
  }
  EXPECT_GT(blue, 0) << "the fill order is drawn";
}

// ---- The commands of the started window -----------------------------------

class PrintCommands : public StartedWindowTest {
 protected:
  // Stops before the calculation, so that a test can choose between the settings alone and the
  // settings beside a report.
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name = "LC1";
  }
  // Called first by the tests that need a report. Its own boxes object takes the messages of the
  // calculation, so they are not counted in the test.
  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
  std::string Out(const std::string& name) const { return (root_ / "data" / name).string(); }
};

// Cancel puts back the printer and the print layout; of the rest only what
// was stored stays: the options stored at their click, nothing that waits
// for a refresh the settings alone cannot make.
TEST_F(PrintCommands, WithoutResultsTheSettingsOpenAloneAndCancelPutsBackThePrinter) {
  // Without shown results the settings window opens with no pages, no print button and no refresh.
  doc_->Session.ResultShown = false;
  const report::ReportSettings before = doc_->Session.Settings.PreView;
  ASSERT_EQ(before.PaperOrient, 1);
  const std::string title = doc_->Model.Model.Title;
  int restored = 0;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    EXPECT_EQ(preview.Mode(), report::PreviewMode::PrintSettings);
    EXPECT_EQ(preview.windowTitle(), "印刷設定");
    EXPECT_EQ(preview.PageCount(), 0);
    EXPECT_FALSE(preview.findChild<QScrollArea*>("PageArea")->isVisibleTo(&preview));
    EXPECT_FALSE(preview.BtnPrintOut->isVisibleTo(&preview));
    report::ReportSettingsPanel& p = *preview.Panel();
    EXPECT_FALSE(p.BtnArvRefresh->isVisibleTo(&preview));
    EXPECT_TRUE(p.BtnSetOK->isVisibleTo(&preview));
    // The margin and the title below wait for a refresh, which this window does not offer, so
    // cancelling loses both.
    p.TxtSheetSet[2]->setText("25");
    p.TxtTitle->setText("別の表題");
    p.OptGyoCol[2]->setChecked(true);
    p.ChkInsKaragyo->setChecked(true);
    // Opens the printer dialog, which the second queued function answers before this click
    // returns.
    p.BtnPrtSetup->click();  // landscape: two pages a sheet
    // The printer's choice is stored while the window is still open, which is why cancelling has
    // to put it back.
    EXPECT_EQ(doc_->Session.Settings.PreView.PaperOrient, 2);
    // Registers a function for the window to call when it is cancelled; the count checked below
    // must be exactly one.
    preview.RestoreOnCancel([&] { ++restored; });
    p.BtnCancel[1]->click();
  });
  dialogs.Queue([](QDialog& printerDialog) {
    auto* dialog = dynamic_cast<QPrintDialog*>(&printerDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->printer()->setPageOrientation(QPageLayout::Landscape);
    dialog->accept();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // Built from the settings as they were, so the comparison covers every compared field: the
  // orientation has to be 1 again, and nothing beyond the three changes below may differ.
  report::ReportSettings expected = before;
  expected.PrintJobName = "sample";  // named after the data file, the page's suffix dropped
  expected.OptGyoCol = 2;            // stored at the click
  expected.ChkInsKaragyo = 1;
  EXPECT_TRUE(doc_->Session.Settings.PreView == expected) << "the printer is put back, the clicked options stay";
  EXPECT_EQ(doc_->Model.Model.Title, title) << "a title never refreshed is not stored";
  EXPECT_EQ(restored, 1) << "what the window's parts registered is put back too";
  EXPECT_GT(doc_->Session.Settings.PreViewWindow.Width, 0) << "the window's place is kept on every close";
}

TEST_F(PrintCommands, AcceptingTheSettingsStoresThemWithThePrintLayout) {
  doc_->Session.ResultShown = false;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    report::ReportSettingsPanel& p = *dynamic_cast<report::ReportPreview&>(d).Panel();
    p.ComboFontSize->setCurrentIndex(8);  // "10 pt"
    // Index 4 is the left margin, as the check on MarginLeft shows; fractions are kept.
    p.TxtSheetSet[4]->setText("12.5");
    // Typed into the box instead of chosen, and above what is stored: 250 ends as 100.
    p.ComboImgScale->setEditText("250");
    p.OptPrintMode[3]->setChecked(true);
    p.ChkInsKaragyo->setChecked(true);
    p.TxtTitle->setText("新しい表題");
    p.BtnSetOK->click();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].result, QDialog::Accepted);
  const report::ReportSettings& s = doc_->Session.Settings.PreView;
  EXPECT_FLOAT_EQ(s.ComboFontSize, 10);
  EXPECT_FLOAT_EQ(s.MarginLeft, 12.5f);
  // The entry of 250 was limited to 100.
  EXPECT_EQ(s.ComboImgScale, 100);
  EXPECT_EQ(s.OptPrintMode, 3);
  EXPECT_EQ(s.ChkInsKaragyo, 1);
  EXPECT_EQ(doc_->Model.Model.Title, "新しい表題");
}

// Landscape paper rules out the one-page layout, so the choice has to move to two pages a sheet
// without a click from the user.
TEST_F(PrintCommands, ThePrinterDialogsChoiceIsShownAndDecidesTheLayouts) {
  doc_->Session.ResultShown = false;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    report::ReportSettingsPanel& p = *dynamic_cast<report::ReportPreview&>(d).Panel();
    // Portrait before the printer dialog, landscape after it.
    EXPECT_EQ(p.LblPrtInfo[3]->text(), "縦");
    p.BtnPrtSetup->click();  // the printer dialog is next in the queue
    EXPECT_EQ(p.LblPrtInfo[3]->text(), "横");
    EXPECT_TRUE(p.OptPrintMode[1]->isChecked()) << "landscape paper: two pages a sheet";
    EXPECT_FALSE(p.OptPrintMode[0]->isEnabled());
    p.BtnSetOK->click();
  });
  dialogs.Queue([](QDialog& printerDialog) {
    auto* dialog = dynamic_cast<QPrintDialog*>(&printerDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->printer()->setPageOrientation(QPageLayout::Landscape);
    dialog->accept();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  // Accepting stores both together: 2 for landscape and 1 for the second layout, whose options
  // count from zero.
  EXPECT_EQ(doc_->Session.Settings.PreView.PaperOrient, 2);
  EXPECT_EQ(doc_->Session.Settings.PreView.OptPrintMode, 1);
}

TEST_F(PrintCommands, OnADetailPageWithoutElementTheSettingsStillOpen) {
  Calculate();
  // The same page on which the preview command refuses to open.
  doc_->View.Grids.GridNode2.SetRows(1);
  window_->TabMain->setCurrentIndex(1);
  window_->Results().TabPost->setCurrentIndex(2);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  // Starts with a mode other than the expected one, so the check below fails if the window never
  // opened.
  report::PreviewMode mode = report::PreviewMode::Full;
  dialogs.Queue([&](QDialog& d) {
    mode = dynamic_cast<report::ReportPreview&>(d).Mode();
    d.reject();
  });
  window_->Outputs().BtnPrintConfig_Click();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  // Results exist here, but this page has no report, so the window opens as it does without
  // results.
  EXPECT_EQ(mode, report::PreviewMode::PrintSettings) << "nothing to report beside them";
  EXPECT_TRUE(boxes.Shown().empty()) << "no page check for the settings";
}

TEST_F(PrintCommands, WithResultsAChangeMustBeRefreshedBeforePrinting) {
  Calculate();
  const std::string path = Out("printed.pdf");
  report::ScriptedPrintOutput output(path);
  platform::ScriptedModalDialogs dialogs;
  int before = 0, after = 0;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    EXPECT_EQ(preview.Mode(), report::PreviewMode::Print);
    report::ReportSettingsPanel& p = *preview.Panel();
    before = preview.PageCount();
    ASSERT_GT(before, 1);
    EXPECT_TRUE(preview.BtnPrintOut->isEnabled());
    EXPECT_FALSE(p.BtnArvRefresh->isEnabled());
    // Changes the layout without laying the pages out again. Until the refresh, everything that
    // would put out the old pages is locked.
    p.ComboFontSize->setCurrentIndex(9);  // "10.5pt"
    EXPECT_TRUE(preview.RefreshPending());
    EXPECT_FALSE(preview.BtnPrintOut->isEnabled());
    EXPECT_FALSE(p.BtnPdfOut->isEnabled());
    EXPECT_FALSE(p.BtnFullPreView->isEnabled());
    // Calls the handler directly, since a click on the disabled button would not reach it; this
    // shows that the handler refuses by itself.
    preview.BtnPrintOut_Click();  // refused while the pages are old
    EXPECT_EQ(output.Jobs(), 0);
    // Margins of 90 leave less room on a page, so the refreshed report must need more pages.
    p.TxtSheetSet[2]->setText("90");
    p.TxtSheetSet[3]->setText("90");
    p.BtnArvRefresh->click();
    EXPECT_FALSE(preview.RefreshPending());
    after = preview.PageCount();
    EXPECT_GT(after, before) << "the refreshed report is laid out between the wider margins";
    EXPECT_FLOAT_EQ(doc_->Session.Settings.PreView.ComboFontSize, 10.5f);
    // The row colours refresh at once.
    p.OptGyoCol[1]->setChecked(true);
    EXPECT_FALSE(preview.RefreshPending());
    EXPECT_EQ(doc_->Session.Settings.PreView.OptGyoCol, 1);
    p.OptPrintMode[2]->setChecked(true);
    // Printing ends the dialog as accepted, so nothing has to close it here.
    preview.BtnPrintOut->click();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].result, QDialog::Accepted) << "printed: the window closes as accepted";
  EXPECT_EQ(output.Jobs(), 1);
  const PdfFacts f = Facts(path);
  // Adding 3 rounds the division up: 8 pages give 2 sheets and 9 give 3.
  EXPECT_EQ(f.Pages, (after + 3) / 4) << "four pages a sheet";
  // Read from the window's own field, so the expected job name follows whatever pattern is shown.
  const std::string pattern = window_->findChild<QLineEdit*>("TxtPLoadName")->text().toStdString();
  ASSERT_FALSE(pattern.empty());
  EXPECT_EQ(f.Title, "sample(" + pattern + ")") << "the job is named after the data file and the pattern";
  EXPECT_EQ(doc_->Session.Settings.PreView.OptPrintMode, 2) << "printing keeps the layout it used";
  // The printed job carried the pattern in brackets; the stored name goes back to the data file's
  // name alone.
  EXPECT_EQ(doc_->Session.Settings.PreView.PrintJobName, "sample") << "only the page's suffix is dropped";
}

// Cancelling keeps what a refresh has applied to the report's layout; the
// print layout, which only acceptance or printing stores, and the model's
// title, which the refresh showed in the report, go back.
TEST_F(PrintCommands, CancelAfterARefreshKeepsTheRefreshedLayoutAndPutsBackTheTitle) {
  Calculate();
  const report::ReportSettings before = doc_->Session.Settings.PreView;
  const std::string title = doc_->Model.Model.Title;
  // These two guards make sure that the new layout and title differ from the old ones, or the
  // checks after the cancel would prove nothing.
  ASSERT_NE(before.OptPrintMode, 2);
  ASSERT_NE(title, "更新した表題");
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    report::ReportSettingsPanel& p = *preview.Panel();
    p.TxtSheetSet[4]->setText("30");
    p.ComboFontSize->setCurrentIndex(9);  // "10.5pt"
    p.TxtTitle->setText("更新した表題");
    // Chosen before the refresh on purpose: the refresh must not store the print layout along with
    // the margin and the font size.
    p.OptPrintMode[2]->setChecked(true);
    p.BtnArvRefresh->click();
    EXPECT_FLOAT_EQ(doc_->Session.Settings.PreView.MarginLeft, 30) << "the refresh lays out with the new margin";
    EXPECT_EQ(doc_->Model.Model.Title, "更新した表題") << "and the new title";
    p.BtnCancel[1]->click();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_FLOAT_EQ(doc_->Session.Settings.PreView.MarginLeft, 30);
  EXPECT_FLOAT_EQ(doc_->Session.Settings.PreView.ComboFontSize, 10.5f);
  // The refresh had already written the new title into the model, so the cancel has to restore the
  // old one.
  EXPECT_EQ(doc_->Model.Model.Title, title);
  EXPECT_EQ(doc_->Session.Settings.PreView.OptPrintMode, before.OptPrintMode);
}

TEST_F(PrintCommands, PrintingWithoutPreviewAsksAndPrintsEveryPage) {
  Calculate();
  const std::string path = Out("direct.pdf");
  report::ScriptedPrintOutput output(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  // 0 prints directly, without a window but with a question first; the answer queued above cancels
  // it.
  window_->Outputs().BtnOutPut_Click(0);
  EXPECT_EQ(output.Jobs(), 0) << "cancelled: nothing printed";
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Outputs().BtnOutPut_Click(0);
  // One question for each of the two clicks; the accepted print added no box of its own.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "印刷実行");
  // Searches for the question inside the text and leaves open what comes before it.
  EXPECT_NE(boxes.Shown()[1].text.find("で印刷を実行してもよろしいですか？"), std::string::npos);
  EXPECT_EQ(output.Jobs(), 1);
  EXPECT_FALSE(ProgressWindowOpen());
  // The same report the preview shows.
  int pages = 0;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    pages = dynamic_cast<report::ReportPreview&>(d).PageCount();
    d.reject();
  });
  window_->Outputs().BtnPreView_Click();
  // Sheets and pages can be equal here because this print puts one page on a sheet.
  EXPECT_EQ(Facts(path).Pages, pages);
  // The progress window of the print, cancelled on the first page: the job
  // is aborted and the window goes.
  std::string printerLine;
  // Set only now, so the accepted print above ran through without being cancelled.
  output.OnPage = [&](report::PrintProgressWindow* window, int) {
    ASSERT_NE(window, nullptr);
    printerLine = window->LblPrinter->text().toStdString();
    window->BtnCancel->click();
  };
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Outputs().BtnOutPut_Click(0);
  // The window says that there is no printer and names none, as the job goes to the scripted
  // output.
  EXPECT_EQ(printerLine, "（プリンタなし）で印刷中です。");
  EXPECT_FALSE(ProgressWindowOpen());
  // The third box is the question answered just above; a failure message would have been the
  // fourth.
  EXPECT_EQ(boxes.Shown().size(), 3u) << "a cancelled print shows no failure";
  EXPECT_EQ(doc_->Session.Settings.PreView.PrintJobName, "sample") << "the job name loses its suffix also after a cancel";
}

// A print with no printer to print on (none named, or one the system does
// not have) is refused before anything is asked, over the window, and no
// report is made.
TEST_F(PrintCommands, APrintWithoutAPrinterIsRefusedBeforeAnythingIsAsked) {
  Calculate();
  // Kept to show that the refusal comes before the job is named, which would change this setting.
  const std::string job = doc_->Session.Settings.PreView.PrintJobName;
  // The helper is given the window, a way to set the printer's name, the print click and the
  // checks that belong to this command: no progress window and an unchanged job name.
  testsupport::ExpectAPrintWithoutAPrinterRefused(
      *window_, [this](const std::string& printer) { doc_->Session.Settings.PreView.PrinterName = printer; },
      [this] { window_->Outputs().BtnOutPut_Click(0); },
      [&] {
        EXPECT_FALSE(ProgressWindowOpen());
        EXPECT_EQ(doc_->Session.Settings.PreView.PrintJobName, job) << "no job was named";
      });
}

}  // namespace
}  // namespace frame
