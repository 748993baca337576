// The response window's outputs driven as a user drives them, on a short
// run of the frame's sample: the report data file beside the run's work
// files and the preview showing the extremes; the report as a PDF read by
// poppler and, protected, by qpdf; the print answered Cancel writing
// nothing and answered OK printing the pages; the print settings of a
// stale result without a report; the result text on the clipboard; the
// workbook read by openpyxl; the CSV file offered to open; the HTML page with its picture checked by a
// strict parser and ImageMagick; the bitmap, and its failure without a
// picture.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/ui/written_file_open.h"
#include "common/textfile/text_file.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/ui/report/report_settings_panel.h"
#include "platform/qt/form_kit.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/support/tool_run.h"
#include "tests/support/print_refusal.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "common/format/number_format.h"
#include "vibration/resp_files/resp_report_data_file.h"
#include "vibration/resp_results/resp_csv.h"
#include "vibration/resp_results/resp_result_text.h"
#include "vibration/ui/resp/resp_output_commands.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;
using testsupport::RunTool;

bool ReportShows(const report::ReportPages& pages, const std::string& text) {
  for (const report::ReportPage& p : pages.Pages) {
    for (const report::PageOp& op : p.Ops) {
      if (op.Kind == report::PageOpKind::Text && op.Text == text) return true;
    }
  }
  return false;
}

QImage TestPicture() {
  QImage image(320, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::red);
  p.drawLine(10, 10, 300, 180);
  return image;
}

class RespOutputCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w_.Form_Load(resptest::SampleInputs(dir_)));
    resptest::ShortRun(w_);
    platform::ScriptedMessageBoxes quiet;
    ASSERT_TRUE(w_.BtnClc_Click());
  }
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }
  std::string MaxText() { return w_.Results().LblResultMax[0]->text().toStdString(); }
  // Opens the preview, hands it to look and closes it; no message is shown.
  void LookAtPreview(const std::function<void(report::ReportPreview&)>& look) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    bool looked = false;
    dialogs.Queue([&](QDialog& d) {
      auto* preview = dynamic_cast<report::ReportPreview*>(&d);
      ASSERT_NE(preview, nullptr);
      look(*preview);
      looked = true;
      preview->reject();
    });
    w_.RunCommand("output.preview");
    ASSERT_TRUE(looked);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
  }

  testsupport::TempFolder dir_{"resp_outputs"};
  QxResp12 w_;
};

TEST_F(RespOutputCommandsTest, ThePreviewShowsTheReportWrittenBesideTheRun) {
  LookAtPreview([&](report::ReportPreview& preview) {
    EXPECT_EQ(preview.Mode(), report::PreviewMode::Full);
    EXPECT_TRUE(ReportShows(preview.Pages(), MaxText())) << MaxText();
    EXPECT_TRUE(ReportShows(preview.Pages(), "立体振動応答解析"));
    EXPECT_TRUE(ReportShows(preview.Pages(), "発生事象"));
    // The vibration report's tabs, in order, with the widths in force.
    report::ReportSettingsPanel& panel = *preview.Panel();
    std::vector<std::string> tabs;
    for (int i = 0; i < panel.SSTab1->count(); ++i) tabs.push_back(panel.SSTab1->tabText(i).toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"ﾍﾟｰｼﾞ設定", "基本ﾃﾞｰﾀ", "集中質量", "最大値", "変位応答", "応力",
                                              "ﾍﾟｰｼﾞ番号設定"}));
    EXPECT_EQ(panel.Kit().Get<QLineEdit>("TxtN4ColW(4)")->text().toStdString(), "30");
    EXPECT_EQ(panel.Kit().Get<QLabel>("LblN1ColX(3)")->text().toStdString(), "140");
    EXPECT_EQ(panel.Kit().Get<QCheckBox>("ChkResOutFlg")->parentWidget(), panel.SSTab1->widget(4));
    EXPECT_EQ(panel.Kit().Get<QCheckBox>("ChkStressOutFlg")->parentWidget(), panel.SSTab1->widget(5));
  });
  // The per-process name beside the run's report.
  const std::vector<std::string> lines = textfile::ReadLines(Path("ZR12TEST_ZN3DVIB2DATA.TMP"));
  EXPECT_EQ(lines, w_.Outputs().LastReportData().Lines());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\"COM_DATA\""), lines.end());
}

// The tabs' edits ask for a refresh, which stores them and lays the report
// out with them: a wider column, the forces left out.
TEST_F(RespOutputCommandsTest, ThePreviewsTabsStoreTheWidthsAndSwitchesOnRefresh) {
  LookAtPreview([&](report::ReportPreview& preview) {
    platform::FormKit& kit = preview.Panel()->Kit();
    ASSERT_TRUE(ReportShows(preview.Pages(), "応力データ"));
    EXPECT_FALSE(preview.RefreshPending());
    kit.Get<QLineEdit>("TxtN1ColW(0)")->setText("70");
    EXPECT_EQ(kit.Get<QLabel>("LblN1ColX(1)")->text().toStdString(), "70");
    EXPECT_EQ(kit.Get<QLabel>("LblN1ColX(3)")->text().toStdString(), "150");
    EXPECT_TRUE(preview.RefreshPending());
    kit.Get<QCheckBox>("ChkStressOutFlg")->setChecked(true);
    preview.BtnArvRefresh_Click();
    EXPECT_FALSE(preview.RefreshPending());
    EXPECT_FALSE(ReportShows(preview.Pages(), "応力データ"));
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w_.Settings().BaseWidths[0], 70);
  EXPECT_EQ(w_.Settings().NoStressOutput, 1);
}

TEST_F(RespOutputCommandsTest, TheReportAsPdfHoldsTheExtremesAndAProtectedOneNeedsItsPassword) {
  ASSERT_TRUE(testsupport::Installed("qpdf", "qpdf"));
  ASSERT_TRUE(testsupport::Installed("pdftotext", "poppler-utils"));
  platform::ScriptedMessageBoxes boxes;
  const std::optional<report::ReportPages> pages = w_.Outputs().MakeReport("PDF出力");
  ASSERT_TRUE(pages.has_value());
  const std::string plain = Path("応答.pdf");
  report::WriteReportPdf(*pages, plain, "応答", std::nullopt);
  const testsupport::ToolRun text = RunTool("pdftotext -layout '" + plain + "' -");
  ASSERT_EQ(text.status, 0) << text.out;
  std::string value = MaxText();
  value.erase(0, value.find_first_not_of(' '));
  EXPECT_NE(text.out.find(value), std::string::npos) << value;
  EXPECT_NE(text.out.find("発生事象"), std::string::npos);
  const std::string locked = Path("locked.pdf");
  report::WriteReportPdf(*pages, locked, "応答", report::PdfProtection{"resp9", {true, false, false}});
  const testsupport::ToolRun shown = RunTool("qpdf --show-encryption --password=resp9 '" + locked + "'");
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("AESv3"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("extract for any purpose: not allowed"), std::string::npos) << shown.out;
  EXPECT_NE(RunTool("qpdf --check --password=wrong '" + locked + "'").status, 0);
}

TEST_F(RespOutputCommandsTest, PrintCancelledWritesNothingPrintedGoesOut) {
  const std::string printed = Path("printed.pdf");
  report::ScriptedPrintOutput output(printed);
  w_.Outputs().Report().PrinterName = "試験プリンタ";
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(MsgAnswer::Cancel);
    w_.RunCommand("output.print");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "試験プリンタで印刷を実行してもよろしいですか？");
    EXPECT_EQ(boxes.Shown()[0].title, "印刷実行");
    EXPECT_FALSE(fs::exists(Path("ZR12TEST_ZN3DVIB2DATA.TMP")));
    EXPECT_EQ(output.Jobs(), 0);
  }
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MsgAnswer::Ok);
  w_.RunCommand("output.print");
  EXPECT_EQ(output.Jobs(), 1);
  EXPECT_TRUE(fs::exists(printed));
  EXPECT_TRUE(fs::exists(Path("ZR12TEST_ZN3DVIB2DATA.TMP")));
}

// A print with no printer to print on (none named, or one the system does
// not have) is refused before anything is asked, over the window, and
// nothing of the report is written.
TEST_F(RespOutputCommandsTest, APrintWithoutAPrinterIsRefusedBeforeAnythingIsAsked) {
  testsupport::ExpectAPrintWithoutAPrinterRefused(
      w_, [this](const std::string& printer) { w_.Outputs().Report().PrinterName = printer; },
      [this] { w_.RunCommand("output.print"); },
      [this] { EXPECT_FALSE(fs::exists(Path("ZR12TEST_ZN3DVIB2DATA.TMP"))); });
}

TEST_F(RespOutputCommandsTest, PrintSettingsOfAStaleResultOpenWithoutAReport) {
  w_.Conditions().TxtDampMass->setText("0.2");
  ASSERT_FALSE(w_.ResultValid());
  EXPECT_TRUE(w_.Commands().IsEnabled("output.print_settings"));
  EXPECT_FALSE(w_.Commands().IsEnabled("output.preview"));
  platform::ScriptedModalDialogs dialogs;
  bool looked = false;
  dialogs.Queue([&](QDialog& d) {
    auto* preview = dynamic_cast<report::ReportPreview*>(&d);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Mode(), report::PreviewMode::PrintSettings);
    looked = true;
    preview->reject();
  });
  w_.RunCommand("output.print_settings");
  EXPECT_TRUE(looked);
  EXPECT_FALSE(fs::exists(Path("ZR12TEST_ZN3DVIB2DATA.TMP")));
}

// Every output's rows of the maxima, against values the test works out
// from the result shown: the fifteen extremes with their times, and the
// largest displacement of the node shown with its time, found here in the
// node's history. A value and its time in each other's place, or one
// kind's in another's row, fails in every format.
TEST_F(RespOutputCommandsTest, TheMaximaRowsOfEveryOutputAreTheResultsOwn) {
  const RespResultTables& r = w_.Shown().Tables;
  const std::int16_t digits = static_cast<std::int16_t>(SigDigitsOf(w_.ShownConditions()));
  const RespOutputValues v = w_.OutputValues(true, true);
  // The node shown and its largest total displacement over the history.
  const int node = std::stoi(v.Node);
  ASSERT_GE(node, 1);
  double largest = 0, when = 0;
  for (int t = 0; t <= r.OutCount; ++t) {
    const double d = r.N(NodeHistory::DispTotal, t, node);
    if (d > largest) largest = d, when = t * r.OutputEvery * r.TimeStep;
  }
  ASSERT_GT(largest, 0);
  const std::string nodeMax = format::FormatSig(largest, digits), nodeTime = format::FormatSig(when, digits);
  ASSERT_NE(nodeMax, nodeTime);
  // The largest displacement of all the nodes is the first extreme.
  double overall = 0;
  for (int n = 1; n <= r.NodeCount; ++n) {
    for (int t = 0; t <= r.OutCount; ++t) overall = std::max(overall, r.N(NodeHistory::DispTotal, t, n));
  }
  ASSERT_EQ(format::FormatSig(r.Max[kMaxDisp].Value, digits), format::FormatSig(overall, digits));
  struct Row {
    std::vector<std::string> Cells;
  };
  std::vector<Row> maxima;
  for (int k = 0; k < kMaxKinds; ++k) {
    const RespMaxRecord& m = r.Max[static_cast<std::size_t>(k)];
    maxima.push_back({{kMaxKindCaptions[static_cast<std::size_t>(k)], format::FormatSig(m.Value, digits),
                       format::FormatSig(m.Step * r.TimeStep, digits)}});
  }
  const Row nodeRow{{"最大変位(mm)", nodeMax, "発生時間(sec)", nodeTime}};
  const auto joined = [](const std::vector<std::string>& cells, const std::string& open, const std::string& between,
                         const std::string& close) {
    std::string line = open;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? between : "") + cells[i];
    return line + close;
  };
  const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // CSV, the report data file: quoted texts; the result text: tabs.
  const std::vector<std::string> csv = RespCsv(v).Lines();
  RespReportOptions o;
  const std::vector<std::string> report = MakeRespReportData(v, w_.Shown().Structure.NodeCount, o).Lines();
  std::vector<std::string> text;
  {
    const std::string t = RespResultText(v);
    for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2) text.push_back(t.substr(at, end - at));
  }
  for (const Row& m : maxima) {
    EXPECT_TRUE(has(csv, joined(m.Cells, "\"", "\",\"", "\""))) << m.Cells[0];
    EXPECT_TRUE(has(report, joined(m.Cells, "\"", "\",\"", "\""))) << m.Cells[0];
    EXPECT_TRUE(has(text, joined(m.Cells, "", "\t", ""))) << m.Cells[0];
  }
  EXPECT_TRUE(has(csv, joined(nodeRow.Cells, "\"", "\",\"", "\"")));
  EXPECT_TRUE(has(report, joined(nodeRow.Cells, "\"", "\",\"", "\",\"\"")));  // five fields in RES_DATA
  EXPECT_TRUE(has(text, joined(nodeRow.Cells, "", "\t", "")));
  // The HTML page: a row of cells each; the node's two values on rows of
  // their own.
  const html::HtmlTableParts parts{{"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"}};
  const std::vector<std::string> page =
      RespHtmlLines(v, {"TABLE_最大値データ", "TABLE_変位応答データ"}, parts, "a.bmp", [](bool) { return true; });
  const auto htmlRow = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i + cells.size() + 1 < page.size(); ++i) {
      bool same = page[i] == "<TR>";
      for (std::size_t c = 0; same && c < cells.size(); ++c) same = page[i + 1 + c] == "<TD>" + cells[c] + "</TD>";
      if (same && page[i + 1 + cells.size()] == "</TR>") return true;
    }
    return false;
  };
  for (const Row& m : maxima) EXPECT_TRUE(htmlRow(m.Cells)) << m.Cells[0];
  EXPECT_TRUE(htmlRow({"最大変位(mm)", nodeMax}));
  EXPECT_TRUE(htmlRow({"発生時間(sec)", nodeTime}));
}

TEST_F(RespOutputCommandsTest, TheResultTextGoesToTheClipboardAndIntoAWorkbook) {
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(MsgAnswer::No);
    boxes.QueueAnswer(MsgAnswer::Yes);
    w_.RunCommand("output.clip_copy");
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[2].text, "計算結果をクリップボードにコピーしました．");
    EXPECT_EQ(boxes.Shown()[2].title, "クリップコピー");
  }
  EXPECT_EQ(platform::Clipboard::GetText(), RespResultText(w_.OutputValues(false, true)));

  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MsgAnswer::Yes);
  boxes.QueueAnswer(MsgAnswer::No);
  w_.RunCommand("output.excel");
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(boxes.Shown().size(), 2u) << "the two questions, no failure";
  const std::string book = desktop.Opened()[0];
  // Listed among the process's workbooks, which the next start removes
  // while they are as written: by name, size and time of writing.
  const std::vector<std::string> listed = textfile::ReadLines(w_.Doc().Session.WorkFiles.SheetCopies);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].substr(0, listed[0].find('\t')), std::filesystem::path(book).filename().string());
  EXPECT_EQ(listed[0].substr(listed[0].find('\t') + 1, listed[0].rfind('\t') - listed[0].find('\t') - 1),
            std::to_string(fs::file_size(book)));
  ASSERT_TRUE(testsupport::PythonModuleInstalled("openpyxl", "python3-openpyxl"));
  const testsupport::ToolRun read = RunTool(
      "/usr/bin/python3 -c \"import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
      "print(ws['A1'].value); print(ws['C1'].value); print(ws['A2'].value)\n"
      "print([r[0].value for r in ws.iter_rows()].count('変位応答データ'))\" '" + book + "'");
  ASSERT_EQ(read.status, 0) << read.out;
  EXPECT_EQ(read.out, "計算タイトル\nファイル名，作成日付\n構造データファイル名\n1\n");
}

TEST_F(RespOutputCommandsTest, TheHtmlPageAndItsPictureAreReadByAStrictParserAndImageMagick) {
  ASSERT_TRUE(testsupport::PythonModuleInstalled("html5lib", "python3-html5lib"));
  ASSERT_TRUE(testsupport::Installed("identify", "imagemagick"));
  w_.Outputs().PictureImage = [] { return TestPicture(); };
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MsgAnswer::Yes);
  boxes.QueueAnswer(MsgAnswer::Yes);
  const std::string page = Path("応答結果.html");
  ASSERT_TRUE(w_.Outputs().WriteHtml(page)) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "変位応答データ出力");
  EXPECT_EQ(boxes.Shown()[1].title, "応力データ出力");
  const testsupport::ToolRun check =
      RunTool("/usr/bin/python3 '" + testsupport::SourceDir() + "/tests/support/html_check.py' '" + page + "'");
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.substr(0, check.out.find('\n')), "tables 8");
  const std::string text = textfile::ReadTextFile(page);
  EXPECT_NE(text.find("<IMG SRC=\"応答結果.bmp\">"), std::string::npos);
  EXPECT_NE(text.find(MaxText()), std::string::npos);
  const testsupport::ToolRun image = RunTool("identify -format '%m %w %h' '" + Path("応答結果.bmp") + "'");
  EXPECT_EQ(image.out, "BMP3 320 200");

  // Without the table file in either folder the command says so and asks
  // nothing.
  testsupport::TempFolder app("resp_outputs_app");
  QxResp12 other;
  resptest::ShortRun(other);
  RespStartupInputs in = resptest::SampleInputs(dir_);
  in.Env.Paths.AppDir = app.Path().string();
  textfile::WriteLines((app.Path() / kRespHtmlTemplateFile).string(), {"TABLE_最大値データ"});
  ASSERT_TRUE(other.Form_Load(in));
  boxes.Clear();
  EXPECT_FALSE(other.Outputs().WriteHtml(Path("other.htm")));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "HTML表設定ファイルが見つかりません．");
  EXPECT_FALSE(fs::exists(Path("other.htm")));
}

// The CSV command asks where, then the two questions, and offers the file
// under the information icon; the folder and the name chosen stay for the
// next dialog.
TEST_F(RespOutputCommandsTest, TheCsvCommandKeepsTheChosenFolderAndNameAndOffersTheFile) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  files.QueuePath(Path("表.csv"));
  boxes.QueueAnswer(MsgAnswer::Yes);
  boxes.QueueAnswer(MsgAnswer::No);
  boxes.QueueAnswer(MsgAnswer::Yes);
  w_.RunCommand("output.csv");
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].title, "変位応答データ出力");
  EXPECT_EQ(boxes.Shown()[1].title, "応力データ出力");
  EXPECT_EQ(boxes.Shown()[2].text, Path("表.csv") + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(boxes.Shown()[2].title, "CSV出力");
  EXPECT_EQ(boxes.Shown()[2].icon, platform::MsgIcon::Information);
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{Path("表.csv")});
  EXPECT_TRUE(fs::exists(Path("表.csv")));
  EXPECT_EQ(w_.Settings().CsvFolder, dir_.Path().string());
  EXPECT_EQ(w_.ResultFileName(), "表.csv");
}

// The header line of every output names the structure's data file until
// a result is saved, whatever output was written last; the caption does
// not change for an output.
TEST_F(RespOutputCommandsTest, TheHeaderLineNamesTheDataFileUntilAResultIsSaved) {
  const auto headerOf = [&](const std::string& name) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    files.QueuePath(Path(name));
    w_.RunCommand("output.csv");  // the questions and the offer answered No
    const std::string first = textfile::ReadLines(Path(name)).at(0);
    const std::size_t at = first.rfind(",\"");
    return first.substr(at + 2, first.size() - at - 3);
  };
  const std::string caption = w_.windowTitle().toStdString();
  EXPECT_EQ(caption, "ゼンク12－動解析 振動応答解析 ");
  EXPECT_EQ(headerOf("一.csv").rfind("[sample.ZS12]-", 0), 0u);
  EXPECT_EQ(headerOf("二.csv").rfind("[sample.ZS12]-", 0), 0u) << "not the CSV written before";
  EXPECT_EQ(w_.windowTitle().toStdString(), caption);
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(w_.SaveResultTo(Path("保存.ZR12")));
  }
  EXPECT_EQ(w_.windowTitle().toStdString(), "ゼンク12－動解析 振動応答解析 - [保存.ZR12]");
  EXPECT_EQ(headerOf("三.csv").rfind("[保存.ZR12]-", 0), 0u);
  EXPECT_EQ(w_.Outputs().WriteReportData().empty(), false);
  EXPECT_EQ(w_.Outputs().LastReportData().Lines().at(0).rfind("\"計算タイトル\",", 0), 0u);
  EXPECT_NE(w_.Outputs().LastReportData().Lines().at(0).find("\"[保存.ZR12]-"), std::string::npos);
}

// What the writer of a file says when it cannot write there: the file and
// the system's reason.
std::string WriteRefusal(const std::string& path) {
  try {
    textfile::WriteLines(path, {"x"});
  } catch (const textfile::FileError& e) {
    EXPECT_FALSE(e.Reason().empty()) << e.what();
    return e.what();
  }
  ADD_FAILURE() << path << " was written";
  return "";
}

// A save that cannot write its file says which file and why, for the
// result, the settings and each output. A read-only folder stops no root:
// the file is asked for below a regular file, and the settings file's
// place is taken by a folder.
TEST_F(RespOutputCommandsTest, EveryFailedSaveNamesTheFileAndWhy) {
  std::ofstream(Path("ファイル")) << "x";
  const std::string under = Path("ファイル");
  struct Case {
    const char* Command;
    std::string Path;
    const char* Title;
    const char* Failure;
    int Questions;  // asked before the file is written
  };
  const Case cases[] = {
      {"file.save", under + "/結果.ZR12", "現計算結果の保存", "計算結果の保存に失敗しました．", 0},
      {"output.csv", under + "/表.csv", "CSV出力", "CSV出力に失敗しました．", 2},
      {"output.bmp", under + "/図.bmp", "BMPイメージ出力", "BMP出力に失敗しました．", 0},
  };
  w_.Outputs().PictureImage = [] { return TestPicture(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Command);
    const std::string refusal = WriteRefusal(c.Path);
    platform::ScriptedMessageBoxes boxes;
    for (int i = 0; i < c.Questions; ++i) boxes.QueueAnswer(MsgAnswer::No);
    platform::ScriptedFileDialogs files;
    files.QueuePath(c.Path);
    w_.RunCommand(c.Command);
    ASSERT_EQ(boxes.Shown().size(), static_cast<std::size_t>(c.Questions) + 1);
    const platform::MsgShown& shown = boxes.Shown().back();
    EXPECT_EQ(shown.title, c.Title);
    EXPECT_EQ(shown.text, std::string(c.Failure) + "\n" + refusal);
    EXPECT_NE(shown.text.find(c.Path), std::string::npos);
  }
  EXPECT_TRUE(w_.ResultUnsaved()) << "a result that could not be saved is not saved";
  // The HTML page, its layout files in the work folder.
  textfile::WriteLines(Path(kRespHtmlTemplateFile), {"<HTML>", "画像ファイル名", "</HTML>"});
  textfile::WriteLines(Path(kRespHtmlTableFile), {"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"});
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    files.QueuePath(under + "/頁.htm");
    w_.RunCommand("output.html");
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().title, "HTML出力");
    EXPECT_EQ(boxes.Shown().back().text.rfind("HTML出力に失敗しました．\n" + under + "/", 0), 0u) << boxes.Shown().back().text;
  }
  // The settings file, whose place a folder takes.
  const fs::path settings = dir_.Path() / kRespSettingsFileName;
  fs::remove(settings);
  fs::create_directories(settings / "sub");
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MsgAnswer::Ok);
  boxes.QueueAnswer(MsgAnswer::Cancel);  // the close question: the window stays
  w_.MnuEnd_Click();
  ASSERT_FALSE(boxes.Shown().empty());
  const platform::MsgShown& shown = boxes.Shown().front();
  EXPECT_EQ(shown.title, "起動時デフォルトデータ保存");
  EXPECT_NE(shown.text.find("（" + settings.string() + "）を保存できませんでした。"), std::string::npos) << shown.text;
  const std::size_t cause = shown.text.find("\r\n");
  ASSERT_NE(cause, std::string::npos) << shown.text;
  EXPECT_NE(shown.text.find(settings.string(), cause), std::string::npos) << "the cause names the file: " << shown.text;
}

TEST_F(RespOutputCommandsTest, TheBitmapIsThePictureShownAndWithoutOneTheCommandFails) {
  // A window whose picture has nothing to give.
  w_.Outputs().PictureImage = [] { return QImage(); };
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  files.QueuePath(Path("図.bmp"));
  w_.RunCommand("output.bmp");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "BMP出力に失敗しました．\n表示中の図がありません．");
  EXPECT_EQ(boxes.Shown()[0].title, "BMPイメージ出力");
  EXPECT_FALSE(fs::exists(Path("図.bmp")));

  w_.Outputs().PictureImage = [] { return TestPicture(); };
  boxes.Clear();
  files.QueuePath(Path("図.bmp"));
  boxes.QueueAnswer(MsgAnswer::No);
  w_.RunCommand("output.bmp");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, Path("図.bmp") + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "BMP出力");
  EXPECT_EQ(w_.Settings().BmpFolder, dir_.Path().string());
  ASSERT_TRUE(testsupport::Installed("identify", "imagemagick"));
  EXPECT_EQ(RunTool("identify -format '%m %w %h' '" + Path("図.bmp") + "'").out, "BMP3 320 200");
}

// Yes where the desktop does not open the file: the user is told so, with
// the file's path.
TEST_F(RespOutputCommandsTest, AFileTheDesktopDoesNotOpenIsToldWithItsPath) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  desktop.SetResult(false);
  files.QueuePath(Path("表.csv"));
  boxes.QueueAnswer(MsgAnswer::Yes);
  boxes.QueueAnswer(MsgAnswer::No);
  boxes.QueueAnswer(MsgAnswer::Yes);
  w_.RunCommand("output.csv");
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{Path("表.csv")});
  ASSERT_EQ(boxes.Shown().size(), 4u);
  EXPECT_EQ(boxes.Shown()[3].text, ui::WrittenFileNotOpenedText(Path("表.csv")));
}

}  // namespace
}  // namespace vibration
