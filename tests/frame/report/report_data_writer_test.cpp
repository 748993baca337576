// The writers of the report data file as the output commands call them:
// the report kind every page sets, the file written whole in code page 932
// with CR LF (pinned byte for byte for a small model), nothing to report
// for a model of fewer than 2 nodes, a failed write that leaves the old
// file and no partial one, the file-name and date line and what the
// template gives the file.

#include "frame/report/report_data_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_files.h"
#include "frame/report/report_template.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using platform::FlexGridModel;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutCells(FlexGridModel& g, int r, int first, std::initializer_list<std::string> cells) {
  if (g.Rows() <= r) g.SetRows(r + 1);
  int c = first;
  for (const std::string& s : cells) g.SetTextMatrix(r, c++, s);
}

// A portal of three nodes and two members with a spring, a joint and loads,
// whose result pages a test fills by hand (the texts the result grids would
// show), so that the file depends on the writer alone. Its title, comment,
// names and flag hold quotes and commas.
class SmallReport : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    FrameDoc& d = *doc_;
    ModelTables& m = d.Model;
    m.Title = R"(門形 "A" 棟, 試験)";
    m.Comment = "荷重は\"長期\",短期の順\r\n\r\n以上";
    m.Nodes.Count = 3;
    m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    m.Nodes.Rec[2] = {0, 0, 3000, "自由", 150, R"(F"1,)"};
    m.Nodes.Rec[3] = {4000, 0, 3000, "バネ支持", 0, ""};
    m.Springs.Count = 1;
    m.Springs.EntryNode[1] = 3;
    m.Springs.K[3] = {0, 0, 5000};
    m.Joints.Count = 1;
    m.Joints.Rec[1] = {2, 3, 2000, 0, 3000, "全拘束", "全回転", "全体座標", 0};
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 90};
    MaterialRecord& mat = m.Materials.Rec[1];
    mat = {};
    mat.Name = R"(H形鋼,"柱")";
    mat.Grade = "SS400 一般構造用";
    mat.E = 205000;
    mat.Poisson = 0.3;
    mat.Density = 7.85;
    mat.AddedMass = 12.5;
    mat.Strength = {156, 156, 156, 90, 90};
    mat.SectionName = "H-200x100";
    mat.Size = "200x100x5.5x8";
    mat.A = 2667;
    mat.Ay = mat.Az = 1100;
    mat.IyB = 1.81e7;
    mat.IzB = 1.34e6;
    mat.IxB = 5.0e4;
    mat.ZyB = 1.81e5;
    mat.ZzB = 2.68e4;
    mat.ZxB = 6.0e3;
    mat.Ie = 22.4;
    m.Patterns.Current = 1;
    m.Patterns.Rec[1].Name = "長期";
    m.PLoadWork.Loads.PointLoad[2] = {1000, 0, -2000};
    m.PLoadWork.Loads.DistLoad[2] = {0, 0, -1.5};
    d.ClcSet.SeidoName = "標準";
    d.ClcSet.TxtBunkatu = 4;
    d.Picture.LblJuryo = "165.2";
    d.Settings.PreView.ChkInsKaragyo = 1;
    d.Settings.PreView.ChkFile = 1;
    d.Settings.PreView.Chkdate = 1;
    d.Settings.PreView.TxtDeli = {"[", "]", " "};
    FillResults(d);
    d.ResultShown = true;
    // Marks of large values and maxima, both coloured.
    for (const int line : {43, 44, 45, 46, 51, 60}) d.OutTemplateTable.Cell(line, 2) = "1";
    ApplyOutTemplate(d.OutTemplateTable, d.OutTemplate);
  }

  static void FillResults(FrameDoc& d) {
    FlexGridModel& node = d.Grids.GridNode;
    PutCells(node, 0, 1, {"総変位δ(mm)", "変位δx(mm)", "変位δy(mm)", "変位δz(mm)", "変位角θx(deg)", "変位角θy(deg)",
                     "変位角θz(deg)", "水平反力Ｆ(N)", "反力Ｆx(N)", "反力Ｆy(N)", "反力Ｆz(N)", "反ﾓｰﾒﾝﾄＭx(N･mm)",
                     "反ﾓｰﾒﾝﾄＭy(N･mm)", "反ﾓｰﾒﾝﾄＭz(N･mm)"});
    PutCells(node, 1, 0, {"1", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 1000", "-1000", " 0", " 1200", " 0",
                     " 3.1E+6", " 0", "1"});
    PutCells(node, 2, 0, {"F\"1,2", " 4.2", " 4.1", " 0", "-0.9", " 0", " 0.12", " 0", "", "", "", "", "", "", "",
                     "2"});
    PutCells(node, 3, 0, {"3", " 2.8", " 2.7", " 0", "-0.75", " 0", " 0.03", " 0", " 0", " 0", " 0", " 800", " 0", " 0",
                     " 0", "3"});
    d.ResultPages.Maxima.maxDisp = 4.2;
    d.ResultPages.Maxima.reactionMax = {0, 1000, 1562, 1000, 0, 1200, 3.1e6, 0, 3.1e6, 0};
    d.ResultPages.LblDeltaMax = {" 4.2", " 0", " 0", " 3000"};
    FlexGridModel& joint = d.Grids.GridSetuLoad;
    PutCells(joint, 0, 0, {"No1", "No2", "接合条件", "総伝達力ＴrＦ(N)", "ＴrＦx(N)", "ＴrＦy(N)", "ＴrＦz(N)",
                      "総伝達ﾓｰﾒﾝﾄＴrＭ(N･mm)", "ＴrＭx(N･mm)", "ＴrＭy(N･mm)", "ＴrＭz(N･mm)"});
    PutCells(joint, 1, 0, {"2", "3", "ピン接合", " 800", " 0", " 0", "-800", " 0", " 0", " 0", " 0"});
    FlexGridModel& force = d.Grids.GridForce;
    const char* const heads[] = {
        "曲げﾓｰﾒﾝﾄＭyB(N･mm)", "曲げ応力σyB(N/mm2)", "σyB安全率", "曲げﾓｰﾒﾝﾄＭzB(N･mm)", "曲げ応力σzB(N/mm2)",
        "σzB安全率", "ねじりﾓｰﾒﾝﾄＭxB(N･mm)", "ねじり応力τxB(N/mm2)", "τxB安全率", "せん断力ＦyB(N)",
        "せん断応力τyB(N/mm2)", "τyB安全率", "せん断力ＦzB(N)", "せん断応力τzB(N/mm2)", "τzB安全率", "軸力ＦxB(N)",
        "軸応力σxB(N/mm2)", "σxB安全率", "要素全長(mm)", "座屈荷重Ｆcr(N)", "座屈安全率", "相当曲げﾓｰﾒﾝﾄＭyE(N･mm)",
        "相当曲げ応力σyE(N/mm2)", "σyE安全率", "相当曲げﾓｰﾒﾝﾄＭzE(N･mm)", "相当曲げ応力σzE(N/mm2)", "σzE安全率",
        "相当ねじりﾓｰﾒﾝﾄＭxE(N･mm)", "相当ねじり応力τxE(N/mm2)", "τxE安全率", "合成引張り応力σsC(N/mm2)",
        "σsC安全率", "合成圧縮応力σcC(N/mm2)", "σcC安全率", "合成せん断応力τC(N/mm2)", "τC安全率"};
    PutCells(force, 0, 0, {"要素", "節点", "材料"});
    for (int c = 3; c <= 38; ++c) force.SetTextMatrix(0, c, heads[c - 3]);
    // Member 1 at nodes 1 and 2, member 2 at nodes 2 and 3: the stress
    // columns count up by row so that each maximum sits in one place.
    const int members[] = {1, 1, 2, 2};
    const int nodes[] = {1, 2, 2, 3};
    for (int r = 1; r <= 4; ++r) {
      PutCells(force, r, 0, {std::to_string(members[r - 1]), std::to_string(nodes[r - 1]), "1"});
      for (int c = 3; c <= 38; ++c) {
        const bool torsion = c >= 9 && c <= 11;
        const std::string text = torsion && r % 2 == 0 ? "" : " " + std::to_string(r * 10 + c % 7);
        force.SetTextMatrix(r, c, text);
      }
    }
    force.SetTextMatrix(2, 19, "-22");
    ResultMaxima& mx = d.ResultPages.Maxima;
    // The axial stress has its maxima on both sides (entries 7 and 6).
    mx.stressMax = {0, 32, 44, 42, 43, 46, -22, 45, 0, 42, 44, 47, 42, 44};
    ResultView& v = d.ResultPages;
    v.MaxResultTitles = {"最大曲げﾓｰﾒﾝﾄ(N･mm)", "最大曲げ応力(N/mm2)", "最大せん断力(N)", "最大せん断応力(N/mm2)"};
    v.LblMaxResult = {" 43", " 45", " 3.5", " 42", " 43", " 2.1"};
    v.LblMaxResultENo = {"2", "2", "2", "2", "2", "2"};
  }

  ReportDataInputs Inputs(const ShownPages& pages) const {
    doc_->CaptionFileName = "門形.ZS12";
    return test::InputsFor(pages);
  }

  testsupport::TempFolder work_{"report_writer"};
  std::unique_ptr<FrameDoc> doc_;
};

// The file of the full report, byte for byte: code page 932, CR LF, texts
// quoted with their quotes doubled, numbers of the input tables bare.
TEST_F(SmallReport, TheFullReportIsPinnedByteForByte) {
  ASSERT_EQ(SavePreViewData(*doc_, *doc_, *doc_, Inputs({1, 0, 0, 0})), ReportFileOutcome::Written);
  const std::string written = Bytes(work_.Path() / "ZN3DDATA.TMP");
  const std::string expected = Bytes(fs::path(testsupport::TestDataDir()) / "report" / "full_report.TMP");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(written, expected);
  // The file reads back into the records that were built.
  EXPECT_EQ(ReadReportDataFile((work_.Path() / "ZN3DDATA.TMP").string(), kReportFull),
            BuildPreViewData(*doc_, *doc_, *doc_, Inputs({1, 0, 0, 0})).File);
}

// Every page of the window sets the kind of its report; the result pages
// set it only with results shown, and then only the comment is written.
TEST_F(SmallReport, EveryPageSetsItsReportKind) {
  struct Case {
    ShownPages pages;
    bool results;
    int kind;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, false, kReportInputNodes},     {{0, 1, 0, 0}, false, kReportInputNodes},
      {{0, 2, 0, 0}, false, kReportInputNodes},     {{0, 3, 0, 0}, false, kReportInputNodes},
      {{0, 4, 0, 0}, false, kReportInputElements},  {{0, 5, 0, 0}, false, kReportInputMaterials},
      {{0, 6, 0, 0}, false, kReportInputNodes},     {{0, 7, 0, 0}, false, kReportInputNodes},
      {{1, 0, 0, 0}, true, kReportFull},            {{1, 0, 1, 0}, true, kReportFull},
      {{1, 0, 2, 0}, true, kReportElementDetail},   {{1, 0, 2, 1}, true, kReportGridLine},
      {{1, 0, 3, 0}, true, kReportMaterialWise},    {{2, 0, 0, 0}, false, kReportQuantity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages.TabMain) + "/" + std::to_string(c.pages.TabPre) + "/" +
                 std::to_string(c.pages.TabPost) + "/" + std::to_string(c.pages.TabShosai));
    doc_->ResultShown = c.results;
    doc_->Settings.PreView.ReportKind = 99;
    ASSERT_EQ(WriteReportData(*doc_, *doc_, *doc_, Inputs(c.pages)), ReportFileOutcome::Written);
    EXPECT_EQ(doc_->Settings.PreView.ReportKind, c.kind);
  }
  // A report of the result pages without results: the opening record and
  // the comment, the kind left as it was.
  doc_->ResultShown = false;
  doc_->Settings.PreView.ReportKind = 3;
  ASSERT_EQ(WriteReportData(*doc_, *doc_, *doc_, Inputs({1, 0, 0, 0})), ReportFileOutcome::Written);
  EXPECT_EQ(doc_->Settings.PreView.ReportKind, 3);
  const ReportDataFile f = ReadReportDataFile(ReportDataPath(doc_->Paths.WorkDir), kReportFull);
  EXPECT_EQ(f.Title, doc_->Model.Title);
  ASSERT_EQ(f.Sections.size(), 1u);
  EXPECT_EQ(f.Sections[0].Tag, "COM_DATA");
  EXPECT_EQ(f.Sections[0].Rows.size(), 3u);
}

// A model of fewer than 2 nodes has nothing to report: no report of
// another model stays behind.
TEST_F(SmallReport, AModelWithoutTwoNodesLeavesNoReport) {
  const fs::path data = work_.Path() / "ZN3DDATA.TMP";
  const fs::path picture = work_.Path() / "ZN3DIMG.TMP";
  for (const int nodes : {1, 0}) {
    SCOPED_TRACE(nodes);
    textfile::WriteFileAtomic(data.string(), "old");
    textfile::WriteFileAtomic(picture.string(), "old");
    doc_->Model.Nodes.Count = static_cast<std::int16_t>(nodes);
    EXPECT_EQ(WriteReportData(*doc_, *doc_, *doc_, Inputs({1, 0, 0, 0})), ReportFileOutcome::NothingToReport);
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(SavePreViewData_Base(*doc_, *doc_, *doc_, Inputs({0, 0, 0, 0})), ReportFileOutcome::NothingToReport);
  }
}

// A write that fails reports why and where, and leaves what stood at the
// file's place as it was and no partial file beside it.
TEST_F(SmallReport, AFailedWriteReportsItsCauseAndLeavesNoPartialFile) {
  const fs::path data = work_.Path() / "ZN3DDATA.TMP";
  auto expectRefused = [&](const std::string& path) {
    try {
      SavePreViewData(*doc_, *doc_, *doc_, Inputs({1, 0, 0, 0}));
      ADD_FAILURE() << "written";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_FALSE(e.Reason().empty());
    }
  };
  // A folder in the file's place.
  fs::create_directory(data);
  expectRefused(data.string());
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(std::distance(fs::directory_iterator(work_.Path()), fs::directory_iterator()), 1);
  fs::remove(data);

  // A work folder that is gone.
  doc_->Paths.WorkDir = (work_.Path() / "missing").string();
  expectRefused((work_.Path() / "missing" / "ZN3DDATA.TMP").string());
  EXPECT_FALSE(fs::exists(work_.Path() / "missing"));
  doc_->Paths.WorkDir = work_.Path().string();

  // A disk that fills up half way through the write keeps the last report
  // and leaves nothing of the new one.
  textfile::WriteFileAtomic(data.string(), "last report");
  {
    const testsupport::FileSizeLimit full(64);
    expectRefused(data.string());
  }
  EXPECT_EQ(Bytes(data), "last report");
  EXPECT_EQ(std::distance(fs::directory_iterator(work_.Path()), fs::directory_iterator()), 1);
}

// A caller that leaves the date alone dates the report today, never on the
// zero date of an empty calendar time.
TEST(ReportFileNameDateLine, TheDateIsTodayUnlessTheCallerGivesOne) {
  auto ymd = [](const std::tm& t) { return std::array<int, 3>{t.tm_year, t.tm_mon, t.tm_mday}; };
  const std::tm before = LocalDate();
  const ReportDataInputs in;
  const std::tm after = LocalDate();
  EXPECT_TRUE(ymd(in.Today) == ymd(before) || ymd(in.Today) == ymd(after));
  EXPECT_GT(in.Today.tm_year, 100);
  EXPECT_GE(in.Today.tm_mday, 1);
}

TEST(ReportDataTemplate, HeadingsAndOptionsComeFromTheirCells) {
  OutTemplateRows rows;
  ReadOutTemplateRows(testsupport::ProgramDir() + "/Template/Default.ZSS", rows);
  // The data file's view of the settings the table's cells give.
  const auto derive = [](const OutTemplateRows& cells) {
    OutTemplate record;
    ApplyOutTemplate(cells, record);
    return ReadDataFileTemplate(record);
  };
  DataFileTemplate t = derive(rows);
  EXPECT_EQ(t.Headings[1], "基本データ");
  EXPECT_EQ(t.Headings[7], "節点変位・変位角");
  EXPECT_EQ(t.Headings[28], "材料集計");
  EXPECT_EQ(t.Headings[41], "伝達力データ");
  EXPECT_FALSE(t.DispMark.On);
  EXPECT_EQ(t.DispMark.Percent, 80);
  EXPECT_EQ(t.DispMark.Mark, "*");
  EXPECT_EQ(t.MaxMark.Mark, "◎");
  rows.Cell(60, 2) = "1";
  rows.Cell(60, 4) = "12.5";  // halves to the even neighbour
  rows.Cell(126, 1) = "";     // an older template without transfer-force lines
  rows.Cell(44, 2) = "2";     // a switch is on only at 1
  t = derive(rows);
  EXPECT_TRUE(t.StressMark.On);
  EXPECT_EQ(t.StressMark.Percent, 12);
  EXPECT_EQ(t.Headings[41], "伝達力データ");
  EXPECT_FALSE(t.MaxMark.On);
  rows.Cell(126, 1) = "伝達力を出力しない";
  rows.Cell(126, 6) = "継手の力";
  EXPECT_EQ(derive(rows).Headings[41], "継手の力");
}

}  // namespace
}  // namespace frame
