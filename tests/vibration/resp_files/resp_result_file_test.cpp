// The saved response result: saved and opened again it gives the same
// conditions, masses, title, comment and tables as the run it was saved
// from, texts with commas and quotes included; a file that cannot be read
// is refused at its line.

#include <gtest/gtest.h>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "tests/vibration/saved_result_samples.h"
#include "tests/vibration/vib_frame_sample.h"
#include "vibration/resp_files/resp_result_file.h"

namespace vibration {
namespace {

// Pairs what is written to the file with the tables read from the same report lines, so a reopened
// file can be checked against a result that never went through it.
struct SavedSample {
  RespResultFile file;
  RespResultTables tables;  // as read from the run's report
};

// Builds the sample by a real run: the conditions become settings, the settings a plan, the plan
// an engine input, and the lines the engine writes to memory are then read into tables. It reads a
// sample exchange file from the program folder, so that file has to be there.
SavedSample SampleToSave() {
  SavedSample s;
  RespResultFile& f = s.file;
  f.DataFileName = "C:\\構造,データ\\\"見本\".ZS12";
  RespConditions& c = f.Conditions;
  c = vibtest::RespSampleConditions("0.4", "40");
  c.LoadPatternName = "外力,その\"1\"";

  // The exchange file the frame program's writer left in the program folder.
  f.ExchangeLines = textfile::ReadLines(testsupport::ProgramDir() + "/Sample/ZENK3DVIB_sample.TMP");
  VibStructTables t = vibtest::FrameSampleTables();
  f.AddedMasses.assign(static_cast<std::size_t>(t.NodeCount), 0.0);
  // AddedMasses counts from 0 and NodeMass from 1, so node i sits at i - 1. The 0.25 * i part
  // grows with the node number: node 1 gets 0.25 more than its own mass, node 2 gets 0.5 more.
  for (int i = 1; i <= t.NodeCount; ++i) f.AddedMasses[static_cast<std::size_t>(i - 1)] = t.NodeMass[i] + 0.25 * i;
  f.Title = "見本, \"題\"";
  // The second line opens with a quote that is not closed, and the text ends in a line break; both
  // have to survive the round trip.
  f.Comment = "一行目, カンマ\r\n\"引用で始まる行\r\n";

  RespCalcSettings settings = SettingsOf(c, {});
  const RespCalcPlan plan = PlanRespCalc(t, settings);
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // returns a sample.
  EXPECT_FALSE(plan.Refusal);
  const RespCalcInput in = PrepareRespCalc(t, settings, plan).Input;
  // The counts are those of the engine's input, not the NodeCount of the structure tables used for
  // the masses above.
  f.ModelNodeCount = in.NodeCount();
  f.ModelElemCount = in.ElemCount();
  resptest::MemorySink sink;
  EXPECT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  f.ReportLines = sink.lines;
  textfile::LineSource rep("SolverRV2V.rep", f.ReportLines);
  ReadRespReport(rep, ReaderModelOf(in, t), s.tables);
  return s;
}

TEST(RespResultFile, ReopensIntoTheSameConditionsAndTables) {
  const SavedSample s = SampleToSave();
  testsupport::TempFolder dir("resp_result_file");
  const std::string path = (dir.Path() / "結果.ZR12").string();
  textfile::WriteLines(path, RespResultFileLines(s.file));

  textfile::LineSource in = textfile::LineSource::Open(path);
  const OpenedRespResult opened = OpenRespResult(in, RespResultTables{});
  EXPECT_TRUE(opened.File.Conditions == s.file.Conditions);
  EXPECT_EQ(opened.File.DataFileName, s.file.DataFileName);
  EXPECT_EQ(opened.File.AddedMasses, s.file.AddedMasses);
  EXPECT_EQ(opened.File.ReportLines, s.file.ReportLines);
  EXPECT_EQ(opened.File.Title, s.file.Title);
  EXPECT_EQ(opened.File.Comment, s.file.Comment);
  EXPECT_EQ(opened.Structure.StructTitle, s.file.Title);
  EXPECT_EQ(opened.File.ModelNodeCount, s.file.ModelNodeCount);
  // Checked first because two empty sets of tables would compare equal and prove nothing.
  ASSERT_FALSE(opened.Tables.Empty());
  EXPECT_TRUE(opened.Tables == s.tables) << "the tables of the reopened result are those of the run";
  // Saved again, the file is the same.
  RespResultFile again = opened.File;
  EXPECT_EQ(RespResultFileLines(again), RespResultFileLines(s.file));
}

TEST(RespResultFile, RefusesAFileThatCannotBeReadAtItsLine) {
  const SavedSample s = SampleToSave();
  const std::vector<std::string> good = RespResultFileLines(s.file);
  // Gives the index, counted from 0, of the first line holding the text. A text that is not found
  // is recorded as a failure and gives 0, typed so that both returns of the lambda agree.
  const auto find = [&](const std::string& text) {
    for (std::size_t i = 0; i < good.size(); ++i) {
      if (good[i].find(text) != std::string::npos) return i;
    }
    ADD_FAILURE() << text;
    return std::size_t{0};
  };
  const std::size_t marker = find(kRespReportMarker);
  const struct {
    const char* what;
    std::function<void(std::vector<std::string>&)> apply;
    int line;  // 0: anywhere
  } cases[] = {
      {"ends before the report", [&](auto& l) { l.resize(marker); }, static_cast<int>(marker)},
      {"a word for an acceleration", [&](auto& l) { l[3] = "\"静加速度条件\",\"GX\",abc,\"GY\",0,\"GZ\",-1"; }, 4},
      {"mass count beyond the nodes", [&](auto& l) { l[11] = "\"集中質量設定数\",5000"; }, 12},
      {"the report cut short", [&](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(marker + 200), l.end() - 8); }, 0},
      {"no structure", [&](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(find("立体構造データ") + 3), l.begin() + static_cast<std::ptrdiff_t>(marker)); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so one damage does not carry over into the next.
    std::vector<std::string> lines = good;
    c.apply(lines);
    textfile::LineSource in("結果.ZR12", lines);
    try {
      (void)OpenRespResult(in, s.tables);
      ADD_FAILURE() << "opened";
    } catch (const textfile::FileError& e) {
      // For the cases with 0 the refusal and the file name are checked, but not the line.
      if (c.line != 0) {
        EXPECT_EQ(e.Line(), c.line) << e.what();
      }
      EXPECT_EQ(e.File(), "結果.ZR12");
    }
  }
}

// A file of an older writer, whose texts held their quotes as they stood,
// reads as it always did.
TEST(RespResultFile, ReadsTheQuotesOfAnOlderWriter) {
  SavedSample s = SampleToSave();
  std::vector<std::string> lines = RespResultFileLines(s.file);
  // The quote between a and b is neither doubled nor the end of the text: the field runs on to the
  // last quote of the line.
  lines[1] = "\"構造データファイル名\",\"C:\\a\"b.ZS12\"";
  // Several quoted fields on one line still have to be split, so reading up to the last quote
  // cannot be the rule for every line.
  lines[6] = "\"質量比例減衰係数\",\"0.5\",\"剛性比例減衰係数\",\"0.002\"";
  textfile::LineSource in("old.ZR11", lines);
  const RespResultFile f = ReadRespResultFile(in);
  EXPECT_EQ(f.DataFileName, "C:\\a\"b.ZS12");
  EXPECT_EQ(f.Conditions.DampMass, "0.5");
  EXPECT_EQ(f.Conditions.DampStiff, "0.002");
}

}  // namespace
}  // namespace vibration
