// The section window's file outputs of the results, each file read back by
// a reader that is not the project's: the CSV file by Python's csv module,
// the workbook by openpyxl, the DXF file by ezdxf's audit, the bitmap by
// ImageMagick and the HTML page by html5lib's strict parser; the copy on
// the clipboard; the outputs offered only while results exist.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>

#include "common/basic/number_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/picture_box.h"
#include "section/ui/commands/output_commands.h"
#include "section/files/section_mnu_file.h"
#include "section/ui/dialogs/cad_dxf_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/python_csv_rows.h"
#include "tests/support/tool_run.h"

namespace section {

class VesnorOutputsTest : public VesnorWindowTest {
 protected:
  // The sample box calculated by the line integral.
  void Calculated() {
    StartCalculated();
    D().Model.FileSettings.DataTitle = "箱形 \"A\", <b>&";
    D().Model.FileSettings.DataComment = "一行目\r\n二行目";
  }
  std::string Py(const std::string& script, const std::string& file) {
    const std::string py = (Root() / "check.py").string();
    textfile::WriteFileAtomic(py, script);
    const testsupport::ToolRun run = testsupport::RunTool("/usr/bin/python3 '" + py + "' '" + file + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
  }
};

namespace {
constexpr double kBoxArea = 200.0 * 200 - 182.0 * 182;
}  // namespace

TEST_F(VesnorOutputsTest, OfferedOnlyWhileResultsExist) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_FALSE(W().Control("BtnOutPutEtc")->isEnabled());
  for (const char* id : {"output.csv", "output.html", "output.bmp", "output.dxf", "output.excel", "output.clip_copy"})
    EXPECT_FALSE(W().Commands().IsEnabled(id)) << id;
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_TRUE(W().Commands().IsEnabled("output.csv"));
  // Without a CAD program chosen the CAD drawing is not offered.
  EXPECT_FALSE(W().Commands().IsEnabled("output.cad"));
  QWidget* panel = W().Control("PicOutPutBtn");
  EXPECT_TRUE(panel->isHidden());
  W().RunCommand("output.panel");
  EXPECT_FALSE(panel->isHidden());
  W().RunCommand("output.panel");
  EXPECT_TRUE(panel->isHidden());
}

TEST_F(VesnorOutputsTest, CopyAndCsvGiveThePanelsRows) {
  Calculated();
  W().RunCommand("output.clip_copy");
  const std::string text = platform::Clipboard::GetText();
  EXPECT_EQ(text.rfind("計算タイトル\t箱形 \"A\", <b>&\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("ファイル名, 作成日付\t[sample_box.ZC12]-"), std::string::npos);
  const std::size_t area = text.find("断面積 Ａ(mm2)\t");
  ASSERT_NE(area, std::string::npos);
  EXPECT_DOUBLE_EQ(basic::Val(text.substr(area + std::string("断面積 Ａ(mm2)\t").size())), kBoxArea);

  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  const std::string path = Data("box.csv").string();
  files.QueuePath(path);
  boxes.QueueAnswer(platform::MsgAnswer::No);
  W().RunCommand("output.csv");
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].fileName, "sample_box");  // the data name without its extension
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  const std::vector<std::string> rows = testsupport::PythonCsvRows(path);
  ASSERT_GT(rows.size(), 10u);
  EXPECT_EQ(rows[0].rfind(R"x(["計算タイトル", "箱形 \"A\", <b>&", "ファイル名，作成日付", "[sample_box.ZC12]-)x", 0), 0u)
      << rows[0];
  EXPECT_EQ(rows[3].rfind(R"x(["断面積 Ａ(mm2)", " )x", 0), 0u) << rows[3];
  EXPECT_EQ(rows.back(), R"x(["コメント", "一行目\r\n二行目"])x");
  EXPECT_EQ(D().Session.Settings.CsvDir, Data("").parent_path().string());
}

TEST_F(VesnorOutputsTest, SpreadsheetGetsTheTextInItsFirstSheet) {
  Calculated();
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  W().RunCommand("output.excel");
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const std::string out = Py(
      "import openpyxl, sys\n"
      "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
      "for r in ws.iter_rows(values_only=True):\n"
      "    print(repr(r[0]), repr(r[1]))\n",
      desktop.Opened()[0]);
  EXPECT_NE(out.find("'計算タイトル' '箱形 \"A\", <b>&'"), std::string::npos) << out;
  EXPECT_NE(out.find("'断面積 Ａ(mm2)'"), std::string::npos) << out;
  // The desktop that cannot open it: one message.
  desktop.SetResult(false);
  W().RunCommand("output.excel");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
}

TEST_F(VesnorOutputsTest, DxfOfTheOutlineOrTheMeshPassesTheAudit) {
  Calculated();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  // Cancel of the question writes nothing and asks for no file.
  modal.Queue([](QDialog& d) { static_cast<CadDxfDialog&>(d).BtnCancel->click(); });
  W().RunCommand("output.dxf");
  EXPECT_TRUE(files.Requests().empty());
  bool meshOffered = true;
  modal.Queue([&meshOffered](QDialog& d) {
    auto& q = static_cast<CadDxfDialog&>(d);
    meshOffered = q.BtnMesh->isEnabled();
    q.BtnOK->click();
  });
  const std::string path = Data("box.dxf").string();
  files.QueuePath(path);
  W().RunCommand("output.dxf");
  EXPECT_FALSE(meshOffered);  // the line integral made no mesh
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．");
  const std::string out = Py(
      "import ezdxf, sys\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "auditor = doc.audit()\n"
      "print('errors', len(auditor.errors))\n"
      "print('lines', len(doc.modelspace().query('LINE')))\n",
      path);
  EXPECT_NE(out.find("errors 0"), std::string::npos) << out;
  EXPECT_NE(out.find("lines 8"), std::string::npos) << out;
  // The dialog starts in the data folder of the start, not in the DXF
  // import's folder; then in the folder of the last output.
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].initialDir, SectionSampleFolder(D().Session.Paths.WorkDir));
  EXPECT_EQ(files.Requests()[0].title, "DXF形式で保存");
  D().Session.Settings.DxfDir = (Root() / "home").string();
  modal.Queue([](QDialog& d) { static_cast<CadDxfDialog&>(d).BtnOK->click(); });
  W().RunCommand("output.dxf");  // cancelled in the file dialog
  ASSERT_EQ(files.Requests().size(), 2u);
  EXPECT_EQ(files.Requests()[1].initialDir, Data("").parent_path().string());
}

TEST_F(VesnorOutputsTest, BitmapAndHtmlPageWithItsPicture) {
  Calculated();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  const std::string bmp = Data("box.bmp").string();
  files.QueuePath(bmp);
  boxes.QueueAnswer(platform::MsgAnswer::No);
  W().RunCommand("output.bmp");
  const QImage picture(QString::fromStdString(bmp));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), W().Picture().Pic1->Canvas().Image().size());
  if (testsupport::HaveTool("identify")) {
    const testsupport::ToolRun id = testsupport::RunTool("identify -format '%m' '" + bmp + "'");
    EXPECT_EQ(id.out.rfind("BMP", 0), 0u) << id.out;  // BMP or BMP3
  }

  // Without its layout files the page is refused before any dialog.
  W().RunCommand("output.html");
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "HTML設定ファイルが見つかりません．");
  EXPECT_EQ(files.Requests().size(), 1u);
  // The layout files the program ships, beside the program.
  for (const char* name : {"Ves_HTML_SET.TXT", "Ves_HTML_TABLE.TXT"}) {
    std::ifstream in(testsupport::SourceDir() + "/section/program_files/" + name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines((Root() / "app" / name).string(), textfile::SplitLines(text));
  }
  const std::string page = Data("box.html").string();
  files.QueuePath(page);
  boxes.QueueAnswer(platform::MsgAnswer::No);
  W().RunCommand("output.html");
  ASSERT_EQ(boxes.Shown().size(), 3u) << boxes.Shown().back().text;
  EXPECT_EQ(boxes.Shown()[2].text, page + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_TRUE(fs::exists(Data("box.bmp")));  // the picture named from the page's real extension
  const std::string html = textfile::ReadTextFile(page);
  EXPECT_NE(html.find("<IMG SRC=\"box.bmp\">"), std::string::npos);
  EXPECT_NE(html.find("箱形 &quot;A&quot;, &lt;b&gt;&amp;"), std::string::npos) << html;
  EXPECT_NE(html.find("一行目<BR>二行目"), std::string::npos);
  const std::string out = Py(
      "import html5lib, sys\n"
      "data = open(sys.argv[1], 'rb').read().decode('cp932')\n"
      "p = html5lib.HTMLParser(strict=True)\n"
      "doc = p.parse(data)\n"
      "cells = [''.join(td.itertext()) for td in doc.iter('{http://www.w3.org/1999/xhtml}td')]\n"
      "print('cells', len(cells))\n"
      "print('area', cells[cells.index('断面積 Ａ(mm2)') + 1])\n",
      page);
  EXPECT_NE(out.find("area "), std::string::npos) << out;
  const std::size_t at = out.find("area ");
  if (at != std::string::npos) {
    EXPECT_DOUBLE_EQ(basic::Val(out.substr(at + 5)), kBoxArea);
  }
}

}  // namespace section

namespace section {

// The output panel, opened over the contour picture of a finite-element
// calculation, leaves the picture's title "せん断応力等値線図" in sight: the
// title's glyphs, found on the picture as drawn, lie outside the panel, on
// a window wide enough that the panel's place below its button would cover
// them.
TEST_F(VesnorOutputsTest, ThePanelLeavesThePicturesTitleInSight) {
  Start(StageSample("sample_box.ZC12"));
  W().resize(1600, 960);
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(0);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ASSERT_TRUE(D().Model.Result.Valid);
  ASSERT_NE(D().Model.ClcMethod, 1);
  W().Tab1->setCurrentIndex(static_cast<int>(PicturePage::Results));
  QApplication::processEvents();
  W().RunCommand("output.panel");
  QWidget* panel = W().Control("PicOutPutBtn");
  ASSERT_FALSE(panel->isHidden());

  // The title: the dark pixels of the picture's top band, from the top row
  // down to the first row without any, in the middle of its width.
  const QImage picture = W().PictureImage();
  const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
  QRect title;
  for (int y = 0; y < picture.height() / 4; ++y) {
    bool any = false;
    for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x) {
      if (!dark(x, y)) continue;
      any = true;
      title |= QRect(x, y, 1, 1);
    }
    if (!any && !title.isEmpty()) break;
  }
  ASSERT_FALSE(title.isEmpty()) << "the picture shows its title";
  const QRect onWindow = title.translated(W().Picture().Pic1->mapTo(&W(), QPoint(0, 0)));
  const QRect panelOnWindow(panel->mapTo(&W(), QPoint(0, 0)), panel->size());
  EXPECT_FALSE(panelOnWindow.intersects(onWindow))
      << "title " << onWindow.x() << "," << onWindow.y() << " " << onWindow.width() << "x" << onWindow.height()
      << ", panel " << panelOnWindow.x() << "," << panelOnWindow.y() << " " << panelOnWindow.width() << "x"
      << panelOnWindow.height();
  // Closed and opened again, it keeps clear of it.
  W().RunCommand("output.panel");
  W().RunCommand("output.panel");
  EXPECT_FALSE(QRect(panel->mapTo(&W(), QPoint(0, 0)), panel->size()).intersects(onWindow));
}

}  // namespace section
