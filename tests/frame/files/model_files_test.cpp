// What the Save command writes under each name it offers, the Open command
// reads back.

#include "frame/files/model_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "tests/frame/files/writer_sample_model.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

// Each name makes a full round trip: SaveTargetFor picks the writer, WriteModelFile writes the
// sample, ReaderForOpen picks the reader from the name and plane flag alone, and ReadModelFile
// must give back the same counts. A format added to the save dialog needs a row here by hand.
TEST(ModelFiles, EveryTypeTheSaveDialogOffersOpensAgain) {
  struct Case {
    // Empty for a space model. Any other text makes the second argument of SaveTargetFor and
    // ReaderForOpen true, so m.ZS12 is looked up with false and m.ZP12 with true.
    const char* plane;
    const char* name;
  } cases[] = {
      {"", "m.ZS12"}, {"", "m.ZV12"}, {"", "m.ZS11"}, {"", "m.ZV11"}, {"", "m.ZS10"}, {"", "m.Z9S"},
      {"", "m.Z8S"},  {"", "m.Z7S"},  {"", "m.ZR3"},  {"", "m.ZR2"},  {"XZ", "m.ZP12"}, {"XZ", "m.ZP11"},
      {"XZ", "m.ZP10"}, {"XZ", "m.Z9P"}, {"XZ", "m.Z8P"}, {"XZ", "m.Z7P"}, {"XZ", "m.Z6R"},
  };
  testsupport::TempFolder dir("model_files_types");
  for (const Case& c : cases) {
    // Built anew for each name, so the plane and the zeroed Y of one case do not leak into the
    // next.
    FrameDoc doc;
    writer_sample::Fill(doc);
    doc.Model.FramePlane = c.plane;
    if (doc.Model.FramePlane == "XZ") {
      // The sample's nodes are brought into the XZ plane before a plane format is written. Records
      // count from 1, so the loop runs up to and including Count.
      for (int i = 1; i <= doc.Model.Model.Nodes.Count; ++i) doc.Model.Model.Nodes.Rec[i].Y = 0;
    }
    doc.Model.Model.Elems.Rec[3].Material = 30;  // beyond the 24 materials of the older programs
    const std::string folder = dir.Path().string();
    const SaveTarget target = SaveTargetFor(c.name, !doc.Model.FramePlane.empty());
    // An ASSERT leaves the whole test, so a name without a writer or reader also ends the check of
    // the names after it.
    ASSERT_NE(target.Writer, ModelWriter::None) << c.name;
    WriteModelFile(doc.Model, doc.Session, target.Writer, folder, c.name);
    const ModelReader reader = ReaderForOpen(c.name, !doc.Model.FramePlane.empty());
    ASSERT_NE(reader, ModelReader::None) << c.name;
    try {
      const LoadedModel back = ReadModelFile(doc.Model, reader, folder, c.name);
      EXPECT_EQ(back.Model.Nodes.Count, 4) << c.name;
      EXPECT_EQ(back.Model.Elems.Count, 3) << c.name;
      EXPECT_EQ(back.Model.Elems.Rec[3].Material, 30) << c.name;
    } catch (const std::exception& e) {
      // Catching here reports the failing name and lets the loop go on; an exception let through
      // would end the test at that name.
      ADD_FAILURE() << c.name << ": " << e.what();
    }
  }
}

// The program's recent-files list lies in its work folder under its prefix,
// and carries the two options of the settings there and back.
TEST(ModelFiles, RecentListCarriesTheDialogsOptionsOfTheSettings) {
  testsupport::TempFolder dir("model_files_recent");
  FrameDoc doc;
  doc.Session.Paths.WorkDir = dir.Path().string();
  doc.Session.Build.ProgramPrefix = "ZENK3D12_";
  EXPECT_EQ(RecentListPath(doc.Session), doc.Session.Paths.WorkDir + "/ZENK3D12_RECENT.MNU");
  // The temporary stream closes at the end of this statement, so the file is on disk before
  // AddRecentFile is called.
  std::ofstream(dir.Path() / "m.ZS12") << "data";
  doc.Session.Settings.RecentDlgHide = 1;
  doc.Session.Settings.RecentSort = 0;
  std::string folder = doc.Session.Paths.WorkDir;
  AddRecentFile(doc.Session, folder, "m.ZS12");
  ASSERT_TRUE(std::filesystem::exists(RecentListPath(doc.Session)));

  FrameDoc fresh;
  // RecentListPath builds the path from the work folder and the prefix, so the second document
  // needs both to find the same list.
  fresh.Session.Paths = doc.Session.Paths;
  fresh.Session.Build.ProgramPrefix = doc.Session.Build.ProgramPrefix;
  // Set to the opposite of the saved 0, so the 0 expected below can only come from the list file.
  fresh.Session.Settings.RecentSort = 1;
  ReadRecentFile(fresh.Session);
  EXPECT_EQ(fresh.Session.Recent.RecentFiles, std::vector<std::string>{folder + "/m.ZS12"});
  EXPECT_EQ(fresh.Session.Settings.RecentDlgHide, 1);
  EXPECT_EQ(fresh.Session.Settings.RecentSort, 0);
}

TEST(ModelFiles, CommentLinesKeepTheirQuotes) {
  testsupport::TempFolder dir("model_files_comment");
  FrameDoc doc;
  writer_sample::Fill(doc);
  // Three lines joined by CR LF: one opens with a quote, one ends with a quote, and the last is
  // nothing but two quotes.
  doc.Model.Model.Comment = "\"引用\" で始まる行\r\n終わりが\"\r\n\"\"";
  for (const char* name : {"c.ZS12", "c.Z9S"}) {
    const SaveTarget target = SaveTargetFor(name, false);
    WriteModelFile(doc.Model, doc.Session, target.Writer, dir.Path().string(), name);
    const LoadedModel back = ReadModelFile(doc.Model, ReaderForOpen(name, false), dir.Path().string(), name);
    EXPECT_EQ(back.Model.Comment, doc.Model.Model.Comment) << name;
  }
}

// A model read from a file never carries the results of the model it
// replaces: the analysis model, the results, the centre of gravity, the
// continuous calculation's log and the masses and lengths of the last run
// all go with it, whatever the format.
TEST(ModelFiles, AReadModelCarriesNoResultsOfTheModelItReplaces) {
  testsupport::TempFolder dir("model_files_results");
  const std::string folder = dir.Path().string();
  FrameDoc saved;
  writer_sample::Fill(saved);
  for (const char* name : {"r.ZS12", "r.Z9S"}) {
    SCOPED_TRACE(name);
    WriteModelFile(saved.Model, saved.Session, SaveTargetFor(name, false).Writer, folder, name);
    FrameDoc doc;
    writer_sample::Fill(doc);
    // Every part checked below first gets a value unlike its empty state; otherwise a read that
    // left it alone would pass too.
    doc.Model.Analysis.anNodeCount = 7;
    doc.Model.Results.Redim(7, 3);
    doc.Model.Results.Writable(1).Node[2].Dabs = 4.5;
    doc.Model.Juusin.Valid = 1;
    doc.Model.Batch.Flag = 1;
    doc.Model.Batch.Texts[1][0] = "1";
    doc.Model.MemberLengths = {0, 6000};
    doc.Model.StructureMass = 1250;
    // Both calls read into doc.Model in place, unlike ReadModelFile, which returns a separate
    // LoadedModel.
    if (ReaderForOpen(name, false) == ModelReader::Old) {
      ReadDataFileOld(doc.Model, folder, name);
    } else {
      ReadDataFile(doc.Model, folder, name);
    }
    EXPECT_EQ(doc.Model.Model.Nodes.Count, 4);
    EXPECT_TRUE(doc.Model.Analysis == AnalysisModel{});
    EXPECT_TRUE(doc.Model.Results == ResultTables{});
    EXPECT_TRUE(doc.Model.Juusin == JuusinResult{});
    EXPECT_TRUE(doc.Model.Batch == BatchLog{});
    EXPECT_TRUE(doc.Model.MemberLengths.empty());
    EXPECT_EQ(doc.Model.StructureMass, 0);
  }
}

TEST(ModelFiles, NothingIsReportedSavedWhileACalculationRuns) {
  testsupport::TempFolder dir("model_files_batch");
  FrameDoc doc;
  writer_sample::Fill(doc);
  doc.Session.BatchState = -1;
  // The explicit save must throw, so that its caller cannot take the file for written.
  EXPECT_THROW(WriteModelFile(doc.Model, doc.Session, ModelWriter::Current, dir.Path().string(), "b.ZS12"), std::exception);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "b.ZS12"));
  WriteDataFile(doc.Model, doc.Session, dir.Path().string(), "b.ZS12");  // history copies and snapshots: nothing, quietly
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "b.ZS12"));
}

}  // namespace
}  // namespace frame
