// The section window's report commands: the preview opens on the pages of
// the report data file written anew, the print settings open alone before
// any calculation, the direct print prints them, and the PDF is read by
// poppler and, protected, by qpdf (AES-256, its password and permissions).

#include <QCheckBox>
#include <QPageSize>
#include <QPrinter>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "common/basic/number_text.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/report/page_composer.h"
#include "common/ui/report/report_settings_panel.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/print_queue.h"
#include "section/files/section_mnu_file.h"
#include "section/report/section_picture_file.h"
#include "section/report/section_report.h"
#include "section/ui/picture/picture_pane.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/private_print_system.h"
#include "tests/support/tool_run.h"

namespace section {

class VesnorReportTest : public VesnorWindowTest {
 protected:
  void Calculated() {
    StartCalculated();
    D().Model.FileSettings.DataTitle = "箱形断面";
    D().Model.FileSettings.DataComment = "注記 \"引用\", 続き";
  }
};

TEST_F(VesnorReportTest, PreviewAndPrintSettingsOpenOnTheirPages) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_FALSE(W().Commands().IsEnabled("output.preview"));
  EXPECT_TRUE(W().Commands().IsEnabled("output.print_settings"));
  platform::ScriptedModalDialogs modal;
  report::PreviewMode mode = report::PreviewMode::Full;
  modal.Queue([&mode](QDialog& d) {
    mode = static_cast<report::ReportPreview&>(d).Mode();
    d.reject();
  });
  W().RunCommand("output.print_settings");
  EXPECT_EQ(mode, report::PreviewMode::PrintSettings);

  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  int pages = 0;
  modal.Queue([&](QDialog& d) {
    auto& p = static_cast<report::ReportPreview&>(d);
    mode = p.Mode();
    pages = p.PageCount();
    d.reject();
  });
  ASSERT_TRUE(W().RunCommand("output.preview"));
  EXPECT_EQ(mode, report::PreviewMode::Full);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(fs::exists(fs::path(D().Session.Paths.WorkDir) / kSectionReportDataName));
}

// At start-up the report's printer is the system's current one, with its
// paper, source and orientation: the print settings show it and the direct
// print's question names the printer the job goes to. Without a printer
// on the system the report is laid out on A4 upright.
TEST_F(VesnorReportTest, TheReportPrinterIsTheSystemsAtStartUp) {
  report::SystemPrinter desk;
  desk.Name = "机上のPDF";
  desk.PaperSize = static_cast<std::int16_t>(QPageSize(QPageSize::A3).windowsId());
  desk.PaperBin = QPrinter::Manual;
  desk.PaperOrient = 2;
  {
    report::ScriptedSystemPrinter system(desk);
    Start(StageSample("sample_box.ZC12"));
  }
  const report::ReportSettings& s = D().Session.Settings.PreView;
  EXPECT_EQ(s.PrinterName, "机上のPDF");
  EXPECT_EQ(s.PaperSize, desk.PaperSize);
  EXPECT_EQ(s.PaperBin, QPrinter::Manual);
  EXPECT_EQ(s.PaperOrient, 2);
  const report::PrinterInfo shown = report::PrinterInfoOf(s);
  EXPECT_EQ(shown.Name, "机上のPDF");
  EXPECT_EQ(shown.Paper, "A3");
  EXPECT_EQ(shown.Source, "手差し");
  EXPECT_EQ(shown.Orientation, "横");
  {
    platform::ScriptedMessageBoxes boxes;
    W().Calc().TabClc->setCurrentIndex(1);
    ASSERT_TRUE(W().RunCommand("calc.run"));
    boxes.Clear();
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    // A print that has a printer to go to asks first.
    const report::ScriptedPrintOutput output((fs::path(D().Session.Paths.WorkDir) / "printed.pdf").string());
    W().RunCommand("output.print");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "机上のPDFで印刷を実行してもよろしいですか？");
    EXPECT_EQ(output.Jobs(), 0);
  }
  {
    report::ScriptedSystemPrinter none(std::nullopt);
    Start(StageSample("sample_box.ZC12"));
  }
  EXPECT_EQ(D().Session.Settings.PreView.PrinterName, "");
  EXPECT_EQ(report::PrinterInfoOf(D().Session.Settings.PreView).Paper, "A4");
  EXPECT_EQ(D().Session.Settings.PreView.PaperOrient, 1);
}

// On a print system whose printers have no default the report starts on
// no printer: the print is refused before it asks anything, over the
// window, handing no printer the job (Qt would take the first one); once
// the settings name a printer, the job goes to that one.
TEST_F(VesnorReportTest, WithoutADefaultPrinterThePrintGoesToNoPrinterItWasNotTold) {
  testsupport::PrivatePrintSystem system;
  ASSERT_TRUE(system.Ok());
  ASSERT_TRUE(system.AddQueue("annex"));
  ASSERT_TRUE(system.AddQueue("office"));
  platform::ScriptedPrintQueue queue;
  StartCalculated();
  report::ReportSettings& settings = D().Session.Settings.PreView;
  EXPECT_EQ(settings.PrinterName, "");
  platform::ScriptedMessageBoxes boxes;
  for (const char* printer : {"", "gone"}) {
    SCOPED_TRACE(printer);
    settings.PrinterName = printer;
    boxes.Clear();
    W().RunCommand("output.print");
    ASSERT_EQ(boxes.Shown().size(), 1u) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    EXPECT_EQ(boxes.Shown()[0].title, "印刷実行");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::Ok) << "nothing asked";
    EXPECT_NE(boxes.Shown()[0].text.find("印刷設定でプリンタを選んでください"), std::string::npos) << boxes.Shown()[0].text;
    EXPECT_EQ(boxes.Shown()[0].window, static_cast<const void*>(static_cast<QWidget*>(&W()))) << "over the window";
    EXPECT_TRUE(queue.Jobs().empty()) << "handed to " << queue.Jobs().front().Printer;
  }

  settings.PrinterName = "office";  // as the printer set-up leaves it
  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  W().RunCommand("output.print");
  ASSERT_EQ(boxes.Shown().size(), 1u) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  EXPECT_EQ(boxes.Shown()[0].text, "officeで印刷を実行してもよろしいですか？");
  ASSERT_EQ(queue.Jobs().size(), 1u);
  EXPECT_EQ(queue.Jobs()[0].Printer, "office");
  EXPECT_TRUE(system.Jobs("annex").empty());
}

TEST_F(VesnorReportTest, PdfAndPrintHoldTheResults) {
  ASSERT_TRUE(testsupport::Installed("qpdf", "qpdf"));
  ASSERT_TRUE(testsupport::Installed("pdftotext", "poppler-utils"));
  Calculated();
  platform::ScriptedMessageBoxes boxes;
  const std::optional<report::ReportPages> pages = W().Reports().MakeReport("テスト");
  ASSERT_TRUE(pages);
  const std::string plain = Data("box.pdf").string();
  report::WriteReportPdf(*pages, plain, "箱形断面", std::nullopt);
  const testsupport::ToolRun text = testsupport::RunTool("pdftotext -layout '" + plain + "' -");
  ASSERT_EQ(text.status, 0) << text.out;
  for (const char* t : {"断面性能計算", "箱形断面", "断面積", "6876", "図形左下を原点", "注記 \"引用\", 続き"})
    EXPECT_NE(text.out.find(t), std::string::npos) << t << "\n" << text.out;
  const std::string locked = Data("locked.pdf").string();
  report::WriteReportPdf(*pages, locked, "箱形断面", report::PdfProtection{"box7", {true, false, false}});
  const testsupport::ToolRun shown = testsupport::RunTool("qpdf --show-encryption --password=box7 '" + locked + "'");
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("AESv3"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("extract for any purpose: not allowed"), std::string::npos) << shown.out;
  EXPECT_NE(testsupport::RunTool("qpdf --check --password=wrong '" + locked + "'").status, 0);

  // The direct print: the question, then one job of the same pages.
  const std::string printed = Data("printed.pdf").string();
  report::ScriptedPrintOutput output(printed);
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  W().RunCommand("output.print");
  EXPECT_EQ(output.Jobs(), 0);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  W().RunCommand("output.print");
  EXPECT_EQ(output.Jobs(), 1);
  const testsupport::ToolRun job = testsupport::RunTool("pdftotext -layout '" + printed + "' -");
  EXPECT_NE(job.out.find("6876"), std::string::npos) << job.out;
  // The job goes under the program's print title.
  const testsupport::ToolRun info = testsupport::RunTool("pdfinfo '" + printed + "'");
  EXPECT_NE(info.out.find("VORMIND断面性能計算"), std::string::npos) << info.out;
}

namespace {

const report::PageOp* FindOp(const report::ReportPages& pages, report::PageOpKind kind, const std::string& text = {}) {
  for (const report::ReportPage& page : pages.Pages)
    for (const report::PageOp& op : page.Ops)
      if (op.Kind == kind && (text.empty() || op.Text.starts_with(text))) return &op;
  return nullptr;
}

}  // namespace

TEST_F(VesnorReportTest, PictureFilesWrittenAndShownInBothModes) {
  Calculated();
  platform::ScriptedMessageBoxes boxes;
  const fs::path work(D().Session.Paths.WorkDir);
  const platform::PictureBox& pic = *W().Picture().Pic1;
  D().Session.Settings.PreView.OptImgColor = 0;
  std::optional<report::ReportPages> pages = W().Reports().MakeReport("テスト");
  ASSERT_TRUE(pages);
  EXPECT_TRUE(boxes.Shown().empty());
  // The bitmap is the main picture, as another reader sees it.
  const std::string bmp = (work / kSectionBitmapName).string();
  ASSERT_TRUE(testsupport::Installed("identify", "imagemagick"));
  const testsupport::ToolRun id = testsupport::RunTool("identify -format '%m %w %h' '" + bmp + "'");
  ASSERT_EQ(id.status, 0) << id.out;
  EXPECT_EQ(id.out.substr(0, 3), "BMP") << id.out;
  EXPECT_NE(id.out.find(" " + std::to_string(pic.width()) + " " + std::to_string(pic.height())), std::string::npos)
      << id.out;
  const report::PageOp* image = FindOp(*pages, report::PageOpKind::Image);
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->H / image->W, static_cast<double>(pic.height()) / pic.width(), 0.002);
  EXPECT_EQ(FindOp(*pages, report::PageOpKind::Line), nullptr);
  // The page draws the bitmap in its box: the shape's dark outline shows there.
  const QImage drawn = report::RenderReportPage(pages->Pages[0], 1190, pages->FontName);
  const double px = 1190 / pages->Pages[0].WidthTwips;
  int dark = 0;
  for (int y = static_cast<int>(image->Y * px) + 1; y < static_cast<int>((image->Y + image->H) * px) - 1; ++y)
    for (int x = static_cast<int>(image->X * px) + 1; x < static_cast<int>((image->X + image->W) * px) - 1; ++x)
      dark += qGray(drawn.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);

  // The drawing records: the outline of the box in pen 7 and the centroid
  // cross in pen 1, the picture's aspect in the header.
  const SectionPicture file = ReadSectionPicture((work / kSectionPictureName).string());
  EXPECT_NEAR(file.Header.PictureHeight / file.Header.PictureWidth, static_cast<double>(pic.height()) / pic.width(),
              1e-12);
  EXPECT_DOUBLE_EQ(file.Header.XMin, D().Model.Shape.Extent.XMin);
  EXPECT_DOUBLE_EQ(file.Header.YMax, D().Model.Shape.Extent.YMax);
  int lines = 0;
  for (const report::PictureRecord& r : file.Records) lines += r.Kind == report::PictureRecordKind::Line;
  EXPECT_EQ(lines, D().Model.Shape.LineCount + (D().Model.FileSettings.DspZusin ? 2 : 0));
  ASSERT_TRUE(D().Model.FileSettings.DspZusin);
  const report::PictureRecord& cross = file.Records[file.Records.size() - 3];
  EXPECT_DOUBLE_EQ(cross.Values[0], D().Model.Result.ZusinX - 2);
  EXPECT_DOUBLE_EQ(cross.Values[1], D().Model.Result.ZusinY);
  EXPECT_DOUBLE_EQ(file.Records[file.Records.size() - 4].Values[0], 1);  // PENCOLOR 1
  EXPECT_DOUBLE_EQ(file.Records.back().Values[0], 7);                   // PENCOLOR 7

  // The line drawing, from the same files.
  D().Session.Settings.PreView.OptImgColor = 1;
  pages = W().Reports().MakeReport("テスト");
  ASSERT_TRUE(pages);
  EXPECT_EQ(FindOp(*pages, report::PageOpKind::Image), nullptr);
  EXPECT_NE(FindOp(*pages, report::PageOpKind::Line), nullptr);
  EXPECT_NE(FindOp(*pages, report::PageOpKind::Text, "作図倍率="), nullptr);
}

TEST_F(VesnorReportTest, NoReportFromFilesOfAnEarlierOne) {
  Start(StageSample("sample_box.ZC12"));
  const fs::path work(D().Session.Paths.WorkDir);
  const fs::path tmp = work / kSectionPictureName;
  textfile::WriteLines(tmp.string(), {"SCALE", " 1 ", " 1 ", " 0 ", " 1 ", " 0 ", " 1 "});
  platform::ScriptedMessageBoxes boxes;
  // Not calculated: refused, whatever files lie in the work folder.
  EXPECT_FALSE(W().Reports().MakeReport("テスト"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("計算されていません"), std::string::npos) << boxes.Shown()[0].text;

  // Calculated, but the bitmap cannot be written: the step is named, and
  // the older drawing records are gone rather than left beside it.
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  fs::create_directories(work / kSectionBitmapName / "in_the_way");
  boxes.Clear();
  EXPECT_FALSE(W().Reports().MakeReport("テスト"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_TRUE(boxes.Shown()[0].text.starts_with("計算書を作成できませんでした．（計算書のイメージファイルの書き込み）\n"))
      << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].title, "テスト");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(VesnorReportTest, OwnSettingsEditedInThePanelLayTheColumnsOut) {
  Calculated();
  D().Model.FileSettings.GentenMode = true;
  D().Session.Settings.ChkJis = 0;
  D().Session.Settings.PreView.OptImgColor = 1;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  bool checked = false;
  modal.Queue([&](QDialog& d) {
    auto& p = static_cast<report::ReportPreview&>(d);
    auto* max = d.findChild<QLineEdit*>("TxtMaxBai");
    auto* name = d.findChild<QLineEdit*>("TxtMojiPos(0)");
    auto* value = d.findChild<QLineEdit*>("TxtMojiPos(1)");
    auto* jis = d.findChild<QCheckBox*>("ChkJis");
    ASSERT_TRUE(max && name && value && jis);
    EXPECT_EQ(d.findChild<QGroupBox*>("FrmTemplate"), nullptr);  // the section has no templates
    EXPECT_EQ(p.Panel()->SSTab1->tabText(1), "出力項目設定");
    EXPECT_EQ(max->text(), "1");
    EXPECT_EQ(name->text(), "50");
    EXPECT_EQ(value->text(), "40");
    EXPECT_TRUE(jis->isEnabled());
    EXPECT_FALSE(jis->isChecked());
    max->setText("2.5");
    Q_EMIT max->textEdited(max->text());
    name->setText("60");
    Q_EMIT name->textEdited(name->text());
    value->setText("30");
    Q_EMIT value->textEdited(value->text());
    // Waiting for the refresh, nothing stored yet.
    EXPECT_TRUE(p.RefreshPending());
    EXPECT_DOUBLE_EQ(D().Session.Settings.TxtMaxBai, 1);
    jis->click();
    EXPECT_EQ(D().Session.Settings.ChkJis, 1);  // stored at its click
    p.BtnArvRefresh_Click();
    EXPECT_FALSE(p.RefreshPending());
    EXPECT_DOUBLE_EQ(D().Session.Settings.TxtMaxBai, 2.5);
    EXPECT_EQ(D().Session.Settings.TxtMojiPos, (std::array<std::int16_t, 2>{60, 30}));
    // The pages follow at once: the JIS names, the value column 60 mm of the
    // layout to the right of the margin, 30 mm wide, scaled onto the print
    // width.
    const report::ReportPages& pages = p.Pages();
    const report::PageOp* area = FindOp(pages, report::PageOpKind::Text, "断面積 ａ");
    ASSERT_NE(area, nullptr);
    const report::PageFrame frame = report::FrameOf(report::PageSettingsOf(D().Session.Settings.PreView, ""));
    const double left = D().Session.Settings.PreView.MarginLeft * 56.7, ratio = frame.PrintWidth / frame.PaperWidth;
    const report::PageOp* areaValue = nullptr;
    for (const report::PageOp& op : pages.Pages[0].Ops)
      if (op.Kind == report::PageOpKind::Text && op.Y == area->Y && op.X > area->X) areaValue = &op;
    ASSERT_NE(areaValue, nullptr);
    EXPECT_NEAR(area->X, left, 1e-6);
    EXPECT_NEAR(area->W, 60 * 56.7 * ratio, 1e-6);
    EXPECT_NEAR(areaValue->X, left + 60 * 56.7 * ratio, 1e-6);
    EXPECT_NEAR(areaValue->W, 30 * 56.7 * ratio, 1e-6);
    EXPECT_NE(areaValue->Text.find("6876"), std::string::npos) << areaValue->Text;
    // A magnification that is no number keeps the one before; widths stay
    // within the layout.
    max->setText("");
    Q_EMIT max->textEdited(max->text());
    name->setText("999");
    Q_EMIT name->textEdited(name->text());
    p.BtnArvRefresh_Click();
    EXPECT_DOUBLE_EQ(D().Session.Settings.TxtMaxBai, 2.5);
    EXPECT_EQ(max->text(), "2.5");
    EXPECT_EQ(D().Session.Settings.TxtMojiPos[0], 210);
    checked = true;
    d.reject();  // what the refresh stored stays
  });
  ASSERT_TRUE(W().RunCommand("output.print_settings"));
  ASSERT_TRUE(checked);
  EXPECT_DOUBLE_EQ(D().Session.Settings.TxtMaxBai, 2.5);

  // Kept by the settings file.
  ASSERT_TRUE(SaveSectionMnuFile(D().Session, D().Model.FileSettings, D().Model.CalcSettings, D().View.ViewState).Ok);
  SectionDoc again;
  again.Session.Paths = D().Session.Paths;
  ASSERT_TRUE(ReadSectionMnuFile(again.Session, again.Model.FileSettings, again.Model.CalcSettings, again.View.ViewState));
  EXPECT_DOUBLE_EQ(again.Session.Settings.TxtMaxBai, 2.5);
  EXPECT_EQ(again.Session.Settings.TxtMojiPos, (std::array<std::int16_t, 2>{210, 30}));
  EXPECT_EQ(again.Session.Settings.ChkJis, 1);

  // Without the centroid from the lower left corner the JIS box is off and
  // unticked, and the setting keeps its value.
  D().Model.FileSettings.GentenMode = false;
  modal.Queue([&](QDialog& d) {
    auto* jis = d.findChild<QCheckBox*>("ChkJis");
    ASSERT_NE(jis, nullptr);
    EXPECT_FALSE(jis->isEnabled());
    EXPECT_FALSE(jis->isChecked());
    d.reject();
  });
  ASSERT_TRUE(W().RunCommand("output.print_settings"));
  EXPECT_EQ(D().Session.Settings.ChkJis, 1);
}

}  // namespace section
