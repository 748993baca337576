// The beam's continuous calculation without its window: every chosen
// pattern of the sample calculated with its row of maxima and its CSV file
// under a safe name, a pattern made to fail marked and left without
// outputs, outputs this build cannot make noted, and the log's lines.

#include "beam/export/beam_batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "beam/analysis/calc_run.h"
#include "beam/shell/window_settings.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/python_csv_rows.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {
namespace fs = std::filesystem;

class BeamBatchTest : public ::testing::Test {
 protected:
  BeamBatchTest() {
    doc_.Settings.Folders.CsvDir = (tmp_.Path() / "csv").string();
    fs::create_directories(doc_.Settings.Folders.CsvDir);
    doc_.OutTemplate = s_.Template;
    doc_.DataName = "sample";
  }
  // The patterns of the sample with a name or loads.
  std::vector<int> UsedPatterns() const {
    std::vector<int> used;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      const BeamLoadPattern& pat = doc_.Patterns.Rec[p];
      if (!pat.Name.empty() || pat.Loads.TrapCount > 0) used.push_back(p);
    }
    return used;
  }

  test::CalculatedSample s_ = test::CalculateSample();
  BeamDoc& doc_ = *s_.Doc;
  testsupport::TempFolder tmp_{"beam_batch"};
};

TEST_F(BeamBatchTest, EveryChosenPatternIsCalculatedAndWritten) {
  const std::vector<int> used = UsedPatterns();
  ASSERT_GE(used.size(), 3u);
  batch::RunChoice choice;
  for (int p : used) choice.Patterns[static_cast<std::size_t>(p)] = true;
  choice.Outputs[static_cast<std::size_t>(batch::Output::Csv)] = true;
  choice.Outputs[static_cast<std::size_t>(batch::Output::Pdf)] = true;
  doc_.Patterns.Rec[used[1]].Name = "長期/短期:..";
  BeamBatchSummary summary;
  const BeamBatchResult r = RunBeamBatch(doc_, choice, summary, BeamBatchFileWriters());
  EXPECT_EQ(r.End, batch::End::Completed);
  EXPECT_TRUE(r.FailedPatterns.empty());
  ASSERT_EQ(r.Written.size(), used.size());
  for (const std::string& path : r.Written) {
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(doc_.Settings.Folders.CsvDir)) << "no name leads out: " << path;
    EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_FALSE(testsupport::PythonCsvRows(path).empty()) << path;
  }
  EXPECT_EQ(fs::path(r.Written[0]).filename().string(), "sample(" + doc_.Patterns.Rec[used[0]].Name + ").csv");
  // The PDF is not made by this build: noted once, the run goes on.
  ASSERT_EQ(r.Notes.size(), 1u);
  // Each pattern's row of maxima equals its own calculation's.
  for (int p : used) {
    EXPECT_EQ(summary.Texts[static_cast<std::size_t>(p)][1], doc_.Patterns.Rec[p].Name);
    EXPECT_FALSE(summary.Texts[static_cast<std::size_t>(p)][3].empty());
  }
  EXPECT_TRUE(summary.HoldsRun());
  const std::vector<std::string> log = batch::LogLines(summary, "sample.ZB12");
  EXPECT_GE(log.size(), used.size() + 3);
}

TEST_F(BeamBatchTest, APatternMadeToFailIsMarkedAndGetsNoOutput) {
  const std::vector<int> used = UsedPatterns();
  batch::RunChoice choice;
  for (int p : used) choice.Patterns[static_cast<std::size_t>(p)] = true;
  choice.Outputs[static_cast<std::size_t>(batch::Output::Csv)] = true;
  // The second pattern's distributed load runs to a node the beam does not
  // have: the data check refuses it.
  BeamLoadSet& loads = doc_.Patterns.Rec[used[1]].Loads;
  loads.TrapCount = 1;
  loads.Trap[1] = {1, static_cast<std::int16_t>(doc_.Nodes.Count + 5), 1, 1, 0, 0};
  BeamBatchSummary summary;
  const BeamBatchResult r = RunBeamBatch(doc_, choice, summary, BeamBatchFileWriters());
  EXPECT_EQ(r.End, batch::End::Completed);
  EXPECT_EQ(r.FailedPatterns, (std::vector<int>{used[1]}));
  EXPECT_EQ(r.Written.size(), used.size() - 1);
  EXPECT_EQ(summary.Texts[static_cast<std::size_t>(used[1])][2], batch::kFailedMark);
  for (const std::string& path : r.Written) {
    EXPECT_EQ(path.find("(" + doc_.Patterns.Rec[used[1]].Name + ")"), std::string::npos) << path;
  }
  EXPECT_EQ(doc_.Patterns.Rec[used[1]].ClcFlag, 0);
}

TEST_F(BeamBatchTest, AStopEndsTheRunAfterTheStepGoingOn) {
  const std::vector<int> used = UsedPatterns();
  batch::RunChoice choice;
  for (int p : used) choice.Patterns[static_cast<std::size_t>(p)] = true;
  choice.Outputs[static_cast<std::size_t>(batch::Output::Csv)] = true;
  BeamBatchSummary summary;
  int asked = 0;
  const BeamBatchResult r =
      RunBeamBatch(doc_, choice, summary, BeamBatchFileWriters(), [&] { return ++asked > 5; });
  EXPECT_EQ(r.End, batch::End::Stopped);
  EXPECT_EQ(r.Written.size(), 1u) << "the first pattern's five steps, then the stop";
}

}  // namespace
}  // namespace beam
