// Every report the result and input pages can make, written into the work
// folder and read back by the report's reader into the records that were
// written: for the two sample models, the portal of the result tests (with
// springs, a joint and two unit systems' worth of texts) and a frame at the
// table bound of 999 members, each calculated, with the spacer and header
// repetition options off and on. The sections of each report kind come in
// the order the report walks them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "frame/files/model_files.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_files.h"
#include "frame/results/detail_grids.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/frame/results/portal_model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

struct KindCase {
  const char* name;
  ShownPages pages;
  int kind;
  std::vector<std::string> tags;
};

const std::vector<KindCase>& KindCases() {
  static const std::vector<KindCase> cases{
      {"full report",
       {1, 0, 1, 0},
       kReportFull,
       {"BASE_DATA",         "NODE_DATA",    "SPR_DATA",    "KYOUSEI_DATA", "SETUGOU_DATA", "ELEM_DATA",
        "MAT1_DATA",         "MAT2_DATA",    "MAT3_DATA",   "MAT4_DATA",    "MAT5_DATA",    "LOAD_PATTERN_DATA",
        "LOAD_FM_DATA",      "LOAD_D_DATA",  "MAX1_DATA",   "RES1_DATA",    "RES2_DATA",    "TRANS_DATA",
        "MAX2_DATA",         "RES3_DATA",    "RES4_DATA",   "RES5_DATA",    "RES6_DATA",    "RES7_DATA",
        "RES8_DATA",         "RES9_DATA",    "BIKOU_DATA",  "COM_DATA"}},
      {"element detail",
       {1, 0, 2, 0},
       kReportElementDetail,
       {"BASE_DATA", "NODE_DATA", "RES1_DATA", "RES2_DATA", "RES3_DATA", "RES4_DATA", "RES5_DATA", "RES6_DATA",
        "RES7_DATA", "BIKOU_DATA", "COM_DATA"}},
      {"grid-line detail",
       {1, 0, 2, 1},
       kReportGridLine,
       {"BASE_DATA", "RES1_DATA", "RES2_DATA", "RES3_DATA", "RES4_DATA", "RES5_DATA", "RES6_DATA", "RES7_DATA",
        "RES8_DATA", "RES9_DATA", "BIKOU_DATA", "COM_DATA"}},
      {"material-wise report",
       {1, 0, 3, 0},
       kReportMaterialWise,
       {"BASE_DATA", "MAT1_DATA", "MAT2_DATA", "MAT3_DATA", "MAT4_DATA", "LOAD_PATTERN_DATA", "MAX2_DATA",
        "RES3_DATA", "RES4_DATA", "RES5_DATA", "RES6_DATA", "RES7_DATA", "RES8_DATA", "RES9_DATA", "BIKOU_DATA",
        "COM_DATA"}},
      {"material quantity summary", {2, 0, 0, 0}, kReportQuantity, {"SHUUKEI_DATA", "COM_DATA"}},
      {"input-only report",
       {0, 0, 0, 0},
       kReportInputNodes,
       {"NODE_DATA", "SPR_DATA", "KYOUSEI_DATA", "SETUGOU_DATA", "ELEM_DATA", "MAT1_DATA", "MAT2_DATA",
        "MAT3_DATA", "MAT4_DATA"}},
  };
  return cases;
}

std::vector<std::string> TagsOf(const ReportDataFile& f) {
  std::vector<std::string> tags;
  for (const ReportDataSection& s : f.Sections) tags.push_back(s.Tag);
  return tags;
}

// Writes every report kind of the calculated model with the options off and
// on and compares what the reader gives back.
void ExpectEveryReportReadsBack(FrameDoc& doc) {
  for (const bool options : {false, true}) {
    report::ReportSettings& pre = doc.Session.Settings.PreView;
    pre.ChkInsKaragyo = options ? 1 : 0;
    pre.ChkInsKoumoku = options ? 1 : 0;
    pre.ComboInsKoumokuID = 0;
    for (const KindCase& c : KindCases()) {
      SCOPED_TRACE(std::string(c.name) + (options ? ", options on" : ", options off"));
      if (c.kind == kReportElementDetail) FillMemberDetail(doc.Model, doc.Session, doc.View, "1");
      if (c.kind == kReportGridLine) SelectFramePlane(doc.Model, doc.Session.Settings, doc.View, "1", 0);
      const ReportDataInputs in = test::InputsFor(c.pages);
      const BuiltReportData built =
          c.pages.TabMain == 0 ? BuildPreViewData_Base(doc.Model, doc.Session, doc.View, in) : BuildPreViewData(doc.Model, doc.Session, doc.View, in);
      EXPECT_EQ(TagsOf(built.File), c.tags);
      doc.Session.Settings.PreView.ReportKind = -1;
      ASSERT_EQ(WriteReportData(doc.Model, doc.Session, doc.View, in), ReportFileOutcome::Written);
      EXPECT_EQ(doc.Session.Settings.PreView.ReportKind, c.kind);
      const ReportDataFile back = ReadReportDataFile(ReportDataPath(doc.Session.Paths.WorkDir), c.kind);
      EXPECT_EQ(back, built.File);
    }
  }
}

class ReportDataRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportDataRoundTrip, SampleModelsReadBackIntoTheRecordsWritten) {
  testsupport::TempFolder work("report_roundtrip");
  auto doc = test::ReportDoc(work.Path().string());
  ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", GetParam());
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
  ExpectEveryReportReadsBack(*doc);
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportDataRoundTrip, ::testing::Values("sample.ZS12", "sample.ZP12"));

// The portal has springs, rotational springs and a joint, and its materials
// get sections, so that every input table holds rows; texts with quotes and
// commas go through every kind of field.
TEST(ReportDataRoundTripPortal, EveryTableWithRowsReadsBack) {
  testsupport::TempFolder work("report_portal");
  auto doc = test::ReportDoc(work.Path().string());
  test::MakePortal(*doc, test::kKiloNewtonMetre);
  ModelTables& m = doc->Model.Model;
  m.Title = R"(門形 "A" 棟, 試験)";
  m.Comment = "1行目\r\n\"引用\",カンマ";
  m.Nodes.Rec[2].Flag = R"(F"1,)";
  m.Materials.Rec[1].SectionName = R"(H-200x100 "柱")";
  m.Materials.Rec[2].SectionName = "H-150x75";
  m.Materials.Rec[1].Grade = "SS400 一般,構造用";
  m.Kyousei.Count = 1;
  m.Kyousei.EntryNode[1] = 5;
  m.Kyousei.Values[5] = {"", "0", "", "", "", ""};
  m.Patterns.Rec[1].Loads.DistLoad[2] = {0, 0, -1};
  m.Patterns.Rec[1].Loads.TrapCount = 1;
  m.Patterns.Rec[1].Loads.TrapNodes[1] = {2, 3};
  m.Patterns.Rec[1].Loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 2));
  ExpectEveryReportReadsBack(*doc);
}

// 999 members, 420 nodes: the member tables run to 1998 rows, the header
// repetition and the spacer rows come in every result table.
TEST(ReportDataRoundTripBounds, AFrameAtTheTableBoundReadsBack) {
  testsupport::TempFolder work("report_bounds");
  auto doc = test::ReportDoc(work.Path().string());
  std::unique_ptr<FrameDoc> frame = benchframe::BuildFrame({2, 4, 27});
  doc->Model = frame->Model;
  doc->Model.ClcSet.TxtBunkatu = 1;
  ModelTables& m = doc->Model.Model;
  ASSERT_EQ(m.Elems.Count, kMaxElems);
  m.Patterns.Current = 1;
  for (int mat = 1; mat <= 2; ++mat) m.Materials.Rec[mat].SectionName = "H-" + std::to_string(mat);
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 1));
  ExpectEveryReportReadsBack(*doc);
}

}  // namespace
}  // namespace frame
